// Rating derivations: the matchup lines, grades, display grades, overall values, position
// ratings, last-games lines and the recomputed season figures, on hand-built players.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "common/helpers.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/PlayerRatingGeneration.h"
#include "league/Ratings.h"
#include "record_bytes.h"

namespace {

// A rating line: the average and the counts per 550 at-bats.
struct CRatingLine {
    // The average is stored by the setters as given, so a case can pass NaN, a negative value or
    // one above 1 to reach the damaged-record branches.
    double avg;
    // Plain ints in the order of the brace initializers below. The setters narrow strikeouts to 16
    // bits and the other counts to a byte, so a count above 65535 or 255 would wrap before the
    // code under test sees it.
    int doubles, triples, homeRuns, strikeouts, walks, hitByPitch;
};

// Fills only what a rating line is derived from. At-bats, hits, plate appearances, on-base and
// slugging are left for DeriveRatingLines to work out.
void SetBatting(CBattingLine& line, const CRatingLine& r) {
    line.m_avg = r.avg;
    line.m_doubles = static_cast<uint8_t>(r.doubles);
    line.m_triples = static_cast<uint8_t>(r.triples);
    line.m_homeRuns = static_cast<uint8_t>(r.homeRuns);
    line.m_strikeouts = static_cast<uint16_t>(r.strikeouts);
    line.m_walks = static_cast<uint8_t>(r.walks);
    line.m_hitByPitch = static_cast<uint8_t>(r.hitByPitch);
}

// The pitching twin of SetBatting: the same seven inputs, with the average going to the average
// against and hitByPitch to the hit batsmen.
void SetPitching(CPitchingLine& line, const CRatingLine& r) {
    line.m_avgAgainst = r.avg;
    line.m_doubles = static_cast<uint8_t>(r.doubles);
    line.m_triples = static_cast<uint8_t>(r.triples);
    line.m_homeRuns = static_cast<uint8_t>(r.homeRuns);
    line.m_strikeouts = static_cast<uint16_t>(r.strikeouts);
    line.m_walks = static_cast<uint8_t>(r.walks);
    line.m_hitBatsmen = static_cast<uint8_t>(r.hitByPitch);
}

// Sets the two split lines and leaves the overall line alone, so an expectation on the overall
// line can only be met by the derivation.
std::unique_ptr<CPlayer> Batter(const CRatingLine& vsLeft, const CRatingLine& vsRight, int position = 9) {
    auto player = std::make_unique<CPlayer>();
    player->m_position = static_cast<int16_t>(position);
    player->m_throws = 'R';
    SetBatting(player->m_battingRatings[RATING_LINE_VS_LEFT], vsLeft);
    SetBatting(player->m_battingRatings[RATING_LINE_VS_RIGHT], vsRight);
    return player;
}

// The overall pitching line's hit batsmen are its own (the derivation keeps them).
std::unique_ptr<CPlayer> Pitcher(const CRatingLine& vsLeft, const CRatingLine& vsRight, char throws = 'R',
                                 int role = 1) {
    auto player = std::make_unique<CPlayer>();
    player->m_isPitcher = 1;
    player->m_position = 1;
    player->m_throws = throws;
    // The tests use role 1 for a starter and 3 for a closer. The closer's role changes both the
    // work line and the overall value, so the default of 1 keeps other pitching cases free of it.
    player->m_pitcherRole = static_cast<uint8_t>(role);
    SetPitching(player->m_pitchingRatings[RATING_LINE_VS_LEFT], vsLeft);
    SetPitching(player->m_pitchingRatings[RATING_LINE_VS_RIGHT], vsRight);
    // The overall batters faced include this count: 550 at-bats, 50 walks and 4 hit batsmen make
    // 604 in the left-hander's case below. Left unset, that sum would come out short.
    player->m_pitchingRatings[RATING_LINE_OVERALL].m_hitBatsmen = static_cast<uint8_t>(vsRight.hitByPitch);
    return player;
}

// An unremarkable line for the side a test does not look at, or for a base that one later change
// must be told apart from.
constexpr CRatingLine AVERAGE_LINE = {.270, 28, 4, 18, 100, 50, 5};

// ---- DeriveRatingLines ---------------------------------------------------------------------

TEST(DeriveRatingLines, OverallBattingAverageWeighsRightTwiceAndStopsAtTheCap) {
    struct CCase {
        double vsLeft, vsRight, overall;
    };
    // Both capped cases have a weighted mean of .500: (2 x .500 + .500) / 3 and (2 x .600 + .300)
    // / 3. The last case shows that an average of 0 stays 0 in the average itself, although the
    // hits have a floor.
    const CCase cases[] = {
        {.270, .320, (2 * .320 + .270) / 3}, {.500, .500, .45}, {.300, .600, .45}, {0, 0, 0}};
    for (const CCase& c : cases) {
        auto player = Batter({c.vsLeft, 0, 0, 0, 0, 0, 0}, {c.vsRight, 0, 0, 0, 0, 0, 0});
        DeriveRatingLines(*player, false, true, nullptr);
        EXPECT_DOUBLE_EQ(player->m_battingRatings[RATING_LINE_OVERALL].m_avg, c.overall) << c.vsLeft;
        // The overall flag was passed, so the work line must carry the capped average too, not one
        // of the splits.
        EXPECT_DOUBLE_EQ(player->m_recentBatting.m_avg, c.overall);
    }
    // The mean once more against a written-out number, so the check does not lean only on the
    // formula in the table: (.640 + .270) / 3 = .303333.
    auto player = Batter({.270, 0, 0, 0, 0, 0, 0}, {.320, 0, 0, 0, 0, 0, 0});
    DeriveRatingLines(*player, false, true, nullptr);
    EXPECT_NEAR(player->m_battingRatings[RATING_LINE_OVERALL].m_avg, 0.303333, 1e-6);
}

// Uses different numbers on each side, so an overall count built with the wrong weights or from
// the wrong side comes out different.
TEST(DeriveRatingLines, CompletesEveryBattingLine) {
    auto player = Batter({.250, 20, 2, 10, 120, 40, 3}, {.300, 30, 5, 20, 90, 50, 5});
    DeriveRatingLines(*player, false, false, nullptr);
    const CBattingLine& right = player->m_battingRatings[RATING_LINE_VS_RIGHT];
    EXPECT_EQ(right.m_atBats, 550);
    // Hits follow from the average over a fixed 550 at-bats: .300 x 550 = 165.
    EXPECT_EQ(right.m_hits, 165);
    // At-bats, walks and hit-by-pitch: 550 + 50 + 5.
    EXPECT_EQ(right.m_plateAppearances, 605);
    EXPECT_DOUBLE_EQ(right.m_obp, (165.0 + 5 + 50) / 605);
    // Hits already count one base each, so a double adds 1, a triple 2 and a home run 3: 165 + 30
    // + 10 + 60 = 265 bases.
    EXPECT_DOUBLE_EQ(right.m_slg, (165.0 + 30 + 2 * 5 + 3 * 20) / 550);

    // Overall counts: (vs left + 2 x vs right) / 3, rounded; hit-by-pitch from vs right.
    const CBattingLine& overall = player->m_battingRatings[RATING_LINE_OVERALL];
    EXPECT_EQ(overall.m_atBats, 550);
    EXPECT_EQ(overall.m_doubles, 27);  // 26.67
    EXPECT_EQ(overall.m_triples, 4);   // 4.0
    EXPECT_EQ(overall.m_homeRuns, 17); // 16.67
    // (120 + 2 x 90) / 3 is exactly 100, so this count does not depend on rounding.
    EXPECT_EQ(overall.m_strikeouts, 100);
    EXPECT_EQ(overall.m_walks, 47); // 46.67
    // A weighted mean would be (3 + 2 x 5) / 3 = 4.33 and round to 4, so the 5 proves that the
    // count is taken from one side.
    EXPECT_EQ(overall.m_hitByPitch, 5);
    EXPECT_EQ(overall.m_hits, 156); // .28333 x 550 = 155.83
}

// Derived batting hits have a floor of 30, which also holds for a NaN or negative average. Code
// that divides by hits or works from them can rely on that.
TEST(DeriveRatingLines, AnAverageOfNothingGivesThirtyHits) {
    auto player = Batter({0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0});
    player->m_battingRatings[RATING_LINE_VS_LEFT].m_avg = std::numeric_limits<double>::quiet_NaN();
    player->m_battingRatings[RATING_LINE_VS_RIGHT].m_avg = -0.2;
    // Asks for the vs-left work line, the one whose average was NaN, so the last check can see
    // what became of it.
    DeriveRatingLines(*player, true, false, nullptr);
    for (const CBattingLine& line : player->m_battingRatings)
        EXPECT_EQ(line.m_hits, 30);
    EXPECT_EQ(player->m_recentBatting.m_avg, 0.0); // NaN counts as 0
}

// The same two splits are derived for both hands: a right-hander takes the plain mean of the
// sides, a left-hander counts vs right twice. Each expected count below differs between the two,
// so mixing up the hands cannot pass.
TEST(DeriveRatingLines, OverallPitchingHitsByTheThrowingHand) {
    const CRatingLine left = {.300, 30, 6, 20, 90, 60, 4};   // 165 hits
    const CRatingLine right = {.240, 21, 3, 13, 121, 45, 4}; // 132 hits
    auto rightHander = Pitcher(left, right, 'R');
    DeriveRatingLines(*rightHander, true, true, nullptr);
    const CPitchingLine& r = rightHander->m_pitchingRatings[RATING_LINE_OVERALL];
    EXPECT_EQ(r.m_hits, 149); // 148.5, half up
    // The plain means end in a half here, and halves go up: 25.5 doubles, 4.5 triples, 16.5 home
    // runs, 105.5 strikeouts and 52.5 walks.
    EXPECT_EQ(r.m_doubles, 26);
    EXPECT_EQ(r.m_triples, 5);
    EXPECT_EQ(r.m_homeRuns, 17);
    EXPECT_EQ(r.m_strikeouts, 106);
    EXPECT_EQ(r.m_walks, 53);
    // Worked back from the rounded hits, not from the two averages, whose mean would be .270.
    // Average and hits therefore agree on the line.
    EXPECT_DOUBLE_EQ(r.m_avgAgainst, 149 / 550.0);

    auto leftHander = Pitcher(left, right, 'L');
    DeriveRatingLines(*leftHander, true, true, nullptr);
    const CPitchingLine& l = leftHander->m_pitchingRatings[RATING_LINE_OVERALL];
    EXPECT_EQ(l.m_hits, 143); // (165 + 2 x 132) / 3
    // (30 + 2 x 21) / 3 = 24. The home runs, 46 / 3 = 15.33, go down and the strikeouts, 332 / 3 =
    // 110.67, go up.
    EXPECT_EQ(l.m_doubles, 24);
    EXPECT_EQ(l.m_triples, 4);
    EXPECT_EQ(l.m_homeRuns, 15);
    EXPECT_EQ(l.m_strikeouts, 111);
    EXPECT_EQ(l.m_walks, 50);
    EXPECT_EQ(l.m_battersFaced, 50 + 550 + 4);
    // Walks and hit batsmen cancel out, which leaves (560 - hits) / 3. The innings of a rating
    // line therefore depend on hits alone.
    EXPECT_EQ(l.m_innings, 139); // (604 - 4 - 50 - 143 + 10) / 3 = 139
}

// The overall flag wins over the hand: with it set, both values of the left flag give the overall
// line.
TEST(DeriveRatingLines, TheWorkLinesAreCopiesOfTheAskedLine) {
    struct CCase {
        bool left, overall;
        int line;
    };
    const CCase cases[] = {
        {false, false, RATING_LINE_VS_RIGHT},
        {true, false, RATING_LINE_VS_LEFT},
        {true, true, RATING_LINE_OVERALL},
        {false, true, RATING_LINE_OVERALL},
    };
    for (const CCase& c : cases) {
        // A plain starter and no park: a closer's role or a park would alter the work line, and it
        // would no longer equal its source.
        auto player = Pitcher({.280, 25, 4, 15, 100, 50, 5}, {.250, 20, 3, 12, 130, 40, 3});
        // Batting lines unlike the pitching lines, so that the two kinds of work line cannot stand
        // in for each other.
        SetBatting(player->m_battingRatings[RATING_LINE_VS_LEFT], {.200, 10, 1, 3, 150, 20, 1});
        SetBatting(player->m_battingRatings[RATING_LINE_VS_RIGHT], {.230, 12, 2, 5, 140, 25, 2});
        DeriveRatingLines(*player, c.left, c.overall, nullptr);
        // Comparing the raw bytes covers the derived fields as well as the inputs, so a field left
        // out of the copy shows up.
        EXPECT_EQ(Bytes(player->m_recentBatting), Bytes(player->m_battingRatings[c.line])) << c.line;
        EXPECT_EQ(Bytes(player->m_recentPitching), Bytes(player->m_pitchingRatings[c.line])) << c.line;
    }
}

// The sharpening belongs to the work line alone. Were it written into the stored rating lines, a
// second derivation would sharpen the already sharpened figures again.
TEST(DeriveRatingLines, ACloserPitchesSharperInHisWorkLineOnly) {
    auto closer = Pitcher(AVERAGE_LINE, {.250, 20, 3, 20, 100, 60, 3}, 'R', 3);
    DeriveRatingLines(*closer, false, false, nullptr);
    const CPitchingLine& work = closer->m_recentPitching;
    // The work line here is the vs-right one, so the untouched .250 is at hand to compare with.
    EXPECT_DOUBLE_EQ(work.m_avgAgainst, .250 * 0.9);
    EXPECT_EQ(work.m_homeRuns, 19);    // 20 x 0.95
    EXPECT_EQ(work.m_strikeouts, 105); // 100 x 1.05
    EXPECT_EQ(work.m_walks, 57);       // 60 x 0.95
    // Doubles are not among the sharpened figures and come through as they were.
    EXPECT_EQ(work.m_doubles, 20);
    EXPECT_DOUBLE_EQ(closer->m_pitchingRatings[RATING_LINE_VS_RIGHT].m_avgAgainst, .250);

    // Counts at the top of their fields stay there.
    auto strong = Pitcher(AVERAGE_LINE, {.250, 20, 3, 255, 65535, 255, 3}, 'R', 3);
    // 65535 x 1.05 is about 68812, more than 16 bits hold, so without a limit the strikeouts would
    // wrap to a small count. The home runs shrink, 255 x 0.95 = 242.25, and need no limit.
    DeriveRatingLines(*strong, false, false, nullptr);
    EXPECT_EQ(strong->m_recentPitching.m_strikeouts, 65535);
    EXPECT_EQ(strong->m_recentPitching.m_homeRuns, 242);

    // The same input in a starter's role must stay an exact copy, which ties the sharpening to the
    // role and not to the numbers.
    auto starter = Pitcher(AVERAGE_LINE, {.250, 20, 3, 20, 100, 60, 3}, 'R', 1);
    DeriveRatingLines(*starter, false, false, nullptr);
    EXPECT_EQ(Bytes(starter->m_recentPitching), Bytes(starter->m_pitchingRatings[RATING_LINE_VS_RIGHT]));
}

// The batter's hand picks the average and home run factors, while doubles and triples have one
// factor for both hands. Only the work line of the player's own kind is scaled.
TEST(DeriveRatingLines, AParkScalesTheWorkLineByTheBattersHand) {
    CPark park;
    // The expectations use entries 2 to 7, each with its own value, so a factor read from a
    // neighbouring entry gives a wrong figure. A factor scales by (factor + 100) / 200: 120 gives
    // 1.1 and 40 gives 0.7.
    const int16_t factors[PARK_FACTOR_COUNT] = {100, 100, 120, 140, 60, 160, 80, 40};
    std::memcpy(park.m_parkFactors, factors, sizeof factors);
    struct CCase {
        bool pitcher, left;
        double avg;
        int doubles, triples, homeRuns;
    };
    // From .300, 20 doubles, 5 triples, 20 home runs.
    const CCase cases[] = {
        {false, false, .330, 24, 4, 26}, // "AVG vs R" 120, 2B 140, 3B 60, "HR vs R" 160
        {false, true, .270, 24, 4, 14},  // "AVG vs L" 80, "HR vs L" 40
        {true, false, .330, 24, 4, 26},
        {true, true, .270, 24, 4, 14},
    };
    // Batter and pitcher get the same line on both sides, so a difference between left and right
    // can only come from the park.
    const CRatingLine line = {.300, 20, 5, 20, 100, 50, 5};
    for (const CCase& c : cases) {
        auto player = c.pitcher ? Pitcher(line, line) : Batter(line, line);
        DeriveRatingLines(*player, c.left, false, &park);
        if (c.pitcher) {
            const CPitchingLine& work = player->m_recentPitching;
            // .300 x 1.1 = .330 vs right and .300 x 0.9 = .270 vs left. The triples take 0.8 for
            // either hand: 5 x 0.8 = 4.
            EXPECT_DOUBLE_EQ(work.m_avgAgainst, c.avg);
            EXPECT_EQ(work.m_doubles, c.doubles);
            EXPECT_EQ(work.m_triples, c.triples);
            EXPECT_EQ(work.m_homeRuns, c.homeRuns);
            // A pitcher's batting work line stays a plain copy of its side, even with a park
            // given.
            EXPECT_EQ(Bytes(player->m_recentBatting), Bytes(player->m_battingRatings[c.left ? 1 : 2]));
        } else {
            const CBattingLine& work = player->m_recentBatting;
            EXPECT_DOUBLE_EQ(work.m_avg, c.avg);
            EXPECT_EQ(work.m_doubles, c.doubles);
            EXPECT_EQ(work.m_triples, c.triples);
            EXPECT_EQ(work.m_homeRuns, c.homeRuns);
            // The mirror check for a batter: his pitching work line must not be scaled.
            EXPECT_EQ(Bytes(player->m_recentPitching), Bytes(player->m_pitchingRatings[c.left ? 1 : 2]));
        }
    }

    // A damaged park (factors outside the editor's 1..200) scales like the nearest end;
    // a factor of 0 is a missing record and plays neutral.
    const int16_t damaged[PARK_FACTOR_COUNT] = {0, 0, -32768, 32767, 0, 300, 0, 0};
    // The average factor vs right is far below the range, while the doubles and home run factors
    // are above it, so one derivation tests both ends.
    std::memcpy(park.m_parkFactors, damaged, sizeof damaged);
    auto batter = Batter(line, line);
    DeriveRatingLines(*batter, false, false, &park);
    // -32768 counts as 1, which gives (1 + 100) / 200. Used as it stands it would make the average
    // hugely negative.
    EXPECT_DOUBLE_EQ(batter->m_recentBatting.m_avg, .300 * 101 / 200);
    // 32767 counts as 200: 20 x 300 / 200 = 30. The home runs reach the same 30 from a factor of
    // 300.
    EXPECT_EQ(batter->m_recentBatting.m_doubles, 30);
    EXPECT_EQ(batter->m_recentBatting.m_homeRuns, 30);

    // A park without a record (all factors 0) plays neutral.
    CPark unwritten;
    // Put through the formula, a factor of 0 would halve the figures, since (0 + 100) / 200 = 0.5.
    // Comparing with a derivation that has no park shows that it is left out instead.
    auto neutral = Batter(line, line);
    DeriveRatingLines(*neutral, false, false, &unwritten);
    auto noPark = Batter(line, line);
    DeriveRatingLines(*noPark, false, false, nullptr);
    EXPECT_DOUBLE_EQ(neutral->m_recentBatting.m_avg, noPark->m_recentBatting.m_avg);
    EXPECT_EQ(neutral->m_recentBatting.m_doubles, noPark->m_recentBatting.m_doubles);
    EXPECT_EQ(neutral->m_recentBatting.m_homeRuns, noPark->m_recentBatting.m_homeRuns);
}

// Every factor a park may hold scales exactly as (factor + 100) / 200 worked out on the spot,
// the damaged ones as the nearest end of 1..200, and 0 not at all.
TEST(DeriveRatingLines, EveryParkFactorScalesAsItsQuotient) {
    const CRatingLine line = {.300, 20, 5, 20, 100, 50, 5};
    // The out-of-range values come first: below, just below, the missing-record 0, just above and
    // far above. The loop then adds the whole valid range.
    std::vector<int> stored = {-32768, -1, 0, 201, 32767};
    for (int factor = 1; factor <= 200; ++factor)
        stored.push_back(factor);
    for (const int factor : stored) {
        SCOPED_TRACE(factor);
        CPark park;
        // Gives all entries the same factor, so this test does not depend on which entry belongs
        // to which figure.
        for (int16_t& f : park.m_parkFactors)
            f = static_cast<int16_t>(factor);
        auto batter = Batter(line, line);
        DeriveRatingLines(*batter, false, false, &park);
        // The 0 has to be picked out before the clamp, which would otherwise turn it into 1 and
        // scale by 0.505.
        const double scale = factor == 0 ? 1.0 : (std::clamp(factor, 1, 200) + 100) / 200.0;
        const CBattingLine& work = batter->m_recentBatting;
        // Plain equality on a double, with no tolerance: however the scale is obtained, it must be
        // the very same double as this quotient.
        EXPECT_EQ(work.m_avg, .300 * scale);
        EXPECT_EQ(work.m_doubles, RoundToInt(20 * scale));
        EXPECT_EQ(work.m_triples, RoundToInt(5 * scale));
        EXPECT_EQ(work.m_homeRuns, RoundToInt(20 * scale));
    }
}

// Lines kept from an earlier derivation must give what working them out again gives, whatever
// byte of the player changed since: each case derives once (the kept lines), changes one
// byte, derives again, and compares every byte with a copy derived with nothing kept.
TEST(DeriveRatingLines, KeptLinesGiveTheLinesWorkedOutAgainAfterAnyChangedByte) {
    // The test copies whole players with memcpy and flips single bytes in them, which C++ defines
    // only for trivially copyable types.
    static_assert(std::is_trivially_copyable_v<CPlayer>);
    CPark park;
    const int16_t factors[PARK_FACTOR_COUNT] = {100, 100, 120, 140, 60, 160, 80, 40};
    std::memcpy(park.m_parkFactors, factors, sizeof factors);
    const CRatingLine other = {.310, 31, 2, 25, 90, 70, 2};
    // A batter, a right-handed starter, a left-handed closer and a damaged record, so that role,
    // hand and odd averages each take part in the comparison.
    std::unique_ptr<CPlayer> bases[] = {Batter(AVERAGE_LINE, other), Pitcher(AVERAGE_LINE, other, 'R', 1),
                                        Pitcher(other, AVERAGE_LINE, 'L', 3), std::make_unique<CPlayer>()};
    // A damaged record: any bytes, and an average that is not a number.
    const std::string bytes = RandomBytes(PLAYER_RECORD_SIZE, 11);
    std::memcpy(&bases[3]->Record(), bytes.data(), bytes.size());
    // Random bytes may not happen to form a NaN. It matters here because a NaN is unequal to
    // itself, so comparing inputs by value would behave differently from comparing their bytes.
    bases[3]->m_battingRatings[RATING_LINE_VS_LEFT].m_avg = std::numeric_limits<double>::quiet_NaN();
    const auto kept = std::make_unique<CPlayer>();
    const auto fresh = std::make_unique<CPlayer>();
    for (size_t c = 0; c < std::size(bases); ++c) {
        CPlayer& base = *bases[c];
        // Set last, over the random id of the damaged record, so that the four bases share one id
        // and each starts out where the lines of another may still be kept.
        base.m_id = 7;
        auto* changed = reinterpret_cast<unsigned char*>(kept.get());
        for (size_t at = 0; at < sizeof(CPlayer); ++at) {
            // Starts again from the base on each pass, so exactly one byte differs from the kept
            // derivation.
            std::memcpy(kept.get(), &base, sizeof(CPlayer));
            // Asks for vs left, while the derivations after the change ask for vs right. The work
            // lines thus have to move to another side even if the kept rating lines are still
            // good.
            DeriveRatingLines(*kept, true, false, &park);
            // The low bit and the high bit: counts, flags, signs and exponents all move.
            changed[at] ^= 0x81;
            // Copied after the change and before the second derivation, so both objects go into it
            // with identical bytes.
            std::memcpy(fresh.get(), kept.get(), sizeof(CPlayer));
            DeriveRatingLines(*kept, false, false, &park);
            // Must stand between the two derivations. Earlier, the first would have nothing kept
            // to test; later, the second could be served the very lines it is meant to check.
            ratingstest::ForgetDerivedLines();
            DeriveRatingLines(*fresh, false, false, &park);
            // An assertion, not an expectation: the loop runs once per byte of the player for each
            // base, and one broken field would otherwise report over and over.
            ASSERT_EQ(0, std::memcmp(kept.get(), fresh.get(), sizeof(CPlayer)))
                << "case " << c << ", byte " << at;
        }
    }
    // What is kept outlives the test, so it is dropped here to leave nothing for the tests that
    // run after it.
    ratingstest::ForgetDerivedLines();
}

// Ids side by side and far apart (a farm game's fillers sit from 10000 up) keep their own
// lines, and a second derivation of unchanged lines finds them kept (no change marked).
TEST(DeriveRatingLines, IdsFarApartKeepTheirOwnLines) {
    // Lines kept by an earlier test under one of these ids must not be found here.
    ratingstest::ForgetDerivedLines();
    const int ids[] = {1, 2, 64, 10000, 10001};
    std::vector<std::unique_ptr<CPlayer>> players;
    for (int id : ids) {
        // The remainders give each id its own average, doubles and home runs: id 64 gets .264, 32
        // and 23, and id 10000 gets .209, 23 and 14. Lines handed to the wrong id are therefore
        // visible.
        const CRatingLine own = {.200 + id % 97 / 1000.0, 20 + id % 13, 3, 10 + id % 17, 90, 40, 4};
        players.push_back(Batter(own, AVERAGE_LINE));
        players.back()->m_id = static_cast<int16_t>(id);
        DeriveStoredRatingLines(*players.back());
    }
    // A loop of its own, run after all the players are derived, so that a later id has had its
    // chance to displace the lines of an earlier one.
    for (const auto& player : players) {
        // Deriving lines anew moves the change mark, so an unmoved mark is the evidence that the
        // kept lines were used.
        const PlayerMark before = CurrentPlayerMark();
        DeriveStoredRatingLines(*player);
        EXPECT_EQ(CurrentPlayerMark(), before) << "id " << player->m_id << " worked out again";
    }
    // Kept apart from the loop above because it forgets the lines on each pass, which would make
    // that loop's check for kept lines fail.
    for (const auto& player : players) {
        // The copy has the same id and inputs, so with nothing kept it is worked out from its own
        // split lines and gives the reference bytes.
        CPlayer fresh = *player;
        ratingstest::ForgetDerivedLines();
        DeriveStoredRatingLines(fresh);
        EXPECT_EQ(0, std::memcmp(&fresh, player.get(), sizeof(CPlayer))) << "id " << player->m_id;
    }
    ratingstest::ForgetDerivedLines();
}

// Lines found derived by mark are taken as they are only for the same object, unchanged
// beyond its play state, inside a bulk run; any other way they are derived again.
TEST(DeriveRatingLines, ByMarkDerivesAgainWhateverMayHaveChanged) {
    // What happens between the first derivation by mark and the second. The first three steps take
    // place inside the bulk run, the last one after it has ended.
    enum class EStep { PLAY_STATE_MARK, MARKED_CHANGE, OTHER_OBJECT, UNTRUSTED_CHANGE };
    struct CCase {
        const char* name;
        EStep step;
    };
    const CCase cases[] = {
        {"a play-state mark keeps them", EStep::PLAY_STATE_MARK},
        {"a marked change", EStep::MARKED_CHANGE},
        {"another object of the id", EStep::OTHER_OBJECT},
        {"a change outside a bulk run", EStep::UNTRUSTED_CHANGE},
    };
    // Differs from AVERAGE_LINE in each figure, so lines wrongly taken over from before the change
    // cannot match the fresh ones.
    const CRatingLine changed = {.330, 35, 6, 30, 70, 80, 2};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        ratingstest::ForgetDerivedLines();
        std::unique_ptr<CPlayer> player = Batter(AVERAGE_LINE, AVERAGE_LINE);
        player->m_id = 12;
        std::unique_ptr<CPlayer> other = Batter(changed, AVERAGE_LINE);
        // The same id in a different object with other ratings: an id alone must not be enough to
        // take the lines over.
        other->m_id = 12;
        // The object whose second derivation is checked. Only the other-object step points it
        // elsewhere.
        CPlayer* derived = player.get();
        {
            // Marks are relied on for as long as this object lives, so the enclosing block is the
            // bulk run and its closing brace ends it.
            const CTrustedPlayerMarks trusted;
            DeriveStoredRatingLinesByMark(*player);
            switch (c.step) {
            case EStep::PLAY_STATE_MARK:
                // Tells the marks of a change that does not touch the ratings, so the lines
                // derived a moment ago remain right.
                MarkPlayerPlayStateChanged(*player);
                break;
            case EStep::MARKED_CHANGE:
                SetBatting(player->m_battingRatings[RATING_LINE_VS_LEFT], changed);
                // The mark has to follow the write before the next derivation by mark. It is what
                // makes the lines count as out of date inside a bulk run.
                MarkPlayerChanged(*player);
                break;
            case EStep::OTHER_OBJECT:
                derived = other.get();
                break;
            case EStep::UNTRUSTED_CHANGE:
                break;
            }
            if (c.step != EStep::UNTRUSTED_CHANGE)
                DeriveStoredRatingLinesByMark(*derived);
        }
        if (c.step == EStep::UNTRUSTED_CHANGE) {
            // Written without a mark on purpose: outside a bulk run the derivation has to notice
            // the new ratings by itself.
            SetBatting(player->m_battingRatings[RATING_LINE_VS_LEFT], changed);
            DeriveStoredRatingLinesByMark(*player);
        }
        // The reference is a copy of whichever object was derived last, worked out again with
        // nothing kept.
        CPlayer fresh = *derived;
        ratingstest::ForgetDerivedLines();
        DeriveStoredRatingLines(fresh);
        EXPECT_EQ(0, std::memcmp(&fresh, derived, sizeof(CPlayer)));
    }
    ratingstest::ForgetDerivedLines();
}

