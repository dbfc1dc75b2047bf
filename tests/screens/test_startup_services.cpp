// The start-up on the headless display with the game's panels and the main league screen: a
// whole run and the display failures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>

#include "league/League.h"
#include "league/startup.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/termination.h"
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

TEST_F(StartupServicesTest, EscapeOnTheMainScreenEndsTheRunToo) {
    CInstalledPanels panels;
    CDisplayStartupServices services;
    headless::Key(VK_ESCAPE);
    headless::Key(VK_RETURN);
    EXPECT_EQ(RunProgram(services), 0);
    EXPECT_TRUE(Drawn(" STANDINGS"));
    EXPECT_EQ(m_folder.ReadFile("setup.dat").substr(0, 11), std::string("car2001.lg\0", 11));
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

} // namespace
