// The engine's pitching, running and fielding calls as the crediting tests make them.
#pragma once

#include <gtest/gtest.h>

#include "RecordBookSetup.h"
#include "StatsFixture.h"

inline constexpr CPitcherCredit PITCH_OUT{.battersFaced = 1, .atBats = 1, .outs = 1};
// An out made by a runner: outs rise by one while batters faced and at-bats stay put, since no
// turn at bat ended.
inline constexpr CPitcherCredit PITCH_OUT_ON_BASES{.outs = 1};
inline constexpr CPitcherCredit PITCH_DOUBLE_PLAY{.battersFaced = 1, .atBats = 1, .outs = 2};
// The strikeout carries no out of its own; following it with PITCH_OUT_ON_BASES records one
// without counting the batter twice.
inline constexpr CPitcherCredit PITCH_STRIKEOUT{.battersFaced = 1, .atBats = 1, .strikeouts = 1};
inline constexpr CPitcherCredit PITCH_WALK{.battersFaced = 1, .walks = 1};
inline constexpr CPitcherCredit PITCH_SINGLE{.battersFaced = 1, .atBats = 1, .hits = 1, .singles = 1};
inline constexpr CPitcherCredit PITCH_DOUBLE{.battersFaced = 1, .atBats = 1, .hits = 1, .doubles = 1};
inline constexpr CPitcherCredit PITCH_EARNED_RUN{.runs = 1, .earnedRuns = 1};

// Spells out the credit's fields in the order of the engine's positional parameters, so a change
// in either order must be followed here. The pitcher is passed explicitly, whoever is on the
// mound. A count of zero makes no call.
inline void Pitch(CStatsFixture& f, const CPitcherCredit& c, CPlayer& pitcher, int times = 1) {
    for (int i = 0; i < times; ++i)
        f.Game().CreditPitcherEvent(c.battersFaced, c.atBats, c.outs, c.hits, c.singles, c.doubles, c.triples,
                                    c.homeRuns, c.runs, c.earnedRuns, c.walks, c.strikeouts, c.hitBatsmen,
                                    c.unused13, c.wildPitches, c.balks, &pitcher);
}

inline void RunBases(CStatsFixture& f, CPlayer& runner, int runs, int stolenBases, int caughtStealing) {
    f.Game().CreditRunnerEvent(runs, stolenBases, caughtStealing, &runner);
}

inline void Field(CStatsFixture& f, int position, int assists, int putouts, int errors, int doublePlays) {
    f.Game().CreditFielderEvent(position, assists, putouts, errors, doublePlays);
}
