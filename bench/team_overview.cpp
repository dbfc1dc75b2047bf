// Speed of the team overview's right half on a built test league: team 1's players get full
// game logs (200 batting and 130 pitching entries, dated within the last days, so the line of
// the week reads back through them), and the figures are the milliseconds of one whole
// overview draw (schedule days, logos, form, both lists) and of one recent-form pass over the
// organisation. Drawn into a software back buffer without fonts (text measured, not rasterised).
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "BenchLeague.h"
#include "common/helpers.h"
#include "league/Team.h"
#include "teamscreens/TeamOverviewScreen.h"
#include "ui/display.h"

namespace {
using CClock = std::chrono::steady_clock;

void FillLogs(CTeam& team) {
    int game = 0;
    for (CPlayer* player : team.m_players) {
        while (player->BattingLogCount() < CPlayerRecord::BATTING_LOG_SIZE) {
            CBattingLogEntry& entry = player->AppendBattingLogEntry();
            entry.m_atBats = static_cast<uint8_t>(3 + RandomInt(3));
            entry.m_hits = static_cast<uint8_t>(RandomInt(4));
            entry.m_rbi = static_cast<uint8_t>(RandomInt(3));
            entry.m_homeRuns = static_cast<uint8_t>(RandomInt(2));
            entry.m_day = static_cast<uint8_t>(1 + game++ % 5);
            entry.m_month = 5;
            entry.m_opponent = 2;
        }
        while (player->PitchingLogCount() < CPlayerRecord::PITCHING_LOG_SIZE) {
            CPitchingLogEntry& entry = player->AppendPitchingLogEntry();
            entry.m_innings = static_cast<uint8_t>(1 + RandomInt(8));
            entry.m_earnedRuns = static_cast<uint8_t>(RandomInt(5));
            entry.m_decision = static_cast<uint8_t>(RandomInt(4));
            entry.m_day = static_cast<uint8_t>(1 + game++ % 5);
            entry.m_month = 5;
            entry.m_opponent = 2;
        }
    }
}

template <typename Action> double MillisecondsPerRun(int runs, Action action) {
    const CClock::time_point start = CClock::now();
    for (int i = 0; i < runs; ++i)
        action();
    return std::chrono::duration<double, std::milli>(CClock::now() - start).count() / runs;
}
} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    CBenchFolder work("team_overview");
    if (!PrepareBenchLeague(work))
        return 1;
    g_backBuffer = CreateSystemSurface(1024, 768);
    g_league->m_dayNumber = 125; // May 5
    CTeam team;
    team.Load(1);
    team.BuildOrganizationList();
    FillLogs(team);
    CTeamOverviewScreen screen(team);
    const double draw = MillisecondsPerRun(runs, [&screen] { screen.Draw(); });
    const double form = MillisecondsPerRun(runs, [&screen] { screen.UpdateRecentForm(); });
    std::printf("team_overview: %zu players with full logs, %d runs\n", team.m_players.size(), runs);
    std::printf("  overview draw:      %8.3f ms\n", draw);
    std::printf("  recent form update: %8.3f ms\n", form);
    g_backBuffer.reset();
    return 0;
}
