// players.dat and retired.dat: loading, saving, counts, new ids, and what a damaged,
// truncated or hostile file does (nothing bad).
#include <algorithm>

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "platform/filecache.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "support/WriteFailure.h"

namespace {

const std::string PLAYERS = "test.lg/players.dat";
const std::string RETIRED = "test.lg/retired.dat";

std::string Bytes(const CPlayerRecord& record) {
    return std::string(reinterpret_cast<const char*>(&record), PLAYER_RECORD_SIZE);
}

std::string Int32Bytes(int32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

CPlayerRecord GoodRecord(int id, double average = 0.3) {
    CPlayerRecord record{};
    record.m_id = static_cast<int16_t>(id);
    record.m_seasonBatting.m_avg = average;
    const std::string name = "Player" + std::to_string(id);
    std::memcpy(record.m_lastName, name.data(), name.size());
    record.m_seasonBatting.m_homeRuns = static_cast<uint8_t>(id);
    return record;
}

// A players.dat image: slot 0 holds the count (and `slot0Rest` after it), then the slots.
std::string PlayersFile(int32_t count, const std::vector<CPlayerRecord>& slots,
                        const std::string& slot0Rest = std::string(PLAYER_RECORD_SIZE - 4, '\0')) {
    std::string file = Int32Bytes(count) + slot0Rest;
    for (const CPlayerRecord& record : slots)
        file += Bytes(record);
    return file;
}

std::vector<CPlayerRecord> GoodRecords(int n) {
    std::vector<CPlayerRecord> records;
    for (int id = 1; id <= n; ++id)
        records.push_back(GoodRecord(id));
    return records;
}

// Byte images compared without printing megabytes: the first difference only.
::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
    if (actual == expected)
        return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    return ::testing::AssertionFailure()
           << "sizes " << actual.size() << " and " << expected.size() << ", first difference at byte " << at;
}

void ExpectEmptySlot(const CPlayer& player, int slot) {
    CPlayerRecord expected{};
    expected.m_id = static_cast<int16_t>(slot);
    expected.m_isEmptySlot = 1;
    EXPECT_TRUE(SameBytes(Bytes(player.Record()), Bytes(expected))) << "slot " << slot;
}

class PlayerFiles : public ::testing::Test {
protected:
    void TearDown() override { g_allPlayers.clear(); }

