// The staff screens' shared frame: list, legend and help, the loop, the drag of one press and
// the leaving question.
#include "teamscreens/StaffScreenFrame.h"

#include <algorithm>

#include "league/GameCodes.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/TeamStep.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "screens/PlayerListControls.h"
#include "screens/PlayerListPanel.h"
#include "teamscreens/TeamScreens.h"
#include "ui/DragLabel.h"
#include "ui/MessagePanel.h"
#include "ui/ScreenMenu.h"
#include "ui/ShowPlayerCard.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
// Runs what the staff screens have in common, while a derived screen supplies its places through
// virtual methods. Run passes a left press to HandleLeftClick, which tries menu bar, scroll bar
// and buttons, then a drag, then opening a card. DragPlayer asks the derived screen which places
// the press and the release hit and reports the drop to DropFromList or DropFromPlace. Codes go
// through HandleFrameCommand, which hands those it does not handle to the derived HandleCommand.
// Edits stay in the team in memory, marked by m_isChanged, until Run ends and the user chooses
// between writing them and loading the team back.
constexpr int WHITE = 100;

// The legend of the list's name colours: each game status named by what it means and drawn
// in the ink the list gives it.
struct CLegendEntry {
    // Only x is fixed here; the layout gives the y for the whole row.
    int x;
    int status;
};
constexpr CLegendEntry LEGEND[] = {{105, GAME_STATUS_AVAILABLE},
                                   {235, GAME_STATUS_TIRED},
                                   {375, GAME_STATUS_INJURED},
                                   {515, GAME_STATUS_DAY_TO_DAY}};
} // namespace

// For example, -5 gives 0, 55 stays 55 and 250 gives 100.
int KeptPercent(int typed) { return std::clamp(typed, 0, 100); }

// An empty first name is allowed: substr(0, 1) then yields nothing and the result is ". Smith".
std::string CStaffScreenFrame::ShortName(const CPlayer& player) {
    return player.FirstName().substr(0, 1) + ". " + player.LastName();
}

// The layout is kept by reference and must outlive the screen. Nothing is drawn here, because
// DrawPlaces is pure virtual and cannot reach the derived class during this constructor; the first
// Draw has to wait until the derived object exists.
CStaffScreenFrame::CStaffScreenFrame(CTeam& team, const CStaffFrameLayout& layout)
    : m_team(&team), m_layout(layout) {
    RebuildPlayerList();
}

CStaffScreenFrame::~CStaffScreenFrame() {
    m_buttons.Clear();
    m_playerList.reset();
}

void CStaffScreenFrame::RebuildPlayerList() {
    m_playerList = std::make_unique<CPlayerListPanel>(STAFF_LIST_LEFT, STAFF_LIST_TOP, STAFF_LIST_RIGHT,
                                                      STAFF_LIST_ROWS, m_layout.listMode, m_team, 0, 0);
    m_playerList->m_displayMode = m_layout.displayMode;
}

bool CStaffScreenFrame::CanDrag() const { return !IsOtherTeamInChallenge(*m_team); }

void CStaffScreenFrame::Draw() {
    BeginScreenBatch();
    BeginScreenDrawHook();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1024, 768, 1000);
    // The buttons are built anew on each draw, so a derived DrawPlaces must add its own every time
    // it is called.
    m_buttons.Clear();
    SelectPanelTile(14);
    DrawPanel(90, 50, 570, m_layout.headerHeight, 220);
    BuildPlayerListButtons(*m_playerList, m_buttons);
    DrawPlaces();
    DrawLegendAndHelp();
    if (g_menuBar)
        g_menuBar->Draw();
    if (CScreenButton* first = m_buttons.At(0))
        first->Focus();
    m_buttons.m_focusedButton = 0;
    m_buttons.DrawAll();
    m_playerList->Draw();
    EndScreenBatch();
}

void CStaffScreenFrame::DrawLegendAndHelp() {
    SelectPanelTile(14);
    DrawPanel(90, 670, 570, m_layout.legendHeight, 200);
    SelectFontIndex(1);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(WHITE);
    DrawShadowedText(375, 675, "Meaning of player name colors:");
    for (const CLegendEntry& entry : LEGEND)
        DrawGameStatusLegendEntry(entry.x, m_layout.legendEntriesY, entry.status);
    DrawPanel(m_layout.helpLeft, m_layout.helpTop, m_layout.helpWidth, m_layout.helpHeight, 200);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(WHITE);
    int y = m_layout.helpFirstY;
    // There is room for three lines; a layout with fewer leaves the rest null, and the first null
    // ends the text.
    for (const char* line : m_layout.helpLines) {
        if (line == nullptr)
            break;
        DrawShadowedText(m_layout.helpCentreX, y, line);
        y += m_layout.helpLineStep;
    }
    SetTextAlignment(TEXT_ALIGN_LEFT);
}

void CStaffScreenFrame::OpenPlayerViewer(int playerId) {
    CPlayer* player = m_team->FindPlayer(playerId);
    if (player == nullptr)
        return;
    ShowPlayerCard(*player, m_team);
    Draw();
}

// The code is kept in a global, which HandleFrameCommand later passes to HandlePlayerListCommand
// together with the new command.
void CStaffScreenFrame::SortPlayerList(int code) {
    m_playerList->SortByMenuCode(code);
    g_lastListSortCode = code;
}

