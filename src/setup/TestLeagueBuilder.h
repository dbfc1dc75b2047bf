// A complete small league made from one seed: the fixture of the tests and benchmarks.
//
// The default spec is seed 1, year 2005, 4 teams in 2 leagues of 1 division (league 1
// without, league 2 with the designated hitter), a roster limit of 25, era 5, opening day 91
// (April 1) and 28 days of games from there, with the minor-league clubs filled. At most 40
// teams.
//
// What it writes, into the program folder (g_programFolder) and the league folder in it:
//   - with m_writeProgramFiles, small program-folder tables of its own (names.dat,
//     fnames.dat, Eras.dat with eras 1..5, injury.txt covering every game situation over
//     1..255 days) and setup.dat naming the league folder; otherwise the tables already in
//     the program folder are used;
//   - league.dat: structure, date, options, names, the average value by position key and the
//     league batting totals its players' ratings stand for (SetLeagueTotalsFromRatings);
//     financial, coaches-and-scouts, injuries, trades and minor-league options on;
//   - parks 1..T (pictures park1..park6.bmp in turn, field1.bmp, screen points) and teams
//     1..T (names, abbreviation, league, park t, designated hitter, finances, the era's
//     rotation size);
//   - players by the routine of every new league (AssembleLeaguePlayers): 42 per team
//     generated and dealt out (DealPlayersToTeams), the era's rotation size, then per team,
//     quietly, the computer's roster management, the minor-league clubs filled and the
//     management again (ManageNewTeamRosters), which sets levels, pitching staffs, depth
//     charts and batting orders, and every player marked established;
//   - coaches for every team and the pool, 365 dated schedule days with a round robin on the
//     days of games, an empty record book, zeroed special.dat and draft.dat and default
//     spring-training plans.
//
// It works through the program's globals: it seeds the random generator, sets
// g_leagueFolder and leaves g_league and g_allPlayers holding the league it built.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "setup/LeagueAssembly.h"

struct CTestLeagueSpec {
    uint64_t m_seed = 1;
    int m_year = 2005;
    int m_teamCount = 4;          // 1..40
    int m_leagueCount = 2;        // 1..2
    int m_divisionsPerLeague = 1; // 1..3, at most 10 teams in a division
    uint8_t m_designatedHitter[2] = {0, 1};
    int m_rosterLimit = 25;
    int m_eraIndex = 5;      // 1..5
    int m_openingDay = 91;   // day of the year
    int m_scheduleDays = 28; // days of games from the opening day
    bool m_fillMinorClubs = true;
    bool m_writeProgramFiles = true;
    std::string m_leagueName = "Korvane League";
};

// Empty when the league description can be built, else what is wrong with it.
std::string CheckTestLeagueSpec(const CTestLeagueSpec& spec);

// Builds the league into the folder of that name in the program folder (created when
// missing; league files already in it are replaced). False when the description is out of range
// (nothing is written) or a write failed (after the program's message).
bool BuildTestLeague(const CTestLeagueSpec& spec, const std::string& leagueFolder);
