// The text box: loading any bytes, the scrolling positions, the drawing of each line kind and
// the scroll bar under the mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "common/TextFormat.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "ui/TextBox.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
// What the box appends to every load: two of these follow the file's own lines and, unlike them,
// carry no line end. They count in LineCount(), so a file of 100 lines gives 102.
const std::string FILLER(TEXT_BOX_FILLER_LENGTH, ' ');

std::string NumberedLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "line " + std::to_string(i) + "\n";
    return text;
}

// Each test gets its own opened display, whose folder holds the files the boxes read. Input is
// scripted through headless and what was drawn is read back from its log.
class TextBoxTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(m_display.Open(), 0); }

    // A box of the viewer's size loaded with the text.
    void Load(CTextBox& box, const std::string& text) {
        // The same name is written each time, so a second Load in one test replaces the earlier
        // file.
        m_display.Folder().WriteFile("box.txt", text);
        box.LoadFile(m_display.Folder() / "box.txt");
    }

    // Plays the script as an owner's loop does until the first click, hands it to the box and
    // takes what the click left in the queue.
    static void RunClick(CTextBox& box) {
        // Running out of script is a normal end here: the exception is swallowed, and a script
        // without a click leaves the box as it was.
        try {
            for (;;) {
                if (PollLeftClick()) {
                    box.HandleMouse();
                    break;
                }
                CWindowMessage message;
                if (PeekWindowMessage(message, true))
                    DispatchWindowMessage(message);
            }
            CWindowMessage rest;
            // Each case of a test shares one input queue, so a release or move left over here
            // would reach the next case. Peeking with true takes messages out; the loop goes on
            // until both the script's steps and the queue are used up.
            while (headless::StepsLeft() > 0 || PeekWindowMessage(rest, true))
                PeekWindowMessage(rest, true);
        } catch (const headless::CScriptExhausted&) {
        }
    }

    CHeadlessDisplay m_display;
};

// The viewer's box: scroll column from x 847, track from y 180, 400 long.
constexpr int COLUMN_X = 850;
} // namespace

TEST_F(TextBoxTest, LoadKeepsEveryByteAndEndsEachLineWithItsOwnLineEnd) {
    struct CCase {
        const char* name;
        std::string file;
        std::vector<std::string> lines;
    };
    const std::string longLine(250, 'x');
    const std::vector<CCase> cases = {
        {"LF", "ab\ncd\n", {"ab\n", "cd\n"}},
        {"CRLF", "ab\r\ncd\r\n", {"ab\n", "cd\n"}},
        {"no final line end", "ab\ncd", {"ab\n", "cd\n"}},
        {"over 199 characters", longLine + "\n", {std::string(199, 'x') + "\n", std::string(51, 'x') + "\n"}},
        {"NUL bytes", std::string("a\0b\n", 4), {std::string("a\0b\n", 4)}},
        {"empty", "", {}},
    };
    for (const CCase& c : cases) {
        CTextBox box(30, 155, 150, 700);
        Load(box, c.file);
        std::vector<std::string> expected = c.lines;
        expected.push_back(FILLER);
        expected.push_back(FILLER);
        EXPECT_EQ(box.Lines(), expected) << c.name;
        // The character shown blank is always the appended line end, never the text's.
        if (!c.lines.empty()) {
            // The line end is the last character of a stored line and is shown as a blank, so
            // "ab\n" reads "ab ". This is why the drawn texts expected further down end in a
            // space.
            EXPECT_EQ(ShownLine(box.Lines()[0]).text, c.lines[0].substr(0, c.lines[0].size() - 1) + " ")
                << c.name;
        }
    }
    CTextBox box(30, 155, 150, 700);
    // A file that can't be opened loads like an empty one, leaving just the two fillers.
    box.LoadFile(m_display.Folder() / "missing.txt");
    EXPECT_EQ(box.Lines(), (std::vector<std::string>{FILLER, FILLER}));
}

TEST_F(TextBoxTest, ScrollPositionsOfAHundredLines) {
    CTextBox box(30, 155, 150, 700);
    Load(box, NumberedLines(100));
    ASSERT_EQ(box.LineCount(), 102);
    EXPECT_EQ(box.TrackLength(), 400);
    // 30 rows x 400 / 102 lines is 117.6, rounded to 118.
    EXPECT_EQ(box.ThumbLength(), 118);

    // The box has 30 rows but 29 of them show text, so the last first line is 102 - 29 = 73. A
    // page is 29 lines too: 73 - 29 = 44.
    box.End();
    EXPECT_EQ(box.FirstLine(), 73);
    box.LineDown(); // the last filler already sits in the last row
    EXPECT_EQ(box.FirstLine(), 73);
    box.PageUp();
    EXPECT_EQ(box.FirstLine(), 44);
    box.Home();
    box.PageDown();
    EXPECT_EQ(box.FirstLine(), 29);
    box.PageDown();
    // From 29 the pages lead to 58 and then 87, which is held at 73.
    box.PageDown();
    EXPECT_EQ(box.FirstLine(), 73);
    box.PageUp();
    box.PageUp();
    // 73, 44, 15, and then 0 instead of -14.
    box.PageUp();
    EXPECT_EQ(box.FirstLine(), 0);
    box.LineUp();
    EXPECT_EQ(box.FirstLine(), 0);
    box.LineDown();
    EXPECT_EQ(box.FirstLine(), 1);

    // The thumb stays inside the track at the end.
    box.End();
    EXPECT_EQ(box.ThumbTop(), box.TrackTop() + 400 - 118);
    // A new load starts at the top.
    Load(box, NumberedLines(100));
    EXPECT_EQ(box.FirstLine(), 0);
}

