// One Monday of weekly development over every organisation player of a league, as the day
// change runs it: microseconds per player, with the teams and their organisation lists
// (and staffs) loaded beforehand. Usage: development_bench [league folder] [seed]; without a
// folder it takes build/program/car2000.lg when that exists, else a generated test league.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "BenchLeague.h"
#include "league/Team.h"
#include "platform/random.h"
#include "teamops/Development.h"

int main(int argc, char** argv) {
    const char* defaultLeague = "build/program/car2000.lg";
    const char* leagueFolder =
        argc > 1 ? argv[1] : (std::filesystem::is_directory(defaultLeague) ? defaultLeague : nullptr);
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;

    CBenchFolder work("development_bench");
    if (!PrepareBenchLeague(work, leagueFolder))
        return 1;

    std::vector<std::unique_ptr<CTeam>> teams;
    std::size_t players = 0;
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        teams.push_back(std::make_unique<CTeam>());
        teams.back()->Load(number);
        teams.back()->BuildOrganizationList();
        players += teams.back()->m_players.size();
    }
    if (players == 0) {
        std::fprintf(stderr, "development_bench: no organisation players\n");
        return 1;
    }

    // The news logs go to the copy's news folder, as in the game.
    SeedRandom(seed);
    constexpr int MONDAYS = 10;
    std::vector<double> perPlayer;
    for (int week = 0; week < MONDAYS; ++week) {
        const auto start = std::chrono::steady_clock::now();
        for (const auto& team : teams)
            for (CPlayer* player : team->m_players)
                (player->m_isPitcher != 0 ? DevelopPitcherWeekly : DevelopHitterWeekly)(*player, *team);
        const double micros =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        perPlayer.push_back(micros / static_cast<double>(players));
    }
    std::sort(perPlayer.begin(), perPlayer.end());

    std::printf("%s: %zu teams, %zu organisation players\n", leagueFolder ? leagueFolder : "generated league",
                teams.size(), players);
    std::printf("weekly development: %.2f us per player (median of %d Mondays; fastest %.2f, slowest %.2f)\n",
                perPlayer[perPlayer.size() / 2], MONDAYS, perPlayer.front(), perPlayer.back());

    teams.clear();
    g_allPlayers.clear();
    g_league.reset();
    return 0;
}
