// The headless test harness: scripted input through SDL's event queue, counters, screenshots.
#include "platform/headless.h"

#include <SDL.h>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "platform/clock.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "platform/window_internal.h"

using platforminternal::g_harness;

namespace {
// What one scripted event does once its step is played. PushEvent turns each kind into an SDL
// event, except Advance, which queues nothing and moves the virtual clock.
enum class EStep { Press, Move, Release, RightPress, RightRelease, Key, Character, Window, Advance };

// One event of a step. The fields are read by kind: a Key event uses b as its up flag (1 for key
// up), and pixels matters only to the pointer kinds, which otherwise scale a and b from logical
// coordinates.
struct CEvent {
    EStep kind;
    int a = 0; // x, virtual key, character, window event or milliseconds
    int b = 0; // y
    bool pixels = false;
};
// A step is what one poll of an empty queue lets in.
using CStep = std::vector<CEvent>;

// Played steps stay in the list and g_nextStep moves past them, so steps can be added while the
// script runs.
std::vector<CStep> g_steps;
std::size_t g_nextStep = 0;
// Set after a step that queued events: the next call of FeedScriptStep then lets nothing in but 1
// ms.
bool g_gapPending = false;
// The poll script has its own list, position and gap, so playing it never uses up a step of the
// main script.
std::vector<CStep> g_pollSteps;
std::size_t g_nextPollStep = 0;
bool g_pollGapPending = false;
std::function<void()> g_whenDry;

void ResetPollScript() {
    g_pollSteps.clear();
    g_nextPollStep = 0;
    g_pollGapPending = false;
}

// The geometry is asked for when the event is pushed, not when the step is added, so a window
// resized in between is still hit at the right place. With a logical width of 1024, a picture 1280
// wide starting at 320 puts x = 512 at 320 + 640 = 960.
int ToWindowX(const CEvent& event) {
    const CDisplayGeometry g = GetDisplayGeometry();
    return event.pixels
               ? event.a
               : g.pictureLeft + static_cast<int>(std::lround(static_cast<double>(event.a) * g.pictureWidth /
                                                              LOGICAL_SCREEN_WIDTH));
}

int ToWindowY(const CEvent& event) {
    const CDisplayGeometry g = GetDisplayGeometry();
    return event.pixels
               ? event.b
               : g.pictureTop + static_cast<int>(std::lround(static_cast<double>(event.b) * g.pictureHeight /
                                                             LOGICAL_SCREEN_HEIGHT));
}

// With a real display the system sends input of its own: the pointer entering the window as
// it opens under it, a key typed at the display. It arrives whenever the system gets round to
// it (on a loaded machine in the middle of a script, where a move away cancels the press of a
// button), so while the harness runs only the script's input reaches the program.
bool g_pushingScript = false;

// Window events are not in the list, so the filter lets the system's own ones through.
bool IsInputEvent(Uint32 type) {
    switch (type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
        return true;
    default:
        return false;
    }
}

// SDL runs the filter on pushed events as well, and a result of 0 drops the event. Input therefore
// gets in only while PushScripted holds the flag up.
int KeepScriptedInput(void*, SDL_Event* event) { return g_pushingScript || !IsInputEvent(event->type) ? 1 : 0; }

void PushButton(const CEvent& event, Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = platforminternal::MainWindowSystemId();
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = ToWindowX(event);
    e.button.y = ToWindowY(event);
    SDL_PushEvent(&e);
}

void PushKey(Uint32 type, int virtualKey) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = platforminternal::MainWindowSystemId();
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = platforminternal::SystemKeyForVirtualKey(virtualKey);
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    SDL_PushEvent(&e);
}

