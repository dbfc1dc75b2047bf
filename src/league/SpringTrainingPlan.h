// CSpringTrainingPlan: one player's spring-training plan; the 40-byte record of
// Spring.dat at 40 x player id (record 0 unused).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

constexpr int SPRING_PLAN_SIZE = 40;
constexpr int SPRING_PLAN_POINTS = 20;

class CSpringTrainingPlan {
public:
    CSpringTrainingPlan() = default;

    // Reads the plan of player id p when Spring.dat exists; otherwise (or for p < 0)
    // the plan keeps its contents.
    void Load(int playerId);
    // Writes the plan in place at 40 x p; false after the message when it failed,
    // false without writing for p < 0.
    bool Save(int playerId) const;

    // 5 points on each of the four fields of the player's kind, 0 on the other four,
    // no new position. The player id stays as it is.
    void SetDefaultPlan(bool isPitcher);

    // The pitcher's four fields in order stuff, control, velocity, stamina (i = 0..3);
    // the batter's contact, power, strike zone judgement, defence. Index clamped.
    int32_t& PitcherPoints(int i);
    int32_t& BatterPoints(int i);

    int32_t m_playerId = 0;
    int32_t m_newPosition = 0; // position or role to learn, 0 = none; costs 5 points
    int32_t m_pitcherStuffPoints = 0;
    int32_t m_pitcherControlPoints = 0;
    int32_t m_pitcherVelocityPoints = 0;
    int32_t m_batterPoints[4]{}; // contact, power, strike zone judgement, defence
    int32_t m_pitcherStaminaPoints = 0;
};

static_assert(std::endian::native == std::endian::little, "Spring.dat is a little-endian image");
static_assert(sizeof(CSpringTrainingPlan) == SPRING_PLAN_SIZE);
static_assert(std::is_trivially_copyable_v<CSpringTrainingPlan> &&
              std::is_standard_layout_v<CSpringTrainingPlan>);
static_assert(offsetof(CSpringTrainingPlan, m_newPosition) == 4);
static_assert(offsetof(CSpringTrainingPlan, m_pitcherStuffPoints) == 8);
static_assert(offsetof(CSpringTrainingPlan, m_pitcherControlPoints) == 12);
static_assert(offsetof(CSpringTrainingPlan, m_pitcherVelocityPoints) == 16);
static_assert(offsetof(CSpringTrainingPlan, m_batterPoints) == 20);
static_assert(offsetof(CSpringTrainingPlan, m_pitcherStaminaPoints) == 36);
