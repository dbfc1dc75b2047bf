// The coach hiring screen driven as a user drives it: the rounds of the period and the look
// after it, the pool upkeep, challenge mode, the sorts and views, the signing team's staff and
// the left and right clicks on a coach.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "league/Coach.h"
#include "league/League.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/StepJournal.h"
#include "support/UnsteppedChanges.h"
#include "support/WriteFailure.h"
#include "teamops/contracts.h"
#include "transactions/CoachHiringScreen.h"
#include "transactions/PoolSortCode.h"
#include "transactions/TransactionScreens.h"
#include "ui/CoachListPanel.h"
#include "ui/MainScreenTargets.h"
#include "ui/commands.h"

namespace {
constexpr int TEAMS = 3;

// Queues the click and then leaves the pointer at the same point.
void Click(int x, int y) {
    headless::Click(x, y, x, y);
    headless::MoveMouse(x, y);
}
// The period's buttons by their column and row.
void ClickPeriodButton(int column, int row) { Click(115 + 185 * column, 700 + 25 * row); }
// Columns for ClickPeriodButton, whose x is 115, 300 or 485 for these three.
constexpr int COMPUTER_OFFERS = 0;
constexpr int FINISH_ROUND = 1;
constexpr int FINISH_ALL = 2;
// Row 0 is at y 215 and each row is 20 further down, so row 1 is at 235.
int RowY(int row) { return 215 + 20 * row; }
// The job popup's buttons: job 1..6 (the popup ends on the click).
void ClickJob(int job) { headless::Click(510, 330 + 25 * (job - 1)); }

// Gives the first match, or null if the text was not drawn. The record belongs to the draw log, so
// the pointer must not be used after the log is cleared.
const CDrawRecord* FindText(const std::string& text) {
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Text && record.text == text)
            return &record;
    return nullptr;
}
// Counts repeats, which lets a test tell how many times a part of the screen was drawn, not just
// that it was.
int CountDrawn(const std::string& text) {
    const std::vector<std::string> texts = headless::TextsDrawn();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// The defaults describe a free agent aged 50, so most tests name only the id, type and last name.
struct CCoachSpec {
    int id;
    int type;
    std::string last;
    int age = 50;
    bool available = true;
};

// Starts outside the hiring period with an empty pool; each test adds its coaches and sets the
// period's flags before it builds a screen, because the constructor already fills the list and
// draws.
class CoachHiringScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        m_display.Folder().WriteFile("names.dat", "Walker 10\nMason 10\n");
        m_display.Folder().WriteFile("fnames.dat", "Roy 10\nGus 10\n");
        // Held to the end of the function, so it covers the news folder and the saves of all the
        // teams.
        CLayingOutLeague layingOut;
        ASSERT_TRUE(CreateFolder(LeaguePath("news")));
        for (int number = 1; number <= TEAMS; ++number) {
            CTeam team;
            team.m_number = static_cast<uint8_t>(number);
            team.SetName("Team" + std::to_string(number));
            team.SetAbbreviation("T" + std::to_string(number));
            // Team 1 is the only human team, and so the one that signs when a screen opens.
            team.m_isHumanManaged = number == 1 ? 1 : 0;
            team.m_marketSize = 5;
            team.m_fanLoyalty = 4;
            ASSERT_TRUE(team.Save(number));
        }
        g_league->m_isCoachSystemOn = 1;
        // The sort code is global and outlives a screen, so it is saved here, set to a known value
        // and restored in TearDown.
        m_savedSortCode = g_poolSortCode;
        g_poolSortCode = 20;
    }
    void TearDown() override {
        g_poolSortCode = m_savedSortCode;
        g_command = CMD_NONE;
    }

    // Stored at his slot; the count covers the highest slot written.
    void AddCoach(const CCoachSpec& spec) {
        CCoach coach;
        coach.m_id = spec.id;
        coach.m_type = spec.type;
        coach.SetFirstName("Joe");
        coach.SetLastName(spec.last);
        coach.m_age = spec.age;
        // Keeps age and birth year in step for the year 2000: age 50 gives 1950.
        coach.m_birthYear = 2000 - spec.age;
        coach.m_birthMonth = 6;
        coach.m_birthDay = 2;
        coach.m_experience = 5;
        coach.m_hittingCoach = coach.m_pitchingCoach = 6;
        coach.m_scoutHitting = coach.m_scoutPitching = 7;
        coach.m_developHitting = coach.m_developPitching = 5;
        coach.ComputeOverallRating();
        coach.m_workPreference = 1;
        coach.m_isAvailable = spec.available ? 1 : 0;
        CLayingOutLeague layingOut;
        ASSERT_TRUE(coach.Save(spec.id));
        m_coachCount = std::max(m_coachCount, spec.id);
        ASSERT_TRUE(WriteCoachCount(m_coachCount));
    }
    // Reads the coach from the file at each call, so it shows what was saved and not the object in
    // a screen's list.
    static CCoach Stored(int id) {
        CCoach coach;
        coach.Load(id);
        return coach;
    }
    // Names come in the list's current order, so the same helper checks both who is listed and how
    // the list is sorted.
    static std::vector<std::string> ListedNames(const CCoachHiringScreen& screen) {
        std::vector<std::string> names;
        for (const auto& coach : screen.m_coachList->m_coaches)
            names.push_back(coach->LastName());
        return names;
    }
    // Keeps the order in which the buttons were added, and the tests compare that order as well as
    // the codes.
    static std::vector<int> ButtonCodes(const CCoachHiringScreen& screen) {
        std::vector<int> codes;
        for (int i = 0; i < screen.m_buttons.Count(); ++i)
            codes.push_back(screen.m_buttons.At(i)->m_command);
        return codes;
    }
    static bool HasButton(const CCoachHiringScreen& screen, int code) {
        const std::vector<int> codes = ButtonCodes(screen);
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    }
    // The raw bytes let a test show that nothing at all was written. A file that cannot be read
    // gives an empty string.
    static std::string CoachesFile() { return ReadWholeFile(LeaguePath("Coaches.dat")).value_or(""); }
    // Runs a fresh screen to its end; the scripted input must be used up.
    void RunScreen() {
        headless::ClearDrawLog();
        {
            // The screen is gone when this returns, so a caller can look only at files, globals,
            // the draw log and the recorded messages. Tests that need the list or the team
            // afterwards build the screen themselves.
            CCoachHiringScreen screen;
            screen.Run();
        }
        EXPECT_EQ(headless::StepsLeft(), 0u);
    }

    CHeadlessDisplay m_display;
    // Built after the display and destroyed before it, by the order of the members.
    CTestLeague m_league{TEAMS};
    CRecordingLeagueUi m_ui;
    int m_coachCount = 0;
    int m_savedSortCode = 20;
};
} // namespace

