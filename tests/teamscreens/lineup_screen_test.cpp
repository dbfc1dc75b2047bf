// The lineups screen on a generated league: the position popup's buttons, placing batters,
// positions kept unique, drags between slots, right clicks and the automatic lineups.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/drawlog.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "screens/PlayerListPanel.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "teamscreens/LineupScreen.h"
#include "teamscreens/PositionPopup.h"
#include "teamscreens/TeamScreens.h"
#include "ui/MainScreenTargets.h"
#include "ui/ScreenButton.h"
#include "ui/commands.h"
#include "ui/input.h"

namespace {

// Tests the lineups screen headlessly on a seeded generated league. Mouse and key input is queued
// first and read later, either by Run or by a direct call such as SetSlot that opens the position
// popup, so the order of the queued steps has to match the order in which the screen asks for
// them. The screen works on the fixture's team itself, and the tests read the outcome from that
// team through Entry. Screen slots count from 1 while Entry indexes count from 0, so slot 3 is
// checked at index 2.
constexpr int SHORTSTOP = 6;

bool Drawn(const std::string& text) {
    for (const std::string& drawn : headless::TextsDrawn())
        if (drawn == text)
            return true;
    return false;
}

// Slots start at 1: slot 1 gives 160 + 40 + 20 = 220 and slot 9 gives 540.
int SlotY(int slot) { return 160 + 40 * slot + 20; }

// A click on the popup's button of a position, for a popup opened with the mouse at y.
void ChoosePosition(int mouseY, int position) {
    // Buttons stand 30 apart and are 28 wide, so left + 14 is the middle of one: position 6 starts
    // at 840 and is clicked at 854. The row lies 50 to 70 below the popup's top, hence the 60.
    const int left = 690 + 30 * (position - 1);
    headless::Click(left + 14, PositionPopupTop(mouseY) + 60);
}

// This queues three steps and changes nothing until a screen reads them.
void Drag(int x, int y, int toX, int toY) {
    headless::Press(x, y);
    headless::MoveMouse(toX, toY);
    headless::Release(toX, toY);
}

class LineupScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        CTestLeagueSpec spec;
        spec.m_seed = 7;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        m_team.Load(1);
        m_team.m_isHumanManaged = 1;
        m_team.BuildOrganizationList();
        // The pitcher's slot of the first order gets the designated hitter of the second.
        for (int i = 0; i < 9; ++i) {
            // Only the player id is copied into slot 9; its position byte stays as generated. If
            // several batters of the second order are absent from the first, the last one found
            // wins.
            const int id = Entry(1, i).m_playerId;
            bool inFirst = false;
            for (int j = 0; j < 9; ++j)
                inFirst = inFirst || Entry(0, j).m_playerId == id;
            if (!inFirst)
                Entry(0, 8).m_playerId = static_cast<uint16_t>(id);
        }
        // The tests below take ids from several slots and compare them, which would prove nothing
        // with an empty slot, whose id is 0.
        for (int i = 0; i < 9; ++i)
            ASSERT_NE(Entry(0, i).m_playerId, 0) << i;
    }
    // The command is a global that Run leaves set to CMD_CLOSE, so it is reset for the next test.
    void TearDown() override { g_command = CMD_NONE; }
    CLineupEntry& Entry(int order, int index) { return *m_team.LineupEntry(order, index); }

    // Members are destroyed in reverse order, so the team goes first, then the league, and the
    // display last.
    CHeadlessDisplay m_display;
    std::unique_ptr<CTestLeague> m_league;
    CTeam m_team;
};

TEST_F(LineupScreenTest, PopupOffersDhOnlyOnDhOrdersAndNeverPitcher) {
    CLineupScreen screen(m_team);
    for (int order = 0; order < 4; ++order) {
        screen.SelectOrder(order);
        const int id = screen.PlayerList().m_players.at(0)->m_id;
        // Without this, the DH drawn for order 1 would still be found when order 2 is checked.
        headless::ClearDrawLog();
        // SetSlot is called without a click on a slot, so the popup opens at the current mouse
        // height. The answer must be queued before the call, which waits for it.
        ChoosePosition(GetMouseY(), SHORTSTOP);
        screen.SetSlot(3, id);
        EXPECT_EQ(Drawn("DH"), order == 1 || order == 3) << order;
        EXPECT_FALSE(Drawn("P")) << order;
        EXPECT_EQ(Entry(order, 2).m_playerId, id);
        EXPECT_EQ(Entry(order, 2).m_position, SHORTSTOP);
    }
}

TEST_F(LineupScreenTest, PlacingKeepsPlayersAndPositionsUnique) {
    CLineupScreen screen(m_team);
    // The fifth batter into slot 2: slot 5 is emptied.
    const int fifth = Entry(0, 4).m_playerId;
    ChoosePosition(GetMouseY(), SHORTSTOP);
    screen.SetSlot(2, fifth);
    EXPECT_EQ(Entry(0, 4).m_playerId, 0);
    // Moving a batter within the order clears his old position too, unlike dragging him off the
    // slots, which leaves the byte.
    EXPECT_EQ(Entry(0, 4).m_position, 0);
    EXPECT_EQ(Entry(0, 1).m_playerId, fifth);
    // Shortstop for another batter: the first loses his position, not his slot.
    const int other = Entry(0, 6).m_playerId;
    ChoosePosition(GetMouseY(), SHORTSTOP);
    // Slot 7 is index 6. Slot 2 holds shortstop at this point, so the choice has to take it away
    // from there.
    screen.ChangeSlotPosition(7);
    EXPECT_EQ(Entry(0, 6).m_position, SHORTSTOP);
    EXPECT_EQ(Entry(0, 6).m_playerId, other);
    EXPECT_EQ(Entry(0, 1).m_playerId, fifth);
    EXPECT_EQ(Entry(0, 1).m_position, 0);
    for (int i = 0; i < 9; ++i) {
        if (i != 6) {
            EXPECT_NE(Entry(0, i).m_position, SHORTSTOP) << i;
        }
    }
}

