// The rate figures of the players' statistics lines (averages, slugging, runs created, ERA
// and the per-nine figures), recomputed from the counters after every credited event, and
// the small rules every crediting shares: counters wrap at their width, and the month
// lines run April to September.
#pragma once

#include <cstdint>

class CPlayer;

// Adds a signed amount to an unsigned counter; the counter keeps the low bits of the sum
// (8-bit counters wrap at 256, 16-bit at 65536), so a take-back of -1 from 0 wraps too.
template <typename T> inline void AddCount(T& counter, int amount) {
    counter = static_cast<T>(counter + amount);
}

// The index 0..5 of the month lines (April .. September) for a league month: earlier
// months count as April, later ones as September, whatever the stored value.
int MonthLineIndex(int month);
// The month line index of the league's current month.
int CurrentMonthLineIndex();

// After a batting event: total bases, AVG, SLG and OBP of the season line and the lines
// against left- and right-handers; the same of the pinch-hitter, close-and-late, home (or,
// with home false, road), scoring-position, current month, current week and postseason
// lines that have plate appearances; then the season's RC, RC/27, ISO, TA, SB% and OPS.
// A figure whose denominator is 0 keeps its value.
void RecomputeBattingAverages(CPlayer& player, bool home);

// After a pitching event: ERA and the per-nine figures, average, on-base and slugging
// against and component ERA of the season line; average, on-base and slugging against of
// the lines against left- and right-handers (they keep no innings, so no ERA); ERA and the
// three averages of the home (or road) line, the week line, the current month line and the
// postseason line. A figure whose denominator is 0 keeps its value.
void RecomputePitchingAverages(CPlayer& player, bool home);
