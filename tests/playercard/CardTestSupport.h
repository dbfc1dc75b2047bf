// What the player card tests share: the draw log read back by text and position, and a card
// drawn once on a chosen tab.
#pragma once

#include <string>
#include <vector>

#include "platform/drawlog.h"
#include "platform/headless.h"
#include "playercard/PlayerViewer.h"

// The last text record with exactly this text; null when it was not drawn.
inline const CDrawRecord* DrawnText(const std::string& text) {
    const std::vector<CDrawRecord>& log = headless::DrawLog();
    for (auto it = log.rbegin(); it != log.rend(); ++it)
        if (it->kind == EDrawKind::Text && it->text == text)
            return &*it;
    return nullptr;
}

inline bool WasDrawn(const std::string& text) { return DrawnText(text) != nullptr; }

// The texts whose anchor is (x, y).
inline std::vector<std::string> TextsAt(int x, int y) {
    std::vector<std::string> texts;
    for (const CDrawRecord& r : headless::DrawLog())
        if (r.kind == EDrawKind::Text && r.left == x && r.top == y)
            texts.push_back(r.text);
    return texts;
}

// A panel (translucent quad) whose top-left corner is (x, y).
inline bool PanelAt(int x, int y) {
    for (const CDrawRecord& r : headless::DrawLog())
        if (r.kind == EDrawKind::Quad && r.left == x && r.top == y)
            return true;
    return false;
}

// The part of a gauge at (x, y) of width w left visible: w when nothing covers it.
inline int GaugeFill(int x, int y, int w) {
    for (const CDrawRecord& r : headless::DrawLog())
        if (r.kind == EDrawKind::Box && r.top == y && r.right == x + w && r.left >= x)
            return r.left - x;
    return w;
}

// Draws the card once on a tab with the draw log cleared first.
inline void DrawCardTab(CPlayer& player, CTeam* team, int tab) {
    CPlayerViewer card(player, team);
    card.m_tab = tab;
    headless::ClearDrawLog();
    card.Draw();
}
