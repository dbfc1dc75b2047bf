// The coaches and scouts screen: the job panels as a table, release, edit and move.
#include "teamscreens/TeamCoachesScreen.h"

#include <string>
#include <utility>

#include "common/helpers.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "platform/window.h"
#include "playercard/CoachEditor.h"
#include "setup/CommissionerCheck.h"
#include "teamscreens/TeamScreens.h"
#include "ui/CoachJobPopup.h"
#include "ui/CoachListPanel.h"
#include "ui/MessagePanel.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
constexpr int JOBS = 6;
constexpr int WHITE = 7;
constexpr int YELLOW = 6;
constexpr int LABEL = 7;

struct CSkill {
    const char* label;
    int32_t CCoachRecord::*field;
};

// Job j is entry j - 1: its panel's title and place, and the two skills it shows.
struct CJobPanel {
    const char* title;
    int left;
    int top;
    CSkill skills[2];
};

const CJobPanel JOB_PANELS[JOBS] = {
    {"HITTING COACH",
     80,
     152,
     {{"Batting Coach", &CCoachRecord::m_hittingCoach}, {"Pitching Coach", &CCoachRecord::m_pitchingCoach}}},
    {"PITCHING COACH",
     360,
     152,
     {{"Batting Coach", &CCoachRecord::m_hittingCoach}, {"Pitching Coach", &CCoachRecord::m_pitchingCoach}}},
    {"SCOUTING DIRECTOR",
     640,
     152,
     {{"Scout Hitters", &CCoachRecord::m_scoutHitting}, {"Scout Pitchers", &CCoachRecord::m_scoutPitching}}},
    {"AAA MANAGER",
     80,
     452,
     {{"Develop Hitters", &CCoachRecord::m_developHitting},
      {"Develop Pitchers", &CCoachRecord::m_developPitching}}},
    {"AA MANAGER",
     360,
     452,
     {{"Develop Hitters", &CCoachRecord::m_developHitting},
      {"Develop Pitchers", &CCoachRecord::m_developPitching}}},
    {"A MANAGER",
     640,
     452,
     {{"Develop Hitters", &CCoachRecord::m_developHitting},
      {"Develop Pitchers", &CCoachRecord::m_developPitching}}},
};

void LabelLine(int x, int y, const std::string& label, const std::string& value) {
    SetTextColorIndex(LABEL);
    DrawShadowedText(x, y, label);
    DrawShadowedText(x + 120, y, ":");
    SetTextColorIndex(WHITE);
    DrawShadowedText(x + 130, y, value);
}

// The frame and the title panel with the logo, the title beside the logo.
constexpr CTeamScreenFrame FRAME = {60, 45, 900, 710, 210, 60, 600, 220, 67, WHITE, TEXT_ALIGN_LEFT, 310, 85};

// The job 1..6 of a code with this base, else 0.
int JobOf(int command, int base) { return command > base && command <= base + JOBS ? command - base : 0; }
} // namespace

CTeamCoachesScreen::CTeamCoachesScreen(CTeam& team) : m_team(&team) {
    m_team->LoadCoaches();
    Draw();
}

CTeamCoachesScreen::~CTeamCoachesScreen() { m_buttons.Clear(); }

void CTeamCoachesScreen::Draw() {
    DrawTeamScreen(m_buttons, &FRAME, m_team->m_number, m_team->GetName() + " Coaches and Scouts", [this] {
        for (int job = 1; job <= JOBS; ++job)
            DrawJobPanel(job);
    });
}

