// The computer's level assignment: the active roster by need (catchers, every position,
// a bench of infielders and outfielders, five starters, relievers), then AAA, AA and A
// by grade, then the promotion and demotion lines and the contracts of the new big
// leaguers.
#include "teamops/LevelAssignment.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <span>
#include <vector>

#include "common/helpers.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "teamops/CandidateList.h"
#include "teamops/KeptInputs.h"
#include "teamops/RosterLevels.h"

namespace {
constexpr int POSITION_DESIGNATED_HITTER = 10;
constexpr int DESIGNATED_HITTER_MIN_GRADES = 15;
constexpr int STARTERS_PLANNED = 5;
constexpr int STARTER_WALK_MAX_STEPS = 100;
constexpr int EXPENSIVE_SALARY = 3000000;
constexpr int EXPENSIVE_STARTERS_MAX = 3;
constexpr int BENCH_INFIELD_MAX = 3;
constexpr int SEPTEMBER_ROSTER_LIMIT = 40;
constexpr int MINOR_CONTRACT_CALL_UP_SALARY = 100000;

// Which levels every id in the level slots stands on, kept while an assignment places players:
// it asks whether a candidate is on a level many times over, and a level has up to 50 slots to
// look through. Any slot change of the running assignment goes through Place and Clear.
class CLevelPlaces {
public:
    explicit CLevelPlaces(CTeam& team) : m_team(team) {
        for (int level : LEVELS)
            for (uint16_t id : Slots(level))
                Levels()[id] |= Bit(level);
        Levels()[0] = 0;
    }
    ~CLevelPlaces() {
        for (int level : LEVELS)
            for (uint16_t id : Slots(level))
                Levels()[id] = 0;
    }
    CLevelPlaces(const CLevelPlaces&) = delete;
    CLevelPlaces& operator=(const CLevelPlaces&) = delete;

    CTeam& Team() const { return m_team; }

    // As !IsPlayerNotOnLevel(player.m_id, level, team).
    bool IsOn(int level, const CPlayer& player) const {
        return player.m_id > 0 && (Levels()[static_cast<std::size_t>(player.m_id)] & Bit(level)) != 0;
    }
    bool IsActive(const CPlayer& player) const { return IsOn(ROSTER_LEVEL_ACTIVE, player); }
    // The first level of GetPlayerLevel's search order holding the player; 0 for none.
    int LevelOf(const CPlayer& player) const {
        if (player.m_id <= 0)
            return 0;
        const unsigned bits = Levels()[static_cast<std::size_t>(player.m_id)];
        return bits == 0 ? 0 : std::countr_zero(bits);
    }

    // Into the first free slot of the level; false when it is full. A player listed twice (a
    // damaged organisation) still takes one slot.
    bool Place(int level, const CPlayer& player) {
        const int slot = m_team.FindSlot(RosterLevelSlots(level), 0);
        if (slot < 0 || IsOn(level, player))
            return false;
        m_team.SetPlayerSlot(slot, player.m_id);
        Levels()[m_team.m_playerSlots[slot]] |= Bit(level);
        return true;
    }

    void Clear(int level) {
        const CSlotRange range = RosterLevelSlots(level);
        for (int slot = range.first; slot < range.end(); ++slot) {
            Levels()[m_team.m_playerSlots[slot]] &= static_cast<uint8_t>(~Bit(level));
            m_team.SetPlayerSlot(slot, 0);
        }
        Levels()[0] = 0;
    }

private:
    // GetPlayerLevel's levels, in its order: the first is the lowest.
    static constexpr int LEVELS[] = {ROSTER_LEVEL_ACTIVE, ROSTER_LEVEL_AAA, ROSTER_LEVEL_AA, ROSTER_LEVEL_A,
                                     ROSTER_LEVEL_DL};
    static uint8_t Bit(int level) { return static_cast<uint8_t>(1u << level); }
    // By slot id (a slot holds 0..65535); all zero between assignments. A plain array: the
    // assignment asks it over and over, with no guard of a first use to pass.
    static uint8_t* Levels() {
        static uint8_t levels[UINT16_MAX + 1] = {};
        return levels;
    }
    std::span<const uint16_t> Slots(int level) const {
        const CSlotRange range = RosterLevelSlots(level);
        return {m_team.m_playerSlots + range.first, static_cast<std::size_t>(range.count)};
    }

