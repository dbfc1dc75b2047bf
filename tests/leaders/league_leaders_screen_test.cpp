// The league leaders screen driven headless: its first board, the option cycles, the
// position frame, the keys, the leaving codes and the HTML export of a hostile name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/objectlists.h"
#include "leaders/LeagueLeadersScreen.h"
#include "league/League.h"
#include "league/Player.h"
#include "platform/drawlog.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/UnsteppedChanges.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"

namespace {

// Looks for a whole drawn text, not a part of one, among those logged since the log was last
// cleared.
bool WasDrawn(const std::string& text) {
    for (const std::string& drawn : headless::TextsDrawn())
        if (drawn == text)
            return true;
    return false;
}

class LeagueLeadersScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        CTestLeagueSpec spec;
        // With a single league the league option has just two stops, its abbreviation and
        // "Combined".
        spec.m_leagueCount = 1;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        CLayingOutLeague layingOut;
        ASSERT_TRUE(CreateFolder(LeaguePath("news")));
        for (auto& player : g_allPlayers)
            if (player)
                player->m_seasonBatting = CSeasonBattingLine{};
        // The opposite of what the screen should choose, so the first test can see the constructor
        // change it.
        g_sortDescending = 0;
    }
    void TearDown() override {
        m_league.reset();
        // The menu bar is a global and would outlive the fixture. It goes here, while the display
        // is still open.
        g_menuBar.reset();
    }
    // Sends a code as a button would and lets the screen act on it.
    static bool Send(CLeagueLeadersScreen& screen, int code) {
        // Clearing first limits WasDrawn to what this one command draws.
        headless::ClearDrawLog();
        g_command = code;
        // True means that the screen is to be left, and false that it has dealt with or ignored
        // the code and stays.
        return screen.HandleCommand();
    }

    // Declared first so that it is destroyed last, after the league.
    CHeadlessDisplay m_display;
    std::unique_ptr<CTestLeague> m_league;
};

TEST_F(LeagueLeadersScreenTest, OpensOnTheBattingAverageBoardAndCyclesItsOptions) {
    headless::ClearDrawLog();
    CLeagueLeadersScreen screen;
    EXPECT_EQ(g_sortDescending, 1);
    EXPECT_EQ(screen.m_textBox->Lines().at(0).rfind("6 Combined League Leaders Batting Average :", 0), 0u);
    EXPECT_TRUE(WasDrawn("LEAGUE LEADERS"));
    EXPECT_TRUE(WasDrawn("Decending"));
    EXPECT_TRUE(WasDrawn("15"));
    EXPECT_TRUE(WasDrawn("Combined"));
    EXPECT_TRUE(WasDrawn("Yes"));
    EXPECT_TRUE(WasDrawn("ALL Players"));
    // The frame of the selected position "All".
    bool framed = false;
    // One horizontal line at the frame's place and in its colour is taken as proof of the frame.
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Line && record.color == 7 && record.left == 379 && record.top == 204 &&
            record.right == 410)
            framed = true;
    EXPECT_TRUE(framed);

    // A named copy, because the loop keeps a pointer into it.
    const std::string abbreviation = g_league->GetConference(0).GetAbbreviation();
    for (const char* expected : {abbreviation.c_str(), "Combined"}) {
        EXPECT_FALSE(Send(screen, CMD_LEADERS_LEAGUE));
        EXPECT_TRUE(WasDrawn(expected)) << expected;
    }
    // The cycle starts from the default 15 and wraps after 100 to 10, so five steps lead back to
    // the start.
    for (const char* expected : {"30", "50", "100", "10", "15"}) {
        Send(screen, CMD_LEADERS_SHOW_TOP);
        EXPECT_EQ(screen.m_selection.m_showTop, std::stoi(expected));
        EXPECT_TRUE(WasDrawn(expected));
    }
    // Changing to pitching turns the order to ascending, since its first board is the ERA, where
    // low is good.
    Send(screen, CMD_LEADERS_PITCHING);
    EXPECT_TRUE(WasDrawn("Ascending"));
    EXPECT_TRUE(WasDrawn("Starters"));
    EXPECT_EQ(g_sortDescending, 0);
    Send(screen, CMD_LEADERS_BATTING);
    EXPECT_TRUE(WasDrawn("Ascending")); // batting keeps the direction
    Send(screen, CMD_LEADERS_FIELDING);
    EXPECT_EQ(screen.m_selection.m_position, 1);
    // The global has to follow the selected position, as it tells the fielding sort which position
    // to compare.
    EXPECT_EQ(g_sortFieldingPosition, 1);
    Send(screen, CMD_LEADERS_QUALIFY);
    EXPECT_EQ(screen.m_selection.m_qualifyMode, 1); // fielding cannot change it
    Send(screen, CMD_LEADERS_BATTING);
    // The code carries the board number as an offset from the base, and positions work the same
    // way.
    Send(screen, CMD_LEADERS_BOARD_BASE + 5);
    // The text box keeps the newline at the end of each line, so it is part of the comparison.
    EXPECT_EQ(screen.m_textBox->Lines().at(0), "6 Combined League Leaders Homeruns :\n");
    Send(screen, CMD_LEADERS_POSITION_BASE + 3);
    EXPECT_EQ(screen.m_selection.m_board, 5); // a board survives a position change
    EXPECT_EQ(screen.m_textBox->FirstLine(), 0);
}

