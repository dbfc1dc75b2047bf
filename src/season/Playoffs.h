// The end of the regular season and the postseason: tie-breaker games, the series of every
// round and the games they add to the schedule. The league's own steps are CLeague members
// (League.h); these are the helpers they share.
#pragma once

#include "common/objectlists.h"

class CLeague;
class CScheduleDay;
class CTeam;

// The teams to pair for the round being scheduled: [0] the first league's, [1] the second's.
// Filled and emptied within one operation.
extern CObjectList<CTeam> g_playoffTeams[2];

// A game of visitor at home in the first free one of the current day's first 10 slots, the day
// marked as a postseason day; false when none was free (nothing is added then).
bool AddTieBreakerGame(CLeague& league, int visitor, int home);
// True when no team of the list has the team's number.
bool IsTeamNotInList(const CObjectList<CTeam>& teams, const CTeam& team);
// The games of a series on the coming days, from the current day (the day after it in round
// 1): teamB is home first. Best of 5, or 7 for anything else.
void SchedulePlayoffSeries(CLeague& league, int teamA, int teamB, int bestOf);
// Visitor at home in the day's first free slot with the next game id; false on a full day.
bool AddScheduledGame(CLeague& league, int visitor, int home, CScheduleDay& day);
// Takes the team's first game off each of the five days after the current day.
void CancelSeriesGamesAhead(const CLeague& league, int team);
