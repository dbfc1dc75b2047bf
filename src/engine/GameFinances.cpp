// The money of one game, booked by the finish of a finished counting game when the league
// keeps finances: each game costs both organisations a share of their salaries and earns
// them a share of merchandising and broadcasting income, and the home team takes the gate.
// A postseason game earns playoff income instead. Amounts are whole dollars.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/Team.h"

namespace {
// The team's money fields are int32: a damaged amount saturates instead of wrapping.
void AddMoney(int32_t& field, int64_t amount) {
    const int64_t sum = static_cast<int64_t>(field) + amount;
    field = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// One game's share of a season amount; a league without a season length has no shares.
int PerGame(double seasonAmount) {
    const int seasonGames = g_league ? g_league->m_seasonGames : 0;
    return seasonGames > 0 ? RoundToInt(seasonAmount / seasonGames) : 0;
}

// The broadcasters pay a little less for a poor team and a little more for a good one,
// by the home team's market, games played and record; markets of 1 and 5 never move.
int AdjustBroadcastShare(int share, const CTeam& home) {
    const int market = home.m_marketSize;
    const bool seasonUnderWay = home.m_gamesPlayed > 40;
    const double winPct = home.m_winPct;
    const bool bigMarket = market > 5;
    const bool smallMarket = market > 1 && market < 5;
    if (bigMarket && seasonUnderWay && winPct < 0.40)
        share = RoundToInt(share * 0.95);
    if (smallMarket && seasonUnderWay && winPct < 0.30)
        share = RoundToInt(share * 0.95);
    if (bigMarket && seasonUnderWay && winPct > 0.63)
        share = RoundToInt(share * 1.05);
    if (smallMarket && seasonUnderWay && winPct > 0.50)
        share = RoundToInt(share * 1.05);
    return share;
}

// What one organisation slot's player costs a game: an empty slot's record is no player; a
// minor-league contract is paid by the farm club, not per big-league game.
int PlayerShare(const CPlayer* player) {
    return player != nullptr && player->m_isEmptySlot == 0 && player->m_contract.m_isBigLeague
               ? PerGame(player->m_contract.m_salary)
               : 0;
}

// Each team's players' shares as its last game worked them out. A game changes no contract,
// so most of them hold at the next game: a share is kept while the slot holds the same player
// and his mark says that nothing beyond his play state changed. Kept by the team's own
// number; a wrong number only costs keeping, since every slot is compared.
struct CKeptShares {
    PlayerMark mark = 0;
    int seasonGames = 0;
    std::array<uint16_t, ORGANIZATION_SLOTS.count> ids{};
    std::array<int, ORGANIZATION_SLOTS.count> shares{};
};
std::array<CKeptShares, TEAM_NUMBER_MAX + 1> g_keptShares;

// The organisation's slots are looked at in blocks of this many: most of them are empty.
constexpr int SLOT_BLOCK = 10;
static_assert(ORGANIZATION_SLOTS.count % SLOT_BLOCK == 0);

// Whether a block of slots is empty, as it was at the last game.
bool AreEmptyAsKept(const uint16_t* slots, const uint16_t* keptIds) {
    unsigned any = 0;
    for (int i = 0; i < SLOT_BLOCK; ++i)
        any |= static_cast<unsigned>(slots[i] | keptIds[i]);
    return any == 0;
}

#ifndef NDEBUG
// A kept share must be the one his record gives now: otherwise a routine changed him without
// marking him.
void CheckShareStillHeld(int playerId, int kept) {
    if (PlayerShare(PlayerObjectById(playerId)) != kept)
        StopForUnmarkedChange(playerId);
}
#endif

int64_t PlayerExpenses(const CTeam& team) {
    // A share reads the contract alone, which a game's loan of its players' ratings leaves.
    const PlayerMark now = CurrentPlayerMarkBesideLoans();
    const int seasonGames = g_league ? g_league->m_seasonGames : 0;
    // Number 0 is no team's: a damaged number shares it.
    CKeptShares& kept = g_keptShares[team.m_number <= TEAM_NUMBER_MAX ? team.m_number : 0];
    const bool mayKeep = kept.seasonGames == seasonGames;
    // The players whose shares are worked out again are found first, and every contract is
    // asked for before the first is read: by the end of a game most of the records are
    // cold, and one at a time each read waits for the last.
    std::array<int, ORGANIZATION_SLOTS.count> changed;
    std::size_t count = 0;
    // The slots read straight from the record: most of the organisation's are empty.
    static_assert(ORGANIZATION_SLOTS.first >= 0 &&
                  ORGANIZATION_SLOTS.first + ORGANIZATION_SLOTS.count <= TEAM_PLAYER_SLOTS);
    const uint16_t* slots = team.m_playerSlots + ORGANIZATION_SLOTS.first;
    for (int block = 0; block < ORGANIZATION_SLOTS.count; block += SLOT_BLOCK) {
        // Slots empty now and at the last game are passed over a block at a time.
        if (mayKeep && AreEmptyAsKept(slots + block, kept.ids.data() + block)) {
#ifndef NDEBUG
            for (int i = block; i < block + SLOT_BLOCK; ++i)
                CheckShareStillHeld(0, kept.shares[static_cast<std::size_t>(i)]);
#endif
            continue;
        }
        for (int i = block; i < block + SLOT_BLOCK; ++i) {
            const int id = slots[i];
            if (mayKeep && kept.ids[static_cast<std::size_t>(i)] == id &&
                (id == 0 || IsPlayerUnchangedBeyondPlayStateSince(id, kept.mark))) {
#ifndef NDEBUG
                CheckShareStillHeld(id, kept.shares[static_cast<std::size_t>(i)]);
#endif
                continue;
            }
            kept.ids[static_cast<std::size_t>(i)] = static_cast<uint16_t>(id);
            if (const CPlayer* player = PlayerObjectById(id))
                PrefetchBytes(&player->m_contract, offsetof(CPlayerRecord, m_isEmptySlot) -
                                                       offsetof(CPlayerRecord, m_contract) + 1);
            changed[count++] = i;
        }
    }
    for (std::size_t j = 0; j < count; ++j) {
        const auto i = static_cast<std::size_t>(changed[j]);
        kept.shares[i] = PlayerShare(PlayerObjectById(kept.ids[i]));
    }
    kept.mark = now;
    kept.seasonGames = seasonGames;
    int64_t expenses = 0;
    for (int share : kept.shares)
        expenses += share;
    return expenses;
}

void BookRegularSeasonGame(CTeam& team, const CTeam& home) {
    int64_t expenses = PlayerExpenses(team);
    for (const auto& coach : team.m_coaches)
        if (coach)
            expenses += PerGame(coach->m_salary);
    AddMoney(team.m_playerExpenses, expenses);

    AddMoney(team.m_merchandisingRevenue,
             int64_t{PerGame(team.m_lastMerchandisingRevenue)} + 2500 - RandomInt(5000));
    const int share = PerGame(team.m_lastBroadcastRevenue) + 2500 - RandomInt(5000);
    AddMoney(team.m_broadcastRevenue, AdjustBroadcastShare(share, home));
}
} // namespace

void CGameState::BookGameFinances() {
    if (!g_league || !g_league->m_isFinancialSystemOn)
        return;
    CTeam& home = *m_teams[HOME];
    const int gate = RoundToInt(static_cast<double>(home.m_ticketPrice) * m_attendance);
    if (g_league->m_isPostseason == 0) {
        for (int team : {VISITORS, HOME})
            BookRegularSeasonGame(*m_teams[team], home);
        AddMoney(home.m_attendanceRevenue, gate);
        return;
    }
    for (int team : {VISITORS, HOME}) {
        CTeam& side = *m_teams[team];
        AddMoney(side.m_playoffRevenue,
                 int64_t{PerGame(side.m_lastBroadcastRevenue * 0.5)} + 5000 - RandomInt(2500));
    }
    AddMoney(home.m_playoffRevenue, gate);
}
