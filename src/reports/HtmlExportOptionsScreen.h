// CHtmlExportOptionsScreen: "MASTER HTML EXPORT OPTIONS", where the user sets the web-site
// settings of the league (folder, contents, colours) and starts the export. Each change of a
// setting is written at once, a step of its own; Cancel only skips the export.
#pragma once

#include "ui/ScreenButtons.h"

class CHtmlExportOptionsScreen {
public:
    // Draws the screen over what the back buffer holds.
    CHtmlExportOptionsScreen();

    void Draw();
    // HTML_EXPORT_GENERATE for "CONTINUE" (left in g_command); 0 for "Cancel" and Escape (a
    // window close also ends it, for the program to quit). Main-menu codes are ignored.
    int Run();
    void HitTestButtons();
    void FocusNextButton();
    void FocusPreviousButton();
    void PressFocusedButton();

    CScreenButtons m_buttons;
    bool m_hasFadedIn = false;

private:
    // Acts on a row's code: a prompt or a flip of its setting.
    void ChangeSetting(int code);
};

// The League menu's "Master HTML Export": runs the screen; HTML_EXPORT_GENERATE when the
// user chose to write the site. A league that cannot be written (RefuseChangeOfLeague) opens
// no screen: 0, the user told why.
int RunHtmlExportOptionsScreen();
