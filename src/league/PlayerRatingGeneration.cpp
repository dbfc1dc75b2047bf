// Rating generation of position players. The tables below hold the rules row by row;
// the code around them only says in which order they are drawn.
#include "league/PlayerRatingGeneration.h"

#include <algorithm>
#include <array>

#include "common/helpers.h"
#include "league/PitcherRatingGeneration.h"
#include "league/RatingBands.h"

// Builds a new position player's ratings from a fixed run of random draws steered by constant
// tables. A position code selects a profile, and one shared routine draws handedness, the six
// batting counts, extras, speed and stealing from it, then works out fielding and lastly fits
// running values to speed. The two flags here are read anew at each batting draw and again for
// secondary positions, so they must be set before generation starts. The platoon lines are a
// separate later step that reads the finished overall line. Adding, dropping or reordering a draw
// shifts the values that follow for the same seed.
uint8_t g_generateWeakPlayer = 0;
// Reaches further than the weak flag: besides the batting draws, SetFieldingPercentages reads it
// to withhold outfield ratings from second basemen and shortstops.
uint8_t g_generateStarPlayer = 0;

namespace {
using enum EDrawOverride;

// Turns the two globals into the conditions that WalkBands receives. It is called afresh for each
// batting draw, so a flag changed halfway through a player would split his batting line between
// two rules.
CDrawConditions BatterConditions() {
    CDrawConditions conditions;
    conditions.m_weakPlayer = g_generateWeakPlayer != 0;
    conditions.m_starPlayer = g_generateStarPlayer != 0;
    return conditions;
}

// ---- The six batting draws ----
// Bands (lo, hi] with their value base + R(range) (+ k where it says so).

// clang-format off
constexpr CDrawOverride AVERAGE_OVERRIDES[] = {{WEAK_PLAYER, {700, 300}}, {STAR_PLAYER, {0, 50}}};
// Values are batting averages in thousandths, and low draws give the high averages. A draw in the
// {290, 30} band with R(30) = 12 gives 302, which GenerateBattingAverage stores as .302.
constexpr CWalkBand AVERAGE_BANDS[] = {
    {Bound(0),           ShiftBound(1, 10), {340, 20}},
    {ShiftBound(1, 10),  ShiftBound(1, 15), {330, 20}},
    {ShiftBound(1, 15),  Bound(150),        {290, 30}},
    {Bound(150),         Bound(800),        {250, 40, 1}}, // 250 + k + R(40)
    {Bound(800),         Bound(950),        {230, 15}},
    {Bound(950),         Bound(1000),       {210, 20}},
};
constexpr CBandWalkDraw AVERAGE_DRAW{AVERAGE_OVERRIDES, {true, true, {350, 50}}, AVERAGE_BANDS};

// There is no star row here, so a star player draws his doubles like an ordinary one, while a weak
// player is held to the bands of the upper draws with the smaller values.
constexpr CDrawOverride DOUBLES_OVERRIDES[] = {{WEAK_PLAYER, {700, 300}}};
// These values are not yet the stored counts: GenerateDoubles takes off k + 1. A band value of 29
// with k = 2 is stored as 26.
constexpr CWalkBand DOUBLES_BANDS[] = {
    {Bound(1),           Bound(20),         {40, 8}},
    {Bound(20),          ShiftBound(1, 80), {35, 10}},
    {ShiftBound(1, 80),  Bound(850),        {23, 10}},
    {Bound(850),         Bound(950),        {17, 10}},
    {Bound(950),         Bound(1000),       {15, 10}},
};
constexpr CBandWalkDraw DOUBLES_DRAW{DOUBLES_OVERRIDES, {true, false, {50, 5}}, DOUBLES_BANDS};

// Band values stand one above the stored count, because GenerateTriples subtracts 1. The last
// band's fixed 1 therefore means no triples at all.
constexpr CWalkBand TRIPLES_BANDS[] = {
    {Bound(1),           ShiftBound(5, 10),  {8, 5}},
    {ShiftBound(5, 10),  ShiftBound(5, 150), {5, 3}},
    {ShiftBound(5, 150), Bound(850),         {2, 3}},
    {Bound(850),         Bound(950),         {1, 2}},
    {Bound(950),         Bound(1000),        {1}},
};
// The empty first member means that neither the weak nor the star flag changes the draw for
// triples.
constexpr CBandWalkDraw TRIPLES_DRAW{{}, {true, false, {15, 3}}, TRIPLES_BANDS};

// Low draws mean many home runs, so the star row's {0, 100} keeps to the powerful bands and the
// weak row's {700, 300} to the other end.
constexpr CDrawOverride HOME_RUN_OVERRIDES[] = {{WEAK_PLAYER, {700, 300}}, {STAR_PLAYER, {0, 100}}};
// The bands must join without gaps: each upper bound is repeated as the next lower bound, with the
// same shift. Changing one side alone would leave draws uncovered or covered twice.
constexpr CWalkBand HOME_RUN_BANDS[] = {
    {Bound(0),           ShiftBound(2, 15),  {38, 10}},
    {ShiftBound(2, 15),  ShiftBound(3, 70),  {30, 10}},
    {ShiftBound(3, 70),  ShiftBound(2, 170), {20, 10}},
    {ShiftBound(2, 170), ShiftBound(5, 750), {11, 10}},
    {ShiftBound(5, 750), ShiftBound(3, 900), {6, 10}},
    {ShiftBound(3, 900), Bound(1000),        {0, 7}},
};
constexpr CBandWalkDraw HOME_RUN_DRAW{HOME_RUN_OVERRIDES, {true, true, {50, 5}}, HOME_RUN_BANDS};

// Only the star flag has a row here, so weak players draw walks by the ordinary rule.
constexpr CDrawOverride WALK_OVERRIDES[] = {{STAR_PLAYER, {0, 100}}};
// Open ends at top and bottom let a draw land in a band even when it lies outside 0 to 1000.
constexpr CWalkBand WALK_BANDS[] = {
    {OPEN_LOW,           Bound(20),          {131, 20}},
    {Bound(20),          ShiftBound(5, 30),  {111, 20}},
    {ShiftBound(5, 30),  ShiftBound(5, 60),  {80, 30}},
    {ShiftBound(5, 60),  ShiftBound(5, 130), {55, 30}},
    {ShiftBound(5, 130), Bound(950),         {42, 20}},
    {Bound(950),         Bound(995),         {31, 10}},
    {Bound(995),         OPEN_HIGH,          {15, 20}},
};
constexpr CBandWalkDraw WALK_DRAW{WALK_OVERRIDES, {}, WALK_BANDS};

// h = R(100): the first band whose bound is not below h.
constexpr CBandRuleRow HIT_BY_PITCH[] = {{19, {0, 3}}, {69, {3, 3}}, {94, {5, 5}}, {BAND_ELSE, {10, 20}}};

constexpr CWalkBand STRIKEOUT_BANDS[] = {
    {OPEN_LOW,           Bound(3),           {20, 10}},
    {Bound(3),           Bound(50),          {41, 20}},
    {Bound(50),          ShiftBound(2, 80),  {60, 25}},
    {ShiftBound(2, 80),  ShiftBound(2, 970), {85, 30}},
    {ShiftBound(2, 970), OPEN_HIGH,          {100, 30}},
};
// With no override rows, strikeouts are drawn alike for weak, star and ordinary players; only the
// position shift differs.
constexpr CBandWalkDraw STRIKEOUT_DRAW{{}, {}, STRIKEOUT_BANDS};
// clang-format on

// ---- Positions ----

// Ratings a position draws besides speed and stealing.
enum class EExtraRating {
    // Each name stands for one byte of the record, chosen in ExtraRating. A new name needs its own
    // case there, or it would write into the passed-balls slot.
    CATCHER_ARM,
    OUTFIELD_ARM,
    DEFENSE_CATCHER,
    DEFENSE_FIRST_BASE,
    DEFENSE_THIRD_BASE,
    PASSED_BALLS
};

// Pairs a target rating with its band table. The span only refers to the table, so the rows must
// outlive it; the constexpr arrays below do.
struct CExtraDraw {
    EExtraRating m_rating;
    std::span<const CBandRuleRow> m_rows; // r = R(100)
};

// Position shifts k of the six batting draws.
struct CBattingShifts {
    // The order is AVG, 2B, 3B, HR, BB, K, with walks before strikeouts, whereas the record's
    // m_battingGrades puts K before BB. The profiles fill this by position, so swapping members
    // would silently swap shifts.
    int m_average, m_doubles, m_triples, m_homeRuns, m_walks, m_strikeouts;
};

// Everything that differs between positions, so GeneratePositionPlayer needs no branch on the
// position itself. For the catcher, {5, 5, 10, 25} means: a draw up to 5 throws left; a
// right-thrower bats left up to 10, switch from 11 to 25 and right above that.
struct CPositionProfile {
    int m_position;
    int m_throwsLeftUpTo;         // r = R(100) <= this throws left (0: never)
    int m_leftThrowerSwitchUpTo;  // a left-thrower bats S for r <= this, else L
    int m_rightThrowerLeftUpTo;   // a right-thrower bats L for r <= this,
    int m_rightThrowerSwitchUpTo; // S for r <= this, else R
    CBattingShifts m_shifts;
    std::span<const CExtraDraw> m_extrasBeforeSpeed;
    std::span<const CBandRuleRow> m_speed;    // r = R(100)
    std::span<const CBandRuleRow> m_stealing; // r = R(100)
    std::span<const CExtraDraw> m_extrasAfterStealing;
    // When false, the coin is not flipped at all, so the random sequence of such a position is
    // shorter for fast players.
    bool m_fastRunnerSteals; // speed above 3 and a coin flip: stealing 2 + R(3)
    // With base 970 and range 20, a draw of 12 gives 982 / 1000 = .982.
    int m_fieldingPctBase;   // fielding percentage (base + R(range)) / 1000
    int m_fieldingPctRange;
};

// Band rules on r = R(100): {r up to, {value}} or {r up to, {base, range}} for base + R(range).
// clang-format off
constexpr CBandRuleRow CATCHER_ARM[]          = {{2, {1}},  {26, {2}}, {83, {3}}, {97, {4}}, {BAND_ELSE, {5}}};
constexpr CBandRuleRow CATCHER_DEFENSE[]      = {{2, {1}},  {29, {2}}, {78, {3}}, {92, {4}}, {BAND_ELSE, {5}}};
// Bounds must rise from row to row because the first fitting row wins, but the values may fall, as
// here: a draw of 25 passes the bound 10 and stops at 30, giving speed 3. No catcher draws speed
// 5.
constexpr CBandRuleRow CATCHER_SPEED[]        = {{10, {4}}, {30, {3}}, {50, {2}}, {BAND_ELSE, {1}}};
constexpr CBandRuleRow CATCHER_STEALING[]     = {{10, {4}}, {20, {3}}, {35, {2}}, {BAND_ELSE, {1}}};
// These are counts, not grades. A draw of 30 takes the third row and yields 1 + R(5), and a draw
// above 35 yields 1 + R(2).
constexpr CBandRuleRow CATCHER_PASSED_BALLS[] = {{4, {0}},  {25, {1}}, {35, {1, 5}}, {BAND_ELSE, {1, 2}}};

constexpr CBandRuleRow FIRST_BASE_DEFENSE[]   = {{12, {1}}, {36, {2}}, {82, {3}}, {97, {4}}, {BAND_ELSE, {5}}};
// Speed 5 does not occur for first basemen, and draws up to 50 give the slowest grade.
constexpr CBandRuleRow FIRST_BASE_SPEED[]     = {{50, {1}}, {80, {2}}, {98, {3}}, {BAND_ELSE, {4}}};
// Stealing is drawn without regard to speed, so a slow runner can get 5 here;
// AdjustRunningAndBunting draws it again when speed is below 3.
constexpr CBandRuleRow FIRST_BASE_STEALING[]  = {{19, {1}}, {49, {2}}, {79, {3}}, {89, {4}}, {BAND_ELSE, {5}}};

constexpr CBandRuleRow SECOND_BASE_SPEED[]    = {{18, {1}}, {38, {2}}, {75, {3}}, {93, {4}}, {BAND_ELSE, {5}}};
constexpr CBandRuleRow SECOND_BASE_STEALING[] = {{15, {1}}, {30, {2}}, {60, {3}}, {85, {4}}, {BAND_ELSE, {5}}};

constexpr CBandRuleRow THIRD_BASE_DEFENSE[]   = {{10, {1}}, {29, {2}}, {72, {3}}, {90, {4}}, {BAND_ELSE, {5}}};
constexpr CBandRuleRow THIRD_BASE_SPEED[]     = {{30, {1}}, {70, {2}}, {95, {3}}, {99, {4}}, {BAND_ELSE, {5}}};
constexpr CBandRuleRow THIRD_BASE_STEALING[]  = {{30, {1}}, {60, {2}}, {80, {3}}, {95, {4}}, {BAND_ELSE, {5}}};

constexpr CBandRuleRow SHORTSTOP_SPEED[]      = {{15, {1}}, {45, {2}}, {78, {3}}, {92, {4}}, {BAND_ELSE, {5}}};
constexpr CBandRuleRow SHORTSTOP_STEALING[]   = {{14, {1}}, {44, {2}}, {69, {3}}, {89, {4}}, {BAND_ELSE, {5}}};

constexpr CBandRuleRow LEFT_FIELD_ARM[]       = {{4, {1}},  {34, {2}}, {74, {3}}, {89, {4}}, {BAND_ELSE, {5}}};
constexpr CBandRuleRow LEFT_FIELD_SPEED[]     = {{20, {1}}, {50, {2}}, {75, {3}}, {90, {4}}, {BAND_ELSE, {5}}};
constexpr CBandRuleRow LEFT_FIELD_STEALING[]  = {{19, {1}}, {39, {2}}, {67, {3}}, {88, {4}}, {BAND_ELSE, {5}}};

constexpr CBandRuleRow CENTER_FIELD_ARM[]     = {{5, {1}},  {45, {2}}, {80, {3}}, {95, {4}}, {BAND_ELSE, {5}}};
constexpr CBandRuleRow CENTER_FIELD_SPEED[]   = {{2, {1}},  {25, {2}}, {48, {3}}, {85, {4}}, {BAND_ELSE, {5}}};
constexpr CBandRuleRow CENTER_FIELD_STEALING[] = {{4, {1}}, {20, {2}}, {60, {3}}, {85, {4}}, {BAND_ELSE, {5}}};

// The weakest arm in right field is 2, as there is no row for 1.
constexpr CBandRuleRow RIGHT_FIELD_ARM[]      = {{2, {2}},  {60, {3}}, {80, {4}}, {BAND_ELSE, {5}}};
constexpr CBandRuleRow RIGHT_FIELD_SPEED[]    = {{20, {1}}, {50, {2}}, {80, {3}}, {95, {4}}, {BAND_ELSE, {5}}};
// The band for 3 shares its bound with the band for 2 and is never reached. Kept as drawn:
// the balance of generated leagues rests on it.
constexpr CBandRuleRow RIGHT_FIELD_STEALING[] = {{15, {1}}, {70, {2}}, {70, {3}}, {93, {4}}, {BAND_ELSE, {5}}};

// Catchers draw arm, defence, speed, stealing, passed balls; the others their extras first.
constexpr CExtraDraw CATCHER_EXTRAS[]      = {{EExtraRating::CATCHER_ARM, CATCHER_ARM},
                                              {EExtraRating::DEFENSE_CATCHER, CATCHER_DEFENSE}};
// Kept apart from CATCHER_EXTRAS because it is drawn after stealing; merging the two lists would
// change the order of the draws.
constexpr CExtraDraw CATCHER_LATE_EXTRAS[] = {{EExtraRating::PASSED_BALLS, CATCHER_PASSED_BALLS}};
constexpr CExtraDraw FIRST_BASE_EXTRAS[]   = {{EExtraRating::DEFENSE_FIRST_BASE, FIRST_BASE_DEFENSE}};
constexpr CExtraDraw THIRD_BASE_EXTRAS[]   = {{EExtraRating::DEFENSE_THIRD_BASE, THIRD_BASE_DEFENSE}};
constexpr CExtraDraw LEFT_FIELD_EXTRAS[]   = {{EExtraRating::OUTFIELD_ARM, LEFT_FIELD_ARM}};
constexpr CExtraDraw CENTER_FIELD_EXTRAS[] = {{EExtraRating::OUTFIELD_ARM, CENTER_FIELD_ARM}};
constexpr CExtraDraw RIGHT_FIELD_EXTRAS[]  = {{EExtraRating::OUTFIELD_ARM, RIGHT_FIELD_ARM}};

//                               pos  throws L  bats: L-thrower S, R-thrower L, S
//                               shifts k: AVG, 2B, 3B, HR, BB, K
//                               extras, speed, stealing, late extras, fast runner steals, fielding pct
constexpr CPositionProfile CATCHER      {2, 5, 5, 10, 25, {-16, -1, -6, -3, -4, -1},
                                         CATCHER_EXTRAS, CATCHER_SPEED, CATCHER_STEALING, CATCHER_LATE_EXTRAS,
                                         false, 970, 20};
constexpr CPositionProfile FIRST_BASE   {3, 30, 4, 9, 24, {11, 2, -7, 8, 11, -6},
                                         FIRST_BASE_EXTRAS, FIRST_BASE_SPEED, FIRST_BASE_STEALING, {},
                                         true, 984, 15};
// No defence table is given for this position: SetFieldingPercentages derives the range rating
// from speed, as it does for shortstops and outfielders. Bound 0 for throwing left makes the
// left-thrower column idle.
constexpr CPositionProfile SECOND_BASE  {4, 0, 0, 9, 24, {-5, -2, 7, -6, -6, 8},
                                         {}, SECOND_BASE_SPEED, SECOND_BASE_STEALING, {},
                                         true, 975, 20};
constexpr CPositionProfile THIRD_BASE   {5, 5, 4, 9, 24, {-5, 0, -3, 0, 1, -2},
                                         THIRD_BASE_EXTRAS, THIRD_BASE_SPEED, THIRD_BASE_STEALING, {},
                                         true, 935, 40};
constexpr CPositionProfile SHORTSTOP    {6, 0, 0, 9, 24, {-9, -2, 7, -3, -11, 8},
                                         {}, SHORTSTOP_SPEED, SHORTSTOP_STEALING, {},
                                         true, 955, 30};
constexpr CPositionProfile LEFT_FIELD   {7, 40, 4, 9, 24, {-5, 0, 2, 3, 3, -4},
                                         LEFT_FIELD_EXTRAS, LEFT_FIELD_SPEED, LEFT_FIELD_STEALING, {},
                                         true, 980, 19};
constexpr CPositionProfile CENTER_FIELD {8, 40, 4, 9, 24, {2, -2, 7, 1, 4, -3},
                                         CENTER_FIELD_EXTRAS, CENTER_FIELD_SPEED, CENTER_FIELD_STEALING, {},
                                         true, 980, 19};
// The fast-runner rule is off here, so a fast right fielder keeps the stealing grade he drew
// unless it is 1, which AdjustRunningAndBunting draws again.
constexpr CPositionProfile RIGHT_FIELD  {9, 40, 4, 9, 24, {2, 0, 2, 4, 3, -5},
                                         RIGHT_FIELD_EXTRAS, RIGHT_FIELD_SPEED, RIGHT_FIELD_STEALING, {},
                                         false, 975, 25};
// clang-format on

uint8_t& ExtraRating(CPlayerRecord& player, EExtraRating rating) {
    // Returns a reference into the record, so DrawExtras can assign through it whatever the rating
    // is. The defence cases use the position code as the index.
    switch (rating) {
    case EExtraRating::CATCHER_ARM:
        return player.m_catcherArm;
    case EExtraRating::OUTFIELD_ARM:
        return player.m_outfieldArm;
    case EExtraRating::DEFENSE_CATCHER:
        return player.m_defense[2];
    case EExtraRating::DEFENSE_FIRST_BASE:
        return player.m_defense[3];
    case EExtraRating::DEFENSE_THIRD_BASE:
        return player.m_defense[5];
    case EExtraRating::PASSED_BALLS:
        break;
    }
    // Slot 10 lies beyond the fielding positions 1..9, so the later loops of
    // SetFieldingPercentages leave the passed balls alone.
    return player.m_defense[10];
}

// Draws in list order, one band draw for each entry; an empty list uses no random numbers.
void DrawExtras(CPlayerRecord& player, std::span<const CExtraDraw> extras) {
    for (const CExtraDraw& extra : extras)
        ExtraRating(player, extra.m_rating) = static_cast<uint8_t>(DrawFromBands(100, extra.m_rows));
}

// Shared by the eight position generators. Later steps read what earlier ones stored: fielding
// needs position, speed and drawn defence, and the final adjustment needs speed, stealing, triples
// and home runs, so the steps can't change places freely.
void GeneratePositionPlayer(CPlayerRecord& player, const CPositionProfile& profile) {
    player.m_position = static_cast<int16_t>(profile.m_position);

    // Second basemen and shortstops draw too (bound 0), so every position draws alike.
    player.m_throws = RandomInt(100) <= profile.m_throwsLeftUpTo ? 'L' : 'R';
    // Drawn before looking at the throwing hand, so both hands use up the same number of draws.
    const int batsDraw = RandomInt(100);
    if (player.m_throws == 'L')
        player.m_bats = batsDraw <= profile.m_leftThrowerSwitchUpTo ? 'S' : 'L';
    else if (batsDraw <= profile.m_rightThrowerLeftUpTo)
        player.m_bats = 'L';
    else
        player.m_bats = batsDraw <= profile.m_rightThrowerSwitchUpTo ? 'S' : 'R';

    // The shift moves band bounds and, in some draws, the result too, which is how one set of
    // tables serves all positions.
    const CBattingShifts& k = profile.m_shifts;
    GenerateBattingAverage(player, k.m_average);
    GenerateDoubles(player, k.m_doubles);
    GenerateTriples(player, k.m_triples);
    GenerateHomeRuns(player, k.m_homeRuns);
    GenerateWalksAndHitByPitch(player, k.m_walks);
    GenerateStrikeouts(player, k.m_strikeouts);

    DrawExtras(player, profile.m_extrasBeforeSpeed);
    player.m_speed = static_cast<uint8_t>(DrawFromBands(100, profile.m_speed));
    player.m_stealing = static_cast<uint8_t>(DrawFromBands(100, profile.m_stealing));
    DrawExtras(player, profile.m_extrasAfterStealing);
    // Replaces the grade just drawn, whether it was lower or higher. The coin is flipped only for
    // speed 4 or 5, so a slower player uses one draw fewer.
    if (profile.m_fastRunnerSteals && player.m_speed > 3 && CoinFlip())
        player.m_stealing = static_cast<uint8_t>(2 + RandomInt(3));

    // Comes after the speed draw because range at second base, shortstop and the outfield is
    // worked out from speed. The percentage is drawn before the call and so ahead of the draws
    // inside it.
    SetFieldingPercentages(player, profile.m_position,
                           (profile.m_fieldingPctBase + RandomInt(profile.m_fieldingPctRange)) / 1000.0);
    AdjustRunningAndBunting(player);
}

// ---- Fielding ----

constexpr double DEFAULT_FIELDING_PCT[10] = {0, .960, .980, .990, .960, .940, .945, .975, .975, .975};

// Guards indexing by position: codes such as 0 or 10 would otherwise pick a slot that belongs to
// no fielding position.
bool IsFieldPosition(int position) { return position >= 1 && position <= 9; }

// Ratings at positions 1..9 while they are worked out; they may leave 0..5 until the end.
using CDefenseWork = std::array<int, 10>;

// The three outfield positions of a middle infielder, each on its own draw.
void GiveOutfieldPositions(CDefenseWork& def, int d) {
    // Each position has its own chance, so a player may get none, some or all three. With d = 4, a
    // second draw of 2 gives 3 and a draw of 1 gives 4.
    for (int position = 7; position <= 9; ++position)
        if (RandomInt(20) <= 10)
            def[position] = d - RandomInt(2) + 1;
}

// Gives ratings at other positions, derived from the primary one, by separate rules for each
// primary position. Pitchers reach the default and get none. Results may lie outside 0..5, because
// the caller limits them afterwards.
void SetSecondaryPositions(CDefenseWork& def, int primary, bool star) {
    const int d = def[primary];
    switch (primary) {
    case 2:
        // The random call stands first in the condition, so the number is used up even when d is
        // too low. Testing d first would change the sequence for weak fielders.
        if (RandomInt(100) <= 10 && d > 2)
            def[3] = d - RandomInt(2);
        if (RandomInt(100) <= 10 && d > 2)
            def[5] = d - RandomInt(2);
        break;
    case 3: {
        // One draw decides both outcomes, so they exclude each other: up to 5 may give catcher, 6
        // to 10 may give left and right field together.
        const int r = RandomInt(100);
        if (r <= 5 && d > 2)
            def[2] = d - RandomInt(2) + 1;
        if (r >= 6 && r <= 10 && d > 2) {
            def[7] = d - RandomInt(2);
            def[9] = d - RandomInt(2);
        }
        break;
    }
    case 4: {
        if (RandomInt(50) <= 9 && d > 2)
            def[6] = d - RandomInt(3) + 1;
        // A draw separate from the one for shortstop, so a second baseman may gain both positions,
        // one or neither.
        const int r = RandomInt(50);
        if (r >= 10 && r <= 19 && d > 2)
            def[5] = d - RandomInt(3) + 1;
        // The draw is made for stars as well; only the outfield ratings, with their own draws, are
        // withheld.
        if (RandomInt(25) == 1 && !star)
            GiveOutfieldPositions(def, d);
        break;
    }
    case 5: {
        // Shortstop and second base share this draw and exclude each other, while first base has
        // its own draw and asks for no minimum rating.
        const int r = RandomInt(100);
        if (r <= 10 && d > 2)
            def[6] = d - RandomInt(2) + 1;
        else if (r <= 20 && d > 2)
            def[4] = d - RandomInt(2) + 1;
        if (RandomInt(100) <= 10)
            def[3] = d;
        break;
    }
    case 6:
        // Unlike the rule for second basemen, there is no d > 2 condition, so a poor shortstop can
        // also be given second or third base.
        if (RandomInt(30) <= 10)
            def[4] = d - RandomInt(2) + 1;
        if (RandomInt(30) <= 10)
            def[5] = d - RandomInt(2) + 1;
        if (RandomInt(30) == 1 && !star)
            GiveOutfieldPositions(def, d);
        break;
    case 7:
        // Clears the other two corners of the outfield first, so ratings already in the record
        // don't survive when the draws below fail.
        def[8] = 0;
        def[9] = 0;
        if (CoinFlip())
            def[9] = d - RandomInt(2) + 1;
        if (RandomInt(9) <= 2 && d > 2)
            def[8] = d - RandomInt(2);
        break;
    case 8:
        // Both corners hang on a plain coin flip without a minimum rating, whereas left and right
        // fielders need d > 2 to be given centre field.
        def[7] = 0;
        def[9] = 0;
        if (CoinFlip())
            def[9] = d - 1 + RandomInt(2);
        if (CoinFlip())
            def[7] = d - 1 + RandomInt(2);
        break;
    case 9:
        def[7] = 0;
        def[8] = 0;
        if (CoinFlip())
            def[7] = d - RandomInt(2) + 1;
        if (RandomInt(9) <= 3 && d > 2)
            def[8] = d - RandomInt(2);
        break;
    default:
        break;
    }
}

// Splits a line by a factor: counts rounded, hits from the split average.
void FillBattingSplit(CBattingLine& split, const CBattingLine& overall, double factor) {
    // Hits are worked out from the split average, not by scaling the overall hits. With .280 and
    // factor 1.03 the average is .2884, and .2884 * 550 = 158.62 gives 159 hits.
    split.m_avg = factor * overall.m_avg;
    ScalePlatoonCounts(split, overall, factor);
    split.m_hits = static_cast<uint16_t>(RoundToInt(split.m_avg * RATING_AT_BATS));
}
} // namespace

