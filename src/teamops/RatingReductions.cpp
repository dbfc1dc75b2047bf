// Prospect and minor-league cuts of the platoon lines: one common cut with a batter factor
// and a pitcher factor, and the steps that fit a minor leaguer to his club's level.
#include "teamops/RatingReductions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "common/helpers.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/PlayerRatingGeneration.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "teamops/RosterLevels.h"
#include "teamops/scouting.h"

namespace {
// Home runs of a position player are cut a little less for a minor leaguer than for a
// youngster of the draft class.
constexpr double MINOR_HOME_RUN_EXTRA = 1.5;
constexpr double PROSPECT_HOME_RUN_EXTRA = 1.0;

// A pitcher still this hard to hit after the cut is cut once more.
constexpr double SECOND_CUT_BELOW = 0.280;
constexpr double SECOND_CUT_FACTOR = 1.2;

constexpr int MAX_FITTING_STEPS = 500;

struct CCutFactors {
    double batter;
    double pitcher;
};

const int SPLIT_LINES[] = {RATING_LINE_VS_LEFT, RATING_LINE_VS_RIGHT};

// A count kept to its field.
template <class T> T Scaled(T count, double factor) {
    const int value = RoundToInt(count * factor);
    return static_cast<T>(std::clamp<int>(value, 0, std::numeric_limits<T>::max()));
}

// Hits through whole counts: from the average, scaled, back to the average.
template <class Line> void CutHits(Line& line, double& average, double factor) {
    const double stored = std::isfinite(average) ? average : 0.0;
    int hits = RoundToInt(stored * RATING_AT_BATS);
    hits = std::clamp(RoundToInt(hits * factor), 0, static_cast<int>(std::numeric_limits<uint16_t>::max()));
    line.m_hits = static_cast<uint16_t>(hits);
    average = static_cast<double>(hits) / RATING_AT_BATS;
}

void CutBattingLine(CBattingLine& line, double b, double homeRunExtra) {
    CutHits(line, line.m_avg, 0.5 * b);
    line.m_doubles = Scaled(line.m_doubles, 0.5 * b);
    line.m_triples = Scaled(line.m_triples, 0.6 * b);
    line.m_homeRuns = Scaled(line.m_homeRuns, 0.35 * b * homeRunExtra);
    line.m_walks = Scaled(line.m_walks, 0.5 * b);
    line.m_strikeouts = Scaled(line.m_strikeouts, 1.3);
}

void CutPitchingLine(CPitchingLine& line, double p) {
    CutHits(line, line.m_avgAgainst, 1.5 * p);
    line.m_doubles = Scaled(line.m_doubles, 1.5 * p);
    line.m_homeRuns = Scaled(line.m_homeRuns, 1.7 * p);
    line.m_walks = Scaled(line.m_walks, 1.5 * p);
    line.m_strikeouts = Scaled(line.m_strikeouts, 0.7);
}

void ApplyCommonCut(CPlayer& player, CCutFactors factors, double homeRunExtra) {
    MarkPlayerChanged(player);
    if (player.m_isPitcher == 0) {
        for (int line : SPLIT_LINES)
            CutBattingLine(player.m_battingRatings[line], factors.batter, homeRunExtra);
        return;
    }
    for (int line : SPLIT_LINES)
        CutPitchingLine(player.m_pitchingRatings[line], factors.pitcher);
    if (player.m_pitchingRatings[RATING_LINE_VS_RIGHT].m_avgAgainst < SECOND_CUT_BELOW)
        for (int line : SPLIT_LINES) {
            CPitchingLine& split = player.m_pitchingRatings[line];
            CutHits(split, split.m_avgAgainst, SECOND_CUT_FACTOR);
        }
}

// One fitting step in both split lines: hits by hitFactor, then home runs (a batter) or walks
// (a pitcher) by countFactor.
void StepRatings(CPlayer& player, double hitFactor, double countFactor) {
    MarkPlayerChanged(player);
    for (int line : SPLIT_LINES) {
        if (player.m_isPitcher == 0) {
            CBattingLine& split = player.m_battingRatings[line];
            CutHits(split, split.m_avg, hitFactor);
            split.m_homeRuns = Scaled(split.m_homeRuns, countFactor);
        } else {
            CPitchingLine& split = player.m_pitchingRatings[line];
            CutHits(split, split.m_avgAgainst, hitFactor);
            split.m_walks = Scaled(split.m_walks, countFactor);
        }
    }
}

void Weaken(CPlayer& player) {
    if (player.m_isPitcher == 0)
        StepRatings(player, 0.95, 0.95);
    else
        StepRatings(player, 1.05, 1.02);
}

void Strengthen(CPlayer& player) {
    if (player.m_isPitcher == 0)
        StepRatings(player, 1.05, 1.02);
    else
        StepRatings(player, 0.95, 0.98);
}

void RecomputeValues(CPlayer& player) {
    ComputeRatingGrades(player);
    ComputeOverallValues(player);
}

bool FitFactorsForLevel(int level, CCutFactors& factors) {
    switch (level) {
    case ROSTER_LEVEL_AAA:
        factors = {1.0, 1.0};
        return true;
    case ROSTER_LEVEL_AA:
        factors = {1.5, 0.85};
        return true;
    case ROSTER_LEVEL_A:
        factors = {1.9, 0.7};
        return true;
    default:
        return false;
    }
}

bool GameFactorsForLevel(int gameLevel, CCutFactors& factors) {
    switch (gameLevel) {
    case 1:
        factors = {1.9, 0.65};
        return true;
    case 2:
        factors = {1.5, 0.85};
        return true;
    case 3:
        factors = {1.1, 1.05};
        return true;
    default:
        return false;
    }
}
} // namespace

void ReduceToProspectRatings(CPlayer& player) { ApplyCommonCut(player, {1.0, 1.0}, PROSPECT_HOME_RUN_EXTRA); }

void FitRatingsToMinorLevel(CPlayer& player, int level, const CCoach* scout) {
    CCutFactors factors{};
    if (!FitFactorsForLevel(level, factors))
        return;
    ApplyCommonCut(player, factors, MINOR_HOME_RUN_EXTRA);
    RecomputeValues(player);
    ComputeScoutedRatings(player, scout);

    auto recomputeAfterStep = [&] {
        RecomputeValues(player);
        if (scout != nullptr)
            ComputeScoutedRatings(player, scout);
    };
    if (level != ROSTER_LEVEL_AAA)
        for (int step = 0; step < MAX_FITTING_STEPS && IsPlayerGoodEnoughForLevel(level - 1, player);
             ++step) {
            Weaken(player);
            recomputeAfterStep();
        }
    for (int step = 0; step < MAX_FITTING_STEPS && !IsPlayerGoodEnoughForLevel(level, player); ++step) {
        Strengthen(player);
        recomputeAfterStep();
    }
}

bool ReduceRatingsForMinorGame(CPlayer& player, int gameLevel) {
    CCutFactors factors{};
    if (!GameFactorsForLevel(gameLevel, factors))
        return false;
    ApplyCommonCut(player, factors, MINOR_HOME_RUN_EXTRA);
    ComputeRatingGrades(player);
    // A filler's values are zeroed by its maker; of working them out only what it leaves
    // beside them is done: a pitcher's overall work lines and the ERA grade read from them.
    if (player.m_isPitcher != 0) {
        SetWorkRatingLines(player, true, true, nullptr);
        GradeFromEra(player);
    }
    return true;
}
