// The loop of the stand-in screen and the draw-log readers.
#include "support/TestScreen.h"

#include "platform/headless.h"
#include "platform/window.h"
#include "ui/commands.h"
#include "ui/input.h"

int CTestScreen::RunPass() {
    // Cleared first, so that the value returned comes from this pass and not an earlier one.
    g_command = CMD_NONE;
    LoopIdleHook();
    // The bars are offered the click only when no button took it.
    if (PollLeftClick() && !m_buttons.HandleClick()) {
        for (CScreenMenuBar* bar : m_bars)
            bar->HandleClick();
    }
    for (CScreenMenuBar* bar : m_bars)
        bar->Update();
    CWindowMessage message;
    // Escape is read after the click, so it replaces a command the click left in the same pass.
    if (m_buttons.PumpMessage(message) && message.message == WM_KEYDOWN && message.key == VK_ESCAPE)
        g_command = CMD_CLOSE;
    return g_command;
}

int CTestScreen::Run() {
    try {
        for (;;) {
            if (RunPass() != CMD_NONE)
                return g_command;
        }
    } catch (const headless::CScriptExhausted&) {
        // The script ran out in mid-pass: that pass's command, if any, is dropped.
        return CMD_NONE;
    }
}

std::vector<CDrawRecord> DrawnRecords(EDrawKind kind) {
    std::vector<CDrawRecord> found;
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == kind)
            found.push_back(record);
    return found;
}

std::vector<CLineDrawn> LinesDrawn() {
    std::vector<CLineDrawn> lines;
    for (const CDrawRecord& r : DrawnRecords(EDrawKind::Line))
        lines.push_back({r.left, r.top, r.right, r.bottom, r.color});
    return lines;
}

void PointMouseAt(int x, int y) {
    headless::MoveMouse(x, y);
    // The poll after a step finds the queue empty once.
    CWindowMessage message;
    // Each call removes one message, so earlier queued messages are used up too.
    while (!PeekWindowMessage(message, true)) {
    }
}

std::vector<std::pair<int, std::string>> RowTexts(int left, int y) {
    std::vector<std::pair<int, std::string>> texts;
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Text && record.top == y)
            texts.emplace_back(record.left - left, record.text);
    return texts;
}

const CDrawRecord* RowText(int y, const std::string& text) {
    const std::vector<CDrawRecord>& log = headless::DrawLog();
    // Searched from the end, so a row drawn again gives its newest record. The result points into
    // the log itself, so use it before anything more is drawn.
    for (auto it = log.rbegin(); it != log.rend(); ++it)
        if (it->kind == EDrawKind::Text && it->top == y && it->text == text)
            return &*it;
    return nullptr;
}
