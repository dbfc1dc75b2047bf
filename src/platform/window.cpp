// The window on SDL2: creation, presenting, SDL events turned into window messages, cursor
// and message boxes.
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <utility>

#include "platform/clock.h"
#include "platform/surface.h"
#include "platform/termination.h"
#include "platform/window_internal.h"

namespace platforminternal {
CHarnessState g_harness;
}
using platforminternal::g_harness;

namespace {
SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
SDL_Texture* g_texture = nullptr;
// Presenting through the window's own surface: a 1:1 picture needs no renderer, and the
// news ticker's strip then costs the copy of its rows alone.
bool g_presentsToWindowSurface = false;
SDL_Cursor* g_arrowCursor = nullptr;
bool g_fullScreen = false;
bool g_noDisplay = false;
CDisplayGeometry g_geometry;
const CSurface* g_backBuffer = nullptr;

std::deque<CWindowMessage> g_queue;
// Set when a poll has taken a close while the system asks the program to end: the next poll
// of an empty queue finds it empty (see PumpWithTermination).
bool g_terminationCloseTaken = false;
WindowProcedure g_procedure = nullptr;
int g_mouseX = 0; // logical position of the latest mouse event
int g_mouseY = 0;
int g_lastX = 0; // position of the last message retrieved
int g_lastY = 0;
bool g_leftHeld = false;
bool g_rightHeld = false;

// A screen that never polls (a long simulation) must not let the queue grow without end.
constexpr std::size_t MAX_QUEUED_MESSAGES = 10000;

struct CKeyPair {
    SDL_Keycode sdl;
    int virtualKey;
};
constexpr CKeyPair KEY_TABLE[] = {
    {SDLK_BACKSPACE, VK_BACK},   {SDLK_TAB, VK_TAB},          {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},  {SDLK_LSHIFT, VK_SHIFT},     {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},    {SDLK_RCTRL, VK_CONTROL},    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},        {SDLK_ESCAPE, VK_ESCAPE},    {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},     {SDLK_PAGEDOWN, VK_NEXT},    {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},        {SDLK_LEFT, VK_LEFT},        {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},      {SDLK_DOWN, VK_DOWN},        {SDLK_DELETE, VK_DELETE},
    {SDLK_KP_0, VK_NUMPAD0},     {SDLK_KP_1, VK_NUMPAD0 + 1}, {SDLK_KP_2, VK_NUMPAD0 + 2},
    {SDLK_KP_3, VK_NUMPAD0 + 3}, {SDLK_KP_4, VK_NUMPAD0 + 4}, {SDLK_KP_5, VK_NUMPAD0 + 5},
    {SDLK_KP_6, VK_NUMPAD0 + 6}, {SDLK_KP_7, VK_NUMPAD0 + 7}, {SDLK_KP_8, VK_NUMPAD0 + 8},
    {SDLK_KP_9, VK_NUMPAD0 + 9},
};

int VirtualKeyFor(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return VK_F1 + (key - SDLK_F1);
    for (const CKeyPair& pair : KEY_TABLE)
        if (pair.sdl == key)
            return pair.virtualKey;
    return 0;
}

std::string Latin1ToUtf8(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Characters beyond U+00FF (and broken sequences) are dropped.
std::string Utf8ToLatin1(const char* utf8) {
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p != 0) {
        if (*p < 0x80) {
            out.push_back(static_cast<char>(*p++));
        } else if ((*p == 0xC2 || *p == 0xC3) && (p[1] & 0xC0) == 0x80) {
            out.push_back(static_cast<char>(((p[0] & 0x1F) << 6) | (p[1] & 0x3F)));
            p += 2;
        } else {
            ++p;
            while ((*p & 0xC0) == 0x80)
                ++p;
        }
    }
    return out;
}

// Failure of a set-up step: the system's own words, captioned with the step.
bool FailStep(const char* step) {
    ShowSystemMessage(step, SDL_GetError());
    return false;
}

int RoundHalfUp(double value) {
    return value >= 0 ? static_cast<int>(std::floor(value + 0.5)) : static_cast<int>(value);
}

