// What differs between two states of a league folder, for the league's purposes: every file
// byte for byte, but a player's record without what is worked out again before anything reads
// it (WorkedOutBytes, league/LookedAtRatings.h, the rule the commit passes over). The kill checks compare a folder left by a
// kill with one saved whole, and a folder before and after the program saved everything it
// keeps. Support of the tests and the benchmarks, never part of the program.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "league/LookedAtRatings.h"

// Every plain file below the folder (the step journal aside), by its name there, with its bytes.
std::map<std::string, std::string> ReadLeagueFolderFiles(const std::string& folder);

// A line for each difference from before to after: a file made, removed or changed ("records.dat:
// 143424 bytes before, 143424 after, the first change at byte 192"), players.dat record by record
// ("players.dat: player 12 (John Doe), byte 3456 of his record"). Empty when they hold the same.
std::vector<std::string> LeagueFolderDifferences(const std::map<std::string, std::string>& before,
                                                 const std::map<std::string, std::string>& after);
