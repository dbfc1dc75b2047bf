// A ball put in play that the pitch model did not make a hit: a ground ball handed to the
// ground-ball plays, or a ball in the air that is caught (with the tag-ups after it),
// dropped, falls in, or is turned into a double or triple play. Each ball is described in
// the game's batted-ball members before it is announced; the commentary reads nothing else.
#include "engine/GameState.h"
#include "engine/PlayRatings.h"
#include "league/Injuries.h"

namespace {
bool IsOutfielder(int position) {
    return position >= POSITION_LEFT_FIELD && position <= POSITION_RIGHT_FIELD;
}
// Pitcher and catcher count as infielders here, so this test and IsOutfielder together cover each
// fielder that the two draw tables below can return.
bool IsInfielder(int position) { return position >= POSITION_PITCHER && position <= POSITION_SHORTSTOP; }

// The fielder of a ball in the air by the draw 0..99; a left-handed batter pulls to right.
int AirBallFielder(int r, bool batsRight) {
    // `last` is the highest draw that still belongs to the row, so the rows must stay in rising
    // order and end at 99. A row's share is its distance from the row before: for a right-handed
    // batter, draws 24 to 53 go to fielder 8, which is 30 in 100.
    struct CRow {
        int last;
        int fielder;
    };
    static constexpr CRow RIGHT[] = {{23, 7}, {53, 8}, {75, 9}, {77, 2}, {82, 5},
                                     {86, 6}, {89, 4}, {98, 3}, {99, 1}};
    static constexpr CRow LEFT[] = {{25, 9}, {54, 8}, {75, 7}, {77, 2}, {82, 5},
                                    {88, 6}, {92, 4}, {98, 3}, {99, 1}};
    for (const CRow& row : batsRight ? RIGHT : LEFT)
        if (r <= row.last)
            return row.fielder;
    // Reached only by a draw above 99, because the last row of both tables takes everything up to
    // that.
    return POSITION_PITCHER;
}

// The fielder of a ground ball by the draw 0..99.
int GroundBallFielder(int r, bool batsRight) {
    // Read like the rows of AirBallFielder. Draws 25 to 51 of a right-handed batter go to fielder
    // 6, 27 in 100; for a left-handed batter draw 0 alone goes to the catcher.
    struct CRow {
        int last;
        int fielder;
    };
    static constexpr CRow RIGHT[] = {{24, 5}, {51, 6}, {75, 4}, {86, 3}, {87, 2}, {99, 1}};
    static constexpr CRow LEFT[] = {{0, 2}, {17, 3}, {47, 4}, {74, 6}, {88, 5}, {99, 1}};
    for (const CRow& row : batsRight ? RIGHT : LEFT)
        if (r <= row.last)
            return row.fielder;
    return POSITION_PITCHER;
}

// Where an outfield fly goes, by the outfielder and whether the catch is a hard one.
int OutfieldFlyZone(int fielder, bool difficult) {
    // The draw here is 0..9. A hard catch gives zone 1 for 0 to 2, zone 2 for 3 and 4, zone 3 for
    // 5 to 7 and zone 8 for 8 and 9; an easy one gives zone 2 seven times in ten and zone 3
    // otherwise.
    if (fielder == POSITION_LEFT_FIELD) {
        const int r = RandomInt(10) - 1;
        if (difficult)
            return r <= 2 ? 1 : r <= 4 ? 2 : r <= 7 ? 3 : 8;
        return r <= 6 ? 2 : 3;
    }
    if (fielder == POSITION_CENTER_FIELD) {
        const int r = RandomInt(10) - 1;
        if (difficult)
            return r <= 1 ? 8 : r <= 3 ? 3 : r <= 5 ? 4 : r <= 7 ? 5 : 9;
        return r <= 2 ? 3 : r <= 6 ? 4 : 5;
    }
    const int r = RandomInt(10);
    if (difficult)
        return r <= 2 ? 7 : r <= 4 ? 5 : r <= 7 ? 6 : 9;
    return r <= 6 ? 5 : 6;
}

// The direction a ground ball takes to its fielder.
int GroundBallDirection(int fielder) {
    // The infielders' own spots are even and two apart, which leaves the odd numbers for the gaps
    // and lines beside them: ResolveBallInPlay moves a hard ball one step, so the third baseman's
    // 2 becomes 1 or 3. Pitcher and catcher share 5.
    switch (fielder) {
    case POSITION_THIRD_BASE:
        return 2;
    case POSITION_SHORTSTOP:
        return 4;
    case POSITION_SECOND_BASE:
        return 6;
    case POSITION_FIRST_BASE:
        return 8;
    default:
        return 5;
    }
}
} // namespace

