/*
 * Walks the open league team by team, then day by day, and adds a line of text for each broken
 * rule instead of stopping at the first. CheckLeagueIntegrity loads each team into a fresh CTeam
 * and hands it to the slot, lineup and staff checks, which only append to the shared list of
 * problems. One map of player owners passes through all the teams, so a player held by two
 * organisations shows up at the second. The schedule check needs only the number of teams.
 */
#include "support/LeagueIntegrity.h"

#include <map>
#include <set>

#include "league/Coach.h"
#include "league/League.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"

namespace {
// Indexed by job - 1, since jobs count from 1: job 5 reads JOB_TYPES[4], a minors manager.
constexpr int JOB_TYPES[TEAM_COACH_JOBS] = {COACH_TYPE_HITTING,        COACH_TYPE_PITCHING,
                                            COACH_TYPE_SCOUT,          COACH_TYPE_MINORS_MANAGER,
                                            COACH_TYPE_MINORS_MANAGER, COACH_TYPE_MINORS_MANAGER};

std::string TeamText(int number) { return "team " + std::to_string(number) + ": "; }

// owners maps a player's id to the first team found holding him. It has to be the same map for
// every team of a run, or shared players go unnoticed.
void CheckSlots(const CTeam& team, int number, std::map<int, int>& owners,
                std::vector<std::string>& problems) {
    for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot) {
        const int id = team.GetPlayerSlot(slot);
        if (id == 0)
            continue;
        // An id without a player is still entered in owners below, so a second holder of it is
        // reported too.
        if (PlayerById(id) == nullptr)
            problems.push_back(TeamText(number) + "slot " + std::to_string(slot) + " names no player");
        // emplace leaves an existing entry as it is, so it->second stays the first holder: with
        // player 40 in teams 2 and 5, the line for team 5 names team 2. A player twice in one
        // organisation is caught as well, and the line then names the same team twice.
        auto [it, isNew] = owners.emplace(id, number);
        if (!isNew)
            problems.push_back(TeamText(number) + "player " + std::to_string(id) + " also belongs to team " +
                               std::to_string(it->second));
    }
    // An empty level slot is fine; a filled one must repeat an id from the organisation slots.
    for (int slot = ACTIVE_ROSTER_SLOTS.first; slot < TEAM_PLAYER_SLOTS; ++slot) {
        const int id = team.GetPlayerSlot(slot);
        if (id != 0 && team.FindSlot(ORGANIZATION_SLOTS, id) < 0)
            problems.push_back(TeamText(number) + "level slot " + std::to_string(slot) + " holds player " +
                               std::to_string(id) + " of another organisation");
    }
    // The count must equal the limit: a short roster is a problem just as an overfull one is.
    if (team.CountActiveRoster() != g_league->m_rosterLimit)
        problems.push_back(TeamText(number) + std::to_string(team.CountActiveRoster()) + " active players");
}

bool IsActive(const CTeam& team, int id) { return id != 0 && team.GetPlayerLevel(id) == ROSTER_LEVEL_ACTIVE; }

