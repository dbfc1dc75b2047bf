// What stands in a step's way: a folder where the step writes a file, a link on the path of a
// write inside the step's folder (however the write and the step spell the folder), a path that
// leaves the folder, a file's path that ends in "/". The write is refused before anything of it
// is journalled or written, the step fails naming what is in the way and is undone whole, nothing
// outside the folder changes, and a kill at any of the step's changes leaves a journal the next
// rollback applies.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "platform/stepguard.h"
#include "support/FolderEntries.h"
#include "support/TempFolder.h"

namespace {
namespace fs = std::filesystem;

constexpr const char* UNDONE = "The test step was interrupted and has been undone.";

// The league folder lg (its files, a news folder) and, beside it, a folder outside it that
// links inside lg may point at.
void FillFolders(const CTempFolder& dir) {
    dir.WriteFile("lg/records.dat", std::string(64, 'r'));
    dir.WriteFile("lg/news/lnews.txt", "the league's news\n");
    dir.WriteFile("lg/whole.dat", "old whole");
    dir.WriteFile("outside/diary.txt", "the user's own diary\n");
    dir.WriteFile("outside/target.dat", std::string(16, 't'));
}

struct CWayCase {
    const char* name;
    // Lays out what stands in the way, inside dir/lg.
    std::function<void(const CTempFolder& dir)> layOut;
    // The write that meets it, given the league folder.
    std::function<bool(const std::string& lg)> write;
    const char* failedPath; // inside lg
    int error;
    // The step's folder as the step spells it, from the folder that holds lg (the current folder
    // while the cases run); lg's absolute path when none.
    const char* stepFolder = nullptr;
};

const std::vector<CWayCase>& WayCases() {
    static const std::vector<CWayCase> cases = {
        {"a folder where a whole file is saved", [](const CTempFolder& dir) { fs::create_directories(dir / "lg/news/report.txt"); },
         [](const std::string& lg) { return WriteWholeFileAtomic(lg + "/news/report.txt", std::string("report")); },
         "news/report.txt", EISDIR},
        {"a folder where an unsynced text is saved",
         [](const CTempFolder& dir) { fs::create_directories(dir / "lg/news/today.txt"); },
         [](const std::string& lg) { return WriteWholeFileUnsynced(lg + "/news/today.txt", "today"); },
         "news/today.txt", EISDIR},
        {"a folder where a record is written", [](const CTempFolder& dir) { fs::create_directories(dir / "lg/story.dat"); },
         [](const std::string& lg) { return WriteRecord(lg + "/story.dat", 0, "1234", 4); }, "story.dat", EISDIR},
        {"a folder where an empty file is made", [](const CTempFolder& dir) { fs::create_directories(dir / "lg/box/log7.txt"); },
         [](const std::string& lg) { return CreateEmptyFile(lg + "/box/log7.txt"); }, "box/log7.txt", EISDIR},
        {"a folder where news is appended", [](const CTempFolder& dir) { fs::create_directories(dir / "lg/news/tnews1.txt"); },
         [](const std::string& lg) { return AppendToFile(lg + "/news/tnews1.txt", "a line\n"); }, "news/tnews1.txt",
         EISDIR},
        {"a pipe where news is appended",
         [](const CTempFolder& dir) { ::mkfifo((dir / "lg/news/tnews1.txt").c_str(), 0666); },
         [](const std::string& lg) { return AppendToFile(lg + "/news/tnews1.txt", "a line\n"); }, "news/tnews1.txt",
         ENODEV},
        {"a folder link", [](const CTempFolder& dir) { fs::create_directory_symlink(dir / "outside", dir / "lg/box"); },
         [](const std::string& lg) { return WriteWholeFileAtomic(lg + "/box/box7.txt", std::string("box score")); },
         "box", ELOOP},
        {"a folder link made again", [](const CTempFolder& dir) { fs::create_directory_symlink(dir / "outside", dir / "lg/box"); },
         [](const std::string& lg) { return CreateFolder(lg + "/box") && CreateEmptyFile(lg + "/box/log7.txt"); },
         "box", ELOOP},
        {"a file link written in place",
         [](const CTempFolder& dir) { fs::create_symlink(dir / "outside/target.dat", dir / "lg/teams.dat"); },
         [](const std::string& lg) { return WriteRecord(lg + "/teams.dat", 4, "XXXX", 4); }, "teams.dat", ELOOP},
        {"a file link replaced whole",
         [](const CTempFolder& dir) { fs::create_symlink(dir / "outside/target.dat", dir / "lg/teams.dat"); },
         [](const std::string& lg) { return WriteWholeFileAtomic(lg + "/teams.dat", std::string("new teams")); },
         "teams.dat", ELOOP},
        {"a file link removed",
         [](const CTempFolder& dir) { fs::create_symlink(dir / "outside/target.dat", dir / "lg/teams.dat"); },
         [](const std::string& lg) { return RemoveFile(lg + "/teams.dat"); }, "teams.dat", ELOOP},
        {"a news file linked outside",
         [](const CTempFolder& dir) { fs::create_symlink(dir / "outside/diary.txt", dir / "lg/news/tnews1.txt"); },
         [](const std::string& lg) { return AppendToFile(lg + "/news/tnews1.txt", "today's news\n"); },
         "news/tnews1.txt", ELOOP},
        {"a news file linked outside, opened as a stream",
         [](const CTempFolder& dir) { fs::create_symlink(dir / "outside/diary.txt", dir / "lg/news/tnews1.txt"); },
         [](const std::string& lg) {
             std::FILE* file = OpenFile(lg + "/news/tnews1.txt", "ab");
             if (file != nullptr)
                 std::fclose(file);
             return file != nullptr;
         },
         "news/tnews1.txt", ELOOP},
        {"a rename onto a link",
         [](const CTempFolder& dir) { fs::create_symlink(dir / "outside/target.dat", dir / "lg/teams.dat"); },
         [](const std::string& lg) { return RenamePath(lg + "/whole.dat", lg + "/teams.dat"); }, "teams.dat", ELOOP},
        {"a path that leaves the folder", [](const CTempFolder&) {},
         [](const std::string& lg) { return WriteWholeFileAtomic(lg + "/news/../../outside/escape.txt", std::string("x")); },
         "news/../../outside/escape.txt", EXDEV},
        // A file's path ending in "/" names no file: its journal entry could never be undone.
        {"a record written at a file's name with a \"/\" after it", [](const CTempFolder&) {},
         [](const std::string& lg) { return WriteRecord(lg + "/records.dat/", 0, "1234", 4); },
         "records.dat/", EINVAL},
        {"an empty file made at a file's name with a \"/\" after it", [](const CTempFolder&) {},
         [](const std::string& lg) { return CreateEmptyFile(lg + "/records.dat/"); }, "records.dat/", EINVAL},
        {"a whole file saved at a new name with a \"/\" after it", [](const CTempFolder&) {},
         [](const std::string& lg) {
             return WriteWholeFileAtomic(lg + "/news/new.txt/", std::string("new"));
         },
         "news/new.txt/", EINVAL},
        // The step and the write spell the folder differently: the write lies below it all the same.
        {"a folder link, the step over the relative folder, the write by the absolute path",
         [](const CTempFolder& dir) { fs::create_directory_symlink(dir / "outside", dir / "lg/box"); },
         [](const std::string& lg) {
             return WriteWholeFileAtomic(lg + "/box/box7.txt", std::string("box score"));
         },
         "box", ELOOP, "lg"},
        {"a file link written in place, the step over \"./lg\", the write by \"lg\"",
         [](const CTempFolder& dir) { fs::create_symlink(dir / "outside/target.dat", dir / "lg/teams.dat"); },
         [](const std::string&) { return WriteRecord("lg/teams.dat", 4, "XXXX", 4); }, "teams.dat", ELOOP,
         "./lg"},
        {"a news file linked outside, the step over \"lg\", the write by \"./lg\"",
         [](const CTempFolder& dir) {
             fs::create_symlink(dir / "outside/diary.txt", dir / "lg/news/tnews1.txt");
         },
         [](const std::string&) { return AppendToFile("./lg/news/tnews1.txt", "today's news\n"); },
         "news/tnews1.txt", ELOOP, "lg"},
        {"a folder link, the step over the absolute folder, the write by a relative path with empty and "
         "\".\" parts",
         [](const CTempFolder& dir) { fs::create_directory_symlink(dir / "outside", dir / "lg/box"); },
         [](const std::string&) { return CreateEmptyFile("lg//box/./log7.txt"); }, "box", ELOOP},
    };
    return cases;
}

// A step that changes three files of the folder, meets what is in the way, and would change one
// more after it.
bool RunWayStep(const std::string& lg, const CWayCase& c, bool* wrote) {
    CFileStep step(c.stepFolder != nullptr ? std::string(c.stepFolder) : lg, UNDONE);
    WriteRecord(lg + "/records.dat", 8, "ABCD", 4);
    AppendToFile(lg + "/news/lnews.txt", "a line of the day\n");
    WriteWholeFileAtomic(lg + "/whole.dat", std::string("new whole"));
    *wrote = c.write(lg);
    WriteRecord(lg + "/records.dat", 80, "past the end", 12);
    return step.Commit();
}

// A path as the system reaches it, "." and ".." taken by their spelling: what the failure names.
std::string Lexical(const std::string& path) { return fs::absolute(path).lexically_normal().string(); }

class StepWayTest : public ::testing::Test {
protected:
    // The cases spell paths from the folder that holds lg.
    void SetUp() override {
        m_saved = fs::current_path();
        fs::current_path(m_dir.Path());
    }
    void TearDown() override {
        filetest::CrashAfterWrites(-1);
        fs::current_path(m_saved);
    }

