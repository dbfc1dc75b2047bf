// CNewsTicker: today's league news scrolling from right to left in the white strip at the
// bottom of the main league screen and the newspaper.
#pragma once

#include <string>

// Blanks in front of the news, so that it enters from the right edge.
constexpr int NEWS_TICKER_LEAD = 103;

class CNewsTicker {
public:
    // Loads today's news.
    CNewsTicker();

    // Rebuilds the text from the league's news/today.txt and starts again from the right.
    void LoadTodaysNews();
    // One step, one pixel to the left: draws the strip and presents only its rows. The owner
    // calls it when more than 18 ms have passed since the previous step.
    void ScrollAndDraw();

    const std::string& Text() const { return m_text; }
    int FirstChar() const { return m_firstChar; }
    int PixelOffset() const { return m_pixelOffset; }

private:
    std::string m_text;
    int m_pixelOffset = 0;
    int m_firstChar = 0;
};