TEST_F(TextBoxTest, AShortFileDoesNotScroll) {
    CTextBox box(30, 155, 150, 700);
    Load(box, NumberedLines(10));
    // 12 lines fit in the 29 text rows, so 0 is the only position, and a click in the column has
    // to leave it there too.
    EXPECT_EQ(box.LineCount(), 12);
    box.LineDown();
    box.PageDown();
    EXPECT_EQ(box.FirstLine(), 0);
    box.End();
    EXPECT_EQ(box.FirstLine(), 0);
    headless::Click(COLUMN_X, 400);
    RunClick(box);
    EXPECT_EQ(box.FirstLine(), 0);
}

TEST_F(TextBoxTest, DrawsTwentyNineRowsOfText) {
    CTextBox box(30, 155, 150, 700);
    Load(box, NumberedLines(100));
    box.LineDown();
    // Only the Draw() below may be in the log, since the texts are counted exactly.
    headless::ClearDrawLog();
    box.Draw();
    const std::vector<CDrawRecord> texts = DrawnRecords(EDrawKind::Text);
    ASSERT_EQ(texts.size(), 29u);
    EXPECT_EQ(texts.front().text, "line 2 ");
    // Rows are 15 pixels high and text starts at row 1: the 29 texts run from 150 + 1 x 15 to 150
    // + 29 x 15.
    EXPECT_EQ(texts.front().top, 150 + 15);
    EXPECT_EQ(texts.front().left, 165);
    EXPECT_EQ(texts.back().text, "line 30 ");
    EXPECT_EQ(texts.back().top, 150 + 435);
    for (const CDrawRecord& text : texts) {
        EXPECT_EQ(text.font, 3);
        EXPECT_EQ(text.color, 0);
    }
    // The thumb, in colour 1, in the scroll column.
    const std::vector<CDrawRecord> boxes = DrawnRecords(EDrawKind::Box);
    // The last box in the log is taken for the thumb, so this relies on the thumb being drawn
    // after any other box.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().color, 1);
    EXPECT_EQ(boxes.back().left, 847);
    EXPECT_EQ(boxes.back().right, 858);
    EXPECT_EQ(boxes.back().top, 180 + 4); // RoundToInt(1 x 400 / 102)
    EXPECT_EQ(boxes.back().bottom, 180 + 4 + 118);
}

TEST_F(TextBoxTest, DrawsStyleRuleAndLinkLines) {
    CTextBox box(30, 100, 50, 500);
    // A leading 6 or 8 picks the font and is not drawn, whereas a leading 0 is ordinary text in
    // font 3. The link line shows only what stands between $ and the closing \xA7. The last
    // literal is split because a hex escape takes in every hex digit after it and would swallow
    // "7de".
    Load(box, "6Word\n~\n8\xA7p.htm$Link\xA7\n0zero\n\xB0"
              "7deg\n");
    headless::ClearDrawLog();
    box.Draw();
    const std::vector<CDrawRecord> texts = DrawnRecords(EDrawKind::Text);
    // At least four, because the rows after the text may add records of their own.
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "Word ");
    EXPECT_EQ(texts[0].font, 6);
    EXPECT_EQ(texts[0].top, 65);
    EXPECT_EQ(texts[1].text, "Link ");
    EXPECT_EQ(texts[1].font, 8);
    EXPECT_EQ(texts[1].top, 95);
    EXPECT_EQ(texts[2].text, "0zero ");
    EXPECT_EQ(texts[2].font, 3);
    EXPECT_EQ(texts[3].text, "deg ");
    EXPECT_EQ(texts[3].font, 7);

    // The rule of row 2: two lines in colour 4.
    std::vector<CDrawRecord> rule;
    // The rule draws no text, which is why "Link" is texts[1] although it stands in row 3, at 50 +
    // 45 = 95. Lines at other heights don't belong to the rule and are passed over.
    for (const CDrawRecord& line : DrawnRecords(EDrawKind::Line))
        if (line.top == 80 + 6 || line.top == 80 + 7)
            rule.push_back(line);
    ASSERT_EQ(rule.size(), 2u);
    for (const CDrawRecord& line : rule) {
        EXPECT_EQ(line.color, 4);
        EXPECT_EQ(line.left, 105);
        EXPECT_EQ(line.right, 590);
        EXPECT_EQ(line.bottom, line.top);
    }
}

