// The off-season screens of the main screen.
#include "transactions/TransactionScreens.h"

#include "league/CommandWord.h"
#include "transactions/CoachHiringScreen.h"
#include "transactions/DraftScreen.h"
#include "transactions/FreeAgency.h"
#include "transactions/FreeAgencyScreen.h"
#include "transactions/FreeAgentPoolScreen.h"
#include "transactions/TradeOfferScreen.h"
#include "ui/MainScreenTargets.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"

void InstallTransactionScreens(CMainScreenTargets& targets) {
    g_rebuildMainMenuBar = BuildMainMenuBar;
    // The hiring period's rounds and, at any time, the pool of available coaches; "Sign Free
    // Agents" leaves with CMD_OFFSEASON_EVENT for the main screen to open the next phase.
    targets.coachHiring = RunCoachHiringScreen;
    targets.freeAgency = [] {
        RunFreeAgencyScreen();
        if (g_command == CMD_NONE)
            g_command = CMD_CLOSE;
    };
    targets.freeAgentPool = [] {
        RunFreeAgentPoolScreen();
        if (g_command == CMD_NONE)
            g_command = CMD_CLOSE;
    };
    targets.showIncomingTradeOffers = ShowIncomingTradeOffers;
    targets.hasIncomingTradeOffers = HasIncomingTradeOffers;
    targets.draft = [] {
        RunDraftScreen();
        // Back on the main screen, which answers a menu code or a quit itself.
        if (g_command == CMD_NONE)
            g_command = CMD_CLOSE;
    };
}
