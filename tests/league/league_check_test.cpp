// The check a league folder passes before it is opened: damaged copies of a built league,
// each named by its file, and the whole league passing, with or without the files a league
// may lack.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "league/LeagueCheck.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/RecordFields.h"
#include "league/ScheduleDay.h"
#include "league/SpringTrainingPlan.h"
#include "league/TeamRecord.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "support/FieldBeyondRange.h"
#include "support/LeagueFixtures.h"
#include "support/UnsteppedChanges.h"

namespace fs = std::filesystem;

namespace {

// Builds a complete league on disk, damages copies of it and compares the sentence
// CheckLeagueFolder returns, where an empty string means the league passes. One test walks a table
// of damages to whole files, another pushes every ranged player and team field past its limit, and
// the last alters the journal of an interrupted step. The small helpers at the top make raw
// integers and repeatable noise and write them at byte offsets. Files are often changed outside
// the program's own functions, so the path cache is dropped before a copy is checked.
std::string Int32(int32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }
std::string Int16(int16_t value) { return std::string(reinterpret_cast<const char*>(&value), 2); }

// Overwrites bytes in place, leaving the rest of the file as it was. A failed write is reported as
// a test failure but does not stop the case.
void Patch(const std::string& path, int64_t offset, const std::string& bytes) {
    EXPECT_TRUE(WriteRecord(path, offset, bytes.data(), bytes.size()));
}

// The fixed seed gives the same bytes on every run and every call, so a case that fails on noise
// can be repeated. A shorter result is the beginning of a longer one.
std::string Noise(std::size_t size) {
    std::mt19937 random(5);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

// A counted file: the count in slot 0, then `records` records of `size` bytes (-1: an empty file).
void WriteCounted(const std::string& path, int size, int32_t count, int records) {
    std::string bytes;
    // With -1 the file is written with no bytes at all, not even a count. That differs from 0
    // records, which still leaves slot 0.
    if (records >= 0) {
        // The count takes 4 bytes and zeros fill the rest, making slot 0 as long as a record so
        // that record n starts at n * size.
        bytes = Int32(count) + std::string(size - 4, '\0');
        bytes += Noise(static_cast<std::size_t>(records) * size);
    }
    EXPECT_TRUE(WriteWholeFileAtomic(path, bytes));
}

TEST(LeagueCheck, EachDamageIsNamedByItsFile) {
    CTestLeagueSpec spec;
    spec.m_teamCount = 4;
    spec.m_writeProgramFiles = false;
    CTestLeague built(spec);
    ASSERT_TRUE(built.IsBuilt());
    const std::string whole = ProgramPath("test.lg");
    // The undamaged league has to pass first; otherwise a sentence found later could not be put
    // down to the damage.
    ASSERT_EQ(CheckLeagueFolder(whole), "");
    const int32_t players = ReadCount(whole + "/players.dat", MAX_PLAYER_SLOTS).value_or(0);
    // Slot 5 is damaged below, so it must lie within the count. A failed read gives 0 and stops
    // the test here too.
    ASSERT_GT(players, 5);
    const std::string playersHeld = std::to_string(players) + " players";

    // Counts in the sentences follow from whole slots less slot 0. Teams.dat cut to three slots
    // and 7 bytes holds 2 teams, and at 44 slots it holds 43. A schedule.dat 4 bytes short of 367
    // slots has 365 whole days and ends inside day 366, which is refused although 365 days are
    // enough.
    struct CCase {
        const char* what;
        std::function<void(const std::string&)> damage; // given the folder
        // An ending full stop marks a whole sentence, an empty string a league that passes,
        // anything else just the beginning. The file named need not be the one changed: a player
        // count of 0 is within its range, so the complaint comes from Teams.dat.
        std::string problem;                            // the whole sentence, or the file it starts with
    } cases[] = {
        {"no league.dat", [](const std::string& f) { RemoveFile(f + "/league.dat"); },
         "league.dat is missing or shorter than 1088 bytes."},
        {"random league.dat", [](const std::string& f) { Patch(f + "/league.dat", 0, Noise(1088)); },
         "league.dat"},
        {"no team", [](const std::string& f) { Patch(f + "/league.dat", 42, Int16(0)); },
         "league.dat names 0 teams, outside 1..40."},
        {"a division naming a team of the other league",
         [](const std::string& f) { Patch(f + "/league.dat", 522 + 128, std::string(1, '\x04')); },
         "league.dat"},
        {"no Teams.dat", [](const std::string& f) { RemoveFile(f + "/Teams.dat"); }, "Teams.dat is missing."},
        {"an empty Teams.dat", [](const std::string& f) { fs::resize_file(f + "/Teams.dat", 0); },
         "Teams.dat holds 0 teams, not 4."},
        {"a cut Teams.dat",
         [](const std::string& f) { fs::resize_file(f + "/Teams.dat", 3 * TEAM_RECORD_SIZE + 7); },
         "Teams.dat holds 2 teams, not 4."},
        {"a random team record",
         [](const std::string& f) { Patch(f + "/Teams.dat", 2 * TEAM_RECORD_SIZE, Noise(TEAM_RECORD_SIZE)); },
         "Teams.dat"},
        {"no Teams2.dat", [](const std::string& f) { RemoveFile(f + "/Teams2.dat"); },
         "Teams2.dat is missing."},
        {"a player count past the file",
         [](const std::string& f) { Patch(f + "/players.dat", 0, Int32(MAX_PLAYER_SLOTS)); },
         "players.dat holds " + playersHeld + ", not 32767."},
        {"a negative player count", [](const std::string& f) { Patch(f + "/players.dat", 0, Int32(-3)); },
         "players.dat names -3 players, outside 0..32767."},
        {"a player count of 0", [](const std::string& f) { Patch(f + "/players.dat", 0, Int32(0)); },
         "Teams.dat"},
        {"a random player record",
         [](const std::string& f) {
             // Slot 0 is the count, so this offset is player 5 himself. The widening to int64_t
             // keeps the product in 64 bits.
             Patch(f + "/players.dat", 5 * int64_t{PLAYER_RECORD_SIZE}, Noise(PLAYER_RECORD_SIZE));
         },
         "players.dat: the player of slot 5 is damaged."},
        {"coaches past the file", [](const std::string& f) { Patch(f + "/Coaches.dat", 0, Int32(30000)); },
         "Coaches.dat"},
        {"a cut schedule.dat", [](const std::string& f) { fs::resize_file(f + "/schedule.dat", 1000); },
         "schedule.dat holds 0 days, not 365."},
        {"a schedule.dat ending inside a day",
         [](const std::string& f) { fs::resize_file(f + "/schedule.dat", 367 * SCHEDULE_DAY_SIZE - 4); },
         "schedule.dat ends inside day 366."},
        {"a cut records.dat", [](const std::string& f) { fs::resize_file(f + "/records.dat", 333); },
         "records.dat holds 333 bytes, not 143424."},
        {"a cut special.dat", [](const std::string& f) { fs::resize_file(f + "/special.dat", 100); },
         "special.dat holds 100 bytes, not 196."},
        {"the most cycles an int holds",
         [](const std::string& f) { Patch(f + "/special.dat", 12, Int32(INT32_MAX)); },
         "special.dat counts 2147483647 cycles, outside 0..151200."},
        {"a negative three-homer count",
         [](const std::string& f) { Patch(f + "/special.dat", 4, Int32(-1)); },
         "special.dat counts -1 three-homer games, outside 0..151200."},
        {"a cut draft.dat", [](const std::string& f) { fs::resize_file(f + "/draft.dat", 299); },
         "draft.dat holds 299 bytes, not 300."},
        {"proposals past Trade.dat", [](const std::string& f) { WriteCounted(f + "/Trade.dat", 60, 5, 2); },
         "Trade.dat holds 2 proposals, not 5."},
        {"a negative proposal count", [](const std::string& f) { WriteCounted(f + "/Trade.dat", 60, -1, 2); },
         "Trade.dat names -1 proposals, outside 0..2147483647."},
        {"a Trade.dat emptied by a new season",
         [](const std::string& f) { WriteCounted(f + "/Trade.dat", 60, 0, -1); }, ""},
        {"stories past story.dat", [](const std::string& f) { WriteCounted(f + "/story.dat", 24, 3, 1); },
         "story.dat holds 1 index record, not 3."},
        {"retired players past the file",
         [](const std::string& f) { Patch(f + "/retired.dat", 0, Int32(100)); }, "retired.dat holds "},
        {"a Spring.dat ending inside a plan",
         [](const std::string& f) { fs::resize_file(f + "/Spring.dat", 10 * SPRING_PLAN_SIZE + 7); },
         "Spring.dat ends inside plan 10."},
        {"a cut Parkconfig.dat",
         [](const std::string& f) { fs::resize_file(f + "/Parkconfig.dat", 2 * PARK_CONFIG_RECORD_SIZE); },
         "Parkconfig.dat holds 1 park, not "},
        {"a players.dat longer than its most players",
         [](const std::string& f) {
             // Slot 0 plus 32768 players, one more than allowed. The count in slot 0 is not
             // touched, so it is the length of the file that is refused.
             fs::resize_file(f + "/players.dat", (MAX_PLAYER_SLOTS + 2) * int64_t{PLAYER_RECORD_SIZE});
         },
         "players.dat holds 32768 players, more than 32767."},
        {"a Teams.dat past the last team number",
         [](const std::string& f) { fs::resize_file(f + "/Teams.dat", 44 * TEAM_RECORD_SIZE); },
         "Teams.dat holds 43 teams, more than 42."},
        {"a schedule.dat past its last day",
         [](const std::string& f) { fs::resize_file(f + "/schedule.dat", 422 * SCHEDULE_DAY_SIZE); },
         "schedule.dat holds 421 days, more than 420."},
        {"a special.dat a byte too long",
         [](const std::string& f) { fs::resize_file(f + "/special.dat", 197); },
         "special.dat holds 197 bytes, more than 196."},
        {"a schedule.dat gone in mid-season",
         [](const std::string& f) {
             // A missing schedule alone is accepted, as the last case shows; it becomes a problem
             // together with games played.
             RemoveFile(f + "/schedule.dat");
             // Writes 5 into the first byte of the games played of team 3, enough to make the
             // standings non-zero.
             Patch(f + "/Teams.dat", 3 * TEAM_RECORD_SIZE + offsetof(CTeamRecord, m_gamesPlayed),
                   std::string(1, '\x05'));
         },
         "schedule.dat is missing, but the standings hold games played."},
        {"none of the files a league may lack",
         [](const std::string& f) {
             // These files are removed together and the league must still pass, so their absence
             // counts as normal and not as damage.
             for (const char* file : {"schedule.dat", "records.dat", "special.dat", "draft.dat",
                                      "retired.dat", "Spring.dat", "Parkconfig.dat"})
                 RemoveFile(f + "/" + file);
         },
         ""},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string copy = ProgramPath("damaged.lg");
        // Every case starts from a fresh copy, so damages do not add up and the league they are
        // copied from stays whole for the next one.
        RemoveFolder(copy);
        // Without the recursive option this copies the files directly in the folder but not the
        // contents of its subfolders.
        fs::copy(whole, copy);
        // The copy was made by std::filesystem, which the path cache knows nothing about. Patch
        // would otherwise look up names as they stood for the previous copy.
        InvalidatePathCache();
        c.damage(copy);
        // Dropped once more because several damages resize files directly, again without the cache
        // being told.
        InvalidatePathCache();
        const std::string problem = CheckLeagueFolder(copy);
        // The empty test comes first because back() on an empty string is undefined. With no full
        // stop at the end, rfind from position 0 can match at the start alone, which makes it a
        // prefix test.
        if (c.problem.empty() || c.problem.back() == '.')
            EXPECT_EQ(problem, c.problem);
        else
            EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << problem;
    }
}

// Every ranged field of a player and of a team record (league/RecordFields.h), a value beyond
// its range in a copy of the league: named by its file, the record and the field. The ranges
// are those the import of another copy's game checks.
TEST(LeagueCheck, AValueOutOfItsFieldsRangeIsNamedByItsFileAndField) {
    CTestLeagueSpec spec;
    spec.m_teamCount = 4;
    spec.m_writeProgramFiles = false;
    CTestLeague built(spec);
    ASSERT_TRUE(built.IsBuilt());
    const std::string whole = ProgramPath("test.lg");
    ASSERT_EQ(CheckLeagueFolder(whole), "");
    // Counts the fields really tried, since a loop that skipped everything would otherwise pass.
    int walked = 0;
    // The first pass covers players.dat, the second Teams.dat; the steps are the same apart from
    // file, record size and field list.
    for (int kind = 0; kind < 2; ++kind) {
        const bool players = kind == 0;
        const std::string file = players ? "players.dat" : "Teams.dat";
        const std::size_t recordSize = players ? PLAYER_RECORD_SIZE : TEAM_RECORD_SIZE;
        // Any number but 0 will do as long as the built league has the record, since slot 0 is not
        // a player or a team.
        const int number = players ? 3 : 2;
        for (const CRecordField& field : players ? PlayerRecordFields() : TeamRecordFields()) {
            // A field without a range accepts any value, so there is nothing to push it beyond.
            if (!field.ranged)
                continue;
            SCOPED_TRACE(field.name);
            const std::string copy = ProgramPath("damaged.lg");
            RemoveFolder(copy);
            fs::copy(whole, copy);
            InvalidatePathCache();
            const std::string path = copy + "/" + file;
            std::string record(recordSize, '\0');
            // The valid record is read first and a single field changed in it. A record of noise
            // would break several fields at once, and the sentence could then name a different
            // one.
            ASSERT_TRUE(ReadRecord(path, int64_t{number} * static_cast<int64_t>(recordSize), record.data(),
                                   recordSize));
            PutBeyondRange(record, 0, field);
            Patch(path, int64_t{number} * static_cast<int64_t>(recordSize), record);
            InvalidatePathCache();
            const std::string range = std::to_string(field.lo) + ".." + std::to_string(field.hi);
            // The whole sentence is compared: file, record number, field name, the value found and
            // both limits. For a player it reads "players.dat: the player of slot 3 has", then the
            // field and its value.
            EXPECT_EQ(CheckLeagueFolder(copy), file + (players ? ": the player of slot " : ": team ") +
                                                   std::to_string(number) + " has " + field.name + " of " +
                                                   std::to_string(ValueBeyondRange(field)) + ", outside " +
                                                   range + ".");
            ++walked;
        }
    }
    // A lower bound, so new ranged fields can be added freely, while a field list that lost its
    // ranges fails.
    EXPECT_GE(walked, 20);
}

// A crafted journal whose length entry names more than its file can hold is refused at the
// opening, named, and the league stays refused until the journal is gone.
TEST(LeagueCheck, AJournalLongerThanALeagueFileCanHoldIsRefused) {
    CTestLeagueSpec spec;
    spec.m_writeProgramFiles = false;
    CTestLeague built(spec);
    ASSERT_TRUE(built.IsBuilt());
    const std::string folder = ProgramPath("test.lg");
    const int64_t largest = LargestLeagueFileSize("players.dat");
    // One slot more than the most players, because slot 0 holds the count.
    EXPECT_EQ(largest, (MAX_PLAYER_SLOTS + 1) * int64_t{PLAYER_RECORD_SIZE});
    // The file name is matched without regard to case.
    EXPECT_EQ(LargestLeagueFileSize("PLAYERS.DAT"), largest);
    // A box score has no fixed limit, which is told as -1.
    EXPECT_EQ(LargestLeagueFileSize("BOX/box1.txt"), -1);
    // Taken before the step appends anything, because this is the length the journal will hold for
    // undoing it and the value searched for below.
    const int64_t size = GetFileSize(folder + "/players.dat");
    // A real step's journal, its old length of players.dat then made a byte longer than the most.
    {
        CFileStep step(folder, "A step.");
        ASSERT_TRUE(AppendToFile(folder + "/players.dat", "more"));
        // The step is broken off after two writes, so Commit fails and leaves its journal in the
        // folder.
        filetest::CrashAfterWrites(2);
        EXPECT_FALSE(step.Commit());
    }
    filetest::SimulateProcessDeath();
    const std::string journalPath = folder + "/" + FILE_STEP_JOURNAL;
    std::string journal = ReadWholeFile(journalPath).value_or("");
    // The length as its eight raw bytes, the form in which the journal stores it.
    const std::string oldLength(reinterpret_cast<const char*>(&size), sizeof size);
    const std::size_t at = journal.find(oldLength);
    // Without this stop, the offsets worked out from the position below would be meaningless.
    ASSERT_NE(at, std::string::npos);
    // One byte over the limit, the smallest length that has to be refused.
    const int64_t crafted = largest + 1;
    // Eight bytes replace eight, so nothing behind them in the journal moves.
    journal.replace(at, sizeof crafted, reinterpret_cast<const char*>(&crafted), sizeof crafted);
    // The entry's checksum follows its path: no secret to a crafter.
    const std::size_t entryStart = at - 8;
    // The entry runs from 8 bytes before the length to the end of the path: 8 + 8 + 8 bytes and
    // the 11 of "players.dat", 35 in all.
    const std::size_t entryEnd = at + 16 + std::string("players.dat").size();
    // Computed again over the changed entry. With the old checksum the journal could be turned
    // down as corrupt, and the length limit would not be tested.
    const uint64_t checksum = JournalChecksum(journal.data() + entryStart, entryEnd - entryStart);
    journal.replace(entryEnd, 8, reinterpret_cast<const char*>(&checksum), 8);
    {
        // Lives just for this write, which puts the journal into the folder outside any CFileStep.
        CLayingOutLeague layingOut;
        ASSERT_TRUE(WriteWholeFileAtomic(journalPath, journal));
    }

    // Told as what it is: a league that was not recovered, never under "League recovered".
    std::string title;
    EXPECT_EQ(RecoverInterruptedStep(folder, &title),
              "The journal test.lg/undo.jnl was not applied: it would make players.dat " +
                  std::to_string(crafted) + " bytes long, more than the " + std::to_string(largest) +
                  " it can hold.");
    EXPECT_EQ(title, LEAGUE_NOT_RECOVERED_TITLE);
    // The refused journal has changed nothing: players.dat is neither stretched to the altered
    // length nor longer by the four bytes of the broken-off step.
    EXPECT_EQ(GetFileSize(folder + "/players.dat"), size);
    // Refusing the journal does not delete it, and while it lies there the folder fails the check
    // even though its data files are intact.
    EXPECT_EQ(CheckLeagueFolder(folder), "undo.jnl holds an interrupted step that was not undone.");
}

} // namespace
