// CFreeAgentPoolScreen ("SIGN FREE AGENTS"): the players without a team, signed at any time
// outside the free-agency period, for a team given by the opener or chosen in the screen's own
// team menu. The commissioner also creates, imports and deletes free agents here.
#pragma once

#include "transactions/PoolScreenPanel.h"

// The screen's own command codes (the list controls' 8..150 are the player list's).
enum : int {
    CMD_POOL_CREATE_PLAYER = 1,
    CMD_POOL_IMPORT_PLAYER = 2,
    CMD_POOL_DELETE_ALL = 3,
    CMD_POOL_FREE_AGENTS_REPORT = 4,
};

class CFreeAgentPoolScreen : public CPoolScreen {
public:
    // team (not owned) signs the players; null: the screen loads the first human-managed
    // team, else team 1, and offers a menu of every team. The list's statistics toggle is
    // off. Draws.
    explicit CFreeAgentPoolScreen(CTeam* team);

    void Draw() override;
    // Takes the player out of the league: his slot is marked empty and written.
    static void DeletePlayer(CPlayer& player);

    int m_signingTeamNumber = 1;

protected:
    void HandleLeftClickOnList(CPlayer& player) override;
    void HandleRightClick() override;
    bool HandleOwnCommand(int command) override;
    bool IsLeavingCode(int command) const override;
    void OnTeamChosen() override;

private:
    void CreatePlayer();
    void ImportPlayer();
    void DeleteAllPlayers();
};

// Creates the screen without a team, runs it and deletes it (the League menu's "Free Agents"
// and League Setup).
void RunFreeAgentPoolScreen();
