// The position popup: its row of buttons with P and DH only when offered, its place below the
// mouse kept on the screen, the answers, and the keys and window commands that are no answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/drawlog.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "teamscreens/PositionPopup.h"
#include "ui/commands.h"

namespace {
class PositionPopupTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(m_display.Open(), 0); }
    ~PositionPopupTest() override { g_command = CMD_NONE; }

    static void PointMouseAt(int x, int y) {
        headless::MoveMouse(x, y);
        CWindowMessage message;
        while (!PeekWindowMessage(message, true)) {
        }
    }
    static std::vector<std::string> Captions(const CPositionPopup& popup) {
        std::vector<std::string> captions;
        for (int i = 0; i < popup.m_buttons.Count(); ++i)
            captions.push_back(popup.m_buttons.At(i)->m_caption);
        return captions;
    }
    static const CDrawRecord* LastQuad() {
        const CDrawRecord* found = nullptr;
        for (const CDrawRecord& record : headless::DrawLog())
            if (record.kind == EDrawKind::Quad)
                found = &record;
        return found;
    }

    static CDisplayOptions FullScreen() {
        CDisplayOptions options;
        options.graphicsIni = "fullscreen mode,yes\n";
        return options;
    }

    // Full screen, where a restored display asks for a redraw.
    CHeadlessDisplay m_display{FullScreen()};
};
} // namespace

TEST_F(PositionPopupTest, RowLeavesThePlacesOfPositionsNotOffered) {
    PointMouseAt(700, 300);
    headless::ClearDrawLog();
    CPositionPopup popup("J. Smith", false, false);
    EXPECT_EQ(popup.m_top, 325);
    EXPECT_EQ(Captions(popup), (std::vector<std::string>{"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"}));
    for (int i = 0; i < popup.m_buttons.Count(); ++i) {
        const CScreenButton& button = *popup.m_buttons.At(i);
        EXPECT_EQ(button.m_left, 720 + 30 * i);
        EXPECT_EQ(button.m_right - button.m_left, 28);
        EXPECT_EQ(button.m_top, 375);
        EXPECT_EQ(button.m_bottom, 395);
    }
    const CDrawRecord* panel = LastQuad();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->left, 675);
    EXPECT_EQ(panel->right, 1005);
    EXPECT_EQ(panel->top, 325);
    bool titled = false;
    for (const std::string& text : headless::TextsDrawn())
        titled = titled || text == "Position for J. Smith :";
    EXPECT_TRUE(titled);

    CPositionPopup both("J. Smith", true, true);
    ASSERT_EQ(both.m_buttons.Count(), 10);
    EXPECT_EQ(both.m_buttons.At(0)->m_left, 690);
    EXPECT_EQ(both.m_buttons.At(9)->m_left, 960);
}

TEST_F(PositionPopupTest, StaysOnTheScreenNearTheBottom) {
    EXPECT_EQ(PositionPopupTop(300), 325);
    EXPECT_EQ(PositionPopupTop(648), 673);
    EXPECT_EQ(PositionPopupTop(740), 673);
    PointMouseAt(800, 740);
    CPositionPopup popup("J. Smith", false, false);
    EXPECT_EQ(popup.m_top, 673);
    EXPECT_EQ(popup.m_buttons.At(0)->m_bottom, 743);
}

TEST_F(PositionPopupTest, AnOfferedButtonAnswersWithItsPosition) {
    struct CCase {
        int x;
        bool designatedHitter;
        int expected;
    };
    for (const CCase& c : {CCase{845, false, 6}, CCase{965, true, 10}, CCase{695, false, 0}}) {
        PointMouseAt(800, 300);
        // A click where no button is offered (the P place without the flag) answers nothing;
        // the window's close then ends the popup with 0.
        headless::Click(c.x, 385);
        if (c.expected == 0)
            headless::Close();
        EXPECT_EQ(ChoosePlayerPosition("J. Smith", false, c.designatedHitter), c.expected) << c.x;
        EXPECT_EQ(g_command, CMD_NONE);
        EXPECT_EQ(headless::StepsLeft(), 0u);
    }
}

TEST_F(PositionPopupTest, EscapeAndARedrawLeaveItOpen) {
    PointMouseAt(800, 300);
    headless::Key(VK_ESCAPE);
    headless::Activate();
    headless::Minimize();
    headless::Activate(); // a display restored: CMD_REDRAW
    headless::Click(755, 385);
    headless::ClearDrawLog();
    EXPECT_EQ(ChoosePlayerPosition("J. Smith", true, false), 3);
    int titles = 0;
    for (const std::string& text : headless::TextsDrawn())
        titles += text == "Position for J. Smith :" ? 1 : 0;
    EXPECT_EQ(titles, 4); // shadow and text, drawn again after the restore
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(g_command, CMD_NONE);
}