    void LayOut(const CWayCase& c) {
        fs::remove_all(m_dir / "lg");
        fs::remove_all(m_dir / "outside");
        FillFolders(m_dir);
        c.layOut(m_dir);
        InvalidatePathCache();
    }

    CTempFolder m_dir;
    fs::path m_saved;
};
} // namespace

TEST_F(StepWayTest, WhatStandsInTheWayFailsTheStepWhichIsUndoneWhole) {
    for (const CWayCase& c : WayCases()) {
        SCOPED_TRACE(c.name);
        LayOut(c);
        const std::string lg = ResolvePath(m_dir / "lg");
        const std::map<std::string, std::string> before = FolderEntries(m_dir.Path());
        bool wrote = true;
        EXPECT_FALSE(RunWayStep(lg, c, &wrote));
        EXPECT_FALSE(wrote);
        EXPECT_EQ(LastFileStepEnd(), EFileStepEnd::UNDONE);
        // One failure, naming what is in the way and why.
        const CFileStepFailure failure = FileStepFailure();
        EXPECT_EQ(Lexical(failure.path), Lexical(lg + "/" + c.failedPath));
        EXPECT_EQ(failure.error, c.error) << WriteErrorText(failure.error);
        // Nothing of the step is left, inside the folder or outside it, and no journal.
        EXPECT_EQ(FolderEntries(m_dir.Path()), before);
        EXPECT_FALSE(fs::exists(m_dir / "lg/undo.jnl"));
        EXPECT_EQ(RollBackFileStep(lg).result, CFileStepRollback::EResult::NOTHING);
    }
}

