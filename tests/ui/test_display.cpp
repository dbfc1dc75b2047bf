// The main window, Graphics.INI, the display start-up, the window procedure and the display
// surfaces.
#include <gtest/gtest.h>

#include "league/Park.h"
#include "platform/files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "common/randomscript.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "support/DisplayFixture.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
constexpr uint32_t RED = MakeColor(255, 0, 0);
constexpr uint32_t GREEN = MakeColor(0, 255, 0);

// The assertion returns only from this helper when saving fails. The calling test is marked failed
// but carries on, so its later pixel checks may fail as well.
void WriteBmp(const CTempFolder& folder, const std::string& name, int width, int height, uint32_t color) {
    CSurface surface(width, height);
    surface.Fill(color);
    ASSERT_TRUE(SaveBmp(surface, folder / name));
}

// Removes and dispatches messages until the script is used up.
void RunScript() {
    // The loop has no exit of its own. The exception that marks the end of the script ends it, and
    // the empty handler turns that into a normal return; another type of exception would pass
    // through to the test.
    try {
        for (;;) {
            CWindowMessage message;
            if (PeekWindowMessage(message, true))
                DispatchWindowMessage(message);
        }
    } catch (const headless::CScriptExhausted&) {
    }
}
} // namespace

// Each row starts from the reset globals, so a setting its file does not mention shows the
// default: full screen on, Direct3D off, as in the first row.
TEST(GraphicsIniTest, KeysValuesCommentsAndBadLines) {
    struct CCase {
        const char* name;
        std::string ini; // "-" for no file
        bool fullScreen;
        bool translucent;
    };
    // Only the exact value, in capitals or not, switches a key on. A blank before it, another word
    // or no value at all switches the key off, which is why " yes" takes full screen from its
    // default true to false. The overlong rows show that a long comment stays one comment to its
    // line end and that the line after a long one is still read. The odd bytes contain a zero, so
    // the string needs its length: 8 + 13 + 13 = 34.
    const CCase cases[] = {
        {"no file", "-", true, false},
        {"capitals", "FULLSCREEN MODE,YES\nUSES D3D,Yes\n", true, true},
        {"blank before the value", "fullscreen mode, yes\nuses d3d, yes\n", false, false},
        {"other value", "fullscreen mode,on\n", false, false},
        {"comment", "fullscreen mode,no\n/fullscreen mode,yes\n", false, false},
        {"last line wins", "fullscreen mode,no\nuses d3d,yes\nfullscreen mode,yes\nuses d3d,no\n", true,
         false},
        {"CRLF", "fullscreen mode,no\r\nuses d3d,yes\r\n", false, true},
        {"quoted, empty lines", "\n\n\"uses d3d\",\"yes\"\n\n", true, true},
        {"no final line end", "fullscreen mode,no", false, false},
        {"key without value", "fullscreen mode\n", false, false},
        {"overlong comment", "/" + std::string(400, 'x') + "fullscreen mode,no\n", true, false},
        {"overlong line", std::string(5000, 'k') + ",yes\nfullscreen mode,no\n", false, false},
        {"odd bytes", std::string("\xFF\x00\x01,yes\n\x80unknown,yes\nuses d3d,yes\n", 34), true, true},
    };
    for (const CCase& c : cases) {
        // Without this reset a row would inherit the previous row's settings, and the rows that
        // expect a default would depend on their order.
        ResetDisplayGlobals();
        CTempProgramFolder folder;
        if (c.ini != "-")
            folder.WriteFile("graphics.ini", c.ini); // any case of the name
        ReadGraphicsIni();
        EXPECT_EQ(g_fullScreen, c.fullScreen) << c.name;
        EXPECT_EQ(g_useDirect3D, c.translucent) << c.name;
    }
    // The last row leaves both settings on, so they are put back for whichever test runs next in
    // this process.
    ResetDisplayGlobals();
}

