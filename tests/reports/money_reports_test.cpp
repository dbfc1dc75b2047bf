// The salary, coaching staff and finances reports of a team and the league financial
// report, against files written by hand.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "ReportTestSupport.h"
#include "common/objectlists.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "reports/FinanceBlock.h"
#include "reports/LeagueReports.h"
#include "reports/TeamReports.h"
#include "support/UnsteppedChanges.h"

using namespace reporttest;

namespace {

// Fixes the season at 2001 with 162 games, because the expected figures depend on both. A contract
// runs through m_year plus its years minus one, so three years end in 2003, and last season's
// per-game figures divide by half the season's games, here 81.
struct CMoneyFixture : CReportFixture {
    CMoneyFixture() {
        league->m_year = 2001;
        league->m_seasonGames = 162;
    }
    // A player of the organisation with a contract (and an extension).
    CPlayer& Signed(int slot, int id, const std::string& first, const std::string& last, bool bigLeague,
                    int salary, int years, int experience, int extensionSalary = 0, int extensionYears = 0,
                    bool extensionMinor = false) {
        // The slot decides the player's place in the stored list, while the id identifies him
        // after a report has sorted that list. Tests therefore fill slots in an order that differs
        // from the expected one.
        CPlayer& p = Add(slot, id, first, last);
        p.m_contract.m_isBigLeague = bigLeague ? 1 : 0;
        p.m_contract.m_salary = salary;
        p.m_contract.m_years = years;
        p.m_experience = static_cast<int16_t>(experience);
        p.m_extension.m_salary = extensionSalary;
        p.m_extension.m_years = extensionYears;
        p.m_extension.m_isMinorLeague = extensionMinor ? 1 : 0;
        return p;
    }
    // The job counts from 1 in the order the staff report prints its headings: hitting, pitching,
    // scouting director, AAA, AA, A. A job is filled by two things together, the id in m_coachIds
    // and a coach with that id in m_coaches.
    CCoach& Hire(int job, int id, const std::string& first, const std::string& last) {
        auto coach = std::make_unique<CCoach>();
        coach->m_id = id;
        coach->SetFirstName(first);
        coach->SetLastName(last);
        // The reference is taken before the move, since the unique_ptr can't be used to reach the
        // coach afterwards. The coach itself stays at the same heap address, so callers can go on
        // setting its fields while the team holds it.
        CCoach& added = *coach;
        team.m_coachIds[job - 1] = id;
        team.m_coaches.Add(std::move(coach));
        return added;
    }
};

// A line is stored only when its newline arrives, so text after the last newline is dropped and an
// empty line becomes an empty string. "a\n\nb" gives "a" and "". Thus back() on the result is the
// last finished line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else
            line += c;
    }
    return lines;
}

// Formats the block alone, without the empty line and the budget lines that the finances report
// puts around it. Index 0 is the heading, 2 and 5 are the per-game lines, 10 is the total revenue
// and 12 the surplus or deficit.
std::string Block(const CTeam& team) {
    CReportText text;
    AppendTeamFinanceBlock(text, team);
    return text.Text();
}

} // namespace

