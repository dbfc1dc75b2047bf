// Talent bands and the rating steps of development. The steps change only the lines against
// left and right; the overall line is left for the calling development routine to re-derive
// at its end, so every band test within one call sees the overall line as the call began.
#include "teamops/TalentBands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/helpers.h"
#include "league/Player.h"
#include "league/PlayerRatingGeneration.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "teamops/Development.h"

namespace {

constexpr int GRADE_MIN = 1;
constexpr int GRADE_MAX = 5;
constexpr int COMPONENTS = DEV_COMP_LAST;

// The band edges by component and grade: a position player's upper and lower edges, then a
// pitcher's. Component 1 is an average, the rest counts per 550; the rows are the average,
// doubles, triples, home runs, walks and strikeouts, each band by grade 1 to 5.
enum EBand { HITTER_HIGH, HITTER_LOW, PITCHER_HIGH, PITCHER_LOW, BANDS };
constexpr double BAND_EDGES[COMPONENTS][BANDS][GRADE_MAX] = {
    {{.2, .25, .3, .35, .4}, {.15, .2, .25, .3, .35}, {.4, .35, .3, .25, .2}, {.35, .3, .25, .2, .15}},
    {{11, 22, 33, 44, 55}, {6, 11, 22, 33, 44}, {55, 44, 33, 22, 11}, {44, 33, 22, 11, 6}},
    {{1, 3, 5, 7, 15}, {0, 2, 4, 6, 8}, {20, 7, 5, 3, 1}, {8, 6, 4, 2, 0}},
    {{8, 16, 24, 32, 70}, {1, 8, 16, 24, 32}, {60, 32, 24, 16, 8}, {32, 24, 16, 8, 1}},
    {{24, 48, 72, 96, 140}, {10, 24, 48, 72, 96}, {120, 96, 72, 48, 24}, {96, 72, 48, 24, 10}},
    {{180, 150, 120, 80, 40}, {150, 120, 80, 40, 15}, {40, 80, 120, 160, 200}, {20, 40, 80, 120, 160}},
};

double LookUp(EBand band, int component, int grade) {
    if (component < DEV_COMP_FIRST || component > DEV_COMP_LAST || grade < GRADE_MIN || grade > GRADE_MAX)
        return 0.0;
    return BAND_EDGES[component - 1][band][grade - 1];
}

// A count of a rating line, 8 or 16 bits wide.
template <class Line> struct CCountField {
    uint16_t Line::*wide;
    uint8_t Line::*narrow;

    int Get(const Line& line) const { return wide != nullptr ? line.*wide : line.*narrow; }
    int Max() const {
        return wide != nullptr ? std::numeric_limits<uint16_t>::max() : std::numeric_limits<uint8_t>::max();
    }
    void Set(Line& line, int value) const {
        if (wide != nullptr)
            line.*wide = static_cast<uint16_t>(value);
        else
            line.*narrow = static_cast<uint8_t>(value);
    }
};

// Where each component lives: its grade byte and its count in both kinds of rating line;
// component 1 also keeps its average beside the hits.
struct CDevComponent {
    int gradeIndex;
    CCountField<CBattingLine> batting;
    CCountField<CPitchingLine> pitching;
    double CBattingLine::*battingAverage;
    double CPitchingLine::*pitchingAverage;
};

constexpr CDevComponent DEV_COMPONENTS[COMPONENTS] = {
    {GRADE_AVERAGE,
     {&CBattingLine::m_hits, nullptr},
     {&CPitchingLine::m_hits, nullptr},
     &CBattingLine::m_avg,
     &CPitchingLine::m_avgAgainst},
    {GRADE_DOUBLES,
     {nullptr, &CBattingLine::m_doubles},
     {nullptr, &CPitchingLine::m_doubles},
     nullptr,
     nullptr},
    {GRADE_TRIPLES,
     {nullptr, &CBattingLine::m_triples},
     {nullptr, &CPitchingLine::m_triples},
     nullptr,
     nullptr},
    {GRADE_HOME_RUNS,
     {nullptr, &CBattingLine::m_homeRuns},
     {nullptr, &CPitchingLine::m_homeRuns},
     nullptr,
     nullptr},
    {GRADE_WALKS, {nullptr, &CBattingLine::m_walks}, {nullptr, &CPitchingLine::m_walks}, nullptr, nullptr},
    {GRADE_STRIKEOUTS,
     {&CBattingLine::m_strikeouts, nullptr},
     {&CPitchingLine::m_strikeouts, nullptr},
     nullptr,
     nullptr},
};

bool IsComponent(int component) { return component >= DEV_COMP_FIRST && component <= DEV_COMP_LAST; }
const CDevComponent& ComponentOf(int component) { return DEV_COMPONENTS[component - 1]; }
bool IsPitcher(const CPlayer& player) { return player.m_isPitcher != 0; }

// A position player wants more of everything but strikeouts; a pitcher wants fewer of
// everything but strikeouts.
bool HigherIsBetter(const CPlayer& player, int component) {
    return IsPitcher(player) ? component == DEV_COMP_STRIKEOUTS : component != DEV_COMP_STRIKEOUTS;
}

double BestLimit(const CPlayer& player, int component) {
    const int grade = TalentGrade(player, component);
    const bool high = HigherIsBetter(player, component);
    if (IsPitcher(player))
        return high ? PitcherBandHigh(component, grade) : PitcherBandLow(component, grade);
    return high ? HitterBandHigh(component, grade) : HitterBandLow(component, grade);
}

double WorstLimit(const CPlayer& player, int component) {
    const int grade = TalentGrade(player, component);
    const bool high = HigherIsBetter(player, component);
    if (IsPitcher(player))
        return high ? PitcherBandLow(component, grade) : PitcherBandHigh(component, grade);
    return high ? HitterBandLow(component, grade) : HitterBandHigh(component, grade);
}

double Finite(double x) { return std::isfinite(x) ? x : 0.0; }

// The overall value the band tests compare: the average for component 1, else the count.
double OverallBandValue(const CPlayer& player, int component) {
    const CDevComponent& c = ComponentOf(component);
    if (IsPitcher(player)) {
        const CPitchingLine& overall = player.m_pitchingRatings[RATING_LINE_OVERALL];
        return c.pitchingAverage != nullptr ? Finite(overall.*c.pitchingAverage) : c.pitching.Get(overall);
    }
    const CBattingLine& overall = player.m_battingRatings[RATING_LINE_OVERALL];
    return c.battingAverage != nullptr ? Finite(overall.*c.battingAverage) : c.batting.Get(overall);
}

// Whether the overall value lies beyond a band edge: on its better side (past the best
// limit) or its worse side (past the worst).
bool IsBeyond(const CPlayer& player, int component, double edge, bool better) {
    const double value = OverallBandValue(player, component);
    return HigherIsBetter(player, component) == better ? value > edge : value < edge;
}

// ---- The step ----------------------------------------------------------------------------

// How one step routine treats one component beyond the shared shape.
struct CStepRule {
    bool moves = true;         // false: nothing changes and no grade moves
    bool strict = false;       // the band test excludes the limit itself
    bool needsRoom = false;    // nothing at all happens unless the overall count less the amount is above 0
    bool zeroIsAtEdge = false; // an overall count of 0 counts as at the edge
    bool sideStaysPositive = false; // a side whose count would not stay above 0 (else: at 0 or more) stays
    int edgeChance = 12;            // the talent moves when RandomInt(edgeChance) = 1 ...
    bool edgeAfterAge24 = true;     // ... (raising) and the player is older than 24 ...
    bool edgeRareAtTop = false;     // ... (raising) and, for a grade of 4 or 5, RandomInt(300) = 1
};

constexpr CStepRule RAISE_ANYTIME{.edgeAfterAge24 = false};
constexpr CStepRule RAISE_RARELY_AT_TOP{.edgeRareAtTop = true};
constexpr CStepRule NEVER_MOVES{.moves = false};

constexpr CStepRule IMPROVE_HITTER_RULES[COMPONENTS] = {
    RAISE_RARELY_AT_TOP, {}, {.strict = true, .edgeChance = 200}, {}, {}, {},
};
constexpr CStepRule WORSEN_HITTER_RULES[COMPONENTS] = {
    {.needsRoom = true, .sideStaysPositive = true},
    {.strict = true},
    {.zeroIsAtEdge = true, .edgeChance = 200},
    {.needsRoom = true},
    {},
    {},
};
constexpr CStepRule IMPROVE_PITCHER_RULES[COMPONENTS] = {
    RAISE_RARELY_AT_TOP, RAISE_ANYTIME, NEVER_MOVES, {.zeroIsAtEdge = true}, {}, {},
};
constexpr CStepRule WORSEN_PITCHER_RULES[COMPONENTS] = {
    {}, {}, NEVER_MOVES, {}, {}, {.sideStaysPositive = true},
};

constexpr int EDGE_RAISE_MIN_AGE = 25;
constexpr int TOP_GRADE_FROM = 4;
constexpr int TOP_GRADE_CHANCE = 300;
constexpr int EDGE_LOWER_MIN_AGE = 37; // the coin's fallback when the edge draw fails

struct CStep {
    CPlayer& player;
    CTeam& team;
    int component;
    double amount;
    bool improving;
    const CStepRule& rule;
};

void MoveTalentAtEdge(const CStep& s) {
    const CStepRule& rule = s.rule;
    if (s.improving) {
        if (RandomInt(rule.edgeChance) != 1)
            return;
        if (rule.edgeAfterAge24 && s.player.m_age < EDGE_RAISE_MIN_AGE)
            return;
        if (rule.edgeRareAtTop && TalentGrade(s.player, s.component) >= TOP_GRADE_FROM &&
            RandomInt(TOP_GRADE_CHANCE) != 1)
            return;
        RaiseTalentGrade(s.player, s.component, s.team);
        return;
    }
    if (RandomInt(rule.edgeChance) == 1 || (CoinFlip() && s.player.m_age >= EDGE_LOWER_MIN_AGE))
        LowerTalentGrade(s.player, s.component, s.team);
}

// Moves one line's count by delta, rounded, unless that would leave the field's range (or
// not stay above 0 where the rule asks it); component 1's average follows the hits.
template <class Line>
void MoveSide(Line& line, const CCountField<Line>& count, double Line::*average, double delta,
              bool staysPositive) {
    const double moved = count.Get(line) + delta;
    const int stored = RoundToInt(moved);
    if ((staysPositive ? moved > 0 : moved >= 0) && stored <= count.Max())
        count.Set(line, stored);
    if (average != nullptr)
        line.*average = static_cast<double>(count.Get(line)) / RATING_AT_BATS;
}

template <class Line>
void TakeStep(const CStep& s, Line (&lines)[3], const CCountField<Line>& count, double Line::*average) {
    const CStepRule& rule = s.rule;
    if (!rule.moves)
        return;
    const int now = count.Get(lines[RATING_LINE_OVERALL]);
    if (rule.needsRoom && !(now - s.amount > 0))
        return;

    const bool up = s.improving == HigherIsBetter(s.player, s.component);
    double limit = s.improving ? BestLimit(s.player, s.component) : WorstLimit(s.player, s.component);
    if (average != nullptr)
        limit *= RATING_AT_BATS;
    bool inside;
    if (rule.zeroIsAtEdge && now <= 0)
        inside = false;
    else if (up)
        inside = rule.strict ? now + s.amount < limit : now + s.amount <= limit;
    else
        inside = rule.strict ? now - s.amount > limit : now - s.amount >= limit;

    if (!inside) {
        MoveTalentAtEdge(s);
        return;
    }
    const double delta = up ? s.amount : -s.amount;
    for (int side : {RATING_LINE_VS_LEFT, RATING_LINE_VS_RIGHT})
        MoveSide(lines[side], count, average, delta, rule.sideStaysPositive);
}

void Step(CPlayer& player, CTeam& team, int component, double amount, bool improving, const CStepRule& rule) {
    const CStep step{player, team, component, std::max(amount, 0.0), improving, rule};
    const CDevComponent& c = ComponentOf(component);
    if (IsPitcher(player))
        TakeStep(step, player.m_pitchingRatings, c.pitching, c.pitchingAverage);
    else
        TakeStep(step, player.m_battingRatings, c.batting, c.battingAverage);
}

// ---- Amount adjustments shared by the routines ---------------------------------------------

int OverallCount(const CPlayer& player, int component) {
    const CDevComponent& c = ComponentOf(component);
    return IsPitcher(player) ? c.pitching.Get(player.m_pitchingRatings[RATING_LINE_OVERALL])
                             : c.batting.Get(player.m_battingRatings[RATING_LINE_OVERALL]);
}

// Component 1, first pass: one either way.
double JitterAverage(double amount) { return amount + RandomInt(2) - 1; }
// Triples, second pass: a step already under way may shrink by one.
double ShrinkTriples(double amount) { return amount > 0 ? amount - RandomInt(2) + 1 : amount; }
// Strikeouts, second pass: 0..2 more, or one more.
double SpreadStrikeouts(double amount) { return CoinFlip() ? amount + RandomInt(3) - 1 : amount + 1; }
// Home runs of most routines, first pass: only two draws of seven keep the amount.
double RareHomers(double amount) {
    const int r = RandomInt(7);
    return r == 6 || r == 7 ? amount : 0;
}

// Counts of doubles and triples beyond which the routines no longer move them.
constexpr int DOUBLES_CAP = 50;
constexpr int TRIPLES_CAP = 15;

// The home-run bonus of a young slugger with the best home-run grade.
constexpr int SLUGGER_AGE_BELOW = 27;
constexpr int SLUGGER_SPURT_BELOW = 65;
constexpr int SLUGGER_LEAP_BELOW = 60;
constexpr int SLUGGER_LEAP = 10;

constexpr int YOUNG_MAX_AGE = 20;

} // namespace

