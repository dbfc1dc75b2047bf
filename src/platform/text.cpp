// TrueType fonts through SDL2_ttf: sizing by cell height or em size, measuring, drawing.
#include "platform/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>

#include "platform/paths.h"
#include "platform/surface.h"

namespace {
// Sizes are set in eighths of a pixel: at 9 dpi a point size p gives p / 8 pixels per em.
constexpr unsigned EIGHTH_DPI = 9;

bool EnsureTtf() { return TTF_WasInit() > 0 || TTF_Init() == 0; }

int SdlStyle(int style) {
    int result = TTF_STYLE_NORMAL;
    if (style & FONT_STYLE_BOLD)
        result |= TTF_STYLE_BOLD;
    if (style & FONT_STYLE_ITALIC)
        result |= TTF_STYLE_ITALIC;
    if (style & FONT_STYLE_UNDERLINE)
        result |= TTF_STYLE_UNDERLINE;
    return result;
}
} // namespace

struct CFont::CHandle {
    TTF_Font* font = nullptr;
    // The rows each byte's glyph inks, measured the first time a text holds it: a line's ink is
    // the span of its glyphs', whatever their order, so measuring a text renders nothing new.
    // A glyph that reaches the cell's top row may reach above it (an accented capital), and
    // then the whole line is drawn lower: a text holding one is measured as drawn.
    struct CGlyphRows {
        bool measured = false;
        bool inked = false;
        int top = 0;
        int bottom = 0;
    };
    mutable std::array<CGlyphRows, 256> glyphRows{};
    ~CHandle() {
        if (font != nullptr)
            TTF_CloseFont(font);
    }
};

CFont::CFont(std::unique_ptr<CHandle> handle) : m_handle(std::move(handle)) {}
CFont::~CFont() = default;

namespace {
std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> OpenEighths(const std::string& path, int eighths, int style) {
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font(nullptr, TTF_CloseFont);
    if (!EnsureTtf())
        return font;
    font.reset(TTF_OpenFontDPI(ResolvePath(path).c_str(), std::max(eighths, 1), EIGHTH_DPI, EIGHTH_DPI));
    if (font) {
        // Light hinting keeps the fractional advances (a monospaced line of n characters is
        // n times the advance wide) and, unlike sub-pixel positioning, the glyph cache.
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
        TTF_SetFontStyle(font.get(), SdlStyle(style));
    }
    return font;
}
} // namespace

std::unique_ptr<CFont> CFont::OpenAtEmSize(const std::string& path, double emPixels, int style) {
    auto font = OpenEighths(path, static_cast<int>(emPixels * 8 + 0.5), style);
    if (!font)
        return nullptr;
    auto handle = std::make_unique<CHandle>();
    handle->font = font.release();
    return std::unique_ptr<CFont>(new CFont(std::move(handle)));
}

std::unique_ptr<CFont> CFont::OpenAtCellHeight(const std::string& path, int cellHeight, int style) {
    cellHeight = std::max(cellHeight, 1);
    auto font = OpenEighths(path, cellHeight * 8, style);
    if (!font)
        return nullptr;
    // The cell height grows with the size: find the largest size that still fits.
    int low = 1;
    int high = cellHeight * 16;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (TTF_SetFontSizeDPI(font.get(), middle, EIGHTH_DPI, EIGHTH_DPI) == 0 &&
            TTF_FontHeight(font.get()) <= cellHeight)
            low = middle;
        else
            high = middle - 1;
    }
    TTF_SetFontSizeDPI(font.get(), low, EIGHTH_DPI, EIGHTH_DPI);
    auto handle = std::make_unique<CHandle>();
    handle->font = font.release();
    return std::unique_ptr<CFont>(new CFont(std::move(handle)));
}

int CFont::CellHeight() const { return TTF_FontHeight(m_handle->font); }

int CFont::TextWidth(const std::string& latin1) const {
    int width = 0;
    if (latin1.empty() || latin1[0] == '\0' ||
        TTF_SizeText(m_handle->font, latin1.c_str(), &width, nullptr) != 0)
        return 0;
    return width;
}

namespace {
// The rows of its cell a text rendered in the font inks: top included, bottom excluded.
bool RenderedInkRows(TTF_Font* font, const char* latin1, int& top, int& bottom) {
    SDL_Surface* text = TTF_RenderText_Blended(font, latin1, SDL_Color{255, 255, 255, 255});
    if (text == nullptr)
        return false;
    bool inked = false;
    if (text->format->format == SDL_PIXELFORMAT_ARGB8888) {
        for (int y = 0; y < text->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(text->pixels) +
                                                                static_cast<std::size_t>(y) * text->pitch);
            if (std::none_of(row, row + text->w, [](uint32_t pixel) { return (pixel >> 24) != 0; }))
                continue;
            if (!inked)
                top = y;
            bottom = y + 1;
            inked = true;
        }
    }
    SDL_FreeSurface(text);
    return inked;
}
} // namespace

bool CFont::InkRows(const std::string& latin1, int& top, int& bottom) const {
    top = bottom = 0;
    bool inked = false;
    for (const char byte : latin1) {
        if (byte == '\0')
            break;
        CHandle::CGlyphRows& glyph = m_handle->glyphRows[static_cast<unsigned char>(byte)];
        if (!glyph.measured) {
            const char single[2] = {byte, '\0'};
            glyph.inked = RenderedInkRows(m_handle->font, single, glyph.top, glyph.bottom);
            glyph.measured = true;
        }
        if (!glyph.inked)
            continue;
        if (glyph.top == 0)
            return RenderedInkRows(m_handle->font, latin1.c_str(), top, bottom);
        top = inked ? std::min(top, glyph.top) : glyph.top;
        bottom = inked ? std::max(bottom, glyph.bottom) : glyph.bottom;
        inked = true;
    }
    return inked;
}

void CFont::Draw(CSurface& target, int x, int y, const std::string& latin1, uint32_t color) const {
    if (latin1.empty() || latin1[0] == '\0')
        return;
    const SDL_Color sdlColor{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                             static_cast<Uint8>(color), 255};
    SDL_Surface* text = TTF_RenderText_Blended(m_handle->font, latin1.c_str(), sdlColor);
    if (text == nullptr)
        return;
    if (text->format->format == SDL_PIXELFORMAT_ARGB8888) {
        const int left = std::max(x, 0);
        const int top = std::max(y, 0);
        const int right =
            static_cast<int>(std::min<int64_t>(static_cast<int64_t>(x) + text->w, target.Width()));
        const int bottom =
            static_cast<int>(std::min<int64_t>(static_cast<int64_t>(y) + text->h, target.Height()));
        const uint32_t source = color | 0xFF000000u;
        for (int ty = top; ty < bottom; ++ty) {
            const auto* in = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(text->pixels) + static_cast<std::size_t>(ty - y) * text->pitch);
            uint32_t* out = target.Row(ty);
            for (int tx = left; tx < right; ++tx) {
                const uint32_t coverage = in[tx - x] >> 24;
                if (coverage == 0)
                    continue;
                out[tx] = coverage == 255 ? source : BlendPixel(source, out[tx], coverage);
            }
        }
    }
    SDL_FreeSurface(text);
}
