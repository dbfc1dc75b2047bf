// Speed of the drawing kit on the 1024 x 768 software back buffer: one step of the fade-in
// (a full-screen translucent panel), full-screen keyed blits, and a screen's worth of texts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/surface.h"
#include "platform/text.h"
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
} // namespace

BENCHMARK_MAIN();
