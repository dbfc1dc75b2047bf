// CSpringTrainingScreen: the training plans of one team at a time, 25 players to a page (position
// players, then pitchers), each with his points on four ratings and a new position or role to
// learn; the coaching staff's suggestions, the exchange of plans with other managers in an
// internet league, and the run of spring training for the whole league.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "teamops/SpringTrainingPlans.h"
#include "ui/ScreenButtons.h"

class CPlayer;
class CScreenMenuBar;
class CTeam;

// Codes of the screen's buttons; the row buttons send 100,000 x kind + the player's id.
enum : int {
    CMD_SPRING_SCROLL_DOWN = 1,
    CMD_SPRING_SCROLL_UP = 2,
    CMD_SPRING_SWITCH_PAGE = 3,
    CMD_SPRING_RUN = 4,
    CMD_SPRING_CANCEL = 5,
    CMD_SPRING_ASK_STAFF = 6,
    CMD_SPRING_EXPORT = 7,
    CMD_SPRING_IMPORT = 8,
    CMD_SPRING_IMPORT_ALL = 9,
    CMD_SPRING_SELECT_TEAM_BASE = 3000,
    SPRING_ROW_CODE_STEP = 100000,
};
// Kinds of row buttons: "-" and "+" of rating r (0..3) are 1 + 2r and 2 + 2r.
constexpr int SPRING_ROW_LEARN = 9;
constexpr int SPRING_ROW_NAME = 10;
constexpr int SpringRowCode(int kind, int playerId) { return SPRING_ROW_CODE_STEP * kind + playerId; }

class CSpringTrainingScreen {
public:
    // Shows the first human-managed team (else team 1) with every plan loaded; draws.
    CSpringTrainingScreen();
    ~CSpringTrainingScreen();
    CSpringTrainingScreen(const CSpringTrainingScreen&) = delete;
    CSpringTrainingScreen& operator=(const CSpringTrainingScreen&) = delete;

    // Until a code of 2000..2299, CMD_QUIT or CMD_CLOSE, or spring training was run or
    // cancelled (CMD_REDRAW). Every change of a plan is written in its own step as it is made.
    void Run();
    void Draw();
    // Acts on one command; true when the screen is to end.
    bool HandleCommand(int command);
    // A left click: the main menu bar, then the team menu, then the buttons.
    void HandleClick();

    void ScrollUp();
    void ScrollDown();
    void FocusNextButton() { m_buttons.FocusNext(); }
    void FocusPreviousButton() { m_buttons.FocusPrevious(); }
    void ActivateFocusedButton() { m_buttons.ActivateFocused(); }
    CSpringTrainingPlan* GetPlan(int playerId) { return m_plans.GetPlan(playerId); }
    int PointsLeft(int playerId) const { return m_plans.PointsLeft(playerId); }
    void SuggestPlans(const CTeam& team) { m_plans.SuggestPlans(team); }
    void RunSpringTraining();
    void ExportTeamPlans(int team) { m_plans.ExportTeamPlans(team); }
    void ImportTeamPlans(int team) { m_plans.ImportTeamPlans(team); }

    // The players of the team's list on the current page, in last-name order.
    std::vector<CPlayer*> PagePlayers() const;
    // Loads team n with its scouted organisation list sorted by last name.
    void ShowTeam(int number);

    // Writes the plans in a step with the sentence when the command changed them from before;
    // a failed step reads them back and draws the screen so.
    void KeepPlans(const std::vector<CSpringTrainingPlan>& before, const std::string& undone);

    CScreenButtons m_buttons;
    CSpringTrainingPlans m_plans;
    std::unique_ptr<CTeam> m_team;
    std::unique_ptr<CScreenMenuBar> m_teamMenuBar;
    int m_teamNumber = 1;
    int m_firstRow = 0;
    int m_page = 1; // 1 position players, 2 pitchers

private:
    void ChooseNewPosition(CPlayer& player);
    void SelectTeam(int number);
    void DrawList();
    void DrawSidePanel();
    bool IsPitcherPage() const { return m_page == 2; }
};

// Creates the screen, runs it and deletes it.
void RunSpringTrainingScreen();
