// The team batting and pitching reports against hand-written expected files. One decimal
// drops the leading zero (.0, .6), two keep it (0.50).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/objectlists.h"
#include "league/Team.h"
#include "reports/TeamReports.h"
#include "support/LeagueFixtures.h"
#include "support/TempFolder.h"

namespace {

const std::string S = "\xA7";

// Ends every line with a newline, the last one included, so an expected report must end in one as
// well.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Gives the ids in the list's current order, which lets the tests check both who is left in the
// team's list after a report and how it is sorted.
std::vector<int> Ids(const CTeam& team) {
    std::vector<int> ids;
    for (const CPlayer* player : team.m_players)
        ids.push_back(player->m_id);
    return ids;
}

// Fills one split line. The three averages are passed in and not worked out from the counts, so a
// test decides exactly what the report has to round.
void SetBatting(CBattingLine& l, int g, int pa, int ab, int h, int d, int t, int hr, int rbi, int r, int bb,
                int k, double avg, double obp, double slg) {
    // Several counts are 8 bits wide and the casts hide an overflow: 300 would be stored as 44.
    // Plate appearances, at-bats, hits and strikeouts have 16 bits.
    l.m_games = static_cast<uint8_t>(g);
    l.m_plateAppearances = static_cast<uint16_t>(pa);
    l.m_atBats = static_cast<uint16_t>(ab);
    l.m_hits = static_cast<uint16_t>(h);
    l.m_doubles = static_cast<uint8_t>(d);
    l.m_triples = static_cast<uint8_t>(t);
    l.m_homeRuns = static_cast<uint8_t>(hr);
    l.m_rbi = static_cast<uint8_t>(rbi);
    l.m_runs = static_cast<uint8_t>(r);
    l.m_walks = static_cast<uint8_t>(bb);
    l.m_strikeouts = static_cast<uint16_t>(k);
    l.m_avg = avg;
    l.m_obp = obp;
    l.m_slg = slg;
}

// Holds a temporary league folder, the players and an empty team for one test. Tests put players
// in team slots and then compare the file that the writer leaves.
struct CReportFixture {
    CTempProgramFolder folder;
    CTestLeague league;
    CTestPlayers players;
    CTeam team;

    CReportFixture() {
        // The old line must be gone after a report; the comparison of the whole file would fail if
        // the writer added to it.
        folder.WriteFile("test.lg/news/report.txt", "old\n");
        team.SetName("Ashford");
    }
    std::string Report() const { return folder.ReadFile("test.lg/news/report.txt"); }
};

const std::string BATTING = "6   Name            G  AB   H 2B 3B HR RBI   R  BB   K  AVG  OBP  SLG";
// Close/late, scoring position and pinch-hitting tables have no games column, so their rows start
// with at-bats right after the name.
const std::string BATTING_NO_G = "6   Name           AB   H 2B 3B HR RBI   R  BB   K  AVG  OBP  SLG";

} // namespace