TEST(DisplayTest, StartUpMakesTheWindowAndEverySurface) {
    CHeadlessDisplay display;
    ASSERT_EQ(display.Open(), 0);
    EXPECT_TRUE(g_fullScreen); // no Graphics.INI
    EXPECT_FALSE(g_useDirect3D);
    EXPECT_TRUE(IsMainWindowFullScreen());
    EXPECT_EQ(GetMainWindowTitle(), "Korvane 3");
    // The raw pointers are read when the table is built, so it has to come after Open; earlier
    // they would be null. Each entry is width, then height.
    const std::pair<const CSurface*, std::pair<int, int>> sizes[] = {
        {g_backBuffer.get(), {1024, 768}},
        {g_dialogSurface.get(), {400, 237}},
        {g_backgroundSurface.get(), {1024, 768}},
        {g_menuSaveSurface.get(), {800, 750}},
        {g_buttonSurface.get(), {250, 40}},
        {g_buttonPressedSurface.get(), {250, 40}},
        {g_frameTopSurface.get(), {300, 5}},
        {g_frameLeftSurface.get(), {5, 300}},
        {g_frameBottomSurface.get(), {300, 5}},
        {g_frameRightSurface.get(), {5, 300}},
        {g_preback2Surface.get(), {250, 45}},
        {g_preback3Surface.get(), {250, 45}},
        {g_cornerTopLeftSurface.get(), {15, 15}},
        {g_cornerTopRightSurface.get(), {15, 15}},
        {g_cornerBottomLeftSurface.get(), {15, 15}},
        {g_cornerBottomRightSurface.get(), {15, 15}},
        {g_scrollTrackSurface.get(), {11, 300}},
        {g_ratingBarSurface.get(), {400, 50}},
        {g_hotSurface.get(), {300, 100}},
        {g_notSurface.get(), {300, 100}},
        {g_hofSurface.get(), {300, 150}},
        {g_bc19Surface.get(), {256, 256}},
        {g_panelTexture.get(), {256, 256}},
    };
    for (const auto& [surface, size] : sizes) {
        // The null check must stop the test, because the next line reads through the pointer.
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(std::make_pair(surface->Width(), surface->Height()), size);
    }
    std::string slots;
    // One character for each slot makes the whole pattern a single comparison. The expected string
    // has 20 characters, so a changed slot count fails here too.
    for (int slot = 0; slot < TILE_SLOT_COUNT; ++slot)
        slots += g_tileSurfaces[slot] ? 'x' : '.';
    EXPECT_EQ(slots, "xxxxxx....xx..x..x.x"); // 0-5, 10, 11, 14, 17, 19

    // A size of zero is raised to one, in either direction and by both the system and the video
    // variant. Row 4 is the last of the five and starts out black. A texture keeps its 100 by 30
    // request instead of growing to a power of two, and a width of 9000 gives null.
    const auto thin = CreateSystemSurface(0, 5);
    ASSERT_NE(thin, nullptr);
    EXPECT_EQ(thin->Width(), 1);
    EXPECT_EQ(thin->Height(), 5);
    EXPECT_EQ(thin->Pixel(0, 4), COLOR_BLACK);
    EXPECT_EQ(CreateVideoSurface(3, 0)->Height(), 1);
    EXPECT_EQ(CreateTextureSurface(100, 30)->Width(), 100);
    EXPECT_EQ(CreateSystemSurface(9000, 10), nullptr);

    ReleaseGraphics();
    EXPECT_FALSE(IsMainWindowOpen());
    EXPECT_EQ(g_backBuffer, nullptr);
    EXPECT_EQ(g_tileSurfaces[19], nullptr);
    ReleaseGraphics(); // twice is harmless
}

TEST(DisplayTest, WindowOnSmallAndLargeDesktops) {
    struct CCase {
        int desktopWidth, desktopHeight, width, height;
        double scale;
    };
    // The window takes the desktop's size when that is smaller than 1024 by 768 and stops at that
    // size on a larger one. The scale turns window pixels into the 1024 by 768 screen: 1024 / 800
    // and 768 / 600 are both 1.28.
    const CCase cases[] = {
        {800, 600, 800, 600, 1.28}, {1280, 1024, 1024, 768, 1.0}, {1024, 768, 1024, 768, 1.0}};
    for (const CCase& c : cases) {
        CDisplayOptions options;
        options.graphicsIni = "fullscreen mode,no\n";
        options.desktopWidth = c.desktopWidth;
        options.desktopHeight = c.desktopHeight;
        options.fonts = false;
        CHeadlessDisplay display(options);
        ASSERT_EQ(display.Open(), 0);
        EXPECT_FALSE(IsMainWindowFullScreen());
        EXPECT_EQ(g_windowWidth, c.width);
        EXPECT_EQ(g_windowHeight, c.height);
        EXPECT_DOUBLE_EQ(g_mouseScaleX, c.scale);
        EXPECT_DOUBLE_EQ(g_mouseScaleY, c.scale);
        // The middle of the window has to land on the middle of the screen whatever the window's
        // size: on the small desktop 400 * 1.28 = 512 and 300 * 1.28 = 384.
        headless::ClickWindowPixel(c.width / 2, c.height / 2);
        ASSERT_TRUE(PollLeftClick());
        EXPECT_EQ(GetMouseX(), 512);
        EXPECT_EQ(GetMouseY(), 384);
    }
}

