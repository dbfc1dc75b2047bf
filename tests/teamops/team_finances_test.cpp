// Opening finances of a team and the market level its revenues earn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers.h"
#include "common/randomscript.h"
#include "league/League.h"
#include "league/Park.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "platform/random.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLogSink.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"
#include "teamops/TeamFinances.h"

#include "InStep.h"

namespace {

// Checks a team's opening finances, the market level earned by its revenues, and the later drift
// of fan loyalty and market size. The opening tests seed the generator twice with the same value:
// once to read the coming draws through DrawsFor, and again before the finances are built, so the
// expected sums come out exact. The fixture tests script each draw instead, and their draw lists
// therefore also fix how many draws an update asks for and in which order.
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
// The order of the two draws decides which number each revenue gets, so broadcast comes first. The
// call moves the generator two draws on, and a caller must seed again before running the code
// under test.
CDraws DrawsFor(uint64_t seed) {
    SeedRandom(seed);
    const int broadcast = RandomInt(100000);
    return {broadcast, RandomInt(10000)};
}

} // namespace

// Each band excludes its lower bound: exactly 80,000,000 is still level 9 and one more makes 10,
// just as 30,000,000 is level 1 and 30,000,001 level 2. Zero and negative revenue stay at level 1.
TEST(TeamRevenueLevel, BandsByLastSeasonRevenue) {
    // The level comes from the sum of the three revenues: 40,000,000 + 30,000,000 + 10,000,001
    // just reaches level 10. The last row adds up to 6 billion, which a 32-bit sum could not hold.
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
    // DrawsFor has used up the first two numbers, so seeding again lets InitTeamFinances draw the
    // same pair.
    SeedRandom(5);
    InitTeamFinances(team);

    EXPECT_EQ(team.m_lastAttendance, 2300000);
    EXPECT_EQ(team.m_fanLoyalty, 5);
    EXPECT_EQ(team.m_ticketPrice, 7);
    // The fifty million stands in for the payroll in the revenue and cash sums; the stored payroll
    // stays 0.
    EXPECT_EQ(team.m_lastPayroll, 0);
    // 2,300,000 visitors at a ticket price of 7.
    EXPECT_EQ(team.m_lastAttendanceRevenue, 16100000);
    // Three quarters of what attendance leaves uncovered: 33,900,000 * 0.75 = 25,425,000, and with
    // the two fixed amounts 28,375,000 before the draw.
    const int broadcast = RoundToInt((50000000 - 16100000) * 0.75) + draws.broadcast + 950000 + 2000000;
    EXPECT_EQ(team.m_lastBroadcastRevenue, broadcast);
    const int merchandising = RoundToInt(broadcast * 0.25) + draws.merchandising - 5000;
    EXPECT_EQ(team.m_lastMerchandisingRevenue, merchandising);
    // Cash is income less payroll, at most 5,000,000. Before the draws this is 28,375,000 +
    // 7,088,750 + 16,100,000 - 50,000,000 = 1,563,750, so the cap is not reached here.
    EXPECT_EQ(team.m_cash, std::min(5000000, merchandising + broadcast + 16100000 - 50000000));
    EXPECT_EQ(team.m_marketSize, ComputeTeamRevenueLevel(team));
}

