// The SIMULATE UNTIL dialog: its buttons for each opening inning, the answer of every button,
// and the keys and window events that must not end it or become an inning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamescreen/SimulateUntilDialog.h"
#include "platform/headless.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "ui/commands.h"

namespace {

// Checks the dialog without a user: each test queues presses, keys or window events through
// headless, and Run then takes them in order and returns an inning number, or 0 for the end of the
// game. Input therefore has to be queued before Run is called. The dialog draws itself when
// constructed, so layout and heading are checked without running it. The draw log, the input queue
// and g_command are shared state, which the fixture or the test puts back.
class SimulateUntilDialogTest : public ::testing::Test {
protected:
    explicit SimulateUntilDialogTest(const std::string& graphicsIni = "fullscreen mode,no\n")
        : m_display(Options(graphicsIni)) {
        // EXPECT, not ASSERT: a fatal assertion returns from its function, which a constructor
        // does not allow.
        EXPECT_EQ(m_display.Open(), 0);
        headless::ClearDrawLog();
    }
    ~SimulateUntilDialogTest() override { g_command = CMD_NONE; }

    static CDisplayOptions Options(const std::string& graphicsIni) {
        CDisplayOptions options;
        options.graphicsIni = graphicsIni;
        return options;
    }
    static void ClickAt(int x, int y) {
        headless::Press(x, y);
        headless::Release(x, y);
    }
    // Counts whole-string matches, so a longer text that contains this one is not counted.
    static int Count(const std::string& text) {
        int n = 0;
        for (const std::string& drawn : headless::TextsDrawn())
            n += drawn == text ? 1 : 0;
        return n;
    }

    CHeadlessDisplay m_display;
};

class FullScreenSimulateUntilDialogTest : public SimulateUntilDialogTest {
protected:
    FullScreenSimulateUntilDialogTest() : SimulateUntilDialogTest("fullscreen mode,yes\n") {}
};

} // namespace

TEST_F(SimulateUntilDialogTest, OffersEachLaterInningThenEnd) {
    struct CCase {
        int inning;
        std::vector<std::string> captions;
    };
    const CCase cases[] = {
        {1, {"2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "End"}},
        {3, {"4th", "5th", "6th", "7th", "8th", "9th", "End"}},
        {8, {"9th", "End"}},
        {9, {"End"}},
        {12, {"End"}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.inning);
        // Without this, the heading drawn for an earlier case would satisfy the search below.
        headless::ClearDrawLog();
        const CSimulateUntilDialog dialog(c.inning);
        const CScreenButtons& buttons = dialog.Buttons();
        // Fatal on a mismatch, because the loop indexes the captions by button number.
        ASSERT_EQ(buttons.Count(), static_cast<int>(c.captions.size()));
        for (int i = 0; i < buttons.Count(); ++i) {
            const CScreenButton& button = *buttons.At(i);
            const bool end = i + 1 == buttons.Count();
            EXPECT_EQ(button.m_caption, c.captions[static_cast<std::size_t>(i)]);
            EXPECT_EQ(button.m_left, 365 + 32 * i);
            EXPECT_EQ(button.m_right, button.m_left + (end ? 35 : 30));
            EXPECT_EQ(button.m_top, 395);
            EXPECT_EQ(button.m_bottom, 415);
            // Opening in the 3rd, button 0 carries 3 + 1 + 0 = 4, the "4th"; from the 9th on,
            // button 0 is already "End".
            EXPECT_EQ(button.m_command, end ? SIMULATE_UNTIL_END : c.inning + 1 + i);
        }
        EXPECT_EQ(buttons.m_focusedButton, 0);
        bool heading = false;
        for (const CDrawRecord& r : headless::DrawLog())
            heading = heading || (r.kind == EDrawKind::Text && r.text == "SIMULATE UNTIL:" && r.left == 510 &&
                                  r.top == 375 && r.font == 5 && r.color == 6);
        EXPECT_TRUE(heading);
    }
    // The first and last buttons of the 1st: "2nd" and "End".
    const CSimulateUntilDialog first(1);
    EXPECT_EQ(first.Buttons().At(8)->m_left, 621);
    EXPECT_EQ(first.Buttons().At(8)->m_right, 656);
}

TEST_F(SimulateUntilDialogTest, EachButtonAnswersItsInningAndEndAnswersZero) {
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        CSimulateUntilDialog dialog(1);
        // The middle of a 30-wide button: for i = 1, x is 412 within 397 to 427. For "End", 636
        // falls within 621 to 656.
        ClickAt(380 + 32 * i, 405);
        EXPECT_EQ(dialog.Run(), i < 8 ? i + 2 : 0);
        // Both the press and the release must be used up, so the dialog may not end on the press
        // alone.
        EXPECT_EQ(headless::StepsLeft(), 0u);
    }
}

TEST_F(SimulateUntilDialogTest, KeysMoveTheFocusButOnlyAButtonEndsIt) {
    CSimulateUntilDialog dialog(6);
    // Escape, Enter on an inning button and letters do nothing; the focus wraps both ways.
    for (int key : {VK_ESCAPE, VK_RETURN, int{'7'}, VK_LEFT})
        headless::Key(key);
    ClickAt(412, 405); // "8th"
    // Four buttons are open in the 6th, so Left from 0 wraps to 3. The click on button 1 gives the
    // answer but leaves the focus at 3.
    EXPECT_EQ(dialog.Run(), 8);
    EXPECT_EQ(dialog.Buttons().m_focusedButton, 3);
    CSimulateUntilDialog again(6);
    headless::Key(VK_RIGHT);
    headless::Key(VK_DOWN);
    // x 365 is the left edge of "7th", which counts as inside the button.
    ClickAt(365, 405);
    EXPECT_EQ(again.Run(), 7);
    EXPECT_EQ(again.Buttons().m_focusedButton, 2);
}

TEST_F(SimulateUntilDialogTest, AClosedWindowOrAStopEndsItAsEnd) {
    CSimulateUntilDialog dialog(2);
    headless::Close();
    EXPECT_EQ(dialog.Run(), 0);
    EXPECT_EQ(g_command, CMD_NONE);

    CSimulateUntilDialog stopped(2);
    RequestTermination();
    const int answer = stopped.Run(); // no input scripted: it must not wait
    // Cleared straight after Run so that the request does not reach later tests.
    ClearTerminationRequest();
    EXPECT_EQ(answer, 0);
}

TEST_F(FullScreenSimulateUntilDialogTest, ARegainedDisplayRedrawsItAndItStaysOpen) {
    CSimulateUntilDialog dialog(4);
    // Measured rather than assumed to be 1, since one drawing may write the heading more than
    // once.
    const int once = Count("SIMULATE UNTIL:");
    headless::Activate();
    headless::Minimize();
    headless::Activate();
    ClickAt(380, 405); // "5th"
    EXPECT_EQ(dialog.Run(), 5);
    // The constructor's drawing plus a single redraw, although the window is activated twice.
    EXPECT_EQ(Count("SIMULATE UNTIL:"), 2 * once);
}
