// The card's Fielding Stats tab: for each of the nine positions this season's and the
// previous season's fielding line, and a catcher's record against base stealers.
#include <array>
#include <string>

#include "common/helpers.h"
#include "league/Player.h"
#include "league/texttables.h"
#include "playercard/PlayerViewer.h"
#include "playercard/StatsTable.h"
#include "ui/drawing.h"

namespace {

using FL = CFieldingLine;

constexpr int CATCHER = 2;
constexpr int RULE_LEFT = 160;
constexpr int RULE_RIGHT = 860;

constexpr std::array<CStatColumn<FL>, 8> FIELDING_COLUMNS = {{
    {"G", 370, Count<&FL::m_games>},
    {"A", 410, Count<&FL::m_assists>},
    {"PO", 460, Count<&FL::m_putouts>},
    {"DP", 500, Count<&FL::m_doublePlays>},
    {"TC", 550, Count<&FL::m_totalChances>},
    {"E", 590, Count<&FL::m_errors>},
    {"PCT", 640, Rate<&FL::m_fieldingPct, 3>},
    {"Def. Innings", 740, InningsText<&FL::m_innings, &FL::m_thirds>},
}};
// Passed balls: a column of the catcher's block only.
constexpr std::array<CStatColumn<FL>, 1> PASSED_BALLS = {{{"PB", 780, Count<&FL::m_passedBalls>}}};

void Rule(int y) { DrawLine(RULE_LEFT, y, RULE_RIGHT, y); }

void DrawRow(int y, const FL& line, bool catcher) {
    for (const CStatColumn<FL>& column : FIELDING_COLUMNS)
        DrawStatValue(column.x, y, column.value(line));
    if (catcher)
        DrawStatValue(PASSED_BALLS[0].x, y, PASSED_BALLS[0].value(line));
}

} // namespace

void CPlayerViewer::DrawFieldingStatsTab() {
    const CPlayer& p = *m_player;
    DrawStatPanel(150, 130, 720, 445);
    SelectFontIndex(2);
    SetTextColorIndex(6);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawScreenText(510, 145, "Fielding Stats");
    SelectFontIndex(5);

    g_colorIndex = 10;
    Rule(181);
    DrawStatLabel(250, 185, "Year");
    DrawStatHeading(330, 185, "POS");
    for (const CStatColumn<FL>& column : FIELDING_COLUMNS)
        DrawStatHeading(column.x, 185, column.heading);
    DrawStatHeading(PASSED_BALLS[0].x, 185, PASSED_BALLS[0].heading);

    // Positions 1..9 only: line 0 holds no position, and a designated hitter fields nowhere.
    for (int position = 1; position <= 9; ++position) {
        const int y = 210 + 35 * (position - 1);
        g_colorIndex = 10;
        Rule(y - 3);
        DrawStatLabel(250, y, CurrentSeasonLabel());
        DrawStatLabel(250, y + 15, PreviousSeasonLabel());
        DrawStatValue(330, y, PositionAbbrev(position));
        DrawRow(y, p.m_fielding[position], position == CATCHER);
        DrawRow(y + 15, p.m_previousFielding[position], position == CATCHER);
    }
    g_colorIndex = 10;
    Rule(522);

    // Shown for a primary catcher whatever he caught; the line counts regular-season games.
    if (p.m_position == CATCHER) {
        const FL& line = p.m_fielding[CATCHER];
        DrawStatLabel(340, 530, "Runners thrown out as catcher :");
        SetTextColorIndex(100);
        SetTextAlignment(TEXT_ALIGN_LEFT);
        DrawShadowedText(580, 530,
                         IntToString(line.m_runnersThrownOut) + " of " + IntToString(line.m_stealAttempts) +
                             ", " + FormatDecimal(line.m_thrownOutPct * 100.0, 1) + " pct.");
    }
}
