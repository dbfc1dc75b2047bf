// A plain main screen until the main league screen takes over: the background with the league's
// name, run until the window is closed or Escape is pressed.
#pragma once

void DrawStandInMainScreen();
// Draws the screen and loops until CMD_QUIT (the window closed) or Escape.
void RunStandInMainScreen();
