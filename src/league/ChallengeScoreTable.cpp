// The checksum of the challenge score record.
#include "league/ChallengeScoreTable.h"

#include <array>
#include <cstring>

namespace {
// Builds a 256-entry table at compile time and uses it to checksum the score record one byte at a
// time. Sealing stores the tag and the checksum; the check compares the tag and recomputes the
// checksum over the same bytes.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> CRC_TABLE = MakeCrcTable();

uint32_t ChecksumOf(const CChallengeScoreTable& table) { return Crc32(&table, CHALLENGE_SCORE_CHECKED_SIZE); }
} // namespace

uint32_t Crc32(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        crc = CRC_TABLE[(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// The tag is written first because it lies within the checksummed bytes. Changing a covered field
// afterwards makes the stored checksum stale until this runs again.
void CChallengeScoreTable::Seal() {
    std::memcpy(m_tag, CHALLENGE_SCORE_TAG, sizeof(m_tag));
    m_crc = ChecksumOf(*this);
}

bool CChallengeScoreTable::IsSealed() const {
    return std::memcmp(m_tag, CHALLENGE_SCORE_TAG, sizeof(m_tag)) == 0 && m_crc == ChecksumOf(*this);
}
