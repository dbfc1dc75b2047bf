// The newspaper screen: the headline column and its paging, the story page beside the logo,
// the sections and the sponsor pages, the ways out, printing and the HTML export. A headless
// display over a hand-written story.dat, story files and schedule days.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "league/League.h"
#include "league/ScheduleDay.h"
#include "news/NewsScreens.h"
#include "news/NewspaperScreen.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/MenuScript.h"
#include "support/StandInPath.h"
#include "support/UnsteppedChanges.h"
#include "support/WriteFailure.h"
#include "ui/MainScreenTargets.h"
#include "ui/ScreenMenu.h"
#include "ui/TextBox.h"
#include "ui/commands.h"
#include "ui/display.h"

namespace {

// Button and row centres.
constexpr int OLDER_X = 185, OLDER_Y = 682;
constexpr int NEWER_X = 185, NEWER_Y = 187;
constexpr int ROW_X = 185;
// Centre of row k, counted from 0 at the top: rows are 65 pixels apart from y 210, and the extra
// 30 puts the click inside the row. RowY(6) is 210 + 390 + 30 = 630.
int RowY(int k) { return 210 + 65 * k + 30; }
constexpr int PRINT_X = 740, HTML_EXPORT_X = 960, PAGE_BUTTON_Y = 720;
// Same spot as HTML_EXPORT_X: the sponsor pages have "Turn Page" there, so what a click at (960,
// 720) does depends on the page shown.
constexpr int TURN_PAGE_X = 960;

// One story to lay out. Its number is not a field: it is the place in the vector given to
// WriteStories, counted from 1, so the last entry is the newest story.
struct CStory {
    std::string text; // the story file's bytes; empty: no file
    int32_t day = 0;
    int32_t team = 0;
};

// story.dat with the count and one record per story, and news/story<n>.txt of each.
void WriteStories(const std::vector<CStory>& stories) {
    // The helper returns void because gtest's ASSERT macros need that. A failed one leaves this
    // helper, not the test that called it.
    CLayingOutLeague layingOut;
    CreateFolder(LeaguePath("news"));
    // Slots of 24 bytes, zero-filled. Slot 0 holds the count in its first four bytes and story n
    // starts at n * 24, so three stories make 96 bytes.
    std::string index((stories.size() + 1) * 24, '\0');
    const int32_t count = static_cast<int32_t>(stories.size());
    std::memcpy(index.data(), &count, 4);
    for (int32_t n = 1; n <= count; ++n) {
        const CStory& story = stories[static_cast<std::size_t>(n - 1)];
        // Six 32-bit values fill one slot: the day comes first, then the story number, and the
        // team is the fifth.
        const int32_t record[6] = {story.day, n, 0, 0, story.team, 0};
        std::memcpy(index.data() + n * 24, record, 24);
        // An empty text leaves an indexed story without a file. Files of an earlier call are not
        // removed: after 20 stories and then 10, story11.txt to story20.txt are still on disk and
        // the count in the index alone rules them out.
        if (!story.text.empty()) {
            ASSERT_TRUE(
                WriteWholeFileAtomic(LeaguePath("news/story" + std::to_string(n) + ".txt"), story.text));
        }
    }
    ASSERT_TRUE(WriteWholeFileAtomic(LeaguePath("story.dat"), index));
}

// Stories "Story 1" .. "Story <count>", each a headline and a short body.
void WriteNumberedStories(int count) {
    std::vector<CStory> stories;
    for (int n = 1; n <= count; ++n)
        stories.push_back({"Story " + std::to_string(n) + "\nA short body of words. \n"});
    WriteStories(stories);
}

// Stores a schedule day under the number that a story's day field refers to. Weekday 3 is shown as
// Wednesday and 4 as Thursday.
void SaveDay(int number, int weekday, int month, int dayOfMonth, int year) {
    CScheduleDay day;
    day.SetWeekday(weekday);
    day.m_month = month;
    day.m_dayOfMonth = dayOfMonth;
    day.m_year = year;
    CLayingOutLeague layingOut;
    ASSERT_TRUE(day.Save(number));
}

// A black picture of that size as a BMP file.
void WritePicture(const std::string& path, int width, int height) {
    CLayingOutLeague layingOut;
    // The folder is everything before the last slash, so the path given must contain one.
    CreateFolder(path.substr(0, path.rfind('/')));
    const std::unique_ptr<CSurface> picture = CreateSystemSurface(width, height);
    // The null test comes first, so a surface that could not be created fails the assertion
    // instead of being dereferenced.
    ASSERT_TRUE(picture && SaveBmp(*picture, ResolvePath(path)));
}

// The pointers lead into the draw log itself, so use them before the log is cleared or the screen
// draws again.
std::vector<const CDrawRecord*> Drawn(EDrawKind kind) {
    std::vector<const CDrawRecord*> found;
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == kind)
            found.push_back(&record);
    return found;
}

