// The box score viewer shows the file of the game number it is given.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "ui/BoxScoreViewer.h"

TEST(BoxScoreViewer, ShowsTheNumberedFileUntilClosed) {
    CHeadlessDisplay display;
    ASSERT_EQ(display.Open(), 0);
    display.Folder().WriteFile("test.lg/BOX/box77.txt", "1   Game No.: 77.\n");
    // A decoy: had the number been lost and read as 0, this file would be shown instead.
    display.Folder().WriteFile("test.lg/BOX/box0.txt", "1   Game No.: 0.\n");
    headless::ClearDrawLog();
    // Scripted beforehand, because the viewer runs its own loop and returns only once it is
    // closed.
    headless::Key(VK_ESCAPE);
    ShowBoxScoreFile(77);
    const std::vector<std::string> texts = headless::TextsDrawn();
    // Looks for a part of a drawn text, as the viewer need not draw the line exactly as the file
    // holds it.
    const auto shown = [&texts](const std::string& text) {
        return std::any_of(texts.begin(), texts.end(), [&text](const std::string& drawn) {
            return drawn.find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(shown("Game No.: 77."));
    EXPECT_FALSE(shown("Game No.: 0."));
    EXPECT_EQ(headless::StepsLeft(), 0u);
}