// g_command doubles as the sign that the click was taken: once one part has set a code, the parts
// after it are not asked.
void CStaffScreenFrame::HitTestButtons() {
    if (g_menuBar)
        g_menuBar->HandleClick();
    if (g_command == CMD_NONE)
        m_playerList->DragScrollBar();
    if (g_command == CMD_NONE)
        m_buttons.HandleClick();
}

void CStaffScreenFrame::HandleLeftClick() {
    HitTestButtons();
    if (g_command != CMD_NONE)
        return;
    // Kept from before the drag, because DragPlayer returns only after the release and the place
    // to open is the one that was pressed.
    const int x = GetMouseX();
    const int y = GetMouseY();
    // True means that the mouse moved with the button held, not that a drop took place, so the
    // changed mark is set for any such movement.
    if (DragPlayer()) {
        MarkChanged();
        return;
    }
    // Tested a second time because a command can also arrive while the press is being followed.
    if (g_command != CMD_NONE)
        return;
    // A list row comes first; otherwise the place under the press is used. Place 0 holds nobody,
    // so a click on empty ground ends with id 0 and opens nothing.
    int id = m_playerList->PlayerIdAtMouse();
    if (id == 0)
        id = PlayerInPlace(ClickedPlaceAtPoint(x, y));
    if (id != 0)
        OpenPlayerViewer(id);
}

bool CStaffScreenFrame::DragPlayer() {
    if (!CanDrag()) {
        // Ignored silently; the press is followed to its release so it counts as one click.
        WaitLeftButtonRelease();
        return false;
    }
    const int pressX = GetMouseX();
    const int pressY = GetMouseY();
    const int listId = m_playerList->PlayerIdAtMouse();
    int draggedId = listId;
    // Source 0 stands for the list, any other value for the place the player was picked up from.
    // The drop below is decided by it.
    int source = 0;
    if (draggedId == 0) {
        source = PlaceAtPoint(pressX, pressY);
        draggedId = PlayerInPlace(source);
        if (draggedId == 0)
            source = 0;
    }
    // Only a player of this team's list or places is dragged.
    const CPlayer* dragged = draggedId != 0 ? m_team->FindPlayer(draggedId) : nullptr;
    std::unique_ptr<CDragLabel> label;
    if (draggedId != 0)
        label =
            std::make_unique<CDragLabel>(dragged ? ShortName(*dragged) : std::string(), STAFF_DRAG_LIMIT_X);

    // Called even when nobody was picked up, then with a null label, so the press is still
    // followed to its release.
    const SDragEnd end = TrackDrag(label.get(), pressX, pressY);
    const bool moved = end.moved;
    const int lastX = end.x;
    const int lastY = end.y;
    // Leaving the screen in the middle of a drag cancels the drop; the code stays for the loop.
    if (g_command == CMD_QUIT || g_command == CMD_CLOSE)
        return moved;
    if (draggedId != 0 && moved) {
        const int target = PlaceAtPoint(lastX, lastY);
        // From the list only a hit on a place counts. From place 3, a release on 3 does nothing,
        // on 5 calls DropFromPlace(3, 5), and outside calls DropFromPlace(3, 0).
        if (source == 0) {
            if (target != 0)
                DropFromList(target, draggedId);
        } else if (target != source) {
            DropFromPlace(source, target);
        }
    }
    if (moved)
        Draw();
    return moved;
}

void CStaffScreenFrame::HandleFrameCommand() {
    const int command = g_command;
    // Relies on the list codes forming one unbroken range from the first to the last constant.
    if (command >= CMD_LIST_REVERSE_ORDER && command <= CMD_LIST_COLUMN_LAST) {
        g_command = CMD_NONE;
        if (HandlePlayerListCommand(*m_playerList, command, g_lastListSortCode) ==
            EPlayerListAction::RedrawScreen)
            Draw();
    } else if (command == CMD_TEAM_NEWS_REPORTS) {
        ShowTeamNewsScreen(m_team->m_number);
        Draw();
    } else if (command != CMD_NONE && !IsTeamScreenExitCode(command)) {
        // Exit codes are never offered here, so they survive for Run. A code the derived screen
        // does not know also stays in g_command.
        if (HandleCommand(command))
            g_command = CMD_NONE;
    }
}

void CStaffScreenFrame::Run() {
    CScreenTurn turn;
    turn.bars = {&g_menuBar};
    // One target is enough, because HandleLeftClick does its own sorting between menu, list,
    // buttons and places.
    turn.clickTargets = {[this] { HandleLeftClick(); }};
    turn.rightClick = [this] {
        // Read before waiting for the release, so the handler gets the point that was pressed even
        // if the mouse moves on.
        const int x = GetMouseX();
        const int y = GetMouseY();
        WaitRightButtonRelease();
        if (g_command == CMD_NONE)
            HandleRightClick(x, y);
    };
    do {
        m_buttons.TakeTurn(turn);
        HandleFrameCommand();
    } while (!IsTeamScreenExitCode(g_command) && !IsTerminationRequested());

    if (m_isChanged) {
        // The question can change g_command, so the code that ended the loop is kept here and put
        // back afterwards for the opener.
        const int leaving = g_command;
        // No answer (Escape, a close, the end) writes nothing, as No does.
        if (AskYesNo("Save changes ?", ""))
            WriteTeamBack(*m_team, TeamChangeMessage(*m_team));
        else
            m_team->Load(m_team->m_number);
        // A window close at the question ends the program's screens as one anywhere else.
        g_command = g_command == CMD_QUIT ? CMD_QUIT : leaving;
    }
}

void CStaffScreenFrame::RunCommand(int code) {
    g_command = code;
    HandleFrameCommand();
}
