// CSimulateUntilDialog: the small modal window the game screen opens for "Simulate" before
// the 9th inning. It offers a button for each later inning up to the 9th and "End"; the game
// is then played without display until the chosen inning begins (or to its end).
#pragma once

#include "ui/ScreenButtons.h"

// The command of "End".
constexpr int SIMULATE_UNTIL_END = 10;

class CSimulateUntilDialog {
public:
    // Draws the dialog for the game's current inning.
    explicit CSimulateUntilDialog(int currentInning);
    CSimulateUntilDialog(const CSimulateUntilDialog&) = delete;
    CSimulateUntilDialog& operator=(const CSimulateUntilDialog&) = delete;

    // Until a button is pressed: the chosen inning (current + 1 .. 9), or 0 for "End" and for
    // a closed window (g_command is then 0). Escape does nothing.
    int Run();
    void Draw();

    const CScreenButtons& Buttons() const { return m_buttons; }

private:
    CScreenButtons m_buttons;
    int m_currentInning;
    bool m_fadedIn = false;
};

// Opens the dialog, runs it and closes it: the inning to simulate until, 0 for the end.
int AskSimulateUntilInning(int currentInning);
