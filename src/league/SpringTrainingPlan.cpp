// Spring.dat: one spring-training plan per player id.
#include "league/SpringTrainingPlan.h"

#include <algorithm>

#include "league/SaveFile.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {
// Moves one player's plan between memory and its place in the file, and reaches the point fields
// by index so one loop can fill pitcher and batter points alike.
constexpr int DEFAULT_FIELD_POINTS = 5;
} // namespace

void CSpringTrainingPlan::Load(int playerId) {
    if (playerId < 0)
        return;
    ReadRecord(LeaguePath("Spring.dat"), int64_t{playerId} * SPRING_PLAN_SIZE, this,
               sizeof(CSpringTrainingPlan));
}

bool CSpringTrainingPlan::Save(int playerId) const {
    if (playerId < 0)
        return false;
    return SaveRecordInPlace(LeaguePath("Spring.dat"), int64_t{playerId} * SPRING_PLAN_SIZE, this,
                             sizeof(CSpringTrainingPlan));
}

void CSpringTrainingPlan::SetDefaultPlan(bool isPitcher) {
    m_newPosition = 0;
    for (int i = 0; i < 4; ++i) {
        // Both kinds are written on each pass, so points left from an earlier plan are cleared.
        PitcherPoints(i) = isPitcher ? DEFAULT_FIELD_POINTS : 0;
        BatterPoints(i) = isPitcher ? 0 : DEFAULT_FIELD_POINTS;
    }
}

// The stamina field lies after the batter points in the record, so the four are picked by name,
// not as an array.
int32_t& CSpringTrainingPlan::PitcherPoints(int i) {
    switch (std::clamp(i, 0, 3)) {
    case 0:
        return m_pitcherStuffPoints;
    case 1:
        return m_pitcherControlPoints;
    case 2:
        return m_pitcherVelocityPoints;
    default:
        return m_pitcherStaminaPoints;
    }
}

int32_t& CSpringTrainingPlan::BatterPoints(int i) { return m_batterPoints[std::clamp(i, 0, 3)]; }
