// The display and sort controls above a player list: their layout for every display mode,
// the season button's caption, and the shared answer to their codes, driven through the
// stand-in list screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayerListTestScreen.h"
#include "common/objectlists.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/headless.h"
#include "screens/PlayerListControls.h"
#include "screens/PlayerListPanel.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "ui/ScreenButtons.h"

namespace {
// The controls sit above the panel at negative offsets, the highest at TOP - 93, so TOP must leave
// at least that much room.
constexpr int LEFT = 30, TOP = 200, RIGHT = 580;
// The names are all different and not in alphabetical order, so a sort by name has one right
// result and visibly changes the list.
const char* const NAMES[] = {"Ruth", "Cobb",   "Aaron", "Mays", "Bench",
                             "Ott",  "Wagner", "Young", "Dean", "Foxx"};

// The start index skips the buttons in front: 12 begins at the "Pos" header and 14 at the first
// header after "Name".
std::vector<std::string> Captions(const CScreenButtons& buttons, int from) {
    std::vector<std::string> captions;
    for (int i = from; i < buttons.Count(); ++i)
        captions.push_back(buttons.At(i)->m_caption);
    return captions;
}

std::vector<std::string> NamesInOrder(const CPlayerListPanel& panel) {
    std::vector<std::string> names;
    for (const CPlayer* player : panel.m_players)
        names.push_back(player->LastName());
    return names;
}

class PlayerListControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        // The season button builds its caption from the league year, so the year is fixed before
        // the screen is made.
        m_league->m_year = 2005;
        auto panel =
            std::make_unique<CPlayerListPanel>(LEFT, TOP, RIGHT, 6, PLAYER_LIST_CUSTOM, nullptr, 0, 0);
        for (int i = 0; i < 10; ++i) {
            CPlayer& player = m_players.Add(i + 1, NAMES[i]);
            // As 7 and 10 have no common factor, (i * 7) % 10 takes each value from 0 to 9 once:
            // 0, 7, 4, 1 and so on. The averages are thus distinct, from .200 to .317, and not in
            // list order.
            player.m_seasonBatting.m_avg = 0.2 + 0.013 * ((i * 7) % 10);
            panel->m_players.push_back(&player);
        }
        // The screen takes ownership of the panel, which is why the tests reach it through Panel()
        // from here on.
        m_screen = std::make_unique<CPlayerListTestScreen>(std::move(panel));
    }

    CPlayerListPanel& Panel() { return m_screen->Panel(); }
    // Clicks the centre of a button left..right of the panel's left edge in a row top..bottom
    // above the panel's top, and runs the screen.
    void ClickControl(int left, int right, int top, int bottom) {
        // For the "Name" header, 30 to 130 and -31 to -11, the click lands at 30 + 80 = 110 across
        // and 200 - 21 = 179 down. It is given before Run, so the screen finds it waiting.
        headless::Click(LEFT + (left + right) / 2, TOP + (top + bottom) / 2);
        m_screen->Run();
    }
    void ClickHeader(int left, int right) { ClickControl(left, right, -31, -11); }

    CHeadlessDisplay m_display;
    CTestLeague m_league{2};
    CTestPlayers m_players;
    std::unique_ptr<CPlayerListTestScreen> m_screen;
};
} // namespace