// Compares the whole text, so "Story 1" does not find "Story 10". The earliest matching record
// wins, which is why tests clear the log before the drawing they want to inspect; nullptr means
// the text was not drawn.
const CDrawRecord* FindText(const std::string& text) {
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Text && record.text == text)
            return &record;
    return nullptr;
}

// The texts drawn in a font, in order.
std::vector<std::string> TextsInFont(int font) {
    std::vector<std::string> texts;
    for (const CDrawRecord* record : Drawn(EDrawKind::Text))
        if (record->font == font)
            texts.push_back(record->text);
    return texts;
}

// Like TextsInFont, but keeps the whole record for tests that also check where a text was drawn.
std::vector<const CDrawRecord*> TextRecordsInFont(int font) {
    std::vector<const CDrawRecord*> records;
    for (const CDrawRecord* record : Drawn(EDrawKind::Text))
        if (record->font == font)
            records.push_back(record);
    return records;
}

// Searches line by line, so a phrase that the box has wrapped over two lines is not found. Keep
// the texts looked for short.
bool Shows(const CTextBox& box, const std::string& text) {
    for (const std::string& line : box.Lines())
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

// The folder macro and the name are joined as they are, so the macro must end in a separator.
// Binary mode keeps the line endings for an exact comparison, and a file that cannot be opened
// reads as an empty string.
std::string Golden(const std::string& name) {
    std::ifstream in(std::string(KORVANE_TEST_DATA_DIR) + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class NewspaperScreenTest : public ::testing::Test {
protected:
    // The display has to open before the league and its folder are set up. A failed assertion here
    // keeps the test body from running.
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        m_league = std::make_unique<CTestLeague>(2);
        CreateFolder(LeaguePath(""));
    }
    // Both are globals that outlive the screen, so a command or full-screen setting left by one
    // test would carry over into the next.
    void TearDown() override {
        g_command = CMD_NONE;
        g_fullScreen = false;
    }
    // Scripts one click, then Escape, and runs the screen through them.
    static void ClickAndRun(CNewspaperScreen& screen, int x, int y) {
        // Input is queued before Run, which works through it and returns at the Escape. The screen
        // object keeps its page and first headline between runs, so calls on one screen build on
        // each other.
        headless::Click(x, y);
        headless::Key(VK_ESCAPE);
        screen.Run();
        EXPECT_EQ(g_command, CMD_CLOSE);
    }
    // Leaves g_command unchecked; callers that care about it test it themselves.
    static void ChooseSection(CNewspaperScreen& screen, const std::string& entry) {
        ScriptMenuChoice(screen.SectionMenuBar(), "Select Section", entry);
        headless::Key(VK_ESCAPE);
        screen.Run();
    }
    const CTempProgramFolder& Folder() const { return m_display.Folder(); }

    CHeadlessDisplay m_display;
    // Declared after the display, so it is destroyed first, while the display still exists.
    std::unique_ptr<CTestLeague> m_league;
};

} // namespace

TEST_F(NewspaperScreenTest, TheHeadlineButtonsPageSevenAtATime) {
    struct CCase {
        int stories;
        std::vector<int> olderThenNewer; // the first row after each click
        int olderClicks;
    };
    // The first row moves by seven and stops where the last seven stories fill the column. With 20
    // stories that limit is 14: 1, 8, then 15 cut to 14, and 14 again; going back gives 7, then 0
    // raised to 1. With 10 the limit is 4, and with seven or fewer the row stays at 1.
    const CCase cases[] = {
        {20, {8, 14, 14, 7, 1}, 3},
        {10, {4, 1}, 1},
        {7, {1, 1}, 1},
        {3, {1}, 1},
    };
    for (const CCase& c : cases) {
        WriteNumberedStories(c.stories);
        // A new screen for each case, built after the files are written, because the headlines are
        // already loaded when the constructor returns.
        CNewspaperScreen screen;
        ASSERT_EQ(static_cast<int>(screen.Headlines().size()), c.stories);
        EXPECT_EQ(screen.FirstHeadline(), 1);
        for (std::size_t i = 0; i < c.olderThenNewer.size(); ++i) {
            const bool older = static_cast<int>(i) < c.olderClicks;
            ClickAndRun(screen, older ? OLDER_X : NEWER_X, older ? OLDER_Y : NEWER_Y);
            EXPECT_EQ(screen.FirstHeadline(), c.olderThenNewer[i]) << c.stories << " stories, click " << i;
        }
    }
}

TEST_F(NewspaperScreenTest, RowsShowTheNewestFirstAndAClickShowsThatStory) {
    WriteNumberedStories(10);
    // Cleared before the screen is built, since the constructor already draws the column. The
    // exact list below also shows that each row is drawn once.
    headless::ClearDrawLog();
    CNewspaperScreen screen;
    EXPECT_EQ(TextsInFont(12), (std::vector<std::string>{"Story 10", "Story 9", "Story 8", "Story 7",
                                                         "Story 6", "Story 5", "Story 4"}));
    EXPECT_EQ(screen.ShownStory(), 10);
    EXPECT_EQ(FindText("Story 10")->top, 210);
    EXPECT_EQ(FindText("Story 4")->top, 210 + 6 * 65);

    headless::ClearDrawLog();
    ClickAndRun(screen, OLDER_X, OLDER_Y); // headlines 4..10
    EXPECT_EQ(TextsInFont(12), (std::vector<std::string>{"Story 7", "Story 6", "Story 5", "Story 4",
                                                         "Story 3", "Story 2", "Story 1"}));
    // With first row 4, row k shows story 7 - k, so the bottom row is story 1. After paging back,
    // row k shows story 10 - k and row 1 is story 9.
    ClickAndRun(screen, ROW_X, RowY(6));
    EXPECT_EQ(screen.ShownStory(), 1);
    ClickAndRun(screen, NEWER_X, NEWER_Y);
    ClickAndRun(screen, ROW_X, RowY(1));
    EXPECT_EQ(screen.ShownStory(), 9);
    // Outside the column's x range nothing is chosen.
    ClickAndRun(screen, 20, RowY(2));
    ClickAndRun(screen, 350, RowY(2));
    EXPECT_EQ(screen.ShownStory(), 9);
}

// Before any story the headline column says the list is empty, as the text lists do.
TEST_F(NewspaperScreenTest, WithoutAStoryTheHeadlineColumnSaysItIsEmpty) {
    // The pass with one story is the counter-check: the sentence must go away as soon as there is
    // a headline.
    for (const int stories : {0, 1}) {
        WriteNumberedStories(stories);
        headless::ClearDrawLog();
        CNewspaperScreen screen;
        const CDrawRecord* sentence = FindText(EMPTY_LIST_TEXT);
        if (stories > 0) {
            EXPECT_EQ(sentence, nullptr);
            continue;
        }
        ASSERT_NE(sentence, nullptr);
        EXPECT_EQ(sentence->left, 30);
        EXPECT_EQ(sentence->top, 210);
        // A click on the empty column opens no story.
        ClickAndRun(screen, ROW_X, RowY(0));
        // -1 stands for no story shown.
        EXPECT_EQ(screen.ShownStory(), -1);
    }
}

TEST_F(NewspaperScreenTest, AClickBelowTheLastRowDoesNothing) {
    WriteNumberedStories(3);
    CNewspaperScreen screen;
    // Three stories fill rows 0 to 2, so row 5 is blank column and the newest story stays on the
    // page.
    ClickAndRun(screen, ROW_X, RowY(5));
    EXPECT_EQ(screen.ShownStory(), 3);
    ClickAndRun(screen, ROW_X, RowY(2));
    EXPECT_EQ(screen.ShownStory(), 1);
}

TEST(SplitHeadline, SplitsAtTheFirstBlankFromPositionThirty) {
    const std::string thirty = "Abcdefghi Abcdefghi Abcdefghij"; // 30 characters
    ASSERT_EQ(thirty.size(), 30u);
    struct CCase {
        std::string headline, first, second;
    };
    // The blank at the split belongs to neither part. Blanks at 9 and 19 inside the 30 characters
    // are passed over, and a headline with no usable blank stays whole however long it is.
    const CCase cases[] = {
        {thirty, thirty, ""},
        {thirty + " Wins", thirty, "Wins"},                  // the blank at 30
        {thirty + "xx Big Game", thirty + "xx", "Big Game"}, // the first blank after 30
        {"Aaaa Bbbb " + std::string(30, 'c'), "Aaaa Bbbb " + std::string(30, 'c'),
         ""},                                       // blanks before 30 only
        {thirty + "xxxxx ", thirty + "xxxxx ", ""}, // a blank that is the last character
        {"", "", ""},
    };
    for (const CCase& c : cases) {
        const auto [first, second] = SplitHeadline(c.headline);
        EXPECT_EQ(first, c.first) << c.headline;
        EXPECT_EQ(second, c.second) << c.headline;
    }
}

TEST_F(NewspaperScreenTest, EachHeadlineCarriesTheDateOfItsDay) {
    SaveDay(100, 3, 7, 12, 2031);
    SaveDay(101, 4, 7, 13, 2031);
    // The masthead takes its date from the league's current day, while each row uses the day of
    // its own story.
    g_league->m_dayNumber = 101;
    // "A headline long enough to need" is exactly 30 characters, so the split falls on the blank
    // right after it.
    const std::string twoLines = "A headline long enough to need a second line";
    // The middle story's day is no schedule day: no weekday and 0/0/0, never the day before.
    WriteStories({{twoLines + "\n", 101}, {"Nothing that day\n", 999}, {"Short one\n", 100}});
    headless::ClearDrawLog();
    CNewspaperScreen screen;
    const CDrawRecord* masthead = FindText("Thursday, 7/13/2031");
    ASSERT_NE(masthead, nullptr);
    EXPECT_EQ(masthead->align, 2);
    EXPECT_EQ(FindText("Short one")->top, 210);
    // The date stands 20 pixels below the last headline line: 230 for the row at 210, but 380 for
    // the row at 340, whose second line takes 360.
    EXPECT_EQ(FindText("Wednesday 7/12/2031")->top, 230);
    EXPECT_EQ(FindText("Nothing that day")->top, 275);
    // The leading blank is the separator after the weekday name, which is empty here.
    EXPECT_EQ(FindText(" 0/0/0")->top, 295);
    EXPECT_EQ(FindText("A headline long enough to need")->top, 340);
    EXPECT_EQ(FindText("a second line")->top, 360);
    EXPECT_EQ(FindText("Thursday 7/13/2031")->top, 380);
    EXPECT_NE(FindText("*** Korvane News ***"), nullptr);
    EXPECT_NE(FindText("- Late Edition -"), nullptr);
}

TEST_F(NewspaperScreenTest, HeadlinesComeFromTheIndexedStoriesThatHaveAFile) {
    // Story 2 has no file, story 3 an empty one; a count far beyond the records walks only
    // the records the index holds.
    WriteStories(
        {{"First\n"}, {""}, {"\n"}, {"Fourth, a long headline " + std::string(190, 'x') + "y\nbody\n"}});
    std::string index = Folder().ReadFile("test.lg/story.dat");
    // The largest 32-bit count, while the index holds just four records after its header.
    // Multiplied by the record size it no longer fits in 32 bits, so the count cannot be used to
    // work out the file's size.
    const int32_t damaged = 0x7fffffff;
    std::memcpy(index.data(), &damaged, 4);
    {
        CLayingOutLeague layingOut;
        // WriteStories writes no file for an empty text, so story 3 was given a line break there
        // and its file is emptied here.
        ASSERT_TRUE(WriteWholeFileAtomic(LeaguePath("news/story3.txt"), ""));
        Folder().WriteFile("test.lg/story.dat", index);
    }

    CNewspaperScreen screen;
    ASSERT_EQ(screen.Headlines().size(), 2u);
    // A line read in pieces comes back whole.
    EXPECT_EQ(screen.Headlines()[0]->m_text, "Fourth, a long headline " + std::string(190, 'x') + "y");
    EXPECT_EQ(screen.Headlines()[0]->m_storyNumber, 4);
    EXPECT_EQ(screen.Headlines()[1]->m_text, "First");
    EXPECT_EQ(screen.ShownStory(), 4);
}

TEST(WrapStoryBody, NarrowLinesBesideTheLogoThenWideOnes) {
    std::string body;
    // Each word with its blank is six characters. A line ends at the first blank past its limit,
    // so six words (36) make a narrow line and nine (54) a wide one.
    for (int i = 0; i < 120; ++i)
        body += "word" + std::to_string(i % 10) + " ";
    const std::vector<CStoryBodyLine> withLogo = WrapStoryBody(body, true);
    ASSERT_GT(withLogo.size(), 12u);
    EXPECT_EQ(withLogo[0].x, 530);
    EXPECT_EQ(withLogo[0].y, 210);
    EXPECT_EQ(withLogo[10].x, 530);
    EXPECT_EQ(withLogo[11].x, 365);
    EXPECT_EQ(withLogo[11].y, 375);
    EXPECT_EQ(withLogo[0].text.size(), 36u);  // just past 33
    EXPECT_EQ(withLogo[11].text.size(), 54u); // just past 53

    const std::vector<CStoryBodyLine> wide = WrapStoryBody(body, false);
    EXPECT_EQ(wide[0].x, 365);
    EXPECT_EQ(wide[0].y, 210);
    EXPECT_EQ(wide[0].text.size(), 54u);
    // Every word is drawn once, in order.
    std::string joined;
    for (const CStoryBodyLine& line : wide)
        joined += line.text;
    // Equality holds because each line keeps its trailing blank.
    EXPECT_EQ(joined, body);

    // A huge story is wrapped as far as the screen reaches.
    std::string huge;
    for (int i = 0; i < 200000; ++i)
        huge += "word ";
    const std::vector<CStoryBodyLine> page = WrapStoryBody(huge, false);
    ASSERT_FALSE(page.empty());
    EXPECT_LT(page.back().y, 768);
    // Together with the check above this pins the last line to the final 15 pixels: 210 + 37 * 15
    // = 765.
    EXPECT_GE(page.back().y, 768 - 15);

    // A body of one word gives no lines, while two words give one. The "One word" story in the
    // next test relies on this.
    EXPECT_TRUE(WrapStoryBody("Alone ", true).empty());
    EXPECT_TRUE(WrapStoryBody("", false).empty());
    const std::vector<CStoryBodyLine> two = WrapStoryBody("Two words ", false);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0].text, "Two words ");
}

