// CScreenButtons: a screen's buttons with its focused index, and the click and keyboard
// handling every screen shares. A screen holds one and never copies these handlers.
//
// Every screen's loop takes its input in turns of the one shape (TakeTurn):
//     g_command := CMD_NONE; the idle wait; the menu bars track the mouse;
//     a left click goes to the screen's click targets, in order, while no command is set;
//     a right click goes to the screen's right-click action, if it has one;
//     one waiting message is dispatched, and a key goes to the screen's own keys, then Escape
//     (CMD_CLOSE), then the buttons' Enter and focus keys;
//     the screen then acts on g_command.
// A window close, or the program's end asked (platform/termination.h), makes the turn's command
// the quit (CMD_QUIT), which nothing the turn takes replaces: every screen's loop leaves on it,
// as its own Close leaves, and keeps it in g_command for the screen that opened it.
// What differs between screens is data: a CScreenTurn. A dialog whose only targets are its
// buttons takes the plain turn with TakeDialogTurn.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/ScreenButton.h"

class CScreenMenuBar;
struct CWindowMessage;

// When a dialog's turn reads the next window message: always, or only when no button was
// pressed (a pressed button then acts first, and the message may be meant for the screen the
// button opens).
// A quit is never overwritten: after one no right click is taken and no input read (a waiting
// window close alone leaves the queue).
enum class EDialogMessage { Always, UnlessPressed };

// A key with a meaning of its own on a screen; a key listed without an action is ignored.
struct CScreenKey {
    int virtualKey = 0;
    std::function<void()> action;
};

// What a screen's input turn does besides pressing its buttons.
struct CScreenTurn {
    // The menu bars that track the mouse at the top of each turn, in order; an empty one is
    // skipped (&g_menuBar for the main bar, which is rebuilt at times).
    std::vector<const std::unique_ptr<CScreenMenuBar>*> bars;
    // The bars track after the click instead of before it.
    bool barsAfterClick = false;
    // What a left click tries, in order, as long as g_command is CMD_NONE.
    std::vector<std::function<void()>> clickTargets;
    // The action of a right click, read under `message`'s rule; without one a right click is
    // no more than a message.
    std::function<void()> rightClick;
    // The screen's own keys, looked up before Escape and the buttons' keys.
    std::vector<CScreenKey> keys;
    bool escapeCloses = true;
    // Enter presses the focused button, Left and Up move the focus back, Right and Down on.
    bool buttonKeys = true;
    // Whether the message (and the right click) is read after a click set a command.
    EDialogMessage message = EDialogMessage::UnlessPressed;
    // The idle wait when the screen shows frames of its own: no later than the tick it returns.
    std::function<uint32_t()> dueTick;
    // A frame of the screen's own, run after the click and after the message.
    std::function<void()> frame;
};

// Up and Down with their own meaning (an empty action leaves the key doing nothing).
std::vector<CScreenKey> ScrollKeys(std::function<void()> up, std::function<void()> down);
// Up and Down scroll the list one row; the list is looked up at each key, so a screen may
// build its list anew.
template <class List>
std::vector<CScreenKey> ListScrollKeys(const std::unique_ptr<List>& list) {
    return ScrollKeys([&list] { list->ScrollUp(); }, [&list] { list->ScrollDown(); });
}

// The click target of a menu bar (nothing when the bar is empty).
std::function<void()> MenuBarTarget(const std::unique_ptr<CScreenMenuBar>& bar);

class CScreenButtons {
public:
    // Appends a button and returns it (for m_leftAligned).
    CScreenButton& Add(int left, int top, int right, int bottom, int command, bool bigFont,
                       std::string caption);
    // Deletes every button (a screen rebuilding its set); the focused index is left as it was.
    void Clear();
    // Draws every button raised; the caller presents.
    void DrawAll() const;
    int Count() const { return static_cast<int>(m_buttons.size()); }
    // Null outside the array.
    CScreenButton* At(int index) const;

    // The first button, in the order added, whose rectangle holds the mouse position of the
    // last message tracks the click. False when no button is there.
    bool HandleClick();
    void FocusNext();
    void FocusPrevious();
    // Activate on the focused button.
    void ActivateFocused();
    // Enter activates the focused button; Left and Up move the focus back, Right and Down on.
    // False for any other key.
    bool HandleKey(int virtualKey);
    // Removes one waiting message, if there is one, dispatches it and hands a key-down to
    // HandleKey. False when no message was waiting; otherwise the message is returned for the
    // screen's own keys.
    bool PumpMessage(CWindowMessage& message);
    // One input turn of a screen (see the top of this file). Returns g_command.
    int TakeTurn(const CScreenTurn& turn);
    // One turn of a dialog's loop: g_command cleared, the idle hook, a click on a button, then
    // one waiting message in which Escape asks to close (CMD_CLOSE). Returns g_command.
    int TakeDialogTurn(EDialogMessage when);
    // The target of a click on the buttons.
    std::function<void()> ClickTarget();

    CScreenButtonArray m_buttons;
    int m_focusedButton = 0;
};
