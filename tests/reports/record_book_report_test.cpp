// The record book report against a hand-written expected file, its one-league form, and its
// page on the web site.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ReportTestSupport.h"
#include "common/TextFormat.h"
#include "league/LeagueStep.h"
#include "league/RecordBook.h"
#include "platform/paths.h"
#include "reports/LeagueReports.h"
#include "support/UnsteppedChanges.h"

using namespace reporttest;

namespace {

// One line of the report: the caption as printed and the record entry whose value follows it.
struct CExpectedRow {
    std::string caption;
    // The same numbering as the book's record constants: 12 is the entry that RECORD_HOME_RUNS
    // fills, 29 the one for RECORD_EARNED_RUN_AVERAGE.
    int entry;
    // True when the teams' sections print this line too; the leagues' sections print every row.
    bool team;
    bool dated;
};

// The report's captions and their entries, typed from the report's own tables.
const std::vector<CExpectedRow> BATTING = {
    {"3   Batting Average : ", 0, true, false},  {"3   Homeruns        : ", 12, true, false},
    {"3   Runs Batted In  : ", 16, true, false}, {"3   At Bats         : ", 2, true, false},
    {"3   Hits            : ", 4, true, false},  {"3   Doubles         : ", 8, true, false},
    {"3   Triples         : ", 10, true, false}, {"3   Runs            : ", 3, true, false},
    {"3   Bases On Balls  : ", 18, true, false}, {"3   Strikeouts      : ", 19, true, false},
    {"3   Stolen Bases    : ", 20, true, false}, {"3   Hitting Streak  : ", 6, true, false},
    {"3   Rookie AVG      : ", 1, false, false}, {"3   Rookie Hits     : ", 5, false, false},
    {"3   Rookie Homeruns : ", 13, true, false}, {"3   Rookie RBI      : ", 17, false, false},
};
// Rows stand in printing order, not entry order. The last row is printed for teams as well, which
// makes it the final line of the whole report.
const std::vector<CExpectedRow> PITCHING = {
    {"3   ERA             : ", 29, true, false},  {"3   Games           : ", 22, true, false},
    {"3   Games Started   : ", 21, false, false}, {"3   Wins            : ", 23, true, false},
    {"3   Losses          : ", 27, true, false},  {"3   Saves           : ", 25, true, false},
    {"3   Bases On Balls  : ", 30, true, false},  {"3   Strikeouts      : ", 31, true, false},
    {"3   Rookie Wins     : ", 24, false, false}, {"3   Rookie Saves    : ", 26, false, false},
    {"3   Rookie K's      : ", 32, false, false}, {"3   BB's in one Game: ", 34, false, true},
    {"3   K's in one Game : ", 33, true, true},
};
// No row is marked for teams, as a team's part of the report has no batting single game section.
// These captions are two characters wider than those of the season tables.
const std::vector<CExpectedRow> GAME = {
    {"3   At Bats X-Innings : ", 35, false, true}, {"3   At Bats 9 Innings : ", 36, false, true},
    {"3   Hits X-Innings    : ", 38, false, true}, {"3   Hits 9 Innings    : ", 39, false, true},
    {"3   Doubles           : ", 40, false, true}, {"3   Triples           : ", 41, false, true},
    {"3   Homeruns          : ", 42, false, true}, {"3   RBI               : ", 45, false, true},
    {"3   Runs              : ", 37, false, true}, {"3   Stolen Bases      : ", 46, false, true},
    {"3   Bases On Balls    : ", 43, false, true}, {"3   Strikeouts        : ", 44, false, true},
};

// What follows the caption of a set record; every other record reads as unset.
using CSetRecords = std::map<int, std::string>;

// Appends the lines of one section to the expected report. An entry missing from the set map
// becomes "Not yet set", so a test names only the records it filled in.
void AddRows(std::vector<std::string>& lines, const std::vector<CExpectedRow>& rows, bool teamBook,
             const CSetRecords& set) {
    for (const CExpectedRow& row : rows) {
        if (teamBook && !row.team)
            continue;
        const auto found = set.find(row.entry);
        lines.push_back(row.caption + (found != set.end() ? found->second : "Not yet set"));
    }
}

// Overwrites all the fields that the report reads. Counted records use count and leave rate at 0,
// averages do the reverse. Month and day stay 0 for season records, which print the year alone.
void Set(CRecordBookEntry& record, int count, double rate, const std::string& holder, const std::string& team,
         int year, int month = 0, int day = 0) {
    record.m_count = count;
    record.m_rate = rate;
    record.SetHolderName(holder);
    record.SetTeamName(team);
    record.m_year = year;
    record.m_month = month;
    record.m_day = day;
    // The same recognisable number for every holder, so a test can search the report for it and
    // prove that player ids are not printed.
    record.m_playerId = 4242;
}

class RecordBookReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Puts a news folder with an earlier report into the league folder, so the tests start
        // from a report that has to be replaced.
        m_folder.WriteFile("test.lg/news/report.txt", "old\n");
        // Stays alive until SetUp returns and so covers the team saves as well as the book's save.
        CLayingOutLeague layingOut;
        g_league->m_leagueCount = 2;
        g_league->GetConference(0).SetName("Eastern");
        g_league->GetConference(1).SetName("Western");
        const char* const names[] = {"Ashford", "Brighton", "Carlow"};
        // Teams are numbered from 1, the names from 0.
        for (int number = 1; number <= 3; ++number) {
            CTeam team;
            team.SetName(names[number - 1]);
            // A fatal failure in SetUp makes the test framework skip the test body, so no test
            // runs on half a league.
            ASSERT_TRUE(team.Save(number));
        }
        CRecordBook book;
        // Leagues count from 0 in the book, teams from 1. The rate 0.3996 is rounded to three
        // places and loses its leading zero, giving ".400", while the earned run average below
        // keeps two places and its first digit, "1.12".
        Set(*book.LeagueEntry(0, RECORD_BATTING_AVERAGE), 0, 0.3996, "Ted Williams", "Boston", 1941);
        Set(*book.LeagueEntry(0, RECORD_GAME_HITS), 7, 0, "Rennie Stennett", "Pirates", 2001, 6, 7);
        Set(*book.LeagueEntry(1, RECORD_EARNED_RUN_AVERAGE), 0, 1.12, "Bob Gibson", "Cardinals", 1968);
        Set(*book.LeagueEntry(1, RECORD_GAME_STRIKEOUTS), 20, 0, "Kerry Wood", "Cubs", 1998, 5, 6);
        // Markup in the holder's name has to reach the text report unchanged and be escaped only
        // on the web page.
        Set(*book.TeamEntry(1, RECORD_HOME_RUNS), 60, 0, "<b>Ruth & Co</b>", "Ashford", 1927);
        Set(*book.TeamEntry(2, RECORD_GAME_STRIKEOUTS), 20, 0, "Roger Clemens", "Brighton", 1986, 4, 29);
        // This record and the next are stored for the team, but their rows are for leagues only,
        // so the holder's name must not turn up in the report.
        Set(*book.TeamEntry(2, RECORD_ROOKIE_BATTING_AVERAGE), 0, 0.35, "Never Shown", "Brighton", 1990);
        Set(*book.TeamEntry(2, RECORD_GAME_WALKS_ALLOWED), 9, 0, "Never Shown", "Brighton", 1990, 1, 1);
        ASSERT_TRUE(book.Save());
    }

    std::string Report() const { return m_folder.ReadFile("test.lg/news/report.txt"); }

    // Declared before the league, so the folder is created first and removed last.
    CTempProgramFolder m_folder;
    CTestLeague m_league{3};
};

} // namespace