TEST_F(PlayerListControlsTest, LayoutOfTheControls) {
    CScreenButtons buttons;
    BuildPlayerListButtons(Panel(), buttons);
    struct CButtonCase {
        int index;
        const char* caption;
        int command;
        int left, top, right, bottom; // relative to the panel
    };
    // The index is the order in which the buttons are added. Ten display buttons come first, five
    // to a row and 110 wide, then the two half-width buttons, then the column headers. Tests that
    // use the fixed indices 11, 12 and 14 depend on this order.
    const CButtonCase cases[] = {
        {0, "Batting Stats", 10, 0, -93, 110, -75},
        {3, "Batting Talent", 17, 330, -93, 440, -75},
        {4, "General Ratings", 16, 440, -93, 550, -75},
        {5, "Pitching Stats", 12, 0, -74, 110, -56},
        {7, "Pitching Ratings", 15, 220, -74, 330, -56},
        {9, "Salary Info", 19, 440, -74, 550, -56},
        {10, "Reverse Order", 8, 0, -54, 275, -36},
        {11, "Display 2004 Stats", 9, 275, -54, 550, -36},
        {12, "Pos", 20, 0, -31, 30, -11},
        {13, "Name", 21, 30, -31, 130, -11},
        {14, "Avg", 30, 130, -31, 162, -11},
        {27, "T", 23, 525, -31, 550, -11},
    };
    // Ten display buttons, the order and season buttons, "Pos", "Name" and the 14 headers of the
    // batting view.
    ASSERT_EQ(buttons.Count(), 28);
    for (const CButtonCase& c : cases) {
        const CScreenButton& button = *buttons.At(c.index);
        EXPECT_EQ(button.m_caption, c.caption);
        EXPECT_EQ(button.m_command, c.command) << c.caption;
        EXPECT_EQ(button.m_left, LEFT + c.left) << c.caption;
        EXPECT_EQ(button.m_top, TOP + c.top) << c.caption;
        EXPECT_EQ(button.m_right, LEFT + c.right) << c.caption;
        EXPECT_EQ(button.m_bottom, TOP + c.bottom) << c.caption;
        EXPECT_FALSE(button.m_bigFont);
    }

    // The headers after "Pos" and "Name" by display mode.
    const std::vector<std::vector<std::string>> headers = {
        {"Avg", "HR", "Rbi", "H", "2B", "3B", "AB", "R", "SB", "CS", "BB", "K", "B", "T"},
        {"B", "T", "AB", "Avg", "Obp", "Slg", "L Avg", "L Slg", "R Avg", "R Slg", "OPS"},
        {"Era", "W", "L", "S", "G", "IP", "HA", "BB", "K", "L Avg", "R Avg", "B", "T"},
        {"B", "T", "BF", "2B", "3B", "HR", "WP", "GS", "CG", "Sho", "R/9", "H/9", "BB/9"},
        {"B", "T", "Avg", "2B", "3B", "HR", "BB", "K", "L Avg", "L HR", "R Avg", "R HR"},
        {"B", "T", "Era", "Avg", "2B", "HR", "BB", "K", "L Avg", "L K", "R Avg", "R K"},
        {"B", "T", "Age", "Sp", "Sta", "BS", "BH", "Role", "DR", "DS", "P", "C", "1", "2", "3", "S", "L", "C",
         "R"},
        {"B", "T", "Hits", "Doubles", "Triples", "Homers", "Walks", "Strikeouts"},
        {"B", "T", "Hits", "Doubles", "Homers", "Walks", "Strikeouts"},
        {"Age", "Salary", "Years Left", "Extention Salary", "Extention Years"},
        {},
        {},
        {},
    };
    // Display modes count from 1 and the table from 0. The last three modes have empty rows
    // because they add no headers of their own.
    for (int mode = 1; mode <= 13; ++mode) {
        Panel().m_displayMode = mode;
        buttons.Clear();
        BuildPlayerListButtons(Panel(), buttons);
        EXPECT_EQ(Captions(buttons, 14), headers[static_cast<std::size_t>(mode - 1)]) << mode;
        EXPECT_EQ(Captions(buttons, 12).front(), "Pos");
    }
    // Display 11 shows only "Pos" and "Name".
    Panel().m_displayMode = LIST_VIEW_CAREER_BATTING;
    buttons.Clear();
    BuildPlayerListButtons(Panel(), buttons);
    EXPECT_EQ(Captions(buttons, 12), (std::vector<std::string>{"Pos", "Name"}));
}

