// The computer manager's strategy: the managers' tendencies copied for the game, each
// pitcher's pitch limit for the day, and before every pass the defence's pitching strategy
// and alignment and the offence's strategy, by the game situation, the tendencies, the
// era's playing style and the players' ratings. A side whose area a human controls keeps
// the codes the game screen stored.
#include <algorithm>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/Era.h"
#include "league/League.h"
#include "league/Player.h"

namespace {
// Display grades of the overall batting line.
constexpr int CONTACT_GRADE = 6;
constexpr int POWER_GRADE = 9;
constexpr int STRIKEOUT_GRADE = 10;

// Tendencies are signed bytes of the team file; a damaged one still names a setting.
int ClampTendency(int8_t value) { return std::clamp<int>(value, -2, 2); }

// A tendency of -2 to 2 becomes a table index by adding 2, so 0 gives 4 and 2 gives 10. Only the
// top setting yields 10, which the hit-and-run rules test for by value.
int HitAndRunWeight(int tendency) {
    static constexpr int WEIGHTS[5] = {1, 3, 4, 6, 10};
    return WEIGHTS[ClampTendency(static_cast<int8_t>(tendency)) + 2];
}

// Both bases are scaled by the era's endurance factor. Recent pitches are taken off b alone, and
// the smaller result becomes the day's limit.
struct CLimitBases {
    int a;
    int b;
};
constexpr CLimitBases STARTER_BASES[6] = {{70, 120},  {90, 180},  {100, 190},
                                          {110, 210}, {120, 230}, {135, 250}};
// Row 0 stands outside the rising order: a reliever rated 0 gets 70 and 120, far above the 35 and
// 45 of rating 1.
constexpr CLimitBases RELIEVER_BASES[6] = {{70, 120}, {35, 45}, {40, 55}, {50, 65}, {60, 80}, {75, 90}};

bool DrawBelowOrAt(int n, int limit) { return RandomInt(n) <= limit; }
} // namespace

// A missing league or era reads as 0, which is also the setting that selects the middle branch of
// the hit-and-run and bunting rules.
int GetEraSetting(int32_t CEra::*setting) {
    return g_league && g_league->m_era ? (*g_league->m_era).*setting : 0;
}

// Returns the lowest index from 2 to 4 holding more than 20 pitches, or 0 when there is none;
// exactly 20 does not count. The index itself is the weight of the penalty: the pitch limits take
// off 20 pitches times this value.
int GetHeavyPitchingDay(const CPlayer& player) {
    for (int day = 2; day <= 4; ++day)
        if (player.m_recentPitches[day] > 20)
            return day;
    return 0;
}

// The array holds one pair per tendency, the side being the offset within the pair, and the
// choosers below read it by the same offsets. Both teams must exist, and m_currentTeam is left on
// the home side afterwards.
void CGameState::CopyManagerTendencies() {
    for (int team : {VISITORS, HOME}) {
        CTeam& side = *m_teams[team];
        m_currentTeam = &side;
        m_managerTendencies[team] = ClampTendency(side.m_stealTendency);
        m_managerTendencies[2 + team] = HitAndRunWeight(side.m_hitAndRunTendency);
        m_managerTendencies[4 + team] = ClampTendency(side.m_sacBuntTendency);
        m_managerTendencies[6 + team] = ClampTendency(side.m_hookTendency);
        m_managerTendencies[8 + team] = ClampTendency(side.m_pitchAroundTendency);
        m_managerTendencies[10 + team] = ClampTendency(side.m_intentionalWalkTendency);
    }
}

