// The real major leagues of a year between 1900 and 2000 as a historic league is built from
// them: its structure, the franchise in each team slot, the database's team id of a franchise
// and the era of the year.
#pragma once

#include <string>

// Two leagues; division d of league l holds m_teamsPerDivision[l][d] teams (unused divisions 0).
struct CHistoricStructure {
    int m_leagueCount = 2;
    int m_divisionsPerLeague = 1;
    int m_teamsPerDivision[2][3] = {};

    int TeamCount() const;
};

CHistoricStructure HistoricStructure(int year);

// The franchise of team slot teamNumber (1-based, league 1 first, division by division) in
// the year; empty for a slot the year does not have. The year 1900 takes the 1901 teams.
std::string HistoricFranchiseName(int teamNumber, int year);

// The database's team id of a franchise name in the year: version 4.x ids when isVersion4,
// else the 3.x ones (one id for both leagues' teams of a city). Empty for an unknown name.
std::string HistoricFranchiseAbbreviation(const std::string& name, int year, bool isVersion4);

// The era index of a year: 1 to 1920, 2 to 1945, 3 to 1960, 4 to 1979, 5 after.
int HistoricEraIndex(int year);
