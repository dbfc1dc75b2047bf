// Mouse and keyboard polling of the screen loops, and the hook points.
#include "ui/input.h"

#include "platform/termination.h"
#include "platform/window.h"
#include "ui/commands.h"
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
    while (buttonDown && !IsTerminationRequested()) {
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
        if (message.message == WM_CLOSE) {
            DispatchWindowMessage(message);
            if (IsTerminationRequested())
                return;
        }
    }
}

void LoopIdleHook() { WaitForWindowEvent(1); }
void PreDrawHook() {}
void PostDrawHook() {}
void BeginScreenDrawHook() {}
void AfterGetDcHook() {}

void WaitForKeyOrClick() {
    for (;;) {
        LoopIdleHook();
        CWindowMessage message;
        if (PeekWindowMessage(message, true)) {
            DispatchWindowMessage(message);
            if (message.message == WM_KEYDOWN) {
                for (;;) {
                    if (!PeekWindowMessage(message, true)) {
                        WaitForWindowEvent(1);
                        continue;
                    }
                    DispatchWindowMessage(message);
                    if (message.message == WM_KEYUP || message.message == WM_CLOSE)
                        return;
                }
            }
            // A closed window ends the wait, so the quit is never stuck behind a pause.
            if (message.message == WM_CLOSE)
                return;
        }
        if (PollLeftClick()) {
            WaitLeftButtonRelease();
            return;
        }
    }
}

bool ReadYesOrNo() {
    for (;;) {
        if (g_command == CMD_CLOSE)
            return false;
        CWindowMessage message;
        if (!PeekWindowMessage(message, true)) {
            WaitForWindowEvent(10);
            continue;
        }
        if (message.message == WM_CLOSE) {
            DispatchWindowMessage(message);
            return false;
        }
        if (message.message != WM_CHAR)
            continue;
        if (message.key != 'y' && message.key != 'Y')
            return false;
        for (;;) {
            if (!PeekWindowMessage(message, true)) {
                WaitForWindowEvent(10);
                continue;
            }
            if (message.message == WM_CLOSE) {
                DispatchWindowMessage(message);
                return false;
            }
            if (message.message == WM_KEYUP)
                return true;
        }
    }
}