void Post(int message, int key = 0) {
    if (g_queue.size() >= MAX_QUEUED_MESSAGES && message != WM_CLOSE)
        return;
    if (message == WM_MOUSEMOVE && !g_queue.empty() && g_queue.back().message == WM_MOUSEMOVE) {
        g_queue.back().x = g_mouseX;
        g_queue.back().y = g_mouseY;
        return;
    }
    g_queue.push_back({message, key, g_mouseX, g_mouseY});
}

// A character belongs right behind the key-down that typed it (with any characters that
// key already gave), even when other messages were queued in between.
void PostCharacter(int character) {
    auto position = g_queue.end();
    for (auto it = g_queue.rbegin(); it != g_queue.rend(); ++it) {
        if (it->message == WM_KEYDOWN) {
            position = it.base();
            while (position != g_queue.end() && position->message == WM_CHAR)
                ++position;
            break;
        }
    }
    g_queue.insert(position, {WM_CHAR, character, g_mouseX, g_mouseY});
}

void PostText(const char* utf8) {
    for (const char c : Utf8ToLatin1(utf8))
        PostCharacter(static_cast<unsigned char>(c));
}

void SetMousePosition(int windowX, int windowY) {
    g_mouseX = WindowToLogicalX(g_geometry, windowX);
    g_mouseY = WindowToLogicalY(g_geometry, windowY);
}

void UpdateGeometryFromWindow() {
    if (g_window == nullptr || g_harness.desktopWidth > 0)
        return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(g_window, &width, &height);
    if (width <= 0 || height <= 0)
        return;
    if (g_fullScreen) {
        g_geometry = ComputeDisplayGeometry(true, width, height);
    } else {
        // A window manager may impose another size; the picture still fills the client area.
        g_geometry = {width, height, 0, 0, width, height};
    }
}

void ConvertWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        Post(WM_CLOSE);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Post(WM_ACTIVATE);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // A release outside the window while it lost the focus never arrives; without it
        // a screen waiting for the release would wait forever.
        if (g_leftHeld)
            Post(WM_LBUTTONUP);
        if (g_rightHeld)
            Post(WM_RBUTTONUP);
        g_leftHeld = g_rightHeld = false;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        Post(WM_SIZE);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        Post(WM_PAINT);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        UpdateGeometryFromWindow();
        break;
    default:
        break;
    }
}

void ConvertEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        Post(WM_CLOSE);
        break;
    case SDL_WINDOWEVENT:
        ConvertWindowEvent(event.window);
        break;
    case SDL_MOUSEMOTION:
        SetMousePosition(event.motion.x, event.motion.y);
        Post(WM_MOUSEMOVE);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        SetMousePosition(event.button.x, event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT) {
            g_leftHeld = down;
            Post(down ? WM_LBUTTONDOWN : WM_LBUTTONUP);
        } else if (event.button.button == SDL_BUTTON_RIGHT) {
            g_rightHeld = down;
            Post(down ? WM_RBUTTONDOWN : WM_RBUTTONUP);
        }
        break;
    }
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F4 && (event.key.keysym.mod & KMOD_ALT) != 0)
            Post(WM_CLOSE);
        else
            Post(WM_KEYDOWN, VirtualKeyFor(event.key.keysym.sym));
        break;
    case SDL_KEYUP:
        Post(WM_KEYUP, VirtualKeyFor(event.key.keysym.sym));
        break;
    case SDL_TEXTINPUT:
        PostText(event.text.text);
        break;
    default:
        break;
    }
}

void Render() {
    SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_renderer);
    // The picture rectangle is in window coordinates; the renderer may count in finer pixels.
    int outputWidth = g_geometry.windowWidth;
    int outputHeight = g_geometry.windowHeight;
    SDL_GetRendererOutputSize(g_renderer, &outputWidth, &outputHeight);
    const double scaleX = static_cast<double>(outputWidth) / std::max(g_geometry.windowWidth, 1);
    const double scaleY = static_cast<double>(outputHeight) / std::max(g_geometry.windowHeight, 1);
    const SDL_Rect target{
        RoundHalfUp(g_geometry.pictureLeft * scaleX), RoundHalfUp(g_geometry.pictureTop * scaleY),
        RoundHalfUp(g_geometry.pictureWidth * scaleX), RoundHalfUp(g_geometry.pictureHeight * scaleY)};
    SDL_RenderCopy(g_renderer, g_texture, nullptr, &target);
    SDL_RenderPresent(g_renderer);
}

