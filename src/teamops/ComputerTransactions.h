// The computer's general manager during the season: contract extensions in September,
// signings from the pool of unassigned players, releases of surplus minor leaguers and the
// weekly staff moves (the CTeam members are declared with the team). The position-key
// answers below also serve the draft and the computer's trades.
//
// The computer's own moves use the demand directly: no player or coach is asked for an
// answer, and no refused offer is counted.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "league/Coach.h"

class CPlayer;
class CTeam;

// The pool of available coaches for the weekly staff moves: its owner fills it before
// calling CTeam::ManageComputerCoaches for the computer teams and empties it afterwards. A
// coach hired from it is marked unavailable in the pool object itself.
extern CCoachArray g_availableCoaches;

// CTeam::SignFreeAgentsForNeeds with a gathering of the pool (in g_allPlayers order, empty at
// first) that the needs signings of team after team share: between them only signings take
// players from the pool, so each takes the pool from the last gathering, leaving out whom a
// signing took since.
void SignFreeAgentsForNeeds(CTeam& team, std::vector<CPlayer*>& poolGathering);

// Whether the team is short at the key next season: counted over the listed players
// (m_players as the caller built it), other than the excluded id, that stay under contract
// next season (more than one year left, or an extension signed) and whose overall value
// (x 0.5 for a middle reliever, x 0.7 for a closer, rounded) is above 325. Never for a key
// outside 2..13.
bool TeamNeedsPositionNextSeason(int key, const CTeam& team, int excludedPlayerId);

// Whether the active roster (m_players is rebuilt as it) holds a player of the key with an
// overall value above 380. Never for a pitcher key (above 10).
bool TeamHasStarAtPositionKey(int key, CTeam& team);

// Whether the team's market can carry a salary: markets below 5 stop at 7,500,000, below 4
// at 6,000,000, below 3 at 5,000,000, below 2 at 4,000,000.
bool IsSalaryWithinMarketLimit(const CTeam& team, int salary);

// The first position key the organisation is short of among its players out less than
// 60 days: 11 (five starters), 2 (two catchers), 3..9 (two each), 12 (five middle
// relievers), 13 (a closer); 0 when none. The list m_players is left empty.
int ChooseSigningNeed(CTeam& team);

// Whether the organisation holds more players of the key than it can use: 18 starters or
// middle relievers, 3 closers, 8 catchers, 6 at each other fielding position; never at
// other keys. The list m_players is left empty.
bool TeamHasSurplusAtPositionKey(CTeam& team, int key);

// What a yearly salary comes to over the rest of this season: what a signing costs and a
// release still owes. The share of the season left stays within 0..1 (a tie-breaker beyond
// the schedule owes nothing), and without a season length nothing is owed.
int RestOfSeasonCost(const CTeam& team, int salary);

// ---- Shared by the computer's moves ---------------------------------------------------------

// The overall value as stored, unsigned.
int PlayerOverallValue(const CPlayer& player);
// Whether an extension is signed (a minor-league one has no salary but its flag).
bool HasSignedExtension(const CPlayer& player);
// First name, a blank, last name, fit for a news line.
std::string NewsName(const CPlayer& player);
std::string NewsName(const CCoach& coach);
// One item of transaction news: the league's lines, the team's lines, then an empty line in
// each log that got lines.
void WriteTransactionItem(CTeam& team, std::initializer_list<std::string> leagueLines,
                          std::initializer_list<std::string> teamLines);
