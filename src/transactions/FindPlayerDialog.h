// CFindPlayerDialog: the players whose name holds a typed text, among the free agents and the
// organisations of all teams; a result opens the player card.
#pragma once

#include <string>
#include <vector>

#include "transactions/PlayerResultsDialog.h"

class CPlayer;

// The free agents (never an empty slot) in g_allPlayers order, then the organisations of
// teams 1..N, whose upper-cased "first last" holds the upper-cased text; each result's
// m_displayTeamNumber is his team, 0 for a free agent. An empty text finds nobody.
std::vector<CPlayer*> FindPlayersByName(const std::string& text);

class CFindPlayerDialog : public CPlayerResultsDialog {
public:
    // Asks for the name, then draws (the search runs once, in the first draw).
    CFindPlayerDialog();
    void Draw() override;

    std::string m_searchText;

protected:
    bool ShowsResults() const override { return true; }
    void HandleCommand(int) override {}
};

// Creates the dialog, runs it and deletes it; g_command is cleared after.
void RunFindPlayerDialog();
