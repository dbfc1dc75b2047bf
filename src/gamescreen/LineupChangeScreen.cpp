// The lineup and pitching change screen: drawing, the loop, the drags and the changes.
#include "gamescreen/LineupChangeScreen.h"

#include <utility>

#include "common/InningRate.h"
#include "common/helpers.h"
#include "engine/GameState.h"
#include "gamescreen/GameScreen.h"
#include "league/GameCodes.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "screens/PlayerListControls.h"
#include "screens/PlayerListPanel.h"
#include "teamscreens/PositionPopup.h"
#include "ui/DragLabel.h"
#include "ui/MessagePanel.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

// Runs a modal screen on which a game's batting order, starter and bullpen are edited with the
// mouse. Run polls the input, acts on the code left in g_command and closes once MayLeave passes
// or the program is ending. A left press goes through DragAndDrop, which finds the player under
// the mouse and hands the release point to DropSpot or DropPlayer, and from there to the methods
// that change the lineup, starter or bullpen. Those write straight into the shared CTeam and
// CGameState, so there is no copy to cancel. The hit-area functions repeat the coordinates of the
// drawing methods, and both must move together.
int g_lineupListSortColumn = 20;

namespace {
constexpr int CMD_SHOW_OPPONENT = 1;
constexpr int CMD_TOGGLE_LIST = 6;
constexpr int WHITE = 100;
constexpr int YELLOW = 6;
// The drag label stays left of the lineup card's position column.
constexpr int DRAG_LIMIT_X = 915;

constexpr int LIST_LEFT = 30;
constexpr int LIST_TOP = 300;
constexpr int LIST_RIGHT = 580;
constexpr int LIST_ROWS = 15;

struct CLegendItem {
    int status;
    int x;
    int y;
};
// Each game status named by what it means, in the ink the list panel gives its names.
constexpr CLegendItem LEGEND[] = {
    {GAME_STATUS_AVAILABLE, 35, 697},   {GAME_STATUS_TIRED, 165, 697},  {GAME_STATUS_INJURED, 320, 697},
    {GAME_STATUS_DAY_TO_DAY, 450, 697}, {GAME_STATUS_IN_GAME, 35, 717}, {GAME_STATUS_REMOVED, 165, 717},
    {GAME_STATUS_EJECTED, 320, 717},
};

// Used for bullpen rows and for pitching changes in a game with the designated hitter. A tired or
// day-to-day player passes; an injured, removed, ejected or already playing one does not.
bool CanEnter(const CPlayer& player) {
    return player.m_healthStatus == GAME_STATUS_AVAILABLE || player.m_healthStatus == GAME_STATUS_TIRED ||
           player.m_healthStatus == GAME_STATUS_DAY_TO_DAY;
}

std::string Initial(const CPlayer& player) {
    const std::string first = player.FirstName();
    return first.empty() ? std::string() : first.substr(0, 1);
}

// "J. Smith", as the popup and the drag label show a player.
std::string ShortName(const CPlayer& player) { return Initial(player) + ". " + player.LastName(); }

std::string HandText(char hand) { return hand == 0 ? std::string() : std::string(1, hand); }

// A warming-up or warm reliever stops throwing.
void StopWarmingUp(CPlayer& player) {
    // Both marks go together, because a warm pitcher may still carry the warming-up mark. The
    // count drops by one but is left alone at 0, so it cannot be pushed below zero here.
    player.m_isWarmingUp = 0;
    player.m_isWarmedUp = 0;
    if (player.m_warmUpCount > 0)
        --player.m_warmUpCount;
}

void Text(int x, int y, int color, int alignment, const std::string& text) {
    SetTextColorIndex(color);
    SetTextAlignment(alignment);
    DrawScreenText(x, y, text);
}
} // namespace

// ---- Hit areas and lineup helpers ----------------------------------------------------------

int LineupSpotAt(int x, int y) {
    if (x < 685 || x > 1000)
        return 0;
    // Spot n covers y from 210 + 40n to 250 + 40n: spot 1 is 250 to 290, spot 9 is 570 to 610.
    // Neighbours share an edge, and the loop stops at the first match, so y = 290 gives spot 1,
    // not 2.
    for (int n = 1; n <= LINEUP_SLOTS; ++n)
        if (y >= 210 + 40 * n && y <= 250 + 40 * n)
            return n;
    return 0;
}

int LineupSpotAtClick(int x, int y) {
    if (x <= 675 || x >= 1000)
        return 0;
    // The strict comparisons leave the shared edges to no spot: y = 290 gives 0 here, while
    // LineupSpotAt gives 1. The x range also differs, starting at 676 instead of 685.
    for (int n = 1; n <= LINEUP_SLOTS; ++n)
        if (y > 210 + 40 * n && y < 250 + 40 * n)
            return n;
    return 0;
}

