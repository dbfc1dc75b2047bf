// The headless test harness: the window on SDL's dummy video driver, scripted input, the
// virtual clock, the draw log, present counters and screenshots. Only tests call this.
//
// A script is a list of steps that the message queue plays one at a time: when a screen
// polls an empty queue, the next step's events enter through the same conversion as real
// input. After a step's messages have been taken, one poll finds the queue empty (as between
// a real user's actions); every empty poll moves the virtual clock on by 1 ms. A screen that
// polls again once the script is used up would wait forever: the poll throws
// CScriptExhausted instead, which fails the test at once.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/drawlog.h"

class CSurface;

namespace headless {

class CScriptExhausted : public std::runtime_error {
public:
    CScriptExhausted()
        : std::runtime_error("the screen polled for input after the test script was used up") {}
};

class CPollLimitReached : public std::runtime_error {
public:
    CPollLimitReached() : std::runtime_error("the screen polled more often than the test allowed") {}
};

struct COptions {
    // False: SDL's dummy video driver, nothing shown. True: the real display (one smoke
    // test under Xvfb); the desktop size then comes from the system.
    bool realDisplay = false;
    int desktopWidth = 1024;
    int desktopHeight = 768;
    bool virtualClock = true;
};

// Call before the window is opened; Stop closes whatever the test left open.
void Start(const COptions& options = COptions());
void Stop();
// The desktop size the window is fitted to from now on.
void SetDesktopSize(int width, int height);
// The next window creation, or the set-up for presenting, fails as if the system refused it.
void FailWindowCreation();
void FailPresentTarget();

// Script steps; coordinates are logical (0..1023, 0..767).
void Click(int x, int y);
// Press at (x, y), then (as a second step) move to (releaseX, releaseY) and release there.
void Click(int x, int y, int releaseX, int releaseY);
void Press(int x, int y);
// A press and its release in one step, as a quick click reaches the program: both are queued
// before the screen looks again.
void QuickClick(int x, int y);
void MoveMouse(int x, int y);
void Release(int x, int y);
void RightClick(int x, int y);
// A left click at a pixel of the window's client area.
void ClickWindowPixel(int windowX, int windowY);
// Key down, its character when the key types one (letters lower case, digits, space), key up.
void Key(int virtualKey);
// One step per byte: key down, the character (none for Backspace, Enter, Escape), key up.
void Type(const std::string& latin1);
void Close();
void Minimize();
void Activate();
void Expose();
// Lets ms milliseconds of virtual time pass at the poll that plays it.
void Advance(int ms);
// Input the system sends on its own, not a script step (a real display's pointer over the
// window as it opens, a key pressed at the display): it never reaches the program while the
// harness runs, since the script is the only user.
void SystemPointerMove(int x, int y);
void SystemKey(int virtualKey);
std::size_t StepsLeft();
// Called when a screen polls with the script used up, before the poll gives up: a test that
// answers whatever a command asks adds the next answer there. When it adds no step, the poll
// throws CScriptExhausted as before. Empty (as Start and Stop leave it): nothing is called.
void WhenScriptRunsDry(std::function<void()> addSteps);

// The poll script: what a running simulation finds waiting when it looks for a key between
// games (TakeWaitingMessage), one step per look, with an empty look after each key or close.
// Kept apart from the main script; once used up nothing waits.
void PollKey(int virtualKey);
void PollClose();
// A look that finds nothing.
void PollNothing();
std::size_t PollStepsLeft();

uint64_t PresentCount();
// Called with the back buffer at every whole present until Stop (null: none).
void SetPresentObserver(void (*observer)(const CSurface& backBuffer));
uint64_t StripPresentCount();
// With this on, a screen that waits for input with nothing queued lets the whole time it asked
// to wait pass on the virtual clock, as a real wait does when nobody touches the window.
void SetWaitsPassTime(bool on);
// The waits for input that found nothing queued.
uint64_t WaitCount();
// The looks at the message queue (a peek, a take, a look at a held button, a wait for input)
// since Start, whatever they found.
uint64_t PollCount();
// From now on, the polls after the next count ones throw CPollLimitReached: a loop that would
// poll on for ever ends the test instead. 0 lifts the limit.
void LimitPolls(uint64_t count);
const std::vector<CDrawRecord>& DrawLog();
void ClearDrawLog();
// The texts drawn, in order.
std::vector<std::string> TextsDrawn();
// The back buffer that presenting shows, as a BMP file.
bool SaveBackBuffer(const std::string& path);
// A copy of the back buffer as it was when the script last ran dry (what the screen showed
// while it waited for input); null before the first time and after the forget.
const CSurface* FrameWhenScriptRanDry();
void ForgetFrameWhenScriptRanDry();

} // namespace headless
