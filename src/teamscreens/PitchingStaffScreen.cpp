// The pitching staff screen: the spot table, the staff column and the staff buttons.
#include "teamscreens/PitchingStaffScreen.h"

#include <optional>

#include "common/InningRate.h"
#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "screens/PlayerListPanel.h"
#include "ui/MessagePanel.h"
#include "ui/PanelLeagueUi.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
constexpr int RED = 2;
constexpr int DARK_BLUE = 1;
constexpr int SEPARATOR = 5;
constexpr int BLACK = 0;
constexpr int COLUMN_LEFT = 675;
constexpr int COLUMN_WIDTH = 330;
constexpr int SPOT_LEFT = 675;
constexpr int SPOT_RIGHT = 950;
constexpr int ROW_HEIGHT = 25;
constexpr int PITCHING_STATS_DISPLAY = 3;

enum class EStaffGroup { Rotation, SpotStarter, MopUp, Middle, SetUp, Closer };

// Spots 1..17: where each is stored and where its row stands.
struct CStaffSpot {
    EStaffGroup group;
    int slot;
    int top;
};
constexpr CStaffSpot SPOTS[STAFF_SPOT_COUNT] = {
    {EStaffGroup::Rotation, 0, 165}, {EStaffGroup::Rotation, 1, 190}, {EStaffGroup::Rotation, 2, 215},
    {EStaffGroup::Rotation, 3, 240}, {EStaffGroup::Rotation, 4, 265}, {EStaffGroup::SpotStarter, 0, 315},
    {EStaffGroup::MopUp, 0, 365},    {EStaffGroup::MopUp, 1, 390},    {EStaffGroup::MopUp, 2, 415},
    {EStaffGroup::Middle, 0, 465},   {EStaffGroup::Middle, 1, 490},   {EStaffGroup::Middle, 2, 515},
    {EStaffGroup::Middle, 3, 540},   {EStaffGroup::SetUp, 0, 590},    {EStaffGroup::SetUp, 1, 615},
    {EStaffGroup::Closer, 0, 665},   {EStaffGroup::Closer, 1, 690},
};

// The column's framed panels, top to bottom.
struct CStaffPanel {
    int top;
    int height;
    const char* heading;
};
constexpr CStaffPanel PANELS[] = {{140, 150, "Starting Rotation:"}, {290, 50, "Spot Starter:"},
                                  {340, 100, "Mopup Reliever:"},    {440, 125, "Middle Reliever:"},
                                  {565, 75, "Set-Up Reliever:"},    {640, 75, "Closer:"}};

struct CStaffButton {
    int left, top, right, bottom, command;
    const char* caption;
};
constexpr CStaffButton STAFF_BUTTONS[] = {
    {765, 60, 885, 80, CMD_STAFF_ROTATION_SIZE, "Rotation Size:"},
    {765, 85, 885, 105, CMD_STAFF_NEXT_STARTER, "Next Starter:"},
    {700, 110, 980, 135, CMD_STAFF_AUTO_STAFF, "Generate Auto-Staff"},
};

const CStaffFrameLayout STAFF_LAYOUT = {PLAYER_LIST_ACTIVE_PITCHERS,
                                        PITCHING_STATS_DISPLAY,
                                        90,
                                        45,
                                        693,
                                        90,
                                        720,
                                        570,
                                        35,
                                        375,
                                        724,
                                        15,
                                        {"Use drag&drop to fill/clear/exchange spots.",
                                         "Left-click on any player to open player viewer.", nullptr}};

void Text(int x, int y, int color, const std::string& text) {
    SetTextColorIndex(color);
    DrawScreenText(x, y, text);
}
} // namespace

int StaffSpotTop(int spot) {
    if (spot < 1 || spot > STAFF_SPOT_COUNT)
        return 0;
    return SPOTS[spot - 1].top;
}

CPitchingStaffScreen::CPitchingStaffScreen(CTeam& team) : CStaffScreenFrame(team, STAFF_LAYOUT) { Draw(); }

int16_t* CPitchingStaffScreen::SpotSlot(int spot) const {
    if (spot < 1 || spot > STAFF_SPOT_COUNT)
        return nullptr;
    const CStaffSpot& place = SPOTS[spot - 1];
    CTeam& team = *m_team;
    switch (place.group) {
    case EStaffGroup::Rotation:
        return &team.m_rotation[place.slot];
    case EStaffGroup::SpotStarter:
        return &team.m_spotStarter;
    case EStaffGroup::MopUp:
        return &team.m_mopUpRelievers[place.slot];
    case EStaffGroup::Middle:
        return &team.m_middleRelievers[place.slot];
    case EStaffGroup::SetUp:
        return &team.m_setupRelievers[place.slot];
    case EStaffGroup::Closer:
        return &team.m_closers[place.slot];
    }
    return nullptr;
}

int CPitchingStaffScreen::PlayerInSpot(int spot) const {
    const int16_t* slot = SpotSlot(spot);
    return slot ? *slot : 0;
}

