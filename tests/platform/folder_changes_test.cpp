// Every primitive of the file layer (EFolderChange, files.h), each a row of the table below: the
// whole-file writes, the streams, a file made or emptied, appends, records in place, a file
// removed, renames inside the step's folder and across it both ways, folders made and removed.
// Over a folder that takes no change (its step refused its changes, an earlier step's rollback
// failed there, the folder gone, the folder read-only), whatever the row's file (a small one, or
// one over four journal chunks), nothing reaches the disk: no file is written or rewritten (its
// inode and time stay), no journal is made, and the step ends failed with nothing to undo. In a step that may
// write, a kill right after the primitive, or at any change of the step, leaves a folder the rollback puts
// back whole. Each row runs alone, in a run (its record files kept) and in a run that keeps the small file
// but not the large one. A primitive without a row fails the first test.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/filecache.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "support/FolderEntries.h"
#include "support/TempFolder.h"
#include "support/TestLimit.h"
#include "support/WriteFailure.h"

namespace {
namespace fs = std::filesystem;

constexpr const char* CHANGE_UNDONE = "The change of the table was interrupted and has been undone.";
// The journal's chunks in this test: the large file holds five and a part.
constexpr std::size_t CHUNK = 256;
constexpr std::size_t RECORD = 8;
// Below the large file, above the small one: a run keeps the one and not the other.
constexpr std::size_t KEPT_LIMIT = 2 * CHUNK;

std::string Patterned(std::size_t size, char from) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(from + static_cast<char>(i % 23));
    return bytes;
}

const std::string& SmallBytes() {
    static const std::string bytes = "the small file's old bytes, 40 in all..";
    return bytes;
}
const std::string& LargeBytes() {
    static const std::string bytes = Patterned(5 * CHUNK + 17, 'a');
    return bytes;
}

// What a row changes: the league folder lg and a folder beside it, the row's file (in both,
// small or large), what a whole write writes (as large as the file), the file's old bytes.
struct CRowFiles {
    std::string lg;
    std::string outside;
    std::string file;
    std::string bytes;
    std::string old;

    std::string In(const std::string& name) const { return lg + "/" + name; }
    std::string Out(const std::string& name) const { return outside + "/" + name; }
};

