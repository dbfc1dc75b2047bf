// Time of team B's answer to a trade: the trade board asks it on every redraw, and each
// answer loads team B and rebuilds its list once here and once per player it gives.
//
//   trade_evaluation [benchmark flags]
//
// The league is a generated 30-team league; each answer is to a one-for-one and a
// three-for-two trade of team 1's and team 2's first organisation players.
#include <benchmark/benchmark.h>

#include "BenchLeague.h"
#include "league/Team.h"
#include "transactions/TradeEvaluation.h"

namespace {
void EvaluateTrade(benchmark::State& state) {
    const int perSide = static_cast<int>(state.range(0));
    CTeam teamA, teamB;
    teamA.Load(1);
    teamB.Load(2);
    CTradeProposal proposal;
    proposal.m_teamA = 1;
    proposal.m_teamB = 2;
    for (int slot = 0; slot < perSide; ++slot) {
        proposal.m_playersFromA[slot] = teamA.GetPlayerSlot(slot);
        proposal.m_playersFromB[slot] = slot + 1 < perSide ? teamB.GetPlayerSlot(slot) : 0;
    }
    if (perSide == 1)
        proposal.m_playersFromB[0] = teamB.GetPlayerSlot(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(proposal.EvaluateForTeamB());
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(EvaluateTrade)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    CBenchFolder work("trade_evaluation");
    CTestLeagueSpec spec;
    spec.m_teamCount = 30;
    spec.m_divisionsPerLeague = 3;
    if (!PrepareBenchLeague(work, nullptr, spec))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
