// Bunts, squeezes and strikeouts: the two resolvers of the plate appearance that do not go
// through the batted-ball model. A bunt settles the whole plate appearance itself, its
// runs included; the strikeout handles the dropped third strike and the batter who argues
// his way out of the game.
#include "engine/GameState.h"
#include "engine/PlayRatings.h"

namespace {
enum : int { BUNT_SACRIFICE = 0, BUNT_FOR_HIT = 1, BUNT_SQUEEZE = 2 };

// The fielder of a bunt by the draw 1..100: catcher, pitcher, third baseman, first baseman
// up to each limit in turn (a squeeze is never the catcher's).
int BuntFielder(int r, int catcherUpTo, int pitcherUpTo, int thirdUpTo) {
    if (r <= catcherUpTo)
        return POSITION_CATCHER;
    if (r <= pitcherUpTo)
        return POSITION_PITCHER;
    if (r <= thirdUpTo)
        return POSITION_THIRD_BASE;
    return POSITION_FIRST_BASE;
}

bool IsCorner(int position) { return position == POSITION_FIRST_BASE || position == POSITION_THIRD_BASE; }
} // namespace

bool CGameState::ResolveBunt(int kind) {
    // A squeeze needs a runner on third and a sacrifice a runner to move up; without them
    // the batter bunts as well as he can.
    if (kind == BUNT_SQUEEZE && m_runnerOnThird == nullptr)
        kind = m_runnerOnFirst != nullptr || m_runnerOnSecond != nullptr ? BUNT_SACRIFICE : BUNT_FOR_HIT;
    if (kind == BUNT_SACRIFICE && m_runnerOnFirst == nullptr && m_runnerOnSecond == nullptr)
        kind = BUNT_FOR_HIT;

    CPlayer* batter = m_batter;
    const int sacrificeBunt = batter != nullptr ? RatingOf(batter->m_sacrificeBunt) : 0;
    const bool cornersIn = m_defensiveAlignment == STRAT_CORNERS_IN;
    const bool infieldIn = m_defensiveAlignment == STRAT_INFIELD_IN;

    if (m_balls == 0 && m_strikes == 0) {
        m_extraBalls = RandomInt(2) - 1;
        m_extraStrikes = RandomInt(2) - 1;
        if (IsMinorLeague()) {
            // Farm rule: the short count goes straight into the count and the pitcher's pitches.
            m_balls = m_extraBalls;
            m_strikes = m_extraStrikes;
            if (m_pitcher != nullptr) {
                m_pitcher->m_gamePitches =
                    static_cast<uint16_t>(m_pitcher->m_gamePitches + m_balls + m_strikes);
                m_pitcher->m_gameStrikes = static_cast<uint16_t>(m_pitcher->m_gameStrikes + m_strikes);
            }
        } else {
            AddPitchesToCount(m_extraBalls, m_extraStrikes);
        }
    }
    if (!m_quickSim)
        DrawLineScore();

    // Farm rule: a two-strike bunt is never a strikeout.
    if (!IsMinorLeague() && m_strikes == 2 && kind != BUNT_SQUEEZE &&
        RandomInt(100) > 30 + 5 * sacrificeBunt) {
        // Bunted foul with two strikes: a strikeout.
        Announce(MakeEventCode(EV_BUNT_FOUL_STRIKEOUT));
        CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0);
        CreditPitcherEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, m_pitcher);
        CreditPitcherEvent(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        // The catcher takes the foul third strike like any other.
        CreditFielderEvent(POSITION_CATCHER, 0, 1, 0, 0);
        ++m_outs;
        if (m_pitcher != nullptr) {
            m_pitcher->m_gamePitches = static_cast<uint16_t>(m_pitcher->m_gamePitches + 1);
            m_pitcher->m_gameStrikes = static_cast<uint16_t>(m_pitcher->m_gameStrikes + 1);
        }
        return true;
    }

    if (kind == BUNT_SACRIFICE) {
        const int fielder = BuntFielder(RandomInt(100), 19, 59, 84);
        const int roll = RandomInt(100);
        int s = 75 + 5 * sacrificeBunt - 3 * DefenseOf(GetFielder(fielder), fielder);
        const bool firstAndSecond = m_runnerOnFirst != nullptr && m_runnerOnSecond != nullptr;
        if (firstAndSecond)
            s -= 15;
        int g = 2 * SpeedOf(batter);
        if (!cornersIn && !infieldIn && IsCorner(fielder)) {
            s += 10;
            g += 5;
        }
        if ((m_strikes < 2 || IsMinorLeague()) && RandomInt(100) > 30 + 8 * sacrificeBunt) {
            FoulBuntToTwoStrikes();
            Announce(MakeEventCode(EV_BUNT_FOULED_TWICE));
            m_runningPlayEnded = 1;
            return true;
        }
        // The runners the bunt is meant to move: on first only (0), on second only (1), both (2).
        const int situation = firstAndSecond ? 2 : m_runnerOnFirst != nullptr ? 0 : 1;
        m_ballFielder = fielder;
        if (roll > s) {
            // The lead runner is thrown out.
            m_throwReceiver = POSITION_SHORTSTOP;
            Announce(MakeEventCode(EV_BUNT_LEAD_RUNNER_OUT, 0, 0, 0, situation));
            if (situation == 0) {
                m_runnerOnFirst = batter;
            } else if (situation == 1) {
                m_runnerOnSecond = nullptr;
                m_runnerOnFirst = batter;
            } else {
                m_runnerOnSecond = m_runnerOnFirst;
                m_runnerOnFirst = batter;
            }
            CreditFielderEvent(fielder, 1, 0, 0, 0);
            CreditFielderEvent(POSITION_SHORTSTOP, 0, 1, 0, 0);
            ++m_outs;
            CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            CreditPitcherEvent(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
            AddBuntPitch();
            return true;
        }
        m_throwReceiver = fielder == POSITION_FIRST_BASE ? POSITION_SECOND_BASE
                          : CoinFlip()                   ? POSITION_FIRST_BASE
                                                         : POSITION_SECOND_BASE;
        const bool beatsItOut = roll < g;
        Announce(MakeEventCode(EV_SACRIFICE_BUNT, 0, 0, beatsItOut ? 1 : 0, situation));
        if (situation == 1)
            AdvanceRunnerFromSecond(1);
        else
            AdvanceRunnerFromFirst(1);
        if (!beatsItOut) {
            CreditFielderEvent(fielder, 1, 0, 0, 0);
            CreditFielderEvent(m_throwReceiver, 0, 1, 0, 0);
            ++m_outs;
            CreditBatterEvent(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
            CreditPitcherEvent(1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        } else {
            m_runnerOnFirst = batter;
            CreditBatterEvent(1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            CreditPitcherEvent(1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
            ++m_hits[m_battingTeam];
        }
        AddBuntPitch();
        BookRunsOfPlay();
        return true;
    }

    if (kind == BUNT_FOR_HIT) {
        const int fielder = BuntFielder(RandomInt(100), 19, 39, 84);
        const int roll = RandomInt(100);
        int s = 10 + 5 * (batter != nullptr ? RatingOf(batter->m_buntForHit) : 0) -
                3 * DefenseOf(GetFielder(fielder), fielder);
        if (IsCorner(fielder) && !cornersIn && !infieldIn)
            s += 20;
        if ((m_strikes < 2 || IsMinorLeague()) && RandomInt(100) > 30 + 7 * sacrificeBunt) {
            FoulBuntToTwoStrikes();
            Announce(MakeEventCode(EV_BUNT_FOULED_TWICE));
            m_runningPlayEnded = 1;
            if (!IsMinorLeague())
                AddPitchesToCount(0, 1);
            return true;
        }
        m_ballFielder = fielder;
        m_throwReceiver = POSITION_SECOND_BASE;
        if (roll > s) {
            Announce(MakeEventCode(EV_BUNT_FOR_HIT, 0, 0, 0, 1));
            CreditFielderEvent(fielder, 1, 0, 0, 0);
            CreditFielderEvent(POSITION_SECOND_BASE, 0, 1, 0, 0);
            CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            CreditPitcherEvent(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
            ++m_outs;
            if (m_outs < 3)
                AdvanceRunnerFromFirst(1);
            AddBuntPitch();
        } else {
            Announce(MakeEventCode(EV_BUNT_FOR_HIT));
            CreditBatterEvent(1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            CreditPitcherEvent(1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
            ++m_hits[m_battingTeam];
            AdvanceRunnerFromFirst(1);
            m_runnerOnFirst = batter;
        }
        BookRunsOfPlay();
        return true;
    }

    // The squeeze.
    CPlayer* runner = m_runnerOnThird;
    const int fielder = BuntFielder(RandomInt(100), 0, 19, 64);
    const int roll = RandomInt(100);
    const int m = 50 - 6 * sacrificeBunt;
    int s = 70 + 3 * SpeedOf(runner) + 4 * sacrificeBunt - 3 * DefenseOf(GetFielder(fielder), fielder);
    if (cornersIn || (infieldIn && IsCorner(fielder)) || fielder == POSITION_PITCHER)
        s -= 15;
    if (roll <= m) {
        // The batter misses and the runner is caught coming home.
        ++m_outs;
        m_ballFielder = POSITION_CATCHER;
        Announce(MakeEventCode(EV_SQUEEZE, 0, 0, 0, 2));
        CreditFielderEvent(POSITION_CATCHER, 0, 1, 0, 0);
        if (m_outs < 3) {
            // The batter stays up: his plate appearance is charged when it ends.
            CreditPitcherEvent(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        } else {
            CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            CreditPitcherEvent(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        }
        m_runnerOnThird = nullptr;
        if (m_outs < 3) {
            AdvanceRunnerFromSecond(1);
            AdvanceRunnerFromFirst(1);
            m_runningPlayEnded = 1;
        }
        AddBuntPitch();
        return true;
    }
    m_ballFielder = fielder;
    m_throwReceiver = POSITION_CATCHER;
    if (roll > s) {
        // The runner is out at the plate; the batter is safe at first.
        ++m_outs;
        Announce(MakeEventCode(EV_SQUEEZE, 0, 0, 0, 1));
        CreditFielderEvent(fielder, 1, 0, 0, 0);
        CreditFielderEvent(POSITION_CATCHER, 0, 1, 0, 0);
        CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        CreditPitcherEvent(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        m_runnerOnThird = nullptr;
        if (m_outs < 3) {
            AdvanceRunnerFromSecond(1);
            AdvanceRunnerFromFirst(1);
        }
        m_runnerOnFirst = batter;
        AddBuntPitch();
        return true;
    }
    Announce(MakeEventCode(EV_SQUEEZE));
    CreditBatterEvent(1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    CreditPitcherEvent(1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
    m_scoringLog.push_back(runner);
    runner->m_scoredWithoutError = m_errorOnPlay == 0 ? 1 : 0;
    m_runnerOnThird = nullptr;
    AdvanceRunnerFromSecond(1);
    AdvanceRunnerFromFirst(1);
    m_runnerOnFirst = batter;
    ++m_hits[m_battingTeam];
    BookRunsOfPlay();
    UpdatePitchersOfRecord();
    m_scoringLog.clear();
    AddPitchesToCount(0, 1);
    return true;
}

void CGameState::FoulBuntToTwoStrikes() {
    if (IsMinorLeague()) {
        // Farm rule: the fouls leave the count at two strikes, counted with the deciding count.
        m_extraStrikes = 2;
        m_strikes = 2;
    } else {
        AddPitchesToCount(0, 2);
    }
}

void CGameState::AddBuntPitch() {
    // Farm rule: the bunt pitch is not counted; the short count already was.
    if (!IsMinorLeague())
        AddPitchesToCount(0, 1);
}

void CGameState::ResolveStrikeout() {
    ++m_strikeoutsThisInning;
    CPlayer* batter = m_batter;
    const bool firstAndThirdEmpty = m_runnerOnFirst == nullptr && m_runnerOnThird == nullptr;
    // Farm rule: dropped third strikes are rarer (1 in 900 reaches, 1 in 500 thrown out).
    const bool minor = IsMinorLeague();
    if (RandomInt(minor ? 900 : 600) == 1 && firstAndThirdEmpty && m_balls < 3) {
        // The third strike gets away and the batter reaches first.
        m_calledThirdStrike = 0;
        Announce(MakeEventCode(EV_STRIKEOUT, 0, 0, 0, 1));
        AdvanceRunnerFromSecond(1);
        m_runnerOnFirst = batter;
        if (CPlayer* catcher = GetFielder(POSITION_CATCHER);
            catcher != nullptr && !IsPostseasonGame() && !minor)
            CountUp(catcher->m_fielding[2].m_passedBalls);
        return;
    }
    if (RandomInt(minor ? 500 : 200) == 1 && m_outs < 2 && firstAndThirdEmpty && m_balls < 3) {
        // Dropped, and the catcher throws him out at first.
        m_calledThirdStrike = 0;
        Announce(MakeEventCode(EV_STRIKEOUT, 0, 0, 0, 2));
        CreditFielderEvent(POSITION_CATCHER, 1, 0, 0, 0);
        CreditFielderEvent(POSITION_FIRST_BASE, 0, 1, 0, 0);
        ++m_outs;
        CreditPitcherEvent(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        return;
    }
    if (minor) {
        // Farm rule: no called third strike and no ejection.
        m_ejectedFlag = 0;
        m_calledThirdStrike = 0;
    } else {
        m_ejectedFlag = RandomInt(300) == 1 && batter != nullptr && !batter->m_isPitcher ? 1 : 0;
        m_calledThirdStrike = RandomInt(10) >= 8 && !m_ejectedFlag ? 1 : 0;
    }
    Announce(MakeEventCode(EV_STRIKEOUT));
    CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0);
    CreditPitcherEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, m_pitcher);
    CreditFielderEvent(POSITION_CATCHER, 0, 1, 0, 0);
    CreditPitcherEvent(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
    ++m_outs;
    if (m_ejectedFlag) {
        ReplaceEjectedBatter(m_battingOrderSlot[m_battingTeam]);
        if (!m_quickSim)
            DrawGameScreen();
        m_commentaryShown = false;
        m_pbpLineCount = 1;
    }
}
