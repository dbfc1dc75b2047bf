// The main window, Graphics.INI, the display start-up and release, the window procedure,
// and the display surfaces: the back buffer, the fixed interface surfaces, the surface
// factories and the ballpark background.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/surface.h"
#include "platform/window.h"
#include "ui/commands.h"

// Window and display state (set by the start-up, Graphics.INI and the window creation).
extern bool g_fullScreen;
// "uses d3d" in Graphics.INI: translucent panels and the fade-in.
extern bool g_useDirect3D;
// Size in window pixels of the area that shows the back buffer.
extern int g_windowWidth;
extern int g_windowHeight;
// Window pixels to logical pixels.
extern double g_mouseScaleX;
extern double g_mouseScaleY;
// Set by the window procedure while the button is held; read and cleared by the polling.
extern bool g_leftButtonDown;
extern bool g_rightButtonDown;
// Full screen: the window was minimised, so the next activation reloads the bitmaps.
extern bool g_surfacesLost;
extern bool g_wasActivated;
// Set after a reload; the main league screen redraws once more and clears it.
extern bool g_redrawAfterRestore;

constexpr const char* MAIN_WINDOW_TITLE = "Korvane 3";

// Sets g_fullScreen and g_useDirect3D from the program folder's Graphics.INI; without the
// file or a key they stay as they are.
void ReadGraphicsIni();
// Creates the window and sets the sizes and scale factors; false when it cannot be made.
bool CreateMainWindow();
// 0 on success, -1 when the window cannot be created, -2 when the display cannot be set up.
int InitApp();
void MainWindowProc(const CWindowMessage& message);
// Releases every surface and closes the window.
void ReleaseGraphics();

// The 1024 x 768 surface everything is drawn into.
extern std::unique_ptr<CSurface> g_backBuffer;
// The fixed interface surfaces; each stays null when it could not be made.
extern std::unique_ptr<CSurface> g_dialogSurface;
extern std::unique_ptr<CSurface> g_backgroundSurface;
extern std::unique_ptr<CSurface> g_menuSaveSurface;
extern std::unique_ptr<CSurface> g_buttonSurface;
extern std::unique_ptr<CSurface> g_buttonPressedSurface;
extern std::unique_ptr<CSurface> g_frameTopSurface;
extern std::unique_ptr<CSurface> g_frameLeftSurface;
extern std::unique_ptr<CSurface> g_frameBottomSurface;
extern std::unique_ptr<CSurface> g_frameRightSurface;
extern std::unique_ptr<CSurface> g_preback2Surface;
extern std::unique_ptr<CSurface> g_preback3Surface;
extern std::unique_ptr<CSurface> g_cornerTopLeftSurface;
extern std::unique_ptr<CSurface> g_cornerTopRightSurface;
extern std::unique_ptr<CSurface> g_cornerBottomLeftSurface;
extern std::unique_ptr<CSurface> g_cornerBottomRightSurface;
extern std::unique_ptr<CSurface> g_scrollTrackSurface;
extern std::unique_ptr<CSurface> g_ratingBarSurface;
extern std::unique_ptr<CSurface> g_hotSurface;
extern std::unique_ptr<CSurface> g_notSurface;
extern std::unique_ptr<CSurface> g_hofSurface;
extern std::unique_ptr<CSurface> g_bc19Surface;
// The copy of the selected tile that the panels draw.
extern std::unique_ptr<CSurface> g_panelTexture;
// Background tiles of the panels; slots 0-5, 10, 11, 14, 17 and 19 exist, the rest stay null.
constexpr int TILE_SLOT_COUNT = 20;
extern std::array<std::unique_ptr<CSurface>, TILE_SLOT_COUNT> g_tileSurfaces;

// Makes the back buffer, what presenting needs and the fixed surfaces; false when the
// display cannot be set up (a message box has said why).
bool InitDirectDraw();
// A black surface of that size (a side of 0 is 1); null for a side beyond 8192 pixels.
// The three factories are one: every surface lives in main memory.
std::unique_ptr<CSurface> CreateSystemSurface(int width, int height);
std::unique_ptr<CSurface> CreateVideoSurface(int width, int height);
std::unique_ptr<CSurface> CreateTextureSurface(int width, int height);

// Loads the picture of park p (0: a random park 1..30) into the background surface; a park
// without a usable picture leaves the background as it was.
void LoadParkBackground(int park);
// The path of a park picture named in a park record, or "" when the name is empty, longer
// than 20 bytes or not a plain file name.
std::string ParkPicturePath(const std::string& pictureName);
