// The game screen's drawing: the whole screen in one batch, the line score on its own
// during plays, and the out-of-town scoreboard when it turns.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "common/InningRate.h"
#include "common/helpers.h"
#include "engine/Game.h"
#include "gamescreen/GameScreen.h"
#include "gamescreen/GameScreenCodes.h"
#include "league/League.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "teamops/scouting.h"
#include "ui/ShowPlayerCard.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {

constexpr int WHITE = 100;

// Names are read within their fields, whatever the record holds.
std::string FieldText(const char* text, std::size_t width) { return std::string(text, strnlen(text, width)); }

// Gives "J. Smith" for John Smith. A player with no first name still gets the point and the space,
// as in ". Smith".
std::string ShortName(const CPlayer& player) {
    const std::string first = player.FirstName();
    return (first.empty() ? std::string() : first.substr(0, 1)) + ". " + player.LastName();
}

// The panels are narrow, so the nickname is preferred; a team whose nickname is empty goes by its
// name instead of leaving a gap in the heading.
std::string TeamWord(const CTeam& team) {
    const std::string nickname = team.GetNickname();
    return nickname.empty() ? team.GetName() : nickname;
}

// Works on its own copy of the text. Only a to z are raised; digits, spaces and accented bytes
// pass through unchanged, so the length stays the same.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Colour and alignment are set anew with every text, so a call never inherits them from the one
// before. The font is not set: whatever SelectFontIndex chose last is used, and the caller must
// select it first.
void Text(int x, int y, int color, int align, const std::string& text) {
    SetTextColorIndex(color);
    SetTextAlignment(align);
    DrawScreenText(x, y, text);
}

void Shadowed(int x, int y, int color, int align, const std::string& text) {
    SetTextColorIndex(color);
    SetTextAlignment(align);
    DrawShadowedText(x, y, text);
}

void Right(int x, int y, int color, const std::string& text) { Text(x, y, color, TEXT_ALIGN_RIGHT, text); }

// Thirds follow the point as a plain digit, not as a decimal fraction: 6 innings and 2 thirds read
// "6.2", and 6 innings with no thirds read "6".
std::string Innings(int innings, int thirds) {
    return IntToString(innings) + (thirds > 0 ? std::string(".") + IntToString(thirds) : std::string());
}

// A zero character means no hand is recorded. It must become an empty text, since a string built
// from it would hold one null character.
std::string HandText(char hand) { return hand == 0 ? std::string() : std::string(1, hand); }

// The park's screen point p: (x, y).
int PointX(const CGameState& game, int p) { return game.m_park ? game.m_park->m_screenPoints[0][p] : 0; }
// The first index of the point table is the axis, 0 for x and 1 for y, and the second the point.
// Without a park both functions give 0, so callers that need real places check the park first.
int PointY(const CGameState& game, int p) { return game.m_park ? game.m_park->m_screenPoints[1][p] : 0; }

// This asks about the league, while game.m_postseasonGame asks about the game on screen. The cards
// use the game's flag for their first row and this one for their second.
bool IsLeaguePostseason() { return g_league && g_league->m_isPostseason != 0; }

// The label of a card's second row: the regular season in the postseason, else the
// reference season (the real one in a replay league, last year in a career league).
std::string SecondRowLabel() {
    // The postseason is tested before the replay mode, so a replay league in its postseason shows
    // "Season" here and not "Real".
    if (IsLeaguePostseason())
        return "Season";
    if (g_league && g_league->m_isReplayMode != 0)
        return "Real";
    // In a career league whose year is 1998 the label is "1997".
    return IntToString(g_league ? g_league->m_year - 1 : 0);
}

// One pitching line in the card's columns.
struct CPitchingFigures {
    // Figures fills these members by position from a braced list. Their order must match that
    // list: two swapped integers would still compile and then appear under each other's heads.
    double era = 0;
    int games = 0, wins = 0, losses = 0, saves = 0, innings = 0, thirds = 0, hits = 0, earnedRuns = 0,
        walks = 0, strikeouts = 0;
};

// The two overloads turn both kinds of pitching record into one type, so the cards can pick a line
// with a conditional expression and hand either to DrawPitchingRow.
CPitchingFigures Figures(const CPitchingLine& line) {
    return {line.m_era,    line.m_games, line.m_wins,       line.m_losses, line.m_saves,     line.m_innings,
            line.m_thirds, line.m_hits,  line.m_earnedRuns, line.m_walks,  line.m_strikeouts};
}

CPitchingFigures Figures(const CSeasonPitchingLine& line) {
    return {line.m_era,    line.m_games, line.m_wins,       line.m_losses, line.m_saves,     line.m_innings,
            line.m_thirds, line.m_hits,  line.m_earnedRuns, line.m_walks,  line.m_strikeouts};
}

