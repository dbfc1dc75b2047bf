// The message and question panels, the text prompt and the wait panels.
#include "ui/MessagePanel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/helpers.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
constexpr int PANEL_LEFT = 360;
constexpr int PANEL_TOP = 305;
constexpr int PANEL_WIDTH = 300;
constexpr int PANEL_HEIGHT = 180;
constexpr int PROMPT_HEIGHT = 165;
constexpr int PANEL_CENTRE = 510;
constexpr int FIELD_WIDTH = 265;
// A line of text inside the panel's frame, its shadow included.
constexpr int LINE_WIDTH = PANEL_WIDTH - 24;
// The message's rows: the fourth ends above the buttons. A message that needs more rows makes
// the panel taller, the buttons going down with its last row, up to the rows the screen holds.
constexpr int FIRST_ROW_Y = 370;
constexpr int ROW_STEP = 20;
constexpr int MESSAGE_ROWS = 4;
constexpr int MOST_MESSAGE_ROWS = 16;
// The buttons sit low enough that the fourth row's letters, shadow and all, keep clear of them.
constexpr int BUTTON_TOP = 454;

// Whether the "/" at a names a folder or file: the slashes of a date, "5/12/2001", stand
// between digits.
bool IsPathSlash(const std::string& line, std::size_t at) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    return at == 0 || at + 1 == line.size() || !isDigit(line[at - 1]) || !isDigit(line[at + 1]);
}

// The folder or file a line names: from the start of the word that holds its first path
// slash to the end of the word that holds its last one (a folder name may hold blanks).
// Empty (begin == end) when the line names none.
struct CPathSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

CPathSpan FindPath(const std::string& line) {
    std::size_t first = std::string::npos;
    std::size_t last = std::string::npos;
    for (std::size_t at = line.find('/'); at != std::string::npos; at = line.find('/', at + 1))
        if (IsPathSlash(line, at)) {
            if (first == std::string::npos)
                first = at;
            last = at;
        }
    if (first == std::string::npos)
        return {};
    const std::size_t blankBefore = line.rfind(' ', first);
    const std::size_t blankAfter = line.find(' ', last);
    return {blankBefore == std::string::npos ? 0 : blankBefore + 1,
            blankAfter == std::string::npos ? line.size() : blankAfter};
}

// The line as it fits width pixels: a folder path it names gives up its middle so that the
// words around it stay whole (the path keeps a third of the width at least; what is still too
// wide then is drawn in a smaller size of the font).
std::string FitPathInLine(const std::string& line, int width) {
    if (ScreenTextWidth(line) <= width)
        return line;
    const CPathSpan path = FindPath(line);
    if (path.begin == path.end)
        return line;
    const std::string before = line.substr(0, path.begin);
    const std::string after = line.substr(path.end);
    const int room = std::max(width - ScreenTextWidth(before + after), width / 3);
    return before + FitTextMiddle(line.substr(path.begin, path.end - path.begin), room) + after;
}

// A piece of a line that a row may end after: a word, or a part of a folder path up to and
// with one of its slashes. A glued piece follows the one before it without a blank.
struct CLineWord {
    std::string text;
    bool glued = false;
};
using CRowWords = std::vector<CLineWord>;

// The words of a line between its blanks; a word of a folder path it names may also end a row
// after one of its slashes.
CRowWords LineWords(const std::string& line) {
    const CPathSpan path = FindPath(line);
    CRowWords words;
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t end = line.find(' ', at);
        if (end == std::string::npos)
            end = line.size();
        bool glued = false;
        std::size_t from = at;
        if (at >= path.begin && end <= path.end)
            for (std::size_t slash = line.find('/', at + 1); slash != std::string::npos && slash + 1 < end;
                 slash = line.find('/', slash + 1))
                if (IsPathSlash(line, slash)) {
                    words.push_back({line.substr(from, slash + 1 - from), glued});
                    glued = true;
                    from = slash + 1;
                }
        if (end > from)
            words.push_back({line.substr(from, end - from), glued});
        at = end + 1;
    }
    return words;
}

std::string RowText(const CRowWords& words) {
    std::string text;
    for (std::size_t k = 0; k < words.size(); ++k)
        text += (k > 0 && !words[k].glued ? " " : "") + words[k].text;
    return text;
}

// Words joined into rows of width pixels, from the first word on or (backwards) from the last
// one back; a word too wide on its own has a row to itself.
std::vector<CRowWords> FillRows(const CRowWords& words, bool backwards, int width = LINE_WIDTH) {
    std::vector<CRowWords> rows;
    CRowWords row;
    const std::size_t count = words.size();
    for (std::size_t k = 0; k < count; ++k) {
        const CLineWord& word = words[backwards ? count - 1 - k : k];
        CRowWords longer = row;
        longer.insert(backwards ? longer.begin() : longer.end(), word);
        if (!row.empty() && ScreenTextWidth(RowText(longer)) > width) {
            rows.push_back(row);
            row = {word};
        } else {
            row = std::move(longer);
        }
    }
    rows.push_back(row);
    if (backwards)
        std::reverse(rows.begin(), rows.end());
    return rows;
}

