// The automatic pitching staff, depth charts and batting orders, and the automatic
// management of a computer team.
#include "teamops/AutoLineups.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <vector>

#include "common/helpers.h"
#include "common/keysort.h"
#include "league/PlayerRatingGeneration.h"
#include "league/sortkeys.h"
#include "teamops/CandidateList.h"
#include "teamops/KeptInputs.h"
#include "teamops/LevelAssignment.h"
#include "teamops/RosterIndex.h"

namespace {
constexpr int POSITION_CATCHER = 2;
constexpr int POSITION_RIGHT_FIELD = 9;
constexpr int POSITION_DESIGNATED_HITTER = 10;
constexpr int STARTER_ROUNDS_MAX = 200;
constexpr int ROUND_MIDDLE_INFIELDERS_ANYWHERE = 11;
constexpr int ROUND_ANYBODY = 21;

CPlayerPredicate ValueVsRightKey() {
    return IsReplayLeague() ? ComparePlayersOverallGrade2 : ComparePlayersOverallValue2;
}
CPlayerPredicate ValueVsLeftKey() {
    return IsReplayLeague() ? ComparePlayersOverallGrade1 : ComparePlayersOverallValue1;
}

int SpeedValue(const CPlayer& player) { return static_cast<uint16_t>(player.m_overallValues[6]); }

// A builder's lists: the active roster when asked for, the candidates always emptied at
// the end.
class CBuilderLists {
public:
    CBuilderLists(CTeam& team, bool rebuildList) : m_team(team), m_rebuild(rebuildList) {
        if (m_rebuild)
            m_team.BuildActiveRosterList();
    }
    ~CBuilderLists() {
        m_team.m_candidates.clear();
        if (m_rebuild)
            m_team.m_players.clear();
    }
    CBuilderLists(const CBuilderLists&) = delete;
    CBuilderLists& operator=(const CBuilderLists&) = delete;

private:
    CTeam& m_team;
    bool m_rebuild;
};

template <class Pred> CPlayer* FirstCandidate(const CTeam& team, Pred pred) {
    for (CPlayer* player : team.m_candidates)
        if (pred(*player))
            return player;
    return nullptr;
}

template <std::size_t N> bool Holds(const int16_t (&slots)[N], int playerId) {
    return std::find(std::begin(slots), std::end(slots), playerId) != std::end(slots);
}

template <std::size_t N> void ClearSlots(int16_t (&slots)[N]) {
    std::fill(std::begin(slots), std::end(slots), 0);
}

// Nobody else in the bullpen's late innings: not the closer, a set-up man or a starter.
bool HasNoLateRole(const CTeam& team, const CPlayer& player) {
    return IsNotCloser(team, player.m_id) && IsNotSetupReliever(team, player.m_id) &&
           IsNotInRotation(team, player.m_id);
}

// The rotation's walks over the candidates; the index of the candidate after the last
// one visited once the rotation is full, or -1 while it is not.
int FillRotation(CTeam& team) {
    const int size = team.GetRotationSize();
    const bool replay = IsReplayLeague();
    int filled = 0;
    int next = -1;
    auto walk = [&](auto qualifies) {
        for (std::size_t i = 0; i < team.m_candidates.size() && filled < size; ++i) {
            const CPlayer& player = *team.m_candidates[i];
            if (qualifies(player) && IsNotInRotation(team, player.m_id)) {
                team.m_rotation[filled++] = player.m_id;
                if (filled == size)
                    next = static_cast<int>(i) + 1;
            }
        }
    };
    walk([&](const CPlayer& p) {
        return p.m_pitcherRole == PITCHER_ROLE_STARTER && (!replay || IsRegular(p));
    });
    walk([](const CPlayer& p) { return p.m_pitcherRole == PITCHER_ROLE_STARTER; });
    walk([](const CPlayer& p) { return p.m_durationAsStarter > 0; });
    return next;
}

void ChooseSpotStarter(CTeam& team, int from) {
    team.m_spotStarter = 0;
    team.m_spotStartPct = 0;
    if (from < 0)
        return;
    for (std::size_t i = static_cast<std::size_t>(from); i < team.m_candidates.size(); ++i) {
        const CPlayer& player = *team.m_candidates[i];
        if (player.m_pitcherRole == PITCHER_ROLE_STARTER && IsNotInRotation(team, player.m_id)) {
            team.m_spotStarter = player.m_id;
            team.m_spotStartPct = static_cast<uint8_t>(10 + RandomInt(20));
            return;
        }
    }
}

void ChooseCloser(CTeam& team) {
    ClearSlots(team.m_closers);
    const bool replay = IsReplayLeague();
    CPlayer* closer = FirstCandidate(team, [&](const CPlayer& p) {
        return p.m_pitcherRole == PITCHER_ROLE_CLOSER && IsRegular(p) && (replay || EraGrade(p) > 2);
    });
    if (closer == nullptr)
        closer = FirstCandidate(team, [](const CPlayer& p) {
            return p.m_pitcherRole == PITCHER_ROLE_MIDDLE_RELIEVER && IsRegular(p);
        });
    if (closer == nullptr)
        closer = FirstCandidate(team, [&](const CPlayer& p) {
            return p.m_pitcherRole == PITCHER_ROLE_STARTER && IsRegular(p) && IsNotInRotation(team, p.m_id);
        });
    if (closer != nullptr)
        team.m_closers[0] = closer->m_id;
}

// Set-up man 1 is the best against right-handed batters, set-up man 2 the best of the
// others against left-handed ones.
void ChooseSetupRelievers(CTeam& team) {
    ClearSlots(team.m_setupRelievers);
    const CPlayerPredicate keys[AUTO_SETUP_RELIEVERS] = {ValueVsRightKey(), ValueVsLeftKey()};
    for (int slot = 0; slot < AUTO_SETUP_RELIEVERS; ++slot) {
        SortCandidates(team, keys[slot]);
        if (CPlayer* setup = FirstCandidate(team, [&](const CPlayer& p) {
                return IsRegular(p) &&
                       (p.m_pitcherRole == PITCHER_ROLE_MIDDLE_RELIEVER ||
                        p.m_pitcherRole == PITCHER_ROLE_CLOSER) &&
                       HasNoLateRole(team, p);
            }))
            team.m_setupRelievers[slot] = setup->m_id;
    }
}

// Fills the slots from index `filled` on with the candidates, in order, that accept takes,
// up to `most`; the count filled.
template <std::size_t N, class Accepts>
int FillReliefSlots(const CTeam& team, int16_t (&slots)[N], int filled, int most, Accepts accepts) {
    for (const CPlayer* player : team.m_candidates) {
        if (filled >= most)
            break;
        if (accepts(*player))
            slots[filled++] = player->m_id;
    }
    return filled;
}

void ChooseMiddleAndMopUpRelievers(CTeam& team) {
    ClearSlots(team.m_middleRelievers);
    ClearSlots(team.m_mopUpRelievers);
    SortCandidates(team, ComparePlayersOverallValue);
    auto isFree = [&](const CPlayer& p) {
        return p.m_durationAsReliever > 0 && HasNoLateRole(team, p) && !Holds(team.m_middleRelievers, p.m_id);
    };
    // Regulars first, and a starter only with a good ERA grade.
    const int middle =
        FillReliefSlots(team, team.m_middleRelievers, 0, AUTO_MIDDLE_RELIEVERS, [&](const CPlayer& p) {
            return IsRegular(p) && isFree(p) && (p.m_pitcherRole != PITCHER_ROLE_STARTER || EraGrade(p) > 3);
        });
    FillReliefSlots(team, team.m_middleRelievers, middle, AUTO_MIDDLE_RELIEVERS, isFree);
    FillReliefSlots(team, team.m_mopUpRelievers, 0, AUTO_MOP_UP_RELIEVERS, isFree);
}

// What the depth chart choice reads of one candidate, gathered once per team: the choice
// walks the candidates for every position of four charts, and reading these few fields
// from the players' large records each time cost more than the choice itself.
struct CChartCandidate {
    const CPlayer* m_player;
    int m_id;
    int m_position;
    uint16_t m_valueVsRight;
    uint16_t m_valueVsLeft;
    uint16_t m_eligible; // bit per position code: eligible there, strictly
    uint16_t m_fields;   // bit per position code from the catcher to right field: a rating there
    // The first candidate with this id, whose mark tells for all of them whether that id is
    // already a chart's starter.
    const CChartCandidate* m_firstWithId;
    mutable bool m_chosen;
    std::remove_all_extents_t<decltype(CPlayer::m_defense)>
        m_defense[std::extent_v<decltype(CPlayer::m_defense)>];
};

using CChartCandidates = std::vector<const CChartCandidate*>;

// The positions from the catcher to the designated hitter where the player is eligible,
// strictly, a bit per position code. A fielding position takes its own players alone, so of
// those only his own is asked.
uint16_t StrictlyEligiblePositions(const CPlayer& player) {
    uint16_t eligible = 0;
    for (const int position : {static_cast<int>(player.m_position), POSITION_DESIGNATED_HITTER})
        if (position >= POSITION_CATCHER && position <= POSITION_DESIGNATED_HITTER &&
            IsPlayerEligibleAtPosition(player, position, true))
            eligible |= static_cast<uint16_t>(1u << position);
#ifndef NDEBUG
    for (int position = POSITION_CATCHER; position <= POSITION_DESIGNATED_HITTER; ++position)
        if (IsPlayerEligibleAtPosition(player, position, true) != ((eligible >> position & 1u) != 0)) {
            std::fprintf(stderr, "Player %d is eligible at position %d against his own position.\n",
                         static_cast<int>(player.m_id), position);
            std::abort();
        }
#endif
    return eligible;
}

std::vector<CChartCandidate> GatherChartCandidates(const CTeam& team) {
    const bool replay = IsReplayLeague();
    std::vector<CChartCandidate> rows;
    rows.reserve(team.m_candidates.size());
    for (const CPlayer* player : team.m_candidates) {
        CChartCandidate row{};
        row.m_player = player;
        row.m_id = player->m_id;
        row.m_position = player->m_position;
        // The keys of ComparePlayersOverallGrade2/1 and ComparePlayersOverallValue2/1.
        row.m_valueVsRight = static_cast<uint16_t>(player->m_overallValues[replay ? 10 : 2]);
        row.m_valueVsLeft = static_cast<uint16_t>(player->m_overallValues[replay ? 11 : 1]);
        row.m_eligible = StrictlyEligiblePositions(*player);
        std::copy(std::begin(player->m_defense), std::end(player->m_defense), std::begin(row.m_defense));
        unsigned fields = 0;
        for (int position = POSITION_CATCHER; position <= POSITION_RIGHT_FIELD; ++position)
            fields |= static_cast<unsigned>(row.m_defense[position] > 0) << position;
        row.m_fields = static_cast<uint16_t>(fields);
        rows.push_back(row);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::size_t first = 0;
        while (rows[first].m_id != rows[i].m_id)
            ++first;
        rows[i].m_firstWithId = &rows[first];
    }
    return rows;
}

// The candidates sorted descending on the value against the starter's hand: the order the
// predicate sort of those keys gives, ties included.
void SortChartCandidates(CChartCandidates& candidates, bool vsLeft) {
    g_sortDescending = 1;
    if (vsLeft)
        ShellSortByKey(
            candidates, [](const CChartCandidate* c) { return c->m_valueVsLeft; }, true);
    else
        ShellSortByKey(
            candidates, [](const CChartCandidate* c) { return c->m_valueVsRight; }, true);
}

template <class Pred>
const CChartCandidate* FirstChartCandidate(const CChartCandidates& candidates, Pred pred) {
    for (const CChartCandidate* candidate : candidates)
        if (pred(*candidate))
            return candidate;
    return nullptr;
}

// One depth chart under construction, with the starter chosen per position code. A starter's
// id is marked on the candidates: the choice asks "already a starter?" of every candidate for
// every position. A starter is only ever chosen for an open position, so marks are never taken
// back within a chart.
struct CDepthChartWork {
    CDepthChartEntry m_chart[DEPTH_CHART_ROWS][DEPTH_CHART_ENTRIES] = {};
    const CChartCandidate* m_starters[POSITION_DESIGNATED_HITTER + 1] = {};