TEST_F(RecordBookReportTest, MatchesTheExpectedFile) {
    ASSERT_TRUE(WriteRecordBookReport());

    std::vector<std::string> lines = {"", "6 RECORD BOOK :"};
    // For each league the first map holds the batting season records and the second the pitching
    // records.
    const std::pair<std::string, std::pair<CSetRecords, CSetRecords>> leagues[] = {
        {"Eastern", {{{0, ".400, Ted Williams (1941, Boston)"}}, {}}},
        {"Western",
         {{{29, "1.12, Bob Gibson (1968, Cardinals)"}, {33, "20, Kerry Wood (5/6/1998, Cubs)"}}, {}}},
    };
    // Kept apart from the maps above because it belongs to the third section, which only leagues
    // have. The date reads month first: month 6, day 7 is "6/7/2001".
    const CSetRecords eastGames = {{39, "7, Rennie Stennett (6/7/2001, Pirates)"}};
    for (const auto& [name, set] : leagues) {
        lines.insert(lines.end(), {"", "~", "6  " + name + " Batting Single Season Records :"});
        AddRows(lines, BATTING, false, set.first);
        lines.insert(lines.end(), {"", "6  " + name + " Pitching Single Season Records :"});
        AddRows(lines, PITCHING, false, set.first);
        lines.insert(lines.end(), {"", "6  " + name + " Batting Single Game Records :"});
        AddRows(lines, GAME, false, name == "Eastern" ? eastGames : CSetRecords{});
    }
    const std::pair<std::string, CSetRecords> teams[] = {
        {"Ashford", {{12, "60, <b>Ruth & Co</b> (1927, Ashford)"}}},
        {"Brighton", {{33, "20, Roger Clemens (4/29/1986, Brighton)"}}},
        {"Carlow", {}},
    };
    // The teams follow the leagues in number order, with two sections each instead of three.
    for (const auto& [name, set] : teams) {
        lines.insert(lines.end(), {"", "~", "6  " + name + " Batting Single Season Records :"});
        AddRows(lines, BATTING, true, set);
        lines.insert(lines.end(), {"", "6  " + name + " Pitching Single Season Records :"});
        AddRows(lines, PITCHING, true, set);
    }
    EXPECT_EQ(Report(), Lines(lines));

    // Spot checks of the forms the report is known by.
    const std::string report = Report();
    // The season and the game tables both have a Homeruns line, told apart by the width of the
    // caption.
    EXPECT_NE(report.find("\n3   Homeruns        : Not yet set\n"), std::string::npos);
    EXPECT_NE(report.find("\n3   Homeruns          : Not yet set\n"), std::string::npos);
    EXPECT_EQ(report.find("Never Shown"), std::string::npos);
    EXPECT_EQ(report.find("4242"), std::string::npos);
}

