// A trade pass runner that records what a trading step drives, one letter a call:
// B list built, W position swap, O sell-off, T star, P pitcher, U surplus, F list freed.
#pragma once

#include <string>

#include "transactions/TradeSchedule.h"

class CRecordingRunner : public CTradePassRunner {
public:
    void BuildTeamList() override { m_calls += 'B'; }
    void ProposePositionSwapTrades() override { m_calls += 'W'; }
    void ProposeSellOffTrades() override { m_calls += 'O'; }
    void ProposeStarTrades() override { m_calls += 'T'; }
    void ProposePitcherTrades() override { m_calls += 'P'; }
    void ProposeSurplusTrades() override { m_calls += 'U'; }
    void FreeTeamList() override { m_calls += 'F'; }
    std::string m_calls;
};

inline std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}
