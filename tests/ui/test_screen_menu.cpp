// Menu bars, menus and entries: geometry, opening and closing over the saved background,
// the highlight, clicks, and the open-menu pointer when a bar goes away.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "league/League.h"
#include "platform/headless.h"
#include "platform/surface.h"
#include "support/DisplayFixture.h"
#include "support/TestScreen.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"

namespace {
// Bar (10, 0)-(1024, 18): "A" over x 10..160 with One 11, Two 12, a separator and Three 13
// (list bottom 90), "B" over x 160..310 with Four 21.
class ScreenMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        // A picture in every pixel, so that a wrong restore shows.
        for (int y = 0; y < LOGICAL_SCREEN_HEIGHT; ++y)
            for (int x = 0; x < LOGICAL_SCREEN_WIDTH; ++x)
                g_backBuffer->SetPixel(x, y, MakeColor(x * 7, y * 3, x ^ y));
        m_bar = std::make_unique<CScreenMenuBar>(10, 0, 1024, 18);
        CScreenMenu& a = m_bar->AddMenu("A", 150);
        a.AddItem("One", 11);
        a.AddItem("Two", 12);
        a.AddItem("", 0);
        a.AddItem("Three", 13);
        m_bar->AddMenu("B", 150).AddItem("Four", 21);
        m_bar->Draw();
        m_before = *g_backBuffer;
        m_screen.m_bars.push_back(m_bar.get());
        headless::ClearDrawLog();
    }
    void TearDown() override {
        m_bar.reset();
        g_openMenu = nullptr;
    }

    CScreenMenu& Menu(int index) const { return *m_bar->m_menus[static_cast<std::size_t>(index)]; }
    void Hover(int x, int y) {
        headless::MoveMouse(x, y);
        m_screen.Run();
    }
    // The rows top..bottom-1 and columns left..right-1 of the back buffer are as before.
    bool Unchanged(int left = 0, int top = 0, int right = LOGICAL_SCREEN_WIDTH,
                   int bottom = LOGICAL_SCREEN_HEIGHT) const {
        const std::size_t bytes = static_cast<std::size_t>(right - left) * sizeof(uint32_t);
        for (int y = top; y < bottom; ++y)
            if (std::memcmp(g_backBuffer->Row(y) + left, m_before.Row(y) + left, bytes) != 0)
                return false;
        return true;
    }

    CHeadlessDisplay m_display;
    std::unique_ptr<CScreenMenuBar> m_bar;
    CSurface m_before{1, 1};
    CTestScreen m_screen;
};
} // namespace

TEST_F(ScreenMenuTest, GeometryOfBarsMenusAndEntries) {
    EXPECT_EQ(m_bar->m_height, 18);
    EXPECT_EQ(m_bar->m_nextMenuLeft, 310);
    const CScreenMenu& a = Menu(0);
    EXPECT_EQ(Menu(1).m_left, 160);
    EXPECT_EQ(a.ListBottom(), 90);
    for (int k = 0; k < 4; ++k) {
        const CScreenMenuItem& item = *a.m_items[static_cast<std::size_t>(k)];
        EXPECT_EQ(std::vector<int>({item.m_left, item.m_top, item.m_width, item.m_height}),
                  std::vector<int>({10, 18 * (k + 1), 150, 18}));
    }
    EXPECT_EQ(a.m_items[2]->m_command, CMD_MENU_SEPARATOR);
    EXPECT_TRUE(a.m_items[2]->IsSeparator());

    // The right edge belongs to an entry, the bottom edge to the next one.
    struct CCase {
        int item, x, y;
        bool hit;
    };
    const CCase cases[] = {{0, 10, 18, true},  {0, 160, 18, true}, {0, 161, 18, false}, {0, 9, 18, false},
                           {0, 50, 35, true},  {0, 50, 36, false}, {1, 50, 36, true},   {0, 50, 17, false},
                           {3, 160, 89, true}, {3, 50, 90, false}};
    for (const CCase& c : cases)
        EXPECT_EQ(a.m_items[static_cast<std::size_t>(c.item)]->HitTest(c.x, c.y), c.hit)
            << c.item << " " << c.x << "," << c.y;

    // Adding a menu to any bar forgets the open one.
    g_openMenu = &Menu(0);
    CScreenMenuBar other(0, 100, 200, 120);
    other.AddMenu("C", 60);
    EXPECT_EQ(g_openMenu, nullptr);
}

