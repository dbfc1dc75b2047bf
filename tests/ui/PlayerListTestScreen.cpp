// The stand-in list screen's loop and the row readers of the list tests.
#include "PlayerListTestScreen.h"

#include "league/Player.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "ui/PlayerListControls.h"
#include "ui/commands.h"
#include "ui/input.h"

// Stands in for the player list screen and drives a real CPlayerListPanel from scripted input.
// Each pass clears g_command, offers a click to the buttons and then to the panel, turns a key
// into scrolling or a close, and hands the command to HandlePlayerListCommand, which may ask for a
// redraw. The panel must be built before the screen, which owns it and draws it at once. The free
// functions point the mouse and read rows back from the draw log.
CPlayerListTestScreen::CPlayerListTestScreen(std::unique_ptr<CPlayerListPanel> panel)
    : m_panel(std::move(panel)) {
    Redraw();
}

void CPlayerListTestScreen::Redraw() {
    ++m_redraws;
    // The buttons are built anew from the panel's present state, so the old set has to go first.
    m_buttons.Clear();
    BuildPlayerListButtons(*m_panel, m_buttons);
    m_buttons.DrawAll();
    m_panel->Draw();
}

int CPlayerListTestScreen::RunPass() {
    g_command = CMD_NONE;
    LoopIdleHook();
    // A click taken by a button never reaches the panel. Any other click goes to both the scroll
    // bar and the rows, so m_clickedId is overwritten even when the click was meant for the bar.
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
    if (HandlePlayerListCommand(*m_panel, g_command, m_lastSortCode) == EPlayerListAction::RedrawScreen)
        Redraw();
    return g_command;
}

void CPlayerListTestScreen::Run() {
    try {
        while (RunPass() != CMD_CLOSE) {
        }
        // The close command is used up here, so it does not linger in g_command after the loop.
        g_command = CMD_NONE;
    } catch (const headless::CScriptExhausted&) {
    }
}

void PointMouseAt(int x, int y) {
    headless::MoveMouse(x, y);
    // The poll after a step finds the queue empty once.
    CWindowMessage message;
    // Ends at the first message that arrives, whichever it is, so no other step should be waiting
    // in the script.
    while (!PeekWindowMessage(message, true)) {
    }
}

// Reads the whole log in drawing order, with x relative to left: a text at 130 with left 100 gives
// 30. Clear the log first, or older draws of the row are included.
std::vector<std::pair<int, std::string>> RowTexts(int left, int y) {
    std::vector<std::pair<int, std::string>> texts;
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Text && record.top == y)
            texts.emplace_back(record.left - left, record.text);
    return texts;
}

// Searches backwards for the latest draw. The pointer leads into the log, so use it before the log
// changes.
const CDrawRecord* RowText(int y, const std::string& text) {
    const std::vector<CDrawRecord>& log = headless::DrawLog();
    for (auto it = log.rbegin(); it != log.rend(); ++it)
        if (it->kind == EDrawKind::Text && it->top == y && it->text == text)
            return &*it;
    return nullptr;
}

std::vector<int> PanelIds(const CPlayerListPanel& panel) {
    std::vector<int> ids;
    for (const CPlayer* player : panel.m_players)
        ids.push_back(player->m_id);
    return ids;
}
