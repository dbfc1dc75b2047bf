// What the program runs only inside a step of the game (a part of the day change, of a game's
// end or of the change of year), run by a test inside one, as the program's own caller runs it.
#pragma once

#include <utility>

#include "support/InStep.h"

// Runs `run` inside a step and commits it; gives what `run` gives.
template <class Run> auto RunInStep(Run&& run) {
    return RunInStep("The test's step was interrupted and has been undone.", std::forward<Run>(run));
}

// The sentence of the reset of the season, which starts the season again.
inline const char* const SEASON_RESET_STEP_MESSAGE =
    "The reset of the season was interrupted and has been undone.";