void GeneratePlayerRatingsForPosition(CPlayerRecord& player, int position) {
    // Used only by the pitcher case: 55 gives a starter, 56 a middle reliever and 106 a closer.
    const int p = RandomInt(120);
    switch (position) {
    case 1:
        GeneratePitcherRatings(player, p <= 55    ? PITCHER_ROLE_STARTER
                                       : p <= 105 ? PITCHER_ROLE_MIDDLE_RELIEVER
                                                  : PITCHER_ROLE_CLOSER);
        break;
    case 2:
        GenerateCatcherRatings(player);
        break;
    case 3:
    // A designated hitter gets the first baseman's profile, which also stores 3 in m_position, so
    // the record doesn't show that code 10 was asked for.
    case POSITION_CODE_DESIGNATED_HITTER:
        GenerateFirstBaseRatings(player);
        break;
    case 4:
        GenerateSecondBaseRatings(player);
        break;
    case 5:
        GenerateThirdBaseRatings(player);
        break;
    case 6:
        GenerateShortstopRatings(player);
        break;
    case 7:
        GenerateLeftFieldRatings(player);
        break;
    case 8:
        GenerateCenterFieldRatings(player);
        break;
    case 9:
        GenerateRightFieldRatings(player);
        break;
    default:
        break;
    }
}

