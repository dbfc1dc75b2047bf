// The display and sort controls above a player list panel: ten display buttons, "Reverse
// Order", the season switch and the column headers, and the one answer to their codes that
// every screen with these controls shares.
//
// A screen with the controls, each time it redraws itself:
//     m_buttons.Clear();
//     ... its own buttons ...
//     BuildPlayerListButtons(*m_panel, m_buttons);
//     m_buttons.DrawAll();
//     m_panel->Draw();
// and in its loop, after a command arrived:
//     switch (HandlePlayerListCommand(*m_panel, g_command, m_lastSortCode)) {
//     case EPlayerListAction::RedrawScreen: Redraw(); break;
//     case EPlayerListAction::Done: break;
//     case EPlayerListAction::NotMine: ... the screen's own codes ...
//     }
#pragma once

class CPlayerListPanel;
class CScreenButtons;

// The control codes.
constexpr int CMD_LIST_REVERSE_ORDER = 8;
constexpr int CMD_LIST_TOGGLE_PRIOR_STATS = 9;
// Display buttons: display mode = code - 9.
constexpr int CMD_LIST_DISPLAY_FIRST = 10;
constexpr int CMD_LIST_DISPLAY_LAST = 19;
// Column headers: the sort codes of CPlayerListPanel::SortByMenuCode.
constexpr int CMD_LIST_COLUMN_FIRST = 20;
constexpr int CMD_LIST_COLUMN_LAST = 150;

// Appends the controls of the panel's display mode and season flag to the screen's buttons,
// placed relative to the panel's left and top edges.
void BuildPlayerListButtons(const CPlayerListPanel& panel, CScreenButtons& buttons);

// The position filter row of a list screen from (left, top) to bottom, 43 pixels apart: "All",
// "C", "1B" .. "DH", "SP", "MR", "CL" (40 wide, "CL" 35), each sending commandBase + its
// position key (0 for "All"). The active filter's button is framed twice in colour 9 at once.
void AddPositionFilterButtons(CScreenButtons& buttons, int left, int top, int bottom, int commandBase,
                              int activeFilter);


enum class EPlayerListAction {
    NotMine,      // not a control code: the screen's own
    Done,         // handled; the panel has redrawn itself where needed
    RedrawScreen, // the display mode or season changed: the screen redraws its buttons and panel
};

// Answers a control code: "Reverse Order" turns the direction round and sorts again by
// lastSortCode; the season switch flips the panel's prior-season flag; a display button sets
// the display mode (order and scroll position stay); a column header sorts, "Pos", "Name",
// "B" and "T" ascending, every other column largest first, and becomes lastSortCode.
EPlayerListAction HandlePlayerListCommand(CPlayerListPanel& panel, int code, int& lastSortCode);
