// What differs between two states of a league folder, for the league's purposes.
#include "testkit/LeagueFolderDifferences.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>

#include "league/Player.h"
#include "league/PlayerRecord.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "league/LookedAtRatings.h"

namespace {
namespace fs = std::filesystem;

// Turns two league folders, held as maps from relative file name to bytes, into lines of text that
// tell where they part. ReadLeagueFolderFiles builds such a map; LeagueFolderDifferences walks the
// later map for new and changed files, then the earlier one for files that are gone. Contents are
// compared byte for byte except for players.dat, which goes to CompareStoredPlayers and is judged
// slot by slot.
constexpr const char* PLAYERS_FILE = "players.dat";

void CompareStoredPlayers(const std::string& before, const std::string& after,
                          std::vector<std::string>& changes) {
    constexpr std::size_t size = PLAYER_RECORD_SIZE;
    // Slots can be paired only in files of one length. The early return also keeps the loop below
    // inside after, since its bound is taken from before alone.
    if (before.size() != after.size()) {
        changes.push_back(std::string(PLAYERS_FILE) + ": " + std::to_string(before.size()) +
                          " bytes before, " + std::to_string(after.size()) + " after");
        return;
    }
    // Slot 0 is compared raw, without the rule for player records. A file shorter than one record
    // is compared whole here.
    if (before.compare(0, std::min(size, before.size()), after, 0, std::min(size, after.size())) != 0)
        changes.push_back(std::string(PLAYERS_FILE) + ": its count (slot 0)");
    for (std::size_t offset = size; offset + size <= before.size(); offset += size) {
        if (std::memcmp(before.data() + offset, after.data() + offset, size) == 0)
            continue;
        // By the rule of the record as it was: a change of his kind is a byte the rule compares.
        CPlayerRecord was;
        // Copied rather than cast, because the bytes of a string need not be aligned for a record.
        std::memcpy(&was, before.data() + offset, size);
        const std::size_t differs = FirstDifferenceBeyondWorkedOutFields(was, after.data() + offset);
        // A result of size means that just worked-out fields differ, which is no change to report.
        if (differs == size)
            continue;
        const int id = static_cast<int>(offset / size);
        // The name comes from the player in memory, not from either file; without one the line
        // gives the number alone.
        const CPlayer* player = PlayerById(id);
        changes.push_back(std::string(PLAYERS_FILE) + ": player " + std::to_string(id) +
                          (player != nullptr ? " (" + player->FullName() + ")" : std::string()) + ", byte " +
                          std::to_string(differs) + " of his record");
    }
}
} // namespace

std::map<std::string, std::string> ReadLeagueFolderFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    // With the error code nothing is thrown: a folder that can't be opened gives an empty map, and
    // a failed step ends the walk.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // The link test is needed because is_regular_file follows a link to its target.
        if (it->is_symlink(ec) || !it->is_regular_file(ec))
            continue;
        const std::string name = it->path().lexically_relative(folder).generic_string();
        if (name == FILE_STEP_JOURNAL)
            continue;
        if (std::optional<std::string> bytes = ReadWholeFile(it->path().string()))
            files[name] = std::move(*bytes);
    }
    return files;
}

std::vector<std::string> LeagueFolderDifferences(const std::map<std::string, std::string>& before,
                                                 const std::map<std::string, std::string>& after) {
    std::vector<std::string> changes;
    for (const auto& [name, bytes] : after) {
        const auto old = before.find(name);
        if (old == before.end()) {
            changes.push_back(name + ": only after");
        } else if (name == PLAYERS_FILE) {
            CompareStoredPlayers(old->second, bytes, changes);
        } else if (old->second != bytes) {
            // If the shorter file is the start of the longer one, the mismatch stops at its end:
            // 100 and 120 bytes with a like beginning report byte 100.
            const std::size_t common = std::min(old->second.size(), bytes.size());
            const auto differs =
                std::mismatch(old->second.begin(), old->second.begin() + static_cast<std::ptrdiff_t>(common),
                              bytes.begin());
            changes.push_back(name + ": " + std::to_string(old->second.size()) + " bytes before, " +
                              std::to_string(bytes.size()) + " after, the first change at byte " +
                              std::to_string(differs.first - old->second.begin()));
        }
    }
    for (const auto& [name, bytes] : before)
        if (after.count(name) == 0)
            changes.push_back(name + ": only before");
    return changes;
}
