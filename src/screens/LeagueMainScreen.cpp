// The main league screen: its drawing, its loop and the dispatch of every command to the screen
// that handles it.
#include "screens/LeagueMainScreen.h"

#include <iterator>
#include <optional>
#include <string>

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Team.h"
#include "league/TeamStep.h"
#include "league/password.h"
#include "league/texttables.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "screens/ExhibitionGame.h"
#include "screens/PickLists.h"
#include "screens/StandingsDisplay.h"
#include "season/Standings.h"
#include "ui/MessagePanel.h"
#include "ui/NewsTicker.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

CMainScreenTargets g_mainScreenTargets;

namespace {

const char* const NOT_AVAILABLE = "This screen is not available yet.";
// The ticker moves one step when more than this many milliseconds have passed.
constexpr uint32_t TICKER_INTERVAL = 18;
// Codes of the shared menus and screens start here; smaller ones come from this screen's
// own controls in the same pass.
constexpr int SHARED_CODES = 2000;
// Where the standings stand, between the title bar and the status panel.
constexpr int STANDINGS_TOP = 110;
constexpr int STANDINGS_BOTTOM = 645;
constexpr int AUGUST = 8;

// The status panel: the first row whose condition holds.
struct CStatusRow {
    bool (*holds)(const CLeague& league);
    const char* text;
    const char* caption; // none: no button
    int command;
};

const CStatusRow STATUS_ROWS[] = {
    {[](const CLeague& l) { return l.m_isCoachHiringPeriod && l.m_isCoachSystemOn; },
     "The preseason is underway!", "Coaches/Scouts Hiring", CMD_OFFSEASON_EVENT},
    {[](const CLeague& l) { return l.m_isSeasonOver && !l.m_isReplayMode; }, "The season is over!",
     "Proceed to Next Year", CMD_NEXT_YEAR},
    {[](const CLeague& l) { return l.m_isSeasonOver && l.m_isReplayMode; }, "The season is over!",
     "RESET SEASON", CMD_RESET_SEASON},
    {[](const CLeague& l) { return l.m_isInitialDraftPending != 0; }, "Fill your rosters!",
     "Continue Fantasy Draft", CMD_INITIAL_DRAFT},
    {[](const CLeague& l) { return l.m_isFreeAgencyPeriod != 0; }, "The preseason is underway!",
     "Free Agent Draft", CMD_OFFSEASON_EVENT},
    {[](const CLeague& l) { return l.m_isAmateurDraftPending != 0; }, "The preseason is underway!",
     "Amateur Draft", CMD_OFFSEASON_EVENT},
    {[](const CLeague& l) { return l.m_isSpringTraining != 0; }, "The preseason is underway!",
     "Spring Training", CMD_SPRING_TRAINING},
};

// What the main screen does once a screen returns: Close to redraw keeps any other code the
// screen left (another screen's, a quit); Redraw draws the standings whatever it left.
enum class EAfterwards { CLOSE_TO_REDRAW, REDRAW };

// The screens that need nothing but their target.
struct CScreenRow {
    int command;
    const char* caption;
    std::function<void()> CMainScreenTargets::*target;
    EAfterwards afterwards;
    bool reloadsTicker;
};

const CScreenRow SCREEN_ROWS[] = {
    {CMD_CREATE_LEAGUE, "Create New League", &CMainScreenTargets::createLeague, EAfterwards::REDRAW, true},
    {CMD_IMPORT_OLD_LEAGUE, "Import KRVN 2 League", &CMainScreenTargets::importOldLeague, EAfterwards::REDRAW,
     true},
    {CMD_SCHEDULE, "Schedule", &CMainScreenTargets::calendar, EAfterwards::CLOSE_TO_REDRAW, true},
    {CMD_LEAGUE_LEADERS, "League Leaders", &CMainScreenTargets::leagueLeaders, EAfterwards::CLOSE_TO_REDRAW,
     false},
    {CMD_HISTORY, "History", &CMainScreenTargets::leagueHistory, EAfterwards::REDRAW, false},
    {CMD_HALL_OF_FAME, "KRVN Hall of Fame", &CMainScreenTargets::hallOfFame, EAfterwards::CLOSE_TO_REDRAW,
     false},
    {CMD_LEAGUE_SETUP, "League Setup", &CMainScreenTargets::leagueSetup, EAfterwards::CLOSE_TO_REDRAW, true},
    {CMD_NEWS_SECTION, "News Section", &CMainScreenTargets::newspaper, EAfterwards::CLOSE_TO_REDRAW, false},
    {CMD_RECORD_BOOKS, "Record Books", &CMainScreenTargets::recordBook, EAfterwards::CLOSE_TO_REDRAW, false},
    {CMD_FREE_AGENT_POOL, "Free Agents", &CMainScreenTargets::freeAgentPool, EAfterwards::CLOSE_TO_REDRAW,
     false},
    {CMD_COACHES_SCOUTS, "Coaches/Scouts", &CMainScreenTargets::coachHiring, EAfterwards::CLOSE_TO_REDRAW,
     false},
    {CMD_SPRING_TRAINING, "Spring Training", &CMainScreenTargets::springTraining,
     EAfterwards::CLOSE_TO_REDRAW, false},
};

// The team menu's screens, each given the loaded team. writtenBack: what the screen changed of
// the team is written when it closes; the editors of the front office and the setup write each
// change as it is made.
struct CTeamRow {
    int command;
    const char* caption;
    std::function<void(CTeam&)> CMainScreenTargets::*target;
    bool writtenBack;
};

const CTeamRow TEAM_ROWS[] = {
    {CMD_TEAM_ROSTER, "Roster", &CMainScreenTargets::teamOverview, true},
    {CMD_TEAM_PITCHING_STAFF, "Pitching staff", &CMainScreenTargets::pitchingStaff, true},
    {CMD_TEAM_LINEUPS, "Lineups", &CMainScreenTargets::lineups, true},
    {CMD_TEAM_DEPTH_CHARTS, "Depth charts", &CMainScreenTargets::depthCharts, true},
    {CMD_TEAM_TRANSACTIONS, "Transactions", &CMainScreenTargets::rosterMoves, true},
    {CMD_TEAM_FRONT_OFFICE, "Front Office", &CMainScreenTargets::frontOffice, false},
    {CMD_TEAM_SCHEDULE, "Schedule", &CMainScreenTargets::teamSchedule, false},
    {CMD_TEAM_SETUP, "Setup", &CMainScreenTargets::teamSetup, false},
    {CMD_TEAM_COACHES, "Coaches & Scout", &CMainScreenTargets::teamCoaches, true},
};

const CTeamRow* FindTeamRow(int command) {
    for (const CTeamRow& row : TEAM_ROWS)
        if (row.command == command)
            return &row;
    return nullptr;
}

bool IsTeamNumber(int number) { return g_league && number >= 1 && number <= g_league->GetTeamCount(); }

// Whether the main screen runs anything for a shared code; the others (a code no screen
// sends, the team-menu codes that open nothing, a team that is not in the league) are dropped
// with a redraw, since the screen that left them has drawn over the standings.
bool RunsSomething(int command) {
    if (command == CMD_CLOSE || command == CMD_QUIT)
        return true;
    // A league whose folder is gone has nothing to show or change: only another league is
    // opened, made or imported (the standings' place says so), and Save League, the exhibition
    // game and the site's export, which would write, say why they cannot run.
    if (IsOpenLeagueFolderGone())
        return (command >= CMD_OPEN_LEAGUE && command <= CMD_IMPORT_OLD_LEAGUE) || command == CMD_MASTER_HTML_EXPORT;
    if (command > CMD_SELECT_TEAM_BASE && command < CMD_SELECT_TEAM_BASE + 100)
        return IsTeamNumber(command - CMD_SELECT_TEAM_BASE);
    if (FindTeamRow(command) != nullptr)
        return IsTeamNumber(g_selectedTeam);
    return (command >= CMD_OPEN_LEAGUE && command <= CMD_IMPORT_OLD_LEAGUE) || command == CMD_SCHEDULE ||
           command == CMD_LEAGUE_LEADERS || (command >= CMD_HISTORY && command <= CMD_SPRING_TRAINING);
}

// After a screen: closed, or left with a code of this screen's own (or none), which the next pass
// would drop without drawing the standings over what that screen showed.
void CloseToRedraw() {
    if (g_command == CMD_CLOSE || g_command < SHARED_CODES)
        g_command = CMD_REDRAW;
}

} // namespace

