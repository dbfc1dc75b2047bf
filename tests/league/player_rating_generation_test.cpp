// Rating generation of position players: the order of draws, the band walk, fielding and
// secondary positions, and properties over many seeds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/randomscript.h"
#include "league/Player.h"
#include "league/PlayerRatingGeneration.h"
#include "platform/files.h"
#include "rating_generation_draws.h"

namespace {

class PlayerRatingGenerationTest : public ::testing::Test {
protected:
    void TearDown() override {
        randomtest::Reset();
        g_generateWeakPlayer = 0;
        g_generateStarPlayer = 0;
    }
};

bool IsZero(const CPlayerRecord& record) {
    static const CPlayerRecord zero{};
    return std::memcmp(&record, &zero, sizeof(record)) == 0;
}

TEST_F(PlayerRatingGenerationTest, CatcherDrawsInOrder) {
    CPlayer player;
    ExpectDraws(
        {
            {120, 60},             // entry point, before the code is looked at
            {100, 50},             // throws: R
            {100, 50},             // bats: R
            {1000, 500}, {40, 20}, // average: (150, 800] -> 250 + k + R(40), k = -16
            {1000, 500}, {10, 5},  // doubles: (k+80, 850] -> 23 + R(10)
            {1000, 500}, {3, 1},   // triples: (5k+150, 850] -> 2 + R(3)
            {1000, 500}, {10, 5},  // home runs: (2k+170, 5k+750] -> 11 + R(10)
            {2, 2},                // first bonus coin fails: no second one
            {1000, 500}, {20, 10}, // walks: (5k+130, 950] -> 42 + R(20)
            {100, 50},   {3, 2},   // hit by pitch: 3 + R(3)
            {1000, 500}, {30, 15}, // strikeouts: (2k+80, 2k+970] -> 85 + R(30)
            {2, 1},                // coin: strikeouts - k
            {100, 50},             // catcher arm: 3
            {100, 50},             // defence: 3
            {100, 50},             // speed: 2
            {100, 50},             // stealing: 1
            {100, 30},   {5, 3},   // passed balls: 1 + R(5)
            {20, 10},              // fielding percentage (970 + R(20)) / 1000
            {100, 5},    {2, 1},   // first base: 3 - R(2)
            {100, 50},             // no third base
            {4, 2},                // bunt for hit 2 (speed 2: no coin flips)
            {5, 4},                // sacrifice bunt R(5)
        },
        [&] { GeneratePlayerRatingsForPosition(player, 2); });

    const CBattingLine& overall = player.m_battingRatings[0];
    EXPECT_EQ(player.m_position, 2);
    EXPECT_EQ(player.m_throws, 'R');
    EXPECT_EQ(player.m_bats, 'R');
    EXPECT_DOUBLE_EQ(overall.m_avg, .254);
    EXPECT_EQ(overall.m_atBats, 550);
    EXPECT_EQ(overall.m_hits, 140); // .254 x 550 = 139.7
    EXPECT_EQ(overall.m_doubles, 28);
    EXPECT_EQ(overall.m_triples, 2);
    EXPECT_EQ(overall.m_homeRuns, 16);
    EXPECT_EQ(overall.m_walks, 52);
    EXPECT_EQ(overall.m_strikeouts, 101);
    for (const CBattingLine& line : player.m_battingRatings)
        EXPECT_EQ(line.m_hitByPitch, 5);
    EXPECT_EQ(player.m_catcherArm, 3);
    EXPECT_EQ(player.m_speed, 2);
    EXPECT_EQ(player.m_stealing, 1);
    EXPECT_EQ(player.m_buntForHit, 2);
    EXPECT_EQ(player.m_sacrificeBunt, 4);
    const int defense[11] = {0, 0, 3, 2, 0, 0, 0, 0, 0, 0, 4};
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(player.m_defense[i], defense[i]) << i;
    const double pct[10] = {0, .960, .980, .990, .960, .940, .945, .975, .975, .975};
    for (int i = 0; i <= 9; ++i)
        EXPECT_DOUBLE_EQ(player.m_fieldingPct[i], pct[i]) << i;
}

TEST_F(PlayerRatingGenerationTest, CodeOutsideOneToTenDrawsOnlyTheEntryDraw) {
    for (int code : {0, 11, -1, 120}) {
        CPlayer player;
        ExpectDraws({{120, 7}}, [&] { GeneratePlayerRatingsForPosition(player, code); });
        EXPECT_TRUE(IsZero(player)) << code;
    }
}

TEST_F(PlayerRatingGenerationTest, DesignatedHitterIsAFirstBaseman) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        CPlayer hitter;
        CPlayer firstBaseman;
        randomtest::Seed(seed);
        GeneratePlayerRatingsForPosition(hitter, POSITION_CODE_DESIGNATED_HITTER);
        randomtest::Seed(seed);
        GeneratePlayerRatingsForPosition(firstBaseman, 3);
        EXPECT_EQ(hitter.m_position, 3);
        EXPECT_EQ(std::memcmp(&hitter.Record(), &firstBaseman.Record(), sizeof(CPlayerRecord)), 0) << seed;
    }
    // First base throws left for r <= 30.
    for (int r : {30, 31}) {
        CPlayer player;
        randomtest::ScriptResults({1, r});
        GeneratePlayerRatingsForPosition(player, POSITION_CODE_DESIGNATED_HITTER);
        EXPECT_EQ(player.m_throws, r <= 30 ? 'L' : 'R');
        randomtest::Reset();
    }
}

