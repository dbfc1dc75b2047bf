/*
 * Asks for part of a name, searches the free agents and the teams' organisations for it, and shows
 * the matches in a list. The constructor prompts and makes the first draw, which uses up the typed
 * text and fills the list, so the search is over before Run starts.
 */
#include "transactions/FindPlayerDialog.h"

#include "common/helpers.h"
#include "league/CommandWord.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "screens/PlayerListPanel.h"
#include "ui/commands.h"
#include "ui/drawing.h"

namespace {
// The text may span both names: "n s" finds John Smith, as "JOHN SMITH" holds "N S". upperText
// must already be upper-cased.
bool NameHolds(const CPlayer& player, const std::string& upperText) {
    return ToUpperLatin1(player.FirstName() + " " + player.LastName()).find(upperText) != std::string::npos;
}
} // namespace

std::vector<CPlayer*> FindPlayersByName(const std::string& text) {
    std::vector<CPlayer*> found;
    const std::string upper = ToUpperLatin1(text);
    if (upper.empty())
        return found;
    for (const auto& player : g_allPlayers) {
        if (!player || player->m_isDraftEligible == 0 || player->m_isEmptySlot != 0)
            continue;
        // Reset before the match test, so that players who don't match also lose an earlier team
        // number.
        player->m_displayTeamNumber = 0;
        if (NameHolds(*player, upper))
            found.push_back(player.get());
    }
    // Without a league the count is 0 and the team loop is skipped.
    const int teams = g_league ? g_league->GetTeamCount() : 0;
    for (int number = 1; number <= teams; ++number) {
        for (CPlayer* player : OrganisationOf(number, false)) {
            player->m_displayTeamNumber = 0;
            if (NameHolds(*player, upper)) {
                player->m_displayTeamNumber = number;
                found.push_back(player);
            }
        }
    }
    return found;
}

CFindPlayerDialog::CFindPlayerDialog() {
    // A cancel searches for nothing, as an empty text does.
    m_searchText = g_leagueUi->PromptForText("Enter Name: ", "(Or a part of it)").value_or("");
    Draw();
}

void CFindPlayerDialog::Draw() {
    BeginScreenBatch();
    DrawDialogFrame(300, 130, 420, 450, "Results");
    if (!m_searchText.empty()) {
        SetResults(FindPlayersByName(m_searchText));
        m_searchText.clear(); // later draws keep these results
    }
    m_resultList->Draw();
    m_buttons.Clear();
    m_buttons.Add(450, 545, 550, 565, CMD_CLOSE, false, "Close");
    DrawButtons();
    EndScreenBatch();
}

void RunFindPlayerDialog() {
    {
        CFindPlayerDialog dialog;
        dialog.Run();
    }
    // A quit stays in g_command for the caller; any other code ends here.
    if (g_command != CMD_QUIT)
        g_command = CMD_NONE;
}
