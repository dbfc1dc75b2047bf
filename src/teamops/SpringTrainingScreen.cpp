// The spring-training screen. Layout: the list left of x 745 (25 rows, 22 px apart, with the
// scroll and page buttons below), the side panel from x 755 (team menu, logo, weaknesses and
// the action buttons).
#include "teamops/SpringTrainingScreen.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "league/texttables.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "screens/LeagueMainScreen.h"
#include "transactions/TeamAverages.h"
#include "ui/ChoicePopups.h"
#include "ui/ScreenMenu.h"
#include "ui/ShowPlayerCard.h"
#include "ui/TextFileViewer.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {

// Pixel positions shared by the drawing methods, kept together because they depend on each other.
// The 25 rows of 22 px from y 128 end at 678, which leaves 10 px above the scroll buttons at 688;
// a change to rows, rowHeight or listTop has to keep that room.
struct CLayout {
    int rows = 25;
    int rowHeight = 22;
    int listTop = 128;
    int listLeft = 15;
    int listRight = 745;
    int nameLeft = 22, nameRight = 152;
    int positionX = 182;
    // The fourth column starts at 215 + 3 x 95 = 500 and its "+" button ends at 580, just short of
    // the learn button at 600.
    int ratingLeft = 215; // first rating column; each 95 wide
    int ratingStep = 95;
    int learnLeft = 600, learnRight = 660;
    int pointsX = 705;
    int scrollTop = 688, scrollBottom = 710;
    int sideLeft = 755, sideRight = 1005;
    // The team bar lies inside the side panel, centred in it like the action buttons.
    int teamBarLeft = 770, teamBarTop = 130, teamBarRight = 990, teamBarBottom = 147;
    int teamMenuWidth = 200;
    // With all six actions shown, the last button spans 700 to 722, inside the panel that ends at
    // 726. A seventh would run past it.
    int actionTop = 560, actionStep = 28, actionHeight = 22;
};
constexpr CLayout LAYOUT;

// Two stacked lines of heading for one rating column, in a wording for each kind of player; an
// empty string leaves the upper line blank.
struct CColumnHeading {
    const char* batterTop;
    const char* batterBottom;
    const char* pitcherTop;
    const char* pitcherBottom;
};
// The index is the rating number 0..3 that RatingPoints and the row codes also use, so the order
// here must match theirs.
constexpr CColumnHeading RATING_HEADINGS[4] = {
    {"", "Contact", "Pure", "Stuff"},
    {"Hitting", "Power", "Pitching", "Velocity"},
    {"Strike Zone", "Judgement", "Pitching", "Control"},
    {"", "Defense", "", "Stamina"},
};

// One button of the side panel: the code it sends to HandleCommand, its text, and whether it is
// left out unless the league is an internet league.
struct CAction {
    int command;
    const char* caption;
    bool internetOnly;
};
// Drawn from top to bottom in this order.
constexpr CAction ACTIONS[] = {
    {CMD_SPRING_ASK_STAFF, "Ask Coaching Staff", false},
    {CMD_SPRING_RUN, "Run Spring Training!", false},
    {CMD_SPRING_CANCEL, "Cancel Spring Training", false},
    {CMD_SPRING_EXPORT, "Export Team Training Plan", true},
    {CMD_SPRING_IMPORT, "Import Team Training Plan", true},
    {CMD_SPRING_IMPORT_ALL, "Import All Training Plans", true},
};

bool IsInternetLeague() { return g_league && g_league->m_isInternetLeague != 0; }
// Without a league this is 0, so loops over the teams do nothing and no team selection code is in
// range.
int TeamCount() { return g_league ? g_league->GetTeamCount() : 0; }

// Gives "J. Smith" for John Smith, and the last name alone when the first name is empty, since
// there is then no initial to take.
std::string ShortName(const CPlayer& player) {
    const std::string first = player.FirstName();
    return (first.empty() ? std::string() : first.substr(0, 1) + ". ") + player.LastName();
}

// Changes only a to z; other characters, accented letters included, stay as they are.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace

