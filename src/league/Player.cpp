// The player object: construction, clearing and bounded access to names, logs, history
// rows and fielding lines.
#include "league/Player.h"

#include <algorithm>
#include <cstring>

#include "platform/files.h"

namespace {
template <std::size_t N> void SetFixedField(char (&field)[N], std::string_view text) {
    const std::size_t n = std::min(text.size(), N);
    std::memcpy(field, text.data(), n);
    std::memset(field + n, 0, N - n);
}
} // namespace

std::string CBattingSeason::Teams() const { return ReadFixedField(m_teams, TEAMS_WIDTH); }
void CBattingSeason::SetTeams(std::string_view text) { SetFixedField(m_teams, text); }
std::string CPitchingSeason::Teams() const { return ReadFixedField(m_teams, TEAMS_WIDTH); }
void CPitchingSeason::SetTeams(std::string_view text) { SetFixedField(m_teams, text); }

CPlayer::CPlayer() : CPlayerRecord{}, CGameDayState{} {}

void CPlayer::Clear() {
    Record() = CPlayerRecord{};
    ClearTransient();
}

void CPlayer::ClearTransient() {
    ClearGameLines();
    m_responsiblePitcher = nullptr;
    m_recentBatting = CBattingLine{};
    m_recentPitching = CPitchingLine{};
    m_sortScore = 0;
    m_previousLevel = 0;
}

void CPlayer::ClearGameLines() {
    m_gameBatting = CBattingLine{};
    m_gamePitching = CPitchingLine{};
    static_cast<CGameDayState&>(*this) = CGameDayState{};
}

std::string CPlayer::LastName() const { return ReadFixedField(m_lastName, NAME_WIDTH); }
std::string CPlayer::FirstName() const { return ReadFixedField(m_firstName, NAME_WIDTH); }
std::string CPlayer::Nickname() const { return ReadFixedField(m_nickname, NAME_WIDTH); }
std::string CPlayer::FullName() const { return FirstName() + " " + LastName(); }
void CPlayer::SetLastName(std::string_view name) { SetFixedField(m_lastName, name); }
void CPlayer::SetFirstName(std::string_view name) { SetFixedField(m_firstName, name); }
void CPlayer::SetNickname(std::string_view name) { SetFixedField(m_nickname, name); }

int CPlayer::BattingLogCount() const { return std::clamp<int32_t>(m_battingLogCount, 0, BATTING_LOG_SIZE); }
int CPlayer::PitchingLogCount() const {
    return std::clamp<int32_t>(m_pitchingLogCount, 0, PITCHING_LOG_SIZE);
}

std::span<const CBattingLogEntry> CPlayer::BattingLog() const {
    return {m_battingLog, static_cast<std::size_t>(BattingLogCount())};
}

std::span<const CPitchingLogEntry> CPlayer::PitchingLog() const {
    return {m_pitchingLog, static_cast<std::size_t>(PitchingLogCount())};
}

const CBattingLogEntry* CPlayer::BattingLogEntry(int i) const {
    return i >= 0 && i < BattingLogCount() ? &m_battingLog[i] : nullptr;
}

const CPitchingLogEntry* CPlayer::PitchingLogEntry(int i) const {
    return i >= 0 && i < PitchingLogCount() ? &m_pitchingLog[i] : nullptr;
}

namespace {
template <typename Entry, std::size_t N> Entry& AppendLogEntry(Entry (&log)[N], int32_t& count) {
    constexpr int size = static_cast<int>(N);
    int used = std::clamp<int32_t>(count, 0, size);
    if (used == size) {
        std::memmove(&log[0], &log[1], sizeof(Entry) * (N - 1));
        --used;
    }
    Entry& entry = log[used];
    std::memset(&entry, 0, sizeof(Entry));
    count = used + 1;
    return entry;
}
} // namespace

CBattingLogEntry& CPlayer::AppendBattingLogEntry() { return AppendLogEntry(m_battingLog, m_battingLogCount); }

CPitchingLogEntry& CPlayer::AppendPitchingLogEntry() {
    return AppendLogEntry(m_pitchingLog, m_pitchingLogCount);
}

CBattingSeason* CPlayer::BattingHistoryRow(int row) {
    return row >= 0 && row < HISTORY_ROWS ? &m_battingHistory[row] : nullptr;
}

const CBattingSeason* CPlayer::BattingHistoryRow(int row) const {
    return row >= 0 && row < HISTORY_ROWS ? &m_battingHistory[row] : nullptr;
}

CPitchingSeason* CPlayer::PitchingHistoryRow(int row) {
    return row >= 0 && row < HISTORY_ROWS ? &m_pitchingHistory[row] : nullptr;
}

const CPitchingSeason* CPlayer::PitchingHistoryRow(int row) const {
    return row >= 0 && row < HISTORY_ROWS ? &m_pitchingHistory[row] : nullptr;
}

const CFieldingLine& CPlayer::FieldingLine(int position) const {
    static const CFieldingLine s_noLine{};
    return position >= 1 && position <= 9 ? m_fielding[position] : s_noLine;
}
