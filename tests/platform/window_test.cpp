// The window's geometry, the conversion of input into messages, and the scripted harness.
#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace {
// Filled by RecordMessage, the window procedure that Open installs. The vector outlives a test, so
// Open empties it, as its last step, to drop what opening the window may have recorded too.
std::vector<CWindowMessage> g_dispatched;
void RecordMessage(const CWindowMessage& message) { g_dispatched.push_back(message); }

class WindowTest : public ::testing::Test {
protected:
    // headless::Start comes first because OpenMainWindow sizes the window by the desktop given
    // there. The return type has to be void for ASSERT_TRUE to compile.
    void Open(int desktopWidth = 1024, int desktopHeight = 768, bool fullScreen = false) {
        headless::COptions options;
        options.desktopWidth = desktopWidth;
        options.desktopHeight = desktopHeight;
        headless::Start(options);
        ASSERT_TRUE(OpenMainWindow("Test", fullScreen, "/no/icon.bmp"));
        ASSERT_TRUE(CreatePresentTarget());
        SetWindowProcedure(RecordMessage);
        g_dispatched.clear();
    }
    void TearDown() override {
        SetWindowProcedure(nullptr);
        headless::Stop();
    }
    // Removes messages until the script is used up.
    static std::vector<CWindowMessage> Drain() {
        // The loop's way out is CScriptExhausted. A poll that returns false is a pause between
        // steps, not the end, so it is passed over. The vector stands outside the try block and
        // keeps what was collected before the throw.
        std::vector<CWindowMessage> messages;
        try {
            for (;;) {
                CWindowMessage message;
                if (PeekWindowMessage(message, true))
                    messages.push_back(message);
            }
        } catch (const headless::CScriptExhausted&) {
        }
        return messages;
    }
};
} // namespace

// Found by argument lookup: the message type lives in the global namespace.
static bool operator==(const CWindowMessage& a, const CWindowMessage& b) {
    return a.message == b.message && a.key == b.key && a.x == b.x && a.y == b.y;
}
// gtest prints the messages with this when a comparison of vectors fails; without it they would
// appear as raw bytes.
static std::ostream& operator<<(std::ostream& out, const CWindowMessage& m) {
    return out << "{" << m.message << ", " << m.key << ", " << m.x << ", " << m.y << "}";
}

TEST(DisplayGeometryTest, WindowAndPictureFitTheDesktop) {
    struct CCase {
        bool fullScreen;
        int desktopWidth, desktopHeight;
        CDisplayGeometry expected;
    };
    // In full screen the picture is the largest centred 4:3 area: 1080 * 4 / 3 = 1440 wide with
    // (1920 - 1440) / 2 = 240 to its left, or 1280 * 3 / 4 = 960 high with (1024 - 960) / 2 = 32
    // above. In a window the picture fills the window, even at 1024 x 600.
    const CCase cases[] = {
        {false, 1024, 768, {1024, 768, 0, 0, 1024, 768}},
        {false, 1280, 1024, {1024, 768, 0, 0, 1024, 768}},
        {false, 800, 600, {800, 600, 0, 0, 800, 600}},
        {false, 1280, 600, {1024, 600, 0, 0, 1024, 600}}, // only the height shrinks
        {false, 640, 480, {640, 480, 0, 0, 640, 480}},    // largest 4:3 that fits
        {false, 1000, 1000, {1000, 750, 0, 0, 1000, 750}},
        {true, 1024, 768, {1024, 768, 0, 0, 1024, 768}},
        {true, 1920, 1080, {1920, 1080, 240, 0, 1440, 1080}},
        {true, 1280, 1024, {1280, 1024, 0, 32, 1280, 960}},
    };
    for (const CCase& c : cases) {
        const CDisplayGeometry g = ComputeDisplayGeometry(c.fullScreen, c.desktopWidth, c.desktopHeight);
        const CDisplayGeometry& e = c.expected;
        EXPECT_EQ(std::vector<int>({g.windowWidth, g.windowHeight, g.pictureLeft, g.pictureTop,
                                    g.pictureWidth, g.pictureHeight}),
                  std::vector<int>({e.windowWidth, e.windowHeight, e.pictureLeft, e.pictureTop,
                                    e.pictureWidth, e.pictureHeight}))
            << c.fullScreen << " " << c.desktopWidth << "x" << c.desktopHeight;
    }
    const CDisplayGeometry small = ComputeDisplayGeometry(false, 800, 600);
    // 400 * 1024 / 800 = 512. In full screen the left bar comes off first: (960 - 240) * 1024 /
    // 1440 = 512, while (100 - 240) * 1024 / 1440 is about -99.6, cut towards zero to -99.
    EXPECT_EQ(WindowToLogicalX(small, 400), 512);
    EXPECT_EQ(WindowToLogicalY(small, 300), 384);
    const CDisplayGeometry wide = ComputeDisplayGeometry(true, 1920, 1080);
    EXPECT_EQ(WindowToLogicalX(wide, 240 + 720), 512);
    EXPECT_EQ(WindowToLogicalX(wide, 100), -99); // left of the picture: the fraction is dropped
}

