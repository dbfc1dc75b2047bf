/*
 * Runs the draft on one screen with three modes: settings and order before the draft, the draft
 * itself, and the choosing of a custom order. Run waits for input that leaves a code in g_command,
 * and HandleCommand or TakeCustomOrderTeam acts on it. The draft state and the team on the clock
 * are held here and passed to the services of Draft.h, which make and record the picks. After a
 * pick the member RebuildDraftPool must run before Draw, since it copies the shared g_draftPool
 * into the list. A settings change either commits or is replaced by what the folder holds.
 */
#include "transactions/DraftScreen.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>

#include "common/objectlists.h"
#include "league/CommandWord.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "reports/LeagueReports.h"
#include "screens/PlayerListControls.h"
#include "screens/PlayerListPanel.h"
#include "teamops/RosterLevels.h"
#include "teamops/scouting.h"
#include "transactions/Draft.h"
#include "ui/ScreenMenu.h"
#include "ui/ShowPlayerCard.h"
#include "ui/TextFileViewer.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

// Lives outside the screen, so a draft screen opened later sorts its list by the code left here.
int g_draftSortCode = 20;

namespace {
constexpr int WHITE = 100;
constexpr int YELLOW = 6;
constexpr int RED = 2;
constexpr int BLUE = 10;
constexpr int BLACK = 0;
constexpr const char* DRAFT_SETTINGS_UNDONE =
    "The last change of the draft's settings was interrupted and has been undone.";

// The right edge is left + width, and top and bottom come from AddButtons: the first button of the
// pre-draft bar runs from 30 to 186, the next starts at 193.
struct CButtonSpec {
    int code;
    const char* caption;
    int left;
    int width;
    bool challengeToo;         // false: not created in a challenge-mode league
    bool afterTheDraft = true; // false: not created once the last pick is made
};

// Mode 1's bottom bar; a button left out in challenge mode keeps its place empty. The buttons
// of a bar are wide enough for their captions in the buttons' font, so that they share one
// size of it.
constexpr CButtonSpec PRE_DRAFT_BUTTONS[] = {
    {CMD_DRAFT_RANDOM_ORDER, "Random Draft Order", 30, 156, false},
    {CMD_DRAFT_CUSTOM_ORDER, "Custom Draft Order", 193, 156, false},
    {CMD_DRAFT_LOG, "Draft Log", 356, 156, true},
    {CMD_DRAFT_AVAILABLE_REPORT, "Available Players Report", 519, 156, true},
    {CMD_DRAFT_RESET, "Reset Draft", 682, 156, false, false},
    {CMD_DRAFT_CONTINUE, "CONTINUE DRAFT", 845, 156, true, false},
};

// "Pre-Draft Screen" sends the ordinary close code, which HandleCommand uses up in this mode to
// change the mode instead of leaving the screen.
constexpr CButtonSpec DRAFT_BUTTONS[] = {
    {CMD_DRAFT_COMPUTER_PICK, "Computer Pick", 30, 128, true},
    {CMD_DRAFT_AUTODRAFT, "Autodraft until Human Team", 170, 178, true},
    {CMD_DRAFT_COMPUTER_FINISH, "Computer finish Draft", 360, 148, true},
    {CMD_DRAFT_LOG_2, "Draft Log", 520, 148, true},
    {CMD_DRAFT_AVAILABLE_REPORT, "Available Players Report", 680, 160, true},
    {CMD_CLOSE, "Pre-Draft Screen", 852, 148, true},
};

int TeamCount() { return g_league ? g_league->GetTeamCount() : 0; }

// Codes that end Run. HandleCommand leaves them in g_command, so whoever opened the screen still
// finds where to go next.
bool IsLeavingCode(int command) {
    return (command >= 2000 && command <= 2299) || command == CMD_QUIT || command == CMD_CLOSE;
}

// Sets font, colour and alignment at each call, so no text depends on what was drawn before it.
void Text(int x, int y, int font, int color, int align, const std::string& text) {
    SelectFontIndex(font);
    SetTextColorIndex(color);
    SetTextAlignment(align);
    DrawScreenText(x, y, text);
}

std::string DraftTitle(const CDraftState& state) {
    return std::string(state.m_isAmateurDraft != 0 ? "AMATEUR" : "FANTASY") + " DRAFT";
}

void AddButtons(CScreenButtons& buttons, const CButtonSpec* specs, int count, int top, int bottom,
                bool draftOver = false) {
    for (int i = 0; i < count; ++i) {
        const CButtonSpec& spec = specs[i];
        // Two separate reasons to leave a button out: Reset Draft needs a league outside challenge
        // mode and an unfinished draft, CONTINUE DRAFT only the latter.
        if ((!spec.challengeToo && IsChallengeLeague()) || (!spec.afterTheDraft && draftOver))
            continue;
        buttons.Add(spec.left, top, spec.left + spec.width, bottom, spec.code, false, spec.caption);
    }
}

// A team's name and whether a human manages it, for the order panels.
struct CTeamLabel {
    std::string name;
    bool human = false;
};
// Loads the whole team at each call, so drawing an order of 30 slots loads 30 teams. A number
// outside the league gives an empty label, and the panel then shows just the slot, such as "5) ".
CTeamLabel LabelOf(int number) {
    CTeamLabel label;
    if (number < 1 || number > TeamCount())
        return label;
    CTeam team;
    team.Load(number);
    label.name = team.GetName();
    label.human = team.m_isHumanManaged != 0;
    return label;
}
} // namespace

