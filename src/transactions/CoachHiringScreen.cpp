// The coach hiring screen: its three looks, the list of available coaches with its views and
// sorts, the signing team's staff, the offers by right click and the rounds of the period.
#include "transactions/CoachHiringScreen.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/Coach.h"
#include "league/CoachGeneration.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "league/texttables.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "playercard/CoachEditor.h"
#include "playercard/CoachOfferDialog.h"
#include "reports/LeagueReports.h"
#include "transactions/CoachHiring.h"
#include "transactions/PoolSortCode.h"
#include "ui/ChoicePopups.h"
#include "ui/CoachJobPopup.h"
#include "ui/CoachListPanel.h"
#include "ui/ScreenMenu.h"
#include "ui/TextFileViewer.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
constexpr int WHITE = 100;
constexpr int YELLOW = 6;
constexpr int OFFERED_COLOR = 2;

// Only shown as the total in the staff panel's "Round: 2/5" line. The hiring services decide on
// their own when the period ends.
constexpr int LAST_HIRING_ROUND = 5;

// The three looks of the screen, from the league's flags at every draw.
enum ELook : unsigned {
    LOOK_PERIOD = 1, // the hiring period runs
    LOOK_OVER = 2,   // the period is over while free agency or the amateur draft waits
    LOOK_POOL = 4,   // the pool upkeep of the rest of the year
    // The looks are single bits (1, 2, 4), so a button's mask can name several at once and be
    // tested with &. 7 is all three together, and it also marks the buttons that belong to the
    // view panel.
    LOOK_ALL = 7,
};

ELook CurrentLook() {
    // Without a league the screen counts as pool upkeep, so a caller that gets LOOK_PERIOD may use
    // g_league without testing it again.
    if (!g_league)
        return LOOK_POOL;
    const CLeague& league = *g_league;
    if (league.m_isCoachHiringPeriod != 0)
        return LOOK_PERIOD;
    // Tested after the hiring flag, so when both flags are set the running period wins and its
    // round buttons are shown.
    if (league.m_isFreeAgencyPeriod != 0 || league.m_isAmateurDraftPending != 0)
        return LOOK_OVER;
    return LOOK_POOL;
}

struct CButtonSpec {
    // A mask of ELook bits. The same code may stand in two rows with different places, as the
    // coaches report does for the period and the pool look.
    unsigned looks;
    int code;
    const char* caption;
    int left;
    int top;
    int right;
    int bottom;
};

// The command buttons in drawing order: the first one drawn takes the focus.
constexpr CButtonSpec BUTTONS[] = {
    {LOOK_PERIOD, CMD_HIRING_COMPUTER_OFFERS, "Computer Offers", 30, 690, 200, 710},
    {LOOK_PERIOD, CMD_HIRING_FINISH_ROUND, "Finish Round", 215, 690, 385, 710},
    {LOOK_PERIOD, CMD_HIRING_FINISH_ALL_ROUNDS, "Finish all Rounds", 400, 690, 570, 710},
    {LOOK_PERIOD, CMD_HIRING_COACHES_REPORT, "Available Coaches Report", 30, 715, 200, 735},
    {LOOK_PERIOD, CMD_HIRING_SIGNINGS_LOG, "Signings Log", 215, 715, 385, 735},
    {LOOK_PERIOD, CMD_HIRING_DISPLAY_OFFERS, "Display Offers", 400, 715, 570, 735},
    {LOOK_POOL, CMD_HIRING_CREATE_COACH, "Create Coach", 30, 710, 200, 740},
    {LOOK_POOL, CMD_HIRING_DELETE_ALL, "Delete all Coaches", 215, 710, 385, 740},
    {LOOK_POOL, CMD_HIRING_COACHES_REPORT, "Available Coaches Report", 400, 710, 570, 740},
    {LOOK_OVER, CMD_OFFSEASON_EVENT, "Sign Free Agents", 230, 725, 370, 745},
    {LOOK_ALL, CMD_HIRING_VIEW_FIRST, "Coaching Skills", 25, 89, 205, 119},
    {LOOK_ALL, CMD_HIRING_VIEW_FIRST + 1, "Scouting Skills", 215, 89, 385, 119},
    {LOOK_ALL, CMD_HIRING_VIEW_FIRST + 2, "Development Skills", 395, 89, 575, 119},
    {LOOK_ALL, CMD_HIRING_REVERSE_ORDER, "Reverse Order", 215, 136, 385, 156},
};

