// What each kind of game leaves behind when it is finished: box scores, standings, money,
// saves, the exported result, the out-of-town slot and the restored players; and the crowd
// the set-up computes.
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/randomscript.h"
#include "engine/ExportResults.h"
#include "engine/GameInStep.h"
#include "league/League.h"
#include "league/Park.h"
#include "league/ScheduleDay.h"
#include "league/startup.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "support/EngineFixture.h"
#include "support/InStep.h"
#include "support/RecordingGameSeams.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "support/WriteFailure.h"

namespace {

// Plays games on a laid-out league, ends them, and checks what the finish stored, recorded and
// told. PlayedGame builds a game inside a league step and plays it unless the case wants it
// unfinished; the test then sets the flags that make it a quick, background or exported game.
// Letting go of the game with reset, or calling End, runs the finish, so flags must be set before
// that and anything wanted from the game copied out first. Results are then read back from the
// stored teams and schedule day, the live players, and the statistics and message recorders. The
// last test checks only the crowd worked out at set-up.
constexpr int V = CEngineLeague::VISITING_TEAM;
constexpr int H = CEngineLeague::HOME_TEAM;
constexpr int TODAY = 20;

// Loads into a fresh CTeam, so the comparison sees what was stored and not the team the league
// holds in memory. The record is returned by value because the team ends with the function.
CTeamRecord StoredTeam(int number) {
    CTeam team;
    team.Load(number);
    return team.Record();
}

class GameFinishMatrixTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed starts every test from the same random sequence.
        randomtest::Seed(47);
        g_league->m_isFinancialSystemOn = 1;
        g_league->m_dayNumber = TODAY;
        // Ten days off, so that an ordinary game is not taken for one on the all-star day unless a
        // case moves the day.
        g_league->m_allStarDay = TODAY + 10;
        for (int number : {V, H})
            league.Team(number).m_lastMerchandisingRevenue = 1620000;
        // Comes last so that the revenue set just above is part of the league laid out.
        LayOut(league);
    }
    void TearDown() override { randomtest::Reset(); }

    // A game played to its end (or not), then made the kind of game the case needs.
    CGameInStep PlayedGame(bool nonCounting, int number, bool finished) {
        // A game that does not count is always created with number 0. The all-star case gets its
        // 5000 only after play, through m_gameNumber below, in time for the finish to read it.
        auto game = NewGameInStep(nonCounting, nonCounting ? 0 : number);
        EXPECT_TRUE(game->m_ready);
        if (finished) {
            game->Play();
            EXPECT_TRUE(game->m_gameOver);
        }
        game->m_gameNumber = number;
        return game;
    }

    CRecordingLeagueUi ui;
    CRecordingStatistics statistics;
    CEngineLeague league = LaidOutEngineLeague();
};

