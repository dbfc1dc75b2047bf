// Speed of the computer's draft: the 40-round initial draft of a generated league of 30
// teams (every player in the pool), then a 5-round amateur draft of a fresh class of
// rookies, each run by the computer to its end as "Computer finish Draft" runs it. It works
// in a temporary program folder, removed at the end.
//
// Usage: draft_bench [seed]. Prints, for each draft, the pool at the start, the picks made,
// the seconds and the picks per second.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchLeague.h"
#include "league/DraftState.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/random.h"
#include "teamops/PlayerGeneration.h"
#include "transactions/Draft.h"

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
    RebuildDraftPool(state, team);
    const std::size_t pool = g_draftPool.size();
    const int before = CountOrganizations(teams);
    RunComputerPicks(state, team);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int picks = CountOrganizations(teams) - before;
    state.Save();
    g_draftPool.clear();
    std::printf("%s: pool %zu, picks %d, seconds %.2f, picks per second %.0f\n", name, pool, picks, seconds,
                seconds > 0 ? picks / seconds : 0.0);
}

} // namespace

int main(int argc, char** argv) {
    const uint64_t seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    CBenchFolder work("draft_bench");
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

    // A class of rookies and the amateur draft of the next off-season, in team order.
    g_league->m_isAmateurDraftPending = 1;
    if (!GenerateRookies()) {
        std::fprintf(stderr, "draft_bench: the rookies could not be generated\n");
        return 1;
    }
    CDraftState amateur = CDraftState::YearlyAmateurDraft();
    for (int slot = 1; slot <= g_league->GetTeamCount(); ++slot)
        amateur.SetTeamAtSlot(slot, slot);
    amateur.Save();
    TimeDraft("amateur draft, 5 rounds");
    return 0;
}
