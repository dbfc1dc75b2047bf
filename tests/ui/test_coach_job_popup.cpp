// The coach job popup and the Latin-1 capitals of its title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "common/helpers.h"
#include "league/Coach.h"
#include "platform/headless.h"
#include "platform/text.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "ui/CoachJobPopup.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"

namespace {
// Checks the coach job popup from its text up to its answers. The capitals and the title are
// tested as plain functions without a display; the fixture's tests then script input, call
// ChooseCoachJob and read its answer, g_command and the draw log. A job button answers 1 to 6 and
// a closed window 0, and the command is cleared either way. The coach passed in shapes the title
// alone, so null is allowed where no name is wanted.
class CoachJobPopupTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(m_display.Open(), 0); }

    CHeadlessDisplay m_display;
};

CCoach MakeCoach(const std::string& first, const std::string& last) {
    CCoach coach;
    coach.SetFirstName(first);
    coach.SetLastName(last);
    return coach;
}

// The centre of job button n (1..6).
int JobY(int job) { return 320 + 25 * (job - 1) + 10; }
// The jobs stand in one column, so a single x reaches all six.
constexpr int JOB_X = 510;
} // namespace

TEST(ToUpperLatin1Test, CapitalsOfLatin1Letters) {
    // A capital lies 0x20 below its small letter: 0xE9 becomes 0xC9. The exceptions matter, as the
    // same step would turn 0xF7 into the multiplication sign 0xD7 and 0xFF into the sharp s 0xDF.
    // The string with an explicit length shows that a zero byte does not end the conversion.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"abc xyz", "ABC XYZ"},
        {"ABC 123 {|}~", "ABC 123 {|}~"},
        {"\xE0\xE9\xF6\xFE", "\xC0\xC9\xD6\xDE"},
        {"\xF7\xDF\xFF\xB5", "\xF7\xDF\xFF\xB5"}, // division sign, sharp s, y diaeresis, micro: no capitals
        {std::string("a\0b", 3), std::string("A\0B", 3)},
        {"", ""},
    };
    for (const auto& [text, upper] : cases)
        EXPECT_EQ(ToUpperLatin1(text), upper) << text;
}

TEST(CoachJobTitleTest, InitialAndLastNameInCapitals) {
    EXPECT_EQ(CoachJobPopupTitle(nullptr), "SELECT POSITION");
    struct CCase {
        const char* first;
        const char* last;
        const char* title;
    };
    // An empty first name drops the initial together with its dot and space. When adding names,
    // keep in mind that a hex escape swallows every hex digit after it, so the letter that follows
    // must not be a to f.
    const CCase cases[] = {
        {"john", "McGraw", "SELECT POSITION FOR J. MCGRAW"},
        {"\xE9mile", "d'\xC9tienne", "SELECT POSITION FOR \xC9. D'\xC9TIENNE"},
        {"", "Smith", "SELECT POSITION FOR SMITH"},
        // Names that fill their 15-byte fields have no terminator.
        {"Maximilianusxyz", "Abcdefghijklmno", "SELECT POSITION FOR M. ABCDEFGHIJKLMNO"},
    };
    for (const CCase& c : cases) {
        const CCoach coach = MakeCoach(c.first, c.last);
        EXPECT_EQ(CoachJobPopupTitle(&coach), c.title) << c.last;
    }
}

TEST_F(CoachJobPopupTest, AClickOnAJobReturnsIt) {
    for (int job = 1; job <= 6; ++job) {
        headless::Click(JOB_X, JobY(job));
        // A leftover command that the popup has to clear.
        g_command = 55;
        EXPECT_EQ(ChooseCoachJob(nullptr), job);
        EXPECT_EQ(g_command, CMD_NONE);
    }
    // The log is not cleared between the six runs, so each caption needs to appear in just one of
    // them.
    const std::vector<std::string> captions = {"Hitting Coach", "Pitching Coach", "Scouting Director",
                                               "AAA Manager",   "AA Manager",     "A Manager"};
    for (const std::string& caption : captions)
        EXPECT_NE(FindDrawnText(caption), nullptr) << caption;
}