    CTeam& m_team;
};

// FindBestCandidateAtPosition with the question whether a player is active.
template <class IsActive> CPlayer* FindBestCandidateWhere(int position, const CTeam& team, IsActive isActive) {
    for (CPlayer* player : team.m_candidates)
        if (player->m_position != 0 && IsPlayerEligibleAtPosition(*player, position, true) && !isActive(*player))
            return player;
    if (position < POSITION_DESIGNATED_HITTER && position >= 0) {
        for (CPlayer* player : team.m_candidates)
            if (player->m_position != 0 && player->m_defense[position] > 0 && !isActive(*player))
                return player;
    }
    return nullptr;
}

CPlayer* FindBestCandidate(int position, const CLevelPlaces& places) {
    return FindBestCandidateWhere(position, places.Team(),
                                  [&places](const CPlayer& player) { return places.IsActive(player); });
}

// Takes the first candidate, in order, whose primary position is one of the two and who is
// not yet active; his position, or 0 when there is none.
int TakeFirstAtEitherPosition(CLevelPlaces& places, int a, int b) {
    CTeam& team = places.Team();
    for (CPlayer* player : team.m_candidates)
        if ((player->m_position == a || player->m_position == b) && !places.IsActive(*player))
            return places.Place(ROSTER_LEVEL_ACTIVE, *player) ? player->m_position : 0;
    return 0;
}

// One pass over a bench share: the middle positions, a corner, the other corner (anybody
// when no corner player was left). True when anybody was taken.
bool FillBenchShare(CLevelPlaces& places, int& share, std::initializer_list<int> middle, int cornerA, int cornerB) {
    bool tookAnybody = false;
    auto takeBest = [&](int position) {
        if (share <= 0)
            return;
        if (CPlayer* player = FindBestCandidate(position, places);
            player != nullptr && places.Place(ROSTER_LEVEL_ACTIVE, *player)) {
            --share;
            tookAnybody = true;
        }
    };
    for (int position : middle)
        takeBest(position);
    int corner = 0;
    if (share > 0) {
        corner = TakeFirstAtEitherPosition(places, cornerA, cornerB);
        if (corner != 0) {
            --share;
            tookAnybody = true;
        }
    }
    takeBest(corner == cornerA ? cornerB : corner == cornerB ? cornerA : 0);
    return tookAnybody;
}

void AssignActiveBatters(CLevelPlaces& places, int bench) {
    CTeam& team = places.Team();
    SelectCandidates(team,
                     [](const CPlayer& p) { return !p.m_isPitcher && p.m_previousLevel != ROSTER_LEVEL_DL; });
    SortCandidates(team, PlayerValueKey());

    // An injured batter the disabled list did not take keeps his place.
    for (CPlayer* player : team.m_candidates)
        if (player->m_healthStatus == HEALTH_INJURED && places.Place(ROSTER_LEVEL_ACTIVE, *player))
            --bench;

    static constexpr int STARTING_POSITIONS[] = {2, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int position : STARTING_POSITIONS)
        if (CPlayer* player = FindBestCandidate(position, places))
            places.Place(ROSTER_LEVEL_ACTIVE, *player);
    if (team.m_usesDesignatedHitter) {
        if (CPlayer* player = FindBestCandidate(POSITION_DESIGNATED_HITTER, places))
            places.Place(ROSTER_LEVEL_ACTIVE, *player);
    } else {
        ++bench;
    }

    // Expensive hitters play in the big league.
    if (g_league->m_isFinancialSystemOn) {
        for (CPlayer* player : team.m_candidates) {
            if (bench <= 0)
                break;
            if (player->m_contract.m_salary > EXPENSIVE_SALARY && BattingGrade(*player, GRADE_AVERAGE) > 3 &&
                !places.IsActive(*player) && places.Place(ROSTER_LEVEL_ACTIVE, *player))
                --bench;
        }
    }

    bench = std::max(bench, 0);
    int infield = std::min(BENCH_INFIELD_MAX, RoundToInt(bench / 2.0));
    int outfield = bench - infield;
    // A pass that finds nobody would find nobody again.
    while (infield > 0 && FillBenchShare(places, infield, {4, 6}, 5, 3)) {
    }
    while (outfield > 0 && FillBenchShare(places, outfield, {8}, 7, 9)) {
    }
}

// False when the organisation has no pitcher outside the disabled list.
bool AssignActivePitchers(CLevelPlaces& places, int relievers) {
    CTeam& team = places.Team();
    SelectCandidates(team,
                     [](const CPlayer& p) { return p.m_isPitcher && p.m_previousLevel != ROSTER_LEVEL_DL; });
    if (team.m_candidates.empty())
        return false;
    SortCandidates(team, PlayerValueKey());
    const bool replay = IsReplayLeague();

    for (CPlayer* player : team.m_candidates)
        if (player->m_healthStatus == HEALTH_INJURED && places.Place(ROSTER_LEVEL_ACTIVE, *player))
            --relievers;

    int starters = 0;
    if (!replay && g_league->m_isFinancialSystemOn) {
        for (CPlayer* player : team.m_candidates) {
            if (starters >= EXPENSIVE_STARTERS_MAX)
                break;
            const bool provenThisSeason =
                player->m_seasonPitching.m_games > 1 && player->m_seasonPitching.m_era < 6.0;
            if (player->m_pitcherRole == PITCHER_ROLE_STARTER &&
                player->m_contract.m_salary >= EXPENSIVE_SALARY && !places.IsActive(*player) &&
                (EraGrade(*player) > 1 || provenThisSeason) && places.Place(ROSTER_LEVEL_ACTIVE, *player))
                ++starters;
        }
    }

    // Real starters first; once round the list, anybody who has started.
    const std::size_t count = team.m_candidates.size();
    std::size_t index = 0;
    bool wrapped = false;
    for (int step = 0; starters < STARTERS_PLANNED && step < STARTER_WALK_MAX_STEPS; ++step) {
        CPlayer& player = *team.m_candidates[index];
        const bool isStarter = player.m_pitcherRole == PITCHER_ROLE_STARTER;
        const bool qualifies = wrapped ? isStarter || player.m_durationAsStarter > 0
                                       : isStarter && (!replay || IsRegular(player));
        if (qualifies && !places.IsActive(player) && places.Place(ROSTER_LEVEL_ACTIVE, player))
            ++starters;
        if (++index == count) {
            index = 0;
            wrapped = true;
        }
    }

    if (relievers > 0) {
        for (CPlayer* player : team.m_candidates) {
            if (relievers <= 0)
                break;
            if (IsRegular(*player) && player->m_pitcherRole != PITCHER_ROLE_STARTER &&
                !places.IsActive(*player) && places.Place(ROSTER_LEVEL_ACTIVE, *player))
                --relievers;
        }
        for (CPlayer* player : team.m_candidates) {
            if (relievers <= 0)
                break;
            if ((player->m_pitcherRole != PITCHER_ROLE_STARTER || player->m_durationAsReliever > 0) &&
                !places.IsActive(*player) && places.Place(ROSTER_LEVEL_ACTIVE, *player))
                --relievers;
        }
    }
    return true;
}

void FillActiveRosterToLimit(CLevelPlaces& places) {
    CTeam& team = places.Team();
    const int limit = g_league->m_rosterLimit;
    int active = team.CountActiveRoster();
    if (active >= limit)
        return;
    SelectCandidates(team,
                     [&](const CPlayer& p) { return !places.IsActive(p) && !places.IsOn(ROSTER_LEVEL_DL, p); });
    SortCandidates(team, PlayerValueKey());
    for (CPlayer* player : team.m_candidates) {
        if (active >= limit)
            break;
        if (!places.IsActive(*player) && places.Place(ROSTER_LEVEL_ACTIVE, *player))
            ++active;
    }
}

// How many players an affiliate takes at a position key; 0 for no limit.
int PositionKeyLimit(int level, int key) {
    if (level != ROSTER_LEVEL_AAA && level != ROSTER_LEVEL_AA)
        return 0;
    if (key >= 2 && key <= 9)
        return 2;
    if (key == POSITION_KEY_STARTER)
        return 5;
    if (key == POSITION_KEY_MIDDLE_RELIEVER)
        return 6;
    if (key == POSITION_KEY_CLOSER)
        return 1;
    return 0; // designated hitters are always welcome
}

// The level's players by position key, for the keys that have a limit.
class CKeyCounts {
public:
    CKeyCounts(const CTeam& team, int level) {
        const CSlotRange range = RosterLevelSlots(level);
        for (int slot = range.first; slot < range.end(); ++slot)
            if (const CPlayer* player = PlayerById(team.GetPlayerSlot(slot)))
                Add(GetPlayerPositionKey(*player));
    }
    void Add(int key) {
        if (key >= 0 && key < KEYS)
            ++m_held[key];
    }
    bool IsFull(int level, int key) const {
        const int limit = PositionKeyLimit(level, key);
        return limit > 0 && m_held[key] >= limit;
    }

private:
    static constexpr int KEYS = POSITION_KEY_CLOSER + 1;
    int m_held[KEYS] = {};
};

// Young players first, then anybody, each good enough for the level and wanted at his
// position key, until the affiliate holds its limit. The level's count per key is kept as
// players are placed instead of counting the level again for every candidate.
void FillAffiliate(CLevelPlaces& places, int level) {
    CTeam& team = places.Team();
    int held = team.CountFilledSlots(RosterLevelSlots(level));
    CKeyCounts atKey(team, level);
    for (int walk = 0; walk < 2; ++walk) {
        for (CPlayer* player : team.m_candidates) {
            if (held >= AFFILIATE_ASSIGNMENT_LIMIT)
                return;
            if (walk == 0 ? player->m_age >= 25 : places.IsOn(level, *player))
                continue;
            const int key = GetPlayerPositionKey(*player);
            if (IsPlayerGoodEnoughForLevel(level, *player) && !atKey.IsFull(level, key) &&
                places.Place(level, *player)) {
                ++held;
                atKey.Add(key);
            }
        }
    }
}

// The shared end of both assignments: AAA, AA and A from everybody left, then the news.
void AssignAffiliatesAndReport(CLevelPlaces& places) {
    CTeam& team = places.Team();
    auto isFree = [&](const CPlayer& p) { return !places.IsActive(p) && !places.IsOn(ROSTER_LEVEL_DL, p); };
    SelectCandidates(team, isFree);
    SortCandidates(team, ComparePlayersPotentialValue);
    FillAffiliate(places, ROSTER_LEVEL_AAA);

    SelectCandidates(team, [&](const CPlayer& p) { return isFree(p) && !places.IsOn(ROSTER_LEVEL_AAA, p); });
    SortCandidates(team, ComparePlayersPotentialValue);
    FillAffiliate(places, ROSTER_LEVEL_AA);

    // Everybody still on no level goes to A. Only A changes meanwhile, and Place turns down
    // a player listed twice once he is there.
    SelectCandidates(team, [&](const CPlayer& p) { return places.LevelOf(p) == 0; });
    SortCandidates(team, ComparePlayersPotentialValue);
    int held = team.CountA();
    for (CPlayer* player : team.m_candidates) {
        if (held >= AFFILIATE_ASSIGNMENT_LIMIT)
            break;
        if (places.Place(ROSTER_LEVEL_A, *player))
            ++held;
    }

    if (g_league->m_suppressRosterNews)
        return;
    for (const CPlayer* player : team.m_players) {
        const int before = player->m_previousLevel;
        const int now = places.LevelOf(*player);
        // A player left on no level would be named to an empty level: no line.
        if (before == 0 || now == 0 || before == now)
            continue;
        team.AppendTeamTransactionNews(
            "1    " + player->FullName() + (before > now ? " was promoted from " : " was sent down from ") +
            GetRosterLevelName(before, team) + " to " + GetRosterLevelName(now, team) + ".");
    }
}

// Lists the organisation as the scout sees it; false for an empty organisation.
bool ListOrganization(CTeam& team) {
    if (!team.m_organizationRated)
        team.BuildOrganizationList();
    else if (!team.m_organizationListed)
        team.BuildOrganizationListUnscouted();
#ifndef NDEBUG
    else {
        const std::vector<CPlayer*> listed = team.m_players;
        team.BuildOrganizationListUnscouted();
        if (team.m_players != listed) {
            std::fprintf(stderr, "The organisation of team %d was listed as its slots no longer hold it.\n",
                         static_cast<int>(team.m_number));
            std::abort();
        }
    }
#endif
    team.m_organizationRated = false;
    team.m_organizationListed = false;
    return !team.m_players.empty();
}

// Remembers everybody's level as the assignment begins.
void NotePreviousLevels(const CLevelPlaces& places) {
    for (CPlayer* player : places.Team().m_players)
        player->m_previousLevel = places.LevelOf(*player);
}

void EndAssignment(CTeam& team) {
    team.m_players.clear();
    team.m_candidates.clear();
}

// ---- Assignments that change nothing ----
//
// Most days a computer organisation is already as the assignment would leave it. What the
// assignment reads, once the organisation is listed and scouted, is kept for such a team as
// its last assignment left it (also after one that moved players, when the next would leave
// them where they are: SettlesAfterChange): when the same inputs come again the assignment
// would leave them as they are once more, so it is not run. The inputs are the whole of what
// it reads, never a sign of change, so a change made anywhere (a roster move, an injury, new
// ratings, another scout) is seen.

template <class Write> void VisitLeagueAndTeamInputs(const CTeam& team, Write& write) {
    const CLeague& league = *g_league;
    write(league.m_rosterLimit);
    write(league.m_isFinancialSystemOn);
    write(league.m_isReplayMode);
    write(league.m_suppressRosterNews);
    write(team.m_usesDesignatedHitter);
    write(team.m_playerSlots);
}

// What a game or a day's countdown may change.
template <class Write> void VisitPlayerPlayStateInputs(const CPlayer& player, Write& write) {
    // Only an injury counts: a tired or day-to-day player is placed as a healthy one.
    write(player.m_healthStatus == HEALTH_INJURED);
    // This season's pitching is asked about only for an expensive starter of a poor ERA grade.
    const bool provenThisSeason = player.m_seasonPitching.m_games > 1 && player.m_seasonPitching.m_era < 6.0;
    write(provenThisSeason && player.m_pitcherRole == PITCHER_ROLE_STARTER &&
          player.m_contract.m_salary >= EXPENSIVE_SALARY && EraGrade(player) <= 1);
}

// The rest of what it reads of him: none of it is play state.
template <class Write> void VisitPlayerInputs(const CPlayer& player, Write& write) {
    write(player.m_id);
    write(player.m_isPitcher);
    write(player.m_position);
    write(player.m_pitcherRole);
    write(player.m_durationAsStarter);
    write(player.m_durationAsReliever);
    // The affiliates take the young first: a birthday past 25 is the only one that counts.
    write(player.m_age >= 25);
    write(player.m_isGeneratedProspect);
    // The value, potential and grade keys; the designated hitter's grades and the ERA grade.
    for (int entry : {0, 7, 9})
        write(player.m_overallValues[entry]);
    write(player.m_defense);
    for (int kind : {GRADE_AVERAGE, GRADE_HOME_RUNS, GRADE_WALKS})
        write(static_cast<uint8_t>(BattingGrade(player, kind)));
    write(static_cast<uint8_t>(EraGrade(player)));
    write(player.m_contract.m_salary);
    write(player.m_contract.m_isBigLeague);
}

const auto& AssignmentVisits() {
    static const auto visits = InputVisits(
        [](const CTeam& team, auto& write) { VisitLeagueAndTeamInputs(team, write); },
        [](const CPlayer& player, auto& write) { VisitPlayerPlayStateInputs(player, write); },
        [](const CPlayer& player, auto& write) { VisitPlayerInputs(player, write); },
        [](const CPlayer& player, bool whole) {
            PrefetchFields(player.m_healthStatus, player.m_seasonPitching.m_games,
                           player.m_seasonPitching.m_era, player.m_pitcherRole, player.m_contract);
            if (whole)
                PrefetchFields(player.m_age, player.m_isPitcher, player.m_battingDisplayGrades,
                               player.m_pitchingDisplayGrades, player.m_defense, player.m_overallValues,
                               player.m_isGeneratedProspect);
        });
    return visits;
}

// By team number: what its last assignment left as it was.
std::vector<CKeptInputs> g_unchangedInputs;
bool g_keepUnchangedInputs = true;
int g_skippedAssignments = 0;

CKeptInputs* UnchangedInputsOf(const CTeam& team) {
    if (!g_keepUnchangedInputs || team.m_number == 0)
        return nullptr;
    if (g_unchangedInputs.size() <= team.m_number)
        g_unchangedInputs.resize(team.m_number + 1u);
    return &g_unchangedInputs[team.m_number];
}
} // namespace

