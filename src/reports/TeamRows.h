// The team rows of the standings on the site's pages: a link to the team's page followed by
// the standings cells, and the games-behind cell.
#pragma once

#include <string>

#include "common/objectlists.h"

class CTeam;
struct CLeagueConference;

// prefix + team number + ".htm" padded right to targetWidth, "$", three blanks, the team's
// name and the closing "§", all padded right to rowWidth (a longer text is left whole). The
// prefix holds the mark and the start of the page name ("§team", or "8§team" with a style).
std::string TeamLinkRow(const std::string& prefix, const CTeam& team, int targetWidth, int rowWidth);

// "--" for a leader (exactly 0), else one decimal without a trailing ".0": 3, 2.5, .5.
std::string GamesBehindText(double gamesBehind);

// The teams of division d in standings order: games behind, equal ones by winning percentage
// (higher first), then slot order. g_sortDescending is left at 0.
CObjectList<CTeam> LoadDivisionStandings(const CLeagueConference& league, int division);
