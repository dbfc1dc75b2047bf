// The box score viewer of a displayed game: box\box<n>.txt in the text-file viewer.
#pragma once

// Runs the viewer on the file of the game number until the user closes it.
void ShowBoxScoreFile(int gameNumber);
