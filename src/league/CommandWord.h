// The command word and the selected team that the screens act on. They live below the
// screens so that game logic can leave the main screen a team screen to open: an incoming
// trade proposal leaves its team and CMD_TEAM_ROSTER here, and stops the simulation.
#pragma once

// The pending command of the running screen; CMD_NONE (0) for none.
extern int g_command;

// The team (1-based) whose screens the team menu opens. The main screen sets it when a team is
// chosen; the day simulation and an incoming trade proposal set it before they leave a team-menu
// code for the main screen.
extern int g_selectedTeam;

// The team menu's roster screen, the code an incoming trade proposal leaves.
constexpr int CMD_TEAM_ROSTER = 2120;