#ifndef NDEBUG
// A change the marks were not told of is caught where the lines would be taken as they are.
TEST(DeriveRatingLinesDeathTest, ByMarkCatchesAnUnmarkedChange) {
    ratingstest::ForgetDerivedLines();
    std::unique_ptr<CPlayer> player = Batter(AVERAGE_LINE, AVERAGE_LINE);
    player->m_id = 12;
    // The statement runs in a child process, so the player of this process keeps his 18 home runs.
    // Inside a bulk run the second call would take the lines over, and the unmarked write is what
    // it has to catch.
    EXPECT_DEATH(
        {
            const CTrustedPlayerMarks trusted;
            DeriveStoredRatingLinesByMark(*player);
            player->m_battingRatings[RATING_LINE_VS_LEFT].m_homeRuns = 40;
            DeriveStoredRatingLinesByMark(*player);
        },
        "Player 12 was changed without a change mark");
    ratingstest::ForgetDerivedLines();
}
#endif

// ---- Component ERA -------------------------------------------------------------------------

TEST(ComponentEra, FromTheSeasonBlockOverWholeInnings) {
    // The component ERA divides by the 9 whole innings and leaves out the 2 thirds, unlike the
    // plain ERA below.
    CPlayer player;
    CSeasonPitchingLine& b = player.m_previousSeasonPitching;
    b.m_hits = 10;
    b.m_homeRuns = 2;
    b.m_walks = 3;
    b.m_hitBatsmen = 1;
    b.m_battersFaced = 40;
    b.m_innings = 9;
    b.m_thirds = 2;
    RecomputePreviousPitchingFigures(player);
    EXPECT_NEAR(b.m_componentEra, 5.72446, 1e-9);

    // Thirds alone: the ERA is computed, the component ERA keeps its value.
    b.m_innings = 0;
    // With only a third pitched, the ERA is 1 x 9 / 0.333 = 27.027, while the component ERA has no
    // whole inning to divide by.
    b.m_thirds = 1;
    b.m_earnedRuns = 1;
    // A value the formula is not about to produce, so finding it afterwards shows that the field
    // was not written.
    b.m_componentEra = 1.25;
    RecomputePreviousPitchingFigures(player);
    EXPECT_NEAR(b.m_era, 27.027, 1e-3);
    EXPECT_EQ(b.m_componentEra, 1.25);

    // Innings without batters faced (a damaged block): no division, the value stays.
    b.m_innings = 5;
    // The other divisor of the component ERA. Both have to be above 0 before the old value is
    // replaced.
    b.m_battersFaced = 0;
    RecomputePreviousPitchingFigures(player);
    EXPECT_EQ(b.m_componentEra, 1.25);
}

