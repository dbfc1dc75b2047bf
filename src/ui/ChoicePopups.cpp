// The choice popups: their layouts as tables, the shared drawing steps and loop.
#include "ui/ChoicePopups.h"

#include <span>
#include <utility>

#include "platform/window.h"
#include "ui/commands.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
constexpr int WHITE = 100;

// The code is both the command the button sends and the answer Run returns, so changing a number
// in these tables changes what callers receive.
struct CChoiceButton {
    const char* caption;
    int code;
    int left;
    int top;
};

constexpr int POSITION_BUTTON_WIDTH = 55;
constexpr int ROLE_BUTTON_WIDTH = 75;
constexpr int NEW_PLAYER_BUTTON_HEIGHT = 30;
// The screen kept under a popup reaches past its panel by the frame's width.
constexpr int UNDER_MARGIN = 3;

// Columns step by 60 for buttons 55 wide, which leaves a gap of 5; the role buttons step by 80 at
// a width of 75 for the same gap.
constexpr CChoiceButton POSITION_BUTTONS[] = {
    {"C", 2, 393, 370},  {"1B", 3, 453, 370}, {"2B", 4, 513, 370}, {"3B", 5, 573, 370},
    {"SS", 6, 393, 395}, {"LF", 7, 453, 395}, {"CF", 8, 513, 395}, {"RF", 9, 573, 395},
};
constexpr CChoiceButton ROLE_BUTTONS[] = {
    {"Starter", 1, 393, 370},
    {"Reliever", 2, 473, 370},
    {"Closer", 3, 553, 370},
};
constexpr CChoiceButton NEW_PLAYER_BUTTONS[] = {
    {"P", 1, 365, 370},  {"C", 2, 425, 370},
    {"1B", 3, 485, 370}, {"2B", 4, 545, 370},
    {"3B", 5, 605, 370}, {"SS", 6, 365, 405},
    {"LF", 7, 425, 405}, {"CF", 8, 485, 405},
    {"RF", 9, 545, 405}, {"Random", CHOICE_RANDOM_POSITION, 605, 405},
};

void AddButtons(CScreenButtons& buttons, std::span<const CChoiceButton> table, int width, int height) {
    for (const CChoiceButton& button : table)
        buttons.Add(button.left, button.top, button.left + width, button.top + height, button.code, false,
                    button.caption);
}

// The title of the popups in the screen's middle.
void DrawMiddleTitle(const char* title) {
    SelectFontIndex(2);
    SetTextColorIndex(6);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawShadowedText(510, 315, title);
}

// Keeps Run from returning a command that none of the popup's own buttons carries.
bool IsButtonCode(const CScreenButtons& buttons, int code) {
    for (int i = 0; i < buttons.Count(); ++i)
        if (buttons.At(i)->m_command == code)
            return true;
    return false;
}
} // namespace

// Without a kept area there is nothing to put back, as when no BeginDraw ever ran.
CChoicePopup::~CChoicePopup() {
    if (!m_under || !m_under->IsSaved())
        return;
    m_under->SaveOrRestore();
    PresentScreen();
}

// Opens a batch that only EndDraw closes, so each Draw must call both, with at least one button
// added in between because EndDraw focuses button 0. A 350 by 180 panel at (335, 305) keeps the
// area from (332, 302), 356 wide and 186 high.
void CChoicePopup::BeginDraw(int x, int y, int width, int height) {
    BeginScreenBatch();
    // The first call fades the screen in before keeping the area.
    if (!m_under)
        m_under = std::make_unique<CSavedScreenArea>(x - UNDER_MARGIN, y - UNDER_MARGIN,
                                                     width + 2 * UNDER_MARGIN, height + 2 * UNDER_MARGIN);
    m_under->SaveOrRestore();
    SelectPanelTile(14);
    DrawPanel(x, y, width, height, 220);
    // Each Draw adds its buttons again, so without this a redraw would double them.
    m_buttons.Clear();
}

void CChoicePopup::EndDraw() {
    // None of these buttons closes anything, so the focus marks nothing and Enter only
    // shows the button pressed.
    m_buttons.At(0)->Focus();
    m_buttons.m_focusedButton = 0;
    m_buttons.DrawAll();
    EndScreenBatch();
}

