// The ground-ball plays: the ground out at first, the force plays at second, third and
// home (the third out, or the fielder's choice with the batter safe), the double play and
// the rare triple play. Each play checks its fielder for an error first; the error check
// plays the error out itself and the play then ends.
#include "engine/GameState.h"
#include "engine/PlayRatings.h"
#include "league/Injuries.h"

namespace {
// The middle infielder who takes the throw at second.
int PivotMan(int fielder) {
    // Nobody throws to himself: a ball to the second baseman goes to the shortstop, and one to the
    // shortstop falls through to the second baseman at the bottom.
    if (fielder == POSITION_SECOND_BASE || fielder == POSITION_FIRST_BASE)
        return POSITION_SHORTSTOP;
    if (fielder == POSITION_PITCHER)
        return CoinFlip() ? POSITION_SHORTSTOP : POSITION_SECOND_BASE;
    return POSITION_SECOND_BASE;
}

// The regular-season double-play counters of the batter who hit into one and of the pitcher
// (a farm game keeps no season line).
void CountDoublePlay(const CGameState& game, CPlayer* batter, CPlayer* pitcher) {
    if (IsPostseasonGame() || game.IsMinorLeague())
        return;
    // Batter and pitcher are tested separately, so a missing one does not cost the other his
    // count.
    if (batter != nullptr)
        CountUp(batter->m_seasonBatting.m_groundedIntoDoublePlays);
    if (pitcher != nullptr)
        CountUp(pitcher->m_seasonPitching.m_doublePlays);
}
} // namespace