// A rating line gets NO_INNINGS_ERA where a season block keeps its old value: the line is derived
// anew, so an old figure would mean nothing there.
TEST(ComponentEra, RatingsWithoutAnInningGive99) {
    struct CCase {
        int hits;
        bool finite;
    };
    // Innings = round((560 - hits) / 3): 558 hits still leave one.
    const CCase cases[] = {{558, true}, {559, false}, {560, false}, {700, false}, {2000, false}};
    for (const CCase& c : cases) {
        // An average above 1 is allowed here: the cap of .45 belongs to batting lines, and a
        // pitcher's hits are not held at 550.
        const double avg = c.hits / 550.0;
        auto pitcher = Pitcher({avg, 20, 3, 10, 100, 0, 0}, {avg, 20, 3, 10, 100, 0, 0});
        DeriveRatingLines(*pitcher, true, true, nullptr);
        const CPitchingLine& overall = pitcher->m_pitchingRatings[RATING_LINE_OVERALL];
        EXPECT_EQ(overall.m_hits, std::min(c.hits, 65535)) << c.hits;
        if (c.finite) {
            EXPECT_EQ(overall.m_innings, 1);
            EXPECT_NEAR(overall.m_era, 5913.43, 0.01); // the formula, however large
        } else {
            EXPECT_EQ(overall.m_innings, 0);
            EXPECT_EQ(overall.m_era, NO_INNINGS_ERA);
        }
    }
    // The counts of the season case with no batters faced, given straight to the formula: the
    // function answers with the fallback, and keeping an old value is left to its caller.
    EXPECT_EQ(ComputeComponentEra(10, 2, 3, 1, 0, 9), NO_INNINGS_ERA);
}

