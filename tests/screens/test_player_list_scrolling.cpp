// Scrolling and picking on the player list panel: the row under the mouse, rows and pages,
// the scroll bar's thumb drag, page and arrow zones (on the virtual clock), and PickPlayer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PlayerListTestScreen.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "screens/PlayerListPanel.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/TestScreen.h"
#include "ui/commands.h"

namespace {
constexpr int LEFT = 20, TOP = 120, RIGHT = 570;

// A panel that notes the virtual time of each drawing.
class CTimedPanel : public CPlayerListPanel {
public:
    CTimedPanel(int rows, uint8_t compact = 0)
        : CPlayerListPanel(LEFT, TOP, RIGHT, rows, PLAYER_LIST_CUSTOM, nullptr, compact, 0) {}
    void Draw() override {
        m_drawTicks.push_back(GetTickCount());
        CPlayerListPanel::Draw();
    }
    std::vector<uint32_t> m_drawTicks;
};

class PlayerListScrollingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        for (int id = 1; id <= 100; ++id)
            m_players.Add(id, "P" + std::to_string(id));
    }

    // A custom panel of the first count players; rows 10 give nine visible rows.
    std::unique_ptr<CTimedPanel> MakePanel(int count, int rows = 10, uint8_t compact = 0) {
        auto panel = std::make_unique<CTimedPanel>(rows, compact);
        for (int id = 1; id <= count; ++id)
            panel->m_players.push_back(PlayerById(id));
        return panel;
    }

    // The stand-in screen around a panel; returns the panel.
    CTimedPanel& Screen(int count, int firstRow = 0, int rows = 10) {
        auto panel = MakePanel(count, rows);
        panel->m_firstRow = firstRow;
        CTimedPanel& ref = *panel;
        m_screen = std::make_unique<CPlayerListTestScreen>(std::move(panel));
        ref.m_drawTicks.clear();
        return ref;
    }

    CHeadlessDisplay m_display;
    CTestLeague m_league{2};
    CTestPlayers m_players;
    std::unique_ptr<CPlayerListTestScreen> m_screen;
};
} // namespace

TEST_F(PlayerListScrollingTest, RowUnderTheMouse) {
    auto panel = MakePanel(100);
    struct CCase {
        int x;
        int y;
        int firstRow;
        int id;
    };
    const CCase cases[] = {
        {LEFT + 100, TOP + 15, 0, 1},  {RIGHT - 41, TOP + 15, 0, 1}, {RIGHT - 40, TOP + 15, 0, 0},
        {RIGHT - 39, TOP + 15, 0, 0},  {LEFT + 11, TOP + 15, 0, 1},  {LEFT + 10, TOP + 15, 0, 0},
        {LEFT + 100, TOP + 5, 0, 0},   {LEFT + 100, TOP + 6, 0, 1},  {LEFT + 100, TOP + 24, 0, 1},
        {LEFT + 100, TOP + 25, 0, 0},  {LEFT + 100, TOP + 26, 0, 2}, {LEFT + 100, TOP + 175, 0, 9},
        {LEFT + 100, TOP + 195, 0, 0}, {LEFT + 100, TOP + 15, 5, 6}, {LEFT + 100, TOP + 175, 91, 100},
    };
    for (const CCase& c : cases) {
        panel->m_firstRow = c.firstRow;
        PointMouseAt(c.x, c.y);
        EXPECT_EQ(panel->PlayerIdAtMouse(), c.id) << c.x << "," << c.y;
    }
    // Rows past the end of a short list are no rows.
    auto shortList = MakePanel(3);
    PointMouseAt(LEFT + 100, TOP + 55);
    EXPECT_EQ(shortList->PlayerIdAtMouse(), 3);
    PointMouseAt(LEFT + 100, TOP + 75);
    EXPECT_EQ(shortList->PlayerIdAtMouse(), 0);
}

TEST_F(PlayerListScrollingTest, RowsAndPages) {
    struct CCase {
        int count;
        int rows;
        int from;
        void (CScrollingList::*move)();
        int to;
    };
    const CCase cases[] = {
        {100, 10, 0, &CScrollingList::ScrollDown, 1},
        {100, 10, 91, &CScrollingList::ScrollDown, 91},
        {9, 10, 0, &CScrollingList::ScrollDown, 0},
        {100, 10, 0, &CScrollingList::ScrollUp, 0},
        {100, 10, 7, &CScrollingList::ScrollUp, 6},
        {100, 10, 0, &CScrollingList::PageDown, 9},
        {100, 10, 81, &CScrollingList::PageDown, 91},
        {100, 10, 91, &CScrollingList::PageDown, 91},
        {9, 10, 0, &CScrollingList::PageDown, 0},
        // Within 25 rows of the end the last full page shows, whatever the page height.
        {40, 10, 9, &CScrollingList::PageDown, 31},
        {30, 21, 0, &CScrollingList::PageDown, 10},
        {100, 10, 5, &CScrollingList::PageUp, 0},
        {100, 10, 50, &CScrollingList::PageUp, 41},
        {100, 10, 0, &CScrollingList::PageUp, 0},
    };
    for (const CCase& c : cases) {
        auto panel = MakePanel(c.count, c.rows);
        panel->m_firstRow = c.from;
        const uint64_t presents = headless::PresentCount();
        (panel.get()->*c.move)();
        EXPECT_EQ(panel->m_firstRow, c.to) << c.count << " from " << c.from;
        // Only a move redraws.
        EXPECT_EQ(headless::PresentCount() > presents, c.to != c.from) << c.count << " from " << c.from;
    }
}

