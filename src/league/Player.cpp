// The player object: construction, clearing and bounded access to names, logs, history
// rows and fielding lines.
#include "league/Player.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "league/PlayerMarks.h"
#include "platform/files.h"

namespace {
// Text longer than the field is cut at N bytes and then has no terminator, so these fields must be
// read by width, as ReadFixedField is given it. The rest is zeroed so that nothing of a longer
// earlier text remains: "Smith" over "Washington" leaves five letters followed by zeros.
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
    // Has to come before the record is zeroed: ClearTransient marks again below, but by then the
    // id is 0.
    MarkPlayerChanged(*this); // by the id he had
    Record() = CPlayerRecord{};
    ClearTransient();
}

void CPlayer::ClearTransient() {
    MarkPlayerChanged(*this);
    ClearGameLines();
    m_responsiblePitcher = nullptr;
    m_recentBatting = CBattingLine{};
    m_recentPitching = CPitchingLine{};
    m_sortScore = 0;
    m_previousLevel = 0;
    std::fill(std::begin(m_boardTeamAbbreviation), std::end(m_boardTeamAbbreviation), char{0});
}

// Resets the game-day state by assigning a fresh base object, which restores the member defaults
// and leaves the record, the recent-form lines and the sort score alone. Unlike Clear and
// ClearTransient it does not mark the player itself.
void CPlayer::ClearGameLines() {
    m_gameBatting = CBattingLine{};
    m_gamePitching = CPitchingLine{};
    static_cast<CGameDayState&>(*this) = CGameDayState{};
}

std::string CPlayer::LastName() const { return ReadFixedField(m_lastName, NAME_WIDTH); }
std::string CPlayer::FirstName() const { return ReadFixedField(m_firstName, NAME_WIDTH); }
std::string CPlayer::Nickname() const { return ReadFixedField(m_nickname, NAME_WIDTH); }
// The blank is added even when a name is empty, so a player without names gives " " and not an
// empty string.
std::string CPlayer::FullName() const { return FirstName() + " " + LastName(); }
void CPlayer::SetLastName(std::string_view name) { SetFixedField(m_lastName, name); }
void CPlayer::SetFirstName(std::string_view name) { SetFixedField(m_firstName, name); }
void CPlayer::SetNickname(std::string_view name) { SetFixedField(m_nickname, name); }

// The stored count is not relied on: 250 reads as 200 and -3 as 0. The span and entry accessors go
// through this clamp, which keeps them inside the array.
int CPlayer::BattingLogCount() const { return std::clamp<int32_t>(m_battingLogCount, 0, BATTING_LOG_SIZE); }
int CPlayer::PitchingLogCount() const {
    return std::clamp<int32_t>(m_pitchingLogCount, 0, PITCHING_LOG_SIZE);
}

// A view into the player's own array, not a copy: appending to a full log moves the entries
// underneath it.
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
// With 200 of 200 entries used, entries 1..199 move to 0..198, entry 199 is cleared and returned,
// and the count is written as 200 again. An out-of-range count is thereby also corrected in the
// record.
template <typename Entry, std::size_t N> Entry& AppendLogEntry(Entry (&log)[N], int32_t& count) {
    constexpr int size = static_cast<int>(N);
    int used = std::clamp<int32_t>(count, 0, size);
    if (used == size) {
        std::memmove(&log[0], &log[1], sizeof(Entry) * (N - 1));
        --used;
    }
    Entry& entry = log[used];
    // The place may hold old data; after a shift it still has the copy of the latest game, which
    // would otherwise leak into the new entry.
    std::memset(&entry, 0, sizeof(Entry));
    count = used + 1;
    return entry;
}
} // namespace

// The caller fills in the entry through the reference and should finish before the next append,
// since on a full log that moves the data and reuses this place.
CBattingLogEntry& CPlayer::AppendBattingLogEntry() { return AppendLogEntry(m_battingLog, m_battingLogCount); }

CPitchingLogEntry& CPlayer::AppendPitchingLogEntry() {
    return AppendLogEntry(m_pitchingLog, m_pitchingLogCount);
}

// The -1 that FindFreeSeasonRow returns for a full history gives null here, so its result can be
// passed straight on and tested once.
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
    // Static, so that the reference returned for a code outside 1..9 stays valid after the call.
    static const CFieldingLine s_noLine{};
    return position >= 1 && position <= 9 ? m_fielding[position] : s_noLine;
}

