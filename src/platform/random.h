// The raw pseudo-random source: 15-bit values 0..32767.
// Game code never calls this directly; RandomInt and CoinFlip are its only callers.
#pragma once

#include <cstdint>

int DrawRawRandom();
void SeedRandom(uint64_t seed);
// Seeds from the clock; called once at start-up.
void SeedRandomFromClock();
