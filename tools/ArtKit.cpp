// The builder's drawing kit.
#include "ArtKit.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "ui/FontSources.h"

CColor FromPixel(uint32_t pixel) {
    return {float((pixel >> 16) & 0xFF), float((pixel >> 8) & 0xFF), float(pixel & 0xFF)};
}

uint32_t ToPixel(CColor c) {
    // Clamping comes before rounding, so light that adds up past the range saturates: 300 is
    // stored as 255 and does not spill into the next channel.
    const auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 255.0f))); };
    return MakeColor(channel(c.r), channel(c.g), channel(c.b));
}

uint32_t Hash(int x, int y, int seed) {
    // The casts to unsigned make negative cells and overflowing products wrap in a defined way, so
    // a given x, y and seed give the same hash every time.
    uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^
                 static_cast<uint32_t>(seed) * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h;
}

// The low 24 bits fit a float exactly, so the result runs from 0 to 1 with both ends included.
float HashUnit(int x, int y, int seed) { return (Hash(x, y, seed) & 0xFFFFFF) / float(0xFFFFFF); }

float ValueNoise(float x, float y, int seed) {
    // Floor, not a plain cast, keeps negative coordinates continuous: -0.3 belongs to cell -1 with
    // fraction 0.7, where a cast would give cell 0 and fraction -0.3.
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const float fx = x - ix, fy = y - iy;
    // These weights have zero slope at 0 and 1, so neighbouring cells join without a visible
    // crease.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = HashUnit(ix, iy, seed), b = HashUnit(ix + 1, iy, seed);
    const float c = HashUnit(ix, iy + 1, seed), d = HashUnit(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Needs at least one octave, because the sum is divided by the total weight. Three octaves weigh
// 0.5, 0.25 and 0.125, and dividing by 0.875 brings the result back to 0..1.
float Fbm(float x, float y, int octaves, int seed) {
    float sum = 0, amplitude = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave gets its own seed, otherwise all of them would repeat one pattern at
        // different sizes.
        sum += ValueNoise(x, y, seed + i * 101) * amplitude;
        total += amplitude;
        x *= 2.03f;
        y *= 2.03f;
        amplitude *= 0.5f;
    }
    return sum / total;
}

float SdRoundBox(float px, float py, float left, float top, float right, float bottom, float radius) {
    const float cx = (left + right) / 2, cy = (top + bottom) / 2;
    // The box is shrunk by the radius here and grown again by the final subtraction, which rounds
    // the corners. For a box 20 x 10 with radius 3, hy is 2; the middle of the top edge has qy = 5
    // - 2 = 3, and 3 - 3 = 0 puts it on the outline. The radius must not exceed half the shorter
    // side.
    const float hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
    const float qx = std::abs(px - cx) - hx, qy = std::abs(py - cy) - hy;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float SdSegment(float px, float py, float ax, float ay, float bx, float by, float halfWidth) {
    const float dx = bx - ax, dy = by - ay;
    // Clamping t to the segment gives round ends. The two end points must differ, since their
    // squared distance is the divisor.
    const float t = Clamp01(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy));
    return std::hypot(px - (ax + dx * t), py - (ay + dy * t)) - halfWidth;
}

float SdTriangle(float px, float py, float ax, float ay, float bx, float by, float cx, float cy) {
    // Distance to the edges, negative inside (either winding).
    const float e0 = SdSegment(px, py, ax, ay, bx, by, 0);
    const float e1 = SdSegment(px, py, bx, by, cx, cy, 0);
    const float e2 = SdSegment(px, py, cx, cy, ax, ay, 0);
    const float d = std::min({e0, e1, e2});
    const auto side = [&](float x0, float y0, float x1, float y1) {
        return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0);
    };
    const float s0 = side(ax, ay, bx, by), s1 = side(bx, by, cx, cy), s2 = side(cx, cy, ax, ay);
    // A point is inside when it lies on the same side of all three edges; accepting both signs is
    // what allows either winding.
    const bool inside = (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
    return inside ? -d : d;
}

CCanvas::CCanvas(int width, int height, bool keyed) : m_surface(width, height), m_keyed(keyed) {}

// Does no bounds check of its own, so callers clip first.
void CCanvas::Set(int x, int y, CColor c) {
    uint32_t pixel = ToPixel(c);
    // Black is the key: an opaque colour that rounds to it stays just visible.
    if (IsPureBlack(pixel))
        pixel = MakeColor(1, 1, 1);
    m_surface.SetPixel(x, y, pixel);
}

void CCanvas::Blend(int x, int y, CColor c, float alpha) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height() || alpha <= 0)
        return;
    // The first paint on a transparent pixel is all or nothing: alpha 0.6 stores the full colour,
    // 0.4 leaves the pixel cut out. A faint shape therefore shows only over pixels already
    // painted.
    if (m_keyed && IsTransparent(x, y)) {
        if (alpha >= 0.5f)
            Set(x, y, c);
        return;
    }
    Set(x, y, alpha >= 1 ? c : Mix(Get(x, y), c, alpha));
}