TEST_F(CoachHiringScreenTest, RoundsOfThePeriodAndTheLookAfterIt) {
    g_league->m_isCoachHiringPeriod = 1;
    // The last of the five rounds with no computer offers yet, so one finished round is enough to
    // end the period.
    g_league->m_coachHiringRound = 5;
    g_league->m_computerOffersMade = 0;
    g_league->m_isFreeAgencyPeriod = 1;
    AddCoach({1, COACH_TYPE_HITTING, "Adams"});
    // The answers are used in the order they are asked for. The first refused click and the
    // repeated offer click ask nothing, so two answers serve four clicks.
    m_ui.ScriptYesNo(true); // the human teams have offered
    m_ui.ScriptYesNo(true); // finish all rounds
    // Finishing comes too early and is refused; the offers are then made once, refused the second
    // time, and only then can the rounds be finished.
    ClickPeriodButton(FINISH_ROUND, 0);
    ClickPeriodButton(COMPUTER_OFFERS, 0);
    ClickPeriodButton(COMPUTER_OFFERS, 0);
    ClickPeriodButton(FINISH_ALL, 0);
    headless::Click(300, 735); // "Sign Free Agents": the screen ends
    // Started just before the run, so the writes of the test's own setup are not in the journal.
    filetest::StartJournal();
    RunScreen();
    ExpectEveryWriteInAStep(filetest::TakeJournal());

    EXPECT_EQ(g_command, CMD_OFFSEASON_EVENT);
    EXPECT_EQ(m_ui.Messages(),
              (std::vector<std::string>{
                  "The computer hasn't offered yet!|",
                  "The computer has already offered!|",
                  "The coaches hiring period is over!|Please continue with the free agent signings.",
              }));
    std::vector<std::string> asked;
    std::vector<std::string> waits;
    // Questions and waits are gathered separately, each in the order it happened, since the
    // messages were already compared above.
    for (const CLeagueUiEvent& event : m_ui.Events()) {
        if (event.kind == CLeagueUiEvent::YES_NO)
            asked.push_back(event.line1 + "|" + event.line2);
        if (event.kind == CLeagueUiEvent::PLEASE_WAIT)
            waits.push_back(event.line1);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"Have all human controlled teams|made their offers?",
                                               "Are you sure?|"}));
    EXPECT_EQ(waits, (std::vector<std::string>{"Computer Offers", "Finishing Rounds"}));
    // One round end: the fifth, which closes the period and writes no sixth heading.
    EXPECT_EQ(g_league->m_coachHiringRound, 6);
    EXPECT_EQ(g_league->m_isCoachHiringPeriod, 0);
    EXPECT_EQ(ReadWholeFile(LeaguePath("news/coachlog.txt")).value_or("").find("Round 6"), std::string::npos);
    // The finishing click adds no fifth drawing, because by the next draw the period is over and
    // the heading has changed.
    EXPECT_EQ(CountDrawn("Round: 5/5"), 4); // the first draw and one after each click
    EXPECT_GE(CountDrawn("Coaches Hiring Period is over!"), 1);
    EXPECT_GE(CountDrawn("Sign Free Agents"), 1);
}

