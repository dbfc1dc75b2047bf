/*
 * Draws the pieces both free-agent screens share and runs their common loop. BeginDraw opens a
 * drawing batch and clears the buttons; EndDraw adds the filter bar, paints buttons, menus and
 * list, and closes the batch. Run takes one turn of input at a time, and HandleCommand then acts
 * on the code in g_command: it sorts or filters the list, swaps the team or asks the derived
 * screen. The list is made from m_team and m_positionFilter, so a change to either needs
 * RebuildPlayerList before the next Draw.
 */
#include "transactions/PoolScreenPanel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/helpers.h"
#include "league/CommandWord.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/window.h"
#include "screens/PlayerListControls.h"
#include "screens/PlayerListPanel.h"
#include "teamops/scouting.h"
#include "transactions/FreeAgency.h"
#include "ui/ScreenButtons.h"
#include "ui/ScreenMenu.h"
#include "ui/ShowPlayerCard.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
constexpr int WHITE = 100;
constexpr int YELLOW = 6;
constexpr int LABEL = 7;
constexpr int GREEN = 9;

constexpr int PANEL_CENTER = 805;
constexpr int MONEY_LABEL_X = 690;
constexpr int MONEY_VALUE_X = 840;

// One position button. Its key is added to CMD_POOL_FILTER_FIRST to make the command and is
// compared with the active filter, so SS with key 6 sends 306.
struct CFilterSpec {
    const char* caption;
    int key;
    int width;
};
constexpr CFilterSpec FILTERS[] = {
    {"All", 0, 40}, {"C", 2, 40},   {"1B", 3, 40},  {"2B", 4, 40}, {"3B", 5, 40},
    {"SS", 6, 40},  {"LF", 7, 40},  {"CF", 8, 40},  {"RF", 9, 40}, {"DH", 10, 40},
    {"SP", 11, 40}, {"MR", 12, 40}, {"CL", 13, 35},
};

void Text(int x, int y, int font, int color, int align, const std::string& text) {
    SelectFontIndex(font);
    SetTextColorIndex(color);
    SetTextAlignment(align);
    DrawScreenText(x, y, text);
}

void Rule(int y) {
    g_colorIndex = LABEL;
    DrawLine(630, y, 980, y);
}