// Killed at any change of such a step, the folder holds a journal the rollback applies: the
// refused write never reached the journal, and nothing outside the folder changed.
TEST_F(StepWayTest, AKillAtAnyChangeLeavesAJournalTheRollbackApplies) {
    for (const CWayCase& c : WayCases()) {
        SCOPED_TRACE(c.name);
        LayOut(c);
        const std::string lg = ResolvePath(m_dir / "lg");
        const std::map<std::string, std::string> before = FolderEntries(m_dir.Path());
        bool wrote = true;
        filetest::CrashAfterWrites(-1);
        RunWayStep(lg, c, &wrote);
        const int total = filetest::CountedWrites();
        ASSERT_GT(total, 2);
        for (int n = 0; n < total; ++n) {
            SCOPED_TRACE("killed after change " + std::to_string(n));
            LayOut(c);
            filetest::CrashAfterWrites(n);
            RunWayStep(lg, c, &wrote);
            filetest::SimulateProcessDeath();
            const CFileStepRollback rollback = RollBackFileStep(lg);
            EXPECT_NE(rollback.result, CFileStepRollback::EResult::REFUSED) << rollback.problem;
            EXPECT_NE(rollback.result, CFileStepRollback::EResult::FAILED) << rollback.problem;
            if (rollback.result == CFileStepRollback::EResult::UNDONE) {
                EXPECT_EQ(rollback.description, UNDONE);
            }
            EXPECT_EQ(FolderEntries(m_dir.Path()), before);
        }
    }
}