    explicit CDepthChartWork(const std::vector<CChartCandidate>& rows) {
        for (const CChartCandidate& row : rows)
            row.m_chosen = false;
    }
    void SetStarter(int position, const CChartCandidate* candidate) {
        m_starters[position] = candidate;
        if (candidate != nullptr)
            candidate->m_firstWithId->m_chosen = true;
    }
};

int LastStarterPosition(bool withDesignatedHitter) {
    return withDesignatedHitter ? POSITION_DESIGNATED_HITTER : POSITION_RIGHT_FIELD;
}

bool IsChosenStarter(const CChartCandidate& candidate) { return candidate.m_firstWithId->m_chosen; }

bool HasChosenStarter(const CDepthChartWork& work, int position) {
    return work.m_starters[position] != nullptr;
}

// The lowest position still without a starter; 0 when every one has one.
int FirstOpenStarterPosition(const CDepthChartWork& work, bool withDesignatedHitter) {
    for (int position = POSITION_CATCHER; position <= LastStarterPosition(withDesignatedHitter); ++position)
        if (!HasChosenStarter(work, position))
            return position;
    return 0;
}

int Defense(const CChartCandidate* candidate, int position) {
    return candidate != nullptr ? candidate->m_defense[position] : 0;
}

void ChooseDepthChartStarters(CDepthChartWork& work, const CChartCandidates& candidates,
                              bool withDesignatedHitter) {
    const int last = LastStarterPosition(withDesignatedHitter);
    for (int position = POSITION_CATCHER; position <= last; ++position) {
        const CChartCandidate* chosen = FirstChartCandidate(candidates, [&](const CChartCandidate& c) {
            return (c.m_eligible >> position & 1u) != 0 && !IsChosenStarter(c);
        });
        work.SetStarter(position, chosen);
    }

    // Open positions go to whoever can field them, the longer they stay open the wider the net.
    for (int round = 1; round <= STARTER_ROUNDS_MAX; ++round) {
        const int position = FirstOpenStarterPosition(work, withDesignatedHitter);
        if (position == 0)
            break;
        const CChartCandidate* chosen = FirstChartCandidate(candidates, [&](const CChartCandidate& c) {
            if (IsChosenStarter(c))
                return false;
            if (position == POSITION_DESIGNATED_HITTER || round >= ROUND_ANYBODY || c.m_defense[position] > 0)
                return true;
            return round >= ROUND_MIDDLE_INFIELDERS_ANYWHERE && position >= 4 && position <= 6 &&
                   c.m_position >= 4 && c.m_position <= 6;
        });
        work.SetStarter(position, chosen);
    }

    // A designated hitter who fields a position better than its starter plays it.
    if (withDesignatedHitter) {
        for (int pass = 0; pass < 2; ++pass) {
            for (int position = POSITION_CATCHER; position <= POSITION_RIGHT_FIELD; ++position) {
                const CChartCandidate*& hitter = work.m_starters[POSITION_DESIGNATED_HITTER];
                const CChartCandidate*& fielder = work.m_starters[position];
                if (hitter != nullptr && fielder != nullptr &&
                    Defense(hitter, position) > Defense(fielder, position)) {
                    std::swap(hitter, fielder);
                }
            }
        }
    }
    for (int position = POSITION_CATCHER; position <= last; ++position)
        if (const CChartCandidate* starter = work.m_starters[position])
            work.m_chart[position][0].m_playerId = static_cast<uint16_t>(starter->m_id);
}

// The candidates who start nowhere in the chart, in order: the replacements and backups are
// chosen among them alone.
void ListChartBench(const CChartCandidates& candidates, CChartCandidates& bench) {
    bench.clear();
    for (const CChartCandidate* candidate : candidates)
        if (!IsChosenStarter(*candidate))
            bench.push_back(candidate);
}

// The position codes of the set bits, lowest first.
template <class Visit> void ForEachPosition(unsigned positions, Visit visit) {
    for (; positions != 0; positions &= positions - 1)
        visit(std::countr_zero(positions));
}

// Each position's replacement is the first of the bench who fields it better than anybody
// before him, its starter included. A rating of 0 never is better, so each candidate is asked
// only at the positions he has a rating at.
void ChooseDefensiveReplacements(CDepthChartWork& work, const CChartCandidates& bench) {
    const CChartCandidate* best[POSITION_RIGHT_FIELD + 1] = {};
    int bestDefense[POSITION_RIGHT_FIELD + 1] = {};
    for (int position = POSITION_CATCHER; position <= POSITION_RIGHT_FIELD; ++position)
        bestDefense[position] = Defense(work.m_starters[position], position);
    for (const CChartCandidate* candidate : bench)
        ForEachPosition(candidate->m_fields, [&](int position) {
            if (candidate->m_defense[position] > bestDefense[position]) {
                best[position] = candidate;
                bestDefense[position] = candidate->m_defense[position];
            }
        });
    for (int position = POSITION_CATCHER; position <= POSITION_RIGHT_FIELD; ++position)
        if (best[position] != nullptr)
            work.m_chart[position][1] = CDepthChartEntry{static_cast<uint16_t>(best[position]->m_id), 0, 0};
}

// A replay backup starts about as often as he played the position last season.
int ReplayBackupShare(const CPlayer& player, int position) {
    const int seasonGames = g_league ? g_league->m_seasonGames : 0;
    int share =
        seasonGames > 0 ? RoundToInt(player.m_previousFielding[position].m_games * 100.0 / seasonGames) : 0;
    if (share > 0) {
        const int cut = RandomInt(10);
        if (share - cut > 0)
            share -= cut;
    }
    if (share > 50)
        share = 40 + RandomInt(5);
    if (share == 0)
        share = RandomInt(3);
    return share;
}

// The share of starts of a chart's first utility player outside a replay league.
int FirstUtilityShare(int position) { return (position == POSITION_CATCHER ? 15 : 5) + RandomInt(5); }

// Each position's backups are the first of the bench with a rating there (anybody for the
// designated hitter). Who they are does not depend on their shares, so they are chosen first,
// candidate by candidate; the shares follow position by position and entry by entry, the
// order their draws have always come in.
void ChooseDepthChartBackups(CDepthChartWork& work, const CChartCandidates& bench,
                             bool withDesignatedHitter) {
    const int last = LastStarterPosition(withDesignatedHitter);
    const CChartCandidate* backups[POSITION_DESIGNATED_HITTER + 1][DEPTH_CHART_ENTRIES] = {};
    int entries[POSITION_DESIGNATED_HITTER + 1] = {};
    const unsigned designatedHitter = withDesignatedHitter ? 1u << POSITION_DESIGNATED_HITTER : 0u;
    // The positions whose backups are not all chosen yet.
    unsigned open = ((1u << (POSITION_RIGHT_FIELD + 1)) - (1u << POSITION_CATCHER)) | designatedHitter;
    for (const CChartCandidate* candidate : bench) {
        if (open == 0)
            break;
        ForEachPosition((candidate->m_fields | designatedHitter) & open, [&](int position) {
            const int room = position == POSITION_DESIGNATED_HITTER ? 1 : DEPTH_CHART_ENTRIES - 2;
            backups[position][entries[position]++] = candidate;
            if (entries[position] == room)
                open &= ~(1u << position);
        });
    }

    const bool replay = IsReplayLeague();
    for (int position = POSITION_CATCHER; position <= last; ++position)
        for (int i = 0; i < entries[position]; ++i) {
            const int entry = 2 + i;
            const CChartCandidate* candidate = backups[position][i];
            int share = 1;
            if (replay && position != POSITION_DESIGNATED_HITTER) {
                share = ReplayBackupShare(*candidate->m_player, position);
                if (position == POSITION_CATCHER && entry == 2)
                    share += 10;
            } else if (entry == 2) {
                share = FirstUtilityShare(position);
            }
            work.m_chart[position][entry] =
                CDepthChartEntry{static_cast<uint16_t>(candidate->m_id), static_cast<uint8_t>(share), 0};
        }
}

// What building a batting order leaves on each starter: his work lines against the hand and
// his position.
void MarkLineupStarter(CPlayer& starter, int position, bool vsLeftHanded) {
    DeriveStoredRatingLinesByMark(starter);
    SetWorkRatingLines(starter, vsLeftHanded, false, nullptr);
    starter.m_gamePosition = static_cast<uint8_t>(position);
}

// The batting orders in the order they are built.
struct COrderChoice {
    bool vsLeftHanded;
    bool withDesignatedHitter;
};
constexpr COrderChoice ORDERS_BUILT[] = {{true, true}, {true, false}, {false, true}, {false, false}};

bool IsInBattingOrder(int playerId, const CLineupEntry (&order)[TEAM_LINEUP_SIZE]) {
    for (const CLineupEntry& entry : order)
        if (entry.m_playerId != 0 && entry.m_playerId == playerId)
            return true;
    return false;
}

// What the batting order reads of one starter, gathered once: it is sorted six times on
// these keys, and the predicate sorts read them from the players' large records.
struct CLineupCandidate {
    int m_id;
    uint8_t m_gamePosition;
    uint16_t m_battingValue; // against the starter's hand
    uint16_t m_speedValue;
    double m_recentSlugging;
    double m_recentAverage;
    double m_recentOnBase;
};

// The comparisons of ComparePlayersOffenceValue1/2, ComparePlayersRecentSluggingPct,
// ComparePlayersSpeedValue and ComparePlayersRecentBattingAverage on those keys.
int CompareBattingValue(const CLineupCandidate* a, const CLineupCandidate* b) {
    return sortdetail::CompareKeys(a->m_battingValue, b->m_battingValue);
}
int CompareRecentSlugging(const CLineupCandidate* a, const CLineupCandidate* b) {
    return sortdetail::CompareKeys(a->m_recentSlugging, b->m_recentSlugging);
}
int CompareSpeedValue(const CLineupCandidate* a, const CLineupCandidate* b) {
    return sortdetail::CompareKeys(a->m_speedValue, b->m_speedValue);
}
int CompareRecentAverage(const CLineupCandidate* a, const CLineupCandidate* b) {
    return sortdetail::CompareKeys(a->m_recentAverage, b->m_recentAverage);
}

// A starter as the batting order sees him once marked: at his position, with his work line
// against the hand.
CLineupCandidate GatherLineupCandidate(const CPlayer& starter, int position, const CBattingLine& work,
                                       bool vsLeftHanded) {
    return CLineupCandidate{starter.m_id,
                            static_cast<uint8_t>(position),
                            static_cast<uint16_t>(starter.m_overallValues[vsLeftHanded ? 4 : 5]),
                            static_cast<uint16_t>(SpeedValue(starter)),
                            work.m_slg,
                            work.m_avg,
                            work.m_obp};
}

// The chart's starters of a batting order, every one on the roster; false (and nothing
// touched) when one is missing.
bool FindLineupStarters(const CTeam& team, const CRosterIndex& roster, int index, bool withDesignatedHitter,
                        CPlayer* (&starters)[POSITION_DESIGNATED_HITTER + 1]) {
    for (int position = POSITION_CATCHER; position <= LastStarterPosition(withDesignatedHitter); ++position) {
        const int id = team.m_depthCharts[index][position][0].m_playerId;
        starters[position] = id != 0 ? roster.Find(id) : nullptr;
        if (starters[position] == nullptr)
            return false;
    }
    return true;
}

// The batting order of the candidates (one per starting position), written into the team.
void ComposeBattingOrder(CTeam& team, int index, CLineupCandidate* rows, int count,
                         bool withDesignatedHitter) {
    std::vector<const CLineupCandidate*> candidates;
    candidates.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        candidates.push_back(&rows[i]);

    CLineupEntry order[TEAM_LINEUP_SIZE] = {};
    const CLineupCandidate* picked[TEAM_LINEUP_SIZE] = {};
    auto sort = [&](int (*key)(const CLineupCandidate*, const CLineupCandidate*)) {
        g_sortDescending = 1;
        ShellSortObjects(candidates, key);
    };
    auto pick = [&](int spot) {
        for (const CLineupCandidate* candidate : candidates) {
            if (!IsInBattingOrder(candidate->m_id, order)) {
                order[spot - 1] =
                    CLineupEntry{static_cast<uint16_t>(candidate->m_id), candidate->m_gamePosition, 0};
                picked[spot - 1] = candidate;
                return;
            }
        }
    };
    sort(CompareBattingValue);
    pick(3);
    sort(CompareRecentSlugging);
    pick(4);
    pick(5);
    sort(CompareSpeedValue);
    pick(1);
    sort(CompareRecentSlugging);
    pick(6);
    sort(CompareRecentAverage);
    pick(2);
    // A second batter almost as fast who gets on base more often leads off.
    const CLineupCandidate* first = picked[0];
    const CLineupCandidate* second = picked[1];
    if (first != nullptr && second != nullptr && second->m_speedValue - first->m_speedValue >= -2 &&
        second->m_recentOnBase > first->m_recentOnBase)
        std::swap(order[0], order[1]);
    sort(CompareBattingValue);
    pick(7);
    pick(8);
    if (withDesignatedHitter)
        pick(9);

    std::copy(std::begin(order), std::end(order), std::begin(team.m_lineups[index]));
}
} // namespace

