// The whole of schedule.dat in memory: the work space of the schedule generator, the schedule
// clearing and the new league's calendar, written back in one atomic step so that a failure
// never leaves half a schedule behind.
#pragma once

#include <string>
#include <vector>

#include "league/ScheduleDay.h"

struct CLeagueRecord;

// A date of the league year (365 days, no leap years).
struct CCalendarDate {
    int m_dayOfMonth = 1;
    int m_month = 1;
};

// Day 1..365 as day of month and month; days outside the year give January 1.
CCalendarDate DateOfDay(int dayNumber);
// The weekday 1..7 (1 = Monday) of day number 1..365 when day 1 falls on firstWeekday.
int WeekdayOfDay(int firstWeekday, int dayNumber);
// Puts the league record at day 1..365 of the year: day number, day of month, month, year and
// weekday (day 1 falling on firstWeekday).
void SetLeagueDate(CLeagueRecord& league, int year, int firstWeekday, int dayNumber);

class CScheduleFile {
public:
    // Days 1..365 all zero; nothing read yet.
    CScheduleFile();

    // Reads schedule.dat of the current league folder. A missing file leaves every day zero;
    // a short file fills what it holds. False (nothing kept) when the file exists but cannot
    // be read.
    bool Load();
    // Replaces schedule.dat with days 0..365 and whatever bytes the file held past them.
    // False after "Could not save file :" when the write failed; the old file stays whole.
    bool Save() const;

    // Day 1..365 (record 0, which no day uses, for any other number).
    CScheduleDay& Day(int dayNumber);
    const CScheduleDay& Day(int dayNumber) const;

    // What clearing the schedule does to every day 1..365: the game slots and the results in
    // them, the reset flag and the postseason mark zeroed, the year stamped; the weekday, the
    // date and the day's number stay, and so do the bytes nobody uses.
    void ClearAllDays(int year);
    // Dates every day 1..365 of the year: weekday, day of month, month, year and day number.
    void DateAllDays(int year, int firstWeekday);

private:
    std::vector<CScheduleDay> m_days; // records 0..365
    std::string m_tail;               // bytes past record 365, kept as they were
};
