// The pre-game screen: both lineups and starters with their lines, MATCHUPS and the buttons.
#include "gamescreen/PregameScreen.h"

#include <algorithm>
#include <string>

#include "common/InningRate.h"
#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/GameCodes.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "platform/window.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {

constexpr int WHITE = 100;
constexpr int HOT_COLD_BATTER_SWING = 15;
constexpr int HOT_COLD_STARTER_SWING = 20;
constexpr int VALUE_AS_STARTER = 0;
// These three constants are indexes into m_overallValues, not ratings themselves.
constexpr int VALUE_VS_LEFT_PITCHING = 4;
constexpr int VALUE_VS_RIGHT_PITCHING = 5;
// The ratio is tested with a strict "below", so a lead of exactly this size already counts: 103
// against 100 is an edge.
constexpr double EDGE_RATIO = 1.03;
constexpr int ROW_WIDTH = 300;
constexpr int MATCHUP_CENTRE = 510;

// Returns the swing as a signed amount to add. A player who is neither hot nor cold gets 0, so his
// value stands as it is.
int FormSwing(const CPlayer& player, int swing) {
    if (player.m_hotCold == FORM_HOT)
        return swing;
    if (player.m_hotCold == FORM_COLD)
        return -swing;
    return 0;
}

bool HasForm(const CPlayer& player) { return player.m_hotCold == FORM_HOT || player.m_hotCold == FORM_COLD; }

void Text(int x, int y, int color, const std::string& text) {
    SetTextColorIndex(color);
    DrawScreenText(x, y, text);
}

// A hot row sits on preback2, a cold one on preback3, both under a lighter row; any other
// row is the plain translucent row.
void DrawRow(const CPlayer* player, int x, int y, int height) {
    // A null player takes the plain branch, so a caller can pass null to suppress the hot or cold
    // picture.
    if (player != nullptr && HasForm(*player)) {
        const CSurface* picture =
            player->m_hotCold == FORM_HOT ? g_preback2Surface.get() : g_preback3Surface.get();
        // The picture has to go down before the translucent panel, which is blended over it and
        // keeps the text readable.
        BlitSurfaceKeyed(picture, x, y, ROW_WIDTH, height, 1000);
        SelectPanelTile(4);
        DrawTranslucentPanel(x, y, ROW_WIDTH, height, 80);
    } else {
        SelectPanelTile(1);
        DrawTranslucentPanel(x, y, ROW_WIDTH, height, 170);
    }
}

// A hand of 0 becomes a blank; otherwise a NUL character would end up inside the string in front
// of the name.
std::string HandAndName(char hand, const CPlayer& player) {
    return std::string(1, hand == 0 ? ' ' : hand) + "  " + player.FullName();
}

// A template, so that it takes any batting line type with these three counters. The caller passes
// the average separately.
template <typename Line> std::string BattingFigures(const Line& line, double average) {
    return FormatDecimal(average, 3) + ", " + IntToString(line.m_homeRuns) + " HR, " +
           IntToString(line.m_rbi) + " RBI, " + IntToString(line.m_atBats) + " AB.";
}

} // namespace

EMatchupEdge MatchupEdge(int visitors, int home) {
    if (visitors == home)
        return EMatchupEdge::Even;
    const EMatchupEdge larger = visitors > home ? EMatchupEdge::Visitors : EMatchupEdge::Home;
    const int high = std::max(visitors, home);
    const int low = std::min(visitors, home);
    // With a negative smaller value the ratio would turn negative and read as even: 10 against -5
    // gives -2, which is below 1.03. Returning here also keeps a zero out of the division.
    if (low <= 0)
        return larger;
    // The cast is needed because integer division would cut 110 / 100 down to 1 and call it even.
    // With it, 72 against 70 is about 1.029 and even, while 73 against 70 is about 1.043 and an
    // edge.
    return static_cast<double>(high) / low < EDGE_RATIO ? EMatchupEdge::Even : larger;
}

// The opposing starter's throwing hand selects which rating is read, then the batter's form shifts
// it. A cold batter rated 80 against left-handers comes out at 65 when a left-hander starts.
int BatterMatchupValue(const CPlayer& batter, const CPlayer* opposingStarter) {
    const bool leftHander = opposingStarter != nullptr && opposingStarter->m_throws == 'L';
    return batter.m_overallValues[leftHander ? VALUE_VS_LEFT_PITCHING : VALUE_VS_RIGHT_PITCHING] +
           FormSwing(batter, HOT_COLD_BATTER_SWING);
}

int StarterMatchupValue(const CPlayer& starter) {
    return starter.m_overallValues[VALUE_AS_STARTER] + FormSwing(starter, HOT_COLD_STARTER_SWING);
}

// Drawing here also fills m_buttons, so the buttons exist before Run takes its first turn.
CPregameScreen::CPregameScreen(CGameState& game) : m_game(game) { Draw(); }

