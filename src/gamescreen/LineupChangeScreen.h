// CLineupChangeScreen: where the manager of a side sets its batting order, positions and
// starter before a displayed game, and makes every substitution during it: pinch hitters and
// runners, defensive changes, pitching changes and relievers warming up in the bullpen. The
// players are moved by drag and drop from the list or the bullpen onto the lineup card, the
// pitcher box or a bullpen row; a right click on a spot changes its position; a plain click
// opens a player's card. Only a side whose substitutions the user makes can be changed.
//
// Before the first pitch (CGameState::m_settingUp) the screen writes the spots and the
// starter itself and counts nothing (the set-up counts the starters' games afterwards); in
// the game every change goes through the engine's lineup operations.
#pragma once

#include <memory>

#include "ui/ScreenButtons.h"

class CGameState;
class CPlayer;
class CPlayerListPanel;
class CTeam;

// The column code of the last sort of this screen's list, kept for "Reverse Order".
extern int g_lineupListSortColumn;

// The lineup spot 1..9 at the point for drops and right clicks (edges included), 0 for none.
int LineupSpotAt(int x, int y);
// The spot 1..9 for a plain left click (edges excluded), 0 for none.
int LineupSpotAtClick(int x, int y);
// The pitcher box; under the warm-up rule in a started game only its top line.
bool IsInPitcherArea(int x, int y, const CGameState& game);
// Bullpen row 1 or 2 at the point, 0 for none.
int BullpenRowAt(int x, int y);
// Every spot holding the id is emptied (player and position).
void RemoveFromLineup(CTeam& team, int playerId);
// Every spot at the position (1..10 only) keeps its player without a position.
void ClearLineupPosition(CTeam& team, int position);
// A spot is empty and no position player of the team's list is available or day-to-day.
bool IsBenchExhausted(const CTeam& team);

class CLineupChangeScreen {
public:
    // team: one of the game's two teams; showPitchers: the list starts with the pitchers.
    // Draws the screen.
    CLineupChangeScreen(CTeam& team, CGameState& game, bool showPitchers);
    ~CLineupChangeScreen();
    CLineupChangeScreen(const CLineupChangeScreen&) = delete;
    CLineupChangeScreen& operator=(const CLineupChangeScreen&) = delete;

    // The modal loop until the leaving checks pass; g_command is 0 afterwards.
    void Run();
    void Draw();
    // The list panel again, for m_team and m_showPitchers.
    void RebuildList();
    // Set-up of a human side only: the players' game statuses from their injuries, and the
    // lineup and the starter in the game.
    void RefreshStatuses();
    // Follows a left press to its release: a drag of a player of a human side onto a spot,
    // the pitcher box or a bullpen row acts at the release. True when the mouse moved (no
    // click).
    bool DragAndDrop();
    // The player into spot 1..9: his status checked, his position found, the question, then
    // the change.
    void PlaceInSpot(int spot, CPlayer& player);
    // A right click on spot 1..9: another position for its player.
    void ChangeDefense(int spot);
    // Set-up only.
    void ExchangeSpots(int first, int second);
    void ClearSpot(int spot);

    CScreenButtons m_buttons;
    CTeam* m_team;
    CGameState* m_game;
    // The side the screen was opened for (0 visitors, 1 home); "Show Opponent" keeps it.
    int m_teamIndex;
    std::unique_ptr<CPlayerListPanel> m_listPanel;
    bool m_showPitchers;

private:
    // The index in the game of the team shown.
    int ShownIndex() const;
    bool IsHuman() const;
    bool InGame() const;
    bool BullpenInUse() const;
    // The listed player of spot 1..9, or null.
    CPlayer* SpotPlayer(int spot) const;
    CPlayer* BullpenPlayer(int row) const;
    void DrawPitcherBox();
    void DrawLineupCard();
    void DrawLegendAndHelp();
    // The drop of a player taken from the list (bullpenRow 0) or a bullpen row.
    void DropPlayer(CPlayer& player, int bullpenRow, int x, int y);
    void DropSpot(int spot, int x, int y);
    void DropOnPitcherBox(CPlayer& player, int bullpenRow);
    void PutInBullpen(CPlayer& player, int row);
    void LeaveBullpen(int row, bool clearMarks);
    // The card of the player under a plain click, if any.
    void OpenCardAt(int x, int y);
    // The leaving checks; true when the screen may close.
    bool MayLeave();
};
