// Time of the newspaper's game stories: one recap of a one-hit shutout written into a
// temporary league folder (headline, body lines and index record), as the end of a game
// asks for it.
//
//   stories [recaps]
//
// The league is a generated test league; the game is set up by hand between its first two
// teams, the visitors' first pitcher finishing a 3-0 one-hitter.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "BenchLeague.h"
#include "common/randomscript.h"
#include "engine/GameState.h"
#include "league/Team.h"
#include "news/GameRecapStory.h"
#include "news/StoryIndex.h"

int main(int argc, char** argv) {
    const int recaps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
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
    randomtest::Seed(1);

    constexpr int STORIES_PER_SEASON = 500; // a season's worth, then the numbers start again
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < recaps; ++i) {
        if (i % STORIES_PER_SEASON == 0)
            SetStoryCount(0);
        WriteGameStory(GAME_STORY_KIND_RECAP, game, nullptr);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("game recap: %.1f microseconds per story (%d stories)\n", seconds * 1e6 / recaps, recaps);
    return 0;
}
