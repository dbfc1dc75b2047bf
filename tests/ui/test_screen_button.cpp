// The push button and a screen's button set: hit testing, mouse presses, the keyboard focus
// and the look of raised and pressed buttons, on the headless display with scripted input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "support/ReadabilityCheck.h"
#include "support/TestScreen.h"
#include "ui/ScreenButton.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
class ScreenButtonTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(m_display.Open(), 0); }

    // The face of the last button drawn.
    static const CSurface* LastFace() {
        const std::vector<CDrawRecord> blits = DrawnRecords(EDrawKind::Blit);
        return blits.empty() ? nullptr : blits.back().surface;
    }

    CHeadlessDisplay m_display;
    CTestScreen m_screen;
};

constexpr int OK_COMMAND = 500;
} // namespace

TEST_F(ScreenButtonTest, HitTestTakesAllFourEdges) {
    const CScreenButton button(100, 200, 300, 240, OK_COMMAND, false, "OK");
    struct CCase {
        int x, y;
        bool inside;
    };
    const CCase cases[] = {
        {100, 200, true}, {300, 240, true},  {100, 240, true},  {300, 200, true},  {200, 220, true},
        {99, 220, false}, {301, 220, false}, {200, 199, false}, {200, 241, false}, {99, 199, false},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(button.HitTest(c.x, c.y), c.inside) << c.x << "," << c.y;
    EXPECT_EQ(button.m_width, 200);
    EXPECT_EQ(button.m_height, 40);
    EXPECT_FALSE(button.m_focused);
    EXPECT_FALSE(button.m_leftAligned);
}

TEST_F(ScreenButtonTest, ReleaseInsideOrOnTheFarEdgesStoresTheCommand) {
    m_screen.m_buttons.Add(100, 200, 300, 240, OK_COMMAND, false, "OK");
    struct CCase {
        int releaseX, releaseY;
        int expected;
    };
    const CCase cases[] = {
        {150, 220, OK_COMMAND}, {300, 220, OK_COMMAND}, {150, 240, OK_COMMAND}, {300, 240, OK_COMMAND},
        {301, 220, CMD_NONE},   {150, 241, CMD_NONE},   {99, 220, CMD_NONE},    {150, 199, CMD_NONE},
    };
    for (const CCase& c : cases) {
        headless::Click(150, 220, c.releaseX, c.releaseY);
        EXPECT_EQ(m_screen.Run(), c.expected) << c.releaseX << "," << c.releaseY;
        EXPECT_FALSE(g_leftButtonDown);
        // Whatever the outcome, the button ends up raised.
        EXPECT_EQ(LastFace(), g_buttonSurface.get());
    }
}

TEST_F(ScreenButtonTest, MovingOutCancelsAtOnceAndComingBackDoesNotRearm) {
    m_screen.m_buttons.Add(100, 200, 300, 240, OK_COMMAND, false, "OK");
    headless::Press(150, 220);
    headless::MoveMouse(301, 220);
    headless::MoveMouse(150, 220);
    headless::Release(150, 220);

    // The loop's poll sees the press after the move that brought the mouse there.
    CWindowMessage move;
    ASSERT_TRUE(PeekWindowMessage(move, true));
    ASSERT_TRUE(PollLeftClick());
    headless::ClearDrawLog();
    ASSERT_TRUE(m_screen.m_buttons.HandleClick());
    // Back from the press with the button still held: the way back in and the release wait.
    EXPECT_EQ(g_command, CMD_NONE);
    EXPECT_EQ(headless::StepsLeft(), 2u);
    EXPECT_EQ(LastFace(), g_buttonSurface.get());
    EXPECT_EQ(DrawnRecords(EDrawKind::Blit).front().surface, g_buttonPressedSurface.get());

    EXPECT_EQ(m_screen.Run(), CMD_NONE);
}

TEST_F(ScreenButtonTest, WindowCommandDuringAPressReplacesTheButtonsCode) {
    m_screen.m_buttons.Add(100, 200, 300, 240, OK_COMMAND, false, "OK");
    // Released inside: the close request wins over the button.
    headless::Press(150, 220);
    headless::Close();
    headless::Release(150, 220);
    EXPECT_EQ(m_screen.Run(), CMD_QUIT);

    // Dragged out: the press is cancelled, but the close request is not lost.
    headless::Press(150, 220);
    headless::Close();
    headless::MoveMouse(400, 220);
    headless::Release(400, 220);
    EXPECT_EQ(m_screen.Run(), CMD_QUIT);
}

TEST_F(ScreenButtonTest, OverlappingButtonsTheFirstAddedTakesTheClick) {
    m_screen.m_buttons.Add(100, 100, 200, 140, 1, false, "First");
    m_screen.m_buttons.Add(150, 120, 250, 160, 2, false, "Second");
    headless::Click(175, 130);
    EXPECT_EQ(m_screen.Run(), 1);
    headless::Click(225, 150);
    EXPECT_EQ(m_screen.Run(), 2);
    // Outside every button the click goes on to the screen's other targets.
    headless::Click(500, 500);
    EXPECT_EQ(m_screen.Run(), CMD_NONE);
}

TEST_F(ScreenButtonTest, EnterIssuesOnlyAFocusedCloseButton) {
    CScreenButtons& buttons = m_screen.m_buttons;
    buttons.Add(100, 100, 200, 140, OK_COMMAND, false, "Go");
    buttons.Add(300, 100, 400, 140, CMD_CLOSE, false, "Close");
    buttons.m_focusedButton = 0;
    buttons.At(0)->Focus();
    EXPECT_FALSE(buttons.At(0)->m_focused);

    // Enter on an ordinary button: drawn pressed, the key's release awaited, nothing stored.
    g_command = 77;
    headless::Key(VK_RETURN);
    CWindowMessage message;
    ASSERT_TRUE(buttons.PumpMessage(message));
    EXPECT_EQ(message.message, WM_KEYDOWN);
    EXPECT_EQ(g_command, 77);
    EXPECT_EQ(LastFace(), g_buttonPressedSurface.get());
    EXPECT_EQ(headless::StepsLeft(), 0u);

    // Right moves onto Close and marks it; Enter then closes.
    headless::Key(VK_RIGHT);
    headless::Key(VK_RETURN);
    EXPECT_EQ(m_screen.Run(), CMD_CLOSE);
    EXPECT_EQ(buttons.m_focusedButton, 1);
    EXPECT_TRUE(buttons.At(1)->m_focused);
}

TEST_F(ScreenButtonTest, FocusMarkStaysBehindWhenTheArrowsMoveOn) {
    CScreenButtons& buttons = m_screen.m_buttons;
    buttons.Add(100, 100, 200, 140, 1, false, "A");
    buttons.Add(300, 100, 400, 140, CMD_CLOSE, false, "Close");
    buttons.Add(500, 100, 600, 140, 2, false, "B");

    headless::Key(VK_DOWN);  // onto Close: marked
    headless::Key(VK_RIGHT); // onto B
    headless::Key(VK_RETURN);
    EXPECT_EQ(m_screen.Run(), CMD_NONE);
    EXPECT_EQ(buttons.m_focusedButton, 2);
    EXPECT_TRUE(buttons.At(1)->m_focused);
    EXPECT_FALSE(buttons.At(2)->m_focused);

    // Both directions wrap; Up and Left go back.
    struct CCase {
        int key;
        int expected;
    };
    const CCase cases[] = {{VK_RIGHT, 0}, {VK_LEFT, 2}, {VK_UP, 1}, {VK_DOWN, 2}, {VK_DOWN, 0}};
    for (const CCase& c : cases) {
        EXPECT_TRUE(buttons.HandleKey(c.key));
        EXPECT_EQ(buttons.m_focusedButton, c.expected) << c.key;
    }
    EXPECT_FALSE(buttons.HandleKey(VK_ESCAPE));
    EXPECT_FALSE(buttons.HandleKey('A'));
}

TEST_F(ScreenButtonTest, FocusOnAnEmptyOrShrunkSetIsSafe) {
    CScreenButtons& buttons = m_screen.m_buttons;
    buttons.FocusNext();
    buttons.FocusPrevious();
    buttons.ActivateFocused();
    EXPECT_EQ(buttons.m_focusedButton, 0);

    buttons.Add(100, 100, 200, 140, CMD_CLOSE, false, "Close");
    buttons.m_focusedButton = 5; // left over from a larger set
    buttons.FocusNext();
    EXPECT_EQ(buttons.m_focusedButton, 0);
    buttons.m_focusedButton = 5;
    buttons.FocusPrevious();
    EXPECT_EQ(buttons.m_focusedButton, 0);
    buttons.Clear();
    EXPECT_EQ(buttons.Count(), 0);
    EXPECT_EQ(buttons.At(0), nullptr);
}

TEST_F(ScreenButtonTest, RaisedAndPressedFaces) {
    const CScreenButton button(100, 200, 300, 240, OK_COMMAND, false, "OK");
    struct CCase {
        bool pressed;
        const CSurface* face;
        int frameColor, highlightColor, captionColor;
    };
    const CCase cases[] = {
        {false, g_buttonSurface.get(), 5, 4, 0},
        {true, g_buttonPressedSurface.get(), 4, 5, 5},
    };
    for (const CCase& c : cases) {
        headless::ClearDrawLog();
        const uint64_t presents = headless::PresentCount();
        if (c.pressed)
            button.DrawPressed();
        else
            button.Draw();
        EXPECT_EQ(headless::PresentCount() - presents, c.pressed ? 1u : 0u);

        const std::vector<CDrawRecord> blits = DrawnRecords(EDrawKind::Blit);
        ASSERT_EQ(blits.size(), 1u);
        EXPECT_EQ(blits[0].surface, c.face);
        EXPECT_EQ(
            std::vector<int>({blits[0].left, blits[0].top, blits[0].right, blits[0].bottom, blits[0].key}),
            std::vector<int>({100, 200, 299, 240, 1000}));

        const std::vector<CLineDrawn> lines = LinesDrawn();
        const int f = c.frameColor;
        const int h = c.highlightColor;
        const std::vector<CLineDrawn> expected = {
            // Outer and inner frames.
            {100, 200, 299, 200, f},
            {299, 200, 299, 240, f},
            {299, 240, 100, 240, f},
            {100, 240, 100, 200, f},
            {101, 201, 298, 201, f},
            {298, 201, 298, 239, f},
            {298, 239, 101, 239, f},
            {101, 239, 101, 201, f},
            // Highlights of the top and left edges.
            {100, 200, 300, 200, h},
            {100, 201, 299, 201, h},
            {100, 200, 100, 241, h},
            {101, 200, 101, 240, h},
        };
        EXPECT_TRUE(lines == expected) << "pressed " << c.pressed;

        const std::vector<CDrawRecord> texts = DrawnRecords(EDrawKind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].color, c.captionColor);
        EXPECT_EQ(texts[0].text, "OK");
    }
}