// The league folder itself may be a link (a league kept on another disk), and so may the folders
// above it: a step writes through those as through plain folders.
TEST_F(StepWayTest, ALeagueFolderThatIsALinkIsWrittenAsAnyOther) {
    FillFolders(m_dir);
    fs::create_directories(m_dir / "disk");
    fs::rename(m_dir / "lg", m_dir / "disk/lg");
    fs::create_directory_symlink(m_dir / "disk/lg", m_dir / "lg");
    fs::create_directory_symlink(m_dir / "disk", m_dir / "above");
    InvalidatePathCache();
    for (const std::string& lg : {m_dir / "lg", m_dir / "above/lg"}) {
        SCOPED_TRACE(lg);
        CFileStep step(lg, UNDONE);
        EXPECT_TRUE(WriteRecord(lg + "/records.dat", 8, "ABCD", 4));
        EXPECT_TRUE(CreateFolder(lg + "/box"));
        EXPECT_TRUE(CreateEmptyFile(lg + "/box/log7.txt"));
        EXPECT_TRUE(AppendToFile(lg + "/news/tnews1.txt", "a line\n"));
        EXPECT_TRUE(WriteWholeFileAtomic(lg + "/whole.dat", std::string("new whole")));
        EXPECT_TRUE(step.Commit());
    }
    EXPECT_EQ(m_dir.ReadFile("disk/lg/records.dat").substr(8, 4), "ABCD");
    EXPECT_EQ(m_dir.ReadFile("disk/lg/news/tnews1.txt"), "a line\na line\n");
    EXPECT_TRUE(fs::is_regular_file(m_dir / "disk/lg/box/log7.txt"));
}

// Outside a step, the league folder the program has open is guarded as a step's is: a link in it
// is never written through.
TEST_F(StepWayTest, TheOpenLeaguesFolderIsNeverWrittenThroughALinkOutsideAStep) {
    FillFolders(m_dir);
    fs::create_symlink(m_dir / "outside/diary.txt", m_dir / "lg/news/tnews1.txt");
    InvalidatePathCache();
    const int owner = 0;
    GuardFolderChanges(m_dir / "lg", &owner);
    EXPECT_FALSE(AppendToFile(m_dir / "lg/news/tnews1.txt", "a line\n"));
    EXPECT_EQ(LastWriteError(m_dir / "lg/news/tnews1.txt"), ELOOP);
    StopGuardingFolder(&owner);
    EXPECT_EQ(m_dir.ReadFile("outside/diary.txt"), "the user's own diary\n");
}
