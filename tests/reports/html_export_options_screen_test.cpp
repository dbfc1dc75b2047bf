// The master HTML export options screen driven as a user drives it: the values shown, the
// settings changed at once, the prompts' answers (an empty one keeps the setting) and the
// ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "league/League.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "reports/HtmlExportOptionsScreen.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "ui/MainScreenTargets.h"
#include "ui/commands.h"

namespace {

void Click(int x, int y) {
    headless::Click(x, y, x, y);
    headless::MoveMouse(x, y);
}

void Answer(const std::string& typed) {
    headless::Type(typed);
    headless::Key(VK_RETURN);
}

// Centres of the buttons.
const int FOLDER[] = {510, 240};
const int HISTORY[] = {310, 340};
const int DAYS[] = {310, 440};
const int TEXT_COLOR[] = {510, 490};
const int LINK_COLOR[] = {510, 540};
const int CONTINUE[] = {510, 597};
const int CANCEL[] = {510, 625};

void Click(const int (&at)[2]) { Click(at[0], at[1]); }

// How many times the text is shown: a shadowed text is drawn twice, shadow and text.
long Count(const std::vector<std::string>& texts, const std::string& text) {
    return std::count(texts.begin(), texts.end(), text) / 2;
}

class HtmlExportOptionsScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        // The defaults of a loaded league.
        g_league->Load();
        headless::ClearDrawLog();
    }
    CHeadlessDisplay m_display;
    CTestLeague m_league{2};
};

} // namespace

TEST_F(HtmlExportOptionsScreenTest, ShowsTheDefaults) {
    CHtmlExportOptionsScreen screen;
    const std::vector<std::string> texts = headless::TextsDrawn();
    EXPECT_EQ(Count(texts, "MASTER HTML EXPORT OPTIONS"), 1);
    EXPECT_EQ(Count(texts, "leaguesite"), 1);
    EXPECT_EQ(Count(texts, "YES"), 12);
    EXPECT_EQ(Count(texts, "NO"), 0);
    EXPECT_EQ(Count(texts, "Last 7 Days"), 1);
    for (const char* color : {"#FFFFFF", "#353585", "#00FFFF"})
        EXPECT_EQ(Count(texts, color), 1) << color;
    EXPECT_EQ(screen.m_buttons.Count(), 19);
}

TEST_F(HtmlExportOptionsScreenTest, ChangesAreMadeAtOnceAndAnEmptyAnswerKeepsTheSetting) {
    Click(HISTORY);
    Click(HISTORY); // back to YES
    Click(DAYS);
    Answer("0");
    Click(FOLDER);
    Answer(std::string(30, 'a') + "bcdef"); // 35 characters
    Click(TEXT_COLOR);
    Answer("#123456789AB"); // 12 characters
    Click(FOLDER);
    headless::Key(VK_ESCAPE); // Escape at the prompt keeps the folder
    Click(TEXT_COLOR);
    Answer(""); // so does an empty answer
    Click(LINK_COLOR);
    Answer("red");
    Click(CANCEL);

    CHtmlExportOptionsScreen screen;
    EXPECT_EQ(screen.Run(), 0);
    const CLeague& league = *g_league;
    EXPECT_EQ(league.m_htmlIncludeHistory, 1);
    EXPECT_EQ(league.m_boxScoreDays, 0);
    EXPECT_EQ(ReadFixedField(league.m_siteFolder, 40), std::string(30, 'a'));
    EXPECT_EQ(ReadFixedField(league.m_htmlTextColor, 10), "#12345678");
    EXPECT_EQ(league.m_htmlTextColor[9], '\0');
    EXPECT_EQ(ReadFixedField(league.m_htmlLinkColor, 10), "red");
    // Each change was written in its own step: nothing waits in memory for a later save.
    EXPECT_TRUE(league.IsSaved());
    // The last draw shows what was set; Cancel kept every change.
    const std::vector<std::string> texts = headless::TextsDrawn();
    EXPECT_GE(Count(texts, "NONE"), 1);
    EXPECT_GE(Count(texts, std::string(30, 'a')), 1);
}

TEST_F(HtmlExportOptionsScreenTest, DaysAreReadAsTyped) {
    // A text that is no number is refused (its message closed with Return) and keeps the days.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"3", "Last 3 Days"}, {"  12x", "Last 12 Days"}, {"0", "NONE"}, {"abc", "Last 7 Days"}};
    for (const auto& [typed, shown] : cases) {
        g_league->m_boxScoreDays = 7;
        Click(DAYS);
        Answer(typed);
        if (typed == "abc")
            headless::Key(VK_RETURN);
        Click(CANCEL);
        headless::ClearDrawLog();
        CHtmlExportOptionsScreen screen;
        headless::ClearDrawLog();
        EXPECT_EQ(screen.Run(), 0);
        EXPECT_EQ(Count(headless::TextsDrawn(), shown), 1) << typed;
    }
    // A flip that ends as it started leaves the byte's value, any non-zero counting as on.
    g_league->m_htmlIncludeRecordBook = 5;
    Click(310, 415);
    Click(CANCEL);
    CHtmlExportOptionsScreen screen;
    screen.Run();
    EXPECT_EQ(g_league->m_htmlIncludeRecordBook, 0);
}

TEST_F(HtmlExportOptionsScreenTest, ContinueGeneratesAndEveryCancelDoesNot) {
    struct CCase {
        const char* name;
        void (*script)();
        int result;
    };
    const std::vector<CCase> cases = {
        {"CONTINUE", [] { headless::Click(CONTINUE[0], CONTINUE[1]); }, HTML_EXPORT_GENERATE},
        {"Cancel", [] { headless::Click(CANCEL[0], CANCEL[1]); }, 0},
        {"Escape", [] { headless::Key(VK_ESCAPE); }, 0},
        // From the first button, back one is the last: Cancel.
        {"Enter on Cancel",
         [] {
             headless::Key(VK_LEFT);
             headless::Key(VK_RETURN);
         },
         0},
        // Enter on any other button does nothing; the screen goes on.
        {"Enter on the folder",
         [] {
             headless::Key(VK_RETURN);
             headless::Click(CONTINUE[0], CONTINUE[1]);
         },
         HTML_EXPORT_GENERATE},
    };
    for (const CCase& c : cases) {
        c.script();
        CHtmlExportOptionsScreen screen;
        EXPECT_EQ(screen.Run(), c.result) << c.name;
        EXPECT_EQ(g_command, c.result == 0 ? CMD_CLOSE : HTML_EXPORT_GENERATE) << c.name;
        EXPECT_EQ(headless::StepsLeft(), 0u) << c.name;
    }
}
