// Menu bars, menus and their entries: drawing, opening over a saved background, tracking the
// mouse and clicks.
#include "ui/ScreenMenu.h"

#include <algorithm>
#include <utility>

#include "league/League.h"
#include "league/LeagueStep.h"
#include "platform/paths.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

std::unique_ptr<CScreenMenuBar> g_menuBar;
CScreenMenu* g_openMenu = nullptr;

namespace {
constexpr int MENU_FONT = 1;
constexpr int ENTRY_TEXT_COLOR = 0;
constexpr int ENTRY_HIGHLIGHT_COLOR = 12;
constexpr int SEPARATOR_COLOR = 4;
constexpr int LIST_FRAME_COLOR = 5;
constexpr int TITLE_LINE_COLOR = 1;
constexpr int LEAGUE_NAME_COLOR = 1;
constexpr int FOLDER_GONE_COLOR = 2; // red
constexpr int BAR_COLOR = 100;
constexpr int LIST_ALPHA = 235;
// The list stays open while the mouse is this far below its last entry.
constexpr int LIST_SLACK = 30;
constexpr int ENTRY_TEXT_INDENT = 10;
constexpr int LEAGUE_NAME_RIGHT = 1000;
} // namespace

// Entries.

CScreenMenuItem::CScreenMenuItem(int left, int top, int width, int height, std::string text, int command)
    : m_command(command), m_text(std::move(text)), m_left(left), m_top(top), m_width(width),
      m_height(height) {}

void CScreenMenuItem::DrawContent(int textColor) const {
    SelectFontIndex(MENU_FONT);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    if (IsSeparator()) {
        g_colorIndex = SEPARATOR_COLOR;
        DrawLine(m_left + 1, m_top + 8, m_left + m_width - 1, m_top + 8);
        return;
    }
    SetTextColorIndex(textColor);
    DrawScreenText(m_left + ENTRY_TEXT_INDENT, m_top + 1, m_text);
}

void CScreenMenuItem::DrawOnOpen() const {
    DrawTranslucentQuad(g_bc19Surface.get(), m_left, m_top, m_width, m_height, LIST_ALPHA);
    DrawContent(ENTRY_TEXT_COLOR);
}

void CScreenMenuItem::DrawNormal() const { DrawContent(ENTRY_TEXT_COLOR); }

void CScreenMenuItem::DrawHighlighted() const { DrawContent(ENTRY_HIGHLIGHT_COLOR); }

bool CScreenMenuItem::HitTest(int x, int y) const {
    return x >= m_left && x <= m_left + m_width && y >= m_top && y <= m_top + m_height - 1;
}

// Menus.

CScreenMenu::CScreenMenu(int left, int top, int width, int itemHeight, std::string title)
    : m_left(left), m_top(top), m_width(width), m_itemHeight(itemHeight), m_title(std::move(title)) {}

CScreenMenu::~CScreenMenu() {
    if (g_openMenu == this)
        g_openMenu = nullptr;
}

void CScreenMenu::AddItem(std::string text, int command) {
    if (command == 0)
        command = CMD_MENU_SEPARATOR;
    const int top = m_top + m_itemHeight * (static_cast<int>(m_items.size()) + 1);
    m_items.push_back(
        std::make_unique<CScreenMenuItem>(m_left, top, m_width, m_itemHeight, std::move(text), command));
}

void CScreenMenu::AddItem(std::string text, std::function<void()> action) {
    AddItem(std::move(text), CMD_MENU_SEPARATOR);
    m_items.back()->m_command = CMD_NONE;
    m_items.back()->m_action = std::move(action);
}

int CScreenMenu::ListBottom() const { return m_top + m_itemHeight * (static_cast<int>(m_items.size()) + 1); }

void CScreenMenu::DrawTitle() const {
    g_colorIndex = TITLE_LINE_COLOR;
    DrawLine(m_left + m_width, m_top, m_left + m_width, m_top + m_itemHeight);
    SelectFontIndex(MENU_FONT);
    SetTextColorIndex(ENTRY_TEXT_COLOR);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawScreenText(m_left + m_width / 2, m_top + 2, m_title);
}

void CScreenMenu::Open() {
    if (m_isOpen)
        return;
    // The list is as wide as its title, or wider where an entry needs it, with the entry's
    // indent kept on its right too; closing puts back every pixel the list and its frame drew.
    // The copies clip to the screen and to the save surface.
    SelectFontIndex(MENU_FONT);
    int width = m_width;
    for (const auto& item : m_items)
        if (!item->IsSeparator())
            width = std::max(width, 2 * ENTRY_TEXT_INDENT + ScreenTextWidth(item->m_text));
    for (const auto& item : m_items)
        item->m_width = width;
    m_savedLeft = m_left;
    m_savedTop = m_top;
    m_savedWidth = width + 1;
    m_savedHeight = ListBottom() + 2 - m_top;
    if (g_backBuffer && g_menuSaveSurface)
        CopySurfaceRect(*g_backBuffer, m_savedLeft, m_savedTop, m_savedWidth, m_savedHeight,
                        *g_menuSaveSurface, 0, 0);

    for (const auto& item : m_items)
        item->DrawOnOpen();
    g_colorIndex = LIST_FRAME_COLOR;
    DrawFrame(m_left, m_top + m_itemHeight - 1, m_left + width, ListBottom());
    PresentScreen();
    m_isOpen = true;
}

