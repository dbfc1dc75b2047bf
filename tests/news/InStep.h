// The stories are written at a game's end, inside the game's step, and the honours' stories by
// the day change, inside the simulated day's step: a test runs a writer inside the same step,
// with the same sentence, as the calendar does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/InStep.h"

// As a game played from the calendar.
template <class Run> void RunInGameStep(Run&& run) { RunInStep(GameStepMessage(), std::forward<Run>(run)); }

// As the day change of a simulated day.
template <class Run> void RunInDayStep(Run&& run) {
    RunInStep(SimulatedDayStepMessage(), std::forward<Run>(run));
}