TEST_F(TextBoxTest, ScrollBarUnderTheMouse) {
    CTextBox box(30, 155, 150, 700);
    Load(box, NumberedLines(100));
    struct CCase {
        const char* name;
        int startLine;
        void (*script)();
        int expected;
    };
    const CCase cases[] = {
        {"track below the thumb pages down", 0, [] { headless::Click(COLUMN_X, 400); }, 29},
        {"track above the thumb pages up", 73, [] { headless::Click(COLUMN_X, 200); }, 44},
        {"down arrow", 0, [] { headless::Click(COLUMN_X, 590); }, 1},
        {"up arrow", 5, [] { headless::Click(COLUMN_X, 170); }, 4},
        {"held down arrow repeats", 0,
         [] {
             // One step comes from the press itself and one from each wait of 70, which makes 3.
             headless::Press(COLUMN_X, 590);
             headless::Advance(70);
             headless::Advance(70);
             headless::Release(COLUMN_X, 590);
         },
         3},
        {"outside the column", 0, [] { headless::Click(500, 400); }, 0},
        {"thumb dragged 100 pixels", 0,
         [] {
             headless::Press(COLUMN_X, 200);
             headless::MoveMouse(COLUMN_X, 300);
             headless::Release(COLUMN_X, 300);
         },
         26}, // RoundToInt(102 x 100 / 400)
        {"thumb dragged below the track", 0,
         [] {
             // The thumb can move only 400 - 118 = 282 pixels, and 102 x 282 / 400 = 71.9 gives
             // 72. A drag therefore ends one line short of the 73 that End() reaches.
             headless::Press(COLUMN_X, 200);
             headless::MoveMouse(COLUMN_X, 700);
             headless::Release(COLUMN_X, 700);
         },
         72},
        {"thumb dragged above the track", 73,
         [] {
             // The press has to land on the thumb, which is at 462 to 580 here; higher up it would
             // page instead of drag.
             headless::Press(COLUMN_X, 500);
             headless::MoveMouse(COLUMN_X, 100);
             headless::Release(COLUMN_X, 100);
         },
         0},
    };
    for (const CCase& c : cases) {
        box.Home();
        for (int i = 0; i < c.startLine; ++i)
            box.LineDown();
        // This only queues the input; the box sees it when RunClick plays it.
        c.script();
        RunClick(box);
        EXPECT_EQ(box.FirstLine(), c.expected) << c.name;
    }
}

TEST_F(TextBoxTest, ABoxWithoutATrackHasNoThumb) {
    // Too few rows to leave room for a track. Colour 1 is the thumb's, so no box may be drawn in
    // it.
    for (const int rows : {0, 1, 3}) {
        CTextBox box(rows, 100, 100, 300);
        Load(box, NumberedLines(50));
        headless::ClearDrawLog();
        box.Draw();
        for (const CDrawRecord& record : DrawnRecords(EDrawKind::Box))
            EXPECT_NE(record.color, 1) << rows;
        box.End();
        box.PageDown();
        box.PageUp();
        // Anywhere in the column: nothing to drag, nothing divided by the track.
        for (int y = 90; y <= 160; y += 5) {
            headless::Click(397, y);
            RunClick(box);
        }
        // The exact line is left open; what matters is that no paging or click drives it below 0.
        EXPECT_GE(box.FirstLine(), 0) << rows;
    }
}

// A box with nothing to read says that its list is empty; any text or rule is shown as it is.
TEST_F(TextBoxTest, ABoxWithNothingToReadSaysItIsEmpty) {
    struct CCase {
        const char* name;
        const char* text; // null: no file
        bool empty;
    };
    // A style digit followed by blanks, as in "3 ", still counts as nothing to read, while a rule
    // counts as content although it has no letters.
    const CCase cases[] = {
        {"missing file", nullptr, true}, {"empty file", "", true},       {"blank lines", "\n  \n3 \n", true},
        {"one line", "0Smith\n", false}, {"only a rule", "~~~~\n", false},
    };
    for (const CCase& c : cases) {
        CTextBox box(30, 155, 150, 700);
        if (c.text == nullptr)
            box.LoadFile(m_display.Folder() / "missing.txt");
        else
            Load(box, c.text);
        EXPECT_EQ(box.HasText(), !c.empty) << c.name;
        headless::ClearDrawLog();
        box.Draw();
        const std::vector<CDrawRecord> texts = DrawnRecords(EDrawKind::Text);
        // The match is on the start of the text, since a drawn line may carry a trailing blank,
        // and on the place of the first text row: 15 below the top and 10 right of the left edge.
        const bool said = std::any_of(texts.begin(), texts.end(), [](const CDrawRecord& record) {
            return record.text.rfind(EMPTY_LIST_TEXT, 0) == 0 && record.top == 150 + 15 && record.left == 165;
        });
        EXPECT_EQ(said, c.empty) << c.name;
    }
}
