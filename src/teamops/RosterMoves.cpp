// Roster moves every subsystem uses: releasing a player and taking an id off the levels,
// the pitching staff, the batting orders and the depth charts.
#include <cstdint>

#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/Team.h"

namespace {
// Goes on after a match, so a duplicate of the id in the range is cleared too; the other slots
// keep their places and the gap is left as 0.
void ClearRange(CTeam& team, CSlotRange range, int playerId) {
    for (int slot = range.first; slot < range.end(); ++slot)
        if (team.GetPlayerSlot(slot) == playerId)
            team.SetPlayerSlot(slot, 0);
}

template <std::size_t N> void ClearIds(int16_t (&slots)[N], int playerId) {
    for (int16_t& id : slots)
        if (id == playerId)
            id = 0;
}
} // namespace

// Id 0 marks an empty slot, so it returns at once instead of matching the gaps. The organisation
// slots are left alone; ReleasePlayer clears those itself.
void CTeam::RemovePlayerFromLevels(int playerId, bool alsoDisabledList) {
    if (playerId == 0)
        return;
    for (CSlotRange range : {ACTIVE_ROSTER_SLOTS, AAA_SLOTS, AA_SLOTS, A_SLOTS})
        ClearRange(*this, range, playerId);
    if (alsoDisabledList)
        ClearRange(*this, DISABLED_LIST_SLOTS, playerId);
}

void CTeam::RemovePlayerFromStaffAndLineups(int playerId) {
    if (playerId == 0)
        return;
    ClearIds(m_rotation, playerId);
    ClearIds(m_mopUpRelievers, playerId);
    ClearIds(m_middleRelievers, playerId);
    ClearIds(m_setupRelievers, playerId);
    ClearIds(m_closers, playerId);
    if (m_spotStarter == playerId)
        m_spotStarter = 0;
    // An id may stand in several orders, so every entry is looked at; the position goes with the
    // id, leaving no position held by nobody.
    for (auto& order : m_lineups)
        for (CLineupEntry& entry : order)
            if (entry.m_playerId == playerId) {
                entry.m_playerId = 0;
                entry.m_position = 0;
            }
    for (auto& chart : m_depthCharts)
        for (auto& row : chart)
            for (CDepthChartEntry& entry : row)
                if (entry.m_playerId == playerId) {
                    entry.m_playerId = 0;
                    entry.m_startingPct = 0;
                }
}

// The slots are cleared before the player is looked up, so an id that PlayerById does not know
// still disappears from the team. Only the player is saved here; saving the changed team is left
// to the caller.
void CTeam::ReleasePlayer(int playerId, bool clearContract) {
    if (playerId == 0)
        return;
    RemovePlayerFromLevels(playerId, true);
    RemovePlayerFromStaffAndLineups(playerId);
    ClearRange(*this, ORGANIZATION_SLOTS, playerId);
    // A damaged slot id is cleared above but names nobody to change.
    CPlayer* player = PlayerById(playerId);
    if (player == nullptr)
        return;
    if (clearContract)
        player->m_contract = CContractTerms{};
    player->m_isDraftEligible = 1;
    player->RejectedOffers() = 0;
    MarkPlayerChanged(*player);
    player->Save(playerId);
}
