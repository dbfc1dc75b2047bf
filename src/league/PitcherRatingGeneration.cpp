// Rating generation of pitchers. The tables below hold the rules row by row; the code
// around them only says in which order they are drawn.
#include "league/PitcherRatingGeneration.h"

#include "common/helpers.h"
#include "league/PlayerRatingGeneration.h"
#include "league/RatingBands.h"

namespace {
using enum EDrawOverride;

// ---- The six main draws: d = R(1000), its overrides in order, then the bands ----
// Band rules: {d up to, {base, range}} gives base + R(range); {value} alone is fixed.

// clang-format off
constexpr CDrawOverride AVERAGE_OVERRIDES[] = {
    {GREAT_CLOSER, {0, 50}}, {OTHER_CLOSER_ON_COIN, {0, 250}}, {GREAT_STARTER, {0, 120}}, {WEAK_PLAYER, {801, 200}}};
// In each of the five main tables a lower d is the better result for the pitcher, which is why the
// overrides for great pitchers draw from the low end and those for weak ones from 701 or 801 up.
// The values here are thousandths: a d of 100 falls in the row up to 110 and gives 240 + R(20), so
// a batting average against in the .240s or .250s.
constexpr CBandRuleRow AVERAGE_BANDS[] = {
    {8, {130, 70}}, {20, {200, 20}}, {60, {220, 20}}, {110, {240, 20}}, {230, {247, 10}}, {820, {258, 30}},
    {BAND_ELSE, {280, 50}}};

constexpr CBandRuleRow DOUBLES_BANDS[] = {
    {3, {7, 3}}, {20, {9, 10}}, {170, {12, 5}}, {850, {16, 20}}, {BAND_ELSE, {31, 10}}};

// A weak pitcher's d starts at 701, so he gets one of the last two rows, 10 + R(10) or 14 + R(10).
// A great closer's R(80) stays within the first three rows.
constexpr CDrawOverride HOME_RUN_OVERRIDES[] = {
    {GREAT_CLOSER, {0, 80}}, {OTHER_CLOSER_ON_COIN, {0, 250}}, {GREAT_STARTER, {0, 150}}, {WEAK_PLAYER, {701, 300}}};
constexpr CBandRuleRow HOME_RUN_BANDS[] = {
    {3, {3, 5}}, {20, {5, 5}}, {120, {9, 5}}, {750, {10, 10}}, {BAND_ELSE, {14, 10}}};

// There is no row for weak players here: a weak pitcher differs in average, home runs and walks,
// while his strikeouts come from the ordinary draw.
constexpr CDrawOverride STRIKEOUT_OVERRIDES[] = {
    {GREAT_CLOSER, {0, 10}}, {OTHER_CLOSER, {0, 100}}, {GREAT_STARTER, {0, 100}}};
constexpr CBandRuleRow STRIKEOUT_BANDS[] = {
    {3, {180, 20}}, {25, {160, 20}}, {180, {110, 50}}, {300, {100, 30}}, {850, {85, 30}}, {BAND_ELSE, {60, 20}}};

// The great starter's base of 5 puts him past the first row, which ends at 3, so the lowest walk
// band stays out of his reach.
constexpr CDrawOverride WALK_OVERRIDES[] = {
    {OTHER_CLOSER_ON_COIN, {0, 250}}, {GREAT_STARTER, {5, 200}}, {WEAK_PLAYER, {801, 200}}};
constexpr CBandRuleRow WALK_BANDS[] = {
    {3, {9, 10}}, {20, {14, 15}}, {120, {29, 15}}, {850, {44, 20}}, {BAND_ELSE, {59, 10}}};

// ---- Holding runners, durations, hit batsmen, wild pitches, balks: q = R(100) ----

constexpr CBandRuleRow HOLDING_RUNNERS_LEFT[]  = {{4, {1}},  {16, {2}}, {53, {3}}, {83, {4}}, {BAND_ELSE, {5}}};
// The left-hander's rows end earlier for the low values, which gives him higher numbers on the
// same draw: a q of 30 is a 3 for a left-hander and a 2 for a right-hander.
constexpr CBandRuleRow HOLDING_RUNNERS_RIGHT[] = {{12, {1}}, {36, {2}}, {74, {3}}, {90, {4}}, {BAND_ELSE, {5}}};

constexpr CBandRuleRow STARTER_DURATION[]      = {{3, {1}},  {19, {2}}, {69, {3}}, {89, {4}}, {BAND_ELSE, {5}}};
// Differs from the starter's table in the first bound alone: a q of 4 is a 1 here and a 2 there.
constexpr CBandRuleRow RELIEVER_DURATION[]     = {{4, {1}},  {19, {2}}, {69, {3}}, {89, {4}}, {BAND_ELSE, {5}}};

constexpr CBandRuleRow HIT_BATSMEN[]  = {{19, {-1, 3}}, {69, {2, 3}}, {94, {4, 5}}, {BAND_ELSE, {9, 10}}};
// Same results as for hit batsmen, but the second row ends at 67 instead of 69, so the two tables
// can't be merged without moving the draws 68 and 69.
constexpr CBandRuleRow WILD_PITCHES[] = {{19, {-1, 3}}, {67, {2, 3}}, {94, {4, 5}}, {BAND_ELSE, {9, 10}}};
constexpr CBandRuleRow BALKS[]        = {{14, {0}},     {44, {-1, 2}}, {84, {1}},  {BAND_ELSE, {0, 5}}};
// clang-format on

// A great starter draws his duration from the first 30 values only (1 to 3). Kept as drawn:
// the draw counts and the balance of generated leagues depend on it.
constexpr int GREAT_STARTER_DURATION_DRAW = 30;

int DrawMain(std::span<const CDrawOverride> overrides, std::span<const CBandRuleRow> bands,
             const CDrawConditions& conditions) {
    // Two stages: d first, changed by the overrides that apply, then the row that d selects, which
    // may draw once more within its range. Doubles come with an empty override table and depend on
    // d alone.
    return PickFromBands(DrawWithOverrides(1000, overrides, conditions), bands);
}

void FillPitchingSplit(CPitchingLine& split, const CPitchingLine& overall, double factor) {
    split.m_avgAgainst = factor * overall.m_avgAgainst;
    ScalePlatoonCounts(split, overall, factor);
    // Hits are worked out from the split's own average and not scaled from a count, so the two
    // agree. A factor of 1.05, for instance, turns .260 into .273, and the hits follow from .273.
    split.m_hits = static_cast<uint16_t>(RoundToInt(split.m_avgAgainst * RATING_AT_BATS));
    split.m_hitBatsmen = overall.m_hitBatsmen;
    split.m_balks = overall.m_balks;
    split.m_wildPitches = overall.m_wildPitches;
}
} // namespace

