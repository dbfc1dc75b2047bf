// Scouted ratings: how a team's scouting director sees a player.
#pragma once

#include <vector>

#include "league/LookedAtRatings.h"

class CPlayer;
class CCoach;

// Rewrites the player's grades in memory as the viewing team sees them: first the truth
// (display grades, 1..5 grades and overall values from the ratings); with the coaches and
// scouts system on, then the scout's errors in the display grades, the reported 1..5 grades
// (m_battingTalent, m_pitchingTalent) and the grade value (m_overallValues[7]) worked out
// from them. Without a scout every grade that scouting can disturb reads 0. The errors come
// from the scout's skill and both birth dates, so one scout always reports one player the
// same way. No file access; lists call it for every shown player on every redraw.
void ComputeScoutedRatings(CPlayer& player, const CCoach* scout);

// The same look, by one scout, at each player of a list of players of the store (g_allPlayers;
// null places skipped), which in a bulk run their marks may spare: one who still holds this
// scout's view since his last look through the organisation list or this call keeps it (his
// work lines given back), and is not marked.
void ComputeScoutedRatingsOfStored(const std::vector<CPlayer*>& players, const CCoach* scout);

// The same view for a look that is not repeated: a development coach's, once a week after
// the player's ratings moved, before his scouting director looks at him. Only the truth
// under the view is kept (the director's look finds it); the view itself is not.
void ComputeScoutedRatingsOnce(CPlayer& player, const CCoach* scout);

// What a look writes: the looked-at ratings and the work lines (kept apart from the record).
template <class Player, class Visit>
[[gnu::always_inline]] inline void VisitViewOutputs(Player& player, Visit&& visit) {
    VisitLookedAtRatings(player, visit);
    visit(player.m_recentBatting);
    visit(player.m_recentPitching);
}

// The player as he is, whatever the coaches and scouts system: his grades, 1..5 grades and
// values as the ratings give them, as every look writes them with the system off. What a
// game plays on: no scout's view may reach it.
void ComputeTrueRatings(CPlayer& player);
// What ComputeTrueRatings would write (VisitViewOutputs' fields in order) when it is kept for
// the player's bytes as they are, the player left as he is (the bytes hold until the next truth
// is worked out); otherwise null, with the player's truth worked out into him as
// ComputeTrueRatings does.
const unsigned char* KeptTruthOrWorkedOut(CPlayer& player);

// For a player whose next look (ComputeScoutedRatings or ComputeScoutedRatingsOnce, by any
// scout) comes before anything reads his grades or values: does only what this scout's look
// would leave behind that the next look does not write again, so that the player after the
// next look is the same as with this look made. The grades and values read until then are
// stale: the caller makes sure nothing reads them.
void LeaveLookForNextLook(CPlayer& player, const CCoach* scout);
// Whether LeaveLookForNextLook does nothing for any player and this scout: his look leaves
// nothing behind that the next look does not write again.
bool LookLeavesNothingForNextLook(const CCoach* scout);

// Test support: an observer told of every player whose ratings are computed, with the
// scout used (null for none). Null removes it.
namespace scoutingtest {
using Observer = void (*)(const CPlayer& player, const CCoach* scout);
void SetObserver(Observer observer);
// Forgets every view kept from earlier calls: the next call for each player works it out.
void ForgetViews();
#ifndef NDEBUG
// Leaves the speed rating out of the truth's key, as a key that misses an input of the truth
// would: a player whose speed alone changed finds the truth kept for his old speed. Debug
// builds only, whose checks must catch it.
void LeaveSpeedOutOfTruthKey(bool leaveOut);
#endif
} // namespace scoutingtest
