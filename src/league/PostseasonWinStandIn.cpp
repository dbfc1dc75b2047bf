// Stand-in for the season simulation's postseason bookkeeping, used by the finish of the
// out-of-town games until the season simulation brings the whole service: it books the win
// in the team's series of the current round and writes league.dat, but does not yet take a
// decided series' remaining games off the schedule.
#include "league/League.h"

void CLeague::RecordPostseasonWin(int team) {
    const int round = GetPostseasonRound();
    for (int series = 0; series < POSTSEASON_SERIES_MAX; ++series)
        for (int side = 0; side < 2; ++side)
            if (team != 0 && GetSeriesTeam(series, side, round) == team) {
                SetSeriesWins(series, side, round, GetSeriesWins(series, side, round) + 1);
                Save();
                return;
            }
}
