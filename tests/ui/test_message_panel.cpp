// The message, question, prompt and wait panels, driven headless with scripted input.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PanelTestSupport.h"
#include "league/LeagueStep.h"
#include "platform/headless.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "support/ReadabilityCheck.h"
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
        EAnswer answer;
        int commandAfter;
    };
    const CCase cases[] = {
        {"Yes", [] { headless::Click(YES_X, BUTTON_Y); }, EAnswer::YES, CMD_NONE},
        {"No", [] { headless::Click(NO_X, BUTTON_Y); }, EAnswer::NO, CMD_NONE},
        {"Enter on Yes", [] { headless::Key(VK_RETURN); }, EAnswer::YES, CMD_NONE},
        // Escape is no answer: it must never confirm a deletion nor start a command.
        {"Escape", [] { headless::Key(VK_ESCAPE); }, EAnswer::CANCELLED, CMD_NONE},
        // A close is no answer either, and its quit goes on to the caller's loop.
        {"window closed", [] { headless::Close(); }, EAnswer::CANCELLED, CMD_QUIT},
        {"press on Yes released outside",
         [] {
             headless::Click(YES_X, BUTTON_Y, 700, 600);
             headless::Key(VK_ESCAPE);
         },
         EAnswer::CANCELLED, CMD_NONE},
        // The display regained is no answer: the question waits on.
        {"display regained, then Yes",
         [] {
             headless::Minimize();
             headless::Activate();
             headless::Click(YES_X, BUTTON_Y);
         },
         EAnswer::YES, CMD_NONE},
    };
    for (const CCase& c : cases) {
        c.script();
        g_command = 1234;
        EXPECT_EQ(AskQuestion("Are you sure ?", "This will delete ALL free agents!"), c.answer) << c.name;
        EXPECT_EQ(g_command, c.commandAfter) << c.name;
        EXPECT_EQ(headless::StepsLeft(), 0u) << c.name;
        g_command = CMD_NONE;
    }
}

// Escape, a window close and the end asked are no answer, at the prompts and the question
// alike, whatever was typed; an empty text typed with Return is an answer.
TEST_F(MessagePanelTest, EscapeACloseAndTheEndAreNoAnswer) {
    struct CWay {
        const char* name;
        void (*script)();
        bool typesFirst; // the end asked leaves at the first look, before anything typed is read
    };
    const CWay ways[] = {
        {"Escape", [] { headless::Key(VK_ESCAPE); }, true},
        {"window closed", [] { headless::Close(); }, true},
        {"end asked", [] { RequestTermination(); }, false},
    };
    struct CForget {
        ~CForget() { ClearTerminationRequest(); }
    } forget;
    const auto next = [] {
        EXPECT_EQ(headless::StepsLeft(), 0u);
        ClearTerminationRequest();
        g_command = CMD_NONE;
    };
    for (const CWay& way : ways) {
        if (way.typesFirst)
            headless::Type("72");
        way.script();
        EXPECT_EQ(PromptForText("Enter number :", ""), std::nullopt) << way.name;
        next();
        if (way.typesFirst)
            headless::Type("pw");
        way.script();
        EXPECT_EQ(PromptForPassword("Password :", ""), std::nullopt) << way.name;
        next();
        way.script();
        EXPECT_EQ(AskQuestion("", "Stop before playoffs ?"), EAnswer::CANCELLED) << way.name;
        next();
    }
    ScriptEnter();
    EXPECT_EQ(PromptForText("Enter nickname :", ""), std::optional<std::string>(""));
    ScriptEnter();
    EXPECT_EQ(PromptForPassword("Enter new Password:", ""), std::optional<std::string>(""));
    EXPECT_EQ(headless::StepsLeft(), 0u);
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

// The message rows of the panel last drawn, top to bottom (the shadows left out).
std::vector<const CDrawRecord*> MessageRowsDrawn() {
    std::vector<const CDrawRecord*> rows;
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Text && record.font == 10 && record.color == 100 &&
            record.left == 510 && record.top >= 370)
            rows.push_back(&record);
    return rows;
}

// The rows from the first on, joined as the line they wrap: a row that ends after a path's
// slash goes on without a blank.
std::string JoinedRows(const std::vector<const CDrawRecord*>& rows, std::size_t first) {
    std::string whole;
    for (std::size_t i = first; i < rows.size(); ++i)
        whole += (whole.empty() || whole.back() == '/' ? "" : " ") + rows[i]->text;
    return whole;
}

