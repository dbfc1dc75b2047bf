// A player's page of the site: golden pages of a pitcher and a batter, the contract and
// profile words, the split rows each month shows, and an empty defence.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "league/League.h"
#include "league/Player.h"
#include "league/Ratings.h"
#include "reports/WebPages.h"
#include "support/LeagueFixtures.h"
#include "support/TempFolder.h"

namespace {

// The folder is declared first, so it is built before the league and the player and destroyed
// after them. The date is June 2001, which decides the contract years and how many monthly rows a
// page shows.
struct CPlayerPageFixture {
    CTempProgramFolder folder;
    CTestLeague league;
    CPlayer player;

    CPlayerPageFixture() {
        // The old text must vanish: the golden tests compare the whole file, so a page appended to
        // it would fail.
        folder.WriteFile("test.lg/news/report.txt", "old\n");
        league->m_year = 2001;
        league->m_month = 6;
    }
    std::string Report() const { return folder.ReadFile("test.lg/news/report.txt"); }
    // getline drops the newlines, and a newline at the very end adds no empty line. The tests
    // count positions in this list from 0.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(Report());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The lines after the first that equals the given one, up to the next empty line.
    std::vector<std::string> Block(const std::string& first) const {
        // The extra step before the second loop skips the heading itself. If the heading isn't
        // found, the index ends up past the end and the result is empty, the same as for a heading
        // with nothing under it.
        const std::vector<std::string> lines = Lines();
        std::vector<std::string> block;
        std::size_t i = 0;
        while (i < lines.size() && lines[i] != first)
            ++i;
        for (++i; i < lines.size() && !lines[i].empty(); ++i)
            block.push_back(lines[i]);
        return block;
    }
};

// The data folder macro must end with a slash, since "player/" is joined directly to it. Binary
// mode keeps the line ends as stored. A file that can't be opened yields an empty string, which no
// written page equals.
std::string Golden(const std::string& name) {
    std::ifstream in(std::string(KORVANE_TEST_DATA_DIR) + "player/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Fills one split row in the order of the page's columns, without saves. The ERA is passed in, not
// worked out from innings and earned runs, and every game counts as a start. Runs, earned runs and
// walks are narrowed to 8 bits, so values above 255 would wrap.
void SetPitching(CPitchingLine& line, double era, int w, int l, int g, int ip, int thirds, int h, int r,
                 int er, int bb, int k) {
    line.m_era = era;
    line.m_wins = static_cast<uint8_t>(w), line.m_losses = static_cast<uint8_t>(l);
    line.m_games = line.m_gamesStarted = static_cast<uint8_t>(g);
    line.m_innings = static_cast<uint16_t>(ip), line.m_thirds = static_cast<uint8_t>(thirds);
    line.m_hits = static_cast<uint16_t>(h), line.m_runs = static_cast<uint8_t>(r);
    line.m_earnedRuns = static_cast<uint8_t>(er), line.m_walks = static_cast<uint8_t>(bb);
    line.m_strikeouts = static_cast<uint16_t>(k);
}

// Writes the list into consecutive entries from start on, so the order of the values must follow
// the order of the grade kinds. Nothing checks the length: start plus the number of values has to
// stay within the array.
void SetGrades(uint8_t* grades, int start, std::initializer_list<int> kinds) {
    int kind = 0;
    for (int grade : kinds)
        grades[start + kind++] = static_cast<uint8_t>(grade);
}

// Sets up the pitcher behind pitcher.txt. The page is compared as a whole, so changing a printed
// value here means changing that file too.
void BuildPitcher(CPlayer& p) {
    p.SetFirstName("Dee");
    p.SetLastName("Hall");
    p.m_birthMonth = 7, p.m_birthDay = 4, p.m_birthYear = 1975, p.m_age = 26;
    p.m_position = 1, p.m_pitcherRole = 1, p.m_isPitcher = 1;
    p.m_bats = 'R', p.m_throws = 'L';
    // Three years from 2001 run through 2003. The extension is printed behind the contract on the
    // same line.
    p.m_contract.m_isBigLeague = 1, p.m_contract.m_salary = 1500000, p.m_contract.m_years = 3;
    p.m_extension.m_salary = 2000000, p.m_extension.m_years = 2;
    p.m_desireForWinner = 255, p.m_loyalty = 1;
    // Only two entries of the defence get a rating. The first is at index 1, the number of his own
    // position.
    p.m_defense[1] = 3, p.m_fieldingPct[1] = 0.975;
    p.m_defense[4] = 2, p.m_fieldingPct[4] = 0.95;

    p.m_durationAsStarter = 5, p.m_durationAsReliever = 2, p.m_holdingRunners = 4, p.m_groundballPct = 55;
    // The ERA grade is a single entry, while the three groups after it hold six grades each:
    // overall, against right-handers and against left-handers. m_pitchingGrades is a separate
    // array that starts at 0.
    p.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA] = 7;
    SetGrades(p.m_pitchingDisplayGrades, PITCHING_DISPLAY_OVERALL, {6, 5, 1, 4, 8, 3});
    SetGrades(p.m_pitchingDisplayGrades, PITCHING_DISPLAY_VS_RIGHT, {7, 6, 1, 5, 9, 4});
    SetGrades(p.m_pitchingDisplayGrades, PITCHING_DISPLAY_VS_LEFT, {5, 4, 1, 3, 7, 2});
    SetGrades(p.m_pitchingGrades, 0, {4, 3, 1, 5, 2, 3});

    CSeasonPitchingLine& s = p.m_seasonPitching;
    // The season line is set by hand and agrees with home and away: 5-1 and 4-3 make 9-4, and 50
    // 1/3 plus 41 1/3 innings make 91 2/3. Nothing adds the splits up, so a change to one of them
    // must be carried over here.
    s.m_era = 3.46, s.m_wins = 9, s.m_losses = 4, s.m_games = 14, s.m_gamesStarted = 14;
    s.m_innings = 91, s.m_thirds = 2, s.m_hits = 85, s.m_runs = 38, s.m_earnedRuns = 35, s.m_walks = 27;
    s.m_strikeouts = 70, s.m_completeGames = 1, s.m_shutouts = 1;
    SetPitching(p.m_pitchingHome, 2.5, 5, 1, 7, 50, 1, 40, 15, 14, 12, 40);
    SetPitching(p.m_pitchingAway, 4.64, 4, 3, 7, 41, 1, 45, 23, 21, 15, 30);
    SetPitching(p.m_pitchingThisWeek, 1, 1, 0, 1, 9, 0, 5, 1, 1, 2, 8);
    SetPitching(p.m_pitchingByMonth[0], 3.1, 2, 1, 5, 29, 0, 28, 11, 10, 9, 22);
    SetPitching(p.m_pitchingByMonth[1], 10.5, 0, 2, 3, 12, 0, 20, 15, 14, 6, 9);
    SetPitching(p.m_pitchingByMonth[2], 2.25, 7, 1, 6, 50, 2, 37, 13, 12, 12, 39);
    SetPitching(p.m_pitchingByMonth[3], 9.99, 9, 9, 9, 9, 0, 9, 9, 9, 9, 9); // July: not shown in June

    // Rows 0 and 2 used, row 1 free; the later season stored first.
    CPitchingSeason& a = p.m_pitchingHistory[0];
    a.m_year = 2000, a.m_era = 4.1, a.m_wins = 12, a.m_losses = 10, a.m_games = 32, a.m_completeGames = 3;
    a.m_shutouts = 1, a.m_innings = 180, a.m_inningThirds = 1, a.m_earnedRuns = 82, a.m_walks = 60;
    a.m_strikeouts = 150;
    // One list of teams begins with a blank and the other ends with one, so the golden page fixes
    // how both are printed.
    a.SetTeams(" ABC DEF");
    CPitchingSeason& b = p.m_pitchingHistory[2];
    b.m_year = 1999, b.m_era = 3, b.m_wins = 4, b.m_losses = 3, b.m_saves = 2, b.m_games = 40;
    b.m_innings = 60, b.m_earnedRuns = 20, b.m_walks = 20, b.m_strikeouts = 45;
    b.SetTeams("XYZ ");
}

// The arguments follow the columns of the split table: average, home runs, RBI, at bats and so on,
// with on-base and slugging last. The three rates are taken as given, not computed. Only at bats,
// hits and strikeouts have 16 bits; the other counts must stay below 256.
void SetBatting(CBattingLine& line, double avg, int hr, int rbi, int ab, int h, int d, int t, int r, int sb,
                int cs, int bb, int k, double obp, double slg) {
    line.m_avg = avg, line.m_obp = obp, line.m_slg = slg;
    line.m_homeRuns = static_cast<uint8_t>(hr), line.m_rbi = static_cast<uint8_t>(rbi);
    line.m_atBats = static_cast<uint16_t>(ab), line.m_hits = static_cast<uint16_t>(h);
    line.m_doubles = static_cast<uint8_t>(d), line.m_triples = static_cast<uint8_t>(t);
    line.m_runs = static_cast<uint8_t>(r), line.m_stolenBases = static_cast<uint8_t>(sb);
    line.m_caughtStealing = static_cast<uint8_t>(cs), line.m_walks = static_cast<uint8_t>(bb);
    line.m_strikeouts = static_cast<uint16_t>(k);
}

// Like SetBatting, but for a career row: the year comes first, the games stand between RBI and at
// bats, and the teams close the row, as in the career table's heading.
void SetSeason(CBattingSeason& row, int year, double avg, int hr, int rbi, int g, int ab, int h, int d, int t,
               int r, int sb, int cs, int bb, int k, double obp, double slg, const char* teams) {
    row.m_year = static_cast<int16_t>(year);
    row.m_avg = avg, row.m_obp = obp, row.m_slg = slg, row.m_games = static_cast<uint8_t>(g);
    row.m_homeRuns = static_cast<uint8_t>(hr), row.m_rbi = static_cast<uint8_t>(rbi);
    row.m_atBats = static_cast<uint16_t>(ab), row.m_hits = static_cast<uint16_t>(h);
    row.m_doubles = static_cast<uint8_t>(d), row.m_triples = static_cast<uint8_t>(t);
    row.m_runs = static_cast<uint8_t>(r), row.m_stolenBases = static_cast<uint8_t>(sb);
    row.m_caughtStealing = static_cast<uint8_t>(cs), row.m_walks = static_cast<uint8_t>(bb);
    row.m_strikeouts = static_cast<uint16_t>(k);
    row.SetTeams(teams);
}

// Sets up the batter behind batter.txt. m_isPitcher keeps its default, and that field, not the
// position, selects the batter's page.
void BuildBatter(CPlayer& p) {
    p.SetFirstName("Sam");
    p.SetLastName("Dunn");
    p.m_birthMonth = 12, p.m_birthDay = 31, p.m_birthYear = 1970, p.m_age = 30;
    p.m_position = 2;
    p.m_bats = 'S', p.m_throws = 'R';
    // An extension without a big-league contract shows no contract line.
    p.m_extension.m_salary = 900000, p.m_extension.m_years = 1;
    p.m_desireForWinner = 0, p.m_loyalty = 2;
    p.m_defense[2] = 5, p.m_fieldingPct[2] = 0.991;
    p.m_defense[8] = 1, p.m_fieldingPct[8] = 1.0;
    p.m_outfieldArm = 3, p.m_catcherArm = 4;

    p.m_speed = 2, p.m_stealing = 1, p.m_sacrificeBunt = 3, p.m_buntForHit = 4;
    SetGrades(p.m_battingDisplayGrades, BATTING_DISPLAY_OVERALL, {8, 6, 1, 9, 4, 5});
    SetGrades(p.m_battingDisplayGrades, BATTING_DISPLAY_VS_RIGHT, {9, 7, 1, 10, 5, 6});
    SetGrades(p.m_battingDisplayGrades, BATTING_DISPLAY_VS_LEFT, {6, 4, 1, 7, 3, 3});
    SetGrades(p.m_battingGrades, 0, {5, 3, 2, 4, 1, 3});

    // The season agrees with three separate partitions: right and left (170 + 80 at bats), home
    // and away (125 + 125) and the first three months (100 + 90 + 60) each give 250, and their
    // hits give 78. 78 / 250 is the .312 average.
    CSeasonBattingLine& s = p.m_seasonBatting;
    s.m_avg = .312, s.m_homeRuns = 14, s.m_rbi = 61, s.m_atBats = 250, s.m_hits = 78, s.m_doubles = 15;
    s.m_triples = 2, s.m_runs = 40, s.m_stolenBases = 3, s.m_caughtStealing = 1, s.m_walks = 30;
    s.m_strikeouts = 41, s.m_obp = .385, s.m_slg = .52;
    SetBatting(p.m_battingVsRight, .33, 10, 45, 170, 56, 11, 2, 29, 2, 1, 21, 25, .401, .571);
    SetBatting(p.m_battingVsLeft, .275, 4, 16, 80, 22, 4, 0, 11, 1, 0, 9, 16, .352, .413);
    SetBatting(p.m_battingHome, .32, 8, 30, 125, 40, 8, 1, 21, 2, 0, 15, 20, .39, .544);
    SetBatting(p.m_battingAway, .304, 6, 31, 125, 38, 7, 1, 19, 1, 1, 15, 21, .38, .496);
    // From here to the close-and-late row the splits are situations that may overlap, so they
    // aren't meant to add up to the season.
    SetBatting(p.m_battingRisp, .35, 5, 40, 60, 21, 4, 0, 10, 0, 0, 8, 9, .42, .65);
    // An average of 1 is one wider than its column and pushes the rest of the row.
    SetBatting(p.m_battingAsPinchHitter, 1, 0, 1, 2, 2, 1, 0, 0, 0, 0, 0, 0, 1, 1.5);
    SetBatting(p.m_battingCloseAndLate, .25, 1, 5, 28, 7, 1, 0, 3, 0, 0, 4, 6, .344, .393);
    SetBatting(p.m_battingThisWeek, .4, 2, 6, 20, 8, 1, 0, 4, 1, 0, 2, 3, .455, .75);
    SetBatting(p.m_battingByMonth[0], .29, 5, 20, 100, 29, 6, 1, 15, 1, 1, 12, 18, .366, .49);
    SetBatting(p.m_battingByMonth[1], .333, 6, 25, 90, 30, 5, 1, 16, 1, 0, 10, 14, .4, .589);
    SetBatting(p.m_battingByMonth[2], .317, 3, 16, 60, 19, 4, 0, 9, 1, 0, 8, 9, .397, .5);
    // Index 3 is July, which a page written in June must leave out. The row of nines would stand
    // out in the comparison if it were printed.
    SetBatting(p.m_battingByMonth[3], .999, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, .999, .999);

    // As with the pitcher, row 1 stays free between two used ones, but here the earlier season is
    // stored first.
    SetSeason(p.m_battingHistory[0], 1999, .28, 20, 80, 140, 500, 140, 25, 3, 70, 5, 2, 50, 90, .345, .47,
              "KCA");
    SetSeason(p.m_battingHistory[2], 2000, .302, 25, 90, 150, 480, 145, 30, 4, 75, 8, 3, 60, 100, .38, .54,
              " ABC DEF");
}

} // namespace

// Each page gets its own fixture, so the second comparison can't be satisfied by anything the
// first page left in the file.
TEST(PlayerWebPage, GoldenPitcherAndBatterPages) {
    {
        CPlayerPageFixture f;
        BuildPitcher(f.player);
        ASSERT_TRUE(WritePlayerWebPage(f.player));
        EXPECT_EQ(f.Report(), Golden("pitcher.txt"));
    }
    {
        CPlayerPageFixture f;
        BuildBatter(f.player);
        ASSERT_TRUE(WritePlayerWebPage(f.player));
        EXPECT_EQ(f.Report(), Golden("batter.txt"));
    }
}

// The last year is the league's year plus the contract years minus one: 1998 + 5 - 1 = 2002. The
// extension is added only if it has a salary, so three years at salary 0 print nothing. Without a
// big-league contract the whole line is missing, even with an extension.
TEST(PlayerWebPage, ContractLine) {
    struct CCase {
        int bigLeague, salary, years, extensionSalary, extensionYears, year;
        const char* line; // null: no contract line
    };
    const CCase cases[] = {
        {1, 1500000, 3, 2000000, 2, 2001,
         "6  CONTRACT : $1.500.000 through 2003 (Extention : $2.000.000, 2 years."},
        {1, 450000, 1, 0, 0, 2001, "6  CONTRACT : $450.000 through 2001"},
        {1, 12500000, 5, 0, 3, 1998, "6  CONTRACT : $12.500.000 through 2002"}, // years without salary
        {0, 1500000, 3, 2000000, 2, 2001, nullptr},
    };
    for (const CCase& c : cases) {
        CPlayerPageFixture f;
        f.league->m_year = static_cast<int16_t>(c.year);
        f.player.m_contract.m_isBigLeague = static_cast<uint8_t>(c.bigLeague);
        f.player.m_contract.m_salary = c.salary, f.player.m_contract.m_years = c.years;
        f.player.m_extension.m_salary = c.extensionSalary, f.player.m_extension.m_years = c.extensionYears;
        ASSERT_TRUE(WritePlayerWebPage(f.player));
        const std::vector<std::string> lines = f.Lines();
        ASSERT_GE(lines.size(), 8u);
        // Bats, throws, then the contract or the desire.
        EXPECT_EQ(lines[6], c.line ? c.line : "6  DESIRE TO PLAY FOR WINNER:Minimal") << c.salary;
    }
}

// Desire 0 is Minimal, 1 is Average and the tested values from 2 up to 255 are Strong; loyalty
// reads Loyal for the same high values. The ROLE line depends on the role alone: the shortstop
// with role 3 is shown as Closer, while the pitcher with role 0 gets no such line.
TEST(PlayerWebPage, RoleAndPersonalityWords) {
    struct CCase {
        bool pitcher;
        int position, role, desire, loyalty;
        std::vector<std::string> profile; // the lines from POSITION to LOYALTY
    };
    const CCase cases[] = {
        {true,
         1,
         0,
         1,
         0,
         {"6  POSITION : Pitcher", "6  BATS     : ", "6  THROWS   : ", "6  DESIRE TO PLAY FOR WINNER:Average",
          "6  LOYALTY: Minimal"}},
        {false,
         6,
         3,
         2,
         2,
         {"6  POSITION : Shortstop", "6  ROLE     : Closer",
          "6  BATS     : ", "6  THROWS   : ", "6  DESIRE TO PLAY FOR WINNER:Strong", "6  LOYALTY: Loyal"}},
        {true,
         1,
         2,
         3,
         3,
         {"6  POSITION : Pitcher", "6  ROLE     : Middle Reliever",
          "6  BATS     : ", "6  THROWS   : ", "6  DESIRE TO PLAY FOR WINNER:Strong", "6  LOYALTY: Loyal"}},
        {false,
         10,
         0,
         255,
         255,
         {"6  POSITION : Designated Hitter",
          "6  BATS     : ", "6  THROWS   : ", "6  DESIRE TO PLAY FOR WINNER:Strong", "6  LOYALTY: Loyal"}},
    };
    for (const CCase& c : cases) {
        CPlayerPageFixture f;
        f.player.m_isPitcher = c.pitcher ? 1 : 0;
        f.player.m_position = static_cast<int16_t>(c.position);
        f.player.m_pitcherRole = static_cast<uint8_t>(c.role);
        f.player.m_desireForWinner = static_cast<uint8_t>(c.desire);
        f.player.m_loyalty = static_cast<uint8_t>(c.loyalty);
        ASSERT_TRUE(WritePlayerWebPage(f.player));
        const std::vector<std::string> lines = f.Lines();
        ASSERT_GE(lines.size(), 3 + c.profile.size());
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 3,
                                           lines.begin() + 3 + static_cast<long>(c.profile.size())),
                  c.profile)
            << c.position << "/" << c.role;
    }
}

