#include "support/ReadabilityCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>
#include <set>

#include "platform/drawlog.h"
#include "platform/headless.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "platform/window.h"
#include "ui/display.h"
#include "ui/drawing.h"

namespace {

CReadabilityCheck* g_activeCheck = nullptr;

struct CBox {
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom excluded
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool Contains(const CBox& b) const {
        return b.left >= left && b.top >= top && b.right <= right && b.bottom <= bottom;
    }
    bool Empty() const { return right <= left || bottom <= top; }
    bool Intersects(const CBox& b) const {
        return left < b.right && b.left < right && top < b.bottom && b.top < bottom;
    }
};

CBox RecordBox(const CDrawRecord& r) { return {r.left, r.top, r.right, r.bottom}; }

// The surfaces that texts are drawn on as on a panel: buttons, dialogs and whole backgrounds.
// Pictures (logos, photos) are not: a text over a logo belongs to the panel under the logo.
bool IsContainerBlit(const CDrawRecord& r) {
    const CSurface* s = r.surface;
    return s != nullptr && (s == g_buttonSurface.get() || s == g_buttonPressedSurface.get() ||
                            s == g_dialogSurface.get() || s == g_backgroundSurface.get() ||
                            s == g_preback2Surface.get() || s == g_preback3Surface.get());
}

bool IsFrameBlit(const CDrawRecord& r) {
    const CSurface* s = r.surface;
    return r.kind == EDrawKind::Blit && s != nullptr &&
           (s == g_frameTopSurface.get() || s == g_frameLeftSurface.get() || s == g_frameBottomSurface.get() ||
            s == g_frameRightSurface.get() || s == g_cornerTopLeftSurface.get() ||
            s == g_cornerTopRightSurface.get() || s == g_cornerBottomLeftSurface.get() ||
            s == g_cornerBottomRightSurface.get());
}

// The inside of the frame drawn around a panel or button right after it: the lines of a
// double frame or the frame bitmaps that run along its edges. A text on the panel must keep
// off its frame.
CBox FrameInside(const std::vector<CDrawRecord>& log, std::size_t panel) {
    const CBox outer = RecordBox(log[panel]);
    CBox inside = outer;
    constexpr int REACH = 6; // how far from the panel's edge a piece of its frame may lie
    for (std::size_t j = panel + 1; j < log.size(); ++j) {
        const CDrawRecord& r = log[j];
        if (r.kind != EDrawKind::Line && !IsFrameBlit(r))
            break;
        const CBox piece = r.kind == EDrawKind::Line
                               ? CBox{std::min(r.left, r.right), std::min(r.top, r.bottom),
                                      std::max(r.left, r.right) + 1, std::max(r.top, r.bottom) + 1}
                               : RecordBox(r);
        const int alongX = std::min(piece.right, outer.right) - std::max(piece.left, outer.left);
        const int alongY = std::min(piece.bottom, outer.bottom) - std::max(piece.top, outer.top);
        if (piece.bottom - piece.top > piece.right - piece.left) { // upright: a side
            if (2 * alongY < outer.bottom - outer.top)
                continue;
            if (std::abs(piece.left - outer.left) <= REACH)
                inside.left = std::max(inside.left, piece.right);
            else if (std::abs(piece.right - outer.right) <= REACH)
                inside.right = std::min(inside.right, piece.left);
        } else { // lying: the top or the bottom
            if (2 * alongX < outer.right - outer.left)
                continue;
            if (std::abs(piece.top - outer.top) <= REACH)
                inside.top = std::max(inside.top, piece.bottom);
            else if (std::abs(piece.bottom - outer.bottom) <= REACH)
                inside.bottom = std::min(inside.bottom, piece.top);
        }
    }
    return inside;
}

bool Covers(const CDrawRecord& r) {
    return r.kind == EDrawKind::Box || r.kind == EDrawKind::Blit || r.kind == EDrawKind::Quad;
}

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

bool IsShadowOf(const CDrawRecord& shadow, const CDrawRecord& text) {
    return shadow.kind == EDrawKind::Text && shadow.color == 0 && shadow.text == text.text &&
           shadow.font == text.font && shadow.cellHeight == text.cellHeight && shadow.align == text.align && shadow.left == text.left + 2 &&
           shadow.top == text.top + 2;
}

// The text drawn white on black into its own surface: which pixels of its cell it inks.
struct CInkShape {
    CSurface mask{1, 1}; // the cell widened by PAD on both sides
    CBox ink;            // in the cell; empty for a text that inks nothing
    int width = 0;       // of the cell
    static constexpr int PAD = 8;
};
// The shapes met so far by font, size and text: a screen draws the same texts again and again.
std::map<std::tuple<int, int, std::string>, std::unique_ptr<CInkShape>> g_inkShapes;

const CInkShape* InkShape(const CDrawRecord& r) {
    std::unique_ptr<CInkShape>& shape = g_inkShapes[{r.font, r.cellHeight, r.text}];
    if (shape)
        return shape.get();
    const CFont* font = ScreenFont(r.font, r.cellHeight);
    if (font == nullptr)
        return nullptr;
    shape = std::make_unique<CInkShape>();
    shape->width = font->TextWidth(r.text);
    shape->mask = CSurface(shape->width + 2 * CInkShape::PAD, font->CellHeight());
    font->Draw(shape->mask, CInkShape::PAD, 0, r.text, COLOR_WHITE);
    CBox ink{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (int y = 0; y < shape->mask.Height(); ++y)
        for (int x = 0; x < shape->mask.Width(); ++x)
            if (!IsPureBlack(shape->mask.Pixel(x, y))) {
                const int cx = x - CInkShape::PAD;
                ink = {std::min(ink.left, cx), std::min(ink.top, y), std::max(ink.right, cx + 1),
                       std::max(ink.bottom, y + 1)};
            }
    shape->ink = ink;
    return shape.get();
}

// A text's shape where it was drawn.
struct CTextInk {
    CBox cell; // on the screen
    CBox ink;  // on the screen
    const CInkShape* shape = nullptr;
    bool Inked(int x, int y) const {
        return !IsPureBlack(shape->mask.Pixel(x - cell.left + CInkShape::PAD, y - cell.top));
    }
};

bool InkText(const CDrawRecord& r, CTextInk& out) {
    const CInkShape* shape = InkShape(r);
    if (shape == nullptr || shape->ink.Empty())
        return false;
    const int left = AlignedTextLeft(r.left, r.align, shape->width);
    out.shape = shape;
    out.cell = {left, r.top, left + shape->width, r.top + shape->mask.Height()};
    out.ink = {left + shape->ink.left, r.top + shape->ink.top, left + shape->ink.right, r.top + shape->ink.bottom};
    return true;
}

std::string Rgb(uint32_t c) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "(%u,%u,%u)", (c >> 16) & 0xFFu, (c >> 8) & 0xFFu, c & 0xFFu);
    return buffer;
}

