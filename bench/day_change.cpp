// Time of the day change (CLeague::AdvanceDay) on a copy of a league, in a bulk run as the
// season simulation runs it: an ordinary day, a Monday (weekly development, staff moves,
// computer upkeep and transactions), the day after a Monday (its upkeep sees whom the week
// changed) and September 1 (extensions and the computer upkeep).
//
//   day_change [league folder] [benchmark flags]
//
// By default the league is the car2000.lg of the program folder this build assembled
// (program/car2000.lg beside the bench folder), else a generated test league. Every
// iteration starts again from the same date, mid-season with games still to come. As in a
// bulk run, the league's record files are read once and kept for the run, and the days of a
// week are one step of the league: what a day writes is held until the step's commit, which
// is left out of the time (the season's own figures count it).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "BenchLeague.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/PlayerMarks.h"
#include "league/startup.h"
#include "platform/filecache.h"
#include "platform/memory.h"
#include "platform/random.h"

namespace {
struct CBenchDate {
    int month, day, weekday;
    // The day from the date is left out of the time, and the day after it is timed.
    bool timeTheDayAfter = false;
};

// The days of a bulk run's step.
constexpr int DAYS_PER_STEP = 7;

void AdvanceFrom(benchmark::State& state, CBenchDate date) {
    CLeague& league = *g_league;
    std::unique_ptr<CLeagueStep> step;
    int daysInStep = 0;
    for (auto _ : state) {
        if (daysInStep >= DAYS_PER_STEP) {
            state.PauseTiming();
            step.reset();
            daysInStep = 0;
            state.ResumeTiming();
        }
        if (!step) {
            state.PauseTiming();
            step =
                std::make_unique<CLeagueStep>("The benchmark's days were interrupted and have been undone.");
            state.ResumeTiming();
        }
        ++daysInStep;
        if (date.timeTheDayAfter)
            state.PauseTiming();
        league.m_dayNumber = 163;
        league.m_month = static_cast<int16_t>(date.month);
        league.m_day = static_cast<int16_t>(date.day);
        league.m_weekday = static_cast<int16_t>(date.weekday);
        league.m_isPostseason = 0;
        league.m_isSeasonOver = 0;
        league.m_rosterLimit = 25;
        league.AdvanceDay();
        if (date.timeTheDayAfter) {
            state.ResumeTiming();
            ++daysInStep;
            league.AdvanceDay();
        }
    }
    step.reset(); // after the timed loop
}
BENCHMARK_CAPTURE(AdvanceFrom, ordinary_day, CBenchDate{6, 12, 2})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AdvanceFrom, monday, CBenchDate{6, 17, 7})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AdvanceFrom, day_after_monday, CBenchDate{6, 17, 7, true})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AdvanceFrom, september_first, CBenchDate{8, 31, 2})->Unit(benchmark::kMillisecond);

std::string DefaultLeague(const char* argv0) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path folder = ec ? std::filesystem::path(argv0).parent_path() : exe.parent_path();
    const std::filesystem::path league = folder / ".." / "program" / "car2000.lg";
    return std::filesystem::is_directory(league, ec) ? league.lexically_normal().string() : std::string();
}
} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::string league = argc > 1 ? argv[1] : DefaultLeague(argv[0]);
    CBenchFolder work("day_change");
    if (!PrepareBenchLeague(work, league.empty() ? nullptr : league.c_str()))
        return 1;
    g_bulkSimulation = true;
    SeedRandom(1);
    const CFileRunCache fileCache;
    const CFreedMemoryKept freedMemoryKept;
    const CTrustedPlayerMarks trustedMarks;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_bulkSimulation = false;
    return 0;
}
