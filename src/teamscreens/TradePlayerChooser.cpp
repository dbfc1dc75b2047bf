// The trade board's player chooser: the organisation list with its filters and controls, and
// the loop that ends with the player right-clicked.
#include "teamscreens/TradePlayerChooser.h"

#include "common/helpers.h"
#include "league/Coach.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/window.h"
#include "screens/PlayerListControls.h"
#include "screens/PlayerListPanel.h"
#include "teamscreens/TeamScreens.h"
#include "ui/ShowPlayerCard.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
// Shows one team's organisation in a popup and returns the id of the player the user right-clicks,
// or 0. Construction loads the scout team's coaches, builds the listed team's organisation list,
// makes the list panel and draws; Run then alternates between one turn of input and HandleCommand.
// Buttons, keys and the right click communicate through the global g_command. A filter change
// replaces the panel object, so code that outlives one command must reach it through m_playerList.
constexpr int LIST_LEFT = 235;
constexpr int LIST_TOP = 295;
constexpr int LIST_RIGHT = 785;
constexpr int LIST_ROWS = 15;
constexpr int YELLOW = 6;
constexpr int WHITE = 100;

// "All" (0) and the position keys 2..13.
bool IsFilterCommand(int command) {
    // Key 1 has no filter: 300 gives key 0 and passes, 301 gives 1 and fails, 302 to 313 pass, 314
    // fails.
    const int key = command - CMD_CHOOSER_FILTER_BASE;
    return key == 0 || (key >= 2 && key <= 13);
}
} // namespace

CTradePlayerChooser::CTradePlayerChooser(CTeam& team, CTeam& scoutTeam)
    : m_team(&team), m_scoutTeam(&scoutTeam) {
    // The order matters: RebuildPlayerList asks the scout team for its scouting director, and Draw
    // dereferences the panel that RebuildPlayerList makes.
    m_scoutTeam->LoadCoaches();
    m_team->BuildOrganizationList();
    RebuildPlayerList();
    Draw();
}

CTradePlayerChooser::~CTradePlayerChooser() {
    m_buttons.Clear();
    m_playerList.reset();
}

void CTradePlayerChooser::RebuildPlayerList() {
    // The display the user chose stays across a change of filter.
    const int displayMode = m_playerList ? m_playerList->m_displayMode : LIST_VIEW_BATTING_STATS;
    // Both settings are read before the assignment below destroys the old panel. On the first call
    // there is none, so the defaults apply.
    const uint8_t priorStats = m_playerList ? m_playerList->m_showPriorStats : 0;
    m_playerList = std::make_unique<CPlayerListPanel>(LIST_LEFT, LIST_TOP, LIST_RIGHT, LIST_ROWS,
                                                      PLAYER_LIST_ORGANIZATION, m_team, 0, m_positionFilter);
    m_playerList->m_displayMode = displayMode;
    m_playerList->m_showPriorStats = priorStats;
    // Both sides of a trade are seen through the offering team's scouting director.
    m_playerList->SetScout(m_scoutTeam->GetCoach(COACH_JOB_SCOUTING_DIRECTOR));
}

void CTradePlayerChooser::Draw() {
    BeginScreenBatch();
    BeginScreenDrawHook();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1024, 768, 1000);
    SelectPanelTile(1);
    DrawFramedPanel(200, 100, 620, 540, 200);
    SelectPanelTile(14);
    DrawPanel(210, 110, 600, 55, 220);
    DrawTeamLogo(m_team->m_number, 215, 112, 50, 50);
    DrawTeamLogo(m_team->m_number, 755, 112, 50, 50);
    DrawStyledText(510, 115, 2, YELLOW, TEXT_ALIGN_CENTER, SanitizeName(m_team->GetName()) + " Players",
                   true);
    DrawStyledText(510, 145, 5, WHITE, TEXT_ALIGN_CENTER, "RIGHT-CLICK ON PLAYER TO MAKE CHOICE!", true);
    SetTextAlignment(TEXT_ALIGN_LEFT);

    // Draw runs again after filters and player cards, so the old buttons go first; otherwise each
    // redraw would add a second set.
    m_buttons.Clear();
    BuildPlayerListButtons(*m_playerList, m_buttons);
    AddPositionFilterButtons(m_buttons, LIST_LEFT, 175, 195, CMD_CHOOSER_FILTER_BASE, m_positionFilter);
    m_buttons.Add(460, 612, 560, 632, CMD_CLOSE, false, "Cancel");
    if (CScreenButton* first = m_buttons.At(0))
        first->Focus();
    m_buttons.DrawAll();
    m_buttons.m_focusedButton = 0;
    m_playerList->Draw();
    EndScreenBatch();
}

void CTradePlayerChooser::OpenPlayerViewer(int playerId) {
    CPlayer* player = m_team->FindPlayer(playerId);
    if (player == nullptr)
        return;
    // The card is drawn over the popup, so the whole popup is drawn again afterwards.
    ShowPlayerCard(*player, m_team);
    Draw();
}

bool CTradePlayerChooser::HandleCommand() {
    const int command = g_command;
    // g_command is left as it is here, so the caller can tell a quit from a plain close.
    if (command == CMD_CLOSE || command == CMD_QUIT)
        return false;
    if (IsFilterCommand(command)) {
        m_positionFilter = command - CMD_CHOOSER_FILTER_BASE;
        RebuildPlayerList();
        Draw();
    } else if (command >= CMD_LIST_REVERSE_ORDER && command <= CMD_LIST_COLUMN_LAST) {
        if (HandlePlayerListCommand(*m_playerList, command, g_lastListSortCode) ==
            EPlayerListAction::RedrawScreen)
            Draw();
    }
    // A handled command is cleared so that the next turn does not act on it again.
    g_command = CMD_NONE;
    return true;
}

int CTradePlayerChooser::Run() {
    int picked = 0;
    CScreenTurn turn;
    // The lambdas capture this and not the panel, so after a filter change they work on the new
    // list.
    turn.clickTargets = {[this] { m_playerList->DragScrollBar(); }, m_buttons.ClickTarget(), [this] {
                             if (const int id = m_playerList->PlayerIdAtMouse()) {
                                 WaitLeftButtonRelease();
                                 OpenPlayerViewer(id);
                             }
                         }};
    turn.rightClick = [this, &picked] {
        WaitRightButtonRelease();
        picked = m_playerList->PlayerIdAtMouse();
        // A pick ends the turn as a close would: the next message is left to the caller.
        if (picked != 0)
            g_command = CMD_CLOSE;
    };
    turn.keys = ListScrollKeys(m_playerList);
    for (;;) {
        m_buttons.TakeTurn(turn);
        if (picked != 0) {
            // The CMD_CLOSE set by the right click served just to end the turn; it is removed so
            // the caller does not take a pick for a close.
            g_command = CMD_NONE;
            return picked;
        }
        if (!HandleCommand())
            return 0;
    }
}
