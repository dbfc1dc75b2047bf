/*
 * Answers the questions the trade passes ask about teams and players: where a team is weak, whom
 * it could give, which players match in value, and whether payroll and injuries allow a deal. Most
 * tests first sort the team's own player list by overall value, highest first, and then walk the
 * players of one position key, so asking a question can reorder the list. CTradeKeyIndexes keeps
 * those lists grouped by key between questions while one is open; with none open the same walks
 * read the players directly. A kept index is taken on trust until ListsChanged is called, after
 * which its list is compared again. Code that changes a listed player's values has to call Forget,
 * because that comparison sees only the pointers.
 */
#include "transactions/TradeTests.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "common/helpers.h"
#include "common/keysort.h"
#include "common/objectlists.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "teamops/ComputerTransactions.h"
#include "teamops/RosterLevels.h"
#include "teamops/contracts.h"
#include "transactions/TradeProposal.h"

namespace {
constexpr int CATCHER_KEY = 2;
constexpr int DESIGNATED_HITTER_KEY = 10;
constexpr int STARTERS_COUNTED = 5;
constexpr int RELIEVERS_COUNTED = 5;
// Taken from the sum of five relievers, not from the average, so it lowers the average by 4.
constexpr int RELIEVER_ALLOWANCE = 20;
constexpr int VERY_WEAK_MARGIN = 25;
// Every listed player counts in the very-weak average.
constexpr int VERY_WEAK_INJURY_LIMIT = INT16_MAX + 1;
constexpr int UPGRADE_STAR_VALUE = 380;
constexpr int UPGRADE_MARGIN = 15;
constexpr int COMPARABLE_MARGIN = 25;
// Relievers' values are divided by this before a comparison: 240 counts as 300.
constexpr double RELIEVER_VALUE_FACTOR = 0.8;

// Keys index fixed-size arrays below, so the public tests turn away an unknown key before using
// it.
bool IsKnownKey(int key) { return key >= CATCHER_KEY && key <= POSITION_KEY_CLOSER; }
bool IsPitcherKey(int key) { return key >= POSITION_KEY_STARTER && key <= POSITION_KEY_CLOSER; }

// Fielders are found by their position, pitchers by their role.
bool HasKey(const CPlayer& player, int key) {
    // A pitcher's m_position can therefore match a fielding key while his role matches a pitcher
    // key.
    return IsPitcherKey(key) ? GetPlayerPositionKey(player) == key : player.m_position == key;
}

// What the key tests read of a player of the key.
struct CKeyed {
    // The figures are copies taken when the index was built, which is why a changed player needs
    // Forget.
    CPlayer* player;
    int injuryDays;
    int overall;
    bool operator==(const CKeyed&) const = default;
};

CKeyed Keyed(CPlayer& player) {
    // The same uint16_t reading as the sort key, so the entries and the list order agree.
    return {&player, player.m_injuryDays, static_cast<uint16_t>(player.m_overallValues[0])};
}

// Slots run from 0 to the closer's key, so a key is its own array index; slot 0 stays empty.
constexpr std::size_t KEY_SLOTS = POSITION_KEY_CLOSER + 1;
} // namespace

struct CTradeKeyIndexes::CIndex {
    std::vector<CPlayer*> list; // as it stood when the index was built
    bool sorted = false;        // the sort found it in order
    uint64_t trustedIn = 0;     // the ListsChanged count in which the list was last seen as kept
    // Grouped by key, in list order within a key: key k's are [starts[k], starts[k + 1]).
    std::vector<CKeyed> entries;
    std::array<std::size_t, KEY_SLOTS + 1> starts{};
    // The weakness tests' averages by key once worked out (counting and very weak limits):
    // the partner searches ask them of the same lists again and again.
    mutable std::array<std::array<std::optional<std::optional<int>>, KEY_SLOTS>, 2> averages;
    // Players of each key out fewer than TRADE_COUNT_INJURY_LIMIT days.
    std::array<int, KEY_SLOTS> counted{};