bool IsNotCloser(const CTeam& team, int playerId) { return !Holds(team.m_closers, playerId); }

bool IsNotSetupReliever(const CTeam& team, int playerId) { return !Holds(team.m_setupRelievers, playerId); }

void CTeam::AutoSetPitchingStaff(bool rebuildList) {
    CBuilderLists lists(*this, rebuildList);
    SelectCandidates(*this,
                     [](const CPlayer& p) { return p.m_isPitcher && p.m_healthStatus != HEALTH_INJURED; });
    SortCandidates(*this, PlayerValueKey());
    ClearSlots(m_rotation);
    if (m_candidates.empty())
        return;
    const int afterRotation = FillRotation(*this);
    m_nextStarter = static_cast<uint8_t>(GetNextStarter());
    ChooseSpotStarter(*this, afterRotation);
    ChooseCloser(*this);
    ChooseSetupRelievers(*this);
    ChooseMiddleAndMopUpRelievers(*this);
}

namespace {
// The draws the backups of a chart without the designated hitter make outside a replay
// league: one share for each position that has a backup (a player off the starters with a
// rating there), in position order.
void DrawFirstUtilityShares(const CChartCandidates& candidates) {
    unsigned fields = 0;
    for (const CChartCandidate* candidate : candidates)
        if (!IsChosenStarter(*candidate))
            fields |= candidate->m_fields;
    ForEachPosition(fields, [](int position) { FirstUtilityShare(position); });
}

// The four depth charts of the listed active roster. Without `whole`, the two charts without
// the designated hitter get their starters alone (and the draws of the rest), outside a
// replay league, whose backups' draws depend on who they are.
void SetDepthCharts(CTeam& team, bool whole) {
    if (team.m_players.empty())
        return;
    whole = whole || IsReplayLeague();
    SelectCandidates(team,
                     [](const CPlayer& p) { return !p.m_isPitcher && p.m_healthStatus != HEALTH_INJURED; });
    const std::vector<CChartCandidate> rows = GatherChartCandidates(team);
    CChartCandidates candidates;
    candidates.reserve(rows.size());
    for (const CChartCandidate& row : rows)
        candidates.push_back(&row);
    CChartCandidates bench;
    bench.reserve(rows.size());
    for (int chart = 0; chart < TEAM_ORDER_COUNT; ++chart) {
        const bool vsLeft = chart >= 2;
        const bool withDesignatedHitter = chart % 2 == 1;
        SortChartCandidates(candidates, vsLeft);
        CDepthChartWork work(rows);
        ChooseDepthChartStarters(work, candidates, withDesignatedHitter);
        if (whole || withDesignatedHitter) {
            // The starters are final: the rest of the chart is chosen from the others.
            ListChartBench(candidates, bench);
            ChooseDefensiveReplacements(work, bench);
            ChooseDepthChartBackups(work, bench, withDesignatedHitter);
        } else {
            DrawFirstUtilityShares(candidates);
        }
        std::copy(&work.m_chart[0][0], &work.m_chart[0][0] + DEPTH_CHART_ROWS * DEPTH_CHART_ENTRIES,
                  &team.m_depthCharts[chart][0][0]);
    }
}

} // namespace

