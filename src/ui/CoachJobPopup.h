// The popup that asks for one of a team's six coaching jobs.
#pragma once

#include <string>

#include "ui/ScreenButtons.h"

class CCoach;

// The jobs as the popup returns them: the team's coach slots 1..6.
constexpr int COACH_JOB_COUNT = 6;

class CCoachJobPopup {
public:
    // Draws the popup about the coach (not owned; null for none).
    explicit CCoachJobPopup(const CCoach* coach);

    void Draw();
    // Until a job button is pressed (its job 1..6) or the window is closed (0). A restored
    // display redraws the popup. Keys do nothing.
    int Run();

private:
    CScreenButtons m_buttons;
    const CCoach* m_coach;
};

// "SELECT POSITION FOR " + the first name's initial + ". " + the last name, in capitals;
// "SELECT POSITION" without a coach.
std::string CoachJobPopupTitle(const CCoach* coach);

// Runs the popup about the coach (null for none); returns the job 1..6, or 0 when the window
// was closed. g_command is 0 after.
int ChooseCoachJob(const CCoach* coach);
