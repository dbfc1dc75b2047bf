/*
 * Runs the league leaders screen, which turns a choice of mode, category, board and filters into a
 * report shown in a text box. Draw lays out the buttons for the current choice with their command
 * codes, and HandleCommand decodes the code found in g_command back into m_selection. After a
 * change the report is rebuilt into its file, loaded into the text box and the screen drawn anew.
 * The sort direction and g_sortFieldingPosition are globals outside m_selection, so they have to
 * be updated along with it.
 */
#include "leaders/LeagueLeadersScreen.h"

#include <cstddef>
#include <string>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/League.h"
#include "league/texttables.h"
#include "platform/window.h"
#include "ui/MainScreenTargets.h"
#include "ui/ScreenMenu.h"
#include "ui/TextFileViewer.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
struct CRect {
    int left, top, right, bottom;
};

// Entry i serves the button whose command is CMD_LEADERS_BATTING + i, so this order, the captions
// and the three consecutive commands must agree.
const CRect MODE_BUTTONS[] = {{180, 150, 380, 175}, {410, 150, 610, 175}, {640, 150, 840, 175}};
const char* const MODE_CAPTIONS[] = {"Batting", "Pitching", "Fielding"};

struct COptionButton {
    const char* caption;
    int command;
    int top;
};
// Draw prints its values array beside these buttons by index, so a button added or moved here
// needs the same change there.
const COptionButton OPTION_BUTTONS[] = {
    {"Direction:", CMD_LEADERS_DIRECTION, 205}, {"Show Top:", CMD_LEADERS_SHOW_TOP, 230},
    {"League:", CMD_LEADERS_LEAGUE, 255},       {"Qualify:", CMD_LEADERS_QUALIFY, 280},
    {"Players:", CMD_LEADERS_PLAYERS, 305},
};

struct CPositionButton {
    const char* caption;
    int position;
    int left;
    int top;
};
const CPositionButton BATTING_POSITIONS[] = {
    {"All", 0, 380, 205}, {"P", 1, 380, 230},  {"C", 2, 380, 255},   {"1B", 3, 380, 280},
    {"2B", 4, 380, 305},  {"3B", 5, 380, 330}, {"SS", 6, 415, 205},  {"LF", 7, 415, 230},
    {"CF", 8, 415, 255},  {"RF", 9, 415, 280}, {"DH", 10, 415, 305},
};
const CPositionButton FIELDING_POSITIONS[] = {
    {"P", 1, 380, 205},  {"C", 2, 380, 230},  {"1B", 3, 380, 255}, {"2B", 4, 380, 280}, {"3B", 5, 380, 305},
    {"SS", 6, 415, 205}, {"LF", 7, 415, 230}, {"CF", 8, 415, 255}, {"RF", 9, 415, 280},
};

const std::vector<CLeaderCategoryButton> BATTING_CATEGORIES = {
    {"Overall", 0},   {"Overall 2", 1},          {"vs LHP/RHP", 2},   {"Weekly/Monthly ", 3},
    {"Home/Road", 4}, {"C/L + RISP + Pinch", 5}, {"Minor League", 6}, {"Streaks/Records", 7},
};
// The second value is the group number of a board section and does not follow the button order:
// "Minor League" is 7 and stands before "Streaks/Records" with 6.
const std::vector<CLeaderCategoryButton> PITCHING_CATEGORIES = {
    {"Overall", 0},         {"Overall 2", 1}, {"Overall 3", 2},    {"vs LHB/RHB", 3},
    {"Weekly/Monthly ", 4}, {"Home/Road", 5}, {"Minor League", 7}, {"Streaks/Records", 6},
};
const std::vector<CLeaderCategoryButton> NO_CATEGORIES;

