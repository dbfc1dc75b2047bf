// Figures of the league-leader ranks that a displayed game computes behind its wait panel:
// a 40-team league in two leagues (every organisation full, players with half a season of
// statistics) ranked again and again; prints the milliseconds of one computation and how
// many ranks it placed. Runs in a temporary program folder.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/GameState.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "setup/TestLeagueBuilder.h"
#include "stats/PlayerStatistics.h"

namespace fs = std::filesystem;

namespace {
constexpr int TEAMS = 40;
constexpr int TEAM_GAMES = 81;
constexpr int RUNS = 20;

// Half a season for every player: batters between 100 and 350 at-bats, pitchers between 10
// and 40 games, values spread so that ties are few but not absent.
void GiveSeasonStatistics() {
    SeedRandom(7);
    for (const auto& player : g_allPlayers) {
        if (!player || player->m_isEmptySlot)
            continue;
        CSeasonBattingLine& bat = player->m_seasonBatting;
        bat.m_atBats = static_cast<uint16_t>(100 + DrawRawRandom() % 251);
        bat.m_hits = static_cast<uint16_t>(bat.m_atBats * (200 + DrawRawRandom() % 150) / 1000);
        bat.m_avg = static_cast<double>(bat.m_hits) / bat.m_atBats;
        bat.m_doubles = static_cast<uint8_t>(DrawRawRandom() % 30);
        bat.m_homeRuns = static_cast<uint8_t>(DrawRawRandom() % 25);
        bat.m_rbi = static_cast<uint8_t>(DrawRawRandom() % 70);
        if (player->m_isPitcher == 0)
            continue;
        CSeasonPitchingLine& pitch = player->m_seasonPitching;
        pitch.m_games = static_cast<uint8_t>(10 + DrawRawRandom() % 31);
        pitch.m_innings = static_cast<uint16_t>(20 + DrawRawRandom() % 120);
        pitch.m_era = (150 + DrawRawRandom() % 450) / 100.0;
        pitch.m_wins = static_cast<uint8_t>(DrawRawRandom() % 12);
        pitch.m_losses = static_cast<uint8_t>(DrawRawRandom() % 12);
        pitch.m_saves = static_cast<uint8_t>(DrawRawRandom() % 20);
    }
}
} // namespace

int main() {
    std::string pattern = (fs::temp_directory_path() / "korvane-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "leader_ranks: cannot create a temporary folder\n");
        return 1;
    }
    g_programFolder = pattern + "/";

    CTestLeagueSpec spec;
    spec.m_teamCount = TEAMS;
    spec.m_divisionsPerLeague = 2;
    const bool built = BuildTestLeague(spec, "test.lg");
    if (built) {
        for (int number = 1; number <= TEAMS; ++number) {
            CTeam team;
            team.Load(number);
            team.m_gamesPlayed = TEAM_GAMES;
            team.Save(number);
        }
        GiveSeasonStatistics();

        CPlayerStatistics statistics;
        CGameState game;
        const auto start = std::chrono::steady_clock::now();
        for (int run = 0; run < RUNS; ++run)
            statistics.ComputeLeagueLeaderRanks(game);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        int placed = 0;
        for (const auto& player : g_allPlayers)
            for (int16_t rank : player->m_leaderRanks)
                placed += rank != 0 ? 1 : 0;
        std::printf("leader ranks, %d teams, %zu player slots: %.2f ms per computation, %d ranks placed\n",
                    TEAMS, g_allPlayers.size(), seconds * 1000 / RUNS, placed);
    } else {
        std::fprintf(stderr, "leader_ranks: the league could not be built\n");
    }

    g_league.reset();
    g_allPlayers.clear();
    std::error_code ec;
    fs::remove_all(pattern, ec);
    return built ? 0 : 1;
}