// These eight wrappers differ only in the profile they pass; each draws a whole player except his
// platoon lines.
void GenerateCatcherRatings(CPlayerRecord& player) { GeneratePositionPlayer(player, CATCHER); }
void GenerateFirstBaseRatings(CPlayerRecord& player) { GeneratePositionPlayer(player, FIRST_BASE); }
void GenerateSecondBaseRatings(CPlayerRecord& player) { GeneratePositionPlayer(player, SECOND_BASE); }
void GenerateThirdBaseRatings(CPlayerRecord& player) { GeneratePositionPlayer(player, THIRD_BASE); }
void GenerateShortstopRatings(CPlayerRecord& player) { GeneratePositionPlayer(player, SHORTSTOP); }
void GenerateLeftFieldRatings(CPlayerRecord& player) { GeneratePositionPlayer(player, LEFT_FIELD); }
void GenerateCenterFieldRatings(CPlayerRecord& player) { GeneratePositionPlayer(player, CENTER_FIELD); }
void GenerateRightFieldRatings(CPlayerRecord& player) { GeneratePositionPlayer(player, RIGHT_FIELD); }

void GenerateBattingAverage(CPlayerRecord& player, int k) {
    CBattingLine& line = player.m_battingRatings[RATING_LINE_OVERALL];
    line.m_avg = WalkBands(AVERAGE_DRAW, BatterConditions(), k) / 1000.0;
    line.m_atBats = RATING_AT_BATS;
    // Hits come from the stored average so that the two agree up to rounding: .302 * 550 = 166.1
    // gives 166.
    line.m_hits = static_cast<uint16_t>(RoundToInt(line.m_avg * RATING_AT_BATS));
}

