// The simple forms of the plays and services that the fuller engine and team upkeep
// replace piece by piece: base hits that move every runner by the hit's bases; balls in
// play that are outs at first; plain strikeouts; no running plays; no rating setback after
// a season-ending injury.
#include "engine/GameState.h"
#include "engine/Injuries.h"
#include "league/Player.h"

// ---- Running plays -----------------------------------------------------------------------

int CGameState::HitAndRun() { return 0; }
bool CGameState::StealSecond() { return false; }
bool CGameState::StealThird(bool) { return false; }
bool CGameState::TryPitchEvent(int) { return false; }
// There are no pickoffs.
bool CGameState::TryPickoff() { return false; }

void CGameState::PitchOut() {
    Announce(MakeEventCode(EV_NOBODY_MOVED));
    AddPitchesToCount(1, 0);
    m_runningPlayEnded = 1;
}

// ---- Resolvers ---------------------------------------------------------------------------

bool CGameState::ResolveBunt(int kind) {
    if (kind != 2)
        return false; // the batter swings away after all
    ResolveBallInPlay();
    return true;
}

void CGameState::ResolveSingle() {
    m_playDifficulty = 2;
    Announce(MakeEventCode(EV_SINGLE, 2));
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(1);
    AdvanceRunnerFromFirst(1);
    m_runnerOnFirst = m_batter;
}

void CGameState::ResolveDouble() {
    m_playDifficulty = 2;
    Announce(MakeEventCode(EV_DOUBLE, 1));
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(2);
    AdvanceRunnerFromFirst(2);
    m_runnerOnSecond = m_batter;
}

void CGameState::ResolveTriple() {
    m_playDifficulty = 2;
    Announce(MakeEventCode(EV_TRIPLE, 1));
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(2);
    AdvanceRunnerFromFirst(3);
    m_runnerOnThird = m_batter;
}

void CGameState::ResolveHomeRun() {
    m_ballDepth = 3;
    m_airBallZone = 4;
    Announce(MakeEventCode(EV_HOME_RUN, 4));
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(2);
    AdvanceRunnerFromFirst(3);
    if (m_batter != nullptr) {
        m_scoringLog.push_back(m_batter);
        m_batter->m_scoredWithoutError = m_errorOnPlay == 0 ? 1 : 0;
    }
    m_runnerOnFirst = nullptr;
    m_runnerOnSecond = nullptr;
    m_runnerOnThird = nullptr;
}

void CGameState::ResolveBallInPlay() {
    m_ballFielder = POSITION_FIRST_BASE;
    m_throwTarget = 3;
    m_battedBallKind = 0;
    m_playDifficulty = 0;
    Announce(MakeEventCode(EV_GROUND_OUT));
    ++m_outs;
    CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    CreditPitcherEvent(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
    CreditFielderEvent(POSITION_FIRST_BASE, 0, 1, 0, 0);
}

void CGameState::ResolveStrikeout() {
    ++m_strikeoutsThisInning;
    m_ejectedFlag = 0;
    m_calledThirdStrike = 0;
    Announce(MakeEventCode(EV_STRIKEOUT));
    CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0);
    CreditPitcherEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, m_pitcher);
    CreditFielderEvent(POSITION_CATCHER, 0, 1, 0, 0);
    CreditPitcherEvent(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
    ++m_outs;
}

// ---- The bullpen ------------------------------------------------------------

void CGameState::UpdateBullpenWarmUp() {}
void CGameState::CheckSimulationAlerts() {}

// ---- Team upkeep -------------------------------------------------------------------------

void ApplyMajorRatingSetback(CPlayer&, CTeam&) {}
