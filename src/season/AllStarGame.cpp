// The all-star game. The selection of the two squads is still to come: the day of the game
// passes like any other.
#include "league/League.h"

void CLeague::PrepareAllStarGame() {}
