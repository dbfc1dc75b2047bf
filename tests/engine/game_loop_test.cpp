// The end of a plate appearance: the batting order, the change of sides, innings and the end
// of the game.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "common/randomscript.h"
#include "support/RecordingGameSeams.h"

namespace {

// The announcer is declared before the play state, so it is already listening when the game is
// built. game refers into play and lives only as long as it does.
class GameLoopTest : public ::testing::Test {
protected:
    void TearDown() override { randomtest::Reset(); }
    // Three outs in the half inning just played.
    void EndHalfInning() {
        // Setting the outs by hand makes the next call see a finished half inning without playing
        // one.
        game.m_outs = 3;
        game.EndPlateAppearance();
    }

    CRecordingAnnouncer announcer;
    CPlayState play;
    CGameState& game = play.Game();
};

// Each row gives the half inning that has just ended and its score. The inning moves on to 10 even
// when the bottom of the ninth ends the game, but the innings played stay at 9; only a tie takes
// both to 10.
TEST_F(GameLoopTest, GameEndsOnlyFromTheNinthAndNeverTied) {
    struct Case {
        const char* name;
        int inning, battingTeam, visitors, home;
        bool over;
        int nextInning, nextBatting, inningsPlayed;
    };
    const Case cases[] = {
        {"home ahead after the top of the 9th", 9, VISITORS, 1, 3, true, 9, HOME, 9},
        {"visitors ahead after the top of the 9th", 9, VISITORS, 3, 1, false, 9, HOME, 9},
        {"tied after the bottom of the 9th", 9, HOME, 2, 2, false, 10, VISITORS, 10},
        {"home behind after the bottom of the 9th", 9, HOME, 3, 2, true, 10, VISITORS, 9},
        {"home ahead after the top of the 8th", 8, VISITORS, 1, 3, false, 8, HOME, 8},
        {"home behind after the bottom of the 8th", 8, HOME, 3, 2, false, 9, VISITORS, 9},
        {"home ahead after the top of the 14th", 14, VISITORS, 4, 5, true, 14, HOME, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder and play state for each row, so the event counts below belong to one half
        // inning only.
        CRecordingAnnouncer heard;
        CPlayState fresh;
        CGameState& g = fresh.Game();
        fresh.SetHalfInning(c.inning, c.battingTeam);
        fresh.SetScore(c.visitors, c.home);
        // A runner is left on base so that the check for empty bases has something to prove.
        fresh.SetBases(&fresh.Batter(c.battingTeam, 3), nullptr, nullptr);
        g.m_outs = 3;
        g.EndPlateAppearance();
        EXPECT_EQ(g.m_gameOver, c.over);
        EXPECT_EQ(g.m_inning, c.nextInning);
        EXPECT_EQ(g.m_battingTeam, c.nextBatting);
        // The sides are 0 and 1, so 1 minus the batting side is the fielding side.
        EXPECT_EQ(g.m_fieldingTeam, 1 - c.nextBatting);
        EXPECT_EQ(g.m_inningsPlayed, c.inningsPlayed);
        EXPECT_EQ(g.m_outs, 0);
        EXPECT_TRUE(g.AreBasesEmpty());
        EXPECT_EQ(heard.OfKind(EV_GAME_OVER).size(), c.over ? 1u : 0u);
        // A game decided after the visitors' half still announces the end of that half; one
        // decided after the home half announces only the end of the game.
        EXPECT_EQ(heard.OfKind(EV_HALF_INNING_OVER).size(), c.over && c.battingTeam == HOME ? 0u : 1u);
    }
}

TEST_F(GameLoopTest, ChangeOfSidesPutsTheOtherPitcherOnTheMoundAndTheNextBatterUp) {
    // Slot 4 makes the last out, so the visitors must go on with slot 5 in their next half inning.
    play.PutUp(4);
    game.m_lastOutcome = OUTCOME_STRIKEOUT;
    game.m_inningExtendedByError = 1;
    // Slots count from 0, so 8 is the ninth batter and the next step has to wrap round to 0.
    game.m_battingOrderSlot[HOME] = 8;
    EndHalfInning();
    EXPECT_EQ(game.m_battingTeam, HOME);
    EXPECT_EQ(game.m_battingOrderSlot[VISITORS], 5); // the order went on past the last out
    EXPECT_EQ(game.m_pitcher, &play.Pitcher(VISITORS));
    EXPECT_EQ(game.m_batter, &play.Batter(HOME, 8));
    EXPECT_EQ(game.m_currentTeam, game.m_teams[HOME].get());
    EXPECT_EQ(game.m_lastOutcome, OUTCOME_BALL_IN_PLAY);
    EXPECT_EQ(game.m_previousOutcome, OUTCOME_BALL_IN_PLAY);
    EXPECT_EQ(game.m_inningExtendedByError, 0);
    // The ninth batter is followed by the first.
    game.EndPlateAppearance();
    EXPECT_EQ(game.m_batter, &play.Batter(HOME, 0));
}

TEST_F(GameLoopTest, BatterWhoStaysUpKeepsHisTurnAndTheCountStartsOver) {
    play.PutUp(2);
    // Every field is given a value other than zero, so each check below proves a reset. The flag
    // itself holds for one call only; otherwise he would never leave the plate.
    game.m_batterStaysUp = 1;
    game.m_balls = 2;
    game.m_strikes = 1;
    game.m_errorOnPlay = 1;
    game.m_noRbiOnPlay = 1;
    game.m_extraBalls = 2;
    game.EndPlateAppearance();
    EXPECT_EQ(game.m_batter, &play.Batter(VISITORS, 2));
    EXPECT_EQ(game.m_batterStaysUp, 0);
    EXPECT_EQ(game.m_balls, 0);
    EXPECT_EQ(game.m_strikes, 0);
    EXPECT_EQ(game.m_errorOnPlay, 0);
    EXPECT_EQ(game.m_noRbiOnPlay, 0);
    EXPECT_EQ(game.m_extraBalls, 0);
}

TEST_F(GameLoopTest, BasesLoadedSingleInTheBottomOfTheNinthEndsItAtOnce) {
    play.SetHalfInning(9, HOME);
    play.SetScore(4, 4);
    // With the bases full and the score 4-4, a single brings in the deciding fifth run with nobody
    // out.
    play.SetBases(&play.Batter(HOME, 5), &play.Batter(HOME, 6), &play.Batter(HOME, 7));
    randomtest::Seed(2);
    // No wild pitch, passed ball or balk; no interference, no walk, a hit and a single; then
    // the count and a ground-ball single.
    randomtest::ScriptResults({500, 450, 300, 58666, 300000, 1, 1, 100, 1, 1, 1, 1, 500});
    CRecordingStatistics statistics;
    // The game reports to the statistics set here, so the order of its last calls can be checked.
    game.m_statistics = &statistics;
    game.Play();
    EXPECT_TRUE(game.m_gameOver);
    EXPECT_EQ(game.m_runs[HOME], 5);
    EXPECT_EQ(game.m_outs, 0);
    EXPECT_EQ(game.m_inningsPlayed, 9);
    EXPECT_EQ(announcer.OfKind(EV_GAME_OVER).size(), 1u);
    EXPECT_TRUE(announcer.OfKind(EV_HALF_INNING_OVER).empty());
    // Once over: the player of the game, then the decisions.
    const auto& calls = statistics.Calls();
    // Guards the index below: with fewer than two calls, size() - 2 would wrap round to a huge
    // number.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].kind, CStatisticsCall::PLAYER_OF_THE_GAME);
    EXPECT_EQ(calls.back().kind, CStatisticsCall::DECISIONS);
}

TEST_F(GameLoopTest, HalfInningHeadingGoesToTheLogOnlyWithGameLogsOn) {
    // Ends the top of the first with logs off, so nothing is recorded. The second call ends the
    // bottom of the first, and its heading is the only one.
    EndHalfInning();
    EXPECT_TRUE(announcer.HalfInningHeaders().empty());
    g_league->m_generateGameLogs = 1;
    EndHalfInning();
    EXPECT_EQ(announcer.HalfInningHeaders(), std::vector<int>{0}); // top of the second
}

TEST_F(GameLoopTest, QuickGameNeverReachesTheGameScreen) {
    CRecordingGameScreen screen;
    game.m_screen = &screen;
    play.SetHalfInning(9, HOME);
    // The home team trails by one with two out in the bottom of the ninth, so an out without a run
    // ends the game and little has to be played.
    play.SetScore(1, 0);
    randomtest::Seed(5);
    game.m_outs = 2;
    game.Play();
    EXPECT_TRUE(game.m_gameOver);
    // The screen is attached to the game, yet a quick game must leave it without a single call.
    EXPECT_TRUE(screen.Calls().empty());
}

} // namespace
