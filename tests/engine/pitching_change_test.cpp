// Pitching changes: the computer's relief decision, the choice of the reliever, the change
// with its bookkeeping, the starter check at set-up and the pitchers of record.
#include <gtest/gtest.h>

#include "ManagerFixture.h"
#include "common/randomscript.h"
#include "league/Era.h"
#include "league/League.h"
#include "league/sortkeys.h"

namespace {

using PitchingChangeTest = CManagerTest;

// One game state and one starter serve all rows, so each row writes its inputs again before asking
// for the decision. The order of the checks shows in the rows: a setting outside the scale beats
// even the must-leave flag, the flag beats a no-hitter, and a no-hitter beats the pitch count.
TEST_F(PitchingChangeTest, TheStartersDecision) {
    CGameState& g = Game();
    CPlayer& starter = play.Pitcher(HOME);
    play.AddBench(HOME, 150, 1, 200, 2);
    struct Case {
        const char* name;
        int setting;
        int gameNumber;
        bool must;
        int pitches;
        int runs;
        int hits;
        int innings;
        int inning;
        // Scripted random results for the row. Only the row where he is hit hard at setting 0
        // supplies one; the other rows expect their answer without naming a draw.
        std::vector<int> draws;
        bool change;
    };
    // The limit passed to SetPitcherGame is 100 in every row, so 101 pitches is the smallest count
    // past it and 60 is well inside. The all-star rows use 40 pitches and no runs, which leaves
    // the innings as the only thing that differs between them: three remove him, two do not.
    const Case cases[] = {
        {"no hit, past his limit", 0, 7, false, 150, 3, 0, 6, 7, {}, false},
        {"no hit, but he must leave", 0, 7, true, 50, 0, 0, 6, 7, {}, true},
        {"all-star game, three innings", 0, 5000, false, 40, 0, 0, 3, 4, {}, true},
        {"all-star game, two innings", 0, 5000, false, 40, 0, 0, 2, 3, {}, false},
        {"hits and past his limit", 0, 7, false, 150, 0, 1, 6, 7, {}, true},
        {"Normal: hit hard", 0, 7, false, 60, 9, 9, 5, 6, {2}, true},
        {"Not Often: runs never remove him", -1, 7, false, 60, 9, 9, 5, 6, {}, false},
        {"Seldom: runs never remove him", -2, 7, false, 60, 9, 9, 5, 6, {}, false},
        {"Seldom: past his limit after hits", -2, 7, false, 101, 9, 9, 5, 6, {}, true},
        {"a setting outside the scale keeps him", 3, 7, true, 200, 9, 9, 5, 6, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Era().m_useRelievers = c.setting;
        g.m_gameNumber = c.gameNumber;
        g.m_mustReplacePitcher[HOME] = c.must ? 1 : 0;
        // With the visitors batting the home team is in the field, which the decision for HOME
        // requires.
        play.SetHalfInning(c.inning, VISITORS);
        g.m_lastOutcome = OUTCOME_SINGLE;
        SetPitcherGame(starter, c.pitches, 100, c.runs, c.hits, c.innings);
        // The script has to be in place before the call, because the decision takes its draws
        // while it runs.
        randomtest::ScriptResults(c.draws);
        EXPECT_EQ(g.ShouldChangePitcher(HOME), c.change);
    }
    // Only the fielding team changes pitchers.
    EXPECT_FALSE(g.ShouldChangePitcher(VISITORS));
}

// ShouldChangePitcher also settles the pitching strategy, which is why the test reads
// m_pitchingStrategy after it. The starter has 150 pitches against a limit of 100 and has allowed
// hits, so he would normally go. The intentional walk holds him back for slot 3, the must-leave
// flag overrides that, and slot 1 gets no walk, so the usual rule applies.
TEST_F(PitchingChangeTest, NoChangeBeforeTheComputersIntentionalWalkUnlessHeMustLeave) {
    CGameState& g = Game();
    play.AddBench(HOME, 150, 1, 200, 2);
    play.SetHalfInning(7, VISITORS);
    SetPitcherGame(play.Pitcher(HOME), 150, 100, 0, 3, 6);
    struct Case {
        int slot; // 1: no walk for the second hitter
        bool must;
        bool change;
    };
    for (const Case& c : {Case{3, false, false}, Case{3, true, true}, Case{1, false, true}}) {
        SCOPED_TRACE(c.slot);
        play.PutUp(c.slot);
        g.m_batter->m_overallValues[2] = 300; // the next hitter is weaker
        // A runner on second with first base open gives the walk a base to fill without forcing
        // anybody.
        play.SetBases(nullptr, &play.Batter(VISITORS, 0), nullptr);
        g.m_mustReplacePitcher[HOME] = c.must ? 1 : 0;
        randomtest::ScriptResults({2, 1}); // the pitch-around's coin, the walk's coin
        EXPECT_EQ(g.ShouldChangePitcher(HOME), c.change);
        // The strategy stays an intentional walk for slot 3 even in the row where the pitcher must
        // leave, so the flag changes the answer but not the plan for the batter.
        EXPECT_EQ(g.m_pitchingStrategy, c.slot == 3 ? STRAT_INTENTIONAL_WALK : STRAT_PITCH);
        // The batter belongs to the shared game, so his raised value is taken back before the next
        // row puts up a hitter.
        g.m_batter->m_overallValues[2] = 0;
    }
}

// A reliever's turn in the all-star game ends after two innings, where the starter's case above
// needs three. With 20 pitches of 50, no runs and no hits, nothing but the innings can remove him.
TEST_F(PitchingChangeTest, AllStarRelieversGoAfterTwoInnings) {
    CGameState& g = Game();
    CPlayer& reliever = PutRelieverOnMound(play, HOME, 150);
    play.AddBench(HOME, 151, 1, 200, 2);
    g.m_gameNumber = 5000;
    play.SetHalfInning(5, VISITORS);
    for (int innings : {1, 2}) {
        SetPitcherGame(reliever, 20, 50, 0, 0, innings);
        EXPECT_EQ(g.ShouldChangePitcher(HOME), innings == 2);
    }
}

// The decision and the change are separate steps. ShouldChangePitcher answers yes without asking
// whether anybody can come in, and ChangePitcher, finding no reliever, must leave the game exactly
// as it was.
TEST_F(PitchingChangeTest, WithoutAnyRelieverTheComputerChangesNothing) {
    CGameState& g = Game();
    CPlayer& starter = play.Pitcher(HOME);
    // Injury, the must-leave flag, 200 pitches and nine runs all speak against him, so only the
    // empty bullpen can explain why he stays.
    starter.m_healthStatus = GAME_STATUS_INJURED;
    g.m_mustReplacePitcher[HOME] = 1;
    SetPitcherGame(starter, 200, 100, 9, 9, 6);
    EXPECT_TRUE(g.ShouldChangePitcher(HOME));
    g.ChangePitcher(HOME);
    EXPECT_EQ(g.m_pitcher, &starter);
    EXPECT_EQ(g.m_pitchersUsed[HOME].size(), 1u);
    // The must-leave flag stays set because the need has not been met, and no change is marked as
    // pending.
    EXPECT_EQ(g.m_mustReplacePitcher[HOME], 1);
    EXPECT_EQ(g.m_pitchingChangePending, 0);
}

// Each pass asks for the same reliever and then removes the one found, so the search has to move
// one step further down: closer, setup, middle relief, mop-up and finally a pitcher who stands on
// no list.
TEST_F(PitchingChangeTest, ACallForTheCloserFallsBackThroughTheBullpen) {
    CGameState& g = Game();
    CTeam& home = *g.m_teams[HOME];
    CPlayer& closer = play.AddBench(HOME, 150, 1, 200, 3);
    CPlayer& setup = play.AddBench(HOME, 151, 1, 200, 2);
    CPlayer& middle = play.AddBench(HOME, 152, 1, 200, 2);
    CPlayer& mopUp = play.AddBench(HOME, 153, 1, 200, 2);
    CPlayer& busy = play.AddBench(HOME, 154, 1, 200, 2);
    CPlayer& fresh = play.AddBench(HOME, 155, 1, 200, 2);
    // Neither of these two is on a bullpen list. The last pass has to choose between them and
    // takes the one with 3 games this season over the one with 40.
    busy.m_seasonPitching.m_games = 40;
    fresh.m_seasonPitching.m_games = 3;
    home.m_closers[0] = closer.m_id;
    home.m_closers[1] = 999; // not on the roster: skipped
    home.m_setupRelievers[0] = setup.m_id;
    home.m_middleRelievers[0] = middle.m_id;
    home.m_mopUpRelievers[0] = mopUp.m_id;
    // ChooseRelieverId is not told the side, so the team whose bullpen is searched is set in the
    // game state first.
    g.m_currentTeam = &home;
    for (CPlayer* expected : {&closer, &setup, &middle, &mopUp, &fresh}) {
        SCOPED_TRACE(expected->m_id);
        EXPECT_EQ(g.ChooseRelieverId(3, 2), expected->m_id);
        // A removed pitcher may not return, which takes him out of the next pass.
        expected->m_healthStatus = GAME_STATUS_REMOVED;
    }
    // The sort direction is a global that outlives the call, so it has to read descending when the
    // searches are done.
    EXPECT_EQ(g_sortDescending, 1);
}

// One change is followed through every record it touches: both pitchers' statistics, the fielders,
// the list of pitchers used, the flags of the game and, where the pitcher bats, the lineup.
TEST_F(PitchingChangeTest, TheChangeKeepsTheBooks) {
    struct Case {
        const char* name;
        bool designatedHitter;
        bool postseason;
    };
    for (const Case& c : {Case{"regular season", true, false}, Case{"postseason", true, true},
                          Case{"pitcher bats", false, false}}) {
        SCOPED_TRACE(c.name);
        // A change cannot be undone, since it removes the starter and counts appearances, so every
        // row plays on its own state.
        CPlayState fresh;
        fresh.TakeTheField();
        CGameState& g = fresh.Game();
        if (!c.designatedHitter)
            DropDesignatedHitter(fresh);
        g_league->m_isPostseason = c.postseason ? 1 : 0;
        CPlayer& starter = fresh.Pitcher(HOME);
        CPlayer& reliever = fresh.AddBench(HOME, 150, 1, 200, 2);
        reliever.m_isWarmingUp = 1;
        // Visitors 1, home 3: a lead of two, which makes the reliever's entry a save situation.
        fresh.SetScore(1, 3);
        // These two runners become the starter's runners left and the reliever's inherited
        // runners.
        fresh.SetBases(&fresh.Batter(VISITORS, 0), &fresh.Batter(VISITORS, 1), nullptr);
        g.m_outs = 1;
        // A value other than zero, so that the reset by the change can be seen.
        g.m_strikeoutsThisInning = 2;
        g.m_mustReplacePitcher[HOME] = 1;
        // The reliever is chosen beforehand, so the change uses him and this test does not depend
        // on how the bullpen is searched.
        g.m_substituteChosen = true;
        g.m_chosenSubstitute = &reliever;

        g.ChangePitcher(HOME);

        // Works as a factor for the regular-season counts: two runners give 2 * 1 = 2 in the
        // regular season and 2 * 0 = 0 in the postseason.
        const int regular = c.postseason ? 0 : 1;
        EXPECT_EQ(starter.m_healthStatus, GAME_STATUS_REMOVED);
        EXPECT_EQ(starter.m_seasonPitching.m_runnersLeft, 2 * regular);
        EXPECT_EQ(reliever.m_seasonPitching.m_inheritedRunners, 2 * regular);
        EXPECT_EQ(reliever.m_seasonPitching.m_reliefAppearances, regular);
        // The game and weekly lines count the appearance in either kind of game. The season, month
        // and home lines count it only in the regular season, the postseason line only in the
        // postseason.
        EXPECT_EQ(reliever.m_gamePitching.m_games, 1);
        EXPECT_EQ(reliever.m_pitchingThisWeek.m_games, 1);
        EXPECT_EQ(reliever.m_seasonPitching.m_games, regular);
        EXPECT_EQ(reliever.m_pitchingPostseason.m_games, 1 - regular);
        EXPECT_EQ(reliever.m_pitchingByMonth[1].m_games, regular); // the league's month is May
        EXPECT_EQ(reliever.m_pitchingHome.m_games, regular);
        EXPECT_EQ(reliever.m_pitchingAway.m_games, 0);
        EXPECT_EQ(reliever.m_seasonPitching.m_saveOpportunities, regular);
        // The save and hold flags describe this game and are set in the postseason too, although
        // the save opportunity above is then not counted.
        EXPECT_EQ(reliever.m_inSaveSituation, 1);
        EXPECT_EQ(reliever.m_inHoldSituation, 1);
        EXPECT_EQ(reliever.m_isWarmingUp, 0);
        EXPECT_EQ(reliever.m_healthStatus, GAME_STATUS_IN_GAME);
        EXPECT_EQ(reliever.m_gamePosition, POSITION_PITCHER);
        EXPECT_EQ(g.m_pitcher, &reliever);
        EXPECT_EQ(g.m_teams[HOME]->m_fielders[0], &reliever);
        // After the change m_startingPitchers holds the man now on the mound, not the one who
        // began the game. The order of appearance is kept in m_pitchersUsed instead.
        EXPECT_EQ(g.m_startingPitchers[HOME], &reliever);
        EXPECT_EQ(g.m_pitchersUsed[HOME].back(), &reliever);
        EXPECT_EQ(g.m_pitchersUsed[HOME].size(), 2u);
        EXPECT_EQ(g.m_strikeoutsThisInning, 0);
        EXPECT_EQ(g.m_pitchingChangePending, 1);
        EXPECT_EQ(g.m_mustReplacePitcher[HOME], 0);
        // The choice is used up by the change, so a later change does not bring in the same man
        // again.
        EXPECT_FALSE(g.m_substituteChosen);
        if (!c.designatedHitter) {
            // Without a designated hitter the reliever also takes over the pitcher's place in the
            // batting order. Index 8 is the ninth slot, and its list of players gets him as the
            // latest entry.
            EXPECT_EQ(LineupSlot(*g.m_teams[HOME], 8).m_playerId, reliever.m_id);
            EXPECT_EQ(LineupSlot(*g.m_teams[HOME], 8).m_position, POSITION_PITCHER);
            EXPECT_EQ(g.m_slotPlayers[HOME][8].back(), &reliever);
        }
        g_league->m_isPostseason = 0;
    }
}

// The tying run is on deck when the runners, the batter and the next hitter together equal the
// lead. With a lead of 4 and two runners that is 2 + 1 + 1 = 4, a save situation; with one runner
// it is 3, one short. Bases loaded stretch it to a lead of 5. A tie or a deficit never qualifies,
// however many are on base.
TEST_F(PitchingChangeTest, ASaveSituationIsALeadOfOneToThreeOrTheTyingRunOnDeck) {
    struct Case {
        int lead;
        int runners;
        bool save;
    };
    for (const Case& c : {Case{1, 0, true}, Case{3, 0, true}, Case{4, 2, true}, Case{4, 1, false},
                          Case{5, 3, true}, Case{0, 3, false}, Case{-2, 3, false}}) {
        SCOPED_TRACE(testing::Message() << c.lead << " " << c.runners);
        CPlayState fresh;
        fresh.TakeTheField();
        CGameState& g = fresh.Game();
        CPlayer& reliever = fresh.AddBench(HOME, 150, 1, 200, 2);
        // The visitors stay at 5 and the home score carries the lead, so a lead of -2 is a score
        // of 5 to 3.
        fresh.SetScore(5, 5 + c.lead);
        fresh.SetBases(c.runners >= 1 ? &fresh.Batter(VISITORS, 0) : nullptr,
                       c.runners >= 2 ? &fresh.Batter(VISITORS, 1) : nullptr,
                       c.runners >= 3 ? &fresh.Batter(VISITORS, 2) : nullptr);
        g.m_substituteChosen = true;
        g.m_chosenSubstitute = &reliever;
        g.ChangePitcher(HOME);
        EXPECT_EQ(reliever.m_inSaveSituation, c.save ? 1 : 0);
        EXPECT_EQ(reliever.m_seasonPitching.m_saveOpportunities, c.save ? 1 : 0);
    }
}

// One game runs through four updates. UpdatePitchersOfRecord compares the score with the
// remembered m_leader and reads the scoring log to find the run that changed the lead, so both
// have to be set up before each call.
TEST_F(PitchingChangeTest, ThePitchersOfRecordFollowTheLead) {
    CGameState& g = Game();
    CPlayer& visitorsStarter = play.Pitcher(VISITORS);
    CPlayer& homeStarter = play.Pitcher(HOME);
    CPlayer& earlier = play.AddBench(HOME, 150, 1, 200, 2);
    play.SetHalfInning(9, VISITORS);

    // The home team led 2-1 with its pitcher in a save situation; two runs score, the
    // first charged to a pitcher who left before: the second, the go-ahead run, is his.
    play.SetScore(1, 2);
    g.m_leader = HOME;
    homeStarter.m_inSaveSituation = 1;
    homeStarter.m_inHoldSituation = 1;
    // A running streak, so that its reset by the blown save shows.
    homeStarter.m_consecutiveSavesConverted = 5;
    CPlayer& tying = play.Batter(VISITORS, 0);
    CPlayer& goAhead = play.Batter(VISITORS, 1);
    tying.m_responsiblePitcher = &earlier;
    goAhead.m_responsiblePitcher = &homeStarter;
    // The log is in scoring order. From 1-2 the first run ties at 2-2 and the second makes it 3-2,
    // so the pitcher charged with the second entry loses.
    g.m_scoringLog = {&tying, &goAhead};
    play.SetScore(3, 2);
    g.UpdatePitchersOfRecord();
    EXPECT_EQ(g.m_leader, VISITORS);
    EXPECT_EQ(g.m_winningPitcher, &visitorsStarter);
    EXPECT_EQ(g.m_losingPitcher, &homeStarter);
    EXPECT_EQ(homeStarter.m_seasonPitching.m_blownSaves, 1);
    EXPECT_EQ(homeStarter.m_consecutiveSavesConverted, 0);
    EXPECT_EQ(homeStarter.m_inSaveSituation, 0);
    EXPECT_EQ(homeStarter.m_inHoldSituation, 0);

    // Nothing changes while the same team leads.
    g.m_scoringLog = {&tying};
    play.SetScore(4, 2);
    g.UpdatePitchersOfRecord();
    EXPECT_EQ(g.m_losingPitcher, &homeStarter);

    // The home team ties: nobody is of record; it goes ahead: its pitcher wins.
    play.SetHalfInning(9, HOME);
    CPlayer& homeRunner = play.Batter(HOME, 0);
    homeRunner.m_responsiblePitcher = &visitorsStarter;
    // Two runs bring the home team from 2 to 4, level with the visitors, and a tie clears both
    // pitchers of record.
    g.m_scoringLog = {&homeRunner, &homeRunner};
    play.SetScore(4, 4);
    g.UpdatePitchersOfRecord();
    EXPECT_EQ(g.m_leader, 2);
    EXPECT_EQ(g.m_winningPitcher, nullptr);
    EXPECT_EQ(g.m_losingPitcher, nullptr);
    // The log now holds just the run that breaks the tie, and the visitors' starter is responsible
    // for it.
    g.m_scoringLog = {&homeRunner};
    play.SetScore(4, 5);
    g.UpdatePitchersOfRecord();
    EXPECT_EQ(g.m_winningPitcher, &homeStarter);
    EXPECT_EQ(g.m_losingPitcher, &visitorsStarter);
}

// The score goes from 0-1 to 3-1, so the second run is the one that takes the lead. The log holds
// none or one, never that run, and the loss falls to the pitcher on the mound.
TEST_F(PitchingChangeTest, BlownSavesCountInTheRegularSeasonOnlyAndAShortLogChargesTheTrailingMound) {
    struct Case {
        bool postseason;
        int logged; // runs in the scoring log; the lead changes by three
    };
    for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.postseason);
        CPlayState fresh;
        fresh.TakeTheField();
        CGameState& g = fresh.Game();
        g_league->m_isPostseason = c.postseason ? 1 : 0;
        CPlayer& homeStarter = fresh.Pitcher(HOME);
        CPlayer& reliever = PutRelieverOnMound(fresh, HOME, 150);
        reliever.m_inSaveSituation = 1;
        reliever.m_consecutiveSavesConverted = 7;
        CPlayer& runner = fresh.Batter(VISITORS, 0);
        // The logged runner is charged to the starter. If the update settled for the last entry it
        // has, the starter would lose instead of the reliever.
        runner.m_responsiblePitcher = &homeStarter;
        g.m_leader = HOME;
        fresh.SetScore(0, 1);
        g.m_scoringLog.assign(c.logged, &runner);
        fresh.SetScore(3, 1);
        g.UpdatePitchersOfRecord();
        EXPECT_EQ(reliever.m_seasonPitching.m_blownSaves, c.postseason ? 0 : 1);
        // The streak of converted saves ends in the postseason as well, though no blown save is
        // counted there.
        EXPECT_EQ(reliever.m_consecutiveSavesConverted, 0);
        EXPECT_EQ(g.m_losingPitcher, &reliever);
        g_league->m_isPostseason = 0;
    }
}

