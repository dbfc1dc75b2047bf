// The team overview: its lists, header, roster panel, the possible free agents, and the loop.
// The panels right of the roster are in OverviewPanels.cpp.
#include "teamscreens/TeamOverviewScreen.h"

#include <algorithm>
#include <memory>
#include <string>

#include "common/InningRate.h"
#include "common/helpers.h"
#include "gamescreen/BoxScoreViewer.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/TeamStep.h"
#include "platform/window.h"
#include "playercard/ContractOfferDialog.h"
#include "screens/PlayerListControls.h"
#include "screens/PlayerListPanel.h"
#include "season/Standings.h"
#include "teamscreens/TeamScreens.h"
#include "ui/MessagePanel.h"
#include "ui/ScreenMenu.h"
#include "ui/ShowPlayerCard.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
constexpr int DARK_BLUE = 1;
constexpr int YELLOW = 6;
constexpr int WHITE = 100;
constexpr int BOX_SCORE_LAST = 39999;
constexpr int OTHER_SCREENS_FIRST = 2000;
constexpr int OTHER_SCREENS_LAST = 2299;
constexpr int STAYING_CODES_LAST = 2199;

// The header's two columns of figures right of the logo: the left one is wide enough for
// "Games behind Leader : 63.5 GB", so that it never runs into "Streak:".
constexpr int HEADER_LEFT = 600;
constexpr int HEADER_RIGHT = 810;

// The lists by level: the roster levels the level buttons switch between, then the whole
// organisation; and the possible free agents below them.
struct CListPlace {
    int left, top, right, rows, listMode;
};
constexpr CListPlace ROSTER_LISTS[] = {
    {25, 240, 575, 15, PLAYER_LIST_ACTIVE},       {25, 240, 575, 15, PLAYER_LIST_AAA},
    {25, 240, 575, 15, PLAYER_LIST_AA},           {25, 240, 575, 15, PLAYER_LIST_A},
    {25, 240, 575, 15, PLAYER_LIST_ORGANIZATION},
};
constexpr CListPlace FREE_AGENT_LIST = {25, 620, 575, 6, PLAYER_LIST_EXTENSION_CANDIDATES};

struct CLevelButton {
    int left;
    const char* caption;
    int command;
};
// The roster panel's heading, in its dark box left of the level buttons: from HEADING_LEFT when
// it fits there, else further left, as far as the box allows.
constexpr int HEADING_BOX_LEFT = 25;
constexpr int HEADING_LEFT = 125;
constexpr int HEADING_FONT = 1;
constexpr int HEADING_MARGIN = 5;
constexpr CLevelButton LEVEL_BUTTONS[] = {
    {325, "Active", CMD_OVERVIEW_SHOW_ACTIVE}, {375, "AAA", CMD_OVERVIEW_SHOW_AAA},
    {425, "AA", CMD_OVERVIEW_SHOW_AA},         {475, "A", CMD_OVERVIEW_SHOW_A},
    {525, "All", CMD_OVERVIEW_SHOW_ALL},
};

// The possible free agents' column heads and the seasons above them (0 this year, 1 the last).
struct CColumnHead {
    int x;
    const char* text;
};
constexpr CColumnHead FREE_AGENT_HEADS[] = {{22, "Pos"},  {92, "Name"}, {189, "Age"}, {229, "Salary"},
                                            {297, "AVG"}, {342, "AVG"}, {387, "SLG"}, {432, "SLG"},
                                            {473, "ERA"}, {518, "ERA"}};
struct CSeasonHead {
    int x;
    bool previous; // the player's stored previous season, else this season
};
constexpr CSeasonHead SEASON_HEADS[] = {{294, false}, {339, true},  {384, false},
                                        {429, true},  {470, false}, {515, true}};

std::unique_ptr<CPlayerListPanel> MakeList(const CListPlace& place, CTeam& team) {
    return std::make_unique<CPlayerListPanel>(place.left, place.top, place.right, place.rows, place.listMode,
                                              &team, 0, 0);
}

