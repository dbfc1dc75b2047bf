// Base hits and home runs: where the ball goes and who picks it up, the great plays that
// take a hit away, the runners moving and sent for more, the batter thrown out trying for
// one base too many, and how far a home run went (the career list of longest home runs,
// its game note and the news of a tape-measure shot). The hit itself is credited by the
// plate appearance after the resolver returns.
#include <algorithm>
#include <string>

#include "engine/GameState.h"
#include "engine/PlayRatings.h"
#include "league/Injuries.h"

namespace {
// An outfield double or triple: the outfielder who picks it up, the kind and the depth by
// the zone it goes to.
struct CExtraBaseHit {
    // Holds a POSITION_ value, so it can go straight to GetFielder and be credited as
    // m_ballFielder.
    int fielder;
    // Becomes m_battedBallKind. The value 9 is set apart from the low kinds: ResolveSingle tests
    // for it when it decides on a throw to second or a runner going home.
    int kind;
    // Either 0 or 3; 3 is the deep ball, and ResolveDouble needs it before a ground-rule double is
    // possible.
    int depth;
};

// Draws fielder, kind and depth for one zone. Zones 1, 2, 4, 6 and 7 belong to one outfielder,
// while the gaps (3, 5, 8 and the default) go to either neighbour on a coin flip. Nothing in the
// game state is touched, so a caller can still drop the result when a great play takes the hit
// away.
CExtraBaseHit PlaceExtraBaseHit(int zone) {
    auto hitHardOrLiner = [] { return CoinFlip() ? RandomInt(2) + 1 : 9; };
    auto deepOrNormal = [] { return CoinFlip() ? 3 : 0; };
    CExtraBaseHit hit{};
    switch (zone) {
    case 1:
        hit.fielder = POSITION_LEFT_FIELD;
        hit.kind = hitHardOrLiner();
        hit.depth = 0;
        break;
    case 2:
        hit.fielder = POSITION_LEFT_FIELD;
        hit.kind = RandomInt(2) + 3;
        hit.depth = 3;
        break;
    case 3:
    case 8:
        hit.fielder = CoinFlip() ? POSITION_LEFT_FIELD : POSITION_CENTER_FIELD;
        hit.kind = hitHardOrLiner();
        hit.depth = deepOrNormal();
        break;
    case 4:
        hit.fielder = POSITION_CENTER_FIELD;
        hit.kind = RandomInt(2) + 2;
        hit.depth = 3;
        break;
    case 5:
        hit.fielder = CoinFlip() ? POSITION_RIGHT_FIELD : POSITION_CENTER_FIELD;
        hit.kind = hitHardOrLiner();
        hit.depth = deepOrNormal();
        break;
    case 6:
        hit.fielder = POSITION_RIGHT_FIELD;
        hit.kind = RandomInt(2) + 2;
        hit.depth = 3;
        break;
    case 7:
        hit.fielder = POSITION_RIGHT_FIELD;
        hit.kind = hitHardOrLiner();
        hit.depth = 0;
        break;
    // Zone 9 lands here, along with any number outside 1 to 8, so the result always has a fielder.
    default:
        hit.fielder = CoinFlip() ? POSITION_RIGHT_FIELD : POSITION_CENTER_FIELD;
        hit.kind = CoinFlip() ? RandomInt(2) + 2 : 9;
        hit.depth = deepOrNormal();
        break;
    }
    return hit;
}

// The zone of an outfield single by the outfielder.
int OutfieldSingleZone(int fielder) {
    // One draw serves whichever fielder was chosen. With r at 7 the left fielder gets zone 3, the
    // center fielder zone 5 and the right fielder zone 6.
    const int r = RandomInt(10) - 1;
    if (fielder == POSITION_LEFT_FIELD)
        return r <= 2 ? 1 : r <= 4 ? 2 : r <= 7 ? 3 : 8;
    if (fielder == POSITION_CENTER_FIELD)
        return r <= 1 ? 8 : r <= 3 ? 3 : r <= 5 ? 4 : r <= 7 ? 5 : 9;
    // Any position other than left or center is treated as right field. Zones 6 and 7 come from
    // this line alone, which the throw to first in ResolveSingle relies on.
    return r <= 2 ? 7 : r <= 4 ? 5 : r <= 7 ? 6 : 9;
}

// The first five doubles, triples or home runs of a batter in a game are kept for the box
// score; count is how many he had before this one.
void KeepHitDetail(CHitDetail (&details)[5], int count, const CGameState& game) {
    // A sixth hit, or the count of 5 that callers use when there is no batter, is dropped instead
    // of writing past the array.
    if (count < 0 || count >= 5)
        return;
    // Outs and runners are read from the live game, so the call has to come before the runners
    // move and before an out on the same play is added. A missing pitcher is stored as id 0.
    details[count] = CHitDetail{game.m_pitcher != nullptr ? game.m_pitcher->m_id : 0, game.m_outs,
                                game.CountRunnersOnBase(), game.m_inning};
}

// Clamps before narrowing, so a distance of 40000 is stored as 32767 and does not wrap to a
// negative number.
int16_t ToFeet(int distance) { return static_cast<int16_t>(std::clamp(distance, -32768, 32767)); }
} // namespace

