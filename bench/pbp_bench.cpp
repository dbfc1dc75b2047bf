// Figures of the announcer: what the game log costs a simulated game, and what an event costs
// a quick-simulated game with the logs off.
//
//   pbp_bench [games] [seed]
//
// Plays that many seeded quick games (default 300, seed 1) of a league built by the test-league
// builder with the game logs on, timing every call into the announcer, and prints
// microseconds_per_game_log (per nine innings). Then, with the logs off, it announces every
// event kind many times to a quick game and prints nanoseconds_per_quick_event.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BenchLeague.h"
#include "common/helpers.h"
#include "engine/Game.h"
#include "league/GameCodes.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/startup.h"
#include "platform/random.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/CommentaryPanel.h"

namespace {
constexpr int DEFAULT_GAMES = 300;
constexpr int GAME_NUMBERS = 50;
constexpr int QUICK_ROUNDS = 20000;

// Times every call on its way to the announcer.
class CTimingAnnouncer : public CGameAnnouncer {
public:
    explicit CTimingAnnouncer(CGameAnnouncer* next) : m_next(next) {}

    void Announce(CGameState& game, int code) override {
        const auto start = std::chrono::steady_clock::now();
        m_next->Announce(game, code);
        m_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    void WriteHalfInningHeader(CGameState& game, int half) override {
        const auto start = std::chrono::steady_clock::now();
        m_next->WriteHalfInningHeader(game, half);
        m_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    double Seconds() const { return m_seconds; }

private:
    CGameAnnouncer* m_next;
    double m_seconds = 0;
};
} // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : DEFAULT_GAMES;
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;

    CBenchFolder work("pbp_bench");
    if (!PrepareBenchLeague(work))
        return 1;
    std::vector<CPlayerRecord> records;
    records.reserve(g_allPlayers.size());
    for (const auto& player : g_allPlayers)
        records.push_back(player->Record());
    const int teams = g_league->GetTeamCount();

    CAnnouncer announcer{CommentaryPanel()};
    CTimingAnnouncer timing(&announcer);
    g_gameAnnouncer = &timing;
    g_bulkSimulation = true;
    g_league->m_generateGameLogs = 1;
    SeedRandom(seed);

    double innings = 0;
    for (int i = 0; i < games; ++i) {
        for (std::size_t k = 0; k < records.size(); ++k) {
            g_allPlayers[k]->Record() = records[k];
            g_allPlayers[k]->ClearTransient();
        }
        const int home = 1 + i % teams;
        const int visitors = 1 + (i + 1) % teams;
        auto game = std::make_unique<CGame>(home, visitors, true, true, 1 + i % GAME_NUMBERS);
        if (game->m_ready) {
            game->Play();
            innings += game->m_inning;
        }
    }
    g_gameAnnouncer = &announcer;
    if (innings == 0) {
        std::fprintf(stderr, "pbp_bench: no game could be set up\n");
        return 1;
    }
    std::printf("microseconds_per_game_log %.1f\n", timing.Seconds() * 1e6 / (innings / 9.0));

    // Every kind on a quick game with the logs off: only the announcer's own checks run.
    g_league->m_generateGameLogs = 0;
    auto game = std::make_unique<CGame>(1, 2, true, true, 1);
    std::vector<int> codes;
    for (int kind = 0; kind <= 72; ++kind)
        codes.push_back(kind * 10000 + 1111);
    codes.push_back(EVENT_PAUSE);
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < QUICK_ROUNDS; ++round)
        for (int code : codes)
            announcer.Announce(*game, code);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("nanoseconds_per_quick_event %.1f\n",
                seconds * 1e9 / (static_cast<double>(QUICK_ROUNDS) * static_cast<double>(codes.size())));
    return 0;
}
