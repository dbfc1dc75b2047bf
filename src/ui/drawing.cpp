// The drawing kit: presenting, colours, fonts and text, boxes and lines, frames, panels, the
// gauge bar, the fade-in, interface bitmaps and team logos.
#include "ui/drawing.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "common/helpers.h"
#include "league/LeagueStep.h"
#include "platform/clock.h"
#include "platform/drawlog.h"
#include "platform/paths.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "platform/window.h"
#include "ui/display.h"
#include "ui/input.h"

int g_colorIndex = 0;
int g_textColorIndex = 100;
int g_fontIndex = 1;
int g_textAlign = TEXT_ALIGN_LEFT;
bool g_batchPresent = false;

const CScreenColor SCREEN_COLOR_TABLE[19] = {
    {10, 10, 10},    {40, 0, 120},    {220, 0, 0},     {0, 150, 0},     {200, 200, 200},
    {80, 110, 110},  {255, 255, 0},   {100, 240, 240}, {250, 250, 100}, {100, 250, 100},
    {0, 150, 255},   {245, 235, 220}, {255, 150, 0},   {255, 150, 150}, {0, 100, 50},
    {245, 245, 230}, {242, 233, 186}, {40, 40, 60},    {240, 240, 255},
};

namespace {
enum class EFace { Sans, Serif, Mono, Blackletter };

struct CScreenFontSpec {
    EFace face;
    int height; // cell height in pixels; 0 is the default size (see DefaultFontSize)
    int weight;
    bool italic;
    bool underline;
};

const CScreenFontSpec SCREEN_FONT_TABLE[SCREEN_FONT_COUNT] = {
    {EFace::Sans, 14, 600, false, false},        {EFace::Sans, 30, 900, false, false},
    {EFace::Mono, 0, 500, false, false},         {EFace::Serif, 22, 700, true, false},
    {EFace::Sans, 16, 600, false, false},        {EFace::Mono, 0, 700, false, false},
    {EFace::Serif, 22, 600, false, false},       {EFace::Mono, 14, 500, false, false},
    {EFace::Sans, 16, 600, false, false},        {EFace::Sans, 16, 500, false, false},
    {EFace::Sans, 15, 500, false, false},        {EFace::Serif, 0, 600, false, true},
    {EFace::Blackletter, 55, 600, false, false}, {EFace::Serif, 20, 700, false, false},
    {EFace::Sans, 20, 700, false, false},        {EFace::Sans, 25, 700, false, false},
};

// The font files of the program folder; "" where a face has no such companion.
struct CFaceFiles {
    const char* regular;
    const char* bold;
    const char* boldItalic;
};
CFaceFiles FilesOf(EFace face) {
    switch (face) {
    case EFace::Sans:
        return {"graphics/arialm.ttf", "graphics/arialmbd.ttf", ""};
    case EFace::Serif:
        return {"graphics/timesm.ttf", "graphics/timesmbd.ttf", "graphics/timesmbi.ttf"};
    case EFace::Mono:
        return {"graphics/courm.ttf", "graphics/courmbd.ttf", ""};
    case EFace::Blackletter:
        break;
    }
    return {"graphics/oldengl.ttf", "", ""};
}

// The default size: the monospaced face's em size at which 111 characters fill the 1024-pixel
// news ticker, and the cell height that size gives.
constexpr double DEFAULT_ADVANCE = 1024.0 / 111;
constexpr double FALLBACK_DEFAULT_EM = 15.375;
constexpr int FALLBACK_DEFAULT_CELL = 17;
double g_defaultEm = FALLBACK_DEFAULT_EM;
int g_defaultCell = FALLBACK_DEFAULT_CELL;

std::array<std::unique_ptr<CFont>, SCREEN_FONT_COUNT> g_fonts;
std::array<bool, SCREEN_FONT_COUNT> g_fontFromOwnFile{};
// The file and style each font opened from, for its smaller sizes.
struct CFontOrigin {
    std::string path;
    int style = 0;
};
std::array<CFontOrigin, SCREEN_FONT_COUNT> g_fontSources;
// Smaller sizes of the screen fonts, opened when a text needs one: (font, cell height).
std::map<std::pair<int, int>, std::unique_ptr<CFont>> g_smallerFonts;
// The width a text is fitted to (SetTextFitWidth); 0: none.
int g_textFitWidth = 0;
// The largest cell height texts are drawn in (SetTextCellLimit); 0: their font's own size.
int g_textCellLimit = 0;
// Texts are not made smaller than this cell height.
constexpr int SMALLEST_FITTED_CELL = 9;
// Every letter and digit: together they ink the rows any word can reach.
constexpr const char* LETTERS_AND_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// The lines TextLineInBand worked out, their tops from the band's top: by font, band height,
// preferred line (from the band's top) and shadow.
std::map<std::tuple<int, int, int, int>, CTextLine> g_bandLines;

void ComputeDefaultFontSize() {
    g_defaultEm = FALLBACK_DEFAULT_EM;
    g_defaultCell = FALLBACK_DEFAULT_CELL;
    const std::string path = ProgramPath(FilesOf(EFace::Mono).regular);
    if (const auto probe = CFont::OpenAtEmSize(path, 100, 0); probe && probe->TextWidth("0") > 0)
        g_defaultEm = DEFAULT_ADVANCE * 100 / probe->TextWidth("0");
    if (const auto font = CFont::OpenAtEmSize(path, g_defaultEm, 0))
        g_defaultCell = font->CellHeight();
}

std::unique_ptr<CFont> OpenSized(const std::string& path, const CScreenFontSpec& spec, int style) {
    if (spec.height > 0)
        return CFont::OpenAtCellHeight(path, spec.height, style);
    // The monospaced fonts share one advance, so their columns line up.
    if (spec.face == EFace::Mono)
        return CFont::OpenAtEmSize(path, g_defaultEm, style);
    return CFont::OpenAtCellHeight(path, g_defaultCell, style);
}

struct CFontCandidate {
    std::string file;
    int style; // what the file itself does not have is synthesised
};

// The files that can give a font, best first.
std::vector<CFontCandidate> CandidatesFor(const CScreenFontSpec& spec) {
    const CFaceFiles files = FilesOf(spec.face);
    const bool bold = spec.weight >= 600;
    const int underline = spec.underline ? FONT_STYLE_UNDERLINE : 0;
    std::vector<CFontCandidate> candidates;
    if (bold && spec.italic && *files.boldItalic != '\0')
        candidates.push_back({files.boldItalic, underline});
    if (bold && *files.bold != '\0')
        candidates.push_back({files.bold, (spec.italic ? FONT_STYLE_ITALIC : 0) | underline});
    candidates.push_back(
        {files.regular, (bold ? FONT_STYLE_BOLD : 0) | (spec.italic ? FONT_STYLE_ITALIC : 0) | underline});
    return candidates;
}

int AlignedLeft(int x, int width) { return AlignedTextLeft(x, g_textAlign, width); }

int CurrentFontIndex() { return g_fontIndex >= 1 && g_fontIndex <= SCREEN_FONT_COUNT ? g_fontIndex : 1; }

const CFont* CurrentFont() { return g_fonts[CurrentFontIndex() - 1].get(); }

// Font n (1..16) at a smaller cell height, opened from the file it came from; null when it
// cannot be opened.
const CFont* SmallerFont(int font, int cellHeight) {
    const auto key = std::make_pair(font, cellHeight);
    auto found = g_smallerFonts.find(key);
    if (found == g_smallerFonts.end()) {
        CScreenFontSpec spec = SCREEN_FONT_TABLE[font - 1];
        spec.height = cellHeight;
        const CFontOrigin& source = g_fontSources[font - 1];
        found = g_smallerFonts.emplace(key, OpenSized(source.path, spec, source.style)).first;
    }
    return found->second.get();
}

// The largest size of the current font in which the text is at most width pixels wide (its
// own size when it fits; the smallest size tried when none does), and that size's cell height
// (0 for the font's own size).
const CFont* FontFittingWidth(const std::string& text, int width, int& cellHeight) {
    cellHeight = 0;
    const CFont* font = CurrentFont();
    if (font != nullptr && g_textCellLimit > 0 && g_textCellLimit < font->CellHeight())
        if (const CFont* limited = SmallerFont(CurrentFontIndex(), g_textCellLimit)) {
            font = limited;
            cellHeight = g_textCellLimit;
        }
    if (font == nullptr || width <= 0 || font->TextWidth(text) <= width)
        return font;
    for (int cell = (cellHeight > 0 ? cellHeight : font->CellHeight()) - 1; cell >= SMALLEST_FITTED_CELL;
         --cell) {
        const CFont* smaller = SmallerFont(CurrentFontIndex(), cell);
        if (smaller == nullptr)
            break;
        font = smaller;
        cellHeight = cell;
        if (smaller->TextWidth(text) <= width)
            break;
    }
    return font;
}

// The rows below y that any letter or digit inks, drawn at y in the current font at the size of
// that cell height (0: its own), as DrawScreenText places a smaller size: its line's middle kept.
bool FullInkRows(int cellHeight, int& top, int& bottom) {
    const CFont* own = CurrentFont();
    const CFont* font = cellHeight > 0 ? SmallerFont(CurrentFontIndex(), cellHeight) : own;
    if (own == nullptr || font == nullptr || !font->InkRows(LETTERS_AND_DIGITS, top, bottom))
        return false;
    if (cellHeight > 0) {
        top += (own->CellHeight() - cellHeight) / 2;
        bottom += (own->CellHeight() - cellHeight) / 2;
    }
    return true;
}

// The pen and brush colour: only indices 0..19 exist; any other becomes 19 and stays so.
int PenColorIndex() {
    if (g_colorIndex < 0 || g_colorIndex >= SCREEN_COLOR_COUNT)
        g_colorIndex = SCREEN_COLOR_COUNT - 1;
    return g_colorIndex;
}

void AdjustBlitSize(int& width, int& height) {
    if (width == LOGICAL_SCREEN_WIDTH - 1)
        width = LOGICAL_SCREEN_WIDTH;
    if (height == LOGICAL_SCREEN_HEIGHT - 1)
        height = LOGICAL_SCREEN_HEIGHT;
}

CDrawRecord ShapeRecord(EDrawKind kind, int left, int top, int right, int bottom) {
    CDrawRecord record;
    record.kind = kind;
    record.left = left;
    record.top = top;
    record.right = right;
    record.bottom = bottom;
    return record;
}

struct CBitmapFile {
    std::unique_ptr<CSurface>* surface;
    const char* file;
};
// In the order they are loaded.
const CBitmapFile INTERFACE_BITMAPS[] = {
    {&g_backgroundSurface, "Graphics/default.bmp"},
    {&g_bc19Surface, "Graphics/bc19.bmp"},
    {&g_preback2Surface, "Graphics/preback2.bmp"},
    {&g_preback3Surface, "Graphics/preback3.bmp"},
    {&g_scrollTrackSurface, "Graphics/slideback.bmp"},
    {&g_frameTopSurface, "Graphics/hlineo.bmp"},
    {&g_frameLeftSurface, "Graphics/vlinel.bmp"},
    {&g_frameBottomSurface, "Graphics/hlineu.bmp"},
    {&g_frameRightSurface, "Graphics/vliner.bmp"},
    {&g_cornerTopLeftSurface, "Graphics/eol2.bmp"},
    {&g_cornerTopRightSurface, "Graphics/eor2.bmp"},
    {&g_cornerBottomRightSurface, "Graphics/eur2.bmp"},
    {&g_cornerBottomLeftSurface, "Graphics/eul2.bmp"},
    {&g_hotSurface, "Graphics/hot.bmp"},
    {&g_notSurface, "Graphics/not.bmp"},
    {&g_hofSurface, "Graphics/hof.bmp"},
    {&g_dialogSurface, "Graphics/wback.bmp"},
    {&g_ratingBarSurface, "Graphics/raback.bmp"},
    {&g_buttonSurface, "Graphics/buback1.bmp"},
    {&g_buttonPressedSurface, "Graphics/buback2.bmp"},
};
} // namespace

