// CNewspaperScreen: the league's newspaper. A masthead with the league date, seven headlines
// at a time on the left (newest first), and on the right the chosen story beside its team's
// logo, a section of league news or a league report, or one of the two sponsor pages.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/ScreenButtons.h"

class CNewsTicker;
class CScreenMenuBar;
class CTextBox;

// The screen's own codes; the main menu's codes (2000..2299) leave it.
enum : int {
    CMD_NEWS_OLDER_HEADLINES = 1,
    CMD_NEWS_NEWER_HEADLINES = 2,
    CMD_NEWS_SECTION_BASE = 100, // + section 0..10
    CMD_NEWS_ADVERTISING = 111,
    CMD_NEWS_TURN_PAGE = 200,
    CMD_NEWS_HTML_EXPORT = 1005,
    CMD_NEWS_PRINT = 1006,
    CMD_NEWS_TEXT_EXPORT = 1007,
};

// The right-hand page.
enum : int {
    NEWS_PAGE_STORY = 0,
    NEWS_PAGE_SECTION = 1,
    NEWS_PAGE_ADVERTISING_1 = 2,
    NEWS_PAGE_ADVERTISING_2 = 3,
};

// Headlines shown at once.
constexpr int NEWS_HEADLINE_ROWS = 7;

// One entry of the headline column.
struct CHeadline {
    std::string m_text;    // the first line of the story file
    int32_t m_storyNumber; // n of story<n>.txt
    int32_t m_dayNumber;   // the day the story was written
};

using CHeadlineList = std::vector<std::unique_ptr<CHeadline>>;

// The first and second line of a headline row: split at the first blank at 0-based position
// 30 or later that is not the last character; the second line is empty when there is none.
std::pair<std::string, std::string> SplitHeadline(const std::string& headline);

// The body of a story page as drawn: each line with its left edge and top.
struct CStoryBodyLine {
    int x;
    int y;
    std::string text;
};
// Re-wraps a story body beside a 150-pixel logo (narrow lines first) or across the page; lines
// that would start below the screen are left out.
std::vector<CStoryBodyLine> WrapStoryBody(const std::string& body, bool withLogo);

class CNewspaperScreen {
public:
    // Reads the headlines, builds the section menu and draws the front page.
    CNewspaperScreen();
    ~CNewspaperScreen();
    CNewspaperScreen(const CNewspaperScreen&) = delete;
    CNewspaperScreen& operator=(const CNewspaperScreen&) = delete;

    // Refills the headlines from the story index and the story files, newest first.
    void LoadHeadlines();
    // The whole screen, presented once.
    void Draw();
    void DrawStoryPage();
    // A click no other target took: the headline under the mouse opens its story.
    void OpenHeadlineAtMouse();
    // Until CMD_CLOSE, CMD_QUIT or a main-menu code (2000..2299), left in g_command.
    void Run();
    // Shows section 0..10 (0 the story page) and rebuilds the "Select Section" bar.
    void ShowSection(int section);
    // Acts on one of the screen's own codes; true when g_command now ends the loop.
    bool HandleCommand();

    const CTextBox& SectionBox() const { return *m_sectionBox; }
    const CScreenMenuBar& SectionMenuBar() const { return *m_sectionMenuBar; }
    const CHeadlineList& Headlines() const { return m_headlines; }
    const CScreenButtons& Buttons() const { return m_buttons; }
    int FirstHeadline() const { return m_firstHeadline; }
    int PageMode() const { return m_pageMode; }
    int ShownStory() const { return m_shownStory; }

private:
    void DrawHeadlineRows();
    void DrawSectionPage();
    void DrawAdvertisingPage();

    CScreenButtons m_buttons;
    CHeadlineList m_headlines;
    std::unique_ptr<CTextBox> m_sectionBox;
    std::unique_ptr<CNewsTicker> m_ticker;
    std::unique_ptr<CScreenMenuBar> m_sectionMenuBar;
    int m_firstHeadline = 1;
    int m_pageMode = NEWS_PAGE_STORY;
    int m_shownStory = -1;
    uint32_t m_tickerTime = 0;
};

// The codes that end the newspaper's loop.
bool IsNewspaperLeavingCode(int command);

// Creates, runs and deletes the newspaper; g_command as the screen left it.
void RunNewspaperScreen();
