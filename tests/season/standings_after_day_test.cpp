// The standings a simulated day stores are the ones every later look works out: the structure
// editor opened right after a day shows the stored standings team by team, and writes nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "StepLeagueFixture.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/random.h"
#include "season/CalendarScreen.h"
#include "setup/LeagueStructureEditor.h"
#include "ui/commands.h"

namespace {
class StandingsAfterADay : public CStepLeagueFixture {};

// Divisions of five: after the first days many teams share a record behind the lead, and
// their places follow from the direction the standings are sorted from.
TEST_F(StandingsAfterADay, TheStructureEditorOpenedAfterASimulatedDayChangesNoByte) {
    CTestLeagueSpec spec;
    spec.m_teamCount = 30;
    spec.m_divisionsPerLeague = 3;
    Build(spec);
    GoToDay(92);
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(g_league->Save());
    }
    SeedRandom(3);
    for (int day = 1; day <= 2; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        {
            CCalendarScreen screen(MakeNoDrawCalendarDisplay());
            screen.HandleCommand(CMD_SIM_DAY);
        }
        ASSERT_TRUE(m_ui.Messages().empty()) << ::testing::PrintToString(m_ui.Messages());
        const std::map<std::string, uint64_t> before = FolderDigests(m_folder);
        filetest::StartJournal();
        {
            CLeagueStructureEditor editor;
            editor.Redraw();
            // The standings it works out are the day's, team by team.
            for (const auto& entry : editor.m_teamLists)
                for (const auto& list : entry)
                    for (const auto& shown : list) {
                        CTeam stored;
                        stored.Load(shown->m_number);
                        EXPECT_EQ(shown->m_divisionPlace, stored.m_divisionPlace) << stored.GetName();
                        EXPECT_EQ(shown->m_gamesBehind, stored.m_gamesBehind) << stored.GetName();
                        EXPECT_EQ(shown->m_magicNumber, stored.m_magicNumber) << stored.GetName();
                    }
        }
        const std::vector<CFileWriteEvent> writes = filetest::TakeJournal();
        filetest::StopJournal();
        for (const CFileWriteEvent& write : writes)
            ADD_FAILURE() << "written: " << write.path << " at " << write.offset;
        EXPECT_EQ(FolderDigests(m_folder), before);
    }
}
} // namespace
