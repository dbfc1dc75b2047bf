// CScrollingList: what the player and coach list panels share: the page of 20-pixel rows,
// the scroll bar right of it with its track and thumb, the row under the mouse, scrolling by
// row and by page, and the mouse on the scroll bar (thumb drag, page zones, arrow zones).
// A panel supplies its row count and its drawing; everything here works on those alone.
#pragma once

constexpr int LIST_ROW_HEIGHT = 20;

// Top of a scroll thumb: the first shown row's share of the track, kept inside the track.
// The text box and the list panels use it.
int ScrollThumbTop(int firstRow, int rowCount, int trackTop, int trackLength, int thumbLength);

class CScrollingList {
public:
    virtual ~CScrollingList() = default;

    // The entries listed.
    virtual int RowCount() const = 0;
    // Repaints the whole panel and presents the screen.
    virtual void Draw() = 0;

    // One row up or down, with a redraw; nothing at either end.
    void ScrollUp();
    void ScrollDown();
    // One page; nothing (and no redraw) when there is nowhere to go.
    void PageUp();
    void PageDown();
    // A left press at the mouse position: on the thumb a drag, in the track a page, in an
    // arrow zone one row at once and one more every 30 ticks while the button is held; each
    // returns once the button is released. Anywhere else, on a list that fits one page, or
    // on a scroll bar too short for a track, nothing.
    void DragScrollBar();

    // The scroll track picture and the thumb.
    void DrawScrollBar() const;
    // An empty list says so in its first row ("This list is empty.", as the text boxes do)
    // rather than showing a blank panel; a list with entries draws nothing here.
    void DrawEmptyListText() const;
    // The thumb in colour 1; none for an empty list or a track of no length.
    void DrawScrollThumb() const;
    // Top of the thumb, kept inside the track.
    int ThumbTop() const;
    // The thumb's length for the current count: the track's share of one page, at least 15.
    void UpdateThumbLength();

    // The index of the entry under the mouse, or -1. A row is hit strictly inside its band,
    // away from the panel's left 10 pixels and the 40 pixels left of m_right.
    int RowAtMouse() const;

    // The list area and the page, in screen pixels; screens read and set these directly.
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_firstRow = 0;
    int m_visibleRows = 0;
    int m_scrollLeft = 0;
    int m_scrollTop = 0;
    int m_scrollRight = 0;
    int m_scrollBottom = 0;
    int m_trackTop = 0;
    int m_trackLength = 0;
    int m_thumbLength = 0;

protected:
    // Stores the area and the page height (a negative one is 0) and works out the scroll bar,
    // the track and the thumb.
    void SetGeometry(int left, int top, int right, int visibleRows);

private:
    void DragThumb(int thumbTop);
    // One step now, then one every 30 ticks until the left button is released.
    void RepeatWhileHeld(void (CScrollingList::*step)());
};
