// Figures: the hall of fame's load and write-back of retired.dat with 5,000 retired players
// (about 58.7 MB); prints the milliseconds of each and the megabytes the players hold.
#include <chrono>
#include <cstdio>
#include <string>

#include "BenchLeague.h"
#include "league/Player.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {
constexpr int PLAYERS = 5000;

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}
} // namespace

int main() {
    CBenchFolder folder("retired_players");
    // The globals come before CreateFolder, since LeaguePath("") names the league folder inside
    // the bench's own folder.
    g_programFolder = folder.Path().string() + "/";
    g_leagueFolder = "bench.lg";
    CreateFolder(LeaguePath(""));

    for (int id = 1; id <= PLAYERS; ++id) {
        auto player = std::make_unique<CPlayer>();
        // Ids run from 1 to 5,000, well within int16_t. Every fiftieth player is marked a hall of
        // famer, 100 in all.
        player->m_id = static_cast<int16_t>(id);
        player->m_inHallOfFame = id % 50 == 0 ? 1 : 0;
        player->m_battingHistory[0].m_year = 2000;
        player->SetLastName("Retired" + std::to_string(id));
        g_retiredPlayers.push_back(std::move(player));
    }
    WriteRetiredCount(PLAYERS);
    SaveRetiredPlayers();
    // Emptying the list means the timed load starts without the players built above.
    g_retiredPlayers.clear();

    auto start = std::chrono::steady_clock::now();
    LoadRetiredPlayers(g_retiredPlayers);
    const double load = Milliseconds(std::chrono::steady_clock::now() - start);
    // Counts sizeof(CPlayer) per player in units of 1,000,000 bytes; heap memory a player owns
    // elsewhere is not included.
    const double held = static_cast<double>(g_retiredPlayers.size()) * sizeof(CPlayer) / 1e6;

    // The same clock variable is restarted, so the write-back covers the players just loaded and
    // none of the load time.
    start = std::chrono::steady_clock::now();
    SaveRetiredPlayers();
    const double save = Milliseconds(std::chrono::steady_clock::now() - start);

    std::printf("%zu retired players: load %.1f ms, write-back %.1f ms, %.1f MB held\n",
                g_retiredPlayers.size(), load, save, held);
    g_retiredPlayers.clear();
    return 0;
}
