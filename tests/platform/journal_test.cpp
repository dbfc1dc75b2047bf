// The rollback journal of a folder: a step cut short at any of its writes is rolled back to
// the folder as it was before, a finished step stays, and a damaged or foreign journal is
// refused without anything applied.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/digest.h"
#include "platform/filecache.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "support/TestLimit.h"
#include "support/TempFolder.h"

namespace {
namespace fs = std::filesystem;

// A step over every kind of write the layer makes: spans in place (kept and not), appends, a
// file made empty, a stream, a whole-file replacement, a save batch, a removal, a rename and a
// new folder with a file in it.
void EveryKindOfWrite(const std::string& folder) {
    WriteRecord(folder + "/records.dat", 8, "ABCD", 4);
    WriteRecord(folder + "/records.dat", 40, "EFGH", 4); // past the old end
    {
        char kept[4];
        ReadRecord(folder + "/kept.dat", 0, kept, sizeof kept);
        WriteRecord(folder + "/kept.dat", 2, "xy", 2);
        WriteRecord(folder + "/kept.dat", 6, "zz", 2);
        // Changes two pages apart: the commit writes them and the pages between in one write.
        ReadRecord(folder + "/pages.dat", 0, kept, sizeof kept);
        WriteRecord(folder + "/pages.dat", 16, "PAGE", 4);
        WriteRecord(folder + "/pages.dat", 3 * 4096 + 16, "FOUR", 4);
    }
    AppendToFile(folder + "/news.txt", "second line\n");
    AppendToFile(folder + "/fresh.txt", "a new log\n");
    CreateEmptyFile(folder + "/emptied.txt");
    if (std::FILE* file = OpenFile(folder + "/stream.txt", "ab")) {
        std::fputs("streamed\n", file);
        std::fclose(file);
    }
    WriteWholeFileAtomic(folder + "/whole.dat", std::string("replaced whole"));
    {
        CFileSaveBatch batch;
        WriteWholeFileAtomic(folder + "/batch1.dat", std::string("batch one new"));
        WriteWholeFileAtomic(folder + "/batch2.dat", std::string("batch two new"));
    }
    RemoveFile(folder + "/gone.dat");
    RenamePath(folder + "/moved.dat", folder + "/whole2.dat");
    CreateFolder(folder + "/box");
    AppendToFile(folder + "/box/log1.txt", "inside a new folder\n");
    // A new empty text (a simulated game's log), and a log emptied before each day's lines.
    CreateEmptyFile(folder + "/box/log2.txt");
    for (const char* day : {"day one\n", "day two\n"}) {
        CreateEmptyFile(folder + "/today.txt");
        AppendToFile(folder + "/today.txt", day);
    }
    // Texts written without a wait: a new one, and an old one replaced twice and added to.
    WriteWholeFileUnsynced(folder + "/box/box1.txt", "a new box score\n");
    WriteWholeFileUnsynced(folder + "/report.txt", "first new report\n");
    WriteWholeFileUnsynced(folder + "/report.txt", "second new report\n");
    AppendToFile(folder + "/report.txt", "and a line more\n");
    // Files the step made, then renamed: a text held for the commit, a whole file of a batch.
    WriteWholeFileUnsynced(folder + "/made.txt", "made in the step\n");
    RenamePath(folder + "/made.txt", folder + "/named.txt");
    {
        CFileSaveBatch batch;
        WriteWholeFileAtomic(folder + "/batch3.dat", std::string("batch three new"));
        RenamePath(folder + "/batch3.dat", folder + "/named3.dat");
    }
}

void FillFolder(const CTempFolder& dir) {
    dir.WriteFile("lg/records.dat", std::string(32, 'r'));
    dir.WriteFile("lg/kept.dat", "0123456789");
    dir.WriteFile("lg/pages.dat", std::string(5 * 4096, 'p'));
    dir.WriteFile("lg/news.txt", "first line\n");
    dir.WriteFile("lg/emptied.txt", "to be emptied");
    dir.WriteFile("lg/stream.txt", "old stream\n");
    dir.WriteFile("lg/whole.dat", "old whole");
    dir.WriteFile("lg/batch1.dat", "batch one old");
    dir.WriteFile("lg/batch2.dat", "batch two old");
    dir.WriteFile("lg/gone.dat", "soon gone");
    dir.WriteFile("lg/moved.dat", "moved bytes");
    dir.WriteFile("lg/whole2.dat", "renamed over");
    dir.WriteFile("lg/report.txt", "old report\n");
    dir.WriteFile("lg/today.txt", "the day before\n");
}

// The descriptors the process holds open.
std::size_t OpenDescriptors() {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// Runs the step on a fresh copy of the folder, crashing after n writes (negative: never).
std::map<std::string, uint64_t> RunStep(const CTempFolder& dir, int n, int* writes = nullptr) {
    fs::remove_all(dir / "lg");
    FillFolder(dir);
    InvalidatePathCache();
    const std::string folder = dir / "lg";
    filetest::CrashAfterWrites(n);
    {
        CFileRunCache cache;
        CFileStep step(folder, "The test step was interrupted and has been undone.");
        EveryKindOfWrite(folder);
        step.Commit();
    }
    if (writes != nullptr)
        *writes = filetest::CountedWrites();
    filetest::SimulateProcessDeath();
    return FolderDigests(folder);
}
} // namespace

// At the journal's own chunk size, and at chunks of 4 bytes: then every file the step replaces
// goes to the journal in chunks, and every entry noted goes to the journal's file as it is noted
// (past its sealed length, sealed by the next change).
class FileStepJournalChunks : public testing::TestWithParam<std::size_t> {};

INSTANTIATE_TEST_SUITE_P(FileStepJournal, FileStepJournalChunks, testing::Values(std::size_t{0}, std::size_t{4}),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return info.param == 0 ? std::string("OwnChunks") : "ChunksOf" + std::to_string(info.param);
                         });

