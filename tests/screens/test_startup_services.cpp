// The start-up on the headless display with the game's panels and the main league screen: a
// whole run and the display failures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <fstream>

#include "common/objectlists.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/LeagueCheck.h"
#include "league/SeasonFeats.h"
#include "league/startup.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "platform/termination.h"
#include "setup/TestLeagueBuilder.h"
#include "support/DisplayFixture.h"
#include "ui/PanelLeagueUi.h"
#include "screens/PickLists.h"
#include "screens/StartupServices.h"
#include "screens/StartupServices.h"
#include "support/DisplayFixture.h"
#include "ui/PanelLeagueUi.h"
#include "ui/commands.h"
#include "ui/display.h"

namespace {

bool Drawn(const std::string& text) {
    const std::vector<std::string> texts = headless::TextsDrawn();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The game's own panels behind g_leagueUi, as src/main.cpp installs them.
class CInstalledPanels {
public:
    CInstalledPanels() : m_previous(InstallPanelLeagueUi()) {}
    ~CInstalledPanels() { g_leagueUi = m_previous; }

private:
    CLeagueUi* m_previous;
};

// A whole run in a program folder of its own, from the current directory.
class StartupServicesTest : public ::testing::Test {
protected:
    StartupServicesTest() {
        ResetDisplayGlobals();
        InstallTestFonts(m_folder.Path());
        m_folder.WriteFile("Graphics.INI", "/ test\nfullscreen mode,no\nuses d3d,yes\n");
        char buffer[PATH_MAX];
        m_savedFolder = getcwd(buffer, sizeof(buffer)) ? buffer : "/";
        EXPECT_EQ(chdir(m_folder.Path().c_str()), 0);
        InvalidatePathCache();
        headless::Start();
    }
    ~StartupServicesTest() override {
        headless::Stop();
        EXPECT_EQ(chdir(m_savedFolder.c_str()), 0);
        InvalidatePathCache();
        ResetDisplayGlobals();
        g_programFolder.clear();
        g_leagueFolder.clear();
    }

    // The program folder with the default league (car2000.lg) and another one, "Mine" (mine.lg).
    void BuildDefaultLeagueAndMine() {
        g_programFolder = m_folder.Path() + "/";
        CTestLeagueSpec spec;
        ASSERT_TRUE(BuildTestLeague(spec, "car2000.lg"));
        spec.m_seed = 2;
        spec.m_writeProgramFiles = false;
        spec.m_leagueName = "Mine";
        ASSERT_TRUE(BuildTestLeague(spec, "mine.lg"));
    }

    CTempFolder m_folder;
    std::string m_savedFolder;
};

TEST_F(StartupServicesTest, ClosingTheWindowSavesAndEndsTheRun) {
    CreateFolders(m_folder / "car2000.lg");
    CInstalledPanels panels;
    CDisplayStartupServices services;
    headless::Close();
    headless::Key(VK_RETURN); // "DO YOU WANT TO QUIT?"
    EXPECT_EQ(RunProgram(services), 0);
    EXPECT_TRUE(Drawn("DO YOU WANT TO QUIT?"));
    EXPECT_TRUE(Drawn(" STANDINGS"));
    EXPECT_TRUE(Drawn("Saving League"));
    EXPECT_FALSE(g_fullScreen);
    EXPECT_TRUE(g_useDirect3D);
    EXPECT_FALSE(IsMainWindowOpen());
    EXPECT_EQ(m_folder.ReadFile("setup.dat"), "car2000.lg" + std::string(90, '\0'));
    // An empty league leaves no league file behind.
    EXPECT_TRUE(ListFolder(m_folder / "car2000.lg").empty());
}

// Logout or kill: the league is saved and the run ends without a question nobody would see.
TEST_F(StartupServicesTest, ATerminationSignalSavesAndEndsTheRunWithoutAsking) {
    CreateFolders(m_folder / "car2000.lg");
    CInstalledPanels panels;
    CDisplayStartupServices services;
    InstallTerminationHandlers();
    std::raise(SIGTERM);
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT})
        std::signal(signalNumber, SIG_DFL);
    ASSERT_TRUE(IsTerminationRequested());
    // No input is scripted: a loop that waited for any would end the test.
    EXPECT_EQ(RunProgram(services), 0);
    ClearTerminationRequest();
    EXPECT_TRUE(Drawn(" STANDINGS"));
    EXPECT_TRUE(Drawn("Saving League"));
    EXPECT_FALSE(Drawn("DO YOU WANT TO QUIT?"));
    EXPECT_EQ(m_folder.ReadFile("setup.dat"), "car2000.lg" + std::string(90, '\0'));
}

