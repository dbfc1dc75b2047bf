// The farm game's own rules inside the shared play routines: each case sets the play up on
// a game in memory with the farm rules on and scripts the draws that decide it.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "common/helpers.h"
#include "common/randomscript.h"
#include "engine/MinorLeagueGame.h"
#include "support/RecordingGameSeams.h"

namespace {

// Each test drives one shared play routine down its farm branch. The fixture puts a defence on the
// field, turns the farm level on and sets neutral strategies, so a test changes only the bases,
// count or ratings its rule depends on. It then scripts the draws in the order the routine asks
// for them, calls the routine and reads the game state, the recorded events or the requested
// ranges. Table tests reuse one game for all their cases, so whatever a case changes is set again
// before the next. TearDown drops the script even when an assertion ended the test early.
class MinorRulesTest : public ::testing::Test {
protected:
    MinorRulesTest() {
        play.TakeTheField();
        game.m_minorLevel = MINOR_LEVEL_AAA;
        game.m_defensiveAlignment = STRAT_NORMAL_DEFENCE;
        game.m_pitchingStrategy = STRAT_PITCH;
        game.m_offensiveStrategy = STRAT_SWING_AWAY;
        // The double steal test counts on this one ball being unchanged after the steal.
        game.m_balls = 1;
    }
    void TearDown() override { randomtest::Reset(); }

    void Script(const std::vector<int>& draws) { randomtest::ScriptResults(draws); }
    std::vector<int> Ranges() { return randomtest::TakeRequestedRanges(); }
    // Positions start at 1 and the fielder list at 0, hence the subtraction. The fielding
    // percentages are indexed by the position itself.
    CPlayer& Fielder(int position) { return *game.m_teams[HOME]->m_fielders[position - 1]; }

