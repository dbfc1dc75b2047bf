// The park, team and league pick lists: their buttons, the loop's answers (a pick, Escape,
// Cancel, a window close, a redraw), and File "Open League" with another generated league, a
// damaged one and a cancelled choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "MainScreenTestSupport.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/SeasonFeats.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "screens/LeagueMainScreen.h"
#include "screens/PickLists.h"
#include "setup/TestLeagueBuilder.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"

namespace fs = std::filesystem;

namespace {

std::vector<int> Rect(const CScreenButton& b) { return {b.m_left, b.m_top, b.m_right, b.m_bottom}; }

class PickListTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(m_display.Open(), 0); }
    void TearDown() override { g_menuBar.reset(); }

    static void SaveParks(int count, int records) {
        CLayingOutLeague layingOut;
        for (int number = 1; number <= records; ++number) {
            CPark park;
            park.SetName("Park " + std::to_string(number));
            ASSERT_TRUE(park.Save(number));
        }
        ASSERT_TRUE(WriteParkCount(count));
    }

    CHeadlessDisplay m_display;
    CTestLeague m_league{12};
};

TEST_F(PickListTest, ParksStandTwentyFiveToAColumn) {
    SaveParks(60, 60);
    CParkPickScreen screen;
    const CScreenButtons& buttons = screen.Buttons();
    ASSERT_EQ(buttons.Count(), 60);
    EXPECT_EQ(Rect(*buttons.At(0)), (std::vector<int>{160, 170, 500, 190}));
    EXPECT_EQ(Rect(*buttons.At(24)), (std::vector<int>{160, 698, 500, 718}));
    EXPECT_EQ(Rect(*buttons.At(25)), (std::vector<int>{520, 170, 860, 190}));
    EXPECT_EQ(Rect(*buttons.At(50)), (std::vector<int>{880, 170, 1220, 190}));
    EXPECT_EQ(Rect(*buttons.At(59)), (std::vector<int>{880, 368, 1220, 388}));
    EXPECT_EQ(buttons.At(25)->m_caption, "Park 26");
    EXPECT_EQ(buttons.At(25)->m_command, 26);
    EXPECT_FALSE(DrawnTexts("SELECT PARK").empty());

    headless::Click(600, 180);
    EXPECT_EQ(screen.Run(), 26);
}

TEST_F(PickListTest, TheParkCountStopsAtTheRecordsTheFileHolds) {
    SaveParks(40, 3);
    EXPECT_EQ(CParkPickScreen().Buttons().Count(), 3);
    // A list without parks is left with Escape.
    fs::remove(m_display.Folder() / "test.lg/Park.dat");
    headless::Key(VK_ESCAPE);
    EXPECT_EQ(ChoosePark(), 0);
    EXPECT_EQ(g_command, CMD_NONE);
}

TEST_F(PickListTest, TeamsStandInAColumnPerLeagueWithTheirDivisionsLastToFirst) {
    m_league->m_leagueCount = 2;
    SetTestConference(0, "First", "FL", {{"A", {1}}, {"B", {2, 3}}, {"C", {7, 0, 9}}}, 1, 9);
    SetTestConference(1, "Second", "SL", {{"D", {10}}, {"E", {11}}, {"F", {12}}}, 10, 12);
    for (const int number : {1, 2, 3, 7, 9, 10, 11, 12})
        SaveTestTeam(number, "City" + std::to_string(number), 0, 0, [](CTeam& t) { t.SetNickname("Nicks"); });
    headless::ClearDrawLog();
    CTeamPickScreen screen("CHOOSE AWAY TEAM");
    const CScreenButtons& buttons = screen.Buttons();
    std::vector<std::pair<int, std::string>> order;
    for (int i = 0; i < buttons.Count(); ++i)
        order.emplace_back(buttons.At(i)->m_command, buttons.At(i)->m_caption);
    const std::vector<std::pair<int, std::string>> expected = {
        {7, "City7 Nicks"}, {9, "City9 Nicks"},   {2, "City2 Nicks"},   {3, "City3 Nicks"},
        {1, "City1 Nicks"}, {12, "City12 Nicks"}, {11, "City11 Nicks"}, {10, "City10 Nicks"}};
    EXPECT_EQ(order, expected);
    // The first division's name 30 pixels below the league's, its first team 61 pixels below.
    const std::vector<CDrawRecord> league = DrawnTexts("First");
    const std::vector<CDrawRecord> division = DrawnTexts("C");
    ASSERT_FALSE(league.empty());
    ASSERT_FALSE(division.empty());
    EXPECT_EQ(std::make_pair(league.back().left, league.back().top), std::make_pair(360, 170));
    EXPECT_EQ(division.back().top, 200);
    EXPECT_EQ(Rect(*buttons.At(0)), (std::vector<int>{230, 231, 490, 251}));
    EXPECT_EQ(Rect(*buttons.At(5)), (std::vector<int>{530, 231, 790, 251}));
    EXPECT_EQ(DrawnTexts("Second").back().left, 660);
    EXPECT_EQ(DrawnTexts("CHOOSE AWAY TEAM").back().top, 120);

    headless::Click(600, 240);
    EXPECT_EQ(screen.Run(), 12);
}

