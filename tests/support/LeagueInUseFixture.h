// A league as a user's is after a season: the generated league played through a whole season
// with its postseason (kept as it is then), the change of year made (its draft, free agency, coach hiring and
// spring training open, a first pick of the draft made), and, once the computer has closed
// the off-season, three weeks of the new season played. Each state is kept as a copy of the league
// folder; a test copies the one it needs over its own league folder for every case.
//
// The league opens with the clubs' finances the program gives every league it makes, and the
// season goes the program's own ways (the calendar's bulk simulation, the change of year, the
// computer's off-season). Only the careers of a few veterans of the big-league rosters are
// written by hand, as many seasons would have made them: each his own, of the kind his role
// and his batting make him (a closer's saves, a starter's wins, a slugger's home runs, another
// batter's hits). The change of year retires them into the hall of fame by its own induction
// rule.
#pragma once

#include <functional>
#include <string>

#include "setup/TestLeagueBuilder.h"

enum class ELeagueInUse {
    POSTSEASON,  // the regular season played, its postseason about to be played
    SEASON_OVER, // the season and its postseason played: the season's stories in the paper
    OFFSEASON,   // the change of year made: draft (one pick made), free agency, coach hiring open
    SEASON,      // the off-season closed and three weeks of the new season played
};

// The folder name of a kept state inside the kept folder.
std::string LeagueInUseStateFolder(ELeagueInUse state);

// Builds the test league the description makes (as CTestLeague builds it, in a program
// folder of its own), calls furnish with that league current (to add what a league made by
// the program has beside its records: folders, logos, pictures), plays it as above and keeps
// each state in keptFolder (created; what was there is replaced). The globals are left as found. False,
// with a test failure naming the step, when a step could not be done.
bool BuildLeagueInUse(const CTestLeagueSpec& spec, const std::string& keptFolder,
                      const std::function<bool()>& furnish);

// Whether keptFolder holds every state of a finished build.
bool IsLeagueInUseKept(const std::string& keptFolder);

// Puts the kept state in place of the current league's folder and reads the league again
// from it, as opening it would. False when the copy failed.
bool RestoreLeagueInUse(const std::string& keptFolder, ELeagueInUse state);
