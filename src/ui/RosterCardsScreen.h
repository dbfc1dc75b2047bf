// Until the team overview exists, a team chosen from the Teams menu or the standings lists its
// organisation; a click on a player opens his card with the team.
#pragma once

class CTeam;

// The list over the ballpark background; Escape, or a click beside the list, returns with
// CMD_CLOSE in g_command (CMD_QUIT when the window was closed meanwhile).
void RunRosterCardsScreen(CTeam& team);
