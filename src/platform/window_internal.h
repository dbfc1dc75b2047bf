// Shared between the window and the headless test harness; nothing else includes it.
#pragma once

#include <cstdint>

class CSurface;

namespace platforminternal {
// Harness state that the window reads.
struct CHarnessState {
    bool active = false;  // message boxes go to standard error; empty polls feed the script
    bool render = true;   // false with the dummy video driver: presents are only counted
    int desktopWidth = 0; // the desktop-size seam; 0 means ask the system
    int desktopHeight = 0;
    bool failWindow = false; // the next window creation fails
    bool failPresentTarget = false;
    uint64_t presents = 0;      // whole back buffer
    uint64_t stripPresents = 0; // rows only
    bool waitsPassTime = false; // a wait for input lets its whole time pass on the virtual clock
    uint64_t waits = 0;         // waits for input with an empty queue
    uint64_t polls = 0;         // looks at the queue and waits for input, any result
    uint64_t pollLimit = 0;     // a poll past this many throws; 0: no limit
    // Called with the back buffer at every whole present (a test that inspects each frame).
    void (*presentObserver)(const CSurface& backBuffer) = nullptr;
};
extern CHarnessState g_harness;

// Called by a poll that finds the queue empty while the harness is active: feeds the next
// script step into the window system's event queue, or lets the virtual clock move. Throws
// when the script is used up (headless.cpp).
void FeedScriptStep();
// The same for the polls of a running simulation (TakeWaitingMessage), from the poll script;
// a used-up poll script feeds nothing.
void FeedPollStep();

// Counts a look at the queue (or a wait for input) while the harness is active; throws once
// there are more than the test allowed (headless.cpp).
void CountPoll();

// The window system's key code for a virtual key, or 0.
int SystemKeyForVirtualKey(int virtualKey);
uint32_t MainWindowSystemId();
// The surface registered with SetBackBuffer.
const CSurface* CurrentBackBuffer();
} // namespace platforminternal
