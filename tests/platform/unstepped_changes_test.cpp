// The open league's folder is changed only inside steps: the file layer notes every change made
// there with no step open over it, and each test binary fails the test that made one.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "platform/stepguard.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"

namespace {

class UnsteppedChangesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_program.WriteFile("car.lg/Teams.dat", std::string(64, 'x'));
        m_program.WriteFile("other.lg/Teams.dat", std::string(64, 'x'));
        m_program.WriteFile("car.lg/news/tnews1.txt", "");
        GuardFolderChanges(m_program / "car.lg", this);
    }
    void TearDown() override { StopGuardingFolder(this); }

    std::string League(const std::string& name) const { return m_program / ("car.lg/" + name); }

    CTempProgramFolder m_program{"car.lg"};
};

TEST_F(UnsteppedChangesTest, EveryKindOfChangeOutsideAStepIsNotedOnce) {
    ASSERT_EQ(GuardedFolder(), m_program / "car.lg/");
    EXPECT_TRUE(WriteRecord(League("Teams.dat"), 8, "ab", 2));
    EXPECT_TRUE(WriteRecord(League("Teams.dat"), 16, "cd", 2));
    EXPECT_TRUE(WriteWholeFileAtomic(League("league.dat"), "league"));
    EXPECT_TRUE(AppendToFile(League("news/tnews1.txt"), "line\n"));
    EXPECT_TRUE(CreateFolder(League("BOX")));
    EXPECT_TRUE(RemoveFile(League("league.dat")));
    const std::vector<std::string> noted = filetest::TakeUnsteppedChanges();
    const std::vector<std::string> expected = {
        ResolvePath(League("Teams.dat")), ResolvePath(League("league.dat")),
        ResolvePath(League("news/tnews1.txt")), ResolvePath(League("BOX"))};
    for (const std::string& path : expected)
        EXPECT_NE(std::find(noted.begin(), noted.end(), path), noted.end()) << path;
    // Teams.dat twice, league.dat written then removed: each path once.
    EXPECT_EQ(std::count(noted.begin(), noted.end(), ResolvePath(League("Teams.dat"))), 1);
    EXPECT_EQ(std::count(noted.begin(), noted.end(), ResolvePath(League("league.dat"))), 1);
}

TEST_F(UnsteppedChangesTest, ChangesInAStepOutsideTheFolderOrLaidOutAreNot) {
    {
        CFileStep step(m_program / "car.lg", "The test step was interrupted and has been undone.");
        EXPECT_TRUE(WriteRecord(League("Teams.dat"), 8, "ab", 2));
        EXPECT_TRUE(WriteWholeFileAtomic(League("league.dat"), "league"));
        EXPECT_TRUE(step.Commit());
    }
    // Another folder, and a step over another folder than the one written.
    EXPECT_TRUE(WriteRecord(m_program / "other.lg/Teams.dat", 0, "ab", 2));
    EXPECT_TRUE(WriteWholeFileAtomic(m_program / "setup.dat", "car.lg"));
    {
        CLayingOutLeague layingOut;
        EXPECT_TRUE(WriteRecord(League("Teams.dat"), 0, "ab", 2));
    }
    EXPECT_TRUE(filetest::TakeUnsteppedChanges().empty());
    {
        CFileStep step(m_program / "other.lg", "The test step was interrupted and has been undone.");
        EXPECT_TRUE(WriteRecord(League("Teams.dat"), 8, "ab", 2));
        EXPECT_TRUE(step.Commit());
    }
    EXPECT_EQ(filetest::TakeUnsteppedChanges(), std::vector<std::string>{ResolvePath(League("Teams.dat"))});
}

TEST_F(UnsteppedChangesTest, AnotherOwnerTakesTheFolderAndOnlyTheOwnerLetsGo) {
    int other = 0;
    GuardFolderChanges(m_program / "other.lg", &other);
    StopGuardingFolder(this);
    EXPECT_EQ(GuardedFolder(), m_program / "other.lg/");
    EXPECT_TRUE(WriteRecord(League("Teams.dat"), 8, "ab", 2));
    EXPECT_TRUE(filetest::TakeUnsteppedChanges().empty());
    StopGuardingFolder(&other);
    EXPECT_TRUE(GuardedFolder().empty());
    EXPECT_TRUE(WriteRecord(m_program / "other.lg/Teams.dat", 0, "ab", 2));
    EXPECT_TRUE(filetest::TakeUnsteppedChanges().empty());
}

// A new league made under a hidden name: its writes are the making's, even once a league read
// from it names the folder; under its final name it is guarded.
TEST_F(UnsteppedChangesTest, AFolderBeingMadeIsNotGuardedUntilItHasItsName) {
    int made = 0;
    ASSERT_TRUE(CreateFolder(m_program / ".new.lg.new"));
    BeginMakingFolder(m_program / ".new.lg.new");
    GuardFolderChanges(m_program / ".new.lg.new", &made);
    EXPECT_TRUE(GuardedFolder().empty());
    EXPECT_TRUE(WriteWholeFileAtomic(m_program / ".new.lg.new/league.dat", "league"));
    EXPECT_TRUE(filetest::TakeUnsteppedChanges().empty());
    EndMakingFolder();
    ASSERT_TRUE(RenamePath(m_program / ".new.lg.new", m_program / "new.lg"));
    GuardFolderChanges(m_program / "new.lg", &made);
    EXPECT_TRUE(WriteWholeFileAtomic(m_program / "new.lg/league.dat", "league"));
    EXPECT_EQ(filetest::TakeUnsteppedChanges(),
              std::vector<std::string>{ResolvePath(m_program / "new.lg/league.dat")});
    StopGuardingFolder(&made);
}

TEST_F(UnsteppedChangesTest, TheCheckFailsTheTestNamingTheFile) {
    EXPECT_TRUE(WriteRecord(League("Teams.dat"), 8, "ab", 2));
    EXPECT_NONFATAL_FAILURE(CheckNoUnsteppedChanges(), "car.lg/Teams.dat");
    // Taken by the check: the test itself ends clean.
    CheckNoUnsteppedChanges();
}

} // namespace
