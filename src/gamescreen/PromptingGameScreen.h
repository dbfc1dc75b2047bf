// The part of a displayed game's screen that every game screen shares: the pause line and
// the wait for a key or a click, a human side's yes-or-no question in the commentary, and
// the ballpark's picture behind the game. Game screens derive from it; the screen of the
// finished game's box score is one.
#pragma once

#include <string>

#include "engine/GameSeams.h"

class CPromptingGameScreen : public CGameScreen {
public:
    void PauseForKey(CGameState& game) override;
    void WaitForKeyOrClick(CGameState& game) override;
    bool AskYesNo(CGameState& game, const std::string& question) override;
    void LoadParkBackground(CGameState& game, const std::string& path) override;
};
