// players.dat and retired.dat: single records in place, the whole league in one buffered
// pass (loading refills the existing objects; saving goes through a temporary file, or in place
// inside a step), the slot counts and the choice of a new player's id.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "league/LeagueUi.h"
#include "league/LookedAtRatings.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/RecordCount.h"
#include "platform/filecache.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/paths.h"

CPlayerList g_allPlayers;
CPlayerList g_retiredPlayers;

namespace {
constexpr std::size_t RECORD_SIZE = PLAYER_RECORD_SIZE;
// Records per buffered read or write: about 750 KB.
constexpr int CHUNK_RECORDS = 64;
constexpr int PROGRESS_EVERY = 50;

const char* const PLAYERS_FILE = "players.dat";
const char* const RETIRED_FILE = "retired.dat";

std::string LeagueFileIn(const std::string& leagueFolder, const char* name) {
    return g_programFolder + leagueFolder + "/" + name;
}

bool IsValidSlot(int slot) { return slot >= 1 && slot <= MAX_PLAYER_SLOTS; }

// The count at offset 0, clamped to the slots an int16 id can name.
int ReadSlotCount(const std::string& path) {
    int32_t count = 0;
    if (!ReadRecord(path, 0, &count, sizeof count))
        return 0;
    return std::clamp<int32_t>(count, 0, MAX_PLAYER_SLOTS);
}

bool WriteSlotCount(const std::string& path, int count) {
    if (WriteCount(path, count))
        return true;
    ShowSaveFailure(path);
    return false;
}

bool WriteSlot(const std::string& path, int slot, const CPlayerRecord& record) {
    if (IsValidSlot(slot) && WriteRecord(path, static_cast<int64_t>(slot) * static_cast<int64_t>(RECORD_SIZE),
                                         &record, RECORD_SIZE))
        return true;
    ShowSaveFailure(path);
    return false;
}

// The list's object for a slot index, created when missing; the list grows by one at most.
CPlayer& ObjectAt(CPlayerList& list, std::size_t index) {
    if (index == list.size())
        list.push_back(std::make_unique<CPlayer>());
    else if (!list[index])
        list[index] = std::make_unique<CPlayer>();
    return *list[index];
}

void MarkEmptySlot(CPlayer& player, int slot) {
    player.Clear();
    player.m_isEmptySlot = 1;
    player.m_id = static_cast<int16_t>(slot);
    MarkPlayerChanged(slot);
}

void ShowProgress(const char* text, int i, int count) {
    if (i % PROGRESS_EVERY == 0)
        g_leagueUi->ShowProgressWait(text, i * 100 / count);
}

// Copies bytes [from, end of file) of the old file into the writer.
bool CopyTail(const std::string& path, int64_t from, CAtomicFileWriter& writer,
              std::vector<unsigned char>& buffer) {
    std::FILE* file = OpenFile(path, "rb");
    if (file == nullptr)
        return false;
    bool ok = std::fseek(file, static_cast<long>(from), SEEK_SET) == 0;
    while (ok) {
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
        if (got > 0)
            ok = writer.Write(buffer.data(), got);
        if (got < buffer.size()) {
            ok = ok && std::ferror(file) == 0;
            break;
        }
    }
    std::fclose(file);
    return ok;
}
} // namespace

// NaN counts as damaged too.
bool IsDamagedPlayerRecord(const CPlayerRecord& record) {
    return record.m_id < 1 || !(record.m_seasonBatting.m_avg <= 1.0);
}

bool CPlayer::Save(int slot) const { return WriteSlot(LeaguePath(PLAYERS_FILE), slot, Record()); }

int ReadPlayerCount() { return ReadSlotCount(LeaguePath(PLAYERS_FILE)); }

bool WritePlayerCount(int count) { return WriteSlotCount(LeaguePath(PLAYERS_FILE), count); }