void CheckLineups(const CTeam& team, int number, std::vector<std::string>& problems) {
    for (int order = 0; order < TEAM_ORDER_COUNT; ++order) {
        // Odd orders bat a designated hitter; even ones keep their last place for the pitcher, so
        // order 0 has that place and order 1 does not.
        const bool withDesignatedHitter = order % 2 == 1;
        // Fresh for each order, because one player may bat in several orders but only once in
        // each.
        std::set<int> ids;
        for (int batter = 0; batter < TEAM_LINEUP_SIZE; ++batter) {
            const CLineupEntry* entry = team.LineupEntry(order, batter);
            const bool pitchersSlot = !withDesignatedHitter && batter == TEAM_LINEUP_SIZE - 1;
            if (pitchersSlot) {
                // The pitcher's place is kept as zeros, both player and position. The continue
                // below keeps its id 0 from being reported as an inactive batter.
                if (entry->m_playerId != 0 || entry->m_position != 0)
                    problems.push_back(TeamText(number) + "order " + std::to_string(order) +
                                       " has no pitcher's slot");
                continue;
            }
            // The insert runs only for an active player and fails when he already bats in this
            // order.
            if (!IsActive(team, entry->m_playerId) || !ids.insert(entry->m_playerId).second)
                problems.push_back(TeamText(number) + "order " + std::to_string(order) + " batter " +
                                   std::to_string(batter + 1) + " is not a distinct active player");
        }
        for (int row = 0; row < DEPTH_CHART_ROWS; ++row)
            for (int k = 0; k < DEPTH_CHART_ENTRIES; ++k) {
                const int id = team.DepthChartEntry(order, row, k)->m_playerId;
                if (id != 0 && !IsActive(team, id))
                    problems.push_back(TeamText(number) + "chart " + std::to_string(order) + " row " +
                                       std::to_string(row) + " names an inactive player");
            }
    }
}

void CheckStaff(const CTeam& team, int number, std::vector<std::string>& problems) {
    // A set, so that a pitcher listed twice counts once: a rotation of 11, 12, 13, 14, 14 gives 4
    // starters and is reported.
    std::set<int> starters;
    for (int16_t id : team.m_rotation) {
        const CPlayer* player = PlayerById(id);
        if (player != nullptr && player->m_isPitcher && IsActive(team, id))
            starters.insert(id);
    }
    if (starters.size() != 5)
        problems.push_back(TeamText(number) + std::to_string(starters.size()) + " distinct starters");
    const int coachCount = ReadCoachCount();
    for (int job = 1; job <= TEAM_COACH_JOBS; ++job) {
        const int id = team.GetCoachId(job);
        CCoach coach;
        // The order of the tests matters: the id's range is checked before Load is asked for it,
        // and the coach's fields are read only after Load succeeded. A coach still marked
        // available does not count as holding the job.
        if (id < 1 || id > coachCount || !coach.Load(id) || coach.m_isEmptySlot || coach.m_isAvailable ||
            coach.m_type != JOB_TYPES[job - 1])
            problems.push_back(TeamText(number) + "job " + std::to_string(job) + " has no fitting coach");
    }
    if (team.m_ballpark < 1 || team.m_ballpark > ReadParkCount())
        problems.push_back(TeamText(number) + "park " + std::to_string(team.m_ballpark) + " does not exist");
}

void CheckSchedule(int teamCount, std::vector<std::string>& problems) {
    for (int dayNumber = 1; dayNumber <= SCHEDULE_DAYS; ++dayNumber) {
        CScheduleDay day;
        day.Load(dayNumber);
        std::set<int> playing;
        for (const CScheduledGame& game : day.m_games) {
            // The all-star game is played by no team of the league.
            if (game.IsFree() || game.m_gameId == ALL_STAR_GAME_ID)
                continue;
            // The insert fails for a team already playing that day, in another game or as its own
            // opponent: 3 against 3 is reported at the visiting side. A number out of range is
            // reported without being inserted.
            for (int team : {int{game.m_homeTeam}, int{game.m_visitingTeam}})
                if (team < 1 || team > teamCount || !playing.insert(team).second)
                    problems.push_back("day " + std::to_string(dayNumber) + ": team " + std::to_string(team) +
                                       " is not one team playing once");
        }
    }
}
} // namespace

std::vector<std::string> CheckLeagueIntegrity() {
    std::vector<std::string> problems;
    if (!g_league) {
        // Reported as a problem, since an empty list would call the league sound.
        problems.push_back("no league loaded");
        return problems;
    }
    std::map<int, int> owners;
    const int teamCount = g_league->GetTeamCount();
    for (int number = 1; number <= teamCount; ++number) {
        CTeam team;
        team.Load(number);
        CheckSlots(team, number, owners, problems);
        CheckLineups(team, number, problems);
        CheckStaff(team, number, problems);
    }
    CheckSchedule(teamCount, problems);
    return problems;
}
