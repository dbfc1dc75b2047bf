// The drawing kit: colours, boxes and lines, blits, panels, the gauge, presenting, fonts and
// text, bitmaps and logos.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "common/helpers.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "support/DisplayFixture.h"
#include "ui/display.h"
#include "ui/drawing.h"

namespace {
constexpr uint32_t RED = MakeColor(255, 0, 0);
constexpr uint32_t GREEN = MakeColor(0, 255, 0);
constexpr uint32_t BLUE = MakeColor(0, 0, 255);

// Tests call Open to get a display with the settings they need, and may call it again for another
// start. The helpers then judge the result in two ways: by the log of drawing calls and by the
// pixels of the back buffer.
class DrawingTest : public ::testing::Test {
protected:
    void Open(const std::string& ini = "", bool fonts = true) {
        CDisplayOptions options;
        options.graphicsIni = ini;
        options.fonts = fonts;
        // The old display has to be gone before the next one is built. The assignment alone would
        // construct the new one first and destroy the old one afterwards, while both work on the
        // same global surfaces.
        m_display.reset();
        m_display = std::make_unique<CHeadlessDisplay>(options);
        ASSERT_EQ(m_display->Open(), 0);
        // DrawnExtent takes black as its default background, so a test starts from a screen that
        // counts as empty.
        g_backBuffer->Fill(COLOR_BLACK);
    }
    void WriteBmp(const std::string& name, int width, int height, uint32_t color) {
        CSurface surface(width, height);
        surface.Fill(color);
        ASSERT_TRUE(SaveBmp(surface, m_display->Folder() / name));
    }
    // Copies the records of one kind and keeps them in drawing order, so a test can also check
    // what was drawn first.
    static std::vector<CDrawRecord> Logged(EDrawKind kind) {
        std::vector<CDrawRecord> records;
        for (const CDrawRecord& record : headless::DrawLog())
            if (record.kind == kind)
                records.push_back(record);
        return records;
    }
    // Left, top, right and bottom of everything that differs from the background, or all -1.
    static std::vector<int> DrawnExtent(uint32_t background = COLOR_BLACK) {
        // The scan goes row by row. The first differing pixel sets all four values, and since y
        // never decreases after that, the current row is always the bottom one and needs no
        // maximum. Right and bottom are the last drawn pixels themselves, not one past them.
        std::vector<int> extent{-1, -1, -1, -1};
        for (int y = 0; y < g_backBuffer->Height(); ++y)
            for (int x = 0; x < g_backBuffer->Width(); ++x)
                if (g_backBuffer->Pixel(x, y) != background) {
                    if (extent[0] < 0)
                        extent = {x, y, x, y};
                    extent = {std::min(extent[0], x), std::min(extent[1], y), std::max(extent[2], x), y};
                }
        return extent;
    }
    // A pointer, so that Open can replace the display, and so that a test can build one itself and
    // prepare its folder before the start.
    std::unique_ptr<CHeadlessDisplay> m_display;
};
} // namespace

TEST_F(DrawingTest, ColourIndicesOfBoxesLinesAndText) {
    Open();
    EXPECT_EQ(ColorIndexToRgb(0), MakeColor(10, 10, 10));
    EXPECT_EQ(ColorIndexToRgb(5), MakeColor(80, 110, 110));
    EXPECT_EQ(ColorIndexToRgb(18), MakeColor(240, 240, 255));
    // Indices past the table and negative ones all read as white instead of failing.
    for (const int white : {19, 20, 100, -1})
        EXPECT_EQ(ColorIndexToRgb(white), COLOR_WHITE) << white;

    // Drawing a box writes the corrected index 19 into the global, so each pass has to set its own
    // bad value again.
    for (const int index : {100, 20, -4}) {
        g_colorIndex = index;
        FillBox(0, 0, 10, 10);
        EXPECT_EQ(g_colorIndex, 19) << index; // written back
        EXPECT_EQ(g_backBuffer->Pixel(5, 5), COLOR_WHITE);
    }
    g_colorIndex = 100;
    DrawLine(0, 20, 5, 20);
    EXPECT_EQ(g_colorIndex, 19);
    EXPECT_EQ(g_backBuffer->Pixel(0, 20), COLOR_WHITE);

    SetTextColorIndex(100);
    SelectFontIndex(2);
    DrawScreenText(100, 100, "W");
    // Text differs from boxes and lines here: the index asked for stays as it was, although it is
    // drawn as white.
    EXPECT_EQ(GetTextColorIndex(), 100);
    bool white = false;
    // The edges of a letter are blended with the background, so the search is for a single pixel
    // of full white rather than for a shape.
    for (int y = 100; y < 130; ++y)
        for (int x = 100; x < 130; ++x)
            white = white || g_backBuffer->Pixel(x, y) == COLOR_WHITE;
    EXPECT_TRUE(white);
}

