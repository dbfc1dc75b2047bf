// Roster levels: which level a player of a team is on, whether he is good enough for a
// level, his position key, and signing a player to an organisation (CTeam::GetPlayerLevel
// and CTeam::AddPlayerToOrganization, declared with the team).
#pragma once

#include <cstdint>
#include <vector>

class CPlayer;
class CTeam;
struct CSlotRange;

// Position keys of the computer's player decisions: 2..10 the fielding position or the
// designated hitter, then the pitchers by role.
enum : int {
    POSITION_KEY_STARTER = 11,
    POSITION_KEY_MIDDLE_RELIEVER = 12,
    POSITION_KEY_CLOSER = 13,
};

// Judged on the overall value: the active roster and A take anybody; AAA a batter above
// 270, a starter above 290, a middle reliever above 290 x 0.6 and a closer above
// 290 x 0.75; AA the same with 240 and 255; any other level nobody.
bool IsPlayerGoodEnoughForLevel(int level, const CPlayer& player);

// 11, 12 or 13 for a starter, middle reliever or closer; otherwise the player's position.
int GetPlayerPositionKey(const CPlayer& player);

// Whether any slot of the range holds the id (CTeam::FindSlot found something), for the
// roster passes that ask it of every player many times a day.
bool IsInSlots(const CTeam& team, CSlotRange range, int playerId);

// The level of every player of team.m_players, in list order, as GetPlayerLevel gives it:
// one walk over the level slots instead of a search of them for each player.
void GetListedPlayerLevels(const CTeam& team, std::vector<uint8_t>& levels);