uint32_t ColorIndexToRgb(int index) {
    if (index < 0 || index >= 19)
        return COLOR_WHITE;
    const CScreenColor& c = SCREEN_COLOR_TABLE[index];
    return MakeColor(c.red, c.green, c.blue);
}

void PresentScreen() {
    if (!g_batchPresent)
        PresentBackBuffer();
}

void PresentScreenNow() { PresentBackBuffer(); }
void PresentScreenStrip(int top, int bottom) { PresentBackBufferRows(top, bottom); }

void BeginScreenBatch() { g_batchPresent = true; }

void EndScreenBatch() {
    g_batchPresent = false;
    PresentScreen();
}

void BlitSurfaceKeyed(const CSurface* surface, int x, int y, int width, int height, int key) {
    if (surface == nullptr)
        return;
    AdjustBlitSize(width, height);
    if (IsDrawLogOn()) {
        CDrawRecord record = ShapeRecord(EDrawKind::Blit, x, y, x + width, y + height);
        record.key = key;
        record.surface = surface;
        LogDraw(record);
    }
    if (g_backBuffer)
        StretchBlit(*surface, *g_backBuffer, x, y, width, height, key == 0);
}

void SetTextColorIndex(int index) { g_textColorIndex = index; }
int GetTextColorIndex() { return g_textColorIndex; }

