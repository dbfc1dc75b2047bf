// Bunts, squeezes and strikeouts: the count of a first-pitch bunt, the two-strike bunt,
// sacrifices, bunts for a hit and squeezes with their runners and runs, and the dropped
// third strike.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "common/randomscript.h"
#include "support/RecordingGameSeams.h"

namespace {

// Drives ResolveBunt and ResolveStrikeout with a fixed list of random draws and checks what they
// leave behind: the event codes announced, the bases, the outs, the count, the runs and the
// statistics calls. The tests set the bases with SetBases, hand the draws to Script and then call
// the resolver, so a list has to follow the order in which the resolver draws. The argument of
// ResolveBunt picks the play: 0 a sacrifice, 1 a bunt for a hit, 2 a squeeze. The references game,
// batter, first, second and third are bound through play, so play has to be declared before them.
class BuntTest : public ::testing::Test {
protected:
    BuntTest() {
        play.TakeTheField();
        play.PutUp(4);
        game.m_defensiveAlignment = STRAT_NORMAL_DEFENCE;
        batter.m_sacrificeBunt = 3;
        batter.m_buntForHit = 3;
        batter.m_speed = 3;
        // Past the first pitch: no pitches are drawn before the bunt.
        game.m_balls = 1;
    }
    // The scripted draws are held outside the fixture object, so they are dropped here; otherwise
    // they would carry over into the next test.
    void TearDown() override { randomtest::Reset(); }

    void Script(const std::vector<int>& draws) {
        randomtest::ScriptResults(draws);
        randomtest::SetStrict(true);
    }
    std::vector<CStatisticsCall> BatterCalls() const { return statistics.OfKind(CStatisticsCall::BATTER); }