// Also the fallback of the other plays. They call it before they credit, move or count anything
// and return straight after, because it does the whole play itself: error check, credits, runners
// and the out.
void CGameState::PlayGroundOut() {
    const int fielder = m_ballFielder;
    const bool hitAndRun = m_offensiveStrategy == STRAT_HIT_AND_RUN;
    const bool infieldIn = m_defensiveAlignment == STRAT_INFIELD_IN;
    m_throwTarget = 3;
    // Overwrites the kind a calling play may have drawn or tested. An easy ball (difficulty 0)
    // gets a low kind, so the tests for 8 and above further down can only be met by a difficult
    // ball or by the catcher's fixed 11.
    m_battedBallKind = m_playDifficulty == 0 ? RandomInt(4) - 1 : RandomInt(8) + 3;
    if (fielder == POSITION_CATCHER) {
        m_battedBallKind = 11;
        m_playDifficulty = 0;
        m_groundBallDirection = 5;
    }
    // Read after the catcher's values are set, so his plays use direction 5. That also rules out
    // the runner hit by the ball below, which needs 7 or 3.
    const int direction = m_groundBallDirection;

    // A difficult ball gets by a weak infielder.
    if (m_playDifficulty > 0 && !m_outcomeChanged && fielder != POSITION_CATCHER) {
        const int r = RandomInt(180);
        // The better the chance figure for this fielder's rating at the position, the more draws
        // get through. Only a corner infielder can give up a double; for the others the second
        // draw is not even made and the hit is a single.
        if (r <= WeakFielderChance(PositionRatingOf(GetFielder(fielder), fielder))) {
            const bool corner = fielder == POSITION_FIRST_BASE || fielder == POSITION_THIRD_BASE;
            ChangeOutcome(corner && RandomInt(3) == 1 ? OUTCOME_DOUBLE : OUTCOME_SINGLE, fielder, direction,
                          0);
            return;
        }
    }
    if (CheckFieldingError(fielder, false, 1))
        return;

    // The ball hits a runner: he is out and the batter takes first.
    const bool hitsRunnerFromFirst = direction == 7 && m_runnerOnFirst != nullptr;
    if ((hitsRunnerFromFirst || (direction == 3 && m_runnerOnSecond != nullptr)) && RandomInt(500) == 1 &&
        m_outs < 2) {
        // Recorded before the base is cleared below, since afterwards the pointer to the man who
        // was hit would be gone.
        m_movingRunner = hitsRunnerFromFirst ? m_runnerOnFirst : m_runnerOnSecond;
        Announce(MakeEventCode(EV_RUNNER_HIT_BY_BATTED_BALL, 0, 0, 0, hitsRunnerFromFirst ? 1 : 0));
        m_battedBallKind = RandomInt(4) + 4;
        ScoreRunnerFromThird();
        (hitsRunnerFromFirst ? m_runnerOnFirst : m_runnerOnSecond) = nullptr;
        // The hit runner is already off his base here, so these calls cannot move him along. The
        // batter is put on first only after them, or he would be advanced as if he had started
        // there.
        AdvanceRunnerFromSecond(1);
        AdvanceRunnerFromFirst(1);
        m_runnerOnFirst = m_batter;
        ++m_outs;
        // The fielder nearest the ball takes the putout of the runner.
        CreditFielderEvent(fielder, 0, 1, 0, 0);
        // The third number follows the outs made on the play: 1 here, 2 on a double play.
        CreditPitcherEvent(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        return;
    }

    if (fielder == POSITION_FIRST_BASE) {
        m_pitcherCoversFirst = 0;
        m_firstBasemanUnassisted = 0;
        const int r = RandomInt(10) - 1;
        const bool downTheLine = direction == 8 || direction == 9;
        // Three results are possible. With direction 8, kind 9 sets the unassisted flag; kind 2,
        // difficulty 0 and r = 5 sets neither flag, and the first baseman still makes the putout;
        // the same ball with r = 1 brings the pitcher over to cover. Any direction other than 8 or
        // 9 brings the pitcher over.
        if (m_battedBallKind >= 8 && downTheLine)
            m_firstBasemanUnassisted = 1;
        else if (!(r >= 3 && downTheLine && m_playDifficulty == 0))
            m_pitcherCoversFirst = 1;
    }

    if (fielder == POSITION_CATCHER && AreBasesLoaded()) {
        // The catcher steps on the plate himself.
        CreditFielderEvent(POSITION_CATCHER, 0, 1, 0, 0);
        Announce(MakeEventCode(EV_GROUND_OUT, 0, 0, 0, 2));
        CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        CreditPitcherEvent(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        m_runnerOnThird = nullptr;
        // m_outs still holds the outs before this play. With two, this is the third, so nobody is
        // moved and the batter is not placed.
        if (m_outs < 2) {
            AdvanceRunnerFromFirst(1);
            m_runnerOnFirst = m_batter;
        }
        ++m_outs;
        return;
    }

    Announce(MakeEventCode(EV_GROUND_OUT));
    if (m_outs < 2) {
        // The runner on third stays on a ball to the pitcher, with the infield in, or on some
        // balls to the third baseman. A hit and run overrides all of these. A ball to the
        // shortstop with the infield back lets him try to score.
        const bool holdsThird =
            (fielder == POSITION_PITCHER || infieldIn ||
             (fielder == POSITION_THIRD_BASE && (m_playDifficulty == 0 || m_battedBallKind >= 8))) &&
            !hitAndRun;
        if (!holdsThird)
            ScoreRunnerFromThird();
        // Decides only about the runner on second. It is worked out after the try to score, so the
        // test for an empty third sees the base as that step left it.
        const bool everybodyMoves =
            ((fielder == POSITION_FIRST_BASE || fielder == POSITION_SECOND_BASE) && !infieldIn) ||
            hitAndRun ||
            (direction == 5 && fielder != POSITION_PITCHER && !infieldIn && m_runnerOnThird == nullptr);
        if (everybodyMoves)
            AdvanceRunnerFromSecond(1);
        AdvanceRunnerFromFirst(1);
    }
    CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    CreditPitcherEvent(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
    if (fielder == POSITION_FIRST_BASE) {
        // The first baseman gets the putout whenever the pitcher does not cover, whether or not
        // the unassisted flag was set.
        if (m_pitcherCoversFirst) {
            CreditFielderEvent(POSITION_FIRST_BASE, 1, 0, 0, 0);
            CreditFielderEvent(POSITION_PITCHER, 0, 1, 0, 0);
        } else {
            CreditFielderEvent(POSITION_FIRST_BASE, 0, 1, 0, 0);
        }
    } else {
        CreditFielderEvent(fielder, 1, 0, 0, 0);
        CreditFielderEvent(POSITION_FIRST_BASE, 0, 1, 0, 0);
    }
    ++m_outs;

    // The injury check comes last, when the out is credited and counted, because the credits name
    // a position and a replacement may take it over here.
    if (fielder != POSITION_FIRST_BASE && fielder != POSITION_PITCHER) {
        CPlayer* thrower = GetFielder(fielder);
        if (thrower != nullptr && CheckForInjury(*thrower, INJURY_THROWING))
            StopForInjury(MakeEventCode(EV_INJURY, 0, 0, 0, 2), &CGameState::ReplaceInjuredFielder);
    }
}

// With batterSafe false no runner is moved and the batter is not placed, which suits only an out
// that ends the inning. With it true the runners move without a test of the outs, so it must not
// be used for the third out.
void CGameState::PlayForceAtSecond(bool batterSafe) {
    const int fielder = m_ballFielder;
    const bool hitAndRun = m_offensiveStrategy == STRAT_HIT_AND_RUN;
    m_throwTarget = 2;
    // Like PivotMan but without the coin flip: a ball to the pitcher goes to the second baseman
    // here.
    const int receiver = fielder == POSITION_SECOND_BASE || fielder == POSITION_FIRST_BASE
                             ? POSITION_SHORTSTOP
                             : POSITION_SECOND_BASE;
    const int direction = m_groundBallDirection;
    if (!batterSafe) {
        // These balls go to first instead. The second baseman throws to second only on direction
        // 5, and the coin is flipped only for the third baseman and the shortstop. The kind tested
        // is the one set before the call.
        if (fielder == POSITION_CATCHER || hitAndRun || (fielder == POSITION_SECOND_BASE && direction != 5) ||
            ((fielder == POSITION_THIRD_BASE || fielder == POSITION_SHORTSTOP) && CoinFlip()) ||
            m_battedBallKind > 7 || direction == 7) {
            PlayGroundOut();
            return;
        }
        if (CheckFieldingError(fielder, true, 2))
            return;
        m_throwReceiver = receiver;
        CreditFielderEvent(fielder, 1, 0, 0, 0);
        CreditFielderEvent(receiver, 0, 1, 0, 0);
        Announce(MakeEventCode(EV_FORCE_OUT_AT_SECOND, 0, 0, RandomInt(3) == 1 ? 1 : 0));
        CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        CreditPitcherEvent(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        ++m_outs;
        return;
    }
    if (fielder == POSITION_CATCHER || hitAndRun || m_battedBallKind > 7) {
        PlayGroundOut();
        return;
    }
    if (CheckFieldingError(fielder, true, 2))
        return;
    m_throwReceiver = receiver;
    Announce(MakeEventCode(EV_DOUBLE_PLAY_FAILED, fielder, receiver, RandomInt(10) - 1 < 4 ? 1 : 0, 3));
    CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    CreditPitcherEvent(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
    CreditFielderEvent(fielder, 1, 0, 0, 0);
    CreditFielderEvent(receiver, 0, 1, 0, 0);
    ++m_outs;
    // There is no call for the runner from first: he is the man put out, and placing the batter on
    // first removes him.
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(1);
    // The batter takes first in place of the runner forced out at second.
    m_runnerOnFirst = m_batter;
}

void CGameState::PlayForceAtThird(bool batterSafe) {
    const int fielder = m_ballFielder;
    // The winning run forced home; a farm game always plays the force at third.
    if (!IsMinorLeague() && AreBasesLoaded() && m_inning >= 9 && IsTied() && m_battingTeam == HOME &&
        m_outs == 0) {
        // PlayForceAtHome counts its own out, so the return must skip the increment at the end of
        // this method.
        PlayForceAtHome(batterSafe);
        return;
    }
    if (!batterSafe) {
        // Only the wider draw can exceed 7, so at least half of these balls stay a force at third.
        m_battedBallKind = CoinFlip() ? RandomInt(12) - 1 : RandomInt(8) - 1;
        if (m_battedBallKind > 7) {
            PlayGroundOut();
            return;
        }
        if (CheckFieldingError(fielder, true, 0))
            return;
        m_throwTarget = 5;
        CreditFielderEvent(POSITION_THIRD_BASE, 0, 1, 0, 0);
        Announce(MakeEventCode(EV_FORCE_OUT_AT_THIRD, 0, 0, RandomInt(3) == 1 ? 1 : 0));
        CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        CreditPitcherEvent(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        // The runner from second is the man forced out. He is removed first, so that the runner
        // from first finds second empty.
        m_runnerOnSecond = nullptr;
        if (m_outs < 2) {
            AdvanceRunnerFromFirst(1);
            ScoreRunnerFromThird();
        }
        m_runnerOnFirst = m_batter;
    } else {
        // No new kind is drawn in this form; the one set before the call decides.
        if (m_battedBallKind > 7) {
            PlayGroundOut();
            return;
        }
        if (CheckFieldingError(fielder, false, 1))
            return;
        CreditFielderEvent(POSITION_THIRD_BASE, 0, 1, 0, 0);
        Announce(MakeEventCode(EV_DOUBLE_PLAY_FAILED, 0, 0, 4));
        CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        CreditPitcherEvent(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        m_runnerOnSecond = nullptr;
        ScoreRunnerFromThird();
        AdvanceRunnerFromFirst(1);
        m_runnerOnFirst = m_batter;
    }
    // Shared by both forms. The fallbacks to the ground out return earlier because they have
    // counted their out already.
    ++m_outs;
}

// Both forms give the same credits and leave the same bases; batterSafe changes only the event
// announced and whether m_throwTarget is set. Unlike the other force plays, this one never falls
// back to the ground out.
void CGameState::PlayForceAtHome(bool batterSafe) {
    const int fielder = m_ballFielder;
    m_battedBallKind = RandomInt(12) - 1;
    if (CheckFieldingError(fielder, false, 4))
        return;
    if (!batterSafe) {
        m_throwTarget = 2;
        CreditFielderEvent(POSITION_CATCHER, 0, 1, 0, 0);
        CreditFielderEvent(fielder, 1, 0, 0, 0);
        CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        CreditPitcherEvent(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        Announce(MakeEventCode(EV_FORCE_OUT_AT_HOME));
    } else {
        CreditFielderEvent(fielder, 1, 0, 0, 0);
        CreditFielderEvent(POSITION_CATCHER, 0, 1, 0, 0);
        CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        CreditPitcherEvent(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        Announce(MakeEventCode(EV_DOUBLE_PLAY_FAILED, 0, 0, 5));
    }
    // The man forced at home is simply removed. ScoreRunnerFromThird is not called, as no run
    // comes in with him.
    m_runnerOnThird = nullptr;
    AdvanceRunnerFromFirst(1);
    m_runnerOnFirst = m_batter;
    ++m_outs;
}

// Call with at most one out, since two are added without a test.
void CGameState::PlayGroundBallDoublePlay() {
    const int fielder = m_ballFielder;
    if (fielder == POSITION_CATCHER || (fielder == POSITION_SECOND_BASE && m_groundBallDirection == 7)) {
        PlayGroundOut();
        return;
    }
    m_throwTarget = 2;
    // Asked once and kept: for a ball to the pitcher a second call could flip the coin the other
    // way and name a different man.
    const int pivot = PivotMan(fielder);
    m_noRbiOnPlay = 1;
    // Farm rule: the double play keeps the difficulty the ground ball was given.
    if (!IsMinorLeague())
        m_playDifficulty = RandomInt(10) == 1 ? 1 : 0;

    // Home to first with the bases loaded: no error check.
    if ((fielder == POSITION_PITCHER || m_defensiveAlignment == STRAT_INFIELD_IN) && AreBasesLoaded()) {
        m_playDifficulty = 0;
        m_throwReceiver = POSITION_CATCHER;
        CreditFielderEvent(fielder, 1, 0, 0, 1);
        // The catcher takes a putout on the runner from third and an assist for the throw on to
        // first.
        CreditFielderEvent(POSITION_CATCHER, 1, 1, 0, 1);
        CreditFielderEvent(POSITION_FIRST_BASE, 0, 1, 0, 1);
        m_battedBallKind = RandomInt(3) + 3;
        Announce(MakeEventCode(EV_DOUBLE_PLAY, fielder, 0, 2, 3));
        CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        CreditPitcherEvent(1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        CountDoublePlay(*this, m_batter, m_pitcher);
        m_outs += 2;
        m_runnerOnThird = nullptr;
        // Tested after the two outs are added, unlike the single-out plays: from none out m_outs
        // is now 2 and the runner from first moves up; from one out it is 3 and nobody does.
        if (m_outs < 3)
            AdvanceRunnerFromFirst(1);
        return;
    }

    // How the first out is made: 0 is a throw to the pivot man, 1 a middle infielder retiring the
    // runner from first himself, 2 the third baseman retiring the runner from second. The value
    // also goes into the announced event.
    int d4 = 0;
    if (fielder == POSITION_THIRD_BASE && m_groundBallDirection < 2 && m_runnerOnSecond != nullptr &&
        CoinFlip())
        d4 = 2;
    else if ((fielder == POSITION_SECOND_BASE || fielder == POSITION_SHORTSTOP) && RandomInt(20) == 1)
        d4 = 1;
    m_throwReceiver = pivot;
    m_battedBallKind = m_playDifficulty == 0 ? RandomInt(8) - 1 : RandomInt(3) + 3;
    if (CheckFieldingError(fielder, true, 0))
        return;
    if (d4 == 0) {
        CreditFielderEvent(pivot, 1, 1, 0, 1);
        CreditFielderEvent(fielder, 1, 0, 0, 1);
        // The last number marks a share in the double play. A first baseman who started it got his
        // mark on the line above, so his putout passes 0 and he is not counted twice.
        CreditFielderEvent(POSITION_FIRST_BASE, 0, 1, 0, fielder == POSITION_FIRST_BASE ? 0 : 1);
    } else {
        CreditFielderEvent(fielder, 1, 1, 0, 1);
        CreditFielderEvent(POSITION_FIRST_BASE, 0, 1, 0, 1);
    }
    Announce(MakeEventCode(EV_DOUBLE_PLAY, fielder, 0, 2, d4));
    CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    CreditPitcherEvent(1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
    CountDoublePlay(*this, m_batter, m_pitcher);
    m_outs += 2;
    (d4 == 2 ? m_runnerOnSecond : m_runnerOnFirst) = nullptr;
    if (m_outs < 3) {
        ScoreRunnerFromThird();
        // The runner still on base depends on who was put out: with 2 the runner from second is
        // gone and the one from first moves up, otherwise the reverse. The batter is out and never
        // placed.
        if (d4 == 2)
            AdvanceRunnerFromFirst(1);
        else
            AdvanceRunnerFromSecond(1);
    }
}

// Needs nobody out, as three outs are added at once. Past the catcher's fallback there is no error
// check, so the play is always completed.
void CGameState::PlayGroundBallTriplePlay() {
    const int fielder = m_ballFielder;
    if (fielder == POSITION_CATCHER) {
        PlayGroundOut();
        return;
    }
    m_battedBallKind = RandomInt(4) + 3;
    const int pivot = PivotMan(fielder);
    m_throwReceiver = pivot;
    Announce(MakeEventCode(EV_TRIPLE_PLAY, 0, 0, 0, 1));
    CreditFielderEvent(fielder, 1, 0, 0, 1);
    CreditFielderEvent(pivot, 1, 1, 0, 1);
    CreditFielderEvent(POSITION_FIRST_BASE, 1, 1, 0, 1);
    CreditFielderEvent(POSITION_CATCHER, 0, 1, 0, 1);
    m_outs += 3;
    CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // The three outs are credited in two calls, 2 and then 1; the second passes zeros in front so
    // that the leading 1, 1 is given only once.
    CreditPitcherEvent(1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
    CreditPitcherEvent(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
    // A triple play also adds one to the double-play counters of the batter and the pitcher.
    CountDoublePlay(*this, m_batter, m_pitcher);
    m_runnerOnFirst = nullptr;
    m_runnerOnThird = nullptr;
}
