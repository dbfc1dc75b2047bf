// Spring training effects. The random draws follow one fixed order, and a draw behind a
// condition that has already decided is not made.
#include "teamops/SpringTraining.h"

#include <algorithm>
#include <string>

#include "common/helpers.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/PlayerRatingGeneration.h"
#include "league/Ratings.h"
#include "league/SpringTrainingPlan.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "teamops/TalentBands.h"

namespace {

constexpr int SKILL_MIN = 1;
constexpr int SKILL_MAX = 10;
// With the coach system off each club trains at 5; with it on, a vacant job counts as the lowest
// skill, 1.
constexpr int SKILL_WITHOUT_SYSTEM = 5;
constexpr int SKILL_WITHOUT_COACH = 1;
// Points at which a rating neither gains nor loses.
constexpr int NEUTRAL_POINTS = 5;
constexpr int POINTS_LIMIT = 100; // a damaged plan cannot overflow the draws
constexpr int SESSION_BASE = 30;
constexpr int SESSION_PASSES_ABOVE = 5;
// No recovery passes up to this age.
constexpr int RECOVERY_AGE_ABOVE = 24;
constexpr int GRADE_MAX = 5;
constexpr int ROLE_STARTER = 1;
// A planned starter's poor sessions cost more.
constexpr int STARTER_EXTRA_LOSS = 6;
constexpr int STARTER_EXTRA_CONTROL_LOSS = 7;
// Batters stop gaining at the ceiling and losing at the floor. For pitchers the same limits apply
// to the average against them, where lower is better, so the two swap roles.
constexpr double AVERAGE_CEILING = .370;
constexpr double AVERAGE_FLOOR = .150;
constexpr int HOMERS_CEILING = 50;
constexpr int HOMERS_FLOOR = 5;
constexpr double FIELDING_PCT_STEP = .002;
constexpr double FIELDING_PCT_TOP = .997;
constexpr double FIELDING_PCT_FLOOR = .9;

using CStepRoutine = void (*)(int component, double amount, CPlayer& player, CTeam& team);

// The draws sized by plan points use the distance to 5, so after this clamp none of them gets an
// argument above 105 (5 minus -100).
int Points(int32_t points) { return std::clamp<int>(points, -POINTS_LIMIT, POINTS_LIMIT); }

// The coach of the job works with every player of his kind, whatever the level.
int CoachSkill(const CTeam& team, int job, int32_t CCoach::*skill) {
    if (!g_league || g_league->m_isCoachSystemOn == 0)
        return SKILL_WITHOUT_SYSTEM;
    const CCoach* coach = team.GetCoach(job);
    // The clamp matters to PoorSession: with a skill of at most 10 its draw size stays at 20 or
    // more.
    return std::clamp(coach != nullptr ? coach->*skill : SKILL_WITHOUT_COACH, SKILL_MIN, SKILL_MAX);
}

// 2 below 25, 3 up to 29, then 4; one less on a coin flip.
int LearningDivisor(const CPlayer& player) {
    // The result is the size of the draw for a new position or role, which succeeds on a 1: a
    // player of 27 gets 3, or 2 after the flip, so the young learn more readily.
    int d = player.m_age < 25 ? 2 : player.m_age <= 29 ? 3 : 4;
    if (CoinFlip())
        --d;
    return d;
}

// Integer halving turns 5 into 2 and 1 into 0; the lower bound keeps a drawn change from
// vanishing.
int Halved(int amount) { return std::max(1, amount / 2); }

// Each sentence must bring its own leading space and end mark, as nothing is put between it and
// the last name.
void WriteLine(const CPlayer& player, CTeam& team, const std::string& sentence) {
    team.AppendDevelopmentNews("1     " + SanitizeName(player.FirstName()) + " " +
                               SanitizeName(player.LastName()) + sentence);
}

// Coach skill enters with opposite signs: skill 10 draws from 40 here and from 20 for a poor
// session, skill 1 from 31 and 29. Good work thus takes effect more often, and bad work less
// often, under a better coach.
bool GoodSession(int b) { return RandomInt(b + SESSION_BASE) > SESSION_PASSES_ABOVE; }
bool PoorSession(int b) { return RandomInt(SESSION_BASE - b) > SESSION_PASSES_ABOVE; }

// Passes back into the bands for a player past 24, then the pull-back of what lies above.
void Settle(CPlayer& player, CTeam& team, int b, CStepRoutine improve, CStepRoutine worsen) {
    // The count is drawn at any age, which keeps the order of draws the same. The loop starts at
    // 1, so a draw of 4 gives three passes and a draw of 1 none; each pass tests the components
    // afresh, so one that has reached its band is left alone.
    const int passes = RandomInt(b);
    if (player.m_age > RECOVERY_AGE_ABOVE)
        for (int pass = 1; pass < passes; ++pass)
            for (int i = DEV_COMP_FIRST; i <= DEV_COMP_LAST; ++i)
                if (IsRatingBelowBand(player, i))
                    improve(i, 1, player, team);
    for (int i = DEV_COMP_FIRST; i <= DEV_COMP_LAST; ++i)
        if (IsRatingAboveBand(player, i))
            worsen(i, 1, player, team);
    ComputeRatingGrades(player);
    ComputeOverallValues(player);
}

// Writes arm on every call, null where the position has no arm rating, so callers test the result
// before they use player.*arm.
bool HasArmAt(int position, uint8_t CPlayer::*& arm) {
    if (position == 2)
        arm = &CPlayer::m_catcherArm;
    else if (position >= 7 && position <= 9)
        arm = &CPlayer::m_outfieldArm;
    else
        arm = nullptr;
    return arm != nullptr;
}

void LearnPosition(CPlayer& player, CTeam& team, int n, int d) {
    // The draw stands first and is made even for a player whose defence at n is already 2 or
    // better, who then switches whatever it shows. Only grades 0 and 1 can fail.
    if (RandomInt(d) != 1 && player.m_defense[n] <= 1) {
        WriteLine(player, team, " was not able to adjust to " + PositionName(n) + ".");
        return;
    }
    // A grade of 0 is replaced by the position rating, held to 1..5, so that the new position does
    // not start at 0.
    if (player.m_defense[n] == 0) {
        const int rating = std::clamp(GetPositionRating(player, n), 0, GRADE_MAX);
        player.m_defense[n] = static_cast<uint8_t>(rating != 0 ? rating : 1);
    }
    uint8_t CPlayer::*arm = nullptr;
    if (HasArmAt(n, arm) && player.*arm == 0)
        player.*arm = static_cast<uint8_t>(RandomInt(2));
    player.m_position = static_cast<int16_t>(n);
    WriteLine(player, team, " now plays " + PositionName(n) + ".");
}

// Only positions 1..9 have a range and a fielding percentage; a designated hitter's defence
// points do nothing.
void TrainDefense(CPlayer& player, CTeam& team, int p) {
    // Read after LearnPosition has run, so a player who has just switched is trained at his new
    // position.
    const int pos = player.m_position;
    if (pos < 1 || pos > 9)
        return;
    uint8_t CPlayer::*arm = nullptr;
    const bool hasArm = HasArmAt(pos, arm);
    if (p > NEUTRAL_POINTS && player.m_defense[pos] < GRADE_MAX) {
        // With 7 points a draw of 2 or less improves him; from 10 points on, any draw from 5 does.
        if (RandomInt(5) <= p - NEUTRAL_POINTS) {
            ++player.m_defense[pos];
            if (player.m_fieldingPct[pos] < FIELDING_PCT_TOP && CoinFlip())
                player.m_fieldingPct[pos] += FIELDING_PCT_STEP;
            if (hasArm && player.*arm < GRADE_MAX && RandomInt(3) == 1)
                ++(player.*arm);
            WriteLine(player, team, " improves his defense at " + PositionName(pos) + ".");
        }
    } else if (p < NEUTRAL_POINTS && player.m_defense[pos] > 0) {
        // The fewer the points, the smaller the draw and the likelier the loss: 4 points draw from
        // 4, 2 from 2, and zero or negative points from 1.
        if (RandomInt(std::max(p, 1)) == 1) {
            --player.m_defense[pos];
            if (hasArm && player.*arm > 1 && RandomInt(3) == 1)
                --(player.*arm);
            if (player.m_fieldingPct[pos] > FIELDING_PCT_FLOOR && CoinFlip())
                player.m_fieldingPct[pos] -= FIELDING_PCT_STEP;
            WriteLine(player, team, " defense at " + PositionName(pos) + " suffers.");
        }
    }
}

} // namespace