// The row of today's game leaves the first five columns (ERA, games, wins, losses, saves) blank
// and starts at the innings. The numbers are right edges. The heads have their own list in
// DrawPitcherCard, so moving a column means changing both places.
void DrawPitchingRow(int y, int color, const CPitchingFigures& f, bool today) {
    if (!today) {
        Right(780, y, color, FormatInningRate(f.era, f.innings, f.thirds));
        Right(803, y, color, IntToString(f.games));
        Right(826, y, color, IntToString(f.wins));
        Right(849, y, color, IntToString(f.losses));
        Right(872, y, color, IntToString(f.saves));
    }
    Right(909, y, color, Innings(f.innings, f.thirds));
    Right(936, y, color, IntToString(f.hits));
    Right(963, y, color, IntToString(f.earnedRuns));
    Right(990, y, color, IntToString(f.walks));
    Right(1017, y, color, IntToString(f.strikeouts));
}

// As with the pitching figures, the order of the members is the order of the braced lists in the
// two batting overloads of Figures.
struct CBattingFigures {
    double average = 0;
    int atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, rbi = 0, runs = 0, walks = 0,
        strikeouts = 0;
};

CBattingFigures Figures(const CBattingLine& line) {
    return {line.m_avg,      line.m_atBats, line.m_hits, line.m_doubles, line.m_triples,
            line.m_homeRuns, line.m_rbi,    line.m_runs, line.m_walks,   line.m_strikeouts};
}

CBattingFigures Figures(const CSeasonBattingLine& line) {
    return {line.m_avg,      line.m_atBats, line.m_hits, line.m_doubles, line.m_triples,
            line.m_homeRuns, line.m_rbi,    line.m_runs, line.m_walks,   line.m_strikeouts};
}

// Draws in the font that is already selected; on the batter's card that is the one DrawHeads
// leaves behind. Today's row has no average, only the nine counts.
void DrawBattingRow(int y, int color, const CBattingFigures& f, bool today) {
    if (!today)
        Right(780, y, color, FormatDecimal(f.average, 3));
    // Runs in step with the columns below: values[i] ends at columns[i]. A new figure needs an
    // entry in both lists and a higher loop bound.
    const int values[] = {f.atBats, f.hits, f.doubles, f.triples,   f.homeRuns,
                          f.rbi,    f.runs, f.walks,   f.strikeouts};
    const int columns[] = {807, 834, 856, 878, 900, 927, 954, 981, 1008};
    for (int i = 0; i < 9; ++i)
        Right(columns[i], y, color, IntToString(values[i]));
}

// Leaves font 1 selected, and the cards depend on that: their titles use font 5, and the rows and
// grades drawn after the heads select no font of their own. The count must not exceed the length
// of either array.
void DrawHeads(int y, const int* columns, const char* const* heads, int count) {
    SelectFontIndex(1);
    for (int i = 0; i < count; ++i)
        Right(columns[i], y, 10, heads[i]);
}

// A value of m_hotCold other than 1 or 2 counts as normal. The colours come from the caller
// because the backgrounds differ: the lineup uses 1 for a cold player, the panel at the plate 10.
int FormColor(const CPlayer& player, int hot, int cold, int normal) {
    if (player.m_hotCold == 1)
        return hot;
    if (player.m_hotCold == 2)
        return cold;
    return normal;
}

} // namespace

// The bands are 0 to 1, 2 to 3, 4 to 5, 6 to 8, and 9 upwards. A grade of 5 gets colour 6 and a
// grade of 6 gets colour 9. Nothing is clamped, so a value outside 0 to 10 takes the colour of the
// nearest band.
int RatingValueColor(int value) {
    if (value < 2)
        return 2;
    if (value <= 3)
        return 12;
    if (value <= 5)
        return 6;
    if (value <= 8)
        return 9;
    return 7;
}

// x is the right edge, so a 10 and a 9 end at the same pixel under their head. The font is the
// caller's.
void DrawRatingValue(int x, int y, int value) {
    SetTextColorIndex(RatingValueColor(value));
    SetTextAlignment(TEXT_ALIGN_RIGHT);
    DrawScreenText(x, y, IntToString(value));
}

int CDisplayedGameScreen::BoxTop() { return g_fullScreen ? 10 : 30; }

// The background goes down first and the park's picture over it, with its corner at the park's own
// field point. A game that is not a full game, or has no picture loaded, shows the background
// alone.
void CDisplayedGameScreen::DrawParkField(CGameState& game) {
    if (g_backgroundSurface)
        BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, LOGICAL_SCREEN_WIDTH, LOGICAL_SCREEN_HEIGHT, 1000);
    CGame* full = AsGame(game);
    if (full != nullptr && full->m_parkPicture) {
        const CSurface& picture = *full->m_parkPicture;
        BlitSurfaceKeyed(&picture, PointX(game, PARK_POINT_FIELD_CORNER),
                         PointY(game, PARK_POINT_FIELD_CORNER), picture.Width(), picture.Height(), 0);
    }
}