bool CanPresent() {
    return (g_texture != nullptr || g_presentsToWindowSurface) && g_backBuffer != nullptr &&
           g_backBuffer->Width() == LOGICAL_SCREEN_WIDTH && g_backBuffer->Height() == LOGICAL_SCREEN_HEIGHT;
}

bool IsPictureUnscaled() {
    return g_geometry.pictureLeft == 0 && g_geometry.pictureTop == 0 &&
           g_geometry.pictureWidth == LOGICAL_SCREEN_WIDTH && g_geometry.pictureHeight == LOGICAL_SCREEN_HEIGHT;
}

// Rows top..bottom-1 of the back buffer to the window surface and on to the screen; a window
// whose picture is no longer 1:1 (a window manager resized it) gets the whole picture scaled.
void PresentToWindowSurface(int top, int bottom) {
    SDL_Surface* target = SDL_GetWindowSurface(g_window);
    if (target == nullptr)
        return;
    const int pitch = LOGICAL_SCREEN_WIDTH * 4;
    if (IsPictureUnscaled() && target->w == LOGICAL_SCREEN_WIDTH && target->h == LOGICAL_SCREEN_HEIGHT) {
        if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0)
            return;
        SDL_ConvertPixels(LOGICAL_SCREEN_WIDTH, bottom - top, SDL_PIXELFORMAT_ARGB8888, g_backBuffer->Row(top),
                          pitch, target->format->format, static_cast<Uint8*>(target->pixels) + top * target->pitch,
                          target->pitch);
        if (SDL_MUSTLOCK(target))
            SDL_UnlockSurface(target);
        const SDL_Rect rows{0, top, LOGICAL_SCREEN_WIDTH, bottom - top};
        SDL_UpdateWindowSurfaceRects(g_window, &rows, 1);
        return;
    }
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(g_backBuffer->Row(0)), LOGICAL_SCREEN_WIDTH,
                                           LOGICAL_SCREEN_HEIGHT, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    if (picture == nullptr)
        return;
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    SDL_Rect place{g_geometry.pictureLeft, g_geometry.pictureTop, g_geometry.pictureWidth,
                   g_geometry.pictureHeight};
    SDL_BlitScaled(picture, nullptr, target, &place);
    SDL_FreeSurface(picture);
    SDL_UpdateWindowSurface(g_window);
}
} // namespace

CDisplayGeometry ComputeDisplayGeometry(bool fullScreen, int desktopWidth, int desktopHeight) {
    CDisplayGeometry geometry;
    if (desktopWidth <= 0 || desktopHeight <= 0)
        return geometry;
    if (fullScreen) {
        geometry.windowWidth = desktopWidth;
        geometry.windowHeight = desktopHeight;
        const int64_t width = std::min<int64_t>(desktopWidth, static_cast<int64_t>(desktopHeight) * 4 / 3);
        geometry.pictureWidth = static_cast<int>(width);
        geometry.pictureHeight = static_cast<int>(width * 3 / 4);
        geometry.pictureLeft = (desktopWidth - geometry.pictureWidth) / 2;
        geometry.pictureTop = (desktopHeight - geometry.pictureHeight) / 2;
        return geometry;
    }
    int width = desktopWidth == 800 ? 800 : LOGICAL_SCREEN_WIDTH;
    int height = desktopHeight == 600 ? 600 : LOGICAL_SCREEN_HEIGHT;
    if (width > desktopWidth || height > desktopHeight) {
        width =
            static_cast<int>(std::min<int64_t>(desktopWidth, static_cast<int64_t>(desktopHeight) * 4 / 3));
        height = width * 3 / 4;
    }
    geometry.windowWidth = geometry.pictureWidth = std::max(width, 4);
    geometry.windowHeight = geometry.pictureHeight = std::max(height, 3);
    return geometry;
}

