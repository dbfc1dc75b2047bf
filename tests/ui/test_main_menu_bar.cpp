// The main menu bar: its place in full screen and in a window, the File menu, the League menu
// by the league's phase and options, and the Teams menu read from Teams.dat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "common/objectlists.h"
#include "league/LeagueStep.h"
#include "league/Team.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/TestScreen.h"
#include "support/UnsteppedChanges.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"

namespace {
using CEntries = std::vector<std::pair<std::string, int>>;

// Each test gets a fresh display and league, while the bar under test is the global g_menuBar.
// BuildMainMenuBar therefore has to run before anything here reads the bar, and again after a
// change to the league that the test wants to see in the menus.
class MainMenuBarTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(m_display.Open(), 0); }
    // TearDown runs before the members are destroyed, so the bar goes while the display and the
    // league still exist, and no test starts with the bar of the one before.
    void TearDown() override { g_menuBar.reset(); }

    // Flattens one menu of the current bar into text and command pairs, in menu order, so a whole
    // menu compares in one check. Menu 0 is File, 1 is League and 2 is Teams. A separator shows up
    // as an empty text with command -1.
    static CEntries Entries(int menu) {
        CEntries entries;
        for (const auto& item : g_menuBar->m_menus[static_cast<std::size_t>(menu)]->m_items)
            entries.emplace_back(item->m_text, item->m_command);
        return entries;
    }
    // Writes a team into the given record of the open league. The record and the team's own number
    // are separate, so a test can store a record whose number is no valid one. The ASSERT leaves
    // only this helper: after a failed save the calling test goes on.
    static void SaveTeam(int record, int number, const std::string& name) {
        CLayingOutLeague layingOut;
        CTeam team;
        team.m_number = static_cast<uint8_t>(number);
        team.SetName(name);
        ASSERT_TRUE(team.Save(record));
    }

    CHeadlessDisplay m_display;
    CTestLeague m_league{0};
};
} // namespace

TEST_F(MainMenuBarTest, FileMenu) {
    BuildMainMenuBar();
    // An ASSERT, because the lines below index into the menus.
    ASSERT_EQ(g_menuBar->m_menus.size(), 3u);
    EXPECT_EQ(g_menuBar->m_menus[0]->m_title, "File");
    // The command codes don't follow the order on the menu: 2005 stands above 2004.
    const CEntries expected = {{"Open League", 2001},          {"Save League", 2002},
                               {"Create New League", 2003},    {"", -1},
                               {"Import KRVN 2 League", 2005}, {"", -1},
                               {"Exhibition Game", 2004},      {"", -1},
                               {"Quit KRVN 3", CMD_QUIT}};
    EXPECT_EQ(Entries(0), expected);
}