// A player who is not a pitcher goes through the same derivation with full pitching lines, yet his
// stored ERA is left alone.
TEST(ComponentEra, OnlyAPitchersDerivedEraIsComputed) {
    auto batter = Batter(AVERAGE_LINE, AVERAGE_LINE);
    SetPitching(batter->m_pitchingRatings[RATING_LINE_VS_LEFT], AVERAGE_LINE);
    SetPitching(batter->m_pitchingRatings[RATING_LINE_VS_RIGHT], AVERAGE_LINE);
    batter->m_pitchingRatings[RATING_LINE_OVERALL].m_era = 7.5;
    DeriveRatingLines(*batter, true, true, nullptr);
    EXPECT_EQ(batter->m_pitchingRatings[RATING_LINE_OVERALL].m_era, 7.5);
}

// ---- Grades --------------------------------------------------------------------------------

TEST(GradeFromEra, BandsOfTheWorkLinesEra) {
    struct CCase {
        double era;
        int grade;
    };
    // A limit belongs to the worse grade: 1.99 is still 10 and 2.0 is already 9. NaN and infinity
    // grade 10 like a negative ERA, whereas the 99 of a line without innings grades 0.
    const CCase cases[] = {{-1, 10},
                           {0, 10},
                           {1.99, 10},
                           {2.0, 9},
                           {2.49, 9},
                           {2.5, 8},
                           {2.9, 7},
                           {3.5, 6},
                           {4.1, 5},
                           {4.7, 4},
                           {5.0, 3},
                           {5.6, 2},
                           {6.2, 1},
                           {6.79, 1},
                           {6.8, 0},
                           {99.0, 0},
                           {std::numeric_limits<double>::quiet_NaN(), 10},
                           {std::numeric_limits<double>::infinity(), 10}};
    for (const CCase& c : cases) {
        CPlayer player;
        // The grade is read from the work line, so a caller has to derive the wanted line first.
        player.m_recentPitching.m_era = c.era;
        GradeFromEra(player);
        EXPECT_EQ(player.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA], c.grade) << c.era;
    }
}

TEST(ComputeGradesFromRatings, BandsOfTheOverallLines) {
    struct CCase {
        bool pitching;
        int kind;
        double value;
        int grade;
    };
    // Batting and pitching grades run in opposite directions over the same limits: an average of
    // .350 is a 5 for a batter and a 1 for a pitcher, and 160 strikeouts are a 1 for a batter and
    // a 5 for a pitcher.
    const CCase cases[] = {
        {false, GRADE_AVERAGE, .199, 1},   {false, GRADE_AVERAGE, .200, 2},
        {false, GRADE_AVERAGE, .349, 4},   {false, GRADE_AVERAGE, .350, 5},
        {false, GRADE_DOUBLES, 10, 1},     {false, GRADE_DOUBLES, 44, 5},
        {false, GRADE_TRIPLES, 3, 2},      {false, GRADE_HOME_RUNS, 24, 4},
        {false, GRADE_WALKS, 95, 4},       {false, GRADE_STRIKEOUTS, 160, 1},
        {false, GRADE_STRIKEOUTS, 159, 2}, {false, GRADE_STRIKEOUTS, 39, 5},
        {true, GRADE_AVERAGE, .350, 1},    {true, GRADE_AVERAGE, .349, 2},
        {true, GRADE_AVERAGE, .199, 5},    {true, GRADE_DOUBLES, 44, 1},
        {true, GRADE_DOUBLES, 10, 5},      {true, GRADE_TRIPLES, 5, 3},
        {true, GRADE_HOME_RUNS, 8, 4},     {true, GRADE_WALKS, 23, 5},
        {true, GRADE_STRIKEOUTS, 39, 1},   {true, GRADE_STRIKEOUTS, 160, 5},
    };
    for (const CCase& c : cases) {
        CPlayer player;
        CBattingLine& batting = player.m_battingRatings[RATING_LINE_OVERALL];
        CPitchingLine& pitching = player.m_pitchingRatings[RATING_LINE_OVERALL];
        // Used by the count kinds only. For an average it cuts down to 0 and is not read.
        const int count = static_cast<int>(c.value);
        switch (c.kind) {
        case GRADE_AVERAGE:
            // Both overall lines get the value, so one setup serves a batting case and a pitching
            // case. The flag only chooses which grades are looked at.
            batting.m_avg = pitching.m_avgAgainst = c.value;
            break;
        case GRADE_DOUBLES:
            batting.m_doubles = pitching.m_doubles = static_cast<uint8_t>(count);
            break;
        case GRADE_TRIPLES:
            batting.m_triples = pitching.m_triples = static_cast<uint8_t>(count);
            break;
        case GRADE_HOME_RUNS:
            batting.m_homeRuns = pitching.m_homeRuns = static_cast<uint8_t>(count);
            break;
        case GRADE_STRIKEOUTS:
            batting.m_strikeouts = pitching.m_strikeouts = static_cast<uint16_t>(count);
            break;
        case GRADE_WALKS:
            batting.m_walks = pitching.m_walks = static_cast<uint8_t>(count);
            break;
        }
        ComputeGradesFromRatings(player);
        const uint8_t* grades = c.pitching ? player.m_pitchingGrades : player.m_battingGrades;
        EXPECT_EQ(grades[c.kind], c.grade)
            << (c.pitching ? "pitching " : "batting ") << c.kind << " " << c.value;
    }
}

// Grading from the split lines gives what deriving the lines and grading them gives, for
// either hand and damaged averages, and leaves every rating line as it was.
TEST(ComputeGradesFromSplitRatings, GradesAsTheDerivedLinesWithoutDerivingThem) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct CCase {
        char throws;
        double leftAverage;
        double rightAverage;
    };
    // The cases cover both throwing hands, a NaN, and a pair whose mean is above the batting cap
    // of .45.
    const CCase cases[] = {{'R', .280, .310}, {'L', .240, .190}, {'L', nan, .350}, {'R', .500, .520}};
    for (const CCase& c : cases) {
        CPlayer player;
        player.m_throws = c.throws;
        SetBatting(player.m_battingRatings[RATING_LINE_VS_LEFT], {c.leftAverage, 30, 3, 12, 120, 60, 4});
        SetBatting(player.m_battingRatings[RATING_LINE_VS_RIGHT], {c.rightAverage, 41, 6, 25, 95, 81, 4});
        // The averages change sides for pitching, so the NaN case tests a damaged vs-left batting
        // line and a damaged vs-right pitching line together.
        SetPitching(player.m_pitchingRatings[RATING_LINE_VS_LEFT], {c.rightAverage, 20, 2, 9, 170, 33, 3});
        SetPitching(player.m_pitchingRatings[RATING_LINE_VS_RIGHT], {c.leftAverage, 28, 5, 14, 120, 50, 3});
        CPlayer derived = player;
        // The long way round, on a copy of its own: derive the overall lines, then grade them. It
        // gives the reference for the shortcut.
        DeriveStoredRatingLines(derived);
        ComputeGradesFromRatings(derived);

        CPlayer graded = player;
        ComputeGradesFromSplitRatings(graded);
        // A grade is one byte, so GRADE_KINDS is also the number of bytes to compare.
        EXPECT_EQ(0, std::memcmp(graded.m_battingGrades, derived.m_battingGrades, GRADE_KINDS)) << c.throws;
        EXPECT_EQ(0, std::memcmp(graded.m_pitchingGrades, derived.m_pitchingGrades, GRADE_KINDS)) << c.throws;
        EXPECT_EQ(0, std::memcmp(graded.m_battingTalent, derived.m_battingTalent, GRADE_KINDS));
        EXPECT_EQ(0, std::memcmp(graded.m_pitchingTalent, derived.m_pitchingTalent, GRADE_KINDS));
        // Checked against the untouched player, not the derived copy: the shortcut must not leave
        // an overall line behind.
        EXPECT_EQ(
            0, std::memcmp(graded.m_battingRatings, player.m_battingRatings, sizeof player.m_battingRatings));
        EXPECT_EQ(0, std::memcmp(graded.m_pitchingRatings, player.m_pitchingRatings,
                                 sizeof player.m_pitchingRatings));
    }
}