void Text(int x, int y, int color, const std::string& text) {
    SetTextColorIndex(color);
    DrawShadowedText(x, y, text);
}

// "AAA <affiliate> Roster (n)" in the heading's font, as it fits the box: a name too long gives
// way with "...", so that the count beside it stays whole.
std::string MinorLevelHeading(const std::string& level, const std::string& affiliate, int count) {
    const std::string before = level + " ";
    const std::string after = " Roster (" + IntToString(count) + ")";
    SelectFontIndex(HEADING_FONT);
    const int room = LEVEL_BUTTONS[0].left - HEADING_MARGIN - (HEADING_BOX_LEFT + HEADING_MARGIN);
    return before + FitTextEnd(affiliate, room - ScreenTextWidth(before) - ScreenTextWidth(after)) + after;
}

bool EndsOverview(int command) {
    return (command >= OTHER_SCREENS_FIRST && command <= OTHER_SCREENS_LAST) || command == CMD_QUIT ||
           command == CMD_CLOSE;
}
} // namespace

CTeamOverviewScreen::CTeamOverviewScreen(CTeam& team) : m_team(&team) {
    m_team->BuildOrganizationList();
    RebuildPlayerLists();
    LoadParkBackground(m_team->m_ballpark);
    BuildMainMenuBar();
    AddTeamMenu(*m_team);
    Draw();
}

CTeamOverviewScreen::~CTeamOverviewScreen() {
    m_buttons.Clear();
    for (auto& list : m_rosterLists)
        list.reset();
    m_freeAgentList.reset();
}

void CTeamOverviewScreen::RebuildPlayerLists() {
    for (std::size_t i = 0; i < m_rosterLists.size(); ++i)
        m_rosterLists[i] = MakeList(ROSTER_LISTS[i], *m_team);
    m_freeAgentList = MakeList(FREE_AGENT_LIST, *m_team);
}

void CTeamOverviewScreen::Draw() {
    BeginScreenBatch();
    BeginScreenDrawHook();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1024, 768, 1000);
    m_buttons.Clear();
    DrawHeader();
    DrawRosterPanel();
    BuildPlayerListButtons(ShownList(), m_buttons);

    SelectPanelTile(14);
    DrawPanel(590, 235, 415, 200, 180);
    DrawPanel(590, 440, 415, 200, 180);
    BlitSurfaceKeyed(g_hotSurface.get(), 635, 215, 300, 100, 0);
    BlitSurfaceKeyed(g_notSurface.get(), 635, 420, 300, 100, 0);
    // The last game's panel reaches below the top of the hot list's picture: it lies over it.
    DrawGamePanels();
    UpdateRecentForm();
    DrawHotAndNotLists();
    DrawLineOfTheWeek();

    DrawFreeAgentHeadings();
    if (CScreenButton* first = m_buttons.At(0))
        first->Focus();
    m_buttons.m_focusedButton = 0;
    ShownList().Draw();
    m_freeAgentList->Draw();
    if (g_menuBar)
        g_menuBar->Draw();
    m_buttons.DrawAll();
    EndScreenBatch();
}