// Each number must equal the number of a CBoardRow in the matching section, or the report is only
// the "not available" notice. The minimum table in LeaderBoards.cpp uses the same numbers: in this
// group 0 (AVG) and 19 (SB%) have a minimum.
const std::vector<CLeaderBoardButton> BATTING_OVERALL = {
    {"AVG", 0}, {"AB", 1},  {"Hits", 2}, {"2B", 3},  {"3B", 4},  {"HR", 5},   {"RBI", 6},
    {"R", 7},   {"BB", 8},  {"SO", 9},   {"G", 10},  {"PA", 11}, {"HBP", 12}, {"SF", 13},
    {"SH", 14}, {"IW", 15}, {"GDP", 16}, {"SB", 17}, {"CS", 18}, {"SB%", 19},
};
const std::vector<CLeaderBoardButton> BATTING_OVERALL_2 = {
    {"GS", 0}, {"CI", 1},    {"EBH", 2},  {"TB", 3},  {"OBP", 4},  {"SLG", 5},
    {"RC", 6}, {"RC/27", 7}, {"TAVG", 8}, {"ISO", 9}, {"OPS", 10},
};
// Number 10 is left out here, so PA is 11. OBP and SLG are 12 and 13, which together with AVG form
// RATE_BOARDS, the boards with a minimum in groups 2 to 6.
const std::vector<CLeaderBoardButton> BATTING_SPLITS = {
    {"AVG", 0}, {"AB", 1}, {"Hits", 2}, {"2B", 3},   {"3B", 4},   {"HR", 5},  {"RBI", 6}, {"R", 7},
    {"BB", 8},  {"SO", 9}, {"PA", 11},  {"OBP", 12}, {"SLG", 13}, {"SF", 14}, {"SH", 15},
};
const std::vector<CLeaderBoardButton> BATTING_STREAKS = {
    {"LHS", 0},  {"CHS", 1},  {"LRS", 2}, {"CRS", 3},  {"LRBIS", 4},  {"CRBIS", 5},
    {"LHRS", 6}, {"CHRS", 7}, {"H/G", 8}, {"HR/G", 9}, {"RBI/G", 10}, {"R/G", 11},
};
const std::vector<CLeaderBoardButton> PITCHING_OVERALL = {
    {"ERA", 0}, {"G", 1},   {"GS", 2},  {"W", 3},     {"L", 4},     {"SV", 5},    {"IP", 6},
    {"HA", 7},  {"R", 8},   {"ER", 9},  {"BB", 10},   {"HP", 11},   {"K", 12},    {"2B", 13},
    {"3B", 14}, {"HR", 15}, {"BF", 16}, {"OAVG", 17}, {"OOBP", 18}, {"OSLG", 19},
};
const std::vector<CLeaderBoardButton> PITCHING_OVERALL_2 = {
    {"CG", 0},   {"CG%", 1},   {"SHO", 2}, {"QS", 3},   {"QS%", 4},   {"HLD", 5},
    {"SVO", 6},  {"BSV", 7},   {"SV%", 8}, {"GF", 9},   {"RA", 10},   {"RL", 11},
    {"RLS", 12}, {"RLS%", 13}, {"IR", 14}, {"IRS", 15}, {"IRS%", 16},
};
const std::vector<CLeaderBoardButton> PITCHING_OVERALL_3 = {
    {"BF", 0}, {"AB", 1},   {"SF", 2},   {"SH", 3},    {"WP", 4},    {"BK", 5},   {"SB", 6},    {"CS", 7},
    {"DP", 8}, {"R/9", 10}, {"H/9", 11}, {"HR/9", 12}, {"BB/9", 13}, {"K/9", 14}, {"CERA", 15}, {"RS/G", 16},
};
const std::vector<CLeaderBoardButton> PITCHING_AGAINST = {
    {"AVG", 0}, {"AB", 1}, {"Hits", 2}, {"2B", 3},  {"3B", 4},   {"HR", 5},
    {"RBI", 6}, {"BB", 7}, {"SO", 8},   {"OBP", 9}, {"SLG", 10},
};
const std::vector<CLeaderBoardButton> PITCHING_SPLITS = {
    {"ERA", 0}, {"G", 1}, {"GS", 2}, {"W", 3},   {"L", 4},  {"SV", 5},  {"IP", 6},
    {"HA", 7},  {"R", 8}, {"ER", 9}, {"BB", 10}, {"K", 11}, {"CG", 12}, {"SHO", 13},
};
const std::vector<CLeaderBoardButton> PITCHING_STREAKS = {
    {"LWS", 0},  {"CWS", 1},  {"LLS", 2},   {"CLS", 3},   {"LHWS", 4},  {"CHWS", 5},
    {"LAWS", 6}, {"CAWS", 7}, {"LHLS", 8},  {"CHLS", 9},  {"LALS", 10}, {"CALS", 11},
    {"CSC", 12}, {"K/G", 13}, {"BB/G", 14}, {"HA/G", 15}, {"RLWS", 16}, {"RLLS", 17},
};
// PCT has to remain 7, the value of FIELDING_PCT_BOARD, which marks the fielding board tested
// against the team's games.
const std::vector<CLeaderBoardButton> FIELDING_BOARDS = {
    {"GS", 0}, {"G", 1}, {"PO", 2}, {"A", 3}, {"TC", 4}, {"DP", 5}, {"E", 6}, {"PCT", 7}, {"DefIn", 8},
};
const std::vector<CLeaderBoardButton> CATCHER_BOARDS = {{"RTO", 9}, {"RTO%", 10}, {"PB", 11}};