TEST(ComputeGradesFromRatings, TalentsStartAsTheGradesButAPitchersTriples) {
    CPlayer player;
    SetBatting(player.m_battingRatings[RATING_LINE_OVERALL], {.310, 40, 7, 30, 50, 90, 0});
    SetPitching(player.m_pitchingRatings[RATING_LINE_OVERALL], {.240, 15, 1, 10, 150, 30, 0});
    // Not a grade from 1 to 5, so if it is still there afterwards it was kept and not computed.
    player.m_pitchingTalent[GRADE_TRIPLES] = 9;
    ComputeGradesFromRatings(player);
    const uint8_t batting[GRADE_KINDS] = {4, 4, 4, 4, 4, 4};
    const uint8_t pitching[GRADE_KINDS] = {4, 4, 5, 4, 4, 4};
    EXPECT_EQ(0, std::memcmp(player.m_battingGrades, batting, GRADE_KINDS));
    EXPECT_EQ(0, std::memcmp(player.m_battingTalent, batting, GRADE_KINDS));
    EXPECT_EQ(0, std::memcmp(player.m_pitchingGrades, pitching, GRADE_KINDS));
    // Checked one by one, since the talents differ from the grades at triples: the grade is 5
    // there while the talent keeps its 9.
    EXPECT_EQ(player.m_pitchingTalent[GRADE_AVERAGE], 4);
    EXPECT_EQ(player.m_pitchingTalent[GRADE_TRIPLES], 9);
    EXPECT_EQ(player.m_pitchingTalent[GRADE_WALKS], 4);
}

TEST(ComputeRatingGrades, DisplayGradesLandInTheirRecordBytes) {
    auto player = Batter({.250, 14, 2, 10, 95, 30, 0}, {.350, 56, 10, 40, 0, 120, 0});
    player->m_throws = 'R';
    SetPitching(player->m_pitchingRatings[RATING_LINE_VS_LEFT], {.200, 56, 0, 40, 190, 0, 0});
    SetPitching(player->m_pitchingRatings[RATING_LINE_VS_RIGHT], {.300, 0, 10, 0, 95, 120, 0});
    // Values that no input here would grade to. They show that the neighbouring bytes of the two
    // groups are not overwritten.
    player->m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA] = 77;
    player->m_pitchingDisplayGrades[13] = 66;
    ComputeRatingGrades(*player);
    // The offsets below count from the start of the record, so this also pins where the grades sit
    // in a saved player, not just their order in memory.
    const std::string bytes = Bytes(player->Record());
    // Goes through uint8_t because char may be signed, in which case a grade above 127 would come
    // out negative.
    auto at = [&](int offset) { return static_cast<int>(static_cast<uint8_t>(bytes[offset])); };

    // Batting vs right (2011): .350 -> 8; 56 doubles -> 10; 10 triples -> 10; 40 home runs
    // -> 10; no strikeouts -> 10; 120 walks -> 10.
    const int vsRight[] = {8, 10, 10, 10, 10, 10};
    // Overall (2017): .31667, 42 doubles, 7 triples, 30 home runs, 32 strikeouts, 90 walks.
    const int overall[] = {7, 8, 7, 8, 8, 8};
    // Vs left (2023): .250 -> 4; 14 -> 3 (2.5 up); 2 -> 2; 10 -> 3 (2.5 up); 95 -> 5; 30 -> 3 (2.5 up).
    const int vsLeft[] = {4, 3, 2, 3, 5, 3};
    for (int kind = 0; kind < GRADE_KINDS; ++kind) {
        EXPECT_EQ(at(2011 + kind), vsRight[kind]) << kind;
        // The means weigh vs right twice: doubles (14 + 2 x 56) / 3 = 42, and 42 / 5.6 = 7.5 goes
        // up to 8. Strikeouts take away from 10: 10 - 32 / 19 = 8.3 gives 8.
        EXPECT_EQ(at(2017 + kind), overall[kind]) << kind;
        EXPECT_EQ(at(2023 + kind), vsLeft[kind]) << kind;
    }
    // Pitching overall (2065) from .250 / 28 / 5 / 20 / 143 / 60 (a right-hander's plain
    // means); vs right (2071); vs left (2078). The ERA byte and byte 2077 stay.
    const int pitchingOverall[] = {6, 5, 5, 5, 8, 5};
    // For hits and walks allowed the scale is turned round: no doubles give 10, while 10 triples
    // and 120 walks give 0. Strikeouts count upwards, one per 19: 95 / 19 = 5.
    const int pitchingVsRight[] = {4, 10, 0, 10, 5, 0};
    // The opposite extremes of the vs-right line, so groups written to each other's place would be
    // noticed.
    const int pitchingVsLeft[] = {8, 0, 10, 0, 10, 10};
    for (int kind = 0; kind < GRADE_KINDS; ++kind) {
        // Strikeouts of 190 and 95 have a mean of 142.5, rounded to 143, and 143 / 19 = 7.5
        // becomes 8. The mean average, .250, gives 6.
        EXPECT_EQ(at(2065 + kind), pitchingOverall[kind]) << kind;
        EXPECT_EQ(at(2071 + kind), pitchingVsRight[kind]) << kind;
        EXPECT_EQ(at(2078 + kind), pitchingVsLeft[kind]) << kind;
    }
    // The ERA byte is not this function's to write. ComputeOverallValues fills it, from an ERA
    // that needs derived lines.
    EXPECT_EQ(at(2064), 77);
    EXPECT_EQ(at(2077), 66);
}

TEST(ComputeRatingGrades, CountGradesPassTenButTriplesAndStrikeoutsStopAtTwenty) {
    struct CCase {
        int kind;
        int count;
        int grade;
    };
    // Grades follow the count past 10: 60 / 5.6 = 10.7 gives 11, 255 / 5.6 gives 46 and 50 / 4 =
    // 12.5 gives 13. Triples grade one for one up to 20. Batting strikeouts fall from 10 and stop
    // at 0, at 190 or at 65535.
    const CCase cases[] = {
        {GRADE_DOUBLES, 60, 11},   {GRADE_DOUBLES, 255, 46},   {GRADE_TRIPLES, 25, 20},
        {GRADE_TRIPLES, 19, 19},   {GRADE_HOME_RUNS, 50, 13},  {GRADE_WALKS, 255, 21},
        {GRADE_STRIKEOUTS, 0, 10}, {GRADE_STRIKEOUTS, 190, 0}, {GRADE_STRIKEOUTS, 65535, 0},
    };
    for (const CCase& c : cases) {
        CRatingLine line = {.270, 0, 0, 0, 0, 0, 0};
        switch (c.kind) {
        case GRADE_DOUBLES:
            line.doubles = c.count;
            break;
        case GRADE_TRIPLES:
            line.triples = c.count;
            break;
        case GRADE_HOME_RUNS:
            line.homeRuns = c.count;
            break;
        case GRADE_WALKS:
            line.walks = c.count;
            break;
        default:
            line.strikeouts = c.count;
        }
        // With the same line on both sides the overall count equals the splits, so the three
        // groups must show one grade.
        auto player = Batter(line, line);
        ComputeRatingGrades(*player);
        for (int group : {BATTING_DISPLAY_VS_RIGHT, BATTING_DISPLAY_OVERALL, BATTING_DISPLAY_VS_LEFT})
            EXPECT_EQ(player->m_battingDisplayGrades[group + c.kind], c.grade) << c.kind << " " << c.count;
    }
}

// A pitcher's strikeouts grade one per 19 without a cap but the grade byte's: the same on
// both sides of the counts a byte holds.
TEST(ComputeRatingGrades, PitchingStrikeoutsPastAByteGradeAsBelowIt) {
    struct CCase {
        int strikeouts;
        int grade;
    };
    // 4845 / 19 is exactly 255, the largest grade a byte holds, and 5000 would give 263 and wrap
    // to 7 if not limited. 256 cut to a byte would be 0 strikeouts, so its grade of 13 shows that
    // the full count is used.
    const CCase cases[] = {{0, 0},    {94, 5},     {255, 13},   {256, 13},
                           {300, 16}, {4845, 255}, {5000, 255}, {65535, 255}};
    for (const CCase& c : cases) {
        const CRatingLine line = {.250, 0, 0, 0, c.strikeouts, 0, 0};
        auto pitcher = Pitcher(line, line);
        ComputeRatingGrades(*pitcher);
        for (int group : {PITCHING_DISPLAY_VS_RIGHT, PITCHING_DISPLAY_OVERALL, PITCHING_DISPLAY_VS_LEFT})
            EXPECT_EQ(pitcher->m_pitchingDisplayGrades[group + GRADE_STRIKEOUTS], c.grade) << c.strikeouts;
    }
}

TEST(ComputeRatingGrades, AveragesStayInsideZeroToTen) {
    struct CCase {
        double avg;
        int batting, pitching;
    };
    // A batter gains one grade per .025 above .150: .300 gives .150 / .025 = 6. A pitcher's grade
    // is 10 less that, so 4. Both are limited to 0..10 before they are stored in a byte, which -3
    // and 1.5 check.
    const CCase cases[] = {{0, 0, 10}, {.150, 0, 10}, {.300, 6, 4}, {.400, 10, 0}, {1.5, 10, 0}, {-3, 0, 10}};
    for (const CCase& c : cases) {
        const CRatingLine line = {c.avg, 0, 0, 0, 0, 0, 0};
        auto player = Batter(line, line);
        SetPitching(player->m_pitchingRatings[RATING_LINE_VS_LEFT], line);
        SetPitching(player->m_pitchingRatings[RATING_LINE_VS_RIGHT], line);
        ComputeRatingGrades(*player);
        // Reads a split group, whose average is not held at the batting cap of .45, so the limit
        // tested here is that of the grade itself.
        EXPECT_EQ(player->m_battingDisplayGrades[BATTING_DISPLAY_VS_LEFT + GRADE_AVERAGE], c.batting)
            << c.avg;
        EXPECT_EQ(player->m_pitchingDisplayGrades[PITCHING_DISPLAY_VS_LEFT + GRADE_AVERAGE], c.pitching)
            << c.avg;
    }
}

// Display grades come from the stored rating lines. Graded from the work line, a closer would look
// better than a starter with the same ratings.
TEST(ComputeRatingGrades, ACloserIsGradedOnHisOwnLines) {
    const CRatingLine line = {.250, 20, 3, 20, 100, 60, 3};
    auto closer = Pitcher(line, line, 'R', 3);
    auto starter = Pitcher(line, line, 'R', 1);
    ComputeRatingGrades(*closer);
    ComputeRatingGrades(*starter);
    // The 20 bytes are the ERA grade, three groups of six and the single byte between the last two
    // groups.
    EXPECT_EQ(0, std::memcmp(closer->m_pitchingDisplayGrades, starter->m_pitchingDisplayGrades, 20));
}

// ---- Overall values ------------------------------------------------------------------------

