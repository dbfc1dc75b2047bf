// The message, question, prompt and wait panels, driven headless with scripted input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "ui/MessagePanel.h"
#include "ui/PanelLeagueUi.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"

namespace {
class MessagePanelTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(m_display.Open(), 0); }

    CHeadlessDisplay m_display;
};

// Button centres.
constexpr int YES_X = 435;
constexpr int NO_X = 585;
constexpr int OK_X = 510;
constexpr int BUTTON_Y = 460;

void ScriptEnter() { headless::Key(VK_RETURN); }
} // namespace

TEST_F(MessagePanelTest, QuestionAnswersAndClearsTheCommand) {
    struct CCase {
        const char* name;
        void (*script)();
        bool answer;
    };
    const CCase cases[] = {
        {"Yes", [] { headless::Click(YES_X, BUTTON_Y); }, true},
        {"No", [] { headless::Click(NO_X, BUTTON_Y); }, false},
        {"Enter on Yes", [] { headless::Key(VK_RETURN); }, true},
        // Escape cancels: it must never confirm a deletion.
        {"Escape", [] { headless::Key(VK_ESCAPE); }, false},
        {"window closed", [] { headless::Close(); }, false},
        {"press on Yes released outside",
         [] {
             headless::Click(YES_X, BUTTON_Y, 700, 600);
             headless::Key(VK_ESCAPE);
         },
         false},
    };
    for (const CCase& c : cases) {
        c.script();
        g_command = 1234;
        EXPECT_EQ(AskYesNo("Are you sure ?", "This will delete ALL free agents!"), c.answer) << c.name;
        EXPECT_EQ(g_command, CMD_NONE) << c.name;
        EXPECT_EQ(headless::StepsLeft(), 0u) << c.name;
    }
}

TEST_F(MessagePanelTest, EnterFiresOnlyTheFocusedYes) {
    // Right moves the focus to No, which never carries the mark: Enter leaves the panel open.
    headless::Key(VK_RIGHT);
    ScriptEnter();
    headless::Key(VK_LEFT);
    ScriptEnter();
    EXPECT_TRUE(AskYesNo("Do you want to clear", "the entire record book ?"));
    EXPECT_EQ(headless::StepsLeft(), 0u);

    headless::Key(VK_DOWN);
    ScriptEnter();
    headless::Key(VK_ESCAPE);
    EXPECT_FALSE(AskYesNo("Q", ""));
}

TEST_F(MessagePanelTest, QuestionPanelLayout) {
    headless::Key(VK_ESCAPE);
    AskYesNo("Line one", "Line two");
    const CDrawRecord* title = FindDrawnText("QUESTION");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->left, 510);
    EXPECT_EQ(title->top, 310);
    EXPECT_EQ(title->font, 2);
    EXPECT_EQ(title->color, 6);
    EXPECT_EQ(title->align, TEXT_ALIGN_CENTER);
    for (const auto& [text, y] :
         std::vector<std::pair<std::string, int>>{{"Line one", 370}, {"Line two", 390}}) {
        const CDrawRecord* line = FindDrawnText(text);
        ASSERT_NE(line, nullptr) << text;
        EXPECT_EQ(line->left, 510);
        EXPECT_EQ(line->top, y);
        EXPECT_EQ(line->font, 10);
        EXPECT_EQ(line->color, 100);
    }
    ASSERT_NE(FindDrawnText("Yes"), nullptr);
    ASSERT_NE(FindDrawnText("No"), nullptr);
    EXPECT_EQ(FindDrawnText("OK"), nullptr);
}

TEST_F(MessagePanelTest, MessagePanelReturnsItsClosingCommand) {
    ScriptEnter();
    EXPECT_EQ(ShowMessage("Text export complete !", ""), CMD_CLOSE);
    EXPECT_EQ(g_command, CMD_NONE);
    ASSERT_NE(FindDrawnText("INFORMATION"), nullptr);

    headless::Click(OK_X, BUTTON_Y);
    EXPECT_EQ(ShowMessage("a", "b"), CMD_CLOSE);

    headless::Key(VK_ESCAPE);
    EXPECT_EQ(ShowMessage("a", "b"), CMD_CLOSE);

    // A window close ends only the panel: the caller does not see the command.
    headless::Close();
    EXPECT_EQ(ShowMessage("a", "b"), CMD_QUIT);
    EXPECT_EQ(g_command, CMD_NONE);
}

TEST_F(MessagePanelTest, ThreeLineMessageDrawsEachRow) {
    ScriptEnter();
    ShowMessage3("first", "second", "third");
    EXPECT_EQ(FindDrawnText("first")->top, 370);
    EXPECT_EQ(FindDrawnText("second")->top, 390);
    EXPECT_EQ(FindDrawnText("third")->top, 410);
}

// A line too wide for the panel is drawn whole in a smaller size, dates and all; only a folder
// path gives up its middle.
TEST_F(MessagePanelTest, ALongLineWithDatesIsDrawnWholeAndAPathGivesUpItsMiddle) {
    ScriptEnter();
    ShowMessage("League recovered",
                "The simulated days from 4/9/2001 to 4/12/2001 were interrupted and have been undone.");
    EXPECT_NE(FindDrawnText("4/12/2001 were interrupted and have been undone."), nullptr);

    const std::string path = "/home/a-user-with-a-long-name/leagues/a-league-with-a-long-name.lg/players.dat";
    ScriptEnter();
    ShowMessage3("Could not write", path, "");
    EXPECT_EQ(FindDrawnText(path), nullptr);
}

