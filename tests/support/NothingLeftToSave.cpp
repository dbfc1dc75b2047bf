// What saving everything the program keeps of the league would change in its folder.
#include "support/NothingLeftToSave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>

#include "common/objectlists.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/SeasonFeats.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "teamops/scouting.h"

namespace {
namespace fs = std::filesystem;

// Every plain file below the folder, by its name there, with its bytes.
std::map<std::string, std::string> FolderFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->is_symlink(ec))
            continue;
        const std::string name = it->path().lexically_relative(folder).generic_string();
        if (name == FILE_STEP_JOURNAL)
            continue;
        if (std::optional<std::string> bytes = ReadWholeFile(it->path().string()))
            files[name] = std::move(*bytes);
    }
    return files;
}

// A player's record without what is worked out again before it is read (the header says why).
CPlayerRecord WithoutWorkedOutFields(const char* bytes) {
    CPlayerRecord record;
    std::memcpy(&record, bytes, sizeof record);
    VisitLookedAtRatings(record, [](auto& field) { std::memset(&field, 0, sizeof field); });
    record.m_gamePosition = 0;
    return record;
}

void ComparePlayers(const std::string& before, const std::string& after, std::vector<std::string>& changes) {
    if (before.size() != after.size()) {
        changes.push_back("players.dat: " + std::to_string(before.size()) + " bytes before, " +
                          std::to_string(after.size()) + " after");
        return;
    }
    const std::size_t size = PLAYER_RECORD_SIZE;
    if (before.compare(0, std::min(size, before.size()), after, 0, std::min(size, after.size())) != 0)
        changes.push_back("players.dat: its count (slot 0)");
    for (std::size_t offset = size; offset + size <= before.size(); offset += size) {
        if (std::memcmp(before.data() + offset, after.data() + offset, size) == 0)
            continue;
        const CPlayerRecord held = WithoutWorkedOutFields(before.data() + offset);
        const CPlayerRecord saved = WithoutWorkedOutFields(after.data() + offset);
        const auto* a = reinterpret_cast<const unsigned char*>(&held);
        const auto* b = reinterpret_cast<const unsigned char*>(&saved);
        const auto differs = std::mismatch(a, a + size, b);
        if (differs.first == a + size)
            continue;
        const int id = static_cast<int>(offset / size);
        const CPlayer* player = PlayerById(id);
        changes.push_back("players.dat: player " + std::to_string(id) +
                          (player != nullptr ? " (" + player->FullName() + ")" : std::string()) + ", byte " +
                          std::to_string(differs.first - a) + " of his record");
    }
}
} // namespace

// The standings' computation leaves the sort direction as it ends: the test's own is kept for
// whatever it does next.
void StoreStandingsAsComputed() {
    const int sortDescending = g_sortDescending;
    g_league->UpdateAllStandings();
    g_sortDescending = sortDescending;
}

std::vector<std::string> WhatSavingEverythingChanges() {
    std::string folder = ResolvePath(LeaguePath(""));
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    const std::map<std::string, std::string> before = FolderFiles(folder);
    {
        CLeagueStep step("The check's save of the league was interrupted and has been undone.");
        EXPECT_TRUE(g_league->Save());
        EXPECT_TRUE(SaveAllPlayers());
        if (g_specialFeats) {
            EXPECT_TRUE(g_specialFeats->Save());
        }
        if (g_recordBook) {
            EXPECT_TRUE(g_recordBook->Save());
        }
        StoreStandingsAsComputed();
        EXPECT_TRUE(step.Commit());
    }
    const std::map<std::string, std::string> after = FolderFiles(folder);
    std::vector<std::string> changes;
    for (const auto& [name, bytes] : after) {
        const auto old = before.find(name);
        if (old == before.end())
            changes.push_back(name + ": made by the save");
        else if (name == "players.dat")
            ComparePlayers(old->second, bytes, changes);
        else if (old->second != bytes) {
            const std::size_t common = std::min(old->second.size(), bytes.size());
            const auto differs = std::mismatch(old->second.begin(), old->second.begin() + static_cast<long>(common),
                                               bytes.begin());
            changes.push_back(name + ": " + std::to_string(old->second.size()) + " bytes before, " +
                              std::to_string(bytes.size()) + " after, the first change at byte " +
                              std::to_string(differs.first - old->second.begin()));
        }
    }
    for (const auto& [name, bytes] : before)
        if (after.count(name) == 0)
            changes.push_back(name + ": removed by the save");
    return changes;
}
