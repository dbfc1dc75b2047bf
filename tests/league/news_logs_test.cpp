// League and team news logs, today's news and the history logs: day headers, entries,
// the files they end up in, and logs that cannot be opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/NewsLogs.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLogSink.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"

namespace {

std::string Golden(const std::string& name) {
    const auto path = std::filesystem::path(KORVANE_TEST_DATA_DIR) / name;
    return ReadWholeFile(path.string()).value_or("<missing golden file " + name + ">");
}

// The news of a day is written in that day's step, as the calendar's simulated day writes it.
std::string DayStepText(const CLeague& league) {
    return "The last simulated day (" + StepDateText(league.m_month, league.m_day, league.m_year) +
           ") was interrupted and has been undone.";
}

void SetLeagueDay(CLeague& league, int dayNumber, int weekday, int month, int day, int year) {
    league.m_dayNumber = static_cast<int16_t>(dayNumber);
    league.m_weekday = static_cast<int16_t>(weekday);
    league.m_month = static_cast<int16_t>(month);
    league.m_day = static_cast<int16_t>(day);
    league.m_year = static_cast<int16_t>(year);
}

class NewsLogFiles : public ::testing::Test {
protected:
    NewsLogFiles() {
        {
            CLayingOutLeague layingOut;
            CreateFolders(LeaguePath("news"));
        }
        m_team.m_number = 3;
        SetLeagueDay(*m_league, 92, 1, 4, 2, 2001);
    }

    // Writes the news in a step of the day, as the calendar's simulated day writes it: it reaches
    // the folder at the step's commit, which also saves league.dat when the header days moved.
    // Whether the news saved league.dat itself is looked at before the commit.
    template <class Write> void InDayStep(Write&& write) {
        const std::optional<std::string> before = ReadWholeFile(LeaguePath("league.dat"));
        CLeagueStep day(DayStepText(*m_league));
        write();
        m_leagueSavedByTheNews |= ReadWholeFile(LeaguePath("league.dat")) != before;
        EXPECT_TRUE(day.Commit());
    }

    std::string News(const std::string& name) const { return m_folder.ReadFile("test.lg/news/" + name); }

