// CBoxScoreViewer: the modal screen that shows one game's box score (box\box<n>.txt) or its
// game log (box\log<n>.txt) in a scrolling text box, switches between the two, and prints or
// exports the shown file. The opener constructs it (which draws it), runs it and deletes it.
#pragma once

#include <memory>
#include <string>

#include "ui/ScreenButtons.h"
#include "ui/TextBox.h"

// The viewer's own buttons; Print and the exports are the text viewers' shared codes
// (ui/TextFileViewer.h).
constexpr int CMD_VIEWER_SHOW_BOX_SCORE = 1;
constexpr int CMD_VIEWER_SHOW_GAME_LOG = 2;

class CBoxScoreViewer {
public:
    // Loads the box score (showBoxScore set) or the game log of the game number and draws.
    // The title is the opener's ("BOX SCORES", "GAME LOG" or empty); the heading always names
    // the file shown.
    CBoxScoreViewer(int gameNumber, int showBoxScore, std::string title);
    ~CBoxScoreViewer();
    CBoxScoreViewer(const CBoxScoreViewer&) = delete;
    CBoxScoreViewer& operator=(const CBoxScoreViewer&) = delete;

    void Draw();
    // Until Close or Escape; g_command is 0 after. A window close does not end it.
    void Run();

    // The file the viewer shows now.
    std::string ShownPath() const;
    bool ShowsBoxScore() const { return m_showBoxScore; }
    const std::string& Title() const { return m_title; }
    CTextBox& TextBox() { return *m_textBox; }
    const CScreenButtons& Buttons() const { return m_buttons; }

private:
    void Show(bool boxScore);

    CScreenButtons m_buttons;
    std::string m_title;
    bool m_showBoxScore;
    bool m_fadedIn = false;
    int m_gameNumber;
    std::unique_ptr<CTextBox> m_textBox;
};

// The one-call entry: runs the viewer on box\box<n>.txt (showBoxScore 1) or box\log<n>.txt (0)
// until closed. In an internet league a missing file belongs to an imported result: the user is
// told that it is on the copy of the league that played the game, and no viewer opens.
void ShowBoxScoreFile(int gameNumber, int showBoxScore = 1, const std::string& title = "");
