// The depth charts screen on a generated league: the chart and position buttons, drops that
// ask the starting percentage, moves and exchanges of entries, clearing and right clicks.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "screens/PlayerListPanel.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/ReadabilityCheck.h"
#include "support/TestScreen.h"
#include "teamscreens/DepthChartScreen.h"
#include "teamscreens/StaffScreenFrame.h"
#include "ui/ScreenButton.h"
#include "ui/ScrollingList.h"
#include "ui/commands.h"

namespace {

// Drives the depth chart screen with input queued before Run, then checks the team's chart
// entries, the drawn texts and g_command. Each run needs a queued Escape to end; once the chart
// counts as changed, one more key must answer the save question, Return for yes and Escape for no.
// The draw log is cleared before a run whose texts are checked, so that texts of the constructor's
// first drawing do not count. The last test runs nothing and measures what the constructor draws.
bool Drawn(const std::string& text) {
    for (const std::string& drawn : headless::TextsDrawn())
        if (drawn == text)
            return true;
    return false;
}

// Searching backwards from position 0 can match only at the start, which makes this a prefix test.
// It finds prompts whatever player name follows.
int CountDrawnStartingWith(const std::string& prefix) {
    int count = 0;
    for (const std::string& drawn : headless::TextsDrawn())
        if (drawn.rfind(prefix, 0) == 0)
            ++count;
    return count;
}

constexpr int ENTRY_X = 800;
// Entries count from 1 and list rows from 0. Both helpers aim inside the row and not at its edge,
// so a click does not land on a neighbour.
int EntryY(int entry) { return CDepthChartScreen::EntryTop(entry) + 20; }
int ListRowY(int row) { return STAFF_LIST_TOP + 5 + LIST_ROW_HEIGHT * row + LIST_ROW_HEIGHT / 2; }

void Drag(int x, int y, int toX, int toY) {
    headless::Press(x, y);
    headless::MoveMouse(toX, toY);
    headless::Release(toX, toY);
}

// Aims at the middle of the button as it is laid out at the time of the call. A code that no
// button carries queues no click.
void ClickButton(const CDepthChartScreen& screen, int code) {
    for (int i = 0; i < screen.Buttons().Count(); ++i) {
        const CScreenButton& button = *screen.Buttons().At(i);
        if (button.m_command == code)
            headless::Click((button.m_left + button.m_right) / 2, (button.m_top + button.m_bottom) / 2);
    }
}

class DepthChartScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        CTestLeagueSpec spec;
        spec.m_seed = 9;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        m_team.Load(1);
        m_team.m_isHumanManaged = 1;
        m_team.BuildOrganizationList();
    }
    // g_command is global and a finished screen leaves CMD_CLOSE in it, which must not reach the
    // next test.
    void TearDown() override { g_command = CMD_NONE; }
    // Entries of chart 0, position 2, the catcher's chart on which the screen opens. The number
    // counts from 1, so Entry(1) is index 0, the starter. The reference points into m_team, so
    // tests can both set up and read entries through it.
    CDepthChartEntry& Entry(int entry) { return *m_team.DepthChartEntry(0, 2, entry - 1); }

    // Declared first so that the display is destroyed last, after the league and the team.
    CHeadlessDisplay m_display;
    std::unique_ptr<CTestLeague> m_league;
    CTeam m_team;
};

TEST_F(DepthChartScreenTest, OpensOnCatcherAndSwitchesRowAndChart) {
    CDepthChartScreen screen(m_team);
    EXPECT_TRUE(Drawn("Catcher vs. RHP"));
    ClickButton(screen, 306);
    headless::Key(VK_ESCAPE); // not yet: the chart button is found after the first redraw
    headless::ClearDrawLog();
    screen.Run();
    EXPECT_EQ(screen.Position(), 6);
    ClickButton(screen, 203);
    headless::Key(VK_ESCAPE);
    headless::ClearDrawLog();
    screen.Run();
    EXPECT_EQ(screen.ChartIndex(), 3);
    EXPECT_TRUE(Drawn("Shortstop vs. LHP+DH"));
    // Switching position or chart is no edit, which is why one Escape was enough to end each run.
    EXPECT_FALSE(screen.IsChanged());
}

TEST_F(DepthChartScreenTest, ListDropsAskThePercentageOnUtilityEntriesOnly) {
    CDepthChartScreen screen(m_team);
    const int starter = screen.PlayerList().m_players.at(0)->m_id;
    const int utility = screen.PlayerList().m_players.at(1)->m_id;
    Drag(300, ListRowY(0), ENTRY_X, EntryY(1));
    Drag(300, ListRowY(1), ENTRY_X, EntryY(3));
    // Only one answer is queued for two drops. If the drop on the starter's entry asked as well,
    // it would take the 25 meant for entry 3.
    headless::Type("25\r");
    headless::Key(VK_ESCAPE);
    headless::Key(VK_RETURN); // Yes
    headless::ClearDrawLog();
    screen.Run();
    EXPECT_EQ(Entry(1).m_playerId, starter);
    EXPECT_EQ(Entry(3).m_playerId, utility);
    EXPECT_EQ(Entry(3).m_startingPct, 25);
    EXPECT_TRUE(Drawn("Enter starting percentage for " + m_team.FindPlayer(utility)->LastName() + ":"));
    EXPECT_TRUE(Drawn("(25%)"));
}

