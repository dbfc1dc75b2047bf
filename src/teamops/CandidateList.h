// What the computer's roster choices share (the level assignment and the automatic staff,
// charts and lineups): a selection of the team's listed players into CTeam::m_candidates,
// sorted descending on one key, and the player traits they read.
#pragma once

#include <cstdint>

#include "common/objectlists.h"
#include "league/League.h"
#include "league/PitcherRatingGeneration.h"
#include "league/Player.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "league/sortpredicates.h"

// Game status of a player who cannot play.
inline constexpr int HEALTH_INJURED = 5;

using CPlayerPredicate = int (*)(const CPlayer*, const CPlayer*);

inline bool IsReplayLeague() { return g_league && g_league->m_isReplayMode != 0; }

// The value key: the adjusted overall value in a replay league, the overall value otherwise.
inline CPlayerPredicate PlayerValueKey() {
    return IsReplayLeague() ? ComparePlayersOverallGrade : ComparePlayersOverallValue;
}

// Sorts the candidates descending on the key (g_sortDescending is left at 1), in the order
// ShellSortObjects gives.
void SortCandidates(CTeam& team, CPlayerPredicate key);

// The candidates := the listed players that pass, in list order.
template <class Keep> void SelectCandidates(CTeam& team, Keep keep) {
    team.m_candidates.clear();
    for (CPlayer* player : team.m_players)
        if (player != nullptr && keep(*player))
            team.m_candidates.push_back(player);
}

// Counts as a regular (every player of a career league).
inline bool IsRegular(const CPlayer& player) { return player.m_isGeneratedProspect != 0; }
inline int EraGrade(const CPlayer& player) { return player.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA]; }
// The overall display grade of one kind (GRADE_AVERAGE...).
inline int BattingGrade(const CPlayer& player, int kind) {
    return player.m_battingDisplayGrades[BATTING_DISPLAY_OVERALL + kind];
}