using CCoachPredicate = int (*)(const CCoach*, const CCoach*);

// The column headers in their order on the screen; a view of 0 stands in every view.
struct CColumnSpec {
    // Lies in CMD_HIRING_COLUMN_FIRST..CMD_HIRING_COLUMN_LAST, the range HandleCommand sends to
    // SortCoachList. A column with a code outside it would never sort.
    int code;
    const char* caption;
    int width;
    CCoachPredicate predicate;
    // The direction a click on the header sets: ratings, age, experience and preference start
    // descending, name and occupation ascending.
    bool descending;
    int view;
};

// Each header is wide enough for its caption in the buttons' font, so that the row shares one
// size of it, and stands over its column of the list.
constexpr CColumnSpec COLUMNS[] = {
    {21, "Name", 96, CompareCoachesName, false, 0},
    {22, "Occupation", 104, CompareCoachesType, false, 0},
    {31, "Age", 32, CompareCoachesAge, true, 0},
    {23, "Exp", 32, CompareCoachesExperience, true, 0},
    {24, "Hitting Coach", 100, CompareCoachesHittingCoachSkill, true, COACH_VIEW_COACHING},
    {25, "Pitching Coach", 100, CompareCoachesPitchingCoachSkill, true, COACH_VIEW_COACHING},
    {26, "Scout Hitting", 100, CompareCoachesScoutHittingSkill, true, COACH_VIEW_SCOUTING},
    {27, "Scout Pitching", 100, CompareCoachesScoutPitchingSkill, true, COACH_VIEW_SCOUTING},
    {28, "Devel. Hitting", 100, CompareCoachesDevelopHittingSkill, true, COACH_VIEW_DEVELOPMENT},
    {29, "Devel. Pitching", 100, CompareCoachesDevelopPitchingSkill, true, COACH_VIEW_DEVELOPMENT},
    {30, "Preference", 88, CompareCoachesWorkPreference, true, 0},
};

// Null for a code of the column range that has no header, such as 20 or 32. Both callers have to
// test for it.
const CColumnSpec* FindColumn(int code) {
    for (const CColumnSpec& column : COLUMNS)
        if (column.code == code)
            return &column;
    return nullptr;
}

// The headers' row and the list's place.
constexpr int HEADER_TOP = 169;
// The row ends at 169 + 20 = 189, which leaves 11 pixels above the list's top at 200.
constexpr int HEADER_HEIGHT = 20;
constexpr int LIST_LEFT = 25;
constexpr int LIST_TOP = 200;
constexpr int LIST_RIGHT = 575;
constexpr int LIST_ROWS = 20;

struct CSkillLine {
    const char* caption; // the inner blanks line the two captions of a pair up
    // A pointer to member, so the table can name a rating that DrawJobBlock later reads from
    // whichever coach holds the job.
    int32_t CCoachRecord::*skill;
};

// Job j is entry j - 1: its title in the staff panel and the skills shown for its holder.
struct CJobBlockSpec {
    const char* title;
    // How many entries of skills are filled. With 1 the second is empty, with a null caption and a
    // null member pointer, so a loop must stop at this count and not at the array's size.
    int skillCount;
    CSkillLine skills[2];
};

// Shared by the AAA, AA and A managers, whose blocks show the same two ratings.
constexpr CSkillLine DEVELOPING[2] = {
    {"Skills in developing Hitting   : ", &CCoachRecord::m_developHitting},
    {"Skills in developing Pitching: ", &CCoachRecord::m_developPitching},
};

// Indexed by job - 1, so the order of the rows must stay the order of the job numbers 1..6.
constexpr CJobBlockSpec JOB_BLOCKS[TEAM_COACH_JOBS] = {
    {"HITTING COACH:", 1, {{"Skills as Hitting Coach: ", &CCoachRecord::m_hittingCoach}, {}}},
    {"PITCHING COACH:", 1, {{"Skills as Pitching Coach: ", &CCoachRecord::m_pitchingCoach}, {}}},
    {"SCOUTING DIRECTOR:",
     2,
     {{"Skills in scouting Hitting   : ", &CCoachRecord::m_scoutHitting},
      {"Skills in scouting Pitching: ", &CCoachRecord::m_scoutPitching}}},
    {"AAA MINOR LEAGUE MANAGER:", 2, {DEVELOPING[0], DEVELOPING[1]}},
    {"AA MINOR LEAGUE MANAGER:", 2, {DEVELOPING[0], DEVELOPING[1]}},
    {"A MINOR LEAGUE MANAGER:", 2, {DEVELOPING[0], DEVELOPING[1]}},
};

