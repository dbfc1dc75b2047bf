/*
 * Turns one typed birthday into numbers and an age; with no league loaded the date is still
 * returned and the age stays 0.
 */
#include "playercard/TypedValues.h"

#include "common/helpers.h"
#include "league/League.h"
#include "platform/files.h"

CTypedBirthday ReadTypedBirthday(const std::string& answer) {
    // The comma closes the last field, so "7,4,65" has three.
    const std::string line = answer + ",";
    CTypedBirthday birthday;
    birthday.month = ParseIntLikeAtoi(GetCsvField(0, line));
    birthday.day = ParseIntLikeAtoi(GetCsvField(1, line));
    birthday.year = ParseIntLikeAtoi(GetCsvField(2, line));
    if (birthday.year != 0 && birthday.year < 1800)
        birthday.year += 1900;
    if (!g_league)
        return birthday;
    // Taken in 64 bits because a typed year can be a huge negative number. On June 10, 1998, a
    // birthday of 7,4,1965 gives 33, then 32.
    long long age = static_cast<long long>(g_league->m_year) - birthday.year;
    if (birthday.month > g_league->m_month ||
        (birthday.month == g_league->m_month && birthday.day > g_league->m_day))
        --age;
    birthday.age = static_cast<int>(
        std::clamp<long long>(age, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return birthday;
}