CDraftScreen::CDraftScreen() {
    m_showDraftOrder = true;
    m_draftState = std::make_unique<CDraftState>();
    m_draftState->Load();
    m_mode = DRAFT_MODE_PRE_DRAFT;
    m_positionFilter = 0;
    m_playerList =
        std::make_unique<CPlayerListPanel>(25, 200, 575, 20, PLAYER_LIST_DRAFT_POOL, nullptr, 0, 0);
    m_playerList->m_displayMode = LIST_VIEW_BATTING_TALENT;
    BuildMainMenuBar();
    m_team = std::make_unique<CTeam>();
    // Comes after the state, the list and the team are made, as it dereferences all three.
    RebuildDraftPool();
    Draw();
}

// The last chance to write a setting that differs from the folder. Emptying g_draftPool drops
// pointers only; the players belong to g_allPlayers.
CDraftScreen::~CDraftScreen() {
    m_playerList.reset();
    SaveChangedSettings();
    g_draftPool.clear();
}

// Writes the state only where it differs from the stored one. While a custom order is being chosen
// the slots are half filled, so nothing is compared or written until that mode ends.
void CDraftScreen::SaveChangedSettings() {
    if (m_mode == DRAFT_MODE_CUSTOM_ORDER)
        return;
    // A folder that is gone holds no draft to compare with: a setting changed then was refused
    // by its own click (ChangeSettings), which said why.
    if (IsOpenLeagueFolderGone())
        return;
    // The picks write the draft's place in their own steps: mostly nothing is left to write.
    CDraftState stored;
    stored.Load();
    // Compares raw bytes, so this holds only while CDraftState keeps its values inside itself: a
    // string or vector member would be compared by its pointers, not by its contents.
    if (std::memcmp(&stored, m_draftState.get(), sizeof(CDraftState)) == 0)
        return;
    CLeagueStep step(DRAFT_SETTINGS_UNDONE);
    m_draftState->Save();
    // After a refused write the memory takes the folder's values again; otherwise the next call
    // would find the same difference and try once more.
    if (!step.Commit())
        m_draftState->Load();
}

// Applies the change, saves it and commits it as one step. True means it is kept; on false the
// state again holds what the folder holds, and the change may not have been called at all.
bool CDraftScreen::ChangeSettings(const std::function<void(CDraftState&)>& change) {
    CLeagueStep step(DRAFT_SETTINGS_UNDONE);
    // Over a league that cannot be written the setting keeps the value the folder holds, on the
    // screen too, and the step says why once.
    if (step.Failed())
        return false;
    change(*m_draftState);
    m_draftState->Save();
    if (step.Commit())
        return true;
    m_draftState->Load();
    return false;
}

// True when slots 1..count hold each team exactly once. Since count slots with different numbers
// within 1..count leave no team out, no second check for missing teams is needed. With three teams
// 2, 3, 1 passes, while 2, 2, 1 fails at slot 2.
bool CDraftScreen::HasValidOrder() const {
    const int count = TeamCount();
    if (count < 1 || count > DRAFT_ORDER_SLOTS)
        return false;
    // Indexed by team number from 1, hence one element more than there are slots; element 0 stays
    // unused.
    std::array<bool, DRAFT_ORDER_SLOTS + 1> seen{};
    for (int slot = 1; slot <= count; ++slot) {
        const int team = m_draftState->GetTeamAtSlot(slot);
        // The range is tested before the number is used as an index, so a damaged slot cannot
        // reach outside the array.
        if (team < 1 || team > count || seen[static_cast<std::size_t>(team)])
            return false;
        seen[static_cast<std::size_t>(team)] = true;
    }
    return true;
}

