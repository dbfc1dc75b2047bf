// Roster levels, the level thresholds, position keys and signing a player.
#include "teamops/RosterLevels.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "league/League.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/Team.h"

namespace {
constexpr int PITCHER_ROLE_STARTER = 1;
constexpr int PITCHER_ROLE_MIDDLE_RELIEVER = 2;
constexpr int PITCHER_ROLE_CLOSER = 3;

// Minimum values (exclusive) of AAA and AA.
constexpr double AAA_BATTER = 270;
constexpr double AAA_PITCHER = 290;
constexpr double AA_BATTER = 240;
constexpr double AA_PITCHER = 255;

// Searched in this order; the first level holding the id wins.
constexpr int LEVEL_SEARCH_ORDER[] = {ROSTER_LEVEL_ACTIVE, ROSTER_LEVEL_AAA, ROSTER_LEVEL_AA, ROSTER_LEVEL_A,
                                      ROSTER_LEVEL_DL};

// " " + the team's abbreviation after the text of the first free history row.
template <class Season>
void MarkFirstFreeRow(Season (&history)[CPlayerRecord::HISTORY_ROWS], int row, const std::string& mark) {
    if (row >= 0)
        history[row].SetTeams((history[row].Teams() + mark).substr(0, CBattingSeason::TEAMS_WIDTH));
}

int FirstEmptySlot(const CTeam& team, CSlotRange range) { return team.FindSlot(range, 0); }
} // namespace

bool IsPlayerGoodEnoughForLevel(int level, const CPlayer& player) {
    const double value = static_cast<uint16_t>(player.m_overallValues[0]);
    double batter = 0;
    double pitcher = 0;
    switch (level) {
    case ROSTER_LEVEL_ACTIVE:
    case ROSTER_LEVEL_A:
        return true;
    case ROSTER_LEVEL_AAA:
        batter = AAA_BATTER;
        pitcher = AAA_PITCHER;
        break;
    case ROSTER_LEVEL_AA:
        batter = AA_BATTER;
        pitcher = AA_PITCHER;
        break;
    default:
        return false;
    }
    switch (player.m_pitcherRole) {
    case PITCHER_ROLE_STARTER:
        return value > pitcher;
    case PITCHER_ROLE_MIDDLE_RELIEVER:
        return value > pitcher * 0.6;
    case PITCHER_ROLE_CLOSER:
        return value > pitcher * 0.75;
    default:
        return value > batter;
    }
}

int GetPlayerPositionKey(const CPlayer& player) {
    switch (player.m_pitcherRole) {
    case PITCHER_ROLE_STARTER:
        return POSITION_KEY_STARTER;
    case PITCHER_ROLE_MIDDLE_RELIEVER:
        return POSITION_KEY_MIDDLE_RELIEVER;
    case PITCHER_ROLE_CLOSER:
        return POSITION_KEY_CLOSER;
    default:
        return player.m_position;
    }
}

namespace {
// Whether any of the slots holds the id. No early exit: the compiler compares many slots at
// once, and the roster passes ask this of every player several times a day.
bool AnySlotHolds(const uint16_t* slots, int count, uint16_t id) {
    uint16_t found = 0;
    for (int i = 0; i < count; ++i)
        found |= static_cast<uint16_t>(slots[i] == id);
    return found != 0;
}
} // namespace

bool IsInSlots(const CTeam& team, CSlotRange range, int playerId) {
    // A slot holds 0..65535.
    if (playerId < 0 || playerId > UINT16_MAX)
        return false;
    const int first = std::max(range.first, 0);
    const int end = std::min(range.end(), TEAM_PLAYER_SLOTS);
    return first < end &&
           AnySlotHolds(team.m_playerSlots + first, end - first, static_cast<uint16_t>(playerId));
}

int CTeam::GetPlayerLevel(int playerId) const {
    if (playerId <= 0)
        return 0;
    for (int level : LEVEL_SEARCH_ORDER)
        if (IsInSlots(*this, RosterLevelSlots(level), playerId))
            return level;
    return 0;
}