TEST_P(FileStepJournalChunks, ACrashAtEveryWriteLeavesTheFolderBeforeOrAfter) {
    const CTestLimit<filetest::SetJournalChunkBytes> chunks(GetParam());
    CTempFolder dir;
    FillFolder(dir);
    const std::map<std::string, uint64_t> before = FolderDigests(dir / "lg");
    int total = 0;
    const std::map<std::string, uint64_t> after = RunStep(dir, -1, &total);
    ASSERT_NE(before, after);
    EXPECT_EQ(dir.ReadFile("lg/records.dat").substr(8, 4), "ABCD");
    EXPECT_EQ(dir.ReadFile("lg/kept.dat"), "01xy45zz89");
    std::string pages(5 * 4096, 'p');
    pages.replace(16, 4, "PAGE");
    pages.replace(3 * 4096 + 16, 4, "FOUR");
    EXPECT_EQ(dir.ReadFile("lg/pages.dat"), pages);
    EXPECT_EQ(dir.ReadFile("lg/emptied.txt"), "");
    EXPECT_EQ(dir.ReadFile("lg/box/log1.txt"), "inside a new folder\n");
    EXPECT_EQ(dir.ReadFile("lg/box/box1.txt"), "a new box score\n");
    EXPECT_TRUE(fs::is_regular_file(dir / "lg/box/log2.txt"));
    EXPECT_EQ(dir.ReadFile("lg/box/log2.txt"), "");
    EXPECT_EQ(dir.ReadFile("lg/today.txt"), "day two\n");
    EXPECT_EQ(dir.ReadFile("lg/report.txt"), "second new report\nand a line more\n");
    EXPECT_EQ(dir.ReadFile("lg/named.txt"), "made in the step\n");
    EXPECT_EQ(dir.ReadFile("lg/named3.dat"), "batch three new");
    EXPECT_FALSE(fs::exists(dir / "lg/made.txt"));
    EXPECT_FALSE(fs::exists(dir / "lg/batch3.dat"));
    EXPECT_FALSE(fs::exists(dir / "lg/undo.jnl"));
    ASSERT_GT(total, 5);
    // The descriptors a step keeps for its commit's syncs go with it, however it ends.
    const std::size_t descriptors = OpenDescriptors();
    RunStep(dir, -1);
    EXPECT_EQ(OpenDescriptors(), descriptors);
    int undone = 0;
    for (int n = 0; n < total; ++n) {
        SCOPED_TRACE(n);
        RunStep(dir, n);
        EXPECT_EQ(OpenDescriptors(), descriptors);
        const CFileStepRollback rollback = RollBackFileStep(dir / "lg");
        EXPECT_NE(rollback.result, CFileStepRollback::EResult::REFUSED) << rollback.problem;
        EXPECT_NE(rollback.result, CFileStepRollback::EResult::FAILED) << rollback.problem;
        const std::map<std::string, uint64_t> now = FolderDigests(dir / "lg");
        EXPECT_TRUE(now == before || now == after);
        if (rollback.result == CFileStepRollback::EResult::UNDONE) {
            ++undone;
            EXPECT_EQ(rollback.description, "The test step was interrupted and has been undone.");
            EXPECT_EQ(now, before);
        }
        // The folder the rollback made again stays: the empty box folder went with it.
        EXPECT_EQ(fs::exists(dir / "lg/box"), now == after);
    }
    // Every crash after the journal was in place (its first two writes) was rolled back, the
    // crash at the commit's own write (the journal's removal) too.
    EXPECT_EQ(undone, total - 2);
}

// A file the step made and then renamed, however the step made it (held for the commit, in a
// save batch, appended to, written in place), is the step's: undone, the step leaves neither
// name; committed, the file stands at its new name alone.
TEST(FileStepJournal, AFileMadeAndRenamedInTheStepIsUndoneWithIt) {
    struct CMadeCase {
        const char* name;
        std::function<void(const std::string& path)> make;
        bool inBatch = false;
    };
    const CMadeCase cases[] = {
        {"a text held for the commit",
         [](const std::string& path) { WriteWholeFileUnsynced(path, "made\n"); }},
        {"a whole file of a save batch",
         [](const std::string& path) { WriteWholeFileAtomic(path, std::string("made\n")); }, true},
        {"a text appended to", [](const std::string& path) { AppendToFile(path, "made\n"); }},
        {"a record written in place", [](const std::string& path) { WriteRecord(path, 0, "made\n", 5); }},
    };
    CTempFolder dir;
    const std::string folder = dir / "lg";
    for (const CMadeCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool undone : {true, false}) {
            fs::remove_all(folder);
            FillFolder(dir);
            InvalidatePathCache();
            const std::map<std::string, uint64_t> before = FolderDigests(folder);
            bool committed = false;
            {
                CFileRunCache cache;
                CFileStep step(folder, "The test step was interrupted and has been undone.");
                WriteRecord(folder + "/records.dat", 8, "ABCD", 4);
                {
                    std::optional<CFileSaveBatch> batch;
                    if (c.inBatch)
                        batch.emplace();
                    c.make(folder + "/made.txt");
                    EXPECT_TRUE(RenamePath(folder + "/made.txt", folder + "/named.txt"));
                }
                if (undone)
                    NoteFileStepFailure(folder + "/records.dat", EIO);
                committed = step.Commit();
            }
            EXPECT_EQ(committed, !undone);
            EXPECT_FALSE(fs::exists(folder + "/made.txt"));
            if (undone) {
                EXPECT_EQ(FolderDigests(folder), before);
            } else {
                EXPECT_EQ(dir.ReadFile("lg/named.txt"), "made\n");
            }
            EXPECT_FALSE(fs::exists(folder + "/undo.jnl"));
        }
    }
}

// A text written without a wait inside a step is read back as written before the commit, by
// every way of reading; one too large to wait in memory is written as outside a step. After the
// commit both are on the disk and no temporary file is left.
// A commit whose files the disk cannot make durable (an I/O error at their sync) is not
// reported done: the step is undone from its journal, and the folder is as before it.
TEST(FileStepJournal, AStepTheDiskCannotMakeDurableIsUndone) {
    CTempFolder dir;
    FillFolder(dir);
    InvalidatePathCache();
    const std::string folder = dir / "lg";
    const std::map<std::string, uint64_t> before = FolderDigests(folder);
    bool committed = true;
    filetest::FailFileSyncs(true);
    {
        CFileRunCache cache;
        CFileStep step(folder, "The test step was interrupted and has been undone.");
        EveryKindOfWrite(folder);
        committed = step.Commit();
    }
    filetest::FailFileSyncs(false);
    EXPECT_FALSE(committed);
    EXPECT_EQ(FolderDigests(folder), before);

    // With the disk well again the same step is kept.
    {
        CFileRunCache cache;
        CFileStep step(folder, "The test step was interrupted and has been undone.");
        EveryKindOfWrite(folder);
        EXPECT_TRUE(step.Commit());
    }
    EXPECT_EQ(dir.ReadFile("lg/whole.dat"), "replaced whole");
    EXPECT_FALSE(fs::exists(folder + "/undo.jnl"));
}