void PushEvent(const CEvent& event) {
    SDL_Event e{};
    switch (event.kind) {
    case EStep::Press:
        PushButton(event, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
        break;
    case EStep::Release:
        PushButton(event, SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
        break;
    case EStep::RightPress:
        PushButton(event, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
        break;
    case EStep::RightRelease:
        PushButton(event, SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
        break;
    case EStep::Move:
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = platforminternal::MainWindowSystemId();
        e.motion.x = ToWindowX(event);
        e.motion.y = ToWindowY(event);
        SDL_PushEvent(&e);
        break;
    case EStep::Key:
        // KeyEvent stores the direction in b: 1 is key up, 0 key down.
        PushKey(event.b != 0 ? SDL_KEYUP : SDL_KEYDOWN, event.a);
        break;
    case EStep::Character: {
        // The character as the system delivers typed text: UTF-8.
        e.type = SDL_TEXTINPUT;
        e.text.windowID = platforminternal::MainWindowSystemId();
        // The event carries one Latin-1 byte, whose value is also its Unicode code point, so two
        // bytes of UTF-8 are the most it needs.
        const auto c = static_cast<unsigned char>(event.a);
        if (c < 0x80) {
            e.text.text[0] = static_cast<char>(c);
        } else {
            // For 0xE9 the top two bits give 0xC3 and the low six give 0xA9. The zeroed event
            // already holds the terminator after them.
            e.text.text[0] = static_cast<char>(0xC0 | (c >> 6));
            e.text.text[1] = static_cast<char>(0x80 | (c & 0x3F));
        }
        SDL_PushEvent(&e);
        break;
    }
    case EStep::Window:
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = platforminternal::MainWindowSystemId();
        e.window.event = static_cast<Uint8>(event.a);
        SDL_PushEvent(&e);
        break;
    case EStep::Advance:
        clocktest::Advance(static_cast<uint32_t>(event.a));
        break;
    }
}

// The flag is up only around the pushes, so input the system sends between steps is still dropped.
void PushScripted(const CStep& step) {
    g_pushingScript = true;
    for (const CEvent& event : step)
        PushEvent(event);
    g_pushingScript = false;
}

void AddStep(CStep step) { g_steps.push_back(std::move(step)); }

CEvent KeyEvent(int virtualKey, bool up) { return {EStep::Key, virtualKey, up ? 1 : 0}; }

// The character a key types: letters lower case, digits and space; 0 for none.
int TypedCharacter(int virtualKey) {
    // A letter's virtual key is its ASCII capital: 'Q' (0x51) becomes 'q' (0x71).
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return virtualKey - 'A' + 'a';
    if ((virtualKey >= '0' && virtualKey <= '9') || virtualKey == VK_SPACE)
        return virtualKey;
    return 0;
}

// Key down, the typed character when there is one, key up.
CStep KeyStroke(int virtualKey, int character) {
    CStep step{KeyEvent(virtualKey, false)};
    if (character != 0)
        step.push_back({EStep::Character, character});
    step.push_back(KeyEvent(virtualKey, true));
    return step;
}
} // namespace

namespace platforminternal {
// Start and Stop leave this copy alone, so a test can still look at it after Stop.
std::unique_ptr<CSurface> g_frameWhenDry;

// Plays a gap or one step per call. Click followed by Advance(50) takes five calls: press, 1 ms,
// release, 1 ms, then 50 ms, so the clock moves by 52 ms in all.
void FeedScriptStep() {
    if (g_gapPending) {
        g_gapPending = false;
        clocktest::Advance(1);
        return;
    }
    // The callback stays set and is called each time the script is found used up. The same test
    // follows again because the callback may have added steps.
    if (g_nextStep >= g_steps.size() && g_whenDry)
        g_whenDry();
    if (g_nextStep >= g_steps.size()) {
        // What the screen shows while it waits, before anything unwinding draws over it.
        if (const CSurface* backBuffer = CurrentBackBuffer())
            g_frameWhenDry = std::make_unique<CSurface>(*backBuffer);
        throw headless::CScriptExhausted();
    }
    const CStep& step = g_steps[g_nextStep++];
    PushScripted(step);
    // A step that is only an Advance has queued nothing and already moved the clock, so it gets no
    // gap.
    g_gapPending = !(step.size() == 1 && step[0].kind == EStep::Advance);
}

void CountPoll() {
    if (!g_harness.active)
        return;
    // The count goes up first, so polls are counted even with no limit set.
    if (++g_harness.polls > g_harness.pollLimit && g_harness.pollLimit != 0) {
        // Lifted before the throw, so that polls made while the exception unwinds do not throw
        // again.
        g_harness.pollLimit = 0;
        throw headless::CPollLimitReached();
    }
}

// Unlike FeedScriptStep, this neither moves the clock for a gap nor throws at the end. An empty
// step uses up its look and leaves no gap: after PollKey, PollNothing and PollClose, the looks
// find the key, nothing, nothing, then the close.
void FeedPollStep() {
    if (g_pollGapPending) {
        g_pollGapPending = false;
        return;
    }
    if (g_nextPollStep >= g_pollSteps.size())
        return;
    const CStep& step = g_pollSteps[g_nextPollStep++];
    PushScripted(step);
    g_pollGapPending = !step.empty();
}
} // namespace platforminternal

namespace headless {

void Start(const COptions& options) {
    // SDL reads the driver hint when video starts, so a window left open has to go before the hint
    // is set.
    CloseMainWindow();
    // Over the environment too: a headless test never opens a real window. A real one is on a
    // display that can be seen, never SDL's fallback that draws off screen: a display that
    // cannot be reached fails the test instead of letting it pass without a window.
    if (options.realDisplay)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    else
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // Also clears the counters, the poll limit, the present observer and failures asked for but
    // not used.
    g_harness = {};
    g_harness.active = true;
    g_harness.render = options.realDisplay;
    if (!options.realDisplay) {
        g_harness.desktopWidth = options.desktopWidth;
        g_harness.desktopHeight = options.desktopHeight;
    }
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    SDL_EventState(SDL_TEXTINPUT, SDL_ENABLE);
    // Events queued before the test must not be taken for its own.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_SetEventFilter(KeepScriptedInput, nullptr);
    g_steps.clear();
    g_nextStep = 0;
    g_gapPending = false;
    g_whenDry = nullptr;
    ResetPollScript();
    drawlogtest::Clear();
    drawlogtest::SetOn(true);
    clocktest::UseVirtualClock(options.virtualClock);
}

// Counters and the draw log are emptied here, so a test has to read them before it calls this.
void Stop() {
    CloseMainWindow();
    SDL_SetEventFilter(nullptr, nullptr);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // SDL counts the starts of a subsystem; this one matches the SDL_InitSubSystem in Start.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    g_harness = {};
    g_steps.clear();
    g_nextStep = 0;
    g_gapPending = false;
    g_whenDry = nullptr;
    ResetPollScript();
    drawlogtest::SetOn(false);
    drawlogtest::Clear();
    clocktest::UseVirtualClock(false);
}

void SetDesktopSize(int width, int height) {
    g_harness.desktopWidth = width;
    g_harness.desktopHeight = height;
}

void FailWindowCreation() { g_harness.failWindow = true; }
void FailPresentTarget() { g_harness.failPresentTarget = true; }

void Click(int x, int y) { Click(x, y, x, y); }

void Click(int x, int y, int releaseX, int releaseY) {
    Press(x, y);
    // The move and the release share a step, so Click(10, 10, 50, 10) gives the screen an empty
    // poll after the press but none between the move and the release.
    if (releaseX != x || releaseY != y)
        AddStep({{EStep::Move, releaseX, releaseY}, {EStep::Release, releaseX, releaseY}});
    else
        Release(x, y);
}

void Press(int x, int y) { AddStep({{EStep::Move, x, y}, {EStep::Press, x, y}}); }
void QuickClick(int x, int y) {
    AddStep({{EStep::Move, x, y}, {EStep::Press, x, y}, {EStep::Release, x, y}});
}
void MoveMouse(int x, int y) { AddStep({{EStep::Move, x, y}}); }
void Release(int x, int y) { AddStep({{EStep::Release, x, y}}); }

void RightClick(int x, int y) {
    AddStep({{EStep::Move, x, y}, {EStep::RightPress, x, y}});
    AddStep({{EStep::RightRelease, x, y}});
}

// The pixels flag skips the scaling, so a test can also hit a border around the picture. No move
// is sent before the press.
void ClickWindowPixel(int windowX, int windowY) {
    AddStep({{EStep::Press, windowX, windowY, true}});
    AddStep({{EStep::Release, windowX, windowY, true}});
}

// Differs from Type: Key('A') types 'a' where Type("A") types 'A', and Key(VK_TAB) sends no
// character where Type("\t") does.
void Key(int virtualKey) { AddStep(KeyStroke(virtualKey, TypedCharacter(virtualKey))); }

// The text must hold one byte per character; a letter in UTF-8's two bytes would be typed as two
// characters.
void Type(const std::string& latin1) {
    for (const char byte : latin1) {
        // Unsigned, so that bytes from 0x80 up do not turn negative in the comparisons.
        const auto c = static_cast<unsigned char>(byte);
        // Stays 0 for a byte with no key here, such as '.' or 0xE9, which then arrives by its
        // character alone. Enter is '\r' (13): a '\n' (10) matches no key and is typed as a
        // character.
        int virtualKey = 0;
        if (c >= 'a' && c <= 'z')
            virtualKey = c - 'a' + 'A';
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == VK_SPACE || c == VK_TAB ||
                 c == VK_BACK || c == VK_RETURN || c == VK_ESCAPE)
            virtualKey = c;
        const bool typesCharacter = c != 0 && c != VK_BACK && c != VK_RETURN && c != VK_ESCAPE;
        AddStep(KeyStroke(virtualKey, typesCharacter ? c : 0));
    }
}

void Close() { AddStep({{EStep::Window, SDL_WINDOWEVENT_CLOSE}}); }
void Minimize() { AddStep({{EStep::Window, SDL_WINDOWEVENT_MINIMIZED}}); }
void Activate() { AddStep({{EStep::Window, SDL_WINDOWEVENT_FOCUS_GAINED}}); }
void Expose() { AddStep({{EStep::Window, SDL_WINDOWEVENT_EXPOSED}}); }
// ms must not be negative: it is cast to an unsigned number when the step is played.
void Advance(int ms) { AddStep({{EStep::Advance, ms}}); }
// Pushed at once and outside PushScripted, so the flag is down and the filter drops it.
void SystemPointerMove(int x, int y) { PushEvent({EStep::Move, x, y}); }
void SystemKey(int virtualKey) { PushKey(SDL_KEYDOWN, virtualKey); }
std::size_t StepsLeft() { return g_steps.size() - g_nextStep; }
void WhenScriptRunsDry(std::function<void()> addSteps) { g_whenDry = std::move(addSteps); }

void PollKey(int virtualKey) { g_pollSteps.push_back(KeyStroke(virtualKey, TypedCharacter(virtualKey))); }
void PollClose() { g_pollSteps.push_back({{EStep::Window, SDL_WINDOWEVENT_CLOSE}}); }
void PollNothing() { g_pollSteps.push_back({}); }
std::size_t PollStepsLeft() { return g_pollSteps.size() - g_nextPollStep; }

uint64_t PresentCount() { return g_harness.presents; }
void SetWaitsPassTime(bool on) { g_harness.waitsPassTime = on; }
uint64_t WaitCount() { return g_harness.waits; }
uint64_t PollCount() { return g_harness.polls; }
// The limit is kept as a total: after 40 polls, a count of 5 sets it to 45 and the 46th poll
// throws.
void LimitPolls(uint64_t count) { g_harness.pollLimit = count == 0 ? 0 : g_harness.polls + count; }
void SetPresentObserver(void (*observer)(const CSurface& backBuffer)) { g_harness.presentObserver = observer; }
uint64_t StripPresentCount() { return g_harness.stripPresents; }
const std::vector<CDrawRecord>& DrawLog() { return drawlogtest::Records(); }
void ClearDrawLog() { drawlogtest::Clear(); }

// Returns copies, which outlive ClearDrawLog.
std::vector<std::string> TextsDrawn() {
    std::vector<std::string> texts;
    for (const CDrawRecord& record : DrawLog())
        if (record.kind == EDrawKind::Text)
            texts.push_back(record.text);
    return texts;
}

// The harness keeps ownership: the pointer holds until the script next runs dry or the frame is
// forgotten.
const CSurface* FrameWhenScriptRanDry() { return platforminternal::g_frameWhenDry.get(); }

void ForgetFrameWhenScriptRanDry() { platforminternal::g_frameWhenDry.reset(); }

// False when there is no back buffer as well as when the file cannot be saved.
bool SaveBackBuffer(const std::string& path) {
    const CSurface* backBuffer = platforminternal::CurrentBackBuffer();
    return backBuffer != nullptr && SaveBmp(*backBuffer, path);
}

} // namespace headless