bool IsInPitcherArea(int x, int y, const CGameState& game) {
    if (x < 685 || x > 1000)
        return false;
    // With the bullpen on display the box shrinks to its "Pitching:" line, y 81 to 109, because
    // the rows below it belong to the relievers. Otherwise y 121 to 189 counts, the part under the
    // title line.
    if (game.m_warmUpRule && !game.m_settingUp)
        return y > 80 && y < 110;
    return y > 120 && y < 190;
}

// The rows split at y = 160, which still belongs to row 1: 131 to 160 is row 1 and 161 to 189 is
// row 2. This area lies inside the full pitcher box, so callers ask for a row only while
// BullpenInUse is true.
int BullpenRowAt(int x, int y) {
    if (x < 685 || x > 1000)
        return 0;
    if (y > 130 && y <= 160)
        return 1;
    if (y > 160 && y < 190)
        return 2;
    return 0;
}

void RemoveFromLineup(CTeam& team, int playerId) {
    // Id 0 marks an empty spot. Without this return it would match every empty spot and wipe any
    // position still set there.
    if (playerId == 0)
        return;
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
        if (LineupSlot(team, slot).m_playerId == playerId)
            LineupSlot(team, slot) = CGameLineupEntry{};
}

void ClearLineupPosition(CTeam& team, int position) {
    if (position < POSITION_PITCHER || position > POSITION_DESIGNATED_HITTER)
        return;
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
        if (LineupSlot(team, slot).m_position == position)
            LineupSlot(team, slot).m_position = 0;
}

// PlaceInSpot uses this to decide whether a pitcher may be given a position other than pitcher.
// Both conditions must hold: with all nine spots filled the answer is false, however short the
// bench is. A tired position player does not count as available here, unlike in CanEnter.
bool IsBenchExhausted(const CTeam& team) {
    bool spotEmpty = false;
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
        spotEmpty = spotEmpty || FindLineupPlayer(team, slot) == nullptr;
    if (!spotEmpty)
        return false;
    for (const CPlayer* player : team.m_players)
        if (player != nullptr && player->m_isPitcher == 0 &&
            (player->m_healthStatus == GAME_STATUS_AVAILABLE ||
             player->m_healthStatus == GAME_STATUS_DAY_TO_DAY))
            return false;
    return true;
}

// ---- The screen ------------------------------------------------------------------------------

CLineupChangeScreen::CLineupChangeScreen(CTeam& team, CGameState& game, bool showPitchers)
    : m_team(&team), m_game(&game), m_teamIndex(game.m_teams[VISITORS].get() == &team ? VISITORS : HOME),
      m_showPitchers(showPitchers) {
    // The order matters: the statuses are set before the list is built from the players, and Draw
    // dereferences m_listPanel, which is null until RebuildList has run.
    RefreshStatuses();
    RebuildList();
    Draw();
}

// Defined here because the header only forward-declares CPlayerListPanel, and the unique_ptr needs
// the complete type to delete it.
CLineupChangeScreen::~CLineupChangeScreen() = default;

// Follows m_team, so it changes with "Show Opponent", whereas m_teamIndex stays fixed. Edits and
// drawing use this index; the leaving checks use m_teamIndex.
int CLineupChangeScreen::ShownIndex() const {
    return m_game->m_teams[VISITORS].get() == m_team ? VISITORS : HOME;
}

bool CLineupChangeScreen::IsHuman() const {
    // The flags are stored in pairs, one pair per kind of control, visitors first. The home side's
    // flag is therefore at CONTROL_SUBSTITUTIONS * 2 + 1.
    return m_game->m_humanControl[CONTROL_SUBSTITUTIONS * 2 + ShownIndex()] != 0;
}

bool CLineupChangeScreen::InGame() const { return !m_game->m_settingUp; }

bool CLineupChangeScreen::BullpenInUse() const { return m_game->m_warmUpRule && InGame(); }

CPlayer* CLineupChangeScreen::SpotPlayer(int spot) const {
    return spot >= 1 && spot <= LINEUP_SLOTS ? FindLineupPlayer(*m_team, spot - 1) : nullptr;
}

// Takes the row as 1 or 2 and returns null for another number, for an empty row (id 0) and for an
// id the shown team does not list. Callers can therefore pass the 0 of BullpenRowAt directly.
CPlayer* CLineupChangeScreen::BullpenPlayer(int row) const {
    if (row < 1 || row > 2)
        return nullptr;
    const int id = m_game->m_bullpen[ShownIndex()][row - 1];
    return id != 0 ? m_team->FindPlayer(id) : nullptr;
}