TEST_F(RecordBookReportTest, OneLeagueWritesLeagueZeroOnlyAndAMissingBookReadsUnset) {
    g_league->m_leagueCount = 1;
    // With the book's file gone, every record has to read as unset while the headings and rows
    // stay.
    std::remove(LeaguePath("records.dat").c_str());
    ASSERT_TRUE(WriteRecordBookReport());
    const std::string report = Report();
    EXPECT_NE(report.find("6  Eastern Batting Single Game Records :"), std::string::npos);
    EXPECT_EQ(report.find("Western"), std::string::npos);
    // Shows that the record saved in SetUp is really gone and does not come from a copy held in
    // memory.
    EXPECT_EQ(report.find("Ted Williams"), std::string::npos);
    EXPECT_NE(report.find("6  Carlow Pitching Single Season Records :"), std::string::npos);
    EXPECT_NE(report.find("3   Batting Average : Not yet set\n"), std::string::npos);
    // The last line is the last team's last record.
    const std::string last = "\n3   K's in one Game : Not yet set\n";
    // Checked before the subtraction below, because the sizes are unsigned and a shorter report
    // would wrap round to a huge start position.
    ASSERT_GT(report.size(), last.size());
    EXPECT_EQ(report.substr(report.size() - last.size()), last);
}

