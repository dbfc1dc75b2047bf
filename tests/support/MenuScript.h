// Scripted menu choices for the headless harness.
#pragma once

#include <string>

class CScreenMenuBar;

// Scripts a hover over a menu's title, then a click on its entry (the bar as it is now, which
// the screen builds the same way).
void ScriptMenuChoice(const CScreenMenuBar& bar, const std::string& menu, const std::string& entry);