void CLineupChangeScreen::RebuildList() {
    const int mode = m_showPitchers ? PLAYER_LIST_ACTIVE_PITCHERS : PLAYER_LIST_ACTIVE_BATTERS;
    // With the coaches and scouts system on, the game plays on its players' true ratings: the
    // list shows the game's scout's view on copies of them. Without it every look writes the
    // truth, and the list looks at the players themselves.
    if (g_league && g_league->m_isCoachSystemOn != 0) {
        m_listPanel =
            std::make_unique<CPlayerListPanel>(LIST_LEFT, LIST_TOP, LIST_RIGHT, LIST_ROWS, mode, m_team, 0, 0,
                                               CPlayerListPanel::CSeenOnCopies{m_game->m_scoutingDirector});
    } else {
        m_listPanel = std::make_unique<CPlayerListPanel>(LIST_LEFT, LIST_TOP, LIST_RIGHT, LIST_ROWS, mode,
                                                         m_team, 0, 0);
        m_listPanel->SetScout(m_game->m_scoutingDirector);
    }
    // Each rebuild makes a new panel, so the view has to be set again to match the kind of player
    // listed.
    m_listPanel->m_displayMode = m_showPitchers ? LIST_VIEW_PITCHING_STATS : LIST_VIEW_BATTING_STATS;
}

void CLineupChangeScreen::RefreshStatuses() {
    if (InGame() || !IsHuman())
        return;
    for (CPlayer* player : m_team->m_players) {
        if (player == nullptr)
            continue;
        // Playing hurt is tested before the injury days, so a player with days left who plays hurt
        // becomes day-to-day, not injured. The last branch takes back an old in-game mark, so a
        // player just dropped from the order becomes available again; other statuses, such as
        // tired, stay.
        if (player->m_playingHurt != 0)
            player->m_healthStatus = GAME_STATUS_DAY_TO_DAY;
        else if (player->m_injuryDays > 0)
            player->m_healthStatus = GAME_STATUS_INJURED;
        else if (player->m_healthStatus == GAME_STATUS_IN_GAME)
            player->m_healthStatus = GAME_STATUS_AVAILABLE;
    }
    // This pass must follow the one above, which would otherwise turn the marks back to available.
    // It overrides the injury statuses too: a day-to-day player in spot 3 shows as in the game,
    // and returns to day-to-day at the next refresh after he leaves the spot.
    for (int spot = 1; spot <= LINEUP_SLOTS; ++spot)
        if (CPlayer* player = SpotPlayer(spot))
            player->m_healthStatus = GAME_STATUS_IN_GAME;
    if (CPlayer* pitcher = m_team->m_fielders[0];
        pitcher != nullptr && m_team->FindPlayer(pitcher->m_id) == pitcher)
        pitcher->m_healthStatus = GAME_STATUS_IN_GAME;
}

// ---- Drawing ---------------------------------------------------------------------------------

void CLineupChangeScreen::Draw() {
    BeginScreenBatch();
    BeginScreenDrawHook();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1024, 768, 1000);
    // Draw fills the button set afresh each time, since the labels depend on the list shown and on
    // whether the game has started. Without clearing, every redraw would add a second set.
    m_buttons.Clear();

    SelectPanelTile(1);
    DrawPanel(20, 80, 570, 110, 200);
    DrawTeamLogo(m_team->m_number, 25, 85, 100, 100);
    SelectFontIndex(3);
    SetTextColorIndex(YELLOW);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawShadowedText(360, 100, m_team->GetName() + " Lineup and Pitcher");
    m_buttons.Add(260, 150, 460, 170, CMD_SHOW_OPPONENT, false, "Show Opponent");

    SelectPanelTile(1);
    DrawPanel(20, 200, 570, 90, 200);
    BuildPlayerListButtons(*m_listPanel, m_buttons);

    SelectPanelTile(1);
    DrawPanel(20, 620, 570, 40, 200);
    m_buttons.Add(120, 630, 490, 650, CMD_TOGGLE_LIST, false,
                  m_showPitchers ? "SHOW BATTER LIST" : "SHOW PITCHER LIST");
    m_buttons.Add(705, 635, 975, 655, CMD_CLOSE, false, InGame() ? "CONTINUE" : "CONTINUE GAME");

    DrawLegendAndHelp();
    DrawPitcherBox();
    DrawLineupCard();

    // Button 0 is "Show Opponent", the first one added above, so the focus returns to it at every
    // redraw.
    m_buttons.m_focusedButton = 0;
    m_buttons.At(0)->Focus();
    m_buttons.DrawAll();
    m_listPanel->Draw();
    EndScreenBatch();
}