void GenerateDoubles(CPlayerRecord& player, int k) {
    const int value = WalkBands(DOUBLES_DRAW, BatterConditions(), k);
    // Removes the position shift and the table's offset of 1. The result is narrowed to a byte, so
    // the bands must keep value - k - 1 at 0 or above.
    player.m_battingRatings[RATING_LINE_OVERALL].m_doubles = static_cast<uint8_t>(value - k - 1);
}

void GenerateTriples(CPlayerRecord& player, int k) {
    const int value = WalkBands(TRIPLES_DRAW, BatterConditions(), k);
    player.m_battingRatings[RATING_LINE_OVERALL].m_triples = static_cast<uint8_t>(value - 1);
}

void GenerateHomeRuns(CPlayerRecord& player, int k) {
    int homeRuns = WalkBands(HOME_RUN_DRAW, BatterConditions(), k);
    // Two heads in a row are needed, and the order of tests fixes how many coins are used. The sum
    // test keeps a negative shift from going below zero: 3 with k = -6 stays 3, while 10 becomes
    // 7. From 45 on, nothing is added.
    if (CoinFlip() && CoinFlip() && homeRuns + k > 0 && homeRuns < 45)
        homeRuns += RoundToInt(k / 2.0);
    player.m_battingRatings[RATING_LINE_OVERALL].m_homeRuns = static_cast<uint8_t>(homeRuns);
}

