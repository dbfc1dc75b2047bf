// The warm-up rule: relievers of a side the user manages must warm up in the bullpen before
// they pitch well, and one kept throwing there too long tires before he comes in.
#include "engine/GameState.h"
#include "league/Player.h"

namespace {
constexpr int WARM_FROM = 3;
constexpr int WARM_TO = 9;
constexpr int OVERWORKED = 10;
constexpr int OVERWORKED_PITCH_LIMIT = 15;
} // namespace

void CGameState::UpdateBullpenWarmUp() {
    if (!m_warmUpRule)
        return;
    CTeam* const current = m_currentTeam;
    for (int team : {VISITORS, HOME}) {
        const int control = CONTROL_SUBSTITUTIONS * 2 + team;
        if (!m_teams[team] || (m_humanControl[control] == 0 && m_savedHumanControl[control] == 0))
            continue;
        CTeam& side = *m_teams[team];
        m_currentTeam = &side;
        for (CPlayer* player : side.m_players) {
            const int status = player->m_healthStatus;
            if (status != GAME_STATUS_AVAILABLE && status != GAME_STATUS_TIRED &&
                status != GAME_STATUS_DAY_TO_DAY)
                continue;
            if (player->m_isWarmingUp)
                ++player->m_warmUpCount;
            else if (player->m_warmUpCount > 0)
                --player->m_warmUpCount;
            player->m_isWarmedUp = player->m_warmUpCount >= WARM_FROM && player->m_warmUpCount <= WARM_TO;
            if (player->m_warmUpCount >= OVERWORKED)
                player->m_pitchLimit = OVERWORKED_PITCH_LIMIT;
            else
                ComputePitchLimit(*player);
        }
        // The pitcher on the mound stays loose by pitching.
        if (CPlayer* mound = side.m_fielders[0]) {
            if (mound->m_warmUpCount > WARM_FROM)
                mound->m_isWarmedUp = 1;
            else
                ++mound->m_warmUpCount;
        }
    }
    m_currentTeam = current;
}
