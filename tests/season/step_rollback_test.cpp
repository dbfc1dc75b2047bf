// Each step of the game is all or nothing: a kill after any of its writes leaves a league
// folder that, once reopened (RecoverInterruptedStep), holds byte for byte either the folder
// before the step or the folder after it, and passes the league check. The kill is the file
// layer's crash seam: after the chosen write every further write fails, as in a dead process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "StepLeagueFixture.h"
#include "league/DraftState.h"
#include "league/League.h"
#include "league/LeagueCheck.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/ScheduleDay.h"
#include "league/SeasonFeats.h"
#include "league/Team.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "screens/PickLists.h"
#include "season/CalendarScreen.h"
#include "setup/BallparkEditor.h"
#include "stats/PlayerStatistics.h"
#include "support/DisplayFixture.h"
#include "support/TestLimit.h"
#include "support/LeagueFixtures.h"
#include "support/NothingLeftToSave.h"
#include "support/RecordingLeagueUi.h"
#include "transactions/Draft.h"

namespace {
namespace fs = std::filesystem;

// Crash points tried per step kind at most: every write when the step has fewer, else an even
// sample over all of them (with the last), so that each kind stays well under a minute in the
// sanitizer build.
constexpr int MAX_CRASH_RUNS = 24;

class StepRollbackTest : public CStepLeagueFixture {
protected:
    // Runs the step from the pristine folder; n >= 0 crashes it after its n-th write.
    void RunStep(const std::function<void()>& step, int n) const {
        Restore();
        SeedRandom(11);
        filetest::CrashAfterWrites(n);
        step();
    }

    void CheckEveryCrash(const std::function<void()>& step, const std::string& undoneMessage) {
        CheckEveryCrash(step, std::vector<std::string>{undoneMessage});
    }

    // The folder as it stands is the one to start every run from. A step that grows as it runs
    // (the days of a bulk run) names the part in progress: undoneMessages are its messages in
    // order, a later crash never names an earlier one, and a crash at the commit names the last.
    void CheckEveryCrash(const std::function<void()>& step, const std::vector<std::string>& undoneMessages) {
        ASSERT_FALSE(HasFailure());
        fs::copy(m_folder, m_pristine.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const std::map<std::string, uint64_t> before = FolderDigests(m_folder);

        RunStep(step, -1);
        const int total = filetest::CountedWrites();
        filetest::SimulateProcessDeath();
        const std::map<std::string, uint64_t> after = FolderDigests(m_folder);
        ASSERT_NE(before, after);
        ASSERT_EQ(CheckLeagueFolder(m_folder), "");
        // The step is the same every time it runs from the same folder and seed.
        RunStep(step, -1);
        filetest::SimulateProcessDeath();
        ASSERT_EQ(FolderDigests(m_folder), after);

        const int stride = std::max(1, (total + MAX_CRASH_RUNS - 1) / MAX_CRASH_RUNS);
        int undone = 0;
        std::size_t latest = 0;
        std::string lastMessage;
        // Crashes after 0 .. total - 1 writes: the last one is the commit's.
        for (int n = 0; n < total; n = n == total - 1 ? total : std::min(n + stride, total - 1)) {
            SCOPED_TRACE("crash after write " + std::to_string(n) + " of " + std::to_string(total));
            RunStep(step, n);
            ASSERT_TRUE(filetest::HasCrashed());
            filetest::SimulateProcessDeath();
            const std::string message = RecoverInterruptedStep(m_folder);
            const std::map<std::string, uint64_t> now = FolderDigests(m_folder);
            if (now != before && now != after) {
                for (const auto& [name, digest] : before)
                    if (now.count(name) == 0)
                        ADD_FAILURE() << name << " is missing";
                for (const auto& [name, digest] : now) {
                    const auto b = before.find(name);
                    const auto a = after.find(name);
                    if ((b == before.end() || b->second != digest) &&
                        (a == after.end() || a->second != digest))
                        ADD_FAILURE() << name << " is neither as before nor as after the step";
                }
                ADD_FAILURE() << "the folder is neither as before nor as after the step";
            }
            EXPECT_EQ(CheckLeagueFolder(m_folder), "");
            if (!message.empty()) {
                ++undone;
                EXPECT_EQ(now, before);
                const auto found = std::find(undoneMessages.begin(), undoneMessages.end(), message);
                ASSERT_NE(found, undoneMessages.end()) << message;
                const auto index = static_cast<std::size_t>(found - undoneMessages.begin());
                EXPECT_GE(index, latest) << message;
                latest = index;
                lastMessage = message;
            }
        }
        EXPECT_GT(undone, 0);
        EXPECT_EQ(lastMessage, undoneMessages.back());
        Restore();
    }

    void CheckEveryCrashOfTheChangeOfYear() {
        BuildSeasonOverWithFeats();
        if (HasFatalFailure())
            return;
        CheckEveryCrash([] { g_league->ProceedToNextYear(); }, "The change to the next year (" +
                                                                   std::to_string(g_league->m_year + 1) +
                                                                   ") was interrupted and has been undone.");
    }
};

// The date of a day of the schedule as the step messages give it.
std::string DateOfDay(int number) {
    CScheduleDay day;
    day.Load(number);
    return StepDateText(day.m_month, day.m_dayOfMonth, day.m_year);
}

} // namespace

TEST_F(StepRollbackTest, ABulkDayWithMinorLeagueGames) {
    Build(CTestLeagueSpec{});
    GoToDay(92);
    // A Sunday: the week's run ends after this one day.
    g_league->m_weekday = 7;
    g_league->m_simulateMinors = 1;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(g_league->Save());
    }
    CheckEveryCrash(
        [] {
            CCalendarScreen screen(MakeNoDrawCalendarDisplay());
            screen.SimulateWeek();
        },
        "The last simulated day (" + DateOfDay(92) + ") was interrupted and has been undone.");
}