void CTeam::AutoSetDepthCharts(bool rebuildList) {
    CBuilderLists lists(*this, rebuildList);
    SetDepthCharts(*this, true);
}

void AutoSetDesignatedHitterDepthCharts(CTeam& team) {
#ifndef NDEBUG
    const uint64_t before = randomdetail::g_state;
#endif
    {
        CBuilderLists lists(team, false);
        SetDepthCharts(team, false);
    }
#ifndef NDEBUG
    if (randomdetail::g_controlled)
        return;
    const uint64_t after = randomdetail::g_state;
    // The charts a farm game reads must be those a whole build gives, and the generator must
    // have moved as far (not with scripted draws: the whole build would take the script's
    // next numbers).
    decltype(team.m_depthCharts) partial;
    std::memcpy(&partial, &team.m_depthCharts, sizeof partial);
    randomdetail::g_state = before;
    team.AutoSetDepthCharts(false);
    bool same = randomdetail::g_state == after;
    for (int chart = 0; chart < TEAM_ORDER_COUNT; ++chart)
        for (int row = 0; row < DEPTH_CHART_ROWS; ++row)
            for (int entry = 0; entry < DEPTH_CHART_ENTRIES; ++entry)
                if (chart % 2 == 1 || entry == 0)
                    same = same &&
                           std::memcmp(&partial[chart][row][entry], &team.m_depthCharts[chart][row][entry],
                                       sizeof(CDepthChartEntry)) == 0;
    if (!same) {
        std::fprintf(
            stderr, "The designated-hitter depth charts of a farm team are not those a whole build gives.\n");
        std::abort();
    }
    // As the farm game's charts leave them.
    std::memcpy(&team.m_depthCharts, &partial, sizeof partial);
#endif
}