TEST_F(PlayerListScrollingTest, ThumbDrag) {
    // 100 players in 9 rows: track 145..285 (140 pixels), thumb 15.
    CTimedPanel& panel = Screen(100);
    const int x = panel.m_scrollLeft + 5;
    ASSERT_EQ(panel.m_trackTop, 145);
    ASSERT_EQ(panel.m_trackLength, 140);
    ASSERT_EQ(panel.m_thumbLength, 15);

    struct CCase {
        int from;
        std::vector<int> moves; // mouse y after the press, the last one is the release
        int to;
    };
    const CCase cases[] = {
        {0, {217}, 50},  // 70 of 140 pixels down: half the list
        {0, {284}, 91},  // to the end of the track: the last full page
        {0, {320}, 91},  // below the track
        {50, {100}, 0},  // above the track
        {50, {217}, 50}, // back where it was: nothing moves
        // Dragged above the track, the thumb waits one thumb length below the track top.
        {50, {100, 230}, 20},
    };
    for (const CCase& c : cases) {
        panel.m_firstRow = c.from;
        const int thumbTop = panel.ThumbTop();
        headless::Press(x, thumbTop + 2);
        for (const int y : c.moves)
            headless::MoveMouse(x, y);
        headless::Release(x, c.moves.back());
        m_screen->Run();
        EXPECT_EQ(panel.m_firstRow, c.to) << c.from << " to " << c.moves.back();
    }
}

TEST_F(PlayerListScrollingTest, PageAndArrowZones) {
    CTimedPanel& panel = Screen(100);
    const int x = panel.m_scrollLeft + 5;
    // The track under the thumb pages down, the track above it pages up.
    headless::Click(x, 200);
    m_screen->Run();
    EXPECT_EQ(panel.m_firstRow, 9);
    headless::Click(x, 150);
    m_screen->Run();
    EXPECT_EQ(panel.m_firstRow, 0);
    // Beside the scroll bar nothing happens.
    headless::Click(panel.m_scrollRight + 1, 200);
    headless::Click(panel.m_scrollLeft - 1, 200);
    m_screen->Run();
    EXPECT_EQ(panel.m_firstRow, 0);

    // Held on the upper arrow: one row at once, then one every 30 ticks until the release.
    panel.m_firstRow = 10;
    panel.m_drawTicks.clear();
    headless::Press(x, 135);
    for (int i = 0; i < 3; ++i)
        headless::Advance(30);
    headless::Advance(29);
    headless::Release(x, 135);
    m_screen->Run();
    EXPECT_EQ(panel.m_firstRow, 6);
    ASSERT_EQ(panel.m_drawTicks.size(), 4u);
    for (std::size_t i = 1; i < panel.m_drawTicks.size(); ++i) {
        EXPECT_GE(panel.m_drawTicks[i] - panel.m_drawTicks[i - 1], 30u);
        EXPECT_LE(panel.m_drawTicks[i] - panel.m_drawTicks[i - 1], 31u);
    }
    // ... or until the top.
    panel.m_firstRow = 2;
    headless::Press(x, 126);
    for (int i = 0; i < 5; ++i)
        headless::Advance(30);
    headless::Release(x, 126);
    m_screen->Run();
    EXPECT_EQ(panel.m_firstRow, 0);
    // The lower arrow: a click is one row.
    headless::Click(x, 295);
    m_screen->Run();
    EXPECT_EQ(panel.m_firstRow, 1);
}

TEST_F(PlayerListScrollingTest, ScrollBarOfAShortListOrTrackDoesNothing) {
    // A list that fits one page, and a panel of two rows whose track has no length.
    struct CCase {
        int count;
        int rows;
    };
    for (const CCase c : {CCase{9, 10}, CCase{50, 3}, CCase{50, 2}}) {
        CTimedPanel& panel = Screen(c.count, 0, c.rows);
        for (int y = panel.m_scrollTop; y <= panel.m_scrollBottom; y += 7)
            headless::Click(panel.m_scrollLeft + 5, y);
        m_screen->Run();
        EXPECT_EQ(headless::StepsLeft(), 0u);
        EXPECT_EQ(panel.m_firstRow, 0) << c.count << " " << c.rows;
        EXPECT_TRUE(panel.m_drawTicks.empty()) << c.count << " " << c.rows;
    }
}