// Transparent pixels take no light, so on a keyed canvas the shape has to be drawn before its
// glow.
void CCanvas::AddLight(int x, int y, CColor c, float amount) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height() || amount <= 0 || (m_keyed && IsTransparent(x, y)))
        return;
    Set(x, y, Add(Get(x, y), Scale(c, amount)));
}

void CCanvas::FillRect(int left, int top, int right, int bottom, CColor c, float alpha) {
    for (int y = std::max(top, 0); y < std::min(bottom, Height()); ++y)
        for (int x = std::max(left, 0); x < std::min(right, Width()); ++x)
            Blend(x, y, c, alpha);
}

void CCanvas::VerticalGradient(int left, int top, int right, int bottom, CColor upper, CColor lower) {
    for (int y = std::max(top, 0); y < std::min(bottom, Height()); ++y) {
        // Measured on the unclipped box, so clipping does not change the slope. Five rows get 0,
        // 0.25, 0.5, 0.75 and 1; a single row takes the upper colour and avoids dividing by zero.
        const float t = bottom - top > 1 ? float(y - top) / float(bottom - top - 1) : 0;
        const CColor c = Mix(upper, lower, t);
        for (int x = std::max(left, 0); x < std::min(right, Width()); ++x)
            Set(x, y, c);
    }
}

void CCanvas::Glow(float cx, float cy, float radius, CColor c, float amount) {
    const int left = static_cast<int>(cx - radius), right = static_cast<int>(cx + radius) + 1;
    const int top = static_cast<int>(cy - radius), bottom = static_cast<int>(cy + radius) + 1;
    for (int y = std::max(top, 0); y < std::min(bottom, Height()); ++y)
        for (int x = std::max(left, 0); x < std::min(right, Width()); ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
            if (d < 1) {
                const float falloff = (1 - d) * (1 - d);
                // The light falls with the fourth power: halfway to the radius only 0.0625 of the
                // amount is left.
                AddLight(x, y, c, amount * falloff * falloff);
            }
        }
}

void CCanvas::Vignette(float strength) {
    const float cx = Width() / 2.0f, cy = Height() / 2.0f;
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) {
            // Set would turn a transparent pixel into visible near-black and spoil the cut-out.
            if (m_keyed && IsTransparent(x, y))
                continue;
            const float dx = (x + 0.5f - cx) / cx, dy = (y + 0.5f - cy) / cy;
            // About 1 in the corners and 0.5 at the middle of an edge. With strength 0.4 the
            // corners keep about 0.6 of their brightness and the edge middles about 0.9.
            const float d = Clamp01((dx * dx + dy * dy) * 0.5f);
            Set(x, y, Scale(Get(x, y), 1 - strength * d * d));
        }
}

// On a keyed canvas this would make the whole transparent background opaque.
void CCanvas::RemovePureBlack() {
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            if (IsTransparent(x, y))
                m_surface.SetPixel(x, y, MakeColor(1, 1, 1));
}

std::shared_ptr<CFont> ArtFont(CArtFace face, int cellHeight) {
    // One font per face and height, shared by all callers and kept until the program ends. Access
    // is not locked.
    static std::map<std::pair<int, int>, std::shared_ptr<CFont>> cache;
    const auto key = std::make_pair(static_cast<int>(face), cellHeight);
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    const char* file = nullptr;
    switch (face) {
    case CArtFace::SANS:
        file = "arialm.ttf";
        break;
    case CArtFace::SANS_BOLD:
        file = "arialmbd.ttf";
        break;
    case CArtFace::SERIF:
        file = "timesm.ttf";
        break;
    case CArtFace::SERIF_BOLD:
        file = "timesmbd.ttf";
        break;
    case CArtFace::SERIF_BOLD_ITALIC:
        file = "timesmbi.ttf";
        break;
    case CArtFace::MONO_BOLD:
        file = "courmbd.ttf";
        break;
    case CArtFace::BLACKLETTER:
        file = "oldengl.ttf";
        break;
    }
    const char* installed = nullptr;
    for (const CFontSource& font : PROGRAM_FONTS)
        if (std::string(font.programName) == file)
            installed = font.installed;
    std::shared_ptr<CFont> font = CFont::OpenAtCellHeight(installed, cellHeight, 0);
    if (!font)
        throw std::runtime_error(std::string("cannot open the font ") + installed);
    // Stored only after a successful open, so a failure is never cached.
    cache[key] = font;
    return font;
}

CSurface TextMask(const CFont& font, const std::string& text) {
    // At least 1 x 1, so empty text still gets a valid surface.
    CSurface mask(std::max(font.TextWidth(text), 1), std::max(font.CellHeight(), 1));
    font.Draw(mask, 0, 0, text, COLOR_WHITE);
    return mask;
}

void DrawText(CCanvas& canvas, const CFont& font, int x, int y, const std::string& text, CColor c,
              CAlign align) {
    // Zero outline width and zero shadow skip both of those passes, so the outline colour passed
    // here is never used.
    DrawStyledText(
        canvas, font, x, y, text, align, [c](float, float) { return c; }, c, 0, 0);
}
