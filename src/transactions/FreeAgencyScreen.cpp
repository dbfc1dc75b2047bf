/*
 * Shows the free-agent pool beside the current offering team and turns clicks and bottom-bar
 * buttons into calls on the round services. A visit fills the pool, runs the base screen's loop
 * and empties the pool again. The services receive m_team itself as their scratch team, so the
 * panel and the contract dialog depend on it holding the offering team again afterwards. Period,
 * round and offers-made state are read from g_league at each use, so a redraw after a service
 * shows the new state.
 */
#include "transactions/FreeAgencyScreen.h"

#include <string>

#include "league/CommandWord.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "platform/paths.h"
#include "playercard/ContractOfferDialog.h"
#include "reports/LeagueReports.h"
#include "screens/PlayerListPanel.h"
#include "teamops/scouting.h"
#include "transactions/FreeAgency.h"
#include "ui/ScreenMenu.h"
#include "ui/TextFileViewer.h"
#include "ui/commands.h"
#include "ui/input.h"

// Kept outside the screen object, which exists for a single visit only.
int g_freeAgencySortCode = 20;

namespace {
// Used only for the text of RoundLine; changing it does not change how many rounds are played.
constexpr int ROUND_COUNT = 5;

constexpr CPoolBarButton BOTTOM_BAR[] = {
    {CMD_FA_COMPUTER_OFFERS, "Computer Offers", 30},
    {CMD_FA_FINISH_ROUND, "Finish Round", 194},
    {CMD_FA_FINISH_ALL_ROUNDS, "Finish All Rounds", 358},
    {CMD_FA_FREE_AGENTS_REPORT, "Free Agents Report", 522},
    {CMD_FA_DISPLAY_OFFERS, "Display Offers", 686},
    {CMD_FA_SIGNINGS_LOG, "Signings Log", 850},
};

// Without a loaded league this and the two tests below answer false, so RoundLine can use g_league
// once the period test has passed.
bool IsPeriodOpen() { return g_league && g_league->m_isFreeAgencyPeriod != 0; }
bool AreComputerOffersMade() { return g_league && g_league->m_computerOffersMade != 0; }
bool IsDraftPending() { return g_league && g_league->m_isAmateurDraftPending != 0; }

// In round 2 of an open period the panel reads "Round : 2/5".
std::string RoundLine() {
    if (!IsPeriodOpen())
        return "Finished !";
    return "Round : " + std::to_string(g_league->m_freeAgencyRound) + "/" + std::to_string(ROUND_COUNT);
}
} // namespace

CFreeAgencyScreen::CFreeAgencyScreen() : CPoolScreen(g_freeAgencySortCode, 1) {
    // The team must be taken first, because the next line reads its number; a number of 0 falls
    // back to team 1.
    TakeTeam(nullptr, "Select Offering Team");
    m_offeringTeamNumber = m_team->m_number != 0 ? m_team->m_number : 1;
    BuildMainMenuBar();
    Draw();
}

// Both ranges include their ends: 2019 and 2200 leave the screen, 2020 does not unless it equals
// one of the two named commands.
bool CFreeAgencyScreen::IsLeavingCode(int command) const {
    return (command >= 2000 && command <= 2019) || (command >= 2200 && command <= 2299) ||
           command == CMD_QUIT || command == CMD_CLOSE;
}

void CFreeAgencyScreen::OnTeamChosen() { m_offeringTeamNumber = m_team->m_number; }

void CFreeAgencyScreen::Draw() {
    BeginDraw();
    AddPoolBottomBar(m_buttons, BOTTOM_BAR, 150);
    if (!IsPeriodOpen() && IsDraftPending()) {
        DrawPoolHintPanel("Free Agent Period is over!", "");
        m_buttons.Add(235, 645, 375, 665, CMD_OFFSEASON_EVENT, false, "Amateur Draft");
    } else {
        DrawPoolHintPanel("Right-click on player to make offer.",
                          "Left-click on player to open player viewer.");
    }
    DrawPoolTeamPanel({"FREE AGENT DRAFT", RoundLine(), "CURRENT OFFERING TEAM"}, *m_team,
                      EWeaknessAverages::BY_POSITION, m_shownMoney);
    EndDraw();
}

