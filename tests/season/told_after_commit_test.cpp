// What a command asks comes before its step opens and what it tells once its step holds: an
// internet league's export question once for the command (a game played from the calendar, a
// simulated day, a simulated week) with no step open, its results written in the games' step
// and "Results saved to" said once it has committed; and a step that fails says why, even one
// whose only writes come from its commit's compare.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "StepLeagueFixture.h"
#include "engine/ExportResults.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "season/CalendarScreen.h"
#include "setup/CommissionerTools.h"
#include "support/RecordingLeagueUi.h"
#include "support/WriteFailure.h"

namespace {
namespace fs = std::filesystem;

const char* const EXPORT_QUESTION = "Export the results to a file ?";

class ToldAfterCommitTest : public CStepLeagueFixture {};

TEST_F(ToldAfterCommitTest, AnInternetLeaguesCommandAsksOnceAndItsResultsGoWithItsGames) {
    BuildInternetLeagueOnDay92();
    fs::copy(m_folder, m_pristine.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The day holds two games; the week (to its Monday) runs two days of them.
    const struct {
        const char* name;
        int command;
        std::size_t games;
    } commands[] = {
        {"a game simulated from the calendar", CMD_SIM_GAME_BASE + FirstGameSlot(92), 1},
        {"Simulate DAY", CMD_SIM_DAY, 2},
        {"Simulate WEEK", CMD_SIM_WEEK, 4},
    };
    for (const bool yes : {true, false}) {
        for (const auto& command : commands) {
            SCOPED_TRACE(std::string(command.name) + (yes ? ", exported" : ", not exported"));
            Restore();
            CRecordingLeagueUi ui;
            ui.ScriptYesNo(yes);
            {
                CCalendarScreen calendar(MakeNoDrawCalendarDisplay());
                calendar.HandleCommand(command.command);
            }
            std::vector<std::string> exported;
            for (const std::string& name : ListFolder(LeaguePath("EXPIMP")))
                exported.push_back(LeaguePath("EXPIMP/" + name));
            ASSERT_EQ(exported.size(), yes ? command.games : 0u);
            // One question before anything of the command, one message once it holds.
            std::vector<std::string> said;
            for (const CLeagueUiEvent& event : ui.Events()) {
                EXPECT_FALSE(event.stepOpen) << event.line1;
                if (event.kind == CLeagueUiEvent::YES_NO)
                    said.push_back("? " + event.line1);
                else if (event.kind == CLeagueUiEvent::MESSAGE)
                    said.push_back(event.line1 + "|" + event.line2);
            }
            std::vector<std::string> expected = {std::string("? ") + EXPORT_QUESTION};
            if (yes && command.games == 1)
                expected.push_back("Results saved to|" + exported.front());
            else if (yes)
                expected.push_back("Results of " + std::to_string(command.games) + " games saved to|" +
                                   LeaguePath("EXPIMP"));
            EXPECT_EQ(said, expected);
            EXPECT_FALSE(HasAfterCommits());
        }
    }
    Restore();
}

// Reset Injuries & Fatigue changes the players in memory alone: the commit's compare writes
// them. On a read-only folder the compare's first open fails, and the one message names why.
TEST_F(ToldAfterCommitTest, ACompareOnlyStepOnAReadOnlyFolderNamesTheReason) {
    Build(CTestLeagueSpec{});
    {
        CLayingOutLeague layingOut;
        for (int i = 0; i < 5; ++i)
            g_allPlayers[static_cast<std::size_t>(i)]->m_injuryDays = 10;
        ASSERT_TRUE(SaveAllPlayers());
    }
    const std::map<std::string, uint64_t> before = FolderDigests(m_folder);
    m_ui.ClearEvents();
    {
        CReadOnlyFolder readOnly(m_folder);
        RunCommissionerCommand(SETUP_RESET_INJURIES);
    }
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Could not save file :|players.dat (writing it is not "
                                                        "permitted). The last change in League Setup has been "
                                                        "undone."});
    EXPECT_EQ(FolderDigests(m_folder), before);
    // The league in memory is the folder's again.
    EXPECT_EQ(g_allPlayers[0]->m_injuryDays, 10);
}

} // namespace