void CLineupChangeScreen::DrawLegendAndHelp() {
    SelectPanelTile(1);
    DrawPanel(20, 670, 570, 70, 200);
    SelectFontIndex(1);
    Text(305, 675, WHITE, TEXT_ALIGN_CENTER, "Meaning of player name colors:");
    for (const CLegendItem& item : LEGEND)
        DrawGameStatusLegendEntry(item.x, item.y, item.status);

    SelectPanelTile(1);
    DrawPanel(675, 620, 330, 120, 200);
    Text(840, 680, WHITE, TEXT_ALIGN_CENTER, "Use drag&drop to fill/clear/exchange spots.");
    Text(840, 700, WHITE, TEXT_ALIGN_CENTER, "Use right mouse button on spot to change defense.");
    Text(840, 720, WHITE, TEXT_ALIGN_CENTER, "Left-click on any player to open player viewer.");
}

void CLineupChangeScreen::DrawPitcherBox() {
    SelectPanelTile(1);
    DrawPanel(675, 80, 330, 110, 200);
    const std::string name = m_team->GetName();
    const CPlayer* pitcher = m_team->m_fielders[0];
    // The starter counts only if the team's own list yields this same object for his id; otherwise
    // the box is drawn as if there were none. MayLeave and OpenCardAt apply the same test.
    if (pitcher != nullptr && m_team->FindPlayer(pitcher->m_id) != pitcher)
        pitcher = nullptr;
    g_colorIndex = 5;
    if (!BullpenInUse()) {
        SelectFontIndex(3);
        SetTextColorIndex(YELLOW);
        SetTextAlignment(TEXT_ALIGN_CENTER);
        DrawShadowedText(840, 92, name + (InGame() ? " Pitcher" : " Starter"));
        DrawLine(685, 120, 995, 120);
        if (pitcher == nullptr)
            return;
        SelectFontIndex(1);
        Text(840, 139, WHITE, TEXT_ALIGN_CENTER,
             HandText(pitcher->m_throws) + " " + pitcher->FirstName() + " " + pitcher->LastName());
        const CSeasonPitchingLine& line = pitcher->m_seasonPitching;
        Text(840, 165, WHITE, TEXT_ALIGN_CENTER,
             "Record: " + IntToString(line.m_wins) + "-" + IntToString(line.m_losses) + ", " +
                 FormatEra(line) + " ERA");
        return;
    }
    SelectFontIndex(1);
    Text(840, 90, WHITE, TEXT_ALIGN_CENTER,
         "Pitching: " +
             (pitcher != nullptr ? pitcher->FirstName() + " " + pitcher->LastName() : std::string()));
    DrawLine(685, 110, 995, 110);
    Text(840, 113, YELLOW, TEXT_ALIGN_CENTER, "BULLPEN");
    DrawLine(685, 130, 995, 130);
    for (int row = 1; row <= 2; ++row) {
        const CPlayer* reliever = BullpenPlayer(row);
        if (reliever == nullptr)
            continue;
        std::string text = IntToString(row) + ")  " + reliever->FirstName() + " " + reliever->LastName();
        // Warm is tested first, so a pitcher carrying both marks reads as warm.
        if (reliever->m_isWarmedUp != 0)
            text += "  (warm)";
        else if (reliever->m_isWarmingUp != 0)
            text += "  (warming up)";
        // The names land at y = 135 and 165, inside the bands 131 to 160 and 161 to 189 that
        // BullpenRowAt assigns to rows 1 and 2.
        Text(700, 105 + 30 * row, WHITE, TEXT_ALIGN_LEFT, text);
    }
}