void CTeamOverviewScreen::DrawHeader() {
    SelectPanelTile(14);
    DrawPanel(15, 45, 990, 60, 200);
    DrawTeamLogo(m_team->m_number, 20, 50, 50, 50);
    DrawTeamLogo(m_team->m_number, 530, 50, 50, 50);
    SelectFontIndex(2);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    Text(300, 50, WHITE, m_team->GetName() + " " + m_team->GetNickname());

    m_buttons.Add(200, 82, 400, 100, CMD_OVERVIEW_TOGGLE_CONTROL, false,
                  m_team->m_isHumanManaged ? "Controlled by: Human Manager"
                                           : "Controlled by: Computer Manager");

    g_colorIndex = WHITE;
    DrawLine(588, 45, 588, 105);
    SelectFontIndex(1);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    const CTeam& team = *m_team;
    Text(HEADER_LEFT, 55, WHITE,
         "Record: " + IntToString(team.m_wins) + "-" + IntToString(team.m_losses) + ", " +
             FormatDecimal(team.m_winPct, 3) + " PCT");
    Text(HEADER_RIGHT, 55, WHITE, "Position in Division : " + IntToString(team.m_divisionPlace));
    Text(HEADER_LEFT, 70, WHITE, "Games behind Leader : " + FormatGamesBehind(team.m_gamesBehind) + " GB");
    Text(HEADER_RIGHT, 70, WHITE, "Streak: " + FormatStreak(team.m_streak));
    Text(HEADER_LEFT, 85, WHITE, "Team Batting AVG: " + FormatDecimal(team.m_battingTotals.m_avg, 3));
    Text(HEADER_RIGHT, 85, WHITE, "Team Pitching ERA: " + FormatEra(team.m_pitchingTotals));
}

void CTeamOverviewScreen::DrawRosterPanel() {
    SelectPanelTile(14);
    DrawPanel(15, 110, 570, 120, 200);
    for (const CLevelButton& button : LEVEL_BUTTONS)
        m_buttons.Add(button.left, 120, button.left + 50, 140, button.command, false, button.caption);
    g_colorIndex = DARK_BLUE;
    FillBox(HEADING_BOX_LEFT, 119, LEVEL_BUTTONS[0].left, 140);

    const int count = static_cast<int>(ShownList().m_players.size());
    std::string title;
    switch (m_shownList) {
    case 0:
        title = "Active Roster (" + IntToString(m_team->CountActiveRoster()) + "/" +
                IntToString(g_league ? g_league->m_rosterLimit : 0) + ")";
        break;
    case 1:
        title = MinorLevelHeading("AAA", m_team->GetAffiliateName(ROSTER_LEVEL_AAA), count);
        break;
    case 2:
        title = MinorLevelHeading("AA", m_team->GetAffiliateName(ROSTER_LEVEL_AA), count);
        break;
    case 3:
        title = MinorLevelHeading("A", m_team->GetAffiliateName(ROSTER_LEVEL_A), count);
        break;
    default:
        title = "Full Roster (" + IntToString(count) + ")";
        break;
    }
    SelectFontIndex(HEADING_FONT);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    SetTextColorIndex(WHITE);
    const int right = LEVEL_BUTTONS[0].left - HEADING_MARGIN;
    DrawScreenText(
        std::clamp(right - ScreenTextWidth(title), HEADING_BOX_LEFT + HEADING_MARGIN, HEADING_LEFT), 122,
        title);
}

void CTeamOverviewScreen::DrawFreeAgentHeadings() {
    SelectPanelTile(14);
    DrawPanel(15, 560, 570, 56, 200);
    SelectFontIndex(1);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    Text(25, 565, YELLOW, "Possible Free Agents:");
    Text(200, 565, WHITE, "(Right-click on player to make contract extention offer.)");
    SetTextColorIndex(WHITE);
    for (const CColumnHead& head : FREE_AGENT_HEADS)
        DrawScreenText(head.x, 595, head.text);
    // The second column of each figure holds the stored season before this one: last year's,
    // or in a replay league the real season being replayed, which is this year.
    const int year = g_league ? g_league->m_year : 0;
    const int referenceYear = g_league && g_league->m_isReplayMode != 0 ? year : year - 1;
    for (const CSeasonHead& head : SEASON_HEADS)
        DrawScreenText(head.x, 580, IntToString(head.previous ? referenceYear : year));
}

void CTeamOverviewScreen::OpenPlayerViewer(int playerId) {
    if (CPlayer* player = m_team->FindPlayer(playerId))
        ShowPlayerCard(*player, m_team);
    Draw();
}

void CTeamOverviewScreen::HitTestButtons() {
    if (g_menuBar)
        g_menuBar->HandleClick();
    if (g_command == CMD_NONE)
        m_buttons.HandleClick();
    ShownList().DragScrollBar();
    m_freeAgentList->DragScrollBar();
}