constexpr int STAFF_CENTER = 805;
constexpr int JOB_BLOCK_LEFT = 620;
constexpr int JOB_BLOCK_TOP = 381;
// Room for four lines of 14 pixels (title, coach, two skills), 56 in all. The sixth block starts
// at 381 + 5 * 60 = 681 and its last line at 723, inside the panel that ends at 750.
constexpr int JOB_BLOCK_HEIGHT = 60;
constexpr int JOB_LINE_HEIGHT = 14;

// The coach type a job needs: the three staff jobs their own, the three managers' jobs one.
int JobCoachType(int job) { return job <= COACH_JOB_SCOUTING_DIRECTOR ? job : COACH_TYPE_MINORS_MANAGER; }

// 0 without a league, so loops over the teams do not run and ChooseSigningTeam refuses every
// number.
int TeamCount() { return g_league ? g_league->GetTeamCount() : 0; }

// Run asks this twice: before dispatching, so that these codes never reach HandleCommand, and
// after it, to end the loop with the code still in g_command for whoever opened the screen.
bool IsLeavingCode(int command) {
    return (command >= 2000 && command <= 2039) || (command >= 2200 && command <= 2299) ||
           command == CMD_QUIT || command == CMD_CLOSE;
}

// Font, colour and alignment are shared drawing state, so all three are set for each text and none
// carries over from the one before.
void Text(int x, int y, int font, int color, int align, const std::string& text) {
    SelectFontIndex(font);
    SetTextColorIndex(color);
    SetTextAlignment(align);
    DrawScreenText(x, y, text);
}

void Rule(int y) {
    g_colorIndex = WHITE;
    DrawLine(610, y, 1000, y);
}

// Leaves the bracket open, as in ", Age: 52 Years (10". The caller closes it with " Experience)"
// for a coach on the staff or " Exp)" for one with an offer.
std::string AgeAndExperience(const CCoach& coach) {
    return ", Age: " + IntToString(coach.m_age) + " Years (" + IntToString(coach.m_experience);
}

// A text file of the league in the viewer; g_command is 0 after.
void ShowTextFile(const std::string& path, const std::string& title) {
    CTextFileViewer viewer(path, title);
    viewer.Run();
}

// Modal panels leave g_command at 0; a window close asked for in one stays for the loop.
void EndHandledCommand() {
    // A CMD_CLOSE is reset as well. If it stayed in g_command after a dialog, Run would take it as
    // leaving this screen too.
    if (g_command != CMD_QUIT)
        g_command = CMD_NONE;
}
} // namespace

CCoachHiringScreen::CCoachHiringScreen() {
    BuildMainMenuBar();
    m_signingTeamNumber = 1;
    m_team = std::make_unique<CTeam>();
    bool foundHuman = false;
    // Each team is read into the same object, so when the search stops m_team already holds the
    // human-managed team found and needs no second read.
    for (int number = 1; number <= TeamCount() && !foundHuman; ++number) {
        m_team->Load(number);
        if (m_team->m_isHumanManaged != 0) {
            m_signingTeamNumber = number;
            foundHuman = true;
        }
    }
    // After a search without success m_team holds the last team read, not team 1, while
    // m_signingTeamNumber is still 1. Reading team 1 brings the two together again.
    if (!foundHuman)
        m_team->Load(1);
    m_team->BuildOrganizationList();
    m_team->LoadCoaches(); // the staff panel, also without the coaches system

    m_coachList =
        std::make_unique<CCoachListPanel>(LIST_LEFT, LIST_TOP, LIST_RIGHT, LIST_ROWS, 1, nullptr, 0, 0);
    m_coachList->m_displayMode = COACH_VIEW_COACHING;

    m_teamMenuBar = std::make_unique<CScreenMenuBar>(705, 130, 905, 147);
    // Each entry sends the base plus the team's number: team 7 arrives in HandleCommand as 3007,
    // and the base is taken off again there.
    AddTeamsMenu(*m_teamMenuBar, "Select Signing Team", 200, CMD_HIRING_SIGNING_TEAM_BASE);
    // Has to come last, because drawing uses the team, the list and the team menu without testing
    // them for null.
    Draw();
}

