// CDragLabel: the small button face with a player's name that follows the mouse while the
// user drags a player from a list or a place onto another place. The screen under it is kept
// and put back at each move, so the screen need not redraw while the mouse moves.
#pragma once

#include <memory>
#include <string>

class CSurface;

class CDragLabel {
public:
    // The label is shown only while the mouse x is left of limitX and y above limitY (a
    // screen keeps it off its own edges); nothing is drawn until the first MoveTo.
    explicit CDragLabel(std::string text, int limitX, int limitY = 1 << 30);
    ~CDragLabel();
    CDragLabel(const CDragLabel&) = delete;
    CDragLabel& operator=(const CDragLabel&) = delete;

    // The area under the old place back, then the label at the mouse (its top left corner),
    // presented.
    void MoveTo(int x, int y);
    // The area under the label back; the label is gone until the next MoveTo.
    void Hide();

    static constexpr int WIDTH = 100;
    static constexpr int HEIGHT = 20;
    // The label with its shadow box, offset by 5.
    static constexpr int SAVED_WIDTH = 110;
    static constexpr int SAVED_HEIGHT = 30;

private:
    std::string m_text;
    int m_limitX;
    int m_limitY;
    std::unique_ptr<CSurface> m_saved;
    bool m_shown = false;
    int m_x = 0;
    int m_y = 0;
};

// Where a drag ended: the last mouse position seen and whether the mouse moved at all.
struct SDragEnd {
    int x = 0;
    int y = 0;
    bool moved = false;
};

// Follows a left-button press at (pressX, pressY) to its release, one window message a pass so
// the release reaches the window procedure, moving the label (when there is one) with the mouse
// and hiding it at the end. A window close or a termination request ends the drag early.
SDragEnd TrackDrag(CDragLabel* label, int pressX, int pressY);