TEST_F(WindowTest, InputBecomesMessagesInOrder) {
    Open();
    headless::Key('A');
    headless::Type("\xE9 ");
    headless::Key(VK_RETURN);
    headless::Click(10, 20, 30, 40);
    headless::RightClick(5, 6);
    headless::Close();
    // Key 'A' types a lower-case 'a'. The typed 0xE9 has key 0 and arrives as 0xE9, not as a
    // negative char. The mouse position stays with later messages, which is why WM_CLOSE carries
    // 5, 6.
    const std::vector<CWindowMessage> expected = {
        {WM_KEYDOWN, 'A', 0, 0},       {WM_CHAR, 'a', 0, 0},        {WM_KEYUP, 'A', 0, 0},
        {WM_KEYDOWN, 0, 0, 0},         {WM_CHAR, 0xE9, 0, 0},       {WM_KEYUP, 0, 0, 0},
        {WM_KEYDOWN, VK_SPACE, 0, 0},  {WM_CHAR, ' ', 0, 0},        {WM_KEYUP, VK_SPACE, 0, 0},
        {WM_KEYDOWN, VK_RETURN, 0, 0}, {WM_KEYUP, VK_RETURN, 0, 0}, // Enter types no character
        {WM_MOUSEMOVE, 0, 10, 20},     {WM_LBUTTONDOWN, 0, 10, 20}, {WM_MOUSEMOVE, 0, 30, 40},
        {WM_LBUTTONUP, 0, 30, 40},     {WM_MOUSEMOVE, 0, 5, 6},     {WM_RBUTTONDOWN, 0, 5, 6},
        {WM_RBUTTONUP, 0, 5, 6},       {WM_CLOSE, 0, 5, 6},
    };
    EXPECT_EQ(Drain(), expected);
}

// A real display sends input of its own whenever the system gets round to it (its pointer over
// the window as the window opens): none of it reaches the program, before a step or while a
// button is held, so a script plays the same on any machine.
TEST_F(WindowTest, OnlyTheScriptsInputReachesTheProgram) {
    Open();
    headless::SystemPointerMove(512, 384);
    headless::SystemKey('Z');
    headless::Click(10, 20);
    // Taking one message by itself leaves the rest of the click waiting, so the second system move
    // arrives in the middle of it.
    std::vector<CWindowMessage> messages(1);
    ASSERT_TRUE(PeekWindowMessage(messages[0], true));
    headless::SystemPointerMove(512, 384);
    for (const CWindowMessage& message : Drain())
        messages.push_back(message);
    const std::vector<CWindowMessage> expected = {
        {WM_MOUSEMOVE, 0, 10, 20}, {WM_LBUTTONDOWN, 0, 10, 20}, {WM_LBUTTONUP, 0, 10, 20}};
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(LastMessageX(), 10);
}

TEST_F(WindowTest, TypedControlCharactersFollowTheirKeys) {
    Open();
    // The literal is split because \x1BA would be read as one longer hex escape. Tab produces a
    // WM_CHAR; backspace and escape do not.
    headless::Type("\t\b\x1B"
                   "A");
    const std::vector<CWindowMessage> expected = {
        {WM_KEYDOWN, VK_TAB, 0, 0},  {WM_CHAR, '\t', 0, 0},     {WM_KEYUP, VK_TAB, 0, 0},
        {WM_KEYDOWN, VK_BACK, 0, 0}, {WM_KEYUP, VK_BACK, 0, 0}, {WM_KEYDOWN, VK_ESCAPE, 0, 0},
        {WM_KEYUP, VK_ESCAPE, 0, 0}, {WM_KEYDOWN, 'A', 0, 0},   {WM_CHAR, 'A', 0, 0},
        {WM_KEYUP, 'A', 0, 0},
    };
    EXPECT_EQ(Drain(), expected);
}

TEST_F(WindowTest, StepsArePlayedOnePollAtATimeWithTimeBetween) {
    Open();
    headless::Key('X');
    headless::Advance(50);
    headless::Close();
    // Polling drives the clock. It stands still while messages wait; the first poll that finds
    // none returns false and adds 1 ms; the next plays the Advance step, 50 ms more, which makes
    // 51. The poll after that plays the close.
    const uint32_t start = GetTickCount();
    CWindowMessage message;
    ASSERT_TRUE(PeekWindowMessage(message, false)); // plays the key
    EXPECT_EQ(message.message, WM_KEYDOWN);
    ASSERT_TRUE(PeekWindowMessage(message, true)); // not removed before
    EXPECT_EQ(message.message, WM_KEYDOWN);
    ASSERT_TRUE(PeekWindowMessage(message, true));
    ASSERT_TRUE(PeekWindowMessage(message, true));
    EXPECT_EQ(message.message, WM_KEYUP);
    EXPECT_EQ(GetTickCount(), start);
    EXPECT_FALSE(PeekWindowMessage(message, true)); // the pause after a step
    EXPECT_EQ(GetTickCount(), start + 1);
    EXPECT_FALSE(PeekWindowMessage(message, true)); // the 50 ms step
    EXPECT_EQ(GetTickCount(), start + 51);
    ASSERT_TRUE(PeekWindowMessage(message, true));
    EXPECT_EQ(message.message, WM_CLOSE);
    EXPECT_EQ(headless::StepsLeft(), 0u);
    // Even after the last step one poll returns false for the pause. The poll after it throws,
    // which is what ends Drain.
    EXPECT_FALSE(PeekWindowMessage(message, true));
    EXPECT_THROW(PeekWindowMessage(message, true), headless::CScriptExhausted);
}

