// What a kill right after a command would lose. Once a command's step has committed, the league
// folder must hold everything the command changed: saving everything the program keeps of the
// league, as the program's exit, Save League and the calendar's close write it, then changes no
// byte of the folder.
//
// Saved: the league's record (league.dat), every player (players.dat), the season's feats
// (special.dat), the record book while the calendar holds one (records.dat) and the standings as
// the day change stores them (Teams.dat).
//
// Not compared, because they are worked out again before anything reads them, so that what the
// folder holds of them is never used (WorkedOutBytes, league/LookedAtRatings.h):
// - of each player, the bytes a look at him writes in memory (of the rating lines what their
//   derivation writes, not the lines against left and right it derives them from; the display
//   grades, reported 1..5 grades and values): a club's scouted view, rewritten by every list, card
//   and computer club that looks at him; a card stores its club's view as it closes, as its rule
//   says, and nothing else depends on it;
// - of each player, his position in a game (m_gamePosition): a game's set-up, each substitution
//   and each batting order built write it for the players they place before they read it.
//
// Not saved here either, and so not checked: what a staff screen holds until the user answers
// its "Save changes ?" (lineups, depth charts, pitching staff). Every other editor writes each
// change in its own step as it is made.
#pragma once

#include <string>
#include <vector>

// Saves everything the program keeps of the open league in one step and returns what that
// changed in the folder, a line for each difference ("players.dat: player 12 (John Doe), byte
// 3456 of his record"); empty when the folder held it all.
std::vector<std::string> WhatSavingEverythingChanges();
// The same for the players alone (players.dat), for a fixture whose other files are not laid out
// as the program keeps them (standings not stored as computed).
std::vector<std::string> WhatSavingThePlayersChanges();

// The standings stored as the day change stores them, as a league the program makes holds them
// (a test league is built without): for a test that lays out its league, in its laying out.
void StoreStandingsAsComputed();
