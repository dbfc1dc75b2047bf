// The questions asked before a run of days whose two answers both play ("Stop before playoffs
// ?", an internet league's "Export the results to a file ?"): no answer (Escape, a window close,
// the end asked) plays nothing and leaves the league folder byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "StepLeagueFixture.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "platform/digest.h"
#include "season/CalendarScreen.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"

namespace {

class UnansweredRunQuestionTest : public CStepLeagueFixture {};

TEST_F(UnansweredRunQuestionTest, NoAnswerPlaysNothing) {
    BuildInternetLeagueOnDay92();
    const int slot = FirstGameSlot(92);
    ASSERT_GE(slot, 0);
    const std::string exportQuestion = "Export the results to a file ?";
    struct CCase {
        const char* name;
        int command;
        bool internet;
        // The answers before the one left unanswered, and the question left.
        int yesBefore;
        std::string unanswered;
    };
    const CCase cases[] = {
        {"season", CMD_SIM_SEASON, false, 0, "Stop before playoffs ?"},
        {"season of an internet league", CMD_SIM_SEASON, true, 1, exportQuestion},
        {"day", CMD_SIM_DAY, true, 0, exportQuestion},
        {"week", CMD_SIM_WEEK, true, 0, exportQuestion},
        {"month", CMD_SIM_MONTH, true, 0, exportQuestion},
        {"a single game", CMD_SIM_GAME_BASE + slot, true, 0, exportQuestion},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        {
            CLayingOutLeague layingOut;
            g_league->m_isInternetLeague = c.internet ? 1 : 0;
            ASSERT_TRUE(g_league->Save());
        }
        const std::map<std::string, uint64_t> before = FolderDigests(m_folder);
        m_ui.ClearEvents();
        for (int i = 0; i < c.yesBefore; ++i)
            m_ui.ScriptYesNo(true);
        m_ui.ScriptAnswer(EAnswer::CANCELLED);
        {
            CCalendarScreen screen(MakeNoDrawCalendarDisplay());
            screen.HandleCommand(c.command);
        }
        EXPECT_EQ(FolderDigests(m_folder), before);
        EXPECT_EQ(g_league->m_dayNumber, 92);
        // The run was reached: its question was asked, and it was the last thing shown.
        ASSERT_FALSE(m_ui.Events().empty());
        const CLeagueUiEvent& last = m_ui.Events().back();
        EXPECT_EQ(last.kind, CLeagueUiEvent::YES_NO);
        EXPECT_EQ(last.line1.empty() ? last.line2 : last.line1, c.unanswered);
        EXPECT_EQ(last.value, -1);
    }
}

} // namespace