// Players are stored out of salary order and chosen so that each of the three tables leaves
// someone out. Gray has no big-league contract and appears only among the extensions; Fry's
// extension keeps him off the free agents.
TEST(SalaryReport, MatchesTheExpectedFile) {
    CMoneyFixture f;
    f.Signed(0, 5, "Ed", "Eck", true, 95000, 1, 2);
    f.Signed(1, 1, "Ann", "Ames", true, 10000000, 3, 8);
    f.Signed(2, 7, "Gus", "Gray", false, 0, 0, 1, 200000, 2, true);
    // Baker and Cole differ by a single dollar. With three years of experience, 100000 is still
    // renewed automatically, while 100001 makes the player a free agent.
    f.Signed(3, 2, "Bo", "Baker", true, 100000, 1, 3);
    f.Signed(4, 6, "Flo", "Fry", true, 500000, 1, 6, 750000, 3);
    f.Signed(5, 3, "Cy", "Cole", true, 100001, 1, 3);
    // This name takes 17 characters in a column of 14, so it is printed whole and pushes the rest
    // of its row three places to the right.
    f.Signed(6, 8, "Hal", "Huntingdonshire", true, 2500000, 1, 9);
    // Cleared first so that the check at the end of the test shows the report itself setting the
    // flag.
    g_sortDescending = 0;

    ASSERT_TRUE(WriteTeamSalaryReport(f.team));
    // Through and Left come from the same number of years: Ames has three, so her contract ends in
    // 2001 + 3 - 1 = 2003 with 3 - 1 = 2 years left. In the last year Left shows NONE or Automatic
    // instead of a count.
    EXPECT_EQ(f.Report(), Lines({
                              "",
                              "6  Ashford Salary Report :",
                              "",
                              "6   Name                   Salary   Through       Left",
                              "",
                              "3   A Ames           $ 10.000.000      2003  2 year(s)",
                              "3   H Huntingdonshire    $ 2.500.000      2001       NONE",
                              "3   F Fry               $ 500.000      2001       NONE",
                              "3   C Cole              $ 100.001      2001       NONE",
                              "3   B Baker             $ 100.000      2001  Automatic",
                              "3   E Eck                $ 95.000      2001       NONE",
                              "",
                              "6  Extentions Signed :",
                              "",
                              "6   Name                   Salary     Years",
                              "",
                              "3   F Fry               $ 750.000         3 ",
                              "3   G Gray              $ 200.000         2 ",
                              "",
                              "6  Free Agents after this season :",
                              "",
                              "6   Name",
                              "",
                              "3   H Huntingdonshire",
                              "3   C Cole        ",
                          }));
    // The list stays sorted by salary, highest first.
    EXPECT_EQ(Ids(f.team), (std::vector<int>{1, 8, 6, 3, 2, 5, 7}));
    EXPECT_EQ(g_sortDescending, 1);
}

// Each row changes one condition around the limit. A free agent here has a big-league contract in
// its last year, at least three years of experience and no extension, and isn't the case of
// exactly three years at 100000 or less, which is renewed. Two years of experience print NONE
// without making a free agent.
TEST(SalaryReport, LastYearAndFreeAgentRules) {
    const struct {
        const char* name;
        bool bigLeague;
        int years, experience, salary, extensionSalary;
        // A minor-league extension counts even with a salary of zero, so the flag needs a column
        // of its own beside the extension salary.
        bool extensionMinor;
        const char* left; // nullptr: not in the contracts table
        bool freeAgent;
    } cases[] = {
        {"3 years at 100000", true, 1, 3, 100000, 0, false, "Automatic", false},
        {"3 years at 100001", true, 1, 3, 100001, 0, false, "NONE", true},
        {"4 years at 100000", true, 1, 4, 100000, 0, false, "NONE", true},
        {"2 years below 100000", true, 1, 2, 99999, 0, false, "NONE", false},
        {"two years left", true, 2, 9, 900000, 0, false, "1 year(s)", false},
        {"extension signed", true, 1, 9, 900000, 500000, false, "NONE", false},
        {"minor-league extension", true, 1, 9, 900000, 0, true, "NONE", false},
        {"minor-league contract", false, 1, 9, 900000, 0, false, nullptr, false},
    };
    for (const auto& c : cases) {
        // A new fixture for each case leaves one player in the organisation, so the row positions
        // used below are fixed.
        CMoneyFixture f;
        // The extension years are 1 in every case, even where nothing was signed. The cases that
        // still expect a free agent therefore show that years alone, without a salary or the
        // minor-league flag, don't count as an extension.
        CPlayer& p = f.Signed(0, 1, "Al", "Ash", c.bigLeague, c.salary, c.years, c.experience,
                              c.extensionSalary, 1, c.extensionMinor);
        // The rule is asked directly here and read from the written file below, so the function
        // and the report's last table must agree.
        EXPECT_EQ(IsPossibleFreeAgent(p), c.freeAgent) << c.name;
        ASSERT_TRUE(WriteTeamSalaryReport(f.team));
        const std::vector<std::string> lines = SplitLines(f.Report());
        const std::string row = lines[5];
        if (c.left == nullptr) {
            EXPECT_EQ(row, "") << c.name;
        } else {
            // Left is compared as a right-aligned column of ten characters: "NONE" needs six
            // blanks in front, "Automatic" one. Comparing the padding too catches a longer text
            // that merely ends in the expected word.
            EXPECT_EQ(row.substr(row.size() - 10), std::string(10 - std::string(c.left).size(), ' ') + c.left)
                << c.name;
        }
        // The free agents are the last table, so the player's name, padded to 14 characters, is
        // the last line exactly when he is listed.
        EXPECT_EQ(lines.back() == "3   A Ash         ", c.freeAgent) << c.name;
    }
}

