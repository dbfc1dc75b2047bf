// The draft order and the draft log of CDraftState.
#include <algorithm>

#include "common/helpers.h"
#include "league/DraftState.h"
#include "league/League.h"
#include "season/NewsLogs.h"

void CDraftState::RandomizeDraftOrder() {
    std::fill(std::begin(m_order), std::end(m_order), 0);
    const int teams = g_league ? g_league->GetTeamCount() : 0;
    // Draws of a team already placed are drawn again.
    for (int placed = 0; placed < teams;) {
        const int team = RandomInt(teams);
        if (team >= 1 && IsTeamNotInOrder(team))
            m_order[placed++] = team;
    }
}

bool CDraftState::IsTeamNotInOrder(int team) const {
    return std::find(std::begin(m_order), std::end(m_order), team) == std::end(m_order);
}

void CDraftState::AppendDraftLog(const std::string& text) { AppendUndatedLog("draftlog.txt", text); }
