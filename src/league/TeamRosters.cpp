// A team's ids turned into objects: player lists by level, the coaching staff, lookups,
// slot counts, writing the listed players; team lookups by number; the list of all teams.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/StoredPlayers.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"

// Turns the player and coach ids kept in a team's records into objects and answers questions about
// them. The Build functions go through BuildList, which reads a range of m_playerSlots and refills
// m_players; FindPlayer, SavePlayers and ClearPlayersGameLines then work on whatever was listed
// last, so a list has to be built before they are called. LoadCoaches fills m_coaches in the same
// way for GetCoach. The functions taking a team number load a scratch CTeam on each call, and
// CLeagueTeamList loads and lists every team of the league before the averages are computed from
// them.
CPlayer* PlayerObjectById(int playerId) { return StoredPlayerObject(playerId); }

// Gives null both when the id has no object and when the object is marked as an empty slot, so a
// caller needs one test only. PlayerObjectById leaves the second test out and can hand back an
// object marked empty. The null test stands first because the mark is read through the pointer.
CPlayer* PlayerById(int playerId) {
    CPlayer* player = PlayerObjectById(playerId);
    return player != nullptr && player->m_isEmptySlot == 0 ? player : nullptr;
}

// Refills m_players from the slots of the range, in slot order, in two passes: the first collects
// objects and starts the memory reads, the second reads the empty-slot marks and keeps the filled
// ones. When ids is given it is emptied too and then runs parallel to m_players, so ids[i] is the
// slot id that led to m_players[i].
void CTeam::BuildList(CSlotRange range, std::vector<int>* ids) {
    // Both results are emptied before anything else, so a range with no players leaves empty lists
    // and not those of the previous call.
    m_players.clear();
    if (ids != nullptr)
        ids->clear();
    // Each listed record's empty-slot mark is usually cold: ask for all of them before
    // waiting on the first, and look each slot's object up once.
    CPlayer* objects[TEAM_PLAYER_SLOTS];
    // Kept beside objects under the same index, because the second pass no longer knows which slot
    // an object came from once slots without an object have been skipped.
    uint16_t objectIds[TEAM_PLAYER_SLOTS];
    std::size_t count = 0;
    // The range is cut to 0..TEAM_PLAYER_SLOTS at both ends, which keeps the reads of
    // m_playerSlots inside the array. It also bounds count: each slot adds one entry at most, so
    // the two local arrays cannot overflow. A range wholly outside the array runs the loop zero
    // times.
    const int end = std::min(range.end(), TEAM_PLAYER_SLOTS);
    for (int slot = std::max(range.first, 0); slot < end; ++slot)
        if (CPlayer* player = StoredPlayerObject(m_playerSlots[slot])) {
            // This only asks for the bytes and does not wait for them. Testing the mark here would
            // wait on each record in turn and lose the gain of the separate second pass.
            PrefetchBytes(&player->m_isEmptySlot, sizeof player->m_isEmptySlot);
            objectIds[count] = m_playerSlots[slot];
            objects[count++] = player;
        }
    // count is an upper bound, since objects marked as empty slots are still among those
    // collected; the list may end up shorter than what is reserved.
    m_players.reserve(count);
    if (ids != nullptr)
        ids->reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        if (objects[i]->m_isEmptySlot == 0) {
            m_players.push_back(objects[i]);
            if (ids != nullptr)
                ids->push_back(objectIds[i]);
        }
}

void CTeam::BuildOrganizationListUnscouted() { BuildList(ORGANIZATION_SLOTS); }

// Each of these builds replaces the list of the one before. After this call FindPlayer and
// SavePlayers see the active roster alone, and players of the other levels are not found until a
// list holding them is built.
void CTeam::BuildActiveRosterList() { BuildList(ACTIVE_ROSTER_SLOTS); }

void CTeam::BuildDisabledList() { BuildList(DISABLED_LIST_SLOTS); }

void CTeam::BuildAaaList() { BuildList(AAA_SLOTS); }

void CTeam::BuildAaList() { BuildList(AA_SLOTS); }