// A row of a message; a whole one is a part of a folder path that is drawn smaller, never cut,
// where it is wider than the panel's row.
struct CMessageRow {
    std::string text;
    bool whole = false;
    // The size the rows of a line drawn whole share (that of its widest); 0: the font's own.
    int cellHeight = 0;
};

// A line in at most maxRows rows of the panel, broken between words and after the slashes of
// a folder path. A line that is a path alone is shown whole, its rows drawn a little smaller
// where the panel's rows would not hold it. Any other line that needs more rows keeps its end
// whole, where a message says what is wrong ("Teams.dat: team 3 names player 30000, ..."): the
// rows are filled from its last word back, and the first row takes whatever is left of its
// start (a long folder path, which then gives up its middle), drawn smaller.
std::vector<CMessageRow> WrapLine(const std::string& line, int maxRows) {
    if (maxRows <= 1 || ScreenTextWidth(line) <= LINE_WIDTH)
        return {{line}};
    const CRowWords words = LineWords(line);
    const CPathSpan path = FindPath(line);
    const bool pathAlone = path.begin == 0 && path.end == line.size();
    // The widest a row may be and still be drawn whole in the smaller size (DrawPanelLine).
    const int widest = pathAlone ? LINE_WIDTH * 3 / 2 : LINE_WIDTH;
    std::vector<CRowWords> rows;
    for (int width = LINE_WIDTH; width <= widest; width += 8) {
        rows = FillRows(words, false, width);
        if (static_cast<int>(rows.size()) <= maxRows)
            break;
    }
    const bool whole = static_cast<int>(rows.size()) <= maxRows && pathAlone;
    if (static_cast<int>(rows.size()) > maxRows) {
        rows = FillRows(words, true);
        const std::size_t merged = rows.size() - static_cast<std::size_t>(maxRows) + 1;
        CRowWords first;
        for (std::size_t k = 0; k < merged; ++k)
            first.insert(first.end(), rows[k].begin(), rows[k].end());
        rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(merged));
        rows.insert(rows.begin(), first);
    }
    std::vector<CMessageRow> texts;
    int cellHeight = 0;
    for (const CRowWords& row : rows) {
        texts.push_back({RowText(row), whole});
        const int fitted = whole ? FittedCellHeight(texts.back().text, LINE_WIDTH) : 0;
        if (fitted > 0 && (cellHeight == 0 || fitted < cellHeight))
            cellHeight = fitted;
    }
    for (CMessageRow& row : texts)
        row.cellHeight = cellHeight;
    return texts;
}

// The rows of a message's lines, each line wrapped onto as many rows as it needs while every
// later line keeps a row of its own: every message the panel can grow to hold reads whole, and
// a longer one keeps its end (the file and what is wrong with it) whatever the folder's length.
std::vector<CMessageRow> MessageRows(const std::vector<std::string>& lines) {
    std::size_t count = lines.size();
    while (count > 0 && lines[count - 1].empty())
        --count;
    std::vector<CMessageRow> rows;
    for (std::size_t i = 0; i < count; ++i) {
        const int later = static_cast<int>(count - 1 - i);
        const int room = std::max(MOST_MESSAGE_ROWS - static_cast<int>(rows.size()) - later, 1);
        for (CMessageRow& row : WrapLine(lines[i], room))
            rows.push_back(std::move(row));
    }
    return rows;
}

// A line of a panel, shadowed, in at most width pixels: a folder path too long for that gives
// up its middle (unless the line is kept whole); any other text is drawn in a smaller size of
// the font, and gives up its middle only where even that would not hold it.
void DrawPanelLine(int x, int y, const std::string& line, int width, bool whole = false, int cellHeight = 0) {
    std::string shown = whole ? line : FitPathInLine(line, width);
    // Beyond what a smaller size can hold the text gives up its middle too, inside the panel.
    const int widest = width * 3 / 2;
    if (ScreenTextWidth(shown) > widest)
        shown = FitTextMiddle(shown, widest);
    SetTextFitWidth(width);
    SetTextCellLimit(cellHeight);
    DrawShadowedText(x, y, shown);
    SetTextCellLimit(0);
    SetTextFitWidth(0);
}