void CTeamOverviewScreen::HandleLeftClick() {
    HitTestButtons();
    if (g_command != CMD_NONE)
        return;
    int id = ShownList().PlayerIdAtMouse();
    if (id == 0)
        id = m_freeAgentList->PlayerIdAtMouse();
    if (id != 0) {
        WaitLeftButtonRelease();
        OpenPlayerViewer(id);
    }
}

void CTeamOverviewScreen::HandleRightClick() {
    WaitRightButtonRelease();
    if (g_command != CMD_NONE)
        return;
    // Only a possible free agent, and the list's own player object.
    const int id = m_freeAgentList->PlayerIdAtMouse();
    CPlayer* player = nullptr;
    for (CPlayer* listed : m_freeAgentList->m_players)
        if (id != 0 && listed != nullptr && listed->m_id == id)
            player = listed;
    if (player != nullptr) {
        if (m_team->m_isHumanManaged || !g_league->m_isChallengeMode) {
            auto dialog = std::make_unique<CContractOfferDialog>(m_team, player, true);
            dialog->Run();
            dialog.reset();
            RebuildPlayerLists();
        } else {
            ShowMessage("You cannot make offers for", "a computer controlled team!");
        }
    }
    Draw();
    g_command = CMD_NONE;
}

void CTeamOverviewScreen::HandleCommand() {
    const int command = g_command;
    if (command >= CMD_OVERVIEW_SHOW_ACTIVE && command <= CMD_OVERVIEW_SHOW_ALL) {
        m_shownList = command - CMD_OVERVIEW_SHOW_ACTIVE;
        Draw();
        g_command = CMD_NONE;
    } else if (command == CMD_OVERVIEW_TOGGLE_CONTROL) {
        // In challenge mode the flag stays, yet the team is written as it is.
        if (!g_league->m_isChallengeMode)
            m_team->m_isHumanManaged = m_team->m_isHumanManaged ? 0 : 1;
        g_command = CMD_NONE;
        WriteTeamBack(*m_team, "The change of the team's control was interrupted and has been undone.");
        Draw();
    } else if (command >= CMD_LIST_REVERSE_ORDER && command <= CMD_LIST_COLUMN_LAST) {
        g_command = CMD_NONE;
        if (HandlePlayerListCommand(ShownList(), command, g_lastListSortCode) ==
            EPlayerListAction::RedrawScreen)
            Draw();
    } else if (command == CMD_TEAM_NEWS_REPORTS) {
        ShowTeamNewsScreen(m_team->m_number);
        Draw();
    } else if (command >= CMD_OVERVIEW_BOX_SCORE_BASE && command <= BOX_SCORE_LAST) {
        ShowBoxScoreFile(command - CMD_OVERVIEW_BOX_SCORE_BASE, 1, "BOX SCORES");
        Draw();
        g_command = CMD_NONE;
    }
}

void CTeamOverviewScreen::Run() {
    CScreenTurn turn;
    turn.bars = {&g_menuBar};
    turn.clickTargets = {[this] { HandleLeftClick(); }};
    turn.rightClick = [this] { HandleRightClick(); };
    turn.keys = ScrollKeys([this] { ShownList().ScrollUp(); }, [this] { ShownList().ScrollDown(); });
    for (;;) {
        // A screen started by "Roster" redraws once; one started by a team pick starts clear.
        if (g_command == CMD_TEAM_ROSTER) {
            Draw();
            g_command = CMD_NONE;
        } else if (g_command < OTHER_SCREENS_FIRST || g_command > STAYING_CODES_LAST) {
            g_command = CMD_NONE;
        }
        if (g_command == CMD_NONE) {
            // A command of this pass is acted on before any later input could replace it.
            m_buttons.TakeTurn(turn);
            HandleCommand();
        }
        if (EndsOverview(g_command))
            return;
    }
}

void CTeamOverviewScreen::RunCommand(int code) {
    g_command = code;
    HandleCommand();
}
