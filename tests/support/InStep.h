// What the program runs only inside a step its caller opens (a part of the day change, of a
// game's end, of an editor's command), run by a test inside one with that caller's sentence;
// and what it runs while a new league's folder is being made, when no step is open.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "league/League.h"
#include "league/LeagueStep.h"
#include "platform/paths.h"
#include "platform/stepguard.h"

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

// The open league's date as a step's sentence gives it.
inline std::string LeagueStepDate() {
    return StepDateText(g_league->m_month, g_league->m_day, g_league->m_year);
}

// The sentence of the calendar's step around a game played on the league's date.
inline std::string GameStepMessage() {
    return "The last game (" + LeagueStepDate() + ") was interrupted and has been undone.";
}

// The sentence of the calendar's simulated day, whose day change runs inside it.
inline std::string SimulatedDayStepMessage() {
    return "The last simulated day (" + LeagueStepDate() + ") was interrupted and has been undone.";
}

// For as long as it lives, the open league's folder is being made, as a new league's is before
// it has its name (its making is undone by removing the folder, not by a step); then it is
// guarded again.
class CMakingLeagueFolder {
public:
    CMakingLeagueFolder() : m_folder(ProgramPath(g_leagueFolder)) { BeginMakingFolder(m_folder); }
    ~CMakingLeagueFolder() {
        EndMakingFolder();
        GuardFolderChanges(m_folder, g_league.get());
    }
    CMakingLeagueFolder(const CMakingLeagueFolder&) = delete;
    CMakingLeagueFolder& operator=(const CMakingLeagueFolder&) = delete;

private:
    std::string m_folder;
};