// A line too wide for the panel is wrapped onto the rows below it, dates and all; a folder path
// goes on after its slashes, whole, alone on its line or not: the panel grows to hold it.
TEST_F(MessagePanelTest, ALongLineWithDatesIsDrawnWholeAndSoIsAPathWhileTheRowsHoldIt) {
    ScriptEnter();
    const std::string sentence =
        "The simulated days from 4/9/2001 to 4/12/2001 were interrupted and have been undone.";
    ShowMessage("League recovered", sentence);
    std::string shown;
    for (const CDrawRecord* row : MessageRowsDrawn())
        if (row->top > 370)
            shown += (shown.empty() ? "" : " ") + row->text;
    EXPECT_EQ(shown, sentence);

    const std::string path = "/home/a-user-with-a-long-name/leagues/a-league-with-a-long-name.lg/players.dat";
    const std::string results = "/home/a.user.with.a.long.name/Games/Korvane leagues/the 2001 season "
                                "replayed/car2000.lg/EXPIMP/GAME12.EXP";
    for (const auto& [title, named] :
         {std::pair{"Could not write", path}, std::pair{"Results saved to", results}}) {
        SCOPED_TRACE(title);
        headless::ClearDrawLog();
        ScriptEnter();
        ShowMessage(title, named);
        const std::vector<const CDrawRecord*> rows = MessageRowsDrawn();
        ASSERT_GE(rows.size(), 3u);
        // Rows end after a slash, or at a blank of a folder's name.
        std::string whole;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            if (named == path) {
                EXPECT_EQ(rows[i]->cellHeight, 0) << rows[i]->text; // in the panel's own size
            }
            whole += (whole.empty() || whole.back() == '/' ? "" : " ") + rows[i]->text;
        }
        EXPECT_EQ(whole, named);
    }
    // A path that shares its line with the fault, more rows than the panel's four: it grows, the
    // OK button going down below the last row, where a click still closes it.
    headless::ClearDrawLog();
    const std::string faulty = results + ": the disk is full.";
    ScriptEnter();
    ShowMessage3("Could not write", faulty, "Nothing was saved.");
    std::vector<const CDrawRecord*> rows = MessageRowsDrawn();
    ASSERT_GT(rows.size(), 4u);
    EXPECT_EQ(rows.back()->text, "Nothing was saved.");
    rows.pop_back();
    EXPECT_EQ(JoinedRows(rows, 1), faulty);
    const CDrawRecord* ok = FindDrawnText("OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_GT(ok->top, rows.back()->top + 20);
    headless::Click(OK_X, ok->top + 8);
    EXPECT_EQ(ShowMessage3("Could not write", faulty, "Nothing was saved."), CMD_CLOSE);
    EXPECT_EQ(headless::StepsLeft(), 0u);
}

// The message of a league folder deleted while it was open reads whole, every row in the
// panel's own size, the folder's name and the way out included.
TEST_F(MessagePanelTest, TheFolderGoneMessageReadsWhole) {
    for (const std::string folder : {"Del.lg", "My 2001 league replayed with the real rosters.lg"}) {
        SCOPED_TRACE(folder);
        headless::ClearDrawLog();
        ScriptEnter();
        ShowMessage(LEAGUE_FOLDER_GONE_TITLE, LeagueFolderGoneText(folder));
        const std::vector<const CDrawRecord*> rows = MessageRowsDrawn();
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows[0]->text, LEAGUE_FOLDER_GONE_TITLE);
        for (const CDrawRecord* row : rows)
            EXPECT_EQ(row->cellHeight, 0) << row->text;
        EXPECT_EQ(JoinedRows(rows, 1), LeagueFolderGoneText(folder));
    }
}

