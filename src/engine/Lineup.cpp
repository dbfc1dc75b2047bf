// The game lineup of a team during a game: the two primitives every substitution goes
// through (a player into a batting-order slot; another position for a slot's player), the
// small lineup questions, the searches for a substitute at a position, and the filling of
// the holes that injured regulars leave in a computer lineup at set-up.
#include "common/helpers.h"
#include "common/objectlists.h"
#include "engine/Game.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/sortpredicates.h"

namespace {
bool IsRegularSeason() { return !g_league || g_league->m_isPostseason == 0; }

// Only these may enter a game; a removed, ejected or injured player never comes back.
bool CanEnterGame(const CPlayer& player) {
    return player.m_healthStatus == GAME_STATUS_AVAILABLE || player.m_healthStatus == GAME_STATUS_TIRED ||
           player.m_healthStatus == GAME_STATUS_DAY_TO_DAY;
}

bool IsAvailableOrDayToDay(const CPlayer& player) {
    return player.m_healthStatus == GAME_STATUS_AVAILABLE || player.m_healthStatus == GAME_STATUS_DAY_TO_DAY;
}

// The defensive rating at a position code; the designated hitter and codes outside the
// field have none (m_defense[10] holds passed balls).
int DefenseAt(const CPlayer& player, int position) {
    return position >= 0 && position <= 9 ? player.m_defense[position] : 0;
}

int CountEntriesHolding(const CTeam& team, int position) {
    int count = 0;
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
        count += LineupSlot(team, slot).m_position == position ? 1 : 0;
    return count;
}

// Of an entry with a player: a position that leaves some position of the field open when it
// is the only thing the entry could give up (none, a pinch position, a position held twice,
// or the designated hitter in a game without him).
bool HoldsNoNeededPosition(const CTeam& team, int slot, bool useDH) {
    const int position = LineupSlot(team, slot).m_position;
    return position == 0 || position == POSITION_PINCH_HITTER || position == POSITION_PINCH_RUNNER ||
           (position == POSITION_DESIGNATED_HITTER && !useDH) ||
           (position >= POSITION_PITCHER && position <= POSITION_DESIGNATED_HITTER &&
            CountEntriesHolding(team, position) > 1);
}

// The players of the list that pass the test, best overall value first.
template <class Test> void CollectByOverallValue(CTeam& team, Test test) {
    team.m_candidates.clear();
    for (CPlayer* player : team.m_players)
        if (test(*player))
            team.m_candidates.push_back(player);
    g_sortDescending = 1;
    ShellSortObjects(team.m_candidates, ComparePlayersOverallValue);
}

// The newcomer takes over the base and the responsible pitcher of the runner he replaces.
// Only that runner's: a hurt runner left standing on another base (nobody could replace
// him) keeps it, so no player ever stands on two bases.
void TakeOverRunnersBase(CGameState& game, CPlayer& player, const CPlayer* previous) {
    CPlayer** replaced = nullptr;
    for (CPlayer** base : {&game.m_runnerOnFirst, &game.m_runnerOnSecond, &game.m_runnerOnThird})
        if (previous != nullptr && *base == previous)
            replaced = base;
    if (replaced != nullptr) {
        player.m_responsiblePitcher = (*replaced)->m_responsiblePitcher;
        *replaced = &player;
    }
}

// The depth chart of the batting team's opponent: with or without the designated hitter,
// against the hand of the batting team's pitcher (none counts as right-handed).
int GameDepthChart(const CGameState& game) {
    const CTeam* batting = game.m_teams[game.m_battingTeam == HOME ? HOME : VISITORS].get();
    const CPlayer* pitcher = batting != nullptr ? batting->m_fielders[0] : nullptr;
    const bool leftHander = pitcher != nullptr && pitcher->m_throws == 'L';
    return (leftHander ? 2 : 0) + (game.m_useDH ? 1 : 0);
}

// A farm team reads the chart against the hand of the other team's pitcher; -1 while that
// team has no pitcher in its lineup yet.
int MinorLeagueDepthChart(const CGameState& game) {
    const CTeam* other = game.m_teams[game.m_currentTeam == game.m_teams[HOME].get() ? VISITORS : HOME].get();
    const CPlayer* pitcher = other != nullptr ? other->m_fielders[0] : nullptr;
    if (pitcher == nullptr)
        return -1;
    return (pitcher->m_throws == 'L' ? 2 : 0) + 1;
}

// Utility entries 2..4 of the position's row: the first listed and available, and (when
// asked) not yet in the lineup (a farm team does not ask).
int FindUtilityPlayer(const CGameState& game, int position, bool notInLineup) {
    const CTeam& team = *game.m_currentTeam;
    const int chart = game.IsMinorLeague() ? MinorLeagueDepthChart(game) : GameDepthChart(game);
    if (chart < 0)
        return 0;
    notInLineup = notInLineup && !game.IsMinorLeague();
    for (int e = 2; e < DEPTH_CHART_ENTRIES; ++e) {
        const CDepthChartEntry* entry = team.DepthChartEntry(chart, position, e);
        const CPlayer* player =
            entry != nullptr && entry->m_playerId != 0 ? team.FindPlayer(entry->m_playerId) : nullptr;
        if (player != nullptr && player->m_healthStatus == GAME_STATUS_AVAILABLE &&
            (!notInLineup || !IsPlayerInLineup(player->m_id, &team)))
            return player->m_id;
    }
    return 0;
}

} // namespace

