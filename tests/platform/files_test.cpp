// Paths, the case-insensitive resolver, record files and whole-file writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>

#include <optional>
#include <string>
#include <vector>

#include "platform/below.h"
#include "platform/filecache.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "support/EndedProcess.h"
#include "support/TempFolder.h"
#include "support/WriteFailure.h"

TEST(Paths, BackslashesAndFolders) {
    CTempProgramFolder program("car2000.lg");
    EXPECT_EQ(ProgramPath("Graphics\\bc1.bmp"), program.Path() + "Graphics/bc1.bmp");
    EXPECT_EQ(LeaguePath("BOX\\log7.txt"), program.Path() + "car2000.lg/BOX/log7.txt");
}

TEST(Paths, KeptLeagueFilePathsFollowEveryChangeOfFolder) {
    CTempProgramFolder program("car2000.lg");
    const std::string& teams = LeagueFilePath("Teams.dat");
    EXPECT_EQ(teams, LeaguePath("Teams.dat"));
    EXPECT_EQ(LeagueFilePath("news\\today.txt"), program.Path() + "car2000.lg/news/today.txt");
    // Another name, then the same name again: each keeps its own path.
    EXPECT_EQ(LeagueFilePath("Teams2.dat"), program.Path() + "car2000.lg/Teams2.dat");
    EXPECT_EQ(&LeagueFilePath("Teams.dat"), &teams);

    const std::string savedLeague = g_leagueFolder;
    g_leagueFolder = "other.lg";
    EXPECT_EQ(LeagueFilePath("Teams.dat"), program.Path() + "other.lg/Teams.dat");
    g_leagueFolder = savedLeague;
    {
        CTempProgramFolder second("car2000.lg");
        EXPECT_EQ(LeagueFilePath("Teams.dat"), second.Path() + "car2000.lg/Teams.dat");
    }
    EXPECT_EQ(LeagueFilePath("Teams.dat"), program.Path() + "car2000.lg/Teams.dat");
}

TEST(Paths, ResolvesEachComponentIgnoringCase) {
    CTempFolder dir;
    dir.WriteFile("graphics/BC1.BMP", "picture");
    dir.WriteFile("league/players.dat", "x");
    EXPECT_EQ(ResolvePath(dir / "Graphics\\bc1.bmp"), dir / "graphics/BC1.BMP");
    EXPECT_TRUE(FileExists(dir / "Graphics\\bc1.bmp"));
    EXPECT_EQ(ResolvePath(dir / "LEAGUE/Players.dat"), dir / "league/players.dat");
    // A missing component keeps the program's spelling, inside the resolved folders.
    EXPECT_EQ(ResolvePath(dir / "League/NEWS/today.txt"), dir / "league/NEWS/today.txt");
}

TEST(Paths, ExactNameWinsThenSortedOrder) {
    CTempFolder dir;
    dir.WriteFile("box/a", "lower");
    dir.WriteFile("BOX/a", "upper");
    dir.WriteFile("Box/a", "mixed");
    EXPECT_EQ(ResolvePath(dir / "Box/a"), dir / "Box/a");
    // "BOX" < "Box" < "box" bytewise: the first match in sorted order.
    EXPECT_EQ(ResolvePath(dir / "bOx/a"), dir / "BOX/a");
}

TEST(Paths, DoubledSlashesAndDotComponentsResolveAsBefore) {
    CTempFolder dir;
    dir.WriteFile("league/players.dat", "x");
    // These forms go through the component walk even when the file exists as spelled.
    EXPECT_EQ(ResolvePath(dir / "league//players.dat"), dir / "league/players.dat");
    EXPECT_EQ(ResolvePath(dir / "League/./Players.dat"), dir / "league/./players.dat");
    EXPECT_EQ(ResolvePath(dir / "league/../league/players.dat"), dir / "league/../league/players.dat");
    EXPECT_EQ(ResolvePath(dir / "league/"), dir / "league/");
    EXPECT_EQ(ResolvePath(dir / "league/players.dat"), dir / "league/players.dat");
}

TEST(Paths, WritingTheOtherSpellingWritesTheSameFile) {
    CTempFolder dir;
    dir.WriteFile("players.dat", "old");
    const char data[] = "new!";
    ASSERT_TRUE(WriteRecord(dir / "Players.dat", 0, data, 4));
    EXPECT_EQ(dir.ReadFile("players.dat"), "new!");
    EXPECT_FALSE(::access((dir / "Players.dat").c_str(), F_OK) == 0);
    // A new file keeps the program's spelling and is found again through the cache.
    ASSERT_TRUE(WriteWholeFileAtomic(dir / "Graphics.INI", std::string("fullscreen mode,no\n")));
    EXPECT_EQ(dir.ReadFile("Graphics.INI"), "fullscreen mode,no\n");
    EXPECT_EQ(ResolvePath(dir / "graphics.ini"), dir / "Graphics.INI");
}

TEST(Paths, SafeFileNames) {
    struct {
        const char* name;
        bool safe;
    } cases[] = {{"park1.bmp", true}, {"My League", true}, {"", false},        {"a/b", false},
                 {"a\\b", false},     {"..", false},       {"x..y", false},    {"tab\tname", false},
                 {"\x7f", false},     {".", false},        {"\xe9t\xe9", true}};
    for (const auto& c : cases)
        EXPECT_EQ(IsSafeFileName(c.name), c.safe) << c.name;
    EXPECT_FALSE(IsSafeFileName(std::string("a\0b", 3)));
}

namespace {
const char* BelowName(EBelow where) {
    switch (where) {
    case EBelow::OUTSIDE:
        return "outside";
    case EBelow::FOLDER:
        return "the folder";
    case EBelow::BELOW:
        return "below";
    case EBelow::LEAVES:
        return "leaves";
    }
    return "?";
}
} // namespace