TEST_F(CoachHiringScreenTest, ThePeriodsButtonsAndTheLookOfTheRestOfTheYear) {
    // These buttons follow in every state of the screen, so withViews() appends them to the codes
    // that differ. It takes its list by value and leaves the shared one alone.
    const std::vector<int> views = {11, 12, 13, 208, 21, 22, 31, 23, 24, 25, 30};
    auto withViews = [&views](std::vector<int> codes) {
        codes.insert(codes.end(), views.begin(), views.end());
        return codes;
    };
    g_league->m_isCoachHiringPeriod = 1;
    g_league->m_coachHiringRound = 2;
    auto screen = std::make_unique<CCoachHiringScreen>();
    EXPECT_EQ(ButtonCodes(*screen), withViews({5, 6, 7, 8, 9, 10}));
    // Nothing has called Draw() yet: the one heading comes from the constructor.
    EXPECT_EQ(CountDrawn("Round: 2/5"), 1);

    g_league->m_isCoachHiringPeriod = 0;
    headless::ClearDrawLog();
    // The flags are read again at each draw, so the same screen changes its buttons without being
    // rebuilt.
    screen->Draw();
    EXPECT_EQ(ButtonCodes(*screen), withViews({1, 3, 8}));
    EXPECT_EQ(CountDrawn("Round: 2/5"), 0);
    EXPECT_EQ(CountDrawn("Coaches Hiring Period is over!"), 0);

    // Outside the period the round commands do nothing.
    for (const int code : {5, 6, 7})
        EXPECT_TRUE(screen->HandleCommand(code));
    // The commands count as handled, yet they show no message, ask nothing and leave the round
    // where it was.
    EXPECT_TRUE(m_ui.Events().empty());
    EXPECT_EQ(g_league->m_coachHiringRound, 2);

    g_league->m_isAmateurDraftPending = 1;
    screen->Draw();
    // A pending draft takes away the create and delete buttons and leaves one command to go on
    // with the off-season.
    EXPECT_EQ(ButtonCodes(*screen), withViews({CMD_OFFSEASON_EVENT}));
}