// The panel takes its filter when it is made, so a new filter needs a new panel; the chosen view
// is carried over. Both callers go on to RebuildDraftPool, which puts the pool's players in it.
void CDraftScreen::RebuildPlayerList() {
    const int displayMode = m_playerList ? m_playerList->m_displayMode : LIST_VIEW_BATTING_TALENT;
    m_playerList = std::make_unique<CPlayerListPanel>(25, 200, 575, 20, PLAYER_LIST_DRAFT_POOL, nullptr, 0,
                                                      m_positionFilter);
    m_playerList->m_displayMode = displayMode;
}

// The free function of the same name loads the team on the clock and rates the pool; this member
// then brings the list into line with it: players, scout, sort order and scroll position.
void CDraftScreen::RebuildDraftPool() {
    ::RebuildDraftPool(*m_draftState, *m_team);
    // The list shows exactly the pool, as the team on the clock rates it.
    const int firstRow = m_playerList->m_firstRow;
    m_playerList->m_players.clear();
    // Filter 0 takes the whole pool, any other value only the players with that position key.
    for (CPlayer* player : g_draftPool)
        if (m_positionFilter == 0 || GetPlayerPositionKey(*player) == m_positionFilter)
            m_playerList->m_players.push_back(player);
    // The same test as in the free RebuildDraftPool, which rated the players: if one changes, the
    // other must too, or the list would work with a scout other than the one behind its ratings.
    const bool trueRatings = IsChallengeLeague() && m_team->m_isHumanManaged == 0;
    m_playerList->m_scout =
        m_team->m_number == 0 || trueRatings ? nullptr : m_team->GetCoach(COACH_JOB_SCOUTING_DIRECTOR);
    // RankDraftPool sets the shared direction to 1 whenever the computer picks, so the direction
    // the user chose is put back before the list is sorted.
    g_sortDescending = m_listDescending;
    m_playerList->SortByMenuCode(g_draftSortCode);
    // The list may have become shorter than its old scroll position: first row 40 with 31 players
    // left becomes 30, and an empty list gives 0 rather than -1.
    const int lastFirstRow = std::max(0, m_playerList->RowCount() - 1);
    m_playerList->m_firstRow = std::min(firstRow, lastFirstRow);
}

// The code is remembered for RebuildDraftPool, which would otherwise bring back the former order
// after the next pick.
void CDraftScreen::SortPlayerList(int code) {
    m_playerList->SortByMenuCode(code);
    g_draftSortCode = code;
}

void CDraftScreen::OpenPlayerViewer(int playerId) {
    CPlayer* player = PlayerById(playerId);
    if (player == nullptr)
        return;
    WaitLeftButtonRelease(); // one card for one press
    ShowPlayerCard(*player, nullptr);
    // Rates the player again with the list's own scout, so that his row is drawn with the same
    // eyes as the others, whatever the card left in his ratings.
    if (g_league && g_league->m_isCoachSystemOn != 0)
        ComputeScoutedRatings(*player, m_playerList->m_scout);
    // A code left over from the card must not reach HandleCommand as one of this screen's; only a
    // quit passes through, to end Run.
    if (g_command != CMD_QUIT)
        g_command = CMD_NONE;
    Draw();
}

// ---- Drawing -------------------------------------------------------------------------------

void CDraftScreen::Draw() {
    BeginScreenBatch();
    if (m_mode == DRAFT_MODE_CUSTOM_ORDER) {
        // Drawn over the picture already there, without background or menu bar, so the choice
        // stands as a panel on top of the previous mode's screen.
        DrawCustomOrder();
    } else {
        // Any other mode rearms the fade, so the custom order panel fades in again the next time
        // it is opened.
        m_isFadedIn = false;
        BeginScreenDrawHook();
        BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1024, 768, 1000);
        if (m_mode == DRAFT_MODE_DRAFT)
            DrawDraft();
        else
            DrawPreDraft();
        if (g_menuBar)
            g_menuBar->Draw();
    }
    EndScreenBatch();
}

