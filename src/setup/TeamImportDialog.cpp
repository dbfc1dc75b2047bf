// The historical team import dialog: its form, its team list and its loop.
#include "setup/TeamImportDialog.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "platform/files.h"
#include "platform/window.h"
#include "setup/HistoricImport.h"
#include "setup/StatsDatabase.h"
#include "ui/commands.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
constexpr int WHITE = 100;
constexpr int TITLE_COLOR = 6;

// The form's panel and rows.
constexpr int PANEL_LEFT = 192, PANEL_TOP = 120, PANEL_WIDTH = 640, PANEL_HEIGHT = 500;
constexpr int ROW_LEFT = 212, ROW_RIGHT = 472, VALUE_LEFT = 482;
constexpr int FIRST_ROW_TOP = 215, ROW_STEP = 25;
// The values end inside the panel's frame.
constexpr int VALUE_WIDTH = PANEL_LEFT + PANEL_WIDTH - 15 - VALUE_LEFT;
// The team list's panel; a panel's frame reaches 5 pixels past it on the left, the top and
// the right, and its lower corners 10 pixels below it.
constexpr int LIST_PANEL_LEFT = 112, LIST_PANEL_TOP = 100, LIST_PANEL_WIDTH = 800, LIST_PANEL_HEIGHT = 600;
constexpr int FRAME_OUTSIDE = 5, FRAME_OUTSIDE_BELOW = 10;
// The team list: 15 rows a column, the second column 300 pixels to the right.
constexpr int LIST_LEFT = 132, LIST_TOP = 160, LIST_WIDTH = 250, LIST_ROWS_PER_COLUMN = 15,
              LIST_COLUMN_STEP = 300;

std::string NoneOr(const std::string& text) { return text.empty() ? "NONE SELECTED" : text; }

void Title(int y, const std::string& text) {
    SelectFontIndex(2);
    SetTextColorIndex(TITLE_COLOR);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawScreenText(512, y, text);
}
} // namespace

CHistoricalTeamImport::CHistoricalTeamImport(CTeam* team)
    : m_team(team), m_screenUnder(LIST_PANEL_LEFT - FRAME_OUTSIDE, LIST_PANEL_TOP - FRAME_OUTSIDE,
                                  LIST_PANEL_WIDTH + 2 * FRAME_OUTSIDE,
                                  LIST_PANEL_HEIGHT + FRAME_OUTSIDE + FRAME_OUTSIDE_BELOW) {
    g_league->m_selectedHistoricTeam.clear();
    Draw();
}

CHistoricalTeamImport::~CHistoricalTeamImport() { m_buttons.Clear(); }

void CHistoricalTeamImport::Draw() {
    m_screenUnder.SaveOrRestore();
    BeginScreenBatch();
    m_buttons.Clear();
    if (m_isListShown)
        DrawTeamList();
    else
        DrawForm();
    m_buttons.DrawAll();
    m_buttons.m_focusedButton = 0;
    EndScreenBatch();
}

void CHistoricalTeamImport::DrawForm() {
    const CLeague& league = *g_league;
    SelectPanelTile(1);
    DrawFramedPanel(PANEL_LEFT, PANEL_TOP, PANEL_WIDTH, PANEL_HEIGHT, 255);
    Title(PANEL_TOP + 15, "IMPORT HISTORICAL TEAM");
    SelectFontIndex(5);
    SetTextColorIndex(WHITE);
    DrawScreenText(512, PANEL_TOP + 55,
                   "Imports a historical team, using a free database of historical statistics.");

    const std::string year = m_year == 0 ? "NONE SELECTED" : IntToString(m_year);
    std::vector<CImportSettingRow> rows = {
        {"Path to Database:", TEAM_IMPORT_PATH, league.m_databasePath},
        {"Database Version:", TEAM_IMPORT_VERSION, m_isDatabaseVersion4 ? "4.x" : "3.x"},
        {"SELECT TEAM:", TEAM_IMPORT_SELECT_TEAM, NoneOr(league.m_selectedHistoricTeam)},
        {"SELECT YEAR:", TEAM_IMPORT_YEAR, year},
    };
    for (CImportSettingRow& row : ImportThresholdRows(league))
        rows.push_back(std::move(row));
    int top = FIRST_ROW_TOP;
    for (const auto& row : rows) {
        m_buttons.Add(ROW_LEFT, top, ROW_RIGHT, top + 20, row.code, false, row.caption);
        SelectFontIndex(5);
        SetTextColorIndex(WHITE);
        SetTextAlignment(TEXT_ALIGN_LEFT);
        // A long database path keeps its root and its last folder.
        DrawScreenText(VALUE_LEFT, top + 2, FitTextMiddle(row.value, VALUE_WIDTH));
        top += ROW_STEP;
    }
    top += ROW_STEP;
    m_buttons.Add(ROW_LEFT, top, ROW_RIGHT, top + 20, TEAM_IMPORT_IMPORT, false, "IMPORT TEAM");
    m_buttons.Add(ROW_LEFT, top + ROW_STEP, ROW_RIGHT, top + ROW_STEP + 20, CMD_CLOSE, false, "Cancel");
}

