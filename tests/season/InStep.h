// What the program runs only inside a step of the game (a part of the day change, of a game's
// end or of the change of year), run by a test inside one, as the program's own caller runs it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "league/League.h"
#include "league/LeagueStep.h"

// Runs `run` inside a step with the caller's sentence and commits it; gives what `run` gives.
template <class Run> auto RunInStep(const std::string& undoneMessage, Run&& run) {
    CLeagueStep step(undoneMessage);
    if constexpr (std::is_void_v<decltype(run())>) {
        std::forward<Run>(run)();
        EXPECT_TRUE(step.Commit());
    } else {
        auto result = std::forward<Run>(run)();
        EXPECT_TRUE(step.Commit());
        return result;
    }
}

// Runs `run` inside a step and commits it; gives what `run` gives.
template <class Run> auto RunInStep(Run&& run) {
    return RunInStep("The test's step was interrupted and has been undone.", std::forward<Run>(run));
}

// The sentence of the calendar's simulated day, whose day change runs inside it.
inline std::string SimulatedDayStepMessage() {
    return "The last simulated day (" + StepDateText(g_league->m_month, g_league->m_day, g_league->m_year) +
           ") was interrupted and has been undone.";
}

// The sentence of the reset of the season, which starts the season again.
inline const char* const SEASON_RESET_STEP_MESSAGE =
    "The reset of the season was interrupted and has been undone.";
