// The text-file viewer window: focus and closing, scrolling keys, redraws over the saved
// background, the exports with their prompts and messages, and printing through a stand-in lp.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "support/StandInPath.h"
#include "support/TempFolder.h"
#include "support/WriteFailure.h"
#include "ui/TextFileViewer.h"
#include "ui/commands.h"
#include "ui/display.h"

namespace {
// Button centres.
constexpr int PRINT_X = 365, BUTTON_ROW_Y = 632;
constexpr int TEXT_EXPORT_X = 505;
constexpr int HTML_EXPORT_X = 645;
constexpr int CLOSE_X = 505, CLOSE_Y = 665;
// The prompt's and the panels' keys.
void Answer(const std::string& typed) { headless::Type(typed + "\r"); }
void Enter() { headless::Key(VK_RETURN); }

// The pixels of the viewer's window area.
std::vector<uint32_t> WindowPixels() {
    // The window is 720 x 585 at (145, 100), its right and bottom edges left out, so 421,200
    // pixels come back row by row from the top. Two such snapshots can be compared directly.
    std::vector<uint32_t> pixels;
    for (int y = 100; y < 685; ++y)
        for (int x = 145; x < 865; ++x)
            pixels.push_back(g_backBuffer->Pixel(x, y));
    return pixels;
}

// Each test gets its own display and its own copy of the golden report in the display's program
// folder. Input is scripted ahead: keys and clicks are queued first, and the viewer's Run then
// works through them.
class TextViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CDisplayOptions options;
        options.graphicsIni = "uses d3d,yes\n";
        m_display = std::make_unique<CHeadlessDisplay>(options);
        ASSERT_EQ(m_display->Open(), 0);
        // A fatal failure in SetUp skips the test body, so no test goes on with the other drawing
        // mode or without an open display.
        ASSERT_TRUE(g_useDirect3D);
        Folder().WriteFile("report.txt", Golden("report.txt"));
    }

    const CTempProgramFolder& Folder() const { return m_display->Folder(); }
    std::string ReportPath() const { return Folder() / "report.txt"; }

    // Owned by the fixture, so it outlives the viewers, which are locals of the test bodies.
    std::unique_ptr<CHeadlessDisplay> m_display;
};
} // namespace

TEST_F(TextViewerTest, EnterAtOpeningOnlyFlashesPrintAndTheFocusReachesClose) {
    CTextFileViewer viewer(ReportPath(), "RECORDS");
    // The constructor alone has already drawn the window, as Run has not been called yet. The
    // title must be found before the next line reads its position.
    ASSERT_NE(FindDrawnText("RECORDS"), nullptr);
    EXPECT_EQ(FindDrawnText("RECORDS")->top, 115);
    Enter();                // Print carries no focus mark: nothing happens
    headless::Key(VK_LEFT); // from Print round to Close
    Enter();
    // Drops what the constructor drew, so that the searches after Run see only what Run itself put
    // on the screen.
    headless::ClearDrawLog();
    // A leftover value that Run has to replace, or the CMD_NONE below would prove nothing.
    g_command = 77;
    viewer.Run();
    EXPECT_EQ(g_command, CMD_NONE);
    // No step left over means the viewer ended at the last Enter. Had the first Enter closed it,
    // the Left key and the second Enter would still be waiting.
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(FindDrawnText("PRINTING"), nullptr);
    EXPECT_EQ(FindDrawnText("Please wait ..."), nullptr);
}

// Escape and Close end it; the window's close ends it as well, its quit kept for the caller.
TEST_F(TextViewerTest, EscapeCloseAndTheWindowsCloseEndIt) {
    CTextFileViewer viewer(ReportPath(), "Draft Log");
    headless::Close();
    viewer.Run();
    EXPECT_EQ(g_command, CMD_QUIT);

    // The same viewer runs again after a quit. Run has to reset g_command, or the CMD_QUIT of the
    // first run would still stand here.
    headless::Key(VK_RIGHT);
    headless::Key(VK_ESCAPE);
    viewer.Run();
    EXPECT_EQ(g_command, CMD_NONE);
    EXPECT_EQ(headless::StepsLeft(), 0u);

    headless::Click(CLOSE_X, CLOSE_Y);
    viewer.Run();
    EXPECT_EQ(g_command, CMD_NONE);
}