TEST_F(RecordBookReportTest, TheWebPageEscapesATypedHolder) {
    ASSERT_TRUE(WriteRecordBookReport());
    ASSERT_TRUE(ConvertTextReportToHtml(LeaguePath("news/report.txt"), m_folder / "records.htm"));
    const std::string page = m_folder.ReadFile("records.htm");
    // The text report holds the name as typed, so the conversion is what turns "<" into "&lt;" and
    // "&" into "&amp;".
    EXPECT_NE(page.find("60, &lt;b&gt;Ruth &amp; Co&lt;/b&gt; (1927, Ashford)"), std::string::npos) << page;
    EXPECT_EQ(page.find("<b>Ruth"), std::string::npos);
}

// A league folder that lost its news folder gets it back with the report; a file standing in
// its place leaves nothing written.
TEST_F(RecordBookReportTest, WithoutTheNewsFolderItIsMadeAndAFileInItsPlaceRefusesTheReport) {
    // The file goes before its folder, since a folder must be empty to be removed.
    std::remove(LeaguePath("news/report.txt").c_str());
    std::remove(LeaguePath("news").c_str());
    // The removals bypass the path functions, so whatever the cache remembers of the folder has to
    // be dropped before the report looks for it.
    InvalidatePathCache();
    EXPECT_TRUE(WriteRecordBookReport());
    EXPECT_TRUE(FileExists(LeaguePath("news/report.txt")));
    std::remove(LeaguePath("news/report.txt").c_str());
    std::remove(LeaguePath("news").c_str());
    {
        // The inner block ends this object's life before the report is written.
        CLayingOutLeague layingOut;
        ASSERT_TRUE(WriteWholeFileAtomic(LeaguePath("news"), std::string("not a folder")));
    }
    InvalidatePathCache();
    EXPECT_FALSE(WriteRecordBookReport());
}

// A record typed in part reads as the record book screen shows it: no figure where it has
// none (no "0" or ".000"), no year 0 and no empty brackets; the web page shows the same.
TEST_F(RecordBookReportTest, ARecordTypedInPartWritesOnlyWhatItHas) {
    {
        // The change is made as a league step: load, edit, save, commit. The block closes before
        // the report is written, so the report reads the finished book.
        CLeagueStep step("The test's record book was interrupted and has been undone.");
        CRecordBook book;
        // Loading first keeps the records from SetUp; saving a fresh book would lose them.
        book.Load();
        // Each of the four lacks something else: the first has only a holder, the second no
        // figure, the third only a team, the fourth no team. The brackets then hold whichever of
        // year and team exists, as in "(Pirates)" or "(1930)", and disappear when there is
        // neither.
        Set(*book.LeagueEntry(0, RECORD_HOME_RUNS), 0, 0, "Holder Only", "", 0);
        Set(*book.LeagueEntry(0, RECORD_BATTING_AVERAGE), 0, 0, "No Figure", "Boston", 1950);
        Set(*book.LeagueEntry(0, RECORD_GAME_RUNS), 0, 0, "", "Pirates", 0);
        Set(*book.LeagueEntry(0, RECORD_RBI), 150, 0, "No Team", "", 1930);
        ASSERT_TRUE(book.Save());
        ASSERT_TRUE(step.Commit());
    }
    ASSERT_TRUE(WriteRecordBookReport());
    const std::string report = Report();
    // The line breaks on both sides make each search match a whole line, so a stray figure or
    // bracket would fail it.
    for (const char* line :
         {"\n3   Homeruns        : Holder Only\n", "\n3   Batting Average : No Figure (1950, Boston)\n",
          "\n3   Runs              : (Pirates)\n", "\n3   Runs Batted In  : 150, No Team (1930)\n"})
        EXPECT_NE(report.find(line), std::string::npos) << line << report;

    ASSERT_TRUE(ConvertTextReportToHtml(LeaguePath("news/report.txt"), m_folder / "records.htm"));
    const std::string page = m_folder.ReadFile("records.htm");
    EXPECT_NE(page.find("Holder Only"), std::string::npos);
    EXPECT_EQ(page.find("Holder Only ("), std::string::npos);
    EXPECT_EQ(page.find("0, Holder Only"), std::string::npos);
}