TEST_F(DepthChartScreenTest, StarterMovesOrExchangesAskingOnlyForHisEntry) {
    const int starter = Entry(1).m_playerId;
    ASSERT_NE(starter, 0);
    struct CCase {
        int target;
        int heldId; // the target's player before, 0 empty
    };
    // The generated chart may leave entry 3 empty; entry 2 then supplies the second player.
    const int utility = Entry(3).m_playerId != 0 ? Entry(3).m_playerId : Entry(2).m_playerId;
    ASSERT_NE(utility, 0);
    // The first case moves the starter to an empty entry, the second exchanges him with the
    // utility player in entry 3.
    for (const CCase c : {CCase{4, 0}, CCase{3, utility}}) {
        // Set anew in each round, because the previous run has changed and saved these entries in
        // m_team.
        Entry(1) = {static_cast<uint16_t>(starter), 0, 0};
        Entry(2) = {0, 0, 0};
        Entry(3) = {static_cast<uint16_t>(utility), 40, 0};
        Entry(4) = {0, 0, 0};
        CDepthChartScreen screen(m_team);
        Drag(ENTRY_X, EntryY(1), ENTRY_X, EntryY(c.target));
        headless::Type("55\r");
        headless::Key(VK_ESCAPE);
        headless::Key(VK_RETURN);
        headless::ClearDrawLog();
        screen.Run();
        // A second question would have taken the Escape meant for leaving.
        EXPECT_EQ(g_command, CMD_CLOSE) << c.target;
        // On the move to entry 4, entry 3 is not involved and keeps its 40; on the exchange it
        // holds the starter with the typed 55.
        EXPECT_EQ(Entry(3).m_startingPct, c.target == 3 ? 55 : 40) << c.target;
        EXPECT_EQ(Entry(c.target).m_playerId, starter) << c.target;
        EXPECT_EQ(Entry(c.target).m_startingPct, 55) << c.target;
        EXPECT_EQ(Entry(1).m_playerId, c.heldId) << c.target;
    }
}

TEST_F(DepthChartScreenTest, UtilityOffTheChartLosesHisPercentage) {
    // Takes the starter's id only if the team can find him, else 0, which the next check refuses.
    const int utility = m_team.FindPlayer(Entry(1).m_playerId) ? Entry(1).m_playerId : 0;
    ASSERT_NE(utility, 0);
    Entry(5) = {static_cast<uint16_t>(utility), 30, 0};
    CDepthChartScreen screen(m_team);
    // The drop point lies off the chart, at the x of the player list, and must clear the
    // percentage along with the player.
    Drag(ENTRY_X, EntryY(5), 300, 400);
    headless::Key(VK_ESCAPE);
    headless::Key(VK_RETURN);
    screen.Run();
    EXPECT_EQ(Entry(5).m_playerId, 0);
    EXPECT_EQ(Entry(5).m_startingPct, 0);
}

TEST_F(DepthChartScreenTest, RightClickOnEmptyUtilityEntryStillAsksOnLeaving) {
    Entry(5) = {0, 0, 0};
    CDepthChartScreen screen(m_team);
    // The entry is empty already, so its content stays the same, yet the click counts as a change
    // and brings up the save question.
    headless::RightClick(ENTRY_X, EntryY(5));
    headless::Key(VK_ESCAPE);
    headless::Key(VK_ESCAPE); // No
    headless::ClearDrawLog();
    screen.Run();
    EXPECT_TRUE(Drawn("Save changes ?"));
    EXPECT_EQ(CountDrawnStartingWith("Enter starting percentage for "), 0);
    EXPECT_EQ(g_command, CMD_CLOSE);
}

// A utility player's starting percentage ends inside the chart's panel, short of its gold edge
// (from x 1000), at every value the prompt takes, and a long name gives way to it.
TEST_F(DepthChartScreenTest, StartingPercentagesStayInsideTheirPanel) {
    constexpr int GOLD_EDGE = 1000;
    const int utility = Entry(1).m_playerId;
    CPlayer* player = m_team.FindPlayer(utility);
    ASSERT_NE(player, nullptr);
    player->SetLastName("Featherstonehaugh-Worthington");
    // Name and percentage share this text row, so other texts on the screen are skipped by their
    // top.
    const int row = CDepthChartScreen::EntryTop(3) + 9;
    // The set is sorted, so last minus first gives the spread of the right ends over all the
    // values.
    std::set<int> rightEnds;
    // One, two and three digits, as the width of the text changes with them.
    for (const int percent : {0, 7, 19, 100}) {
        Entry(3) = {static_cast<uint16_t>(utility), static_cast<uint8_t>(percent), 0};
        headless::ClearDrawLog();
        CDepthChartScreen screen(m_team);
        const std::string shown = "(" + std::to_string(percent) + "%)";
        CInkBox percentInk, nameInk;
        bool percentSeen = false, nameSeen = false;
        for (const CDrawRecord& record : DrawnRecords(EDrawKind::Text)) {
            if (record.top != row)
                continue;
            if (record.text == shown)
                percentSeen = DrawnTextInk(record, percentInk);
            else
                nameSeen = DrawnTextInk(record, nameInk);
        }
        ASSERT_TRUE(percentSeen && nameSeen) << shown;
        EXPECT_LE(percentInk.right, GOLD_EDGE - 2) << shown;
        EXPECT_GE(percentInk.left - nameInk.right, 4) << shown << " runs into the name";
        rightEnds.insert(percentInk.right);
    }
    // One column: every value ends where the others do (within the pixel fractional advances
    // may give).
    EXPECT_LE(*rightEnds.rbegin() - *rightEnds.begin(), 1);
}
} // namespace
