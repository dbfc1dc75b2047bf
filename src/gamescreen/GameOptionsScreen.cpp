// GAME OPTIONS: the panel over the field, its thirteen options and CONTINUE.
#include "gamescreen/GameOptionsScreen.h"

#include <algorithm>
#include <cstring>

#include "engine/GameState.h"
#include "league/GameCodes.h"
#include "league/League.h"
#include "league/Park.h"
#include "league/Team.h"
#include "platform/window.h"
#include "playbyplay/Announcer.h"
#include "screens/PickLists.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {

// The area under the panel that every later drawing puts back first.
constexpr int SAVED_LEFT = 210;
constexpr int SAVED_TOP = 100;
// The area runs from x 210 to 1010 and y 100 to 700 and so holds the whole panel, 600 by 570 from
// the same corner. Anything drawn outside it would not be put back by the next drawing.
constexpr int SAVED_WIDTH = 800;
constexpr int SAVED_HEIGHT = 600;
constexpr int WHITE = 100;
constexpr int PBP_SPEED_MIN = 1;
constexpr int PBP_SPEED_MAX = 5;

// Indexed by control area, so the order has to follow the area codes that DrawControlBox counts
// through.
const char* const CONTROL_CAPTIONS[] = {"Offense:", "Defense:", "Substitutions:", "Base Running:"};
const char* const SPEED_NAMES[] = {"Very Slow", "Slow", "Normal", "Fast", "Very Fast"};

void ValueText(int x, int y, const std::string& text) {
    SelectFontIndex(1);
    SetTextColorIndex(WHITE);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    DrawScreenText(x, y, text);
}

const char* YesNo(bool on) { return on ? "Yes" : "No"; }

} // namespace

std::string ControlValueText(const CTeam& team, bool human) {
    if (!human)
        return "Computer";
    const std::string manager = team.GetManager();
    return manager.empty() ? "Human" : manager;
}

// The effective speed, not the stored one, picks the name: it lies in 1..5, so taking off the
// minimum gives the index. Speed 3 reads SPEED_NAMES[2], "Normal".
std::string PbpSpeedText(int stored) { return SPEED_NAMES[GetEffectivePbpSpeed(stored) - PBP_SPEED_MIN]; }

// Steps from the effective speed, so one click also replaces an out-of-range stored speed with a
// valid one. 3 becomes 4, and 5 wraps to 1.
int NextPbpSpeed(int stored) {
    const int speed = GetEffectivePbpSpeed(stored);
    return speed >= PBP_SPEED_MAX ? PBP_SPEED_MIN : speed + 1;
}

// The field must already be on the display: the first Draw, run here, saves what lies under the
// panel, and each later one starts from that picture.
CGameOptionsScreen::CGameOptionsScreen(CGameState& game)
    : m_game(game), m_savedBackground(SAVED_LEFT, SAVED_TOP, SAVED_WIDTH, SAVED_HEIGHT) {
    Draw();
}

CGameOptionsScreen::~CGameOptionsScreen() = default;

// Builds everything anew from the game's present state, buttons included, so Run only has to call
// it after a change for the new values to show.
void CGameOptionsScreen::Draw() {
    // The fade darkens the field once; the panel is then always drawn on that picture, so
    // its translucent parts never darken click after click.
    m_savedBackground.SaveOrRestore();
    BeginScreenBatch();
    PreDrawHook();

    SelectPanelTile(10);
    DrawPanel(210, 100, 600, 570, 200);
    SelectFontIndex(2);
    SetTextColorIndex(WHITE);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawShadowedText(510, 110, "GAME OPTIONS");
    g_colorIndex = 4;
    DrawLine(220, 145, 800, 145);

    const CTeam* visitors = m_game.m_teams[VISITORS].get();
    const CTeam* home = m_game.m_teams[HOME].get();
    if (visitors != nullptr)
        DrawTeamLogo(visitors->m_number, 285, 160, 150, 150);
    if (home != nullptr)
        DrawTeamLogo(home->m_number, 585, 160, 150, 150);
    SelectFontIndex(2);
    SetTextColorIndex(WHITE);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawShadowedText(510, 225, "VS");
    SelectFontIndex(5);
    if (visitors != nullptr)
        DrawShadowedText(360, 320, visitors->GetName());
    if (home != nullptr)
        DrawShadowedText(660, 320, home->GetName());

    // Emptied before the control boxes, which add their own buttons; otherwise each redraw would
    // add a second set on top of the first.
    m_buttons.Clear();
    DrawControlBox(VISITORS, 235);
    DrawControlBox(HOME, 535);

    SelectPanelTile(1);
    DrawPanel(235, 505, 550, 95, 200);
    m_buttons.Add(245, 515, 345, 535, OPTION_PARK, false, "Park:");
    ValueText(360, 517, m_game.m_park ? m_game.m_park->GetName() : std::string());
    m_buttons.Add(545, 515, 645, 535, OPTION_USE_DH, false, "Use DH:");
    ValueText(660, 517, YesNo(m_game.m_useDH));
    m_buttons.Add(245, 540, 345, 560, OPTION_PBP_SPEED, false, "PbP Speed:");
    ValueText(360, 542, PbpSpeedText(g_league ? g_league->m_pbpSpeed : 0));
    m_buttons.Add(545, 540, 645, 560, OPTION_WARMUP_RULE, false, "Warmup Rule:");
    ValueText(660, 542, YesNo(m_game.m_warmUpRule));
    const bool internet = g_league && g_league->m_isInternetLeague != 0;
    // Games that do not count and internet leagues get no scoreboard button. Apply does not test
    // this itself, so leaving the button out is what withholds the option.
    if (!m_game.m_nonCounting && !internet) {
        m_buttons.Add(245, 570, 410, 590, OPTION_SCOREBOARD, false, "Out Of Town Scoreboard:");
        ValueText(415, 573,
                  m_game.m_outOfTownScoreboard ? "YES (Todays games will be simulated while playing)"
                                               : "NO (Todays games will not be simulated while playing)");
    }
    // As tall as the pre-game screen's "CONTINUE GAME": the two big captions share one size.
    m_buttons.Add(410, 630, 610, 660, CMD_CLOSE, true, "CONTINUE");

    m_buttons.DrawAll();
    // Every redraw puts the focus back on the first button added, the visitors' offense, whichever
    // option was just changed.
    m_buttons.m_focusedButton = 0;
    if (CScreenButton* first = m_buttons.At(0))
        first->Focus();
    PostDrawHook();
    EndScreenBatch();
}

