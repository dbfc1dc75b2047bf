// Pieces of a draft pick run by a test inside the step the pick's own command opens
// (RecordDraftPickStep), what follows its commit (the draft's end told) run after it as the
// draft screen runs it.
#pragma once

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "league/DraftState.h"
#include "league/LeagueStep.h"
#include "transactions/Draft.h"

// Runs `run` in the step of the pick the state is on and commits it, then what follows the
// commit (the draft's end told, should the pick have ended an amateur draft); gives what `run`
// gives.
template <class Run> auto RunInPickStep(const CDraftState& state, Run&& run) {
    CLeagueStep step(DraftPickUndoneText(state));
    if constexpr (std::is_void_v<decltype(run())>) {
        std::forward<Run>(run)();
        EXPECT_TRUE(step.Commit());
        RunAfterCommits();
    } else {
        auto result = std::forward<Run>(run)();
        EXPECT_TRUE(step.Commit());
        RunAfterCommits();
        return result;
    }
}

// The move to the next pick, in the step of the pick it follows.
inline void AdvancePickInStep(CDraftState& state) {
    RunInPickStep(state, [&state] { state.AdvancePick(); });
}
