// The game loop: one pass per pitch decision (the decisions of both sides, the running
// plays, the pitch and its resolution), and the end of each plate appearance with the
// change of sides, the innings and the end of the game. A game ends only here and only
// from the ninth inning on; there are no tied games.
#include <utility>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "engine/PlayTimer.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Ratings.h"

namespace {
bool IsSubstitutionHuman(const CGameState& game, int team) {
    return game.m_humanControl[CONTROL_SUBSTITUTIONS * 2 + team] != 0;
}

// Positions that leave a player without a place in the field once the half inning is over.
void ClearPinchPositions(CTeam& team) {
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
        CGameLineupEntry& entry = LineupSlot(team, slot);
        if (entry.m_position == POSITION_PINCH_HITTER || entry.m_position == POSITION_PINCH_RUNNER)
            entry.m_position = 0;
    }
}
// What the managers' choices read of every player on a roster: his traits, grades and values,
// and the game's state of him.
void PrefetchForChoices(const CPlayer& player) {
    const CPlayerRecord& record = player;
    const CGameDayState& day = player;
    const auto* recordEnd = reinterpret_cast<const char*>(&record) + sizeof record;
    const auto* values = reinterpret_cast<const char*>(&record.m_overallValues);
    PrefetchBytes(&record.m_bats, 3 * 64);
    PrefetchBytes(values, static_cast<std::size_t>(recordEnd - values));
    PrefetchBytes(&day, sizeof day);
}

// And what a plate appearance reads besides: his rating lines with the lines kept for them,
// his game lines and work lines.
void PrefetchForPlateAppearance(const CPlayer& player) {
    const auto* work = reinterpret_cast<const char*>(&player.m_responsiblePitcher);
    const auto* workEnd = reinterpret_cast<const char*>(&player.m_recentPitching + 1);
    PrefetchBytes(work, static_cast<std::size_t>(workEnd - work));
    PrefetchRatingLines(player);
}
} // namespace

void CGameState::Play() {
    // A game without its first batter and pitcher was never set up.
    if (m_batter == nullptr || m_pitcher == nullptr)
        return;
    const CPlayTimeScope timed;
    // The players' records are read first in the early passes: fetch what those read for
    // all of them at once rather than one wait at a time.
    for (const auto& side : m_teams) {
        if (side == nullptr)
            continue;
        for (const CPlayer* player : side->m_fielders)
            if (player != nullptr)
                PrefetchForPlateAppearance(*player);
        for (const CPlayer* player : side->m_players)
            if (player != nullptr)
                PrefetchForChoices(*player);
    }
    while (!m_gameOver) {
        PlayPass();
        if (m_quit)
            return;
    }
    ChoosePlayerOfTheGame();
    CreditDecisionsAndStreaks();
}