std::string BoxText(const CBox& b) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "[%d,%d..%d,%d]", b.left, b.top, b.right, b.bottom);
    return buffer;
}

} // namespace

bool DrawnTextInk(const CDrawRecord& record, CInkBox& box) {
    CTextInk ink;
    if (!InkText(record, ink))
        return false;
    box = {ink.ink.left, ink.ink.top, ink.ink.right, ink.ink.bottom};
    return true;
}

CReadabilityCheck::CReadabilityCheck() {
    g_activeCheck = this;
    g_inkShapes.clear();
    drawlogtest::SetOn(true);
    headless::SetPresentObserver(&CReadabilityCheck::OnPresent);
}

CReadabilityCheck::~CReadabilityCheck() {
    headless::SetPresentObserver(nullptr);
    g_activeCheck = nullptr;
}

void CReadabilityCheck::BeginScreen(const std::string& name) {
    m_screen = name;
    m_shown.clear();
    headless::ClearDrawLog();
    m_checked = 0;
    m_presentWanted.clear();
    m_presentWatched = m_presentSeen = false;
    m_presentedFrame.reset();
}

void CReadabilityCheck::CheckBackBuffer() {
    if (g_backBuffer)
        Measure(*g_backBuffer);
}

void CReadabilityCheck::OnPresent(const CSurface& backBuffer) {
    if (g_activeCheck == nullptr)
        return;
    g_activeCheck->Measure(backBuffer);
    g_activeCheck->WatchPresent(backBuffer);
}

void CReadabilityCheck::WatchPresent(const CSurface& frame) {
    if (!m_presentWatched || m_presentSeen)
        return;
    if (m_presentFrom > headless::DrawLog().size()) // the log was cleared under us
        m_presentFrom = 0;
    m_presentSeen = OnFrame(m_presentWanted, m_presentFrom, nullptr);
    if (m_presentSeen)
        m_presentedFrame = std::make_unique<CSurface>(frame);
}

