/*
 * Lists the retired players with career batting or pitching columns, sorts and filters them, and
 * opens a player's card or inducts him into the hall of fame. Each turn of Run gathers input, then
 * HandleCommand acts on g_command and clears the codes it knows; what remains decides whether the
 * loop ends. The list panel holds the players and the current view, and is replaced whole when the
 * filter changes or after an induction attempt. The sort direction and the last sorted column live
 * in globals, outside the panel.
 */
#include "history/RetiredPlayersScreen.h"

#include <array>
#include <cstddef>

#include "common/objectlists.h"
#include "history/HallOfFame.h"
#include "history/HallOfFameScreen.h"
#include "league/Player.h"
#include "league/sortpredicates.h"
#include "platform/window.h"
#include "ui/MessagePanel.h"
#include "ui/ScreenMenu.h"
#include "ui/ShowPlayerCard.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
// Must differ from both view values, or the columns of one view would appear in the other as well.
constexpr int BOTH = 0;
constexpr int BATTING = LIST_VIEW_CAREER_BATTING;
constexpr int PITCHING = LIST_VIEW_CAREER_PITCHING;

// In button order; "B" stands between the two views' own columns.
constexpr std::array<CRetiredColumn, 19> COLUMNS = {{
    {"Pos", 20, 30, BOTH, ComparePlayersPosition},
    {"Name", 21, 100, BOTH, ComparePlayersName},
    {"Avg", 30, 45, BATTING, ComparePlayersCareerBattingAverage},
    {"HR", 28, 50, BATTING, ComparePlayersCareerHomeRuns},
    {"Rbi", 29, 50, BATTING, ComparePlayersCareerRbi},
    {"H", 31, 50, BATTING, ComparePlayersCareerHits},
    {"2B", 32, 50, BATTING, ComparePlayersCareerDoubles},
    {"3B", 33, 40, BATTING, ComparePlayersCareerTriples},
    {"R", 34, 50, BATTING, ComparePlayersCareerRuns},
    {"SB", 35, 40, BATTING, ComparePlayersCareerStolenBases},
    {"Era", 54, 50, PITCHING, ComparePlayersCareerEra},
    {"W", 51, 50, PITCHING, ComparePlayersCareerWins},
    {"L", 52, 50, PITCHING, ComparePlayersCareerLosses},
    {"S", 53, 50, PITCHING, ComparePlayersCareerSaves},
    {"IP", 55, 60, PITCHING, ComparePlayersCareerInningsPitched},
    {"BB", 57, 50, PITCHING, ComparePlayersCareerWalksAllowed},
    {"K", 58, 50, PITCHING, ComparePlayersCareerStrikeoutsPitched},
    {"B", 22, 23, BOTH, ComparePlayersBats},
    {"T", 23, 23, PITCHING, ComparePlayersThrows},
}};

// The filter is added to CMD_RETIRED_FILTER_FIRST to make the button's code, and HandleCommand
// subtracts it again, so the sum must not pass CMD_RETIRED_FILTER_LAST.
struct CFilterButton {
    const char* caption;
    int filter;
};
constexpr std::array<CFilterButton, 13> FILTERS = {{
    {"All", 0},
    {"C", 2},
    {"1B", 3},
    {"2B", 4},
    {"3B", 5},
    {"SS", 6},
    {"LF", 7},
    {"CF", 8},
    {"RF", 9},
    {"DH", 10},
    {"SP", 11},
    {"MR", 12},
    {"CL", 13},
}};

// Codes from here on sort largest first.
constexpr int FIRST_DESCENDING_CODE = 24;
} // namespace

// The column codes are neither in order nor without gaps, so the table is searched. The pointer
// returned stays valid, as the table is constant and static.
const CRetiredColumn* FindRetiredColumn(int code) {
    for (const CRetiredColumn& column : COLUMNS)
        if (column.code == code)
            return &column;
    return nullptr;
}

// The order matters: RebuildList passes the filter to the new panel, and Draw reads the view from
// that panel.
CRetiredPlayersScreen::CRetiredPlayersScreen() {
    m_positionFilter = 0;
    RebuildList();
    Draw();
}

