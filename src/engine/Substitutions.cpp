// The computer manager's lineup changes: the pinch hitter once the decision calls for one,
// the pinch runner for a slow lead runner late in a close game, the rebuilding of the
// defence when pinch hitters and runners must take the field, the late defensive
// replacements, and the announcement of the changes before the next pitch.
#include "common/helpers.h"
#include "common/objectlists.h"
#include "engine/GameState.h"
#include "league/Player.h"
#include "league/sortpredicates.h"

namespace {
int TeamIndex(int team) { return team == HOME ? HOME : VISITORS; }

// The lead runner: on second, else on first.
CPlayer* LeadRunner(const CGameState& game) {
    return game.m_runnerOnSecond != nullptr ? game.m_runnerOnSecond : game.m_runnerOnFirst;
}

void MarkPending(CGameState& game, int slot) { game.m_defensiveChangePending[slot] = 1; }
} // namespace

// ---- Pinch hitter and pinch runner -------------------------------------------------------

void CGameState::MakePinchHitter(int team) {
    const int index = TeamIndex(team);
    CTeam& side = *m_teams[index];
    m_currentTeam = &side;
    if (m_batter == nullptr || !HasBenchPlayerFor(m_batter->m_gamePosition))
        return;
    // A farm manager's marked pick is used as he is: no new search when he is missing.
    CPlayer* hitter = m_substituteChosen && (m_chosenSubstitute != nullptr || IsMinorLeague())
                          ? m_chosenSubstitute
                          : side.FindPlayer(ChoosePinchHitter());
    const int slot = m_battingOrderSlot[index];
    if (hitter != nullptr) {
        PutPlayerInLineup(slot, hitter->m_id, POSITION_PINCH_HITTER, side, index);
        // Only a pinch hitter who made it into the slot bats.
        if (LineupSlot(side, slot).m_playerId == hitter->m_id) {
            if (slot == m_pitcherBattingSlot[index])
                m_mustReplacePitcher[index] = 1;
            m_commentaryShown = false;
            Announce(MakeEventCode(EV_PINCH_HITTER, 0, 0, 0, slot));
            m_commentaryShown = false;
            m_pbpLineCount = 1;
            m_batter = hitter;
        }
    }
    m_substituteChosen = false;
}

int CGameState::ChoosePinchHitter() {
    if (!CollectPinchHitters())
        return 0;
    const CTeam& side = *m_currentTeam;
    // Not close with the bases nearly empty: the best one is saved for a bigger moment.
    // A farm manager always sends up his best bat.
    const bool saveTheBest =
        !IsMinorLeague() && !IsCloseGame() && CountRunnersOnBase() <= 1 && side.m_candidates.size() >= 2;
    return side.m_candidates[saveTheBest ? 1 : 0]->m_id;
}

bool CGameState::ShouldPinchRun(int team) {
    const int index = TeamIndex(team);
    m_currentTeam = m_teams[index].get();
    const CPlayer* runner = LeadRunner(*this);
    if (runner == nullptr || m_inning < 8 || (m_inning == 8 && CoinFlip()))
        return false;
    if (!HasBenchPlayerFor(runner->m_gamePosition))
        return false;
    if (!IsTied() && GetRunDeficit(index) != 1)
        return false;
    const int slowerThan = RandomInt(5) == 1 ? 4 : 3;
    return runner->m_speed < slowerThan && runner->m_gamePosition != POSITION_PINCH_RUNNER &&
           !runner->m_isPitcher;
}

void CGameState::MakePinchRunner(int team) {
    const int index = TeamIndex(team);
    CTeam& side = *m_teams[index];
    m_currentTeam = &side;
    CPlayer* runner = LeadRunner(*this);
    const int slot = runner != nullptr ? FindLineupSlot(side, runner->m_id) : -1;
    if (slot < 0)
        return;
    const bool fromSecond = runner == m_runnerOnSecond;
    side.m_candidates.clear();
    for (CPlayer* player : side.m_players)
        if (player->m_healthStatus == GAME_STATUS_AVAILABLE)
            side.m_candidates.push_back(player);
    g_sortDescending = 1;
    ShellSortObjects(side.m_candidates, ComparePlayersSpeedValue);
    for (CPlayer* candidate : side.m_candidates) {
        if (candidate->m_speed <= runner->m_speed)
            continue;
        PutPlayerInLineup(slot, candidate->m_id, POSITION_PINCH_RUNNER, side, index);
        if (LineupSlot(side, slot).m_playerId != candidate->m_id)
            continue;
        m_commentaryShown = false;
        Announce(MakeEventCode(EV_PINCH_RUNNER, 0, 0, 0, fromSecond ? 0 : 1));
        m_commentaryShown = false;
        m_pbpLineCount = 1;
        return;
    }
}

// ---- The defence at the change of sides ----------------------------------------------------