CLeagueMainScreen::CLeagueMainScreen(const CMainScreenTargets& targets) : m_targets(targets) {
    BuildDisplaySelector();
    m_newsTicker = std::make_unique<CNewsTicker>();
    Draw();
}

CLeagueMainScreen::~CLeagueMainScreen() = default;

void CLeagueMainScreen::Run() {
    g_command = CMD_NONE;
    Draw();
    m_tickerTime = GetTickCount();
    m_askPassword = false;
    g_selectedTeam = 1;
    while (RunPass()) {
    }
}

void CLeagueMainScreen::RunCommand(int code) {
    g_command = code;
    Dispatch();
}

bool CLeagueMainScreen::RunPass() {
    if (g_command >= SHARED_CODES && g_command != CMD_REDRAW && !RunsSomething(g_command)) {
        // A team handed over that is no team of the league leaves no password question pending.
        m_askPassword = false;
        g_command = CMD_REDRAW;
    }
    // A code from this screen's controls or a redraw is used up here; another screen's code
    // stays and is acted on in this pass, without the standings being drawn first.
    if (g_command < SHARED_CODES || g_command == CMD_REDRAW) {
        if (g_command == CMD_REDRAW) {
            BuildDisplaySelector();
            if (const int teams = g_league ? g_league->GetTeamCount() : 0; teams > 0)
                LoadParkBackground(RandomInt(teams));
            Draw();
        }
        g_command = CMD_NONE;
    }
    // The surfaces came back after the display was lost: once more, now that they hold the bitmaps.
    if (g_redrawAfterRestore) {
        g_redrawAfterRestore = false;
        Draw();
    }
    // Asleep until input comes or the ticker's next step is due.
    LoopIdleHookUntil(m_tickerTime + TICKER_INTERVAL + 1);
    // A code another screen handed over is acted on first: no input may replace it.
    if (g_command == CMD_NONE)
        TakeInput();

    if (g_command != CMD_NONE)
        Dispatch();
    if (g_command >= CMD_TEAM_ROSTER && g_command <= CMD_TEAM_COACHES + 1)
        RunTeamSection();
    if (g_command > CMD_SELECT_TEAM_BASE && g_command < CMD_SELECT_TEAM_BASE + 100)
        RunTeamSelection();

    // The system ending the program is not asked; the league is saved at the quit. Escape at the
    // question stays; a close of the window there, or the end asked while it is open, quits.
    if (g_command == CMD_CLOSE || g_command == CMD_QUIT) {
        bool quit = IsTerminationRequested();
        if (!quit)
            quit = AskQuestion("DO YOU WANT TO QUIT?", "") == EAnswer::YES || g_command == CMD_QUIT ||
                   IsTerminationRequested();
        g_command = quit ? CMD_QUIT : CMD_REDRAW;
    }
    return g_command != CMD_QUIT;
}