bool Stream(const std::string& path, const char* mode, const std::string& bytes) {
    std::FILE* file = OpenFile(path, mode);
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

// The file's records with every third one changed, compared and written as a commit writes
// players.dat.
bool WriteEveryRecord(const CRowFiles& f) {
    std::string wanted = f.old;
    for (std::size_t at = 0; at + RECORD <= wanted.size(); at += 3 * RECORD)
        wanted[at] = '#';
    const int count = static_cast<int>(wanted.size() / RECORD);
    return CRecordWriter(f.In(f.file)).WriteEach(0, RECORD, count, [&](int i) {
        return wanted.data() + static_cast<std::size_t>(i) * RECORD;
    });
}

struct CChangeRow {
    const char* name;
    EFolderChange kind;
    std::function<bool(const CRowFiles&)> change;
    // A change no step's journal could undo (a folder removed or moved in the step's folder):
    // refused in every step, the step failing with ENOTEMPTY.
    bool refusedInEveryStep = false;
};

const std::vector<CChangeRow>& ChangeRows() {
    using K = EFolderChange;
    static const std::vector<CChangeRow> rows = {
        {"a whole file replaced", K::WHOLE_FILE,
         [](const CRowFiles& f) { return WriteWholeFileAtomic(f.In(f.file), f.bytes); }},
        {"a whole file replaced twice", K::WHOLE_FILE,
         [](const CRowFiles& f) {
             return WriteWholeFileAtomic(f.In(f.file), f.bytes) &&
                    WriteWholeFileAtomic(f.In(f.file), f.bytes + " and again");
         }},
        {"a file copied in over another", K::WHOLE_FILE,
         [](const CRowFiles& f) { return CopyFileTo(f.Out(f.file), f.In("news/lnews.txt")); }},
        {"an unsynced text over a file", K::UNSYNCED_TEXT,
         [](const CRowFiles& f) { return WriteWholeFileUnsynced(f.In(f.file), f.bytes); }},
        {"a new unsynced text", K::UNSYNCED_TEXT,
         [](const CRowFiles& f) { return WriteWholeFileUnsynced(f.In("box/box2.txt"), f.bytes); }},
        {"a stream put in place", K::STREAM_IN_PLACE,
         [](const CRowFiles& f) {
             CAtomicFileWriter writer;
             return writer.Open(f.In(f.file)) && writer.Write(f.bytes.data(), f.bytes.size()) &&
                    writer.Commit();
         }},
        {"a stream opened to write", K::STREAM,
         [](const CRowFiles& f) { return Stream(f.In(f.file), "wb", f.bytes); }},
        {"a stream opened to append", K::STREAM,
         [](const CRowFiles& f) { return Stream(f.In(f.file), "ab", f.bytes); }},
        {"a stream opened to update", K::STREAM,
         [](const CRowFiles& f) { return Stream(f.In(f.file), "r+b", "UPDATED"); }},
        {"a new file streamed", K::STREAM,
         [](const CRowFiles& f) { return Stream(f.In("news/new.txt"), "w", f.bytes); }},
        {"a file truncated", K::EMPTY_FILE, [](const CRowFiles& f) { return CreateEmptyFile(f.In(f.file)); }},
        {"a file made empty", K::EMPTY_FILE,
         [](const CRowFiles& f) { return CreateEmptyFile(f.In("box/log1.txt")); }},
        {"an append", K::APPEND, [](const CRowFiles& f) { return AppendToFile(f.In(f.file), f.bytes); }},
        {"an append that makes its file", K::APPEND,
         [](const CRowFiles& f) { return AppendToFile(f.In("news/tnews1.txt"), f.bytes); }},
        {"a record in place", K::RECORD,
         [](const CRowFiles& f) { return WriteRecord(f.In(f.file), RECORD, "RECORD!!", RECORD); }},
        {"a record past the end", K::RECORD,
         [](const CRowFiles& f) {
             return WriteRecord(f.In(f.file), static_cast<int64_t>(f.old.size() + 5 * RECORD), "RECORD!!",
                                RECORD);
         }},
        {"a record of a new file", K::RECORD,
         [](const CRowFiles& f) { return WriteRecord(f.In("new.dat"), 2 * RECORD, "RECORD!!", RECORD); }},
        {"records compared and written", K::RECORDS, WriteEveryRecord},
        {"a file removed", K::REMOVE_FILE, [](const CRowFiles& f) { return RemoveFile(f.In(f.file)); }},
        {"a file renamed in the folder", K::RENAME,
         [](const CRowFiles& f) { return RenamePath(f.In(f.file), f.In("news/renamed.dat")); }},
        {"a file renamed over another", K::RENAME,
         [](const CRowFiles& f) { return RenamePath(f.In(f.file), f.In("news/lnews.txt")); }},
        {"a file moved out of the folder", K::RENAME,
         [](const CRowFiles& f) { return RenamePath(f.In(f.file), f.Out("moved.dat")); }},
        {"a file moved into the folder", K::RENAME,
         [](const CRowFiles& f) { return RenamePath(f.Out(f.file), f.In("moved.dat")); }},
        {"a folder renamed in the folder", K::RENAME,
         [](const CRowFiles& f) { return RenamePath(f.In("box"), f.In("box2")); }, true},
        {"a folder moved out of the folder", K::RENAME,
         [](const CRowFiles& f) { return RenamePath(f.In("box"), f.Out("box")); }, true},
        {"a folder moved into the folder", K::RENAME,
         [](const CRowFiles& f) { return RenamePath(f.Out("sub"), f.In("sub")); }, true},
        {"a folder made", K::FOLDER, [](const CRowFiles& f) { return CreateFolder(f.In("html")); }},
        {"folders made", K::FOLDERS,
         [](const CRowFiles& f) { return CreateFolders(f.In("html/teams/logos")); }},
        {"a folder removed", K::REMOVE_FOLDER, [](const CRowFiles& f) { return RemoveFolder(f.In("box")); },
         true},
    };
    return rows;
}

// How a row's step runs: alone, or in a run whose memory keeps the record files it reads (both
// files, or the small one alone: the large one is then held as a file too large to keep).
enum class EMode { ALONE, RUN, RUN_LARGE_UNKEPT };
constexpr EMode MODES[] = {EMode::ALONE, EMode::RUN, EMode::RUN_LARGE_UNKEPT};
const char* ModeName(EMode mode) {
    return mode == EMode::ALONE ? "alone"
           : mode == EMode::RUN ? "in a run"
                                : "in a run that keeps the small file";
}

// The run of a mode, and its limit of kept files, for as long as it lives.
class CModeRun {
public:
    explicit CModeRun(EMode mode)
        : m_limit(mode == EMode::RUN_LARGE_UNKEPT ? KEPT_LIMIT : std::size_t{64} << 20) {
        if (mode != EMode::ALONE)
            m_run = std::make_unique<CFileRunCache>();
    }

private:
    CTestLimit<filetest::SetRunFileLimit> m_limit;
    std::unique_ptr<CFileRunCache> m_run;
};

// Every entry under the folder with what shows a write: a file's digest, inode and time of its
// last change, a folder's time (a file made and removed again moves it).
std::map<std::string, std::string> WrittenSigns(const std::string& folder) {
    std::map<std::string, std::string> entries = FolderEntries(folder);
    for (auto& [name, what] : entries) {
        struct stat st {};
        if (::lstat((folder + "/" + name).c_str(), &st) == 0)
            what += " inode " + std::to_string(st.st_ino) + " changed " + std::to_string(st.st_mtim.tv_sec) +
                    "." + std::to_string(st.st_mtim.tv_nsec);
    }
    return entries;
}

class FolderChangesTest : public ::testing::Test {
protected:
    void TearDown() override {
        filetest::CrashAfterWrites(-1);
        filetest::FailWritesFrom(-1, 0);
        RollBackFileStep(m_dir / "lg");
    }

    // Lays the folders out afresh: lg with the two files, news and box; beside it the same two
    // files and a folder.
    CRowFiles LayOut(bool large) {
        for (const char* name : {"lg", "lg.away", "outside"})
            fs::remove_all(m_dir / name);
        for (const std::string& folder : {std::string("lg/"), std::string("outside/")}) {
            m_dir.WriteFile(folder + "small.dat", SmallBytes());
            m_dir.WriteFile(folder + "large.dat", LargeBytes());
        }
        m_dir.WriteFile("lg/news/lnews.txt", "the league's news\n");
        m_dir.WriteFile("lg/box/box1.txt", "a box score");
        fs::create_directories(m_dir / "outside/sub");
        InvalidatePathCache();
        CRowFiles f;
        f.lg = ResolvePath(m_dir / "lg");
        f.outside = ResolvePath(m_dir / "outside");
        f.file = large ? "large.dat" : "small.dat";
        f.old = large ? LargeBytes() : SmallBytes();
        f.bytes = large ? Patterned(LargeBytes().size(), 'A') : "the new bytes";
        return f;
    }

    // The row's change in a step over lg; whether the change and the commit said they were made.
    static std::pair<bool, bool> RunStep(const CChangeRow& row, const CRowFiles& f, EMode mode, bool refuse) {
        const CModeRun run(mode);
        CFileStep step(f.lg, CHANGE_UNDONE);
        if (refuse)
            RefuseFileStepChanges();
        const bool changed = row.change(f);
        return {changed, step.Commit()};
    }

    // Each row with the small file and the large one, in each mode.
    static void ForEachCase(const std::function<void(bool large, EMode mode, const CChangeRow& row)>& run) {
        for (const bool large : {false, true})
            for (const EMode mode : MODES)
                for (const CChangeRow& row : ChangeRows()) {
                    SCOPED_TRACE(std::string(large ? "the large file" : "the small file") + ", " +
                                 ModeName(mode) + ": " + row.name);
                    run(large, mode, row);
                }
    }

    // How a folder takes no change: the gate shuts it (its step refused its changes, or an
    // earlier step's rollback failed there), or the disk does (gone, read-only).
    enum class EShut { REFUSED, ROLLBACK_FAILED, BY_THE_DISK };

    // Over a folder that takes no change: nothing of the folders changes, no journal is made
    // (nor one there changed), and the step fails with nothing to undo.
    void ExpectNothingReachesTheDisk(const std::function<void(const CRowFiles&)>& takeNoChange,
                                     const std::function<void()>& giveBack, EShut shut) {
        ForEachCase([&](bool large, EMode mode, const CChangeRow& row) {
            const CRowFiles f = LayOut(large);
            takeNoChange(f);
            const bool journal = fs::exists(m_dir / "lg/undo.jnl");
            const std::map<std::string, std::string> before = WrittenSigns(m_dir.Path());
            const auto [changed, committed] = RunStep(row, f, mode, shut == EShut::REFUSED);
            EXPECT_FALSE(committed);
            // An earlier step's journal stays until its rollback.
            EXPECT_EQ(LastFileStepEnd(), journal ? EFileStepEnd::NOT_UNDONE : EFileStepEnd::UNDONE);
            EXPECT_NE(FileStepFailure().path, "");
            if (shut != EShut::BY_THE_DISK) {
                // Refused as it is asked, with the gate's cause.
                EXPECT_FALSE(changed);
                EXPECT_EQ(FileStepFailure().error, EEXIST) << WriteErrorText(FileStepFailure().error);
            }
            EXPECT_EQ(WrittenSigns(m_dir.Path()), before);
            EXPECT_EQ(fs::exists(m_dir / "lg/undo.jnl"), journal);
            giveBack();
        });
    }

    CTempFolder m_dir;
    CTestLimit<filetest::SetJournalChunkBytes> m_chunks{CHUNK};
};
} // namespace

