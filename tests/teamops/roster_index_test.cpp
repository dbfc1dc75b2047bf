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
