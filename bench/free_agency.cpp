// Speed of the free-agency period on a generated league of 30 teams whose pool holds about
// 1,000 free agents: milliseconds of the computer offer pass of every round (rounds 1 and 3
// run 13 passes over the teams, rounds 2 and 4 fifteen, round 5 two) and of every round's end
// (the signings, the pool rebuilt, the quiet upkeep of every computer team).
//
// Usage: free_agency [seed]. Works on a temporary program folder, removed at the end.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "BenchLeague.h"
#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/random.h"
#include "teamops/PlayerGeneration.h"
#include "transactions/FreeAgency.h"

namespace {
constexpr int TEAMS = 30;
constexpr int POOL_SIZE = 1000;

bool BuildLeague(const CBenchFolder& work) {
    g_programFolder = work.Path().string() + "/";
    g_specialFeats = std::make_unique<CSpecialFeats>();
    CTestLeagueSpec spec;
    spec.m_teamCount = TEAMS;
    spec.m_divisionsPerLeague = 3;
    if (!BuildTestLeague(spec, "test.lg")) {
        std::fprintf(stderr, "free_agency: the league could not be built\n");
        return false;
    }
    InvalidatePathCache();
    g_league = std::make_unique<CLeague>();
    g_league->Load();
    ReadInjuryTypes();
    LoadAllPlayers();
    return g_league->GetTeamCount() == TEAMS;
}

// Veterans without a club, and clubs with last season's money to bid with.
bool PrepareMarket() {
    FillFreeAgentPool(true);
    for (int pool = static_cast<int>(g_freeAgentPool.size()); pool < POOL_SIZE; ++pool) {
        CPlayer* player = GenerateRandomPlayer(false);
        if (player == nullptr)
            return false;
        player->m_experience = static_cast<int16_t>(RandomInt(12));
    }
    for (int number = 1; number <= TEAMS; ++number) {
        CTeam team;
        team.Load(number);
        team.m_isHumanManaged = 0;
        team.m_lastAttendanceRevenue = 30'000'000 + 2'000'000 * team.m_marketSize;
        team.m_lastBroadcastRevenue = 25'000'000;
        team.m_lastMerchandisingRevenue = 5'000'000;
        team.Save(number);
    }
    CLeague& league = *g_league;
    league.m_isFreeAgencyPeriod = 1;
    league.m_freeAgencyRound = 1;
    league.m_computerOffersMade = 0;
    league.ComputerTradesOn() = 0;
    return true;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

int CountOffers() {
    int count = 0;
    for (const CPlayer* player : g_freeAgentPool)
        count += HasStandingOffer(*player) ? 1 : 0;
    return count;
}
} // namespace

int main(int argc, char** argv) {
    const uint64_t seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    CBenchFolder work("free_agency");
    if (!BuildLeague(work))
        return 1;
    SeedRandom(seed);
    if (!PrepareMarket()) {
        std::fprintf(stderr, "free_agency: the pool could not be filled\n");
        return 1;
    }

    CTeam team;
    LoadFreeAgencyOfferingTeam(team);
    FillFreeAgentPool(false);
    std::printf("teams %d\n", TEAMS);
    for (int round = 1; round <= 5; ++round) {
        const int pool = static_cast<int>(g_freeAgentPool.size());
        auto start = std::chrono::steady_clock::now();
        MakeComputerFreeAgentOffers(team);
        const double pass = MillisecondsSince(start);
        const int offers = CountOffers();
        start = std::chrono::steady_clock::now();
        FinishFreeAgencyRound(team);
        const double end = MillisecondsSince(start);
        std::printf("round %d: pool %d, offers %d, computer pass %.0f ms, round end %.0f ms\n", round, pool,
                    offers, pass, end);
    }
    std::printf("pool after the period %zu\n", g_freeAgentPool.size());
    g_freeAgentPool.clear();
    return 0;
}
