// What a step's commit costs on a league: one that changed nothing (an editor's click writes its
// record and nothing else), one after a single player changed, and a whole Simulate DAY as the
// calendar runs it (its games, the day change and the commit).
// Prints the median and the range of each, in milliseconds of wall time.
//   step_commit [runs] [league folder]   (20, the default league)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "BenchLeague.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "platform/random.h"
#include "season/CalendarScreen.h"

namespace {
// Milliseconds of wall time of each run.
std::vector<double> Time(int runs, const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times;
}

void Print(const char* what, const std::vector<double>& times) {
    if (times.empty())
        return;
    std::printf("%s: median %.2f ms (%.2f-%.2f ms, %zu runs)\n", what, times[times.size() / 2], times.front(),
                times.back(), times.size());
}

void EmptyStep() {
    CLeagueStep step("The benchmark's step was interrupted and has been undone.");
    step.Commit();
}
} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::string league = argc > 2 ? argv[2] : DefaultBenchLeague(argv[0]);
    if (league.empty()) {
        std::fprintf(stderr, "step_commit: no league folder given and build/program/car2000.lg not found\n");
        return 1;
    }
    CBenchFolder work("step_commit");
    if (!PrepareBenchLeague(work, league == "test" ? nullptr : league.c_str()))
        return 1;
    SeedRandom(1);
    std::printf("players: %zu\n", g_allPlayers.size());
    // Whatever the load left to write goes first.
    EmptyStep();
    Print("commit, nothing changed", Time(runs, EmptyStep));
    std::size_t next = 0;
    Print("commit, one player changed", Time(runs, [&] {
              for (; next < g_allPlayers.size(); ++next)
                  if (g_allPlayers[next] && g_allPlayers[next]->m_isEmptySlot == 0)
                      break;
              CPlayer& player = *g_allPlayers[next++ % g_allPlayers.size()];
              player.m_age = static_cast<int16_t>(player.m_age + 1);
              EmptyStep();
          }));
    CCalendarScreen calendar(MakeNoDrawCalendarDisplay());
    // Each day simulated, then shown (a day can be simulated only while it is the one shown).
    std::vector<double> days;
    for (int day = 0; day < std::min(runs, 7); ++day) {
        days.push_back(Time(1, [&] { calendar.HandleCommand(CMD_SIM_DAY); }).front());
        calendar.HandleCommand(CMD_CALENDAR_NEXT_DAY);
    }
    std::sort(days.begin(), days.end());
    Print("Simulate DAY", days);
    return 0;
}
