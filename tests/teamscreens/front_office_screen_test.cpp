// The front office: the cycles, the prompts outside and inside challenge mode, the sums and
// the revenue per game without games, and the reports.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>

#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Team.h"
#include "platform/drawlog.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "teamscreens/FrontOfficeScreen.h"
#include "ui/commands.h"

namespace {

// Calls the front office screen's command handler directly, with the answers to its prompts queued
// beforehand, and checks the team's figures and the drawn texts. The screen edits the fixture's
// own team, so a change shows in m_team as soon as the handler returns. Where the number of
// prompts matters, the count of input steps left must be 0. Challenge mode, season length and
// g_command are global and shared by the tests and the screen.
bool Drawn(const std::string& text) {
    for (const std::string& drawn : headless::TextsDrawn())
        if (drawn == text)
            return true;
    return false;
}

class FrontOfficeScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        CTestLeagueSpec spec;
        spec.m_seed = 11;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        m_team.Load(1);
        m_team.BuildOrganizationList();
        // Round figures for the sums below: the first three revenues make 10,600,000, and
        // 8,100,000 over 81 home games is 100,000 a game.
        m_team.m_lastAttendanceRevenue = 8100000;
        m_team.m_lastBroadcastRevenue = 2000000;
        m_team.m_lastMerchandisingRevenue = 500000;
        m_team.m_lastPlayoffRevenue = 400000;
        m_team.m_lastPayroll = 9000000;
    }
    // Runs while m_league is still alive, so g_league can be used here. Both values are global and
    // would otherwise carry over into the next test.
    void TearDown() override {
        g_league->m_isChallengeMode = 0;
        g_command = CMD_NONE;
    }
    // Answers the next prompt with the text.
    static void Answer(const std::string& text) {
        // The text and the Return are only queued, so an answer must be given before the command
        // that asks for it.
        headless::Type(text);
        headless::Key(VK_RETURN);
    }

    CHeadlessDisplay m_display;
    std::unique_ptr<CTestLeague> m_league;
    CTeam m_team;
};

} // namespace

TEST_F(FrontOfficeScreenTest, CyclesWrapAndTicketPriceCyclesInChallengeMode) {
    // All three start at the top of their cycles, so one step each shows the wrap: market 10 to 1,
    // loyalty 7 to 1 and price 10 to 4.
    m_team.m_marketSize = 10;
    m_team.m_fanLoyalty = 7;
    m_team.m_ticketPrice = 10;
    CFrontOfficeScreen screen(m_team);
    EXPECT_TRUE(Drawn("HUGE"));
    EXPECT_TRUE(Drawn("GREAT"));
    EXPECT_TRUE(screen.HandleCommand(CMD_FRONT_OFFICE_MARKET));
    EXPECT_TRUE(screen.HandleCommand(CMD_FRONT_OFFICE_LOYALTY));
    EXPECT_TRUE(screen.HandleCommand(CMD_FRONT_OFFICE_TICKET_PRICE));
    EXPECT_EQ(m_team.m_marketSize, 1);
    EXPECT_EQ(m_team.m_fanLoyalty, 1);
    EXPECT_EQ(m_team.m_ticketPrice, 4);

    // Challenge mode: market, loyalty, cash and last year's rows do nothing and ask nothing.
    g_league->m_isChallengeMode = 1;
    // A price below 4, where the wrap lands, simply steps up, here from 2 to 3.
    m_team.m_ticketPrice = 2;
    for (int code : {CMD_FRONT_OFFICE_MARKET, CMD_FRONT_OFFICE_LOYALTY, CMD_FRONT_OFFICE_CASH,
                     CMD_FRONT_OFFICE_LAST_PAYROLL, CMD_FRONT_OFFICE_LAST_ATTENDANCE})
        EXPECT_TRUE(screen.HandleCommand(code));
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(m_team.m_marketSize, 1);
    EXPECT_EQ(m_team.m_fanLoyalty, 1);
    EXPECT_EQ(m_team.m_lastPayroll, 9000000);
    screen.HandleCommand(CMD_FRONT_OFFICE_TICKET_PRICE);
    EXPECT_EQ(m_team.m_ticketPrice, 3);
}