TEST_F(PlayerListControlsTest, SeasonButtonCaption) {
    struct CCase {
        int year;
        uint8_t replay;
        uint8_t prior;
        const char* caption;
    };
    // The caption names the season a press would switch to, not the one on view: in 2005 with
    // current statistics showing it offers 2004, and with the prior ones showing it offers 2005.
    // In replay mode the prior season is called "Real Life" instead of being given a year.
    const CCase cases[] = {
        {2005, 0, 0, "Display 2004 Stats"},
        {2005, 0, 1, "Display 2005 Stats"},
        {1927, 1, 0, "Display Real Life Stats"},
        {1927, 1, 1, "Display 1927 Stats"},
    };
    for (const CCase& c : cases) {
        m_league->m_year = static_cast<int16_t>(c.year);
        m_league->m_isReplayMode = c.replay;
        Panel().m_showPriorStats = c.prior;
        CScreenButtons buttons;
        BuildPlayerListButtons(Panel(), buttons);
        EXPECT_EQ(buttons.At(11)->m_caption, c.caption);
    }
    // Pressing it flips the panel's season and the caption.
    m_league->m_year = 2005;
    // The last case left replay mode on and the prior season showing, so both are reset before the
    // button is pressed.
    m_league->m_isReplayMode = 0;
    Panel().m_showPriorStats = 0;
    ClickControl(275, 550, -54, -36);
    EXPECT_EQ(Panel().m_showPriorStats, 1);
    EXPECT_EQ(m_screen->m_buttons.At(11)->m_caption, "Display 2005 Stats");
    ClickControl(275, 550, -54, -36);
    EXPECT_EQ(Panel().m_showPriorStats, 0);
    EXPECT_EQ(m_screen->m_buttons.At(11)->m_caption, "Display 2004 Stats");
}

TEST_F(PlayerListControlsTest, HeadersSortAndReverseOrderTurnsTheLastSortRound) {
    // "Avg": the highest average first.
    ClickHeader(130, 162);
    EXPECT_EQ(m_screen->m_lastSortCode, 30);
    EXPECT_EQ(g_sortDescending, 1);
    // A sort code alone does not fix the direction: the press on "Avg" sets the global flag to
    // descending, and the one on "Name" below sets it to ascending.
    for (std::size_t i = 1; i < Panel().m_players.size(); ++i)
        EXPECT_GE(Panel().m_players[i - 1]->m_seasonBatting.m_avg,
                  Panel().m_players[i]->m_seasonBatting.m_avg);

    // "Name": alphabetical.
    ClickHeader(30, 130);
    const std::vector<std::string> alphabetical = {"Aaron", "Bench", "Cobb", "Dean",   "Foxx",
                                                   "Mays",  "Ott",   "Ruth", "Wagner", "Young"};
    EXPECT_EQ(NamesInOrder(Panel()), alphabetical);
    EXPECT_EQ(g_sortDescending, 0);

    // "Reverse Order" turns it round, and again back.
    Panel().m_firstRow = 3;
    // Reversing repeats the last sort, here by name, with the direction flag flipped. Like a
    // header press it goes back to the first row, which is why the panel was scrolled to row 3
    // before it.
    ClickControl(0, 275, -54, -36);
    EXPECT_EQ(NamesInOrder(Panel()), std::vector<std::string>(alphabetical.rbegin(), alphabetical.rend()));
    EXPECT_EQ(g_sortDescending, 1);
    EXPECT_EQ(Panel().m_firstRow, 0);
    ClickControl(0, 275, -54, -36);
    EXPECT_EQ(NamesInOrder(Panel()), alphabetical);

    // Where "T" ends at 180 and "AB" starts at 176, the overlap belongs to "T".
    Panel().m_displayMode = LIST_VIEW_BATTING_STATS_2;
    // The mode was changed directly on the panel, so the screen has to be redrawn before the click
    // is matched against the headers of the new view.
    m_screen->Redraw();
    // An offset of 178 lies inside both buttons. "T" comes before "AB" in the row and takes the
    // click, which its code 23 confirms.
    headless::Click(LEFT + 178, TOP - 20);
    m_screen->Run();
    EXPECT_EQ(m_screen->m_lastSortCode, 23);
    EXPECT_EQ(g_sortDescending, 0);
}

