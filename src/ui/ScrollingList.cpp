// The scrolling every list panel shares: geometry, thumb, row hit test, rows, pages and the
// mouse on the scroll bar.
#include "ui/ScrollingList.h"

#include <algorithm>
#include <cstdint>

#include "common/helpers.h"
#include "platform/clock.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/TextBox.h"
#include "ui/input.h"

namespace {
// The arrow zones above and below the track.
constexpr int ARROW_ZONE = 20;
constexpr int SCROLL_BAR_WIDTH = 11;
constexpr int MIN_THUMB_LENGTH = 15;
constexpr uint32_t ARROW_REPEAT_TICKS = 30;
// The font and colour of the rows of the player and coach lists.
constexpr int EMPTY_LIST_FONT = 10;
constexpr int EMPTY_LIST_COLOR = 100;

// Removes the next message without handing it to the screen; only a window close is
// dispatched, so that it is not lost. Waits for one when none is there. Once the program is
// asked to end, a close ends the drag as a release would: nobody is there to release.
CWindowMessage TakeNextMessage() {
    CWindowMessage message;
    while (!PeekWindowMessage(message, true))
        WaitForInput();
    if (message.message == WM_CLOSE) {
        DispatchWindowMessage(message);
        if (IsTerminationRequested())
            message.message = WM_LBUTTONUP;
    }
    return message;
}
} // namespace

void CScrollingList::SetGeometry(int left, int top, int right, int visibleRows) {
    m_left = left;
    m_top = top;
    m_right = right;
    m_visibleRows = std::max(visibleRows, 0);
    m_scrollLeft = m_right + 2;
    m_scrollRight = m_scrollLeft + SCROLL_BAR_WIDTH;
    m_scrollTop = m_top + 5;
    m_scrollBottom = m_scrollTop + LIST_ROW_HEIGHT * m_visibleRows;
    m_trackTop = m_scrollTop + ARROW_ZONE;
    m_trackLength = m_scrollBottom - ARROW_ZONE - m_trackTop;
    UpdateThumbLength();
}

void CScrollingList::UpdateThumbLength() {
    const int count = RowCount();
    // A page of no rows divides by nothing: the thumb then stands for the whole list.
    const double pages =
        m_visibleRows > 0 && count > m_visibleRows ? static_cast<double>(count) / m_visibleRows : 1.0;
    m_thumbLength = std::max(RoundToInt(m_trackLength / pages), MIN_THUMB_LENGTH);
}

int ScrollThumbTop(int firstRow, int rowCount, int trackTop, int trackLength, int thumbLength) {
    int top = trackTop;
    if (rowCount > 0)
        top += RoundToInt(static_cast<double>(firstRow) * trackLength / rowCount);
    if (top + thumbLength > trackTop + trackLength)
        top = trackTop + trackLength - thumbLength;
    return top;
}

int CScrollingList::ThumbTop() const {
    return ScrollThumbTop(m_firstRow, RowCount(), m_trackTop, m_trackLength, m_thumbLength);
}

void CScrollingList::DrawScrollThumb() const {
    if (RowCount() == 0 || m_trackLength <= 0)
        return;
    const int top = ThumbTop();
    g_colorIndex = 1;
    FillBox(m_scrollLeft, top, m_scrollLeft + SCROLL_BAR_WIDTH, top + m_thumbLength);
}

void CScrollingList::DrawEmptyListText() const {
    if (RowCount() > 0 || m_visibleRows <= 0)
        return;
    SelectFontIndex(EMPTY_LIST_FONT);
    SetTextColorIndex(EMPTY_LIST_COLOR);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    DrawScreenText(m_left + 5, m_top + 5, EMPTY_LIST_TEXT);
}

void CScrollingList::DrawScrollBar() const {
    if (m_scrollBottom > m_scrollTop)
        BlitSurfaceKeyed(g_scrollTrackSurface.get(), m_scrollLeft, m_scrollTop, SCROLL_BAR_WIDTH,
                         m_scrollBottom - m_scrollTop, 0);
    DrawScrollThumb();
}

