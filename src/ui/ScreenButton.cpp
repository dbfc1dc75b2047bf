// The push button: drawing, mouse tracking, keyboard activation and the focus mark.
#include "ui/ScreenButton.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/termination.h"
#include "platform/window.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
// The face bitmaps fill the whole button: every pixel is copied.
constexpr int BUTTON_FACE_KEY = 1000;

struct CButtonLook {
    const CSurface* face;
    int frameColor;
    int highlightColor;
    int captionColor;
};

// The double frame of the face, and the face kept clear between it and a caption's ink (its
// shadow included) on every side: no caption touches or crowds its frame.
constexpr int FRAME = 2;
constexpr int CAPTION_CLEARANCE = 2;
// Room kept between a caption's cell and each side of the face.
constexpr int CAPTION_MARGIN = FRAME + CAPTION_CLEARANCE;
// A button narrower than this holds one letter: its caption keeps only the double frame and
// one pixel off each side, centred on the face, so that the letter reads at the row's size.
constexpr int NARROW_BUTTON_WIDTH = 16;
constexpr int NARROW_CAPTION_MARGIN = 3;
constexpr int SHADOW = 2;

CButtonLook LookOf(bool pressed) {
    if (pressed)
        return {g_buttonPressedSurface.get(), 4, 5, 5};
    return {g_buttonSurface.get(), 5, 4, 0};
}

// Fits a caption (its font selected) to fitWidth pixels and gives the top of its line. Every
// caption of one font on buttons of one height shares one size and one line: those that keep
// any letter or digit of the font, and the shadow, the clearance away from the double frame
// (TextLineInBand), as near the given line as that allows. A caption is drawn smaller only when
// it is too wide for that size, its line's middle kept. Only one whose glyphs reach beyond the
// letters' (an accented capital) is moved, or drawn smaller while too tall, on its own.
int FitCaption(int top, int height, int fitWidth, int given, int shadow, const std::string& caption) {
    const int insideTop = top + FRAME + CAPTION_CLEARANCE;
    const int insideBottom = top + height - FRAME + 1 - CAPTION_CLEARANCE;
    const CTextLine line = TextLineInBand(insideTop, insideBottom, given, shadow);
    SetTextCellLimit(line.cellHeight);
    SetTextFitWidth(fitWidth);
    int inkTop = 0, inkBottom = 0;
    if (!ScreenTextInkRows(caption, inkTop, inkBottom))
        return line.top;
    if (line.top + inkTop >= insideTop && line.top + inkBottom + shadow <= insideBottom)
        return line.top;
    // A narrower fit draws the caption in a smaller size of its font.
    while (inkBottom - inkTop + shadow > insideBottom - insideTop && fitWidth > 2 * CAPTION_MARGIN) {
        fitWidth = std::min(fitWidth, ScreenTextWidth(caption)) * 9 / 10;
        SetTextFitWidth(fitWidth);
        if (!ScreenTextInkRows(caption, inkTop, inkBottom))
            return line.top;
    }
    if (inkBottom - inkTop + shadow > insideBottom - insideTop)
        return (insideTop + insideBottom - inkTop - inkBottom - shadow) / 2;
    return std::clamp(line.top, insideTop - inkTop, insideBottom - shadow - inkBottom);
}

} // namespace

CScreenButton::CScreenButton(int left, int top, int right, int bottom, int command, bool bigFont,
                             std::string caption)
    : m_left(left), m_top(top), m_right(right), m_bottom(bottom), m_command(command), m_width(right - left),
      m_height(bottom - top), m_caption(std::move(caption)), m_bigFont(bigFont) {}

void CScreenButton::DrawFace(bool pressed) const {
    const CButtonLook look = LookOf(pressed);
    const int l = m_left;
    const int t = m_top;
    const int w = m_width;
    const int h = m_height;
    PreDrawHook();
    BlitSurfaceKeyed(look.face, l, t, w - 1, h, BUTTON_FACE_KEY);

    g_colorIndex = look.frameColor;
    DrawFrame(l, t, l + w - 1, t + h);
    DrawFrame(l + 1, t + 1, l + w - 2, t + h - 1);

    // Light from the top left.
    g_colorIndex = look.highlightColor;
    DrawLine(l, t, l + w, t);
    DrawLine(l, t + 1, l + w - 1, t + 1);
    DrawLine(l, t, l, t + h + 1);
    DrawLine(l + 1, t, l + 1, t + h);

    SelectFontIndex(m_bigFont ? 2 : 1);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(look.captionColor);
    // Captions sit on their font's one line for the face's height, clear of the frame: a big
    // one near half a line of 38 pixels above the face's middle (its shadow 2 pixels right,
    // inside the clearance), a small one near 7 pixels; a long one is drawn smaller.
    if (m_leftAligned) {
        SetTextAlignment(TEXT_ALIGN_LEFT);
        DrawScreenText(l + 20, FitCaption(t, h, w - 20 - CAPTION_MARGIN, t + h / 2 - 7, 0, m_caption),
                       m_caption);
    } else if (m_bigFont) {
        DrawShadowedText(l + w / 2,
                         FitCaption(t, h, w - 2 * CAPTION_MARGIN - SHADOW, t + h / 2 - 19, SHADOW, m_caption),
                         m_caption);
    } else if (w < NARROW_BUTTON_WIDTH) {
        DrawScreenText(l + w / 2, FitCaption(t, h, w - 2 * NARROW_CAPTION_MARGIN, t + h / 2 - 7, 0, m_caption),
                       m_caption);
    } else {
        const int fitWidth = w - 2 * CAPTION_MARGIN;
        const int top = FitCaption(t, h, fitWidth, t + h / 2 - 7, 0, m_caption);
        // A pixel right of the middle where the caption leaves the room for it.
        const int shift = ScreenTextWidth(m_caption) <= fitWidth - 2 ? 1 : 0;
        DrawScreenText(l + w / 2 + shift, top, m_caption);
    }
    SetTextFitWidth(0);
    SetTextCellLimit(0);
    PostDrawHook();
}

void CScreenButton::Draw() const { DrawFace(false); }

void CScreenButton::DrawPressed() const {
    DrawFace(true);
    PresentScreen();
}

void CScreenButton::TrackClick() const {
    DrawPressed();
    g_command = m_command;
    g_leftButtonDown = true;
    do {
        CWindowMessage message;
        if (PeekWindowMessage(message, true))
            DispatchWindowMessage(message);
        else
            WaitForInput();
        const int x = GetMouseX();
        const int y = GetMouseY();
        if (x > m_right || x < m_left || y > m_bottom || y < m_top) {
            // Cancels the press; a close or redraw the window stored meanwhile still stands.
            if (g_command == m_command)
                g_command = CMD_NONE;
            break;
        }
    } while (g_leftButtonDown && !IsTerminationRequested());
    g_leftButtonDown = false;
    // A press the program was asked to end during carries out nothing: the program quits.
    if (IsTerminationRequested())
        g_command = CMD_QUIT;
    Draw();
    PresentScreen();
}

void CScreenButton::Activate() const {
    DrawPressed();
    WaitKeyUp();
    if (m_focused)
        g_command = m_command;
}

void CScreenButton::Focus() {
    if (m_command == CMD_CLOSE)
        m_focused = true;
}

bool CScreenButton::HitTest(int x, int y) const {
    return x >= m_left && x <= m_right && y >= m_top && y <= m_bottom;
}