TEST_F(ScreenButtonTest, CaptionPlacement) {
    // Odd sizes: halves are truncated (w = 175, h = 35).
    const int l = 101, t = 201, r = 276, b = 236;
    struct CText {
        int x, y, color, font, align;
        bool operator==(const CText&) const = default;
    };
    struct CCase {
        bool bigFont, leftAligned;
        std::vector<CText> expected; // drawn pressed: caption colour 5
    };
    const CCase cases[] = {
        {false, false, {{l + 87 + 1, t + 17 - 7, 5, 1, TEXT_ALIGN_CENTER}}},
        // Shadow in colour 0 two pixels right and down, then the caption; half a line of 38
        // above the middle would bring it too near the frame: centred between the frame lines.
        {true,
         false,
         {{l + 87 + 2, t - 1 + 2, 0, 2, TEXT_ALIGN_CENTER}, {l + 87, t - 1, 5, 2, TEXT_ALIGN_CENTER}}},
        {false, true, {{l + 20, t + 17 - 7, 5, 1, TEXT_ALIGN_LEFT}}},
        // Left-aligned wins over the big font's shadow, but keeps font 2, on its line nearest
        // half a line of 14 above the middle that keeps its letters clear of the frame.
        {true, true, {{l + 20, t + 1, 5, 2, TEXT_ALIGN_LEFT}}},
    };
    for (const CCase& c : cases) {
        CScreenButton button(l, t, r, b, OK_COMMAND, c.bigFont, "Caption");
        button.m_leftAligned = c.leftAligned;
        headless::ClearDrawLog();
        button.DrawPressed();
        std::vector<CText> texts;
        for (const CDrawRecord& rec : DrawnRecords(EDrawKind::Text)) {
            EXPECT_EQ(rec.text, "Caption");
            texts.push_back({rec.left, rec.top, rec.color, rec.font, rec.align});
        }
        std::string drawn;
        for (const CText& text : texts)
            drawn += " (" + std::to_string(text.x - l) + "," + std::to_string(text.y - t) + ")";
        EXPECT_TRUE(texts == c.expected) << "big " << c.bigFont << " left " << c.leftAligned << drawn;
    }
}