// One rule for every spelling of a league folder and of a path below it: what a step journals
// and checks, and what its failure names. Each path lands where it lies (outside, the folder
// itself, below it by its parts, or spelled below it and leaving through ".."), by its parts.
TEST(Paths, WhatLiesBelowAFolderHoweverEitherIsSpelled) {
    CTempFolder dir;
    dir.WriteFile("lg/news/x.txt", "");
    dir.WriteFile("sub/a.txt", "");
    dir.WriteFile("deep/inner/a.txt", "");
    dir.WriteFile("disk/lg/x", "");
    std::filesystem::create_directory_symlink(dir / "deep/inner", dir / "link");
    std::filesystem::create_directory_symlink(dir / "disk", dir / "above");
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    struct CBelowCase {
        std::string folder;
        std::string path;
        EBelow where;
        std::string parts;
        bool namesFolder = false;
    };
    const std::vector<CBelowCase> cases = {
        {dir / "lg", dir / "lg/news/x.txt", EBelow::BELOW, "news/x.txt"},
        {"lg", dir / "lg/news/x.txt", EBelow::BELOW, "news/x.txt"},
        {dir / "lg", "lg/news/x.txt", EBelow::BELOW, "news/x.txt"},
        {"./lg", "lg/x", EBelow::BELOW, "x"},
        {"lg/", "./lg//news/./x", EBelow::BELOW, "news/x"},
        {"lg", "LG/News/x.txt", EBelow::BELOW, "news/x.txt"},
        {"lg", "lg/records.dat/", EBelow::BELOW, "records.dat", true},
        // A ".." below the folder may lead anywhere (a part before it may be a link), even
        // back into the folder.
        {"lg", "lg/news/../../outside/x", EBelow::LEAVES, "news/../../outside/x"},
        {"lg", "lg/news/../x", EBelow::LEAVES, "news/../x"},
        {"lg", "lg/..", EBelow::LEAVES, ".."},
        // A ".." above the folder is where the system takes it.
        {"lg", "sub/../lg/x", EBelow::BELOW, "x"},
        {"deep/inner/../../lg", "lg/x", EBelow::BELOW, "x"},
        // The system takes a ".." after a link where the link leads: lg/x lies in deep there.
        {"lg", "link/../lg/x", EBelow::OUTSIDE, ""},
        // A folder below a link is compared as it is spelled.
        {"above/lg", "disk/lg/x", EBelow::OUTSIDE, ""},
        {"lg", "lg", EBelow::FOLDER, ""},
        {"lg", "lg/.", EBelow::FOLDER, "", true},
        {"lg", "lg2/x", EBelow::OUTSIDE, ""},
        {"lg", dir / "sub/a.txt", EBelow::OUTSIDE, ""},
    };
    for (const CBelowCase& c : cases) {
        SCOPED_TRACE(c.path + " from " + c.folder);
        CFolderForm form;
        form.Set(ResolvePath(c.folder));
        // The parts are a view into the path or the scratch: both outlive them.
        const std::string path = ResolvePath(c.path);
        std::string scratch;
        const CPathBelow below = CPathBelow::Of(path, form, scratch);
        EXPECT_STREQ(BelowName(below.where), BelowName(c.where));
        EXPECT_EQ(below.parts, c.parts);
        EXPECT_EQ(below.namesFolder, c.namesFolder);
        // The parts as a step's failure names them: none outside and for the folder itself.
        const bool inside = c.where == EBelow::BELOW || c.where == EBelow::LEAVES;
        EXPECT_EQ(PathBelowFolder(c.path, c.folder), inside ? c.parts + (c.namesFolder ? "/" : "") : "");
    }
    std::filesystem::current_path(saved);
}

TEST(Folders, ExistsNeverChangesTheCurrentDirectory) {
    CTempFolder dir;
    dir.WriteFile("Sub/file.txt", "x");
    const std::string before = GetCurrentFolder();
    EXPECT_TRUE(FolderExists(dir / "sub"));
    EXPECT_FALSE(FolderExists(dir / "missing"));
    EXPECT_FALSE(FolderExists(dir / "sub/file.txt"));
    EXPECT_EQ(GetCurrentFolder(), before);
    EXPECT_TRUE(FileExists(dir / "SUB/FILE.TXT"));
    EXPECT_FALSE(FileExists(dir / "sub")); // a folder is not a file
}

TEST(RecordFiles, ReadLeavesWhatIsMissingUnchanged) {
    for (const bool run : {false, true}) {
        SCOPED_TRACE(run ? "during a run" : "outside a run");
        std::optional<CFileRunCache> cache;
        if (run)
            cache.emplace();
        CTempFolder dir;
        char buffer[8];
        std::memset(buffer, '?', sizeof buffer);
        EXPECT_FALSE(ReadRecord(dir / "none.dat", 0, buffer, sizeof buffer));
        EXPECT_EQ(std::string(buffer, 8), "????????");
        dir.WriteFile("short.dat", "abcdef");
        EXPECT_FALSE(ReadRecord(dir / "short.dat", 2, buffer, sizeof buffer));
        EXPECT_EQ(std::string(buffer, 8), "cdef????");
        EXPECT_TRUE(ReadRecord(dir / "short.dat", 1, buffer, 3));
        EXPECT_FALSE(ReadRecord(dir / "short.dat", -4, buffer, 3));
        EXPECT_TRUE(ReadRecord(dir / "short.dat", 6, buffer, 0));
    }
}

