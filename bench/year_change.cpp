// What the change to the next year costs a league: CPU and wall time of Proceed to Next Year,
// the process's resident memory after opening the league and its peak during the change, and
// the largest size undo.jnl reached.
//   year_change [league folder] [--players N] [--seed S]   (the default league, as it is, 1)
// The league's season is played to its end first (playoffs included) when it is not over, and
// --players then grows it to N players: the extra ones new free agents, made and stored as the
// program makes a free agent, as a release leaves them. The change itself runs in a fresh
// process that opens the prepared league as the program does (its memory is the league's, not
// the season's), and prints the digest of players.dat after it: a change made cheaper leaves
// the same file.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchLeague.h"
#include "league/InjuryTable.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/SeasonFeats.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "season/CalendarScreen.h"
#include "teamops/PlayerGeneration.h"

namespace {
std::size_t CountPlayers() {
    std::size_t count = 0;
    for (const auto& player : g_allPlayers)
        count += player && player->m_isEmptySlot == 0 ? 1 : 0;
    return count;
}

// A field of /proc/self/status in MiB ("VmRSS", "VmHWM"); -1 when it cannot be read.
double StatusMiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::atof(line.c_str() + prefix.size()) / 1024.0;
    return -1;
}

// Starts the peak resident memory (VmHWM) again from what is resident now.
bool ResetPeakMemory() {
    const int fd = ::open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, "5", 1) == 1;
    ::close(fd);
    return ok;
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The second half, in a process of its own: the league opened from the prepared folder, then
// the change of year measured.
int RunChange(const std::string& programFolder, const std::string& leagueFolder, unsigned seed) {
    g_programFolder = programFolder;
    g_leagueFolder = leagueFolder;
    g_specialFeats = std::make_unique<CSpecialFeats>();
    InvalidatePathCache();
    g_league = std::make_unique<CLeague>();
    g_league->Load();
    ReadInjuryTypes();
    LoadAllPlayers();
    if (g_league->m_isSeasonOver == 0) {
        std::fprintf(stderr, "year_change: the season of the prepared league is not over\n");
        return 1;
    }
    const std::string players = LeaguePath("players.dat");
    const std::string journal = LeaguePath("undo.jnl");
    std::printf("players: %zu (%zu slots), players.dat %.1f MB\n", CountPlayers(), g_allPlayers.size(),
                static_cast<double>(GetFileSize(players)) / 1e6);
    std::printf("opened: resident %.1f MiB (peak %.1f MiB)\n", StatusMiB("VmRSS"), StatusMiB("VmHWM"));
    if (!ResetPeakMemory())
        std::printf("(the peak below includes the opening: /proc/self/clear_refs cannot be written)\n");

    // undo.jnl grows until the commit removes it: a look every millisecond finds its peak.
    std::atomic<bool> done{false};
    std::atomic<long long> journalPeak{0};
    std::thread watcher([&] {
        while (!done.load()) {
            struct stat st {};
            if (::stat(journal.c_str(), &st) == 0 && st.st_size > journalPeak.load())
                journalPeak.store(st.st_size);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    SeedRandom(seed);
    const double cpu = ThreadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const int year = g_league->m_year;
    g_league->ProceedToNextYear();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpuSeconds = ThreadCpuSeconds() - cpu;
    done.store(true);
    watcher.join();
    if (g_league->m_year != year + 1) {
        std::fprintf(stderr, "year_change: the change of year did not happen\n");
        return 1;
    }
    std::printf("change of year: %.2f s CPU, %.2f s wall\n", cpuSeconds, seconds);
    std::printf("peak resident during the change: %.1f MiB; after it %.1f MiB\n", StatusMiB("VmHWM"),
                StatusMiB("VmRSS"));
    std::printf("undo.jnl peak: %.1f MB\n", static_cast<double>(journalPeak.load()) / 1e6);
    const std::optional<std::string> bytes = ReadWholeFile(players);
    std::printf("players.dat after: %.1f MB, digest %s\n", static_cast<double>(GetFileSize(players)) / 1e6,
                bytes ? FormatDigest(DigestBytes(bytes->data(), bytes->size())).c_str() : "(unreadable)");
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    std::vector<const char*> args;
    std::size_t players = 0;
    unsigned seed = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--change") == 0 && i + 3 < argc)
            return RunChange(argv[i + 1], argv[i + 2], static_cast<unsigned>(std::atoi(argv[i + 3])));
        if (std::strcmp(argv[i], "--players") == 0 && i + 1 < argc)
            players = static_cast<std::size_t>(std::max(0, std::atoi(argv[++i])));
        else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc)
            seed = static_cast<unsigned>(std::max(0, std::atoi(argv[++i])));
        else
            args.push_back(argv[i]);
    }
    const std::string league = !args.empty() ? args[0] : DefaultBenchLeague(argv[0]);
    if (league.empty()) {
        std::fprintf(stderr, "year_change: no league folder given and build/program/car2000.lg not found\n");
        return 1;
    }
    CBenchFolder work("year_change");
    if (!PrepareBenchLeague(work, league == "test" ? nullptr : league.c_str()))
        return 1;
    SeedRandom(seed);
    if (g_league->m_isSeasonOver == 0) {
        g_league->m_noticeInjuries = 0;
        g_league->m_noticeTradeOffers = 0;
        CCalendarScreen calendar(MakeNoDrawCalendarDisplay());
        calendar.SimulateSeason(true);
        // The postseason's few games change little of what the year's end works on: the season
        // ends where its regular season does.
        CLeagueStep step("The benchmark's end of the season was interrupted and has been undone.");
        g_league->m_isSeasonOver = 1;
        if (!step.Commit()) {
            std::fprintf(stderr, "year_change: the season's end could not be written\n");
            return 1;
        }
    }
    for (std::size_t count = CountPlayers(); count < players; ++count)
        if (GenerateRandomPlayer(false) == nullptr) {
            std::fprintf(stderr, "year_change: the league could not be grown to %zu players\n", players);
            return 1;
        }
    std::fflush(stdout);
    const std::string programFolder = g_programFolder;
    const std::string leagueFolder = g_leagueFolder;
    const std::string seedText = std::to_string(seed);
    const pid_t child = ::fork();
    if (child == 0) {
        const char* childArgs[] = {argv[0], "--change", programFolder.c_str(), leagueFolder.c_str(),
                                   seedText.c_str(), nullptr};
        ::execv("/proc/self/exe", const_cast<char* const*>(childArgs));
        std::_Exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 1;
    return WEXITSTATUS(status);
}
