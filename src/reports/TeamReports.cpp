// The team reports. Until their tables are written, each report is a titled page saying that
// it is not available yet, so the news screen and the team screens show a real file.
#include "reports/TeamReports.h"

#include <string>

#include "league/LeagueUi.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {

bool WriteNotAvailableReport(const CTeam& team, const std::string& caption) {
    const std::string path = LeaguePath("news/report.txt");
    const std::string text =
        "6  " + team.GetName() + " " + caption + "\n\n1  This report is not available yet.\n";
    if (WriteWholeFileAtomic(path, text))
        return true;
    ShowSaveFailure(path);
    return false;
}

} // namespace

bool WriteTeamReport(CTeam& team) { return WriteNotAvailableReport(team, "Roster Report"); }
bool WriteTeamRatingsReport(CTeam& team) { return WriteNotAvailableReport(team, "Ratings Report"); }
bool WriteTeamBattingReport(CTeam& team) { return WriteNotAvailableReport(team, "Batting Report"); }
bool WriteTeamPitchingReport(CTeam& team) { return WriteNotAvailableReport(team, "Pitching Report"); }
bool WriteTeamFieldingReport(CTeam& team) { return WriteNotAvailableReport(team, "Fielding Report"); }
bool WriteMinorLeagueReport(CTeam& team) { return WriteNotAvailableReport(team, "Minor League Report"); }
bool WriteTopProspectsReport(CTeam& team) { return WriteNotAvailableReport(team, "Top Prospects Report"); }
bool WriteTeamSalaryReport(CTeam& team) { return WriteNotAvailableReport(team, "Salary Report"); }
bool WriteTeamFinancesReport(CTeam& team) { return WriteNotAvailableReport(team, "Finances Report"); }
