// The computer manager's tendencies, pitch limits and strategy choices, with scripted draws.
#include <gtest/gtest.h>

#include "ManagerFixture.h"
#include "common/randomscript.h"
#include "league/Era.h"
#include "league/League.h"

namespace {

using ManagerStrategyTest = CManagerTest;

// The tendencies sit in one array as pairs, the even index k plus the side, so one call must fill
// both teams' halves. Index 2 holds a weight in place of the tendency: -2, -1, 0, 1, 2 become 1,
// 3, 4, 6, 10. A byte outside -2..2 is clamped first, so 9 is copied as 2 and weighs 10, and -100
// is copied as -2 and weighs 1.
TEST_F(ManagerStrategyTest, TendenciesAreCopiedWithTheHitAndRunWeightAndDamagedBytesClamped) {
    struct Case {
        int8_t tendency;
        int weight;
        int copied;
    };
    for (const Case& c : {Case{-2, 1, -2}, Case{-1, 3, -1}, Case{0, 4, 0}, Case{1, 6, 1}, Case{2, 10, 2},
                          Case{9, 10, 2}, Case{-100, 1, -2}}) {
        SCOPED_TRACE(static_cast<int>(c.tendency));
        CTeam& home = *Game().m_teams[HOME];
        home.m_stealTendency = c.tendency;
        home.m_hitAndRunTendency = c.tendency;
        home.m_sacBuntTendency = c.tendency;
        home.m_hookTendency = c.tendency;
        home.m_pitchAroundTendency = c.tendency;
        home.m_intentionalWalkTendency = c.tendency;
        // The visitors keep tendency 1, weight 6, in every case, so a copy that mixed up the sides
        // would show as soon as the home weight is not 6.
        Game().m_teams[VISITORS]->m_hitAndRunTendency = 1;
        Game().CopyManagerTendencies();
        const int* t = Game().m_managerTendencies;
        EXPECT_EQ(t[2 + HOME], c.weight);
        EXPECT_EQ(t[2 + VISITORS], 6);
        // Index 2 is left out because it holds the weight checked above. All the tendencies get
        // the same value, so this loop does not tell which index belongs to which of them.
        for (int k : {0, 4, 6, 8, 10})
            EXPECT_EQ(t[k + HOME], c.copied) << k;
    }
}

// The limit starts from the duration rating and the era's endurance factor, loses the recent
// pitches, and for a starter also loses a penalty for a heavy day. The two draws then vary the
// result.
TEST_F(ManagerStrategyTest, PitchLimitByRatingEnduranceAndRecentWork) {
    struct Case {
        const char* name;
        int endurance;
        bool starter;
        int rating;
        uint8_t recent[5];
        int drawA;
        int drawB;
        int limit;
    };
    // A draw of 5 changes nothing: 10 gives +5 and 1 gives -4. The last entry of the recent
    // pitches is yesterday. A rating 0 starter has 120 here, so 30 pitches yesterday leave 120 -
    // 30 - 80 = 10. That 10 stands, because a starter is raised to 15 only from a negative limit,
    // while a reliever is raised from anything below 15.
    const Case cases[] = {
        {"starter, factor 1.07", 0, true, 3, {0, 0, 0, 0, 0}, 5, 5, 118},
        // A is drawn before B: 176 + 5 against 325 - 4.
        {"starter, factor 1.3, draws in order", 2, true, 5, {0, 0, 0, 0, 0}, 10, 1, 181},
        {"reliever below 15 gets 15", -1, false, 1, {10, 10, 10, 10, 10}, 5, 5, 15},
        {"starter with a negative limit gets 15", -1, true, 1, {60, 60, 60, 60, 60}, 5, 5, 15},
        // Three days ago counts first: 120 - 60 - 40, not - 80.
        {"heavy days three days ago and yesterday", -1, true, 0, {0, 0, 30, 0, 30}, 5, 5, 20},
        {"heavy day yesterday", -1, true, 0, {0, 0, 0, 0, 30}, 5, 5, 10},
        {"a reliever has no heavy-day penalty", -1, false, 3, {0, 0, 0, 0, 30}, 5, 5, 35},
        {"damaged rating and era value: 5 and factor 1.0", 7, false, 9, {0, 0, 0, 0, 0}, 5, 5, 75},
    };
    CPlayer& reliever = play.AddBench(HOME, 150, 1, 200, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Era().m_pitcherEndurance = c.endurance;
        CPlayer& pitcher = c.starter ? play.Pitcher(HOME) : reliever;
        // Both ratings get the same value, so these cases test the starter and reliever formulas
        // and not which rating is read. The check after the loop covers that.
        pitcher.m_durationAsStarter = static_cast<uint8_t>(c.rating);
        pitcher.m_durationAsReliever = static_cast<uint8_t>(c.rating);
        std::copy(std::begin(c.recent), std::end(c.recent), pitcher.m_recentPitches);
        // The same two players serve all the cases, so the five days must be overwritten each time
        // or one case's work would count in the next.
        Game().m_settingUp = true;
        Game().m_currentTeam = Game().m_teams[HOME].get();
        randomtest::ScriptResults({c.drawA, c.drawB});
        Game().ComputePitchLimit(pitcher);
        EXPECT_EQ(pitcher.m_pitchLimit, c.limit);
    }
    // Outside the set-up even the pitcher on the mound is limited as a reliever.
    Era().m_pitcherEndurance = -1;
    // The starter rating is still 0 from the last starter case. With the recent work cleared, the
    // starter formula would give 120, so a limit of 35 can only come from the reliever's rating of
    // 1.
    Game().m_settingUp = false;
    play.Pitcher(HOME).m_durationAsReliever = 1;
    std::fill(std::begin(play.Pitcher(HOME).m_recentPitches), std::end(play.Pitcher(HOME).m_recentPitches),
              0);
    randomtest::ScriptResults({5, 5});
    Game().ComputePitchLimit(play.Pitcher(HOME));
    EXPECT_EQ(play.Pitcher(HOME).m_pitchLimit, 35);
}

// The batting team's batter in slot 0 with these overall-line grades.
void GiveGrades(CPlayer& batter, int contact, int power, int strikeouts) {
    batter.m_battingDisplayGrades[6] = static_cast<uint8_t>(contact);
    batter.m_battingDisplayGrades[9] = static_cast<uint8_t>(power);
    batter.m_battingDisplayGrades[10] = static_cast<uint8_t>(strikeouts);
}

// Whether the play is called depends on the era setting, the occupied base, the score, the
// batter's power and a draw against the team's weight. A score of 0-5 is not close, 0-2 is.
TEST_F(ManagerStrategyTest, HitAndRunNeverForPowerAndOnlyAwayFromCloseGamesWithSecondAlone) {
    CGameState& g = Game();
    CPlayer& batter = play.Batter(VISITORS, 0);
    CPlayer& runner = play.Batter(VISITORS, 1);
    // The draws do double duty: they are the scripted results, and their number is the number of
    // draws the choice must ask for. An empty list means the play is ruled out before any draw.
    struct Case {
        const char* name;
        int hitAndRun; // era setting
        bool onFirst;  // else the runner stands on second alone
        int homeRuns;  // the home team's score; the visitors have none
        int power;
        std::vector<int> draws;
        int strategy;
    };
    const Case cases[] = {
        {"runner on first, not close", 0, true, 5, 5, {1}, STRAT_HIT_AND_RUN},
        {"power grade 6 swings away", 0, true, 5, 6, {1}, STRAT_SWING_AWAY},
        {"the draw above the weight", 0, true, 5, 5, {5}, STRAT_SWING_AWAY},
        {"second alone, not close", 0, false, 5, 5, {1}, STRAT_HIT_AND_RUN},
        // The draw comes before the test of the score.
        {"second alone, close", 0, false, 2, 5, {1}, STRAT_SWING_AWAY},
        {"Often: first in a close game", 1, true, 2, 5, {1}, STRAT_HIT_AND_RUN},
        {"Often: second alone is never sent", 1, false, 5, 5, {}, STRAT_SWING_AWAY},
        {"Seldom: power grade 6", -2, true, 2, 6, {1}, STRAT_SWING_AWAY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Era().m_hitAndRun = c.hitAndRun;
        Era().m_bunting = 0;
        // The weight is written straight into the array, without copying the team's tendencies. It
        // is 4, the weight of tendency 0, so a draw of 1 calls the play and a draw of 5 does not.
        g.m_managerTendencies[2 + VISITORS] = 4;
        GiveGrades(batter, 8, c.power, 8);
        play.SetScore(0, c.homeRuns);
        play.SetBases(c.onFirst ? &runner : nullptr, c.onFirst ? nullptr : &runner, nullptr);
        g.m_balls = 1; // past the first pitch: no steals
        randomtest::ScriptResults(c.draws);
        randomtest::RecordRanges();
        g.ChooseOffensiveStrategy();
        EXPECT_EQ(g.m_offensiveStrategy, c.strategy);
        // A batter with power grade 6 still costs one draw although he swings away. Dropping or
        // adding a draw would shift the random sequence for everything after it.
        EXPECT_EQ(randomtest::TakeRequestedRanges().size(), c.draws.size());
    }
}

// With nobody on, the bunt for a hit is a 1 in 15 draw. Corners in puts a 1 in 20 draw before it,
// and when that one fails the second is not made, which the recorded ranges prove.
TEST_F(ManagerStrategyTest, BasesEmptyEndInSwingAwayUnlessTheBuntForAHitIsDrawn) {
    CGameState& g = Game();
    CPlayer& batter = play.Batter(VISITORS, 0);
    batter.m_buntForHit = 5;
    struct Case {
        const char* name;
        int alignment;
        std::vector<int> draws;
        int strategy;
        std::vector<int> ranges;
    };
    const Case cases[] = {
        {"bunt for a hit drawn", STRAT_NORMAL_DEFENCE, {1}, STRAT_BUNT, {15}},
        {"not drawn", STRAT_NORMAL_DEFENCE, {2}, STRAT_SWING_AWAY, {15}},
        {"corners in: a further draw first", STRAT_CORNERS_IN, {1, 1}, STRAT_BUNT, {20, 15}},
        {"corners in and its draw fails", STRAT_CORNERS_IN, {2}, STRAT_SWING_AWAY, {20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.m_defensiveAlignment = c.alignment;
        g.m_balls = 1;
        randomtest::ScriptResults(c.draws);
        randomtest::RecordRanges();
        g.ChooseOffensiveStrategy();
        EXPECT_EQ(g.m_offensiveStrategy, c.strategy);
        EXPECT_EQ(randomtest::TakeRequestedRanges(), c.ranges);
    }
    // A poor bunter is never sent, whatever the draw.
    batter.m_buntForHit = 3;
    // The last case left the corners in, which would add a draw ahead of the bunt's own. A draw of
    // 1 sent the batter rated 5, so only the rating of 3 can hold him back now.
    g.m_defensiveAlignment = STRAT_NORMAL_DEFENCE;
    randomtest::ScriptResults({1});
    g.ChooseOffensiveStrategy();
    EXPECT_EQ(g.m_offensiveStrategy, STRAT_SWING_AWAY);
}

// With runners on first and second the steal of third is drawn first and the double steal second,
// and a success there replaces the first choice. Draws 1 and 1000 therefore leave the steal of
// third standing.
TEST_F(ManagerStrategyTest, StealsOnlyOnTheFirstPitchAndTheDoubleStealWins) {
    CGameState& g = Game();
    CPlayer& first = play.Batter(VISITORS, 1);
    CPlayer& second = play.Batter(VISITORS, 2);
    first.m_stealing = 5;
    second.m_stealing = 5;
    second.m_speed = 5;
    struct Case {
        const char* name;
        bool onFirst;
        bool onSecond;
        int balls;
        std::vector<int> draws;
        int strategy;
    };
    const Case cases[] = {
        {"steal of second", true, false, 0, {1}, STRAT_STEAL_SECOND},
        {"after the first pitch: no draw", true, false, 1, {}, STRAT_SWING_AWAY},
        {"steal of third", false, true, 0, {1}, STRAT_STEAL_THIRD},
        {"double steal overrides the steal of third", true, true, 0, {1, 1}, STRAT_DOUBLE_STEAL},
        {"double steal's own draw fails", true, true, 0, {1, 1000}, STRAT_STEAL_THIRD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play.SetBases(c.onFirst ? &first : nullptr, c.onSecond ? &second : nullptr, nullptr);
        // Balls and strikes must both be 0 for a steal to be considered. One ball is enough to
        // skip the draw altogether.
        g.m_balls = c.balls;
        g.m_strikes = 0;
        randomtest::ScriptResults(c.draws);
        randomtest::RecordRanges();
        g.ChooseOffensiveStrategy();
        EXPECT_EQ(g.m_offensiveStrategy, c.strategy);
        EXPECT_EQ(randomtest::TakeRequestedRanges().size(), c.draws.size());
    }
}

TEST_F(ManagerStrategyTest, TwoStrikesANonPitcherSwingsAwayWithoutADraw) {
    CGameState& g = Game();
    CPlayer& runner = play.Batter(VISITORS, 1);
    runner.m_stealing = 9;
    play.SetBases(&runner, nullptr, nullptr);
    // The grades and the runner's stealing of 9 invite a play, with power well under the 6 that
    // rules out the hit and run. Only the two strikes set below explain the swing.
    GiveGrades(play.Batter(VISITORS, 0), 9, 0, 9);
    g.m_strikes = 2;
    g.ChooseOffensiveStrategy(); // strict mode: any draw would throw
    EXPECT_EQ(g.m_offensiveStrategy, STRAT_SWING_AWAY);
}

TEST_F(ManagerStrategyTest, AHumanSideKeepsTheCodesOfItsOwnAreasOnly) {
    randomtest::Reset(); // the offence's draws are not the point here
    CGameState& g = Game();
    struct Case {
        int area; // the human one
        int pitching;
        int alignment;
        int offense;
    };
    for (const Case& c : {Case{CONTROL_DEFENSE, STRAT_PITCH_OUT, STRAT_GUARD_LINES, STRAT_SWING_AWAY},
                          Case{CONTROL_OFFENSE, STRAT_PITCH, STRAT_NORMAL_DEFENCE, STRAT_HIT_AND_RUN}}) {
        SCOPED_TRACE(c.area);
        // The flags are stored as the area times 2 plus the side. The defence area is read for the
        // fielding team and the offence area for the batting team.
        std::fill(std::begin(g.m_humanControl), std::end(g.m_humanControl), 0);
        const int team = c.area == CONTROL_DEFENSE ? g.m_fieldingTeam : g.m_battingTeam;
        g.m_humanControl[c.area * 2 + team] = 1;
        // The other team's flag of the area is not the one that counts.
        g.m_humanControl[c.area * 2 + (1 - team)] = 0;
        // The preset codes differ from what the computer chooses here, so an area it decides
        // visibly changes, while a human area keeps its preset.
        g.m_pitchingStrategy = STRAT_PITCH_OUT;
        g.m_defensiveAlignment = STRAT_GUARD_LINES;
        g.m_offensiveStrategy = STRAT_HIT_AND_RUN;
        for (int decision : {1, 2, 3})
            g.RunManagerDecision(decision);
        EXPECT_EQ(g.m_pitchingStrategy, c.pitching);
        EXPECT_EQ(g.m_defensiveAlignment, c.alignment);
        EXPECT_EQ(g.m_offensiveStrategy, c.offense);
    }
}

// Slots count from 0, so the third to sixth hitters are slots 2 to 5. The loop tries both ends of
// that range and the slot just outside each.
TEST_F(ManagerStrategyTest, IntentionalWalkOnlyForTheThirdToSixthHitter) {
    CGameState& g = Game();
    play.SetHalfInning(7, VISITORS);
    CPlayer& runner = play.Batter(VISITORS, 0);
    for (int slot : {1, 2, 5, 6}) {
        SCOPED_TRACE(slot);
        play.PutUp(slot);
        // The batter is made far better than the man behind him, 300 against 100, with second
        // occupied and first open, so the slot alone decides between the walk and a normal pitch.
        g.m_batter->m_overallValues[2] = 300;
        play.Batter(VISITORS, (slot + 1) % LINEUP_SLOTS).m_overallValues[2] = 100;
        play.SetBases(nullptr, &runner, nullptr);
        // The pitch-around's coin and the walk's coin.
        randomtest::ScriptResults({2, 1});
        // The first coin, 2, turns the pitch-around down and the second, 1, grants the walk. In
        // the other order the result would not show the walk's own rule.
        g.ChoosePitchingStrategy();
        EXPECT_EQ(g.m_pitchingStrategy, slot >= 2 && slot <= 5 ? STRAT_INTENTIONAL_WALK : STRAT_PITCH);
        // Both values go back to 0 so that they do not carry over. Otherwise slot 1 would still
        // hold its 300 while slot 2 is tested.
        play.Batter(VISITORS, (slot + 1) % LINEUP_SLOTS).m_overallValues[2] = 0;
        g.m_batter->m_overallValues[2] = 0;
    }
}

TEST_F(ManagerStrategyTest, DefensiveAlignmentBySituation) {
    CGameState& g = Game();
    CPlayer& runner = play.Batter(VISITORS, 1);
    struct Case {
        const char* name;
        int inning;
        int visitors;
        int home;
        bool onSecond;
        bool onThird;
        int outs;
        int alignment;
    };
    // The home team is in the field, so 1-3 in the eighth is its own lead of two. In the ninth at
    // 2-2 with one out, a runner on second means guarding the lines and a runner on third means
    // infield in. With two outs and only third occupied, neither rule applies.
    const Case cases[] = {
        {"early", 3, 0, 0, false, true, 0, STRAT_NORMAL_DEFENCE},
        {"guard the lines late with a small lead", 8, 1, 3, true, false, 0, STRAT_GUARD_LINES},
        {"guard the lines, tied in the ninth", 9, 2, 2, true, false, 1, STRAT_GUARD_LINES},
        // The infield-in rule comes later and covers the tie too.
        {"tied in the ninth, runner on third", 9, 2, 2, false, true, 1, STRAT_INFIELD_IN},
        {"infield in late, a run behind", 8, 3, 2, false, true, 1, STRAT_INFIELD_IN},
        {"two outs: normal", 9, 2, 2, false, true, 2, STRAT_NORMAL_DEFENCE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play.SetHalfInning(c.inning, VISITORS);
        play.SetScore(c.visitors, c.home);
        play.SetBases(nullptr, c.onSecond ? &runner : nullptr, c.onThird ? &runner : nullptr);
        g.m_outs = c.outs;
        g.ChooseDefensiveAlignment();
        EXPECT_EQ(g.m_defensiveAlignment, c.alignment);
    }
}

} // namespace
