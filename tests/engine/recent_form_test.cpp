// The pre-game form of the lineups' batters and the starters.
#include <gtest/gtest.h>

#include "common/randomscript.h"
#include "engine/GameInStep.h"
#include "support/EngineFixture.h"
#include "support/RecordingLeagueUi.h"

namespace {

constexpr int V = CEngineLeague::VISITING_TEAM;
constexpr int H = CEngineLeague::HOME_TEAM;

// Games of the batting log, most recent first: {hits, at-bats}.
void GiveBattingLog(CPlayer& player, const std::vector<std::pair<int, int>>& recentFirst) {
    // The engine's log runs from oldest to newest, while the tables are easier to read the other
    // way round. With five games, recentFirst[0] goes to index 4 and recentFirst[4] to index 0.
    const int n = static_cast<int>(recentFirst.size());
    player.m_battingLogCount = n;
    for (int i = 0; i < n; ++i) {
        CBattingLogEntry& entry = player.m_battingLog[n - 1 - i];
        // Clears the whole entry first, so nothing from an earlier row stays in the fields not set
        // here.
        entry = CBattingLogEntry{};
        entry.m_hits = static_cast<uint8_t>(recentFirst[i].first);
        entry.m_atBats = static_cast<uint8_t>(recentFirst[i].second);
    }
}

// Starts of the pitching log, most recent first: {decision, innings, earned runs}.
void GivePitchingLog(CPlayer& player, const std::vector<std::array<int, 3>>& recentFirst) {
    // Same order as the batting log: the latest start goes to the highest index.
    const int n = static_cast<int>(recentFirst.size());
    player.m_pitchingLogCount = n;
    for (int i = 0; i < n; ++i) {
        CPitchingLogEntry& entry = player.m_pitchingLog[n - 1 - i];
        entry = CPitchingLogEntry{};
        // In the tables 1 is a win, 2 a loss and 0 no decision.
        entry.m_decision = static_cast<uint8_t>(recentFirst[i][0]);
        entry.m_innings = static_cast<uint8_t>(recentFirst[i][1]);
        entry.m_earnedRuns = static_cast<uint8_t>(recentFirst[i][2]);
    }
}

std::vector<std::pair<int, int>> Games(std::vector<std::pair<int, int>> games, int more,
                                       std::pair<int, int> each) {
    // Adds the same game several times after the listed ones, which makes it older than they are.
    // The vector is taken by value, so the caller's list is not touched.
    games.insert(games.end(), more, each);
    return games;
}

class RecentFormTest : public ::testing::Test {
protected:
    void SetUp() override { randomtest::Seed(41); }
    void TearDown() override { randomtest::Reset(); }

    // The lead-off batter of the visitors, rated .300.
    CPlayer& Batter() { return league.Player(V, 16); }
    // The form is worked out while the game is set up. Rating and log must therefore be in place
    // before NewGameInStep, and the results are read from the player afterwards.
    void Evaluate() {
        Batter().m_battingRatings[0].m_avg = 0.300;
        auto game = NewGameInStep();
        ASSERT_TRUE(game->m_ready);
        state = Batter().m_hotCold;
        games = Batter().m_formGames;
    }