// Records that the ball ends differently from what was being worked out. ResolveBallInPlay calls
// this and returns at once, before an out or a credit is booked. The members also work in the
// other direction: if m_outcomeChanged is already set on entry, ResolveBallInPlay takes the
// fielder and location from the pending values.
void CGameState::ChangeOutcome(int outcome, int fielder, int location, int inOutfield, int extraBase) {
    m_changedOutcome = outcome;
    m_pendingFielder = fielder;
    m_pendingLocation = location;
    m_pendingInOutfield = inOutfield;
    m_pendingExtraBase = extraBase;
    m_outcomeChanged = 1;
}

// Draws ground or air first, then the fielder and the description of the ball, stores that
// description in the members, and only then picks the play. The order matters because the play
// methods take no fielder: they read m_ballFielder and its companions. The number and order of the
// draws decide the result, so moving a RandomInt call changes the outcome of a seeded or scripted
// game.
void CGameState::ResolveBallInPlay() {
    CPlayer* batter = m_batter;
    const bool changed = m_outcomeChanged != 0;
    const bool hitAndRun = m_offensiveStrategy == STRAT_HIT_AND_RUN;

    int r = RandomInt(100) + 1;
    // The ball stays on the ground when r is at most g. A pitcher with a ground-ball share of 50
    // gets g = 54, or 37 against the power hitter below; a share under 40, or no pitcher, counts
    // as 40.
    int g = std::max<int>(m_pitcher != nullptr ? m_pitcher->m_groundballPct : 0, 40);
    // A changed outcome fixes where the ball goes instead of the draw. A value of 1 is on the
    // ground in every case, since g cannot fall below 40 + 4 - 17 = 27.
    if (changed)
        r = m_pendingInOutfield == 0 ? 1 : 100;
    g += 4;
    // A power hitter lifts the ball with a runner on third.
    const bool batterIsPitcher = m_battingOrderSlot[m_battingTeam] == m_pitcherBattingSlot[m_battingTeam];
    if (m_runnerOnThird != nullptr && m_outs < 2 && !batterIsPitcher && batter != nullptr &&
        batter->m_battingDisplayGrades[9] > 3)
        g -= 17;
    const bool batsRight = m_batterBatsRight != 0;

    if (r > g) {
        // ---- In the air ----
        r = RandomInt(20) - 1;
        // The draw is 0..19: one ball in twenty gets difficulty 2, sixteen get 0 and three get 1.
        int difficulty = r == 0 ? 2 : r <= 16 ? 0 : 1;
        int depth;
        // Hard balls are mostly deep: depth 3 comes up four times in seven. Easy ones get depth 0
        // five times in eight and depth 3 once. Depth later decides the tag-ups (3 and 0) and the
        // short-fly double plays (1 and 2).
        if (difficulty > 0) {
            r = RandomInt(7) - 1;
            depth = r <= 3 ? 3 : r <= 5 ? 1 : 2;
        } else {
            r = RandomInt(8) - 1;
            depth = r == 0 ? 3 : r <= 5 ? 0 : r == 6 ? 1 : 2;
        }
        int fielder = AirBallFielder(RandomInt(100) - 1, batsRight);
        // For an infielder the old m_airBallZone is only a filler: the infield block below sets
        // zone to 0 or to a side of its own.
        int zone = IsOutfielder(fielder) ? OutfieldFlyZone(fielder, difficulty > 0) : m_airBallZone;
        int kind;
        // Kind 9 is the one value the play logic tests: it opens the line-drive double and triple
        // plays further down. An easy ball gets 4 to 6, or 0 to 1 one time in four, so to an
        // outfielder it does not start them.
        if (difficulty == 0) {
            kind = RandomInt(3) + 3;
            if (CoinFlip() && CoinFlip())
                kind = RandomInt(2) - 1;
        } else if (difficulty == 1) {
            if (depth == 3 || depth == 0)
                kind = RandomInt(4) - 1;
            else
                kind = CoinFlip() ? RandomInt(2) + 5 : 9;
        } else if (depth == 3) {
            kind = RandomInt(2) + 1;
        } else {
            r = RandomInt(12) - 1;
            kind = r <= 2 ? 9 : r <= 4 ? (CoinFlip() ? 7 : 6) : RandomInt(2) + 2;
        }
        // Balls to infielders throw away the kind, difficulty, zone and depth drawn above. Kind 8
        // is always easy; only kind 9, and not to the pitcher, can be difficult, one time in four.
        if (IsInfielder(fielder)) {
            r = RandomInt(10) - 1;
            kind = r < 4 ? 9 : 8;
            if (fielder == POSITION_CATCHER)
                kind = 8;
            else if (fielder == POSITION_PITCHER)
                kind = 9;
            difficulty = RandomInt(4) == 1 && kind != 8 && fielder != POSITION_PITCHER ? 1 : 0;
            zone = 0;
            if (difficulty == 1) {
                // Where the infielder has to go for it.
                switch (fielder) {
                case POSITION_FIRST_BASE:
                    zone = CoinFlip() ? 9 : 7;
                    break;
                case POSITION_SECOND_BASE:
                    zone = CoinFlip() ? 7 : 5;
                    break;
                case POSITION_THIRD_BASE:
                    zone = CoinFlip() ? 1 : 3;
                    break;
                default:
                    zone = CoinFlip() ? 3 : 5;
                    break;
                }
            }
            depth = 0;
        }
        // Comes last so that the pending fielder and zone win over all the draws above. Depth is
        // not replaced and stays as drawn.
        if (changed) {
            // A hit taken away by a great catch.
            difficulty = 2;
            fielder = m_pendingFielder;
            zone = m_pendingLocation;
            kind = m_pendingExtraBase == 1 ? RandomInt(2) + 1 : (CoinFlip() ? 9 : 7);
        }
        // Stored before any play is tried: the double and triple plays, the tag-ups and the
        // commentary work from these members, not from the locals.
        m_ballFielder = fielder;
        m_airBallZone = zone;
        m_ballDepth = depth;
        m_battedBallKind = kind;
        m_playDifficulty = difficulty;

        // A difficult fly that falls in front of a weak outfielder.
        if (difficulty > 0 && !changed && IsOutfielder(fielder)) {
            // The chance is scaled by position. With k = 50 a center fielder gets 40, a left
            // fielder 60 and a right fielder 70; as r runs from 0 to 499, that means 41, 61 and 71
            // in 500.
            r = RandomInt(500) - 1;
            double k = WeakFielderChance(PositionRatingOf(GetFielder(fielder), fielder));
            if (fielder == POSITION_CENTER_FIELD)
                k = RoundToInt(k - 0.2 * k);
            else if (fielder == POSITION_LEFT_FIELD)
                k = RoundToInt(k + 0.2 * k);
            else
                k = RoundToInt(k + 0.4 * k);
            if (r <= k) {
                ChangeOutcome(RandomInt(3) == 1 ? OUTCOME_DOUBLE : OUTCOME_SINGLE, fielder, zone, 1);
                return;
            }
        }
        // Depth 3 means an outfield ball here, since infield balls were given depth 0. With the
        // outfield drawn in, a deep ball becomes a double without a draw.
        if (!changed && m_defensiveAlignment == STRAT_OUTFIELD_IN && depth == 3) {
            ChangeOutcome(OUTCOME_DOUBLE, fielder, zone, 1);
            return;
        }
        if (IsOutfielder(fielder) && CheckFieldingError(fielder, true, 0))
            return;

        const bool first = m_runnerOnFirst != nullptr;
        const bool second = m_runnerOnSecond != nullptr;
        const bool third = m_runnerOnThird != nullptr;
        // Needs nobody out and runners on first and second only, which PlayLineDriveTriplePlay
        // relies on. RandomInt(30) is drawn before difficulty is looked at, so it uses up a draw
        // on an easy ball too.
        if (!third && first && second && kind == 9 && IsInfielder(fielder) && m_outs == 0 &&
            ((hitAndRun && RandomInt(3) == 1) || (RandomInt(30) == 1 && difficulty > 0))) {
            PlayLineDriveTriplePlay();
            return;
        }
        if (kind == 9 && m_outs < 2) {
            // The runner on second is tried first, then third, then first, and a failed try falls
            // through to the next. Under a hit-and-run the first occupied base in that order is
            // doubled off without fail, because the runner was already going.
            if (second && (((fielder == POSITION_SECOND_BASE || fielder == POSITION_SHORTSTOP) &&
                            RandomInt(10) - 1 < 3) ||
                           (difficulty > 0 && CoinFlip()) || hitAndRun)) {
                PlayLineDriveDoublePlay(2);
                return;
            }
            if (third && ((fielder == POSITION_THIRD_BASE && RandomInt(10) - 1 < 2) || hitAndRun)) {
                PlayLineDriveDoublePlay(3);
                return;
            }
            if (first && ((fielder == POSITION_FIRST_BASE && RandomInt(10) - 1 < 5) || hitAndRun)) {
                PlayLineDriveDoublePlay(1);
                return;
            }
        }
        const bool shortFly = IsOutfielder(fielder) && (depth == 1 || depth == 2);
        if (!third && first && second && shortFly && m_outs == 0 &&
            ((hitAndRun && RandomInt(3) == 1) || (RandomInt(30) == 1 && difficulty > 0))) {
            PlayLineDriveTriplePlay();
            return;
        }
        if (shortFly && m_outs < 2) {
            // Lead runner first: the play ends at the first base whose draw succeeds, so no more
            // than one runner is doubled off.
            for (int base : {3, 2, 1}) {
                const CPlayer* runner = base == 3   ? m_runnerOnThird
                                        : base == 2 ? m_runnerOnSecond
                                                    : m_runnerOnFirst;
                if (runner != nullptr &&
                    ((hitAndRun && CoinFlip()) || (RandomInt(15) == 1 && difficulty > 0))) {
                    PlayLineDriveDoublePlay(base);
                    return;
                }
            }
        }

        // The catch.
        Announce(MakeEventCode(EV_AIR_OUT));
        // After the fielder come assists, putouts, errors and a mark for a share in a double or
        // triple play. The catch is one putout.
        CreditFielderEvent(fielder, 0, 1, 0, 0);
        ++m_outs;
        // Charged before a tag-up can turn the at-bat into a sacrifice fly.
        CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        CreditPitcherEvent(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        // m_outs already includes the catch, so a third out stops the tag-ups. With a runner on
        // third the try from second is not made here; SendRunnerHome moves that runner itself when
        // there is a throw.
        if (m_outs < 3 && IsOutfielder(fielder)) {
            if ((depth == 3 || depth == 0) && m_runnerOnThird != nullptr)
                SendRunnerHome(true);
            else if (depth == 3 && m_runnerOnSecond != nullptr)
                SendRunnerToThird(true);
        }
        if (difficulty == 2 && fielder != POSITION_PITCHER) {
            CPlayer* catchMaker = GetFielder(fielder);
            if (catchMaker != nullptr && CheckForInjury(*catchMaker, INJURY_MAKING_CATCH))
                StopForInjury(MakeEventCode(EV_INJURY, 0, 0, 0, 1), &CGameState::ReplaceInjuredFielder);
        }
        return;
    }

    // ---- On the ground ----
    int fielder = GroundBallFielder(RandomInt(100) - 1, batsRight);
    int direction = GroundBallDirection(fielder);
    if (changed)
        fielder = m_pendingFielder;
    // Tested before the one-step shift, so direction 2 or 8 means the corner infielder's normal
    // spot. Half of these balls go through on the side away from the line, at 3 or 7.
    if (!changed && m_defensiveAlignment == STRAT_GUARD_LINES && (direction == 2 || direction == 8) &&
        CoinFlip()) {
        ChangeOutcome(OUTCOME_SINGLE, fielder, direction == 2 ? 3 : 7, 0);
        return;
    }
    // The second baseman has gone to cover: the ball goes through the hole.
    if (hitAndRun && !changed && fielder == POSITION_SECOND_BASE && (direction == 6 || direction == 7)) {
        ChangeOutcome(OUTCOME_SINGLE, fielder, direction, 0);
        return;
    }
    // Infield in and corners in take no ground ball through here: the direction is still
    // that of the fielder's own spot, and the alignments act through the other plays.
    int difficulty = RandomInt(100) < 20 ? 1 : 0;
    // Works on direction after the alignment and hit-and-run tests above, which depend on the
    // unshifted spot.
    if (difficulty == 1 && fielder != POSITION_PITCHER && fielder != POSITION_CATCHER)
        direction += CoinFlip() ? 1 : -1;
    if (changed) {
        difficulty = 1;
        direction = m_pendingLocation;
    }
    int kind;
    if (difficulty == 1)
        kind = RandomInt(8) + 3;
    else
        kind = CoinFlip() ? RandomInt(4) - 1 : RandomInt(8) - 1;
    // Handing the ball to the pitcher keeps it out of the catcher's branch below, which allows
    // nothing but a plain ground out; the pitcher can still start a double play or a force at
    // home.
    if (AreBasesLoaded() && m_outs < 2 && fielder == POSITION_CATCHER)
        fielder = POSITION_PITCHER;
    m_ballFielder = fielder;
    m_groundBallDirection = direction;
    m_battedBallKind = kind;
    m_playDifficulty = difficulty;

    // The winning run on third: the infield plays for the out at first.
    // (A farm game has no such rule.)
    if (!IsMinorLeague() && m_outs == 0 && m_runnerOnThird != nullptr && m_inning >= 9 && IsTied() &&
        m_battingTeam == HOME) {
        PlayGroundOut();
        return;
    }
    // How hard the batter is to double up.
    int d = 200;
    if (fielder == POSITION_FIRST_BASE)
        d = 300;
    else if (fielder == POSITION_THIRD_BASE)
        d = 220;
    else if (fielder == POSITION_PITCHER)
        d = AreBasesLoaded() ? 130 : 200;
    // d is the range of the double-play draw below, where 95 values succeed, so a larger d makes
    // the play rarer. A shortstop with defense 4 against a right-handed batter of speed 3 gives
    // 200 + 30 - 20 = 210, about 45 in 100.
    d += 10 * SpeedOf(batter);
    if (batter != nullptr && batter->m_bats == 'L')
        d += 10;
    d -= 5 * DefenseOf(GetFielder(fielder), fielder);

    if (fielder == POSITION_CATCHER) {
        m_battedBallKind = 11;
        PlayGroundOut();
        return;
    }
    if (RandomInt(500) == 1 && m_outs == 0 && m_runnerOnFirst != nullptr && m_runnerOnThird != nullptr &&
        m_runnerOnSecond == nullptr && difficulty == 0 && !hitAndRun) {
        PlayGroundBallTriplePlay();
        return;
    }
    // Everything below has a runner on first, which the forces at second and the double play need.
    if (m_runnerOnFirst == nullptr) {
        PlayGroundOut();
        return;
    }
    const bool infieldIn = m_defensiveAlignment == STRAT_INFIELD_IN;
    // The order of the tests carries the rules. Each case with two outs is settled before
    // RandomInt(d) is reached, so no double play is drawn then; a hit-and-run also rules it out,
    // as the runner left early. A direction below 3 is the third baseman's spot or the line, close
    // enough for the force at third.
    if (AreBasesLoaded() && fielder != POSITION_PITCHER && m_outs < 2 && infieldIn)
        PlayForceAtHome(false);
    else if (m_runnerOnSecond != nullptr && direction < 3 && m_outs == 2)
        PlayForceAtThird(false);
    else if (m_outs == 2 && (fielder == POSITION_SECOND_BASE || fielder == POSITION_SHORTSTOP ||
                             fielder == POSITION_THIRD_BASE))
        PlayForceAtSecond(false);
    else if (m_outs == 2)
        PlayGroundOut();
    else if (RandomInt(d) < 96 && !hitAndRun)
        PlayGroundBallDoublePlay();
    else if (m_runnerOnSecond != nullptr && direction < 3 && fielder == POSITION_THIRD_BASE)
        PlayForceAtThird(true);
    else if (AreBasesLoaded() && fielder == POSITION_PITCHER)
        PlayForceAtHome(true);
    else
        PlayForceAtSecond(true);
}

// Expects m_ballFielder to be set and a runner on `base`. Books the catch and that runner as two
// outs; runners on the other bases stay where they are. d4 tells the commentary who made the
// second out.
void CGameState::PlayLineDriveDoublePlay(int base) {
    const int fielder = m_ballFielder;
    int d4;
    if (IsInfielder(fielder)) {
        if (base != 2) {
            CreditFielderEvent(fielder, 0, 2, 0, 1);
            // One time in eight the infielder also doubles the runner off second alone; otherwise
            // he throws to the shortstop, or to the second baseman if he is the shortstop himself.
            d4 = 0;
        } else if (CoinFlip() && CoinFlip() && CoinFlip()) {
            CreditFielderEvent(fielder, 0, 2, 0, 1);
            d4 = 2;
        } else {
            m_throwReceiver = fielder == POSITION_SHORTSTOP ? POSITION_SECOND_BASE : POSITION_SHORTSTOP;
            CreditFielderEvent(fielder, 1, 1, 0, 1);
            CreditFielderEvent(m_throwReceiver, 0, 1, 0, 1);
            d4 = 1;
        }
    } else {
        m_throwReceiver = base == 1   ? POSITION_FIRST_BASE
                          : base == 2 ? POSITION_SECOND_BASE
                                      : POSITION_THIRD_BASE;
        CreditFielderEvent(fielder, 1, 1, 0, 1);
        CreditFielderEvent(m_throwReceiver, 0, 1, 0, 1);
        d4 = 3;
    }
    // Announced while the runner still stands on his base and before the outs go up, so the
    // commentary sees the situation the ball was hit in.
    Announce(MakeEventCode(EV_LINE_DRIVE_DOUBLE_PLAY, base, 0, 0, d4));
    (base == 1 ? m_runnerOnFirst : base == 2 ? m_runnerOnSecond : m_runnerOnThird) = nullptr;
    m_outs += 2;
    CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    CreditPitcherEvent(1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
}

// Both callers make sure of no outs and runners on first and second, so three outs bring the count
// to exactly three.
void CGameState::PlayLineDriveTriplePlay() {
    const int fielder = m_ballFielder;
    if (IsOutfielder(fielder)) {
        m_throwReceiver = CoinFlip() ? POSITION_SHORTSTOP : POSITION_SECOND_BASE;
        CreditFielderEvent(fielder, 1, 1, 0, 1);
        CreditFielderEvent(m_throwReceiver, 1, 1, 0, 1);
        CreditFielderEvent(POSITION_FIRST_BASE, 0, 1, 0, 1);
        Announce(MakeEventCode(EV_TRIPLE_PLAY, 0, 0, 0, 4));
    } else {
        // In the infield draws, zone 5 comes up only for a hard ball to the second baseman or the
        // shortstop, the men near second base. Half the time such a ball is an unassisted triple
        // play with three putouts.
        if (m_airBallZone == 5 && CoinFlip()) {
            CreditFielderEvent(fielder, 0, 3, 0, 1);
            Announce(MakeEventCode(EV_TRIPLE_PLAY, 0, 0, 0, 2));
        } else {
            m_throwReceiver = fielder == POSITION_SECOND_BASE ? POSITION_SHORTSTOP : POSITION_SECOND_BASE;
            CreditFielderEvent(fielder, 1, 1, 0, 1);
            CreditFielderEvent(m_throwReceiver, 1, 1, 0, 1);
            CreditFielderEvent(POSITION_FIRST_BASE, 0, 1, 0, 1);
            Announce(MakeEventCode(EV_TRIPLE_PLAY, 0, 0, 0, 3));
        }
        m_runnerOnFirst = nullptr;
        m_runnerOnSecond = nullptr;
    }
    m_outs += 3;
    CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    CreditPitcherEvent(1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
    // The call above books the batter and two outs; this one adds the third out without counting
    // another batter.
    CreditPitcherEvent(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
}
