// The "IMPORT HISTORICAL TEAM" dialog: the user chooses one team of one season from the
// historical statistics database (teams.csv) and the import settings. It imports nothing:
// Run gives the chosen year (0 = cancelled) and leaves the chosen team's row
// ("team id,league id,year") in CLeague::m_selectedHistoricTeam for ImportHistoricalTeamPlayers.
#pragma once

#include <string>

#include "setup/ImportSettings.h"
#include "setup/StatsDatabase.h"
#include "ui/SavedScreenArea.h"
#include "ui/ScreenButtons.h"

class CTeam;

constexpr int TEAM_IMPORT_IMPORT = 1;
constexpr int TEAM_IMPORT_SELECT_TEAM = 2;
constexpr int TEAM_IMPORT_PATH = IMPORT_SETTING_PATH;
constexpr int TEAM_IMPORT_YEAR = IMPORT_SETTING_YEAR;
constexpr int TEAM_IMPORT_ADJUST_HITTERS = IMPORT_SETTING_ADJUST_HITTERS;
constexpr int TEAM_IMPORT_ADJUST_PITCHERS = IMPORT_SETTING_ADJUST_PITCHERS;
constexpr int TEAM_IMPORT_BAD_HITTERS = IMPORT_SETTING_BAD_HITTERS;
constexpr int TEAM_IMPORT_BAD_PITCHERS = IMPORT_SETTING_BAD_PITCHERS;
constexpr int TEAM_IMPORT_GENERIC_SPLITS = IMPORT_SETTING_GENERIC_SPLITS;
constexpr int TEAM_IMPORT_TALENT = IMPORT_SETTING_TALENT;
constexpr int TEAM_IMPORT_VERSION = IMPORT_SETTING_VERSION;
// A row of the team list is 200 + its index; at most 100 rows are offered.
constexpr int TEAM_IMPORT_FIRST_ROW = 200;
constexpr int TEAM_IMPORT_MAX_ROWS = 100;

class CHistoricalTeamImport {
public:
    // Clears the league's team selection and draws the form. The team is the one being
    // created; the dialog does not use it.
    explicit CHistoricalTeamImport(CTeam* team);
    ~CHistoricalTeamImport();
    CHistoricalTeamImport(const CHistoricalTeamImport&) = delete;
    CHistoricalTeamImport& operator=(const CHistoricalTeamImport&) = delete;

    // Loops until "IMPORT TEAM" (the chosen year) or "Cancel" / Escape (0, with g_command
    // cleared, so the screen under the dialog stays).
    int Run();
    // The teams of the chosen year from teams.csv of the database folder, in file order.
    void ReadTeamsCsv();
    // Rebuilds the buttons and draws the form or the team list.
    void Draw();
    // Carries out a command other than a leaving one and redraws.
    void HandleCommand(int code);

    CScreenButtons m_buttons;
    CCsvRowList m_teamRows;
    bool m_isListShown = false;
    bool m_isDatabaseVersion4 = true;
    int m_year = 0;

private:
    void DrawForm();
    void DrawTeamList();
    void ShowTeamList();

    [[maybe_unused]] CTeam* m_team;
    // The screen under the team list, the larger of the two panels with its frame: the
    // form is drawn on it again after a team was picked.
    CSavedScreenArea m_screenUnder;
};