// The values after grades and values are computed as every caller does.
std::array<int, 12> Values(CPlayer& player) {
    // The grades have to come first: ComputeOverallValues reads display grades, such as the
    // average grade that lifts a low value, and would otherwise use stale ones.
    ComputeRatingGrades(player);
    ComputeOverallValues(player);
    std::array<int, 12> values{};
    for (int i = 0; i < 12; ++i)
        values[i] = player.m_overallValues[i];
    return values;
}

TEST(ComputeOverallValues, ABatterWorkedThrough) {
    // A shortstop: overall .29667 / 32 / 5 / 25 / 97 / 65; value 417 (offence 375, defence
    // 4 x 4, running 2 x 5 + 2 x 4, x 1.02), not a generated prospect: 334 discounted.
    auto shortstop = Batter({.270, 25, 3, 18, 110, 55, 0}, {.310, 35, 6, 28, 90, 70, 0}, 6);
    // The ratings are indexed by position code, 6 being his own position.
    shortstop->m_defense[6] = 4;
    // Speed and stealing give 2 x 5 + 2 x 4 = 18 and the defence 16, so the value is (375 + 16 +
    // 18) x 1.02 = 417.18, rounded to 417.
    shortstop->m_speed = 5;
    shortstop->m_stealing = 4;
    shortstop->m_age = 30;
    const uint8_t grades[GRADE_KINDS] = {4, 4, 3, 4, 3, 4};
    std::memcpy(shortstop->m_battingGrades, grades, sizeof grades);
    // Entry 8 is the sum of entries 0 and 7: 417 + 400 = 817. Entry 9 is the discounted value, and
    // entries 10 and 11 repeat entries 2 and 1.
    EXPECT_EQ(Values(*shortstop),
              (std::array<int, 12>{417, 363, 445, 375, 322, 402, 23, 400, 817, 334, 445, 363}));

    // A designated hitter below 340 with a poor average grade: no bonus, no defence; a
    // generated prospect keeps his value.
    auto hitter = Batter({.220, 15, 1, 8, 130, 30, 0}, {.240, 20, 2, 10, 120, 35, 0}, 10);
    hitter->m_defense[10] = 99; // passed balls, never defence
    hitter->m_speed = 2;
    hitter->m_stealing = 1;
    hitter->m_age = 22;
    // Turns off the discount seen with the shortstop, so entry 9 equals entry 0.
    hitter->m_isGeneratedProspect = 1;
    const uint8_t weak[GRADE_KINDS] = {2, 2, 1, 2, 2, 2};
    std::memcpy(hitter->m_battingGrades, weak, sizeof weak);
    // (251 offence + 2 x 2 + 2 x 1 running) x 0.95 = 244.15. The 99 in the passed-balls slot would
    // have been plain to see in this sum.
    EXPECT_EQ(Values(*hitter),
              (std::array<int, 12>{244, 227, 256, 251, 233, 263, 8, 214, 458, 244, 256, 227}));
}

TEST(ComputeOverallValues, AGoodAverageLiftsALowValue) {
    // A designated hitter without walks or power: offence 2.15 x hits / 550 x 400, x 0.95.
    // Average display grade 5 adds 25, grade 7 another 15, only below 340.
    struct CCase {
        double avg;
        int homeRuns;
        int value;
    };
    // The steps round one after another: 2.15 x 152 / 550 x 400 = 237.7 gives 238, x 0.95 gives
    // 226, and 25 more makes 251. In the third case 266 + 25 + 15 = 306.
    const CCase cases[] = {
        {.260, 0, 213},  // 143 hits: offence 224, grade 4
        {.276, 0, 251},  // 152 hits: offence 238 -> 226, grade 5
        {.326, 0, 306},  // 179 hits: offence 280 -> 266, grade 7
        {.400, 50, 487}, // 513 -> 487: no bonus from 340 up
    };
    for (const CCase& c : cases) {
        const CRatingLine line = {c.avg, 0, 0, c.homeRuns, 200, 0, 0};
        // Position 10 brings no defence, and no speed is set, so the value is the offence, its
        // factor and the bonus alone.
        auto player = Batter(line, line, 10);
        player->m_isGeneratedProspect = 1;
        EXPECT_EQ(Values(*player)[0], c.value) << c.avg;
    }
}

// Walks enter the offence through a quotient of hits by 550 in whole numbers. It is 0 for an
// ordinary line, so the walks change nothing there.
TEST(ComputeOverallValues, WalksCountOnlyFromFiveHundredFiftyHits) {
    for (double avg : {.200, .300, .450}) {
        int first = -1;
        for (int walks : {0, 50, 120, 255}) {
            const CRatingLine line = {avg, 30, 5, 20, 100, walks, 0};
            auto player = Batter(line, line);
            Values(*player);
            // The first pass, without walks, sets the figure that the passes with walks must
            // repeat.
            if (first < 0)
                first = player->m_overallValues[3];
            EXPECT_EQ(player->m_overallValues[3], first) << avg << " " << walks;
        }
    }
    // With 550 hits (an edited average of 1.0) the quotient becomes 1.
    const CRatingLine full = {1.0, 0, 0, 0, 0, 10, 0};
    auto player = Batter(full, full);
    Values(*player);
    // Entry 4 is a split's offence. The overall average would stop at .45, about 248 hits, and
    // never reach the quotient of 1. The 0.55 is the part that the walks add to the 1.55 + 0.6 of
    // the hits: 2.7 x 400 = 1080.
    EXPECT_EQ(player->m_overallValues[4], RoundToInt((1.55 + 0.55 + 0.6) * 400));
}

TEST(ComputeOverallValues, APitcherWorkedThrough) {
    // A right-handed starter: derived ERA 3.8568 (+20), walks and strikeout grades 6.
    auto starter = Pitcher({.250, 25, 3, 15, 120, 50, 5}, {.250, 25, 3, 15, 120, 50, 5}, 'R', 1);
    // A full season of work at the age of 28: entry 9 then equals entry 0, with nothing taken off.
    starter->m_previousSeasonPitching.m_gamesStarted = 30;
    starter->m_previousSeasonPitching.m_innings = 200;
    starter->m_age = 28;
    const uint8_t grades[GRADE_KINDS] = {3, 4, 2, 3, 4, 3};
    std::memcpy(starter->m_pitchingGrades, grades, sizeof grades);
    const std::array<int, 12> before = Values(*starter); // entries 3..6 are a batter's only
    EXPECT_EQ(before[0], 381);
    EXPECT_EQ(before[1], 168);
    EXPECT_EQ(before[2], 168);
    EXPECT_EQ(before[7], 281);
    // The sum of entries 0 and 7 again, 381 + 281, as for a batter.
    EXPECT_EQ(before[8], 662);
    EXPECT_EQ(before[9], 381);
    EXPECT_EQ(before[10], 168);
    EXPECT_EQ(before[11], 168);
    // An ERA of 3.8568 lies between the limits 3.5 and 4.1, hence 6. That it is filled here shows
    // that ComputeOverallValues derives and grades the ERA itself.
    EXPECT_EQ(starter->m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA], 6);

    // A left-handed closer with little work last season, 37 years old.
    auto closer = Pitcher({.270, 30, 4, 20, 100, 60, 5}, {.230, 22, 2, 12, 150, 45, 5}, 'L', 3);
    closer->m_age = 37;
    const uint8_t closerGrades[GRADE_KINDS] = {4, 3, 2, 4, 5, 3};
    std::memcpy(closer->m_pitchingGrades, closerGrades, sizeof closerGrades);
    // Marks the four entries that belong to batters, so the comparison below can show that a
    // pitcher's values leave them as they were.
    for (int i = 3; i <= 6; ++i)
        closer->m_overallValues[i] = static_cast<int16_t>(1000 + i);
    // Entries 9 to 11 are entries 0, 2 and 1 with 0.7 applied: 302 gives 211, 191 gives 134 and
    // 140 gives 98.
    EXPECT_EQ(Values(*closer),
              (std::array<int, 12>{302, 140, 191, 1003, 1004, 1005, 1006, 230, 532, 211, 134, 98}));
}

TEST(ComputeOverallValues, AVeryStrongPitcherStartsFromTheCap) {
    struct CCase {
        int role;
        int value;
    };
    // The cap of 500 is applied before the role factor, so role 2 ends at 500 x 0.65 = 325 and
    // role 3 at 500 x 0.75 = 375.
    const CCase cases[] = {{1, 500}, {2, 325}, {3, 375}};
    for (const CCase& c : cases) {
        // .100 allowed, no walks, no home runs: a derived ERA below 0.5.
        auto pitcher = Pitcher({.100, 5, 0, 0, 200, 0, 0}, {.100, 5, 0, 0, 200, 0, 0}, 'R', c.role);
        Values(*pitcher);
        // Derived again so that the work line read next is the overall one, whichever line the
        // calls before have left there.
        DeriveRatingLines(*pitcher, true, true, nullptr);
        EXPECT_LE(pitcher->m_recentPitching.m_era, 0.5);
        EXPECT_EQ(pitcher->m_overallValues[0], c.value) << c.role;
        EXPECT_EQ(pitcher->m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA], 10);
    }
}

TEST(ComputeOverallValues, AHopelessPitcherStillHasAValue) {
    // 560 hits allowed per 550 at-bats: ERA 99 (no innings), grade 0.
    // Walks and strikeout grades 0 leave the ERA's part alone.
    auto pitcher = Pitcher({560 / 550.0, 40, 8, 40, 0, 255, 5}, {560 / 550.0, 40, 8, 40, 0, 255, 5});
    // (560 - 560) / 3 leaves no innings, so the fallback ERA is what the value is worked out from.
    Values(*pitcher);
    EXPECT_EQ(pitcher->m_pitchingRatings[RATING_LINE_OVERALL].m_era, NO_INNINGS_ERA);
    EXPECT_EQ(pitcher->m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA], 0);
    // 11 / 99 x 51 = 5.67 gives 6, and 180 is added: 186. The fallback is a finite 99, so the
    // division still gives an ordinary number.
    EXPECT_EQ(pitcher->m_overallValues[0], RoundToInt(11 / 99.0 * 51) + 180);
}

