// The choice popups: view or delete at the mouse (also past the screen's edge), the position
// or role popup, the new player's position through the league panel seam; their answers,
// g_command afterwards, and the window's commands that are no answer.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "league/LeagueUi.h"
#include "platform/headless.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "ui/ChoicePopups.h"
#include "ui/PanelLeagueUi.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"

namespace {
// Drives the popups' choice functions on a headless display: a test scripts clicks, keys or a
// window close, then calls the function, which uses up that input until it has an answer. The
// script must be laid down before the call, because the call does not return while the popup is
// open. Results are read from the returned answer, from the global g_command and from the log of
// drawn records. That log keeps growing until it is cleared, so tests clear it just before the
// drawing they mean to inspect.
class ChoicePopupTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(m_display.Open(), 0); }

    CHeadlessDisplay m_display;
};

// Counts draw records, not visible titles: a shadowed text is logged twice, once for the shadow
// and once for the text.
int CountTexts(const std::string& text) {
    int count = 0;
    for (const CDrawRecord& record : DrawnRecords(EDrawKind::Text))
        count += record.text == text ? 1 : 0;
    return count;
}

// A restored full-screen display, which stores CMD_REDRAW.
void RestoreDisplay() {
    // Called before the popup opens; the redraw it causes still takes place while the popup is
    // running.
    headless::Activate();
    headless::Minimize();
    headless::Activate();
}
} // namespace

TEST_F(ChoicePopupTest, ViewOrDeleteOpensAtTheMouseEvenPastTheEdge) {
    PointMouseAt(900, 700);
    // The constructor already draws the popup, so the log has to be empty before it; the checks
    // below run before Run().
    headless::ClearDrawLog();
    CViewOrDeletePopup popup("Joe Jackson");
    const std::vector<CDrawRecord> quads = DrawnRecords(EDrawKind::Quad);
    ASSERT_FALSE(quads.empty());
    // The panel opens 2 pixels right of and below the mouse and is 200 by 75. It is not pushed
    // back onto the 1024 by 768 screen: its right edge is 1102 and its bottom 777.
    EXPECT_EQ(quads.back().left, 902);
    EXPECT_EQ(quads.back().top, 702);
    EXPECT_EQ(quads.back().right, 1102);
    EXPECT_EQ(quads.back().bottom, 777);
    EXPECT_EQ(quads.back().alpha, 220);
    const CDrawRecord* title = FindDrawnText("Joe Jackson");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->left, 912);
    EXPECT_EQ(title->top, 712);
    EXPECT_EQ(title->font, 5);
    EXPECT_EQ(title->color, 100);
    EXPECT_EQ(title->align, TEXT_ALIGN_LEFT);

    // Must be an ASSERT, since the two references below need both buttons to exist.
    ASSERT_EQ(popup.m_buttons.Count(), 2);
    const CScreenButton& view = *popup.m_buttons.At(0);
    const CScreenButton& remove = *popup.m_buttons.At(1);
    EXPECT_EQ(view.m_caption, "View / Edit");
    // Buttons are 85 by 20, start 10 pixels inside the panel and have a 10 pixel gap: 912 to 997,
    // then 1007 to 1092. Only the first 17 pixels of Delete are on the screen, and the click at
    // 1015 falls there.
    EXPECT_EQ((std::vector<int>{view.m_left, view.m_top, view.m_right, view.m_bottom}),
              (std::vector<int>{912, 742, 997, 762}));
    EXPECT_EQ(remove.m_caption, "Delete");
    EXPECT_EQ((std::vector<int>{remove.m_left, remove.m_top, remove.m_right, remove.m_bottom}),
              (std::vector<int>{1007, 742, 1092, 762}));

    // Its visible part answers.
    headless::Click(1015, 750);
    EXPECT_EQ(popup.Run(), CHOICE_DELETE);
}