void CDraftScreen::DrawPreDraft() {
    const CDraftState& state = *m_draftState;
    m_buttons.Clear();
    SelectPanelTile(0);
    DrawPanel(210, 60, 600, 90, 200);
    Text(510, 66, 2, YELLOW, TEXT_ALIGN_CENTER, DraftTitle(state));
    const std::string career = state.m_isCareerDraft != 0 ? "Career League" : "Replay League";
    const std::string mode = state.m_isSerpentine != 0 ? "Serpentine Draft" : "Straight Draft";
    // Once the draft has started the three settings become plain text. Leaving out their buttons
    // is what keeps them fixed, since HandleCommand does not look at m_isStarted for these codes.
    if (state.m_isStarted == 0) {
        m_buttons.Add(250, 100, 370, 120, CMD_DRAFT_ROUNDS, false, "Number of Rounds");
        Text(380, 102, 5, WHITE, TEXT_ALIGN_LEFT, std::to_string(state.m_roundCount));
        Text(550, 102, 5, WHITE, TEXT_ALIGN_LEFT, "Current Round :  " + std::to_string(state.m_round));
        m_buttons.Add(250, 122, 370, 142, CMD_DRAFT_FOR, false, "Draft For");
        Text(380, 124, 5, WHITE, TEXT_ALIGN_LEFT, career);
        m_buttons.Add(550, 122, 670, 142, CMD_DRAFT_MODE, false, "Draft Mode");
        Text(680, 124, 5, WHITE, TEXT_ALIGN_LEFT, mode);
    } else {
        Text(250, 102, 5, WHITE, TEXT_ALIGN_LEFT,
             "Number of Rounds :  " + std::to_string(state.m_roundCount));
        // The round counter has moved past the last round once the last pick is made.
        Text(550, 102, 5, WHITE, TEXT_ALIGN_LEFT,
             state.m_isFinished != 0 ? std::string("Current Round :  Finished !")
                                     : "Current Round :  " + std::to_string(state.m_round));
        Text(250, 124, 5, WHITE, TEXT_ALIGN_LEFT, "Draft For :  " + career);
        Text(550, 124, 5, WHITE, TEXT_ALIGN_LEFT, "Draft Mode :  " + mode);
    }
    SelectPanelTile(0);
    DrawPanel(15, 700, 995, 50, 200);
    // A finished draft can neither be continued nor thrown away from here.
    AddButtons(m_buttons, PRE_DRAFT_BUTTONS, static_cast<int>(std::size(PRE_DRAFT_BUTTONS)), 710, 730,
               state.m_isFinished != 0);
    DrawOrderPanel();
    // The buttons were made anew, so the focus goes back to the first one, and m_focusedButton has
    // to name that same button.
    if (CScreenButton* button = m_buttons.At(0))
        button->Focus();
    m_buttons.m_focusedButton = 0;
    m_buttons.DrawAll();
}

void CDraftScreen::DrawOrderPanel() {
    SelectPanelTile(0);
    DrawPanel(210, 150, 600, 530, 200);
    Text(510, 160, 2, YELLOW, TEXT_ALIGN_CENTER, "DRAFT ORDER");
    const int count = std::min(TeamCount(), DRAFT_ORDER_SLOTS);
    // Keeps one, two or three columns about the middle of the panel: a column is 180 wide and the
    // next starts 200 further on, so a single one covers 420 to 600 around the title at 510.
    const int firstX = count <= 15 ? 420 : count <= 30 ? 325 : 220;
    for (int slot = 1; slot <= count; ++slot) {
        // Fills downwards, 15 to a column. With 30 teams slot 17 is column 1, row 1, which gives x
        // = 325 + 200 = 525 and y = 190 + 32 = 222.
        const int x = firstX + 200 * ((slot - 1) / 15);
        const int y = 190 + 32 * ((slot - 1) % 15);
        SelectPanelTile(14);
        DrawPanel(x, y, 180, 27, 200);
        const CTeamLabel label = LabelOf(m_draftState->GetTeamAtSlot(slot));
        Text(x + 8, y + 5, 5, label.human ? BLUE : BLACK, TEXT_ALIGN_LEFT,
             std::to_string(slot) + ") " + label.name);
    }
}

// Picking a player has no button of its own: the two lines of text below the list name the mouse
// actions that Run connects in this mode.
void CDraftScreen::DrawDraft() {
    m_buttons.Clear();
    SelectPanelTile(0);
    DrawPanel(15, 700, 995, 50, 200);
    AddButtons(m_buttons, DRAFT_BUTTONS, static_cast<int>(std::size(DRAFT_BUTTONS)), 710, 730);

    SelectPanelTile(0);
    DrawPanel(15, 70, 570, 120, 200);
    BuildPlayerListButtons(*m_playerList, m_buttons);
    AddPositionFilterButtons(m_buttons, 25, 80, 100, CMD_DRAFT_FILTER_FIRST, m_positionFilter);

    SelectPanelTile(0);
    DrawPanel(15, 620, 570, 45, 200);
    Text(305, 625, 5, WHITE, TEXT_ALIGN_CENTER, "Right-click on player to pick.");
    Text(305, 643, 5, WHITE, TEXT_ALIGN_CENTER, "Left-click on player to open player viewer.");

    DrawTeamPanel();
    if (CScreenButton* button = m_buttons.At(0))
        button->Focus();
    m_buttons.m_focusedButton = 0;
    m_buttons.DrawAll();
    m_playerList->Draw();
}

