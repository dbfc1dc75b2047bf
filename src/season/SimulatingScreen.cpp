// The SIMULATING screen of a running simulation: the league date, the standings of every
// division (regular season) or the playoff bracket (postseason), and the result box of the
// game just finished.
#include <algorithm>
#include <string>

#include "common/helpers.h"
#include "engine/Game.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "season/CalendarScreen.h"
#include "season/Standings.h"
#include "ui/display.h"
#include "ui/drawing.h"

namespace {
constexpr int SIDE_VISITORS = 0;
constexpr int SIDE_HOME = 1;

// Selects font, colour and alignment anew for this string, so a call doesn't depend on what
// earlier text left selected. The selection is not put back afterwards.
void Text(int x, int y, int font, int color, int align, const std::string& text) {
    SelectFontIndex(font);
    SetTextColorIndex(color);
    SetTextAlignment(align);
    DrawScreenText(x, y, text);
}

void Shadowed(int x, int y, int font, int color, const std::string& text) {
    SelectFontIndex(font);
    SetTextColorIndex(color);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawShadowedText(x, y, text);
}

// The column header: "Team" at x + 10, every other word right-aligned on its column.
void DrawColumnHeader(int x, int y, bool september) {
    Text(x + 10, y, 11, 6, TEXT_ALIGN_LEFT, "Team");
    const struct {
        int offset;
        const char* word;
    } columns[] = {{180, "W"}, {220, "L"}, {290, "PCT."}, {350, "GB"}, {405, "Streak"}};
    for (const auto& column : columns)
        Text(x + column.offset, y, 11, 6, TEXT_ALIGN_RIGHT, column.word);
    if (september)
        Text(x + 450, y, 11, 6, TEXT_ALIGN_RIGHT, "Magic #");
    else
        Text(x + 455, y, 11, 6, TEXT_ALIGN_RIGHT, "Last 10");
}

// The rows of the division in g_divisionStandings, each 21 below the one before.
void DrawDivisionRows(int x, int& y, bool september) {
    // y comes in by reference and moves down before each row, so on return it holds the last row's
    // position and the next division's title is placed from there.
    for (const auto& team : g_divisionStandings) {
        y += 21;
        DrawTranslucentQuad(g_buttonSurface.get(), x, y, 470, 20, 220);
        const std::string name = team->GetName();
        // A name longer than 14 characters takes font 8 instead of 6. A human-managed team is told
        // apart by colour 2.
        Text(x + 10, y, name.size() > 14 ? 8 : 6, team->m_isHumanManaged != 0 ? 2 : 1, TEXT_ALIGN_LEFT, name);
        SelectFontIndex(6);
        SetTextColorIndex(1);
        // Text left its own font and left alignment behind, so the selection is made again here
        // once and serves the direct draws of the numeric cells below.
        SetTextAlignment(TEXT_ALIGN_RIGHT);
        DrawScreenText(x + 180, y, std::to_string(team->m_wins));
        DrawScreenText(x + 220, y, std::to_string(team->m_losses));
        DrawScreenText(x + 290, y, FormatDecimal(team->m_winPct, 3));
        DrawScreenText(x + 350, y, FormatGamesBehind(team->m_gamesBehind));
        DrawScreenText(x + 405, y, FormatStreak(team->m_streak));
        // The flag must be the one DrawColumnHeader got: it swaps both the content and the right
        // edge, 450 for the magic number and 455 for the last ten.
        if (september)
            DrawScreenText(x + 450, y, FormatMagicNumber(team->m_magicNumber));
        else
            DrawScreenText(x + 455, y, FormatLastTen(*team));
    }
}

// Works in two passes. The first only counts teams, because the panel is drawn before its rows and
// needs its height beforehand; the second draws from the callback of RunDivisionStandingsPass,
// with the position kept in locals between calls.
void DrawStandings(bool store) {
    const CLeague& league = *g_league;
    int height = 0;
    for (int l = 0; l < league.GetLeagueCount(); ++l) {
        const CLeagueConference& conference = league.GetConference(l);
        int teams = 0;
        for (int d = 0; d < conference.GetDivisionCount(); ++d)
            teams += static_cast<int>(DivisionTeamNumbers(conference, d).size());
        // The tallest league decides, so the panels come out equally high. Three divisions of five
        // teams give 40 + 90 + 315 = 445, and the 15 added below makes 460; the last row then
        // starts 430 below the top position and ends at 450, just inside the panel.
        height = std::max(height, 40 + 30 * conference.GetDivisionCount() + 21 * teams);
    }
    height += 15;
    // True for the months after September too, so the magic numbers stay on view if the season
    // runs into October.
    const bool september = league.m_month >= 9;
    int x = 0;
    int y = 0;
    int lastLeague = -1;
    bool firstDivision = true;
    RunDivisionStandingsPass(
        [&](int l, int division) {
            // A change of league number opens a new panel: league 0 at x 25, league 1 at 525. This
            // relies on the pass giving the divisions of one league one after another; a league
            // that came back later would draw its panel over its own rows.
            if (l != lastLeague) {
                lastLeague = l;
                x = 25 + 500 * l;
                y = 120;
                SelectPanelTile(14);
                DrawPanel(x - 10, y - 5, 490, height, 150);
                Shadowed(x + 235, y, 2, 6, league.GetConference(l).GetName());
                firstDivision = true;
            }
            // The first title needs 40 to clear the league name; a later one goes 30 below the
            // last row of the division before it.
            y += firstDivision ? 40 : 30;
            Shadowed(x + 235, y - 10, 2, 6, league.GetConference(l).GetDivisionName(division));
            // The column header appears once per league. The extra 15 makes room for it, so the
            // first row lands 36 below the title's y, while in later divisions it lands 21 below.
            if (firstDivision) {
                DrawColumnHeader(x, y + 19, september);
                y += 15;
                firstDivision = false;
            }
            // The rows come from g_divisionStandings, not from the callback's arguments, so that
            // list must hold this very division when the callback runs.
            DrawDivisionRows(x, y, september);
        },
        store);
}

// Loads the team afresh for each name. A number that is no team of the league, such as 0, gives an
// empty string, so its box is drawn without a name.
std::string TeamNameOf(int number) {
    const auto team = LoadLeagueTeam(number);
    return team ? team->GetName() : std::string();
}

// One column per round up to the current one, left to right. y and gap are set at the end of a
// round for the next, so each column's boxes sit level with the middle of the series that feed
// them.
void DrawBracket() {
    const CLeague& league = *g_league;
    const int current = league.GetPostseasonRound();
    int y = 220;
    int gap = 2;
    for (int r = 1; r <= current; ++r) {
        const int x = 20 + 260 * (r - 1);
        SelectPanelTile(14);
        DrawPanel(x, 120, 250, 500, 200);
        Text(x + 125, 130, 5, 6, TEXT_ALIGN_CENTER, league.GetRoundName(r));
        Text(x + 125, 150, 1, 100, TEXT_ALIGN_CENTER,
             std::string("(Best of ") + std::to_string(league.GetPostseasonBestOf(r)) + ")");
        g_colorIndex = 12;
        DrawLine(x + 5, 170, x + 245, 170);
        for (int s = 0; s < POSTSEASON_SERIES_MAX; ++s) {
            // An empty series is skipped before y moves, so it leaves no hole in the column.
            if (league.GetSeriesTeam(s, 0, r) == 0)
                continue;
            // From round 2 on the team that came from the upper series of the round before
            // keeps the upper box.
            int upper = 0;
            if (r >= 2) {
                const int first = league.GetSeriesTeam(s, 0, r);
                if (league.GetSeriesTeam(s, 0, r - 1) != first && league.GetSeriesTeam(s, 1, r - 1) != first)
                    upper = 1;
            }
            for (int box = 0; box < 2; ++box) {
                // The distance between the two boxes of a series grows with the round: 42 in round
                // 1 (0 + 2 + 40), 95 in round 2 (50 + 5 + 40) and 195 in round 3 (100 + 55 + 40).
                if (box == 1)
                    y += 50 * (r - 1) + gap + 40;
                // With upper at 1 the order flips: the upper box shows side 1 and the lower one
                // side 0. Name and wins are both read through side, so they stay together.
                const int side = box == 0 ? upper : 1 - upper;
                SelectPanelTile(1);
                DrawPanel(x + 10, y - 10, 230, 30, 220);
                Text(x + 20, y - 2, 5, 100, TEXT_ALIGN_LEFT, TeamNameOf(league.GetSeriesTeam(s, side, r)));
                Text(x + 150, y - 2, 5, 6, TEXT_ALIGN_LEFT, std::to_string(league.GetSeriesWins(s, side, r)));
            }
            y += 45 * (r - 1) + 55;
        }
        // Start of the next column. After round 1 this gives 243, close to the middle of the first
        // series' boxes at 220 and 262; the lower box then falls at 338, midway between 317 and
        // 359. After round 2 it gives 288.
        y = 25 * r + 218 + (r >= 2 ? 20 : 0);
        gap = r == 1 ? 5 : 55;
        // The winner's panel takes the column to the right of the last round, once the season is
        // over. With three rounds it stands at x 795 and y 370, between the two boxes of the
        // final.
        if (league.m_isSeasonOver != 0 && r == league.GetPostseasonRoundCount()) {
            const int winnerX = 20 + 260 * r - 5;
            const int winnerY = 115 * (r - 1) + 140;
            SelectPanelTile(14);
            DrawPanel(winnerX, winnerY - 10, 220, 60, 220);
            Shadowed(winnerX + 110, winnerY, 1, 100, "WINNER");
            Shadowed(winnerX + 110, winnerY + 17, 2, 6, TeamNameOf(league.m_champion));
        }
    }
}

// "W:"/"L:" and the pitcher of record with his season (postseason) figures, and the save.
void DrawPitcherOfRecord(const CGame& game, int y, bool won) {
    // The figures are those of the season line or the postseason line, by the league's state at
    // the time of drawing, so the game must already be counted in them to appear in the record.
    const CPlayer* pitcher = won ? game.m_winningPitcher : game.m_losingPitcher;
    const bool postseason = g_league->m_isPostseason != 0;
    Text(455, y, 5, 1, TEXT_ALIGN_LEFT, won ? "W:" : "L:");
    // The label is drawn before this test, so a game without a pitcher of record still shows "W:"
    // or "L:".
    if (pitcher != nullptr) {
        const int wins = postseason ? pitcher->m_pitchingPostseason.m_wins : pitcher->m_seasonPitching.m_wins;
        const int losses =
            postseason ? pitcher->m_pitchingPostseason.m_losses : pitcher->m_seasonPitching.m_losses;
        Text(475, y, 5, 1, TEXT_ALIGN_LEFT,
             pitcher->FullName() + "  (" + std::to_string(wins) + "-" + std::to_string(losses) + ")");
    }
    const CPlayer* saver = game.m_savePitcher;
    // A save belongs to the winning side, so it goes on that row alone.
    if (won && saver != nullptr) {
        const int saves = postseason ? saver->m_pitchingPostseason.m_saves : saver->m_seasonPitching.m_saves;
        const std::string first = saver->FirstName();
        // Shows the initial and last name, as in "SV: J. Name  (12)". An empty first name leaves
        // just the dot.
        Text(670, y, 5, 1, TEXT_ALIGN_LEFT,
             "SV: " + first.substr(0, std::min<std::size_t>(1, first.size())) + ". " + saver->LastName() +
                 "  (" + std::to_string(saves) + ")");
    }
}
} // namespace

