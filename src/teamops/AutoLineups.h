// The computer's field manager between games: the pitching staff, the four depth charts
// and the four batting orders of a team, built from its active roster, and the whole
// automatic management of a computer team (CTeam::AutoManageRoster and the builders are
// declared with the team). The same builders serve the human manager's auto buttons, so
// they never ask who manages the team.
//
// Depth charts and batting orders come in the order 0 against a right-hander, 1 the same
// with the designated hitter, 2 against a left-hander, 3 the same with the designated
// hitter. The batting orders are built from the depth charts' starters, so the charts
// come first.
#pragma once

class CTeam;

// The automatic staff fills at most this many of each kind of relief slot.
inline constexpr int AUTO_CLOSERS = 1;
inline constexpr int AUTO_SETUP_RELIEVERS = 2;
inline constexpr int AUTO_MIDDLE_RELIEVERS = 3;
inline constexpr int AUTO_MOP_UP_RELIEVERS = 2;

// Chart or batting order index of a hand and designated-hitter rule.
inline constexpr int LineupIndex(bool vsLeftHanded, bool withDesignatedHitter) {
    return (vsLeftHanded ? 2 : 0) + (withDesignatedHitter ? 1 : 0);
}

// What CTeam::AutoSetLineups leaves on the players, without the batting orders: every starter
// of each complete order has the work lines against its hand and its position, the last order
// he starts in (in the order of building) deciding.
void MarkAllLineupStarters(CTeam& team);
// After MarkAllLineupStarters, the one batting order that AutoSetLineups would have built
// for this hand and rule, written into the team without touching a player; false (the order
// left as it was) when a chart's starter is missing. A farm game plays one of the four.
bool BuildMarkedLineup(CTeam& team, bool vsLeftHanded, bool withDesignatedHitter);

// The depth charts a farm game reads: it always plays with the designated hitter, so those
// two charts are built whole from the listed active roster; of the other two only the
// starters, which MarkAllLineupStarters reads, while the generator moves on as
// CTeam::AutoSetDepthCharts(false) moves it. A replay league's are built whole.
void AutoSetDesignatedHitterDepthCharts(CTeam& team);

// False when the id stands in one of the team's closer slots (or set-up slots).
bool IsNotCloser(const CTeam& team, int playerId);
bool IsNotSetupReliever(const CTeam& team, int playerId);

namespace rostertest {
// Whether AutoManageRoster puts back the staff, charts and batting orders it kept for an
// active roster whose inputs are unchanged (on by default); either way the kept ones are
// forgotten.
void KeepUnchangedRosters(bool keep);
// The kept results put back since the last KeepUnchangedRosters.
int KeptRosterUses();
} // namespace rostertest