TEST(DisplayTest, FailuresGiveTheirExitCodesAndMessages) {
    CHeadlessDisplay display;
    ::testing::internal::CaptureStderr();
    headless::FailWindowCreation();
    EXPECT_EQ(display.Open(), -1);
    // The first start stopped half way, so its remains are released before the same display is
    // opened again.
    ReleaseGraphics();
    headless::FailPresentTarget();
    // Code -2 belongs to the step after the window, so this start must have got past window
    // creation: the failure asked for above counted for one attempt.
    EXPECT_EQ(display.Open(), -2);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("SDL_CreateWindow: "), std::string::npos);
    EXPECT_NE(errors.find("InitApp: Error  Init Windows\n"), std::string::npos);
    EXPECT_NE(errors.find("SDL_CreateRenderer: "), std::string::npos);
    EXPECT_NE(errors.find("InitApp: Error InitDirectDraw\n"), std::string::npos);
}

TEST(DisplayTest, WindowProcedureTurnsMessagesIntoState) {
    CHeadlessDisplay display({"fullscreen mode,no\n"});
    ASSERT_EQ(display.Open(), 0);
    // Counts are compared with this starting value, since opening the display may already have
    // presented.
    const uint64_t presents = headless::PresentCount();
    MainWindowProc({WM_LBUTTONDOWN, 0, 1, 1});
    MainWindowProc({WM_LBUTTONDOWN, 0, 1, 1}); // held: no second present
    EXPECT_TRUE(g_leftButtonDown);
    EXPECT_EQ(headless::PresentCount(), presents + 1);
    MainWindowProc({WM_LBUTTONUP, 0, 1, 1});
    EXPECT_FALSE(g_leftButtonDown);
    EXPECT_EQ(headless::PresentCount(), presents + 2);
    MainWindowProc({WM_RBUTTONDOWN, 0, 1, 1});
    EXPECT_TRUE(g_rightButtonDown);
    MainWindowProc({WM_RBUTTONUP, 0, 1, 1});
    EXPECT_FALSE(g_rightButtonDown);

    // The paint inside the batch presents nothing, so the count stays at 2. Ending the batch
    // presents once and the paint after it once more, which makes 4.
    BeginScreenBatch();
    MainWindowProc({WM_PAINT, 0, 0, 0});
    EXPECT_EQ(headless::PresentCount(), presents + 2);
    EndScreenBatch();
    MainWindowProc({WM_PAINT, 0, 0, 0});
    EXPECT_EQ(headless::PresentCount(), presents + 4);

    // A window is never restored.
    headless::Activate();
    headless::Minimize();
    headless::Activate();
    RunScript();
    EXPECT_EQ(g_command, CMD_NONE);
    EXPECT_FALSE(g_surfacesLost);

    headless::Close();
    RunScript();
    EXPECT_EQ(g_command, CMD_QUIT);
}

TEST(DisplayTest, FullScreenRegainedReloadsTheBitmapsAndAsksForARedraw) {
    CHeadlessDisplay display;
    // The picture has to exist before Open, which loads the bitmaps. It is 64 by 48, so a red
    // pixel in the far corner at 1023, 767 also shows that it was scaled to the whole background.
    WriteBmp(display.Folder(), "Graphics/default.bmp", 64, 48, RED);
    ASSERT_EQ(display.Open(), 0);
    EXPECT_EQ(g_backgroundSurface->Pixel(1023, 767), RED);

    headless::Minimize(); // while the window is being made: no restore
    headless::Activate();
    RunScript();
    EXPECT_EQ(g_command, CMD_NONE);
    EXPECT_FALSE(g_redrawAfterRestore);

    // Green stands for contents that are not in the file. Red at the end can then only come from
    // loading the bitmap again.
    g_backgroundSurface->Fill(GREEN); // a ballpark picture
    headless::Minimize();
    // The script is run between the two events so that the lost state can be seen; activation
    // clears it again.
    RunScript();
    EXPECT_TRUE(g_surfacesLost);
    headless::Activate();
    RunScript();
    EXPECT_EQ(g_command, CMD_REDRAW);
    EXPECT_TRUE(g_redrawAfterRestore);
    EXPECT_FALSE(g_surfacesLost);
    EXPECT_EQ(g_backgroundSurface->Pixel(0, 0), RED);
}