TEST_F(CoachHiringScreenTest, PoolUpkeepCreatesDeletesAndReusesSlots) {
    AddCoach({1, COACH_TYPE_PITCHING, "Employed", 50, false});
    AddCoach({2, COACH_TYPE_SCOUT, "Baker"});
    AddCoach({3, COACH_TYPE_HITTING, "Cole"});
    // A copy of the employed coach's stored record, compared byte for byte after everyone in the
    // pool has been deleted.
    const CCoach employed = Stored(1);
    filetest::StartJournal();
    CCoachHiringScreen screen;

    // Queued before the command, since the popup reads it while HandleCommand runs. Job 5 is at y
    // 430.
    ClickJob(5); // "AA Manager"
    ASSERT_TRUE(screen.HandleCommand(CMD_HIRING_CREATE_COACH));
    // All three slots are in use, so the new coach is appended as number 4.
    ASSERT_EQ(ReadCoachCount(), 4);
    EXPECT_EQ(Stored(4).m_type, COACH_TYPE_MINORS_MANAGER);
    EXPECT_EQ(Stored(4).m_isAvailable, 1);
    // The list holds the available coaches 2, 3 and 4; coach 1 is employed and not listed.
    EXPECT_EQ(screen.m_coachList->m_coaches.size(), 3u);

    headless::Close(); // the job popup closed: nobody
    screen.HandleCommand(CMD_HIRING_CREATE_COACH);
    EXPECT_EQ(ReadCoachCount(), 4);
    // Closing the popup must end the popup alone and not leave a close command for the screen
    // behind it.
    EXPECT_EQ(g_command, CMD_NONE);

    // The same command is tried with both answers; a no leaves the list as it was.
    m_ui.ScriptYesNo(false);
    screen.HandleCommand(CMD_HIRING_DELETE_ALL);
    EXPECT_EQ(screen.m_coachList->m_coaches.size(), 3u);
    m_ui.ScriptYesNo(true);
    screen.HandleCommand(CMD_HIRING_DELETE_ALL);
    EXPECT_TRUE(screen.m_coachList->m_coaches.empty());
    for (const int id : {2, 3, 4}) {
        // Deleting only marks the slot. The record stays in the file, so the numbers of the other
        // coaches do not change.
        EXPECT_EQ(Stored(id).m_isEmptySlot, 1) << id;
        EXPECT_EQ(Stored(id).m_isAvailable, 0) << id;
    }
    const CCoach stillEmployed = Stored(1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&stillEmployed.Record()), COACH_RECORD_SIZE),
              std::string(reinterpret_cast<const char*>(&employed.Record()), COACH_RECORD_SIZE));

    ClickJob(1);
    screen.HandleCommand(CMD_HIRING_CREATE_COACH);
    // Slot 2 is the lowest emptied slot and is used again, so the count stays at 4. The hitting
    // coach made here replaces the scout who stood there.
    EXPECT_EQ(ReadCoachCount(), 4);
    EXPECT_EQ(Stored(2).m_type, COACH_TYPE_HITTING);
    EXPECT_EQ(Stored(2).m_isEmptySlot, 0);
    EXPECT_EQ(screen.m_coachList->m_coaches.size(), 1u);
    EXPECT_EQ(headless::StepsLeft(), 0u);
    ExpectEveryWriteInAStep(filetest::TakeJournal());
}

