// The four standings displays and the bracket, walked once for drawing and once for hit tests
// so that both see the same rows at the same places.
#include "screens/StandingsDisplay.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "common/InningRate.h"
#include "common/helpers.h"
#include "league/League.h"
#include "league/Team.h"
#include "season/Standings.h"
#include "ui/display.h"
#include "ui/drawing.h"

namespace {

// One pixel less than ROW_STEP, so a thin gap separates the rows; a point in that gap belongs to
// no team.
constexpr int ROW_HEIGHT = 20;
constexpr int ROW_STEP = 21;
// The y of the title text in the table displays; their panels begin 5 pixels above it.
constexpr int TOP = 120;
// Names longer than this take the smaller font.
constexpr int LONG_NAME = 14;

constexpr int TITLE_FONT = 2;
constexpr int TITLE_COLOR = 6;
constexpr int HEADER_FONT = 11;
constexpr int ROW_FONT = 6;
constexpr int LONG_NAME_FONT = 8;
constexpr int EXPANDED_CELL_FONT = 1;
constexpr int CELL_COLOR = 1;
constexpr int HUMAN_COLOR = 2;

// A column: its word in the header and where its cells stand (right-aligned on x + offset;
// the team name left-aligned on x + offset).
struct CColumn {
    const char* word;
    int offset;
    // Numbers line up on their right edge, so only the team name column overrides this.
    int align = TEXT_ALIGN_RIGHT;
};

// The offsets from W to Streak repeat those in STANDARD_CELLS; moving a column means changing
// both.
const CColumn STANDARD_HEADER[] = {
    {"Team", 5, TEXT_ALIGN_LEFT}, {"W", 180}, {"L", 220}, {"PCT.", 290}, {"GB", 350}, {"Streak", 405}};
// Drawn in place of the last-ten column from September on; the cells below it use the same offset,
// so word and numbers move together.
const CColumn STANDARD_MAGIC = {"Magic #", 450};
const CColumn STANDARD_LAST_TEN = {"Last 10", 455};
// A pair of cells (W and L) has its word over the second.
const CColumn EXPANDED_HEADER[] = {{"Team", 5, TEXT_ALIGN_LEFT},
                                   {"Total", 197},
                                   {"Pct.", 247},
                                   {"Home", 296},
                                   {"Away", 345},
                                   {"X-Inn", 394},
                                   {"1-Run", 443},
                                   {"vsRHP", 492},
                                   {"vsLHP", 541},
                                   {"Last10", 590},
                                   {"AVG", 630},
                                   {"ERA", 670},
                                   {"Magic", 707}};
// Where the won-lost cells of the standard and wild-card rows stand.
struct CRecordColumns {
    int wins, losses, percentage, behind, streak;
};
// Offsets from the row's left edge to the right edge of each number.
constexpr CRecordColumns STANDARD_CELLS = {180, 220, 290, 350, 405};
// Closer together than the standard ones because these rows are 390 pixels wide and not 470. This
// display draws no header, so no words have to match.
constexpr CRecordColumns WILD_CARD_CELLS = {170, 210, 260, 320, 360};
constexpr int SEPTEMBER = 9;

// Tells a filled series place from an empty one, and is false for every number when no league is
// loaded.
bool IsTeamNumber(int number) { return g_league && number >= 1 && number <= g_league->GetTeamCount(); }

// One instance serves one walk, either drawing or testing a point. Both kinds run the same layout
// code; the drawing helpers do nothing in a hit test, and HitArea does nothing while drawing.
// Anything that changes y or the order of rows must therefore run in both, or clicks would land on
// the wrong team.
class CStandingsWalk {
public:
    CStandingsWalk(bool draw, int mouseX, int mouseY) : m_draw(draw), m_mouseX(mouseX), m_mouseY(mouseY) {}

    void Walk(int displayMode) {
        // Without a league nothing is drawn and the hit stays 0.
        if (!g_league)
            return;
        // The mode is normalized first, so the second league's case is reached only when the
        // league count is at least 2.
        switch (EffectiveDisplayMode(displayMode)) {
        case STANDINGS_FIRST_LEAGUE:
            WalkExpanded(0);
            break;
        case STANDINGS_SECOND_LEAGUE:
            WalkExpanded(1);
            break;
        case STANDINGS_WILD_CARD:
            WalkWildCard();
            break;
        default:
            // The bracket replaces only the standard display; the expanded and wild-card tables
            // stay available during the postseason.
            if (g_league->m_isPostseason)
                WalkBracket();
            else
                WalkStandard();
            break;
        }
    }
    // Team numbers start at 1, so 0 can stand for no hit.
    int HitTeam() const { return m_hit; }

private:
    void WalkStandard();
    void WalkExpanded(int leagueIndex);
    void WalkWildCard();
    void WalkBracket();
    // The divisions of a league from the last to the first below the league's title at y: each
    // division's title centred on x, the column header under the first one (header gets its y),
    // and its teams computed (never saved) and handed to row with their row's y.
    void WalkDivisions(const CLeagueConference& league, int x, int y, bool shadowed, int headerOffset,
                       const std::function<void(int)>& header,
                       const std::function<void(const CTeam&, int)>& row);
    void BracketBox(int team, int wins, int x, int y);

