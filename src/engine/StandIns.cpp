// The simple forms of the services that team upkeep replaces: no rating setback after a
// season-ending injury.
#include "engine/GameState.h"
#include "engine/Injuries.h"
#include "league/Player.h"

// ---- Team upkeep -------------------------------------------------------------------------

void ApplyMajorRatingSetback(CPlayer&, CTeam&) {}