TEST(TeamBattingReport, MatchesTheExpectedFile) {
    CReportFixture f;
    // June makes the report print three month tables: April/March, May and June.
    f.league->m_month = 6;
    CPlayer& smith = f.players.Add(123, "Smith", 0, 8);
    smith.SetFirstName("John");
    CSeasonBattingLine& s = smith.m_seasonBatting;
    s.m_games = 12, s.m_plateAppearances = 50, s.m_atBats = 40, s.m_hits = 12, s.m_doubles = 3;
    s.m_triples = 1, s.m_homeRuns = 2, s.m_rbi = 9, s.m_runs = 7, s.m_walks = 5, s.m_strikeouts = 8;
    s.m_avg = 0.3, s.m_obp = 0.4, s.m_slg = 0.55, s.m_gamesStarted = 10, s.m_hitByPitch = 1;
    s.m_groundedIntoDoublePlays = 2, s.m_gameWinningHits = 1, s.m_sacHits = 1, s.m_sacFlies = 1;
    // This percentage is stored on a scale of 100 and prints as 100.0. The pitching percentages
    // further down are stored as fractions and are multiplied by 100 when printed.
    s.m_totalBases = 22, s.m_extraBaseHits = 6, s.m_stolenBases = 3, s.m_stolenBasePct = 100;
    s.m_runsCreated = 8.5, s.m_runsCreatedPer27 = 7.4, s.m_totalAverage = 0.8, s.m_isolatedPower = 0.25;
    // The two sides add up to the season line: 8 and 32 at-bats make 40, 2 and 10 hits make 12.
    // Games need not add up, since one game can count on both sides.
    SetBatting(smith.m_battingVsLeft, 4, 9, 8, 2, 1, 0, 0, 1, 1, 1, 2, 0.25, 0.333, 0.375);
    SetBatting(smith.m_battingVsRight, 10, 36, 32, 10, 2, 1, 2, 8, 6, 4, 6, 0.313, 0.389, 0.594);
    SetBatting(smith.m_battingThisWeek, 1, 4, 4, 1, 0, 0, 0, 0, 0, 0, 1, 0.25, 0.25, 0.25);
    // The months are indexed from zero with March and April together at 0, so index 1 is the May
    // table.
    SetBatting(smith.m_battingByMonth[1], 6, 20, 18, 5, 1, 0, 0, 3, 2, 2, 3, 0.278, 0.35, 0.333);
    // A thirteen-letter last name, seen only by left-handers.
    CPlayer& wolf = f.players.Add(45, "Wolfeschlegel", 0, 9);
    wolf.SetFirstName("Al");
    CSeasonBattingLine& w = wolf.m_seasonBatting;
    // Two hits in two at-bats give an average of 1.000, the case where the digit before the point
    // is printed. The 5 total bases over 2 at-bats make the slugging 2.500.
    w.m_games = 2, w.m_plateAppearances = 2, w.m_atBats = 2, w.m_hits = 2, w.m_homeRuns = 1, w.m_rbi = 1;
    w.m_runs = 1, w.m_avg = 1, w.m_obp = 1, w.m_slg = 2.5, w.m_totalBases = 5, w.m_extraBaseHits = 1;
    w.m_runsCreated = 1.5, w.m_runsCreatedPer27 = 20, w.m_totalAverage = 3, w.m_isolatedPower = 1.5;
    SetBatting(wolf.m_battingVsLeft, 2, 2, 2, 2, 0, 0, 1, 1, 1, 0, 0, 1, 1, 2.5);
    // One home run in one at-bat gives a slugging of 4.000. This is the sole pinch-hitting line
    // filled in, so that table has one row.
    SetBatting(wolf.m_battingAsPinchHitter, 1, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 4);
    f.players.Add(7, "Unused"); // in no slot of the team
    f.team.SetPlayerSlot(0, 123);
    f.team.SetPlayerSlot(1, 45);
    // The writer must pass over a slot whose id matches no player; the ids checked at the end are
    // 123 and 45.
    f.team.SetPlayerSlot(2, 200); // names no player
    g_sortDescending = 0;

    ASSERT_TRUE(WriteTeamBattingReport(f.team));

    // The same name text serves every batting table, so they share one name width. Smith's is
    // padded with seven spaces.
    const std::string smithRow = S + "123.htm  $   J Smith" + S + "       ";
    // The long name fills the field, so it is expected whole and without padding, followed
    // directly by the figures.
    const std::string wolfRow = S + "45.htm   $   A Wolfeschlegel" + S;
    // A player with nothing in a split gets no row there: Wolfeschlegel is missing against
    // right-handers and Smith from pinch hitting. The heading and column line remain even when a
    // table is empty, as for last week. Blank lines between the blocks differ and count in the
    // comparison.
    EXPECT_EQ(f.Report(), Lines({"",
                                 "6  Ashford Batting Report :",
                                 "",
                                 BATTING,
                                 wolfRow + "  2   2   2  0  0  1   1   1   0   0 1.000 1.000 2.500 ",
                                 smithRow + " 12  40  12  3  1  2   9   7   5   8 .300 .400 .550 ",
                                 "",
                                 "6   Name           GS  PA HP IW CI GDP GW SH SF  TB EBH SB CS  SB%",
                                 wolfRow + "  0   2  0  0  0   0  0  0  0   5   1  0  0   .0 ",
                                 smithRow + " 10  50  1  0  0   2  1  1  1  22   6  3  0 100.0 ",
                                 "",
                                 "6   Name             RC  RC/27  TAVG   ISO   AVG   OBP   SLG",
                                 wolfRow + "  1.5   20.0 3.000 1.500 1.000 1.000 2.500 ",
                                 smithRow + "  8.5    7.4  .800  .250  .300  .400  .550 ",
                                 "",
                                 "~",
                                 "6  Batting Splits :",
                                 "",
                                 "6   Versus LHP :",
                                 BATTING,
                                 wolfRow + "  2   2   2  0  0  1   1   1   0   0 1.000 1.000 2.500 ",
                                 smithRow + "  4   8   2  1  0  0   1   1   1   2 .250 .333 .375 ",
                                 "",
                                 "6   Versus RHP :",
                                 BATTING,
                                 smithRow + " 10  32  10  2  1  2   8   6   4   6 .313 .389 .594 ",
                                 "",
                                 "~",
                                 "6   This Week :",
                                 BATTING,
                                 smithRow + "  1   4   1  0  0  0   0   0   0   1 .250 .250 .250 ",
                                 "~",
                                 "6   Last Week :",
                                 BATTING,
                                 "",
                                 "~",
                                 "6   April/March :",
                                 BATTING,
                                 "~",
                                 "6   May :",
                                 BATTING,
                                 smithRow + "  6  18   5  1  0  0   3   2   2   3 .278 .350 .333 ",
                                 "~",
                                 "6   June :",
                                 BATTING,
                                 "",
                                 "~",
                                 "6   At Home :",
                                 BATTING,
                                 "~",
                                 "6   Away :",
                                 BATTING,
                                 "~",
                                 "6   Close/Late :",
                                 BATTING_NO_G,
                                 "~",
                                 "6   Runners in Scoring Position :",
                                 BATTING_NO_G,
                                 "~",
                                 "6   Pinch Hitting :",
                                 BATTING_NO_G,
                                 wolfRow + "  1   1  0  0  1   1   1   0   0 1.000 1.000 4.000 "}));
    // The tables list Wolfeschlegel first, but afterwards the list is back in the order of the
    // slots.
    EXPECT_EQ(Ids(f.team), (std::vector<int>{123, 45}));
    // The flag was 0 before the call, so the report itself must have set it to 1.
    EXPECT_EQ(g_sortDescending, 1);
}