// The window's close picks nothing, as Escape does, and leaves the list at once.
TEST_F(PickListTest, AWindowCloseLeavesTheListWithNoPick) {
    SetTestConference(0, "First", "FL", {{"A", {1, 2}}}, 1, 2);
    SaveTestTeam(1, "One", 0, 0);
    SaveTestTeam(2, "Two", 0, 0);
    headless::Close();
    headless::Click(300, 262);
    EXPECT_EQ(ChooseTeam("Home Team:"), 0);
    EXPECT_GT(headless::StepsLeft(), 0u); // the click on a team after the close is not taken
}

TEST_F(PickListTest, AListStaysOpenForARedrawAndEnterOnlyFlashesAPick) {
    SetTestConference(0, "First", "FL", {{"A", {1, 2}}}, 1, 2);
    SaveTestTeam(1, "One", 0, 0);
    SaveTestTeam(2, "Two", 0, 0);
    headless::ClearDrawLog();
    // A restored display asks for a redraw (the first minimise comes while the window is made).
    headless::Minimize();
    headless::Activate();
    headless::Minimize();
    headless::Activate();
    headless::Key(VK_RETURN);
    headless::Key(VK_DOWN);
    headless::Key(VK_RETURN);
    headless::Click(300, 262);
    EXPECT_EQ(ChooseTeam("Home Team:"), 2);
    EXPECT_EQ(DrawnTexts("Home Team:").size(), 4u); // drawn twice, each with its shadow
    EXPECT_EQ(headless::StepsLeft(), 0u);

    // Escape leaves any list with nothing picked.
    headless::Key(VK_ESCAPE);
    EXPECT_EQ(ChooseTeam("Home Team:"), 0);
    m_league->m_teamCount = 0;
    headless::Key(VK_ESCAPE);
    EXPECT_EQ(ChooseTeam("Home Team:"), 0);
}

class LeagueListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        CTestLeagueSpec spec;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
    }
    void TearDown() override {
        m_league.reset();
        g_menuBar.reset();
    }
    const CTempProgramFolder& Folder() const { return *m_league->Folder(); }
    // A second league in the same program folder; the first stays the current one.
    void BuildSecondLeague(const std::string& folder) {
        CTestLeagueSpec spec;
        spec.m_seed = 2;
        spec.m_teamCount = 6;
        spec.m_writeProgramFiles = false;
        spec.m_leagueName = "Second League";
        ASSERT_TRUE(BuildTestLeague(spec, folder));
        g_leagueFolder = "test.lg";
        g_league = std::make_unique<CLeague>();
        g_specialFeats = std::make_unique<CSpecialFeats>();
        g_league->Load();
        LoadAllPlayers();
    }

    CHeadlessDisplay m_display;
    std::unique_ptr<CTestLeague> m_league;
};

TEST_F(LeagueListTest, OnlyFoldersHoldingALeagueAreListedTwelveToAColumn) {
    for (int i = 1; i <= 12; ++i) {
        const std::string name = "league" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".lg";
        Folder().WriteFile(name + "/league.dat", std::string(LEAGUE_RECORD_SIZE, '\0'));
    }
    Folder().WriteFile("x.lg", "a file");
    Folder().WriteFile("y.lg/players.dat", "no league");
    Folder().WriteFile("notes.txt", "");
    InvalidatePathCache();
    EXPECT_EQ(ListLeagueFolders().size(), 13u);
    CLeaguePickScreen screen;
    const std::vector<std::string>& names = screen.FolderNames();
    ASSERT_EQ(names.size(), 13u);
    EXPECT_EQ(names.front(), "league01.lg");
    EXPECT_EQ(names.back(), "test.lg");
    const CScreenButtons& buttons = screen.Buttons();
    ASSERT_EQ(buttons.Count(), 14);
    EXPECT_EQ(Rect(*buttons.At(0)), (std::vector<int>{300, 220, 500, 240}));
    EXPECT_EQ(Rect(*buttons.At(11)), (std::vector<int>{300, 495, 500, 515}));
    EXPECT_EQ(Rect(*buttons.At(12)), (std::vector<int>{510, 220, 710, 240}));
    EXPECT_EQ(buttons.At(12)->m_command, 13);
    EXPECT_EQ(buttons.At(13)->m_caption, "Cancel");
    EXPECT_EQ(Rect(*buttons.At(13)), (std::vector<int>{410, 520, 610, 540}));
    EXPECT_EQ(buttons.At(13)->m_command, CMD_CLOSE);

    // The extension in any case.
    Folder().WriteFile("Upper.LG/league.dat", std::string(LEAGUE_RECORD_SIZE, '\0'));
    InvalidatePathCache();
    EXPECT_EQ(ListLeagueFolders().front(), "Upper.LG");
}

