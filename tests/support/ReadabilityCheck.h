// Whether the texts of a screen can be read: at every present of the back buffer, each text
// drawn since the last present is measured in the finished frame. Its contrast with what lies
// behind it (the WCAG ratio of relative luminances, against the median colour of the pixels
// under its inked box that neither the text nor its shadow touched), in the ink it was drawn
// in, must be at least 4.5:1. A shadow is decoration: it is never what the text is measured
// against. Its inked box must lie inside the panel, box or button it is drawn on (the screen
// when it is on none), within the frame drawn around it (touching or covering the frame is a
// fault), and it must not run into another text still shown.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct CDrawRecord;
class CSurface;

// The box a drawn text inks on the screen, right and bottom excluded.
struct CInkBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};
// False for a text that inks nothing (or whose font is not open).
bool DrawnTextInk(const CDrawRecord& record, CInkBox& box);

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
    // Whether a text holding `wanted` was drawn since BeginScreen and is still on the frame
    // (nothing painted over it since). When it is not, a fault names the screen, the text looked
    // for and the texts the frame shows instead.
    bool ExpectShown(const std::string& wanted);
    // For a window the screen opens and closes again: from now on each presented frame is
    // looked at for a text holding `wanted` drawn since this call. WasPresented tells whether one showed it (a fault
    // when none did, or when nothing was asked for since BeginScreen: the window never opened).
    void ExpectPresented(const std::string& wanted);
    bool WasPresented();
    // The first presented frame that showed the window's text, as it was then; null when none
    // did (or none was asked for since BeginScreen).
    const CSurface* PresentedFrame() const { return m_presentedFrame.get(); }

    // One line per fault: the screen, the text and what is wrong (each fault once).
    const std::vector<std::string>& Faults() const { return m_faults; }
    // The number of texts measured so far.
    int TextsMeasured() const { return m_measured; }

private:
    static void OnPresent(const CSurface& backBuffer);
    void Measure(const CSurface& frame);
    void WatchPresent(const CSurface& frame);
    void MeasureText(const CSurface& frame, std::size_t index);
    void AddFault(const std::string& fault);
    // Whether a text holding `wanted`, drawn at draw-log index `from` or later, is on the frame;
    // the other texts on it are kept in shown.
    static bool OnFrame(const std::string& wanted, std::size_t from, std::vector<std::string>* shown);
    void AddNotShownFault(const std::string& wanted, const std::string& when);

    struct CShownText {
        std::size_t index;              // in the draw log
        int left, top, right, bottom; // its ink
    };

    std::string m_screen;
    std::vector<CShownText> m_shown; // the texts measured on this screen, in order
    std::size_t m_checked = 0; // draw-log records already measured
    std::vector<std::string> m_faults;
    int m_measured = 0;
    std::string m_presentWanted;
    std::size_t m_presentFrom = 0;
    bool m_presentWatched = false;
    bool m_presentSeen = false;
    std::unique_ptr<CSurface> m_presentedFrame;
};