    // The announcer and the statistics come before the play state, so they exist when it is built
    // and are still there when it is destroyed.
    CRecordingAnnouncer announcer;
    CRecordingStatistics statistics;
    CPlayState play;
    // This reference and the player references below point into the play state and must be
    // declared after it.
    CGameState& game = play.Game();
    CPlayer& batter = play.Batter(VISITORS, 4);
    CPlayer& runner1 = play.Batter(VISITORS, 1);
    CPlayer& runner2 = play.Batter(VISITORS, 2);
    CPlayer& runner3 = play.Batter(VISITORS, 3);
};

TEST_F(MinorRulesTest, StrikeoutsDropRarelyAndAreNeverCalledOrArgued) {
    struct Case {
        std::vector<int> draws;
        bool reaches;
        int outs;
    };
    // A first draw of 1 puts the batter on first with no out. After any other first draw a second
    // follows, and both of its results here leave one out.
    for (const Case& c : {Case{{1}, true, 0}, Case{{2, 1}, false, 1}, Case{{2, 2}, false, 1}}) {
        play.PutUp(4);
        play.SetBases(nullptr, nullptr, nullptr);
        game.m_outs = 0;
        game.m_balls = 2;
        Script(c.draws);
        // Throws away ranges recorded so far, so that entry 0 below is the strikeout's own first
        // draw.
        Ranges();
        game.ResolveStrikeout();
        const std::vector<int> ranges = Ranges();
        // Reaching 1 in 900, thrown out 1 in 500, and no draw for a called strike or an ejection.
        ASSERT_GE(ranges.size(), 1u);
        EXPECT_EQ(ranges[0], 900);
        if (c.draws.size() > 1) {
            EXPECT_EQ(ranges, (std::vector<int>{900, 500}));
        }
        EXPECT_EQ(game.m_runnerOnFirst == &batter, c.reaches);
        EXPECT_EQ(game.m_outs, c.outs);
        EXPECT_EQ(game.m_calledThirdStrike, 0);
        EXPECT_EQ(game.m_ejectedFlag, 0);
        randomtest::Reset();
    }
}

TEST_F(MinorRulesTest, ATwoStrikeBuntIsNeverAStrikeout) {
    play.SetBases(&runner1, nullptr, nullptr);
    // With two strikes a foul bunt would ordinarily be strike three. Here the count stays at two,
    // the batter stays up and the runner is back on first.
    game.m_strikes = 2;
    batter.m_sacrificeBunt = 3;
    // To the pitcher, the bunt good enough, then fouled off.
    Script({50, 1, 100});
    EXPECT_TRUE(game.ResolveBunt(0));
    EXPECT_EQ(game.m_outs, 0);
    EXPECT_EQ(game.m_strikes, 2);
    EXPECT_EQ(game.m_runningPlayEnded, 1);
    EXPECT_EQ(game.m_runnerOnFirst, &runner1);
    EXPECT_EQ(batter.m_gameBatting.m_strikeouts, 0);
}

TEST_F(MinorRulesTest, FieldingErrorChances) {
    struct Case {
        int position;
        double pct;
        bool noThrow;
        int chance; // the largest draw of RandomInt(1000) that errs
    };
    // Infielders rated perfect still err; the outfield's throws err by 320 over the percentage.
    for (const Case c : {Case{3, 1.0, true, 30}, Case{4, 1.0, true, 14}, Case{5, 1.0, true, 19},
                         Case{6, 1.0, true, 19}, Case{8, 0.98, false, 267}, Case{9, 0.98, false, 327}}) {
        SCOPED_TRACE(testing::Message() << "position " << c.position);
        // The two draws sit on either side of the limit: at first base 30 errs and 31 does not,
        // which fixes the chance exactly.
        for (int draw : {c.chance, c.chance + 1}) {
            play.SetBases(&runner1, nullptr, nullptr);
            // An erring draw marks the game, so these fields are cleared to give the second draw
            // the same start.
            game.m_errorOnPlay = 0;
            game.m_playDifficulty = 0;
            game.m_outcomeChanged = 0;
            Fielder(c.position).m_fieldingPct[c.position] = c.pct;
            Script({draw});
            EXPECT_EQ(game.CheckFieldingError(c.position, c.noThrow, 2), draw == c.chance);
            randomtest::Reset();
        }
    }
}

// The cases fit a chance of the shortfall per thousand less four: 0.990 gives 10 - 4 = 6, so a
// draw of 6 errs and 7 does not. From 0.996 up nothing is left, and a coin of 1 then grants a
// chance of one while a coin of 2 grants none.
TEST_F(MinorRulesTest, ASureHandedOutfielderDropsAFlyOnlyOnTheCoinsChanceOfOne) {
    struct Case {
        double pct;
        int coin;
        int draw;
        bool error;
    };
    for (const Case c : {Case{0.996, 1, 1, true}, Case{0.996, 1, 2, false}, Case{0.996, 2, 1, false},
                         Case{0.999, 1, 1, true}, Case{0.990, 2, 6, true}, Case{0.990, 2, 7, false}}) {
        SCOPED_TRACE(testing::Message() << c.pct << " coin " << c.coin << " draw " << c.draw);
        play.SetBases(nullptr, nullptr, nullptr);
        game.m_errorOnPlay = 0;
        Fielder(POSITION_LEFT_FIELD).m_fieldingPct[POSITION_LEFT_FIELD] = c.pct;
        // The coin is asked only at a chance of 0 or less.
        Script(c.pct >= 0.996 ? std::vector<int>{c.coin, c.draw} : std::vector<int>{c.draw});
        EXPECT_EQ(game.CheckFieldingError(POSITION_LEFT_FIELD, true, 0), c.error);
        randomtest::Reset();
    }
}

// The batter's miss costs the lead runner: he is out from third while the man on first moves up to
// second. The strike count stays at 1, so the miss is not charged to the batter.
TEST_F(MinorRulesTest, AMissedHitAndRunCatchesTheRunnerOnThirdWithoutAStrike) {
    play.SetBases(&runner1, nullptr, &runner3);
    game.m_offensiveStrategy = STRAT_HIT_AND_RUN;
    game.m_strikes = 1;
    Script({100}); // the batter misses
    EXPECT_EQ(game.HitAndRun(), 1);
    EXPECT_EQ(game.m_outs, 1);
    EXPECT_EQ(game.m_runnerOnThird, nullptr);
    EXPECT_EQ(game.m_runnerOnSecond, &runner1);
    EXPECT_EQ(game.m_runnerOnFirst, nullptr);
    EXPECT_EQ(game.m_strikes, 1);
}

TEST_F(MinorRulesTest, OneStealAttemptPerPlateAppearanceAlsoUnderAHitAndRun) {
    play.SetBases(&runner1, &runner2, nullptr);
    // The mark says that a steal was already tried during this plate appearance, and both steal
    // routines must then refuse.
    game.m_stealMark = 1;
    // An empty script in strict mode makes a single draw fail the test, so the refusal has to come
    // before any chance is taken.
    randomtest::ScriptResults({});
    randomtest::SetStrict(true); // no draw at all
    for (int strategy : {STRAT_STEAL_SECOND, STRAT_HIT_AND_RUN}) {
        game.m_offensiveStrategy = strategy;
        // Each routine gets just the runner it would send, with the base ahead of him open, so
        // only the mark can stop the attempt.
        play.SetBases(&runner1, nullptr, nullptr);
        EXPECT_FALSE(game.StealSecond());
        play.SetBases(nullptr, &runner2, nullptr);
        EXPECT_FALSE(game.StealThird(false));
    }
    EXPECT_EQ(game.m_outs, 0);
}

// The out at third does not undo the other half of the play. The trailing runner takes the base
// left empty and is credited with a steal, while the caught stealing goes to the lead runner
// alone.
TEST_F(MinorRulesTest, TheTrailingRunnerStealsSecondWhenTheLeadRunnerIsCaught) {
    play.SetBases(&runner1, &runner2, nullptr);
    game.m_offensiveStrategy = STRAT_DOUBLE_STEAL;
    runner2.m_speed = 5;
    runner2.m_stealing = 1;
    // A ball (above 69), the lead runner's jump, no throwing error, caught.
    Script({80, 1, 50, 100});
    EXPECT_TRUE(game.StealThird(true));
    EXPECT_EQ(game.m_outs, 1);
    EXPECT_EQ(game.m_runnerOnSecond, &runner1);
    EXPECT_EQ(runner1.m_gameBatting.m_stolenBases, 1);
    EXPECT_EQ(runner2.m_gameBatting.m_caughtStealing, 1);
    // The steal's ball waits for the deciding count.
    EXPECT_EQ(game.m_extraBalls, 1);
    EXPECT_EQ(game.m_balls, 1);
}

// The runner moves up on the passed ball, but the count stays at three balls, so the batter is not
// sent to first by a fourth.
TEST_F(MinorRulesTest, APassedBallAtThreeBallsNeverWalksTheBatter) {
    play.SetBases(&runner1, nullptr, nullptr);
    game.m_balls = 3;
    Fielder(POSITION_CATCHER).m_defense[10] = 200;
    // The passed ball, then a drawn count of three balls and two strikes.
    Script({1, 1, 4, 3});
    EXPECT_TRUE(game.TryPitchEvent(1));
    EXPECT_EQ(game.m_runnerOnSecond, &runner1);
    EXPECT_EQ(game.m_runnerOnFirst, nullptr);
    EXPECT_EQ(game.m_balls, 3);
    // The passed ball goes into the catcher's count for this game and not into his fielding line
    // for the position.
    EXPECT_EQ(Fielder(POSITION_CATCHER).m_fielding[2].m_passedBalls, 0);
    EXPECT_EQ(Fielder(POSITION_CATCHER).m_gamePassedBalls, 1);
    // The deciding count holds at three balls.
    randomtest::Reset();
    // The draws are no longer scripted here, so the strikes can only be held to their upper bound,
    // while the balls must be exactly three.
    game.BuildPitchCount(OUTCOME_BALL_IN_PLAY);
    EXPECT_EQ(game.m_balls, 3);
    EXPECT_LE(game.m_strikes, 2);
}

// The home side bats in the ninth with the bases loaded. The fielder takes the out at third and
// lets the run in; no force at home is announced.
TEST_F(MinorRulesTest, TheForceAtThirdStandsInAWalkOffSituation) {
    play.SetHalfInning(9, HOME);
    // The fixture's runners belong to the visitors, so the home side needs its own.
    CPlayer& first = play.Batter(HOME, 1);
    CPlayer& second = play.Batter(HOME, 2);
    CPlayer& third = play.Batter(HOME, 3);
    play.PutUp(4);
    play.SetBases(&first, &second, &third);
    game.m_ballFielder = POSITION_THIRD_BASE;
    game.m_playDifficulty = 1; // no error on the play
    Script({2, 1});            // the ground ball's kind
    game.PlayForceAtThird(false);
    ASSERT_FALSE(announcer.OfKind(EV_FORCE_OUT_AT_THIRD).empty());
    EXPECT_TRUE(announcer.OfKind(EV_FORCE_OUT_AT_HOME).empty());
    // Stops the test unless exactly one run is logged, since the next line reads entry 0. The
    // scorer is the man from third, and the one out is the runner forced from second.
    ASSERT_EQ(game.m_scoringLog.size(), 1u);
    EXPECT_EQ(game.m_scoringLog[0], &third);
    EXPECT_EQ(game.m_outs, 1);
}

// The difficulty of 1 set beforehand must survive the routine. A redraw would show up as a first
// range of 10 instead of 20.
TEST_F(MinorRulesTest, ADoublePlayKeepsTheGroundBallsDifficulty) {
    play.SetBases(&runner1, nullptr, nullptr);
    game.m_ballFielder = POSITION_SHORTSTOP;
    game.m_groundBallDirection = 4;
    game.m_playDifficulty = 1;
    // Only the ranges are recorded and no results are scripted, so the checks keep to what does
    // not depend on the draws.
    randomtest::RecordRanges();
    game.PlayGroundBallDoublePlay();
    const std::vector<int> ranges = Ranges();
    ASSERT_GE(ranges.size(), 2u);
    // No redraw of the difficulty (1 in 10), and the kind of a difficult play.
    EXPECT_EQ(ranges[0], 20);
    EXPECT_EQ(ranges[1], 3);
    EXPECT_EQ(game.m_playDifficulty, 1);
    EXPECT_EQ(game.m_errors[HOME], 0);
}

TEST_F(MinorRulesTest, TheDesignatedHitterMayBePinchHitForButAPinchHitterNever) {
    play.SetScore(0, 10);
    play.SetBases(nullptr, nullptr, nullptr);
    // Without a man on the bench the expected yes could not come about.
    play.AddBench(VISITORS, 100, 3, 400);
    struct Case {
        int position;
        bool minor;
        bool expected;
    };
    // The first and last cases differ only in the farm level, which shows that pinch-hitting for
    // the designated hitter is a farm rule. A pinch hitter or pinch runner is not replaced even
    // there.
    for (const Case c :
         {Case{POSITION_DESIGNATED_HITTER, true, true}, Case{POSITION_PINCH_HITTER, true, false},
          Case{POSITION_PINCH_RUNNER, true, false}, Case{POSITION_DESIGNATED_HITTER, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.position << (c.minor ? " farm" : " league"));
        game.m_minorLevel = c.minor ? MINOR_LEVEL_AAA : 0;
        LineupSlot(*game.m_teams[VISITORS], 8).m_position = static_cast<uint8_t>(c.position);
        play.PutUp(8);
        // A blowout with the bases empty: two coin flips in a row.
        Script({1, 1});
        EXPECT_EQ(game.ShouldPinchHit(VISITORS), c.expected);
        randomtest::Reset();
    }
}

TEST_F(MinorRulesTest, AReliefSearchThatFindsNobodyLeavesThePitcherIn) {
    // The only other arm is day-to-day: a farm team never calls on him.
    CPlayer& hurt = play.AddBench(HOME, 100, 1, 300, 2);
    hurt.m_healthStatus = GAME_STATUS_DAY_TO_DAY;
    CPlayer& starter = play.Pitcher(HOME);
    play.SetHalfInning(8, VISITORS);
    // HasBenchPlayerFor is given a position but no team, so the team in question is set by hand
    // first.
    game.m_currentTeam = game.m_teams[HOME].get();
    EXPECT_FALSE(game.HasBenchPlayerFor(POSITION_PITCHER));
    // A search without result must leave nothing half done: the mound, the fielder list, the list
    // of pitchers used and the substitute mark are all checked.
    game.ChangePitcher(HOME);
    EXPECT_EQ(game.m_pitcher, &starter);
    EXPECT_EQ(game.m_teams[HOME]->m_fielders[0], &starter);
    EXPECT_EQ(game.m_pitchersUsed[HOME].size(), 1u);
    EXPECT_FALSE(game.m_substituteChosen);
}

// A sweep over 200 seeded situations instead of a script: whatever is drawn, the forbidden
// strategies must not come up. The seed makes a failing situation repeatable.
TEST_F(MinorRulesTest, TheFarmManagerNeverPitchesOutOrSqueezesAndSwingsAwayWithTwoStrikes) {
    CPlayer& fast = runner1;
    fast.m_speed = 5;
    fast.m_stealing = 5;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        randomtest::Seed(seed);
        // RandomInt(n) gives 1 to n, so this is an inning from 1 to 9, and the strikes and balls
        // below run from 0 to 2 after taking one off.
        play.SetHalfInning(RandomInt(9), VISITORS);
        play.SetBases(&fast, nullptr, RandomInt(2) == 1 ? &runner3 : nullptr);
        game.m_strikes = RandomInt(3) - 1;
        game.m_balls = RandomInt(3) - 1;
        game.ChoosePitchingStrategy();
        EXPECT_NE(game.m_pitchingStrategy, STRAT_PITCH_OUT);
        game.ChooseOffensiveStrategy();
        EXPECT_NE(game.m_offensiveStrategy, STRAT_SQUEEZE);
        EXPECT_NE(game.m_offensiveStrategy, STRAT_BUNT_FOR_HIT);
        if (game.m_strikes == 2) {
            EXPECT_EQ(game.m_offensiveStrategy, STRAT_SWING_AWAY);
        }
    }
}

} // namespace

