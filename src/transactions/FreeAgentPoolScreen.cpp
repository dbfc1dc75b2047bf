#include "transactions/FreeAgentPoolScreen.h"

#include <algorithm>
#include <string>

#include "league/CommandWord.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "playercard/ContractOfferDialog.h"
#include "reports/LeagueReports.h"
#include "screens/PlayerListPanel.h"
#include "setup/PlayerImport.h"
#include "teamops/PlayerGeneration.h"
#include "teamops/scouting.h"
#include "transactions/PoolSortCode.h"
#include "ui/ChoicePopups.h"
#include "ui/ScreenMenu.h"
#include "ui/TextFileViewer.h"
#include "ui/commands.h"
#include "ui/input.h"

namespace {
constexpr CPoolBarButton COMMISSIONER_BAR[] = {
    {CMD_POOL_CREATE_PLAYER, "Create Player", 30},
    {CMD_POOL_IMPORT_PLAYER, "Import Player from Database", 277},
    {CMD_POOL_DELETE_ALL, "Delete all Players", 524},
    {CMD_POOL_FREE_AGENTS_REPORT, "Free Agents Report", 771},
};
// In challenge mode the commissioner tools are not offered.
constexpr CPoolBarButton CHALLENGE_BAR[] = {
    {CMD_POOL_FREE_AGENTS_REPORT, "Free Agents Report", 30},
};

bool IsFinancialSystemOn() { return g_league && g_league->m_isFinancialSystemOn != 0; }

std::string NameOf(const CPlayer& player) { return player.FirstName() + " " + player.LastName(); }
} // namespace

CFreeAgentPoolScreen::CFreeAgentPoolScreen(CTeam* team) : CPoolScreen(g_poolSortCode, 0) {
    BuildMainMenuBar();
    TakeTeam(team, "Select Signing Team");
    if (m_ownedTeam && m_team->m_number != 0)
        m_signingTeamNumber = m_team->m_number;
    Draw();
}

bool CFreeAgentPoolScreen::IsLeavingCode(int command) const {
    return (command >= 2000 && command <= 2299) || command == CMD_QUIT || command == CMD_CLOSE;
}

void CFreeAgentPoolScreen::OnTeamChosen() { m_signingTeamNumber = m_team->m_number; }

void CFreeAgentPoolScreen::Draw() {
    BeginDraw();
    if (IsChallengeLeague())
        AddPoolBottomBar(m_buttons, CHALLENGE_BAR, 225);
    else
        AddPoolBottomBar(m_buttons, COMMISSIONER_BAR, 225);
    DrawPoolHintPanel("Right-click on player to make offer.",
                      IsChallengeLeague() ? "Left-click on player to open player viewer."
                                          : "Left-click on player to choose between VIEW and DELETE.");
    DrawPoolTeamPanel({"SIGN FREE AGENTS", "", "CURRENT SIGNING TEAM"}, *m_team, EWeaknessAverages::STARTERS,
                      m_shownMoney);
    EndDraw();
}

void CFreeAgentPoolScreen::HandleLeftClickOnList(CPlayer& player) {
    WaitLeftButtonRelease();
    // Deleting is a commissioner tool: a challenge player only views the card.
    if (IsChallengeLeague()) {
        OpenPlayerViewer(player.m_id);
        return;
    }
    switch (ChooseViewOrDelete(NameOf(player))) {
    case CHOICE_VIEW:
        OpenPlayerViewer(player.m_id);
        return;
    case CHOICE_DELETE:
        DeletePlayer(player);
        RebuildPlayerList();
        break;
    default:
        break; // the popup closed without a choice
    }
    Draw();
}

void CFreeAgentPoolScreen::DeletePlayer(CPlayer& player) {
    // Undone, the league is read again: he is back in memory as in players.dat.
    CLeagueStep step("The deletion of the last free agent was interrupted and has been undone.");
    if (step.Failed())
        return;
    player.m_isEmptySlot = 1;
    player.m_isDraftEligible = 0;
    player.Save(player.m_id);
}

