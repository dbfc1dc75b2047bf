// schedule.dat as one image: read whole, changed in memory, written back atomically; and
// CLeague::ClearSchedule, which empties it.
#include "setup/ScheduleFile.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "league/Calendar.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {
// Holds the calendar arithmetic of a 365-day year and the load, change and save of the schedule as
// one block of bytes. Load copies the file into the day records and keeps any surplus bytes in
// m_tail; the clearing and dating methods then touch only memory, and Save joins records and tail
// again. Load therefore has to come before a change to an existing schedule, or Save would replace
// the stored days with zeros.
const char* const SCHEDULE_FILE = "schedule.dat";
constexpr std::size_t IMAGE_SIZE = static_cast<std::size_t>(SCHEDULE_DAYS + 1) * SCHEDULE_DAY_SIZE;
} // namespace

CCalendarDate DateOfDay(int dayNumber) {
    if (dayNumber < 1 || dayNumber > SCHEDULE_DAYS)
        return {};
    int month = 1;
    // Takes whole months off the number until the rest fits the month: day 60 less January's 31
    // leaves 29, less February's 28 leaves 1, so March 1.
    while (month < 12 && dayNumber > GetMonthLength(month)) {
        dayNumber -= GetMonthLength(month);
        ++month;
    }
    return {dayNumber, month};
}

int WeekdayOfDay(int firstWeekday, int dayNumber) {
    // Both numbers count from 1, so each loses 1 before the modulo; adding 7 keeps the offset in
    // 0..6 even for a negative sum. With day 1 on weekday 3, day 6 gives (2 + 5) % 7 = 0, which is
    // weekday 1.
    const int offset = ((firstWeekday - 1 + dayNumber - 1) % 7 + 7) % 7;
    return offset + 1;
}

void SetLeagueDate(CLeagueRecord& league, int year, int firstWeekday, int dayNumber) {
    const CCalendarDate date = DateOfDay(dayNumber);
    league.m_year = static_cast<int16_t>(year);
    league.m_dayNumber = static_cast<int16_t>(dayNumber);
    league.m_day = static_cast<int16_t>(date.m_dayOfMonth);
    league.m_month = static_cast<int16_t>(date.m_month);
    league.m_weekday = static_cast<int16_t>(WeekdayOfDay(firstWeekday, dayNumber));
}

CScheduleFile::CScheduleFile() : m_days(SCHEDULE_DAYS + 1) {}

bool CScheduleFile::Load() {
    const std::string path = LeaguePath(SCHEDULE_FILE);
    // Resetting first means that days missing from a short file read as zero and that a second
    // Load keeps nothing of the first.
    m_days.assign(SCHEDULE_DAYS + 1, CScheduleDay());
    m_tail.clear();
    if (!FileExists(path))
        return true;
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes)
        return false;
    std::memcpy(static_cast<void*>(m_days.data()), bytes->data(), std::min(bytes->size(), IMAGE_SIZE));
    if (bytes->size() > IMAGE_SIZE)
        m_tail = bytes->substr(IMAGE_SIZE);
    return true;
}

bool CScheduleFile::Save() const {
    std::string image(IMAGE_SIZE, '\0');
    std::memcpy(image.data(), static_cast<const void*>(m_days.data()), IMAGE_SIZE);
    image += m_tail;
    const std::string path = LeaguePath(SCHEDULE_FILE);
    if (!WriteWholeFileAtomic(path, image)) {
        ShowSaveFailure(path);
        return false;
    }
    return true;
}

CScheduleDay& CScheduleFile::Day(int dayNumber) {
    return m_days[dayNumber >= 1 && dayNumber <= SCHEDULE_DAYS ? static_cast<std::size_t>(dayNumber) : 0];
}

const CScheduleDay& CScheduleFile::Day(int dayNumber) const {
    return m_days[dayNumber >= 1 && dayNumber <= SCHEDULE_DAYS ? static_cast<std::size_t>(dayNumber) : 0];
}

void CScheduleFile::ClearAllDays(int year) {
    for (int dayNumber = 1; dayNumber <= SCHEDULE_DAYS; ++dayNumber) {
        CScheduleDay& day = Day(dayNumber);
        day.m_resetFlag = 0;
        for (CScheduledGame& game : day.m_games) {
            game.ClearResult();
            game.m_gameId = 0;
            game.m_homeTeam = 0;
            game.m_visitingTeam = 0;
        }
        day.m_isPostseasonDay = 0;
        day.m_year = year;
    }
}

void CScheduleFile::DateAllDays(int year, int firstWeekday) {
    for (int dayNumber = 1; dayNumber <= SCHEDULE_DAYS; ++dayNumber) {
        CScheduleDay& day = Day(dayNumber);
        const CCalendarDate date = DateOfDay(dayNumber);
        day.SetWeekday(WeekdayOfDay(firstWeekday, dayNumber));
        day.m_dayOfMonth = date.m_dayOfMonth;
        day.m_month = date.m_month;
        day.m_year = year;
        day.m_dayNumber = dayNumber;
    }
}

bool CLeague::ClearSchedule() {
    CScheduleFile schedule;
    if (!schedule.Load()) {
        ShowSaveFailure(LeaguePath(SCHEDULE_FILE));
        return false;
    }
    schedule.ClearAllDays(m_year);
    if (!schedule.Save())
        return false;
    // Ids restart only once the emptied schedule is on disk; after a failed save the counter still
    // matches the games in the file.
    m_nextGameId = 1;
    return true;
}
