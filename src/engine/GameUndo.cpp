// What a game gives back when it is not kept: the bytes of its players' stored records that a
// game can change, kept at the set-up. The previous season's lines, last week's lines, the
// minor-league lines, the month lines other than the game's own and the history rows are
// never written by a major-league game, so they are not copied; the game logs change only
// when the end of the game is credited, so they are kept then, and only by a game that will
// be given back.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/helpers.h"
#include "engine/Game.h"
#include "league/League.h"
#include "league/Player.h"

namespace {
struct CByteRange {
    std::size_t begin;
    std::size_t end;
};

constexpr std::size_t BATTING_LINE = sizeof(CBattingLine);
constexpr std::size_t PITCHING_LINE = sizeof(CPitchingLine);
constexpr int MONTH_LINES = std::extent_v<decltype(CPlayerRecord::m_battingByMonth)>;
static_assert(std::extent_v<decltype(CPlayerRecord::m_pitchingByMonth)> == MONTH_LINES);

// Every byte of the record outside these ranges and the log block is left alone by a game.
// The game's month (0..5) picks the one month line of each kind that its statistics reach:
// the league's month does not change during a game.
using CGameRanges = std::array<CByteRange, 11>;
constexpr CGameRanges GameRanges(int monthIndex) {
    const std::size_t month = static_cast<std::size_t>(std::clamp(monthIndex, 0, MONTH_LINES - 1));
    const std::size_t battingMonth = offsetof(CPlayerRecord, m_battingByMonth) + month * BATTING_LINE;
    const std::size_t pitchingMonth = offsetof(CPlayerRecord, m_pitchingByMonth) + month * PITCHING_LINE;
    return {{
        {offsetof(CPlayerRecord, m_seasonBatting), offsetof(CPlayerRecord, m_previousSeasonBatting)},
        {offsetof(CPlayerRecord, m_battingVsLeft), offsetof(CPlayerRecord, m_previousBattingVsLeft)},
        {offsetof(CPlayerRecord, m_seasonPitching), offsetof(CPlayerRecord, m_previousSeasonPitching)},
        {offsetof(CPlayerRecord, m_pitchingVsLeft), offsetof(CPlayerRecord, m_previousPitchingVsLeft)},
        {offsetof(CPlayerRecord, m_fielding), offsetof(CPlayerRecord, m_previousFielding)},
        // Identity, ratings and the lines up to this week's.
        {offsetof(CPlayerRecord, m_lastName), offsetof(CPlayerRecord, m_battingLastWeek)},
        {battingMonth, battingMonth + BATTING_LINE},
        // The pinch-hitting to scoring-position lines, the pitching ratings to this week's.
        {offsetof(CPlayerRecord, m_battingAsPinchHitter), offsetof(CPlayerRecord, m_pitchingLastWeek)},
        {pitchingMonth, pitchingMonth + PITCHING_LINE},
        {offsetof(CPlayerRecord, m_pitchingHome), offsetof(CPlayerRecord, m_battingHistory)},
        {offsetof(CPlayerRecord, m_awardCounts), PLAYER_RECORD_SIZE},
    }};
}
// The batting and pitching logs with their counts.
constexpr CByteRange LOG_RANGE = {offsetof(CPlayerRecord, m_battingLog),
                                  offsetof(CPlayerRecord, m_awardCounts)};

constexpr std::size_t SumOfRanges(int monthIndex) {
    std::size_t sum = 0;
    for (const CByteRange& range : GameRanges(monthIndex))
        sum += range.end - range.begin;
    return sum;
}
constexpr std::size_t GAME_BYTES = SumOfRanges(0);
static_assert(SumOfRanges(MONTH_LINES - 1) == GAME_BYTES);
constexpr std::size_t LOG_BYTES = LOG_RANGE.end - LOG_RANGE.begin;

static_assert(offsetof(CPlayerRecord, m_previousFielding) < offsetof(CPlayerRecord, m_lastName));
// The gaps between the ranges hold nothing but last week's, the month and the minor lines.
constexpr int MINOR_LINES = std::extent_v<decltype(CPlayerRecord::m_minorBatting)>;
static_assert(std::extent_v<decltype(CPlayerRecord::m_minorPitching)> == MINOR_LINES);
constexpr bool OnlyLinesBetween(std::size_t lastWeek, std::size_t months, std::size_t minor, std::size_t next,
                                std::size_t line) {
    return months == lastWeek + line && minor == months + MONTH_LINES * line &&
           next == minor + MINOR_LINES * line;
}
static_assert(OnlyLinesBetween(offsetof(CPlayerRecord, m_battingLastWeek),
                               offsetof(CPlayerRecord, m_battingByMonth),
                               offsetof(CPlayerRecord, m_minorBatting),
                               offsetof(CPlayerRecord, m_battingAsPinchHitter), BATTING_LINE));
static_assert(OnlyLinesBetween(offsetof(CPlayerRecord, m_pitchingLastWeek),
                               offsetof(CPlayerRecord, m_pitchingByMonth),
                               offsetof(CPlayerRecord, m_minorPitching),
                               offsetof(CPlayerRecord, m_pitchingHome), PITCHING_LINE));
static_assert(offsetof(CPlayerRecord, m_pitchingHistory) < LOG_RANGE.begin);
static_assert(offsetof(CPlayerRecord, m_pitchingLogCount) < LOG_RANGE.end);

unsigned char* Bytes(CPlayer& player) { return reinterpret_cast<unsigned char*>(&player.Record()); }

void SwapBytes(unsigned char* a, unsigned char* b, std::size_t size) { std::swap_ranges(a, a + size, b); }
} // namespace

bool CGame::MayBeGivenBack(bool playedThrough) const {
    return !playedThrough || m_nonCounting || !m_quickSim || IsAllStarDay() || MayShowSimulationAlert();
}

void CGame::KeepForUndo(const std::vector<CPlayer*>& players) {
    const CGameRanges ranges = GameRanges(m_monthIndex);
    // The records are mostly cold: asking for all of the roster's bytes at once lets their
    // misses overlap instead of waiting on them one range at a time. The log counts come
    // along for the pre-game form, which reads them next.
    for (CPlayer* player : players) {
        for (const CByteRange& range : ranges)
            PrefetchBytes(Bytes(*player) + range.begin, range.end - range.begin);
        PrefetchBytes(&player->m_battingLogCount, sizeof player->m_battingLogCount);
        PrefetchBytes(&player->m_pitchingLogCount, sizeof player->m_pitchingLogCount);
    }
    // Room for both rosters at once: growing would copy the kept bytes again.
    if (m_snapshotBytes.empty())
        m_snapshotBytes.reserve(std::max<std::size_t>(m_snapshotPlayers.capacity(), 1) * GAME_BYTES);
    for (CPlayer* player : players) {
        m_snapshotPlayers.push_back(player);
        const unsigned char* from = Bytes(*player);
        for (const CByteRange& range : ranges)
            m_snapshotBytes.insert(m_snapshotBytes.end(), from + range.begin, from + range.end);
    }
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
        for (const CByteRange& range : GameRanges(m_monthIndex)) {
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
        for (const CByteRange& range : GameRanges(m_monthIndex)) {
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
