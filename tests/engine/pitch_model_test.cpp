// The pitch model and the resolution of a plate appearance, by scripted draws.
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "common/helpers.h"
#include "common/randomscript.h"
#include "support/EngineFixture.h"
#include "support/RecordingGameSeams.h"

namespace {

// The generator is seeded before each test and reset after it, so scripted draws do not reach the
// next test. The two recorders are declared ahead of the play state because members are built in
// order of declaration: they already exist when the game is set up, and they are destroyed after
// it.
class PitchModelTest : public ::testing::Test {
protected:
    void SetUp() override { randomtest::Seed(11); }
    void TearDown() override { randomtest::Reset(); }

    // Scripts the draws of a hit of the kind whose range of the kinds' sum is lo..hi.
    void ScriptHit(const CPitchChances& c, int lo, int hi) {
        const int kinds = c.single + c.doubles + c.triples + c.homeRuns;
        // The first result avoids catcher's interference, which a 1 would give. The second passes
        // the next decision, and the 1 in third place makes the outcome a hit.
        randomtest::ScriptResults({58666, 300000, 1});
        // One more draw picks the kind of hit, and its value is forced into lo..hi. With 100
        // singles and 30 doubles, for example, 101..130 would give a double.
        randomtest::ScriptRaw({RawForResultIn(kinds, lo, hi)});
    }
    CPitchChances Chances() {
        // Seeding again before each computation means that two results can differ only through
        // their inputs.
        randomtest::Seed(11);
        return game.ComputePitchChances();
    }

