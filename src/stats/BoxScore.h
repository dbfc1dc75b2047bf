// The box score of a game: the text file box\box<n>.txt in the shared line format (style
// digits, rules, player links) with the line score, both batting tables and their lists,
// both pitching tables, time, attendance, the player of the game and the game notes.
// CPlayerStatistics::WriteBoxScore writes it and opens the viewer; the pieces below are
// what other writers and the viewer share.
#pragma once

#include <string>

class CGameState;

// "1st inning", "2nd inning", "3rd inning", then "4th inning" on (21 gives "21th inning");
// empty for 0 or less.
std::string InningName(int inning);

// The league folder's box\box<n>.txt.
std::string BoxScorePath(int gameNumber);
// The whole box score of the game as it stands, as the file holds it (Latin-1, lines ending
// in "\n"). Recomputes the game's duration; the game notes stay.
std::string BuildBoxScoreText(CGameState& game);
