// Figures of the day change's daily work on a copy of a real league: the standings of every
// division, the end-of-season test on the opening day and after the last scheduled day, and
// the three daily updates of every player.
//
//   daily_upkeep [league folder]
//
// By default the league is the car2000.lg of the program folder this build assembled
// (program/car2000.lg beside the bench folder). It prints microseconds, one figure a line:
// the median of repeated runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "BenchLeague.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "setup/ScheduleFile.h"
#include "teamops/DailyUpkeep.h"

namespace {
constexpr int RUNS = 25;

template <class Work> double MedianMicros(Work work) {
    std::vector<double> times;
    for (int run = 0; run < RUNS; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

std::string DefaultLeague(const char* argv0) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path folder = ec ? std::filesystem::path(argv0).parent_path() : exe.parent_path();
    return (folder / ".." / "program" / "car2000.lg").lexically_normal().string();
}

// The first and the last day of schedule.dat that hold a game; 0 when none does.
void ScheduledDays(int& first, int& last) {
    CScheduleFile schedule;
    schedule.Load();
    first = last = 0;
    for (int day = 1; day <= SCHEDULE_DAYS; ++day) {
        const CScheduleDay& record = schedule.Day(day);
        if (std::none_of(std::begin(record.m_games), std::end(record.m_games),
                         [](const CScheduledGame& game) { return !game.IsFree(); }))
            continue;
        first = first ? first : day;
        last = day;
    }
}
} // namespace

int main(int argc, char** argv) {
    const std::string league = argc > 1 ? argv[1] : DefaultLeague(argv[0]);
    CBenchFolder work("daily_upkeep");
    if (!PrepareBenchLeague(work, league.c_str()))
        return 1;
    int usedPlayers = 0;
    for (const auto& player : g_allPlayers)
        usedPlayers += player->m_isEmptySlot ? 0 : 1;
    std::printf("league %s: %d teams, %d players\n", league.c_str(), g_league->GetTeamCount(), usedPlayers);

    std::printf("UpdateAllStandings: %.1f us\n", MedianMicros([] { g_league->UpdateAllStandings(); }));

    int first = 0;
    int last = 0;
    ScheduledDays(first, last);
    if (first == 0) {
        std::printf("IsRegularSeasonOver: the league has no schedule\n");
    } else {
        // A season that has been played, so that the answer is a plain yes after the last day.
        CTeam team;
        team.Load(1);
        const uint8_t gamesPlayed = team.m_gamesPlayed;
        team.m_gamesPlayed = std::max<uint8_t>(gamesPlayed, 1);
        team.Save(1);
        for (const auto& [name, day] :
             {std::pair{"opening day", first}, std::pair{"day after the last game", last + 1}}) {
            g_league->m_dayNumber = static_cast<int16_t>(day);
            bool over = false;
            const double micros = MedianMicros([&] { over = g_league->IsRegularSeasonOver(); });
            std::printf("IsRegularSeasonOver, %s (day %d, %s): %.1f us\n", name, day,
                        over ? "over" : "not over", micros);
        }
    }

    // The calendar's date of a day in mid-season, where birthdays come round.
    g_league->m_month = 7;
    g_league->m_day = 15;
    const double dailyMicros = MedianMicros([] {
        for (const auto& player : g_allPlayers) {
            if (player->m_isEmptySlot)
                continue;
            AgePlayerOnBirthday(*player);
            CountDownPlayerInjury(*player);
            UpdatePitcherDailyFatigue(*player);
        }
    });
    std::printf("daily updates: %.3f us per player (%.1f us for the league)\n",
                usedPlayers ? dailyMicros / usedPlayers : 0.0, dailyMicros);

    g_allPlayers.clear();
    g_league.reset();
    return 0;
}