void assignmenttest::KeepUnchangedAssignments(bool keep) {
    g_keepUnchangedInputs = keep;
    g_unchangedInputs.clear();
    g_skippedAssignments = 0;
}

int assignmenttest::SkippedAssignments() { return g_skippedAssignments; }

std::string GetRosterLevelName(int level, const CTeam& team) {
    switch (level) {
    case ROSTER_LEVEL_ACTIVE:
        return "the active roster";
    case ROSTER_LEVEL_AAA:
        return "AAA " + team.GetAffiliateName(level);
    case ROSTER_LEVEL_AA:
        return "AA " + team.GetAffiliateName(level);
    case ROSTER_LEVEL_A:
        return "A " + team.GetAffiliateName(level);
    default:
        return {};
    }
}

bool IsPlayerNotOnLevel(int playerId, int level, const CTeam& team) {
    const CSlotRange range = RosterLevelSlots(level);
    return range.count == 0 || playerId == 0 || !IsInSlots(team, range, playerId);
}

bool IsLevelFullAtPositionKey(const CPlayer& player, const CTeam& team, int level) {
    const int key = GetPlayerPositionKey(player);
    const int limit = PositionKeyLimit(level, key);
    if (limit == 0)
        return false;
    const CSlotRange range = RosterLevelSlots(level);
    int held = 0;
    for (int slot = range.first; slot < range.end(); ++slot)
        if (const CPlayer* other = PlayerById(team.GetPlayerSlot(slot));
            other && GetPlayerPositionKey(*other) == key)
            ++held;
    return held >= limit;
}