// The screen is composed in one batch, and only after it has ended is the focus given, because
// drawing the parts empties the button list and builds it again.
void CDisplayedGameScreen::DrawGameScreen(CGameState& game) {
    BeginScreenDrawHook();
    BeginScreenBatch();
    DrawGameScreenParts(game);
    game.m_boxFaded = false;
    EndScreenBatch();

    // Buttons 0 to 3 are the commands and 4 and 5 the two rosters, so index 6 is the first menu
    // item. With no menu there are just six buttons, and the focus falls on button 0, "Quit Game".
    // Adding a fixed button means changing this 6.
    m_buttons.m_focusedButton = m_buttons.Count() > 6 ? 6 : 0;
    if (CScreenButton* focused = m_buttons.At(m_buttons.m_focusedButton))
        focused->Focus();
    PostDrawHook();
}

// The whole screen is redrawn and the saved rectangle put back on top. That rectangle (x from 331
// to 699, y from 485 down) also encloses the menu's panel, so a menu painted by the redraw is
// covered again. If the surface or the back buffer is missing, the redraw is skipped and the wait
// still takes place.
void CDisplayedGameScreen::WaitForKeyOrClick(CGameState& game) {
    // The play-by-play box and the pause line below it stay as the announcer left them.
    constexpr int left = 331, top = 485, width = 368, height = LOGICAL_SCREEN_HEIGHT - top;
    const std::unique_ptr<CSurface> commentary = CreateSystemSurface(width, height);
    if (commentary && g_backBuffer) {
        // The copy has to be taken before the redraw, which paints over this area.
        CopySurfaceRect(*g_backBuffer, left, top, width, height, *commentary, 0, 0);
        BeginScreenBatch();
        DrawGameScreenParts(game);
        // Every pixel copied back (any key but 0), as a blit the draw log records.
        BlitSurfaceKeyed(commentary.get(), left, top, width, height, 1000);
        EndScreenBatch();
    }
    CPromptingGameScreen::WaitForKeyOrClick(game);
}

// The order matters in two ways. Buttons are numbered as they are added, commands first, then
// rosters, then the menu, and DrawGameScreen counts on that for the focus. They are drawn together
// only after the panels, which would otherwise cover them.
void CDisplayedGameScreen::DrawGameScreenParts(CGameState& game) {
    DrawParkField(game);
    // Each redraw starts from an empty list; without this the buttons of the previous screen would
    // stay and a second set would be added behind them.
    m_buttons.Clear();

    const int top = g_fullScreen ? 10 : 35;
    SelectPanelTile(10);
    DrawPanel(865, top - 5, 150, 105, 200);
    const struct {
        const char* caption;
        int command;
    } commands[] = {{"Quit Game", CMD_GAME_QUIT},
                    {"Simulate", CMD_GAME_SIMULATE},
                    {"Box Score", CMD_GAME_BOX_SCORE},
                    {"Replay PbP", CMD_GAME_REPLAY_PBP}};
    for (int i = 0; i < 4; ++i)
        m_buttons.Add(870, top + 25 * i, 1010, top + 25 * i + 20, commands[i].command, false,
                      commands[i].caption);
    SelectPanelTile(10);
    DrawPanel(8, top - 5, 142, 105, 200);
    m_buttons.Add(15, top, 145, top + 45, CMD_GAME_OFFENSIVE_ROSTER, false, "Offensive Roster");
    m_buttons.Add(15, top + 50, 145, top + 95, CMD_GAME_DEFENSIVE_ROSTER, false, "Defensive Roster");

    DrawMenu(game);
    DrawLineup(game);
    DrawPitcherCard(game);
    DrawBatterCard(game);
    DrawFieldPanels(game);

    m_buttons.DrawAll();
    DrawLineScore(game);
    DrawOutOfTownScoreboard(game);
}

// Relies on the order of the mode constants: the modes with a menu run from the pitching strategy
// up to, but not including, the play mode. In any other mode no panel and no buttons are added.
void CDisplayedGameScreen::DrawMenu(CGameState& game) {
    const int mode = game.m_screenMode;
    if (mode < GAME_MODE_PITCHING_STRATEGY || mode >= GAME_MODE_PLAY)
        return;
    SelectPanelTile(mode == GAME_MODE_OFFENSIVE_STRATEGY ? 1 : 14);
    DrawPanel(333, 640, 364, 120, 200);
    SelectFontIndex(1);
    if (mode == GAME_MODE_PITCHING_STRATEGY)
        Text(515, 643, 6, TEXT_ALIGN_CENTER, "PITCHING STRATEGY");
    else if (mode == GAME_MODE_DEFENSIVE_ALIGNMENT)
        Text(515, 643, 6, TEXT_ALIGN_CENTER, "DEFENSIVE POSITION");
    else if (mode == GAME_MODE_OFFENSIVE_STRATEGY)
        Text(515, 643, 7, TEXT_ALIGN_CENTER, OffensiveMenuTitle(game));
    // Grid cells are 175 pixels apart across and 22 down. The item in column 1, row 2 gets a
    // button from (520, 704) to (685, 724). The continue mode has one wide button in place of the
    // grid, and no title.
    for (const CGameMenuItem& item : GameMenuItems(game, mode)) {
        CScreenButton* button = nullptr;
        if (mode == GAME_MODE_CONTINUE)
            button = &m_buttons.Add(340, 675, 690, 700, item.code, false, item.caption);
        else
            button = &m_buttons.Add(345 + 175 * item.column, 660 + 22 * item.row, 510 + 175 * item.column,
                                    680 + 22 * item.row, item.code, false, item.caption);
        button->m_leftAligned = true;
    }
}