// The days of a bulk run up to the week's end are one step: a kill on any of them undoes them
// all, and the message names the days from the first to the one in progress.
TEST_F(StepRollbackTest, TheBulkDaysToTheWeeksEnd) {
    Build(CTestLeagueSpec{});
    GoToDay(92);
    // A Friday: the week's run holds Friday, Saturday and Sunday.
    g_league->m_weekday = 5;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(g_league->Save());
    }
    const std::string first = DateOfDay(92);
    CheckEveryCrash(
        [] {
            CCalendarScreen screen(MakeNoDrawCalendarDisplay());
            screen.SimulateWeek();
        },
        {"The last simulated day (" + first + ") was interrupted and has been undone.",
         "The simulated days from " + first + " to " + DateOfDay(93) +
             " were interrupted and have been undone.",
         "The simulated days from " + first + " to " + DateOfDay(94) +
             " were interrupted and have been undone."});
    // Run whole, the three days are done and the next run starts on Monday.
    CCalendarScreen screen(MakeNoDrawCalendarDisplay());
    screen.SimulateWeek();
    EXPECT_EQ(g_league->m_dayNumber, 95);
    EXPECT_EQ(g_league->m_weekday, 1);
}

// A step of a bulk run that cannot be written (a full disk: here every write fails) stops the
// run: the folder is rolled back to where the step began, and the run does not go on to write
// later steps against a kept copy of the files that holds the lost step.
TEST_F(StepRollbackTest, AStepThatCannotBeWrittenStopsTheBulkRun) {
    CTestLeagueSpec spec;
    spec.m_scheduleDays = 120; // longer than a step of the run
    Build(spec);
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(g_league->Save());
    }
    const std::map<std::string, uint64_t> before = FolderDigests(m_folder);
    const int firstDay = g_league->m_dayNumber;
    filetest::CrashAfterWrites(0);
    {
        CCalendarScreen screen(MakeNoDrawCalendarDisplay());
        screen.SimulateSeason(true);
    }
    EXPECT_TRUE(filetest::HasCrashed());
    // At most eight weeks and a day were run, none of them kept.
    EXPECT_LE(g_league->m_dayNumber, firstDay + 57);
    filetest::SimulateProcessDeath();
    RecoverInterruptedStep(m_folder);
    EXPECT_EQ(FolderDigests(m_folder), before);
    EXPECT_EQ(CheckLeagueFolder(m_folder), "");
}

