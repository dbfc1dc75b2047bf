// The player card is still to come: the opener says so.
#include "ui/ShowPlayerCard.h"

#include "league/LeagueUi.h"

void ShowPlayerCard(CPlayer&, CTeam*) {
    g_leagueUi->ShowMessage("Player Card", "This screen is not available yet.");
}
