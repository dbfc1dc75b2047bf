// What the program runs only inside a step its caller opens (an editor's command, a screen's
// save), run by a test inside one with that caller's own sentence.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "league/LeagueStep.h"

// Runs `run` inside a step told by `undoneMessage` and commits it; gives what `run` gives.
template <class Run> auto RunInCallersStep(const std::string& undoneMessage, Run&& run) {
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

// The step of each command of the schedule editor.
inline constexpr const char* SCHEDULE_EDITOR_STEP =
    "The last change in the schedule editor was interrupted and has been undone.";