void SelectFontIndex(int font) {
    if (font >= 1 && font <= SCREEN_FONT_COUNT)
        g_fontIndex = font;
}

void SetTextAlignment(int flags) { g_textAlign = flags; }

namespace {
// What a text needs against the pixels behind it to be read at a glance (WCAG's 4.5:1).
constexpr double READABLE_CONTRAST = 4.5;
constexpr int SHADOW_COLOR = 0;

// Each colour's companions of the same hue: the dark one it takes on a light panel, the light
// one it takes on a dark panel (a colour that is dark or light already is its own companion).
struct CInkCompanions {
    CScreenColor dark;
    CScreenColor light;
};
constexpr CInkCompanions INK_COMPANIONS[SCREEN_COLOR_COUNT] = {
    {{10, 10, 10}, {245, 245, 230}},   // 0 near-black
    {{40, 0, 120}, {185, 175, 255}},   // 1 dark blue
    {{160, 0, 0}, {255, 140, 140}},    // 2 red
    {{0, 100, 0}, {120, 230, 120}},    // 3 green
    {{70, 70, 70}, {200, 200, 200}},   // 4 light grey
    {{40, 60, 60}, {175, 205, 205}},   // 5 slate
    {{110, 80, 0}, {255, 255, 0}},     // 6 yellow: dark gold
    {{0, 90, 100}, {100, 240, 240}},   // 7 cyan: dark teal
    {{105, 85, 0}, {250, 250, 100}},   // 8 light yellow
    {{0, 100, 0}, {100, 250, 100}},    // 9 light green
    {{0, 70, 150}, {120, 190, 255}},   // 10 sky blue
    {{95, 60, 25}, {245, 235, 220}},   // 11 parchment
    {{140, 65, 0}, {255, 150, 0}},     // 12 orange
    {{150, 30, 30}, {255, 150, 150}},  // 13 pink
    {{0, 100, 50}, {110, 220, 160}},   // 14 dark green
    {{20, 30, 100}, {245, 245, 230}},  // 15 paper white
    {{100, 80, 20}, {242, 233, 186}},  // 16 cream
    {{40, 40, 60}, {200, 200, 225}},   // 17 dark slate
    {{20, 30, 100}, {240, 240, 255}},  // 18 blue white
    {{20, 30, 100}, {255, 255, 255}},  // white (every other index): navy
};

uint32_t RgbOf(const CScreenColor& c) { return MakeColor(c.red, c.green, c.blue); }

// The colour moved toward black (dark) or white by tenths until it reads on the panel.
uint32_t MovedUntilReadable(uint32_t color, uint32_t panel, bool dark) {
    const auto channel = [](uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFFu); };
    for (int tenth = 1; tenth <= 10 && ContrastRatio(color, panel) < READABLE_CONTRAST; ++tenth) {
        const int target = dark ? 0 : 255;
        const auto move = [&](int shift) {
            const int from = channel(color, shift);
            return static_cast<uint8_t>(from + (target - from) * tenth / 10);
        };
        color = MakeColor(move(16), move(8), move(0));
    }
    return color;
}

