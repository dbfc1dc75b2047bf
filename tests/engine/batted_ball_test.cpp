// Balls in play: the fielder, zone and kind of a ball, the catch and its tag-ups, the line
// drives turned into double and triple plays, the changed outcome, and the ground-ball
// plays (outs at first, forces, double and triple plays, the runner hit by the ball).
#include <gtest/gtest.h>

#include <functional>

#include "support/EngineFixture.h"
#include "common/randomscript.h"
#include "support/RecordingGameSeams.h"

namespace {

// A routine ball in the air: no error, normal depth, the fielder's draw, the zone's draw
// (outfielders only), an easy fly (kind 4); an infielder's line drive or pop-up follows.
std::vector<int> AirBall(int fielderDraw, bool outfielder, int zoneDraw = 0) {
    std::vector<int> draws = {100, 2, 2, fielderDraw};
    // An outfield ball takes nine draws in all and an infield ball eight. Strict scripts make the
    // number of draws matter as much as their values.
    if (outfielder) {
        draws.insert(draws.end(), {zoneDraw, 1, 2});
        draws.insert(draws.end(), {2, 1000}); // the fly is not dropped
    } else {
        draws.insert(draws.end(), {1, 2, 1, 2}); // a line drive, not a hard one
    }
    return draws;
}

// A routine ground ball to the fielder's draw (kind 0).
std::vector<int> GroundBall(int fielderDraw) { return {1, fielderDraw, 50, 1, 1}; }

// Starts each test with a right-handed batter, a normal defence and perfect fielders, so a test
// states only what it changes. Balls go in either through ResolveBallInPlay, which draws the
// fielder itself, or through Ground followed by a direct call of one play.
class BattedBallTest : public ::testing::Test {
protected:
    BattedBallTest() {
        play.TakeTheField();
        play.PutUp(4);
        game.m_batterBatsRight = 1;
        game.m_defensiveAlignment = STRAT_NORMAL_DEFENCE;
        game.m_offensiveStrategy = STRAT_SWING_AWAY;
        RateFielders(1.0);
    }
    void TearDown() override { randomtest::Reset(); }

    // Rates the side that is in the field at the time of the call, so it must be called again once
    // the teams have changed places.
    void RateFielders(double pct) {
        for (int position = 1; position <= 9; ++position)
            game.GetFielder(position)->m_fieldingPct[position] = pct;
        game.m_pitcher->m_groundballPct = 50;
    }
    void Script(const std::vector<int>& draws) {
        randomtest::ScriptResults(draws);
        randomtest::SetStrict(true);
    }
    // Sets what the fielder draws would have decided, so that a play method can be called directly
    // and its script holds that play's own draws only. The announcer is cleared so FirstCode
    // belongs to this play.
    void Ground(int fielder, int direction, int kind, int outs) {
        game.m_ballFielder = fielder;
        game.m_groundBallDirection = direction;
        game.m_battedBallKind = kind;
        game.m_playDifficulty = 0;
        game.m_outs = outs;
        announcer.Clear();
    }
    // Gives -1 when nothing was announced, so a silent play fails the comparison instead of
    // reading an empty list. Later events of the same play are ignored.
    int FirstCode() const { return announcer.Codes().empty() ? -1 : announcer.Codes()[0]; }