TEST(RecordFiles, WriteInPlaceExtendsWithZeros) {
    for (const bool run : {false, true}) {
        SCOPED_TRACE(run ? "during a run" : "outside a run");
        std::optional<CFileRunCache> cache;
        if (run)
            cache.emplace();
        CTempFolder dir;
        dir.WriteFile("f.dat", "0123456789");
        ASSERT_TRUE(WriteRecord(dir / "f.dat", 2, "ab", 2));
        EXPECT_EQ(dir.ReadFile("f.dat"), "01ab456789");
        ASSERT_TRUE(WriteRecord(dir / "f.dat", 12, "Z", 1));
        EXPECT_EQ(dir.ReadFile("f.dat"), std::string("01ab456789\0\0Z", 13));
        ASSERT_TRUE(WriteRecord(dir / "new.dat", 3, "Q", 1));
        EXPECT_EQ(dir.ReadFile("new.dat"), std::string("\0\0\0Q", 4));
        EXPECT_FALSE(WriteRecord(dir / "nofolder/x.dat", 0, "Q", 1));
    }
}

namespace {
std::string ReadBack(const std::string& path, int64_t offset, std::size_t size) {
    std::string bytes(size, '?');
    ReadRecord(path, offset, bytes.data(), size);
    return bytes;
}
} // namespace

TEST(RunCache, ReadsStayCurrentWithEveryWriteReplacementAndRemoval) {
    CTempFolder dir;
    dir.WriteFile("Teams.dat", "0123456789");
    const CFileRunCache run;
    const std::string path = dir / "TEAMS.DAT";
    EXPECT_EQ(ReadBack(path, 0, 4), "0123");
    ASSERT_TRUE(WriteRecord(path, 2, "XY", 2));
    EXPECT_EQ(ReadBack(path, 0, 4), "01XY");
    ASSERT_TRUE(WriteRecord(path, 12, "Z", 1));
    EXPECT_EQ(GetFileSize(path), 13);
    EXPECT_EQ(ReadBack(path, 10, 3), std::string("\0\0Z", 3));
    EXPECT_EQ(dir.ReadFile("Teams.dat"), std::string("01XY456789\0\0Z", 13));
    // A reader made before a replacement reads the new file.
    const CRecordReader reader(path);
    ASSERT_TRUE(WriteWholeFileAtomic(path, std::string("replaced!!")));
    char four[4];
    ASSERT_TRUE(reader.Read(0, four, 4));
    EXPECT_EQ(std::string(four, 4), "repl");
    EXPECT_EQ(GetFileSize(path), 10);
    // Stream writes bypass the kept bytes: the file is read from the disk from then on.
    std::FILE* stream = OpenFile(path, "r+b");
    ASSERT_NE(stream, nullptr);
    std::fputs("RE", stream);
    std::fclose(stream);
    EXPECT_EQ(ReadBack(path, 0, 4), "REpl");
    ASSERT_TRUE(WriteRecord(path, 2, "PL", 2));
    EXPECT_EQ(ReadBack(path, 0, 4), "REPL");
    ASSERT_TRUE(RemoveFile(path));
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(ReadBack(path, 0, 4), "????");
}

// A large kept file's memory serves the next run, which reads into it without clearing it:
// what the next run keeps is its own file's bytes, and a write past that file's end leaves
// zeros in the gap, never the bytes an earlier run kept there.
TEST(RunCache, MemoryKeptForTheNextRunShowsNothingOfTheLastRunsFile) {
    CTempFolder dir;
    const std::size_t large = std::size_t{2} << 20;
    dir.WriteFile("players.dat", std::string(large, 'x'));
    const std::string path = dir / "players.dat";
    {
        const CFileRunCache run;
        EXPECT_EQ(ReadBack(path, large - 4, 4), "xxxx");
    }
    const std::size_t smaller = large - 4096;
    dir.WriteFile("players.dat", std::string(smaller, 'y'));
    const CFileRunCache run;
    EXPECT_EQ(ReadBack(path, smaller - 4, 4), "yyyy");
    EXPECT_EQ(ReadBack(path, smaller, 4), "????"); // past the end: nothing read
    ASSERT_TRUE(WriteRecord(path, static_cast<int64_t>(smaller) + 100, "END", 3));
    const std::string expected = std::string(100, '\0') + "END";
    EXPECT_EQ(ReadBack(path, smaller, expected.size()), expected);
    EXPECT_EQ(dir.ReadFile("players.dat").substr(smaller), expected);
}

TEST(RunCache, AFailedWriteReportsAndTheNextRunReadsAfresh) {
    CTempFolder dir;
    dir.WriteFile("box/log1.txt", "");
    dir.WriteFile("f.dat", "0123456789");
    {
        const CFileRunCache run;
        EXPECT_EQ(ResolvePath(dir / "BOX\\log1.txt"), dir / "box/log1.txt");
        EXPECT_EQ(ReadBack(dir / "f.dat", 0, 4), "0123");
        {
            const CWriteFailure full(12);
            EXPECT_FALSE(WriteRecord(dir / "f.dat", 10, "abcdef", 6));
        }
        // What the disk really holds.
        EXPECT_EQ(ReadBack(dir / "f.dat", 8, 4), dir.ReadFile("f.dat").substr(8, 4));
        // A removed folder is resolved again.
        ASSERT_TRUE(RemoveFolder(dir / "box"));
        dir.WriteFile("BOX/log1.txt", "");
        EXPECT_EQ(ResolvePath(dir / "box\\log1.txt"), dir / "BOX/log1.txt");
    }
    dir.WriteFile("f.dat", "abcdefghij");
    const CFileRunCache next;
    EXPECT_EQ(ReadBack(dir / "f.dat", 0, 4), "abcd");
}

