// The coach editor: names, birthday, the cycling values, and the overall rating and record
// written with each change, the panel still open, whichever way it is then left.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CardTestSupport.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "platform/window.h"
#include "playercard/CoachEditor.h"
#include "playercard/TypedValues.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/LostLeagueFolder.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"
#include "support/WriteFailure.h"
#include "ui/commands.h"

namespace {

class CoachEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        m_league->m_year = 2005;
        m_league->m_month = 6;
        m_league->m_day = 15;
        m_coach.m_id = 1;
        m_coach.m_type = COACH_TYPE_SCOUT;
        m_coach.m_scoutHitting = 4;
        m_coach.m_scoutPitching = 5;
        m_coach.m_hittingCoach = 10;
        m_coach.m_workPreference = 1;
        m_coach.m_overall = 9;
        m_coach.SetFirstName("Earl");
        m_coach.SetLastName("Weaver");
        CLayingOutLeague layingOut;
        ASSERT_TRUE(m_coach.Save(1));
        ASSERT_TRUE(WriteCoachCount(1));
    }

    // Clicks the button of a row (x 370..490), as a user's click comes.
    static void ClickRow(int top) {
        headless::Click(400, top + 10, 400, top + 10);
        headless::MoveMouse(400, top + 10);
    }
    static void Answer(const std::string& text) {
        headless::Type(text);
        headless::Key(VK_RETURN);
    }

    // Runs the editor on m_coach to its end; the draw log starts empty.
    void Run() {
        headless::ClearDrawLog();
        EditCoach(m_coach);
        EXPECT_EQ(headless::StepsLeft(), 0u);
        g_command = CMD_NONE;
    }

    static CCoach Stored() {
        CCoach coach;
        EXPECT_TRUE(coach.Load(1));
        return coach;
    }

    CTempProgramFolder m_folder;
    CHeadlessDisplay m_display;
    CTestLeague m_league;
    CCoach m_coach;
};

TEST(TypedBirthday, FieldsCenturyAndAgeAgainstTheLeagueDate) {
    CTestLeague league;
    league->m_year = 2005;
    league->m_month = 6;
    league->m_day = 15;
    const struct {
        const char* answer;
        int month, day, year, age;
    } cases[] = {
        {"3,15,70", 3, 15, 1970, 35},   {"3,15,1970", 3, 15, 1970, 35},  {"12,31,1970", 12, 31, 1970, 34},
        {"1,1,1970", 1, 1, 1970, 35},   {"3,15", 3, 15, 0, 2005},        {"", 0, 0, 0, 2005},
        {" 7, 4 ,65x", 7, 4, 1965, 39}, {"1,1,1799", 1, 1, 3699, -1694},
    };
    for (const auto& c : cases) {
        const CTypedBirthday b = ReadTypedBirthday(c.answer);
        EXPECT_EQ(b.month, c.month) << c.answer;
        EXPECT_EQ(b.day, c.day) << c.answer;
        EXPECT_EQ(b.year, c.year) << c.answer;
        EXPECT_EQ(b.age, c.age) << c.answer;
    }
}

TEST_F(CoachEditorTest, PanelShowsEveryFieldWithItsValue) {
    headless::Key(VK_ESCAPE);
    Run();
    const struct {
        int top;
        const char* caption;
        const char* value;
    } rows[] = {
        {270, "Last Name:", "Weaver"},
        {295, "First Name:", "Earl"},
        {345, "Position:", "Scout"},
        {375, "Hitting Coach:", "BRILLIANT"},
    };
    for (const auto& r : rows) {
        EXPECT_TRUE(WasDrawn(r.caption)) << r.caption;
        const std::vector<std::string> values = TextsAt(500, r.top + 3);
        ASSERT_FALSE(values.empty()) << r.caption;
        EXPECT_EQ(values.front(), r.value) << r.caption;
    }
    EXPECT_TRUE(WasDrawn("EDIT COACH/SCOUT"));
    EXPECT_TRUE(WasDrawn("OK"));
}

