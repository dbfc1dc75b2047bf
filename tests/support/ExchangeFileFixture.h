// The exchange file of a real game, as another copy of the league would send it: a quick
// game between two teams of the loaded test league (CTestLeague from a spec), played and
// exported with the program's statistics, after which every file of the league folder
// (the exchange folder aside), the league record and the players in memory are put back
// as they were before the game. So the league stands as the importing copy's would, and
// the file carries the exporting copy's versions of both teams and their players.
#pragma once

#include <cstdint>
#include <string>

// The bytes of EXPIMP/GAME<gameNumber>.EXP, left in the league folder; empty (after a
// test failure) when the game could not be played or exported.
std::string ExportQuickGame(int homeTeam, int visitingTeam, int gameNumber, uint64_t seed = 1);
