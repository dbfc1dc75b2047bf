// What the program runs only inside a step its caller opens (an editor's command, a screen's
// save), run by a test inside one with that caller's own sentence.
#pragma once

#include "support/InStep.h"

// The step of each command of the schedule editor.
inline constexpr const char* SCHEDULE_EDITOR_STEP =
    "The last change in the schedule editor was interrupted and has been undone.";
