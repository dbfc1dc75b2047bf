// The team reports: each rewrites news/report.txt of the league folder, in the shared text
// format, from the team it is given, and tells whether the file was written. The team news
// screen shows the file afterwards.
#pragma once

class CTeam;

bool WriteTeamReport(CTeam& team);
bool WriteTeamRatingsReport(CTeam& team);
bool WriteTeamBattingReport(CTeam& team);
bool WriteTeamPitchingReport(CTeam& team);
bool WriteTeamFieldingReport(CTeam& team);
bool WriteMinorLeagueReport(CTeam& team);
bool WriteTopProspectsReport(CTeam& team);
bool WriteTeamSalaryReport(CTeam& team);
bool WriteTeamFinancesReport(CTeam& team);