TEST(ComputeGradeValue, PositionRoleAndAgeFactors) {
    struct CCase {
        bool pitcher;
        int positionOrRole;
        int age;
        int value;
    };
    // All grades 3: a batter's weights add to 55 (165), a pitcher's to 49 (147).
    const CCase cases[] = {
        {false, 6, 24, 340},                                          // 165 x 1.03 = 169.95 -> 170, doubled
        {false, 6, 26, 306},                                          // x 0.9
        {false, 6, 36, 260},                                          // x 0.9, x 0.85 (260.1)
        {false, 6, 39, 182},                                          // x 0.9, x 0.85, x 0.7
        {false, 10, 20, 324},                                         // 165 x 0.98 = 161.7 -> 162
        {false, 1, 20, 330},                                          // no factor
        {false, 99, 20, 330}, {true, 1, 20, 294}, {true, 2, 20, 206}, // 147 x 0.7 = 102.9 -> 103
        {true, 3, 20, 236},                                           // 147 x 0.8 = 117.6 -> 118
        {true, 0, 20, 294},
    };
    // Rounding comes before doubling: 161.7 becomes 162 and then 324, whereas doubling first would
    // give 323. The age factors come after that: 340 x 0.9 = 306, then 306 x 0.85 = 260.1.
    for (const CCase& c : cases) {
        CPlayer player;
        // Decides which code the player is judged by: the role for a pitcher, the position for a
        // batter. A code without a factor, such as role 0 or position 99, leaves the value as it
        // is.
        player.m_isPitcher = c.pitcher ? 1 : 0;
        if (c.pitcher)
            player.m_pitcherRole = static_cast<uint8_t>(c.positionOrRole);
        else
            player.m_position = static_cast<int16_t>(c.positionOrRole);
        player.m_age = static_cast<int16_t>(c.age);
        const uint8_t grades[GRADE_KINDS] = {3, 3, 3, 3, 3, 3};
        EXPECT_EQ(ComputeGradeValue(player, grades), c.value)
            << c.pitcher << " " << c.positionOrRole << " " << c.age;
    }
}

// ---- Position ratings ----------------------------------------------------------------------

TEST(GetPositionRating, AStoredRatingOrOneFromThePrimaryPosition) {
    struct CCase {
        int primary;
        int primaryRating;
        int asked;
        int storedThere;
        int rating;
    };
    // A position without a stored rating borrows from the primary one: usually one less than the
    // rating there, a flat 1 at first base for outfielders and designated hitters, and 0 where the
    // move is not allowed.
    const CCase cases[] = {
        {6, 4, 8, 0, 3},                     // a shortstop in centre field: his shortstop rating - 1
        {6, 4, 8, 2, 2},                     // a stored rating wins
        {2, 3, 3, 0, 2},                     // a catcher at first base
        {7, 4, 3, 0, 1},                     // an outfielder at first base
        {10, 0, 3, 0, 1},                    // a designated hitter at first base
        {1, 3, 3, 0, 0},                     // a pitcher at first base
        {3, 5, 4, 0, 0},                     // a first baseman at second base
        {2, 5, 9, 0, 0},                     // a catcher in right field
        {4, 5, 6, 0, 4},                     // a second baseman at shortstop
        {8, 5, 5, 0, 0},                     // a centre fielder at third base
        {9, 3, 7, 0, 2},                     // a right fielder in left field
        {6, 0, 4, 0, 0},                     // no rating at his own position: never -1
        {6, 4, 2, 0, 0},                     // nobody catches without a rating
        {6, 4, 1, 0, 0},  {200, 4, 8, 0, 0}, // a damaged primary position
        {-3, 4, 3, 0, 0}, {6, 4, 0, 0, 0},   // codes outside 1..9
        {6, 4, 10, 0, 0}, {6, 4, 11, 0, 0},  {6, 4, -1, 0, 0},
    };
    for (const CCase& c : cases) {
        CPlayer player;
        player.m_position = static_cast<int16_t>(c.primary);
        // Keeps the setup inside the array for the damaged codes. Those cases are about the
        // function's own range check.
        if (c.primary >= 1 && c.primary <= 10)
            player.m_defense[c.primary] = static_cast<uint8_t>(c.primaryRating);
        // Leaves out the primary position, whose rating was just set and would be overwritten by
        // the table's 0.
        if (c.asked >= 1 && c.asked <= 9 && c.asked != c.primary)
            player.m_defense[c.asked] = static_cast<uint8_t>(c.storedThere);
        // Written last, over the designated hitter's slot too. Read as a rating it would give 39
        // or 40, which none of the cases expects.
        player.m_defense[10] = 40; // passed balls
        EXPECT_EQ(GetPositionRating(player, c.asked), c.rating) << c.primary << " at " << c.asked;
    }
}

// ---- Last games ----------------------------------------------------------------------------

TEST(ComputeRecentBatting, SumsTheLastGamesLogged) {
    CPlayer player;
    // Hits and runs batted in differ from game to game, so the totals show which games were
    // summed: the last three have 2 + 3 + 4 = 9 hits and 3 + 4 + 5 = 12 runs batted in.
    for (int i = 0; i < 5; ++i) {
        CBattingLogEntry& game = player.m_battingLog[i];
        game.m_atBats = static_cast<uint8_t>(4);
        game.m_hits = static_cast<uint8_t>(i);
        game.m_homeRuns = static_cast<uint8_t>(i % 2);
        game.m_rbi = static_cast<uint8_t>(i + 1);
        // Logged, but not among the figures that are summed: the line's doubles are expected to be
        // 0.
        game.m_doubles = 1;
    }
    player.m_battingLog[5].m_atBats = 100; // past the count: never read
    player.m_battingLogCount = 5;
    // A leftover in the line. It has to be gone after the call, which shows that the whole line is
    // cleared and not only the summed fields.
    player.m_recentBatting.m_walks = 9;

    struct CCase {
        int games, atBats, hits, homeRuns, rbi;
    };
    // Asking for more games than are logged gives all 5, and asking for none or a negative number
    // gives an empty line.
    const CCase cases[] = {{3, 12, 9, 1, 12},   {1, 4, 4, 0, 5}, {5, 20, 10, 2, 15},
                           {50, 20, 10, 2, 15}, {0, 0, 0, 0, 0}, {-4, 0, 0, 0, 0}};
    for (const CCase& c : cases) {
        ComputeRecentBatting(player, c.games);
        const CBattingLine& line = player.m_recentBatting;
        EXPECT_EQ(line.m_atBats, c.atBats) << c.games;
        EXPECT_EQ(line.m_hits, c.hits) << c.games;
        EXPECT_EQ(line.m_homeRuns, c.homeRuns) << c.games;
        EXPECT_EQ(line.m_rbi, c.rbi) << c.games;
        EXPECT_EQ(line.m_walks, 0);
        EXPECT_EQ(line.m_doubles, 0);
        // Without at-bats the average is set to 0 and nothing is divided.
        EXPECT_DOUBLE_EQ(line.m_avg, c.atBats > 0 ? double(c.hits) / c.atBats : 0.0);
    }

    // Counts outside the log: none, or the whole log.
    for (int32_t count : {-7, 0, 201, 100000}) {
        // The count comes from the record and may be damaged. One beyond the log has to be limited
        // to the log's length, or entries past its end would be read.
        player.m_battingLogCount = count;
        ComputeRecentBatting(player, 1000);
        // The whole log now takes in entry 5 as well, so its 100 at-bats join the 20 of the first
        // five games.
        EXPECT_EQ(player.m_recentBatting.m_atBats, count > 0 ? 20 + 100 : 0) << count;
    }
}

TEST(ComputeRecentPitching, CarriesThirdsAndCountsDecisions) {
    CPlayer player;
    // Filled by position. Decision 1 is a win, 2 a loss, 3 a save and 0 none.
    const CPitchingLogEntry games[] = {
        // innings, thirds, hits, runs, earned runs, walks, strikeouts, decision
        {9, 0, 5, 1, 1, 2, 8, 1, 0, 0, 0, 0, 1},
        {6, 2, 7, 4, 3, 3, 5, 2, 0, 0, 0, 0, 1},
        {1, 1, 1, 0, 0, 0, 2, 3, 0, 0, 0, 0, 0},
        {0, 2, 2, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0},
    };
    std::memcpy(player.m_pitchingLog, games, sizeof games);
    player.m_pitchingLogCount = 4;

    ComputeRecentPitching(player, 3);
    const CPitchingLine& line = player.m_recentPitching;
    EXPECT_EQ(line.m_innings, 8); // 6 + 1 + 0, 2 + 1 + 2 thirds = 1 inning and 2 thirds
    EXPECT_EQ(line.m_thirds, 2);
    EXPECT_EQ(line.m_earnedRuns, 5);
    EXPECT_EQ(line.m_walks, 4);
    EXPECT_EQ(line.m_strikeouts, 7);
    // The win belongs to the first game, which lies outside the last three.
    EXPECT_EQ(line.m_wins, 0);
    EXPECT_EQ(line.m_losses, 1);
    EXPECT_EQ(line.m_saves, 1);
    // The two thirds count as 0.6666 of an inning, so the divisor is 8.6666.
    EXPECT_DOUBLE_EQ(line.m_era, 5 * 9.0 / (8 + 2 * 0.3333));

    ComputeRecentPitching(player, 130);
    // All four games: 16 innings and 5 thirds, which carry one inning over and leave 2 thirds.
    EXPECT_EQ(player.m_recentPitching.m_innings, 17);
    EXPECT_EQ(player.m_recentPitching.m_wins, 1);

    // Thirds alone: no ERA.
    ComputeRecentPitching(player, 1);
    EXPECT_EQ(player.m_recentPitching.m_innings, 0);
    EXPECT_EQ(player.m_recentPitching.m_thirds, 2);
    // Needs a whole inning, although 2 earned runs came in: the season figures below do work out
    // an ERA from thirds alone.
    EXPECT_EQ(player.m_recentPitching.m_era, 0.0);

    player.m_pitchingLogCount = -1;
    ComputeRecentPitching(player, 5);
    // The line still held the game summed just before, so equality with an empty line shows that
    // it is cleared even when no game is read.
    EXPECT_EQ(Bytes(player.m_recentPitching), Bytes(CPitchingLine{}));
}

// ---- Season figures ------------------------------------------------------------------------