    CRecordingAnnouncer announcer;
    CRecordingStatistics statistics;
    CPlayState play;
    CGameState& game = play.Game();
};

TEST_F(PitchModelTest, DrawsComeInTheModelsOrder) {
    randomtest::SetStrict(true);
    // Each scripted result is the top of the range it is drawn from, as the requested ranges below
    // confirm. No event happens, and the plate appearance ends as a ball in play.
    randomtest::ScriptResults({58666, 300000, 300000});
    EXPECT_EQ(game.ChoosePitchOutcome(), OUTCOME_BALL_IN_PLAY);
    EXPECT_EQ(randomtest::TakeRequestedRanges(), (std::vector<int>{58666, 300000, 300000}));

    // A winning streak of five draws a coin before anything else.
    game.m_teams[VISITORS]->m_streak = 5;
    randomtest::ScriptResults({2, 58666, 300000, 300000});
    game.ChoosePitchOutcome();
    EXPECT_EQ(randomtest::TakeRequestedRanges(), (std::vector<int>{2, 58666, 300000, 300000}));

    // Catcher's interference ends the model at once, before the intentional walk.
    game.m_pitchingStrategy = STRAT_INTENTIONAL_WALK;
    // Without this the coin for the streak would be drawn first and would use up the scripted 1.
    game.m_teams[VISITORS]->m_streak = 0;
    randomtest::ScriptResults({1});
    EXPECT_EQ(game.ChoosePitchOutcome(), OUTCOME_CATCHERS_INTERFERENCE);
    EXPECT_EQ(randomtest::TakeRequestedRanges(), std::vector<int>{58666});
}

TEST_F(PitchModelTest, IntentionalWalkFromNoCountIsFourBallsAndCode10001) {
    // The walk is chosen by the strategy, so no draws need to be scripted.
    game.m_pitchingStrategy = STRAT_INTENTIONAL_WALK;
    const int outcome = game.ChoosePitchOutcome();
    ASSERT_EQ(outcome, OUTCOME_WALK);
    game.ResolvePlateAppearance(outcome);
    CPlayer& pitcher = play.Pitcher(HOME);
    EXPECT_EQ(pitcher.m_gamePitches, 4);
    EXPECT_EQ(pitcher.m_gameStrikes, 0);
    EXPECT_EQ(game.m_balls, 0); // no count is built for it
    // Four pitches are charged to the pitcher, but the announcer hears a single ball event for all
    // of them.
    ASSERT_EQ(announcer.OfKind(EV_BALL).size(), 1u);
    EXPECT_EQ(announcer.OfKind(EV_BALL)[0].code, 10001);
    EXPECT_EQ(game.m_runnerOnFirst, game.m_batter);
    EXPECT_EQ(game.m_batter->m_seasonBatting.m_intentionalWalks, 1);
    EXPECT_EQ(pitcher.m_seasonPitching.m_intentionalWalks, 1);
}

TEST_F(PitchModelTest, HitAndRunNeverWalksOrStrikesOut) {
    // The ratings follow the order average, doubles, triples, home runs, strikeouts, walks, hit by
    // pitch. With 250 strikeouts and 150 walks, both outcomes would be bound to turn up in the
    // 3000 rounds below if the strategy let them through.
    GiveBattingRatings(*game.m_batter, 0.200, 20, 2, 10, 250, 150, 0);
    game.m_offensiveStrategy = STRAT_HIT_AND_RUN;
    CPitchChances c = Chances();
    // The chance has to be above zero before the adjustment, or the zero after it would prove
    // nothing.
    ASSERT_GT(c.walk, 0);
    game.AdjustPitchChances(c);
    EXPECT_EQ(c.walk, 0);
    for (int i = 0; i < 3000; ++i) {
        const int outcome = game.ChoosePitchOutcome();
        ASSERT_NE(outcome, OUTCOME_WALK);
        ASSERT_NE(outcome, OUTCOME_STRIKEOUT);
    }
}

TEST_F(PitchModelTest, TiedLastAtBatBooksAnExtraBaseHitAsASingleWithTheWinningRunOnBase) {
    struct Case {
        int inning, battingTeam, visitors, home;
        const char* bases;
        int drawn; // double or triple
        int outcome;
    };
    // In the first two rows the winning run stands on second or third, and the extra-base hit
    // becomes a single. Each of the other rows breaks one condition and keeps its double: the
    // runner is only on first, the home team trails 3-2, it is the 8th inning, or the visitors
    // bat.
    const Case cases[] = {
        {9, HOME, 2, 2, "2", OUTCOME_DOUBLE, OUTCOME_SINGLE},
        {11, HOME, 2, 2, "3", OUTCOME_TRIPLE, OUTCOME_SINGLE},
        {9, HOME, 2, 2, "1", OUTCOME_DOUBLE, OUTCOME_DOUBLE},
        {9, HOME, 3, 2, "2", OUTCOME_DOUBLE, OUTCOME_DOUBLE},
        {8, HOME, 2, 2, "2", OUTCOME_DOUBLE, OUTCOME_DOUBLE},
        {9, VISITORS, 2, 2, "2", OUTCOME_DOUBLE, OUTCOME_DOUBLE},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.inning) + k.bases);
        play.SetHalfInning(k.inning, k.battingTeam);
        play.SetScore(k.visitors, k.home);
        const std::string bases = k.bases;
        play.SetBases(bases == "1" ? &play.Batter(k.battingTeam, 5) : nullptr,
                      bases == "2" ? &play.Batter(k.battingTeam, 5) : nullptr,
                      bases == "3" ? &play.Batter(k.battingTeam, 5) : nullptr);
        // The chances are computed after the inning, score and bases are set, so the ranges
        // scripted below fit this very situation.
        const CPitchChances c = Chances();
        // The kinds lie end to end in the order single, double, triple, home run. Doubles
        // therefore start one above the singles, and triples one above singles and doubles
        // together.
        if (k.drawn == OUTCOME_DOUBLE)
            ScriptHit(c, c.single + 1, c.single + c.doubles);
        else
            ScriptHit(c, c.single + c.doubles + 1, c.single + c.doubles + c.triples);
        EXPECT_EQ(game.ChoosePitchOutcome(), k.outcome);
    }
}