CRetiredPlayersScreen::~CRetiredPlayersScreen() = default;

// The new panel starts in the batting view, so choosing a filter while pitching is shown returns
// to batting. Callers must call Draw afterwards, since the column buttons depend on the view.
void CRetiredPlayersScreen::RebuildList() {
    auto panel = std::make_unique<CPlayerListPanel>(235, 230, 775, 20, PLAYER_LIST_RETIRED, nullptr, 0,
                                                    m_positionFilter);
    panel->m_displayMode = LIST_VIEW_CAREER_BATTING;
    m_listPanel = std::move(panel);
}

void CRetiredPlayersScreen::Draw() {
    BeginScreenBatch();
    BeginScreenDrawHook();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1024, 768, 1000);
    SelectPanelTile(14);
    DrawFramedPanel(210, 100, 600, 635, 200);

    // Draw runs many times on one screen; without this the buttons would be added again at each
    // call.
    m_buttons.Clear();
    m_buttons.Add(235, 139, 510, 159, CMD_RETIRED_CAREER_BATTING, false, "Career Batting Stats");
    m_buttons.Add(510, 139, 785, 159, CMD_RETIRED_CAREER_PITCHING, false, "Career Pitching Stats");
    m_buttons.Add(420, 164, 610, 184, CMD_RETIRED_REVERSE, false, "Reverse Order");

    // The position moves on only for columns that are shown, so the headings close up. Pos takes
    // 235 to 265 and Name 265 to 365; then Avg or Era starts at 365, depending on the view.
    const int view = m_listPanel->m_displayMode;
    int x = 235;
    for (const CRetiredColumn& column : COLUMNS) {
        if (column.view != BOTH && column.view != view)
            continue;
        m_buttons.Add(x, 199, x + column.width, 219, column.code, false, column.caption);
        x += column.width;
    }

    x = 235;
    for (const CFilterButton& filter : FILTERS) {
        m_buttons.Add(x, 110, x + 40, 130, CMD_RETIRED_FILTER_FIRST + filter.filter, false, filter.caption);
        // Two nested frames mark the filter in force. Buttons are 40 wide and 43 apart, so the
        // outer frame's left edge at x - 2 stays clear of the button before it, which ends at x -
        // 3.
        if (filter.filter == m_positionFilter) {
            g_colorIndex = 9;
            DrawFrame(x - 1, 110, x + 39, 130);
            DrawFrame(x - 2, 109, x + 40, 131);
        }
        x += 43;
    }

    SelectPanelTile(0);
    DrawPanel(225, 645, 560, 45, 200);
    SelectFontIndex(5);
    SetTextColorIndex(100);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawScreenText(510, 650, "Left-click on player to open player viewer.");
    DrawScreenText(510, 670, "Right-click on player to induct him to the HoF.");
    m_buttons.Add(410, 700, 610, 725, CMD_HALL_OF_FAME, false, "Return to HoF");

    // Button 0 is the batting view's, the first one added above; m_focusedButton is set to match
    // it.
    if (CScreenButton* button = m_buttons.At(0))
        button->Focus();
    m_buttons.DrawAll();
    m_buttons.m_focusedButton = 0;
    m_listPanel->Draw();
    if (g_menuBar)
        g_menuBar->Draw();
    EndScreenBatch();
}

// Callers set g_sortDescending before the call. The list goes back to its first row, so the top of
// the new order is in view.
void CRetiredPlayersScreen::SortByColumn(int code) {
    if (const CRetiredColumn* column = FindRetiredColumn(code)) {
        ShellSortObjects(m_listPanel->m_players, column->predicate);
        m_listPanel->m_firstRow = 0;
        m_listPanel->Draw();
    }
    // Kept for "Reverse Order", which sorts by this column again.
    g_retiredListSortColumn = code;
}