TEST_F(LineupScreenTest, DragsExchangeAndClearSlots) {
    // These are copies, because the drags below rewrite the entries themselves.
    const CLineupEntry first = Entry(0, 0);
    const CLineupEntry ninth = Entry(0, 8);
    {
        CLineupScreen screen(m_team);
        Drag(800, SlotY(1), 800, SlotY(9));
        // Escape asks to leave, and as the order was changed a question follows that Return
        // answers.
        headless::Key(VK_ESCAPE);
        headless::Key(VK_RETURN); // Yes
        screen.Run();
    }
    EXPECT_EQ(Entry(0, 0).m_playerId, ninth.m_playerId);
    EXPECT_EQ(Entry(0, 0).m_position, ninth.m_position);
    EXPECT_EQ(Entry(0, 8).m_playerId, first.m_playerId);
    EXPECT_EQ(Entry(0, 8).m_position, first.m_position);
    {
        CLineupScreen screen(m_team);
        // The point 300, 300 is off the slots, so the drop removes the batter. Slot 1 holds the
        // former ninth entry by now, which is why his position is expected afterwards.
        Drag(800, SlotY(1), 300, 300);
        headless::Key(VK_ESCAPE);
        headless::Key(VK_RETURN);
        screen.Run();
    }
    EXPECT_EQ(Entry(0, 0).m_playerId, 0);
    EXPECT_EQ(Entry(0, 0).m_position, ninth.m_position) << "the position byte stays";
}

TEST_F(LineupScreenTest, RightClickChangesPositionWithoutAsking) {
    const int id = Entry(0, 3).m_playerId;
    CLineupScreen screen(m_team);
    headless::RightClick(800, SlotY(4));
    ChoosePosition(SlotY(4), SHORTSTOP);
    // One key is enough: the position change does not mark the screen as changed, so no question
    // follows.
    headless::Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(g_command, CMD_CLOSE);
    EXPECT_FALSE(screen.IsChanged());
    EXPECT_EQ(Entry(0, 3).m_playerId, id);
    EXPECT_EQ(Entry(0, 3).m_position, SHORTSTOP);
}

TEST_F(LineupScreenTest, AutoLineupWarnsFirstAndLeavesAnOrderWithoutStarter) {
    // No catcher in the first chart: its order cannot be built.
    for (int entry = 0; entry < 5; ++entry)
        m_team.DepthChartEntry(0, 2, entry)->m_playerId = 0;
    // Slot 1 gets position 0 and slots 2 to 9 get positions 2 to 9, a known pattern that a rebuilt
    // order would disturb.
    for (int i = 0; i < 9; ++i)
        Entry(0, i).m_position = static_cast<uint8_t>(i + 1 == 1 ? 0 : i + 1);
    CLineupEntry before[9];
    for (int i = 0; i < 9; ++i)
        before[i] = Entry(0, i);
    CLineupScreen screen(m_team);
    // The start value differs from 150, so finding 150 later shows that the column's click was
    // handled.
    g_lastListSortCode = 20;
    bool hasYearsColumn = false;
    for (int i = 0; i < screen.Buttons().Count(); ++i) {
        const CScreenButton& button = *screen.Buttons().At(i);
        if (button.m_command == CMD_LINEUP_AUTO)
            headless::Click((button.m_left + button.m_right) / 2, (button.m_top + button.m_bottom) / 2);
        // The assignment inside the condition is intended: it notes that the column exists, and
        // the sort check below is skipped when it does not.
        if (button.m_command == 150 && (hasYearsColumn = true))
            headless::Click((button.m_left + button.m_right) / 2, (button.m_top + button.m_bottom) / 2);
    }
    headless::Key(VK_RETURN); // the message
    headless::Key(VK_ESCAPE);
    headless::Key(VK_RETURN); // Yes
    headless::ClearDrawLog();
    screen.Run();
    // The message's rows (its first line wrapped onto two), then the question's.
    std::string message;
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Text && record.left == 510 && record.top >= 370 && record.top < 450 &&
            record.color == 100)
            message += (message.empty() ? "" : " ") + record.text;
    // Searching with rfind from index 0 tests for a prefix, so rows drawn after the warning do not
    // matter.
    EXPECT_EQ(message.rfind("Make sure your depth charts are filled properly. Otherwise Auto-Lineup will not work.", 0),
              0u)
        << message;
    if (hasYearsColumn) {
        EXPECT_EQ(g_lastListSortCode, 150) << "Extention Years sorts the list";
    }
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Entry(0, i).m_playerId, before[i].m_playerId) << i;
        EXPECT_EQ(Entry(0, i).m_position, before[i].m_position) << i;
    }
}
} // namespace