    CTempProgramFolder m_folder;
    CRecordingLeagueUi m_ui;
};

TEST_F(PlayerFiles, LoadingShowsProgressEveryFiftyPlayers) {
    struct {
        const char* name;
        bool present;
        int count;
        std::vector<int> progress;
    } const cases[] = {
        {"120 players", true, 120, {0, 41, 83, 100}},
        {"count 0", true, 0, {0, 100}},
        {"no players.dat", false, 0, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.present)
            m_folder.WriteFile(PLAYERS, PlayersFile(c.count, GoodRecords(c.count)));
        else
            RemoveFile(m_folder / PLAYERS);
        g_allPlayers.push_back(std::make_unique<CPlayer>()); // whatever was loaded before goes
        m_ui.ClearEvents();
        LoadAllPlayers();
        EXPECT_EQ(m_ui.ProgressOf("LOADING LEAGUE"), c.progress);
        ASSERT_EQ(g_allPlayers.size(), static_cast<std::size_t>(c.count));
        for (int i = 0; i < c.count; ++i)
            EXPECT_TRUE(SameBytes(Bytes(g_allPlayers[i]->Record()), Bytes(GoodRecord(i + 1))));
    }
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(PlayerFiles, DamagedSlotsLoadAsEmptySlotsAndIdsFollowSlots) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct {
        const char* name;
        int storedId;
        double average;
        bool empty;
    } const cases[] = {
        {"average 1.0", 2, 1.0, false},
        {"average 1.0001", 2, 1.0001, true},
        {"average NaN", 2, nan, true},
        {"average -inf", 2, -INFINITY, false},
        {"id 0", 0, 0.3, true},
        {"id negative", -4, 0.3, true},
        {"id of another slot", 7, 0.3, false},
        {"id 32767", 32767, 0.3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayerRecord slot2 = GoodRecord(2, c.average);
        slot2.m_id = static_cast<int16_t>(c.storedId);
        slot2.m_battingLogCount = 5000; // wild counts load as they are
        m_folder.WriteFile(PLAYERS, PlayersFile(3, {GoodRecord(1), slot2, GoodRecord(3)}));
        LoadAllPlayers();
        ASSERT_EQ(g_allPlayers.size(), 3u);
        EXPECT_TRUE(SameBytes(Bytes(g_allPlayers[0]->Record()), Bytes(GoodRecord(1))));
        EXPECT_TRUE(SameBytes(Bytes(g_allPlayers[2]->Record()), Bytes(GoodRecord(3))));
        if (c.empty) {
            ExpectEmptySlot(*g_allPlayers[1], 2);
        } else {
            CPlayerRecord expected = slot2;
            expected.m_id = 2;
            EXPECT_TRUE(SameBytes(Bytes(g_allPlayers[1]->Record()), Bytes(expected)));
            EXPECT_EQ(g_allPlayers[1]->BattingLogCount(), 200);
        }
    }
}

TEST_F(PlayerFiles, ACountBeyondTheFileLoadsThePlayersItHoldsAndTheSaveDoesNotGrowIt) {
    // Count 5, two whole records and half of the third; then a count of 32767 over two.
    const std::string file = PlayersFile(5, GoodRecords(3));
    const std::string cut = file.substr(0, file.size() - PLAYER_RECORD_SIZE / 2);
    for (const std::string& stored : {cut, PlayersFile(MAX_PLAYER_SLOTS, GoodRecords(2))}) {
        m_folder.WriteFile(PLAYERS, stored);
        LoadAllPlayers();
        ASSERT_EQ(g_allPlayers.size(), 2u);
        EXPECT_TRUE(SameBytes(Bytes(g_allPlayers[0]->Record()), Bytes(GoodRecord(1))));
        EXPECT_TRUE(SameBytes(Bytes(g_allPlayers[1]->Record()), Bytes(GoodRecord(2))));
        ASSERT_TRUE(SaveAllPlayers());
        EXPECT_EQ(m_folder.ReadFile(PLAYERS), stored);
    }
}

TEST_F(PlayerFiles, StoredCountsAreClampedToTheIdRange) {
    struct {
        std::string file;
        int count;
    } const cases[] = {
        {"", 0},
        {std::string(3, '\x7f'), 0},
        {Int32Bytes(-5), 0},
        {Int32Bytes(INT32_MIN), 0},
        {Int32Bytes(12), 12},
        {Int32Bytes(40000), MAX_PLAYER_SLOTS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        m_folder.WriteFile(PLAYERS, c.file);
        m_folder.WriteFile(RETIRED, c.file);
        EXPECT_EQ(ReadPlayerCount(), c.count);
        EXPECT_EQ(ReadRetiredCount(), c.count);
    }
    RemoveFile(m_folder / PLAYERS);
    RemoveFile(m_folder / RETIRED);
    EXPECT_EQ(ReadPlayerCount(), 0);
    EXPECT_EQ(ReadRetiredCount(), 0);
    ASSERT_TRUE(WritePlayerCount(850));
    ASSERT_TRUE(WriteRetiredCount(17));
    EXPECT_EQ(ReadPlayerCount(), 850);
    EXPECT_EQ(ReadRetiredCount(), 17);
}

TEST_F(PlayerFiles, AHugeCountLoadsNoMoreThanTheRecordsPresent) {
    m_folder.WriteFile(PLAYERS, PlayersFile(INT32_MAX, GoodRecords(2)));
    LoadAllPlayers();
    ASSERT_EQ(g_allPlayers.size(), 2u);
    EXPECT_TRUE(SameBytes(Bytes(g_allPlayers[1]->Record()), Bytes(GoodRecord(2))));
    EXPECT_EQ(m_ui.ProgressOf("LOADING LEAGUE").back(), 100);

    m_folder.WriteFile(PLAYERS, PlayersFile(-1, GoodRecords(2)));
    LoadAllPlayers();
    EXPECT_TRUE(g_allPlayers.empty());
}

TEST_F(PlayerFiles, HostileFilesNeverBreakTheSlotRules) {
    std::mt19937 random(77);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        std::string file(static_cast<std::size_t>(random() % (6 * PLAYER_RECORD_SIZE)), '\0');
        for (char& byte : file)
            byte = static_cast<char>(random());
        const int32_t count = static_cast<int32_t>(random() % 20) - 5;
        if (file.size() >= 4)
            std::memcpy(file.data(), &count, 4);
        // Some slots hold a plausible player, with random bytes everywhere else.
        for (std::size_t at = PLAYER_RECORD_SIZE; at + PLAYER_RECORD_SIZE <= file.size();
             at += PLAYER_RECORD_SIZE) {
            if (random() % 2 == 0) {
                const int16_t id = static_cast<int16_t>(random() % 10);
                std::memcpy(file.data() + at + 1958, &id, 2);
                const double average = (random() % 3) * 0.5;
                std::memcpy(file.data() + at, &average, 8);
            }
        }
        m_folder.WriteFile(PLAYERS, file);
        LoadAllPlayers();
        const int present = std::max<int>(0, static_cast<int>(file.size() / PLAYER_RECORD_SIZE) - 1);
        const int expected = file.size() < 4 ? 0 : std::clamp(count, 0, present);
        ASSERT_EQ(g_allPlayers.size(), static_cast<std::size_t>(expected));
        for (int slot = 1; slot <= expected; ++slot) {
            const CPlayer& player = *g_allPlayers[slot - 1];
            EXPECT_EQ(player.m_id, slot);
            EXPECT_TRUE(player.m_seasonBatting.m_avg <= 1.0);
            EXPECT_LE(player.BattingLog().size(), 200u);
            EXPECT_LE(player.PitchingLog().size(), 130u);
            EXPECT_LE(player.LastName().size(), 15u);
        }
        // What loaded saves and loads back unchanged.
        std::vector<std::string> loaded;
        for (const auto& player : g_allPlayers)
            loaded.push_back(Bytes(player->Record()));
        ASSERT_TRUE(SaveAllPlayers());
        LoadAllPlayers();
        ASSERT_EQ(g_allPlayers.size(), loaded.size());
        for (std::size_t i = 0; i < loaded.size(); ++i)
            EXPECT_TRUE(SameBytes(Bytes(g_allPlayers[i]->Record()), loaded[i]));
    }
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(PlayerFiles, ReloadingRefillsTheSameObjects) {
    m_folder.WriteFile(PLAYERS, PlayersFile(3, GoodRecords(3)));
    LoadAllPlayers();
    const std::vector<CPlayer*> before = {g_allPlayers[0].get(), g_allPlayers[1].get(),
                                          g_allPlayers[2].get()};
    before[1]->m_gamePitches = 90; // a game in progress is discarded by a reload
    before[1]->m_seasonBatting.m_hits = 99;

    LoadAllPlayers();
    ASSERT_EQ(g_allPlayers.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(g_allPlayers[i].get(), before[i]);
    EXPECT_EQ(before[1]->m_gamePitches, 0);
    EXPECT_TRUE(SameBytes(Bytes(before[1]->Record()), Bytes(GoodRecord(2))));

    // A file with fewer slots shrinks the list; the players that remain keep their objects.
    m_folder.WriteFile(PLAYERS, PlayersFile(2, GoodRecords(2)));
    LoadAllPlayers();
    ASSERT_EQ(g_allPlayers.size(), 2u);
    EXPECT_EQ(g_allPlayers[0].get(), before[0]);
    EXPECT_EQ(g_allPlayers[1].get(), before[1]);
}

TEST_F(PlayerFiles, ANewPlayerTakesOverTheObjectOfHisSlot) {
    std::vector<CPlayerRecord> records = GoodRecords(3);
    records[1] = CPlayerRecord{};
    records[1].m_id = 2;
    records[1].m_isEmptySlot = 1;
    m_folder.WriteFile(PLAYERS, PlayersFile(3, records));
    LoadAllPlayers();
    CPlayer* slot2 = g_allPlayers[1].get();
    slot2->m_gamePitches = 12;

    ASSERT_EQ(FindFreePlayerId(), 2);
    CPlayer made;
    made.SetLastName("Rookie");
    made.m_isEmptySlot = 1;
    made.m_gameBatting.m_hits = 4;
    CPlayer* stored = StoreNewPlayer(made.Record(), 2);
    ASSERT_EQ(stored, slot2);
    EXPECT_EQ(stored->LastName(), "Rookie");
    EXPECT_EQ(stored->m_id, 2);
    EXPECT_EQ(stored->m_isEmptySlot, 0);
    EXPECT_EQ(stored->m_gamePitches, 0);
    EXPECT_EQ(stored->m_gameBatting.m_hits, 0);
    EXPECT_TRUE(SameBytes(m_folder.ReadFile(PLAYERS).substr(2 * PLAYER_RECORD_SIZE, PLAYER_RECORD_SIZE),
                          Bytes(stored->Record())));

    // After a reload the team lists' pointers still name the same players.
    LoadAllPlayers();
    EXPECT_EQ(g_allPlayers[1].get(), slot2);
    EXPECT_EQ(slot2->LastName(), "Rookie");

    // A slot past the end: the gap becomes empty slots, so index = id - 1 holds.
    CPlayer* far = StoreNewPlayer(made.Record(), 6);
    ASSERT_EQ(g_allPlayers.size(), 6u);
    EXPECT_EQ(g_allPlayers[5].get(), far);
    ExpectEmptySlot(*g_allPlayers[3], 4);
    ExpectEmptySlot(*g_allPlayers[4], 5);

    EXPECT_EQ(StoreNewPlayer(made.Record(), 0), nullptr);
    EXPECT_EQ(StoreNewPlayer(made.Record(), MAX_PLAYER_SLOTS + 1), nullptr);
    EXPECT_EQ(g_allPlayers.size(), 6u);
}

TEST_F(PlayerFiles, FindFreePlayerIdTakesTheLowestEmptySlotElseANewOne) {
    // 850 players, none empty: 851, written as the new count.
    m_folder.WriteFile(PLAYERS, Int32Bytes(850));
    for (int id = 1; id <= 850; ++id)
        g_allPlayers.push_back(std::make_unique<CPlayer>());
    EXPECT_EQ(FindFreePlayerId(), 851);
    EXPECT_EQ(m_folder.ReadFile(PLAYERS), Int32Bytes(851));
    EXPECT_EQ(g_allPlayers.size(), 850u);

    // Empty slots 17 and 40: 17, nothing written, nothing marked.
    g_allPlayers[39]->m_isEmptySlot = 1;
    g_allPlayers[16]->m_isEmptySlot = 1;
    filetest::StartJournal();
    EXPECT_EQ(FindFreePlayerId(), 17);
    EXPECT_TRUE(filetest::TakeJournal().empty());
    filetest::StopJournal();
    EXPECT_EQ(g_allPlayers[16]->m_isEmptySlot, 1);

    // A count behind the list never hands out a live player's slot.
    g_allPlayers[39]->m_isEmptySlot = 0;
    g_allPlayers[16]->m_isEmptySlot = 0;
    m_folder.WriteFile(PLAYERS, Int32Bytes(3));
    EXPECT_EQ(FindFreePlayerId(), 851);

    // Every id in use: none to give.
    m_folder.WriteFile(PLAYERS, Int32Bytes(MAX_PLAYER_SLOTS));
    EXPECT_EQ(FindFreePlayerId(), 0);
    EXPECT_EQ(m_folder.ReadFile(PLAYERS), Int32Bytes(MAX_PLAYER_SLOTS));
}

// Outside a step the save replaces the file through a temporary one; in a step over the league
// folder it writes the same bytes in place, record by record, so that the step's journal holds
// what changed and not the old file whole.
TEST_F(PlayerFiles, SavingKeepsSlotZeroAndTheBytesPastTheLastSlot) {
    std::string slot0Rest(PLAYER_RECORD_SIZE - 4, '\0');
    for (std::size_t i = 0; i < slot0Rest.size(); ++i)
        slot0Rest[i] = static_cast<char>(i * 7 + 3);
    const std::string tail = Bytes(GoodRecord(6)) + "trailing bytes";
    for (const bool inStep : {false, true}) {
        SCOPED_TRACE(inStep ? "in a step" : "outside a step");
        std::vector<CPlayerRecord> saved = GoodRecords(5);
        m_folder.WriteFile(PLAYERS, PlayersFile(5, saved, slot0Rest) + tail);
        InvalidatePathCache();

        LoadAllPlayers();
        // Unused bytes of a record come back as they were read.
        g_allPlayers[2]->m_unused1934[1] = 0xAB;
        g_allPlayers[2]->m_unused11718[17] = 0xCD;
        saved[2].m_unused1934[1] = 0xAB;
        saved[2].m_unused11718[17] = 0xCD;
        // An element whose id is below 1 is written as an empty slot with its slot number.
        g_allPlayers[4]->m_id = 0;
        saved[4].m_id = 5;
        saved[4].m_isEmptySlot = 1;
        g_allPlayers.resize(5);
        m_ui.ClearEvents();
        filetest::StartJournal();
        {
            std::optional<CFileStep> step;
            if (inStep)
                step.emplace(m_folder / "test.lg", "The save was interrupted and has been undone.");
            EXPECT_TRUE(SaveAllPlayers());
            if (step) {
                EXPECT_TRUE(step->Commit());
            }
        }
        const std::vector<CFileWriteEvent> writes = filetest::TakeJournal();
        filetest::StopJournal();
        const auto whole = std::count_if(writes.begin(), writes.end(), [](const CFileWriteEvent& write) {
            return write.offset < 0 && write.path.size() >= 11 &&
                   write.path.compare(write.path.size() - 11, 11, "players.dat") == 0;
        });
        EXPECT_EQ(whole, inStep ? 0 : 1);

        EXPECT_TRUE(SameBytes(m_folder.ReadFile(PLAYERS), PlayersFile(5, saved, slot0Rest) + tail));
        EXPECT_EQ(g_allPlayers[4]->m_id, 5);
        EXPECT_EQ(g_allPlayers[4]->m_isEmptySlot, 1);
        EXPECT_EQ(m_ui.ProgressOf("SAVING LEAGUE"), (std::vector<int>{0, 100}));
        EXPECT_TRUE(m_ui.Messages().empty());
        EXPECT_FALSE(std::filesystem::exists(m_folder / "test.lg/undo.jnl"));
    }
}

TEST_F(PlayerFiles, SavingNeverWritesTheCount) {
    // Element 5 (id 6) has id 0: it is written as an empty slot with id 6.
    for (int id = 1; id <= 120; ++id) {
        g_allPlayers.push_back(std::make_unique<CPlayer>());
        g_allPlayers.back()->Record() = GoodRecord(id);
    }
    g_allPlayers[5]->m_id = 0;
    g_allPlayers[7]->SetLastName("Fifteen-letters");
    ASSERT_TRUE(SaveAllPlayers());
    EXPECT_EQ(m_ui.ProgressOf("SAVING LEAGUE"), (std::vector<int>{0, 41, 83, 100}));
    const std::string file = m_folder.ReadFile(PLAYERS);
    ASSERT_EQ(file.size(), 121 * PLAYER_RECORD_SIZE);
    EXPECT_EQ(file.substr(0, 4), Int32Bytes(0)); // no old file: slot 0 stays zero

    WritePlayerCount(120);
    LoadAllPlayers();
    ASSERT_EQ(g_allPlayers.size(), 120u);
    EXPECT_EQ(g_allPlayers[5]->m_id, 6);
    EXPECT_EQ(g_allPlayers[5]->m_isEmptySlot, 1);
    EXPECT_EQ(g_allPlayers[5]->LastName(), "Player6"); // the record itself is kept
    EXPECT_EQ(g_allPlayers[7]->LastName(), "Fifteen-letters");
}

TEST_F(PlayerFiles, AFailedSaveSaysSoAndLeavesTheOldFileWhole) {
    m_folder.WriteFile(PLAYERS, PlayersFile(3, GoodRecords(3)));
    const std::string before = m_folder.ReadFile(PLAYERS);
    LoadAllPlayers();
    g_allPlayers[0]->m_seasonBatting.m_hits = 150;
    const std::string path = LeaguePath("players.dat");
    {
        CWriteFailure fullDisk(0);
        EXPECT_FALSE(SaveAllPlayers());
        EXPECT_FALSE(g_allPlayers[0]->Save(1));
        EXPECT_FALSE(WritePlayerCount(4));
    }
    EXPECT_TRUE(SameBytes(m_folder.ReadFile(PLAYERS), before));
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>(3, FailedSaveMessage(path)));
    EXPECT_EQ(ListFolder(m_folder / "test.lg"), std::vector<std::string>{"players.dat"}); // no temporary left

    // A league folder that does not exist.
    m_ui.ClearEvents();
    EXPECT_FALSE(SaveAllPlayers(g_allPlayers, "missing.lg"));
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Could not save file :|" + g_programFolder +
                                                        "missing.lg/players.dat (the folder it belongs in "
                                                        "is missing)"});

    // Slot 0 is the count, never a player's.
    m_ui.ClearEvents();
    EXPECT_FALSE(g_allPlayers[0]->Save(0));
    EXPECT_FALSE(SaveRetired(-1, *g_allPlayers[0]));
    EXPECT_TRUE(SameBytes(m_folder.ReadFile(PLAYERS), before));
    EXPECT_EQ(m_ui.Messages().size(), 2u);
}

// A bulk run's step writes the players marked since its last save, whatever the kind of mark;
// its first save compares everybody. A player changed without a mark is a fault that a Debug
// build stops at rather than lose his change.
TEST_F(PlayerFiles, ABulkRunSavesThePlayersMarkedSinceItsLastSave) {
    m_folder.WriteFile(PLAYERS, PlayersFile(6, GoodRecords(6)));
    LoadAllPlayers();
    std::vector<CPlayerRecord> expected = GoodRecords(6);
    const auto change = [&](int id, uint16_t hits) {
        g_allPlayers[static_cast<std::size_t>(id - 1)]->m_seasonBatting.m_hits = hits;
        expected[static_cast<std::size_t>(id - 1)].m_seasonBatting.m_hits = hits;
    };
    const auto saveStep = [&] {
        CFileStep step(m_folder / "test.lg", "The test step was interrupted and has been undone.");
        EXPECT_TRUE(SavePlayersInPlace());
        EXPECT_TRUE(step.Commit());
        return SameBytes(m_folder.ReadFile(PLAYERS), PlayersFile(6, expected));
    };
    change(1, 11); // before the run: no mark holds across its start
    const CFileRunCache cache;
    const CTrustedPlayerMarks trusted;
    EXPECT_TRUE(saveStep());
    change(2, 22);
    MarkPlayerChanged(2);
    change(3, 33);
    MarkPlayerPlayStateChanged(3);
    EXPECT_TRUE(saveStep());
    change(4, 44);
    MarkAllPlayersChanged();
    EXPECT_TRUE(saveStep());
    EXPECT_TRUE(saveStep()); // nobody marked: nothing to write
#ifndef NDEBUG
    change(5, 55);
    EXPECT_DEATH(SavePlayersInPlace(), "Player 5 was changed without a change mark");
#endif
    EXPECT_TRUE(m_ui.Messages().empty());
}

// players.dat past the run's limit (lowered here below the file's size, as a league of 10,000
// players passes the real one) is compared a window of records at a time: a commit with nothing
// changed writes nothing, and players changed in the middle and at the end are written.
TEST_F(PlayerFiles, PastTheRunLimitACommitWritesOnlyThePlayersThatDiffer) {
    struct CLimit {
        std::size_t before = filetest::SetRunFileLimit(4 * PLAYER_RECORD_SIZE);
        ~CLimit() { filetest::SetRunFileLimit(before); }
    } const limit;
    constexpr int COUNT = 120; // several windows
    m_folder.WriteFile(PLAYERS, PlayersFile(COUNT, GoodRecords(COUNT)));
    const std::filesystem::path path = m_folder / PLAYERS;
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
    const auto time = std::filesystem::last_write_time(path);
    LoadAllPlayers();
    const auto commit = [&] {
        CFileStep step(m_folder / "test.lg", "The test step was interrupted and has been undone.");
        EXPECT_TRUE(SaveChangedPlayers());
        return step.Commit();
    };
    filetest::CrashAfterWrites(-1);
    EXPECT_TRUE(commit());
    EXPECT_EQ(filetest::CountedWrites(), 0);
    EXPECT_EQ(std::filesystem::last_write_time(path), time);

    std::vector<CPlayerRecord> expected = GoodRecords(COUNT);
    for (const int id : {61, COUNT}) {
        g_allPlayers[static_cast<std::size_t>(id - 1)]->m_seasonBatting.m_hits = 77;
        expected[static_cast<std::size_t>(id - 1)].m_seasonBatting.m_hits = 77;
    }
    EXPECT_TRUE(commit());
    EXPECT_TRUE(SameBytes(m_folder.ReadFile(PLAYERS), PlayersFile(COUNT, expected)));
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(PlayerFiles, LoadingAnotherLeagueFillsTheGivenList) {
    m_folder.WriteFile("other.lg/players.dat", PlayersFile(2, GoodRecords(2)));
    CPlayerList other;
    LoadAllPlayers(other, "other.lg");
    ASSERT_EQ(other.size(), 2u);
    EXPECT_EQ(other[1]->LastName(), "Player2");
    EXPECT_TRUE(g_allPlayers.empty());
}

TEST_F(PlayerFiles, RetiredRecordsKeepTheirSlotNumberAndEmptyMark) {
    CPlayer retired;
    retired.Record() = GoodRecord(9);
    retired.m_id = 1;          // his retired slot
    retired.m_isEmptySlot = 1; // readers ignore it
    ASSERT_TRUE(SaveRetired(1, retired));
    ASSERT_TRUE(WriteRetiredCount(1));

    CPlayer back;
    ASSERT_TRUE(LoadRetired(1, back));
    EXPECT_TRUE(SameBytes(Bytes(back.Record()), Bytes(retired.Record())));
    EXPECT_EQ(ReadRetiredCount(), 1);

    // Past the end of the file: nothing there, read as zeros.
    EXPECT_FALSE(LoadRetired(2, back));
    EXPECT_TRUE(SameBytes(Bytes(back.Record()), Bytes(CPlayerRecord{})));
    EXPECT_FALSE(LoadRetired(0, back));
    RemoveFile(m_folder / RETIRED);
    back.m_id = 4;
    EXPECT_FALSE(LoadRetired(1, back));
    EXPECT_EQ(back.m_id, 4); // no file: the player is left as it was
}

} // namespace