// Covers filled and vacant jobs and both ends of the skill scale. Salaries appear here without the
// separators of the salary report, and a single year is still printed as "1 years".
TEST(CoachingStaffReport, MatchesTheExpectedFile) {
    CMoneyFixture f;
    CCoach& hitting = f.Hire(1, 11, "Hank", "Hill");
    hitting.m_age = 52, hitting.m_experience = 20, hitting.m_salary = 250000, hitting.m_contractYears = 3;
    // Both skills are set, but the hitting job prints only the hitting one. The 2 for pitching
    // must leave no trace in the file.
    hitting.m_hittingCoach = 10, hitting.m_pitchingCoach = 2;
    CCoach& scout = f.Hire(3, 13, "Sue", "Sharp");
    scout.m_age = 40, scout.m_experience = 1, scout.m_salary = 75000, scout.m_contractYears = 1;
    // 0 and 11 lie just outside the skills that have a word, 1 to 10. Each prints a single blank
    // after the usual one, which is why the expected lines end in two spaces.
    scout.m_scoutHitting = 0, scout.m_scoutPitching = 11;
    CCoach& aaa = f.Hire(4, 14, "Al", "Able");
    aaa.m_age = 61, aaa.m_experience = 30, aaa.m_salary = 1234567, aaa.m_contractYears = 2;
    aaa.m_developHitting = 5, aaa.m_developPitching = 7;
    // Index 4 is the fifth job, the AA coach. Like the pitching job, which was never filled, it
    // must print its heading and nothing under it.
    f.team.m_coachIds[4] = 99; // names no loaded coach: vacant
    CCoach& a = f.Hire(6, 16, "Ace", "Low");
    a.m_age = 33, a.m_experience = 0, a.m_salary = 0, a.m_contractYears = 1;
    a.m_developHitting = 1, a.m_developPitching = 9;
    g_sortDescending = 0;

    ASSERT_TRUE(WriteCoachingStaffReport(f.team));
    EXPECT_EQ(f.Report(), Lines({
                              "",
                              "2  Ashford Coaching Staff :",
                              "",
                              "",
                              "6  HITTING COACH:",
                              "3   NAME:           Hank Hill",
                              "3   AGE:            52",
                              "3   EXPERIENCE:     20 years",
                              "3   SALARY:         250000",
                              "3   SIGNED THROUGH: 2003",
                              "3   SKILLS AS HITTING COACH: BRILLIANT",
                              "",
                              "6  PITCHING COACH:",
                              "",
                              "6  SCOUTING DIRECTOR:",
                              "3   NAME:           Sue Sharp",
                              "3   AGE:            40",
                              "3   EXPERIENCE:     1 years",
                              "3   SALARY:         75000",
                              "3   SIGNED THROUGH: 2001",
                              "3   SKILLS IN SCOUTING HITTING:  ",
                              "3   SKILLS IN SCOUTING PITCHING:  ",
                              "",
                              "6  AAA MINORS COACH:",
                              "3   NAME:           Al Able",
                              "3   AGE:            61",
                              "3   EXPERIENCE:     30 years",
                              "3   SALARY:         1234567",
                              "3   SIGNED THROUGH: 2002",
                              "3   SKILLS IN DEVELOPING HITTING: Average",
                              "3   SKILLS IN DEVELOPING PITCHING: Good",
                              "",
                              "6  AA MINORS COACH:",
                              "",
                              "6  A MINORS COACH:",
                              "3   NAME:           Ace Low",
                              "3   AGE:            33",
                              "3   EXPERIENCE:     0 years",
                              "3   SALARY:         0",
                              "3   SIGNED THROUGH: 2001",
                              "3   SKILLS IN DEVELOPING HITTING: Terrible",
                              "3   SKILLS IN DEVELOPING PITCHING: Excellent",
                              "",
                          }));
    // The staff report raises the shared sort flag as well, although its jobs are printed in a
    // fixed order.
    EXPECT_EQ(g_sortDescending, 1);
}