void CLineupChangeScreen::DrawLineupCard() {
    SelectPanelTile(1);
    DrawPanel(675, 200, 330, 410, 200);
    SelectFontIndex(3);
    SetTextColorIndex(YELLOW);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawShadowedText(840, 215, m_team->GetName() + " Lineup");
    const int index = ShownIndex();
    for (int spot = 1; spot <= LINEUP_SLOTS; ++spot) {
        // The same formula as in LineupSpotAt, so a row is drawn where it is hit: spot 1 starts at
        // y = 250 and spot 9 at 570.
        const int y = 210 + 40 * spot;
        // m_battingOrderSlot counts from 0 and the spots from 1, so slot 3 highlights spot 4.
        if (InGame() && m_game->m_battingOrderSlot[index] == spot - 1) {
            SelectPanelTile(10);
            DrawTranslucentPanel(680, y, 320, 40, 60);
        }
        SelectFontIndex(1);
        Text(690, y + 5, YELLOW, TEXT_ALIGN_LEFT, IntToString(spot) + ")");
        const CPlayer* player = SpotPlayer(spot);
        // Drawn before the check for a player, so an empty spot still shows its number and any
        // position set for it.
        Text(955, y + 5, YELLOW, TEXT_ALIGN_LEFT, PositionAbbrev(LineupSlot(*m_team, spot - 1).m_position));
        if (player == nullptr)
            continue;
        Text(715, y + 5, WHITE, TEXT_ALIGN_LEFT, HandText(player->m_bats) + "  " + ShortName(*player));
        const CSeasonBattingLine& line = player->m_seasonBatting;
        Text(715, y + 22, WHITE, TEXT_ALIGN_LEFT,
             FormatDecimal(line.m_avg, 3) + " AVG    " + IntToString(line.m_homeRuns) + " HR    " +
                 IntToString(line.m_rbi) + " RBI    " + IntToString(line.m_stolenBases) + " SB");
        if (!InGame())
            continue;
        // The runners are compared as objects. When the side shown is in the field, none of its
        // players match and no tag appears. The tag is drawn at x 650 to 674, just left of the
        // card's panel.
        const char* base = player == m_game->m_runnerOnFirst    ? "1B"
                           : player == m_game->m_runnerOnSecond ? "2B"
                           : player == m_game->m_runnerOnThird  ? "3B"
                                                                : nullptr;
        if (base != nullptr) {
            g_colorIndex = 4;
            FillBox(650, y + 8, 674, y + 28);
            Text(662, y + 10, WHITE, TEXT_ALIGN_CENTER, base);
        }
    }
}

// ---- The loop --------------------------------------------------------------------------------

void CLineupChangeScreen::Run() {
    for (;;) {
        // The program is ending: the engine puts back what the screen left open.
        if (IsTerminationRequested())
            break;
        // Reset on every pass, so that a command left by a click or key acts only once.
        g_command = CMD_NONE;
        LoopIdleHook();

        if (PollRightClick()) {
            WaitRightButtonRelease();
            if (const int spot = LineupSpotAt(GetMouseX(), GetMouseY())) {
                ChangeDefense(spot);
                Draw();
            }
        }
        if (PollLeftClick()) {
            const int x = GetMouseX();
            const int y = GetMouseY();
            const CPlayerListPanel& panel = *m_listPanel;
            // The order decides who gets the press: first the buttons, then the scroll bar, then a
            // drag. Only a press that none of them used, one released without moving, opens a
            // card, at the point where it began.
            if (!m_buttons.HandleClick()) {
                if (x >= panel.m_scrollLeft && x <= panel.m_scrollRight && y >= panel.m_scrollTop &&
                    y <= panel.m_scrollBottom)
                    m_listPanel->DragScrollBar();
                else if (!DragAndDrop())
                    OpenCardAt(x, y);
            }
        }
        CWindowMessage message;
        if (m_buttons.PumpMessage(message) && message.message == WM_KEYDOWN && message.key == VK_ESCAPE)
            g_command = CMD_CLOSE;

        // The window's close leaves as CONTINUE does, once the lineup may be left.
        const int command = g_command;
        if (command == CMD_CLOSE || command == CMD_QUIT) {
            if (MayLeave())
                break;
            // A refused close is withdrawn and the screen stays open, for the window's close as
            // well as for the button and Escape. Only a termination request at the top of the loop
            // leaves without these checks.
            g_command = CMD_NONE;
            Draw();
            continue;
        }
        if (command == CMD_SHOW_OPPONENT) {
            // 1 - index swaps 0 and 1, so a second press returns to the first side. The list must
            // be rebuilt because the panel was made for the previous team.
            m_team = m_game->m_teams[1 - ShownIndex()].get();
            RebuildList();
            Draw();
        } else if (command == CMD_TOGGLE_LIST) {
            m_showPitchers = !m_showPitchers;
            RebuildList();
            Draw();
        } else if (command == CMD_REDRAW) {
            Draw();
        } else if (command >= CMD_LIST_REVERSE_ORDER && command <= CMD_LIST_COLUMN_LAST) {
            if (HandlePlayerListCommand(*m_listPanel, command, g_lineupListSortColumn) ==
                EPlayerListAction::RedrawScreen)
                Draw();
        }
    }
    g_command = CMD_NONE;
}