void CLeagueMainScreen::TakeInput() {
    if (g_menuBar)
        g_menuBar->Update();
    if (m_displaySelector)
        m_displaySelector->Update();

    if (PollLeftClick() && !HandleClick()) {
        // A click where the teams stand opens none while the folder is gone: it says why.
        const bool tellWhy = g_command == CMD_NONE && IsOpenLeagueFolderGone() && GetMouseY() >= STANDINGS_TOP &&
                             GetMouseY() < STANDINGS_BOTTOM;
        if (g_command == CMD_NONE)
            if (const int team = TeamAtMouse(); team != 0)
                g_command = CMD_SELECT_TEAM_BASE + team;
        WaitLeftButtonRelease();
        if (tellWhy) {
            TellWhyLeagueCannotAct();
            g_command = CMD_REDRAW;
        }
    }

    CWindowMessage message;
    if (PeekWindowMessage(message, true)) {
        DispatchWindowMessage(message);
        if (message.message == WM_KEYDOWN && message.key == VK_ESCAPE)
            g_command = CMD_CLOSE;
    }

    if (g_command == CMD_NONE && GetTickCount() - m_tickerTime > TICKER_INTERVAL) {
        m_newsTicker->ScrollAndDraw();
        m_tickerTime = GetTickCount();
    }
}

void CLeagueMainScreen::RunTarget(const std::function<void()>& target, const std::string& caption) {
    if (target) {
        target();
        return;
    }
    ShowMessage(caption, NOT_AVAILABLE);
    g_command = CMD_CLOSE;
}

void CLeagueMainScreen::RunTeamTarget(const std::function<void(CTeam&)>& target, CTeam& team,
                                      const std::string& caption) {
    RunTarget(target ? std::function<void()>([&target, &team] { target(team); }) : nullptr, caption);
}

