// The league panel seam: the silent default and the recording stand-in tests rely on.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "league/LeagueUi.h"
#include "support/RecordingLeagueUi.h"

namespace {

TEST(LeagueUi, TheDefaultShowsNothingAndAnswersNo) {
    ASSERT_EQ(g_leagueUi, &DefaultLeagueUi());
    g_leagueUi->ShowProgressWait("LOADING LEAGUE", 50);
    g_leagueUi->ShowMessage("a", "b");
    EXPECT_FALSE(g_leagueUi->AskYesNo("Make him available for rookie draft ?", ""));
    EXPECT_EQ(g_leagueUi->ChooseNewPlayerPosition(), 0);
    // Nobody types: a prompt is no answer, never an empty value in its place.
    EXPECT_EQ(g_leagueUi->PromptForText("Enter new name:", ""), std::nullopt);
    EXPECT_EQ(g_leagueUi->PromptForNumber("Enter number of games:", ""), std::nullopt);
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

// The one number prompt: a cancel is no number and says nothing; a text that is no number
// (the empty one too) is refused with a message; a number is read as atoi reads it.
TEST(LeagueUi, TheNumberPromptRefusesATextThatIsNoNumber) {
    struct CCase {
        std::optional<std::string> typed;
        std::optional<int> number;
        const char* refusal; // the message's second line, null when none
    };
    const CCase cases[] = {
        {"72", 72, nullptr},
        {"  -3", -3, nullptr},
        {"+5", 5, nullptr},
        {"12 games", 12, nullptr},
        {"99999999999", 2147483647, nullptr},
        {std::nullopt, std::nullopt, nullptr},
        {"", std::nullopt, "Nothing was typed."},
        {"   ", std::nullopt, "\"   \" is no number."},
        {"Mar", std::nullopt, "\"Mar\" is no number."},
        {"-", std::nullopt, "\"-\" is no number."},
        {".5", 0, nullptr},
    };
    for (const CCase& c : cases) {
        CRecordingLeagueUi ui;
        ui.ScriptText(c.typed);
        EXPECT_EQ(g_leagueUi->PromptForNumber("Enter number :", ""), c.number) << c.typed.value_or("(cancel)");
        const std::vector<std::string> expected =
            c.refusal ? std::vector<std::string>{std::string(NUMBER_REFUSED_LINE1) + "|" + c.refusal}
                      : std::vector<std::string>{};
        EXPECT_EQ(ui.Messages(), expected) << c.typed.value_or("(cancel)");
    }
    // A decimal or a date keeps its text for its reader.
    for (const std::string typed : {".976", "0.310", "4,13,1951"}) {
        CRecordingLeagueUi ui;
        ui.ScriptText(typed);
        EXPECT_EQ(g_leagueUi->PromptForNumberText("Enter fielding pct. :", ""), typed);
        EXPECT_TRUE(ui.Messages().empty()) << typed;
    }
}

} // namespace