// Every primitive of the layer has a row, and each row asks the gate by its own kind: a primitive
// added without a row of its own fails here.
TEST_F(FolderChangesTest, EveryPrimitiveHasARowThatAsksTheGateByItsKind) {
    uint32_t rowKinds = 0;
    for (const CChangeRow& row : ChangeRows())
        rowKinds |= uint32_t{1} << static_cast<unsigned>(row.kind);
    for (unsigned kind = 0; kind < static_cast<unsigned>(EFolderChange::COUNT); ++kind)
        EXPECT_NE(rowKinds & (uint32_t{1} << kind), 0u)
            << FolderChangeName(static_cast<EFolderChange>(kind)) << " has no row";
    for (const CChangeRow& row : ChangeRows()) {
        SCOPED_TRACE(row.name);
        const CRowFiles f = LayOut(false);
        filetest::TakeAskedChanges();
        const std::map<std::string, std::string> before = FolderEntries(f.lg);
        const auto [changed, committed] = RunStep(row, f, EMode::ALONE, false);
        EXPECT_NE(filetest::TakeAskedChanges() & (uint32_t{1} << static_cast<unsigned>(row.kind)), 0u)
            << FolderChangeName(row.kind) << " was not asked";
        // A row that changes nothing would prove nothing below.
        EXPECT_EQ(changed, !row.refusedInEveryStep);
        EXPECT_EQ(committed, !row.refusedInEveryStep);
        if (row.refusedInEveryStep) {
            EXPECT_EQ(FileStepFailure().error, ENOTEMPTY) << WriteErrorText(FileStepFailure().error);
            EXPECT_EQ(FolderEntries(f.lg), before);
        } else {
            EXPECT_NE(FolderEntries(f.lg), before);
        }
        EXPECT_FALSE(fs::exists(m_dir / "lg/undo.jnl"));
    }
}

