// The change of season's schedule helpers: the team shuffle table and the day of the year.
// CLeague::StartNewSeason, RenumberScheduleGames and ShuffleScheduleTeams are declared with
// the league record.
#pragma once

// One row of the shuffle table: a team's old number and the number it plays under now.
// A row whose old number is 0 is empty.
struct CTeamShuffleRow {
    int oldTeam = 0;
    int newTeam = 0;
};

constexpr int TEAM_SHUFFLE_ROWS = 70;
// Rows 1..70 (row 0 unused); rebuilt by every shuffle, never stored.
extern CTeamShuffleRow g_teamShuffleTable[TEAM_SHUFFLE_ROWS + 1];

// The new number of an old team: 0 for 0; else the new number of the first row (1..70)
// whose old number equals it; 0 when no row does.
int MapShuffledTeam(int team);

// The day number of a date in the league's calendar (January 1 is 1, no leap years); 0 for
// a date that does not exist. (ComputeDayOfYear in league/Calendar.h gives 1 instead, for
// its own callers.)
int DayOfYear(int day, int month);

// The main screen's "Reset Season": the season started again from its opening day (the
// computer's upkeep run), as one step of the game.
void ResetSeason();
