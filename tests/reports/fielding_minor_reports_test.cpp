// The team fielding and minor league reports against hand-written expected files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportTestSupport.h"
#include "common/objectlists.h"
#include "reports/TeamReports.h"

using namespace reporttest;

namespace {

// Used for eight of the nine blocks. The last column joins innings and thirds, so 87 innings and 2
// thirds show as 87.2.
const std::string FIELDING = "6   Name              G  GS   PO   A   TC  DP  E   PCT Def.Inn.";
// The catcher's block has passed balls, steal attempts, runners thrown out and their percentage
// where the others have defensive innings.
const std::string CATCHING = "6   Name              G  GS   PO   A   TC  DP  E   PCT PB SBA TO  PCT";

// The percentage is stored as passed, not worked out here, so the caller has to keep it in line
// with the counts: (80 + 5) / 86 gives 0.98837. Games, double plays and errors are narrowed to one
// byte and must stay within 255.
void SetFielding(CFieldingLine& l, int g, int gs, int po, int a, int tc, int dp, int e, double pct, int inn,
                 int thirds) {
    l.m_games = static_cast<uint8_t>(g);
    l.m_gamesStarted = static_cast<uint8_t>(gs);
    l.m_putouts = static_cast<uint16_t>(po);
    l.m_assists = static_cast<uint16_t>(a);
    l.m_totalChances = static_cast<uint16_t>(tc);
    l.m_doublePlays = static_cast<uint8_t>(dp);
    l.m_errors = static_cast<uint8_t>(e);
    l.m_fieldingPct = pct;
    l.m_innings = static_cast<uint16_t>(inn);
    l.m_thirds = static_cast<uint16_t>(thirds);
}

// The nine position blocks; rows[p] are the rows under position p.
std::vector<std::string> FieldingBlocks(const std::vector<std::vector<std::string>>& rows) {
    static const char* const NAMES[] = {"Pitcher",   "Catcher",   "First Base",  "Second Base", "Third Base",
                                        "Shortstop", "Leftfield", "Centerfield", "Rightfield"};
    std::vector<std::string> lines = {"", "6  Ashford Fielding Report :", ""};
    // Positions count from 1, so the names are read at p - 1 while rows is read at p and its entry
    // 0 is never used.
    for (int p = 1; p <= 9; ++p) {
        lines.push_back("~");
        lines.push_back(std::string("6   ") + NAMES[p - 1]);
        lines.push_back(p == 2 ? CATCHING : FIELDING);
        // The bound lets a caller pass fewer than ten entries, or none, and still get the heading
        // of each position.
        if (p < static_cast<int>(rows.size()))
            lines.insert(lines.end(), rows[p].begin(), rows[p].end());
    }
    return lines;
}

} // namespace

TEST(TeamFieldingReport, MatchesTheExpectedFile) {
    CReportFixture f;
    // Slot order, not name order.
    CPlayer& wolf = f.Add(0, 45, "Al", "Wolfeschlegel");
    CPlayer& smith = f.Add(1, 123, "John", "Smith", 0, 3);
    CPlayer& null = f.Add(2, 7, "Zed", "Null", 0, 6);
    SetFielding(wolf.m_fielding[2], 20, 18, 150, 1000, 1152, 2, 2, 0.99826, 160, 0);
    wolf.m_fielding[2].m_passedBalls = 3;
    wolf.m_fielding[2].m_stealAttempts = 30;
    wolf.m_fielding[2].m_runnersThrownOut = 10;
    wolf.m_fielding[2].m_thrownOutPct = 0.3333;
    // A second position for the same player: he must appear in both the catcher's and the first
    // base block.
    SetFielding(wolf.m_fielding[3], 1, 0, 3, 0, 3, 0, 0, 1.0, 1, 0);
    SetFielding(smith.m_fielding[3], 10, 8, 80, 5, 86, 7, 1, 0.98837, 87, 2);
    // No whole inning and one third, which must print as 0.1.
    SetFielding(smith.m_fielding[7], 3, 1, 4, 0, 4, 0, 0, 1.0, 0, 1);
    // Counts without a game at the position: not listed.
    SetFielding(null.m_fielding[6], 0, 0, 5, 2, 7, 1, 0, 1.0, 9, 0);
    // Start from a known direction, so that the last check can tell whether the report leaves the
    // flag at 0.
    g_sortDescending = 0;

    ASSERT_TRUE(WriteTeamFieldingReport(f.team));

    const std::string wolfRow = Link(45, "   A Wolfeschlegel", 31);
    const std::string smithRow = Link(123, "   J Smith", 31);
    // Ten entries, so that the index is the position number itself.
    std::vector<std::vector<std::string>> rows(10);
    // The 160 innings set above do not appear in a catcher's row, and 0.3333 is shown as the
    // percentage 33.3.
    rows[2] = {wolfRow + " 20  18  150 1000 1152   2  2  .998  3  30 10 33.3 "};
    rows[3] = {wolfRow + "  1   0    3   0    3   0  0 1.000    1.0 ",
               smithRow + " 10   8   80   5   86   7  1  .988   87.2 "};
    rows[7] = {smithRow + "  3   1    4   0    4   0  0 1.000    0.1 "};
    EXPECT_EQ(f.Report(), Lines(FieldingBlocks(rows)));
    // The organisation's slots must hold the same players in the same order after the report as
    // before it.
    EXPECT_EQ(Ids(f.team), (std::vector<int>{45, 123, 7}));
    EXPECT_EQ(g_sortDescending, 0);
}

