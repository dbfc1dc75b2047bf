// Dealing an organisation's players out to its minor-league clubs by overall value. A plain
// first rule: no position limits per club, no scout's view, no news lines.
#include <algorithm>

#include "league/Player.h"
#include "league/Team.h"
#include "teamops/RosterLevels.h"
#include "ui/objectlists.h"
#include "ui/sortpredicates.h"

namespace {
constexpr int CLUB_LIMIT = 40;
constexpr int YOUNGSTER_AGE_BELOW = 25;

void ClearRange(CTeam& team, CSlotRange range) {
    for (int slot = range.first; slot < range.end(); ++slot)
        team.SetPlayerSlot(slot, 0);
}

// Puts the player into the first empty slot of the club; false when the club is full.
bool AddToClub(CTeam& team, CSlotRange range, const CPlayer& player) {
    if (team.CountFilledSlots(range) >= CLUB_LIMIT)
        return false;
    const int slot = team.FindSlot(range, 0);
    if (slot < 0)
        return false;
    team.SetPlayerSlot(slot, player.m_id);
    return true;
}

// Two walks over the candidates in value order: first the youngsters good enough for the
// level, then anybody good enough.
void FillGradedClub(CTeam& team, int level) {
    const CSlotRange range = RosterLevelSlots(level);
    for (bool youngstersOnly : {true, false})
        for (const CPlayer* player : team.m_candidates) {
            if (team.CountFilledSlots(range) >= CLUB_LIMIT)
                return;
            if (team.GetPlayerLevel(player->m_id) != 0)
                continue;
            if (youngstersOnly && player->m_age >= YOUNGSTER_AGE_BELOW)
                continue;
            if (IsPlayerGoodEnoughForLevel(level, *player))
                AddToClub(team, range, *player);
        }
}
} // namespace

void CTeam::AutoAssignMinorLevels() {
    BuildOrganizationListUnscouted();
    for (int level : {ROSTER_LEVEL_AAA, ROSTER_LEVEL_AA, ROSTER_LEVEL_A})
        ClearRange(*this, RosterLevelSlots(level));

    m_candidates.clear();
    for (CPlayer* player : m_players) {
        const int level = GetPlayerLevel(player->m_id);
        if (level != ROSTER_LEVEL_ACTIVE && level != ROSTER_LEVEL_DL)
            m_candidates.push_back(player);
    }
    const int savedDirection = g_sortDescending;
    g_sortDescending = 1;
    ShellSortObjects(m_candidates, ComparePlayersOverallValue);
    g_sortDescending = savedDirection;

    FillGradedClub(*this, ROSTER_LEVEL_AAA);
    FillGradedClub(*this, ROSTER_LEVEL_AA);
    const CSlotRange aRange = RosterLevelSlots(ROSTER_LEVEL_A);
    for (const CPlayer* player : m_candidates)
        if (GetPlayerLevel(player->m_id) == 0 && !AddToClub(*this, aRange, *player))
            break;
    m_candidates.clear();
    m_players.clear();
}