    CRecordingAnnouncer announcer;
    CRecordingStatistics statistics;
    CPlayState play;
    CGameState& game = play.Game();
    CPlayer& first = play.Batter(VISITORS, 1);
    CPlayer& second = play.Batter(VISITORS, 2);
    CPlayer& third = play.Batter(VISITORS, 3);
};

TEST_F(BattedBallTest, FielderZoneAndKindBySide) {
    struct Case {
        bool batsRight;
        bool ground;
        // The draw is one higher than the table's number: 24 stands for 23, the last value of left
        // field, and 25 for 24, the first of center. The cases sit on such edges.
        int fielderDraw; // RandomInt (100): the table's r + 1
        int fielder;
        int zoneDraw;
        // Stays 0 for balls in the air to the infield, which have no zone.
        int place; // the zone in the air, the direction on the ground
        int kind;
    };
    const Case cases[] = {
        // In the air, batting right: 0..23 left, 24..53 center, 54..75 right, then the infield.
        {true, false, 1, 7, 7, 2, 4},
        {true, false, 24, 7, 8, 3, 4},
        {true, false, 25, 8, 3, 3, 4},
        {true, false, 54, 8, 7, 4, 4},
        {true, false, 55, 9, 6, 5, 4},
        {true, false, 76, 9, 7, 6, 4},
        {true, false, 77, 2, 0, 0, 8},
        {true, false, 79, 5, 0, 0, 9},
        {true, false, 84, 6, 0, 0, 9},
        {true, false, 88, 4, 0, 0, 9},
        {true, false, 91, 3, 0, 0, 9},
        {true, false, 100, 1, 0, 0, 9},
        // Batting left the outfield turns round and the right side of the infield widens.
        {false, false, 1, 9, 1, 5, 4},
        {false, false, 26, 9, 10, 6, 4},
        {false, false, 27, 8, 10, 5, 4},
        {false, false, 56, 7, 1, 2, 4},
        {false, false, 84, 6, 0, 0, 9},
        {false, false, 89, 6, 0, 0, 9},
        {false, false, 90, 4, 0, 0, 9},
        {false, false, 94, 3, 0, 0, 9},
        // On the ground.
        {true, true, 1, 5, 0, 2, 0},
        {true, true, 25, 5, 0, 2, 0},
        {true, true, 26, 6, 0, 4, 0},
        {true, true, 53, 4, 0, 6, 0},
        {true, true, 77, 3, 0, 8, 0},
        {true, true, 88, 2, 0, 5, 11},
        {true, true, 89, 1, 0, 5, 0},
        {false, true, 1, 2, 0, 5, 11},
        {false, true, 2, 3, 0, 8, 0},
        {false, true, 19, 4, 0, 6, 0},
        {false, true, 49, 6, 0, 4, 0},
        {false, true, 76, 5, 0, 2, 0},
        {false, true, 90, 1, 0, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.batsRight ? "right " : "left ")
                                        << (c.ground ? "ground " : "air ") << c.fielderDraw);
        announcer.Clear();
        game.m_outs = 0;
        game.m_batterBatsRight = c.batsRight ? 1 : 0;
        std::vector<int> draws;
        if (c.ground) {
            draws = GroundBall(c.fielderDraw);
            // A ball to the catcher is settled without the triple-play draw; an extra 500 there
            // would be taken for the next roll and shift all that follow.
            if (c.fielder != POSITION_CATCHER)
                draws.push_back(500); // no triple play
            draws.insert(draws.end(), {1, 1000});
            if (c.fielder == POSITION_FIRST_BASE)
                draws.push_back(1); // he takes it to the bag
        } else {
            // Positions 7 to 9 are the outfield, the only ones with a zone draw.
            draws = AirBall(c.fielderDraw, c.fielder >= 7, c.zoneDraw);
        }
        Script(draws);
        game.ResolveBallInPlay();
        randomtest::Reset();
        EXPECT_EQ(FirstCode(), MakeEventCode(c.ground ? EV_GROUND_OUT : EV_AIR_OUT));
        EXPECT_EQ(game.m_ballFielder, c.fielder);
        // Ground balls and balls in the air keep their place in different fields, so the same
        // column is compared with one or the other.
        EXPECT_EQ(c.ground ? game.m_groundBallDirection : game.m_airBallZone, c.place);
        EXPECT_EQ(game.m_battedBallKind, c.kind);
        EXPECT_EQ(game.m_outs, 1);
    }
}