TEST_F(MainMenuBarTest, LeagueMenuFollowsThePhaseAndOptions) {
    // The head and the tail are the same in every case; only the entries between them depend on
    // the league's flags.
    const CEntries head = {{"Standings", 2010}, {"Schedule", 2011}, {"", -1}, {"Player Trade", 2022}};
    const CEntries tail = {{"", -1},
                           {"News Section", 2017},
                           {"Master HTML Export", 2024},
                           {"", -1},
                           {"League Leaders", 2012},
                           {"", -1},
                           {"Record Books", 2019},
                           {"History", 2014},
                           {"KRVN Hall of Fame", 2015},
                           {"", -1},
                           {"League Setup", 2016}};
    struct CCase {
        bool freeAgency, amateurDraft, initialDraft, coaches, springTraining;
        CEntries middle;
    };
    // The phases exclude each other in a fixed order: free agency wins over a pending draft, and
    // the amateur draft over the initial one. With none of them set, Free Agents is still there
    // but sends 2021 instead of 2018, the code the amateur draft sends too. Coaches and spring
    // training only add entries after that, spring training behind a separator of its own.
    const CCase cases[] = {
        {true, true, false, false, false, {{"Free Agents", 2018}}},
        {false, true, false, false, false, {{"Amateur Draft", 2018}}},
        {false, true, true, false, false, {{"Amateur Draft", 2018}}},
        {false, false, true, false, false, {{"Initial Draft", 2020}}},
        {false, false, false, false, false, {{"Free Agents", 2021}}},
        {false, false, false, true, false, {{"Free Agents", 2021}, {"Coaches/Scouts", 2023}}},
        {false, false, false, false, true, {{"Free Agents", 2021}, {"", -1}, {"Spring Training", 2025}}},
        {true,
         false,
         true,
         true,
         true,
         {{"Free Agents", 2018}, {"Coaches/Scouts", 2023}, {"", -1}, {"Spring Training", 2025}}},
    };
    // All five flags are set on every pass, so nothing carries over from the case before.
    for (const CCase& c : cases) {
        m_league->m_isFreeAgencyPeriod = c.freeAgency;
        m_league->m_isAmateurDraftPending = c.amateurDraft;
        m_league->m_isInitialDraftPending = c.initialDraft;
        m_league->m_isCoachSystemOn = c.coaches;
        m_league->m_isSpringTraining = c.springTraining;
        BuildMainMenuBar();
        EXPECT_EQ(g_menuBar->m_menus[1]->m_title, "League");
        CEntries expected = head;
        expected.insert(expected.end(), c.middle.begin(), c.middle.end());
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(Entries(1), expected)
            << c.freeAgency << c.amateurDraft << c.initialDraft << c.coaches << c.springTraining;
    }
}

TEST_F(MainMenuBarTest, TeamsMenuListsEveryTeamByName) {
    // A name that fills its 50 bytes has no terminator.
    const std::string fullName(50, 'Z');
    SaveTeam(1, 1, "Rivertown");
    SaveTeam(2, 2, "Anchor Bay");
    SaveTeam(3, 3, "Mill City");
    SaveTeam(4, 4, "Anchor Bay");
    SaveTeam(5, 5, fullName);
    SaveTeam(6, 6, "abbotsford"); // small letters sort after capitals
    SaveTeam(7, 0, "No Number");  // a record without a team's number
    SaveTeam(8, 77, "Bad Number");
    // Takes in the last two records as well, so they are missing from the menu because of their
    // numbers and not because they were never reached.
    m_league->m_teamCount = 8;
    g_sortDescending = 1; // left over from another list: the menu is always ascending
    BuildMainMenuBar();
    EXPECT_EQ(g_menuBar->m_menus[2]->m_title, "Teams");
    // Equal names keep the order the sort leaves them in: here the order they were read.
    const CEntries expected = {{"Anchor Bay", 2202}, {"Anchor Bay", 2204}, {"Mill City", 2203},
                               {"Rivertown", 2201},  {fullName, 2205},     {"abbotsford", 2206}};
    EXPECT_EQ(Entries(2), expected);
    // The build sets the global sort direction itself and leaves it ascending; the earlier value
    // is not put back.
    EXPECT_EQ(g_sortDescending, 0);

    // Read afresh on every build.
    SaveTeam(1, 1, "Aardvarks");
    BuildMainMenuBar();
    // The new name sorts to the front, but the command stays 2201: it follows the team's number,
    // not its row.
    EXPECT_EQ(Entries(2).front(), CEntries::value_type("Aardvarks", 2201));
}

TEST_F(MainMenuBarTest, TeamsMenuOfAnEmptyOrBrokenLeague) {
    struct CCase {
        int teamCount;
        bool teamsFile;
        std::size_t entries;
    };
    const CCase cases[] = {
        {0, true, 0},   // no teams
        {3, false, 0},  // Teams.dat missing
        {-5, true, 0},  // a corrupt count
        {500, true, 2}, // clamped to 40; only the two stored teams have numbers
    };
    for (const CCase& c : cases) {
        // Each case starts without team files. Otherwise the case with the missing file would
        // still find the teams saved by the case before it.
        std::filesystem::remove(m_display.Folder().Path() + "test.lg/Teams.dat");
        std::filesystem::remove(m_display.Folder().Path() + "test.lg/Teams2.dat");
        if (c.teamsFile) {
            SaveTeam(1, 1, "One");
            SaveTeam(2, 2, "Two");
        }
        m_league->m_teamCount = static_cast<int16_t>(c.teamCount);
        BuildMainMenuBar();
        EXPECT_EQ(Entries(2).size(), c.entries) << c.teamCount;
    }
}