TEST_F(CoachHiringScreenTest, DeleteAllIsAllOrNothing) {
    for (int id = 1; id <= 4; ++id)
        AddCoach({id, COACH_TYPE_SCOUT, "Scout" + std::to_string(id)});
    CCoachHiringScreen screen;
    // Taken after the screen is built and before the deletion, as the state that the undo must
    // bring back.
    const std::string before = CoachesFile();
    m_ui.ScriptYesNo(true);
    {
        // Slot 3's record ends past the limit: the two before it are undone with it.
        CWriteFailure failure(3 * COACH_RECORD_SIZE);
        // The record of slot n begins n records into the file, so slots 1 and 2 end at two and
        // three records, within the limit, and slot 3 would end at four. The failure ends with
        // this block, before the file is read again.
        screen.HandleCommand(CMD_HIRING_DELETE_ALL);
    }
    const std::vector<std::string> messages = m_ui.Messages();
    ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(messages);
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning of the message.
    EXPECT_EQ(messages[0].rfind("Could not save file :|", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find("The deletion of all free agent coaches has been undone."), std::string::npos)
        << messages[0];
    EXPECT_EQ(CoachesFile(), before);
    // The list on screen has to agree with the restored file: all four, in slot order.
    EXPECT_EQ(ListedNames(screen), (std::vector<std::string>{"Scout1", "Scout2", "Scout3", "Scout4"}));
}

TEST_F(CoachHiringScreenTest, ChallengeModeRefusesOtherTeamsAndTheCommissionersClicks) {
    g_league->m_isChallengeMode = 1;
    CTeam team;
    team.Load(1);
    // SetUp made team 1 human; taking that away leaves no human team, so the screen falls back to
    // team 1 as a computer team.
    team.m_isHumanManaged = 0; // no human team: team 1 signs, computer-managed
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(team.Save(1));
    }
    AddCoach({1, COACH_TYPE_SCOUT, "Adams"});
    const std::string before = CoachesFile();

    Click(200, RowY(0));                // no view-or-delete popup
    headless::RightClick(200, RowY(0)); // no offer dialog
    headless::Key(VK_ESCAPE);
    RunScreen();
    EXPECT_EQ(m_ui.Messages(),
              std::vector<std::string>{"You cannot make offers for|computer controlled teams."});
    EXPECT_EQ(CountDrawn("Right-click on coach/scout to make offer."), 2); // first draw, right click
    EXPECT_EQ(CountDrawn("Left-click on coach/scout to choose between VIEW and DELETE."), 0);
    EXPECT_EQ(CoachesFile(), before);

    // The message of the first run is dropped, so the next comparison sees only the answer to the
    // team menu.
    m_ui.ClearEvents();
    CCoachHiringScreen screen;
    screen.HandleCommand(CMD_HIRING_SIGNING_TEAM_BASE + 2);
    EXPECT_EQ(m_ui.Messages(),
              std::vector<std::string>{"This is the challenge mode!|You cannot control other teams."});
    // The number and the loaded team are both checked, as a refused change must leave neither
    // pointing at team 2.
    EXPECT_EQ(screen.m_signingTeamNumber, 1);
    EXPECT_EQ(screen.m_team->m_number, 1);
    g_league->m_isChallengeMode = 0;
}

TEST_F(CoachHiringScreenTest, RightClickOpensTheOfferDialogForAHumanTeamEvenInChallengeMode) {
    g_league->m_isChallengeMode = 1;
    AddCoach({1, COACH_TYPE_SCOUT, "Adams"});
    const std::string before = CoachesFile();
    headless::RightClick(200, RowY(0));
    // Two Escapes are needed, one for each level: if the dialog did not open, the second would be
    // left over and RunScreen would report it.
    headless::Key(VK_ESCAPE); // the dialog, cancelled
    headless::Key(VK_ESCAPE); // the screen
    filetest::StartJournal();
    RunScreen();
    // Opening the dialog and cancelling it must write no file at all, which is more than the
    // comparison of the coaches' file below can show.
    EXPECT_TRUE(filetest::TakeJournal().empty());
    EXPECT_TRUE(m_ui.Messages().empty());
    EXPECT_GE(CountDrawn("MAKE CONTRACT OFFER"), 1);
    // A cancelled offer writes nothing.
    EXPECT_EQ(CoachesFile(), before);
    g_league->m_isChallengeMode = 0;
}