TEST_F(TextViewerTest, KeysScrollTheText) {
    std::string lines;
    for (int i = 0; i < 100; ++i)
        lines += "line\n";
    Folder().WriteFile("long.txt", lines);
    CTextFileViewer viewer(Folder() / "long.txt", "Schedule Report");
    struct CCase {
        int key;
        int firstLine;
    };
    const CCase cases[] = {{VK_DOWN, 1}, {VK_DOWN, 2},   {VK_UP, 1},   {VK_NEXT, 30},
                           {VK_END, 73}, {VK_PRIOR, 44}, {VK_HOME, 0}, {VK_UP, 0}};
    for (const CCase& c : cases) {
        headless::Key(c.key);
        // Run returns only when the viewer is closed, so each scrolling key needs an Escape behind
        // it.
        headless::Key(VK_ESCAPE);
        viewer.Run();
        EXPECT_EQ(viewer.TextBox().FirstLine(), c.firstLine) << c.key;
    }
}

TEST_F(TextViewerTest, RedrawsGoOverTheSavedBackground) {
    CTextFileViewer viewer(ReportPath(), "RECORDS");
    const std::vector<uint32_t> first = WindowPixels();
    // Something else drawn under the window meanwhile does not show through either.
    FillSurfaceRect(*g_backBuffer, 145, 100, 865, 685, MakeColor(200, 30, 30));
    viewer.Draw();
    // A second redraw shows whether the translucent window builds up on itself: without restoring
    // the background first, each pass would change the colours again.
    viewer.Draw();
    // Compared as a plain truth value, so that a mismatch does not print two lists of 421,200
    // pixels.
    EXPECT_TRUE(WindowPixels() == first);
}

TEST_F(TextViewerTest, ExportsWriteTheGoldenFiles) {
    CTextFileViewer viewer(ReportPath(), "RECORDS");
    headless::Click(TEXT_EXPORT_X, BUTTON_ROW_Y);
    Answer("out.txt");
    // The message waits for its own key. Without this Enter the following click would meet the
    // message and not the viewer's button.
    Enter(); // "Text export complete !"
    headless::Click(HTML_EXPORT_X, BUTTON_ROW_Y);
    Answer("out.htm");
    Enter(); // "HTML export complete !"
    headless::Key(VK_ESCAPE);
    viewer.Run();
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(Folder().ReadFile("out.txt"), Golden("report_export.txt"));
    EXPECT_EQ(Folder().ReadFile("out.htm"), Golden("report_export.htm"));
    EXPECT_NE(FindDrawnText("HTML export complete !"), nullptr);
    EXPECT_NE(FindDrawnText("Text export complete !"), nullptr);
    // Each message says where its file went, on the line below it.
    for (const char* name : {"out.txt", "out.htm"}) {
        const CDrawRecord* path = FindDrawnText(ProgramPath(name));
        ASSERT_NE(path, nullptr) << name;
        EXPECT_EQ(path->top, 390);
    }
}

TEST_F(TextViewerTest, ExportNamesAndFailures) {
    Folder().WriteFile("kept.txt", "mine");
    std::filesystem::create_directory(Folder() / "folder.txt");
    struct CCase {
        const char* name;
        // The lambdas in the table capture nothing, which lets them convert to plain function
        // pointers. They only queue input; it is used up later, in Run.
        void (*script)();
        const char* message; // the first line shown, or null for none
        const char* secondLine;
    };
    const CCase cases[] = {
        {"empty name ends silently", [] { Answer(""); }, nullptr, nullptr},
        {"escape ends silently", [] { headless::Type("x\x1b"); }, nullptr, nullptr},
        {"a path is refused",
         [] {
             Answer("../evil.txt");
             Enter();
         },
         "Invalid file name !", ""},
        {"a slash is refused",
         [] {
             Answer("sub/x.txt");
             Enter();
         },
         "Invalid file name !", ""},
        {"an existing file is kept on No",
         [] {
             Answer("kept.txt");
             headless::Key(VK_ESCAPE);
         },
         "File exists! Overwrite it?", "kept.txt"},
        {"a folder of that name",
         [] {
             Answer("folder.txt");
             Enter();
         },
         "Could not write file :", "folder.txt"},
    };
    CTextFileViewer viewer(ReportPath(), "RECORDS");
    for (const CCase& c : cases) {
        headless::ClearDrawLog();
        headless::Click(TEXT_EXPORT_X, BUTTON_ROW_Y);
        c.script();
        // Closes the viewer once the script has dealt with its prompt and message. In the case
        // answered with No, the script's own Escape goes to the question and this one to the
        // viewer.
        headless::Key(VK_ESCAPE);
        viewer.Run();
        EXPECT_EQ(headless::StepsLeft(), 0u) << c.name;
        // Compares two truth values: a panel must appear exactly when the case names a message, so
        // a silent ending with a panel fails as well.
        EXPECT_EQ(FindDrawnText("INFORMATION") != nullptr || FindDrawnText("QUESTION") != nullptr,
                  c.message != nullptr)
            << c.name;
        if (c.message != nullptr) {
            EXPECT_NE(FindDrawnText(c.message), nullptr) << c.name;
            EXPECT_NE(FindDrawnText(c.secondLine), nullptr) << c.name;
        }
        EXPECT_EQ(FindDrawnText("Text export complete !"), nullptr) << c.name;
    }
    EXPECT_EQ(Folder().ReadFile("kept.txt"), "mine");
    EXPECT_FALSE(std::filesystem::exists(Folder() / "evil.txt"));

    // Yes overwrites.
    headless::Click(TEXT_EXPORT_X, BUTTON_ROW_Y);
    Answer("KEPT.TXT"); // the existing file, whatever its case
    // The first Enter says Yes to the overwrite question, the second puts away the completion
    // message.
    Enter();
    Enter();
    headless::Key(VK_ESCAPE);
    viewer.Run();
    EXPECT_EQ(Folder().ReadFile("kept.txt"), Golden("report_export.txt"));

    // A full disk: the message, and the old file whole.
    headless::ClearDrawLog();
    headless::Click(HTML_EXPORT_X, BUTTON_ROW_Y);
    Answer("kept.txt");
    Enter();
    Enter();
    headless::Key(VK_ESCAPE);
    {
        // The failure lasts for this Run only and is over before the file is read back below.
        CWriteFailure full(64);
        viewer.Run();
    }
    EXPECT_NE(FindDrawnText("Could not write file :"), nullptr);
    // The earlier text export is still there, neither cut short nor mixed with HTML.
    EXPECT_EQ(Folder().ReadFile("kept.txt"), Golden("report_export.txt"));
}

