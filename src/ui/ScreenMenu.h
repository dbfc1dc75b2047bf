// The drop-down menus drawn by the program: a bar of menus side by side (CScreenMenuBar), each
// a title with its list of entries (CScreenMenu, CScreenMenuItem). Hovering over a title opens
// its list, leaving it closes it, and a click on an entry stores the entry's code in g_command
// for the screen's loop. At most one menu of the whole program is open (g_openMenu).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CTeam;

class CScreenMenuItem {
public:
    CScreenMenuItem(int left, int top, int width, int height, std::string text, int command);

    // Over the translucent menu background: when the list opens.
    void DrawOnOpen() const;
    void DrawNormal() const;
    void DrawHighlighted() const;
    // The right edge is inside, the bottom edge is not, so stacked entries never overlap.
    bool HitTest(int x, int y) const;
    // An entry without text is a separator line.
    bool IsSeparator() const { return m_text.empty(); }

    // CMD_MENU_SEPARATOR for a separator; CMD_NONE for an entry with an action.
    int m_command;
    // What a click on the entry does itself, the menu closed and the screen presented, in
    // place of sending a code to the screen's loop; empty for an entry that sends its code.
    std::function<void()> m_action;
    std::string m_text;
    int m_left;
    int m_top;
    int m_width;
    int m_height;
    bool m_isHighlighted = false;

private:
    void DrawContent(int textColor) const;
};

using CScreenMenuItemArray = std::vector<std::unique_ptr<CScreenMenuItem>>;

class CScreenMenu {
public:
    CScreenMenu(int left, int top, int width, int itemHeight, std::string title);
    // Forgets g_openMenu when it names this menu.
    ~CScreenMenu();
    CScreenMenu(const CScreenMenu&) = delete;
    CScreenMenu& operator=(const CScreenMenu&) = delete;

    // A command of 0 is stored as CMD_MENU_SEPARATOR; empty text and command 0 make a separator.
    void AddItem(std::string text, int command);
    // An entry whose click runs the action and sends the screen nothing.
    void AddItem(std::string text, std::function<void()> action);
    // The title on the bar with the line that ends it on the right.
    void DrawTitle() const;
    // Saves the area under the list (title included) and draws the list over it; presents.
    void Open();
    // Puts the saved area back; does not present.
    void Close();
    // Once per loop pass: opens on the title, closes when the mouse has left, moves the
    // highlight to the entry under the mouse.
    void Track();
    // Bottom edge of the last entry.
    int ListBottom() const;

    bool m_isOpen = false;
    int m_left;
    int m_top;
    int m_width;
    int m_itemHeight;
    std::string m_title;
    CScreenMenuItemArray m_items;

private:
    // The area under the open list, title included, as Open saved it into g_menuSaveSurface.
    int m_savedLeft = 0;
    int m_savedTop = 0;
    int m_savedWidth = 0;
    int m_savedHeight = 0;
};

using CScreenMenuArray = std::vector<std::unique_ptr<CScreenMenu>>;

class CScreenMenuBar {
public:
    // Every title and entry of the bar's menus is bottom - top high. Draws nothing.
    CScreenMenuBar(int left, int top, int right, int bottom);

    // Appends a menu at the right of the last one and returns it for its entries; forgets
    // g_openMenu.
    CScreenMenu& AddMenu(std::string title, int width);
    // The white bar, the league's name on the main bar in a window, the titles. Does not present.
    void Draw() const;
    void DrawTitles() const;
    // Once per loop pass: Track on every menu, left to right.
    void Update();
    // A left press that no button took: on an entry of the open menu, waits for the release
    // and stores the entry's code (0 when the mouse left the entry), then closes the menu and
    // runs the entry's action, if it has one. False when no entry was under the mouse.
    bool HandleClick();

    int m_left;
    int m_right;
    int m_top;
    int m_bottom;
    int m_nextMenuLeft;
    int m_height;
    CScreenMenuArray m_menus;
};

// The main bar with File, League and Teams; rebuilt by BuildMainMenuBar.
extern std::unique_ptr<CScreenMenuBar> g_menuBar;
// The open menu of any bar, or null.
extern CScreenMenu* g_openMenu;

// The right edge of the main bar in a window; it also shows the league's name there.
constexpr int MAIN_BAR_WINDOW_RIGHT = 1022;

// Appends a menu of every team of the league by name, each entry sending codeBase + the team's
// number. While the league's folder is gone, its one entry is TEAMS_FOLDER_GONE_ENTRY, whose
// action tells why no team is listed, over the screen, which is then put back as it was.
void AddTeamsMenu(CScreenMenuBar& bar, const std::string& title, int width, int codeBase);
inline constexpr const char* TEAMS_FOLDER_GONE_ENTRY = "No teams: the league's folder is gone";

// Replaces g_menuBar with File, League (by the league's phase and options) and Teams (every
// team of the league, by name).
void BuildMainMenuBar();

// Appends the team menu of the team screens to g_menuBar: the team's name as its title, the
// team screens by code, "Coaches & Scout" only with the coaches and scouts system on.
void AddTeamMenu(const CTeam& team);