TEST(FileStepJournal, TextsWrittenInAStepReadBackBeforeTheCommit) {
    CTempFolder dir;
    dir.WriteFile("lg/old.txt", "an old text that is longer");
    const std::string folder = dir / "lg";
    const std::string large(std::size_t{1} << 20, 'L');
    {
        CFileRunCache cache;
        CFileStep step(folder, "The test step was interrupted and has been undone.");
        ASSERT_TRUE(WriteWholeFileUnsynced(folder + "/new.txt", "new"));
        ASSERT_TRUE(WriteWholeFileUnsynced(folder + "/old.txt", "short"));
        ASSERT_TRUE(WriteWholeFileUnsynced(folder + "/large.txt", large));
        EXPECT_TRUE(FileExists(folder + "/new.txt"));
        EXPECT_EQ(GetFileSize(folder + "/old.txt"), 5);
        EXPECT_EQ(ReadWholeFile(folder + "/new.txt").value_or(""), "new");
        EXPECT_EQ(ReadWholeFile(folder + "/old.txt").value_or(""), "short");
        char first[2] = {};
        ASSERT_TRUE(ReadRecord(folder + "/old.txt", 3, first, 2));
        EXPECT_EQ(std::string(first, 2), "rt");
        EXPECT_EQ(ReadWholeFile(folder + "/large.txt").value_or("").size(), large.size());
        ASSERT_TRUE(step.Commit());
    }
    EXPECT_EQ(dir.ReadFile("lg/new.txt"), "new");
    EXPECT_EQ(dir.ReadFile("lg/old.txt"), "short");
    EXPECT_EQ(dir.ReadFile("lg/large.txt"), large);
    for (const auto& entry : fs::directory_iterator(dir / "lg"))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// A record file the step keeps, then appended to, emptied or given a whole text in the step:
// its records are read, sized and written again as the held bytes make it, not as kept before.
TEST(FileStepJournal, AKeptFileWrittenAsATextIsReadAndWrittenAsTheTextMakesIt) {
    struct CCase {
        const char* name;
        std::function<bool(const std::string&)> write;
        std::string text; // the file's bytes after the write
    };
    const std::vector<CCase> cases = {
        {"appended to", [](const std::string& path) { return AppendToFile(path, "AB"); }, "0123k56789AB"},
        {"emptied", [](const std::string& path) { return CreateEmptyFile(path); }, ""},
        {"given a whole text", [](const std::string& path) { return WriteWholeFileUnsynced(path, "short"); },
         "short"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTempFolder dir;
        dir.WriteFile("lg/kept.dat", "0123456789");
        const std::string folder = dir / "lg";
        const std::string path = folder + "/kept.dat";
        std::string expected = c.text;
        {
            CFileRunCache cache;
            CFileStep step(folder, "The test step was interrupted and has been undone.");
            char first[2] = {};
            ASSERT_TRUE(ReadRecord(path, 0, first, sizeof first));
            ASSERT_TRUE(WriteRecord(path, 4, "k", 1)); // held in the kept bytes
            ASSERT_TRUE(c.write(path));
            EXPECT_EQ(GetFileSize(path), static_cast<int64_t>(c.text.size()));
            std::string read(c.text.size(), '?');
            EXPECT_TRUE(ReadRecord(path, 0, read.data(), read.size()));
            EXPECT_EQ(read, c.text);
            ASSERT_TRUE(WriteRecord(path, 0, "x", 1));
            expected.replace(0, std::min<std::size_t>(1, expected.size()), "x");
            EXPECT_EQ(GetFileSize(path), static_cast<int64_t>(expected.size()));
            ASSERT_TRUE(step.Commit());
        }
        EXPECT_EQ(dir.ReadFile("lg/kept.dat"), expected);
    }
}

// A small file replaced whole again and again in a step (league.dat, saved every simulated day)
// is put in place once, at its second save, as outside a step; every later save waits in memory
// for the commit, with no temporary file beside it, and is read back as last saved by every way
// of reading. Saved more often than all held texts together could hold, it still waits: each
// save replaces the bytes of the one before.
TEST(FileStepJournal, AFileSavedWholeInAStepWaitsForTheCommit) {
    CTempFolder dir;
    dir.WriteFile("lg/league.dat", "old league");
    const std::string folder = dir / "lg";
    const std::string path = folder + "/league.dat";
    std::string last;
    {
        CFileRunCache cache;
        CFileStep step(folder, "The test step was interrupted and has been undone.");
        for (int day = 0; day < 200; ++day) {
            last.assign(std::size_t{200} << 10, static_cast<char>('a' + day % 26));
            ASSERT_TRUE(WriteWholeFileAtomic(path, last));
        }
        EXPECT_EQ(dir.ReadFile("lg/league.dat"), std::string(std::size_t{200} << 10, 'a'));
        EXPECT_TRUE(FileExists(path));
        EXPECT_EQ(GetFileSize(path), static_cast<int64_t>(last.size()));
        EXPECT_EQ(ReadWholeFile(path).value_or(""), last);
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
        ASSERT_TRUE(step.Commit());
    }
    EXPECT_EQ(dir.ReadFile("lg/league.dat"), last);
    EXPECT_FALSE(fs::exists(dir / "lg/undo.jnl"));
}

// New texts held in a step are made at the commit without a look at the disk in between: a
// name that another program took meanwhile gets the step's bytes all the same.
TEST(FileStepJournal, ANewTextWhoseNameWasTakenBeforeTheCommitIsWrittenOverIt) {
    CTempFolder dir;
    dir.WriteFile("lg/box/box1.txt", "an old box score");
    InvalidatePathCache();
    const std::string folder = dir / "lg";
    {
        CFileRunCache cache;
        CFileStep step(folder, "The test step was interrupted and has been undone.");
        ASSERT_TRUE(WriteWholeFileUnsynced(folder + "/box/box2.txt", "a new box score"));
        ASSERT_TRUE(CreateEmptyFile(folder + "/box/log2.txt"));
        // Written as another program would, unseen by the layer.
        std::ofstream(dir / "lg/box/box2.txt", std::ios::binary) << "taken by another program";
        std::ofstream(dir / "lg/box/log2.txt", std::ios::binary) << "taken too";
        ASSERT_TRUE(step.Commit());
    }
    EXPECT_EQ(dir.ReadFile("lg/box/box2.txt"), "a new box score");
    EXPECT_EQ(dir.ReadFile("lg/box/log2.txt"), "");
    EXPECT_FALSE(fs::exists(dir / "lg/undo.jnl"));
}

namespace {
constexpr std::size_t BIG_RECORD = 1024;
constexpr std::size_t BIG_RECORDS = 256;

// A step that saves records of a large kept file again, each changed in a few bytes at its two
// ends (one of them changed and changed back), as a game saves its players, then all of them.
void SaveRecordsAgain(const std::string& folder) {
    const std::string path = folder + "/big.dat";
    for (const std::size_t record : {0u, 100u, 200u}) {
        std::string bytes(BIG_RECORD, '\0');
        ASSERT_TRUE(ReadRecord(path, static_cast<int64_t>(record * BIG_RECORD), bytes.data(), bytes.size()));
        const std::string old = bytes;
        bytes[1] = 'A';
        bytes[BIG_RECORD - 2] = 'Z';
        WriteRecord(path, static_cast<int64_t>(record * BIG_RECORD), bytes.data(), bytes.size());
        if (record == 200)
            WriteRecord(path, static_cast<int64_t>(record * BIG_RECORD), old.data(), old.size());
    }
    // Then every record saved again in one pass, as a bulk run's commit saves its players: one
    // more changed in a byte, and a new one past the old end.
    std::string all = ReadWholeFile(path).value_or("");
    ASSERT_EQ(all.size(), BIG_RECORDS * BIG_RECORD);
    all[50 * BIG_RECORD + 7] = 'Q';
    all.append(BIG_RECORD, 'n');
    CRecordWriter writer(path);
    ASSERT_TRUE(writer.WriteEach(0, BIG_RECORD, BIG_RECORDS + 1,
                                 [&](int i) { return all.data() + static_cast<std::size_t>(i) * BIG_RECORD; }));
}

// Runs a step of work over big.dat, made afresh with the given bytes, crashing after n writes
// (negative: never); the writes it counted.
int RunBigFileStep(const CTempFolder& dir, const std::string& big, int n,
                   const std::function<void(const std::string&)>& work) {
    fs::remove_all(dir / "lg");
    dir.WriteFile("lg/big.dat", big);
    InvalidatePathCache();
    filetest::CrashAfterWrites(n);
    {
        CFileRunCache cache;
        CFileStep step(dir / "lg", "The big step was interrupted and has been undone.");
        work(dir / "lg");
        step.Commit();
    }
    const int writes = filetest::CountedWrites();
    filetest::SimulateProcessDeath();
    return writes;
}

// Crashes the step at each of its total writes in turn and rolls the folder back: never refused
// nor failed, big.dat ends as it was before the step or as the step left it, and cut short at
// the journal's removal, the journal is smaller than journalBound (by default: it holds the
// changed blocks alone, not the kilobytes of their records around them). The crashes undone.
int ExpectEveryCrashRollsBack(const CTempFolder& dir, const std::function<int(int)>& run, int total,
                              const std::string& before, const std::string& after,
                              std::size_t journalBound = BIG_RECORD) {
    int undone = 0;
    for (int n = 0; n < total; ++n) {
        SCOPED_TRACE(n);
        run(n);
        if (n == total - 1) {
            EXPECT_TRUE(fs::exists(dir / "lg/undo.jnl"));
            if (fs::exists(dir / "lg/undo.jnl")) {
                EXPECT_LT(fs::file_size(dir / "lg/undo.jnl"), journalBound);
            }
        }
        const CFileStepRollback rollback = RollBackFileStep(dir / "lg");
        EXPECT_NE(rollback.result, CFileStepRollback::EResult::REFUSED) << rollback.problem;
        EXPECT_NE(rollback.result, CFileStepRollback::EResult::FAILED) << rollback.problem;
        const std::string now = dir.ReadFile("lg/big.dat");
        EXPECT_TRUE(now == before || now == after);
        if (rollback.result == CFileStepRollback::EResult::UNDONE) {
            ++undone;
            EXPECT_TRUE(now == before);
        }
    }
    return undone;
}
} // namespace

TEST(FileStepJournal, HeldWritesJournalOnlyTheBlocksThatChanged) {
    CTempFolder dir;
    std::string big(BIG_RECORDS * BIG_RECORD, '\0');
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>('a' + i % 23);
    const auto run = [&](int n) { return RunBigFileStep(dir, big, n, SaveRecordsAgain); };
    const int total = run(-1);
    std::string after = big;
    for (const std::size_t record : {0u, 100u}) {
        after[record * BIG_RECORD + 1] = 'A';
        after[record * BIG_RECORD + BIG_RECORD - 2] = 'Z';
    }
    after[50 * BIG_RECORD + 7] = 'Q';
    after.append(BIG_RECORD, 'n');
    EXPECT_EQ(dir.ReadFile("lg/big.dat"), after);
    // The journal holds everything the step noted: the five blocks that changed and the old
    // length.
    ExpectEveryCrashRollsBack(dir, run, total, big, after);
}

// A record saved three times in a step, each time in blocks around and between those changed
// before: whatever the step journals of a block already changed, a crash at any write rolls
// the record back to its bytes before the step.
TEST(FileStepJournal, ARecordChangedAgainAroundItsChangedBlocksIsUndoneToItsFirstBytes) {
    CTempFolder dir;
    std::string big(BIG_RECORDS * BIG_RECORD, '\0');
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>('a' + i % 17);
    constexpr std::size_t RECORD = 3;
    const std::vector<std::vector<std::pair<std::size_t, char>>> saves = {
        {{100, '1'}},
        {{100, '2'}, {40, '3'}, {300, '4'}},
        {{70, '5'}, {200, '6'}, {BIG_RECORD - 1, '7'}},
    };
    std::string after = big;
    const auto run = [&](int n) {
        return RunBigFileStep(dir, big, n, [&](const std::string& folder) {
            std::string record = big.substr(RECORD * BIG_RECORD, BIG_RECORD);
            for (const auto& save : saves) {
                for (const auto& [at, byte] : save)
                    record[at] = byte;
                WriteRecord(folder + "/big.dat", static_cast<int64_t>(RECORD * BIG_RECORD), record.data(),
                            record.size());
            }
            after.replace(RECORD * BIG_RECORD, BIG_RECORD, record);
        });
    };
    const int total = run(-1);
    ASSERT_NE(after, big);
    EXPECT_EQ(dir.ReadFile("lg/big.dat"), after);
    for (int n = 0; n < total; ++n) {
        SCOPED_TRACE(n);
        run(n);
        RollBackFileStep(dir / "lg");
        const std::string now = dir.ReadFile("lg/big.dat");
        EXPECT_TRUE(now == big || now == after);
    }
    // Cut short at the journal's removal, every change is on the disk and all are undone.
    run(total - 1);
    EXPECT_EQ(dir.ReadFile("lg/big.dat"), after);
    EXPECT_EQ(RollBackFileStep(dir / "lg").result, CFileStepRollback::EResult::UNDONE);
    EXPECT_EQ(dir.ReadFile("lg/big.dat"), big);
}

// Records saved again in one pass, each changed in one byte at the edges of the stretches a
// held record is compared in (the last one short): each change reaches the file, and cut short
// at the journal's removal, the step is undone with only the changed blocks journalled.
TEST(FileStepJournal, EveryChangedByteOfARecordSavedAgainIsHeld) {
    constexpr std::size_t RECORD = 1000;
    const std::vector<std::size_t> changedAt = {0, 31, 32, 255, 256, 511, 767, 768, 991, 992, 999};
    std::string before;
    for (std::size_t i = 0; i < (changedAt.size() + 1) * RECORD; ++i)
        before.push_back(static_cast<char>('a' + i % 19));
    std::string after = before;
    for (std::size_t record = 0; record < changedAt.size(); ++record)
        after[record * RECORD + changedAt[record]] = '#';
    CTempFolder dir;
    const auto run = [&](int n) {
        return RunBigFileStep(dir, before, n, [&](const std::string& folder) {
            CRecordWriter writer(folder + "/big.dat");
            EXPECT_TRUE(writer.WriteEach(0, RECORD, static_cast<int>(changedAt.size()) + 1, [&](int i) {
                return after.data() + static_cast<std::size_t>(i) * RECORD;
            }));
        });
    };
    const int total = run(-1);
    EXPECT_EQ(dir.ReadFile("lg/big.dat"), after);
    run(total - 1);
    ASSERT_TRUE(fs::exists(dir / "lg/undo.jnl"));
    EXPECT_LT(fs::file_size(dir / "lg/undo.jnl"), changedAt.size() * 100);
    EXPECT_EQ(RollBackFileStep(dir / "lg").result, CFileStepRollback::EResult::UNDONE);
    EXPECT_EQ(dir.ReadFile("lg/big.dat"), before);
}

namespace {
// A file the run does not keep (its limit lowered below the file's size, as a league of 10,000
// players passes the real one): 1,024 records of 1 KB, several of the windows it is compared in.
constexpr std::size_t UNKEPT_RECORDS = 1024;

using CRunFileLimit = CTestLimit<filetest::SetRunFileLimit>;

std::string UnkeptFileBytes() {
    std::string bytes(UNKEPT_RECORDS * BIG_RECORD, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>('a' + i % 29);
    return bytes;
}

// Every record of the file written again in one pass, as a commit compares the players: passOver
// leaves a record that differs only in its first byte as the file holds it.
bool WriteEveryRecord(const std::string& folder, const std::string& records) {
    CRecordWriter writer(folder + "/big.dat");
    return writer.WriteEach(
        0, BIG_RECORD, static_cast<int>(UNKEPT_RECORDS),
        [&](int i) { return records.data() + static_cast<std::size_t>(i) * BIG_RECORD; },
        [&](int i, const void* stored) {
            const char* wanted = records.data() + static_cast<std::size_t>(i) * BIG_RECORD;
            return std::memcmp(wanted + 1, static_cast<const char*>(stored) + 1, BIG_RECORD - 1) == 0;
        });
}
} // namespace

// A file of several of the journal's chunks (1 MiB) replaced whole in a step, then made longer
// in place: its old bytes reach the journal's file a few chunks at a time as they are noted
// (the step holds none of them whole: the journal is that large before the step commits), and a
// crash at any write rolls the step back, the rollback reading the journal a chunk at a time.
TEST(FileStepJournal, AFileReplacedWholeGoesToTheJournalInChunksAndIsUndoneAtEveryCrash) {
    CTempFolder dir;
    constexpr std::size_t CHUNK = std::size_t{1} << 20;
    std::string before(5 * CHUNK + 123, '\0');
    for (std::size_t i = 0; i < before.size(); ++i)
        before[i] = static_cast<char>('a' + (i * 7 + i / 4093) % 26);
    std::string replaced(2 * CHUNK + 45, 'R');
    std::string after = replaced + std::string(10, 'G');
    bool checkedJournal = false;
    const auto run = [&](int n) {
        return RunBigFileStep(dir, before, n, [&](const std::string& folder) {
            WriteWholeFileAtomic(folder + "/big.dat", replaced);
            // Read back: the replacement goes in place, its old bytes journalled.
            const std::optional<std::string> now = ReadWholeFile(folder + "/big.dat");
            if (n < 0) {
                ASSERT_TRUE(now.has_value());
                EXPECT_TRUE(*now == replaced);
                ASSERT_TRUE(fs::exists(dir / "lg/undo.jnl"));
                EXPECT_GE(fs::file_size(dir / "lg/undo.jnl"), 4 * CHUNK);
                checkedJournal = true;
            }
            WriteRecord(folder + "/big.dat", static_cast<int64_t>(replaced.size()), std::string(10, 'G').data(), 10);
        });
    };
    const int total = run(-1);
    EXPECT_TRUE(checkedJournal);
    EXPECT_TRUE(dir.ReadFile("lg/big.dat") == after); // not printed: megabytes
    EXPECT_FALSE(fs::exists(dir / "lg/undo.jnl"));
    // The journal holds the old file and little more.
    EXPECT_GT(ExpectEveryCrashRollsBack(dir, run, total, before, after, before.size() + 4096), 0);
}

// Past the run's limit the file is compared with what is written a window at a time: written
// again as it is, nothing reaches the disk (no journal, the file's time unchanged); a record
// saved in the step, then records changed in the middle and at the end reach the file with only
// their changed blocks journalled, and a crash at any write rolls the step back.
TEST(FileStepJournal, AFilePastTheRunLimitIsComparedInChunksAndOnlyWhatDiffersIsWritten) {
    const CRunFileLimit limit(64 * BIG_RECORD);
    CTempFolder dir;
    const std::string before = UnkeptFileBytes();
    const std::string path = dir / "lg/big.dat";

    // The same bytes, in a step and in a run alone, and a record differing only where passOver
    // says it needs no writing: no change is counted, and the file keeps its time.
    std::string passedOver = before;
    passedOver[700 * BIG_RECORD] = '!';
    for (const bool inStep : {true, false}) {
        SCOPED_TRACE(inStep ? "in a step" : "in a run");
        fs::remove_all(dir / "lg");
        dir.WriteFile("lg/big.dat", before);
        InvalidatePathCache();
        fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
        const auto time = fs::last_write_time(path);
        filetest::CrashAfterWrites(-1);
        filetest::StartJournal();
        {
            const CFileRunCache cache;
            std::optional<CFileStep> step;
            if (inStep)
                step.emplace(dir / "lg", "The big step was interrupted and has been undone.");
            EXPECT_TRUE(WriteEveryRecord(dir / "lg", before));
            EXPECT_TRUE(WriteEveryRecord(dir / "lg", passedOver));
            if (step) {
                EXPECT_TRUE(step->Commit());
            }
        }
        EXPECT_TRUE(filetest::TakeJournal().empty());
        filetest::StopJournal();
        EXPECT_EQ(filetest::CountedWrites(), 0);
        EXPECT_FALSE(fs::exists(dir / "lg/undo.jnl"));
        EXPECT_EQ(fs::last_write_time(path), time);
        EXPECT_TRUE(dir.ReadFile("lg/big.dat") == before); // not printed: a megabyte
    }

    // A record saved on its own in the step, then all of them with the middle one and the last
    // changed (the one saved before changed again elsewhere).
    std::string after = before;
    after[300 * BIG_RECORD + 5] = 'S';
    const std::string saved = after.substr(300 * BIG_RECORD, BIG_RECORD);
    after[300 * BIG_RECORD + 5] = 'U';
    const std::string savedAgain = after.substr(300 * BIG_RECORD, BIG_RECORD);
    after[300 * BIG_RECORD + 900] = 'T';
    after[512 * BIG_RECORD + 3] = 'M';
    after[512 * BIG_RECORD + 4] = 'M';
    after[(UNKEPT_RECORDS - 1) * BIG_RECORD + BIG_RECORD - 1] = 'L';
    const auto work = [&](const std::string& folder) {
        // A reader made before the save reads it: what the step holds goes to the disk first, and
        // the bytes changed after that, that the journal does not hold yet, are journalled from the
        // disk's bytes of then.
        const CRecordReader reader(folder + "/big.dat");
        EXPECT_TRUE(WriteRecord(folder + "/big.dat", 300 * BIG_RECORD, saved.data(), saved.size()));
        std::string read(BIG_RECORD, '\0');
        EXPECT_TRUE(reader.Read(300 * BIG_RECORD, read.data(), read.size()) || filetest::HasCrashed() ||
                    filetest::HasFailedWrite());
        EXPECT_TRUE(read == saved || filetest::HasCrashed() || filetest::HasFailedWrite());
        // Changed again where the step journalled the file's bytes of before it.
        EXPECT_TRUE(WriteRecord(folder + "/big.dat", 300 * BIG_RECORD, savedAgain.data(), savedAgain.size()));
        EXPECT_TRUE(WriteEveryRecord(folder, after));
    };
    const auto run = [&](int n) { return RunBigFileStep(dir, before, n, work); };
    const int total = run(-1);
    EXPECT_TRUE(dir.ReadFile("lg/big.dat") == after);
    // Nor does it hold the file.
    ExpectEveryCrashRollsBack(dir, run, total, before, after);

    // A full disk at any write: the step fails with the reason, naming the file where its
    // writes failed, and is undone.
    bool named = false;
    for (int n = 0; n < total; ++n) {
        SCOPED_TRACE(n);
        fs::remove_all(dir / "lg");
        dir.WriteFile("lg/big.dat", before);
        InvalidatePathCache();
        {
            const CFileRunCache cache;
            CFileStep step(dir / "lg", "The big step was interrupted and has been undone.");
            filetest::FailWriteAfter(n, ENOSPC);
            work(dir / "lg");
            EXPECT_FALSE(step.Commit());
            filetest::FailWriteAfter(-1, 0);
        }
        EXPECT_EQ(FileStepFailure().error, ENOSPC);
        named = named || FileStepFailure().path == ResolvePath(path);
        EXPECT_EQ(LastFileStepEnd(), EFileStepEnd::UNDONE);
        EXPECT_TRUE(dir.ReadFile("lg/big.dat") == before); // not printed: a megabyte
    }
    EXPECT_TRUE(named);
}

// A step that grows as it runs (the days of a bulk run) is described anew as it goes: a crash
// at any write rolls it back whole, and the rollback tells the description of the part in
// progress, never one of a part not yet begun.
TEST_P(FileStepJournalChunks, AGrowingStepIsUndoneWholeAndNamesThePartInProgress) {
    const CTestLimit<filetest::SetJournalChunkBytes> chunks(GetParam());
    const std::vector<std::string> descriptions = {"Day 1 was undone.", "Days 1 to 2 were undone.",
                                                   "Days 1 to 3 were undone."};
    const auto fill = [](const CTempFolder& dir) {
        fs::remove_all(dir / "lg");
        dir.WriteFile("lg/league.dat", "day 0");
        dir.WriteFile("lg/players.dat", std::string(64, 'p'));
    };
    // Each part replaces a whole file (the journal is made at the first) and changes a record.
    const auto run = [&](const CTempFolder& dir, int n, int* writes) {
        fill(dir);
        InvalidatePathCache();
        const std::string folder = dir / "lg";
        filetest::CrashAfterWrites(n);
        {
            CFileRunCache cache;
            CFileStep step(folder, descriptions[0]);
            for (int day = 1; day <= 3; ++day) {
                if (day > 1)
                    DescribeFileStep(descriptions[static_cast<std::size_t>(day - 1)]);
                WriteWholeFileAtomic(folder + "/league.dat", "day " + std::to_string(day));
                WriteRecord(folder + "/players.dat", 8 * day, "changed!", 8);
            }
            step.Commit();
        }
        if (writes != nullptr)
            *writes = filetest::CountedWrites();
        filetest::SimulateProcessDeath();
        return FolderDigests(folder);
    };
    CTempFolder dir;
    fill(dir);
    const std::map<std::string, uint64_t> before = FolderDigests(dir / "lg");
    int total = 0;
    const std::map<std::string, uint64_t> after = run(dir, -1, &total);
    ASSERT_EQ(dir.ReadFile("lg/league.dat"), "day 3");
    std::size_t latest = 0;
    std::string last;
    for (int n = 0; n < total; ++n) {
        SCOPED_TRACE(n);
        run(dir, n, nullptr);
        const CFileStepRollback rollback = RollBackFileStep(dir / "lg");
        const std::map<std::string, uint64_t> now = FolderDigests(dir / "lg");
        EXPECT_TRUE(now == before || now == after);
        if (rollback.result != CFileStepRollback::EResult::UNDONE)
            continue;
        EXPECT_EQ(now, before);
        const auto found = std::find(descriptions.begin(), descriptions.end(), rollback.description);
        ASSERT_NE(found, descriptions.end()) << rollback.description;
        // A later crash never names fewer parts.
        const auto index = static_cast<std::size_t>(found - descriptions.begin());
        EXPECT_GE(index, latest);
        latest = index;
        last = rollback.description;
    }
    // Cut short at its commit, the step names every part.
    EXPECT_EQ(last, descriptions.back());
}

// A step that only makes files longer (records written at and past a file's end, an append,
// new files) changes no old byte: the old lengths are all its journal has to undo. Failed at
// any of its writes, or cut short there and rolled back at the next open, every file is back
// to its old length and bytes, and the new ones are gone.
TEST(FileStepJournal, AStepThatOnlyGrowsFilesIsUndoneToTheOldLengths) {
    CTempFolder dir;
    const std::string folder = dir / "lg";
    const auto fill = [&dir] {
        fs::remove_all(dir / "lg");
        dir.WriteFile("lg/records.dat", "0123456789");
        dir.WriteFile("lg/log.txt", "old line\n");
        InvalidatePathCache();
    };
    const auto step = [&folder] {
        CFileRunCache cache;
        CFileStep step(folder, "The test step was interrupted and has been undone.");
        WriteRecord(folder + "/records.dat", 10, "PAST", 4); // at the old end
        WriteRecord(folder + "/records.dat", 24, "FAR", 3);  // past it, with a gap
        AppendToFile(folder + "/log.txt", "new line\n");
        WriteRecord(folder + "/new.dat", 4, "NEW", 3);
        AppendToFile(folder + "/new.txt", "a new log\n");
        return step.Commit();
    };
    fill();
    const std::map<std::string, uint64_t> before = FolderDigests(folder);
    filetest::CrashAfterWrites(-1); // counts from here
    ASSERT_TRUE(step());
    const int total = filetest::CountedWrites();
    EXPECT_EQ(dir.ReadFile("lg/records.dat"), std::string("0123456789PAST") + std::string(10, '\0') + "FAR");
    EXPECT_EQ(dir.ReadFile("lg/log.txt"), "old line\nnew line\n");
    for (int n = 0; n < total; ++n) {
        SCOPED_TRACE("write " + std::to_string(n + 1) + " of " + std::to_string(total));
        // The write fails as a full disk fails it: the commit puts the folder back at once.
        fill();
        filetest::FailWriteAfter(n, ENOSPC);
        EXPECT_FALSE(step());
        filetest::FailWriteAfter(-1, 0);
        EXPECT_EQ(LastFileStepEnd(), EFileStepEnd::UNDONE);
        EXPECT_EQ(FolderDigests(folder), before);
        EXPECT_EQ(dir.ReadFile("lg/records.dat"), "0123456789");

        // The process dies at the write: the next open rolls the step back.
        fill();
        filetest::CrashAfterWrites(n);
        step();
        filetest::SimulateProcessDeath();
        const CFileStepRollback rollback = RollBackFileStep(folder);
        EXPECT_NE(rollback.result, CFileStepRollback::EResult::REFUSED) << rollback.problem;
        EXPECT_NE(rollback.result, CFileStepRollback::EResult::FAILED) << rollback.problem;
        EXPECT_EQ(FolderDigests(folder), before);
        EXPECT_EQ(dir.ReadFile("lg/records.dat"), "0123456789");
    }
}

TEST(FileStepJournal, WithoutAStepNothingIsJournalled) {
    CTempFolder dir;
    dir.WriteFile("lg/records.dat", "0123");
    WriteRecord(dir / "lg/records.dat", 0, "ab", 2);
    EXPECT_FALSE(fs::exists(dir / "lg/undo.jnl"));
    EXPECT_EQ(RollBackFileStep(dir / "lg").result, CFileStepRollback::EResult::NOTHING);
    EXPECT_EQ(dir.ReadFile("lg/records.dat"), "ab23");
}

namespace {
// A journal written by hand, in the layer's format, so that a test can name any path.
void PutWord(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The header with its sealed length, then the entries.
std::string Journal(const std::string& description, const std::string& entries) {
    std::string out("KVJRNL1\n");
    PutWord(out, 4242, 4);
    PutWord(out, description.size(), 4);
    out += description;
    PutWord(out, JournalChecksum(out.data(), out.size()), 8);
    std::string sealed;
    PutWord(sealed, out.size() + 16 + entries.size(), 8);
    PutWord(sealed, JournalChecksum(sealed.data(), 8), 8);
    return out + sealed + entries;
}

std::string Entry(int kind, uint64_t value, const std::string& path, const std::string& data) {
    std::string out;
    out.push_back(static_cast<char>(kind));
    out.push_back(0);
    PutWord(out, path.size(), 2);
    PutWord(out, 0, 4);
    PutWord(out, value, 8);
    PutWord(out, data.size(), 8);
    out += path + data;
    PutWord(out, JournalChecksum(out.data(), out.size()), 8);
    return out;
}

constexpr int SPAN = 1;
constexpr int LENGTH = 2;
constexpr int CREATED = 3;
constexpr int WHOLE = 4;
constexpr int DESCRIPTION = 6;
} // namespace

TEST(FileStepJournal, ADamagedOrForeignJournalIsRefusedAndNothingApplied) {
    const std::string sound =
        Journal("A step.", Entry(SPAN, 0, "records.dat", "OLD") + Entry(WHOLE, 0, "other.dat", "other old"));
    std::string badMagic = sound;
    badMagic[0] = 'X';
    std::string badChecksum = sound;
    badChecksum[badChecksum.size() - 12] ^= 0x20;
    struct Case {
        const char* name;
        std::string journal;
        std::string problem;
    };
    const Case cases[] = {
        {"truncated", sound.substr(0, sound.size() - 5), "it is cut short"},
        {"truncated header", sound.substr(0, 12), "it is cut short"},
        {"empty", "", "it is cut short"},
        {"wrong magic", badMagic, "it is not a journal of this program"},
        {"bad checksum", badChecksum, "an entry's checksum is wrong"},
        {"parent path", Journal("A step.", Entry(WHOLE, 0, "../outside.dat", "x")),
         "it names a file outside the league folder"},
        {"absolute path", Journal("A step.", Entry(WHOLE, 0, "/tmp/outside.dat", "x")),
         "it names a file outside the league folder"},
        {"inner parent", Journal("A step.", Entry(WHOLE, 0, "box/../../outside.dat", "x")),
         "it names a file outside the league folder"},
        {"through a link", Journal("A step.", Entry(WHOLE, 0, "link/outside.dat", "x")),
         "it names a file outside the league folder"},
        {"a linked file", Journal("A step.", Entry(WHOLE, 0, "linkfile.dat", "x")),
         "it names a file outside the league folder"},
        {"description with a path", Journal("A step.", Entry(DESCRIPTION, 0, "records.dat", "Later.")),
         "an entry is damaged"},
        {"description with a line end", Journal("A step.", Entry(DESCRIPTION, 0, "", "Two\nlines.")),
         "an entry is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTempFolder dir;
        dir.WriteFile("lg/records.dat", "NEW records");
        dir.WriteFile("lg/other.dat", "other new");
        dir.WriteFile("outside.dat", "outside");
        dir.WriteFile("elsewhere/outside.dat", "elsewhere");
        fs::create_directory_symlink(dir / "elsewhere", dir / "lg/link");
        fs::create_symlink(dir / "outside.dat", dir / "lg/linkfile.dat");
        dir.WriteFile("lg/undo.jnl", c.journal);
        const std::map<std::string, uint64_t> before = FolderDigests(dir.Path());
        const CFileStepRollback rollback = RollBackFileStep(dir / "lg");
        EXPECT_EQ(rollback.result, CFileStepRollback::EResult::REFUSED);
        EXPECT_EQ(rollback.problem, c.problem);
        EXPECT_EQ(FolderDigests(dir.Path()), before);
    }
    // The sound journal, by contrast, is applied; bytes past its sealed length (an entry being
    // written when the step was killed) are not.
    CTempFolder dir;
    dir.WriteFile("lg/records.dat", "NEW records");
    dir.WriteFile("lg/other.dat", "other new");
    dir.WriteFile("lg/undo.jnl", sound + Entry(WHOLE, 0, "records.dat", "never").substr(0, 20));
    const CFileStepRollback rollback = RollBackFileStep(dir / "lg");
    EXPECT_EQ(rollback.result, CFileStepRollback::EResult::UNDONE);
    EXPECT_EQ(rollback.description, "A step.");
    EXPECT_EQ(dir.ReadFile("lg/records.dat"), "OLD records");
    EXPECT_EQ(dir.ReadFile("lg/other.dat"), "other old");
    EXPECT_FALSE(fs::exists(dir / "lg/undo.jnl"));
}

// Journals on users' disks, written before a write where a folder stands was refused, note that
// write's file as made by the step: the folder standing there was never the step's, so the rest
// is undone and the folder stays. A link in the file's place still refuses the journal.
TEST(FileStepJournal, AFileNotedAsMadeWhereAFolderStandsIsNothingToUndo) {
    const std::string journal =
        Journal("The last report was interrupted and has been undone.",
                Entry(SPAN, 0, "records.dat", "OLD") + Entry(CREATED, 0, "news/report.txt", ""));
    CTempFolder dir;
    dir.WriteFile("lg/records.dat", "NEW records");
    dir.WriteFile("lg/news/report.txt/kept.txt", "the user's file");
    dir.WriteFile("lg/undo.jnl", journal);
    const CFileStepRollback rollback = RollBackFileStep(dir / "lg");
    EXPECT_EQ(rollback.result, CFileStepRollback::EResult::UNDONE) << rollback.problem;
    EXPECT_EQ(dir.ReadFile("lg/records.dat"), "OLD records");
    EXPECT_EQ(dir.ReadFile("lg/news/report.txt/kept.txt"), "the user's file");
    EXPECT_FALSE(fs::exists(dir / "lg/undo.jnl"));

    CTempFolder linked;
    linked.WriteFile("lg/records.dat", "NEW records");
    linked.WriteFile("outside.txt", "outside");
    fs::create_directories(linked / "lg/news");
    fs::create_symlink(linked / "outside.txt", linked / "lg/news/report.txt");
    linked.WriteFile("lg/undo.jnl", journal);
    EXPECT_EQ(RollBackFileStep(linked / "lg").result, CFileStepRollback::EResult::REFUSED);
    EXPECT_EQ(linked.ReadFile("outside.txt"), "outside");
    EXPECT_EQ(linked.ReadFile("lg/records.dat"), "NEW records");
}

// An entry whose file would come out longer than it can be (a crafted length of a terabyte
// would leave a sparse file every save then copies) refuses the journal like a damaged one:
// beyond the folder owner's bound for its file, or the journal's own for any file.
TEST(FileStepJournal, AnEntryLongerThanItsFileCanBeIsRefused) {
    const CFileLengthBound records = [](const std::string& path) { return path == "records.dat" ? 11 : -1; };
    struct Case {
        const char* name;
        std::string entry;
        CFileLengthBound largest;
        std::string problem; // empty: applied
    };
    const Case cases[] = {
        {"a terabyte", Entry(LENGTH, uint64_t{1} << 40, "records.dat", ""), {},
         "it would make records.dat 1099511627776 bytes long, more than the 1073741824 it can hold"},
        {"a length past the bound", Entry(LENGTH, 12, "records.dat", ""), records,
         "it would make records.dat 12 bytes long, more than the 11 it can hold"},
        {"a span past the bound", Entry(SPAN, 9, "records.dat", "OLD"), records,
         "it would make records.dat 12 bytes long, more than the 11 it can hold"},
        {"a whole file within the journal's bound", Entry(WHOLE, 0, "records.dat", "old records!"), {}, ""},
        {"a whole file past the bound", Entry(WHOLE, 0, "records.dat", "old records!"), records,
         "it would make records.dat 12 bytes long, more than the 11 it can hold"},
        {"a length at the bound", Entry(LENGTH, 11, "records.dat", ""), records, ""},
        {"another file keeps the journal's bound", Entry(LENGTH, 12, "other.dat", ""), records, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTempFolder dir;
        dir.WriteFile("lg/records.dat", "NEW records");
        dir.WriteFile("lg/other.dat", "other new");
        dir.WriteFile("lg/undo.jnl", Journal("A step.", c.entry));
        const std::map<std::string, uint64_t> before = FolderDigests(dir.Path());
        const CFileStepRollback rollback = RollBackFileStep(dir / "lg", c.largest);
        EXPECT_EQ(rollback.problem, c.problem);
        if (c.problem.empty()) {
            EXPECT_EQ(rollback.result, CFileStepRollback::EResult::UNDONE);
            continue;
        }
        EXPECT_EQ(rollback.result, CFileStepRollback::EResult::REFUSED);
        EXPECT_EQ(FolderDigests(dir.Path()), before);
    }
}

// A step described anew: the last description among its entries holds, and a whole description
// just past the sealed length (written without a wait) is the latest; a note cut short there is
// ignored, as unsealed entries are.
TEST(FileStepJournal, TheLatestWholeDescriptionIsTold) {
    const std::string entries = Entry(SPAN, 0, "records.dat", "OLD") + Entry(DESCRIPTION, 0, "", "Two days.") +
                                Entry(WHOLE, 0, "other.dat", "other old");
    const std::string note = Entry(DESCRIPTION, 0, "", "Three days.");
    struct Case {
        const char* name;
        std::string journal;
        std::string description;
    };
    const Case cases[] = {
        {"sealed", Journal("One day.", entries), "Two days."},
        {"note past the sealed length", Journal("One day.", entries) + note, "Three days."},
        {"note cut short", Journal("One day.", entries) + note.substr(0, note.size() - 3), "Two days."},
        {"note followed by unsealed entries",
         Journal("One day.", entries) + note + Entry(WHOLE, 0, "records.dat", "never"), "Three days."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTempFolder dir;
        dir.WriteFile("lg/records.dat", "NEW records");
        dir.WriteFile("lg/other.dat", "other new");
        dir.WriteFile("lg/undo.jnl", c.journal);
        const CFileStepRollback rollback = RollBackFileStep(dir / "lg");
        EXPECT_EQ(rollback.result, CFileStepRollback::EResult::UNDONE);
        EXPECT_EQ(rollback.description, c.description);
        EXPECT_EQ(dir.ReadFile("lg/records.dat"), "OLD records");
        EXPECT_EQ(dir.ReadFile("lg/other.dat"), "other old");
    }
}

// A league may lack an optional subfolder (its news): a log written there is skipped and the
// step goes on. A league folder gone from the disk fails the step.
TEST(FileStepJournal, AMissingSubfolderFailsNoStepButAMissingFolderDoes) {
    CTempFolder dir;
    const std::string folder = dir / "lg";
    fs::create_directories(folder);
    InvalidatePathCache();
    {
        CFileStep step(folder, "The test step was interrupted and has been undone.");
        EXPECT_FALSE(AppendToFile(folder + "/news/lnews.txt", "a line\n"));
        EXPECT_FALSE(HasFileStepFailed());
        EXPECT_TRUE(AppendToFile(folder + "/log.txt", "a line\n"));
        EXPECT_TRUE(step.Commit());
    }
    {
        CFileStep step(folder, "The test step was interrupted and has been undone.");
        fs::remove_all(folder);
        InvalidatePathCache();
        EXPECT_FALSE(AppendToFile(folder + "/log.txt", "another line\n"));
        EXPECT_TRUE(HasFileStepFailed());
        EXPECT_FALSE(step.Commit());
    }
}

// Old bytes of a span that cannot be read (the file cut short behind the program's back since
// the step first changed it) could not be put back: the span fails the step, as a whole
// replacement whose old bytes cannot be read does, and is not written.
TEST(FileStepJournal, ASpanWhoseOldBytesCannotBeReadFailsTheStepAndIsNotWritten) {
    CTempFolder dir;
    const std::string folder = ResolvePath(dir / "lg");
    const std::string file = folder + "/records.dat";
    dir.WriteFile("lg/records.dat", std::string(40, 'r'));
    InvalidatePathCache();
    CFileStep step(folder, "The test step was interrupted and has been undone.");
    // Appended to, the file is written as a stream is: its spans' old bytes are read from the disk.
    ASSERT_TRUE(AppendToFile(file, "a line\n"));
    ASSERT_TRUE(WriteRecord(file, 0, "FIRST", 5));
    ASSERT_FALSE(HasFileStepFailed());
    fs::resize_file(file, 8);
    EXPECT_FALSE(WriteRecord(file, 16, "LATER", 5));
    EXPECT_TRUE(HasFileStepFailed());
    EXPECT_EQ(FileStepFailure().path, file);
    EXPECT_EQ(dir.ReadFile("lg/records.dat"), "FIRSTrrr");
    EXPECT_FALSE(step.Commit());
}
