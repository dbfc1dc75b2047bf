// The entry that shows a game's box score or game log in the game screen's viewer
// (CBoxScoreViewer, gamescreen/BoxScoreViewer.h, which defines it), for screens that need
// only the one call.
#pragma once

#include <string>

// Runs the viewer on box\box<n>.txt (showBoxScore 1) or box\log<n>.txt (0) until closed. In
// an internet league a missing file belongs to an imported result: the user is told that it
// is on the copy of the league that played the game, and no viewer opens.
void ShowBoxScoreFile(int gameNumber, int showBoxScore = 1, const std::string& title = "");
