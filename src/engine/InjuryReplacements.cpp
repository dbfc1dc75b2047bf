// Replacing a player hurt on a play, or a batter ejected after a strikeout. A side whose
// substitutions the user makes gets the lineup change screen with the player's entry
// emptied; a computer side is repaired at once. An entry the screen leaves empty gets its
// player back and the computer's choice (a game never goes on with a hole in its lineup).
#include "common/objectlists.h"
#include "engine/GameState.h"
#include "league/Player.h"
#include "league/sortpredicates.h"

namespace {
bool IsSubstitutionHuman(const CGameState& game, int team) {
    return game.m_humanControl[CONTROL_SUBSTITUTIONS * 2 + team] != 0;
}

// The user fills the emptied entry of the slot on the lineup change screen. True when the
// slot holds a player afterwards; otherwise it holds its old entry again.
bool LetUserReplace(CGameState& game, CTeam& team, int slot) {
    const CGameLineupEntry saved = LineupSlot(team, slot);
    LineupSlot(team, slot) = CGameLineupEntry{};
    game.m_screen->RunLineupChange(game, team, 0);
    game.m_skipPause = 1;
    if (LineupSlot(team, slot).m_playerId != 0)
        return true;
    LineupSlot(team, slot) = saved;
    return false;
}

// The computer's substitute for a batter or runner who cannot go on: the best available
// non-pitcher by overall value, as a pinch runner. Null when there is none.
CPlayer* PutInBestNonPitcher(CGameState& game, int teamIndex, int slot) {
    CTeam& team = *game.m_teams[teamIndex];
    team.m_candidates.clear();
    for (CPlayer* player : team.m_players)
        if (player->m_healthStatus == GAME_STATUS_AVAILABLE && !player->m_isPitcher)
            team.m_candidates.push_back(player);
    if (team.m_candidates.empty())
        return nullptr;
    g_sortDescending = 1;
    ShellSortObjects(team.m_candidates, ComparePlayersOverallValue);
    CPlayer* best = team.m_candidates.front();
    if (slot == game.m_pitcherBattingSlot[teamIndex])
        game.m_mustReplacePitcher[teamIndex] = 1;
    game.PutPlayerInLineup(slot, best->m_id, POSITION_PINCH_RUNNER, team, teamIndex);
    return LineupSlot(team, slot).m_playerId == best->m_id ? best : nullptr;
}

// The base the player stands on (the last match), or null.
CPlayer** BaseOf(CGameState& game, const CPlayer* player) {
    CPlayer** found = nullptr;
    for (CPlayer** base : {&game.m_runnerOnFirst, &game.m_runnerOnSecond, &game.m_runnerOnThird})
        if (player != nullptr && *base == player)
            found = base;
    return found;
}

// A runner who cannot go on, replaced in his batting-order slot: by the user, else by the
// computer. The newcomer stands on the runner's base. Null when nobody replaced him.
CPlayer* ReplaceRunner(CGameState& game, CPlayer* runner) {
    const int index = game.m_battingTeam;
    CTeam& team = *game.m_teams[index];
    game.m_currentTeam = &team;
    const int slot = runner != nullptr ? FindLineupSlot(team, runner->m_id) : -1;
    if (slot < 0)
        return nullptr;
    CPlayer** base = BaseOf(game, runner);
    if (IsSubstitutionHuman(game, index) && LetUserReplace(game, team, slot)) {
        CPlayer* newcomer = FindLineupPlayer(team, slot);
        if (base != nullptr && newcomer != nullptr && *base == runner) {
            newcomer->m_responsiblePitcher = runner->m_responsiblePitcher;
            *base = newcomer;
        }
        return newcomer;
    }
    return PutInBestNonPitcher(game, index, slot);
}
} // namespace

void CGameState::ReplaceInjuredRunner() {
    CPlayer* runner = m_injuredPlayer;
    CPlayer** base = BaseOf(*this, runner);
    CPlayer* newcomer = ReplaceRunner(*this, runner);
    if (newcomer == nullptr)
        return;
    // He is charged to the pitcher on the mound now.
    if (base != nullptr)
        *base = newcomer;
    newcomer->m_responsiblePitcher = m_pitcher;
}

void CGameState::ReplaceInjuredBatter() { ReplaceRunner(*this, m_runnerOnFirst); }

void CGameState::ReplaceEjectedBatter(int slot) {
    const int index = m_battingTeam;
    CTeam& team = *m_teams[index];
    m_currentTeam = &team;
    CPlayer* ejected = FindLineupPlayer(team, slot);
    if (ejected == nullptr)
        return;
    ejected->m_healthStatus = GAME_STATUS_EJECTED;
    if (IsSubstitutionHuman(*this, index) && LetUserReplace(*this, team, slot))
        return;
    PutInBestNonPitcher(*this, index, slot);
}

void CGameState::ReplaceInjuredFielder() {
    const int index = m_fieldingTeam;
    CTeam& team = *m_teams[index];
    m_currentTeam = &team;
    const int slot = m_injuredPlayer != nullptr ? FindLineupSlot(team, m_injuredPlayer->m_id) : -1;
    if (slot < 0)
        return;
    const int position = LineupSlot(team, slot).m_position;
    if (IsSubstitutionHuman(*this, index) && LetUserReplace(*this, team, slot))
        return;
    if (const int substitute = FindSubstituteForPosition(position))
        PutPlayerInLineup(slot, substitute, position, team, index);
}

void CGameState::ReplaceInjuredPitcher() {
    const int index = m_fieldingTeam;
    CTeam& team = *m_teams[index];
    m_currentTeam = &team;
    m_substituteChosen = false;
    // The last out of a game that is over: nobody pitches again.
    if (m_outs >= 3 && m_inning >= 9 && (m_battingTeam == HOME || m_runs[HOME] > m_runs[VISITORS]))
        return;
    if (!IsSubstitutionHuman(*this, index)) {
        ChangePitcher(index);
        return;
    }

    CPlayer* hurt = m_startingPitchers[index];
    CGameLineupEntry saved[LINEUP_SLOTS];
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
        saved[slot] = LineupSlot(team, slot);
        if (saved[slot].m_position == POSITION_PITCHER)
            LineupSlot(team, slot) = CGameLineupEntry{};
    }
    m_startingPitchers[index] = nullptr;
    m_screen->RunLineupChange(*this, team, 0);
    m_skipPause = 1;

    // No pitcher chosen: the hurt one is back on the mound for the computer's change.
    bool chosen = m_startingPitchers[index] != nullptr;
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
        if (saved[slot].m_position == POSITION_PITCHER && LineupSlot(team, slot).m_playerId == 0) {
            LineupSlot(team, slot) = saved[slot];
            chosen = false;
        }
    if (!chosen) {
        if (m_startingPitchers[index] == nullptr)
            m_startingPitchers[index] = hurt;
        ChangePitcher(index);
    }
    CPlayer* pitcher = m_startingPitchers[index];
    if (pitcher != nullptr && pitcher != hurt)
        pitcher->m_isWarmedUp = 1;
}
