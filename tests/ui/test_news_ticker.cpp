// The news ticker: its text from today's news, the pixel steps, the wrap and the strip present.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "platform/headless.h"
#include "support/DisplayFixture.h"
#include "ui/NewsTicker.h"
#include "ui/drawing.h"

namespace {
// Checks the ticker through the headless display: each test writes a news file, constructs a
// ticker on it and reads back the ticker's state or the logged draw calls. The file has to exist
// before the ticker is constructed, because the text is loaded then; a later change shows only
// after LoadTodaysNews(). Expected texts start with this run of blanks.
const std::string LEAD(NEWS_TICKER_LEAD, ' ');

class NewsTickerTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test draws on a display that
    // failed to open.
    void SetUp() override { ASSERT_EQ(m_display.Open(), 0); }
    void WriteNews(const std::string& name, const std::string& text) {
        m_display.Folder().WriteFile("test.lg/" + name, text);
    }

    CHeadlessDisplay m_display;
};
} // namespace

TEST_F(NewsTickerTest, TextFromTodaysNews) {
    struct CCase {
        const char* name;
        const char* file; // null: no file
        std::string contents;
        std::string text;
    };
    // Every line is added with one blank before it, and an empty line counts as a blank itself:
    // "A\n\nB\n" gives three blanks between A and B.
    const std::vector<CCase> cases = {
        {"two lines", "news/today.txt", "A\nB\n", LEAD + " A B"},
        {"CRLF, no final line end", "news/today.txt", "A\r\nB", LEAD + " A B"},
        {"an empty line is a blank", "news/today.txt", "A\n\nB\n", LEAD + " A   B"},
        {"folders of another case", "NEWS/Today.TXT", "A\n", LEAD + " A"},
        {"empty file", "news/today.txt", "", LEAD + "NO NEWS TODAY..."},
        {"no file", nullptr, "", LEAD + "NO NEWS TODAY..."},
    };
    for (const CCase& c : cases) {
        // Start each case without the previous one's file; otherwise "no file" would still find
        // news.
        std::filesystem::remove_all(m_display.Folder() / "test.lg");
        if (c.file != nullptr)
            WriteNews(c.file, c.contents);
        CNewsTicker ticker;
        EXPECT_EQ(ticker.Text(), c.text) << c.name;
    }
}

TEST_F(NewsTickerTest, StepsAPixelAtATimeAndPresentsOnlyTheStrip) {
    WriteNews("news/today.txt", "Hello\n");
    CNewsTicker ticker;
    // The counters run on across draws, so compare differences: ten steps add ten strip presents
    // and no full one.
    const uint64_t presents = headless::PresentCount();
    const uint64_t strips = headless::StripPresentCount();
    for (int step = 1; step <= 9; ++step) {
        // Keep only this step's records, so that exactly one text and one box are expected.
        headless::ClearDrawLog();
        ticker.ScrollAndDraw();
        const std::vector<CDrawRecord> texts = DrawnRecords(EDrawKind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].left, -step);
        EXPECT_EQ(texts[0].top, 741);
        EXPECT_EQ(texts[0].font, 3);
        EXPECT_EQ(texts[0].color, 0);
        EXPECT_EQ(texts[0].text, ticker.Text().substr(0, 111));
        const std::vector<CDrawRecord> boxes = DrawnRecords(EDrawKind::Box);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].top, 740);
        EXPECT_EQ(boxes[0].bottom, 760);
    }
    // The tenth step starts one character later.
    headless::ClearDrawLog();
    ticker.ScrollAndDraw();
    EXPECT_EQ(ticker.FirstChar(), 1);
    EXPECT_EQ(DrawnRecords(EDrawKind::Text)[0].left, 0);
    EXPECT_EQ(headless::PresentCount(), presents);
    EXPECT_EQ(headless::StripPresentCount() - strips, 10u);
}

TEST_F(NewsTickerTest, WrapsAfterTheLastCharacterAndRestartsOnReload) {
    WriteNews("news/today.txt", "A\n");
    CNewsTicker ticker;
    const int length = static_cast<int>(ticker.Text().size());
    ASSERT_EQ(length, NEWS_TICKER_LEAD + 2);
    // Ten steps per character: after (length - 1) * 10 steps the last character, "A", is first.
    for (int i = 0; i < (length - 1) * 10; ++i)
        ticker.ScrollAndDraw();
    EXPECT_EQ(ticker.FirstChar(), length - 1);
    headless::ClearDrawLog();
    ticker.ScrollAndDraw();
    // Nothing from the start of the text follows the last character before the wrap.
    EXPECT_EQ(DrawnRecords(EDrawKind::Text)[0].text, "A");
    for (int i = 0; i < 9; ++i)
        ticker.ScrollAndDraw();
    EXPECT_EQ(ticker.FirstChar(), 0);
    EXPECT_EQ(ticker.PixelOffset(), 0);

    // 35 steps leave a remainder of five pixels, so the zero offset below comes from the reload.
    for (int i = 0; i < 35; ++i)
        ticker.ScrollAndDraw();
    WriteNews("news/today.txt", "B\n");
    ticker.LoadTodaysNews();
    EXPECT_EQ(ticker.Text(), LEAD + " B");
    EXPECT_EQ(ticker.FirstChar(), 0);
    EXPECT_EQ(ticker.PixelOffset(), 0);
}
