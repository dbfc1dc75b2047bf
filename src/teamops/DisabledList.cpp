// The disabled list of a team: the computer's daily moves of injured players onto it and of
// healed ones off it, and putting one player on it, as the team screens do too.
#include <algorithm>
#include <string>

#include "common/helpers.h"
#include "league/GameCodes.h"
#include "league/Injuries.h"
#include "league/Player.h"
#include "league/Team.h"
#include "teamops/DailyUpkeep.h"

namespace {
// A player put on the list stays there at least this long.
constexpr int DISABLED_LIST_MIN_DAYS = 15;
// Injured players on the roster beyond which even a short injury goes on the list.
constexpr int INJURED_PLAYERS_CROWD = 3;

// A negative count comes only from a damaged or edited record: it counts as 0, so the
// player heals and leaves the list instead of staying on it for ever.
int DaysOf(int16_t count) { return std::max<int>(count, 0); }

void AppendDisabledListLine(CTeam& team, const CPlayer& player, const char* what) {
    team.AppendTeamTransactionNews("1    " + SanitizeName(player.FullName()) + what);
}

bool ShouldGoOnDisabledList(const CPlayer& player, const CTeam& team, int injuredPlayers) {
    const int days = DaysOf(player.m_injuryDays);
    const bool crowded = injuredPlayers >= INJURED_PLAYERS_CROWD && days > 1;
    if (player.m_healthStatus == GAME_STATUS_INJURED)
        return !HasBackupAtPosition(player, team) || days > 7 || crowded;
    return days > 10 || crowded;
}
} // namespace

int CountInjuredPlayers(const CTeam& team) {
    return static_cast<int>(std::count_if(team.m_players.begin(), team.m_players.end(), [](const CPlayer* p) {
        return p->m_healthStatus == GAME_STATUS_INJURED;
    }));
}

bool HasBackupAtPosition(const CPlayer& player, const CTeam& team) {
    return std::any_of(team.m_players.begin(), team.m_players.end(), [&](const CPlayer* other) {
        return other != &player && other->m_position == player.m_position;
    });
}

bool CTeam::PutPlayerOnDisabledList(int playerId) {
    CPlayer* player = playerId != 0 ? FindPlayer(playerId) : nullptr;
    if (player == nullptr || FindSlot(DISABLED_LIST_SLOTS, playerId) >= 0)
        return false;
    const int slot = FindSlot(DISABLED_LIST_SLOTS, 0);
    if (slot < 0)
        return false;
    SetPlayerSlot(slot, playerId);
    RemovePlayerFromLevels(playerId, false);
    RemovePlayerFromStaffAndLineups(playerId);
    player->m_dlDaysLeft = DISABLED_LIST_MIN_DAYS;
    AppendDisabledListLine(*this, *player, " was put on the DL.");
    return true;
}

void CTeam::ManageDisabledList() {
    if (m_isHumanManaged)
        return;
    // Neither a release nor a move to the list changes m_players or anyone's health, so the
    // walk sees the list the caller built and one count serves every player.
    const int injuredPlayers = CountInjuredPlayers(*this);
    for (std::size_t i = 0; i < m_players.size(); ++i) {
        CPlayer& player = *m_players[i];
        const bool hurt =
            player.m_healthStatus == GAME_STATUS_INJURED || player.m_healthStatus == GAME_STATUS_DAY_TO_DAY;
        if (!hurt || DaysOf(player.m_dlDaysLeft) != 0 || FindSlot(DISABLED_LIST_SLOTS, player.m_id) >= 0)
            continue;
        if (player.m_injuryDays == INJURY_DAYS_CAREER)
            ReleasePlayer(player.m_id, true);
        else if (ShouldGoOnDisabledList(player, *this, injuredPlayers))
            PutPlayerOnDisabledList(player.m_id);
    }

    BuildDisabledList();
    for (const CPlayer* player : m_players) {
        if (DaysOf(player->m_injuryDays) != 0 || DaysOf(player->m_dlDaysLeft) != 0)
            continue;
        RemoveFromDisabledList(player->m_id);
        AppendDisabledListLine(*this, *player, " was activated from the DL.");
    }
}
