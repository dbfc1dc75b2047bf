// Free agency between the new year and the amateur draft: the pool of free agents, the
// standing offers they hold, the computer teams' bidding, the end of each of the five rounds
// with its signings and logs, and the offers report.
//
// The services that run a round work on a scratch team (the free-agency screen's): it holds
// the offering team on entry and holds it again when they return, whatever teams they loaded
// into it in between.
#pragma once

#include <cstdint>
#include <vector>

#include "league/PlayerRecord.h" // CContractTerms

class CPlayer;
class CTeam;

// Every player of g_allPlayers in a used slot who belongs to no organisation and has
// professional experience; not owned. Kept sorted by overall value, highest first.
extern std::vector<CPlayer*> g_freeAgentPool;

// Highest overall value first.
void SortFreeAgentPool();
// Empties and refills the pool, sorted; clearOffers also zeroes every pool player's standing
// offer (the end of a round), otherwise the offers stay (a visit of the screen).
void FillFreeAgentPool(bool clearOffers);

// The salary limits of a market size for one position key: the payroll-test limit of a
// computer team (0 = none), the ceiling below which a free agent counts as available for a
// need, and the ceiling of the candidate list (the last two scaled for relievers and closers).
struct CFreeAgentMarket {
    int payrollLimit;
    int availabilityCeiling;
    int candidateCeiling;
};
CFreeAgentMarket FreeAgentMarket(int marketSize, int key);

// Whether a standing offer names a team of the league with real terms (a year or more, a
// salary of 0 or more); anything else is no offer: nobody signs on it and no report lists it.
bool HasStandingOffer(const CPlayer& player);

// Whether the team can take on the salary: 300,000 or less always; otherwise the organisation's
// big-league salaries and the team's standing offers on pool players, plus the salary, within
// last season's revenues (play-off revenue included) and half the cash. A computer team also
// stops at its market's payroll limit.
bool CanTeamAffordFreeAgent(int64_t salary, const CTeam& team);

// Whether the pool holds a player of the key whose demand stays within the team's
// availability ceiling.
bool IsFreeAgentAvailableForNeed(int key, const CTeam& team);

// The team's squad (m_players as last built) against its minimum: the first key short of
// players (starters below 6, catchers below 3, each of keys 3..9 below 2, middle relievers
// below 6, no closer) for which a free agent is available; 0 when none.
int ChooseFreeAgentMinimumNeed(const CTeam& team);
// The same with the deeper thresholds of the last round (3 at keys 3..9, 8 middle relievers);
// when no key is short, in round 5 a random key 2..12, otherwise 0.
int ChooseFreeAgentNeed(const CTeam& team);

// Pitchers and designated hitters always; a fielder when the team has fewer than two of his
// position (three catchers), or he is under 25, or he rates at least as its second best there
// (third best catcher). m_players is sorted by overall value, highest first.
bool IsFreeAgentUpgrade(const CPlayer& player, CTeam& team);

// CTeam::m_candidates := the best pool players of the key that are upgrades the team can
// afford within its candidate ceiling, at most 5 (7 for a market above 5 after round 1; 8
// starters, 6 middle relievers).
void ListAffordableFreeAgents(int key, CTeam& team);

// A computer team's offers at the key: one to four attempts on its candidates in rounds 1..4,
// a simpler one in round 5 (two in all for a single candidate). Each accepted offer becomes
// the player's standing offer.
void PlaceComputerFreeAgentOffer(int key, CTeam& team);

// The numbers of the teams that are not human-managed, in order.
std::vector<int> ListComputerFreeAgencyTeams();

// The pool rated as the team's scouting director sees it (the staff is loaded first).
void ScoutFreeAgentPoolForTeam(CTeam& team);

// An offer of the team to a free agent: when he accepts it (EvaluateContractOffer, a new
// contract), the terms with the team's number become his standing offer. Every standing
// offer, the computer's and the contract dialog's, is recorded here.
bool RecordStandingOffer(CPlayer& player, const CTeam& team, CContractTerms terms);

// The first human-managed team, else team 1, loaded into the team: the team for which the
// user makes offers.
void LoadFreeAgencyOfferingTeam(CTeam& team);

// The computer offer pass of the current round (outside the period only the refusal "Free
// agent peroid is over !"). Marks the round's computer offers as made, even when every team
// is human-managed. Each computer team's scout looks at the free agents its turns weigh; the
// pass ends with the pool as the offering team sees it. The offers, that view and the mark
// are one step: false when it could not be written (it is undone whole, and the team read
// again).
bool MakeComputerFreeAgentOffers(CTeam& team);
// Ends the current round once the computer offers are made: every pool player with a
// standing offer signs with its team (message for a human team, league and team news,
// agentlog), the pool is refilled without offers and the next round begins. The fifth round's
// end closes the period and runs the offseason trades. league.dat is written. False when the
// round's end could not be written: it is undone whole (LeagueStep.h), and the team and the
// pool are read again.
bool FinishFreeAgencyRound(CTeam& team);
// From the current round through the fifth: the computer pass where it was not made yet,
// then the round's end. Outside the period "Free agent signings are over !".
void FinishAllFreeAgencyRounds(CTeam& team);
// The whole period without the screen: the pool filled, every round run for the offering
// team, the pool emptied.
void RunFreeAgencyPeriodUnattended();

// Appends the signing line of the player's current contract with the team to news/agentlog.txt.
void AppendAgentLogLine(const CTeam& team, const CPlayer& player);
// news/creport.txt: the pool players with a standing offer, by last name; the pool is sorted
// back by value afterwards. False after "Could not save file :" when it was not written.
bool WriteFreeAgentOffersReport();

// Rebuilds the main menu bar once the period closes (its League menu changes); the program
// points it at the menu bar's builder, null does nothing.
extern void (*g_rebuildMainMenuBar)();