// The order matters: Draw reads the plans, the team and the team menu bar without checking that
// they are there, so all three must be ready before the first Draw at the end.
CSpringTrainingScreen::CSpringTrainingScreen() : m_team(std::make_unique<CTeam>()) {
    BuildMainMenuBar();
    // Stays 1 when the search below finds no human-managed team.
    int shown = 1;
    for (int number = 1; number <= TeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        if (team.m_isHumanManaged != 0) {
            shown = number;
            break;
        }
    }
    g_leagueUi->ShowPleaseWait("Reading Spring Data");
    m_plans.Load();
    ShowTeam(shown);
    m_teamMenuBar = std::make_unique<CScreenMenuBar>(LAYOUT.teamBarLeft, LAYOUT.teamBarTop,
                                                     LAYOUT.teamBarRight, LAYOUT.teamBarBottom);
    AddTeamsMenu(*m_teamMenuBar, "Select Team", LAYOUT.teamMenuWidth, CMD_SPRING_SELECT_TEAM_BASE);
    Draw();
}

CSpringTrainingScreen::~CSpringTrainingScreen() = default;

// Replaces the team object, so player pointers obtained from the former team must not be used
// afterwards. The page of batters or pitchers is kept, but the list starts again at its top.
void CSpringTrainingScreen::ShowTeam(int number) {
    m_team = std::make_unique<CTeam>();
    m_team->Load(number);
    m_team->BuildOrganizationList();
    g_sortDescending = 0;
    ShellSortObjects(m_team->m_players, ComparePlayersName);
    m_teamNumber = number;
    m_firstRow = 0;
}

// Filters the team's list afresh at each call and keeps its order, so the sort done in ShowTeam is
// what the page shows. The pointers are borrowed from m_team's list.
std::vector<CPlayer*> CSpringTrainingScreen::PagePlayers() const {
    std::vector<CPlayer*> players;
    for (CPlayer* player : m_team->m_players)
        if ((player->m_isPitcher != 0) == IsPitcherPage())
            players.push_back(player);
    return players;
}

// Moves a whole page but stops where the last page is still full: with 60 players the first row
// goes 0, 25, 35. With 20 players, count less rows is -5, and the outer max holds it at 0.
void CSpringTrainingScreen::ScrollDown() {
    const int count = static_cast<int>(PagePlayers().size());
    m_firstRow = std::max(0, std::min(m_firstRow + LAYOUT.rows, count - LAYOUT.rows));
}

// After a clamped last page the steps back differ from those down: 35, 10, 0.
void CSpringTrainingScreen::ScrollUp() { m_firstRow = std::max(0, m_firstRow - LAYOUT.rows); }

// Rebuilds the whole screen, buttons included. DrawList and DrawSidePanel paint their texts at
// once but only register their buttons, which DrawAll then paints over the panels.
void CSpringTrainingScreen::Draw() {
    BeginScreenBatch();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1023, 767, 1000);
    // Without this, each redraw would add a second set of buttons to the old ones, and rows
    // scrolled away would still take clicks.
    m_buttons.Clear();
    if (g_menuBar)
        g_menuBar->Draw();
    DrawList();
    DrawSidePanel();
    // The buttons were just rebuilt, so the former focus could belong to a different row or
    // player.
    m_buttons.m_focusedButton = 0;
    m_buttons.DrawAll();
    m_teamMenuBar->Draw();
    EndScreenBatch();
}

