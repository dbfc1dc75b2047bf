// The lineups screen: the batting order column, placing batters and their positions.
#include "teamscreens/LineupScreen.h"

#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "screens/PlayerListPanel.h"
#include "teamscreens/PositionPopup.h"
#include "ui/MessagePanel.h"
#include "ui/drawing.h"

namespace {
// Shows one of the team's four batting orders as nine slots and changes who bats where and which
// position he plays. m_lineupIndex picks the order, and drawing, drops and right clicks work on
// the team's own entries through it. SetSlot takes a batter out of the order before placing him,
// then AskPosition asks his position and frees it elsewhere, so a new placement repeats neither.
// Slots count 1..9 on the screen and 0..8 in LineupEntry, and the methods differ in which they
// take. The order buttons, side panels and frame layout also serve the depth charts screen.
constexpr int BLACK = 0;
constexpr int DARK_BLUE = 1;
constexpr int RED = 2;
constexpr int POSITION_COLOR = 3;
constexpr int BATTING_STATS_DISPLAY = 1;
constexpr int SLOT_COUNT = 9;
constexpr int DESIGNATED_HITTER = 10;

const CStaffFrameLayout LINEUP_LAYOUT =
    BatterPlacesLayout(95, "Use right mouse button on spot to change defense.");

const char* const ORDER_NAMES[] = {"vs. RHP", "vs. RHP+DH", "vs. LHP", "vs. LHP+DH"};

// Takes the screen's number: slot 1 starts at 200, slot 9 at 520. Slot 0 would be the heading's
// line at 160.
int SlotTop(int slot) { return 160 + 40 * slot; }

void Text(int x, int y, int color, const std::string& text) {
    SetTextColorIndex(color);
    DrawScreenText(x, y, text);
}
} // namespace

// The depth charts use the same four names, so the index means the same there. Any other index
// gives an empty text, not null, since callers append it to a string.
const char* LineupOrderName(int index) { return index >= 0 && index < 4 ? ORDER_NAMES[index] : ""; }

void AddLineupOrderButtons(CScreenButtons& buttons) {
    for (int i = 0; i < 4; ++i) {
        // Two by two, left to right: orders 0 and 1 in the upper row, 2 and 3 in the lower. The
        // codes follow the index, which HandleCommand recovers by subtracting the first code.
        const int left = i % 2 == 0 ? 685 : 842;
        const int top = i < 2 ? 62 : 99;
        buttons.Add(left, top, left + 155, top + 35, CMD_LINEUP_ORDER_FIRST + i, false, ORDER_NAMES[i]);
    }
}

// The values are matched to the members of CStaffFrameLayout by position, so a change of the
// member order there must be repeated here.
CStaffFrameLayout BatterPlacesLayout(int headerHeight, const char* rightButtonHelp) {
    return {PLAYER_LIST_ACTIVE_BATTERS,
            BATTING_STATS_DISPLAY,
            headerHeight,
            70,
            697,
            675,
            670,
            330,
            70,
            840,
            680,
            20,
            {"Use drag&drop to fill/clear/exchange spots.", rightButtonHelp,
             "Left-click on any player to open player viewer."}};
}

void DrawOrderPanels(CScreenButtons& buttons, int autoCode, const char* autoCaption) {
    SelectPanelTile(14);
    DrawFramedPanel(675, 50, 330, 90, 220);
    AddLineupOrderButtons(buttons);
    DrawPanel(675, 620, 330, 40, 220);
    buttons.Add(685, 628, 995, 655, autoCode, false, autoCaption);
}

// Goes through all nine slots and does not stop at the first match, so a batter stored twice is
// removed from both. His position goes with him and becomes free.
void RemovePlayerFromLineup(CTeam& team, int order, int playerId) {
    for (int i = 0; i < SLOT_COUNT; ++i)
        if (CLineupEntry* entry = team.LineupEntry(order, i); entry && entry->m_playerId == playerId) {
            entry->m_playerId = 0;
            entry->m_position = 0;
        }
}

void ClearPositionInLineup(CTeam& team, int order, int position) {
    for (int i = 0; i < SLOT_COUNT; ++i)
        if (CLineupEntry* entry = team.LineupEntry(order, i); entry && entry->m_position == position)
            entry->m_position = 0;
}

// Both ends count here, so a shared edge belongs to the upper slot: y 240 gives slot 1, which the
// loop meets before slot 2. CLineupScreen::SlotAtPoint gives 0 for the same y.
int LineupSlotAtPoint(int x, int y) {
    if (x < 685 || x > 1000)
        return 0;
    for (int slot = 1; slot <= SLOT_COUNT; ++slot)
        if (y >= SlotTop(slot) && y <= SlotTop(slot) + 40)
            return slot;
    return 0;
}

int CLineupScreen::SlotAtPoint(int x, int y) {
    if (x <= 675 || x >= 1000)
        return 0;
    for (int slot = 1; slot <= SLOT_COUNT; ++slot)
        if (y > SlotTop(slot) && y < SlotTop(slot) + 40)
            return slot;
    return 0;
}

CLineupScreen::CLineupScreen(CTeam& team) : CStaffScreenFrame(team, LINEUP_LAYOUT) { Draw(); }

// Takes the index 0..8, not the slot number. An index without an entry reads as 0, the same as an
// empty slot.
int CLineupScreen::PlayerInSlot(int index) const {
    const CLineupEntry* entry = m_team->LineupEntry(m_lineupIndex, index);
    return entry ? entry->m_playerId : 0;
}

