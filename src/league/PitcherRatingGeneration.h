// Rating generation of a new pitcher: role, handedness, the overall pitching line,
// durations, holding runners, running, bunting and defence; then his platoon lines and
// the weak batting lines every pitcher carries.
//
// Like the position generators they fill a fresh record, save nothing, touch no name and
// draw in a fixed order.
#pragma once

#include "league/PlayerRecord.h"

inline constexpr int PITCHER_ROLE_STARTER = 1;
inline constexpr int PITCHER_ROLE_MIDDLE_RELIEVER = 2;
inline constexpr int PITCHER_ROLE_CLOSER = 3;

// Role 1 starter, 2 middle reliever, 3 closer (any role but 1 is drawn as a reliever).
// A closer is great with R(5) = 1, a starter with R(50) = 1; the great flag lives for this
// call only. Reads g_generateWeakPlayer.
void GeneratePitcherRatings(CPlayerRecord& player, int role);

// The split pitching lines against left- and right-handed batters, and the pitcher's
// three batting lines (at most .200, above .100 only for a starter).
void GeneratePitcherPlatoonSplits(CPlayerRecord& player);
// The split pitching lines alone: factors by the throwing hand, shifted apart by one draw;
// the counts scaled, the hits from each side's average, hit batsmen, balks and wild
// pitches copied from the overall line.
void FillPitcherPlatoonLines(CPlayerRecord& player);
