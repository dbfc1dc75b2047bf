// Speed of the scouted view: ComputeScoutedRatings over 1,000 generated players, as the
// list panels call it for every shown player on every redraw; through scouts of every
// skill, without a scout, and with the coaches and scouts system off. Prints nanoseconds
// per call.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "league/Coach.h"
#include "league/League.h"
#include "league/PitcherRatingGeneration.h"
#include "league/Player.h"
#include "league/PlayerRatingGeneration.h"
#include "league/Ratings.h"
#include "platform/random.h"
#include "teamops/scouting.h"

namespace {

// PLAYERS is a multiple of SCOUTS, so the loop in RunScouting pairs a player with the same scout
// on every round: call 13 and call 1,013 both take player 13 and scout 3.
constexpr int PLAYERS = 1000;
constexpr int SCOUTS = 10;

std::vector<std::unique_ptr<CPlayer>> GeneratePlayers() {
    // The fixed seed gives each benchmark the same players, so their times can be compared.
    SeedRandom(2024);
    std::vector<std::unique_ptr<CPlayer>> players;
    for (int i = 0; i < PLAYERS; ++i) {
        auto player = std::make_unique<CPlayer>();
        // Positions cycle from 1 to 10, 100 players to each.
        const int position = 1 + i % 10;
        GeneratePlayerRatingsForPosition(*player, position);
        // Tested after the ratings are generated, as nothing else in this loop sets the pitcher
        // flag.
        if (player->m_isPitcher != 0)
            GeneratePitcherPlatoonSplits(*player);
        player->m_id = static_cast<int16_t>(i + 1);
        player->m_age = static_cast<int16_t>(19 + i % 21);
        player->m_experience = static_cast<int16_t>(i % 15);
        player->m_birthYear = static_cast<int16_t>(1960 + i % 20);
        player->m_birthMonth = static_cast<int16_t>(1 + i % 12);
        // Days stop at 28, so the date exists in whichever month it falls.
        player->m_birthDay = static_cast<int16_t>(1 + i % 28);
        ComputeRatingGrades(*player);
        ComputeGradesFromRatings(*player);
        ComputeOverallValues(*player);
        players.push_back(std::move(player));
    }
    return players;
}

std::vector<CCoach> MakeScouts() {
    std::vector<CCoach> scouts(SCOUTS);
    for (int i = 0; i < SCOUTS; ++i) {
        scouts[i].m_type = COACH_TYPE_SCOUT;
        // The two skills run opposite ways: the first scout has 1 for hitting and 10 for pitching,
        // the last 10 and 1.
        scouts[i].m_scoutHitting = 1 + i;
        scouts[i].m_scoutPitching = SCOUTS - i;
        scouts[i].m_birthYear = 1940 + 3 * i;
        scouts[i].m_birthMonth = 1 + i;
        scouts[i].m_birthDay = 2 + 2 * i;
    }
    return scouts;
}

void RunScouting(benchmark::State& state, bool systemOn, bool withScout) {
    g_league = std::make_unique<CLeague>();
    g_league->m_isCoachSystemOn = systemOn ? 1 : 0;
    auto players = GeneratePlayers();
    const std::vector<CCoach> scouts = MakeScouts();
    std::size_t i = 0;
    // Only the loop is timed; the league, players and scouts are built before it. Players are
    // rated again in place as the index wraps.
    for (auto _ : state) {
        CPlayer& player = *players[i % PLAYERS];
        ComputeScoutedRatings(player, withScout ? &scouts[i % SCOUTS] : nullptr);
        // Keeps the compiler from dropping the grades as unused results.
        benchmark::DoNotOptimize(player.m_battingDisplayGrades);
        benchmark::DoNotOptimize(player.m_pitchingDisplayGrades);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    g_league.reset();
}

void BM_ScoutedRatings(benchmark::State& state) { RunScouting(state, true, true); }
void BM_ScoutedRatingsWithoutScout(benchmark::State& state) { RunScouting(state, true, false); }
// Still passes a scout, so only the league's switch differs from BM_ScoutedRatings.
void BM_ScoutedRatingsSystemOff(benchmark::State& state) { RunScouting(state, false, true); }

} // namespace

BENCHMARK(BM_ScoutedRatings);
BENCHMARK(BM_ScoutedRatingsWithoutScout);
BENCHMARK(BM_ScoutedRatingsSystemOff);

BENCHMARK_MAIN();