// Saving an unchanged record again skips the disk, but only where the kept bytes are what the
// disk holds: after a stream wrote over them or a write failed, the same bytes go out again.
TEST(RunCache, AnUnchangedRecordIsNotWrittenAgainUnlessTheDiskMayDiffer) {
    CTempFolder dir;
    dir.WriteFile("Teams.dat", "0123456789");
    const std::string path = dir / "Teams.dat";
    const auto backdate = [&] {
        const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, 0), 0);
    };
    const auto touched = [&] {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && st.st_mtim.tv_sec != 1000000000;
    };
    const CFileRunCache run;
    EXPECT_EQ(ReadBack(path, 0, 4), "0123"); // kept from now on
    ASSERT_TRUE(WriteRecord(path, 2, "XY", 2));
    backdate();
    filetest::StartJournal();
    ASSERT_TRUE(WriteRecord(path, 2, "XY", 2));
    EXPECT_EQ(filetest::TakeJournal().size(), 1u); // still a write for the layer's callers
    filetest::StopJournal();
    EXPECT_FALSE(touched());
    ASSERT_TRUE(WriteRecord(path, 3, "Y4", 2)); // a record overlapping the end of the last one
    EXPECT_FALSE(touched());
    ASSERT_TRUE(WriteRecord(path, 9, "9!", 2)); // past the end: the file grows
    EXPECT_TRUE(touched());
    EXPECT_EQ(dir.ReadFile("Teams.dat"), "01XY456789!");

    std::FILE* stream = OpenFile(path, "r+b");
    ASSERT_NE(stream, nullptr);
    std::fputs("ab", stream);
    std::fclose(stream);
    ASSERT_TRUE(WriteRecord(path, 0, "01", 2));
    EXPECT_EQ(dir.ReadFile("Teams.dat"), "01XY456789!");
    {
        const CWriteFailure full(4);
        EXPECT_FALSE(WriteRecord(path, 2, "xyz", 3));
    }
    dir.WriteFile("Teams.dat", "01ab456789!"); // what a failed write may leave
    ASSERT_TRUE(WriteRecord(path, 2, "XY", 2));
    EXPECT_EQ(dir.ReadFile("Teams.dat"), "01XY456789!");
}

// During a run a path is resolved from its folder's kept resolution: it must give what the
// resolver gives without a run, for new and existing names, and follow a folder made again.
TEST(RunCache, PathsInKnownFoldersResolveAsWithoutARun) {
    CTempFolder dir;
    dir.WriteFile("BOX/box1.txt", "");
    dir.WriteFile("News/Today.txt", "");
    const std::vector<std::string> paths = {
        "box\\box1.txt",  "box\\box2.txt",   "BOX/box2.txt",    "box/BOX1.TXT",   "news/today.txt",
        "NEWS/lnews.txt", "missing/new.txt", "box/sub/new.txt", "box/./box1.txt", "box//box2.txt",
        "box/",           "Box1.txt"};
    std::vector<std::string> outside;
    for (const std::string& path : paths)
        outside.push_back(ResolvePath(dir / path));
    const CFileRunCache run;
    for (int round = 0; round < 2; ++round) // the second round answers from what the first kept
        for (std::size_t i = 0; i < paths.size(); ++i)
            EXPECT_EQ(ResolvePath(dir / paths[i]), outside[i]) << paths[i] << ", round " << round;

    ASSERT_TRUE(CreateEmptyFile(dir / "box\\box2.txt"));
    EXPECT_EQ(dir.ReadFile("BOX/box2.txt"), "");
    EXPECT_EQ(ResolvePath(dir / "box/BOX2.TXT"), dir / "BOX/box2.txt");
    ASSERT_TRUE(RemoveFolder(dir / "box"));
    dir.WriteFile("bOx/x.txt", "");
    EXPECT_EQ(ResolvePath(dir / "box\\box3.txt"), dir / "bOx/box3.txt");
    EXPECT_EQ(ResolvePath(dir / "box\\X.TXT"), dir / "bOx/x.txt");
}

// Inside a run a folder's listing, once checked against the disk, answers for new names
// without system calls; a listing made before the run is checked again, and the trust ends
// with the run. The folder's time is set by hand so that every change is seen as one.
TEST(RunCache, FolderListingsAreCheckedOncePerRun) {
    CTempFolder dir;
    dir.WriteFile("BOX/box1.txt", "");
    long stamp = 1000000000;
    const auto restamp = [&] {
        const struct timespec when[2] = {{++stamp, 0}, {stamp, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir / "BOX").c_str(), when, 0), 0);
    };
    EXPECT_EQ(ResolvePath(dir / "box/BOX1.TXT"), dir / "BOX/box1.txt"); // lists the folder
    dir.WriteFile("BOX/Box9.txt", "");
    restamp();
    {
        const CFileRunCache run;
        EXPECT_EQ(ResolvePath(dir / "box/box9.txt"), dir / "BOX/Box9.txt");
        ASSERT_TRUE(CreateEmptyFile(dir / "box\\log3.txt"));
        EXPECT_EQ(ResolvePath(dir / "BOX/LOG3.TXT"), dir / "BOX/log3.txt");
        ASSERT_TRUE(WriteWholeFileUnsynced(dir / "box\\box2.txt", "two"));
        EXPECT_EQ(ReadWholeFile(dir / "BOX/BOX2.TXT").value_or(""), "two");
        ASSERT_TRUE(RemoveFile(dir / "box/LOG3.txt"));
        EXPECT_EQ(ResolvePath(dir / "box/LOG3.txt"), dir / "BOX/LOG3.txt");
    }
    dir.WriteFile("BOX/Log4.txt", "");
    restamp();
    EXPECT_EQ(ResolvePath(dir / "box/log4.txt"), dir / "BOX/Log4.txt");
    // Two names of one spelling ignoring case: each removal is counted.
    dir.WriteFile("BOX/Twin.txt", "");
    dir.WriteFile("BOX/TWIN.txt", "");
    restamp();
    EXPECT_EQ(ResolvePath(dir / "box/twin.TXT"), dir / "BOX/TWIN.txt");
    ASSERT_TRUE(RemoveFile(dir / "BOX/TWIN.txt"));
    EXPECT_EQ(ResolvePath(dir / "box/twin.TXT"), dir / "BOX/Twin.txt");
    ASSERT_TRUE(RemoveFile(dir / "BOX/Twin.txt"));
    EXPECT_EQ(ResolvePath(dir / "box/twin.TXT"), dir / "BOX/twin.TXT");
    const CFileRunCache next;
    dir.WriteFile("BOX/Log5.txt", "");
    restamp();
    EXPECT_EQ(ResolvePath(dir / "box/log5.txt"), dir / "BOX/Log5.txt");
}