// A damaged league's message names the folder, the file and what is wrong with it: however long
// the folder, the message shows whole in the panel's own size, the folder wrapping after its
// slashes and between the words of its names.
TEST_F(MessagePanelTest, ADamagedLeaguesMessageKeepsItsFileAndFault) {
    const std::string fault = "Teams.dat: team 3 names player 1234, who is not in players.dat.";
    const std::string longPath =
        "/home/a.user.with.a.long.name/Games/Korvane leagues/the 2001 season replayed/car2000.lg";
    struct CCase {
        const char* name;
        std::string folder;
    };
    const CCase cases[] = {
        {"league folder", "car2000.lg"},
        {"folder name with blanks", "Korvane leagues of the 2001 season replayed.lg"},
        {"long path with blanks", longPath},
        {"long path without blanks", "/home/a.user.with.a.long.name/Games/Korvane-leagues/car2000.lg"},
        {"very long folder name", "Korvane leagues of the 2001 season replayed by my brother-in-law.lg"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        headless::ClearDrawLog();
        ScriptEnter();
        ShowMessage("Could not open league!", c.folder + ": " + fault);
        const std::vector<const CDrawRecord*> rows = MessageRowsDrawn();
        ASSERT_GE(rows.size(), 3u);
        EXPECT_EQ(rows[0]->text, "Could not open league!");
        for (std::size_t i = 1; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->top, 370 + 20 * static_cast<int>(i)) << rows[i]->text;
            EXPECT_EQ(rows[i]->cellHeight, 0) << rows[i]->text;
        }
        EXPECT_EQ(JoinedRows(rows, 1), c.folder + ": " + fault);
    }
}

// A message with a third line keeps a row for it below the wrapped second line.
TEST_F(MessagePanelTest, AWrappedLineLeavesTheNextLineItsRow) {
    ScriptEnter();
    ShowMessage3("Could not import", "The results file of the game 12 holds a team that is not in this league.",
                 "Nothing was imported.");
    const std::vector<const CDrawRecord*> rows = MessageRowsDrawn();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3]->text, "Nothing was imported.");
    EXPECT_EQ(rows[1]->text + " " + rows[2]->text,
              "The results file of the game 12 holds a team that is not in this league.");
}

TEST_F(MessagePanelTest, PromptEditsAndEnds) {
    struct CCase {
        const char* name;
        void (*script)();
        std::optional<std::string> expected;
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
         std::nullopt},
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
    EXPECT_EQ(PromptForText("Name", ""), std::nullopt);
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
    EXPECT_EQ(g_leagueUi->AskQuestion("Export the results to a file ?", "(For internet league)"), EAnswer::CANCELLED);
    ScriptEnter();
    g_leagueUi->ShowMessage("Could not save file :", "x.dat");
    EXPECT_NE(FindDrawnText("x.dat"), nullptr);
    g_leagueUi->ShowProgressWait("Saving", 50);
    g_leagueUi->ShowPleaseWait("Loading league");
    EXPECT_NE(FindDrawnText("Loading league"), nullptr);
    g_leagueUi = previous;
}

// A path drawn whole over several rows keeps one size in all of them, and the last row of a
// full panel, its shadow included, stays clear of the buttons below it.
TEST_F(MessagePanelTest, APathsRowsShareOneSizeAndTheLastRowClearsTheButtons) {
    constexpr int CLEAR = 3; // pixels at least between the last row's ink and a button
    const std::string results = "/home/a.user.with.a.long.name/Games/Korvane leagues/the 2001 season "
                                "replayed/car2000.lg/EXPIMP/GAME12.EXP";
    struct CCase {
        const char* line1;
        std::string line2, line3;
        bool question;
    };
    const CCase cases[] = {
        {"Results saved to", results, "", false},
        {"Could not import", "The results file of the game 12 holds a team that is not in this league.",
         "Nothing was imported.", false},
        {"Delete it ?", "The results file of the game 12 holds a team that is not in this league.",
         "Nothing can bring it back.", true},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.line1);
        headless::ClearDrawLog();
        ScriptEnter();
        if (c.question)
            AskYesNo(c.line1, c.line2 + " " + c.line3);
        else
            ShowMessage3(c.line1, c.line2, c.line3);
        std::vector<const CDrawRecord*> rows;
        int inkBottom = 0;
        for (const CDrawRecord& record : headless::DrawLog()) {
            CInkBox ink;
            if (record.kind == EDrawKind::Text && record.font == 10 && record.top >= 360 &&
                record.top < 450 && DrawnTextInk(record, ink)) {
                inkBottom = std::max(inkBottom, ink.bottom);
                if (record.color == 100 && record.text != c.line1)
                    rows.push_back(&record);
            }
        }
        ASSERT_GE(rows.size(), 2u);
        for (const CDrawRecord* row : rows)
            EXPECT_EQ(row->cellHeight, rows.front()->cellHeight) << row->text;
        int buttonTop = 768;
        for (const CDrawRecord& face : DrawnRecords(EDrawKind::Blit))
            if (face.surface == g_buttonSurface.get())
                buttonTop = std::min(buttonTop, face.top);
        EXPECT_GE(buttonTop - inkBottom, CLEAR);
    }
}
