// The simple forms of the services that the fuller engine and team upkeep replace piece by
// piece: no bullpen warm-ups, no simulation alerts, no rating setback after a season-ending
// injury.
#include "engine/GameState.h"
#include "engine/Injuries.h"
#include "league/Player.h"

// ---- The bullpen ------------------------------------------------------------

void CGameState::UpdateBullpenWarmUp() {}
void CGameState::CheckSimulationAlerts() {}

// ---- Team upkeep -------------------------------------------------------------------------

void ApplyMajorRatingSetback(CPlayer&, CTeam&) {}