    void Panel(int tile, int x, int y, int width, int height, int alpha) const {
        if (!m_draw)
            return;
        // The tile is selected just before drawing because DrawPanel takes it from the current
        // selection, not as an argument.
        SelectPanelTile(tile);
        DrawPanel(x, y, width, height, alpha);
    }
    void Text(int x, int y, int font, int color, int align, const std::string& text,
              bool shadowed = false) const {
        if (!m_draw)
            return;
        // Font, colour and alignment are shared drawing state, so each text sets all three and
        // does not depend on what was drawn before it.
        SelectFontIndex(font);
        SetTextColorIndex(color);
        SetTextAlignment(align);
        if (shadowed)
            DrawShadowedText(x, y, text);
        else
            DrawScreenText(x, y, text);
    }
    void Cell(int x, int y, int font, const std::string& text) const {
        Text(x, y, font, CELL_COLOR, TEXT_ALIGN_RIGHT, text);
    }
    // Writes the numbers that the standard and wild-card rows have in common; the caller passes
    // the offsets, so one routine fits both row widths.
    void RecordCells(const CTeam& team, int x, int y, const CRecordColumns& at) const {
        Cell(x + at.wins, y, ROW_FONT, IntToString(team.m_wins));
        Cell(x + at.losses, y, ROW_FONT, IntToString(team.m_losses));
        Cell(x + at.percentage, y, ROW_FONT, FormatDecimal(team.m_winPct, 3));
        Cell(x + at.behind, y, ROW_FONT, FormatGamesBehind(team.m_gamesBehind));
        Cell(x + at.streak, y, ROW_FONT, FormatStreak(team.m_streak));
    }
    // Each word over its column; a word that would touch the one before it (the header font is
    // wider than the narrow columns) starts a little after that one instead.
    void Header(int x, int y, const CColumn* columns, std::size_t count) const {
        constexpr int WORD_GAP = 6;
        // The font has to be selected before the words are measured, because ScreenTextWidth takes
        // only the text.
        SelectFontIndex(HEADER_FONT);
        int previousRight = x;
        for (std::size_t i = 0; i < count; ++i) {
            const int width = ScreenTextWidth(columns[i].word);
            int anchor = x + columns[i].offset;
            int align = columns[i].align;
            // If the previous word ends at 100 and this one would begin at 103, it starts at 106
            // instead, left-aligned. The first word is never moved.
            const int left = AlignedTextLeft(anchor, align, width);
            if (i > 0 && left < previousRight + WORD_GAP) {
                anchor = previousRight + WORD_GAP;
                align = TEXT_ALIGN_LEFT;
            }
            Text(anchor, y, HEADER_FONT, TITLE_COLOR, align, columns[i].word);
            // Measured from the anchor and alignment actually used, so a moved word can push the
            // next one as well.
            previousRight = AlignedTextLeft(anchor, align, width) + width;
        }
    }
    // The raised face of a row with the team's name; the row is the team's hit area.
    void RowStart(const CTeam& team, int x, int y, int width, int nameColor) {
        // Registered before the draw test below, since a hit test needs the area but none of the
        // painting.
        HitArea(team.m_number, x, y, x + width, y + ROW_HEIGHT);
        if (!m_draw)
            return;
        BlitSurfaceKeyed(g_buttonSurface.get(), x, y, width, ROW_HEIGHT, 0);
        // A name of 14 characters keeps the row font; one of 15 takes the smaller one.
        const std::string name = team.GetName();
        Text(x + 10, y + 1, static_cast<int>(name.size()) > LONG_NAME ? LONG_NAME_FONT : ROW_FONT, nameColor,
             TEXT_ALIGN_LEFT, name);
    }
    // Left and top edges inside, right and bottom outside; the first hit stands.
    void HitArea(int team, int left, int top, int right, int bottom) {
        // Once a team is found, later areas cannot replace it, although the walk still runs to its
        // end.
        if (m_draw || m_hit != 0)
            return;
        if (m_mouseX >= left && m_mouseX < right && m_mouseY >= top && m_mouseY < bottom)
            m_hit = team;
    }

