// Software surfaces: clipping, lines, keyed and blended stretches, BMP files, text.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/files.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "support/TempFolder.h"

namespace {
constexpr uint32_t RED = MakeColor(255, 0, 0);
constexpr uint32_t GREEN = MakeColor(0, 255, 0);
constexpr uint32_t BLUE = MakeColor(0, 0, 255);
const std::string SANS = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

// Adding up the comparison's 0 or 1 gives a total over the whole surface, which also shows pixels
// drawn where none belong; checks of single pixels would miss those.
int CountColor(const CSurface& surface, uint32_t color) {
    int count = 0;
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
            count += surface.Pixel(x, y) == color;
    return count;
}

// Writes the lowest byte first, the byte order of BMP headers: Le(9000, 4) gives 28 23 00 00 in
// hex, as 9000 is 0x2328. The count must stay at 4 or below, since shifting a 32-bit value by 32
// or more is undefined.
std::string Le(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return out;
}

// A 2 x 2 BMP with an 8-bit palette: top row red, blue; bottom row blue, red.
std::string PalettedBmp() {
    // The literals hold zero bytes, so their length is passed; without it the string would stop at
    // the first zero. A row is two palette indices and two bytes of padding, because BMP rows fill
    // up to a multiple of four bytes.
    std::string pixels = std::string("\x01\x00\x00\x00", 4) + std::string("\x00\x01\x00\x00", 4); // bottom-up
    // Palette entries lie in the file as blue, green, red and a spare byte: 0x00FF0000 becomes 00
    // 00 FF 00, so index 0 is red and index 1 is blue.
    std::string palette = Le(0x00FF0000, 4) + Le(0x000000FF, 4);
    std::string info = Le(40, 4) + Le(2, 4) + Le(2, 4) + Le(1, 2) + Le(8, 2) + Le(0, 4) +
                       Le(static_cast<uint32_t>(pixels.size()), 4) + Le(2835, 4) + Le(2835, 4) + Le(2, 4) +
                       Le(0, 4);
    // The pixels start at 14 + 40 + 8 = 62 and the file is 70 bytes long.
    // BadBmpFilesLeaveTheSurfaceAsItWas relies on this layout when it cuts the file at 60, inside
    // the palette.
    const uint32_t offset = 14 + 40 + static_cast<uint32_t>(palette.size());
    return "BM" + Le(offset + static_cast<uint32_t>(pixels.size()), 4) + Le(0, 4) + Le(offset, 4) + info +
           palette + pixels;
}
} // namespace

TEST(SurfaceTest, FreshSurfaceIsBlackAndAtLeastOnePixel) {
    const CSurface surface(0, 5);
    EXPECT_EQ(surface.Width(), 1);
    EXPECT_EQ(surface.Height(), 5);
    EXPECT_EQ(CountColor(surface, COLOR_BLACK), 5);
    EXPECT_EQ(CSurface(-3, 0).Width(), 1);
}

TEST(SurfaceTest, FillIsClippedForAnyCoordinates) {
    struct CCase {
        int left, top, right, bottom, expected;
    };
    // Right and bottom are exclusive: 2,3 to 5,4 covers three columns of one row, so 3 pixels. The
    // corner cases leave 2 x 2 pixels inside the surface.
    const CCase cases[] = {
        {2, 3, 5, 4, 3},                           // inside: x 2..4, y 3
        {-5, -5, 2, 2, 4},                         // over the top-left corner
        {8, 8, 20, 20, 4},                         // over the bottom-right corner
        {5, 5, 5, 9, 0},                           // empty
        {7, 7, 3, 3, 0},                           // reversed: nothing
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 100}, // everything, without overflow
        {INT_MAX - 1, 0, INT_MAX, 10, 0},
    };
    for (const CCase& c : cases) {
        CSurface surface(10, 10);
        FillSurfaceRect(surface, c.left, c.top, c.right, c.bottom, RED);
        EXPECT_EQ(CountColor(surface, RED), c.expected)
            << c.left << "," << c.top << "," << c.right << "," << c.bottom;
    }
}