void CSpringTrainingScreen::DrawList() {
    SelectPanelTile(14);
    DrawPanel(LAYOUT.listLeft, 45, LAYOUT.listRight - LAYOUT.listLeft, 36, 190);
    SelectFontIndex(2);
    SetTextColorIndex(6);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    DrawShadowedText(LAYOUT.listLeft + 15, 50, Upper(m_team->GetName()) + " TRAINING PLAN");

    SelectPanelTile(0);
    DrawPanel(LAYOUT.listLeft, 86, LAYOUT.listRight - LAYOUT.listLeft, 640, 200);
    SelectFontIndex(5);
    SetTextColorIndex(7);
    const bool pitchers = IsPitcherPage();
    const int headTop = 92, headBottom = 108;
    SetTextAlignment(TEXT_ALIGN_LEFT);
    DrawScreenText(LAYOUT.nameLeft, headBottom, "NAME");
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawScreenText(LAYOUT.positionX, headBottom, "POS");
    for (int r = 0; r < 4; ++r) {
        // The middle of the 80 px that "-", the points and "+" take up below: for rating 1, 215 +
        // 95 + 40 = 350.
        const int center = LAYOUT.ratingLeft + r * LAYOUT.ratingStep + 40;
        const CColumnHeading& h = RATING_HEADINGS[r];
        DrawScreenText(center, headTop, pitchers ? h.pitcherTop : h.batterTop);
        DrawScreenText(center, headBottom, pitchers ? h.pitcherBottom : h.batterBottom);
    }
    const int learnCenter = (LAYOUT.learnLeft + LAYOUT.learnRight) / 2;
    DrawScreenText(learnCenter, headTop, "Learn new");
    DrawScreenText(learnCenter, headBottom, pitchers ? "Role" : "Position");
    DrawScreenText(LAYOUT.pointsX, headTop, "Points");
    DrawScreenText(LAYOUT.pointsX, headBottom, "Left");

    const std::vector<CPlayer*> players = PagePlayers();
    SetTextColorIndex(100);
    // The second test ends a page early when fewer than 25 players remain from the first row on.
    for (int row = 0; row < LAYOUT.rows && m_firstRow + row < static_cast<int>(players.size()); ++row) {
        CPlayer& player = *players[static_cast<std::size_t>(m_firstRow + row)];
        const int id = player.m_id;
        const int top = LAYOUT.listTop + row * LAYOUT.rowHeight;
        // Leaves 4 px between the buttons of neighbouring rows: row 0 spans 128 to 146, row 1
        // starts at 150.
        const int bottom = top + LAYOUT.rowHeight - 4;
        CScreenButton& name = m_buttons.Add(LAYOUT.nameLeft, top, LAYOUT.nameRight, bottom,
                                            SpringRowCode(SPRING_ROW_NAME, id), false, ShortName(player));
        name.m_leftAligned = true;
        SetTextAlignment(TEXT_ALIGN_CENTER);
        DrawScreenText(LAYOUT.positionX, top + 2,
                       pitchers ? PitcherRoleAbbrev(player.m_pitcherRole)
                                : PositionAbbrev(player.m_position));
        // Null when the player's id has no plan; the row then shows 0 points and NONE instead of
        // being dropped.
        CSpringTrainingPlan* plan = m_plans.GetPlan(id);
        for (int r = 0; r < 4; ++r) {
            const int left = LAYOUT.ratingLeft + r * LAYOUT.ratingStep;
            // For player 57 and rating 1, "-" sends 300057 and "+" sends 400057; HandleCommand
            // takes the same formula apart again.
            m_buttons.Add(left, top, left + 20, bottom, SpringRowCode(1 + 2 * r, id), false, "-");
            m_buttons.Add(left + 60, top, left + 80, bottom, SpringRowCode(2 + 2 * r, id), false, "+");
            const int points = plan != nullptr ? CSpringTrainingPlans::RatingPoints(*plan, r, pitchers) : 0;
            DrawScreenText(left + 40, top + 2, IntToString(points));
        }
        const int learn = plan != nullptr ? plan->m_newPosition : 0;
        const std::string learnText =
            learn == 0 ? "NONE" : (pitchers ? PitcherRoleAbbrev(learn) : PositionAbbrev(learn));
        m_buttons.Add(LAYOUT.learnLeft, top, LAYOUT.learnRight, bottom, SpringRowCode(SPRING_ROW_LEARN, id),
                      false, learnText);
        DrawScreenText(LAYOUT.pointsX, top + 2, IntToString(m_plans.PointsLeft(id)));
    }

    const int top = LAYOUT.scrollTop, bottom = LAYOUT.scrollBottom;
    m_buttons.Add(LAYOUT.listLeft + 10, top, LAYOUT.listLeft + 160, bottom, CMD_SPRING_SCROLL_UP, false,
                  "Scroll Up");
    m_buttons.Add(LAYOUT.listLeft + 170, top, LAYOUT.listLeft + 320, bottom, CMD_SPRING_SCROLL_DOWN, false,
                  "Scroll Down");
    m_buttons.Add(LAYOUT.listLeft + 330, top, LAYOUT.listLeft + 480, bottom, CMD_SPRING_SWITCH_PAGE, false,
                  pitchers ? "Show Batters" : "Show Pitchers");
}

