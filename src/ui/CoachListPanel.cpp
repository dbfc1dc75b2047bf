// The coach list panel: loading the pool of available coaches, drawing its rows, the skill
// colours and the work preference texts.
#include "ui/CoachListPanel.h"

#include <algorithm>
#include <cstdint>

#include "common/helpers.h"
#include "league/Coach.h"
#include "league/texttables.h"
#include "ui/drawing.h"

namespace {
constexpr int WHITE = 100;

// The skills shown at x 278 and 373 in display mode 1..3.
struct CSkillPair {
    int32_t CCoachRecord::*first;
    int32_t CCoachRecord::*second;
};
constexpr CSkillPair SKILL_PAIRS[] = {
    {&CCoachRecord::m_hittingCoach, &CCoachRecord::m_pitchingCoach},
    {&CCoachRecord::m_scoutHitting, &CCoachRecord::m_scoutPitching},
    {&CCoachRecord::m_developHitting, &CCoachRecord::m_developPitching},
};

// The two skill columns stand 95 pixels apart: a longer word ("Above Average") is drawn in a
// smaller size of the list's font, so that it never runs into the next column.
constexpr int SKILL_COLUMN_WIDTH = 373 - 278 - 6;

void DrawSkill(int x, int y, int skill) {
    SetSkillDigitColor(skill);
    SetTextFitWidth(SKILL_COLUMN_WIDTH);
    DrawScreenText(x, y, RatingWord10(skill));
    SetTextFitWidth(0);
}
} // namespace

void SetSkillDigitColor(int skill) {
    int color = 10;
    if (skill < 3)
        color = 2;
    else if (skill < 5)
        color = 12;
    else if (skill < 7)
        color = 6;
    else if (skill < 9)
        color = 9;
    SetTextColorIndex(color);
}

std::string WorkPreferenceText(int preference) {
    switch (preference) {
    case 1:
        return "Doesn't care.";
    case 2:
        return "Money!";
    case 3:
        return "Winning.";
    case 4:
        return "Challenge.";
    default:
        return "";
    }
}

CCoachListPanel::CCoachListPanel(int left, int top, int right, int rows, int, CTeam*, uint8_t, int) {
    LoadAllCoaches(m_coaches, true);
    SetGeometry(left, top, right, rows);
}

CCoachListPanel::~CCoachListPanel() = default;

int CCoachListPanel::CoachIdAtMouse() const {
    const int index = RowAtMouse();
    return index < 0 ? 0 : m_coaches[static_cast<std::size_t>(index)]->m_id;
}

void CCoachListPanel::Draw() {
    SetTextAlignment(TEXT_ALIGN_LEFT);
    const int lastRow = std::min(m_firstRow + m_visibleRows, RowCount());
    SelectPanelTile(1);
    DrawPanel(m_left - 10, m_top - 10, m_right - m_left + 20, LIST_ROW_HEIGHT * m_visibleRows + 22, 255);
    g_colorIndex = 5;
    DrawLine(m_left - 5, m_top + 2, m_right + 5, m_top + 2);

    for (int i = std::max(m_firstRow, 0); i < lastRow; ++i) {
        const CCoach& coach = *m_coaches[static_cast<std::size_t>(i)];
        const int y = m_top + 5 + LIST_ROW_HEIGHT * (i - m_firstRow);
        g_colorIndex = 5;
        DrawLine(m_left - 5, y + 19, m_right + 5, y + 19);
        SetTextAlignment(TEXT_ALIGN_LEFT);
        SelectFontIndex(10);
        SetTextColorIndex(WHITE);
        DrawScreenText(m_left + 5, y, coach.FirstName().substr(0, 1) + ". " + coach.LastName() + " ");
        if (m_displayMode >= COACH_VIEW_COACHING && m_displayMode <= COACH_VIEW_DEVELOPMENT) {
            const CSkillPair& skills = SKILL_PAIRS[m_displayMode - 1];
            DrawScreenText(m_left + 105, y, CoachTypeName(coach.m_type));
            DrawScreenText(m_left + 218, y, IntToString(coach.m_age));
            DrawScreenText(m_left + 248, y, IntToString(coach.m_experience));
            DrawSkill(m_left + 278, y, coach.*skills.first);
            DrawSkill(m_left + 373, y, coach.*skills.second);
            SetTextColorIndex(WHITE);
            DrawScreenText(m_left + 468, y, WorkPreferenceText(coach.m_workPreference));
        }
        g_colorIndex = 0;
    }
    UpdateThumbLength();
    DrawEmptyListText();
    DrawScrollBar();
    PresentScreen();
}
