// RandomInt, CoinFlip and the test control of the draws.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstdint>
#include <iterator>
#include <vector>

#include "common/SharedDraws.h"
#include "common/helpers.h"
#include "common/randomscript.h"
#include "platform/random.h"

namespace {
// Checks how raw draws from 0 to 32767 become results from 1 to n, and how a test takes control of
// the draws. Scripted raw values or ready results are queued first, and RandomInt and CoinFlip
// then use them up one per call. Unscripted draws are compared with a second generator kept in
// step, or with a sequence repeated from the same seed. The script and the range recording outlive
// the call that set them, so the fixture calls Reset after each test.
class RandomTest : public ::testing::Test {
protected:
    // gtest runs this even when a failed ASSERT has left the test body early, so a half-used
    // script does not reach the next test.
    void TearDown() override { randomtest::Reset(); }
};

struct CRawCase {
    int n;
    int raw;
    int expected;
};

// The ends get half the weight of an inner value because the scaled draw is rounded. For n = 3,
// raw 8191 scales to 0.49997 and gives 1, 8192 scales to 0.50002 and gives 2, and 24576 scales to
// 1.50005 and gives 3.
TEST_F(RandomTest, RawValuesMapToResultsWithHalfWeightEnds) {
    const std::vector<CRawCase> cases = {
        {3, 0, 1},
        {3, 8191, 1},
        {3, 8192, 2},
        {3, 24575, 2},
        {3, 24576, 3},
        {3, 32767, 3},
        {2, 16383, 1},
        {2, 16384, 2},
        {1, 0, 1},
        {1, 32767, 1},
        // n = 0 gives 1, and 0 only for the very last raw value (an empty name list relies on it).
        {0, 0, 1},
        {0, 32766, 1},
        {0, 32767, 0},
        {20, 0, 1},
        {20, 32767, 20},
    };
    for (const CRawCase& c : cases) {
        // One value is queued and one drawn per case, so nothing is left over for the next case.
        randomtest::ScriptRaw({c.raw});
        EXPECT_EQ(RandomInt(c.n), c.expected) << "n " << c.n << " raw " << c.raw;
    }
}

// Every raw value gives the result of the rounded double form, for ranges at the edges of
// the rounding and of int, and for a spread sample of others.
TEST_F(RandomTest, EveryRawValueGivesTheRoundedDoubleResult) {
    // The list stops at INT_MIN + 1 because its product at raw 32767 is -2147483648, the lowest
    // int; INT_MIN itself would go one below that.
    std::vector<int> ranges = {1,       2,     3,     4,     5,      6,          7,       9,
                               10,      11,    20,    100,   1000,   32766,      32767,   32768,
                               32769,   65534, 65535, 65536, 98301,  1000003,    1 << 30, INT_MAX - 1,
                               INT_MAX, 0,     -1,    -2,    -32767, INT_MIN + 1};
    uint32_t state = 12345;
    for (int i = 0; i < 40; ++i) {
        // Unsigned arithmetic wraps by definition, and the fixed start value gives the same sample
        // on each run. The shifts run from 1 to 24 bits, the largest leaving values of 1 to 256.
        state = state * 1664525u + 1013904223u;
        ranges.push_back(static_cast<int>(state >> (1 + i % 24)) + 1); // 1 .. 2^31 - 1, all scales
    }
    std::vector<int> raws(32768);
    for (int raw = 0; raw < 32768; ++raw)
        raws[raw] = raw;
    for (const int n : ranges) {
        // The whole raw range is queued again for each n, so the draw number in the loop below is
        // also the raw value in use.
        randomtest::ScriptRaw(raws);
        int mismatches = 0;
        for (int raw = 0; raw < 32768; ++raw) {
            // n is made a double before 1 is taken off, so the subtraction cannot overflow int at
            // the low end.
            const int expected = RoundToInt(raw / 32767.0 * (static_cast<double>(n) - 1.0)) + 1;
            // RandomInt stands on the left of && so that it draws exactly once per raw value.
            // Mismatches are all counted, but only the first three are reported one by one.
            if (RandomInt(n) != expected && ++mismatches <= 3)
                ADD_FAILURE() << "n " << n << " raw " << raw << " expected " << expected;
        }
        EXPECT_EQ(mismatches, 0) << "n " << n;
    }
}

// Unscripted draws: a seeded sequence follows the PCG32 generator's top 15 bits through the
// rounded double form, range after range, with the draws of CoinFlip among them.
TEST_F(RandomTest, SeededDrawsFollowTheGeneratorAndTheRoundedDoubleForm) {
    // A separate PCG32 to compare with. The output is made from the state before the step, and the
    // mask of 31 turns a left shift of 32 into 0 when rot is 0, since a shift by the full width is
    // undefined.
    struct CReference {
        uint64_t state = 0;
        uint32_t Next() {
            const uint64_t old = state;
            state = old * 6364136223846793005ULL + 0xda3e39cb94b95bdbULL;
            const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
            const uint32_t rot = static_cast<uint32_t>(old >> 59u);
            return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
        }
    };
    const int ranges[] = {1, 2, 3, 10, 100, 300000, 32767, 32768, INT_MAX, 0, -5};
    for (const uint64_t seed : {uint64_t{0}, uint64_t{7}, uint64_t{0xFFFFFFFFFFFFFFFFULL}}) {
        SeedRandom(seed);
        CReference reference;
        // Seeding is a step from state 0, then adding the seed, then another step, with both
        // outputs thrown away. The order matters: the second step mixes the seed in before the
        // first draw that counts. The addition wraps for the all-ones seed.
        reference.Next();
        reference.state += seed;
        reference.Next();
        for (int i = 0; i < 20000; ++i) {
            const int n = ranges[i % std::size(ranges)];
            // Dropping 17 of the 32 bits leaves the top 15, a raw value from 0 to 32767.
            const int raw = static_cast<int>(reference.Next() >> 17);
            const int expected = RoundToInt(raw / 32767.0 * (static_cast<double>(n) - 1.0)) + 1;
            // The reference has already drawn for this round, so a CoinFlip must use up exactly
            // one draw too, or every later comparison would be off. It is the n = 2 case, with 1
            // meaning true.
            if (i % 7 == 3) {
                ASSERT_EQ(CoinFlip(), RoundToInt(raw / 32767.0) + 1 == 1) << "seed " << seed << " draw " << i;
                continue;
            }
            ASSERT_EQ(RandomInt(n), expected) << "seed " << seed << " draw " << i << " n " << n;
        }
    }
}

// The split lies between 16383, which scales to 0.49998 and rounds to 0, and 16384, which scales
// to 0.50002 and rounds to 1.
TEST_F(RandomTest, CoinFlipIsTrueForTheLowerHalf) {
    randomtest::ScriptRaw({0, 16383, 16384, 32767});
    EXPECT_TRUE(CoinFlip());
    EXPECT_TRUE(CoinFlip());
    EXPECT_FALSE(CoinFlip());
    EXPECT_FALSE(CoinFlip());
}

// These entries are the results themselves, not raw values. CoinFlip takes 1 as true and 2 as
// false, and a range of 0 accepts both 0 and 1.
TEST_F(RandomTest, ScriptedResultsFollowEachCallsRange) {
    randomtest::ScriptResults({2, 3, 1, 2, 1, 0, 1, 20});
    EXPECT_EQ(RandomInt(3), 2);
    EXPECT_EQ(RandomInt(10), 3);
    EXPECT_TRUE(CoinFlip());
    EXPECT_FALSE(CoinFlip());
    EXPECT_EQ(RandomInt(1), 1);
    EXPECT_EQ(RandomInt(0), 0);
    EXPECT_EQ(RandomInt(0), 1);
    EXPECT_EQ(RandomInt(20), 20);
}

TEST_F(RandomTest, ImpossibleScriptsAreRefused) {
    EXPECT_THROW(randomtest::ScriptRaw({32768}), std::out_of_range);
    EXPECT_THROW(randomtest::ScriptRaw({-1}), std::out_of_range);
    // A result can only be checked against the range of the call that uses it, so queuing 4
    // succeeds and the draw from 1 to 3 throws. Raw values have fixed limits and are refused on
    // queuing.
    randomtest::ScriptResults({4});
    EXPECT_THROW(RandomInt(3), std::out_of_range);
}

TEST_F(RandomTest, StrictModeFailsWhenTheScriptRunsDry) {
    randomtest::SetStrict(true);
    randomtest::ScriptRaw({100});
    EXPECT_EQ(RandomInt(2), 1);
    EXPECT_THROW(RandomInt(2), CRandomScriptExhausted);
    EXPECT_THROW(CoinFlip(), CRandomScriptExhausted);
    // With strict mode off, an empty script falls back to the generator, whose value is not known
    // here, so only the limits are checked.
    randomtest::SetStrict(false);
    const int drawn = RandomInt(6);
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 6);
}

