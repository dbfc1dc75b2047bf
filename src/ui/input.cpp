// Mouse and keyboard polling of the screen loops, and the hook points.
#include "ui/input.h"

#include "platform/window.h"
#include "ui/display.h"

int GetMouseX() { return LastMessageX(); }
int GetMouseY() { return LastMessageY(); }

namespace {
bool PollButton(bool& buttonDown) {
    CWindowMessage message;
    if (PeekWindowMessage(message, false))
        DispatchWindowMessage(message);
    const bool down = buttonDown;
    buttonDown = false;
    return down;
}

// The window procedure clears the flag on the release message.
void WaitButtonRelease(bool& buttonDown) {
    buttonDown = true;
    while (buttonDown) {
        CWindowMessage message;
        if (PeekWindowMessage(message, true))
            DispatchWindowMessage(message);
        else
            WaitForWindowEvent(1);
    }
    buttonDown = false;
}
} // namespace

bool PollLeftClick() { return PollButton(g_leftButtonDown); }
void WaitLeftButtonRelease() { WaitButtonRelease(g_leftButtonDown); }
bool PollRightClick() { return PollButton(g_rightButtonDown); }
void WaitRightButtonRelease() { WaitButtonRelease(g_rightButtonDown); }

void WaitKeyUp() {
    for (;;) {
        CWindowMessage message;
        if (!PeekWindowMessage(message, true)) {
            WaitForWindowEvent(1);
            continue;
        }
        if (message.message == WM_KEYUP)
            return;
        if (message.message == WM_CLOSE)
            DispatchWindowMessage(message);
    }
}

void LoopIdleHook() { WaitForWindowEvent(1); }
void PreDrawHook() {}
void PostDrawHook() {}
void BeginScreenDrawHook() {}
void AfterGetDcHook() {}
