// The end of the regular season and the postseason. Until tie-breakers and playoff series
// are built, the season ends when its schedule does, as in a league of one league (no
// awards yet).
#include "league/League.h"

bool CLeague::ResolveEndOfSeasonTies() { return false; }

void CLeague::StartPlayoffs() {
    m_isSeasonOver = 1;
    m_isPostseason = 0;
}

bool CLeague::IsPlayoffRoundFinished() const { return false; }

void CLeague::StartNextPlayoffRound() {}
