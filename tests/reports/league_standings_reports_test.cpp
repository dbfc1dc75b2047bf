// The standings report and the league batting, pitching and fielding reports, on a league of
// two: the first with a West whose first slot is empty, an empty Central and an East listed
// out of order; the second with one division, a slot naming no team of the league and a name
// too long for its room.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "league/League.h"
#include "league/Team.h"
#include "platform/paths.h"
#include "reports/LeagueReports.h"
#include "reports/ReportTestSupport.h"
#include "support/LeagueFixtures.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"
#include "support/WriteFailure.h"

using reporttest::Lines;
using reporttest::S;

namespace {

// Lays out a seven-team league on disk and compares the standings, batting, pitching and fielding
// reports with their full expected text. The fixture fills in the league's names, date and
// division lists and saves the teams from a table. The writers take no arguments and work from
// that league, so a fixture must exist before one is called; they share one output file, which has
// to be read before the next writer runs. Link, Plain and Styled build the left part of the
// expected rows, leaving the figures to the tests.
const std::string STANDINGS_HEADER = "3  (Name              W   L   PCT    GB   AVG   ERA)";
const std::string EXPANDED_HEADER =
    "8  (Name              W   L   PCT  HW HL  AW AL  XW XL  1W 1L  Magic Last10 Streak)";
const std::string BATTING_HEADER = "8  (Name             AVG  HR    R   AB    H  2B  3B  BB    K  OBP  SLG)";
const std::string PITCHING_HEADER =
    "8  (Name             ERA   W   L  S      IP   HA    R   ER  BB    K  AVG)";
const std::string FIELDING_HEADER = "3  (Name            PCT    PO     A    TC   E  DP)";

// At 21 characters this name runs past the padded width of its column. The rows print it whole,
// and the figures after it move to the right.
const std::string LONG_NAME = "Elmira Long Name Club";

struct CTeamSpec {
    int number;
    const char* name;
    // A streak prints by its sign: 4 as W4, -3 as L3 and 0 as blanks. A magic number of 1000
    // prints as a dash, 0 or less as a star, and the others here as themselves, such as 7 and 12.
    int wins, losses, place, magic, streak;
    double behind;
};

struct CStandingsFixture {
    CTempProgramFolder folder;
    CTestLeague league{7};

