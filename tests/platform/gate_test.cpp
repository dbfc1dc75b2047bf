// The one gate every change of a league folder passes: a folder that takes no change (a step
// refused its changes, a folder whose failed step could not be undone) refuses each kind of
// change at the moment it is asked, whether the change would go to the disk at once or wait for
// the commit: the step fails then, naming the file and the cause, and nothing reaches the folder,
// nor does anything the step held before its refusal. What a commit writes of a file too large
// to keep after a mid-step flush is compared with what the disk holds then.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "support/FolderEntries.h"
#include "support/TempFolder.h"
#include "support/TestLimit.h"

namespace {
namespace fs = std::filesystem;

constexpr const char* GATED_UNDONE = "The gated step was interrupted and has been undone.";
constexpr std::size_t GATED_RECORD = 64;
constexpr int GATED_KEPT_RECORDS = 8;
constexpr int GATED_BIG_RECORDS = 64;

// A limit of the run's kept files that keeps records.dat and not big.dat, as a league of 10,000
// players passes the real one; put back as the test ends.
struct CGatedRunLimits {
    CTestLimit<filetest::SetRunFileLimit> run{16 * GATED_RECORD};
    CTestLimit<filetest::SetHeldUnkeptLimit> held{std::size_t{16} << 20};
};

std::string GatedRecords(char fill, int count) {
    return std::string(static_cast<std::size_t>(count) * GATED_RECORD, fill);
}

void FillGatedFolder(const CTempFolder& dir) {
    dir.WriteFile("lg/records.dat", GatedRecords('r', GATED_KEPT_RECORDS));
    dir.WriteFile("lg/big.dat", GatedRecords('b', GATED_BIG_RECORDS));
    dir.WriteFile("lg/whole.dat", "old whole");
    dir.WriteFile("lg/news/lnews.txt", "the league's news\n");
    fs::create_directories(dir / "lg/box");
}

struct CChangeKind {
    const char* name;
    std::function<bool(const std::string& lg)> change;
    const char* path; // the file the failure names, inside lg
};

// Each kind of change a step makes of its folder, the held ones among them (a record of a kept
// file or of one too large to keep, a commit's compare of records, an append, an emptying, a
// whole text).
const std::vector<CChangeKind>& ChangeKinds() {
    static const std::string record(GATED_RECORD, 'X');
    static const std::vector<CChangeKind> kinds = {
        {"a whole file replaced",
         [](const std::string& lg) {
             return WriteWholeFileAtomic(lg + "/whole.dat", std::string("new whole"));
         },
         "whole.dat"},
        {"a whole text held for the commit",
         [](const std::string& lg) { return WriteWholeFileUnsynced(lg + "/box/box1.txt", "box score"); },
         "box/box1.txt"},
        {"a file created empty", [](const std::string& lg) { return CreateEmptyFile(lg + "/box/log1.txt"); },
         "box/log1.txt"},
        {"a stream opened for writing",
         [](const std::string& lg) {
             std::FILE* file = OpenFile(lg + "/news/report.txt", "w");
             if (file != nullptr)
                 std::fclose(file);
             return file != nullptr;
         },
         "news/report.txt"},
        {"a folder created", [](const std::string& lg) { return CreateFolder(lg + "/html"); }, "html"},
        {"a file removed", [](const std::string& lg) { return RemoveFile(lg + "/whole.dat"); }, "whole.dat"},
        {"a file renamed",
         [](const std::string& lg) { return RenamePath(lg + "/whole.dat", lg + "/renamed.dat"); },
         "renamed.dat"},
        {"a record in place of a kept file",
         [](const std::string& lg) {
             return WriteRecord(lg + "/records.dat", 2 * GATED_RECORD, record.data(), GATED_RECORD);
         },
         "records.dat"},
        {"records of a kept file compared and written",
         [](const std::string& lg) {
             const std::string records = GatedRecords('r', GATED_KEPT_RECORDS - 1) + record;
             return CRecordWriter(lg + "/records.dat")
                 .WriteEach(0, GATED_RECORD, GATED_KEPT_RECORDS, [&](int i) {
                     return records.data() + static_cast<std::size_t>(i) * GATED_RECORD;
                 });
         },
         "records.dat"},
        {"a record in place of a file too large to keep",
         [](const std::string& lg) {
             return WriteRecord(lg + "/big.dat", 5 * GATED_RECORD, record.data(), GATED_RECORD);
         },
         "big.dat"},
        {"an append", [](const std::string& lg) { return AppendToFile(lg + "/news/lnews.txt", "a line\n"); },
         "news/lnews.txt"},
    };
    return kinds;
}

class GateTest : public ::testing::Test {
protected:
    void SetUp() override {
        FillGatedFolder(m_dir);
        InvalidatePathCache();
        m_lg = ResolvePath(m_dir / "lg");
    }
    void TearDown() override {
        filetest::FailWritesFrom(-1, 0);
        RollBackFileStep(m_lg);
    }

