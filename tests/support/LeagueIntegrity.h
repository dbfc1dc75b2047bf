// Checks a loaded league (g_league, g_allPlayers and the team, coach, park and schedule files
// of the current league folder) for what every game relies on. Each problem found comes back
// as one line of text; an empty list means the league is sound.
#pragma once

#include <string>
#include <vector>

// Every organisation slot names a used player who belongs to no other organisation, and every
// level slot a player of the organisation; each active roster holds the roster limit; the
// batting orders and depth charts name active players; each rotation holds 5 distinct active
// pitchers; coach ids name stored coaches of the job's type; parks exist; no team plays twice
// on one day (the all-star game aside).
std::vector<std::string> CheckLeagueIntegrity();
