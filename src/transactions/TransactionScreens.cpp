// The stand-ins of the off-season screens.
#include "transactions/TransactionScreens.h"

#include <string>

#include "league/CommandWord.h"
#include "league/DraftState.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Team.h"
#include "transactions/CoachHiring.h"
#include "transactions/Draft.h"
#include "transactions/DraftScreen.h"
#include "transactions/FreeAgency.h"
#include "transactions/TradeOfferScreen.h"
#include "ui/MainScreenTargets.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"

namespace {
std::string Caption(EOffseasonPhase phase, const CLeague& league) {
    switch (phase) {
    case EOffseasonPhase::COACH_HIRING:
        return "Coaches/Scouts Hiring";
    case EOffseasonPhase::FREE_AGENCY:
        return "Free Agents";
    case EOffseasonPhase::AMATEUR_DRAFT:
        break;
    }
    return league.m_isInitialDraftPending != 0 ? "Initial Draft" : "Amateur Draft";
}

uint8_t& PhaseFlag(EOffseasonPhase phase, CLeague& league) {
    switch (phase) {
    case EOffseasonPhase::COACH_HIRING:
        return league.m_isCoachHiringPeriod;
    case EOffseasonPhase::FREE_AGENCY:
        return league.m_isFreeAgencyPeriod;
    case EOffseasonPhase::AMATEUR_DRAFT:
        break;
    }
    return league.m_isAmateurDraftPending;
}

// Without the draft screen the computer finishes the draft for every team, as "Computer
// finish Draft" would; the draft's end closes the phase and saves the league.
void FinishDraftByComputer() {
    CDraftState state;
    state.Load();
    if (state.m_isFinished != 0) {
        // A draft already over whose phase is still open: close the phase.
        state.FinishDraft();
        return;
    }
    CTeam team;
    RebuildDraftPool(state, team);
    g_leagueUi->ShowPleaseWait("DRAFTING");
    RunComputerPicks(state, team);
    state.Save();
    g_draftPool.clear();
}
} // namespace

void CloseOffseasonPhaseStandIn(EOffseasonPhase phase) {
    g_command = CMD_CLOSE;
    if (!g_league)
        return;
    CLeague& league = *g_league;
    g_leagueUi->ShowMessage(Caption(phase, league), "This screen is not available yet.");
    if (phase == EOffseasonPhase::AMATEUR_DRAFT) {
        if (league.m_isAmateurDraftPending != 0 || league.m_isInitialDraftPending != 0)
            FinishDraftByComputer();
        return;
    }
    uint8_t& flag = PhaseFlag(phase, league);
    if (phase == EOffseasonPhase::COACH_HIRING && flag != 0) {
        // The real rounds, all at once; the last one closes the period with its message.
        FinishAllCoachHiringRounds();
        league.Save();
        return;
    }
    if (league.m_isInitialDraftPending != 0 || flag == 0)
        return;
    // Free agency runs its five rounds for the computer teams; the last one closes it.
    if (phase == EOffseasonPhase::FREE_AGENCY)
        RunFreeAgencyPeriodUnattended();
    flag = 0;
    league.Save();
}

void InstallTransactionScreens(CMainScreenTargets& targets) {
    g_rebuildMainMenuBar = BuildMainMenuBar;
    targets.coachHiring = [] { CloseOffseasonPhaseStandIn(EOffseasonPhase::COACH_HIRING); };
    targets.freeAgency = [] { CloseOffseasonPhaseStandIn(EOffseasonPhase::FREE_AGENCY); };
    targets.showIncomingTradeOffers = ShowIncomingTradeOffers;
    targets.draft = [] {
        RunDraftScreen();
        // Back on the main screen, which answers a menu code or a quit itself.
        if (g_command == CMD_NONE)
            g_command = CMD_CLOSE;
    };
}
