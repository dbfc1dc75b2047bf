// A league that cannot be written (its folder lost for a while and put back, the league awaiting
// its rollback) takes nothing of a step, whoever writes in it and whether or not the writer asked
// Failed() first: a player saved in place (players.dat kept by the run, or too large for it, as a
// league grown to 10,000 players is), the league's record, a line of news, a report written
// whole. The step fails at the first change it is asked, the folder stays byte for byte as it was,
// and the user is told once why.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <map>
#include <string>

#include "StepLeagueFixture.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "support/LostLeagueFolder.h"
#include "support/TestLimit.h"

namespace {
class RefusedWritesTest : public CStepLeagueFixture {};

// players.dat too large for the run to keep, for as long as it lives.
class CPlayersPastTheRunLimit : public CTestLimit<filetest::SetRunFileLimit> {
public:
    CPlayersPastTheRunLimit() : CTestLimit(PLAYER_RECORD_SIZE) {}
};
} // namespace

TEST_F(RefusedWritesTest, AStepOverALeagueAwaitingItsRollbackWritesNothingWhoeverWrites) {
    Build(CTestLeagueSpec{});
    LoseTheLeagueFolderForAWhile();
    const std::map<std::string, uint64_t> before = FolderDigests(m_folder);
    const struct {
        const char* name;
        std::function<bool()> write;
    } writers[] = {
        {"a player saved in place",
         [] {
             CPlayer& player = *g_allPlayers[0];
             player.Record().m_age = static_cast<int16_t>(player.Record().m_age + 1);
             return player.Save(player.Record().m_id);
         }},
        {"the league's record saved",
         [] {
             ++g_league->m_dayNumber;
             return g_league->Save();
         }},
        {"a line of the league's news appended",
         [] { return AppendToFile(LeaguePath("NEWS/lnews.txt"), "a line of news\n"); }},
        {"a report written whole",
         [] { return WriteWholeFileUnsynced(LeaguePath("NEWS/report.txt"), "report"); }},
    };
    for (const bool pastTheLimit : {false, true})
        for (const auto& writer : writers) {
            SCOPED_TRACE(std::string(writer.name) + (pastTheLimit ? ", players.dat too large to keep" : ""));
            std::optional<CPlayersPastTheRunLimit> limit;
            if (pastTheLimit)
                limit.emplace();
            m_ui.ClearEvents();
            {
                CLeagueStep step("The refused write was interrupted and has been undone.");
                EXPECT_FALSE(writer.write());
                EXPECT_TRUE(HasFileStepFailed());
                EXPECT_EQ(FileStepFailure().error, EEXIST);
                EXPECT_FALSE(step.Commit());
            }
            EXPECT_EQ(FolderDigests(m_folder), before);
            EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{LostLeagueFolderMessage(g_leagueFolder)});
            // Not saved again by the next one.
            ReloadLeagueFromFolder();
        }
}
