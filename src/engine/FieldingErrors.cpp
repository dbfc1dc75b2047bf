// Fielding and throwing errors: whether the fielder of a play errs, and the play that
// follows (the announcement, the runners and the batter moving up, the error charged to
// the fielder and the line score, the marks that make the following runs unearned).
#include <algorithm>
#include <cmath>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "engine/PlayRatings.h"
#include "league/Player.h"

bool CGameState::CheckFieldingError(int position, bool noThrow, int base) {
    // A hard play or a ball already turned into another outcome is never an error.
    if (m_playDifficulty != 0 || m_outcomeChanged)
        return false;
    const CPlayer* fielder = GetFielder(position);
    if (fielder == nullptr)
        return false;
    const int rating = FieldingRating(*fielder, position);
    CPlayer* batter = m_batter;

    // The error played out: the runner on third scores; the runners on second and first
    // move up one base, or two (the runner on first as far as firstRunnerBases) when the
    // batter takes second; with everybody running on a two-out drop they move once more.
    // An error with two outs extends the inning and drives in nobody; one with fewer outs
    // clears the mark of an earlier one. The batter is charged the at-bat.
    auto reachOnError = [this, batter](int code, bool batterToSecond, int firstRunnerBases,
                                       bool everybodyRunning) {
        Announce(code);
        ++m_errors[m_fieldingTeam];
        ScoreRunnerFromThird();
        m_errorOnPlay = 1;
        if (m_outs >= 2) {
            m_inningExtendedByError = 1;
            m_noRbiOnPlay = 1;
        } else {
            m_inningExtendedByError = 0;
        }
        AdvanceRunnerFromSecond(batterToSecond ? 2 : 1);
        AdvanceRunnerFromFirst(batterToSecond ? firstRunnerBases : 1);
        if (everybodyRunning) {
            ScoreRunnerFromThird();
            AdvanceRunnerFromSecond(1);
        }
        (batterToSecond ? m_runnerOnSecond : m_runnerOnFirst) = batter;
        if (batter != nullptr)
            batter->m_reachedOnError = 1;
        CreditBatterEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        CreditPitcherEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        return true;
    };

    if (position >= POSITION_PITCHER && position <= POSITION_SHORTSTOP) {
        if (base == 1)
            m_throwTarget = 3;
        else if (base == 2)
            m_throwTarget = 2;
        // Farm rule: infielders err on 1019 - p instead of 1027 - p.
        int chance = (IsMinorLeague() ? 1019 : 1027) - rating;
        if (position == POSITION_FIRST_BASE)
            chance = RoundToInt(1.6 * chance);
        else if (position == POSITION_SECOND_BASE)
            chance -= 5;
        if (RandomInt(1000) > chance)
            return false;
        CreditFielderEvent(position, 0, 0, 1, 0);

        bool extraBase = false;
        int code;
        if (RandomInt(100) < 41 && position != POSITION_FIRST_BASE && !noThrow) {
            extraBase = (base == 1 && CoinFlip()) || base == 4;
            code = MakeEventCode(EV_FIELDING_ERROR, 2, 0, extraBase ? 1 : 0, base);
            if (base == 2)
                m_throwReceiver =
                    position == POSITION_SECOND_BASE ? POSITION_SHORTSTOP : POSITION_SECOND_BASE;
            else if (base == 3)
                m_throwReceiver = POSITION_THIRD_BASE;
            else if (base == 1)
                m_throwReceiver = POSITION_FIRST_BASE;
        } else {
            code = MakeEventCode(EV_FIELDING_ERROR, 1);
        }
        return reachOnError(code, extraBase, 2, false);
    }
    if (position < POSITION_LEFT_FIELD || position > POSITION_RIGHT_FIELD)
        return false;

    if (!noThrow) {
        // An outfielder's throw after a hit or a catch.
        int chance;
        if (IsMinorLeague()) {
            // Farm rule: 320 over the fielding percentage, 150 for a fielder rated 0.
            const double pct = FieldingPctOf(*fielder, position);
            chance = pct > 0.0 ? RoundToInt(320.0 / pct) : 150;
        } else {
            chance = std::clamp(20 * (1000 - rating), 100, 700);
        }
        if (position == POSITION_CENTER_FIELD)
            chance -= 60;
        if (RandomInt(1000) > chance)
            return false;
        CreditFielderEvent(position, 0, 0, 1, 0);
        Announce(MakeEventCode(EV_THROWING_ERROR, 0, 0, 0, base));
        ++m_errors[m_fieldingTeam];
        m_errorOnPlay = 1;
        if (base == 3) {
            AdvanceRunnerFromSecond(2);
            AdvanceRunnerFromFirst(1);
        } else if (base == 4) {
            ScoreRunnerFromThird();
            AdvanceRunnerFromSecond(1);
            AdvanceRunnerFromFirst(1);
        }
        return true;
    }

    // A fly ball: a sure-handed outfielder drops one only on the coin's chance of 2.
    // Farm rule: 996 - p, and the coin's chance is 1.
    int chance = (IsMinorLeague() ? 996 : 990) - rating;
    if (chance < 1 && CoinFlip())
        chance = IsMinorLeague() ? 1 : 2;
    if (RandomInt(1000) > chance)
        return false;
    const bool gotAway = CoinFlip() && CoinFlip();
    CreditFielderEvent(position, 0, 0, 1, 0);
    return reachOnError(MakeEventCode(EV_DROPPED_BALL, gotAway ? 1 : 0), gotAway, 3, !gotAway && m_outs >= 2);
}
