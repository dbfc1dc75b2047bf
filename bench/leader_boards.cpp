// Figures of the league leaders screen's report: a 40-team league in two leagues (every
// organisation full, half a season of batting and pitching) and one build of a board as the
// screen makes it (teams reloaded, pool, sort, rows, news/ll.txt written). Prints the
// milliseconds of one build and the pool size of each selection (a split group: the last
// split's pool). Runs in a temporary program folder.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/objectlists.h"
#include "leaders/LeaderBoards.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "setup/TestLeagueBuilder.h"

namespace fs = std::filesystem;

namespace {
constexpr int TEAMS = 40;
constexpr int TEAM_GAMES = 81;
constexpr int RUNS = 10;

void GiveSeasonBatting() {
    SeedRandom(7);
    for (const auto& player : g_allPlayers) {
        if (!player || player->m_isEmptySlot)
            continue;
        CSeasonBattingLine& bat = player->m_seasonBatting;
        bat.m_atBats = static_cast<uint16_t>(100 + DrawRawRandom() % 251);
        bat.m_plateAppearances = static_cast<uint16_t>(bat.m_atBats + DrawRawRandom() % 40);
        bat.m_hits = static_cast<uint16_t>(bat.m_atBats * (200 + DrawRawRandom() % 150) / 1000);
        bat.m_avg = static_cast<double>(bat.m_hits) / bat.m_atBats;
        bat.m_homeRuns = static_cast<uint8_t>(DrawRawRandom() % 25);
        // A sixth of it in every month and in the two weeks.
        CBattingLine month{};
        month.m_atBats = static_cast<uint16_t>(bat.m_atBats / 6);
        month.m_plateAppearances = static_cast<uint16_t>(bat.m_plateAppearances / 6);
        month.m_hits = static_cast<uint16_t>(bat.m_hits / 6);
        month.m_avg = month.m_atBats ? static_cast<double>(month.m_hits) / month.m_atBats : 0.0;
        for (CBattingLine& line : player->m_battingByMonth)
            line = month;
        player->m_battingThisWeek = player->m_battingLastWeek = month;
        // Every player has caught a little.
        CFieldingLine& catcher = player->m_fielding[2];
        catcher.m_games = static_cast<uint8_t>(1 + DrawRawRandom() % 80);
        catcher.m_gamesStarted = static_cast<uint8_t>(catcher.m_games / 2);
    }
}

// Pitchers get season innings and an ERA, and each split line innings and an ERA of its own.
void GiveSeasonPitching() {
    for (const auto& player : g_allPlayers) {
        if (!player || player->m_isEmptySlot || !player->m_isPitcher)
            continue;
        CPlayer& p = *player;
        p.m_seasonPitching.m_innings = static_cast<uint16_t>(20 + DrawRawRandom() % 120);
        p.m_seasonPitching.m_era = (150 + DrawRawRandom() % 450) / 100.0;
        for (CPitchingLine* line :
             {&p.m_pitchingVsLeft, &p.m_pitchingVsRight, &p.m_pitchingThisWeek, &p.m_pitchingLastWeek,
              &p.m_pitchingByMonth[0], &p.m_pitchingByMonth[1], &p.m_pitchingByMonth[2],
              &p.m_pitchingByMonth[3], &p.m_pitchingByMonth[4], &p.m_pitchingByMonth[5]}) {
            line->m_innings = static_cast<uint16_t>(DrawRawRandom() % 30);
            line->m_atBats = static_cast<uint16_t>(line->m_innings * 3 + DrawRawRandom() % 10);
            line->m_era = (DrawRawRandom() % 900) / 100.0;
            line->m_avgAgainst = (150 + DrawRawRandom() % 200) / 1000.0;
        }
    }
}

// Milliseconds of one build, and the pool it left.
void Measure(const char* name, const CLeaderSelection& selection) {
    CLeaderBoardWork work;
    work.selection = selection;
    std::vector<CPlayer*> pool;
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < RUNS; ++run)
        BuildLeaderBoards(work, pool);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-28s %8.2f ms per build, pool %zu\n", name, seconds * 1000 / RUNS, pool.size());
}
} // namespace

int main() {
    std::string pattern = (fs::temp_directory_path() / "korvane-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "leader_boards: cannot create a temporary folder\n");
        return 1;
    }
    g_programFolder = pattern + "/";

    CTestLeagueSpec spec;
    spec.m_teamCount = TEAMS;
    spec.m_divisionsPerLeague = 2;
    const bool built = BuildTestLeague(spec, "test.lg");
    if (built) {
        CreateFolder(LeaguePath("news"));
        for (int number = 1; number <= TEAMS; ++number) {
            CTeam team;
            team.Load(number);
            team.m_gamesPlayed = TEAM_GAMES;
            team.Save(number);
        }
        GiveSeasonBatting();
        GiveSeasonPitching();
        g_sortDescending = 1;
        std::printf("leader boards, %d teams, %zu player slots\n", TEAMS, g_allPlayers.size());
        CLeaderSelection combined;
        Measure("AVG, combined", combined);
        CLeaderSelection oneLeague;
        oneLeague.m_leagueFilter = 1;
        Measure("AVG, first league", oneLeague);
        CLeaderSelection everyone;
        everyone.m_qualifyMode = 0;
        Measure("AVG, combined, no minimum", everyone);
        // The weekly and monthly group in September: eight splits, eight pool collections.
        g_league->m_month = 9;
        g_league->m_day = 15;
        g_league->m_weekday = 3;
        CLeaderSelection weekly;
        weekly.m_group = 3;
        Measure("weekly/monthly AVG, Sept.", weekly);
        CLeaderSelection catchers;
        catchers.m_mode = LEADERS_MODE_FIELDING;
        catchers.m_position = 2;
        g_sortFieldingPosition = 2;
        Measure("fielding GS, catcher", catchers);

        g_sortDescending = 0;
        g_league->m_month = 9; // every weekly and monthly list: eight collections
        CLeaderSelection calendarEra;
        calendarEra.m_mode = LEADERS_MODE_PITCHING;
        calendarEra.m_group = 4;
        Measure("ERA, weekly/monthly, Sept.", calendarEra);
        CLeaderSelection againstAvg;
        againstAvg.m_mode = LEADERS_MODE_PITCHING;
        againstAvg.m_group = 3;
        Measure("AVG, vs LHB/RHB", againstAvg);
    } else {
        std::fprintf(stderr, "leader_boards: the league could not be built\n");
    }

    g_league.reset();
    g_allPlayers.clear();
    std::error_code ec;
    fs::remove_all(pattern, ec);
    return built ? 0 : 1;
}
