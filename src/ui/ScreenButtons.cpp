// A screen's buttons: click dispatch, the keyboard focus and the keys that move it.
#include "ui/ScreenButtons.h"

#include <utility>

#include "common/objectlists.h"
#include "platform/window.h"
#include "ui/commands.h"
#include "ui/input.h"

CScreenButton& CScreenButtons::Add(int left, int top, int right, int bottom, int command, bool bigFont,
                                   std::string caption) {
    m_buttons.push_back(
        std::make_unique<CScreenButton>(left, top, right, bottom, command, bigFont, std::move(caption)));
    return *m_buttons.back();
}

void CScreenButtons::Clear() { DeleteAllObjects(m_buttons); }

void CScreenButtons::DrawAll() const {
    for (const auto& button : m_buttons)
        button->Draw();
}

CScreenButton* CScreenButtons::At(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    return m_buttons[static_cast<std::size_t>(index)].get();
}

bool CScreenButtons::HandleClick() {
    const int x = GetMouseX();
    const int y = GetMouseY();
    // By index: a button's press runs the window procedure, which never touches the array.
    for (int i = 0; i < Count(); ++i) {
        if (m_buttons[static_cast<std::size_t>(i)]->HitTest(x, y)) {
            m_buttons[static_cast<std::size_t>(i)]->TrackClick();
            return true;
        }
    }
    return false;
}

void CScreenButtons::FocusNext() {
    if (m_buttons.empty())
        return;
    if (CScreenButton* button = At(m_focusedButton))
        button->Unfocus();
    ++m_focusedButton;
    if (m_focusedButton >= Count() || m_focusedButton < 0)
        m_focusedButton = 0;
    At(m_focusedButton)->Focus();
}

void CScreenButtons::FocusPrevious() {
    if (m_buttons.empty())
        return;
    if (CScreenButton* button = At(m_focusedButton))
        button->Unfocus();
    --m_focusedButton;
    if (m_focusedButton < 0 || m_focusedButton >= Count())
        m_focusedButton = Count() - 1;
    At(m_focusedButton)->Focus();
}

void CScreenButtons::ActivateFocused() {
    if (CScreenButton* button = At(m_focusedButton))
        button->Activate();
}

bool CScreenButtons::HandleKey(int virtualKey) {
    switch (virtualKey) {
    case VK_RETURN:
        ActivateFocused();
        return true;
    case VK_LEFT:
    case VK_UP:
        FocusPrevious();
        return true;
    case VK_RIGHT:
    case VK_DOWN:
        FocusNext();
        return true;
    default:
        return false;
    }
}

bool CScreenButtons::HandleKeyOrEscape(int virtualKey) {
    if (virtualKey == VK_ESCAPE) {
        g_command = CMD_CLOSE;
        return true;
    }
    return HandleKey(virtualKey);
}

bool CScreenButtons::PumpMessage(CWindowMessage& message) {
    if (!PeekWindowMessage(message, true))
        return false;
    DispatchWindowMessage(message);
    if (message.message == WM_KEYDOWN)
        HandleKey(message.key);
    return true;
}

int CScreenButtons::TakeDialogTurn(EDialogMessage when) {
    g_command = CMD_NONE;
    LoopIdleHook();
    if (PollLeftClick())
        HandleClick();
    CWindowMessage message;
    if ((when == EDialogMessage::Always || g_command == CMD_NONE) && PumpMessage(message) &&
        message.message == WM_KEYDOWN && message.key == VK_ESCAPE)
        g_command = CMD_CLOSE;
    return g_command;
}
