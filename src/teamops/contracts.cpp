// Salary demands, asking contracts, negotiating traits and the answers of players and
// coaches to contract offers.
#include "teamops/contracts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "common/helpers.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "teamops/RosterLevels.h"

namespace {

// ---- Arithmetic -----------------------------------------------------------------------------

// The non-negative remainder, so traits stay defined for odd birth dates; wide, as a
// coach's stored dates are int32 and may be anything.
int Mod(int64_t n, int m) { return static_cast<int>(((n % m) + m) % m); }
bool IsOdd(int64_t n) { return Mod(n, 2) == 1; }

// RoundToInt and RoundToHundreds without the int32 limit: a damaged salary times a factor
// may pass it, and the comparison must still be the true one.
int64_t RoundWide(double x) {
    double whole = 0.0;
    if (std::modf(x, &whole) >= 0.5)
        whole += 1.0;
    return static_cast<int64_t>(whole);
}
int64_t RoundWideHundreds(double x) { return RoundWide(x / 100) * 100; }
// Whether a salary reaches a share of another, the share rounded to hundreds.
bool ReachesShare(int64_t salary, int64_t of, double share) {
    return salary >= RoundWideHundreds(share * static_cast<double>(of));
}

// ---- Player data ----------------------------------------------------------------------------

// Any other role, none included, prices a pitcher as a starter.
constexpr int ROLE_MIDDLE_RELIEVER = 2;
constexpr int ROLE_CLOSER = 3;

// The overall value as the contract rules read it: unsigned.
int OverallValue(const CPlayer& player) { return static_cast<uint16_t>(player.m_overallValues[0]); }

// Fixed by the birth date, one more each year: the player's character...
int CharacterNumber(const CPlayer& player) {
    return player.m_birthYear + player.m_birthMonth - player.m_birthDay + player.m_age;
}
// ...and his view of the market.
int MarketNumber(const CPlayer& player) {
    return player.m_birthYear - player.m_age + player.m_birthDay + player.m_birthMonth;
}

// The phase flags the rules read; a missing league reads as no phase at all.
bool InFreeAgencyPeriod() { return g_league && g_league->m_isFreeAgencyPeriod != 0; }
int FreeAgencyRound() { return g_league ? g_league->m_freeAgencyRound : 0; }
bool InCoachHiringPeriod() { return g_league && g_league->m_isCoachHiringPeriod != 0; }
int CoachHiringRound() { return g_league ? g_league->m_coachHiringRound : 0; }

// ---- Salary ladders -------------------------------------------------------------------------

struct CLadderRow {
    int threshold; // the value must lie above it
    int salary;
};

// The rows for 335 and 325 both give 2,000,000: balance data, kept.
constexpr CLadderRow BATTER_LADDER[] = {
    {490, 10'000'000}, {470, 9'000'000}, {450, 8'000'000}, {435, 7'000'000}, {420, 6'000'000},
    {405, 5'000'000},  {390, 4'000'000}, {375, 3'800'000}, {365, 3'200'000}, {355, 3'000'000},
    {345, 2'800'000},  {335, 2'000'000}, {325, 2'000'000}, {315, 1'600'000}, {305, 1'300'000},
    {295, 1'000'000},  {285, 800'000},   {275, 700'000},   {265, 600'000},   {255, 400'000},
    {245, 300'000},    {235, 250'000},   {225, 220'000},   {215, 180'000},   {205, 170'000},
    {195, 160'000},
};
// The first row is "500 or more": the value is whole, so above 499.
constexpr CLadderRow STARTER_LADDER[] = {
    {499, 10'000'000}, {480, 9'500'000}, {460, 8'500'000}, {445, 7'000'000}, {430, 6'000'000},
    {415, 5'000'000},  {400, 4'000'000}, {385, 3'800'000}, {375, 3'500'000}, {365, 3'000'000},
    {355, 2'800'000},  {345, 2'500'000}, {335, 2'000'000}, {325, 1'800'000}, {315, 1'200'000},
    {305, 1'000'000},  {295, 800'000},   {285, 700'000},   {275, 500'000},   {265, 400'000},
    {255, 300'000},    {245, 250'000},   {235, 210'000},   {225, 200'000},   {215, 180'000},
    {205, 160'000},
};
// Thresholds scaled by the reliever's role factor. The rows from 255 down give 120,000,
// below the 140,000 of the bottom: balance data, kept.
constexpr CLadderRow RELIEVER_LADDER[] = {
    {520, 5'000'000}, {500, 4'700'000}, {480, 4'300'000}, {465, 4'000'000}, {450, 3'000'000},
    {435, 2'500'000}, {420, 2'000'000}, {405, 1'700'000}, {395, 1'500'000}, {385, 1'000'000},
    {375, 800'000},   {365, 700'000},   {355, 600'000},   {345, 500'000},   {335, 450'000},
    {325, 420'000},   {315, 380'000},   {305, 360'000},   {295, 320'000},   {285, 250'000},
    {275, 180'000},   {265, 150'000},   {255, 120'000},   {245, 120'000},   {235, 120'000},
    {225, 120'000},
};
constexpr int LADDER_BOTTOM = 140'000;

// Walked from the top; the first row the value lies above wins.
int LadderSalary(std::span<const CLadderRow> ladder, int value, double scale) {
    for (const CLadderRow& row : ladder)
        if (value > row.threshold * scale)
            return row.salary;
    return LADDER_BOTTOM;
}

// Every factor applied to a salary is rounded to hundreds at once.
int Scaled(int salary, double factor) { return RoundToHundreds(salary * factor); }

// A reliever's thresholds and salary are scaled by his role.
double RelieverFactor(int role) { return role == ROLE_MIDDLE_RELIEVER ? 0.6 : 0.75; }
bool IsReliever(const CPlayer& player) {
    return player.m_isPitcher != 0 &&
           (player.m_pitcherRole == ROLE_MIDDLE_RELIEVER || player.m_pitcherRole == ROLE_CLOSER);
}

int BaseSalary(const CPlayer& player, int value) {
    if (player.m_isPitcher == 0)
        return LadderSalary(BATTER_LADDER, value, 1.0);
    if (!IsReliever(player)) // a starter, or no role set
        return LadderSalary(STARTER_LADDER, value, 1.0);
    const double factor = RelieverFactor(player.m_pitcherRole);
    return Scaled(LadderSalary(RELIEVER_LADDER, value, factor), factor);
}

double ExperienceFactor(int experience) {
    if (experience <= 2)
        return 0.6;
    if (experience <= 4)
        return 0.8;
    if (experience <= 10)
        return 1.0;
    return 1.2;
}

constexpr int MINIMUM_SALARY = 100'000;
constexpr int MAXIMUM_DEMAND = 10'000'000;
// Below this the years are a coin of 1 or 2.
constexpr int CHEAP_SALARY = 300'000;
constexpr int LONG_DEAL_SALARY = 4'500'000;
constexpr int OLD_AGE = 35; // above: salary x 0.7

// One more year for some players, fixed by age and birthday.
int ExtraYear(const CPlayer& player) { return Mod(player.m_age + player.m_birthDay, 3) == 1 ? 1 : 0; }

int DemandYears(const CPlayer& player, int value) {
    const int age = player.m_age;
    const int experience = player.m_experience;
    const int k = ExtraYear(player);
    if (age <= 34 && value > 400 && experience >= 5)
        return 4 + k;
    if (experience <= 3)
        return 2;
    if (experience <= 7)
        return 3;
    if (experience <= 12)
        return 3 + k;
    if (age >= 34 && age <= 36)
        return 3 + k;
    if (age >= 37 && value > 370)
        return 3;
    if (age >= 37 && value < 330)
        return 1 + k;
    return 2 + k;
}

// ---- Offer checks ---------------------------------------------------------------------------

// The three ways the asking-contract check differs from the demand check.
struct COfferCheckRules {
    int doubleSalaryAbove;    // more years than this need twice the yardstick's salary
    int quadrupleSalaryAbove; // ...and four times
    bool capsTenYears;        // more than ten years need 20,000,000
};
constexpr COfferCheckRules DEMAND_CHECK = {7, 9, true};
constexpr COfferCheckRules ASKING_CHECK = {6, 8, false};

constexpr int SHORT_DEAL_SALARY = 6'000'000; // late free-agency rounds: long deals from here
constexpr int CAREER_END_AGE = 43;

int CheckOfferTerms(const CPlayer& player, CContractTerms offer, bool forExtension, CContractTerms yardstick,
                    const COfferCheckRules& rules) {
    const int64_t y = offer.m_years;
    const int64_t s = offer.m_salary;
    const int64_t dy = yardstick.m_years;
    const int64_t ds = yardstick.m_salary;
    const bool period = InFreeAgencyPeriod();
    const int round = FreeAgencyRound();
    const auto atLeast = [&](double factor) { return ReachesShare(s, ds, factor); };

    if (period && round == 2 && y > dy && s < SHORT_DEAL_SALARY)
        return TERMS_TOO_MANY_YEARS;
    if (period && round >= 3 && y > 1 && s < SHORT_DEAL_SALARY)
        return TERMS_TOO_MANY_YEARS;
    if (!period && !forExtension && y > 1)
        return TERMS_TOO_MANY_YEARS;
    if (y > 1 && player.m_age + y >= CAREER_END_AGE)
        return TERMS_PAST_CAREER_END;
    if (y > rules.doubleSalaryAbove && s < 2 * ds)
        return TERMS_TOO_MANY_YEARS;
    if (y > rules.quadrupleSalaryAbove && s < 4 * ds)
        return TERMS_TOO_MANY_YEARS;
    if (rules.capsTenYears && y > 10 && s < 20'000'000)
        return TERMS_TOO_MANY_YEARS;
    if (s > 8 * ds)
        return TERMS_OK;
    if (y >= dy + 2 && player.m_experience <= 3 && s < 2 * ds)
        return TERMS_TOO_MANY_YEARS;
    if (player.m_age < 25 && y > 4 && s < 2 * ds)
        return TERMS_TOO_MANY_YEARS;
    if (y == dy && s >= ds)
        return TERMS_OK;
    if (y == dy + 1 && atLeast(0.8))
        return TERMS_OK;
    if (y >= dy + 2 && atLeast(0.75))
        return TERMS_OK;
    if (y == dy - 1 && atLeast(1.2))
        return TERMS_OK;
    if (y == dy - 2 && atLeast(1.4))
        return TERMS_OK;
    if (y < dy - 1)
        return TERMS_TOO_FEW_YEARS;
    return TERMS_SALARY_TOO_LOW;
}

// ---- Extension talks ------------------------------------------------------------------------

constexpr int EXTENSION_TALKS_FROM_GAME = 20;
constexpr int LOYALTY_LOYAL = 2;
// Refusals after which talks may end (by a coin flip), and after which they are over.
constexpr int REFUSALS_BEFORE_RISK = 2;
constexpr int REFUSALS_BEFORE_END = 4;
// A losing or winning margin that moves a player to test the market or stay.
constexpr int RECORD_MARGIN = 5;

bool TalksEnd(int refusals) {
    if (refusals > REFUSALS_BEFORE_END)
        return true;
    return refusals > REFUSALS_BEFORE_RISK && CoinFlip();
}

int AnswerForTerms(int terms) {
    switch (terms) {
    case TERMS_SALARY_TOO_LOW:
        return OFFER_WANTS_MORE_MONEY;
    case TERMS_TOO_FEW_YEARS:
        return OFFER_WANTS_MORE_YEARS;
    case TERMS_TOO_MANY_YEARS:
        return OFFER_TOO_MANY_YEARS;
    default:
        return OFFER_WONT_LAST;
    }
}

int EvaluateExtensionOffer(CPlayer& player, const CTeam& team, CContractTerms offer) {
    if (team.m_gamesPlayed < EXTENSION_TALKS_FROM_GAME && player.m_loyalty != LOYALTY_LOYAL)
        return OFFER_TOO_EARLY;
    if (player.m_contract.m_years > 1)
        return OFFER_NOT_FINAL_YEAR;
    if (TalksEnd(player.RejectedOffers()))
        return OFFER_TALKS_BROKEN_OFF;
    // Nothing offered (or a nonsense offer): no terms to refuse, so nothing is counted.
    if (offer.m_salary <= 0 || offer.m_years <= 0)
        return OFFER_WANTS_MORE_MONEY;

    const int wins = team.m_wins;
    const int losses = team.m_losses;
    const bool strict = (wins + RECORD_MARGIN < losses && PlayerWantsWinningTeam(player)) ||
                        (PlayerWantsToTestMarket(player) &&
                         !(wins > losses + RECORD_MARGIN && PlayerWantsWinningTeam(player)));
    const int terms = strict ? CheckOfferAgainstAskingContract(player, offer, true)
                             : CheckOfferAgainstDemand(player, offer, true);
    if (terms == TERMS_OK)
        return OFFER_ACCEPTED;

    uint16_t& refusals = player.RejectedOffers();
    if (refusals < std::numeric_limits<uint16_t>::max()) // a wrap would reopen the talks
        ++refusals;
    if (TalksEnd(refusals))
        return OFFER_TALKS_BROKEN_OFF;
    return AnswerForTerms(terms);
}

// ---- Coaches --------------------------------------------------------------------------------

constexpr int COACH_SKILL_MIN = 1;
constexpr int COACH_SKILL_MAX = 10;
int Skill(int stored) { return std::clamp(stored, COACH_SKILL_MIN, COACH_SKILL_MAX); }

constexpr int COACH_BASE_SALARY = 100'000;
constexpr int COACH_SKILL_PRICE = 40'000;      // a coach's one skill
constexpr int COACH_PAIR_SKILL_PRICE = 20'000; // each of a scout's or manager's two skills

// Above this, an offer that meets the yardstick's salary is taken whatever the years.
constexpr int COACH_RICH_OFFER = 1'500'000;
// During coach hiring a first offer above this is judged against no salary and one year.
constexpr int COACH_HIRING_FIRST_OFFER = 50'000;

constexpr int WORK_DOESNT_CARE = 1;
constexpr int WORK_MONEY = 2;
constexpr int WORK_WINNING = 3;
constexpr int WORK_CHALLENGE = 4;

constexpr int COACH_YEARS_LIMIT = 7;
constexpr int MONEY_COACH_YEARS_LIMIT = 10;
constexpr int COACH_DISLIKE_ABOVE = 10; // overall rating
constexpr int SMALL_MARKET_BELOW = 5;
constexpr int LARGE_MARKET_FROM = 7;

int CoachSalaryLadder(int64_t s, int64_t y, int64_t ds, int64_t dy, int yearsLimit) {
    const auto atLeast = [&](double factor) { return ReachesShare(s, ds, factor); };
    if (s > COACH_RICH_OFFER && s >= ds)
        return COACH_OFFER_ACCEPTED;
    if (y >= yearsLimit)
        return COACH_OFFER_TOO_MANY_YEARS;
    if ((y == dy + 1 && atLeast(0.8)) || (y >= dy + 2 && atLeast(0.75)) || (y == dy - 1 && atLeast(1.2)) ||
        (y == dy - 2 && atLeast(1.3)) || (y == dy && s >= ds))
        return COACH_OFFER_ACCEPTED;
    return COACH_OFFER_WANTS_MORE_MONEY;
}

bool DislikesOrganization(const CCoach& coach, int64_t k) {
    return coach.m_overall > COACH_DISLIKE_ABOVE && Mod(k, 3) == 1;
}

// The team's abbreviation as the history texts hold it: at most three characters,
// upper-cased (Latin-1 letters outside ASCII are left alone, as the texts are).
std::string UpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}
constexpr std::size_t ABBREVIATION_LENGTH = 3;

} // namespace

int ClampToInt32(int64_t x) {
    return static_cast<int>(
        std::clamp<int64_t>(x, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// ---- Demands and traits ---------------------------------------------------------------------

CContractTerms ComputeSalaryDemand(CPlayer& player, bool forExtension) {
    ComputeOverallValues(player);
    const int value = OverallValue(player);
    const int age = player.m_age;

    int salary = BaseSalary(player, value);
    salary = Scaled(salary, ExperienceFactor(player.m_experience));
    if (age > OLD_AGE)
        salary = Scaled(salary, 0.7);
    salary = Scaled(salary, 0.9);

    int years = DemandYears(player, value);
    // Only the round is tested, so round 1 outside the period counts too.
    if ((FreeAgencyRound() == 1 || forExtension) && age >= 25 && age <= 32 && salary >= LONG_DEAL_SALARY &&
        IsOdd(age + player.m_birthMonth))
        years = 6 + ExtraYear(player);

    salary = std::max(salary, MINIMUM_SALARY);
    if (salary < CHEAP_SALARY)
        years = RandomInt(2);
    salary = std::min(salary, MAXIMUM_DEMAND);

    CContractTerms demand{};
    demand.m_isBigLeague = 1;
    demand.m_years = years;
    if (forExtension) {
        // A player in his prime never asks for less than he earns.
        if (salary < player.m_contract.m_salary && age < 36)
            salary = player.m_contract.m_salary;
        demand.m_salary = salary;
        return demand;
    }

    if (!InFreeAgencyPeriod()) {
        demand.m_years = 1;
        salary = Scaled(salary, 0.4);
    } else {
        const int round = FreeAgencyRound();
        if (round == 1) {
            if (player.m_draftPoolYears >= 1)
                salary = Scaled(salary, 0.4);
        } else if (round == 2) {
            salary = Scaled(salary, 0.95);
        } else if (round == 3) {
            salary = Scaled(salary, 0.85);
        } else if (round >= 4) {
            salary = Scaled(salary, value < 350 ? 0.5 : 0.6);
            demand.m_years = 1;
        }
    }
    demand.m_salary = std::max(salary, MINIMUM_SALARY);
    return demand;
}

CContractTerms ComputeAskingContract(CPlayer& player, bool forExtension) {
    static constexpr int MIDDLE_MARKUPS[] = {1'000'000, 1'250'000, 1'500'000, 200'000, 500'000, 750'000};
    static constexpr int TOP_MARKUPS[] = {4'000'000, 3'500'000, 3'000'000, 2'000'000, 1'000'000, 500'000};
    static constexpr int LOW_BAND_MARKUPS[] = {500'000, 300'000, 300'000};

    CContractTerms asking = ComputeSalaryDemand(player, forExtension);
    const int64_t salary = RoundToTenThousands(asking.m_salary);
    const int n = CharacterNumber(player);
    int64_t markup = 0;
    if (salary < 500'000)
        markup = RoundToInt(static_cast<double>(salary) * (50 + 10 * Mod(n, 6)) / 100);
    else if (salary < 1'000'000)
        markup = LOW_BAND_MARKUPS[Mod(n, 3)];
    else if (salary < 5'000'000)
        markup = MIDDLE_MARKUPS[Mod(n, 6)];
    else
        markup = TOP_MARKUPS[Mod(n, 6)];
    asking.m_salary = ClampToInt32(salary + markup); // no cap: up to 14,000,000
    return asking;
}

int GetPlayerNegotiationMood(const CPlayer& player) {
    const int n = CharacterNumber(player);
    if (Mod(n, 3) == 0)
        return NEGOTIATION_WAITS_FOR_OFFER;
    if (Mod(n, 4) == 1)
        return NEGOTIATION_NAMES_DEMAND;
    return NEGOTIATION_NAMES_ASKING_CONTRACT;
}

bool PlayerWantsWinningTeam(const CPlayer& player) {
    const int n = CharacterNumber(player);
    switch (player.m_desireForWinner) {
    case 1:
        return Mod(n, 5) == 1;
    case 2:
        return IsOdd(n);
    default:
        return false;
    }
}

bool PlayerWantsToTestMarket(const CPlayer& player) {
    if (InFreeAgencyPeriod())
        return false;
    const int m = MarketNumber(player);
    switch (player.m_loyalty) {
    case 2:
        return Mod(m, 15) == 1;
    case 1:
        return Mod(m, 6) == 1;
    case 0:
        return OverallValue(player) < 410 ? Mod(m, 3) == 1 : IsOdd(m);
    default:
        return false;
    }
}

bool PlayedForTeamEarlier(const CPlayer& player, const CTeam& team) {
    std::string text;
    const bool pitching = player.m_isPitcher != 0;
    const int row = FindFreeSeasonRow(player, pitching);
    if (row >= 0)
        text = pitching ? player.m_pitchingHistory[row].Teams() : player.m_battingHistory[row].Teams();
    const std::string abbreviation = UpperAscii(team.GetAbbreviation().substr(0, ABBREVIATION_LENGTH));
    // A team without an abbreviation would otherwise match every player.
    if (text.empty() || abbreviation.empty())
        return false;
    return UpperAscii(text).find(abbreviation) != std::string::npos;
}

// ---- Answers --------------------------------------------------------------------------------

int EvaluateContractOffer(CPlayer& player, const CTeam& team, CContractTerms offer, bool isExtension) {
    const CContractTerms demand = ComputeSalaryDemand(player, isExtension);
    const int64_t y = offer.m_years;
    const int64_t s = offer.m_salary;
    const int64_t ds = demand.m_salary;
    const bool period = InFreeAgencyPeriod();

    if (!period && !isExtension && y > 1 && s < 10'000'000)
        return OFFER_TOO_MANY_YEARS;
    // Offers too good to refuse come before every extension test.
    if (s >= 20'000'000)
        return OFFER_ACCEPTED;
    if (y > 1 && s >= 3 * ds && s > 1'000'000)
        return OFFER_ACCEPTED;

    if (isExtension)
        return EvaluateExtensionOffer(player, team, offer);

    if (!period && PlayedForTeamEarlier(player, team))
        return OFFER_WONT_RESIGN;
    if (!period && CheckOfferAgainstDemand(player, offer, false) == TERMS_OK)
        return OFFER_ACCEPTED;
    // Only the round is tested.
    if (FreeAgencyRound() == 1 && PlayerWantsWinningTeam(player) &&
        team.m_lastSeasonWins < team.m_lastSeasonLosses)
        return OFFER_WANTS_WINNING_TEAM;
    if (period && player.m_bestOffer.m_salary == 0 && s > RoundWide(0.6 * static_cast<double>(ds)))
        return OFFER_ACCEPTED;
    if (IsOfferBetterThanPending(player, offer))
        return OFFER_ACCEPTED;
    return OFFER_WANTS_MORE_MONEY;
}

int CheckOfferAgainstDemand(CPlayer& player, CContractTerms offer, bool forExtension) {
    return CheckOfferTerms(player, offer, forExtension, ComputeSalaryDemand(player, forExtension),
                           DEMAND_CHECK);
}

int CheckOfferAgainstAskingContract(CPlayer& player, CContractTerms offer, bool forExtension) {
    return CheckOfferTerms(player, offer, forExtension, ComputeAskingContract(player, forExtension),
                           ASKING_CHECK);
}

bool IsOfferBetterThanPending(CPlayer& player, CContractTerms offer) {
    if (CheckOfferAgainstDemand(player, offer, false) != TERMS_OK)
        return false;
    const int64_t ps = player.m_bestOffer.m_salary;
    if (ps == 0)
        return true;
    const int64_t py = player.m_bestOffer.m_years;
    const int64_t y = offer.m_years;
    const double s = offer.m_salary;
    const int64_t pendingRounded = RoundWideHundreds(static_cast<double>(ps));
    const bool byYears = (y == py && offer.m_salary > ps) ||
                         (y == py + 1 && pendingRounded < RoundWideHundreds(0.9 * s)) ||
                         (y >= py + 2 && pendingRounded < RoundWideHundreds(0.85 * s)) ||
                         (y == py - 1 && RoundWideHundreds(0.9 * s) >= ps) ||
                         (y == py - 2 && RoundWideHundreds(0.85 * s) >= ps) ||
                         (y == py - 3 && RoundWideHundreds(0.8 * s) >= ps);
    return byYears || offer.m_salary >= RoundWide(1.5 * static_cast<double>(ps));
}

bool QualifiesForMinorLeagueContract(const CPlayer& player) {
    if (player.m_seasonPitching.m_innings != 0 || player.m_seasonPitching.m_thirds != 0 ||
        player.m_seasonBatting.m_atBats != 0)
        return false;
    double factor = 1.0;
    switch (GetPlayerPositionKey(player)) {
    case POSITION_KEY_MIDDLE_RELIEVER:
        factor = 0.6;
        break;
    case POSITION_KEY_CLOSER:
        factor = 0.75;
        break;
    default:
        break;
    }
    return OverallValue(player) < 265 * factor;
}

int ComputeCoachContractYears(const CCoach& coach) {
    const int64_t c = int64_t{coach.m_age} + coach.m_birthYear - coach.m_birthDay;
    const int experience = coach.m_experience;
    if (experience < 10)
        return 2 + Mod(c, 2);
    if (experience < 15)
        return 3 + Mod(c, 2);
    if (experience < 20)
        return 1 + Mod(c, 3);
    return 2;
}

int ComputeCoachSalaryDemand(const CCoach& coach) {
    switch (coach.m_type) {
    case COACH_TYPE_HITTING:
        return COACH_BASE_SALARY + COACH_SKILL_PRICE * Skill(coach.m_hittingCoach);
    case COACH_TYPE_PITCHING:
        return COACH_BASE_SALARY + COACH_SKILL_PRICE * Skill(coach.m_pitchingCoach);
    case COACH_TYPE_SCOUT:
        return COACH_BASE_SALARY +
               COACH_PAIR_SKILL_PRICE * (Skill(coach.m_scoutHitting) + Skill(coach.m_scoutPitching));
    default:
        return COACH_BASE_SALARY +
               COACH_PAIR_SKILL_PRICE * (Skill(coach.m_developHitting) + Skill(coach.m_developPitching));
    }
}

int EvaluateCoachOffer(const CCoach& coach, const CTeam& team, int salary, int years) {
    const bool hiring = InCoachHiringPeriod();
    int64_t ds = 0;
    int64_t dy = 1;
    if (coach.m_salary != 0) {
        // A pending offer, or his current terms, must be matched.
        ds = coach.m_salary;
        dy = coach.m_contractYears;
    } else if (!(hiring && salary > COACH_HIRING_FIRST_OFFER)) {
        ds = ComputeCoachSalaryDemand(coach);
        dy = ComputeCoachContractYears(coach);
    }
    const auto ladder = [&](int yearsLimit) { return CoachSalaryLadder(salary, years, ds, dy, yearsLimit); };

    const int round = CoachHiringRound();
    if (hiring && round >= 2 && round <= 5)
        return ladder(COACH_YEARS_LIMIT);

    const int64_t k = int64_t{coach.m_birthYear} + coach.m_birthMonth - team.m_number - coach.m_birthDay;
    switch (coach.m_workPreference) {
    case WORK_DOESNT_CARE:
        if (DislikesOrganization(coach, k))
            return COACH_OFFER_DISLIKES_ORGANIZATION;
        return ladder(COACH_YEARS_LIMIT);
    case WORK_MONEY:
        return ladder(MONEY_COACH_YEARS_LIMIT);
    case WORK_WINNING:
        if (IsOdd(k) && team.m_marketSize < SMALL_MARKET_BELOW)
            return COACH_OFFER_WANTS_WINNING_ORGANIZATION;
        if (DislikesOrganization(coach, k))
            return COACH_OFFER_DISLIKES_ORGANIZATION;
        return ladder(COACH_YEARS_LIMIT);
    case WORK_CHALLENGE:
        if (team.m_marketSize >= LARGE_MARKET_FROM)
            return COACH_OFFER_WANTS_SMALLER_ORGANIZATION;
        return ladder(COACH_YEARS_LIMIT);
    default:
        return COACH_OFFER_WANTS_MORE_MONEY;
    }
}