TEST_F(TextViewerTest, PrintingSendsThePlainTextToLp) {
    CStandInPath path;
    const std::string out = path.Folder().Path();
    // The script writes its arguments one to a line, then copies its standard input. The file
    // names are joined straight to the folder's path, inside single quotes for the shell.
    path.AddProgram("lp", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + out + "args'\ncat > '" + out + "input'\n");
    CTextFileViewer viewer(ReportPath(), "RECORDS");
    viewer.TextBox().End(); // printing starts from the first line wherever the box stands
    headless::ClearDrawLog();
    headless::Click(PRINT_X, BUTTON_ROW_Y);
    headless::Key(VK_ESCAPE);
    viewer.Run();
    EXPECT_NE(FindDrawnText("PRINTING"), nullptr);
    EXPECT_EQ(FindDrawnText("INFORMATION"), nullptr);
    // The job title passed to lp is fixed and does not follow the window's title, RECORDS.
    EXPECT_EQ(path.Folder().ReadFile("args"), "-t\nReport\n");
    // The two filler lines at the end of the text box are printed too, 200 blanks each.
    const std::string filler(200, ' ');
    // Latin-1 goes out as UTF-8; codes dropped, rules as dashes, links as their text.
    EXPECT_EQ(path.Folder().ReadFile("input"),
              "Season Report \nBatting Leaders \n" + std::string(74, '-') +
                  "\nLink \n blank-led line \nPrice $5 \nJo <&\"> Team \n \n" + filler + "\n" + filler +
                  "\n");
}

TEST_F(TextViewerTest, PrintingProblemsAreReportedAndTheViewerRedrawsIntact) {
    struct CCase {
        const char* name;
        const char* program; // null: no lp at all
        const char* message;
    };
    // The failing lp reads all its input before it exits with 1, so the exit status is what
    // reports the failure, not a pipe broken halfway.
    const CCase cases[] = {
        {"no lp", nullptr, "Printing not possible !"},
        {"lp fails", "#!/bin/sh\ncat > /dev/null\nexit 1\n", "Printing failed !"},
    };
    for (const CCase& c : cases) {
        CStandInPath path(c.program == nullptr);
        if (c.program != nullptr)
            path.AddProgram("lp", c.program);
        CTextFileViewer viewer(ReportPath(), "RECORDS");
        // Taken before the click, to show that the printing notice and the message leave no trace
        // once the viewer has redrawn.
        const std::vector<uint32_t> before = WindowPixels();
        headless::ClearDrawLog();
        headless::Click(PRINT_X, BUTTON_ROW_Y);
        Enter(); // the message
        headless::Key(VK_ESCAPE);
        viewer.Run();
        EXPECT_NE(FindDrawnText(c.message), nullptr) << c.name;
        EXPECT_TRUE(WindowPixels() == before) << c.name;
    }
}
