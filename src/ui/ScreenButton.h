// CScreenButton: the push button of every screen, drawn from the two face bitmaps, that
// stores its command code in g_command when it is pressed. The screen's loop acts on the code.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CScreenButton {
public:
    // The right and bottom edges belong to the button. Draws nothing.
    CScreenButton(int left, int top, int right, int bottom, int command, bool bigFont, std::string caption);

    // Raised, into the back buffer; the caller presents.
    void Draw() const;
    // Pressed, then presented.
    void DrawPressed() const;
    // Follows a left-button press that began on the button: the command stays in g_command
    // when the button is released inside; moving out cancels at once.
    void TrackClick() const;
    // Enter on the focused button: drawn pressed; issues the command only when it carries the
    // focus mark (a CMD_CLOSE button).
    void Activate() const;
    // Marks only a CMD_CLOSE button; the mark is never drawn.
    void Focus();
    // The mark, once set, stays for the life of the button.
    void Unfocus() {}
    // All four edges are inside.
    bool HitTest(int x, int y) const;

    // A button never moves or changes size.
    const int m_left;
    const int m_top;
    const int m_right;
    const int m_bottom;
    int m_command;
    const int m_width;
    const int m_height;
    std::string m_caption;
    bool m_focused = false;
    // Set directly by a screen that wants its caption at the left.
    bool m_leftAligned = false;
    bool m_bigFont;

private:
    void DrawFace(bool pressed) const;
};

using CScreenButtonArray = std::vector<std::unique_ptr<CScreenButton>>;