TEST_F(PlayerListScrollingTest, PickWithKeys) {
    struct CCase {
        int count;
        int rows;
        std::vector<int> keys; // before the Enter
        int id;
        int firstRow;
        int selectedRow;
    };
    const std::vector<int> down(4, VK_DOWN);
    const CCase cases[] = {
        {3, 10, {}, 1, 0, 0},
        // Down on the last player stays there.
        {3, 10, down, 3, 0, 2},
        {3, 10, {VK_DOWN, VK_UP, VK_UP, VK_DOWN}, 2, 0, 1},
        // Nine rows scroll with the mark on the last of them.
        {20, 10, std::vector<int>(9, VK_DOWN), 10, 1, 8},
        // Twelve rows and more scroll with the mark on the twelfth.
        {30, 16, std::vector<int>(12, VK_DOWN), 13, 1, 11},
        {30, 16, std::vector<int>(13, VK_DOWN), 14, 2, 11},
        // Three rows: never past the page.
        {10, 4, std::vector<int>(5, VK_DOWN), 6, 3, 2},
    };
    for (const CCase& c : cases) {
        auto panel = MakePanel(c.count, c.rows);
        for (const int key : c.keys)
            headless::Key(key);
        headless::Key(VK_RETURN);
        EXPECT_EQ(panel->PickPlayer(), c.id) << c.count << " " << c.keys.size();
        EXPECT_EQ(panel->m_firstRow, c.firstRow) << c.count << " " << c.keys.size();
        EXPECT_EQ(panel->m_selectedRow, c.selectedRow) << c.count << " " << c.keys.size();
        EXPECT_EQ(headless::StepsLeft(), 0u);
    }
}

TEST_F(PlayerListScrollingTest, PickMarksScrollsUpAndCancels) {
    auto panel = MakePanel(50);
    panel->m_firstRow = 3;
    panel->m_selectedRow = 1;
    headless::ClearDrawLog();
    headless::Key(VK_UP);
    headless::Key(VK_UP); // row 0: the list scrolls
    headless::Key(VK_ESCAPE);
    g_command = 55;
    EXPECT_EQ(panel->PickPlayer(), 0);
    EXPECT_EQ(g_command, CMD_NONE);
    EXPECT_EQ(panel->m_firstRow, 2);
    EXPECT_EQ(panel->m_selectedRow, 0);
    // The mark: row 1 at first, then erased for row 0.
    const std::vector<CLineDrawn> lines = LinesDrawn();
    const CLineDrawn firstMark{LEFT + 1, TOP + 25, LEFT + 550, TOP + 25, 2};
    const CLineDrawn erased{LEFT + 1, TOP + 25, LEFT + 550, TOP + 25, 0};
    const CLineDrawn secondMark{LEFT + 1, TOP + 5, LEFT + 550, TOP + 5, 2};
    EXPECT_NE(std::find(lines.begin(), lines.end(), firstMark), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), erased), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), secondMark), lines.end());

    // The selection stays for the next pick; the top of the list is the end.
    panel->m_firstRow = 0;
    headless::Key(VK_UP);
    headless::Key(VK_RETURN);
    EXPECT_EQ(panel->PickPlayer(), 1);
    // A window close cancels too.
    headless::Close();
    EXPECT_EQ(panel->PickPlayer(), 0);
    EXPECT_EQ(g_command, CMD_NONE);
    // An empty list asks nothing.
    EXPECT_EQ(MakePanel(0)->PickPlayer(), 0);
    EXPECT_EQ(headless::StepsLeft(), 0u);
}

TEST_F(PlayerListScrollingTest, PickWithTheMouse) {
    auto panel = MakePanel(50);
    panel->m_firstRow = 10;
    struct CCase {
        std::vector<std::pair<int, int>> clicks;
        int id;
    };
    const CCase cases[] = {
        {{{LEFT + 100, TOP + 55}}, 13},
        // Above the list and on its left margin nothing is picked; below or right of it cancels.
        {{{LEFT + 100, TOP - 30}, {LEFT + 5, TOP + 55}, {LEFT + 100, TOP + 201}}, 0},
        {{{RIGHT + 1, TOP + 55}}, 0},
        {{{RIGHT - 20, TOP + 55}, {LEFT + 100, TOP + 15}}, 11},
    };
    for (const CCase& c : cases) {
        for (const auto& [x, y] : c.clicks)
            headless::Click(x, y);
        EXPECT_EQ(panel->PickPlayer(), c.id);
        EXPECT_EQ(headless::StepsLeft(), 0u);
    }
}