// Set while DrawShadowedText draws: the ink its text or shadow is drawn in.
const uint32_t* g_chosenInk = nullptr;

// The ink of the current text colour for the panel under a text cell drawn at (x, y).
uint32_t InkForCell(const CFont& font, int x, int y, const std::string& text) {
    if (g_chosenInk != nullptr)
        return *g_chosenInk;
    const int width = font.TextWidth(text);
    if (!g_backBuffer || width <= 0)
        return ColorIndexToRgb(g_textColorIndex);
    const int left = AlignedLeft(x, width);
    return InkForPanel(g_textColorIndex, MedianPixel(*g_backBuffer, left, y, left + width, y + font.CellHeight()));
}

// Whether an ink reads better on black than on white: a light ink, which a dark shadow sets off.
bool IsLightInk(uint32_t ink) { return ContrastRatio(ink, COLOR_BLACK) >= ContrastRatio(ink, COLOR_WHITE); }
} // namespace

uint32_t InkForPanel(int colorIndex, uint32_t panel) {
    const uint32_t asked = ColorIndexToRgb(colorIndex);
    if (ContrastRatio(asked, panel) >= READABLE_CONTRAST)
        return asked;
    const bool lightPanel = IsLightInk(panel);
    const CInkCompanions& companions = INK_COMPANIONS[colorIndex >= 0 && colorIndex < 19 ? colorIndex : 19];
    return MovedUntilReadable(RgbOf(lightPanel ? companions.dark : companions.light), panel, lightPanel);
}