TEST(SurfaceTest, LinesOmitTheirEndPoint) {
    struct CCase {
        int x1, y1, x2, y2, count;
        int lastX, lastY; // drawn
        int endX, endY;   // not drawn
    };
    // The count is the longer of the two distances, because the end is left out: from x 1 to 6
    // there are 5 pixels, 1 to 5. Opposite directions are listed because the omitted end moves
    // with the direction: 6 to 1 stops at 2.
    const CCase cases[] = {
        {1, 1, 6, 1, 5, 5, 1, 6, 1}, // right
        {6, 2, 1, 2, 5, 2, 2, 1, 2}, // left
        {3, 1, 3, 7, 6, 3, 6, 3, 7}, // down
        {3, 7, 3, 1, 6, 3, 2, 3, 1}, // up
        {0, 0, 4, 4, 4, 3, 3, 4, 4}, // diagonal
        {8, 0, 0, 8, 8, 1, 7, 0, 8}, // diagonal back
    };
    for (const CCase& c : cases) {
        CSurface surface(10, 10);
        DrawSurfaceLine(surface, c.x1, c.y1, c.x2, c.y2, GREEN);
        EXPECT_EQ(CountColor(surface, GREEN), c.count)
            << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
        EXPECT_EQ(surface.Pixel(c.x1, c.y1), GREEN);
        EXPECT_EQ(surface.Pixel(c.lastX, c.lastY), GREEN);
        EXPECT_EQ(surface.Pixel(c.endX, c.endY), COLOR_BLACK);
    }
    // A line without length draws nothing, and the long level one is clipped to the ten pixels of
    // row 3. The last call must add nothing, or the total would pass 10.
    CSurface surface(10, 10);
    DrawSurfaceLine(surface, 4, 4, 4, 4, GREEN);
    DrawSurfaceLine(surface, -100000, 3, 100000, 3, GREEN);
    DrawSurfaceLine(surface, INT_MIN, INT_MIN, INT_MAX, INT_MAX - 7, GREEN); // too long to mean anything
    EXPECT_EQ(CountColor(surface, GREEN), 10);
}

TEST(SurfaceTest, CopyRectClipsAgainstBothSurfaces) {
    CSurface source(4, 4);
    source.Fill(RED);
    CSurface target(6, 6);
    // The target point belongs to the unclipped corner, source x -2, so source column 0 lands at 4
    // + 2 = 6, just outside a width of 6. Clipping the source without shifting the target would
    // leave red at x 4.
    CopySurfaceRect(source, -2, 1, 5, 5, target, 4, -1); // what is inside the source lands past x 5
    EXPECT_EQ(CountColor(target, RED), 0);
    CopySurfaceRect(source, 1, 1, 10, 10, target, 3, 3);
    EXPECT_EQ(CountColor(target, RED), 9); // source 1..3 x 1..3
    EXPECT_EQ(target.Pixel(3, 3), RED);
    EXPECT_EQ(target.Pixel(2, 3), COLOR_BLACK);
    CopySurfaceRect(source, 0, 0, INT_MAX, INT_MAX, target, INT_MIN, INT_MAX);
}

TEST(SurfaceTest, KeyedStretchSkipsPureBlackAndClips) {
    CSurface source(2, 2);
    source.SetPixel(0, 0, RED);
    source.SetPixel(1, 1, BLUE); // (1, 0) and (0, 1) stay pure black
    CSurface target(8, 8);
    target.Fill(GREEN);
    // Each source pixel becomes a 2 x 2 block within columns and rows 2 to 5, so red and blue
    // count 4 each. Target (4, 2) lies in the block of source (1, 0).
    StretchBlit(source, target, 2, 2, 4, 4, true);
    EXPECT_EQ(CountColor(target, RED), 4);
    EXPECT_EQ(CountColor(target, BLUE), 4);
    EXPECT_EQ(target.Pixel(4, 2), GREEN); // black source: transparent
    StretchBlit(source, target, 2, 2, 4, 4, false);
    EXPECT_EQ(target.Pixel(4, 2), COLOR_BLACK); // opaque: copied
    // Rows -2..1 and columns 4..7 of a 4 x 4 stretch: only the source's bottom row shows.
    StretchBlit(source, target, 4, -2, 4, 4, false);
    // Columns 4 and 5 come from source (0, 1), 6 and 7 from the blue (1, 1). Row 0 is the third
    // row of the stretch, so the rows cut off above must still count when the source row is worked
    // out.
    EXPECT_EQ(target.Pixel(4, 0), COLOR_BLACK);
    EXPECT_EQ(target.Pixel(7, 1), BLUE);
    StretchBlit(source, target, INT_MAX, INT_MIN, INT_MAX, INT_MAX, false);
    StretchBlit(source, target, 0, 0, 0, 5, false);
    EXPECT_EQ(CountColor(target, BLUE), 4 + 4);
}

