// Figures of a whole simulated regular season: how long it takes and the batting it produces.
//
//   season_sim [seed] [league folder] [--digest] [--no-minors] [--month]
//
// Works on a temporary copy of the league folder (default build/program/car2000.lg, found from
// the working folder or from the program's own build folder) with its program folder's tables;
// "test" builds the generated test league instead (its schedule is four weeks).
// With full statistics installed it runs the calendar's season simulation, stopping where the
// postseason begins, on a calendar that draws nothing (it still makes the standings pass of
// the SIMULATING screen). It prints one figure a line:
//   seconds_per_season (the run, players.dat's one write included), cpu_seconds_per_season
//   (the process's CPU time of the same run), play_cpu_seconds (the CPU time inside the games'
//   own play, major and minor: the floor of a season), floor_ratio (the first over the
//   second), system_cpu_seconds (the part of the run's CPU time the system spent for it: file
//   creations and writes, syncs, page faults), games (regular-season
//   games played), avg, obp ((H + BB + HBP) / (AB + BB + HBP + SF)) and slg over every
//   season batting line, runs_per_game (from the schedule's results) and hr_per_game, both
//   per team and game, k_per_pa and bb_per_pa; then the same figures from the league's
//   stored totals, prefixed league_ (runs are runs created: the totals hold none).
// With --digest it then prints the digest of every file the league folder holds at the end
// (digest:), and each file's own (file_digest: name digest): for one seed and one league
// they stay the same whatever the program does to go faster. --no-minors plays the season
// without the farm games, whatever the league's own setting (the digest then differs).
// --month plays only to the first of the next month (the calendar's "simulate month"): the
// batting of the league's first month, which is set against its stored totals as the season's
// is (seconds_per_season and cpu_seconds_per_season then time that month).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchLeague.h"
#include "common/helpers.h"
#include "engine/PlayTimer.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/ScheduleDay.h"
#include "league/startup.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "season/CalendarScreen.h"
#include "stats/PlayerStatistics.h"

