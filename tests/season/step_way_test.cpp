// Real commands meeting what stands in their step's way: a folder where the step writes a whole
// file, a record or an empty file; a folder link, a file link, a news file linked outside the
// league folder. Each command fails once, naming what is in the way, its step is undone whole,
// nothing outside the folder changes and the league opens again with no journal left; a kill at
// any change of the step leaves a journal the next opening applies.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "StepLeagueFixture.h"
#include "engine/Game.h"
#include "league/League.h"
#include "league/LeagueCheck.h"
#include "league/LeagueStep.h"
#include "league/ScheduleDay.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "reports/LeagueReports.h"
#include "screens/PickLists.h"
#include "season/CalendarScreen.h"
#include "support/FolderEntries.h"
#include "support/InStep.h"
#include "support/TempFolder.h"
#include "ui/commands.h"

namespace {
namespace fs = std::filesystem;

// Kills tried per command at most: every change when the step has fewer, else an even sample
// over all of them (with the last), so that each command stays well under a minute in the
// sanitizer build.
constexpr int MAX_KILLS = 16;

const char* const LINK_REASON = "it is a link: Korvane writes no file through a link inside a league folder";

class StepWayCommandTest : public CStepLeagueFixture {
protected:
    void TearDown() override {
        filetest::CrashAfterWrites(-1);
        ForgetLeagueAwaitingRollback();
    }

    // A league on day 92 with game logs on, laid out as every run starts from.
    void BuildOnDay92() {
        Build(CTestLeagueSpec{});
        GoToDay(92);
        g_league->m_generateGameLogs = 1;
        CLayingOutLeague layingOut;
        ASSERT_TRUE(g_league->Save());
    }

    // The league folder and the folder outside it, as compared before and after.
    std::map<std::string, std::string> BothFolders() const {
        std::map<std::string, std::string> entries;
        for (const auto& [name, digest] : FolderEntries(m_folder))
            entries["league/" + name] = digest;
        for (const auto& [name, digest] : FolderEntries(m_outside.Path()))
            entries["outside/" + name] = digest;
        return entries;
    }