TEST(SurfaceTest, BlendWeighsSourceByAlphaAndSkipsBlack) {
    CSurface tile(4, 4);
    tile.Fill(COLOR_WHITE);
    tile.SetPixel(0, 0, COLOR_BLACK);
    // White over black gives 255 * alpha / 255, so the expected value is alpha itself, with 1
    // allowed for rounding.
    for (const int alpha : {0, 1, 128, 254, 255}) {
        CSurface target(4, 4);
        BlendStretch(tile, target, 0, 0, 4, 4, alpha);
        const int value = static_cast<int>(target.Pixel(1, 1) & 0xFF);
        EXPECT_NEAR(value, alpha, 1) << alpha;
        EXPECT_EQ(target.Pixel(0, 0), COLOR_BLACK);
    }
    CSurface target(2, 2);
    target.Fill(MakeColor(200, 100, 0));
    // Alpha 51 is exactly a fifth of 255, so the blended channels come out whole and can be
    // compared for equality.
    CSurface red(1, 1);
    red.Fill(RED);
    BlendStretch(red, target, 0, 0, 2, 2, 51); // 255 * 0.2 + 200 * 0.8 = 211; 100 * 0.8 = 80
    EXPECT_EQ(target.Pixel(1, 1), MakeColor(211, 80, 0));
}

TEST(SurfaceTest, ContrastRatiosAndTheMedianPixel) {
    // Known WCAG figures: black on white 21:1, grey 119 on white just 4.48:1, a colour with itself 1:1.
    EXPECT_NEAR(ContrastRatio(COLOR_BLACK, COLOR_WHITE), 21.0, 1e-9);
    // The lighter colour goes on top whatever the order of the arguments: (1 + 0.05) / (0 + 0.05)
    // = 21.
    EXPECT_NEAR(ContrastRatio(COLOR_WHITE, COLOR_BLACK), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(MakeColor(119, 119, 119), COLOR_WHITE), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio(RED, RED), 1.0, 1e-9);
    EXPECT_NEAR(RelativeLuminance(GREEN), 0.7152, 1e-9);
    EXPECT_NEAR(RelativeLuminance(BLUE), 0.0722, 1e-9);

    // Three quarters paper, a quarter ink: the median is the paper; clipped to the surface.
    CSurface surface(4, 4);
    surface.Fill(MakeColor(240, 240, 230));
    for (int x = 0; x < 4; ++x)
        surface.SetPixel(x, 1, MakeColor(10, 10, 10));
    // Here 12 of the 16 pixels are paper. The next rectangle is row 1 alone, as its bottom is
    // exclusive, and the third begins one past the last pixel, where black stands for no result.
    EXPECT_EQ(MedianPixel(surface, -5, -5, 10, 10), MakeColor(240, 240, 230));
    EXPECT_EQ(MedianPixel(surface, 0, 1, 4, 2), MakeColor(10, 10, 10));
    EXPECT_EQ(MedianPixel(surface, 4, 4, 9, 9), COLOR_BLACK); // nothing inside
}

TEST(SurfaceTest, BmpRoundTripAndScaling) {
    CTempFolder folder;
    CSurface picture(3, 2);
    picture.SetPixel(0, 0, RED);
    picture.SetPixel(2, 1, MakeColor(1, 2, 3));
    ASSERT_TRUE(CreateFolder(folder / "Graphics"));
    ASSERT_TRUE(SaveBmp(picture, folder / "Graphics/Pic.bmp"));

    CSurface same(3, 2);
    ASSERT_TRUE(LoadBmpScaled(same, folder / "graphics/PIC.BMP")); // any case of the name
    EXPECT_EQ(same.Pixel(0, 0), RED);
    EXPECT_EQ(same.Pixel(2, 1), MakeColor(1, 2, 3));
    EXPECT_EQ(same.Pixel(1, 1), COLOR_BLACK);

    CSurface larger(6, 4);
    ASSERT_TRUE(LoadBmpScaled(larger, folder / "Graphics/Pic.bmp"));
    EXPECT_EQ(CountColor(larger, RED), 4);
    EXPECT_EQ(larger.Pixel(5, 3), MakeColor(1, 2, 3));
    CSurface smaller(1, 1);
    ASSERT_TRUE(LoadBmpScaled(smaller, folder / "Graphics/Pic.bmp"));
    EXPECT_EQ(smaller.Pixel(0, 0), RED);
}

TEST(SurfaceTest, PalettedBmpLoads) {
    CTempFolder folder;
    folder.WriteFile("p.bmp", PalettedBmp());
    CSurface surface(2, 2);
    ASSERT_TRUE(LoadBmpScaled(surface, folder / "p.bmp"));
    // Red at the top left shows that the bottom-up rows were turned over; taken in file order, the
    // top row would start with blue.
    EXPECT_EQ(surface.Pixel(0, 0), RED);
    EXPECT_EQ(surface.Pixel(1, 0), BLUE);
    EXPECT_EQ(surface.Pixel(0, 1), BLUE);
}

