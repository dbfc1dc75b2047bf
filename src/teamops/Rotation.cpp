// The rotation as every reader sees it: a stored size above 5 (an era's typical rotation of
// six, or a damaged byte) never walks past the five rotation slots.
#include <algorithm>

#include "league/Team.h"

int CTeam::GetRotationSize() const { return std::clamp<int>(m_rotationSize, 1, 5); }

int CTeam::GetNextStarter() const {
    const int next = m_nextStarter;
    return next >= 1 && next <= GetRotationSize() ? next : 1;
}
