// The hall of fame's view of the retired players: who is inducted, the year a plaque shows
// and the career line under the name.
#pragma once

#include <string>
#include <vector>

#include "league/Player.h"

// Puts the retired player (of g_retiredPlayers, his id his slot of retired.dat) into the hall of
// fame or takes him out, a command of its own: his record written in one step. A failed step
// reads him back from the file; false then.
bool SetInHallOfFame(CPlayer& player, bool inducted);

// The players of the list whose hall of fame mark is set, in list order; not owned.
std::vector<CPlayer*> CollectInductees(const CPlayerList& list);

// One more than the year of the player's latest stored season (pitching rows for a pitcher,
// batting rows otherwise); 0 when no row holds a year above 0.
int InductionYear(const CPlayerRecord& player);
// "Inducted : " and the year; without a stored season no year.
std::string InductionText(const CPlayerRecord& player);

// A pitcher's wins, losses, saves and ERA, anyone else's average, hits and home runs.
std::string PlaqueCareerLine(const CPlayerRecord& player);

// The column code of the last sort of the retired players list, for "Reverse Order".
extern int g_retiredListSortColumn;
