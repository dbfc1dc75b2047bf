// A stand-in for the screens that embed a player list panel with its controls: the draft,
// free agency, team and search screens of the game loop over their panel exactly like this.
// It owns the panel and its buttons, redraws both as those screens do, and runs the loop
// headless from a test's script. Also the ids of a panel's players, in list order.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/drawlog.h"
#include "screens/PlayerListPanel.h"
#include "ui/ScreenButtons.h"

class CPlayerListTestScreen {
public:
    explicit CPlayerListTestScreen(std::unique_ptr<CPlayerListPanel> panel);

    // The buttons built afresh for the panel's mode and season, then the panel.
    void Redraw();
    // One pass of the loop: a click goes to the buttons, else to the scroll bar and the rows;
    // Up, Down, Page Up and Page Down scroll; Escape closes; the controls' codes are answered
    // by HandlePlayerListCommand. Returns the command the pass left.
    int RunPass();
    // Passes until Escape, or until the script is used up.
    void Run();

    CPlayerListPanel& Panel() { return *m_panel; }

    std::unique_ptr<CPlayerListPanel> m_panel;
    CScreenButtons m_buttons;
    int m_lastSortCode = 0;
    // The id under the mouse at the last click on the list, 0 for none.
    int m_clickedId = 0;
    int m_redraws = 0;
};

// The ids of a panel's players, in list order.
std::vector<int> PanelIds(const CPlayerListPanel& panel);
