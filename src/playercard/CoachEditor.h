// CCoachEditor: the panel in which the user changes one coach or scout: names, birthday
// (and with it the age), occupation, the six skills and the work preference. There is no
// cancel: each change is a command of its own, his overall rating recomputed and his record
// written to Coaches.dat in its step; leaving has nothing to write.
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
    ~CCoachEditor();
    CCoachEditor(const CCoachEditor&) = delete;
    CCoachEditor& operator=(const CCoachEditor&) = delete;

    // The panel in one batch; fades the screen in the first time; rebuilds the buttons.
    void Draw();
    // Until a code of 100 or more.
    void Run();
    // Acts on one of the codes 1..11: a prompt or the next value, on the coach in memory.
    void Edit(int code);
    // Edit as a command: the prompt answered, then the coach written in a step named for the
    // field; a failed step reads him back and draws him as the folder holds him.
    void EditInStep(int code);

    void FocusNextButton();
    void FocusPreviousButton();
    void PressFocusedButton();
    void HitTestButtons();

    CCoach* m_coach;
    CScreenButtons m_buttons;
    uint8_t m_fadedIn = 0;
};

// Creates the editor for the coach, runs it and deletes it; the coach is changed in place
// and each change written to Coaches.dat at his id as it is made.
void EditCoach(CCoach& coach);
