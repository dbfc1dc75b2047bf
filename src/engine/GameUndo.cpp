// What a game gives back when it is not kept: the bytes of its players' stored records that a
// game can change, kept at the set-up. The previous season's lines and the history rows are
// never written by a game, so they are not copied; the game logs change only when the end of
// the game is credited, so they are kept then, and only by a game that will be given back.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

#include "engine/Game.h"
#include "league/League.h"
#include "league/Player.h"

namespace {
struct CByteRange {
    std::size_t begin;
    std::size_t end;
};

// Every byte of the record outside these ranges and the log block is left alone by a game.
constexpr CByteRange GAME_RANGES[] = {
    {offsetof(CPlayerRecord, m_seasonBatting), offsetof(CPlayerRecord, m_previousSeasonBatting)},
    {offsetof(CPlayerRecord, m_battingVsLeft), offsetof(CPlayerRecord, m_previousBattingVsLeft)},
    {offsetof(CPlayerRecord, m_seasonPitching), offsetof(CPlayerRecord, m_previousSeasonPitching)},
    {offsetof(CPlayerRecord, m_pitchingVsLeft), offsetof(CPlayerRecord, m_previousPitchingVsLeft)},
    {offsetof(CPlayerRecord, m_fielding), offsetof(CPlayerRecord, m_previousFielding)},
    {offsetof(CPlayerRecord, m_lastName), offsetof(CPlayerRecord, m_battingHistory)},
    {offsetof(CPlayerRecord, m_awardCounts), PLAYER_RECORD_SIZE},
};
// The batting and pitching logs with their counts.
constexpr CByteRange LOG_RANGE = {offsetof(CPlayerRecord, m_battingLog),
                                  offsetof(CPlayerRecord, m_awardCounts)};

constexpr std::size_t SumOfRanges() {
    std::size_t sum = 0;
    for (const CByteRange& range : GAME_RANGES)
        sum += range.end - range.begin;
    return sum;
}
constexpr std::size_t GAME_BYTES = SumOfRanges();
constexpr std::size_t LOG_BYTES = LOG_RANGE.end - LOG_RANGE.begin;

static_assert(offsetof(CPlayerRecord, m_previousFielding) < offsetof(CPlayerRecord, m_lastName));
static_assert(offsetof(CPlayerRecord, m_pitchingHistory) < LOG_RANGE.begin);
static_assert(offsetof(CPlayerRecord, m_pitchingLogCount) < LOG_RANGE.end);

unsigned char* Bytes(CPlayer& player) { return reinterpret_cast<unsigned char*>(&player.Record()); }

void SwapBytes(unsigned char* a, unsigned char* b, std::size_t size) { std::swap_ranges(a, a + size, b); }
} // namespace

void CGame::KeepForUndo(CPlayer& player) {
    // Room for both rosters at once: growing would copy the kept bytes again.
    if (m_snapshotBytes.empty())
        m_snapshotBytes.reserve(std::max<std::size_t>(m_snapshotPlayers.capacity(), 1) * GAME_BYTES);
    m_snapshotPlayers.push_back(&player);
    const unsigned char* from = Bytes(player);
    for (const CByteRange& range : GAME_RANGES)
        m_snapshotBytes.insert(m_snapshotBytes.end(), from + range.begin, from + range.end);
}

bool CGame::IsAllStarDay() {
    return g_league && g_league->m_dayNumber >= 1 && g_league->m_dayNumber == g_league->m_allStarDay;
}

void CGame::BeforeGameLogsCredited() {
    // A game that is not kept after its end: a non-counting one, any game of the all-star day,
    // and an out-of-town game, which its owner resets when the displayed game is quit.
    const bool mayBeGivenBack = m_restoreOnFinish && (m_nonCounting || IsAllStarDay() || m_backgroundGame);
    if (!m_logBytes.empty() || !mayBeGivenBack)
        return;
    m_logBytes.resize(m_snapshotPlayers.size() * LOG_BYTES);
    for (std::size_t i = 0; i < m_snapshotPlayers.size(); ++i)
        std::memcpy(m_logBytes.data() + i * LOG_BYTES, Bytes(*m_snapshotPlayers[i]) + LOG_RANGE.begin,
                    LOG_BYTES);
}

void CGame::SwapWithSnapshot() {
    for (std::size_t i = 0; i < m_snapshotPlayers.size(); ++i) {
        unsigned char* record = Bytes(*m_snapshotPlayers[i]);
        unsigned char* kept = m_snapshotBytes.data() + i * GAME_BYTES;
        for (const CByteRange& range : GAME_RANGES) {
            SwapBytes(record + range.begin, kept, range.end - range.begin);
            kept += range.end - range.begin;
        }
        if (!m_logBytes.empty())
            SwapBytes(record + LOG_RANGE.begin, m_logBytes.data() + i * LOG_BYTES, LOG_BYTES);
    }
}

void CGame::RestoreSnapshot() {
    for (std::size_t i = 0; i < m_snapshotPlayers.size(); ++i) {
        CPlayer& player = *m_snapshotPlayers[i];
        unsigned char* record = Bytes(player);
        const unsigned char* kept = m_snapshotBytes.data() + i * GAME_BYTES;
        for (const CByteRange& range : GAME_RANGES) {
            std::memcpy(record + range.begin, kept, range.end - range.begin);
            kept += range.end - range.begin;
        }
        if (!m_logBytes.empty())
            std::memcpy(record + LOG_RANGE.begin, m_logBytes.data() + i * LOG_BYTES, LOG_BYTES);
        player.ClearTransient();
    }
    m_snapshotPlayers.clear();
    m_snapshotBytes.clear();
    m_logBytes.clear();
}
