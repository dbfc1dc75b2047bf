// The play-by-play box under the field of the game screen: the panel, its lines and the pause
// line. The announcer decides what is said; these only draw it.
#pragma once

#include <string>

#include "playbyplay/CommentaryOutput.h"

// The box as the announcer's output.
CCommentaryOutput& CommentaryPanel();

// The empty box; with fadeIn the screen fades in first (translucency only).
void DrawCommentaryBox(bool fadeIn);
// One line at row 1.. (y 490 + 17 x row), left-aligned in font 1 and the colour given.
void DrawCommentaryLine(int row, const std::string& text, int color);
// "Press a key or mouse button to continue...." in yellow under the box, then presented.
void DrawCommentaryPauseLine();
