// The year change's steps for one player: ageing, the retirement decision, the previous-
// season copies and the finished season's history rows; and the late retirement of old
// minor leaguers. They change the player in memory only; the year change saves him.
#pragma once

class CPlayer;
class CTeam;

// For a player who occupies his slot, against g_league's date (the finished season's):
// one year older when the birthday falls on or before the coming opening day or after the
// current date; one more unsigned year for a free agent; the retirement rules with their
// reprieve; the current lines copied into the previous-season lines; and, when he played,
// a year of experience with the season written into his first free history rows (the two
// oldest combined first when all 25 are used).
void ApplyPlayerYearEnd(CPlayer& player);

// On the team's AA or A roster, older than 36 and with a first overall value below 300:
// the player retires. No reprieve.
void ApplyLateMinorLeagueRetirement(CPlayer& player, const CTeam& team);
