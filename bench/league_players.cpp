// Figures: how fast the whole league's players load from and save to players.dat.
// 5,000 players (about 58.7 MB), a few rounds each; prints MB/s (10^6 bytes) per pass.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "league/Player.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {
constexpr int PLAYERS = 5000;
constexpr int ROUNDS = 5;

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

template <class F> void Measure(const char* what, F pass) {
    // PLAYER_RECORD_SIZE counts bytes: 5,000 records of about 11,740 bytes make the 58.7 MB.
    const double megabytes = static_cast<double>(PLAYERS) * PLAYER_RECORD_SIZE / 1e6;
    double best = 1e9;
    double total = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        const auto start = std::chrono::steady_clock::now();
        pass();
        const double s = Seconds(std::chrono::steady_clock::now() - start);
        best = std::min(best, s);
        total += s;
    }
    // The mean divides all the megabytes by all the time instead of averaging the speeds: two
    // rounds of 60 MB taking 1 s and 3 s would give a best of 60 MB/s and a mean of 120 / 4 = 30,
    // not 40.
    std::printf("%-22s %8.1f MB  best %8.1f MB/s  mean %8.1f MB/s\n", what, megabytes, megabytes / best,
                megabytes * ROUNDS / total);
}
} // namespace

int main() {
    // mkdtemp overwrites the six X's in place, so the template must be a writable string;
    // afterwards folder holds the real name, which remove_all needs at the end.
    std::string folder = (std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    g_programFolder = folder + "/";
    g_leagueFolder = "bench.lg";
    CreateFolder(LeaguePath(""));

    for (int id = 1; id <= PLAYERS; ++id) {
        auto player = std::make_unique<CPlayer>();
        player->m_id = static_cast<int16_t>(id);
        // Averages run from 0.250 (id 100) to 0.349 (id 99).
        player->m_seasonBatting.m_avg = 0.250 + (id % 100) / 1000.0;
        player->m_seasonBatting.m_hits = static_cast<uint16_t>(id % 200);
        player->SetLastName("Player" + std::to_string(id));
        g_allPlayers.push_back(std::move(player));
    }
    WritePlayerCount(PLAYERS);

    // Saving goes first because the new folder holds no players.dat for the load to read.
    Measure("SaveAllPlayers", [] { SaveAllPlayers(); });
    Measure("LoadAllPlayers", [] { LoadAllPlayers(); });
    std::printf("(warm file cache; %zu players loaded)\n", g_allPlayers.size());

    g_allPlayers.clear();
    std::filesystem::remove_all(folder);
    return 0;
}
