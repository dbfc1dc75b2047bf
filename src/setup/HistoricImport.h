// Players of the historical statistics database (StatsDatabase.h) made into players of the
// league: a whole historic league, one historical team, a new season's real rookies and a
// single player for the free-agent pool. Every import builds its players through one
// routine (BuildHistoricPlayer) whose options carry the differences between them.
//
// Each import first lists the ids to import in g_importPlayerIds, then builds one player per
// id, appends him to g_allPlayers (id = number of players + 1) and signs him where a team is
// known. The row lists and the id list are empty again when an import ends.
#pragma once

#include <string>
#include <vector>

class CCsvRow;
class CPlayer;
class CTeam;

// True when no row of g_importPlayerIds has this id (compared exactly).
bool IsNewImportPlayerId(const std::string& id);

// The league team a batting or pitching row belongs to: every team of every league is tried
// and the last whose abbreviation equals the row's team id, in a league whose abbreviation
// starts with the first letter of the row's league id, wins. `abbreviations` holds the
// abbreviation of team n at n - 1. `current` when no team matches.
int MatchImportTeam(const std::string& rowText, const std::vector<std::string>& abbreviations, int current);

// The id collectors. Every player of the year's batting rows, then pitching rows, with the
// team of his first row (0 when none matches).
void CollectImportPlayerIds(int year);
// The players of the team chosen for a team import (CLeague::m_selectedHistoricTeam, "team id,
// league id,year") in that year; no team numbers.
void CollectTeamImportPlayerIds(int year);
// The players whose first season is the league's year, each with the team matched from his
// batting rows of that year, or, when none matches, his pitching rows.
void CollectRookieImportPlayerIds();

// How one player is made from his master row.
struct CHistoricBuildOptions {
    enum class EKind { League, Team, Rookie, Pool };
    EKind m_kind = EKind::League;
    int m_year = 0;      // the import year
    int m_remaining = 0; // ids still to build, this one included (progress line)
};

// Builds the player of a master row, appends him to g_allPlayers and writes the player count.
// Null (after "Too many players in the league !") when no player id is left.
CPlayer* BuildHistoricPlayer(const std::string& masterRow, const CHistoricBuildOptions& options);

// The first master row from firstRow on whose id, in capitals, is the id in capitals; null
// when there is none. Row 0 is the file's header.
const CCsvRow* FindHistoricMasterRow(const std::string& id, int firstRow);

// The database folder of a typed path: "\" appended when missing; relative to the program
// folder unless it starts at the root.
std::string HistoricDatabaseFolder(const std::string& typed);
// Whether master.csv of the folder can be opened; "Could not open database !" when not.
bool CanOpenHistoricDatabase(const std::string& folder);

// A whole historic league of the year (1900..2000) from the database in
// CLeague::m_databasePath: every player of the year, signed to his team where one matches;
// then fresh league totals, a replay league, opening finances and the opening day. False when
// a write failed on the way (its message shown); a database that cannot be opened is no
// failure: the league then simply has no players.
bool ImportHistoricLeague(int year);
// The players of the chosen historical team of the year, signed to the given team object
// (which the caller saves), whose roster is then set by the computer.
void ImportHistoricalTeamPlayers(int year, CTeam& team);
// The real rookies of the league's new year (up to 1999), onto their teams or into the
// amateur draft. True when the import went ahead; false when it ended before (a year above
// 1999, or no folder given), so that the caller makes rookies of its own.
bool ImportSeasonPlayersIntoLeague();