TEST_F(DrawingTest, BoxesCoverTheirCellsAndLinesOmitTheEnd) {
    Open();
    g_backBuffer->Fill(GREEN);
    g_colorIndex = 2;
    // Right and bottom are not part of the box: corners 10, 10 and 20, 15 cover columns 10 to 19
    // and rows 10 to 14. The background is green because the outline is black and would not show
    // up on black.
    FillBox(10, 10, 20, 15);
    EXPECT_EQ(DrawnExtent(GREEN), (std::vector<int>{10, 10, 19, 14}));
    EXPECT_EQ(g_backBuffer->Pixel(10, 10), COLOR_BLACK); // the pure black outline
    EXPECT_EQ(g_backBuffer->Pixel(19, 14), COLOR_BLACK);
    EXPECT_EQ(g_backBuffer->Pixel(15, 12), ColorIndexToRgb(2));
    g_backBuffer->Fill(GREEN);
    FillBox(20, 15, 10, 10); // reversed corners: the same box
    EXPECT_EQ(g_backBuffer->Pixel(10, 10), COLOR_BLACK);
    EXPECT_EQ(g_backBuffer->Pixel(20, 12), GREEN);

    g_backBuffer->Fill(COLOR_BLACK);
    g_colorIndex = 6;
    // The end point is left out, so a line from 100 to 110 colours the ten pixels 100 to 109.
    DrawLine(100, 50, 110, 50);
    EXPECT_EQ(DrawnExtent(), (std::vector<int>{100, 50, 109, 50}));
    // The bottom line starts at the right corner and runs to the left. That is why pixel 210, 205
    // is drawn although lines omit their end; the inside of the frame stays untouched.
    DrawFrame(200, 200, 210, 205);
    EXPECT_EQ(g_backBuffer->Pixel(210, 205), ColorIndexToRgb(6)); // start of the bottom line
    EXPECT_EQ(g_backBuffer->Pixel(205, 202), COLOR_BLACK);
}

TEST_F(DrawingTest, GaugeCoversWhatIsNotFilled) {
    Open();
    struct CCase {
        int value, max, coveredFrom; // -1: nothing covered
    };
    // With a maximum of 5 the values have their own steps: 1 fills 0.1 of the width, 2 fills 0.25,
    // 3 fills 0.5 and 4 fills 0.75, so 2 of 5 is covered from 100 + 400 * 0.25 = 200. Other maxima
    // are proportional: 7 of 10 gives 100 + 280 = 380, and 1 of 3 gives 100 + 133 = 233. A
    // negative value counts as empty, and one above the maximum as full.
    const CCase cases[] = {
        {3, 5, 100 + RoundToInt(400 * 0.5)},
        {1, 5, 140},
        {2, 5, 200},
        {4, 5, 400},
        {0, 5, 100},
        {7, 10, 380},
        {5, 5, -1},
        {9, 5, -1},
        {-3, 5, 100},
        {1, 3, 233},
    };
    for (const CCase& c : cases) {
        // The log is emptied for each case, because the counts below are those of a single gauge.
        headless::ClearDrawLog();
        DrawGaugeBar(100, 200, 400, 50, c.value, c.max);
        const std::vector<CDrawRecord> blits = Logged(EDrawKind::Blit);
        // The full bar is drawn every time, and the unfilled part is then hidden under a box of
        // colour 0 that reaches to the right edge, 100 + 400 = 500. A full gauge needs no box.
        ASSERT_EQ(blits.size(), 1u);
        EXPECT_EQ(blits[0].surface, g_ratingBarSurface.get());
        const std::vector<CDrawRecord> boxes = Logged(EDrawKind::Box);
        if (c.coveredFrom < 0) {
            EXPECT_TRUE(boxes.empty()) << c.value << " of " << c.max;
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u) << c.value << " of " << c.max;
        EXPECT_EQ(
            std::vector<int>({boxes[0].left, boxes[0].top, boxes[0].right, boxes[0].bottom, boxes[0].color}),
            std::vector<int>({c.coveredFrom, 200, 500, 250, 0}))
            << c.value << " of " << c.max;
    }
}

