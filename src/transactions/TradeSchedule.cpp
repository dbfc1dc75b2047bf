// The daily trading step and the program's pass runner.
#include "transactions/TradeSchedule.h"

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Team.h"
#include "transactions/TradeProposal.h"
#include "transactions/TradeTests.h"

namespace {
// Repetitions on an ordinary trading day, the trading-day draw's n, and the repetitions
// from July 26.
struct CTradeFrequencyRow {
    // With 0 here a trading day still builds the list and runs the position-swap pass, but no
    // round of the loop.
    int passes;
    int chance;
    int rush;
};

// The base-pass draws of frequencies 1 and 2 are part of the league's draw sequence: they
// are made every day, whether or not anybody trades.
CTradeFrequencyRow FrequencyRow(int frequency) {
    switch (frequency) {
    case 1:
        return {CoinFlip() ? 1 : 0, 3, 10};
    case 2:
        return {RandomInt(3) == 1 ? 0 : 1, 3, 10};
    case 3:
        return {1, 3, 10};
    case 4:
        return {1, 2, 15};
    case 5:
        return {2, 2, 30};
    default:
        // Any other frequency has no base passes, yet still gets 10 rounds in the last days of
        // July.
        return {0, 3, 10};
    }
}

CLeagueTradePassRunner g_programRunner;
} // namespace

CTradePassRunner* g_tradePassRunner = &g_programRunner;

CLeagueTradePassRunner::CLeagueTradePassRunner() = default;
CLeagueTradePassRunner::~CLeagueTradePassRunner() = default;

void CLeagueTradePassRunner::BuildTeamList() {
    // The session opens first, so whatever the list and the passes ask of Trade.dat is answered
    // from memory.
    m_session = std::make_unique<CTradeFileSession>();
    m_list = std::make_unique<CLeagueTeamList>();
    m_indexes = std::make_unique<CTradeKeyIndexes>();
}
void CLeagueTradePassRunner::FreeTeamList() {
    // Released in the reverse order of building: the indexes hold the addresses of the teams'
    // player lists, so they go before the list that owns the teams.
    m_indexes.reset();
    m_list.reset();
    m_session.reset();
}

void CLeagueTradePassRunner::ProposePositionSwapTrades() {
    // Each pass returns at once when no list is built, before BuildTeamList as well as after
    // FreeTeamList.
    if (m_list)
        m_list->ProposePositionSwapTrades();
}
void CLeagueTradePassRunner::ProposeSellOffTrades() {
    if (m_list)
        m_list->ProposeSellOffTrades();
}
void CLeagueTradePassRunner::ProposeStarTrades() {
    if (m_list)
        m_list->ProposeStarTrades();
}
void CLeagueTradePassRunner::ProposePitcherTrades() {
    if (m_list)
        m_list->ProposePitcherTrades();
}
void CLeagueTradePassRunner::ProposeSurplusTrades() {
    if (m_list)
        m_list->ProposeSurplusTrades();
}

void RunDailyTradingStep(CTradePassRunner& runner) {
    ExpireTradeProposals();
    if (!g_league)
        return;
    const CLeague& league = *g_league;
    // This stands ahead of the month and computer-trades checks because frequencies 1 and 2 draw
    // inside it; moved below them, later random results would shift.
    const CTradeFrequencyRow row = FrequencyRow(league.m_tradeFrequency);
    if (league.m_month >= 8 || league.ComputerTradesOn() == 0)
        return;
    const bool deadline = league.m_month == 7 && league.m_day > 28;
    // Drawn before the deadline is looked at, so the deadline days draw it too.
    const bool tradingDay = RandomInt(row.chance) == 1;
    if (!tradingDay && !deadline)
        return;

    runner.BuildTeamList();
    runner.ProposePositionSwapTrades();
    // July 26 to 28 use the rush count too, but only when the day's draw made it a trading day.
    const int passes = league.m_month == 7 && league.m_day > 25 ? row.rush : row.passes;
    for (int pass = 0; pass < passes; ++pass) {
        runner.ProposeSellOffTrades();
        if (deadline) {
            // On July 29 to 31 nothing is drawn and nothing breaks out: frequency 5 runs all four
            // passes 30 times.
            runner.ProposeStarTrades();
            runner.ProposePitcherTrades();
            runner.ProposeSurplusTrades();
            continue;
        }
        // The draws are made one after another, each only when the one before it failed. A round
        // in which all three fail goes on to the next, starting with another sell-off pass.
        if (CoinFlip()) {
            runner.ProposeStarTrades();
            break;
        }
        if (RandomInt(3) == 1) {
            runner.ProposePitcherTrades();
            break;
        }
        if (CoinFlip()) {
            runner.ProposeSurplusTrades();
            break;
        }
    }
    runner.FreeTeamList();
}

void RunOffseasonTrades(CTradePassRunner& runner) {
    if (!g_league || g_league->ComputerTradesOn() == 0)
        return;
    // Frequency 2 and any unlisted value keep this 20.
    int repetitions = 20;
    switch (g_league->m_tradeFrequency) {
    case 1:
        repetitions = 15;
        break;
    case 3:
        repetitions = 25;
        break;
    case 4:
        repetitions = 35;
        break;
    case 5:
        repetitions = 70;
        break;
    default:
        break;
    }
    // One list serves all repetitions, so each pass works on the teams as the earlier ones left
    // them.
    runner.BuildTeamList();
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        g_leagueUi->ShowPleaseWait("OFFSEASON TRADES");
        runner.ProposeStarTrades();
        runner.ProposePitcherTrades();
        runner.ProposeSurplusTrades();
    }
    runner.FreeTeamList();
}
