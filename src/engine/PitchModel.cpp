// The plate appearance: the outcome drawn from the batter's and the pitcher's matchup lines
// against the league's totals, and its resolution (walks, hit batsmen, catcher's
// interference, the batted-ball resolvers, the runs, the hit and the checks after it).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/CareerTotals.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Ratings.h"

namespace {
// Chances are integers on this scale; RandomInt(300000) draws against them.
constexpr int CHANCE_SCALE = 300000;
// Five points of batting average: a hot .280 hitter is reckoned at .285.
constexpr double FORM_STEP = 0.005;
// An injury penalty of 20 percent moves the average by .030.
constexpr double HURT_STEP_PER_PERCENT = 0.0015;

double Finite(double x) { return std::isfinite(x) ? x : 0.0; }

// A product of ratios on the chance scale. Any zero (or broken) divisor makes the chance 0,
// and so does a negative or broken result: no NaN ever reaches the rounding.
class CChance {
public:
    CChance& Times(double x) {
        m_value *= x;
        return *this;
    }
    // A bad divisor marks the whole product for good, so later factors cannot bring the chance
    // back. The mark replaces the division, which keeps m_value itself free of a division by zero.
    CChance& Over(double divisor) {
        if (divisor == 0 || !std::isfinite(divisor))
            m_valid = false;
        else
            m_value /= divisor;
        return *this;
    }
    int Result() const {
        const double v = m_value * CHANCE_SCALE;
        if (!m_valid || !std::isfinite(v) || v <= 0)
            return 0;
        return RoundToInt(v);
    }

private:
    double m_value = 1;
    bool m_valid = true;
};

// A chance scaled by a factor, rounded half up.
int Scaled(int chance, double factor) { return RoundToInt(chance * factor); }

// The league's rates that the model divides by. A rate without a divisor is not a number,
// so every chance that depends on it comes out 0.
constexpr double NO_RATE = std::numeric_limits<double>::quiet_NaN();
// The fields start without a rate, so a missing league needs no special case: CChance turns each
// of them into a chance of 0.
struct CLeagueRates {
    double doubles = NO_RATE, triples = NO_RATE, homeRuns = NO_RATE, strikeouts = NO_RATE, walks = NO_RATE,
           hitByPitch = NO_RATE;
};

CLeagueRates ReadLeagueRates() {
    CLeagueRates rates;
    if (!g_league)
        return rates;
    const CLeague& league = *g_league;
    // The parameters are doubles so that integer totals do not divide to 0.
    auto rate = [](double count, double total) { return total != 0 ? count / total : NO_RATE; };
    // Hit kinds are taken per hit, strikeouts per at-bat, walks and hit batsmen per plate
    // appearance. SetLineChances divides the player counts by the same kinds of total, and the two
    // must stay in step.
    rates.doubles = rate(league.m_totalDoubles, league.m_totalHits);
    rates.triples = rate(league.m_totalTriples, league.m_totalHits);
    rates.homeRuns = rate(league.m_totalHomeRuns, league.m_totalHits);
    rates.strikeouts = rate(league.m_totalStrikeouts, league.m_totalAtBats);
    rates.walks = rate(league.m_totalWalks, league.m_totalPlateAppearances);
    rates.hitByPitch = rate(league.m_totalHitByPitch, league.m_totalPlateAppearances);
    return rates;
}

bool IsPostseason() { return g_league && g_league->m_isPostseason != 0; }

// The league's average, the one rate every plate appearance reads.
double LeagueAverage() { return g_league ? Finite(g_league->m_totalAvg) : NO_RATE; }

// Everything the seven chances besides the hit are worked out from: the matchup lines'
// counts and the league's totals behind its rates (all 0 without a league, which gives the
// same rates: none). Equal bytes give equal chances, so the last chances of each
// batting-order place are kept with their inputs and reused while the inputs are the same
// (a batter facing the same pitcher again, most of a game).
struct CLineChanceInputs {
    int32_t batter[9];
    int32_t pitcher[9];
    int32_t league[9];
};
// The inputs are compared byte by byte, so padding between the arrays, with its undefined
// contents, could make equal inputs look different.
static_assert(sizeof(CLineChanceInputs) == 27 * sizeof(int32_t));

// Writes the counts one after another with no bounds check; the caller must pass no more than the
// array holds, which is nine here.
template <class... Counts> void StoreCounts(int32_t* out, Counts... counts) {
    // A fractional count would be cut to a whole number, and two different inputs could then
    // compare equal.
    static_assert((std::is_integral_v<Counts> && ...));
    ((*out++ = static_cast<int32_t>(counts)), ...);
}

// The order within each array is free as long as it is the same on every call. A count newly used
// by SetLineChances or ReadLeagueRates must be stored here too, or old chances would be reused
// after it changed.
CLineChanceInputs LineChanceInputs(const CBattingLine& b, const CPitchingLine& p) {
    CLineChanceInputs inputs;
    StoreCounts(inputs.batter, b.m_hits, b.m_doubles, b.m_triples, b.m_homeRuns, b.m_strikeouts, b.m_atBats,
                b.m_walks, b.m_plateAppearances, b.m_hitByPitch);
    StoreCounts(inputs.pitcher, p.m_hits, p.m_doubles, p.m_triples, p.m_homeRuns, p.m_strikeouts, p.m_atBats,
                p.m_walks, p.m_battersFaced, p.m_hitBatsmen);
    if (g_league) {
        const CLeague& l = *g_league;
        StoreCounts(inputs.league, l.m_totalAtBats, l.m_totalPlateAppearances, l.m_totalHits,
                    l.m_totalDoubles, l.m_totalTriples, l.m_totalHomeRuns, l.m_totalWalks,
                    l.m_totalStrikeouts, l.m_totalHitByPitch);
    } else {
        std::memset(inputs.league, 0, sizeof inputs.league);
    }
    return inputs;
}

// The chances of a matchup's lines, apart from the hit.
void SetLineChances(CPitchChances& chances, const CBattingLine& b, const CPitchingLine& p,
                    const CLeagueRates& league) {
    // Each chance is the batter's rate times the pitcher's rate over the league's. If 100 of the
    // batter's 150 hits are singles, the pitcher allows 70 in 100 and the league's share is .70,
    // the result is 200000 on the chance scale. The four hit kinds are shares of a hit, not of a
    // plate appearance.
    chances.single = CChance()
                         .Times(b.m_hits - b.m_doubles - b.m_triples - b.m_homeRuns)
                         .Over(b.m_hits)
                         .Times(p.m_hits - p.m_doubles - p.m_triples - p.m_homeRuns)
                         .Over(p.m_hits)
                         .Over(1 - league.doubles - league.triples - league.homeRuns)
                         .Result();
    chances.doubles = CChance()
                          .Times(b.m_doubles)
                          .Over(b.m_hits)
                          .Times(p.m_doubles)
                          .Over(p.m_hits)
                          .Over(league.doubles)
                          .Result();
    chances.triples = CChance()
                          .Times(b.m_triples)
                          .Over(b.m_hits)
                          .Times(p.m_triples)
                          .Over(p.m_hits)
                          .Over(league.triples)
                          .Result();
    chances.homeRuns = CChance()
                           .Times(b.m_homeRuns)
                           .Over(b.m_hits)
                           .Times(p.m_homeRuns)
                           .Over(p.m_hits)
                           .Over(league.homeRuns)
                           .Result();
    // A batter striking out in 20 percent of his at-bats against a pitcher at 25 percent, in a
    // league at 20 percent, comes to 25 percent, or 75000.
    chances.strikeout = CChance()
                            .Times(b.m_strikeouts)
                            .Over(b.m_atBats)
                            .Times(p.m_strikeouts)
                            .Over(p.m_atBats)
                            .Over(league.strikeouts)
                            .Result();
    chances.walk = CChance()
                       .Times(b.m_walks)
                       .Over(b.m_plateAppearances)
                       .Times(p.m_walks)
                       .Over(p.m_battersFaced)
                       .Over(league.walks)
                       .Result();
    // If either player has no such event in his line, the product is 0 and this pairing cannot
    // produce one by the draw's rate.
    chances.hitByPitch = CChance()
                             .Times(b.m_hitByPitch)
                             .Over(b.m_plateAppearances)
                             .Times(p.m_hitBatsmen)
                             .Over(p.m_battersFaced)
                             .Over(league.hitByPitch)
                             .Result();
}

struct CKeptLineChances {
    CLineChanceInputs inputs;
    CPitchChances chances;
    // Needed because a fresh entry's zeroed inputs could equal a real set of all-zero counts.
    bool valid = false;
};
// Visitors' batting places fill the first half, home places the second. Entries outlive a game,
// but one is used only when its inputs match in full.
CKeptLineChances g_keptLineChances[2 * LINEUP_SLOTS];
} // namespace