// The amounts are chosen so that each line can be traced to its own field, with values on both
// sides of the first thousands separator, such as 999 and 1.000.
TEST(TeamFinancesReport, MatchesTheExpectedFile) {
    CMoneyFixture f;
    CTeam& t = f.team;
    f.Signed(0, 1, "Ann", "Ames", true, 1500000, 1, 8);
    // Baker's 50000 is no big-league contract, so the payroll line shows only Ames's 1.500.000.
    f.Signed(1, 2, "Bo", "Baker", false, 50000, 1, 1);
    // Wins and losses at home add up to 81 games. 1234567 / 81 is 15241.57 and prints as 15.242;
    // 12345678 / 81 is 152415.78 and prints as 152.416.
    t.m_homeWins = 50, t.m_homeLosses = 31;
    t.m_attendance = 1234567, t.m_lastAttendance = 2430000;
    t.m_attendanceRevenue = 12345678, t.m_lastAttendanceRevenue = 8100000;
    t.m_broadcastRevenue = 1000, t.m_lastBroadcastRevenue = 999;
    t.m_merchandisingRevenue = 999, t.m_lastMerchandisingRevenue = 0;
    // Play-off money has a line of its own but isn't part of the total: 12345678 + 1000 + 999
    // gives 12.347.677 without the two million.
    t.m_playoffRevenue = 2000000, t.m_lastPlayoffRevenue = 0;
    // This season's balance subtracts m_playerExpenses, not the payroll printed above it, hence
    // 12347677 - 12347678 = -1. Last year's subtracts m_lastPayroll: 8100999 - 9000000 = -899001.
    t.m_playerExpenses = 12347678, t.m_lastPayroll = 9000000;
    // The negative cash lowers the budget lines: last year's revenue of 8100999 less 12500 is the
    // 8.088.499 for extensions. The sum for free agents is lower by 1.500.000, the amount of the
    // payroll.
    t.m_cash = -12500, t.m_ticketPrice = 12;

    ASSERT_TRUE(WriteTeamFinancesReport(t));
    EXPECT_EQ(f.Report(), Lines({
                              "",
                              "6   Ashford This Season (Last Year):",
                              "3    Attendance            : 1.234.567 (2.430.000)",
                              "3    Attendance/Game       : 15.242 (30.000)",
                              "3    ---------------------------------------------- ",
                              "3    Attendance Revenue    : $ 12.345.678 (8.100.000)",
                              "3    Revenue/Game          : $ 152.416 (100.000)",
                              "3    Broadcast Revenue     : $ 1.000 (999)",
                              "3    Merchandising Revenue : $ 999 (0)",
                              "3    Play-Offs Revenue     : $ 2.000.000 (0)",
                              "3    ---------------------------------------------- ",
                              "3    Total Revenue         : $ 12.347.677 (8.100.999)",
                              "3    Payroll               : $ 1.500.000 (9.000.000)",
                              "3    Total + / -           : $ -1 (-899.001)",
                              "3    ---------------------------------------------- ",
                              "3    Cash                  : $ -12.500",
                              "3    Ticket Price          : $ 12",
                              "",
                              "",
                              "~",
                              "",
                              "3    Money left for contract extentions : $ 8.088.499",
                              "3    Money left for signing free agents : $ 6.588.499",
                              "",
                          }));
}