// Not virtual: CPositionRolePopup hides it with a Run of its own, so a call through the base class
// would return 10 for "NONE" instead of 0.
int CChoicePopup::Run() {
    // Escape is no answer here.
    CScreenTurn turn;
    turn.clickTargets = {m_buttons.ClickTarget()};
    turn.escapeCloses = false;
    turn.message = EDialogMessage::Always;
    for (;;) {
        m_buttons.TakeTurn(turn);
        // A window close or a restored display is no answer.
        if (g_command == CMD_QUIT) {
            g_command = CMD_NONE;
            return CHOICE_NONE;
        }
        // Draw is virtual, so the popup on screen redraws itself with its own buttons, and the
        // wait goes on.
        if (g_command == CMD_REDRAW) {
            Draw();
            continue;
        }
        if (g_command != CMD_NONE && IsButtonCode(m_buttons, g_command))
            return g_command;
    }
}

// The mouse position is read before the first Draw, which places the panel by it. Draw is called
// here and not in the base constructor, where it is still pure virtual.
CViewOrDeletePopup::CViewOrDeletePopup(std::string title)
    : m_title(std::move(title)), m_left(GetMouseX() + 2), m_top(GetMouseY() + 2) {
    Draw();
}

void CViewOrDeletePopup::Draw() {
    // At the mouse, even where that runs past the screen's edge: its visible part works.
    int x = m_left;
    int y = m_top;
    BeginDraw(x, y, 200, 75);
    SelectFontIndex(5);
    SetTextColorIndex(WHITE);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    DrawScreenText(x + 10, y + 10, m_title);
    // Two buttons of 85 with margins and a gap of 10 fill the panel's width: 10 + 85 + 10 + 85 +
    // 10 = 200.
    x += 10;
    y += 40;
    m_buttons.Add(x, y, x + 85, y + 20, CHOICE_VIEW, false, "View / Edit");
    x += 95;
    m_buttons.Add(x, y, x + 85, y + 20, CHOICE_DELETE, false, "Delete");
    EndDraw();
}

CPositionRolePopup::CPositionRolePopup(bool askRole) : m_askRole(askRole) { Draw(); }

void CPositionRolePopup::Draw() {
    BeginDraw(335, 305, 350, 180);
    DrawMiddleTitle(m_askRole ? "SELECT ROLE" : "SELECT POSITION");
    // "NONE" stands 10 below the last row: two rows of positions end at 395 + 20 = 415, the single
    // row of roles at 370 + 20 = 390.
    int noneTop = 425;
    if (m_askRole) {
        AddButtons(m_buttons, ROLE_BUTTONS, ROLE_BUTTON_WIDTH, 20);
        noneTop = 400;
    } else {
        AddButtons(m_buttons, POSITION_BUTTONS, POSITION_BUTTON_WIDTH, 20);
    }
    m_buttons.Add(410, noneTop, 610, noneTop + 20, CHOICE_NONE_BUTTON, false, "NONE");
    EndDraw();
}

// Folds "NONE" into the 0 of a window close. Only g_command still tells them apart: 10 after
// "NONE", 0 after a close.
int CPositionRolePopup::Run() {
    const int code = CChoicePopup::Run();
    return code == CHOICE_NONE_BUTTON ? CHOICE_NONE : code;
}

CNewPlayerPositionPopup::CNewPlayerPositionPopup() { Draw(); }

void CNewPlayerPositionPopup::Draw() {
    BeginDraw(335, 305, 350, 180);
    DrawMiddleTitle("SELECT POSITION");
    AddButtons(m_buttons, NEW_PLAYER_BUTTONS, POSITION_BUTTON_WIDTH, NEW_PLAYER_BUTTON_HEIGHT);
    EndDraw();
}

int ChooseViewOrDelete(const std::string& title) {
    int choice = CHOICE_NONE;
    {
        CViewOrDeletePopup popup(title);
        choice = popup.Run();
    }
    // Cleared after the inner block has destroyed the popup and put the screen back, so the
    // pressed 1 or 2 is not left standing as a command.
    g_command = CMD_NONE;
    return choice;
}

int ChoosePositionOrRole(bool askRole) {
    CPositionRolePopup popup(askRole);
    return popup.Run();
}

int ChooseNewPlayerPosition() {
    CNewPlayerPositionPopup popup;
    return popup.Run();
}
