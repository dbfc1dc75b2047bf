// Whether the texts of a screen can be read: at every present of the back buffer, each text
// drawn since the last present is measured in the finished frame. Its contrast with what lies
// behind it (the WCAG ratio of relative luminances, against the median colour of the pixels
// under its inked box that neither the text nor its shadow touched) must be at least 4.5:1,
// measured in the ink it was drawn in: a shadow decorates, it never makes a text readable.
// Its inked box must lie inside the panel, box or button it is drawn on (the screen when it is
// on none), within the frame drawn around it (touching or covering the frame is a fault), and
// it must not run into another text still shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CDrawRecord;
class CSurface;

class CReadabilityCheck {
public:
    static constexpr double MINIMUM_CONTRAST = 4.5;

    // Switches the draw log on and watches every present until destroyed.
    CReadabilityCheck();
    ~CReadabilityCheck();
    CReadabilityCheck(const CReadabilityCheck&) = delete;
    CReadabilityCheck& operator=(const CReadabilityCheck&) = delete;

    // Names the screen that the faults found from now on belong to; clears the draw log.
    void BeginScreen(const std::string& name);
    // Measures what was drawn since the last present as if it were presented now.
    void CheckBackBuffer();

    // One line per fault: the screen, the text and what is wrong (each fault once).
    const std::vector<std::string>& Faults() const { return m_faults; }
    // The number of texts measured so far.
    int TextsMeasured() const { return m_measured; }

private:
    static void OnPresent(const CSurface& backBuffer);
    void Measure(const CSurface& frame);
    void MeasureText(const CSurface& frame, std::size_t index);
    void AddFault(const std::string& fault);

    struct CShownText {
        std::size_t index;              // in the draw log
        int left, top, right, bottom; // its ink
    };

    std::string m_screen;
    std::vector<CShownText> m_shown; // the texts measured on this screen, in order
    std::size_t m_checked = 0; // draw-log records already measured
    std::vector<std::string> m_faults;
    int m_measured = 0;
};