void CTeam::BuildAList() { BuildList(A_SLOTS); }

// The counts are taken from a slot range and leave m_players as it is, so they can be asked
// whichever list is built at the moment, or before there is one.
int CTeam::CountActiveRoster() const { return CountFilledSlots(ACTIVE_ROSTER_SLOTS); }

int CTeam::CountAaa() const { return CountFilledSlots(AAA_SLOTS); }

int CTeam::CountAa() const { return CountFilledSlots(AA_SLOTS); }

int CTeam::CountA() const { return CountFilledSlots(A_SLOTS); }

int CTeam::CountDisabledList() const { return CountFilledSlots(DISABLED_LIST_SLOTS); }

// Reloads the staff from the coach ids of the team: onlyJob 0 loads every job, another value that
// job alone. With onlyJob 3, jobs 1, 2 and 4 onward are skipped and m_coaches holds one coach at
// most. What was loaded before is dropped in either case.
void CTeam::LoadCoaches(int onlyJob) {
    m_coaches.RemoveAll();
    m_coaches.Items().reserve(TEAM_COACH_JOBS);
    // One reader is opened ahead of the loop and shared by all the loads, so the coaches are not
    // opened again for each job.
    const CRecordReader coaches = OpenCoachesForReading();
    for (int job = 1; job <= TEAM_COACH_JOBS; ++job) {
        const int id = GetCoachId(job);
        if (id == 0 || (onlyJob != 0 && job != onlyJob))
            continue;
        // An id naming no stored coach (a damaged team record) adds nobody.
        auto coach = std::make_unique<CCoach>();
        if (coach->Load(coaches, id))
            m_coaches.Add(std::move(coach));
    }
}

// Finds the coach by id among those LoadCoaches has put in m_coaches. The job cannot serve as an
// index there, since vacant jobs and failed loads leave no gap in the list. Null means a vacant
// job, or a coach who was not loaded, as for every other job after LoadCoaches was given a single
// one. The object stays owned by m_coaches.
CCoach* CTeam::GetCoach(int job) const {
    const int id = GetCoachId(job);
    if (id == 0)
        return nullptr;
    for (const auto& coach : m_coaches)
        if (coach->m_id == id)
            return coach.get();
    return nullptr;
}

// Looks a player up in the list built last, trying a remembered position before walking the list.
// m_foundAt holds hints only: a hint counts when the player at that position still has the wanted
// id, so positions left over from an earlier list cost a walk and never give a wrong player.
CPlayer* CTeam::FindPlayer(int playerId) const {
    // The cast to unsigned keeps the index in range for a negative id too. Ids that differ by a
    // multiple of FOUND_AT_PLACES share one place, and the last one found by a walk overwrites the
    // other. It is a reference so that the walk below can store its result in the same place.
    uint16_t& foundAt = m_foundAt[static_cast<uint32_t>(playerId) % FOUND_AT_PLACES];
    if (foundAt < m_players.size()) {
        CPlayer* player = m_players[foundAt];
        if (player != nullptr && player->m_id == playerId) {
#ifndef NDEBUG
            // Another object of the id listed earlier would be the one a walk finds. The same
            // object listed twice (a damaged team file) is found either way.
            for (std::size_t i = 0; i < foundAt; ++i)
                if (m_players[i] != nullptr && m_players[i] != player && m_players[i]->m_id == playerId) {
                    // The hint could lead to a later object than the walk from the front would
                    // find, and the answer would then depend on earlier lookups. Debug builds stop
                    // here so that this does not go unnoticed.
                    std::fprintf(stderr, "Team %d lists two players of id %d.\n", static_cast<int>(m_number),
                                 playerId);
                    std::abort();
                }
#endif
            return player;
        }
    }
    // Reached when the hint is out of range or points at another player. The walk takes the first
    // match in list order.
    for (std::size_t i = 0; i < m_players.size(); ++i) {
        CPlayer* player = m_players[i];
        if (player != nullptr && player->m_id == playerId) {
            // A position that does not fit 16 bits is not remembered, because the cast would turn
            // 65536 into 0 and point at another player. The player is still returned, and the next
            // lookup simply walks again.
            if (i <= UINT16_MAX)
                foundAt = static_cast<uint16_t>(i);
            return player;
        }
    }
    return nullptr;
}

