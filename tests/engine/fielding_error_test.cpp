// Fielding and throwing errors: the chance by position and rating, which kind of error,
// the runners and the batter moving up, and the marks for unearned runs.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "common/randomscript.h"
#include "support/RecordingGameSeams.h"

namespace {

// Feeds CheckFieldingError scripted random draws and checks what an error leaves behind: the
// announced code, the bases, the scoring log, and the marks and counts on the game, the batter and
// the pitcher. A test sets a fielder's rating with Rate, lays out the bases where they matter, and
// calls Errs, whose draws settle first whether there is an error and then which kind. Draws are
// used in order, so each list must follow the path the check takes. Bases and marks persist
// between calls within a test, so cases clear by hand those that would get in the way.
class FieldingErrorTest : public ::testing::Test {
protected:
    FieldingErrorTest() { play.TakeTheField(); }
    // A failed ASSERT can leave a test early, with strict mode or a recording still set; the reset
    // keeps that from the next test.
    void TearDown() override { randomtest::Reset(); }

    CPlayer& Fielder(int position) { return *game.GetFielder(position); }
    void Rate(int position, double pct) { Fielder(position).m_fieldingPct[position] = pct; }
    // Whether the check errs on these draws; every case starts from the same play.
    bool Errs(int position, bool noThrow, int base, const std::vector<int>& draws) {
        randomtest::ScriptResults(draws);
        const bool erred = game.CheckFieldingError(position, noThrow, base);
        randomtest::Reset();
        return erred;
    }

    CRecordingAnnouncer announcer;
    CRecordingStatistics statistics;
    CPlayState play;
    CGameState& game = play.Game();
    // Members are built in declaration order, so play must come before game and game before
    // batter. This reference stays with the man m_batter pointed to at that moment, so tests that
    // call PutUp compare with game.m_batter instead.
    CPlayer& batter = *game.m_batter;
};

TEST_F(FieldingErrorTest, EvenAPerfectInfielderErs) {
    struct Case {
        int position;
        int chance;
    };
    // 1027 - 1000; 1.6 times that at first base; 5 less at second.
    for (const Case c : {Case{1, 27}, Case{3, 43}, Case{4, 22}, Case{5, 27}, Case{6, 27}}) {
        SCOPED_TRACE(c.position);
        Rate(c.position, 1.0);
        // A draw errs when it is not above the chance. At first base 27 x 1.6 is 43.2, cut to 43:
        // a draw of 44 is clean and 43 is an error.
        EXPECT_FALSE(Errs(c.position, true, 0, {c.chance + 1}));
        EXPECT_TRUE(Errs(c.position, true, 0, {c.chance, 50}));
        // The error has just put the batter on base, and the next position must start with the
        // bases clear.
        game.m_runnerOnFirst = nullptr;
        game.m_runnerOnSecond = nullptr;
    }
}

TEST_F(FieldingErrorTest, FieldingOrThrowingError) {
    struct Case {
        const char* name;
        int position;
        bool noThrow;
        int base;
        std::vector<int> draws;
        int code;
        int throwReceiver;
    };
    // At 0.970 the chance at short is 1027 - 970 = 57, so a first draw of 1 errs. The second draw
    // picks the kind: 40 is still a wild throw, 41 a fielding error. A wild throw to first takes a
    // third draw, where 1 gives the batter second base and 2 leaves him on first. In a wild
    // throw's code the last digit is the base thrown to.
    const Case cases[] = {
        {"a fielding error on the throw's roll of 41", 6, false, 1, {1, 41}, 251000, 0},
        {"the first baseman never throws wild", 3, false, 1, {1, 1}, 251000, 0},
        {"nothing to throw", 6, true, 0, {1, 1}, 251000, 0},
        {"wild to first", 6, false, 1, {1, 40, 2}, 252001, 3},
        {"wild to first, the batter takes second", 6, false, 1, {1, 40, 1}, 252011, 3},
        {"wild to second from second base", 4, false, 2, {1, 40}, 252002, 6},
        {"wild to second from short", 6, false, 2, {1, 40}, 252002, 4},
        {"wild to third", 6, false, 3, {1, 40}, 252003, 5},
        {"wild home: the batter takes second", 6, false, 4, {1, 40}, 252014, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        announcer.Clear();
        // Cleared so that a 0 expected below cannot be confused with the receiver of an earlier
        // row.
        game.m_throwReceiver = 0;
        play.SetBases(nullptr, nullptr, nullptr);
        Rate(c.position, 0.970);
        randomtest::SetStrict(true);
        ASSERT_TRUE(Errs(c.position, c.noThrow, c.base, c.draws));
        ASSERT_EQ(announcer.Codes().size(), 1u);
        EXPECT_EQ(announcer.Codes()[0], c.code);
        EXPECT_EQ(game.m_throwReceiver, c.throwReceiver);
        // The tens digit tells where the batter ends: 252014 % 100 is 14 and 14 / 10 is 1, so he
        // is on second; 252003 gives 3 / 10 = 0, so he is on first.
        const bool extraBase = c.code % 100 / 10 == 1;
        EXPECT_EQ(game.m_runnerOnFirst, extraBase ? nullptr : &batter);
        EXPECT_EQ(game.m_runnerOnSecond, extraBase ? &batter : nullptr);
    }
}

TEST_F(FieldingErrorTest, InfieldErrorMovesEveryoneAndChargesTheAtBat) {
    CPlayer& first = play.Batter(VISITORS, 1);
    CPlayer& second = play.Batter(VISITORS, 2);
    CPlayer& third = play.Batter(VISITORS, 3);
    play.PutUp(4);
    play.SetBases(&first, &second, &third);
    Rate(6, 0.970);
    ASSERT_TRUE(Errs(6, false, 1, {1, 40, 1})); // wild, and the batter takes second
    // The batter goes two bases and pushes everyone two: the runners from third and second score,
    // the lead runner first in the log, and the runner from first stops at third.
    EXPECT_EQ(game.m_scoringLog, (std::vector<CPlayer*>{&third, &second}));
    EXPECT_EQ(game.m_runnerOnThird, &first);
    EXPECT_EQ(game.m_runnerOnSecond, game.m_batter);
    EXPECT_EQ(game.m_runnerOnFirst, nullptr);
    EXPECT_EQ(game.m_throwTarget, 3);
    EXPECT_EQ(game.m_errors[HOME], 1);
    EXPECT_EQ(game.m_errorsByInning[0][HOME], 1);
    EXPECT_EQ(game.m_errorOnPlay, 1);
    EXPECT_EQ(game.m_batter->m_reachedOnError, 1);
    EXPECT_EQ(game.m_batter->m_gameBatting.m_plateAppearances, 1);
    EXPECT_EQ(game.m_batter->m_gameBatting.m_atBats, 1);
    EXPECT_EQ(game.m_pitcher->m_gamePitching.m_battersFaced, 1);
    EXPECT_EQ(game.m_pitcher->m_gamePitching.m_atBats, 1);
    const auto errors = statistics.OfKind(CStatisticsCall::FIELDER);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].values, (std::vector<int>{6, 0, 0, 1, 0}));
}