bool CLineupChangeScreen::MayLeave() {
    // Every check reads the side the screen was opened for, even after "Show Opponent".
    const CTeam& team = *m_game->m_teams[m_teamIndex];
    const CPlayer* pitcher = team.m_fielders[0];
    if (pitcher != nullptr && team.FindPlayer(pitcher->m_id) != pitcher)
        pitcher = nullptr;
    const bool setUp = !InGame();
    bool pass = true;
    // A failed check shows its message but does not end the method, so several messages can appear
    // in a row before the result is returned.
    auto fail = [&pass](const char* first, const char* second) {
        ShowMessage(first, second);
        pass = false;
    };
    // The lineup is checked in every case: the engine needs nine filled spots.
    if (!m_game->IsLineupComplete(team, false))
        fail("Lineup incomplete !", "");
    if (setUp && m_showPitchers && pitcher == nullptr)
        fail("No pitcher selected !", "");
    if (setUp && m_showPitchers && pitcher != nullptr && pitcher->m_healthStatus == GAME_STATUS_INJURED)
        fail("Pitcher is injured !", "Select a different pitcher.");
    if (!setUp && m_game->m_startingPitchers[m_teamIndex] == nullptr)
        fail("No pitcher selected !", "");
    if (setUp && pitcher == nullptr)
        fail("No pitcher selected !", "");
    return pass;
}

void CLineupChangeScreen::OpenCardAt(int x, int y) {
    // The sources are tried in turn: list, lineup spot, pitcher box. A bullpen row is not among
    // them, so a plain click there opens no card.
    CPlayer* player = nullptr;
    if (const int id = m_listPanel->PlayerIdAtMouse())
        player = m_team->FindPlayer(id);
    if (player == nullptr)
        player = SpotPlayer(LineupSpotAtClick(x, y));
    if (player == nullptr && IsInPitcherArea(x, y, *m_game)) {
        player = m_team->m_fielders[0];
        if (player != nullptr && m_team->FindPlayer(player->m_id) != player)
            player = nullptr;
    }
    if (player == nullptr)
        return;
    ShowGamePlayerCard(*m_game, *player);
    Draw();
}

// ---- Drag and drop ---------------------------------------------------------------------------

bool CLineupChangeScreen::DragAndDrop() {
    const int x = GetMouseX();
    const int y = GetMouseY();
    CPlayer* dragged = nullptr;
    int bullpenRow = 0;
    int spot = 0;
    // For a side the user does not control nothing is picked up, but the press is still followed
    // below, so that a plain click can open a card.
    if (IsHuman()) {
        if (const int id = m_listPanel->PlayerIdAtMouse())
            dragged = m_team->FindPlayer(id);
        if (dragged == nullptr && BullpenInUse()) {
            bullpenRow = BullpenRowAt(x, y);
            dragged = BullpenPlayer(bullpenRow);
            // The source is forgotten when the row is empty. Below, a nonzero bullpenRow means
            // that the dragged player came from that row, and a nonzero spot that he came from the
            // lineup.
            if (dragged == nullptr)
                bullpenRow = 0;
        }
        if (dragged == nullptr) {
            spot = LineupSpotAt(x, y);
            dragged = SpotPlayer(spot);
            if (dragged == nullptr)
                spot = 0;
        }
    }

    // Follow the press to its release; the label shows only for a player being dragged.
    std::unique_ptr<CDragLabel> label;
    if (dragged != nullptr)
        label = std::make_unique<CDragLabel>(ShortName(*dragged), DRAG_LIMIT_X);
    const SDragEnd end = TrackDrag(label.get(), x, y);
    const bool moved = end.moved;
    const int releaseX = end.x;
    const int releaseY = end.y;
    // A press ended by the window's close is no click.
    if (g_command == CMD_QUIT)
        return true;
    // A drag that began on no player still returns true, which keeps Run from treating its release
    // as a click.
    if (!moved || dragged == nullptr)
        return moved;

    // A player taken from the lineup card goes to DropSpot, which only clears or exchanges spots;
    // the list and the bullpen share DropPlayer.
    if (spot != 0)
        DropSpot(spot, releaseX, releaseY);
    else
        DropPlayer(*dragged, bullpenRow, releaseX, releaseY);
    // Before the draw, so the name colours already show the new lineup and starter. During a game
    // this does nothing.
    RefreshStatuses();
    Draw();
    return true;
}

void CLineupChangeScreen::DropPlayer(CPlayer& player, int bullpenRow, int x, int y) {
    if (const int spot = LineupSpotAt(x, y)) {
        if (bullpenRow == 0) {
            PlaceInSpot(spot, player);
        } else {
            // Without the designated hitter a reliever enters by taking a spot; either way he
            // is done warming up.
            if (!m_game->m_useDH)
                PlaceInSpot(spot, player);
            LeaveBullpen(bullpenRow, true);
        }
        return;
    }
    if (IsInPitcherArea(x, y, *m_game)) {
        DropOnPitcherBox(player, bullpenRow);
        return;
    }
    const int row = BullpenInUse() ? BullpenRowAt(x, y) : 0;
    if (row != 0 && bullpenRow == 0) {
        PutInBullpen(player, row);
        return;
    }
    if (row != 0 && row == bullpenRow)
        return;
    // Only a reliever dragged from one row to the other gets here. rows refers to the game's own
    // array, so the swap acts on the game. With ids 12 and 0, dragging row 1 onto row 2 gives 0
    // and 12. The warm marks stay with the players.
    if (row != 0) {
        int(&rows)[2] = m_game->m_bullpen[ShownIndex()];
        std::swap(rows[0], rows[1]);
        return;
    }
    // Dropping a reliever outside every target takes him out of the bullpen; a player from the
    // list dropped there changes nothing.
    if (bullpenRow != 0)
        LeaveBullpen(bullpenRow, true);
}