// Besides returning the chances, this sets the play's flags, the batter's side of the plate and
// the pitcher responsible for him, which later steps read. Without a batter or pitcher it returns
// default chances, with only the first three flags set.
CPitchChances CGameState::ComputePitchChances() {
    CPitchChances chances;
    m_noRbiOnPlay = 0;
    m_runnersInScoringPosition = m_runnerOnSecond != nullptr || m_runnerOnThird != nullptr;
    // The home side one ahead, one behind or level covers both teams, so it does not matter who
    // bats.
    m_closeAndLate = m_inning >= 7 && (IsTied() || GetRunLead(HOME) == 1 || GetRunDeficit(HOME) == 1);
    if (m_batter == nullptr || m_pitcher == nullptr)
        return chances;
    CPlayer& batter = *m_batter;
    CPlayer& pitcher = *m_pitcher;
    // Fixed when the batter comes up: if he scores later, BookRunsOfPlay charges the run to this
    // pitcher even when another has taken over.
    batter.m_responsiblePitcher = &pitcher;

    // Matchup lines: each against the other's hand; a switch hitter bats opposite the pitcher.
    DeriveRatingLines(batter, pitcher.m_throws == 'L', false, m_park.get());
    const bool batsLeft = batter.m_bats == 'L' || (batter.m_bats == 'S' && pitcher.m_throws == 'R');
    DeriveRatingLines(pitcher, batsLeft, false, m_park.get());
    m_batterBatsRight = batsLeft ? 0 : 1;
    // These are references into the players' own records, so they are taken after both lines have
    // been derived for this matchup.
    const CBattingLine& b = batter.m_recentBatting;
    const CPitchingLine& p = pitcher.m_recentPitching;

    double average = Finite(b.m_avg);
    double averageAllowed = Finite(p.m_avgAgainst);
    if (pitcher.m_playingHurt)
        averageAllowed += pitcher.m_injuryPenaltyPct * HURT_STEP_PER_PERCENT;
    if (batter.m_playingHurt)
        average -= batter.m_injuryPenaltyPct * HURT_STEP_PER_PERCENT;
    // A farm game knows no form, no streak and no ninth-inning push.
    if (!IsMinorLeague()) {
        if (batter.m_hotCold == FORM_HOT)
            average += FORM_STEP;
        else if (batter.m_hotCold == FORM_COLD)
            average -= FORM_STEP;
        if (pitcher.m_hotCold == FORM_HOT)
            averageAllowed -= FORM_STEP;
        else if (pitcher.m_hotCold == FORM_COLD)
            averageAllowed += FORM_STEP;
        const CTeam* battingSide = m_teams[m_battingTeam].get();
        // The coin is flipped anew at every plate appearance, so a side on a streak loses the .030
        // only some of the time.
        if (battingSide != nullptr && battingSide->m_streak >= 5 && CoinFlip())
            average -= 0.03;
        if (m_inning == 9 && m_hits[m_battingTeam] == 0)
            average += 0.05;
    }

    // A .280 hitter against a pitcher allowing .240 in a .260 league gets .280 * .240 / .260,
    // about .2585, which is 77538 on the scale.
    chances.hit = CChance().Times(average).Times(averageAllowed).Over(LeagueAverage()).Result();
    const CLineChanceInputs inputs = LineChanceInputs(b, p);
    // The clamp keeps a batting place outside the lineup from reaching past the kept entries.
    const int place = std::clamp(m_battingOrderSlot[m_battingTeam], 0, LINEUP_SLOTS - 1) +
                      (m_battingTeam == HOME ? LINEUP_SLOTS : 0);
    CKeptLineChances& kept = g_keptLineChances[place];
    if (kept.valid && std::memcmp(&kept.inputs, &inputs, sizeof inputs) == 0) {
        // The hit chance depends on form, injuries and a coin flip, none of which are among the
        // compared inputs. It is saved here because copying the kept chances would overwrite it
        // with an earlier one.
        const int hit = chances.hit;
        chances = kept.chances;
        chances.hit = hit;
    } else {
        SetLineChances(chances, b, p, ReadLeagueRates());
        kept.inputs = inputs;
        kept.chances = chances;
        kept.valid = true;
    }
    return chances;
}