TEST(TeamFinances, PayrollAttendanceAndMarketShapeTheRevenues) {
    const CTestLeague league(1);
    CTestPlayers players;
    // Players 1 and 2 earn 10 and 20 million, which makes the payroll of 30,000,000. Player 3
    // earns as much as both together, so counting him by mistake would show at once.
    for (int id = 1; id <= 3; ++id) {
        CPlayer& player = players.Add(id);
        player.m_contract.m_isBigLeague = id < 3 ? 1 : 0; // a minor-league contract is no payroll
        player.m_contract.m_years = 2;
        player.m_contract.m_salary = id * 10000000;
    }
    // The market size held before the call picks the factor: none up to 5, 1.05 at 6, 1.07 from 7
    // and 1.1 from 10.
    struct CCase {
        int market;
        double factor;
    } cases[] = {{0, 1.0}, {5, 1.0}, {6, 1.05}, {7, 1.07}, {9, 1.07}, {10, 1.1}, {12, 1.1}};
    for (const CCase& c : cases) {
        SCOPED_TRACE("market " + std::to_string(c.market));
        // A new team for each case, because InitTeamFinances overwrites the market size and the
        // revenues.
        CTeam team;
        for (int id = 1; id <= 3; ++id)
            team.SetPlayerSlot(id - 1, id);
        team.m_lastAttendance = 3000000;
        // Differs from the 5 that a team without attendance receives, so a loyalty that was reset
        // would be noticed.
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
        // The factor works on the amount before the last 2,000,000. With factor 1.1 and a draw of
        // 0, 7,700,000 becomes 8,470,000 and then 10,470,000.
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
    {
        // The guard lasts for this block only and is gone before the league change runs.
        CLayingOutLeague layingOut;
        for (int number = 1; number <= 4; ++number) {
            CTeam team;
            team.m_number = static_cast<uint8_t>(number);
            ASSERT_TRUE(team.Save(number));
        }
    }
    // The commissioner's market adjustment, a League Setup change.
    ASSERT_TRUE(RunInStep(LEAGUE_SETUP_CHANGE_UNDONE, [] { return g_league->InitTeamFinances(); }));
    // Loading again from disk shows that the league saved the teams. Team 4 has a record but lies
    // beyond the league's three teams, so its figures stay 0.
    for (int number = 1; number <= 4; ++number) {
        CTeam team;
        team.Load(number);
        EXPECT_EQ(team.m_ticketPrice, number <= 3 ? 7 : 0) << number;
        EXPECT_EQ(team.m_lastAttendance, number <= 3 ? 2300000 : 0) << number;
        EXPECT_EQ(team.m_marketSize != 0, number <= 3) << number;
    }
}

namespace {
// Team 2 playing in park 4 of 10,000 seats, its news recorded.
class FanLoyaltyTest : public ::testing::Test {
protected:
    FanLoyaltyTest() {
        g_league->m_isFinancialSystemOn = 1;
        g_league->m_seasonGames = 162;
        CPark park;
        park.m_capacity = 10000;
        CLayingOutLeague layingOut;
        // EXPECT and not ASSERT, as googletest's fatal assertions cannot be used in a constructor.
        EXPECT_TRUE(park.Save(4));
        team.m_number = 2;
        team.m_ballpark = 4;
        team.SetName("Rockets");
        team.SetAbbreviation("RKT");
        team.m_fanLoyalty = 4;
        team.m_marketSize = 5;
        SetRevenueLevel(5);
    }
    void TearDown() override { randomtest::Reset(); }

    // Puts the lowest revenue of the level, one dollar above the band below, into broadcast alone.
    // The level indexes the array directly and must lie between 0 and 10.
    void SetRevenueLevel(int level) {
        const int revenue[] = {0,        0,        30000001, 35000001, 40000001, 45000001,
                               55000001, 65000001, 70000001, 75000001, 80000001};
        team.m_lastBroadcastRevenue = revenue[level];
        team.m_lastAttendanceRevenue = team.m_lastMerchandisingRevenue = 0;
    }
    // Runs the update on exactly these draws.
    void Update(const std::vector<int>& draws) {
        randomtest::SetStrict(true);
        randomtest::ScriptResults(draws);
        team.UpdateFanLoyaltyAndMarket();
        // Catches an update that asks for fewer draws than were scripted; an empty list thus
        // states that nothing is drawn at all.
        EXPECT_EQ(randomtest::TakeRequestedRanges().size(), draws.size());
        randomtest::Reset();
    }

    // Declared first, so the folder exists before the league, the logs and the team and outlives
    // them.
    CTempProgramFolder folder;
    CTestLeague league{2};
    CRecordingLogSink logs;
    CTeam team;
};
} // namespace

TEST_F(FanLoyaltyTest, FillOfTheHomeParkSetsTheTargetLoyalty) {
    struct CCase {
        int fill, loyalty;
    } cases[] = {{91, 7}, {90, 6}, {81, 6}, {71, 5}, {61, 4}, {46, 3}, {45, 2}, {31, 2}, {30, 1}, {0, 1}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.fill);
        // The start must differ from the target or no change could be seen: target 4 starts from
        // 3, the others from 4.
        team.m_fanLoyalty = c.loyalty == 4 ? 3 : 4;
        // Half of 162 games at 10,000 seats gives 810,000 places; a fill of 91 makes 737,100
        // visitors, or 91 %.
        team.m_lastAttendance = 81 * 100 * c.fill; // 81 home games
        Update({1, 2, 2});                         // the coin, then no market draw passes
        EXPECT_EQ(team.m_fanLoyalty, c.loyalty);
    }
}