// Writes the overall pitching line and leaves the split and batting lines to
// GeneratePitcherPlatoonSplits, which reads the hand, role and overall line set here and so has to
// run afterwards.
void GeneratePitcherRatings(CPlayerRecord& player, int role) {
    player.m_position = 1;
    player.m_isPitcher = 1;
    player.m_groundballPct = static_cast<uint8_t>(30 + RandomInt(40));

    CDrawConditions conditions;
    conditions.m_weakPlayer = g_generateWeakPlayer != 0;
    conditions.m_pitcherRole = role;
    // The role is tested before each draw, so a closer draws R(5), a starter R(50) and a middle
    // reliever nothing. Reordering the tests would change how many random numbers are used and
    // with them every later rating.
    conditions.m_great = (role == PITCHER_ROLE_CLOSER && RandomInt(5) == 1) ||
                         (role == PITCHER_ROLE_STARTER && RandomInt(50) == 1);

    player.m_throws = RandomInt(100) <= 30 ? 'L' : 'R';
    const int batsDraw = RandomInt(100);
    // One draw serves both hands: a 15 makes a left-hander bat left and a right-hander switch-hit.
    // A left-handed pitcher is never given a right-handed bat.
    if (player.m_throws == 'L')
        player.m_bats = batsDraw <= 4 ? 'S' : 'L';
    else
        player.m_bats = batsDraw <= 9 ? 'L' : batsDraw <= 24 ? 'S' : 'R';

    CPitchingLine& line = player.m_pitchingRatings[RATING_LINE_OVERALL];
    line.m_avgAgainst = DrawMain(AVERAGE_OVERRIDES, AVERAGE_BANDS, conditions) / 1000.0;
    line.m_doubles = static_cast<uint8_t>(DrawMain({}, DOUBLES_BANDS, conditions));
    line.m_triples = static_cast<uint8_t>(RandomInt(5));
    line.m_homeRuns = static_cast<uint8_t>(DrawMain(HOME_RUN_OVERRIDES, HOME_RUN_BANDS, conditions));
    line.m_strikeouts = static_cast<uint16_t>(DrawMain(STRIKEOUT_OVERRIDES, STRIKEOUT_BANDS, conditions));
    line.m_walks = static_cast<uint8_t>(DrawMain(WALK_OVERRIDES, WALK_BANDS, conditions));

    player.m_pitcherRole = static_cast<uint8_t>(role);
    player.m_holdingRunners = static_cast<uint8_t>(
        DrawFromBands(100, player.m_throws == 'L' ? HOLDING_RUNNERS_LEFT : HOLDING_RUNNERS_RIGHT));

    if (role == PITCHER_ROLE_STARTER) {
        const int n = conditions.m_great ? GREAT_STARTER_DURATION_DRAW : 100;
        player.m_durationAsStarter = static_cast<uint8_t>(DrawFromBands(n, STARTER_DURATION));
        // The second draw takes place only when the first gives 1; otherwise the starter's relief
        // duration is 0.
        player.m_durationAsReliever = static_cast<uint8_t>(RandomInt(10) == 1 ? RandomInt(3) : 0);
        player.m_sacrificeBunt = static_cast<uint8_t>(1 + RandomInt(4));
    } else {
        player.m_durationAsReliever = static_cast<uint8_t>(DrawFromBands(100, RELIEVER_DURATION));
        player.m_durationAsStarter = RandomInt(10) == 1 ? 1 : 0;
        player.m_sacrificeBunt = static_cast<uint8_t>(RandomInt(3));
    }
    player.m_buntForHit = 1;

    // Each further test is drawn only when the one before failed. If R(n) gives 1 once in n, speed
    // 2 comes up in 1/3 of cases, speed 3 in 2/3 x 1/7 (about 10%) and speed 4 in 2/3 x 6/7 x 1/10
    // (about 6%).
    player.m_speed = 1;
    if (RandomInt(3) == 1)
        player.m_speed = 2;
    else if (RandomInt(7) == 1)
        player.m_speed = 3;
    else if (RandomInt(10) == 1)
        player.m_speed = 4;

    player.m_stealing = 1;
    // The draw stands before the speed test so that it is taken for fast pitchers too; swapped,
    // they would skip it and shift the draws that follow. Speed must be final by now. The result
    // is 1 to 3.
    if (RandomInt(3) == 1 || player.m_speed > 2)
        ++player.m_stealing;
    if (RandomInt(10) == 1)
        ++player.m_stealing;

    line.m_hitBatsmen = static_cast<uint8_t>(DrawFromBands(100, HIT_BATSMEN));
    line.m_wildPitches = static_cast<uint8_t>(DrawFromBands(100, WILD_PITCHES));
    line.m_balks = static_cast<uint8_t>(DrawFromBands(100, BALKS));

    player.m_defense[1] = static_cast<uint8_t>(RandomInt(5));
    SetFieldingPercentages(player, 1, (900 + RandomInt(100)) / 1000.0);
}