// Runs the report on an empty team, so the text consists of headings and the month tables are easy
// to tell apart.
TEST(TeamBattingReport, MonthTablesFollowTheCurrentMonth) {
    struct CCase {
        int month;
        std::vector<std::string> shown;
    };
    // Month headings in the order they are printed. April/March comes with month 4, and each later
    // month up to 10 adds one more.
    const std::vector<std::string> all = {"April/March", "May",    "June",
                                          "July",        "August", "September/October"};
    // Covers both ends: before April, and for a negative month, no table is shown; after October,
    // even for 300, the tables stop at the sixth.
    const std::vector<CCase> cases = {
        {3, {}},   {-5, {}},  {4, {"April/March"}}, {6, {"April/March", "May", "June"}}, {10, all},
        {12, all}, {300, all}};
    for (const CCase& c : cases) {
        CReportFixture f;
        f.league->m_month = static_cast<int16_t>(c.month);
        ASSERT_TRUE(WriteTeamBattingReport(f.team));
        const std::string report = f.Report();
        // Checks each of the six headings and not just those expected, so a table that appears too
        // early fails as well as one that is missing.
        for (const std::string& month : all) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), month) != c.shown.end();
            // The search takes in the heading's prefix, colon and line end, so a month name
            // elsewhere in the text can't count as a match.
            EXPECT_EQ(report.find("6   " + month + " :\n") != std::string::npos, expected)
                << "month " << c.month << ": " << month;
        }
        // No rows, every heading still there.
        EXPECT_EQ(report.find(S), std::string::npos);
        // Pinch hitting is the last table, so finding its heading and column line shows that the
        // report ran to its end.
        EXPECT_NE(report.find("6   Pinch Hitting :\n" + BATTING_NO_G + "\n"), std::string::npos);
    }
}

