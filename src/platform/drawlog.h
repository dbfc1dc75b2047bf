// A record of what the screens draw, kept only while a test has switched it on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CSurface;

enum class EDrawKind { Text, Box, Line, Blit, Quad };

struct CDrawRecord {
    EDrawKind kind = EDrawKind::Text;
    // Text: the anchor (x, y) in left and top. Line: from (left, top) to (right, bottom).
    // Box, blit and quad: the rectangle.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int color = 0; // colour index (the text colour for texts)
    uint32_t ink = 0; // texts: the pixel colour they were drawn in
    int font = 0;
    int cellHeight = 0; // texts: the smaller size of the font they were fitted to; 0 its own
    int align = 0;
    int key = 0;   // blits
    int alpha = 0; // quads
    std::string text;
    const CSurface* surface = nullptr; // blits and quads
};

bool IsDrawLogOn();
void LogDraw(const CDrawRecord& record);

namespace drawlogtest {
void SetOn(bool on);
const std::vector<CDrawRecord>& Records();
void Clear();
} // namespace drawlogtest
