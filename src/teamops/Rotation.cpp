// The rotation size and the next starter, kept within the rotation's five slots.
#include "teamops/Rotation.h"

#include <algorithm>

#include "league/Team.h"

int CTeam::GetRotationSize() const { return std::clamp<int>(m_rotationSize, 1, ROTATION_SLOTS); }

int CTeam::GetNextStarter() const {
    const int next = m_nextStarter;
    return next >= 1 && next <= GetRotationSize() ? next : 1;
}