TEST_F(FieldingErrorTest, TwoOutErrorsExtendTheInning) {
    Rate(5, 0.950);
    game.m_outs = 2;
    ASSERT_TRUE(Errs(5, true, 0, {1, 50}));
    EXPECT_EQ(game.m_inningExtendedByError, 1);
    EXPECT_EQ(game.m_noRbiOnPlay, 1);

    // An error with fewer outs clears the mark of an earlier one.
    game.m_noRbiOnPlay = 0;
    // The mark for the extended inning is deliberately left at 1 from the call above, so the 0
    // expected below has to come from the check itself.
    game.m_outs = 1;
    ASSERT_TRUE(Errs(5, true, 0, {1, 50}));
    EXPECT_EQ(game.m_inningExtendedByError, 0);
    EXPECT_EQ(game.m_noRbiOnPlay, 0);
}

TEST_F(FieldingErrorTest, OutfieldThrowingErrorChanceHasAFloorAndACap) {
    struct Case {
        int position;
        double pct;
        int chance;
    };
    // The chance stays between 100 and 700, and position 8 gets 60 less after that limit: 100 - 60
    // = 40 for a perfect rating and 700 - 60 = 640 for 0.900. At 0.990 position 9 falls between
    // the limits, with 200.
    const Case cases[] = {
        {7, 1.0, 100}, {8, 1.0, 40}, {9, 0.996, 100}, {9, 0.990, 200}, {7, 0.950, 700}, {8, 0.900, 640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " " << c.pct);
        Rate(c.position, c.pct);
        EXPECT_FALSE(Errs(c.position, false, 4, {c.chance + 1}));
        EXPECT_TRUE(Errs(c.position, false, 4, {c.chance}));
    }
}

TEST_F(FieldingErrorTest, OutfieldThrowingErrorMovesTheRunners) {
    CPlayer& first = play.Batter(VISITORS, 1);
    CPlayer& second = play.Batter(VISITORS, 2);
    CPlayer& third = play.Batter(VISITORS, 3);
    Rate(8, 0.990);
    play.SetBases(&first, &second, &third);
    // At 0.990 position 8 has 200 - 60 = 140, so a draw of 1 errs. Each runner moves up one base,
    // and the code ends in the base thrown to.
    ASSERT_TRUE(Errs(8, false, 4, {1}));
    EXPECT_EQ(announcer.Codes().front(), 270004);
    EXPECT_EQ(game.m_scoringLog, std::vector<CPlayer*>{&third});
    EXPECT_EQ(game.m_runnerOnThird, &second);
    EXPECT_EQ(game.m_runnerOnSecond, &first);
    EXPECT_EQ(game.m_errorOnPlay, 1);
    EXPECT_EQ(game.m_batter->m_gameBatting.m_plateAppearances, 0); // the play's own business

    announcer.Clear();
    play.SetBases(&first, &second, nullptr);
    game.m_scoringLog.clear();
    ASSERT_TRUE(Errs(8, false, 3, {1}));
    EXPECT_EQ(announcer.Codes().front(), 270003);
    EXPECT_EQ(game.m_scoringLog, std::vector<CPlayer*>{&second});
    EXPECT_EQ(game.m_runnerOnSecond, &first);
}

