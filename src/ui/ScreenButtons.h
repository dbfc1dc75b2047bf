// CScreenButtons: a screen's buttons with its focused index, and the click and keyboard
// handling every screen shares. A screen holds one and never copies these handlers.
//
// The loop of a screen with buttons:
//     g_command = CMD_NONE;
//     LoopIdleHook();
//     if (PollLeftClick() && !m_buttons.HandleClick())
//         ... the screen's own click targets (menu bars, lists) ...
//     CWindowMessage message;
//     if (m_buttons.PumpMessage(message) && message.message == WM_KEYDOWN && message.key == VK_ESCAPE)
//         g_command = CMD_CLOSE;
//     ... act on g_command ...
// A dialog with no click targets of its own takes those steps with TakeDialogTurn.
#pragma once

#include <string>

#include "ui/ScreenButton.h"

struct CWindowMessage;

// When a dialog's turn reads the next window message: always, or only when no button was
// pressed (a pressed button then acts first, and the message may be meant for the screen the
// button opens).
enum class EDialogMessage { Always, UnlessPressed };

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
    // HandleKey, and Escape asks to close the screen (CMD_CLOSE).
    bool HandleKeyOrEscape(int virtualKey);
    // Removes one waiting message, if there is one, dispatches it and hands a key-down to
    // HandleKey. False when no message was waiting; otherwise the message is returned for the
    // screen's own keys.
    bool PumpMessage(CWindowMessage& message);
    // One turn of a dialog's loop: g_command cleared, the idle hook, a click on a button, then
    // one waiting message (PumpMessage) in which Escape asks to close (CMD_CLOSE). Returns
    // g_command.
    int TakeDialogTurn(EDialogMessage when);

    CScreenButtonArray m_buttons;
    int m_focusedButton = 0;
};
