// Injury lengths in the words the logs, reports and stories use.
#include "league/Injuries.h"

#include "common/helpers.h"

std::string FormatInjuryDuration(int days) {
    if (days == INJURY_DAYS_SEASON)
        return "full season";
    if (days == INJURY_DAYS_CAREER)
        return "career over";
    if (days < 7)
        return IntToString(days) + " days";
    const int weeks = days / 7;
    if (days % 7 == 3 || days % 7 == 4)
        return IntToString(weeks) + "-" + IntToString(weeks + 1) + " weeks";
    return weeks == 1 ? "one week" : IntToString(weeks) + " weeks";
}