TEST_F(ScreenMenuTest, BarAndTitles) {
    m_bar->Draw();
    const std::vector<CDrawRecord> boxes = DrawnRecords(EDrawKind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(
        std::vector<int>({boxes[0].left, boxes[0].top, boxes[0].right, boxes[0].bottom, boxes[0].color}),
        std::vector<int>({10, 0, 1024, 18, 19}));
    const std::vector<CDrawRecord> lines = DrawnRecords(EDrawKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(
        std::vector<int>({lines[1].left, lines[1].top, lines[1].right, lines[1].bottom, lines[1].color}),
        std::vector<int>({310, 0, 310, 18, 1}));
    const std::vector<CDrawRecord> texts = DrawnRecords(EDrawKind::Text);
    ASSERT_EQ(texts.size(), 2u); // no league name on a bar that does not end at 1022
    EXPECT_EQ(texts[0].text, "A");
    EXPECT_EQ(std::vector<int>({texts[0].left, texts[0].top, texts[0].color, texts[0].font, texts[0].align}),
              std::vector<int>({85, 2, 0, 1, TEXT_ALIGN_CENTER}));
    EXPECT_EQ(texts[1].left, 235);
}

TEST_F(ScreenMenuTest, WindowBarShowsTheLeagueNameReadWithinItsField) {
    g_league = std::make_unique<CLeague>();
    // The name fills its 25 bytes without a terminator.
    const std::string name = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    std::copy(name.begin(), name.end(), g_league->GetRecord().m_name);
    CScreenMenuBar bar(3, 22, MAIN_BAR_WINDOW_RIGHT, 40);
    bar.Draw();
    const std::vector<CDrawRecord> texts = DrawnRecords(EDrawKind::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, "LEAGUE: " + name);
    EXPECT_EQ(std::vector<int>({texts[0].left, texts[0].top, texts[0].color, texts[0].font, texts[0].align}),
              std::vector<int>({1000, 23, 1, 1, TEXT_ALIGN_RIGHT}));
    g_league.reset();
}

TEST_F(ScreenMenuTest, HoverOpensTheListAndLeavingRestoresEveryPixel) {
    Hover(85, 5);
    ASSERT_TRUE(Menu(0).m_isOpen);
    EXPECT_EQ(g_openMenu, &Menu(0));

    const std::vector<CDrawRecord> quads = DrawnRecords(EDrawKind::Quad);
    ASSERT_EQ(quads.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const CDrawRecord& q = quads[static_cast<std::size_t>(k)];
        EXPECT_EQ(std::vector<int>({q.left, q.top, q.right, q.bottom, q.alpha}),
                  std::vector<int>({10, 18 * (k + 1), 160, 18 * (k + 2), 235}));
        EXPECT_EQ(q.surface, g_bc19Surface.get());
    }
    const std::vector<CDrawRecord> texts = DrawnRecords(EDrawKind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "One");
    EXPECT_EQ(std::vector<int>({texts[0].left, texts[0].top, texts[0].color, texts[0].font, texts[0].align}),
              std::vector<int>({20, 19, 0, 1, TEXT_ALIGN_LEFT}));
    EXPECT_EQ(texts[2].top, 73);
    const std::vector<CLineDrawn> lines = LinesDrawn();
    const std::vector<CLineDrawn> expected = {
        {11, 62, 159, 62, 4}, // the separator
        {10, 17, 160, 17, 5}, {160, 17, 160, 90, 5}, {160, 90, 10, 90, 5}, {10, 90, 10, 17, 5},
    };
    EXPECT_TRUE(lines == expected);
    EXPECT_FALSE(Unchanged());

    Hover(600, 400);
    EXPECT_FALSE(Menu(0).m_isOpen);
    EXPECT_EQ(g_openMenu, nullptr);
    EXPECT_TRUE(Unchanged());
}

TEST_F(ScreenMenuTest, MovingStraightToTheNextTitleClosesTheFirstBeforeTheSecondOpens) {
    Hover(85, 5);
    Hover(235, 5);
    EXPECT_FALSE(Menu(0).m_isOpen);
    ASSERT_TRUE(Menu(1).m_isOpen);
    EXPECT_EQ(g_openMenu, &Menu(1));
    EXPECT_TRUE(Unchanged(0, 0, 160, LOGICAL_SCREEN_HEIGHT));
    // The second list saved the restored picture, not the first list's frame at x 160.
    Hover(600, 400);
    EXPECT_TRUE(Unchanged());

    // And back from right to left.
    Hover(235, 5);
    Hover(85, 5);
    EXPECT_TRUE(Menu(0).m_isOpen);
    EXPECT_FALSE(Menu(1).m_isOpen);
    Hover(600, 400);
    EXPECT_TRUE(Unchanged());
}

TEST_F(ScreenMenuTest, AnOpenListStaysWithinItsAreaAndThirtyPixelsBelow) {
    struct CCase {
        int x, y;
        bool staysOpen;
    };
    const CCase cases[] = {
        {85, 120, true}, {85, 121, false}, {160, 50, true}, {161, 50, false},
        {10, 50, true},  {9, 50, false},   {160, 5, true}, // on the line to B: B does not open
    };
    for (const CCase& c : cases) {
        Hover(85, 5);
        ASSERT_TRUE(Menu(0).m_isOpen);
        Hover(c.x, c.y);
        EXPECT_EQ(Menu(0).m_isOpen, c.staysOpen) << c.x << "," << c.y;
        EXPECT_FALSE(Menu(1).m_isOpen);
        Hover(600, 400);
        EXPECT_TRUE(Unchanged());
    }
}

TEST_F(ScreenMenuTest, TitleEdgesDoNotOpenAClosedMenu) {
    struct CCase {
        int x, y;
        const CScreenMenu* opens;
    };
    const CCase cases[] = {
        {10, 5, nullptr},   {11, 5, &Menu(0)}, {159, 5, &Menu(0)}, {160, 5, nullptr}, {161, 5, &Menu(1)},
        {309, 5, &Menu(1)}, {310, 5, nullptr}, {85, 18, &Menu(0)}, {85, 19, nullptr},
    };
    for (const CCase& c : cases) {
        Hover(c.x, c.y);
        EXPECT_EQ(g_openMenu, c.opens) << c.x << "," << c.y;
        Hover(600, 400);
    }
    EXPECT_TRUE(Unchanged());
}

namespace {
// The texts drawn, without the shadow a light text gets over this test's bright picture.
std::vector<CDrawRecord> TextsWithoutShadows() {
    const std::vector<CDrawRecord> all = DrawnRecords(EDrawKind::Text);
    std::vector<CDrawRecord> texts;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool shadow = i + 1 < all.size() && all[i].color == 0 && all[i].text == all[i + 1].text &&
                            all[i].left == all[i + 1].left + 2 && all[i].top == all[i + 1].top + 2;
        if (!shadow)
            texts.push_back(all[i]);
    }
    return texts;
}
} // namespace

TEST_F(ScreenMenuTest, HighlightFollowsTheMouseAndPresentsOnlyOnChange) {
    Hover(85, 5);
    headless::ClearDrawLog();
    Hover(50, 20);
    std::vector<CDrawRecord> texts = TextsWithoutShadows();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "One");
    EXPECT_EQ(texts[0].color, 12);
    EXPECT_TRUE(Menu(0).m_items[0]->m_isHighlighted);

    headless::ClearDrawLog();
    Hover(50, 40);
    texts = TextsWithoutShadows();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "One");
    EXPECT_EQ(texts[0].color, 0);
    EXPECT_EQ(texts[1].text, "Two");
    EXPECT_EQ(texts[1].color, 12);

    // Within the same entry, in the slack below the list: nothing drawn, nothing presented.
    headless::ClearDrawLog();
    const uint64_t presents = headless::PresentCount();
    Hover(51, 41);
    Hover(50, 110);
    EXPECT_TRUE(headless::DrawLog().empty());
    EXPECT_EQ(headless::PresentCount(), presents);
    EXPECT_TRUE(Menu(0).m_items[1]->m_isHighlighted);

    // A separator takes the highlight without changing its look.
    Hover(50, 60);
    EXPECT_TRUE(Menu(0).m_items[2]->m_isHighlighted);
    EXPECT_FALSE(Menu(0).m_items[1]->m_isHighlighted);
    Hover(600, 400);
    EXPECT_TRUE(Unchanged());
    for (const auto& item : Menu(0).m_items)
        EXPECT_FALSE(item->m_isHighlighted);
}