TEST_F(CoachEditorTest, ValuesCycleAndOverallFollowsTheNewType) {
    m_coach.m_pitchingCoach = 0; // outside 1..10: the next value up
    m_coach.m_workPreference = 7;
    ClickRow(375); // "Hitting Coach:" 10 -> 1
    ClickRow(397); // "Pitching Coach:" 0 -> 1
    ClickRow(515); // "Work Preference:" 7 -> 1
    ClickRow(345); // Scout -> Minors Manager
    ClickRow(345); // -> Hitting Coach
    headless::Key(VK_ESCAPE);
    Run();
    EXPECT_EQ(m_coach.m_hittingCoach, 1);
    EXPECT_EQ(m_coach.m_pitchingCoach, 1);
    EXPECT_EQ(m_coach.m_workPreference, 1);
    EXPECT_EQ(m_coach.m_type, COACH_TYPE_HITTING);
    EXPECT_TRUE(WasDrawn("Terrible"));
    EXPECT_TRUE(WasDrawn("Minors Manager"));
    EXPECT_TRUE(WasDrawn("Hitting Coach"));
    // From the scouting sum (9) to twice the hitting skill, and written at his id.
    EXPECT_EQ(m_coach.m_overall, 2);
    const CCoach stored = Stored();
    EXPECT_EQ(stored.m_overall, 2);
    EXPECT_EQ(stored.m_type, COACH_TYPE_HITTING);
}

TEST_F(CoachEditorTest, NamesAndBirthdayAsTyped) {
    ClickRow(270);
    Answer("Abcdefghijklmnopqrst");
    ClickRow(295);
    headless::Key(VK_ESCAPE); // no answer: the name stays
    ClickRow(320);
    Answer("3,15,70");
    headless::Key(VK_ESCAPE);
    Run();
    EXPECT_EQ(std::string(m_coach.m_lastName, COACH_NAME_WIDTH), "Abcdefghijklmno");
    EXPECT_EQ(m_coach.FirstName(), "Earl");
    EXPECT_EQ(m_coach.m_birthMonth, 3);
    EXPECT_EQ(m_coach.m_birthDay, 15);
    EXPECT_EQ(m_coach.m_birthYear, 1970);
    EXPECT_EQ(m_coach.m_age, 35);
    EXPECT_TRUE(WasDrawn("3/15/1970"));
    EXPECT_EQ(Stored().LastName(), "Abcdefghijklmno");

    // A link marker or control byte never reaches the record.
    ClickRow(270);
    Answer("We\xA7\x01"
           "aver");
    headless::Key(VK_ESCAPE);
    Run();
    EXPECT_EQ(Stored().LastName(), "Weaver");

    // A blank name typed with Return is a name; a birthday cancelled or typed empty is none.
    ClickRow(295);
    Answer("");
    ClickRow(320);
    headless::Key(VK_ESCAPE);
    ClickRow(320);
    Answer("");
    headless::Key(VK_RETURN); // OK of the refusal
    headless::Key(VK_ESCAPE);
    Run();
    EXPECT_EQ(Stored().FirstName(), "");
    EXPECT_EQ(Stored().m_birthYear, 1970);
    EXPECT_EQ(m_coach.m_age, 35);
    EXPECT_TRUE(WasDrawn(NUMBER_REFUSED_LINE1));
}