    CRecordingAnnouncer announcer;
    CRecordingStatistics statistics;
    CPlayState play;
    CGameState& game = play.Game();
    CPlayer& batter = play.Batter(VISITORS, 4);
    CPlayer& first = play.Batter(VISITORS, 1);
    CPlayer& second = play.Batter(VISITORS, 2);
    CPlayer& third = play.Batter(VISITORS, 3);
};

TEST_F(BuntTest, FirstPitchBuntPutsAtMostOneBallAndOneStrikeOnTheCount) {
    struct Case {
        int ballDraw, strikeDraw, balls, strikes;
    };
    // From 0-0 the resolver draws a ball and a strike before the bunt itself. A draw of 2 adds one
    // and a draw of 1 adds nothing, so {2, 1} ends at 1-0. The count is cleared on every pass
    // because a 1-0 left by the pass before would keep those two draws from being taken and shift
    // the rest of the list.
    for (const Case c : {Case{1, 1, 0, 0}, Case{2, 1, 1, 0}, Case{1, 2, 0, 1}, Case{2, 2, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.balls << "-" << c.strikes);
        game.m_balls = 0;
        game.m_strikes = 0;
        play.SetBases(nullptr, nullptr, nullptr);
        Script({c.ballDraw, c.strikeDraw, 50, 1, 1}); // to third, beaten out, not fouled off
        EXPECT_TRUE(game.ResolveBunt(1));
        randomtest::Reset();
        EXPECT_EQ(game.m_balls, c.balls);
        EXPECT_EQ(game.m_strikes, c.strikes);
        EXPECT_EQ(game.m_extraBalls, c.balls);
        EXPECT_EQ(game.m_extraStrikes, c.strikes);
        EXPECT_EQ(game.m_runnerOnFirst, &batter);
    }
}

TEST_F(BuntTest, TwoStrikeBuntIsAStrikeoutOrInPlayNeverFouledOffTwice) {
    // With two strikes the first draw decides whether the bunt is put down at all. The limit here
    // is 45, and a draw over it ends the turn at once, so the first list holds a single number.
    game.m_strikes = 2;
    play.SetBases(&first, nullptr, nullptr);
    Script({46}); // above 30 + 5 x 3
    EXPECT_TRUE(game.ResolveBunt(0));
    EXPECT_EQ(announcer.Codes(), std::vector<int>{MakeEventCode(EV_BUNT_FOUL_STRIKEOUT)});
    EXPECT_EQ(game.m_outs, 1);
    EXPECT_EQ(batter.m_gameBatting.m_strikeouts, 1);
    EXPECT_EQ(batter.m_gameBatting.m_atBats, 1);
    EXPECT_EQ(game.m_pitcher->m_gamePitching.m_strikeouts, 1);

    announcer.Clear();
    // The strikeout above left the strikes at 2 and the runner on first, so this bunt starts from
    // the same state with one out. 45 is exactly on the limit and still counts as down. No foul
    // draw follows, as it does in the sacrifice below.
    Script({45, 50, 30, 1}); // down: to the pitcher, a sacrifice, the first baseman covers
    EXPECT_TRUE(game.ResolveBunt(0));
    EXPECT_EQ(announcer.Codes()[0], MakeEventCode(EV_SACRIFICE_BUNT));
    EXPECT_EQ(game.m_strikes, 2);
    EXPECT_EQ(game.m_runnerOnSecond, &first);
    EXPECT_EQ(game.m_throwReceiver, POSITION_FIRST_BASE);
}

TEST_F(BuntTest, SacrificeWithFirstAndThirdMovesOnlyTheRunnerOnFirst) {
    play.SetBases(&first, nullptr, &third);
    // A 50 sends a sacrifice to the pitcher but a bunt for a hit to the third baseman, so a
    // fielder draw can't be copied from one kind of bunt to the other.
    Script({50, 30, 1, 2}); // to the pitcher, a sacrifice, not fouled off, second baseman covers
    EXPECT_TRUE(game.ResolveBunt(0));
    EXPECT_EQ(announcer.Codes()[0], MakeEventCode(EV_SACRIFICE_BUNT));
    EXPECT_EQ(game.m_runnerOnFirst, nullptr);
    EXPECT_EQ(game.m_runnerOnSecond, &first);
    EXPECT_EQ(game.m_runnerOnThird, &third);
    EXPECT_TRUE(game.m_scoringLog.empty());
    EXPECT_EQ(game.m_outs, 1);
    EXPECT_EQ(game.m_strikes, 1);
    // A sacrifice: a plate appearance without an at-bat.
    EXPECT_EQ(batter.m_gameBatting.m_plateAppearances, 1);
    EXPECT_EQ(batter.m_gameBatting.m_atBats, 0);
    EXPECT_EQ(batter.m_gameBatting.m_sacHits, 1);
}

TEST_F(BuntTest, LeadRunnerThrownOut) {
    play.SetBases(&first, &second, nullptr);
    // To the third baseman: 75 + 15 + 10 - 15 - 3 x his range; 100 is over it.
    Script({70, 100, 1});
    // The fixed part of that sum is 85 and range only lowers it: a range of 3 gives 76. The 100 is
    // therefore over it for a fielder of any range from zero up.
    EXPECT_TRUE(game.ResolveBunt(0));
    EXPECT_EQ(announcer.Codes(), std::vector<int>{MakeEventCode(EV_BUNT_LEAD_RUNNER_OUT, 0, 0, 0, 2)});
    EXPECT_EQ(game.m_runnerOnFirst, &batter);
    EXPECT_EQ(game.m_runnerOnSecond, &first);
    EXPECT_EQ(game.m_runnerOnThird, nullptr);
    EXPECT_EQ(game.m_outs, 1);
}

TEST_F(BuntTest, BuntForAHitThrownOutMovesTheRunnerUnlessItEndsTheInning) {
    // With none out the batter is out and the runner takes second. With two out the same throw
    // makes the third out, so the runner must still stand on first.
    for (int outs : {0, 2}) {
        SCOPED_TRACE(outs);
        announcer.Clear();
        game.m_outs = outs;
        play.SetBases(&first, nullptr, nullptr);
        Script({50, 100, 1}); // to third, thrown out, not fouled off
        EXPECT_TRUE(game.ResolveBunt(1));
        randomtest::Reset();
        EXPECT_EQ(announcer.Codes()[0], MakeEventCode(EV_BUNT_FOR_HIT, 0, 0, 0, 1));
        EXPECT_EQ(game.m_outs, outs + 1);
        EXPECT_EQ(game.m_runnerOnSecond, outs == 0 ? &first : nullptr);
        EXPECT_EQ(game.m_runnerOnFirst, outs == 0 ? nullptr : &first);
    }
}

TEST_F(BuntTest, BuntSingleWithTheBasesLoadedBooksItsRun) {
    play.SetBases(&first, &second, &third);
    Script({50, 1, 1});
    EXPECT_TRUE(game.ResolveBunt(1));
    EXPECT_EQ(announcer.Codes()[0], MakeEventCode(EV_BUNT_FOR_HIT));
    EXPECT_EQ(game.m_runs[VISITORS], 1);
    EXPECT_EQ(game.m_hits[VISITORS], 1);
    EXPECT_EQ(game.m_runnerOnFirst, &batter);
    EXPECT_EQ(game.m_runnerOnThird, &second);
    EXPECT_EQ(batter.m_gameBatting.m_rbi, 1);
    // Three runners move but only one scores, and just one runner call goes to the statistics.
    EXPECT_EQ(statistics.OfKind(CStatisticsCall::RUNNER).size(), 1u);
}

TEST_F(BuntTest, SqueezeWithTheBasesLoadedScoresOnlyTheRunnerFromThird) {
    play.SetBases(&first, &second, &third);
    // A squeeze that is put in play takes two draws, the fielder and the outcome, with none for a
    // foul.
    Script({50, 40}); // to third; past the miss (32) and under the throw home
    EXPECT_TRUE(game.ResolveBunt(2));
    EXPECT_EQ(announcer.Codes()[0], MakeEventCode(EV_SQUEEZE));
    EXPECT_EQ(game.m_runs[VISITORS], 1);
    EXPECT_EQ(game.m_runsByInning[0][VISITORS], 1);
    EXPECT_EQ(game.m_runnerOnFirst, &batter);
    EXPECT_EQ(game.m_runnerOnSecond, &first);
    EXPECT_EQ(game.m_runnerOnThird, &second);
    EXPECT_TRUE(game.m_scoringLog.empty());
    EXPECT_EQ(batter.m_gameBatting.m_hits, 1);
    EXPECT_EQ(batter.m_gameBatting.m_rbi, 1);
    EXPECT_EQ(game.m_hits[VISITORS], 1);
}

TEST_F(BuntTest, MissedSqueezeChargesTheBatterOnlyWhenItEndsTheInning) {
    for (int outs : {0, 2}) {
        SCOPED_TRACE(outs);
        statistics.Clear();
        announcer.Clear();
        game.m_outs = outs;
        // The first pass leaves this flag at 1 and the second expects 0, so it has to be cleared
        // each time.
        game.m_runningPlayEnded = 0;
        play.SetBases(&first, nullptr, &third);
        Script({50, 32}); // the batter misses
        EXPECT_TRUE(game.ResolveBunt(2));
        randomtest::Reset();
        EXPECT_EQ(announcer.Codes()[0], MakeEventCode(EV_SQUEEZE, 0, 0, 0, 2));
        EXPECT_EQ(game.m_runnerOnThird, nullptr);
        EXPECT_EQ(game.m_outs, outs + 1);
        EXPECT_EQ(game.m_runningPlayEnded, outs == 0 ? 1 : 0);
        const auto pitcherCalls = statistics.OfKind(CStatisticsCall::PITCHER);
        ASSERT_EQ(pitcherCalls.size(), 1u);
        if (outs == 0) {
            // The plate appearance goes on: the runner's out alone now.
            EXPECT_TRUE(BatterCalls().empty());
            EXPECT_EQ(pitcherCalls[0].values[0], 0);
            EXPECT_EQ(game.m_runnerOnSecond, &first);
        } else {
            // Here the runner's out is the third one, so the batter's turn is closed with it and
            // he gets a call of his own. The pitcher's values[0] goes from 0 to 1 for the same
            // reason, while his values[2] is 1 in both passes.
            ASSERT_EQ(BatterCalls().size(), 1u);
            EXPECT_EQ(BatterCalls()[0].values[0], 1);
            EXPECT_EQ(BatterCalls()[0].values[1], 1);
            EXPECT_EQ(pitcherCalls[0].values[0], 1);
        }
        EXPECT_EQ(pitcherCalls[0].values[2], 1);
    }
}

TEST_F(BuntTest, DroppedThirdStrikeOnlyWithFirstAndThirdOpenAndFewerThanThreeBalls) {
    struct Case {
        const char* name;
        bool onFirst, onThird;
        int balls;
        bool reaches;
    };
    const Case cases[] = {
        {"runner on second only", false, false, 2, true},
        {"runner on first", true, false, 2, false},
        {"runner on third", false, true, 2, false},
        {"three balls", false, false, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        announcer.Clear();
        game.m_outs = 0;
        game.m_balls = c.balls;
        // Second base is taken in every case, which shows that a runner there doesn't keep the
        // batter from reaching. When he does reach, that runner has to move on to third.
        play.SetBases(c.onFirst ? &first : nullptr, &second, c.onThird ? &third : nullptr);
        if (c.reaches)
            Script({1});
        else
            Script({1, 1, 300, 1}); // neither drop can happen; not ejected, swinging
        game.ResolveStrikeout();
        randomtest::Reset();
        EXPECT_EQ(announcer.Codes()[0], MakeEventCode(EV_STRIKEOUT, 0, 0, 0, c.reaches ? 1 : 0));
        EXPECT_EQ(game.m_runnerOnFirst, c.reaches ? &batter : (c.onFirst ? &first : nullptr));
        EXPECT_EQ(game.m_outs, c.reaches ? 0 : 1);
        if (c.reaches) {
            EXPECT_EQ(game.m_runnerOnThird, &second);
        }
    }
}

} // namespace
