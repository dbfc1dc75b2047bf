// CLeagueLeadersScreen: the league's leader boards. The user picks the mode, a category
// group, a board, the league, the minimum, rookies, a position, the rows and the direction;
// every change rebuilds news/ll.txt (LeaderBoards.h) and shows it in the text box, from
// which it can be printed and exported.
#pragma once

#include <memory>
#include <vector>

#include "leaders/LeaderBoards.h"
#include "ui/ScreenButtons.h"
#include "ui/TextBox.h"

class CPlayer;
struct CMainScreenTargets;

enum : int {
    CMD_LEADERS_BATTING = 1,
    CMD_LEADERS_PITCHING = 2,
    CMD_LEADERS_FIELDING = 3,
    CMD_LEADERS_DIRECTION = 4,
    CMD_LEADERS_LEAGUE = 5,
    CMD_LEADERS_QUALIFY = 6,
    CMD_LEADERS_SHOW_TOP = 7,
    CMD_LEADERS_PLAYERS = 8,
    CMD_LEADERS_POSITION_BASE = 10, // + position, "All" 10 .. "DH" 20
    CMD_LEADERS_GROUP_BASE = 100,   // + category group
    CMD_LEADERS_BOARD_BASE = 200,   // + board
};

// A category button: its caption and group.
struct CLeaderCategoryButton {
    const char* caption;
    int group;
};
// A board button: its caption and board number.
struct CLeaderBoardButton {
    const char* caption;
    int board;
};

// The category buttons of a mode, top to bottom (none in fielding).
const std::vector<CLeaderCategoryButton>& LeaderCategoryButtons(int mode);
// The board buttons of a mode and group (fielding: whatever the group; the last three only
// at catcher).
std::vector<CLeaderBoardButton> LeaderBoardButtons(int mode, int group, int position);

class CLeagueLeadersScreen {
public:
    // Builds the first report (batting average, every team, top 15, descending) and draws.
    CLeagueLeadersScreen();
    ~CLeagueLeadersScreen();
    CLeagueLeadersScreen(const CLeagueLeadersScreen&) = delete;
    CLeagueLeadersScreen& operator=(const CLeagueLeadersScreen&) = delete;

    void Draw();
    // Until a main-menu entry (2000..2039, 2200..2299), CMD_QUIT or CMD_CLOSE, left in g_command.
    void Run();
    // Acts on g_command; true when it is a leaving code.
    bool HandleCommand();
    // Rebuilds news/ll.txt and loads it into the box (an empty box when it could not be written).
    void BuildLeaderBoards();

    CScreenButtons m_controls;
    std::vector<CPlayer*> m_players; // not owned
    std::unique_ptr<CTextBox> m_textBox;
    CLeaderSelection m_selection;
    CLeaderBoardWork m_work;
};

// The codes that end the screen's loop.
bool IsLeadersLeavingCode(int command);

// Creates, runs and deletes the screen.
void RunLeagueLeadersScreen();

// Points the main screen's League Leaders entry at this screen.
void InstallLeaderScreens(CMainScreenTargets& targets);
