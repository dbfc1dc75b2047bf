// The exhibition game of the File menu.
#include "screens/ExhibitionGame.h"

#include <string>

#include "engine/Game.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "screens/PickLists.h"
#include "ui/MessagePanel.h"
#include "ui/commands.h"

namespace {

bool IsLeagueTeam(int number) { return g_league && number >= 1 && number <= g_league->GetTeamCount(); }

// A pick list answers 0, or at worst a number that is no team, when nothing was picked.
int PickTeam(const std::string& title) {
    const int team = ChooseTeam(title);
    g_command = CMD_NONE;
    return IsLeagueTeam(team) ? team : 0;
}

} // namespace

void PlayExhibitionGame() {
    // A league that cannot be written plays no exhibition: nothing is picked, and the user is
    // told why, as every refused command tells it.
    if (RefuseChangeOfLeague())
        return;
    const int away = PickTeam("CHOOSE AWAY TEAM");
    if (away == 0)
        return;
    const int home = PickTeam("CHOOSE HOME TEAM");
    if (home == 0)
        return;
    if (home == away) {
        ShowMessage("A team cannot play itself!", "");
        return;
    }
    // Displayed: the user may manage either side, and the game ends in its box score. It checks
    // its records against a book of its own: the league's stays as it is.
    CGame game(home, away, false, true, 0);
    // A game that cannot be played has said why.
    if (game.m_ready)
        game.Play();
}
