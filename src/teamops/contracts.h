// Contracts: what a player demands and asks for, how he opens talks, the traits that steer
// his answers, his answer to an offer; what a coach demands and how he answers.
//
// Money is whole dollars in int32. Products of a stored salary are worked out in 64 bits
// or doubles and kept inside int32, so an absurd salary in a damaged record gives an
// answer, never an overflow.
#pragma once

#include <cstdint>

#include "league/PlayerRecord.h" // CContractTerms

class CPlayer;
class CTeam;
class CCoach;

// A 64-bit sum or product of money kept within int32: what every money field stores.
int ClampToInt32(int64_t x);

// A player's answer to a big-league offer.
enum : int {
    OFFER_ACCEPTED = 0,
    OFFER_WANTS_WINNING_TEAM = 1, // the offering team had a losing season
    OFFER_WANTS_MORE_MONEY = 2,
    OFFER_WANTS_MORE_YEARS = 3,
    OFFER_TOO_MANY_YEARS = 4,
    OFFER_WONT_RESIGN = 5,      // he left this organisation earlier this season
    OFFER_TALKS_BROKEN_OFF = 6, // extension talks are over
    OFFER_TOO_EARLY = 7,        // extension asked before the team's 20th game
    OFFER_NOT_FINAL_YEAR = 8,   // extension asked with more than one year left
    OFFER_WONT_LAST = 9,        // the contract would outlast his career
};

// The result of checking an offer's terms against a yardstick contract.
enum : int {
    TERMS_OK = 0,
    TERMS_SALARY_TOO_LOW = 1,
    TERMS_TOO_MANY_YEARS = 2,
    TERMS_PAST_CAREER_END = 3,
    TERMS_TOO_FEW_YEARS = 4,
};

// A coach's answer to an offer (2 is not used).
enum : int {
    COACH_OFFER_ACCEPTED = 0,
    COACH_OFFER_WANTS_MORE_MONEY = 1,
    COACH_OFFER_TOO_MANY_YEARS = 3,
    COACH_OFFER_DISLIKES_ORGANIZATION = 4,
    COACH_OFFER_WANTS_WINNING_ORGANIZATION = 5,
    COACH_OFFER_WANTS_SMALLER_ORGANIZATION = 6,
};

// How a player opens contract talks.
enum : int {
    NEGOTIATION_WAITS_FOR_OFFER = 0,
    NEGOTIATION_NAMES_DEMAND = 1,
    NEGOTIATION_NAMES_ASKING_CONTRACT = 2,
};

// ---- Demands and traits ---------------------------------------------------------------------

// The contract the player demands today: salary from his overall value (refreshed here,
// the only thing written), role, experience and age; years from experience, age and
// value; then the league's phase, or for an extension his current salary. forExtension is
// true for talks about extending a current contract. Below 300,000 the years are one
// RandomInt(2) draw, so two calls may differ there. The demand is a big-league contract
// of 100,000 .. 10,000,000 unless an extension keeps a higher current salary.
CContractTerms ComputeSalaryDemand(CPlayer& player, bool forExtension);

// The demand rounded to ten thousands and raised by the player's own markup (no cap): what
// he names when he opens talks with his asking price, and the yardstick of the strict
// offer check.
CContractTerms ComputeAskingContract(CPlayer& player, bool forExtension);

// NEGOTIATION_*: fixed by his birth date and age.
int GetPlayerNegotiationMood(const CPlayer& player);

// Whether he refuses a team with a losing record (from his desire to win and birth date).
bool PlayerWantsWinningTeam(const CPlayer& player);

// Whether he would rather test the market than extend (never during free agency); reads
// his overall value as stored.
bool PlayerWantsToTestMarket(const CPlayer& player);

// Whether the team's abbreviation stands, in any case, in the team text of his current
// season's history row: he belonged to that organisation earlier this season.
bool PlayedForTeamEarlier(const CPlayer& player, const CTeam& team);

// ---- Answers --------------------------------------------------------------------------------

// The player's answer (OFFER_*) to the team's big-league offer. isExtension: extension
// talks with his own team; a refused extension offer that reaches the terms check adds one
// to his refusal count, and from three refusals every further request may end the talks.
// May draw CoinFlip (extension talks after more than two refusals) and RandomInt(2) (the
// demand's years below 300,000).
int EvaluateContractOffer(CPlayer& player, const CTeam& team, CContractTerms offer, bool isExtension);

// TERMS_*: the offer against the player's demand, or against his asking contract (which
// also allows one year less before a long deal counts as too long, and has no 20,000,000
// rule for more than ten years).
int CheckOfferAgainstDemand(CPlayer& player, CContractTerms offer, bool forExtension);
int CheckOfferAgainstAskingContract(CPlayer& player, CContractTerms offer, bool forExtension);

// Whether a free-agent offer that meets his demand beats his pending offer (or there is
// none), weighing years against salary.
bool IsOfferBetterThanPending(CPlayer& player, CContractTerms offer);

// Whether he takes a minor-league contract: he has not played this season and his overall
// value is below 265 (x 0.6 for a middle reliever, x 0.75 for a closer).
bool QualifiesForMinorLeagueContract(const CPlayer& player);

// The years and yearly salary a coach asks for.
int ComputeCoachContractYears(const CCoach& coach);
int ComputeCoachSalaryDemand(const CCoach& coach);

// The coach's answer (COACH_OFFER_*) to the team's offer of salary a year for years.
int EvaluateCoachOffer(const CCoach& coach, const CTeam& team, int salary, int years);