bool CTeam::BuildLineup(bool vsLeftHanded, bool withDesignatedHitter, bool rebuildList) {
    CBuilderLists lists(*this, rebuildList);
    const int index = LineupIndex(vsLeftHanded, withDesignatedHitter);
    const int last = LastStarterPosition(withDesignatedHitter);

    // Every starter must be on the roster before anybody is touched.
    CPlayer* starters[POSITION_DESIGNATED_HITTER + 1] = {};
    if (!FindLineupStarters(*this, CRosterIndex(*this), index, withDesignatedHitter, starters))
        return false;
    for (int position = POSITION_CATCHER; position <= last; ++position)
        MarkLineupStarter(*starters[position], position, vsLeftHanded);
    CLineupCandidate rows[POSITION_DESIGNATED_HITTER + 1];
    int count = 0;
    for (int position = POSITION_CATCHER; position <= last; ++position)
        rows[count++] = GatherLineupCandidate(*starters[position], starters[position]->m_gamePosition,
                                              starters[position]->m_recentBatting, vsLeftHanded);
    ComposeBattingOrder(*this, index, rows, count, withDesignatedHitter);
    return true;
}

namespace {
// A starter's mark; a kept roster's marks name him by his place in m_players as well.
struct CStarterMark {
    CPlayer* player;
    uint8_t position;
    bool vsLeftHanded;
    uint16_t listed;
};
// Each order marks at most one starter per position.
using CStarterMarks = std::vector<CStarterMark>;

// The marks of every starter of the built orders, each with his last order in the order of
// building: what he is left with.
void CollectLineupStarterMarks(const CTeam& team, CStarterMarks& marks) {
    marks.clear();
    const CRosterIndex roster(team);
    for (const COrderChoice& choice : ORDERS_BUILT) {
        CPlayer* starters[POSITION_DESIGNATED_HITTER + 1] = {};
        const int index = LineupIndex(choice.vsLeftHanded, choice.withDesignatedHitter);
        if (!FindLineupStarters(team, roster, index, choice.withDesignatedHitter, starters))
            continue;
        for (int position = POSITION_CATCHER; position <= LastStarterPosition(choice.withDesignatedHitter);
             ++position) {
            CPlayer* starter = starters[position];
            const auto kept = std::find_if(marks.begin(), marks.end(), [starter](const CStarterMark& mark) {
                return mark.player == starter;
            });
            const CStarterMark mark{starter, static_cast<uint8_t>(position), choice.vsLeftHanded, 0};
            if (kept == marks.end())
                marks.push_back(mark);
            else
                *kept = mark;
        }
    }
}

// The marks with their starters' places, to be kept with the roster.
void KeepLineupStarterMarks(const CTeam& team, CStarterMarks& marks) {
    CollectLineupStarterMarks(team, marks);
    for (CStarterMark& mark : marks)
        mark.listed = static_cast<uint16_t>(
            std::find(team.m_players.begin(), team.m_players.end(), mark.player) - team.m_players.begin());
}

} // namespace