TEST_F(FieldingErrorTest, SureHandedOutfieldersDropAFlyOnlyOnTheCoin) {
    Rate(9, 0.995);                           // 990 - 995 is below 1
    EXPECT_FALSE(Errs(9, true, 0, {2, 1}));   // the coin keeps -5: no draw can reach it
    // The 1 on the coin lifts the chance to 2, the next draw of 2 is not above it, and the last 2
    // makes the error a drop.
    EXPECT_TRUE(Errs(9, true, 0, {1, 2, 2})); // the coin makes it 2
    play.SetBases(nullptr, nullptr, nullptr);
    EXPECT_FALSE(Errs(9, true, 0, {1, 3}));
    Rate(9, 0.989); // 1: no coin
    randomtest::SetStrict(true);
    // With no coin, the 1 is already the error roll and the 2 picks the drop.
    EXPECT_TRUE(Errs(9, true, 0, {1, 2}));
}

TEST_F(FieldingErrorTest, DroppedOrGotAway) {
    CPlayer& first = play.Batter(VISITORS, 1);
    CPlayer& second = play.Batter(VISITORS, 2);
    play.PutUp(3);
    Rate(7, 0.900);
    // Dropped with two outs: everyone was running, the runner from second scores.
    play.SetBases(&first, &second, nullptr);
    game.m_outs = 2;
    // The chance is 990 - 900 = 90, so the first 1 errs; the second draw separates a drop, 2, from
    // a ball that got away, 1.
    ASSERT_TRUE(Errs(7, true, 0, {1, 2}));
    EXPECT_EQ(announcer.Codes().front(), 260000);
    EXPECT_EQ(game.m_scoringLog, std::vector<CPlayer*>{&second});
    EXPECT_EQ(game.m_runnerOnThird, &first);
    EXPECT_EQ(game.m_runnerOnFirst, game.m_batter);
    EXPECT_EQ(game.m_inningExtendedByError, 1);

    // Got away: both runners score and the batter reaches second.
    announcer.Clear();
    game.m_scoringLog.clear();
    play.SetBases(&first, &second, nullptr);
    game.m_outs = 0;
    ASSERT_TRUE(Errs(7, true, 0, {1, 1, 1}));
    EXPECT_EQ(announcer.Codes().front(), 261000);
    EXPECT_EQ(game.m_scoringLog.size(), 2u);
    EXPECT_EQ(game.m_runnerOnSecond, game.m_batter);
    EXPECT_EQ(game.m_runnerOnFirst, nullptr);
    EXPECT_EQ(game.m_batter->m_reachedOnError, 1);
}

TEST_F(FieldingErrorTest, HardPlaysChangedOutcomesAndOddRatings) {
    Rate(6, 0.0);
    // A rating of 0 would make an error all but certain, so a false result with no range requested
    // shows the check turned back before drawing. The check is called directly because Errs would
    // script draws and reset the recording.
    randomtest::RecordRanges();
    game.m_playDifficulty = 1;
    EXPECT_FALSE(game.CheckFieldingError(6, true, 0));
    game.m_playDifficulty = 0;
    game.m_outcomeChanged = 1;
    EXPECT_FALSE(game.CheckFieldingError(6, true, 0));
    EXPECT_FALSE(game.CheckFieldingError(0, true, 0));
    EXPECT_FALSE(game.CheckFieldingError(10, true, 0));
    EXPECT_TRUE(randomtest::TakeRequestedRanges().empty());
    randomtest::Reset();
    game.m_outcomeChanged = 0;

    // A rating that is not a number counts as 0 (an error on any draw); one above 1 as 1.
    for (double pct : {std::numeric_limits<double>::quiet_NaN(), -3.0}) {
        Rate(6, pct);
        // Counted as 0, the rating gives a chance of 1027, so even a draw of 1000 errs.
        EXPECT_TRUE(Errs(6, true, 0, {1000, 50}));
        game.m_runnerOnFirst = nullptr;
    }
    Rate(6, 7.5);
    // Held to 1, the rating leaves the usual chance of 27, which 28 just misses.
    EXPECT_FALSE(Errs(6, true, 0, {28}));
}

} // namespace
