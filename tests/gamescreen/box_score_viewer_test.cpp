// The box score and game log viewer: which file it shows under which heading, the switch
// between the two, closing, scrolling, printing, a missing file, and the one-call entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gamescreen/BoxScoreViewer.h"
#include "league/League.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/StandInPath.h"
#include "ui/TextFileViewer.h"
#include "ui/commands.h"

namespace {

// Points that the tests click, each inside the button it is named after. They have to move with
// the viewer's layout.
constexpr int BUTTON_ROW_Y = 632;
constexpr int SHOW_BOX_SCORE_X = 220;
constexpr int SHOW_GAME_LOG_X = 350;
constexpr int PRINT_X = 505;
constexpr int CLOSE_X = 505, CLOSE_Y = 665;

class BoxScoreViewerTest : public ::testing::Test {
protected:
    BoxScoreViewerTest() {
        CDisplayOptions options;
        options.graphicsIni = "fullscreen mode,no\n";
        m_display = std::make_unique<CHeadlessDisplay>(options);
        // A constructor cannot use the ASSERT macros, which return from the function, so a display
        // that fails to open is reported and the set-up goes on.
        EXPECT_EQ(m_display->Open(), 0);
        // The folder's spelling differs from the program's "box": found all the same.
        WriteLeagueFile("BOX/box12.txt", "Box score of game 12\nsecond line\r\n");
        WriteLeagueFile("BOX/log12.txt", "Game log of game 12\n");
        headless::ClearDrawLog();
    }
    // g_command is global and the window's close leaves CMD_QUIT in it, so it is cleared for the
    // next test.
    ~BoxScoreViewerTest() override { g_command = CMD_NONE; }

    void WriteLeagueFile(const std::string& name, const std::string& text) const {
        m_display->Folder().WriteFile("test.lg/" + name, text);
    }
    // The click is queued, not handled at once: the tests queue their whole script first and Run
    // then works through it.
    static void ClickAt(int x, int y) {
        headless::Press(x, y);
        headless::Release(x, y);
    }
    // Searches everything drawn since the log was last cleared, so a test that wants to know about
    // a new draw clears the log first.
    static bool Drawn(const std::string& text) {
        const std::vector<std::string> texts = headless::TextsDrawn();
        return std::any_of(texts.begin(), texts.end(), [&text](const std::string& drawn) {
            return drawn.find(text) != std::string::npos;
        });
    }
    // The heading of the last draw.
    static std::string Heading() {
        std::string heading;
        // The heading is recognised by its position and font. Later matches overwrite earlier
        // ones, and the result is empty if none was drawn.
        for (const CDrawRecord& r : headless::DrawLog())
            if (r.kind == EDrawKind::Text && r.left == 510 && r.top == 115 && r.font == 2)
                heading = r.text;
        return heading;
    }

    std::unique_ptr<CHeadlessDisplay> m_display;
};

} // namespace

