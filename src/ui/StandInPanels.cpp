// Plain wait, progress, message and question panels.
#include "ui/StandInPanels.h"

#include <algorithm>

#include "platform/window.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {

// The panel box, where the toolkit's panels stand.
constexpr int PANEL_LEFT = 360;
constexpr int PANEL_TOP = 305;
constexpr int PANEL_WIDTH = 300;
constexpr int PANEL_HEIGHT = 180;
// Works out to x = 510, the middle of 360 to 660; DrawCentred puts every panel line on it.
constexpr int PANEL_CENTER_X = PANEL_LEFT + PANEL_WIDTH / 2;

struct CBox {
    int left, top, right, bottom;
    // Left and top belong to the box, right and bottom do not: with YES_BOX, x from 400 to 479
    // counts as inside and 480 does not.
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};
// Both boxes are in absolute screen coordinates, not relative to the panel, so moving PANEL_LEFT
// or PANEL_TOP means moving them too. They serve for drawing and for the hit test, which keeps the
// two in step.
constexpr CBox YES_BOX = {400, 445, 480, 471};
constexpr CBox NO_BOX = {540, 445, 620, 471};

// Panels draw over the screen without disturbing the drawing state the screen set.
class CDrawingStateKeeper {
public:
    // The state is read here, so a keeper has to be declared before the first drawing call of a
    // panel.
    CDrawingStateKeeper()
        : m_color(g_colorIndex), m_textColor(g_textColorIndex), m_font(g_fontIndex), m_align(g_textAlign) {}
    ~CDrawingStateKeeper() {
        g_colorIndex = m_color;
        SetTextColorIndex(m_textColor);
        SelectFontIndex(m_font);
        SetTextAlignment(m_align);
    }
    CDrawingStateKeeper(const CDrawingStateKeeper&) = delete;
    CDrawingStateKeeper& operator=(const CDrawingStateKeeper&) = delete;

private:
    int m_color, m_textColor, m_font, m_align;
};

// Leaves its font, text color and alignment selected; the keeper of the calling panel method puts
// the old ones back.
void DrawCentred(int y, int font, int color, const std::string& text) {
    SelectFontIndex(font);
    SetTextColorIndex(color);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawShadowedText(PANEL_CENTER_X, y, text);
}

// The dark box with its title and the white rule under it.
void DrawPanelBox(const std::string& title) {
    g_colorIndex = 17;
    // The fill comes first because it would cover the frame, title and rule drawn after it.
    FillBox(PANEL_LEFT, PANEL_TOP, PANEL_LEFT + PANEL_WIDTH, PANEL_TOP + PANEL_HEIGHT);
    DrawPanel(PANEL_LEFT, PANEL_TOP, PANEL_WIDTH, PANEL_HEIGHT, 0);
    DrawCentred(PANEL_TOP + 8, 2, 6, title);
    g_colorIndex = 100;
    DrawLine(PANEL_LEFT + 10, PANEL_TOP + 45, PANEL_LEFT + PANEL_WIDTH - 10, PANEL_TOP + 45);
}

void DrawButtonBox(const CBox& box, const std::string& caption) {
    g_colorIndex = 5;
    FillBox(box.left, box.top, box.right, box.bottom);
    g_colorIndex = 4;
    // The frame ends one pixel inside right and bottom, on the last pixel that Contains accepts:
    // 479 and 470 for YES_BOX.
    DrawFrame(box.left, box.top, box.right - 1, box.bottom - 1);
    SelectFontIndex(1);
    SetTextColorIndex(100);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawScreenText((box.left + box.right) / 2, box.top + 5, caption);
}

// NONE means that the panel is still waiting; RunPanelLoop does not return it.
enum class CAnswer { NONE, YES, NO };

