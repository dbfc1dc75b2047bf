// A league of the user's own structure: teams named after cities of cities.dat, players from
// the template, newly generated or none, coaches always, and no schedule yet.
#pragma once

#include <string>

#include "setup/CareerLeague.h"
#include "setup/NewLeagueStructure.h"

// The city list of the program folder.
constexpr const char* CITY_LIST_FILE = "cities.dat";

enum class ECustomPlayers { DEFAULT, FICTIONAL, NONE };

struct CCustomLeagueRequest {
    // The league folder is this name + ".lg" in the program folder.
    std::string m_folderName;
    // Stored in the league record, cut to 25 characters.
    std::string m_leagueName;
    CNewLeagueStructure m_structure;
    ECustomPlayers m_players = ECustomPlayers::DEFAULT;
    // Copy the template's record book; a blank one otherwise.
    bool m_defaultRecords = true;
    int m_year = 2000;
};

// The closing lines of a made custom league.
constexpr const char* CUSTOM_LEAGUE_DONE[] = {"Now generate a schedule. Please go to",
                                              "the schedule editor (league setup screen)."};

// Makes the league through NewLeagueFolder. On success g_league is the new league at April 1
// of the year (day 91, weekday 4), its financial system on with opening finances; with players
// the initial draft is prepared. Refusals and failures as CreateCareerLeague gives them; a
// write failure in the steps leaves no new folder and the previous league current.
CCreateLeagueResult CreateCustomLeague(const CCustomLeagueRequest& request);