TEST_F(ScreenMenuTest, ClicksOnTheOpenList) {
    struct CCase {
        int x, y, releaseX, releaseY;
        int expected;
        bool closes;
    };
    const CCase cases[] = {
        {50, 20, 50, 20, 11, true},
        {160, 89, 160, 89, 13, true},               // right edge of the last entry
        {50, 20, 50, 40, CMD_NONE, true},           // moved to another entry
        {50, 20, 600, 400, CMD_NONE, true},         // moved off the list
        {50, 60, 50, 60, CMD_MENU_SEPARATOR, true}, // the owning loop ignores it
        {50, 5, 50, 5, CMD_NONE, false},            // the title: nothing
    };
    for (const CCase& c : cases) {
        Hover(85, 5);
        ASSERT_TRUE(Menu(0).m_isOpen);
        headless::Click(c.x, c.y, c.releaseX, c.releaseY);
        EXPECT_EQ(m_screen.Run(), c.expected) << c.x << "," << c.y;
        EXPECT_EQ(!Menu(0).m_isOpen, c.closes) << c.x << "," << c.y;
        if (c.closes) {
            EXPECT_EQ(g_openMenu, nullptr);
            EXPECT_TRUE(Unchanged());
        }
        Hover(600, 400);
    }
    // With no menu open a click does nothing.
    headless::Click(50, 20);
    EXPECT_EQ(m_screen.Run(), CMD_NONE);
    EXPECT_TRUE(Unchanged());
}

