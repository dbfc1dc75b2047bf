// The league history screen driven as a user drives it: the logs of "Select Section", the
// career leaders board written anew on every choice, scrolling and focus keys, print, export
// and redraw keeping the place, a window close that does not end it, and the League menu entry.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "history/HistoryScreens.h"
#include "history/LeagueHistoryScreen.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "support/CareerFixture.h"
#include "support/DisplayFixture.h"
#include "support/MenuScript.h"
#include "support/RecordingLeagueUi.h"
#include "support/StandInPath.h"
#include "ui/MainScreenTargets.h"
#include "ui/ScreenMenu.h"
#include "ui/TextBox.h"
#include "ui/commands.h"

namespace {

// The tests queue menu, key and mouse steps in the headless layer first and then call Run(), which
// works through them until one leaves the screen. The screen object outlives Run(), so its text
// box, focus and scroll place can be checked afterwards and Run() called again. The constructor
// already draws the screen and shows the history log. The fixture stores two logs, an old report,
// one retired career and one active career, and sets the global g_command back to CMD_NONE after
// each test.
bool Shows(const CTextBox& box, const std::string& text) {
    for (const std::string& line : box.Lines())
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

// Compares the whole drawn text, where Shows() accepts a part of a line.
bool WasDrawn(const std::string& text) {
    for (const std::string& drawn : headless::TextsDrawn())
        if (drawn == text)
            return true;
    return false;
}

// Press and release as two steps, and a rest of the mouse for the pass of the click.
void Click(int x, int y) {
    headless::Click(x, y, x, y);
    headless::MoveMouse(x, y);
}

// Picks a section through the menu and returns with that section still in the box. The Escape is
// queued before Run() is called, since Run() comes back only when a step leaves the screen.
void Choose(CLeagueHistoryScreen& screen, const std::string& section) {
    ScriptMenuChoice(screen.SectionMenuBar(), "Select Section", section);
    headless::Key(VK_ESCAPE);
    screen.Run();
}

class LeagueHistoryScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        std::string history;
        // Eighty lines are more than the box holds, so the paging and End keys have somewhere to
        // go.
        for (int i = 1; i <= 80; ++i)
            history += "1  2005 event " + std::to_string(i) + "\n";
        m_display.Folder().WriteFile("test.lg/news/lhistory.txt", history);
        m_display.Folder().WriteFile("test.lg/news/lnohit.txt", "1  No-hitter by Joe Arm.\n");
        // A leftover report: the board test can tell by its absence from the box that the file was
        // replaced.
        m_display.Folder().WriteFile("test.lg/news/report.txt", "1  an older report\n");
        // First and last name join to "<i>O'Neil & Sons</i>", which the box must show as it stands
        // and the HTML export must escape.
        WriteRetiredCareers({{.last = "& Sons</i>", .first = "<i>O'Neil", .hits = 3000}});
        AddActiveCareer(m_players, 1, {.last = "Active", .hits = 100});
    }
    void TearDown() override { g_command = CMD_NONE; }

    // Declared before the players, so the display is set up first and destroyed last.
    CHeadlessDisplay m_display;
    CTestPlayers m_players;
};

} // namespace

