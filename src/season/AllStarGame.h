// The all-star game's sides: one team of each league's best, numbered after the league's
// own teams (team count + 1 for the first league, + 2 for the second).
#pragma once

#include <string>

class CLeague;

// The side's name as its team record and the box score have it ("GL Allstars"); empty for a
// number that is no all-star side of the league.
std::string AllStarTeamName(const CLeague& league, int teamNumber);