    // Blocks the folder: a step whose write fails, and whose rollback cannot be written either.
    void Block() {
        {
            CFileStep step(m_lg, GATED_UNDONE);
            ASSERT_TRUE(WriteWholeFileAtomic(m_lg + "/whole.dat", std::string("half a step")));
            filetest::FailWritesFrom(0, EIO);
            WriteRecord(m_lg + "/records.dat", 0, "failed", 6);
            EXPECT_FALSE(step.Commit());
        }
        filetest::FailWritesFrom(-1, 0);
        ASSERT_EQ(LastFileStepEnd(), EFileStepEnd::NOT_UNDONE);
        ASSERT_TRUE(fs::exists(m_dir / "lg/undo.jnl"));
    }

    // The change is refused as it is asked, the step failing then with the gate's cause and the
    // file, and nothing reaches the folder, at the change or at the commit.
    void ExpectRefusedInStep(const CChangeKind& kind, bool refuse) {
        const std::map<std::string, std::string> before = FolderEntries(m_dir.Path());
        {
            const CGatedRunLimits limits;
            CFileStep step(m_lg, GATED_UNDONE);
            if (refuse)
                RefuseFileStepChanges();
            EXPECT_FALSE(kind.change(m_lg));
            EXPECT_TRUE(HasFileStepFailed());
            EXPECT_EQ(FileStepFailure().path, m_lg + "/" + kind.path);
            EXPECT_EQ(FileStepFailure().error, EEXIST) << WriteErrorText(FileStepFailure().error);
            EXPECT_FALSE(step.Commit());
        }
        EXPECT_EQ(FolderEntries(m_dir.Path()), before);
    }

    CTempFolder m_dir;
    std::string m_lg;
};
} // namespace

TEST_F(GateTest, ARefusedStepRefusesEveryKindOfChangeAsItIsAsked) {
    for (const CChangeKind& kind : ChangeKinds()) {
        SCOPED_TRACE(kind.name);
        ExpectRefusedInStep(kind, true);
        EXPECT_EQ(LastFileStepEnd(), EFileStepEnd::UNDONE);
        EXPECT_FALSE(fs::exists(m_dir / "lg/undo.jnl"));
    }
    // The refusal ends with its step: the next one writes.
    {
        CFileStep step(m_lg, GATED_UNDONE);
        EXPECT_TRUE(AppendToFile(m_lg + "/news/lnews.txt", "a line\n"));
        EXPECT_TRUE(step.Commit());
    }
    EXPECT_EQ(m_dir.ReadFile("lg/news/lnews.txt"), "the league's news\na line\n");
}

TEST_F(GateTest, AFolderWhoseRollbackFailedRefusesEveryKindOfChangeInAStepOrOutside) {
    Block();
    for (const CChangeKind& kind : ChangeKinds()) {
        SCOPED_TRACE(kind.name);
        ExpectRefusedInStep(kind, false);
        const std::map<std::string, std::string> before = FolderEntries(m_dir.Path());
        EXPECT_FALSE(kind.change(m_lg));
        EXPECT_EQ(LastWriteError(m_lg + "/" + kind.path), EEXIST);
        EXPECT_EQ(FolderEntries(m_dir.Path()), before);
    }
    // Once the rollback succeeds, the folder is as it was and takes changes again.
    EXPECT_EQ(RollBackFileStep(m_lg).result, CFileStepRollback::EResult::UNDONE);
    EXPECT_EQ(m_dir.ReadFile("lg/whole.dat"), "old whole");
    EXPECT_TRUE(AppendToFile(m_lg + "/news/lnews.txt", "a line\n"));
}

