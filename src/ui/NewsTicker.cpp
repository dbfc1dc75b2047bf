// The news ticker: today's news lines after a run of blanks, stepped a pixel at a time.
#include "ui/NewsTicker.h"

#include <vector>

#include "common/TextFormat.h"
#include "platform/paths.h"
#include "ui/drawing.h"

namespace {
constexpr int STRIP_TOP = 740;
constexpr int STRIP_BOTTOM = 760;
// The characters that can show across the strip at once.
constexpr int VISIBLE_CHARS = 111;
// Pixels a character moves before the drawing starts one character later.
constexpr int CHAR_STEPS = 10;
} // namespace

CNewsTicker::CNewsTicker() { LoadTodaysNews(); }

void CNewsTicker::LoadTodaysNews() {
    m_text.assign(NEWS_TICKER_LEAD, ' ');
    m_pixelOffset = 0;
    m_firstChar = 0;
    std::vector<std::string> lines;
    ReadTextFileLines(LeaguePath("news\\today.txt"), lines);
    for (const std::string& line : lines)
        m_text += " " + (line.empty() ? std::string(" ") : line);
    if (lines.empty())
        m_text += "NO NEWS TODAY...";
}

void CNewsTicker::ScrollAndDraw() {
    if (++m_pixelOffset >= CHAR_STEPS) {
        if (++m_firstChar >= static_cast<int>(m_text.size()))
            m_firstChar = 0;
        m_pixelOffset = 0;
    }
    g_colorIndex = 100;
    FillBox(1, STRIP_TOP, 1024, STRIP_BOTTOM);
    SelectFontIndex(3);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    SetTextColorIndex(0);
    DrawScreenText(-m_pixelOffset, STRIP_TOP + 1, m_text.substr(m_firstChar, VISIBLE_CHARS));
    PresentScreenStrip(738, 768);
}
