// Time of the newspaper's game stories written into a temporary league folder (headline,
// body lines and index record), as the end of a game asks for them: the recap of a
// one-hit shutout, a big hitting game and a three-homer game.
//
//   stories [stories of each kind]
//
// The league is a generated test league; the game is set up by hand between its first two
// teams, the visitors' first pitcher finishing a 3-0 one-hitter, their first batter
// having gone 5 for 5 with two doubles and three home runs.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "BenchLeague.h"
#include "common/randomscript.h"
#include "engine/GameState.h"
#include "league/Team.h"
#include "news/BigGameStory.h"
#include "news/GameRecapStory.h"
#include "news/StoryIndex.h"
#include "news/ThreeHomerStory.h"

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
    return 0;
}