TEST_F(FrontOfficeScreenTest, PromptsStoreWhatIsTypedWithoutRangeCheck) {
    CFrontOfficeScreen screen(m_team);
    struct CCase {
        int code;
        const char* answer; // null: Escape
        // A pointer to member lets one loop check a different figure in each row.
        int32_t CTeamRecord::*field;
        std::optional<int32_t> expected; // nothing: the figure stays
    };
    // The rows share one team and build on each other: the refused payroll entry must leave the 0
    // typed in the first row, and Escape must leave cash at -250. An amount too large for the
    // field is held at INT_MAX, and a negative one is taken as typed.
    const CCase cases[] = {
        {CMD_FRONT_OFFICE_LAST_PAYROLL, "0", &CTeamRecord::m_lastPayroll, 0},
        {CMD_FRONT_OFFICE_CASH, "-250", &CTeamRecord::m_cash, -250},
        {CMD_FRONT_OFFICE_LAST_ATTENDANCE, "99999999999999", &CTeamRecord::m_lastAttendance, INT_MAX},
        {CMD_FRONT_OFFICE_LAST_PLAYOFF_REVENUE, "0", &CTeamRecord::m_lastPlayoffRevenue, 0},
        // A text that is no number is refused (its message closed with Return), a cancel is no
        // answer: neither writes a figure.
        {CMD_FRONT_OFFICE_LAST_PLAYOFF_REVENUE, "", &CTeamRecord::m_lastPlayoffRevenue, std::nullopt},
        {CMD_FRONT_OFFICE_LAST_PAYROLL, "abc", &CTeamRecord::m_lastPayroll, std::nullopt},
        {CMD_FRONT_OFFICE_CASH, nullptr, &CTeamRecord::m_cash, std::nullopt},
    };
    for (const CCase& c : cases) {
        // Read before the command, as the figure that a refused or cancelled prompt must leave in
        // place.
        const int32_t before = static_cast<CTeamRecord&>(m_team).*(c.field);
        if (c.answer == nullptr) {
            headless::Key(VK_ESCAPE);
        } else {
            Answer(c.answer);
            // A refused text opens a message that needs a Return of its own.
            if (!c.expected)
                headless::Key(VK_RETURN);
        }
        headless::ClearDrawLog();
        EXPECT_TRUE(screen.HandleCommand(c.code));
        const std::string name = c.answer ? c.answer : "(Escape)";
        EXPECT_EQ(static_cast<CTeamRecord&>(m_team).*(c.field), c.expected.value_or(before)) << name;
        // The refusal shows for a text that is no number, but not for a cancel.
        EXPECT_EQ(Drawn(NUMBER_REFUSED_LINE1), c.answer != nullptr && !c.expected) << name;
        // Nothing left over means that the prompt and its message took exactly the keys queued for
        // them.
        EXPECT_EQ(headless::StepsLeft(), 0u) << name;
    }
    // Payroll 0: the difference is last year's whole income.
    EXPECT_EQ(LastYearIncome(m_team), 8100000 + 2000000 + 500000);
    EXPECT_TRUE(Drawn("$ 10.600.000"));
    EXPECT_TRUE(Drawn("Revenue +/- :"));
}

TEST_F(FrontOfficeScreenTest, SumsAndRevenuePerGame) {
    // Two figures at INT_MAX, plus 1 and 7, make a sum that only a 64-bit type can hold.
    m_team.m_attendanceRevenue = INT_MAX;
    m_team.m_merchandisingRevenue = INT_MAX;
    m_team.m_broadcastRevenue = 1;
    m_team.m_playoffRevenue = 7;
    EXPECT_EQ(ThisSeasonIncome(m_team), 2LL * INT_MAX + 8);
    // Without home games there is nothing to divide by, and the attendance revenue itself is the
    // result.
    m_team.m_homeWins = 0;
    m_team.m_homeLosses = 0;
    EXPECT_EQ(ThisSeasonRevenuePerGame(m_team), INT_MAX);
    m_team.m_attendanceRevenue = 1000;
    m_team.m_homeWins = 2;
    m_team.m_homeLosses = 1;
    // 1000 over three home games, with the fraction dropped.
    EXPECT_EQ(ThisSeasonRevenuePerGame(m_team), 333);
    // Half of the season's games are at home: 8,100,000 / 81 = 100,000. With 0 games the whole
    // revenue comes back.
    EXPECT_EQ(LastYearRevenuePerGame(m_team, 162), 100000);
    EXPECT_EQ(LastYearRevenuePerGame(m_team, 0), 8100000);

    // A league without season games draws, the revenue itself as the per-game figure.
    g_league->m_seasonGames = 0;
    headless::ClearDrawLog();
    CFrontOfficeScreen screen(m_team);
    EXPECT_TRUE(Drawn("$ 8.100.000"));
    // Merchandising still holds INT_MAX from above and must be drawn in full.
    EXPECT_TRUE(Drawn("$ 2.147.483.647"));
}

TEST_F(FrontOfficeScreenTest, ReportsOpenAndTheScreenStays) {
    CFrontOfficeScreen screen(m_team);
    // Queued for the report, which must be closed before HandleCommand returns.
    headless::Key(VK_ESCAPE);
    headless::ClearDrawLog();
    EXPECT_TRUE(screen.HandleCommand(CMD_FRONT_OFFICE_SALARIES));
    EXPECT_TRUE(Drawn(m_team.GetName() + " Salaries"));
    // The log was cleared just before, so this title shows that the front office was drawn again
    // after the report.
    EXPECT_TRUE(Drawn(m_team.GetName() + " Front Office"));
    headless::Key(VK_ESCAPE);
    headless::ClearDrawLog();
    EXPECT_TRUE(screen.HandleCommand(CMD_FRONT_OFFICE_FINANCES));
    EXPECT_TRUE(Drawn(m_team.GetName() + " Financials"));

    // A row that cannot be edited says so; Escape then leaves the screen.
    headless::Key(VK_RETURN);
    headless::ClearDrawLog();
    EXPECT_TRUE(screen.HandleCommand(CMD_FRONT_OFFICE_NOT_EDITABLE));
    EXPECT_TRUE(Drawn("This cannot be edited !"));
    headless::Key(VK_ESCAPE);
    // Set to something other than CMD_CLOSE, so the value checked after Run must come from the
    // Escape.
    g_command = CMD_TEAM_FRONT_OFFICE;
    screen.Run();
    EXPECT_EQ(g_command, CMD_CLOSE);
}