TEST_F(BattedBallTest, ChangedOutcomeNeverChangesAgainAndNeverErs) {
    // The worst hands and the best range: every error check and great play would fire.
    RateFielders(0.0);
    for (int position = 1; position <= 9; ++position)
        game.GetFielder(position)->m_defense[position] = 5;
    struct Case {
        const char* name;
        std::function<void()> resolve;
        int inOutfield;
        int fielder;
        int place;
        int kind; // of the first event
    };
    // Each entry names the method that carries out the new outcome: a former hit goes to
    // ResolveBallInPlay as an out, a former out to ResolveSingle or ResolveDouble.
    const Case cases[] = {
        {"a hit caught in the outfield", [this] { game.ResolveBallInPlay(); }, 1, 8, 4, EV_AIR_OUT},
        {"a hit stopped on the infield", [this] { game.ResolveBallInPlay(); }, 0, 6, 3, EV_GROUND_OUT},
        {"an out that is a ground single", [this] { game.ResolveSingle(); }, 0, 5, 3, EV_SINGLE},
        {"an out that is an outfield single", [this] { game.ResolveSingle(); }, 1, 9, 6, EV_SINGLE},
        {"an out that is an outfield double", [this] { game.ResolveDouble(); }, 1, 7, 2, EV_DOUBLE},
    };
    for (const Case& c : cases) {
        // Uses seeded random numbers instead of a script, because the rule has to hold whatever is
        // drawn. Five cases with 40 seeds give 200 plays, and the trace names the seed to repeat.
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << c.name << " " << seed);
            randomtest::Seed(seed);
            announcer.Clear();
            play.SetBases(nullptr, nullptr, nullptr);
            game.m_outs = 0;
            game.m_battedBallKind = 0;
            // Marks the outcome as changed already; the pending fields then dictate the fielder
            // and the place instead of the draws.
            game.m_outcomeChanged = 1;
            // 99 serves as a marker that a second change would overwrite, so finding it afterwards
            // shows there was none.
            game.m_changedOutcome = 99;
            game.m_pendingInOutfield = c.inOutfield;
            game.m_pendingFielder = c.fielder;
            game.m_pendingLocation = c.place;
            game.m_pendingExtraBase = 1;
            c.resolve();
            EXPECT_EQ(game.m_changedOutcome, 99);
            // Dividing by 10000 drops the arguments and leaves the kind of event.
            const int kind = FirstCode() / 10000;
            // A batter thrown out trying for another base is accepted beside the expected kind,
            // since m_pendingExtraBase is set for every case.
            EXPECT_TRUE(kind == c.kind || kind == EV_OUT_STRETCHING) << FirstCode();
            for (int code : announcer.Codes())
                EXPECT_TRUE(code / 10000 != EV_FIELDING_ERROR && code / 10000 != EV_DROPPED_BALL &&
                            code / 10000 != EV_BALL_PAST_FIELDER)
                    << code;
            EXPECT_EQ(game.m_errors[HOME], 0);
            // After an out on the bases m_ballFielder is not held to the pending fielder.
            if (kind != EV_OUT_STRETCHING) {
                EXPECT_EQ(game.m_ballFielder, c.fielder);
            }
        }
    }
}

TEST_F(BattedBallTest, CatchForTheThirdOutBringsNoTagUp) {
    // A routine deep fly to left with a runner on third.
    const std::vector<int> deepFly = {100, 2, 1, 1, 1, 1, 2, 2, 1000};
    play.SetBases(nullptr, nullptr, &third);
    game.m_outs = 1;
    std::vector<int> draws = deepFly;
    draws.push_back(1000); // the throw home
    Script(draws);
    game.ResolveBallInPlay();
    EXPECT_EQ(announcer.Codes(),
              (std::vector<int>{MakeEventCode(EV_AIR_OUT), MakeEventCode(EV_TAG_UP, 0, 0, 1)}));
    EXPECT_EQ(game.m_scoringLog, std::vector<CPlayer*>{&third});
    EXPECT_EQ(game.m_outs, 2);

    announcer.Clear();
    game.m_scoringLog.clear();
    play.SetBases(nullptr, nullptr, &third);
    // The first catch left two outs, so this one is the third. The draw for the throw home is left
    // out on purpose: a tag-up tried here would ask for it and fail under strict mode.
    Script(deepFly);
    game.ResolveBallInPlay();
    EXPECT_EQ(announcer.Codes(), std::vector<int>{MakeEventCode(EV_AIR_OUT)});
    EXPECT_EQ(game.m_outs, 3);
    EXPECT_TRUE(game.m_scoringLog.empty());
}

