// The team schedule: weekday columns, rows, the cell of a game from either side, the box
// score buttons of a doubleheader and the month paging.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "league/Calendar.h"
#include "league/League.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "platform/drawlog.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "teamscreens/TeamScheduleScreen.h"
#include "ui/commands.h"

namespace {

struct CGameSpec {
    int gameId;
    int home;
    int visitor;
    bool played;
    int homeRuns;
    int visitorRuns;
    int innings;
};

// The first text drawn with exactly this content, or null.
const CDrawRecord* FindText(const std::string& text) {
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Text && record.text == text)
            return &record;
    return nullptr;
}

class TeamScheduleScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        CTestLeagueSpec spec;
        spec.m_seed = 9;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        m_home.Load(1);
        m_visitor.Load(2);
    }
    void TearDown() override { g_command = CMD_NONE; }

    // Every day of the month, the first on `firstWeekday`, without games.
    static void WriteMonth(int month, int firstWeekday) {
        for (int day = 1; day <= GetMonthLength(month); ++day) {
            CScheduleDay record;
            record.SetWeekday((firstWeekday - 1 + day - 1) % 7 + 1);
            record.m_dayOfMonth = day;
            record.m_month = month;
            record.m_dayNumber = ComputeDayOfYear(day, month);
            CLayingOutLeague layingOut;
            ASSERT_TRUE(record.Save(record.m_dayNumber));
        }
    }
    static void WriteGames(int month, int day, const std::vector<CGameSpec>& games) {
        CScheduleDay record;
        record.Load(ComputeDayOfYear(day, month));
        for (std::size_t i = 0; i < games.size(); ++i) {
            CScheduledGame& slot = record.m_games[i];
            slot = CScheduledGame{};
            slot.m_gameId = games[i].gameId;
            slot.m_homeTeam = static_cast<uint8_t>(games[i].home);
            slot.m_visitingTeam = static_cast<uint8_t>(games[i].visitor);
            if (games[i].played)
                slot.RecordResult(games[i].home, games[i].visitor, games[i].homeRuns, games[i].visitorRuns,
                                  games[i].innings, 0, 0);
        }
        CLayingOutLeague layingOut;
        ASSERT_TRUE(record.Save(ComputeDayOfYear(day, month)));
    }
    std::unique_ptr<CTeamScheduleScreen> Open(CTeam& team, int month) {
        g_league->m_month = static_cast<int16_t>(month);
        headless::ClearDrawLog();
        return std::make_unique<CTeamScheduleScreen>(team);
    }
    // The codes of the buttons after ">>>" and "<<<".
    static std::vector<int> BoxButtons(const CTeamScheduleScreen& screen) {
        std::vector<int> codes;
        for (int i = 2; i < screen.Buttons().Count(); ++i)
            codes.push_back(screen.Buttons().At(i)->m_command);
        return codes;
    }

    CHeadlessDisplay m_display;
    std::unique_ptr<CTestLeague> m_league;
    CTeam m_home;
    CTeam m_visitor;
};

} // namespace

TEST(WeekdayColumnX, SundayFirstAndStrayWeekdaysOnSunday) {
    const int cases[][2] = {{7, 90}, {1, 210}, {2, 330}, {6, 810}, {0, 90}, {8, 90}, {-3, 90}};
    for (const auto& c : cases)
        EXPECT_EQ(WeekdayColumnX(c[0]), c[1]) << c[0];
}

TEST_F(TeamScheduleScreenTest, DaysFallIntoTheirWeekdayColumnsAndRows) {
    // August starting on a Sunday: day 1 top left, day 7 (Saturday) ends the first row.
    WriteMonth(8, 7);
    auto screen = Open(m_home, 8);
    const CDrawRecord* first = FindText("1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->left, 93);
    EXPECT_EQ(first->top, 152);
    const CDrawRecord* eighth = FindText("8");
    ASSERT_NE(eighth, nullptr);
    EXPECT_EQ(eighth->left, 93);
    EXPECT_EQ(eighth->top, 152 + 95);
    EXPECT_NE(FindText("AUGUST"), nullptr);
    EXPECT_EQ(FindText("32"), nullptr);

    // October 31 days from a Friday: the 31st sits in the sixth row, Sunday's column.
    WriteMonth(10, 5);
    screen = Open(m_home, 10);
    const CDrawRecord* last = FindText("31");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->left, 93);
    EXPECT_EQ(last->top, 152 + 5 * 95);

    // February has 28 days.
    WriteMonth(2, 1);
    screen = Open(m_home, 2);
    EXPECT_NE(FindText("28"), nullptr);
    EXPECT_EQ(FindText("29"), nullptr);
}

