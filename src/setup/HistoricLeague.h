// A league of one real season: the leagues, divisions and franchises of the year from the
// built-in tables, the players from the historical statistics database.
#pragma once

#include <string>

#include "setup/CareerLeague.h"

struct CHistoricLeagueRequest {
    // The league folder is this name + ".lg" in the program folder.
    std::string m_folderName;
    // Stored in the league record, cut to 25 characters.
    std::string m_leagueName;
    // 1900..2000.
    int m_year = 1955;
    bool m_isDatabaseVersion4 = true;
};

// The closing lines of a made historic league.
constexpr const char* HISTORIC_LEAGUE_DONE[] = {"Import complete! Please generate",
                                                "a schedule. (League Setup)"};

// Teams 1..team count of the current league made anew as the year's franchises: name, the
// database's team id for the league's database version, park 31 and the era's rotation.
// False when a save failed.
bool NameHistoricTeams(int year);

// A made league first tells how many players the import brought and, when some teams hold fewer
// than 15 players, how many: "412 players imported." / "3 of 16 teams have fewer than 15 players."
// Database files in the other version's layout refuse the import (StatsDatabase.h): no league.
// Makes the league through NewLeagueFolder from the template's league.dat, schedule.dat,
// Park.dat, Parkconfig.dat and Teams.dat; the database path and import settings of the
// current league record carry over. Without a database the league still gets its teams and
// coaches. The new league is a replay league with the financial system off.
CCreateLeagueResult CreateHistoricLeague(const CHistoricLeagueRequest& request);
