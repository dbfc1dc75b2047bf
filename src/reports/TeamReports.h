// The team reports: each rewrites news/report.txt of the league folder, in the shared text
// format, from the team it is given, and tells whether the file was written. The team news
// screen shows the file afterwards.
#pragma once

class CPlayer;
class CTeam;

bool WriteTeamReport(CTeam& team);
bool WriteTeamRatingsReport(CTeam& team);
bool WriteTeamBattingReport(CTeam& team);
bool WriteTeamPitchingReport(CTeam& team);
bool WriteTeamFieldingReport(CTeam& team);
bool WriteMinorLeagueReport(CTeam& team);
bool WriteTopProspectsReport(CTeam& team);
// Leave m_players the organisation sorted by salary, highest first (equal salaries as the
// sort leaves them), and g_sortDescending 1.
bool WriteTeamSalaryReport(CTeam& team);
// Reloads the staff when the coaches system is on (BuildOrganizationList), then shows the
// coaches the team holds: six jobs, a vacant one its heading alone.
bool WriteCoachingStaffReport(CTeam& team);
// The team finance block and the money left for extensions and free agents.
bool WriteTeamFinancesReport(CTeam& team);

// A big-league contract in its last year, four years of experience or a salary above
// 100,000, and no extension signed: the player can leave as a free agent after the season.
bool IsPossibleFreeAgent(const CPlayer& player);
