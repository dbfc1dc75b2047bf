// The start-up's display steps on the real display.
#include "screens/StartupServices.h"

#include "platform/window.h"
#include "screens/LeagueMainScreen.h"
#include "ui/ScreenMenu.h"
#include "ui/display.h"
#include "ui/drawing.h"

void CDisplayStartupServices::ReadGraphicsIni() {
    // Both flags are set before the file is read, so a setting the reading leaves alone stays at
    // full screen on and Direct3D off.
    g_fullScreen = true;
    g_useDirect3D = false;
    ::ReadGraphicsIni();
}

// The leading :: reaches the free function of the same name; without it the method would call
// itself without end.
int CDisplayStartupServices::InitApp() { return ::InitApp(); }

void CDisplayStartupServices::ReleaseGraphics() { ::ReleaseGraphics(); }

void CDisplayStartupServices::LoadAllBitmaps() { ::LoadAllBitmaps(); }

void CDisplayStartupServices::CreateFontsAndPens() { ::CreateFontsAndPens(); }

void CDisplayStartupServices::SetArrowCursor() { ::SetArrowCursor(); }

void CDisplayStartupServices::PrepareScreen() {
    SetTextColorIndex(100);
    SelectFontIndex(1);
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1024, 768, 1000);
}

void CDisplayStartupServices::LoadParkBackground(int park) { ::LoadParkBackground(park); }

void CDisplayStartupServices::RunMainScreen() {
    ::RunMainScreen();
    // Released only once the main screen has returned, so the menu bar lasts for its whole run.
    g_menuBar.reset();
}

void CDisplayStartupServices::RemoveFonts() { ::RemoveFonts(); }
