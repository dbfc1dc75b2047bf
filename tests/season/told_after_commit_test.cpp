// What a command tells, and what it asks on from, comes once its step holds: an internet
// league's export question after the game's step (a game played from the calendar, a simulated
// day, a simulated week) with no step open, its "Results saved to" after the export's own step;
// and a step that fails says why, even one whose only writes come from its commit's compare.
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

// Answers every export question Yes; every other question is the script's.
class CExportingUi : public CRecordingLeagueUi {
public:
    bool AskYesNo(const std::string& line1, const std::string& line2) override {
        if (line1 == EXPORT_QUESTION)
            ScriptYesNo(true);
        return CRecordingLeagueUi::AskYesNo(line1, line2);
    }
};

class ToldAfterCommitTest : public CStepLeagueFixture {};

TEST_F(ToldAfterCommitTest, AnInternetLeaguesGamesAreOfferedForExportOnceTheirStepHolds) {
    Build(CTestLeagueSpec{});
    GoToDay(92);
    {
        CLayingOutLeague layingOut;
        g_league->m_isInternetLeague = 1;
        ASSERT_TRUE(g_league->Save());
    }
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
    for (const auto& command : commands) {
        SCOPED_TRACE(command.name);
        Restore();
        CExportingUi ui;
        {
            CCalendarScreen calendar(MakeNoDrawCalendarDisplay());
            calendar.HandleCommand(command.command);
        }
        // Each game's question, then what its export says, with no step open.
        std::vector<std::string> exported;
        for (const std::string& name : ListFolder(LeaguePath("EXPIMP")))
            exported.push_back(LeaguePath("EXPIMP/" + name));
        ASSERT_EQ(exported.size(), command.games);
        std::vector<std::string> saved;
        int questions = 0;
        for (const CLeagueUiEvent& event : ui.Events()) {
            EXPECT_FALSE(event.stepOpen) << event.line1;
            if (event.kind == CLeagueUiEvent::YES_NO) {
                EXPECT_EQ(event.line1, EXPORT_QUESTION);
                ++questions;
            } else if (event.kind == CLeagueUiEvent::MESSAGE) {
                EXPECT_EQ(event.line1, "Results saved to");
                EXPECT_EQ(questions, static_cast<int>(saved.size()) + 1) << "told before it was asked for";
                saved.push_back(event.line2);
            }
        }
        EXPECT_EQ(questions, static_cast<int>(exported.size()));
        std::sort(saved.begin(), saved.end());
        std::sort(exported.begin(), exported.end());
        EXPECT_EQ(saved, exported);
        EXPECT_FALSE(HasAfterCommits());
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