void GetListedPlayerLevels(const CTeam& team, std::vector<uint8_t>& levels) {
    // By slot id (a slot holds 0..65535); all zero between calls.
    static std::vector<uint8_t> levelOfId(UINT16_MAX + 1, 0);
    // The levels written last to first, so that the first level of the search order holding
    // an id is the one left.
    for (auto level = std::rbegin(LEVEL_SEARCH_ORDER); level != std::rend(LEVEL_SEARCH_ORDER); ++level) {
        const CSlotRange range = RosterLevelSlots(*level);
        for (int slot = range.first; slot < range.end(); ++slot)
            levelOfId[team.m_playerSlots[slot]] = static_cast<uint8_t>(*level);
    }
    levelOfId[0] = 0;
    levels.clear();
    levels.reserve(team.m_players.size());
    for (const CPlayer* player : team.m_players)
        levels.push_back(player != nullptr && player->m_id > 0
                             ? levelOfId[static_cast<std::size_t>(player->m_id)]
                             : uint8_t{0});
    for (int level : LEVEL_SEARCH_ORDER) {
        const CSlotRange range = RosterLevelSlots(level);
        for (int slot = range.first; slot < range.end(); ++slot)
            levelOfId[team.m_playerSlots[slot]] = 0;
    }
}

namespace {
// Signing to a club or an all-star team; they differ only in how the team's abbreviation
// joins the season's history rows.
bool SignPlayer(CTeam& team, int playerId, const char* separator) {
    CPlayer* player = PlayerById(playerId);
    if (player == nullptr)
        return false;
    // A player already in the organisation keeps his slot and level.
    const bool isMember = team.FindSlot(ORGANIZATION_SLOTS, playerId) >= 0;
    const int organizationSlot = isMember ? -1 : FirstEmptySlot(team, ORGANIZATION_SLOTS);
    if (!isMember && organizationSlot < 0)
        return false;

    std::string mark = separator;
    mark += team.GetAbbreviation();
    MarkFirstFreeRow(player->m_battingHistory, FindFreeSeasonRow(*player, false, false), mark);
    if (player->m_isPitcher)
        MarkFirstFreeRow(player->m_pitchingHistory, FindFreeSeasonRow(*player, true, false), mark);
    player->m_draftPoolYears = 0;
    player->m_isDraftEligible = 0;
    MarkPlayerChanged(*player);
    player->Save(playerId);

    if (organizationSlot >= 0)
        team.m_playerSlots[organizationSlot] = static_cast<uint16_t>(playerId);
    if (team.GetPlayerLevel(playerId) != 0)
        return true;

    int levelSlot = -1;
    if (g_league && g_league->m_isAmateurDraftPending) {
        for (CSlotRange range : {A_SLOTS, AA_SLOTS, AAA_SLOTS})
            if (levelSlot < 0)
                levelSlot = FirstEmptySlot(team, range);
    } else {
        const int rosterLimit =
            g_league ? std::clamp<int>(g_league->m_rosterLimit, 0, ACTIVE_ROSTER_SLOTS.count) : 0;
        if (team.CountActiveRoster() < rosterLimit)
            levelSlot = FirstEmptySlot(team, CSlotRange{ACTIVE_ROSTER_SLOTS.first, rosterLimit});
        for (CSlotRange range : {AAA_SLOTS, AA_SLOTS, A_SLOTS})
            if (levelSlot < 0)
                levelSlot = FirstEmptySlot(team, range);
    }
    if (levelSlot >= 0)
        team.m_playerSlots[levelSlot] = static_cast<uint16_t>(playerId);
    return true;
}
} // namespace

bool CTeam::AddPlayerToOrganization(int playerId) { return SignPlayer(*this, playerId, " "); }

bool CTeam::AddPlayerToAllStarTeam(int playerId) { return SignPlayer(*this, playerId, ","); }
