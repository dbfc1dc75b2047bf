// Speed of the player list panel on a large free-agent pool: building a free-agent panel over
// 5,000 generated players (gathering and the sort by position), and re-sorting it by the
// column codes 21 (name), 30 (average), 54 (ERA) and 146 (OPS) from the construction order.
// A sort includes the panel's redraw into the software back buffer; no fonts are open, so
// text is measured but not rasterised. Prints the time per construction and per sort.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/League.h"
#include "league/PitcherRatingGeneration.h"
#include "league/Player.h"
#include "league/PlayerRatingGeneration.h"
#include "league/Ratings.h"
#include "platform/random.h"
#include "screens/PlayerListPanel.h"
#include "ui/display.h"

namespace {
constexpr int PLAYERS = 5000;
const char* const LAST_NAMES[] = {"Smith", "Jones", "Garcia", "Brown", "Miller", "Davis", "Lopez", "Wilson"};

// g_allPlayers as a free-agent pool of generated players with a season behind them.
void GeneratePool() {
    if (g_allPlayers.size() == PLAYERS)
        return;
    SeedRandom(2005);
    g_allPlayers.clear();
    for (int i = 0; i < PLAYERS; ++i) {
        auto player = std::make_unique<CPlayer>();
        GeneratePlayerRatingsForPosition(*player, 1 + i % 10);
        if (player->m_isPitcher != 0)
            GeneratePitcherPlatoonSplits(*player);
        player->m_id = static_cast<int16_t>(i + 1);
        player->SetLastName(std::string(LAST_NAMES[i % 8]) + std::to_string(RandomInt(9999)));
        player->m_age = static_cast<int16_t>(20 + i % 18);
        player->m_experience = static_cast<int16_t>(1 + i % 12);
        player->m_isDraftEligible = 1;
        ComputeRatingGrades(*player);
        ComputeGradesFromRatings(*player);
        ComputeOverallValues(*player);
        player->m_seasonBatting.m_avg = RandomInt(400) / 1000.0;
        player->m_seasonBatting.m_ops = RandomInt(1100) / 1000.0;
        player->m_seasonPitching.m_era = RandomInt(900) / 100.0;
        g_allPlayers.push_back(std::move(player));
    }
}

void SetUp() {
    if (!g_league)
        g_league = std::make_unique<CLeague>();
    if (!g_backBuffer)
        g_backBuffer = CreateSystemSurface(1024, 768);
    GeneratePool();
}

void BM_FreeAgentPanel(benchmark::State& state) {
    SetUp();
    for (auto _ : state) {
        CPlayerListPanel panel(20, 150, 570, 25, PLAYER_LIST_FREE_AGENTS, nullptr, 0, 0);
        benchmark::DoNotOptimize(panel.m_players.data());
    }
}
BENCHMARK(BM_FreeAgentPanel)->Unit(benchmark::kMillisecond);

void BM_SortByMenuCode(benchmark::State& state) {
    SetUp();
    const int code = static_cast<int>(state.range(0));
    CPlayerListPanel panel(20, 150, 570, 25, PLAYER_LIST_FREE_AGENTS, nullptr, 0, 0);
    const std::vector<CPlayer*> built = panel.m_players;
    g_sortDescending = code <= 23 ? 0 : 1;
    for (auto _ : state) {
        state.PauseTiming();
        panel.m_players = built;
        state.ResumeTiming();
        panel.SortByMenuCode(code);
    }
    state.SetLabel(std::to_string(panel.m_players.size()) + " players");
}
BENCHMARK(BM_SortByMenuCode)->Arg(21)->Arg(30)->Arg(54)->Arg(146)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