bool IsPlayerEligibleAtPosition(const CPlayer& player, int position, bool strict) {
    if (position == POSITION_DESIGNATED_HITTER)
        return player.m_position == POSITION_DESIGNATED_HITTER &&
               BattingGrade(player, GRADE_AVERAGE) + BattingGrade(player, GRADE_HOME_RUNS) +
                       BattingGrade(player, GRADE_WALKS) >=
                   DESIGNATED_HITTER_MIN_GRADES;
    if (strict && IsReplayLeague() && !IsRegular(player))
        return false;
    return position == 0 || position == player.m_position;
}

CPlayer* FindBestCandidateAtPosition(int position, const CTeam& team) {
    return FindBestCandidateWhere(position, team, [&team](const CPlayer& player) {
        return !IsPlayerNotOnLevel(player.m_id, ROSTER_LEVEL_ACTIVE, team);
    });
}

namespace {
// What an assignment of a listed organisation did.
struct CAssignmentRun {
    // False when it had no pitcher to place and stopped with the affiliates cleared.
    bool complete = false;
    // Whether a level slot or a contract changed.
    bool changed = false;
    // Whether an assignment run on what this one left would leave it as it is.
    bool settled = false;
};

// After a run that moved players or paid new big leaguers, the next run reads the same
// players and settings, and the slots and contracts this one left. It clears every level it
// fills before it fills them, so the level slots it finds are no input of it; of a contract it
// asks only whether the salary is expensive, and of a player's level before it only whether
// it was the disabled list, which it never fills or empties. So it settles when no call-up was
// paid an expensive salary and nobody came to stand, or stopped standing, on the disabled list
// alone (a player listed twice).
bool SettlesAfterChange(const CLevelPlaces& places, const std::vector<int>& calledUpSalaries) {
    for (int salary : calledUpSalaries)
        if (salary >= EXPENSIVE_SALARY)
            return false;
    for (const CPlayer* player : places.Team().m_players)
        if ((player->m_previousLevel == ROSTER_LEVEL_DL) != (places.LevelOf(*player) == ROSTER_LEVEL_DL))
            return false;
    return true;
}

CAssignmentRun AssignListedOrganization(CLevelPlaces& places) {
    CTeam& team = places.Team();
    CAssignmentRun run;
    NotePreviousLevels(places);
    uint16_t slotsBefore[TEAM_PLAYER_SLOTS];
    std::copy(std::begin(team.m_playerSlots), std::end(team.m_playerSlots), slotsBefore);
    const bool september = g_league->m_rosterLimit == SEPTEMBER_ROSTER_LIMIT;
    for (int level : {ROSTER_LEVEL_ACTIVE, ROSTER_LEVEL_AAA, ROSTER_LEVEL_AA, ROSTER_LEVEL_A})
        places.Clear(level);

    AssignActiveBatters(places, september ? 12 : 4);
    if (!AssignActivePitchers(places, september ? 13 : 6))
        return run;
    FillActiveRosterToLimit(places);
    AssignAffiliatesAndReport(places);

    // Whoever plays in the big league is paid like a big leaguer.
    team.BuildOrganizationListUnscouted();
    run.complete = true;
    run.changed = !std::equal(std::begin(team.m_playerSlots), std::end(team.m_playerSlots), slotsBefore);
    std::vector<int> calledUpSalaries;
    for (CPlayer* player : team.m_players) {
        if (places.IsActive(*player) && player->m_contract.m_isBigLeague == 0) {
            calledUpSalaries.push_back(player->m_contract.m_salary);
            player->m_contract.m_isBigLeague = 1;
            player->m_contract.m_salary = MINOR_CONTRACT_CALL_UP_SALARY;
            player->m_contract.m_years = 1;
            MarkPlayerChanged(*player);
            run.changed = true;
        }
    }
    run.settled = !run.changed || SettlesAfterChange(places, calledUpSalaries);
    return run;
}

#ifndef NDEBUG
// An organisation whose assignment is skipped must be left as it is by assigning it: otherwise
// an input changed unseen (a player changed without a change mark) or the kept result was
// wrong.
void CheckSkippedAssignment(CTeam& team) {
    const int direction = g_sortDescending;
    CLevelPlaces places(team);
    const CAssignmentRun run = AssignListedOrganization(places);
    g_sortDescending = direction;
    if (!run.complete || run.changed) {
        std::fprintf(stderr, "The levels of team %d were kept though assigning them changes them.\n",
                     static_cast<int>(team.m_number));
        std::abort();
    }
}
#endif
} // namespace

