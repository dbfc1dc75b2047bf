// Replacing a player hurt on a play or a batter ejected: the computer's substitute, the
// lineup change screen of a human side, and the cases where nobody comes in.
#include <functional>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/RecordingGameSeams.h"

namespace {

// A lineup change screen that does what the test tells it and counts its runs.
class CScriptedLineupScreen : public CGameScreen {
public:
    void RunLineupChange(CGameState& game, CTeam& team, int mode) override {
        ++m_runs;
        EXPECT_EQ(mode, 0);
        if (m_onRun)
            m_onRun(game, team);
    }

    std::function<void(CGameState&, CTeam&)> m_onRun;
    int m_runs = 0;
};

class InjuryReplacementTest : public ::testing::Test {
protected:
    InjuryReplacementTest() {
        play.TakeTheField();
        game.m_screen = &screen;
    }

    void HumanSubstitutions(int team) { game.m_humanControl[CONTROL_SUBSTITUTIONS * 2 + team] = 1; }
    // A runner on second hurt on the play, charged to a pitcher who has left.
    CPlayer& HurtRunnerOnSecond() {
        CPlayer& runner = play.Batter(VISITORS, 4);
        play.SetBases(nullptr, &runner, nullptr);
        runner.m_responsiblePitcher = &earlier;
        runner.m_healthStatus = GAME_STATUS_INJURED;
        game.m_injuredPlayer = &runner;
        game.m_injuryStoppage = 1;
        return runner;
    }