double HitterBandHigh(int component, int grade) { return LookUp(HITTER_HIGH, component, grade); }
double HitterBandLow(int component, int grade) { return LookUp(HITTER_LOW, component, grade); }
double PitcherBandHigh(int component, int grade) { return LookUp(PITCHER_HIGH, component, grade); }
double PitcherBandLow(int component, int grade) { return LookUp(PITCHER_LOW, component, grade); }

uint8_t* TalentGradeOf(CPlayer& player, int component) {
    if (!IsComponent(component))
        return nullptr;
    uint8_t* grades = IsPitcher(player) ? player.m_pitchingGrades : player.m_battingGrades;
    return &grades[ComponentOf(component).gradeIndex];
}

int TalentGrade(const CPlayer& player, int component) {
    if (!IsComponent(component))
        return 0;
    const uint8_t* grades = IsPitcher(player) ? player.m_pitchingGrades : player.m_battingGrades;
    return grades[ComponentOf(component).gradeIndex];
}

bool IsRatingBelowBand(const CPlayer& player, int component) {
    return IsComponent(component) && IsBeyond(player, component, WorstLimit(player, component), false);
}

bool IsRatingAboveBand(const CPlayer& player, int component) {
    return IsComponent(component) && IsBeyond(player, component, BestLimit(player, component), true);
}