TEST_F(DrawingTest, KeyedBlitsStretchAndTheirKeys) {
    Open();
    CSurface picture(4, 4);
    picture.Fill(RED);
    picture.SetPixel(0, 0, COLOR_BLACK);
    // A size of 1023 by 767 at the origin is taken as the whole screen: the log shows the right
    // and bottom edges at 1024 and 768, and the last pixel is covered.
    BlitSurfaceKeyed(&picture, 0, 0, 1023, 767, 1000); // the whole screen
    EXPECT_EQ(g_backBuffer->Pixel(1023, 767), RED);
    EXPECT_EQ(g_backBuffer->Pixel(0, 0), COLOR_BLACK); // copied: key 1000 is opaque
    const std::vector<CDrawRecord> blits = Logged(EDrawKind::Blit);
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(std::vector<int>({blits[0].right, blits[0].bottom, blits[0].key}),
              std::vector<int>({1024, 768, 1000}));

    g_backBuffer->Fill(GREEN);
    // Each of the 4 by 4 source pixels becomes 2 by 2 here. The black one covers 10 and 11 in both
    // directions and lets the green through, red begins at 12, and 18 is already outside.
    BlitSurfaceKeyed(&picture, 10, 10, 8, 8, 0);
    EXPECT_EQ(g_backBuffer->Pixel(10, 10), GREEN); // pure black: transparent
    EXPECT_EQ(g_backBuffer->Pixel(12, 12), RED);
    EXPECT_EQ(g_backBuffer->Pixel(18, 18), GREEN);
    // A null surface draws nothing. The second blit reaches far over three edges of the screen but
    // begins at row 700, so the top left pixel has to stay green.
    BlitSurfaceKeyed(nullptr, 0, 0, 100, 100, 0);
    BlitSurfaceKeyed(&picture, -2000, 700, 5000, 5000, 0);
    EXPECT_EQ(g_backBuffer->Pixel(0, 0), GREEN);
}

TEST_F(DrawingTest, PanelTilesWithAndWithoutTranslucency) {
    for (const bool translucent : {false, true}) {
        // The display is opened anew for each mode, because translucency comes from the
        // Graphics.INI read at the start.
        Open(translucent ? "uses d3d,yes\n" : "");
        g_tileSurfaces[19]->Fill(COLOR_WHITE);
        g_tileSurfaces[19]->SetPixel(0, 0, COLOR_BLACK);
        // An index past the slots selects the last one, 19. The two calls after it, for an empty
        // slot and for a negative index, leave the texture as it is.
        SelectPanelTile(100);
        EXPECT_EQ(g_panelTexture->Pixel(5, 5), COLOR_WHITE); // slot 19 (bc20)
        SelectPanelTile(6);                                  // an empty slot: the texture stays
        SelectPanelTile(-1);
        EXPECT_EQ(g_panelTexture->Pixel(5, 5), COLOR_WHITE);

        // Alpha 0 leaves the tile invisible with translucency. Without it alpha has no effect, and
        // the tile is copied at full strength.
        DrawFramedPanel(100, 100, 256, 256, 0);
        EXPECT_EQ(g_backBuffer->Pixel(200, 200), translucent ? COLOR_BLACK : COLOR_WHITE);

        DrawTranslucentPanel(400, 100, 256, 256, 128);
        const uint32_t blended = g_backBuffer->Pixel(500, 200);
        // White at alpha 128 over black gives about 255 * 128 / 255 = 128, with one step allowed
        // for rounding.
        if (translucent)
            EXPECT_NEAR(static_cast<int>(blended & 0xFF), 128, 1);
        else
            EXPECT_EQ(blended, COLOR_WHITE);
        EXPECT_EQ(g_backBuffer->Pixel(400, 100), COLOR_BLACK); // the tile's black pixel never shows
        const std::vector<CDrawRecord> quads = Logged(EDrawKind::Quad);
        ASSERT_EQ(quads.size(), 2u);
        // The tile is set into the frame by 3 pixels at the left and right and moved down by 2:
        // 100 + 3 = 103, 356 - 3 = 353, 100 + 2 = 102 and 356 + 2 = 358. The quad is logged even
        // with alpha 0.
        EXPECT_EQ(
            std::vector<int>({quads[0].left, quads[0].top, quads[0].right, quads[0].bottom, quads[0].alpha}),
            std::vector<int>({103, 102, 353, 358, 0}));
        EXPECT_EQ(quads[1].alpha, 128);

        g_backBuffer->Fill(COLOR_BLACK);
        DrawPanel(600, 400, 100, 50, 0);
        // Drawing a panel changes the global colour index, which is left at the 4 of the light
        // edge. Code that draws a box or line afterwards has to set its own colour.
        EXPECT_EQ(g_colorIndex, 4);
        EXPECT_EQ(g_backBuffer->Pixel(650, 400), ColorIndexToRgb(4)); // light top edge
        EXPECT_EQ(g_backBuffer->Pixel(650, 450), ColorIndexToRgb(5)); // dark bottom
        EXPECT_EQ(g_backBuffer->Pixel(650, 425), COLOR_BLACK);        // alpha 0: no tile
    }
}