// Shows m_team as the last RebuildDraftPool loaded it. When the slot names no team its number is
// 0, and the logo is left out.
void CDraftScreen::DrawTeamPanel() {
    const CDraftState& state = *m_draftState;
    const CTeam& team = *m_team;
    SelectPanelTile(0);
    DrawPanel(600, 70, 410, 590, 200);
    // The title, the round and the heading each with a few pixels of their own.
    Text(805, 77, 2, YELLOW, TEXT_ALIGN_CENTER, DraftTitle(state));
    Text(805, 108, 5, WHITE, TEXT_ALIGN_CENTER,
         state.m_isFinished != 0
             ? "Finished !"
             : "Round : " + std::to_string(state.m_round) + "/" + std::to_string(state.m_roundCount));
    Text(805, 126, 5, WHITE, TEXT_ALIGN_CENTER, "CURRENT DRAFTING TEAM");
    if (team.m_number != 0)
        DrawTeamLogo(team.m_number, 730, 145, 150, 150);
    std::string name = team.GetName();
    if (!team.GetNickname().empty())
        name += " " + team.GetNickname();
    Text(805, 300, 5, WHITE, TEXT_ALIGN_CENTER, name);
    m_buttons.Add(630, 322, 980, 342, CMD_DRAFT_TOGGLE_PANEL, false,
                  m_showDraftOrder ? "Display filled positions" : "Display draft order");

    if (m_showDraftOrder) {
        Text(805, 350, 5, WHITE, TEXT_ALIGN_CENTER, "Draft Order:");
        const int count = std::min(TeamCount(), DRAFT_ORDER_SLOTS);
        const int firstX = count <= 15 ? 760 : count <= 30 ? 690 : 610;
        for (int slot = 1; slot <= count; ++slot) {
            const CTeamLabel label = LabelOf(state.GetTeamAtSlot(slot));
            // The slot on the clock is red even when a human manages its team; blue marks the
            // other human teams.
            const int color = slot == state.m_slot ? RED : label.human ? BLUE : BLACK;
            Text(firstX + 140 * ((slot - 1) / 15), 372 + 17 * ((slot - 1) % 15), 5, color, TEXT_ALIGN_LEFT,
                 std::to_string(slot) + ") " + label.name);
        }
        return;
    }
    Text(805, 350, 5, WHITE, TEXT_ALIGN_CENTER, "Players by Position:");
    // The count uses a team of its own, so m_team stays as RebuildDraftPool left it. With no team
    // on the clock nothing is loaded into it.
    CTeam organisation;
    if (team.m_number != 0) {
        organisation.Load(team.m_number);
        organisation.BuildOrganizationListUnscouted();
    }
    int y = 372;
    // The step down is in the loop's header, so skipping key 10 still uses up a row: key 9 stands
    // at 491, key 11 at 525.
    for (int key = 2; key <= 13; ++key, y += 17) {
        if (key == 10)
            continue; // an empty row where the designated hitter would stand
        int count = 0;
        for (const CPlayer* player : organisation.m_players)
            if (player != nullptr && GetPlayerPositionKey(*player) == key)
                ++count;
        Text(720, y, 5, WHITE, TEXT_ALIGN_LEFT, DepthChartSlotName(key));
        Text(800, y, 5, count == 0 ? RED : WHITE, TEXT_ALIGN_LEFT, ":  " + std::to_string(count));
    }
}

// Offers the teams not placed yet, and Run takes the answer to TakeCustomOrderTeam. It is drawn
// again after each choice with the next pick's number.
void CDraftScreen::DrawCustomOrder() {
    SelectPanelTile(14);
    DrawFramedPanel(310, 170, 400, 390, 200);
    // Fades in only at the first drawing of a choice, not again after every team taken.
    if (!m_isFadedIn) {
        FadeInScreen();
        m_isFadedIn = true;
    }
    Text(510, 180, 2, YELLOW, TEXT_ALIGN_CENTER,
         "Choose Pick " + std::to_string(m_customOrderCount + 1) + " :");
    m_buttons.Clear();
    int placed = 0;
    for (int team = 1; team <= TeamCount(); ++team) {
        if (!m_draftState->IsTeamNotInOrder(team))
            continue;
        // Counted by teams shown, not by team number, so the rest close up: once team 1 is placed,
        // team 2 moves to the first position at 360, 220. The sixteenth one starts a second column
        // at x = 515.
        const int x = 360 + 155 * (placed / 15);
        const int y = 220 + 22 * (placed % 15);
        // The button's code is the team number itself, which is why commands in this mode must not
        // be read as ordinary ones.
        m_buttons.Add(x, y, x + 140, y + 18, team, false, LabelOf(team).name);
        ++placed;
    }
    if (CScreenButton* button = m_buttons.At(0))
        button->Focus();
    m_buttons.m_focusedButton = 0;
    m_buttons.DrawAll();
}