void DrawScreenText(int x, int y, const std::string& text) {
    AfterGetDcHook();
    int cellHeight = 0;
    const CFont* font = FontFittingWidth(text, g_textFitWidth, cellHeight);
    // A smaller size keeps the middle of the line where the font's own size has it.
    if (cellHeight > 0)
        y += (CurrentFont()->CellHeight() - cellHeight) / 2;
    const uint32_t ink = font != nullptr ? InkForCell(*font, x, y, text) : ColorIndexToRgb(g_textColorIndex);
    if (IsDrawLogOn()) {
        CDrawRecord record = ShapeRecord(EDrawKind::Text, x, y, x, y);
        record.color = g_textColorIndex;
        record.ink = ink;
        record.font = g_fontIndex;
        record.cellHeight = cellHeight;
        record.align = g_textAlign;
        record.text = text;
        LogDraw(record);
    }
    if (font == nullptr || !g_backBuffer)
        return;
    font->Draw(*g_backBuffer, AlignedLeft(x, font->TextWidth(text)), y, text, ink);
}

void DrawShadowedText(int x, int y, const std::string& text) {
    // The text's ink is chosen for the panel before its shadow lands there; the shadow sets it
    // off: dark under a light ink, light under a dark one.
    int cellHeight = 0;
    const CFont* font = FontFittingWidth(text, g_textFitWidth, cellHeight);
    const int shift = cellHeight > 0 ? (CurrentFont()->CellHeight() - cellHeight) / 2 : 0;
    const uint32_t ink = font != nullptr ? InkForCell(*font, x, y + shift, text) : ColorIndexToRgb(g_textColorIndex);
    const uint32_t shadow = IsLightInk(ink) ? ColorIndexToRgb(SHADOW_COLOR) : RgbOf(INK_COMPANIONS[SHADOW_COLOR].light);
    const uint32_t* outer = g_chosenInk;
    const int color = g_textColorIndex;
    g_textColorIndex = SHADOW_COLOR;
    g_chosenInk = &shadow;
    DrawScreenText(x + 2, y + 2, text);
    g_textColorIndex = color;
    g_chosenInk = &ink;
    DrawScreenText(x, y, text);
    g_chosenInk = outer;
}

void DrawStyledText(int x, int y, int font, int color, int align, const std::string& text, bool shadow) {
    SelectFontIndex(font);
    SetTextColorIndex(color);
    SetTextAlignment(align);
    if (shadow)
        DrawShadowedText(x, y, text);
    else
        DrawScreenText(x, y, text);
}

bool ScreenTextInkRows(const std::string& text, int& top, int& bottom) {
    int cellHeight = 0;
    const CFont* font = FontFittingWidth(text, g_textFitWidth, cellHeight);
    if (font == nullptr || !font->InkRows(text, top, bottom))
        return false;
    if (cellHeight > 0) {
        const int shift = (CurrentFont()->CellHeight() - cellHeight) / 2;
        top += shift;
        bottom += shift;
    }
    return true;
}

int ScreenTextWidth(const std::string& text) {
    const CFont* font = CurrentFont();
    return font != nullptr ? font->TextWidth(text) : 0;
}