TEST_F(CoachHiringScreenTest, ASigningOutsideThePeriodShowsInTheStaffAtOnce) {
    AddCoach({1, COACH_TYPE_HITTING, "Adams"});
    CCoach coach = Stored(1);
    coach.m_workPreference = 2; // money alone
    CTeam team;
    team.Load(1);
    // Ample cash, so that the offer does not depend on what a new team starts with.
    team.m_cash = 100'000'000;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(coach.Save(1));
        ASSERT_TRUE(team.Save(1));
    }
    // Worked out from the same values that were saved, so the offer below is exactly the demanded
    // salary and length.
    const int salary = ComputeCoachSalaryDemand(coach);
    const int years = ComputeCoachContractYears(coach);

    // The queue follows the dialogue: open the offer, fill in the salary and the length, each
    // ended by Return, sign, choose the job in the popup, then leave the screen.
    headless::RightClick(200, RowY(0));
    Click(460, 403); // "Yearly Salary:"
    headless::Type(std::to_string(salary));
    headless::Key(VK_RETURN);
    Click(460, 428); // "Contract Length:"
    headless::Type(std::to_string(years));
    headless::Key(VK_RETURN);
    Click(510, 530); // "SIGN CONTRACT"
    ClickJob(COACH_JOB_HITTING_COACH);
    headless::Key(VK_ESCAPE);
    headless::ClearDrawLog();
    filetest::StartJournal();
    // Built here and not through RunScreen(), because its list and its team are examined after the
    // run.
    CCoachHiringScreen screen;
    screen.Run();
    EXPECT_EQ(headless::StepsLeft(), 0u);
    ExpectEveryWriteInAStep(filetest::TakeJournal());

    EXPECT_TRUE(screen.m_coachList->m_coaches.empty());
    EXPECT_EQ(Stored(1).m_isAvailable, 0);
    EXPECT_EQ(Stored(1).m_salary, salary);
    // The screen's own team must already hold the coach, so the signing has to refresh it and not
    // only the file. The fatal check keeps a missing coach from passing unseen.
    ASSERT_NE(screen.m_team->GetCoach(COACH_JOB_HITTING_COACH), nullptr);
    EXPECT_NE(FindText("Joe Adams, Age: 50 Years (5 Experience)"), nullptr);
}

TEST_F(CoachHiringScreenTest, LeftClickDeletesOnlyOnDelete) {
    AddCoach({1, COACH_TYPE_SCOUT, "Adams"});
    AddCoach({2, COACH_TYPE_SCOUT, "Baker"});
    const std::string before = CoachesFile();
    // Row 1 is Baker, who is stored in slot 2.
    Click(200, RowY(1));
    headless::Close(); // the popup closed without a choice
    Click(200, RowY(1));
    // The popup is placed from the point clicked, so its button is found by offsets from there:
    // 347 across and 235 + 52 = 287 down.
    Click(200 + 2 + 10 + 95 + 40, RowY(1) + 2 + 40 + 10); // "Delete"
    headless::Key(VK_ESCAPE);
    filetest::StartJournal();
    RunScreen();
    ExpectEveryWriteInAStep(filetest::TakeJournal());
    const CCoach deleted = Stored(2);
    EXPECT_EQ(deleted.m_isEmptySlot, 1);
    EXPECT_EQ(deleted.m_isAvailable, 0);
    EXPECT_EQ(Stored(1).m_isAvailable, 1);
    // The first two record lengths are the file's head and slot 1, so this shows that Adams's
    // record was not rewritten with other values.
    EXPECT_EQ(CoachesFile().substr(0, 2 * COACH_RECORD_SIZE), before.substr(0, 2 * COACH_RECORD_SIZE));
    EXPECT_EQ(g_command, CMD_CLOSE);
}

