// The input turn every screen takes: its click targets in order, the right click, the message
// read after a click, and the screen's own keys before Escape and the buttons' keys; on the
// headless display with scripted input.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/headless.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "ui/ScreenButtons.h"
#include "ui/commands.h"
#include "ui/input.h"

namespace {
constexpr int OK_COMMAND = 500;

class ScreenTurnTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        m_buttons.Add(100, 100, 200, 140, OK_COMMAND, false, "OK");
        m_buttons.Add(300, 100, 400, 140, OK_COMMAND + 1, false, "Other");
        m_buttons.m_focusedButton = 0;
    }

    // Turns until one leaves a command, which it returns; CMD_NONE when the script ran out.
    int RunTurns(const CScreenTurn& turn) {
        try {
            for (;;)
                if (m_buttons.TakeTurn(turn) != CMD_NONE)
                    return g_command;
        } catch (const headless::CScriptExhausted&) {
            return CMD_NONE;
        }
    }

    CHeadlessDisplay m_display;
    CScreenButtons m_buttons;
};
} // namespace

TEST_F(ScreenTurnTest, AClickTriesTheTargetsInOrderUntilOneSetsACommand) {
    std::vector<int> tried;
    CScreenTurn turn;
    turn.clickTargets = {[&tried] { tried.push_back(1); }, m_buttons.ClickTarget(),
                         [&tried] { tried.push_back(3); }};

    // Off the buttons every target has its try, in order (the press untaken by any target is
    // reported again when its message is read, so the round may come twice).
    headless::Click(600, 600);
    EXPECT_EQ(RunTurns(turn), CMD_NONE);
    ASSERT_GE(tried.size(), 2u);
    for (std::size_t i = 0; i < tried.size(); ++i)
        EXPECT_EQ(tried[i], i % 2 == 0 ? 1 : 3) << i;

    // On a button: its code stops the targets after it.
    tried.clear();
    headless::Click(150, 120);
    EXPECT_EQ(RunTurns(turn), OK_COMMAND);
    EXPECT_EQ(tried, (std::vector<int>{1}));
}

namespace {
// A click target that sets a command and follows the press to its release, after which the
// user's next input (an Escape) is already waiting, as when a key comes while a click is
// handled.
std::function<void()> TargetSetting(int command) {
    return [command] {
        g_command = command;
        WaitLeftButtonRelease();
        CWindowMessage next;
        while (!PeekWindowMessage(next, false)) {
        }
    };
}
} // namespace

TEST_F(ScreenTurnTest, TheMessageAfterAClickIsReadOnlyWhenTheScreenSaysSo) {
    struct CCase {
        int command;
        EDialogMessage when;
        int expected; // after the turn of the click
        int next;     // after the next turn: the Escape when it was left waiting
    };
    const CCase cases[] = {
        {OK_COMMAND, EDialogMessage::UnlessPressed, OK_COMMAND, CMD_CLOSE},
        {OK_COMMAND, EDialogMessage::Always, CMD_CLOSE, CMD_NONE},
        // A quit is never overwritten: no input is read after it, and the Escape waits.
        {CMD_QUIT, EDialogMessage::Always, CMD_QUIT, CMD_CLOSE},
    };
    for (const CCase& c : cases) {
        CScreenTurn turn;
        turn.clickTargets = {TargetSetting(c.command)};
        turn.message = c.when;
        headless::QuickClick(600, 600);
        headless::Key(VK_ESCAPE);
        EXPECT_EQ(RunTurns(turn), c.expected);
        EXPECT_EQ(RunTurns(turn), c.next);
        while (RunTurns(turn) != CMD_NONE) {
        }
    }
}

TEST_F(ScreenTurnTest, ARightClickGoesToTheScreensActionOnly) {
    int rightClicks = 0;
    CScreenTurn turn;
    headless::RightClick(600, 600);
    EXPECT_EQ(RunTurns(turn), CMD_NONE);

    turn.rightClick = [&rightClicks] {
        ++rightClicks;
        g_command = CMD_CLOSE;
    };
    headless::RightClick(600, 600);
    EXPECT_EQ(RunTurns(turn), CMD_CLOSE);
    EXPECT_EQ(rightClicks, 1);
}

TEST_F(ScreenTurnTest, TheScreensKeysComeBeforeEscapeAndTheButtonKeys) {
    struct CCase {
        const char* name;
        int key;
        std::vector<CScreenKey> keys;
        bool escapeCloses, buttonKeys;
        int expected;
        int focused; // the focused button after the key
    };
    const CCase cases[] = {
        {"an arrow moves the focus", VK_RIGHT, {}, true, true, CMD_NONE, 1},
        {"an own key acts", VK_RIGHT, {{VK_RIGHT, [] { g_command = 7; }}}, true, true, 7, 0},
        {"a key listed without an action is ignored", VK_DOWN, ScrollKeys({}, {}), true, true, CMD_NONE, 0},
        {"Escape closes", VK_ESCAPE, {}, true, true, CMD_CLOSE, 0},
        {"Escape closes nothing here", VK_ESCAPE, {}, false, true, CMD_NONE, 0},
        {"no button keys", VK_RIGHT, {}, true, false, CMD_NONE, 0},
        {"an own Escape", VK_ESCAPE, {{VK_ESCAPE, [] { g_command = 9; }}}, true, true, 9, 0},
    };
    for (const CCase& c : cases) {
        m_buttons.m_focusedButton = 0;
        CScreenTurn turn;
        turn.keys = c.keys;
        turn.escapeCloses = c.escapeCloses;
        turn.buttonKeys = c.buttonKeys;
        headless::Key(c.key);
        EXPECT_EQ(RunTurns(turn), c.expected) << c.name;
        EXPECT_EQ(m_buttons.m_focusedButton, c.focused) << c.name;
    }
}

// A window close is the turn's quit in both ways of reading the message, and leaves the queue
// with it: the turn after reads the input behind it. The program's end is the quit whatever the
// turn's click set, so no command starts after it.
TEST_F(ScreenTurnTest, AWindowCloseAndTheEndAreTheTurnsQuit) {
    for (const EDialogMessage when : {EDialogMessage::Always, EDialogMessage::UnlessPressed}) {
        SCOPED_TRACE(when == EDialogMessage::Always ? "always read" : "read unless pressed");
        headless::Close();
        headless::Click(150, 120);
        EXPECT_EQ(m_buttons.TakeDialogTurn(when), CMD_QUIT);
        int command = CMD_NONE;
        for (int turn = 0; turn < 5 && command == CMD_NONE; ++turn)
            command = m_buttons.TakeDialogTurn(when);
        EXPECT_EQ(command, OK_COMMAND);
        EXPECT_EQ(headless::StepsLeft(), 0u);
    }

    headless::Click(150, 120);
    CWindowMessage message;
    PeekWindowMessage(message, false); // the click waits in the queue as the end is asked
    RequestTermination();
    EXPECT_EQ(m_buttons.TakeDialogTurn(EDialogMessage::UnlessPressed), CMD_QUIT);
    EXPECT_EQ(m_buttons.TakeDialogTurn(EDialogMessage::Always), CMD_QUIT);
    ClearTerminationRequest();
}
