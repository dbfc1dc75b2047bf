// Speed of the rating derivations: DeriveRatingLines (before every plate appearance of
// every game, with and without the game's park) and ComputeOverallValues, over a set of
// hand-built batters and pitchers of every role. Prints nanoseconds per call.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "league/Park.h"
#include "league/Player.h"
#include "league/PlayerRatingGeneration.h"
#include "league/Ratings.h"

namespace {

constexpr int PLAYERS = 256;

// Every value follows from the index, with no random numbers, so each benchmark gets the same 256
// players.
std::vector<std::unique_ptr<CPlayer>> MakePlayers() {
    std::vector<std::unique_ptr<CPlayer>> players;
    for (int i = 0; i < PLAYERS; ++i) {
        auto p = std::make_unique<CPlayer>();
        p->m_isPitcher = i % 2;
        // Odd indexes are pitchers at position 1; even ones are batters, spread by 2 + i % 9 over
        // positions 2 to 10.
        p->m_position = static_cast<int16_t>(p->m_isPitcher != 0 ? 1 : 2 + i % 9);
        p->m_pitcherRole = static_cast<uint8_t>(1 + i % 3);
        p->m_throws = i % 3 == 0 ? 'L' : 'R';
        p->m_age = static_cast<int16_t>(20 + i % 20);
        p->m_speed = static_cast<uint8_t>(i % 6);
        p->m_stealing = static_cast<uint8_t>(i % 5);
        // The remainder folds position 10 into slot 0: player 8 has position 10 and gets
        // m_defense[0] = 1 + 8 % 5 = 4.
        p->m_defense[p->m_position % 10] = static_cast<uint8_t>(1 + i % 5);
        // Batters and pitchers alike get both kinds of line, and since the figures depend on i
        // alone, a player's lines against left and right are equal.
        for (int line = RATING_LINE_VS_LEFT; line <= RATING_LINE_VS_RIGHT; ++line) {
            CBattingLine& b = p->m_battingRatings[line];
            b.m_avg = 0.200 + (i % 13) * 0.01;
            b.m_doubles = static_cast<uint8_t>(15 + i % 25);
            b.m_triples = static_cast<uint8_t>(i % 8);
            b.m_homeRuns = static_cast<uint8_t>(5 + i % 35);
            b.m_strikeouts = static_cast<uint16_t>(60 + i % 90);
            b.m_walks = static_cast<uint8_t>(30 + i % 60);
            b.m_hitByPitch = static_cast<uint8_t>(i % 8);
            CPitchingLine& q = p->m_pitchingRatings[line];
            q.m_avgAgainst = 0.220 + (i % 11) * 0.008;
            q.m_doubles = static_cast<uint8_t>(18 + i % 15);
            q.m_triples = static_cast<uint8_t>(2 + i % 4);
            q.m_homeRuns = static_cast<uint8_t>(10 + i % 15);
            q.m_strikeouts = static_cast<uint16_t>(70 + i % 100);
            q.m_walks = static_cast<uint8_t>(35 + i % 40);
            q.m_hitBatsmen = static_cast<uint8_t>(i % 7);
        }
        // Called once the lines are filled, and during set-up, so the grading stays out of the
        // timed loops.
        ComputeRatingGrades(*p);
        ComputeGradesFromRatings(*p);
        players.push_back(std::move(p));
    }
    return players;
}

CPark MakePark() {
    CPark park;
    // With eight values listed, a smaller PARK_FACTOR_COUNT would not compile and a larger one
    // would leave the extra factors at 0.
    const int16_t factors[PARK_FACTOR_COUNT] = {103, 108, 105, 112, 90, 110, 98, 104};
    for (int i = 0; i < PARK_FACTOR_COUNT; ++i)
        park.m_parkFactors[i] = factors[i];
    return park;
}

void Derive(benchmark::State& state, const CPark* park) {
    auto players = MakePlayers();
    std::size_t i = 0;
    for (auto _ : state) {
        CPlayer& player = *players[i % PLAYERS];
        // The flag changes every two calls (false, false, true, true), so batters and pitchers
        // both meet both values; i & 1 would tie it to the role. As 256 divides by 4, a given
        // player keeps the same flag on every lap.
        DeriveRatingLines(player, (i & 2) != 0, false, park);
        benchmark::DoNotOptimize(player.m_recentBatting);
        benchmark::DoNotOptimize(player.m_recentPitching);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_DeriveRatingLines(benchmark::State& state) { Derive(state, nullptr); }

void BM_DeriveRatingLinesWithPark(benchmark::State& state) {
    // Must outlive the Derive call, which works through a pointer to it.
    const CPark park = MakePark();
    Derive(state, &park);
}

void BM_ComputeOverallValues(benchmark::State& state) {
    auto players = MakePlayers();
    std::size_t i = 0;
    for (auto _ : state) {
        CPlayer& player = *players[i % PLAYERS];
        ComputeOverallValues(player);
        benchmark::DoNotOptimize(player.m_overallValues);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_DeriveRatingLines);
BENCHMARK(BM_DeriveRatingLinesWithPark);
BENCHMARK(BM_ComputeOverallValues);

BENCHMARK_MAIN();
