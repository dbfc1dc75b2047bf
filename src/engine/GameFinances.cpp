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

void BookRegularSeasonGame(CTeam& team, const CTeam& home) {
    // The organisation's players are found once, and every contract is asked for before the
    // first is read: by the end of a game most of the records are cold, and one at a time
    // each read waits for the last.
    std::array<const CPlayer*, ORGANIZATION_SLOTS.count> players;
    std::size_t count = 0;
    for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot)
        if (const CPlayer* player = PlayerObjectById(team.GetPlayerSlot(slot))) {
            PrefetchBytes(&player->m_contract,
                          offsetof(CPlayerRecord, m_isEmptySlot) - offsetof(CPlayerRecord, m_contract) + 1);
            players[count++] = player;
        }
    int64_t expenses = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const CPlayer* player = players[i];
        // An empty slot's record is no player; a minor-league contract is paid by the farm
        // club, not per big-league game.
        if (player->m_isEmptySlot == 0 && player->m_contract.m_isBigLeague)
            expenses += PerGame(player->m_contract.m_salary);
    }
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