int WindowToLogicalX(const CDisplayGeometry& geometry, int windowX) {
    return RoundHalfUp(static_cast<double>(windowX - geometry.pictureLeft) * LOGICAL_SCREEN_WIDTH /
                       std::max(geometry.pictureWidth, 1));
}

int WindowToLogicalY(const CDisplayGeometry& geometry, int windowY) {
    return RoundHalfUp(static_cast<double>(windowY - geometry.pictureTop) * LOGICAL_SCREEN_HEIGHT /
                       std::max(geometry.pictureHeight, 1));
}

namespace {
// WaitTicks' hook: sleeps until the window system has an event or the time is up, and takes
// what came into the queue. Messages already queued do not cut the sleep short.
void SleepOnWindowEvents(int ms) {
    if (ms > 0 && SDL_WasInit(SDL_INIT_EVENTS) != 0 && !IsTerminationRequested())
        SDL_WaitEventTimeout(nullptr, ms);
    PumpWindowEvents();
}
} // namespace

bool OpenMainWindow(const std::string& title, bool fullScreen, const std::string& iconPath) {
    CloseMainWindow();
    // Closing the window is a message like any other; the program decides when it ends.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A termination signal is no window close (which asks first): the program's own handlers
    // take it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Only a display a user can see; SDL would otherwise fall back to drawing off screen, and
    // the game would run with nobody able to reach it. A driver the user names still wins.
    const char* chosenDriver = std::getenv("SDL_VIDEODRIVER");
    const bool userDriver = chosenDriver != nullptr && chosenDriver[0] != '\0';
    if (!g_harness.active && !userDriver) {
        // Wayland finds its display through XDG_RUNTIME_DIR (or an absolute WAYLAND_DISPLAY);
        // without either it cannot connect and its library only adds a line of its own.
        const bool waylandReachable =
            std::getenv("XDG_RUNTIME_DIR") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, waylandReachable ? "x11,wayland" : "x11");
    }
    g_noDisplay = false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (!g_harness.active && !userDriver) {
            g_noDisplay = true;
            std::fprintf(stderr, "Korvane needs a graphical display (X11 or Wayland): %s\n", SDL_GetError());
            return false;
        }
        return FailStep("SDL_Init");
    }
    int desktopWidth = g_harness.desktopWidth;
    int desktopHeight = g_harness.desktopHeight;
    if (desktopWidth <= 0) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
            FailStep("SDL_GetDesktopDisplayMode");
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
        desktopWidth = mode.w;
        desktopHeight = mode.h;
    }
    g_fullScreen = fullScreen;
    g_geometry = ComputeDisplayGeometry(fullScreen, desktopWidth, desktopHeight);
    const Uint32 flags = SDL_WINDOW_SHOWN | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (std::exchange(g_harness.failWindow, false))
        SDL_SetError("The test refused the window.");
    else
        g_window =
            SDL_CreateWindow(Latin1ToUtf8(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             g_geometry.windowWidth, g_geometry.windowHeight, flags);
    if (g_window == nullptr) {
        FailStep("SDL_CreateWindow");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    UpdateGeometryFromWindow();
    CSurface icon(32, 32);
    if (LoadBmpScaled(icon, iconPath)) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            icon.Row(0), icon.Width(), icon.Height(), 32, icon.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
        if (surface != nullptr) {
            SDL_SetWindowIcon(g_window, surface);
            SDL_FreeSurface(surface);
        }
    }
    SetWaitHook(SleepOnWindowEvents);
    return true;
}

