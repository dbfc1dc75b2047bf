// The fielding boards as the leaders screen drives them: the direction kept from the pitching
// mode and a catcher's board kept at another position.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/objectlists.h"
#include "leaders/LeagueLeadersScreen.h"
#include "league/League.h"
#include "league/Player.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/UnsteppedChanges.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"

namespace {

class FieldingLeadersScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        CTestLeagueSpec spec;
        spec.m_leagueCount = 1;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        CLayingOutLeague layingOut;
        ASSERT_TRUE(CreateFolder(LeaguePath("news")));
        for (auto& player : g_allPlayers)
            if (player)
                for (CFieldingLine& line : player->m_fielding)
                    line = {};
    }
    void TearDown() override {
        m_league.reset();
        g_menuBar.reset();
        g_sortFieldingPosition = 1;
    }
    static void Send(CLeagueLeadersScreen& screen, int code) {
        g_command = code;
        screen.HandleCommand();
    }
    // The report's lines, without the blank ones the box adds after them.
    static std::size_t Rows(const std::vector<std::string>& lines) {
        std::size_t n = lines.size();
        while (n > 0 && lines[n - 1].find_first_not_of(" \n") == std::string::npos)
            --n;
        return n;
    }
    // A catcher of the league with his games and runners thrown out.
    CPlayer* Catcher(int skip, int thrownOut) {
        for (auto& player : g_allPlayers)
            if (player && player->m_id > 0 && player->m_position == 2 && skip-- == 0) {
                player->m_fielding[2].m_games = 20;
                player->m_fielding[2].m_runnersThrownOut = static_cast<uint16_t>(thrownOut);
                player->m_fielding[2].m_stealAttempts = 10;
                player->m_fielding[2].m_thrownOutPct = thrownOut / 10.0;
                return player.get();
            }
        return nullptr;
    }

    CHeadlessDisplay m_display;
    std::unique_ptr<CTestLeague> m_league;
};

TEST_F(FieldingLeadersScreenTest, KeepsThePitchingDirectionAndTheCatchersBoard) {
    ASSERT_NE(Catcher(0, 5), nullptr);
    ASSERT_NE(Catcher(1, 2), nullptr);
    CLeagueLeadersScreen screen;
    Send(screen, CMD_LEADERS_PITCHING);
    Send(screen, CMD_LEADERS_FIELDING);
    Send(screen, CMD_LEADERS_POSITION_BASE + 2);
    Send(screen, CMD_LEADERS_BOARD_BASE + 9);
    const auto& lines = screen.m_textBox->Lines();
    ASSERT_EQ(Rows(lines), 5u);
    EXPECT_EQ(lines[0], "6 Combined League Leaders Runners Thrown Out (Catcher) :\n");
    // Ascending, as the pitching mode left it: the smaller count first.
    EXPECT_EQ(lines[3].substr(30), "  2  10  20.0 \n");
    EXPECT_EQ(lines[4].substr(30), "  5  10  50.0 \n");

    // The board stays at first base, with that line's never-credited counts.
    CPlayer* firstBaseman = nullptr;
    for (auto& player : g_allPlayers)
        if (player && player->m_id > 0 && player->m_position == 3 && !firstBaseman)
            firstBaseman = player.get();
    ASSERT_NE(firstBaseman, nullptr);
    firstBaseman->m_fielding[3].m_games = 12;
    Send(screen, CMD_LEADERS_POSITION_BASE + 3);
    EXPECT_EQ(screen.m_selection.m_board, 9);
    ASSERT_EQ(Rows(lines), 4u);
    EXPECT_EQ(lines[0], "6 Combined League Leaders Runners Thrown Out (First Base) :\n");
    EXPECT_EQ(lines[3].substr(30), "  0   0    .0 \n");
}

} // namespace