TEST(TeamFieldingReport, EmptyOrganisationGivesNineEmptyBlocks) {
    CReportFixture f;
    ASSERT_TRUE(WriteTeamFieldingReport(f.team));
    EXPECT_EQ(f.Report(), Lines(FieldingBlocks({})));
}

namespace {

const std::string HYPHENS = "6   " + std::string(65, '-');
const std::string ROSTER = "6   Name           Pos  Age    Comment";
const std::string BATTING = "6   Name            G  AB   H 2B 3B HR RBI   R  BB   K  AVG  OBP  SLG";
const std::string PITCHING = "6   Name            G GS  W  L  S   ERA    IP  HA   R  ER  BB   K";

// Plate appearances have no column of their own, but they decide whether a batting row is written
// at all. The three averages are stored as passed, so they need not follow from the counts.
void SetBatting(CBattingLine& l, int g, int pa, int ab, int h, int d, int t, int hr, int rbi, int r, int bb,
                int k, double avg, double obp, double slg) {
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

// Batters faced are stored but not printed. Innings and thirds are joined in the report, so 12 and
// 2 show as 12.2.
void SetPitching(CPitchingLine& l, int g, int gs, int w, int lo, int sv, double era, int ip, int thirds,
                 int h, int r, int er, int bb, int k, int bf) {
    l.m_games = static_cast<uint8_t>(g);
    l.m_gamesStarted = static_cast<uint8_t>(gs);
    l.m_wins = static_cast<uint8_t>(w);
    l.m_losses = static_cast<uint8_t>(lo);
    l.m_saves = static_cast<uint8_t>(sv);
    l.m_era = era;
    l.m_innings = static_cast<uint16_t>(ip);
    l.m_thirds = static_cast<uint8_t>(thirds);
    l.m_hits = static_cast<uint16_t>(h);
    l.m_runs = static_cast<uint8_t>(r);
    l.m_earnedRuns = static_cast<uint8_t>(er);
    l.m_walks = static_cast<uint8_t>(bb);
    l.m_strikeouts = static_cast<uint16_t>(k);
    l.m_battersFaced = static_cast<uint16_t>(bf);
}

// The head of one level's section, up to its first roster row.
std::vector<std::string> LevelHead(const std::string& heading) {
    return {"", HYPHENS, "6  " + heading, "", ROSTER, ""};
}

// Adds the affiliate names and players who belong to a level. Each player takes the next
// organisation slot, so the order of the Farm calls is the order that Ids returns later.
struct CMinorsFixture : CReportFixture {
    int nextSlot = 0;
    // A player of the organisation, and of a level's roster when rosterSlot is set.
    CPlayer& Farm(int rosterSlot, int id, const std::string& first, const std::string& last, int value,
                  int age, int position, int role = 0) {
        CPlayer& p = Add(nextSlot++, id, first, last, value, position, role);
        p.m_age = static_cast<int16_t>(age);
        // A roster slot is a second entry for the same id, beside his organisation slot. A
        // negative number leaves him in the organisation alone. The tests use slots from 400 for
        // AAA, from 350 for AA and from 300 for A.
        if (rosterSlot >= 0)
            team.SetPlayerSlot(rosterSlot, id);
        return p;
    }
    CMinorsFixture() {
        // These names open the level headings, as in "Dover AAA Minor League Roster:".
        team.SetAffiliateName(ROSTER_LEVEL_AAA, "Dover");
        team.SetAffiliateName(ROSTER_LEVEL_AA, "Elgin");
        team.SetAffiliateName(ROSTER_LEVEL_A, "Fenton");
    }
};

} // namespace

// Checks the whole text of the three level sections. Rosters come from the level slots and run
// from the oldest player to the youngest, while the batting and pitching tables go by the level
// where the numbers were made.
TEST(MinorLeagueReport, MatchesTheExpectedFile) {
    CMinorsFixture f;
    // AAA: a batter and a starter on each side of their bounds (270, 290).
    CPlayer& ace = f.Farm(403, 4, "Di", "Ace", 291, 27, 1, 1);
    // One above the batters' bound of 270, so his comment column stays empty; the player at
    // exactly 270 is called not ready.
    CPlayer& young = f.Farm(400, 2, "Bo", "Young", 271, 22, 6);
    // Exactly on the starters' bound of 290, which is not enough: only 291 passes.
    f.Farm(401, 3, "Cy", "Start", 290, 27, 1, 1);
    CPlayer& old = f.Farm(402, 1, "Ann", "Old", 270, 30, 7);
    // AA middle relievers: 175 is above 174 (AAA), 153 not above 153 (AA).
    f.Farm(350, 7, "Gu", "Mid", 153, 21, 1, 2);
    // Above 174, so he is ready for the next level, while 160 below lies between the two bounds
    // and gets no comment.
    CPlayer& ed = f.Farm(351, 5, "Ed", "Mid", 175, 24, 1, 2);
    f.Farm(352, 6, "Fa", "Mid", 160, 23, 1, 2);
    // A closers: 218 above 217.5 (AAA), 192 above 191.25 (AA), 191 neither.
    CPlayer& jo = f.Farm(300, 10, "Jo", "Close", 191, 18, 1, 3);
    // 192 passes the AA bound of 191.25 but not the AAA bound of 217.5, so the remark names AA.
    // The next closer passes both, and only the higher level is named.
    f.Farm(301, 9, "Ian", "Close", 192, 19, 1, 3);
    f.Farm(302, 8, "Hal", "Close", 218, 20, 1, 3);
    // Batted in AA, then promoted; a starter who also batted.
    SetBatting(young.m_minorBatting[1], 30, 120, 100, 25, 5, 0, 3, 15, 12, 15, 20, 0.25, 0.35, 0.39);
    // Index 0 is AAA, 1 is AA and 2 is A. He is on the AAA roster now, yet his AA line must still
    // be listed in the AA section.
    SetBatting(young.m_minorBatting[0], 10, 40, 35, 11, 2, 1, 1, 6, 5, 4, 7, 0.314, 0.385, 0.486);
    SetBatting(ace.m_minorBatting[0], 3, 5, 4, 1, 0, 0, 0, 0, 0, 1, 2, 0.25, 0.4, 0.25);
    SetPitching(ace.m_minorPitching[0], 3, 3, 2, 1, 0, 2.25, 12, 2, 10, 4, 3, 5, 11, 55);
    // Games without a plate appearance: no row.
    old.m_minorBatting[0].m_games = 2;
    // One third of an inning and two batters faced are enough for a pitching row, with 0.1
    // innings.
    SetPitching(ed.m_minorPitching[1], 5, 0, 0, 0, 2, 0, 0, 1, 0, 0, 0, 1, 0, 2);
    SetPitching(jo.m_minorPitching[2], 1, 0, 0, 1, 0, 27, 1, 0, 4, 3, 3, 1, 1, 9);
    g_sortDescending = 0;

    ASSERT_TRUE(WriteMinorLeagueReport(f.team));

    // Roster links are padded to 31 characters and those of the statistics tables to 29, because
    // their first columns start at different places.
    auto roster = [](int id, const std::string& name, const std::string& rest) {
        return Link(id, "   " + name, 31) + rest;
    };
    auto stats = [](int id, const std::string& name, const std::string& columns) {
        return Link(id, "   " + name, 29) + columns;
    };
    std::vector<std::string> expected = {"6   Ashford MINOR LEAGUE REPORT :"};
    // Heads and bodies alternate, one pair for each level. In the AAA roster the ages run 30, 27,
    // 27, 22, and the two players aged 27 stand in the order of their slots, 401 before 403.
    const std::vector<std::vector<std::string>> sections = {
        LevelHead("Dover AAA Minor League Roster:"),
        {roster(1, "A Old", "LF   30    NOT ready for AAA !"),
         roster(3, "C Start", "P    27    NOT ready for AAA !"), roster(4, "D Ace", "P    27    "),
         roster(2, "B Young", "SS   22    "), "", "6   BATTING :", BATTING,
         stats(4, "D Ace", "  3   4   1  0  0  0   0   0   1   2 .250 .400 .250 "),
         stats(2, "B Young", " 10  35  11  2  1  1   6   5   4   7 .314 .385 .486 "), "",
         "6   PITCHING :", PITCHING, stats(4, "D Ace", "  3  3  2  1  0  2.25  12.2  10   4   3   5  11 ")},
        LevelHead("Elgin AA Minor League :"),
        {roster(5, "E Mid", "P    24    Ready for AAA."), roster(6, "F Mid", "P    23    "),
         roster(7, "G Mid", "P    21    NOT ready for AA !"), "", "6   BATTING :", BATTING,
         stats(2, "B Young", " 30 100  25  5  0  3  15  12  15  20 .250 .350 .390 "), "",
         "6   PITCHING :", PITCHING, stats(5, "E Mid", "  5  0  0  0  2  0.00   0.1   0   0   0   1   0 ")},
        LevelHead("Fenton A Minor League :"),
        {roster(8, "H Close", "P    20    Ready for AAA."), roster(9, "I Close", "P    19    Ready for AA."),
         roster(10, "J Close", "P    18    "), "", "6   BATTING :", BATTING, "", "6   PITCHING :", PITCHING,
         stats(10, "J Close", "  1  0  0  1  0 27.00   1.0   4   3   3   1   1 ")}};
    for (const auto& lines : sections)
        expected.insert(expected.end(), lines.begin(), lines.end());
    EXPECT_EQ(f.Report(), Lines(expected));
    // Sorting the rosters by age must not reach the team itself: the ids are still in the order of
    // the Farm calls.
    EXPECT_EQ(Ids(f.team), (std::vector<int>{4, 2, 3, 1, 7, 5, 6, 10, 9, 8}));
    // Unlike the fielding report, this one leaves the flag set, although it was 0 before the call.
    EXPECT_EQ(g_sortDescending, 1);
}

TEST(MinorLeagueReport, EmptyLevelsKeepTheirHeadings) {
    // The plain fixture names no affiliates, which is why the expected headings below begin with a
    // space.
    CReportFixture f;
    ASSERT_TRUE(WriteMinorLeagueReport(f.team));
    std::vector<std::string> expected = {"6   Ashford MINOR LEAGUE REPORT :"};
    for (const char* heading : {" AAA Minor League Roster:", " AA Minor League :", " A Minor League :"}) {
        const std::vector<std::string> head = LevelHead(heading);
        expected.insert(expected.end(), head.begin(), head.end());
        expected.insert(expected.end(), {"", "6   BATTING :", BATTING, "", "6   PITCHING :", PITCHING});
    }
    EXPECT_EQ(f.Report(), Lines(expected));
}

// The AAA rows are judged before the organisation is rated; the AA and A rows after it.
TEST(MinorLeagueReport, LowerLevelsSeeTheRecomputedValues) {
    // Two players alike in value, age and position, one in AAA and one in AA. They differ only in
    // when they are judged, so different remarks show that the rating happens between the two
    // levels.
    CMinorsFixture f;
    f.league->m_isCoachSystemOn = 1;
    f.Farm(400, 1, "Ann", "High", 300, 25, 7);
    CPlayer& aa = f.Farm(350, 2, "Bo", "High", 300, 25, 7);
    ASSERT_TRUE(WriteMinorLeagueReport(f.team));
    // The last check means something only if the rating really lowered the value from 300. The
    // cast makes a negative value very large, so that would fail here as well.
    ASSERT_LT(static_cast<uint16_t>(aa.m_overallValues[0]), 240) << "the rating lines are empty";
    const std::string report = f.Report();
    // The line end is part of the searched text, which proves that no remark follows the age.
    EXPECT_NE(report.find(Link(1, "   A High", 31) + "LF   25    \n"), std::string::npos);
    EXPECT_NE(report.find(Link(2, "   B High", 31) + "LF   25    NOT ready for AA !\n"), std::string::npos);
}