constexpr int SHOW_TOP_STEPS[][2] = {{10, 15}, {15, 30}, {30, 50}, {50, 100}};

// Goes 10, 15, 30, 50, 100 and back to 10; a value not in the table also restarts at 10.
int NextShowTop(int showTop) {
    for (const auto& step : SHOW_TOP_STEPS)
        if (step[0] == showTop)
            return step[1];
    return 10;
}

// Outside pitching any non-zero mode reads "Yes", so a 2 carried over from pitching does too,
// which agrees with ANY_QUALIFY in the minimum table.
std::string QualifyText(int mode, int qualifyMode) {
    if (qualifyMode == 0)
        return "ALL";
    if (mode != LEADERS_MODE_PITCHING)
        return "Yes";
    return qualifyMode == 1 ? "Starters" : "Relievers";
}

std::string LeagueText(int filter) {
    if ((filter == 1 || filter == 2) && g_league)
        return g_league->GetConference(filter - 1).GetAbbreviation();
    return "Combined";
}
} // namespace

const std::vector<CLeaderCategoryButton>& LeaderCategoryButtons(int mode) {
    if (mode == LEADERS_MODE_BATTING)
        return BATTING_CATEGORIES;
    if (mode == LEADERS_MODE_PITCHING)
        return PITCHING_CATEGORIES;
    return NO_CATEGORIES;
}

// Returned by value because the list for position 2 is put together on the fly. An unknown group
// gives an empty list, and the screen then shows no board buttons.
std::vector<CLeaderBoardButton> LeaderBoardButtons(int mode, int group, int position) {
    if (mode == LEADERS_MODE_FIELDING) {
        std::vector<CLeaderBoardButton> buttons = FIELDING_BOARDS;
        if (position == 2)
            buttons.insert(buttons.end(), CATCHER_BOARDS.begin(), CATCHER_BOARDS.end());
        return buttons;
    }
    if (mode == LEADERS_MODE_BATTING) {
        if (group == 0)
            return BATTING_OVERALL;
        if (group == 1)
            return BATTING_OVERALL_2;
        if (group >= 2 && group <= 6)
            return BATTING_SPLITS;
        if (group == 7)
            return BATTING_STREAKS;
        return {};
    }
    switch (group) {
    case 0:
        return PITCHING_OVERALL;
    case 1:
        return PITCHING_OVERALL_2;
    case 2:
        return PITCHING_OVERALL_3;
    case 3:
        return PITCHING_AGAINST;
    case 4:
    case 5:
    case 7:
        return PITCHING_SPLITS;
    case 6:
        return PITCHING_STREAKS;
    default:
        return {};
    }
}