TEST_F(MessagePanelTest, PromptEditsAndEnds) {
    struct CCase {
        const char* name;
        void (*script)();
        std::string expected;
    };
    const CCase cases[] = {
        {"backspace",
         [] {
             headless::Type("abc");
             headless::Key(VK_BACK);
             headless::Type("d");
             headless::Key(VK_RETURN);
         },
         "abd"},
        {"escape after typing",
         [] {
             headless::Type("abc");
             headless::Key(VK_ESCAPE);
         },
         ""},
        {"enter on empty", [] { headless::Key(VK_RETURN); }, ""},
        {"backspace on empty",
         [] {
             headless::Key(VK_BACK);
             headless::Type("x");
             headless::Key(VK_RETURN);
         },
         "x"},
        {"tab and Latin-1 are characters", [] { headless::Type("a\tb\xE9\r"); }, "a\tb\xE9"},
        // A key that types nothing must not take the next key's messages with it.
        {"arrow between letters",
         [] {
             headless::Type("a");
             headless::Key(VK_LEFT);
             headless::Key(VK_SHIFT);
             headless::Type("b");
             headless::Key(VK_RETURN);
         },
         "ab"},
        {"clicks are ignored",
         [] {
             headless::Type("a");
             headless::Click(510, 460);
             headless::Key(VK_RETURN);
         },
         "a"},
    };
    for (const CCase& c : cases) {
        c.script();
        EXPECT_EQ(PromptForText("Enter file name :", ""), c.expected) << c.name;
        EXPECT_EQ(headless::StepsLeft(), 0u) << c.name;
    }
}

TEST_F(MessagePanelTest, PromptDrawsTheTextWithItsCursor) {
    headless::Type("ab\r");
    PromptForText("Enter file name :", "second");
    const CDrawRecord* field = FindDrawnText("ab_");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->left, 382);
    EXPECT_EQ(field->top, 412);
    EXPECT_EQ(field->color, 0);
    EXPECT_EQ(FindDrawnText("Please enter")->top, 315);
    EXPECT_EQ(FindDrawnText("Enter file name :")->left, 375);
    EXPECT_EQ(FindDrawnText("second")->top, 375);
}

TEST_F(MessagePanelTest, WindowCloseDuringAPromptIsAnEscapeAndTheQuitGoesOnAtOnce) {
    // Nothing follows the close: a prompt that waited on would run the script dry.
    headless::Type("ab");
    headless::Close();
    EXPECT_EQ(PromptForText("Name", ""), "");
    EXPECT_EQ(g_command, CMD_QUIT);
    EXPECT_EQ(headless::StepsLeft(), 0u);
    g_command = CMD_NONE;
}

TEST_F(MessagePanelTest, PasswordIsMaskedAndNeverDrawn) {
    headless::Type("abc\r");
    EXPECT_EQ(PromptForPassword("Password :", ""), "abc");
    EXPECT_NE(FindDrawnText("***_"), nullptr);

    headless::ClearDrawLog();
    headless::Type("qzx\b\r");
    EXPECT_EQ(PromptForPassword("Password :", ""), "qz");
    EXPECT_NE(FindDrawnText("**_"), nullptr);
    for (const CDrawRecord& record : DrawnRecords(EDrawKind::Text))
        EXPECT_EQ(record.text.find_first_of("qzx"), std::string::npos) << record.text;
}

TEST_F(MessagePanelTest, WaitPanelsDrawAndReturn) {
    ShowPleaseWait("PRINTING");
    const CDrawRecord* message = FindDrawnText("PRINTING");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->top, 400);
    EXPECT_EQ(message->font, 7);
    EXPECT_EQ(FindDrawnText("Please wait ...")->top, 314);

    struct CCase {
        int percent;
        int right;
    };
    const CCase cases[] = {{50, 510}, {100, 610}, {33, 476}, {0, 410}, {-20, 410}, {250, 610}};
    for (const CCase& c : cases) {
        headless::ClearDrawLog();
        ShowProgressWait("Loading", c.percent);
        EXPECT_EQ(FindDrawnText("Loading")->top, 390);
        const std::vector<CDrawRecord> boxes = DrawnRecords(EDrawKind::Box);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().left, 410);
        EXPECT_EQ(boxes.back().right, c.right) << c.percent;
        EXPECT_EQ(boxes.back().bottom, 470);
        EXPECT_EQ(boxes.back().color, 7);
    }
    EXPECT_EQ(headless::StepsLeft(), 0u);
}

TEST_F(MessagePanelTest, LeagueCodeReachesThePanels) {
    CLeagueUi* previous = InstallPanelLeagueUi();
    headless::Click(YES_X, BUTTON_Y);
    EXPECT_TRUE(g_leagueUi->AskYesNo("Export the results to a file ?", "(For internet league)"));
    headless::Key(VK_ESCAPE);
    EXPECT_FALSE(g_leagueUi->AskYesNo("Export the results to a file ?", "(For internet league)"));
    ScriptEnter();
    g_leagueUi->ShowMessage("Could not save file :", "x.dat");
    EXPECT_NE(FindDrawnText("x.dat"), nullptr);
    g_leagueUi->ShowProgressWait("Saving", 50);
    g_leagueUi->ShowPleaseWait("Loading league");
    EXPECT_NE(FindDrawnText("Loading league"), nullptr);
    g_leagueUi = previous;
}