void CPregameScreen::Draw() {
    BeginScreenBatch();
    PreDrawHook();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1024, 768, 1000);
    DrawFramedPanel(110, 40, 800, 710, 200);
    DrawTeam(VISITORS, 110);
    DrawTeam(HOME, 560);
    // DrawTeam leaves m_team on the home side. It is cleared because it means something only while
    // a column is being drawn; DrawMatchups fetches both teams itself.
    m_team = nullptr;
    DrawMatchups();

    // CONTINUE GAME comes first so that it holds the focus and Enter starts the game.
    m_buttons.Clear();
    m_buttons.Add(380, 680, 640, 710, CMD_CLOSE, true, "CONTINUE GAME");
    // m_humanControl is a flat array with two entries per kind of control, indexed by kind * 2 +
    // side. One human side in charge of its substitutions is enough to offer the way back to the
    // lineups.
    const bool humanSubstitutions = m_game.m_humanControl[CONTROL_SUBSTITUTIONS * 2 + VISITORS] != 0 ||
                                    m_game.m_humanControl[CONTROL_SUBSTITUTIONS * 2 + HOME] != 0;
    if (humanSubstitutions)
        m_buttons.Add(380, 720, 500, 740, PREGAME_BACK_TO_LINEUPS, false, "Back to Lineups");
    m_buttons.Add(520, 720, 640, 740, PREGAME_CANCEL_GAME, false, "Cancel Game");
    m_buttons.DrawAll();
    // Button 0 was added unconditionally above, so At(0) needs no null check. Adding another
    // button before it would move both the focus and the Enter key.
    m_buttons.m_focusedButton = 0;
    m_buttons.At(0)->Focus();
    PostDrawHook();
    EndScreenBatch();
}

// Draws one side's column from the top down. m_team must be set before the rows, because
// DrawBatterRow looks up positions through it; a missing team leaves its column empty.
void CPregameScreen::DrawTeam(int team, int x) {
    m_team = m_game.m_teams[team].get();
    if (m_team == nullptr)
        return;
    int y = 40;
    DrawTeamLogo(m_team->m_number, x + 150, y + 10, 50, 50);
    SelectFontIndex(2);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(WHITE);
    DrawShadowedText(x + 175, y + 65, m_team->GetName() + " Lineup");
    x += 25;
    y += 100;
    // Row tops run 140, 190, 240 and so on. DrawMatchups computes its own heights to match, so a
    // change to the spacing here has to be made there too.
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot, y += 50)
        DrawBatterRow(FindLineupPlayer(*m_team, slot), slot, x, y);
    y += 10;
    SelectFontIndex(5);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(6);
    DrawShadowedText(x + 150, y, "STARTING PITCHER");
    y += 20;
    // Entry 0 of m_fielders is taken as the starting pitcher, here and in DrawMatchups. It may be
    // null, which DrawStarterRow handles.
    DrawStarterRow(m_team->m_fielders[0], x, y);
}

void CPregameScreen::DrawBatterRow(const CPlayer* player, int slot, int x, int y) {
    // A spot without a player is an empty row: nothing is read through it.
    const bool marked = player != nullptr && !player->m_isPitcher && HasForm(*player);
    // An unmarked batter is passed as null to get the plain row. Otherwise a pitcher in the
    // batting order who is hot or cold would get a form picture above a line of season or
    // postseason figures.
    DrawRow(marked ? player : nullptr, x, y, 45);
    SelectFontIndex(1);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    Text(x + 10, y + 5, WHITE, IntToString(slot + 1) + ") ");
    if (player == nullptr)
        return;
    Text(x + 30, y + 5, WHITE, HandAndName(player->m_bats, *player));
    // The position comes from the team's lineup slot, not from the player's own record.
    Text(x + 220, y + 5, 6, PositionAbbrev(LineupSlot(*m_team, slot).m_position));
    std::string line;
    // Form takes precedence over the kind of game: a marked batter shows his recent games even in
    // the postseason.
    if (marked) {
        const CBattingLine& recent = player->m_recentBatting;
        line = "Last " + IntToString(player->m_formGames) + " games: " + IntToString(recent.m_hits) + "-" +
               IntToString(recent.m_atBats) + ", " + FormatDecimal(recent.m_avg, 3) + ", " +
               IntToString(recent.m_homeRuns) + " HR, " + IntToString(recent.m_rbi) + " RBI.";
    } else if (m_game.m_postseasonGame) {
        line =
            "Postseason: " + BattingFigures(player->m_battingPostseason, player->m_battingPostseason.m_avg);
    } else {
        line = "Season: " + BattingFigures(player->m_seasonBatting, player->m_seasonBatting.m_avg);
    }
    Text(x + 30, y + 25, 7, line);
}