// Clamps before the cast because FormatThousands is given an int: 3,000,000,000 prints as
// 2,147,483,647 instead of wrapping.
std::string Money(int64_t amount) {
    return "$" + FormatThousands(static_cast<int>(std::clamp<int64_t>(
                     amount, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}

// Last season's attendance, merchandising and broadcasting revenues (no play-off revenue).
int64_t LastYearGateAndMedia(const CTeam& team) {
    // The first operand is widened so that the whole sum runs in 64 bits.
    return int64_t{team.m_lastAttendanceRevenue} + team.m_lastMerchandisingRevenue +
           team.m_lastBroadcastRevenue;
}

// Fills one of the two global averages arrays and reads it straight back. A team outside the
// league skips this and shows NONE!, like a team with no weakness. ListTeamWeaknesses gives at
// most 11 names, so from top 376 the last line starts at 536, above the rule at 562.
void DrawWeaknesses(CTeam& team, EWeaknessAverages averages, int top) {
    std::vector<std::string> lines;
    if (IsLeagueTeam(team)) {
        if (averages == EWeaknessAverages::STARTERS) {
            ComputeTeamStarterAverages(team);
            lines = ListTeamWeaknesses(g_teamStarterAverages);
        } else {
            ComputeTeamPositionAverages(team);
            lines = ListTeamWeaknesses(g_freeAgencyPositionAverages);
        }
    }
    if (lines.empty())
        lines.push_back("NONE!");
    for (std::size_t i = 0; i < lines.size(); ++i)
        Text(PANEL_CENTER, top + 16 * static_cast<int>(i), 5, WHITE, TEXT_ALIGN_CENTER, lines[i]);
}
} // namespace

void AddPoolBottomBar(CScreenButtons& buttons, std::span<const CPoolBarButton> specs, int width) {
    SelectPanelTile(0);
    DrawPanel(15, 700, 995, 50, 200);
    for (const CPoolBarButton& spec : specs)
        buttons.Add(spec.left, 710, spec.left + width, 740, spec.command, false, spec.caption);
}

void AddPoolFilterBar(CScreenButtons& buttons, const CPlayerListPanel& list, int activeFilter) {
    SelectPanelTile(0);
    DrawPanel(15, 70, 570, 120, 200);
    BuildPlayerListButtons(list, buttons);
    int x = 25;
    for (const CFilterSpec& filter : FILTERS) {
        // Buttons start 43 apart and are at most 40 wide, which leaves room for the frame; the
        // last starts at 25 + 12 * 43 = 541 and ends at 576.
        buttons.Add(x, 80, x + filter.width, 100, CMD_POOL_FILTER_FIRST + filter.key, false, filter.caption);
        if (filter.key == activeFilter) {
            g_colorIndex = GREEN;
            DrawFrame(x - 1, 79, x + filter.width + 1, 101);
            DrawFrame(x - 2, 78, x + filter.width + 2, 102);
        }
        x += 43;
    }
}

void DrawPoolHintPanel(const std::string& line1, const std::string& line2) {
    SelectPanelTile(0);
    DrawPanel(15, 620, 570, 45, 200);
    Text(305, 625, 5, WHITE, TEXT_ALIGN_CENTER, line1);
    if (!line2.empty())
        Text(305, 645, 5, WHITE, TEXT_ALIGN_CENTER, line2);
}

void DrawPoolTeamPanel(const CPoolTeamPanelText& text, CTeam& team, EWeaknessAverages averages,
                       CShownPoolMoney& shown) {
    SelectPanelTile(0);
    DrawFramedPanel(600, 70, 410, 590, 200);
    SelectFontIndex(2);
    SetTextColorIndex(YELLOW);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawShadowedText(PANEL_CENTER, 78, text.title);
    if (!text.subtitle.empty())
        Text(PANEL_CENTER, 104, 5, WHITE, TEXT_ALIGN_CENTER, text.subtitle);
    Rule(124);
    // The team menu's title lies at y 130..147.
    Text(PANEL_CENTER, 152, 5, LABEL, TEXT_ALIGN_CENTER, text.caption);
    if (IsLeagueTeam(team))
        DrawTeamLogo(team.m_number, PANEL_CENTER - 75, 172, 150, 150);
    std::string name = team.GetName();
    if (!team.GetNickname().empty())
        name += " " + team.GetNickname();
    Text(PANEL_CENTER, 328, 5, WHITE, TEXT_ALIGN_CENTER, name);
    Rule(350);

    Text(PANEL_CENTER, 356, 5, LABEL, TEXT_ALIGN_CENTER, "TEAM WEAKNESSES");
    DrawWeaknesses(team, averages, 376);
    Rule(562);

    static constexpr const char* MONEY_LABELS[] = {"Total Payroll:", "Last Year Income:", "Total Cash:",
                                                   "Available Money:"};
    // The lambda returns its figures in the order of MONEY_LABELS, and the loop below pairs them
    // by index, so both must change together. The team number is the key under which the shown
    // figures are kept.
    const CPoolTeamMoney money = shown.Of(team.m_number, [&team] {
        return CPoolTeamMoney{team.ComputePayroll(), LastYearGateAndMedia(team), team.m_cash,
                              team.ComputeAvailableMoney(false)};
    });
    int y = 572;
    for (std::size_t line = 0; line < money.size(); ++line) {
        Text(MONEY_LABEL_X, y, 5, LABEL, TEXT_ALIGN_LEFT, MONEY_LABELS[line]);
        Text(MONEY_VALUE_X, y, 5, WHITE, TEXT_ALIGN_LEFT, Money(money[line]));
        y += 20;
    }
}

std::unique_ptr<CScreenMenuBar> CreatePoolTeamMenu(const std::string& title) {
    auto bar = std::make_unique<CScreenMenuBar>(705, 130, 905, 147);
    AddTeamsMenu(*bar, title, 200, CMD_POOL_TEAM_FIRST);
    return bar;
}

// Also false without a league, so it can be asked before one is loaded. Team numbers run from 1 to
// GetTeamCount(), both included.
bool IsLeagueTeam(const CTeam& team) {
    return g_league && team.m_number >= 1 && team.m_number <= g_league->GetTeamCount();
}

// Loads into a fresh CTeam and replaces team only after the checks have passed, so a failure
// leaves the old one untouched. On success the move destroys the old CTeam, and raw pointers to it
// must be set anew.
bool TakePoolTeamChoice(int command, std::unique_ptr<CTeam>& team) {
    if (IsChallengeLeague()) {
        g_leagueUi->ShowMessage("This is the challenge mode!", "You cannot control other teams.");
        return false;
    }
    const int number = command - CMD_POOL_TEAM_FIRST;
    if (!g_league || number < 1 || number > g_league->GetTeamCount())
        return false;
    auto chosen = std::make_unique<CTeam>();
    chosen->Load(number);
    // A record that did not load keeps the team the screen had.
    if (chosen->m_number != number)
        return false;
    chosen->LoadCoaches();
    team = std::move(chosen);
    return true;
}

// ---- The screen ----------------------------------------------------------------------------

CPoolScreen::CPoolScreen(int& sortCode, uint8_t showPriorStats)
    : m_sortCode(sortCode), m_showPriorStats(showPriorStats) {}

CPoolScreen::~CPoolScreen() = default;

// A given team stays the caller's and must live as long as the screen uses it. m_ownedTeam is then
// null, so there is no team menu and HandleCommand does not treat team codes as a choice of team.
void CPoolScreen::TakeTeam(CTeam* team, const std::string& teamMenuTitle) {
    if (team != nullptr) {
        m_team = team;
    } else {
        m_ownedTeam = std::make_unique<CTeam>();
        LoadFreeAgencyOfferingTeam(*m_ownedTeam);
        m_team = m_ownedTeam.get();
    }
    m_team->LoadCoaches();
    m_positionFilter = 0;
    RebuildPlayerList();
    m_playerList->m_displayMode = LIST_VIEW_BATTING_STATS;
    if (m_ownedTeam)
        m_teamMenuBar = CreatePoolTeamMenu(teamMenuTitle);
}

// The display page is read before the old list goes; on the first call there is no list and
// batting statistics are the default.
void CPoolScreen::RebuildPlayerList() {
    const int displayMode = m_playerList ? m_playerList->m_displayMode : LIST_VIEW_BATTING_STATS;
    // Destroys the old list before the new one is constructed; the assignment alone would do so
    // only afterwards.
    m_playerList.reset();
    m_playerList =
        std::make_unique<CPlayerListPanel>(POOL_LIST_LEFT, POOL_LIST_TOP, POOL_LIST_RIGHT, POOL_LIST_ROWS,
                                           PLAYER_LIST_FREE_AGENTS, m_team, 0, m_positionFilter);
    m_playerList->m_displayMode = displayMode;
    m_playerList->m_showPriorStats = m_showPriorStats;
}

// m_sortCode refers to the caller's variable, so the chosen sort outlives this screen.
void CPoolScreen::SortPlayerList(int code) {
    m_playerList->SortByMenuCode(code);
    m_sortCode = code;
}

void CPoolScreen::OpenPlayerViewer(int playerId) {
    CPlayer* player = PlayerById(playerId);
    if (player == nullptr)
        return;
    ShowPlayerCard(*player, nullptr);
    if (g_league && g_league->m_isCoachSystemOn != 0)
        ComputeScoutedRatings(*player, m_playerList->m_scout);
    // A quit raised while the card was open must stay for the loop to see. Another code is
    // cleared, or HandleCommand would act on it next.
    if (g_command != CMD_QUIT)
        g_command = CMD_NONE;
    Draw();
}

// The buttons are emptied because each Draw adds them again; without this they would pile up with
// every redraw.
void CPoolScreen::BeginDraw() {
    BeginScreenBatch();
    BeginScreenDrawHook();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1024, 768, 1000);
    m_buttons.Clear();
}

void CPoolScreen::EndDraw() {
    AddPoolFilterBar(m_buttons, *m_playerList, m_positionFilter);
    // Button 0 is the first one added since BeginDraw, so the order in which a screen adds its
    // buttons decides where the focus starts.
    if (CScreenButton* button = m_buttons.At(0))
        button->Focus();
    m_buttons.m_focusedButton = 0;
    m_buttons.DrawAll();
    if (g_menuBar)
        g_menuBar->Draw();
    if (m_teamMenuBar)
        m_teamMenuBar->Draw();
    m_playerList->Draw();
    EndScreenBatch();
}

void CPoolScreen::Run() {
    CScreenTurn turn;
    // The bars are given as addresses of the owning pointers, and the lambdas reach m_playerList
    // through this, so a list or menu replaced between turns is picked up without building turn
    // again.
    turn.bars = {&g_menuBar, &m_teamMenuBar};
    turn.clickTargets = {MenuBarTarget(g_menuBar), MenuBarTarget(m_teamMenuBar),
                         [this] { m_playerList->DragScrollBar(); }, m_buttons.ClickTarget(), [this] {
                             if (CPlayer* player = PlayerById(m_playerList->PlayerIdAtMouse()))
                                 HandleLeftClickOnList(*player);
                         }};
    turn.rightClick = [this] { HandleRightClick(); };
    turn.keys = ListScrollKeys(m_playerList);
    for (;;) {
        m_buttons.TakeTurn(turn);
        HandleCommand();
        if (IsLeavingCode(g_command))
            return;
    }
}

void CPoolScreen::RunCommand(int code) {
    g_command = code;
    HandleCommand();
}

// Works on a copy of the code, because a handler may change g_command while it runs.
// HandleOwnCommand sees only what the ranges before it leave over, so a screen's own codes must
// lie outside the list and filter ranges. A leaving code is not touched and stays in g_command for
// Run to test.
void CPoolScreen::HandleCommand() {
    const int command = g_command;
    if (command == CMD_NONE || IsLeavingCode(command))
        return;
    if (command >= CMD_LIST_REVERSE_ORDER && command <= CMD_LIST_COLUMN_LAST) {
        if (HandlePlayerListCommand(*m_playerList, command, m_sortCode) == EPlayerListAction::RedrawScreen)
            Draw();
        g_command = CMD_NONE;
        return;
    }
    if (command >= CMD_POOL_FILTER_FIRST && command <= CMD_POOL_FILTER_LAST) {
        m_positionFilter = command - CMD_POOL_FILTER_FIRST;
        RebuildPlayerList();
    } else if (m_ownedTeam && command >= CMD_POOL_TEAM_FIRST && command <= CMD_POOL_TEAM_LAST) {
        if (TakePoolTeamChoice(command, m_ownedTeam)) {
            // The old CTeam is gone by now, so m_team has to point at the new one before
            // OnTeamChosen and the rebuild use it.
            m_team = m_ownedTeam.get();
            OnTeamChosen();
            RebuildPlayerList();
        }
    } else if (!HandleOwnCommand(command)) {
        return; // dropped at the next pass
    }
    // A refused or failed team choice ends here too: its code is cleared and the same team is
    // drawn again.
    if (g_command != CMD_QUIT)
        g_command = CMD_NONE;
    Draw();
    // What the command's committed steps tell (the signings, the period's end), over the screen
    // as it now is.
    RunAfterCommits();
}
