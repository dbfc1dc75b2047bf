// Speed of the computer's weekly transactions: for every team of the league, a week's
// signings for needs, one upgrade and the releases, in the middle of the season, with the
// pool of unassigned players topped up to 1,000 generated free agents. It works on a
// temporary copy: by default a league built by the test-league builder; given a league
// folder inside a program folder (such as build/program/car2000.lg), that league.
//
// Usage: computer_transactions [seed [league folder]]. Prints the milliseconds of the whole
// round and per team, the pool before and after, and the organisations' sizes.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "BenchLeague.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/random.h"
#include "teamops/ComputerTransactions.h"
#include "teamops/PlayerGeneration.h"

namespace {

constexpr int POOL_SIZE = 1000;

int CountPool() {
    int count = 0;
    for (const auto& player : g_allPlayers)
        if (player && player->m_isEmptySlot == 0 && player->m_isDraftEligible != 0 &&
            player->m_injuryDays != 254)
            ++count;
    return count;
}

int CountOrganizations(int teams) {
    int count = 0;
    for (int number = 1; number <= teams; ++number) {
        CTeam team;
        team.Load(number);
        count += team.CountFilledSlots(ORGANIZATION_SLOTS);
    }
    return count;
}

} // namespace

int main(int argc, char** argv) {
    const uint64_t seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const char* leagueFolder = argc > 2 ? argv[2] : nullptr;

    CBenchFolder work("computer_transactions");
    if (!PrepareBenchLeague(work, leagueFolder))
        return 1;
    SeedRandom(seed);
    for (int pool = CountPool(); pool < POOL_SIZE; ++pool)
        if (GenerateRandomPlayer(false) == nullptr) {
            std::fprintf(stderr, "computer_transactions: the pool could not be filled\n");
            return 1;
        }

    const int teams = g_league->GetTeamCount();
    if (g_league->m_seasonGames <= 0)
        g_league->m_seasonGames = 162;
    const int poolBefore = CountPool();
    const int organizationsBefore = CountOrganizations(teams);

    const auto start = std::chrono::steady_clock::now();
    for (int number = 1; number <= teams; ++number) {
        CTeam team;
        team.Load(number);
        team.m_isHumanManaged = 0;
        team.m_gamesPlayed = static_cast<uint8_t>(g_league->m_seasonGames / 2); // releases allowed
        team.SignFreeAgentsForNeeds();
        team.SignFreeAgentUpgrades();
        team.ReleaseSurplusPlayers();
        team.Save(number);
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    std::printf("teams %d\n", teams);
    std::printf("milliseconds %.1f\n", ms);
    std::printf("milliseconds_per_team %.2f\n", teams > 0 ? ms / teams : 0.0);
    std::printf("pool_before %d\npool_after %d\n", poolBefore, CountPool());
    std::printf("organization_players_before %d\norganization_players_after %d\n", organizationsBefore,
                CountOrganizations(teams));
    return 0;
}