// Raw values and results share one queue. With n = 9, raw 0 gives 1, the result 5 comes out as it
// is, and raw 32767 gives 9.
TEST_F(RandomTest, ScriptsQueueInOrder) {
    randomtest::ScriptRaw({0});
    randomtest::ScriptResults({5});
    randomtest::ScriptRaw({32767});
    EXPECT_EQ(RandomInt(9), 1);
    EXPECT_EQ(RandomInt(9), 5);
    EXPECT_EQ(RandomInt(9), 9);
}

// CoinFlip is recorded as a range of 2, and taking the list also empties it.
TEST_F(RandomTest, RecordsTheRangeOfEveryDraw) {
    randomtest::RecordRanges();
    RandomInt(3);
    CoinFlip();
    RandomInt(100);
    EXPECT_EQ(randomtest::TakeRequestedRanges(), (std::vector<int>{3, 2, 100}));
    EXPECT_TRUE(randomtest::TakeRequestedRanges().empty());
    // This draw is recorded and then dropped by Reset; the one after Reset is not recorded at all.
    // The empty list below needs both.
    RandomInt(7);
    randomtest::Reset();
    RandomInt(7);
    EXPECT_TRUE(randomtest::TakeRequestedRanges().empty()) << "nothing is recorded outside test mode";
}