TEST(RunCache, AppendsLandAtOnceAndFollowTheFileThroughReplacements) {
    CTempFolder dir;
    dir.WriteFile("news/lnews.txt", "old\n");
    for (const bool inRun : {false, true}) {
        SCOPED_TRACE(inRun ? "in a run" : "outside a run");
        std::optional<CFileRunCache> run;
        if (inRun)
            run.emplace();
        const std::string path = dir / "NEWS\\LNEWS.TXT";
        dir.WriteFile("news/lnews.txt", "old\n");
        ASSERT_TRUE(AppendToFile(path, "a\n"));
        ASSERT_TRUE(AppendToFile(path, "b\n"));
        // Readers see each append at once.
        EXPECT_EQ(ReadWholeFile(path).value_or(""), "old\na\nb\n");
        // Emptied by a stream, replaced whole, removed: the next append goes to the new file.
        std::FILE* stream = OpenFile(path, "w");
        ASSERT_NE(stream, nullptr);
        std::fclose(stream);
        ASSERT_TRUE(AppendToFile(path, "c\n"));
        EXPECT_EQ(dir.ReadFile("news/lnews.txt"), "c\n");
        ASSERT_TRUE(WriteWholeFileAtomic(path, "new\n"));
        ASSERT_TRUE(AppendToFile(path, "d\n"));
        EXPECT_EQ(dir.ReadFile("news/lnews.txt"), "new\nd\n");
        ASSERT_TRUE(RemoveFile(path));
        ASSERT_TRUE(AppendToFile(dir / "news/lnews.txt", "e\n"));
        EXPECT_EQ(dir.ReadFile("news/lnews.txt"), "e\n");
        // A file created by an append keeps the program's spelling; a missing folder fails.
        ASSERT_TRUE(AppendToFile(dir / "NEWS/tnews3.txt", "f\n"));
        EXPECT_EQ(dir.ReadFile("news/tnews3.txt"), "f\n");
        EXPECT_FALSE(AppendToFile(dir / "nowhere/x.txt", "g\n"));
        // Emptied in place, or made where missing; the appends that follow land in it.
        ASSERT_TRUE(CreateEmptyFile(path));
        EXPECT_EQ(dir.ReadFile("news/lnews.txt"), "");
        ASSERT_TRUE(AppendToFile(path, "h\n"));
        EXPECT_EQ(dir.ReadFile("news/lnews.txt"), "h\n");
        ASSERT_TRUE(CreateEmptyFile(dir / "NEWS/log7.txt"));
        EXPECT_TRUE(FileExists(dir / "news/log7.txt"));
        EXPECT_EQ(ResolvePath(dir / "NEWS/LOG7.TXT"), dir / "news/log7.txt");
        EXPECT_FALSE(CreateEmptyFile(dir / "nowhere/x.txt"));
        ASSERT_TRUE(RemoveFile(dir / "news/log7.txt"));
        ASSERT_TRUE(RemoveFile(dir / "news/tnews3.txt"));
    }
}

// A file a run has emptied is not touched again while nobody writes it; after any write,
// replacement or removal the next call empties or makes it again.
TEST(RunCache, AnEmptiedFileIsEmptiedAgainAfterAnyWrite) {
    CTempFolder dir;
    dir.WriteFile("box/log3.txt", "left from an earlier run");
    dir.WriteFile("other.txt", "other");
    const std::string path = dir / "BOX\\LOG3.TXT";
    const std::string onDisk = "box/log3.txt";
    struct CWriter {
        const char* name;
        std::function<void()> write;
    };
    const auto stream = [&](const char* mode) {
        std::FILE* file = OpenFile(path, mode);
        ASSERT_NE(file, nullptr);
        std::fputs("x", file);
        std::fclose(file);
    };
    const std::vector<CWriter> writers = {
        {"stream w", [&] { stream("w"); }},
        {"stream a", [&] { stream("a"); }},
        {"stream r+b", [&] { stream("r+b"); }},
        {"append", [&] { ASSERT_TRUE(AppendToFile(path, "x")); }},
        {"record", [&] { ASSERT_TRUE(WriteRecord(path, 0, "x", 1)); }},
        {"atomic", [&] { ASSERT_TRUE(WriteWholeFileAtomic(path, std::string("x"))); }},
        {"unsynced", [&] { ASSERT_TRUE(WriteWholeFileUnsynced(path, "x")); }},
        {"copy", [&] { ASSERT_TRUE(CopyFileTo(dir / "other.txt", path)); }},
        {"rename",
         [&] {
             dir.WriteFile("box/moved.txt", "x");
             ASSERT_TRUE(RenamePath(dir / "box/moved.txt", path));
         }},
        {"remove", [&] { ASSERT_TRUE(RemoveFile(path)); }},
        {"remove folder",
         [&] {
             ASSERT_TRUE(RemoveFolder(dir / "box"));
             ASSERT_TRUE(CreateFolder(dir / "box"));
         }},
    };
    const CFileRunCache run;
    ASSERT_TRUE(CreateEmptyFile(path));
    EXPECT_EQ(dir.ReadFile(onDisk), "");
    ASSERT_TRUE(CreateEmptyFile(path));
    EXPECT_TRUE(FileExists(path));
    for (const CWriter& writer : writers) {
        SCOPED_TRACE(writer.name);
        writer.write();
        ASSERT_TRUE(CreateEmptyFile(path));
        EXPECT_TRUE(FileExists(path));
        EXPECT_EQ(GetFileSize(path), 0);
        ASSERT_TRUE(CreateEmptyFile(path));
        EXPECT_EQ(GetFileSize(path), 0);
    }
}