void CTeam::AutoAssignAllLevels() {
    if (!g_league || !ListOrganization(*this)) {
        EndAssignment(*this);
        return;
    }
    CKeptInputs* unchanged = UnchangedInputsOf(*this);
    PlayerMark before = 0;
    if (unchanged != nullptr) {
        if (AreKeptInputs(*unchanged, *this, AssignmentVisits())) {
            ++g_skippedAssignments;
#ifndef NDEBUG
            CheckSkippedAssignment(*this);
#endif
            EndAssignment(*this);
            return;
        }
        unchanged->bytes.clear();
        // Taken before the assignment runs: anyone marked while it runs is read again next time.
        before = CurrentPlayerMark();
    }
    CAssignmentRun run;
    {
        CLevelPlaces places(*this);
        run = AssignListedOrganization(places);
    }
    // Kept as the assignment left them, for the next run to find when it would leave them so.
    if (unchanged != nullptr && run.complete && run.settled)
        KeepInputs(*unchanged, *this, AssignmentVisits(), before);
    EndAssignment(*this);
}

void CTeam::AutoAssignMinorLevels() {
    if (!g_league || !ListOrganization(*this)) {
        EndAssignment(*this);
        return;
    }
    {
        CLevelPlaces places(*this);
        NotePreviousLevels(places);
        for (int level : {ROSTER_LEVEL_AAA, ROSTER_LEVEL_AA, ROSTER_LEVEL_A})
            places.Clear(level);
        AssignAffiliatesAndReport(places);
    }
    EndAssignment(*this);
}
