// The main window, Graphics.INI, the display start-up and release, the window procedure and
// the display surfaces.
#include "ui/display.h"

#include "league/Park.h"

#include <new>

#include "common/helpers.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/drawing.h"

// InitApp drives the start-up: CreateMainWindow opens the window and works out the mouse scale,
// then InitDirectDraw makes the surfaces, whose pictures are loaded separately. ReadGraphicsIni
// has to run before that, because the window is opened with g_fullScreen. From then on
// MainWindowProc turns window messages into shared flags and g_command, or presents the back
// buffer. ReleaseGraphics takes it all down, detaching the window layer before it frees what that
// layer points to.
bool g_fullScreen = true;
bool g_useDirect3D = false;
int g_windowWidth = LOGICAL_SCREEN_WIDTH;
int g_windowHeight = LOGICAL_SCREEN_HEIGHT;
double g_mouseScaleX = 1.0;
double g_mouseScaleY = 1.0;
bool g_leftButtonDown = false;
bool g_rightButtonDown = false;
bool g_surfacesLost = false;
bool g_wasActivated = false;
bool g_redrawAfterRestore = false;

std::unique_ptr<CSurface> g_backBuffer;
std::unique_ptr<CSurface> g_dialogSurface;
std::unique_ptr<CSurface> g_backgroundSurface;
std::unique_ptr<CSurface> g_menuSaveSurface;
std::unique_ptr<CSurface> g_buttonSurface;
std::unique_ptr<CSurface> g_buttonPressedSurface;
std::unique_ptr<CSurface> g_frameTopSurface;
std::unique_ptr<CSurface> g_frameLeftSurface;
std::unique_ptr<CSurface> g_frameBottomSurface;
std::unique_ptr<CSurface> g_frameRightSurface;
std::unique_ptr<CSurface> g_preback2Surface;
std::unique_ptr<CSurface> g_preback3Surface;
std::unique_ptr<CSurface> g_cornerTopLeftSurface;
std::unique_ptr<CSurface> g_cornerTopRightSurface;
std::unique_ptr<CSurface> g_cornerBottomLeftSurface;
std::unique_ptr<CSurface> g_cornerBottomRightSurface;
std::unique_ptr<CSurface> g_scrollTrackSurface;
std::unique_ptr<CSurface> g_ratingBarSurface;
std::unique_ptr<CSurface> g_hotSurface;
std::unique_ptr<CSurface> g_notSurface;
std::unique_ptr<CSurface> g_hofSurface;
std::unique_ptr<CSurface> g_bc19Surface;
std::unique_ptr<CSurface> g_panelTexture;
std::array<std::unique_ptr<CSurface>, TILE_SLOT_COUNT> g_tileSurfaces;

namespace {
// Points at the global owner rather than at the surface itself, so the same table serves to make
// the surfaces and to release them.
struct CFixedSurface {
    std::unique_ptr<CSurface>* surface;
    int width;
    int height;
};

// The fixed surfaces in the order they are made.
const CFixedSurface FIXED_SURFACES[] = {
    {&g_dialogSurface, 400, 237},
    {&g_backgroundSurface, 1024, 768},
    {&g_menuSaveSurface, 800, 750},
    {&g_buttonSurface, 250, 40},
    {&g_buttonPressedSurface, 250, 40},
    {&g_frameTopSurface, 300, 5},
    {&g_frameLeftSurface, 5, 300},
    {&g_frameBottomSurface, 300, 5},
    {&g_frameRightSurface, 5, 300},
    {&g_preback2Surface, 250, 45},
    {&g_preback3Surface, 250, 45},
    {&g_cornerTopLeftSurface, 15, 15},
    {&g_cornerTopRightSurface, 15, 15},
    {&g_cornerBottomLeftSurface, 15, 15},
    {&g_cornerBottomRightSurface, 15, 15},
    {&g_scrollTrackSurface, 11, 300},
    {&g_ratingBarSurface, 400, 50},
    {&g_hotSurface, 300, 100},
    {&g_notSurface, 300, 100},
    {&g_hofSurface, 300, 150},
    {&g_bc19Surface, 256, 256},
    {&g_panelTexture, 256, 256},
};
// The entries index g_tileSurfaces unchecked, so each must stay below TILE_SLOT_COUNT.
// LoadAllBitmaps fills slot n from bc(n+1).bmp, slot 10 from bc11.bmp for example, and passes over
// the slots not made here.
const int TILE_SLOTS_MADE[] = {0, 1, 2, 3, 4, 5, 14, 11, 10, 17, 19};

constexpr int MAX_SURFACE_SIDE = 8192;
// Counts the whole name with its extension: "riverside_park01.bmp" has 20 bytes and is just short
// enough.
constexpr std::size_t MAX_PARK_PICTURE_NAME = 20;

// Works on its own copy and changes only A to Z, so the result does not depend on the locale and
// other bytes stay as they are.
std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}
} // namespace