// Storing the standings is tied to this call, not to the drawing: during the regular season the
// pass runs with or without a display. In the postseason the bracket takes its place and no
// standings are computed here.
void CCalendarScreen::DrawSimulatingScreen(bool storeStandings) {
    const bool postseason = g_league->m_isPostseason != 0;
    if (!m_display->Draws()) {
        // The standings pass stores places and magic numbers: the same files either way.
        if (!postseason && storeStandings)
            RunDivisionStandingsPass({});
        return;
    }
    // Everything up to EndScreenBatch belongs to one batch, so a return added in between would
    // leave it open.
    BeginScreenBatch();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1023, 767, 1000);
    SelectPanelTile(1);
    DrawPanel(360, 35, 300, 70, 190);
    Shadowed(510, 45, 5, 6, "SIMULATING");
    const CLeague& league = *g_league;
    Text(510, 65, 5, 10, TEXT_ALIGN_CENTER,
         "DATE: " + CalendarDateText(league.m_weekday, league.m_month, league.m_day, league.m_year));
    Text(510, 85, 1, 100, TEXT_ALIGN_CENTER, "(Press SPACE to interrupt)");
    if (postseason)
        DrawBracket();
    else
        DrawStandings(storeStandings);
    EndScreenBatch();
}

void CCalendarScreen::DrawResultBox(const CGame& game) {
    if (!m_display->Draws())
        return;
    SelectPanelTile(100);
    DrawPanel(180, 690, 660, 60, 255);
    // Expects a decided game: the home team counts as the winner whenever the visitors don't have
    // more runs.
    const bool visitorsWon = game.m_runs[SIDE_VISITORS] > game.m_runs[SIDE_HOME];
    for (int side : {SIDE_VISITORS, SIDE_HOME}) {
        const int y = side == SIDE_VISITORS ? 700 : 725;
        // One comparison serves both rows. If the visitors lost, it is false for their row and
        // true for the home row, so exactly one row gets the winner's colour, "W:" and the save.
        const bool won = (side == SIDE_VISITORS) == visitorsWon;
        Text(220, y, 6, won ? 3 : 2, TEXT_ALIGN_LEFT, game.m_teams[side]->GetName());
        Text(395, y, 6, 0, TEXT_ALIGN_LEFT, std::to_string(game.m_runs[side]));
        DrawPitcherOfRecord(game, y, won);
    }
    // Extra innings are shown between the two rows, for example (11); a game of nine innings or
    // fewer shows nothing.
    if (game.m_inningsPlayed > 9)
        Text(423, 713, 1, 0, TEXT_ALIGN_LEFT, std::string("(") + std::to_string(game.m_inningsPlayed) + ")");
}