// Runs before the members are destroyed, so the buttons go while the team, the list and the menu
// bar still exist.
CCoachHiringScreen::~CCoachHiringScreen() { m_buttons.Clear(); }

void CCoachHiringScreen::RebuildCoachList() {
    // Read before the old list is destroyed, since the view is kept nowhere else. The sort is not
    // carried over: the new list stands in slot order until a header or Reverse Order is clicked.
    const int view = m_coachList ? m_coachList->m_displayMode : COACH_VIEW_COACHING;
    // Destroys the old panel before the new one is built. Pointers to its coaches are invalid from
    // here on.
    m_coachList.reset();
    m_coachList =
        std::make_unique<CCoachListPanel>(LIST_LEFT, LIST_TOP, LIST_RIGHT, LIST_ROWS, 1, nullptr, 0, 0);
    m_coachList->m_displayMode = view;
}

void CCoachHiringScreen::SortCoachList(int column) {
    // Remembered even when the code has no column. Reverse Order then sorts by that code again, so
    // it too moves nothing until a real header is clicked.
    g_poolSortCode = column;
    const CColumnSpec* spec = FindColumn(column);
    if (spec == nullptr)
        return;
    ShellSortObjects(m_coachList->m_coaches, spec->predicate);
    // The rows have changed places, so the old scroll position means nothing and the list starts
    // at its top again.
    m_coachList->m_firstRow = 0;
    m_coachList->Draw();
}

// ---- Drawing -------------------------------------------------------------------------------

void CCoachHiringScreen::Draw() {
    BeginScreenBatch();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1024, 768, 1000);
    // The panels below add their buttons again at each draw. Without the clearing every redraw
    // would leave a second set behind.
    m_buttons.Clear();
    // Comes before the view panel so that button 0, which takes the focus, is a command of the
    // current look: "Computer Offers" in the period, "Sign Free Agents" after it, "Create Coach"
    // for the pool.
    DrawCommandPanel();
    DrawViewPanel();
    DrawHintPanel();
    DrawStaffPanel();
    m_buttons.DrawAll();
    if (CScreenButton* first = m_buttons.At(0))
        first->Focus();
    m_buttons.m_focusedButton = 0;
    if (g_menuBar)
        g_menuBar->Draw();
    m_teamMenuBar->Draw();
    m_coachList->Draw();
    EndScreenBatch();
}

void CCoachHiringScreen::DrawCommandPanel() {
    const ELook look = CurrentLook();
    SelectPanelTile(0);
    if (look == LOOK_PERIOD) {
        DrawPanel(15, 675, 570, 75, 200);
    } else {
        DrawPanel(15, 700, 570, 50, 200);
        if (look == LOOK_OVER)
            Text(300, 705, 5, WHITE, TEXT_ALIGN_CENTER, "Coaches Hiring Period is over!");
    }
    // LOOK_ALL shares a bit with every look and would pass the mask test, so it is excluded by
    // name. DrawViewPanel adds those buttons.
    for (const CButtonSpec& spec : BUTTONS)
        if ((spec.looks & look) != 0 && spec.looks != LOOK_ALL)
            m_buttons.Add(spec.left, spec.top, spec.right, spec.bottom, spec.code, false, spec.caption);
}

void CCoachHiringScreen::DrawViewPanel() {
    SelectPanelTile(0);
    DrawPanel(15, 70, 570, 120, 200);
    for (const CButtonSpec& spec : BUTTONS)
        if (spec.looks == LOOK_ALL)
            m_buttons.Add(spec.left, spec.top, spec.right, spec.bottom, spec.code, false, spec.caption);
    const int view = m_coachList->m_displayMode;
    int x = LIST_LEFT;
    // Headers of other views are skipped without leaving a gap. In each view Name starts at 25,
    // Occupation at 121, Age at 225 and Exp at 257, the view's own two columns at 289 and 389, and
    // Preference at 489.
    for (const CColumnSpec& column : COLUMNS) {
        if (column.view != 0 && column.view != view)
            continue;
        m_buttons.Add(x, HEADER_TOP, x + column.width, HEADER_TOP + HEADER_HEIGHT, column.code, false,
                      column.caption);
        x += column.width;
    }
}