bool CreatePresentTarget() {
    if (g_window == nullptr)
        return false;
    if (std::exchange(g_harness.failPresentTarget, false)) {
        SDL_SetError("The test refused the renderer.");
        return FailStep("SDL_CreateRenderer");
    }
    if (!g_harness.render)
        return true;
    // A window that shows the picture pixel for pixel is drawn by the program itself; only a
    // scaled picture (full screen, a small desktop) needs a renderer to stretch it.
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetWindowSizeInPixels(g_window, &pixelWidth, &pixelHeight);
    // The window system's own framebuffer (shared memory on X11): SDL would otherwise put a
    // renderer behind the surface, and a software OpenGL renders every strip of the ticker
    // as a whole frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (IsPictureUnscaled() && pixelWidth == LOGICAL_SCREEN_WIDTH && pixelHeight == LOGICAL_SCREEN_HEIGHT &&
        SDL_GetWindowSurface(g_window) != nullptr) {
        g_presentsToWindowSurface = true;
        return true;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    g_renderer = SDL_CreateRenderer(g_window, -1, 0);
    if (g_renderer == nullptr)
        return FailStep("SDL_CreateRenderer");
    g_texture = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                  LOGICAL_SCREEN_WIDTH, LOGICAL_SCREEN_HEIGHT);
    if (g_texture == nullptr)
        return FailStep("SDL_CreateTexture");
    return true;
}

void CloseMainWindow() {
    if (g_texture != nullptr)
        SDL_DestroyTexture(g_texture);
    if (g_renderer != nullptr)
        SDL_DestroyRenderer(g_renderer);
    if (g_arrowCursor != nullptr)
        SDL_FreeCursor(g_arrowCursor);
    g_texture = nullptr;
    g_renderer = nullptr;
    g_presentsToWindowSurface = false;
    g_arrowCursor = nullptr;
    if (g_window != nullptr) {
        SDL_DestroyWindow(g_window);
        g_window = nullptr;
        SetWaitHook(nullptr);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    g_geometry = CDisplayGeometry();
    g_queue.clear();
    g_terminationCloseTaken = false;
    g_leftHeld = g_rightHeld = false;
    g_mouseX = g_mouseY = g_lastX = g_lastY = 0;
}

bool IsMainWindowOpen() { return g_window != nullptr; }
bool MainWindowFoundNoDisplay() { return g_noDisplay; }
CDisplayGeometry GetDisplayGeometry() { return g_geometry; }
bool IsMainWindowFullScreen() { return g_window != nullptr && g_fullScreen; }

std::string GetMainWindowTitle() {
    return g_window != nullptr ? Utf8ToLatin1(SDL_GetWindowTitle(g_window)) : "";
}

void SetBackBuffer(const CSurface* backBuffer) { g_backBuffer = backBuffer; }

void PresentBackBuffer() {
    ++g_harness.presents;
    if (g_harness.presentObserver != nullptr && g_backBuffer != nullptr)
        g_harness.presentObserver(*g_backBuffer);
    if (!CanPresent())
        return;
    if (g_presentsToWindowSurface) {
        PresentToWindowSurface(0, LOGICAL_SCREEN_HEIGHT);
        return;
    }
    SDL_UpdateTexture(g_texture, nullptr, g_backBuffer->Row(0), LOGICAL_SCREEN_WIDTH * 4);
    Render();
}

void PresentBackBufferRows(int top, int bottom) {
    ++g_harness.stripPresents;
    top = std::clamp(top, 0, LOGICAL_SCREEN_HEIGHT);
    bottom = std::clamp(bottom, top, LOGICAL_SCREEN_HEIGHT);
    if (!CanPresent() || top == bottom)
        return;
    if (g_presentsToWindowSurface) {
        PresentToWindowSurface(top, bottom);
        return;
    }
    const SDL_Rect rows{0, top, LOGICAL_SCREEN_WIDTH, bottom - top};
    SDL_UpdateTexture(g_texture, &rows, g_backBuffer->Row(top), LOGICAL_SCREEN_WIDTH * 4);
    Render();
}

void SetArrowCursor() {
    if (g_window == nullptr)
        return;
    if (g_arrowCursor == nullptr)
        g_arrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (g_arrowCursor != nullptr)
        SDL_SetCursor(g_arrowCursor);
}

void ShowSystemMessage(const std::string& caption, const std::string& text) {
    if (!g_harness.active && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Latin1ToUtf8(caption).c_str(),
                                                      Latin1ToUtf8(text).c_str(), g_window) == 0)
        return;
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

void SetWindowProcedure(WindowProcedure procedure) { g_procedure = procedure; }

void PumpWindowEvents() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0)
        return;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        ConvertEvent(event);
}