TEST(DisplayTest, ParkBackgroundNamesAreCheckedAndParkZeroIsRandom) {
    CHeadlessDisplay display;
    ASSERT_EQ(display.Open(), 0);
    g_backgroundSurface->Fill(GREEN);
    randomtest::Seed(7);
    randomtest::RecordRanges();
    // Recording shows which random numbers are asked for: park 0 draws one with a range of 30, and
    // a park given by number draws none.
    LoadParkBackground(0);
    EXPECT_EQ(randomtest::TakeRequestedRanges(), std::vector<int>{30});
    LoadParkBackground(4); // no Park.dat: no picture
    EXPECT_TRUE(randomtest::TakeRequestedRanges().empty());
    EXPECT_EQ(g_backgroundSurface->Pixel(512, 384), GREEN);
    randomtest::Reset();

    // Park 2's record names a picture of another size: it is scaled to the background.
    CSurface picture(64, 48);
    // The top byte is left at zero here, and the check after loading masks that byte off, so only
    // the three colour bytes are compared.
    picture.Fill(0x00FF0000u);
    ASSERT_TRUE(CreateFolders(ProgramPath("graphics")));
    ASSERT_TRUE(SaveBmp(picture, ProgramPath("graphics/park2.bmp")));
    CPark park;
    park.SetPictureFile("park2.bmp");
    ASSERT_TRUE(park.Save(2));
    LoadParkBackground(3); // a park without a record
    EXPECT_EQ(g_backgroundSurface->Pixel(512, 384), GREEN);
    LoadParkBackground(2);
    EXPECT_EQ(g_backgroundSurface->Pixel(512, 384) & 0xFFFFFFu, 0xFF0000u);
    park.SetPictureFile("../park2.bmp");
    ASSERT_TRUE(park.Save(2));
    // The load before this one left the background red. It is made green again so that an
    // unchanged surface can be told from a loaded one.
    g_backgroundSurface->Fill(GREEN);
    LoadParkBackground(2);
    EXPECT_EQ(g_backgroundSurface->Pixel(512, 384), GREEN);

    // The path is built from the name alone, and no park1.bmp was written here. A name may have 20
    // characters; the one with 21 is refused with an empty string, as are folder steps,
    // separators, drive letters and control characters.
    EXPECT_EQ(ParkPicturePath("park1.bmp"), g_programFolder + "Graphics/park1.bmp");
    EXPECT_EQ(ParkPicturePath("12345678901234567890"), g_programFolder + "Graphics/12345678901234567890");
    for (const char* bad : {"", "123456789012345678901", "../park.bmp", "sub/park.bmp", "..", "/etc/passwd",
                            "c:\\park.bmp", "park\x01.bmp"})
        EXPECT_EQ(ParkPicturePath(bad), "") << bad;
}

// The one test with a real window: under Xvfb (scripts/test) or on a desktop.
TEST(DisplaySmokeTest, RealWindowOpensPresentsAndEndsALoopWhenClosed) {
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "no X display: run the tests through scripts/test (Xvfb)";
#if defined(__SANITIZE_ADDRESS__)
    // The system's GL driver leaks a little and is unloaded before the leak check could name
    // it for the suppressions; what it allocates here is not ours.
    __lsan::ScopedDisabler systemLibrariesLeak;
#endif
    CDisplayOptions options;
    options.graphicsIni = "fullscreen mode,no\nuses d3d,yes\n";
    options.realDisplay = true;
    CHeadlessDisplay display(options);
    ASSERT_EQ(display.Open(), 0);
    EXPECT_FALSE(IsMainWindowFullScreen());
    EXPECT_EQ(GetMainWindowTitle(), "Korvane 3");
    const CDisplayGeometry geometry = GetDisplayGeometry();
    EXPECT_EQ(geometry.windowWidth, 1024);
    EXPECT_EQ(geometry.windowHeight, 768);

    // The batch holds back presenting until the whole picture is drawn, and its end shows it.
    BeginScreenBatch();
    g_colorIndex = 17;
    FillBox(0, 0, 1024, 768);
    // The tile is filled before it is selected, because selecting brings its pixels into the panel
    // texture. The panel is centred: 212 + 600 + 212 = 1024 and 234 + 300 + 234 = 768.
    g_tileSurfaces[0]->Fill(MakeColor(30, 90, 160));
    SelectPanelTile(0);
    DrawPanel(212, 234, 600, 300, 200);
    SelectFontIndex(2);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(6);
    DrawShadowedText(512, 300, "Korvane 3");
    SelectFontIndex(1);
    SetTextColorIndex(100);
    DrawScreenText(512, 360, "The window opens, presents and closes.");
    EndScreenBatch();
    EXPECT_GE(headless::PresentCount(), 1u);

    headless::Close();
    int passes = 0;
    for (;;) { // a screen loop
        // The command is cleared at the start of a pass and tested at its end, so a quit set by
        // any call in between is seen in that same pass. Clearing it after the dispatch would lose
        // the quit and the loop would go on.
        g_command = CMD_NONE;
        LoopIdleHook();
        PollLeftClick();
        CWindowMessage message;
        if (PeekWindowMessage(message, true))
            DispatchWindowMessage(message);
        ++passes;
        if (g_command == CMD_QUIT)
            break;
    }
    EXPECT_GT(passes, 0);
    // The picture goes to the current directory and is left there after the test; the absolute
    // path makes the printed line enough to find it.
    const std::string screenshot = std::filesystem::absolute("korvane-window.bmp").string();
    ASSERT_TRUE(headless::SaveBackBuffer(screenshot));
    std::printf("The window's picture: %s\n", screenshot.c_str());
}