// ---- The primitives --------------------------------------------------------------------

void CGameState::PutPlayerInLineup(int slot, int playerId, int position, CTeam& team, int teamIndex) {
    if (slot < 0 || slot >= LINEUP_SLOTS || position < POSITION_PITCHER || position > POSITION_PINCH_RUNNER ||
        teamIndex < 0 || teamIndex > 1)
        return;
    CPlayer* player = playerId != 0 ? team.FindPlayer(playerId) : nullptr;
    if (player == nullptr || IsPlayerInLineup(playerId, &team) || !CanEnterGame(*player) ||
        (position == POSITION_DESIGNATED_HITTER && !m_useDH))
        return;

    CPlayer* previous = FindLineupPlayer(team, slot);
    if (previous != nullptr && !m_settingUp && previous->m_healthStatus != GAME_STATUS_INJURED &&
        previous->m_healthStatus != GAME_STATUS_EJECTED)
        previous->m_healthStatus = GAME_STATUS_REMOVED;
    // A hurt runner's entry emptied for the lineup screen: he is the one being replaced.
    if (LineupSlot(team, slot).m_playerId == 0 && m_injuryStoppage && teamIndex == m_battingTeam)
        for (CPlayer* runner : {m_runnerOnFirst, m_runnerOnSecond, m_runnerOnThird})
            if (runner != nullptr && runner->m_healthStatus == GAME_STATUS_INJURED)
                previous = runner;

    player->m_healthStatus = GAME_STATUS_IN_GAME;
    LineupSlot(team, slot) = CGameLineupEntry{static_cast<int16_t>(playerId), static_cast<uint8_t>(position)};
    if (position != POSITION_PINCH_HITTER && position != POSITION_PINCH_RUNNER)
        for (int other = 0; other < LINEUP_SLOTS; ++other)
            if (other != slot && LineupSlot(team, other).m_position == position)
                LineupSlot(team, other).m_position = 0;

    player->m_gamePosition = static_cast<uint8_t>(position);
    player->m_gamePositions[0] = static_cast<int16_t>(position);

    // A farm game counts the game only in the farm line of its level.
    const bool minor = IsMinorLeague();
    const bool regularSeason = IsRegularSeason() && !minor;
    if (minor && !m_settingUp)
        CountMinorLeagueBatterGame(*player);
    if (regularSeason && position < POSITION_DESIGNATED_HITTER)
        ++player->m_fielding[position].m_games;
    if (!minor)
        ++player->m_battingThisWeek.m_games;
    if (regularSeason) {
        ++player->m_seasonBatting.m_games;
        ++(teamIndex == HOME ? player->m_battingHome : player->m_battingAway).m_games;
        ++player->m_battingByMonth[CurrentMonthIndex()].m_games;
    }
    if (position <= POSITION_DESIGNATED_HITTER)
        team.m_fielders[position - 1] = player;

    if (!m_settingUp) {
        if (position == POSITION_PINCH_RUNNER || (m_injuryStoppage && previous != nullptr))
            TakeOverRunnersBase(*this, *player, previous);
        // A farm team's new pitcher takes the mound only while his team is in the field.
        if (position == POSITION_PITCHER && (!minor || teamIndex == m_fieldingTeam)) {
            m_startingPitchers[teamIndex] = player;
            if (teamIndex == m_fieldingTeam)
                m_pitcher = player;
            m_pitchersUsed[teamIndex].push_back(player);
        }
        m_slotPlayers[teamIndex][slot].push_back(player);
    }
    if (position == POSITION_PINCH_HITTER &&
        (minor || (teamIndex == m_battingTeam && slot == m_battingOrderSlot[teamIndex])))
        m_batter = player;
}

