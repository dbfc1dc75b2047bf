// Team position averages and the weaknesses they show against the league.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/Team.h"
#include "support/LeagueFixtures.h"
#include "transactions/TeamAverages.h"

namespace {
class TeamAveragesTest : public ::testing::Test {
protected:
    // A player of the team's organisation; role 1..3 makes a pitcher.
    void Sign(int id, int value, int position, int role = 0) {
        players.Add(id, "P" + std::to_string(id), value, role != 0 ? 1 : position, role);
        team.SetPlayerSlot(m_next++, id);
    }

    CTestLeague league{2};
    CTestPlayers players;
    CTeam team;
    int m_next = 0;
};
} // namespace

TEST_F(TeamAveragesTest, StartersRelieversCloserAndFieldersByKey) {
    for (int i = 0; i < 5; ++i)
        Sign(1 + i, 300, 1, 2); // five relievers of 300
    Sign(6, 100, 1, 2);         // a sixth, weaker, does not count
    for (int i = 0; i < 4; ++i)
        Sign(10 + i, 400, 1, 1); // four starters only
    Sign(20, 250, 2);
    Sign(21, 270, 2); // the better catcher counts
    Sign(22, 200, 10);
    ComputeTeamStarterAverages(team);
    EXPECT_EQ(g_teamStarterAverages[12], 296); // (1500 - 20) / 5
    EXPECT_EQ(g_teamStarterAverages[11], 0);   // fewer than five starters
    EXPECT_EQ(g_teamStarterAverages[13], 0);   // no closer
    EXPECT_EQ(g_teamStarterAverages[2], 270);
    EXPECT_EQ(g_teamStarterAverages[10], 200);
    EXPECT_EQ(g_teamStarterAverages[3], 0);
    EXPECT_EQ(g_teamStarterAverages[1], 0);
    // The list is left sorted, highest first.
    ASSERT_FALSE(team.m_players.empty());
    EXPECT_EQ(team.m_players.front()->m_overallValues[0], 400);

    // The twin fills its own array: three relievers count without the 20, over five.
    CTeam other;
    for (int i = 0; i < 3; ++i) {
        players.Add(40 + i, "R", 300, 1, 2);
        other.SetPlayerSlot(i, 40 + i);
    }
    players.Add(50, "C", 333, 1, 3);
    other.SetPlayerSlot(3, 50);
    ComputeTeamPositionAverages(other);
    EXPECT_EQ(g_freeAgencyPositionAverages[12], 180);
    EXPECT_EQ(g_freeAgencyPositionAverages[13], 333);
    EXPECT_EQ(g_teamStarterAverages[12], 296);
}

TEST(TeamWeaknesses, FieldersTwentyAndPitchersTenBelowTheLeague) {
    const CTestLeague league(2);
    for (int key = 2; key <= 13; ++key)
        g_league->m_averageRatingByPosition[key] = 300;
    CPositionAverages averages{};
    for (int key = 2; key <= 13; ++key)
        averages[key] = 300;
    EXPECT_TRUE(ListTeamWeaknesses(averages).empty());
    averages[2] = 280;  // exactly 20 below: not weak
    averages[6] = 279;  // shortstop weak
    averages[10] = 0;   // the designated hitter is never listed
    averages[11] = 290; // exactly 10 below: not weak
    averages[12] = 289;
    averages[13] = 0;
    EXPECT_EQ(ListTeamWeaknesses(averages), (std::vector<std::string>{"Shortstop", "Bullpen", "Closer"}));
}