void CGameState::ComputePitchLimit(CPlayer& player) {
    const double factor = EnduranceFactor(GetEraSetting(&CEra::m_pitcherEndurance));
    // The starter's table applies only during set-up and only to the man already placed in fielder
    // 0 of m_currentTeam, so both must be set before this call. At other times a pitcher is
    // measured as a reliever.
    const bool starter = m_settingUp && m_currentTeam != nullptr && m_currentTeam->m_fielders[0] == &player;
    const int rating =
        std::clamp<int>(starter ? player.m_durationAsStarter : player.m_durationAsReliever, 0, 5);
    const CLimitBases& bases = starter ? STARTER_BASES[rating] : RELIEVER_BASES[rating];
    int recent = 0;
    for (uint8_t pitches : player.m_recentPitches)
        recent += pitches;

    // With a factor of 1, a starter rated 3 who threw 100 pitches on day 2 gets 110 here and 210 -
    // 100 - 40 = 70 below, each before its small random shift, so the second figure decides.
    const int first = RoundToInt(factor * bases.a) + RandomInt(10) - 5;
    int second = RoundToInt(factor * bases.b) - recent + RandomInt(10) - 5;
    if (starter)
        second -= 20 * GetHeavyPitchingDay(player);
    int limit = std::min(first, second);
    if (starter && limit <= 0)
        limit = 15;
    if (!starter && limit < 15)
        limit = 15;
    // Both floors above leave a positive limit, so the cast to an unsigned type cannot wrap a
    // negative number into a huge one.
    player.m_pitchLimit = static_cast<uint16_t>(limit);
}

// The offence's choice reads the pitching strategy and the alignment, so decisions 1 and 2 have to
// come before 3 in a pass, or it would answer the codes of an earlier one. Other numbers do
// nothing.
void CGameState::RunManagerDecision(int decision) {
    const bool humanDefense = m_humanControl[CONTROL_DEFENSE * 2 + m_fieldingTeam] != 0;
    const bool humanOffense = m_humanControl[CONTROL_OFFENSE * 2 + m_battingTeam] != 0;
    if (decision == 1 && !humanDefense)
        ChoosePitchingStrategy();
    else if (decision == 2 && !humanDefense)
        ChooseDefensiveAlignment();
    else if (decision == 3 && !humanOffense)
        ChooseOffensiveStrategy();
}

// The rules run from weakest to strongest and each may overwrite the one before: an intentional
// walk replaces a pitch-around, which replaces a pitch-out.
void CGameState::ChoosePitchingStrategy() {
    m_pitchingStrategy = STRAT_PITCH;
    const int aroundTendency = m_managerTendencies[8 + m_fieldingTeam];
    const int walkTendency = m_managerTendencies[10 + m_fieldingTeam];
    const int slot = m_battingOrderSlot[m_battingTeam];
    const CPlayer* runner = m_runnerOnFirst;

    // A farm club's catcher never calls the pitch-out.
    if (!IsMinorLeague() && runner != nullptr && m_runnerOnSecond == nullptr && m_runnerOnThird == nullptr &&
        m_balls + m_strikes < 2 && runner->m_speed + runner->m_stealing >= 8 && RandomInt(10) == 1 &&
        m_inning >= 5 && !IsBlowout())
        m_pitchingStrategy = STRAT_PITCH_OUT;
    // The on-deck look reads a player record: it comes after the plain tests, never past a draw.
    if ((IsLeadingByOneToThree(m_battingTeam) || IsTied()) && m_inning >= 6 - aroundTendency && m_outs != 2 &&
        IsFirstBaseOpenWithRunnerInScoringPosition() && IsOnDeckBatterWeaker() &&
        (CoinFlip() || aroundTendency > 0))
        m_pitchingStrategy = STRAT_PITCH_AROUND;
    // The tendency shifts the earliest inning: 2 allows the walk from the fifth, -2 only from the
    // ninth. The coin is tossed ahead of the outs and slot tests, so reordering them would change
    // the sequence of random draws.
    if (IsCloseGame() && m_inning >= 7 - walkTendency && IsFirstBaseOpenWithRunnerInScoringPosition() &&
        IsOnDeckBatterWeaker() && (CoinFlip() || m_outs != 2 || walkTendency > 0) && slot >= 2 && slot <= 5)
        m_pitchingStrategy = STRAT_INTENTIONAL_WALK;
}

