// Time of the trade code's question "is this player in no open trade?" over a Trade.dat of
// stored proposals, read from the file each time and inside a CTradeFileSession that holds
// the file in memory: the trade passes ask it thousands of times per trading step.
//
//   trade_scans [benchmark flags]
//
// The league is a generated test league; Trade.dat gets the benchmark's number of records
// (half of them closed), none naming the asked player, so every question reads them all.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchLeague.h"
#include "league/Player.h"
#include "platform/files.h"
#include "transactions/TradeProposal.h"

namespace {
void WriteProposals(int count) {
    std::string bytes(TRADE_PROPOSAL_SIZE, '\0');
    for (int i = 1; i <= count; ++i) {
        CTradeProposal proposal;
        proposal.m_teamA = 1;
        proposal.m_teamB = 2;
        proposal.m_playersFromA[0] = 2 + i % 50;
        proposal.m_playersFromB[0] = 60 + i % 50;
        proposal.m_isClosed = i % 2;
        bytes.append(reinterpret_cast<const char*>(&proposal.Record()), TRADE_PROPOSAL_SIZE);
    }
    const int32_t stored = count;
    bytes.replace(0, sizeof(stored), reinterpret_cast<const char*>(&stored), sizeof(stored));
    WriteWholeFileAtomic(TradeFilePath(), bytes);
}

void AskNoOpenTrade(benchmark::State& state, bool withSession) {
    WriteProposals(static_cast<int>(state.range(0)));
    std::unique_ptr<CTradeFileSession> session;
    if (withSession)
        session = std::make_unique<CTradeFileSession>();
    for (auto _ : state)
        benchmark::DoNotOptimize(IsPlayerInNoOpenTrade(1));
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(AskNoOpenTrade, file, false)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AskNoOpenTrade, session, true)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    CBenchFolder work("trade_scans");
    if (!PrepareBenchLeague(work))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
