// Software surfaces, their drawing operations and BMP reading and writing.
#include "platform/surface.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/files.h"

// Draws on 32-bit pixel buffers held in memory, moves them to and from BMP files, and measures the
// brightness of their pixels. Fills and stretches first cut their rectangle to the target with
// Clip, then write through raw Row pointers, which check nothing, so the clipping has to come
// first. Stretches and the scaling of a loaded file share SourceIndex to pick source pixels. The
// constructor raises both sides to at least 1, so SourceIndex has a pixel to pick, and it sizes
// m_pixels from the corrected members, which must stay declared before it.
CSurface::CSurface(int width, int height)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, COLOR_BLACK) {}

uint32_t CSurface::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return COLOR_BLACK;
    return Row(y)[x];
}

void CSurface::SetPixel(int x, int y, uint32_t color) {
    if (x >= 0 && y >= 0 && x < m_width && y < m_height)
        Row(y)[x] = color;
}

void CSurface::Fill(uint32_t color) { std::fill(m_pixels.begin(), m_pixels.end(), color); }

namespace {
// The part of [start, start + length) that lies inside [0, limit), in 64 bits so that no
// coordinate a caller passes can overflow.
struct CSpan {
    int begin;
    int end;
    bool Empty() const { return begin >= end; }
};

// A negative length comes out empty. Clip(-5, 20, 10) has begin 0 and end min(15, 10), so it gives
// {0, 10}. Past the emptiness test both ends lie in 0..limit, which makes the casts to int
// lossless.
CSpan Clip(int64_t start, int64_t length, int limit) {
    const int64_t begin = std::max<int64_t>(start, 0);
    const int64_t end = std::min<int64_t>(start + length, limit);
    if (begin >= end)
        return {0, 0};
    return {static_cast<int>(begin), static_cast<int>(end)};
}

// Source column (or row) for each target position of a nearest-pixel stretch.
int SourceIndex(int64_t offset, int sourceSize, int64_t targetSize) {
    // An offset in 0..targetSize - 1 gives an index in 0..sourceSize - 1, so callers clip first
    // and pass a positive targetSize. Stretching 4 pixels over 10, offset 9 gives 36 / 10 = 3, the
    // last one.
    return static_cast<int>(offset * sourceSize / targetSize);
}
} // namespace

void FillSurfaceRect(CSurface& target, int left, int top, int right, int bottom, uint32_t color) {
    // The subtraction is done in 64 bits, and a right edge left of the left one becomes a negative
    // length, which Clip turns into an empty span.
    const CSpan xs = Clip(left, static_cast<int64_t>(right) - left, target.Width());
    const CSpan ys = Clip(top, static_cast<int64_t>(bottom) - top, target.Height());
    if (xs.Empty() || ys.Empty())
        return;
    for (int y = ys.begin; y < ys.end; ++y)
        std::fill(target.Row(y) + xs.begin, target.Row(y) + xs.end, color);
}

