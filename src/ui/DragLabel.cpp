// The drag label: save, draw, restore, each clipped to the back buffer.
#include "ui/DragLabel.h"

#include <utility>

#include "platform/surface.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
// The shadow ends 105 right of and 25 below the label's corner, inside the 110 by 30 that is
// saved; a larger offset needs a larger saved area.
constexpr int SHADOW_OFFSET = 5;
constexpr int SHADOW_COLOR = 0;
constexpr int TEXT_COLOR = 0;
} // namespace

CDragLabel::CDragLabel(std::string text, int limitX, int limitY)
    : m_text(std::move(text)), m_limitX(limitX), m_limitY(limitY),
      m_saved(std::make_unique<CSurface>(SAVED_WIDTH, SAVED_HEIGHT)) {}

CDragLabel::~CDragLabel() = default;

void CDragLabel::Hide() {
    if (!m_shown || !g_backBuffer)
        return;
    // CopySurfaceRect clips to both surfaces, so a label near an edge restores only what it saved.
    CopySurfaceRect(*m_saved, 0, 0, SAVED_WIDTH, SAVED_HEIGHT, *g_backBuffer, m_x, m_y);
    m_shown = false;
    PresentScreen();
}

// The old place is put back before the new one is saved. When the two overlap, as in a move of 3
// pixels, the other order would save part of the label itself and leave it on the screen.
void CDragLabel::MoveTo(int x, int y) {
    if (!g_backBuffer)
        return;
    if (m_shown)
        CopySurfaceRect(*m_saved, 0, 0, SAVED_WIDTH, SAVED_HEIGHT, *g_backBuffer, m_x, m_y);
    m_shown = false;
    // At or past a limit the label stays erased and m_shown false, so neither Hide nor the next
    // MoveTo restores an outdated area.
    if (x < m_limitX && y < m_limitY) {
        m_x = x;
        m_y = y;
        CopySurfaceRect(*g_backBuffer, x, y, SAVED_WIDTH, SAVED_HEIGHT, *m_saved, 0, 0);
        m_shown = true;
        g_colorIndex = SHADOW_COLOR;
        FillBox(x + SHADOW_OFFSET, y + SHADOW_OFFSET, x + SHADOW_OFFSET + WIDTH, y + SHADOW_OFFSET + HEIGHT);
        BlitSurfaceKeyed(g_buttonSurface.get(), x, y, WIDTH, HEIGHT, 1);
        SelectFontIndex(1);
        SetTextAlignment(TEXT_ALIGN_CENTER);
        SetTextColorIndex(TEXT_COLOR);
        DrawScreenText(x + WIDTH / 2, y + HEIGHT / 2 - 7, m_text);
    }
    PresentScreen();
}

SDragEnd TrackDrag(CDragLabel* label, int pressX, int pressY) {
    SDragEnd end{pressX, pressY, false};
    g_leftButtonDown = true;
    while (g_leftButtonDown && !IsTerminationRequested()) {
        CWindowMessage message;
        if (!PeekWindowMessage(message, true)) {
            WaitForInput();
            continue;
        }
        DispatchWindowMessage(message);
        if (message.message == WM_CLOSE)
            break;
        // Compared with the last position, which starts at the press, so a click without movement
        // leaves moved false. Once set it stays true, even if the mouse returns to where it
        // started.
        if (message.x != end.x || message.y != end.y) {
            end.x = message.x;
            end.y = message.y;
            end.moved = true;
            if (label)
                label->MoveTo(end.x, end.y);
        }
    }
    // A window close or termination leaves the loop with the flag still up, so it is lowered here
    // for every exit.
    g_leftButtonDown = false;
    if (label)
        label->Hide();
    return end;
}
