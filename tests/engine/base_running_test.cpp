// Base running: steals and the pitch-out, the missed hit-and-run, wild pitches, passed
// balls and balks, the throw home on a hit, and the send prompt of a human side.
#include <gtest/gtest.h>

#include <memory>

#include "common/randomscript.h"
#include "gamescreen/PromptingGameScreen.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "support/EngineFixture.h"
#include "support/RecordingGameSeams.h"
#include "ui/commands.h"

namespace {

// Puts the visitors at bat with fixed ratings, so that the limits quoted in the tests can be
// worked out by hand: catcher's arm 3, pitcher's hold 1, runners of speed 5 and stealing 3. A test
// that needs another limit changes one of these first.
class BaseRunningTest : public ::testing::Test {
protected:
    BaseRunningTest() {
        play.TakeTheField();
        play.PutUp(4); // bats right
        // Perfect hands keep throwing errors out of the steals; the test of the catcher's wild
        // throw lowers his figure again.
        for (int position = 1; position <= 9; ++position)
            game.GetFielder(position)->m_fieldingPct[position] = 1.0;
        Catcher().m_catcherArm = 3;
        game.m_pitcher->m_holdingRunners = 1;
        for (CPlayer* runner : {&first, &second, &third}) {
            runner->m_speed = 5;
            runner->m_stealing = 3;
        }
    }
    void TearDown() override { randomtest::Reset(); }

    CPlayer& Catcher() { return *game.GetFielder(POSITION_CATCHER); }
    // Results are handed out in the order given, so each list must follow the engine's own order
    // of draws. Strict mode turns a draw too many into a failure instead of a random number.
    void Script(const std::vector<int>& draws) {
        randomtest::ScriptResults(draws);
        randomtest::SetStrict(true);
    }

