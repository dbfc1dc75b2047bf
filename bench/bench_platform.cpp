// Speed of the shared basics: sorting object lists and drawing random numbers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/sortkeys.h"
#include "platform/random.h"

namespace {
// A record the size of a small league record, with a double key and a name.
struct CBenchRecord {
    double m_average = 0.0;
    char m_lastName[15] = {};
    // The sort moves only pointers, so this padding does not make a swap dearer; it spreads the
    // keys out in memory, as in real records.
    uint8_t m_padding[200] = {};
};

// One row for each sort key, expanded twice below, first to declare the predicates and then to
// define them, so the two cannot drift apart.
#define BENCH_SORT_KEYS(X)                                                                                   \
    X(CompareBenchAverage, CBenchRecord, r->m_average, PLAIN, none)                                          \
    X(CompareBenchName, CBenchRecord, sortdetail::FieldText(r->m_lastName), TEXT, none)

BENCH_SORT_KEYS(KORVANE_DECLARE_SORT_PREDICATE)
BENCH_SORT_KEYS(KORVANE_DEFINE_SORT_PREDICATE)

std::vector<std::unique_ptr<CBenchRecord>> MakeRecords(int count) {
    // A fixed seed gives the same records for the same count, which keeps runs comparable.
    SeedRandom(42);
    std::vector<std::unique_ptr<CBenchRecord>> records;
    for (int i = 0; i < count; ++i) {
        auto r = std::make_unique<CBenchRecord>();
        // Keys are thousandths from a range of 400, so among 5,000 records many are equal and the
        // sort meets plenty of ties.
        r->m_average = RandomInt(400) / 1000.0;
        // Eight letters in fifteen places leave the zeros of the initialiser to end the name.
        for (int c = 0; c < 8; ++c)
            r->m_lastName[c] = static_cast<char>('A' + RandomInt(26) - 1);
        records.push_back(std::move(r));
    }
    return records;
}

// Sorts a borrowing list of the league's players, restored to the same shuffled order
// before each run.
void SortBy(benchmark::State& state, int (*predicate)(const CBenchRecord*, const CBenchRecord*)) {
    // Owns the records for the whole run; the two lists below only borrow their pointers.
    const auto records = MakeRecords(static_cast<int>(state.range(0)));
    std::vector<CBenchRecord*> shuffled;
    for (const auto& r : records)
        shuffled.push_back(r.get());
    std::vector<CBenchRecord*> list;
    list.reserve(shuffled.size());
    g_sortDescending = 1;
    for (auto _ : state) {
        // The copy back to shuffled order stays off the clock. Without it, every iteration after
        // the first would sort a list already in order.
        state.PauseTiming();
        list = shuffled;
        state.ResumeTiming();
        ShellSortObjects(list, predicate);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ShellSortObjectsByAverage(benchmark::State& state) { SortBy(state, CompareBenchAverage); }
void BM_ShellSortObjectsByName(benchmark::State& state) { SortBy(state, CompareBenchName); }

void BM_RandomIntMillion(benchmark::State& state) {
    SeedRandom(7);
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < 1000000; ++i)
            sum += RandomInt(100);
        // Using the sum keeps the compiler from dropping the loop. One iteration is a million
        // draws, so 5 ms would mean 5 ns a draw.
        benchmark::DoNotOptimize(sum);
    }
}

void BM_CoinFlipMillion(benchmark::State& state) {
    SeedRandom(7);
    for (auto _ : state) {
        int heads = 0;
        for (int i = 0; i < 1000000; ++i)
            heads += CoinFlip() ? 1 : 0;
        benchmark::DoNotOptimize(heads);
    }
}
} // namespace

BENCHMARK(BM_ShellSortObjectsByAverage)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShellSortObjectsByName)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RandomIntMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoinFlipMillion)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
