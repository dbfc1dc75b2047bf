// CCoachEditor: the panel in which the user changes one coach or scout: names, birthday
// (and with it the age), occupation, the six skills and the work preference. There is no
// cancel: leaving recomputes his overall rating and writes his record to Coaches.dat.
#pragma once

#include <cstdint>

#include "ui/ScreenButtons.h"

class CCoach;

// The editor's own command codes: 1..11 the fields; leaving is any code of 100 or more.
enum : int {
    COACH_EDIT_LAST_NAME = 1,
    COACH_EDIT_FIRST_NAME = 2,
    COACH_EDIT_BIRTHDAY = 3,
    COACH_EDIT_POSITION = 4,
    COACH_EDIT_HITTING_COACH = 5,
    COACH_EDIT_PITCHING_COACH = 6,
    COACH_EDIT_SCOUT_HITTING = 7,
    COACH_EDIT_SCOUT_PITCHING = 8,
    COACH_EDIT_DEVELOP_HITTING = 9,
    COACH_EDIT_DEVELOP_PITCHING = 10,
    COACH_EDIT_WORK_PREFERENCE = 11,
    COACH_EDIT_LEAVE_FROM = 100,
};

class CCoachEditor {
public:
    // Stores the coach (not owned) and draws.
    explicit CCoachEditor(CCoach& coach);
    // Writes the coach's record once more.
    ~CCoachEditor();
    CCoachEditor(const CCoachEditor&) = delete;
    CCoachEditor& operator=(const CCoachEditor&) = delete;

    // The panel in one batch; fades the screen in the first time; rebuilds the buttons.
    void Draw();
    // Until a code of 100 or more; then the overall rating and the save.
    void Run();
    // Acts on one of the codes 1..11: a prompt or the next value.
    void Edit(int code);

    void FocusNextButton();
    void FocusPreviousButton();
    void PressFocusedButton();
    void HitTestButtons();

    CCoach* m_coach;
    CScreenButtons m_buttons;
    uint8_t m_fadedIn = 0;
};

// Creates the editor for the coach, runs it and deletes it; the coach is changed in place
// and written to Coaches.dat at his id.
void EditCoach(CCoach& coach);