void GenerateWalksAndHitByPitch(CPlayerRecord& player, int k) {
    player.m_battingRatings[RATING_LINE_OVERALL].m_walks =
        static_cast<uint8_t>(WalkBands(WALK_DRAW, BatterConditions(), k));
    // One number is shared by the overall and both split lines. ScalePlatoonCounts doesn't touch
    // it, so it stays equal in all three.
    const auto hitByPitch = static_cast<uint8_t>(DrawFromBands(100, HIT_BY_PITCH));
    for (CBattingLine& line : player.m_battingRatings)
        line.m_hitByPitch = hitByPitch;
}

void GenerateStrikeouts(CPlayerRecord& player, int k) {
    int strikeouts = WalkBands(STRIKEOUT_DRAW, BatterConditions(), k);
    // Subtracting turns the sign round: a first baseman's k of -6 adds 6 strikeouts on a
    // successful flip.
    if (CoinFlip())
        strikeouts -= k;
    player.m_battingRatings[RATING_LINE_OVERALL].m_strikeouts = static_cast<uint16_t>(strikeouts);
}

void AdjustRunningAndBunting(CPlayerRecord& player) {
    // Only speed 4 or 5 flips coins, and two successes lead to the upper bunting grades. Everyone
    // else gets 2 on one result out of R(4), otherwise 1.
    if (player.m_speed > 3 && CoinFlip() && CoinFlip())
        player.m_buntForHit = static_cast<uint8_t>(3 + RandomInt(2));
    else
        player.m_buntForHit = RandomInt(4) == 2 ? 2 : 1;

    CBattingLine& overall = player.m_battingRatings[RATING_LINE_OVERALL];
    // A hitter with 26 or more home runs and a low bunt-for-hit grade is fixed at 1 without a
    // draw. The others use R(5), or 2 + R(3) if they bunt well for a hit.
    if (overall.m_homeRuns < 26 || player.m_buntForHit > 2)
        player.m_sacrificeBunt =
            static_cast<uint8_t>(player.m_buntForHit < 3 ? RandomInt(5) : 2 + RandomInt(3));
    else
        player.m_sacrificeBunt = 1;

    // Fast players with few triples are raised and slow ones with many are lowered; the speed
    // tests exclude each other, so at most one applies. This rewrites the overall line, so the
    // platoon lines must be filled afterwards.
    if (player.m_speed > 3 && overall.m_triples < 5)
        overall.m_triples = static_cast<uint8_t>(5 + RandomInt(3));
    if (player.m_speed < 4 && overall.m_triples > 7)
        overall.m_triples = static_cast<uint8_t>(2 + RandomInt(3));

    // The three tests run in sequence on the current value. Speed 1 is drawn again in any case,
    // speed 2 only from a grade of 5, and speed 4 or 5 only from a grade of 1.
    if (player.m_speed == 1)
        player.m_stealing = static_cast<uint8_t>(RandomInt(3));
    if (player.m_speed < 3 && player.m_stealing > 4)
        player.m_stealing = static_cast<uint8_t>(RandomInt(3));
    if (player.m_speed > 3 && player.m_stealing == 1)
        player.m_stealing = static_cast<uint8_t>(1 + RandomInt(3));
}

