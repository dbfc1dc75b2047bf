// Software surfaces: 32-bit pixel buffers, the drawing operations on them and BMP files.
//
// Every surface of the program lives in main memory; presenting uploads the back buffer
// to the window (window.h). Pixels are 0xAARRGGBB with the alpha byte always 0xFF.
// Rectangles include their left and top edges and exclude the right and bottom ones;
// every operation clips to the surfaces it touches, so no coordinate can reach outside.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t MakeColor(int red, int green, int blue) {
    return 0xFF000000u | (static_cast<uint32_t>(red & 0xFF) << 16) |
           (static_cast<uint32_t>(green & 0xFF) << 8) | static_cast<uint32_t>(blue & 0xFF);
}
constexpr uint32_t COLOR_BLACK = 0xFF000000u;
constexpr uint32_t COLOR_WHITE = 0xFFFFFFFFu;

// Pure black (red, green and blue all 0): the transparent colour of keyed blits.
constexpr bool IsPureBlack(uint32_t pixel) { return (pixel & 0x00FFFFFFu) == 0; }

// source * alpha / 255 + dest * (255 - alpha) / 255 per channel, rounded; alpha 0..255.
// Red and blue are blended together in one word.
inline uint32_t BlendPixel(uint32_t source, uint32_t dest, uint32_t alpha) {
    const uint32_t inverse = 255 - alpha;
    uint32_t rb = (source & 0x00FF00FFu) * alpha + (dest & 0x00FF00FFu) * inverse + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t g = ((source >> 8) & 0xFFu) * alpha + ((dest >> 8) & 0xFFu) * inverse + 0x80u;
    g = ((g + (g >> 8)) >> 8) & 0xFFu;
    return 0xFF000000u | rb | (g << 8);
}

// The relative luminance of a pixel's colour (0 black .. 1 white), by the WCAG formula.
double RelativeLuminance(uint32_t pixel);
// How far two colours stand apart, (lighter + 0.05) / (darker + 0.05): 1 (alike) .. 21.
double ContrastRatio(uint32_t first, uint32_t second);

class CSurface {
public:
    // A width or height below 1 is taken as 1. A fresh surface is black.
    CSurface(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    uint32_t* Row(int y) { return m_pixels.data() + static_cast<std::size_t>(y) * m_width; }
    const uint32_t* Row(int y) const { return m_pixels.data() + static_cast<std::size_t>(y) * m_width; }
    // Black outside the surface.
    uint32_t Pixel(int x, int y) const;
    // Ignored outside the surface.
    void SetPixel(int x, int y, uint32_t color);
    void Fill(uint32_t color);

private:
    int m_width;
    int m_height;
    std::vector<uint32_t> m_pixels;
};

// The pixel of median luminance in the rectangle (clipped to the surface); black for none.
uint32_t MedianPixel(const CSurface& surface, int left, int top, int right, int bottom);

void FillSurfaceRect(CSurface& target, int left, int top, int right, int bottom, uint32_t color);
// A one-pixel line from (x1, y1) up to, not including, (x2, y2).
void DrawSurfaceLine(CSurface& target, int x1, int y1, int x2, int y2, uint32_t color);
// Copies a width x height block of source at (sourceX, sourceY) to target at (x, y), unscaled.
void CopySurfaceRect(const CSurface& source, int sourceX, int sourceY, int width, int height,
                     CSurface& target, int x, int y);
// Stretches the whole source over the target rectangle (x, y, width, height), nearest pixel.
// With blackTransparent the source's pure black pixels leave the target as it was.
void StretchBlit(const CSurface& source, CSurface& target, int x, int y, int width, int height,
                 bool blackTransparent);
// Stretches the whole source over the rectangle, blending each pixel with weight alpha / 255
// (alpha 0..255) over what the target holds; pure black source pixels are skipped.
void BlendStretch(const CSurface& source, CSurface& target, int x, int y, int width, int height, int alpha);

// The largest side a BMP file may declare; larger files are refused before they are read.
constexpr int MAX_BMP_SIDE = 8192;
// Loads a BMP file (any depth SDL reads, palettes included) through the path resolver and
// scales it to the surface's size, nearest pixel. A missing, truncated, corrupt or oversized
// file leaves the surface as it was and gives false.
bool LoadBmpScaled(CSurface& target, const std::string& path);
// Writes the surface as a 24-bit BMP file, replacing any old file atomically.
bool SaveBmp(const CSurface& surface, const std::string& path);