TEST_F(PitchModelTest, ThirdHomeRunOfAGameIsADoubleOnHeads) {
    game.m_batter->m_gameBatting.m_homeRuns = 2;
    const CPitchChances c = Chances();
    const int kinds = c.single + c.doubles + c.triples + c.homeRuns;
    // Home runs are the last of the kinds, so the highest value of the sum is a home run.
    ScriptHit(c, kinds, kinds);
    // The coin is tossed only after the kind is known, so its result is scripted after those of
    // the hit. A 1 turns the home run into a double and a 2 lets it stand.
    randomtest::ScriptResults({1});
    EXPECT_EQ(game.ChoosePitchOutcome(), OUTCOME_DOUBLE);
    ScriptHit(c, kinds, kinds);
    randomtest::ScriptResults({2});
    EXPECT_EQ(game.ChoosePitchOutcome(), OUTCOME_HOME_RUN);
    game.m_batter->m_gameBatting.m_homeRuns = 1;
    ScriptHit(c, kinds, kinds);
    // This throws away the ranges recorded so far, so the count below covers one plate appearance:
    // three decisions and the kind of hit. A coin would make it five.
    randomtest::TakeRequestedRanges();
    EXPECT_EQ(game.ChoosePitchOutcome(), OUTCOME_HOME_RUN);
    EXPECT_EQ(randomtest::TakeRequestedRanges().size(), 4u); // no coin for a first or second
}

TEST_F(PitchModelTest, StrategyAndFatigueFactors) {
    const CPitchChances base = Chances();
    CPlayer& pitcher = play.Pitcher(HOME);
    struct Case {
        int strategy, limit, pitches;
        double walkFactor, hitFactor;
        bool tired;
    };
    // Pitches over the limit raise both chances by 2.5 percent each: 10 over gives 1.25 and the
    // capped 30 gives 1.75. A limit of 0 never tires the pitcher, even at 150 pitches, and
    // standing exactly at the limit does not count as over it.
    const Case cases[] = {
        {STRAT_PITCH, 0, 150, 1.0, 1.0, false},
        {STRAT_PITCH_AROUND, 0, 0, 2.5, 0.85, false},
        {STRAT_HOLD_RUNNER, 0, 0, 1.2, 1.07, false},
        {STRAT_PITCH, 60, 60, 1.0, 1.0, false},
        {STRAT_PITCH, 60, 70, 1.25, 1.25, true},
        {STRAT_PITCH, 60, 100, 1.75, 1.75, true}, // 40 over: the excess counts 30
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.strategy) + " " + std::to_string(k.pitches));
        game.m_pitchingStrategy = k.strategy;
        pitcher.m_pitchLimit = static_cast<uint16_t>(k.limit);
        pitcher.m_gamePitches = static_cast<uint16_t>(k.pitches);
        // The status has to be put back for each case, since a tired pitcher would otherwise carry
        // over into the next one.
        pitcher.m_healthStatus = GAME_STATUS_IN_GAME;
        CPitchChances c = base;
        game.AdjustPitchChances(c);
        // The chances are whole numbers, so the product may be off by a fraction and a difference
        // of 1 is allowed.
        EXPECT_NEAR(c.walk, base.walk * k.walkFactor, 1.0);
        EXPECT_NEAR(c.hit, base.hit * k.hitFactor, 1.0);
        EXPECT_EQ(pitcher.m_healthStatus, k.tired ? GAME_STATUS_TIRED : GAME_STATUS_IN_GAME);
        EXPECT_EQ(c.strikeout, base.strikeout);
    }
}

