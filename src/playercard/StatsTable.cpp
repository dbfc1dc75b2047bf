// The painters shared by the statistics tabs.
#include "playercard/StatsTable.h"
#include "playercard/StatsTabs.h"

#include "common/helpers.h"
#include "league/League.h"
#include "ui/drawing.h"

// Right-aligned like DrawStatValue, so a heading and the values below it line up when given the
// same x. The font stays the one the caller selected.
void DrawStatHeading(int x, int y, const std::string& heading) {
    SetTextColorIndex(6);
    SetTextAlignment(TEXT_ALIGN_RIGHT);
    DrawShadowedText(x, y, heading);
}

void DrawStatLabel(int x, int y, const std::string& label) {
    SetTextColorIndex(6);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    DrawShadowedText(x, y, label);
}

void DrawStatValue(int x, int y, const std::string& value) {
    SetTextColorIndex(100);
    SetTextAlignment(TEXT_ALIGN_RIGHT);
    DrawShadowedText(x, y, value);
}

// The alignment is set once because it holds for labels and values alike; only the colour
// alternates. Values therefore start at valueX, whereas DrawStatValue ends them at its x.
void DrawLabelValues(std::span<const CLabelValue> lines, int labelX, int valueX) {
    SetTextAlignment(TEXT_ALIGN_LEFT);
    for (const CLabelValue& line : lines) {
        SetTextColorIndex(6);
        DrawShadowedText(labelX, line.y, line.label);
        SetTextColorIndex(100);
        DrawShadowedText(valueX, line.y, line.value);
    }
}

void DrawLabelTab(int panelHeight, const std::string& title, std::span<const CLabelColumn> columns) {
    // The panel is drawn first so that the title and columns lie on top of it.
    DrawStatPanel(150, 130, 720, panelHeight);
    DrawStatTitle(170, 150, title, false);
    SelectFontIndex(5);
    for (const CLabelColumn& column : columns)
        DrawLabelValues(column.lines, column.labelX, column.valueX);
}

void DrawStatPanel(int x, int y, int w, int h) {
    SelectPanelTile(14);
    DrawPanel(x, y, w, h, 200);
}

void DrawStatTitle(int x, int y, const std::string& title, bool shadowed) {
    SelectFontIndex(5);
    SetTextColorIndex(7);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    if (shadowed)
        DrawShadowedText(x, y, title);
    else
        DrawScreenText(x, y, title);
}

std::string CurrentSeasonLabel() { return IntToString(g_league ? g_league->m_year : 0); }

// Replay mode takes precedence over the year. Otherwise a league in 2005 gives "2004", and no
// league gives "0" rather than -1.
std::string PreviousSeasonLabel() {
    if (g_league && g_league->m_isReplayMode != 0)
        return "Real";
    return IntToString(g_league ? g_league->m_year - 1 : 0);
}
