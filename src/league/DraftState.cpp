// draft.dat: the state of the current draft.
#include "league/DraftState.h"

#include "league/League.h"
#include "league/SaveFile.h"
#include "platform/files.h"
#include "platform/paths.h"

void CDraftState::Load() { ReadRecord(LeaguePath("draft.dat"), 0, this, sizeof(CDraftState)); }

bool CDraftState::Save() const {
    return SaveSingleBlockFile(LeaguePath("draft.dat"), this, sizeof(CDraftState));
}

int CDraftState::GetTeamAtSlot(int slot) const {
    if (slot < 1 || slot > DRAFT_ORDER_SLOTS)
        return 0;
    const int team = m_order[slot - 1];
    return team >= 0 && team <= LEAGUE_TEAM_MAX ? team : 0;
}

void CDraftState::SetTeamAtSlot(int slot, int team) {
    if (slot >= 1 && slot <= DRAFT_ORDER_SLOTS)
        m_order[slot - 1] = team;
}
