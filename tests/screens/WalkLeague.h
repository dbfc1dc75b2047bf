// The league in use that the screen walks start from (support/LeagueInUseFixture.h), built
// once per run of the test binary and kept for all its tests.
#pragma once

#include <string>

#include "setup/TestLeagueBuilder.h"

// The walks' league: eight teams in two leagues of two divisions.
CTestLeagueSpec WalkLeagueSpec();

// What a league made by the program has beside its records: its folders, its teams' logos and
// the park layout of the built program folder.
bool FurnishWalkLeague();

// The folder holding the kept states of the walks' league: the one KORVANE_WALK_LEAGUE names
// (ctest builds it there once for all the walks' entries), else one of this run, built by the
// first test that asks. Empty when it could not be built (the build's failure said why).
const std::string& KeptWalkLeague();