void CReadabilityCheck::Measure(const CSurface& frame) {
    const std::vector<CDrawRecord>& log = headless::DrawLog();
    if (m_checked > log.size()) { // the log was cleared under us
        m_checked = 0;
        m_shown.clear();
    }
    for (std::size_t i = m_checked; i < log.size(); ++i) {
        if (log[i].kind == EDrawKind::Text && !IsBlank(log[i].text)) {
            MeasureText(frame, i);
        } else if (Covers(log[i])) {
            // What is painted over is shown no more: no later text can run into it.
            const CBox cover = RecordBox(log[i]);
            std::erase_if(m_shown, [&](const CShownText& shown) {
                return cover.Contains(CBox{shown.left, shown.top, shown.right, shown.bottom});
            });
        }
    }
    m_checked = log.size();
}

void CReadabilityCheck::MeasureText(const CSurface& frame, std::size_t index) {
    const std::vector<CDrawRecord>& log = headless::DrawLog();
    const CDrawRecord& r = log[index];
    if (index + 1 < log.size() && IsShadowOf(r, log[index + 1]))
        return; // a shadow is measured as its text's background
    const bool shadowed = index > 0 && IsShadowOf(log[index - 1], r);
    CTextInk ink;
    if (!InkText(r, ink))
        return;
    // A text painted over before the frame was shown, or drawn again in the same place, is
    // not what the user sees.
    // One painted over in part is cut (a label laid over another's line).
    const CDrawRecord* cut = nullptr;
    for (std::size_t j = index + 1; j < log.size(); ++j) {
        const CDrawRecord& later = log[j];
        if (Covers(later) && RecordBox(later).Contains(ink.ink))
            return;
        if (later.kind == EDrawKind::Text && later.left == r.left && later.top == r.top && later.font == r.font &&
            later.align == r.align)
            return;
        if (cut == nullptr && Covers(later) && RecordBox(later).Intersects(ink.ink))
            cut = &later;
    }
    ++m_measured;
    const std::string name = m_screen + ": \"" + r.text + "\"";
    if (cut != nullptr)
        AddFault(name + " inked " + BoxText(ink.ink) + " is cut by what is drawn over it at " + BoxText(RecordBox(*cut)));

    // Contrast against the median of the pixels behind the text, by luminance; the pixels of
    // the text and of its shadow are not behind it, and the shadow does not make it readable.
    std::vector<std::pair<double, uint32_t>> behind;
    const CBox screen{0, 0, frame.Width(), frame.Height()};
    for (int y = ink.ink.top; y < ink.ink.bottom; ++y)
        for (int x = ink.ink.left; x < ink.ink.right; ++x)
            if (screen.Contains(x, y) && !ink.Inked(x, y) && !(shadowed && ink.Inked(x - 2, y - 2))) {
                const uint32_t pixel = frame.Pixel(x, y);
                behind.emplace_back(RelativeLuminance(pixel), pixel);
            }
    if (!behind.empty()) {
        std::nth_element(behind.begin(), behind.begin() + behind.size() / 2, behind.end());
        const uint32_t background = behind[behind.size() / 2].second;
        const uint32_t color = r.ink;
        const double ratio = ContrastRatio(color, background);
        if (ratio < MINIMUM_CONTRAST) {
            char buffer[160];
            std::snprintf(buffer, sizeof buffer, " colour %d %s on %s: contrast %.2f:1", r.color,
                          Rgb(color).c_str(), Rgb(background).c_str(), ratio);
            AddFault(name + buffer);
        }
    }

    // The panel, box or button under the text's start.
    const int anchorY = (ink.cell.top + ink.cell.bottom) / 2;
    const int anchorX = (r.align & TEXT_ALIGN_CENTER) == TEXT_ALIGN_CENTER ? r.left
                        : (r.align & TEXT_ALIGN_RIGHT) != 0               ? r.left - 2
                                                                           : r.left + 1;
    CBox container = screen;
    for (std::size_t j = index; j-- > 0;) {
        const CDrawRecord& below = log[j];
        const bool panel = below.kind == EDrawKind::Box || below.kind == EDrawKind::Quad ||
                           (below.kind == EDrawKind::Blit && IsContainerBlit(below));
        if (panel && RecordBox(below).Contains(anchorX, anchorY)) {
            container = FrameInside(log, j);
            break;
        }
    }
    if (!container.Contains(ink.ink))
        AddFault(name + " inked " + BoxText(ink.ink) + " runs past the inside of its panel " + BoxText(container));

    // Another text still on the screen that this one's ink runs into.
    for (const CShownText& other : m_shown) {
        const CBox otherInk{other.left, other.top, other.right, other.bottom};
        if (other.index >= index || !otherInk.Intersects(ink.ink) || IsShadowOf(log[other.index], r) ||
            (log[other.index].left == r.left && log[other.index].top == r.top))
            continue;
        // Painted over where the two meet (an open menu's entry over a panel's text) is apart.
        const CBox overlap{std::max(otherInk.left, ink.ink.left), std::max(otherInk.top, ink.ink.top),
                           std::min(otherInk.right, ink.ink.right), std::min(otherInk.bottom, ink.ink.bottom)};
        bool hidden = false;
        for (std::size_t j = other.index + 1; j < index && !hidden; ++j)
            hidden = Covers(log[j]) && RecordBox(log[j]).Contains(overlap);
        if (!hidden)
            AddFault(name + " touches \"" + log[other.index].text + "\"");
    }
    // A text drawn again in its place replaces the one shown there.
    std::erase_if(m_shown, [&](const CShownText& shown) {
        return log[shown.index].left == r.left && log[shown.index].top == r.top;
    });
    m_shown.push_back({index, ink.ink.left, ink.ink.top, ink.ink.right, ink.ink.bottom});
}

