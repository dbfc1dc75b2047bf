// Speed of the game screen's drawing on the 1024 x 768 software back buffer: the whole screen
// (lineup, both cards, eight fielders, three runners, the mound, menu and line score) with the
// translucent panels on and off, and the line score alone as plays redraw it. Without a
// window nothing is presented and the texts are laid out without the screen fonts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamescreen/GameScreen.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/surface.h"
#include "ui/display.h"
#include "ui/drawing.h"

namespace {

class CDrawnGame {
public:
    CDrawnGame() {
        if (!g_backBuffer)
            g_backBuffer = CreateSystemSurface(1024, 768);
        if (!g_panelTexture)
            g_panelTexture = CreateSystemSurface(256, 256);
        m_game.m_park = std::make_unique<CPark>();
        for (int p = 0; p < PARK_POINT_COUNT; ++p) {
            m_game.m_park->m_screenPoints[0][p] = static_cast<int16_t>(180 + 25 * p);
            m_game.m_park->m_screenPoints[1][p] = static_cast<int16_t>(120 + 18 * p);
        }
        for (int team = 0; team < 2; ++team) {
            auto side = std::make_unique<CTeam>();
            side->SetName(team == 0 ? "Visitors" : "Homers");
            for (int slot = 0; slot < 10; ++slot) {
                auto player = std::make_unique<CPlayer>();
                player->m_id = team * 20 + slot + 1;
                player->SetFirstName("First");
                player->SetLastName("Player" + std::to_string(slot));
                player->m_bats = 'R';
                player->m_throws = 'R';
                side->m_players.push_back(player.get());
                side->m_fielders[slot] = player.get();
                if (slot > 0)
                    side->m_gameLineup[slot] =
                        CGameLineupEntry{static_cast<int16_t>(player->m_id),
                                         static_cast<uint8_t>(slot + 1 > 9 ? 9 : slot + 1)};
                m_players.push_back(std::move(player));
            }
            m_game.m_teams[team] = std::move(side);
        }
        m_game.m_battingTeam = 0;
        m_game.m_fieldingTeam = 1;
        m_game.m_inning = 7;
        m_game.m_pitcher = m_game.m_teams[1]->m_fielders[0];
        m_game.m_batter = m_game.m_teams[0]->m_fielders[3];
        m_game.m_runnerOnFirst = m_game.m_teams[0]->m_fielders[4];
        m_game.m_runnerOnSecond = m_game.m_teams[0]->m_fielders[5];
        m_game.m_runnerOnThird = m_game.m_teams[0]->m_fielders[6];
        m_game.m_screenMode = GAME_MODE_OFFENSIVE_STRATEGY;
    }
    CGameState m_game;
    std::vector<std::unique_ptr<CPlayer>> m_players;
};

void BM_FullDraw(benchmark::State& state) {
    CDrawnGame drawn;
    CDisplayedGameScreen screen;
    const bool translucent = g_useDirect3D;
    g_useDirect3D = state.range(0) != 0;
    for (auto _ : state)
        screen.DrawGameScreen(drawn.m_game);
    g_useDirect3D = translucent;
}
BENCHMARK(BM_FullDraw)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_LineScore(benchmark::State& state) {
    CDrawnGame drawn;
    CDisplayedGameScreen screen;
    for (auto _ : state)
        screen.DrawLineScore(drawn.m_game);
}
BENCHMARK(BM_LineScore)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
