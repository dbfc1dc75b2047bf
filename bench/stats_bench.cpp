// Speed of the statistics crediting, which runs inside every plate appearance of every
// game. BM_CreditBatterEvent credits a season of one lineup's batting calls (162 games of
// plate appearances and runs batted in, both sides, every situation) against a record book
// nobody can reach, so no high, record or milestone fires: the ordinary path. It reports
// ns per call and the heap allocations per call, which must be 0. BM_CreditPlateAppearance
// does the same for every call of one plate appearance with a hit and a run: the batter's,
// the pitcher's, the runner's and the fielders' (a relay that cuts the batter down at
// second), reporting ns and heap allocations per plate appearance.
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
#include "engine/GameState.h"
#include "league/GameCodes.h"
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
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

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
            for (uint8_t& high : pitchers[side].m_careerHighs)
                high = 255;
            game->m_pitchersUsed[side].push_back(&pitchers[side]);
            game->m_teams[side]->m_fielders[0] = &pitchers[side];
            for (int i = 0; i < BATTERS; ++i) {
                CPlayer& batter = batters[side][i];
                batter.m_id = static_cast<int16_t>(side * BATTERS + i + 1);
                batter.m_bats = "RLS"[i % 3];
                batter.m_gamePosition = static_cast<uint8_t>(i + 2);
                if (i < 8)
                    game->m_teams[side]->m_fielders[i + 1] = &batter;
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

// False (and the benchmark skipped) when the build does not count heap allocations.
bool CountsAllocations(benchmark::State& state) {
    const long long before = g_allocations;
    auto probe = std::make_unique<int>(1);
    benchmark::DoNotOptimize(probe.get());
    if (g_allocations != before)
        return true;
    state.SkipWithError("this build does not count heap allocations");
    return false;
}

// Runs the benchmark's seasons: one iteration is a season of GAMES games of
// PLATE_APPEARANCES_PER_GAME plate appearances, each set up (sides, pitcher, batter,
// inning, close and late) and then credited by creditOne(bench, pa). Only the crediting is
// timed, not the new season's or each game's clearing. Reports ns and heap allocations per
// plate appearance, under the given unit.
template <typename CreditOne>
void RunSeasons(benchmark::State& state, const std::string& unit, CreditOne creditOne) {
    if (!CountsAllocations(state))
        return;
    CBenchGame bench;
    CGameState& game = *bench.game;
    long long plateAppearances = 0;
    long long allocations = 0;
    double seconds = 0;
    for (auto _ : state) {
        bench.StartSeason();
        const long long allocationsBefore = g_allocations;
        std::chrono::duration<double> season{0};
        for (int g = 0; g < GAMES; ++g) {
            const auto start = std::chrono::steady_clock::now();
            for (int pa = 0; pa < PLATE_APPEARANCES_PER_GAME; ++pa) {
                const int side = pa % 2;
                game.m_battingTeam = side;
                game.m_fieldingTeam = 1 - side;
                game.m_pitcher = &bench.pitchers[1 - side];
                game.m_batter = &bench.batters[side][pa / 2 % BATTERS];
                game.m_inning = pa / 4 + 1;
                game.m_closeAndLate = static_cast<uint8_t>(pa > 28);
                creditOne(bench, pa);
            }
            season += std::chrono::steady_clock::now() - start;
            plateAppearances += PLATE_APPEARANCES_PER_GAME;
            for (auto& side : bench.batters)
                for (CPlayer& batter : side)
                    batter.ClearGameLines();
            for (CPlayer& pitcher : bench.pitchers)
                pitcher.ClearGameLines();
        }
        allocations += g_allocations - allocationsBefore;
        benchmark::DoNotOptimize(bench.batters[0][0].m_seasonBatting);
        benchmark::DoNotOptimize(bench.pitchers[0].m_seasonPitching);
        state.SetIterationTime(season.count());
        seconds += season.count();
    }
    const double count = static_cast<double>(plateAppearances);
    state.counters["ns_per_" + unit] = plateAppearances != 0 ? seconds * 1e9 / count : 0.0;
    state.counters["allocations_per_" + unit] = plateAppearances != 0 ? allocations / count : 0.0;
}

// One batting call per plate appearance, cycling through the season's calls.
void BM_CreditBatterEvent(benchmark::State& state) {
    int call = 0;
    RunSeasons(state, "call", [&call](CBenchGame& bench, int pa) {
        CGameState& game = *bench.game;
        game.m_runnersInScoringPosition = static_cast<uint8_t>(pa % 3 == 0);
        game.m_batter->m_gamePosition = static_cast<uint8_t>(pa == 37 ? POSITION_PINCH_HITTER : 5);
        const CBatterCredit& c = CALLS[call];
        call = (call + 1) % CALL_COUNT;
        game.CreditBatterEvent(c.plateAppearances, c.atBats, c.hits, c.singles, c.doubles, c.triples,
                               c.homeRuns, c.rbi, c.walks, c.strikeouts, c.hitByPitch, 0, 0, 0,
                               c.sacrificeHits, c.sacrificeFlies);
    });
}
BENCHMARK(BM_CreditBatterEvent)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every call of a single that drives in the runner ahead of the batter, the batter then cut
// down at second by the right fielder's relay.
void BM_CreditPlateAppearance(benchmark::State& state) {
    RunSeasons(state, "plate_appearance", [](CBenchGame& bench, int pa) {
        CGameState& game = *bench.game;
        CPlayer* const pitcher = game.m_pitcher;
        const int slot = pa / 2 % BATTERS;
        CPlayer* const runner = &bench.batters[game.m_battingTeam][(slot + BATTERS - 1) % BATTERS];
        game.m_batterBatsRight = static_cast<uint8_t>(pa % 3 != 0);
        game.CreditBatterEvent(1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        game.CreditPitcherEvent(1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, pitcher);
        game.CreditRunnerEvent(1, 0, 0, runner);
        game.CreditPitcherEvent(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, pitcher);
        game.CreditBatterEvent(0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0);
        game.CreditFielderEvent(9, 1, 0, 0, 0);
        game.CreditFielderEvent(6, 0, 1, 0, 0);
        game.CreditPitcherEvent(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, pitcher);
    });
}
BENCHMARK(BM_CreditPlateAppearance)->UseManualTime()->Unit(benchmark::kMillisecond);

// The end-of-game bookings of a season of games between the bench's two lineups: the player
// of the game, the decisions, the streaks, the logs (full before the season ends, so the
// oldest entries drop) and the season pitching records, against the same unreachable book.
// Each side uses a starter and a reliever; the highs are out of reach, so nothing is news.
// It reports ns per game and heap allocations per game, which must be 0.
void BM_EndOfGame(benchmark::State& state) {
    CBenchGame bench;
    CGameState& game = *bench.game;
    CPlayer relievers[2];
    for (int side = 0; side < 2; ++side) {
        CTeam& team = *game.m_teams[side];
        team.m_players.clear();
        team.m_players.push_back(&bench.pitchers[side]);
        team.m_players.push_back(&relievers[side]);
        bench.pitchers[side].m_isPitcher = 1;
        relievers[side].m_isPitcher = 1;
        relievers[side].m_id = static_cast<int16_t>(200 + side);
        for (int i = 0; i < BATTERS; ++i) {
            team.m_players.push_back(&bench.batters[side][i]);
            game.m_slotPlayers[side][i].assign(1, &bench.batters[side][i]);
        }
        game.m_pitchersUsed[side] = {&bench.pitchers[side], &relievers[side]};
        team.m_fielders[0] = &relievers[side];
    }
    long long games = 0;
    long long allocations = 0;
    double seconds = 0;
    for (auto _ : state) {
        bench.StartSeason();
        for (int side = 0; side < 2; ++side)
            for (CPlayer* pitcher : {&bench.pitchers[side], &relievers[side]}) {
                const int16_t id = pitcher->m_id;
                pitcher->Clear();
                pitcher->m_id = id;
                pitcher->m_isPitcher = 1;
                for (uint8_t& high : pitcher->m_careerHighs)
                    high = 255;
            }
        const long long allocationsBefore = g_allocations;
        std::chrono::duration<double> season{0};
        for (int g = 0; g < GAMES; ++g) {
            const int winner = g % 2;
            game.m_runs[winner] = 5;
            game.m_runs[1 - winner] = 2;
            game.m_winningPitcher = &bench.pitchers[winner];
            game.m_losingPitcher = &bench.pitchers[1 - winner];
            game.m_savePitcher = nullptr;
            game.m_playerOfTheGame = nullptr;
            for (int side = 0; side < 2; ++side) {
                CPitchingLine& starter = bench.pitchers[side].m_gamePitching;
                starter.m_innings = static_cast<uint16_t>(5 + g % 3);
                starter.m_hits = 6;
                starter.m_runs = starter.m_earnedRuns = static_cast<uint8_t>(side == winner ? 2 : 5);
                relievers[side].m_gamePitching.m_innings = static_cast<uint16_t>(9 - starter.m_innings);
                relievers[side].m_inSaveSituation = static_cast<uint8_t>(g % 3 == 0);
                relievers[side].m_seasonPitching.m_saveOpportunities = 100;
                for (int i = 0; i < BATTERS; ++i) {
                    CBattingLine& line = bench.batters[side][i].m_gameBatting;
                    line.m_plateAppearances = 4;
                    line.m_atBats = 4;
                    line.m_hits = static_cast<uint16_t>((g + i) % 7 == 0 ? 0 : 1 + (g + i) % 2);
                    line.m_runs = static_cast<uint8_t>((g + i) % 3 == 0);
                    line.m_rbi = static_cast<uint8_t>((g + i) % 4 == 0);
                    line.m_homeRuns = static_cast<uint8_t>((g + i) % 11 == 0);
                }
            }
            const auto start = std::chrono::steady_clock::now();
            game.ChoosePlayerOfTheGame();
            game.CreditDecisionsAndStreaks();
            season += std::chrono::steady_clock::now() - start;
            ++games;
            for (int side = 0; side < 2; ++side) {
                for (CPlayer* player : game.m_teams[side]->m_players)
                    player->ClearGameLines();
            }
        }
        allocations += g_allocations - allocationsBefore;
        benchmark::DoNotOptimize(bench.pitchers[0].m_seasonPitching);
        state.SetIterationTime(season.count());
        seconds += season.count();
    }
    state.counters["ns_per_game"] = games != 0 ? seconds * 1e9 / static_cast<double>(games) : 0.0;
    state.counters["allocations_per_game"] = games != 0 ? static_cast<double>(allocations) / games : 0.0;
}
BENCHMARK(BM_EndOfGame)->UseManualTime()->Unit(benchmark::kMillisecond);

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
