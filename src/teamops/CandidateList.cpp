// Sorting the roster choices' candidates.
#include "teamops/CandidateList.h"

#include <cstdint>

#include "common/keysort.h"

namespace {
// The entry of m_overallValues that a value predicate compares, or -1 for another predicate.
int OverallValuesEntry(CPlayerPredicate key) {
    struct CEntry {
        CPlayerPredicate predicate;
        int entry;
    };
    static constexpr CEntry ENTRIES[] = {
        {ComparePlayersOverallValue, 0},  {ComparePlayersOverallValue1, 1},    {ComparePlayersOverallValue2, 2},
        {ComparePlayersOffenceValue1, 4}, {ComparePlayersOffenceValue2, 5},    {ComparePlayersSpeedValue, 6},
        {ComparePlayersPotentialValue, 7}, {ComparePlayersValuePlusPotential, 8}, {ComparePlayersOverallGrade, 9},
        {ComparePlayersOverallGrade2, 10}, {ComparePlayersOverallGrade1, 11},
    };
    for (const CEntry& e : ENTRIES)
        if (e.predicate == key)
            return e.entry;
    return -1;
}
} // namespace

void SortCandidates(CTeam& team, CPlayerPredicate key) {
    g_sortDescending = 1;
    const int entry = OverallValuesEntry(key);
    if (entry < 0 || team.m_candidates.empty()) {
        ShellSortObjects(team.m_candidates, key);
        return;
    }
    // The value predicates compare one unsigned entry: the keys are read once.
    ShellSortByKey(
        team.m_candidates,
        [entry](const CPlayer* player) { return static_cast<uint16_t>(player->m_overallValues[entry]); }, true);
}