void MarkAllLineupStarters(CTeam& team) {
    static CStarterMarks marks;
    CollectLineupStarterMarks(team, marks);
    for (const CStarterMark& mark : marks)
        MarkLineupStarter(*mark.player, mark.position, mark.vsLeftHanded);
    // As the orders' sorts leave it, when one was built.
    if (!marks.empty())
        g_sortDescending = 1;
}

bool BuildMarkedLineup(CTeam& team, bool vsLeftHanded, bool withDesignatedHitter) {
    const int index = LineupIndex(vsLeftHanded, withDesignatedHitter);
    CPlayer* starters[POSITION_DESIGNATED_HITTER + 1] = {};
    if (!FindLineupStarters(team, CRosterIndex(team), index, withDesignatedHitter, starters))
        return false;
    // The work line a mark against this hand would leave: the stored line, worked out by the
    // marks already made.
    const int line = vsLeftHanded ? RATING_LINE_VS_LEFT : RATING_LINE_VS_RIGHT;
    CLineupCandidate rows[POSITION_DESIGNATED_HITTER + 1];
    int count = 0;
    for (int position = POSITION_CATCHER; position <= LastStarterPosition(withDesignatedHitter); ++position)
        rows[count++] = GatherLineupCandidate(*starters[position], position,
                                              starters[position]->m_battingRatings[line], vsLeftHanded);
    // The orders were all built before: sorting this one again leaves the sort direction alone.
    const int direction = g_sortDescending;
    ComposeBattingOrder(team, index, rows, count, withDesignatedHitter);
    g_sortDescending = direction;
    return true;
}

namespace {
// The four batting orders in their order of building; true when every one was built.
bool BuildAllLineups(CTeam& team) {
    bool all = true;
    for (const COrderChoice& order : ORDERS_BUILT)
        all = team.BuildLineup(order.vsLeftHanded, order.withDesignatedHitter, false) && all;
    return all;
}
} // namespace

void CTeam::AutoSetLineups(bool rebuildList) {
    CBuilderLists lists(*this, rebuildList);
    BuildAllLineups(*this);
}

