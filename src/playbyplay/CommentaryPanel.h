// The play-by-play box under the field of the game screen: the panel, its lines and the pause
// line. The announcer decides what is said; these only draw it.
#pragma once

#include <string>

// Text colour of the commentary (white) and of the pause line (yellow).
constexpr int COMMENTARY_COLOR = 100;
constexpr int PAUSE_LINE_COLOR = 6;
// Rows 1..14 of the box.
constexpr int COMMENTARY_ROWS = 14;

// The empty box; with fadeIn the screen fades in first (translucency only).
void DrawCommentaryBox(bool fadeIn);
// One line at row 1.. (y 490 + 17 x row), left-aligned in font 1 and the colour given.
void DrawCommentaryLine(int row, const std::string& text, int color);
// "Press a key or mouse button to continue...." in yellow under the box, then presented.
void DrawCommentaryPauseLine();
void PresentCommentary();
// Left-aligned text from here on (the pinch hitter's pause line relies on it).
void SetCommentaryAlignmentLeft();
// The current text colour, which a line keeps (the engine's questions are colour 7).
int GetCommentaryTextColor();
void SetCommentaryTextColor(int color);
