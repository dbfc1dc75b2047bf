// The text box: loading, drawing, scrolling, the scroll bar, printing and the exports.
#include "ui/TextBox.h"

#include <algorithm>
#include <cstdio>

#include "common/TextFormat.h"
#include "common/helpers.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/print.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "ui/MessagePanel.h"
#include "ui/ScrollingList.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
constexpr int ROW_HEIGHT = 15;
// Height of each arrow zone above and below the track.
constexpr int ARROW_ZONE = 20;
// Milliseconds between two steps while an arrow is held.
constexpr uint32_t ARROW_REPEAT_MS = 70;
} // namespace

CTextBox::CTextBox(int rows, int left, int top, int width)
    : m_left(left), m_top(top), m_rows(std::max(rows, 1)), m_width(width) {
    m_scrollX = m_left + m_width - 8;
    m_scrollRight = m_left + m_width + 3;
    m_scrollTop = m_top + 10;
    m_bottom = m_top + ROW_HEIGHT * m_rows;
    m_trackTop = m_top + 30;
    m_trackLength = ROW_HEIGHT * m_rows - 50;
    m_thumbLength = m_trackLength;
}

void CTextBox::LoadFile(const std::string& path) {
    m_firstLine = 0;
    m_thumbLength = m_trackLength;
    m_lines.clear();
    if (std::FILE* file = path.empty() ? nullptr : OpenFile(path, "rb")) {
        // The stored line end is the "\n" added here, whatever the file's line ends were, so
        // blanking the last character never eats a character of the text.
        std::string line;
        while (ReadTextLine(file, line))
            m_lines.push_back(line + "\n");
        std::fclose(file);
    }
    m_lines.emplace_back(TEXT_BOX_FILLER_LENGTH, ' ');
    m_lines.emplace_back(TEXT_BOX_FILLER_LENGTH, ' ');

    double pages = static_cast<double>(LineCount()) / m_rows;
    if (pages < 1)
        pages = 1;
    m_thumbLength = std::max(RoundToInt(m_trackLength / pages), 15);
    // A track shorter than the smallest thumb holds a thumb of its own length.
    if (m_trackLength > 0)
        m_thumbLength = std::min(m_thumbLength, m_trackLength);
}

bool CTextBox::HasText() const {
    return std::any_of(m_lines.begin(), m_lines.end(), [](const std::string& line) {
        const CShownLine shown = ShownLine(line);
        return shown.rule || shown.text.find_first_not_of(" \n") != std::string::npos;
    });
}

int CTextBox::ThumbTop() const {
    return ScrollThumbTop(m_firstLine, LineCount(), m_trackTop, m_trackLength, m_thumbLength);
}

void CTextBox::Draw() {
    SetTextColorIndex(0);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    SelectPanelTile(100);
    const int height = ROW_HEIGHT * m_rows + 3;
    if (m_plainFrame)
        DrawPanel(m_left, m_top, m_width, height, 255);
    else
        DrawFramedPanel(m_left, m_top, m_width, height, 255);
    BlitSurfaceKeyed(g_scrollTrackSurface.get(), m_scrollX, m_scrollTop, 11, m_bottom - m_scrollTop, 0);

    // A log nothing has been written to yet (a new league's history, the draft log before a
    // draft) says so rather than showing an empty box.
    if (!HasText() && m_rows > 1) {
        const CShownLine shown = ShownLine(EMPTY_LIST_TEXT + std::string("\n"));
        SelectFontIndex(shown.font);
        DrawScreenText(m_left + 10, m_top + ROW_HEIGHT, shown.text);
    }
    for (int row = 1; row < m_rows; ++row) {
        const int index = row + m_firstLine - 1;
        if (index < 0 || index >= LineCount())
            continue;
        const int y = m_top + ROW_HEIGHT * row;
        const CShownLine shown = ShownLine(m_lines[index]);
        if (shown.rule) {
            g_colorIndex = 4;
            DrawLine(m_left + 5, y + 6, m_left + m_width - 10, y + 6);
            DrawLine(m_left + 5, y + 7, m_left + m_width - 10, y + 7);
            continue;
        }
        SelectFontIndex(shown.font);
        SetTextColorIndex(0);
        DrawScreenText(m_left + 10, y, shown.text);
    }
    DrawThumb();
    PresentScreen();
}

void CTextBox::DrawThumb() {
    // A box too short for a track has no thumb.
    if (m_trackLength <= 0)
        return;
    const int y = ThumbTop();
    g_colorIndex = 1;
    FillBox(m_scrollX, y, m_scrollX + 11, y + m_thumbLength);
}

void CTextBox::SetFirstLine(int line) {
    if (line == m_firstLine)
        return;
    m_firstLine = line;
    Draw();
}

void CTextBox::LineDown() {
    if (m_firstLine + m_rows - 1 < LineCount())
        SetFirstLine(m_firstLine + 1);
}

void CTextBox::LineUp() {
    if (m_firstLine > 0)
        SetFirstLine(m_firstLine - 1);
}

void CTextBox::PageDown() {
    const int n = LineCount();
    if (m_firstLine + m_rows - 1 >= n)
        return;
    SetFirstLine(std::min(m_firstLine + (m_rows - 1), n + 1 - m_rows));
}