void CPregameScreen::DrawStarterRow(const CPlayer* starter, int x, int y) {
    // Unlike a batter's row, this one passes the starter straight on, so his form alone decides
    // the picture and, below, the choice of the recent line.
    DrawRow(starter, x, y, 50);
    if (starter == nullptr)
        return;
    SelectFontIndex(1);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    Text(x + 30, y + 5, WHITE, HandAndName(starter->m_throws, *starter));
    std::string line;
    if (HasForm(*starter)) {
        const CPitchingLine& recent = starter->m_recentPitching;
        // The digit after the point counts thirds of an inning and is no decimal fraction: 6
        // innings and 2 thirds read "6.2 IP".
        line = "Last " + IntToString(starter->m_formGames) + " games: " + IntToString(recent.m_wins) + "-" +
               IntToString(recent.m_losses) + ", " + FormatEra(recent) + " ERA, " +
               IntToString(recent.m_innings) + "." + IntToString(recent.m_thirds) + " IP.";
    } else if (m_game.m_postseasonGame) {
        const CPitchingLine& post = starter->m_pitchingPostseason;
        line = "Postseason: " + IntToString(post.m_gamesStarted) + " GS, " + IntToString(post.m_wins) + "-" +
               IntToString(post.m_losses) + ", " + FormatEra(post) + " ERA.";
    } else {
        const CSeasonPitchingLine& season = starter->m_seasonPitching;
        line = "Season: " + IntToString(season.m_gamesStarted) + " GS, " + IntToString(season.m_wins) + "-" +
               IntToString(season.m_losses) + ", " + FormatEra(season) + " ERA.";
    }
    Text(x + 30, y + 25, 7, line);
}

// Compares the sides slot by slot, then starter against starter. The heading is drawn before the
// null check, so it appears even when a team is missing.
void CPregameScreen::DrawMatchups() {
    SelectFontIndex(5);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(6);
    DrawShadowedText(MATCHUP_CENTRE, 112, "MATCHUPS");
    const CTeam* visitors = m_game.m_teams[VISITORS].get();
    const CTeam* home = m_game.m_teams[HOME].get();
    if (visitors == nullptr || home == nullptr)
        return;
    const CPlayer* visitingStarter = visitors->m_fielders[0];
    const CPlayer* homeStarter = home->m_fielders[0];
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
        const CPlayer* visitor = FindLineupPlayer(*visitors, slot);
        const CPlayer* homeBatter = FindLineupPlayer(*home, slot);
        // Without both batters there is nothing to compare. The height is derived from the slot
        // number, so a skipped slot leaves a gap and the later verdicts stay beside their rows.
        if (visitor == nullptr || homeBatter == nullptr)
            continue;
        // The starters are crossed over: each batter is rated against the other side's pitcher.
        // Slot 0 gives a height of 142, just below its row's top at 140.
        DrawVerdict(MatchupEdge(BatterMatchupValue(*visitor, homeStarter),
                                BatterMatchupValue(*homeBatter, visitingStarter)),
                    92 + 50 * (slot + 1));
    }
    if (visitingStarter != nullptr && homeStarter != nullptr)
        DrawVerdict(MatchupEdge(StarterMatchupValue(*visitingStarter), StarterMatchupValue(*homeStarter)),
                    624);
}

// Dereferences the favoured team without a check, relying on DrawMatchups having returned early if
// either team was missing.
void CPregameScreen::DrawVerdict(EMatchupEdge edge, int y) {
    SelectFontIndex(5);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(WHITE);
    if (edge == EMatchupEdge::Even) {
        DrawShadowedText(MATCHUP_CENTRE, y + 10, "EVEN");
        return;
    }
    const CTeam& side = *m_game.m_teams[edge == EMatchupEdge::Visitors ? VISITORS : HOME];
    DrawTeamLogo(side.m_number, 490, y, 40, 40);
    DrawShadowedText(507, y + 10, side.GetAbbreviation());
}

// Takes input turns until a command arrives. It never redraws the screen itself; commands it has
// no case for go back to the caller as 1.
int CPregameScreen::Run() {
    for (;;) {
        m_buttons.TakeDialogTurn(EDialogMessage::UnlessPressed);
        // The window's close or a stopped program plays no game: nothing of it has counted yet.
        if (g_command == CMD_QUIT) {
            g_command = CMD_NONE;
            m_game.m_ready = false;
            return 0;
        }
        // The code is copied because g_command is global and is cleared before returning, so that
        // the caller does not act on the same command again.
        const int code = g_command;
        if (code == CMD_NONE)
            continue;
        g_command = CMD_NONE;
        // Cancelling returns 0 just as continuing does; the cleared m_ready is what tells the two
        // apart.
        if (code == PREGAME_CANCEL_GAME) {
            m_game.m_ready = false;
            return 0;
        }
        // Any other command, a redraw among them, sets the lineups again.
        return code == CMD_CLOSE ? 0 : 1;
    }
}
