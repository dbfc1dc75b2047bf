// The listed players of a team by id, side by side: the set-up of a game and the batting
// orders look players up by id dozens of times, and CTeam::FindPlayer reads each player's
// large, mostly cold record to find one.
#pragma once

#include <vector>

#include "league/Player.h"
#include "league/Team.h"

class CRosterIndex {
public:
    // The team's m_players as they are now; the index is not told of later changes.
    explicit CRosterIndex(const CTeam& team) {
        m_entries.reserve(team.m_players.size());
        for (CPlayer* player : team.m_players)
            if (player != nullptr)
                m_entries.push_back(CEntry{player->m_id, player});
    }
    // As CTeam::FindPlayer: the first player of the id, else null.
    CPlayer* Find(int id) const {
        for (const CEntry& entry : m_entries)
            if (entry.id == id)
                return entry.player;
        return nullptr;
    }

private:
    struct CEntry {
        int id;
        CPlayer* player;
    };
    std::vector<CEntry> m_entries;
};