int CScrollingList::RowAtMouse() const {
    const int x = GetMouseX();
    const int y = GetMouseY();
    if (x <= m_left + 10 || x >= m_right - 40)
        return -1;
    const int count = RowCount();
    for (int row = 0; row < m_visibleRows; ++row) {
        const int bandTop = m_top + LIST_ROW_HEIGHT * row + 5;
        if (y > bandTop && y < bandTop + LIST_ROW_HEIGHT && m_firstRow + row >= 0 && m_firstRow + row < count)
            return m_firstRow + row;
    }
    return -1;
}

void CScrollingList::ScrollUp() {
    if (m_firstRow <= 0)
        return;
    --m_firstRow;
    Draw();
}

void CScrollingList::ScrollDown() {
    if (RowCount() - m_firstRow <= m_visibleRows)
        return;
    ++m_firstRow;
    Draw();
}

void CScrollingList::PageUp() {
    if (m_firstRow == 0)
        return;
    m_firstRow = std::max(m_firstRow - m_visibleRows, 0);
    Draw();
}

void CScrollingList::PageDown() {
    const int count = RowCount();
    if (count - m_firstRow <= m_visibleRows)
        return;
    m_firstRow += m_visibleRows;
    // Near the end (within 25 rows, whatever the page height) the last full page shows.
    if (m_firstRow + 25 >= count)
        m_firstRow = count - m_visibleRows;
    Draw();
}

void CScrollingList::DragScrollBar() {
    if (RowCount() <= m_visibleRows || m_trackLength <= 0)
        return;
    const int thumbTop = ThumbTop();
    const int x = GetMouseX();
    const int y = GetMouseY();
    if (x < m_scrollLeft || x > m_scrollRight)
        return;
    const int trackEnd = m_trackTop + m_trackLength;
    if (y >= thumbTop && y <= thumbTop + m_thumbLength) {
        DragThumb(thumbTop);
    } else if (y > m_trackTop && y < thumbTop) {
        PageUp();
        // The press is spent here: the screen's next poll must not page again.
        WaitLeftButtonRelease();
    } else if (y > thumbTop + m_thumbLength && y < trackEnd) {
        PageDown();
        WaitLeftButtonRelease();
    } else if (y > m_trackTop - ARROW_ZONE && y < m_trackTop)
        RepeatWhileHeld(&CScrollingList::ScrollUp);
    else if (y > trackEnd && y < trackEnd + ARROW_ZONE)
        RepeatWhileHeld(&CScrollingList::ScrollDown);
}

void CScrollingList::DragThumb(int thumbTop) {
    const int count = RowCount();
    const int trackEnd = m_trackTop + m_trackLength;
    int lastY = GetMouseY();
    for (;;) {
        const int y = GetMouseY();
        thumbTop += y - lastY;
        if (thumbTop + m_thumbLength > trackEnd)
            thumbTop = trackEnd - m_thumbLength;
        else if (thumbTop + m_thumbLength < m_trackTop)
            thumbTop = m_trackTop + m_thumbLength;
        if (y != lastY) {
            if (y >= m_trackTop && y <= trackEnd) {
                const int offset = std::clamp(thumbTop - m_trackTop, 0, m_trackLength);
                m_firstRow = std::max(RoundToInt(static_cast<double>(offset) / m_trackLength * count), 0);
                if (thumbTop + m_thumbLength == trackEnd)
                    m_firstRow = count - m_visibleRows;
                lastY = y;
            } else {
                m_firstRow = y > trackEnd ? count - m_visibleRows : 0;
            }
            Draw();
        }
        if (TakeNextMessage().message == WM_LBUTTONUP)
            return;
    }
}

void CScrollingList::RepeatWhileHeld(void (CScrollingList::*step)()) {
    (this->*step)();
    uint32_t lastStep = GetTickCount();
    for (;;) {
        CWindowMessage message;
        if (PeekWindowMessage(message, true)) {
            if (message.message == WM_CLOSE)
                DispatchWindowMessage(message);
            if (message.message == WM_LBUTTONUP || IsTerminationRequested())
                return;
            continue;
        }
        if (GetTickCount() - lastStep >= ARROW_REPEAT_TICKS) {
            (this->*step)();
            lastStep = GetTickCount();
        } else {
            WaitForWindowEvent(1);
        }
    }
}
