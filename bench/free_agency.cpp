// Speed of the free-agency period as "Finish All Rounds" runs it: the computer clubs' offer pass
// of every round (rounds 1 and 3 run 13 passes over the teams, rounds 2 and 4 fifteen, round 5
// two) and every round's end (the signings, the pool rebuilt, the quiet upkeep of every
// computer team, the step's commit; the last round's end runs the off-season trades when the
// league has computer trades on). The period is opened on the league as it is: its teams,
// their money and who manages them.
//
//   free_agency [seed] [league folder|test] [--players N] [--next-year] [--digest]
//                                                        (1, the default league, as it is)
//
// --players grows the league to N players first with new free agents, made and stored as the
// program makes a free agent (as a release leaves them), then loads its players again.
// --next-year then changes the year first, the season taken as over, and free agency opens as
// the program opens it (the retired leave the pool, expired contracts join it). Prints each
// round's pool, offers and CPU milliseconds, the CPU seconds of the five rounds and the peak
// resident memory before and after them; with --digest then the digests of the league's files
// (as season_sim prints them). Works on a copy of the league, removed at the end.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchLeague.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/random.h"
#include "transactions/FreeAgency.h"

namespace {
int CountOffers() {
    int count = 0;
    for (const CPlayer* player : g_freeAgentPool)
        count += HasStandingOffer(*player) ? 1 : 0;
    return count;
}
} // namespace

int main(int argc, char** argv) {
    std::vector<const char*> args;
    const std::size_t players = TakePlayersArgument(argc, argv, args);
    const bool digest = TakeFlag(args, "--digest");
    const bool nextYear = TakeFlag(args, "--next-year");
    const uint64_t seed = !args.empty() ? std::strtoull(args[0], nullptr, 10) : 1;
    const std::string league = args.size() > 1 ? args[1] : DefaultBenchLeague(argv[0]);
    CBenchFolder work("free_agency");
    if (!PrepareGivenBenchLeague(work, league))
        return 1;
    SeedRandom(seed);
    if (!GrowBenchLeague(players)) {
        std::fprintf(stderr, "free_agency: the league could not be grown to %zu players\n", players);
        return 1;
    }
    CLeague& open = *g_league;
    if (nextYear) {
        const double start = ProcessCpuSeconds();
        if (!ProceedBenchLeagueToNextYear()) {
            std::fprintf(stderr, "free_agency: the year could not be changed\n");
            return 1;
        }
        std::printf("the change of year: %.2f s CPU, players %zu\n", ProcessCpuSeconds() - start,
                    CountBenchPlayers());
    } else {
        open.m_isFreeAgencyPeriod = 1;
        open.m_freeAgencyRound = 1;
        open.m_computerOffersMade = 0;
    }

    // As the free-agency screen opens: the offering team and the pool with no offers yet.
    CTeam team;
    LoadFreeAgencyOfferingTeam(team);
    FillFreeAgentPool(true);
    std::printf("players %zu, teams %d, pool %zu, peak resident before the rounds %.0f MiB\n",
                CountBenchPlayers(), open.GetTeamCount(), g_freeAgentPool.size(), PeakResidentMiB());
    // The rounds as FinishAllFreeAgencyRounds runs them, each part timed.
    const double startAll = ProcessCpuSeconds();
    for (int round = 1; round <= 5 && open.m_isFreeAgencyPeriod != 0; ++round) {
        const std::size_t pool = g_freeAgentPool.size();
        double start = ProcessCpuSeconds();
        if (!MakeComputerFreeAgentOffers(team)) {
            std::fprintf(stderr, "free_agency: round %d's offers could not be written\n", round);
            return 1;
        }
        const double pass = ProcessCpuSeconds() - start;
        const int offers = CountOffers();
        start = ProcessCpuSeconds();
        if (!FinishFreeAgencyRound(team)) {
            std::fprintf(stderr, "free_agency: round %d's end could not be written\n", round);
            return 1;
        }
        const double end = ProcessCpuSeconds() - start;
        std::printf("round %d: pool %zu, offers %d, computer pass %.0f ms, round end %.0f ms (CPU)\n", round,
                    pool, offers, pass * 1000, end * 1000);
    }
    std::printf("all rounds: %.2f s CPU, pool after the period %zu, peak resident %.0f MiB\n",
                ProcessCpuSeconds() - startAll, g_freeAgentPool.size(), PeakResidentMiB());
    g_freeAgentPool.clear();
    if (digest)
        PrintLeagueDigests(work);
    return 0;
}