// Shows the side at bat. The number of each row is drawn even when nobody holds the spot, so the
// table keeps its nine rows.
void CDisplayedGameScreen::DrawLineup(CGameState& game) {
    CTeam* team = game.m_teams[game.m_battingTeam].get();
    if (team == nullptr)
        return;
    // A side effect on the game: the current team is the batting side from here until
    // DrawFieldPanels changes it to the fielding side.
    game.m_currentTeam = team;
    SelectPanelTile(100);
    // The logo is drawn before the panel, whose rectangle encloses it, so it lies beneath the
    // panel and the lineup's texts stay on top.
    DrawTeamLogo(team->m_number, 80, 575, 150, 150);
    DrawPanel(7, 485, 323, 275, 215);
    SelectFontIndex(14);
    Text(170, 492, 1, TEXT_ALIGN_CENTER, Upper(TeamWord(*team) + " LINEUP"));
    SelectFontIndex(1);
    Text(30, 515, 0, TEXT_ALIGN_LEFT, "Name");
    Text(165, 515, 3, TEXT_ALIGN_LEFT, "Pos");
    Text(195, 515, 1, TEXT_ALIGN_LEFT, "Bats");
    Right(260, 515, 0, "AVG");
    Right(290, 515, 0, "HR");
    Right(325, 515, 0, "RBI");
    SetTextColorIndex(5);
    g_colorIndex = 5;
    for (int i = 0; i < 9; ++i)
        DrawLine(9, 535 + 25 * i, 330, 535 + 25 * i);
    SelectFontIndex(14);
    for (int i = 0; i < 9; ++i) {
        const int y = 537 + 25 * i;
        // m_battingOrderSlot counts from 0 and m_gameLineup from 1. Slot 3 marks the fourth row,
        // whose player is in m_gameLineup[4]. The mark is laid down before the row's texts so that
        // it does not cover them.
        if (i == game.m_battingOrderSlot[game.m_battingTeam]) {
            // A faint tint of the dark tile; without translucency that tile would cover the row
            // whole and hide its dark texts, so the light tile marks the row then, under its
            // number.
            SelectPanelTile(g_useDirect3D ? 10 : 1);
            DrawTranslucentPanel(9, y - 2, 321, 25, 50);
        }
        Text(12, y, 2, TEXT_ALIGN_LEFT, IntToString(i + 1));
        const CGameLineupEntry& spot = team->m_gameLineup[i + 1];
        // An id of 0 means an empty spot and is not looked up. An id the team does not know gives
        // null as well and is treated the same way.
        const CPlayer* player = spot.m_playerId != 0 ? team->FindPlayer(spot.m_playerId) : nullptr;
        // A spot without a player is an empty row.
        if (player == nullptr)
            continue;
        Text(30, y, FormColor(*player, 12, 1, 0), TEXT_ALIGN_LEFT, ShortName(*player));
        Text(165, y, 3, TEXT_ALIGN_LEFT, PositionAbbrev(spot.m_position));
        Text(200, y, 1, TEXT_ALIGN_LEFT, HandText(player->m_bats));
        // A postseason game shows what the player has done in the postseason alone; the regular
        // season's figures are not added in.
        if (game.m_postseasonGame) {
            Right(260, y, 0, FormatDecimal(player->m_battingPostseason.m_avg, 3));
            Right(290, y, 0, IntToString(player->m_battingPostseason.m_homeRuns));
            Right(325, y, 0, IntToString(player->m_battingPostseason.m_rbi));
        } else {
            Right(260, y, 0, FormatDecimal(player->m_seasonBatting.m_avg, 3));
            Right(290, y, 0, IntToString(player->m_seasonBatting.m_homeRuns));
            Right(325, y, 0, IntToString(player->m_seasonBatting.m_rbi));
        }
    }
}

namespace {
// The player's grades as the game's roster windows show them: through the game's scout (as
// they are with the coaches and scouts system off). A copy is looked at, so the boxes never
// show a view another club's scout left on the player, and the game plays on as it was.
CPlayer SeenByGameScout(const CGameState& game, const CPlayer& player) {
    CPlayer seen = player;
    ComputeScoutedRatings(seen, game.m_scoutingDirector);
    return seen;
}
} // namespace