// The two obstacles lead to different replacements. A starter who pitched yesterday gives way to
// the rotation's previous slot if that man is fit, while an injured one is replaced by the spare
// starter even though the previous slot is available. Where a human makes the substitutions, the
// scheduled man stays despite both.
TEST_F(PitchingChangeTest, TheStarterCheckAtSetUp) {
    struct Case {
        const char* name;
        bool pitchedYesterday;
        int lastSlotStatus; // of the rotation's slot before today's
        int starterStatus;
        bool human;
        int expected; // 0 the scheduled starter, 1 the rotation's previous slot, 2 the spare starter
    };
    const Case cases[] = {
        {"rested and healthy", false, 0, GAME_STATUS_AVAILABLE, false, 0},
        {"pitched yesterday", true, 0, GAME_STATUS_AVAILABLE, false, 1},
        {"pitched yesterday, previous slot tired", true, GAME_STATUS_TIRED, GAME_STATUS_AVAILABLE, false, 2},
        {"injured", false, 0, GAME_STATUS_INJURED, false, 2},
        {"a human's substitutions", true, 0, GAME_STATUS_INJURED, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayState fresh;
        CGameState& g = fresh.Game();
        CTeam& home = *g.m_teams[HOME];
        CPlayer& scheduled = fresh.Pitcher(HOME);
        CPlayer& second = fresh.AddBench(HOME, 150, 1, 200, 1);
        CPlayer& last = fresh.AddBench(HOME, 151, 1, 200, 1);
        CPlayer& spare = fresh.AddBench(HOME, 152, 1, 200, 2);
        // The spare is outside the rotation, and this starter's duration is what sets him apart
        // from an ordinary reliever.
        spare.m_durationAsStarter = 2;
        home.m_rotation[0] = scheduled.m_id;
        home.m_rotation[1] = second.m_id;
        home.m_rotation[2] = last.m_id;
        home.m_rotation[3] = 999; // not on the roster
        home.m_rotationSize = 3;
        // Today's starter is in slot 0 and the pointer already stands on the next one. The slot
        // before today's therefore wraps round to slot 2, the last of three.
        home.m_nextStarter = 1;
        // The last of the recent entries stands for yesterday; 25 pitches there are enough to hold
        // him back.
        scheduled.m_recentPitches[4] = c.pitchedYesterday ? 25 : 0;
        scheduled.m_healthStatus = static_cast<uint8_t>(c.starterStatus);
        last.m_healthStatus = static_cast<uint8_t>(c.lastSlotStatus);
        // The control flags lie in pairs, one for each side, hence the kind of control times two
        // plus the side.
        g.m_humanControl[CONTROL_SUBSTITUTIONS * 2 + HOME] = c.human ? 1 : 0;
        g.m_currentTeam = &home;
        g.CheckStartingPitcher(HOME);
        CPlayer* expected[] = {&scheduled, &last, &spare};
        EXPECT_EQ(home.m_fielders[0], expected[c.expected]);
    }
}

// ChooseReliefRole returns the role and also records the call for a closer. In these rows role 3
// always leaves m_closerIn set and the other roles leave it clear.
TEST_F(PitchingChangeTest, TheReliefRoleByInningScoreAndPitchersUsed) {
    struct Case {
        const char* name;
        bool starterPitching;
        bool closerIn;
        int inning;
        int visitors;
        int home;
        std::vector<int> draws;
        int role;
        int closerAfter;
    };
    // Once the closer has been called, role 3 stays even in the sixth inning. A run behind in the
    // ninth the answer hangs on a coin: a draw of 1 brings role 3, a draw of 2 role 1.
    const Case cases[] = {
        {"starter, blowout", true, false, 5, 0, 10, {}, 0, 0},
        {"starter, middle innings", true, false, 5, 2, 3, {}, 1, 0},
        {"starter, close eighth", true, false, 8, 2, 3, {}, 2, 0},
        {"starter, ninth with a small lead", true, false, 9, 2, 4, {}, 3, 1},
        {"starter, ninth behind", true, false, 9, 4, 2, {}, 1, 0},
        {"reliever, closer already called", false, true, 6, 2, 4, {}, 3, 1},
        {"reliever, tied ninth", false, false, 9, 3, 3, {}, 3, 1},
        {"reliever, ninth a run behind, coin up", false, false, 9, 3, 2, {1}, 3, 1},
        {"reliever, ninth a run behind, coin down", false, false, 9, 3, 2, {2}, 1, 0},
        {"reliever, late and not close", false, false, 8, 1, 6, {}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayState fresh;
        // A fresh state has the starter on the mound, so only the reliever rows need a change of
        // pitcher first.
        if (!c.starterPitching)
            PutRelieverOnMound(fresh, HOME, 150);
        CGameState& game = fresh.Game();
        fresh.SetHalfInning(c.inning, VISITORS);
        fresh.SetScore(c.visitors, c.home);
        game.m_closerIn[HOME] = c.closerIn ? 1 : 0;
        randomtest::ScriptResults(c.draws);
        EXPECT_EQ(game.ChooseReliefRole(HOME), c.role);
        EXPECT_EQ(game.m_closerIn[HOME], c.closerAfter);
    }
}

TEST_F(PitchingChangeTest, APlatoonRelieverMustBeClearlyStrongerAgainstThisBatter) {
    CGameState& g = Game();
    CTeam& home = *g.m_teams[HOME];
    CPlayer& onMound = play.Pitcher(HOME);
    onMound.m_throws = 'R';
    // The return type is spelled out as a reference; without it the lambda would return a copy,
    // and later changes would miss the player on the bench.
    auto reliever = [&](int id, char throws, int value) -> CPlayer& {
        CPlayer& player = play.AddBench(HOME, id, 1, 200, 2);
        player.m_throws = throws;
        player.m_overallValues[2] = static_cast<int16_t>(value);
        player.m_pitchLimit = 50;
        return player;
    };
    CPlayer& lefty = reliever(150, 'L', 300);  // 270 against a right-handed batter
    CPlayer& righty = reliever(151, 'R', 250); // 275
    // The order of this list decides who is looked at first.
    home.m_setupRelievers[0] = lefty.m_id;
    home.m_setupRelievers[1] = righty.m_id;
    play.PutUp(1); // bats right
    struct Case {
        const char* name;
        int useRelievers;
        int onMoundValue;
        bool rightyAvailable;
        CPlayer* chosen;
    };
    // Against 200 the bar is 1.1 * 200 = 220. Both relievers clear it, and the lefty is taken as
    // the first, although the righty's 275 is higher. Against 260 the bar is 286 and neither 270
    // nor 275 reaches it.
    const Case cases[] = {
        {"the first above 1.1 times the pitcher on the mound", 0, 200, true, &lefty},
        {"nobody clearly stronger", 0, 260, true, nullptr},
        {"a short bullpen when relievers are used seldom", -1, 200, false, nullptr},
        {"one spare arm is enough otherwise", 0, 200, false, &lefty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Era().m_useRelievers = c.useRelievers;
        onMound.m_overallValues[2] = static_cast<int16_t>(c.onMoundValue);
        righty.m_healthStatus = c.rightyAvailable ? GAME_STATUS_AVAILABLE : GAME_STATUS_REMOVED;
        // Only the flag is cleared here. The pointer still names the lefty after the first row, so
        // a search that finds nobody has to set it to null itself.
        g.m_substituteChosen = false;
        EXPECT_EQ(g.FindPlatoonReliever(), c.chosen != nullptr);
        EXPECT_EQ(g.m_chosenSubstitute, c.chosen);
        EXPECT_EQ(g.m_substituteChosen, c.chosen != nullptr);
    }
}

} // namespace