TEST_F(LeagueListTest, CancelOrEscapeSavesNothingAndKeepsTheLeague) {
    const std::function<void()> leave[] = {
        [] { headless::Click(510, 530); },
        [] { headless::Key(VK_ESCAPE); },
        // Enter on a folder only flashes it; the arrows reach Cancel, which Enter presses.
        [] {
            headless::Key(VK_RETURN);
            headless::Key(VK_UP);
            headless::Key(VK_RETURN);
        },
    };
    const CLeague* league = g_league.get();
    for (const auto& script : leave) {
        filetest::StartJournal();
        script();
        RunOpenLeague();
        EXPECT_TRUE(filetest::TakeJournal().empty());
        filetest::StopJournal();
        EXPECT_EQ(g_league.get(), league);
        EXPECT_EQ(g_leagueFolder, "test.lg");
        EXPECT_EQ(headless::StepsLeft(), 0u);
    }
}

TEST_F(LeagueListTest, OpeningAnotherLeagueSavesTheFirstAndShowsTheSecond) {
    BuildSecondLeague("other.lg");
    const std::size_t secondPlayers = [] {
        CPlayerList players;
        LoadAllPlayers(players, "other.lg");
        return players.size();
    }();
    g_specialFeats->m_cycles = 7;
    g_league->m_day = 17;
    const std::string name = g_league->GetName();

    // From the main screen: File, Open League, the second of the two leagues.
    CMainScreenTargets targets;
    CLeagueMainScreen screen(targets);
    ScriptMainMenuChoice("File", "Open League");
    headless::Click(400, 230);
    headless::Key(VK_ESCAPE);
    headless::Key(VK_RETURN);
    headless::ClearDrawLog();
    screen.Run();

    EXPECT_EQ(g_leagueFolder, "other.lg");
    EXPECT_EQ(g_league->GetName(), "Second League");
    EXPECT_EQ(g_league->GetTeamCount(), 6);
    EXPECT_EQ(g_allPlayers.size(), secondPlayers);
    EXPECT_EQ(g_specialFeats->m_cycles, 0);
    EXPECT_FALSE(DrawnTexts("Second League STANDINGS").empty());
    EXPECT_NE(name, "Second League");

    // The first league was saved, feats included; setup.dat names the second at once, so that a
    // start after a crash opens it.
    CSpecialFeats feats;
    ASSERT_TRUE(ReadRecord(Folder() / "test.lg/special.dat", 0, &feats, sizeof feats));
    EXPECT_EQ(feats.m_cycles, 7);
    CLeagueRecord first;
    ASSERT_TRUE(ReadRecord(Folder() / "test.lg/league.dat", 0, &first, sizeof first));
    EXPECT_EQ(first.m_day, 17);
    EXPECT_EQ(Folder().ReadFile("setup.dat").substr(0, 9), std::string("other.lg\0", 9));
}

TEST_F(LeagueListTest, ALeagueThatCannotBeReadLeavesTheCurrentOne) {
    BuildSecondLeague("other.lg");
    const std::string league = Folder().ReadFile("other.lg/league.dat");
    const std::string players = Folder().ReadFile("other.lg/players.dat");
    fs::copy(Folder() / "other.lg", Folder() / "whole", fs::copy_options::recursive);
    const auto restore = [this] {
        fs::remove_all(Folder() / "other.lg");
        fs::copy(Folder() / "whole", Folder() / "other.lg", fs::copy_options::recursive);
    };
    struct CCase {
        const char* name;
        std::function<void()> damage;
        const char* file; // the second line names the folder and this file
    };
    const CCase cases[] = {
        {"gone", [this] { fs::remove_all(Folder() / "other.lg"); }, "league.dat"},
        {"short league.dat", [&] { Folder().WriteFile("other.lg/league.dat", league.substr(0, 1000)); },
         "league.dat"},
        {"short players.dat",
         [&] { Folder().WriteFile("other.lg/players.dat", players.substr(0, players.size() - 100)); },
         "players.dat"},
        {"players.dat without a count", [&] { Folder().WriteFile("other.lg/players.dat", "ab"); },
         "players.dat"},
        {"a count past the records",
         [&] {
             std::string more = players;
             const int32_t count = 5000;
             more.replace(0, 4, reinterpret_cast<const char*>(&count), 4);
             Folder().WriteFile("other.lg/players.dat", more);
         },
         "players.dat"},
        {"Teams2.dat missing", [&] { fs::remove(Folder() / "other.lg/Teams2.dat"); }, "Teams2.dat"},
    };
    const CLeague* current = g_league.get();
    const std::size_t currentPlayers = g_allPlayers.size();
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        restore();
        InvalidatePathCache();
        c.damage();
        InvalidatePathCache();
        headless::ClearDrawLog();
        headless::Key(VK_RETURN);
        EXPECT_FALSE(OpenLeague("other.lg"));
        EXPECT_FALSE(DrawnTexts("Could not open league!").empty());
        const std::string named = std::string("other.lg: ") + c.file;
        EXPECT_TRUE(std::any_of(headless::DrawLog().begin(), headless::DrawLog().end(),
                                [&](const CDrawRecord& r) { return r.text.rfind(named, 0) == 0; }));
        EXPECT_EQ(g_league.get(), current);
        EXPECT_EQ(g_leagueFolder, "test.lg");
        EXPECT_EQ(g_allPlayers.size(), currentPlayers);
    }

    // A league without special.dat starts with empty feats.
    restore();
    fs::remove(Folder() / "other.lg/special.dat");
    InvalidatePathCache();
    ASSERT_FALSE(FileExists(Folder() / "other.lg/special.dat"));
    g_specialFeats->m_cycles = 3;
    EXPECT_TRUE(OpenLeague("other.lg"));
    EXPECT_EQ(g_specialFeats->m_cycles, 0);
}

