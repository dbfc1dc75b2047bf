// CRetiredPlayersScreen: every retired player of the league in a sortable list of career
// batting or pitching figures, filtered by position. A left click opens the player's card,
// a right click inducts him into the hall of fame, his record written to retired.dat in the
// induction's step.
#pragma once

#include <memory>

#include "screens/PlayerListPanel.h"
#include "ui/ScreenButtons.h"

class CPlayer;

enum : int {
    CMD_RETIRED_REVERSE = 8,
    CMD_RETIRED_CAREER_BATTING = 10,
    CMD_RETIRED_CAREER_PITCHING = 11,
    CMD_RETIRED_SORT_FIRST = 20, // column codes
    CMD_RETIRED_SORT_LAST = 109,
    CMD_RETIRED_FILTER_FIRST = 300, // + the position key, 0 for all
    CMD_RETIRED_FILTER_LAST = 319,
};

// One column of the list: its button and the order it sorts by.
struct CRetiredColumn {
    const char* caption;
    int code;
    int width;
    int view; // 0 in both views, else LIST_VIEW_CAREER_BATTING or LIST_VIEW_CAREER_PITCHING
    int (*predicate)(const CPlayer*, const CPlayer*);
};

// The column for a code, or null.
const CRetiredColumn* FindRetiredColumn(int code);

class CRetiredPlayersScreen {
public:
    // All players, the batting view sorted by position; draws.
    CRetiredPlayersScreen();
    ~CRetiredPlayersScreen();
    CRetiredPlayersScreen(const CRetiredPlayersScreen&) = delete;
    CRetiredPlayersScreen& operator=(const CRetiredPlayersScreen&) = delete;

    void Draw();
    // Returns on a main-menu code, CMD_QUIT or CMD_CLOSE, left in g_command.
    void Run();
    // Sorts by a column code (g_sortDescending as set), back to the first row, redraws the
    // list; any code becomes the column "Reverse Order" re-sorts by.
    void SortByColumn(int code);
    // A new list for the current filter in the batting view, sorted by position.
    void RebuildList();
    // The card of retired player id (his slot); nothing for an id outside the list.
    void OpenPlayerViewer(int id);
    // One left click: the scroll bar, the main menu bar, then the buttons.
    void FocusNextButton();
    void FocusPreviousButton();
    void PressFocusedButton();

    CScreenButtons m_buttons;
    std::unique_ptr<CPlayerListPanel> m_listPanel;
    int m_positionFilter = 0;

private:
    void HandleRightClick();
    void HandleCommand();
};