TEST_F(DrawingTest, BitmapFrameIsEightKeyedBlits) {
    Open();
    DrawBitmapFrame(100, 200, 300, 150);
    const std::vector<CDrawRecord> blits = Logged(EDrawKind::Blit);
    ASSERT_EQ(blits.size(), 8u);
    // The pieces go clockwise from the top left corner, with the left edge last. Each corner of 15
    // pixels begins 5 outside the panel, so the top left one spans 95 to 110 and the top edge runs
    // from there to 390. The right edge reaches down to 350, and the bottom right corner, which
    // begins at 345, is drawn over its end.
    const std::vector<std::vector<int>> expected = {
        {95, 195, 110, 210},  {110, 200, 390, 205}, {390, 195, 405, 210}, {395, 210, 400, 350},
        {390, 345, 405, 360}, {110, 350, 390, 355}, {95, 345, 110, 360},  {100, 210, 105, 345},
    };
    const CSurface* surfaces[] = {g_cornerTopLeftSurface.get(),     g_frameTopSurface.get(),
                                  g_cornerTopRightSurface.get(),    g_frameRightSurface.get(),
                                  g_cornerBottomRightSurface.get(), g_frameBottomSurface.get(),
                                  g_cornerBottomLeftSurface.get(),  g_frameLeftSurface.get()};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(std::vector<int>({blits[i].left, blits[i].top, blits[i].right, blits[i].bottom}),
                  expected[i])
            << i;
        EXPECT_EQ(blits[i].surface, surfaces[i]) << i;
        EXPECT_EQ(blits[i].key, 0);
    }
}

TEST_F(DrawingTest, PresentingAndBatches) {
    Open();
    const uint64_t start = headless::PresentCount();
    PresentScreen();
    EXPECT_EQ(headless::PresentCount(), start + 1);
    // Two requests inside a batch become one present at its end.
    BeginScreenBatch();
    PresentScreen();
    PresentScreen();
    EXPECT_EQ(headless::PresentCount(), start + 1);
    EndScreenBatch();
    EXPECT_EQ(headless::PresentCount(), start + 2);
    BeginScreenBatch();
    // This present is counted at once, as the third. The end of the batch adds the fourth although
    // nothing else was requested inside it.
    PresentScreenNow(); // presents whatever the batch says
    EndScreenBatch();
    EXPECT_EQ(headless::PresentCount(), start + 4);
    // A strip has its own counter and leaves the count of full presents alone.
    PresentScreenStrip(738, 768);
    EXPECT_EQ(headless::PresentCount(), start + 4);
    EXPECT_EQ(headless::StripPresentCount(), 1u);
}