TEST_F(NewspaperScreenTest, TheStoryPageDrawsTheLogoOnlyWhenTheTeamHasOne) {
    std::string body;
    for (int i = 0; i < 60; ++i)
        body += "text" + std::to_string(i) + " ";
    // Only team 3 gets a logo file. Team 5 is an ordinary number without one, and 0 and 41 stand
    // for numbers that show no logo.
    WritePicture(LeaguePath("logos/logo3.bmp"), 150, 150);
    WriteStories({{"With logo\n" + body + "\n", 0, 3},
                  {"No logo file\n" + body + "\n", 0, 5},
                  {"Team zero\n" + body + "\n", 0, 0},
                  {"Team 41\n" + body + "\n", 0, 41},
                  {"One word\nAlone \n", 0, 3}});
    struct CCase {
        int row; // story 5 - row
        const char* headline;
        int bodyX;
        bool logo;
    };
    const CCase cases[] = {
        {4, "With logo", 530, true},
        {3, "No logo file", 365, false},
        {2, "Team zero", 365, false},
        {1, "Team 41", 365, false},
    };
    CNewspaperScreen screen;
    for (const CCase& c : cases) {
        headless::ClearDrawLog();
        ClickAndRun(screen, ROW_X, RowY(c.row));
        const CDrawRecord* headline = nullptr;
        // Keeps the last matching record, or nullptr when the headline was not drawn in the story
        // page's font.
        for (const CDrawRecord* record : TextRecordsInFont(7))
            headline = record->text == c.headline ? record : headline;
        ASSERT_NE(headline, nullptr) << c.headline;
        EXPECT_EQ(headline->left, 365);
        EXPECT_EQ(headline->top, 179);
        const std::vector<const CDrawRecord*> lines = TextRecordsInFont(3);
        ASSERT_GT(lines.size(), 1u) << c.headline;
        // The ticker's text is font 3 too; the body starts at y 210.
        const CDrawRecord* first = nullptr;
        for (const CDrawRecord* line : lines)
            if (first == nullptr && line->top == 210)
                first = line;
        ASSERT_NE(first, nullptr) << c.headline;
        EXPECT_EQ(first->left, c.bodyX) << c.headline;
        bool logoDrawn = false;
        // The logo is recognised by its place alone: left 370, top 215 and right 520, the 150
        // pixels of the picture written above.
        for (const CDrawRecord* blit : Drawn(EDrawKind::Blit))
            logoDrawn = logoDrawn || (blit->left == 370 && blit->top == 215 && blit->right == 520);
        EXPECT_EQ(logoDrawn, c.logo) << c.headline;
    }
    headless::ClearDrawLog();
    ClickAndRun(screen, ROW_X, RowY(0));
    EXPECT_NE(FindText("One word"), nullptr);
    for (const CDrawRecord* line : TextRecordsInFont(3))
        EXPECT_NE(line->top, 210) << line->text;
}