void SetFieldingPercentages(CPlayerRecord& player, int position, double fieldingPct) {
    for (int i = 1; i <= 9; ++i)
        player.m_fieldingPct[i] = DEFAULT_FIELDING_PCT[i];
    // A pitcher with a defence rating of 4 or 5 isn't left below .960: a draw of 12 gives .972.
    // His m_defense[1] must therefore be set before this call.
    if (position == 1 && player.m_defense[1] > 3 && fieldingPct < .960)
        fieldingPct = (960 + RandomInt(20)) / 1000.0;
    if (IsFieldPosition(position))
        player.m_fieldingPct[position] = fieldingPct;

    // Worked out in int because intermediate results can be negative, which the record's unsigned
    // bytes would turn into large numbers.
    CDefenseWork def{};
    for (int i = 1; i <= 9; ++i)
        def[i] = player.m_defense[i];
    // The defence part follows the position stored in the record, while the percentage above
    // follows the parameter, so m_position must be set beforehand.
    const int primary = player.m_position;
    // Range follows speed for these positions: speed 5 with a draw of 3 gives 6. Catchers, first
    // and third basemen keep the defence they drew.
    if (primary == 4 || (primary >= 6 && primary <= 9))
        def[primary] = player.m_speed - 2 + RandomInt(3);
    if (IsFieldPosition(primary))
        SetSecondaryPositions(def, primary, g_generateStarPlayer != 0);

    // Limited only now: a secondary rating is worked out from the unlimited primary one.
    for (int i = 1; i <= 9; ++i)
        player.m_defense[i] = static_cast<uint8_t>(std::clamp(def[i], 0, 5));
    // Speed 1 with a draw of 1 gives 1 - 2 + 1 = 0 and ends as 3 here. Secondary ratings were
    // already derived from the 0.
    if (IsFieldPosition(primary) && player.m_defense[primary] == 0)
        player.m_defense[primary] = 3;
}

