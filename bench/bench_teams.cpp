// Speed of the scratch-team pattern: loading a team by number (as every game, day change
// and screen does many times) and building its organisation list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "league/Player.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {
// A league of 40 teams with 100 players each, in a temporary program folder.
class CBenchLeague {
public:
    CBenchLeague() {
        // Beside the program rather than in the busy temporary folder, whose listing changes.
        m_folder = (std::filesystem::current_path() / "korvane-bench-teams").string() + "/";
        std::filesystem::create_directories(m_folder + "bench.lg");
        g_programFolder = m_folder;
        g_leagueFolder = "bench.lg";
        InvalidatePathCache();
        for (int number = 1; number <= 40; ++number) {
            CTeam team;
            team.m_number = static_cast<uint8_t>(number);
            team.SetName("Team " + std::to_string(number));
            for (int i = 0; i < 100; ++i)
                team.SetPlayerSlot(i, (number - 1) * 100 + i + 1);
            team.Save(number);
        }
        for (int id = 1; id <= 4000; ++id) {
            g_allPlayers.push_back(std::make_unique<CPlayer>());
            g_allPlayers.back()->m_id = static_cast<int16_t>(id);
        }
    }
    ~CBenchLeague() {
        g_allPlayers.clear();
        std::filesystem::remove_all(m_folder);
    }

private:
    std::string m_folder;
};

void LoadScratchTeam(benchmark::State& state) {
    CBenchLeague league;
    int number = 0;
    for (auto _ : state) {
        CTeam team;
        team.Load(number % 40 + 1);
        ++number;
        benchmark::DoNotOptimize(team.m_wins);
    }
}
BENCHMARK(LoadScratchTeam);

void TeamNameByNumber(benchmark::State& state) {
    CBenchLeague league;
    int number = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(GetTeamName(number++ % 40 + 1));
}
BENCHMARK(TeamNameByNumber);

void LoadTeamWithOrganisation(benchmark::State& state) {
    CBenchLeague league;
    int number = 0;
    for (auto _ : state) {
        CTeam team;
        team.Load(number++ % 40 + 1);
        team.BuildOrganizationListUnscouted();
        benchmark::DoNotOptimize(team.m_players.data());
    }
}
BENCHMARK(LoadTeamWithOrganisation);
} // namespace

BENCHMARK_MAIN();