namespace {
// Year 0 marks a row as free, whatever else it holds; a gap between used rows is found before the
// end.
template <class Season> int FirstFreeRow(const Season (&history)[CPlayerRecord::HISTORY_ROWS]) {
    for (int row = 0; row < CPlayerRecord::HISTORY_ROWS; ++row)
        if (history[row].m_year == 0)
            return row;
    return -1;
}

// The sum is formed as int so that a narrow counter stops at its maximum and does not wrap: for a
// uint8_t, 200 + 100 gives 255. The braces reject at compile time a count type that int can't
// hold.
template <class Count> void AddSaturating(Count& into, Count add) {
    into = static_cast<Count>(std::min<int>(int{into} + int{add}, std::numeric_limits<Count>::max()));
}

void CombineSeasons(CBattingSeason& older, const CBattingSeason& later) {
    // On-base events back from the stored rates, weighted by the appearances a row still has.
    const double olderTimes = older.m_atBats + older.m_walks;
    const double laterTimes = later.m_atBats + later.m_walks;
    // Taken before the counts are added, because older is overwritten below. For example .350 over
    // 400 times and .300 over 200 make 140 + 60 = 200 events in 600 times, or .333.
    const double onBase = older.m_obp * olderTimes + later.m_obp * laterTimes;
    const int atBats = older.m_atBats + later.m_atBats;
    const int hits = older.m_hits + later.m_hits;
    const int totalBases = older.m_totalBases + later.m_totalBases;
    AddSaturating(older.m_atBats, later.m_atBats);
    AddSaturating(older.m_hits, later.m_hits);
    AddSaturating(older.m_strikeouts, later.m_strikeouts);
    AddSaturating(older.m_totalBases, later.m_totalBases);
    AddSaturating(older.m_games, later.m_games);
    AddSaturating(older.m_doubles, later.m_doubles);
    AddSaturating(older.m_triples, later.m_triples);
    AddSaturating(older.m_homeRuns, later.m_homeRuns);
    AddSaturating(older.m_runs, later.m_runs);
    AddSaturating(older.m_rbi, later.m_rbi);
    AddSaturating(older.m_stolenBases, later.m_stolenBases);
    AddSaturating(older.m_caughtStealing, later.m_caughtStealing);
    AddSaturating(older.m_walks, later.m_walks);
    // Rates use the full int sums, so they hold even where a stored counter has stopped at its
    // maximum. 100 hits in 400 and 60 in 200 give 160 / 600 = .267, not the mean of .250 and .300.
    older.m_avg = atBats > 0 ? static_cast<double>(hits) / atBats : 0.0;
    older.m_slg = atBats > 0 ? static_cast<double>(totalBases) / atBats : 0.0;
    older.m_obp = olderTimes + laterTimes > 0 ? onBase / (olderTimes + laterTimes) : 0.0;
    older.m_year = later.m_year;
    std::memcpy(older.m_teams, later.m_teams, sizeof older.m_teams);
    // Joined bit by bit, so a mark from either season survives.
    older.m_awardMark = static_cast<uint8_t>(older.m_awardMark | later.m_awardMark);
}

void CombineSeasons(CPitchingSeason& older, const CPitchingSeason& later) {
    // Thirds carry into innings as the career total carries them.
    const int thirds =
        older.m_innings * 3 + older.m_inningThirds + later.m_innings * 3 + later.m_inningThirds;
    const int earnedRuns = older.m_earnedRuns + later.m_earnedRuns;
    // 100 innings and 1 third plus 50 innings and 2 thirds are 301 + 152 = 453 thirds, stored as
    // 151 innings and 0 thirds.
    older.m_innings = static_cast<uint16_t>(std::min(thirds / 3, 65535));
    older.m_inningThirds = static_cast<uint8_t>(thirds % 3);
    AddSaturating(older.m_hitsAllowed, later.m_hitsAllowed);
    AddSaturating(older.m_strikeouts, later.m_strikeouts);
    AddSaturating(older.m_earnedRuns, later.m_earnedRuns);
    AddSaturating(older.m_walks, later.m_walks);
    AddSaturating(older.m_wins, later.m_wins);
    AddSaturating(older.m_losses, later.m_losses);
    AddSaturating(older.m_saves, later.m_saves);
    AddSaturating(older.m_completeGames, later.m_completeGames);
    AddSaturating(older.m_shutouts, later.m_shutouts);
    AddSaturating(older.m_games, later.m_games);
    AddSaturating(older.m_homeRunsAllowed, later.m_homeRunsAllowed);
    // Nine innings are 27 thirds, hence the factor: 50 earned runs in 453 thirds give 1350 / 453 =
    // 2.98. The unsaturated sums are used here too.
    older.m_era = thirds > 0 ? 27.0 * earnedRuns / thirds : 0.0;
    older.m_year = later.m_year;
    std::memcpy(older.m_teams, later.m_teams, sizeof older.m_teams);
    older.m_awardMark = static_cast<uint8_t>(older.m_awardMark | later.m_awardMark);
}

// Expects a full history. The two oldest rows must be combined before the shift, which overwrites
// row 1. Row 0 takes in one more season on each call, so it can stand for many years under the
// latest one's year and teams.
template <class Season> int MakeRoom(Season (&history)[CPlayerRecord::HISTORY_ROWS]) {
    constexpr int last = CPlayerRecord::HISTORY_ROWS - 1;
    CombineSeasons(history[0], history[1]);
    for (int row = 1; row < last; ++row)
        history[row] = history[row + 1];
    // After the shift this row still duplicates the one before it; zeroing it also sets its year
    // to 0, which marks it free.
    history[last] = Season{};
    return last;
}
} // namespace

int FindFreeSeasonRow(const CPlayerRecord& player, bool pitching) {
    return pitching ? FirstFreeRow(player.m_pitchingHistory) : FirstFreeRow(player.m_battingHistory);
}

int FindFreeSeasonRow(CPlayerRecord& player, bool pitching, bool makeRoom) {
    const int row = FindFreeSeasonRow(std::as_const(player), pitching);
    // The history is altered only when no row is free and the caller asked for room; the row
    // returned is then the last, 24. Without makeRoom a full history gives -1 and stays as it is.
    if (row >= 0 || !makeRoom)
        return row;
    return pitching ? MakeRoom(player.m_pitchingHistory) : MakeRoom(player.m_battingHistory);
}