// The dialog picture, the frame (no texture) and the title, as the panels share them.
void DrawPanelBack(int height, int titleY, const std::string& title) {
    BlitSurfaceKeyed(g_dialogSurface.get(), PANEL_LEFT, PANEL_TOP, PANEL_WIDTH, height, 0);
    SelectPanelTile(100);
    DrawPanel(PANEL_LEFT, PANEL_TOP, PANEL_WIDTH, height, 0);
    SelectFontIndex(2);
    SetTextColorIndex(6);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawShadowedText(PANEL_CENTRE, titleY, title);
}

void DrawWhiteRule() {
    g_colorIndex = 100;
    DrawLine(370, 350, 650, 350);
}

// The panel's closing command; g_command is 0 after, but for a window close of a question,
// whose CMD_QUIT stays there for the caller.
int RunMessagePanel(const std::string& line1, const std::string& line2, const std::string& line3,
                    bool question) {
    int command = CMD_NONE;
    {
        CMessagePanel panel(line1, line2, line3, question);
        command = panel.Run();
    }
    g_command = question && command == CMD_QUIT ? CMD_QUIT : CMD_NONE;
    return command;
}

// The wait panels: frame, picture, title, rule and the message at messageY.
void DrawWaitPanel(const std::string& message, int messageY) {
    DrawPanel(PANEL_LEFT, PANEL_TOP, PANEL_WIDTH, PANEL_HEIGHT, 0);
    BlitSurfaceKeyed(g_dialogSurface.get(), 362, 307, 297, 177, 0);
    SelectFontIndex(2);
    SetTextColorIndex(6);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawShadowedText(PANEL_CENTRE, 314, "Please wait ...");
    DrawWhiteRule();
    // A message longer than the panel is drawn in a smaller size of its font.
    SelectFontIndex(7);
    SetTextColorIndex(100);
    SetTextFitWidth(LINE_WIDTH);
    DrawShadowedText(PANEL_CENTRE, messageY, message);
    SetTextFitWidth(0);
}

std::optional<std::string> RunPrompt(const std::string& line1, const std::string& line2, bool masked) {
    BeginScreenBatch();
    DrawPanelBack(PROMPT_HEIGHT, 315, "Please enter");
    SetTextAlignment(TEXT_ALIGN_LEFT);
    DrawWhiteRule();
    SelectFontIndex(1);
    SetTextColorIndex(100);
    DrawPanelLine(375, 360, line1, PANEL_LEFT + PANEL_WIDTH - 12 - 375);
    DrawPanelLine(375, 375, line2, PANEL_LEFT + PANEL_WIDTH - 12 - 375);
    CTextInputField field(377, 410, masked);
    field.Draw();
    EndScreenBatch();
    return field.Run();
}
} // namespace

CMessagePanel::CMessagePanel(std::string line1, std::string line2, std::string line3, bool question)
    : m_line1(std::move(line1)), m_line2(std::move(line2)), m_line3(std::move(line3)), m_question(question) {
    Draw();
}

void CMessagePanel::Draw() {
    BeginScreenBatch();
    PreDrawHook();
    SelectFontIndex(10);
    const std::vector<CMessageRow> rows = MessageRows({m_line1, m_line2, m_line3});
    const int taller = std::max(static_cast<int>(rows.size()) - MESSAGE_ROWS, 0) * ROW_STEP;
    DrawPanelBack(PANEL_HEIGHT + taller, PANEL_TOP + 5, m_question ? "QUESTION" : "INFORMATION");
    DrawWhiteRule();
    SelectFontIndex(10);
    SetTextColorIndex(100);
    int y = FIRST_ROW_Y;
    for (const CMessageRow& row : rows) {
        DrawPanelLine(PANEL_CENTRE, y, row.text, LINE_WIDTH, row.whole, row.cellHeight);
        y += ROW_STEP;
    }

    const int top = BUTTON_TOP + taller;
    m_buttons.Clear();
    if (m_question) {
        m_buttons.Add(410, top, 460, top + 20, CMD_CLOSE, false, "Yes");
        m_buttons.Add(560, top, 610, top + 20, CMD_ANSWER_NO, false, "No");
    } else {
        m_buttons.Add(460, top, 560, top + 20, CMD_CLOSE, false, "OK");
    }
    m_buttons.DrawAll();
    m_buttons.At(0)->Focus();
    m_buttons.m_focusedButton = 0;
    EndScreenBatch();
    SelectFontIndex(10);
    SetTextColorIndex(100);
    SetTextAlignment(TEXT_ALIGN_CENTER);
}