// The last rule that holds decides. With runners on second and third, one out and a tie in the
// eighth, guarding the lines gives way to the infield in.
void CGameState::ChooseDefensiveAlignment() {
    m_defensiveAlignment = STRAT_NORMAL_DEFENCE;
    const bool batterIsPitcher = m_batter != nullptr && m_batter->m_isPitcher;
    const int buntForHit = m_batter != nullptr ? m_batter->m_buntForHit : 0;
    // This is about the score, not the bases: the fielding side is tied or ahead by one to three.
    const bool secondOrThirdLead = IsLeadingByOneToThree(m_fieldingTeam) || IsTied();

    if (((AreBasesEmpty() && m_inning >= 4) || (m_outs == 2 && !AreBasesLoaded() && m_inning >= 6)) &&
        buntForHit > 3 && m_balls < 2)
        m_defensiveAlignment = STRAT_CORNERS_IN;
    if (batterIsPitcher && (m_runnerOnFirst != nullptr || m_runnerOnSecond != nullptr) && !AreBasesLoaded() &&
        m_outs != 2 && m_balls < 2)
        m_defensiveAlignment = STRAT_CORNERS_IN;
    if (m_runnerOnSecond != nullptr && m_inning >= 8 && secondOrThirdLead)
        m_defensiveAlignment = STRAT_GUARD_LINES;
    if (m_inning >= 9 && m_runnerOnThird != nullptr && m_outs != 2 && IsTied())
        m_defensiveAlignment = STRAT_OUTFIELD_IN;
    if ((IsTrailingByOneToThree(m_fieldingTeam) || secondOrThirdLead) && m_inning >= 8 && m_outs != 2 &&
        m_runnerOnThird != nullptr)
        m_defensiveAlignment = STRAT_INFIELD_IN;
}