void DrawSurfaceLine(CSurface& target, int x1, int y1, int x2, int y2, uint32_t color) {
    // Straight lines become one-pixel-thick rectangles. The start is drawn and the end is not, so
    // a leftward line has to shift both edges by one: from x 5 to x 2 it fills [3, 6), which is
    // pixels 5, 4 and 3. Equal end points draw nothing.
    if (y1 == y2) {
        if (x1 < x2)
            FillSurfaceRect(target, x1, y1, x2, y1 + 1, color);
        else if (x1 > x2)
            FillSurfaceRect(target, x2 + 1, y1, x1 + 1, y1 + 1, color);
        return;
    }
    if (x1 == x2) {
        if (y1 < y2)
            FillSurfaceRect(target, x1, y1, x1 + 1, y2, color);
        else
            FillSurfaceRect(target, x1, y2 + 1, x1 + 1, y1 + 1, color);
        return;
    }
    // Bresenham's method with dy kept negative, so one error term serves both axes. From (0, 0) to
    // (3, 1), dx is 3, dy is -1 and the error starts at 2; the pixels set are (0, 0), (1, 0) and
    // (2, 1).
    const int64_t dx = std::llabs(static_cast<int64_t>(x2) - x1);
    const int64_t dy = -std::llabs(static_cast<int64_t>(y2) - y1);
    // A slanted line this long cannot come from a screen; drawing it would only spin.
    if (dx > 32768 || -dy > 32768)
        return;
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    int64_t error = dx + dy;
    int x = x1;
    int y = y1;
    while (x != x2 || y != y2) {
        // SetPixel drops points outside the surface, so a slanted line needs no clipping and keeps
        // its slope where it enters the visible part.
        target.SetPixel(x, y, color);
        // Taken once before both tests, because the first one changes error; a diagonal step is
        // both tests passing on the same value.
        const int64_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void CopySurfaceRect(const CSurface& source, int sourceX, int sourceY, int width, int height,
                     CSurface& target, int x, int y) {
    // Clip the block against the source, then against the target, keeping both corners in step.
    int64_t sx = sourceX, sy = sourceY, tx = x, ty = y, w = width, h = height;
    const auto clipAxis = [](int64_t& s, int64_t& t, int64_t& length, int sourceLimit, int targetLimit) {
        // The larger overhang on the low side is cut from both starts. With s -3, t 2, length 10
        // and limits 5 and 20, the cut is 3, giving s 0, t 5 and length min(7, 5, 15) = 5. A cut
        // beyond the length leaves it negative, which the caller treats as nothing to copy.
        const int64_t cut = std::max<int64_t>({0, -s, -t});
        s += cut;
        t += cut;
        length -= cut;
        length = std::min<int64_t>({length, sourceLimit - s, targetLimit - t});
    };
    clipAxis(sx, tx, w, source.Width(), target.Width());
    clipAxis(sy, ty, h, source.Height(), target.Height());
    if (w <= 0 || h <= 0)
        return;
    // Source and target may be the same surface, so memmove is used for spans that overlap within
    // a row. Rows go from top to bottom.
    for (int64_t row = 0; row < h; ++row)
        std::memmove(target.Row(static_cast<int>(ty + row)) + tx, source.Row(static_cast<int>(sy + row)) + sx,
                     static_cast<std::size_t>(w) * sizeof(uint32_t));
}

void StretchBlit(const CSurface& source, CSurface& target, int x, int y, int width, int height,
                 bool blackTransparent) {
    // Also keeps a zero divisor out of SourceIndex.
    if (width <= 0 || height <= 0)
        return;
    const CSpan xs = Clip(x, width, target.Width());
    const CSpan ys = Clip(y, height, target.Height());
    if (xs.Empty() || ys.Empty())
        return;
    const bool unscaledX = width == source.Width();
    // The column mapping is the same for every row, so its divisions are done once per visible
    // column. At equal widths the mapping is the identity and the table stays empty.
    std::vector<int> columns;
    if (!unscaledX) {
        columns.resize(static_cast<std::size_t>(xs.end - xs.begin));
        for (int tx = xs.begin; tx < xs.end; ++tx)
            columns[tx - xs.begin] = SourceIndex(static_cast<int64_t>(tx) - x, source.Width(), width);
    }
    // Source columns hidden by the target's left edge: 5 for x = -5, and 0 for x = 3. As xs is not
    // empty, this is below width.
    const int firstColumn = xs.begin - x;
    for (int ty = ys.begin; ty < ys.end; ++ty) {
        const uint32_t* in = source.Row(SourceIndex(static_cast<int64_t>(ty) - y, source.Height(), height));
        uint32_t* out = target.Row(ty) + xs.begin;
        const int count = xs.end - xs.begin;
        if (unscaledX && !blackTransparent) {
            // memcpy requires that the two rows do not overlap, so source and target have to be
            // different surfaces.
            std::memcpy(out, in + firstColumn, static_cast<std::size_t>(count) * sizeof(uint32_t));
        } else if (unscaledX) {
            for (int i = 0; i < count; ++i) {
                const uint32_t pixel = in[firstColumn + i];
                if (!IsPureBlack(pixel))
                    out[i] = pixel;
            }
        } else {
            for (int i = 0; i < count; ++i) {
                const uint32_t pixel = in[columns[i]];
                if (!blackTransparent || !IsPureBlack(pixel))
                    out[i] = pixel;
            }
        }
    }
}

void BlendStretch(const CSurface& source, CSurface& target, int x, int y, int width, int height, int alpha) {
    // BlendPixel computes 255 - alpha unsigned, so a larger alpha would wrap around.
    alpha = std::clamp(alpha, 0, 255);
    if (width <= 0 || height <= 0 || alpha == 0)
        return;
    const CSpan xs = Clip(x, width, target.Width());
    const CSpan ys = Clip(y, height, target.Height());
    if (xs.Empty() || ys.Empty())
        return;
    std::vector<int> columns(static_cast<std::size_t>(xs.end - xs.begin));
    for (int tx = xs.begin; tx < xs.end; ++tx)
        columns[tx - xs.begin] = SourceIndex(static_cast<int64_t>(tx) - x, source.Width(), width);
    const uint32_t a = static_cast<uint32_t>(alpha);
    for (int ty = ys.begin; ty < ys.end; ++ty) {
        const uint32_t* in = source.Row(SourceIndex(static_cast<int64_t>(ty) - y, source.Height(), height));
        uint32_t* out = target.Row(ty) + xs.begin;
        const int count = xs.end - xs.begin;
        for (int i = 0; i < count; ++i) {
            const uint32_t pixel = in[columns[i]];
            // Blending reads the target pixel as well. With alpha 128, a channel of 200 over 100
            // becomes 150.
            if (!IsPureBlack(pixel))
                out[i] = BlendPixel(pixel, out[i], a);
        }
    }
}

namespace {
uint32_t ReadLe32(const unsigned char* p) {
    // Assembled byte by byte, so neither the host's byte order nor alignment matters. Each byte is
    // widened first, since shifting a promoted int by 24 could reach its sign bit.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// The file header and the size fields of the info header: a BMP signature, a header kind
// SDL knows, and sides of 1..MAX_BMP_SIDE pixels (a negative height marks a top-down file).
bool IsAcceptableBmpHeader(const unsigned char* header) {
    if (header[0] != 'B' || header[1] != 'M')
        return false;
    // The info header follows the 14-byte file header and starts with its own size, which decides
    // how the sides are stored.
    const uint32_t infoSize = ReadLe32(header + 14);
    int64_t width;
    int64_t height;
    // The short 12-byte header holds its sides as unsigned 16-bit values.
    if (infoSize == 12) {
        width = header[18] | header[19] << 8;
        height = header[20] | header[21] << 8;
    } else if (infoSize >= 40 && infoSize <= 1024) {
        width = static_cast<int32_t>(ReadLe32(header + 18));
        // llabs works in 64 bits, so even the lowest 32-bit height has a positive counterpart,
        // which the range check then refuses.
        height = std::llabs(static_cast<int32_t>(ReadLe32(header + 22)));
    } else {
        return false;
    }
    return width >= 1 && width <= MAX_BMP_SIDE && height >= 1 && height <= MAX_BMP_SIDE;
}

// Appends the low bytes of value, lowest first; bytes is at most 4. StoreLe(out, 40, 4) appends 28
// 00 00 00 in hex.
void StoreLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
} // namespace

bool LoadBmpScaled(CSurface& target, const std::string& path) {
    std::FILE* file = OpenFile(path, "rb");
    if (file == nullptr)
        return false;
    // 26 bytes reach just past the height field, which ends at offset 25.
    unsigned char header[26];
    // The rewind matters because SDL parses the file again from its start.
    if (std::fread(header, 1, sizeof header, file) != sizeof header || !IsAcceptableBmpHeader(header) ||
        std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return false;
    }
    // SDL_TRUE hands the FILE over to the stream. If no stream is made, the file still has to be
    // closed here.
    SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
    if (stream == nullptr) {
        std::fclose(file);
        return false;
    }
    // The 1 makes SDL close the stream, and the file with it, on failure too, so nothing after
    // this closes them.
    SDL_Surface* loaded = SDL_LoadBMP_RW(stream, 1);
    if (loaded == nullptr)
        return false;
    // One known 32-bit layout lets the loop below read any depth or palette as whole pixels. The
    // target is first written after this has succeeded.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (pixels == nullptr)
        return false;
    const int width = target.Width();
    const int height = target.Height();
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        columns[x] = SourceIndex(x, pixels->w, width);
    for (int y = 0; y < height; ++y) {
        // pitch counts bytes and may include padding, so the row is found through a byte pointer.
        const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) +
                                                           SourceIndex(y, pixels->h, height) * pixels->pitch);
        uint32_t* out = target.Row(y);
        // The file's alpha may be anything, so it is forced to 0xFF as surfaces require.
        for (int x = 0; x < width; ++x)
            out[x] = in[columns[x]] | 0xFF000000u;
    }
    SDL_FreeSurface(pixels);
    return true;
}

bool SaveBmp(const CSurface& surface, const std::string& path) {
    const int width = surface.Width();
    const int height = surface.Height();
    // BMP rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, and (15 + 3) & ~3
    // gives 16.
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(height);
    std::string out;
    out.reserve(54 + imageBytes);
    out += "BM";
    StoreLe(out, 54 + imageBytes, 4);
    StoreLe(out, 0, 4);
    // The pixel data starts after the 14-byte file header and the 40-byte info header.
    StoreLe(out, 54, 4);
    StoreLe(out, 40, 4);
    StoreLe(out, static_cast<uint32_t>(width), 4);
    StoreLe(out, static_cast<uint32_t>(height), 4);
    StoreLe(out, 1, 2);
    StoreLe(out, 24, 2);
    StoreLe(out, 0, 4);
    StoreLe(out, imageBytes, 4);
    StoreLe(out, 2835, 4); // 72 dpi
    StoreLe(out, 2835, 4);
    StoreLe(out, 0, 4);
    StoreLe(out, 0, 4);
    // The positive height written above means the bottom row is stored first.
    for (int y = height - 1; y >= 0; --y) {
        const uint32_t* row = surface.Row(y);
        const std::size_t start = out.size();
        // The lowest byte of a pixel is blue, so three little-endian bytes give the blue, green,
        // red order of the format.
        for (int x = 0; x < width; ++x)
            StoreLe(out, row[x] & 0x00FFFFFFu, 3);
        out.append(rowBytes - (out.size() - start), '\0');
    }
    return WriteWholeFileAtomic(path, out);
}

namespace {
// The sRGB channel values 0..255 as linear light.
struct CLinearTable {
    double value[256];
    CLinearTable() {
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            value[i] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
    }
};
double LinearChannel(uint32_t channel) {
    // Built on the first call and kept, so pow runs only while the table is filled.
    static const CLinearTable table;
    return table.value[channel & 0xFFu];
}
} // namespace

double RelativeLuminance(uint32_t pixel) {
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126 * LinearChannel((pixel >> 16) & 0xFFu) + 0.7152 * LinearChannel((pixel >> 8) & 0xFFu) +
           0.0722 * LinearChannel(pixel & 0xFFu);
}

double ContrastRatio(uint32_t first, uint32_t second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The order of the arguments does not matter. The 0.05 keeps the divisor above zero: white and
    // black give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

uint32_t MedianPixel(const CSurface& surface, int left, int top, int right, int bottom) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, surface.Width());
    bottom = std::min(bottom, surface.Height());
    if (left >= right || top >= bottom)
        return COLOR_BLACK;
    // A large rectangle (a ticker line) is sampled evenly: a few thousand pixels give its median.
    constexpr std::size_t SAMPLES = 4096;
    const std::size_t width = static_cast<std::size_t>(right - left);
    const std::size_t count = width * static_cast<std::size_t>(bottom - top);
    // A 640 x 32 rectangle has 20480 pixels, so every fifth is taken, 4096 in all. Below 8192
    // pixels the step is 1 and each pixel counts.
    const std::size_t step = std::max<std::size_t>(1, count / SAMPLES);
    std::vector<std::pair<uint32_t, uint32_t>> pixels;
    pixels.reserve(count / step + 1);
    for (std::size_t i = 0; i < count; i += step) {
        // i numbers the rectangle's pixels row by row, so the quotient is the row and the
        // remainder the column.
        const uint32_t pixel = surface.Row(top + static_cast<int>(i / width))[left + static_cast<int>(i % width)];
        // Luminance scaled to 0..1e9 fits 32 bits. It comes first in the pair and so decides the
        // order; the pixel value settles ties, which keeps the result repeatable.
        pixels.emplace_back(static_cast<uint32_t>(RelativeLuminance(pixel) * 1e9), pixel);
    }
    // With an even number of samples this is the upper of the two middle ones: index 2 of 4.
    const auto middle = pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 2);
    // Only the middle element has to land in its sorted place, which is cheaper than a full sort.
    // The result is a colour really present in the surface, not an average.
    std::nth_element(pixels.begin(), middle, pixels.end());
    return middle->second;
}