TEST_F(BattedBallTest, LineDriveTriplePlayOnlyWithThirdEmpty) {
    game.m_offensiveStrategy = STRAT_HIT_AND_RUN;
    const std::vector<int> lineDriveToShort = AirBall(84, false);
    play.SetBases(&first, &second, nullptr);
    std::vector<int> draws = lineDriveToShort;
    // One more draw after the catch decides the triple play; on 1 the batter and both runners are
    // out, with the last throw going to second base.
    draws.push_back(1); // the hit-and-run's one in three
    Script(draws);
    game.ResolveBallInPlay();
    EXPECT_EQ(announcer.Codes(), std::vector<int>{MakeEventCode(EV_TRIPLE_PLAY, 0, 0, 0, 3)});
    EXPECT_EQ(game.m_outs, 3);
    EXPECT_EQ(game.m_throwReceiver, POSITION_SECOND_BASE);

    // Bases loaded: no triple play is tried; the runner on second is doubled off.
    announcer.Clear();
    game.m_outs = 0;
    // The hit-and-run is still on and the ball is the same, so the runner on third is the only
    // thing that rules out the triple play.
    play.SetBases(&first, &second, &third);
    draws = lineDriveToShort;
    draws.insert(draws.end(), {10, 2}); // the shortstop's own chance fails; he throws
    Script(draws);
    game.ResolveBallInPlay();
    EXPECT_EQ(announcer.Codes(), std::vector<int>{MakeEventCode(EV_LINE_DRIVE_DOUBLE_PLAY, 2, 0, 0, 1)});
    EXPECT_EQ(game.m_runnerOnSecond, nullptr);
    // The two outs are the batter on the catch and the runner from second.
    EXPECT_EQ(game.m_outs, 2);
}

TEST_F(BattedBallTest, WinningRunOnThirdMakesEveryGroundBallAnOutAtFirst) {
    play.SetHalfInning(9, HOME);
    play.SetScore(3, 3);
    // The home side bats now, so the batter, his batting side and the ratings of the new fielders
    // have to be set again; the constructor did this for the other half-inning.
    play.PutUp(4);
    RateFielders(1.0);
    game.m_batterBatsRight = 1;
    for (const auto& [fielder, draw] :
         std::vector<std::pair<int, int>>{{1, 90}, {3, 80}, {4, 60}, {5, 10}, {6, 30}}) {
        SCOPED_TRACE(fielder);
        announcer.Clear();
        game.m_outs = 0;
        game.m_scoringLog.clear();
        play.SetBases(&play.Batter(HOME, 1), nullptr, &play.Batter(HOME, 3));
        std::vector<int> draws = GroundBall(draw);
        // There is no 500 for the triple play here, although two men are on base: the out at first
        // is settled before that draw is made.
        draws.insert(draws.end(), {1, 1000});
        if (fielder == POSITION_FIRST_BASE)
            draws.push_back(1);
        Script(draws);
        game.ResolveBallInPlay();
        randomtest::Reset();
        EXPECT_EQ(FirstCode(), MakeEventCode(EV_GROUND_OUT));
        EXPECT_EQ(game.m_outs, 1);
    }
}

TEST_F(BattedBallTest, InfieldInWithTheBasesLoadedPlaysAtHome) {
    game.m_defensiveAlignment = STRAT_INFIELD_IN;
    play.SetBases(&first, &second, &third);
    game.m_outs = 1;
    std::vector<int> draws = GroundBall(30); // to short
    // 500 rules out the triple play, 1 lets the play at home go ahead and 1000 keeps it free of an
    // error.
    draws.insert(draws.end(), {500, 1, 1000});
    Script(draws);
    game.ResolveBallInPlay();
    EXPECT_EQ(FirstCode(), MakeEventCode(EV_FORCE_OUT_AT_HOME));
    // The force removes only the runner from third. Everybody else moves up one base and the
    // batter is safe at first, so the bases are loaded again with one more out and no run.
    EXPECT_EQ(game.m_runnerOnFirst, game.m_batter);
    EXPECT_EQ(game.m_runnerOnSecond, &first);
    EXPECT_EQ(game.m_runnerOnThird, &second);
    EXPECT_TRUE(game.m_scoringLog.empty());
    EXPECT_EQ(game.m_outs, 2);

    // The pitcher's ball, the double play missed: the force at home with the batter safe.
    announcer.Clear();
    play.SetBases(&first, &second, &third);
    // The force above made the second out, so the count of outs is put back before the next play.
    game.m_outs = 1;
    draws = GroundBall(90);
    // 96 is the roll that misses the double play. It comes between the triple-play draw and the
    // two draws of the force.
    draws.insert(draws.end(), {500, 96, 1, 1000});
    Script(draws);
    game.ResolveBallInPlay();
    EXPECT_EQ(FirstCode(), MakeEventCode(EV_DOUBLE_PLAY_FAILED, 0, 0, 5));
    EXPECT_EQ(game.m_outs, 2);
}