void ShowGamePlayerCard(const CGameState& game, CPlayer& player) {
    CPlayer seen = SeenByGameScout(game, player);
    // Taken after the scout's view has been computed, so that view does not count as an edit.
    // Taken any earlier, merely opening the card could look like a change.
    const CPlayerRecord before = seen.Record();
    ShowPlayerCard(seen, nullptr);
    // An unchanged record leaves the player untouched: nothing is copied, recomputed or marked.
    if (std::memcmp(&before, &seen.Record(), sizeof before) == 0)
        return;
    player.Record() = seen.Record();
    // Must follow the copy, because the record just copied was last computed through the scout's
    // eyes.
    ComputeTrueRatings(player);
    MarkPlayerChanged(player);
}

// The panel drawn here is tall enough for both cards, and DrawBatterCard writes on its lower half
// without a panel of its own. This must therefore be drawn first, or the panel would cover the
// batter.
void CDisplayedGameScreen::DrawPitcherCard(CGameState& game) {
    const CPlayer* pitcher = game.m_pitcher;
    if (pitcher == nullptr)
        return;
    SelectPanelTile(1);
    DrawPanel(700, 485, 320, 275, 200);
    SelectFontIndex(5);
    Text(865, 488, WHITE, TEXT_ALIGN_CENTER,
         "Pitcher: " + pitcher->FullName() + "  (" + HandText(pitcher->m_throws) + ")");
    g_colorIndex = 5;
    DrawLine(702, 505, 1020, 505);
    static const char* const heads[] = {"ERA", "G", "W", "L", "S", "IP", "HA", "ER", "BB", "K"};
    // The last column ends where the batter's does, clear of the box's right frame.
    static const int columns[] = {778, 801, 824, 847, 870, 904, 930, 956, 982, 1008};
    DrawHeads(507, columns, heads, 10);
    // The first row follows the game's flag and the second the league's. With both set the rows
    // are postseason and regular season; with neither they are this season and the reference
    // season.
    Shadowed(705, 522, 6, TEXT_ALIGN_LEFT, game.m_postseasonGame ? "Posts." : "Season");
    DrawPitchingRow(522, WHITE,
                    game.m_postseasonGame ? Figures(pitcher->m_pitchingPostseason)
                                          : Figures(pitcher->m_seasonPitching),
                    false);
    Shadowed(705, 537, 6, TEXT_ALIGN_LEFT, SecondRowLabel());
    DrawPitchingRow(537, 4,
                    IsLeaguePostseason() ? Figures(pitcher->m_seasonPitching)
                                         : Figures(pitcher->m_previousSeasonPitching),
                    false);
    Shadowed(705, 552, 6, TEXT_ALIGN_LEFT, "Today");
    DrawPitchingRow(552, WHITE, Figures(pitcher->m_gamePitching), true);

    static const char* const ratingHeads[] = {"ERA", "HA", "HR", "BB", "K", "rHA", "lHA", "Dur", "Hold"};
    static const int ratingColumns[] = {780, 805, 830, 855, 880, 910, 940, 970, 1000};
    DrawHeads(572, ratingColumns, ratingHeads, 9);
    Shadowed(705, 589, 6, TEXT_ALIGN_LEFT, "Ratings");
    const CPlayer seen = SeenByGameScout(game, *pitcher);
    // Points into the local copy, so the copy needs a name and must live as long as the grades are
    // read.
    const uint8_t* grades = seen.m_pitchingDisplayGrades;
    // These seven follow the first seven rating heads. The last two heads, "Dur" and "Hold", get
    // letters instead of numbers and are drawn separately below.
    const int values[] = {grades[PITCHING_DISPLAY_ERA],
                          grades[PITCHING_DISPLAY_OVERALL + GRADE_AVERAGE],
                          grades[PITCHING_DISPLAY_OVERALL + GRADE_HOME_RUNS],
                          grades[PITCHING_DISPLAY_OVERALL + GRADE_WALKS],
                          grades[PITCHING_DISPLAY_OVERALL + GRADE_STRIKEOUTS],
                          grades[PITCHING_DISPLAY_VS_RIGHT + GRADE_AVERAGE],
                          grades[PITCHING_DISPLAY_VS_LEFT + GRADE_AVERAGE]};
    for (int i = 0; i < 7; ++i)
        DrawRatingValue(ratingColumns[i], 589, values[i]);
    // With one pitcher or none listed for the fielding side, the man on the mound is graded as a
    // starter. From the second entry on, the grade for relievers applies.
    const bool starterStill = game.m_pitchersUsed[game.m_fieldingTeam].size() <= 1;
    Right(970, 589, WHITE,
          GradeLetter(starterStill ? pitcher->m_durationAsStarter : pitcher->m_durationAsReliever));
    Right(1000, 589, WHITE, GradeLetter(pitcher->m_holdingRunners));
}

