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
