// Parts of the program's commands run by a test as their callers run them: inside the caller's
// step (the day change's, a screen command's), or while a new league's folder is being made.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "support/InStep.h"

// The day change's sentence for the open league's date, as the calendar opens its step.
inline std::string DayChangeUndoneText() {
    return "The day change of " + LeagueStepDate() + " was interrupted and has been undone.";
}

// A part of the day change (the weekly work, the computer clubs' upkeep) in its step.
template <class Run> auto RunInDayChange(Run&& run) {
    return RunInStep(DayChangeUndoneText(), std::forward<Run>(run));
}

// The change to the next year's sentence, as its step is opened for the open league.
inline std::string NextYearUndoneText() {
    return "The change to the next year (" + std::to_string(g_league->m_year + 1) +
           ") was interrupted and has been undone.";
}

// The free agent pool screen's creation of a player.
inline constexpr const char* FREE_AGENT_CREATION_UNDONE =
    "The creation of the last free agent was interrupted and has been undone.";
// The roster moves screen's filling of a minor league club.
inline constexpr const char* MINOR_LEAGUE_FILLING_UNDONE =
    "The filling of the minor leagues was interrupted and has been undone.";

// The roster moves screen's release of a player.
template <class Run> auto RunInRelease(const CPlayer* player, Run&& run) {
    return RunInStep("The release of " + (player ? player->FullName() : std::string(" ")) +
                         " was interrupted and has been undone.",
                     std::forward<Run>(run));
}

// The coach offer dialog's signing, and the team coaches screen's release of a coach.
inline constexpr const char* COACH_SIGNING_UNDONE =
    "The last coach signing was interrupted and has been undone.";
inline constexpr const char* COACH_RELEASE_UNDONE =
    "The release of a coach was interrupted and has been undone.";
// A command of League Setup (the commissioner's tools among them).
inline constexpr const char* LEAGUE_SETUP_CHANGE_UNDONE =
    "The last change in League Setup was interrupted and has been undone.";
// The free agent pool screen's signing of a player.
inline constexpr const char* FREE_AGENT_SIGNING_UNDONE =
    "The last free agent signing was interrupted and has been undone.";