// A chain of overwrites in which order is the priority: hit and run first, then bunts, then
// steals, with resets to swinging away between them. Two strikes end the chain early.
void CGameState::ChooseOffensiveStrategy() {
    m_offensiveStrategy = STRAT_SWING_AWAY;
    if (m_batter == nullptr)
        return;
    if (IsMinorLeague()) {
        ChooseMinorLeagueOffensiveStrategy();
        return;
    }
    const CPlayer& batter = *m_batter;
    const int team = m_battingTeam;
    const int weight = m_managerTendencies[2 + team];
    const int buntTendency = m_managerTendencies[4 + team];
    const int slot = m_battingOrderSlot[team];
    const int contact = batter.m_battingDisplayGrades[CONTACT_GRADE];
    const int power = batter.m_battingDisplayGrades[POWER_GRADE];
    const bool first = m_runnerOnFirst != nullptr;
    const bool second = m_runnerOnSecond != nullptr;
    const bool third = m_runnerOnThird != nullptr;
    const bool loaded = AreBasesLoaded();
    const bool empty = AreBasesEmpty();
    const bool close = IsCloseGame();

    // The pitcher rule: a pitcher lays down the sacrifice.
    auto pitcherBunts = [&](int drawLimit, int gradeBelow) {
        // The draw comes after the situation tests, so it is spent only when a bunt is possible. A
        // higher tendency narrows the range, 9 at 2 against 13 at -2, which makes the bunt
        // likelier; gradeBelow of 0 switches the contact test off.
        return batter.m_isPitcher && (first || second) && !loaded && m_outs != 2 &&
               DrawBelowOrAt(11 - buntTendency, drawLimit) && (gradeBelow == 0 || contact < gradeBelow);
    };

    // 1. Two strikes.
    if (m_strikes == 2) {
        if (batter.m_isPitcher && (first || second) && !loaded && m_outs != 2 &&
            DrawBelowOrAt(13 - buntTendency, 11) && contact < 4)
            m_offensiveStrategy = STRAT_BUNT;
        // Leaving here also rules out hit and run and steals, so with two strikes anyone but a
        // pitcher swings away.
        return;
    }

    // 2. Hit and run.
    const int g = contact + batter.m_battingDisplayGrades[STRIKEOUT_GRADE];
    // Whole-number division: weights 1, 3 and 4 keep the bar at 10, 6 lowers it to 9 and 10 to 8.
    const int l = 10 - weight / 5;
    const int hitAndRun = GetEraSetting(&CEra::m_hitAndRun);
    if (hitAndRun == 0) {
        if (g > l && first && !second && !third && (!close || (weight == 10 && CoinFlip())) && m_outs != 2 &&
            slot != 3 && slot != 4 && DrawBelowOrAt(25, weight))
            m_offensiveStrategy = STRAT_HIT_AND_RUN;
        if (g > 10 && second && !first && !third && m_outs != 2 && slot != 3 && slot != 4 &&
            DrawBelowOrAt(25, weight - 1) && !close)
            m_offensiveStrategy = STRAT_HIT_AND_RUN;
    } else if (hitAndRun >= -2 && hitAndRun <= 2) {
        // Indexed by setting + 2, and a smaller range means more hit and runs. The middle 0 is
        // never used, because setting 0 took the branch above.
        static constexpr int RANGES[5] = {40, 30, 0, 25, 20};
        if (g > l && first && !third && (!IsBlowout() || (weight == 10 && CoinFlip())) && m_outs != 2 &&
            DrawBelowOrAt(RANGES[hitAndRun + 2], weight))
            m_offensiveStrategy = STRAT_HIT_AND_RUN;
    }
    // Power cancels a hit and run chosen above, but a bunt rule below can still replace the swing.
    if (power > 5)
        m_offensiveStrategy = STRAT_SWING_AWAY;

    // 3. Sacrifice bunts, and the bunt for a hit with the bases empty.
    const int sacrifice = batter.m_sacrificeBunt;
    // From the eighth inning on, a side more than one run behind no longer gives up an out for a
    // base.
    const bool lateRuleHolds = m_inning < 8 || GetRunDeficit(team) <= 1;
    const bool notInTheHeart = slot < 3 || slot > 5;
    auto sacrificeAllowed = [&] { return !third && lateRuleHolds; };
    // Kept as a call rather than a value, so the on-deck batter is looked up only when the tests
    // before it in a rule have passed.
    auto notWeaker = [&] { return !IsOnDeckBatterWeaker(); };
    // With the corners in, an extra draw must also come up 1 before the usual one is tried. A
    // higher tendency shortens the second range, from 15 to 13 at tendency 2.
    auto buntForHit = [&](int cornersRange, int range) {
        if (empty && (m_defensiveAlignment != STRAT_CORNERS_IN || RandomInt(cornersRange) == 1) &&
            RandomInt(range - buntTendency) == 1 && batter.m_buntForHit > 3)
            m_offensiveStrategy = STRAT_BUNT;
    };
    // The rule is worked out before the call, so its draws are spent even if a bunt is already
    // chosen. A false rule leaves the earlier choice alone.
    auto bunt = [&](bool rule) {
        if (rule)
            m_offensiveStrategy = STRAT_BUNT;
    };
    const bool sacrificeGood = sacrifice > 2 || (sacrifice > 1 && IsTied());
    switch (GetEraSetting(&CEra::m_bunting)) {
    case 0:
        bunt(pitcherBunts(11, 0));
        bunt(sacrificeAllowed() && close && m_inning >= 5 - buntTendency && notInTheHeart && first &&
             !loaded && notWeaker() && sacrificeGood && m_outs == 0);
        bunt(sacrificeAllowed() && close && m_inning >= 5 - buntTendency && m_outs == 0 && notInTheHeart &&
             second && !loaded && notWeaker() && sacrificeGood);
        bunt(sacrificeAllowed() && close && m_inning >= 7 - buntTendency && notInTheHeart && !first &&
             notWeaker() && sacrifice > 2 && m_outs == 1);
        // The one-out rule above asks for no runner, so it can choose a sacrifice with the bases
        // empty. This clears it, and has to stand before the bunt for a hit, which would otherwise
        // be wiped out too.
        if (empty)
            m_offensiveStrategy = STRAT_SWING_AWAY;
        buntForHit(20, 15);
        break;
    case 2:
        bunt(pitcherBunts(11, 5));
        bunt(sacrificeAllowed() && close && m_inning >= 5 - buntTendency && (first || second) && !loaded &&
             (notWeaker() || CoinFlip()) && sacrifice > 2 && m_outs != 2 &&
             DrawBelowOrAt(11 - buntTendency, 8));
        // A second, separate chance with nobody out: the inning bar is 1 at tendency 0, so it is
        // open from the start, and 3 at tendency -2.
        bunt(sacrificeAllowed() && close && m_inning >= 1 - buntTendency && first && !loaded &&
             (notWeaker() || CoinFlip()) && sacrifice > 2 && m_outs == 0 &&
             DrawBelowOrAt(11 - buntTendency, 4));
        if (empty)
            m_offensiveStrategy = STRAT_SWING_AWAY;
        buntForHit(7, 10);
        // Placed last so that it also cancels the pitcher's sacrifice and the bunt for a hit.
        if (power > 6)
            m_offensiveStrategy = STRAT_SWING_AWAY;
        break;
    case 1:
        bunt(pitcherBunts(11, 5));
        bunt(sacrificeAllowed() && close && m_inning >= 5 - buntTendency && first && !loaded &&
             (notWeaker() || RandomInt(4) == 1) && sacrifice > 2 && DrawBelowOrAt(11 - buntTendency, 4));
        bunt(sacrificeAllowed() && close && m_inning >= 6 - buntTendency && (first || second) && !loaded &&
             (notWeaker() || RandomInt(4) == 1) && sacrifice > 2 && DrawBelowOrAt(11 - buntTendency, 4));
        if (empty)
            m_offensiveStrategy = STRAT_SWING_AWAY;
        buntForHit(8, 12);
        if (power > 6)
            m_offensiveStrategy = STRAT_SWING_AWAY;
        break;
    case -1:
        bunt(pitcherBunts(10, 5));
        bunt(sacrificeAllowed() && close && m_inning >= 7 - buntTendency && notInTheHeart && first &&
             !loaded && notWeaker() && sacrifice > 2 && m_outs == 0 && DrawBelowOrAt(11 - buntTendency, 3));
        if (empty)
            m_offensiveStrategy = STRAT_SWING_AWAY;
        buntForHit(8, 15);
        break;
    // The most reluctant setting: the pitcher's draw limit falls to 9, and other sacrifices wait
    // for the eighth inning at tendency 0.
    case -2:
        bunt(pitcherBunts(9, 5));
        bunt(sacrificeAllowed() && close && m_inning >= 8 - buntTendency && notInTheHeart && first &&
             !loaded && notWeaker() && sacrifice > 2 && m_outs != 2 && DrawBelowOrAt(11 - buntTendency, 3));
        if (empty)
            m_offensiveStrategy = STRAT_SWING_AWAY;
        buntForHit(8, 20);
        break;
    default:
        break;
    }

    // 4. Steals, only on the first pitch; none while the pitch-out is on or late when behind.
    if ((m_pitchingStrategy == STRAT_PITCH_OUT && CoinFlip()) ||
        (IsTrailingByOneToThree(team) && m_inning >= 8))
        return;
    if (m_balls + m_strikes != 0)
        return;
    // A steal chosen here replaces any bunt or hit and run picked above.
    ChooseSteal();
}