    CRecordingLeagueUi ui;
    CEngineLeague league = LaidOutEngineLeague();
    int state = 0;
    int games = 0;
};

// A mark needs at least eight logged games and starts from the last five. It then reaches back
// game by game until the average turns back towards the rating.
TEST_F(RecentFormTest, BatterMarkAgainstHisRatedAverage) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> log;
        int state, games;
    };
    // For the rise to seven the averages are 10/20 = .500, 14/24 = .583 and 18/28 = .643, then
    // 18/32 = .563, so the stretch ends at 7. In the last row 0/24 is no better than 0/20 and
    // still counts, but 3/28 = .107 climbs, which leaves 6.
    const Case cases[] = {
        // Five games of 20 at-bats at .400, .360 and .200, then flat games at the rating.
        {".400 is hot", Games({{8, 20}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, 5, {3, 10}), FORM_HOT, 5},
        {".360 is not", Games({{36, 100}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, 5, {3, 10}), FORM_NONE, 0},
        {".200 is cold", Games({{4, 20}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, 5, {3, 10}), FORM_COLD, 5},
        {"seven logged games: no mark", Games({{8, 20}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, 2, {3, 10}),
         FORM_NONE, 0},
        {"eight logged games can be hot", Games({{8, 20}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, 3, {9, 10}),
         FORM_HOT, 8},
        // .500 over five, rising over six and seven, falling over eight and nine.
        {"rises to seven, then two drops",
         Games({{2, 4}, {2, 4}, {2, 4}, {2, 4}, {2, 4}, {4, 4}, {4, 4}, {0, 4}, {0, 4}}, 3, {0, 4}), FORM_HOT,
         7},
        {"rising to the end of the log", Games({{2, 4}, {2, 4}, {2, 4}, {2, 4}, {2, 4}}, 6, {4, 4}), FORM_HOT,
         11},
        {"cold and falling further", Games({{0, 4}, {0, 4}, {0, 4}, {0, 4}, {0, 4}, {0, 4}}, 4, {3, 4}),
         FORM_COLD, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GiveBattingLog(Batter(), c.log);
        Evaluate();
        EXPECT_EQ(state, c.state);
        EXPECT_EQ(games, c.games);
    }
}

// The first batter drops from 10/20 to 10/24 at the sixth game and stays at 5, while the second
// keeps rising through all ten. Neither stretch may carry over to the other.
TEST_F(RecentFormTest, TwoHotBattersAreMeasuredIndependently) {
    GiveBattingLog(Batter(), Games({{2, 4}, {2, 4}, {2, 4}, {2, 4}, {2, 4}, {0, 4}, {0, 4}}, 3, {0, 4}));
    CPlayer& second = league.Player(V, 12);
    second.m_battingRatings[0].m_avg = 0.300;
    GiveBattingLog(second, Games({{2, 4}, {2, 4}, {2, 4}, {2, 4}, {2, 4}}, 5, {4, 4}));
    Batter().m_battingRatings[0].m_avg = 0.300;
    auto game = NewGameInStep();
    ASSERT_TRUE(game->m_ready);
    EXPECT_EQ(Batter().m_formGames, 5);
    EXPECT_EQ(second.m_hotCold, FORM_HOT);
    EXPECT_EQ(second.m_formGames, 10);
}

// The stretch starts at three starts and grows while the ERA moves further in the same direction,
// but at least five starts must be logged.
TEST_F(RecentFormTest, StartersMarkFromTheirLastStarts) {
    struct Case {
        const char* name;
        std::vector<std::array<int, 3>> log; // {decision, innings, earned runs}
        int state, games;
    };
    // Rated ERA 4.00 (hot below 3.60 and 3.50, cold above 4.80).
    const Case cases[] = {
        {"2-1 at 3.00 is hot", {{1, 9, 3}, {1, 9, 3}, {2, 9, 3}, {0, 9, 9}, {0, 9, 9}}, FORM_HOT, 3},
        {"2-1 at exactly 3.50 is not", {{1, 6, 2}, {1, 6, 3}, {2, 6, 2}, {0, 9, 0}, {0, 9, 0}}, FORM_NONE, 0},
        {"four starts: no mark", {{1, 9, 1}, {1, 9, 1}, {1, 9, 1}, {1, 9, 1}}, FORM_NONE, 0},
        {"0-2 at 6.00 is cold", {{2, 9, 6}, {2, 9, 6}, {0, 9, 6}, {0, 9, 9}, {0, 9, 1}}, FORM_COLD, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer& starter = league.Player(H, 0);
        starter.m_pitchingRatings[0].m_era = 4.00;
        GivePitchingLog(starter, c.log);
        auto game = NewGameInStep();
        ASSERT_TRUE(game->m_ready);
        EXPECT_EQ(starter.m_hotCold, c.state);
        EXPECT_EQ(starter.m_formGames, c.games);
    }
}

} // namespace
