// TrueType text: fonts opened from files, Latin-1 text measured and drawn onto surfaces.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CSurface;

constexpr int FONT_STYLE_BOLD = 1;
constexpr int FONT_STYLE_ITALIC = 2;
constexpr int FONT_STYLE_UNDERLINE = 4;

class CFont {
public:
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    // Opens a font file at the size whose cell height (ascent plus descent, the height of a
    // drawn line) is cellHeight pixels, or the largest size below it. Style is FONT_STYLE_*
    // (synthesised when the file is not itself bold or italic). Null when the file cannot be
    // opened as a font.
    static std::unique_ptr<CFont> OpenAtCellHeight(const std::string& path, int cellHeight, int style);
    // Opens a font file at an em size of emPixels, to 1/8 pixel.
    static std::unique_ptr<CFont> OpenAtEmSize(const std::string& path, double emPixels, int style);

    int CellHeight() const;
    // Width in pixels of a line of Latin-1 text; 0 for the empty text.
    int TextWidth(const std::string& latin1) const;
    // The rows of the cell that the glyphs of a line of Latin-1 text reach, from the cell's top:
    // top included, bottom excluded. False for a text that inks nothing.
    bool InkRows(const std::string& latin1, int& top, int& bottom) const;
    // Draws Latin-1 text with its cell's top-left corner at (x, y), anti-aliased over what the
    // surface holds. Bytes the font has no glyph for show its missing-glyph mark; the text
    // stops at a zero byte.
    void Draw(CSurface& target, int x, int y, const std::string& latin1, uint32_t color) const;

private:
    struct CHandle;
    explicit CFont(std::unique_ptr<CHandle> handle);
    std::unique_ptr<CHandle> m_handle;
};
