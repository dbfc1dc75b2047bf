// Opening finances of a team and the market level its revenues earn.
#include <gtest/gtest.h>

#include "common/helpers.h"
#include "league/League.h"
#include "league/Team.h"
#include "platform/random.h"
#include "support/LeagueFixtures.h"
#include "teamops/TeamFinances.h"

namespace {

int LevelOfRevenue(int broadcast, int attendance, int merchandising) {
    CTeam team;
    team.m_lastBroadcastRevenue = broadcast;
    team.m_lastAttendanceRevenue = attendance;
    team.m_lastMerchandisingRevenue = merchandising;
    return ComputeTeamRevenueLevel(team);
}

// The two draws of the opening finances for a seed.
struct CDraws {
    int broadcast;
    int merchandising;
};
CDraws DrawsFor(uint64_t seed) {
    SeedRandom(seed);
    const int broadcast = RandomInt(100000);
    return {broadcast, RandomInt(10000)};
}

} // namespace

TEST(TeamRevenueLevel, BandsByLastSeasonRevenue) {
    struct CCase {
        int broadcast, attendance, merchandising, level;
    } cases[] = {
        {80000000, 0, 0, 9},
        {80000001, 0, 0, 10},
        {40000000, 30000000, 10000001, 10},
        {65000000, 0, 0, 6},
        {55000001, 0, 0, 6},
        {55000000, 0, 0, 5},
        {30000001, 0, 0, 2},
        {30000000, 0, 0, 1},
        {0, 0, 0, 1},
        {-5000000, 0, 0, 1},
        {2000000000, 2000000000, 2000000000, 10},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(LevelOfRevenue(c.broadcast, c.attendance, c.merchandising), c.level)
            << c.broadcast << " + " << c.attendance << " + " << c.merchandising;
    }
}

TEST(TeamFinances, ATeamWithoutPlayersOpensAsIfItPaidFiftyMillion) {
    const CTestLeague league(1);
    CTestPlayers players;
    CTeam team;
    const CDraws draws = DrawsFor(5);
    SeedRandom(5);
    InitTeamFinances(team);

    EXPECT_EQ(team.m_lastAttendance, 2300000);
    EXPECT_EQ(team.m_fanLoyalty, 5);
    EXPECT_EQ(team.m_ticketPrice, 7);
    EXPECT_EQ(team.m_lastPayroll, 0);
    EXPECT_EQ(team.m_lastAttendanceRevenue, 16100000);
    const int broadcast = RoundToInt((50000000 - 16100000) * 0.75) + draws.broadcast + 950000 + 2000000;
    EXPECT_EQ(team.m_lastBroadcastRevenue, broadcast);
    const int merchandising = RoundToInt(broadcast * 0.25) + draws.merchandising - 5000;
    EXPECT_EQ(team.m_lastMerchandisingRevenue, merchandising);
    EXPECT_EQ(team.m_cash, std::min(5000000, merchandising + broadcast + 16100000 - 50000000));
    EXPECT_EQ(team.m_marketSize, ComputeTeamRevenueLevel(team));
}

TEST(TeamFinances, PayrollAttendanceAndMarketShapeTheRevenues) {
    const CTestLeague league(1);
    CTestPlayers players;
    for (int id = 1; id <= 3; ++id) {
        CPlayer& player = players.Add(id);
        player.m_contract.m_isBigLeague = id < 3 ? 1 : 0; // a minor-league contract is no payroll
        player.m_contract.m_years = 2;
        player.m_contract.m_salary = id * 10000000;
    }
    struct CCase {
        int market;
        double factor;
    } cases[] = {{0, 1.0}, {5, 1.0}, {6, 1.05}, {7, 1.07}, {9, 1.07}, {10, 1.1}, {12, 1.1}};
    for (const CCase& c : cases) {
        SCOPED_TRACE("market " + std::to_string(c.market));
        CTeam team;
        for (int id = 1; id <= 3; ++id)
            team.SetPlayerSlot(id - 1, id);
        team.m_lastAttendance = 3000000;
        team.m_fanLoyalty = 2;
        team.m_marketSize = static_cast<uint8_t>(c.market);
        const CDraws draws = DrawsFor(9);
        SeedRandom(9);
        InitTeamFinances(team);

        // An attendance of its own keeps the team's loyalty.
        EXPECT_EQ(team.m_lastAttendance, 3000000);
        EXPECT_EQ(team.m_fanLoyalty, 2);
        EXPECT_EQ(team.m_lastPayroll, 30000000);
        EXPECT_EQ(team.m_lastAttendanceRevenue, 21000000);
        const int before = RoundToInt((30000000 - 21000000) * 0.75) + draws.broadcast + 950000;
        const int broadcast = RoundToInt(before * c.factor) + 2000000;
        EXPECT_EQ(team.m_lastBroadcastRevenue, broadcast);
        const int merchandising = RoundToInt(broadcast * 0.25) + draws.merchandising - 5000;
        EXPECT_EQ(team.m_lastMerchandisingRevenue, merchandising);
        EXPECT_EQ(team.m_cash, std::min(5000000, broadcast + merchandising + 21000000 - 30000000));
        EXPECT_EQ(team.m_marketSize, ComputeTeamRevenueLevel(team));
    }
}

TEST(TeamFinances, TheLeagueGivesEveryTeamItsFinancesAndSavesIt) {
    CTempProgramFolder folder;
    const CTestLeague league(3);
    CTestPlayers players;
    for (int number = 1; number <= 4; ++number) {
        CTeam team;
        team.m_number = static_cast<uint8_t>(number);
        ASSERT_TRUE(team.Save(number));
    }
    ASSERT_TRUE(g_league->InitTeamFinances());
    for (int number = 1; number <= 4; ++number) {
        CTeam team;
        team.Load(number);
        EXPECT_EQ(team.m_ticketPrice, number <= 3 ? 7 : 0) << number;
        EXPECT_EQ(team.m_lastAttendance, number <= 3 ? 2300000 : 0) << number;
        EXPECT_EQ(team.m_marketSize != 0, number <= 3) << number;
    }
}
