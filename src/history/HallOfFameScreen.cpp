/*
 * Shows the inducted players as pages of plaques and acts on the buttons around them. Run takes an
 * input turn, which leaves a code in g_command, and HandleCommand acts on it and then checks
 * whether what remains there ends the screen. m_inductees points into g_retiredPlayers, so it has
 * to be rebuilt whenever that list or a mark in it changes. Draw recreates the buttons each time,
 * and the plaque buttons carry indexes into m_inductees, so a rebuild must be followed by a Draw.
 */
#include "history/HallOfFameScreen.h"

#include <cstddef>

#include "history/HallOfFame.h"
#include "history/RetiredPlayersScreen.h"
#include "league/Player.h"
#include "league/texttables.h"
#include "platform/window.h"
#include "ui/MessagePanel.h"
#include "ui/ScreenMenu.h"
#include "ui/ShowPlayerCard.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
constexpr int PLAQUE_WIDTH = 300;
constexpr int PLAQUE_HEIGHT = 150;
constexpr int FIRST_PLAQUE_X = 50;
constexpr int FIRST_PLAQUE_Y = 230;
constexpr int PLAQUE_STEP_Y = 160;
constexpr int PLAQUE_STEP_X = 310;
// The greatest y at which a plaque may start; beyond it the next column begins.
constexpr int LAST_PLAQUE_Y = 600;
} // namespace

bool IsHistoryLeavingCode(int command) {
    // The screen's own codes, 1 to 3 and those from 10000 up, lie outside the menu range, so
    // paging, viewing and deleting do not end the loop.
    return (command >= 2000 && command <= 2999) || command == CMD_QUIT || command == CMD_CLOSE;
}

CScreenTurn HistoryScreenTurn() {
    CScreenTurn turn;
    turn.bars = {&g_menuBar};
    turn.keys = ScrollKeys({}, {});
    turn.message = EDialogMessage::Always;
    return turn;
}

CHallOfFameScreen::CHallOfFameScreen() {
    ShowPleaseWait("READING PLAYERS");
    // The players must be loaded before the inductees are collected, and these before Draw, which
    // counts them.
    LoadRetiredPlayers(g_retiredPlayers);
    RebuildInductees();
    m_page = 0;
    Draw();
}

CHallOfFameScreen::~CHallOfFameScreen() {
    // Every induction, removal and edit of a retired player was written as it was made.
    m_inductees.clear();
    // Cleared after m_inductees, whose pointers would otherwise dangle.
    g_retiredPlayers.clear();
}

void CHallOfFameScreen::RebuildInductees() { m_inductees = CollectInductees(g_retiredPlayers); }

void CHallOfFameScreen::Draw() {
    BeginScreenBatch();
    BeginScreenDrawHook();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1024, 768, 1000);

    SelectPanelTile(1);
    DrawFramedPanel(40, 100, 940, 610, 200);
    SelectPanelTile(14);
    DrawPanel(50, 110, 920, 110, 200);

    SelectFontIndex(13);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(100);
    DrawShadowedText(510, 120, "KRVN HALL OF FAME");
    g_colorIndex = 100;
    DrawLine(130, 185, 890, 185);

    m_buttons.Clear();
    m_buttons.Add(150, 192, 350, 212, CMD_HOF_NEXT_PAGE, false, "Next Page");
    m_buttons.Add(360, 192, 560, 212, CMD_HOF_PREVIOUS_PAGE, false, "Previous Page");
    m_buttons.Add(670, 192, 870, 212, CMD_HOF_RETIRED_LIST, false, "View all retired Players");

    int x = FIRST_PLAQUE_X;
    int y = FIRST_PLAQUE_Y;
    // Index of the page's first inductee in the whole list: page 2 starts at 18.
    const int first = m_page * HOF_PLAQUES_PER_PAGE;
    const int count = static_cast<int>(m_inductees.size());
    // A new league's hall has nobody in it yet.
    if (count == 0) {
        SelectFontIndex(2);
        SetTextColorIndex(100);
        DrawShadowedText(510, 400, HALL_OF_FAME_EMPTY_TEXT);
    }
    for (int i = first; i < first + HOF_PLAQUES_PER_PAGE && i < count; ++i) {
        DrawPlaque(*m_inductees[static_cast<std::size_t>(i)], i, x, y);
        y += PLAQUE_STEP_Y;
        // Plaques fill a column downwards before moving right. Starts at 230, 390 and 550 fit; 710
        // is past the limit, so the fourth plaque goes to y 230 and x 360.
        if (y > LAST_PLAQUE_Y) {
            y = FIRST_PLAQUE_Y;
            x += PLAQUE_STEP_X;
        }
    }

    // Must follow the plaque loop, since DrawPlaque adds its own View and Delete buttons.
    m_buttons.DrawAll();
    if (g_menuBar)
        g_menuBar->Draw();
    EndScreenBatch();
    if (CScreenButton* button = m_buttons.At(0))
        button->Focus();
    m_buttons.m_focusedButton = 0;
}

