// Draws that every copy of an internet league makes alike. Two users play one league on two
// machines, each generator seeded from its own clock; what both copies work out for themselves
// (the day change's computer moves and development, a game's farm games on the copy that
// imports it) must come out the same on both, or the copies part. While a CSharedDraws lives the
// draws come from a sequence of its own, seeded by what the copies share (the year, the day or
// the game); the generator's sequence resumes where it was after it.
#pragma once

#include <cstdint>

#include "platform/random.h"

// What the shared draws are for, so that a day and a game of one number draw apart.
enum class ESharedDraws : uint64_t { DAY_CHANGE = 1, FARM_GAMES = 2 };

class CSharedDraws {
public:
    CSharedDraws(ESharedDraws kind, int year, int number) : m_saved(randomdetail::g_state) {
        const uint64_t seed = (static_cast<uint64_t>(kind) << 56) ^
                              (static_cast<uint64_t>(static_cast<uint32_t>(year)) << 24) ^
                              static_cast<uint64_t>(static_cast<uint32_t>(number));
        SeedRandom(seed);
    }
    ~CSharedDraws() { randomdetail::g_state = m_saved; }
    CSharedDraws(const CSharedDraws&) = delete;
    CSharedDraws& operator=(const CSharedDraws&) = delete;

private:
    uint64_t m_saved;
};