// Ids count from 1, so id 1 is g_retiredPlayers[0]. A slot of that list can be null and is then
// ignored.
void CRetiredPlayersScreen::OpenPlayerViewer(int id) {
    if (id < 1 || id > static_cast<int>(g_retiredPlayers.size()))
        return;
    CPlayer* player = g_retiredPlayers[static_cast<std::size_t>(id - 1)].get();
    if (player == nullptr)
        return;
    ShowPlayerCard(*player, nullptr);
    // A window close taken by the card ends this screen and the hall of fame.
    if (g_command == CMD_QUIT)
        return;
    // Drops any other code the card left, so that HandleCommand does not take it for one of this
    // screen's own.
    g_command = CMD_NONE;
    Draw();
}

void CRetiredPlayersScreen::HandleRightClick() {
    const int id = m_listPanel->PlayerIdAtMouse();
    if (id >= 1 && id <= static_cast<int>(g_retiredPlayers.size()) &&
        g_retiredPlayers[static_cast<std::size_t>(id - 1)]) {
        CPlayer& player = *g_retiredPlayers[static_cast<std::size_t>(id - 1)];
        // Told once his record is kept, over the list as it now is.
        const bool inducted = SetInHallOfFame(player, true);
        // The list is rebuilt whether or not the induction succeeded; only the message depends on
        // it.
        RebuildList();
        Draw();
        if (inducted)
            ShowMessage(player.FullName(), "has been inducted to the HoF !");
    }
    Draw();
}

void CRetiredPlayersScreen::Run() {
    CScreenTurn turn = HistoryScreenTurn();
    // The handlers look up m_listPanel when they run, so they keep working after RebuildList has
    // replaced the panel.
    turn.clickTargets = {[this] { m_listPanel->DragScrollBar(); }, MenuBarTarget(g_menuBar),
                         m_buttons.ClickTarget(), [this] {
                             if (const int id = m_listPanel->PlayerIdAtMouse(); id != 0)
                                 OpenPlayerViewer(id);
                         }};
    turn.rightClick = [this] { HandleRightClick(); };
    turn.keys = ListScrollKeys(m_listPanel);
    for (;;) {
        m_buttons.TakeTurn(turn);
        // Must come before the leaving test: a code it does not know stays in g_command, where the
        // test and then the caller can see it.
        HandleCommand();
        if (IsHistoryLeavingCode(g_command))
            return;
    }
}

void CRetiredPlayersScreen::HandleCommand() {
    const int command = g_command;
    if (command == CMD_RETIRED_REVERSE) {
        // If the remembered code belongs to no column, the direction still flips but the list
        // keeps its order.
        g_sortDescending = g_sortDescending == 0 ? 1 : 0;
        SortByColumn(g_retiredListSortColumn);
        g_command = CMD_NONE;
    } else if (command == CMD_RETIRED_CAREER_BATTING || command == CMD_RETIRED_CAREER_PITCHING) {
        // Only the view changes: the panel is kept, and with it the filter and the order of the
        // players. The full Draw is needed to replace the column buttons.
        m_listPanel->m_displayMode =
            command == CMD_RETIRED_CAREER_BATTING ? LIST_VIEW_CAREER_BATTING : LIST_VIEW_CAREER_PITCHING;
        g_command = CMD_NONE;
        Draw();
    } else if (command >= CMD_RETIRED_SORT_FIRST && command <= CMD_RETIRED_SORT_LAST) {
        // The direction comes from the code at each click, so an earlier "Reverse Order" does not
        // carry over: Name (21) sets 0, HR (28) sets 1.
        g_sortDescending = command >= FIRST_DESCENDING_CODE ? 1 : 0;
        SortByColumn(command);
        g_command = CMD_NONE;
    } else if (command >= CMD_RETIRED_FILTER_FIRST && command <= CMD_RETIRED_FILTER_LAST) {
        // The first filter code gives 0, all players; the code 6 above it gives 6, the "SS"
        // button.
        m_positionFilter = command - CMD_RETIRED_FILTER_FIRST;
        RebuildList();
        g_command = CMD_NONE;
        Draw();
    }
}

void CRetiredPlayersScreen::FocusNextButton() { m_buttons.FocusNext(); }
void CRetiredPlayersScreen::FocusPreviousButton() { m_buttons.FocusPrevious(); }
void CRetiredPlayersScreen::PressFocusedButton() { m_buttons.ActivateFocused(); }