void CFreeAgencyScreen::Run() {
    // Passing false keeps the standing offers recorded on an earlier visit in the same round.
    FillFreeAgentPool(false);
    CPoolScreen::Run();
    // The pool does not own its players, so this drops pointers and deletes nobody.
    g_freeAgentPool.clear();
}

void CFreeAgencyScreen::HandleLeftClickOnList(CPlayer& player) {
    WaitLeftButtonRelease(); // one card for one press
    OpenPlayerViewer(player.m_id);
}

void CFreeAgencyScreen::HandleRightClick() {
    WaitRightButtonRelease();
    // Outside the period a right click does nothing at all.
    if (!IsPeriodOpen())
        return;
    // Looked up after the button is released, so the row under the mouse at that moment counts.
    CPlayer* player = PlayerById(m_playerList->PlayerIdAtMouse());
    if (player != nullptr && IsLeagueTeam(*m_team)) {
        if (AreComputerOffersMade()) {
            g_leagueUi->ShowMessage("The computer has already placed his offers.",
                                    "You have to finish the round!");
        } else {
            {
                // The inner block destroys the dialog before the player is rated again and the
                // screen redrawn.
                CContractOfferDialog dialog(m_team, player, false);
                dialog.Run();
            }
            ComputeScoutedRatings(*player, m_playerList->m_scout);
        }
    }
    // Drops any command left over from the dialog or message, but keeps a quit so that it still
    // ends the program's loops.
    if (g_command != CMD_QUIT)
        g_command = CMD_NONE;
    Draw();
}

void CFreeAgencyScreen::ShowReport(const std::string& path, const std::string& title) {
    CTextFileViewer viewer(path, title);
    viewer.Run();
}

// True means the command belongs to this screen, even when the user declined or the service
// refused; false leaves it to the caller.
bool CFreeAgencyScreen::HandleOwnCommand(int command) {
    switch (command) {
    case CMD_FA_COMPUTER_OFFERS:
        if (AreComputerOffersMade())
            g_leagueUi->ShowMessage("Computer has already offered !", "");
        else if (g_leagueUi->AskYesNo("Have all human controlled teams", "made their offers?"))
            MakeComputerFreeAgentOffers(*m_team);
        // Rebuilt after a refusal or a "no" as well, which costs only the work.
        RebuildPlayerList();
        return true;
    case CMD_FA_FINISH_ROUND:
        // The round's end refuses itself outside the period and before the computer offers.
        FinishFreeAgencyRound(*m_team);
        // Needed on failure too, since the undone round has its team and pool read again.
        RebuildPlayerList();
        return true;
    case CMD_FA_FINISH_ALL_ROUNDS:
        if (g_leagueUi->AskYesNo("ARE YOU SURE?", ""))
            FinishAllFreeAgencyRounds(*m_team);
        RebuildPlayerList();
        return true;
    case CMD_FA_DISPLAY_OFFERS:
        // A report that could not be written has said so; the old one is not shown as new.
        if (WriteFreeAgentOffersReport())
            ShowReport(LeaguePath("news/creport.txt"), "Best Offers");
        return true;
    case CMD_FA_SIGNINGS_LOG:
        // Opens the log as it stands; unlike the two reports, nothing is written first.
        ShowReport(LeaguePath("news/agentlog.txt"), "Signings Log");
        return true;
    case CMD_FA_FREE_AGENTS_REPORT:
        if (WriteFreeAgentsReport(false))
            ShowReport(ReportFilePath(), "Free Agents");
        return true;
    default:
        return false;
    }
}

void RunFreeAgencyScreen() {
    CFreeAgencyScreen screen;
    screen.Run();
}
