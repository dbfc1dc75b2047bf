// What the program runs only inside a step of the game (a part of the day change, of a game's
// end or of the change of year), run by a test inside one, as the program's own caller runs it.
#pragma once

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "league/LeagueStep.h"

// Runs `run` inside a step and commits it; gives what `run` gives.
template <class Run> auto RunInStep(Run&& run) {
    CLeagueStep step("The test's step was interrupted and has been undone.");
    if constexpr (std::is_void_v<decltype(run())>) {
        std::forward<Run>(run)();
        EXPECT_TRUE(step.Commit());
    } else {
        auto result = std::forward<Run>(run)();
        EXPECT_TRUE(step.Commit());
        return result;
    }
}