namespace {

const std::string PITCHING = "6   Name            ERA  W  L  S   G  GS    IP  HA   R  ER  BB   K";
// The tables by batter's side have no games, innings or ERA; they show what the batters did
// against the pitcher.
const std::string VERSUS = "6   Name              AB   H 2B 3B HR RBI  BB   K   AVG   OBP   SLG";

// The link part and visible name, padded to the table's name width.
std::string Row(int id, const std::string& name, int width) {
    std::string row = S + std::to_string(id) + ".htm";
    row += std::string(10 - row.size(), ' ') + "$   " + name + S;
    // The subtraction is unsigned: a name too long for the width would wrap it to a huge count. At
    // width 29 the name may have 14 characters at most.
    return row + std::string(static_cast<std::size_t>(width) - row.size(), ' ');
}

// Fills the part that a split line and the season line have in common. At-bats, extra-base hits
// and the averages against are not touched; the tests set those themselves.
void SetPitching(CPitchingLine& l, double era, int w, int lo, int sv, int g, int gs, int ip, int thirds,
                 int h, int r, int er, int bb, int k, int bf) {
    l.m_era = era;
    l.m_wins = static_cast<uint8_t>(w);
    l.m_losses = static_cast<uint8_t>(lo);
    l.m_saves = static_cast<uint8_t>(sv);
    l.m_games = static_cast<uint8_t>(g);
    l.m_gamesStarted = static_cast<uint8_t>(gs);
    l.m_innings = static_cast<uint16_t>(ip);
    // Innings are kept as whole innings plus thirds: 45 and 2 print as 45.2, which means 45 and
    // two thirds, not a decimal fraction.
    l.m_thirds = static_cast<uint8_t>(thirds);
    l.m_hits = static_cast<uint16_t>(h);
    l.m_runs = static_cast<uint8_t>(r);
    l.m_earnedRuns = static_cast<uint8_t>(er);
    l.m_walks = static_cast<uint8_t>(bb);
    l.m_strikeouts = static_cast<uint16_t>(k);
    l.m_battersFaced = static_cast<uint16_t>(bf);
}

// Copies each field that SetPitching fills, one by one, into the season line. A field added there
// has to be added here too, or the season table will show it without its value.
void SetSeasonPitching(CSeasonPitchingLine& s, const CPitchingLine& l) {
    s.m_era = l.m_era, s.m_wins = l.m_wins, s.m_losses = l.m_losses, s.m_saves = l.m_saves;
    s.m_games = l.m_games, s.m_gamesStarted = l.m_gamesStarted, s.m_innings = l.m_innings;
    s.m_thirds = l.m_thirds, s.m_hits = l.m_hits, s.m_runs = l.m_runs, s.m_earnedRuns = l.m_earnedRuns;
    s.m_walks = l.m_walks, s.m_strikeouts = l.m_strikeouts, s.m_battersFaced = l.m_battersFaced;
}

} // namespace

