// The team news and reports screen: the section it opens on, the logs and reports of "Select
// Section", redraws over the saved background, and a window close that does not end it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "league/Team.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "reports/TeamReports.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/MenuScript.h"
#include "support/UnsteppedChanges.h"
#include "teamscreens/TeamNewsScreen.h"
#include "teamscreens/TeamScreens.h"
#include "ui/ScreenMenu.h"
#include "ui/TextBox.h"
#include "ui/commands.h"

namespace {

// Looks for the text inside single lines, so one that the box breaks over two lines is not found.
bool Shows(CTextBox& box, const std::string& text) {
    for (const std::string& line : box.Lines())
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

// Binary mode keeps line ends as they are stored, so the comparisons are exact. A file that cannot
// be opened gives an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(ResolvePath(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TeamNewsScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        CTestLeagueSpec spec;
        spec.m_seed = 5;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        CLayingOutLeague layingOut;
        // The folder has to exist before the two logs are written into it. The 2 in their names is
        // the team the tests open the screen for.
        CreateFolder(LeaguePath("news"));
        ASSERT_TRUE(WriteWholeFileAtomic(LeaguePath("news/tnews2.txt"), "1  Signed a catcher.\n"));
        ASSERT_TRUE(WriteWholeFileAtomic(LeaguePath("news/ttrans2.txt"), "1  Traded a pitcher.\n"));
    }
    void TearDown() override { g_command = CMD_NONE; }

    CHeadlessDisplay m_display;
    std::unique_ptr<CTestLeague> m_league;
};

} // namespace

TEST_F(TeamNewsScreenTest, OpensOnTheTeamNewsAndShowsTheChosenSections) {
    // The constructor already loads the team news, so the box can be checked before any Run.
    CTeamNewsScreen screen(2);
    EXPECT_TRUE(Shows(screen.TextBox(), "Signed a catcher."));
    EXPECT_EQ(screen.SectionPath(CMD_SECTION_TEAM_HISTORY), LeaguePath("news/this2.txt"));
    // A code that is no section gives an empty path.
    EXPECT_EQ(screen.SectionPath(0), "");

    // The menu choice and the Escape are both queued before Run: the first changes the section,
    // the second ends the loop, which would otherwise have no input left to leave on.
    ScriptMenuChoice(screen.SectionMenuBar(), "Select Section", "Transactions");
    headless::Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(g_command, CMD_NONE);
    EXPECT_TRUE(Shows(screen.TextBox(), "Traded a pitcher."));

    CTeam team;
    team.Load(2);
    ScriptMenuChoice(screen.SectionMenuBar(), "Select Section", "Roster Report");
    headless::Key(VK_ESCAPE);
    screen.Run();
    const std::string title = team.GetName() + " " + team.GetNickname() + " Report :";
    EXPECT_TRUE(Shows(screen.TextBox(), title));
    EXPECT_TRUE(Shows(screen.TextBox(), "ACTIVE ROSTER"));
    // The report also goes to a file. Searching backwards from position 0 can match only at the
    // very start, so this checks that the file begins with the title line.
    EXPECT_EQ(ReadBytes(LeaguePath("news/report.txt")).rfind("2  " + title + "\n", 0), 0u);

    // A log the team does not have yet is an empty box.
    ScriptMenuChoice(screen.SectionMenuBar(), "Select Section", "Injury News");
    headless::Key(VK_ESCAPE);
    screen.Run();
    EXPECT_FALSE(Shows(screen.TextBox(), "This report"));
}