void CLeagueMainScreen::Dispatch() {
    // A choice made in this pass, while the league's folder is gone, opens nothing of it.
    if (g_command >= SHARED_CODES && g_command != CMD_REDRAW && IsOpenLeagueFolderGone() &&
        !RunsSomething(g_command)) {
        g_command = CMD_REDRAW;
        return;
    }
    const CLeague& league = *g_league;
    switch (g_command) {
    case CMD_NEXT_YEAR:
        if (!AskYesNo("PROCEED TO NEXT YEAR?", "")) {
            g_command = CMD_REDRAW;
            return;
        }
        if (m_targets.proceedToNextYear)
            ShowPleaseWait("PROCEEDING TO NEXT YEAR");
        RunTarget(m_targets.proceedToNextYear, "Proceed to Next Year");
        g_command = CMD_NONE;
        // The new season's news line starts with the year change's news.
        m_newsTicker->LoadTodaysNews();
        // The new phase has menu entries and a status of its own.
        BuildDisplaySelector();
        Draw();
        // Over the new year as it is drawn: what the change left to tell (rookies not made).
        RunAfterCommits();
        return;
    case CMD_RESET_SEASON:
        if (m_targets.resetSeason)
            ShowPleaseWait("Resetting...");
        RunTarget(m_targets.resetSeason, "RESET SEASON");
        g_command = CMD_REDRAW;
        return;
    case CMD_STANDINGS_STANDARD:
    case CMD_STANDINGS_LEAGUE1:
    case CMD_STANDINGS_LEAGUE2:
    case CMD_STANDINGS_WILDCARD:
        SelectDisplayMode(g_command - CMD_STANDINGS_STANDARD);
        return;
    case CMD_OPEN_LEAGUE:
        RunOpenLeague();
        m_newsTicker->LoadTodaysNews();
        g_command = CMD_REDRAW;
        return;
    case CMD_SAVE_LEAGUE:
        SaveCurrentLeague();
        g_command = CMD_REDRAW;
        return;
    case CMD_EXHIBITION_GAME:
        PlayExhibitionGame();
        g_command = CMD_REDRAW;
        return;
    case CMD_OFFSEASON_EVENT:
        // The coach hiring comes first even when free agency is open too.
        if (league.m_isCoachHiringPeriod)
            RunTarget(m_targets.coachHiring, "Coaches/Scouts Hiring");
        else if (league.m_isFreeAgencyPeriod)
            RunTarget(m_targets.freeAgency, "Free Agents");
        else if (league.m_isAmateurDraftPending)
            RunTarget(m_targets.draft, "Amateur Draft");
        else
            RunTarget(m_targets.draft, "Initial Draft");
        CloseToRedraw();
        return;
    case CMD_INITIAL_DRAFT:
        if (league.m_isInitialDraftPending && league.m_isCoachHiringPeriod) {
            ShowMessage("Finish coaches signings first!", "");
            g_command = CMD_REDRAW;
            return;
        }
        RunTarget(m_targets.draft, "Initial Draft");
        CloseToRedraw();
        return;
    case CMD_PLAYER_TRADE:
        if (league.m_month >= AUGUST) {
            ShowMessage("Trading deadline has expired!", "");
            g_command = CMD_REDRAW;
            return;
        }
        RunTarget(m_targets.playerTrade, "Player Trade");
        CloseToRedraw();
        return;
    case CMD_MASTER_HTML_EXPORT:
        if (!m_targets.htmlExportOptions)
            RunTarget({}, "Master HTML Export");
        else if (m_targets.htmlExportOptions() == HTML_EXPORT_GENERATE)
            RunTarget(m_targets.generateWebSite, "Master HTML Export");
        g_command = CMD_REDRAW;
        return;
    default:
        break;
    }
    for (const CScreenRow& row : SCREEN_ROWS) {
        if (row.command != g_command)
            continue;
        RunTarget(m_targets.*row.target, row.caption);
        if (row.reloadsTicker)
            m_newsTicker->LoadTodaysNews();
        if (row.afterwards == EAfterwards::REDRAW)
            g_command = CMD_REDRAW;
        else
            CloseToRedraw();
        return;
    }
}

void CLeagueMainScreen::SelectDisplayMode(int mode) {
    m_displaySelector.reset();
    m_displayMode = mode;
    BuildDisplaySelector();
    Draw();
}