// Both ranges include their ends. HandleCommand returns before it clears g_command for these
// codes, so the code is still set when the screen has closed.
bool IsLeadersLeavingCode(int command) {
    return (command >= 2000 && command <= 2039) || (command >= 2200 && command <= 2299) ||
           command == CMD_QUIT || command == CMD_CLOSE;
}

CLeagueLeadersScreen::CLeagueLeadersScreen() {
    BuildMainMenuBar();
    g_sortDescending = 1;
    // The text box has to exist before BuildLeaderBoards, which loads the report into it, and Draw
    // comes last because it paints the box.
    m_textBox = std::make_unique<CTextBox>(20, 160, 420, 700);
    BuildLeaderBoards();
    Draw();
}

CLeagueLeadersScreen::~CLeagueLeadersScreen() {
    m_controls.Clear();
    // This drops the pointers only; the vector does not own the players.
    m_players.clear();
}

void CLeagueLeadersScreen::BuildLeaderBoards() {
    m_work.selection = m_selection;
    // The leading :: picks the free function, which the member of the same name would otherwise
    // hide.
    if (::BuildLeaderBoards(m_work, m_players))
        m_textBox->LoadFile(LeaderBoardFilePath());
    else
        m_textBox->LoadFile(std::string()); // never an older report as the current one
}