void CGameState::PlayPass(bool outOfTown) {
    const int fielding = m_fieldingTeam;
    const int batting = m_battingTeam;

    m_redrawNeeded = 0;
    if (!m_started) {
        m_started = 1;
        CopyManagerTendencies();
    }
    m_scoringLog.clear();
    if (!m_quickSim)
        DrawGameScreen();
    m_redrawNeeded = 0;
    m_pbpLineCount = 1;

    // Substitutions, unless the last pass was a running play with the same batter up.
    const bool afterRunningPlay = m_runningPlayEnded != 0;
    if (!IsSubstitutionHuman(*this, fielding) && !afterRunningPlay) {
        if (ShouldChangePitcher(fielding)) {
            ChangePitcher(fielding);
            m_substituteChosen = false;
            m_chosenSubstitute = nullptr;
            m_redrawNeeded = 1;
        }
    }
    if (!IsSubstitutionHuman(*this, fielding))
        AnnounceDefensiveChanges();
    if (!IsSubstitutionHuman(*this, batting) && !afterRunningPlay) {
        if (ShouldPinchHit(batting)) {
            MakePinchHitter(batting);
            m_substituteChosen = false;
            m_chosenSubstitute = nullptr;
            m_redrawNeeded = 1;
        }
        if (ShouldPinchRun(batting)) {
            MakePinchRunner(batting);
            m_redrawNeeded = 1;
        }
    }

    // Simulate mode ends at the first pass of the chosen inning.
    if (m_simulateUntil && m_inning == m_simulateUntilInning)
        ResumeDisplay();

    for (uint8_t& pending : m_defensiveChangePending)
        pending = 0;
    m_runningPlayEnded = 0;
    if (!m_quickSim && m_redrawNeeded)
        DrawGameScreen();

    // The prompts are the game screen's: a quick-simulated game never reaches them.
    const bool humanOffense = m_humanControl[CONTROL_OFFENSE * 2 + m_battingTeam] != 0;
    const bool humanDefense = m_humanControl[CONTROL_DEFENSE * 2 + m_fieldingTeam] != 0;
    bool anyHumanPlay = false;
    for (int i = 0; i < 4; ++i)
        anyHumanPlay = anyHumanPlay || m_humanControl[i] != 0;
    if (!anyHumanPlay && !m_simulateUntil && !m_quickSim) {
        AskContinue();
        if (m_quit)
            return;
    }
    // Each prompt may choose Simulate: from then on the computer manages both sides and
    // the later prompts of the pass are not asked.
    for (;;) {
        if (!m_quickSim && humanDefense)
            AskPitchingStrategy();
        if (m_quit)
            return;
        EnterSimulateMode();
        RunManagerDecision(1);
        if (m_pitchingStrategy == STRAT_PITCH_NORMAL_DEFENCE && !outOfTown) {
            m_pitchingStrategy = STRAT_PITCH;
            m_defensiveAlignment = STRAT_NORMAL_DEFENCE;
        } else if (!m_quickSim && humanDefense) {
            AskDefensiveAlignment();
        }
        if (m_quit)
            return;
        EnterSimulateMode();
        if (m_backToPitch) {
            m_backToPitch = false;
            continue;
        }
        RunManagerDecision(2);
        if (!m_quickSim && humanOffense)
            AskOffensiveStrategy();
        if (m_quit)
            return;
        EnterSimulateMode();
        if (m_backToPitch) {
            m_backToPitch = false;
            continue;
        }
        break;
    }

    RunManagerDecision(3);
    m_screenMode = GAME_MODE_PLAY;
    if (!m_quickSim) {
        m_pbpLineCount = 1;
        DrawGameScreen();
        m_pbpLines.clear();
    }

    // Running plays in place of the pitch.
    if (m_pitchingStrategy != STRAT_INTENTIONAL_WALK) {
        switch (m_offensiveStrategy) {
        case STRAT_HIT_AND_RUN:
            if (HitAndRun() != 0)
                m_runningPlayEnded = 1;
            break;
        case STRAT_STEAL_SECOND:
            if (StealSecond())
                m_runningPlayEnded = 1;
            break;
        case STRAT_STEAL_THIRD:
            if (StealThird(false))
                m_runningPlayEnded = 1;
            break;
        case STRAT_DOUBLE_STEAL:
            if (StealThird(true))
                m_runningPlayEnded = 1;
            break;
        default:
            break;
        }
    }
    // A farm game keeps the steal mark until the plate appearance ends.
    if (!outOfTown && !IsMinorLeague())
        m_stealMark = 0;
    const bool pitchEvents = outOfTown ? m_pitchingStrategy != STRAT_INTENTIONAL_WALK
                                       : m_pitchingStrategy != STRAT_PITCH_OUT &&
                                             m_pitchingStrategy != STRAT_INTENTIONAL_WALK &&
                                             m_offensiveStrategy == STRAT_SWING_AWAY;
    if (pitchEvents) {
        for (int kind = 0; kind < 3 && !m_runningPlayEnded; ++kind)
            if (TryPitchEvent(kind, kind > 0))
                m_runningPlayEnded = 1;
        if (!m_runningPlayEnded && TryPickoff())
            m_runningPlayEnded = 1;
    }

    UpdatePitchersOfRecord();
    if (m_runningPlayEnded)
        m_commentaryShown = false;

    if (!m_runningPlayEnded) {
        ResolvePlateAppearance(ChoosePitchOutcome());
        UpdatePitchersOfRecord();
        if (!m_runningPlayEnded)
            EndPlateAppearance();
    }

    // The winning run scored on a running play: the batter at the plate keeps his turn.
    if (m_inning >= 9 && m_battingTeam == HOME && IsLeading(HOME) && m_runningPlayEnded)
        m_batterStaysUp = 1;
    if (m_batterStaysUp)
        EndPlateAppearance();

    UpdatePitchersOfRecord();
    // The announcer only shows the pause line for 99; the one wait for the key is here.
    if (!m_quickSim && !m_skipPause) {
        m_commentaryShown = true;
        Announce(EVENT_PAUSE);
        m_commentaryShown = false;
        m_skipPause = 0;
        m_pbpLineCount = 1;
        WaitForKeyOrClick();
    }
    m_scoringLog.clear();
}

