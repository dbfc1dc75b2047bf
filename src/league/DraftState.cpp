// draft.dat: the state of the current draft.
#include "league/DraftState.h"

#include "league/League.h"
#include "league/SaveFile.h"
#include "platform/files.h"
#include "platform/paths.h"

CDraftState CDraftState::YearlyAmateurDraft() {
    CDraftState draft;
    // Fields not set here keep their zero defaults, so the draft is neither started, finished,
    // serpentine nor reversed.
    draft.m_round = 1;
    draft.m_slot = 1;
    draft.m_roundCount = 5;
    draft.m_isCareerDraft = 1;
    draft.m_isAmateurDraft = 1;
    return draft;
}

void CDraftState::Load() { ReadRecord(LeaguePath("draft.dat"), 0, this, sizeof(CDraftState)); }

bool CDraftState::Save() const {
    return SaveSingleBlockFile(LeaguePath("draft.dat"), this, sizeof(CDraftState));
}

int CDraftState::GetTeamAtSlot(int slot) const {
    if (slot < 1 || slot > DRAFT_ORDER_SLOTS)
        return 0;
    const int team = m_order[slot - 1];
    // The order comes from a file and may hold any number, so a negative one also reads as 0.
    return team >= 0 && team <= LEAGUE_TEAM_MAX ? team : 0;
}

// Stores the team unchecked, as GetTeamAtSlot tests its range on reading; a slot outside 1..70 is
// ignored.
void CDraftState::SetTeamAtSlot(int slot, int team) {
    if (slot >= 1 && slot <= DRAFT_ORDER_SLOTS)
        m_order[slot - 1] = team;
}
