// The simple forms of the plays, decisions and services that the fuller engine and team
// upkeep replace piece by piece: a computer manager who pitches, plays normal defence,
// swings away, never pinch-hits and never changes pitchers; no rating setback after a
// season-ending injury.
#include "engine/GameState.h"
#include "engine/Injuries.h"
#include "league/Player.h"

// ---- Computer manager ----------------------------------------------------------------

void CGameState::CopyManagerTendencies() {}

void CGameState::RunManagerDecision(int decision) {
    const bool humanDefense = m_humanControl[CONTROL_DEFENSE * 2 + m_fieldingTeam] != 0;
    const bool humanOffense = m_humanControl[CONTROL_OFFENSE * 2 + m_battingTeam] != 0;
    if (decision == 1 && !humanDefense)
        m_pitchingStrategy = STRAT_PITCH;
    else if (decision == 2 && !humanDefense)
        m_defensiveAlignment = STRAT_NORMAL_DEFENCE;
    else if (decision == 3 && !humanOffense)
        m_offensiveStrategy = STRAT_SWING_AWAY;
}

bool CGameState::ShouldChangePitcher(int) { return false; }
void CGameState::ChangePitcher(int) {}
void CGameState::UpdatePitchersOfRecord() {}
// The day's limit stands.
void CGameState::ComputePitchLimit(CPlayer&) {}
void CGameState::CheckStartingPitcher(int) {}

// ---- Substitutions -------------------------------------------------------------------

bool CGameState::ShouldPinchHit(int) { return false; }

// ---- The bullpen ------------------------------------------------------------

void CGameState::UpdateBullpenWarmUp() {}
void CGameState::CheckSimulationAlerts() {}

// ---- Team upkeep -------------------------------------------------------------------------

void ApplyMajorRatingSetback(CPlayer&, CTeam&) {}