// Draws the team's name, logo and weaknesses, then registers the action buttons. It loads the team
// anew for the weaknesses, so that work is repeated with every Draw.
void CSpringTrainingScreen::DrawSidePanel() {
    const int left = LAYOUT.sideLeft, width = LAYOUT.sideRight - LAYOUT.sideLeft;
    SelectPanelTile(0);
    DrawPanel(left, 45, width, 726 - 45, 200);
    SelectFontIndex(2);
    SetTextColorIndex(6);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    const int center = left + width / 2;
    DrawShadowedText(center, 55, "SPRING TRAINING");
    SelectFontIndex(5);
    SetTextColorIndex(7);
    DrawScreenText(center, 160, "CURRENT TEAM");
    DrawTeamLogo(m_teamNumber, center - 50, 180, 100, 100);
    SetTextColorIndex(100);
    DrawScreenText(center, 290, m_team->GetName());

    SetTextColorIndex(7);
    DrawScreenText(center, 320, "TEAM WEAKNESSES");
    // A copy: the averages re-sort their team's list, and the shown list keeps its order.
    CTeam copy;
    copy.Load(m_teamNumber);
    // Must come before ListTeamWeaknesses, which is given the shared g_teamStarterAverages rather
    // than the team.
    ComputeTeamStarterAverages(copy);
    std::vector<std::string> weaknesses = ListTeamWeaknesses(g_teamStarterAverages);
    if (weaknesses.empty())
        weaknesses.push_back("NONE!");
    SetTextColorIndex(100);
    for (std::size_t i = 0; i < weaknesses.size(); ++i)
        DrawScreenText(center, 342 + static_cast<int>(i) * 16, weaknesses[i]);

    int top = LAYOUT.actionTop;
    for (const CAction& action : ACTIONS) {
        if (action.internetOnly && !IsInternetLeague())
            continue;
        m_buttons.Add(left + 15, top, LAYOUT.sideRight - 15, top + LAYOUT.actionHeight, action.command, false,
                      action.caption);
        // Moves down only after a button was added, so skipped actions leave no gap: outside an
        // internet league the three buttons stand at 560, 588 and 616.
        top += LAYOUT.actionStep;
    }
}

// The first menu bar that takes the click ends the handling, so a click on an open menu does not
// also press a button lying beneath it.
void CSpringTrainingScreen::HandleClick() {
    if (g_menuBar && g_menuBar->HandleClick())
        return;
    if (m_teamMenuBar->HandleClick())
        return;
    m_buttons.HandleClick();
}

// Clicks and keys end up as a code in g_command, and HandleCommand is the one place that acts on
// it. The loop ends when that returns true, with the code left in g_command.
void CSpringTrainingScreen::Run() {
    CScreenTurn turn;
    turn.bars = {&g_menuBar, &m_teamMenuBar};
    turn.clickTargets = {[this] {
        HandleClick();
        WaitLeftButtonRelease();
    }};
    // The keys set the same codes as the scroll buttons, so both ways of scrolling run through
    // HandleCommand and its redraw.
    turn.keys = ScrollKeys([] { g_command = CMD_SPRING_SCROLL_UP; }, [] { g_command = CMD_SPRING_SCROLL_DOWN; });
    turn.message = EDialogMessage::Always;
    // Every change of a plan was written as it was made: leaving has nothing to write.
    for (;;) {
        m_buttons.TakeTurn(turn);
        if (g_command != CMD_NONE && HandleCommand(g_command))
            break;
    }
}