TEST_F(FolderChangesTest, AStepRefusedItsChangesReachesNothing) {
    ExpectNothingReachesTheDisk([](const CRowFiles&) {}, [] {}, EShut::REFUSED);
}

// A folder whose failed step could not be undone (the disk failed the rollback too) takes no
// change until its rollback succeeds.
TEST_F(FolderChangesTest, AFolderAwaitingItsRollbackReachesNothing) {
    ExpectNothingReachesTheDisk(
        [](const CRowFiles& f) {
            CFileStep step(f.lg, CHANGE_UNDONE);
            EXPECT_TRUE(WriteWholeFileAtomic(f.In("news/lnews.txt"), std::string("half a step")));
            filetest::FailWritesFrom(0, EIO);
            WriteRecord(f.In("small.dat"), 0, "failed", 6);
            EXPECT_FALSE(step.Commit());
            filetest::FailWritesFrom(-1, 0);
            EXPECT_EQ(LastFileStepEnd(), EFileStepEnd::NOT_UNDONE);
        },
        [this] { EXPECT_EQ(RollBackFileStep(m_dir / "lg").result, CFileStepRollback::EResult::UNDONE); },
        EShut::ROLLBACK_FAILED);
}

TEST_F(FolderChangesTest, AGoneFolderIsMadeAgainByNothing) {
    ExpectNothingReachesTheDisk([this](const CRowFiles&) { fs::rename(m_dir / "lg", m_dir / "lg.away"); },
                                [this] { EXPECT_FALSE(fs::exists(m_dir / "lg")); }, EShut::BY_THE_DISK);
}

