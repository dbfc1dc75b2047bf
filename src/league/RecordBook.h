// CRecordBook: the league's book of records, records.dat as one 143,424-byte block: two
// league sections of 47 entries (league index 0 and 1) and forty team sections of 35
// entries (teams 1..40), each entry a 96-byte CRecordBookEntry.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

constexpr int RECORD_BOOK_ENTRY_SIZE = 96;
constexpr int RECORD_BOOK_LEAGUE_ENTRIES = 47;
constexpr int RECORD_BOOK_TEAM_ENTRIES = 35;
constexpr int RECORD_BOOK_LEAGUES = 2;
constexpr int RECORD_BOOK_TEAMS = 40;
constexpr int RECORD_BOOK_SIZE = 143424;

// Entry numbers, the same in league and team sections (team sections stop at 34).
enum : int {
    RECORD_BATTING_AVERAGE = 0,        // rate
    RECORD_ROOKIE_BATTING_AVERAGE = 1, // rate
    RECORD_AT_BATS = 2,
    RECORD_RUNS = 3,
    RECORD_HITS = 4,
    RECORD_ROOKIE_HITS = 5,
    RECORD_HITTING_STREAK = 6,
    RECORD_DOUBLES = 8,
    RECORD_TRIPLES = 10,
    RECORD_HOME_RUNS = 12,
    RECORD_ROOKIE_HOME_RUNS = 13,
    RECORD_RBI = 16,
    RECORD_ROOKIE_RBI = 17,
    RECORD_WALKS = 18,
    RECORD_STRIKEOUTS = 19,
    RECORD_STOLEN_BASES = 20,
    RECORD_GAMES_STARTED = 21,
    RECORD_GAMES_PITCHED = 22,
    RECORD_WINS = 23,
    RECORD_ROOKIE_WINS = 24,
    RECORD_SAVES = 25,
    RECORD_ROOKIE_SAVES = 26,
    RECORD_LOSSES = 27,
    RECORD_EARNED_RUN_AVERAGE = 29, // rate
    RECORD_WALKS_ALLOWED = 30,
    RECORD_PITCHER_STRIKEOUTS = 31,
    RECORD_ROOKIE_PITCHER_STRIKEOUTS = 32,
    // Single games: the count with the date.
    RECORD_GAME_STRIKEOUTS = 33,
    RECORD_GAME_WALKS_ALLOWED = 34,
    RECORD_GAME_AT_BATS_EXTRA_INNINGS = 35,
    RECORD_GAME_AT_BATS = 36,
    RECORD_GAME_RUNS = 37,
    RECORD_GAME_HITS_EXTRA_INNINGS = 38,
    RECORD_GAME_HITS = 39,
    RECORD_GAME_DOUBLES = 40,
    RECORD_GAME_TRIPLES = 41,
    RECORD_GAME_HOME_RUNS = 42,
    RECORD_GAME_WALKS = 43,
    RECORD_GAME_BATTER_STRIKEOUTS = 44,
    RECORD_GAME_RBI = 45,
    RECORD_GAME_STOLEN_BASES = 46,
};

// One record; an empty holder name means no record yet.
struct CRecordBookEntry {
    std::string GetHolderName() const;
    std::string GetTeamName() const;
    void SetHolderName(const std::string& name); // first name, a blank, last name; cut to 40
    void SetTeamName(const std::string& name);   // cut to 20
    bool IsEmpty() const { return m_holderName[0] == 0; }

    int32_t m_count; // a counting or single-game record
    uint8_t m_unused4[4];
    double m_rate; // batting average, earned run average
    char m_holderName[40];
    char m_teamName[20];
    int32_t m_day; // single-game records
    int32_t m_month;
    int32_t m_year;
    int32_t m_playerId;
    uint8_t m_unused92[4];
};

class CRecordBook {
public:
    // An empty book: all zero.
    CRecordBook();

    // Reads records.dat when it exists; a shorter file fills the block as far as it
    // reaches and the rest keeps its contents.
    void Load();
    // Replaces records.dat with the block (bytes the file holds past it are kept). False
    // after "Could not save file :" when it failed; the old file then stays whole.
    bool Save() const;
    // Whether records.dat holds the book as it is in memory (nothing to save).
    bool IsSaved() const;

    // Entry 0..46 of league 0..1; entry 0..34 of team 1..40; null outside.
    CRecordBookEntry* LeagueEntry(int league, int entry);
    const CRecordBookEntry* LeagueEntry(int league, int entry) const;
    CRecordBookEntry* TeamEntry(int team, int entry);
    const CRecordBookEntry* TeamEntry(int team, int entry) const;

    CRecordBookEntry m_leagueSections[RECORD_BOOK_LEAGUES][RECORD_BOOK_LEAGUE_ENTRIES];
    CRecordBookEntry m_teamSections[RECORD_BOOK_TEAMS][RECORD_BOOK_TEAM_ENTRIES]; // team t at [t - 1]
};

static_assert(std::endian::native == std::endian::little, "records.dat is a little-endian image");
static_assert(sizeof(CRecordBookEntry) == RECORD_BOOK_ENTRY_SIZE);
static_assert(sizeof(CRecordBook) == RECORD_BOOK_SIZE);
static_assert(std::is_standard_layout_v<CRecordBook> && std::is_trivially_copyable_v<CRecordBook>);
static_assert(offsetof(CRecordBookEntry, m_unused4) == 4);
static_assert(offsetof(CRecordBookEntry, m_rate) == 8);
static_assert(offsetof(CRecordBookEntry, m_holderName) == 16);
static_assert(offsetof(CRecordBookEntry, m_teamName) == 56);
static_assert(offsetof(CRecordBookEntry, m_day) == 76);
static_assert(offsetof(CRecordBookEntry, m_month) == 80);
static_assert(offsetof(CRecordBookEntry, m_year) == 84);
static_assert(offsetof(CRecordBookEntry, m_playerId) == 88);
static_assert(offsetof(CRecordBookEntry, m_unused92) == 92);
static_assert(offsetof(CRecordBook, m_leagueSections[1]) == 4512);
static_assert(offsetof(CRecordBook, m_teamSections) == 9024);
static_assert(offsetof(CRecordBook, m_teamSections[1]) == 9024 + 3360);

// The book the calendar and simulation screen keeps open while games are credited;
// null while that screen is closed.
extern std::unique_ptr<CRecordBook> g_recordBook;