void CLineupScreen::AskPosition(int slot, int playerId) {
    const CPlayer* player = m_team->FindPlayer(playerId);
    if (player == nullptr)
        return;
    // Orders 1 and 3 are the ones named with +DH in ORDER_NAMES.
    const bool withDesignatedHitter = m_lineupIndex == 1 || m_lineupIndex == 3;
    const int position = ChoosePlayerPosition(ShortName(*player), false, withDesignatedHitter);
    // Must come before the position is stored: done afterwards, it would erase the one just given
    // to this slot. The batter who held the position stays in the order without one.
    ClearPositionInLineup(*m_team, m_lineupIndex, position);
    if (CLineupEntry* entry = m_team->LineupEntry(m_lineupIndex, slot - 1))
        entry->m_position = static_cast<uint8_t>(position);
}

void CLineupScreen::SetSlot(int slot, int playerId) {
    CLineupEntry* entry = m_team->LineupEntry(m_lineupIndex, slot - 1);
    if (entry == nullptr)
        return;
    // Comes before the id is stored, or it would empty the slot just filled. A batter dropped on
    // his own slot loses his position here and is asked for it again.
    RemovePlayerFromLineup(*m_team, m_lineupIndex, playerId);
    entry->m_playerId = static_cast<uint16_t>(playerId);
    AskPosition(slot, playerId);
}

void CLineupScreen::ClearSlot(int slot) {
    if (CLineupEntry* entry = m_team->LineupEntry(m_lineupIndex, slot - 1))
        entry->m_playerId = 0;
}

// Takes indexes 0..8. Whole entries are swapped, so both batters keep their positions and no
// question is asked.
void CLineupScreen::ExchangeSlots(int first, int second) {
    CLineupEntry* a = m_team->LineupEntry(m_lineupIndex, first);
    CLineupEntry* b = m_team->LineupEntry(m_lineupIndex, second);
    if (a && b)
        std::swap(*a, *b);
}

void CLineupScreen::ChangeSlotPosition(int slot) {
    if (slot < 1 || slot > SLOT_COUNT)
        return;
    const int id = PlayerInSlot(slot - 1);
    if (id != 0)
        AskPosition(slot, id);
}

void CLineupScreen::DropFromPlace(int source, int target) {
    // Target 0 means the batter was dropped outside the slots, which takes him out of the order.
    if (target == 0)
        ClearSlot(source);
    else
        ExchangeSlots(target - 1, source - 1);
}

void CLineupScreen::HandleRightClick(int x, int y) {
    // Allowed on any team and not a change to ask about: the opener's save keeps it.
    const int slot = LineupSlotAtPoint(x, y);
    if (slot == 0)
        return;
    ChangeSlotPosition(slot);
    Draw();
}

void CLineupScreen::DrawPlaces() {
    DrawOrderPanels(m_buttons, CMD_LINEUP_AUTO, "Generate Auto-Lineup");
    DrawLineup();
}

void CLineupScreen::DrawLineup() {
    SelectPanelTile(14);
    DrawFramedPanel(675, 140, 330, 420, 220);
    g_colorIndex = DARK_BLUE;
    // Nine lines, one at the top of each slot from 200 to 520; the last slot ends at 560, the
    // panel's own bottom (140 + 420).
    for (int y = 200; y <= 520; y += 40)
        DrawLine(680, y, 1000, y);
    SelectFontIndex(16);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    Text(840, 160, RED, std::string("Lineup ") + LineupOrderName(m_lineupIndex));
    SetTextAlignment(TEXT_ALIGN_LEFT);
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
        const int top = SlotTop(slot);
        SelectFontIndex(16);
        Text(685, top + 9, RED, IntToString(slot) + ")");
        const CLineupEntry* entry = m_team->LineupEntry(m_lineupIndex, slot - 1);
        // An id the team cannot find leaves just the slot's number on the row, the same as an
        // empty slot.
        const CPlayer* player = entry ? m_team->FindPlayer(entry->m_playerId) : nullptr;
        if (player == nullptr)
            continue;
        Text(715, top + 2, BLACK, std::string(1, player->m_bats) + "  " + ShortName(*player));
        // A damaged position byte shows nothing.
        if (entry->m_position >= 1 && entry->m_position <= DESIGNATED_HITTER)
            Text(955, top + 2, POSITION_COLOR, PositionAbbrev(entry->m_position));
        const auto& line = player->m_seasonBatting;
        SelectFontIndex(1);
        Text(715, top + 25, DARK_BLUE,
             FormatDecimal(line.m_avg, 3) + " AVG    " + IntToString(line.m_homeRuns) + " HR    " +
                 IntToString(line.m_rbi) + " RBI    " + IntToString(line.m_stolenBases) + " SB");
    }
}

bool CLineupScreen::HandleCommand(int code) {
    if (code >= CMD_LINEUP_ORDER_FIRST && code <= CMD_LINEUP_ORDER_LAST) {
        // A change of view alone: the team is untouched, so there is no MarkChanged.
        m_lineupIndex = code - CMD_LINEUP_ORDER_FIRST;
        Draw();
        return true;
    }
    if (code != CMD_LINEUP_AUTO)
        return false;
    // Shown before the lineups are set, and it offers no way back: they are set once the message
    // is closed.
    ShowMessage("Make sure your depth charts are filled properly.", "Otherwise Auto-Lineup will not work.");
    m_team->AutoSetLineups(true);
    m_team->BuildOrganizationList();
    RebuildPlayerList();
    MarkChanged();
    Draw();
    return true;
}