void CLineupChangeScreen::DropSpot(int spot, int x, int y) {
    const int target = LineupSpotAt(x, y);
    if (InGame()) {
        if (target != 0 && target != spot)
            ShowMessage("You cannot exchange spots.", "The game has already started!");
        return;
    }
    // Before the game, a drop outside the nine spots empties the spot, and a drop on the same spot
    // leaves it as it was.
    if (target == 0)
        ClearSpot(spot);
    else if (target != spot)
        ExchangeSpots(spot, target);
}

void CLineupChangeScreen::PutInBullpen(CPlayer& player, int row) {
    if (!CanEnter(player)) {
        ShowMessage("This player is not available!", "");
        return;
    }
    int& slot = m_game->m_bullpen[ShownIndex()][row - 1];
    // The previous man stops throwing, unless he is the one being dropped: putting a reliever on
    // his own row again must not cost him his marks.
    if (CPlayer* previous = BullpenPlayer(row); previous != nullptr && previous != &player)
        StopWarmingUp(*previous);
    // A reliever moved from the other row leaves it.
    int& other = m_game->m_bullpen[ShownIndex()][2 - row];
    if (other == player.m_id)
        other = 0;
    slot = player.m_id;
    player.m_isWarmingUp = 1;
}

void CLineupChangeScreen::LeaveBullpen(int row, bool clearMarks) {
    int& slot = m_game->m_bullpen[ShownIndex()][row - 1];
    // The player is looked up through the slot, so this has to happen before the slot is set to 0.
    if (CPlayer* player = BullpenPlayer(row); player != nullptr && clearMarks)
        StopWarmingUp(*player);
    slot = 0;
}

void CLineupChangeScreen::DropOnPitcherBox(CPlayer& player, int bullpenRow) {
    if (player.m_isPitcher == 0)
        return;
    const int index = ShownIndex();
    if (InGame() && m_game->m_useDH) {
        // Always a pitching change: a spot's path would write past the nine spots.
        if (CanEnter(player)) {
            // The substitute is set before the call because ChangePitcher receives only the side's
            // index.
            m_game->m_substituteChosen = true;
            m_game->m_chosenSubstitute = &player;
            m_game->ChangePitcher(index);
        } else {
            ShowMessage("This player is not available!", "");
        }
        // His row is emptied; his warm mark stays with him.
        if (bullpenRow != 0)
            LeaveBullpen(bullpenRow, false);
        return;
    }
    if (InGame()) {
        ShowMessage("Please insert pitchers into lineup", "in non-DH games!");
        return;
    }
    if (player.m_healthStatus == GAME_STATUS_INJURED) {
        ShowMessage("This player is injured!", "");
        return;
    }
    m_team->m_fielders[0] = &player;
    // assign leaves exactly one pitcher in the list, so choosing another starter before the game
    // replaces the first instead of adding to him.
    m_game->m_pitchersUsed[index].assign(1, &player);
    if (m_game->m_useDH)
        return;
    // Without the designated hitter the starter also bats: he takes over the first spot held by a
    // pitcher, and that spot keeps its position. If no pitcher is in the order, the spots stay
    // unchanged and he is only the starter.
    for (int spot = 1; spot <= LINEUP_SLOTS; ++spot) {
        const CPlayer* holder = SpotPlayer(spot);
        if (holder != nullptr && holder->m_isPitcher != 0) {
            LineupSlot(*m_team, spot - 1).m_playerId = player.m_id;
            break;
        }
    }
}

// ---- The changes -----------------------------------------------------------------------------