TEST_F(BoxScoreViewerTest, TheHeadingFollowsTheShownFileWhateverTheTitle) {
    // The second argument picks the file, 0 for the game log and 1 for the box score. The heading
    // is there before Run, so the constructor already draws.
    CBoxScoreViewer viewer(12, 0, "BOX SCORES");
    EXPECT_EQ(Heading(), "Game Log");
    EXPECT_EQ(viewer.TextBox().Lines().front(), "Game log of game 12\n");
    EXPECT_EQ(viewer.Title(), "BOX SCORES");
    const std::vector<std::string> captions = {"Show Box Scores", "Show Game Log", "Print",
                                               "Text export",     "HTML Export",   "Close"};
    // The count is asserted, not just expected, because the loop below indexes six buttons.
    ASSERT_EQ(viewer.Buttons().Count(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(viewer.Buttons().At(i)->m_caption, captions[static_cast<std::size_t>(i)]);

    headless::ClearDrawLog();
    ClickAt(SHOW_BOX_SCORE_X, BUTTON_ROW_Y);
    headless::Key(VK_ESCAPE);
    viewer.Run();
    EXPECT_EQ(Heading(), "Box Scores");
    EXPECT_TRUE(Drawn("Box score of game 12"));
    EXPECT_TRUE(viewer.ShowsBoxScore());
    // The file ends this line with "\r\n"; the text box keeps it with a bare "\n".
    EXPECT_EQ(viewer.TextBox().Lines()[1], "second line\n");

    // The same viewer is run again after Escape ended it, so closing must not use it up.
    headless::ClearDrawLog();
    ClickAt(SHOW_GAME_LOG_X, BUTTON_ROW_Y);
    headless::Key(VK_ESCAPE);
    viewer.Run();
    EXPECT_EQ(Heading(), "Game Log");
    EXPECT_TRUE(Drawn("Game log of game 12"));
    EXPECT_EQ(headless::StepsLeft(), 0u);
}

// The window's close ends it as Close does, its quit kept for the caller.
TEST_F(BoxScoreViewerTest, EscapeCloseAndTheWindowsCloseEndIt) {
    struct CCase {
        const char* name;
        void (*script)();
        int left; // g_command after it
    };
    const CCase cases[] = {
        {"Escape", [] { headless::Key(VK_ESCAPE); }, CMD_NONE},
        {"Close", [] { ClickAt(CLOSE_X, CLOSE_Y); }, CMD_NONE},
        {"window close", [] { headless::Close(); }, CMD_QUIT},
        // Home and End are no keys of this viewer.
        {"Home, End, then Escape",
         [] {
             headless::Key(VK_HOME);
             headless::Key(VK_END);
             headless::Key(VK_ESCAPE);
         },
         CMD_NONE},
    };
    // The window close case leaves CMD_QUIT behind and nothing in this loop resets it. The row
    // after it expects CMD_NONE, so a stale command must not outlast the next viewer's run.
    for (const CCase& c : cases) {
        CBoxScoreViewer viewer(12, 1, "");
        c.script();
        viewer.Run();
        EXPECT_EQ(g_command, c.left) << c.name;
        EXPECT_EQ(headless::StepsLeft(), 0u) << c.name;
        EXPECT_EQ(viewer.TextBox().FirstLine(), 0) << c.name;
    }
}

TEST_F(BoxScoreViewerTest, PageAndLineKeysScrollAndRedraw) {
    std::string text;
    for (int i = 1; i <= 100; ++i)
        text += "line " + std::to_string(i) + "\n";
    WriteLeagueFile("box/box12.txt", text);
    CBoxScoreViewer viewer(12, 1, "");
    struct CStep {
        int key;
        int firstLine;
    };
    // The steps build on one another, as the viewer keeps its position between runs: a page down
    // goes from 0 to 29, a line down to 30, a line up to 29, and a page up stops at 0.
    const CStep steps[] = {{VK_NEXT, 29}, {VK_DOWN, 30}, {VK_UP, 29}, {VK_PRIOR, 0}};
    for (const CStep& step : steps) {
        headless::ClearDrawLog();
        headless::Key(step.key);
        headless::Key(VK_ESCAPE);
        viewer.Run();
        EXPECT_EQ(viewer.TextBox().FirstLine(), step.firstLine) << step.key;
        EXPECT_EQ(Heading(), "Box Scores") << step.key;
        EXPECT_TRUE(Drawn("line " + std::to_string(step.firstLine + 1))) << step.key;
    }
}

TEST_F(BoxScoreViewerTest, AMissingFileGivesAnEmptyBoxAndTheOtherStillOpens) {
    CBoxScoreViewer viewer(5, 0, "GAME LOG");
    // Written after the viewer was built, so the button has to read the file when it is clicked.
    WriteLeagueFile("box/box5.txt", "Box score of game 5\n");
    // Only the two filler lines.
    EXPECT_EQ(viewer.TextBox().LineCount(), 2);
    EXPECT_EQ(Heading(), "Game Log");
    ClickAt(SHOW_BOX_SCORE_X, BUTTON_ROW_Y);
    headless::Key(VK_ESCAPE);
    viewer.Run();
    EXPECT_EQ(viewer.TextBox().Lines().front(), "Box score of game 5\n");

    // A damaged game number still names a plain file of the box folder.
    const CBoxScoreViewer damaged(-3, 1, "");
    EXPECT_TRUE(damaged.ShownPath().ends_with("test.lg/box/box-3.txt")) << damaged.ShownPath();
}

// With game logs off (the default) a game keeps an empty log: "Show Game Log" says so as the
// calendar's "Log" does, and the box score stays. A log kept while logs were on still shows,
// and with logs on an empty log is the empty file it is.
TEST_F(BoxScoreViewerTest, ShowGameLogWithGameLogsOffSaysSoInsteadOfAnEmptyList) {
    CTestLeague league(2);
    WriteLeagueFile("BOX/box5.txt", "Box score of game 5\n");
    WriteLeagueFile("BOX/log5.txt", "");
    const std::vector<std::string> disabled = {"Check the Sim-Options.|Game Logs are disabled !"};
    struct CCase {
        const char* name;
        int game;
        uint8_t logsOn;
        bool told;
    };
    // Game 12 has the log written by the fixture, and game 6 has no file at all. The message needs
    // both logs switched off and nothing to show: either a kept log or the option being on opens
    // the log instead.
    const CCase cases[] = {
        {"an empty log", 5, 0, true},
        {"no log file", 6, 0, true},
        {"a log kept before", 12, 0, false},
        {"logs on, an empty log", 5, 1, false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        league->m_generateGameLogs = c.logsOn;
        CRecordingLeagueUi ui;
        // Opens on the box score, so that staying there after the click can be told from switching
        // to the log.
        CBoxScoreViewer viewer(c.game, 1, "");
        headless::ClearDrawLog();
        ClickAt(SHOW_GAME_LOG_X, BUTTON_ROW_Y);
        headless::Key(VK_ESCAPE);
        viewer.Run();
        EXPECT_EQ(ui.Messages(), c.told ? disabled : std::vector<std::string>{});
        EXPECT_EQ(viewer.ShowsBoxScore(), c.told);
        EXPECT_EQ(Heading(), c.told ? "Box Scores" : "Game Log");
        EXPECT_EQ(headless::StepsLeft(), 0u);
    }
}

TEST_F(BoxScoreViewerTest, PrintSendsTheShownTextToLpOrSaysThereIsNone) {
    {
        CStandInPath path;
        const std::string out = path.Folder().Path();
        path.AddProgram("lp", "#!/bin/sh\ncat > '" + out + "input'\n");
        CBoxScoreViewer viewer(12, 1, "");
        ClickAt(PRINT_X, BUTTON_ROW_Y);
        headless::Key(VK_ESCAPE);
        viewer.Run();
        // The 34 characters are the first line with its added space and line break, 22 in all, and
        // the 12 of "second line ".
        EXPECT_EQ(path.Folder().ReadFile("input").substr(0, 34), "Box score of game 12 \nsecond line ");
    }
    {
        CStandInPath nothing(true);
        CBoxScoreViewer viewer(12, 1, "");
        headless::ClearDrawLog();
        ClickAt(PRINT_X, BUTTON_ROW_Y);
        // The order matters: Return answers the message that printing brings up, and Escape is
        // then left for the viewer.
        headless::Key(VK_RETURN); // the message
        headless::Key(VK_ESCAPE);
        viewer.Run();
        EXPECT_TRUE(Drawn("Printing not possible !"));
        // The viewer came back after the message.
        EXPECT_EQ(Heading(), "Box Scores");
        EXPECT_EQ(headless::StepsLeft(), 0u);
    }
}

TEST_F(BoxScoreViewerTest, TheTextViewersShareOneCommandHandler) {
    CBoxScoreViewer viewer(12, 1, "");
    // False means the command is not for the shared handler. Switching to the box score is among
    // these and stays with the viewer that called it.
    for (int code : {CMD_NONE, CMD_CLOSE, CMD_VIEWER_SHOW_BOX_SCORE, CMD_REDRAW})
        EXPECT_FALSE(HandleTextViewerCommand(viewer.TextBox(), code)) << code;
    CStandInPath nothing(true);
    // Set by hand, since no button is clicked here; the handler must clear it once it has dealt
    // with the command.
    g_command = CMD_VIEWER_PRINT;
    headless::Key(VK_RETURN); // the message
    EXPECT_TRUE(HandleTextViewerCommand(viewer.TextBox(), CMD_VIEWER_PRINT));
    EXPECT_EQ(g_command, CMD_NONE);
    EXPECT_TRUE(Drawn("Printing not possible !"));
}

TEST_F(BoxScoreViewerTest, TheOneCallEntryShowsTheNumberedFile) {
    WriteLeagueFile("box/box77.txt", "1   Game No.: 77.\n");
    // A file for game 0 is there as well, so a call that lost its number would show the wrong text
    // instead of an empty box.
    WriteLeagueFile("box/box0.txt", "1   Game No.: 0.\n");
    // The key is queued before the call because ShowBoxScoreFile returns only when its viewer has
    // been closed.
    headless::Key(VK_ESCAPE);
    ShowBoxScoreFile(77);
    EXPECT_TRUE(Drawn("Game No.: 77."));
    EXPECT_FALSE(Drawn("Game No.: 0."));
    headless::Key(VK_ESCAPE);
    ShowBoxScoreFile(12, 0, "GAME LOG");
    EXPECT_EQ(Heading(), "Game Log");
    EXPECT_EQ(headless::StepsLeft(), 0u);
}