TEST(SurfaceTest, BadBmpFilesLeaveTheSurfaceAsItWas) {
    CTempFolder folder;
    CSurface picture(40, 30);
    picture.Fill(RED);
    ASSERT_TRUE(SaveBmp(picture, folder / "good.bmp"));
    const std::string good = folder.ReadFile("good.bmp");
    std::string wide = good;
    // Offset 18 is the width: 14 bytes of file header, then the 4-byte header size that the odd
    // case overwrites. The height follows at 22, where a negative number means rows stored
    // top-down.
    wide.replace(18, 4, Le(9000, 4));
    std::string tall = PalettedBmp();
    tall.replace(22, 4, Le(static_cast<uint32_t>(-9000), 4)); // top-down, too high
    std::string odd = good;
    odd.replace(14, 4, Le(7, 4)); // no header kind of that size
    const std::pair<const char*, std::string> files[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"header only", good.substr(0, 20)},
        {"empty", ""},
        {"not a bmp", std::string(200, 'x')},
        {"wide", wide},
        {"tall", tall},
        {"odd header", odd},
        {"palette truncated", PalettedBmp().substr(0, 60)},
    };
    for (const auto& [name, bytes] : files) {
        folder.WriteFile("bad.bmp", bytes);
        CSurface surface(10, 10);
        surface.Fill(GREEN);
        EXPECT_FALSE(LoadBmpScaled(surface, folder / "bad.bmp")) << name;
        EXPECT_EQ(CountColor(surface, GREEN), 100) << name;
    }
    CSurface surface(10, 10);
    EXPECT_FALSE(LoadBmpScaled(surface, folder / "missing.bmp"));
    EXPECT_FALSE(LoadBmpScaled(surface, folder.Path())); // a folder
}

TEST(TextTest, CellHeightWidthAndDrawing) {
    const auto font = CFont::OpenAtCellHeight(SANS, 16, 0);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->CellHeight(), 16);
    EXPECT_EQ(font->TextWidth(""), 0);
    EXPECT_GT(font->TextWidth("WW"), font->TextWidth("W"));

    CSurface surface(100, 40);
    font->Draw(surface, 10, 10, "Hi", COLOR_WHITE);
    // The limits start at the far ends, so the first lit pixel replaces all four. Anything not
    // pure black counts, faint edges of letters included.
    int top = 40, bottom = 0, left = 100, right = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x)
            if (surface.Pixel(x, y) != COLOR_BLACK) {
                top = std::min(top, y), bottom = std::max(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
            }
    EXPECT_GE(top, 10); // the cell's top is at y
    EXPECT_LT(bottom, 10 + 16);
    EXPECT_GE(left, 10);
    EXPECT_LE(right, 10 + font->TextWidth("Hi"));
}

TEST(TextTest, MissingGlyphsShowAndTextIsClipped) {
    const auto font = CFont::OpenAtCellHeight(SANS, 20, FONT_STYLE_BOLD | FONT_STYLE_UNDERLINE);
    ASSERT_NE(font, nullptr);
    CSurface surface(60, 30);
    font->Draw(surface, 5, 5, "\x01", COLOR_WHITE); // no glyph: the missing-glyph mark
    EXPECT_GT(60 * 30 - CountColor(surface, COLOR_BLACK), 0);

    CSurface edge(30, 30);
    font->Draw(edge, 20, 20, "clipped at both edges", COLOR_WHITE);
    // This string starts far to the left and is long enough to cross the surface. The next one
    // starts so close to INT_MAX that adding its width would overflow an int.
    font->Draw(edge, -1000, -5, std::string(500, 'W'), COLOR_WHITE);
    font->Draw(edge, INT_MAX - 10, INT_MIN, "far away", COLOR_WHITE);
    EXPECT_GT(30 * 30 - CountColor(edge, COLOR_BLACK), 0);
    CSurface empty(30, 30);
    // Passing the length 4 keeps the leading zero byte in the string, so Draw meets it first and
    // leaves the surface black.
    font->Draw(empty, 0, 0, std::string("\0abc", 4), COLOR_WHITE); // stops at the zero byte
    EXPECT_EQ(CountColor(empty, COLOR_BLACK), 30 * 30);

    EXPECT_EQ(CFont::OpenAtCellHeight("/no/such/font.ttf", 16, 0), nullptr);
    CTempFolder folder;
    folder.WriteFile("fake.ttf", "not a font at all");
    EXPECT_EQ(CFont::OpenAtEmSize(folder / "fake.ttf", 12, 0), nullptr);
}