// Each line is a key and a value parted by a comma: "Fullscreen Mode,YES" becomes "fullscreen
// mode,yes," and turns g_fullScreen on. A known key with a value other than "yes" turns its
// setting off, and the last line for a key wins.
void ReadGraphicsIni() {
    const std::optional<std::string> contents = ReadWholeFile(ProgramPath("Graphics.INI"));
    if (!contents)
        return;
    std::size_t start = 0;
    while (start < contents->size()) {
        std::size_t end = contents->find('\n', start);
        // A last line without a line feed runs to the end of the file; start then passes the size
        // and the loop ends.
        if (end == std::string::npos)
            end = contents->size();
        std::string line = contents->substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // An empty line holds no key; a line starting with "/" is a comment.
        if (line.empty() || line[0] == '/')
            continue;
        line = LowerAscii(line);
        line.push_back(',');
        const std::string key = GetCsvField(0, line);
        const std::string value = GetCsvField(1, line);
        if (key == "fullscreen mode")
            g_fullScreen = value == "yes";
        else if (key == "uses d3d")
            g_useDirect3D = value == "yes";
    }
}

bool CreateMainWindow() {
    if (!OpenMainWindow(MAIN_WINDOW_TITLE, g_fullScreen, ProgramPath("graphics/icon.bmp")))
        return false;
    const CDisplayGeometry geometry = GetDisplayGeometry();
    g_windowWidth = geometry.pictureWidth;
    g_windowHeight = geometry.pictureHeight;
    // A picture 2048 pixels wide gives 0.5, so 1000 window pixels across are 500 logical ones. The
    // cast keeps the division from dropping the fraction.
    g_mouseScaleX = static_cast<double>(LOGICAL_SCREEN_WIDTH) / geometry.pictureWidth;
    g_mouseScaleY = static_cast<double>(LOGICAL_SCREEN_HEIGHT) / geometry.pictureHeight;
    // Installed last, so the procedure runs with the sizes and scales already set.
    SetWindowProcedure(MainWindowProc);
    return true;
}

int InitApp() {
    if (!CreateMainWindow()) {
        // Without a display the window layer has said so in its one line.
        if (!MainWindowFoundNoDisplay())
            ShowSystemMessage("InitApp", "Error  Init Windows");
        return -1;
    }
    if (!InitDirectDraw()) {
        ShowSystemMessage("InitApp", "Error InitDirectDraw");
        return -2;
    }
    return 0;
}

