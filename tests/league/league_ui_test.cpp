// The league panel seam: the silent default and the recording stand-in tests rely on.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "league/LeagueUi.h"
#include "support/RecordingLeagueUi.h"

namespace {

TEST(LeagueUi, TheDefaultShowsNothingAndAnswersNo) {
    ASSERT_EQ(g_leagueUi, &DefaultLeagueUi());
    g_leagueUi->ShowProgressWait("LOADING LEAGUE", 50);
    g_leagueUi->ShowMessage("a", "b");
    EXPECT_FALSE(g_leagueUi->AskYesNo("Make him available for rookie draft ?", ""));
    EXPECT_EQ(g_leagueUi->ChooseNewPlayerPosition(), 0);
}

TEST(LeagueUi, TheRecorderAnswersFromItsScriptAndPutsTheDefaultBack) {
    {
        CRecordingLeagueUi ui;
        EXPECT_EQ(g_leagueUi, &ui);
        ui.ScriptYesNo(true);
        ui.ScriptNewPlayerPosition(10);
        ShowSaveFailure("league/players.dat");
        EXPECT_TRUE(g_leagueUi->AskYesNo("Q1", "Q2"));
        EXPECT_EQ(g_leagueUi->ChooseNewPlayerPosition(), 10);
        g_leagueUi->ShowPleaseWait("Saving League");
        EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Could not save file :|league/players.dat"});
        ASSERT_EQ(ui.Events().size(), 4u);
        EXPECT_EQ(ui.Events()[1].kind, CLeagueUiEvent::YES_NO);
        EXPECT_EQ(ui.Events()[3].line1, "Saving League");
    }
    EXPECT_EQ(g_leagueUi, &DefaultLeagueUi());
}

TEST(LeagueUi, AnUnscriptedQuestionFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            CRecordingLeagueUi ui;
            EXPECT_FALSE(g_leagueUi->AskYesNo("DO YOU WANT TO QUIT?", ""));
        },
        "unscripted question");
    EXPECT_NONFATAL_FAILURE(
        {
            CRecordingLeagueUi ui;
            EXPECT_EQ(g_leagueUi->ChooseNewPlayerPosition(), 0);
        },
        "unscripted position");
}

} // namespace
