#include "results/ImportedGameNews.h"

#include "results/ImportedGameLines.h"

// The feat, milestone, injury and record news of an imported game are not written yet:
// the game is booked without them.
void WriteImportedGameNews(CGameResultRecord, int, int) {}

void CheckImportedBattingRecords(CGameResultRecord, int, int) {}

void CheckImportedPitchingRecords(CGameResultRecord, int, int) { ClearImportedGameLines(); }
