// The off-season screens of the main screen's targets: coach hiring, free agency and the
// drafts. Until each screen exists its target is a stand-in that says so and closes its
// phase, so a career league still reaches spring training and its next season.
#pragma once

struct CMainScreenTargets;

enum class EOffseasonPhase {
    COACH_HIRING,  // m_isCoachHiringPeriod
    FREE_AGENCY,   // m_isFreeAgencyPeriod
    AMATEUR_DRAFT, // m_isAmateurDraftPending; the initial draft shares the target
};

// Fills the coachHiring, freeAgency and draft targets and the incoming trade offers.
void InstallTransactionScreens(CMainScreenTargets& targets);

// Shows that the phase's screen is not available yet; then, when the phase is open, closes
// it and saves league.dat. Coach hiring runs its remaining rounds (the computer teams'
// offers and the signings), also while the initial draft is pending, which waits for it; free
// agency first runs its five rounds with the computer's offers (RunFreeAgencyPeriodUnattended).
// The drafts are real: while the amateur or the initial draft is pending the computer makes
// every pick left (draft.dat saved), and the draft's own end closes it. A phase outside its
// period, and free agency while the initial draft is pending (its teams are still empty and
// could not play), get the message only. Leaves CMD_CLOSE in g_command.
void CloseOffseasonPhaseStandIn(EOffseasonPhase phase);
