// CChallengeScoreTable: the whole of score.dat in the program folder, the verification record
// of a challenge-mode season that scored 80 or more. Only the game writes score.dat (the
// program-folder builder never does) and nothing reads it back; a new table is all zero.
//
// Layout (4200 bytes, little-endian, everything after the checksum zero):
//   +0   char[8]  "KVSCORE1", the format tag
//   +8   char[50] the team's name as stored in its record (zero-padded, no terminator when full)
//   +58  int16    the season's year
//   +60  int32    regular-season games played
//   +64  int32    wins
//   +68  int32    losses
//   +72  double   winning percentage as scored (already kept within 0..1)
//   +80  int32    postseason games won
//   +84  int32    postseason games lost
//   +88  int32    market size as scored (already kept within 1..10)
//   +92  int32    1 when the team won the championship, else 0
//   +96  int32    the score, 0..100
//   +100 uint32   CRC-32 (IEEE 802.3, the zlib one) of bytes 0..99
//
// The checksum only catches a damaged or hand-edited file by accident; there is no secret in
// it. Whoever receives the file recomputes the score from the fields (winning percentage,
// postseason games, market size, champion flag) and compares it with +96.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

constexpr int CHALLENGE_SCORE_TABLE_SIZE = 4200;
// Bytes covered by the checksum: everything before it.
constexpr int CHALLENGE_SCORE_CHECKED_SIZE = 100;
constexpr char CHALLENGE_SCORE_TAG[8] = {'K', 'V', 'S', 'C', 'O', 'R', 'E', '1'};

struct CChallengeScoreTable {
    char m_tag[8]{};
    char m_teamName[50]{};
    int16_t m_year = 0;
    int32_t m_gamesPlayed = 0;
    int32_t m_wins = 0;
    int32_t m_losses = 0;
    double m_winPct = 0;
    int32_t m_postseasonWins = 0;
    int32_t m_postseasonLosses = 0;
    int32_t m_marketSize = 0;
    int32_t m_isChampion = 0;
    int32_t m_score = 0;
    uint32_t m_crc = 0;
    uint8_t m_unused[CHALLENGE_SCORE_TABLE_SIZE - 104]{};

    // Sets the tag and the checksum over the fields as they stand.
    void Seal();
    // Whether the tag and the checksum match the fields.
    bool IsSealed() const;
};

// CRC-32 (IEEE, reflected, polynomial 0xEDB88320, initial and final value 0xFFFFFFFF).
uint32_t Crc32(const void* data, std::size_t size);

static_assert(std::endian::native == std::endian::little, "score.dat is a little-endian image");
static_assert(sizeof(CChallengeScoreTable) == CHALLENGE_SCORE_TABLE_SIZE);
static_assert(std::is_trivially_copyable_v<CChallengeScoreTable>);
static_assert(offsetof(CChallengeScoreTable, m_teamName) == 8);
static_assert(offsetof(CChallengeScoreTable, m_year) == 58);
static_assert(offsetof(CChallengeScoreTable, m_gamesPlayed) == 60);
static_assert(offsetof(CChallengeScoreTable, m_wins) == 64);
static_assert(offsetof(CChallengeScoreTable, m_losses) == 68);
static_assert(offsetof(CChallengeScoreTable, m_winPct) == 72);
static_assert(offsetof(CChallengeScoreTable, m_postseasonWins) == 80);
static_assert(offsetof(CChallengeScoreTable, m_postseasonLosses) == 84);
static_assert(offsetof(CChallengeScoreTable, m_marketSize) == 88);
static_assert(offsetof(CChallengeScoreTable, m_isChampion) == 92);
static_assert(offsetof(CChallengeScoreTable, m_score) == 96);
static_assert(offsetof(CChallengeScoreTable, m_crc) == CHALLENGE_SCORE_CHECKED_SIZE);
static_assert(offsetof(CChallengeScoreTable, m_unused) == 104);
