// The roster index answers as CTeam::FindPlayer over the listed players.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "league/Player.h"
#include "league/Team.h"
#include "teamops/RosterIndex.h"

TEST(RosterIndex, FindsAsTheTeamFindsItsPlayers) {
    std::vector<std::unique_ptr<CPlayer>> players;
    CTeam team;
    for (int id : {12, 30, 12, 7}) {
        players.push_back(std::make_unique<CPlayer>());
        players.back()->m_id = static_cast<int16_t>(id);
        team.m_players.push_back(players.back().get());
        // An empty place in the list is passed over.
        if (id == 30)
            team.m_players.push_back(nullptr);
    }
    const CRosterIndex index(team);
    for (int id : {12, 30, 7, 0, 99, -1})
        EXPECT_EQ(index.Find(id), team.FindPlayer(id)) << id;
    // Of two players with one id, the first listed.
    EXPECT_EQ(index.Find(12), players[0].get());
    EXPECT_EQ(index.Find(99), nullptr);
}

// Ids that meet in the index's table, and a roster longer than its room, answer alike.
TEST(RosterIndex, FindsInCrowdedAndLongRosters) {
    for (const int size : {40, 64, 65, 130}) {
        std::vector<std::unique_ptr<CPlayer>> players;
        CTeam team;
        for (int i = 0; i < size; ++i) {
            players.push_back(std::make_unique<CPlayer>());
            // Every tenth a repeat of an earlier id; the rest spread and bunched ids.
            const int id = i % 10 == 9 ? 128 * (i - 2) : (i % 2 == 0 ? 10000 + i : 128 * i);
            players.back()->m_id = static_cast<int16_t>(id);
            team.m_players.push_back(players.back().get());
        }
        const CRosterIndex index(team);
        for (const auto& player : players)
            EXPECT_EQ(index.Find(player->m_id), team.FindPlayer(player->m_id)) << size << " " << player->m_id;
        for (int id : {0, 1, 127, 129, 9999, 20000, -5})
            EXPECT_EQ(index.Find(id), team.FindPlayer(id)) << size << " " << id;
    }
}
