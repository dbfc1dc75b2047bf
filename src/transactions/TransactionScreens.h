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

// Fills the coachHiring, freeAgency and draft targets.
void InstallTransactionScreens(CMainScreenTargets& targets);

// Shows that the phase's screen is not available yet; then, when the phase is open, closes
// it alone and saves league.dat; closing coach hiring lets the computer teams fill their
// vacant jobs from the pool. Free agents stay in the pool. The drafts are real: while the
// amateur or the initial draft is pending the computer makes every pick left (draft.dat
// saved), and the draft's own end closes it. Coach hiring outside its period, and coach
// hiring and free agency while the initial draft is pending (its teams are still empty and
// could not play), get the message only. Leaves CMD_CLOSE in g_command.
void CloseOffseasonPhaseStandIn(EOffseasonPhase phase);
