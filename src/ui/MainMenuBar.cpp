// The main menu bar: File, League (by the league's phase and options) and Teams (every team
// of the league by name). The main screen rebuilds it on every redraw.
#include <memory>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"

namespace {
constexpr int MENU_WIDTH = 150;

// Why the list of teams is empty while the league's folder is gone, told over whatever screen
// the bar is on: the screen is put back as it was, so none needs to know of the entry.
void TellWhyOverTheScreen() {
    const std::unique_ptr<CSurface> screen = CreateSystemSurface(LOGICAL_SCREEN_WIDTH, LOGICAL_SCREEN_HEIGHT);
    if (screen && g_backBuffer)
        CopySurfaceRect(*g_backBuffer, 0, 0, LOGICAL_SCREEN_WIDTH, LOGICAL_SCREEN_HEIGHT, *screen, 0, 0);
    TellWhyLeagueCannotAct();
    if (screen && g_backBuffer) {
        CopySurfaceRect(*screen, 0, 0, LOGICAL_SCREEN_WIDTH, LOGICAL_SCREEN_HEIGHT, *g_backBuffer, 0, 0);
        PresentScreen();
    }
}

// Separators are added with command 0.
constexpr int SEPARATOR = 0;

struct CMenuEntry {
    const char* text;
    int command;
};

const CMenuEntry FILE_MENU[] = {
    {"Open League", CMD_OPEN_LEAGUE},
    {"Save League", CMD_SAVE_LEAGUE},
    {"Create New League", CMD_CREATE_LEAGUE},
    {"", SEPARATOR},
    {"Import KRVN 2 League", CMD_IMPORT_OLD_LEAGUE},
    {"", SEPARATOR},
    {"Exhibition Game", CMD_EXHIBITION_GAME},
    {"", SEPARATOR},
    {"Quit KRVN 3", CMD_QUIT},
};

const CMenuEntry LEAGUE_MENU_TOP[] = {
    {"Standings", CMD_REDRAW},
    {"Schedule", CMD_SCHEDULE},
    {"", SEPARATOR},
    {"Player Trade", CMD_PLAYER_TRADE},
};

const CMenuEntry LEAGUE_MENU_BOTTOM[] = {
    {"", SEPARATOR},
    {"News Section", CMD_NEWS_SECTION},
    {"Master HTML Export", CMD_MASTER_HTML_EXPORT},
    {"", SEPARATOR},
    {"League Leaders", CMD_LEAGUE_LEADERS},
    {"", SEPARATOR},
    {"Record Books", CMD_RECORD_BOOKS},
    {"History", CMD_HISTORY},
    {"KRVN Hall of Fame", CMD_HALL_OF_FAME},
    {"", SEPARATOR},
    {"League Setup", CMD_LEAGUE_SETUP},
};

template <std::size_t N> void AddEntries(CScreenMenu& menu, const CMenuEntry (&entries)[N]) {
    for (const CMenuEntry& entry : entries)
        menu.AddItem(entry.text, entry.command);
}

void AddLeagueMenu(CScreenMenuBar& bar) {
    CScreenMenu& menu = bar.AddMenu("League", MENU_WIDTH);
    AddEntries(menu, LEAGUE_MENU_TOP);
    // A bar built before any league exists shows the in-season entries.
    const CLeagueRecord none{};
    const CLeagueRecord& league = g_league ? g_league->GetRecord() : none;
    // The one off-season event that is open, or the free-agent pool.
    if (league.m_isFreeAgencyPeriod)
        menu.AddItem("Free Agents", CMD_OFFSEASON_EVENT);
    else if (league.m_isAmateurDraftPending)
        menu.AddItem("Amateur Draft", CMD_OFFSEASON_EVENT);
    else if (league.m_isInitialDraftPending)
        menu.AddItem("Initial Draft", CMD_INITIAL_DRAFT);
    else
        menu.AddItem("Free Agents", CMD_FREE_AGENT_POOL);
    if (league.m_isCoachSystemOn)
        menu.AddItem("Coaches/Scouts", CMD_COACHES_SCOUTS);
    if (league.m_isSpringTraining) {
        menu.AddItem("", SEPARATOR);
        menu.AddItem("Spring Training", CMD_SPRING_TRAINING);
    }
    AddEntries(menu, LEAGUE_MENU_BOTTOM);
}

// The team menu as the team screens show it; "Coaches & Scout" only with coaches and scouts.
struct CTeamMenuEntry {
    const char* text;
    int command;
};
const CTeamMenuEntry TEAM_MENU[] = {
    {"Roster", CMD_TEAM_ROSTER},
    {"Pitching staff", CMD_TEAM_PITCHING_STAFF},
    {"Lineups", CMD_TEAM_LINEUPS},
    {"Depth charts", CMD_TEAM_DEPTH_CHARTS},
    {"", SEPARATOR},
    {"Transactions", CMD_TEAM_TRANSACTIONS},
    {"Front Office", CMD_TEAM_FRONT_OFFICE},
    {"Coaches & Scout", CMD_TEAM_COACHES},
    {"", SEPARATOR},
    {"Schedule", CMD_TEAM_SCHEDULE},
    {"News and Reports", CMD_TEAM_NEWS_REPORTS},
    {"", SEPARATOR},
    {"Setup", CMD_TEAM_SETUP},
};

} // namespace