void CTextBox::PageUp() {
    m_firstLine = std::max(m_firstLine - (m_rows - 1), 0);
    Draw();
}

void CTextBox::Home() {
    m_firstLine = 0;
    Draw();
}

void CTextBox::End() {
    m_firstLine = std::max(LineCount() + 1 - m_rows, 0);
    Draw();
}

void CTextBox::HandleMouse() {
    const int x = GetMouseX();
    const int y = GetMouseY();
    if (LineCount() <= m_rows || x < m_scrollX || x > m_scrollRight)
        return;
    const int trackEnd = m_trackTop + m_trackLength;
    if (m_trackLength > 0) {
        const int thumb = ThumbTop();
        if (y >= thumb && y <= thumb + m_thumbLength) {
            DragThumb();
            return;
        }
        if (y > m_trackTop && y < thumb) {
            PageUp();
            return;
        }
        if (y > thumb + m_thumbLength && y < trackEnd) {
            PageDown();
            return;
        }
    }
    if (y > m_trackTop - ARROW_ZONE && y < m_trackTop)
        RepeatWhileHeld(&CTextBox::LineUp);
    else if (y > trackEnd && y < trackEnd + ARROW_ZONE)
        RepeatWhileHeld(&CTextBox::LineDown);
}

void CTextBox::DragThumb() {
    const int n = LineCount();
    const int trackEnd = m_trackTop + m_trackLength;
    int thumb = ThumbTop();
    int lastY = GetMouseY();
    for (;;) {
        CWindowMessage message;
        if (!PeekWindowMessage(message, true)) {
            WaitForInput();
            continue;
        }
        if (message.message == WM_LBUTTONUP)
            return;
        // The messages of the drag are not the screen's, but a close must not be lost; once the
        // program is asked to end, nobody is there to release the button.
        if (message.message == WM_CLOSE)
            DispatchWindowMessage(message);
        if (IsTerminationRequested())
            return;
        const int y = message.y;
        if (y == lastY)
            continue;
        thumb = std::clamp(thumb + y - lastY, m_trackTop, trackEnd - m_thumbLength);
        lastY = y;
        int line = 0;
        if (y > trackEnd) {
            line = n - m_rows;
        } else if (y >= m_trackTop) {
            const int offset = std::clamp(thumb - m_trackTop, 0, m_trackLength);
            line = RoundToInt(static_cast<double>(n) * offset / m_trackLength);
            if (thumb + m_thumbLength >= trackEnd)
                line = n - m_rows;
        }
        SetFirstLine(std::max(line, 0));
    }
}

void CTextBox::RepeatWhileHeld(void (CTextBox::*step)()) {
    // One step at once, then one per 70 ms until the button is released: a click moves one line.
    (this->*step)();
    uint32_t lastStep = GetTickCount();
    for (;;) {
        CWindowMessage message;
        if (PeekWindowMessage(message, true)) {
            if (message.message == WM_LBUTTONUP)
                return;
            if (message.message == WM_CLOSE)
                DispatchWindowMessage(message);
            if (IsTerminationRequested())
                return;
            continue;
        }
        if (GetTickCount() - lastStep >= ARROW_REPEAT_MS) {
            (this->*step)();
            lastStep = GetTickCount();
        } else {
            WaitForWindowEvent(1);
        }
    }
}

std::string CTextBox::PrintedText() const {
    std::string text;
    for (const std::string& line : m_lines)
        text += PrintedLine(line);
    return text;
}

std::string CTextBox::ExportedText() const {
    std::string text;
    for (const std::string& line : m_lines)
        text += ExportedTextLine(line);
    return text;
}

std::string CTextBox::ExportedHtml() const {
    std::string page = HtmlPageHead(EXPORT_BODY_COLOR);
    for (const std::string& line : m_lines)
        page += ExportedHtmlLine(line);
    return page + HtmlPageTail();
}

void CTextBox::Print() {
    if (m_lines.empty())
        return;
    const std::string text = PrintedText();
    ShowPleaseWait("PRINTING");
    switch (PrintText("Report", text)) {
    case EPrintResult::Printed:
        break;
    case EPrintResult::NoCommand:
        ShowMessage("Printing not possible !", "No print command (lp) found.");
        break;
    case EPrintResult::Failed:
        ShowMessage("Printing failed !", "The print command reported an error.");
        break;
    }
}

void CTextBox::Export(std::string (CTextBox::*contents)() const, const std::string& doneMessage) {
    // A cancel or no name typed exports nothing.
    const std::string name = PromptForText("Enter file name :", "").value_or("");
    if (name.empty())
        return;
    if (!IsSafeFileName(name)) {
        ShowMessage("Invalid file name !", "");
        return;
    }
    const std::string path = ProgramPath(name);
    if (FileExists(path) && !AskYesNo("File exists! Overwrite it?", name))
        return;
    if (!WriteWholeFileAtomic(path, (this->*contents)())) {
        ShowMessage("Could not write file :", name);
        return;
    }
    // The file goes to the program folder: the user is told where to find it.
    ShowMessage(doneMessage, path);
}

void CTextBox::ExportText() { Export(&CTextBox::ExportedText, "Text export complete !"); }
void CTextBox::ExportHtml() { Export(&CTextBox::ExportedHtml, "HTML export complete !"); }