TEST_F(DrawingTest, TeamLogosAreKeyedAndAMissingLogoDrawsNothing) {
    Open();
    g_backBuffer->Fill(GREEN);
    DrawTeamLogo(5, 10, 10, 150, 150);
    // On a green screen every pixel differs from black, so an untouched screen gives the full
    // extent. The loop after it checks the colour on a grid of every seventh pixel and stops at
    // the first wrong one.
    EXPECT_EQ(DrawnExtent(), (std::vector<int>{0, 0, 1023, 767}));
    for (int y = 0; y < 768; y += 7)
        for (int x = 0; x < 1024; x += 7)
            ASSERT_EQ(g_backBuffer->Pixel(x, y), GREEN);

    CSurface logo(150, 150);
    logo.Fill(RED);
    // The left half, 75 of 150 columns, is black. Drawn at 300 by 300 from 10, 10, that half
    // covers columns 10 to 159, so 100 is transparent and 200 is red. The logo ends at 309.
    FillSurfaceRect(logo, 0, 0, 75, 150, COLOR_BLACK);
    ASSERT_TRUE(CreateFolder(m_display->Folder() / "test.lg/LOGOS"));
    ASSERT_TRUE(SaveBmp(logo, m_display->Folder() / "test.lg/LOGOS/logo5.bmp"));
    DrawTeamLogo(5, 10, 10, 300, 300);
    EXPECT_EQ(g_backBuffer->Pixel(100, 100), GREEN); // black half: transparent
    EXPECT_EQ(g_backBuffer->Pixel(200, 200), RED);
    EXPECT_EQ(g_backBuffer->Pixel(309, 309), RED);
    EXPECT_EQ(g_backBuffer->Pixel(310, 310), GREEN);
}

TEST_F(DrawingTest, BitmapsLoadIntoTheirSurfacesScaled) {
    Open();
    WriteBmp("Graphics/raback.bmp", 40, 5, RED); // another size: scaled
    WriteBmp("graphics/BC20.BMP", 10, 10, GREEN);
    // This picture and tesb.bmp go into the same slot 1. The later load wins, which makes the
    // order inside LoadAllBitmaps part of the result.
    WriteBmp("Graphics/bc2.bmp", 10, 10, RED);
    WriteBmp("Graphics/tesb.bmp", 10, 10, BLUE);
    WriteBmp("Graphics/bc7.bmp", 10, 10, RED); // slot 6 does not exist
    m_display->Folder().WriteFile("graphics/default.bmp", "BM broken");
    // The green lets a background left alone be told from one that was cleared or partly loaded
    // from the broken file.
    g_backgroundSurface->Fill(GREEN);
    LoadAllBitmaps();
    EXPECT_EQ(g_ratingBarSurface->Pixel(399, 49), RED);
    EXPECT_EQ(g_tileSurfaces[19]->Pixel(255, 255), GREEN);
    EXPECT_EQ(g_tileSurfaces[1]->Pixel(0, 0), BLUE); // tesb after bc2
    EXPECT_EQ(g_tileSurfaces[6], nullptr);
    EXPECT_EQ(g_backgroundSurface->Pixel(0, 0), GREEN);   // a corrupt file changes nothing
    EXPECT_EQ(g_buttonSurface->Pixel(0, 0), COLOR_BLACK); // a missing one neither
    // The file exists here, so the result comes from the null surface alone.
    EXPECT_FALSE(LoadBitmapFile(nullptr, ProgramPath("Graphics/bc2.bmp")));
}

TEST_F(DrawingTest, FadeOnlyWithTranslucency) {
    Open();
    uint64_t presents = headless::PresentCount();
    FadeInScreen();
    EXPECT_EQ(headless::PresentCount(), presents);

    // The second Open switches translucency on and leaves the screen black again, the value from
    // which the brightness below is worked out.
    Open("uses d3d,yes\n");
    g_tileSurfaces[0]->Fill(COLOR_WHITE);
    presents = headless::PresentCount();
    const uint32_t start = GetTickCount();
    FadeInScreen();
    EXPECT_EQ(headless::PresentCount(), presents + 7);
    // Seven presents in at least 140 milliseconds make about 20 for each step. Only a lower limit
    // is checked, as a busy machine may take longer.
    EXPECT_GE(GetTickCount() - start, 140u);
    // Seven layers of alpha 30: 255 * (1 - (225/255)^7), one rounding per layer.
    EXPECT_NEAR(static_cast<int>(g_backBuffer->Pixel(512, 384) & 0xFF), 149, 3);
}