TEST_F(PlayerRatingGenerationTest, CatcherAverageOfXOneIsOverwrittenByHisThirdBand) {
    // With the coin the x = 1 value 351..400 comes first; the band (k+15, 150] = (-1, 150]
    // holds 1 too and sets 290 + R(30). Without the coin the first two bands are empty.
    for (int coin : {1, 2}) {
        for (int extreme : {1, 50}) {
            CPlayer player;
            std::vector<CScriptedDraw> draws = {{1000, 1}, {2, coin}};
            if (coin == 1)
                draws.push_back({50, extreme});
            draws.push_back({30, 30});
            ExpectDraws(draws, [&] { GenerateBattingAverage(player, -16); });
            EXPECT_DOUBLE_EQ(player.m_battingRatings[0].m_avg, .320);
        }
    }
}

TEST_F(PlayerRatingGenerationTest, ShortstopWalkBandsOverlapAndTheLaterWins) {
    // k = -11: x <= 20 -> 131 + R(20); (20, -25] is empty; (-25, 5] -> 80 + R(30);
    // (5, 75] -> 55 + R(30); (75, 950] -> 42 + R(20).
    struct Case {
        int x;
        std::vector<CScriptedDraw> bands;
        int walks;
    };
    const Case cases[] = {
        {1, {{20, 20}, {30, 1}}, 81},  {5, {{20, 1}, {30, 30}}, 110}, {6, {{20, 20}, {30, 1}}, 56},
        {20, {{20, 1}, {30, 30}}, 85}, {21, {{30, 30}}, 85},          {75, {{30, 1}}, 56},
        {76, {{20, 1}}, 43},
    };
    for (const Case& c : cases) {
        CPlayer player;
        std::vector<CScriptedDraw> draws = {{1000, c.x}};
        draws.insert(draws.end(), c.bands.begin(), c.bands.end());
        draws.push_back({100, 1}); // hit by pitch: R(3)
        draws.push_back({3, 2});
        SCOPED_TRACE(c.x);
        ExpectDraws(draws, [&] { GenerateWalksAndHitByPitch(player, -11); });
        EXPECT_EQ(player.m_battingRatings[0].m_walks, c.walks);
    }
    // Over the whole of both ranges.
    randomtest::Seed(11);
    for (int x = 1; x <= 75; ++x) {
        CPlayer player;
        randomtest::ScriptResults({x});
        GenerateWalksAndHitByPitch(player, -11);
        const int walks = player.m_battingRatings[0].m_walks;
        if (x <= 5) {
            EXPECT_TRUE(walks >= 81 && walks <= 110) << x << ": " << walks;
        } else {
            EXPECT_TRUE(walks >= 56 && walks <= 85) << x << ": " << walks;
        }
    }
}