TEST_F(LeagueHistoryScreenTest, OpensOnTheHistoryLogWithItsButtonsAndSections) {
    // Cleared before the constructor runs, so the title found below was drawn by the constructor
    // itself, with no Run() or Draw() call.
    headless::ClearDrawLog();
    CLeagueHistoryScreen screen;
    EXPECT_TRUE(WasDrawn("LEAGUE HISTORY"));
    EXPECT_EQ(screen.TextBox().FirstLine(), 0);
    EXPECT_EQ(screen.TextBox().Lines()[0], "1  2005 event 1\n");

    const std::vector<std::string> captions = {"Print", "HTML Export", "Close"};
    // Stops the test on a wrong count, as the loop below indexes the buttons.
    ASSERT_EQ(screen.Buttons().Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(screen.Buttons().At(i)->m_caption, captions[static_cast<std::size_t>(i)]);

    ASSERT_EQ(screen.SectionMenuBar().m_menus.size(), 1u);
    const CScreenMenu& menu = *screen.SectionMenuBar().m_menus[0];
    EXPECT_EQ(menu.m_title, "Select Section");
    // Text and command of each item. The command is also the number SectionPath() takes: 5 is "15+
    // K's/Game" here and news/l15k.txt below.
    const std::vector<std::pair<std::string, int>> items = {
        {"League History", 1},      {"No-Hitters", 2},           {"3+ HR/Game", 3},       {"6+ Hits/Game", 4},
        {"15+ K's/Game", 5},        {"50+ Homeruns Seasons", 6}, {"20+ Wins Seasons", 7}, {"", 0},
        {"Career Leaders Board", 8}};
    ASSERT_EQ(menu.m_items.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(menu.m_items[i]->m_text, items[i].first);
        // The separator is the item with an empty text; its command is not compared.
        if (!items[i].first.empty()) {
            EXPECT_EQ(menu.m_items[i]->m_command, items[i].second) << items[i].first;
        }
    }
    EXPECT_EQ(CLeagueHistoryScreen::SectionPath(5), LeaguePath("news/l15k.txt"));
}

TEST_F(LeagueHistoryScreenTest, ShowsTheChosenLogAndAnEmptyBoxForAMissingOne) {
    CRecordingLeagueUi ui;
    CLeagueHistoryScreen screen;
    Choose(screen, "No-Hitters");
    EXPECT_TRUE(Shows(screen.TextBox(), "No-hitter by Joe Arm."));

    // SetUp() stores no file for this section, so this is the missing log; it gives an empty box
    // and no message.
    Choose(screen, "20+ Wins Seasons");
    EXPECT_EQ(screen.TextBox().LineCount(), 2); // the filler lines alone
    EXPECT_TRUE(ui.Messages().empty());

    // The separator line is no section: the box stays as it is.
    Choose(screen, "No-Hitters");
    EXPECT_FALSE(screen.ShowSection(0));
    EXPECT_TRUE(Shows(screen.TextBox(), "No-hitter by Joe Arm."));
}

TEST_F(LeagueHistoryScreenTest, TheCareerLeadersBoardIsWrittenAnewOnEveryChoice) {
    CRecordingLeagueUi ui;
    CLeagueHistoryScreen screen;
    Choose(screen, "Career Leaders Board");
    // The wait notice is the only event, so writing the board reported no error.
    ASSERT_EQ(ui.Events().size(), 1u);
    EXPECT_EQ(ui.Events()[0].kind, CLeagueUiEvent::PLEASE_WAIT);
    EXPECT_EQ(ui.Events()[0].line1, "Reading retired players...");
    EXPECT_FALSE(Shows(screen.TextBox(), "an older report"));
    EXPECT_TRUE(Shows(screen.TextBox(), "1)  <i>O'Neil & Sons</i>  3000"));
    EXPECT_TRUE(Shows(screen.TextBox(), "2)  Joe Active *           100"));

    headless::Key(VK_NEXT);
    headless::Key(VK_ESCAPE);
    screen.Run();
    ASSERT_GT(screen.TextBox().FirstLine(), 0);
    // With 4000 hits the active player passes the retired one's 3000. His move from rank 2 to rank
    // 1 shows that the careers were counted again.
    SetCareer(*g_allPlayers[0], {.last = "Active", .hits = 4000});
    Choose(screen, "Career Leaders Board");
    EXPECT_EQ(screen.TextBox().FirstLine(), 0);
    EXPECT_TRUE(Shows(screen.TextBox(), "1)  Joe Active *          4000"));
    EXPECT_NE(m_display.Folder().ReadFile("test.lg/news/report.txt").find("Joe Active *          4000"),
              std::string::npos);
}

TEST_F(LeagueHistoryScreenTest, ABoardThatCannotBeWrittenShowsAnEmptyBox) {
    // A folder where the report file should be: the file cannot be replaced.
    std::remove(ResolvePath(LeaguePath("news/report.txt")).c_str());
    CreateFolder(LeaguePath("news/report.txt"));
    // A file inside keeps the folder from being empty, so it cannot simply be removed or replaced
    // by a file.
    m_display.Folder().WriteFile("test.lg/news/report.txt/keep", "x");
    CRecordingLeagueUi ui;
    CLeagueHistoryScreen screen;
    Choose(screen, "Career Leaders Board");
    // One message for the failed write, then the same two filler lines as for a missing log.
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(screen.TextBox().LineCount(), 2);
}

TEST_F(LeagueHistoryScreenTest, KeysScrollTheBoxAndMoveTheFocus) {
    CLeagueHistoryScreen screen;
    // Each call is a full Run() ended by Escape. Scroll place and focus carry over from one call
    // to the next, so the order of the calls below matters.
    const auto after = [&screen](std::vector<int> keys) {
        for (int key : keys)
            headless::Key(key);
        headless::Key(VK_ESCAPE);
        screen.Run();
        EXPECT_EQ(g_command, CMD_NONE);
    };
    after({VK_NEXT});
    const int page = screen.TextBox().FirstLine();
    EXPECT_GT(page, 0);
    // One page down and one page up cancel out, which leaves the box at the first page step.
    after({VK_NEXT, VK_PRIOR});
    EXPECT_EQ(screen.TextBox().FirstLine(), page);
    after({VK_END});
    const int end = screen.TextBox().FirstLine();
    EXPECT_GT(end, page);
    after({VK_HOME, VK_DOWN, VK_DOWN});
    EXPECT_EQ(screen.TextBox().FirstLine(), 2);
    after({VK_UP});
    EXPECT_EQ(screen.TextBox().FirstLine(), 1);

    // The focus wraps at both ends of the three buttons: Left goes from 0 to 2, Right from 2 to 0,
    // and two more Rights reach 2 again.
    after({VK_LEFT});
    EXPECT_EQ(screen.Buttons().m_focusedButton, 2);
    after({VK_RIGHT});
    EXPECT_EQ(screen.Buttons().m_focusedButton, 0);
    after({VK_RIGHT, VK_RIGHT});
    EXPECT_EQ(screen.Buttons().m_focusedButton, 2);
}

TEST_F(LeagueHistoryScreenTest, PrintExportAndRedrawKeepTheSectionAndItsPlace) {
    CStandInPath path;
    // Stands in for the print command and swallows its input, so printing works on a machine
    // without a printer.
    path.AddProgram("lp", "#!/bin/sh\ncat > /dev/null\n");
    CLeagueHistoryScreen screen;
    Choose(screen, "Career Leaders Board");
    headless::Key(VK_DOWN);
    headless::Key(VK_ESCAPE);
    screen.Run();
    // The place must differ from 0 here, or a jump back to the top during print or export would go
    // unnoticed.
    ASSERT_EQ(screen.TextBox().FirstLine(), 1);

    Click(365, 632); // Print
    Click(645, 632); // HTML Export
    // The carriage return ends the file name prompt.
    headless::Type("board.htm\r");
    headless::Key(VK_RETURN); // "HTML export complete !"
    headless::Key(VK_ESCAPE);
    screen.Run();
    // No step left over means that both clicks, the prompt and the message took exactly the input
    // meant for them.
    EXPECT_EQ(headless::StepsLeft(), 0u);
    screen.Draw();
    EXPECT_EQ(screen.TextBox().FirstLine(), 1);
    EXPECT_TRUE(Shows(screen.TextBox(), "Career Batting Leaders"));

    const std::string page = m_display.Folder().ReadFile("board.htm");
    // The same board line as in the box, with <, > and & written as entities, so the name cannot
    // act as markup in the page.
    EXPECT_NE(page.find("\n   1)  &lt;i&gt;O'Neil &amp; Sons&lt;/i&gt;  3000\n"), std::string::npos) << page;
    EXPECT_EQ(page.find("<i>"), std::string::npos);
}

// Close, Escape and the window's close leave (the window's quit kept for the caller).
TEST_F(LeagueHistoryScreenTest, CloseEscapeAndTheWindowsCloseLeave) {
    CLeagueHistoryScreen screen;
    headless::Close();
    screen.Run();
    EXPECT_EQ(g_command, CMD_QUIT);
    headless::Click(505, 665, 505, 665); // Close
    screen.Run();
    EXPECT_EQ(headless::StepsLeft(), 0u);
    // The run before left CMD_QUIT in g_command; a normal close must not hand that old quit on to
    // the caller.
    EXPECT_EQ(g_command, CMD_NONE);

    // The League menu's "History" runs the screen.
    CMainScreenTargets targets;
    InstallHistoryScreens(targets);
    // Checked first, because the call below needs a target that is set.
    ASSERT_TRUE(targets.leagueHistory);
    headless::Key(VK_ESCAPE);
    targets.leagueHistory();
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(g_command, CMD_NONE);
}
