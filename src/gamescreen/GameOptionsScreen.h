// CGameOptionsScreen: GAME OPTIONS, shown before a displayed game. The user settles who
// controls each side's offense, defense, substitutions and base running, the park, the
// designated hitter, the play-by-play speed, the warm-up rule and the out-of-town
// scoreboard. Every option acts at once on the game, the speed on the league record.
#pragma once

#include <string>

#include "ui/SavedScreenArea.h"
#include "ui/ScreenButtons.h"

class CGameState;
class CTeam;

// The option buttons' command codes; CONTINUE is CMD_CLOSE.
enum : int {
    OPTION_VISITORS_OFFENSE = 1, // .. 4: visitors' offense, defense, substitutions, base running
    OPTION_HOME_OFFENSE = 5,     // .. 8: the same for the home team
    OPTION_PARK = 9,
    OPTION_USE_DH = 10,
    OPTION_PBP_SPEED = 11,
    OPTION_WARMUP_RULE = 12,
    OPTION_SCOREBOARD = 13,
};

// What the value column shows for a control flag: "Computer", or the team's manager
// ("Human" without one).
std::string ControlValueText(const CTeam& team, bool human);
// "Very Slow" .. "Very Fast"; a stored speed outside 1..5 reads as the speed the
// commentary uses for it.
std::string PbpSpeedText(int stored);
// The speed after one click: one faster, after "Very Fast" comes "Very Slow".
int NextPbpSpeed(int stored);

class CGameOptionsScreen {
public:
    // Draws the screen over what the display shows now.
    explicit CGameOptionsScreen(CGameState& game);
    ~CGameOptionsScreen();
    CGameOptionsScreen(const CGameOptionsScreen&) = delete;
    CGameOptionsScreen& operator=(const CGameOptionsScreen&) = delete;

    // Until CONTINUE or Escape; g_command is clear on return.
    void Run();
    void Draw();
    // Acts on one option code as its button does.
    void Apply(int code);

    const CScreenButtons& Buttons() const { return m_buttons; }

private:
    void DrawControlBox(int team, int left);
    void ChooseGamePark();

    CScreenButtons m_buttons;
    CGameState& m_game;
    CSavedScreenArea m_savedBackground;
};
