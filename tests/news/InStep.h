// The stories are written at a game's end, inside the game's step, and the honours' stories by
// the day change, inside the simulated day's step: a test runs a writer inside the same step,
// with the same sentence, as the calendar does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "league/League.h"
#include "league/LeagueStep.h"

// Runs `run` inside a step with this sentence and commits it.
template <class Run> void RunInStep(const std::string& undoneMessage, Run&& run) {
    CLeagueStep step(undoneMessage);
    std::forward<Run>(run)();
    EXPECT_TRUE(step.Commit());
}

// As a game played from the calendar.
template <class Run> void RunInGameStep(Run&& run) {
    RunInStep("The last game (" + StepDateText(g_league->m_month, g_league->m_day, g_league->m_year) +
                  ") was interrupted and has been undone.",
              std::forward<Run>(run));
}

// As the day change of a simulated day.
template <class Run> void RunInDayStep(Run&& run) {
    RunInStep("The last simulated day (" +
                  StepDateText(g_league->m_month, g_league->m_day, g_league->m_year) +
                  ") was interrupted and has been undone.",
              std::forward<Run>(run));
}