void CGameState::SetLineupPosition(int slot, int position, CTeam& team, int teamIndex) {
    if (slot < 0 || slot >= LINEUP_SLOTS || position < 0 || position > POSITION_PINCH_RUNNER ||
        teamIndex < 0 || teamIndex > 1)
        return;
    CGameLineupEntry& entry = LineupSlot(team, slot);
    if (entry.m_position == position || (position == POSITION_DESIGNATED_HITTER && !m_useDH))
        return;
    CPlayer* player = FindLineupPlayer(team, slot);
    entry.m_position = static_cast<uint8_t>(position);
    for (int other = 0; other < LINEUP_SLOTS; ++other)
        if (other != slot && LineupSlot(team, other).m_position == position)
            LineupSlot(team, other).m_position = 0;
    if (player == nullptr)
        return;
    if (position >= POSITION_PITCHER && position <= POSITION_DESIGNATED_HITTER)
        team.m_fielders[position - 1] = player;
    if (position == POSITION_PITCHER && teamIndex == m_fieldingTeam && !m_settingUp) {
        m_pitcher = player;
        m_startingPitchers[teamIndex] = player;
        m_pitchersUsed[teamIndex].push_back(player);
    }

    // A pinch hitter or runner who stays in is recorded at his field position; later moves
    // follow his first ones, each once.
    if (player->m_gamePosition == POSITION_PINCH_HITTER || player->m_gamePosition == POSITION_PINCH_RUNNER) {
        player->m_gamePositions[0] = static_cast<int16_t>(position);
    } else if (position != 0) {
        for (int i = 1; i < 5; ++i) {
            if (player->m_gamePositions[i] != 0)
                continue;
            if (player->m_gamePositions[i - 1] != position)
                player->m_gamePositions[i] = static_cast<int16_t>(position);
            break;
        }
    }
    if (position >= POSITION_PITCHER && position < POSITION_DESIGNATED_HITTER && IsRegularSeason() &&
        !IsMinorLeague())
        ++player->m_fielding[position].m_games;
    player->m_gamePosition = static_cast<uint8_t>(position);
}

// ---- Lineup questions ------------------------------------------------------------------

bool CGameState::IsLineupComplete(const CTeam& team, bool strict) const {
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
        const CGameLineupEntry& entry = LineupSlot(team, slot);
        if (entry.m_playerId == 0 || entry.m_position == 0)
            return false;
        if (strict &&
            (entry.m_position == POSITION_PINCH_HITTER || entry.m_position == POSITION_PINCH_RUNNER))
            return false;
    }
    return true;
}

void CGameState::MarkInGame(CPlayer& player) {
    player.m_healthStatus = player.m_injuryDays > 0 ? GAME_STATUS_INJURED : GAME_STATUS_IN_GAME;
}

void CGameState::MarkLineupInGame(CTeam& team) {
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
        if (CPlayer* player = FindLineupPlayer(team, slot))
            MarkInGame(*player);
}

int CGameState::FindOpenPosition() const {
    if (m_currentTeam == nullptr)
        return 0;
    bool held[POSITION_DESIGNATED_HITTER + 1] = {};
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
        const int position = LineupSlot(*m_currentTeam, slot).m_position;
        if (position >= POSITION_CATCHER && position <= POSITION_DESIGNATED_HITTER)
            held[position] = true;
    }
    const int last = m_useDH ? POSITION_DESIGNATED_HITTER : POSITION_RIGHT_FIELD;
    for (int position = POSITION_CATCHER; position <= last; ++position)
        if (!held[position])
            return position;
    return 0;
}

int CGameState::FindSlotOfPosition(int position) const {
    if (m_currentTeam == nullptr)
        return 0;
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
        if (LineupSlot(*m_currentTeam, slot).m_position == position)
            return slot;
    return 0;
}

bool CGameState::HasNoDesignatedHitter() const {
    return m_currentTeam == nullptr || CountEntriesHolding(*m_currentTeam, POSITION_DESIGNATED_HITTER) == 0;
}