TEST_F(NewspaperScreenTest, SectionsShowTheLogsAndFreshReports) {
    WriteNumberedStories(2);
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(WriteWholeFileAtomic(LeaguePath("news/lnews.txt"), "1  The league news.\n"));
        // A stale report, so the standings check below can tell a freshly written file from one
        // that was merely read.
        ASSERT_TRUE(WriteWholeFileAtomic(LeaguePath("news/report.txt"), "2  An old report\n"));
    }
    CNewspaperScreen screen;
    EXPECT_EQ(screen.PageMode(), NEWS_PAGE_STORY);

    ChooseSection(screen, "News Log");
    EXPECT_EQ(g_command, CMD_CLOSE);
    EXPECT_EQ(screen.PageMode(), NEWS_PAGE_SECTION);
    EXPECT_TRUE(Shows(screen.SectionBox(), "The league news."));

    ChooseSection(screen, "League Standings");
    const std::string standings = Folder().ReadFile("test.lg/news/report.txt");
    // rfind with position 0 tests whether the text starts with this, without searching further.
    EXPECT_EQ(standings.rfind("2  LEAGUE ", 0), 0u);
    EXPECT_TRUE(Shows(screen.SectionBox(), "Current Date"));

    headless::ClearDrawLog();
    ChooseSection(screen, "Breaking News");
    EXPECT_EQ(screen.PageMode(), NEWS_PAGE_STORY);
    // Going back to the stories changes the page mode but leaves the section box's text in place.
    EXPECT_TRUE(Shows(screen.SectionBox(), "Current Date"));
    EXPECT_NE(FindText("Story 2"), nullptr);

    // A missing log is an empty box.
    ChooseSection(screen, "Draft Log");
    EXPECT_FALSE(Shows(screen.SectionBox(), "League"));

    // A report that could not be written leaves the box empty, not the old report.
    ChooseSection(screen, "News Log");
    ScriptMenuChoice(screen.SectionMenuBar(), "Select Section", "League Batting");
    headless::Key(VK_ESCAPE);
    {
        // The failure lasts for this run alone; the scope ends before the files are read back.
        CWriteFailure full(4);
        screen.Run();
    }
    // The failed write must leave the earlier report on disk untouched, even though the box no
    // longer shows it.
    EXPECT_EQ(Folder().ReadFile("test.lg/news/report.txt"), standings);
    EXPECT_FALSE(Shows(screen.SectionBox(), "League"));
    EXPECT_FALSE(Shows(screen.SectionBox(), "The league news."));
}

