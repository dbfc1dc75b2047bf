// The league-wide text reports: each writes news/report.txt of the league folder whole, in
// the shared text format, for the newspaper's sections and the web site. Each answers whether
// the report was written; on false the user has been told and the previous report is kept.
#pragma once

bool WriteLeagueBattingReport();
bool WriteLeaguePitchingReport();
bool WriteLeagueFieldingReport();
bool WriteStandingsReport();
bool WriteLeagueFinancialReport();
bool WritePossibleFreeAgentsReport();
// The players without a team: the draftable rookies, or every free agent.
bool WriteFreeAgentsReport(bool rookies);
// The coaches and scouts without a team, and the standing offers of the coach hiring period.
bool WriteAvailableCoachesReport();
bool WriteOffersReport();

// The whole record book as records.dat holds it: the league books, then every team's book.
bool WriteRecordBookReport();

// The career leaders boards over active and retired players.
bool WriteCareerLeadersReport();