void CHallOfFameScreen::DrawPlaque(const CPlayer& player, int index, int x, int y) {
    BlitSurfaceKeyed(g_hofSurface.get(), x, y, PLAQUE_WIDTH, PLAQUE_HEIGHT, 0);
    SelectFontIndex(2);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(100);
    DrawScreenText(x + 150, y + 10, player.FullName());
    SelectFontIndex(5);
    DrawScreenText(x + 150, y + 40, PositionName(player.m_position));
    SetTextColorIndex(6);
    DrawScreenText(x + 150, y + 70, PlaqueCareerLine(player));
    SetTextColorIndex(7);
    DrawScreenText(x + 150, y + 90, InductionText(player));
    // The code holds the index in the whole list, not the place on the page, so the first plaque
    // of page 1 sends CMD_HOF_VIEW_FIRST + 9.
    m_buttons.Add(x + 220, y + 122, x + 290, y + 140, CMD_HOF_VIEW_FIRST + index, false, "View");
    m_buttons.Add(x + 10, y + 122, x + 80, y + 140, CMD_HOF_DELETE_FIRST + index, false, "Delete");
}

void CHallOfFameScreen::Run() {
    CScreenTurn turn = HistoryScreenTurn();
    turn.clickTargets = {MenuBarTarget(g_menuBar), m_buttons.ClickTarget()};
    for (;;) {
        m_buttons.TakeTurn(turn);
        if (HandleCommand())
            return;
    }
}

bool CHallOfFameScreen::HandleCommand() {
    const int command = g_command;
    const int count = static_cast<int>(m_inductees.size());
    if (command == CMD_HOF_NEXT_PAGE) {
        // Moves on only if the next page has at least one plaque: with 18 inductees page 1 is the
        // last, as 2 * 9 is not below 18.
        if ((m_page + 1) * HOF_PLAQUES_PER_PAGE < count)
            ++m_page;
        g_command = CMD_NONE;
        Draw();
    } else if (command == CMD_HOF_PREVIOUS_PAGE) {
        if (m_page > 0)
            --m_page;
        g_command = CMD_NONE;
        Draw();
    } else if (command == CMD_HOF_RETIRED_LIST) {
        RunRetiredList();
    } else if (command >= CMD_HOF_VIEW_FIRST && command <= CMD_HOF_VIEW_LAST) {
        ViewInductee(command - CMD_HOF_VIEW_FIRST);
    } else if (command >= CMD_HOF_DELETE_FIRST && command <= CMD_HOF_DELETE_LAST) {
        DeleteInductee(command - CMD_HOF_DELETE_FIRST);
    }
    // Reads g_command afresh instead of the copy above, because the handlers may have cleared it
    // or left a leaving code from a nested screen.
    return IsHistoryLeavingCode(g_command);
}

// The inner block destroys the list screen before the inductees are collected again, so whatever
// its destructor does is finished by then.
void CHallOfFameScreen::RunRetiredList() {
    {
        CRetiredPlayersScreen list;
        list.Run();
    }
    RebuildInductees();
    m_page = 0;
    // Both codes mean a return to this screen. They are cleared so that HandleCommand does not
    // take the list's close for its own; another leaving code stays and ends this screen too.
    if (g_command == CMD_CLOSE || g_command == CMD_HALL_OF_FAME) {
        Draw();
        g_command = CMD_NONE;
    }
}

void CHallOfFameScreen::ViewInductee(int index) {
    // The range of View codes is far wider than the list, so the index is checked before use.
    if (index < 0 || index >= static_cast<int>(m_inductees.size())) {
        g_command = CMD_NONE;
        return;
    }
    ShowPlayerCard(*m_inductees[static_cast<std::size_t>(index)], nullptr);
    // A window close taken by the card still ends the screen.
    if (g_command == CMD_QUIT)
        return;
    g_command = CMD_NONE;
    Draw();
}

void CHallOfFameScreen::DeleteInductee(int index) {
    // Cleared first so that none of the exits below leaves the delete code behind.
    g_command = CMD_NONE;
    if (index < 0 || index >= static_cast<int>(m_inductees.size()))
        return;
    if (!AskYesNo("Are you sure ?", "")) {
        Draw();
        return;
    }
    SetInHallOfFame(*m_inductees[static_cast<std::size_t>(index)], false);
    // Later inductees move up by one after a removal, so the old indexes no longer fit. Going back
    // to page 0 also avoids standing on a page that has just become empty.
    RebuildInductees();
    m_page = 0;
    Draw();
}

void CHallOfFameScreen::FocusNextButton() { m_buttons.FocusNext(); }
void CHallOfFameScreen::FocusPreviousButton() { m_buttons.FocusPrevious(); }
void CHallOfFameScreen::PressFocusedButton() { m_buttons.ActivateFocused(); }

void RunHallOfFameScreen() {
    CHallOfFameScreen screen;
    screen.Run();
}
