// CHallOfFameScreen: the league's inducted retired players, nine plaques to a page, with
// their cards, their removal from the hall of fame and the list of every retired player.
// While it exists it holds all of retired.dat in g_retiredPlayers; every change to them (an
// induction, a removal, an edit on a card) is written in its own step as it is made, so its
// destruction only frees them.
#pragma once

#include <vector>

#include "ui/ScreenButtons.h"

class CPlayer;

// Codes of the screen's buttons besides the shared ones.
enum : int {
    CMD_HOF_NEXT_PAGE = 1,
    CMD_HOF_PREVIOUS_PAGE = 2,
    CMD_HOF_RETIRED_LIST = 3,
    CMD_HOF_VIEW_FIRST = 10000, // + the inductee's index
    CMD_HOF_VIEW_LAST = 99999,
    CMD_HOF_DELETE_FIRST = 200000, // + the inductee's index
    CMD_HOF_DELETE_LAST = 9999997,
};

constexpr int HOF_PLAQUES_PER_PAGE = 9;
// What the hall shows while nobody has been inducted.
constexpr const char* HALL_OF_FAME_EMPTY_TEXT = "Nobody has been inducted yet.";

class CHallOfFameScreen {
public:
    // Reads the retired players ("READING PLAYERS") and draws the first page.
    CHallOfFameScreen();
    // Frees the retired players: nothing of them is left to write.
    ~CHallOfFameScreen();
    CHallOfFameScreen(const CHallOfFameScreen&) = delete;
    CHallOfFameScreen& operator=(const CHallOfFameScreen&) = delete;

    void Draw();
    // Returns on a main-menu code (2000..2999), CMD_QUIT or CMD_CLOSE, left in g_command.
    void Run();
    // One left click: the main menu bar, then the buttons.
    void FocusNextButton();
    void FocusPreviousButton();
    void PressFocusedButton();

    CScreenButtons m_buttons;
    int m_page = 0;
    std::vector<CPlayer*> m_inductees;

private:
    void DrawPlaque(const CPlayer& player, int index, int x, int y);
    void RebuildInductees();
    // Acts on g_command; true when the loop ends.
    bool HandleCommand();
    void RunRetiredList();
    void ViewInductee(int index);
    void DeleteInductee(int index);
};

// The codes that end the history screens' loops: a main-menu entry, a quit, a close.
bool IsHistoryLeavingCode(int command);

// The input turn the history screens share: Enter presses the focused button, Escape closes,
// Left and Right move the focus, Up and Down do nothing unless the screen gives them a meaning;
// a message is read even after a click set a command. The main bar tracks the mouse; the
// screen adds its own bars and click targets.
CScreenTurn HistoryScreenTurn();

// Creates the screen, runs it and deletes it (the League menu's hall of fame entry).
void RunHallOfFameScreen();