TEST_F(BattedBallTest, CatcherNeverStartsAForce) {
    // The plays are called directly, past the choice that ResolveBallInPlay would make, so the
    // rule is tested inside each of the four methods.
    const std::pair<const char*, std::function<void()>> plays[] = {
        {"force at second", [this] { game.PlayForceAtSecond(true); }},
        {"force at second for the third out", [this] { game.PlayForceAtSecond(false); }},
        {"double play", [this] { game.PlayGroundBallDoublePlay(); }},
        {"triple play", [this] { game.PlayGroundBallTriplePlay(); }},
    };
    for (const auto& [name, playIt] : plays) {
        for (bool loaded : {false, true}) {
            SCOPED_TRACE(testing::Message() << name << (loaded ? ", bases loaded" : ""));
            play.SetBases(&first, loaded ? &second : nullptr, loaded ? &third : nullptr);
            Ground(POSITION_CATCHER, 5, 0, 0);
            // The same two draws serve all eight combinations, because each of them falls back to
            // the plain ground out before rolling for its own play.
            Script({1, 1000});
            playIt();
            randomtest::Reset();
            // With the bases loaded he steps on the plate himself.
            EXPECT_EQ(FirstCode(), MakeEventCode(EV_GROUND_OUT, 0, 0, 0, loaded ? 2 : 0));
            EXPECT_EQ(game.m_outs, 1);
        }
    }
}

TEST_F(BattedBallTest, SoftGroundBallMakesEveryForceAnOutAtFirst) {
    // The flag is true for a fielder's choice and false for the play for the third out. With false
    // the methods draw first, one result at second and two at third, and only then fall back to
    // first base; with true they fall back at once.
    const std::pair<const char*, std::function<void()>> plays[] = {
        {"force at second, third out",
         [this] {
             Script({2, 1, 1000}); // the coin for the shortstop fails
             game.PlayForceAtSecond(false);
         }},
        {"fielder's choice at second",
         [this] {
             Script({1, 1000});
             game.PlayForceAtSecond(true);
         }},
        {"force at third, third out",
         [this] {
             Script({1, 9, 1, 1000}); // a kind of 8 drawn
             game.PlayForceAtThird(false);
         }},
        {"fielder's choice at third",
         [this] {
             Script({1, 1000});
             game.PlayForceAtThird(true);
         }},
    };
    for (const auto& [name, playIt] : plays) {
        SCOPED_TRACE(name);
        play.SetBases(&first, &second, nullptr);
        // Kind 8 is the soft ball that leaves no time for a force. The plays at third are tried
        // with the runner on second that they need.
        Ground(POSITION_SHORTSTOP, 4, 8, 1);
        playIt();
        randomtest::Reset();
        EXPECT_EQ(FirstCode(), MakeEventCode(EV_GROUND_OUT));
    }
}

TEST_F(BattedBallTest, FieldersChoiceAtSecondWithTheBasesLoadedScoresTheRunnerFromThird) {
    play.SetBases(&first, &second, &third);
    // With kind 2 the ball is hard enough for the force, unlike kind 8 in the test above.
    Ground(POSITION_SHORTSTOP, 4, 2, 0);
    Script({1000, 1});
    game.PlayForceAtSecond(true);
    EXPECT_EQ(FirstCode(), MakeEventCode(EV_DOUBLE_PLAY_FAILED, 6, 4, 1, 3));
    EXPECT_EQ(game.m_scoringLog, std::vector<CPlayer*>{&third});
    // The one out is made at second, so the others all gain a base: third scores, second goes to
    // third and the batter takes first.
    EXPECT_EQ(game.m_runnerOnThird, &second);
    EXPECT_EQ(game.m_runnerOnSecond, nullptr); // the runner from first is out there
    EXPECT_EQ(game.m_runnerOnFirst, game.m_batter);
    EXPECT_EQ(game.m_outs, 1);
}

