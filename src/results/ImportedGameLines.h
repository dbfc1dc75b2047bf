// The players' lines of the game being imported from another copy of the league: index 0
// the visitors', 1 the home team's, each in the order of the exchange file. They are filled
// by the import just before its news steps run and are empty between imports.
#pragma once

#include <vector>

#include "engine/ExportResults.h"

using CImportedGameLineList = std::vector<CPlayerGameResult>;

enum : int {
    IMPORTED_VISITORS = 0,
    IMPORTED_HOME = 1,
};

extern CImportedGameLineList g_importedGameLines[2];

// Empties both lists.
void ClearImportedGameLines();