TEST_F(NewspaperScreenTest, TheSponsorPagesAlternateWithoutLinkButtons) {
    WritePicture(ProgramPath("graphics/ad1.bmp"), 600, 100);
    WritePicture(ProgramPath("graphics/ad2.bmp"), 600, 100);
    WritePicture(ProgramPath("graphics/ad4.bmp"), 600, 100);
    WritePicture(ProgramPath("graphics/ad5.bmp"), 470, 100); // no ad3.bmp
    // Picks out the sponsor pictures by size and place: right of the headline column and at least
    // 400 wide.
    const auto pictures = [] {
        std::vector<std::vector<int>> found;
        for (const CDrawRecord* blit : Drawn(EDrawKind::Blit))
            if (blit->key == 1000 && blit->left > 355 && blit->right - blit->left >= 400) // not a button
                found.push_back({blit->left, blit->top, blit->right - blit->left, blit->bottom - blit->top});
        return found;
    };
    for (const bool fullScreen : {false, true}) {
        g_fullScreen = fullScreen;
        CNewspaperScreen screen;
        // Cleared after the constructor, so the pictures counted are those drawn for the chosen
        // section.
        headless::ClearDrawLog();
        ChooseSection(screen, "Advertising");
        EXPECT_EQ(screen.PageMode(), NEWS_PAGE_ADVERTISING_1);
        // Pictures keep their own size and stand 130 pixels apart. The 470 wide one is ad5.bmp, so
        // the width shows that it comes last on this page.
        EXPECT_EQ(pictures(), (std::vector<std::vector<int>>{
                                  {377, 302, 600, 100}, {377, 432, 600, 100}, {434, 562, 470, 100}}));
        EXPECT_NE(FindText("The sponsors of our league"), nullptr);
        ASSERT_EQ(screen.Buttons().Count(), 3); // the two headline buttons and "Turn Page"
        EXPECT_EQ(screen.Buttons().At(2)->m_caption, "Turn Page");

        headless::ClearDrawLog();
        ClickAndRun(screen, TURN_PAGE_X, PAGE_BUTTON_Y);
        EXPECT_EQ(screen.PageMode(), NEWS_PAGE_ADVERTISING_2);
        EXPECT_EQ(pictures(), (std::vector<std::vector<int>>{{377, 450, 600, 100}}));
        EXPECT_EQ(screen.Buttons().Count(), 3);
        ClickAndRun(screen, TURN_PAGE_X, PAGE_BUTTON_Y);
        EXPECT_EQ(screen.PageMode(), NEWS_PAGE_ADVERTISING_1);
        // Turns to the second page first, so that choosing the section again has to go back to the
        // first one.
        ClickAndRun(screen, TURN_PAGE_X, PAGE_BUTTON_Y);
        ChooseSection(screen, "Advertising");
        EXPECT_EQ(screen.PageMode(), NEWS_PAGE_ADVERTISING_1);
    }
}