TEST_F(DrawingTest, FontsAndTextPlacement) {
    Open();
    for (int font = 1; font <= 16; ++font)
        EXPECT_TRUE(IsScreenFontFromOwnFile(font)) << font;
    // Only 1 to 16 are accepted. Both 0 and 17 are ignored, and the font chosen before them stays
    // selected.
    SelectFontIndex(3);
    SelectFontIndex(0);
    SelectFontIndex(17);
    EXPECT_EQ(g_fontIndex, 3);
    const int tickerLine = ScreenTextWidth(std::string(111, 'x')); // 111 characters fill the ticker
    EXPECT_GE(tickerLine, 1020);
    EXPECT_LE(tickerLine, 1024);

    SelectFontIndex(2);
    const int width = ScreenTextWidth("Baseball");
    struct CCase {
        int align, left;
    };
    // The x given is the left end, the right end or the middle of the text, so the expected left
    // side moves by nothing, the full width or half of it.
    for (const CCase c : {CCase{TEXT_ALIGN_LEFT, 300}, CCase{TEXT_ALIGN_RIGHT, 300 - width},
                          CCase{TEXT_ALIGN_CENTER, 300 - width / 2}}) {
        g_backBuffer->Fill(COLOR_BLACK);
        SetTextAlignment(c.align);
        DrawScreenText(300, 100, "Baseball");
        const std::vector<int> extent = DrawnExtent();
        // A letter may begin a little inside its cell, so the first coloured pixel can lie up to 3
        // to the right of the calculated side.
        EXPECT_GE(extent[0], c.left) << c.align;
        EXPECT_LE(extent[0], c.left + 3) << c.align;
        EXPECT_LE(extent[2], c.left + width) << c.align;
        EXPECT_GE(extent[1], 100); // y is the top of the cell
        EXPECT_LT(extent[3], 100 + 30);
    }
    headless::ClearDrawLog();
    SetTextAlignment(TEXT_ALIGN_RIGHT);
    SetTextColorIndex(6);
    // The shadow is logged first, 2 pixels to the right and down in colour 0, and the text is then
    // drawn over it with the same alignment. Afterwards the colour index is back at 6, so the
    // shadow's colour does not leak into the next text.
    DrawShadowedText(50, 60, "Hi");
    const std::vector<CDrawRecord> texts = Logged(EDrawKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(std::vector<int>({texts[0].left, texts[0].top, texts[0].color, texts[0].font, texts[0].align}),
              std::vector<int>({52, 62, 0, 2, TEXT_ALIGN_RIGHT}));
    EXPECT_EQ(std::vector<int>({texts[1].left, texts[1].top, texts[1].color}), std::vector<int>({50, 60, 6}));
    EXPECT_EQ(texts[1].text, "Hi");
    EXPECT_EQ(GetTextColorIndex(), 6);

    SetTextAlignment(TEXT_ALIGN_LEFT);
    // These three calls have no check of their own: they pass by returning, with text beyond the
    // edges, with control and high bytes, and with an empty string.
    DrawScreenText(1000, 760, std::string(300, 'W')); // past the right and bottom edges
    DrawScreenText(-500, -10, "\x01\x7F\x81\xFF");
    DrawScreenText(0, 0, "");
    // Without fonts a text is skipped silently and leaves no pixel behind.
    RemoveFonts();
    g_backBuffer->Fill(COLOR_BLACK);
    DrawScreenText(10, 10, "gone");
    EXPECT_EQ(DrawnExtent(), (std::vector<int>{-1, -1, -1, -1}));
}

TEST_F(DrawingTest, MissingFontFilesFallBackToAnotherFace) {
    CDisplayOptions options;
    options.fonts = false;
    // The display is built here instead of through Open, because the font link has to be placed in
    // its folder after the folder exists and before the start reads the fonts.
    m_display = std::make_unique<CHeadlessDisplay>(options);
    std::filesystem::create_directories(m_display->Folder() / "graphics");
    std::filesystem::create_symlink("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                                    m_display->Folder() / "graphics/arialm.ttf");
    // The link was made behind the back of the path lookup, so the cached paths are dropped before
    // the start searches for the font files. The removal further down needs the same step.
    InvalidatePathCache();
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(m_display->Open(), 0);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("courm.ttf"), std::string::npos) << errors;
    EXPECT_NE(errors.find("oldengl.ttf"), std::string::npos) << errors;
    EXPECT_TRUE(IsScreenFontFromOwnFile(10)); // Arial, regular
    EXPECT_TRUE(IsScreenFontFromOwnFile(1));  // Arial semibold: the regular file made bold
    EXPECT_FALSE(IsScreenFontFromOwnFile(3));
    g_backBuffer->Fill(COLOR_BLACK);
    // This font's own file is absent as well, yet its text still leaves pixels, drawn with a
    // replacement face.
    SelectFontIndex(13);
    DrawScreenText(10, 10, "Times");
    EXPECT_NE(DrawnExtent()[0], -1);

    RemoveFonts();
    std::filesystem::remove(m_display->Folder() / "graphics/arialm.ttf");
    InvalidatePathCache();
    ::testing::internal::CaptureStderr();
    // With the last file gone there is nothing to fall back on. Creating the fonts names the
    // missing file on stderr, and after that texts measure 0 and draw nothing.
    CreateFontsAndPens();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("arialm.ttf"), std::string::npos);
    g_backBuffer->Fill(COLOR_BLACK);
    DrawScreenText(10, 10, "nothing");
    EXPECT_EQ(ScreenTextWidth("nothing"), 0);
    EXPECT_EQ(DrawnExtent(), (std::vector<int>{-1, -1, -1, -1}));
}