// Sectors 1 to 7 map to entries 0 to 6. Another sector or a missing park gives 0, which callers
// add to or compare with as an ordinary distance.
int GetFenceDistance(int sector, const CGameState& game) {
    if (sector < 1 || sector > 7 || game.m_park == nullptr)
        return 0;
    return game.m_park->m_fenceDistances[sector - 1];
}

// The wall table has seven sectors but hits use nine zones, so zone 8 borrows the wall of sector 3
// and zone 9 that of sector 5.
int CGameState::GetWallHeight(int zone) const {
    int sector = zone;
    if (zone == 8)
        sector = 3;
    else if (zone == 9)
        sector = 5;
    // The fallback of 8 is below the limit of 11 in ResolveDouble, so a ground-rule double stays
    // possible without a park.
    if (sector < 1 || sector > 7 || m_park == nullptr)
        return 8;
    return m_park->m_wallHeights[sector - 1];
}

// Books the out for base 1, base 2 or, for any other value, third. m_ballFielder must already name
// the outfielder, and for base 2 m_airBallZone must be set too. The method adds the out but moves
// no runner: the caller does that afterwards and has to look at m_outs itself if a third out
// matters.
void CGameState::ThrowOutBatterRunner(int base) {
    const int outfielder = m_ballFielder;
    if (base == 1) {
        // The right fielder is named outright because ResolveSingle asks for this out on zones 6
        // and 7, which are his.
        CreditFielderEvent(POSITION_RIGHT_FIELD, 1, 0, 0, 0);
        CreditFielderEvent(POSITION_FIRST_BASE, 0, 1, 0, 0);
        m_throwReceiver = POSITION_FIRST_BASE;
        Announce(MakeEventCode(EV_OUT_STRETCHING, 1));
        ++m_outs;
        // No single: the batter is out at first like any batter thrown out there.
        CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        CreditPitcherEvent(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        // The out at first is the one case here that books a batting line and raises this flag.
        // The outs at second and third do neither.
        m_singleCancelled = 1;
        return;
    }
    if (base == 2) {
        CreditFielderEvent(outfielder, 1, 0, 0, 0);
        const int zone = m_airBallZone;
        // The man covering second depends on the side of the ball: a hit to zone 1 brings the
        // second baseman, one to zone 7 the shortstop, and zone 5 is a coin flip.
        const int receiver = zone < 5   ? POSITION_SECOND_BASE
                             : zone > 5 ? POSITION_SHORTSTOP
                                        : (CoinFlip() ? POSITION_SECOND_BASE : POSITION_SHORTSTOP);
        CreditFielderEvent(receiver, 0, 1, 0, 0);
        m_throwReceiver = receiver;
    } else {
        m_throwReceiver = 0;
        CreditFielderEvent(outfielder, 1, 0, 0, 0);
        // A throw from left goes straight to third and leaves the relay at 0. From center either
        // middle infielder may cut it off, from right the second baseman does.
        int relay = 0;
        if (outfielder == POSITION_CENTER_FIELD)
            relay = CoinFlip() ? POSITION_SECOND_BASE : POSITION_SHORTSTOP;
        else if (outfielder == POSITION_RIGHT_FIELD)
            relay = POSITION_SECOND_BASE;
        // On this path the receiver is the relay man, or 0 without one; the putout still goes to
        // the third baseman below.
        m_throwReceiver = relay;
        CreditFielderEvent(POSITION_THIRD_BASE, 0, 1, 0, 0);
        if (relay != 0)
            CreditFielderEvent(relay, 1, 0, 0, 0);
    }
    Announce(MakeEventCode(EV_OUT_STRETCHING, base == 2 ? 2 : 3));
    // Counted after the announcement, so the message goes out with the number of outs from before
    // the play.
    ++m_outs;
    CreditPitcherEvent(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
}

// Chooses between a ground ball through the infield and a ball to the outfield, gives the defense
// a chance to take the hit away, then announces it, moves everyone one base and decides who tries
// for more. If ChangeOutcome is called the method returns at once, because the play then belongs
// to another outcome. A play that was itself changed into a single skips that chance, so it can't
// be turned over a second time.
void CGameState::ResolveSingle() {
    const bool changed = m_outcomeChanged != 0;
    const bool hitAndRun = m_offensiveStrategy == STRAT_HIT_AND_RUN;
    const bool batsRight = m_batterBatsRight != 0;
    m_ballDepth = 2;
    int r = RandomInt(100);
    // Forces the branch that fits the pending play: 1 falls under the limit of 54 and stays in the
    // infield, 55 goes to the outfield.
    if (changed)
        r = m_pendingInOutfield == 0 ? 1 : 55;

    if (r <= 54) {
        // ---- A ground ball single ----
        r = RandomInt(100);
        // Directions run from 1 on the third base line to 9 on the first base line, in odd steps.
        // The draw is made for a right-handed batter; for a left-handed one 3 becomes 7, 1 becomes
        // 9 and 5 stays.
        int direction = r <= 4 ? 1 : r <= 44 ? 3 : r <= 74 ? 5 : r <= 94 ? 7 : 9;
        if (!batsRight)
            direction = 10 - direction;
        int fielder;
        switch (direction) {
        case 1:
            fielder = POSITION_THIRD_BASE;
            break;
        case 3:
            fielder = RandomInt(100) < 60 ? POSITION_SHORTSTOP : POSITION_THIRD_BASE;
            break;
        case 5:
            fielder = CoinFlip() ? POSITION_SECOND_BASE : POSITION_SHORTSTOP;
            break;
        case 7:
            fielder = RandomInt(100) < 60 ? POSITION_SECOND_BASE : POSITION_FIRST_BASE;
            break;
        default:
            fielder = POSITION_FIRST_BASE;
            break;
        }
        m_ballFielder = fielder;
        if (!changed) {
            // A draw within the fielder's chance turns the hit into a ball in play. With the
            // defense guarding the lines, directions 1 and 9 are taken away whatever the draw.
            const int great = RandomInt(500) + 1;
            const int k = FineFielderChance(PositionRatingOf(GetFielder(fielder), fielder), 85, 42);
            if (great <= k ||
                (m_defensiveAlignment == STRAT_GUARD_LINES && (direction == 1 || direction == 9))) {
                ChangeOutcome(OUTCOME_BALL_IN_PLAY, fielder, direction, 0);
                return;
            }
        } else {
            // A changed play already has its fielder and direction, so they replace the ones drawn
            // above.
            fielder = m_pendingFielder;
            direction = m_pendingLocation;
            m_ballFielder = fielder;
        }
        m_groundBallDirection = direction;
        m_playDifficulty = 1;
        // Speed sets the limit: a batter of speed 3 beats it out on a draw up to 26, one of speed
        // 5 up to 40. A ball to the first baseman is ruled out.
        const bool infieldHit = RandomInt(200) <= 7 * SpeedOf(m_batter) + 5 && fielder != POSITION_FIRST_BASE;
        if (infieldHit)
            m_battedBallKind = CoinFlip() ? RandomInt(4) + 7 : RandomInt(4) + 3;
        else
            m_battedBallKind = RandomInt(4) + 3;
        int code = MakeEventCode(EV_SINGLE, infieldHit ? 3 : 1, 0, fielder);
        // Names the outfielder behind the ball while m_ballFielder keeps the infielder. The
        // branches below that send a runner copy it over first, since the throw then comes from
        // the outfield.
        m_throwReceiver = direction == 5  ? POSITION_CENTER_FIELD
                          : direction < 5 ? POSITION_LEFT_FIELD
                                          : POSITION_RIGHT_FIELD;
        bool pitcherHurt = false;
        if (infieldHit && m_pitcher != nullptr && CheckForInjury(*m_pitcher, INJURY_HIT_BY_LINE_DRIVE)) {
            // The injury only swaps the message here. Stopping the game for a new pitcher waits
            // until the hit is announced and the runners have moved.
            pitcherHurt = true;
            code = MakeEventCode(EV_SINGLE, 3, 0, 0, 9);
        }
        Announce(code);
        MoveEveryRunnerOneBase();
        if (pitcherHurt)
            StopForInjury(MakeEventCode(EV_INJURY, 0, 0, 0, 3), &CGameState::ReplaceInjuredPitcher);
        // The ball never left the infield, so nobody goes for an extra base.
        if (infieldHit)
            return;

        // Through the infield: the runners, one base on already, may take more.
        if (IsMinorLeague()) {
            TakeExtraBasesOnMinorLeagueInfieldSingle(direction);
            return;
        }
        // Everyone has moved up already, so the man on third here began the play on second. The
        // tests that follow look at m_runnerOnThird again because he may have scored in the
        // meantime.
        if (hitAndRun)
            ScoreRunnerFromThird();
        if (m_outs == 2 && m_balls == 3 && m_strikes == 2)
            ScoreRunnerFromThird();
        if (m_outs == 2 && m_runnerOnThird != nullptr &&
            (SpeedOf(m_runnerOnThird) > 3 ||
             (SpeedOf(m_runnerOnThird) == 3 && m_defensiveAlignment != STRAT_OUTFIELD_IN)))
            ScoreRunnerFromThird();
        // A runner still on third with two out goes home, unless his speed is 1 or less and the
        // coin fails. Either way no other runner is considered.
        if (m_runnerOnThird != nullptr && m_outs == 2) {
            if (SpeedOf(m_runnerOnThird) > 1 || CoinFlip()) {
                m_ballFielder = m_throwReceiver;
                ScoreRunnerFromThird();
            }
            return;
        }
        // Fewer than two are out by now, so the runner is more careful: speed above 3 goes, anyone
        // else on a coin flip.
        if (m_runnerOnThird != nullptr && (m_outs == 2 || SpeedOf(m_runnerOnThird) > 3 || CoinFlip())) {
            m_ballFielder = m_throwReceiver;
            SendRunnerHome(false);
            return;
        }
        if (hitAndRun) {
            AdvanceRunnerFromSecond(1);
            return;
        }
        if ((direction == 1 || direction == 9) && CoinFlip()) {
            m_ballFielder = m_throwReceiver;
            SendRunnerHome(false);
            return;
        }
        if (direction >= 5 && m_runnerOnSecond != nullptr && m_outs == 2) {
            AdvanceRunnerFromSecond(1);
            return;
        }
        // On balls up the middle or to the right side a runner on second tries for third: speed
        // above 3 goes, exactly 3 needs the coin flip, less stays.
        if (direction >= 5 && m_runnerOnSecond != nullptr && SpeedOf(m_runnerOnSecond) >= 3 &&
            (SpeedOf(m_runnerOnSecond) > 3 || CoinFlip())) {
            m_ballFielder = m_throwReceiver;
            SendRunnerToThird(false);
        }
        return;
    }

    // ---- An outfield single ----
    r = RandomInt(10) - 1;
    // Drawn for a right-handed batter; a left-handed one swaps left and right field while center
    // stays.
    int fielder = r <= 3 ? POSITION_LEFT_FIELD : r <= 7 ? POSITION_CENTER_FIELD : POSITION_RIGHT_FIELD;
    if (!batsRight && fielder != POSITION_CENTER_FIELD)
        fielder = fielder == POSITION_LEFT_FIELD ? POSITION_RIGHT_FIELD : POSITION_LEFT_FIELD;
    if (changed)
        fielder = m_pendingFielder;
    const int zone = OutfieldSingleZone(fielder);
    m_ballFielder = fielder;
    m_airBallZone = zone;
    if (!changed) {
        const int great = RandomInt(500);
        // The zone then shifts the chance: a k of 20 becomes 16 in zone 8, 23 in zone 7 and 26 in
        // zone 9.
        double k = FineFielderChance(PositionRatingOf(GetFielder(fielder), fielder), 85, 42);
        if (zone == 8)
            k = RoundToInt(k - 0.2 * k);
        else if (zone == 7)
            k = RoundToInt(k + 0.15 * k);
        else if (zone == 9)
            k = RoundToInt(k + 0.3 * k);
        if (great <= k) {
            ChangeOutcome(OUTCOME_BALL_IN_PLAY, fielder, zone, 1, 0);
            return;
        }
    }
    m_playDifficulty = 2;
    m_ballDepth = RandomInt(2);
    // Kept for the throw to second further down, where it must fall below the arm value: an arm of
    // 4 gives 40, or 80 in a farm game.
    r = RandomInt(1000);
    const int arm = OutfieldArmOf(GetFielder(fielder));
    // Farm rule: the arm counts 20 per point, and no ball gets past the fielder.
    const int a = (IsMinorLeague() ? 20 : 10) * arm;
    // A ball already turned into this single is never an error as well.
    if (!changed && !IsMinorLeague() && TryBallPastFielder())
        return;
    if (SpeedOf(m_batter) < 3 && arm == 5 && (zone == 6 || zone == 7) && RandomInt(1000) == 1) {
        ThrowOutBatterRunner(1);
        // The throw to first may have made the third out, in which case nobody advances. Otherwise
        // the lead runner goes first so that the base ahead is free for the next.
        if (m_outs < 3) {
            ScoreRunnerFromThird();
            AdvanceRunnerFromSecond(1);
            AdvanceRunnerFromFirst(1);
        }
        return;
    }
    // The kind is that of the last ball described: an outfield single draws none.
    if (r < a && (zone == 1 || zone >= 7) && m_battedBallKind == 9 && m_runnerOnFirst == nullptr) {
        ThrowOutBatterRunner(2);
        AdvanceRunnerFromSecond(2);
        return;
    }
    Announce(MakeEventCode(EV_SINGLE, 2));
    MoveEveryRunnerOneBase();
    // Only the hit and run moves two runners here; the other cases are tried in order and the
    // first that fits is the only extra advance.
    if (hitAndRun) {
        ScoreRunnerFromThird();
        AdvanceRunnerFromSecond(1);
    } else if (!IsMinorLeague() && m_outs == 2 && m_runnerOnThird != nullptr &&
               SpeedOf(m_runnerOnThird) > 1) {
        ScoreRunnerFromThird();
    } else if (m_runnerOnThird != nullptr && (CoinFlip() || SpeedOf(m_runnerOnThird) >= 3) &&
               (m_battedBallKind == 9 || m_outs == 2 || CoinFlip())) {
        SendRunnerHome(false);
    } else if (m_runnerOnSecond != nullptr && (zone == 5 || zone == 6 || zone == 7 || zone == 9) &&
               (m_outs == 2 || SpeedOf(m_runnerOnSecond) >= 3)) {
        SendRunnerToThird(false);
    } else if (m_outs == 2 && m_battedBallKind != 9) {
        SendRunnerToThird(false);
    }
}

// Splits doubles into balls to the outfield and balls down the line. Both paths run in the same
// order: a chance for the defense, the box score detail, a throw to third on the batter, and only
// then the runners and the batter on second.
void CGameState::ResolveDouble() {
    const bool changed = m_outcomeChanged != 0;
    const bool hitAndRun = m_offensiveStrategy == STRAT_HIT_AND_RUN;
    const bool batsRight = m_batterBatsRight != 0;
    CPlayer* batter = m_batter;
    // The hit is credited later, so this is the count before it. Without a batter it is 5, which
    // KeepHitDetail ignores.
    const int doublesBefore = batter != nullptr ? batter->m_gameBatting.m_doubles : 5;
    int r = RandomInt(100);
    // 71 leads to the line branch and 1 to the outfield branch, following where the pending ball
    // went.
    if (changed)
        r = m_pendingInOutfield == 0 ? 71 : 1;

    if (r < 70) {
        // ---- Into the outfield ----
        r = RandomInt(100);
        // Each entry is the highest draw for its row: 70 passes 29 and 64, stops at 74 in the
        // third row, and gives zone 9 to a right-handed batter or zone 8 to a left-handed one. The
        // LEFT row is the mirror image of RIGHT, so the two must be changed together.
        static constexpr int LAST[] = {29, 64, 74, 79, 84, 91, 96, 100};
        static constexpr int RIGHT[] = {1, 8, 9, 3, 7, 4, 2, 6};
        static constexpr int LEFT[] = {7, 9, 8, 5, 1, 4, 6, 2};
        int row = 0;
        while (row < 7 && r > LAST[row])
            ++row;
        int zone = batsRight ? RIGHT[row] : LEFT[row];
        CExtraBaseHit hit = PlaceExtraBaseHit(zone);
        if (!changed) {
            const int great = RandomInt(500) + 1;
            // The corner outfielders get a better chance than the center fielder: a k of 10
            // becomes 12 in left and 14 in right.
            double k = FineFielderChance(PositionRatingOf(GetFielder(hit.fielder), hit.fielder), 55, 22);
            if (hit.fielder == POSITION_LEFT_FIELD)
                k = RoundToInt(k + 0.2 * k);
            else if (hit.fielder == POSITION_RIGHT_FIELD)
                k = RoundToInt(k + 0.4 * k);
            if (great <= k) {
                ChangeOutcome(OUTCOME_BALL_IN_PLAY, hit.fielder, zone, 1, 1);
                return;
            }
        } else {
            hit.fielder = m_pendingFielder;
            zone = m_pendingLocation;
        }
        m_ballDepth = hit.depth;
        m_airBallZone = zone;
        m_ballFielder = hit.fielder;
        m_battedBallKind = hit.kind;
        r = RandomInt(80);
        m_playDifficulty = RandomInt(2) + 1;
        // A farm game reads no wall: a deep ball is always in play, and the arm counts 10 per point.
        const bool groundRule = !IsMinorLeague() && hit.depth == 3 && r == 1 && GetWallHeight(zone) < 11;
        // A ground-rule double stops the play, so below it also rules out the throw to third,
        // holds the runner from first to two bases and leaves out the extra-base message.
        if (groundRule)
            m_playDifficulty = 4;
        r = RandomInt(1000);
        // An arm of 4 gives 20, plus 10 from a corner makes 30 against a draw from 1000; in a farm
        // game the same arm gives 50.
        int a = (IsMinorLeague() ? 10 : 5) * OutfieldArmOf(GetFielder(hit.fielder));
        if (hit.fielder == POSITION_RIGHT_FIELD || hit.fielder == POSITION_LEFT_FIELD)
            a += 10;
        // Stored before the throw, since a batter out at third still has his double, and before
        // outs and runners change.
        if (batter != nullptr)
            KeepHitDetail(batter->m_gameDoubles, doublesBefore, *this);
        if (r < a && !groundRule) {
            ThrowOutBatterRunner(3);
            ScoreEveryRunner();
            return;
        }
        Announce(MakeEventCode(EV_DOUBLE, 1));
        m_ballDepth = 3;
        // The runners go from the lead man back and the batter is placed last, because setting
        // m_runnerOnSecond earlier would overwrite a man still standing there.
        ScoreRunnerFromThird();
        AdvanceRunnerFromSecond(2);
        AdvanceRunnerFromFirst((m_outs == 2 || hitAndRun) && !groundRule ? 3 : 2);
        m_runnerOnSecond = batter;
        if (m_runnerOnThird != nullptr && CoinFlip() && !groundRule) {
            SendRunnerHome(false);
            return;
        }
        if (!groundRule)
            Announce(MakeEventCode(EV_EXTRA_BASE_ON_THROW));
        return;
    }

    // ---- Down the line ----
    r = RandomInt(10);
    // Side 1 is the left field line and 2 the right. Most balls are pulled, so a draw below 2
    // sends it the opposite way.
    int side = batsRight ? (r < 2 ? 2 : 1) : (r < 2 ? 1 : 2);
    if (changed)
        side = m_pendingFielder == POSITION_THIRD_BASE ? 1 : 2;
    const int direction = side == 1 ? 1 : 9;
    m_groundBallDirection = direction;
    m_battedBallKind = RandomInt(4) + 3;
    const int outfielder = side == 1 ? POSITION_LEFT_FIELD : POSITION_RIGHT_FIELD;
    m_ballFielder = outfielder;
    if (!changed) {
        const int corner = side == 1 ? POSITION_THIRD_BASE : POSITION_FIRST_BASE;
        const int stop = RandomInt(400);
        const int k = FineFielderChance(PositionRatingOf(GetFielder(corner), corner), 85, 42);
        // Guarding the lines always stops this ball, as its direction can only be 1 or 9.
        if (stop <= k || m_defensiveAlignment == STRAT_GUARD_LINES) {
            ChangeOutcome(OUTCOME_BALL_IN_PLAY, corner, direction, 0, 0);
            return;
        }
    }
    if (batter != nullptr)
        KeepHitDetail(batter->m_gameDoubles, doublesBefore, *this);
    r = RandomInt(1000);
    const int arm = OutfieldArmOf(GetFielder(outfielder));
    // Farm rule: the arm counts 15 per point down the line.
    int a = (IsMinorLeague() ? 15 : 5) * arm;
    // The throw is harder to beat from right: an arm of 4 gives 30 there but 10 from left. An arm
    // of 1 in left comes to -5, so outside farm games that batter is never thrown out.
    if (outfielder == POSITION_RIGHT_FIELD)
        a += 10;
    else
        a -= 10;
    if (r < a) {
        ThrowOutBatterRunner(3);
        ScoreEveryRunner();
        return;
    }
    Announce(MakeEventCode(EV_DOUBLE, 2, side));
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(2);
    m_ballDepth = 3;
    AdvanceRunnerFromFirst(m_outs == 2 || hitAndRun ? 3 : 2);
    m_runnerOnSecond = batter;
    // A stronger arm makes the first test fail more often and holds the runner; speed below 3
    // needs a coin flip as well.
    if (m_runnerOnThird != nullptr && RandomInt(5) >= arm && (SpeedOf(m_runnerOnThird) >= 3 || CoinFlip())) {
        SendRunnerHome(false);
        return;
    }
    Announce(MakeEventCode(EV_EXTRA_BASE_ON_THROW));
}

// Unlike the single and the double, a triple is final once it gets here: no great play and no
// throw on the batter. It draws the place of the ball, announces it, clears the bases and puts the
// batter on third.
void CGameState::ResolveTriple() {
    CPlayer* batter = m_batter;
    const int triplesBefore = batter != nullptr ? batter->m_gameBatting.m_triples : 5;
    int r = RandomInt(100);
    if (r < 30) {
        r = RandomInt(100);
        const int zone = r <= 29   ? 7
                         : r <= 64 ? 9
                         : r <= 74 ? 8
                         : r <= 79 ? 5
                         : r == 80 ? 1
                         : r <= 86 ? 4
                         : r <= 91 ? 3
                                   : 6;
        const CExtraBaseHit hit = PlaceExtraBaseHit(zone);
        m_ballFielder = hit.fielder;
        m_battedBallKind = hit.kind;
        m_ballDepth = hit.depth;
        m_airBallZone = zone;
        m_playDifficulty = 2;
        Announce(MakeEventCode(EV_TRIPLE, 1, zone, hit.fielder, hit.depth));
    } else {
        // Down the line the ball goes to the right side except on one draw in 15.
        const int side = RandomInt(15) == 1 ? 1 : 2;
        m_battedBallKind = RandomInt(4) + 3;
        Announce(MakeEventCode(EV_TRIPLE, 2, side));
    }
    if (batter != nullptr)
        KeepHitDetail(batter->m_gameTriples, triplesBefore, *this);
    // The bases are emptied before the batter takes third, or he would replace a runner who has
    // yet to score.
    ScoreEveryRunner();
    m_runnerOnThird = batter;
}

// Picks the sector and the fielder nearest to it, works out the distance, updates the batter's
// career list, then announces the home run and scores everyone. The distance has to be final
// before the list, the at-bat log and the news use it.
void CGameState::ResolveHomeRun() {
    CPlayer* batter = m_batter;
    const bool batsRight = m_batterBatsRight != 0;
    int r = RandomInt(100);
    m_homeRunDistance = 0;
    // Sectors count from left field to right field for a right-handed batter. The left-handed
    // mirror turns 2 into 6 and leaves 4 in center.
    int sector = r <= 14 ? 1 : r <= 34 ? 2 : r <= 54 ? 3 : r <= 69 ? 4 : r <= 82 ? 5 : r <= 92 ? 6 : 7;
    if (!batsRight)
        sector = 8 - sector;
    const uint8_t* grades = batter != nullptr ? batter->m_battingDisplayGrades : nullptr;
    const int grade = grades != nullptr ? (batsRight ? grades[3] : grades[15]) : 0;
    const int overallGrade = grades != nullptr ? grades[9] : 0;
    // A batter without power only reaches the short corners.
    if (grade < 3) {
        if (batsRight)
            sector = CoinFlip() && CoinFlip() ? RandomInt(2) + 5 : RandomInt(3);
        else
            sector = CoinFlip() && CoinFlip() ? RandomInt(2) : RandomInt(3) + 4;
    }
    int fielder;
    if (sector <= 2)
        fielder = POSITION_LEFT_FIELD;
    else if (sector == 3)
        fielder = CoinFlip() ? POSITION_LEFT_FIELD : POSITION_CENTER_FIELD;
    else if (sector == 4)
        fielder = POSITION_CENTER_FIELD;
    else if (sector == 5)
        fielder = CoinFlip() ? POSITION_RIGHT_FIELD : POSITION_CENTER_FIELD;
    else
        fielder = POSITION_RIGHT_FIELD;

    r = RandomInt(80);
    // The grade sets the limit: with a grade of 10 the draw may be up to 20. A right-handed batter
    // also needs a sector below 5.
    const bool longShot = r <= 2 * grade && ((batsRight && sector < 5) || (!batsRight && r > 4));
    // A farm game measures no home run: no park, no note, no record, no news.
    int d = 0;
    if (!longShot) {
        d = GetFenceDistance(sector, *this) + RandomInt(10) + RandomInt(40) + 3;
        // An ordinary home run above 450 feet is drawn again with a smaller addition to the fence,
        // so a deep park can still give more than 450.
        if (d > 450)
            d = GetFenceDistance(sector, *this) + RandomInt(10);
    } else {
        d = 415 + RandomInt(40);
        if (RandomInt(5) == 1)
            d += RandomInt(20);
        if (overallGrade > 8 && RandomInt(3) == 1)
            d += RandomInt(30);
        if (overallGrade >= 15 && RandomInt(3) == 1)
            d += RandomInt(80);
        // A long shot has to clear the wall: 420 feet against a fence of 430 becomes 460 plus a
        // small draw.
        if (d < GetFenceDistance(sector, *this))
            d = GetFenceDistance(sector, *this) + 30 + RandomInt(10);
    }
    if (IsMinorLeague())
        d = 0;
    m_homeRunDistance = d;

    const std::string name =
        batter != nullptr ? SanitizeName(batter->FirstName()) + " " + SanitizeName(batter->LastName()) : "";
    if (batter != nullptr && !IsMinorLeague()) {
        // The three longest, in descending order. The lower entries shift down before the new one
        // is written: 440 feet against 450, 430 and 420 leaves 450, 440 and 430. An equal of the
        // longest goes in second place and brings no note.
        int16_t* longest = batter->m_longestHomeRuns;
        if (d > longest[0]) {
            longest[2] = longest[1];
            longest[1] = longest[0];
            longest[0] = ToFeet(d);
            AddGameNote(name + " hit the longest homer of his career, it went " + std::to_string(d) +
                        " feet.");
        } else if (d > longest[1]) {
            longest[2] = longest[1];
            longest[1] = ToFeet(d);
        } else if (d > longest[2]) {
            longest[2] = ToFeet(d);
        }
    }

    m_battedBallKind = RandomInt(3) + 1;
    int insideThePark = 0;
    // Affects the announcement alone; distance, records and runs are the same as for a ball over
    // the fence.
    if (SpeedOf(batter) > 3 && RandomInt(300) == 1)
        insideThePark = 1;
    m_ballFielder = fielder;
    m_airBallZone = sector;
    m_ballDepth = 3;
    Announce(MakeEventCode(EV_HOME_RUN, sector, longShot ? 1 : 0, fielder, insideThePark));

    if (batter != nullptr) {
        KeepHitDetail(batter->m_gameHomeRuns, batter->m_gameBatting.m_homeRuns, *this);
        // This at-bat is not in the totals yet, hence the 1: after three at-bats the home run goes
        // into entry 4. Anything past entry 14 is not logged.
        const int atBat = batter->m_gameBatting.m_atBats + 1;
        if (atBat <= 14) {
            batter->m_gameAtBatLog[atBat].m_sector = sector;
            batter->m_gameAtBatLog[atBat].m_distance = d;
        }
    }
    // The batter was never placed on a base, so his own run is entered in the scoring log here,
    // after those of the runners.
    ScoreEveryRunner();
    if (batter != nullptr) {
        m_scoringLog.push_back(batter);
        batter->m_scoredWithoutError = m_errorOnPlay == 0 ? 1 : 0;
    }

    // A shot of 470 feet makes the team news only; above 480 the league carries it too. Farm games
    // have a distance of 0 and stop here.
    if (d > 450 && batter != nullptr) {
        const std::string line = "1    " + name + " hits a " + std::to_string(d) + " feet homerun!!";
        if (d > 480 && g_league)
            g_league->AppendLeagueNews(line);
        if (CTeam* team = m_teams[m_battingTeam].get())
            team->AppendTeamNews(line);
    }
}