std::string FitTextMiddle(const std::string& text, int width) {
    if (ScreenTextWidth(text) <= width)
        return text;
    for (std::size_t kept = text.size(); kept-- > 0;) {
        const std::size_t head = (kept + 1) / 2;
        const std::string fitted = text.substr(0, head) + "..." + text.substr(text.size() - (kept - head));
        if (ScreenTextWidth(fitted) <= width)
            return fitted;
    }
    return std::string();
}

std::string FitTextEnd(const std::string& text, int width) {
    if (ScreenTextWidth(text) <= width)
        return text;
    const std::string mark = "...";
    std::size_t length = text.size();
    while (length > 0 && ScreenTextWidth(text.substr(0, length) + mark) > width)
        --length;
    if (length == 0)
        return ScreenTextWidth(mark) <= width ? mark : std::string();
    // Between words where that keeps most of what fits.
    const std::size_t blank = text.rfind(' ', length);
    if (blank != std::string::npos && blank >= length / 2) {
        const std::size_t end = text.find_last_not_of(' ', blank);
        if (end != std::string::npos)
            length = end + 1;
    }
    return text.substr(0, length) + mark;
}

const CFont* ScreenFont(int font, int cellHeight) {
    if (font < 1 || font > SCREEN_FONT_COUNT || !g_fonts[font - 1])
        return nullptr;
    return cellHeight > 0 ? SmallerFont(font, cellHeight) : g_fonts[font - 1].get();
}

void SetTextFitWidth(int width) { g_textFitWidth = std::max(width, 0); }

int FittedCellHeight(const std::string& text, int width) {
    int cellHeight = 0;
    FontFittingWidth(text, width, cellHeight);
    return cellHeight;
}

void SetTextCellLimit(int cellHeight) { g_textCellLimit = std::max(cellHeight, 0); }

CTextLine TextLineInBand(int bandTop, int bandBottom, int preferred, int shadow) {
    const auto key = std::make_tuple(CurrentFontIndex(), bandBottom - bandTop, preferred - bandTop, shadow);
    if (const auto found = g_bandLines.find(key); found != g_bandLines.end())
        return {bandTop + found->second.top, found->second.cellHeight};
    CTextLine line{preferred, 0};
    if (const CFont* own = CurrentFont()) {
        for (int cell = own->CellHeight(); cell >= SMALLEST_FITTED_CELL; --cell) {
            const int size = cell == own->CellHeight() ? 0 : cell;
            int top = 0, bottom = 0;
            if (!FullInkRows(size, top, bottom))
                break;
            line.cellHeight = size;
            if (bottom - top + shadow <= bandBottom - bandTop) {
                line.top = std::clamp(preferred, bandTop - top, bandBottom - shadow - bottom);
                break;
            }
            // Centred while no size fits yet; the smallest one tried stays so.
            line.top = (bandTop + bandBottom - top - bottom - shadow) / 2;
        }
    }
    g_bandLines[key] = {line.top - bandTop, line.cellHeight};
    return line;
}

int AlignedTextLeft(int x, int align, int width) {
    if ((align & TEXT_ALIGN_CENTER) == TEXT_ALIGN_CENTER)
        return x - width / 2;
    if ((align & TEXT_ALIGN_RIGHT) != 0)
        return x - width;
    return x;
}

void FillBox(int left, int top, int right, int bottom) {
    const int color = PenColorIndex();
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    if (IsDrawLogOn()) {
        CDrawRecord record = ShapeRecord(EDrawKind::Box, left, top, right, bottom);
        record.color = color;
        LogDraw(record);
    }
    if (!g_backBuffer)
        return;
    FillSurfaceRect(*g_backBuffer, left, top, right, bottom, COLOR_BLACK);
    FillSurfaceRect(*g_backBuffer, left + 1, top + 1, right - 1, bottom - 1, ColorIndexToRgb(color));
}

void DrawLine(int x1, int y1, int x2, int y2) {
    const int color = PenColorIndex();
    if (IsDrawLogOn()) {
        CDrawRecord record = ShapeRecord(EDrawKind::Line, x1, y1, x2, y2);
        record.color = color;
        LogDraw(record);
    }
    if (g_backBuffer)
        DrawSurfaceLine(*g_backBuffer, x1, y1, x2, y2, ColorIndexToRgb(color));
}

