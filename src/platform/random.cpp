// The raw pseudo-random source: a PCG32 generator whose top 15 bits are the result.
#include "platform/random.h"

#include <chrono>
#include <cstdlib>
#include <string>

uint64_t randomdetail::g_state = 0x853c49e6748fea9bULL;

void SeedRandom(uint64_t seed) {
    using randomdetail::g_state;
    using randomdetail::NextPcg32;
    g_state = 0;
    NextPcg32();
    g_state += seed;
    NextPcg32();
}

void SeedRandomFromClock() {
    // KORVANE_SEED=<digits> replays a run: the same league and the same clicks give the same games.
    if (const char* fixed = std::getenv("KORVANE_SEED"); fixed != nullptr && *fixed != '\0') {
        const std::string digits(fixed);
        if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() <= 19) {
            SeedRandom(std::stoull(digits));
            return;
        }
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    SeedRandom(static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}
