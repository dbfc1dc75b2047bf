// Facts about the game, its teams and the league that several commentary routines say: the
// names of a league and a postseason round, ordinals, and the player a routine talks about.
// A damaged team, round or slot gives an empty text instead of reading past a table.
#pragma once

#include <string>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/texttables.h"

namespace facts {

// A player with every name and figure empty, for a pointer the engine left null.
inline const CPlayer& Nobody() {
    static const CPlayer nobody;
    return nobody;
}
inline const CPlayer& Or(const CPlayer* player) { return player != nullptr ? *player : Nobody(); }

// "3rd", "11th".
inline std::string Ordinal(int n) { return IntToString(n) + OrdinalSuffix(n); }

// A team's league 0..1; -1 for a damaged conference byte.
inline int LeagueIndex(const CTeam& team) { return team.m_conference <= 1 ? team.m_conference : -1; }
// A team number the record book has a section for.
inline bool HasRecordSection(const CTeam& team) { return team.m_number >= 1 && team.m_number <= 40; }

// The name of the team's league; empty for a damaged conference or without a league.
inline std::string LeagueName(const CTeam& team) {
    const int league = LeagueIndex(team);
    return league >= 0 && g_league != nullptr ? g_league->GetConference(league).GetName() : std::string();
}

// The name of postseason round 1..the league's round count; empty for any other round.
inline std::string RoundName(int round) {
    if (g_league == nullptr || round < 1 || round > g_league->GetPostseasonRoundCount())
        return {};
    return g_league->GetRoundName(round);
}

inline bool IsLastRound(int round) {
    return g_league != nullptr && round == g_league->GetPostseasonRoundCount();
}

// The team at index 0 (visitors) or 1 (home); a damaged index is the home team.
inline CTeam& TeamAt(CGameState& game, int index) {
    return *game.m_teams[index == VISITORS ? VISITORS : HOME];
}

// The player of lineup slot 0..8 of the team and the entry's position; null for a slot
// outside the lineup or an id the team does not know.
inline CPlayer* SlotPlayer(const CTeam& team, int slot, int* position = nullptr) {
    if (slot < 0 || slot >= LINEUP_SLOTS)
        return nullptr;
    const CGameLineupEntry& entry = LineupSlot(team, slot);
    if (position != nullptr)
        *position = entry.m_position;
    return team.FindPlayer(entry.m_playerId);
}

} // namespace facts