void DrawFrame(int left, int top, int right, int bottom) {
    DrawLine(left, top, right, top);
    DrawLine(right, top, right, bottom);
    DrawLine(right, bottom, left, bottom);
    DrawLine(left, bottom, left, top);
}

void DrawBitmapFrame(int x, int y, int w, int h) {
    BlitSurfaceKeyed(g_cornerTopLeftSurface.get(), x - 5, y - 5, 15, 15, 0);
    BlitSurfaceKeyed(g_frameTopSurface.get(), x + 10, y, w - 20, 5, 0);
    BlitSurfaceKeyed(g_cornerTopRightSurface.get(), x + w - 10, y - 5, 15, 15, 0);
    BlitSurfaceKeyed(g_frameRightSurface.get(), x + w - 5, y + 10, 5, h - 10, 0);
    BlitSurfaceKeyed(g_cornerBottomRightSurface.get(), x + w - 10, y + h - 5, 15, 15, 0);
    BlitSurfaceKeyed(g_frameBottomSurface.get(), x + 10, y + h, w - 20, 5, 0);
    BlitSurfaceKeyed(g_cornerBottomLeftSurface.get(), x - 5, y + h - 5, 15, 15, 0);
    BlitSurfaceKeyed(g_frameLeftSurface.get(), x, y + 10, 5, h - 15, 0);
}

void SelectPanelTile(int n) {
    n = std::min(n, TILE_SLOT_COUNT - 1);
    if (n < 0 || !g_tileSurfaces[n] || !g_panelTexture)
        return;
    StretchBlit(*g_tileSurfaces[n], *g_panelTexture, 0, 0, g_panelTexture->Width(), g_panelTexture->Height(),
                false);
}

void DrawTranslucentQuad(const CSurface* texture, int x, int y, int w, int h, int alpha) {
    if (texture == nullptr)
        return;
    alpha = std::clamp(alpha, 0, 255);
    if (IsDrawLogOn()) {
        CDrawRecord record = ShapeRecord(EDrawKind::Quad, x, y, x + w, y + h);
        record.alpha = alpha;
        record.surface = texture;
        LogDraw(record);
    }
    if (!g_backBuffer)
        return;
    if (g_useDirect3D) {
        BlendStretch(*texture, *g_backBuffer, x, y, w, h, alpha);
    } else {
        AdjustBlitSize(w, h);
        StretchBlit(*texture, *g_backBuffer, x, y, w, h, true);
    }
}

void DrawTranslucentPanel(int x, int y, int w, int h, int alpha) {
    DrawTranslucentQuad(g_panelTexture.get(), x, y, w, h, alpha);
}

void DrawPanel(int x, int y, int w, int h, int alpha) {
    if (alpha > 0)
        DrawTranslucentPanel(x, y, w, h, alpha);
    g_colorIndex = 5;
    DrawFrame(x, y, x + w, y + h);
    DrawFrame(x + 1, y + 1, x + w - 1, y + h - 1);
    g_colorIndex = 4;
    DrawLine(x, y, x + w + 1, y);
    DrawLine(x, y + 1, x + w, y + 1);
    DrawLine(x, y, x, y + h + 1);
    DrawLine(x + 1, y, x + 1, y + h);
}

void DrawFramedPanel(int x, int y, int w, int h, int alpha) {
    DrawTranslucentQuad(g_panelTexture.get(), x + 3, y + 2, w - 6, h, alpha);
    DrawBitmapFrame(x, y, w, h);
}

void FadeInScreen() {
    if (!g_useDirect3D)
        return;
    uint32_t start = GetTickCount();
    SelectPanelTile(0);
    for (int step = 0; step < 7; ++step) {
        DrawTranslucentPanel(0, 0, LOGICAL_SCREEN_WIDTH, LOGICAL_SCREEN_HEIGHT, 30);
        // One wait for what is left of the step's 20 ms: a wait that returns early (the program
        // is to end) is not made again.
        if (const uint32_t passed = GetTickCount() - start; passed < 20)
            WaitTicks(static_cast<int>(20 - passed));
        start = GetTickCount();
        PresentScreenNow();
    }
}

