// The screen area kept under a modal window.
#include "ui/SavedScreenArea.h"

#include "platform/surface.h"
#include "ui/display.h"
#include "ui/drawing.h"

CSavedScreenArea::CSavedScreenArea(int left, int top, int width, int height)
    : m_left(left), m_top(top), m_width(width), m_height(height),
      m_surface(CreateVideoSurface(width, height)) {}

// Defined here because the header only forward-declares CSurface, and unique_ptr needs the
// complete type to delete it.
CSavedScreenArea::~CSavedScreenArea() = default;

void CSavedScreenArea::SaveOrRestore() {
    if (!m_saved) {
        m_saved = true;
        FadeInScreen();
        // Without either surface nothing is copied, yet the area still counts as saved, so later
        // calls skip the fade.
        if (m_surface && g_backBuffer)
            CopySurfaceRect(*g_backBuffer, m_left, m_top, m_width, m_height, *m_surface, 0, 0);
        return;
    }
    if (m_surface && g_backBuffer)
        CopySurfaceRect(*m_surface, 0, 0, m_width, m_height, *g_backBuffer, m_left, m_top);
}