bool CReadabilityCheck::OnFrame(const std::string& wanted, std::size_t from, std::vector<std::string>* shown) {
    const std::vector<CDrawRecord>& log = headless::DrawLog();
    // Whether the text drawn at index is still on the frame: nothing drawn later covers its ink.
    const auto onFrame = [&log](std::size_t index, CTextInk& ink) {
        if (!InkText(log[index], ink))
            return false;
        for (std::size_t j = index + 1; j < log.size(); ++j)
            if (Covers(log[j]) && RecordBox(log[j]).Contains(ink.ink))
                return false;
        return true;
    };
    for (std::size_t i = from; i < log.size(); ++i) {
        CTextInk ink;
        if (log[i].kind != EDrawKind::Text || IsBlank(log[i].text) || !onFrame(i, ink))
            continue;
        if (log[i].text.find(wanted) != std::string::npos)
            return true;
        if (shown != nullptr && std::find(shown->begin(), shown->end(), log[i].text) == shown->end())
            shown->push_back(log[i].text);
    }
    return false;
}

void CReadabilityCheck::AddNotShownFault(const std::string& wanted, const std::string& when) {
    std::vector<std::string> shown;
    OnFrame(wanted, 0, &shown);
    std::string seen;
    constexpr std::size_t SHOWN_IN_FAULT = 8;
    for (std::size_t i = 0; i < shown.size() && i < SHOWN_IN_FAULT; ++i)
        seen += (i == 0 ? "\"" : " | \"") + shown[i] + "\"";
    if (shown.size() > SHOWN_IN_FAULT)
        seen += " ...";
    AddFault(m_screen + ": its screen is not on the frame: no \"" + wanted + "\" was drawn" + when + "; it shows " +
             (seen.empty() ? std::string("no text") : seen));
}

bool CReadabilityCheck::ExpectShown(const std::string& wanted) {
    if (OnFrame(wanted, 0, nullptr))
        return true;
    AddNotShownFault(wanted, "");
    return false;
}

void CReadabilityCheck::ExpectPresented(const std::string& wanted) {
    m_presentWanted = wanted;
    m_presentFrom = headless::DrawLog().size();
    m_presentWatched = true;
    m_presentSeen = false;
    m_presentedFrame.reset();
}

bool CReadabilityCheck::WasPresented() {
    if (m_presentSeen)
        return true;
    if (!m_presentWatched)
        AddFault(m_screen + ": its screen is not on the frame: the window it opens was never opened");
    else
        AddNotShownFault(m_presentWanted, " while its window was open");
    return false;
}

void CReadabilityCheck::AddFault(const std::string& fault) {
    if (std::find(m_faults.begin(), m_faults.end(), fault) == m_faults.end())
        m_faults.push_back(fault);
}