    CStandingsFixture() {
        // The failed-write test relies on this text still being there afterwards.
        folder.WriteFile("test.lg/news/report.txt", "old\n");
        CLeague& l = *league;
        std::strcpy(l.m_name, "Korvane League");
        // The weekday is printed as stored, not worked out from the date: 15 April 2001 was a
        // Sunday, yet 1 here gives Monday.
        l.m_weekday = 1, l.m_month = 4, l.m_day = 15, l.m_year = 2001;
        l.m_leagueCount = 2;
        CLeagueConference& american = l.GetConference(0);
        american.SetName("American");
        // The reports list the divisions from the last index down, so West comes first and East
        // last.
        american.m_divisionCount = 3;
        american.SetDivisionName(0, "East");
        american.SetDivisionName(1, "Central");
        american.SetDivisionName(2, "West");
        std::memset(american.m_divisionTeams, 0, sizeof(american.m_divisionTeams));
        // Stored as 2, 7, 1, but the reports must list them as 1, 2, 7.
        const uint8_t east[] = {2, 7, 1};
        std::memcpy(american.m_divisionTeams[0], east, sizeof(east));
        // Slot 0 stays 0, which means empty. A scan that stopped at the first empty slot would
        // lose Carlow, the division's only team.
        american.m_divisionTeams[2][1] = 3;
        CLeagueConference& national = l.GetConference(1);
        national.SetName("National");
        national.m_divisionCount = 1;
        national.SetDivisionName(0, "Only");
        std::memset(national.m_divisionTeams, 0, sizeof(national.m_divisionTeams));
        // The league has seven teams, so 9 names none of them and must be skipped without hiding
        // the 6 that follows it.
        const uint8_t only[] = {5, 4, 9, 6};
        std::memcpy(national.m_divisionTeams[0], only, sizeof(only));

        // Games behind are entered by hand to agree with the records. Bayview's 7-8 against
        // Ashford's 10-5 is (3 + 3) / 2 = 3; Dover's 4-2 and the long name's 12-10 are both 6.5
        // behind Fulton's 20-5, which sets up the tie.
        const CTeamSpec specs[] = {
            {1, "Ashford", 10, 5, 1, 7, 4, 0.0},
            {2, "Bayview", 7, 8, 2, 1000, -3, 3.0},
            {3, "Carlow", 8, 8, 1, 0, 0, 0.0},
            {4, "Dover", 4, 2, 2, 1000, 0, 6.5},
            {5, LONG_NAME.c_str(), 12, 10, 3, 1000, 0, 6.5},
            {6, "Fulton", 20, 5, 1, 12, 0, 0.0},
            {7, "Granby", 5, 10, 3, -2, 0, 5.0},
        };
        for (const CTeamSpec& spec : specs) {
            CTeam team;
            team.SetName(spec.name);
            team.m_number = static_cast<decltype(team.m_number)>(spec.number);
            team.m_wins = static_cast<uint8_t>(spec.wins);
            team.m_losses = static_cast<uint8_t>(spec.losses);
            team.m_gamesPlayed = static_cast<uint8_t>(spec.wins + spec.losses);
            // The cast comes before the division; in whole numbers 10 / 15 would be 0 instead of
            // .667.
            team.m_winPct = static_cast<double>(spec.wins) / (spec.wins + spec.losses);
            team.m_gamesBehind = spec.behind;
            team.m_divisionPlace = static_cast<uint8_t>(spec.place);
            team.m_magicNumber = static_cast<int16_t>(spec.magic);
            team.m_streak = static_cast<int16_t>(spec.streak);
            // Only Ashford gets full figures, mostly different from one another, so that a swapped
            // column shows. The other rows check how zeros are laid out.
            if (spec.number == 1) {
                team.m_homeWins = 6, team.m_homeLosses = 2, team.m_awayWins = 4, team.m_awayLosses = 3;
                team.m_extraInningWins = 1, team.m_oneRunWins = 3, team.m_oneRunLosses = 2;
                // A 2 counts as a win and a 1 as a loss, giving 3-1. Entries left at 0 count as
                // neither.
                const uint8_t lastTen[] = {2, 2, 1, 2};
                std::memcpy(team.m_lastTenResults, lastTen, sizeof(lastTen));
                auto& b = team.m_battingTotals;
                b.m_avg = 0.263, b.m_obp = 0.330, b.m_slg = 0.420, b.m_atBats = 5500, b.m_hits = 1450;
                b.m_strikeouts = 1100, b.m_doubles = 280, b.m_triples = 30, b.m_homeRuns = 150,
                b.m_runs = 700;
                b.m_walks = 500;
                auto& p = team.m_pitchingTotals;
                p.m_era = 3.5, p.m_avgAgainst = 0.255, p.m_innings = 1234, p.m_thirds = 2, p.m_hits = 1300;
                p.m_runs = 600, p.m_earnedRuns = 480, p.m_walks = 400, p.m_strikeouts = 1000;
                p.m_wins = 10, p.m_losses = 5, p.m_saves = 4;
                auto& f = team.m_fieldingTotals;
                f.m_fieldingPct = 0.985, f.m_putouts = 4000, f.m_assists = 1500, f.m_totalChances = 5600;
                f.m_errors = 100, f.m_doublePlays = 150;
            }
            // Innings with an ERA of 0 print 0.00, while a team without innings prints dashes.
            // Bayview is here to tell the two apart.
            if (spec.number == 2)
                team.m_pitchingTotals.m_innings = 1234;
            CLayingOutLeague layingOut;
            // EXPECT and not ASSERT, because an ASSERT returns from its function and cannot be
            // used in a constructor.
            EXPECT_TRUE(team.Save(spec.number));
        }
    }
    std::string Report() const { return folder.ReadFile("test.lg/news/report.txt"); }
};

// The link part of a team row: prefix, page, "$", three blanks, name and "§", padded to width.
std::string Link(const std::string& prefix, int number, const std::string& name, std::size_t target,
                 std::size_t width) {
    std::string row = prefix + "team" + std::to_string(number) + ".htm";
    // The dollar sign stands at a fixed offset, target, counted from the start of the row. The
    // prefix and page must not be longer than that, as the subtraction is unsigned and would wrap;
    // the one-digit team numbers here fit.
    row += std::string(target - row.size(), ' ') + "$   " + name + S;
    return row + std::string(row.size() < width ? width - row.size() : 0, ' ');
}

std::string Plain(int number, const std::string& name) { return Link(S, number, name, 13, 34); }
// The leading 8 counts towards the 13, so one blank fewer follows the page and the name starts
// where it does in a Plain row.
std::string Styled(int number, const std::string& name) { return Link("8" + S, number, name, 13, 34); }

} // namespace