// The panels texts are drawn on: the near-white papers, the dark tiles, and the colours of
// the table drawn as panels (boxes are filled with them).
std::vector<uint32_t> PanelsOfTheProgram() {
    std::vector<uint32_t> panels = {MakeColor(245, 245, 240), MakeColor(248, 246, 238), COLOR_WHITE,
                                    MakeColor(20, 24, 40),    MakeColor(30, 40, 75),    COLOR_BLACK,
                                    MakeColor(128, 128, 128), MakeColor(118, 118, 118), MakeColor(60, 140, 60)};
    // The table's colours are added as backgrounds too, since boxes filled with them can lie under
    // a text.
    for (int index = 0; index < SCREEN_COLOR_COUNT; ++index)
        panels.push_back(ColorIndexToRgb(index));
    return panels;
}

TEST_F(DrawingTest, EveryColourHasAnInkThatReadsOnEveryPanel) {
    // Tests each colour on each panel, and the inner loop goes one index past those used for the
    // panels. Two rules hold for a pair: the ink reaches a contrast of 4.5, and a colour that
    // reaches it already comes back unchanged.
    for (const uint32_t panel : PanelsOfTheProgram())
        for (int color = 0; color <= SCREEN_COLOR_COUNT; ++color) {
            const uint32_t ink = InkForPanel(color, panel);
            EXPECT_GE(ContrastRatio(ink, panel), 4.5) << "colour " << color << " on " << std::hex << panel;
            // A colour that reads there already is kept.
            if (ContrastRatio(ColorIndexToRgb(color), panel) >= 4.5) {
                EXPECT_EQ(ink, ColorIndexToRgb(color)) << color;
            }
        }
    // The light colours take their dark companions of the same hue on paper, the dark ones
    // their light companions on a dark tile.
    const uint32_t paper = MakeColor(245, 245, 240), navy = MakeColor(20, 24, 40);
    EXPECT_EQ(InkForPanel(100, paper), MakeColor(20, 30, 100)); // white: navy
    EXPECT_EQ(InkForPanel(6, paper), MakeColor(110, 80, 0));    // yellow: dark gold
    EXPECT_EQ(InkForPanel(7, paper), MakeColor(0, 90, 100));    // cyan: dark teal
    EXPECT_EQ(InkForPanel(4, paper), MakeColor(70, 70, 70));    // light grey: dark grey
    EXPECT_EQ(InkForPanel(0, navy), MakeColor(245, 245, 230));  // black: paper white
    EXPECT_EQ(InkForPanel(2, navy), MakeColor(255, 140, 140));  // red: light red
}