// Draws over the lower half of the pitcher's panel, from y 609 down, so it has to come after
// DrawPitcherCard.
void CDisplayedGameScreen::DrawBatterCard(CGameState& game) {
    const CPlayer* batter = game.m_batter;
    if (batter == nullptr)
        return;
    g_colorIndex = 4;
    DrawLine(702, 609, 1020, 609);
    SelectFontIndex(5);
    Text(865, 612, WHITE, TEXT_ALIGN_CENTER,
         "Batter: " + PositionAbbrev(batter->m_gamePosition) + " " + batter->FullName() + "  (" +
             HandText(batter->m_bats) + ")");
    DrawLine(702, 629, 1020, 629);
    static const char* const heads[] = {"AVG", "AB", "H", "2B", "3B", "HR", "RBI", "R", "BB", "K"};
    static const int columns[] = {780, 807, 834, 856, 878, 900, 927, 954, 981, 1008};
    DrawHeads(631, columns, heads, 10);
    Shadowed(705, 646, 6, TEXT_ALIGN_LEFT, game.m_postseasonGame ? "Posts." : "Season");
    DrawBattingRow(646, WHITE,
                   game.m_postseasonGame ? Figures(batter->m_battingPostseason)
                                         : Figures(batter->m_seasonBatting),
                   false);
    Shadowed(705, 661, 6, TEXT_ALIGN_LEFT, SecondRowLabel());
    DrawBattingRow(661, 4,
                   IsLeaguePostseason() ? Figures(batter->m_seasonBatting)
                                        : Figures(batter->m_previousSeasonBatting),
                   false);
    Shadowed(705, 676, 6, TEXT_ALIGN_LEFT, "Today");
    DrawBattingRow(676, WHITE, Figures(batter->m_gameBatting), true);

    static const char* const ratingHeads[] = {"AVG", "2B", "3B", "HR", "BB", "K", "rH", "rHR", "lH", "lHR"};
    static const int ratingColumns[] = {780, 803, 826, 849, 872, 900, 928, 956, 984, 1012};
    DrawHeads(696, ratingColumns, ratingHeads, 10);
    Shadowed(705, 711, 6, TEXT_ALIGN_LEFT, "Ratings");
    const CPlayer seen = SeenByGameScout(game, *batter);
    const uint8_t* grades = seen.m_battingDisplayGrades;
    // In the order of the heads: six overall grades, then average and home runs against
    // right-handers, then the same pair against left-handers.
    const int values[] = {
        grades[BATTING_DISPLAY_OVERALL + GRADE_AVERAGE],  grades[BATTING_DISPLAY_OVERALL + GRADE_DOUBLES],
        grades[BATTING_DISPLAY_OVERALL + GRADE_TRIPLES],  grades[BATTING_DISPLAY_OVERALL + GRADE_HOME_RUNS],
        grades[BATTING_DISPLAY_OVERALL + GRADE_WALKS],    grades[BATTING_DISPLAY_OVERALL + GRADE_STRIKEOUTS],
        grades[BATTING_DISPLAY_VS_RIGHT + GRADE_AVERAGE], grades[BATTING_DISPLAY_VS_RIGHT + GRADE_HOME_RUNS],
        grades[BATTING_DISPLAY_VS_LEFT + GRADE_AVERAGE],  grades[BATTING_DISPLAY_VS_LEFT + GRADE_HOME_RUNS]};
    for (int i = 0; i < 10; ++i)
        DrawRatingValue(ratingColumns[i], 711, values[i]);
    Text(735, 728, 6, TEXT_ALIGN_LEFT, "Speed");
    Text(815, 728, WHITE, TEXT_ALIGN_LEFT, ":   " + GradeLetter(batter->m_speed));
    Text(855, 728, 6, TEXT_ALIGN_LEFT, "Stealing");
    Text(935, 728, WHITE, TEXT_ALIGN_LEFT, ":   " + GradeLetter(batter->m_stealing));
    Text(735, 743, 6, TEXT_ALIGN_LEFT, "Sac Bunt");
    Text(815, 743, WHITE, TEXT_ALIGN_LEFT, ":   " + GradeLetter(batter->m_sacrificeBunt));
    Text(855, 743, 6, TEXT_ALIGN_LEFT, "Bunt for Hit");
    Text(935, 743, WHITE, TEXT_ALIGN_LEFT, ":   " + GradeLetter(batter->m_buntForHit));
}

