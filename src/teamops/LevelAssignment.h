// The computer's level assignment of an organisation (CTeam::AutoAssignAllLevels and
// CTeam::AutoAssignMinorLevels, declared with the team) and the level queries it and the
// depth charts use.
//
// Every selection walks CTeam::m_candidates after a descending ShellSortObjects on one
// key: the value key (the adjusted overall value in a replay league, the overall value
// otherwise) for the active roster, the grade key (the grade value, as the scouting
// director sees it when the coaches and scouts system is on) for the affiliates. The
// list starts in organisation-slot order, which decides ties.
#pragma once

#include <string>

class CPlayer;
class CTeam;

// An affiliate holds at most this many players after an assignment.
inline constexpr int AFFILIATE_ASSIGNMENT_LIMIT = 40;

// News-line names: "the active roster", "AAA " / "AA " / "A " + the affiliate's name;
// empty for any other level.
std::string GetRosterLevelName(int level, const CTeam& team);
// False when the id stands in the slots of level 1..5; true otherwise, also for any
// other level.
bool IsPlayerNotOnLevel(int playerId, int level, const CTeam& team);
// AAA or AA already holds as many players of the player's position key as it takes: 5
// starters, 6 middle relievers, 1 closer, 2 at each fielding position; designated hitters
// without limit. False for any other level.
bool IsLevelFullAtPositionKey(const CPlayer& player, const CTeam& team, int level);
// Position 10: a designated hitter whose average, home-run and walk grades add up to at
// least 15. Any other position: 0 or his primary position; with strict set, a replay
// league takes only regulars.
bool IsPlayerEligibleAtPosition(const CPlayer& player, int position, bool strict);
// The first of the team's candidates, in their order, who is eligible there (strict) and
// not on the active roster; failing that, below position 10, the first with a defensive
// rating there. Position 0 gives the best remaining player. Null when there is none.
CPlayer* FindBestCandidateAtPosition(int position, const CTeam& team);

namespace assignmenttest {
// Whether AutoAssignAllLevels skips an organisation whose inputs are those its last assignment
// left, when assigning them again would change nothing (on by default); either way the kept
// inputs are forgotten.
void KeepUnchangedAssignments(bool keep);
// The assignments skipped since the last KeepUnchangedAssignments.
int SkippedAssignments();
} // namespace assignmenttest
