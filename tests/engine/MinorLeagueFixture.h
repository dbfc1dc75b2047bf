// The engine league of two teams with farm clubs: copies of a team's roster players at new
// ids, listed at a farm level of the organisation and written to the league's files.
#pragma once

#include <vector>

#include "engine/GameInStep.h"
#include "support/EngineFixture.h"

class CFarmLeague {
public:
    // Roster indices of the engine league (0..4 starters, 5..8 middle relievers, 9 the closer,
    // 10..24 position players).
    static std::vector<int> AllIndices();
    static std::vector<int> PositionPlayerIndices();

    CFarmLeague();

    // Copies of the team's players of these roster indices, new ids, in the level's slots
    // (ROSTER_LEVEL_AAA, _AA or _A); the files are written. The copies, in order.
    std::vector<CPlayer*> Stock(int number, int rosterLevel, const std::vector<int>& indices);

    CEngineLeague league = LaidOutEngineLeague();
};
