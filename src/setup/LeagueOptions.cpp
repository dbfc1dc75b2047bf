// Established players and the era's rotation size.
#include "setup/LeagueOptions.h"

#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"

namespace {
constexpr int ESTABLISHED_PLATE_APPEARANCES = 300;
constexpr int ESTABLISHED_GAMES_STARTED = 10;
constexpr int ESTABLISHED_RELIEF_INNINGS = 24;

bool IsEstablished(const CPlayer& player) {
    if (g_league->m_isReplayMode == 0)
        return true;
    // Tested before the role, so a pitcher with enough plate appearances passes too; 301 is
    // enough, 300 is not.
    if (player.m_previousSeasonBatting.m_plateAppearances > ESTABLISHED_PLATE_APPEARANCES)
        return true;
    // A starter is judged by his starts alone: 9 of them fail, however many innings he pitched.
    if (player.m_pitcherRole == 1)
        return player.m_previousSeasonPitching.m_gamesStarted >= ESTABLISHED_GAMES_STARTED;
    // A player whose role is below 1 has only the plate appearances to pass by.
    return player.m_pitcherRole > 1 && player.m_previousSeasonPitching.m_innings > ESTABLISHED_RELIEF_INNINGS;
}
} // namespace

void MarkEstablishedPlayers() {
    for (const auto& player : g_allPlayers)
        if (player)
            player->m_isGeneratedProspect = IsEstablished(*player) ? 1 : 0;
}

bool ApplyEraRotationSize() {
    // Only the low byte is kept: 260 would give 4.
    const auto rotationSize = static_cast<uint8_t>(g_league->m_era->m_typicalRotation & 0xFF);
    bool saved = true;
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        if (team.m_rotationSize == rotationSize)
            continue; // a team that has it already is not written
        team.m_rotationSize = rotationSize;
        // Save stands first in the expression; after an earlier failure, the other order would
        // skip it by short-circuit.
        saved = team.Save(number) && saved;
    }
    return saved;
}