TEST_F(PlayerListControlsTest, DisplayButtonsKeepOrderAndScrollPosition) {
    // Sorting by name first gives the list an order different from the one it was filled in, so a
    // display button that rebuilt or re-sorted it would be noticed.
    ClickHeader(30, 130);
    Panel().m_firstRow = 4;
    const std::vector<std::string> order = NamesInOrder(Panel());
    const int redraws = m_screen->m_redraws;
    struct CCase {
        int left, right, top, bottom;
        int displayMode;
        const char* firstHeader;
    };
    // Each row moves to a view other than the one before it, and the last one returns to the
    // batting view, so a press that did nothing would fail in every case.
    const CCase cases[] = {
        {0, 110, -74, -56, LIST_VIEW_PITCHING_STATS, "Era"},
        {440, 550, -74, -56, LIST_VIEW_SALARY_INFO, "Age"},
        {330, 440, -93, -75, LIST_VIEW_BATTING_TALENT, "B"},
        {0, 110, -93, -75, LIST_VIEW_BATTING_STATS, "Avg"},
    };
    for (const CCase& c : cases) {
        ClickControl(c.left, c.right, c.top, c.bottom);
        EXPECT_EQ(Panel().m_displayMode, c.displayMode);
        EXPECT_EQ(m_screen->m_buttons.At(14)->m_caption, c.firstHeader);
        EXPECT_EQ(NamesInOrder(Panel()), order);
        EXPECT_EQ(Panel().m_firstRow, 4);
    }
    // One redraw for each of the four presses, neither more nor fewer.
    EXPECT_EQ(m_screen->m_redraws, redraws + 4);
}

TEST_F(PlayerListControlsTest, CodesOutsideTheControls) {
    int lastSort = 30;
    const std::vector<std::string> order = NamesInOrder(Panel());
    // A code the controls do not own is handed back as NotMine with the remembered sort untouched,
    // so the calling screen can deal with it itself.
    for (const int code : {0, 1, 7, 151, 2010, 9999999}) {
        EXPECT_EQ(HandlePlayerListCommand(Panel(), code, lastSort), EPlayerListAction::NotMine) << code;
        EXPECT_EQ(lastSort, 30);
    }
    // A column code without a column is remembered but sorts nothing.
    EXPECT_EQ(HandlePlayerListCommand(Panel(), 36, lastSort), EPlayerListAction::Done);
    // Contrast with the loop above: 36 is answered as Done and replaces the remembered code, even
    // though the list keeps its order.
    EXPECT_EQ(lastSort, 36);
    EXPECT_EQ(NamesInOrder(Panel()), order);
}

TEST_F(PlayerListControlsTest, EveryHeaderRowReadsAtTheFontsOwnSize) {
    // A caption too wide for its button would be drawn smaller than its neighbours: the
    // fielding letters of General Ratings and the Salary Info headers were.
    for (int mode = LIST_VIEW_BATTING_STATS; mode <= LIST_VIEW_SALARY_INFO; ++mode) {
        SCOPED_TRACE(mode);
        Panel().m_displayMode = mode;
        CScreenButtons buttons;
        BuildPlayerListButtons(Panel(), buttons);
        // Emptied after the buttons are built, so the log holds only what DrawAll writes.
        headless::ClearDrawLog();
        buttons.DrawAll();
        int headers = 0;
        for (const CDrawRecord& r : headless::DrawLog()) {
            // Keeps only text that starts within the header row, with its upper edge included and
            // its lower one left out. The row of buttons above ends at TOP - 36 and so falls
            // outside.
            if (r.kind != EDrawKind::Text || r.top < TOP - 31 || r.top >= TOP - 11)
                continue;
            ++headers;
            EXPECT_EQ(r.cellHeight, 0) << r.text;
        }
        // Twelve buttons come before the headers, and each of the others must have written one
        // text. Without this count an empty draw log would pass the size check.
        EXPECT_EQ(headers, buttons.Count() - 12);
    }
}
