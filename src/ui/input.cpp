// Mouse and keyboard polling of the screen loops, and the hook points.
#include "ui/input.h"

#include "platform/clock.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "ui/commands.h"
#include "ui/display.h"

int GetMouseX() { return LastMessageX(); }
int GetMouseY() { return LastMessageY(); }

namespace {
bool PollButton(bool& buttonDown) {
    // A press that another poll of the loop took from the queue has set the flag already; a
    // quick click's release, dispatched here, must not wipe it before it is reported.
    bool down = buttonDown;
    CWindowMessage message;
    if (PeekWindowMessage(message, false))
        DispatchWindowMessage(message);
    down = down || buttonDown;
    buttonDown = false;
    return down;
}

// The window procedure clears the flag on the release message. A release that an earlier
// loop took already (a button tracking its press) leaves nothing to wait for.
void WaitButtonRelease(bool& buttonDown, bool left) {
    buttonDown = true;
    while (buttonDown && !IsTerminationRequested() && IsMouseButtonHeld(left)) {
        CWindowMessage message;
        if (PeekWindowMessage(message, true))
            DispatchWindowMessage(message);
        else
            WaitForInput();
    }
    buttonDown = false;
}
} // namespace

bool PollLeftClick() { return PollButton(g_leftButtonDown); }
void WaitLeftButtonRelease() { WaitButtonRelease(g_leftButtonDown, true); }
bool PollRightClick() { return PollButton(g_rightButtonDown); }
void WaitRightButtonRelease() { WaitButtonRelease(g_rightButtonDown, false); }

void WaitKeyUp() {
    for (;;) {
        CWindowMessage message;
        if (!PeekWindowMessage(message, true)) {
            WaitForInput();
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

void WaitForInput() { WaitForWindowEvent(IDLE_WAIT_MS); }

void LoopIdleHook() { WaitForInput(); }

void LoopIdleHookUntil(uint32_t dueTick) {
    const auto left = static_cast<int32_t>(dueTick - GetTickCount());
    if (left > 0)
        WaitForWindowEvent(left < IDLE_WAIT_MS ? left : IDLE_WAIT_MS);
}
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
                        WaitForInput();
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
            WaitForInput();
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
                WaitForInput();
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