// The organisation's reports of a generated league, each with its title and its rows (no
// fielding rows before a game is played).
TEST_F(TeamNewsScreenTest, ShowsTheOrganisationReports) {
    // One screen serves all four cases, so each choice must replace the report shown before it.
    CTeamNewsScreen screen(2);
    CTeam team;
    team.Load(2);
    struct CCase {
        const char* section;
        std::string title;
        const char* table;
        // Whether the report file should contain ".htm", which the check below takes as the sign
        // of rows.
        bool rows;
    };
    const CCase cases[] = {
        {"Ratings Report", "RATINGS REPORT :", "PITCHERS BY TALENT:", true},
        {"Fielding Report", team.GetName() + " Fielding Report :", "Rightfield", false},
        {"Minor League Report", team.GetName() + " MINOR LEAGUE REPORT :", "A Minor League :", true},
        {"Top Prospects Report", "TOP 10 PROSPECTS", "PITCHERS BY TALENT:", true}};
    for (const CCase& c : cases) {
        ScriptMenuChoice(screen.SectionMenuBar(), "Select Section", c.section);
        headless::Key(VK_ESCAPE);
        screen.Run();
        EXPECT_TRUE(Shows(screen.TextBox(), c.title)) << c.section;
        EXPECT_TRUE(Shows(screen.TextBox(), c.table)) << c.section;
        // Each report is written to the same file, so it has to be read inside the loop, before
        // the next choice replaces it.
        EXPECT_EQ(ReadBytes(LeaguePath("news/report.txt")).find(".htm") != std::string::npos, c.rows)
            << c.section;
    }
}

TEST_F(TeamNewsScreenTest, RedrawsOverTheSavedBackground) {
    std::string text;
    // Enough lines to overfill the box, so that Page Down (VK_NEXT) has something to scroll.
    for (int i = 0; i < 80; ++i)
        text += "1  Line " + std::to_string(i) + "\n";
    CLayingOutLeague layingOut;
    ASSERT_TRUE(WriteWholeFileAtomic(LeaguePath("news/tnews2.txt"), text));
    CTeamNewsScreen screen(2);
    headless::Key(VK_NEXT);
    headless::Key(VK_ESCAPE);
    screen.Run();
    // Makes sure the page really moved, so that the drawings compared below are of scrolled text.
    EXPECT_GT(screen.TextBox().FirstLine(), 0);

    const std::string first = m_display.Folder().Path() + "/first.bmp";
    const std::string second = m_display.Folder().Path() + "/second.bmp";
    // Drawn twice with nothing changed in between. If the second drawing did not start from the
    // clean background, text would land on text and the two pictures could differ.
    screen.Draw();
    ASSERT_TRUE(headless::SaveBackBuffer(first));
    screen.Draw();
    ASSERT_TRUE(headless::SaveBackBuffer(second));
    // Two unreadable files would compare equal as empty strings, so the asserts on both saves are
    // needed for this to mean anything.
    EXPECT_EQ(ReadBytes(first), ReadBytes(second));
}

// The window's close leaves as Escape does, its quit kept for the caller.
TEST_F(TeamNewsScreenTest, AWindowCloseLeavesIt) {
    CTeamNewsScreen screen(2);
    headless::Close();
    screen.Run();
    // The close was the only queued step, and Run has used it up.
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(g_command, CMD_QUIT);
    // g_command still holds CMD_QUIT on entry here. Run does not leave on it at once but waits for
    // the Escape and clears the code.
    headless::Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(g_command, CMD_NONE);

    // The shared entry leaves g_command clear too.
    headless::Key(VK_ESCAPE);
    ShowTeamNewsScreen(2);
    EXPECT_EQ(g_command, CMD_NONE);
}

// Needs neither display nor league, so it is a plain TEST without the fixture.
TEST(TeamScreenExitCodes, EveryTeamScreenCodeButNewsEndsATeamScreen) {
    // The cases sit on the edges of the range: 1999 and 3000 are outside, 2000 and 2999 inside,
    // and 2128 is the exception within it. CMD_QUIT and CMD_CLOSE end a screen as well, while 0
    // does not.
    const std::pair<int, bool> cases[] = {{1999, false},     {2000, true}, {2120, true},  {2128, false},
                                          {2201, true},      {2999, true}, {3000, false}, {CMD_QUIT, true},
                                          {CMD_CLOSE, true}, {0, false}};
    for (const auto& [code, ends] : cases)
        EXPECT_EQ(IsTeamScreenExitCode(code), ends) << code;
}
