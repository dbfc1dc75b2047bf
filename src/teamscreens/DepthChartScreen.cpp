// The depth charts screen: the chart and position buttons, one position's row of five entries.
#include "teamscreens/DepthChartScreen.h"

#include <optional>

#include "common/helpers.h"
#include "league/Player.h"
#include "league/Team.h"
#include "teamscreens/LineupScreen.h"
#include "ui/MessagePanel.h"
#include "ui/PanelLeagueUi.h"
#include "ui/drawing.h"

namespace {
// Draws one position's depth chart as five entries and turns clicks and drops into changes of the
// team's own chart records. m_chartIndex and m_position say which row is on view; Entry reads
// both, so drawing, drops and right clicks work on the same row. Entries are numbered 1..5 from
// the top, with 0 for none, and Entry takes off one for the team's records. Filling one of the
// entries 3..5 also prompts for a starting percentage. HandleCommand switches the row on view or
// has the team set its charts, then redraws.
constexpr int BLACK = 0;
constexpr int DARK_BLUE = 1;
constexpr int RED = 2;
constexpr int ENTRY_COUNT = 5;
constexpr int FIRST_UTILITY_ENTRY = 3;

const CStaffFrameLayout DEPTH_LAYOUT =
    BatterPlacesLayout(90, "Use right mouse button on spot to change percentage.");

// Entries 1 and 2 sit at the foot of a panel each, entries 3..5 share the third. An entry is 40
// pixels high, so the last one ends at 440 + 40 = 480, the bottom of that panel (320 + 160).
constexpr int ENTRY_TOPS[ENTRY_COUNT] = {180, 270, 360, 400, 440};
// The chart's panels span 675..1005 with their gold edge from 1000: names start at the left,
// the starting percentages and their heading end at the right, inside the edge.
constexpr int CHART_TEXT_LEFT = 690;
constexpr int CHART_TEXT_RIGHT = 994;
// Between a name and its percentage.
constexpr int NAME_GAP = 12;

// Rows 2..10 by position code.
const char* const POSITION_NAMES[] = {"Catcher",   "First Base",  "Second Base", "Third Base", "Shortstop",
                                      "Leftfield", "Centerfield", "Rightfield",  "DH"};

struct CPositionButton {
    int left, top, right, bottom;
    const char* caption;
};
// Each button is as wide as its caption needs in the buttons' font, so that the two rows
// share one size of it; both rows span the same width.
constexpr CPositionButton POSITION_BUTTONS[] = {
    {681, 500, 737, 530, "Catcher"},     {739, 500, 799, 530, "1st Base"},
    {801, 500, 865, 530, "2nd Base"},    {867, 500, 928, 530, "3rd Base"},
    {930, 500, 998, 530, "Shortstop"},   {681, 533, 759, 563, "Leftfield"},
    {761, 533, 839, 563, "Centerfield"}, {841, 533, 919, 563, "Rightfield"},
    {921, 533, 998, 563, "DH"},
};

void Text(int x, int y, int color, const std::string& text) {
    SetTextColorIndex(color);
    DrawScreenText(x, y, text);
}

// The bounds are exclusive: y 200 gives entry 1 (180..220), y 230 lies between two panels and
// gives 0, and so does y 400, the line between entries 3 and 4.
int EntryAt(int x, int y, int right) {
    if (x <= 675 || x >= right)
        return 0;
    for (int entry = 1; entry <= ENTRY_COUNT; ++entry) {
        const int top = ENTRY_TOPS[entry - 1];
        if (y > top && y < top + 40)
            return entry;
    }
    return 0;
}
} // namespace

// The first draw waits for this constructor's body: by then the member defaults are set and
// virtual calls reach this class's overrides, which they would not from the base constructor.
CDepthChartScreen::CDepthChartScreen(CTeam& team) : CStaffScreenFrame(team, DEPTH_LAYOUT) { Draw(); }

int CDepthChartScreen::EntryTop(int entry) {
    return entry >= 1 && entry <= ENTRY_COUNT ? ENTRY_TOPS[entry - 1] : 0;
}

int CDepthChartScreen::EntryAtPoint(int x, int y) { return EntryAt(x, y, 950); }
int CDepthChartScreen::EntryAtClick(int x, int y) { return EntryAt(x, y, 980); }

// Const, yet the pointer it returns leads into the team's chart and callers write through it. Out
// of range gives null, so place 0 needs no test of its own in the callers.
CDepthChartEntry* CDepthChartScreen::Entry(int entry) const {
    if (entry < 1 || entry > ENTRY_COUNT)
        return nullptr;
    return m_team->DepthChartEntry(m_chartIndex, m_position, entry - 1);
}

int CDepthChartScreen::PlayerInEntry(int entry) const {
    const CDepthChartEntry* place = Entry(entry);
    return place ? place->m_playerId : 0;
}

void CDepthChartScreen::SetEntry(int entry, int playerId) {
    CDepthChartEntry* place = Entry(entry);
    if (place == nullptr || playerId == 0)
        return;
    // The id is stored before the prompt, so a cancelled prompt leaves the new player with the
    // percentage already in the entry.
    place->m_playerId = static_cast<uint16_t>(playerId);
    if (entry < FIRST_UTILITY_ENTRY)
        return;
    const CPlayer* player = m_team->FindPlayer(playerId);
    // The name is needed for the prompt alone. A player not found on the team is looked up in
    // g_allPlayers, where id n stands at index n - 1; the range test keeps that index inside the
    // list.
    if (player == nullptr && playerId > 0 && playerId <= static_cast<int>(g_allPlayers.size()))
        player = g_allPlayers[static_cast<std::size_t>(playerId - 1)].get();
    const std::string name = player ? player->LastName() : std::string();
    // A cancel, or a text that is no number (refused), keeps the percentage.
    if (const std::optional<int> pct = PromptForNumber("Enter starting percentage for " + name + ":", "(0-100)"))
        place->m_startingPct = static_cast<uint8_t>(KeptPercent(*pct));
}

