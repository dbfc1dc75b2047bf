// The listed players of a team by id, side by side: the set-up of a game and the batting
// orders look players up by id dozens of times, and CTeam::FindPlayer reads each player's
// large, mostly cold record to find one.
#pragma once

#include <cstddef>
#include <vector>

#include "league/Player.h"
#include "league/Team.h"

class CRosterIndex {
public:
    // The team's m_players as they are now; the index is not told of later changes.
    explicit CRosterIndex(const CTeam& team) {
        // A roster fits the index's own room: a set-up builds several indexes a game, and
        // asking the heap for each cost more than the lookups they serve.
        if (team.m_players.size() > INLINE_ENTRIES) {
            m_overflow.resize(team.m_players.size());
            m_entries = m_overflow.data();
        }
        for (CPlayer* player : team.m_players)
            if (player != nullptr)
                m_entries[m_count++] = CEntry{player->m_id, player};
    }
    CRosterIndex(const CRosterIndex&) = delete;
    CRosterIndex& operator=(const CRosterIndex&) = delete;

    // As CTeam::FindPlayer: the first player of the id, else null.
    CPlayer* Find(int id) const {
        for (std::size_t i = 0; i < m_count; ++i)
            if (m_entries[i].id == id)
                return m_entries[i].player;
        return nullptr;
    }

private:
    struct CEntry {
        int id;
        CPlayer* player;
    };
    static constexpr std::size_t INLINE_ENTRIES = 64;
    CEntry m_inline[INLINE_ENTRIES];
    std::vector<CEntry> m_overflow;
    CEntry* m_entries = m_inline;
    std::size_t m_count = 0;
};
