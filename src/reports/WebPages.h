// The reports that only the web site shows: each rewrites news/report.txt of the league folder
// in the shared text format for one page of the site and tells whether the file was written
// (on false the user has been told).
#pragma once

class CPlayer;
class CTeam;

// league.htm: title and date, the standings of every division with links to the team pages,
// the running postseason, then links to the pages this export writes.
bool WriteLeagueFrontPage();

// team<n>.htm: the team report with season figures in the roster rows, the four lineups
// and the pitching staff; withLinks adds the links to the team's other pages. With links
// m_players is left holding the active roster, without them the organisation.
bool WriteTeamWebPage(CTeam& team, bool withLinks);

// <id>.htm: one player's profile, ratings and statistics.
bool WritePlayerWebPage(const CPlayer& player);
// lead<j>.htm: the leader lists of league index j.
bool WriteLeagueLeadersPage(int league);
// box.htm: the games of the last days with links to their box scores and game logs (whose
// pages it converts into the site folder).
bool WriteBoxScoresPage();
// news.htm: the stories of the newspaper.
bool WriteBreakingNewsReport();
// next10.htm: the games of the coming days.
bool WriteUpcomingScheduleReport();