// Called after a command has edited the plans in memory. It compares them with the copy taken
// before the command, so the editing methods need not report whether they changed something.
void CSpringTrainingScreen::KeepPlans(const std::vector<CSpringTrainingPlan>& before,
                                      const std::string& undone) {
    // Compares the raw bytes of all plans, which counts a change in any field. A "-" pressed at 0
    // points leaves them equal, and the file is not written.
    if (before.size() == m_plans.m_plans.size() &&
        std::memcmp(before.data(), m_plans.m_plans.data(), before.size() * sizeof(CSpringTrainingPlan)) == 0)
        return;
    m_plans.Save(undone, [this] { Draw(); });
}

// Sorts codes by range: first those that leave the screen, then the fixed codes 1 to 9, then 3000
// + team number, and last the row codes from 100,000 up. New fixed codes must stay clear of these
// ranges.
bool CSpringTrainingScreen::HandleCommand(int command) {
    // g_command is not touched here, so whoever opened the screen still finds the code that ended
    // it.
    if (command == CMD_CLOSE || command == CMD_QUIT || (command >= 2000 && command <= 2299))
        return true;
    const bool pitchers = IsPitcherPage();
    // A command that changes plans is one of its own: what it changed is written in its step.
    const std::vector<CSpringTrainingPlan> before = m_plans.m_plans;
    switch (command) {
    case CMD_SPRING_SCROLL_DOWN:
        ScrollDown();
        Draw();
        return false;
    case CMD_SPRING_SCROLL_UP:
        ScrollUp();
        Draw();
        return false;
    case CMD_SPRING_SWITCH_PAGE:
        m_page = pitchers ? 1 : 2;
        m_firstRow = 0;
        Draw();
        return false;
    case CMD_SPRING_RUN:
        if (!g_leagueUi->AskYesNo("Run Spring Training?", "")) {
            Draw();
            return false;
        }
        RunSpringTraining();
        // Replaces the run command, so that the code left behind on leaving asks for a redraw
        // instead of repeating number 4.
        g_command = CMD_REDRAW;
        return true;
    case CMD_SPRING_CANCEL:
        if (!g_leagueUi->AskYesNo("ARE YOU SURE?", "")) {
            Draw();
            return false;
        }
        if (g_league) {
            CLeagueStep step("The cancelling of spring training was interrupted and has been undone.");
            // The flag is cleared only once the step is open; when the step has failed, the league
            // in memory keeps its spring training. The step object lives to the end of this block
            // and so spans the save.
            if (!step.Failed()) {
                g_league->m_isSpringTraining = 0;
                g_league->Save();
            }
        }
        g_command = CMD_REDRAW;
        return true;
    case CMD_SPRING_ASK_STAFF:
        SuggestPlans(*m_team);
        KeepPlans(
            before,
            "The coaching staff's suggestions for the training plans were interrupted and have been undone.");
        Draw();
        return false;
    case CMD_SPRING_EXPORT:
    case CMD_SPRING_IMPORT:
    case CMD_SPRING_IMPORT_ALL:
        // The buttons are hidden outside an internet league, but the command is refused here as
        // well, whatever sent it.
        if (!IsInternetLeague())
            return false;
        if (command == CMD_SPRING_EXPORT)
            ExportTeamPlans(m_teamNumber);
        else if (command == CMD_SPRING_IMPORT)
            ImportTeamPlans(m_teamNumber);
        else
            for (int number = 1; number <= TeamCount(); ++number)
                ImportTeamPlans(number);
        // One comparison covers every team of an Import All, so the changes of the whole batch go
        // into a single Save with a single message.
        KeepPlans(before, "The import of the training plans was interrupted and has been undone.");
        Draw();
        return false;
    default:
        break;
    }
    // Code 3007 selects team 7. The base itself is excluded because teams count from 1.
    if (command > CMD_SPRING_SELECT_TEAM_BASE && command <= CMD_SPRING_SELECT_TEAM_BASE + TeamCount()) {
        SelectTeam(command - CMD_SPRING_SELECT_TEAM_BASE);
        Draw();
        return false;
    }
    // Undoes SpringRowCode: 900057 gives kind 9 and id 57. This works only while player ids stay
    // below 100,000.
    const int kind = command / SPRING_ROW_CODE_STEP;
    const int id = command % SPRING_ROW_CODE_STEP;
    CPlayer* player = m_team->FindPlayer(id);
    // Also catches codes that belong to no row: below 100,000 the kind is 0.
    if (kind < 1 || kind > SPRING_ROW_NAME || player == nullptr)
        return false;
    if (kind == SPRING_ROW_NAME) {
        ShowPlayerCard(*player, m_team.get());
        Draw();
        return false;
    }
    // Row codes act only on the page that shows them.
    if ((player->m_isPitcher != 0) != pitchers)
        return false;
    // Must be tested before the odd and even kinds: SPRING_ROW_LEARN is 9, which would otherwise
    // be taken for the "-" of a rating 4 that does not exist. Of the rest, kind 5 is "-" and kind
    // 6 is "+", both of rating 2.
    if (kind == SPRING_ROW_LEARN)
        ChooseNewPosition(*player);
    else if (kind % 2 == 1)
        m_plans.LowerPoints(id, (kind - 1) / 2, pitchers);
    else
        m_plans.RaisePoints(id, (kind - 2) / 2, pitchers);
    KeepPlans(before, "The change of " + player->FullName() +
                          "'s training plan was interrupted and has been undone.");
    Draw();
    return false;
}

