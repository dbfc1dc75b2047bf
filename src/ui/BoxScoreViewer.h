// The entry that shows a game's box score or game log in the game screen's viewer
// (CBoxScoreViewer, gamescreen/BoxScoreViewer.h, which defines it), for screens that need
// only the one call.
#pragma once

#include <string>

// Runs the viewer on box\box<n>.txt (showBoxScore 1) or box\log<n>.txt (0) until closed.
void ShowBoxScoreFile(int gameNumber, int showBoxScore = 1, const std::string& title = "");
