// The box score and game log viewer: its window, the switch between the two files of a game,
// the scrolling keys, printing and the exports.
#include "gamescreen/BoxScoreViewer.h"

#include <utility>

#include "engine/Game.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "platform/files.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "stats/BoxScore.h"
#include "ui/TextFileViewer.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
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

    DrawTextViewerBody(m_buttons, *m_textBox, VIEWER_BUTTONS);
}

void CBoxScoreViewer::Show(bool boxScore) {
    m_showBoxScore = boxScore;
    m_textBox->LoadFile(ShownPath());
}

void CBoxScoreViewer::Run() {
    // This viewer has no Home and End; it switches between the game's two files and redraws
    // for a restored display.
    RunTextViewer(
        m_buttons, *m_textBox, false, [this] { Draw(); },
        [this](int command) {
            switch (command) {
            case CMD_VIEWER_SHOW_GAME_LOG:
                // With game logs off the game has an empty log: the user is told why, and
                // the box score stays.
                if (g_league && g_league->m_generateGameLogs == 0 && !HasGameLog(m_gameNumber)) {
                    ShowGameLogsDisabled();
                    g_command = CMD_NONE;
                    Draw();
                    return true;
                }
                [[fallthrough]];
            case CMD_VIEWER_SHOW_BOX_SCORE:
                Show(command == CMD_VIEWER_SHOW_BOX_SCORE);
                g_command = CMD_NONE;
                Draw();
                return true;
            case CMD_REDRAW:
                Draw();
                return true;
            default:
                return false;
            }
        });
}

void ShowBoxScoreFile(int gameNumber, int showBoxScore, const std::string& title) {
    // An imported result brings no box score or log: they stay with the copy that played it.
    const bool log = showBoxScore == 0;
    if (g_league && g_league->m_isInternetLeague != 0 &&
        !FileExists(log ? GameLogPath(gameNumber) : BoxScorePath(gameNumber))) {
        g_leagueUi->ShowMessage(log ? "The game log is on the copy" : "The box score is on the copy",
                                "of the league that played the game.");
        return;
    }
    CBoxScoreViewer viewer(gameNumber, showBoxScore, title);
    viewer.Run();
}