// Works on the caller's copy, so the kept chances stay unadjusted. The steps compound: strategy
// first, then tiredness, then a missing warm-up.
void CGameState::AdjustPitchChances(CPitchChances& chances) {
    // A farm pitcher works around a hitter more gently, and holding the runner costs him.
    const bool minor = IsMinorLeague();
    if (m_pitchingStrategy == STRAT_PITCH_AROUND) {
        // A walk chance of 24000 grows to 60000, or to 31200 in a farm game.
        chances.walk = Scaled(chances.walk, minor ? 1.3 : 2.5);
        chances.hit = Scaled(chances.hit, minor ? 0.95 : 0.85);
    } else if (m_pitchingStrategy == STRAT_HOLD_RUNNER) {
        chances.walk = Scaled(chances.walk, 1.2);
        chances.hit = Scaled(chances.hit, minor ? 0.9 : 1.07);
    }
    if (m_offensiveStrategy == STRAT_HIT_AND_RUN)
        chances.walk = 0;
    if (m_pitcher == nullptr)
        return;
    CPlayer& pitcher = *m_pitcher;
    // A tired pitcher: the excess is capped at 30 pitches, the model is tuned to it.
    if (pitcher.m_pitchLimit != 0 && pitcher.m_pitchLimit < pitcher.m_gamePitches) {
        // Drawing an outcome thus also changes the pitcher's status. A limit of 0 never marks him
        // as tired.
        pitcher.m_healthStatus = GAME_STATUS_TIRED;
        // With a limit of 90 and 102 pitches thrown, the excess of 12 adds 12/40, or 30 percent,
        // to both chances; the cap holds the increase to 75 percent.
        const int over = std::min(pitcher.m_gamePitches - pitcher.m_pitchLimit, 30);
        chances.walk += Scaled(chances.walk, over / 40.0);
        chances.hit += Scaled(chances.hit, over / 40.0);
    }
    // Each kind of control has two entries, one per team. The extra quarter applies only where a
    // human handles the fielding side's substitutions and the warm-up rule is on.
    if (m_humanControl[CONTROL_SUBSTITUTIONS * 2 + m_fieldingTeam] && m_warmUpRule && !pitcher.m_isWarmedUp) {
        chances.walk += Scaled(chances.walk, 10 / 40.0);
        chances.hit += Scaled(chances.hit, 10 / 40.0);
    }
}