bool CGameState::HasBenchPlayerFor(int position) const {
    if (m_currentTeam == nullptr)
        return false;
    const bool minor = IsMinorLeague();
    if (position == POSITION_CATCHER && m_inning < 9 && !minor)
        return false;
    const CTeam& team = *m_currentTeam;
    if (position == POSITION_PITCHER) {
        // A tired or hurt reliever will do once the starter is being hit hard, or late in a
        // game that is still a game. A farm team takes a tired one any time, a hurt one never.
        const CPlayer* onMound = team.m_fielders[0];
        const bool anyReliever =
            (onMound != nullptr && onMound->m_gamePitching.m_runs >= 6) || (m_inning >= 7 && !IsBlowout());
        for (const CPlayer* player : team.m_players) {
            if (!player->m_isPitcher || !IsNotInRotation(team, player->m_id))
                continue;
            const int status = player->m_healthStatus;
            const bool fits = minor ? status == GAME_STATUS_AVAILABLE || status == GAME_STATUS_TIRED
                                    : status == GAME_STATUS_AVAILABLE ||
                                          (anyReliever &&
                                           (status == GAME_STATUS_TIRED || status == GAME_STATUS_DAY_TO_DAY));
            if (fits)
                return true;
        }
    }
    for (const CPlayer* player : team.m_players) {
        if (player->m_isPitcher || player->m_healthStatus != GAME_STATUS_AVAILABLE)
            continue;
        if (position >= POSITION_PITCHER && position <= POSITION_RIGHT_FIELD &&
            DefenseAt(*player, position) > 0)
            return true;
        if (position >= POSITION_DESIGNATED_HITTER)
            return true;
    }
    return false;
}

// ---- Searches --------------------------------------------------------------------------

int CGameState::GetDepthChartBackup(int position) const {
    if (m_currentTeam == nullptr || position <= POSITION_PITCHER || position >= POSITION_DESIGNATED_HITTER)
        return 0;
    // The fielding team reads its chart as if facing a right-hander.
    const CTeam* fielding = m_teams[m_fieldingTeam == HOME ? HOME : VISITORS].get();
    const CPlayer* pitcher = fielding != nullptr ? fielding->m_fielders[0] : nullptr;
    const bool leftHander = pitcher != nullptr && pitcher->m_throws == 'L' && m_currentTeam != fielding;
    const int chart = (leftHander ? 2 : 0) + (m_useDH ? 1 : 0);
    const CDepthChartEntry* entry = m_currentTeam->DepthChartEntry(chart, position, 1);
    const CPlayer* player =
        entry != nullptr && entry->m_playerId != 0 ? m_currentTeam->FindPlayer(entry->m_playerId) : nullptr;
    return player != nullptr && player->m_healthStatus == GAME_STATUS_AVAILABLE ? player->m_id : 0;
}

int CGameState::FindFielderForPosition(int position) {
    if (m_currentTeam == nullptr)
        return 0;
    if (position > POSITION_PITCHER && position < DEPTH_CHART_ROWS)
        if (const int utility = FindUtilityPlayer(*this, position, false))
            return utility;
    CollectByOverallValue(*m_currentTeam, [position](const CPlayer& player) {
        return DefenseAt(player, position) > 0 && player.m_healthStatus == GAME_STATUS_AVAILABLE &&
               !player.m_isPitcher;
    });
    return m_currentTeam->m_candidates.empty() ? 0 : m_currentTeam->m_candidates.front()->m_id;
}

int CGameState::FindSubstituteForPosition(int position) {
    if (m_currentTeam == nullptr)
        return 0;
    CTeam& team = *m_currentTeam;
    const bool minor = IsMinorLeague();
    // A farm team draws any position 1..9 for a request outside 1..10.
    if (minor && (position > POSITION_DESIGNATED_HITTER || position < POSITION_PITCHER))
        position = RandomInt(9);
    else if (position > POSITION_DESIGNATED_HITTER || position < 0)
        position = RandomInt(8) + 1;

    if (position <= POSITION_PITCHER) {
        auto first = [&team](auto test) -> int {
            for (const CPlayer* player : team.m_players)
                if (test(*player))
                    return player->m_id;
            return 0;
        };
        auto available = [](const CPlayer& p) { return p.m_healthStatus == GAME_STATUS_AVAILABLE; };
        auto spare = [&team](const CPlayer& p) { return IsNotInRotation(team, p.m_id); };
        int id =
            first([&](const CPlayer& p) { return available(p) && p.m_durationAsStarter > 0 && spare(p); });
        if (id == 0)
            id = first([&](const CPlayer& p) {
                return available(p) && p.m_isPitcher && p.m_pitcherRole < 3 && spare(p);
            });
        if (id == 0)
            id = first([&](const CPlayer& p) {
                return p.m_isPitcher && p.m_healthStatus != GAME_STATUS_INJURED && (!minor || spare(p));
            });
        // A farm team has nobody else for the mound.
        if (minor)
            return id;
        if (id == 0)
            id = first([](const CPlayer& p) { return p.m_isPitcher != 0; });
        if (id == 0)
            id = first(available);
        return id;
    }

    if (const int utility = FindUtilityPlayer(*this, position, true))
        return utility;
    auto outOfLineup = [&team](const CPlayer& p) { return !IsPlayerInLineup(p.m_id, &team); };
    if (position != POSITION_DESIGNATED_HITTER) {
        CollectByOverallValue(team, [&](const CPlayer& p) {
            return outOfLineup(p) && DefenseAt(p, position) > 0 && IsAvailableOrDayToDay(p) && !p.m_isPitcher;
        });
        if (!team.m_candidates.empty())
            return team.m_candidates.front()->m_id;
    }
    CollectByOverallValue(
        team, [&](const CPlayer& p) { return outOfLineup(p) && IsAvailableOrDayToDay(p) && !p.m_isPitcher; });
    if (!team.m_candidates.empty())
        return team.m_candidates.front()->m_id;
    CollectByOverallValue(team, [&](const CPlayer& p) { return outOfLineup(p) && IsAvailableOrDayToDay(p); });
    if (!team.m_candidates.empty())
        return team.m_candidates.front()->m_id;
    if (minor)
        return 0;
    for (const CPlayer* player : team.m_players)
        if (outOfLineup(*player))
            return player->m_id;
    return 0;
}

