// CPregameScreen: before a displayed game, both batting orders with each batter's season
// line or his streak, both starting pitchers, and MATCHUPS, which says slot by slot and for
// the starters which side has the edge. From it the game starts, goes back to the lineups
// or is cancelled.
#pragma once

#include "ui/ScreenButtons.h"

class CGameState;
class CPlayer;
class CTeam;

// The pre-game buttons' codes; "CONTINUE GAME" is CMD_CLOSE.
enum : int {
    PREGAME_BACK_TO_LINEUPS = 1,
    PREGAME_CANCEL_GAME = 2,
};

enum class EMatchupEdge { Even, Visitors, Home };

// The side whose value leads by 3 % or more; equal values are even, and when the smaller
// value is 0 or below the larger side has the edge.
EMatchupEdge MatchupEdge(int visitors, int home);
// A batter's MATCHUPS value against the opposing starter's hand (a missing starter throws
// right), 15 up when hot and 15 down when cold.
int BatterMatchupValue(const CPlayer& batter, const CPlayer* opposingStarter);
// A starter's value as starter, 20 up when hot and 20 down when cold.
int StarterMatchupValue(const CPlayer& starter);

class CPregameScreen {
public:
    explicit CPregameScreen(CGameState& game);
    CPregameScreen(const CPregameScreen&) = delete;
    CPregameScreen& operator=(const CPregameScreen&) = delete;

    // 1 to set the lineups again, 0 to go on; "Cancel Game" also clears the game's ready flag.
    int Run();
    void Draw();

    const CScreenButtons& Buttons() const { return m_buttons; }

private:
    void DrawTeam(int team, int x);
    void DrawBatterRow(const CPlayer* player, int slot, int x, int y);
    void DrawStarterRow(const CPlayer* starter, int x, int y);
    void DrawMatchups();
    void DrawVerdict(EMatchupEdge edge, int y);

    CScreenButtons m_buttons;
    CGameState& m_game;
    // The team whose column is being drawn.
    const CTeam* m_team = nullptr;
};
