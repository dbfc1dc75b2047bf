/*
 * Keeps the two lists of game lines; clearing them also gives back their memory.
 */
#include "results/ImportedGameLines.h"

CImportedGameLineList g_importedGameLines[2];

void ClearImportedGameLines() {
    for (CImportedGameLineList& lines : g_importedGameLines) {
        lines.clear();
        lines.shrink_to_fit();
    }
}
