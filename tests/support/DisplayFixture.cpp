/*
 * Brings up the program's display for a test and takes it down again. The constructor prepares a
 * temporary program folder and starts the headless harness; Open then runs the start-up calls and
 * reports a failure through its result. The display settings live in globals, which are reset on
 * construction and again on destruction so that one test's values don't reach the next.
 */
#include "support/DisplayFixture.h"

#include <filesystem>
#include <stdexcept>

#include "platform/headless.h"
#include "platform/paths.h"
#include "ui/FontSources.h"
#include "ui/display.h"
#include "ui/drawing.h"

namespace fs = std::filesystem;

void InstallTestFonts(const std::string& programFolder) {
    const fs::path graphics = fs::path(programFolder) / "graphics";
    fs::create_directories(graphics);
    for (const CFontSource& font : PROGRAM_FONTS) {
        if (!fs::exists(font.installed))
            throw std::runtime_error(std::string("font package file missing: ") + font.installed);
        // A link that already exists makes create_symlink throw, so this runs once per folder.
        fs::create_symlink(font.installed, graphics / font.programName);
    }
    InvalidatePathCache();
}

void ResetDisplayGlobals() {
    g_command = CMD_NONE;
    g_fullScreen = true;
    g_useDirect3D = false;
    g_windowWidth = 1024;
    g_windowHeight = 768;
    g_mouseScaleX = g_mouseScaleY = 1.0;
    g_leftButtonDown = g_rightButtonDown = false;
    g_surfacesLost = g_wasActivated = g_redrawAfterRestore = false;
    g_colorIndex = 0;
    g_textColorIndex = 100;
    g_fontIndex = 1;
    g_textAlign = TEXT_ALIGN_LEFT;
    g_batchPresent = false;
}

CHeadlessDisplay::CHeadlessDisplay(const CDisplayOptions& options) {
    ResetDisplayGlobals();
    // A missing font throws here, before the harness has started, so there is nothing to stop yet.
    if (options.fonts)
        InstallTestFonts(m_folder.Path());
    if (!options.graphicsIni.empty())
        m_folder.WriteFile("Graphics.INI", options.graphicsIni);
    headless::COptions harness;
    harness.realDisplay = options.realDisplay;
    harness.desktopWidth = options.desktopWidth;
    harness.desktopHeight = options.desktopHeight;
    // The harness's clock on a real window too: the play-by-play's pauses and the scoreboard's
    // turns follow the script's polls, never the machine's speed.
    harness.virtualClock = true;
    headless::Start(harness);
}

CHeadlessDisplay::~CHeadlessDisplay() {
    // Fonts and surfaces are released while the harness still runs; the folder, a member, is
    // destroyed only after this body.
    RemoveFonts();
    ReleaseGraphics();
    headless::Stop();
    ResetDisplayGlobals();
}

int CHeadlessDisplay::Open() {
    ReadGraphicsIni();
    const int result = InitApp();
    if (result != 0)
        return result;
    LoadAllBitmaps();
    CreateFontsAndPens();
    SetTextColorIndex(100);
    SelectFontIndex(1);
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1024, 768, 1000);
    // Drops the draws logged by the start-up, so a test's log begins with its own.
    headless::ClearDrawLog();
    return 0;
}