namespace {
struct CTotals {
    double atBats = 0, hits = 0, walks = 0, hitByPitch = 0, sacFlies = 0, totalBases = 0, homeRuns = 0,
           strikeouts = 0, plateAppearances = 0;
};

CTotals BattingTotals() {
    CTotals t;
    for (const auto& player : g_allPlayers) {
        if (!player || player->m_isEmptySlot != 0)
            continue;
        const CSeasonBattingLine& line = player->m_seasonBatting;
        t.atBats += line.m_atBats;
        t.hits += line.m_hits;
        t.walks += line.m_walks;
        t.hitByPitch += line.m_hitByPitch;
        t.sacFlies += line.m_sacFlies;
        t.totalBases += line.m_totalBases;
        t.homeRuns += line.m_homeRuns;
        t.strikeouts += line.m_strikeouts;
        t.plateAppearances += line.m_plateAppearances;
    }
    return t;
}

struct CPlayedGames {
    long long games = 0;
    long long runs = 0;
};

// The counting games with a result, and their runs.
CPlayedGames PlayedGames() {
    CPlayedGames played;
    for (int number = 1; number <= SCHEDULE_LAST_DAY; ++number) {
        CScheduleDay day;
        day.Load(number);
        for (const CScheduledGame& game : day.m_games) {
            if (game.IsFree() || game.m_isPlayed == 0 || game.m_gameId == ALL_STAR_GAME_ID)
                continue;
            ++played.games;
            played.runs += game.m_homeRuns + game.m_visitorRuns;
        }
    }
    return played;
}

double Ratio(double a, double b) { return b != 0 ? a / b : 0.0; }

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    bool digest = false;
    bool noMinors = false;
    bool month = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--digest")
            digest = true;
        else if (std::string(argv[i]) == "--no-minors")
            noMinors = true;
        else if (std::string(argv[i]) == "--month")
            month = true;
        else
            args.emplace_back(argv[i]);
    }
    const uint64_t seed = !args.empty() ? std::strtoull(args[0].c_str(), nullptr, 10) : 1;
    const std::string league = args.size() > 1 ? args[1] : DefaultBenchLeague(argv[0]);
    CBenchFolder work("season_sim");
    if (!PrepareGivenBenchLeague(work, league))
        return 1;
    if (noMinors)
        g_league->m_simulateMinors = 0;
    CPlayerStatistics statistics;
    SeedRandom(seed);

    const CTotals before = BattingTotals();
    const CPlayedGames playedBefore = PlayedGames();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    const double systemStart = ProcessSystemCpuSeconds();
    StartCountingPlayTime();
    {
        CCalendarScreen calendar(MakeNoDrawCalendarDisplay());
        if (month)
            calendar.SimulateMonth();
        else
            calendar.SimulateSeason(true);
    }
    StopCountingPlayTime();
    const double cpuSeconds = ProcessCpuSeconds() - cpuStart;
    const double systemSeconds = ProcessSystemCpuSeconds() - systemStart;
    const double playSeconds = CountedPlayCpuSeconds();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const CTotals after = BattingTotals();
    const CPlayedGames playedAfter = PlayedGames();

    const double games = static_cast<double>(playedAfter.games - playedBefore.games);
    const double teamGames = 2.0 * games;
    const double atBats = after.atBats - before.atBats;
    const double hits = after.hits - before.hits;
    const double onBase = hits + (after.walks - before.walks) + (after.hitByPitch - before.hitByPitch);
    const double chances = atBats + (after.walks - before.walks) + (after.hitByPitch - before.hitByPitch) +
                           (after.sacFlies - before.sacFlies);

    std::printf("seconds_per_season: %s\n", FormatDecimal(seconds, 1).c_str());
    std::printf("cpu_seconds_per_season: %s\n", FormatDecimal(cpuSeconds, 2).c_str());
    std::printf("play_cpu_seconds: %s\n", FormatDecimal(playSeconds, 2).c_str());
    std::printf("floor_ratio: %s\n", FormatDecimal(Ratio(cpuSeconds, playSeconds), 2).c_str());
    std::printf("system_cpu_seconds: %s\n", FormatDecimal(systemSeconds, 2).c_str());
    std::printf("games: %lld\n", playedAfter.games - playedBefore.games);
    std::printf("avg: %s\n", FormatDecimal(Ratio(hits, atBats), 3).c_str());
    std::printf("obp: %s\n", FormatDecimal(Ratio(onBase, chances), 3).c_str());
    std::printf("slg: %s\n", FormatDecimal(Ratio(after.totalBases - before.totalBases, atBats), 3).c_str());
    std::printf("runs_per_game: %s\n",
                FormatDecimal(Ratio(static_cast<double>(playedAfter.runs - playedBefore.runs), teamGames), 2)
                    .c_str());
    std::printf("hr_per_game: %s\n",
                FormatDecimal(Ratio(after.homeRuns - before.homeRuns, teamGames), 2).c_str());
    const double plateAppearances = after.plateAppearances - before.plateAppearances;
    std::printf("k_per_pa: %s\n",
                FormatDecimal(Ratio(after.strikeouts - before.strikeouts, plateAppearances), 3).c_str());
    std::printf("bb_per_pa: %s\n",
                FormatDecimal(Ratio(after.walks - before.walks, plateAppearances), 3).c_str());
    // The same figures from the league's stored totals, the per-game ones at the played
    // plate appearances per team and game.
    const CStoredBatting stored = StoredBatting(*g_league);
    const double perTeamGame = Ratio(plateAppearances, teamGames);
    std::printf("league_avg: %s\n", FormatDecimal(stored.avg, 3).c_str());
    std::printf("league_obp: %s\n", FormatDecimal(stored.obp, 3).c_str());
    std::printf("league_slg: %s\n", FormatDecimal(stored.slg, 3).c_str());
    std::printf("league_runs_per_game: %s\n", FormatDecimal(stored.runsPerPa * perTeamGame, 2).c_str());
    std::printf("league_hr_per_game: %s\n", FormatDecimal(stored.homeRunsPerPa * perTeamGame, 2).c_str());
    std::printf("league_k_per_pa: %s\n", FormatDecimal(stored.strikeoutsPerPa, 3).c_str());
    std::printf("league_bb_per_pa: %s\n", FormatDecimal(stored.walksPerPa, 3).c_str());
    if (digest)
        PrintLeagueDigests(work);
    return 0;
}
