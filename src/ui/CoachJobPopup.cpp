// The coach job popup: six job buttons, chosen with the mouse only.
#include "ui/CoachJobPopup.h"

#include "common/helpers.h"
#include "league/Coach.h"
#include "platform/window.h"
#include "ui/commands.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
struct CJobButton {
    int job;
    const char* caption;
    int top;
};
constexpr CJobButton JOB_BUTTONS[COACH_JOB_COUNT] = {
    {1, "Hitting Coach", 320}, {2, "Pitching Coach", 345}, {3, "Scouting Director", 370},
    {4, "AAA Manager", 395},   {5, "AA Manager", 420},     {6, "A Manager", 445},
};
// The panel, centred on the job buttons, and the room its title keeps from the panel's edges.
constexpr int PANEL_WIDTH = 420, PANEL_LEFT = 510 - PANEL_WIDTH / 2, TITLE_MARGIN = 10;
} // namespace

std::string CoachJobPopupTitle(const CCoach* coach) {
    if (coach == nullptr)
        return "SELECT POSITION";
    const std::string firstName = coach->FirstName();
    std::string title = "SELECT POSITION FOR ";
    if (!firstName.empty())
        title += firstName.substr(0, 1) + ". ";
    return ToUpperLatin1(title + coach->LastName());
}

CCoachJobPopup::CCoachJobPopup(const CCoach* coach) : m_coach(coach) { Draw(); }

void CCoachJobPopup::Draw() {
    BeginScreenBatch();
    FadeInScreen();
    SelectPanelTile(14);
    DrawPanel(PANEL_LEFT, 255, PANEL_WIDTH, 250, 220);
    SetTextColorIndex(6);
    SelectFontIndex(15);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    // The title holds the coach's name: the panel is wide for a long one, and one longer still
    // is drawn smaller to fit inside the panel's edges.
    SetTextFitWidth(PANEL_WIDTH - 2 * TITLE_MARGIN);
    DrawShadowedText(PANEL_LEFT + PANEL_WIDTH / 2, 265, CoachJobPopupTitle(m_coach));
    SetTextFitWidth(0);
    m_buttons.Clear();
    for (const CJobButton& button : JOB_BUTTONS)
        m_buttons.Add(400, button.top, 620, button.top + 20, button.job, false, button.caption);
    m_buttons.At(0)->Focus();
    m_buttons.m_focusedButton = 0;
    m_buttons.DrawAll();
    EndScreenBatch();
}

int CCoachJobPopup::Run() {
    // The jobs are chosen with the mouse only: no key has a meaning here.
    CScreenTurn turn;
    turn.clickTargets = {m_buttons.ClickTarget()};
    turn.escapeCloses = false;
    turn.buttonKeys = false;
    turn.message = EDialogMessage::Always;
    for (;;) {
        m_buttons.TakeTurn(turn);
        // Window commands are no job: a restored display redraws, a close ends with none.
        if (g_command == CMD_REDRAW) {
            Draw();
            continue;
        }
        if (g_command == CMD_QUIT)
            return 0;
        if (g_command >= 1 && g_command <= COACH_JOB_COUNT)
            return g_command;
    }
}

int ChooseCoachJob(const CCoach* coach) {
    int job = 0;
    {
        CCoachJobPopup popup(coach);
        job = popup.Run();
    }
    g_command = CMD_NONE;
    return job;
}
