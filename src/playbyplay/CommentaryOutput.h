// Where the announcer's commentary is drawn. The announcer decides what is said and when; an
// output draws it in the play-by-play box under the field. The game screen's box is the
// program's output (playbyplay/CommentaryPanel.h); the announcer is handed one when it is made.
#pragma once

#include <string>

// Text colour of the commentary (white) and of the pause line (yellow).
constexpr int COMMENTARY_COLOR = 100;
constexpr int PAUSE_LINE_COLOR = 6;
// Rows 1..14 of the box.
constexpr int COMMENTARY_ROWS = 14;

class CCommentaryOutput {
public:
    virtual ~CCommentaryOutput() = default;
    // The empty box; with fadeIn the screen fades in first.
    virtual void DrawBox(bool fadeIn) = 0;
    // One line at row 1..COMMENTARY_ROWS in the colour given.
    virtual void DrawLine(int row, const std::string& text, int color) = 0;
    // "Press a key or mouse button to continue...." under the box, then presented.
    virtual void DrawPauseLine() = 0;
    virtual void Present() = 0;
    // Left-aligned text from here on (the pinch hitter's pause line relies on it).
    virtual void SetAlignmentLeft() = 0;
    // The current text colour, which a line keeps (the engine's questions are colour 7).
    virtual int TextColor() const = 0;
    virtual void SetTextColor(int color) = 0;
};
