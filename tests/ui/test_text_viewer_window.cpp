// The text-file viewer window over the caller's picture: its parts as it opens, each viewer
// keeping the picture under its own window, and the same surroundings after an export's
// prompt and message.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "platform/headless.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "ui/TextFileViewer.h"
#include "ui/display.h"

namespace {
std::vector<uint32_t> Pixels(int left, int top, int right, int bottom) {
    std::vector<uint32_t> pixels;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            pixels.push_back(g_backBuffer->Pixel(x, y));
    return pixels;
}
std::vector<uint32_t> WindowPixels() { return Pixels(145, 100, 865, 685); }
std::vector<uint32_t> ScreenPixels() { return Pixels(0, 0, 1024, 768); }

// The caller's screen: one colour all over.
void PaintCallerScreen(uint32_t color) { FillSurfaceRect(*g_backBuffer, 0, 0, 1024, 768, color); }

class TextViewerWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        CDisplayOptions options;
        options.graphicsIni = "uses d3d,yes\n"; // translucent: the picture shows through the window
        m_display = std::make_unique<CHeadlessDisplay>(options);
        ASSERT_EQ(m_display->Open(), 0);
        m_display->Folder().WriteFile("report.txt", Golden("report.txt"));
    }
    std::string ReportPath() const { return m_display->Folder() / "report.txt"; }

    std::unique_ptr<CHeadlessDisplay> m_display;
};
} // namespace

TEST_F(TextViewerWindowTest, OpensWithItsTitleTextBoxAndButtons) {
    headless::ClearDrawLog();
    const CTextFileViewer viewer(ReportPath(), "Signings Log");
    const CDrawRecord* title = FindDrawnText("Signings Log");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->left, 510);
    EXPECT_EQ(title->top, 115);
    const std::vector<std::string> captions = {"Print", "Text Export", "HTML Export", "Close"};
    ASSERT_EQ(viewer.Buttons().Count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(viewer.Buttons().At(i)->m_caption, captions[static_cast<std::size_t>(i)]);
    // The window's panel, 720 x 585 at (145, 100).
    bool window = false;
    for (const CDrawRecord& quad : DrawnRecords(EDrawKind::Quad))
        window = window || (quad.left == 145 && quad.top == 100 && quad.right == 865 && quad.bottom == 685);
    EXPECT_TRUE(window);

    // A file that cannot be opened still gives the window, with only the filler lines.
    CTextFileViewer missing(m_display->Folder() / "none.txt", "Offers");
    EXPECT_EQ(missing.TextBox().LineCount(), 2);
    EXPECT_NE(FindDrawnText("Offers"), nullptr);
}

TEST_F(TextViewerWindowTest, TwoViewersEachKeepThePictureUnderTheirOwnWindow) {
    PaintCallerScreen(MakeColor(200, 30, 30));
    std::vector<uint32_t> firstWindow;
    {
        CTextFileViewer first(ReportPath(), "Draft Log");
        firstWindow = WindowPixels();
    }
    // The caller redraws its own screen, then opens the second viewer over it.
    PaintCallerScreen(MakeColor(20, 40, 220));
    CTextFileViewer second(ReportPath(), "Draft Log");
    const std::vector<uint32_t> secondWindow = WindowPixels();
    EXPECT_FALSE(secondWindow == firstWindow);

    // A redraw goes over the second picture, whatever was drawn there meanwhile.
    FillSurfaceRect(*g_backBuffer, 145, 100, 865, 685, MakeColor(200, 30, 30));
    second.Draw();
    EXPECT_TRUE(WindowPixels() == secondWindow);
}

TEST_F(TextViewerWindowTest, AfterAnExportPromptTheSurroundingsAreAsTheyWere) {
    PaintCallerScreen(MakeColor(30, 160, 60));
    CTextFileViewer viewer(ReportPath(), "Best Offers");
    const std::vector<uint32_t> opened = ScreenPixels();
    headless::Click(505, 632); // Text Export
    headless::Type("best.txt\r");
    headless::Key(VK_RETURN); // "Text export complete !"
    headless::Key(VK_ESCAPE);
    viewer.Run();
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_NE(FindDrawnText("Enter file name :"), nullptr);
    EXPECT_NE(FindDrawnText("Text export complete !"), nullptr);
    EXPECT_TRUE(ScreenPixels() == opened);
}