TEST_F(PitchModelTest, EmptyLinesAndLeagueTotalsGiveNoChanceNeverNaN) {
    // No league totals: every chance divides by zero.
    g_league->m_totalAvg = std::numeric_limits<double>::quiet_NaN();
    g_league->m_totalHits = g_league->m_totalAtBats = g_league->m_totalPlateAppearances = 0;
    CPitchChances c = Chances();
    EXPECT_EQ(c.hit, 0);
    EXPECT_EQ(c.single, 0);
    EXPECT_EQ(c.doubles, 0);
    EXPECT_EQ(c.strikeout, 0);
    EXPECT_EQ(c.walk, 0);
    EXPECT_EQ(c.hitByPitch, 0);
    // Only the interference draw is scripted. With every other chance at zero, no later draw can
    // produce anything but a ball in play.
    randomtest::ScriptResults({58666});
    EXPECT_EQ(game.ChoosePitchOutcome(), OUTCOME_BALL_IN_PLAY);

    // An empty rating line for the batter, a broken average for the pitcher.
    SetLeagueTotals(*g_league);
    game.m_batter->m_battingRatings[1] = game.m_batter->m_battingRatings[2] = CBattingLine{};
    play.Pitcher(HOME).m_pitchingRatings[1].m_avgAgainst = std::numeric_limits<double>::infinity();
    play.Pitcher(HOME).m_pitchingRatings[2].m_avgAgainst = std::numeric_limits<double>::infinity();
    c = Chances();
    EXPECT_EQ(c.hit, 0);
    EXPECT_EQ(c.single, 0);
    EXPECT_EQ(c.walk, 0);
    EXPECT_GE(c.strikeout, 0);
}