// ---- The loop ------------------------------------------------------------------------------

void CDraftScreen::Run() {
    // The turn is put together afresh on each pass, because the command before may have changed
    // the mode and, with it, the targets and keys that apply.
    for (;;) {
        // The targets and keys of the mode the screen is in.
        const bool drafting = m_mode == DRAFT_MODE_DRAFT;
        const bool customOrder = m_mode == DRAFT_MODE_CUSTOM_ORDER;
        CScreenTurn turn;
        if (!customOrder) {
            turn.bars = {&g_menuBar};
            turn.clickTargets.push_back(MenuBarTarget(g_menuBar));
        }
        if (drafting)
            turn.clickTargets.push_back([this] { m_playerList->DragScrollBar(); });
        turn.clickTargets.push_back(m_buttons.ClickTarget());
        if (drafting) {
            turn.clickTargets.push_back([this] {
                if (const int id = m_playerList->PlayerIdAtMouse(); id != 0)
                    OpenPlayerViewer(id);
            });
            turn.rightClick = [this] { HandleRightClick(); };
        }
        // Only the last team chosen or a quit ends the custom order, so Escape does nothing there.
        turn.escapeCloses = !customOrder;
        turn.keys = drafting ? ListScrollKeys(m_playerList) : ScrollKeys({}, {});
        m_buttons.TakeTurn(turn);
        // Here the code is a team number and goes to TakeCustomOrderTeam instead of HandleCommand.
        // It is cleared afterwards, so the next turn starts without it.
        if (m_mode == DRAFT_MODE_CUSTOM_ORDER && g_command != CMD_NONE) {
            TakeCustomOrderTeam(g_command);
            if (g_command == CMD_QUIT)
                return;
            g_command = CMD_NONE;
            Draw();
            continue;
        }
        HandleCommand();
        if (IsLeavingCode(g_command))
            return;
    }
}

// Handles one code without waiting for input. Team numbers of a custom order do not go this way
// but through TakeCustomOrderTeam.
void CDraftScreen::RunCommand(int code) {
    g_command = code;
    HandleCommand();
}

void CDraftScreen::HandleRightClick() {
    WaitRightButtonRelease();
    // Read after the button is released, so the player under the mouse at that moment is the one
    // asked about.
    const int id = m_playerList->PlayerIdAtMouse();
    CPlayer* player = id != 0 ? PlayerById(id) : nullptr;
    if (player == nullptr || m_draftState->m_isFinished != 0)
        return;
    ::RebuildDraftPool(*m_draftState, *m_team);
    // In challenge mode the user picks only for human-managed teams; in other leagues he may pick
    // for whichever team is on the clock.
    if (m_team->m_isHumanManaged != 0 || !IsChallengeLeague()) {
        if (g_leagueUi->AskYesNo("Sign " + player->FirstName() + " " + player->LastName() + " ?", "")) {
            RecordDraftPickStep(*m_draftState, *m_team, player, false);
        }
    }
    // Needed after a "no" as well, since the team and the pool were loaded again before the
    // question and the list must match them.
    RebuildDraftPool();
    Draw();
    // Comes after Draw, so that the news of the draft's end appears over a screen that already
    // shows the pick.
    RunAfterCommits();
}

// A team number that is in no slot yet fills the next slot; any other code is dropped. A quit
// puts back the order held before, so a half-chosen order never reaches draft.dat.
void CDraftScreen::TakeCustomOrderTeam(int command) {
    if (command == CMD_QUIT) {
        // Slots count from 1 and the array from 0. With the old order back and the mode changed,
        // the save made when the screen closes sees no half-chosen order.
        for (int slot = 1; slot <= DRAFT_ORDER_SLOTS; ++slot)
            m_draftState->SetTeamAtSlot(slot, m_orderBeforeCustom[static_cast<std::size_t>(slot - 1)]);
        m_mode = DRAFT_MODE_PRE_DRAFT;
        return;
    }
    const int count = TeamCount();
    if (command < 1 || command > count || !m_draftState->IsTeamNotInOrder(command))
        return;
    ++m_customOrderCount;
    m_draftState->SetTeamAtSlot(m_customOrderCount, command);
    if (m_customOrderCount >= count) {
        // The order chosen is one change of the settings: the order before it stays while the
        // change is refused.
        m_mode = DRAFT_MODE_PRE_DRAFT;
        // ChangeSettings calls the change only if the step can be written, so the new order waits
        // in a copy while the state holds the old one.
        std::array<int32_t, DRAFT_ORDER_SLOTS> chosen{};
        for (int slot = 1; slot <= DRAFT_ORDER_SLOTS; ++slot) {
            chosen[static_cast<std::size_t>(slot - 1)] = m_draftState->GetTeamAtSlot(slot);
            m_draftState->SetTeamAtSlot(slot, m_orderBeforeCustom[static_cast<std::size_t>(slot - 1)]);
        }
        ChangeSettings([&chosen](CDraftState& state) {
            for (int slot = 1; slot <= DRAFT_ORDER_SLOTS; ++slot)
                state.SetTeamAtSlot(slot, chosen[static_cast<std::size_t>(slot - 1)]);
        });
        // Slot 1 may now name another team, so the team on the clock and its ratings are loaded
        // again.
        RebuildDraftPool();
    }
}