int CGameState::FindWeakerFielderPosition(const CPlayer& player) const {
    if (m_inning < 7 || m_currentTeam == nullptr)
        return 0;
    const int pitcherSlot = m_pitcherBattingSlot[m_fieldingTeam == HOME ? HOME : VISITORS];
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
        if (slot == pitcherSlot)
            continue;
        const int position = LineupSlot(*m_currentTeam, slot).m_position;
        const CPlayer* fielder = FindLineupPlayer(*m_currentTeam, slot);
        if (fielder != nullptr && position >= POSITION_PITCHER && position <= POSITION_RIGHT_FIELD &&
            DefenseAt(player, position) > 1 && fielder->m_overallValues[3] < player.m_overallValues[3])
            return position;
    }
    return 0;
}

// ---- Set-up ----------------------------------------------------------------------------

void CGameState::ResetGameStatuses() {
    for (const auto& side : m_teams) {
        if (!side)
            continue;
        for (CPlayer* player : side->m_players)
            ResetGameStatus(*player);
    }
}

void CGameState::ResetGameStatus(CPlayer& player) {
    if (player.m_healthStatus < GAME_STATUS_TIRED)
        player.m_healthStatus = GAME_STATUS_AVAILABLE;
    if (player.m_playingHurt)
        player.m_healthStatus = GAME_STATUS_DAY_TO_DAY;
}

void CGameState::FillLineupHolesAroundStarter(CTeam& side) {
    m_currentTeam = &side;
    CPlayer* starter = side.m_fielders[0];
    const uint8_t starterStatus = starter != nullptr ? starter->m_healthStatus : 0;
    if (starter != nullptr)
        starter->m_healthStatus = GAME_STATUS_IN_GAME;
    FillLineupHoles();
    if (starter != nullptr)
        starter->m_healthStatus = starterStatus;
}

void CGameState::FillLineupHoles() {
    if (m_currentTeam == nullptr)
        return;
    CTeam& team = *m_currentTeam;
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
        const CPlayer* player = FindLineupPlayer(team, slot);
        if (player != nullptr && player->m_healthStatus == GAME_STATUS_INJURED)
            LineupSlot(team, slot) = CGameLineupEntry{};
    }
    // Each pass holds one more position or stops, so the filling ends.
    while (const int position = FindOpenPosition()) {
        int target = -1;
        for (int slot = 0; slot < LINEUP_SLOTS && target < 0; ++slot)
            if (LineupSlot(team, slot).m_playerId == 0)
                target = slot;
        // Nine players but a position uncovered: the last of them who holds nothing needed
        // makes room.
        for (int slot = LINEUP_SLOTS - 1; slot >= 0 && target < 0; --slot)
            if (HoldsNoNeededPosition(team, slot, m_useDH))
                target = slot;
        if (target < 0)
            return;
        LineupSlot(team, target) = CGameLineupEntry{};
        const int id = FindSubstituteForPosition(position);
        // Nobody left for it: the entry stays empty and the set-up refuses the game. Giving the
        // empty entry the position would only open the one it held before, for ever.
        if (id == 0)
            return;
        LineupSlot(team, target) = CGameLineupEntry{static_cast<int16_t>(id), static_cast<uint8_t>(position)};
    }
}