// This season divides by the home games played, last season by half of m_seasonGames without
// rounding that half, so 161 / 80.5 is exactly 2. A divisor of zero gives 0. Halves round upwards
// on both sides of zero: 40.5 becomes 41 and -2.5 becomes -2.
TEST(TeamFinanceBlock, PerGameFigures) {
    const struct {
        const char* name;
        int homeGames, seasonGames, value, lastValue;
        const char* expected; // this season (last year)
    } cases[] = {
        {"no home game yet", 0, 162, 50000, 810000, "0 (10.000)"},
        {"an exact half rounds up", 2, 4, 81, 81, "41 (41)"},
        {"a 161-game season divides by 80.5", 1, 161, 7, 161, "7 (2)"},
        {"a season of no games", 3, 0, 30, 5000, "10 (0)"},
        {"negative attendance as computed", 4, 162, -10, -810, "-2 (-10)"},
    };
    for (const auto& c : cases) {
        CMoneyFixture f;
        f.league->m_seasonGames = static_cast<int16_t>(c.seasonGames);
        // The home losses stay at zero, so the wins alone make up the number of home games.
        f.team.m_homeWins = static_cast<uint8_t>(c.homeGames);
        // Attendance and revenue get the same value because both lines follow the same rule; one
        // expected text then serves for both.
        f.team.m_attendance = f.team.m_attendanceRevenue = c.value;
        f.team.m_lastAttendance = f.team.m_lastAttendanceRevenue = c.lastValue;
        const std::vector<std::string> lines = SplitLines(Block(f.team));
        EXPECT_EQ(lines[2], std::string("3    Attendance/Game       : ") + c.expected) << c.name;
        EXPECT_EQ(lines[5], std::string("3    Revenue/Game          : $ ") + c.expected) << c.name;
    }
}

// Sums beyond the 32-bit range must stop at its ends, not wrap. Three times INT_MAX stays INT_MAX,
// and subtracting INT_MIN from it can't push it further; last year's figures do the same at the
// lower end.
TEST(TeamFinanceBlock, SumsAndDifferencesStayWithinInt32) {
    CMoneyFixture f;
    CTeam& t = f.team;
    t.m_attendanceRevenue = t.m_broadcastRevenue = t.m_merchandisingRevenue = INT_MAX;
    t.m_playerExpenses = INT_MIN;
    t.m_lastAttendanceRevenue = t.m_lastBroadcastRevenue = t.m_lastMerchandisingRevenue = INT_MIN;
    t.m_lastPayroll = 5;
    const std::vector<std::string> lines = SplitLines(Block(t));
    EXPECT_EQ(lines[10], "3    Total Revenue         : $ 2.147.483.647 (-2.147.483.648)");
    EXPECT_EQ(lines[12], "3    Total + / -           : $ 2.147.483.647 (-2.147.483.648)");
}

