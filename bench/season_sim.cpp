// Figures of a whole simulated regular season: how long it takes and the batting it produces.
//
//   season_sim [seed] [league folder] [--digest] [--no-minors]
//
// Works on a temporary copy of the league folder (default build/program/car2000.lg, found from
// the working folder or from the program's own build folder) with its program folder's tables.
// With full statistics installed it runs the calendar's season simulation, stopping where the
// postseason begins, on a calendar that draws nothing (it still makes the standings pass of
// the SIMULATING screen). It prints one figure a line:
//   seconds_per_season (the run, players.dat's one write included), cpu_seconds_per_season
//   (the process's CPU time of the same run), play_cpu_seconds (the CPU time inside the games'
//   own play, major and minor: the floor of a season) and floor_ratio (the first over the
//   second), games (regular-season
//   games played), avg, obp ((H + BB + HBP) / (AB + BB + HBP + SF)) and slg over every
//   season batting line, runs_per_game (from the schedule's results) and hr_per_game, both
//   per team and game.
// With --digest it then prints the digest of every file the league folder holds at the end
// (digest:), and each file's own (file_digest: name digest): for one seed and one league
// they stay the same whatever the program does to go faster. --no-minors plays the season
// without the farm games, whatever the league's own setting (the digest then differs).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "BenchLeague.h"
#include "common/helpers.h"
#include "engine/PlayTimer.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/ScheduleDay.h"
#include "league/startup.h"
#include "platform/clock.h"
#include "platform/digest.h"
#include "platform/random.h"
#include "season/CalendarScreen.h"
#include "stats/PlayerStatistics.h"

namespace {
struct CTotals {
    double atBats = 0, hits = 0, walks = 0, hitByPitch = 0, sacFlies = 0, totalBases = 0, homeRuns = 0;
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

std::string DefaultLeague(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    const fs::path folder = ec ? fs::path(argv0).parent_path() : exe.parent_path();
    for (const fs::path& candidate :
         {fs::path("build/program/car2000.lg"), folder / ".." / ".." / "program" / "car2000.lg",
          folder / ".." / "program" / "car2000.lg"})
        if (fs::is_directory(candidate, ec))
            return candidate.lexically_normal().string();
    return {};
}
} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    bool digest = false;
    bool noMinors = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--digest")
            digest = true;
        else if (std::string(argv[i]) == "--no-minors")
            noMinors = true;
        else
            args.emplace_back(argv[i]);
    }
    const uint64_t seed = !args.empty() ? std::strtoull(args[0].c_str(), nullptr, 10) : 1;
    const std::string league = args.size() > 1 ? args[1] : DefaultLeague(argv[0]);
    if (league.empty()) {
        std::fprintf(stderr, "season_sim: no league folder given and build/program/car2000.lg not found\n");
        return 1;
    }
    CBenchFolder work("season_sim");
    if (!PrepareBenchLeague(work, league.c_str()))
        return 1;
    if (noMinors)
        g_league->m_simulateMinors = 0;
    CPlayerStatistics statistics;
    SeedRandom(seed);

    const CTotals before = BattingTotals();
    const CPlayedGames playedBefore = PlayedGames();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    StartCountingPlayTime();
    {
        CCalendarScreen calendar(MakeNoDrawCalendarDisplay());
        calendar.SimulateSeason(true);
    }
    StopCountingPlayTime();
    const double cpuSeconds = ProcessCpuSeconds() - cpuStart;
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
    std::printf("games: %lld\n", playedAfter.games - playedBefore.games);
    std::printf("avg: %s\n", FormatDecimal(Ratio(hits, atBats), 3).c_str());
    std::printf("obp: %s\n", FormatDecimal(Ratio(onBase, chances), 3).c_str());
    std::printf("slg: %s\n", FormatDecimal(Ratio(after.totalBases - before.totalBases, atBats), 3).c_str());
    std::printf("runs_per_game: %s\n",
                FormatDecimal(Ratio(static_cast<double>(playedAfter.runs - playedBefore.runs), teamGames), 2)
                    .c_str());
    std::printf("hr_per_game: %s\n",
                FormatDecimal(Ratio(after.homeRuns - before.homeRuns, teamGames), 2).c_str());
    if (digest) {
        const std::string folder = (work.Path() / g_leagueFolder).string();
        std::printf("digest: %s\n", FormatDigest(FolderDigest(folder)).c_str());
        for (const auto& [name, fileDigest] : FolderDigests(folder))
            std::printf("file_digest: %s %s\n", name.c_str(), FormatDigest(fileDigest).c_str());
    }
    return 0;
}
