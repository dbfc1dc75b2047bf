// The computer's roster management of every team of a generated 30-team league, as the day
// change runs it each day: microseconds per team, with the teams loaded beforehand.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/paths.h"
#include "setup/TestLeagueBuilder.h"

int main() {
    // Beside the program rather than in the busy temporary folder.
    const std::string folder = (std::filesystem::current_path() / "korvane-bench-rosters").string() + "/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    g_programFolder = folder;
    InvalidatePathCache();

    CTestLeagueSpec spec;
    spec.m_teamCount = 30;
    spec.m_divisionsPerLeague = 3;
    const auto built = std::chrono::steady_clock::now();
    if (!BuildTestLeague(spec, "bench.lg")) {
        std::fprintf(stderr, "roster_bench: the league could not be built\n");
        std::filesystem::remove_all(folder);
        return 1;
    }
    const double buildSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - built).count();

    std::vector<std::unique_ptr<CTeam>> teams;
    for (int number = 1; number <= spec.m_teamCount; ++number) {
        teams.push_back(std::make_unique<CTeam>());
        teams.back()->Load(number);
    }

    constexpr int DAYS = 20;
    std::vector<double> perTeam; // microseconds of each day's pass, per team
    for (int day = 0; day < DAYS; ++day) {
        const auto start = std::chrono::steady_clock::now();
        for (const auto& team : teams)
            team->AutoManageRoster();
        const double micros =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        perTeam.push_back(micros / spec.m_teamCount);
    }
    std::sort(perTeam.begin(), perTeam.end());

    std::printf("league of %d teams built in %.2f s, %zu players\n", spec.m_teamCount, buildSeconds,
                g_allPlayers.size());
    std::printf(
        "AutoManageRoster: %.1f us per team (median of %d daily passes; fastest %.1f, slowest %.1f)\n",
        perTeam[perTeam.size() / 2], DAYS, perTeam.front(), perTeam.back());

    teams.clear();
    g_allPlayers.clear();
    g_league.reset();
    std::filesystem::remove_all(folder);
    return 0;
}