// The league report reads teams from their saved records, so this test saves two of three. The
// third must still get a block, with an empty name and zeros throughout.
TEST(LeagueFinancialReport, MatchesTheExpectedFile) {
    CMoneyFixture f;
    f.league->m_teamCount = 3;
    {
        // The inner scope ends this object's life before the report is written; it is needed only
        // while the records are saved.
        CLayingOutLeague layingOut;
        CTeam one;
        one.SetName("Ashford");
        // One home win makes this season's attendance per game the full 30.000, while last year's
        // 81 spectators over 81 games give 1.
        one.m_homeWins = 1;
        one.m_attendance = 30000, one.m_lastAttendance = 81;
        one.m_broadcastRevenue = 2000, one.m_lastPayroll = 1000;
        one.m_cash = 5000000, one.m_ticketPrice = 9;
        ASSERT_TRUE(one.Save(1));
        CTeam two;
        two.SetName("Bexley");
        // Expenses without any contract show that the two figures are separate: the payroll stays
        // 0 while the balance falls to -1.500. The 700 from the play-offs doesn't soften it.
        two.m_playerExpenses = 1500, two.m_playoffRevenue = 700;
        ASSERT_TRUE(two.Save(2));
    } // team 3 has no record

    ASSERT_TRUE(WriteLeagueFinancialReport());
    // Builds one team's block from the values that vary: attendance, attendance per game,
    // broadcasting, play-offs, payroll, balance, cash and ticket price. Broadcasting is the only
    // counted revenue in this test, so values[2] also serves as the total.
    const auto block = [](const std::string& name, const std::vector<std::string>& values) {
        return std::vector<std::string>{
            "6   " + name + " This Season (Last Year):",
            "3    Attendance            : " + values[0],
            "3    Attendance/Game       : " + values[1],
            "3    ---------------------------------------------- ",
            "3    Attendance Revenue    : $ 0 (0)",
            "3    Revenue/Game          : $ 0 (0)",
            "3    Broadcast Revenue     : $ " + values[2],
            "3    Merchandising Revenue : $ 0 (0)",
            "3    Play-Offs Revenue     : $ " + values[3],
            "3    ---------------------------------------------- ",
            "3    Total Revenue         : $ " + values[2],
            "3    Payroll               : $ " + values[4],
            "3    Total + / -           : $ " + values[5],
            "3    ---------------------------------------------- ",
            "3    Cash                  : $ " + values[6],
            "3    Ticket Price          : $ " + values[7],
            "",
            "",
        };
    };
    std::vector<std::string> expected = {"", "6  League Financial Report : ", "", ""};
    for (const auto& part : {
             block("Ashford", {"30.000 (81)", "30.000 (1)", "2.000 (0)", "0 (0)", "0 (1.000)",
                               "2.000 (-1.000)", "5.000.000", "9"}),
             block("Bexley", {"0 (0)", "0 (0)", "0 (0)", "700 (0)", "0 (0)", "-1.500 (0)", "0", "0"}),
             block("", {"0 (0)", "0 (0)", "0 (0)", "0 (0)", "0 (0)", "0 (0)", "0", "0"}),
         })
        expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(f.Report(), Lines(expected));
}

// Compares the two reports with each other instead of with fixed text: each team's part of the
// league report must equal the block in its own finances report, for forty teams in order of their
// number.
TEST(LeagueFinancialReport, FortyTeamsEachWithTheBlockOfItsFinancesReport) {
    CMoneyFixture f;
    f.league->m_teamCount = 40;
    for (int n = 1; n <= 40; ++n) {
        CTeam team;
        team.SetName("Team " + std::to_string(n));
        team.m_cash = n * 1000;
        team.m_homeWins = static_cast<uint8_t>(n);
        team.m_attendance = n * 12345;
        // Created anew in each round, so it is gone again before the next team is set up and
        // before the report is written.
        CLayingOutLeague layingOut;
        ASSERT_TRUE(team.Save(n));
    }
    ASSERT_TRUE(WriteLeagueFinancialReport());
    // Kept as a copy now, because each finances report written below replaces the same file.
    const std::string report = f.Report();

    std::string expected = "\n6  League Financial Report : \n\n\n";
    for (int n = 1; n <= 40; ++n) {
        CTeam team;
        // Loading the saved record makes both reports start from the same stored values.
        team.Load(n);
        ASSERT_TRUE(WriteTeamFinancesReport(team));
        // The finances report: an empty line, the block, two empty lines, "~" ...
        const std::string finances = f.Report();
        // The search finds the newline that ends the block's last line. Using that position as a
        // length while starting at 1 takes in exactly this newline, so two more restore the empty
        // lines between teams.
        const std::string teamBlock = finances.substr(1, finances.find("\n\n\n~\n"));
        // rfind with position 0 tests for a prefix. It proves that the cut starts at the heading
        // and that the right team was loaded; the text after the number keeps "Team 1" from
        // matching "Team 10".
        EXPECT_EQ(teamBlock.rfind("6   Team " + std::to_string(n) + " This Season", 0), 0u);
        expected += teamBlock + "\n\n";
    }
    EXPECT_EQ(report, expected);
}
