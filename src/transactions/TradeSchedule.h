// When the computer teams trade: the daily trading step of the day change, run through a
// pass runner that owns the team list and the five trade passes.
#pragma once

#include <memory>

class CLeagueTeamList;
class CTradeFileSession;
class CTradeKeyIndexes;

// What a trading step drives: one team list built, the passes run over it, the list freed.
class CTradePassRunner {
public:
    virtual ~CTradePassRunner() = default;
    virtual void BuildTeamList() = 0;
    virtual void ProposePositionSwapTrades() = 0;
    virtual void ProposeSellOffTrades() = 0;
    virtual void ProposeStarTrades() = 0;
    virtual void ProposePitcherTrades() = 0;
    virtual void ProposeSurplusTrades() = 0;
    virtual void FreeTeamList() = 0;
};

// The program's runner: every team of the league in a CLeagueTeamList, its own passes. While
// the list lives Trade.dat is held in memory, so the passes' many open-trade questions read
// the file once per step, and the teams' players by key are kept for the key tests.
class CLeagueTradePassRunner : public CTradePassRunner {
public:
    CLeagueTradePassRunner();
    ~CLeagueTradePassRunner() override;
    void BuildTeamList() override;
    void ProposePositionSwapTrades() override;
    void ProposeSellOffTrades() override;
    void ProposeStarTrades() override;
    void ProposePitcherTrades() override;
    void ProposeSurplusTrades() override;
    void FreeTeamList() override;

private:
    std::unique_ptr<CTradeFileSession> m_session;
    std::unique_ptr<CLeagueTeamList> m_list;
    // The listed teams' players by key, kept across the step's passes.
    std::unique_ptr<CTradeKeyIndexes> m_indexes;
};

// The runner the day change uses; never null. A test that installs its own puts the
// previous one back.
extern CTradePassRunner* g_tradePassRunner;

// One day's trading, on g_league: the proposals expire; then, by the trading frequency, the
// base passes (frequencies 1 and 2 draw theirs every day), and before August with computer
// trades on, the trading-day draw. On a trading day (or July 29..31) one team list, one
// position-swap pass and the repeated sell-off, star, pitcher and surplus passes: from
// July 26 the deadline count of repetitions; outside July 29..31 the first optional pass
// that runs ends the day's trading.
void RunDailyTradingStep(CTradePassRunner& runner);

// The end of the free-agency period, with computer trades on: one team list and, by the
// trading frequency 1..5, 15, 20, 25, 35 or 70 repetitions (20 for any other value) of the
// star, pitcher and surplus passes, each behind "OFFSEASON TRADES".
void RunOffseasonTrades(CTradePassRunner& runner);
