// CChallengeScoreTable: the whole of score.dat in the program folder, 4200 bytes,
// filled once at the end of a challenge-mode season by the challenge step, which owns
// its inner layout. Only the game writes score.dat; a new table is all zero.
#pragma once

#include <cstdint>
#include <type_traits>

constexpr int CHALLENGE_SCORE_TABLE_SIZE = 4200;

struct CChallengeScoreTable {
    uint8_t m_bytes[CHALLENGE_SCORE_TABLE_SIZE]{};
};

static_assert(sizeof(CChallengeScoreTable) == CHALLENGE_SCORE_TABLE_SIZE);
static_assert(std::is_trivially_copyable_v<CChallengeScoreTable>);
