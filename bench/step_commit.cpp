// What a step's commit costs on a league: one that changed nothing (an editor's click writes its
// record and nothing else), one after a single player changed, and a whole Simulate DAY as the
// calendar runs it (its games, the day change and the commit).
// Prints the median and the range of each, in milliseconds of wall time.
//   step_commit [runs] [league folder] [--players N]   (20, the default league, as it is)
// --players grows the league to N players first: the extra ones new free agents, made and
// stored as the program makes a free agent, then the league's players loaded again as an
// opened league's are.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "BenchLeague.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "season/CalendarScreen.h"
#include "teamops/PlayerGeneration.h"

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
    std::vector<const char*> args;
    const std::size_t players = TakePlayersArgument(argc, argv, args);
    const int runs = !args.empty() ? std::max(1, std::atoi(args[0])) : 20;
    const std::string league = args.size() > 1 ? args[1] : DefaultBenchLeague(argv[0]);
    CBenchFolder work("step_commit");
    if (!PrepareGivenBenchLeague(work, league))
        return 1;
    SeedRandom(1);
    if (!GrowBenchLeague(players)) {
        std::fprintf(stderr, "step_commit: the league could not be grown to %zu players\n", players);
        return 1;
    }
    std::printf("players: %zu (%zu slots), players.dat %.1f MB\n", CountBenchPlayers(), g_allPlayers.size(),
                static_cast<double>(GetFileSize(LeaguePath("players.dat"))) / 1e6);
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
