// CCoachHiringScreen: the coaches and scouts without a job, and the staff of one signing team.
// During the hiring period the user makes the human teams' offers (right click), starts the
// computer's offers and ends the rounds; outside it he hires at once, keeps the pool (create,
// delete) and reads its report. The look follows the league's flags at every draw, so a round
// end that closes the period changes the screen at once. Everything the screen changes is
// written when it is made; the screen itself writes nothing when it closes.
#pragma once

#include <memory>

#include "ui/ScreenButtons.h"

class CCoachListPanel;
class CScreenMenuBar;
class CTeam;

// The screen's own command codes.
enum : int {
    CMD_HIRING_CREATE_COACH = 1,
    CMD_HIRING_DELETE_ALL = 3,
    CMD_HIRING_COMPUTER_OFFERS = 5,
    CMD_HIRING_FINISH_ROUND = 6,
    CMD_HIRING_FINISH_ALL_ROUNDS = 7,
    CMD_HIRING_COACHES_REPORT = 8,
    CMD_HIRING_SIGNINGS_LOG = 9,
    CMD_HIRING_DISPLAY_OFFERS = 10,
    CMD_HIRING_VIEW_FIRST = 11, // + the list view - 1
    CMD_HIRING_VIEW_LAST = 13,
    CMD_HIRING_COLUMN_FIRST = 20, // column headers; codes without a column sort nothing
    CMD_HIRING_COLUMN_LAST = 119,
    CMD_HIRING_REVERSE_ORDER = 208,
    CMD_HIRING_SIGNING_TEAM_BASE = 3000, // + the team's number
    CMD_HIRING_SIGNING_TEAM_LAST = 3100,
};

class CCoachHiringScreen {
public:
    // The main menu bar, the first human-managed team (else team 1) as the signing team, the
    // list of available coaches in slot order, the team menu; draws.
    CCoachHiringScreen();
    ~CCoachHiringScreen();
    CCoachHiringScreen(const CCoachHiringScreen&) = delete;
    CCoachHiringScreen& operator=(const CCoachHiringScreen&) = delete;

    // The whole screen in one batch; the buttons are made anew and the first takes the focus.
    void Draw();
    // Until a main-menu code (2000..2039, 2200..2299), CMD_QUIT or CMD_CLOSE, left in g_command.
    void Run();
    // A new list read from Coaches.dat in slot order, at its first row, in the old list's view.
    void RebuildCoachList();
    // Sorts by the column of the code in the direction of g_sortDescending and redraws the
    // list; a code without a column sorts nothing. The code is remembered in g_poolSortCode.
    void SortCoachList(int column);
    // One command of the screen with its redraw; false, g_command untouched, for another code.
    bool HandleCommand(int command);

    void FocusNext();
    void FocusPrevious();
    void ActivateFocused();
    // A left press: the main menu bar, the team menu, the list's scroll bar, then the buttons.
    // True when one of them took it.
    bool HandleClick();

    CScreenButtons m_buttons;
    std::unique_ptr<CTeam> m_team;
    std::unique_ptr<CCoachListPanel> m_coachList;
    std::unique_ptr<CScreenMenuBar> m_teamMenuBar;
    int m_signingTeamNumber = 1;

private:
    void DrawCommandPanel();
    void DrawViewPanel();
    void DrawHintPanel();
    void DrawStaffPanel();
    // The job's title and its coach, the coach offered it by this team, or "NONE".
    void DrawJobBlock(int job, int top);
    // The left click on a listed coach: view and edit, or delete him.
    void ViewOrDeleteCoach(int id);
    void HandleRightClick();
    // The coach offer dialog for the coach on behalf of the signing team.
    void OfferJob(int id);
    void CreateCoach();
    void DeleteAllCoaches();
    void ChooseSigningTeam(int number);
    // After round ends: the signing team and its staff read again, the list rebuilt.
    void RefreshAfterRounds();
};

// Creates the screen, runs it and deletes it (the main screen's coach hiring entries).
void RunCoachHiringScreen();