TEST_F(LeagueLeadersScreenTest, EscapeAndMenuEntriesLeaveWithTheirCodes) {
    {
        CLeagueLeadersScreen screen;
        // The key is queued before Run, which reads it and returns. Without a key that leaves the
        // screen, Run would go on waiting.
        headless::Key(VK_ESCAPE);
        screen.Run();
        EXPECT_EQ(g_command, CMD_CLOSE);
    }
    CLeagueLeadersScreen screen;
    EXPECT_TRUE(Send(screen, CMD_LEAGUE_LEADERS));
    // The code stays in g_command, where the caller finds what to open next.
    EXPECT_EQ(g_command, CMD_LEAGUE_LEADERS);
    EXPECT_FALSE(Send(screen, 2100)); // not a main-menu code of this screen: ignored
}

TEST_F(LeagueLeadersScreenTest, KeysScrollTheBoardAndMoveTheFocus) {
    CLeagueLeadersScreen screen;
    // A board longer than the box, so every scroll key has room to move.
    std::string board;
    for (int line = 1; line <= 60; ++line)
        board += "line " + std::to_string(line) + "\n";
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(WriteWholeFileAtomic(LeaguePath("news/long.txt"), board));
    }
    // Replaces the board that the constructor loaded.
    screen.m_textBox->LoadFile(LeaguePath("news/long.txt"));
    headless::Key(VK_DOWN); // line 1
    headless::Key(VK_NEXT); // a page of 19 lines on
    headless::Key(VK_UP);
    headless::Key(VK_HOME); // no meaning here
    headless::Key(VK_RIGHT);
    headless::Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(g_command, CMD_CLOSE);
    // Down gives 1, a page of 19 gives 20, and up gives 19. Home changes nothing, and right moves
    // the focus from button 0 to 1.
    EXPECT_EQ(screen.m_textBox->FirstLine(), 19);
    EXPECT_EQ(screen.m_controls.m_focusedButton, 1);
}

TEST_F(LeagueLeadersScreenTest, HtmlExportEscapesAHostileName) {
    CPlayer* hostile = nullptr;
    for (auto& player : g_allPlayers)
        if (player && player->m_id > 0 && !hostile)
            hostile = player.get();
    ASSERT_NE(hostile, nullptr);
    hostile->SetLastName("<b>&\xA7x");
    // With everyone else at zero plate appearances, his row is the one to appear.
    for (auto& player : g_allPlayers)
        if (player)
            player->m_seasonBatting.m_plateAppearances = 0;
    hostile->m_seasonBatting.m_plateAppearances = 5;
    hostile->m_seasonBatting.m_avg = 0.5;
    // Opened only now, because the constructor builds the board from the players as they stand.
    CLeagueLeadersScreen screen;
    const std::string html = screen.m_textBox->ExportedHtml();
    // The angle brackets and the ampersand are escaped and the 0xA7 byte is gone, so the x follows
    // directly.
    EXPECT_NE(html.find("&lt;b&gt;&amp;x"), std::string::npos) << html;
    EXPECT_EQ(html.find("<b>&"), std::string::npos);
    EXPECT_EQ(html.find("<a "), std::string::npos);
}

} // namespace
