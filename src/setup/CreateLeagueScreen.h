// The "CREATE NEW LEAGUE" screen: the user picks a career league (a copy of the template), a
// custom league of his own structure or a historic league of one real season, sets its options
// and creates it. A new league becomes the current league at once; the previous one stays whole
// in its own folder.
#pragma once

#include <string>

#include "ui/ScreenButtons.h"

// The screen's button codes.
constexpr int CREATE_TYPE_CAREER = 1;
constexpr int CREATE_TYPE_CUSTOM = 2;
constexpr int CREATE_TYPE_HISTORIC = 3;
constexpr int CREATE_LEAGUE_NAME = 4;
constexpr int CREATE_GENERATE = 5;
constexpr int CREATE_CHALLENGE_MODE = 6;
constexpr int CREATE_LEAGUE_COUNT = 10;
constexpr int CREATE_DIVISION_COUNT = 11;
constexpr int CREATE_PLAYERS = 12;
constexpr int CREATE_RECORD_BOOK = 13;
constexpr int CREATE_STARTING_YEAR = 14;
// + 10 * league (1, 2) + division (1..3): 21..23 and 31..33.
constexpr int CREATE_DIVISION_TEAMS = 10;
// The historic page's import settings are the codes of ImportSettings.h (100..108).

constexpr int CREATE_MAX_TEAMS = 40;
constexpr int CREATE_MAX_DIVISION_TEAMS = 10;
// The year the historic page starts from whenever it is chosen.
constexpr int CREATE_HISTORIC_YEAR = 1955;

// What the main screen runs for File > "Create New League": creates the screen, runs it and
// deletes it. The code the screen ended on stays in g_command (CMD_REDRAW once a creation was
// tried, so the main screen shows whatever league is current).
void RunCreateLeague();

class CCreateLeagueScreen {
public:
    enum EType { CAREER = 1, CUSTOM = 2, HISTORIC = 3 };
    enum EPlayers { DEFAULT_PLAYERS = 0, FICTIONAL_PLAYERS = 1, NO_PLAYERS = 2 };

    // The defaults; rebuilds the main menu bar and draws.
    CCreateLeagueScreen();
    ~CCreateLeagueScreen();
    CCreateLeagueScreen(const CCreateLeagueScreen&) = delete;
    CCreateLeagueScreen& operator=(const CCreateLeagueScreen&) = delete;

    // Until Escape (CMD_CLOSE), CMD_QUIT, a main-menu code (2000..2999) or a creation
    // (CMD_REDRAW); the code stays in g_command.
    void Run();
    // Background, panel, the type row and the page of the chosen type; every button rebuilt,
    // the focus on the first.
    void Draw();
    void FocusNextButton() { m_buttons.FocusNext(); }
    void FocusPreviousButton() { m_buttons.FocusPrevious(); }
    void PressFocusedButton() { m_buttons.ActivateFocused(); }
    // The menu bar first; when it left no command, the first button under the mouse.
    void HitTestButtons();
    // One of the screen's codes: a setting stored, or the league created (which leaves
    // CMD_REDRAW in g_command unless the screen stays). The caller redraws.
    void HandleCommand(int code);

    // The teams of the shown divisions of league l (0, 1).
    int LeagueTeams(int league) const;

    int m_leagueType = CAREER;
    std::string m_leagueName = "New League";
    bool m_isChallengeMode = false;
    int m_leagueCount = 2;
    int m_divisionsPerLeague = 2;
    int m_teamsPerDivision[2][3] = {{4, 4, 4}, {4, 4, 4}};
    int m_playersMode = DEFAULT_PLAYERS;
    bool m_isRecordBookBlank = false;
    // The custom page's starting year and the historic page's import year.
    int m_year = 2001;
    bool m_isDatabaseVersion4 = true;

    CScreenButtons m_buttons;

private:
    // The league of the chosen type; the screen closes only when it was made, a refusal
    // leaves the form as the user filled it in.
    void CreateLeague();
    // Each true when the league was made.
    bool CreateCareer();
    bool CreateCustom();
    bool CreateHistoric();
    void DrawCareerPage();
    void DrawCustomPage();
    void DrawHistoricPage();
};