TEST_F(FolderChangesTest, AReadOnlyFolderTakesNothing) {
    std::unique_ptr<CReadOnlyFolder> readOnly;
    ExpectNothingReachesTheDisk(
        [&readOnly](const CRowFiles& f) { readOnly = std::make_unique<CReadOnlyFolder>(f.lg); },
        [&readOnly] { readOnly.reset(); }, EShut::BY_THE_DISK);
}

// The process killed right after the primitive (SIGKILL, its step open): whatever reached the
// folder has its undo in a journal there, and the rollback puts the folder back whole. (What
// reached outside it is no part of the step: a file moved in from there is gone from there.)
TEST_F(FolderChangesTest, AKillRightAfterEachPrimitiveIsRolledBackWhole) {
    ForEachCase([this](bool large, EMode mode, const CChangeRow& row) {
        const CRowFiles f = LayOut(large);
        const std::map<std::string, std::string> before = FolderEntries(f.lg);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Left open, as a killed process leaves them.
            new CModeRun(mode);
            new CFileStep(f.lg, CHANGE_UNDONE);
            row.change(f);
            ::kill(::getpid(), SIGKILL);
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        std::map<std::string, std::string> left = FolderEntries(f.lg);
        const bool journalled = left.erase("undo.jnl") > 0;
        if (left != before) {
            EXPECT_TRUE(journalled) << "the folder changed and no journal undoes it";
        }
        const CFileStepRollback rollback = RollBackFileStep(f.lg);
        EXPECT_EQ(rollback.result,
                  journalled ? CFileStepRollback::EResult::UNDONE : CFileStepRollback::EResult::NOTHING)
            << rollback.problem;
        EXPECT_EQ(FolderEntries(f.lg), before);
    });
}

// Killed at any change of the step (the primitive and the commit), the folder is rolled back
// whole.
TEST_F(FolderChangesTest, AKillAtAnyChangeOfTheStepIsRolledBackWhole) {
    ForEachCase([this](bool large, EMode mode, const CChangeRow& row) {
        filetest::CrashAfterWrites(-1);
        RunStep(row, LayOut(large), mode, false);
        const int total = filetest::CountedWrites();
        EXPECT_GT(total, row.refusedInEveryStep ? -1 : 1);
        for (int n = 0; n < total; ++n) {
            SCOPED_TRACE("killed after change " + std::to_string(n) + " of " + std::to_string(total));
            const CRowFiles f = LayOut(large);
            const std::map<std::string, std::string> before = FolderEntries(f.lg);
            filetest::CrashAfterWrites(n);
            RunStep(row, f, mode, false);
            filetest::SimulateProcessDeath();
            const CFileStepRollback rollback = RollBackFileStep(f.lg);
            EXPECT_NE(rollback.result, CFileStepRollback::EResult::REFUSED) << rollback.problem;
            EXPECT_NE(rollback.result, CFileStepRollback::EResult::FAILED) << rollback.problem;
            EXPECT_EQ(FolderEntries(f.lg), before);
        }
    });
}
