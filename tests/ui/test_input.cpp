// Mouse and keyboard polling of the screen loops.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/headless.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "screens/PickLists.h"
#include "support/DisplayFixture.h"
#include "ui/MessagePanel.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/input.h"

namespace {
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        CDisplayOptions options;
        options.graphicsIni = "fullscreen mode,no\n";
        options.fonts = false;
        m_display = std::make_unique<CHeadlessDisplay>(options);
        ASSERT_EQ(m_display->Open(), 0);
    }
    std::unique_ptr<CHeadlessDisplay> m_display;
};

// One screen-loop pass as every screen runs it: what it saw of the input.
struct CPass {
    bool clicked = false;
    int x = -1, y = -1;
    int key = 0;
};

CPass LoopPass() {
    CPass pass;
    g_command = CMD_NONE;
    LoopIdleHook();
    if (PollLeftClick()) {
        pass.clicked = true;
        pass.x = GetMouseX();
        pass.y = GetMouseY();
    }
    CWindowMessage message;
    if (PeekWindowMessage(message, true)) {
        DispatchWindowMessage(message);
        if (message.message == WM_KEYDOWN) {
            pass.key = message.key;
            if (message.key == VK_ESCAPE)
                g_command = CMD_CLOSE;
        }
    }
    return pass;
}
} // namespace

TEST_F(InputTest, AClickOnEmptySpaceIsReportedByTwoPolls) {
    headless::Click(300, 200);
    std::vector<CPass> clicks;
    try {
        for (;;) {
            const CPass pass = LoopPass();
            if (pass.clicked)
                clicks.push_back(pass);
        }
    } catch (const headless::CScriptExhausted&) {
    }
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].x, 300);
    EXPECT_EQ(clicks[0].y, 200);
    EXPECT_FALSE(g_leftButtonDown);
}

TEST_F(InputTest, ScreenLoopEndsOnCloseOrEscape) {
    headless::Key(VK_DOWN);
    headless::Close();
    int passes = 0;
    while (g_command != CMD_QUIT) {
        LoopPass();
        ASSERT_LT(++passes, 100);
    }
    EXPECT_EQ(g_command, CMD_QUIT);

    headless::Key(VK_ESCAPE);
    for (passes = 0; g_command != CMD_CLOSE; ++passes) {
        LoopPass();
        ASSERT_LT(passes, 100);
    }
    EXPECT_THROW(for (;;) LoopPass(), headless::CScriptExhausted); // nothing more to read
}

TEST_F(InputTest, WaitKeyUpLosesCharactersAndClicksButNotAClose) {
    headless::Key(VK_RETURN); // the key down is taken by the screen; WaitKeyUp meets the rest
    headless::Type("ab");
    headless::Click(10, 10);
    headless::Close();
    headless::Key('Z');
    CWindowMessage message;
    ASSERT_TRUE(PeekWindowMessage(message, true));
    ASSERT_EQ(message.message, WM_KEYDOWN);
    WaitKeyUp();
    EXPECT_EQ(g_command, CMD_NONE);
    EXPECT_FALSE(g_leftButtonDown);

    // Now everything up to the next key-up: the typed characters and the click are gone,
    // the close still counts.
    WaitKeyUp(); // "a"
    WaitKeyUp(); // "b"
    WaitKeyUp(); // the click and the close, then 'Z'
    EXPECT_EQ(g_command, CMD_QUIT);
    EXPECT_FALSE(g_leftButtonDown);
    EXPECT_EQ(headless::StepsLeft(), 0u);
}

TEST_F(InputTest, WaitingForButtonReleases) {
    headless::Press(100, 100);
    headless::MoveMouse(120, 130);
    headless::Release(140, 150);
    while (!LoopPass().clicked) {
    }
    WaitLeftButtonRelease();
    EXPECT_FALSE(g_leftButtonDown);
    EXPECT_EQ(GetMouseX(), 140); // the release was the last message retrieved
    EXPECT_EQ(GetMouseY(), 150);

    headless::RightClick(50, 60);
    EXPECT_FALSE(PollLeftClick()); // the move to the button
    CWindowMessage move;
    ASSERT_TRUE(PeekWindowMessage(move, true));
    EXPECT_TRUE(PollRightClick());
    WaitRightButtonRelease();
    EXPECT_FALSE(g_rightButtonDown);
    EXPECT_EQ(GetMouseX(), 50);
    // Nothing is held: a button that tracked its own press took the release already, and the
    // wait returns without taking the input meant for what comes next.
    headless::Key(VK_ESCAPE);
    WaitLeftButtonRelease();
    EXPECT_EQ(headless::StepsLeft(), 1u);
    while (headless::StepsLeft() > 0)
        LoopPass();
    headless::Press(70, 80);
    while (!LoopPass().clicked) {
    }
    EXPECT_THROW(WaitLeftButtonRelease(), headless::CScriptExhausted); // a release that never comes
}

// Once the program is to end, a held button is let go, a poll of the empty queue sees a close
// (the poll after a close finds it empty, so a loop that empties the queue ends), and every
// question takes its cancel answer without waiting for input.
TEST_F(InputTest, QuestionsTakeTheirCancelAnswerOnceTheProgramIsToEnd) {
    headless::Press(100, 100);
    CWindowMessage message;
    do {
        ASSERT_TRUE(PeekWindowMessage(message, true));
    } while (message.message != WM_LBUTTONDOWN);
    RequestTermination();
    struct CForget {
        ~CForget() { ClearTerminationRequest(); }
    } forget;
    for (const int kind : {WM_LBUTTONUP, WM_CLOSE, 0, WM_CLOSE, 0, WM_CLOSE}) {
        ASSERT_EQ(PeekWindowMessage(message, true), kind != 0);
        if (kind != 0) {
            EXPECT_EQ(message.message, kind);
        }
    }
    EXPECT_EQ(AskQuestion("DELETE EVERYTHING?", ""), EAnswer::CANCELLED);
    EXPECT_EQ(ShowMessage("Something to read", ""), CMD_CLOSE);
    EXPECT_EQ(PromptForText("Name?", ""), std::nullopt);
    EXPECT_EQ(ChooseTeam("CHOOSE AWAY TEAM"), 0);
    WaitKeyUp();
    WaitForKeyOrClick();
    EXPECT_FALSE(ReadYesOrNo());
}
