// Weekly, monthly and season honours. Still to come: the dates on which they fall pass
// without an announcement.
#include "league/League.h"

void CLeague::ChoosePlayerOfTheWeek() {}
void CLeague::ChooseMonthlyAwards() {}
void CLeague::ChooseYearAwards() {}
void CLeague::ChooseRookieAwards() {}