// A code handled by the switch ends with the settings saved, g_command cleared, the screen redrawn
// and the waiting messages shown. Leaving codes and codes that are not this screen's return early
// and stay in g_command.
void CDraftScreen::HandleCommand() {
    const int command = g_command;
    if (command == CMD_NONE)
        return;
    CDraftState& state = *m_draftState;
    const bool finished = state.m_isFinished != 0;
    // In the draft a close only goes back to the pre-draft mode and is used up; elsewhere it stays
    // in g_command and ends Run.
    if (command == CMD_CLOSE) {
        if (m_mode == DRAFT_MODE_DRAFT) {
            m_mode = DRAFT_MODE_PRE_DRAFT;
            g_command = CMD_NONE;
            Draw();
        }
        return;
    }
    if (IsLeavingCode(command))
        return;

    if (command >= CMD_LIST_REVERSE_ORDER && command <= CMD_LIST_COLUMN_LAST && m_mode == DRAFT_MODE_DRAFT) {
        // The list's direction goes into the shared variable before the call and is taken back
        // after it, as ranking the pool overwrites that variable between commands.
        g_sortDescending = m_listDescending;
        const EPlayerListAction action = HandlePlayerListCommand(*m_playerList, command, g_draftSortCode);
        m_listDescending = g_sortDescending;
        if (action == EPlayerListAction::NotMine)
            return;
        g_command = CMD_NONE;
        Draw();
        return;
    }

    switch (command) {
    // An order with a gap would put no team on the clock (TeamOnTheClock gives 0), and the pick
    // would be logged as empty; so the draft mode opens only with a complete order.
    case CMD_DRAFT_CONTINUE:
        if (finished)
            g_leagueUi->ShowMessage("The draft is over !", "");
        else if (!HasValidOrder())
            g_leagueUi->ShowMessage("Choose a draft order first !", "");
        else
            m_mode = DRAFT_MODE_DRAFT;
        break;
    case CMD_DRAFT_RANDOM_ORDER:
        if (state.m_isStarted != 0) {
            g_leagueUi->ShowMessage("Draft has already started !", "");
        } else if (ChangeSettings([](CDraftState& changed) { changed.RandomizeDraftOrder(); })) {
            // The slot on the clock may hold another team now, whose scout rates the pool
            // differently.
            RebuildDraftPool();
        }
        break;
    case CMD_DRAFT_CUSTOM_ORDER:
        // Nothing is chosen that could not be kept: told why before the first team is asked.
        if (RefuseChangeOfLeague())
            break;
        // Keeps every slot for a quit or a refused change, then empties them all, so that
        // IsTeamNotInOrder is true for each team at the start.
        for (int slot = 1; slot <= DRAFT_ORDER_SLOTS; ++slot) {
            m_orderBeforeCustom[static_cast<std::size_t>(slot - 1)] = state.GetTeamAtSlot(slot);
            state.SetTeamAtSlot(slot, 0);
        }
        m_customOrderCount = 0;
        m_mode = DRAFT_MODE_CUSTOM_ORDER;
        break;
    case CMD_DRAFT_LOG:
    case CMD_DRAFT_LOG_2: {
        CTextFileViewer viewer(LeaguePath("news/draftlog.txt"), "Draft Log");
        viewer.Run();
        break;
    }
    case CMD_DRAFT_RESET:
        ResetDraft();
        break;
    case CMD_DRAFT_ROUNDS: {
        // A cancel, a text that is no number (refused) or a number below 1 keeps the number, so
        // the draft never ends at the next pick by a slip.
        const int rounds = g_leagueUi->PromptForNumber("Enter number of rounds:", "").value_or(0);
        if (rounds >= 1)
            ChangeSettings([rounds](CDraftState& changed) { changed.m_roundCount = rounds; });
        break;
    }
    case CMD_DRAFT_FOR:
        // Also changes how the pool is ranked outside an amateur draft: RankDraftPool goes by
        // value plus potential for a career draft and by overall value for a replay.
        ChangeSettings([](CDraftState& changed) { changed.m_isCareerDraft = changed.m_isCareerDraft != 0 ? 0 : 1; });
        break;
    case CMD_DRAFT_MODE:
        // In a serpentine draft AdvancePick turns back at the end of a round: four teams pick 1,
        // 2, 3, 4 and then 4, 3, 2, 1, while a straight draft starts each round at slot 1.
        ChangeSettings([](CDraftState& changed) { changed.m_isSerpentine = changed.m_isSerpentine != 0 ? 0 : 1; });
        break;
    case CMD_DRAFT_AVAILABLE_REPORT:
        ShowAvailablePlayers();
        break;
    case CMD_DRAFT_COMPUTER_PICK:
        if (!finished) {
            ::RebuildDraftPool(state, *m_team);
            // Moves on to the next team itself; the rebuild after it brings that team's pool into
            // the list. The message about the pick waits until RunAfterCommits at the end.
            MakeComputerPick(state, *m_team, true);
            RebuildDraftPool();
        }
        break;
    case CMD_DRAFT_COMPUTER_FINISH:
        if (!finished && g_leagueUi->AskYesNo("Are you sure ?", "")) {
            g_leagueUi->ShowPleaseWait("DRAFTING");
            ::RebuildDraftPool(state, *m_team);
            // Picks for human-managed teams too, hence the question first.
            RunComputerPicks(state, *m_team);
            m_mode = DRAFT_MODE_PRE_DRAFT;
            RebuildDraftPool();
        }
        break;
    case CMD_DRAFT_AUTODRAFT:
        if (!finished) {
            g_leagueUi->ShowPleaseWait("DRAFTING");
            ::RebuildDraftPool(state, *m_team);
            // Makes no pick when a human-managed team is already on the clock.
            AutodraftUntilHumanTeam(state, *m_team);
            RebuildDraftPool();
        }
        break;
    case CMD_DRAFT_TOGGLE_PANEL:
        m_showDraftOrder = !m_showDraftOrder;
        break;
    default:
        if (command >= CMD_DRAFT_FILTER_FIRST && command <= CMD_DRAFT_FILTER_LAST) {
            // The distance from the first filter code is the position key: the first code gives 0
            // for everybody, the code two further on gives key 2. It is set first because both
            // calls below read it.
            m_positionFilter = command - CMD_DRAFT_FILTER_FIRST;
            RebuildPlayerList();
            RebuildDraftPool();
            break;
        }
        return; // not this screen's
    }
    SaveChangedSettings();
    // A quit made in a viewer or a dialog during the command has to survive, so that Run sees it
    // and ends.
    if (g_command != CMD_QUIT)
        g_command = CMD_NONE;
    Draw();
    // Over the screen as it is now, the steps committed: the computer's pick, the draft's end.
    RunAfterCommits();
}