void CGameState::EndPlateAppearance() {
    // The day's other games move one batter along with this one.
    if (m_outOfTownScoreboard)
        AdvanceOtherGames();

    m_errorOnPlay = 0;
    m_outcomeChanged = 0;
    m_runnersInScoringPosition = 0;
    m_closeAndLate = 0;
    m_extraBalls = 0;
    m_extraStrikes = 0;
    m_skipPause = 0;
    m_hitAndRunMissed = 0;
    m_hitAndRunOn = 0;
    m_stealMark = 0;
    m_noRbiOnPlay = 0;
    m_firstBasemanUnassisted = 0;

    if (!m_batterStaysUp)
        m_battingOrderSlot[m_battingTeam] = (m_battingOrderSlot[m_battingTeam] + 1) % LINEUP_SLOTS;
    m_batterStaysUp = 0;

    // Walk-off: the home team takes the lead in its last at-bat.
    if (m_inning >= 9 && m_battingTeam == HOME && m_runs[HOME] > m_runs[VISITORS])
        m_gameOver = true;
    const bool overAnnounced = m_gameOver;
    if (m_gameOver)
        Announce(MakeEventCode(EV_GAME_OVER));
    m_runsThisPlay = 0;

    if (m_outs >= 3) {
        m_strikeoutsThisInning = 0;
        m_commentaryShown = true;
        m_runningPlayEnded = 0;
        if (m_inning >= 9 && m_battingTeam == HOME && m_runs[HOME] < m_runs[VISITORS])
            m_gameOver = true;
        if (!m_gameOver)
            Announce(MakeEventCode(EV_HALF_INNING_OVER));
        if (m_battingTeam == HOME)
            ++m_inning;
        std::swap(m_battingTeam, m_fieldingTeam);
        // The home team leads after the top of the ninth or later: no bottom half.
        if (m_inning >= 9 && m_battingTeam == HOME && m_runs[HOME] > m_runs[VISITORS])
            m_gameOver = true;
        if (m_gameOver && !overAnnounced)
            Announce(MakeEventCode(EV_GAME_OVER));
        m_commentaryShown = true;
        m_inningExtendedByError = 0;
        m_lastOutcome = OUTCOME_BALL_IN_PLAY;
        m_previousOutcome = OUTCOME_BALL_IN_PLAY;
        m_outs = 0;
        m_runnerOnFirst = nullptr;
        m_runnerOnSecond = nullptr;
        m_runnerOnThird = nullptr;
        if (m_gameOver)
            return;

        CTeam& fieldingSide = *m_teams[m_fieldingTeam];
        m_pitcher = fieldingSide.m_fielders[0];
        if (m_battingTeam == VISITORS)
            ++m_inningsPlayed;
        m_currentTeam = &fieldingSide;
        if (IsSubstitutionHuman(*this, m_fieldingTeam)) {
            if (!IsLineupComplete(fieldingSide, true)) {
                ClearPinchPositions(fieldingSide);
                m_screen->RunLineupChange(*this, fieldingSide, 0);
                m_skipPause = 1;
            }
        } else if (!IsLineupComplete(fieldingSide, true)) {
            ClearPinchPositions(fieldingSide);
            if (!IsLineupComplete(fieldingSide, false))
                RepairDefense();
            MakeLateDefensiveReplacements(m_fieldingTeam);
        }
        if (g_league && g_league->m_generateGameLogs && !IsMinorLeague())
            WriteHalfInningHeader(m_battingTeam == VISITORS ? 0 : 1);
    }

    CTeam& battingSide = *m_teams[m_battingTeam];
    m_currentTeam = &battingSide;
    m_strikes = 0;
    m_balls = 0;
    // The set-up guarantees nine filled slots; a slot emptied since keeps the last batter up.
    if (CPlayer* next = FindLineupPlayer(battingSide, m_battingOrderSlot[m_battingTeam]))
        m_batter = next;
    if (m_batter != nullptr) {
        m_batter->m_reachedOnError = 0;
        m_batter->m_logHeadingWritten = 0;
    }
    m_playDifficulty = 0;
    m_commentaryShown = false;

    // A farm game has no bullpen to watch and nobody to alert.
    if (IsMinorLeague())
        return;
    UpdateBullpenWarmUp();
    CheckSimulationAlerts();
}