// The modal loop of the information and question panels. A close of the window while the
// panel waits is kept for the screen below, which ends on it after the panel.
CAnswer RunPanelLoop(bool question) {
    bool quitRequested = false;
    CAnswer answer = CAnswer::NONE;
    while (answer == CAnswer::NONE) {
        // Cleared on every pass, so a CMD_QUIT found at the end of the pass was set during it.
        // This is also why quitRequested has to remember it.
        g_command = CMD_NONE;
        LoopIdleHook();
        if (PollLeftClick()) {
            WaitLeftButtonRelease();
            const int x = GetMouseX();
            const int y = GetMouseY();
            // The information panel takes a click anywhere. In a question, a click outside both
            // boxes leaves the answer at NONE and the panel stays open.
            if (!question)
                answer = CAnswer::YES;
            else if (YES_BOX.Contains(x, y))
                answer = CAnswer::YES;
            else if (NO_BOX.Contains(x, y))
                answer = CAnswer::NO;
        }
        CWindowMessage message;
        // Once a click has answered, no further message is taken here.
        if (answer == CAnswer::NONE && PeekWindowMessage(message, true)) {
            DispatchWindowMessage(message);
            if (message.message == WM_KEYDOWN) {
                // Enter and Escape answer YES in both kinds of panel, while Y and N count only in
                // a question. The key is a virtual key code, so 'Y' matches with or without Shift.
                if (message.key == VK_RETURN || message.key == VK_ESCAPE || (question && message.key == 'Y'))
                    answer = CAnswer::YES;
                else if (question && message.key == 'N')
                    answer = CAnswer::NO;
                // The key's character and release must not reach the screen below.
                if (answer != CAnswer::NONE)
                    WaitKeyUp();
            }
        }
        // A quit does not end the loop; the panel still waits for its answer.
        if (g_command == CMD_QUIT)
            quitRequested = true;
    }
    // Any other command set while the panel was up is dropped, so the caller finds either CMD_QUIT
    // or CMD_NONE.
    g_command = quitRequested ? CMD_QUIT : CMD_NONE;
    return answer;
}

} // namespace

// Draws once and runs no loop, so the panel stays on the screen until something else is drawn over
// it.
void CStandInLeagueUi::ShowPleaseWait(const std::string& message) {
    if (!g_backBuffer)
        return;
    CDrawingStateKeeper keeper;
    DrawPanelBox("Please wait ...");
    DrawCentred(PANEL_TOP + 95, 7, 100, message);
    PresentScreenNow();
}

void CStandInLeagueUi::ShowProgressWait(const std::string& message, int percent) {
    if (!g_backBuffer)
        return;
    CDrawingStateKeeper keeper;
    // Clamped before the width is computed, so the bar cannot run past either end of its trough.
    percent = std::clamp(percent, 0, 100);
    DrawPanelBox("Please wait ...");
    DrawCentred(PANEL_TOP + 80, 7, 100, message);
    const int left = PANEL_LEFT + 30;
    const int right = PANEL_LEFT + PANEL_WIDTH - 30;
    const int top = PANEL_TOP + 125;
    g_colorIndex = 0;
    FillBox(left, top, right, top + 16);
    if (percent > 0) {
        g_colorIndex = 9;
        // Multiplies before dividing, as percent / 100 alone would be 0 in integers for anything
        // below 100. The trough is 240 pixels wide (390 to 630), so 50 percent fills 120 pixels,
        // up to x = 510.
        FillBox(left, top, left + (right - left) * percent / 100, top + 16);
    }
    g_colorIndex = 4;
    DrawFrame(left, top, right, top + 16);
    PresentScreenNow();
}

void CStandInLeagueUi::ShowMessage(const std::string& line1, const std::string& line2) {
    if (!g_backBuffer)
        return;
    {
        // The inner block ends the keeper before the modal loop starts, so whatever the idle hook
        // or a dispatched message draws finds the screen's own drawing state.
        CDrawingStateKeeper keeper;
        DrawPanelBox("INFORMATION");
        DrawCentred(PANEL_TOP + 65, 10, 100, line1);
        DrawCentred(PANEL_TOP + 85, 10, 100, line2);
        DrawCentred(PANEL_TOP + 145, 11, 4, "Press Enter or click to continue");
        PresentScreenNow();
    }
    RunPanelLoop(false);
}

// Without a back buffer the question is not shown and counts as answered No, so a caller must
// treat false as the harmless choice.
bool CStandInLeagueUi::AskYesNo(const std::string& line1, const std::string& line2) {
    if (!g_backBuffer)
        return false;
    {
        CDrawingStateKeeper keeper;
        DrawPanelBox("QUESTION");
        DrawCentred(PANEL_TOP + 65, 10, 100, line1);
        DrawCentred(PANEL_TOP + 85, 10, 100, line2);
        DrawButtonBox(YES_BOX, "Yes");
        DrawButtonBox(NO_BOX, "No");
        PresentScreenNow();
    }
    return RunPanelLoop(true) == CAnswer::YES;
}
