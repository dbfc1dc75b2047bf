// A screen's buttons: click dispatch, the keyboard focus and the keys that move it.
#include "ui/ScreenButtons.h"

#include <algorithm>
#include <utility>

#include "common/objectlists.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "ui/ScreenMenu.h"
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

bool CScreenButtons::PumpMessage(CWindowMessage& message) {
    if (!PeekWindowMessage(message, true))
        return false;
    DispatchWindowMessage(message);
    if (message.message == WM_KEYDOWN)
        HandleKey(message.key);
    return true;
}

std::vector<CScreenKey> ScrollKeys(std::function<void()> up, std::function<void()> down) {
    return {{VK_UP, std::move(up)}, {VK_DOWN, std::move(down)}};
}

std::function<void()> MenuBarTarget(const std::unique_ptr<CScreenMenuBar>& bar) {
    return [&bar] {
        if (bar)
            bar->HandleClick();
    };
}

std::function<void()> CScreenButtons::ClickTarget() {
    return [this] { HandleClick(); };
}

namespace {
void TrackBars(const CScreenTurn& turn) {
    for (const std::unique_ptr<CScreenMenuBar>* bar : turn.bars)
        if (*bar)
            (*bar)->Update();
}

// Whether the rest of the turn reads input after what the click left in g_command.
bool MayReadOn(EDialogMessage when) { return when == EDialogMessage::Always || g_command == CMD_NONE; }
} // namespace

int CScreenButtons::TakeTurn(const CScreenTurn& turn) {
    g_command = CMD_NONE;
    if (turn.dueTick)
        LoopIdleHookUntil(turn.dueTick());
    else
        LoopIdleHook();
    if (!turn.barsAfterClick)
        TrackBars(turn);
    if (PollLeftClick()) {
        for (const std::function<void()>& target : turn.clickTargets) {
            target();
            if (g_command != CMD_NONE)
                break;
        }
    }
    if (turn.barsAfterClick)
        TrackBars(turn);
    if (turn.frame)
        turn.frame();
    // After a quit (a window close the click's poll dispatched, or one a click left: a screen
    // opened from the click ended on it) no input is read: the close alone leaves the queue, or
    // every turn after it would take it again.
    const bool quitting = g_command == CMD_QUIT;
    if (turn.rightClick && !quitting && MayReadOn(turn.message) && PollRightClick())
        turn.rightClick();
    CWindowMessage message;
    const bool read = quitting ? PeekWindowMessage(message, false) && message.message == WM_CLOSE
                               : MayReadOn(turn.message);
    if (read && PeekWindowMessage(message, true)) {
        DispatchWindowMessage(message);
        if (message.message == WM_KEYDOWN) {
            const auto own = std::find_if(turn.keys.begin(), turn.keys.end(), [&message](const CScreenKey& key) {
                return key.virtualKey == message.key;
            });
            if (own != turn.keys.end()) {
                if (own->action)
                    own->action();
            } else if (message.key == VK_ESCAPE) {
                if (turn.escapeCloses)
                    g_command = CMD_CLOSE;
            } else if (turn.buttonKeys) {
                HandleKey(message.key);
            }
        }
    }
    // The program's end asked is the quit, whatever the turn took: no command starts after it.
    if (quitting || IsTerminationRequested())
        g_command = CMD_QUIT;
    if (turn.frame)
        turn.frame();
    return g_command;
}

int CScreenButtons::TakeDialogTurn(EDialogMessage when) {
    CScreenTurn turn;
    turn.clickTargets = {ClickTarget()};
    turn.message = when;
    return TakeTurn(turn);
}