// Edits the plan in memory only; HandleCommand writes it through KeepPlans after the return.
void CSpringTrainingScreen::ChooseNewPosition(CPlayer& player) {
    CSpringTrainingPlan* plan = m_plans.GetPlan(player.m_id);
    if (plan == nullptr)
        return;
    const bool pitchers = IsPitcherPage();
    // The 5 points are asked for only when nothing is being learned yet. A player already learning
    // has them spent, so he may switch to another position even with 0 points left.
    if (plan->m_newPosition <= 0 && m_plans.PointsLeft(player.m_id) < NEW_POSITION_COST) {
        g_leagueUi->ShowMessage("You need 5 points to teach", pitchers ? "a new role!" : "a new position!");
        return;
    }
    const int choice = ChoosePositionOrRole(pitchers);
    // The popup's pressed code is no command of this screen.
    g_command = CMD_NONE;
    const int own = pitchers ? player.m_pitcherRole : player.m_position;
    // A choice of 0 passes this test and is stored below, which clears the new position and gives
    // its 5 points back. Choosing what he already plays leaves the plan as it was.
    if (choice != 0 && choice == own) {
        g_leagueUi->ShowMessage(
            "This players is already a " + (pitchers ? PitcherRoleName(choice) : PositionAbbrev(choice)), "");
        return;
    }
    plan->m_newPosition = choice;
}

// Each refusal returns before ShowTeam, so the current team, its page and its scroll position stay
// as they were.
void CSpringTrainingScreen::SelectTeam(int number) {
    if (IsChallengeLeague()) {
        g_leagueUi->ShowMessage("This is the challenge mode!", "You cannot control other teams.");
        return;
    }
    if (IsInternetLeague()) {
        // A separate object, used only for the password check, so that m_team is not replaced
        // before the check has passed.
        CTeam team;
        team.Load(number);
        if (!CheckTeamPassword(team))
            return;
    }
    ShowTeam(number);
}

// The plans object does the work for the whole league; this adds only what follows for each
// human-managed team: an offer to read its news. Declining skips that team's file, and the next
// team is still asked about.
void CSpringTrainingScreen::RunSpringTraining() {
    m_plans.RunSpringTraining([](CTeam& team) {
        if (!g_leagueUi->AskYesNo("Display spring training", "news from " + team.GetName() + "?"))
            return;
        // For team 4 this opens news/tdev4.txt of the league.
        CTextFileViewer viewer(LeaguePath("news/tdev" + IntToString(team.m_number) + ".txt"), "League News");
        viewer.Run();
    });
}

// The constructor already draws the screen, so Run can begin by waiting for input. The plans in
// memory go with the screen object when this function returns.
void RunSpringTrainingScreen() {
    auto screen = std::make_unique<CSpringTrainingScreen>();
    screen->Run();
}
