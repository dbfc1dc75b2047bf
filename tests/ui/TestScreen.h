// A stand-in screen for the toolkit tests: buttons driven by the loop every
// screen runs, on the headless display.
#pragma once

#include <memory>
#include <vector>

#include "ui/ScreenButtons.h"

class CTestScreen {
public:
    // Runs loop passes until one ends with a command in g_command, and returns it; CMD_NONE
    // when the script was used up first.
    int Run();
    // One pass of the loop; the command it left.
    int RunPass();

    CScreenButtons m_buttons;};
