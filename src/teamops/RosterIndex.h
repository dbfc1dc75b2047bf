// The listed players of a team by id, side by side: the set-up of a game and the batting
// orders look players up by id dozens of times, and CTeam::FindPlayer reads each player's
// large, mostly cold record to find one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "league/Player.h"
#include "league/Team.h"

class CRosterIndex {
public:
    // The team's m_players as they are now; the index is not told of later changes.
    explicit CRosterIndex(const CTeam& team) {
        // A roster fits the index's own room and table: a set-up builds several indexes a
        // game and asks each a hundred times, and neither the heap nor a walk of the list
        // is worth it there.
        if (team.m_players.size() > INLINE_ENTRIES) {
            m_long = true;
            m_overflow.reserve(team.m_players.size());
            for (CPlayer* player : team.m_players)
                if (player != nullptr)
                    m_overflow.push_back(CEntry{player->m_id, player});
            return;
        }
        std::fill(std::begin(m_table), std::end(m_table), uint8_t{0});
        for (CPlayer* player : team.m_players) {
            if (player == nullptr)
                continue;
            const int id = player->m_id;
            std::size_t place = PlaceOf(id);
            // Of two players with one id, the first listed stays.
            while (m_table[place] != 0 && m_inline[m_table[place] - 1].id != id)
                place = (place + 1) % TABLE_PLACES;
            if (m_table[place] != 0)
                continue;
            m_inline[m_count] = CEntry{id, player};
            m_table[place] = static_cast<uint8_t>(++m_count);
        }
    }
    CRosterIndex(const CRosterIndex&) = delete;
    CRosterIndex& operator=(const CRosterIndex&) = delete;

    // As CTeam::FindPlayer: the first player of the id, else null.
    CPlayer* Find(int id) const {
        if (m_long) {
            for (const CEntry& entry : m_overflow)
                if (entry.id == id)
                    return entry.player;
            return nullptr;
        }
        for (std::size_t place = PlaceOf(id); m_table[place] != 0; place = (place + 1) % TABLE_PLACES)
            if (const CEntry& entry = m_inline[m_table[place] - 1]; entry.id == id)
                return entry.player;
        return nullptr;
    }

private:
    struct CEntry {
        int id;
        CPlayer* player;
    };
    static constexpr std::size_t INLINE_ENTRIES = 64;
    // At most half full, so a search ends soon at an empty place.
    static constexpr std::size_t TABLE_PLACES = 2 * INLINE_ENTRIES;
    static std::size_t PlaceOf(int id) {
        return (static_cast<uint32_t>(id) * 2654435761u >> 16) % TABLE_PLACES;
    }

    CEntry m_inline[INLINE_ENTRIES];
    // Entry number + 1 by place; 0 for an empty place.
    uint8_t m_table[TABLE_PLACES];
    std::size_t m_count = 0;
    bool m_long = false;
    std::vector<CEntry> m_overflow; // a roster too long for the table, walked in order
};