// Up to three draws decide: the first between hit batsman, walk and neither, the second between
// hit, strikeout and ball in play, the third the kind of hit.
int CGameState::ChoosePitchOutcome() {
    CPitchChances c = ComputePitchChances();
    if (m_batter == nullptr || m_pitcher == nullptr)
        return OUTCOME_BALL_IN_PLAY;
    // Roughly one appearance in 5900. It returns at once, so none of the later overrides apply,
    // not even the intentional walk.
    if (RandomInt(58666) < 10)
        return OUTCOME_CATCHERS_INTERFERENCE;
    AdjustPitchChances(c);

    const bool hitAndRun = m_offensiveStrategy == STRAT_HIT_AND_RUN;
    int result = OUTCOME_BALL_IN_PLAY;
    int r = RandomInt(CHANCE_SCALE);
    // The chances are laid end to end along one draw: with 3000 for a hit batsman and 24000 for a
    // walk, 3001 to 27000 is a walk and anything higher goes on.
    if (r <= c.hitByPitch) {
        result = OUTCOME_HIT_BY_PITCH;
    } else if (r <= c.walk + c.hitByPitch) {
        result = OUTCOME_WALK;
    } else {
        if (hitAndRun) {
            // Half the doubles and homers become singles, and this must be worked out before the
            // two are halved below. Shares of 200000 singles, 60000 doubles and 30000 homers
            // become 245000, 30000 and 15000, the same sum.
            c.single += Scaled(c.doubles, 0.5) + Scaled(c.homeRuns, 0.5);
            c.homeRuns = Scaled(c.homeRuns, 0.5);
            c.doubles = Scaled(c.doubles, 0.5);
        }
        if (IsMinorLeague()) {
            // Farm rule: only two balls thrown before the deciding pitch weigh on the hit.
            if (m_extraBalls == 2)
                c.hit = Scaled(c.hit, 0.6);
        } else if (m_strikes == 2) {
            // Two strikes are tested before the balls, so a full count lowers the hit chance
            // instead of raising it.
            c.hit = Scaled(c.hit, 0.6);
        } else if (m_balls >= 2) {
            c.hit = Scaled(c.hit, 1.2);
        }
        // A fresh draw, because averages and strikeout rates are per at-bat and apply only once a
        // walk or hit batsman is ruled out.
        r = RandomInt(CHANCE_SCALE);
        if (r <= c.hit) {
            // The four shares are worked out separately and need not add up to the chance scale,
            // so the kind is drawn within their own sum.
            const int kinds = c.single + c.doubles + c.triples + c.homeRuns;
            const int t = RandomInt(kinds);
            // A hit with no chance of any kind is a single.
            if (kinds == 0 || t <= c.single)
                result = OUTCOME_SINGLE;
            else if (t <= c.single + c.doubles)
                result = OUTCOME_DOUBLE;
            else if (t <= c.single + c.doubles + c.triples)
                result = OUTCOME_TRIPLE;
            else
                result = OUTCOME_HOME_RUN;
        } else {
            if (hitAndRun)
                c.strikeout = 0;
            result = r <= c.hit + c.strikeout ? OUTCOME_STRIKEOUT : OUTCOME_BALL_IN_PLAY;
        }
    }

    // The winning run on second or third in a tied last at-bat: the game ends on a single. A
    // farm game applies it after the intentional walk and has no rule for a third homer.
    const bool minor = IsMinorLeague();
    if (minor && m_pitchingStrategy == STRAT_INTENTIONAL_WALK)
        result = OUTCOME_WALK;
    if (m_inning >= 9 && m_battingTeam == HOME && IsTied() &&
        (result == OUTCOME_DOUBLE || result == OUTCOME_TRIPLE) &&
        (m_runnerOnSecond != nullptr || m_runnerOnThird != nullptr))
        result = OUTCOME_SINGLE;
    if (minor)
        return result;
    if (m_pitchingStrategy == STRAT_INTENTIONAL_WALK)
        result = OUTCOME_WALK;
    // Placed after the intentional walk so that it cannot undo one. It also follows the last
    // at-bat rule, so a double made here is not cut to a single.
    if (result == OUTCOME_HOME_RUN && m_batter->m_gameBatting.m_homeRuns >= 2 && CoinFlip())
        result = OUTCOME_DOUBLE;
    return result;
}

