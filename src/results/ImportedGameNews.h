// The news of a game imported from another copy of the league, run by the import in this
// order once the game is booked: the feats, milestones and injuries of the game's players,
// then the batting records, then the pitching records. They read the players' lines from
// g_importedGameLines; the pitching records, the last of them, empty both lists.
#pragma once

#include "engine/ExportResults.h"

void WriteImportedGameNews(CGameResultRecord result, int visitingTeam, int homeTeam);
void CheckImportedBattingRecords(CGameResultRecord result, int visitingTeam, int homeTeam);
void CheckImportedPitchingRecords(CGameResultRecord result, int visitingTeam, int homeTeam);