TEST_F(PlayerRatingGenerationTest, FlagOverridesReplaceTheFirstDrawAndStarWins) {
    struct Case {
        bool weak, star;
        std::vector<CScriptedDraw> draws;
        double avg;
    };
    const Case cases[] = {
        {false, false, {{1000, 900}, {15, 5}}, .235},                     // (800, 950]
        {true, false, {{1000, 10}, {300, 300}, {20, 10}}, .220},          // 700 + 300 = 1000
        {false, true, {{1000, 999}, {50, 20}, {30, 1}}, .291},            // x = 20: (k+15, 150], k = 2
        {true, true, {{1000, 999}, {300, 300}, {50, 5}, {20, 20}}, .360}, // x = 5: (0, k+10]
    };
    for (const Case& c : cases) {
        g_generateWeakPlayer = c.weak;
        g_generateStarPlayer = c.star;
        CPlayer player;
        SCOPED_TRACE(testing::Message() << c.weak << c.star);
        ExpectDraws(c.draws, [&] { GenerateBattingAverage(player, 2); });
        EXPECT_DOUBLE_EQ(player.m_battingRatings[0].m_avg, c.avg);
    }
}

TEST_F(PlayerRatingGenerationTest, HomeRunBonusNeedsBothCoinsAndRoundsHalfOfK) {
    struct Case {
        int k;
        std::vector<CScriptedDraw> coins;
        int homeRuns;
    };
    // x = 500 lies in (2k+170, 5k+750] for these k: 11 + R(10) = 16.
    const Case cases[] = {
        {3, {{2, 1}, {2, 1}}, 18},                     // + RoundToInt(1.5) = 2
        {1, {{2, 1}, {2, 1}}, 17},                     // + RoundToInt(0.5) = 1
        {-3, {{2, 1}, {2, 1}}, 15},                    // + RoundToInt(-1.5) = -1: cut toward zero
        {3, {{2, 1}, {2, 2}}, 16},  {3, {{2, 2}}, 16}, // the second coin is not drawn
    };
    for (const Case& c : cases) {
        CPlayer player;
        std::vector<CScriptedDraw> draws = {{1000, 500}, {10, 5}};
        draws.insert(draws.end(), c.coins.begin(), c.coins.end());
        SCOPED_TRACE(c.k);
        ExpectDraws(draws, [&] { GenerateHomeRuns(player, c.k); });
        EXPECT_EQ(player.m_battingRatings[0].m_homeRuns, c.homeRuns);
    }
}

TEST_F(PlayerRatingGenerationTest, SpeedOneOutfielderRangeZeroBecomesThree) {
    CPlayer player;
    player.m_position = 7;
    player.m_speed = 1;
    ExpectDraws({{3, 1}, // range 1 - 2 + 1 = 0
                 {2, 1},
                 {2, 2},  // right field 0 - 2 + 1 = -1: limited at 0
                 {9, 1}}, // center field needs a primary above 2
                [&] { SetFieldingPercentages(player, 7, .985); });
    EXPECT_EQ(player.m_defense[7], 3);
    EXPECT_EQ(player.m_defense[8], 0);
    EXPECT_EQ(player.m_defense[9], 0);
    EXPECT_DOUBLE_EQ(player.m_fieldingPct[7], .985);
}

TEST_F(PlayerRatingGenerationTest, SecondaryRatingsComeFromTheUnlimitedPrimary) {
    // Speed 5 gives a shortstop range 6: his second-base rating 6 - 1 + 1 = 6 is limited
    // to 5 only at the end, like the range itself.
    CPlayer player;
    player.m_position = 6;
    player.m_speed = 5;
    ExpectDraws({{3, 3}, {30, 10}, {2, 1}, {30, 11}, {30, 2}},
                [&] { SetFieldingPercentages(player, 6, .960); });
    EXPECT_EQ(player.m_defense[6], 5);
    EXPECT_EQ(player.m_defense[4], 5);
    EXPECT_EQ(player.m_defense[5], 0);
}

