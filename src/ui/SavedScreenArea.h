// CSavedScreenArea: the part of the screen a modal window opens over. The window's first
// draw fades the screen in and keeps the area as it then is; every later draw puts it back
// first, so nothing the window drew before (a larger panel, a prompt, translucent layers
// that would darken click after click) is left behind.
#pragma once

#include <memory>

class CSurface;

class CSavedScreenArea {
public:
    CSavedScreenArea(int left, int top, int width, int height);
    ~CSavedScreenArea();
    CSavedScreenArea(const CSavedScreenArea&) = delete;
    CSavedScreenArea& operator=(const CSavedScreenArea&) = delete;

    // The first call fades the screen in and keeps the area; each later one puts the kept
    // area back into the back buffer. Call it before the window draws anything.
    void SaveOrRestore();
    bool IsSaved() const { return m_saved; }

private:
    int m_left;
    int m_top;
    int m_width;
    int m_height;
    std::unique_ptr<CSurface> m_surface;
    bool m_saved = false;
};