TEST_F(RandomTest, SameSeedSameSequence) {
    std::vector<int> first;
    std::vector<int> second;
    randomtest::Seed(12345);
    for (int i = 0; i < 50; ++i)
        first.push_back(RandomInt(1000));
    randomtest::Seed(12345);
    for (int i = 0; i < 50; ++i)
        second.push_back(RandomInt(1000));
    EXPECT_EQ(first, second);
    randomtest::Seed(12346);
    std::vector<int> other;
    for (int i = 0; i < 50; ++i)
        other.push_back(RandomInt(1000));
    EXPECT_NE(first, other);
}

TEST_F(RandomTest, EndValuesComeHalfAsOftenAsInnerOnes) {
    randomtest::Seed(7);
    // Indexed by the drawn value, so slot 0 stays unused. The ASSERTs in the loop stop a value
    // outside 1 to 5 before it is used as an index.
    std::vector<int> counts(6, 0);
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) {
        const int v = RandomInt(5);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 5);
        ++counts[v];
    }
    // Expected: ends 1/8 each, inner values 1/4 each.
    for (int v : {1, 5})
        EXPECT_NEAR(counts[v] / double(draws), 0.125, 0.01) << v;
    for (int v : {2, 3, 4})
        EXPECT_NEAR(counts[v] / double(draws), 0.25, 0.01) << v;
}
} // namespace

namespace {
// Takes the next eight raw values, which moves the generator on, so callers seed again before
// comparing.
std::vector<int> FirstDraws() {
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i)
        draws.push_back(DrawRawRandom());
    return draws;
}
} // namespace

// A run started with KORVANE_SEED draws what that seed draws; a value that is not a number is
// not taken for one (the clock seeds).
TEST_F(RandomTest, StartUpSeedComesFromTheEnvironmentWhenItIsANumber) {
    SeedRandom(424242);
    const std::vector<int> seeded = FirstDraws();

    setenv("KORVANE_SEED", "424242", 1);
    SeedRandomFromClock();
    EXPECT_EQ(FirstDraws(), seeded);

    for (const char* odd : {"42x", "-1", "", "99999999999999999999999"}) {
        setenv("KORVANE_SEED", odd, 1);
        // Seeding with the known value first means that a start-up call which left the generator
        // alone would repeat the known draws and fail the check.
        SeedRandom(424242);
        SeedRandomFromClock();
        EXPECT_NE(FirstDraws(), seeded) << "KORVANE_SEED=\"" << odd << "\"";
    }
    // The variable belongs to the whole process and would steer later start-up seeding. The checks
    // above are EXPECTs, so this line is reached even after a mismatch.
    unsetenv("KORVANE_SEED");
}

// What two copies of a league work out for themselves draws alike whatever each generator's
// state, and the generator goes on afterwards as if nothing had been drawn; another day or
// kind draws otherwise.
TEST_F(RandomTest, SharedDrawsAreTheKeysOwnAndLeaveTheGeneratorsSequence) {
    // The shared draws last as long as the local object, so the generator's own sequence is back
    // once the lambda returns.
    const auto draws = [](ESharedDraws kind, int year, int number) {
        CSharedDraws shared(kind, year, number);
        std::vector<int> values;
        for (int i = 0; i < 20; ++i)
            values.push_back(RandomInt(1000));
        return values;
    };
    randomtest::Seed(11);
    // Values in a braced list are evaluated from left to right, so plain[0] is the first draw of
    // the seed and plain[1] the second.
    const int plain[2] = {RandomInt(1000), RandomInt(1000)};
    randomtest::Seed(11);
    const std::vector<int> first = draws(ESharedDraws::DAY_CHANGE, 2005, 120);
    EXPECT_EQ(RandomInt(1000), plain[0]);
    randomtest::Seed(99);
    EXPECT_EQ(draws(ESharedDraws::DAY_CHANGE, 2005, 120), first);
    EXPECT_NE(draws(ESharedDraws::DAY_CHANGE, 2005, 121), first);
    EXPECT_NE(draws(ESharedDraws::DAY_CHANGE, 2006, 120), first);
    EXPECT_NE(draws(ESharedDraws::FARM_GAMES, 2005, 120), first);
    // Here the shared draws fall between the first and second draw of the seed, and the second
    // must still come out unchanged.
    randomtest::Seed(11);
    RandomInt(1000);
    draws(ESharedDraws::FARM_GAMES, 2005, 7);
    EXPECT_EQ(RandomInt(1000), plain[1]);
}
