// The stand-in list screen's loop and its panel's ids.
#include "PlayerListTestScreen.h"

#include "league/Player.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "screens/PlayerListControls.h"
#include "ui/commands.h"
#include "ui/input.h"

// Construction already draws once, so m_redraws is 1 before the first pass and the buttons are in
// place for its click. After that, each RunPass turns one click and one message into scrolling or
// a command, and Run repeats passes until CMD_CLOSE.
CPlayerListTestScreen::CPlayerListTestScreen(std::unique_ptr<CPlayerListPanel> panel)
    : m_panel(std::move(panel)) {
    Redraw();
}

void CPlayerListTestScreen::Redraw() {
    ++m_redraws;
    m_buttons.Clear();
    BuildPlayerListButtons(*m_panel, m_buttons);
    m_buttons.DrawAll();
    m_panel->Draw();
}

int CPlayerListTestScreen::RunPass() {
    // Cleared on each pass, or the code left by the last one would be handled again below.
    g_command = CMD_NONE;
    LoopIdleHook();
    // A click that a button takes leaves m_clickedId as it was.
    if (PollLeftClick() && !m_buttons.HandleClick()) {
        m_panel->DragScrollBar();
        m_clickedId = m_panel->PlayerIdAtMouse();
    }
    CWindowMessage message;
    if (m_buttons.PumpMessage(message) && message.message == WM_KEYDOWN) {
        switch (message.key) {
        case VK_ESCAPE:
            g_command = CMD_CLOSE;
            break;
        case VK_UP:
            m_panel->ScrollUp();
            break;
        case VK_DOWN:
            m_panel->ScrollDown();
            break;
        case VK_PRIOR:
            m_panel->PageUp();
            break;
        case VK_NEXT:
            m_panel->PageDown();
            break;
        default:
            break;
        }
    }
    // Comes after both click and key handling, so a code set by either is answered in the same
    // pass.
    if (HandlePlayerListCommand(*m_panel, g_command, m_lastSortCode) == EPlayerListAction::RedrawScreen)
        Redraw();
    return g_command;
}

// A used-up script surfaces as an exception from inside a pass and counts as a normal end;
// g_command is then not reset.
void CPlayerListTestScreen::Run() {
    try {
        while (RunPass() != CMD_CLOSE) {
        }
        g_command = CMD_NONE;
    } catch (const headless::CScriptExhausted&) {
    }
}

std::vector<int> PanelIds(const CPlayerListPanel& panel) {
    std::vector<int> ids;
    for (const CPlayer* player : panel.m_players)
        ids.push_back(player->m_id);
    return ids;
}
