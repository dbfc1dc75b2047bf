// The farm lines: their derived figures, the innings carried from thirds, the decisions of a
// farm game, the pitch limits of farm pitchers and the two numberings of the levels.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "common/randomscript.h"
#include "engine/MinorLeagueGame.h"
#include "league/Team.h"

namespace {

// These tests check farm arithmetic against figures worked out by hand, on players and games that
// live only in memory. The figures tests fill one level's line, recompute that level and then look
// at a neighbouring line to prove it was left alone. The pitch limit tests script or record the
// random draws, so they end with a reset of the random script. The decisions tests skip the play
// altogether: a fixture writes the score, the pitchers used and their game lines, and
// CreditDecisions moves the outcome into the line of the game's level.
TEST(MinorLevels, TheTwoNumberingsMeetInOnePlace) {
    struct Case {
        int level, rosterLevel;
    };
    for (const Case c : {Case{1, ROSTER_LEVEL_AAA}, Case{2, ROSTER_LEVEL_AA}, Case{3, ROSTER_LEVEL_A}}) {
        EXPECT_EQ(RosterLevelOfMinorLevel(c.level), c.rosterLevel);
        EXPECT_EQ(MinorLevelOfRosterLevel(c.rosterLevel), c.level);
    }
    // Zero means "no farm level" in both directions, so levels outside 1 to 3 and roster levels
    // that are not farm teams all give 0.
    for (int bad : {0, 4, -1})
        EXPECT_EQ(RosterLevelOfMinorLevel(bad), 0);
    EXPECT_EQ(MinorLevelOfRosterLevel(ROSTER_LEVEL_ACTIVE), 0);
    EXPECT_EQ(MinorLevelOfRosterLevel(ROSTER_LEVEL_DL), 0);
}

// Lines are indexed by level less one, so AA is entry 1. On-base is (4 + 1 + 1) / 12 = 0.5;
// counting the two sacrifice flies as times on base would give 8 / 12.
TEST(MinorLines, BattingFiguresOfTheLevelCountTimesOnBaseWithoutSacrificeFlies) {
    CPlayer player;
    CBattingLine& line = player.m_minorBatting[1];
    line.m_atBats = 8;
    line.m_hits = 4;
    line.m_doubles = 1;
    line.m_homeRuns = 1;
    line.m_walks = 1;
    line.m_hitByPitch = 1;
    line.m_sacFlies = 2;
    line.m_plateAppearances = 12;
    // Another level's line is not the game's: it keeps its figures, stale or not.
    player.m_minorBatting[0].m_atBats = 4;
    player.m_minorBatting[0].m_hits = 4;
    RecomputeMinorBattingAverages(player, MINOR_LEVEL_AA);
    // Each hit counts one base, a double adds one and a home run three: 8 bases in 8 at-bats,
    // hence the slugging of 1.0 below.
    EXPECT_EQ(line.m_totalBases, 4 + 1 + 3);
    EXPECT_DOUBLE_EQ(line.m_avg, 0.5);
    EXPECT_DOUBLE_EQ(line.m_slg, 1.0);
    EXPECT_DOUBLE_EQ(line.m_obp, 0.5);
    EXPECT_DOUBLE_EQ(player.m_minorBatting[0].m_avg, 0.0);
    EXPECT_EQ(player.m_minorBatting[0].m_totalBases, 0);

    // A line without at-bats or plate appearances keeps its figures; no level touches nothing.
    player.m_minorBatting[2].m_avg = 0.25;
    player.m_minorBatting[2].m_obp = 0.3;
    RecomputeMinorBattingAverages(player, MINOR_LEVEL_A);
    EXPECT_DOUBLE_EQ(player.m_minorBatting[2].m_avg, 0.25);
    EXPECT_DOUBLE_EQ(player.m_minorBatting[2].m_obp, 0.3);
    // With the hits gone a recomputation would bring the average to 0, so the 0.5 that stays
    // proves levels 0 and 4 are ignored.
    line.m_hits = 0;
    RecomputeMinorBattingAverages(player, 0);
    RecomputeMinorBattingAverages(player, 4);
    EXPECT_DOUBLE_EQ(line.m_avg, 0.5);
}

// The expected values follow from the counts: 2 earned runs x 9 / 6 innings = 3.0, total bases 5 +
// 1 + 3 = 9 over 20 at-bats, and 5 + 2 + 1 = 8 men on base over 24 batters faced.
TEST(MinorLines, PitchingFiguresOfTheLevel) {
    CPlayer player;
    CPitchingLine& line = player.m_minorPitching[0];
    line.m_innings = 6;
    line.m_thirds = 0;
    line.m_earnedRuns = 2;
    line.m_atBats = 20;
    line.m_hits = 5;
    line.m_doubles = 1;
    line.m_homeRuns = 1;
    line.m_walks = 2;
    line.m_hitBatsmen = 1;
    line.m_battersFaced = 24;
    // A marker on the AA line, which the AAA recomputation must leave as it is.
    player.m_minorPitching[1].m_era = 9.99;
    RecomputeMinorPitchingAverages(player, MINOR_LEVEL_AAA);
    EXPECT_DOUBLE_EQ(line.m_era, 3.0);
    EXPECT_DOUBLE_EQ(line.m_avgAgainst, 0.25);
    EXPECT_DOUBLE_EQ(line.m_slgAgainst, 9.0 / 20);
    EXPECT_DOUBLE_EQ(line.m_obpAgainst, 8.0 / 24);
    EXPECT_DOUBLE_EQ(player.m_minorPitching[1].m_era, 9.99);
    // No level: nothing is touched.
    RecomputeMinorPitchingAverages(player, 4);
    EXPECT_DOUBLE_EQ(line.m_era, 3.0);
}

// Two thirds already on the line and two outs more make four, which is one inning and one third.
TEST(MinorLines, ThirdsCarryIntoInningsAndNoOutIsLost) {
    CPitchingLine line{};
    line.m_thirds = 2;
    CPitcherCredit doublePlay;
    doublePlay.outs = 2;
    AddPitcherCredit(line, doublePlay);
    EXPECT_EQ(line.m_innings, 1);
    EXPECT_EQ(line.m_thirds, 1);
}

TEST(MinorPitchLimit, ByRoleDurationAndTheLastFourDays) {
    struct Case {
        int role, starterDuration, relieverDuration;
        // The last entry is the most recent day. The first of the five is held but does not count,
        // as the case with 200 pitches there shows.
        std::vector<int> recent; // oldest first
        int limit;               // with both draws 1; -1: the values come out at 0 or less
    };
    // With no pitches in the days that count, each point of starter duration is worth ten: 3 gives
    // 106 and 5 gives 126.
    for (const Case& c : {
             Case{1, 3, 0, {0, 0, 0, 0, 0}, 106},
             Case{1, 5, 0, {200, 0, 0, 0, 0}, 126},  // the oldest day does not count
             Case{1, 3, 0, {0, 60, 60, 60, 20}, -1}, // 196 - 200 - 20 x 2 (heavy day 2)
             Case{1, 4, 0, {0, 0, 0, 0, 10}, 116},
             Case{0, 2, 0, {0, 0, 0, 80, 20}, 16}, // 176 - 100 - 20 x 3, against 96
             Case{2, 0, 3, {0, 0, 0, 10, 0}, 46},
             Case{3, 0, 5, {0, 30, 30, 30, 0}, 16}, // 106 - 90: no floor for a reliever above 0
             Case{2, 0, 2, {0, 40, 20, 10, 6}, -1}, // 66 - 76
             Case{2, 0, 0, {0, 0, 0, 0, 0}, 66},
         }) {
        CPlayer player;
        player.m_pitcherRole = static_cast<uint8_t>(c.role);
        player.m_durationAsStarter = static_cast<uint8_t>(c.starterDuration);
        player.m_durationAsReliever = static_cast<uint8_t>(c.relieverDuration);
        for (int day = 0; day < 5; ++day)
            player.m_recentPitches[day] = static_cast<uint8_t>(c.recent[day]);
        // One scripted 1 for each of the two draws takes chance out of the limit, so the table can
        // hold exact numbers.
        randomtest::ScriptResults({1, 1});
        ComputeMinorLeaguePitchLimit(player);
        randomtest::Reset();
        // A result of 0 or less becomes 15: 196 - 200 - 40 = -44 and 66 - 76 = -10 both end there.
        // A small positive result such as 16 stands.
        EXPECT_EQ(player.m_pitchLimit, c.limit < 0 ? 15 : c.limit) << c.role << "/" << c.starterDuration;
    }
}

// With a reliever's duration of 9 the routine leaves before its first draw, so no range is
// requested and the old limit of 77 survives.
TEST(MinorPitchLimit, ADamagedRatingChangesNothing) {
    CPlayer damaged;
    damaged.m_pitcherRole = 2;
    damaged.m_durationAsReliever = 9;
    damaged.m_pitchLimit = 77;
    randomtest::RecordRanges();
    ComputeMinorLeaguePitchLimit(damaged);
    EXPECT_TRUE(randomtest::TakeRequestedRanges().empty());
    randomtest::Reset();
    EXPECT_EQ(damaged.m_pitchLimit, 77);
}

// ---- Decisions -------------------------------------------------------------------------

class MinorDecisionsTest : public ::testing::Test {
protected:
    // The game is built with level 0, and the level is written in afterwards. That is enough here
    // because only CreditDecisions is called and the game is never played.
    MinorDecisionsTest() : game(0, 0, 0) {
        game.m_minorLevel = MINOR_LEVEL_AA;
        for (int i = 0; i < 4; ++i)
            pitchers[i].m_id = static_cast<int16_t>(i + 1);
    }
    // Entry 1 is the AA line and has to agree with the level set in the constructor.
    CPitchingLine& Farm(int i) { return pitchers[i].m_minorPitching[1]; }

