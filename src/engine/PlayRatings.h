// The ratings the plays read, made safe to use: a rating byte that selects a row of a
// play's table counts as the nearest end of the table when the record holds something
// outside it, and a fielding percentage that is not a number counts as 0.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Ratings.h"

// Speed, arms, bunting, stealing, holding runners: 1..5 on the card; 0 for nobody.
inline int RatingOf(uint8_t rating) { return std::min<int>(rating, 5); }
inline int SpeedOf(const CPlayer* player) { return player != nullptr ? RatingOf(player->m_speed) : 0; }
inline int OutfieldArmOf(const CPlayer* player) {
    return player != nullptr ? RatingOf(player->m_outfieldArm) : 0;
}

// GetPositionRating 0..5 at position 1..9.
inline int PositionRatingOf(const CPlayer* player, int position) {
    return player != nullptr ? std::clamp(GetPositionRating(*player, position), 0, 5) : 0;
}

// The stored range byte 0..5 at position 1..9.
inline int DefenseOf(const CPlayer* player, int position) {
    if (player == nullptr || position < 1 || position > 9)
        return 0;
    return RatingOf(player->m_defense[position]);
}

// The fielding percentage rating at position 1..9, 0..1.
inline double FieldingPctOf(const CPlayer& fielder, int position) {
    if (position < 1 || position > 9)
        return 0.0;
    const double pct = fielder.m_fieldingPct[position];
    return std::isnan(pct) ? 0.0 : std::clamp(pct, 0.0, 1.0);
}

// The same in thousandths, 0..1000.
inline int FieldingRating(const CPlayer& fielder, int position) {
    return RoundToInt(1000 * FieldingPctOf(fielder, position));
}

// The chance in the play's scale that a weak fielder lets a difficult ball through.
inline int WeakFielderChance(int positionRating) {
    switch (positionRating) {
    case 0:
        return 350;
    case 1:
        return 85;
    case 2:
        return 42;
    default:
        return 0;
    }
}

// The chance that a fine fielder takes a hit away: atFive for the best rating, atFour next.
inline int FineFielderChance(int positionRating, int atFive, int atFour) {
    return positionRating >= 5 ? atFive : positionRating == 4 ? atFour : 0;
}

inline bool IsPostseasonGame() { return g_league && g_league->m_isPostseason != 0; }

// Season counters written outside the crediting stop at their largest value.
template <class T> void CountUp(T& counter) {
    if (counter < std::numeric_limits<T>::max())
        ++counter;
}