// During a run a record write sends the disk only the bytes that differ from the kept ones;
// the file ends up exactly as whole writes would leave it.
TEST(RunCache, RecordWritesLeaveTheFileAsWholeWritesWould) {
    CTempFolder dir;
    std::string model(64, '\0');
    for (std::size_t i = 0; i < model.size(); ++i)
        model[i] = static_cast<char>('A' + i % 26);
    dir.WriteFile("Teams.dat", model);
    struct CWrite {
        int64_t offset;
        std::string bytes;
    };
    const std::vector<CWrite> writes = {
        {8, model.substr(8, 16)},                               // the same bytes
        {8, "x" + model.substr(9, 15)},                         // the first byte differs
        {8, model.substr(8, 15) + "y"},                         // the last byte differs
        {0, model.substr(0, 20) + "zz" + model.substr(22, 42)}, // two bytes inside
        {30, "q" + model.substr(31, 10) + "r"},                 // both ends
        {60, "0123456789"},                                     // past the end
        {70, std::string(3, '\0')},                             // zeros past the end
    };
    const CFileRunCache run;
    const std::string path = dir / "TEAMS.DAT";
    EXPECT_EQ(ReadBack(path, 0, 4), "ABCD");
    for (const CWrite& write : writes) {
        ASSERT_TRUE(WriteRecord(path, write.offset, write.bytes.data(), write.bytes.size()));
        const auto end = static_cast<std::size_t>(write.offset) + write.bytes.size();
        if (end > model.size())
            model.resize(end, '\0');
        model.replace(static_cast<std::size_t>(write.offset), write.bytes.size(), write.bytes);
        EXPECT_EQ(dir.ReadFile("Teams.dat"), model) << write.offset;
        EXPECT_EQ(ReadBack(path, 0, model.size()), model);
    }
    // Past a limit of 40 bytes only writes that reach beyond it fail: a record written again
    // with a change inside the limit succeeds, one with a change beyond it fails and the
    // disk's bytes are read again.
    std::string record = model.substr(0, 64);
    record[3] = '#';
    {
        const CWriteFailure full(40);
        ASSERT_TRUE(WriteRecord(path, 0, record.data(), record.size()));
        record[50] = '#';
        EXPECT_FALSE(WriteRecord(path, 0, record.data(), record.size()));
    }
    EXPECT_EQ(dir.ReadFile("Teams.dat").substr(0, 4), model.substr(0, 3) + "#");
    EXPECT_EQ(ReadBack(path, 48, 4), dir.ReadFile("Teams.dat").substr(48, 4));
}

// A run's in-place writes are in the file the moment WriteRecord returns: a process killed in
// the middle of a run leaves every record it wrote, as pwrite did. A file cut short behind the
// run's back takes the next write as pwrite would, extending it, instead of crashing the run.
TEST(RunCache, InPlaceWritesAreInTheFileAtOnceAndSurviveAFileCutShort) {
    CTempFolder dir;
    const std::string model(3 * 4096 + 100, 'm');
    dir.WriteFile("Teams.dat", model);
    const std::string path = dir / "Teams.dat";
    struct CWrite {
        int64_t offset;
        std::string bytes;
    };
    // Two records far apart (the two teams of a game), one across a page boundary, one
    // reaching past the end.
    const std::vector<CWrite> writes = {{1631, std::string(368, 'h')},
                                        {3 * 4096 - 20, std::string(40, 'v')},
                                        {4090, "boundary"},
                                        {static_cast<int64_t>(model.size()) - 4, "past the end"}};
    std::string expected = model;
    for (const CWrite& write : writes) {
        const auto end = static_cast<std::size_t>(write.offset) + write.bytes.size();
        expected.resize(std::max(expected.size(), end), '\0');
        expected.replace(static_cast<std::size_t>(write.offset), write.bytes.size(), write.bytes);
    }

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const CFileRunCache run;
        bool ok = ReadBack(path, 0, 4) == "mmmm";
        for (const CWrite& write : writes)
            ok = WriteRecord(path, write.offset, write.bytes.data(), write.bytes.size()) && ok;
        if (!ok)
            ::_exit(1);
        ::kill(::getpid(), SIGKILL); // no run end, no destructor, no flush
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child's writes failed";
    EXPECT_EQ(dir.ReadFile("Teams.dat"), expected);

    dir.WriteFile("Teams.dat", model);
    const CFileRunCache run;
    EXPECT_EQ(ReadBack(path, 0, 4), "mmmm");
    ASSERT_TRUE(WriteRecord(path, 8, "first", 5));
    ASSERT_EQ(::truncate(path.c_str(), 0), 0);
    ASSERT_TRUE(WriteRecord(path, 4100, "after the cut", 13));
    EXPECT_EQ(dir.ReadFile("Teams.dat"), std::string(4100, '\0') + "after the cut");
    ASSERT_TRUE(WriteRecord(path, 16, "again", 5));
    EXPECT_EQ(dir.ReadFile("Teams.dat").substr(16, 5), "again");
}

