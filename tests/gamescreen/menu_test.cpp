// What the strategy menus offer in a situation, the offensive title and the grade colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamescreen/GameScreen.h"
#include "league/GameCodes.h"
#include "support/EngineFixture.h"

namespace {

// Reduces the menu to its codes in the order the items are offered, so one vector comparison
// catches a missing item, an extra one and a wrong order. Captions and positions are dropped here;
// NumbersAndPlacesFollowTheMenu looks at those.
std::vector<int> Codes(const CGameState& game, int mode) {
    std::vector<int> codes;
    for (const CGameMenuItem& item : GameMenuItems(game, mode))
        codes.push_back(item.code);
    return codes;
}

// One row of the table. The fields are filled by position, so a field added or moved here shifts
// the values of every row that follows the old order. The expected codes are the whole menu, not
// just a part of it.
struct CMenuCase {
    const char* situation;
    bool first, second, third;
    int balls, strikes, outs;
    bool humanDefense;
    int mode;
    std::vector<int> codes;
};

} // namespace

// Neighbouring rows differ by little, so that each rule shows by what disappears. With a runner on
// first, two balls still offer the pitch-out and three do not. With the bases loaded, one strike
// keeps the hit-and-run and two strikes remove it. With a runner on first, two out remove the bunt
// but leave the bunt for a hit and the steal.
TEST(GameMenus, OfferOnlyWhatTheSituationAllows) {
    const CMenuCase cases[] = {
        {"bases empty",
         false,
         false,
         false,
         0,
         0,
         0,
         false,
         GAME_MODE_PITCHING_STRATEGY,
         {STRAT_PITCH_NORMAL_DEFENCE, STRAT_PITCH, STRAT_PITCH_AROUND, STRAT_INTENTIONAL_WALK}},
        {"first only, three balls",
         true,
         false,
         false,
         3,
         0,
         0,
         false,
         GAME_MODE_PITCHING_STRATEGY,
         {STRAT_PITCH_NORMAL_DEFENCE, STRAT_PITCH, STRAT_PITCH_AROUND, STRAT_INTENTIONAL_WALK,
          STRAT_HOLD_RUNNER}},
        {"first only, two balls",
         true,
         false,
         false,
         2,
         0,
         0,
         false,
         GAME_MODE_PITCHING_STRATEGY,
         {STRAT_PITCH_NORMAL_DEFENCE, STRAT_PITCH, STRAT_PITCH_AROUND, STRAT_INTENTIONAL_WALK,
          STRAT_HOLD_RUNNER, STRAT_PITCH_OUT}},
        {"second only",
         false,
         true,
         false,
         0,
         0,
         0,
         false,
         GAME_MODE_PITCHING_STRATEGY,
         {STRAT_PITCH_NORMAL_DEFENCE, STRAT_PITCH, STRAT_PITCH_AROUND, STRAT_INTENTIONAL_WALK,
          STRAT_HOLD_RUNNER}},
        {"bases loaded, none out",
         true,
         true,
         true,
         0,
         1,
         0,
         false,
         GAME_MODE_OFFENSIVE_STRATEGY,
         {STRAT_SWING_AWAY, STRAT_SQUEEZE, STRAT_HIT_AND_RUN}},
        {"bases loaded, two strikes",
         true,
         true,
         true,
         0,
         2,
         0,
         false,
         GAME_MODE_OFFENSIVE_STRATEGY,
         {STRAT_SWING_AWAY, STRAT_SQUEEZE}},
        {"first and second",
         true,
         true,
         false,
         0,
         0,
         0,
         false,
         GAME_MODE_OFFENSIVE_STRATEGY,
         {STRAT_SWING_AWAY, STRAT_BUNT, STRAT_BUNT_FOR_HIT, STRAT_HIT_AND_RUN, STRAT_STEAL_THIRD,
          STRAT_DOUBLE_STEAL}},
        {"first only, two strikes",
         true,
         false,
         false,
         0,
         2,
         1,
         false,
         GAME_MODE_OFFENSIVE_STRATEGY,
         {STRAT_SWING_AWAY, STRAT_BUNT, STRAT_BUNT_FOR_HIT}},
        {"first only, two out",
         true,
         false,
         false,
         0,
         0,
         2,
         false,
         GAME_MODE_OFFENSIVE_STRATEGY,
         {STRAT_SWING_AWAY, STRAT_BUNT_FOR_HIT, STRAT_HIT_AND_RUN, STRAT_STEAL_SECOND}},
        {"empty, human defense",
         false,
         false,
         false,
         0,
         0,
         0,
         true,
         GAME_MODE_OFFENSIVE_STRATEGY,
         {STRAT_SWING_AWAY, STRAT_BUNT_FOR_HIT, STRAT_BACK_TO_PITCH}},
        {"alignment",
         false,
         false,
         false,
         0,
         0,
         0,
         false,
         GAME_MODE_DEFENSIVE_ALIGNMENT,
         {STRAT_NORMAL_DEFENCE, STRAT_GUARD_LINES, STRAT_CORNERS_IN, STRAT_INFIELD_IN, STRAT_OUTFIELD_IN,
          STRAT_BACK_TO_PITCH}},
        {"continue", false, false, false, 0, 0, 0, false, GAME_MODE_CONTINUE, {STRAT_PITCH}},
        {"play", true, true, true, 0, 0, 0, true, GAME_MODE_PLAY, {}},
    };
    // All rows share one game state, so each pass has to set the bases, the count, the outs and
    // the control flag again. A value left out of the loop would carry over from the row before.
    CPlayState play;
    CGameState& game = play.Game();
    for (const CMenuCase& c : cases) {
        SCOPED_TRACE(c.situation);
        // A null pointer leaves the base empty. The runners come from three different lineup
        // slots, so no player stands on two bases at once.
        play.SetBases(c.first ? &play.Batter(0, 5) : nullptr, c.second ? &play.Batter(0, 6) : nullptr,
                      c.third ? &play.Batter(0, 7) : nullptr);
        game.m_balls = c.balls;
        game.m_strikes = c.strikes;
        game.m_outs = c.outs;
        // The control flags lie in one flat array, two entries for each area, indexed by area * 2
        // + team. The 0 has to be written as well, because the row after a human defense would
        // otherwise keep its 1.
        game.m_humanControl[CONTROL_DEFENSE * 2 + game.m_fieldingTeam] = c.humanDefense ? 1 : 0;
        EXPECT_EQ(Codes(game, c.mode), c.codes);
    }
}

