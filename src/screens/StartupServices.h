// The start-up's display and main screen on the real display (the window, the drawing kit and
// the main league screen).
#pragma once

#include "league/startup.h"

class CDisplayStartupServices : public CStartupServices {
public:
    void ReadGraphicsIni() override;
    int InitApp() override;
    void ReleaseGraphics() override;
    void LoadAllBitmaps() override;
    void CreateFontsAndPens() override;
    void SetArrowCursor() override;
    void PrepareScreen() override;
    void LoadParkBackground(int park) override;
    void RunMainScreen() override;
    void RemoveFonts() override;
};