// ---- Staffs, charts and batting orders that change nothing ----
//
// Most days a computer team's active roster is as it was the day before, and the staff,
// charts and batting orders built from it would be those it holds. What the three builders
// read is kept with what they wrote; when the same inputs come again their result is put
// back instead of worked out. Two things of a build are no result of its inputs, and are
// done again as the build would do them:
// - its draws: the spot starter's share and the share of every chart's first utility player
//   (one draw each, in the builders' order); the kept charts tell where they fall;
// - what the batting orders leave on their starters: the work lines of the hand and the
//   game position, starter by starter, order by order.
// A replay league's backup shares draw a number of times that depends on the draws: it is
// always built afresh, as is a team whose build kept anything of what it held before (no
// pitcher to staff, nobody to chart, a batting order whose starter is missing).

namespace {
constexpr int FIRST_UTILITY_ENTRY = 2;

// Only an injury counts: the builders place a tired player as a healthy one.
template <class Write> void VisitPlayerPlayStateRosterInputs(const CPlayer& player, Write& write) {
    write(player.m_healthStatus == HEALTH_INJURED);
}

// The rest of what the builders read of him: none of it is play state.
template <class Write> void VisitPlayerRosterInputs(const CPlayer& player, Write& write) {
    write(player.m_id);
    write(player.m_isPitcher);
    write(player.m_position);
    write(player.m_pitcherRole);
    write(player.m_isGeneratedProspect);
    write(player.m_durationAsStarter);
    write(player.m_durationAsReliever);
    write(player.m_throws);
    write(player.m_overallValues);
    write(player.m_defense);
    // The designated hitter's grades; the ERA grade.
    write(player.m_battingDisplayGrades);
    write(player.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA]);
    // The batting orders' work lines come from these.
    write(player.m_battingRatings);
}

const auto& RosterVisits() {
    static const auto visits = InputVisits(
        [](const CTeam& team, auto& write) { write(team.m_rotationSize); },
        [](const CPlayer& player, auto& write) { VisitPlayerPlayStateRosterInputs(player, write); },
        [](const CPlayer& player, auto& write) { VisitPlayerRosterInputs(player, write); },
        [](const CPlayer& player, bool whole) {
            PrefetchFields(player.m_healthStatus);
            if (whole)
                PrefetchFields(player.m_throws, player.m_isPitcher, player.m_battingDisplayGrades,
                               player.m_pitchingDisplayGrades, player.m_defense, player.m_battingRatings,
                               player.m_overallValues, player.m_isGeneratedProspect);
        });
    return visits;
}

// What the builders wrote into the team record.
template <class Visit> void VisitRosterOutputs(CTeam& team, Visit&& visit) {
    visit(team.m_rotation);
    visit(team.m_spotStarter);
    visit(team.m_closers);
    visit(team.m_setupRelievers);
    visit(team.m_middleRelievers);
    visit(team.m_mopUpRelievers);
    visit(team.m_depthCharts);
    visit(team.m_lineups);
}

// What a starter's mark left on him when the roster was kept: his work lines, and the mark
// they were read at. They follow from his rating lines and role alone, which only a change
// beyond his play state writes: while he has none since, marking him again leaves these lines.
struct CStarterLines {
    CBattingLine batting{};
    CPitchingLine pitching{};
    PlayerMark read = 0;
};

struct CKeptRoster {
    CKeptInputs inputs;
    std::vector<unsigned char> outputs;
    CStarterMarks starterMarks;              // as the kept outputs give them
    std::vector<CStarterLines> starterLines; // one per starter mark
};

// By team number.
std::vector<CKeptRoster> g_keptRosters;
bool g_keepRosters = true;
int g_keptRosterUses = 0;

CKeptRoster* KeptRosterOf(const CTeam& team) {
    if (!g_keepRosters || team.m_number == 0 || IsReplayLeague())
        return nullptr;
    if (g_keptRosters.size() <= team.m_number)
        g_keptRosters.resize(team.m_number + 1u);
    return &g_keptRosters[team.m_number];
}

void KeepRosterOutputs(CTeam& team, CKeptRoster& kept) {
    kept.outputs.clear();
    VisitRosterOutputs(team, [&kept](const auto& field) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&field);
        kept.outputs.insert(kept.outputs.end(), bytes, bytes + sizeof field);
    });
}

// The starters' work lines as the build left them, read after it.
void KeepStarterLines(const CTeam& team, CKeptRoster& kept) {
    const PlayerMark read = CurrentPlayerMark();
    kept.starterLines.clear();
    for (const CStarterMark& mark : kept.starterMarks) {
        const CPlayer& starter = *team.m_players[mark.listed];
        kept.starterLines.push_back({starter.m_recentBatting, starter.m_recentPitching, read});
    }
}

// The marks of a kept roster's starters (the list is the kept one): a starter with no change
// beyond his play state since his lines were read gets them back; any other is marked afresh,
// and his lines are kept as that leaves them.
void PutBackLineupStarterMarks(CTeam& team, CKeptRoster& kept) {
    const std::vector<int>& ids = kept.inputs.ids;
    for (const CStarterMark& mark : kept.starterMarks) {
        PrefetchPlayerMarks(ids[mark.listed]);
        const CPlayer& starter = *team.m_players[mark.listed];
        PrefetchBytes(&starter.m_recentBatting, sizeof starter.m_recentBatting);
        PrefetchBytes(&starter.m_recentPitching, sizeof starter.m_recentPitching);
    }
    for (std::size_t k = 0; k < kept.starterMarks.size(); ++k) {
        const CStarterMark& mark = kept.starterMarks[k];
        CStarterLines& lines = kept.starterLines[k];
        CPlayer& starter = *team.m_players[mark.listed];
        if (PlayerChangeSince(ids[mark.listed], lines.read) != EPlayerChange::BEYOND) {
            MarkPlayerPlayStateChanged(starter);
            starter.m_recentBatting = lines.batting;
            starter.m_recentPitching = lines.pitching;
            starter.m_gamePosition = mark.position;
        } else {
            MarkLineupStarter(starter, mark.position, mark.vsLeftHanded);
            lines = {starter.m_recentBatting, starter.m_recentPitching, CurrentPlayerMark()};
        }
    }
}

