// A team screen's work on its own copy of a team (read from Teams.dat and Teams2.dat when the
// screen opened), written back as a step of its own.
#pragma once

#include <functional>
#include <string>

class CTeam;

// Whether the team's records differ from what the league folder holds of that team (a folder
// that cannot be read differs).
bool TeamDiffersFromFolder(const CTeam& team);

// Writes the team's records back in one step when they differ from the folder's (a screen that
// only looked writes nothing). On failure the league and the team are read again from the
// folder, redraw (when given) draws the screen so before the step's one message shows; false
// then.
bool WriteTeamBack(CTeam& team, const std::string& undoneMessage, const std::function<void()>& redraw = {});

// A click on a screen that changes its copy of the team, a command of its own: change makes the
// change inside the step that then writes the team, "The change of Glenwood's nickname was
// interrupted and has been undone." for what = "nickname" (what change tells goes through
// AfterCommit). Its questions are answered before. The copy and the folder stay one: a failed
// step reads the team back.
bool ChangeTeamInStep(CTeam& team, const std::string& what, const std::function<void()>& change,
                      const std::function<void()>& redraw = {});

// The sentence of a team screen's step over the team: "The last change of the Cardinals was
// interrupted and has been undone."
std::string TeamChangeMessage(const CTeam& team);
