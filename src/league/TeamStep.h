// A team screen's work on its own copy of a team (read from Teams.dat and Teams2.dat when the
// screen opened), written back as a step of its own.
#pragma once

#include <string>

class CTeam;

// Whether the team's records differ from what the league folder holds of that team (a folder
// that cannot be read differs).
bool TeamDiffersFromFolder(const CTeam& team);

// Writes the team's records back in one step when they differ from the folder's (a screen that
// only looked writes nothing). On failure the step's one message has been shown, the league read
// again from the folder, and the team too; false then.
bool WriteTeamBack(CTeam& team, const std::string& undoneMessage);

// The sentence of a team screen's step over the team: "The last change of the Cardinals was
// interrupted and has been undone."
std::string TeamChangeMessage(const CTeam& team);
