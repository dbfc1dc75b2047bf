// The commissioner check: when it asks, and what a wrong answer shows.
#include <gtest/gtest.h>

#include "league/League.h"
#include "league/password.h"
#include "setup/CommissionerCheck.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"

// Walks the check through its two silent cases and then through four answers to its prompt. A
// league outside internet mode and an internet league with an empty password both pass with no
// event recorded. With both conditions met, a scripted answer decides, and a refusal adds one
// message.
TEST(CommissionerCheck, AsksOnlyInAnInternetLeagueWithAPassword) {
    CTestLeague league(2);
    CRecordingLeagueUi ui;
    const struct {
        bool internet;
        const char* password;
    } silent[] = {{false, "boss"}, {true, ""}};
    for (const auto& c : silent) {
        league->m_isInternetLeague = c.internet;
        ScramblePassword(c.password, league->m_commissionerPassword);
        EXPECT_TRUE(PassesCommissionerCheck("Please enter Password :"));
    }
    EXPECT_TRUE(ui.Events().empty());

    league->m_isInternetLeague = 1;
    ScramblePassword("Boss", league->m_commissionerPassword);
    const struct {
        const char* answer;
        bool passes;
    } answers[] = {{"Boss", true}, {"boss", false}, {"", false}, {"Boss ", false}};
    // The comparison is exact: other case, an empty answer and a trailing space all fail. The bar
    // in the expected message separates its two lines, the second empty.
    for (const auto& c : answers) {
        ui.ClearEvents();
        ui.ScriptPassword(c.answer);
        EXPECT_EQ(PassesCommissionerCheck("Please enter Password:"), c.passes) << c.answer;
        ASSERT_FALSE(ui.Events().empty());
        EXPECT_EQ(ui.Events()[0].kind, CLeagueUiEvent::PASSWORD);
        EXPECT_EQ(ui.Events()[0].line1, "Please enter Password:");
        EXPECT_EQ(ui.Messages(),
                  c.passes ? std::vector<std::string>{} : std::vector<std::string>{"Incorrect Password !|"});
    }
}