    CTempProgramFolder m_folder;
    CTestLeague m_league;
    CTeam m_team;
    bool m_leagueSavedByTheNews = false;
};

TEST_F(NewsLogFiles, TwoLeagueDaysMatchTheGoldenFiles) {
    CLeague& league = *m_league;
    InDayStep([&] {
        league.AppendLeagueNews("6 League Notes");
        league.AppendLeagueNews("1    John Doe hit three home runs.");
        league.AppendLeagueNews(" ");
        league.AppendLeagueNews("");
        league.AppendInjuryNews("1    Sam Hurt is out for 10 days.");
        league.AppendTransactionNews("1    The Pilots signed Al Arm.");
        league.AppendTransactionNews(" ");
        m_team.AppendTeamNews("1    The Pilots won their opener.");
        m_team.AppendTeamTransactionNews("1    Al Arm was promoted from A Tide to AAA Gulls.");
        m_team.AppendTeamHistory("6 2001 Draft");
        m_team.AppendTeamHistory("1    Round 1: Al Arm");
        league.AppendLeagueHistory("6 2000 Season");
    });
    EXPECT_EQ(News("today.txt"),
              "News from Monday 4/2/2001 :\n\nLeague Notes\nJohn Doe hit three home runs.\n\n\n");

    SetLeagueDay(league, 93, 2, 4, 3, 2001);
    // An injury opening the new day touches its own log only.
    const std::string lnewsBefore = News("lnews.txt");
    const std::string todayBefore = News("today.txt");
    InDayStep([&] { league.AppendInjuryNews("1    Lee Sore is day-to-day."); });
    EXPECT_EQ(News("lnews.txt"), lnewsBefore);
    EXPECT_EQ(News("today.txt"), todayBefore);
    EXPECT_EQ(league.m_lnewsHeaderDay, 92);

    InDayStep([&] {
        league.AppendLeagueNews("1    Second day's news.");
        m_team.AppendTeamNews("1    The Pilots lost.");
        m_team.AppendTeamTransactionNews("1    Al Arm was put on the DL.");
        m_team.AppendDevelopmentNews("1    Al Arm improved his control.");
        m_team.AppendTeamInjuryNews("1    Lee Sore is day-to-day.");
        m_team.AppendTeamHistory("1    Round 2: Bo Bat");
        league.AppendLeagueHistory("1    Pilots 98-64");
    });

    for (const char* name : {"lnews.txt", "today.txt", "linj.txt", "ltrans.txt", "tnews3.txt", "ttrans3.txt",
                             "tdev3.txt", "tinj3.txt", "this3.txt", "lhistory.txt"})
        EXPECT_EQ(News(name), Golden(name)) << name;
    EXPECT_EQ(ListFolder(LeaguePath("news")).size(), 10u);

    // The header days moved in memory; nothing was saved (by the news: the day's step saves
    // league.dat at its commit).
    EXPECT_EQ(league.m_lnewsHeaderDay, 93);
    EXPECT_EQ(league.m_linjHeaderDay, 93);
    EXPECT_EQ(league.m_ltransHeaderDay, 92);
    EXPECT_EQ(m_team.m_tnewsHeaderDay, 93);
    EXPECT_EQ(m_team.m_ttransHeaderDay, 93);
    EXPECT_EQ(m_team.m_tdevHeaderDay, 93);
    EXPECT_EQ(m_team.m_tinjHeaderDay, 93);
    EXPECT_FALSE(m_leagueSavedByTheNews);
    EXPECT_FALSE(FileExists(LeaguePath("Teams.dat")));
}

TEST_F(NewsLogFiles, HistoryLogsTakeBareLines) {
    struct Case {
        void (*append)(const std::string&);
        const char* file;
    };
    const Case cases[] = {
        {AppendNoHitterHistory, "lnohit.txt"},        {AppendThreeHomerGameHistory, "l3hr.txt"},
        {AppendSixHitGameHistory, "l6h.txt"},         {AppendFifteenStrikeoutGameHistory, "l15k.txt"},
        {AppendFiftyHomerSeasonHistory, "l50hr.txt"}, {AppendTwentyWinSeasonHistory, "l20w.txt"},
    };
    // Each line is written in the step of the game it tells of.
    const auto append = [this](const Case& c, const std::string& line) {
        CLeagueStep game("The last game (" +
                         StepDateText(m_league->m_month, m_league->m_day, m_league->m_year) +
                         ") was interrupted and has been undone.");
        c.append(line);
        EXPECT_TRUE(game.Commit());
    };
    for (const Case& c : cases) {
        append(c, "1 4/2/2001 first");
        SetLeagueDay(*m_league, 120, 3, 4, 30, 2001); // a new day changes nothing here
        append(c, "1 4/30/2001 second");
        EXPECT_EQ(News(c.file), "1 4/2/2001 first\n1 4/30/2001 second\n") << c.file;
        SetLeagueDay(*m_league, 92, 1, 4, 2, 2001);
    }
}

TEST_F(NewsLogFiles, AMissingNewsFolderLosesTheEntriesAndKeepsTheHeaderDay) {
    {
        CLayingOutLeague layingOut;
        RemoveFolder(LeaguePath("news"));
    }
    InDayStep([this] {
        m_league->AppendLeagueNews("1    Lost.");
        m_team.AppendTeamTransactionNews("1    Lost too.");
        m_team.AppendTeamHistory("1    Lost as well.");
    });
    EXPECT_EQ(m_league->m_lnewsHeaderDay, 0);
    EXPECT_EQ(m_team.m_ttransHeaderDay, 0);
    EXPECT_FALSE(FolderExists(LeaguePath("news")));

    // Once the folder is back the day's first entry that arrives brings the header.
    {
        CLayingOutLeague layingOut;
        CreateFolders(LeaguePath("news"));
    }
    InDayStep([this] { m_league->AppendLeagueNews("1    Kept."); });
    EXPECT_EQ(News("lnews.txt"), "~\n\n6 Monday 4/2/2001 :\n1    Kept.\n");
    EXPECT_EQ(News("today.txt"), "News from Monday 4/2/2001 :\n\nKept.\n");
    EXPECT_EQ(m_league->m_lnewsHeaderDay, 92);
}

class NewsLogSink : public ::testing::Test {
protected:
    NewsLogSink() { SetLeagueDay(*m_league, 200, 7, 7, 19, 2003); }

