// What the team screens share: the column their player lists last sorted by, the codes that
// end a team screen, the team news screen every one of them opens for "News and Reports", and
// the start-up call that hands the team screens to the main league screen.
#pragma once

#include <functional>

class CScreenButtons;
struct CMainScreenTargets;

// The column code by which a team screen's player list was last sorted (the list controls'
// codes 20..150); "Reverse Order" sorts by it again.
extern int g_lastListSortCode;

// Whether the command word ends a team screen: the codes 2000..2999 except "News and Reports"
// (which the screen handles itself), and CMD_QUIT and CMD_CLOSE.
bool IsTeamScreenExitCode(int command);

// Creates the team news and reports screen for team n, runs it until closed and deletes it;
// g_command is 0 afterwards. The caller redraws itself.
void ShowTeamNewsScreen(int teamNumber);

// Fills the main screen's team targets with the team screens and the trade board; called
// once at start-up.
void InstallTeamScreens(CMainScreenTargets& targets);

// The loop of a team screen drawn with a button table: the menu bar, a click on the bar or a
// button, then one window message (Escape closes; with focusKeys Enter presses the focused
// button and the arrows move the focus). Each command goes to handleCommand, which tells
// whether it acted; the loop returns on a leaving code (IsTeamScreenExitCode), and with
// CMD_QUIT when the program is asked to stop.
void RunTeamButtonScreen(CScreenButtons& buttons, bool focusKeys,
                         const std::function<bool(int)>& handleCommand);