// Adds four buttons, one for each control area, 25 pixels apart. The button's code is the side's
// first code plus the area, which Apply takes apart again: the home side's substitutions are 5 + 2
// = 7. Without a team the buttons stand there with no values beside them.
void CGameOptionsScreen::DrawControlBox(int team, int left) {
    SelectPanelTile(1);
    DrawPanel(left, 365, 250, 135, 200);
    const CTeam* side = m_game.m_teams[team].get();
    const int firstCode = team == VISITORS ? OPTION_VISITORS_OFFENSE : OPTION_HOME_OFFENSE;
    for (int area = CONTROL_OFFENSE; area <= CONTROL_BASE_RUNNING; ++area) {
        const int y = 385 + 25 * area;
        m_buttons.Add(left + 10, y, left + 125, y + 20, firstCode + area, false, CONTROL_CAPTIONS[area]);
        if (side != nullptr)
            ValueText(left + 140, y + 2,
                      ControlValueText(*side, m_game.m_humanControl[area * 2 + team] != 0));
    }
}

void CGameOptionsScreen::Apply(int code) {
    if (code >= OPTION_VISITORS_OFFENSE && code < OPTION_PARK) {
        const int team = code < OPTION_HOME_OFFENSE ? VISITORS : HOME;
        // Both sides have four codes in the same order, so the remainder gives the area for
        // either: code 7 gives (7 - 1) % 4 = 2, substitutions, and so does the visitors' code 3.
        const int area = (code - OPTION_VISITORS_OFFENSE) % 4;
        const CTeam* side = m_game.m_teams[team].get();
        // In challenge mode a computer side stays the computer's.
        const bool challenge = g_league && g_league->m_isChallengeMode != 0;
        // A missing team has no one to hand control to, so its flag stays as it is. In challenge
        // mode a human-managed side can still be switched either way.
        if (side == nullptr || (challenge && side->m_isHumanManaged == 0))
            return;
        uint8_t& flag = m_game.m_humanControl[area * 2 + team];
        // Writes exactly 0 or 1, and through the reference straight into the game, so there is
        // nothing to confirm or undo when the screen closes.
        flag = flag != 0 ? 0 : 1;
        return;
    }
    switch (code) {
    case OPTION_PARK:
        ChooseGamePark();
        break;
    case OPTION_USE_DH:
        m_game.m_useDH = !m_game.m_useDH;
        break;
    case OPTION_PBP_SPEED:
        if (g_league)
            g_league->m_pbpSpeed = NextPbpSpeed(g_league->m_pbpSpeed);
        break;
    case OPTION_WARMUP_RULE:
        m_game.m_warmUpRule = !m_game.m_warmUpRule;
        break;
    case OPTION_SCOREBOARD:
        m_game.m_outOfTownScoreboard = !m_game.m_outOfTownScoreboard;
        break;
    default:
        break;
    }
}

// Changes the game's park object in place instead of putting another in its stead, so the game
// keeps the same object throughout.
void CGameOptionsScreen::ChooseGamePark() {
    const int chosen = ChoosePark();
    g_command = CMD_NONE;
    // The list answers 0 on Escape, and a closed list may answer a code that names no park.
    if (!m_game.m_park || chosen < 1 || chosen > ReadParkCount())
        return;
    // The field pictures are already loaded: the game keeps the screen points and picture
    // names that go with them, and takes the new park's fences, walls, factors and crowd.
    CPark& park = *m_game.m_park;
    // The copy has to be taken before Load, which writes the new park over the same object; the
    // three arrays below are then restored from it.
    const CPark shown = park;
    park.Load(chosen);
    std::memcpy(park.m_screenPoints, shown.m_screenPoints, sizeof park.m_screenPoints);
    std::memcpy(park.m_pictureFile, shown.m_pictureFile, sizeof park.m_pictureFile);
    std::memcpy(park.m_fieldPictureFile, shown.m_fieldPictureFile, sizeof park.m_fieldPictureFile);
}

// One turn at a time: the buttons leave a code in g_command, an option code is applied, cleared
// and drawn, and other codes just lead to the next turn.
void CGameOptionsScreen::Run() {
    for (;;) {
        m_buttons.TakeDialogTurn(EDialogMessage::UnlessPressed);
        // The window's close and a stopped program take the options as they stand, as Close does.
        if (g_command == CMD_CLOSE || g_command == CMD_QUIT)
            break;
        const int code = g_command;
        if (code == CMD_REDRAW) {
            Draw();
        } else if (code >= OPTION_VISITORS_OFFENSE && code <= OPTION_SCOREBOARD) {
            Apply(code);
            g_command = CMD_NONE;
            Draw();
        }
    }
    // Cleared so that the close or quit code that ended this screen is not taken as a command by
    // the one that opened it.
    g_command = CMD_NONE;
}
