// Speed of the drawing kit on the 1024 x 768 software back buffer: one step of the fade-in
// (a full-screen translucent panel), full-screen keyed blits, a screen's worth of texts, and
// the rows of buttons a player list draws with every frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "ui/FontSources.h"
#include "ui/ScreenButton.h"
#include "ui/display.h"
#include "ui/drawing.h"

namespace {
// A picture with pure black holes, as the keyed interface bitmaps have.
std::unique_ptr<CSurface> MakePicture(int width, int height) {
    auto picture = CreateSystemSurface(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture->SetPixel(x, y,
                              (x / 16 + y / 16) % 5 == 0 ? COLOR_BLACK : MakeColor(x & 0xFF, y & 0xFF, 90));
    return picture;
}

void SetUpSurfaces() {
    if (!g_backBuffer)
        g_backBuffer = CreateSystemSurface(1024, 768);
    if (!g_panelTexture)
        g_panelTexture = MakePicture(256, 256);
}

void BM_FadeStep(benchmark::State& state) {
    SetUpSurfaces();
    g_useDirect3D = true;
    for (auto _ : state)
        DrawTranslucentPanel(0, 0, 1024, 768, 30);
    g_useDirect3D = false;
}
BENCHMARK(BM_FadeStep)->Unit(benchmark::kMicrosecond);

void BM_KeyedBlitFullScreen(benchmark::State& state) {
    SetUpSurfaces();
    const auto background = MakePicture(1024, 768);
    for (auto _ : state)
        BlitSurfaceKeyed(background.get(), 0, 0, 1024, 768, 0);
}
BENCHMARK(BM_KeyedBlitFullScreen)->Unit(benchmark::kMicrosecond);

void BM_KeyedStretchTileFullScreen(benchmark::State& state) {
    SetUpSurfaces();
    for (auto _ : state)
        BlitSurfaceKeyed(g_panelTexture.get(), 0, 0, 1023, 767, 0);
}
BENCHMARK(BM_KeyedStretchTileFullScreen)->Unit(benchmark::kMicrosecond);

// Fifty list rows: measured for their alignment, then drawn, as a screen's text draws are.
void BM_FiftyTexts(benchmark::State& state) {
    SetUpSurfaces();
    const auto font =
        CFont::OpenAtCellHeight("/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf", 16, 0);
    if (!font) {
        state.SkipWithError("Liberation Sans Bold is not installed");
        return;
    }
    for (auto _ : state) {
        for (int row = 0; row < 50; ++row) {
            const std::string text = "Player " + std::to_string(row) + "  .312  24 HR  101 RBI";
            const int width = font->TextWidth(text);
            font->Draw(*g_backBuffer, 1000 - width, 10 + row * 15, text, COLOR_WHITE);
        }
    }
}
BENCHMARK(BM_FiftyTexts)->Unit(benchmark::kMicrosecond);
// The screen fonts, opened from a program folder of links to the installed font files.
bool OpenScreenFonts() {
    namespace fs = std::filesystem;
    static const bool opened = [] {
        const fs::path folder = fs::temp_directory_path() / "korvane-bench-drawing";
        std::error_code error;
        fs::create_directories(folder / "graphics", error);
        for (const CFontSource& font : PROGRAM_FONTS) {
            fs::remove(folder / "graphics" / font.programName, error);
            fs::create_symlink(font.installed, folder / "graphics" / font.programName, error);
        }
        g_programFolder = folder.string() + "/";
        CreateFontsAndPens();
        return IsScreenFontFromOwnFile(1);
    }();
    return opened;
}

// A player list's buttons: two rows of display modes and the order row (18 pixels tall) and
// the column headers (20), their captions fitted as every frame draws them.
void BM_PlayerListButtonRows(benchmark::State& state) {
    SetUpSurfaces();
    if (!OpenScreenFonts()) {
        state.SkipWithError("the Liberation fonts are not installed");
        return;
    }
    const char* const display[] = {"Batting Stats",  "Batting Stats 2",  "Batting Ratings",  "Batting Talent",
                                   "General Ratings", "Pitching Stats", "Pitching Stats 2", "Pitching Ratings",
                                   "Pitching Talent", "Salary Info"};
    const char* const headers[] = {"Pos", "Name", "Avg", "HR", "Rbi", "H",  "2B", "3B",
                                   "AB",  "R",    "SB",  "CS", "BB",  "K",  "B",  "T"};
    std::vector<CScreenButton> buttons;
    for (int i = 0; i < 10; ++i)
        buttons.emplace_back(100 + 110 * (i % 5), 60 + 19 * (i / 5), 210 + 110 * (i % 5), 78 + 19 * (i / 5), 1,
                             false, display[i]);
    buttons.emplace_back(100, 99, 375, 117, 1, false, "Reverse Order");
    buttons.emplace_back(375, 99, 650, 117, 1, false, "Display 2005 Stats");
    for (int i = 0; i < 16; ++i)
        buttons.emplace_back(100 + 34 * i, 122, 132 + 34 * i, 142, 1, false, headers[i]);
    for (auto _ : state)
        for (const CScreenButton& button : buttons)
            button.Draw();
}
BENCHMARK(BM_PlayerListButtonRows)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