// Each change is a command of its own: Coaches.dat holds the coach as the panel does as soon as
// the click is done, the overall rating worked out again with it.
TEST_F(CoachEditorTest, EachChangeIsInCoachesDatWhileThePanelIsOpen) {
    const struct {
        int code;
        const char* typed; // null: the next value
    } edits[] = {
        {COACH_EDIT_LAST_NAME, "Robinson"},    {COACH_EDIT_BIRTHDAY, "3,15,70"},
        {COACH_EDIT_POSITION, nullptr},        {COACH_EDIT_SCOUT_HITTING, nullptr},
        {COACH_EDIT_WORK_PREFERENCE, nullptr},
    };
    CCoachEditor editor(m_coach);
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.code);
        const CCoach before = Stored();
        if (edit.typed != nullptr)
            Answer(edit.typed);
        editor.EditInStep(edit.code);
        const CCoach stored = Stored();
        EXPECT_NE(std::memcmp(&stored.Record(), &before.Record(), sizeof(CCoachRecord)), 0);
        EXPECT_EQ(std::memcmp(&stored.Record(), &m_coach.Record(), sizeof(CCoachRecord)), 0);
    }
    EXPECT_EQ(Stored().LastName(), "Robinson");
    EXPECT_EQ(headless::StepsLeft(), 0u);
}

// A change whose step fails is undone whole and said once, in its own words; the panel shows
// the coach as the file holds him.
TEST_F(CoachEditorTest, AFailedChangeLeavesTheCoachAsTheFileHoldsHim) {
    {
        // What the fixture set in memory of the league goes first, so the failure falls on the change.
        CLeagueStep settle("The fixture's settling was interrupted and has been undone.");
    }
    CRecordingLeagueUi ui;
    CCoachEditor editor(m_coach);
    Answer("Lost");
    {
        CWriteFailure failure;
        headless::ClearDrawLog();
        editor.EditInStep(COACH_EDIT_LAST_NAME);
    }
    EXPECT_EQ(m_coach.LastName(), "Weaver");
    EXPECT_EQ(Stored().LastName(), "Weaver");
    EXPECT_EQ(ui.Messages(),
              std::vector<std::string>{"Could not save file :|Coaches.dat (the file would be larger "
                                       "than the system allows). The change of Earl Weaver's last "
                                       "name has been undone."});
    EXPECT_FALSE(WasDrawn("Lost"));
}

// A change over a league that awaits its rollback (its folder lost for a while, then put back)
// is refused whole and said once: the panel shows the coach as the file holds him, and once the
// league is opened again, another change never writes the refused one with it.
TEST_F(CoachEditorTest, ARefusedChangeIsNeitherShownNorWrittenLater) {
    {
        // What the fixture set in memory of the league goes first, so the refusal falls on the change.
        CLeagueStep settle("The fixture's settling was interrupted and has been undone.");
    }
    CRecordingLeagueUi ui;
    CCoachEditor editor(m_coach);
    const int type = m_coach.m_type;
    LoseTheLeagueFolderForAWhile();
    Answer("Lost");
    headless::ClearDrawLog();
    editor.EditInStep(COACH_EDIT_LAST_NAME);
    editor.Draw();
    EXPECT_EQ(m_coach.LastName(), "Weaver");
    EXPECT_EQ(Stored().LastName(), "Weaver");
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{LostLeagueFolderMessage(g_leagueFolder)});
    EXPECT_FALSE(WasDrawn("Lost"));
    ForgetLeagueAwaitingRollback();
    editor.EditInStep(COACH_EDIT_POSITION);
    EXPECT_NE(Stored().m_type, type);
    EXPECT_EQ(Stored().LastName(), "Weaver");
    EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(CoachEditorTest, EveryWayOutSaves) {
    // "OK", and a window close: both write the record.
    ClickRow(375);
    headless::Click(500, 565, 500, 565);
    Run();
    EXPECT_EQ(Stored().m_hittingCoach, 1);

    ClickRow(375);
    headless::Close();
    Run();
    EXPECT_EQ(Stored().m_hittingCoach, 2);

    // A coach whose id names no slot: the save refuses and says so; nothing is written.
    CRecordingLeagueUi ui;
    m_coach.m_id = 0;
    ClickRow(375);
    headless::Key(VK_ESCAPE);
    Run();
    EXPECT_FALSE(ui.Messages().empty());
    EXPECT_EQ(Stored().m_hittingCoach, 2);
}

} // namespace