    // Builds the groups by a counting sort in two passes over the list: the first counts the
    // players of each key, the second puts each one in his key's range.
    explicit CIndex(const std::vector<CPlayer*>& players) : list(players) {
        // HasKey's two ways: the position for a fielding key, the role for a pitcher key.
        static std::vector<std::array<int, 2>> keys;
        // The scratch vector is static to keep its memory between builds, so the last list's keys
        // must be cleared.
        keys.clear();
        std::array<std::size_t, KEY_SLOTS + 1> counts{};
        for (const CPlayer* player : players) {
            const int fielding = IsKnownKey(player->m_position) && !IsPitcherKey(player->m_position)
                                     ? player->m_position
                                     : 0;
            // A player can get two entries, one for his fielding position and one for his pitching
            // role; 0 means no entry.
            const int role = GetPlayerPositionKey(*player);
            keys.push_back({fielding, IsPitcherKey(role) ? role : 0});
            for (int key : keys.back())
                if (key != 0)
                    ++counts[static_cast<std::size_t>(key)];
        }
        // Running totals turn counts into ranges: with 3 players at key 2 and 2 at key 3,
        // starts[2] is 0, starts[3] is 3 and starts[4] is 5.
        for (std::size_t key = 1; key <= KEY_SLOTS; ++key)
            starts[key] = starts[key - 1] + counts[key - 1];
        entries.resize(starts[KEY_SLOTS]);
        // The copy serves as write positions that advance as groups fill, while starts keeps the
        // boundaries. Going through the players in order preserves the list order, highest first
        // in a sorted list, within each key.
        std::array<std::size_t, KEY_SLOTS + 1> next = starts;
        for (std::size_t i = 0; i < players.size(); ++i)
            for (int key : keys[i])
                if (key != 0)
                    entries[next[static_cast<std::size_t>(key)]++] = Keyed(*players[i]);
        for (std::size_t key = 0; key < KEY_SLOTS; ++key)
            for (std::size_t e = starts[key]; e < starts[key + 1]; ++e)
                counted[key] += entries[e].injuryDays < TRADE_COUNT_INJURY_LIMIT ? 1 : 0;
    }
};

// Open indexes form a stack through m_outer: the newest is the active one, and closing it makes
// the one before it active again. They must be closed in reverse order of opening.
CTradeKeyIndexes::CTradeKeyIndexes() : m_outer(s_active) { s_active = this; }
CTradeKeyIndexes::~CTradeKeyIndexes() { s_active = m_outer; }

bool CTradeKeyIndexes::IsOpen() { return s_active != nullptr; }

// Drops every index of the active set, for changes that cannot be tied to one player.
void CTradeKeyIndexes::Forget() {
    ++s_changes;
    if (s_active != nullptr) {
        s_active->m_indexes.clear();
        s_active->m_addresses.clear();
    }
}

