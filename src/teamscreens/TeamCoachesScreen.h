// CTeamCoachesScreen: the six coaching jobs of a team with the coach or scout holding each;
// a coach may be released, edited or moved to another job of the team. Release and move
// write the team (and the released coach) at once.
#pragma once

#include "ui/ScreenButtons.h"

class CTeam;

// A job's buttons send the base + the job 1..6.
enum : int {
    CMD_COACH_RELEASE_BASE = 100,
    CMD_COACH_EDIT_BASE = 200,
    CMD_COACH_MOVE_BASE = 300,
};

class CTeamCoachesScreen {
public:
    explicit CTeamCoachesScreen(CTeam& team);
    ~CTeamCoachesScreen();
    CTeamCoachesScreen(const CTeamCoachesScreen&) = delete;
    CTeamCoachesScreen& operator=(const CTeamCoachesScreen&) = delete;

    // Until a code of another screen, CMD_QUIT or CMD_CLOSE, which stays in g_command.
    void Run();
    void Draw();
    // One command of the screen, then a redraw; false for a code it does not handle.
    bool HandleCommand(int command);

    const CScreenButtons& Buttons() const { return m_buttons; }

private:
    // The panel of job 1..6 and its buttons.
    void DrawJobPanel(int job);
    // Exchanges the job's coach with whoever holds the chosen job; the team is written.
    void MoveCoach(int job);
    // After a step of the screen that ran: its staff as it now stands, the team read again
    // first when the step was undone.
    void ReadStaffAgainUnless(bool committed);

    CScreenButtons m_buttons;
    CTeam* m_team;
};
