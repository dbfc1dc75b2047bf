// CScheduleDay: one day of the league's schedule, the 504-byte record of schedule.dat at
// 504 x day number (days 1..420; record 0 unused), with its 20 CScheduledGame slots. The regular
// season lies within days 1..365; the postseason may run past December 31.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

constexpr int SCHEDULE_DAY_SIZE = 504;
constexpr int SCHEDULED_GAME_SIZE = 24;
constexpr int SCHEDULE_GAMES_PER_DAY = 20;
constexpr int SCHEDULE_DAYS = 365;
constexpr int ALL_STAR_GAME_ID = 5000;
// The last day a game can be scheduled on: a final that starts late in the year ends here.
constexpr int SCHEDULE_LAST_DAY = 420;

// The id a new game takes from the league's game counter: ids start at 1 and no ordinary game
// takes the all-star game's id. The caller stores the id + 1 as the new counter.
constexpr int NextGameId(int counter) {
    if (counter < 1)
        return 1;
    return counter == ALL_STAR_GAME_ID ? ALL_STAR_GAME_ID + 1 : counter;
}

// One game slot of a day; game id 0 = free slot.
struct CScheduledGame {
    // The team numbers 1..40, or 0 for a free slot or a stored number no team can have.
    int GetHomeTeam() const;
    int GetVisitingTeam() const;
    bool IsFree() const { return m_gameId == 0; }

    // Writes a result in one step: both teams, both run totals, innings, the deciding
    // pitchers, one more m_timesPlayed and the played mark.
    void RecordResult(int homeTeam, int visitingTeam, int homeRuns, int visitorRuns, int innings,
                      int winningPitcher, int losingPitcher);
    // What the schedule resets clear: the result fields, m_timesPlayed, m_wasStarted and
    // m_isPlayed. The game id and the teams stay.
    void ClearResult();

    int32_t m_gameId; // 5000 = the all-star game
    int32_t m_winningPitcher;
    int32_t m_losingPitcher;
    uint8_t m_homeTeam;
    uint8_t m_visitingTeam;
    uint8_t m_timesPlayed; // one more with every result written into the slot
    uint8_t m_homeRuns;    // runs scored by the home team (not home runs)
    uint8_t m_visitorRuns;
    uint8_t m_innings;
    uint8_t m_wasStarted; // started from the calendar and the day saved before play
    uint8_t m_unused19;
    uint8_t m_isPlayed; // the result is final
    uint8_t m_unused21[3];
};

class CScheduleDay {
public:
    // All 504 bytes zero: no games.
    CScheduleDay();

    // Reads day 1..SCHEDULE_LAST_DAY when schedule.dat exists; a missing file, another number or a
    // short record leaves the day (or the part not read) as it was.
    void Load(int day);
    // Writes the record in place at 504 x day (a missing file is created holding every day of
    // the year, the others empty). False
    // after "Could not save file :" when the write failed or the day is outside
    // 1..SCHEDULE_LAST_DAY.
    bool Save(int day) const;

    // Slot 0..19, or null outside.
    CScheduledGame* Game(int slot);
    const CScheduledGame* Game(int slot) const;

    // 1..7; only the first byte of the stored weekday is read and written.
    int GetWeekday() const { return m_weekday; }
    void SetWeekday(int weekday) { m_weekday = static_cast<uint8_t>(weekday); }

    CScheduledGame m_games[SCHEDULE_GAMES_PER_DAY]; // in the order they are played
    uint8_t m_weekday;
    uint8_t m_unused481[3];
    int32_t m_dayOfMonth;
    int32_t m_month;
    int32_t m_year;
    int32_t m_dayNumber;       // the day's own number 1..365
    uint8_t m_resetFlag;       // cleared by the schedule resets; read by nothing
    uint8_t m_isPostseasonDay; // games were added outside the regular schedule
    uint8_t m_unused502[2];
};

static_assert(std::endian::native == std::endian::little, "schedule.dat is a little-endian image");
static_assert(sizeof(CScheduledGame) == SCHEDULED_GAME_SIZE);
static_assert(sizeof(CScheduleDay) == SCHEDULE_DAY_SIZE);
static_assert(std::is_standard_layout_v<CScheduleDay> && std::is_trivially_copyable_v<CScheduleDay>);
static_assert(offsetof(CScheduledGame, m_winningPitcher) == 4);
static_assert(offsetof(CScheduledGame, m_losingPitcher) == 8);
static_assert(offsetof(CScheduledGame, m_homeTeam) == 12);
static_assert(offsetof(CScheduledGame, m_visitingTeam) == 13);
static_assert(offsetof(CScheduledGame, m_timesPlayed) == 14);
static_assert(offsetof(CScheduledGame, m_homeRuns) == 15);
static_assert(offsetof(CScheduledGame, m_visitorRuns) == 16);
static_assert(offsetof(CScheduledGame, m_innings) == 17);
static_assert(offsetof(CScheduledGame, m_wasStarted) == 18);
static_assert(offsetof(CScheduledGame, m_unused19) == 19);
static_assert(offsetof(CScheduledGame, m_isPlayed) == 20);
static_assert(offsetof(CScheduledGame, m_unused21) == 21);
static_assert(offsetof(CScheduleDay, m_weekday) == 480);
static_assert(offsetof(CScheduleDay, m_unused481) == 481);
static_assert(offsetof(CScheduleDay, m_dayOfMonth) == 484);
static_assert(offsetof(CScheduleDay, m_month) == 488);
static_assert(offsetof(CScheduleDay, m_year) == 492);
static_assert(offsetof(CScheduleDay, m_dayNumber) == 496);
static_assert(offsetof(CScheduleDay, m_resetFlag) == 500);
static_assert(offsetof(CScheduleDay, m_isPostseasonDay) == 501);
static_assert(offsetof(CScheduleDay, m_unused502) == 502);

// True when every slot holding a game has its result; a day without games is complete.
bool IsScheduleDayComplete(const CScheduleDay& day);