TEST_F(FanLoyaltyTest, LoyaltyJumpsOnACoinFlipWithItsLines) {
    team.m_fanLoyalty = 2;
    // 95 % of the seats, so the target is 7, five steps above the present loyalty.
    team.m_lastAttendance = 81 * 9500;
    Update({2, 2, 2}); // the coin fails
    EXPECT_EQ(team.m_fanLoyalty, 2);
    EXPECT_TRUE(logs.Writes().empty());

    Update({1, 2, 2});
    EXPECT_EQ(team.m_fanLoyalty, 7); // any number of steps at once
    const std::string rise = "1     Fan loyalty increases to " + QualityWord(7) + " !!";
    EXPECT_EQ(logs.Lines("this2.txt"), std::vector<std::string>{rise});
    EXPECT_NE(logs.Text("tnews2.txt").find(rise), std::string::npos);
    EXPECT_NE(logs.Text("lnews.txt").find("1     RKT: Fan loyalty increases to " + QualityWord(7) + " !!"),
              std::string::npos);

    logs.Clear();
    // A fill of 20 % sets target 1, and loyalty falls there from 7 in one update.
    team.m_lastAttendance = 81 * 2000;
    Update({1, 2, 2});
    EXPECT_EQ(team.m_fanLoyalty, 1);
    EXPECT_EQ(logs.Lines("this2.txt"),
              std::vector<std::string>{"1     Fan loyalty drops to " + QualityWord(1) + " ..."});
    EXPECT_NE(logs.Text("lnews.txt").find("1     RKT: Fan loyalty drops to " + QualityWord(1) + " ..."),
              std::string::npos);
}

TEST_F(FanLoyaltyTest, MarketFollowsTheRevenueLevelOneStepAtATime) {
    team.m_fanLoyalty = 4;
    team.m_lastAttendance = 81 * 6500; // 65 %: loyalty 4 already, no coin
    SetRevenueLevel(9);
    // The first draw lets the market grow, and by one step only, although the revenue has earned
    // level 9.
    Update({1, 2});
    EXPECT_EQ(team.m_marketSize, 6);
    const std::string grows = "1     Team market grows to " + SizeWord(6) + " !!";
    EXPECT_EQ(logs.Lines("this2.txt"), (std::vector<std::string>{grows, ""}));
    EXPECT_NE(logs.Text("tnews2.txt").find(grows), std::string::npos);
    EXPECT_NE(logs.Text("lnews.txt").find("1     Rockets : Team market grows to " + SizeWord(6) + " !!"),
              std::string::npos);

    logs.Clear();
    SetRevenueLevel(2);
    Update({1, 1}); // the growth draw passes but the market is above the level
    EXPECT_EQ(team.m_marketSize, 5);
    const std::string falls = "1     Team market falls to " + SizeWord(5) + ".";
    EXPECT_EQ(logs.Lines("this2.txt"), (std::vector<std::string>{falls, ""}));
    EXPECT_NE(logs.Text("lnews.txt").find("1     Rockets : Team market falls to " + SizeWord(5) + " !!"),
              std::string::npos);

    logs.Clear();
    // The market of 5 is still above level 2, but a failed second draw keeps it from falling and
    // nothing is logged.
    Update({2, 2});
    EXPECT_EQ(team.m_marketSize, 5);
    EXPECT_TRUE(logs.Writes().empty());
}

TEST_F(FanLoyaltyTest, NothingMovesWithoutTheFinancialSystemOrWithoutAPark) {
    team.m_lastAttendance = 81 * 9500;
    SetRevenueLevel(9);
    g_league->m_isFinancialSystemOn = 0;
    // With the system off, not even a draw is asked for.
    Update({});
    EXPECT_EQ(team.m_fanLoyalty, 4);
    EXPECT_EQ(team.m_marketSize, 5);

    // No park record (capacity 0) or no season: the loyalty step is skipped, the market moves.
    g_league->m_isFinancialSystemOn = 1;
    team.m_ballpark = 9;
    // Two draws instead of three: the loyalty coin is never tossed, and the first one moves the
    // market from 5 to 6.
    Update({1, 2});
    EXPECT_EQ(team.m_fanLoyalty, 4);
    EXPECT_EQ(team.m_marketSize, 6);
    team.m_ballpark = 4;
    g_league->m_seasonGames = 0;
    Update({2, 2});
    EXPECT_EQ(team.m_fanLoyalty, 4);
}