    CRecordingAnnouncer announcer;
    CRecordingStatistics statistics;
    // The references below are bound to objects inside play, and members are built in order of
    // declaration, so play has to stand above them.
    CPlayState play;
    CGameState& game = play.Game();
    CPlayer& first = play.Batter(VISITORS, 1);
    CPlayer& second = play.Batter(VISITORS, 2);
    CPlayer& third = play.Batter(VISITORS, 3);
};

// The pairs of cases sit on both sides of each limit: 61 is safe and 62 is out, and with the 40
// taken off for the pitch-out 21 is safe and 22 is out.
TEST_F(BaseRunningTest, StealOfSecondAgainstThePitchOut) {
    struct Case {
        const char* name;
        bool pitchOut;
        int balls;
        // A pitch-out needs no roll for the pitch, which is why its lists have three draws and the
        // others four.
        std::vector<int> draws; // [the pitch,] the jump, the catcher's throw, the steal
        bool safe;
        int ballsAfter;
        int strikesAfter;
    };
    // Stealing 3 against arm 3: safe below 62, below 22 against a pitch-out.
    const Case cases[] = {
        {"a ball on the pitch's roll of 65", false, 0, {65, 1, 1, 61}, true, 1, 0},
        {"a strike on 64", false, 0, {64, 1, 1, 62}, false, 0, 1},
        {"pitch-out: a ball and 40 off", true, 0, {1, 1, 22}, false, 1, 0},
        {"pitch-out, still safe below 22", true, 0, {1, 1, 21}, true, 1, 0},
        {"pitch-out at three balls: a strike", true, 3, {1, 1, 21}, true, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play.SetBases(&first, nullptr, nullptr);
        game.m_outs = 0;
        game.m_balls = c.balls;
        game.m_strikes = 0;
        game.m_pitchingStrategy = c.pitchOut ? STRAT_PITCH_OUT : STRAT_PITCH;
        announcer.Clear();
        Script(c.draws);
        EXPECT_TRUE(game.StealSecond());
        randomtest::Reset();
        // The first argument of the event is the result: 1 for a stolen base, 2 for a runner
        // caught. The test of the missing jump below shows 0 for a runner who holds.
        EXPECT_EQ(announcer.Codes(), std::vector<int>{MakeEventCode(EV_STEAL_SECOND, c.safe ? 1 : 2)});
        EXPECT_EQ(game.m_runnerOnSecond, c.safe ? &first : nullptr);
        EXPECT_EQ(game.m_runnerOnFirst, nullptr);
        EXPECT_EQ(game.m_outs, c.safe ? 0 : 1);
        EXPECT_EQ(game.m_balls, c.ballsAfter);
        EXPECT_EQ(game.m_strikes, c.strikesAfter);
        // The commentary hears of the pitch; the count grows only after the announcement.
        EXPECT_EQ(game.m_pendingBall, c.ballsAfter > c.balls ? 1 : 0);
        EXPECT_EQ(announcer.Events()[0].balls, c.balls);
        EXPECT_EQ(announcer.Events()[0].strikes, 0);
    }
    // Every attempt counts against the catcher; the thrown-out share follows.
    const CFieldingLine& line = Catcher().m_fielding[POSITION_CATCHER];
    // The catcher's line is not cleared between the cases, so it adds up over all five: two
    // runners were caught, in the second and third case, and 2 / 5 gives 0.4.
    EXPECT_EQ(line.m_stealAttempts, 5);
    EXPECT_EQ(line.m_runnersThrownOut, 2);
    EXPECT_DOUBLE_EQ(line.m_thrownOutPct, 0.4);
}

TEST_F(BaseRunningTest, StealOfThirdKnowsNoPitchOutPenalty) {
    // Stealing 3 against arm 3: safe below 65 with or without the pitch-out.
    game.m_pitchingStrategy = STRAT_PITCH_OUT;
    play.SetBases(nullptr, &second, nullptr);
    // The pitch-out takes no draw for the pitch here either. A roll of 64 tells the two rules
    // apart: it is below 65, but with the 40 of second base taken off the limit would be 25 and
    // the runner out.
    Script({1, 6, 64}); // the jump, no throwing error, the steal
    EXPECT_TRUE(game.StealThird(false));
    EXPECT_EQ(announcer.Codes(), std::vector<int>{MakeEventCode(EV_STEAL_THIRD, 1)});
    EXPECT_EQ(game.m_runnerOnThird, &second);
    EXPECT_EQ(game.m_balls, 1); // the pitch-out is a ball
}

// The steal pitch and the catcher's figures as the commentary reads them at the announcement.
class CStealSnapshotAnnouncer : public CRecordingAnnouncer {
public:
    // The figures are copied during the call, because a check after the play could not tell
    // whether they were brought up to date before or after the announcement.
    void Announce(CGameState& game, int code) override {
        m_pendingBall = game.m_pendingBall;
        if (const CPlayer* catcher = game.GetFielder(POSITION_CATCHER))
            m_catcher = catcher->m_fielding[POSITION_CATCHER];
        CRecordingAnnouncer::Announce(game, code);
    }
    // Starts at -1, which is neither of the flag's values 0 and 1, so a play that is never
    // announced cannot pass for one with no pending ball.
    int m_pendingBall = -1;
    CFieldingLine m_catcher{};
};

// Builds its own game instead of using the fixture, whose plain recording announcer keeps no
// figures of the catcher.
TEST(StealAnnouncementTest, TheCatchersFiguresCountThePlayBeforeItIsAnnounced) {
    CStealSnapshotAnnouncer announcer;
    CRecordingStatistics statistics;
    CPlayState play;
    CGameState& game = play.Game();
    play.TakeTheField();
    play.PutUp(4);
    for (int position = 1; position <= 9; ++position)
        game.GetFielder(position)->m_fieldingPct[position] = 1.0;
    CPlayer& catcher = *game.GetFielder(POSITION_CATCHER);
    catcher.m_catcherArm = 3;
    CFieldingLine& line = catcher.m_fielding[POSITION_CATCHER];
    // From 1 thrown out in 3 attempts the caught runner makes 2 in 4. A share of 0.5 at the
    // announcement therefore shows that the attempt, the out and the quotient were all entered by
    // then.
    line.m_stealAttempts = 3;
    line.m_runnersThrownOut = 1;
    CPlayer& second = play.Batter(VISITORS, 2);
    second.m_speed = 5;
    second.m_stealing = 3;
    play.SetBases(nullptr, &second, nullptr);
    // A ball (65), the jump, no throwing error, caught (99).
    randomtest::ScriptResults({65, 1, 6, 99});
    randomtest::SetStrict(true);
    EXPECT_TRUE(game.StealThird(false));
    randomtest::Reset();
    EXPECT_EQ(announcer.Codes(), std::vector<int>{MakeEventCode(EV_STEAL_THIRD, 2)});
    EXPECT_EQ(announcer.m_pendingBall, 1);
    EXPECT_EQ(announcer.m_catcher.m_stealAttempts, 4);
    EXPECT_EQ(announcer.m_catcher.m_runnersThrownOut, 2);
    EXPECT_DOUBLE_EQ(announcer.m_catcher.m_thrownOutPct, 0.5);
    // The count goes the other way from the catcher's figures: the event still carries no balls,
    // and the ball is in m_balls only after the play.
    EXPECT_EQ(announcer.Events()[0].balls, 0);
    EXPECT_EQ(game.m_balls, 1);
}

TEST_F(BaseRunningTest, NoJumpStopsTheComputerButNotAHumanSide) {
    play.SetBases(&first, nullptr, nullptr);
    first.m_speed = 1; // jumps on 14 or less
    // The pitch is a strike on 50, and the jump of 16 misses the limit of 14.
    Script({50, 16});
    EXPECT_FALSE(game.StealSecond());
    EXPECT_TRUE(announcer.Codes().empty());
    // The mark left by the failed jump is what refuses the second call. That call may not draw
    // either, since both scripted results are used up.
    EXPECT_EQ(game.m_stealMark, 1);
    EXPECT_EQ(game.m_strikes, 1); // the pitch still counts
    // A second try in the same pass is refused; a human side sees the runner hold.
    EXPECT_FALSE(game.StealSecond());
    // Cleared by hand so that the same runner may try again, this time for a human side.
    game.m_stealMark = 0;
    // The table holds two entries for each kind of control, one per team, hence kind times two
    // plus team.
    game.m_humanControl[CONTROL_OFFENSE * 2 + VISITORS] = 1;
    Script({50, 16});
    // The return value tells whether a play was shown, not whether a base was stolen: the human
    // side gets true and an event although the runner stays on first.
    EXPECT_TRUE(game.StealSecond());
    EXPECT_EQ(announcer.Codes(), std::vector<int>{MakeEventCode(EV_STEAL_SECOND, 0)});
    EXPECT_EQ(game.m_runnerOnFirst, &first);
}

TEST_F(BaseRunningTest, CatcherThrowingTheBallAwayScoresTheRunnerUnearned) {
    Catcher().m_fieldingPct[POSITION_CATCHER] = 0.9; // wild on 87 or more
    play.SetBases(&first, nullptr, &third);
    // The pitch, the jump, then the throw. 87 is the lowest wild roll at a fielding percentage of
    // 0.9, so the play ends there without a draw for the steal itself.
    Script({50, 1, 87});
    EXPECT_TRUE(game.StealSecond());
    EXPECT_EQ(announcer.Codes()[0], MakeEventCode(EV_STEAL_SECOND, 1, 0, 0, 1));
    // The wild throw gives one base more than the steal: the runner from first goes to third and
    // the one on third scores.
    EXPECT_EQ(game.m_runnerOnThird, &first);
    EXPECT_EQ(first.m_reachedOnError, 1);
    EXPECT_EQ(game.m_runs[VISITORS], 1);
    EXPECT_EQ(game.m_errors[HOME], 1);
    // The mark of the error is cleared again by the end of the play, while the error itself stays
    // on the home side's total.
    EXPECT_EQ(game.m_errorOnPlay, 0);
    const auto pitcherCalls = statistics.OfKind(CStatisticsCall::PITCHER);
    ASSERT_EQ(pitcherCalls.size(), 1u);
    EXPECT_EQ(pitcherCalls[0].values[8], 1); // a run
    EXPECT_EQ(pitcherCalls[0].values[9], 0); // not earned
    // No entry for the batter means no run batted in.
    EXPECT_TRUE(statistics.OfKind(CStatisticsCall::BATTER).empty());
}

TEST_F(BaseRunningTest, CaughtStealingForTheThirdOutLeavesTheBatterToLeadOff) {
    play.SetBases(&first, nullptr, nullptr);
    game.m_outs = 2;
    // A roll of 100 is well past the limit of 62, so the runner is caught and the inning ends with
    // the batter still at the plate.
    Script({50, 1, 1, 100});
    EXPECT_TRUE(game.StealSecond());
    EXPECT_EQ(game.m_outs, 3);
    // The batter has not finished his turn. The flag lets EndPlateAppearance change sides without
    // moving the order on, so slot 4, put up by the fixture, is due again for the visitors.
    EXPECT_EQ(game.m_batterStaysUp, 1);
    randomtest::Reset();
    game.EndPlateAppearance();
    EXPECT_EQ(game.m_battingTeam, HOME);
    EXPECT_EQ(game.m_battingOrderSlot[VISITORS], 4);
}

TEST_F(BaseRunningTest, HitAndRun) {
    game.m_offensiveStrategy = STRAT_HIT_AND_RUN;
    // Contact grade 0 and strikeout grade 0: contact below 10.
    game.m_batter->m_battingDisplayGrades[6] = 0;
    game.m_batter->m_battingDisplayGrades[10] = 0;
    play.SetBases(&first, &second, nullptr);
    // 9 is the last roll that meets the ball and 10 the first that misses. Contact returns 0 and
    // leaves m_hitAndRunOn set; a miss returns 1 with the play already carried out.
    Script({9});
    EXPECT_EQ(game.HitAndRun(), 0);
    EXPECT_EQ(game.m_hitAndRunOn, 1);
    EXPECT_TRUE(announcer.Codes().empty());

    // Missed with first and second: the double steal without a jump roll.
    game.m_hitAndRunOn = 0;
    Script({10, 50, 6, 1}); // the miss, the pitch, no throwing error, the steal
    EXPECT_EQ(game.HitAndRun(), 1);
    EXPECT_EQ(game.m_hitAndRunMissed, 1);
    EXPECT_EQ(announcer.Codes(), std::vector<int>{MakeEventCode(EV_STEAL_THIRD, 1, 0, 1)});
    EXPECT_EQ(game.m_runnerOnThird, &second);
    EXPECT_EQ(game.m_runnerOnSecond, &first);
    EXPECT_EQ(statistics.OfKind(CStatisticsCall::RUNNER).size(), 2u); // two stolen bases

    // Missed with second and third: the runner on third is caught off the base.
    announcer.Clear();
    play.SetBases(&first, &second, &third);
    // Cleared so that the single strike checked below comes from this miss alone.
    game.m_strikes = 0;
    // One draw is enough here: the runner from third is simply out and the other two move up
    // behind him, with no rolls for a throw or a steal.
    Script({10});
    EXPECT_EQ(game.HitAndRun(), 1);
    EXPECT_EQ(announcer.Codes(), std::vector<int>{MakeEventCode(EV_HIT_AND_RUN_MISSED)});
    EXPECT_EQ(game.m_outs, 1);
    EXPECT_EQ(game.m_runnerOnThird, &second);
    EXPECT_EQ(game.m_runnerOnSecond, &first);
    EXPECT_EQ(game.m_runnerOnFirst, nullptr);
    EXPECT_EQ(game.m_strikes, 1);
}

TEST_F(BaseRunningTest, PitchEventsNeedRunnersAndFewerThanThreeBalls) {
    // With an empty script in strict mode a single draw would fail the test, so the refusal has to
    // come before the first roll. Kind 1 is the passed ball and kind 2 the balk in the tests
    // below.
    Script({});
    for (int kind = 0; kind < 3; ++kind) {
        play.SetBases(nullptr, nullptr, nullptr);
        EXPECT_FALSE(game.TryPitchEvent(kind));
        play.SetBases(&first, nullptr, nullptr);
        game.m_balls = 3;
        EXPECT_FALSE(game.TryPitchEvent(kind));
        game.m_balls = 0;
    }
    EXPECT_TRUE(announcer.Codes().empty());
}

TEST_F(BaseRunningTest, BalkMovesEveryRunnerWithoutAnRbi) {
    // The same figure goes into every rating line, so the limit does not depend on which of them
    // the engine reads.
    for (CPitchingLine& line : game.m_pitcher->m_pitchingRatings)
        line.m_balks = 1;
    play.SetBases(&first, nullptr, &third);
    Script({2}); // no balk on 2 (one in his batters faced)
    EXPECT_FALSE(game.TryPitchEvent(2));
    Script({1, 100, 1, 1}); // the balk, then the count of 0-0
    EXPECT_TRUE(game.TryPitchEvent(2));
    // An event code is its kind times 10000 plus the arguments, so this is kind 39 with all
    // arguments zero.
    EXPECT_EQ(announcer.Codes()[0], 390000);
    EXPECT_EQ(game.m_runnerOnSecond, &first);
    EXPECT_EQ(game.m_runnerOnThird, nullptr);
    EXPECT_EQ(game.m_runs[VISITORS], 1);
    EXPECT_EQ(game.m_runsByInning[0][VISITORS], 1);
    EXPECT_TRUE(statistics.OfKind(CStatisticsCall::BATTER).empty());
    const auto pitcherCalls = statistics.OfKind(CStatisticsCall::PITCHER);
    // The balk and the run it forces in are entered by separate calls, in that order.
    ASSERT_EQ(pitcherCalls.size(), 2u);
    EXPECT_EQ(pitcherCalls[0].values[15], 1); // the balk
    EXPECT_EQ(pitcherCalls[1].values[9], 1);  // an earned run
}

TEST_F(BaseRunningTest, PassedBallCountsForTheCatcher) {
    Catcher().m_defense[10] = 5;
    play.SetBases(nullptr, &second, nullptr);
    Script({5, 100, 1, 2}); // the passed ball, then the count of 0-1
    EXPECT_TRUE(game.TryPitchEvent(1));
    EXPECT_EQ(announcer.Codes()[0], MakeEventCode(EV_PASSED_BALL));
    EXPECT_EQ(game.m_runnerOnThird, &second);
    // The passed ball is entered twice, in the catcher's line for the position and in his tally
    // for this game.
    EXPECT_EQ(Catcher().m_fielding[POSITION_CATCHER].m_passedBalls, 1);
    EXPECT_EQ(Catcher().m_gamePassedBalls, 1);
    EXPECT_EQ(game.m_balls, 1);
    EXPECT_EQ(game.m_extraBalls, 1);
    EXPECT_EQ(game.m_extraStrikes, 1);
}

TEST_F(BaseRunningTest, ThrowHomeOnAHit) {
    struct Case {
        int outfielder;
        int arm;
        int speed;
        int t; // arm x 35 + 55 - speed x 20, less 5 from center and 25 from right
    };
    // For right field with arm 4 and speed 3 the limit is 140 + 55 - 60 - 25 = 110. The last case
    // comes to 35 + 55 - 100 = -10 and is entered as 0.
    const Case cases[] = {{7, 5, 1, 210}, {8, 3, 2, 115}, {9, 4, 3, 110}, {7, 1, 5, 0}};
    for (const Case& c : cases) {
        for (bool out : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.outfielder << (out ? " out" : " safe"));
            // Draws start at 1, so no roll lies below a limit of 0 and this runner cannot be
            // thrown out.
            if (out && c.t == 0)
                continue;
            announcer.Clear();
            game.m_scoringLog.clear();
            game.m_outs = 0;
            play.SetBases(nullptr, nullptr, &third);
            third.m_speed = static_cast<uint8_t>(c.speed);
            game.GetFielder(c.outfielder)->m_outfieldArm = static_cast<uint8_t>(c.arm);
            game.m_ballFielder = c.outfielder;
            game.m_ballDepth = 2;
            // The runner is out below the limit and safe on it: with 110 the two draws are 109 and
            // 110. A limit of 0 is raised to 1 to stay a possible draw.
            Script({out ? c.t - 1 : std::max(c.t, 1), 2}); // the throw, no try of the trailing runner
            game.SendRunnerHome(false);
            randomtest::Reset();
            // A runner sent on a hit is announced with the tag-up event too; its result is 2 when
            // he is out and 0 when he scores.
            EXPECT_EQ(announcer.Codes(), std::vector<int>{MakeEventCode(EV_TAG_UP, out ? 2 : 0)});
            EXPECT_EQ(game.m_outs, out ? 1 : 0);
            EXPECT_EQ(game.m_scoringLog.size(), out ? 0u : 1u);
            EXPECT_EQ(game.m_runnerOnThird, nullptr);
        }
    }
}

TEST_F(BaseRunningTest, SacrificeFlyOnATagUp) {
    play.SetBases(&first, nullptr, &third);
    game.m_ballFielder = POSITION_CENTER_FIELD;
    game.m_ballDepth = 3; // deep: he scores without a play
    game.m_playDifficulty = 0;
    Script({1000});
    game.SendRunnerHome(true);
    // The third argument is 1 after a catch, where the same event on a hit in the test above has
    // 0.
    EXPECT_EQ(announcer.Codes(), std::vector<int>{MakeEventCode(EV_TAG_UP, 0, 0, 1)});
    EXPECT_EQ(game.m_scoringLog, std::vector<CPlayer*>{&third});
    EXPECT_EQ(game.m_runnerOnFirst, &first); // nobody throws: he holds
    const auto batterCalls = statistics.OfKind(CStatisticsCall::BATTER);
    ASSERT_EQ(batterCalls.size(), 1u);
    EXPECT_EQ(batterCalls[0].values[1], -1);
    EXPECT_EQ(batterCalls[0].values[15], 1);
}

// Asks the question of a human side on a headless display, with the runner on third and the keys
// scripted beforehand. The game and its ratings come from the base fixture, whose TearDown still
// runs.
class SendPromptTest : public BaseRunningTest {
protected:
    SendPromptTest() {
        CDisplayOptions options;
        options.graphicsIni = "fullscreen mode,no\n";
        options.fonts = false;
        m_display = std::make_unique<CHeadlessDisplay>(options);
        // Without this entry the visitors are run by the computer and the question is never put.
        game.m_humanControl[CONTROL_BASE_RUNNING * 2 + VISITORS] = 1;
        game.m_screen = &m_screen; // the question is the displayed game screen's
        play.SetBases(nullptr, nullptr, &third);
        // The command is global, so a quit left by the test that closes the window would otherwise
        // reach the next one.
        g_command = CMD_NONE;
    }
    // The display is opened here and not in the constructor, because a fatal assertion has to
    // return from its function and a constructor does not allow that.
    void SetUp() override { ASSERT_EQ(m_display->Open(), 0); }
    std::unique_ptr<CHeadlessDisplay> m_display;
    CPromptingGameScreen m_screen;
};

TEST_F(SendPromptTest, OnlyYesSendsTheRunner) {
    headless::Key(VK_SHIFT); // no character: not an answer
    headless::Key('Y');
    EXPECT_TRUE(game.AskSendRunner(3, false));
    headless::Type("Y");
    EXPECT_TRUE(game.AskSendRunner(3, false));
    headless::Key('N');
    EXPECT_FALSE(game.AskSendRunner(3, false));
    // Both inputs go into one question, as the zero steps left at the end show, and neither of
    // them sends the runner.
    headless::Key(VK_RETURN);
    headless::Type("7");
    EXPECT_FALSE(game.AskSendRunner(2, true));
    EXPECT_EQ(headless::StepsLeft(), 0u);
}

TEST_F(SendPromptTest, WindowCloseAnswersNoAndQuits) {
    headless::Close();
    EXPECT_FALSE(game.AskSendRunner(3, false));
    // Closing the window has two effects to check: the question ends with no, and the quit remains
    // in g_command after it.
    EXPECT_EQ(g_command, CMD_QUIT);
}

TEST_F(SendPromptTest, ComputerSideAndDeepTagUpNeverAsk) {
    game.m_ballDepth = 3;
    // The side is still human here; the deep fly alone makes the question needless. No key is
    // scripted in this test, so a yes cannot have come from the prompt.
    EXPECT_TRUE(game.AskSendRunner(3, true));
    game.m_humanControl[CONTROL_BASE_RUNNING * 2 + VISITORS] = 0;
    EXPECT_TRUE(game.AskSendRunner(2, false));
    EXPECT_EQ(headless::StepsLeft(), 0u);
}

} // namespace