// An internet league's simulated day whose results the user asked for before its step: the
// games and their exported results are one step, so a kill anywhere in it leaves the day with
// every result file or with none (never some of them), and a day undone is asked for again and
// written whole.
TEST_F(StepRollbackTest, AnInternetLeaguesDayWithItsExportedResults) {
    BuildInternetLeagueOnDay92();
    const auto simulateDay = [this] {
        m_ui.ScriptYesNo(true); // "Export the results to a file ?"
        CCalendarScreen screen(MakeNoDrawCalendarDisplay());
        screen.HandleCommand(CMD_SIM_DAY);
    };
    const auto exported = [] { return ListFolder(LeaguePath("EXPIMP")).size(); };
    CheckEveryCrash(simulateDay,
                    "The last simulated day (" + DateOfDay(92) + ") was interrupted and has been undone.");

    // Killed halfway: opened again, the day is undone with its results, and nothing of it is
    // left to be lost; simulated again, it asks once more and writes them all.
    RunStep(simulateDay, -1);
    const int total = filetest::CountedWrites();
    filetest::SimulateProcessDeath();
    ASSERT_EQ(exported(), 2u);
    RunStep(simulateDay, total / 2);
    ASSERT_TRUE(filetest::HasCrashed());
    filetest::SimulateProcessDeath();
    EXPECT_NE(RecoverInterruptedStep(m_folder), "");
    Reload();
    EXPECT_EQ(g_league->m_dayNumber, 92);
    EXPECT_EQ(exported(), 0u);
    m_ui.ClearEvents();
    simulateDay();
    EXPECT_EQ(g_league->m_dayNumber, 93);
    EXPECT_EQ(exported(), 2u);
    std::size_t questions = 0;
    for (const CLeagueUiEvent& event : m_ui.Events())
        questions += event.kind == CLeagueUiEvent::YES_NO ? 1 : 0;
    EXPECT_EQ(questions, 1u);
    EXPECT_EQ(m_ui.Messages(),
              std::vector<std::string>{"Results of 2 games saved to|" + LeaguePath("EXPIMP")});
}

TEST_F(StepRollbackTest, AQuickGame) {
    Build(CTestLeagueSpec{});
    GoToDay(92);
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(g_league->Save());
    }
    const int slot = FirstGameSlot(92);
    ASSERT_GE(slot, 0);
    const std::string date = std::to_string(g_league->m_month) + "/" + std::to_string(g_league->m_day) + "/" +
                             std::to_string(g_league->m_year);
    CheckEveryCrash(
        [slot] {
            CCalendarScreen screen(MakeNoDrawCalendarDisplay());
            screen.PlayGame(slot, true);
        },
        "The last game (" + date + ") was interrupted and has been undone.");
}

TEST_F(StepRollbackTest, TheChangeOfYear) { CheckEveryCrashOfTheChangeOfYear(); }

// In chunks of 4 KiB, as a league of tens of thousands of players is journalled in chunks of a
// megabyte: the files replaced whole go in chunks, the entries to the journal's file as the step
// notes them, and a crash at any write still leaves the league before or after the change.
TEST_F(StepRollbackTest, TheChangeOfYearInSmallJournalChunks) {
    const CTestLimit<filetest::SetJournalChunkBytes> chunks(4096);
    CheckEveryCrashOfTheChangeOfYear();
}

// The new season starts without last season's feats on the disk too: a kill right after the
// change of year reopens a season with none.
TEST_F(StepRollbackTest, AKillRightAfterTheChangeOfYearLeavesNoFeatsOfLastSeason) {
    BuildSeasonOverWithFeats();
    if (HasFatalFailure())
        return;
    const int year = g_league->m_year;
    g_league->ProceedToNextYear();
    filetest::SimulateProcessDeath();
    EXPECT_EQ(RecoverInterruptedStep(m_folder), "");
    Reload();
    EXPECT_EQ(g_league->m_year, year + 1);
    const std::string none(sizeof(CSpecialFeats), '\0');
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(g_specialFeats.get()), sizeof(CSpecialFeats)), none);
}

