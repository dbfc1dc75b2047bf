// A stand-in screen for the widget kit's tests: buttons and menu bars driven by the loop every
// screen runs, on the headless display; and what the tests read back from the draw log and
// the mouse pointed where a screen hit-tests.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/drawlog.h"
#include "ui/ScreenButtons.h"
#include "ui/ScreenMenu.h"

class CTestScreen {
public:
    // Runs loop passes until one ends with a command in g_command, and returns it; CMD_NONE
    // when the script was used up first.
    int Run();
    // One pass of the loop; the command it left.
    int RunPass();

    CScreenButtons m_buttons;
    // Not owned; each one is updated once a pass, after the buttons had the click.
    std::vector<CScreenMenuBar*> m_bars;
};

// The draw log's records of one kind, in order.
std::vector<CDrawRecord> DrawnRecords(EDrawKind kind);

// A line as drawn: from (x1, y1) up to (x2, y2) in a colour index.
struct CLineDrawn {
    int x1, y1, x2, y2, color;
    bool operator==(const CLineDrawn&) const = default;
};
std::vector<CLineDrawn> LinesDrawn();

// Moves the mouse to (x, y) as the last message's position, as a screen sees it before it
// hit-tests.
void PointMouseAt(int x, int y);

// The texts drawn at a row's top y (shadows, drawn 2 pixels lower, are left out), each as
// its x relative to left and its text.
std::vector<std::pair<int, std::string>> RowTexts(int left, int y);
// The last text drawn at a row's top y with this text; null when none.
const CDrawRecord* RowText(int y, const std::string& text);
