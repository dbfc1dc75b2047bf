// Whether a league folder is whole enough to open, and whether a template league is whole
// enough to make new leagues from. Both read the files only; nothing is written.
#pragma once

#include <cstdint>
#include <string>

// What a league folder (a path) must hold to be opened: league.dat whole, 1..40 teams in one
// or two leagues that hold the teams 1..team count in turn, divisions naming only their
// league's teams and each team once, Teams.dat and Teams2.dat holding every team, players.dat
// with a count no larger than the players it holds, its stored ids those of their slots, every
// roster naming only players of the file, every value of its players and teams within its
// field's range ("players.dat: the player of slot 12 has age of -7, outside 0..32767."; the
// ranges are league/RecordFields.h's), and Coaches.dat and Park.dat (when present) holding
// what their counts name. Empty when the folder passes, else one sentence naming the file and
// what is wrong, e.g. "players.dat holds 345 players, not 32767."
// A folder that still holds the journal of an interrupted step (one that could not be rolled
// back) does not pass.
// A file of fixed records longer than its most records ("players.dat holds 40000 players, more
// than 32767.") and games in the standings without schedule.dat ("schedule.dat is missing, but
// the standings hold games played.") fail too.
std::string CheckLeagueFolder(const std::string& folder);

// The largest size in bytes a league file of fixed records (named by its path inside the
// league folder, in any case) can have: its most records and slot 0; -1 for any other file.
int64_t LargestLeagueFileSize(const std::string& path);

// Rolls back the step of the game (a simulated day, a game, the change of year, a draft pick,
// a save ...) that a kill or a crash left unfinished in the league folder (a path), and
// returns the message to show the user, e.g. "The last simulated day (5/12/2001) was
// interrupted and has been undone."; empty when nothing was interrupted. A damaged or foreign
// journal is not applied: the message then names it and says why, and the folder fails
// CheckLeagueFolder until the journal is gone. title, when given, receives what the message is
// shown under: LEAGUE_RECOVERED_TITLE for a step undone, LEAGUE_NOT_RECOVERED_TITLE for a
// journal that was not (or could not be) applied.
std::string RecoverInterruptedStep(const std::string& folder, std::string* title = nullptr);
inline constexpr const char* LEAGUE_RECOVERED_TITLE = "League recovered";
inline constexpr const char* LEAGUE_NOT_RECOVERED_TITLE = "League not recovered :";

// The league check and more: at least 2 teams, Coaches.dat, every team's park among at least
// 31 parks of Park.dat and Parkconfig.dat, the whole calendar and the record book.
std::string ValidateLeagueTemplate(const std::string& folder);
