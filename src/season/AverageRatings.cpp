// The league's average overall value by position key, from the best players of every
// organisation: one per position 2..10, five starters, five middle relievers, one closer.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "teamops/RosterLevels.h"

namespace {
constexpr int KEY_COUNT = POSITION_KEY_CLOSER + 1;

// How many of each organisation's best players count for a key.
int PlayersCounted(int key) {
    switch (key) {
    case POSITION_KEY_STARTER:
    case POSITION_KEY_MIDDLE_RELIEVER:
        return 5;
    default:
        return 1;
    }
}

uint16_t OverallValueOf(const CPlayer* player) { return static_cast<uint16_t>(player->m_overallValues[0]); }

// The key a player counts for, or 0: pitchers by role, everybody else by position 2..10.
int AverageKey(const CPlayer& player) {
    const int key = GetPlayerPositionKey(player);
    return key >= 2 && key < KEY_COUNT ? key : 0;
}
} // namespace

void CLeague::ComputeAverageRatingsByPosition() {
    std::vector<std::unique_ptr<CTeam>> listed;
    for (int number = 1; number <= GetTeamCount(); ++number) {
        auto team = std::make_unique<CTeam>();
        team->Load(number);
        team->BuildOrganizationList();
        listed.push_back(std::move(team));
    }
    ComputeAverageRatingsByPosition(listed);
}

void CLeague::ComputeAverageRatingsByPosition(const std::vector<std::unique_ptr<CTeam>>& listed) {
    std::array<double, KEY_COUNT> sums{};
    std::array<int, KEY_COUNT> counts{};
    constexpr int MOST_COUNTED = 5;
    for (const auto& team : listed) {
        // The best values of each key, highest first: which of two equal players counts
        // makes no difference to the sum.
        std::array<std::array<uint16_t, MOST_COUNTED>, KEY_COUNT> best{};
        std::array<int, KEY_COUNT> taken{};
        for (const CPlayer* player : team->m_players) {
            const int key = AverageKey(*player);
            if (key == 0)
                continue;
            std::array<uint16_t, MOST_COUNTED>& values = best[static_cast<std::size_t>(key)];
            int& held = taken[static_cast<std::size_t>(key)];
            const uint16_t value = OverallValueOf(player);
            const int limit = PlayersCounted(key);
            if (held == limit && values[static_cast<std::size_t>(held - 1)] >= value)
                continue;
            int at = held < limit ? held++ : held - 1;
            for (; at > 0 && values[static_cast<std::size_t>(at - 1)] < value; --at)
                values[static_cast<std::size_t>(at)] = values[static_cast<std::size_t>(at - 1)];
            values[static_cast<std::size_t>(at)] = value;
        }
        for (std::size_t key = 1; key < KEY_COUNT; ++key) {
            counts[key] += taken[key];
            for (int i = 0; i < taken[key]; ++i)
                sums[key] += best[key][static_cast<std::size_t>(i)];
        }
    }
    for (int key = 1; key < KEY_COUNT; ++key)
        m_averageRatingByPosition[key] = counts[key] > 0 ? RoundToInt(sums[key] / counts[key]) : 0;
}