void CCoachHiringScreen::DrawHintPanel() {
    SelectPanelTile(0);
    DrawPanel(15, 620, 570, 45, 200);
    Text(305, 625, 5, WHITE, TEXT_ALIGN_CENTER, "Right-click on coach/scout to make offer.");
    // Matches Run, which ignores left clicks on the list in a challenge league, so the hint is not
    // given there.
    if (!IsChallengeLeague())
        Text(305, 642, 5, WHITE, TEXT_ALIGN_CENTER,
             "Left-click on coach/scout to choose between VIEW and DELETE.");
}

void CCoachHiringScreen::DrawStaffPanel() {
    const CTeam& team = *m_team;
    SelectPanelTile(0);
    DrawPanel(600, 70, 410, 680, 200);
    Text(STAFF_CENTER, 80, 2, YELLOW, TEXT_ALIGN_CENTER, "SIGN COACHES/SCOUTS");
    // g_league can be used here because CurrentLook answers LOOK_PERIOD only when there is a
    // league.
    if (CurrentLook() == LOOK_PERIOD)
        Text(STAFF_CENTER, 110, 5, WHITE, TEXT_ALIGN_CENTER,
             "Round: " + IntToString(g_league->m_coachHiringRound) + "/" + IntToString(LAST_HIRING_ROUND));
    Rule(128);
    Rule(148);
    Text(STAFF_CENTER, 163, 5, WHITE, TEXT_ALIGN_CENTER, "CURRENT SIGNING TEAM");
    if (team.m_number != 0)
        DrawTeamLogo(team.m_number, 730, 183, 150, 150);
    std::string name = team.GetName();
    if (!team.GetNickname().empty())
        name += " " + team.GetNickname();
    Text(STAFF_CENTER, 333, 5, WHITE, TEXT_ALIGN_CENTER, name);
    Rule(353);
    Text(STAFF_CENTER, 358, 5, YELLOW, TEXT_ALIGN_CENTER, "TEAM COACHING STAFF");
    for (int job = 1; job <= TEAM_COACH_JOBS; ++job)
        DrawJobBlock(job, JOB_BLOCK_TOP + JOB_BLOCK_HEIGHT * (job - 1));
}

// The coach under contract comes first. Only for a vacant job is the list searched for a coach
// with this team's offer, who is drawn in the offer colour. The job must be 1..6, as it indexes
// JOB_BLOCKS.
void CCoachHiringScreen::DrawJobBlock(int job, int top) {
    const CJobBlockSpec& block = JOB_BLOCKS[job - 1];
    Text(JOB_BLOCK_LEFT, top, 11, YELLOW, TEXT_ALIGN_LEFT, block.title);
    int y = top + JOB_LINE_HEIGHT;

    const CCoach* coach = m_team->GetCoach(job);
    int color = WHITE;
    std::string line;
    if (coach != nullptr) {
        line = coach->FullName() + AgeAndExperience(*coach) + " Experience)";
    } else {
        // The first listed coach holding this team's offer for the job. An offer naming no
        // team of the league never matches, since the signing team is one of them.
        const int number = m_team->m_number;
        // A coach without an offer has m_offeringTeam 0, so a team numbered 0 must not reach the
        // comparison: it could match coaches to whom nobody has offered anything.
        if (number >= 1 && number <= TeamCount()) {
            for (const auto& listed : m_coachList->m_coaches) {
                if (listed->m_offeringTeam == number && listed->m_offeredJob == job) {
                    // Still owned by the list. The pointer is good for this draw only, as
                    // RebuildCoachList destroys the coaches.
                    coach = listed.get();
                    break;
                }
            }
        }
        if (coach == nullptr) {
            Text(JOB_BLOCK_LEFT, y, 11, WHITE, TEXT_ALIGN_LEFT, "NONE");
            return;
        }
        color = OFFERED_COLOR;
        line = "OFFERED: " + coach->FullName() + AgeAndExperience(*coach) + " Exp)";
    }
    Text(JOB_BLOCK_LEFT, y, 11, color, TEXT_ALIGN_LEFT, line);
    for (int i = 0; i < block.skillCount; ++i) {
        y += JOB_LINE_HEIGHT;
        const CSkillLine& skill = block.skills[i];
        // The table's pointers belong to CCoachRecord, so the coach is viewed as that record to
        // read the rating, which RatingWord10 turns into a word. For job 3 the two skill lines
        // fall at 529 and 543.
        Text(JOB_BLOCK_LEFT, y, 11, color, TEXT_ALIGN_LEFT,
             skill.caption + RatingWord10(static_cast<const CCoachRecord&>(*coach).*(skill.skill)));
    }
}

