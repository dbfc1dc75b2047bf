// The builder's drawing kit: colours in floating point, deterministic noise, anti-aliased shapes
// from distance functions, gradients, glows and text, all on src/platform's surfaces.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/surface.h"
#include "platform/text.h"

struct CColor {
    float r = 0, g = 0, b = 0;
};

inline CColor Rgb(int r, int g, int b) { return {float(r), float(g), float(b)}; }
inline CColor Mix(CColor a, CColor b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline CColor Scale(CColor c, float k) { return {c.r * k, c.g * k, c.b * k}; }
inline CColor Add(CColor a, CColor b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline float Luminance(CColor c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
CColor FromPixel(uint32_t pixel);
// Rounded and clamped to 0..255.
uint32_t ToPixel(CColor c);

inline float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
inline float SmoothStep(float a, float b, float x) {
    const float t = Clamp01((x - a) / (b - a));
    return t * t * (3 - 2 * t);
}

// Deterministic noise: the same picture on every build.
uint32_t Hash(int x, int y, int seed);
// 0..1 for each integer cell.
float HashUnit(int x, int y, int seed);
// Smooth value noise 0..1 with unit-sized cells.
float ValueNoise(float x, float y, int seed);
// Sum of octaves of value noise, 0..1.
float Fbm(float x, float y, int octaves, int seed);

// Signed distances in pixels: negative inside.
inline float SdCircle(float px, float py, float cx, float cy, float r) {
    return std::hypot(px - cx, py - cy) - r;
}
float SdRoundBox(float px, float py, float left, float top, float right, float bottom, float radius);
float SdSegment(float px, float py, float ax, float ay, float bx, float by, float halfWidth);
float SdTriangle(float px, float py, float ax, float ay, float bx, float by, float cx, float cy);

// A surface with blending in floating point. A keyed picture keeps pure black as transparent:
// shapes drawn over still-transparent pixels take their colour at half coverage or more and
// never blend with the black, so no dark fringe appears where the picture is cut out.
class CCanvas {
public:
    CCanvas(int width, int height, bool keyed);

    int Width() const { return m_surface.Width(); }
    int Height() const { return m_surface.Height(); }
    CSurface& Surface() { return m_surface; }
    bool Keyed() const { return m_keyed; }

    CColor Get(int x, int y) const { return FromPixel(m_surface.Pixel(x, y)); }
    void Set(int x, int y, CColor c);
    bool IsTransparent(int x, int y) const { return IsPureBlack(m_surface.Pixel(x, y)); }
    // Blends c over the pixel with weight alpha 0..1.
    void Blend(int x, int y, CColor c, float alpha);
    // Adds light (a glow).
    void AddLight(int x, int y, CColor c, float amount);

    // Fills the whole canvas by a function of the pixel centre.
    template <class F> void Shade(F colorAt) {
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                Set(x, y, colorAt(x + 0.5f, y + 0.5f));
    }
    // Paints c with the coverage of a distance function over the box, times alpha.
    template <class F>
    void FillShape(int left, int top, int right, int bottom, F distance, CColor c, float alpha = 1) {
        FillShapeBy(
            left, top, right, bottom, distance, [c](float, float) { return c; }, alpha);
    }
    // The same with a colour that varies over the shape.
    template <class F, class G>
    void FillShapeBy(int left, int top, int right, int bottom, F distance, G colorAt, float alpha = 1) {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, Width());
        bottom = std::min(bottom, Height());
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const float px = x + 0.5f, py = y + 0.5f;
                const float coverage = Clamp01(0.5f - distance(px, py));
                if (coverage > 0)
                    Blend(x, y, colorAt(px, py), coverage * alpha);
            }
    }
    void FillRect(int left, int top, int right, int bottom, CColor c, float alpha = 1);
    void VerticalGradient(int left, int top, int right, int bottom, CColor upper, CColor lower);
    // A soft round light: amount at the centre falling to 0 at the radius.
    void Glow(float cx, float cy, float radius, CColor c, float amount);
    // Darkens towards the edges by up to strength (0..1).
    void Vignette(float strength);
    // Every pure black pixel becomes the darkest visible grey: for pictures without a key.
    void RemovePureBlack();

private:
    CSurface m_surface;
    bool m_keyed;
};

// The builder's fonts, opened from the installed packages.
enum class CArtFace { SANS, SANS_BOLD, SERIF, SERIF_BOLD, SERIF_BOLD_ITALIC, MONO_BOLD, BLACKLETTER };
// A font at a cell height; throws when the font file cannot be opened (the build stops).
std::shared_ptr<CFont> ArtFont(CArtFace face, int cellHeight);

enum class CAlign { LEFT, CENTER, RIGHT };
// Latin-1 text with its cell's top at y, placed at x by the alignment.
void DrawText(CCanvas& canvas, const CFont& font, int x, int y, const std::string& text, CColor c,
              CAlign align = CAlign::LEFT);
// Text painted through its own shape: colorAt(px, py) in canvas pixels, with an outline of
// outlineWidth pixels in outline colour and a soft drop shadow when shadow > 0.
template <class G>
void DrawStyledText(CCanvas& canvas, const CFont& font, int x, int y, const std::string& text, CAlign align,
                    G colorAt, CColor outline, int outlineWidth, float shadow);
// The coverage mask of a text: red channel 0..255, the cell's top-left at (0, 0).
CSurface TextMask(const CFont& font, const std::string& text);

template <class G>
void DrawStyledText(CCanvas& canvas, const CFont& font, int x, int y, const std::string& text, CAlign align,
                    G colorAt, CColor outline, int outlineWidth, float shadow) {
    const CSurface mask = TextMask(font, text);
    const int w = mask.Width(), h = mask.Height();
    const int left = align == CAlign::LEFT ? x : align == CAlign::CENTER ? x - w / 2 : x - w;
    auto coverage = [&](int mx, int my) -> float {
        if (mx < 0 || my < 0 || mx >= w || my >= h)
            return 0;
        return ((mask.Pixel(mx, my) >> 16) & 0xFF) / 255.0f;
    };
    const int pad = outlineWidth + 4;
    if (shadow > 0)
        for (int my = -pad; my < h + pad; ++my)
            for (int mx = -pad; mx < w + pad; ++mx) {
                float sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        sum += coverage(mx - 2 + dx, my - 3 + dy);
                if (sum > 0)
                    canvas.Blend(left + mx, y + my, Rgb(8, 6, 12), shadow * sum / 9);
            }
    if (outlineWidth > 0)
        for (int my = -pad; my < h + pad; ++my)
            for (int mx = -pad; mx < w + pad; ++mx) {
                float best = 0;
                for (int dy = -outlineWidth; dy <= outlineWidth; ++dy)
                    for (int dx = -outlineWidth; dx <= outlineWidth; ++dx)
                        if (dx * dx + dy * dy <= outlineWidth * outlineWidth + 1)
                            best = std::max(best, coverage(mx + dx, my + dy));
                if (best > 0)
                    canvas.Blend(left + mx, y + my, outline, best);
            }
    for (int my = 0; my < h; ++my)
        for (int mx = 0; mx < w; ++mx)
            if (const float a = coverage(mx, my); a > 0)
                canvas.Blend(left + mx, y + my, colorAt(left + mx + 0.5f, y + my + 0.5f), a);
}