void AddTeamMenu(const CTeam& team) {
    if (!g_menuBar)
        return;
    CScreenMenu& menu = g_menuBar->AddMenu(team.GetName(), MENU_WIDTH);
    for (const CTeamMenuEntry& entry : TEAM_MENU)
        if (entry.command != CMD_TEAM_COACHES || (g_league && g_league->m_isCoachSystemOn))
            menu.AddItem(entry.text, entry.command);
}

// Every team of the league, read afresh, by name. A team record whose own number is not a
// league team's (a corrupt or missing Teams.dat) gets no entry. While the league's folder is
// gone there is none to read: the one entry says so, and its action tells the whole of it.
void AddTeamsMenu(CScreenMenuBar& bar, const std::string& title, int width, int codeBase) {
    CScreenMenu& menu = bar.AddMenu(title, width);
    if (IsOpenLeagueFolderGone()) {
        menu.AddItem(TEAMS_FOLDER_GONE_ENTRY, TellWhyOverTheScreen);
        return;
    }
    const int teamCount = g_league ? g_league->GetTeamCount() : 0;
    CObjectList<CTeam> teams;
    for (int number = 1; number <= teamCount; ++number) {
        auto team = std::make_unique<CTeam>();
        team->Load(number);
        if (team->m_number >= 1 && team->m_number <= LEAGUE_TEAM_MAX)
            teams.push_back(std::move(team));
    }
    g_sortDescending = 0;
    ShellSortObjects(teams, CompareTeamsName);
    for (const auto& team : teams)
        menu.AddItem(team->GetName(), codeBase + team->m_number);
}

void BuildMainMenuBar() {
    g_menuBar.reset();
    if (g_fullScreen) {
        g_menuBar = std::make_unique<CScreenMenuBar>(0, 0, 1024, 18);
    } else {
        // Below the window's own title strip; 18 pixels high at either scale.
        const int top = RoundToInt(22.0 * g_mouseScaleY);
        const int bottom = g_mouseScaleY == 1.0 ? 40 : 46;
        g_menuBar = std::make_unique<CScreenMenuBar>(3, top, MAIN_BAR_WINDOW_RIGHT, bottom);
    }
    AddEntries(g_menuBar->AddMenu("File", MENU_WIDTH), FILE_MENU);
    AddLeagueMenu(*g_menuBar);
    AddTeamsMenu(*g_menuBar, "Teams", MENU_WIDTH, CMD_SELECT_TEAM_BASE);
}
