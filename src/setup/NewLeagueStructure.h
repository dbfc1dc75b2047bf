// The leagues, divisions and postseason of a newly made league: what a custom and a
// historic league write into the league record once the user's (or the year's) structure
// is known.
#pragma once

#include <string>

class CLeague;
struct CLeagueRecord;

// One or two leagues of one to three divisions, up to ten teams in each division.
struct CNewLeagueStructure {
    int m_leagueCount = 1;
    int m_divisionsPerLeague = 1;
    int m_teamsPerDivision[2][3] = {};
    // The league abbreviations; empty gives "L1", "L2".
    std::string m_abbreviations[2];

    // The teams of the divisions in use of the leagues in use.
    int TeamCount() const;
};

// Clears every division slot of both leagues and numbers the teams league by league,
// division by division from 1: names "League n", the abbreviations, "Division 1..3", the
// team range and division count. The league count and team count are written too; the
// designated-hitter rules stay as they were.
void ApplyNewLeagueStructure(CLeagueRecord& record, const CNewLeagueStructure& structure);

// The postseason block cleared and the rounds of the structure set: none for one league of
// one division; then "World Championship" last, "League Series" before it and "Divisional
// Series" (best of 5) first, as many rounds as the structure supports.
void SetNewLeaguePostseason(CLeagueRecord& record, int leagueCount, int divisionsPerLeague);

// The record of a league made from scratch: its name (25 characters), April 1 of the year
// (day 91, weekday 4) as opening day, game ids from 1, 25 players a roster, no all-star day,
// no replay and the financial system off.
void StartNewLeagueRecord(CLeagueRecord& record, const std::string& name, int year);

// Every team of each league told its league and that league's designated-hitter rule, each
// loaded and saved. False when a save failed.
bool SaveTeamLeagues(const CLeague& league);