// Every caption, big or small, keeps face between its ink (its shadow included) and the double
// frame on all four sides, however long it is: the large captions of the game's buttons, the
// long ones of narrow setting buttons.
TEST_F(ScreenButtonTest, CaptionsKeepClearOfTheFrame) {
    constexpr int CLEAR = 2; // pixels of face at least, inside the two frame lines
    struct CCase {
        int left, top, right, bottom;
        bool bigFont;
        const char* caption;
    };
    const CCase cases[] = {
        {410, 630, 610, 660, true, "CONTINUE"},
        {380, 680, 640, 710, true, "CONTINUE GAME"},
        {460, 420, 560, 445, false, "CONTINUE"},
        {250, 100, 370, 120, false, "Number of Rounds"},
        {300, 200, 440, 220, false, "Typical Series Length:"},
        {460, 450, 560, 470, false, "OK"},
        {60, 580, 230, 605, true, "Export Team"},
        // Drawn smaller for its width, on its row's line.
        {100, 300, 180, 318, false, "Display 2005 Stats"},
        // Accented capitals reach above every plain letter: this one caption moves or shrinks.
        {100, 300, 300, 318, false, "\xC9quipe \xC5ngstr\xF6m"},
        {100, 300, 300, 320, false, "\xC9quipe \xC5ngstr\xF6m"},
        {410, 630, 610, 660, true, "\xC9" "CRAN \xC5"},
    };
    for (const CCase& c : cases) {
        for (const bool pressed : {false, true}) {
            CScreenButton button(c.left, c.top, c.right, c.bottom, OK_COMMAND, c.bigFont, c.caption);
            headless::ClearDrawLog();
            if (pressed)
                button.DrawPressed();
            else
                button.Draw();
            CInkBox ink{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
            for (const CDrawRecord& record : DrawnRecords(EDrawKind::Text)) {
                CInkBox box;
                ASSERT_TRUE(DrawnTextInk(record, box)) << c.caption;
                ink = {std::min(ink.left, box.left), std::min(ink.top, box.top),
                       std::max(ink.right, box.right), std::max(ink.bottom, box.bottom)};
            }
            const int width = c.right - c.left;
            const int height = c.bottom - c.top;
            const std::string where =
                std::string(c.caption) + (pressed ? " pressed" : "") + " inked [" +
                std::to_string(ink.left - c.left) + "," + std::to_string(ink.top - c.top) + ".." +
                std::to_string(ink.right - c.left) + "," + std::to_string(ink.bottom - c.top) + "] on " +
                std::to_string(width) + "x" + std::to_string(height);
            // The frame's two lines: columns 0, 1, w-2, w-1 and rows 0, 1, h-1, h.
            EXPECT_GE(ink.left - (c.left + 2), CLEAR) << where;
            EXPECT_GE((c.left + width - 2) - ink.right, CLEAR) << where;
            EXPECT_GE(ink.top - (c.top + 2), CLEAR) << where;
            EXPECT_GE((c.top + height - 1) - ink.bottom, CLEAR) << where;
        }
    }
}

// A row of buttons of one height reads at one size and on one line: captions with letters
// below the line (g, j, p, q, y) and without share the size and the top of their cell, every
// one of them clear of its frame, for each kind of button the screens use at each height they
// use it (the player lists' 18 and 20, spring training's 18, the team lists' 20, the game's
// big 30 and 40...).
TEST_F(ScreenButtonTest, CaptionsOfARowShareOneSizeAndOneLine) {
    constexpr int CLEAR = 2;
    enum class EKind { Small, SmallLeft, Narrow, Big, BigLeft };
    struct CKind {
        EKind kind;
        const char* name;
        int width;
        std::vector<int> heights;
        std::vector<std::string> captions;
    };
    const std::vector<std::string> words = {"Reverse Order", "Display 2005 Stats", "Salary Info", "Glenwood Stags",
                                            "Ashford Anchors", "L Avg", "Triples", "Q", "HR"};
    const CKind kinds[] = {
        {EKind::Small, "small", 200, {17, 18, 20, 22, 25, 27, 30, 35, 45, 154}, words},
        {EKind::SmallLeft, "small left", 200, {18, 20, 25}, words},
        {EKind::Narrow, "narrow", 15, {18, 20, 22}, {"P", "C", "1", "S", "R", "g", "j", "y"}},
        {EKind::Big, "big", 420, {30, 35, 40, 45}, {"CONTINUE", "CONTINUE GAME", "Export Team", "Career League"}},
        {EKind::BigLeft, "big left", 420, {30, 40}, {"CONTINUE", "Export Team"}},
    };
    for (const CKind& kind : kinds) {
        for (const int height : kind.heights) {
            const int top = 300;
            const std::string row = std::string(kind.name) + " " + std::to_string(height) + " px";
            int rowCell = -1, rowTop = -1;
            for (const std::string& caption : kind.captions) {
                const int left = 100;
                CScreenButton button(left, top, left + kind.width, top + height, OK_COMMAND,
                                     kind.kind == EKind::Big || kind.kind == EKind::BigLeft, caption);
                button.m_leftAligned = kind.kind == EKind::SmallLeft || kind.kind == EKind::BigLeft;
                headless::ClearDrawLog();
                button.Draw();
                const std::vector<CDrawRecord> texts = DrawnRecords(EDrawKind::Text);
                ASSERT_FALSE(texts.empty()) << row << " " << caption;
                // The caption itself is drawn last, after its shadow.
                const CDrawRecord& drawn = texts.back();
                if (rowCell < 0) {
                    rowCell = drawn.cellHeight;
                    rowTop = drawn.top;
                }
                EXPECT_EQ(drawn.cellHeight, rowCell) << row << ": \"" << caption << "\" at another size";
                EXPECT_EQ(drawn.top, rowTop) << row << ": \"" << caption << "\" on another line";
                CInkBox ink{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
                for (const CDrawRecord& record : texts) {
                    CInkBox box;
                    ASSERT_TRUE(DrawnTextInk(record, box)) << caption;
                    ink = {std::min(ink.left, box.left), std::min(ink.top, box.top), std::max(ink.right, box.right),
                           std::max(ink.bottom, box.bottom)};
                }
                // The frame's two lines: columns 0, 1, w-2, w-1 and rows 0, 1, h-1, h.
                const std::string where = row + ": \"" + caption + "\" inked rows " + std::to_string(ink.top - top) +
                                          ".." + std::to_string(ink.bottom - top);
                // A narrow button's one letter keeps a pixel off its sides.
                const int sideClear = kind.kind == EKind::Narrow ? 1 : CLEAR;
                EXPECT_GE(ink.left - (left + 2), sideClear) << where;
                EXPECT_GE((left + kind.width - 2) - ink.right, sideClear) << where;
                EXPECT_GE(ink.top - (top + 2), CLEAR) << where;
                EXPECT_GE((top + height - 1) - ink.bottom, CLEAR) << where;
            }
        }
    }
}