    // The folder as it stands (without what is in the way) is the one every run starts from;
    // layOut puts what is in the way into it. The command runs whole once: it fails with the one
    // message, and leaves both folders as they were. Then it is killed at its changes (an even
    // sample): each time the next opening applies the journal, and both folders are as before.
    void CheckWay(const std::function<void()>& layOut, const std::function<void()>& command,
                  const std::string& message) {
        ASSERT_FALSE(HasFailure());
        fs::copy(m_folder, m_pristine.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        m_outside.WriteFile("diary.txt", "the user's own diary\n");
        const auto start = [&] {
            Restore();
            layOut();
            InvalidatePathCache();
            SeedRandom(11);
            m_ui.ClearEvents();
        };
        start();
        const std::map<std::string, std::string> before = BothFolders();
        filetest::CrashAfterWrites(-1);
        command();
        const int total = filetest::CountedWrites();
        std::vector<std::string> failures;
        for (const std::string& shown : m_ui.Messages())
            if (shown.rfind("Could not", 0) == 0)
                failures.push_back(shown);
        EXPECT_EQ(failures, std::vector<std::string>{message});
        EXPECT_TRUE(HasLastLeagueStepFailed());
        EXPECT_FALSE(IsLeagueAwaitingRollback());
        EXPECT_EQ(BothFolders(), before);
        EXPECT_FALSE(fs::exists(m_folder + "/" + FILE_STEP_JOURNAL));
        EXPECT_EQ(RecoverInterruptedStep(m_folder), "");
        EXPECT_EQ(CheckLeagueFolder(m_folder), "");

        // A write refused at the step's first change leaves nothing to kill.
        const int stride = std::max(1, (total + MAX_KILLS - 1) / MAX_KILLS);
        for (int n = 0; n < total; n = n == total - 1 ? total : std::min(n + stride, total - 1)) {
            SCOPED_TRACE("killed after change " + std::to_string(n) + " of " + std::to_string(total));
            start();
            filetest::CrashAfterWrites(n);
            command();
            filetest::SimulateProcessDeath();
            std::string title;
            const std::string told = RecoverInterruptedStep(m_folder, &title);
            if (!told.empty()) {
                EXPECT_EQ(title, LEAGUE_RECOVERED_TITLE) << told;
            }
            EXPECT_EQ(BothFolders(), before);
            EXPECT_EQ(CheckLeagueFolder(m_folder), "");
        }
        Restore();
    }

    // The message of the step that failed for what stands at the path (inside the league folder).
    static std::string Told(const std::string& path, const std::string& reason, const std::string& undone) {
        return "Could not save file :|" + path + " (" + reason + "). " + undone;
    }

    static std::string GameUndone() { return "The last game (" + LeagueStepDate() + ") has been undone."; }

    static std::string DayUndone() {
        return "The last simulated day (" + LeagueStepDate() + ") has been undone.";
    }

    // The calendar's Simulate DAY.
    static void SimulateDay() {
        CCalendarScreen screen(MakeNoDrawCalendarDisplay());
        screen.HandleCommand(CMD_SIM_DAY);
    }

    // A quick game of the first playable slot of the league's day.
    static void QuickGame() {
        CCalendarScreen screen(MakeNoDrawCalendarDisplay());
        screen.PlayGame(FirstGameSlot(g_league->m_dayNumber), true);
    }

    static std::string LogOfFirstGame() {
        CScheduleDay day;
        day.Load(g_league->m_dayNumber);
        return "box/log" + std::to_string(day.m_games[FirstGameSlot(g_league->m_dayNumber)].m_gameId) + ".txt";
    }

    CTempFolder m_outside;
};
} // namespace

TEST_F(StepWayCommandTest, AFolderWhereTheLeagueBattingReportIsSaved) {
    Build(CTestLeagueSpec{});
    CheckWay([this] { fs::create_directories(m_folder + "/news/report.txt"); }, [] { WriteLeagueBattingReport(); },
             Told("news/report.txt", "a folder stands in its place", "The last report has been undone."));
}

TEST_F(StepWayCommandTest, AFolderWhereAGamesLogIsMade) {
    BuildOnDay92();
    const std::string log = LogOfFirstGame();
    CheckWay([this, log] { fs::create_directories(m_folder + "/" + log); }, QuickGame,
             Told(log, "a folder stands in its place", GameUndone()));
}

// The change of year empties the story index, a record written in place.
TEST_F(StepWayCommandTest, AFolderWhereTheStoryIndexIsWrittenUnderTheChangeOfYear) {
    BuildSeasonOverWithFeats();
    if (HasFatalFailure())
        return;
    const std::string undone =
        "The change to the next year (" + std::to_string(g_league->m_year + 1) + ") has been undone.";
    CheckWay(
        [this] {
            fs::create_directories(m_folder + "/news");
            fs::create_directories(m_folder + "/story.dat");
        },
        [] { g_league->ProceedToNextYear(); }, Told("story.dat", "a folder stands in its place", undone));
}

TEST_F(StepWayCommandTest, AGamesLogFolderThatLinksOutside) {
    BuildOnDay92();
    CheckWay(
        [this] {
            fs::remove_all(m_folder + "/box");
            fs::create_directory_symlink(m_outside.Path(), m_folder + "/box");
        },
        QuickGame, Told("box", LINK_REASON, GameUndone()));
}

TEST_F(StepWayCommandTest, APlayersFileThatLinksOutsideUnderSaveLeague) {
    Build(CTestLeagueSpec{});
    CheckWay(
        [this] {
            fs::rename(m_folder + "/players.dat", m_outside / "players.dat");
            fs::create_symlink(m_outside / "players.dat", m_folder + "/players.dat");
        },
        [] {
            for (const auto& player : g_allPlayers)
                if (player && player->m_isEmptySlot == 0)
                    player->m_age = static_cast<int16_t>(player->m_age + 1);
            SaveCurrentLeague();
        },
        Told("players.dat", LINK_REASON, "The last save of the league has been undone."));
}

TEST_F(StepWayCommandTest, ATeamsNewsFileThatLinksOutsideUnderASimulatedDay) {
    BuildOnDay92();
    CheckWay(
        [this] {
            fs::create_directories(m_folder + "/news");
            fs::create_symlink(m_outside / "diary.txt", m_folder + "/news/tnews1.txt");
        },
        SimulateDay, Told("news/tnews1.txt", LINK_REASON, DayUndone()));
}
