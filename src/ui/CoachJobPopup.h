// The popup that asks for one of a team's six coaching jobs.
#pragma once

#include <string>

#include "ui/ScreenButtons.h"

// The jobs as the popup returns them: the team's coach slots 1..6.
constexpr int COACH_JOB_COUNT = 6;

class CCoachJobPopup {
public:
    // Draws the popup with that title.
    explicit CCoachJobPopup(std::string title);

    void Draw();
    // Until a job button is pressed (its job 1..6) or the window is closed (0). A restored
    // display redraws the popup. Keys do nothing.
    int Run();

private:
    CScreenButtons m_buttons;
    std::string m_title;
};

// "SELECT POSITION FOR " + the first name's initial + ". " + the last name, in capitals;
// "SELECT POSITION" when both names are empty.
std::string CoachJobPopupTitle(const std::string& firstName, const std::string& lastName);

// Runs the popup for the coach of that name (no names: "SELECT POSITION"); returns the job
// 1..6, or 0 when the window was closed. g_command is 0 after.
int ChooseCoachJob(const std::string& firstName = "", const std::string& lastName = "");