TEST_F(BattedBallTest, DoublePlay) {
    for (int outs : {0, 1}) {
        SCOPED_TRACE(outs);
        play.SetBases(&first, nullptr, &third);
        // The log would otherwise still hold the run of the first round when the second, which
        // must not score, is checked.
        game.m_scoringLog.clear();
        Ground(POSITION_SHORTSTOP, 4, 0, outs);
        Script({2, 2, 1, 1000}); // routine, around the horn, kind 0, no error
        game.PlayGroundBallDoublePlay();
        randomtest::Reset();
        EXPECT_EQ(FirstCode(), MakeEventCode(EV_DOUBLE_PLAY, 6, 0, 2, 0));
        // With nobody out the play leaves two outs and the runner from third scores; with one out
        // it makes the third and he stays where he was.
        EXPECT_EQ(game.m_outs, outs + 2);
        // Set in both rounds, also when the runner scores: a run on a double play is not batted
        // in.
        EXPECT_EQ(game.m_noRbiOnPlay, 1);
        EXPECT_EQ(game.m_runnerOnFirst, nullptr);
        // The third out: nobody scores or moves.
        EXPECT_EQ(game.m_scoringLog.size(), outs == 1 ? 0u : 1u);
        EXPECT_EQ(game.m_runnerOnThird, outs == 1 ? &third : nullptr);
    }
    // The season lines add up over the two rounds, hence 2 and not 1.
    EXPECT_EQ(game.m_batter->m_seasonBatting.m_groundedIntoDoublePlays, 2);
    EXPECT_EQ(game.m_pitcher->m_seasonPitching.m_doublePlays, 2);
}

TEST_F(BattedBallTest, ErrorOnTheDoublePlayCreditsNothingElse) {
    game.GetFielder(POSITION_SHORTSTOP)->m_fieldingPct[POSITION_SHORTSTOP] = 0.5;
    play.SetBases(&first, nullptr, nullptr);
    Ground(POSITION_SHORTSTOP, 4, 0, 0);
    // The first three draws are those of the double play above; at a fielding percentage of 0.5
    // the fourth, 1 instead of 1000, is an error, and one more draw picks its kind.
    Script({2, 2, 1, 1, 50}); // the error, a fielding error
    game.PlayGroundBallDoublePlay();
    EXPECT_EQ(FirstCode(), MakeEventCode(EV_FIELDING_ERROR, 1));
    const auto fielders = statistics.OfKind(CStatisticsCall::FIELDER);
    ASSERT_EQ(fielders.size(), 1u);
    // The only entry is one error for position 6. An assist or putout entered before the error was
    // known would show up here.
    EXPECT_EQ(fielders[0].values, (std::vector<int>{6, 0, 0, 1, 0}));
    // Neither the double play nor an out may be left behind by a play that started as one and
    // ended in the error.
    EXPECT_EQ(game.m_batter->m_seasonBatting.m_groundedIntoDoublePlays, 0);
    EXPECT_EQ(game.m_outs, 0);
}

TEST_F(BattedBallTest, RunnerHitByTheBallIsOutAndTheBatterChargedAnAtBat) {
    play.SetBases(&first, nullptr, nullptr);
    Ground(POSITION_SECOND_BASE, 7, 0, 0);
    // The script is the whole play: after the two draws of an ordinary ground out come those that
    // let the ball strike the runner.
    Script({1, 1000, 1, 1});
    game.PlayGroundOut();
    EXPECT_EQ(FirstCode(), MakeEventCode(EV_RUNNER_HIT_BY_BATTED_BALL, 0, 0, 0, 1));
    // The runner is the one who is out, so the batter takes the base he left.
    EXPECT_EQ(game.m_runnerOnFirst, game.m_batter);
    EXPECT_EQ(game.m_runnerOnSecond, nullptr);
    EXPECT_EQ(game.m_outs, 1);
    // The turn has to be entered for both men although the batter reached base: a plate appearance
    // and an at-bat for him, a batter faced and an at-bat against the pitcher.
    const CBattingLine& batting = game.m_batter->m_gameBatting;
    EXPECT_EQ(batting.m_plateAppearances, 1);
    EXPECT_EQ(batting.m_atBats, 1);
    EXPECT_EQ(game.m_pitcher->m_gamePitching.m_battersFaced, 1);
    EXPECT_EQ(game.m_pitcher->m_gamePitching.m_atBats, 1);
}

} // namespace
