// box.htm, news.htm and next10.htm on a hand-made schedule, story index and box scores.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ReportTestSupport.h"
#include "league/League.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "news/StoryIndex.h"
#include "reports/WebPages.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"

namespace {

using reporttest::Lines;
using reporttest::S;

// Created as a local object in each test rather than as a test class, so a test that loops over
// cases gets a new folder and league for each one.
struct CScheduleFixture {
    CTempProgramFolder folder;
    // Comes after the folder so that it is destroyed while the folder still exists.
    CTestLeague league{3};
    CRecordingLeagueUi ui;

    CScheduleFixture() {
        // The old text lets a test see whether a failed run left the previous report alone.
        folder.WriteFile("test.lg/news/report.txt", "old\n");
        // Makes the site folder exist before any page is written to it.
        folder.WriteFile("site/keep", "");
        std::strcpy(league->m_siteFolder, "site/");
        AddTeam(1, "Ashford");
        // The name holds characters that are special in HTML; the text reports must show them
        // unchanged.
        AddTeam(2, "Bel <&\">");
        AddTeam(3, "Carlow");
    }
    // A void function of its own, because ASSERT_TRUE cannot be used in a constructor.
    static void AddTeam(int number, const std::string& name) {
        CTeam team;
        team.SetName(name);
        team.m_number = static_cast<decltype(team.m_number)>(number);
        CLayingOutLeague layingOut;
        ASSERT_TRUE(team.Save(number));
    }
    // Day d dated d/(d % 28 + 1)/2001 on weekday d % 7 + 1, with the games given.
    static void Day(int d, const std::vector<CScheduledGame>& games) {
        // The date follows from the day number and is always in April: day 9 becomes weekday 3, a
        // Wednesday, and 4/10/2001. Date below repeats the same sums for the expected lines.
        CScheduleDay day;
        day.SetWeekday(d % 7 + 1);
        day.m_month = 4, day.m_dayOfMonth = d % 28 + 1, day.m_year = 2001, day.m_dayNumber = d;
        // Games keep their place in the list, so an empty CScheduledGame in the middle leaves a
        // gap that the reports have to step over.
        for (std::size_t i = 0; i < games.size(); ++i)
            *day.Game(static_cast<int>(i)) = games[i];
        CLayingOutLeague layingOut;
        ASSERT_TRUE(day.Save(d));
    }
    // The home side comes first here, but the pages print the visitor first: Game(7, 1, 2, 4, 3,
    // true) is shown as team 2 with 3 runs at team 1 with 4.
    static CScheduledGame Game(int id, int home, int visitor, int homeRuns, int visitorRuns, bool played) {
        CScheduledGame game{};
        game.m_gameId = id;
        game.m_homeTeam = static_cast<uint8_t>(home);
        game.m_visitingTeam = static_cast<uint8_t>(visitor);
        game.m_homeRuns = static_cast<uint8_t>(homeRuns);
        game.m_visitorRuns = static_cast<uint8_t>(visitorRuns);
        game.m_isPlayed = played ? 1 : 0;
        return game;
    }
    std::string Report() const { return folder.ReadFile("test.lg/news/report.txt"); }
};

// The text between weekday and date varies: ", " on the box score and schedule pages, a single
// space in the news.
std::string Date(int d, const char* after) {
    static const char* const days[] = {"",         "Monday", "Tuesday",  "Wednesday",
                                       "Thursday", "Friday", "Saturday", "Sunday"};
    return std::string(days[d % 7 + 1]) + after + "4/" + std::to_string(d % 28 + 1) + "/2001";
}

TEST(BoxScoresPage, ListsPlayedGamesOfTheLastDaysNewestFirstWithTheirPages) {
    CScheduleFixture f;
    // Today is day 10, and the list starts with the day before, so three days means 9, 8 and 7.
    f.league->m_dayNumber = 10;
    f.league->m_boxScoreDays = 3;
    // Day 9: game 7 played, game 8 not; day 8: none played; day 7: games 12 and 123; day 6
    // lies outside the three days.
    CScheduleFixture::Day(
        9, {CScheduleFixture::Game(7, 1, 2, 4, 3, true), CScheduleFixture::Game(8, 2, 3, 0, 0, false)});
    CScheduleFixture::Day(7, {CScheduleFixture::Game(12, 3, 1, 10, 0, true), CScheduledGame{},
                              CScheduleFixture::Game(123, 2, 9, 1, 2, true)});
    CScheduleFixture::Day(6, {CScheduleFixture::Game(5, 1, 2, 1, 0, true)});
    f.folder.WriteFile("test.lg/box/box7.txt", "6  Box <7>\n3  line");
    f.folder.WriteFile("test.lg/box/log12.txt", "3  log 12\n");

    f.folder.WriteFile("test.lg/box/log123.txt", ""); // played with game logs off

    ASSERT_TRUE(WriteBoxScoresPage());
    // Only game 12 has a log: the others get no "(Game Log)" link.
    EXPECT_EQ(f.Report(), Lines({"2  BOX SCORES, LAST 3 DAYS", "", "~", "", "", "6  " + Date(9, ", "),
                                 S + "box7.htm $   Bel <&\"> 3 @ Ashford 4" + S, "",
                                 "6  , 0/0/0", // a day never stored reads empty
                                 "", "6  " + Date(7, ", "), S + "box12.htm$   Ashford 0 @ Carlow 10" + S,
                                 S + "log12.htm$    (Game Log)" + S,
                                 // Team 9 is no team of the league: no name.
                                 S + "box123.htm$    2 @ Bel <&\"> 1" + S}));
    // Every listed game has its box score page, a missing file the frame alone, and its log
    // page when it has a log; unplayed and older games have none.
    for (const char* page : {"box7.htm", "box12.htm", "log12.htm", "box123.htm"})
        EXPECT_TRUE(std::filesystem::exists(f.folder / ("site/" + std::string(page)))) << page;
    // Game 123 has a log file, but an empty one counts as no log. Game 8 was not played, and game
    // 5 falls on day 6.
    for (const char* page : {"log7.htm", "log123.htm", "box8.htm", "box5.htm"})
        EXPECT_FALSE(std::filesystem::exists(f.folder / ("site/" + std::string(page)))) << page;
    const std::string box7 = f.folder.ReadFile("site/box7.htm");
    // The heading digit is gone, the line is bold and its angle brackets are escaped.
    EXPECT_NE(box7.find("Box &lt;7&gt;</b>"), std::string::npos);
    EXPECT_NE(box7.find("line"), std::string::npos);
    EXPECT_NE(f.folder.ReadFile("site/log12.htm").find("log 12"), std::string::npos);
}

TEST(BoxScoresPage, StopsAtDayOne) {
    // The list runs back from the day before today and ends at day 1: on day 3 a setting of 7
    // gives only days 2 and 1, and on day 1 nothing is listed. INT_MAX must give the same two days
    // without an overflow or an endless walk.
    struct {
        int today, days;
        std::vector<int> listed;
    } cases[] = {{100, 7, {99, 98, 97, 96, 95, 94, 93}}, {3, 7, {2, 1}}, {3, INT_MAX, {2, 1}}, {1, 5, {}}};
    for (const auto& c : cases) {
        CScheduleFixture f;
        f.league->m_dayNumber = static_cast<int16_t>(c.today);
        f.league->m_boxScoreDays = c.days;
        ASSERT_TRUE(WriteBoxScoresPage());
        // The heading repeats the setting itself, even when fewer days are listed.
        std::vector<std::string> expected = {"2  BOX SCORES, LAST " + std::to_string(c.days) + " DAYS", "",
                                             "~", ""};
        // No schedule.dat: every day reads empty.
        for (std::size_t i = 0; i < c.listed.size(); ++i)
            expected.insert(expected.end(), {"", "6  , 0/0/0"});
        EXPECT_EQ(f.Report(), Lines(expected)) << c.today << " " << c.days;
    }
}

TEST(BoxScoresPage, APageThatCannotBeWrittenStopsWithTheMessage) {
    CScheduleFixture f;
    f.league->m_dayNumber = 3;
    f.league->m_boxScoreDays = 1;
    CScheduleFixture::Day(2, {CScheduleFixture::Game(4, 1, 2, 1, 0, true)});
    // Creating a file below it makes box4.htm a folder, so the page of that name cannot be
    // written.
    f.folder.WriteFile("site/box4.htm/blocked", "");
    EXPECT_FALSE(WriteBoxScoresPage());
    const std::vector<std::string> messages = f.ui.Messages();
    ASSERT_EQ(messages.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this tests how the
    // message begins.
    EXPECT_EQ(messages[0].rfind("Could not write file :|", 0), 0u);
    EXPECT_NE(messages[0].find("site/box4.htm"), std::string::npos);
    // The failed page stops the run before the old report is replaced.
    EXPECT_EQ(f.Report(), "old\n");
}

TEST(BreakingNews, StoriesNewestFirstEachWithItsDateHeadlineAndBody) {
    CScheduleFixture f;
    // Stored without games, just so that the stories of day 20 have a date.
    CScheduleFixture::Day(20, {});
    auto story = [](int n, int day) {
        CStoryHeader header;
        header.m_dayNumber = day;
        header.m_storyNumber = n;
        CLayingOutLeague layingOut;
        ASSERT_TRUE(header.Write(n));
    };
    story(1, 20);
    // Its text file is empty as well, so it still gets an entry, with the date "0/0/0" and a blank
    // headline.
    story(2, 900); // outside the schedule: an empty date
    story(3, 20);  // its file is missing
    story(4, 20);
    {
        CLayingOutLeague layingOut;
        // The headers alone are not enough: the walk starts from this count and goes down from
        // story 4 to story 1.
        ASSERT_TRUE(SetStoryCount(4));
        // The first line becomes the headline with a "6", the rest body lines with a "3". That
        // prefix keeps a body line beginning with "~" from counting as a rule, and the link mark
        // passes through unchanged.
        f.folder.WriteFile("test.lg/news/story1.txt", "Headline one\n~ not a rule\n\xA7x.htm$link");
        f.folder.WriteFile("test.lg/news/story2.txt", "");
        // The carriage return must not end up in the headline.
        f.folder.WriteFile("test.lg/news/story4.txt", "Four\r\n");
    }

    ASSERT_TRUE(WriteBreakingNewsReport());
    EXPECT_EQ(f.Report(), Lines({"2 BREAKING NEWS",
                                 "",
                                 "~",
                                 "",
                                 "3  " + Date(20, " "),
                                 "6  Four",
                                 "",
                                 "~",
                                 "",
                                 "3   0/0/0",
                                 "6  ",
                                 "",
                                 "~",
                                 "",
                                 "3  " + Date(20, " "),
                                 "6  Headline one",
                                 "3  ~ not a rule",
                                 "3  " + S + "x.htm$link",
                                 "",
                                 "~",
                                 ""}));
}

TEST(BreakingNews, ADamagedCountWalksOnlyTheIndexedStories) {
    CScheduleFixture f;
    ASSERT_TRUE(WriteBreakingNewsReport());
    EXPECT_EQ(f.Report(), Lines({"2 BREAKING NEWS", "", "~", ""}));
    {
        CLayingOutLeague layingOut;
        // The count claims over two billion stories, but no header was written. The report must
        // end at once and leave out story1.txt, although that file exists.
        ASSERT_TRUE(SetStoryCount(INT_MAX));
        f.folder.WriteFile("test.lg/news/story1.txt", "Never read\n");
    }
    ASSERT_TRUE(WriteBreakingNewsReport());
    EXPECT_EQ(f.Report(), Lines({"2 BREAKING NEWS", "", "~", ""}));
}

TEST(UpcomingSchedule, TheCurrentDayAndNineMoreWithTheirUnplayedGames) {
    CScheduleFixture f;
    f.league->m_dayNumber = 50;
    // Game 1 is already played and the second slot is empty, so only game 2 is listed for today.
    CScheduleFixture::Day(50, {CScheduleFixture::Game(1, 1, 2, 3, 2, true), CScheduledGame{},
                               CScheduleFixture::Game(2, 3, 2, 0, 0, false)});
    // This id replaces the two team names with a fixed caption.
    CScheduleFixture::Day(52, {CScheduleFixture::Game(ALL_STAR_GAME_ID, 1, 2, 0, 0, false)});
    CScheduleFixture::Day(59, {CScheduleFixture::Game(3, 2, 1, 0, 0, false)});
    // One day past the ten, which run from 50 to 59, so its game must not appear.
    CScheduleFixture::Day(60, {CScheduleFixture::Game(4, 2, 1, 0, 0, false)});

    ASSERT_TRUE(WriteUpcomingScheduleReport());
    std::vector<std::string> expected = {"2  UPCOMING SCHEDULE NEXT 10 DAYS", "", "~", ""};
    for (int d = 50; d < 60; ++d) {
        // The other seven days were never stored; they keep their place in the list with an empty
        // date.
        const bool stored = d == 50 || d == 52 || d == 59;
        expected.insert(expected.end(), {"", "6  " + (stored ? Date(d, ", ") : std::string(", 0/0/0"))});
        if (d == 50)
            expected.push_back("   Bel <&\"> @ Carlow ");
        if (d == 52)
            expected.push_back("   ALLSTAR GAME");
        if (d == 59)
            expected.push_back("   Ashford @ Bel <&\"> ");
    }
    EXPECT_EQ(f.Report(), Lines(expected));
}

} // namespace
