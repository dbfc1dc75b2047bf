// Time of the newspaper's game stories written into a temporary league folder (headline,
// body lines and index record), as the end of a game asks for them: the recap of a
// one-hit shutout, a big hitting game and a three-homer game.
//
//   stories [stories of each kind] [paragraphs]
//
// The league is a generated test league; the game is set up by hand between its first two
// teams, the visitors' first pitcher finishing a 3-0 one-hitter, their first batter
// having gone 5 for 5 with two doubles and three home runs. Then the season paragraph of the
// honour, award and injury stories, whose league-leader ranking reads every team, on a
// 40-team league with half a season of statistics.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "BenchLeague.h"
#include "common/randomscript.h"
#include "engine/GameState.h"
#include "league/League.h"
#include "league/Team.h"
#include "news/BigGameStory.h"
#include "news/GameRecapStory.h"
#include "news/SeasonParagraph.h"
#include "news/StoryIndex.h"
#include "news/StoryKit.h"
#include "news/ThreeHomerStory.h"
#include "platform/random.h"

namespace {
constexpr int PARAGRAPH_TEAMS = 40;

// Half a season for every player, so that every category has its leaders.
void GiveSeasonStatistics() {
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
        bat.m_rbi = static_cast<uint8_t>(DrawRawRandom() % 70);
        CSeasonPitchingLine& pitch = player->m_seasonPitching;
        if (player->m_isPitcher == 0)
            continue;
        pitch.m_games = static_cast<uint8_t>(10 + DrawRawRandom() % 31);
        pitch.m_innings = static_cast<uint16_t>(20 + DrawRawRandom() % 120);
        pitch.m_era = (150 + DrawRawRandom() % 450) / 100.0;
        pitch.m_wins = static_cast<uint8_t>(DrawRawRandom() % 12);
    }
}

// Milliseconds per season paragraph of a batter, ranking included.
bool TimeSeasonParagraphs(int paragraphs) {
    CBenchFolder work("stories");
    CTestLeagueSpec spec;
    spec.m_teamCount = PARAGRAPH_TEAMS;
    spec.m_divisionsPerLeague = 2;
    if (!PrepareBenchLeague(work, nullptr, spec))
        return false;
    for (int number = 1; number <= PARAGRAPH_TEAMS; ++number) {
        CTeam team;
        team.Load(number);
        team.m_gamesPlayed = 81;
        team.Save(number);
    }
    GiveSeasonStatistics();
    CPlayer* batter = nullptr;
    for (const auto& player : g_allPlayers)
        if (player && !player->m_isEmptySlot && player->m_isPitcher == 0) {
            batter = player.get();
            break;
        }
    if (batter == nullptr)
        return false;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < paragraphs; ++i) {
        StorySeasonParagraph(*batter, 1);
        DiscardStoryBody();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("season paragraph, %d teams: %.2f ms per paragraph (%d paragraphs)\n", PARAGRAPH_TEAMS,
                seconds * 1000 / paragraphs, paragraphs);
    return true;
}
} // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    CBenchFolder work("stories");
    if (!PrepareBenchLeague(work))
        return 1;
    CGameState game;
    for (int side : {0, 1}) {
        game.m_teams[side] = std::make_unique<CTeam>();
        game.m_teams[side]->Load(side + 1);
        game.m_teams[side]->BuildActiveRosterList();
    }
    for (CPlayer* player : game.m_teams[0]->m_players) {
        if (player->m_isPitcher != 0) {
            game.m_winningPitcher = player;
            break;
        }
    }
    if (game.m_winningPitcher == nullptr) {
        std::fprintf(stderr, "stories: the visitors have no pitcher\n");
        return 1;
    }
    CPitchingLine& line = game.m_winningPitcher->m_gamePitching;
    line.m_hits = 1;
    line.m_strikeouts = 8;
    line.m_walks = 2;
    line.m_battersFaced = 30;
    game.m_runs[0] = 3;
    game.m_hits[0] = 9;
    game.m_firstBaserunner[1] = {game.m_teams[1]->m_players.front()->m_id, 6, 1, 1};

    CPlayer* batter = nullptr;
    for (CPlayer* player : game.m_teams[0]->m_players) {
        if (player->m_isPitcher == 0) {
            batter = player;
            break;
        }
    }
    if (batter == nullptr) {
        std::fprintf(stderr, "stories: the visitors have no batter\n");
        return 1;
    }
    const int pitcherId = game.m_teams[1]->m_players.front()->m_id;
    constexpr int KINDS[] = {2, 4, 4, 2, 4}; // double, home run ...
    CBattingLine& bat = batter->m_gameBatting;
    bat.m_atBats = 5;
    bat.m_hits = 5;
    bat.m_doubles = 2;
    bat.m_homeRuns = 3;
    bat.m_runs = 4;
    bat.m_rbi = 6;
    for (int i = 1; i <= 5; ++i) {
        CAtBatLogEntry& entry = batter->m_gameAtBatLog[i];
        entry.m_inning = 2 * i - 1;
        entry.m_hitKind = KINDS[i - 1];
        entry.m_pitcherId = pitcherId;
        entry.m_sector = i;
        entry.m_distance = 380 + 10 * i;
        entry.m_runsOnPlay = i % 3 + 1;
    }
    randomtest::Seed(1);

    constexpr int STORIES_PER_SEASON = 500; // a season's worth, then the numbers start again
    auto time = [&](const char* name, auto write) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i) {
            if (i % STORIES_PER_SEASON == 0)
                SetStoryCount(0);
            write();
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%s: %.1f microseconds per story (%d stories)\n", name, seconds * 1e6 / count, count);
    };
    time("game recap", [&] { WriteGameStory(GAME_STORY_KIND_RECAP, game, nullptr); });
    time("big hitting game", [&] { WriteBigGameStory(GAME_STORY_KIND_BIG_GAME, game, *batter); });
    time("three-homer game", [&] { WriteThreeHomerStory(game, *batter); });
    return TimeSeasonParagraphs(argc > 2 ? std::max(1, std::atoi(argv[2])) : 20) ? 0 : 1;
}