TEST_F(TeamScheduleScreenTest, AGameFromEitherSideAndItsBoxScoreButtons) {
    WriteMonth(8, 7);
    WriteGames(8, 2, {{41, 1, 2, true, 5, 3, 9}});
    WriteGames(8, 3, {{42, 1, 2, true, 4, 3, 11}});
    WriteGames(8, 4, {{43, 2, 1, false, 0, 0, 0}});
    WriteGames(8, 5, {{44, 3, 4, true, 2, 1, 9}, {45, 1, 2, true, 2, 2, 9}, {46, 2, 1, true, 1, 7, 9}});
    const std::string visitorName = GetTeamAbbreviation(2);
    const std::string homeName = GetTeamAbbreviation(1);

    auto screen = Open(m_home, 8);
    EXPECT_NE(FindText("vs " + visitorName), nullptr);
    EXPECT_NE(FindText("Win 5-3"), nullptr);
    EXPECT_NE(FindText("Win 4-3 (11)"), nullptr);
    // The unplayed road game sits lower and has no button.
    const CDrawRecord* unplayed = FindText("at " + visitorName);
    ASSERT_NE(unplayed, nullptr);
    EXPECT_EQ(unplayed->top, 150 + 35);
    // The tie of the doubleheader's first game is not a win.
    EXPECT_NE(FindText("Loss 2-2"), nullptr);
    EXPECT_EQ(BoxButtons(*screen), (std::vector<int>{10041, 10042, 10045, 10046}));
    // The doubleheader's second button sits 20 pixels left of the first.
    EXPECT_EQ(screen->Buttons().At(4)->m_left - screen->Buttons().At(5)->m_left, 20);

    // "B" opens the game's box score; the calendar is drawn again after it.
    headless::Key(VK_ESCAPE);
    headless::ClearDrawLog();
    EXPECT_TRUE(screen->HandleCommand(10045));
    EXPECT_NE(FindText("Box Scores"), nullptr);
    EXPECT_NE(FindText("AUGUST"), nullptr);

    screen = Open(m_visitor, 8);
    EXPECT_NE(FindText("at " + homeName), nullptr);
    EXPECT_NE(FindText("Loss 3-5"), nullptr);
    EXPECT_NE(FindText("Loss 3-4 (11)"), nullptr);
}

// On the copy of an internet league that imported a game's result, "B" says where the box
// score is instead of opening an empty viewer.
TEST_F(TeamScheduleScreenTest, AnImportedGamesBoxScoreIsOnTheCopyThatPlayedIt) {
    CRecordingLeagueUi ui;
    g_league->m_isInternetLeague = 1;
    WriteMonth(8, 7);
    WriteGames(8, 2, {{41, 1, 2, true, 5, 3, 9}});
    auto screen = Open(m_home, 8);
    headless::ClearDrawLog();
    EXPECT_TRUE(screen->HandleCommand(10041));
    EXPECT_EQ(ui.Messages(),
              std::vector<std::string>{"The box score is on the copy|of the league that played the game."});
    EXPECT_EQ(FindText("Box Scores"), nullptr);
    EXPECT_NE(FindText("AUGUST"), nullptr);
}

TEST_F(TeamScheduleScreenTest, MonthPagingStopsAtTheYearsEnds) {
    auto screen = Open(m_home, 1);
    headless::Click(760, 110); // "<<<"
    headless::Key(VK_ESCAPE);
    screen->Run();
    EXPECT_EQ(g_command, CMD_CLOSE);
    EXPECT_EQ(screen->Month(), 1);
    headless::Click(860, 110); // ">>>"
    headless::Click(860, 110);
    headless::Key(VK_ESCAPE);
    screen->Run();
    EXPECT_EQ(screen->Month(), 3);
    EXPECT_NE(FindText("MARCH"), nullptr);

    screen = Open(m_home, 12);
    headless::ClearDrawLog();
    EXPECT_TRUE(screen->HandleCommand(CMD_SCHEDULE_NEXT_MONTH));
    EXPECT_EQ(screen->Month(), 12);
    EXPECT_NE(FindText("DECEMBER"), nullptr);
    // The opener's own code on entry does not end the loop.
    g_command = CMD_TEAM_SCHEDULE;
    headless::Key(VK_ESCAPE);
    screen->Run();
    EXPECT_EQ(g_command, CMD_CLOSE);
}