TEST_F(CoachJobPopupTest, TitleOfTheCoach) {
    headless::Click(JOB_X, JobY(5));
    const CCoach coach = MakeCoach("Earl", "Weaver");
    EXPECT_EQ(ChooseCoachJob(&coach), 5);
    const CDrawRecord* title = FindDrawnText("SELECT POSITION FOR E. WEAVER");
    ASSERT_NE(title, nullptr);
    // This is the anchor the text is aligned to, not necessarily its left edge.
    EXPECT_EQ(title->left, 510);
    EXPECT_EQ(title->top, 265);
    EXPECT_EQ(title->font, 15);
    EXPECT_EQ(title->color, 6);

    headless::Click(JOB_X, JobY(1));
    ChooseCoachJob(nullptr);
    EXPECT_NE(FindDrawnText("SELECT POSITION"), nullptr);
}

// A title with the longest names of wide letters stays within the panel's edges; a short
// one keeps the font's own size.
TEST_F(CoachJobPopupTest, TheTitleFitsInsideThePanel) {
    struct CCase {
        const char* first;
        const char* last;
        // True when the title had to be drawn in a smaller size than the font's own.
        bool fitted;
    };
    // The first name adds only its initial, so the last name decides the width.
    for (const CCase& c : {CCase{"Earl", "Weaver", false}, CCase{"Wwwwwwwwwwwwwww", "WWWWWWWWWWWWWWW", true}}) {
        headless::ClearDrawLog();
        headless::Click(JOB_X, JobY(1));
        const CCoach coach = MakeCoach(c.first, c.last);
        ChooseCoachJob(&coach);
        const CDrawRecord* title = FindDrawnText(CoachJobPopupTitle(&coach));
        ASSERT_NE(title, nullptr) << c.last;
        // The panel may be drawn as a picture or as a plain quad, so it is recognised by its
        // place: top 255, height 250. The last match is kept.
        const CDrawRecord* panel = nullptr;
        for (const CDrawRecord& record : headless::DrawLog())
            if ((record.kind == EDrawKind::Blit || record.kind == EDrawKind::Quad) && record.top == 255 &&
                record.bottom - record.top == 250)
                panel = &record;
        ASSERT_NE(panel, nullptr);
        // A cellHeight of 0 stands for the font's own size. Measuring with the height from the
        // record gives the width that was really drawn.
        const CFont* font = ScreenFont(15, title->cellHeight);
        ASSERT_NE(font, nullptr);
        const int width = font->TextWidth(title->text);
        // Turns the logged anchor into the true left edge, which can then be compared with the
        // panel.
        const int left = AlignedTextLeft(title->left, title->align, width);
        EXPECT_EQ(title->cellHeight != 0, c.fitted) << c.last;
        EXPECT_GT(left, panel->left) << c.last;
        EXPECT_LT(left + width + 2, panel->right) << c.last; // its shadow too
    }
}

TEST_F(CoachJobPopupTest, KeysAndStrayClicksLeaveItOpen) {
    headless::Key(VK_ESCAPE);
    headless::Key(VK_RETURN);
    headless::Key(VK_DOWN);
    headless::Click(200, 200);                 // outside every button
    headless::Click(JOB_X, JobY(2), 200, 200); // released outside its button
    // The one complete click on a button. An answer of 2 would mean that the press on job 2
    // counted despite its release elsewhere.
    headless::Click(JOB_X, JobY(6));
    EXPECT_EQ(ChooseCoachJob(nullptr), 6);
    EXPECT_EQ(headless::StepsLeft(), 0u);
}

TEST_F(CoachJobPopupTest, WindowCommandsAreNoJob) {
    // A close ends it with no job.
    headless::Close();
    EXPECT_EQ(ChooseCoachJob(nullptr), 0);
    EXPECT_EQ(g_command, CMD_NONE);

    // A restored full-screen display redraws it and keeps it open.
    ASSERT_TRUE(g_fullScreen);
    headless::Activate();
    headless::Minimize();
    headless::Activate();
    headless::Click(JOB_X, JobY(3));
    // Cleared after the script is laid down and before the popup opens, so the log holds the first
    // draw and the redraw.
    headless::ClearDrawLog();
    const CCoach coach = MakeCoach("A", "B");
    EXPECT_EQ(ChooseCoachJob(&coach), 3);
    int titles = 0;
    // Each matching record adds 2. Two draws with a title and a shadow each make four records,
    // hence 8.
    for (const CDrawRecord& record : DrawnRecords(EDrawKind::Text))
        titles += record.text == "SELECT POSITION FOR A. B" ? 2 : 0;
    EXPECT_EQ(titles, 2 * 2 * 2); // two draws, each title shadowed
}