namespace {
// Pending events into the queue. Once the system asks the program to end, no loop waits for a
// button release that may never come, and a poll of an empty queue reports a close; the poll
// after a close was taken finds the queue empty instead. So a loop that waits for input sees a
// close at once, and a loop that takes messages until the queue is empty (the polls of a
// running simulation) ends after at most one.
void PumpWithTermination() {
    PumpWindowEvents();
    if (IsTerminationRequested()) {
        if (std::exchange(g_leftHeld, false))
            Post(WM_LBUTTONUP);
        if (std::exchange(g_rightHeld, false))
            Post(WM_RBUTTONUP);
        if (g_queue.empty() && !std::exchange(g_terminationCloseTaken, false))
            Post(WM_CLOSE);
    }
}

// The harness's script plays only while nobody asks the program to end: after that no user is
// there, and an empty poll must not wait for one.
bool FeedsScript() { return g_queue.empty() && g_harness.active && !IsTerminationRequested(); }

// The first message, taken from the queue when remove is set.
bool ReportFirst(CWindowMessage& message, bool remove) {
    if (g_queue.empty())
        return false;
    message = g_queue.front();
    if (remove) {
        g_queue.pop_front();
        if (message.message == WM_CLOSE && IsTerminationRequested())
            g_terminationCloseTaken = true;
    }
    g_lastX = message.x;
    g_lastY = message.y;
    return true;
}
} // namespace

bool PeekWindowMessage(CWindowMessage& message, bool remove) {
    platforminternal::CountPoll();
    PumpWithTermination();
    if (FeedsScript()) {
        platforminternal::FeedScriptStep();
        PumpWindowEvents();
    }
    return ReportFirst(message, remove);
}

bool TakeWaitingMessage(CWindowMessage& message) {
    platforminternal::CountPoll();
    PumpWithTermination();
    if (FeedsScript()) {
        platforminternal::FeedPollStep();
        PumpWindowEvents();
    }
    return ReportFirst(message, true);
}

void DispatchWindowMessage(const CWindowMessage& message) {
    if (g_procedure != nullptr)
        g_procedure(message);
}

int LastMessageX() { return g_lastX; }

bool IsMouseButtonHeld(bool left) {
    platforminternal::CountPoll();
    PumpWithTermination();
    if (left ? g_leftHeld : g_rightHeld)
        return true;
    const int release = left ? WM_LBUTTONUP : WM_RBUTTONUP;
    return std::any_of(g_queue.begin(), g_queue.end(),
                       [release](const CWindowMessage& message) { return message.message == release; });
}
int LastMessageY() { return g_lastY; }

void WaitForWindowEvent(int ms) {
    platforminternal::CountPoll();
    if (!g_queue.empty() || ms <= 0)
        return;
    if (g_harness.active) {
        ++g_harness.waits;
        if (g_harness.waitsPassTime && clocktest::IsVirtualClock())
            clocktest::Advance(static_cast<uint32_t>(ms));
        return;
    }
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0 || IsTerminationRequested())
        return;
    SDL_WaitEventTimeout(nullptr, ms);
}



namespace platforminternal {
int SystemKeyForVirtualKey(int virtualKey) {
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return SDLK_a + (virtualKey - 'A');
    if (virtualKey >= '0' && virtualKey <= '9')
        return SDLK_0 + (virtualKey - '0');
    if (virtualKey >= VK_F1 && virtualKey < VK_F1 + 12)
        return SDLK_F1 + (virtualKey - VK_F1);
    for (const CKeyPair& pair : KEY_TABLE)
        if (pair.virtualKey == virtualKey)
            return pair.sdl;
    return SDLK_UNKNOWN;
}

uint32_t MainWindowSystemId() { return g_window != nullptr ? SDL_GetWindowID(g_window) : 0; }
const CSurface* CurrentBackBuffer() { return g_backBuffer; }
} // namespace platforminternal