void CLeagueMainScreen::RunTeamSection() {
    m_teamCommand = g_command;
    const CTeamRow* row = FindTeamRow(m_teamCommand);
    if (row == nullptr || !IsTeamNumber(g_selectedTeam)) {
        // News and Reports belongs to the team screens themselves.
        g_command = CMD_REDRAW;
        return;
    }
    if (m_teamCommand == CMD_TEAM_ROSTER && m_targets.showIncomingTradeOffers) {
        ShowIncomingTradeOffers(g_selectedTeam);
        // The window was closed on an offer: the program ends.
        if (g_command == CMD_QUIT)
            return;
    }
    std::unique_ptr<CTeam> team = LoadLeagueTeam(g_selectedTeam);
    if (!team) {
        g_command = CMD_REDRAW;
        return;
    }
    BuildMainMenuBar();
    // A window close at the password prompt goes on to the quit, as one at the screen would.
    if (m_askPassword && !CheckTeamPassword(*team)) {
        g_command = g_command == CMD_QUIT ? CMD_QUIT : CMD_REDRAW;
    } else {
        m_askPassword = false;
        LoadParkBackground(team->m_ballpark);
        team->BuildOrganizationList();
        g_command = m_teamCommand;
        AddTeamMenu(*team);
        RunTeamTarget(m_targets.*row->target, *team, row->caption);
        // Only what the screen changed, as one step: a screen that only looked writes nothing.
        if (row->writtenBack)
            WriteTeamBack(*team, TeamChangeMessage(*team));
    }
    team.reset();
    // Another team chosen inside the screen: the same screen for that team, after its password.
    if (g_command > CMD_SELECT_TEAM_BASE && g_command < CMD_SELECT_TEAM_BASE + 100) {
        g_selectedTeam = g_command - CMD_SELECT_TEAM_BASE;
        g_command = m_teamCommand;
        m_askPassword = true;
    } else {
        CloseToRedraw();
    }
}

void CLeagueMainScreen::ShowIncomingTradeOffers(int team) {
    // A team handed over by another screen (an offer that stopped a season run) finds that
    // screen still on the back buffer: the offer comes up over this one, drawn afresh.
    if (m_targets.hasIncomingTradeOffers && m_targets.hasIncomingTradeOffers(team)) {
        const int command = g_command;
        BuildMainMenuBar();
        Draw();
        g_command = command;
    }
    m_targets.showIncomingTradeOffers(team);
}

void CLeagueMainScreen::RunTeamSelection() {
    m_askPassword = false;
    const int number = g_command - CMD_SELECT_TEAM_BASE;
    if (!IsTeamNumber(number)) {
        g_command = CMD_REDRAW;
        return;
    }
    if (m_targets.showIncomingTradeOffers) {
        ShowIncomingTradeOffers(number);
        if (g_command == CMD_QUIT)
            return;
    }
    g_selectedTeam = number;
    std::unique_ptr<CTeam> team = LoadLeagueTeam(number);
    if (!team) {
        g_command = CMD_REDRAW;
        return;
    }
    team->BuildOrganizationList();
    if (!CheckTeamPassword(*team))
        g_command = g_command == CMD_QUIT ? CMD_QUIT : CMD_REDRAW;
    else
        // The overview builds the team menu and shows the ballpark itself; it writes nothing back.
        RunTeamTarget(m_targets.teamOverview, *team, team->GetName());
    team.reset();
    CloseToRedraw();
}

bool CLeagueMainScreen::HandleClick() {
    if (m_buttons.HandleClick())
        return true;
    if (g_menuBar && g_menuBar->HandleClick())
        return true;
    return m_displaySelector && m_displaySelector->HandleClick();
}

void DrawLeagueFolderGonePanel(int top) {
    SelectPanelTile(1);
    DrawPanel(162, top, 700, 150, 150);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SelectFontIndex(2);
    SetTextColorIndex(6);
    DrawShadowedText(512, top + 15, LEAGUE_FOLDER_GONE_TITLE);
    SelectFontIndex(5);
    SetTextColorIndex(100);
    const std::string lines[] = {"\"" + g_leagueFolder + "\" was deleted or moved while the league was open:",
                                 "nothing more of it can be shown or saved.",
                                 "Put the folder back and open it again (File > Open League),",
                                 "or open another league."};
    int y = top + 55;
    for (const std::string& line : lines) {
        // A very long folder name is drawn smaller, inside the panel.
        SetTextFitWidth(670);
        DrawShadowedText(512, y, line);
        SetTextFitWidth(0);
        y += 22;
    }
    SetTextAlignment(TEXT_ALIGN_LEFT);
}

