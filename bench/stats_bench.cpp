// Speed of the statistics crediting, which runs inside every plate appearance of every
// game. BM_CreditBatterEvent credits a season of one lineup's batting calls (162 games of
// plate appearances and runs batted in, both sides, every situation) against a record book
// nobody can reach, so no high, record or milestone fires: the ordinary path. It reports
// ns per call and the heap allocations per call, which must be 0.
//
// BM_WriteBoxScore writes the box score of a finished nine-inning game (the tests' fixture
// game) into a temporary league folder, file replacement included, and reports µs per box
// score: a season writes thousands. BM_BuildBoxScoreText is the text alone.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "../tests/stats/BoxScoreGames.h"
#include "engine/GameCodes.h"
#include "engine/GameState.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/Team.h"
#include "platform/paths.h"
#include "stats/BoxScore.h"
#include "stats/PlayerStatistics.h"

namespace {
std::atomic<long long> g_allocations{0};
} // namespace

// Every heap allocation of the program is counted.
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {
constexpr int BATTERS = 9;
constexpr int GAMES = 162;
constexpr int PLATE_APPEARANCES_PER_GAME = 38; // both sides

// The batting calls of a season, cycled: outs, strikeouts, hits of every kind, walks, a hit
// by pitch, a sacrifice, runs batted in with a take-back and a sacrifice fly.
const CBatterCredit CALLS[] = {
    {.plateAppearances = 1, .atBats = 1},
    {.plateAppearances = 1, .atBats = 1, .strikeouts = 1},
    {.plateAppearances = 1, .atBats = 1, .hits = 1, .singles = 1},
    {.plateAppearances = 1, .atBats = 1},
    {.plateAppearances = 1, .walks = 1},
    {.plateAppearances = 1, .atBats = 1, .hits = 1, .doubles = 1},
    {.rbi = 1},
    {.plateAppearances = 1, .atBats = 1},
    {.plateAppearances = 1, .atBats = 1, .strikeouts = 1},
    {.plateAppearances = 1, .atBats = 1, .hits = 1, .homeRuns = 1},
    {.rbi = 1},
    {.rbi = 1},
    {.rbi = -1},
    {.plateAppearances = 1, .hitByPitch = 1},
    {.plateAppearances = 1, .atBats = 1, .hits = 1, .triples = 1},
    {.plateAppearances = 1, .sacrificeHits = 1},
    {.plateAppearances = 1, .atBats = 1},
    {.rbi = 1},
    {.atBats = -1, .sacrificeFlies = 1},
};
constexpr int CALL_COUNT = sizeof(CALLS) / sizeof(CALLS[0]);

struct CBenchGame {
    CBenchGame() {
        g_league = std::make_unique<CLeague>();
        g_league->m_month = 6;
        g_league->m_year = 2001;
        book = std::make_unique<CRecordBook>();
        for (auto& section : book->m_leagueSections)
            for (CRecordBookEntry& entry : section)
                entry.m_count = INT_MAX;
        for (auto& section : book->m_teamSections)
            for (CRecordBookEntry& entry : section)
                entry.m_count = INT_MAX;
        game = std::make_unique<CGameState>();
        game->m_recordBook = book.get();
        for (int side = 0; side < 2; ++side) {
            game->m_teams[side] = std::make_unique<CTeam>();
            game->m_teams[side]->m_number = static_cast<uint8_t>(side + 1);
            pitchers[side].m_throws = side == 0 ? 'R' : 'L';
            pitchers[side].m_id = static_cast<int16_t>(100 + side);
            for (int i = 0; i < BATTERS; ++i) {
                CPlayer& batter = batters[side][i];
                batter.m_id = static_cast<int16_t>(side * BATTERS + i + 1);
                batter.m_bats = "RLS"[i % 3];
                batter.m_gamePosition = static_cast<uint8_t>(i + 2);
            }
        }
    }
    ~CBenchGame() { g_league.reset(); }

    // A new season: the season lines and the highs out of reach.
    void StartSeason() {
        for (auto& side : batters)
            for (CPlayer& batter : side) {
                batter.Clear();
                for (uint8_t& high : batter.m_careerHighs)
                    high = 255;
            }
    }

    CPlayerStatistics statistics; // installed before the game takes the seam
    std::unique_ptr<CRecordBook> book;
    std::unique_ptr<CGameState> game;
    CPlayer pitchers[2];
    CPlayer batters[2][BATTERS];
};

// One iteration is a season; its time is that of the calls alone (the new season's and
// each game's clearing are left out).
void BM_CreditBatterEvent(benchmark::State& state) {
    {
        const long long before = g_allocations;
        auto probe = std::make_unique<int>(1);
        benchmark::DoNotOptimize(probe.get());
        if (g_allocations == before) {
            state.SkipWithError("this build does not count heap allocations");
            return;
        }
    }
    CBenchGame bench;
    CGameState& game = *bench.game;
    long long calls = 0;
    long long allocations = 0;
    double seconds = 0;
    for (auto _ : state) {
        bench.StartSeason();
        const long long allocationsBefore = g_allocations;
        std::chrono::duration<double> season{0};
        int call = 0;
        for (int g = 0; g < GAMES; ++g) {
            const auto start = std::chrono::steady_clock::now();
            for (int pa = 0; pa < PLATE_APPEARANCES_PER_GAME; ++pa) {
                const int side = pa % 2;
                game.m_battingTeam = side;
                game.m_fieldingTeam = 1 - side;
                game.m_pitcher = &bench.pitchers[1 - side];
                game.m_batter = &bench.batters[side][pa / 2 % BATTERS];
                game.m_inning = pa / 4 + 1;
                game.m_runnersInScoringPosition = static_cast<uint8_t>(pa % 3 == 0);
                game.m_closeAndLate = static_cast<uint8_t>(pa > 28);
                game.m_batter->m_gamePosition = static_cast<uint8_t>(pa == 37 ? POSITION_PINCH_HITTER : 5);
                const CBatterCredit& c = CALLS[call];
                call = (call + 1) % CALL_COUNT;
                game.CreditBatterEvent(c.plateAppearances, c.atBats, c.hits, c.singles, c.doubles, c.triples,
                                       c.homeRuns, c.rbi, c.walks, c.strikeouts, c.hitByPitch, 0, 0, 0,
                                       c.sacrificeHits, c.sacrificeFlies);
            }
            season += std::chrono::steady_clock::now() - start;
            calls += PLATE_APPEARANCES_PER_GAME;
            for (auto& side : bench.batters)
                for (CPlayer& batter : side)
                    batter.ClearGameLines();
        }
        allocations += g_allocations - allocationsBefore;
        benchmark::DoNotOptimize(bench.batters[0][0].m_seasonBatting);
        state.SetIterationTime(season.count());
        seconds += season.count();
    }
    state.counters["ns_per_call"] = calls != 0 ? seconds * 1e9 / static_cast<double>(calls) : 0.0;
    state.counters["allocations_per_call"] = calls != 0 ? static_cast<double>(allocations) / calls : 0.0;
}
BENCHMARK(BM_CreditBatterEvent)->UseManualTime()->Unit(benchmark::kMillisecond);

// A league folder with a box folder under the system's temporary folder, removed at the end.
class CBenchLeagueFolder {
public:
    CBenchLeagueFolder() : m_savedProgram(g_programFolder), m_savedLeague(g_leagueFolder) {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
            std::filesystem::create_directories(m_path + "/bench.lg/box");
        }
        g_programFolder = m_path + "/";
        g_leagueFolder = "bench.lg";
        InvalidatePathCache();
    }
    ~CBenchLeagueFolder() {
        g_programFolder = m_savedProgram;
        g_leagueFolder = m_savedLeague;
        InvalidatePathCache();
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    bool IsReady() const { return !m_path.empty(); }

private:
    std::string m_path;
    std::string m_savedProgram;
    std::string m_savedLeague;
};

void BM_WriteBoxScore(benchmark::State& state) {
    CBenchLeagueFolder folder;
    if (!folder.IsReady()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    CPlayerStatistics statistics;
    CBoxScoreGame fixture;
    fixture.BuildRegularSeasonGame();
    long long written = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (!statistics.WriteBoxScore(fixture.Game(), true)) {
            state.SkipWithError("the box score could not be written");
            return;
        }
        ++written;
    }
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    state.counters["us_per_box_score"] = written != 0 ? elapsed.count() / static_cast<double>(written) : 0.0;
}
BENCHMARK(BM_WriteBoxScore)->Unit(benchmark::kMicrosecond);

void BM_BuildBoxScoreText(benchmark::State& state) {
    CBoxScoreGame fixture;
    fixture.BuildRegularSeasonGame();
    for (auto _ : state) {
        std::string text = BuildBoxScoreText(fixture.Game());
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_BuildBoxScoreText)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