void LoadAllPlayers(CPlayerList& list, const std::string& leagueFolder) {
    const std::string path = LeagueFileIn(leagueFolder, PLAYERS_FILE);
    MarkAllPlayersChanged();
    // A count beyond the file reads as the players the file holds; read as stored, the next
    // save would grow the file to that many slots for good.
    const int count = ReadRecordCount(path, static_cast<int>(RECORD_SIZE), MAX_PLAYER_SLOTS);
    g_leagueUi->ShowProgressWait("LOADING LEAGUE", 0);
    std::FILE* file = OpenFile(path, "rb");
    if (file == nullptr) {
        list.clear();
        return;
    }
    bool atEnd = std::fseek(file, static_cast<long>(RECORD_SIZE), SEEK_SET) != 0;
    std::vector<unsigned char> buffer(CHUNK_RECORDS * RECORD_SIZE);
    int i = 1;
    while (i <= count) {
        const int inChunk = std::min(CHUNK_RECORDS, count - i + 1);
        const std::size_t wanted = static_cast<std::size_t>(inChunk) * RECORD_SIZE;
        const std::size_t got = atEnd ? 0 : std::fread(buffer.data(), 1, wanted, file);
        if (got < wanted) {
            atEnd = true;
            std::memset(buffer.data() + got, 0, wanted - got);
        }
        for (int k = 0; k < inChunk; ++k, ++i) {
            ShowProgress("LOADING LEAGUE", i, count);
            CPlayer& player = ObjectAt(list, static_cast<std::size_t>(i - 1));
            player.ClearTransient();
            std::memcpy(&player.Record(), buffer.data() + static_cast<std::size_t>(k) * RECORD_SIZE,
                        RECORD_SIZE);
            const bool whole = static_cast<std::size_t>(k + 1) * RECORD_SIZE <= got;
            if (!whole || IsDamagedPlayerRecord(player))
                MarkEmptySlot(player, i);
            else
                player.m_id = static_cast<int16_t>(i); // an id is its slot, whatever was stored
        }
    }
    std::fclose(file);
    list.resize(static_cast<std::size_t>(count));
    g_leagueUi->ShowProgressWait("LOADING LEAGUE", 100);
}

namespace {
bool SavePlayersInPlace(const CPlayerList& list, const std::string& path, bool passLooks, const char* waitText);

// Writes element i of the list into slot i + 1 of a player file in one rewrite.
bool SaveSlots(const CPlayerList& list, const std::string& path, const char* waitText) {
    // In a step the journal undoes the save however it is written: the records go in place, and
    // only the bytes that differ from the file's are journalled and written (the change of year
    // saves every player, and changes a few hundred bytes of each). A whole rewrite would journal
    // the old file whole.
    if (FileStepCovers(path) && GetFileSize(path) >= static_cast<int64_t>(RECORD_SIZE))
        return SavePlayersInPlace(list, path, false, waitText);
    g_leagueUi->ShowProgressWait(waitText, 0);
    const int count = static_cast<int>(std::min<std::size_t>(list.size(), MAX_PLAYER_SLOTS));
    std::vector<unsigned char> buffer(CHUNK_RECORDS * RECORD_SIZE, 0);

    // Slot 0 (the count and bytes no one reads) comes from the old file as it is.
    const int64_t oldSize = GetFileSize(path);
    bool ok = true;
    if (oldSize > 0) {
        const std::size_t head = static_cast<std::size_t>(std::min<int64_t>(oldSize, RECORD_SIZE));
        ok = ReadRecord(path, 0, buffer.data(), head);
    }
    CAtomicFileWriter writer;
    ok = ok && writer.Open(path) && writer.Write(buffer.data(), RECORD_SIZE);

    int i = 1;
    while (ok && i <= count) {
        const int inChunk = std::min(CHUNK_RECORDS, count - i + 1);
        for (int k = 0; k < inChunk; ++k, ++i) {
            ShowProgress(waitText, i, count);
            unsigned char* slot = buffer.data() + static_cast<std::size_t>(k) * RECORD_SIZE;
            CPlayer* player = list[static_cast<std::size_t>(i - 1)].get();
            if (player == nullptr) {
                CPlayer empty;
                MarkEmptySlot(empty, i);
                std::memcpy(slot, &empty.Record(), RECORD_SIZE);
                continue;
            }
            if (player->m_id < 1) {
                player->m_isEmptySlot = 1;
                player->m_id = static_cast<int16_t>(i);
            }
            std::memcpy(slot, &player->Record(), RECORD_SIZE);
        }
        ok = writer.Write(buffer.data(), static_cast<std::size_t>(inChunk) * RECORD_SIZE);
    }

    // Bytes past the last slot stay as they were: the file never shrinks.
    const int64_t tailStart = (static_cast<int64_t>(count) + 1) * static_cast<int64_t>(RECORD_SIZE);
    if (ok && oldSize > tailStart)
        ok = CopyTail(path, tailStart, writer, buffer);
    ok = ok && writer.Commit();
    if (!ok) {
        writer.Abort();
        ShowSaveFailure(path);
        return false;
    }
    g_leagueUi->ShowProgressWait(waitText, 100);
    return true;
}
} // namespace