// The order is bonus, new position, defence, contact, power, eye, then the settling pass. Each
// batting amount is drawn before its session test, so the draw is used up even when the session
// comes to nothing.
void ApplySpringTrainingHitter(CPlayer& player, CTeam& team, CSpringTrainingPlan& plan) {
    const int b = CoachSkill(team, COACH_JOB_HITTING_COACH, &CCoach::m_hittingCoach);
    // Only the three batting fields can gain a point; defence, field 3, gets no youth bonus.
    if (player.m_age < GetPeakAge(player))
        for (int i = 0; i < 3; ++i)
            if (CoinFlip())
                ++plan.BatterPoints(i);
    // Computed even when no new position is planned, as its coin flip belongs to the fixed order
    // of draws.
    const int d = LearningDivisor(player);
    if (plan.m_newPosition >= 2 && plan.m_newPosition <= 9)
        LearnPosition(player, team, plan.m_newPosition, d);

    TrainDefense(player, team, Points(plan.BatterPoints(3)));

    const CBattingLine& overall = player.m_battingRatings[RATING_LINE_OVERALL];
    // Both values are copies taken before batting practice, so a change made by the first block
    // does not decide whether the power block may run.
    const double average = overall.m_avg;
    const int homers = overall.m_homeRuns;

    int p = Points(plan.BatterPoints(0));
    if (average < AVERAGE_CEILING && p > NEUTRAL_POINTS) {
        // The points above 5 set the size of the draw: 8 points draw from 3, 6 points from 1.
        const int x = RandomInt(p - NEUTRAL_POINTS);
        const int y = RandomInt(2);
        if (GoodSession(b)) {
            ImproveHitterRating(DEV_COMP_AVG, x, player, team);
            ImproveHitterRating(DEV_COMP_DOUBLES, y, player, team);
            WriteLine(player, team, " has good batting practice sessions!");
        }
    } else if (average > AVERAGE_FLOOR && p < NEUTRAL_POINTS) {
        const int x = RandomInt(NEUTRAL_POINTS - p);
        const int y = RandomInt(2);
        if (PoorSession(b)) {
            WorsenHitterRating(DEV_COMP_AVG, x, player, team);
            WorsenHitterRating(DEV_COMP_AVG, y, player, team);
            WriteLine(player, team, " has poor batting practice sessions.");
        }
    }

    p = Points(plan.BatterPoints(1));
    if (homers < HOMERS_CEILING && p > NEUTRAL_POINTS) {
        const int x = Halved(RandomInt(p - NEUTRAL_POINTS));
        if (GoodSession(b)) {
            ImproveHitterRating(DEV_COMP_HOMERS, x, player, team);
            WriteLine(player, team, " displays more power in batting practice!");
        }
    } else if (homers > HOMERS_FLOOR && p < NEUTRAL_POINTS) {
        const int x = Halved(RandomInt(NEUTRAL_POINTS - p));
        if (PoorSession(b)) {
            WorsenHitterRating(DEV_COMP_HOMERS, x, player, team);
            WriteLine(player, team, " seems to have lost some power.");
        }
    }

    p = Points(plan.BatterPoints(2));
    if (p > NEUTRAL_POINTS) {
        // On a coin flip the walk amount is halved, though not below 1; the strikeout amount is
        // drawn on its own.
        int x = RandomInt(p - NEUTRAL_POINTS);
        if (CoinFlip())
            x = Halved(x);
        const int y = RandomInt(5);
        if (GoodSession(b)) {
            ImproveHitterRating(DEV_COMP_WALKS, x, player, team);
            ImproveHitterRating(DEV_COMP_STRIKEOUTS, y, player, team);
            WriteLine(player, team, " showed good strike zone judgement!");
        }
    } else if (p < NEUTRAL_POINTS) {
        int x = RandomInt(NEUTRAL_POINTS - p);
        if (CoinFlip())
            x = Halved(x);
        if (PoorSession(b)) {
            WorsenHitterRating(DEV_COMP_WALKS, x, player, team);
            WorsenHitterRating(DEV_COMP_WALKS, x, player, team);
            WriteLine(player, team, " displayed poor strike zone judgement!");
        }
    }

    Settle(player, team, b, ImproveHitterRating, WorsenHitterRating);
}