namespace {

// The starter who has allowed no hit stays at 140 pitches against a limit of 100, while one who
// has been hit goes at 101. In the tenth the starter goes even at 50 pitches. Taking out a
// reliever who is past his limit also clears the closer mark.
TEST_F(MinorRulesTest, TheFarmManagersReliefRules) {
    struct Case {
        const char* name;
        bool reliever; // a second pitcher is on the mound
        int hits, runs, pitches, limit, inning;
        int closerBefore;
        bool change;
        int closerAfter;
    };
    for (const Case& c : {
             Case{"starter without a hit allowed", false, 0, 0, 140, 100, 5, 0, false, 0},
             Case{"starter past his limit", false, 3, 1, 101, 100, 5, 0, true, 0},
             Case{"starter within his limit", false, 3, 1, 80, 100, 5, 0, false, 0},
             Case{"starter in the tenth", false, 1, 0, 50, 100, 10, 0, true, 0},
             Case{"reliever past his limit", true, 1, 0, 41, 40, 6, 1, true, 0},
             Case{"closer in and holding", true, 0, 0, 10, 40, 9, 1, false, 1},
         }) {
        SCOPED_TRACE(c.name);
        play.SetHalfInning(c.inning, VISITORS);
        play.SetScore(2, 2);
        play.SetBases(nullptr, nullptr, nullptr);
        CPlayer& pitcher = play.Pitcher(HOME);
        // Drops the reliever entry left by an earlier case. The same pitcher is then entered a
        // second time when the case wants a reliever, so the length of the list is what tells the
        // two apart.
        game.m_pitchersUsed[HOME].resize(1);
        if (c.reliever)
            game.m_pitchersUsed[HOME].push_back(&pitcher);
        pitcher.m_gamePitching.m_hits = static_cast<uint16_t>(c.hits);
        pitcher.m_gamePitching.m_runs = static_cast<uint8_t>(c.runs);
        pitcher.m_gamePitching.m_innings = 0;
        pitcher.m_gamePitches = static_cast<uint16_t>(c.pitches);
        pitcher.m_pitchLimit = static_cast<uint16_t>(c.limit);
        game.m_lastOutcome = OUTCOME_BALL_IN_PLAY;
        game.m_closerIn[HOME] = static_cast<uint8_t>(c.closerBefore);
        // The same seed for each case, so any draw made comes out alike and only the table's
        // values differ.
        randomtest::Seed(5);
        EXPECT_EQ(game.ShouldChangePitcher(HOME), c.change);
        EXPECT_EQ(game.m_closerIn[HOME], c.closerAfter);
    }
}

// Equal hands give the pitcher a fifth more: 300 becomes 360 for right against right, and 200
// becomes 240 for left against left. A switch hitter counts as batting from the opposite side, so
// he takes the value for that side without the increase.
TEST(MinorPlatoon, APitcherIsStrongerOnlyWithTheBattersHand) {
    CPlayer pitcher;
    pitcher.m_overallValues[1] = 200; // against left-handed batters
    pitcher.m_overallValues[2] = 300; // against right-handed batters
    CPlayer batter;
    struct Case {
        char throws, bats;
        int strength;
    };
    for (const Case c : {Case{'R', 'R', 360}, Case{'L', 'R', 300}, Case{'L', 'L', 240}, Case{'R', 'L', 200},
                         Case{'R', 'S', 200}, Case{'L', 'S', 300}}) {
        pitcher.m_throws = c.throws;
        batter.m_bats = c.bats;
        EXPECT_EQ(MinorLeagueStrengthAgainst(pitcher, batter), c.strength) << c.throws << c.bats;
    }
}

} // namespace
