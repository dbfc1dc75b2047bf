// The league's average overall value by position key.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "common/objectlists.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "support/LeagueFixtures.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"

namespace {

// Team n gets the listed players in its organisation slots, last slot first so that the
// sort has work to do.
void SaveTeam(int number, const std::vector<int>& ids) {
    CTeam team;
    team.m_number = static_cast<uint8_t>(number);
    for (std::size_t i = 0; i < ids.size(); ++i)
        team.SetPlayerSlot(static_cast<int>(ORGANIZATION_SLOTS.count - 1 - i), ids[i]);
    ASSERT_TRUE(team.Save(number));
}

// Team 1: catchers 300 and 280 (only the best counts), six starters 200..250 (the best five
// count), one closer 90 and a shortstop 201. Team 2: a catcher 251, two middle relievers 100
// and 103, a closer 95 and 70. Team 3 is outside the league's count.
struct CAverageFixture {
    CAverageFixture() {
        std::vector<int> team1;
        int id = 1;
        for (int value : {280, 300}) {
            players.Add(id, "C", value, 2);
            team1.push_back(id++);
        }
        for (int value : {200, 210, 220, 230, 240, 250}) {
            players.Add(id, "SP", value, 1, 1);
            team1.push_back(id++);
        }
        players.Add(id, "CL", 90, 1, 3);
        team1.push_back(id++);
        players.Add(id, "SS", 201, 6);
        team1.push_back(id++);
        std::vector<int> team2;
        for (auto [value, position, role] :
             {std::tuple{251, 2, 0}, {100, 1, 2}, {103, 1, 2}, {95, 1, 3}, {70, 1, 3}}) {
            players.Add(id, "T2", value, position, role);
            team2.push_back(id++);
        }
        players.Add(id, "C3", 999, 2);
        CLayingOutLeague layingOut;
        SaveTeam(1, team1);
        SaveTeam(2, team2);
        SaveTeam(3, {id});
        for (int& entry : league->m_averageRatingByPosition)
            entry = -1;
        g_sortDescending = 0;
    }

    void ExpectAverages() const {
        const int32_t* averages = league->m_averageRatingByPosition;
        EXPECT_EQ(averages[0], -1);  // never set
        EXPECT_EQ(averages[1], 0);   // no key counts there
        EXPECT_EQ(averages[2], 276); // (300 + 251) / 2 = 275.5, rounded
        EXPECT_EQ(averages[6], 201);
        EXPECT_EQ(averages[3], 0);
        EXPECT_EQ(averages[10], 0);
        EXPECT_EQ(averages[11], 230); // 210..250
        EXPECT_EQ(averages[12], 102); // 101.5
        EXPECT_EQ(averages[13], 93);  // (90 + 95) / 2 = 92.5
        EXPECT_EQ(g_sortDescending, 0);
    }

    CTempProgramFolder folder;
    CTestLeague league{2};
    CTestPlayers players;
};

TEST(AverageRatings, BestPlayersOfEachKeyOverAllTeams) {
    CAverageFixture fixture;
    fixture.league->ComputeAverageRatingsByPosition();
    fixture.ExpectAverages();
}

// The trade passes' list of teams works the averages out from the organisations it lists,
// which stay in slot order for the passes (the fixture's slots hold the ids backwards).
TEST(AverageRatings, TheTradeListWorksThemOutFromItsOwnListsAndLeavesThemInSlotOrder) {
    CAverageFixture fixture;
    const CLeagueTeamList list;
    fixture.ExpectAverages();
    ASSERT_EQ(list.m_teams.size(), 2u);
    for (const auto& team : list.m_teams) {
        std::vector<int> listed;
        for (const CPlayer* player : team->m_players)
            listed.push_back(player->m_id);
        std::vector<int> slotOrder;
        for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot)
            if (team->GetPlayerSlot(slot) != 0)
                slotOrder.push_back(team->GetPlayerSlot(slot));
        EXPECT_EQ(listed, slotOrder);
        EXPECT_FALSE(std::is_sorted(listed.begin(), listed.end()));
    }
}

} // namespace