void CPitchingStaffScreen::SetSpot(int spot, int playerId) {
    int16_t* slot = SpotSlot(spot);
    if (slot == nullptr)
        return;
    *slot = static_cast<int16_t>(playerId);
    // A cancel, or a text that is no number (refused), keeps the percentage.
    if (spot != STAFF_SPOT_STARTER)
        return;
    if (const std::optional<int> pct = PromptForNumber("Enter spot start pct. :", "(1-100)"))
        m_team->m_spotStartPct = static_cast<uint8_t>(KeptPercent(*pct));
}

void CPitchingStaffScreen::ClearSpot(int spot) {
    int16_t* slot = SpotSlot(spot);
    if (slot == nullptr)
        return;
    *slot = 0;
    if (spot == STAFF_SPOT_STARTER)
        m_team->m_spotStartPct = 0;
}

void CPitchingStaffScreen::MoveSpot(int source, int target) {
    const int moving = PlayerInSpot(source);
    const int held = PlayerInSpot(target);
    if (held != 0) {
        SetSpot(target, moving);
        SetSpot(source, held);
    } else {
        ClearSpot(source);
        SetSpot(target, moving);
    }
}

void CPitchingStaffScreen::DropFromPlace(int source, int target) {
    if (target == 0)
        ClearSpot(source);
    else
        MoveSpot(source, target);
}

int CPitchingStaffScreen::SpotAtPoint(int x, int y) {
    if (x <= SPOT_LEFT || x >= SPOT_RIGHT)
        return 0;
    for (int spot = 1; spot <= STAFF_SPOT_COUNT; ++spot) {
        const int top = StaffSpotTop(spot);
        if (y > top && y < top + ROW_HEIGHT)
            return spot;
    }
    return 0;
}

int CPitchingStaffScreen::SpotAtMouse() const { return SpotAtPoint(GetMouseX(), GetMouseY()); }

void CPitchingStaffScreen::DrawPlaces() {
    SelectPanelTile(14);
    DrawFramedPanel(675, 50, 330, 90, 220);
    for (const CStaffButton& button : STAFF_BUTTONS)
        m_buttons.Add(button.left, button.top, button.right, button.bottom, button.command, false,
                      button.caption);
    SelectFontIndex(2);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    // Shown as stored, even when damaged: the next press steps it back into range.
    Text(900, 56, DARK_BLUE, IntToString(m_team->m_rotationSize));
    Text(900, 81, DARK_BLUE, IntToString(m_team->m_nextStarter));
    DrawStaff();
}

void CPitchingStaffScreen::DrawStaff() {
    SelectPanelTile(14);
    SelectFontIndex(9);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    for (const CStaffPanel& panel : PANELS) {
        DrawFramedPanel(COLUMN_LEFT, panel.top, COLUMN_WIDTH, panel.height, 220);
        Text(685, panel.top + 5, RED, panel.heading);
    }
    for (int spot = 1; spot <= STAFF_SPOT_COUNT; ++spot) {
        const CStaffSpot& place = SPOTS[spot - 1];
        const int top = place.top;
        g_colorIndex = SEPARATOR;
        DrawLine(680, top, 1005, top);
        if (place.group != EStaffGroup::SpotStarter)
            Text(685, top + 4, RED, IntToString(place.slot + 1) + ".");
        const CPlayer* player = m_team->FindPlayer(PlayerInSpot(spot));
        if (player == nullptr)
            continue;
        std::string name = std::string(1, player->m_throws) + "  " + ShortName(*player);
        if (place.group == EStaffGroup::SpotStarter)
            name += "  (" + IntToString(m_team->m_spotStartPct) + "%)";
        Text(705, top + 4, BLACK, name);
        const auto& line = player->m_seasonPitching;
        const std::string era = FormatEra(line) + " ERA";
        if (place.group == EStaffGroup::Closer)
            Text(875, top + 4, DARK_BLUE, IntToString(line.m_saves) + " SV, " + era);
        else
            Text(875, top + 4, DARK_BLUE,
                 IntToString(line.m_wins) + "-" + IntToString(line.m_losses) + ", " + era);
    }
}

bool CPitchingStaffScreen::HandleCommand(int code) {
    CTeam& team = *m_team;
    switch (code) {
    case CMD_STAFF_AUTO_STAFF:
        team.AutoSetPitchingStaff(true);
        // The automatic staff leaves the list holding the active roster only.
        team.BuildOrganizationList();
        RebuildPlayerList();
        break;
    case CMD_STAFF_NEXT_STARTER:
        if (MayChangeTeamSettings(team)) {
            const int next = team.m_nextStarter + 1;
            team.m_nextStarter = next > team.m_rotationSize || next > 255 ? 1 : static_cast<uint8_t>(next);
        }
        break;
    case CMD_STAFF_ROTATION_SIZE:
        if (MayChangeTeamSettings(team)) {
            // Any size beyond 5, a damaged byte too, rejoins the cycle at 3.
            team.m_rotationSize =
                team.m_rotationSize >= 5 ? 3 : static_cast<uint8_t>(team.m_rotationSize + 1);
            if (team.m_nextStarter > team.m_rotationSize)
                team.m_nextStarter = team.m_rotationSize;
        }
        break;
    default:
        return false;
    }
    MarkChanged();
    Draw();
    return true;
}
