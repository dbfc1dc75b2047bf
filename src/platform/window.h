// The program's one window: creation, presenting the back buffer, the message queue that
// the screen loops poll, the cursor and system message boxes.
//
// The window shows a 1024 x 768 logical screen. Input arrives as messages with the
// semantics the screen loops expect: button and move messages carry logical coordinates,
// key messages virtual key codes, and a character message follows the key-down that typed
// it. Messages are peeked (with or without removing them) and dispatched to one registered
// window procedure.
#pragma once

#include <string>

class CSurface;

constexpr int LOGICAL_SCREEN_WIDTH = 1024;
constexpr int LOGICAL_SCREEN_HEIGHT = 768;

// Message kinds.
constexpr int WM_SIZE = 0x0005;     // the window was minimised
constexpr int WM_ACTIVATE = 0x0006; // the window got the input focus
constexpr int WM_PAINT = 0x000F;    // part of the window must be shown again
constexpr int WM_CLOSE = 0x0010;    // close box, Alt+F4, or the system asked the program to end
constexpr int WM_KEYDOWN = 0x0100;
constexpr int WM_KEYUP = 0x0101;
constexpr int WM_CHAR = 0x0102; // key: a Latin-1 character code 1..255
constexpr int WM_MOUSEMOVE = 0x0200;
constexpr int WM_LBUTTONDOWN = 0x0201;
constexpr int WM_LBUTTONUP = 0x0202;
constexpr int WM_RBUTTONDOWN = 0x0204;
constexpr int WM_RBUTTONUP = 0x0205;

// Virtual key codes of key messages; letters are 'A'..'Z' and digits '0'..'9'. Keys
// without a code of their own send 0.
constexpr int VK_BACK = 8;
constexpr int VK_TAB = 9;
constexpr int VK_RETURN = 13; // also the keypad's Enter
constexpr int VK_SHIFT = 16;
constexpr int VK_CONTROL = 17;
constexpr int VK_MENU = 18; // Alt
constexpr int VK_ESCAPE = 27;
constexpr int VK_SPACE = 32;
constexpr int VK_PRIOR = 33; // Page Up
constexpr int VK_NEXT = 34;  // Page Down
constexpr int VK_END = 35;
constexpr int VK_HOME = 36;
constexpr int VK_LEFT = 37;
constexpr int VK_UP = 38;
constexpr int VK_RIGHT = 39;
constexpr int VK_DOWN = 40;
constexpr int VK_DELETE = 46;
constexpr int VK_NUMPAD0 = 96; // keypad digits 96..105
constexpr int VK_F1 = 112;     // F1..F12: 112..123

struct CWindowMessage {
    int message = 0;
    int key = 0; // virtual key (key messages) or character (WM_CHAR)
    // Logical position of the mouse when the message was queued (every message has one).
    int x = 0;
    int y = 0;
};

// Where the logical screen appears: the window's client size, and the rectangle inside it
// that shows the 1024 x 768 picture (the whole client area in a window, the largest centred
// 4:3 rectangle in full screen).
struct CDisplayGeometry {
    int windowWidth = LOGICAL_SCREEN_WIDTH;
    int windowHeight = LOGICAL_SCREEN_HEIGHT;
    int pictureLeft = 0;
    int pictureTop = 0;
    int pictureWidth = LOGICAL_SCREEN_WIDTH;
    int pictureHeight = LOGICAL_SCREEN_HEIGHT;
};

// The window's size on a desktop: full screen covers the desktop; a window is 1024 x 768,
// 800 wide on a desktop exactly 800 wide and 600 high on one exactly 600 high, and the
// largest 4:3 size that fits on any other desktop too small for it.
CDisplayGeometry ComputeDisplayGeometry(bool fullScreen, int desktopWidth, int desktopHeight);
// (pixel - origin) * 1024 / width, rounded half up (a negative value drops its fraction).
int WindowToLogicalX(const CDisplayGeometry& geometry, int windowX);
int WindowToLogicalY(const CDisplayGeometry& geometry, int windowY);

// Creates the window (not resizable) with its title and, when the BMP file exists, its icon.
// On failure a message box shows the system's error text captioned with the failing step,
// and the result is false.
// Without SDL_VIDEODRIVER set, only X11 or Wayland will do: with neither, one line on standard
// error says so (no message box) and MainWindowFoundNoDisplay() is true until the next open.
bool OpenMainWindow(const std::string& title, bool fullScreen, const std::string& iconPath);
bool MainWindowFoundNoDisplay();
// Creates what presenting needs; on failure the same kind of message box, and false.
bool CreatePresentTarget();
// Closes the window and everything made for it; safe to call when nothing is open.
void CloseMainWindow();
bool IsMainWindowOpen();
CDisplayGeometry GetDisplayGeometry();
std::string GetMainWindowTitle();
bool IsMainWindowFullScreen();

// The 1024 x 768 surface that presenting shows; null for none.
void SetBackBuffer(const CSurface* backBuffer);
// Shows the whole back buffer in the window.
void PresentBackBuffer();
// Uploads only rows top..bottom-1 of the back buffer, then shows it.
void PresentBackBufferRows(int top, int bottom);

void SetArrowCursor();
// A system message box with an OK button; on standard error when there is no display.
// Texts are Latin-1.
void ShowSystemMessage(const std::string& caption, const std::string& text);

using WindowProcedure = void (*)(const CWindowMessage&);
void SetWindowProcedure(WindowProcedure procedure);
// Takes the window system's pending events into the queue, then reports the first message.
// A message that is reported also becomes the one whose position LastMessageX/Y give.
bool PeekWindowMessage(CWindowMessage& message, bool remove);
// Removes a message that is already waiting, without ever waiting for one: for the polls of a
// running simulation. Under the test harness an empty queue takes the next step of the poll
// script instead of the main script; a used-up poll script means nothing waits.
bool TakeWaitingMessage(CWindowMessage& message);
void DispatchWindowMessage(const CWindowMessage& message);
int LastMessageX();
int LastMessageY();
// Whether the left (or right) mouse button is still down, or its release still waits in the
// queue: a loop waiting for the release has nothing to wait for once this is false.
bool IsMouseButtonHeld(bool left);
// Takes pending events into the queue; the clock's wait hook.
void PumpWindowEvents();
// Returns when a message is waiting or after at most ms milliseconds.
void WaitForWindowEvent(int ms);
