// The global command word that carries every user action, and the codes every screen shares.
#pragma once

// The pending command of the running screen; CMD_NONE for none.
extern int g_command;

constexpr int CMD_NONE = 0;
constexpr int CMD_CLOSE = 9999999;
// The window was closed: every screen loop leaves so that the program can save and end.
constexpr int CMD_QUIT = 9999998;
// The full-screen display was regained: the running screen redraws.
constexpr int CMD_REDRAW = 2010;