int CMessagePanel::Run() {
    // Escape cancels: it closes an information panel and leaves a question unanswered, so the
    // key a user presses to back out never confirms a deletion nor starts a command.
    const int escapeCommand = m_question ? CMD_ANSWER_CANCELLED : CMD_CLOSE;
    CScreenTurn turn;
    turn.clickTargets = {m_buttons.ClickTarget()};
    turn.keys = {{VK_ESCAPE, [escapeCommand] { g_command = escapeCommand; }}};
    turn.message = EDialogMessage::Always;
    for (;;) {
        g_command = CMD_NONE;
        // Nobody is there to answer while the program is asked to end.
        if (IsTerminationRequested()) {
            g_command = escapeCommand;
            return g_command;
        }
        m_buttons.TakeTurn(turn);
        // The display regained (full screen) is no answer: the panel is drawn again and waits.
        if (g_command == CMD_REDRAW) {
            Draw();
            continue;
        }
        if (g_command != CMD_NONE)
            return g_command;
    }
}

int ShowMessage(const std::string& line1, const std::string& line2) {
    return RunMessagePanel(line1, line2, "", false);
}

int ShowMessage3(const std::string& line1, const std::string& line2, const std::string& line3) {
    return RunMessagePanel(line1, line2, line3, false);
}

EAnswer AskQuestion(const std::string& line1, const std::string& line2) {
    switch (RunMessagePanel(line1, line2, "", true)) {
    case CMD_CLOSE:
        return EAnswer::YES;
    case CMD_ANSWER_NO:
        return EAnswer::NO;
    default:
        return EAnswer::CANCELLED;
    }
}

bool AskYesNo(const std::string& line1, const std::string& line2) { return AskQuestion(line1, line2) == EAnswer::YES; }

CTextInputField::CTextInputField(int x, int y, bool masked) : m_x(x), m_y(y), m_masked(masked) {
    SetTextColorIndex(0);
    g_colorIndex = 100;
}

void CTextInputField::Draw() {
    SetTextColorIndex(0);
    g_colorIndex = 100;
    FillBox(m_x, m_y, m_x + FIELD_WIDTH, m_y + 20);
    // A text longer than the field shows its end, where the typing goes on.
    std::string shown = (m_masked ? std::string(m_text.size(), '*') : m_text) + "_";
    SetTextAlignment(TEXT_ALIGN_LEFT);
    while (shown.size() > 1 && ScreenTextWidth(shown) > FIELD_WIDTH - 10)
        shown.erase(0, 1);
    DrawScreenText(m_x + 5, m_y + 2, shown);
    PresentScreen();
}

void CTextInputField::AppendChar(char character) {
    m_text += character;
    Draw();
}

void CTextInputField::DeleteLastChar() {
    if (m_text.empty())
        return;
    m_text.pop_back();
    Draw();
}

void CTextInputField::TakeCharacterOf() {
    // The window queues a key's character right behind its key-down; a key that types
    // nothing (an arrow, Shift) has none, and the next message belongs to the loop.
    CWindowMessage next;
    if (PeekWindowMessage(next, false) && next.message == WM_CHAR) {
        PeekWindowMessage(next, true);
        AppendChar(static_cast<char>(next.key));
    }
}

std::optional<std::string> CTextInputField::Run() {
    for (;;) {
        CWindowMessage message;
        if (PeekWindowMessage(message, true)) {
            DispatchWindowMessage(message);
            // A closed window is an Escape; its quit stays in g_command for the caller.
            if (message.message == WM_CLOSE)
                return std::nullopt;
            if (message.message == WM_KEYDOWN) {
                switch (message.key) {
                case VK_BACK:
                    DeleteLastChar();
                    break;
                case VK_RETURN:
                    return m_text;
                case VK_ESCAPE:
                    return std::nullopt;
                default:
                    TakeCharacterOf();
                    break;
                }
            } else if (message.message == WM_CHAR) {
                // A character that arrived after its key-down was handled (an input method).
                AppendChar(static_cast<char>(message.key));
            }
        } else {
            LoopIdleHook();
        }
        if (g_command == CMD_CLOSE || IsTerminationRequested())
            return std::nullopt;
    }
}

std::optional<std::string> PromptForText(const std::string& line1, const std::string& line2) {
    return RunPrompt(line1, line2, false);
}

std::optional<std::string> PromptForPassword(const std::string& line1, const std::string& line2) {
    return RunPrompt(line1, line2, true);
}

void ShowPleaseWait(const std::string& message) {
    PreDrawHook();
    BeginScreenBatch();
    DrawWaitPanel(message, 400);
    EndScreenBatch();
    PostDrawHook();
}

void ShowProgressWait(const std::string& message, int percent) {
    percent = std::clamp(percent, 0, 100);
    PreDrawHook();
    BeginScreenBatch();
    DrawWaitPanel(message, 390);
    SelectPanelTile(0);
    DrawPanel(408, 448, 202, 23, 255);
    g_colorIndex = 7;
    FillBox(410, 450, 410 + RoundToInt(percent * 200 / 100.0), 470);
    EndScreenBatch();
    PostDrawHook();
}