TEST_F(CoachHiringScreenTest, SortsReverseOrderAndViews) {
    AddCoach({1, COACH_TYPE_SCOUT, "Baker", 40});
    AddCoach({2, COACH_TYPE_HITTING, "Adams", 60});
    AddCoach({3, COACH_TYPE_PITCHING, "Cole", 50});
    CCoachHiringScreen screen;
    const std::vector<std::string> slotOrder = {"Baker", "Adams", "Cole"};
    ASSERT_EQ(ListedNames(screen), slotOrder);
    // The direction is global and may have either value here, so the checks compare with what was
    // found.
    const int direction = g_sortDescending;

    // Before any sort, and after the free agents screen's code: the direction only.
    screen.HandleCommand(CMD_HIRING_REVERSE_ORDER);
    EXPECT_EQ(g_sortDescending, direction != 0 ? 0 : 1);
    EXPECT_EQ(ListedNames(screen), slotOrder);
    // A code that this screen does not sort by. Reversing must then flip the direction only, and
    // the second flip brings back the starting value.
    g_poolSortCode = 54;
    screen.HandleCommand(CMD_HIRING_REVERSE_ORDER);
    EXPECT_EQ(g_sortDescending, direction);
    EXPECT_EQ(ListedNames(screen), slotOrder);
    EXPECT_EQ(g_poolSortCode, 54);

    struct CCase {
        int code;
        int descending;
        std::vector<std::string> names;
    };
    // The rows run in order on one screen. Age gives 60, 50, 40, and the reversal turns that same
    // sort round. The last row changes the direction and the stored code but has no column to sort
    // by, so the names stay as the occupation sort left them.
    const CCase cases[] = {
        {31, 1, {"Adams", "Cole", "Baker"}}, // "Age": oldest first
        {CMD_HIRING_REVERSE_ORDER, 0, {"Baker", "Cole", "Adams"}},
        {21, 0, {"Adams", "Baker", "Cole"}},  // "Name": A first
        {22, 0, {"Adams", "Cole", "Baker"}},  // "Occupation": by type
        {119, 1, {"Adams", "Cole", "Baker"}}, // no column: nothing
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_TRUE(screen.HandleCommand(c.code));
        EXPECT_EQ(g_sortDescending, c.descending);
        EXPECT_EQ(ListedNames(screen), c.names);
        EXPECT_EQ(g_command, CMD_NONE);
    }
    EXPECT_EQ(g_poolSortCode, 119);

    // The view picks the two skill columns and survives a rebuild, which goes back to slot order.
    screen.HandleCommand(CMD_HIRING_VIEW_FIRST + 1);
    // The scouting view replaces columns 24 and 25 with 26 and 27, so their sort buttons change
    // with them.
    EXPECT_TRUE(HasButton(screen, 26) && HasButton(screen, 27));
    EXPECT_FALSE(HasButton(screen, 24) || HasButton(screen, 25));
    // A rebuild makes the list again from the file, which loses the sort, while the chosen view is
    // carried over and the scrolling returns to the top.
    screen.RebuildCoachList();
    EXPECT_EQ(screen.m_coachList->m_displayMode, COACH_VIEW_SCOUTING);
    EXPECT_EQ(ListedNames(screen), slotOrder);
    EXPECT_EQ(screen.m_coachList->m_firstRow, 0);
}

TEST_F(CoachHiringScreenTest, RightClickOutsideTheListRebuildsAndChangesNothing) {
    AddCoach({1, COACH_TYPE_SCOUT, "Baker", 40});
    AddCoach({2, COACH_TYPE_HITTING, "Adams", 60});
    const std::string before = CoachesFile();
    CCoachHiringScreen screen;
    // Sorting first puts Adams before Baker. Only the rebuild can bring back the slot order
    // checked below, so the result shows that the right click caused one.
    Click(75, 179); // "Name"
    headless::RightClick(800, 600);
    headless::Key(VK_ESCAPE);
    // Cleared after the constructor has drawn, so its heading is not counted.
    headless::ClearDrawLog();
    screen.Run();
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(ListedNames(screen), (std::vector<std::string>{"Baker", "Adams"}));
    EXPECT_EQ(CountDrawn("SIGN COACHES/SCOUTS"), 1); // the redraw after the right click
    EXPECT_TRUE(m_ui.Events().empty());
    EXPECT_EQ(CoachesFile(), before);
}

