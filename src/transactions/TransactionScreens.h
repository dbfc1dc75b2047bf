// The off-season screens of the main screen's targets: coach hiring, free agency, the free
// agents and the drafts.
#pragma once

struct CMainScreenTargets;

// Fills the coachHiring, freeAgency, freeAgentPool and draft targets and the incoming trade
// offers.
void InstallTransactionScreens(CMainScreenTargets& targets);
