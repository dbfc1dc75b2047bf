// Figures of league generation: the players and coaches of a 40-team league, and the
// build of the default test league. Runs in a temporary program folder.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "league/Coach.h"
#include "league/CoachGeneration.h"
#include "league/League.h"
#include "league/Player.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "setup/TestLeagueBuilder.h"
#include "teamops/PlayerGeneration.h"

namespace fs = std::filesystem;

namespace {
double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

int main() {
    std::string pattern = (fs::temp_directory_path() / "korvane-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    g_programFolder = pattern + "/";

    auto start = std::chrono::steady_clock::now();
    const bool built = BuildTestLeague(CTestLeagueSpec{}, "test.lg");
    const double fixtureSeconds = SecondsSince(start);

    // 40 teams in a league folder of their own; the program tables of the build above serve.
    g_leagueFolder = "forty.lg";
    CreateFolders(ProgramPath(g_leagueFolder));
    g_league = std::make_unique<CLeague>();
    g_league->m_teamCount = 40;
    g_league->m_year = 2005;
    g_league->m_month = 4;
    g_league->m_day = 1;
    SeedRandom(1);
    start = std::chrono::steady_clock::now();
    const bool players = GenerateLeaguePlayers(40);
    const double playerSeconds = SecondsSince(start);
    start = std::chrono::steady_clock::now();
    const bool coaches = GenerateLeagueCoaches();
    const double coachSeconds = SecondsSince(start);

    std::printf("default test league (4 teams): %.3f s%s\n", fixtureSeconds, built ? "" : " (failed)");
    std::printf("40 teams: players %.3f s (%d written)%s, coaches %.3f s (%d written)%s, together %.3f s\n",
                playerSeconds, ReadPlayerCount(), players ? "" : " (failed)", coachSeconds, ReadCoachCount(),
                coaches ? "" : " (failed)", playerSeconds + coachSeconds);

    g_league.reset();
    g_allPlayers.clear();
    std::error_code ec;
    fs::remove_all(pattern, ec);
    return built && players && coaches ? 0 : 1;
}