    // Declared before the game, which holds pointers to them, so they outlive it.
    CPlayer pitchers[4];
    CMinorLeagueGame game;
};

// The starter is named as winner, but with only 4 innings he loses the win to the reliever who
// followed him. The home pitcher was alone in his list, which gives him a complete game, and his 5
// runs rule out a shutout.
TEST_F(MinorDecisionsTest, AStarterShortOfFiveInningsHandsTheWinOn) {
    // Visitors win 5-2: their starter went 4 innings, his reliever the rest.
    game.m_runs[VISITORS] = 5;
    game.m_runs[HOME] = 2;
    game.m_pitchersUsed[VISITORS] = {&pitchers[0], &pitchers[1]};
    game.m_pitchersUsed[HOME] = {&pitchers[2]};
    game.m_startingPitchers[VISITORS] = &pitchers[1];
    game.m_startingPitchers[HOME] = &pitchers[2];
    pitchers[0].m_gamePitching.m_innings = 4;
    pitchers[1].m_gamePitching.m_innings = 5;
    pitchers[1].m_gamePitching.m_hits = 6; // too many hits for a save
    pitchers[2].m_gamePitching.m_runs = 5;
    game.m_winningPitcher = &pitchers[0];
    game.m_losingPitcher = &pitchers[2];
    game.CreditDecisions();
    EXPECT_EQ(Farm(0).m_wins, 0);
    EXPECT_EQ(Farm(1).m_wins, 1);
    EXPECT_EQ(Farm(2).m_losses, 1);
    EXPECT_EQ(Farm(2).m_completeGames, 1);
    EXPECT_EQ(Farm(2).m_shutouts, 0);
    EXPECT_EQ(Farm(1).m_saves, 0);
    // Only the level's line.
    EXPECT_EQ(pitchers[1].m_minorPitching[0].m_wins, 0);
    EXPECT_EQ(pitchers[1].m_seasonPitching.m_wins, 0);
}

// The second home pitcher finishes a 3-1 game with 3 innings, 2 hits and 1 earned run, and gets
// the save. The first keeps the win with 6 innings but no complete game, since two men pitched for
// his side.
TEST_F(MinorDecisionsTest, ALongCleanReliefOutingOrASaveSituationEarnsTheSave) {
    game.m_runs[VISITORS] = 1;
    game.m_runs[HOME] = 3;
    game.m_pitchersUsed[VISITORS] = {&pitchers[0]};
    game.m_pitchersUsed[HOME] = {&pitchers[2], &pitchers[3]};
    game.m_startingPitchers[VISITORS] = &pitchers[0];
    game.m_startingPitchers[HOME] = &pitchers[3];
    pitchers[2].m_gamePitching.m_innings = 6;
    pitchers[3].m_gamePitching.m_innings = 3;
    pitchers[3].m_gamePitching.m_hits = 2;
    pitchers[3].m_gamePitching.m_earnedRuns = 1;
    pitchers[0].m_gamePitching.m_runs = 3;
    game.m_winningPitcher = &pitchers[2];
    game.m_losingPitcher = &pitchers[0];
    game.CreditDecisions();
    EXPECT_EQ(Farm(2).m_wins, 1);
    EXPECT_EQ(Farm(3).m_saves, 1);
    EXPECT_EQ(Farm(0).m_losses, 1);
    EXPECT_EQ(Farm(0).m_completeGames, 1);
    EXPECT_EQ(Farm(2).m_completeGames, 0);
}

// Play on a game that is not ready returns without playing, so the game never becomes over.
TEST(MinorGameConstruction, ALevelOutsideOneToThreeIsNeverReady) {
    for (int level : {0, 4, -2}) {
        CMinorLeagueGame game(2, 1, level);
        EXPECT_FALSE(game.m_ready);
        game.Play();
        EXPECT_FALSE(game.m_gameOver);
    }
}

} // namespace
