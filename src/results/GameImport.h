// Booking a game played on another copy of an internet league from its exchange file,
// EXPIMP\GAME<n>.EXP of the league folder (layout in engine/ExportResults.h).
//
// The whole file is read and checked before anything is written, so a short, padded,
// damaged or hostile file, or another game's, changes nothing. The layout carries no checksum
// (other copies read it as it is), so the check is of what the file holds: its two teams are
// those of the shown day's slots carrying the game; every player its organisations name is a
// player of this league, once; each player record is of its side's organisation, once, whole
// by the check LoadAllPlayers makes of the league's own, and this copy's record plus the game:
// what a game cannot change as this copy has it, his season line this copy's plus his line of
// the game, every split a share of it, every value in its field's range (league/RecordFields.h);
// each line is one a game gives, and the lines add up to the result (runs scored and allowed,
// hits and home runs against the other side's pitchers, the outs of the innings, one starter
// a side, the winning and losing pitchers those of the lines); both teams' standings and
// totals are this copy's plus the game. So another game of the same two teams, last season's
// fixture or a changed count is refused, naming what differs. Then what is booked is this
// copy's records with the game applied (in Teams.dat, players.dat and g_allPlayers): a trade,
// a signing, a password or a lineup made here since stays. Every slot of the shown day
// carrying the game gets the result, the day is saved, the game's news steps run and, when the
// day is complete and is the league's current day, the day changes.
#pragma once

#include "engine/ExportResults.h"

// The largest exchange file: two organisations of 250.
constexpr std::size_t EXCHANGE_ORGANIZATION_MAX = 250;
constexpr std::size_t EXCHANGE_FILE_MAX =
    EXPORTED_FIXED_SIZE + EXPORTED_PLAYER_SIZE * 2 * EXCHANGE_ORGANIZATION_MAX;

// The news steps an import runs after booking, in this order (ImportedGameNews.h); tests
// put recording steps in their place.
using CImportNewsStep = void (*)(CGameResultRecord, int, int);
extern CImportNewsStep g_importNewsSteps[3];

// Imports game gameId onto schedule day dayNumber (the calendar's shown day). Shows
// "File not found :" / path for a missing file, "Invalid file !" / the file's name, what is
// wrong with it and "Import not completed !" for a file refused ("GAME7.EXP holds the game
// Millbrook @ Northgate, not Jackrabbits @ Forgers. Import not completed !"), the restart
// notice for a game begun again on the other copy, and with showDoneMessage "Import
// complete !". The import is one step (the day change after it another): a write failure
// undoes all of it, with the step's one message, and the league is read again from its
// folder. True when the game was booked.
bool ImportGameResult(int gameId, int dayNumber, bool showDoneMessage);

// Imports every game of the day that has an id and no result (as the day stood before the
// first import), in slot order, without their done messages; then "All found games have" /
// "been imported !", or "been imported but GAME7.EXP !" naming the files refused. A missing
// file or one refused is reported and the next game follows; a file refused books nothing.
// The whole command is one step: a write failure undoes every game it booked and stops it.
void ImportAllGames(int dayNumber);