void CGameState::ChooseSteal() {
    const int stealTendency = m_managerTendencies[m_battingTeam];
    const bool first = m_runnerOnFirst != nullptr;
    const bool second = m_runnerOnSecond != nullptr;
    const bool third = m_runnerOnThird != nullptr;
    const CPlayer* catcher = GetFielder(POSITION_CATCHER);
    const int arm = catcher != nullptr ? catcher->m_catcherArm : 0;
    // The chance is in thousandths: stealing 5, arm 3 and tendency 1 give 130 + 75 - 30 + 30 =
    // 205. The speed test follows the draw, so a slow runner still uses one up.
    auto stealsThird = [&](const CPlayer& runner) {
        return DrawBelowOrAt(1000, 130 + 15 * runner.m_stealing - 10 * arm + 30 * stealTendency) &&
               (runner.m_speed > 3 || runner.m_stealing > 4);
    };
    // The base is much higher than for third and the tendency weighs five times as much: the same
    // ratings give 400 + 75 - 30 + 150 = 595.
    if (first && !second &&
        DrawBelowOrAt(1000, 400 + 15 * m_runnerOnFirst->m_stealing - 10 * arm + 150 * stealTendency))
        m_offensiveStrategy = STRAT_STEAL_SECOND;
    if (second && !third && stealsThird(*m_runnerOnSecond))
        m_offensiveStrategy = STRAT_STEAL_THIRD;
    // This draws afresh after the rule above, on the lead runner's ratings alone. If it fails
    // where the first draw succeeded, the steal of third stands.
    if (first && second && !third && stealsThird(*m_runnerOnSecond))
        m_offensiveStrategy = STRAT_DOUBLE_STEAL;
}