TEST(TeamPitchingReport, MatchesTheExpectedFile) {
    CReportFixture f;
    // In March no month table is expected, even though one is filled in below.
    f.league->m_month = 3;
    CPlayer& ace = f.players.Add(10, "Ace", 0, 1, 1);
    ace.SetFirstName("Bob");
    // One line is reused for all three pitchers. SetPitching overwrites the same fields each time,
    // so nothing of the pitcher before carries over.
    CPitchingLine line{};
    SetPitching(line, 0.5, 3, 0, 0, 5, 5, 45, 2, 30, 3, 3, 10, 50, 180);
    CSeasonPitchingLine& a = ace.m_seasonPitching;
    SetSeasonPitching(a, line);
    a.m_atBats = 160, a.m_doubles = 5, a.m_triples = 1, a.m_homeRuns = 2, a.m_rbiAgainst = 3;
    a.m_hitBatsmen = 1, a.m_stolenBasesAllowed = 2, a.m_caughtStealing = 1, a.m_doublePlays = 4;
    // Stored as a fraction: 0.25 prints as 25.0, and the quality start share of 1 as 100.0.
    a.m_completeGames = 1, a.m_completeGamePct = 0.25, a.m_shutouts = 1, a.m_qualityStarts = 4;
    a.m_qualityStartPct = 1, a.m_componentEra = 1.234;
    a.m_runnersPerNine = 0.6, a.m_hitsPerNine = 5.9, a.m_strikeoutsPerNine = 9.9, a.m_walksPerNine = 2;
    // Games and batters faced are not set in this line, and Ace is still expected in the table
    // against left-handers with his 60 at-bats.
    ace.m_pitchingVsLeft.m_atBats = 60, ace.m_pitchingVsLeft.m_hits = 10, ace.m_pitchingVsLeft.m_doubles = 2;
    ace.m_pitchingVsLeft.m_homeRuns = 1, ace.m_pitchingVsLeft.m_rbiAgainst = 1,
    ace.m_pitchingVsLeft.m_walks = 4;
    ace.m_pitchingVsLeft.m_strikeouts = 20, ace.m_pitchingVsLeft.m_avgAgainst = 0.167;
    ace.m_pitchingVsLeft.m_obpAgainst = 0.219, ace.m_pitchingVsLeft.m_slgAgainst = 0.25;
    // Just Ace has a home line, so the home table has one row while the away table keeps its
    // headings alone.
    SetPitching(ace.m_pitchingHome, 0.4, 2, 0, 0, 3, 3, 22, 1, 15, 1, 1, 5, 25, 100);
    // Past March nothing of these is shown.
    SetPitching(ace.m_pitchingByMonth[0], 0.4, 2, 0, 0, 3, 3, 22, 1, 15, 1, 1, 5, 25, 100);

    CPlayer& zeta = f.players.Add(11, "Zeta", 0, 1, 3);
    zeta.SetFirstName("Cy");
    // An ERA of 10 against Ace's 0.50 puts Zeta at the top of the tables, although he sits in the
    // later slot.
    SetPitching(line, 10, 0, 1, 5, 7, 0, 7, 0, 9, 8, 8, 3, 6, 35);
    CSeasonPitchingLine& z = zeta.m_seasonPitching;
    SetSeasonPitching(z, line);
    z.m_atBats = 30, z.m_doubles = 2, z.m_homeRuns = 1, z.m_rbiAgainst = 8, z.m_wildPitches = 1;
    z.m_saveOpportunities = 6, z.m_blownSaves = 1, z.m_savePct = 1, z.m_reliefAppearances = 7;
    z.m_gamesFinished = 6, z.m_componentEra = 9.87;
    z.m_runnersPerNine = 10.3, z.m_hitsPerNine = 11.6, z.m_strikeoutsPerNine = 7.7, z.m_walksPerNine = 3.9;
    // One of two runners left gives 50.0 and one of four inherited runners 25.0, both printed from
    // the stored fractions.
    z.m_runnersLeft = 2, z.m_runnersLeftScored = 1, z.m_runnersLeftScoredPct = 0.5, z.m_inheritedRunners = 4;
    z.m_inheritedRunnersScored = 1, z.m_inheritedRunnersScoredPct = 0.25;
    // Filled for right-handers alone, so Zeta appears in that table and is missing from the one
    // against left-handers.
    CPitchingLine& zr = zeta.m_pitchingVsRight;
    zr.m_atBats = 30, zr.m_hits = 9, zr.m_doubles = 2, zr.m_homeRuns = 1, zr.m_rbiAgainst = 8, zr.m_walks = 3;
    zr.m_strikeouts = 6, zr.m_avgAgainst = 0.3, zr.m_obpAgainst = 0.364, zr.m_slgAgainst = 0.467;

    // A second baseman who pitched: listed, never moved ahead by the ERA sort.
    CPlayer& utley = f.players.Add(12, "Utley", 0, 4);
    utley.SetFirstName("Dan");
    // No whole inning and two thirds print as 0.2. The ERA of 100 is the highest of the three, yet
    // he is expected last, and its extra digit fills the column.
    SetPitching(line, 100, 0, 0, 0, 1, 0, 0, 2, 3, 3, 3, 1, 0, 4);
    SetSeasonPitching(utley.m_seasonPitching, line);
    utley.m_seasonPitching.m_atBats = 3, utley.m_seasonPitching.m_rbiAgainst = 3;

    f.team.SetPlayerSlot(0, 10);
    f.team.SetPlayerSlot(1, 11);
    f.team.SetPlayerSlot(2, 12);
    // Starts at 1 because this report leaves the flag at 0, the reverse of the batting report.
    g_sortDescending = 1;

    ASSERT_TRUE(WriteTeamPitchingReport(f.team));

    // The four season tables list the pitchers in one order: Zeta, Ace, Utley. Rates below one
    // drop their zero with one decimal (.6) and keep it with two (0.50), so both forms appear side
    // by side.
    EXPECT_EQ(f.Report(),
              Lines({"",
                     "6  Ashford Pitching Report :",
                     "",
                     PITCHING,
                     Row(11, "C Zeta", 29) + "10.00  0  1  5   7   0   7.0   9   8   8   3   6 ",
                     Row(10, "B Ace", 29) + " 0.50  3  0  0   5   5  45.2  30   3   3  10  50 ",
                     Row(12, "D Utley", 29) + "100.00  0  0  0   1   0   0.2   3   3   3   1   0 ",
                     "",
                     "6   Name             BF   AB  HA 2B 3B HR RBI HP SB CS WP BK GDP",
                     Row(11, "C Zeta", 30) + "  35   30   9  2  0  1   8  0  0  0  1  0  0 ",
                     Row(10, "B Ace", 30) + " 180  160  30  5  1  2   3  1  2  1  0  0  4 ",
                     Row(12, "D Utley", 30) + "   4    3   3  0  0  0   3  0  0  0  0  0  0 ",
                     "",
                     "6   Name             CG   CG% SHO QS  QS% SVO BS   SV%  RA GF   ERC",
                     Row(11, "C Zeta", 32) + " 0    .0   0  0   .0   6  1 100.0   7  6  9.87 ",
                     Row(10, "B Ace", 32) + " 1  25.0   1  4 100.0   0  0    .0   0  0  1.23 ",
                     Row(12, "D Utley", 32) + " 0    .0   0  0   .0   0  0    .0   0  0  0.00 ",
                     "",
                     "6   Name              R/9  H/9  K/9 BB/9  RL RLS  RLS%  IR IRS  IRS%",
                     Row(11, "C Zeta", 32) + "10.3 11.6  7.7  3.9   2   1  50.0   4   1  25.0 ",
                     Row(10, "B Ace", 32) + "  .6  5.9  9.9  2.0   0   0    .0   0   0    .0 ",
                     Row(12, "D Utley", 32) + "  .0   .0   .0   .0   0   0    .0   0   0    .0 ",
                     "~",
                     "6  VS LHB :",
                     "",
                     VERSUS,
                     Row(10, "B Ace", 32) + " 60  10  2  0  1   1   4  20  .167  .219  .250 ",
                     "",
                     "6  VS RHB :",
                     "",
                     VERSUS,
                     Row(11, "C Zeta", 32) + " 30   9  2  0  1   8   3   6  .300  .364  .467 ",
                     "",
                     "",
                     "~",
                     "6   At Home :",
                     "",
                     PITCHING,
                     Row(10, "B Ace", 29) + " 0.40  2  0  0   3   3  22.1  15   1   1   5  25 ",
                     "",
                     "~",
                     "6   Away :",
                     "",
                     PITCHING,
                     "",
                     "~",
                     "6   This Week :",
                     "",
                     PITCHING,
                     "",
                     "~",
                     "6   Last Week :",
                     "",
                     PITCHING}));
    // The list ends in neither the slot order 10, 11, 12 nor the printed order 11, 10, 12. Code
    // that uses the list after this report can't count on either.
    EXPECT_EQ(Ids(f.team), (std::vector<int>{10, 12, 11}));
    EXPECT_EQ(g_sortDescending, 0);

    // From June the month tables follow, March/April to June.
    f.league->m_month = 6;
    // Writes a second time with the same team, now with the list order and sort flag that the
    // first run left behind.
    ASSERT_TRUE(WriteTeamPitchingReport(f.team));
    const std::string report = f.Report();
    // The searched text runs without a gap from the last week's heading to June, so it checks
    // order and blank lines too. Ace's line for month index 0, hidden in March, now shows under
    // March/April, while May and June have headings and no rows.
    EXPECT_NE(report.find("6   Last Week :\n\n" + PITCHING + "\n\n~\n6   March/April :\n\n" + PITCHING +
                          "\n" + Row(10, "B Ace", 29) +
                          " 0.40  2  0  0   3   3  22.1  15   1   1   5  25 \n\n~\n" + "6   May :\n\n" +
                          PITCHING + "\n\n~\n6   June :\n\n" + PITCHING + "\n"),
              std::string::npos);
    // The tables must stop at the current month, so with month 6 there is no July.
    EXPECT_EQ(report.find("6   July :"), std::string::npos);
}
