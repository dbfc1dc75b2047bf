// CCoachListPanel: the coaches and scouts available for hiring, one row each with job, age,
// experience, two skills of the display mode and what they care about. It scrolls like the
// player list panel (the same CScrollingList) and, unlike it, owns its coaches: it reads them
// from Coaches.dat (LoadAllCoaches).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/ScrollingList.h"

class CCoach;
class CTeam;

// The skill pairs a row shows; the creator sets one after construction.
enum : int {
    COACH_VIEW_COACHING = 1,
    COACH_VIEW_SCOUTING = 2,
    COACH_VIEW_DEVELOPMENT = 3,
};

class CCoachListPanel : public CScrollingList {
public:
    // The player list panel's arguments; only the area and the row count are used. Every
    // row shows a coach (no footer). Loads the available coaches of Coaches.dat in slot
    // order; without the file the list is empty.
    CCoachListPanel(int left, int top, int right, int rows, int listMode = 0, CTeam* team = nullptr,
                    uint8_t compact = 0, int filter = 0);
    ~CCoachListPanel() override;
    CCoachListPanel(const CCoachListPanel&) = delete;
    CCoachListPanel& operator=(const CCoachListPanel&) = delete;

    int RowCount() const override { return static_cast<int>(m_coaches.size()); }
    // Background, one page of rows, the scroll bar; presents the screen.
    void Draw() override;
    // The id of the coach in the row under the mouse, or 0 (the player list's hit rule).
    int CoachIdAtMouse() const;

    // Set by the creator; any mode but 1..3 shows names only.
    int m_displayMode = 0;
    std::vector<std::unique_ptr<CCoach>> m_coaches;
};

// The colour of a 1..10 skill: below 3 colour 2, below 5 colour 12, below 7 colour 6,
// below 9 colour 9, otherwise colour 10. Sets the text colour.
void SetSkillDigitColor(int skill);
// "Doesn't care.", "Money!", "Winning." or "Challenge." for 1..4; any other value "".
std::string WorkPreferenceText(int preference);