// ---- Focus and clicks ----------------------------------------------------------------------

void CCoachHiringScreen::FocusNext() { m_buttons.FocusNext(); }
void CCoachHiringScreen::FocusPrevious() { m_buttons.FocusPrevious(); }
void CCoachHiringScreen::ActivateFocused() { m_buttons.ActivateFocused(); }

// The order decides who gets a press, and the first taker ends it. False tells Run that the press
// may still be meant for a coach in the list.
bool CCoachHiringScreen::HandleClick() {
    if (g_menuBar && g_menuBar->HandleClick())
        return true;
    if (m_teamMenuBar->HandleClick())
        return true;
    // The scroll bar sets no command and lies outside every row.
    m_coachList->DragScrollBar();
    return m_buttons.HandleClick();
}

void CCoachHiringScreen::ViewOrDeleteCoach(int id) {
    // The press that picked the row is still held down. Waiting for its release keeps it from
    // counting as a click in the popup that follows.
    WaitLeftButtonRelease();
    // Works on a fresh copy read by id, not on the list's object, so the list shows a change only
    // after the rebuild below.
    auto coach = std::make_unique<CCoach>();
    if (!coach->Load(id))
        return;
    const int choice = ChooseViewOrDelete(coach->FirstName() + " " + coach->LastName());
    // A popup closed without a choice leaves the coach as he is, unwritten.
    if (choice == CHOICE_VIEW) {
        EditCoach(*coach); // the editor writes him
    } else if (choice == CHOICE_DELETE) {
        // The step ends with this block, before RebuildCoachList reads the coaches again.
        CLeagueStep step("The deletion of the last coach was interrupted and has been undone.");
        if (!step.Failed()) {
            // Deleting marks the record as an empty slot and keeps it in its place, so the ids of
            // the other coaches do not shift.
            coach->m_isEmptySlot = 1;
            coach->m_isAvailable = 0;
            coach->Save(id);
        }
    }
    coach.reset();
    RebuildCoachList();
    Draw();
}

void CCoachHiringScreen::OfferJob(int id) {
    auto coach = std::make_unique<CCoach>();
    if (!coach->Load(id))
        return;
    {
        // The dialog writes what an offer or a signing changes, as one step.
        CCoachOfferDialog dialog(m_team.get(), coach.get());
        // The dialog borrows the team and the coach through raw pointers. The inner block destroys
        // it while both still exist, and before g_command is reset.
        dialog.Run();
    }
    EndHandledCommand();
}

void CCoachHiringScreen::HandleRightClick() {
    WaitRightButtonRelease();
    // With a command already waiting no offer is started, but the staff and the list are still
    // read again and drawn.
    if (g_command == CMD_NONE) {
        const int id = m_coachList->CoachIdAtMouse();
        if (id != 0) {
            // In a challenge league offers are made for a human-managed team only. A computer team
            // can be the signing team there when the constructor found no human one and fell back
            // to team 1.
            if (m_team->m_isHumanManaged != 0 || !IsChallengeLeague())
                OfferJob(id);
            else
                g_leagueUi->ShowMessage("You cannot make offers for", "computer controlled teams.");
        }
    }
    // A signing outside the period fills a job of the staff shown.
    m_team->LoadCoaches();
    RebuildCoachList();
    Draw();
}

// ---- Commands ------------------------------------------------------------------------------

