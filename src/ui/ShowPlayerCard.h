// The one way every screen opens a player's card.
#pragma once

class CPlayer;
class CTeam;

// Runs g_mainScreenTargets.playerCard for the player and the club of the caller's list (null
// for a league-wide list); without a card, a short notice naming the player. The caller
// redraws its screen afterwards.
void ShowPlayerCard(CPlayer& player, CTeam* team);