void FillPitcherPlatoonLines(CPlayerRecord& player) {
    // Only the branch for his hand is evaluated, so the factors are shifted once per pitcher. Any
    // hand other than 'R' counts as left.
    const CPlatoonFactors factors =
        player.m_throws == 'R' ? ShiftPlatoonFactors(1.05, 0.975) : ShiftPlatoonFactors(0.9, 1.05);

    // A reference into the same array the splits are written to: the overall line must be complete
    // before this call and is read for both sides.
    const CPitchingLine& overall = player.m_pitchingRatings[RATING_LINE_OVERALL];
    FillPitchingSplit(player.m_pitchingRatings[RATING_LINE_VS_LEFT], overall, factors.m_vsLeft);
    FillPitchingSplit(player.m_pitchingRatings[RATING_LINE_VS_RIGHT], overall, factors.m_vsRight);
}

void GeneratePitcherPlatoonSplits(CPlayerRecord& player) {
    FillPitcherPlatoonLines(player);

    double average = .050 + RandomInt(50) / 1000.0;
    // The coin is flipped for starters only. With draws of 20 and 80 the average is .050 + .020 +
    // .080 = .150.
    if (player.m_pitcherRole == PITCHER_ROLE_STARTER && CoinFlip())
        average += RandomInt(100) / 1000.0;
    const auto doubles = static_cast<uint8_t>(10 + RandomInt(10));
    const auto walks = static_cast<uint8_t>(20 + RandomInt(10));
    const auto strikeouts = static_cast<uint16_t>(150 + RandomInt(50));
    // All values were drawn before the loop, so the three lines are identical: a pitcher bats the
    // same against either hand.
    for (CBattingLine& batting : player.m_battingRatings) {
        batting.m_avg = average;
        batting.m_doubles = doubles;
        batting.m_triples = 1;
        batting.m_homeRuns = 2;
        batting.m_walks = walks;
        batting.m_strikeouts = strikeouts;
    }
}