// What a step held before it was refused its changes (records in place, of a kept file and of
// one too large to keep, an append, an emptying, whole texts, a replacement waiting for its
// rename) never reaches the folder: its commit writes none of it.
TEST_F(GateTest, ARefusedStepsCommitWritesNothingItHeld) {
    const std::map<std::string, std::string> before = FolderEntries(m_dir.Path());
    const std::string record(GATED_RECORD, 'X');
    {
        const CGatedRunLimits limits;
        CFileStep step(m_lg, GATED_UNDONE);
        EXPECT_TRUE(WriteRecord(m_lg + "/records.dat", 2 * GATED_RECORD, record.data(), GATED_RECORD));
        EXPECT_TRUE(WriteRecord(m_lg + "/big.dat", 5 * GATED_RECORD, record.data(), GATED_RECORD));
        EXPECT_TRUE(AppendToFile(m_lg + "/news/lnews.txt", "a line\n"));
        EXPECT_TRUE(CreateEmptyFile(m_lg + "/box/log1.txt"));
        EXPECT_TRUE(WriteWholeFileUnsynced(m_lg + "/box/box1.txt", "box score"));
        EXPECT_TRUE(WriteWholeFileAtomic(m_lg + "/whole.dat", std::string("new whole")));
        EXPECT_TRUE(WriteWholeFileAtomic(m_lg + "/whole.dat", std::string("newer whole")));
        EXPECT_FALSE(HasFileStepFailed());
        RefuseFileStepChanges();
        EXPECT_FALSE(step.Commit());
    }
    EXPECT_EQ(FileStepFailure().error, EEXIST);
    EXPECT_EQ(LastFileStepEnd(), EFileStepEnd::UNDONE);
    EXPECT_EQ(FolderEntries(m_dir.Path()), before);
}

// A file written outside the step's folder (the program folder's setup.dat during the exit's
// step) is no part of the step: it goes in place at once, whatever becomes of the step, and
// makes no journal in the step's folder.
TEST_F(GateTest, AFileOutsideTheStepsFolderGoesInPlaceAtOnceAndMakesNoJournalThere) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the step fails" : "the step commits");
        fs::remove(m_dir / "setup.dat");
        {
            CFileStep step(m_lg, GATED_UNDONE);
            EXPECT_TRUE(WriteWholeFileAtomic(m_dir / "setup.dat", std::string("lg")));
            EXPECT_EQ(m_dir.ReadFile("setup.dat"), "lg");
            EXPECT_FALSE(fs::exists(m_dir / "lg/undo.jnl"));
            if (fails)
                NoteFileStepFailure(m_lg + "/records.dat", EACCES);
            EXPECT_EQ(step.Commit(), !fails);
        }
        EXPECT_EQ(m_dir.ReadFile("setup.dat"), "lg");
        EXPECT_FALSE(fs::exists(m_dir / "lg/undo.jnl"));
    }
}

// A step that saves more than the held limit of a file too large to keep writes what it held out
// in the middle of a compare of every record; a record saved before in the step and put back to
// what the file held is compared with what the disk holds then, and written back.
TEST_F(GateTest, ARecordPutBackAfterAMidStepFlushOfABigFileIsWrittenBack) {
    const CGatedRunLimits limits;
    const CTestLimit<filetest::SetHeldUnkeptLimit> heldLimit(3 * GATED_RECORD);
    const std::string before = m_dir.ReadFile("lg/big.dat");
    // GatedRecords 0 to 4 changed whole, record 6 as before the step: the compare's window is read at
    // record 0, and the held bytes pass the limit at record 3, before record 6 is compared.
    std::string wanted = before;
    for (std::size_t i = 0; i < 5 * GATED_RECORD; ++i)
        wanted[i] = 'N';
    const std::string saved(GATED_RECORD, 'S');
    {
        CFileStep step(m_lg, GATED_UNDONE);
        EXPECT_TRUE(WriteRecord(m_lg + "/big.dat", 6 * GATED_RECORD, saved.data(), GATED_RECORD));
        EXPECT_TRUE(
            CRecordWriter(m_lg + "/big.dat").WriteEach(0, GATED_RECORD, GATED_BIG_RECORDS, [&](int i) {
                return wanted.data() + static_cast<std::size_t>(i) * GATED_RECORD;
            }));
        EXPECT_TRUE(step.Commit());
    }
    EXPECT_EQ(m_dir.ReadFile("lg/big.dat").substr(6 * GATED_RECORD, GATED_RECORD),
              before.substr(6 * GATED_RECORD, GATED_RECORD));
    EXPECT_TRUE(m_dir.ReadFile("lg/big.dat") == wanted); // not printed: 4 KB
}