TEST_F(ChoicePopupTest, ViewOrDeleteAnswersAndClearsTheCommand) {
    struct CCase {
        std::function<void()> script;
        int answer;
    };
    const CCase cases[] = {
        {[] { headless::Click(940, 750); }, CHOICE_VIEW},
        {[] { headless::Click(1020, 755); }, CHOICE_DELETE},
        // A close is no delete.
        {[] { headless::Close(); }, CHOICE_NONE},
        // Keys answer nothing; a click beside the buttons neither.
        {[] {
             // Right and Return would pick Delete if keys moved a selection, and x 1000 falls in
             // the gap between 997 and 1007. Only the last click, at 950, may answer.
             headless::Key(VK_ESCAPE);
             headless::Key(VK_RETURN);
             headless::Key(VK_RIGHT);
             headless::Key(VK_RETURN);
             headless::Click(1000, 750);
             headless::Click(950, 750);
         },
         CHOICE_VIEW},
    };
    for (const CCase& c : cases) {
        // The popup takes its place from the mouse, so each case sets it again to keep the
        // scripted coordinates on the buttons.
        PointMouseAt(900, 700);
        c.script();
        // A leftover value, so that CMD_NONE afterwards shows the command was really cleared and
        // not just never set.
        g_command = 77;
        EXPECT_EQ(ChooseViewOrDelete("Shoeless Joe"), c.answer);
        EXPECT_EQ(g_command, CMD_NONE);
        // No step may be left over: an earlier step that answered would leave the later ones
        // waiting.
        EXPECT_EQ(headless::StepsLeft(), 0u);
    }
}

TEST_F(ChoicePopupTest, PositionRoleAndNewPlayerPopups) {
    struct CCase {
        const char* name;
        std::function<int()> choose;
        int buttons;
        const char* title;
        int x, y; // the click
        int answer;
        // Unlike view or delete, these popups leave the pressed button's command behind. It equals
        // the answer except for the none button, which stores 10 and answers 0. In the new player
        // popup 10 is a real answer, random.
        int command; // g_command afterwards
    };
    const CCase cases[] = {
        {"role: starter", [] { return ChoosePositionOrRole(true); }, 4, "SELECT ROLE", 430, 380, 1, 1},
        {"role: closer", [] { return ChoosePositionOrRole(true); }, 4, "SELECT ROLE", 590, 389, 3, 3},
        {"role: none", [] { return ChoosePositionOrRole(true); }, 4, "SELECT ROLE", 510, 410, 0, 10},
        {"position: 2B", [] { return ChoosePositionOrRole(false); }, 9, "SELECT POSITION", 540, 380, 4, 4},
        {"position: RF", [] { return ChoosePositionOrRole(false); }, 9, "SELECT POSITION", 600, 405, 9, 9},
        {"position: none", [] { return ChoosePositionOrRole(false); }, 9, "SELECT POSITION", 510, 435, 0, 10},
        {"new player: P", [] { return ChooseNewPlayerPosition(); }, 10, "SELECT POSITION", 390, 385, 1, 1},
        {"new player: RF", [] { return ChooseNewPlayerPosition(); }, 10, "SELECT POSITION", 570, 420, 9, 9},
        {"new player: random", [] { return ChooseNewPlayerPosition(); }, 10, "SELECT POSITION", 630, 420, 10,
         10},
    };
    for (const CCase& c : cases) {
        // Several cases share the title SELECT POSITION, so a title left from the case before
        // would satisfy the search.
        headless::ClearDrawLog();
        headless::Click(c.x, c.y);
        EXPECT_EQ(c.choose(), c.answer) << c.name;
        EXPECT_EQ(g_command, c.command) << c.name;
        // Buttons are drawn raised; the title once, shadowed.
        int captions = 0;
        // Font 1 at 370 or lower on the screen picks out the button captions; the title is in font
        // 2 at 315. The count is a lower bound, as a caption may be logged more than once.
        for (const CDrawRecord& record : DrawnRecords(EDrawKind::Text))
            captions += record.font == 1 && record.top >= 370 ? 1 : 0;
        EXPECT_GE(captions, c.buttons) << c.name;
        const CDrawRecord* title = FindDrawnText(c.title);
        ASSERT_NE(title, nullptr) << c.name;
        EXPECT_EQ(title->left, 510);
        EXPECT_EQ(title->top, 315);
        EXPECT_EQ(title->font, 2);
        EXPECT_EQ(title->color, 6);
        EXPECT_EQ(title->align, TEXT_ALIGN_CENTER);
    }

    // The popups hold four, nine and ten buttons.
    EXPECT_EQ(CPositionRolePopup(true).m_buttons.Count(), 4);
    EXPECT_EQ(CPositionRolePopup(false).m_buttons.Count(), 9);
    const CNewPlayerPositionPopup newPlayer;
    ASSERT_EQ(newPlayer.m_buttons.Count(), 10);
    EXPECT_EQ(newPlayer.m_buttons.At(9)->m_caption, "Random");
    EXPECT_EQ(newPlayer.m_buttons.At(9)->m_left, 605);
    EXPECT_EQ(newPlayer.m_buttons.At(9)->m_top, 405);
    EXPECT_EQ(newPlayer.m_buttons.At(9)->m_bottom, 435);
}

