// Team logos: a ring in the second colour, a disc in the team colour with the light from above,
// a baseball's stitches along the ring, and the abbreviation across it.
#include "TeamLogos.h"

#include <algorithm>
#include <cmath>

#include "ArtKit.h"

namespace {
constexpr float CENTER = TEAM_LOGO_SIZE / 2.0f;
constexpr float RING_RADIUS = 72;
constexpr float DISC_RADIUS = 63;
constexpr float STITCH_RADIUS = 56;
constexpr float PI = 3.14159265f;

// A colour that stands apart from the disc: the second colour, or white or a dark tone when
// the two are too alike to read.
CColor Contrasting(CColor disc, CColor second) {
    if (std::abs(Luminance(disc) - Luminance(second)) >= 60)
        return second;
    return Luminance(disc) < 128 ? Rgb(248, 248, 244) : Rgb(28, 30, 38);
}
} // namespace

void DrawTeamLogo(CCanvas& canvas, const std::string& abbreviation, uint32_t color, uint32_t secondColor) {
    const CColor disc = FromPixel(color);
    const CColor ring = FromPixel(secondColor);
    const CColor letters = Contrasting(disc, ring);
    const int size = TEAM_LOGO_SIZE;

    canvas.FillShapeBy(
        0, 0, size, size, [](float x, float y) { return SdCircle(x, y, CENTER, CENTER, RING_RADIUS); },
        [&](float, float y) { return Scale(ring, 1.08f - 0.22f * (y / size)); });
    canvas.FillShape(
        0, 0, size, size,
        [](float x, float y) { return std::abs(SdCircle(x, y, CENTER, CENTER, RING_RADIUS)) - 1; },
        Scale(ring, 0.55f), 0.8f);
    canvas.FillShapeBy(
        0, 0, size, size, [](float x, float y) { return SdCircle(x, y, CENTER, CENTER, DISC_RADIUS); },
        [&](float x, float y) {
            const float light = 1.18f - 0.4f * Clamp01(std::hypot(x - CENTER + 20, y - CENTER + 28) / 110);
            return Scale(disc, light);
        });

    // Stitches: two seams of short slanted strokes following the ring, as on a ball.
    for (const float side : {-1.0f, 1.0f})
        for (int k = -5; k <= 5; ++k) {
            const float angle = side * PI / 2 + k * 0.19f;
            const float sx = CENTER + STITCH_RADIUS * std::cos(angle);
            const float sy = CENTER + STITCH_RADIUS * std::sin(angle);
            const float tx = -std::sin(angle), ty = std::cos(angle);
            const float lean = side * 0.6f;
            canvas.FillShape(
                static_cast<int>(sx) - 6, static_cast<int>(sy) - 6, static_cast<int>(sx) + 7,
                static_cast<int>(sy) + 7,
                [&](float x, float y) {
                    return SdSegment(x, y, sx - 3 * (tx + lean * ty), sy - 3 * (ty - lean * tx),
                                     sx + 3 * (tx + lean * ty), sy + 3 * (ty - lean * tx), 0.9f);
                },
                ring, 0.85f);
        }

    // The abbreviation as large as the disc takes it.
    int cell = 60;
    std::shared_ptr<CFont> font = ArtFont(CArtFace::SANS_BOLD, cell);
    while (cell > 20 && font->TextWidth(abbreviation) > 92) {
        cell -= 4;
        font = ArtFont(CArtFace::SANS_BOLD, cell);
    }
    const int top = static_cast<int>(CENTER) - font->CellHeight() / 2;
    // Light letters stand out of a dark edge and a shadow, dark ones out of a light edge.
    const bool lightLetters = Luminance(letters) >= 128;
    const CColor edge = lightLetters ? Scale(disc, 0.45f) : Mix(disc, Rgb(255, 255, 255), 0.45f);
    DrawStyledText(
        canvas, *font, static_cast<int>(CENTER), top, abbreviation, CAlign::CENTER,
        [&](float, float y) { return Scale(letters, 1.05f - 0.15f * ((y - top) / cell)); }, edge,
        lightLetters ? 2 : 1, lightLetters ? 0.5f : 0.0f);
}