void CCoachHiringScreen::CreateCoach() {
    // Jobs 1..3 give their own type, the three managers' jobs the minors manager; a popup
    // closed without a job creates nobody.
    const int job = ChooseCoachJob(nullptr);
    // Also keeps JobCoachType to real jobs: job 2 gives type 2, while jobs 4, 5 and 6 all give
    // COACH_TYPE_MINORS_MANAGER.
    if (job < 1 || job > TEAM_COACH_JOBS)
        return;
    CLeagueStep step("The creation of the last coach was interrupted and has been undone.");
    if (!step.Failed())
        CreateCoachFromMenu(JobCoachType(job));
}

void CCoachHiringScreen::DeleteAllCoaches() {
    if (!g_leagueUi->AskYesNo("Are you sure ?", "This will delete ALL free agent coaches!"))
        return;
    // Looks at the list on the screen, so that no step is opened when there is nobody to delete.
    if (m_coachList->m_coaches.empty())
        return; // an empty pool writes nothing
    // The whole pool goes or none of it: one step, told once should a write of it fail (or
    // the league's folder be gone).
    CLeagueStep step("The deletion of all free agent coaches was interrupted and has been undone.");
    std::vector<std::unique_ptr<CCoach>> coaches;
    // If the step could not start, the vector stays empty and the loop below does nothing.
    if (!step.Failed())
        LoadAllCoaches(coaches, true);
    for (const auto& coach : coaches) {
        coach->m_isAvailable = 0;
        coach->m_isEmptySlot = 1;
        coach->Save(coach->m_id);
        // Once one write has failed the whole step is undone, so writing the remaining coaches
        // would be wasted.
        if (step.Failed())
            break;
    }
}

void CCoachHiringScreen::ChooseSigningTeam(int number) {
    if (IsChallengeLeague()) {
        g_leagueUi->ShowMessage("This is the challenge mode!", "You cannot control other teams.");
        return;
    }
    // The menu's code range yields 0..100, more than there may be teams. A number outside the
    // league leaves the present team in place.
    if (number < 1 || number > TeamCount())
        return;
    // Kept beside m_team because RefreshAfterRounds needs the number to read the same team again.
    m_signingTeamNumber = number;
    m_team->Load(number);
    m_team->LoadCoaches();
}

// The rounds sign coaches through their own services, so the team held here may be out of date.
// The list is not touched: HandleCommand rebuilds it through its rebuild flag.
void CCoachHiringScreen::RefreshAfterRounds() {
    m_team->Load(m_signingTeamNumber);
    m_team->LoadCoaches();
}