TEST_F(PlayerRatingGenerationTest, StarSecondBasemanGetsNoOutfieldPositions) {
    // Speed 4: range 4 - 2 + R(3) = 4. Shortstop 4 - R(3) + 1; no third base (r = 5).
    for (bool star : {false, true}) {
        g_generateStarPlayer = star;
        CPlayer player;
        player.m_position = 4;
        player.m_speed = 4;
        std::vector<CScriptedDraw> draws = {{3, 2}, {50, 9}, {3, 1}, {50, 5}, {25, 1}};
        if (!star)
            draws.insert(draws.end(), {{20, 10}, {2, 2}, {20, 11}, {20, 1}, {2, 1}});
        SCOPED_TRACE(star);
        ExpectDraws(draws, [&] { SetFieldingPercentages(player, 4, .980); });
        const int expected[10] = {0, 0, 0, 0, 4, 0, 4, star ? 0 : 3, 0, star ? 0 : 4};
        for (int p = 1; p <= 9; ++p)
            EXPECT_EQ(player.m_defense[p], expected[p]) << p;
    }
}

TEST_F(PlayerRatingGenerationTest, GeneratorsTouchNoNameAndSaveNothing) {
    filetest::StartJournal();
    randomtest::Seed(5);
    for (int code = 1; code <= 10; ++code) {
        CPlayer player;
        player.SetLastName("Keeper");
        player.SetFirstName("Finn");
        GeneratePlayerRatingsForPosition(player, code);
        if (player.m_isPitcher == 0)
            GenerateBatterPlatoonSplits(player);
        EXPECT_EQ(player.LastName(), "Keeper");
        EXPECT_EQ(player.FirstName(), "Finn");
        EXPECT_EQ(player.m_nickname[0], 0);
    }
    EXPECT_TRUE(filetest::TakeJournal().empty());
    filetest::StopJournal();
}

// Many generated position players, of every code 2..10, with the flags drawn as drivers do.
TEST_F(PlayerRatingGenerationTest, PropertiesOverManyPlayers) {
    randomtest::Seed(2024);
    int switchHitters = 0;
    int switchWithRightFactors = 0;
    for (int i = 0; i < 3600; ++i) {
        const int code = 2 + i % 9;
        g_generateWeakPlayer = i % 5 == 1;
        g_generateStarPlayer = i % 7 == 3;
        CPlayer player;
        GeneratePlayerRatingsForPosition(player, code);
        GenerateBatterPlatoonSplits(player);
        SCOPED_TRACE(testing::Message() << "player " << i << " code " << code);

        const CBattingLine& overall = player.m_battingRatings[0];
        ASSERT_GE(player.m_speed, 1);
        ASSERT_LE(player.m_speed, 5);
        if (player.m_speed >= 4) {
            ASSERT_GE(overall.m_triples, 5);
        } else {
            ASSERT_LE(overall.m_triples, 7);
        }
        ASSERT_GE(player.m_stealing, 1);
        ASSERT_LE(player.m_stealing, 5);
        // A right fielder's stealing band for 3 is never reached; speed 3 keeps it as drawn.
        if (code == 9 && player.m_speed == 3) {
            ASSERT_NE(player.m_stealing, 3);
        }

        for (int p = 1; p <= 9; ++p)
            ASSERT_LE(player.m_defense[p], 5) << p;
        ASSERT_GE(player.m_defense[player.m_position], 1);
        if (player.m_position == 4 || player.m_position == 6) {
            ASSERT_EQ(player.m_throws, 'R');
        }

        // The split factors: right-handed 1.05 / 0.975, left-handed 0.9 / 1.05, moved by at
        // most .05 in opposite directions.
        const double factorLeft = player.m_battingRatings[1].m_avg / overall.m_avg;
        const bool rightFactors = factorLeft > 0.975;
        if (player.m_bats == 'R') {
            ASSERT_TRUE(rightFactors);
        }
        if (player.m_bats == 'L') {
            ASSERT_FALSE(rightFactors);
        }
        if (player.m_bats == 'S') {
            ++switchHitters;
            switchWithRightFactors += rightFactors;
        }
        for (const CPitchingLine& line : player.m_pitchingRatings) {
            ASSERT_DOUBLE_EQ(line.m_avgAgainst, .400);
            ASSERT_EQ(line.m_homeRuns, 40);
        }
    }
    ASSERT_GT(switchHitters, 200);
    const double share = static_cast<double>(switchWithRightFactors) / switchHitters;
    EXPECT_GT(share, 0.4);
    EXPECT_LT(share, 0.6);
}

} // namespace
