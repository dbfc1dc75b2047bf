// The crowd of a game and the money it moves: the fill of the park by the home team's fans,
// record and price, and the per-game salaries, income and gate of both organisations.
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "common/randomscript.h"
#include "engine/GameState.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "support/LeagueFixtures.h"

namespace {

constexpr int CAPACITY = 40000;

// Two teams in memory and the park; draws are scripted and must all be used.
class GateMoneyTest : public ::testing::Test {
protected:
    void SetUp() override {
        league->m_seasonGames = 162;
        for (int team = 0; team < 2; ++team) {
            game.m_teams[team] = std::make_unique<CTeam>();
            game.m_teams[team]->m_number = static_cast<uint8_t>(team + 1);
        }
        game.m_park = std::make_unique<CPark>();
        game.m_park->m_capacity = CAPACITY;
        CTeam& home = Home();
        home.m_fanLoyalty = 4;
        home.m_ticketPrice = 7;
        home.m_homeWins = 3;
    }
    void TearDown() override { randomtest::Reset(); }

    CTeam& Home() { return *game.m_teams[HOME]; }
    CTeam& Visitors() { return *game.m_teams[VISITORS]; }

    // Scripts the draws, runs the attendance and checks every draw was asked for.
    void Attend(const std::vector<int>& draws) {
        randomtest::ScriptResults(draws);
        randomtest::SetStrict(true);
        game.ComputeAttendance();
        EXPECT_EQ(randomtest::TakeRequestedRanges().size(), draws.size());
    }