bool SaveAllPlayers(const CPlayerList& list, const std::string& leagueFolder) {
    return SaveSlots(list, LeagueFileIn(leagueFolder, PLAYERS_FILE), "SAVING LEAGUE");
}

namespace {
// The change mark taken as the last in-place save of the league's players began, when it
// succeeded. While the marks are trusted, a player unmarked since then is as players.dat holds
// him: a bulk run's step compares only the players its days changed.
std::optional<PlayerMark> g_playersSavedAt;

#ifndef NDEBUG
// A player passed over must be as the file holds him: otherwise a routine changed him without
// marking him, and his change would be lost.
void CheckSavedPlayer(const std::string& path, const CPlayer& player, int slot) {
    CPlayerRecord stored{};
    if (ReadRecord(path, static_cast<int64_t>(slot) * static_cast<int64_t>(RECORD_SIZE), &stored,
                   RECORD_SIZE) &&
        std::memcmp(&stored, &player.Record(), RECORD_SIZE) == 0)
        return;
    StopForUnmarkedChange(slot);
}
#endif
} // namespace

namespace {
// passLooks: a player whose record differs from the file's only in what a look or a game's
// set-up writes again before anything reads it (WithoutWorkedOutFields) is left as the file
// holds him. waitText, when given, is shown with the save's progress.
bool SavePlayersInPlace(const CPlayerList& list, const std::string& path, bool passLooks, const char* waitText) {
    CRecordWriter writer(path);
    const int count = static_cast<int>(std::min<std::size_t>(list.size(), MAX_PLAYER_SLOTS));
    const bool league = &list == &g_allPlayers && path == LeaguePath(PLAYERS_FILE);
    if (waitText != nullptr)
        g_leagueUi->ShowProgressWait(waitText, 0);
    const std::optional<PlayerMark> savedAt = league ? g_playersSavedAt : std::nullopt;
    const PlayerMark startedAt = CurrentPlayerMark();
    std::unique_ptr<CPlayer> empty;
    std::function<bool(int, const void*)> passOver;
    if (passLooks)
        passOver = [&list](int i, const void* stored) {
            const CPlayer* player = list[static_cast<std::size_t>(i)].get();
            return player != nullptr && !DifferBeyondWorkedOutFields(player->Record(), stored);
        };
    const bool ok = writer.WriteEach(
        static_cast<int64_t>(RECORD_SIZE), RECORD_SIZE, count,
        [&](int i) {
            if (waitText != nullptr)
                ShowProgress(waitText, i + 1, count);
            CPlayer* player = list[static_cast<std::size_t>(i)].get();
            if (savedAt && player != nullptr && player->m_id == i + 1 && IsPlayerUnchangedSince(i + 1, *savedAt)) {
#ifndef NDEBUG
                CheckSavedPlayer(path, *player, i + 1);
#endif
                return static_cast<const void*>(nullptr);
            }
            if (player == nullptr) {
                empty = std::make_unique<CPlayer>();
                MarkEmptySlot(*empty, i + 1);
                player = empty.get();
            } else if (player->m_id < 1) {
                player->m_isEmptySlot = 1;
                player->m_id = static_cast<int16_t>(i + 1);
            }
            return static_cast<const void*>(&player->Record());
        },
        passOver);
    // A save that left looks unwritten is not one the marks may start from: the file does not
    // hold every player as he is.
    if (league)
        g_playersSavedAt = ok && !passLooks ? std::optional<PlayerMark>(startedAt) : std::nullopt;
    if (!ok)
        ShowSaveFailure(path);
    else if (waitText != nullptr)
        g_leagueUi->ShowProgressWait(waitText, 100);
    return ok;
}
} // namespace

bool SavePlayersInPlace(const CPlayerList& list) {
    return SavePlayersInPlace(list, LeaguePath(PLAYERS_FILE), false, nullptr);
}

