// The position popup: when a player is put into a batting order the user picks his defensive
// position from one row of buttons opening just below the mouse. The lineups screen of the
// team menu and the lineup changes during a game use it.
#pragma once

#include <string>

#include "ui/ChoicePopups.h"

// The popup's top edge for a mouse at y: 25 below it, but never so low that it leaves the
// screen.
int PositionPopupTop(int mouseY);

class CPositionPopup : public CChoicePopup {
public:
    // Placed by the mouse position of the last message; draws itself.
    CPositionPopup(std::string playerName, bool allowPitcher, bool allowDesignatedHitter);
    void Draw() override;

    std::string m_playerName;
    bool m_allowPitcher;
    bool m_allowDesignatedHitter;
    int m_top;
};

// The lineup position chosen for the player (1 P .. 9 RF, 10 DH), 0 when the window was
// closed; g_command is 0 afterwards. P and DH are offered only when allowed; Escape does not
// close the popup. The name is shown as given ("J. Smith").
int ChoosePlayerPosition(const std::string& playerName, bool allowPitcher, bool allowDesignatedHitter);
