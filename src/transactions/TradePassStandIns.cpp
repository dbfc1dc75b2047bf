// Until the trade proposals and the trade passes are built: nothing is stored in Trade.dat,
// so there is nothing to expire, and no pass finds a deal.
#include "league/Team.h"
#include "transactions/TradeSchedule.h"

void ExpireTradeProposals() {}

void CLeagueTeamList::ProposePositionSwapTrades() {}
void CLeagueTeamList::ProposeSellOffTrades() {}
void CLeagueTeamList::ProposeStarTrades() {}
void CLeagueTeamList::ProposePitcherTrades() {}
void CLeagueTeamList::ProposeSurplusTrades() {}
