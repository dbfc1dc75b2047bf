// The two band machineries of rating generation.
#include "league/RatingBands.h"

#include "common/helpers.h"

namespace {
int ValueOf(const CBandValue& value, int k) {
    const int drawn = value.m_range > 0 ? RandomInt(value.m_range) : 0;
    return value.m_base + value.m_perShift * k + drawn;
}

// Not a pure test: the coin case uses up a random draw, so call it once per override row.
bool Holds(EDrawOverride when, const CDrawConditions& c) {
    switch (when) {
    case EDrawOverride::WEAK_PLAYER:
        return c.m_weakPlayer;
    case EDrawOverride::STAR_PLAYER:
        return c.m_starPlayer;
    case EDrawOverride::GREAT_CLOSER:
        return c.m_pitcherRole == 3 && c.m_great;
    case EDrawOverride::OTHER_CLOSER:
        return c.m_pitcherRole == 3 && !c.m_great;
    case EDrawOverride::OTHER_CLOSER_ON_COIN:
        return c.m_pitcherRole == 3 && !c.m_great && CoinFlip();
    case EDrawOverride::GREAT_STARTER:
        return c.m_pitcherRole == 1 && c.m_great;
    }
    return false;
}
} // namespace

int PickFromBands(int r, std::span<const CBandRuleRow> rows) {
    // Rows must stand in ascending bound order, since the first match ends the search: with bounds
    // 10 and 40, r = 10 takes the first row and r = 11 the second.
    for (const CBandRuleRow& row : rows)
        if (r <= row.m_upTo)
            return ValueOf(row.m_value, 0);
    return 0;
}

int DrawFromBands(int n, std::span<const CBandRuleRow> rows) { return PickFromBands(RandomInt(n), rows); }

int DrawWithOverrides(int n, std::span<const CDrawOverride> overrides, const CDrawConditions& conditions) {
    // Drawn even if an override then replaces it, which keeps the random sequence in step.
    int x = RandomInt(n);
    for (const CDrawOverride& override : overrides)
        if (Holds(override.m_when, conditions))
            x = ValueOf(override.m_draw, 0);
    return x;
}

int WalkBands(const CBandWalkDraw& draw, const CDrawConditions& conditions, int k) {
    const int x = DrawWithOverrides(1000, draw.m_overrides, conditions);
    int value = 0;
    std::size_t firstBand = 0;
    const CFirstDrawCase& special = draw.m_firstDrawCase;
    // Tests x after the overrides; a lost coin flip leaves the first band in the walk.
    if (special.m_exists && x == 1 && (!special.m_onCoinFlip || CoinFlip())) {
        value = ValueOf(special.m_value, 0);
        firstBand = 1;
    }
    for (std::size_t i = firstBand; i < draw.m_bands.size(); ++i) {
        const CWalkBand& band = draw.m_bands[i];
        // With a bound of 5k + 100 and k = 2, x = 110 belongs to the band ending there and 111 to
        // the one starting there. No break: a later match overwrites the value, though the earlier
        // one has already made its draw.
        if (band.m_low.At(k) < x && x <= band.m_high.At(k))
            value = ValueOf(band.m_value, k);
    }
    return value;
}
