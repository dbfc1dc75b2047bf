// CTextFileViewer: the modal window that shows a text file of the shared line format in a
// 30-row text box over the current screen, with Print, Text Export, HTML Export and Close.
// The caller constructs it (which draws it), runs it, deletes it and redraws its own screen.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ui/SavedScreenArea.h"
#include "ui/ScreenButtons.h"
#include "ui/TextBox.h"

// The text viewers' buttons (the box score viewer shares them).
constexpr int CMD_VIEWER_HTML_EXPORT = 1005;
constexpr int CMD_VIEWER_PRINT = 1006;
constexpr int CMD_VIEWER_TEXT_EXPORT = 1007;

// Runs the box's HTML export, print or text export for one of the three codes above, with
// g_command cleared first so the prompts and messages run their own loops. True when it ran
// one: the caller then redraws its screen to take those panels off.
bool HandleTextViewerCommand(CTextBox& box, int code);
// The scroll keys of a viewer window for its input turn: Page Up, Page Down, Up, Down, and
// Home and End with homeAndEnd; each scrolls the box, then redraws the window (when given). Enter, Escape,
// Left and Right keep the turn's meaning.
std::vector<CScreenKey> TextViewerKeys(CTextBox& box, bool homeAndEnd, const std::function<void()>& redraw);

// A button of a viewer window: its rectangle, code and caption.
struct CViewerButton {
    int left, top, right, bottom;
    int command;
    const char* caption;
};

// The part of a viewer window's drawing below its heading: the buttons cleared, the text box,
// the window's buttons from the table drawn, the focused index at the first, and the batch ended
// (the caller began it and drew the window and its heading).
void DrawTextViewerBody(CScreenButtons& buttons, CTextBox& box, std::span<const CViewerButton> table);

// The loop of a viewer window. Each turn: a click (the box's scroll bar first, then the
// buttons), one window message with the viewer keys (a scroll redraws), then the command, which
// goes to ownCommand first (true when it acted on it) and otherwise runs Print or an export
// (HandleTextViewerCommand) and redraws. Until Close or Escape (a window close does not end
// it) or a stop of the program; g_command is 0 after.
void RunTextViewer(CScreenButtons& buttons, CTextBox& box, bool homeAndEnd, const std::function<void()>& draw,
                   const std::function<bool(int)>& ownCommand = {});

class CTextFileViewer {
public:
    // Loads the file and draws the window.
    CTextFileViewer(std::string filePath, std::string title);
    ~CTextFileViewer();
    CTextFileViewer(const CTextFileViewer&) = delete;
    CTextFileViewer& operator=(const CTextFileViewer&) = delete;

    // The whole window over the picture that lay under it when it opened.
    void Draw();
    // Until Close or Escape; g_command is 0 after. A window close does not end it.
    void Run();

    CTextBox& TextBox() { return *m_textBox; }
    const CScreenButtons& Buttons() const { return m_buttons; }

private:
    CScreenButtons m_buttons;
    std::string m_filePath;
    std::string m_title;
    std::unique_ptr<CTextBox> m_textBox;
    // The screen area under the window.
    CSavedScreenArea m_savedBackground;
};