TEST_F(MainMenuBarTest, PlaceOnTheScreen) {
    const std::string name = "Test League";
    // The name is a fixed array, so it is cleared first: nothing of a longer earlier name may stay
    // behind the copied one.
    std::fill(std::begin(g_league->m_name), std::end(g_league->m_name), '\0');
    std::copy(name.begin(), name.end(), g_league->m_name);
    struct CCase {
        bool fullScreen;
        double scaleY;
        int left, top, right, bottom;
        bool showsName;
    };
    // In full screen the scale changes nothing. In a window the top moves from 22 to 28 as the
    // scale goes from 1.0 to 1.28 (22 * 1.28 = 28.16), while the height stays 18, so the bottom is
    // 28 + 18 = 46.
    const CCase cases[] = {
        {true, 1.0, 0, 0, 1024, 18, false},
        {true, 1.28, 0, 0, 1024, 18, false},
        {false, 1.0, 3, 22, 1022, 40, true},
        {false, 1.28, 3, 28, 1022, 46, true},
    };
    for (const CCase& c : cases) {
        g_fullScreen = c.fullScreen;
        g_mouseScaleY = c.scaleY;
        BuildMainMenuBar();
        const CScreenMenuBar& bar = *g_menuBar;
        EXPECT_EQ(std::vector<int>({bar.m_left, bar.m_top, bar.m_right, bar.m_bottom, bar.m_height}),
                  std::vector<int>({c.left, c.top, c.right, c.bottom, 18}));
        // The titles stand side by side, 150 wide: in a window the third one starts at 3 + 150 * 2
        // = 303.
        for (int i = 0; i < 3; ++i) {
            const CScreenMenu& menu = *bar.m_menus[static_cast<std::size_t>(i)];
            EXPECT_EQ(std::vector<int>({menu.m_left, menu.m_top, menu.m_width, menu.m_itemHeight}),
                      std::vector<int>({c.left + 150 * i, c.top, 150, 18}));
        }
        // Keeps the records of earlier cases out of the search for the league's name below.
        headless::ClearDrawLog();
        bar.Draw();
        std::vector<CDrawRecord> names;
        for (const CDrawRecord& r : headless::DrawLog())
            if (r.kind == EDrawKind::Text && r.text.rfind("LEAGUE: ", 0) == 0)
                names.push_back(r);
        ASSERT_EQ(names.size(), c.showsName ? 1u : 0u) << c.fullScreen << " " << c.scaleY;
        if (c.showsName) {
            EXPECT_EQ(names[0].text, "LEAGUE: " + name);
            // The text ends at x = 1000, being aligned right, and sits one pixel below the bar's
            // top: 23 for a bar at 22.
            EXPECT_EQ(std::vector<int>({names[0].left, names[0].top, names[0].align, names[0].color}),
                      std::vector<int>({1000, c.top + 1, TEXT_ALIGN_RIGHT, 1}));
        }
    }
}

TEST_F(MainMenuBarTest, RebuildingForgetsTheOpenMenu) {
    BuildMainMenuBar();
    g_menuBar->m_menus[1]->Open();
    // g_openMenu is a plain pointer to a menu the bar owns. If a rebuild left it set, it would
    // point to a menu that is gone.
    g_openMenu = g_menuBar->m_menus[1].get();
    BuildMainMenuBar();
    EXPECT_EQ(g_openMenu, nullptr);
}

TEST_F(MainMenuBarTest, ChoosingATeamOnTheScreen) {
    SaveTeam(1, 1, "Rivertown");
    SaveTeam(2, 2, "Anchor Bay");
    m_league->m_teamCount = 2;
    BuildMainMenuBar();
    CTestScreen screen;
    // The screen holds a plain pointer to the bar, so the bar is built first and not rebuilt while
    // the screen runs.
    screen.m_bars.push_back(g_menuBar.get());
    g_menuBar->Draw();
    headless::MoveMouse(375, 5); // over "Teams"
    headless::Click(330, 40);    // the second entry
    // The rows are sorted by name, so the second is Rivertown, team number 1. The code carries
    // that number and not the row; Anchor Bay, number 2, is in the first row.
    EXPECT_EQ(screen.Run(), CMD_SELECT_TEAM_BASE + 1);
    EXPECT_EQ(g_openMenu, nullptr);
}