TEST(StandingsReport, WritesTheThreeSectionsByLeagueAndDivision) {
    CStandingsFixture f;
    const std::string teamsBefore = f.folder.ReadFile("test.lg/Teams.dat");
    ASSERT_TRUE(WriteStandingsReport());
    // The wild card table works out its own games behind. Among the American teams that do not
    // lead, Bayview's 7-8 is best and Granby's 5-10 is (2 + 2) / 2 = 2 behind it, not the stored
    // 5. In the National, 4-2 and 12-10 differ by (-8 + 8) / 2 = 0, so both rows show dashes.
    EXPECT_EQ(f.Report(),
              Lines({
                  "2  LEAGUE Korvane League",
                  "",
                  "6  Current Date : Monday, 4/15/2001",
                  "~",
                  "",
                  "6  American Standings :",
                  STANDINGS_HEADER,
                  "6   West",
                  Plain(3, "Carlow") + "  8   8  .500    --  .000  -.-- ",
                  "6   Central",
                  "6   East",
                  Plain(1, "Ashford") + " 10   5  .667    --  .263  3.50 ",
                  Plain(2, "Bayview") + "  7   8  .467     3  .000  0.00 ",
                  Plain(7, "Granby") + "  5  10  .333     5  .000  -.-- ",
                  "",
                  "6  National Standings :",
                  STANDINGS_HEADER,
                  "6   Only",
                  Plain(6, "Fulton") + " 20   5  .800    --  .000  -.-- ",
                  // Equal games behind: the higher percentage first.
                  Plain(4, "Dover") + "  4   2  .667   6.5  .000  -.-- ",
                  Plain(5, LONG_NAME) + " 12  10  .545   6.5  .000  -.-- ",
                  "",
                  "~",
                  "",
                  "6  American Expanded Standings :",
                  EXPANDED_HEADER,
                  "8   West",
                  Styled(3, "Carlow") + "  8   8  .500   0  0   0  0   0  0   0  0      *   0-0         ",
                  "8   Central",
                  "8   East",
                  Styled(1, "Ashford") + " 10   5  .667   6  2   4  3   1  0   3  2      7   3-1     W4  ",
                  Styled(2, "Bayview") + "  7   8  .467   0  0   0  0   0  0   0  0      -   0-0     L3  ",
                  Styled(7, "Granby") + "  5  10  .333   0  0   0  0   0  0   0  0      *   0-0         ",
                  "",
                  "6  National Expanded Standings :",
                  EXPANDED_HEADER,
                  "8   Only",
                  Styled(6, "Fulton") + " 20   5  .800   0  0   0  0   0  0   0  0     12   0-0         ",
                  Styled(4, "Dover") + "  4   2  .667   0  0   0  0   0  0   0  0      -   0-0         ",
                  Styled(5, LONG_NAME) + " 12  10  .545   0  0   0  0   0  0   0  0      -   0-0         ",
                  "",
                  "~",
                  "",
                  // The non-leaders measured against the best of them, not their leaders.
                  "6  American Wild Card :",
                  STANDINGS_HEADER,
                  Plain(2, "Bayview") + "  7   8  .467    --  .000  0.00 ",
                  Plain(7, "Granby") + "  5  10  .333     2  .000  -.-- ",
                  "",
                  // 4-2 and 12-10 are as far from the best; the higher percentage first.
                  "6  National Wild Card :",
                  STANDINGS_HEADER,
                  Plain(4, "Dover") + "  4   2  .667    --  .000  -.-- ",
                  Plain(5, LONG_NAME) + " 12  10  .545    --  .000  -.-- ",
              }));
    // Those wild card figures must stay out of the saved teams: writing the report leaves the team
    // file as it was.
    EXPECT_EQ(f.folder.ReadFile("test.lg/Teams.dat"), teamsBefore);
}

TEST(StandingsReport, LeadersOnlyLeaveTheWildCardTableEmpty) {
    CStandingsFixture f;
    for (int number = 1; number <= 7; ++number) {
        CTeam team;
        // Loading first keeps the names and records, so that only the place differs from the
        // fixture.
        team.Load(number);
        // Place 1 is what keeps a team out of the wild card table. With all seven in first place,
        // only the titles and column headers are left.
        team.m_divisionPlace = 1;
        CLayingOutLeague layingOut;
        ASSERT_TRUE(team.Save(number));
    }
    ASSERT_TRUE(WriteStandingsReport());
    const std::string report = f.Report();
    const std::string tail = "\n6  American Wild Card :\n" + STANDINGS_HEADER +
                             "\n\n6  National Wild Card :\n" + STANDINGS_HEADER + "\n";
    // Checked first because the subtraction below is unsigned and would wrap on a report shorter
    // than the tail.
    ASSERT_GE(report.size(), tail.size());
    EXPECT_EQ(report.substr(report.size() - tail.size()), tail);
}

