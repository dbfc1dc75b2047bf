// The League Setup screen: every league-wide option of the loaded league on four panels, the
// commissioner's tools, and a "League Setup" menu on the bar that leads to the league
// editors and the reset commands. A click changes a value at once (league record, players in
// memory, Teams.dat or Coaches.dat); the screen itself keeps no league data.
#pragma once

#include "ui/ScreenButtons.h"

// The "League Setup" menu's editors; each ends only on a code that ends League Setup too.
constexpr int CMD_EDIT_LEAGUE_STRUCTURE = 2101;
constexpr int CMD_EDIT_SCHEDULE = 2102;
constexpr int CMD_EDIT_BALLPARK = 2103;
constexpr int CMD_EDIT_FREE_AGENTS = 2104;
// "Edit Era" on the totals panel.
constexpr int SETUP_EDIT_ERA = 501;

// What the main screen runs for "League Setup": creates the screen, runs it, deletes it. The
// code the screen was left with stays in g_command.
void RunLeagueSetup();

class CLeagueSetupScreen {
public:
    // An empty button list with the focus on the first; draws nothing.
    CLeagueSetupScreen() = default;
    // Rebuilds the main menu bar, which drops the "League Setup" menu.
    ~CLeagueSetupScreen();
    CLeagueSetupScreen(const CLeagueSetupScreen&) = delete;
    CLeagueSetupScreen& operator=(const CLeagueSetupScreen&) = delete;

    // Builds the menu, draws and loops until Escape (CMD_CLOSE), CMD_QUIT, a File or League
    // menu code (2000..2029) or a team of the Teams menu (2200..2299), which stays in
    // g_command.
    void Run();
    // Rebuilds every button and draws the whole screen with the current values.
    void Draw();
    void FocusNextButton() { m_buttons.FocusNext(); }
    void FocusPreviousButton() { m_buttons.FocusPrevious(); }
    void PressFocusedButton() { m_buttons.ActivateFocused(); }

    // Carries out a pending command; an option or tool ends with g_command cleared and the
    // screen redrawn, an editor leaves the code it ended with.
    void HandleCommand(int code);
    // Whether a code ends the screen.
    static bool IsLeavingCode(int code);

    // The main bar with, outside challenge mode, the "League Setup" menu.
    void BuildMenu();

    CScreenButtons m_buttons;

private:
    void DrawOptionsPanel();
    void DrawTotalsPanel();
    void DrawOtherOptionsPanel();
    void DrawNamesPanel();
    void DrawHallOfFame();
    void FinishCommand();
    void ReturnFromEditor();
};