// The same runner on first with both marks clear gets five items in the next test. With the marks
// set, the hit-and-run and the steal of second drop out and the other three keep their order.
TEST(GameMenus, StealsAndHitAndRunWaitForTheirMarksToClear) {
    CPlayState play;
    CGameState& game = play.Game();
    play.SetBases(&play.Batter(0, 5), nullptr, nullptr);
    game.m_stealMark = 1;
    game.m_hitAndRunOn = 1;
    EXPECT_EQ(Codes(game, GAME_MODE_OFFENSIVE_STRATEGY),
              (std::vector<int>{STRAT_SWING_AWAY, STRAT_BUNT, STRAT_BUNT_FOR_HIT}));
}

TEST(GameMenus, NumbersAndPlacesFollowTheMenu) {
    CPlayState play;
    CGameState& game = play.Game();
    play.SetBases(&play.Batter(0, 5), nullptr, nullptr);
    const std::vector<CGameMenuItem> pitching = GameMenuItems(game, GAME_MODE_PITCHING_STRATEGY);
    // ASSERT rather than EXPECT, because the lines below index up to item 5 and would read past
    // the end of a shorter menu.
    ASSERT_EQ(pitching.size(), 6u);
    EXPECT_EQ(pitching[4].caption, "5) Hold Runner");
    EXPECT_EQ(pitching[5].caption, "6) Pitch Out");
    // Column and row are packed into one number, so one comparison checks both: 11 is column 1,
    // row 1 and 12 is column 1, row 2. The two runner items therefore stand under each other in
    // the second column.
    EXPECT_EQ(pitching[4].column * 10 + pitching[4].row, 11);
    EXPECT_EQ(pitching[5].column * 10 + pitching[5].row, 12);

    // The offensive items are numbered in order and fill the first column first.
    const std::vector<CGameMenuItem> offense = GameMenuItems(game, GAME_MODE_OFFENSIVE_STRATEGY);
    ASSERT_EQ(offense.size(), 5u);
    EXPECT_EQ(offense[0].caption, "1) Swing Away");
    EXPECT_EQ(offense[4].caption, "5) Steal 2nd");
    EXPECT_EQ(offense[3].column * 10 + offense[3].row, 3);
    // The fourth item is at column 0, row 3 and the fifth at column 1, row 0 (10), so a column of
    // the offensive menu holds four items before the next one begins.
    EXPECT_EQ(offense[4].column * 10 + offense[4].row, 10);
}

TEST(GameMenus, OffensiveTitleNamesTheAlignment) {
    CPlayState play;
    CGameState& game = play.Game();
    // The last pair is a code that is no alignment: the title keeps its frame and leaves the word
    // empty, giving "(DEFENSE: )".
    const std::pair<int, const char*> cases[] = {
        {STRAT_NORMAL_DEFENCE, "NORMAL"},   {STRAT_GUARD_LINES, "GUARD LINES"},
        {STRAT_CORNERS_IN, "CORNERS IN"},   {STRAT_INFIELD_IN, "INFIELD IN"},
        {STRAT_OUTFIELD_IN, "OUTFIELD IN"}, {STRAT_PITCH, ""}};
    for (const auto& [alignment, word] : cases) {
        game.m_defensiveAlignment = alignment;
        EXPECT_EQ(OffensiveMenuTitle(game), std::string("OFFENSIVE STRATEGY (DEFENSE: ") + word + ")");
    }
}

TEST(GameMenus, GradeColoursByBand) {
    // The pairs sit at both ends of each band, since a shifted limit shows there first: 1 and 2
    // fall in different bands, as do 3 and 4, 5 and 6, and 8 and 9.
    const std::pair<int, int> cases[] = {{0, 2}, {1, 2}, {2, 12}, {3, 12}, {4, 6},
                                         {5, 6}, {6, 9}, {8, 9},  {9, 7},  {10, 7}};
    for (const auto& [value, color] : cases)
        EXPECT_EQ(RatingValueColor(value), color) << value;
}
