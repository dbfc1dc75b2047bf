// The starting rotation as the game and the staff builders use it: CTeam::GetRotationSize
// and CTeam::GetNextStarter (declared with the team) keep the stored bytes, which league
// setup copies from an era (a typical rotation may be 6) or a damaged record may hold,
// within the five rotation slots. Everybody reads the two bytes through them.
#pragma once

#include "league/TeamRecord.h"

inline constexpr int ROTATION_SLOTS = 5;
static_assert(sizeof(CTeamRecord::m_rotation) / sizeof(CTeamRecord::m_rotation[0]) == ROTATION_SLOTS);