TEST_F(ScreenMenuTest, WindowCommandDuringTheReleaseWait) {
    // The entry's code replaces the close request...
    Hover(85, 5);
    headless::Press(50, 20);
    headless::Close();
    headless::Release(50, 20);
    EXPECT_EQ(m_screen.Run(), 11);
    // ...but a press that left the entry does not wipe it out.
    Hover(85, 5);
    headless::Press(50, 20);
    headless::Close();
    headless::Release(600, 400);
    EXPECT_EQ(m_screen.Run(), CMD_QUIT);
}

TEST_F(ScreenMenuTest, LongEntriesAndListsPastTheScreenRestoreExactly) {
    // A name that runs far past the 150-pixel list is not cut, and closing removes all of it.
    Menu(1).AddItem(std::string(60, 'W'), 22);
    Hover(235, 5);
    Hover(200, 40);
    EXPECT_TRUE(Menu(1).m_items[1]->m_isHighlighted);
    Hover(600, 400);
    EXPECT_TRUE(Unchanged());

    // Forty entries hanging off the bottom right corner: the copies clip to the screen and to
    // the save surface.
    CScreenMenuBar corner(900, 740, 1024, 758);
    CScreenMenu& menu = corner.AddMenu("Corner", 150);
    for (int i = 0; i < 40; ++i)
        menu.AddItem("Entry " + std::to_string(i), 100 + i);
    m_screen.m_bars.push_back(&corner);
    Hover(950, 745);
    ASSERT_TRUE(menu.m_isOpen);
    Hover(950, 760);
    EXPECT_TRUE(menu.m_items[0]->m_isHighlighted);
    Hover(950, 700);
    EXPECT_FALSE(menu.m_isOpen);
    EXPECT_TRUE(Unchanged());
}

TEST_F(ScreenMenuTest, DeletingABarWithAnOpenMenuForgetsIt) {
    Hover(85, 5);
    ASSERT_EQ(g_openMenu, &Menu(0));
    m_screen.m_bars.clear();
    m_bar.reset();
    EXPECT_EQ(g_openMenu, nullptr);

    // A new bar tracks and opens without touching the deleted menu.
    CScreenMenuBar bar(10, 0, 1024, 18);
    bar.AddMenu("New", 150).AddItem("Entry", 5);
    m_screen.m_bars.push_back(&bar);
    Hover(600, 400);
    Hover(85, 5);
    EXPECT_EQ(g_openMenu, bar.m_menus[0].get());
}