void CDraftScreen::ResetDraft() {
    if (m_draftState->m_isAmateurDraft != 0) {
        g_leagueUi->ShowMessage("Not allowed in rookie-draft!", "");
        return;
    }
    g_leagueUi->ShowPleaseWait("RESETTING");
    {
        // The emptied organisations, the pool and the new order: all of it or none.
        CLeagueStep step("The reset of the draft was interrupted and has been undone.");
        if (step.Failed())
            return;
        // Raised for this one call and lowered straight after, so a later PrepareInitialDraft does
        // not find it still set.
        g_league->m_keepCoachesOnInitialDraft = 1;
        g_league->PrepareInitialDraft();
        g_league->m_keepCoachesOnInitialDraft = 0;
    }
    // The step has ended with its block, so this reads what the folder holds now and replaces the
    // state from before the reset.
    m_draftState->Load();
    RebuildPlayerList();
    RebuildDraftPool();
}

void CDraftScreen::ShowAvailablePlayers() {
    // The viewer opens only over a report that was written, so a failure never shows the text of
    // an earlier one.
    if (!WriteFreeAgentsReport(m_draftState->m_isAmateurDraft != 0))
        return;
    CTextFileViewer viewer(ReportFilePath(), "Free Agents");
    viewer.Run();
}

// The screen lives for this call only: when Run returns, its destructor saves what differs and
// empties the pool, while the code that ended it stays in g_command for the caller.
void RunDraftScreen() {
    CDraftScreen screen;
    screen.Run();
}
