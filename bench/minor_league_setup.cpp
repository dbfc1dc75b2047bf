// Figure of the farm games' set-up and finish alone, without their play: the CPU microseconds
// it takes to make a farm game ready (scratch teams, fillers, staff, charts, batting orders,
// starters, lineups, pitch limits) and to close it again, on a copy of a league.
//
//   minor_league_setup [rounds] [seed] [league folder]
//
// Each round (default 3) sets up and closes the AAA, AA and A games of every ordered pair of the
// league's organisations, both organisations loaded once per pair as the finish of a
// major-league game loads them. The league is by default the build's program/car2000.lg
// ("test" for the generated test league). Nothing is played: the players keep their records
// but for what a set-up and a close write (the farm games counted, pitch limits, today's
// pitches). Prints setup_microseconds_per_game (the process's CPU time over the games set up)
// and games.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchLeague.h"
#include "common/helpers.h"
#include "engine/MinorLeagueGame.h"
#include "league/League.h"
#include "league/Team.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace {
// One round: the three farm games of every ordered pair, set up and closed; the games made
// ready. Kept out of line, so that a profiler can count this alone.
[[gnu::noinline]] long long SetUpAndCloseRound(int teams) {
    long long games = 0;
    for (int home = 1; home <= teams; ++home)
        for (int visitors = 1; visitors <= teams; ++visitors) {
            if (home == visitors)
                continue;
            CTeam homeOrganization;
            CTeam visitingOrganization;
            homeOrganization.Load(home);
            visitingOrganization.Load(visitors);
            for (int level = MINOR_LEVEL_AAA; level <= MINOR_LEVEL_A; ++level) {
                const CMinorLeagueGame game(homeOrganization, visitingOrganization, level);
                games += game.m_ready ? 1 : 0;
            }
        }
    return games;
}
} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const std::string league = argc > 3 ? argv[3] : DefaultBenchLeague(argv[0]);
    CBenchFolder work("minor_league_setup");
    if (!PrepareGivenBenchLeague(work, league))
        return 1;
    const int teams = g_league->GetTeamCount();
    SeedRandom(seed);

    long long games = 0;
    const double start = ProcessCpuSeconds();
    for (int round = 0; round < rounds; ++round)
        games += SetUpAndCloseRound(teams);
    const double seconds = ProcessCpuSeconds() - start;
    if (games == 0) {
        std::fprintf(stderr, "minor_league_setup: no game could be set up\n");
        return 1;
    }
    std::printf("setup_microseconds_per_game: %s\n", FormatDecimal(seconds * 1e6 / games, 2).c_str());
    std::printf("games: %lld\n", games);
    return 0;
}