TEST_F(NewspaperScreenTest, EscapeAMainMenuCodeAndAWindowCloseLeave) {
    WriteNumberedStories(1);
    CNewspaperScreen screen;
    headless::Key(VK_RETURN); // no key but Escape does anything
    headless::Key(VK_DOWN);
    headless::Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(g_command, CMD_CLOSE);
    EXPECT_EQ(screen.FirstHeadline(), 1);

    // No Escape is queued here: the menu code by itself must end Run and stay in g_command for the
    // caller.
    ScriptMenuChoice(*g_menuBar, "League", "Schedule");
    screen.Run();
    EXPECT_EQ(g_command, CMD_SCHEDULE);

    headless::Close();
    screen.Run();
    EXPECT_EQ(g_command, CMD_QUIT);
    // Nothing is left in the script, so each run took all of its input and none spills into the
    // next.
    EXPECT_EQ(headless::StepsLeft(), 0u);

    // The main screen's target runs the screen and keeps the code it left.
    CMainScreenTargets targets;
    InstallNewsScreens(targets);
    ASSERT_TRUE(targets.newspaper);
    ScriptMenuChoice(*g_menuBar, "League", "Schedule");
    targets.newspaper();
    EXPECT_EQ(g_command, CMD_SCHEDULE);
}

TEST_F(NewspaperScreenTest, PrintAndHtmlExportTakeTheSectionsText) {
    {
        CLayingOutLeague layingOut;
        CreateFolder(LeaguePath("news"));
        // The literal is broken after \xA7 because a hex escape takes every hex digit that
        // follows, and "12" would become part of it. Between the two marks stand a link's target
        // and, after the $, its label.
        ASSERT_TRUE(WriteWholeFileAtomic(LeaguePath("news/lnews.txt"),
                                         "2  League News\n1  A<b>&\"B beat the Hawks.\n\xA7"
                                         "12.htm$A<b>&\"B\xA7\n"));
    }
    CStandInPath path;
    const std::string out = path.Folder().Path();
    path.AddProgram("lp", "#!/bin/sh\ncat > '" + out + "input'\n");
    CNewspaperScreen screen;
    ChooseSection(screen, "News Log");
    ClickAndRun(screen, PRINT_X, PAGE_BUTTON_Y);
    // Print drops the leading digit of a line and the link's target but keeps the label, and
    // leaves <, > and & as they are. Each line gains a blank before its break. Only the start is
    // compared, so more may follow.
    EXPECT_EQ(
        path.Folder().ReadFile("input").rfind("  League News \n  A<b>&\"B beat the Hawks. \nA<b>&\"B \n", 0),
        0u);

    // The queue follows the dialogs in order: the button, the file name ended by a return, a key
    // to dismiss the closing message, then Escape to leave the screen.
    headless::Click(HTML_EXPORT_X, PAGE_BUTTON_Y);
    headless::Type("news.htm\r");
    headless::Key(VK_RETURN); // "HTML export complete !"
    headless::Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(g_command, CMD_CLOSE);
    EXPECT_EQ(Folder().ReadFile("news.htm"), Golden("newspaper_export.htm"));
}
