// The drawing kit every screen shares: presenting and batching, the colour table, the
// sixteen screen fonts and text, boxes, lines and frames, bitmap frames, tiled and
// translucent panels, the gauge bar, the fade-in, and the interface bitmaps and team logos.
//
// Drawing state is global and stays set until a caller changes it. Everything is drawn into
// g_backBuffer; nothing shows until the screen is presented.
#pragma once

#include <cstdint>
#include <string>

class CFont;
class CSurface;

// Colour index of boxes, lines and frames; 20 or more (and any negative index) is used as
// 19, white, and stored back.
extern int g_colorIndex;
// Colour index of text; any index outside 0..18 (screens use 100) is white.
extern int g_textColorIndex;
// Font 1..16 of text.
extern int g_fontIndex;
// Text alignment: TEXT_ALIGN_LEFT, TEXT_ALIGN_RIGHT or TEXT_ALIGN_CENTER.
extern int g_textAlign;
// While set, PresentScreen does nothing.
extern bool g_batchPresent;

constexpr int TEXT_ALIGN_LEFT = 0;
constexpr int TEXT_ALIGN_RIGHT = 2;
constexpr int TEXT_ALIGN_CENTER = 6;

constexpr int SCREEN_COLOR_COUNT = 20;
constexpr int SCREEN_FONT_COUNT = 16;

struct CScreenColor {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};
// Indices 0..18; every other index is white.
extern const CScreenColor SCREEN_COLOR_TABLE[19];
// The pixel of a colour index.
uint32_t ColorIndexToRgb(int index);
// The ink a text of colour index is drawn in over a panel of that colour: the colour itself
// when it reads there at 4.5:1 or more, else its companion of the same hue, dark on a light
// panel (white: navy, yellow: dark gold, cyan: dark teal, light grey: dark grey) and light on
// a dark one, taken further toward black or white while it does not read yet.
uint32_t InkForPanel(int colorIndex, uint32_t panel);

// Presenting. A screen draws everything between BeginScreenBatch and EndScreenBatch, which
// presents once; a single change outside a batch is followed by PresentScreen.
void PresentScreen();
void PresentScreenNow();
// Shows only rows top..bottom-1 of the back buffer, batch or not (the news ticker).
void PresentScreenStrip(int top, int bottom);
void BeginScreenBatch();
void EndScreenBatch();

// Stretches the whole surface over (x, y, width, height) of the back buffer. Key 0 leaves
// the back buffer where the surface is pure black; any other key copies every pixel. A width
// of 1023 counts as 1024 and a height of 767 as 768. A null surface draws nothing.
void BlitSurfaceKeyed(const CSurface* surface, int x, int y, int width, int height, int key);

void SetTextColorIndex(int index);
int GetTextColorIndex();
// 1..16; any other number leaves the font as it is.
void SelectFontIndex(int font);
void SetTextAlignment(int flags);
// Text in the current font, colour and alignment; (x, y) is the top of the text's cell, at
// its left end, right end or centre by the alignment. Text is Latin-1. Its ink is the text
// colour's for the panel under the cell (InkForPanel of the cell's median pixel): a text reads
// by its own ink, whatever it is drawn on.
void DrawScreenText(int x, int y, const std::string& text);
// The text with its shadow at (x + 2, y + 2), logged in colour 0, then the text at (x, y) in
// the ink DrawScreenText would give it there. The shadow only decorates: near-black under a
// light ink, light under a dark one.
void DrawShadowedText(int x, int y, const std::string& text);
// Selects the font, text colour and alignment (they stay selected) and draws the text, with
// its shadow when asked.
void DrawStyledText(int x, int y, int font, int color, int align, const std::string& text,
                    bool shadow = false);