bool CCoachHiringScreen::HandleCommand(int command) {
    // Taken before the command runs. A round end may close the period meanwhile, and the final
    // Draw reads the league's flags afresh.
    const bool period = g_league && g_league->m_isCoachHiringPeriod != 0;
    bool rebuild = false;
    if (command >= CMD_HIRING_COLUMN_FIRST && command <= CMD_HIRING_COLUMN_LAST) {
        const CColumnSpec* column = FindColumn(command);
        // Set from the table at each header click, so a second click on Age sorts descending again
        // and does not flip. Turning the order round is left to Reverse Order.
        g_sortDescending = column != nullptr ? (column->descending ? 1 : 0) : (command >= 23 ? 1 : 0);
        SortCoachList(command);
        // SortCoachList has already redrawn the list, so no full Draw follows. The code must be
        // cleared, or Run would handle it again on its next turn.
        g_command = CMD_NONE;
        return true;
    }
    if (command >= CMD_HIRING_SIGNING_TEAM_BASE && command <= CMD_HIRING_SIGNING_TEAM_LAST) {
        ChooseSigningTeam(command - CMD_HIRING_SIGNING_TEAM_BASE);
        EndHandledCommand();
        Draw();
        return true;
    }
    switch (command) {
    case CMD_HIRING_CREATE_COACH:
        CreateCoach();
        rebuild = true;
        break;
    case CMD_HIRING_DELETE_ALL:
        DeleteAllCoaches();
        rebuild = true;
        break;
    case CMD_HIRING_COMPUTER_OFFERS:
        if (g_league && g_league->m_computerOffersMade != 0) {
            // The period is tested first, so the question is asked only while offers can be made.
            // Outside the period the command just rebuilds and redraws.
            g_leagueUi->ShowMessage("The computer has already offered!", "");
        } else if (period && g_leagueUi->AskYesNo("Have all human controlled teams", "made their offers?")) {
            g_leagueUi->ShowPleaseWait("Computer Offers");
            MakeComputerCoachOffers();
        }
        rebuild = true;
        break;
    case CMD_HIRING_FINISH_ROUND:
        if (period) {
            // A single round needs the computer's offers first. Finishing all rounds has no such
            // test, since that service makes the missing offers itself.
            if (g_league->m_computerOffersMade != 0) {
                g_leagueUi->ShowPleaseWait("Next Round");
                FinishCoachHiringRound();
                RefreshAfterRounds();
            } else {
                g_leagueUi->ShowMessage("The computer hasn't offered yet!", "");
            }
        }
        rebuild = true;
        break;
    case CMD_HIRING_FINISH_ALL_ROUNDS:
        if (period && g_leagueUi->AskYesNo("Are you sure?", "")) {
            g_leagueUi->ShowPleaseWait("Finishing Rounds");
            FinishAllCoachHiringRounds();
            RefreshAfterRounds();
        }
        rebuild = true;
        break;
    case CMD_HIRING_COACHES_REPORT:
        // Both reports are shown from the same ReportFilePath, so each is written just before it
        // is viewed and opened only if the writing succeeded.
        if (WriteAvailableCoachesReport())
            ShowTextFile(ReportFilePath(), "Coaches/Scouts");
        break;
    case CMD_HIRING_SIGNINGS_LOG:
        ShowTextFile(LeaguePath("news/coachlog.txt"), "Signings");
        break;
    case CMD_HIRING_DISPLAY_OFFERS:
        if (WriteOffersReport())
            ShowTextFile(ReportFilePath(), "Offers");
        break;
    case CMD_HIRING_VIEW_FIRST:
    case CMD_HIRING_VIEW_FIRST + 1:
    case CMD_HIRING_VIEW_LAST:
        // Code 12 gives 12 - 11 = 1 step past the coaching view, which is scouting. The list is
        // not rebuilt, so its sort order survives the change of view.
        m_coachList->m_displayMode = command - CMD_HIRING_VIEW_FIRST + COACH_VIEW_COACHING;
        break;
    case CMD_HIRING_REVERSE_ORDER:
        // Flips the direction and sorts again by the code remembered in g_poolSortCode, which
        // keeps the column last clicked.
        g_sortDescending = g_sortDescending != 0 ? 0 : 1;
        SortCoachList(g_poolSortCode);
        g_command = CMD_NONE;
        return true;
    default:
        return false;
    }
    // Has to precede Draw, because the staff panel searches this list for coaches holding the
    // team's offers.
    if (rebuild)
        RebuildCoachList();
    EndHandledCommand();
    Draw();
    // What the command's committed steps tell (a round's end, a created coach), over the screen
    // as it now is.
    RunAfterCommits();
    return true;
}

// ---- The loop ------------------------------------------------------------------------------

void CCoachHiringScreen::Run() {
    CScreenTurn turn;
    // Passes the addresses of the smart pointers and not of the bars, so a bar replaced later is
    // still found through its pointer.
    turn.bars = {&g_menuBar, &m_teamMenuBar};
    turn.clickTargets = {[this] {
        // The list is asked last, and only if the click was not taken and no command is waiting.
        // In a challenge league a left click on a coach does nothing.
        if (!HandleClick() && g_command == CMD_NONE && !IsChallengeLeague())
            if (const int id = m_coachList->CoachIdAtMouse(); id != 0)
                ViewOrDeleteCoach(id);
    }};
    turn.rightClick = [this] { HandleRightClick(); };
    turn.keys = ListScrollKeys(m_coachList);
    for (;;) {
        m_buttons.TakeTurn(turn);
        if (g_command != CMD_NONE && !IsLeavingCode(g_command))
            HandleCommand(g_command);
        // Tested again after HandleCommand, because a CMD_QUIT raised inside a dialog is kept by
        // EndHandledCommand and has to end the loop here.
        if (IsLeavingCode(g_command))
            return;
    }
}

void RunCoachHiringScreen() {
    // Lives on the stack, so its buttons, team and list are gone when this returns, while the
    // leaving code stays in g_command for the caller.
    CCoachHiringScreen screen;
    screen.Run();
}
