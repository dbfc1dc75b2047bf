// Rating generation of pitchers: the order of draws, the overrides of great pitchers and
// the weak flag, the platoon and batting lines, and properties over many seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/randomscript.h"
#include "league/PitcherRatingGeneration.h"
#include "league/Player.h"
#include "league/PlayerRatingGeneration.h"
#include "rating_generation_draws.h"

namespace {

class PitcherRatingGenerationTest : public ::testing::Test {
protected:
    void TearDown() override {
        randomtest::Reset();
        g_generateWeakPlayer = 0;
        g_generateStarPlayer = 0;
    }
};

TEST_F(PitcherRatingGenerationTest, CloserDrawsInOrder) {
    CPlayer player;
    ExpectDraws(
        {
            {40, 20},                           // ground balls 30 + R(40)
            {5, 2},                             // not great
            {100, 50},                          // throws: R
            {100, 50},                          // bats: R
            {1000, 500}, {2, 2},    {30, 10},   // average: no coin override; <= 820 -> 258 + R(30)
            {1000, 500}, {20, 5},               // doubles: <= 850 -> 16 + R(20)
            {5, 3},                             // triples R(5)
            {1000, 500}, {2, 1},    {250, 100}, // home runs: coin override d = 100
            {5, 2},                             //   <= 120 -> 9 + R(5)
            {1000, 500}, {100, 50}, {50, 10},   // strikeouts: d = R(100) = 50 -> 110 + R(50)
            {1000, 500}, {2, 2},    {20, 3},    // walks: <= 850 -> 44 + R(20)
            {100, 50},                          // holding runners (right-hander): 3
            {100, 50},                          // reliever's duration: 3
            {10, 2},                            // no starts
            {3, 2},                             // sacrifice bunt R(3)
            {3, 2},      {7, 1},                // speed 3
            {3, 2},      {10, 1},               // stealing 1 + 1 (speed above 2) + 1
            {100, 10},   {3, 1},                // hit batsmen R(3) - 1 = 0
            {100, 50},   {3, 3},                // wild pitches 2 + R(3)
            {100, 30},   {2, 1},                // balks R(2) - 1 = 0
            {5, 4},                             // defence 4
            {100, 40},   {20, 5},               // .940 is below .960 for defence 4: (960 + R(20)) / 1000
        },
        [&] { GeneratePitcherRatings(player, PITCHER_ROLE_CLOSER); });

    const CPitchingLine& line = player.m_pitchingRatings[0];
    EXPECT_EQ(player.m_position, 1);
    EXPECT_EQ(player.m_isPitcher, 1);
    EXPECT_EQ(player.m_pitcherRole, 3);
    EXPECT_EQ(player.m_groundballPct, 50);
    EXPECT_EQ(player.m_throws, 'R');
    EXPECT_EQ(player.m_bats, 'R');
    EXPECT_DOUBLE_EQ(line.m_avgAgainst, .268);
    EXPECT_EQ(line.m_doubles, 21);
    EXPECT_EQ(line.m_triples, 3);
    EXPECT_EQ(line.m_homeRuns, 11);
    EXPECT_EQ(line.m_strikeouts, 120);
    EXPECT_EQ(line.m_walks, 47);
    EXPECT_EQ(player.m_holdingRunners, 3);
    EXPECT_EQ(player.m_durationAsReliever, 3);
    EXPECT_EQ(player.m_durationAsStarter, 0);
    EXPECT_EQ(player.m_sacrificeBunt, 2);
    EXPECT_EQ(player.m_buntForHit, 1);
    EXPECT_EQ(player.m_speed, 3);
    EXPECT_EQ(player.m_stealing, 3);
    EXPECT_EQ(line.m_hitBatsmen, 0);
    EXPECT_EQ(line.m_wildPitches, 5);
    EXPECT_EQ(line.m_balks, 0);
    EXPECT_EQ(player.m_defense[1], 4);
    EXPECT_DOUBLE_EQ(player.m_fieldingPct[1], .965);
    EXPECT_DOUBLE_EQ(player.m_fieldingPct[2], .980);

    // The platoon step: s = (60 - 50) / 1000 moves the right-hander's factors to
    // 1.04 against left-handed batters and .985 against right-handed ones.
    ExpectDraws({{100, 60}, {50, 25}, {10, 5}, {10, 5}, {50, 20}},
                [&] { GeneratePitcherPlatoonSplits(player); });
    const CPitchingLine& vsLeft = player.m_pitchingRatings[1];
    const CPitchingLine& vsRight = player.m_pitchingRatings[2];
    EXPECT_DOUBLE_EQ(vsLeft.m_avgAgainst, 1.04 * .268);
    EXPECT_EQ(vsLeft.m_hits, 153); // .27872 x 550 = 153.3
    EXPECT_EQ(vsLeft.m_doubles, 22);
    EXPECT_EQ(vsRight.m_doubles, 21);
    EXPECT_EQ(vsLeft.m_strikeouts, 125);
    EXPECT_EQ(vsRight.m_strikeouts, 118);
    for (const CPitchingLine* split : {&vsLeft, &vsRight}) {
        EXPECT_EQ(split->m_hitBatsmen, 0);
        EXPECT_EQ(split->m_wildPitches, 5);
        EXPECT_EQ(split->m_balks, 0);
    }
    EXPECT_DOUBLE_EQ(line.m_avgAgainst, .268); // the overall line keeps its values
    for (const CBattingLine& batting : player.m_battingRatings) {
        EXPECT_DOUBLE_EQ(batting.m_avg, .050 + .025);
        EXPECT_EQ(batting.m_doubles, 15);
        EXPECT_EQ(batting.m_triples, 1);
        EXPECT_EQ(batting.m_homeRuns, 2);
        EXPECT_EQ(batting.m_walks, 25);
        EXPECT_EQ(batting.m_strikeouts, 170);
    }
}

TEST_F(PitcherRatingGenerationTest, AverageOverridesComeInOrderWithTheWeakFlagLast) {
    struct Case {
        int role;
        bool weak;
        std::vector<CScriptedDraw> prefix; // up to the band draw of the average
        int bandRange;                     // the n of the band's value draw
    };
    const Case cases[] = {
        // Great closer: R(50), then the weak flag's 801 + R(200) replaces it.
        {3, true, {{40, 1}, {5, 1}, {100, 50}, {100, 50}, {1000, 1}, {50, 1}, {200, 200}}, 50},
        {3, false, {{40, 1}, {5, 1}, {100, 50}, {100, 50}, {1000, 900}, {50, 8}}, 70},
        // Other closer: the coin flip, then R(250).
        {3, false, {{40, 1}, {5, 2}, {100, 50}, {100, 50}, {1000, 900}, {2, 1}, {250, 15}}, 20},
        // Great starter: R(120).
        {1, false, {{40, 1}, {50, 1}, {100, 50}, {100, 50}, {1000, 900}, {120, 100}}, 20},
        // Middle reliever: no great draw, no coin; only the weak flag.
        {2, true, {{40, 1}, {100, 50}, {100, 50}, {1000, 5}, {200, 19}}, 30},
        {2, false, {{40, 1}, {100, 50}, {100, 50}, {1000, 5}}, 70},
    };
    for (const Case& c : cases) {
        g_generateWeakPlayer = c.weak;
        std::vector<int> results;
        for (const CScriptedDraw& draw : c.prefix)
            results.push_back(draw.m_result);
        randomtest::Reset();
        randomtest::Seed(9);
        randomtest::ScriptResults(results);
        CPlayer player;
        GeneratePitcherRatings(player, c.role);
        const std::vector<int> ranges = randomtest::TakeRequestedRanges();
        SCOPED_TRACE(testing::Message() << "role " << c.role << " weak " << c.weak);
        ASSERT_GT(ranges.size(), c.prefix.size());
        for (std::size_t i = 0; i < c.prefix.size(); ++i)
            EXPECT_EQ(ranges[i], c.prefix[i].m_n) << i;
        EXPECT_EQ(ranges[c.prefix.size()], c.bandRange);
    }
}

TEST_F(PitcherRatingGenerationTest, WeakMiddleRelieverAllowsHitsAndHomeRunsFromTheWeakEnd) {
    g_generateWeakPlayer = 1;
    randomtest::Seed(77);
    bool lowerAverageBand = false;
    bool upperAverageBand = false;
    for (int i = 0; i < 400; ++i) {
        CPlayer player;
        GeneratePitcherRatings(player, PITCHER_ROLE_MIDDLE_RELIEVER);
        const CPitchingLine& line = player.m_pitchingRatings[0];
        const int average = static_cast<int>(line.m_avgAgainst * 1000 + 0.5);
        ASSERT_GE(average, 259);
        ASSERT_LE(average, 330);
        ASSERT_GE(line.m_homeRuns, 11);
        ASSERT_LE(line.m_homeRuns, 24);
        lowerAverageBand |= average < 281;
        upperAverageBand |= average > 288;
    }
    EXPECT_TRUE(lowerAverageBand);
    EXPECT_TRUE(upperAverageBand);
}

TEST_F(PitcherRatingGenerationTest, GreatPitchers) {
    randomtest::Seed(31);
    for (int i = 0; i < 200; ++i) {
        // A great closer's strikeout draw R(10) stays in the two top bands.
        CPlayer closer;
        randomtest::ScriptResults({20, 1});
        GeneratePitcherRatings(closer, PITCHER_ROLE_CLOSER);
        ASSERT_GE(closer.m_pitchingRatings[0].m_strikeouts, 161);
        ASSERT_LE(closer.m_pitchingRatings[0].m_strikeouts, 200);

        // A great starter's duration comes from R(30): 1 to 3, kept as drawn.
        CPlayer starter;
        randomtest::ScriptResults({20, 1});
        GeneratePitcherRatings(starter, PITCHER_ROLE_STARTER);
        ASSERT_GE(starter.m_durationAsStarter, 1);
        ASSERT_LE(starter.m_durationAsStarter, 3);
    }
}

// Many pitchers of every role, through the entry point and the platoon step.
TEST_F(PitcherRatingGenerationTest, PropertiesOverManyPitchers) {
    randomtest::Seed(4242);
    int zeroHitBatsmen = 0;
    int zeroWildPitches = 0;
    int zeroBalks = 0;
    bool longStarter = false;
    int roles[4] = {};
    for (int i = 0; i < 3000; ++i) {
        g_generateWeakPlayer = i % 4 == 0;
        CPlayer player;
        GeneratePlayerRatingsForPosition(player, 1);
        GeneratePitcherPlatoonSplits(player);
        SCOPED_TRACE(i);

        ASSERT_EQ(player.m_position, 1);
        ASSERT_EQ(player.m_isPitcher, 1);
        const int role = player.m_pitcherRole;
        ASSERT_TRUE(role >= 1 && role <= 3);
        ++roles[role];
        ASSERT_GE(player.m_speed, 1);
        ASSERT_LE(player.m_speed, 4);
        ASSERT_GE(player.m_stealing, 1);
        ASSERT_LE(player.m_stealing, 3);
        ASSERT_GE(player.m_defense[1], 1);
        ASSERT_LE(player.m_defense[1], 5);
        if (player.m_defense[1] > 3) {
            ASSERT_GE(player.m_fieldingPct[1], .960);
        }

        const double average = player.m_battingRatings[0].m_avg;
        ASSERT_LE(average, .200 + 1e-9);
        if (average > .100 + 1e-9) {
            ASSERT_EQ(role, PITCHER_ROLE_STARTER);
        }
        for (const CBattingLine& batting : player.m_battingRatings)
            ASSERT_DOUBLE_EQ(batting.m_avg, average);

        const CPitchingLine& line = player.m_pitchingRatings[0];
        zeroHitBatsmen += line.m_hitBatsmen == 0;
        zeroWildPitches += line.m_wildPitches == 0;
        zeroBalks += line.m_balks == 0;
        ASSERT_LE(line.m_hitBatsmen, 19);
        ASSERT_LE(line.m_wildPitches, 19);
        ASSERT_LE(line.m_balks, 5);
        if (role == PITCHER_ROLE_STARTER) {
            longStarter |= player.m_durationAsStarter >= 4;
            ASSERT_LE(player.m_durationAsReliever, 3);
        } else {
            ASSERT_GE(player.m_durationAsReliever, 1);
            ASSERT_LE(player.m_durationAsStarter, 1);
        }
    }
    EXPECT_GT(zeroHitBatsmen, 0);
    EXPECT_GT(zeroWildPitches, 0);
    EXPECT_GT(zeroBalks, 0);
    EXPECT_TRUE(longStarter);
    // p = R(120): starters for p <= 55, middle relievers up to 105.
    EXPECT_GT(roles[1], roles[2] * 8 / 10);
    EXPECT_GT(roles[3], 200);
}

} // namespace
