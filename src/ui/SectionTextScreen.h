// CSectionTextScreen: a window over the screen that opened it, holding one scrolling text box
// whose text its own "Select Section" menu chooses, a title and a row of buttons (printing and
// export through the text viewers' codes, and Close). The main menu bar is not served while it
// runs, and a window close does not end it: only Close and Escape leave.
//
// The owner gives the title, the sections and the buttons, and shows a chosen section in
// ShowSection (a log read from its file, or a report written first).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/SavedScreenArea.h"
#include "ui/ScreenButtons.h"

class CScreenMenuBar;
class CTextBox;

// One entry of "Select Section"; an empty caption with code 0 is a separator line.
struct CTextScreenSection {
    int code;
    const char* caption;
};

struct CTextScreenButton {
    int left;
    int top;
    int right;
    int bottom;
    int code;
    const char* caption;
};

struct CSectionTextScreenLook {
    const char* title;
    int titleTop;
    int panelAlpha;
    // Width of the area saved under the window from its left edge (its height is the window's).
    int savedWidth;
    std::vector<CTextScreenSection> sections;
    // Made by every draw, in this order; the first one has the focus.
    std::vector<CTextScreenButton> buttons;
};

class CSectionTextScreen {
public:
    // Loads the first section's file and draws over the current screen.
    CSectionTextScreen(CSectionTextScreenLook look, const std::string& firstFile);
    virtual ~CSectionTextScreen();
    CSectionTextScreen(const CSectionTextScreen&) = delete;
    CSectionTextScreen& operator=(const CSectionTextScreen&) = delete;

    // Until Close or Escape; g_command is 0 after.
    void Run();
    // The window over the picture that lay under it at the first draw.
    void Draw();
    void FocusNextButton() { m_buttons.FocusNext(); }
    void FocusPreviousButton() { m_buttons.FocusPrevious(); }
    void PressFocusedButton() { m_buttons.ActivateFocused(); }

    // Shows a section by its code in the text box; false for no section's code (the
    // separator's 0 included), which then leaves the box as it is.
    virtual bool ShowSection(int code) = 0;

    CTextBox& TextBox() { return *m_textBox; }
    const CScreenButtons& Buttons() const { return m_buttons; }
    const CScreenMenuBar& SectionMenuBar() const { return *m_sectionMenuBar; }

private:
    CSectionTextScreenLook m_look;
    CScreenButtons m_buttons;
    std::unique_ptr<CTextBox> m_textBox;
    CSavedScreenArea m_savedBackground;
    std::unique_ptr<CScreenMenuBar> m_sectionMenuBar;
};