// With no league folder at all, the panel says which league was not found before the main
// screen shows the empty stand-in; setup.dat keeps naming the missing league.
TEST_F(StartupServicesTest, EscapeOnTheMainScreenEndsTheRunToo) {
    CInstalledPanels panels;
    CDisplayStartupServices services;
    headless::Key(VK_RETURN); // "League not found"
    headless::Key(VK_ESCAPE);
    headless::Key(VK_RETURN);
    EXPECT_EQ(RunProgram(services), 0);
    const std::vector<std::string> texts = headless::TextsDrawn();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const std::string& text) { return text.starts_with("League not found:"); }));
    EXPECT_TRUE(Drawn(" STANDINGS"));
    EXPECT_EQ(m_folder.ReadFile("setup.dat").substr(0, 11), std::string("car2000.lg\0", 11));
}

TEST_F(StartupServicesTest, ADisplayThatCannotBeMadeEndsWithItsCode) {
    for (const int code : {-1, -2}) {
        SCOPED_TRACE(code);
        if (code == -1)
            headless::FailWindowCreation();
        else
            headless::FailPresentTarget();
        CDisplayStartupServices services;
        EXPECT_EQ(RunProgram(services), code);
        EXPECT_FALSE(IsMainWindowOpen());
        EXPECT_FALSE(FileExists(m_folder / "setup.dat"));
    }
}

// A run that ends by a kill (no shut-down save) after the user opened a league, with a step of
// that league cut short: the next start opens that league, not the one of the run before, rolls
// the step back there and says so. (A league made on the create screen names itself in setup.dat
// as this one does: the create screen's tests.)
TEST_F(StartupServicesTest, TheLeagueOpenedBeforeAKillIsTheOneTheNextStartOpens) {
    ASSERT_NO_FATAL_FAILURE(BuildDefaultLeagueAndMine());
    // The run before ended cleanly with the default league.
    g_leagueFolder = "car2000.lg";
    ASSERT_TRUE(WriteSetupFile());
    g_league = std::make_unique<CLeague>();
    g_league->Load();
    g_specialFeats = std::make_unique<CSpecialFeats>();
    LoadAllPlayers();

    ASSERT_TRUE(OpenLeague("mine.lg"));
    EXPECT_EQ(m_folder.ReadFile("setup.dat"), "mine.lg" + std::string(93, '\0'));
    const std::string folder = ProgramPath(g_leagueFolder);
    const int day = g_league->m_day;
    {
        CFileStep step(folder, "The test step was undone.");
        g_league->m_day = static_cast<int16_t>(g_league->m_day + 1);
        ASSERT_TRUE(g_league->Save());
        // Killed at the commit, with the journal in place and the first file not yet written.
        filetest::CrashAfterWrites(2);
        EXPECT_FALSE(step.Commit());
    }
    filetest::SimulateProcessDeath();
    ASSERT_TRUE(FileExists(folder + "/" + FILE_STEP_JOURNAL));
    g_league.reset();
    g_specialFeats.reset();
    DeleteAllObjects(g_allPlayers);
    g_leagueFolder.clear();

    CInstalledPanels panels;
    CDisplayStartupServices services;
    headless::ClearDrawLog();
    headless::Key(VK_RETURN); // "League recovered"
    headless::Key(VK_ESCAPE); // the main screen
    headless::Key(VK_RETURN); // "DO YOU WANT TO QUIT?"
    EXPECT_EQ(RunProgram(services), 0);
    EXPECT_TRUE(Drawn("League recovered"));
    EXPECT_TRUE(Drawn("The test step was undone."));
    EXPECT_TRUE(Drawn("Mine STANDINGS"));
    EXPECT_FALSE(FileExists(folder + "/" + FILE_STEP_JOURNAL));
    CLeagueRecord league{};
    ASSERT_TRUE(ReadRecord(folder + "/league.dat", 0, &league, sizeof league));
    EXPECT_EQ(league.m_day, day);
}

// A journal the start cannot apply (not one of this program's) is told as a league that was not
// recovered, never under "League recovered"; the league is not opened, and the default one is.
TEST_F(StartupServicesTest, AJournalThatIsNotAppliedIsNeverToldAsARecovery) {
    ASSERT_NO_FATAL_FAILURE(BuildDefaultLeagueAndMine());
    g_leagueFolder = "mine.lg";
    ASSERT_TRUE(WriteSetupFile());
    g_leagueFolder.clear();
    // Put there by hand, not by the program.
    std::ofstream(m_folder / "mine.lg/undo.jnl") << "not a journal at all";

    CInstalledPanels panels;
    CDisplayStartupServices services;
    headless::ClearDrawLog();
    headless::Key(VK_RETURN); // "League not recovered :"
    headless::Key(VK_RETURN); // "Could not open league!"
    headless::Key(VK_ESCAPE); // the main screen
    headless::Key(VK_RETURN); // "DO YOU WANT TO QUIT?"
    EXPECT_EQ(RunProgram(services), 0);
    EXPECT_TRUE(Drawn(LEAGUE_NOT_RECOVERED_TITLE));
    EXPECT_FALSE(Drawn(LEAGUE_RECOVERED_TITLE));
    EXPECT_EQ(g_leagueFolder, "car2000.lg");
    EXPECT_TRUE(FileExists(m_folder / "mine.lg/undo.jnl"));
}

} // namespace