TEST_F(WindowTest, PositionsFollowTheLastMessageRetrievedAndTheScale) {
    Open(800, 600);
    EXPECT_EQ(GetDisplayGeometry().windowWidth, 800);
    headless::ClickWindowPixel(400, 300);
    headless::Key('Q');
    CWindowMessage message;
    // Peeking without removal is enough to update LastMessageX and LastMessageY. Window pixel 400,
    // 300 at 800 x 600 is 512, 384 on the logical 1024 x 768.
    ASSERT_TRUE(PeekWindowMessage(message, false));
    EXPECT_EQ(message.message, WM_LBUTTONDOWN);
    EXPECT_EQ(LastMessageX(), 512);
    EXPECT_EQ(LastMessageY(), 384);
    DispatchWindowMessage(message);
    ASSERT_EQ(g_dispatched.size(), 1u);
    EXPECT_EQ(g_dispatched[0].message, WM_LBUTTONDOWN);
    const std::vector<CWindowMessage> rest = Drain();
    // The button press was peeked and dispatched but not removed, so it is still in the queue:
    // press, release, then the key's down, character and up.
    ASSERT_EQ(rest.size(), 5u);
    EXPECT_EQ(rest[3].message, WM_CHAR); // a key carries the mouse position too
    EXPECT_EQ(rest[3].x, 512);
}

TEST_F(WindowTest, WindowEventsAndFailures) {
    Open(1920, 1080, true);
    EXPECT_TRUE(IsMainWindowFullScreen());
    EXPECT_EQ(GetDisplayGeometry().pictureWidth, 1440);
    EXPECT_EQ(GetMainWindowTitle(), "Test");
    headless::Minimize();
    headless::Activate();
    headless::Expose();
    headless::Press(1, 1);
    const std::vector<CWindowMessage> messages = Drain();
    std::vector<int> kinds;
    for (const CWindowMessage& m : messages)
        kinds.push_back(m.message);
    EXPECT_EQ(kinds, (std::vector<int>{WM_SIZE, WM_ACTIVATE, WM_PAINT, WM_MOUSEMOVE, WM_LBUTTONDOWN}));
    CloseMainWindow();
    EXPECT_FALSE(IsMainWindowOpen());

    ::testing::internal::CaptureStderr();
    // The refusal lasts for one call, so the second OpenMainWindow succeeds and
    // CreatePresentTarget has a window when it is made to fail in turn.
    headless::FailWindowCreation();
    EXPECT_FALSE(OpenMainWindow("Test", false, ""));
    EXPECT_TRUE(OpenMainWindow("Test", false, "")); // only the next one fails
    headless::FailPresentTarget();
    EXPECT_FALSE(CreatePresentTarget());
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("SDL_CreateWindow: The test refused the window."), std::string::npos) << errors;
    EXPECT_NE(errors.find("SDL_CreateRenderer: "), std::string::npos) << errors;
}

// The frame the screen showed when the script ran dry stays as it was, whatever is drawn
// after it (a screen that ends may draw over itself as it unwinds).
TEST_F(WindowTest, TheFrameWhenTheScriptRanDryIsKept) {
    Open();
    CSurface backBuffer(4, 3);
    SetBackBuffer(&backBuffer);
    headless::ForgetFrameWhenScriptRanDry();
    EXPECT_EQ(headless::FrameWhenScriptRanDry(), nullptr);
    backBuffer.Fill(MakeColor(10, 20, 30));
    CWindowMessage message;
    // With no step in the script the very first poll throws, and that is the moment whose frame is
    // kept.
    EXPECT_THROW(PeekWindowMessage(message, true), headless::CScriptExhausted);
    backBuffer.Fill(MakeColor(200, 200, 200));
    // The repaint just before shows that this is a copy of the pixels and not the back buffer
    // itself.
    const CSurface* dry = headless::FrameWhenScriptRanDry();
    ASSERT_NE(dry, nullptr);
    EXPECT_EQ(dry->Width(), 4);
    EXPECT_EQ(dry->Pixel(3, 2), MakeColor(10, 20, 30));
    headless::ForgetFrameWhenScriptRanDry();
    EXPECT_EQ(headless::FrameWhenScriptRanDry(), nullptr);
    // The back buffer is a local of this test, so it is detached before it goes out of scope;
    // otherwise a dangling pointer would stay registered.
    SetBackBuffer(nullptr);
}
