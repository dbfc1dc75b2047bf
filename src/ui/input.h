// Mouse and keyboard polling of the screen loops, and the hooks at fixed places of every loop
// and drawing.
//
// The screen loop: g_command := CMD_NONE; LoopIdleHook; when PollLeftClick is true, hit-test
// GetMouseX/GetMouseY; when a message can be removed, dispatch it and act on WM_KEYDOWN (Enter,
// Escape, arrows); then act on g_command.
#pragma once

#include <cstdint>

// Logical position of the last message retrieved from the queue.
int GetMouseX();
int GetMouseY();
// Dispatches the waiting message without removing it, then returns and clears
// g_leftButtonDown: true once after a press (the same press may be reported twice).
bool PollLeftClick();
// Removes and dispatches messages until the left button is released.
void WaitLeftButtonRelease();
bool PollRightClick();
void WaitRightButtonRelease();
// Removes messages without dispatching them until a key-up has been removed: the key's
// character and any clicks meanwhile are lost. A close is still dispatched, so it is never lost.
void WaitKeyUp();

// The longest a waiting loop sleeps without input: what it checks besides the queue (a
// termination request, a turn of the game's scoreboard) is never later than this.
constexpr int IDLE_WAIT_MS = 100;

// Top of every screen-loop pass: sleeps until input comes, at most IDLE_WAIT_MS, so a waiting
// screen leaves the processor alone.
void LoopIdleHook();
// The same for a loop with a frame of its own to show (the news ticker): no later than the
// tick count dueTick, at once when that has come.
void LoopIdleHookUntil(uint32_t dueTick);
// Sleeps until input comes (at most IDLE_WAIT_MS): the wait of every loop that takes messages.
void WaitForInput();
// Named places with nothing to do: around a button's or panel's drawing, at the start of a
// full-screen draw, and where a drawing starts on the back buffer.
void PreDrawHook();
void PostDrawHook();
void BeginScreenDrawHook();
void AfterGetDcHook();

// Waits for a key press (until its release) or a left click (until the button is released);
// a closed window ends the wait.
void WaitForKeyOrClick();
// Waits for a yes-or-no answer typed by the user: the first character decides ('y' or 'Y',
// once the key is up, is yes); a window close is dispatched (the program then quits) and
// answers no. Other messages are not dispatched.
bool ReadYesOrNo();