void CHistoricalTeamImport::DrawTeamList() {
    SelectPanelTile(1);
    DrawFramedPanel(LIST_PANEL_LEFT, LIST_PANEL_TOP, LIST_PANEL_WIDTH, LIST_PANEL_HEIGHT, 255);
    Title(115, "SELECT TEAM");
    for (int i = 0; i < m_teamRows.GetSize(); ++i) {
        const int column = i < LIST_ROWS_PER_COLUMN ? 0 : 1;
        const int left = LIST_LEFT + column * LIST_COLUMN_STEP;
        const int top = LIST_TOP + ROW_STEP * (i - column * LIST_ROWS_PER_COLUMN);
        m_buttons.Add(left, top, left + LIST_WIDTH, top + 20, TEAM_IMPORT_FIRST_ROW + i, false,
                      m_teamRows.GetAt(i)->m_text);
    }
    m_buttons.Add(752, 115, 892, 135, CMD_CLOSE, false, "Cancel");
}

void CHistoricalTeamImport::ReadTeamsCsv() {
    m_teamRows.DeleteAllObjects();
    // The rows are read in this layout; the players of the team must be read in it too.
    g_league->m_isHistoricImport = m_isDatabaseVersion4 ? 1 : 0;
    std::FILE* file = OpenFile(HistoricDatabaseFolder(g_league->m_databasePath) + "teams.csv", "rb");
    if (file == nullptr)
        return;
    const int yearField = m_isDatabaseVersion4 ? 0 : 1;
    const int teamField = m_isDatabaseVersion4 ? 1 : 4;
    std::string line;
    while (m_teamRows.GetSize() < TEAM_IMPORT_MAX_ROWS && ReadWholeLine(file, line)) {
        StripSpreadsheetAdditions(line);
        line += ",";
        if (ParseIntLikeAtoi(GetCsvField(yearField, line)) == m_year)
            m_teamRows.Add(GetCsvField(teamField, line) + "," + GetCsvField(2, line) + "," +
                           IntToString(m_year));
    }
    std::fclose(file);
}

void CHistoricalTeamImport::ShowTeamList() {
    CLeague& league = *g_league;
    if (m_year == 0) {
        g_leagueUi->ShowMessage("No year selected!", "");
        return;
    }
    // The path stays as typed: the database folder adds the separator its file names need.
    const std::string folder = HistoricDatabaseFolder(league.m_databasePath);
    if (!FileExists(folder + "teams.csv")) {
        g_leagueUi->ShowMessage("Could not find database!", "Please check path!");
        return;
    }
    // Rows read in the other layout would offer teams that are not there; the form stays.
    if (!CheckTeamsFileLayout(folder, m_isDatabaseVersion4))
        return;
    m_isListShown = true;
    ReadTeamsCsv();
}

void CHistoricalTeamImport::HandleCommand(int code) {
    CLeague& league = *g_league;
    switch (code) {
    case TEAM_IMPORT_VERSION:
        m_isDatabaseVersion4 = !m_isDatabaseVersion4;
        league.m_isHistoricImport = m_isDatabaseVersion4 ? 1 : 0;
        break;
    case TEAM_IMPORT_SELECT_TEAM:
        ShowTeamList();
        break;
    case TEAM_IMPORT_YEAR:
        PromptImportYear(m_year);
        break;
    default:
        if (ChangeImportSetting(code))
            break;
        if (code < TEAM_IMPORT_FIRST_ROW || code >= TEAM_IMPORT_FIRST_ROW + m_teamRows.GetSize())
            return;
        league.m_selectedHistoricTeam = m_teamRows.GetAt(code - TEAM_IMPORT_FIRST_ROW)->m_text;
        m_isListShown = false;
        break;
    }
    g_command = CMD_NONE;
    Draw();
}

int CHistoricalTeamImport::Run() {
    for (;;) {
        m_buttons.TakeDialogTurn(EDialogMessage::UnlessPressed);
        // The window's close or the program's end cancels the dialog; the quit stays for the editor.
        if (g_command == CMD_QUIT)
            return 0;
        // "Cancel" and Escape close this dialog only, not the editor that opened it.
        if (g_command == CMD_CLOSE) {
            g_command = CMD_NONE;
            return 0;
        }
        if (g_command == TEAM_IMPORT_IMPORT) {
            if (m_year == 0)
                return 0;
            if (!g_league->m_selectedHistoricTeam.empty())
                return m_year;
            g_leagueUi->ShowMessage("No team selected!", "");
            g_command = CMD_NONE;
            Draw();
        } else if (g_command != CMD_NONE) {
            HandleCommand(g_command);
        }
    }
}