void CScreenMenu::Close() {
    // Only an open list has its background in the save surface.
    const bool wasOpen = m_isOpen;
    m_isOpen = false;
    if (wasOpen && g_backBuffer && g_menuSaveSurface)
        CopySurfaceRect(*g_menuSaveSurface, 0, 0, m_savedWidth, m_savedHeight, *g_backBuffer, m_savedLeft,
                        m_savedTop);
    for (const auto& item : m_items)
        item->m_isHighlighted = false;
}

void CScreenMenu::Track() {
    const int x = GetMouseX();
    const int y = GetMouseY();
    if (m_isOpen && (x < m_left || x > m_left + m_savedWidth - 1 || y > ListBottom() + LIST_SLACK || y < m_top)) {
        Close();
        g_openMenu = nullptr;
        PresentScreen();
        return;
    }
    // Both edges of the title are left out, so the line between two titles opens neither.
    if (!m_isOpen && x >= m_left + 1 && x <= m_left + m_width - 1 && y >= m_top &&
        y <= m_top + m_itemHeight) {
        if (g_openMenu != nullptr && g_openMenu != this)
            g_openMenu->Close();
        g_openMenu = this;
        Open();
        PresentScreen();
    }
    if (!m_isOpen)
        return;
    for (const auto& item : m_items) {
        if (!item->HitTest(x, y) || item->m_isHighlighted)
            continue;
        for (const auto& other : m_items) {
            if (other->m_isHighlighted) {
                other->DrawNormal();
                other->m_isHighlighted = false;
            }
        }
        item->m_isHighlighted = true;
        item->DrawHighlighted();
        PresentScreen();
        break;
    }
}

// Bars.

CScreenMenuBar::CScreenMenuBar(int left, int top, int right, int bottom)
    : m_left(left), m_right(right), m_top(top), m_bottom(bottom), m_nextMenuLeft(left),
      m_height(bottom - top) {}

CScreenMenu& CScreenMenuBar::AddMenu(std::string title, int width) {
    m_menus.push_back(
        std::make_unique<CScreenMenu>(m_nextMenuLeft, m_top, width, m_height, std::move(title)));
    m_nextMenuLeft += width;
    g_openMenu = nullptr;
    return *m_menus.back();
}

void CScreenMenuBar::Draw() const {
    g_colorIndex = BAR_COLOR;
    FillBox(m_left, m_top, m_right, m_bottom);
    // Every screen under the main bar (windowed or full screen) says so, where the league's name
    // stands, while the league cannot be written (its folder gone, or awaiting its rollback), as
    // its refused commands tell it: what it shows of the league is not saved.
    const CLeagueStatus status = OpenLeagueStatus();
    if (this == g_menuBar.get() && status.alarm) {
        SelectFontIndex(MENU_FONT);
        SetTextAlignment(TEXT_ALIGN_RIGHT);
        SetTextColorIndex(FOLDER_GONE_COLOR);
        SetTextFitWidth(LEAGUE_NAME_RIGHT - m_nextMenuLeft - 10);
        DrawScreenText(LEAGUE_NAME_RIGHT, m_top + 1, status.text);
        SetTextFitWidth(0);
    } else if (m_right == MAIN_BAR_WINDOW_RIGHT && g_league) {
        SelectFontIndex(MENU_FONT);
        SetTextColorIndex(LEAGUE_NAME_COLOR);
        SetTextAlignment(TEXT_ALIGN_RIGHT);
        DrawScreenText(LEAGUE_NAME_RIGHT, m_top + 1, "LEAGUE: " + g_league->GetName());
    }
    DrawTitles();
}

void CScreenMenuBar::DrawTitles() const {
    for (const auto& menu : m_menus)
        menu->DrawTitle();
}

void CScreenMenuBar::Update() {
    for (const auto& menu : m_menus)
        menu->Track();
}

bool CScreenMenuBar::HandleClick() {
    for (const auto& menu : m_menus) {
        if (!menu->m_isOpen)
            continue;
        for (const auto& item : menu->m_items) {
            if (!item->HitTest(GetMouseX(), GetMouseY()))
                continue;
            const int before = g_command;
            WaitLeftButtonRelease();
            // The entry's code replaces whatever the window stored during the wait; a press that
            // left the entry stores nothing, but a close or redraw the window stored still stands.
            const bool chosen = item->HitTest(GetMouseX(), GetMouseY());
            if (chosen)
                g_command = item->m_command;
            else if (g_command == before)
                g_command = CMD_NONE;
            // Kept: the action may rebuild the bar that holds the entry.
            const std::function<void()> action = chosen ? item->m_action : nullptr;
            menu->Close();
            g_openMenu = nullptr;
            PresentScreen();
            if (action)
                action();
            return true;
        }
        return false;
    }
    return false;
}
