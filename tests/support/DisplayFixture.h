// A headless display for tests: a temporary program folder holding the screen fonts (links to
// the installed font packages), the headless harness, and the display brought up as the
// program's start-up does. Everything is closed and the display globals reset at the end.
#pragma once

#include <string>

#include "support/TempFolder.h"

// Links the screen font files of the program folder's graphics/ to the installed fonts.
void InstallTestFonts(const std::string& programFolder);

// Display, drawing and polling globals back to their start-up values.
void ResetDisplayGlobals();

struct CDisplayOptions {
    // Written as the program folder's Graphics.INI unless empty.
    std::string graphicsIni;
    int desktopWidth = 1024;
    int desktopHeight = 768;
    bool realDisplay = false;
    bool fonts = true;
};

class CHeadlessDisplay {
public:
    explicit CHeadlessDisplay(const CDisplayOptions& options = CDisplayOptions());
    ~CHeadlessDisplay();
    CHeadlessDisplay(const CHeadlessDisplay&) = delete;
    CHeadlessDisplay& operator=(const CHeadlessDisplay&) = delete;

    // Runs the display part of the start-up: ReadGraphicsIni, InitApp, then (when it
    // succeeded) LoadAllBitmaps, CreateFontsAndPens, white text in font 1 and the background
    // over the back buffer. Returns InitApp's result.
    int Open();
    const CTempProgramFolder& Folder() const { return m_folder; }

private:
    CTempProgramFolder m_folder;
};