// Against a byte-by-byte walk: every length around the word and block sizes, with one or two
// differing bytes anywhere, so each word and block boundary is crossed from both sides.
TEST(RunCache, DifferingSpanFindsTheFirstAndLastDifferingBytes) {
    const auto walked = [](const std::string& a, const std::string& b) {
        std::size_t from = 0;
        std::size_t to = a.size();
        while (from < to && a[from] == b[from])
            ++from;
        while (to > from && a[to - 1] == b[to - 1])
            --to;
        return from == to ? std::pair<std::size_t, std::size_t>{a.size(), a.size()}
                          : std::pair<std::size_t, std::size_t>{from, to};
    };
    const auto check = [&](const std::string& a, const std::string& b) {
        EXPECT_EQ(DifferingSpan(a.data(), b.data(), a.size()), walked(a, b)) << a.size();
    };
    for (std::size_t size = 0; size <= 100; ++size) {
        std::string a(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            a[i] = static_cast<char>(i * 7 + 1);
        check(a, a);
        for (std::size_t i = 0; i < size; ++i) {
            std::string b = a;
            b[i] = static_cast<char>(b[i] ^ 0x80);
            check(a, b);
            for (std::size_t j = i + 1; j < size; j += 5) {
                std::string c = b;
                c[j] = static_cast<char>(c[j] ^ 1);
                check(a, c);
            }
        }
    }
}

TEST(RecordFiles, CountsOutsideTheirRangeAreRefused) {
    CTempFolder dir;
    EXPECT_FALSE(ReadCount(dir / "c.dat", 100).has_value());
    dir.WriteFile("c.dat", "\x01\x00");
    EXPECT_FALSE(ReadCount(dir / "c.dat", 100).has_value());
    for (int32_t stored : {-1, 101, INT_MAX, INT_MIN}) {
        ASSERT_TRUE(WriteCount(dir / "c.dat", stored));
        EXPECT_FALSE(ReadCount(dir / "c.dat", 100).has_value()) << stored;
    }
    ASSERT_TRUE(WriteCount(dir / "c.dat", 100));
    EXPECT_EQ(ReadCount(dir / "c.dat", 100), 100);
}

TEST(RecordFiles, JournalKeepsWritesInOrder) {
    CTempFolder dir;
    filetest::StartJournal();
    WriteRecord(dir / "a.dat", 8, "xy", 2);
    WriteWholeFileAtomic(dir / "b.dat", std::string("whole"));
    const auto journal = filetest::TakeJournal();
    filetest::StopJournal();
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0].path, dir / "a.dat");
    EXPECT_EQ(journal[0].offset, 8);
    EXPECT_EQ(journal[0].size, 2u);
    EXPECT_EQ(journal[1].path, dir / "b.dat");
    EXPECT_EQ(journal[1].offset, -1);
}

TEST(WholeFiles, FailedAtomicWriteLeavesTheOldFile) {
    CTempFolder dir;
    dir.WriteFile("league/league.dat", "old contents");
    {
        CWriteFailure full(16);
        EXPECT_FALSE(WriteWholeFileAtomic(dir / "league/league.dat", std::string(100, 'n')));
        EXPECT_FALSE(WriteRecord(dir / "league/league.dat", 10, std::string(100, 'n').data(), 100));
    }
    EXPECT_EQ(dir.ReadFile("league/league.dat").substr(0, 10), "old conten");
    EXPECT_EQ(ListFolder(dir / "league").size(), 1u);
    dir.WriteFile("league/league.dat", "old contents");
    {
        CWriteFailure full(16);
        EXPECT_FALSE(WriteWholeFileAtomic(dir / "league/league.dat", std::string(100, 'n')));
    }
    EXPECT_EQ(dir.ReadFile("league/league.dat"), "old contents");
}

TEST(WholeFiles, FailedStreamLeavesNoTemporaryFile) {
    CTempFolder dir;
    dir.WriteFile("players.dat", "old");
    {
        CAtomicFileWriter writer;
        ASSERT_TRUE(writer.Open(dir / "players.dat"));
        ASSERT_TRUE(writer.Write("half", 4));
        // destroyed without Commit
    }
    EXPECT_EQ(dir.ReadFile("players.dat"), "old");
    EXPECT_EQ(ListFolder(dir.Path()), std::vector<std::string>{"players.dat"});
    EXPECT_FALSE(WriteWholeFileAtomic(dir / "missing/players.dat", std::string("x")));
}

// A save batch puts every rewritten file in place only at its end: until then each target
// holds its old bytes, and the new ones wait in temporary files beside them.
TEST(WholeFiles, ASaveBatchPutsItsFilesInPlaceTogether) {
    CTempFolder dir;
    dir.WriteFile("lg/league.dat", "old league");
    dir.WriteFile("lg/players.dat", "old players");
    const std::string temp = ".tmp" + std::to_string(::getpid());
    {
        CFileSaveBatch batch;
        ASSERT_TRUE(WriteWholeFileAtomic(dir / "lg/league.dat", std::string("new league")));
        {
            CFileSaveBatch inner; // a nested batch leaves the renames to the outer one
            ASSERT_TRUE(WriteWholeFileAtomic(dir / "lg/players.dat", std::string("new players")));
            EXPECT_TRUE(inner.Finish().empty());
        }
        EXPECT_EQ(dir.ReadFile("lg/league.dat"), "old league");
        EXPECT_EQ(dir.ReadFile("lg/players.dat"), "old players");
        EXPECT_EQ(ListFolder(dir / "lg"), (std::vector<std::string>{"league.dat", "league.dat" + temp,
                                                                    "players.dat", "players.dat" + temp}));
        // Read again within the batch, a file is put in place first.
        EXPECT_EQ(ReadWholeFile(dir / "lg/players.dat").value_or(""), "new players");
        EXPECT_TRUE(batch.Finish().empty());
    }
    EXPECT_EQ(dir.ReadFile("lg/league.dat"), "new league");
    EXPECT_EQ(ListFolder(dir / "lg"), (std::vector<std::string>{"league.dat", "players.dat"}));

    // A target that cannot be replaced is named; its temporary file goes.
    {
        CFileSaveBatch batch;
        ASSERT_TRUE(WriteWholeFileAtomic(dir / "lg/league.dat", std::string("newer")));
        ASSERT_TRUE(RemoveFolder(dir / "lg")); // the league folder went meanwhile
        ASSERT_TRUE(CreateFolder(dir / "lg"));
        EXPECT_EQ(batch.Finish(), std::vector<std::string>{dir / "lg/league.dat"});
    }
    EXPECT_TRUE(ListFolder(dir / "lg").empty());
}