void CLeagueLeadersScreen::Draw() {
    const int mode = m_selection.m_mode;
    const bool pitching = mode == LEADERS_MODE_PITCHING;
    BeginScreenBatch();
    BeginScreenDrawHook();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1024, 768, 1000);
    SelectPanelTile(1);
    DrawFramedPanel(150, 60, 720, 695, 200);
    SelectPanelTile(14);
    DrawPanel(160, 70, 700, 120, 200);

    SetTextAlignment(TEXT_ALIGN_CENTER);
    SelectFontIndex(2);
    SetTextColorIndex(6);
    DrawShadowedText(510, 80, "LEAGUE LEADERS");
    SelectFontIndex(5);
    SetTextColorIndex(100);
    if (g_league)
        DrawShadowedText(510, 110,
                         "Current date :  " + WeekdayName(g_league->m_weekday) + ", " +
                             IntToString(g_league->m_month) + "/" + IntToString(g_league->m_day) + "/" +
                             IntToString(g_league->m_year));

    // Draw runs again after each rebuild, so the old buttons are removed before the set for the
    // current mode is added; otherwise they would pile up.
    m_controls.Clear();
    g_colorIndex = 100;
    DrawLine(170, 135, 850, 135);
    for (int i = 0; i < 3; ++i)
        m_controls.Add(MODE_BUTTONS[i].left, MODE_BUTTONS[i].top, MODE_BUTTONS[i].right,
                       MODE_BUTTONS[i].bottom, CMD_LEADERS_BATTING + i, false, MODE_CAPTIONS[i]);

    DrawPanel(160, 195, 700, 220, 200);
    const std::string values[] = {
        g_sortDescending == 1 ? "Decending" : "Ascending",
        IntToString(m_selection.m_showTop),
        LeagueText(m_selection.m_leagueFilter),
        QualifyText(mode, m_selection.m_qualifyMode),
        m_selection.m_rookiesOnly ? "Rookies" : "ALL Players",
    };
    SetTextAlignment(TEXT_ALIGN_LEFT);
    SelectFontIndex(5);
    SetTextColorIndex(100);
    for (std::size_t i = 0; i < std::size(OPTION_BUTTONS); ++i) {
        const COptionButton& option = OPTION_BUTTONS[i];
        m_controls.Add(180, option.top, 260, option.top + 20, option.command, false, option.caption);
        DrawScreenText(270, option.top + 2, values[i]);
    }
    g_colorIndex = 100;
    DrawLine(360, 197, 360, 414);

    // Pitching has no position choice, just as PlayerQualifies ignores m_position there; the
    // columns to the right move 35 pixels left to match.
    if (!pitching) {
        const bool fielding = mode == LEADERS_MODE_FIELDING;
        const CPositionButton* first = fielding ? FIELDING_POSITIONS : BATTING_POSITIONS;
        const std::size_t count = fielding ? std::size(FIELDING_POSITIONS) : std::size(BATTING_POSITIONS);
        for (std::size_t i = 0; i < count; ++i) {
            const CPositionButton& b = first[i];
            m_controls.Add(b.left, b.top, b.left + 30, b.top + 20, CMD_LEADERS_POSITION_BASE + b.position,
                           false, b.caption);
            if (b.position == m_selection.m_position) {
                g_colorIndex = 7;
                DrawFrame(b.left - 1, b.top - 1, b.left + 30, b.top + 21);
            }
        }
    }
    const int categoryLine = pitching ? 430 : 465;
    g_colorIndex = 100;
    DrawLine(categoryLine, 197, categoryLine, 414);

    const std::vector<CLeaderCategoryButton>& categories = LeaderCategoryButtons(mode);
    if (!categories.empty()) {
        const int x = pitching ? 450 : 485;
        SetTextColorIndex(7);
        DrawScreenText(x, 205, pitching ? "Pitching Categories:" : "Batting Categories:");
        int top = 230;
        for (const CLeaderCategoryButton& category : categories) {
            m_controls.Add(x, top, x + 130, top + 20, CMD_LEADERS_GROUP_BASE + category.group, false,
                           category.caption);
            top += 22;
        }
    }
    const int boardLine = pitching ? 600 : 635;
    g_colorIndex = 100;
    DrawLine(boardLine, 197, boardLine, 414);
    const int boardX = pitching ? 630 : 665;
    SetTextColorIndex(7);
    DrawScreenText(boardX, 205, "Choose Leader Board:");
    const std::vector<CLeaderBoardButton> boards =
        LeaderBoardButtons(mode, m_selection.m_group, m_selection.m_position);
    // Columns of eight are filled downwards. With pitching's boardX of 630, index 19 falls in
    // column 2, row 3: x = 630 + 110 = 740 and top = 230 + 66 = 296.
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const int x = boardX + 55 * static_cast<int>(i / 8);
        const int top = 230 + 22 * static_cast<int>(i % 8);
        m_controls.Add(x, top, x + 50, top + 20, CMD_LEADERS_BOARD_BASE + boards[i].board, false,
                       boards[i].caption);
    }

    m_controls.Add(165, 730, 255, 750, CMD_VIEWER_PRINT, false, "Print");
    m_controls.Add(265, 730, 355, 750, CMD_VIEWER_TEXT_EXPORT, false, "Text Export");
    m_controls.Add(365, 730, 455, 750, CMD_VIEWER_HTML_EXPORT, false, "HTML Export");

    m_controls.DrawAll();
    m_textBox->Draw();
    if (g_menuBar)
        g_menuBar->Draw();
    EndScreenBatch();
    // The focus returns to button 0 on each draw, which is the Batting mode button because the
    // mode buttons are added first.
    m_controls.m_focusedButton = 0;
    if (CScreenButton* button = m_controls.At(0))
        button->Focus();
}

void CLeagueLeadersScreen::Run() {
    CScreenTurn turn;
    turn.bars = {&g_menuBar};
    turn.barsAfterClick = true;
    turn.clickTargets = {MenuBarTarget(g_menuBar), [this] {
                             m_textBox->HandleMouse();
                             m_controls.HandleClick();
                         }};
    turn.keys = TextViewerKeys(*m_textBox, false, {});
    turn.message = EDialogMessage::Always;
    for (;;) {
        m_controls.TakeTurn(turn);
        if (HandleCommand())
            return;
    }
}

