// The pause, the yes-or-no question and the ballpark picture of a displayed game.
#include "gamescreen/PromptingGameScreen.h"

#include "engine/GameState.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
// The announcer's own colour, which the commentary goes back to after a prompt.
constexpr int ANNOUNCER_COLOR = 100;
constexpr int PAUSE_COLOR = 6;
constexpr int QUESTION_COLOR = 7;
constexpr int PAUSE_FONT = 1; // the commentary's font, whatever a screen drawn before left
} // namespace

void CPromptingGameScreen::PauseForKey(CGameState& game) {
    SetTextAlignment(TEXT_ALIGN_LEFT);
    SelectFontIndex(PAUSE_FONT);
    SetTextColorIndex(PAUSE_COLOR);
    DrawShadowedText(340, 743, "Press a key or mouse button to continue...");
    PresentScreen();
    // The screen's own wait: a game screen shows its boxes as they stand before it waits.
    WaitForKeyOrClick(game);
    SetTextColorIndex(ANNOUNCER_COLOR);
}

void CPromptingGameScreen::WaitForKeyOrClick(CGameState&) { ::WaitForKeyOrClick(); }

bool CPromptingGameScreen::AskYesNo(CGameState& game, const std::string& question) {
    SetTextColorIndex(QUESTION_COLOR);
    game.SayLine(question);
    SetTextColorIndex(ANNOUNCER_COLOR);
    return ReadYesOrNo();
}

void CPromptingGameScreen::LoadParkBackground(CGameState&, const std::string& path) {
    // A missing or damaged picture leaves the background as it was.
    LoadBitmapFile(g_backgroundSurface.get(), path);
}
