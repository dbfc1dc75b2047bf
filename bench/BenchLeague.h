// The league the figure programs play in: a temporary program folder, removed at the end,
// holding a league built by the test-league builder or a copy of a given league folder
// with its program folder's tables; loaded as the start-up loads it.
#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "league/InjuryTable.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/SeasonFeats.h"
#include "platform/digest.h"
#include "platform/paths.h"
#include "setup/TestLeagueBuilder.h"
#include "teamops/PlayerGeneration.h"

class CBenchFolder {
public:
    explicit CBenchFolder(const char* program) : m_program(program) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("korvane-" + m_program + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::fprintf(stderr, "%s: cannot create a temporary folder\n", program);
            std::exit(1);
        }
        m_path = pattern;
    }
    ~CBenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    CBenchFolder(const CBenchFolder&) = delete;
    CBenchFolder& operator=(const CBenchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    const std::string& Program() const { return m_program; }

private:
    std::string m_program;
    std::filesystem::path m_path;
};

// Builds or copies the league into the folder and loads it; false (with the reason on
// stderr) when there is no league of at least two teams with players.
inline bool PrepareBenchLeague(const CBenchFolder& work, const char* leagueFolder = nullptr,
                               const CTestLeagueSpec& spec = CTestLeagueSpec{}) {
    namespace fs = std::filesystem;
    const char* program = work.Program().c_str();
    g_programFolder = work.Path().string() + "/";
    g_specialFeats = std::make_unique<CSpecialFeats>();
    if (leagueFolder == nullptr) {
        if (!BuildTestLeague(spec, "test.lg")) {
            std::fprintf(stderr, "%s: the test league could not be built\n", program);
            return false;
        }
    } else {
        const fs::path league = fs::absolute(leagueFolder).lexically_normal();
        const fs::path programFolder = league.parent_path();
        std::error_code ec;
        if (!fs::is_directory(league, ec)) {
            std::fprintf(stderr, "%s: no league folder %s\n", program, leagueFolder);
            return false;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(programFolder, ec))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), work.Path() / entry.path().filename(), ec);
        const std::string name = league.filename().string();
        fs::copy(league, work.Path() / name, fs::copy_options::recursive, ec);
        if (ec) {
            std::fprintf(stderr, "%s: cannot copy %s: %s\n", program, leagueFolder, ec.message().c_str());
            return false;
        }
        g_leagueFolder = name;
    }
    InvalidatePathCache();
    g_league = std::make_unique<CLeague>();
    g_league->Load();
    ReadInjuryTypes();
    LoadAllPlayers();
    if (g_league->GetTeamCount() < 2 || g_allPlayers.empty()) {
        std::fprintf(stderr, "%s: no league with two teams and players to play\n", program);
        return false;
    }
    return true;
}

// The car2000.lg of the program folder a build assembled: build/program from the source
// folder, or program/ beside the bench's build folder. Empty when there is none.
inline std::string DefaultBenchLeague(const char* argv0) {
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

// Loads the league a bench was given on its command line: "test" for the generated test
// league, else a league folder; empty (no folder given and no DefaultBenchLeague) is said on
// stderr. False when there is no league to play.
inline bool PrepareGivenBenchLeague(const CBenchFolder& work, const std::string& league) {
    if (league.empty()) {
        std::fprintf(stderr, "%s: no league folder given and build/program/car2000.lg not found\n",
                     work.Program().c_str());
        return false;
    }
    return PrepareBenchLeague(work, league == "test" ? nullptr : league.c_str());
}

// The used player slots of the league.
inline std::size_t CountBenchPlayers() {
    std::size_t count = 0;
    for (const auto& player : g_allPlayers)
        count += player && player->m_isEmptySlot == 0 ? 1 : 0;
    return count;
}

// Grows the league to the given number of players with new free agents, each made and stored
// as the program makes one (a veteran without a club, as a release leaves him), then loads the
// league's players again as an opened league's are. False when one could not be made.
inline bool GrowBenchLeague(std::size_t players) {
    for (std::size_t count = CountBenchPlayers(); count < players; ++count)
        if (GenerateRandomPlayer(false) == nullptr)
            return false;
    LoadAllPlayers();
    return true;
}

// The change to the next year on the league as it stands, its season taken as over (no game
// played): ageing and retirements, expired contracts into the pool of free agents, the rookies
// and the amateur draft's order, free agency opened, as the program reaches free agency. False
// when the year did not change.
inline bool ProceedBenchLeagueToNextYear() {
    const int year = g_league->m_year;
    g_league->m_isSeasonOver = 1;
    g_league->ProceedToNextYear();
    return g_league->m_year == year + 1;
}

// Takes "--players N" out of the arguments (argv[0] excluded): N, or 0 when it is not there.
inline std::size_t TakePlayersArgument(int argc, char** argv, std::vector<const char*>& rest) {
    std::size_t players = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--players") == 0 && i + 1 < argc)
            players = static_cast<std::size_t>(std::max(0, std::atoi(argv[++i])));
        else
            rest.push_back(argv[i]);
    }
    return players;
}

// Takes the flag out of the arguments: whether it was there.
inline bool TakeFlag(std::vector<const char*>& args, const char* flag) {
    const auto found = std::find_if(args.begin(), args.end(),
                                    [flag](const char* arg) { return std::strcmp(arg, flag) == 0; });
    if (found == args.end())
        return false;
    args.erase(found);
    return true;
}

// The digest of every file the league folder holds (digest:), then each file's own
// (file_digest: name digest), as season_sim --digest prints them.
inline void PrintLeagueDigests(const CBenchFolder& work) {
    const std::string folder = (work.Path() / g_leagueFolder).string();
    std::printf("digest: %s\n", FormatDigest(FolderDigest(folder)).c_str());
    for (const auto& [name, fileDigest] : FolderDigests(folder))
        std::printf("file_digest: %s %s\n", name.c_str(), FormatDigest(fileDigest).c_str());
}

// The process's CPU seconds so far, user and system.
inline double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The process's peak resident memory so far, in MiB.
inline double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The batting the league's stored totals stand for. The totals hold no runs: a run is a run
// created, (H + BB + HBP) x TB / PA, spread over the plate appearances.
struct CStoredBatting {
    double avg = 0, obp = 0, slg = 0, runsPerPa = 0, homeRunsPerPa = 0, strikeoutsPerPa = 0, walksPerPa = 0;
};

inline CStoredBatting StoredBatting(const CLeague& league) {
    const auto ratio = [](double a, double b) { return b != 0 ? a / b : 0.0; };
    const double atBats = league.m_totalAtBats;
    const double hits = league.m_totalHits;
    const double walks = league.m_totalWalks;
    const double hitByPitch = league.m_totalHitByPitch;
    const double plateAppearances = atBats + walks + hitByPitch;
    const double totalBases =
        hits + league.m_totalDoubles + 2.0 * league.m_totalTriples + 3.0 * league.m_totalHomeRuns;
    CStoredBatting b;
    b.avg = ratio(hits, atBats);
    b.obp = ratio(hits + walks + hitByPitch, plateAppearances);
    b.slg = ratio(totalBases, atBats);
    b.runsPerPa = ratio(ratio((hits + walks + hitByPitch) * totalBases, plateAppearances), plateAppearances);
    b.homeRunsPerPa = ratio(league.m_totalHomeRuns, plateAppearances);
    b.strikeoutsPerPa = ratio(league.m_totalStrikeouts, plateAppearances);
    b.walksPerPa = ratio(walks, plateAppearances);
    return b;
}