TEST(WholeFiles, LeftoverTemporaryFilesOfEndedProcessesAreRemoved) {
    const pid_t child = EndedProcessId();
    ASSERT_GT(child, 0);
    CTempFolder dir;
    const std::vector<std::string> kept = {"league.dat", "notes.tmp", "notes.tmpx1",
                                           "players.dat.tmp" + std::to_string(::getpid()),
                                           "players.dat.tmp" + std::to_string(::getppid())};
    for (const std::string& name : kept)
        dir.WriteFile("lg/" + name, "x");
    dir.WriteFile("lg/players.dat.tmp" + std::to_string(child), "cut short");
    dir.WriteFile("lg/league.dat.tmp" + std::to_string(child), "cut short");
    RemoveLeftoverTempFiles(dir / "lg");
    std::vector<std::string> sorted = kept;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(ListFolder(dir / "lg"), sorted);
}

TEST(WholeFiles, CopyAndRename) {
    CTempFolder dir;
    dir.WriteFile("create/League.dat", "template");
    ASSERT_TRUE(CreateFolder(dir / "car2001.lg"));
    ASSERT_TRUE(CopyFileTo(dir / "create/league.dat", dir / "car2001.lg/league.dat"));
    EXPECT_EQ(dir.ReadFile("car2001.lg/league.dat"), "template");
    ASSERT_TRUE(RenamePath(dir / "car2001.lg", dir / "other.lg"));
    EXPECT_TRUE(FileExists(dir / "OTHER.LG/LEAGUE.DAT"));
    EXPECT_FALSE(FolderExists(dir / "car2001.lg"));
    EXPECT_TRUE(RemoveFolder(dir / "other.lg"));
    EXPECT_FALSE(FolderExists(dir / "other.lg"));
}

TEST(Text, FixedFieldsAndAtoi) {
    const char full[3] = {'A', 'B', 'C'};
    EXPECT_EQ(ReadFixedField(full, 3), "ABC");
    const char shorter[5] = {'A', 'B', 0, 'X', 0};
    EXPECT_EQ(ReadFixedField(shorter, 5), "AB");

    struct {
        const char* text;
        int value;
    } cases[] = {{"42", 42},
                 {"  -17x", -17},
                 {"+5", 5},
                 {"abc", 0},
                 {"", 0},
                 {"99999999999", INT_MAX},
                 {"-99999999999", INT_MIN},
                 {" 2147483647", INT_MAX},
                 {"-2147483648", INT_MIN},
                 {"12 34", 12}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseIntLikeAtoi(c.text), c.value) << c.text;

    // Decimals read the same way, "." whatever the locale; an exponent, nan or inf is not
    // read, and a value past a double saturates instead of becoming infinite.
    struct {
        const char* text;
        double value;
    } decimals[] = {{"0.345", 0.345}, {"345", 345.0}, {" -1.5x", -1.5}, {"+.25", 0.25}, {"7.", 7.0},
                    {"1.2.3", 1.2},   {"1e308", 1.0}, {"nan", 0.0},     {"inf", 0.0},   {"", 0.0},
                    {".", 0.0},       {"-", 0.0},     {"1,5", 1.0},     {"0.0", 0.0}};
    for (const auto& c : decimals)
        EXPECT_DOUBLE_EQ(ParseDoubleLikeAtof(c.text), c.value) << c.text;
    const std::string huge(400, '9');
    EXPECT_EQ(ParseDoubleLikeAtof(huge), DBL_MAX);
    EXPECT_EQ(ParseDoubleLikeAtof("-" + huge), -DBL_MAX);
    EXPECT_EQ(ParseDoubleLikeAtof("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(Text, WholeLinesUpToTheLimit) {
    CTempFolder dir;
    const std::string atLimit(WHOLE_LINE_LIMIT, 'x');
    dir.WriteFile("t.txt", "first\r\n" + atLimit + "\r\n\nmid\rdle\n" + atLimit + "y\nnever\n");
    std::FILE* f = OpenFile(dir / "t.txt", "r");
    ASSERT_NE(f, nullptr);
    std::string line;
    std::vector<std::string> lines;
    while (ReadWholeLine(f, line))
        lines.push_back(line);
    // The line one byte over the limit ends the reading; the reader left it empty.
    EXPECT_TRUE(line.empty());
    std::fclose(f);
    EXPECT_EQ(lines, (std::vector<std::string>{"first", atLimit, "", "mid\rdle"}));

    dir.WriteFile("u.txt", "last without end");
    f = OpenFile(dir / "u.txt", "r");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(ReadWholeLine(f, line));
    EXPECT_EQ(line, "last without end");
    EXPECT_FALSE(ReadWholeLine(f, line));
    std::fclose(f);
    EXPECT_FALSE(ReadWholeLine(nullptr, line));
}

TEST(Text, LinesOfAtMost199BytesWithoutLineEnds) {
    CTempFolder dir;
    const std::string longLine(250, 'x');
    const std::string exact(199, 'y');
    dir.WriteFile("t.txt", "first\r\n" + longLine + "\n" + exact + "\r\nlast");
    std::FILE* f = OpenFile(dir / "t.txt", "r");
    ASSERT_NE(f, nullptr);
    std::string line;
    std::vector<std::string> lines;
    while (ReadTextLine(f, line))
        lines.push_back(line);
    std::fclose(f);
    const std::vector<std::string> expected = {"first", std::string(199, 'x'), std::string(51, 'x'), exact,
                                               "last"};
    EXPECT_EQ(lines, expected);
}