// Empties the player's slot in the disabled list range and nothing more: his slots at other levels
// stay, m_players keeps him until the next build, and writing the team is left to the caller. A
// player who is not on the disabled list changes nothing.
void CTeam::RemoveFromDisabledList(int playerId) {
    // 0 is the value an emptied slot holds, as set below, so it names no player to look for.
    if (playerId == 0)
        return;
    const int slot = FindSlot(DISABLED_LIST_SLOTS, playerId);
    if (slot >= 0)
        m_playerSlots[slot] = 0;
}

// Writes the record of each listed player to its place in players.dat, so only the list built last
// is saved. An empty list counts as success. The first failed write is reported to the user and
// ends the loop; the players ahead of it have already been written by then, those after it have
// not.
bool CTeam::SavePlayers() const {
    if (m_players.empty())
        return true;
    const std::string path = LeaguePath("players.dat");
    for (const CPlayer* player : m_players) {
        // Ids start at 1. A lower id is passed over, since a negative one would give an offset
        // before the start of the file.
        if (player == nullptr || player->m_id < 1)
            continue;
        // The place in the file is the id times the record size: id 1 starts at PLAYER_RECORD_SIZE
        // and id 3 at three times that, so the stretch for id 0 is not written here. The id is
        // widened to 64 bits before the multiplication so that the product is not computed in int.
        if (!WriteRecord(path, int64_t{player->m_id} * static_cast<int64_t>(PLAYER_RECORD_SIZE),
                         &player->Record(), PLAYER_RECORD_SIZE)) {
            ShowSaveFailure(path);
            return false;
        }
    }
    return true;
}

// Works on the listed players in memory only. SavePlayers has to follow, with the same list still
// built, if the cleared lines are to reach the file.
void CTeam::ClearPlayersGameLines() {
    for (CPlayer* player : m_players)
        if (player != nullptr)
            player->ClearGameLines();
}

// Loads the whole team for this one answer, so a caller with a loaded CTeam does better to ask
// that object. A name changed on another CTeam but not yet saved does not show here.
std::string GetTeamName(int team) {
    CTeam scratch;
    scratch.Load(team);
    return scratch.GetName();
}

std::string GetTeamAbbreviation(int team) {
    CTeam scratch;
    scratch.Load(team);
    return scratch.GetAbbreviation();
}

bool IsTeamHumanControlled(int team) {
    CTeam scratch;
    scratch.Load(team);
    return scratch.m_isHumanManaged != 0;
}

// Asks the slots and not m_players, so no list has to be built first and the answer does not
// depend on which level was listed last. FindSlot gives a negative value when no slot of the range
// holds the id.
bool IsPlayerNotInOrganization(const CTeam& team, int playerId) {
    return team.FindSlot(ORGANIZATION_SLOTS, playerId) < 0;
}

bool IsNotInRotation(const CTeam& team, int playerId) {
    for (int16_t id : team.m_rotation)
        if (id == playerId)
            return false;
    return true;
}

// Holds its own loaded copy of every team, separate from any CTeam a caller already has. Without a
// league the list stays empty.
CLeagueTeamList::CLeagueTeamList() {
    if (!g_league)
        return;
    // Team numbers run from 1 while m_teams counts from 0, so team 1 is at index 0 and team n at n
    // - 1. One entry is added per number whatever Load answers, which keeps that relation for the
    // teams that follow.
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        auto team = std::make_unique<CTeam>();
        team->Load(number);
        // The trade passes ask no coach but the scout who sees the organisation.
        team->BuildOrganizationList(false);
        m_teams.push_back(std::move(team));
    }
    // Done after the loop because the averages are taken over the whole list: every team has to be
    // loaded and its organisation listed first.
    g_league->ComputeAverageRatingsByPosition(m_teams);
}