// Bunts, squeezes and pitchouts may end the appearance early and then skip all the booking below.
// Otherwise the ball is resolved first, then credits, runs, the hit and injuries follow. The
// return value is always 0; the result is left in m_paOutcome and m_lastOutcome.
int CGameState::ResolvePlateAppearance(int outcome) {
    m_paOutcome = outcome;
    const bool intentionalWalk = m_pitchingStrategy == STRAT_INTENTIONAL_WALK;
    const bool minor = IsMinorLeague();

    // A farm batter bunts even against the intentional walk.
    if (m_pitchingStrategy != STRAT_PITCH_OUT && (!intentionalWalk || minor)) {
        bool bunted = false;
        if (m_offensiveStrategy == STRAT_BUNT) {
            bunted = true;
            const bool fewerThanTwoOuts = m_outs < 2;
            // Mode 0 is used with a man to move up and fewer than two outs, mode 1 as for a bunt
            // for a hit. A lone runner on third, runners on second and third, or full bases with
            // fewer than two outs match no branch and bring no bunt attempt.
            if (m_runnerOnThird == nullptr && (m_runnerOnFirst != nullptr || m_runnerOnSecond != nullptr) &&
                fewerThanTwoOuts) {
                if (ResolveBunt(0))
                    return 0;
            } else if (m_runnerOnFirst != nullptr && m_runnerOnThird != nullptr && !AreBasesLoaded() &&
                       fewerThanTwoOuts) {
                if (ResolveBunt(0))
                    return 0;
            } else if (AreBasesEmpty() || m_outs == 2) {
                if (ResolveBunt(1))
                    return 0;
            }
        } else if (m_offensiveStrategy == STRAT_BUNT_FOR_HIT) {
            bunted = true;
            if (ResolveBunt(1))
                return 0;
        }
        if (bunted) {
            // The bunt did not settle the appearance, so the outcome passed in is dropped and a
            // new one is drawn from the state as it is now.
            outcome = ChoosePitchOutcome();
            m_paOutcome = outcome;
        }
    }
    if (m_offensiveStrategy == STRAT_SQUEEZE) {
        ResolveBunt(2);
        return 0;
    }
    if (m_pitchingStrategy == STRAT_PITCH_OUT) {
        PitchOut();
        return 0;
    }

    if (minor) {
        // Farm rule: the count is always drawn; an intentional walk makes it three balls.
        BuildPitchCount(outcome);
        if (intentionalWalk)
            m_balls = 3;
    } else if (!intentionalWalk) {
        BuildPitchCount(outcome);
    }
    if (!m_quickSim)
        DrawLineScore();

    // Walks, hit batsmen, interference and strikeouts fall through here and are handled further
    // down.
    auto resolveBattedBall = [this](int kind) {
        switch (kind) {
        case OUTCOME_SINGLE:
            ResolveSingle();
            break;
        case OUTCOME_DOUBLE:
            ResolveDouble();
            break;
        case OUTCOME_TRIPLE:
            ResolveTriple();
            break;
        case OUTCOME_HOME_RUN:
            ResolveHomeRun();
            break;
        case OUTCOME_BALL_IN_PLAY:
            ResolveBallInPlay();
            break;
        default:
            break;
        }
    };
    resolveBattedBall(outcome);
    if (m_outcomeChanged) {
        // One re-resolution, never a second change.
        outcome = m_changedOutcome;
        m_paOutcome = outcome;
        resolveBattedBall(outcome);
    }

    m_previousOutcome = m_lastOutcome;
    m_lastOutcome = outcome;

    // Kept because a fight or an injury can replace the current pitcher before the credits are
    // finished; the hit must still go to the man who threw the pitch.
    CPlayer* batter = m_batter;
    CPlayer* pitcher = m_pitcher;
    if (pitcher != nullptr) {
        // Adds the deciding pitch alone. The cast is needed because the sum is an int and the
        // counter has 16 bits.
        pitcher->m_gamePitches = static_cast<uint16_t>(pitcher->m_gamePitches + 1);
        if (outcome != OUTCOME_WALK && outcome != OUTCOME_HIT_BY_PITCH)
            pitcher->m_gameStrikes = static_cast<uint16_t>(pitcher->m_gameStrikes + 1);
    }

    if (outcome == OUTCOME_WALK) {
        Announce(MakeEventCode(EV_BALL, 0, 0, 0, intentionalWalk ? 1 : 0));
        // The runner on first must move before the batter is put there, or he would be
        // overwritten.
        AdvanceRunnerFromFirst(1);
        m_runnerOnFirst = batter;
        CreditBatterEvent(1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0);
        CreditPitcherEvent(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, pitcher);
        if (intentionalWalk) {
            // With one ball on the count this adds 2 to the pitch already booked above. In a farm
            // game the count was set to three balls, so it adds none.
            if (pitcher != nullptr)
                pitcher->m_gamePitches = static_cast<uint16_t>(pitcher->m_gamePitches + 3 - m_balls);
            if (!IsPostseason() && !minor) {
                if (batter != nullptr)
                    ++batter->m_seasonBatting.m_intentionalWalks;
                if (pitcher != nullptr)
                    ++pitcher->m_seasonPitching.m_intentionalWalks;
            }
        }
    } else if (outcome == OUTCOME_HIT_BY_PITCH) {
        Announce(MakeEventCode(EV_BALL, 0, 0, 0, 2));
        AdvanceRunnerFromFirst(1);
        m_runnerOnFirst = batter;
        CreditBatterEvent(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0);
        CreditPitcherEvent(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, pitcher);
        m_injuryStoppage = batter != nullptr && CheckForInjury(*batter, 0);
        if (m_injuryStoppage) {
            Announce(MakeEventCode(EV_INJURY));
            Announce(EVENT_PAUSE);
            if (!m_quickSim)
                WaitForKeyOrClick();
            ReplaceInjuredRunner();
            m_injuryStoppage = 0;
            if (!m_quickSim)
                DrawGameScreen();
            m_commentaryShown = false;
            m_pbpLineCount = 1;
        }
        if (!minor && m_previousOutcome == OUTCOME_HOME_RUN && RandomInt(3) == 1 && batter != nullptr &&
            !batter->m_isPitcher) {
            Announce(MakeEventCode(EV_BENCH_CLEARING_FIGHT));
            // The statuses are set before the two replacement calls. The man on first is either
            // the batter who was hit or whoever replaced him after an injury.
            if (m_pitcher != nullptr)
                m_pitcher->m_healthStatus = GAME_STATUS_EJECTED;
            if (m_runnerOnFirst != nullptr)
                m_runnerOnFirst->m_healthStatus = GAME_STATUS_EJECTED;
            Announce(EVENT_PAUSE);
            if (!m_quickSim)
                WaitForKeyOrClick();
            ReplaceInjuredPitcher();
            ReplaceInjuredBatter();
            if (!m_quickSim)
                DrawGameScreen();
            m_commentaryShown = false;
            m_pbpLineCount = 1;
        }
    } else if (outcome == OUTCOME_CATCHERS_INTERFERENCE) {
        Announce(MakeEventCode(EV_BALL, 0, 0, 0, 3));
        AdvanceRunnerFromFirst(1);
        m_runnerOnFirst = batter;
        // Both error marks must be set before BookRunsOfPlay, which uses them to decide whether a
        // run is earned.
        if (batter != nullptr)
            batter->m_reachedOnError = 1;
        m_errorOnPlay = 1;
        CreditBatterEvent(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        CreditPitcherEvent(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, pitcher);
        if (!IsPostseason()) {
            // The line score's total goes with the error booked by inning.
            ++m_errors[m_fieldingTeam];
            CreditFielderEvent(POSITION_CATCHER, 0, 0, 1, 0);
            if (pitcher != nullptr && !minor)
                ++pitcher->m_seasonPitching.m_catcherInterference;
            if (batter != nullptr && !minor)
                ++batter->m_seasonBatting.m_catcherInterference;
        }
    }

    // Must follow all runner movement of the resolvers above and precede LogHitInAtBatLog, which
    // judges a tying hit by the updated score.
    BookRunsOfPlay();

    if (outcome == OUTCOME_STRIKEOUT)
        ResolveStrikeout();

    // A cancelled single earns nobody a hit; the mark is cleared at the end so that it cannot
    // affect the next batter.
    const bool isHit = (outcome == OUTCOME_SINGLE && !m_singleCancelled) || outcome == OUTCOME_DOUBLE ||
                       outcome == OUTCOME_TRIPLE || outcome == OUTCOME_HOME_RUN;
    if (isHit) {
        const int kind = outcome;
        ++m_hits[m_battingTeam];
        // The comparisons rely on the outcome numbers 1 to 4 standing for single, double, triple
        // and home run.
        CreditBatterEvent(1, 1, 1, kind == 1, kind == 2, kind == 3, kind == 4, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        CreditPitcherEvent(1, 1, 0, 1, kind == 1, kind == 2, kind == 3, kind == 4, 0, 0, 0, 0, 0, 0, 0, 0,
                           pitcher);
        Announce(MakeEventCode(EV_HIT_FOLLOW_UP, 0, 0, 0, kind));
        if (!minor)
            LogHitInAtBatLog(kind);
    }

    // A runner who took second on a double or third on a triple (as a rule the batter).
    CPlayer* runner = outcome == OUTCOME_DOUBLE   ? m_runnerOnSecond
                      : outcome == OUTCOME_TRIPLE ? m_runnerOnThird
                                                  : nullptr;
    if (runner != nullptr && CheckForInjury(*runner, 5)) {
        m_injuryStoppage = 1;
        Announce(MakeEventCode(EV_INJURY, 0, 0, 1, 5));
        Announce(EVENT_PAUSE);
        if (!m_quickSim)
            WaitForKeyOrClick();
        ReplaceInjuredRunner();
        m_injuryStoppage = 0;
        if (!m_quickSim)
            DrawGameScreen();
        m_pbpLineCount = 1;
        m_commentaryShown = false;
    }

    if (m_pitcher != nullptr && CheckForInjury(*m_pitcher, 6)) {
        Announce(MakeEventCode(EV_INJURY, 0, 0, 0, 6));
        Announce(EVENT_PAUSE);
        if (!m_quickSim)
            WaitForKeyOrClick();
        ReplaceInjuredPitcher();
        m_injuryStoppage = 0;
        if (!m_quickSim)
            DrawGameScreen();
        m_pbpLineCount = 1;
        m_commentaryShown = false;
    }

    m_singleCancelled = 0;
    return 0;
}

// Goes through the runners in m_scoringLog without emptying it, as LogHitInAtBatLog still needs
// its size. Each run first brings the batter an RBI, which is taken back with -1 where the play
// does not allow one.
void CGameState::BookRunsOfPlay() {
    const int scored = static_cast<int>(m_scoringLog.size());
    m_runs[m_battingTeam] += scored;
    m_runsByInning[InningRow()][m_battingTeam] += scored;
    for (CPlayer* scorer : m_scoringLog) {
        ++m_runsThisPlay;
        CreditRunnerEvent(1, 0, 0, scorer);
        CreditBatterEvent(0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0);
        // A farm game judges the run by the play's marks only, not by the runner's own.
        const bool withoutError = IsMinorLeague() ? false : scorer->m_scoredWithoutError != 0;
        // A run is unearned if an error extended the inning or the scorer reached on one. On a
        // play with an error it still counts as earned when the runner is marked as scoring
        // without it.
        const bool earned =
            !m_inningExtendedByError && (!m_errorOnPlay || withoutError) && !scorer->m_reachedOnError;
        CreditPitcherEvent(0, 0, 0, 0, 0, 0, 0, 0, 1, earned ? 1 : 0, 0, 0, 0, 0, 0, 0,
                           scorer->m_responsiblePitcher);
        if (m_noRbiOnPlay || (m_errorOnPlay && !withoutError && !m_inningExtendedByError))
            CreditBatterEvent(0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0);
    }
}

void CGameState::LogHitInAtBatLog(int kind) {
    CPlayer* batter = m_batter;
    if (batter == nullptr)
        return;
    const int atBat = batter->m_gameBatting.m_atBats;
    // At-bats beyond the log's limit go unrecorded instead of writing past it.
    if (atBat >= 15)
        return;
    CAtBatLogEntry& entry = batter->m_gameAtBatLog[atBat];
    entry.m_inning = m_inning;
    entry.m_outs = m_outs;
    entry.m_hitKind = kind;
    entry.m_pitcherId = m_pitcher != nullptr ? m_pitcher->m_id : 0;
    entry.m_runsOnPlay = static_cast<int>(m_scoringLog.size());
    // The runs are already booked, so a level score with a run on this hit means the hit tied the
    // game.
    if (IsTied() && (kind == OUTCOME_HOME_RUN || !m_scoringLog.empty())) {
        entry.m_scoreWhenTied = m_runs[m_battingTeam];
        entry.m_isTyingHit = 1;
    }
    entry.m_isWalkOffHit = IsWalkOffSituation() ? 1 : 0;
    // A postseason home run never enters the career total, so a player standing at a
    // milestone would be told of it again with every postseason homer.
    if (kind == OUTCOME_HOME_RUN && !IsPostseason()) {
        const int careerHomeRuns = GetCareerHomeRuns(*batter);
        // Stories come at 500, 600, 700 and so on; 550 brings none.
        if (careerHomeRuns >= 500 && careerHomeRuns % 100 == 0)
            WriteMilestoneStory(2, batter, m_pitcher);
    }
}
