// Until the trade passes are built: no pass finds a deal.
#include "league/Team.h"

void CLeagueTeamList::ProposePositionSwapTrades() {}
void CLeagueTeamList::ProposeSellOffTrades() {}
void CLeagueTeamList::ProposeStarTrades() {}
void CLeagueTeamList::ProposePitcherTrades() {}
void CLeagueTeamList::ProposeSurplusTrades() {}