TEST_F(DrawingTest, ATextIsDrawnInTheInkOfThePanelUnderItAndItsShadowOnlyDecorates) {
    Open();
    struct CCase {
        uint32_t panel;
        int color;
        bool shadow;
        uint32_t shadowInk; // of the shadow, when drawn
    };
    const uint32_t paper = MakeColor(245, 245, 240), navy = MakeColor(20, 24, 40);
    const CCase cases[] = {
        {paper, 100, false, 0},                        // white on paper
        {paper, 6, true, MakeColor(245, 245, 230)},    // yellow on paper: a light shadow
        {paper, 1, false, 0},                          // dark blue reads on paper as it is
        {navy, 100, true, ColorIndexToRgb(0)},         // white on navy: its dark shadow
        {navy, 0, false, 0},                           // black on navy
        {navy, 1, true, ColorIndexToRgb(0)},           // dark blue on navy: light blue, dark shadow
    };
    for (const CCase& c : cases) {
        // The ink is chosen from what lies under the text, so the whole screen is filled with the
        // panel's colour before drawing.
        g_backBuffer->Fill(c.panel);
        headless::ClearDrawLog();
        DrawStyledText(100, 100, 1, c.color, TEXT_ALIGN_LEFT, "Readable", c.shadow);
        const std::vector<CDrawRecord> texts = Logged(EDrawKind::Text);
        // A wrong count has to stop the test here: the last record is used next, and with a shadow
        // the first one as well. The text itself comes last because its shadow is drawn before it.
        ASSERT_EQ(texts.size(), c.shadow ? 2u : 1u) << "colour " << c.color;
        const CDrawRecord& text = texts.back();
        EXPECT_EQ(text.color, c.color); // the log keeps the colour the screen asked for
        EXPECT_EQ(text.ink, InkForPanel(c.color, c.panel)) << "colour " << c.color;
        EXPECT_GE(ContrastRatio(text.ink, c.panel), 4.5) << "colour " << c.color;
        if (c.shadow) {
            EXPECT_EQ(std::vector<int>({texts[0].left, texts[0].top, texts[0].color}),
                      std::vector<int>({102, 102, 0}));
            EXPECT_EQ(texts[0].ink, c.shadowInk) << "colour " << c.color;
        }
        // The pixels drawn are the ink's: the text's own colour and the panel's, its shadow's
        // and their blends, never the colour it was asked in when that does not read.
        bool inked = false;
        // The search is for one pixel of exactly the ink's colour, since the edges of the letters
        // are blends of ink and panel.
        for (int y = 100; y < 120; ++y)
            for (int x = 100; x < 160; ++x)
                inked = inked || g_backBuffer->Pixel(x, y) == text.ink;
        EXPECT_TRUE(inked) << "colour " << c.color;
    }
}

TEST_F(DrawingTest, TextsFitAWidthByTheirMiddleOrTheirEnd) {
    Open();
    SelectFontIndex(1);
    const std::string path = "/home/someone/leagues/a very long folder name/car2000.lg/EXPIMP/GAME12.EXP";
    // A text that already fits comes back unchanged, without a mark, from both functions.
    EXPECT_EQ(FitTextMiddle("car2000.lg", 200), "car2000.lg");
    EXPECT_EQ(FitTextEnd("car2000.lg", 200), "car2000.lg");
    for (const int width : {80, 150, 260}) {
        const std::string middle = FitTextMiddle(path, width);
        EXPECT_LE(ScreenTextWidth(middle), width);
        ASSERT_NE(middle.find("..."), std::string::npos) << middle;
        // Cutting in the middle keeps both ends of the path, its leading slash and the last letter
        // of the file name.
        EXPECT_EQ(middle.front(), '/');
        EXPECT_EQ(middle.back(), 'P');
        // Cut with a mark: the longest beginning that fits with it (no blank in the path's
        // first 80 pixels, so no word to end on).
        const std::string end = FitTextEnd(path, width);
        EXPECT_LE(ScreenTextWidth(end), width);
        ASSERT_TRUE(end.ends_with("...")) << end;
        // Without the three dots the rest has to be an unchanged beginning of the path.
        const std::string kept = end.substr(0, end.size() - 3);
        EXPECT_EQ(path.compare(0, kept.size(), kept), 0);
        // One more character would no longer fit. This is checked only for the narrowest width,
        // because the wider ones reach the blanks in the folder name, where the cut may move back
        // to the end of a word.
        if (width == 80) {
            EXPECT_GT(ScreenTextWidth(path.substr(0, kept.size() + 1) + "..."), width);
        }
    }
    // A name is cut after a word where most of it stays; a long first word is cut in the middle.
    const std::string name = "Bartholomew Fitzgerald-Worthington";
    // There is room for part of the second word, but the cut moves back to the blank: 11 of the 19
    // characters stay, and no broken word is shown. The narrower case has no blank to go back to
    // and is cut inside the first word.
    const int roomForTwoWords = ScreenTextWidth("Bartholomew Fitzger...");
    EXPECT_EQ(FitTextEnd(name, roomForTwoWords), "Bartholomew...");
    EXPECT_EQ(FitTextEnd(name, ScreenTextWidth("Barthol...")), "Barthol...");
    // With no room at all the result is empty; not even the dots are returned.
    EXPECT_EQ(FitTextEnd(path, 0), "");
    EXPECT_EQ(FitTextMiddle(path, 0), "");
}
