// Base running: runners sent on a hit or tagging up after a catch (with the Y/N prompt
// of a human base-running side), the trailing runner's try on the throw home, the running
// plays that take the place of a pitch (steals, the double steal, the missed hit-and-run,
// the pitch-out, wild pitches, passed balls and balks) and the single that gets past an
// outfielder. The runs of a running play are booked here, without RBI; the runs of a
// batted ball are booked by the plate appearance.
#include <algorithm>

#include "engine/GameState.h"
#include "engine/PlayRatings.h"

namespace {
// The catcher's season line as catcher; none in a farm game, which keeps no fielding lines.
CFieldingLine* CatcherLine(const CGameState& game, CPlayer* catcher) {
    // Index 2 is the catcher's position. Callers must test for null, which stands for both an
    // empty position and a farm game.
    return catcher != nullptr && !game.IsMinorLeague() ? &catcher->m_fielding[2] : nullptr;
}

// Stores a fraction, not a percentage, and 0.0 while there are no attempts, which avoids a
// division by zero.
void UpdateThrownOutPct(const CGameState& game, CPlayer* catcher) {
    if (CFieldingLine* line = CatcherLine(game, catcher))
        line->m_thrownOutPct = line->m_stealAttempts != 0
                                   ? static_cast<double>(line->m_runnersThrownOut) / line->m_stealAttempts
                                   : 0.0;
}

// The catcher's counters with his rate, before the steal is announced: the commentary
// quotes them with the play counted.
void CountStealAttempt(const CGameState& game, CPlayer* catcher) {
    // Postseason steals leave the season line alone. With 12 thrown out in 40 attempts, a new
    // attempt first lowers the rate to 12/41; if the runner is caught, CountRunnerThrownOut raises
    // it to 13/41.
    if (CFieldingLine* line = CatcherLine(game, catcher); line != nullptr && !IsPostseasonGame()) {
        CountUp(line->m_stealAttempts);
        UpdateThrownOutPct(game, catcher);
    }
}

void CountRunnerThrownOut(const CGameState& game, CPlayer* catcher) {
    if (CFieldingLine* line = CatcherLine(game, catcher); line != nullptr && !IsPostseasonGame()) {
        CountUp(line->m_runnersThrownOut);
        UpdateThrownOutPct(game, catcher);
    }
}

// The infielder who takes the relay from an outfielder: the shortstop from left, either
// middle infielder from center, the second baseman from right.
int CutOffMan(int outfielder) {
    if (outfielder == POSITION_LEFT_FIELD)
        return POSITION_SHORTSTOP;
    if (outfielder == POSITION_CENTER_FIELD)
        return CoinFlip() ? POSITION_SHORTSTOP : POSITION_SECOND_BASE;
    return POSITION_SECOND_BASE;
}

} // namespace

// Answers whether the runner goes. A tag-up from third on a ball of depth 3 and any runner of a
// computer side go without a question; SendRunnerToThird adds its own check for the computer's
// slow runners.
bool CGameState::AskSendRunner(int base, bool tagUp) {
    if (tagUp && base == 3 && m_ballDepth == 3)
        return true;
    // The control flags lie in pairs, one per team, so the kind of control times 2 plus the
    // batting side finds the entry.
    if (m_humanControl[CONTROL_BASE_RUNNING * 2 + m_battingTeam] == 0)
        return true;
    std::string question;
    if (tagUp) {
        question = base == 2 ? "Tag up at 2nd base ? (Y/N)" : "Tag up at 3rd base ? (Y/N)";
    } else {
        const CPlayer* runner = base == 2 ? m_runnerOnSecond : m_runnerOnThird;
        const std::string name = runner != nullptr ? runner->FirstName() + " " + runner->LastName() : "";
        question = "Send " + name + (base == 2 ? " to third base ? (Y/N)" : " home ? (Y/N)");
    }
    return m_screen->AskYesNo(*this, question);
}

// Shared ending for injuries: announce, wait, replace, then clear the stoppage. The replacement
// comes after the announcement so that the text is produced while the hurt man is still in the
// game. A quick simulation neither waits nor redraws.
void CGameState::StopForInjury(int code, void (CGameState::*replace)()) {
    Announce(code);
    Announce(EVENT_PAUSE);
    if (!m_quickSim)
        WaitForKeyOrClick();
    (this->*replace)();
    m_injuryStoppage = 0;
    if (!m_quickSim)
        DrawGameScreen();
    m_pbpLineCount = 1;
    m_commentaryShown = false;
}