TEST(LeagueTotalsReports, ListTheTeamTotalsByLeagueAndDivision) {
    CStandingsFixture f;
    const std::string zeroBatting = ".000   0    0    0    0   0   0   0    0 .000 .000 ";
    ASSERT_TRUE(WriteLeagueBattingReport());
    // West's first slot is empty: its team is listed without the division's line; the empty
    // Central has no line at all.
    EXPECT_EQ(f.Report(), Lines({
                              "",
                              "6  American League Batting :",
                              "",
                              BATTING_HEADER,
                              Styled(3, "Carlow") + zeroBatting,
                              "6  East",
                              Styled(1, "Ashford") + ".263 150  700 5500 1450 280  30 500 1100 .330 .420 ",
                              Styled(2, "Bayview") + zeroBatting,
                              Styled(7, "Granby") + zeroBatting,
                              "",
                              "6  National League Batting :",
                              "",
                              BATTING_HEADER,
                              "6  Only",
                              Styled(6, "Fulton") + zeroBatting,
                              Styled(4, "Dover") + zeroBatting,
                              Styled(5, LONG_NAME) + zeroBatting,
                          }));

    // With no innings the ERA is dashes, but the innings column still prints 0.0. The digit after
    // the point counts thirds, so Ashford's 1234 and 2 thirds read 1234.2.
    const std::string zeroPitching = "-.--   0   0  0     0.0    0    0    0   0    0 .000 ";
    ASSERT_TRUE(WriteLeaguePitchingReport());
    EXPECT_EQ(f.Report(), Lines({
                              "",
                              "6  American League Pitching :",
                              "",
                              PITCHING_HEADER,
                              Styled(3, "Carlow") + zeroPitching,
                              "6  East",
                              Styled(1, "Ashford") + "3.50  10   5  4  1234.2 1300  600  480 400 1000 .255 ",
                              Styled(2, "Bayview") + "0.00   0   0  0  1234.0    0    0    0   0    0 .000 ",
                              Styled(7, "Granby") + zeroPitching,
                              "",
                              "6  National League Pitching :",
                              "",
                              PITCHING_HEADER,
                              "6  Only",
                              Styled(6, "Fulton") + zeroPitching,
                              Styled(4, "Dover") + zeroPitching,
                              Styled(5, LONG_NAME) + zeroPitching,
                          }));

    const std::string zeroFielding = ".000     0     0     0   0   0 ";
    // The fielding rows have no leading 8 and a narrower name column, 11 and 31 in place of 13 and
    // 34.
    const auto fielding = [](int number, const std::string& name) { return Link(S, number, name, 11, 31); };
    ASSERT_TRUE(WriteLeagueFieldingReport());
    EXPECT_EQ(f.Report(), Lines({
                              "",
                              "6  American League Fielding :",
                              "",
                              FIELDING_HEADER,
                              fielding(3, "Carlow") + zeroFielding,
                              "6   East",
                              fielding(1, "Ashford") + ".985  4000  1500  5600 100 150 ",
                              fielding(2, "Bayview") + zeroFielding,
                              fielding(7, "Granby") + zeroFielding,
                              "",
                              "6  National League Fielding :",
                              "",
                              FIELDING_HEADER,
                              "6   Only",
                              fielding(6, "Fulton") + zeroFielding,
                              fielding(4, "Dover") + zeroFielding,
                              fielding(5, LONG_NAME) + zeroFielding,
                          }));
}

TEST(LeagueTotalsReports, AFailedWriteKeepsTheOldReport) {
    CStandingsFixture f;
    // One fixture serves all three writers: since each of them must fail, the constructor's text
    // has to outlast the whole loop.
    for (bool (*write)() : {WriteLeagueBattingReport, WriteLeaguePitchingReport, WriteLeagueFieldingReport}) {
        {
            // The inner block ends the failure before the report is read back, and each writer
            // meets a new one.
            CWriteFailure full(4);
            EXPECT_FALSE(write());
        }
        EXPECT_EQ(f.Report(), "old\n");
    }
}
