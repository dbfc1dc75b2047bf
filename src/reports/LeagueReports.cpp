#include "reports/LeagueReports.h"

#include <string>

#include "league/League.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "reports/FinanceBlock.h"

// Every team number in order, the user's teams too; a number without a record reads as a
// team of zeros with no name.
bool WriteLeagueFinancialReport() {
    CReportText text;
    text.Blank();
    text.Line("6  League Financial Report : ");
    text.Blank();
    text.Blank();
    const int count = g_league ? g_league->GetTeamCount() : 0;
    for (int number = 1; number <= count; ++number) {
        CTeam team;
        team.Load(number);
        AppendTeamFinanceBlock(text, team);
        text.Blank();
        text.Blank();
    }
    return WriteReportFile(text);
}