// Every change of a league is written in its step, so a league whose folder has gone holds
// nothing that folder lacked: another league opens, and nothing is made again in its place.
TEST_F(LeagueListTest, ALeagueWhoseFolderIsGoneIsLeftForAnother) {
    BuildSecondLeague("other.lg");
    fs::remove_all(Folder() / "test.lg");
    InvalidatePathCache();
    EXPECT_TRUE(OpenLeague("other.lg"));
    EXPECT_TRUE(DrawnTexts("Could not open league!").empty());
    EXPECT_EQ(g_leagueFolder, "other.lg");
    EXPECT_FALSE(FolderExists(Folder() / "test.lg"));
}

// A folder deleted under the main screen is told at each change that needs it (a Save League),
// at no draw or quit question; the standings' place says what became of the league and no
// screen of it opens; File > Open League still opens another one.
TEST_F(LeagueListTest, AFolderDeletedUnderTheMainScreenIsToldAtEachSaveAndAnotherLeagueOpens) {
    BuildSecondLeague("other.lg");
    CRecordingLeagueUi ui;
    CRecordingTargets targets;
    CLeagueMainScreen screen(targets.m_targets);
    fs::remove_all(Folder() / "test.lg");
    InvalidatePathCache();
    for (int round = 0; round < 3; ++round) {
        ScriptMainMenuChoice("File", "Save League");
        headless::Click(510, 600); // below the standings' panel
        headless::Click(100, 250); // where a team's row stood
        ScriptMainMenuChoice("Teams", TEAMS_FOLDER_GONE_ENTRY);
        headless::Key(VK_ESCAPE);
        headless::Key(VK_ESCAPE); // "DO YOU WANT TO QUIT?" No: the screen is drawn again
        ScriptMainMenuChoice("League", "Schedule");
    }
    ScriptMainMenuChoice("File", "Open League");
    headless::Click(400, 230); // the one league left
    headless::Key(VK_ESCAPE);
    headless::Key(VK_RETURN);
    headless::ClearDrawLog();
    screen.Run();

    // Each Save League is told that the folder is gone, as every refused command is; each click
    // where the teams stood, each on the Teams menu's one entry and each choice of a screen of
    // the league says why nothing opens.
    const std::string why = std::string(LEAGUE_FOLDER_GONE_TITLE) + "|" + LeagueCannotActText("test.lg");
    std::vector<std::string> told;
    for (int round = 0; round < 3; ++round) {
        told.push_back(std::string(LEAGUE_FOLDER_GONE_TITLE) + "|" + LeagueFolderGoneText("test.lg"));
        told.insert(told.end(), 3, why);
    }
    EXPECT_EQ(ui.Messages(), told);
    EXPECT_TRUE(targets.Calls().empty()) << ::testing::PrintToString(targets.Names());
    EXPECT_FALSE(DrawnTexts(LEAGUE_FOLDER_GONE_TITLE).empty());
    // The main bar of every screen says it too, where the league's name stood.
    EXPECT_FALSE(DrawnTexts("FOLDER GONE: test.lg (File > Open League)").empty());
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(g_leagueFolder, "other.lg");
    EXPECT_FALSE(DrawnTexts("Second League STANDINGS").empty());
    EXPECT_FALSE(FolderExists(Folder() / "test.lg"));
}

} // namespace
