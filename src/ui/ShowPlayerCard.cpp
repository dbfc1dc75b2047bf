// Opening a player's card from any list.
#include "ui/ShowPlayerCard.h"

#include "league/Player.h"
#include "ui/MainScreenTargets.h"
#include "ui/MessagePanel.h"

void ShowPlayerCard(CPlayer& player, CTeam* team) {
    if (g_mainScreenTargets.playerCard) {
        g_mainScreenTargets.playerCard(player, team);
        return;
    }
    const std::string first = player.FirstName();
    const std::string initial = first.empty() ? std::string() : first.substr(0, 1);
    ShowMessage(initial + ". " + player.LastName(), "This screen is not available yet.");
}
