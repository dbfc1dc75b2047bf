// CSimOptionsScreen: the eleven yes/no options of the league that govern simulated games (a
// pause after each, the questions for human-managed teams, game logs, and the moments for
// which a simulated game is switched to the game screen). They are bytes of the league record
// and reach league.dat with it.
#pragma once

#include <cstdint>

#include "ui/ScreenButtons.h"

class CLeague;

// Button codes: each toggles one option.
enum : int {
    SIMOPT_DELAY_BETWEEN_GAMES = 1,
    SIMOPT_NOTICE_INJURIES = 2,
    SIMOPT_NOTICE_TRADE_OFFERS = 3,
    SIMOPT_JUMP_NO_HITTER = 4,
    SIMOPT_JUMP_EIGHTEEN_STRIKEOUTS = 5,
    SIMOPT_JUMP_THREE_HOMERS = 6,
    SIMOPT_JUMP_FIVE_HITS = 7,
    SIMOPT_JUMP_NINE_RBI = 8,
    SIMOPT_JUMP_3000TH_HIT = 9,
    SIMOPT_JUMP_500TH_HOMER = 10,
    SIMOPT_GENERATE_GAME_LOGS = 11,
};

// The option byte a code toggles; null for any other code.
uint8_t* SimOptionByte(CLeague& league, int code);

class CSimOptionsScreen {
public:
    // Fades in and draws.
    CSimOptionsScreen();
    ~CSimOptionsScreen();
    CSimOptionsScreen(const CSimOptionsScreen&) = delete;
    CSimOptionsScreen& operator=(const CSimOptionsScreen&) = delete;

    void Draw();
    // Until " OK " or Escape (CMD_CLOSE); options toggle at once.
    void Run();
    void FocusNext() { m_buttons.FocusNext(); }
    void FocusPrevious() { m_buttons.FocusPrevious(); }
    void ActivateFocused() { m_buttons.ActivateFocused(); }
    void HitTestButtons() { m_buttons.HandleClick(); }

    CScreenButtons m_buttons;
};
