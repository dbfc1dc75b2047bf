#include "support/OffseasonFixture.h"

#include "league/DraftState.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Team.h"
#include "support/UnsteppedChanges.h"
#include "transactions/CoachHiring.h"
#include "transactions/Draft.h"
#include "transactions/FreeAgency.h"

namespace {
// As "Computer finish Draft" would; a draft already over whose phase is still open is closed,
// in a step as the round that ends a draft closes it.
void FinishDraftByComputer() {
    CDraftState state;
    state.Load();
    if (state.m_isFinished != 0) {
        CLeagueStep step("The draft's end was interrupted and has been undone.");
        state.FinishDraft();
        if (step.Commit())
            RunAfterCommits();
        return;
    }
    CTeam team;
    RebuildDraftPool(state, team);
    g_leagueUi->ShowPleaseWait("DRAFTING");
    RunComputerPicks(state, team);
    {
        // The screen writes what the picks left of the draft's place in a step of its own.
        CLeagueStep step("The last change of the draft's settings was interrupted and has been undone.");
        state.Save();
        step.Commit();
    }
    RunAfterCommits();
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
            // What the rounds' ends tell, as the screen tells it (inside a test's step, after it).
            RunAfterCommits();
            CLayingOutLeague layingOut;
            league.Save();
        }
        return;
    case EOffseasonPhase::FREE_AGENCY:
        if (league.m_isInitialDraftPending != 0 || league.m_isFreeAgencyPeriod == 0)
            return;
        RunFreeAgencyPeriodUnattended();
        RunAfterCommits();
        league.m_isFreeAgencyPeriod = 0;
        CLayingOutLeague layingOut;
        league.Save();
        return;
    }
}
