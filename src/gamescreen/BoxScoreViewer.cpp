// The box score and game log viewer: its window, the switch between the two files of a game,
// the scrolling keys, printing and the exports.
#include "gamescreen/BoxScoreViewer.h"

#include <utility>

#include "engine/Game.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "stats/BoxScore.h"
#include "ui/BoxScoreViewer.h"
#include "ui/TextFileViewer.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
struct CViewerButton {
    int left, top, right, bottom;
    int command;
    const char* caption;
};
constexpr CViewerButton VIEWER_BUTTONS[] = {
    {160, 620, 280, 645, CMD_VIEWER_SHOW_BOX_SCORE, "Show Box Scores"},
    {290, 620, 410, 645, CMD_VIEWER_SHOW_GAME_LOG, "Show Game Log"},
    {450, 620, 560, 645, CMD_VIEWER_PRINT, "Print"},
    {600, 620, 720, 645, CMD_VIEWER_TEXT_EXPORT, "Text export"},
    {730, 620, 850, 645, CMD_VIEWER_HTML_EXPORT, "HTML Export"},
    {450, 655, 560, 675, CMD_CLOSE, "Close"},
};

} // namespace

CBoxScoreViewer::CBoxScoreViewer(int gameNumber, int showBoxScore, std::string title)
    : m_title(std::move(title)), m_showBoxScore(showBoxScore != 0), m_gameNumber(gameNumber) {
    m_textBox = std::make_unique<CTextBox>(30, 155, 150, 700);
    m_textBox->LoadFile(ShownPath());
    Draw();
}

CBoxScoreViewer::~CBoxScoreViewer() {
    m_buttons.Clear();
    m_textBox.reset();
}

std::string CBoxScoreViewer::ShownPath() const {
    return m_showBoxScore ? BoxScorePath(m_gameNumber) : GameLogPath(m_gameNumber);
}

void CBoxScoreViewer::Draw() {
    BeginScreenBatch();
    SelectPanelTile(0);
    if (!m_fadedIn) {
        FadeInScreen();
        m_fadedIn = true;
    }
    // Opaque panels: a redraw looks the same however often it runs.
    SelectPanelTile(1);
    DrawFramedPanel(145, 100, 720, 585, 255);
    SelectPanelTile(1);
    DrawPanel(400, 110, 220, 42, 255);
    SelectFontIndex(2);
    SetTextColorIndex(6);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawShadowedText(510, 115, m_showBoxScore ? "Box Scores" : "Game Log");

    m_buttons.Clear();
    m_textBox->Draw();
    for (const CViewerButton& button : VIEWER_BUTTONS)
        m_buttons.Add(button.left, button.top, button.right, button.bottom, button.command, false,
                      button.caption);
    m_buttons.DrawAll();
    m_buttons.m_focusedButton = 0;
    PostDrawHook();
    EndScreenBatch();
}

void CBoxScoreViewer::Show(bool boxScore) {
    m_showBoxScore = boxScore;
    m_textBox->LoadFile(ShownPath());
}

void CBoxScoreViewer::HandleClick() {
    m_textBox->HandleMouse();
    if (g_command == CMD_NONE)
        m_buttons.HandleClick();
}

void CBoxScoreViewer::HandleKey(int virtualKey) {
    // This viewer has no Home and End.
    if (HandleTextViewerKey(m_buttons, *m_textBox, virtualKey, false))
        Draw();
}

void CBoxScoreViewer::Run() {
    do {
        g_command = CMD_NONE;
        LoopIdleHook();
        if (PollLeftClick())
            HandleClick();
        CWindowMessage message;
        if (PeekWindowMessage(message, true)) {
            DispatchWindowMessage(message);
            if (message.message == WM_KEYDOWN)
                HandleKey(message.key);
        }
        switch (g_command) {
        case CMD_VIEWER_SHOW_BOX_SCORE:
        case CMD_VIEWER_SHOW_GAME_LOG:
            Show(g_command == CMD_VIEWER_SHOW_BOX_SCORE);
            g_command = CMD_NONE;
            Draw();
            break;
        case CMD_REDRAW:
            Draw();
            break;
        default:
            if (HandleTextViewerCommand(*m_textBox, g_command))
                Draw();
            break;
        }
    } while (g_command != CMD_CLOSE && !IsTerminationRequested());
    g_command = CMD_NONE;
}

void ShowBoxScoreFile(int gameNumber, int showBoxScore, const std::string& title) {
    CBoxScoreViewer viewer(gameNumber, showBoxScore, title);
    viewer.Run();
}