CPlatoonFactors ShiftPlatoonFactors(double vsLeft, double vsRight) {
    // The sum of both factors stays the same. A draw of 70 gives 0.02, turning 1.05 and 0.975 into
    // 1.03 and 0.995; a draw below 50 moves them the other way.
    const double shift = (RandomInt(100) - 50) / 1000.0;
    return {vsLeft - shift, vsRight + shift};
}

void FillBatterPlatoonLines(CPlayerRecord& player) {
    // The coin is flipped only for a switch hitter, ahead of the shift draw. The side chosen holds
    // for both split lines.
    const bool rightHanded = player.m_bats == 'R' || (player.m_bats == 'S' && CoinFlip());
    const CPlatoonFactors factors =
        rightHanded ? ShiftPlatoonFactors(1.05, 0.975) : ShiftPlatoonFactors(0.9, 1.05);

    // The overall line must be complete by now, including the triples that AdjustRunningAndBunting
    // may have replaced.
    const CBattingLine& overall = player.m_battingRatings[RATING_LINE_OVERALL];
    FillBattingSplit(player.m_battingRatings[RATING_LINE_VS_LEFT], overall, factors.m_vsLeft);
    FillBattingSplit(player.m_battingRatings[RATING_LINE_VS_RIGHT], overall, factors.m_vsRight);
}

void GenerateBatterPlatoonSplits(CPlayerRecord& player) {
    FillBatterPlatoonLines(player);

    // Overall and both split pitching lines get the same values, with no draws, so this loop
    // doesn't affect the random sequence.
    for (CPitchingLine& line : player.m_pitchingRatings) {
        line.m_avgAgainst = .400;
        line.m_doubles = 50;
        line.m_triples = 10;
        line.m_homeRuns = 40;
        line.m_walks = 130;
        line.m_strikeouts = 20;
        line.m_hitBatsmen = 20;
        line.m_balks = 10;
        line.m_wildPitches = 15;
    }
}
