// A player made from the historical statistics database: his seasons copied from the loaded
// rows (StatsDatabase.h) into his record, then his ratings derived from them. Every import
// runs, for each player: fielding, batting and pitching seasons, ComputeHistoricalBattingRatings,
// ComputeHistoricalRatings2, then the grades and values of the league layer.
//
// The single-player variants store only seasons before the import year in the history; the
// league variants store every season found and end with the career talent. Player ids are
// compared without regard to case; an empty id reads no rows. Counts read from the files
// saturate at the width of their field, and a negative count reads 0.
#pragma once

#include <limits>
#include <string>

class CPlayer;

// A count as a field of type T holds it: 0 below 0, the field's largest value above it.
template <class T> T SaturatedCount(long long value) {
    if (value <= 0)
        return T{0};
    if (value >= static_cast<long long>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}
// Adds to a counter field, saturating.
template <class T> void AddCount(T& field, long long add) {
    field = SaturatedCount<T>(static_cast<long long>(field) + add);
}

// The position the next centre fielder spread by a league import takes (7, 8 or 9). The
// league imports set it to 7 before their first player.
extern int g_nextOutfieldPosition;

// The player's fielding rows of the year (every year for 0) added into his previous-season
// fielding lines by position (designated hitter and unknown texts on line 0), with the
// fielding percentages (.950 for one below .900). A later year ends the scan.
void ImportFieldingForYear(int year, const std::string& playerId, CPlayer& player);
// ImportFieldingForYear with the league's year.
void ImportRookieFielding(const std::string& playerId, CPlayer& player);

// Batting rows into the history (one row per season, a new row on every change of year, at
// most 25) and the rows of the year into the previous-season line, its position and its
// left/right splits. Single player: only earlier seasons go into the history, a later year
// ends the scan, the experience is counted. League: every season into the history, the
// scan ends at a 26th season, then the career talent.
void ImportPlayerBattingSeasons(int year, const std::string& playerId, CPlayer& player);
void ImportBattingSeasons(int year, const std::string& playerId, CPlayer& player);
// The same for pitching; afterwards a player who faced more batters than he batted is a
// pitcher with a role (and, single player, his experience).
void ImportPlayerPitchingSeasons(int year, const std::string& playerId, CPlayer& player);
void ImportPitchingSeasons(int year, const std::string& playerId, CPlayer& player);

// The talent grades from the player's career (from the import year on when the league
// takes talent from the remaining career), run by the league converters.
void ComputeHistoricalCareerTalent(CPlayer& player, int year);

// The batting and pitching rating lines from the previous-season lines, with defaults for a
// record too thin to trust.
void ComputeHistoricalBattingRatings(CPlayer& player);
// Abilities, role, durations, career bests, defence, fielding percentages and the uniform
// number; a league import (spreadOutfielders) deals its centre fielders out to 7, 8 and 9.
void ComputeHistoricalRatings2(CPlayer& player, bool spreadOutfielders);
// The rating lines against left and right from the overall line.
void MakeGenericBattingSplits(CPlayer& player);
void MakeGenericPitchingSplits(CPlayer& player);