void MainWindowProc(const CWindowMessage& message) {
    switch (message.message) {
    case WM_CLOSE:
        g_command = CMD_QUIT;
        break;
    case WM_SIZE:
        // In a window the surfaces are not marked as lost, and WM_ACTIVATE does nothing there
        // either.
        if (g_fullScreen)
            g_surfacesLost = true;
        break;
    case WM_ACTIVATE:
        if (!g_fullScreen)
            break;
        // The first activation only sets g_wasActivated, so a WM_SIZE during start-up causes no
        // reload. A later WM_SIZE followed by an activation does.
        if (g_surfacesLost && g_wasActivated) {
            LoadAllBitmaps();
            g_command = CMD_REDRAW;
            g_redrawAfterRestore = true;
        }
        g_surfacesLost = false;
        g_wasActivated = true;
        break;
    case WM_PAINT:
        // Does nothing during a screen batch, so a half-drawn screen is not shown; EndScreenBatch
        // presents it. The left button cases present even then.
        PresentScreen();
        break;
    case WM_LBUTTONDOWN:
        // Repeated presses without a release between them present just once, unless the flag has
        // been cleared meanwhile.
        if (!g_leftButtonDown)
            PresentScreenNow();
        g_leftButtonDown = true;
        break;
    case WM_LBUTTONUP:
        g_leftButtonDown = false;
        PresentScreenNow();
        break;
    case WM_RBUTTONDOWN:
        g_rightButtonDown = true;
        break;
    case WM_RBUTTONUP:
        g_rightButtonDown = false;
        break;
    default:
        break;
    }
}

void ReleaseGraphics() {
    // The window layer holds a plain pointer to the back buffer, so it must let go before the
    // surface is freed.
    SetBackBuffer(nullptr);
    g_backBuffer.reset();
    for (const CFixedSurface& fixed : FIXED_SURFACES)
        fixed.surface->reset();
    for (auto& tile : g_tileSurfaces)
        tile.reset();
    SetWindowProcedure(nullptr);
    CloseMainWindow();
}

bool InitDirectDraw() {
    g_backBuffer = CreateSystemSurface(LOGICAL_SCREEN_WIDTH, LOGICAL_SCREEN_HEIGHT);
    if (!g_backBuffer) {
        ShowSystemMessage("CreateSurface: Backbuffer", "Out of memory.");
        return false;
    }
    SetBackBuffer(g_backBuffer.get());
    if (!CreatePresentTarget())
        return false;
    // A null surface is not a failure here: BlitSurfaceKeyed and LoadBitmapFile skip it, so only
    // that picture is absent.
    for (const CFixedSurface& fixed : FIXED_SURFACES)
        *fixed.surface = CreateSystemSurface(fixed.width, fixed.height);
    for (const int slot : TILE_SLOTS_MADE)
        g_tileSurfaces[slot] = CreateSystemSurface(256, 256);
    return true;
}

std::unique_ptr<CSurface> CreateSystemSurface(int width, int height) {
    if (width > MAX_SURFACE_SIDE || height > MAX_SURFACE_SIDE)
        return nullptr;
    // Running out of memory becomes null, the same answer as for an oversized side, so callers
    // have one case to test.
    try {
        return std::make_unique<CSurface>(width, height);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

std::unique_ptr<CSurface> CreateVideoSurface(int width, int height) {
    return CreateSystemSurface(width, height);
}
std::unique_ptr<CSurface> CreateTextureSurface(int width, int height) {
    return CreateSystemSurface(width, height);
}

std::string ParkPicturePath(const std::string& pictureName) {
    // The name comes from a league file that the ballpark editor writes: it may only name a
    // file inside the graphics folder.
    if (pictureName.size() > MAX_PARK_PICTURE_NAME || !IsSafeFileName(pictureName))
        return "";
    return ProgramPath("Graphics/" + pictureName);
}

// Only the background surface changes; nothing is drawn or presented here. LoadAllBitmaps loads
// default.bmp into the same surface, so a reload after a restore replaces the park picture.
void LoadParkBackground(int park) {
    if (park == 0)
        park = RandomInt(30);
    CPark record;
    record.Load(park);
    const std::string path = ParkPicturePath(record.GetPictureFile());
    if (!path.empty())
        LoadBitmapFile(g_backgroundSurface.get(), path);
}