// Without a park the point functions would give 0 for every place and pile all the panels in the
// top left corner, so nothing is drawn. The current team is then left as it was too.
void CDisplayedGameScreen::DrawFieldPanels(CGameState& game) {
    if (!game.m_park)
        return;
    SelectFontIndex(1);
    // The batter at the plate: a switch hitter stands on the side away from the pitcher's hand.
    if (const CPlayer* batter = game.m_batter) {
        const bool leftPitcher = game.m_pitcher != nullptr && game.m_pitcher->m_throws == 'L';
        // A switch hitter takes the right-hand box against a left-handed pitcher and the left-hand
        // box otherwise, also when there is no pitcher. A hand other than R or S stands on the
        // left.
        const bool rightBox = batter->m_bats == 'R' || (batter->m_bats == 'S' && leftPitcher);
        const int point = rightBox ? PARK_POINT_RIGHT_BATTER : PARK_POINT_LEFT_BATTER;
        const int x = PointX(game, point);
        const int y = PointY(game, point);
        SelectPanelTile(1);
        DrawPanel(x, y, 150, 25, 220);
        Text(x + 75, y + 5, FormColor(*batter, 12, 10, WHITE), TEXT_ALIGN_CENTER, ShortName(*batter));
    }

    // Replaces the batting side that DrawLineup stored here, so after a full redraw with a park
    // the current team is the one in the field.
    game.m_currentTeam = game.m_teams[game.m_fieldingTeam].get();
    // The position number is also the number of the screen point. Position 1 is left out because
    // the pitcher has a wider panel of his own, drawn last.
    for (int position = 2; position <= 9; ++position) {
        const CPlayer* fielder = game.GetFielder(position);
        if (fielder == nullptr)
            continue;
        const int x = PointX(game, position);
        const int y = PointY(game, position);
        SelectPanelTile(14);
        DrawPanel(x, y, 150, 35, 200);
        Shadowed(x + 75, y + 4, WHITE, TEXT_ALIGN_CENTER,
                 PositionAbbrev(position) + " " + ShortName(*fielder));
        // Range and percentage are read for the position he is playing now, so a shortstop moved
        // to second base shows his grades as a second baseman.
        const std::string range = GradeLetter(fielder->m_defense[position]);
        const std::string pct = FormatDecimal(fielder->m_fieldingPct[position], 3);
        std::string second;
        // The second line depends on the position: arm and PB for the catcher, range and
        // percentage for positions 3 to 6, and the throwing arm in addition for the outfield, 7 to
        // 9.
        if (position == 2)
            second =
                "ARM: " + GradeLetter(fielder->m_catcherArm) + "  PB: " + IntToString(fielder->m_defense[10]);
        else if (position <= 6)
            second = "RANGE: " + range + "  PCT: " + pct;
        else
            second = "R: " + range + "  PCT: " + pct + "  A: " + GradeLetter(fielder->m_outfieldArm);
        Shadowed(x + 75, y + 18, 6, TEXT_ALIGN_CENTER, second);
    }

    const CPlayer* runners[] = {game.m_runnerOnFirst, game.m_runnerOnSecond, game.m_runnerOnThird};
    for (int base = 0; base < 3; ++base) {
        const CPlayer* runner = runners[base];
        if (runner == nullptr)
            continue;
        // The points of the three runners are consecutive, in the same order as the array above,
        // so the base is simply added to the first one.
        const int x = PointX(game, PARK_POINT_RUNNER_FIRST + base);
        const int y = PointY(game, PARK_POINT_RUNNER_FIRST + base);
        SelectPanelTile(1);
        DrawPanel(x, y, 150, 35, 220);
        Text(x + 75, y + 4, WHITE, TEXT_ALIGN_CENTER, ShortName(*runner));
        Text(x + 75, y + 18, 10, TEXT_ALIGN_CENTER,
             "Speed: " + GradeLetter(runner->m_speed) + " Steal: " + GradeLetter(runner->m_stealing) +
                 " SB: " + IntToString(runner->m_seasonBatting.m_stolenBases));
    }

    if (const CPlayer* pitcher = game.m_pitcher) {
        const int x = PointX(game, 1);
        const int y = PointY(game, 1);
        SelectPanelTile(14);
        // Ten pixels wider on each side than a fielder's panel of 150, to fit the full name. Its
        // centre is still x + 75, where both texts are placed.
        DrawPanel(x - 10, y, 170, 35, 200);
        // The limit itself is still within bounds: with a limit of 90 the name changes colour at
        // the 91st pitch.
        const bool tired = pitcher->m_gamePitches > pitcher->m_pitchLimit;
        Shadowed(x + 75, y + 4, tired ? 2 : WHITE, TEXT_ALIGN_CENTER,
                 HandText(pitcher->m_throws) + "   " + pitcher->FullName());
        // The ERA is the regular season's even in a postseason game. The last two numbers are
        // pitches and strikes: "54/36" is 54 pitches, 36 of them strikes.
        Shadowed(x + 75, y + 18, 7, TEXT_ALIGN_CENTER,
                 "ERA: " + FormatInningRate(pitcher->m_seasonPitching.m_era, pitcher->m_seasonPitching.m_innings,
                                            pitcher->m_seasonPitching.m_thirds) +
                     ", Pitches: " +
                     IntToString(pitcher->m_gamePitches) + "/" + IntToString(pitcher->m_gameStrikes));
    }
}