    bool m_draw;
    int m_mouseX;
    int m_mouseY;
    int m_hit = 0;
};

int NameColor(const CTeam& team) { return team.m_isHumanManaged ? HUMAN_COLOR : CELL_COLOR; }

// Gives the panel height its number of rows before any team is loaded, since the panel must be
// painted beneath them.
int SlotsInUse(const CLeagueConference& league) {
    int slots = 0;
    for (int d = 0; d < league.GetDivisionCount(); ++d)
        slots += static_cast<int>(DivisionTeamNumbers(league, d).size());
    return slots;
}

// From a y of 120 the first division sits at 160: its title is drawn at 150, a header offset of 19
// puts the words at 179, and the first team's row is at 196. With five teams the last row is at
// 280 and the next division's title at 300.
void CStandingsWalk::WalkDivisions(const CLeagueConference& league, int x, int y, bool shadowed,
                                   int headerOffset, const std::function<void(int)>& header,
                                   const std::function<void(const CTeam&, int)>& row) {
    bool first = true;
    for (int d = league.GetDivisionCount() - 1; d >= 0; --d) {
        y += first ? 40 : 30;
        Text(x, y - 10, TITLE_FONT, TITLE_COLOR, TEXT_ALIGN_CENTER, league.GetDivisionName(d), shadowed);
        // Only the first division gets a header, and only there does y make room for it; the lower
        // divisions share those words.
        if (first) {
            header(y + headerOffset);
            y += 15;
            first = false;
        }
        // Loaded and computed in the hit test too, so that both walks go through the same teams.
        CObjectList<CTeam> teams = LoadDivisionTeams(league, d);
        // Computed for the eye only: the day change stores them, a look writes nothing.
        ComputeStandingsUnsaved(teams);
        for (const auto& team : teams) {
            y += ROW_STEP;
            // The team lives only until this division is finished, so the callback must not keep
            // the reference.
            row(*team, y);
        }
    }
}

void CStandingsWalk::WalkStandard() {
    const int leagueCount = g_league->GetLeagueCount();
    // The panels of both leagues are as high as the taller one's content; the 15 pixels are
    // added per league after the comparison.
    int height = 0;
    for (int j = 0; j < leagueCount; ++j) {
        const CLeagueConference& league = g_league->GetConference(j);
        // Two leagues of 3 divisions and 15 teams each need 40 + 90 + 315 = 445. The first pass
        // leaves 460, which the second keeps before adding its 15, giving 475.
        height = std::max(height, 40 + 30 * league.GetDivisionCount() + ROW_STEP * SlotsInUse(league));
        height += 15;
    }
    // True from month 9 on. It chooses both the header word and the cell, which must agree.
    const bool september = g_league->m_month >= SEPTEMBER;
    for (int j = 0; j < leagueCount; ++j) {
        const CLeagueConference& league = g_league->GetConference(j);
        // The two panels start at 15 and 515 and are 490 wide, which leaves 10 pixels between
        // them.
        const int x = 25 + 500 * j;
        const int y = TOP;
        Panel(1, x - 10, y - 5, 490, height, 150);
        Text(x + 235, y, TITLE_FONT, TITLE_COLOR, TEXT_ALIGN_CENTER, league.GetName(), true);
        // The two callbacks capture locals by reference; that holds because WalkDivisions calls
        // them before it returns and stores neither.
        WalkDivisions(
            league, x + 235, y, true, 19,
            [&](int headerY) {
                Header(x, headerY, STANDARD_HEADER, std::size(STANDARD_HEADER));
                // A separate call with one column, so the word counts as the first of its header
                // and stays at its offset, without being tested against Streak.
                Header(x, headerY, september ? &STANDARD_MAGIC : &STANDARD_LAST_TEN, 1);
            },
            [&](const CTeam& team, int rowY) {
                RowStart(team, x, rowY, 470, NameColor(team));
                RecordCells(team, x, rowY + 1, STANDARD_CELLS);
                if (september)
                    Cell(x + STANDARD_MAGIC.offset, rowY + 1, ROW_FONT,
                         FormatMagicNumber(team.m_magicNumber));
                else
                    Cell(x + STANDARD_LAST_TEN.offset, rowY + 1, ROW_FONT, FormatLastTen(team));
            });
    }
}

// The caller must pass an index the league has; Walk ensures this for the second league through
// EffectiveDisplayMode.
void CStandingsWalk::WalkExpanded(int leagueIndex) {
    const CLeagueConference& league = g_league->GetConference(leagueIndex);
    const int x = 130;
    const int y = TOP;
    // With 3 divisions of 5 teams the height is 55 + 90 + 315 = 460. The panel then runs from 115
    // to 575, while the last row ends at 570.
    Panel(1, x - 10, y - 5, 780, 55 + 30 * league.GetDivisionCount() + ROW_STEP * SlotsInUse(league), 150);
    Text(x + 375, y, TITLE_FONT, TITLE_COLOR, TEXT_ALIGN_CENTER, league.GetName());
    WalkDivisions(
        league, x + 375, y, false, 15,
        [&](int headerY) { Header(x, headerY, EXPANDED_HEADER, std::size(EXPANDED_HEADER)); },
        [&](const CTeam& team, int rowY) {
            RowStart(team, x, rowY, 750, CELL_COLOR);
            // RowStart has already tested the row, so a hit test can skip formatting the cells.
            if (!m_draw)
                return;
            // The offsets follow EXPANDED_HEADER. In a won-lost pair the losses stand at the
            // header's offset, such as 197 for Total, and the wins to the left of it.
            const std::pair<int, std::string> cells[] = {
                {170, IntToString(team.m_wins)},
                {197, IntToString(team.m_losses)},
                {247, FormatDecimal(team.m_winPct, 3)},
                {274, IntToString(team.m_homeWins)},
                {296, IntToString(team.m_homeLosses)},
                {323, IntToString(team.m_awayWins)},
                {345, IntToString(team.m_awayLosses)},
                {372, IntToString(team.m_extraInningWins)},
                {394, IntToString(team.m_extraInningLosses)},
                {421, IntToString(team.m_oneRunWins)},
                {443, IntToString(team.m_oneRunLosses)},
                {470, IntToString(team.m_winsVsRhp)},
                {492, IntToString(team.m_lossesVsRhp)},
                {519, IntToString(team.m_winsVsLhp)},
                {541, IntToString(team.m_lossesVsLhp)},
                {568, IntToString(LastTenWins(team))},
                {590, IntToString(LastTenLosses(team))},
                {630, FormatDecimal(team.m_battingTotals.m_avg, 3)},
                {670, FormatEra(team.m_pitchingTotals)},
                // Shown in every month here.
                {707, FormatMagicNumber(team.m_magicNumber)},
            };
            for (const auto& [offset, text] : cells)
                Cell(x + offset, rowY + 2, EXPANDED_CELL_FONT, text);
        });
}

void CStandingsWalk::WalkWildCard() {
    for (int j = 0; j < g_league->GetLeagueCount(); ++j) {
        const CLeagueConference& league = g_league->GetConference(j);
        // The panels start at 90 and 530 and are 410 wide, so they stay 30 pixels apart.
        const int x = 100 + 440 * j;
        int y = TOP;
        // Every team of the league but the division leaders.
        CObjectList<CTeam> teams;
        // The league's teams are one run of numbers with both ends included.
        for (int number = league.GetFirstTeam(); number <= league.GetLastTeam(); ++number) {
            auto team = LoadLeagueTeam(number);
            // The place is the one the loaded team carries, read before the pool is computed. A
            // team with place 0 is left out just like a leader with place 1.
            if (team && team->m_divisionPlace > 1)
                teams.push_back(std::move(team));
        }
        // The teams of all divisions go in as one list, so they are computed together and not
        // division by division.
        ComputeStandings(teams, false);
        // Drawn only now because the height depends on how many teams passed the test: 10 teams
        // give 70 + 210 = 280.
        Panel(1, x - 10, y - 5, 410, 70 + ROW_STEP * static_cast<int>(teams.size()), 150);
        Text(x + 175, y, TITLE_FONT, TITLE_COLOR, TEXT_ALIGN_CENTER, league.GetName() + " Wildcard");
        y += 30;
        for (const auto& team : teams) {
            y += ROW_STEP;
            RowStart(*team, x, y, 390, NameColor(*team));
            RecordCells(*team, x, y + 1, WILD_CARD_CELLS);
        }
    }
}

// One side of a series; a side that names no team of the league leaves its box empty.
void CStandingsWalk::BracketBox(int team, int wins, int x, int y) {
    const auto loaded = LoadLeagueTeam(team);
    // Leaving early does not disturb the layout, since the caller moves y on by itself.
    if (!loaded)
        return;
    // The clickable area must keep the same edges as the panel on the next line, which is 230 by
    // 30 from the same corner.
    HitArea(team, x + 10, y - 10, x + 240, y + 20);
    Panel(1, x + 10, y - 10, 230, 30, 220);
    Text(x + 20, y - 2, 5, 100, TEXT_ALIGN_LEFT, loaded->GetName());
    Text(x + 150, y - 2, 5, 6, TEXT_ALIGN_LEFT, IntToString(wins));
}

void CStandingsWalk::WalkBracket() {
    int x = 20;
    int y = 220;
    int gap = 2;
    const int lastRound = g_league->GetPostseasonRoundCount() - 1;
    // r counts from 0 and drives the layout, while the league's round numbers count from 1. One
    // column is laid out for each round up to the current one.
    for (int r = 0; r < g_league->GetPostseasonRound(); ++r) {
        const int round = r + 1;
        Panel(11, x, 120, 250, 500, 200);
        Text(x + 125, 130, 5, 0, TEXT_ALIGN_CENTER, g_league->GetRoundName(round));
        Text(x + 125, 150, 1, 1, TEXT_ALIGN_CENTER,
             "(Best of " + IntToString(g_league->GetPostseasonBestOf(round)) + ")");
        // DrawLine is called directly and not through Panel or Text, so the hit test has to be
        // kept out here.
        if (m_draw) {
            g_colorIndex = 12;
            DrawLine(x + 5, 170, x + 245, 170);
        }
        for (int s = 0; s < POSTSEASON_SERIES_MAX; ++s) {
            int a = g_league->GetSeriesTeam(s, 0, round);
            // Skipped without moving y, so an empty series takes no space and the next one moves
            // up.
            if (!IsTeamNumber(a))
                continue;
            int b = g_league->GetSeriesTeam(s, 1, round);
            int winsA = g_league->GetSeriesWins(s, 0, round);
            int winsB = g_league->GetSeriesWins(s, 1, round);
            // The team that came from series s of the previous round stands first.
            if (r > 0 && a != g_league->GetSeriesTeam(s, 0, round - 1) &&
                a != g_league->GetSeriesTeam(s, 1, round - 1)) {
                // Teams and wins are swapped together, so each count stays with its team.
                std::swap(a, b);
                std::swap(winsA, winsB);
            }
            BracketBox(a, winsA, x, y);
            // In the first round the boxes stand at 220 and 262 and the next series starts at 317.
            // In the second, which starts at 243 with a gap of 5, they stand at 243 and 338, and
            // the next series starts at 438.
            y += 50 * r + gap + 40;
            BracketBox(b, winsB, x, y);
            y += 45 * r + 55;
        }
        // The round panels are 250 wide, so the columns are 10 pixels apart.
        x += 260;
        // Sets the first box of the next round: 243 after the first round, and 268 + 20 = 288
        // after the second.
        y = 25 * (r + 1) + 218;
        if (r > 0)
            y += 20;
        gap = r == 0 ? 5 : 55;
        // The winner's box needs both the finished season and the last round, so it appears to the
        // right of the final column.
        if (g_league->m_isSeasonOver && r == lastRound) {
            x -= 5;
            // After a third round this gives 370, so the box covers 360 to 420, between the
            // finalists' boxes at 288 and 483.
            y = 115 * r + 140;
            const int champion = g_league->m_champion;
            if (const auto team = LoadLeagueTeam(champion)) {
                HitArea(champion, x, y - 10, x + 220, y + 50);
                Panel(1, x, y - 10, 220, 60, 220);
                Text(x + 110, y, 5, 100, TEXT_ALIGN_CENTER, "WINNER", true);
                Text(x + 110, y + 17, TITLE_FONT, TITLE_COLOR, TEXT_ALIGN_CENTER, team->GetName(), true);
            }
            y += 35 * r + 35;
        }
    }
}

} // namespace

// Turns any number into a mode that can be shown, so a stored or outdated choice falls back to the
// standard display.
int EffectiveDisplayMode(int displayMode) {
    if (displayMode < STANDINGS_STANDARD || displayMode > STANDINGS_WILD_CARD)
        return STANDINGS_STANDARD;
    // Without a league the second one counts as absent as well, so the league is never read
    // through a null pointer.
    if (displayMode == STANDINGS_SECOND_LEAGUE && (!g_league || g_league->GetLeagueCount() < 2))
        return STANDINGS_STANDARD;
    return displayMode;
}

// The zero coordinates are placeholders; HitArea returns before reading them while drawing.
void DrawStandingsDisplay(int displayMode) {
    CStandingsWalk walk(true, 0, 0);
    walk.Walk(displayMode);
}

// Repeats the layout without painting, so displayMode must be the one on the screen. Each call
// loads and computes the teams again. The result is 0 when the point is on no team.
int TeamAtStandingsPoint(int displayMode, int x, int y) {
    CStandingsWalk walk(false, x, y);
    walk.Walk(displayMode);
    return walk.HitTeam();
}