namespace {
// Records the message and covers the screen with it, as the message panel does.
class CCoveringLeagueUi : public CRecordingLeagueUi {
public:
    // Fills with colour 2, while the test paints its screen in colour 6, so a part that is not put
    // back shows up in the pixel comparison.
    void ShowMessage(const std::string& line1, const std::string& line2) override {
        CRecordingLeagueUi::ShowMessage(line1, line2);
        g_colorIndex = 2;
        FillBox(0, 0, LOGICAL_SCREEN_WIDTH - 1, LOGICAL_SCREEN_HEIGHT - 1);
    }
};

// Copies the pixels row by row, so a picture taken earlier is not changed by later drawing.
std::vector<uint32_t> BackBufferPixels() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < LOGICAL_SCREEN_HEIGHT; ++y)
        for (int x = 0; x < LOGICAL_SCREEN_WIDTH; ++x)
            pixels.push_back(g_backBuffer->Pixel(x, y));
    return pixels;
}
} // namespace

// The league's folder deleted while it is open: no team can be read, and the Teams menu says
// so in its one entry; a click on it tells why nothing opens (at every click), over whatever
// screen the bar is on, which is put back as it was, and sends the screen nothing.
TEST_F(MainMenuBarTest, TeamsMenuOfALeagueWhoseFolderIsGoneSaysWhy) {
    SaveTeam(1, 1, "Rivertown");
    SaveTeam(2, 2, "Anchor Bay");
    // The count still says two teams after the folder is deleted, so the menu can't be taken for
    // that of a league without teams.
    m_league->m_teamCount = 2;
    std::filesystem::remove_all(ProgramPath(g_leagueFolder));
    // Drops what was remembered about paths, so the check below sees the deletion.
    InvalidatePathCache();
    ASSERT_TRUE(IsOpenLeagueFolderGone());
    BuildMainMenuBar();
    // The entry carries its own action: it sends no code for a screen to know.
    EXPECT_EQ(Entries(2), (CEntries{{TEAMS_FOLDER_GONE_ENTRY, CMD_NONE}}));
    EXPECT_TRUE(g_menuBar->m_menus[2]->m_items.front()->m_action);

    CCoveringLeagueUi ui;
    CTestScreen screen;
    screen.m_bars.push_back(g_menuBar.get());
    g_colorIndex = 6;
    FillBox(0, 0, LOGICAL_SCREEN_WIDTH - 1, LOGICAL_SCREEN_HEIGHT - 1);
    g_menuBar->Draw();
    // Taken with the bar drawn and its menus closed, which is the state the screen must return to.
    const std::vector<uint32_t> shown = BackBufferPixels();
    // These steps are only queued here; Run plays them all. The move to (600, 400) leaves the bar,
    // so the second round has to open the menu anew.
    for (int click = 0; click < 2; ++click) {
        headless::MoveMouse(375, 5); // over "Teams"
        headless::Click(330, 27);    // its entry
        headless::MoveMouse(600, 400);
    }
    // Ends the loop. Had the entry sent a command, Run would have returned that one instead of
    // CMD_CLOSE.
    headless::Key(VK_ESCAPE);
    EXPECT_EQ(screen.Run(), CMD_CLOSE) << "the entry sends nothing on";
    const std::string why = std::string(LEAGUE_FOLDER_GONE_TITLE) + "|" + LeagueCannotActText(g_leagueFolder);
    EXPECT_EQ(ui.Messages(), (std::vector<std::string>{why, why}));
    EXPECT_TRUE(BackBufferPixels() == shown) << "the screen is put back as it was";
    EXPECT_EQ(g_openMenu, nullptr);
}