namespace {

// ---- The four routines as tables ----------------------------------------------------------

// An amount adjustment of one component in one pass: the amount, the player and the amount
// the routine was called with; null leaves the amount as it is.
using CAdjust = double (*)(double amount, const CPlayer& player, double passed);

double Jitter(double amount, const CPlayer&, double) { return JitterAverage(amount); }
double OneEitherWay(double amount, const CPlayer&, double) { return amount - RandomInt(2) + 1; }
double Shrink(double amount, const CPlayer&, double) { return ShrinkTriples(amount); }
double Spread(double amount, const CPlayer&, double) { return SpreadStrikeouts(amount); }
double Rare(double amount, const CPlayer&, double) { return RareHomers(amount); }
double CapDoubles(double amount, const CPlayer& player, double) {
    return OverallCount(player, DEV_COMP_DOUBLES) > DOUBLES_CAP ? 0 : amount;
}
double CapTriples(double amount, const CPlayer& player, double) {
    return OverallCount(player, DEV_COMP_TRIPLES) > TRIPLES_CAP ? 0 : amount;
}

// How a routine treats the young (20 or younger: the step is skipped when the draw says so;
// null: never), its two passes of adjustments by component, its step rules and direction.
struct CRoutine {
    bool (*skipsYoung)();
    std::array<CAdjust, COMPONENTS> first;
    std::array<CAdjust, COMPONENTS> second;
    const CStepRule (&rules)[COMPONENTS];
    bool improving;
};

// The components: average, doubles, triples, home runs, walks, strikeouts.
const CRoutine IMPROVE_HITTER{
    [] { return CoinFlip(); },
    {Jitter, CapDoubles, CapTriples,
     [](double amount, const CPlayer&, double) {
         const int r = RandomInt(9);
         return r != 8 && r != 9 ? 0 : amount;
     },
     nullptr, nullptr},
    {[](double amount, const CPlayer&, double) { return RandomInt(5) == 1 ? amount - 1 : amount; }, OneEitherWay,
     Shrink,
     [](double amount, const CPlayer& player, double) {
         // A young slugger with the best home-run grade may spurt or leap.
         if (TalentGrade(player, DEV_COMP_HOMERS) == GRADE_MAX && player.m_age < SLUGGER_AGE_BELOW) {
             if (RandomInt(8) == 1 && OverallCount(player, DEV_COMP_HOMERS) < SLUGGER_SPURT_BELOW)
                 amount = RandomInt(3);
             if (RandomInt(300) == 1 && OverallCount(player, DEV_COMP_HOMERS) < SLUGGER_LEAP_BELOW)
                 amount = SLUGGER_LEAP;
         }
         return amount;
     },
     nullptr, Spread},
    IMPROVE_HITTER_RULES,
    true,
};

const CRoutine WORSEN_HITTER{
    nullptr,
    {Jitter, nullptr, nullptr,
     [](double amount, const CPlayer&, double passed) {
         return RandomInt(7) - 1 < 5 - RoundToInt(passed) ? 0 : amount;
     },
     nullptr, nullptr},
    {nullptr, OneEitherWay, Shrink, OneEitherWay, nullptr, Spread},
    WORSEN_HITTER_RULES,
    false,
};

const CRoutine IMPROVE_PITCHER{
    [] { return RandomInt(3) != 1; },
    {[](double amount, const CPlayer&, double) {
         amount = JitterAverage(amount);
         return RandomInt(3) == 1 ? amount - 1 : amount;
     },
     nullptr, nullptr, Rare, nullptr, nullptr},
    {[](double amount, const CPlayer&, double) { return RandomInt(9) == 1 ? amount + 1 : amount; },
     [](double amount, const CPlayer&, double) { return RandomInt(4) == 1 ? 0 : amount; }, Shrink, nullptr, nullptr,
     Spread},
    IMPROVE_PITCHER_RULES,
    true,
};

const CRoutine WORSEN_PITCHER{
    nullptr,
    {Jitter, CapDoubles, CapTriples, Rare, nullptr, nullptr},
    {nullptr, OneEitherWay, Shrink, nullptr, nullptr, Spread},
    WORSEN_PITCHER_RULES,
    false,
};

void RunRoutine(const CRoutine& routine, int component, double amount, CPlayer& player, CTeam& team) {
    if (!IsComponent(component))
        return;
    if (routine.skipsYoung != nullptr && player.m_age <= YOUNG_MAX_AGE && routine.skipsYoung())
        return;
    const double passed = amount;
    const std::size_t index = static_cast<std::size_t>(component - 1);
    if (const CAdjust adjust = routine.first[index])
        amount = adjust(amount, player, passed);
    if (const CAdjust adjust = routine.second[index])
        amount = adjust(amount, player, passed);
    Step(player, team, component, amount, routine.improving, routine.rules[index]);
}

} // namespace

