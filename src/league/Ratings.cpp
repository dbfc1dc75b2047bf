// Rating derivations. Every table below is a table of the rating model; all rounding is
// RoundToInt (a negative value loses its fraction). Damaged records give defined figures:
// a NaN or infinite double counts as 0 and every count is kept to its field's width.
#include "league/Ratings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "common/helpers.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/PlayerRatingGeneration.h" // the rating lines and their 550 at-bats
#include "platform/largeblock.h"

namespace {

// ---- Matchup lines ------------------------------------------------------------------------

// A batter's overall average never rises above this.
constexpr double OVERALL_AVERAGE_CAP = 0.45;
// The hits of a batting line whose average gives none.
constexpr int HITS_WITHOUT_AVERAGE = 30;

// A closer's pitching work line.
constexpr double CLOSER_AVERAGE_FACTOR = 0.9;
constexpr double CLOSER_HOME_RUN_FACTOR = 0.95;
constexpr double CLOSER_STRIKEOUT_FACTOR = 1.05;
constexpr double CLOSER_WALK_FACTOR = 0.95;

// Park factors as the editor allows them (100 = average); a damaged park stays inside.
constexpr int PARK_FACTOR_MIN = 1;
constexpr int PARK_FACTOR_MAX = 200;

// The component ERA's constants.
constexpr double COMPONENT_WALK_WEIGHT = 0.475;
constexpr double COMPONENT_HOME_RUN_WEIGHT = 4.0;
constexpr double COMPONENT_OTHER_HIT_WEIGHT = 1.255;
constexpr double COMPONENT_HIT_SCALE = 0.89;
constexpr double COMPONENT_OFFSET = 0.56;

constexpr int ROLE_MIDDLE_RELIEVER = 2;
constexpr int ROLE_CLOSER = 3;

double Finite(double x) { return std::isfinite(x) ? x : 0.0; }

// A count kept to the width of the field it goes into.
template <class T> T Stored(int value) {
    return static_cast<T>(
        std::clamp<int>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// Overall count from the counts against left and right: right weighs twice.
int WeightedMean(int left, int right) { return RoundToInt((left + 2.0 * right) / 3); }
int PlainMean(int left, int right) { return RoundToInt((right + left) / 2.0); }

void CompleteBattingLine(CBattingLine& line) {
    int hits = RoundToInt(line.m_avg * RATING_AT_BATS);
    if (hits <= 0)
        hits = HITS_WITHOUT_AVERAGE;
    line.m_hits = Stored<uint16_t>(hits);
    const int plateAppearances = RATING_AT_BATS + line.m_walks + line.m_hitByPitch;
    line.m_plateAppearances = Stored<uint16_t>(plateAppearances);
    line.m_obp = static_cast<double>(line.m_hits + line.m_hitByPitch + line.m_walks) / plateAppearances;
    line.m_slg =
        static_cast<double>(line.m_hits + line.m_doubles + 2 * line.m_triples + 3 * line.m_homeRuns) /
        RATING_AT_BATS;
}

// (factor + 100) / 200 for every factor a park may scale by, worked out once: every plate
// appearance scales two work lines, and a division costs more than a look-up.
constexpr auto PARK_SCALES = [] {
    std::array<double, PARK_FACTOR_MAX + 1> scales{};
    for (int factor = PARK_FACTOR_MIN; factor <= PARK_FACTOR_MAX; ++factor)
        scales[factor] = (factor + 100) / 200.0;
    return scales;
}();

double ParkScale(const CPark& park, int factor) {
    // A factor of 0 is a park without a record (no Park.dat, or a team pointing at a park
    // that was never written): it plays neutral rather than halving every hit.
    const int stored = park.m_parkFactors[factor];
    if (stored == 0)
        return 1.0;
    return PARK_SCALES[std::clamp<int>(stored, PARK_FACTOR_MIN, PARK_FACTOR_MAX)];
}

template <class T> T Scaled(T count, double factor) { return Stored<T>(RoundToInt(count * factor)); }

// The park's scales of a matchup: against a left-hander the "vs L" average and home-run
// factors, else the "vs R" ones; doubles and triples have one factor each. A batter's and a
// pitcher's work line read the same ones.
struct CParkScales {
    double average, doubles, triples, homeRuns;
};

CParkScales ParkScales(const CPark& park, bool againstLeftHander) {
    return {ParkScale(park, againstLeftHander ? PARK_FACTOR_AVG_LEFT : PARK_FACTOR_AVG_RIGHT),
            ParkScale(park, PARK_FACTOR_DOUBLES), ParkScale(park, PARK_FACTOR_TRIPLES),
            ParkScale(park, againstLeftHander ? PARK_FACTOR_HOME_RUNS_LEFT : PARK_FACTOR_HOME_RUNS_RIGHT)};
}

// ---- Grades ---------------------------------------------------------------------------------

// ERA display grade: the first band whose limit the ERA is below.
struct CEraGradeBand {
    double below;
    int grade;
};
constexpr CEraGradeBand ERA_GRADE_BANDS[] = {
    {2.0, 10}, {2.5, 9}, {2.9, 8}, {3.5, 7}, {4.1, 6}, {4.7, 5}, {5.0, 4}, {5.6, 3}, {6.2, 2}, {6.8, 1},
};
constexpr int ERA_GRADE_OTHERWISE = 0;

// 1..5 grades from the overall lines: the limits between grades 1|2, 2|3, 3|4 and 4|5. Where
// more is better a value at or above a limit passes it; where fewer is better a value
// below a limit passes it.
struct CGradeBands {
    double limits[4];
    bool fewerIsBetter;
};
constexpr CGradeBands BATTING_GRADE_BANDS[GRADE_KINDS] = {
    /* average */ {{.200, .250, .300, .350}, false},
    /* doubles */ {{11, 22, 33, 44}, false},
    /* triples */ {{2, 4, 6, 8}, false},
    /* home runs */ {{8, 16, 24, 32}, false},
    /* strikeouts */ {{160, 120, 80, 40}, true},
    /* walks */ {{24, 48, 72, 96}, false},
};
constexpr CGradeBands PITCHING_GRADE_BANDS[GRADE_KINDS] = {
    /* average allowed */ {{.350, .300, .250, .200}, true},
    /* doubles allowed */ {{44, 33, 22, 11}, true},
    /* triples allowed */ {{8, 6, 4, 2}, true},
    /* home runs allowed */ {{32, 24, 16, 8}, true},
    /* strikeouts */ {{40, 80, 120, 160}, false},
    /* walks allowed */ {{96, 72, 48, 24}, true},
};

int GradeFromBands(const CGradeBands& bands, double value) {
    int grade = 1;
    for (double limit : bands.limits)
        if (bands.fewerIsBetter ? value < limit : value >= limit)
            ++grade;
    return grade;
}

// Display grades of counts: the count per `per` gives 5 (50 on the 0..100 scale); where
// fewer is better the scale runs the other way from 10. Grades of counts may pass 10.
struct CCountDisplay {
    double per;
    bool fewerIsBetter;
    int cap;
};
constexpr int NO_CAP = std::numeric_limits<int>::max();
constexpr CCountDisplay BATTING_COUNT_DISPLAY[GRADE_KINDS] = {
    /* average: see AverageDisplayGrade */ {0, false, 10},
    /* doubles */ {28, false, NO_CAP},
    /* triples */ {5, false, 20},
    /* home runs */ {20, false, NO_CAP},
    /* strikeouts */ {95, true, 20},
    /* walks */ {60, false, NO_CAP},
};
constexpr CCountDisplay PITCHING_COUNT_DISPLAY[GRADE_KINDS] = {
    /* average allowed: see AverageDisplayGrade */ {0, true, 10},
    /* doubles allowed */ {28, true, NO_CAP},
    /* triples allowed */ {5, true, NO_CAP},
    /* home runs allowed */ {20, true, NO_CAP},
    /* strikeouts */ {95, false, NO_CAP},
    /* walks allowed */ {60, true, NO_CAP},
};

int CountDisplayGrade(const CCountDisplay& display, int count) {
    const double score = count / display.per * 50;
    const int grade = RoundToInt(display.fewerIsBetter ? (50 - score + 50) / 10 : score / 10);
    return std::clamp(grade, 0, display.cap);
}

// Averages: .150 is 0 and every .0025 above it one point of 0..100; pitchers the other way.
int AverageDisplayGrade(double average, bool fewerIsBetter) {
    const double points = (average * 1000 - 150) / 2.5;
    const int score = RoundToInt(fewerIsBetter ? 50 - points + 50 : points);
    return RoundToInt(std::clamp(score, 0, 100) / 10.0);
}

double LineAverage(const CBattingLine& line) { return Finite(line.m_avg); }
double LineAverage(const CPitchingLine& line) { return Finite(line.m_avgAgainst); }

// The count of a batting or a pitching line that a grade kind other than the average reads.
template <class Line> int LineCount(const Line& line, int kind) {
    switch (kind) {
    case GRADE_DOUBLES:
        return line.m_doubles;
    case GRADE_TRIPLES:
        return line.m_triples;
    case GRADE_HOME_RUNS:
        return line.m_homeRuns;
    case GRADE_STRIKEOUTS:
        return line.m_strikeouts;
    default:
        return line.m_walks;
    }
}

// The stored display grades of one group's counts, looked up below LOOKED_UP_COUNTS (every
// count but a strikeout count fits): a season's farm games grade tens of thousands of
// generated players, and a look-up costs less than the division and the roundings.
constexpr int LOOKED_UP_COUNTS = std::numeric_limits<uint8_t>::max() + 1;
class CCountGrades {
public:
    explicit CCountGrades(const CCountDisplay (&displays)[GRADE_KINDS]) : m_displays(displays) {
        for (int kind = GRADE_DOUBLES; kind < GRADE_KINDS; ++kind)
            for (int count = 0; count < LOOKED_UP_COUNTS; ++count)
                m_grades[kind][count] = Worked(kind, count);
    }
    uint8_t Of(int kind, int count) const {
        return count >= 0 && count < LOOKED_UP_COUNTS ? m_grades[kind][count] : Worked(kind, count);
    }
    bool AverageFewerIsBetter() const { return m_displays[GRADE_AVERAGE].fewerIsBetter; }

private:
    uint8_t Worked(int kind, int count) const {
        return Stored<uint8_t>(CountDisplayGrade(m_displays[kind], count));
    }

    const CCountDisplay (&m_displays)[GRADE_KINDS];
    uint8_t m_grades[GRADE_KINDS][LOOKED_UP_COUNTS] = {};
};

const CCountGrades& BattingCountGrades() {
    static const CCountGrades s_grades(BATTING_COUNT_DISPLAY);
    return s_grades;
}

const CCountGrades& PitchingCountGrades() {
    static const CCountGrades s_grades(PITCHING_COUNT_DISPLAY);
    return s_grades;
}

// One group of six display grades from a line.
template <class Line> void SetDisplayGroup(uint8_t* grades, const Line& line, const CCountGrades& counts) {
    grades[GRADE_AVERAGE] =
        Stored<uint8_t>(AverageDisplayGrade(LineAverage(line), counts.AverageFewerIsBetter()));
    for (int kind = GRADE_DOUBLES; kind < GRADE_KINDS; ++kind)
        grades[kind] = counts.Of(kind, LineCount(line, kind));
}

// The display groups against left- and right-handers and overall, from the stored lines.
struct CDisplayGroups {
    int vsLeft, vsRight, overall;
};
template <class Line>
void SetDisplayGroups(uint8_t* grades, const Line (&lines)[3], const CCountGrades& counts,
                      CDisplayGroups groups) {
    SetDisplayGroup(grades + groups.vsLeft, lines[RATING_LINE_VS_LEFT], counts);
    SetDisplayGroup(grades + groups.vsRight, lines[RATING_LINE_VS_RIGHT], counts);
    SetDisplayGroup(grades + groups.overall, lines[RATING_LINE_OVERALL], counts);
}

// The six 1..5 grades from a line.
template <class Line>
void SetGrades(uint8_t* grades, const Line& line, const CGradeBands (&bands)[GRADE_KINDS]) {
    grades[GRADE_AVERAGE] = Stored<uint8_t>(GradeFromBands(bands[GRADE_AVERAGE], LineAverage(line)));
    for (int kind = GRADE_DOUBLES; kind < GRADE_KINDS; ++kind)
        grades[kind] = Stored<uint8_t>(GradeFromBands(bands[kind], LineCount(line, kind)));
}

// The talents start as the grades; a pitcher's triples talent byte is not used.
void CopyGradesToTalents(CPlayer& player) {
    for (int kind = 0; kind < GRADE_KINDS; ++kind) {
        player.m_battingTalent[kind] = player.m_battingGrades[kind];
        if (kind != GRADE_TRIPLES)
            player.m_pitchingTalent[kind] = player.m_pitchingGrades[kind];
    }
}

// ---- Overall values -------------------------------------------------------------------------

// Values never pass this cap.
constexpr int VALUE_CAP = 500;

// By primary position: the factor of the batter's value, the weight of his defence rating
// there, and the factor of his grade value. Any other code counts as neutral.
struct CPositionValueRow {
    int position;
    double valueFactor;
    int defenseWeight;
    double gradeFactor;
};
constexpr CPositionValueRow POSITION_VALUE_ROWS[] = {
    {2, 1.01, 2, 1.02},  // catcher
    {3, 0.99, 2, 0.98},  // first base
    {4, 1.005, 4, 1.02}, // second base
    {5, 0.99, 2, 0.99},  // third base
    {6, 1.02, 4, 1.03},  // shortstop
    {7, 0.99, 2, 0.98},  // left field
    {8, 1.01, 4, 1.02},  // centre field
    {9, 0.99, 2, 0.98},  // right field
    {10, 0.95, 0, 0.98}, // designated hitter
};
constexpr CPositionValueRow NEUTRAL_POSITION = {0, 1.0, 0, 1.0};

const CPositionValueRow& PositionValueRow(int position) {
    for (const CPositionValueRow& row : POSITION_VALUE_ROWS)
        if (row.position == position)
            return row;
    return NEUTRAL_POSITION;
}

// A batter's value: the weights of the offence quotients, and the scale.
constexpr double POWER_WEIGHT = 1.55;
constexpr double ON_BASE_WEIGHT = 0.55;
constexpr double CONTACT_WEIGHT = 0.6;
constexpr double OFFENCE_SCALE = 400;
constexpr int SPEED_VALUE_WEIGHT = 3;
constexpr int STEALING_VALUE_WEIGHT = 2;
constexpr int SPEED_WEIGHT = 2;
constexpr int STEALING_WEIGHT = 2;
// Below this value a good hitter for average is worth a little more.
constexpr int AVERAGE_BONUS_BELOW = 340;
struct CAverageBonus {
    int displayGrade; // at least
    int bonus;
};
constexpr CAverageBonus AVERAGE_BONUSES[] = {{5, 25}, {7, 15}};
// The overall value of a player who was not a generated prospect counts less.
constexpr double BATTER_DISCOUNT = 0.8;

// The three matchups of the values: overall, against left-handers, against right-handers,
// and where each one's values go.
struct CValueMatchup {
    bool againstLeftHander;
    bool overall;
    int offenceIndex; // a batter's raw offence value
    int valueIndex;
    int discountedIndex;
};
constexpr CValueMatchup VALUE_MATCHUPS[] = {
    {true, true, 3, 0, 9}, {true, false, 4, 1, 11}, {false, false, 5, 2, 10}};
constexpr int SPEED_VALUE_INDEX = 6;
constexpr int GRADE_VALUE_INDEX = 7;
constexpr int VALUE_PLUS_GRADE_INDEX = 8;

// A pitcher's value from his derived ERA.
constexpr double ERA_NO_BASE = 0.5; // at or below: the cap is the base
constexpr double ERA_VALUE_NUMERATOR = 11;
constexpr double ERA_VALUE_SCALE = 51;
constexpr int ERA_VALUE_WALKS_WEIGHT = 4;
constexpr int ERA_VALUE_STRIKEOUTS_WEIGHT = 2;
constexpr int ERA_VALUE_BASE = 180;
struct CEraBonus {
    double below;
    int bonus;
};
constexpr CEraBonus ERA_BONUSES[] = {{2.3, 70}, {2.8, 60}, {3.3, 50}, {3.8, 30}, {4.2, 20}, {4.5, 10}};
constexpr double MIDDLE_RELIEVER_VALUE_FACTOR = 0.65;
constexpr double CLOSER_GOOD_ERA = 4.0; // at or below
constexpr double CLOSER_VALUE_FACTOR = 0.75;
constexpr double CLOSER_POOR_VALUE_FACTOR = 0.65;
// A pitcher's values against one hand from the display grades of that hand (order of GRADE_*).
constexpr int PITCHER_SPLIT_WEIGHTS[GRADE_KINDS] = {15, 2, 0, 4, 2, 5};
// Pitchers with little work last season count less.
constexpr int DISCOUNT_BELOW_STARTS = 10;
constexpr int DISCOUNT_BELOW_INNINGS = 25;
constexpr double PITCHER_DISCOUNT = 0.7;

// Grade values (order of GRADE_*).
constexpr int BATTER_GRADE_WEIGHTS[GRADE_KINDS] = {20, 5, 1, 16, 3, 10};
constexpr int PITCHER_GRADE_WEIGHTS[GRADE_KINDS] = {22, 4, 0, 8, 5, 10};
struct CRoleFactor {
    int role;
    double factor;
};
constexpr CRoleFactor PITCHER_GRADE_ROLE_FACTORS[] = {{ROLE_MIDDLE_RELIEVER, 0.7}, {ROLE_CLOSER, 0.8}};
constexpr int GRADE_VALUE_MULTIPLIER = 2;
// Each applies, rounded, on top of the ones before it.
struct CAgeFactor {
    int olderThan;
    double factor;
};
constexpr CAgeFactor AGE_FACTORS[] = {{25, 0.9}, {35, 0.85}, {38, 0.7}};

void ComputeBatterValues(CPlayer& player) {
    int16_t* values = player.m_overallValues;
    values[SPEED_VALUE_INDEX] =
        Stored<int16_t>(SPEED_VALUE_WEIGHT * player.m_speed + STEALING_VALUE_WEIGHT * player.m_stealing);
    const CPositionValueRow& position = PositionValueRow(player.m_position);
    const int defense =
        position.defenseWeight > 0 ? position.defenseWeight * player.m_defense[position.position] : 0;
    const int averageGrade = player.m_battingDisplayGrades[BATTING_DISPLAY_OVERALL + GRADE_AVERAGE];

    DeriveStoredRatingLines(player);
    for (const CValueMatchup& matchup : VALUE_MATCHUPS) {
        SetWorkRatingLines(player, matchup.againstLeftHander, matchup.overall, nullptr);
        const CBattingLine& line = player.m_recentBatting;
        const int hits = line.m_hits;
        const int walks = line.m_walks;
        const double power = (hits + line.m_doubles + 3 * line.m_homeRuns) / double(RATING_AT_BATS);
        // An integer quotient on purpose: walks count only from 550 hits up. The whole
        // economy (value thresholds, contract ladders) is tuned to it.
        const int onBase = (hits + walks) / (RATING_AT_BATS + walks);
        const double contact = hits / double(RATING_AT_BATS);
        int value = RoundToInt((POWER_WEIGHT * power + ON_BASE_WEIGHT * onBase + CONTACT_WEIGHT * contact) *
                               OFFENCE_SCALE);
        values[matchup.offenceIndex] = Stored<int16_t>(value);

        value += defense;
        value += SPEED_WEIGHT * player.m_speed + STEALING_WEIGHT * player.m_stealing;
        value = std::min(RoundToInt(value * position.valueFactor), VALUE_CAP);
        if (value < AVERAGE_BONUS_BELOW)
            for (const CAverageBonus& bonus : AVERAGE_BONUSES)
                if (averageGrade >= bonus.displayGrade)
                    value += bonus.bonus;

        const bool discounted = matchup.overall && player.m_isGeneratedProspect == 0;
        values[matchup.valueIndex] = Stored<int16_t>(value);
        values[matchup.discountedIndex] =
            Stored<int16_t>(discounted ? RoundToInt(value * BATTER_DISCOUNT) : value);
    }
}

int PitcherEraValue(CPlayer& player) {
    DeriveRatingLines(player, true, true, nullptr);
    const double era = Finite(player.m_recentPitching.m_era);
    const uint8_t* overall = player.m_pitchingDisplayGrades + PITCHING_DISPLAY_OVERALL;
    // At or below the limit the formula passes the cap anyway; the cap is the base, so a
    // still lower ERA never buys a higher value.
    int value = VALUE_CAP;
    if (era > ERA_NO_BASE)
        value = RoundToInt(ERA_VALUE_NUMERATOR / era * ERA_VALUE_SCALE +
                           ERA_VALUE_WALKS_WEIGHT * overall[GRADE_WALKS] +
                           ERA_VALUE_STRIKEOUTS_WEIGHT * overall[GRADE_STRIKEOUTS]) +
                ERA_VALUE_BASE;
    for (const CEraBonus& bonus : ERA_BONUSES)
        if (era < bonus.below) {
            value += bonus.bonus;
            break;
        }
    value = std::min(value, VALUE_CAP);
    GradeFromEra(player);
    if (player.m_pitcherRole == ROLE_MIDDLE_RELIEVER)
        value = RoundToInt(value * MIDDLE_RELIEVER_VALUE_FACTOR);
    else if (player.m_pitcherRole == ROLE_CLOSER)
        value = RoundToInt(value * (era <= CLOSER_GOOD_ERA ? CLOSER_VALUE_FACTOR : CLOSER_POOR_VALUE_FACTOR));
    return value;
}

int PitcherSplitValue(const CPlayer& player, int group) {
    int value = 0;
    for (int kind = 0; kind < GRADE_KINDS; ++kind)
        value += PITCHER_SPLIT_WEIGHTS[kind] * player.m_pitchingDisplayGrades[group + kind];
    return value;
}

void ComputePitcherValues(CPlayer& player) {
    // In the order of VALUE_MATCHUPS: overall, against left-handers, against right-handers.
    const int values[] = {PitcherEraValue(player), PitcherSplitValue(player, PITCHING_DISPLAY_VS_LEFT),
                          PitcherSplitValue(player, PITCHING_DISPLAY_VS_RIGHT)};
    const CSeasonPitchingLine& lastSeason = player.m_previousSeasonPitching;
    const bool discounted =
        lastSeason.m_gamesStarted < DISCOUNT_BELOW_STARTS || lastSeason.m_innings < DISCOUNT_BELOW_INNINGS;
    for (int k = 0; k < 3; ++k) {
        const CValueMatchup& matchup = VALUE_MATCHUPS[k];
        player.m_overallValues[matchup.valueIndex] = Stored<int16_t>(values[k]);
        player.m_overallValues[matchup.discountedIndex] =
            Stored<int16_t>(discounted ? RoundToInt(values[k] * PITCHER_DISCOUNT) : values[k]);
    }
}

// ---- Season figures -------------------------------------------------------------------------

// A quotient that is set only when its divisor is not 0.
void SetQuotient(double& figure, double numerator, double divisor) {
    if (divisor != 0)
        figure = numerator / divisor;
}

void RecomputeBattingBlock(CSeasonBattingLine& b) {
    const int plateAppearances =
        b.m_atBats + b.m_walks + b.m_hitByPitch + b.m_catcherInterference + b.m_sacFlies + b.m_sacHits;
    const int totalBases = b.m_hits + b.m_doubles + 2 * b.m_triples + 3 * b.m_homeRuns;
    b.m_plateAppearances = Stored<uint16_t>(plateAppearances);
    b.m_totalBases = Stored<uint16_t>(totalBases);
    b.m_extraBaseHits = Stored<uint8_t>(b.m_doubles + b.m_triples + b.m_homeRuns);
    SetQuotient(b.m_avg, b.m_hits, b.m_atBats);
    SetQuotient(b.m_slg, totalBases, b.m_atBats);
    SetQuotient(b.m_obp, b.m_hits + b.m_walks + b.m_hitByPitch + b.m_catcherInterference + b.m_sacFlies,
                plateAppearances);
    // Runs created as the statistics crediting computes them: caught stealing is added in
    // the first factor and the divisor holds stolen bases, not sacrifice flies.
    if (plateAppearances > 0)
        SetQuotient(
            b.m_runsCreated,
            ((b.m_sacHits + b.m_sacFlies + b.m_stolenBases) * 0.52 +
             (b.m_walks - b.m_intentionalWalks + b.m_hitByPitch) * 0.26 + totalBases) *
                (b.m_hits + b.m_walks + b.m_hitByPitch + b.m_caughtStealing - b.m_groundedIntoDoublePlays),
            b.m_atBats + b.m_walks + b.m_hitByPitch + b.m_sacHits + b.m_stolenBases);
    if (b.m_atBats > 0 && b.m_hits < b.m_atBats) {
        const int outs = b.m_atBats - b.m_hits + b.m_groundedIntoDoublePlays + b.m_caughtStealing +
                         b.m_sacHits + b.m_sacFlies;
        b.m_runsCreatedPer27 = Finite(b.m_runsCreated) / outs * 27;
        b.m_totalAverage = static_cast<double>(totalBases + b.m_walks + b.m_hitByPitch + b.m_stolenBases) /
                           (b.m_atBats - b.m_hits + b.m_caughtStealing + b.m_groundedIntoDoublePlays);
    }
    b.m_isolatedPower = Finite(b.m_slg) - Finite(b.m_avg);
    if (b.m_stolenBases + b.m_caughtStealing > 0)
        b.m_stolenBasePct =
            static_cast<double>(b.m_stolenBases) / (b.m_stolenBases + b.m_caughtStealing) * 100;
    b.m_ops = Finite(b.m_slg) + Finite(b.m_obp);
}

void RecomputeBattingLine(CBattingLine& line) {
    const int totalBases = line.m_hits + line.m_doubles + 2 * line.m_triples + 3 * line.m_homeRuns;
    line.m_totalBases = Stored<uint16_t>(totalBases);
    SetQuotient(line.m_avg, line.m_hits, line.m_atBats);
    SetQuotient(line.m_slg, totalBases, line.m_atBats);
    SetQuotient(line.m_obp, line.m_hits + line.m_walks + line.m_hitByPitch, line.m_plateAppearances);
}

// Opponents' average, on-base average and slugging of a pitching block or line.
template <class Line> void RecomputeOpponentFigures(Line& line, double& avg, double& obp, double& slg) {
    SetQuotient(avg, line.m_hits, line.m_atBats);
    SetQuotient(obp, line.m_hits + line.m_walks + line.m_hitBatsmen, line.m_battersFaced);
    SetQuotient(slg, line.m_hits + line.m_doubles + 2 * line.m_triples + 3 * line.m_homeRuns, line.m_atBats);
}

} // namespace

// ---- Interface ------------------------------------------------------------------------------

double ComputeComponentEra(int hits, int homeRuns, int walks, int hitBatsmen, int battersFaced, int innings) {
    if (innings < 1 || battersFaced < 1)
        return NO_INNINGS_ERA;
    const int free = walks + hitBatsmen;
    return (hits + free) *
               (free * COMPONENT_WALK_WEIGHT +
                (COMPONENT_HOME_RUN_WEIGHT * homeRuns + (hits - homeRuns) * COMPONENT_OTHER_HIT_WEIGHT) *
                    COMPONENT_HIT_SCALE) /
               battersFaced * 9 / innings -
           COMPONENT_OFFSET;
}

namespace {
// The six rating lines as a derivation left them, with the other bytes it reads. Every byte
// the derivation writes is worked out from bytes it never writes, so lines equal to kept ones
// (with the same hand and kind) derive to themselves: nothing to do.
struct CDerivedLines {
    // The object whose lines a derivation by mark last found derived, and the mark then.
    const CPlayer* markedObject = nullptr;
    PlayerMark mark = 0;
    CBattingLine batting[3];
    CPitchingLine pitching[3];
    char throws;
    uint8_t isPitcher;
    bool valid;
};

// By player id. Two objects of one id (a copy, a player freed and another made) share a
// place: the compare tells them apart. With the farm games' fillers (from id 10,000) the
// table holds some 4 MB, in large pages: small ones would each cost a fault when first
// touched, thousands of them in a season's first days.
std::vector<CDerivedLines, CLargeBlockAllocator<CDerivedLines>> g_derivedLines;
// The table's first room, in places: a league's ids and a game's fillers fit, so the table
// is not moved (and its pages touched again) as it grows to them.
constexpr std::size_t DERIVED_LINES_FIRST_ROOM = 16384;

// The place of an id, or null when the table does not reach it.
CDerivedLines* FindKeptLines(std::size_t place) {
    return place < g_derivedLines.size() ? &g_derivedLines[place] : nullptr;
}

// The table grown to reach the place. Apart from the lookup below, which every derivation
// makes and which stays small enough to be inlined.
[[gnu::noinline]] void GrowKeptLines(std::size_t place) {
    if (place >= g_derivedLines.capacity())
        g_derivedLines.reserve(
            std::max({place + 1, 2 * g_derivedLines.capacity(), DERIVED_LINES_FIRST_ROOM}));
    g_derivedLines.resize(place + 1);
}

// The place of an id, the table grown to it when it does not reach it.
CDerivedLines& KeptLines(std::size_t place) {
    if (place >= g_derivedLines.size())
        GrowKeptLines(place);
    return g_derivedLines[place];
}

bool AreDerivedLines(const CPlayer& player, const CDerivedLines& kept) {
    return kept.valid && kept.throws == player.m_throws && kept.isPitcher == player.m_isPitcher &&
           std::memcmp(kept.batting, player.m_battingRatings, sizeof kept.batting) == 0 &&
           std::memcmp(kept.pitching, player.m_pitchingRatings, sizeof kept.pitching) == 0;
}

void WorkOutStoredRatingLines(CPlayer& player);
} // namespace

void DeriveStoredRatingLines(CPlayer& player) {
    if (player.m_id <= 0) {
        WorkOutStoredRatingLines(player);
        return;
    }
    const size_t place = static_cast<size_t>(player.m_id);
    CDerivedLines& kept = KeptLines(place);
    if (AreDerivedLines(player, kept))
        return;
    WorkOutStoredRatingLines(player);
    MarkPlayerChanged(player);
    std::memcpy(kept.batting, player.m_battingRatings, sizeof kept.batting);
    std::memcpy(kept.pitching, player.m_pitchingRatings, sizeof kept.pitching);
    kept.throws = player.m_throws;
    kept.isPitcher = player.m_isPitcher;
    kept.valid = true;
}

void DeriveStoredRatingLinesByMark(CPlayer& player) {
    const auto place = static_cast<size_t>(player.m_id);
    const CDerivedLines* found = player.m_id > 0 ? FindKeptLines(place) : nullptr;
    if (found != nullptr) {
        const CDerivedLines& kept = *found;
        if (kept.markedObject == &player && IsPlayerUnchangedBeyondPlayStateSince(player.m_id, kept.mark)) {
#ifndef NDEBUG
            // Deriving them again must leave them as they are.
            CPlayer derived = player;
            WorkOutStoredRatingLines(derived);
            if (std::memcmp(derived.m_battingRatings, player.m_battingRatings,
                            sizeof player.m_battingRatings) != 0 ||
                std::memcmp(derived.m_pitchingRatings, player.m_pitchingRatings,
                            sizeof player.m_pitchingRatings) != 0)
                StopForUnmarkedChange(player.m_id);
#endif
            return;
        }
    }
    DeriveStoredRatingLines(player);
    if (player.m_id <= 0)
        return;
    CDerivedLines& kept = KeptLines(place);
    kept.markedObject = &player;
    kept.mark = CurrentPlayerMark();
}

void ratingstest::ForgetDerivedLines() { g_derivedLines.clear(); }

void PrefetchRatingLines(const CPlayer& player) {
    PrefetchBytes(&player.m_battingRatings, sizeof player.m_battingRatings);
    PrefetchBytes(&player.m_pitchingRatings, sizeof player.m_pitchingRatings);
    if (const CDerivedLines* kept =
            player.m_id > 0 ? FindKeptLines(static_cast<size_t>(player.m_id)) : nullptr)
        PrefetchBytes(kept, sizeof(CDerivedLines));
}

namespace {
struct CSplitHitsAgainst {
    uint16_t left;
    uint16_t right;
};

// The overall lines' averages and counts from the lines against left and right (read as
// finite), into the given lines; the hits against of the split pitching lines they come from.
// Inlined: a game's derivations run it as one piece with the rest of the lines.
[[gnu::always_inline]] inline CSplitHitsAgainst
DeriveOverallFigures(const CPlayer& player, CBattingLine& batting, CPitchingLine& pitching) {
    const CBattingLine& battingLeft = player.m_battingRatings[RATING_LINE_VS_LEFT];
    const CBattingLine& battingRight = player.m_battingRatings[RATING_LINE_VS_RIGHT];
    const CPitchingLine& pitchingLeft = player.m_pitchingRatings[RATING_LINE_VS_LEFT];
    const CPitchingLine& pitchingRight = player.m_pitchingRatings[RATING_LINE_VS_RIGHT];

    // Overall batting: right-handed pitchers are twice as common.
    batting.m_avg =
        std::min((2 * Finite(battingRight.m_avg) + Finite(battingLeft.m_avg)) / 3, OVERALL_AVERAGE_CAP);
    batting.m_doubles = Stored<uint8_t>(WeightedMean(battingLeft.m_doubles, battingRight.m_doubles));
    batting.m_triples = Stored<uint8_t>(WeightedMean(battingLeft.m_triples, battingRight.m_triples));
    batting.m_homeRuns = Stored<uint8_t>(WeightedMean(battingLeft.m_homeRuns, battingRight.m_homeRuns));
    batting.m_strikeouts =
        Stored<uint16_t>(WeightedMean(battingLeft.m_strikeouts, battingRight.m_strikeouts));
    batting.m_walks = Stored<uint8_t>(WeightedMean(battingLeft.m_walks, battingRight.m_walks));
    batting.m_hitByPitch = battingRight.m_hitByPitch;

    // Overall pitching: a right-hander meets both hands alike, a left-hander mostly
    // right-handed batters.
    const CSplitHitsAgainst hits{
        Stored<uint16_t>(RoundToInt(Finite(pitchingLeft.m_avgAgainst) * RATING_AT_BATS)),
        Stored<uint16_t>(RoundToInt(Finite(pitchingRight.m_avgAgainst) * RATING_AT_BATS))};
    const auto mean = player.m_throws == 'R' ? PlainMean : WeightedMean;
    pitching.m_hits = Stored<uint16_t>(mean(hits.left, hits.right));
    pitching.m_doubles = Stored<uint8_t>(mean(pitchingLeft.m_doubles, pitchingRight.m_doubles));
    pitching.m_triples = Stored<uint8_t>(mean(pitchingLeft.m_triples, pitchingRight.m_triples));
    pitching.m_homeRuns = Stored<uint8_t>(mean(pitchingLeft.m_homeRuns, pitchingRight.m_homeRuns));
    pitching.m_strikeouts = Stored<uint16_t>(mean(pitchingLeft.m_strikeouts, pitchingRight.m_strikeouts));
    pitching.m_walks = Stored<uint8_t>(mean(pitchingLeft.m_walks, pitchingRight.m_walks));
    pitching.m_avgAgainst = static_cast<double>(pitching.m_hits) / RATING_AT_BATS;
    return hits;
}

void WorkOutStoredRatingLines(CPlayer& player) {
    CBattingLine& batting = player.m_battingRatings[RATING_LINE_OVERALL];
    CBattingLine& battingLeft = player.m_battingRatings[RATING_LINE_VS_LEFT];
    CBattingLine& battingRight = player.m_battingRatings[RATING_LINE_VS_RIGHT];
    CPitchingLine& pitching = player.m_pitchingRatings[RATING_LINE_OVERALL];
    CPitchingLine& pitchingLeft = player.m_pitchingRatings[RATING_LINE_VS_LEFT];
    CPitchingLine& pitchingRight = player.m_pitchingRatings[RATING_LINE_VS_RIGHT];

    for (CBattingLine& line : player.m_battingRatings)
        line.m_atBats = RATING_AT_BATS;
    for (CPitchingLine& line : player.m_pitchingRatings)
        line.m_atBats = RATING_AT_BATS;
    battingLeft.m_avg = Finite(battingLeft.m_avg);
    battingRight.m_avg = Finite(battingRight.m_avg);
    pitchingLeft.m_avgAgainst = Finite(pitchingLeft.m_avgAgainst);
    pitchingRight.m_avgAgainst = Finite(pitchingRight.m_avgAgainst);

    const CSplitHitsAgainst splitHits = DeriveOverallFigures(player, batting, pitching);
    pitchingLeft.m_hits = splitHits.left;
    pitchingRight.m_hits = splitHits.right;

    CompleteBattingLine(battingRight);
    CompleteBattingLine(battingLeft);
    CompleteBattingLine(batting);

    for (CPitchingLine& line : player.m_pitchingRatings)
        line.m_battersFaced = Stored<uint16_t>(line.m_walks + RATING_AT_BATS + line.m_hitBatsmen);
    // Outs = at-bats - hits, and a few more for double plays and the like.
    const int innings = RoundToInt(
        (pitching.m_battersFaced - pitching.m_hitBatsmen - pitching.m_walks - pitching.m_hits + 10) / 3.0);
    pitching.m_innings = Stored<uint16_t>(innings);
    if (player.m_isPitcher != 0)
        pitching.m_era = ComputeComponentEra(pitching.m_hits, pitching.m_homeRuns, pitching.m_walks,
                                             pitching.m_hitBatsmen, pitching.m_battersFaced, innings);
}
} // namespace

void SetWorkRatingLines(CPlayer& player, bool againstLeftHander, bool overall, const CPark* park) {
    // Only the work lines are written.
    MarkPlayerPlayStateChanged(player);
    const int line = overall             ? RATING_LINE_OVERALL
                     : againstLeftHander ? RATING_LINE_VS_LEFT
                                         : RATING_LINE_VS_RIGHT;
    CBattingLine& workBatting = player.m_recentBatting;
    CPitchingLine& workPitching = player.m_recentPitching;
    workBatting = player.m_battingRatings[line];
    workPitching = player.m_pitchingRatings[line];

    if (player.m_pitcherRole == ROLE_CLOSER) {
        workPitching.m_avgAgainst *= CLOSER_AVERAGE_FACTOR;
        workPitching.m_homeRuns = Scaled(workPitching.m_homeRuns, CLOSER_HOME_RUN_FACTOR);
        workPitching.m_strikeouts = Scaled(workPitching.m_strikeouts, CLOSER_STRIKEOUT_FACTOR);
        workPitching.m_walks = Scaled(workPitching.m_walks, CLOSER_WALK_FACTOR);
    }

    if (park != nullptr) {
        const CParkScales scales = ParkScales(*park, againstLeftHander);
        if (player.m_isPitcher == 0) {
            workBatting.m_avg *= scales.average;
            workBatting.m_doubles = Scaled(workBatting.m_doubles, scales.doubles);
            workBatting.m_triples = Scaled(workBatting.m_triples, scales.triples);
            workBatting.m_homeRuns = Scaled(workBatting.m_homeRuns, scales.homeRuns);
        } else {
            workPitching.m_avgAgainst *= scales.average;
            workPitching.m_doubles = Scaled(workPitching.m_doubles, scales.doubles);
            workPitching.m_triples = Scaled(workPitching.m_triples, scales.triples);
            workPitching.m_homeRuns = Scaled(workPitching.m_homeRuns, scales.homeRuns);
        }
    }
}

void DeriveRatingLines(CPlayer& player, bool againstLeftHander, bool overall, const CPark* park) {
    DeriveStoredRatingLines(player);
    SetWorkRatingLines(player, againstLeftHander, overall, park);
}

void GradeFromEra(CPlayer& player) {
    MarkPlayerChanged(player);
    const double era = Finite(player.m_recentPitching.m_era);
    int grade = ERA_GRADE_OTHERWISE;
    for (const CEraGradeBand& band : ERA_GRADE_BANDS)
        if (era < band.below) {
            grade = band.grade;
            break;
        }
    player.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA] = Stored<uint8_t>(grade);
}

int ComputeGradeValue(const CPlayer& player, const uint8_t (&grades)[GRADE_KINDS]) {
    const bool pitcher = player.m_isPitcher != 0;
    const int* weights = pitcher ? PITCHER_GRADE_WEIGHTS : BATTER_GRADE_WEIGHTS;
    int value = 0;
    for (int kind = 0; kind < GRADE_KINDS; ++kind)
        value += weights[kind] * grades[kind];
    if (pitcher) {
        for (const CRoleFactor& role : PITCHER_GRADE_ROLE_FACTORS)
            if (player.m_pitcherRole == role.role)
                value = RoundToInt(value * role.factor);
    } else {
        value = RoundToInt(value * PositionValueRow(player.m_position).gradeFactor);
    }
    value *= GRADE_VALUE_MULTIPLIER;
    for (const CAgeFactor& age : AGE_FACTORS)
        if (player.m_age > age.olderThan)
            value = RoundToInt(value * age.factor);
    return value;
}

void ComputeOverallValues(CPlayer& player) {
    MarkPlayerChanged(player);
    if (player.m_isPitcher == 0)
        ComputeBatterValues(player);
    else
        ComputePitcherValues(player);
    const int gradeValue =
        ComputeGradeValue(player, player.m_isPitcher == 0 ? player.m_battingGrades : player.m_pitchingGrades);
    player.m_overallValues[GRADE_VALUE_INDEX] = Stored<int16_t>(gradeValue);
    player.m_overallValues[VALUE_PLUS_GRADE_INDEX] = Stored<int16_t>(player.m_overallValues[0] + gradeValue);
}

void ComputeRatingGrades(CPlayer& player) {
    MarkPlayerChanged(player);
    // The stored lines once: deriving them again gives the same lines.
    DeriveStoredRatingLines(player);
    // A batting work line without a park is the stored line of its hand, so the batting grades
    // read the stored lines too. The work lines are left as those against right-handers.
    SetWorkRatingLines(player, false, false, nullptr);
    SetDisplayGroups(player.m_battingDisplayGrades, player.m_battingRatings, BattingCountGrades(),
                     {BATTING_DISPLAY_VS_LEFT, BATTING_DISPLAY_VS_RIGHT, BATTING_DISPLAY_OVERALL});
    // The stored pitching lines, not the work line: a closer's grades are not sharpened.
    SetDisplayGroups(player.m_pitchingDisplayGrades, player.m_pitchingRatings, PitchingCountGrades(),
                     {PITCHING_DISPLAY_VS_LEFT, PITCHING_DISPLAY_VS_RIGHT, PITCHING_DISPLAY_OVERALL});

    CopyGradesToTalents(player);
}

void ComputeGradesFromRatings(CPlayer& player) {
    SetGrades(player.m_battingGrades, player.m_battingRatings[RATING_LINE_OVERALL], BATTING_GRADE_BANDS);
    SetGrades(player.m_pitchingGrades, player.m_pitchingRatings[RATING_LINE_OVERALL], PITCHING_GRADE_BANDS);
    CopyGradesToTalents(player);
}

void ComputeGradesFromSplitRatings(CPlayer& player) {
    // The grades read the overall averages and counts alone.
    CBattingLine batting{};
    CPitchingLine pitching{};
    DeriveOverallFigures(player, batting, pitching);
    SetGrades(player.m_battingGrades, batting, BATTING_GRADE_BANDS);
    SetGrades(player.m_pitchingGrades, pitching, PITCHING_GRADE_BANDS);
    CopyGradesToTalents(player);
}

void RecomputeSeasonBattingFigures(CPlayer& player) {
    RecomputeBattingBlock(player.m_seasonBatting);
    RecomputeBattingBlock(player.m_previousSeasonBatting);
    RecomputeBattingLine(player.m_battingVsLeft);
    RecomputeBattingLine(player.m_battingVsRight);
    RecomputeBattingLine(player.m_previousBattingVsLeft);
    RecomputeBattingLine(player.m_previousBattingVsRight);
}

void RecomputePreviousPitchingFigures(CPlayer& player) {
    RecomputeSeasonPitchingBlock(player.m_previousSeasonPitching, player.m_previousPitchingVsLeft,
                                 player.m_previousPitchingVsRight);
}

void RecomputeSeasonPitchingBlock(CSeasonPitchingLine& b, CPitchingLine& vsLeft, CPitchingLine& vsRight) {
    if (b.m_innings != 0 || b.m_thirds != 0) {
        const double innings = InningsPitched(b);
        b.m_era = 9.0 * b.m_earnedRuns / innings;
        b.m_hitsPerNine = 9.0 * b.m_hits / innings;
        b.m_homeRunsPerNine = 9.0 * b.m_homeRuns / innings;
        b.m_walksPerNine = 9.0 * b.m_walks / innings;
        b.m_strikeoutsPerNine = 9.0 * b.m_strikeouts / innings;
        b.m_runnersPerNine = 9.0 * (b.m_hits + b.m_hitBatsmen + b.m_walks) / innings;
    }
    RecomputeOpponentFigures(b, b.m_avgAgainst, b.m_obpAgainst, b.m_slgAgainst);
    for (CPitchingLine* line : {&vsLeft, &vsRight})
        RecomputeOpponentFigures(*line, line->m_avgAgainst, line->m_obpAgainst, line->m_slgAgainst);
    // Whole innings only; without them (or without batters faced) the figure keeps its value.
    if (b.m_innings >= 1 && b.m_battersFaced >= 1)
        b.m_componentEra = ComputeComponentEra(b.m_hits, b.m_homeRuns, b.m_walks, b.m_hitBatsmen,
                                               b.m_battersFaced, b.m_innings);
}

void ComputeRecentBatting(CPlayer& player, int games) {
    CBattingLine& line = player.m_recentBatting;
    line = CBattingLine{};
    const std::span<const CBattingLogEntry> log = player.BattingLog();
    const int from = std::max(0, static_cast<int>(log.size()) - std::max(games, 0));
    int atBats = 0, hits = 0, homeRuns = 0, rbi = 0;
    for (std::size_t i = from; i < log.size(); ++i) {
        atBats += log[i].m_atBats;
        hits += log[i].m_hits;
        homeRuns += log[i].m_homeRuns;
        rbi += log[i].m_rbi;
    }
    line.m_atBats = Stored<uint16_t>(atBats);
    line.m_hits = Stored<uint16_t>(hits);
    line.m_homeRuns = Stored<uint8_t>(homeRuns);
    line.m_rbi = Stored<uint8_t>(rbi);
    if (atBats > 0)
        line.m_avg = static_cast<double>(hits) / atBats;
}

int ExtendStreak(int first, int logged, double firstFigure, const std::function<double(int)>& figure,
                 EStreakMiss miss) {
    double base = firstFigure;
    int best = first;
    int misses = 0;
    for (int n = first; misses < 2 && n < logged;) {
        ++n;
        const double f = figure(n);
        if (miss == EStreakMiss::LOWER ? f < base : f > base) {
            ++misses;
        } else {
            base = f;
            best = n;
        }
    }
    return best;
}

void ComputeRecentPitching(CPlayer& player, int games) {
    CPitchingLine& line = player.m_recentPitching;
    line = CPitchingLine{};
    const std::span<const CPitchingLogEntry> log = player.PitchingLog();
    const int from = std::max(0, static_cast<int>(log.size()) - std::max(games, 0));
    int innings = 0, thirds = 0, earnedRuns = 0, walks = 0, strikeouts = 0, wins = 0, losses = 0, saves = 0;
    for (std::size_t i = from; i < log.size(); ++i) {
        const CPitchingLogEntry& game = log[i];
        innings += game.m_innings;
        thirds += game.m_thirds;
        earnedRuns += game.m_earnedRuns;
        walks += game.m_walks;
        strikeouts += game.m_strikeouts;
        wins += game.m_decision == 1;
        losses += game.m_decision == 2;
        saves += game.m_decision == 3;
    }
    innings += thirds / 3;
    thirds %= 3;
    line.m_innings = Stored<uint16_t>(innings);
    line.m_thirds = Stored<uint8_t>(thirds);
    line.m_earnedRuns = Stored<uint8_t>(earnedRuns);
    line.m_walks = Stored<uint8_t>(walks);
    line.m_strikeouts = Stored<uint16_t>(strikeouts);
    line.m_wins = Stored<uint8_t>(wins);
    line.m_losses = Stored<uint8_t>(losses);
    line.m_saves = Stored<uint8_t>(saves);
    if (innings != 0)
        line.m_era = earnedRuns * 9.0 / (innings + thirds * 0.3333);
}

namespace {
// A fielder's rating where he has none stored, from his primary position: rows in order,
// the first whose asked and primary positions match gives the result.
constexpr int FROM_PRIMARY_RATING = -1; // his rating at the primary position - 1, at least 0
struct CPositionRatingRow {
    int askedFrom, askedTo;
    int primaryFrom, primaryTo;
    int result;
};
constexpr CPositionRatingRow POSITION_RATING_ROWS[] = {
    {4, 9, 1, 3, 0},                   // 2B..RF for a pitcher, catcher or first baseman
    {3, 3, 4, 10, 1},                  // first base for an infielder, outfielder or DH
    {3, 3, 2, 2, 2},                   // first base for a catcher
    {7, 9, 4, 9, FROM_PRIMARY_RATING}, // the outfield for a fielder from 2B to RF
    {4, 6, 4, 6, FROM_PRIMARY_RATING}, // the infield for an infielder
};
constexpr int FIRST_FIELDING_POSITION = 1;
constexpr int LAST_FIELDING_POSITION = 9;
} // namespace

int GetPositionRating(const CPlayer& player, int position) {
    // The designated hitter has no rating: his byte of m_defense holds passed balls.
    if (position < FIRST_FIELDING_POSITION || position > LAST_FIELDING_POSITION)
        return 0;
    if (player.m_defense[position] != 0)
        return player.m_defense[position];
    const int primary = player.m_position;
    for (const CPositionRatingRow& row : POSITION_RATING_ROWS) {
        if (position < row.askedFrom || position > row.askedTo || primary < row.primaryFrom ||
            primary > row.primaryTo)
            continue;
        if (row.result != FROM_PRIMARY_RATING)
            return row.result;
        return std::max(player.m_defense[primary] - 1, 0);
    }
    return 0;
}