void CDepthChartScreen::ClearEntry(int entry) {
    if (CDepthChartEntry* place = Entry(entry)) {
        place->m_playerId = 0;
        place->m_startingPct = 0;
    }
}

// Ids move, percentages stay with their entry, and SetEntry asks again for an entry in 3..5.
// Exchanging entries 1 and 4 prompts once, entries 3 and 4 twice.
void CDepthChartScreen::MoveEntry(int source, int target) {
    // Both ids are read first, because the first SetEntry overwrites the target's.
    const int moving = PlayerInEntry(source);
    const int held = PlayerInEntry(target);
    if (held != 0) {
        SetEntry(target, moving);
        SetEntry(source, held);
    } else {
        ClearEntry(source);
        SetEntry(target, moving);
    }
}

void CDepthChartScreen::DropFromPlace(int source, int target) {
    if (target == 0)
        ClearEntry(source);
    else
        MoveEntry(source, target);
}

void CDepthChartScreen::HandleRightClick(int x, int y) {
    if (!MayChangeTeamSettings(*m_team))
        return;
    const int entry = EntryAtPoint(x, y);
    // This also ends a click outside the entries, which gives 0.
    if (entry < FIRST_UTILITY_ENTRY)
        return;
    // Storing the same id again is the way to reach the percentage prompt in SetEntry.
    if (const int id = PlayerInEntry(entry))
        SetEntry(entry, id);
    MarkChanged();
    Draw();
}

void CDepthChartScreen::DrawPlaces() {
    DrawOrderPanels(m_buttons, CMD_DEPTH_AUTO, "Generate Auto-Depth");
    DrawPanel(675, 490, 330, 80, 220);
    // Codes 302..310 are handed out in table order, so POSITION_BUTTONS must run from catcher to
    // DH like POSITION_NAMES; a swapped pair would open the wrong position.
    int code = CMD_DEPTH_POSITION_FIRST;
    for (const CPositionButton& button : POSITION_BUTTONS)
        m_buttons.Add(button.left, button.top, button.right, button.bottom, code++, false, button.caption);
    DrawPositionChart();
}

void CDepthChartScreen::DrawPositionChart() {
    SelectPanelTile(14);
    DrawFramedPanel(675, 140, 330, 80, 220);
    DrawFramedPanel(675, 230, 330, 80, 220);
    DrawFramedPanel(675, 320, 330, 160, 220);
    SelectFontIndex(16);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    // Keeps the index into POSITION_NAMES within 0..8; a position outside 2..10 gets the catcher's
    // heading.
    const int row = m_position >= 2 && m_position <= 10 ? m_position : 2;
    Text(CHART_TEXT_LEFT, 150, RED, std::string(POSITION_NAMES[row - 2]) + " " + LineupOrderName(m_chartIndex));
    Text(CHART_TEXT_LEFT, 239, RED, "Defensive Replacement:");
    Text(CHART_TEXT_LEFT, 329, RED, "Utility Players:");
    SelectFontIndex(1);
    SetTextAlignment(TEXT_ALIGN_RIGHT);
    Text(CHART_TEXT_RIGHT, 337, RED, "(Starting Pct.)");
    SetTextAlignment(TEXT_ALIGN_LEFT);
    g_colorIndex = DARK_BLUE;
    for (int top : ENTRY_TOPS)
        DrawLine(680, top, 1000, top);
    for (int entry = 1; entry <= ENTRY_COUNT; ++entry) {
        const CDepthChartEntry* place = Entry(entry);
        // An id the team cannot find draws nothing, like an empty entry, but stays stored.
        const CPlayer* player = place ? m_team->FindPlayer(place->m_playerId) : nullptr;
        if (player == nullptr)
            continue;
        const int y = EntryTop(entry) + 9;
        SelectFontIndex(16);
        // A utility player's percentage ends at the panel's right, whatever its value; a long
        // name gives way to it.
        int nameRight = CHART_TEXT_RIGHT;
        if (entry >= FIRST_UTILITY_ENTRY) {
            const std::string percent = "(" + IntToString(place->m_startingPct) + "%)";
            SetTextAlignment(TEXT_ALIGN_RIGHT);
            Text(CHART_TEXT_RIGHT, y, DARK_BLUE, percent);
            // With a percentage 50 pixels wide the name must end at 994 - 50 - 12 = 932, which
            // leaves it 242 pixels from 690 instead of 304.
            nameRight -= ScreenTextWidth(percent) + NAME_GAP;
            SetTextAlignment(TEXT_ALIGN_LEFT);
        }
        Text(CHART_TEXT_LEFT, y, BLACK, FitTextEnd(ShortName(*player), nameRight - CHART_TEXT_LEFT));
    }
}

bool CDepthChartScreen::HandleCommand(int code) {
    if (code >= CMD_LINEUP_ORDER_FIRST && code <= CMD_LINEUP_ORDER_LAST) {
        // Picking a chart or a position changes the view and not the team, so neither calls
        // MarkChanged.
        m_chartIndex = code - CMD_LINEUP_ORDER_FIRST;
    } else if (code >= CMD_DEPTH_POSITION_FIRST && code <= CMD_DEPTH_POSITION_LAST) {
        m_position = code - 300;
    } else if (code == CMD_DEPTH_AUTO) {
        m_team->AutoSetDepthCharts(true);
        m_team->BuildOrganizationList();
        RebuildPlayerList();
        MarkChanged();
    } else {
        return false;
    }
    Draw();
    return true;
}