TEST_F(ChoicePopupTest, WindowCommandsAreNoAnswer) {
    struct CPopup {
        std::function<int()> choose;
        int answerAt540; // the button at (540, 380)
    };
    const CPopup popups[] = {
        {[] { return ChoosePositionOrRole(true); }, 2},
        {[] { return ChoosePositionOrRole(false); }, 4},
        {[] { return ChooseNewPlayerPosition(); }, 3},
    };
    for (const CPopup& popup : popups) {
        // The close box: nothing chosen, and the close is spent.
        headless::Close();
        EXPECT_EQ(popup.choose(), 0);
        // Both a close and the none button answer 0. Only g_command tells them apart: CMD_NONE
        // here, 10 after the button.
        EXPECT_EQ(g_command, CMD_NONE);
        // Keys and a click beside the buttons answer nothing.
        headless::Key(VK_ESCAPE);
        headless::Key(VK_RETURN);
        headless::Key(VK_DOWN);
        headless::Key(VK_RETURN);
        headless::Click(350, 320);
        headless::Click(540, 380);
        // This second popup also shows that the close did not linger, as it would have ended at
        // once with 0.
        EXPECT_EQ(popup.choose(), popup.answerAt540);
        EXPECT_EQ(headless::StepsLeft(), 0u);
    }

    // A restored display redraws the popup and keeps it open.
    ASSERT_TRUE(g_fullScreen);
    RestoreDisplay();
    headless::Click(540, 380);
    headless::ClearDrawLog();
    EXPECT_EQ(ChoosePositionOrRole(false), 4);
    // Two draws, the opening and the redraw, each logging the title and its shadow.
    EXPECT_EQ(CountTexts("SELECT POSITION"), 2 * 2);

    PointMouseAt(300, 200);
    RestoreDisplay();
    headless::ClearDrawLog();
    // With the mouse at (300, 200) the panel starts at (302, 202), so View / Edit covers 312 to
    // 397 by 242 to 262.
    headless::Click(320, 250);
    EXPECT_EQ(ChooseViewOrDelete("Redrawn"), CHOICE_VIEW);
    const std::vector<CDrawRecord> quads = DrawnRecords(EDrawKind::Quad);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[1].left, 302); // where it first opened
    EXPECT_EQ(quads[1].top, 202);
}

TEST_F(ChoicePopupTest, ThePanelSeamAsksForTheNewPlayersPosition) {
    CLeagueUi* previous = InstallPanelLeagueUi();
    headless::Click(510, 420);
    // Buttons in this row are 60 pixels apart: 510 is position 8, 570 is 9 and 630 is random.
    EXPECT_EQ(g_leagueUi->ChooseNewPlayerPosition(), 8);
    headless::Close();
    EXPECT_EQ(g_leagueUi->ChooseNewPlayerPosition(), 0);
    // g_leagueUi is global, so later tests would otherwise keep the panel version. The checks
    // above are EXPECTs, which let a failing test still reach this line.
    g_leagueUi = previous;
}

TEST_F(ChoicePopupTest, APopupPutsBackTheScreenItCoveredWhenItCloses) {
    // A closed popup must leave nothing of itself beside the next, smaller question.
    struct CPopup {
        const char* name;
        std::function<int()> choose;
        int x, y; // a button to press
    };
    const CPopup popups[] = {
        {"new player's position", [] { return ChooseNewPlayerPosition(); }, 390, 385},
        {"position", [] { return ChoosePositionOrRole(false); }, 420, 380},
        {"view or delete", [] { return ChooseViewOrDelete("Joe Jackson"); }, 360, 350},
    };
    for (const CPopup& popup : popups) {
        SCOPED_TRACE(popup.name);
        g_colorIndex = 3;
        FillBox(0, 0, 1024, 768);
        // The stripes every 7 pixels make a background that is put back shifted, or as one flat
        // colour, differ from the snapshot.
        g_colorIndex = 1;
        for (int x = 0; x < 1024; x += 7)
            DrawLine(x, 0, x, 768);
        const auto pixels = [] {
            std::vector<uint32_t> all;
            for (int y = 0; y < g_backBuffer->Height(); ++y)
                all.insert(all.end(), g_backBuffer->Row(y), g_backBuffer->Row(y) + g_backBuffer->Width());
            return all;
        };
        // A full copy is needed, because the popup draws into this same back buffer.
        const std::vector<uint32_t> before = pixels();
        // Only view or delete opens at the mouse: its panel starts at (302, 302), which puts View
        // / Edit under the click at (360, 350).
        PointMouseAt(300, 300);
        headless::Click(popup.x, popup.y);
        EXPECT_NE(popup.choose(), 0);
        EXPECT_TRUE(pixels() == before);
    }
}
