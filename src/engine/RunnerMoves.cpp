// The three elementary runner moves every play uses. They push the runners ahead of the
// mover, put every scorer into m_scoringLog, announce each move and stop counting runs
// once the home team has won in its last at-bat (a home run is exempt: every runner scores).
#include "engine/GameState.h"
#include "league/Player.h"

namespace {
// The home team, batting in the ninth or later, already leads counting this play's scorers.
bool IsWinningRunIn(const CGameState& game) {
    return game.m_inning >= 9 && game.m_paOutcome != OUTCOME_HOME_RUN && game.m_battingTeam == HOME &&
           game.m_runs[HOME] + static_cast<int>(game.m_scoringLog.size()) > game.m_runs[VISITORS];
}

void Score(CGameState& game, CPlayer& runner) {
    game.m_scoringLog.push_back(&runner);
    runner.m_scoredWithoutError = game.m_errorOnPlay == 0 ? 1 : 0;
    game.m_movingRunner = &runner;
}
} // namespace

void CGameState::ScoreRunnerFromThird() {
    CPlayer* runner = m_runnerOnThird;
    if (runner == nullptr || IsWinningRunIn(*this))
        return;
    Score(*this, *runner);
    if (m_paOutcome != OUTCOME_HOME_RUN)
        Announce(MakeEventCode(EV_RUNNER_ADVANCES, 3));
    m_runnerOnThird = nullptr;
}

void CGameState::AdvanceRunnerFromSecond(int mode) {
    CPlayer* runner = m_runnerOnSecond;
    if (runner == nullptr)
        return;
    ScoreRunnerFromThird();
    m_runnerOnSecond = nullptr;
    // Farm rule: a runner sent home from second always scores.
    if (mode == 2 && (IsMinorLeague() || !IsWinningRunIn(*this))) {
        Score(*this, *runner);
        if (m_paOutcome != OUTCOME_HOME_RUN)
            Announce(MakeEventCode(EV_RUNNER_ADVANCES, 3));
        return;
    }
    m_runnerOnThird = runner;
    m_movingRunner = runner;
    Announce(MakeEventCode(EV_RUNNER_ADVANCES, 2));
}

void CGameState::AdvanceRunnerFromFirst(int bases) {
    CPlayer* runner = m_runnerOnFirst;
    if (runner == nullptr)
        return;
    if (bases <= 1) {
        AdvanceRunnerFromSecond(1);
        m_runnerOnFirst = nullptr;
        m_runnerOnSecond = runner;
        m_movingRunner = runner;
        Announce(MakeEventCode(EV_RUNNER_ADVANCES, 1));
    } else if (bases == 2) {
        ScoreRunnerFromThird();
        AdvanceRunnerFromSecond(2);
        m_runnerOnFirst = nullptr;
        m_runnerOnThird = runner;
        m_movingRunner = runner;
        Announce(MakeEventCode(EV_RUNNER_ADVANCES, 2));
    } else {
        ScoreRunnerFromThird();
        AdvanceRunnerFromSecond(2);
        // The runner from first scores without the walk-off test.
        Score(*this, *runner);
        m_runnerOnFirst = nullptr;
        m_runnerOnSecond = nullptr;
        m_runnerOnThird = nullptr;
        if (m_paOutcome != OUTCOME_HOME_RUN)
            Announce(MakeEventCode(EV_RUNNER_ADVANCES, 3));
    }
}
