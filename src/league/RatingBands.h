// The band tables that rating generation draws from. Every rating draw is data: one row
// per band, so a table reads like the rule it implements. Two kinds of table exist:
//
// - A band rule: r is drawn, and the first band whose bound is not below r gives the
//   value (speed, arms, defence, durations...).
// - A band walk (the six batting draws): x is drawn, then every band (lo, hi] that holds x
//   sets the value anew, so where bands overlap the later one wins. The bounds move with the
//   position shift k, and a band whose upper bound is not above its lower bound is empty.
//
// A value is base + R(range), or just base when the range is 0; R is RandomInt. Every
// draw of a table happens in table order, and only the band that applies draws its value,
// because one seed must always give one league.
#pragma once

#include <climits>
#include <span>

// base + R(range) (no draw for range 0), plus perShift x k in a band walk.
struct CBandValue {
    int m_base;
    int m_range = 0;
    int m_perShift = 0;
};

// One row of a band rule: r <= m_upTo gives the value.
struct CBandRuleRow {
    int m_upTo;
    CBandValue m_value;
};

// The last row of a band rule ("else").
inline constexpr int BAND_ELSE = INT_MAX;

// The value of the first row whose bound is not below r (0 when none is).
int PickFromBands(int r, std::span<const CBandRuleRow> rows);
// r = R(n), then PickFromBands.
int DrawFromBands(int n, std::span<const CBandRuleRow> rows);

// A bound of a band walk: constant + perShift x k.
struct CShiftedBound {
    int m_constant;
    int m_perShift;

    constexpr int At(int k) const { return m_constant + m_perShift * k; }
};

// "a", "k + a", "5k + a" as they stand in the tables.
constexpr CShiftedBound Bound(int constant) { return {constant, 0}; }
constexpr CShiftedBound ShiftBound(int perShift, int constant) { return {constant, perShift}; }
// The open ends of "x <= a" and "x > a".
inline constexpr CShiftedBound OPEN_LOW{-1000000, 0};
inline constexpr CShiftedBound OPEN_HIGH{1000000, 0};

// One band (lo, hi] of a band walk.
struct CWalkBand {
    CShiftedBound m_low;
    CShiftedBound m_high;
    CBandValue m_value;
};

// When a replacement of the first draw applies.
enum class EDrawOverride {
    WEAK_PLAYER,          // g_generateWeakPlayer is set
    STAR_PLAYER,          // g_generateStarPlayer is set
    GREAT_CLOSER,         // a closer with the great flag
    OTHER_CLOSER,         // a closer without it
    OTHER_CLOSER_ON_COIN, // a closer without it, then a coin flip
    GREAT_STARTER,        // a starter with the great flag
};

// The first draw is replaced by base + R(range) when the condition holds.
struct CDrawOverride {
    EDrawOverride m_when;
    CBandValue m_draw;
};

// What the override conditions read: the two driver flags and the pitcher's role.
struct CDrawConditions {
    bool m_weakPlayer = false;
    bool m_starPlayer = false;
    int m_pitcherRole = 0;
    bool m_great = false;
};

// x = R(n), then each override in order whose condition holds replaces it (the later
// wins). A coin flip is drawn only when its closer condition holds.
int DrawWithOverrides(int n, std::span<const CDrawOverride> overrides, const CDrawConditions& conditions);

// The x = 1 case of a band walk: the value, optionally only on a coin flip, in place of the
// first band (the later bands are still walked).
struct CFirstDrawCase {
    bool m_exists = false;
    bool m_onCoinFlip = false;
    CBandValue m_value{0, 0};
};

// One batting draw: x = R(1000) with its overrides, the x = 1 case, the bands.
struct CBandWalkDraw {
    std::span<const CDrawOverride> m_overrides;
    CFirstDrawCase m_firstDrawCase;
    std::span<const CWalkBand> m_bands;
};

// Draws x and walks the bands with shift k; 0 when no band holds x.
int WalkBands(const CBandWalkDraw& draw, const CDrawConditions& conditions, int k);