void CGameState::RepairDefense() {
    const int index = TeamIndex(m_fieldingTeam);
    CTeam& side = *m_teams[index];
    m_currentTeam = &side;
    auto positionOf = [&side](int slot) { return static_cast<int>(LineupSlot(side, slot).m_position); };

    // 1. A designated hitter who was batted for: the slot gets the designated hitter back.
    if (m_useDH && HasNoDesignatedHitter())
        for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
            if (positionOf(slot) == 0 && !m_slotPlayers[index][slot].empty() &&
                m_slotPlayers[index][slot].front()->m_gamePosition == POSITION_DESIGNATED_HITTER)
                SetLineupPosition(slot, POSITION_DESIGNATED_HITTER, side, index);

    // 2. Protecting a late lead: the depth chart's defensive replacement.
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
        if (positionOf(slot) != 0)
            continue;
        const int open = FindOpenPosition();
        if (open == 0 || open == POSITION_DESIGNATED_HITTER)
            break;
        if (m_inning >= 9 && IsLeadingByOneToThree(index) && slot != m_pitcherBattingSlot[index])
            if (const int backup = GetDepthChartBackup(open)) {
                PutPlayerInLineup(slot, backup, open, side, index);
                MarkPending(*this, slot);
            }
    }

    // 3. The player of a slot takes the open position when he can field it.
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
        if (positionOf(slot) != 0 || slot == m_pitcherBattingSlot[index])
            continue;
        const int open = FindOpenPosition();
        if (open == 0 || open == POSITION_DESIGNATED_HITTER)
            break;
        const CPlayer* player = FindLineupPlayer(side, slot);
        if (player != nullptr && player->m_defense[open] > 0) {
            SetLineupPosition(slot, open, side, index);
            MarkPending(*this, slot);
        }
    }

    // 4. Late in the game a better hitter stays in for a weaker fielder; for the pitcher's
    // slot that is a double switch (the next pitcher bats where the fielder batted).
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
        if (positionOf(slot) != 0)
            continue;
        const CPlayer* player = FindLineupPlayer(side, slot);
        const int weaker = player != nullptr ? FindWeakerFielderPosition(*player) : 0;
        if (weaker > POSITION_PITCHER && slot == m_pitcherBattingSlot[index])
            m_pitcherBattingSlot[index] = FindSlotOfPosition(weaker);
        if (weaker != 0)
            SetLineupPosition(slot, weaker, side, index);
        MarkPending(*this, slot);
    }

    // 5. Every open field position is filled: by a slot's player rated there, else by a bench
    // player who is, else (after thirty visits) by whoever stands in a slot without one.
    int visit = 0;
    for (int slot = 0;; slot = (slot + 1) % LINEUP_SLOTS) {
        const int open = FindOpenPosition();
        if (open < POSITION_CATCHER || open > POSITION_RIGHT_FIELD)
            break;
        bool anyWithout = false;
        for (int s = 0; s < LINEUP_SLOTS; ++s)
            anyWithout = anyWithout || (positionOf(s) == 0 && s != m_pitcherBattingSlot[index]);
        if (!anyWithout)
            break; // nobody left to take it
        if (slot == m_pitcherBattingSlot[index])
            continue;
        const int number = visit++;
        if (positionOf(slot) != 0)
            continue;
        const CPlayer* player = FindLineupPlayer(side, slot);
        if (player != nullptr && player->m_defense[open] > 0)
            SetLineupPosition(slot, open, side, index);
        else if (HasBenchPlayerFor(open))
            PutPlayerInLineup(slot, FindFielderForPosition(open), open, side, index);
        else if (number > 30)
            SetLineupPosition(slot, open, side, index);
        MarkPending(*this, slot);
    }

    // 6. The designated hitter's place is the only one left: a slot without a position bats
    // there, so the lineup is whole for the next change of sides.
    if (FindOpenPosition() == POSITION_DESIGNATED_HITTER)
        for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
            if (positionOf(slot) == 0 && slot != m_pitcherBattingSlot[index]) {
                SetLineupPosition(slot, POSITION_DESIGNATED_HITTER, side, index);
                MarkPending(*this, slot);
                break;
            }
}

void CGameState::MakeLateDefensiveReplacements(int team) {
    const int index = TeamIndex(team);
    CTeam& side = *m_teams[TeamIndex(m_fieldingTeam)];
    m_currentTeam = &side;
    if (m_inning < 9 || !IsLeadingByOneToThree(index))
        return;
    // Made only while a position is open, which after the rebuilding is rare.
    for (int slot = 0; slot < LINEUP_SLOTS && FindOpenPosition() != 0; ++slot) {
        const int position = LineupSlot(side, slot).m_position;
        if (const int backup = GetDepthChartBackup(position)) {
            PutPlayerInLineup(slot, backup, position, side, TeamIndex(m_fieldingTeam));
            MarkPending(*this, slot);
        }
    }
}

void CGameState::AnnounceDefensiveChanges() {
    if (m_humanControl[CONTROL_SUBSTITUTIONS * 2 + TeamIndex(m_fieldingTeam)] != 0)
        return;
    m_commentaryShown = false;
    bool announced = false;
    if (m_pitchingChangePending) {
        Announce(MakeEventCode(EV_PITCHING_CHANGE));
        m_redrawNeeded = 1;
        m_pitchingChangePending = 0;
        announced = true;
    }
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
        if (m_defensiveChangePending[slot]) {
            Announce(MakeEventCode(EV_DEFENSIVE_SUBSTITUTION, 0, 0, 0, slot));
            m_redrawNeeded = 1;
            announced = true;
        }
    if (announced && !m_quickSim) {
        Announce(EVENT_PAUSE);
        WaitForKeyOrClick();
        m_pbpLines.clear();
    }
    m_commentaryShown = false;
    m_pbpLineCount = 1;
}