    CTestLeague m_league;
    CRecordingLogSink m_sink;
};

TEST_F(NewsLogSink, TodaysNewsDropsTheStyleCodeAndItsBlanks) {
    struct Case {
        const char* entry;
        const char* today;
    };
    const Case cases[] = {
        {"1    A sentence.", "A sentence.\n"},
        {"6 Heading", "Heading\n"},
        {" ", "\n"},
        {"", "\n"},
        {"1", "\n"},
        {"1  x  y ", "x  y \n"},
    };
    for (const Case& c : cases) {
        m_sink.Clear();
        AppendTodayNews(c.entry);
        EXPECT_EQ(m_sink.Text("today.txt"), c.today) << '"' << c.entry << '"';
    }
}

TEST_F(NewsLogSink, ANewLeagueNewsDayEmptiesTodayFirst) {
    m_league->AppendLeagueNews("1    One.");
    SetLeagueDay(*m_league, 201, 1, 7, 20, 2003);
    m_league->AppendLeagueNews("1    Two.");
    m_league->AppendLeagueNews("1    Three.");
    EXPECT_EQ(m_sink.Text("today.txt"), "News from Monday 7/20/2003 :\n\nTwo.\nThree.\n");
    // Every write in order: the log's block, then today's emptying and its lines.
    const auto& writes = m_sink.Writes();
    ASSERT_EQ(writes.size(), 10u);
    EXPECT_EQ(writes[4].logName, "lnews.txt");
    EXPECT_EQ(writes[4].text, "~\n\n6 Monday 7/20/2003 :\n1    Two.\n");
    EXPECT_TRUE(writes[5].emptied);
    EXPECT_EQ(writes[5].logName, "today.txt");
    EXPECT_EQ(writes[6].text, "News from Monday 7/20/2003 :\n\n");
}

TEST_F(NewsLogSink, AHeaderDayMovesOnlyWithAWrittenHeader) {
    m_sink.SetUnavailable("lnews.txt");
    m_league->AppendLeagueNews("1    Lost.");
    EXPECT_EQ(m_league->m_lnewsHeaderDay, 0);
    EXPECT_TRUE(m_sink.Writes().empty()); // nothing reaches today.txt either

    m_sink.SetUnavailable("lnews.txt", false);
    m_sink.SetUnavailable("today.txt");
    m_league->AppendLeagueNews("1    Kept.");
    EXPECT_EQ(m_sink.Text("lnews.txt"), "~\n\n6 Sunday 7/19/2003 :\n1    Kept.\n");
    EXPECT_EQ(m_league->m_lnewsHeaderDay, 200);

    // The same rule for a team log.
    CTeam team;
    team.m_number = 12;
    m_sink.SetUnavailable("tdev12.txt");
    team.AppendDevelopmentNews("1    Lost.");
    EXPECT_EQ(team.m_tdevHeaderDay, 0);
    m_sink.SetUnavailable("tdev12.txt", false);
    team.AppendDevelopmentNews("1    Kept.");
    team.AppendDevelopmentNews("1    Again.");
    EXPECT_EQ(m_sink.Lines("tdev12.txt"),
              (std::vector<std::string>{"~", "", "6 Sunday 7/19/2003 :", "1    Kept.", "1    Again."}));
    EXPECT_EQ(team.m_tdevHeaderDay, 200);
}

TEST_F(NewsLogSink, AStoredHeaderDayOfAnotherDayOpensANewOne) {
    // A header day read from a file may be anything; only equality with today counts.
    for (int32_t stored : {-1, 199, 201, 365, 1000000}) {
        m_sink.Clear();
        m_league->m_ltransHeaderDay = stored;
        m_league->AppendTransactionNews("1    Moved.");
        EXPECT_EQ(m_sink.Lines("ltrans.txt").size(), 4u) << stored;
        EXPECT_EQ(m_league->m_ltransHeaderDay, 200);
    }
}

} // namespace