// The chances of a batting-order place are kept with their inputs: a change of any input
// gives that place new chances, and going back gives the first ones again.
TEST_F(PitchModelTest, KeptChancesFollowEveryChangeOfTheirInputs) {
    CPlayer& batter = *game.m_batter;
    CPlayer& pitcher = play.Pitcher(HOME);
    // The baseline rewrites the batter, the pitcher and the league together, so no change made by
    // one case survives into the next.
    auto baseline = [&] {
        GiveBattingRatings(batter, 0.270, 25, 4, 20, 100, 60, 5);
        GivePitchingRatings(pitcher, 0.250, 30, 5, 18, 140, 55, 6);
        SetLeagueTotals(*g_league);
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        // This names the one chance that the change must move. It is a pointer to a member, so the
        // same loop can read a different field for each case.
        int CPitchChances::*changed;
    };
    // Each player case repeats the baseline with a single number altered, such as an average of
    // 0.300 in place of 0.270. The league cases add to one total instead.
    const std::vector<Case> cases = {
        {"batter hits", [&] { GiveBattingRatings(batter, 0.300, 25, 4, 20, 100, 60, 5); },
         &CPitchChances::single},
        {"batter doubles", [&] { GiveBattingRatings(batter, 0.270, 35, 4, 20, 100, 60, 5); },
         &CPitchChances::doubles},
        {"batter triples", [&] { GiveBattingRatings(batter, 0.270, 25, 9, 20, 100, 60, 5); },
         &CPitchChances::triples},
        {"batter homers", [&] { GiveBattingRatings(batter, 0.270, 25, 4, 30, 100, 60, 5); },
         &CPitchChances::homeRuns},
        {"batter strikeouts", [&] { GiveBattingRatings(batter, 0.270, 25, 4, 20, 90, 60, 5); },
         &CPitchChances::strikeout},
        {"batter walks", [&] { GiveBattingRatings(batter, 0.270, 25, 4, 20, 100, 70, 5); },
         &CPitchChances::walk},
        {"batter hit by pitch", [&] { GiveBattingRatings(batter, 0.270, 25, 4, 20, 100, 60, 9); },
         &CPitchChances::hitByPitch},
        {"pitcher hits", [&] { GivePitchingRatings(pitcher, 0.230, 30, 5, 18, 140, 55, 6); },
         &CPitchChances::single},
        {"pitcher doubles", [&] { GivePitchingRatings(pitcher, 0.250, 20, 5, 18, 140, 55, 6); },
         &CPitchChances::doubles},
        {"pitcher triples", [&] { GivePitchingRatings(pitcher, 0.250, 30, 2, 18, 140, 55, 6); },
         &CPitchChances::triples},
        {"pitcher homers", [&] { GivePitchingRatings(pitcher, 0.250, 30, 5, 25, 140, 55, 6); },
         &CPitchChances::homeRuns},
        {"pitcher strikeouts", [&] { GivePitchingRatings(pitcher, 0.250, 30, 5, 18, 160, 55, 6); },
         &CPitchChances::strikeout},
        {"pitcher walks", [&] { GivePitchingRatings(pitcher, 0.250, 30, 5, 18, 140, 45, 6); },
         &CPitchChances::walk},
        {"pitcher hit batsmen", [&] { GivePitchingRatings(pitcher, 0.250, 30, 5, 18, 140, 55, 9); },
         &CPitchChances::hitByPitch},
        {"league doubles", [&] { g_league->m_totalDoubles += 500; }, &CPitchChances::doubles},
        {"league triples", [&] { g_league->m_totalTriples += 100; }, &CPitchChances::triples},
        {"league homers", [&] { g_league->m_totalHomeRuns += 300; }, &CPitchChances::homeRuns},
        {"league hits", [&] { g_league->m_totalHits += 2000; }, &CPitchChances::single},
        {"league strikeouts", [&] { g_league->m_totalStrikeouts += 2000; }, &CPitchChances::strikeout},
        {"league at-bats", [&] { g_league->m_totalAtBats += 5000; }, &CPitchChances::strikeout},
        {"league walks", [&] { g_league->m_totalWalks += 1000; }, &CPitchChances::walk},
        {"league hit by pitch", [&] { g_league->m_totalHitByPitch += 200; }, &CPitchChances::hitByPitch},
        {"league plate appearances", [&] { g_league->m_totalPlateAppearances += 9000; },
         &CPitchChances::walk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        baseline();
        const CPitchChances before = Chances();
        c.change();
        const CPitchChances after = Chances();
        // Chances kept from the old inputs would come out equal here. The second comparison, after
        // the return to the baseline, fails if those of the changed inputs are still in use.
        EXPECT_NE(after.*c.changed, before.*c.changed);
        baseline();
        const CPitchChances again = Chances();
        EXPECT_EQ(again.*c.changed, before.*c.changed);
        EXPECT_EQ(again.hit, before.hit);
    }
}

TEST_F(PitchModelTest, AHitWithNoChanceOfAnyKindIsASingle) {
    // More extra-base hits than hits, and a league without extra-base hits.
    GiveBattingRatings(*game.m_batter, 0.270, 120, 20, 40, 100, 50, 5);
    g_league->m_totalDoubles = g_league->m_totalTriples = g_league->m_totalHomeRuns = 0;
    const CPitchChances c = Chances();
    // The hit itself keeps its chance although the kinds add up to zero, so the model has to
    // settle on a kind without any weights to go by.
    ASSERT_GT(c.hit, 0);
    ASSERT_EQ(c.single + c.doubles + c.triples + c.homeRuns, 0);
    randomtest::ScriptResults({58666, 300000, 1, 1});
    EXPECT_EQ(game.ChoosePitchOutcome(), OUTCOME_SINGLE);
}

TEST_F(PitchModelTest, SituationMarksAndBattingSide) {
    struct Case {
        int inning, visitors, home;
        char bats, throws;
        uint8_t closeAndLate, batsRight;
    };
    // Close and late begins in the 7th inning and covers a tie or a one-run gap either way: 2-2 in
    // the 6th and 1-3 in the 9th do not count. A switch hitter takes the side opposite to the
    // pitcher's arm, so he bats left against 'R' and right against 'L'.
    const Case cases[] = {
        {7, 2, 2, 'R', 'R', 1, 1}, {6, 2, 2, 'R', 'R', 0, 1}, {8, 2, 3, 'L', 'R', 1, 0},
        {8, 3, 2, 'S', 'R', 1, 0}, {9, 1, 3, 'S', 'L', 0, 1},
    };
    for (const Case& k : cases) {
        play.SetHalfInning(k.inning, VISITORS);
        play.SetScore(k.visitors, k.home);
        game.m_batter->m_bats = k.bats;
        play.Pitcher(HOME).m_throws = k.throws;
        // The result is dropped on purpose. The call is made for the marks it leaves on the game
        // and for the pitcher it records on the batter.
        Chances();
        EXPECT_EQ(game.m_closeAndLate, k.closeAndLate);
        EXPECT_EQ(game.m_batterBatsRight, k.batsRight);
        EXPECT_EQ(game.m_batter->m_responsiblePitcher, &play.Pitcher(HOME));
    }
}

TEST_F(PitchModelTest, CatchersInterferencePutsTheBatterOnFirstOnAnError) {
    game.ResolvePlateAppearance(OUTCOME_CATCHERS_INTERFERENCE);
    EXPECT_EQ(game.m_runnerOnFirst, game.m_batter);
    EXPECT_EQ(game.m_batter->m_reachedOnError, 1);
    EXPECT_EQ(game.m_errorOnPlay, 1);
    EXPECT_EQ(announcer.OfKind(EV_BALL).at(0).code, 10003);
    const auto fielders = statistics.OfKind(CStatisticsCall::FIELDER);
    ASSERT_EQ(fielders.size(), 1u);
    EXPECT_EQ(fielders[0].values, (std::vector<int>{2, 0, 0, 1, 0}));
    // The error is charged to the home team, which is in the field while the visitors bat. Innings
    // count from zero in the table, so the first inning is row 0.
    EXPECT_EQ(game.m_errors[HOME], 1);
    EXPECT_EQ(game.m_errorsByInning[0][HOME], 1);
    EXPECT_EQ(game.m_batter->m_seasonBatting.m_catcherInterference, 1);
    EXPECT_EQ(play.Pitcher(HOME).m_seasonPitching.m_catcherInterference, 1);
}

TEST_F(PitchModelTest, EarnedRunsAndRbiAfterErrors) {
    struct Case {
        const char* name;
        uint8_t inningExtended, errorOnPlay, reachedOnError;
        int earned, rbi;
    };
    // An error earlier in the inning, or one that put the runner on base, makes the run unearned
    // but leaves the batter his run batted in. An error on the play itself costs him that as well.
    const Case cases[] = {
        {"clean", 0, 0, 0, 1, 1},
        {"after a two-out error", 1, 0, 0, 0, 1},
        {"on an error of the play", 0, 1, 0, 0, 0},
        {"runner who reached on an error", 0, 0, 1, 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case gets its own recorder and game, so the sums below hold one play only. The
        // recorder is built first, so it is in place when the game is set up.
        CRecordingStatistics recorded;
        CPlayState fresh;
        CGameState& g = fresh.Game();
        CPlayer& runner = fresh.Batter(VISITORS, 5);
        // The runner starts on third, so the single brings in exactly one run, whose bookkeeping
        // the case then examines.
        fresh.SetBases(nullptr, nullptr, &runner);
        runner.m_reachedOnError = k.reachedOnError;
        g.m_inningExtendedByError = k.inningExtended;
        g.m_errorOnPlay = k.errorOnPlay;
        randomtest::Seed(4);
        g.ResolvePlateAppearance(OUTCOME_SINGLE);
        ASSERT_EQ(g.m_runs[VISITORS], 1);
        int earned = 0, runs = 0;
        // Runs are read from value 8 and earned runs from value 9. They are added up over all
        // pitcher records, so it does not matter how many records the play produces.
        for (const CStatisticsCall& call : recorded.OfKind(CStatisticsCall::PITCHER)) {
            runs += call.values[8];
            earned += call.values[9];
        }
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(earned, k.earned);
        EXPECT_EQ(g.m_batter->m_gameBatting.m_rbi, k.rbi);
        EXPECT_EQ(runner.m_gameBatting.m_runs, 1);
    }
}

TEST_F(PitchModelTest, HitByPitchAfterAHomeRunMaySetOffAFight) {
    for (int draw : {1, 2}) {
        SCOPED_TRACE(draw);
        CRecordingAnnouncer heard;
        CPlayState fresh;
        CGameState& g = fresh.Game();
        g.m_lastOutcome = OUTCOME_HOME_RUN;
        CPlayer& batter = *g.m_batter;
        // The first three results are the same in both rounds and the last one decides. A 1 starts
        // the fight and both batter and pitcher are ejected; a 2 leaves both with status 0.
        randomtest::ScriptResults({70, 2, 1, draw});
        g.ResolvePlateAppearance(OUTCOME_HIT_BY_PITCH);
        EXPECT_EQ(heard.OfKind(EV_BALL).at(0).code, 10002);
        const bool fight = draw == 1;
        EXPECT_EQ(heard.OfKind(EV_BENCH_CLEARING_FIGHT).size(), fight ? 1u : 0u);
        EXPECT_EQ(batter.m_healthStatus, fight ? GAME_STATUS_EJECTED : 0);
        EXPECT_EQ(fresh.Pitcher(HOME).m_healthStatus, fight ? GAME_STATUS_EJECTED : 0);
        // The batter is credited with being hit in both rounds, whether or not he is ejected.
        EXPECT_EQ(batter.m_gameBatting.m_hitByPitch, 1);
    }
}

// Counts the waits for a key of a displayed game.
class CWaitCountingScreen : public CGameScreen {
public:
    // The screen installs itself for as long as it lives and puts the earlier one back at its end,
    // so a test needs no cleanup even when an assertion leaves it early.
    CWaitCountingScreen() : m_previous(g_gameScreen) { g_gameScreen = this; }
    ~CWaitCountingScreen() override { g_gameScreen = m_previous; }
    // A copy would restore the earlier screen when it is destroyed, while the first object is
    // still meant to be installed, so copying is ruled out.
    CWaitCountingScreen(const CWaitCountingScreen&) = delete;
    CWaitCountingScreen& operator=(const CWaitCountingScreen&) = delete;
    void WaitForKeyOrClick(CGameState&) override { ++m_waits; }
    int m_waits = 0;

private:
    CGameScreen* m_previous;
};

TEST_F(PitchModelTest, EveryPauseOfADisplayedGameWaitsOnceForAKey) {
    for (bool quick : {false, true}) {
        SCOPED_TRACE(quick);
        CRecordingAnnouncer heard;
        // The screen comes before the play state, so it is already the global one when the game is
        // constructed.
        CWaitCountingScreen screen;
        CPlayState fresh;
        CGameState& g = fresh.Game();
        g.m_quickSim = quick;
        g.m_lastOutcome = OUTCOME_HOME_RUN;
        // These are the draws that set off the fight in the test above, used here because that
        // play contains a pause.
        randomtest::ScriptResults({70, 2, 1, 1});
        g.ResolvePlateAppearance(OUTCOME_HIT_BY_PITCH);
        ASSERT_EQ(heard.OfKind(EV_BENCH_CLEARING_FIGHT).size(), 1u);
        int pauses = 0;
        for (int code : heard.Codes())
            pauses += code == EVENT_PAUSE ? 1 : 0;
        EXPECT_EQ(pauses, 1);
        // The pause is announced in both modes, but a quick simulation does not stop for it: one
        // pause gives one wait in the displayed game and none in the quick one.
        EXPECT_EQ(screen.m_waits, quick ? 0 : pauses);
    }
}

TEST_F(PitchModelTest, AHitIsCreditedLoggedAndAnnounced) {
    CPlayer& runner = play.Batter(VISITORS, 5);
    // The runner on second scores on the double, which gives the log entry its one run and leaves
    // second base to the batter.
    play.SetBases(nullptr, &runner, nullptr);
    game.m_outs = 1;
    game.ResolvePlateAppearance(OUTCOME_DOUBLE);
    CPlayer& batter = *game.m_batter;
    EXPECT_EQ(game.m_hits[VISITORS], 1);
    EXPECT_EQ(game.m_hitsByInning[0][VISITORS], 1);
    EXPECT_EQ(batter.m_gameBatting.m_doubles, 1);
    EXPECT_EQ(batter.m_gameBatting.m_atBats, 1);
    EXPECT_EQ(announcer.OfKind(EV_HIT_FOLLOW_UP).at(0).code, MakeEventCode(EV_HIT_FOLLOW_UP, 0, 0, 0, 2));
    const CAtBatLogEntry& entry = batter.m_gameAtBatLog[1];
    EXPECT_EQ(entry.m_inning, 1);
    // The entry holds the number of outs set before the play.
    EXPECT_EQ(entry.m_outs, 1);
    EXPECT_EQ(entry.m_hitKind, 2);
    EXPECT_EQ(entry.m_pitcherId, play.Pitcher(HOME).m_id);
    EXPECT_EQ(entry.m_runsOnPlay, 1);
    EXPECT_EQ(entry.m_isTyingHit, 0); // 1-0 is no tie
    EXPECT_EQ(game.m_runnerOnSecond, &batter);
    EXPECT_EQ(game.m_lastOutcome, OUTCOME_DOUBLE);
}

TEST_F(PitchModelTest, The500thCareerHomeRunWritesTheMilestoneStory) {
    CRecordingStories stories;
    game.m_stories = &stories;
    CPlayer& batter = *game.m_batter;
    // Two seasons of 250 home runs make a career total of exactly 500.
    for (int row = 0; row < 2; ++row) {
        batter.m_battingHistory[row].m_year = static_cast<int16_t>(2000 + row);
        batter.m_battingHistory[row].m_homeRuns = 250;
    }
    game.ResolvePlateAppearance(OUTCOME_HOME_RUN);
    ASSERT_EQ(stories.Calls().size(), 1u);
    EXPECT_EQ(stories.Calls()[0].story, "milestone");
    EXPECT_EQ(stories.Calls()[0].kind, 2);
    EXPECT_EQ(stories.Calls()[0].player, &batter);
    EXPECT_EQ(stories.Calls()[0].pitcher, &play.Pitcher(HOME));
    // The history now adds up to 499, so another home run writes nothing and the number of stories
    // stays at one.
    batter.m_battingHistory[1].m_homeRuns = 249;
    game.ResolvePlateAppearance(OUTCOME_HOME_RUN);
    EXPECT_EQ(stories.Calls().size(), 1u);
}

TEST_F(PitchModelTest, APostseasonHomeRunAtTheMilestoneWritesNoStory) {
    CRecordingStories stories;
    game.m_stories = &stories;
    CPlayer& batter = *game.m_batter;
    for (int row = 0; row < 2; ++row)
        batter.m_battingHistory[row].m_homeRuns = 250;
    // A postseason homer never enters the career total: he stays at 500 however often he hits one.
    g_league->m_isPostseason = 1;
    game.ResolvePlateAppearance(OUTCOME_HOME_RUN);
    EXPECT_TRUE(stories.Calls().empty());
    // Only the flag changes between the two home runs. The career total is 500 both times, so the
    // story that now appears shows that the postseason alone held it back.
    g_league->m_isPostseason = 0;
    game.ResolvePlateAppearance(OUTCOME_HOME_RUN);
    EXPECT_EQ(stories.Calls().size(), 1u);
}

} // namespace