void ImproveHitterRating(int component, double amount, CPlayer& player, CTeam& team) {
    RunRoutine(IMPROVE_HITTER, component, amount, player, team);
}

void WorsenHitterRating(int component, double amount, CPlayer& player, CTeam& team) {
    RunRoutine(WORSEN_HITTER, component, amount, player, team);
}

void ImprovePitcherRating(int component, double amount, CPlayer& player, CTeam& team) {
    RunRoutine(IMPROVE_PITCHER, component, amount, player, team);
}

void WorsenPitcherRating(int component, double amount, CPlayer& player, CTeam& team) {
    RunRoutine(WORSEN_PITCHER, component, amount, player, team);
}

// ---- Age profiles -------------------------------------------------------------------------

int GetPeakAge(const CPlayer& player) {
    const int64_t n = std::llabs(int64_t{player.m_birthDay} + player.m_birthMonth - player.m_birthYear);
    if (Mod(n, 10) == 1)
        return 23;
    if (Mod(n, 9) == 1)
        return 24;
    if (Mod(n, 19) == 1)
        return 28;
    return 25;
}

int GetAgingClass(const CPlayer& player) {
    const int64_t n = int64_t{player.m_birthYear} + player.m_birthMonth - player.m_birthDay;
    if (Mod(n, 9) == 1)
        return 1;
    if (Mod(n, 8) == 1)
        return 2;
    if (Mod(n, 13) == 1)
        return 4;
    return 3;
}

int GetDeclineOnsetAge(int agingClass) {
    switch (agingClass) {
    case 1:
        return 31;
    case 2:
        return 33;
    case 4:
        return 40;
    default:
        return 35;
    }
}
