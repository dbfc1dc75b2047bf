#include "reports/LeagueReports.h"

#include <string>

#include "reports/ReportFile.h"

namespace {
// The page of a report whose writer does not exist yet: its title and a notice.
bool WriteUnavailableReport(const std::string& title) {
    CReportText text;
    text.Line("2  " + title);
    text.Blank();
    text.Line("1  This report is not available yet.");
    return WriteReportFile(text);
}
} // namespace

bool WriteLeagueBattingReport() { return WriteUnavailableReport("League Batting"); }
bool WriteLeaguePitchingReport() { return WriteUnavailableReport("League Pitching"); }
bool WriteLeagueFieldingReport() { return WriteUnavailableReport("League Fielding"); }
bool WriteStandingsReport() { return WriteUnavailableReport("League Standings"); }
bool WriteLeagueFinancialReport() { return WriteUnavailableReport("League Finances"); }
bool WritePossibleFreeAgentsReport() { return WriteUnavailableReport("Possible Free Agents"); }
bool WriteFreeAgentsReport(bool rookies) {
    return WriteUnavailableReport(rookies ? "ROOKIES :" : "FREE AGENTS :");
}
