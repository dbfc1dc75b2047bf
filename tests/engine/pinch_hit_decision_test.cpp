// The computer's pinch-hit decision: who is never batted for, the all-star game, the
// pitcher's turn while the starter or a reliever pitches, and the search for a better bat.
#include <gtest/gtest.h>

#include "ManagerFixture.h"
#include "common/randomscript.h"
#include "league/Era.h"
#include "league/League.h"

namespace {

using PinchHitDecisionTest = CManagerTest;

// The first two cases put the same center fielder up and differ only in plate appearances: at
// three he is replaced, at two he stays. The designated hitter, pinch hitter and pinch runner have
// three or four, which would be enough for him, and still stay in.
TEST_F(PinchHitDecisionTest, DesignatedAndPinchPlayersAreNeverBattedForEvenInTheAllStarGame) {
    CGameState& g = Game();
    play.AddBench(VISITORS, 120, POSITION_CENTER_FIELD, 200);
    g.m_gameNumber = 5000;
    struct Case {
        int slot;
        int position;
        int plateAppearances;
        bool replaced;
    };
    for (const Case& c :
         {Case{0, POSITION_CENTER_FIELD, 3, true}, Case{0, POSITION_CENTER_FIELD, 2, false},
          Case{8, POSITION_DESIGNATED_HITTER, 3, false}, Case{1, POSITION_PINCH_HITTER, 3, false},
          Case{2, POSITION_PINCH_RUNNER, 4, false}}) {
        SCOPED_TRACE(c.position);
        LineupSlot(*g.m_teams[VISITORS], c.slot).m_position = static_cast<uint8_t>(c.position);
        play.PutUp(c.slot);
        g.m_batter->m_gameBatting.m_plateAppearances = static_cast<uint16_t>(c.plateAppearances);
        EXPECT_EQ(g.ShouldPinchHit(VISITORS), c.replaced);
        // ShouldPinchHit only answers yes or no. Marking a substitute as chosen is left to
        // FindPinchHitter, tested below.
        EXPECT_FALSE(g.m_substituteChosen);
    }
}

TEST_F(PinchHitDecisionTest, AStarterWhoAllowedNoHitBatsUnlessHitHardOrAfterNineInnings) {
    CGameState& g = Game();
    DropDesignatedHitter(play);
    CPlayer& starter = play.Pitcher(VISITORS);
    struct Case {
        const char* name;
        int setting;
        int inning;
        int runs;
        int hits;
        int innings;
        int pitches;
        std::vector<int> draws;
        bool replaced;
    };
    // Neighbouring rows mark the limits. Seven runs in the 3rd inning replace the starter and six
    // do not, while six are enough in the 5th. At 200 pitches against a limit of 100, two hits
    // allowed replace him and no hits keep him in.
    const Case cases[] = {
        {"runs early", 0, 3, 7, 0, 2, 40, {}, true},
        {"runs in the middle innings", 0, 5, 6, 0, 4, 60, {}, true},
        {"not enough runs", 0, 3, 6, 0, 2, 40, {}, false},
        {"nine innings", 0, 10, 0, 0, 9, 90, {}, true},
        {"no hit, far past his limit", 0, 8, 1, 0, 7, 200, {}, false},
        {"hits and past his limit", 0, 8, 1, 2, 7, 200, {}, true},
        // Seldom's late draw is made first, on every decision.
        {"Seldom: ten runs in any inning", -2, 8, 10, 0, 7, 90, {2}, true},
        {"Seldom: no hit, nine innings", -2, 10, 0, 0, 9, 90, {2}, false},
    };
    // A reliever must be on the bench, or every row would answer no, as the next test shows.
    play.AddBench(VISITORS, 150, 1, 200, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Era().m_pinchHitting = c.setting;
        play.SetHalfInning(c.inning, VISITORS);
        play.PutUp(8);
        SetPitcherGame(starter, c.pitches, 100, c.runs, c.hits, c.innings);
        randomtest::ScriptResults(c.draws);
        EXPECT_EQ(g.ShouldPinchHit(VISITORS), c.replaced);
    }
}

// The same question is asked twice about the same inning and pitching line. Only the reliever
// added in between turns the answer from no to yes.
TEST_F(PinchHitDecisionTest, WithNoRelieverLeftThePitcherBatsForHimself) {
    CGameState& g = Game();
    DropDesignatedHitter(play);
    play.SetHalfInning(3, VISITORS);
    play.PutUp(8);
    SetPitcherGame(play.Pitcher(VISITORS), 40, 100, 9, 9, 2);
    EXPECT_FALSE(g.ShouldPinchHit(VISITORS));
    play.AddBench(VISITORS, 150, 1, 200, 2);
    EXPECT_TRUE(g.ShouldPinchHit(VISITORS));
}

TEST_F(PinchHitDecisionTest, ARelieverIsBattedForByInningAndRunnersOfTheSetting) {
    CGameState& g = Game();
    DropDesignatedHitter(play);
    PutRelieverOnMound(play, VISITORS, 150);
    play.AddBench(VISITORS, 151, 1, 200, 2);
    struct Case {
        const char* name;
        int setting;
        int inning;
        int runners;
        bool replaced;
    };
    // Setting 2 begins to bat for the reliever in the 5th inning, even with the bases empty.
    // Setting -2 needs both the 6th inning and two runners: the 5th with two on fails, and so does
    // the 6th with one on.
    const Case cases[] = {
        {"Very Often, 4th", 2, 4, 0, false},      {"Very Often, 5th", 2, 5, 0, true},
        {"Seldom, 5th, two on", -2, 5, 2, false}, {"Seldom, 6th, one on", -2, 6, 1, false},
        {"Seldom, 6th, two on", -2, 6, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Era().m_pinchHitting = c.setting;
        play.SetHalfInning(c.inning, VISITORS);
        play.PutUp(8);
        // Runners fill the bases from first upwards, so one runner stands on first and two stand
        // on first and second.
        play.SetBases(c.runners >= 1 ? &play.Batter(VISITORS, 0) : nullptr,
                      c.runners >= 2 ? &play.Batter(VISITORS, 1) : nullptr, nullptr);
        // Only setting -2 makes the extra late draw, so the other rows script nothing.
        randomtest::ScriptResults(c.setting == -2 ? std::vector<int>{2} : std::vector<int>{});
        EXPECT_EQ(g.ShouldPinchHit(VISITORS), c.replaced);
    }
}

TEST_F(PinchHitDecisionTest, TheFirstHitterClearlyBetterAgainstThisPitcherIsChosen) {
    CGameState& g = Game();
    play.Pitcher(HOME).m_throws = 'R';
    CPlayer& batter = play.Batter(VISITORS, 0); // bats left: 100 counts 110
    batter.m_overallValues[5] = 100;
    auto bench = [&](int id, char bats, int value) -> CPlayer& {
        CPlayer& player = play.AddBench(VISITORS, id, POSITION_LEFT_FIELD, 200);
        player.m_bats = bats;
        player.m_overallValues[5] = static_cast<int16_t>(value);
        return player;
    };
    // The bar is 126.5, which is the batter's 110 times 1.15. The left-handed hitter passes it
    // because 116 times 1.1 is 127.6, rounded to 128.
    bench(120, 'R', 125);                  // sorted first, but 125 is not above 126.5
    CPlayer& lefty = bench(121, 'L', 116); // 128 from the other side
    CPlayer& rested = bench(122, 'R', 200);
    rested.m_restedToday = 1;
    CPlayer& pitcher = play.AddBench(VISITORS, 123, 1, 200, 2);
    // The pitcher has the highest value of the bench and is still not picked in either case, so a
    // high rating alone does not make him a candidate.
    pitcher.m_overallValues[5] = 300;

    struct Case {
        int visitors;
        int home;
        CPlayer* chosen;
    };
    // With a 3-0 lead the rested player is passed over and the left-handed hitter is taken. In a
    // tied game the rested player may be used, and his 200 comes ahead of the others.
    for (const Case& c : {Case{3, 0, &lefty}, Case{0, 0, &rested}}) {
        play.SetScore(c.visitors, c.home);
        // FindPinchHitter takes no team argument, so the team at bat has to be set before the
        // call.
        g.m_currentTeam = g.m_teams[VISITORS].get();
        EXPECT_TRUE(g.FindPinchHitter());
        EXPECT_EQ(g.m_chosenSubstitute, c.chosen);
        EXPECT_TRUE(g.m_substituteChosen);
    }
    // At 200 the batter counts 220 from his side, which puts the bar at 253. Even the rested 200
    // falls short of it, although the tied score still allows him.
    batter.m_overallValues[5] = 200;
    // The loop left this flag true, so it has to be cleared for the last check to mean anything.
    g.m_substituteChosen = false;
    EXPECT_FALSE(g.FindPinchHitter());
    EXPECT_EQ(g.m_chosenSubstitute, nullptr);
    EXPECT_FALSE(g.m_substituteChosen);
}

TEST_F(PinchHitDecisionTest, ASettingOutsideTheScaleNeverPinchHits) {
    CGameState& g = Game();
    DropDesignatedHitter(play);
    play.AddBench(VISITORS, 150, 1, 200, 2);
    // Inning, pitching line and bench match the case above in which the pitcher is batted for, so
    // the setting of 5 alone turns the answer to no.
    Era().m_pinchHitting = 5;
    play.SetHalfInning(3, VISITORS);
    play.PutUp(8);
    SetPitcherGame(play.Pitcher(VISITORS), 40, 100, 9, 9, 2);
    EXPECT_FALSE(g.ShouldPinchHit(VISITORS));
}

} // namespace
