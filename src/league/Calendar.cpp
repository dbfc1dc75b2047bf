// Month lengths and the day of the year.
#include "league/Calendar.h"

namespace {
constexpr int MONTH_LENGTHS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
} // namespace

int GetMonthLength(int month) {
    if (month < 1 || month > 12)
        return 0;
    return MONTH_LENGTHS[month - 1];
}

int ComputeDayOfYear(int day, int month) {
    if (day < 1 || day > GetMonthLength(month))
        return 1;
    int dayOfYear = day;
    for (int m = 1; m < month; ++m)
        dayOfYear += GetMonthLength(m);
    return dayOfYear;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

long long DaysBetweenNewYears(int from, int to) {
    // Leap days of the years before y (for y >= 1; years before 1 count back from there).
    const auto daysBefore = [](long long y) {
        const long long past = y - 1;
        const auto floorDiv = [](long long a, long long b) {
            return a / b - (a % b != 0 && (a < 0) != (b < 0));
        };
        return 365 * past + floorDiv(past, 4) - floorDiv(past, 100) + floorDiv(past, 400);
    };
    return daysBefore(to) - daysBefore(from);
}
