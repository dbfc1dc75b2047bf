// The off-season phases run to their end without their screens, the computer acting for
// every team, as a multi-season test needs them.
#pragma once

enum class EOffseasonPhase {
    COACH_HIRING,  // m_isCoachHiringPeriod
    FREE_AGENCY,   // m_isFreeAgencyPeriod
    AMATEUR_DRAFT, // m_isAmateurDraftPending; the initial draft too
};

// Closes the phase when it is open and saves league.dat. Coach hiring runs its remaining
// rounds (also while the initial draft is pending, which waits for it); free agency its five
// rounds with the computer's offers, not while the initial draft is pending (its teams are
// still empty); a pending amateur or initial draft is finished by the computer (draft.dat
// saved) and its own end closes it.
void CloseOffseasonPhaseForComputer(EOffseasonPhase phase);