TEST(RecomputeSeasonBattingFigures, ASeasonBlockWorkedThrough) {
    CPlayer player;
    CSeasonBattingLine& b = player.m_previousSeasonBatting;
    b.m_atBats = 500;
    b.m_hits = 150;
    b.m_doubles = 30;
    b.m_triples = 5;
    b.m_homeRuns = 20;
    b.m_walks = 60;
    b.m_intentionalWalks = 5;
    b.m_hitByPitch = 5;
    b.m_sacFlies = 4;
    b.m_sacHits = 2;
    b.m_catcherInterference = 1;
    b.m_stolenBases = 20;
    b.m_caughtStealing = 5;
    b.m_groundedIntoDoublePlays = 10;
    // Gives the current season the same counts, so one call is checked on both blocks.
    player.m_seasonBatting = b;
    RecomputeSeasonBattingFigures(player);
    for (const CSeasonBattingLine* block : {&player.m_seasonBatting, &player.m_previousSeasonBatting}) {
        // 500 + 60 + 5 + 4 + 2 + 1. The 5 intentional walks are already among the 60 and are not
        // added again.
        EXPECT_EQ(block->m_plateAppearances, 572);
        EXPECT_EQ(block->m_totalBases, 250);
        EXPECT_EQ(block->m_extraBaseHits, 55);
        EXPECT_DOUBLE_EQ(block->m_avg, 0.3);
        EXPECT_DOUBLE_EQ(block->m_slg, 0.5);
        // 150 hits, 60 walks, 5 hit-by-pitch, 4 sacrifice flies and 1 interference make 220.
        EXPECT_DOUBLE_EQ(block->m_obp, 220.0 / 572); // with interference and sacrifice flies
        EXPECT_DOUBLE_EQ(block->m_runsCreated, 99.85553662691653);
        // 27 x 99.8555 / 371, where 371 is 350 at-bats without a hit, 5 caught stealing, 10 double
        // plays and 6 sacrifices.
        EXPECT_DOUBLE_EQ(block->m_runsCreatedPer27, 7.26711452540902);
        EXPECT_DOUBLE_EQ(block->m_isolatedPower, 0.2);
        // (250 bases + 60 walks + 5 hit-by-pitch + 20 steals) / (350 + 5 + 10 outs) = 335 / 365.
        EXPECT_DOUBLE_EQ(block->m_totalAverage, 0.9178082191780822);
        // A percentage, not a fraction: 20 of 25 attempts.
        EXPECT_DOUBLE_EQ(block->m_stolenBasePct, 80.0);
        EXPECT_DOUBLE_EQ(block->m_ops, 0.8846153846153846);
    }
}

TEST(RecomputeSeasonBattingFigures, FiguresWithoutADivisorKeepTheirValue) {
    CPlayer player;
    CSeasonBattingLine& b = player.m_seasonBatting;
    // One value for all the fields that have a divisor, so a field that was recomputed stands out
    // from one that was kept.
    b.m_avg = b.m_slg = b.m_obp = b.m_runsCreated = b.m_runsCreatedPer27 = 0.75;
    b.m_totalAverage = b.m_stolenBasePct = 0.75;
    b.m_sacFlies = 2; // a plate appearance, but nothing in the runs-created divisor
    RecomputeSeasonBattingFigures(player);
    EXPECT_EQ(b.m_plateAppearances, 2);
    EXPECT_EQ(b.m_avg, 0.75);
    EXPECT_EQ(b.m_slg, 0.75);
    EXPECT_EQ(b.m_obp, 1.0);
    EXPECT_EQ(b.m_runsCreated, 0.75);
    EXPECT_EQ(b.m_runsCreatedPer27, 0.75);
    EXPECT_EQ(b.m_totalAverage, 0.75);
    EXPECT_EQ(b.m_stolenBasePct, 0.75);
    // Differences and sums have no divisor and are always worked out, from kept values if need be:
    // .75 - .75 here, and 1.0 + .75 for the OPS.
    EXPECT_EQ(b.m_isolatedPower, 0.0);
    EXPECT_EQ(b.m_ops, 1.75);

    // A perfect season: no outs, so no RC/27 and no total average.
    b.m_atBats = b.m_hits = 3;
    RecomputeSeasonBattingFigures(player);
    EXPECT_EQ(b.m_avg, 1.0);
    EXPECT_EQ(b.m_runsCreatedPer27, 0.75);
    EXPECT_EQ(b.m_totalAverage, 0.75);
}

TEST(RecomputeSeasonBattingFigures, ALinesOnBaseAverageUsesItsOwnPlateAppearances) {
    CPlayer player;
    CBattingLine& line = player.m_previousBattingVsLeft;
    line.m_atBats = 100;
    line.m_hits = 30;
    line.m_doubles = 5;
    line.m_homeRuns = 5;
    line.m_walks = 8;
    line.m_hitByPitch = 2;
    line.m_sacFlies = 3;
    // Differs from the 113 that the counts add up to, so the expected quotient shows that the
    // stored number is the divisor.
    line.m_plateAppearances = 120;
    RecomputeSeasonBattingFigures(player);
    EXPECT_EQ(line.m_totalBases, 50);
    EXPECT_DOUBLE_EQ(line.m_avg, 0.3);
    EXPECT_DOUBLE_EQ(line.m_slg, 0.5);
    // Only hits, walks and hit-by-pitch are on top, 30 + 8 + 2. The sacrifice flies stay out,
    // unlike in a season block.
    EXPECT_DOUBLE_EQ(line.m_obp, 40.0 / 120);
    EXPECT_EQ(line.m_plateAppearances, 120);
}

TEST(RecomputePreviousPitchingFigures, RatesPerNineAndOpponentsFigures) {
    CPlayer player;
    CSeasonPitchingLine& b = player.m_previousSeasonPitching;
    b.m_innings = 6;
    b.m_thirds = 2;
    b.m_earnedRuns = 3;
    b.m_hits = 7;
    b.m_homeRuns = 1;
    b.m_doubles = 2;
    b.m_triples = 1;
    b.m_walks = 2;
    b.m_strikeouts = 5;
    b.m_hitBatsmen = 1;
    b.m_atBats = 25;
    b.m_battersFaced = 28;
    CPitchingLine& left = player.m_previousPitchingVsLeft;
    left.m_hits = 3;
    left.m_atBats = 10;
    left.m_walks = 1;
    left.m_battersFaced = 11;
    left.m_doubles = 1;
    // A split line has no innings to work from, so its ERA must be passed over.
    left.m_era = 4.5;
    player.m_previousPitchingVsRight.m_avgAgainst = 0.125; // no at-bats: kept
    RecomputePreviousPitchingFigures(player);
    // 6 + 2 x 0.333. The season figures take a third as 0.333, the last-games line takes it as
    // 0.3333, so the two expectations need different divisors.
    const double innings = 6.666;
    EXPECT_DOUBLE_EQ(b.m_era, 27 / innings);
    EXPECT_DOUBLE_EQ(b.m_hitsPerNine, 63 / innings);
    EXPECT_DOUBLE_EQ(b.m_homeRunsPerNine, 9 / innings);
    EXPECT_DOUBLE_EQ(b.m_walksPerNine, 18 / innings);
    EXPECT_DOUBLE_EQ(b.m_strikeoutsPerNine, 45 / innings);
    // Hits, walks and hit batsmen: 7 + 2 + 1 = 10 runners, times 9.
    EXPECT_DOUBLE_EQ(b.m_runnersPerNine, 90 / innings);
    EXPECT_DOUBLE_EQ(b.m_avgAgainst, 7 / 25.0);
    EXPECT_DOUBLE_EQ(b.m_obpAgainst, 10 / 28.0);
    // 7 hits + 2 for the doubles + 2 for the triple + 3 for the home run = 14 bases.
    EXPECT_DOUBLE_EQ(b.m_slgAgainst, 14 / 25.0);
    EXPECT_DOUBLE_EQ(left.m_avgAgainst, 0.3);
    EXPECT_DOUBLE_EQ(left.m_obpAgainst, 4 / 11.0);
    EXPECT_DOUBLE_EQ(left.m_slgAgainst, 0.4);
    EXPECT_EQ(left.m_era, 4.5); // the lines keep no innings
    EXPECT_EQ(player.m_previousPitchingVsRight.m_avgAgainst, 0.125);
}

// ---- Damaged players -----------------------------------------------------------------------

TEST(DamagedPlayers, EveryDerivationGivesDefinedFigures) {
    CPark park;
    // Fixed seeds give the same damaged players on each run, and the trace names the seed of a
    // failure.
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        const std::string bytes = RandomBytes(PLAYER_RECORD_SIZE, seed);
        auto player = std::make_unique<CPlayer>();
        // Random bytes replace the whole record, so flags, log counts, codes and averages can hold
        // values that no editor would write.
        std::memcpy(&player->Record(), bytes.data(), bytes.size());
        // Every third seed puts NaN into the batting averages and infinity into the pitching
        // averages, which random bytes alone would seldom form.
        if (seed % 3 == 0) {
            const double bad[] = {std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
            for (CBattingLine& line : player->m_battingRatings)
                line.m_avg = bad[seed % 3];
            for (CPitchingLine& line : player->m_pitchingRatings)
                line.m_avgAgainst = bad[(seed + 1) % 3];
        }
        // Sends factors far outside 1..200: a byte of 10 becomes 3000. The cast may wrap as well,
        // so negative factors also occur.
        for (int i = 0; i < PARK_FACTOR_COUNT; ++i)
            park.m_parkFactors[i] = static_cast<int16_t>(bytes[i] * 300);

        ComputeRatingGrades(*player);
        ComputeGradesFromRatings(*player);
        ComputeOverallValues(*player);
        for (bool left : {false, true})
            for (bool overall : {false, true}) {
                DeriveRatingLines(*player, left, overall, &park);
                EXPECT_TRUE(std::isfinite(player->m_recentBatting.m_avg));
                EXPECT_TRUE(std::isfinite(player->m_recentBatting.m_obp));
                EXPECT_TRUE(std::isfinite(player->m_recentPitching.m_avgAgainst));
                // The floor of 30 hits holds for damaged averages too, with or without a park.
                EXPECT_GE(player->m_recentBatting.m_hits, 30);
            }
        // Only a pitcher's overall ERA is derived. A batter's still holds the random bytes and may
        // be anything.
        if (player->m_isPitcher != 0) {
            EXPECT_TRUE(std::isfinite(player->m_pitchingRatings[RATING_LINE_OVERALL].m_era));
        }
        EXPECT_LE(player->m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA], 10);
        // Only the average grade is held to 10. The count grades may pass it, as the display grade
        // tests show.
        for (int group : {BATTING_DISPLAY_VS_RIGHT, BATTING_DISPLAY_OVERALL, BATTING_DISPLAY_VS_LEFT})
            EXPECT_LE(player->m_battingDisplayGrades[group + GRADE_AVERAGE], 10);
        for (int kind = 0; kind < GRADE_KINDS; ++kind) {
            EXPECT_GE(player->m_battingGrades[kind], 1);
            EXPECT_LE(player->m_battingGrades[kind], 5);
        }
        // Runs past both ends of the valid codes. A stored rating is a byte, so a damaged one can
        // be as high as 255, but nothing may be negative.
        for (int position = -2; position <= 12; ++position) {
            const int rating = GetPositionRating(*player, position);
            EXPECT_GE(rating, 0);
            EXPECT_LE(rating, 255);
        }
        // The calls from here on have no expectation of their own: they must get through random
        // divisors and log counts without a crash.
        RecomputeSeasonBattingFigures(*player);
        RecomputePreviousPitchingFigures(*player);
        // Asks for up to 420 games, and for up to 300 in the pitching call, whatever the damaged
        // log count says.
        ComputeRecentBatting(*player, seed * 7);
        ComputeRecentPitching(*player, seed * 5);
    }
}

} // namespace
