// A team's average overall rating by position key, set against the league's to show where the
// team is weak: for the computer's free-agency offers, the free-agency screens and the spring
// training plan.
#pragma once

#include <string>
#include <vector>

class CTeam;

// Entries by position key 0..13; 2..10 the fielders and the designated hitter, 11 starters,
// 12 middle relievers, 13 closer. Entries 0 and 1 stay 0.
constexpr int POSITION_KEY_COUNT = 14;
using CPositionAverages = int[POSITION_KEY_COUNT];

extern CPositionAverages g_freeAgencyPositionAverages;
extern CPositionAverages g_teamStarterAverages;

// Fill their array for the team: the five best starters and relievers (the relievers' sum less
// 20 once the fifth is found), the best closer and the best player at each position 2..10. The
// team's list is rebuilt from its organisation and left sorted by overall rating, highest first.
void ComputeTeamPositionAverages(CTeam& team);
void ComputeTeamStarterAverages(CTeam& team);

// The names of the keys at which the team falls clearly below the league's averages
// (CLeague::m_averageRatingByPosition): a position 2..9 by more than 20, starters, bullpen or
// closer by more than 10. Empty when there is none (the screens then show "NONE!").
std::vector<std::string> ListTeamWeaknesses(const CPositionAverages& averages);
