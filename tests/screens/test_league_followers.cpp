// What waits to follow a league's committed steps (AfterCommit: a message, a question) belongs to
// that league: a league opened or made in its place never runs it; a league whose making fails
// leaves the one before current, and what waited for it runs still.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/SeasonFeats.h"
#include "platform/paths.h"
#include "screens/PickLists.h"
#include "setup/NewLeagueFolder.h"
#include "setup/TestLeagueBuilder.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"

namespace fs = std::filesystem;

namespace {

class LeagueFollowersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        m_league = std::make_unique<CTestLeague>(CTestLeagueSpec{});
        ASSERT_TRUE(m_league->IsBuilt());
        // A second league beside it, the first staying the current one.
        CTestLeagueSpec spec;
        spec.m_seed = 2;
        spec.m_teamCount = 6;
        spec.m_writeProgramFiles = false;
        spec.m_leagueName = "Second League";
        ASSERT_TRUE(BuildTestLeague(spec, "other.lg"));
        g_leagueFolder = "test.lg";
        g_league = std::make_unique<CLeague>();
        g_specialFeats = std::make_unique<CSpecialFeats>();
        g_league->Load();
        LoadAllPlayers();
    }

    // A step of the current league that commits and leaves `said` to follow it.
    static void CommitWithFollower(std::vector<std::string>& told, const std::string& said) {
        CLeagueStep step("The last change of the league was interrupted and has been undone.");
        AfterCommit([&told, said] { told.push_back(said); });
        EXPECT_TRUE(step.Commit());
    }

    // A new league made of a copy of other.lg; its step leaves a follower of its own, and the
    // making fails at its end when `fails`.
    static CNewLeagueFolderResult MakeLeague(const std::string& name, std::vector<std::string>& told, bool fails) {
        CNewLeagueKind kind;
        kind.m_name = name;
        kind.m_fillFolder = [](const std::string& folder) {
            fs::copy(ProgramPath("other.lg"), folder, fs::copy_options::recursive);
            return std::string();
        };
        kind.m_steps = [&told, fails] {
            g_league->Load();
            LoadAllPlayers();
            CommitWithFollower(told, "of the new league");
            return !fails;
        };
        return NewLeagueFolder(kind);
    }

    CHeadlessDisplay m_display;
    CRecordingLeagueUi m_ui;
    std::unique_ptr<CTestLeague> m_league;
};

TEST_F(LeagueFollowersTest, AnotherLeagueOpenedRunsNothingOfTheOneBefore) {
    std::vector<std::string> told;
    CommitWithFollower(told, "of test.lg");
    ASSERT_TRUE(HasAfterCommits());
    ASSERT_TRUE(OpenLeague("other.lg"));
    EXPECT_FALSE(HasAfterCommits());
    RunAfterCommits();
    EXPECT_TRUE(told.empty()) << ::testing::PrintToString(told);
}

TEST_F(LeagueFollowersTest, ALeagueMadeRunsOnlyItsOwnAndOneNotMadeGivesTheOldOnesBack) {
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "the making fails" : "made");
        ASSERT_EQ(g_leagueFolder, "test.lg");
        std::vector<std::string> told;
        CommitWithFollower(told, "of test.lg");
        const CNewLeagueFolderResult made = MakeLeague(fails ? "failed" : "made", told, fails);
        EXPECT_EQ(made.m_outcome, fails ? ENewLeagueOutcome::STEPS_FAILED : ENewLeagueOutcome::CREATED);
        EXPECT_EQ(g_leagueFolder, fails ? "test.lg" : "made.lg");
        RunAfterCommits();
        EXPECT_EQ(told, std::vector<std::string>{fails ? "of test.lg" : "of the new league"});
    }
}

} // namespace
