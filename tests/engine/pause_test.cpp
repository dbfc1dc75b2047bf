// The pause of a displayed game: waiting for a key or a click.
#include <algorithm>

#include <gtest/gtest.h>

#include "gamescreen/PromptingGameScreen.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "support/EngineFixture.h"
#include "ui/commands.h"
#include "ui/input.h"

namespace {

// Every test runs against a newly opened headless display with full screen mode switched off. The
// member owns the display, so it stays alive until the test body is done. Tests queue keys, clicks
// or a close beforehand, because a wait takes its input from that queue.
class PauseTest : public ::testing::Test {
protected:
    void SetUp() override {
        CDisplayOptions options;
        options.graphicsIni = "fullscreen mode,no\n";
        m_display = std::make_unique<CHeadlessDisplay>(options);
        ASSERT_EQ(m_display->Open(), 0);
    }
    std::unique_ptr<CHeadlessDisplay> m_display;
};

TEST_F(PauseTest, WaitEndsWithAKeyOrAClickAndLeavesTheRest) {
    headless::Click(500, 400);
    // The steps of a click and of a key are measured here, so the expectations hold however many
    // steps either one takes.
    const std::size_t clickSteps = headless::StepsLeft();
    headless::Key('A');
    const std::size_t keySteps = headless::StepsLeft() - clickSteps;
    headless::Click(500, 400);
    WaitForKeyOrClick(); // the click
    EXPECT_EQ(headless::StepsLeft(), keySteps + clickSteps);
    WaitForKeyOrClick(); // the key
    EXPECT_EQ(headless::StepsLeft(), clickSteps);
}

TEST_F(PauseTest, ClosingTheWindowEndsTheWait) {
    g_command = CMD_NONE;
    headless::Close();
    WaitForKeyOrClick();
    EXPECT_EQ(g_command, CMD_QUIT);
}

TEST_F(PauseTest, PauseShowsItsLineAndEmptiesThePlayByPlay) {
    CPromptingGameScreen screen;
    CGameScreen* const previous = g_gameScreen;
    // The screen is the global one only while the play state is constructed, and the earlier
    // pointer is back before the pause runs.
    g_gameScreen = &screen;
    CPlayState play;
    g_gameScreen = previous;
    CGameState& game = play.Game();
    game.m_pbpLines.push_back(std::make_unique<CPlayByPlayLine>());
    game.m_pbpLineCount = 6;
    headless::ClearDrawLog();
    headless::Key(VK_SPACE);
    game.PauseForKey();
    const auto texts = headless::TextsDrawn();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Press a key or mouse button to continue..."),
              texts.end());
    // The count goes from 6 to 1, not to 0, although the list itself ends up empty.
    EXPECT_EQ(game.m_pbpLineCount, 1);
    EXPECT_TRUE(game.m_pbpLines.empty());
}

} // namespace