// The kept result back, with the draws and the marks on the starters a build makes.
void PutBackRoster(CTeam& team, CKeptRoster& kept) {
    const unsigned char* next = kept.outputs.data();
    VisitRosterOutputs(team, [&next](auto& field) {
        std::memcpy(&field, next, sizeof field);
        next += sizeof field;
    });
    team.m_nextStarter = static_cast<uint8_t>(team.GetNextStarter());
    team.m_spotStartPct = 0;
    if (team.m_spotStarter != 0)
        team.m_spotStartPct = static_cast<uint8_t>(10 + RandomInt(20));
    for (int chart = 0; chart < TEAM_ORDER_COUNT; ++chart) {
        const bool withDesignatedHitter = chart % 2 == 1;
        for (int position = POSITION_CATCHER; position <= LastStarterPosition(withDesignatedHitter);
             ++position) {
            CDepthChartEntry& utility = team.m_depthCharts[chart][position][FIRST_UTILITY_ENTRY];
            if (utility.m_playerId != 0)
                utility.m_startingPct = static_cast<uint8_t>(FirstUtilityShare(position));
        }
    }
    // Every batting order was built (a kept build found all its starters): each starter once,
    // as his last order leaves him.
    PutBackLineupStarterMarks(team, kept);
    g_sortDescending = 1;
}

// The staff, charts and batting orders built afresh from the listed active roster; false when
// the build kept anything of what the team held before (no pitcher to staff, nobody to chart,
// a batting order whose starter is missing).
bool BuildRoster(CTeam& team) {
    const bool pitchers = std::any_of(team.m_players.begin(), team.m_players.end(), [](const CPlayer* p) {
        return p->m_isPitcher && p->m_healthStatus != HEALTH_INJURED;
    });
    team.AutoSetPitchingStaff(false);
    team.AutoSetDepthCharts(false);
    const bool lineups = BuildAllLineups(team);
    return pitchers && !team.m_players.empty() && lineups;
}

#ifndef NDEBUG
// What a build leaves behind: the team record, the listed players' records, work lines and game
// positions, the sort direction and the generator's state.
std::vector<unsigned char> BuiltState(CTeam& team) {
    std::vector<unsigned char> bytes;
    auto append = [&bytes](const auto& field) {
        const auto* from = reinterpret_cast<const unsigned char*>(&field);
        bytes.insert(bytes.end(), from, from + sizeof field);
    };
    append(team.Record());
    for (const CPlayer* player : team.m_players) {
        append(player->Record());
        append(player->m_recentBatting);
        append(player->m_recentPitching);
        append(player->m_gamePosition);
    }
    append(g_sortDescending);
    append(randomdetail::g_state);
    return bytes;
}

// A kept build put back must be what building afresh leaves, draws included: otherwise an input
// of the builders is missing from the kept ones. (Not with scripted draws: the build would
// take the script's next numbers.)
void PutBackCheckedRoster(CTeam& team, CKeptRoster& kept) {
    if (randomdetail::g_controlled) {
        PutBackRoster(team, kept);
        return;
    }
    const uint64_t generator = randomdetail::g_state;
    PutBackRoster(team, kept);
    const std::vector<unsigned char> putBack = BuiltState(team);
    randomdetail::g_state = generator;
    BuildRoster(team);
    if (BuiltState(team) != putBack) {
        std::fprintf(stderr, "The kept roster of team %d is not what building it gives.\n",
                     static_cast<int>(team.m_number));
        std::abort();
    }
}
#endif
} // namespace

void rostertest::KeepUnchangedRosters(bool keep) {
    g_keepRosters = keep;
    g_keptRosters.clear();
    g_keptRosterUses = 0;
}

int rostertest::KeptRosterUses() { return g_keptRosterUses; }

void CTeam::AutoManageRoster() {
    if (m_isHumanManaged)
        return;
    AutoAssignAllLevels();
    CKeptRoster* kept = KeptRosterOf(*this);
    CBuilderLists lists(*this, true);
    if (kept != nullptr) {
        if (!kept->outputs.empty() && AreKeptInputs(kept->inputs, *this, RosterVisits())) {
            ++g_keptRosterUses;
#ifndef NDEBUG
            PutBackCheckedRoster(*this, *kept);
#else
            PutBackRoster(*this, *kept);
#endif
            return;
        }
        kept->outputs.clear();
    }
    const bool complete = BuildRoster(*this);
    // Kept under the inputs as the build left them: the only ones it writes are the derived
    // parts of its starters' rating lines, which derive to themselves again. Read now, so a
    // player marked from here on is read again.
    if (kept != nullptr && complete) {
        KeepInputs(kept->inputs, *this, RosterVisits(), CurrentPlayerMark());
        KeepRosterOutputs(*this, *kept);
        KeepLineupStarterMarks(*this, kept->starterMarks);
        KeepStarterLines(*this, *kept);
    }
}

void CTeam::RunDailyRosterUpkeep() {
    // The list first, so that an injured player goes to the disabled list wherever the
    // upkeep runs. Nothing of the upkeep asks for another coach than the scout.
    BuildOrganizationList(false);
    if (m_isHumanManaged) {
        ManageDisabledList();
        return;
    }
    // The disabled list's moves seldom touch the organisation's slots: the list stands for
    // the level assignment then, with no second walk of them.
    static std::vector<CPlayer*> organization;
    organization.assign(m_players.begin(), m_players.end());
    uint16_t slots[ORGANIZATION_SLOTS.count];
    std::copy_n(m_playerSlots + ORGANIZATION_SLOTS.first, ORGANIZATION_SLOTS.count, slots);
    ManageDisabledList();
    m_organizationRated = true;
    m_organizationListed =
        std::equal(slots, slots + ORGANIZATION_SLOTS.count, m_playerSlots + ORGANIZATION_SLOTS.first);
    if (m_organizationListed)
        m_players.assign(organization.begin(), organization.end());
    AutoManageRoster();
    m_organizationRated = false;
    m_organizationListed = false;
}