TEST_F(StepRollbackTest, ADraftPick) {
    Build(CTestLeagueSpec{});
    LayOutCareerDraft(2, 3);
    CheckEveryCrash(
        [] {
            CDraftState draft;
            draft.Load();
            CTeam team;
            MakeComputerPick(draft, team, false);
            g_draftPool.clear();
        },
        "The last draft pick (round 1, pick 2) was interrupted and has been undone.");
    // Reopened after the pick, the draft goes on from the next one.
    CDraftState draft;
    draft.Load();
    CTeam team;
    MakeComputerPick(draft, team, false);
    g_draftPool.clear();
    CDraftState stored;
    stored.Load();
    EXPECT_EQ(stored.m_round, 1);
    EXPECT_EQ(stored.m_slot, 3);
}

TEST_F(StepRollbackTest, SaveLeague) {
    Build(CTestLeagueSpec{});
    CheckEveryCrash(
        [] {
            // What changed in memory since the last save.
            g_league->m_day = static_cast<int16_t>(g_league->m_day + 1);
            for (const auto& player : g_allPlayers)
                if (player && player->m_isEmptySlot == 0)
                    player->m_age = static_cast<int16_t>(player->m_age + 1);
            SaveCurrentLeague();
        },
        "The last save of the league was interrupted and has been undone.");
}

// CREATE NEW PARK only writes past the ends of Park.dat and Parkconfig.dat (and the park count).
TEST_F(StepRollbackTest, TheBallparkEditorsNewPark) {
    Build(CTestLeagueSpec{});
    CheckEveryCrash(
        [] {
            CBallparkEditor editor(1);
            editor.HandleCommand(BALLPARK_CREATE_PARK);
        },
        "The creation of a new park was interrupted and has been undone.");
}

// Whatever changed what the program holds of the league, and however (no routine of it wrote
// anything), the next step writes it as it commits, all or nothing: a crash in its writes
// leaves the folder as before it.
TEST_F(StepRollbackTest, AStepWritesWhatTheProgramHoldsAndTheFolderDoesNot) {
    Build(CTestLeagueSpec{});
    CheckEveryCrash(
        [] {
            CLeagueStep step("The test's command was interrupted and has been undone.");
            g_league->m_day = static_cast<int16_t>(g_league->m_day + 1);
            for (const auto& player : g_allPlayers)
                if (player && player->m_isEmptySlot == 0 && player->m_id % 3 == 0)
                    player->m_injuryProneness = static_cast<int16_t>(player->m_injuryProneness + 1);
            g_specialFeats->CountCycle();
            step.Commit();
        },
        "The test's command was interrupted and has been undone.");
    RunStep(
        [] {
            CLeagueStep step("The test's command was interrupted and has been undone.");
            g_allPlayers[2]->m_injuryProneness = static_cast<int16_t>(g_allPlayers[2]->m_injuryProneness + 1);
            EXPECT_TRUE(step.Commit());
        },
        -1);
    EXPECT_EQ(WhatSavingEverythingChanges(), std::vector<std::string>{});
}

// A look rewrites a player's scouted view in memory; a step writes nothing for it, nor for his
// place in a game, which a game sets before it reads it.
TEST_F(StepRollbackTest, AStepWritesNothingForWhatALookRewrites) {
    Build(CTestLeagueSpec{});
    {
        // The options the fixture set in memory go first.
        CLeagueStep step("The test's command was interrupted and has been undone.");
    }
    const std::map<std::string, uint64_t> before = FolderDigests(m_folder);
    CPlayer& player = *g_allPlayers[4];
    player.m_overallValues[0] = static_cast<int16_t>(player.m_overallValues[0] + 7);
    player.m_battingTalent[1] = static_cast<uint8_t>(player.m_battingTalent[1] + 1);
    player.m_gamePosition = static_cast<uint8_t>(player.m_gamePosition % 9 + 1);
    {
        CLeagueStep step("The test's look was interrupted and has been undone.");
        EXPECT_TRUE(step.Commit());
    }
    EXPECT_EQ(FolderDigests(m_folder), before);
    // Changed beyond it, he is written whole, his view with him.
    player.m_age = static_cast<int16_t>(player.m_age + 1);
    {
        CLeagueStep step("The test's command was interrupted and has been undone.");
        EXPECT_TRUE(step.Commit());
    }
    CPlayerList stored;
    LoadAllPlayers(stored);
    EXPECT_EQ(std::memcmp(&stored[4]->Record(), &player.Record(), sizeof(CPlayerRecord)), 0);
}