void CDisplayedGameScreen::DrawLineScore(CGameState& game) {
    const int top = BoxTop();
    SelectPanelTile(0);
    DrawPanel(165, top, 550, 67, 200);
    SelectFontIndex(14);
    // At the end nobody is at bat and the columns end at the last inning played: a game lost
    // by the home side in the bottom half has its inning already raised for a next one.
    const bool over = game.m_gameOver;
    for (int team = 0; team < 2; ++team) {
        if (!game.m_teams[team])
            continue;
        const bool batting = !over && game.m_battingTeam == team;
        Right(285, top + 21 + 21 * team, batting ? 6 : WHITE,
              std::string(batting ? "*" : "") + TeamWord(*game.m_teams[team]));
    }
    // An inning of 0 is raised to 1, so the first column exists before play begins. It also keeps
    // the upper bound of the clamp below from falling under its lower bound.
    const int raised = std::max(game.m_inning, 1);
    // With the game over, 9 innings played and the counter already at 10, this gives 9.
    const int inning = over ? std::clamp(game.m_inningsPlayed, 1, raised) : raised;
    // The half inning whose cell is still open: none once both halves of the last are in.
    const int openHalf = over && inning < raised ? -1 : game.m_battingTeam;
    // Nine columns are shown, and the window slides in extra innings: in the 11th it starts at 3
    // and runs to 11.
    const int first = inning <= 9 ? 1 : inning - 8;
    for (int k = 0; k < 9; ++k)
        Right(315 + 25 * k, top + 3, 6, IntToString(first + k));
    for (int i = first; i <= inning; ++i) {
        const int x = 315 + 25 * (i - first);
        // Innings past the tables' last row share that row.
        const int row = std::min(i, BY_INNING_ROWS) - 1;
        const bool current = i == inning;
        const int color = current && !over ? 6 : WHITE;
        // A half inning still open shows nothing until a run scores, since a 0 would look like a
        // finished half. With the visitors at bat there is nothing for the home side either, so
        // the loop ends.
        if (current && openHalf == VISITORS && game.m_runsByInning[row][VISITORS] == 0)
            break;
        Right(x, top + 21, color, IntToString(game.m_runsByInning[row][VISITORS]));
        // The visitors' half is already drawn at this point; only the home cell stays blank.
        if (current && openHalf == HOME && game.m_runsByInning[row][HOME] == 0)
            break;
        // Reached with the visitors at bat once they have scored in this inning: their runs are
        // shown, while the home side, which has not batted yet, gets no 0.
        if (!(current && openHalf == VISITORS))
            Right(x, top + 42, color, IntToString(game.m_runsByInning[row][HOME]));
    }
    Right(550, top + 3, 6, "R");
    Right(580, top + 3, 6, "H");
    Right(610, top + 3, 6, "E");
    for (int team = 0; team < 2; ++team) {
        const int y = top + 21 + 21 * team;
        Right(550, y, WHITE, IntToString(game.m_runs[team]));
        Right(580, y, WHITE, IntToString(game.m_hits[team]));
        Right(610, y, WHITE, IntToString(game.m_errors[team]));
    }
    Right(660, top + 3, 6, "B");
    Right(680, top + 3, 6, "S");
    Right(700, top + 3, 6, "O");
    // After the last out the heads B, S and O stay, but the count beneath them is left empty.
    if (over)
        return;
    Right(660, top + 21, WHITE, IntToString(game.m_balls));
    Right(680, top + 21, WHITE, IntToString(game.m_strikes));
    Right(700, top + 21, WHITE, IntToString(game.m_outs));
}

void CDisplayedGameScreen::DrawOutOfTownScoreboard(CGameState& game) {
    CGame* full = AsGame(game);
    if (full == nullptr || !game.m_outOfTownScoreboard)
        return;
    const int index = full->m_scoreboardIndex;
    // The index is checked before the slot is read, and a slot may hold no game. Leaving here also
    // skips the present at the end.
    if (index < 0 || index >= CGame::OTHER_GAME_SLOTS || !full->m_otherGames[index])
        return;
    const CGame& other = *full->m_otherGames[index];
    const int top = BoxTop();
    SelectPanelTile(0);
    DrawPanel(720, top, 125, 67, 255);
    SelectFontIndex(5);
    Text(725, top + 5, 6, TEXT_ALIGN_LEFT, "Elsewhere:");
    SelectFontIndex(1);
    for (int team = 0; team < 2; ++team) {
        const int y = top + 21 + 14 * team;
        if (other.m_teams[team])
            Text(725, y, WHITE, TEXT_ALIGN_LEFT,
                 FieldText(other.m_teams[team]->m_abbreviation, TEAM_ABBREVIATION_WIDTH));
        Right(770, y, WHITE, IntToString(other.m_runs[team]));
        Right(790, y, WHITE, IntToString(other.m_hits[team]));
        Right(810, y, WHITE, IntToString(other.m_errors[team]));
    }
    // A finished game gets an "F". Otherwise the inning stands on the line of the side at bat,
    // which tells the half: "7th" on the lower line is the bottom of the seventh.
    if (other.m_gameOver)
        Right(827, top + 35, 7, "F");
    else
        Right(837, top + 21 + 14 * other.m_battingTeam, 7,
              IntToString(other.m_inning) + OrdinalSuffix(other.m_inning));
    Right(842, top + 50, 4, "Click for boxscores");
    PresentScreen();
}
