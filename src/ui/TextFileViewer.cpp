// The text-file viewer window: drawing over its saved background, scrolling keys, printing
// and the exports.
#include "ui/TextFileViewer.h"

#include <utility>

#include "platform/window.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
// The window covers x 145 to 865 and y 100 to 685. The buttons, the heading and the text box have
// absolute coordinates of their own inside it, so a change here has to be carried over to them.
constexpr int WINDOW_LEFT = 145;
constexpr int WINDOW_TOP = 100;
constexpr int WINDOW_WIDTH = 720;
constexpr int WINDOW_HEIGHT = 585;

// The keys that scroll the text; each redraws the whole window.
struct CScrollKey {
    int key;
    void (CTextBox::*scroll)();
};
constexpr CScrollKey SCROLL_KEYS[] = {
    {VK_PRIOR, &CTextBox::PageUp}, {VK_NEXT, &CTextBox::PageDown}, {VK_END, &CTextBox::End},
    {VK_HOME, &CTextBox::Home},    {VK_UP, &CTextBox::LineUp},     {VK_DOWN, &CTextBox::LineDown},
};

// Close sends CMD_CLOSE, which ends the loop in RunTextViewer; the other three codes are handled
// by HandleTextViewerCommand. The first entry is the one that gets the focus.
constexpr CViewerButton BUTTONS[] = {
    {305, 620, 425, 645, CMD_VIEWER_PRINT, "Print"},
    {445, 620, 565, 645, CMD_VIEWER_TEXT_EXPORT, "Text Export"},
    {585, 620, 705, 645, CMD_VIEWER_HTML_EXPORT, "HTML Export"},
    {445, 655, 565, 675, CMD_CLOSE, "Close"},
};
} // namespace

bool HandleTextViewerCommand(CTextBox& box, int code) {
    void (CTextBox::*action)() = nullptr;
    if (code == CMD_VIEWER_HTML_EXPORT)
        action = &CTextBox::ExportHtml;
    else if (code == CMD_VIEWER_PRINT)
        action = &CTextBox::Print;
    else if (code == CMD_VIEWER_TEXT_EXPORT)
        action = &CTextBox::ExportText;
    // For any other code g_command stays untouched, so the caller's loop can still see CMD_CLOSE
    // or CMD_QUIT.
    if (action == nullptr)
        return false;
    // Cleared before the action and not after it, so a CMD_QUIT that the action leaves behind
    // still reaches the loop's test.
    g_command = CMD_NONE;
    (box.*action)();
    return true;
}

std::vector<CScreenKey> TextViewerKeys(CTextBox& box, bool homeAndEnd, const std::function<void()>& redraw) {
    std::vector<CScreenKey> keys;
    for (const CScrollKey& scrollKey : SCROLL_KEYS) {
        if (!homeAndEnd && (scrollKey.key == VK_HOME || scrollKey.key == VK_END))
            continue;
        // The box is held by reference and must outlive the returned keys; the scroll method and
        // redraw are copied into each key.
        keys.push_back({scrollKey.key, [&box, scroll = scrollKey.scroll, redraw] {
                            (box.*scroll)();
                            if (redraw)
                                redraw();
                        }});
    }
    return keys;
}

void DrawTextViewerBody(CScreenButtons& buttons, CTextBox& box, std::span<const CViewerButton> table) {
    // Every redraw adds the whole table again, so without this the buttons would pile up: eight
    // after the second draw instead of four.
    buttons.Clear();
    box.Draw();
    for (const CViewerButton& button : table)
        buttons.Add(button.left, button.top, button.right, button.bottom, button.command, false,
                    button.caption);
    buttons.DrawAll();
    buttons.m_focusedButton = 0;
    PostDrawHook();
    // Closes the batch that the caller opened with BeginScreenBatch, so each call needs one such
    // begin before it.
    EndScreenBatch();
}

void RunTextViewer(CScreenButtons& buttons, CTextBox& box, bool homeAndEnd, const std::function<void()>& draw,
                   const std::function<bool(int)>& ownCommand) {
    // Built once and used for every turn; its handlers refer to box, which has to live until the
    // loop ends.
    CScreenTurn turn;
    turn.clickTargets = {[&box] { box.HandleMouse(); }, buttons.ClickTarget()};
    turn.keys = TextViewerKeys(box, homeAndEnd, draw);
    turn.message = EDialogMessage::Always;
    do {
        buttons.TakeTurn(turn);
        // In a do-while loop, continue goes to the condition, so an own command that leaves
        // CMD_CLOSE or CMD_QUIT in g_command still ends the loop.
        if (ownCommand && ownCommand(g_command))
            continue;
        // draw is called without a test for an empty function, unlike redraw in TextViewerKeys, so
        // a caller must pass a real one.
        if (HandleTextViewerCommand(box, g_command))
            draw();
    } while (g_command != CMD_CLOSE && g_command != CMD_QUIT);
    // The window's close leaves as Close does, its quit kept for the caller.
    if (g_command == CMD_CLOSE)
        g_command = CMD_NONE;
}

CTextFileViewer::CTextFileViewer(std::string filePath, std::string title)
    : m_filePath(std::move(filePath)), m_title(std::move(title)),
      m_savedBackground(WINDOW_LEFT, WINDOW_TOP, WINDOW_WIDTH, WINDOW_HEIGHT) {
    // The 30 rows of 15 pixels reach from y = 150 to 600, which leaves room for the buttons that
    // start at 620.
    m_textBox = std::make_unique<CTextBox>(30, 155, 150, 700);
    m_textBox->LoadFile(m_filePath);
    // The first draw happens here, so the viewer must be constructed while the screen that belongs
    // under it is still showing.
    Draw();
}

CTextFileViewer::~CTextFileViewer() {
    m_buttons.Clear();
    m_textBox.reset();
}

void CTextFileViewer::Draw() {
    // DrawTextViewerBody ends this batch, so nothing between here and that call may return early.
    BeginScreenBatch();
    // The translucent window always goes over the same picture, so redraws never darken it.
    m_savedBackground.SaveOrRestore();
    SelectPanelTile(1);
    DrawPanel(WINDOW_LEFT, WINDOW_TOP, WINDOW_WIDTH, WINDOW_HEIGHT, 200);

    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(6);
    SelectFontIndex(2);
    SelectPanelTile(14);
    DrawPanel(300, 110, 420, 42, 255);
    DrawShadowedText(510, 115, m_title);

    DrawTextViewerBody(m_buttons, *m_textBox, BUTTONS);
}

void CTextFileViewer::Run() {
    RunTextViewer(m_buttons, *m_textBox, true, [this] { Draw(); });
}