void CLineupChangeScreen::PlaceInSpot(int spot, CPlayer& player) {
    if (spot < 1 || spot > LINEUP_SLOTS)
        return;
    switch (player.m_healthStatus) {
    case GAME_STATUS_INJURED:
        ShowMessage("This player is injured !", "");
        return;
    case GAME_STATUS_REMOVED:
    case GAME_STATUS_EJECTED:
        ShowMessage("This player is not available !", "");
        return;
    case GAME_STATUS_IN_GAME:
        ShowMessage("This player is already playing !", "");
        return;
    default:
        break;
    }
    RemoveFromLineup(*m_team, player.m_id);

    const int index = ShownIndex();
    // A pitcher goes in as pitcher without being asked, unless the bench is exhausted; then he is
    // treated like a position player and may pinch-hit, pinch-run or take a position.
    int position = POSITION_PITCHER;
    if (player.m_isPitcher == 0 || IsBenchExhausted(*m_team)) {
        if (InGame() && index == m_game->m_battingTeam) {
            const CPlayer* present = SpotPlayer(spot);
            const bool runner = present != nullptr &&
                                (present == m_game->m_runnerOnFirst || present == m_game->m_runnerOnSecond ||
                                 present == m_game->m_runnerOnThird);
            // For the side at bat the role follows from the spot. If its player stands on second,
            // the newcomer is a pinch runner; if he is on no base and there is no injury stoppage,
            // a pinch hitter. The side in the field, and either side before the game, chooses a
            // position instead.
            position =
                m_game->m_injuryStoppage != 0 || runner ? POSITION_PINCH_RUNNER : POSITION_PINCH_HITTER;
        } else {
            position = ChoosePlayerPosition(ShortName(player), true, m_game->m_useDH);
        }
    }
    if (!AskYesNo("Insert " + player.FirstName() + " " + player.LastName() + " to spot #" +
                      IntToString(spot) + " ?",
                  ""))
        return;

    // The spot he was dropped on is left alone: dropped on spot 4, he becomes the starter and spot
    // 4 keeps its batter.
    if (!InGame() && position == POSITION_PITCHER && m_game->m_useDH) {
        // With the designated hitter the starter bats nowhere: P in the order would keep the
        // game from starting.
        m_team->m_fielders[0] = &player;
        m_game->m_pitchersUsed[index].assign(1, &player);
        return;
    }
    // Must precede the write below, which it would otherwise undo. If spot 7 holds the shortstop
    // and a new shortstop goes into spot 2, spot 7 keeps its player but has no position until one
    // is chosen.
    ClearLineupPosition(*m_team, position);
    if (!InGame()) {
        LineupSlot(*m_team, spot - 1) =
            CGameLineupEntry{static_cast<int16_t>(player.m_id), static_cast<uint8_t>(position)};
        // Only reached without the designated hitter, so the pitcher gets both the batting spot
        // and the starter's place.
        if (position == POSITION_PITCHER) {
            m_team->m_fielders[0] = &player;
            m_game->m_pitchersUsed[index].assign(1, &player);
        }
        return;
    }
    if (position == POSITION_PITCHER) {
        m_game->m_substituteChosen = true;
        m_game->m_chosenSubstitute = &player;
        // With the designated hitter the pitcher bats nowhere: his slot mark stays.
        if (!m_game->m_useDH)
            m_game->m_pitcherBattingSlot[index] = spot - 1;
        m_game->ChangePitcher(index);
        return;
    }
    // Spots count from 1 on this screen and from 0 in the game, so spot 9 is passed as 8.
    m_game->PutPlayerInLineup(spot - 1, player.m_id, position, *m_team, index);
}

void CLineupChangeScreen::ChangeDefense(int spot) {
    CPlayer* player = SpotPlayer(spot);
    if (!IsHuman() || player == nullptr)
        return;
    CGameLineupEntry& entry = LineupSlot(*m_team, spot - 1);
    if (InGame() && entry.m_position == POSITION_DESIGNATED_HITTER) {
        ShowMessage("You cannot change the DH!", "Your pitcher would have to bat.");
        return;
    }
    const int position = ChoosePlayerPosition(ShortName(*player), false, m_game->m_useDH);
    if (!InGame()) {
        // The position is taken from every spot first, possibly from this one, since entry refers
        // into the same lineup. The write after it restores it, so choosing his present position
        // again changes nothing.
        ClearLineupPosition(*m_team, position);
        entry.m_position = static_cast<uint8_t>(position);
        return;
    }
    if (AskYesNo("Insert " + player->FirstName() + " " + player->LastName() + " at " +
                     PositionAbbrev(position) + " ?",
                 ""))
        m_game->SetLineupPosition(spot - 1, position, *m_team, ShownIndex());
}

void CLineupChangeScreen::ExchangeSpots(int first, int second) {
    if (first < 1 || first > LINEUP_SLOTS || second < 1 || second > LINEUP_SLOTS)
        return;
    // The whole entry moves, position included: if the catcher bats second and the first baseman
    // fifth, the catcher then bats fifth and still catches.
    std::swap(LineupSlot(*m_team, first - 1), LineupSlot(*m_team, second - 1));
}

void CLineupChangeScreen::ClearSpot(int spot) {
    if (spot < 1 || spot > LINEUP_SLOTS)
        return;
    LineupSlot(*m_team, spot - 1) = CGameLineupEntry{};
}
