// The card's Batting Ratings and Pitching Ratings tabs: per skill a talent word with its
// small gauge, and gauges overall, against left-handers and against right-handers. They show
// the display grades and talents as stored, so a scouted view stays scouted.
#include <array>
#include <cstdint>
#include <string>

#include "common/helpers.h"
#include "league/Player.h"
#include "league/texttables.h"
#include "playercard/PlayerViewer.h"
#include "ui/drawing.h"

namespace {

// Where a group of six grades starts in the display grades; -1 for none.
struct CGradeGroups {
    int overall;
    int vsLeft;
    int vsRight;
};

constexpr CGradeGroups BATTING_GROUPS{6, 12, 0};
constexpr CGradeGroups PITCHING_GROUPS{1, 14, 7};
// The pitching runs grade, shown only overall.
constexpr int PITCHING_RUNS_GRADE = 0;

struct CRatingRow {
    const char* label;
    int labelY;
    int element;    // of the talents and of each group; -1: the runs grade alone
    int firstField; // the editor's fields: vs left, vs right, then the talent step
};

constexpr std::array<CRatingRow, 6> BATTING_ROWS = {{
    {"BATTING AVG:", 170, 0, 40},
    {"DOUBLES:", 240, 1, 43},
    {"TRIPLES:", 310, 2, 46},
    {"HOMERUNS:", 380, 3, 49},
    {"DRAWING BB's:", 450, 5, 52},
    {"AVOIDING K's:", 520, 4, 55},
}};

// No triples row: the card does not show a pitcher's triples grades.
constexpr std::array<CRatingRow, 6> PITCHING_ROWS = {{
    {"AVOIDING RUNS:", 185, -1, -1},
    {"AVOIDING HITS:", 240, 0, 60},
    {"AVOIDING 2B's:", 310, 1, 63},
    {"AVOIDING HR's:", 380, 3, 66},
    {"AVOIDING BB's:", 450, 5, 69},
    {"GETTING K's:", 520, 4, 72},
}};

void Gauge(int x, int numberX, int y, int grade) {
    DrawGaugeBar(x, y, 200, 35, grade, 10);
    DrawScreenText(numberX, y + 8, IntToString(grade));
}

} // namespace

void CPlayerViewer::DrawRatingsTab(bool pitching) {
    const CPlayer& player = *m_player;
    SetTextColorIndex(0);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    g_colorIndex = 1;
    SelectPanelTile(14);
    for (int x : {200, 460, 720})
        DrawPanel(x, 120, 250, 450, 200);
    SelectPanelTile(1);
    for (int k = 0; k < 6; ++k)
        DrawTranslucentPanel(20, 160 + 70 * k, 980, 60, 220);

    SelectFontIndex(2);
    SetTextColorIndex(6);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawScreenText(325, 128, "OVERALL");
    DrawScreenText(585, 128, "Versus LHP");
    DrawScreenText(845, 128, "Versus RHP");

    const std::array<CRatingRow, 6>& rows = pitching ? PITCHING_ROWS : BATTING_ROWS;
    const CGradeGroups& groups = pitching ? PITCHING_GROUPS : BATTING_GROUPS;
    const uint8_t* grades = pitching ? player.m_pitchingDisplayGrades : player.m_battingDisplayGrades;
    const uint8_t* talents = pitching ? player.m_pitchingTalent : player.m_battingTalent;
    // The editor's talent buttons name the true grades they step, whatever a scout reports.
    const uint8_t* trueGrades = pitching ? player.m_pitchingGrades : player.m_battingGrades;

    for (int k = 0; k < 6; ++k) {
        const CRatingRow& row = rows[static_cast<std::size_t>(k)];
        SelectFontIndex(4);
        SetTextColorIndex(100);
        SetTextAlignment(TEXT_ALIGN_LEFT);
        DrawScreenText(30, row.labelY, row.label);

        const int y = 175 + 70 * k;
        if (row.element < 0) {
            Gauge(210, 420, y, grades[PITCHING_RUNS_GRADE]);
            continue;
        }
        const int talent = talents[row.element];
        SelectFontIndex(1);
        DrawGaugeBar(30, 193 + 70 * k, 130, 10, talent, 5);
        DrawScreenText(30, 204 + 70 * k, std::string(RatingWord5(talent)) + " Talent");

        SelectFontIndex(4);
        const int vsLeft = grades[groups.vsLeft + row.element];
        const int vsRight = grades[groups.vsRight + row.element];
        Gauge(210, 420, y, grades[groups.overall + row.element]);
        Gauge(470, 680, y, vsLeft);
        Gauge(730, 940, y, vsRight);
        if (m_editorMode != 0) {
            const int code = CMD_CARD_EDIT_FIRST + row.firstField;
            m_buttons.Add(30, 203 + 70 * k, 160, 220 + 70 * k, code + 2, false,
                          std::string(RatingWord5(trueGrades[row.element])) + " Talent");
            m_buttons.Add(675, y, 710, y + 35, code, false, IntToString(vsLeft));
            m_buttons.Add(935, y, 970, y + 35, code + 1, false, IntToString(vsRight));
        }
    }
}