void ApplySpringTrainingPitcher(CPlayer& player, CTeam& team, CSpringTrainingPlan& plan) {
    const int b = CoachSkill(team, COACH_JOB_PITCHING_COACH, &CCoach::m_pitchingCoach);
    // Unlike in the hitter's routine, this flip comes before the bonus flips; swapping them would
    // change the later outcomes for the same random sequence. Stamina gets no youth bonus.
    const int d = LearningDivisor(player);
    if (player.m_age < GetPeakAge(player)) {
        if (CoinFlip())
            ++plan.m_pitcherControlPoints;
        if (CoinFlip())
            ++plan.m_pitcherVelocityPoints;
        if (CoinFlip())
            ++plan.m_pitcherStuffPoints;
    }

    // For a pitcher the new-position field holds a role, 1 to 3; other values leave the role as it
    // is and draw nothing.
    const int role = plan.m_newPosition;
    if (role >= 1 && role <= 3) {
        if (RandomInt(d) == 1) {
            player.m_pitcherRole = static_cast<uint8_t>(role);
            WriteLine(player, team, " is now a " + PitcherRoleName(role) + ".");
            if (role != ROLE_STARTER && player.m_durationAsReliever == 0)
                player.m_durationAsReliever = static_cast<uint8_t>(RandomInt(2));
            if (role == ROLE_STARTER && player.m_durationAsStarter == 0)
                player.m_durationAsStarter = static_cast<uint8_t>(RandomInt(2));
        } else {
            WriteLine(player, team, " was not able to adjust to " + PitcherRoleName(role) + ".");
        }
    }
    // The plan to start costs more in poor sessions, learned or not.
    const bool plannedStarter = role == ROLE_STARTER;

    // Bound after the role may have changed, so a new starter trains his duration as a starter,
    // not as a reliever.
    uint8_t& duration =
        player.m_pitcherRole == ROLE_STARTER ? player.m_durationAsStarter : player.m_durationAsReliever;
    int p = Points(plan.m_pitcherStaminaPoints);
    if (p > NEUTRAL_POINTS && duration < GRADE_MAX) {
        if (RandomInt(5) <= p - NEUTRAL_POINTS) {
            ++duration;
            WriteLine(player, team, " improves his stamina.");
        }
    } else if (p < NEUTRAL_POINTS && duration > 1) {
        if (RandomInt(5) <= NEUTRAL_POINTS - p) {
            --duration;
            WriteLine(player, team, " loses some stamina.");
        }
    }

    // Read once, ahead of the three pitching blocks, so what the stuff block changes does not open
    // or close the velocity and control blocks.
    const double allowed = player.m_pitchingRatings[RATING_LINE_OVERALL].m_avgAgainst;
    const bool roomToImprove = allowed > AVERAGE_FLOOR;
    const bool roomToWorsen = allowed < AVERAGE_CEILING;
    const int extra = plannedStarter ? STARTER_EXTRA_LOSS : 0;

    p = Points(plan.m_pitcherStuffPoints);
    if (roomToImprove && p > NEUTRAL_POINTS) {
        const int x = RandomInt(p - NEUTRAL_POINTS);
        const int y = RandomInt(2) - 1;
        if (GoodSession(b)) {
            ImprovePitcherRating(DEV_COMP_AVG, x, player, team);
            ImprovePitcherRating(DEV_COMP_HOMERS, y, player, team);
            WriteLine(player, team, " has good pitching sessions!");
        }
    } else if (roomToWorsen && p < NEUTRAL_POINTS) {
        // A planned starter with 3 points draws from 2 and adds 6, to the average amount alone;
        // the home-run amount has no surcharge.
        const int x = RandomInt(NEUTRAL_POINTS - p) + extra;
        const int y = RandomInt(2);
        if (PoorSession(b)) {
            WorsenPitcherRating(DEV_COMP_AVG, x, player, team);
            WorsenPitcherRating(DEV_COMP_HOMERS, y, player, team);
            WriteLine(player, team, " has poor pitching sessions.");
        }
    }

    p = Points(plan.m_pitcherVelocityPoints);
    if (roomToImprove && p > NEUTRAL_POINTS) {
        const int x = RandomInt(p - NEUTRAL_POINTS);
        const int y = RandomInt(10);
        if (GoodSession(b)) {
            ImprovePitcherRating(DEV_COMP_AVG, x, player, team);
            ImprovePitcherRating(DEV_COMP_STRIKEOUTS, y, player, team);
            WriteLine(player, team, " has increased his throwing velocity!");
        }
    } else if (roomToWorsen && p < NEUTRAL_POINTS) {
        const int x = RandomInt(NEUTRAL_POINTS - p) + extra;
        const int y = RandomInt(10);
        if (PoorSession(b)) {
            WorsenPitcherRating(DEV_COMP_AVG, x, player, team);
            WorsenPitcherRating(DEV_COMP_STRIKEOUTS, y, player, team);
            WriteLine(player, team, " has lost some throwing velocity.");
        }
    }

    p = Points(plan.m_pitcherControlPoints);
    if (roomToImprove && p > NEUTRAL_POINTS) {
        const int x = RandomInt(p - NEUTRAL_POINTS);
        const int y = RandomInt(5);
        if (GoodSession(b)) {
            ImprovePitcherRating(DEV_COMP_AVG, x, player, team);
            ImprovePitcherRating(DEV_COMP_WALKS, y, player, team);
            WriteLine(player, team, " has improved his control!");
        }
    } else if (roomToWorsen && p < NEUTRAL_POINTS) {
        // Here the surcharge of 7 goes on both amounts, the average and the walks.
        const int controlExtra = plannedStarter ? STARTER_EXTRA_CONTROL_LOSS : 0;
        const int x = RandomInt(NEUTRAL_POINTS - p) + controlExtra;
        const int y = RandomInt(5) + controlExtra;
        if (PoorSession(b)) {
            WorsenPitcherRating(DEV_COMP_AVG, x, player, team);
            WorsenPitcherRating(DEV_COMP_WALKS, y, player, team);
            WriteLine(player, team, " has lost some control.");
        }
    }

    Settle(player, team, b, ImprovePitcherRating, WorsenPitcherRating);
}
