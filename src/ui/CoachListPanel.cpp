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

// The columns' left ends from the list's left. A text longer than its column (a long name,
// "Above Average") is drawn in a smaller size of the list's font, so that it never runs into
// the next column or the scroll bar.
constexpr int NAME_X = 5, TYPE_X = 105, AGE_X = 218, EXPERIENCE_X = 248, SKILL_X = 278, SECOND_SKILL_X = 373,
              PREFERENCE_X = 468;
constexpr int COLUMN_GAP = 6;

void DrawInColumn(int x, int y, int width, const std::string& text) {
    SetTextFitWidth(width - COLUMN_GAP);
    DrawScreenText(x, y, text);
    SetTextFitWidth(0);
}

void DrawSkill(int x, int y, int skill) {
    SetSkillDigitColor(skill);
    DrawInColumn(x, y, SECOND_SKILL_X - SKILL_X, RatingWord10(skill));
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
        DrawInColumn(m_left + NAME_X, y, TYPE_X - NAME_X, coach.FirstName().substr(0, 1) + ". " + coach.LastName() + " ");
        if (m_displayMode >= COACH_VIEW_COACHING && m_displayMode <= COACH_VIEW_DEVELOPMENT) {
            const CSkillPair& skills = SKILL_PAIRS[m_displayMode - 1];
            DrawInColumn(m_left + TYPE_X, y, AGE_X - TYPE_X, CoachTypeName(coach.m_type));
            DrawScreenText(m_left + AGE_X, y, IntToString(coach.m_age));
            DrawScreenText(m_left + EXPERIENCE_X, y, IntToString(coach.m_experience));
            DrawSkill(m_left + SKILL_X, y, coach.*skills.first);
            DrawSkill(m_left + SECOND_SKILL_X, y, coach.*skills.second);
            SetTextColorIndex(WHITE);
            // The scroll bar stands two pixels right of the list.
            DrawInColumn(m_left + PREFERENCE_X, y, m_right + 2 - (m_left + PREFERENCE_X),
                         WorkPreferenceText(coach.m_workPreference));
        }
        g_colorIndex = 0;
    }
    UpdateThumbLength();
    DrawEmptyListText();
    DrawScrollBar();
    PresentScreen();
}
