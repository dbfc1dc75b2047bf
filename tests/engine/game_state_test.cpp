// The game state's small operations: predicates on the score and the bases, the count, the
// pitches before the deciding one, the wrapped game notes and the by-inning tables.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "common/randomscript.h"

namespace {

// Checks small operations of one game state by setting its fields or a fixture play state
// directly, calling one operation and comparing the result. Several tests walk a table of cases
// over the same game object, so each pass first sets again the fields its operation reads or adds
// to. The pitch-count test also scripts the random draws, and the teardown clears that script. The
// expected values sit on both sides of each threshold, so they record where a rule starts to
// apply.
class GameStateTest : public ::testing::Test {
protected:
    void TearDown() override { randomtest::Reset(); }
    CPlayState play;
    // Bound to the state inside play, so play has to be declared first. GoogleTest builds a new
    // fixture for each test, so scores and bases don't carry over.
    CGameState& game = play.Game();
};

TEST_F(GameStateTest, ScorePredicatesByRunDifference) {
    struct Case {
        int visitors, home;
        bool blowout, close, tied, homeLeadsOneToThree, visitorsTrailOneToThree;
    };
    // A lead of 3 is still close and 4 is not; 7 is not yet a blowout and 8 is. The one-to-three
    // predicates depend on the side: 3-0 is close, yet false for both columns because the visitors
    // lead.
    const Case cases[] = {
        {0, 0, false, true, true, false, false},   {3, 0, false, true, false, false, false},
        {0, 3, false, true, false, true, true},    {0, 4, false, false, false, false, false},
        {7, 0, false, false, false, false, false}, {8, 0, true, false, false, false, false},
        {1, 9, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        play.SetScore(c.visitors, c.home);
        SCOPED_TRACE(std::to_string(c.visitors) + "-" + std::to_string(c.home));
        EXPECT_EQ(game.IsBlowout(), c.blowout);
        EXPECT_EQ(game.IsCloseGame(), c.close);
        EXPECT_EQ(game.IsTied(), c.tied);
        EXPECT_EQ(game.IsLeadingByOneToThree(HOME), c.homeLeadsOneToThree);
        EXPECT_EQ(game.IsTrailingByOneToThree(VISITORS), c.visitorsTrailOneToThree);
        // Lead and deficit are floored at zero, never negative: at 1-9 the home lead is 8 and the
        // home deficit 0.
        EXPECT_EQ(game.GetRunLead(HOME), std::max(0, c.home - c.visitors));
        EXPECT_EQ(game.GetRunDeficit(HOME), std::max(0, c.visitors - c.home));
        EXPECT_EQ(game.IsLeading(VISITORS), c.visitors > c.home);
    }
}

TEST_F(GameStateTest, BasePredicates) {
    CPlayer& a = play.Batter(0, 1);
    CPlayer& b = play.Batter(0, 2);
    CPlayer& c = play.Batter(0, 3);
    EXPECT_TRUE(game.AreBasesEmpty());
    play.SetBases(nullptr, &a, nullptr);
    EXPECT_TRUE(game.IsFirstBaseOpenWithRunnerInScoringPosition());
    EXPECT_EQ(game.CountRunnersOnBase(), 1);
    // The runner on second is still in scoring position; the predicate turns false because first
    // is now occupied.
    play.SetBases(&a, &b, nullptr);
    EXPECT_FALSE(game.IsFirstBaseOpenWithRunnerInScoringPosition());
    EXPECT_FALSE(game.AreBasesLoaded());
    play.SetBases(&a, &b, &c);
    EXPECT_TRUE(game.AreBasesLoaded());
    EXPECT_EQ(game.CountRunnersOnBase(), 3);
}

TEST_F(GameStateTest, AddPitchesToCountNeverReachesThreeStrikesOrFourBalls) {
    struct Case {
        int balls, strikes, addBalls, addStrikes;
        int endBalls, endStrikes, pitches, strikesThrown;
    };
    // Additions stop at 3 balls and 2 strikes, and only what was really added counts as pitches.
    // From 1-1, adding 3 and 2 gives 3-2: two balls and one strike, so 3 pitches and 1 strike
    // thrown.
    const Case cases[] = {
        {0, 2, 0, 2, 0, 2, 0, 0}, // two strikes already: nothing is added
        {0, 0, 2, 1, 2, 1, 3, 1}, {3, 1, 1, 0, 3, 1, 0, 0},
        {1, 1, 3, 2, 3, 2, 3, 1}, {0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        game.m_balls = c.balls;
        game.m_strikes = c.strikes;
        CPlayer& pitcher = *game.m_pitcher;
        // Set again for each case because the same pitcher collects the totals; starting above
        // zero shows that the call adds to them.
        pitcher.m_gamePitches = 10;
        pitcher.m_gameStrikes = 5;
        game.AddPitchesToCount(c.addBalls, c.addStrikes);
        EXPECT_EQ(game.m_balls, c.endBalls);
        EXPECT_EQ(game.m_strikes, c.endStrikes);
        EXPECT_EQ(pitcher.m_gamePitches, 10 + c.pitches);
        EXPECT_EQ(pitcher.m_gameStrikes, 5 + c.strikesThrown);
    }
}

TEST_F(GameStateTest, BuildPitchCountByOutcomeAndDraw) {
    struct Case {
        int outcome;
        std::vector<int> draws;
        int strategy;
        int grade; // the batter's home-run display grade
        int balls, strikes;
    };
    // For walks and strikeouts one draw picks the open side of the count: a walk at 9 has no
    // strikes, at 10 one. The other outcomes take three draws, and in these rows the last two,
    // less one, give balls and strikes: 4 and 1 make 3-0.
    const Case cases[] = {
        {OUTCOME_WALK, {9}, STRAT_SWING_AWAY, 0, 3, 0},
        {OUTCOME_WALK, {10}, STRAT_SWING_AWAY, 0, 3, 1},
        {OUTCOME_WALK, {60}, STRAT_SWING_AWAY, 0, 3, 2},
        {OUTCOME_STRIKEOUT, {24}, STRAT_SWING_AWAY, 0, 0, 2},
        {OUTCOME_STRIKEOUT, {59}, STRAT_SWING_AWAY, 0, 1, 2},
        {OUTCOME_STRIKEOUT, {84}, STRAT_SWING_AWAY, 0, 2, 2},
        {OUTCOME_STRIKEOUT, {85}, STRAT_SWING_AWAY, 0, 3, 2},
        {OUTCOME_SINGLE, {64, 3, 3}, STRAT_SWING_AWAY, 0, 2, 2},
        {OUTCOME_SINGLE, {65, 2, 2}, STRAT_SWING_AWAY, 0, 1, 1},
        // 3-0 is lowered to 2-0 unless a power hitter swings in a close game.
        {OUTCOME_BALL_IN_PLAY, {1, 4, 1}, STRAT_SWING_AWAY, 8, 2, 0},
        {OUTCOME_BALL_IN_PLAY, {1, 4, 1}, STRAT_SWING_AWAY, 9, 3, 0},
        // The hit-and-run comes on the first pitch.
        {OUTCOME_BALL_IN_PLAY, {64, 3, 3}, STRAT_HIT_AND_RUN, 0, 0, 0},
    };
    for (const Case& c : cases) {
        game.m_balls = 0;
        game.m_strikes = 0;
        game.m_offensiveStrategy = c.strategy;
        game.m_batter->m_battingDisplayGrades[9] = static_cast<uint8_t>(c.grade);
        randomtest::Seed(1);
        randomtest::SetStrict(true);
        randomtest::ScriptResults(c.draws);
        game.BuildPitchCount(c.outcome);
        EXPECT_EQ(game.m_balls, c.balls) << c.outcome << " " << c.draws[0];
        EXPECT_EQ(game.m_strikes, c.strikes) << c.outcome << " " << c.draws[0];
        EXPECT_EQ(game.m_extraBalls, c.balls);
        EXPECT_EQ(game.m_extraStrikes, c.strikes);
        // One request for each scripted draw. The hit-and-run case therefore still uses all three,
        // although its count stays 0-0.
        EXPECT_EQ(randomtest::TakeRequestedRanges().size(), c.draws.size());
    }
}

TEST_F(GameStateTest, GameNotesWrapBeforeAWordNeverInside) {
    // 20 words of 9 characters: each note line closes once it is past 80 characters.
    std::string text;
    // Each word takes 10 characters with its blank. After the 8-character prefix, seven words
    // reach 78 and the eighth 88, so a closed line is 89 long with its newline.
    for (int i = 0; i < 20; ++i)
        text += "word" + std::to_string(10000 + i) + " ";
    game.AddGameNote(text);
    ASSERT_FALSE(game.m_gameNotes.empty());
    std::string all;
    for (const auto& line : game.m_gameNotes) {
        const std::string& t = line->m_text;
        EXPECT_EQ(t.rfind("1       ", 0), 0u);
        ASSERT_GE(t.size(), 82u); // 81 or more before the break
        EXPECT_LE(t.size(), 80u + 10u + 1u);
        EXPECT_EQ(t.substr(t.size() - 2), " \n");
        // Drops the 8-character prefix and the newline but keeps the final blank, so the joined
        // lines can be compared with the text.
        all += t.substr(8, t.size() - 9);
    }
    all += game.m_currentNote->m_text.substr(8);
    EXPECT_EQ(all, text); // every word whole and in order
}

TEST_F(GameStateTest, GameNoteWordCases) {
    struct Case {
        std::vector<std::string> notes;
        std::string open; // the line being filled
        std::size_t closed;
    };
    const std::string longWord(85, 'x');
    // Every word is stored with a blank after it, so an empty note leaves the prefix plus one
    // blank. A second note continues the open line. The 85-character word is not split: it closes
    // its line, and "next" starts another.
    const Case cases[] = {
        {{""}, "1        ", 0},
        {{" lead"}, "1        lead ", 0},
        {{"trail "}, "1       trail ", 0},
        {{"two  blanks"}, "1       two ", 0},
        {{"ab cd", "ef gh"}, "1       ab cd ef gh ", 0},
        {{longWord, "next"}, "1       next ", 1},
    };
    for (const Case& c : cases) {
        // Notes accumulate in the open line, so each case needs its own play state.
        CPlayState fresh;
        CGameState& g = fresh.Game();
        for (const std::string& note : c.notes)
            g.AddGameNote(note);
        ASSERT_TRUE(g.m_currentNote);
        EXPECT_EQ(g.m_currentNote->m_text, c.open);
        EXPECT_EQ(g.m_gameNotes.size(), c.closed);
    }
}

TEST_F(GameStateTest, InningsBeyondTheTableFoldIntoItsLastRow) {
    // Rows count from zero: inning 80 is row 79, the last, and later innings share it.
    for (const auto& [inning, row] :
         std::vector<std::pair<int, int>>{{1, 0}, {80, 79}, {81, 79}, {200, 79}}) {
        game.m_inning = inning;
        EXPECT_EQ(game.InningRow(), row);
    }
    // A hit in the 85th inning lands in the last row through the statistics.
    game.m_inning = 85;
    game.CreditBatterEvent(1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(game.m_hitsByInning[79][VISITORS], 1);
}

TEST_F(GameStateTest, GetFielderOnlyForFieldPositions) {
    game.m_fieldingTeam = HOME;
    // Position 1 is the pitcher, held apart from the lineup, so position 2 is lineup entry 0 here.
    // Positions outside 1 to 9 give null.
    EXPECT_EQ(game.GetFielder(1), &play.Pitcher(HOME));
    EXPECT_EQ(game.GetFielder(2), &play.Batter(HOME, 0));
    EXPECT_EQ(game.GetFielder(0), nullptr);
    EXPECT_EQ(game.GetFielder(10), nullptr);
}

TEST_F(GameStateTest, GameDurationFromPitchesAndHits) {
    // The sum is about 146.65, so the expected 147 shows rounding rather than truncation.
    play.Pitcher(0).m_gamePitches = 100;
    play.Pitcher(1).m_gamePitches = 117;
    game.m_hits[0] = 8;
    game.m_hits[1] = 9;
    // 100 / 1.7 + 1 + 117 / 1.7 + 1 + 17 = 146.6...
    EXPECT_EQ(game.ComputeGameDuration(), 147);
    EXPECT_EQ(game.m_durationMinutes, 147);
}

TEST_F(GameStateTest, CloserAndOnDeckPredicates) {
    game.m_teams[HOME]->m_closers[0] = play.Pitcher(HOME).m_id;
    EXPECT_TRUE(game.IsCloserPitching(HOME));
    EXPECT_FALSE(game.IsCloserPitching(VISITORS));
    // With batter 0 up, batter 1 is on deck. Against a right-hander entry 2 is compared, and 200
    // is below 300.
    play.Batter(VISITORS, 0).m_overallValues[2] = 300;
    play.Batter(VISITORS, 1).m_overallValues[2] = 200;
    play.Batter(VISITORS, 1).m_overallValues[1] = 400;
    play.PutUp(0);
    EXPECT_TRUE(game.IsOnDeckBatterWeaker()); // the pitcher throws right: entry 2
    // A left-hander switches the comparison to entry 1, where the on-deck batter has 400 and is no
    // longer the weaker one.
    play.Pitcher(HOME).m_throws = 'L';
    EXPECT_FALSE(game.IsOnDeckBatterWeaker());
}

} // namespace
