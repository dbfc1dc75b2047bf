// Opens a player's card over the current screen, with the team as its context; the caller
// redraws its screen afterwards.
#pragma once

class CPlayer;
class CTeam;

void ShowPlayerCard(CPlayer& player, CTeam* team);
