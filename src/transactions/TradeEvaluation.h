// The receiving team's answer to a trade built on the trade board: team B compares its
// strength before and after, looks at the ages, values, salaries and positions of the players
// and answers with a verdict and a reason per player. A human-managed team B always accepts.
#pragma once

#include <cstdint>

#include "transactions/TradeProposal.h"

enum : int {
    TRADE_VERDICT_ACCEPT = 0,
    TRADE_VERDICT_REFUSED = 1, // a reason was found, or the trade gains team B nothing
    TRADE_VERDICT_CANNOT_AFFORD = 2,
    TRADE_VERDICT_CLOSE = 3,  // team B loses 21..70 strength points
    TRADE_VERDICT_POOR = 4,   // 71..120
    TRADE_VERDICT_BAD = 5,    // 121..200
    TRADE_VERDICT_ABSURD = 6, // more than 200
    TRADE_VERDICT_NEARLY = 7, // 1..20
};

enum : int {
    TRADE_REASON_NOT_NEEDED = 1,     // side A: team B has a star at the best offered player's key
    TRADE_REASON_PROSPECT_KEPT = 2,  // side B: a young prospect team B keeps
    TRADE_REASON_OVERPAID = 3,       // side A: an old player with a high salary
    TRADE_REASON_POSITION_SHORT = 4, // side B: giving him leaves team B short at his key
    TRADE_REASON_TOO_OLD = 5,        // side A: the best offered player is much older
};

struct TradeEvaluation {
    int m_reasonsA[TRADE_SIDE_SLOTS] = {}; // per side-A slot, 0 = none
    int m_reasonsB[TRADE_SIDE_SLOTS] = {}; // per side-B slot
    int m_verdict = TRADE_VERDICT_REFUSED;
    uint8_t m_accepts = 0; // 1 = team B accepts
};

// The rotation's first five (0 with fewer than five), the first six relievers and the best
// fielder at each position 2..9 of the listed players out fewer than 254 days.
int ComputeTeamStrength(const CTeam& team);
// The same over the listed players not on side B (out fewer than 254 days) and every side-A
// player.
int ComputeTeamStrengthAfterTrade(const CTeam& team, const CTradeProposal& proposal);
// Some side-A player younger than 24 with a grade value above 310.
bool OffersYoungProspect(const CTradeProposal& proposal);
// Team B's big-league payroll after the trade within revenues + cash + 2,000,000.
bool CanAffordTradePayroll(const CTeam& team, const CTradeProposal& proposal);
// Whether the team, its organisation list rebuilt, would be short at the key after the trade:
// five starters, five middle relievers, two catchers, one player at 3..9; never at 10 or 13.
bool IsPositionShortAfterTrade(int key, CTeam& team, const CTradeProposal& proposal);
