#include "support/OffseasonFixture.h"

#include "league/DraftState.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Team.h"
#include "transactions/CoachHiring.h"
#include "transactions/Draft.h"
#include "transactions/FreeAgency.h"

namespace {
// As "Computer finish Draft" would; a draft already over whose phase is still open is closed.
void FinishDraftByComputer() {
    CDraftState state;
    state.Load();
    if (state.m_isFinished != 0) {
        state.FinishDraft();
        return;
    }
    CTeam team;
    RebuildDraftPool(state, team);
    g_leagueUi->ShowPleaseWait("DRAFTING");
    RunComputerPicks(state, team);
    AnnounceDraftEnd();
    state.Save();
    g_draftPool.clear();
}
} // namespace

void CloseOffseasonPhaseForComputer(EOffseasonPhase phase) {
    if (!g_league)
        return;
    CLeague& league = *g_league;
    switch (phase) {
    case EOffseasonPhase::AMATEUR_DRAFT:
        if (league.m_isAmateurDraftPending != 0 || league.m_isInitialDraftPending != 0)
            FinishDraftByComputer();
        return;
    case EOffseasonPhase::COACH_HIRING:
        if (league.m_isCoachHiringPeriod != 0) {
            FinishAllCoachHiringRounds();
            league.Save();
        }
        return;
    case EOffseasonPhase::FREE_AGENCY:
        if (league.m_isInitialDraftPending != 0 || league.m_isFreeAgencyPeriod == 0)
            return;
        RunFreeAgencyPeriodUnattended();
        league.m_isFreeAgencyPeriod = 0;
        league.Save();
        return;
    }
}