// In these cases a pitcher has 1 + min(month, 9) split rows and a batter 6 + min(month, 9). June
// gives 7 and 12, and October and December show no more than September. The two week rows come in
// opposite order: in February, with just one of them, a pitcher shows Last Week and a batter This
// Week.
TEST(PlayerWebPage, SplitRowsFollowTheMonth) {
    struct CCase {
        int month;
        std::size_t pitcherRows, batterRows;
        const char* pitcherLast;
        const char* batterLast;
    };
    const CCase cases[] = {
        {1, 2, 7, "3  Away", "3  Close/Late"},     {2, 3, 8, "3  Last Week", "3  This Week"},
        {3, 4, 9, "3  This Week", "3  Last Week"}, {4, 5, 10, "3  Apr/Mar", "3  Apr/Mar"},
        {6, 7, 12, "3  June", "3  June"},          {9, 10, 15, "3  Sep/Oct", "3  Sep/Oct"},
        {10, 10, 15, "3  Sep/Oct", "3  Sep/Oct"},  {12, 10, 15, "3  Sep/Oct", "3  Sep/Oct"},
    };
    for (const CCase& c : cases) {
        for (bool pitcher : {true, false}) {
            CPlayerPageFixture f;
            f.league->m_month = static_cast<int16_t>(c.month);
            f.player.m_isPitcher = pitcher ? 1 : 0;
            ASSERT_TRUE(WritePlayerWebPage(f.player));
            // The Overall row, then the splits up to the blank line.
            const std::vector<std::string> rows =
                f.Block(pitcher ? "3  Category        ERA  W  L  S   G GS    IP  HA   R  ER  BB   K"
                                : "3  Category       AVG HR RBI  AB   H 2B 3B   R SB CS  BB   K  OBP  SLG");
            // Needed before rows[0] and back() are used. It also fails when the heading isn't
            // found, since Block then returns nothing.
            ASSERT_GE(rows.size(), 2u);
            // A player without any statistics prints dashes for the ERA but .000 for the averages.
            // The trailing blank belongs to the row.
            EXPECT_EQ(rows[0],
                      pitcher ? "3  Overall        -.--  0  0  0   0  0   0.0   0   0   0   0   0 "
                              : "3  Overall       .000  0   0   0   0  0  0   0  0  0   0   0 .000 .000 ");
            // The Overall row isn't a split, so it is taken off the count.
            ASSERT_EQ(rows.size() - 1, pitcher ? c.pitcherRows : c.batterRows) << c.month;
            std::string last = pitcher ? c.pitcherLast : c.batterLast;
            // The label is padded to the 17 characters in front of the numbers. Comparing the
            // blanks as well keeps a longer label with the same beginning from passing.
            last.resize(17, ' ');
            EXPECT_EQ(rows.back().substr(0, 17), last) << c.month;
        }
    }
}

TEST(PlayerWebPage, NoDefensiveRatingsLeaveTheHeadingAlone) {
    for (bool pitcher : {true, false}) {
        CPlayerPageFixture f;
        f.player.m_isPitcher = pitcher ? 1 : 0;
        ASSERT_TRUE(WritePlayerWebPage(f.player));
        const std::vector<std::string> lines = f.Lines();
        ASSERT_GE(lines.size(), 12u);
        // The section starts after the loyalty line. Without ratings its heading is followed
        // directly by the empty line and the closing "~", for pitchers and batters alike.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 8, lines.begin() + 12),
                  (std::vector<std::string>{"~", "6  DEFENSIVE RATINGS :", "", "~"}));
        // A page without history has its career header and totals only.
        EXPECT_EQ(f.Block(pitcher
                              ? "3  YEAR    ERA  W  L  S   G CG SHO    IP  ER  BB   K  TEAMS"
                              : "3  YEAR   AVG HR RBI   G  AB   H 2B 3B   R SB CS  BB   K  OBP  SLG   TEAMS"),
                  std::vector<std::string>{});
    }
}
