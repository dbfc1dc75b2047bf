// Drawing of the play-by-play box.
#include "playbyplay/CommentaryPanel.h"

#include "ui/drawing.h"

namespace {
constexpr int BOX_X = 335;
constexpr int BOX_Y = 500;
constexpr int BOX_WIDTH = 360;
constexpr int BOX_HEIGHT = 260;
constexpr int BOX_TILE = 17;
constexpr int LINE_X = 340;
constexpr int LINE_TOP = 490;
constexpr int LINE_HEIGHT = 17;
// The box's inside right of the lines' start, less their shadow and a margin.
constexpr int LINE_FIT_WIDTH = BOX_X + BOX_WIDTH - 2 - LINE_X - 6;
constexpr int PAUSE_Y = 743;
constexpr int LINE_FONT = 1;
constexpr const char* PAUSE_TEXT = "Press a key or mouse button to continue....";
} // namespace

void DrawCommentaryBox(bool fadeIn) {
    if (fadeIn)
        FadeInScreen();
    SelectPanelTile(BOX_TILE);
    DrawPanel(BOX_X, BOX_Y, BOX_WIDTH, BOX_HEIGHT, 255);
}

void DrawCommentaryLine(int row, const std::string& text, int color) {
    SetTextAlignment(TEXT_ALIGN_LEFT);
    SelectFontIndex(LINE_FONT);
    SetTextColorIndex(color);
    // A line too long for the box (two long team names) is drawn smaller, inside its frame.
    SetTextFitWidth(LINE_FIT_WIDTH);
    DrawShadowedText(LINE_X, LINE_TOP + LINE_HEIGHT * row, text);
    SetTextFitWidth(0);
}

void DrawCommentaryPauseLine() {
    // In the lines' own font: a screen drawn since the last line may have left another.
    SetTextAlignment(TEXT_ALIGN_LEFT);
    SelectFontIndex(LINE_FONT);
    SetTextColorIndex(PAUSE_LINE_COLOR);
    DrawShadowedText(LINE_X, PAUSE_Y, PAUSE_TEXT);
    SetTextColorIndex(COMMENTARY_COLOR);
    PresentScreen();
}

namespace {
class CCommentaryPanel final : public CCommentaryOutput {
public:
    void DrawBox(bool fadeIn) override { DrawCommentaryBox(fadeIn); }
    void DrawLine(int row, const std::string& text, int color) override {
        DrawCommentaryLine(row, text, color);
    }
    void DrawPauseLine() override { DrawCommentaryPauseLine(); }
    void Present() override { PresentScreen(); }
    void SetAlignmentLeft() override { SetTextAlignment(TEXT_ALIGN_LEFT); }
    int TextColor() const override { return GetTextColorIndex(); }
    void SetTextColor(int color) override { SetTextColorIndex(color); }
};
} // namespace

CCommentaryOutput& CommentaryPanel() {
    static CCommentaryPanel panel;
    return panel;
}