    CRecordingAnnouncer announcer;
    CScriptedLineupScreen screen;
    CPlayState play;
    CGameState& game = play.Game();
    CPlayer& earlier = play.AddBench(HOME, 99, 1, 200, 2);
};

TEST_F(InjuryReplacementTest, HurtRunnerMakesWayForTheBestNonPitcher) {
    CPlayer& runner = HurtRunnerOnSecond();
    play.AddBench(VISITORS, 100, 1, 400, 2); // pitchers are not asked
    CPlayer& best = play.AddBench(VISITORS, 101, 7, 250);
    play.AddBench(VISITORS, 102, 8, 200);
    game.ReplaceInjuredRunner();
    EXPECT_EQ(LineupSlot(*game.m_teams[VISITORS], 4).m_playerId, best.m_id);
    EXPECT_EQ(LineupSlot(*game.m_teams[VISITORS], 4).m_position, POSITION_PINCH_RUNNER);
    EXPECT_EQ(game.m_runnerOnSecond, &best);
    // He is charged to the pitcher on the mound now.
    EXPECT_EQ(best.m_responsiblePitcher, &play.Pitcher(HOME));
    EXPECT_EQ(runner.m_healthStatus, GAME_STATUS_INJURED);
    EXPECT_EQ(game.m_mustReplacePitcher[VISITORS], 0);
    EXPECT_EQ(screen.m_runs, 0);
}

TEST_F(InjuryReplacementTest, ReplacingThePitchersBattingSlotMeansANewPitcher) {
    HurtRunnerOnSecond();
    game.m_pitcherBattingSlot[VISITORS] = 4; // a pinch hitter for the pitcher got hurt
    play.AddBench(VISITORS, 100, 7, 250);
    game.ReplaceInjuredRunner();
    EXPECT_EQ(game.m_mustReplacePitcher[VISITORS], 1);
}

TEST_F(InjuryReplacementTest, WithoutANonPitcherTheRunnerAndTheEjectedStay) {
    CPlayer& runner = HurtRunnerOnSecond();
    game.m_pitcherBattingSlot[VISITORS] = 4;
    play.AddBench(VISITORS, 100, 1, 400, 2);
    game.ReplaceInjuredRunner();
    EXPECT_EQ(game.m_runnerOnSecond, &runner);
    EXPECT_EQ(LineupSlot(*game.m_teams[VISITORS], 4).m_playerId, runner.m_id);
    EXPECT_EQ(game.m_mustReplacePitcher[VISITORS], 0);

    CPlayer& batter = play.Batter(VISITORS, 6);
    game.ReplaceEjectedBatter(6);
    EXPECT_EQ(batter.m_healthStatus, GAME_STATUS_EJECTED);
    EXPECT_EQ(LineupSlot(*game.m_teams[VISITORS], 6).m_playerId, batter.m_id);
    EXPECT_EQ(LineupSlot(*game.m_teams[VISITORS], 6).m_position, POSITION_CENTER_FIELD);
}

TEST_F(InjuryReplacementTest, EjectedBatterAndFightingRunnerAreReplaced) {
    CPlayer& ejected = play.Batter(VISITORS, 6);
    CPlayer& first = play.AddBench(VISITORS, 100, 7, 250);
    CPlayer& second = play.AddBench(VISITORS, 101, 7, 200);
    game.m_pitcherBattingSlot[VISITORS] = 6;
    game.ReplaceEjectedBatter(6);
    EXPECT_EQ(LineupSlot(*game.m_teams[VISITORS], 6).m_playerId, first.m_id);
    EXPECT_EQ(LineupSlot(*game.m_teams[VISITORS], 6).m_position, POSITION_PINCH_RUNNER);
    EXPECT_EQ(ejected.m_healthStatus, GAME_STATUS_EJECTED); // not merely removed
    EXPECT_EQ(game.m_mustReplacePitcher[VISITORS], 1);

    // The batter hit by the pitch who then fought: he is replaced on first, and his runner
    // is still charged to the pitcher who hit him.
    CPlayer& fighter = play.Batter(VISITORS, 0);
    play.SetBases(&fighter, nullptr, nullptr);
    fighter.m_responsiblePitcher = &earlier;
    fighter.m_healthStatus = GAME_STATUS_EJECTED;
    game.ReplaceInjuredBatter();
    EXPECT_EQ(game.m_runnerOnFirst, &second);
    EXPECT_EQ(second.m_responsiblePitcher, &earlier);
    EXPECT_EQ(fighter.m_healthStatus, GAME_STATUS_EJECTED);
}

TEST_F(InjuryReplacementTest, HurtFielderGetsTheSubstituteForHisPosition) {
    CPlayer& hurt = play.Batter(HOME, 5); // the left fielder
    hurt.m_healthStatus = GAME_STATUS_INJURED;
    game.m_injuredPlayer = &hurt;
    game.m_injuryStoppage = 1;
    // A hurt runner nobody could replace stays where he is.
    CPlayer& runner = play.Batter(VISITORS, 2);
    runner.m_healthStatus = GAME_STATUS_INJURED;
    play.SetBases(&runner, nullptr, nullptr);
    play.AddBench(HOME, 100, 2, 300);
    CPlayer& left = play.AddBench(HOME, 101, 7, 200);
    game.ReplaceInjuredFielder();
    EXPECT_EQ(game.m_runnerOnFirst, &runner);
    EXPECT_EQ(LineupSlot(*game.m_teams[HOME], 5).m_playerId, left.m_id);
    EXPECT_EQ(LineupSlot(*game.m_teams[HOME], 5).m_position, POSITION_LEFT_FIELD);
    EXPECT_EQ(game.m_teams[HOME]->m_fielders[POSITION_LEFT_FIELD - 1], &left);
    EXPECT_EQ(hurt.m_healthStatus, GAME_STATUS_INJURED);
}

TEST_F(InjuryReplacementTest, HumanSideChoosesOnTheLineupScreen) {
    HumanSubstitutions(VISITORS);
    CPlayer& runner = HurtRunnerOnSecond();
    CPlayer& chosen = play.AddBench(VISITORS, 100, 7, 100);
    play.AddBench(VISITORS, 101, 7, 300);
    screen.m_onRun = [&](CGameState& g, CTeam& team) {
        // The hurt player's entry is empty while the user chooses.
        EXPECT_EQ(LineupSlot(team, 4).m_playerId, 0);
        EXPECT_EQ(LineupSlot(team, 4).m_position, 0);
        g.PutPlayerInLineup(4, chosen.m_id, POSITION_PINCH_RUNNER, team, VISITORS);
    };
    game.ReplaceInjuredRunner();
    EXPECT_EQ(screen.m_runs, 1);
    EXPECT_EQ(game.m_runnerOnSecond, &chosen);
    EXPECT_EQ(chosen.m_responsiblePitcher, &play.Pitcher(HOME));
    EXPECT_EQ(game.m_skipPause, 1);
    EXPECT_EQ(runner.m_healthStatus, GAME_STATUS_INJURED);
}

TEST_F(InjuryReplacementTest, EntryTheScreenLeavesEmptyIsFilledByTheComputer) {
    HumanSubstitutions(VISITORS);
    HurtRunnerOnSecond();
    CPlayer& best = play.AddBench(VISITORS, 101, 7, 300);
    game.ReplaceInjuredRunner(); // the screen does nothing
    EXPECT_EQ(screen.m_runs, 1);
    EXPECT_EQ(LineupSlot(*game.m_teams[VISITORS], 4).m_playerId, best.m_id);
    EXPECT_EQ(game.m_runnerOnSecond, &best);

    // Nobody to fill it either: the slot keeps its player, so no batter is missing.
    CPlayer& batter = play.Batter(VISITORS, 7);
    game.ReplaceEjectedBatter(7);
    EXPECT_EQ(LineupSlot(*game.m_teams[VISITORS], 7).m_playerId, batter.m_id);
    EXPECT_EQ(LineupSlot(*game.m_teams[VISITORS], 7).m_position, POSITION_RIGHT_FIELD);
}

TEST_F(InjuryReplacementTest, PitcherHurtOnTheLastOutIsNotReplaced) {
    HumanSubstitutions(HOME);
    struct Case {
        const char* name;
        int inning;
        int battingTeam;
        int outs;
        int runs[2];
        bool replaced;
    };
    const Case cases[] = {
        {"the home team holds on in the ninth", 9, VISITORS, 3, {2, 3}, false},
        {"the home team's last out", 10, HOME, 3, {4, 3}, false},
        {"the visitors tie it: the game goes on", 9, VISITORS, 3, {3, 3}, true},
        {"an out to go", 9, VISITORS, 2, {2, 3}, true},
        {"the eighth", 8, VISITORS, 3, {2, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CScriptedLineupScreen fresh;
        game.m_screen = &fresh;
        play.SetHalfInning(c.inning, c.battingTeam);
        game.m_outs = c.outs;
        play.SetScore(c.runs[0], c.runs[1]);
        const int fielding = 1 - c.battingTeam;
        game.m_humanControl[CONTROL_SUBSTITUTIONS * 2 + fielding] = 1;
        game.ReplaceInjuredPitcher();
        EXPECT_EQ(fresh.m_runs, c.replaced ? 1 : 0);
        game.m_screen = &screen;
    }
}

TEST_F(InjuryReplacementTest, HumanSideChoosesTheNextPitcher) {
    HumanSubstitutions(HOME);
    CPlayer& hurt = play.Pitcher(HOME);
    CPlayer& reliever = play.AddBench(HOME, 100, 1, 200, 2);
    screen.m_onRun = [&](CGameState& g, CTeam&) {
        EXPECT_EQ(g.m_startingPitchers[HOME], nullptr);
        g.m_startingPitchers[HOME] = &reliever;
    };
    game.m_substituteChosen = true;
    game.ReplaceInjuredPitcher();
    EXPECT_FALSE(game.m_substituteChosen);
    EXPECT_EQ(game.m_startingPitchers[HOME], &reliever);
    EXPECT_EQ(reliever.m_isWarmedUp, 1);
    EXPECT_EQ(game.m_skipPause, 1);

    // No pitcher chosen: the hurt one stays for the computer's change, which has nobody
    // here; the pitcher's batting entry keeps him.
    game.m_useDH = false;
    LineupSlot(*game.m_teams[HOME], 8) = CGameLineupEntry{hurt.m_id, POSITION_PITCHER};
    game.m_startingPitchers[HOME] = &hurt;
    screen.m_onRun = [](CGameState& g, CTeam& team) {
        EXPECT_EQ(LineupSlot(team, 8).m_playerId, 0);
        EXPECT_EQ(g.m_startingPitchers[HOME], nullptr);
    };
    game.ReplaceInjuredPitcher();
    EXPECT_EQ(game.m_startingPitchers[HOME], &hurt);
    EXPECT_EQ(LineupSlot(*game.m_teams[HOME], 8).m_playerId, hurt.m_id);
    EXPECT_EQ(LineupSlot(*game.m_teams[HOME], 8).m_position, POSITION_PITCHER);
    EXPECT_EQ(hurt.m_isWarmedUp, 0);
}

} // namespace
