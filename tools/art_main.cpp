// Draws the interface and ballpark pictures of the program folder's graphics/ folder as 24-bit
// BMP files. Every picture is drawn by this program; the same build gives the same files.
//
// Usage: korvane_art <program folder>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>

#include "ArtInterface.h"
#include "ArtScenes.h"
#include "FieldPicture.h"
#include "platform/files.h"

namespace {

// Draws a fixed set of pictures and saves each as a BMP file in the graphics/ folder. Pictures
// gives the list, with a file name, a size, a transparency flag and a drawing function per entry;
// main makes a canvas for each entry, lets the function draw on it and saves the surface. The
// first failure ends the run with code 1, and files saved before it stay. A wrong argument count
// ends it with code 2 before any folder is made.
struct CPicture {
    std::string name;
    int width;
    int height;
    bool keyed; // pure black is transparent
    // Takes nothing but the canvas, so a drawing routine that needs a style, a number or a flag is
    // wrapped in a lambda that supplies it.
    std::function<void(CCanvas&)> draw;
};

// Nothing is drawn here; the functions are only stored, and main calls them in list order.
std::vector<CPicture> Pictures() {
    std::vector<CPicture> pictures = {
        {"default.bmp", 1024, 768, false, [](CCanvas& c) { DrawBallpark(c, DuskStyle()); }},
        {"bb1.bmp", 800, 600, false, [](CCanvas& c) { DrawBallpark(c, NightStyle()); }},
        {"field1.bmp", FIELD_PICTURE_WIDTH, FIELD_PICTURE_HEIGHT, true, DrawFieldPicture},
        {"wback.bmp", 400, 237, false, DrawDialogBack},
        {"buback1.bmp", 250, 40, false, [](CCanvas& c) { DrawButtonFace(c, false); }},
        {"buback2.bmp", 250, 40, false, [](CCanvas& c) { DrawButtonFace(c, true); }},
        {"preback2.bmp", 250, 45, false, [](CCanvas& c) { DrawPregameBack(c, true); }},
        {"preback3.bmp", 250, 45, false, [](CCanvas& c) { DrawPregameBack(c, false); }},
        {"hot.bmp", 300, 100, true, [](CCanvas& c) { DrawFormBanner(c, true); }},
        {"not.bmp", 300, 100, true, [](CCanvas& c) { DrawFormBanner(c, false); }},
        {"hlineo.bmp", 300, 5, true, [](CCanvas& c) { DrawFrameEdge(c, true); }},
        {"hlineu.bmp", 300, 5, true, [](CCanvas& c) { DrawFrameEdge(c, true); }},
        {"vlinel.bmp", 5, 300, true, [](CCanvas& c) { DrawFrameEdge(c, false); }},
        {"vliner.bmp", 5, 300, true, [](CCanvas& c) { DrawFrameEdge(c, false); }},
        {"eol2.bmp", 15, 15, true, [](CCanvas& c) { DrawFrameCorner(c, 0); }},
        {"eor2.bmp", 15, 15, true, [](CCanvas& c) { DrawFrameCorner(c, 1); }},
        {"eur2.bmp", 15, 15, true, [](CCanvas& c) { DrawFrameCorner(c, 2); }},
        {"eul2.bmp", 15, 15, true, [](CCanvas& c) { DrawFrameCorner(c, 3); }},
        {"slideback.bmp", 11, 300, true, DrawScrollTrack},
        {"raback.bmp", 400, 50, true, DrawGauge},
        {"hof.bmp", 300, 150, true, DrawHallOfFamePlaque},
        {"trophy.bmp", 150, 270, true, DrawTrophy},
        {"ad1.bmp", 600, 100, false, [](CCanvas& c) { DrawSponsor(c, 1); }},
        {"ad2.bmp", 600, 100, false, [](CCanvas& c) { DrawSponsor(c, 2); }},
        {"ad3.bmp", 447, 240, false, [](CCanvas& c) { DrawSponsor(c, 3); }},
        {"ad4.bmp", 600, 100, false, [](CCanvas& c) { DrawSponsor(c, 4); }},
        {"ad5.bmp", 470, 100, false, [](CCanvas& c) { DrawSponsor(c, 5); }},
        {"icon.bmp", 32, 32, true, DrawIcon},
    };
    // The number n goes into both the file name and the style, so park3.bmp is drawn with
    // ParkStyle(3). The lambdas must capture n by value, because they run after this loop has
    // ended.
    for (int n = 1; n <= 6; ++n)
        pictures.push_back({"park" + std::to_string(n) + ".bmp", 1024, 768, false,
                            [n](CCanvas& c) { DrawBallpark(c, ParkStyle(n)); }});
    // Panel tiles: slot i of the display is bc<i+1>; bc19 is also the tiled screen background.
    for (const int n : {1, 2, 3, 4, 5, 6, 11, 12, 15, 18, 19, 20})
        pictures.push_back(
            {"bc" + std::to_string(n) + ".bmp", 256, 256, false, [n](CCanvas& c) { DrawTile(c, n); }});
    // 28 fixed entries, 6 parks and 12 tiles make 46 pictures.
    return pictures;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
        return 2;
    }
    std::string graphics = argv[1];
    if (graphics.back() != '/')
        graphics += '/';
    // The closing slash is needed because file names are appended directly: "out" becomes
    // "out/graphics/" and then "out/graphics/icon.bmp".
    graphics += "graphics/";
    if (!CreateFolders(graphics)) {
        std::fprintf(stderr, "korvane_art: %s cannot be made\n", graphics.c_str());
        return 1;
    }
    // Covers building the list and drawing as well as saving, so an exception from any of them
    // ends in a message and code 1.
    try {
        for (const CPicture& picture : Pictures()) {
            // A new canvas per picture, so no pixels carry over from the one before and sizes may
            // differ freely.
            CCanvas canvas(picture.width, picture.height, picture.keyed);
            picture.draw(canvas);
            // A failed save is reported through the return value, not by an exception, so it needs
            // its own message with the full path.
            if (!SaveBmp(canvas.Surface(), graphics + picture.name)) {
                std::fprintf(stderr, "korvane_art: %s cannot be written\n",
                             (graphics + picture.name).c_str());
                return 1;
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korvane_art: %s\n", error.what());
        return 1;
    }
    return 0;
}