void DrawGaugeBar(int x, int y, int w, int h, int value, int max) {
    BlitSurfaceKeyed(g_ratingBarSurface.get(), x, y, w, h, 0);
    if (max <= 0)
        return;
    value = std::clamp(value, 0, max);
    if (value == max)
        return;
    static constexpr double FIVE_STEPS[] = {0.0, 0.1, 0.25, 0.5, 0.75};
    const double fraction = max == 5 ? FIVE_STEPS[value] : static_cast<double>(value) / max;
    g_colorIndex = 0;
    FillBox(x + RoundToInt(w * fraction), y, x + w, y + h);
}

bool LoadBitmapFile(CSurface* surface, const std::string& path) {
    return surface != nullptr && LoadBmpScaled(*surface, path);
}

void LoadAllBitmaps() {
    for (const CBitmapFile& bitmap : INTERFACE_BITMAPS)
        LoadBitmapFile(bitmap.surface->get(), ProgramPath(bitmap.file));
    for (int slot = 0; slot < TILE_SLOT_COUNT; ++slot)
        if (g_tileSurfaces[slot])
            LoadBitmapFile(g_tileSurfaces[slot].get(),
                           ProgramPath("Graphics/bc" + IntToString(slot + 1) + ".bmp"));
    LoadBitmapFile(g_tileSurfaces[1].get(), ProgramPath("Graphics/tesb.bmp"));
}

std::string TeamLogoPath(int team) { return LeaguePath("logos/logo" + IntToString(team) + ".bmp"); }

void DrawTeamLogo(int team, int x, int y, int w, int h) {
    // The logo last drawn from each file: while the league's folder is gone, a screen draws the
    // logo it showed, not the empty surface a file that is not there gives.
    static std::map<std::string, CSurface> shown;
    const std::string path = TeamLogoPath(team);
    if (IsOpenLeagueFolderGone()) {
        if (auto kept = shown.find(path); kept != shown.end()) {
            BlitSurfaceKeyed(&kept->second, x, y, w, h, 0);
            return;
        }
    }
    const std::unique_ptr<CSurface> logo = CreateSystemSurface(150, 150);
    if (!logo)
        return;
    if (LoadBitmapFile(logo.get(), path))
        shown.insert_or_assign(path, *logo);
    BlitSurfaceKeyed(logo.get(), x, y, w, h, 0);
}

void CreateFontsAndPens() {
    g_bandLines.clear();
    ComputeDefaultFontSize();
    std::set<std::string> reported;
    std::string anyOpened; // a file that opened, for fonts whose own files are all missing
    for (int i = 0; i < SCREEN_FONT_COUNT; ++i) {
        g_fonts[i].reset();
        g_fontFromOwnFile[i] = false;
        for (const CFontCandidate& candidate : CandidatesFor(SCREEN_FONT_TABLE[i])) {
            const std::string path = ProgramPath(candidate.file);
            g_fonts[i] = OpenSized(path, SCREEN_FONT_TABLE[i], candidate.style);
            if (g_fonts[i]) {
                g_fontFromOwnFile[i] = true;
                g_fontSources[i] = {path, candidate.style};
                if (anyOpened.empty())
                    anyOpened = path;
                break;
            }
            if (reported.insert(path).second)
                std::fprintf(stderr, "Font file missing or unreadable: %s\n", ResolvePath(path).c_str());
        }
    }
    if (anyOpened.empty())
        return;
    for (int i = 0; i < SCREEN_FONT_COUNT; ++i) {
        if (g_fonts[i])
            continue;
        const CScreenFontSpec& spec = SCREEN_FONT_TABLE[i];
        const int style = (spec.weight >= 600 ? FONT_STYLE_BOLD : 0) | (spec.italic ? FONT_STYLE_ITALIC : 0) |
                          (spec.underline ? FONT_STYLE_UNDERLINE : 0);
        g_fonts[i] = OpenSized(anyOpened, spec, style);
        g_fontSources[i] = {anyOpened, style};
    }
}

void RemoveFonts() {
    g_bandLines.clear();
    g_smallerFonts.clear();
    g_fontSources.fill({});
    for (auto& font : g_fonts)
        font.reset();
    g_fontFromOwnFile.fill(false);
}

bool IsScreenFontFromOwnFile(int font) {
    return font >= 1 && font <= SCREEN_FONT_COUNT && g_fonts[font - 1] && g_fontFromOwnFile[font - 1];
}
