// A league of the previous major version made into a league of this one: File "Import KRVN 2
// League".
#pragma once

#include <string>

// The smallest league.dat of the previous version: this version's record without its last
// 40 bytes.
constexpr int PREVIOUS_LEAGUE_RECORD_SIZE = 1048;

// Asks for the old league's folder (absolute, or relative to the program folder) and a name
// for the new one, then builds program folder + name + ".lg" through NewLeagueFolder: every
// plain file of the old folder and of its box and news folders copied, teams2.dat and
// parkconfig.dat from the template, the league loaded and given this version's settings (the
// 40 new bytes of league.dat zeroed, coaches on with six new coaches a team, trade and injury
// frequency 3, era 5, play-by-play speed 3, "Newcomer of the Year"), players' desire to win
// and loyalty drawn, parks 1..max(count, 31) given "FIELD1.BMP" as their field picture, the
// commissioner password cleared, and league.dat saved. The new league is current afterwards.
//
// Refused with a message and nothing changed: a path that is no folder ("Path not found!"),
// an old folder without league.dat of 1048 bytes, players.dat whole for its count or Teams.dat
// for the league's teams ("Could not open league!"), a name that is no plain folder name
// ("Invalid league name !") or is taken ("Could not creat folder:"). A copy or a write that
// fails shows its path and leaves the previous league current. Empty answers end it silently.
void ImportPreviousVersionLeague();

// Whether a folder (a path) holds a league this import can read: what the refusal above says.
bool IsPreviousVersionLeague(const std::string& folder);