void CFreeAgentPoolScreen::HandleRightClick() {
    WaitRightButtonRelease();
    CPlayer* player = PlayerById(m_playerList->PlayerIdAtMouse());
    if (player != nullptr && IsLeagueTeam(*m_team)) {
        if (IsFinancialSystemOn()) {
            {
                // The dialog writes a signing or an offer as one step; a cancel writes nothing.
                CContractOfferDialog dialog(m_team, player, false);
                dialog.Run();
            }
            ComputeScoutedRatings(*player, m_playerList->m_scout);
        } else if (g_leagueUi->AskYesNo("Sign " + NameOf(*player) + " ?", "")) {
            // Nothing is asked about money: he keeps the contract he had.
            CLeagueStep step("The last free agent signing was interrupted and has been undone.");
            if (!step.Failed() && m_team->AddPlayerToOrganization(player->m_id))
                m_team->Save(m_team->m_number);
            if (!step.Commit())
                m_team->Load(m_team->m_number);
        }
        RebuildPlayerList();
    }
    if (g_command != CMD_QUIT)
        g_command = CMD_NONE;
    Draw();
}

void CFreeAgentPoolScreen::CreatePlayer() {
    // Told before anything is asked: no answer could make room.
    if (!HasRoomForAnotherPlayer()) {
        g_leagueUi->ShowMessage(NO_ROOM_FOR_PLAYER_TITLE, NO_ROOM_FOR_PLAYER_TEXT);
        return;
    }
    // Both answers make a player: a cancel makes none.
    const EAnswer youngsterAnswer = g_leagueUi->AskQuestion("Generate a youngster ?", "(Established Player otherwise)");
    if (youngsterAnswer == EAnswer::CANCELLED)
        return;
    const bool youngster = youngsterAnswer == EAnswer::YES;
    // Every question is answered before the step opens.
    CCreatedPlayerChoice choice;
    if (!AskCreatedPlayer(choice))
        return;
    std::string name;
    {
        CLeagueStep step("The creation of the last free agent was interrupted and has been undone.");
        CPlayer* player = step.Failed() ? nullptr : CreatePlayerFromMenu(youngster, choice);
        if (player != nullptr)
            name = NameOf(*player);
        if (!step.Commit())
            return;
    }
    // Said once he is in players.dat.
    if (!name.empty())
        g_leagueUi->ShowMessage("Created: ", name);
}

void CFreeAgentPoolScreen::ImportPlayer() {
    // The database's path kept in the league and the player: all of it or none.
    CLeagueStep step("The import of the last free agent was interrupted and has been undone.");
    if (!step.Failed())
        ImportHistoricalPlayerToFreeAgents();
}

void CFreeAgentPoolScreen::DeleteAllPlayers() {
    if (!g_leagueUi->AskYesNo("Are you sure ?", "This will delete ALL free agents!"))
        return;
    // The amateurs of the coming draft go too. The whole pool or none of it: one step; an
    // empty pool writes nothing.
    if (std::none_of(g_allPlayers.begin(), g_allPlayers.end(),
                     [](const auto& player) { return player && player->m_isDraftEligible != 0; }))
        return;
    CLeagueStep step("The deletion of all free agents was interrupted and has been undone.");
    for (const auto& player : g_allPlayers) {
        if (step.Failed())
            break;
        if (player && player->m_isDraftEligible != 0) {
            player->m_isDraftEligible = 0;
            player->m_isEmptySlot = 1;
            player->Save(player->m_id);
        }
    }
}

bool CFreeAgentPoolScreen::HandleOwnCommand(int command) {
    const bool commissioner = !IsChallengeLeague();
    switch (command) {
    case CMD_POOL_CREATE_PLAYER:
        if (commissioner)
            CreatePlayer();
        break;
    case CMD_POOL_IMPORT_PLAYER:
        if (commissioner)
            ImportPlayer();
        break;
    case CMD_POOL_DELETE_ALL:
        if (commissioner)
            DeleteAllPlayers();
        break;
    case CMD_POOL_FREE_AGENTS_REPORT:
        if (WriteFreeAgentsReport(false)) {
            CTextFileViewer viewer(ReportFilePath(), "Free Agents");
            viewer.Run();
        }
        return true;
    default:
        return false;
    }
    RebuildPlayerList();
    return true;
}

void RunFreeAgentPoolScreen() {
    CFreeAgentPoolScreen screen(nullptr);
    screen.Run();
}