TEST_F(GameFinishMatrixTest, WhatEachKindOfGameLeavesBehind) {
    struct Case {
        const char* name;
        bool nonCounting;
        int number;
        bool quick;
        bool simulateUntil;
        bool allStarDay;
        bool finished;
        std::vector<int> boxScores; // the counting flag of each box score written
        bool books;                 // standings, feats, money and saves; players kept
    };
    // Only a finished counting game off the all-star day keeps its books. The all-star game and
    // the counting game on that day still write a box score flagged 1, while exhibitions write
    // theirs flagged 0. A quick exhibition writes none, unless it was simulated ahead. A quit game
    // leaves nothing, though its number is that of a counting game.
    const std::vector<Case> cases = {
        {"displayed exhibition", true, 0, false, false, false, true, {0}, false},
        {"quick exhibition", true, 0, true, false, false, true, {}, false},
        {"exhibition simulated ahead", true, 0, true, true, false, true, {0}, false},
        {"all-star game", true, 5000, true, false, false, true, {1}, false},
        {"counting game on the all-star day", false, 7, true, false, true, true, {1}, false},
        {"counting game", false, 7, true, false, false, true, {1}, true},
        {"quit counting game", false, 7, false, false, false, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_league->m_allStarDay = c.allStarDay ? TODAY : TODAY + 10;
        statistics.Clear();
        CPlayer& regular = league.Player(V, 16);
        // A copy, while regular refers to the live player the game changes. It is taken anew for
        // each case because the cases share one league, and a counting game leaves its changes for
        // the next.
        const CPlayerRecord before = regular.Record();
        const CTeamRecord storedBefore = StoredTeam(H);

        auto game = PlayedGame(c.nonCounting, c.number, c.finished);
        game->m_quickSim = c.quick;
        game->m_simulateUntil = c.simulateUntil;
        // Ends the game; the finish reads the flags set on the lines above.
        game.reset();

        std::vector<int> boxScores;
        for (const CStatisticsCall& call : statistics.OfKind(CStatisticsCall::BOX_SCORE))
            boxScores.push_back(call.values.at(0));
        EXPECT_EQ(boxScores, c.boxScores);
        EXPECT_EQ(statistics.OfKind(CStatisticsCall::STANDINGS).size(), c.books ? 1u : 0u);
        EXPECT_EQ(statistics.OfKind(CStatisticsCall::FEATS).size(), c.books ? 1u : 0u);
        const CTeamRecord stored = StoredTeam(H);
        EXPECT_EQ(stored.m_merchandisingRevenue != storedBefore.m_merchandisingRevenue, c.books);
        EXPECT_EQ(stored.m_nextStarter != storedBefore.m_nextStarter, c.books);
        // When the books are not kept, the player must come back byte for byte as he was before
        // the game, game lines included; when they are, his record must differ.
        EXPECT_EQ(std::memcmp(&regular.Record(), &before, PLAYER_RECORD_SIZE) == 0, !c.books);
        EXPECT_EQ(regular.m_seasonBatting.m_games, before.m_seasonBatting.m_games + (c.books ? 1 : 0));
    }
    for (const CLeagueUiEvent& event : ui.Events()) // no export question outside an internet league
        EXPECT_NE(event.kind, CLeagueUiEvent::YES_NO) << event.line1;
}

// A result asked for before the game's step is written in that step, by the game's finish,
// and told once the step holds; the game asks nothing itself. A step that fails takes the file
// with the game (an exchange folder that takes nothing), and the game played again writes it.
TEST_F(GameFinishMatrixTest, InternetLeagueWritesTheAskedResultWithTheGame) {
    g_league->m_isInternetLeague = 1;
    const auto playAndTell = [this](bool exportResult) {
        ui.ClearEvents();
        // The game is local to the lambda, so it is gone on return and the next call can start a
        // new one on the same league.
        CGameInStep game = PlayedGame(false, 7, true);
        game->m_exportResult = exportResult;
        const bool committed = game.End();
        // A committed step must have told nothing yet: the saved message may come only from the
        // two calls below. A failed step may already have told its failure, so it is exempt.
        EXPECT_TRUE(ui.Messages().empty() || !committed) << "told before its step was over";
        RunAfterCommits();
        TellExportedResults();
        for (const CLeagueUiEvent& event : ui.Events())
            EXPECT_NE(event.kind, CLeagueUiEvent::YES_NO) << event.line1;
        return committed;
    };
    // Not asked comes first, while no file exists, so finding none proves that the game wrote
    // none.
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        EXPECT_TRUE(playAndTell(asked));
        EXPECT_EQ(FileExists(GameResultPath(7)), asked);
        EXPECT_EQ(ui.Messages(), asked ? std::vector<std::string>{"Results saved to|" + GameResultPath(7)}
                                       : std::vector<std::string>{});
        if (asked) {
            CLayingOutLeague layingOut;
            // Removed so that the failing run below starts without a file, and finding none
            // afterwards means that run left nothing.
            ASSERT_TRUE(RemoveFile(GameResultPath(7)));
        }
    }
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(CreateFolder(LeaguePath("EXPIMP")));
    }

    // The exchange folder takes nothing, the rest of the league all: the game is undone with
    // its result, and one message names the file and says so.
    const CTeamRecord storedBefore = StoredTeam(H);
    {
        // The folder refuses writes only until this block ends, which lets the same game be played
        // again below.
        CReadOnlyFolder readOnly(LeaguePath("EXPIMP"));
        EXPECT_FALSE(playAndTell(true));
    }
    EXPECT_EQ(ui.Messages(),
              std::vector<std::string>{"Could not save file :|EXPIMP/GAME7.EXP (writing it is not "
                                       "permitted). The last game (" +
                                       LeagueStepDate() + ") has been undone."});
    EXPECT_FALSE(FileExists(GameResultPath(7)));
    const CTeamRecord storedAfter = StoredTeam(H);
    // The stored home team is unchanged to the byte: the failed export took the whole game back,
    // not just its file.
    EXPECT_EQ(std::memcmp(&storedAfter, &storedBefore, sizeof storedBefore), 0);
    // Played again with the folder writable, the result is written with the game.
    EXPECT_TRUE(playAndTell(true));
    EXPECT_TRUE(FileExists(GameResultPath(7)));
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Results saved to|" + GameResultPath(7)});
}