void CTeamCoachesScreen::DrawJobPanel(int job) {
    const CJobPanel& panel = JOB_PANELS[job - 1];
    SelectPanelTile(14);
    DrawTranslucentPanel(panel.left, panel.top, 280, 290, 180);
    SelectFontIndex(15);
    SetTextColorIndex(YELLOW);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawShadowedText(panel.left + 140, panel.top + 10, panel.title);
    const CCoach* coach = m_team->GetCoach(job);
    if (coach == nullptr)
        return;

    const int x = panel.left + 10;
    int y = panel.top + 30;
    SelectFontIndex(5);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    const int throughYear = (g_league ? g_league->m_year : 0) + coach->m_contractYears - 1;
    const std::pair<const char*, std::string> lines[] = {
        {"Name", coach->FullName()},
        {"Birthdate", IntToString(coach->m_birthMonth) + "/" + IntToString(coach->m_birthDay) + "/" +
                          IntToString(coach->m_birthYear)},
        {"Age", IntToString(coach->m_age)},
        {"Experience", IntToString(coach->m_experience)},
        {"Preferred Job", CoachTypeName(coach->m_type)},
        {"Salary", "$" + FormatThousands(coach->m_salary)},
        {"Through", IntToString(throughYear)},
    };
    for (const auto& [label, value] : lines) {
        LabelLine(x, y, label, value);
        y += 18;
    }
    SetTextColorIndex(LABEL);
    DrawShadowedText(x, y, "Employment Preference:");
    y += 18;
    SetTextColorIndex(WHITE);
    DrawShadowedText(x, y, CoachMotivationText(coach->m_workPreference));
    y += 20;
    SetTextColorIndex(YELLOW);
    DrawShadowedText(x, y, "SKILLS:");
    for (const CSkill& skill : panel.skills) {
        y += 18;
        const int value = static_cast<const CCoachRecord&>(*coach).*(skill.field);
        SetTextColorIndex(LABEL);
        DrawShadowedText(x, y, skill.label);
        DrawShadowedText(x + 120, y, ":");
        SetSkillDigitColor(value);
        DrawShadowedText(x + 130, y, RatingWord10(value));
    }

    y += 30;
    const bool mayManage = MayChangeTeamSettings(*m_team);
    if (mayManage)
        m_buttons.Add(x, y, x + 80, y + 18, CMD_COACH_RELEASE_BASE + job, false, "Release");
    if (!IsChallengeLeague())
        m_buttons.Add(x + 90, y, x + 170, y + 18, CMD_COACH_EDIT_BASE + job, false, "Edit");
    if (mayManage)
        m_buttons.Add(x + 180, y, x + 260, y + 18, CMD_COACH_MOVE_BASE + job, false, "Move");
}

void CTeamCoachesScreen::MoveCoach(int job) {
    // A closed popup (0) moves nobody; there is no check of the coach's type.
    const int target = ChooseCoachJob(nullptr);
    if (target < 1 || target > JOBS || target == job)
        return;
    // Exchanged only once the step may change the league: a refused move leaves the screen's
    // staff as it showed it (the folder's), and reads nothing of a folder that may be gone.
    CLeagueStep step("The last move of a coach was interrupted and has been undone.");
    step.RedrawWhenUndone([this] { m_team->Load(m_team->m_number); });
    if (step.Failed())
        return;
    std::swap(m_team->m_coachIds[job - 1], m_team->m_coachIds[target - 1]);
    m_team->Save(m_team->m_number);
    ReadStaffAgainUnless(step.Commit());
}

void CTeamCoachesScreen::ReadStaffAgainUnless(bool committed) {
    // Undone, the team is read again as the folder holds it, and its staff with it.
    if (!committed)
        m_team->Load(m_team->m_number);
    m_team->LoadCoaches();
}

bool CTeamCoachesScreen::HandleCommand(int command) {
    g_command = CMD_NONE;
    if (command == CMD_TEAM_NEWS_REPORTS) {
        ShowTeamNewsScreen(m_team->m_number);
    } else if (const int job = JobOf(command, CMD_COACH_RELEASE_BASE); job != 0) {
        if (AskYesNo("Are you sure?", "")) {
            // The coach's record and the team's staff: one step. Refused, the screen keeps the
            // staff it showed.
            CLeagueStep step("The release of a coach was interrupted and has been undone.");
            if (!step.Failed()) {
                m_team->FireCoach(job);
                ReadStaffAgainUnless(step.Commit());
            }
        }
    } else if (const int editJob = JobOf(command, CMD_COACH_EDIT_BASE); editJob != 0) {
        // Only the commissioner's password opens the editor, never the team's own.
        if (PassesCommissionerCheck("Please enter Password:")) {
            if (CCoach* coach = m_team->GetCoach(editJob))
                EditCoach(*coach);
        }
    } else if (const int moveJob = JobOf(command, CMD_COACH_MOVE_BASE); moveJob != 0) {
        MoveCoach(moveJob);
    } else {
        g_command = command;
        return false;
    }
    g_command = CMD_NONE;
    Draw();
    return true;
}

void CTeamCoachesScreen::Run() {
    RunTeamButtonScreen(m_buttons, false, [this](int command) { return HandleCommand(command); });
}