bool SaveChangedPlayers() {
    if (g_allPlayers.empty())
        return true;
    // players.dat read once, each player compared with his record there.
    const CFileRunCache fileCache;
    // Trusted marks pass over the players unchanged since the last save, and a marked one is
    // written whole where he differs, as a bulk run always wrote him (its files and its cost
    // stay as they were).
    return SavePlayersInPlace(g_allPlayers, LeaguePath(PLAYERS_FILE), !ArePlayerMarksTrusted(), nullptr);
}

int PeekFreePlayerId(bool& isNewSlot) {
    isNewSlot = false;
    for (std::size_t n = 1; n <= g_allPlayers.size() && n <= MAX_PLAYER_SLOTS; ++n) {
        const CPlayer* player = g_allPlayers[n - 1].get();
        if (player == nullptr || player->m_isEmptySlot != 0)
            return static_cast<int>(n);
    }
    // Past both the file's slots and the list's, so no live player is ever overwritten.
    const int n = std::max<int>(ReadPlayerCount(), static_cast<int>(g_allPlayers.size())) + 1;
    if (n > MAX_PLAYER_SLOTS)
        return 0;
    isNewSlot = true;
    return n;
}

int FindFreePlayerId() {
    bool isNewSlot = false;
    const int n = PeekFreePlayerId(isNewSlot);
    if (isNewSlot)
        WritePlayerCount(n);
    return n;
}

CPlayer* PlaceNewPlayer(const CPlayerRecord& record, int id, CPlayerList& list) {
    if (!IsValidSlot(id))
        return nullptr;
    while (list.size() + 1 < static_cast<std::size_t>(id)) {
        const int slot = static_cast<int>(list.size()) + 1;
        MarkEmptySlot(ObjectAt(list, list.size()), slot);
    }
    CPlayer& player = ObjectAt(list, static_cast<std::size_t>(id - 1));
    if (&player.Record() != &record)
        player.Record() = record;
    player.ClearTransient();
    player.m_id = static_cast<int16_t>(id);
    player.m_isEmptySlot = 0;
    MarkPlayerChanged(id);
    return &player;
}

CPlayer* StoreNewPlayer(const CPlayerRecord& record, int id, CPlayerList& list) {
    CPlayer* player = PlaceNewPlayer(record, id, list);
    if (player != nullptr)
        player->Save(id);
    return player;
}

int ReadRetiredCount() { return ReadSlotCount(LeaguePath(RETIRED_FILE)); }

bool WriteRetiredCount(int count) { return WriteSlotCount(LeaguePath(RETIRED_FILE), count); }

bool SaveRetired(int slot, const CPlayer& player) {
    return WriteSlot(LeaguePath(RETIRED_FILE), slot, player.Record());
}

bool LoadRetired(int slot, CPlayer& player) {
    const std::string path = LeaguePath(RETIRED_FILE);
    if (!IsValidSlot(slot) || !FileExists(path))
        return false;
    CPlayerRecord record{};
    const bool whole = ReadRecord(path, static_cast<int64_t>(slot) * static_cast<int64_t>(RECORD_SIZE),
                                  &record, RECORD_SIZE);
    player.Record() = record;
    return whole;
}

void LoadRetiredPlayers(CPlayerList& list) {
    list.clear();
    const std::string path = LeaguePath(RETIRED_FILE);
    // A count past the file (or a hostile one) reads as the whole slots the file holds.
    const int count = ReadRecordCount(path, static_cast<int>(RECORD_SIZE), MAX_PLAYER_SLOTS);
    if (count == 0)
        return;
    std::FILE* file = OpenFile(path, "rb");
    if (file == nullptr)
        return;
    if (std::fseek(file, static_cast<long>(RECORD_SIZE), SEEK_SET) == 0) {
        list.reserve(static_cast<std::size_t>(count));
        for (int slot = 1; slot <= count; ++slot) {
            auto player = std::make_unique<CPlayer>();
            if (std::fread(&player->Record(), 1, RECORD_SIZE, file) != RECORD_SIZE)
                break;
            player->m_id = static_cast<int16_t>(slot);
            list.push_back(std::move(player));
        }
    }
    std::fclose(file);
}

bool SaveRetiredPlayers(const CPlayerList& list) {
    // Nothing was read, so nothing is written: no file appears where there was none.
    if (list.empty())
        return true;
    return SaveSlots(list, LeaguePath(RETIRED_FILE), "Saving retired players...");
}