TEST_F(CoachHiringScreenTest, StaffPanelShowsHoldersOffersAndNone) {
    g_league->m_isCoachHiringPeriod = 1;
    g_league->m_coachHiringRound = 1;
    AddCoach({1, COACH_TYPE_HITTING, "Hitter", 50, false});
    AddCoach({2, COACH_TYPE_PITCHING, "Listed"});
    AddCoach({3, COACH_TYPE_SCOUT, "Offered", 45});
    AddCoach({4, COACH_TYPE_SCOUT, "Second", 44});
    AddCoach({5, COACH_TYPE_MINORS_MANAGER, "Stranger"});
    AddCoach({6, COACH_TYPE_MINORS_MANAGER, "Nojob"});
    // Loads the stored coach, adds the offer and saves him again, so the screen built later finds
    // the offers in the file as it would in play.
    auto offer = [](int id, int team, int job) {
        CCoach coach = Stored(id);
        coach.m_offeringTeam = team;
        coach.m_offeredJob = job;
        coach.m_salary = 200'000;
        coach.m_contractYears = 2;
        CLayingOutLeague layingOut;
        ASSERT_TRUE(coach.Save(id));
    };
    offer(3, 1, COACH_JOB_SCOUTING_DIRECTOR);
    offer(4, 1, COACH_JOB_SCOUTING_DIRECTOR); // listed later: not shown
    offer(5, 9, COACH_JOB_AAA_MANAGER);       // no team of the league
    offer(6, 1, 7);                           // no job
    offer(2, 2, COACH_JOB_PITCHING_COACH);    // another team's offer
    CTeam team;
    team.Load(1);
    // Employment is recorded on both sides: the coach is not available, and the team names him
    // under the job minus one.
    team.m_coachIds[COACH_JOB_HITTING_COACH - 1] = 1;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(team.Save(1));
    }

    // Must come before the constructor, whose first draw is the one examined.
    headless::ClearDrawLog();
    CCoachHiringScreen screen;
    const CDrawRecord* holder = FindText("Joe Hitter, Age: 50 Years (5 Experience)");
    ASSERT_NE(holder, nullptr);
    // Color 2 marks an offer; a coach who already holds the job is drawn in another color, which
    // tells the two kinds of line apart.
    EXPECT_NE(holder->color, 2);
    EXPECT_NE(FindText("Skills as Hitting Coach: Above Average"), nullptr);
    const CDrawRecord* offered = FindText("OFFERED: Joe Offered, Age: 45 Years (5 Exp)");
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->color, 2);
    for (const char* line : {"Skills in scouting Hitting   : Good", "Skills in scouting Pitching: Good"}) {
        const CDrawRecord* skill = FindText(line);
        ASSERT_NE(skill, nullptr) << line;
        EXPECT_EQ(skill->color, 2) << line;
    }
    EXPECT_EQ(FindText("OFFERED: Joe Second, Age: 44 Years (5 Exp)"), nullptr);
    // Of six jobs one is held and one has an offer, which leaves four. The offers from team 9 and
    // for job 7 must not fill any of them.
    EXPECT_EQ(CountDrawn("NONE"), 4); // pitching coach and the three managers
    for (const char* title :
         {"HITTING COACH:", "PITCHING COACH:", "SCOUTING DIRECTOR:", "AAA MINOR LEAGUE MANAGER:",
          "AA MINOR LEAGUE MANAGER:", "A MINOR LEAGUE MANAGER:"})
        EXPECT_EQ(CountDrawn(title), 1) << title;

    // Team 2 is chosen in the team menu: its offer shows, the other's no longer.
    headless::ClearDrawLog();
    // The command is the base plus the team number. Choosing a team redraws the panel, so no call
    // to Draw() is needed.
    screen.HandleCommand(CMD_HIRING_SIGNING_TEAM_BASE + 2);
    EXPECT_EQ(screen.m_signingTeamNumber, 2);
    EXPECT_NE(FindText("OFFERED: Joe Listed, Age: 50 Years (5 Exp)"), nullptr);
    EXPECT_EQ(FindText("OFFERED: Joe Offered, Age: 45 Years (5 Exp)"), nullptr);
    // Team 2 has no staff and one offer, for the pitching coach, so five of the six jobs are
    // empty.
    EXPECT_EQ(CountDrawn("NONE"), 5);
}

TEST_F(CoachHiringScreenTest, TheMainScreensCoachTargetRunsTheScreen) {
    CMainScreenTargets targets;
    // Fills the local targets only; calling the entry shows that it is connected to this screen.
    InstallTransactionScreens(targets);
    ASSERT_TRUE(targets.coachHiring);
    // The target runs the screen's loop until it closes, so the Escape must already be waiting.
    headless::Key(VK_ESCAPE);
    headless::ClearDrawLog();
    targets.coachHiring();
    EXPECT_EQ(g_command, CMD_CLOSE);
    EXPECT_EQ(CountDrawn("SIGN COACHES/SCOUTS"), 1);
    EXPECT_EQ(CountDrawn("Create Coach"), 1);
    EXPECT_TRUE(m_ui.Events().empty());
}
