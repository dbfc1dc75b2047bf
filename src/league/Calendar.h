// The league calendar: 365 days, no leap years. The one month table of the program.
#pragma once

// Days of month 1..12 (28 for February); 0 outside 1..12.
int GetMonthLength(int month);
// 1-based day of the year of a date; 1 for a date that does not exist.
int ComputeDayOfYear(int day, int month);
// The real calendar's years, by which the league calendar moves from one year to the next.
bool IsLeapYear(int year);
// Days from January 1 of year `from` to January 1 of year `to` (negative when `to` is earlier).
long long DaysBetweenNewYears(int from, int to);
