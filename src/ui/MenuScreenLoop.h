// The loop of a screen shown under the main menu bar (the League Setup editors): the menu bar
// and the screen's buttons answer clicks, Escape closes, and a code of the main menu
// (2000..2999), a close or a quit ends the screen with that code left in g_command for the
// caller. Any other code goes to the screen's handler, after which the screen is redrawn.
#pragma once

#include <functional>

class CScreenButtons;

bool IsMenuScreenLeavingCode(int code);
void RunMenuScreenLoop(CScreenButtons& buttons, const std::function<void(int)>& handle,
                       const std::function<void()>& redraw);