TEST_F(GameFinishMatrixTest, OutOfTownGameWritesItsOwnSlot) {
    struct Case {
        const char* name;
        bool postseason;
        bool finished;
    };
    for (const Case& c : std::vector<Case>{{"regular season", false, true},
                                           {"postseason", true, true},
                                           {"reset by its owner", false, false}}) {
        SCOPED_TRACE(c.name);
        CScheduleDay day;
        // Two games share the day, number 4 in slot 0 and number 7 in slot 3. The game played is
        // number 7, so the finish has to find its slot by number and leave slot 0 alone.
        for (const int slot : {0, 3}) {
            CScheduledGame& scheduled = *day.Game(slot);
            scheduled.m_gameId = slot == 0 ? 4 : 7;
            scheduled.m_homeTeam = H;
            scheduled.m_visitingTeam = V;
        }
        {
            CLayingOutLeague layingOut;
            ASSERT_TRUE(day.Save(TODAY));
        }
        g_league->m_isPostseason = c.postseason ? 1 : 0;
        g_league->m_postseasonRound = 1;
        g_league->SetSeriesTeam(2, 0, 1, H);
        g_league->SetSeriesTeam(2, 1, 1, V);
        // Both sides start with one win, so a postseason win shows as 1 + 1 = 2 for the winner
        // while the loser stays at 1. The home team sits under side 0 and the visitors under side
        // 1.
        g_league->SetSeriesWins(2, 0, 1, 1);
        g_league->SetSeriesWins(2, 1, 1, 1);

        auto game = PlayedGame(false, 7, c.finished);
        game->m_backgroundGame = true;
        // Score, innings and pitchers are copied now because the game no longer exists after the
        // reset. A missing pitcher is taken as 0.
        const bool visitorsWon = game->IsLeading(VISITORS);
        const int runs[2] = {game->m_runs[VISITORS], game->m_runs[HOME]};
        const int innings = game->m_inningsPlayed;
        const int winner = game->m_winningPitcher != nullptr ? game->m_winningPitcher->m_id : 0;
        const int loser = game->m_losingPitcher != nullptr ? game->m_losingPitcher->m_id : 0;
        game.reset();

        CScheduleDay stored;
        stored.Load(TODAY);
        EXPECT_EQ(stored.Game(0)->m_timesPlayed, 0); // another game's slot
        const CScheduledGame& slot = *stored.Game(3);
        if (!c.finished) {
            // A game reset before it was over must leave the whole day as saved, and the checks
            // after this have no result to compare.
            EXPECT_EQ(std::memcmp(&stored, &day, sizeof day), 0);
            continue;
        }
        EXPECT_EQ(slot.m_isPlayed, 1);
        EXPECT_EQ(slot.m_timesPlayed, 1);
        EXPECT_EQ(slot.GetHomeTeam(), H);
        EXPECT_EQ(slot.GetVisitingTeam(), V);
        EXPECT_EQ(slot.m_visitorRuns, runs[VISITORS]);
        EXPECT_EQ(slot.m_homeRuns, runs[HOME]);
        EXPECT_EQ(slot.m_innings, innings);
        EXPECT_EQ(slot.m_winningPitcher, winner);
        EXPECT_EQ(slot.m_losingPitcher, loser);
        // Without this, a game with no winning pitcher would pass the comparison above as 0
        // against 0.
        EXPECT_NE(winner, 0);
        // The series win goes to the winner, only in the postseason.
        const int winsOfWinner = c.postseason ? 2 : 1;
        // The side index follows the set-up above: 1 when the visitors won, 0 when the home team
        // did.
        EXPECT_EQ(g_league->GetSeriesWins(2, visitorsWon ? 1 : 0, 1), winsOfWinner);
        EXPECT_EQ(g_league->GetSeriesWins(2, visitorsWon ? 0 : 1, 1), 1);
    }
}

TEST_F(GameFinishMatrixTest, MinorLeaguePanelOnlyForAWatchedCountingGame) {
    g_league->m_simulateMinors = 1;
    for (const bool quick : {false, true}) {
        SCOPED_TRACE(quick);
        // Events of the previous round would otherwise be counted in this one.
        ui.ClearEvents();
        auto game = PlayedGame(false, 7, true);
        // Set after play and before the reset, so both rounds play alike and only the finish sees
        // the difference.
        game->m_quickSim = quick;
        game.reset();
        int panels = 0;
        for (const CLeagueUiEvent& event : ui.Events())
            panels += event.kind == CLeagueUiEvent::PLEASE_WAIT && event.line1 == "SIMULATING MINOR LEAGUE";
        EXPECT_EQ(panels, quick ? 0 : 1);
    }
}

TEST_F(GameFinishMatrixTest, SetUpComputesTheCrowd) {
    {
        // The park file and the park count are written by the test itself, outside any game's
        // step.
        CLayingOutLeague layingOut;
        CPark park;
        park.m_capacity = 30000;
        ASSERT_TRUE(park.Save(1));
        ASSERT_TRUE(WriteParkCount(1));
    }
    CTeam& home = league.Team(H);
    home.m_ballpark = 1;
    home.m_fanLoyalty = 7;
    home.m_ticketPrice = 7;
    // Laid out a second time because the park, loyalty and price were changed after SetUp had done
    // it.
    LayOut(league);
    // A loyal team's home opener at the default price is a sellout.
    auto game = NewGameInStep();
    ASSERT_TRUE(game->m_ready);
    EXPECT_TRUE(game->m_sellout);
    // A sellout need not equal the capacity: anything from 29975 to 30024 is accepted, so the
    // crowd may be slightly above 30000.
    EXPECT_GE(game->m_attendance, 30000 - 25);
    EXPECT_LE(game->m_attendance, 30000 + 24);
}

} // namespace
