// The raw pseudo-random source: 15-bit values 0..RAW_RANDOM_MAX.
// Callers above the platform use RandomInt and CoinFlip (common/helpers.h), not this.
#pragma once

#include <cstdint>

namespace randomdetail {
// A PCG32 generator; the raw value is the top 15 bits of its output.
extern uint64_t g_state;
constexpr uint64_t INCREMENT = 0xda3e39cb94b95bdbULL;
constexpr uint64_t MULTIPLIER = 6364136223846793005ULL;

inline uint32_t NextPcg32() {
    const uint64_t old = g_state;
    g_state = old * MULTIPLIER + INCREMENT;
    const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}
} // namespace randomdetail

constexpr int RAW_RANDOM_MAX = 32767;

// Inline: callers draw in tight loops.
inline int DrawRawRandom() { return static_cast<int>(randomdetail::NextPcg32() >> 17); }
void SeedRandom(uint64_t seed);
// Seeds from the clock, or from the environment's KORVANE_SEED (digits) when it is set, so a
// run can be replayed; called once at start-up.
void SeedRandomFromClock();
