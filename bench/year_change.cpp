// What the change to the next year costs a league: CPU and wall time of Proceed to Next Year,
// the process's resident memory after opening the league and its peak during the change, and
// the largest size undo.jnl reached.
//   year_change [league folder] [--players N] [--seed S] [--kills K]   (the default league, as it
//   is, 1, none)
// The league's regular season is played to its end first when the season is not over (the
// season then ends there, without its postseason), and --players then grows it to N players:
// the extra ones new free agents, made and stored as the program makes a free agent, as a
// release leaves them. The change itself runs in a fresh
// process that opens the prepared league as the program does (its memory is the league's, not
// the season's), and prints the digest of players.dat after it: a change made cheaper leaves
// the same file. --kills then runs it K times more, each on a fresh copy of the prepared league
// and ended by SIGKILL at a moment spread evenly over its wall time, rolls the copy back as the
// program's start-up does and checks that it holds, byte for byte, the league before the change
// or after it (a line for each kill; exit 1 when one does not).
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchLeague.h"
#include "league/InjuryTable.h"
#include "league/League.h"
#include "league/LeagueCheck.h"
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
// ready, when not negative, is told when the change begins (a byte written to it).
int RunChange(const std::string& programFolder, const std::string& leagueFolder, unsigned seed, int ready) {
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
    if (ready >= 0 && (::write(ready, "!", 1) != 1 || ::close(ready) != 0))
        return 1;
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
    // A change about to be killed ends with its step: the kills spread over the change alone.
    if (ready >= 0)
        return 0;
    const std::optional<std::string> bytes = ReadWholeFile(players);
    std::printf("players.dat after: %.1f MB, digest %s\n", static_cast<double>(GetFileSize(players)) / 1e6,
                bytes ? FormatDigest(DigestBytes(bytes->data(), bytes->size())).c_str() : "(unreadable)");
    return 0;
}
// Starts this program on the prepared league's change of year; -1 when it could not be started.
// ready, when not negative, is the pipe's end the change tells when it begins (quiet: its figures
// not printed).
pid_t StartChange(const char* argv0, const std::string& programFolder, const std::string& leagueFolder,
                  const std::string& seed, int ready = -1) {
    std::fflush(stdout);
    const std::string readyText = std::to_string(ready);
    const pid_t child = ::fork();
    if (child == 0) {
        if (ready >= 0 && std::freopen("/dev/null", "w", stdout) == nullptr)
            std::_Exit(127);
        const char* childArgs[] = {argv0, "--change", programFolder.c_str(), leagueFolder.c_str(), seed.c_str(),
                                   readyText.c_str(), nullptr};
        ::execv("/proc/self/exe", const_cast<char* const*>(childArgs));
        std::_Exit(127);
    }
    return child;
}

// The exit code of the child, or -1 when it did not exit by itself.
int WaitFor(pid_t child) {
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Kills the change of year at `kills` moments and checks each rolled-back folder; false when one
// was neither as before nor as after the change.
bool TryKills(const char* argv0, int kills, const std::string& programFolder, const std::string& leagueFolder,
              const std::string& seed) {
    namespace fs = std::filesystem;
    const std::string folder = programFolder + leagueFolder;
    const std::string pristine = programFolder + leagueFolder + ".before";
    fs::copy(folder, pristine, fs::copy_options::recursive);
    const auto restore = [&] {
        fs::remove_all(folder);
        fs::copy(pristine, folder, fs::copy_options::recursive);
    };
    const std::map<std::string, uint64_t> before = FolderDigests(folder);
    // The change's own time: from its beginning to the end of its process.
    const auto begin = [&](std::chrono::steady_clock::time_point* began) {
        int ends[2];
        if (::pipe(ends) != 0)
            return pid_t{-1};
        const pid_t child = StartChange(argv0, programFolder, leagueFolder, seed, ends[1]);
        ::close(ends[1]);
        char byte = 0;
        const bool told = ::read(ends[0], &byte, 1) == 1;
        *began = std::chrono::steady_clock::now();
        ::close(ends[0]);
        return told ? child : -child;
    };
    std::chrono::steady_clock::time_point start;
    if (WaitFor(begin(&start)) != 0)
        return false;
    const double whole = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::map<std::string, uint64_t> after = FolderDigests(folder);
    bool ok = before != after;
    int undone = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        restore();
        const double at = whole * kill / (kills + 1);
        std::chrono::steady_clock::time_point began;
        const pid_t child = begin(&began);
        if (child <= 0) {
            WaitFor(-child);
            return false;
        }
        std::this_thread::sleep_until(began + std::chrono::duration<double>(at));
        ::kill(child, SIGKILL);
        const bool finished = WaitFor(child) == 0;
        const std::string message = RecoverInterruptedStep(folder);
        const std::map<std::string, uint64_t> now = FolderDigests(folder);
        const char* state = now == before ? "as before" : now == after ? "as after" : "NEITHER";
        undone += message.empty() ? 0 : 1;
        std::printf("kill %d at %.3f s of %.3f%s: %s%s%s\n", kill, at, whole, finished ? " (had finished)" : "",
                    state, message.empty() ? "" : ", rolled back: ", message.c_str());
        if (now != before && now != after) {
            ok = false;
            for (const auto& [name, digest] : now) {
                const auto b = before.find(name);
                const auto a = after.find(name);
                if ((b == before.end() || b->second != digest) && (a == after.end() || a->second != digest))
                    std::printf("  %s is neither as before nor as after\n", name.c_str());
            }
        }
    }
    std::printf("kills: %d, rolled back %d, %s\n", kills, undone, ok ? "every folder as before or after" : "FAILED");
    fs::remove_all(pristine);
    return ok;
}
} // namespace

int main(int argc, char** argv) {
    std::vector<const char*> args;
    std::size_t players = 0;
    unsigned seed = 1;
    int kills = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--change") == 0 && i + 4 < argc)
            return RunChange(argv[i + 1], argv[i + 2], static_cast<unsigned>(std::atoi(argv[i + 3])),
                             std::atoi(argv[i + 4]));
        if (std::strcmp(argv[i], "--players") == 0 && i + 1 < argc)
            players = static_cast<std::size_t>(std::max(0, std::atoi(argv[++i])));
        else if (std::strcmp(argv[i], "--kills") == 0 && i + 1 < argc)
            kills = std::max(0, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc)
            seed = static_cast<unsigned>(std::max(0, std::atoi(argv[++i])));
        else
            args.push_back(argv[i]);
    }
    const std::string league = !args.empty() ? args[0] : DefaultBenchLeague(argv[0]);
    CBenchFolder work("year_change");
    if (!PrepareGivenBenchLeague(work, league))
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
    const std::string programFolder = g_programFolder;
    const std::string leagueFolder = g_leagueFolder;
    const std::string seedText = std::to_string(seed);
    if (kills > 0) {
        namespace fs = std::filesystem;
        // The measured change runs on a copy: the prepared league stays for the kills.
        const std::string copy = leagueFolder + ".measured";
        fs::copy(programFolder + leagueFolder, programFolder + copy, fs::copy_options::recursive);
        if (WaitFor(StartChange(argv[0], programFolder, copy, seedText)) != 0)
            return 1;
        return TryKills(argv[0], kills, programFolder, leagueFolder, seedText) ? 0 : 1;
    }
    return WaitFor(StartChange(argv[0], programFolder, leagueFolder, seedText)) == 0 ? 0 : 1;
}