void CLeagueMainScreen::DrawStandings() {
    if (!IsOpenLeagueFolderGone()) {
        DrawStandingsDisplay(m_displayMode);
        return;
    }
    // Where the standings stand, what became of the league and the way out.
    DrawLeagueFolderGonePanel(230);
}

int CLeagueMainScreen::TeamAtMouse() {
    if (IsOpenLeagueFolderGone())
        return 0;
    return TeamAtStandingsPoint(m_displayMode, GetMouseX(), GetMouseY());
}

void CLeagueMainScreen::BuildDisplaySelector() {
    std::string firstLeague = " expanded";
    std::string secondLeague = " expanded";
    int leagueCount = 1;
    if (g_league) {
        firstLeague = g_league->GetConference(0).GetAbbreviation() + firstLeague;
        secondLeague = g_league->GetConference(1).GetAbbreviation() + secondLeague;
        leagueCount = g_league->GetLeagueCount();
    }
    const std::string captions[] = {"Standard", firstLeague, secondLeague, "Wildcard"};
    m_displaySelector.reset();
    m_displaySelector = std::make_unique<CScreenMenuBar>(855, 69, 950, 87);
    CScreenMenu& menu = m_displaySelector->AddMenu(captions[EffectiveDisplayMode(m_displayMode)], 95);
    menu.AddItem(captions[0], CMD_STANDINGS_STANDARD);
    menu.AddItem(captions[1], CMD_STANDINGS_LEAGUE1);
    if (leagueCount > 1)
        menu.AddItem(captions[2], CMD_STANDINGS_LEAGUE2);
    menu.AddItem(captions[3], CMD_STANDINGS_WILDCARD);
    BuildMainMenuBar();
}

void CLeagueMainScreen::Draw() {
    BeginScreenBatch();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1023, 767, 1000);
    m_buttons.Clear();
    DrawStandings();
    if (g_menuBar)
        g_menuBar->Draw();

    SelectPanelTile(14);
    DrawPanel(15, 50, 990, 55, 190);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    SelectFontIndex(2);
    SetTextColorIndex(6);
    DrawShadowedText(35, 62, (g_league ? g_league->GetName() : std::string()) + " STANDINGS");
    if (g_league) {
        SelectFontIndex(5);
        SetTextColorIndex(10);
        DrawShadowedText(540, 70,
                         "DATE: " + WeekdayName(g_league->m_weekday) + ", " + IntToString(g_league->m_month) +
                             "/" + IntToString(g_league->m_day) + "/" + IntToString(g_league->m_year));
    }

    if (m_displaySelector) {
        m_displaySelector->Draw();
        SelectFontIndex(5);
        SetTextColorIndex(7);
        SetTextAlignment(TEXT_ALIGN_RIGHT);
        DrawScreenText(m_displaySelector->m_left - 5, m_displaySelector->m_top + 2, "DISPLAY:");
    }

    // The status's buttons lead into the league: none while its folder is gone.
    for (const CStatusRow& row : STATUS_ROWS) {
        if (!g_league || !row.holds(*g_league) || IsOpenLeagueFolderGone())
            continue;
        SelectPanelTile(0);
        DrawPanel(360, 650, 300, 80, 200);
        SelectFontIndex(14);
        SetTextColorIndex(100);
        SetTextAlignment(TEXT_ALIGN_CENTER);
        DrawScreenText(510, 658, row.text);
        if (row.caption != nullptr)
            m_buttons.Add(370, 685, 650, 720, row.command, false, row.caption);
        break;
    }

    m_buttons.DrawAll();
    SetTextAlignment(TEXT_ALIGN_LEFT);
    EndScreenBatch();
    m_buttons.m_focusedButton = 0;
    PresentScreen();
}

void RunMainScreen() {
    CLeagueMainScreen screen;
    screen.Run();
}

bool CheckTeamPassword(const CTeam& team) {
    if (!g_league || !g_league->m_isInternetLeague || !team.HasPassword())
        return true;
    // A cancel is no password typed: the team does not open.
    const std::optional<std::string> typed = PromptForPassword("Enter commish password or team password:", "");
    if (!typed)
        return false;
    const std::string& entered = *typed;
    if (team.IsPasswordCorrect(entered))
        return true;
    // A league without a commissioner's password opens no protected team with an empty answer.
    const std::string commissioner = UnscramblePassword(g_league->m_commissionerPassword);
    return !commissioner.empty() && entered == commissioner;
}
