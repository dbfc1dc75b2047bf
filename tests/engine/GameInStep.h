// The engine league laid out on disk as a test's own set-up, and games set up and finished
// inside the step the program's caller opens for them: the calendar opens one for a scheduled
// game ("The last game (date) ..."), the exhibition game opens its own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/Game.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "support/EngineFixture.h"
#include "support/InStep.h"
#include "support/UnsteppedChanges.h"

// The league of CEngineLeague, its files written as the test's laying out of the folder.
inline CEngineLeague LaidOutEngineLeague(bool homeUsesDesignatedHitter = false, int teamCount = 2) {
    CLayingOutLeague layingOut;
    return CEngineLeague(homeUsesDesignatedHitter, teamCount);
}

// Writes the league's teams and players as the test has set them.
inline void LayOut(CEngineLeague& league) {
    CLayingOutLeague layingOut;
    league.Write();
}

// A game inside its step: the step opens before the game is set up and is committed once the
// game is gone (its finish writes the teams, players and box score), as the calendar does.
// Empty when made by default.
class CGameInStep {
public:
    CGameInStep() = default;
    // A displayed exhibition game (no number, counting for nothing) opens its own step, as in
    // the program; every other game is played inside the calendar's.
    CGameInStep(int homeTeam, int visitingTeam, bool quickSimulation, bool nonCounting, int gameNumber,
                bool playedThrough = false)
        : m_step(nonCounting && gameNumber == 0 && !quickSimulation
                     ? nullptr
                     : std::make_unique<CLeagueStep>(GameStepMessage())),
          m_game(std::make_unique<CGame>(homeTeam, visitingTeam, quickSimulation, nonCounting, gameNumber,
                                         playedThrough)) {}
    ~CGameInStep() { reset(); }
    CGameInStep(CGameInStep&&) = default;
    CGameInStep& operator=(CGameInStep&& other) {
        reset();
        m_step = std::move(other.m_step);
        m_game = std::move(other.m_game);
        return *this;
    }

    CGame* operator->() const { return m_game.get(); }
    CGame& operator*() const { return *m_game; }
    CGame* get() const { return m_game.get(); }
    explicit operator bool() const { return m_game != nullptr; }
    // Ends the game (its finish runs) and commits the step, which must succeed.
    void reset() {
        if (m_step) {
            EXPECT_TRUE(End());
        }
        m_game.reset();
    }
    // Ends the game and commits the step; false when the step failed (and was undone).
    bool End() {
        m_game.reset();
        const bool committed = !m_step || m_step->Commit();
        m_step.reset();
        return committed;
    }

private:
    std::unique_ptr<CLeagueStep> m_step;
    std::unique_ptr<CGame> m_game;
};

// CEngineLeague::NewGame inside the calendar's step.
inline CGameInStep NewGameInStep(bool nonCounting = false, int gameNumber = 7) {
    return CGameInStep(CEngineLeague::HOME_TEAM, CEngineLeague::VISITING_TEAM, true, nonCounting, gameNumber);
}

// Runs `run` inside a step with the caller's sentence and commits it.
template <class Run> void RunInStep(const std::string& undoneMessage, Run&& run) {
    CLeagueStep step(undoneMessage);
    std::forward<Run>(run)();
    EXPECT_TRUE(step.Commit());
}
