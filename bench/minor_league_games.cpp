// Figure of the minor-league game: how many farm games a second the engine plays, each
// constructed (teams loaded from the files, fillers generated, the staff, charts and lineups
// made), played and deleted as the finish of a major-league game does it.
//
//   minor_league_games [games] [seed]
//
// Plays that many seeded games (default 3,000, seed 1) in a league built by the test-league
// builder, cycling through the levels AAA, AA and A and every pair of teams. Before each
// game, outside the timing, every player's record is put back as it was. It prints
// games_per_second, then runs_per_game (both teams) and the share of games played to a winner.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchLeague.h"
#include "common/helpers.h"
#include "engine/MinorLeagueGame.h"
#include "league/InjuryTable.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/SeasonFeats.h"
#include "league/startup.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "setup/TestLeagueBuilder.h"

namespace {
constexpr int DEFAULT_GAMES = 3000;
} // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : DEFAULT_GAMES;
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;

    CBenchFolder work("minor_league_games");
    if (!PrepareBenchLeague(work))
        return 1;
    const int teams = g_league->GetTeamCount();

    std::vector<CPlayerRecord> records;
    records.reserve(g_allPlayers.size());
    for (const auto& player : g_allPlayers)
        records.push_back(player->Record());
    std::vector<std::pair<int, int>> pairs;
    for (int home = 1; home <= teams; ++home)
        for (int visitors = 1; visitors <= teams; ++visitors)
            if (home != visitors)
                pairs.emplace_back(home, visitors);
    SeedRandom(seed);

    long long runs = 0;
    int played = 0;
    int finished = 0;
    double seconds = 0;
    for (int i = 0; i < games; ++i) {
        for (std::size_t k = 0; k < records.size(); ++k) {
            g_allPlayers[k]->Record() = records[k];
            g_allPlayers[k]->ClearTransient();
        }
        const auto [home, visitors] = pairs[static_cast<std::size_t>(i / MINOR_LEVEL_COUNT) % pairs.size()];
        const int level = MINOR_LEVEL_AAA + i % MINOR_LEVEL_COUNT;
        const auto start = std::chrono::steady_clock::now();
        auto game = std::make_unique<CMinorLeagueGame>(home, visitors, level);
        if (game->m_ready) {
            game->Play();
            runs += game->m_runs[VISITORS] + game->m_runs[HOME];
            finished += game->m_gameOver ? 1 : 0;
            ++played;
        }
        game.reset();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (played == 0) {
        std::fprintf(stderr, "minor_league_games: no game could be set up\n");
        return 1;
    }
    std::printf("games_per_second: %d\n", RoundToInt(played / seconds));
    std::printf("runs_per_game: %s\n", FormatDecimal(static_cast<double>(runs) / played, 2).c_str());
    std::printf("finished_pct: %s\n", FormatDecimal(100.0 * finished / played, 1).c_str());
    return 0;
}
