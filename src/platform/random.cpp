// The raw pseudo-random source: a PCG32 generator whose top 15 bits are the result.
#include "platform/random.h"

#include <chrono>

namespace {
uint64_t g_state = 0x853c49e6748fea9bULL;
constexpr uint64_t INCREMENT = 0xda3e39cb94b95bdbULL;
constexpr uint64_t MULTIPLIER = 6364136223846793005ULL;

uint32_t NextPcg32() {
    const uint64_t old = g_state;
    g_state = old * MULTIPLIER + INCREMENT;
    const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}
} // namespace

int DrawRawRandom() { return static_cast<int>(NextPcg32() >> 17); }

void SeedRandom(uint64_t seed) {
    g_state = 0;
    NextPcg32();
    g_state += seed;
    NextPcg32();
}

void SeedRandomFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    SeedRandom(static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}