// Gives true only when the screen is to close. CMD_NONE changes nothing, so an idle turn costs no
// rebuild.
bool CLeagueLeadersScreen::HandleCommand() {
    const int code = g_command;
    if (code == CMD_NONE || IsLeadersLeavingCode(code))
        return code != CMD_NONE;
    CLeaderSelection& s = m_selection;
    bool rebuild = true;
    switch (code) {
    case CMD_LEADERS_BATTING:
        s.m_mode = LEADERS_MODE_BATTING;
        s.m_group = 0;
        s.m_board = 0;
        break;
    case CMD_LEADERS_PITCHING:
        s.m_mode = LEADERS_MODE_PITCHING;
        s.m_group = 0;
        s.m_board = 0;
        // The mode opens on board 0, ERA, where the lowest figure leads, so the direction is set
        // to ascending.
        g_sortDescending = 0;
        break;
    case CMD_LEADERS_FIELDING:
        s.m_mode = LEADERS_MODE_FIELDING;
        // A position of 0 carried over from batting has no button in this mode, so the first one
        // is chosen.
        s.m_position = 1;
        g_sortFieldingPosition = 1;
        s.m_group = 0;
        s.m_board = 0;
        break;
    case CMD_LEADERS_DIRECTION:
        g_sortDescending = g_sortDescending == 1 ? 0 : 1;
        break;
    case CMD_LEADERS_LEAGUE:
        // With two leagues the filter runs 0, 1, 2, 0; without a loaded league the limit is 0 and
        // it stays at "Combined".
        if (++s.m_leagueFilter > (g_league ? g_league->GetLeagueCount() : 0))
            s.m_leagueFilter = 0;
        break;
    case CMD_LEADERS_QUALIFY:
        // The increment runs only in the mode that matches, as && stops at a failed mode test.
        // Batting goes 0, 1, 0 and pitching 0, 1, 2, 0; a 2 brought from pitching into batting
        // becomes 3 and falls back to 0.
        if (s.m_mode == LEADERS_MODE_BATTING && ++s.m_qualifyMode > 1)
            s.m_qualifyMode = 0;
        else if (s.m_mode == LEADERS_MODE_PITCHING && ++s.m_qualifyMode > 2)
            s.m_qualifyMode = 0;
        break;
    case CMD_LEADERS_SHOW_TOP:
        s.m_showTop = NextShowTop(s.m_showTop);
        break;
    case CMD_LEADERS_PLAYERS:
        s.m_rookiesOnly = !s.m_rookiesOnly;
        break;
    default:
        // The button families are told apart by code range. The group family ends just below the
        // board base, so the bases must keep that order and leave room for their numbers.
        if (code >= CMD_LEADERS_POSITION_BASE && code <= CMD_LEADERS_POSITION_BASE + 10) {
            s.m_position = code - CMD_LEADERS_POSITION_BASE;
            g_sortFieldingPosition = s.m_position;
        } else if (code >= CMD_LEADERS_GROUP_BASE && code < CMD_LEADERS_BOARD_BASE) {
            s.m_group = code - CMD_LEADERS_GROUP_BASE;
            // Board numbers mean something different in each group, so an old number could name a
            // board the new group lacks; number 0 is in each of the button lists above for a
            // group.
            s.m_board = 0;
        } else if (code >= CMD_LEADERS_BOARD_BASE && code <= CMD_LEADERS_BOARD_BASE + 99) {
            s.m_board = code - CMD_LEADERS_BOARD_BASE;
        } else {
            rebuild = false;
            if (HandleTextViewerCommand(*m_textBox, code))
                Draw();
        }
        break;
    }
    // A rebuilt report is shown from its first line (the box loads it at the top).
    g_command = CMD_NONE;
    // Building comes before drawing because Draw paints the text box, which until then still holds
    // the previous report.
    if (rebuild) {
        BuildLeaderBoards();
        Draw();
    }
    return false;
}

// The screen object lives only for this call, so a selection is not kept from one visit to the
// next.
void RunLeagueLeadersScreen() {
    CLeagueLeadersScreen screen;
    screen.Run();
}

void InstallLeaderScreens(CMainScreenTargets& targets) { targets.leagueLeaders = RunLeagueLeadersScreen; }
