// Speed of the computer's draft: the 40-round initial draft of a generated league of 30
// teams (every player in the pool), then a 5-round amateur draft of a fresh class of
// rookies, each run by the computer to its end as "Computer finish Draft" runs it. Given a
// league folder or a player count, the amateur draft alone, on that league (the default one
// for a count alone) grown to N players with new free agents as free agency leaves them;
// with --next-year the year changed first (the season taken as over: its rookies and draft
// order) and the free-agency period run unattended, as the program reaches the draft. It
// works in a temporary program folder, removed at the end.
//
//   draft_bench [seed] [league folder] [--players N] [--next-year] [--digest]
//
// Prints, for each draft, the pool at the start, the picks made, the seconds, the CPU seconds
// and the picks per second; the peak resident memory before and after the amateur draft; with
// --digest then the digests of the league's files (as season_sim prints them).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchLeague.h"
#include "league/DraftState.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/random.h"
#include "teamops/PlayerGeneration.h"
#include "transactions/Draft.h"
#include "transactions/FreeAgency.h"

namespace {

int CountOrganizations(int teams) {
    int count = 0;
    for (int number = 1; number <= teams; ++number) {
        CTeam team;
        team.Load(number);
        count += team.CountFilledSlots(ORGANIZATION_SLOTS);
    }
    return count;
}

// Runs the draft of draft.dat to its end and prints its figures.
void TimeDraft(const char* name) {
    const int teams = g_league->GetTeamCount();
    CDraftState state;
    state.Load();
    CTeam team;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    RebuildDraftPool(state, team);
    const std::size_t pool = g_draftPool.size();
    const int before = CountOrganizations(teams);
    RunComputerPicks(state, team);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = ProcessCpuSeconds() - cpuStart;
    const int picks = CountOrganizations(teams) - before;
    state.Save();
    g_draftPool.clear();
    std::printf("%s: pool %zu, picks %d, seconds %.2f (%.2f CPU), picks per second %.0f\n", name, pool, picks,
                seconds, cpu, seconds > 0 ? picks / seconds : 0.0);
}

// A class of rookies and the amateur draft of the next off-season, in team order.
bool TimeAmateurDraft() {
    g_league->m_isAmateurDraftPending = 1;
    if (!GenerateRookies()) {
        std::fprintf(stderr, "draft_bench: the rookies could not be generated\n");
        return false;
    }
    CDraftState amateur = CDraftState::YearlyAmateurDraft();
    for (int slot = 1; slot <= g_league->GetTeamCount(); ++slot)
        amateur.SetTeamAtSlot(slot, slot);
    amateur.Save();
    TimeDraft("amateur draft, 5 rounds");
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<const char*> args;
    const std::size_t players = TakePlayersArgument(argc, argv, args);
    const bool digest = TakeFlag(args, "--digest");
    const bool nextYear = TakeFlag(args, "--next-year");
    const uint64_t seed = !args.empty() ? std::strtoull(args[0], nullptr, 10) : 1;
    CBenchFolder work("draft_bench");
    if (args.size() > 1 || players > 0 || nextYear) {
        const std::string league = args.size() > 1 ? args[1] : DefaultBenchLeague(argv[0]);
        if (!PrepareGivenBenchLeague(work, league))
            return 1;
        SeedRandom(seed);
        if (!GrowBenchLeague(players)) {
            std::fprintf(stderr, "draft_bench: the league could not be grown to %zu players\n", players);
            return 1;
        }
        std::printf("teams %d, players %zu, peak resident before the draft %.0f MiB\n",
                    g_league->GetTeamCount(), CountBenchPlayers(), PeakResidentMiB());
        if (nextYear) {
            if (!ProceedBenchLeagueToNextYear()) {
                std::fprintf(stderr, "draft_bench: the year could not be changed\n");
                return 1;
            }
            const double start = ProcessCpuSeconds();
            RunFreeAgencyPeriodUnattended();
            std::printf(
                "players %zu after the change of year, free agency %.2f s CPU, peak resident %.0f MiB\n",
                CountBenchPlayers(), ProcessCpuSeconds() - start, PeakResidentMiB());
            TimeDraft("amateur draft, 5 rounds");
        } else if (!TimeAmateurDraft()) {
            return 1;
        }
        std::printf("peak resident %.0f MiB\n", PeakResidentMiB());
        if (digest)
            PrintLeagueDigests(work);
        return 0;
    }

    g_programFolder = work.Path().string() + "/";
    g_specialFeats = std::make_unique<CSpecialFeats>();
    CTestLeagueSpec spec;
    spec.m_seed = seed;
    spec.m_teamCount = 30;
    spec.m_divisionsPerLeague = 3;
    spec.m_scheduleDays = 1;
    if (!BuildTestLeague(spec, "test.lg")) {
        std::fprintf(stderr, "draft_bench: the league could not be built\n");
        return 1;
    }
    InvalidatePathCache();
    g_league = std::make_unique<CLeague>();
    g_league->Load();
    ReadInjuryTypes();
    LoadAllPlayers();
    SeedRandom(seed);
    std::printf("teams %d, players %zu\n", g_league->GetTeamCount(), g_allPlayers.size());

    // The coaches stay: the draft alone is timed.
    g_league->m_keepCoachesOnInitialDraft = 1;
    g_league->PrepareInitialDraft();
    TimeDraft("initial draft, 40 rounds");
    if (!TimeAmateurDraft())
        return 1;
    if (digest)
        PrintLeagueDigests(work);
    return 0;
}
