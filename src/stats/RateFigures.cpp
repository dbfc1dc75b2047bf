// Rate figures of the batting and pitching lines.
#include "stats/RateFigures.h"

#include <algorithm>

#include "league/League.h"
#include "league/Player.h"
#include "league/Ratings.h"

int MonthLineIndex(int month) { return std::clamp(month, 4, 9) - 4; }

int CurrentMonthLineIndex() { return MonthLineIndex(g_league ? g_league->m_month : 4); }

namespace {
// The rates of a batting line. Every sum is formed in int from the unsigned counters and
// divided in floating point; nothing is rounded.
template <typename Line> void RebuildTotalBases(Line& line) {
    line.m_totalBases =
        static_cast<uint16_t>(line.m_hits + line.m_doubles + 2 * line.m_triples + 3 * line.m_homeRuns);
}

template <typename Line> void ComputeAverage(Line& line) {
    if (line.m_atBats != 0)
        line.m_avg = static_cast<double>(line.m_hits) / line.m_atBats;
}

template <typename Line> void ComputeSlugging(Line& line) {
    if (line.m_atBats != 0)
        line.m_slg = static_cast<double>(line.m_totalBases) / line.m_atBats;
}

template <typename Line> void ComputeOnBase(Line& line) {
    if (line.m_plateAppearances != 0)
        line.m_obp =
            static_cast<double>(line.m_hits + line.m_walks + line.m_hitByPitch) / line.m_plateAppearances;
}

// A split line is refreshed only once it has plate appearances.
void RecomputeSplitLine(CBattingLine& line) {
    if (line.m_plateAppearances == 0)
        return;
    RebuildTotalBases(line);
    ComputeAverage(line);
    ComputeSlugging(line);
    ComputeOnBase(line);
}

void RecomputeSeasonOnlyFigures(CSeasonBattingLine& s) {
    const int hits = s.m_hits;
    const int atBats = s.m_atBats;
    if (s.m_plateAppearances > 0) {
        const int a = hits + s.m_walks + s.m_hitByPitch - s.m_caughtStealing - s.m_groundedIntoDoublePlays;
        const double b = s.m_totalBases + 0.26 * (s.m_walks - s.m_intentionalWalks + s.m_hitByPitch) +
                         0.52 * (s.m_sacHits + s.m_sacFlies + s.m_stolenBases);
        const int d = atBats + s.m_walks + s.m_hitByPitch + s.m_sacHits + s.m_sacFlies;
        if (d != 0)
            s.m_runsCreated = a * b / d;
    }
    // With as many hits as at-bats there are no outs to divide by.
    if (atBats > 0 && atBats > hits) {
        const int outs =
            atBats - hits + s.m_groundedIntoDoublePlays + s.m_caughtStealing + s.m_sacHits + s.m_sacFlies;
        s.m_runsCreatedPer27 = s.m_runsCreated / outs * 27;
    }
    s.m_isolatedPower = s.m_slg - s.m_avg;
    if (atBats > 0 && atBats > hits) {
        const int bases = s.m_totalBases + s.m_walks + s.m_hitByPitch + s.m_stolenBases;
        const int outs = atBats - hits + s.m_caughtStealing + s.m_groundedIntoDoublePlays;
        s.m_totalAverage = static_cast<double>(bases) / outs;
    }
    const int attempts = s.m_stolenBases + s.m_caughtStealing;
    if (attempts > 0)
        s.m_stolenBasePct = static_cast<double>(s.m_stolenBases) / attempts * 100;
    s.m_ops = s.m_slg + s.m_obp;
}

// Opponents' average, on-base and slugging of a pitching line (slugging from the hit
// counters, never from a total-bases field).
void ComputeAgainstFigures(CPitchingLine& line) {
    if (line.m_atBats != 0)
        line.m_avgAgainst = static_cast<double>(line.m_hits) / line.m_atBats;
    if (line.m_battersFaced != 0)
        line.m_obpAgainst =
            static_cast<double>(line.m_hits + line.m_walks + line.m_hitBatsmen) / line.m_battersFaced;
    if (line.m_atBats != 0)
        line.m_slgAgainst =
            static_cast<double>(line.m_hits + line.m_doubles + 2 * line.m_triples + 3 * line.m_homeRuns) /
            line.m_atBats;
}

void RecomputePitchingSplit(CPitchingLine& line) {
    if (line.m_innings != 0 || line.m_thirds != 0)
        line.m_era = 9.0 * line.m_earnedRuns / InningsPitched(line);
    ComputeAgainstFigures(line);
}
} // namespace

void RecomputeBattingAverages(CPlayer& player, bool home) {
    CSeasonBattingLine& season = player.m_seasonBatting;
    RebuildTotalBases(season);
    RebuildTotalBases(player.m_battingVsLeft);
    RebuildTotalBases(player.m_battingVsRight);
    season.m_extraBaseHits = static_cast<uint8_t>(season.m_doubles + season.m_triples + season.m_homeRuns);
    for (auto* line : {&player.m_battingVsRight, &player.m_battingVsLeft}) {
        ComputeAverage(*line);
        ComputeSlugging(*line);
        ComputeOnBase(*line);
    }
    ComputeAverage(season);
    ComputeSlugging(season);
    ComputeOnBase(season);

    RecomputeSplitLine(player.m_battingAsPinchHitter);
    RecomputeSplitLine(player.m_battingCloseAndLate);
    // Only the side of this game: the other keeps the rates of its last refresh.
    RecomputeSplitLine(home ? player.m_battingHome : player.m_battingAway);
    RecomputeSplitLine(player.m_battingRisp);
    RecomputeSplitLine(player.m_battingByMonth[CurrentMonthLineIndex()]);
    RecomputeSplitLine(player.m_battingThisWeek);
    RecomputeSplitLine(player.m_battingPostseason);

    RecomputeSeasonOnlyFigures(season);
}

void RecomputePitchingAverages(CPlayer& player, bool home) {
    // The season line and its hand lines follow the same rules as every season block.
    RecomputeSeasonPitchingBlock(player.m_seasonPitching, player.m_pitchingVsLeft, player.m_pitchingVsRight);
    RecomputePitchingSplit(home ? player.m_pitchingHome : player.m_pitchingAway);
    RecomputePitchingSplit(player.m_pitchingThisWeek);
    RecomputePitchingSplit(player.m_pitchingByMonth[CurrentMonthLineIndex()]);
    RecomputePitchingSplit(player.m_pitchingPostseason);
}