    CTestLeague league;
    CTestPlayers players;
    CGameState game;
};

TEST_F(GateMoneyTest, LoyalHomeOpenerAtTheDefaultPriceSellsOut) {
    Home().m_fanLoyalty = 7;
    Home().m_homeWins = 0;
    // 91..100 + 30 is clamped to a full park; the crowd varies by 24 above to 25 below.
    for (const auto& [fill, crowd, attendance] :
         std::vector<std::tuple<int, int, int>>{{1, 1, CAPACITY + 24}, {10, 50, CAPACITY - 25}}) {
        Attend({fill, crowd});
        EXPECT_TRUE(game.m_sellout);
        EXPECT_EQ(game.m_attendance, attendance);
    }
}

TEST_F(GateMoneyTest, PostseasonAndAllStarCrowdsFillThePark) {
    Home().m_fanLoyalty = 7;
    Home().m_homeWins = 0;
    for (const bool allStar : {false, true}) {
        league->m_isPostseason = allStar ? 0 : 1;
        game.m_gameNumber = allStar ? 5000 : 12;
        for (const auto& [draw, attendance] :
             std::vector<std::pair<int, int>>{{1, CAPACITY}, {100, CAPACITY - 99}}) {
            game.m_sellout = false;
            Attend({draw});
            EXPECT_EQ(game.m_attendance, attendance) << allStar;
            EXPECT_FALSE(game.m_sellout);
        }
    }
}

TEST_F(GateMoneyTest, AParkWithoutSeatsDrawsNoCrowdNotANegativeOne) {
    game.m_park->m_capacity = 0;
    Attend({1, 50});
    EXPECT_EQ(game.m_attendance, 0);
    league->m_isPostseason = 1;
    Attend({100});
    EXPECT_EQ(game.m_attendance, 0);
}

// The fill from loyalty, record, opener and price, with the crowd draw at its middle (25),
// so the attendance is exactly capacity x fill / 100.
TEST_F(GateMoneyTest, FillOfTheParkByLoyaltyRecordAndPrice) {
    struct Case {
        int loyalty;
        int games;
        double winPct;
        bool opener;
        int price;
        std::vector<int> draws; // the draws before the crowd draw
        int fill;
    };
    const std::vector<Case> cases = {
        // A poor loyalty-1 team charging 10: (21 - 10) x 0.54 rounds to 6.
        {1, 51, 0.300, false, 10, {1, 10}, 6},
        {1, 51, 0.300, false, 10, {1, 1}, 11}, // (21 - 1) x 0.54 = 10.8
        // Exactly at the thresholds: no bonus, no penalty.
        {1, 41, 0.52, false, 7, {5}, 25},
        {4, 41, 0.55, false, 7, {5}, 65},
        {7, 51, 0.65, false, 7, {5}, 95},
        {1, 51, 0.45, false, 7, {5}, 25},
        {4, 51, 0.40, false, 7, {5}, 65},
        {7, 51, 0.35, false, 7, {5}, 95},
        // Just past them: the bonus groups 1-2, 3-5, 6-7 and the penalty groups 1-3, 4-6, 7.
        {2, 41, 0.53, false, 7, {5, 20}, 55},
        {3, 41, 0.56, false, 7, {5, 20}, 70},
        {6, 51, 0.66, false, 7, {5, 10}, 95},
        {6, 50, 0.90, false, 7, {5}, 85}, // 50 games are not enough for a loyalty-6 bonus
        {3, 51, 0.44, false, 7, {5, 10}, 40},
        {6, 51, 0.39, false, 7, {5, 10}, 75},
        {7, 51, 0.34, false, 7, {5, 10}, 85},
        {4, 40, 0.10, false, 7, {5}, 65}, // too early for a penalty
        // The opener and the other prices.
        {4, 0, 0.0, true, 7, {5}, 95},
        {4, 60, 0.50, false, 4, {5}, 90},   // 65 x 1.39 = 90.35
        {4, 60, 0.50, false, 6, {5}, 75},   // 65 x 1.15 = 74.75
        {4, 60, 0.50, false, 8, {5}, 56},   // 65 x 0.86 = 55.9
        {4, 60, 0.50, false, 12, {5}, 65},  // a price outside the table changes nothing
        {5, 60, 0.50, false, 4, {10}, 100}, // 80 x 1.39 = 111, clamped to a full park
        // Damaged loyalties count as the nearest one in the table.
        {0, 60, 0.50, false, 7, {5}, 25},
        {9, 60, 0.50, false, 7, {5}, 95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loyalty " << c.loyalty << " games " << c.games << " pct "
                                        << c.winPct << " price " << c.price);
        CTeam& home = Home();
        home.m_fanLoyalty = static_cast<uint8_t>(c.loyalty);
        home.m_gamesPlayed = static_cast<uint8_t>(c.games);
        home.m_winPct = c.winPct;
        home.m_homeWins = c.opener ? 0 : 1;
        home.m_ticketPrice = c.price;
        std::vector<int> draws = c.draws;
        draws.push_back(25);
        Attend(draws);
        EXPECT_EQ(game.m_attendance, CAPACITY * c.fill / 100);
        EXPECT_EQ(game.m_sellout, c.fill >= 98);
    }
}

// ---- Money -----------------------------------------------------------------------------

constexpr int SEASON_GAMES = 162;

// Players and coaches whose salaries give round per-game shares.
class GameFinancesTest : public GateMoneyTest {
protected:
    void SetUp() override {
        GateMoneyTest::SetUp();
        league->m_isFinancialSystemOn = 1;
        int id = 1;
        for (int team = 0; team < 2; ++team) {
            CTeam& side = *game.m_teams[team];
            // A big-league and a minor-league contract, and an empty slot between them.
            for (const bool bigLeague : {true, false}) {
                CPlayer& player = players.Add(id);
                player.m_contract.m_isBigLeague = bigLeague ? 1 : 0;
                player.m_contract.m_isMinorLeague = bigLeague ? 0 : 1;
                player.m_contract.m_salary = bigLeague ? 1620000 : 3240000;
                side.SetPlayerSlot(bigLeague ? 0 : 2, id++);
            }
            auto coach = std::make_unique<CCoach>();
            coach->m_salary = 324000;
            side.m_coaches.Add(std::move(coach));
            side.m_lastMerchandisingRevenue = 1620000;
            side.m_lastBroadcastRevenue = 3240000;
        }
        game.m_attendance = 30000;
    }
};

TEST_F(GameFinancesTest, RegularSeasonGameCostsSalariesAndEarnsIncomeAndGate) {
    Home().m_marketSize = 5;
    // Merchandising and broadcasting of the visitors, then of the home team.
    randomtest::ScriptResults({2500, 1, 2500, 5000});
    randomtest::SetStrict(true);
    game.BookGameFinances();
    for (int team : {VISITORS, HOME}) {
        const CTeam& side = *game.m_teams[team];
        SCOPED_TRACE(team);
        // 1,620,000 / 162 for the big-league contract and 324,000 / 162 for the coach; the
        // minor-league contract costs nothing.
        EXPECT_EQ(side.m_playerExpenses, 10000 + 2000);
        EXPECT_EQ(side.m_playoffRevenue, 0);
    }
    EXPECT_EQ(Visitors().m_merchandisingRevenue, 10000);
    EXPECT_EQ(Visitors().m_broadcastRevenue, 20000 + 2499);
    EXPECT_EQ(Home().m_merchandisingRevenue, 10000);
    EXPECT_EQ(Home().m_broadcastRevenue, 20000 - 2500);
    EXPECT_EQ(Home().m_attendanceRevenue, 7 * 30000);
    EXPECT_EQ(Visitors().m_attendanceRevenue, 0);
}

// Only live players of the organisation are paid: a slot naming no player (a vacated record, a
// list entry that is gone, an id past the list) costs nothing and is never followed.
TEST_F(GameFinancesTest, SlotsNamingNoLivePlayerCostNothing) {
    CPlayer& vacated = players.Add(5);
    vacated.m_contract.m_isBigLeague = 1;
    vacated.m_contract.m_salary = 1620000;
    vacated.m_isEmptySlot = 1;
    players.Add(6);
    g_allPlayers[5].reset();
    const int pastTheList = static_cast<int>(g_allPlayers.size()) + 1;
    const std::vector<int> ids = {5, 6, pastTheList, 32768, 65535};
    for (int team : {VISITORS, HOME}) {
        CTeam& side = *game.m_teams[team];
        for (std::size_t i = 0; i < ids.size(); ++i)
            side.SetPlayerSlot(3 + static_cast<int>(i), ids[i]);
        side.SetPlayerSlot(ORGANIZATION_SLOTS.end() - 1, 1 + team * 2);
        side.SetPlayerSlot(0, 0);
    }
    randomtest::ScriptResults({2500, 2500, 2500, 2500});
    game.BookGameFinances();
    // The big-league contract moved to the last organisation slot, and the coach.
    for (int team : {VISITORS, HOME})
        EXPECT_EQ(game.m_teams[team]->m_playerExpenses, 10000 + 2000) << team;
}

// In a bulk run a team's salary shares are kept from one game to the next: a game changes no
// contract. A marked change of a contract, another player in a slot or another season length
// is paid from the next game on; a change of play state alone keeps the shares.
TEST_F(GameFinancesTest, KeptSharesFollowMarkedContractsSlotsAndSeasonLength) {
    const CTrustedPlayerMarks trusted;
    const auto expensesOfAGame = [this](int team) {
        for (const auto& side : game.m_teams)
            side->m_playerExpenses = 0;
        randomtest::ScriptResults({2500, 2500, 2500, 2500});
        game.BookGameFinances();
        return game.m_teams[team]->m_playerExpenses;
    };
    // Players 1 and 2 are the visitors' (big-league and minor-league), 3 and 4 the home team's.
    CPlayer& visitorsMinorLeaguer = *PlayerObjectById(2);
    struct Step {
        const char* change;
        std::function<void()> make;
        int visitors;
        int home;
    };
    const Step steps[] = {
        {"the first game", [] {}, 12000, 12000},
        {"a game played", [] { MarkPlayerPlayStateChanged(1); }, 12000, 12000},
        {"a raise",
         [] {
             PlayerObjectById(1)->m_contract.m_salary = 3240000;
             MarkPlayerChanged(1);
         },
         22000, 12000},
        {"a call-up",
         [&] {
             visitorsMinorLeaguer.m_contract.m_isBigLeague = 1;
             MarkPlayerChanged(visitorsMinorLeaguer);
         },
         42000, 12000},
        {"the called-up player in a home slot too", [this] { Home().SetPlayerSlot(7, 2); }, 42000, 32000},
        // Far from every other player: in slots that were all empty at the last game.
        {"him in the organisation's last slot as well",
         [this] { Home().SetPlayerSlot(ORGANIZATION_SLOTS.first + ORGANIZATION_SLOTS.count - 1, 2); }, 42000,
         52000},
        {"that slot emptied again",
         [this] { Home().SetPlayerSlot(ORGANIZATION_SLOTS.first + ORGANIZATION_SLOTS.count - 1, 0); }, 42000,
         32000},
        {"a shorter season", [] { g_league->m_seasonGames = SEASON_GAMES / 2; }, 84000, 64000},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.make();
        EXPECT_EQ(expensesOfAGame(VISITORS), step.visitors);
        EXPECT_EQ(Home().m_playerExpenses, step.home);
    }
}

TEST_F(GameFinancesTest, BroadcastShareFollowsTheHomeMarketAndRecord) {
    struct Case {
        int market;
        int games;
        double winPct;
        int share;
    };
    const std::vector<Case> cases = {
        {6, 41, 0.39, 19000}, {6, 41, 0.40, 20000}, {6, 40, 0.10, 20000}, {2, 41, 0.29, 19000},
        {4, 41, 0.30, 20000}, {6, 41, 0.64, 21000}, {6, 41, 0.63, 20000}, {3, 41, 0.51, 21000},
        {5, 41, 0.10, 20000}, {5, 41, 0.90, 20000}, {1, 41, 0.90, 20000}, {0, 41, 0.10, 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "market " << c.market << " games " << c.games << " pct " << c.winPct);
        Home().m_marketSize = static_cast<uint8_t>(c.market);
        Home().m_gamesPlayed = static_cast<uint8_t>(c.games);
        Home().m_winPct = c.winPct;
        for (int team : {VISITORS, HOME})
            game.m_teams[team]->m_broadcastRevenue = 0;
        randomtest::ScriptResults({2500, 2500, 2500, 2500});
        game.BookGameFinances();
        // Both teams' shares move with the home team's market.
        EXPECT_EQ(Visitors().m_broadcastRevenue, c.share);
        EXPECT_EQ(Home().m_broadcastRevenue, c.share);
    }
}

TEST_F(GameFinancesTest, PostseasonGameEarnsOnlyPlayoffIncomeAndTheGate) {
    league->m_isPostseason = 1;
    randomtest::ScriptResults({1, 2500});
    randomtest::SetStrict(true);
    game.BookGameFinances();
    // 3,240,000 x 0.5 / 162 = 10,000, plus 5000 less the draw; the home team adds the gate.
    EXPECT_EQ(Visitors().m_playoffRevenue, 10000 + 4999);
    EXPECT_EQ(Home().m_playoffRevenue, 10000 + 2500 + 7 * 30000);
    for (int team : {VISITORS, HOME}) {
        const CTeam& side = *game.m_teams[team];
        EXPECT_EQ(side.m_playerExpenses, 0);
        EXPECT_EQ(side.m_merchandisingRevenue, 0);
        EXPECT_EQ(side.m_broadcastRevenue, 0);
        EXPECT_EQ(side.m_attendanceRevenue, 0);
    }
}

TEST_F(GameFinancesTest, NoFinancesNoSeasonLengthNoOverflow) {
    // With the financial system off nothing moves and nothing is drawn.
    league->m_isFinancialSystemOn = 0;
    const CTeamRecord before = Home().Record();
    randomtest::RecordRanges();
    game.BookGameFinances();
    EXPECT_TRUE(randomtest::TakeRequestedRanges().empty());
    EXPECT_EQ(std::memcmp(&before, &Home().Record(), sizeof before), 0);

    // A season of no games has no per-game shares: only the draws around them move money.
    league->m_isFinancialSystemOn = 1;
    league->m_seasonGames = 0;
    randomtest::ScriptResults({2500, 2500, 2500, 2500});
    game.BookGameFinances();
    EXPECT_EQ(Home().m_playerExpenses, 0);
    EXPECT_EQ(Home().m_merchandisingRevenue, 0);
    EXPECT_EQ(Home().m_broadcastRevenue, 0);
    EXPECT_EQ(Home().m_attendanceRevenue, 7 * 30000);

    // Amounts near the end of the int32 range stay there.
    league->m_seasonGames = SEASON_GAMES;
    Home().m_attendanceRevenue = 2147400000;
    Home().m_playerExpenses = 2147483000;
    randomtest::ScriptResults({2500, 2500, 2500, 2500});
    game.BookGameFinances();
    EXPECT_EQ(Home().m_attendanceRevenue, 2147483647);
    EXPECT_EQ(Home().m_playerExpenses, 2147483647);
}

} // namespace