// The rows below y that DrawScreenText(x, y, text) inks, in the current font and fitted as
// SetTextFitWidth asks: top included, bottom excluded. False for a text that inks nothing.
bool ScreenTextInkRows(const std::string& text, int& top, int& bottom);
// Width in pixels of the text in the current font.
int ScreenTextWidth(const std::string& text);
// The text as it fits width pixels in the current font: unchanged when it fits, else with its
// middle given up for "..." so that both ends (a path's root and its file) stay.
std::string FitTextMiddle(const std::string& text, int width);
// The text as it fits width pixels in the current font: unchanged when it fits, else its
// beginning with "..." after it, cut between words where that keeps half of what fits or more
// (empty when not even the mark fits).
std::string FitTextEnd(const std::string& text, int width);
// Screen font n (1..16), or its smaller size of that cell height (0: its own size), null when
// it is not open; for code that measures drawn text.
const CFont* ScreenFont(int font, int cellHeight = 0);
// From now on a text wider than width pixels in its font is drawn in the largest smaller size
// of that font in which it fits, its line's middle kept (a caption on a narrow button); 0 ends
// that.
void SetTextFitWidth(int width);
// The cell height of the size a text is drawn in when fitted to width pixels (as
// SetTextFitWidth fits it); 0 for its font's own size.
int FittedCellHeight(const std::string& text, int width);
// From now on texts are drawn in at most the size of that cell height of their font (smaller
// still where a fit width asks it), so that the rows of one text keep one size; 0 ends that.
void SetTextCellLimit(int cellHeight);
// One size and one line for every text of the current font that keeps its ink, and a shadow
// `shadow` rows below it, inside rows bandTop..bandBottom-1, whatever letters and digits it
// holds: the largest size in which the font's full ink range (its tallest letter to its
// deepest descender) fits the band, and the top nearest `preferred` that keeps that range
// inside. Worked out once per font, band height, preferred line and shadow, and kept.
struct CTextLine {
    int top;        // where DrawScreenText draws the text
    int cellHeight; // the size, for SetTextCellLimit: 0 for the font's own
};
CTextLine TextLineInBand(int bandTop, int bandBottom, int preferred, int shadow);
// The left end of a text width pixels wide drawn at x with the alignment flags.
int AlignedTextLeft(int x, int align, int width);

// A box filling x left..right-1, y top..bottom-1 in g_colorIndex with a one-pixel pure black
// outline.
void FillBox(int left, int top, int right, int bottom);
// A line in g_colorIndex from (x1, y1) up to, not including, (x2, y2).
void DrawLine(int x1, int y1, int x2, int y2);
// The four lines (left, top)-(right, top)-(right, bottom)-(left, bottom)-(left, top).
void DrawFrame(int left, int top, int right, int bottom);

// The frame of corner and edge bitmaps around (x, y, w, h).
void DrawBitmapFrame(int x, int y, int w, int h);
// Copies tile slot n (above 19: 19) into the panel texture that the panels draw.
void SelectPanelTile(int n);
// With translucency the texture is blended over the rectangle with weight alpha / 255 and its
// pure black pixels skipped; without it, a keyed blit (key 0).
void DrawTranslucentQuad(const CSurface* texture, int x, int y, int w, int h, int alpha);
void DrawTranslucentPanel(int x, int y, int w, int h, int alpha);
// The panel texture when alpha is above 0, a dark double frame (colour 5) and light top and
// left edges (colour 4); g_colorIndex is left at 4.
void DrawPanel(int x, int y, int w, int h, int alpha);
// The panel texture over (x + 3, y + 2, w - 6, h), then the bitmap frame around (x, y, w, h).
void DrawFramedPanel(int x, int y, int w, int h, int alpha);
// With translucency only: the screen sinks into tile 0 in seven steps 20 ms apart.
void FadeInScreen();
// The rating bar over (x, y, w, h) with its right part beyond value / max covered in colour 0;
// with max 5 the filled fractions are 0, 0.1, 0.25, 0.5, 0.75 and 1.
void DrawGaugeBar(int x, int y, int w, int h, int value, int max);

// Loads a BMP file scaled to the surface's size; a file that cannot be loaded leaves the
// surface as it was. False when nothing was loaded.
bool LoadBitmapFile(CSurface* surface, const std::string& path);
// Loads every interface bitmap of the graphics folder into its surface.
void LoadAllBitmaps();
// The league's logos/logo<team>.bmp, keyed (black transparent), over (x, y, w, h).
// The logo file of a team: the league folder's logos\logo<number>.bmp.
std::string TeamLogoPath(int team);
void DrawTeamLogo(int team, int x, int y, int w, int h);

// Opens the sixteen screen fonts from the program folder's graphics folder. A missing file
// falls back to another face that opened; with none, text draws nothing and standard error
// names the file.
void CreateFontsAndPens();
// Closes the fonts.
void RemoveFonts();
// True when font n (1..16) opened from its own file (no fallback to another face).
bool IsScreenFontFromOwnFile(int font);