// Settles the try in three steps: draw the result, move the runner and book it, then let the
// runner behind him react. Result 0 means he scores without drawing a throw, 1 that he beats the
// throw, 2 that he is out. The throw comes from m_ballFielder, which has to be an outfielder.
void CGameState::SendRunnerHome(bool tagUp) {
    CPlayer* runner = m_runnerOnThird;
    // The winning run has already scored on the play: nobody is sent.
    // A farm game sends him all the same.
    const bool decided = !IsMinorLeague() && m_inning >= 9 && m_battingTeam == HOME &&
                         m_runs[HOME] - m_runs[VISITORS] + static_cast<int>(m_scoringLog.size()) > 0;
    // The log is added in the test above because runs of a batted ball are not yet in m_runs:
    // trailing 3 to 4 with two men in the log gives 3 - 4 + 2 = 1, so the game is over. The
    // question comes last, so a player is not asked about a runner who cannot go.
    if (runner == nullptr || decided || !AskSendRunner(3, tagUp))
        return;

    const int outfielder = m_ballFielder;
    // t is the out threshold per thousand. Arm 4 against speed 3 gives 140 + 55 - 60 = 135 from
    // left, 130 from center and 110 from right.
    int t = OutfieldArmOf(GetFielder(outfielder)) * 35 + 55 - SpeedOf(runner) * 20;
    if (outfielder == POSITION_CENTER_FIELD)
        t -= 5;
    else if (outfielder == POSITION_RIGHT_FIELD)
        t -= 25;
    t = std::max(t, 0);
    const int r = RandomInt(1000);
    // Draws above 600 bring a throw that he beats. The out is tested afterwards, so it wins if t
    // ever reaches into that range.
    int result = r > 600 ? 1 : 0;
    if (r < t)
        result = 2;
    // These tag-ups are free. ResolveBallInPlay sends a runner home only on depth 3 or 0, so the
    // throw matters just for an easy fly of depth 0, and then half the time.
    if (tagUp &&
        (m_ballDepth == 3 || (m_playDifficulty != 0 && m_ballDepth != 1) || (m_ballDepth == 0 && CoinFlip())))
        result = 0;

    bool catcherHurt = false;
    // Nothing has been moved or booked yet, so an error can end the method here with the runner
    // still on third. A catcher's injury is only noted, and handled once the play is complete.
    if (result == 1) {
        if (CheckFieldingError(outfielder, false, 4))
            return;
        CPlayer* catcher = GetFielder(POSITION_CATCHER);
        if (catcher != nullptr && CheckForInjury(*catcher, 4)) {
            m_injuryStoppage = 1;
            catcherHurt = true;
        }
    }

    m_movingRunner = runner;
    m_runnerOnThird = nullptr;
    if (!tagUp) {
        m_throwReceiver = 0;
        // Only a deep hit needs a relay. If the runner is out, the cut-off man gets an assist
        // along with the outfielder, and the catcher the putout.
        if (result != 0 && m_ballDepth == 3)
            m_throwReceiver = CutOffMan(outfielder);
        if (result == 2) {
            if (m_throwReceiver != 0)
                CreditFielderEvent(m_throwReceiver, 1, 0, 0, 0);
            CreditFielderEvent(outfielder, 1, 0, 0, 0);
            CreditFielderEvent(POSITION_CATCHER, 0, 1, 0, 0);
            CreditPitcherEvent(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
            ++m_outs;
        } else {
            // Only logged here; the plate appearance books the run later, and the log is also what
            // the check for a decided game counts.
            m_scoringLog.push_back(runner);
            runner->m_scoredWithoutError = m_errorOnPlay == 0 ? 1 : 0;
        }
        // A successful try announces a play of its own and takes the place of the usual
        // announcement. The runner is set again below because m_movingRunner is what
        // TryExtraBaseOnThrow changes.
        if (!TryExtraBaseOnThrow(result)) {
            m_movingRunner = runner;
            Announce(MakeEventCode(EV_TAG_UP, result));
        }
        if (m_outs < 3 && result != 0)
            AdvanceRunnerFromFirst(1);
    } else {
        m_throwReceiver = 0;
        if (result == 2) {
            CreditFielderEvent(outfielder, 1, 0, 0, 1);
            CreditFielderEvent(POSITION_CATCHER, 0, 1, 0, 1);
            CreditPitcherEvent(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
            ++m_outs;
        } else {
            m_scoringLog.push_back(runner);
            runner->m_scoredWithoutError = m_errorOnPlay == 0 ? 1 : 0;
            // The at-bat becomes a sacrifice fly.
            CreditBatterEvent(0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
            // Takes back the at-bat that ResolveBallInPlay charged at the catch, as the batter's
            // line above does. That is why the catch must be credited before the tag-up.
            CreditPitcherEvent(0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        }
        Announce(MakeEventCode(EV_TAG_UP, result, 0, 1));
        // Result 0 drew no throw, so the runner on second has nothing to advance on.
        if (m_outs < 3 && result != 0)
            AdvanceRunnerFromSecond(1);
    }
    // Waits until all runners are settled and announced, since it stops the game and changes the
    // fielder.
    if (catcherHurt)
        StopForInjury(MakeEventCode(EV_INJURY, 0, 0, 0, 4), &CGameState::ReplaceInjuredFielder);
}

// Works like SendRunnerHome for the runner on second, with the same meaning of 0, 1 and 2, but
// scores nobody. It does nothing if third is occupied, so a runner cannot be put on top of
// another.
void CGameState::SendRunnerToThird(bool tagUp) {
    CPlayer* runner = m_runnerOnSecond;
    if (runner == nullptr || m_runnerOnThird != nullptr)
        return;
    const int outfielder = m_ballFielder;
    // A hit or fly to left is nearest to third, so half of these runners hold before anyone is
    // asked.
    if (outfielder == POSITION_LEFT_FIELD && CoinFlip())
        return;
    if (!AskSendRunner(2, tagUp))
        return;
    const int speed = SpeedOf(runner);
    if (tagUp && m_humanControl[CONTROL_BASE_RUNNING * 2 + m_battingTeam] == 0) {
        // The computer does not send a slow runner against the left fielder's short throw.
        const bool goes =
            (speed > 2 || RandomInt(speed + 1) != 1) && (speed > 3 || outfielder != POSITION_LEFT_FIELD);
        if (!goes)
            return;
    }

    // Arm 4 against speed 3 gives 92 + 60 - 30 = 122 per thousand from left, 102 from center and
    // 62 from right: the longer the throw to third, the better for the runner.
    int t = OutfieldArmOf(GetFielder(outfielder)) * 23 + 60 - speed * 10;
    if (outfielder == POSITION_CENTER_FIELD)
        t -= 20;
    else if (outfielder == POSITION_RIGHT_FIELD)
        t -= 60;
    t = std::max(t, 0);
    const int r = RandomInt(1000);
    int result = r > 700 ? 1 : 0;
    if (r < t)
        result = 2;
    if (tagUp && m_playDifficulty != 0)
        result = 0;

    bool runnerHurt = false;
    // As at home, an error ends the method before the runner has left second. The hurt man here is
    // the runner, not the fielder.
    if (result == 1) {
        if (CheckFieldingError(outfielder, false, 3))
            return;
        if (CheckForInjury(*runner, 5)) {
            m_injuryStoppage = 1;
            runnerHurt = true;
        }
    }

    m_throwReceiver = 0;
    // A relay is used only on a deep hit to center or right; a left fielder throws straight to
    // third.
    if (!tagUp && result != 0 && m_ballDepth == 3 && outfielder != POSITION_LEFT_FIELD)
        m_throwReceiver = CutOffMan(outfielder);
    m_runnerOnSecond = nullptr;
    if (result == 2) {
        if (m_throwReceiver != 0)
            CreditFielderEvent(m_throwReceiver, 1, 0, 0, 0);
        // The final 1 on a tag-up marks a double play, because the catch was already an out. On a
        // hit it is an ordinary throw-out.
        CreditFielderEvent(outfielder, 1, 0, 0, tagUp ? 1 : 0);
        CreditFielderEvent(POSITION_THIRD_BASE, 0, 1, 0, tagUp ? 1 : 0);
        CreditPitcherEvent(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        ++m_outs;
    } else {
        m_runnerOnThird = runner;
    }
    m_movingRunner = runner;
    // The final 1 separates a try for third from a try for home, which sends the same event
    // without it.
    Announce(MakeEventCode(EV_TAG_UP, result, 0, tagUp ? 1 : 0, 1));
    if (m_outs >= 3)
        return;
    // A runner can be hurt only with result 1, which adds no out, so the third-out return above
    // does not skip the stoppage. After it the trailing runner stays on first.
    if (runnerHurt) {
        StopForInjury(MakeEventCode(EV_INJURY, 0, 0, 0, 5), &CGameState::ReplaceInjuredRunner);
        return;
    }
    // The trailing runner takes second on the throw.
    const bool trailerGoes = tagUp ? result != 0 && m_runnerOnFirst != nullptr && CoinFlip() && CoinFlip()
                                   : m_runnerOnFirst != nullptr && SpeedOf(m_runnerOnFirst) > 3 &&
                                         result != 0 && CoinFlip() && CoinFlip();
    // The runner on first follows a throw one time in four, and on a hit only with a speed above
    // 3. With result 0 there was no throw to run on.
    if (trailerGoes)
        AdvanceRunnerFromFirst(1);
}

// Lets the runner on first try for second while the throw goes home, and returns true if he did,
// safe or out. It needs result 1, an empty second base and no injury, and succeeds in one of four
// draws.
bool CGameState::TryExtraBaseOnThrow(int result) {
    if (RandomInt(4) != 1 || m_runnerOnSecond != nullptr || m_injuryStoppage || result != 1 ||
        m_runnerOnFirst == nullptr)
        return false;
    const int outfielder = m_ballFielder;
    m_throwReceiver = CutOffMan(outfielder);
    // One middle infielder takes the relay, so the other covers second.
    const int cover = m_throwReceiver == POSITION_SHORTSTOP ? POSITION_SECOND_BASE : POSITION_SHORTSTOP;
    CPlayer* runner = m_runnerOnFirst;
    m_movingRunner = runner;
    m_runnerOnFirst = nullptr;
    // Half the runners make it. An out gives assists to the outfielder and the cut-off man and the
    // putout to the man covering; the 1 or 2 at the end of the event tells the two apart.
    if (!CoinFlip()) {
        m_runnerOnSecond = runner;
        Announce(MakeEventCode(EV_RUNNER_SENT_ON_HIT, 0, 0, cover, 1));
        return true;
    }
    CreditFielderEvent(outfielder, 1, 0, 0, 0);
    CreditFielderEvent(m_throwReceiver, 1, 0, 0, 0);
    CreditFielderEvent(cover, 0, 1, 0, 0);
    CreditPitcherEvent(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
    ++m_outs;
    Announce(MakeEventCode(EV_RUNNER_SENT_ON_HIT, 0, 0, cover, 2));
    return true;
}

// The pitch-out with no runner going costs the pitcher one ball.
void CGameState::PitchOut() {
    Announce(MakeEventCode(EV_NOBODY_MOVED));
    AddPitchesToCount(1, 0);
    m_batterStaysUp = 0;
    m_runningPlayEnded = 1;
}

// Books each man in the scoring log for a running play. The log is not emptied here, so a second
// call with the same log would count the runs twice.
void CGameState::BookRunsWithoutRbi(bool unearned) {
    const int scored = static_cast<int>(m_scoringLog.size());
    m_runs[m_battingTeam] += scored;
    m_runsByInning[InningRow()][m_battingTeam] += scored;
    for (CPlayer* scorer : m_scoringLog) {
        ++m_runsThisPlay;
        CreditRunnerEvent(1, 0, 0, scorer);
        // Must run while m_errorOnPlay still describes this play; the steal methods clear that
        // flag only after calling this. A runner who reached on an error stays unearned in later
        // plays too.
        const bool earned =
            !unearned && !m_inningExtendedByError && !m_errorOnPlay && !scorer->m_reachedOnError;
        // The run is charged to the pitcher responsible for the runner, who need not be the one
        // now pitching.
        CreditPitcherEvent(0, 0, 0, 0, 0, 0, 0, 0, 1, earned ? 1 : 0, 0, 0, 0, 0, 0, 0,
                           scorer->m_responsiblePitcher);
    }
}

// Only draws the pitch of a steal; CountStealPitch adds it to the count after the play has been
// announced.
bool CGameState::DrawStealPitchIsStrike(bool pitchOut) {
    // Farm rule: a ball above 69, at any count; the pitch waits for the deciding count.
    if (IsMinorLeague())
        return RandomInt(100) <= 69;
    m_extraBalls = 0;
    m_extraStrikes = 0;
    const int u = pitchOut ? 100 : RandomInt(100);
    // At three balls the pitch is a strike whatever the draw, so a steal cannot produce ball four.
    // Below that, 64 in 100 are strikes, and a pitch-out, with u at 100, is a ball.
    return m_balls >= 3 || u <= 64;
}

void CGameState::CountStealPitch(bool strike) {
    if (IsMinorLeague()) {
        (strike ? m_extraStrikes : m_extraBalls) = 1;
        return;
    }
    AddPitchesToCount(strike ? 0 : 1, strike ? 1 : 0);
}

// Draws the pitch, the jump, the catcher's error and then the race to second, in that order. It
// returns true when the play is to be treated as having happened, which includes a human side's
// runner who did not get his jump; for a computer side that case stays silent and returns false.
bool CGameState::StealSecond() {
    CPlayer* runner = m_runnerOnFirst;
    const bool hitAndRun = m_offensiveStrategy == STRAT_HIT_AND_RUN;
    // Farm rule: one steal attempt per plate appearance, also under a hit-and-run.
    if (runner == nullptr || m_runnerOnSecond != nullptr || (m_stealMark && (!hitAndRun || IsMinorLeague())))
        return false;
    const bool humanOffense = m_humanControl[CONTROL_OFFENSE * 2 + m_battingTeam] != 0;
    m_movingRunner = runner;

    // The man covering second.
    int cover = POSITION_SECOND_BASE;
    // Without a batter he counts as right-handed, and the second baseman covers. A switch hitter
    // bats left against a right-handed pitcher, which sends the shortstop instead.
    const char bats = m_batter != nullptr ? m_batter->m_bats : 'R';
    if (bats == 'L')
        cover = CoinFlip() ? POSITION_SECOND_BASE : POSITION_SHORTSTOP;
    else if (bats == 'S')
        cover =
            m_pitcher != nullptr && m_pitcher->m_throws == 'L' ? POSITION_SECOND_BASE : POSITION_SHORTSTOP;
    m_throwReceiver = cover;
    const bool strike = DrawStealPitchIsStrike(m_pitchingStrategy == STRAT_PITCH_OUT);
    m_pendingBall = strike ? 0 : 1; // the commentary tells it; the count grows afterwards

    // The jump.
    const int v = hitAndRun ? -100 : RandomInt(100) - 1;
    // The runner goes when v is at most j. Speed 4 against a holding rating of 3 gives 60 + 3 - 15
    // = 48, so 49 in 100; a human side has 10 taken off and gets 39. The -100 replaces the draw to
    // send the runner on a hit-and-run.
    int j = SpeedOf(runner) * 15 + 3 - (m_pitcher != nullptr ? RatingOf(m_pitcher->m_holdingRunners) : 0) * 5;
    if (humanOffense && j > 15)
        j -= 10;
    if (v > j) {
        // A runner who holds has used up his chance for this plate appearance, and the pitch still
        // counts.
        m_stealMark = 1;
        if (humanOffense)
            Announce(MakeEventCode(EV_STEAL_SECOND, 0));
        CountStealPitch(strike);
        return humanOffense;
    }

    CPlayer* catcher = GetFielder(POSITION_CATCHER);
    CountStealAttempt(*this, catcher);
    // A fielding average of .980 gives e = 98, so in the league draws of 95 and up, 6 in 100, are
    // wild throws. Without a catcher e is 100.
    const int e = catcher != nullptr ? RoundToInt(FieldingPctOf(*catcher, POSITION_CATCHER) * 100) : 100;
    // Farm rule: the catcher's clean throw needs 4 under his value (3 in the league).
    if (RandomInt(100) >= e - (IsMinorLeague() ? 4 : 3)) {
        // The catcher throws the ball away: the runner goes on to third.
        CreditRunnerEvent(0, 1, 0, runner);
        CreditFielderEvent(POSITION_CATCHER, 0, 0, 1, 0);
        Announce(MakeEventCode(EV_STEAL_SECOND, 1, 0, 0, 1));
        m_runnerOnFirst = nullptr;
        // He is put on second first because AdvanceRunnerFromSecond moves whoever stands there;
        // the extra base is the one the error gave him.
        m_runnerOnSecond = runner;
        runner->m_reachedOnError = 1;
        ++m_errors[m_fieldingTeam];
        m_errorOnPlay = 1;
        AdvanceRunnerFromSecond(1);
        BookRunsWithoutRbi(true);
        // The error flag covers only this play and must be down before the next pitch, while
        // m_reachedOnError stays with the runner.
        m_errorOnPlay = 0;
        m_stealMark = 1;
    } else {
        // Stealing 4 against arm 3 gives 40 + 47 - 15 = 72, so he is safe on 71 draws in 100.
        // Holding the runner brings it to 62, a pitch-out to 32.
        int s = RatingOf(runner->m_stealing) * 10 + 47 -
                (catcher != nullptr ? RatingOf(catcher->m_catcherArm) : 0) * 5;
        if (m_pitchingStrategy == STRAT_HOLD_RUNNER)
            s -= 10;
        if (hitAndRun)
            s -= 15;
        if (m_pitchingStrategy == STRAT_PITCH_OUT)
            s -= 40;
        if (RandomInt(100) < s) {
            CreditRunnerEvent(0, 1, 0, runner);
            Announce(MakeEventCode(EV_STEAL_SECOND, 1));
            m_runnerOnFirst = nullptr;
            m_runnerOnSecond = runner;
        } else {
            CountRunnerThrownOut(*this, catcher);
            CreditRunnerEvent(0, 0, 1, runner);
            CreditFielderEvent(POSITION_CATCHER, 1, 0, 0, 0);
            CreditFielderEvent(cover, 0, 1, 0, 0);
            // Sent before the out is counted and the runner leaves first, so the commentary still
            // finds him on his base.
            Announce(MakeEventCode(EV_STEAL_SECOND, 2));
            ++m_outs;
            CreditPitcherEvent(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
            // The third out was made on the bases, so the batter's turn is unfinished and he comes
            // up again.
            if (m_outs >= 3)
                m_batterStaysUp = 1;
            m_runnerOnFirst = nullptr;
        }
    }
    UpdateThrownOutPct(*this, catcher);
    CountStealPitch(strike);
    return true;
}

// Follows the steps of StealSecond one base further on. In a double steal the throw is for the
// lead runner alone, and the trailing runner takes second in each outcome once the lead runner
// goes.
bool CGameState::StealThird(bool doubleSteal) {
    CPlayer* runner = m_runnerOnSecond;
    const bool hitAndRun = m_offensiveStrategy == STRAT_HIT_AND_RUN;
    if (runner == nullptr || m_runnerOnThird != nullptr || (m_stealMark && (!hitAndRun || IsMinorLeague())) ||
        (doubleSteal && m_runnerOnFirst == nullptr))
        return false;
    const bool humanOffense = m_humanControl[CONTROL_OFFENSE * 2 + m_battingTeam] != 0;
    m_movingRunner = runner;
    const bool strike = DrawStealPitchIsStrike(m_pitchingStrategy == STRAT_PITCH_OUT);
    m_pendingBall = strike ? 0 : 1; // the commentary tells it; the count grows afterwards

    // Farm rule: the lead runner of a double steal needs his jump like any steal of third.
    const int v = hitAndRun || (doubleSteal && !IsMinorLeague()) ? -150 : RandomInt(150);
    // Speed 4 gives 20 against a draw of 1 to 150, so the runner goes 20 times in 150. The value
    // -150, used on a hit-and-run or a league double steal, sends him without a draw.
    if (SpeedOf(runner) * 5 < v) {
        m_stealMark = 1;
        if (humanOffense)
            Announce(MakeEventCode(EV_STEAL_THIRD, 0));
        CountStealPitch(strike);
        return humanOffense;
    }

    CPlayer* trailer = doubleSteal ? m_runnerOnFirst : nullptr;
    CPlayer* catcher = GetFielder(POSITION_CATCHER);
    CountStealAttempt(*this, catcher);
    const int d3 = doubleSteal ? 1 : 0;
    if (RandomInt(100) <= 5) {
        // The catcher throws the ball away: the runner comes home.
        CreditRunnerEvent(0, 1, 0, runner);
        CreditFielderEvent(POSITION_CATCHER, 0, 0, 1, 0);
        Announce(MakeEventCode(EV_STEAL_THIRD, 1, 0, 0, 1));
        // Second has to be cleared before the trailing runner is placed there. Reaching third and
        // then scoring makes up the steal and the base given by the error.
        m_runnerOnSecond = nullptr;
        m_runnerOnThird = runner;
        runner->m_reachedOnError = 1;
        m_errorOnPlay = 1;
        ++m_errors[m_fieldingTeam];
        if (trailer != nullptr) {
            m_runnerOnFirst = nullptr;
            m_runnerOnSecond = trailer;
            CreditRunnerEvent(0, 1, 0, trailer);
        }
        // Puts the runner through the scoring log; the next call books that run as unearned and
        // without RBI while the error flag is still up.
        ScoreRunnerFromThird();
        BookRunsWithoutRbi(true);
        m_errorOnPlay = 0;
        m_stealMark = 1;
    } else {
        int s = RatingOf(runner->m_stealing) * 10 + 50 -
                (catcher != nullptr ? RatingOf(catcher->m_catcherArm) : 0) * 5;
        if (m_pitchingStrategy == STRAT_HOLD_RUNNER)
            s -= 10;
        if (hitAndRun)
            s -= 15;
        // Second is emptied here, but both outcomes put the runner back for their announcement and
        // take him off again before the trailing runner arrives.
        m_runnerOnSecond = nullptr;
        if (RandomInt(100) < s) {
            CreditRunnerEvent(0, 1, 0, runner);
            m_runnerOnSecond = runner; // still there when the steal is announced
            Announce(MakeEventCode(EV_STEAL_THIRD, 1, 0, d3));
            m_runnerOnSecond = nullptr;
            m_runnerOnThird = runner;
            if (trailer != nullptr) {
                m_runnerOnFirst = nullptr;
                m_runnerOnSecond = trailer;
                CreditRunnerEvent(0, 1, 0, trailer);
            }
        } else {
            CountRunnerThrownOut(*this, catcher);
            m_runnerOnSecond = runner;
            Announce(MakeEventCode(EV_STEAL_THIRD, 2, 0, d3));
            m_runnerOnSecond = nullptr;
            CreditRunnerEvent(0, 0, 1, runner);
            CreditFielderEvent(POSITION_CATCHER, 1, 0, 0, 0);
            CreditFielderEvent(POSITION_THIRD_BASE, 0, 1, 0, 0);
            ++m_outs;
            CreditPitcherEvent(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
            // The trailing runner reaches second although the lead runner is out; only a farm game
            // credits him with a steal for it.
            if (trailer != nullptr) {
                m_runnerOnFirst = nullptr;
                m_runnerOnSecond = trailer;
                // Farm rule: the trailing runner still steals second.
                if (IsMinorLeague())
                    CreditRunnerEvent(0, 1, 0, trailer);
            }
            if (m_outs >= 3)
                m_batterStaysUp = 1;
        }
    }
    UpdateThrownOutPct(*this, catcher);
    CountStealPitch(strike);
    return true;
}

// Returns 0 when the pitch goes on to the batter and 1 when a running play has taken its place.
int CGameState::HitAndRun() {
    // Farm rule: the steal mark stands, so no second attempt follows a first one.
    if (!IsMinorLeague())
        m_stealMark = 0;
    // Grades of 5 and 4 give a contact value of 25 + 10 + 20 = 55, so the batter meets the ball on
    // 54 draws in 100. Without a batter the value is 0 and he misses every time.
    const uint8_t* grades = m_batter != nullptr ? m_batter->m_battingDisplayGrades : nullptr;
    const int contact = grades != nullptr ? grades[6] * 5 + 10 + grades[10] * 5 : 0;
    if (RandomInt(100) < contact) {
        m_hitAndRunOn = 1;
        return 0;
    }
    m_hitAndRunMissed = 1;
    // Farm rule: any runner on third is caught off the base, and the miss adds no strike.
    const bool minor = IsMinorLeague();
    if (m_runnerOnThird != nullptr && (m_runnerOnSecond != nullptr || minor)) {
        // The runner on third is caught off the base.
        CreditFielderEvent(POSITION_CATCHER, 0, 1, 0, 0);
        // The out goes from pitcher to catcher. m_movingRunner keeps hold of the man who was
        // caught, because his base is emptied before the announcement.
        CreditFielderEvent(POSITION_PITCHER, 1, 0, 0, 0);
        m_movingRunner = m_runnerOnThird;
        m_runnerOnThird = nullptr;
        ++m_outs;
        Announce(MakeEventCode(EV_HIT_AND_RUN_MISSED));
        CreditPitcherEvent(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        if (m_outs >= 3)
            m_batterStaysUp = 1;
        // Moves from the lead base backwards; the other order would overwrite the runner on second
        // before he had reached third.
        m_runnerOnThird = m_runnerOnSecond;
        m_runnerOnSecond = m_runnerOnFirst;
        m_runnerOnFirst = nullptr;
        if (!minor)
            AddPitchesToCount(0, 1);
        return 1;
    }
    // The strategy is still hit-and-run, so StealSecond and StealThird skip the jump and take 15
    // off the chance to be safe.
    if (m_runnerOnFirst != nullptr && m_runnerOnSecond == nullptr) {
        StealSecond();
        return 1;
    }
    if (m_runnerOnSecond != nullptr && m_runnerOnThird == nullptr) {
        StealThird(m_runnerOnFirst != nullptr);
        return 1;
    }
    // Left for empty bases or, in the league, a lone runner on third: nobody can be caught or
    // sent, so the pitch goes on.
    return 0;
}

// Tries one event per call: kind 0 is a wild pitch, 1 a passed ball, 2 a balk. Nothing changes in
// the count or the statistics until the draw has succeeded; then each runner moves up and the runs
// are booked here.
bool CGameState::TryPitchEvent(int kind, bool linesDerived) {
    // Farm rule: tried at three balls too; the event's ball never makes ball four.
    const bool minor = IsMinorLeague();
    if (AreBasesEmpty() || (m_balls >= 3 && !minor) || m_pitcher == nullptr)
        return false;
    CPlayer& pitcher = *m_pitcher;
    if (!linesDerived)
        DeriveRatingLines(pitcher, true, false, m_park.get());
    const CPitchingLine& line = pitcher.m_recentPitching;
    // The count of the pitches before it; the ball in the dirt never makes ball four.
    auto buildCount = [this, minor](bool lowerThreeBalls) {
        if (minor) {
            DrawMinorLeaguePitchEventCount(lowerThreeBalls);
            return;
        }
        BuildPitchCount(8);
        // The ball of the event itself is added afterwards, so a count of three is lowered to two
        // and ends at three, not four.
        if (lowerThreeBalls && m_balls >= 3)
            m_balls = 2;
    };
    if (kind == 0) {
        // Seven expected wild pitches give 7 / 0.7 = 10, a chance of 10 in 500 for the call.
        if (RandomInt(500) > RoundToInt(line.m_wildPitches / 0.7))
            return false;
        buildCount(true);
        if (!m_quickSim)
            DrawLineScore();
        CreditPitcherEvent(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, &pitcher);
        Announce(MakeEventCode(EV_WILD_PITCH));
        if (!minor)
            AddPitchesToCount(1, 0);
    } else if (kind == 1) {
        CPlayer* catcher = GetFielder(POSITION_CATCHER);
        if (catcher == nullptr || RandomInt(450) > catcher->m_defense[10])
            return false;
        buildCount(true);
        if (!IsPostseasonGame() && !minor)
            CountUp(catcher->m_fielding[2].m_passedBalls);
        ++catcher->m_gamePassedBalls;
        Announce(MakeEventCode(EV_PASSED_BALL));
        if (!minor) {
            AddPitchesToCount(1, 0);
            m_extraBalls = m_balls;
            m_extraStrikes = m_strikes;
        }
    } else if (kind == 2) {
        if (RandomInt(line.m_battersFaced) > line.m_balks)
            return false;
        // A balk adds no pitch, so the count may stand at three balls.
        buildCount(false);
        if (!m_quickSim)
            DrawLineScore();
        CreditPitcherEvent(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, &pitcher);
        Announce(MakeEventCode(EV_NEXT_PITCH));
    } else {
        return false;
    }
    // The lead runner moves first so that each base is free before the next man reaches it.
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(1);
    AdvanceRunnerFromFirst(1);
    BookRunsWithoutRbi(false);
    return true;
}

// There are no pickoffs.
bool CGameState::TryPickoff() { return false; }

// Turns a single into a two-base play by an error. e is the chance per thousand: a fielding rating
// of 960 leaves 35, or 3.5 in 100. If the rating takes e below 1, half the tries still keep a
// chance of 1 in 1000.
bool CGameState::TryBallPastFielder() {
    const CPlayer* fielder = GetFielder(m_ballFielder);
    int e = 995 - (fielder != nullptr ? FieldingRating(*fielder, m_ballFielder) : 0);
    if (e < 1 && CoinFlip())
        e = 1;
    if (RandomInt(1000) > e)
        return false;
    Announce(MakeEventCode(EV_BALL_PAST_FIELDER, 1));
    MoveEveryRunnerOneBase();
    // After the single itself, the man now on third scores only because of the error, so he is
    // marked before the second advance. A runner who scored in the first step is left unmarked.
    if (m_runnerOnThird != nullptr)
        m_runnerOnThird->m_reachedOnError = 1;
    Announce(MakeEventCode(EV_BALL_PAST_FIELDER, 2));
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(1);
    AdvanceRunnerFromFirst(1);
    CreditFielderEvent(m_ballFielder, 0, 0, 1, 0);
    ++m_errors[m_fieldingTeam];
    return true;
}

// The batter goes to first last, after the old runner has left it; placed earlier, he would be
// moved along with the others.
void CGameState::MoveEveryRunnerOneBase() {
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(1);
    AdvanceRunnerFromFirst(1);
    m_runnerOnFirst = m_batter;
}

// Each runner is advanced by exactly the bases he still needs, two from second and three from
// first, with the lead runner in first. The batter is not moved here.
void CGameState::ScoreEveryRunner() {
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(2);
    AdvanceRunnerFromFirst(3);
}