// Drops just the indexes whose list names this player; the other teams keep theirs.
void CTradeKeyIndexes::Forget(const CPlayer& player) {
    ++s_changes;
    if (s_active == nullptr)
        return;
    std::vector<std::unique_ptr<CIndex>>& indexes = s_active->m_indexes;
    // Walked from the back so that an erase does not shift the places still to be looked at.
    // m_indexes and m_addresses run in parallel and must lose the same place together.
    for (std::size_t i = indexes.size(); i-- > 0;) {
        const std::vector<CPlayer*>& list = indexes[i]->list;
        if (std::find(list.begin(), list.end(), &player) == list.end())
            continue;
        indexes.erase(indexes.begin() + static_cast<std::ptrdiff_t>(i));
        s_active->m_addresses.erase(s_active->m_addresses.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Gives the place of the list's index, found by the address of the vector, or m_addresses.size()
// when there is none.
std::size_t CTradeKeyIndexes::Find(const std::vector<CPlayer*>& list) const {
    // The multiplication mixes the address into the top eight bits, which the mask cuts down to a
    // hint slot.
    std::size_t& hint =
        m_hints[(reinterpret_cast<std::uintptr_t>(&list) * UINT64_C(0x9E3779B97F4A7C15)) >> 56 & (HINTS - 1)];
    // A hint is only a guess: another list may share the slot and Forget may have moved the
    // places, so the address is checked before it is used.
    if (hint < m_addresses.size() && m_addresses[hint] == &list)
        return hint;
    const auto place = static_cast<std::size_t>(std::find(m_addresses.begin(), m_addresses.end(), &list) -
                                                m_addresses.begin());
    if (place < m_addresses.size())
        hint = place;
    return place;
}

namespace {
#ifndef NDEBUG
[[noreturn]] void AbortOnStaleIndex() {
    std::fprintf(stderr, "A trade pass changed a listed player while its key index was kept.\n");
    std::abort();
}
#endif
} // namespace

// Tells whether an index still describes its list. An index seen since the last ListsChanged is
// accepted without a comparison; otherwise the pointers are compared in order, and a match renews
// the trust.
bool CTradeKeyIndexes::Stands(CIndex& index, const std::vector<CPlayer*>& list) {
    if (index.trustedIn == s_trust) {
#ifndef NDEBUG
        if (index.list != list) {
            std::fprintf(stderr, "A listed team's list changed without ListsChanged.\n");
            std::abort();
        }
#endif
        return true;
    }
    if (index.list != list)
        return false;
    index.trustedIn = s_trust;
    return true;
}

// Sets the active indexes aside for the life of the pause, so questions asked meanwhile walk the
// lists. Forget has to come before s_active is cleared, or it would find nothing to empty and old
// entries would return with the set.
CTradeKeyIndexes::CPause::CPause() : m_paused(s_active) {
    Forget();
    s_active = nullptr;
}
CTradeKeyIndexes::CPause::~CPause() { s_active = m_paused; }

// Looks up an index without building one; null when no set is open, the list is not held, or it
// has changed.
CTradeKeyIndexes::CIndex* CTradeKeyIndexes::Kept(const std::vector<CPlayer*>& list) {
    if (s_active == nullptr)
        return nullptr;
    const std::size_t place = s_active->Find(list);
    if (place == s_active->m_indexes.size())
        return nullptr;
    CIndex* index = s_active->m_indexes[place].get();
    return Stands(*index, list) ? index : nullptr;
}

// Gives an index that matches the list as it stands, building or replacing it when needed; null
// only when no set is open.
CTradeKeyIndexes::CIndex* CTradeKeyIndexes::Of(const std::vector<CPlayer*>& list) {
    if (s_active == nullptr)
        return nullptr;
    const std::size_t place = s_active->Find(list);
    if (place == s_active->m_indexes.size()) {
        // Both vectors grow together to keep their places matched.
        s_active->m_addresses.push_back(&list);
        s_active->m_indexes.emplace_back(std::make_unique<CIndex>(list));
    } else if (!Stands(*s_active->m_indexes[place], list)) {
        s_active->m_indexes[place] = std::make_unique<CIndex>(list);
    }
    CIndex* index = s_active->m_indexes[place].get();
    // A newly built index starts with no trust, so it is marked here as current.
    index->trustedIn = s_trust;
    return index;
}

namespace {
// Visits the list's players of the key in list order until visit says stop (true): from the
// list's index when there is one (CTradeKeyIndexes::Of or Sorted of the list as it stands).
template <class Visit>
void ForEachAtKey(int key, const std::vector<CPlayer*>& list, const CTradeKeyIndexes::CIndex* index, Visit visit) {
    // The caller must pass an index that matches the list, and a known key, since the key selects
    // the range in starts.
    if (index != nullptr) {
        const auto first = index->entries.begin() + static_cast<std::ptrdiff_t>(index->starts[static_cast<std::size_t>(key)]);
        const auto end = index->entries.begin() + static_cast<std::ptrdiff_t>(index->starts[static_cast<std::size_t>(key) + 1]);
#ifndef NDEBUG
        // Debug builds also walk the list itself, so a player changed without Forget stops the
        // program here.
        std::vector<CKeyed> walked;
        for (CPlayer* player : list)
            if (HasKey(*player, key))
                walked.push_back(Keyed(*player));
        if (!std::equal(walked.begin(), walked.end(), first, end))
            AbortOnStaleIndex();
#endif
        for (auto entry = first; entry != end; ++entry)
            if (visit(*entry))
                return;
        return;
    }
    for (CPlayer* player : list)
        if (HasKey(*player, key) && visit(Keyed(*player)))
            return;
}

// The average the weakness tests compare, over players out fewer than injuryLimit days of a
// list sorted highest first; none when no such player has the key.
std::optional<int> WalkedKeyAverage(int key, const CTeam& team, const CTradeKeyIndexes::CIndex* index,
                                    int injuryLimit) {
    // Five starters or five middle relievers make up the average; any other key is judged by its
    // best player alone.
    const int wanted = key == POSITION_KEY_STARTER           ? STARTERS_COUNTED
                       : key == POSITION_KEY_MIDDLE_RELIEVER ? RELIEVERS_COUNTED
                                                             : 1;
    int64_t sum = 0;
    int found = 0;
    ForEachAtKey(key, team.m_players, index, [&](const CKeyed& entry) {
        if (entry.injuryDays < injuryLimit) {
            sum += entry.overall;
            ++found;
        }
        // The list is sorted highest first, so stopping here leaves the best players that passed
        // the injury limit.
        return found == wanted;
    });
    if (found == 0)
        return std::nullopt;
    // A rotation short of five averages 0 however good its starters are.
    if (key == POSITION_KEY_STARTER && found < STARTERS_COUNTED)
        sum = 0;
    // Five relievers at 250 give 1250 - 20 = 1230, an average of 246.
    if (key == POSITION_KEY_MIDDLE_RELIEVER && found == RELIEVERS_COUNTED)
        sum -= RELIEVER_ALLOWANCE;
    // The divisor is the wanted number, not the number found: three relievers at 250 average 750 /
    // 5 = 150.
    return RoundToInt(static_cast<double>(sum) / wanted);
}

// The same, kept with the list's index for the two limits the weakness tests use.
std::optional<int> KeyAverage(int key, const CTeam& team, const CTradeKeyIndexes::CIndex* index,
                              int injuryLimit) {
    // Only these two limits have a slot to be kept in; any other is worked out on each call.
    if (index == nullptr ||
        (injuryLimit != TRADE_COUNT_INJURY_LIMIT && injuryLimit != VERY_WEAK_INJURY_LIMIT))
        return WalkedKeyAverage(key, team, index, injuryLimit);
    // The outer optional says whether the average has been worked out, the inner one whether any
    // player counted. An empty position is thus remembered as well.
    std::optional<std::optional<int>>& kept =
        index->averages[injuryLimit == TRADE_COUNT_INJURY_LIMIT ? 0 : 1][static_cast<std::size_t>(key)];
#ifndef NDEBUG
    // Walked every time, so the walk checks the index against the list.
    const std::optional<int> walked = WalkedKeyAverage(key, team, index, injuryLimit);
    if (kept && *kept != walked)
        AbortOnStaleIndex();
    kept = walked;
#else
    if (!kept)
        kept = WalkedKeyAverage(key, team, index, injuryLimit);
#endif
    return *kept;
}

int LeagueAverage(int key) { return g_league ? g_league->m_averageRatingByPosition[key] : 0; }

// Depth n of FindDepthPlayerAtKey; the rotation and the bullpen draw theirs.
int DepthAtKey(int key) {
    if (key == CATCHER_KEY)
        return 3;
    if (key != POSITION_KEY_STARTER && key != POSITION_KEY_MIDDLE_RELIEVER)
        return 2;
    // Taking CoinFlip as even, the depth is 3 five times in eight, 4 twice and 2 once: the last
    // flip can replace a 2 with a 4. The order and number of flips belong to the random sequence.
    int depth = 3;
    if (CoinFlip()) {
        if (CoinFlip())
            depth = 2;
        if (CoinFlip())
            depth = 4;
    }
    return depth;
}

// Middle relievers and closers are held to a lower standard by the balancing tests.
double BalanceFactor(int key, double pitcherFactor) {
    // Scales the limits of the filler and prospect searches, each of which passes its own factor.
    return key == POSITION_KEY_MIDDLE_RELIEVER || key == POSITION_KEY_CLOSER ? pitcherFactor : 1.0;
}

uint16_t TradeOverallValueOf(const CPlayer* player) {
    return static_cast<uint16_t>(player->m_overallValues[0]);
}

// The giving team's list lowest first, for the balancing searches (direction set back after).
std::vector<CPlayer*> ListLowestFirst(CTeam& giving) {
    g_sortDescending = 0;
    ShellSortByKey(giving.m_players, TradeOverallValueOf, false);
    // The order has just changed, so an index of this list must be compared again before it is
    // used.
    CTradeKeyIndexes::ListsChanged();
    g_sortDescending = 1;
    return giving.m_players; // a copy: the receiving team's list may be rebuilt meanwhile
}

// Whether the player may leave the giving team for the receiving one.
bool CanMoveBetween(const CPlayer& player, int key, const CTeam& giving, CTeam& receiving) {
    // HasEnoughAfterRebuild stays last: it can rebuild the receiving team's list, which is avoided
    // when an earlier test already rules the player out.
    return IsPlayerInNoOpenTrade(player.m_id) && !TeamNeedsPositionNextSeason(key, giving, player.m_id) &&
           !HasEnoughAfterRebuild(receiving, key);
}

template <class Visit> void ForEachSidePlayer(const int32_t (&side)[TRADE_SIDE_SLOTS], Visit visit) {
    // Empty slots and ids that name no player are passed over without notice.
    for (int32_t id : side)
        if (id != 0)
            if (const CPlayer* player = PlayerById(id))
                visit(*player);
}
} // namespace

// Asks the team and then calls ListsChanged, since the question may rebuild the player list.
// Calling HasEnoughAtPositionKey directly would leave a trusted index over a changed list.
bool HasEnoughAfterRebuild(CTeam& team, int key) {
    const bool enough = team.HasEnoughAtPositionKey(key);
    CTradeKeyIndexes::ListsChanged();
    return enough;
}

int TradeOverallValue(const CPlayer& player) { return static_cast<uint16_t>(player.m_overallValues[0]); }
// Entry 7 of the same array as the overall value, also read as unsigned 16 bits; the filler and
// prospect searches limit both.
int TradeGradeValue(const CPlayer& player) { return static_cast<uint16_t>(player.m_overallValues[7]); }

// Sorts the list in place, highest overall value first, and gives its index, or null when no set
// is open. The index holds only until the list or its players next change.
CTradeKeyIndexes::CIndex* CTradeKeyIndexes::Sorted(std::vector<CPlayer*>& players) {
    // The trade tests sort the same rosters again and again: ComparePlayersOverallValue's
    // order, from keys read once.
    g_sortDescending = 1;
    // A list its pass found in order and that has not changed since needs no look at its
    // players' values.
    CIndex* kept = Kept(players);
    if (kept != nullptr && kept->sorted) {
#ifndef NDEBUG
        std::vector<CPlayer*> resorted = players;
        ShellSortByKey(resorted, TradeOverallValueOf, true);
        if (resorted != players)
            AbortOnStaleIndex();
#endif
        // Players' values are not looked at on this path, so a value changed without Forget would
        // leave the old order standing.
        return kept;
    }
    // The sort may move the list away from its kept copy.
    if (kept != nullptr)
        kept->trustedIn = 0;
    ShellSortByKey(players, TradeOverallValueOf, true);
    CIndex* index = Of(players);
    // Set after Of, because a rebuilt index starts out unsorted.
    if (index != nullptr)
        index->sorted = true;
    return index;
}

void SortByOverallValueDescending(std::vector<CPlayer*>& players) { CTradeKeyIndexes::Sorted(players); }

// The first term is widened before the additions, so the sum is formed in 64 bits.
int64_t TradeFunds(const CTeam& team) {
    return static_cast<int64_t>(team.m_lastMerchandisingRevenue) + team.m_lastAttendanceRevenue +
           team.m_lastBroadcastRevenue + team.m_cash;
}

// Adds the big-league salaries that stay and those that arrive. With salaries of 5, 3 and 2,
// giving the 3 for a 4 makes 5 + 2 + 4 = 11.
int64_t PayrollAfterTrade(const CTeam& team, const CTradeProposal& proposal, int leavingSide) {
    int64_t payroll = 0;
    for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot) {
        const int id = team.GetPlayerSlot(slot);
        const CPlayer* player = PlayerById(id);
        if (player != nullptr && player->m_contract.m_isBigLeague != 0 &&
            proposal.IsPlayerNotOnSide(id, leavingSide))
            payroll += player->m_contract.m_salary;
    }
    // The arriving players are those of the side opposite to leavingSide.
    ForEachSidePlayer(leavingSide == TRADE_SIDE_A ? proposal.m_playersFromB : proposal.m_playersFromA,
                      [&](const CPlayer& player) {
                          if (player.m_contract.m_isBigLeague != 0)
                              payroll += player.m_contract.m_salary;
                      });
    return payroll;
}

namespace {
// The weakness and best-player tests on a list Sorted has just given (index: its index).
bool IsWeakAt(int key, const CTeam& team, const CTradeKeyIndexes::CIndex* index) {
    const std::optional<int> average = KeyAverage(key, team, index, TRADE_COUNT_INJURY_LIMIT);
    // A position with nobody to count is weak; an average equal to the league's is not.
    return !average || *average < LeagueAverage(key);
}

CPlayer* BestHealthyAt(int key, const CTeam& team, const CTradeKeyIndexes::CIndex* index) {
    CPlayer* best = nullptr;
    // The first player under the injury limit is the best one, because the list is sorted highest
    // first.
    ForEachAtKey(key, team.m_players, index, [&](const CKeyed& entry) {
        if (entry.injuryDays < TRADE_PICK_INJURY_LIMIT)
            best = entry.player;
        return best != nullptr;
    });
    return best;
}
} // namespace

// Reorders the team's list as a side effect; an unknown key is answered with false, the same as a
// team that is not weak.
bool IsTeamWeakAtPosition(int key, CTeam& team) {
    if (!IsKnownKey(key))
        return false;
    return IsWeakAt(key, team, CTradeKeyIndexes::Sorted(team.m_players));
}

bool IsTeamVeryWeakAtPosition(int key, CTeam& team) {
    if (!IsKnownKey(key))
        return false;
    const CTradeKeyIndexes::CIndex* index = CTradeKeyIndexes::Sorted(team.m_players);
    // Injured players count here, and an empty position counts as 0. Against a league average of
    // 300 a team at 274 is very weak, one at 275 is not.
    const int average = KeyAverage(key, team, index, VERY_WEAK_INJURY_LIMIT).value_or(0);
    return average + VERY_WEAK_MARGIN < LeagueAverage(key);
}

// Finds the player at a drawn or fixed depth among the healthy players of the key. For starters
// and middle relievers the depth is drawn on each call, so two calls on the same team can give
// different players.
CPlayer* FindDepthPlayerAtKey(int key, CTeam& team) {
    if (!IsKnownKey(key))
        return nullptr;
    const int depth = DepthAtKey(key);
    const CTradeKeyIndexes::CIndex* index = CTradeKeyIndexes::Sorted(team.m_players);
    CPlayer* walked = nullptr;
    int healthy = 0;
    ForEachAtKey(key, team.m_players, index, [&](const CKeyed& entry) {
        walked = entry.player;
        // Only healthy players raise the count, and the walk stops at the one that reaches the
        // depth.
        return entry.injuryDays < TRADE_PICK_INJURY_LIMIT && ++healthy == depth;
    });
    // The rotation and the bullpen need the full depth. Other positions settle for the last player
    // walked, as long as one healthy player was found.
    if (key == POSITION_KEY_STARTER || key == POSITION_KEY_MIDDLE_RELIEVER)
        return healthy == depth ? walked : nullptr;
    return healthy == 0 ? nullptr : walked;
}

CPlayer* FindBestHealthyPlayerAtKey(int key, CTeam& team) {
    if (!IsKnownKey(key))
        return nullptr;
    return BestHealthyAt(key, team, CTradeKeyIndexes::Sorted(team.m_players));
}

// Leaves the list unsorted, since order does not matter to a count; with an index a release build
// reads the number stored at building.
int CountPlayersAtKey(int key, const CTeam& team) {
    if (!IsKnownKey(key))
        return 0;
    const CTradeKeyIndexes::CIndex* index = CTradeKeyIndexes::Of(team.m_players);
    int count = 0;
#ifdef NDEBUG
    if (index != nullptr)
        return index->counted[static_cast<std::size_t>(key)];
#endif
    ForEachAtKey(key, team.m_players, index, [&](const CKeyed& entry) {
        count += entry.injuryDays < TRADE_COUNT_INJURY_LIMIT ? 1 : 0;
        return false;
    });
#ifndef NDEBUG
    // Walked, so the walk checks the index against the list.
    if (index != nullptr && index->counted[static_cast<std::size_t>(key)] != count)
        AbortOnStaleIndex();
#endif
    return count;
}

bool ArePlayersComparable(const CPlayer* a, const CPlayer* b) {
    if (a == nullptr || b == nullptr)
        return false;
    const int gap = std::abs(a->m_age - b->m_age);
    const auto any = [&](auto test) { return test(*a) || test(*b); };
    // The allowed gap narrows at both ends of a career: 33 and 36 are refused because one is over
    // 34 and the gap is 3, and 24 and 26 because one is under 25 and the gap is 2.
    if (gap > 7 || (gap > 2 && any([](const CPlayer& p) { return p.m_age > 34; })) ||
        (gap > 1 && any([](const CPlayer& p) { return p.m_age < 25; })))
        return false;
    const auto value = [](const CPlayer& p) {
        const int key = GetPlayerPositionKey(p);
        const double overall = TradeOverallValue(p);
        return key == POSITION_KEY_MIDDLE_RELIEVER || key == POSITION_KEY_CLOSER
                   ? overall / RELIEVER_VALUE_FACTOR
                   : overall;
    };
    // A gap of exactly 25 still passes: a closer at 240 counts as 300 and matches a fielder at
    // 325.
    return std::abs(value(*a) - value(*b)) <= COMPARABLE_MARGIN;
}

// Asks whether the player would improve the team at his key, by a different measure for staff
// pitchers, closers and fielders.
bool IsUpgradeForTeam(const CPlayer* player, CTeam& team) {
    if (player == nullptr)
        return false;
    const int key = GetPlayerPositionKey(*player);
    if (!IsKnownKey(key) || (key == DESIGNATED_HITTER_KEY && team.m_usesDesignatedHitter == 0))
        return false;
    const int value = TradeOverallValue(*player);
    if (key == POSITION_KEY_STARTER || key == POSITION_KEY_MIDDLE_RELIEVER) {
        const CPlayer* depth = FindDepthPlayerAtKey(key, team);
        // Matching the depth player is enough, but a staff without one at that depth gives false.
        return depth != nullptr && value >= TradeOverallValue(*depth);
    }
    // Both tests read the list as one sort leaves it: nothing between them changes it.
    const CTradeKeyIndexes::CIndex* index = CTradeKeyIndexes::Sorted(team.m_players);
    const CPlayer* best = BestHealthyAt(key, team, index);
    // With no healthy player at the key, anybody is an upgrade.
    if (best == nullptr)
        return true;
    const int bestValue = TradeOverallValue(*best);
    if (key == POSITION_KEY_CLOSER)
        return value >= bestValue;
    // A team whose best player is above 380 is not offered another at his position.
    if (bestValue > UPGRADE_STAR_VALUE)
        return false;
    // At a weak position with a best player of 300, a value of 316 is an upgrade and 315 is not.
    return IsWeakAt(key, team, index) && value - bestValue > UPGRADE_MARGIN;
}

bool ProposalHasPositionKey(int key, const CTradeProposal& proposal) {
    // Middle relievers are never reported, so one in the deal does not keep another from being
    // added as filler.
    if (key == POSITION_KEY_MIDDLE_RELIEVER)
        return false;
    bool found = false;
    const auto check = [&](const CPlayer& player) { found = found || GetPlayerPositionKey(player) == key; };
    ForEachSidePlayer(proposal.m_playersFromA, check);
    ForEachSidePlayer(proposal.m_playersFromB, check);
    return found;
}

// Finds the lowest-valued player the giving team can add to a deal, as the list is walked lowest
// first. The limits are 300 for grade and 280 for overall value; middle relievers and closers get
// 180 and 168. Giving's list is left in ascending order.
int FindFillerPlayer(CTeam& giving, CTeam& receiving, const CTradeProposal& proposal) {
    for (const CPlayer* player : ListLowestFirst(giving)) {
        const int key = GetPlayerPositionKey(*player);
        const double factor = BalanceFactor(key, 0.6);
        if (ProposalHasPositionKey(key, proposal) || player->m_age > 30 ||
            IsPlayerInProposal(player->m_id, proposal) ||
            TradeGradeValue(*player) >= RoundToInt(300 * factor) ||
            TradeOverallValue(*player) >= RoundToInt(280 * factor) ||
            !CanMoveBetween(*player, key, giving, receiving))
            continue;
        return player->m_id;
    }
    // 0 is also the mark of an empty proposal slot.
    return 0;
}

// Finds a player of 24 or younger whose overall value is still low but whose grade value is high:
// under 290 and over 320, or under 203 and over 224 for middle relievers and closers. A key of 0
// accepts any position.
int FindTradeProspect(int key, CTeam& giving, CTeam& receiving, const CTradeProposal& proposal) {
    for (const CPlayer* player : ListLowestFirst(giving)) {
        const int playerKey = GetPlayerPositionKey(*player);
        const double factor = BalanceFactor(playerKey, 0.7);
        if ((key != 0 && playerKey != key) || player->m_age > 24 ||
            IsPlayerInProposal(player->m_id, proposal) ||
            TradeOverallValue(*player) >= RoundToInt(290 * factor) ||
            TradeGradeValue(*player) <= RoundToInt(320 * factor) ||
            !CanMoveBetween(*player, playerKey, giving, receiving))
            continue;
        return player->m_id;
    }
    return 0;
}

bool CanAffordPlayerSalary(const CPlayer& player, int salary, const CTeam& team) {
    if (PlayerWantsToTestMarket(player))
        return false;
    int64_t payroll = 0;
    for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot) {
        const int id = team.GetPlayerSlot(slot);
        const CPlayer* other = PlayerById(id);
        // His present salary is left out because the salary passed in takes its place.
        if (other != nullptr && id != player.m_id && other->m_contract.m_isBigLeague != 0)
            payroll += other->m_contract.m_salary;
    }
    // Spending the funds exactly is allowed; unlike ValidateTradeProposal, this adds no allowance.
    return payroll + salary <= TradeFunds(team);
}

bool HasNotChangedTeamsThisSeason(const CPlayer& player) {
    // Joining an organisation appends a blank and its abbreviation, so a player signed into an
    // empty row (a new league, a draft pick) starts with a blank: only a blank after the first
    // abbreviation means a second team.
    const auto namesOneTeam = [](const std::string& teams) {
        // " AAA" has no blank after its first name and gives true; " AAA BBB" has one and gives
        // false. An empty text gives true.
        const std::size_t first = teams.find_first_not_of(' ');
        return first == std::string::npos || teams.find(' ', first) == std::string::npos;
    };
    const bool pitcher = player.m_isPitcher != 0;
    // The first row with year 0 decides, taken from the pitching or the batting history according
    // to the player.
    for (int row = 0; row < CPlayerRecord::HISTORY_ROWS; ++row) {
        if (pitcher) {
            if (const CPitchingSeason* season = player.PitchingHistoryRow(row); season && season->m_year == 0)
                return namesOneTeam(season->Teams());
        } else if (const CBattingSeason* season = player.BattingHistoryRow(row);
                   season && season->m_year == 0) {
            return namesOneTeam(season->Teams());
        }
    }
    // Without such a row nothing shows a move, so the answer is true.
    return true;
}

// The teams must be passed in the proposal's own order, A then B, because each payroll is worked
// out from its side.
bool ValidateTradeProposal(const CTeam& teamA, const CTeam& teamB, const CTradeProposal& proposal) {
    bool outForLong = false;
    const auto check = [&](const CPlayer& player) {
        outForLong = outForLong || player.m_injuryDays >= TRADE_COUNT_INJURY_LIMIT;
    };
    ForEachSidePlayer(proposal.m_playersFromA, check);
    ForEachSidePlayer(proposal.m_playersFromB, check);
    if (outForLong)
        return false;
    // With the financial system off, only the injuries can refuse a trade.
    if (!g_league || g_league->m_isFinancialSystemOn == 0)
        return true;
    // Both teams must stay within their funds plus the allowance, each counted with its own
    // players gone and the other side's added.
    return PayrollAfterTrade(teamA, proposal, TRADE_SIDE_A) <= TradeFunds(teamA) + TRADE_PAYROLL_ALLOWANCE &&
           PayrollAfterTrade(teamB, proposal, TRADE_SIDE_B) <= TradeFunds(teamB) + TRADE_PAYROLL_ALLOWANCE;
}
