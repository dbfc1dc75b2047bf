// Answers of players and coaches to contract offers.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "contract_players.h"
#include "league/Coach.h"
#include "league/Team.h"
#include "support/LeagueFixtures.h"
#include "teamops/contracts.h"

namespace {

using namespace contracttest;

// Pins the answers players and coaches give to contract offers at the exact salaries and lengths
// where an answer changes. Players are built with a fixed value, age and character, so their
// demands are known numbers, and the tests offer amounts on and just beside the limits. The first
// tests cover the two comparisons of an offer with a player's yardsticks, then comes the weighing
// against a pending offer, then the full answer to free agents and in extension talks. The coach
// tests follow the same pattern with their own demand and hiring rounds. Where chance matters, the
// draws are scripted and the requested ranges compared as well.
CContractTerms Offer(int years, int salary) {
    CContractTerms offer{};
    offer.m_isBigLeague = 1;
    offer.m_years = years;
    offer.m_salary = salary;
    return offer;
}

// Value 491, age 30, 7 years: an extension demand of 9,000,000 for 4 years, an asking
// contract of 11,000,000 (character number 1995: + 2,000,000). Loyalty 1 and market
// number 1953: he does not want to test the market; no wish to win.
void MakeStar(CPlayer& player) {
    // The value is the basis of the price, so changing 491 moves the salaries expected in the
    // extension tests below.
    MakePricedPlayer(player, BATTER, 491);
    player.m_age = 30;
    player.m_loyalty = 1;
    // One year left makes this his final year. With two years left the talks end in
    // OFFER_NOT_FINAL_YEAR before the terms are looked at.
    player.m_contract.m_years = 1;
}

// Every offer goes through both checks, which share their rules but measure against different
// salaries. Six years at 6,750,000 are 75 % of the 9,000,000 demand and pass there, yet fall short
// of 75 % of the 11,000,000 asked, which is 8,250,000. Rows come in pairs on either side of a
// limit, so a changed comparison or percentage fails on one of them.
TEST(OfferChecks, RulesInOrder) {
    CTestLeague league;
    struct Case {
        const char* what;
        // Period and round go to SetPhase together; false with round 0 stands for the time outside
        // free agency.
        bool period;
        int round;
        // Extension offers escape the one-year limit that applies to other offers outside free
        // agency. With this flag false, two years are refused even at 50,000,000.
        bool extension;
        int value;
        // Age works in two ways. Thirteen years from age 30 are refused at any of the salaries
        // tried, and at 24 five years need double the salary (18,000,000), while at 30 the same
        // length passes at 7,200,000.
        int age;
        int experience;
        int years;
        int salary;
        // The result against the demand. Where a row breaks several rules, the expected code shows
        // which one is tested first: eight years at 17,999,999 is far above the demand and still
        // reports the years.
        int demandCheck;
        // The result against the asking contract is usually the stricter one, but not for eleven
        // years at 19,999,999 with value 391: there the demand check refuses the length and this
        // one accepts it.
        int askingCheck;
    };
    // Yardsticks (ext.: value 491 -> 9,000,000 x 4 / asking 11,000,000 x 4; value 391 ->
    // 3,600,000 x 3 / asking 3,800,000 x 3).
    const Case cases[] = {
        {"round 2: more years than asked", true, 2, false, 491, 30, 7, 5, 5'999'999, TERMS_TOO_MANY_YEARS,
         TERMS_TOO_MANY_YEARS},
        {"round 2: from 6,000,000 the salary rules", true, 2, false, 491, 30, 7, 5, 6'000'000,
         TERMS_SALARY_TOO_LOW, TERMS_SALARY_TOO_LOW},
        {"round 3: one year only", true, 3, false, 491, 30, 7, 2, 5'999'999, TERMS_TOO_MANY_YEARS,
         TERMS_TOO_MANY_YEARS},
        {"outside free agency: one year only", false, 0, false, 491, 30, 7, 2, 50'000'000,
         TERMS_TOO_MANY_YEARS, TERMS_TOO_MANY_YEARS},
        {"past the career's end", false, 0, true, 491, 30, 7, 13, 50'000'000, TERMS_PAST_CAREER_END,
         TERMS_PAST_CAREER_END},
        {"seven years: the asking check wants double", false, 0, true, 491, 30, 7, 7, 21'999'999, TERMS_OK,
         TERMS_TOO_MANY_YEARS},
        {"eight years at less than double", false, 0, true, 491, 30, 7, 8, 17'999'999, TERMS_TOO_MANY_YEARS,
         TERMS_TOO_MANY_YEARS},
        {"eight years at double", false, 0, true, 491, 30, 7, 8, 18'000'000, TERMS_OK, TERMS_TOO_MANY_YEARS},
        {"ten years below four times", false, 0, true, 491, 30, 7, 10, 35'999'999, TERMS_TOO_MANY_YEARS,
         TERMS_TOO_MANY_YEARS},
        {"eleven years below 20,000,000", false, 0, true, 391, 30, 7, 11, 19'999'999, TERMS_TOO_MANY_YEARS,
         TERMS_OK},
        {"more than eight times the salary", false, 0, true, 491, 30, 7, 1, 88'000'001, TERMS_OK, TERMS_OK},
        {"eight times is not enough for one year", false, 0, true, 491, 30, 7, 1, 72'000'000,
         TERMS_TOO_FEW_YEARS, TERMS_TOO_FEW_YEARS},
        {"a young player's long deal", false, 0, true, 491, 24, 7, 5, 17'999'999, TERMS_TOO_MANY_YEARS,
         TERMS_TOO_MANY_YEARS},
        {"a young player's long deal at double", false, 0, true, 491, 24, 7, 5, 18'000'000, TERMS_OK,
         TERMS_TOO_MANY_YEARS}, // double the asking salary is 22,000,000
        {"the demand", false, 0, true, 491, 30, 7, 4, 9'000'000, TERMS_OK, TERMS_SALARY_TOO_LOW},
        {"just below the demand", false, 0, true, 491, 30, 7, 4, 8'999'999, TERMS_SALARY_TOO_LOW,
         TERMS_SALARY_TOO_LOW},
        {"the asking salary", false, 0, true, 491, 30, 7, 4, 11'000'000, TERMS_OK, TERMS_OK},
        {"one year more at 80 %", false, 0, true, 491, 30, 7, 5, 7'200'000, TERMS_OK, TERMS_SALARY_TOO_LOW},
        {"one year more below 80 %", false, 0, true, 491, 30, 7, 5, 7'199'999, TERMS_SALARY_TOO_LOW,
         TERMS_SALARY_TOO_LOW},
        {"two years more at 75 %", false, 0, true, 491, 30, 7, 6, 6'750'000, TERMS_OK, TERMS_SALARY_TOO_LOW},
        {"two years more below 75 %", false, 0, true, 491, 30, 7, 6, 6'749'999, TERMS_SALARY_TOO_LOW,
         TERMS_SALARY_TOO_LOW},
        {"one year less at 120 %", false, 0, true, 491, 30, 7, 3, 10'800'000, TERMS_OK, TERMS_SALARY_TOO_LOW},
        {"one year less below 120 %", false, 0, true, 491, 30, 7, 3, 10'799'999, TERMS_SALARY_TOO_LOW,
         TERMS_SALARY_TOO_LOW},
        {"two years less at 140 %", false, 0, true, 491, 30, 7, 2, 12'600'000, TERMS_OK, TERMS_TOO_FEW_YEARS},
        {"two years less below 140 %", false, 0, true, 491, 30, 7, 2, 12'599'999, TERMS_TOO_FEW_YEARS,
         TERMS_TOO_FEW_YEARS},
        {"a negative salary", false, 0, true, 491, 30, 7, 4, -1, TERMS_SALARY_TOO_LOW, TERMS_SALARY_TOO_LOW},
        {"negative years", false, 0, true, 491, 30, 7, -5, 9'000'000, TERMS_TOO_FEW_YEARS,
         TERMS_TOO_FEW_YEARS},
        {"the largest salary", false, 0, true, 491, 30, 7, 4, INT_MAX, TERMS_OK, TERMS_OK},
    };
    // The multiples to keep in mind when changing a row: eight years need 2 x 9,000,000 =
    // 18,000,000, ten years 4 x 9,000,000 = 36,000,000. More than eight times the salary makes
    // even one year acceptable, and the limit itself is excluded: 72,000,000 for one year is still
    // too short.
    for (const Case& c : cases) {
        SetPhase(*league, c.period, c.round);
        // A new player for each row, so that nothing set for one case reaches the next.
        CPlayer player;
        MakePricedPlayer(player, BATTER, c.value);
        player.m_age = static_cast<int16_t>(c.age);
        player.m_experience = static_cast<int16_t>(c.experience);
        const CContractTerms offer = Offer(c.years, c.salary);
        // The case's name is streamed because all rows share these two lines; without it a failure
        // would not tell which row broke.
        EXPECT_EQ(CheckOfferAgainstDemand(player, offer, c.extension), c.demandCheck) << c.what;
        EXPECT_EQ(CheckOfferAgainstAskingContract(player, offer, c.extension), c.askingCheck) << c.what;
    }
}

// Four years are two more than he demands. An experienced player takes that at 75 % of his salary,
// as the six-year rows above show, which would be 5,400,000 here. With three years of experience
// the limit is instead 2 x 7,200,000 = 14,400,000, so 14,399,999 fails on its length and not on
// the money.
TEST(OfferChecks, NewPlayersTakeNoLongDealsBelowDouble) {
    CTestLeague league;
    CPlayer player;
    MakePricedPlayer(player, BATTER, 491);
    player.m_age = 30;
    player.m_experience = 3; // 7,200,000 for 2 years
    EXPECT_EQ(CheckOfferAgainstDemand(player, Offer(4, 14'399'999), true), TERMS_TOO_MANY_YEARS);
    EXPECT_EQ(CheckOfferAgainstDemand(player, Offer(4, 14'400'000), true), TERMS_OK);
}

// Different lengths are made comparable by reducing the new salary: to 90 % for one year of
// difference, 85 % for two and 80 % for three, whether the offer is longer or shorter. The result
// is rounded to hundreds. When the years differ, reaching the pending salary is enough (1,250,000
// x 80 % = 1,000,000), but with equal years the new salary must be higher.
TEST(PendingOffers, BetterOffersWeighYearsAgainstSalary) {
    CTestLeague league;
    // Round 1 is needed for the longer offers. In round 3 or outside free agency the demand check
    // allows one year only at such salaries, and those rows would fail for a reason that has
    // nothing to do with the weighing.
    SetPhase(*league, true, 1);
    struct Case {
        int pendingYears;
        int pendingSalary;
        int years;
        int salary;
        bool better;
    };
    const Case cases[] = {
        {3, 1'000'000, 4, 1'110'000, false}, // 90 %: 999,000
        {3, 1'000'000, 4, 1'120'000, true},  // 1,008,000
        {3, 1'000'000, 1, 1'500'000, true},  // 150 % whatever the years
        {3, 1'000'000, 7, 1'500'000, true},
        {3, 1'000'000, 3, 1'000'001, true},
        {3, 1'000'000, 3, 1'000'000, false},
        {3, 1'000'000, 5, 1'177'000, true}, // 85 %: 1,000,450 -> 1,000,500
        {3, 1'000'000, 5, 1'176'000, false},
        {3, 1'000'000, 2, 1'111'200, true}, // 90 %: 1,000,080 -> 1,000,100
        {3, 1'000'000, 2, 1'111'000, false},
        {3, 1'000'000, 1, 1'176'500, true}, // 85 %: 1,000,025 -> 1,000,000
        {3, 1'000'000, 1, 1'176'000, false},
        {4, 1'000'000, 1, 1'250'000, true}, // 80 %
        {4, 1'000'000, 1, 1'249'000, false},
        {0, 0, 1, 900'000, true},        // no pending offer
        {0, 0, 15, 900'000, false},      // the offer itself fails: past his career
        {3, INT_MAX, 3, INT_MAX, false}, // damaged: no overflow
    };
    CRecordedDraws draws; // the demand's years are drawn (100,000); they do not matter here
    for (const Case& c : cases) {
        CPlayer player;
        MakePricedPlayer(player, BATTER, 180);
        player.m_experience = 0; // demands 100,000: every offer here meets it
        // Set after MakePricedPlayer, so that the pending terms are those of the row. Zero years
        // and zero salary mean that any offer meeting the demand is better.
        player.m_bestOffer.m_years = c.pendingYears;
        player.m_bestOffer.m_salary = c.pendingSalary;
        EXPECT_EQ(IsOfferBetterThanPending(player, Offer(c.years, c.salary)), c.better)
            << c.pendingYears << " x " << c.pendingSalary << " vs " << c.years << " x " << c.salary;
    }
}

// Follows one offer through the free agent's whole decision. In round 2 the order is visible: the
// losing record and the length no longer matter, the salary must exceed 60 % of the demand
// (8,550,000 x 60 % = 5,130,000, with the exact amount refused), and a pending offer must be
// beaten.
TEST(OfferAnswers, FreeAgents) {
    CTestLeague league;
    struct Case {
        const char* what;
        bool period;
        int round;
        int value;
        int experience;
        int years;
        int salary;
        // Zero means that nobody has made an offer yet. A pending 9,000,000 turns down 8,550,000
        // even though that meets the demand in full.
        int pendingSalary;
        // A former organisation is refused at 216,000 and taken at 20,000,000. Two years at
        // 10,000,000 are accepted before this question is reached, while one year at the same
        // salary is not, so the length decides which path the offer takes.
        bool playedHere;
        bool losingTeam;
        int answer;
    };
    // Value 300 with no experience demands 216,000 x 1 outside free agency; value 491
    // demands 8,550,000 x 4 in round 2 and 9,000,000 x 4 in round 1. Character number
    // 1995: a player with a strong wish to win wants a winning team.
    const Case cases[] = {
        {"two years outside free agency", false, 0, 300, 0, 2, 9'999'999, 0, false, false,
         OFFER_TOO_MANY_YEARS},
        {"two years at 10,000,000", false, 0, 300, 0, 2, 10'000'000, 0, false, false, OFFER_ACCEPTED},
        {"the demand", false, 0, 300, 0, 1, 216'000, 0, false, false, OFFER_ACCEPTED},
        {"below the demand", false, 0, 300, 0, 1, 215'999, 0, false, false, OFFER_WANTS_MORE_MONEY},
        {"his old organisation", false, 0, 300, 0, 1, 216'000, 0, true, false, OFFER_WONT_RESIGN},
        {"his old organisation at 20,000,000", false, 0, 300, 0, 1, 20'000'000, 0, true, false,
         OFFER_ACCEPTED},
        {"a losing team in round 1", true, 1, 491, 7, 4, 9'000'000, 0, false, true, OFFER_WANTS_WINNING_TEAM},
        {"a winning team in round 1", true, 1, 491, 7, 4, 9'000'000, 0, false, false, OFFER_ACCEPTED},
        {"a losing team in round 2", true, 2, 491, 7, 1, 5'130'001, 0, false, true, OFFER_ACCEPTED},
        {"above 60 % without a pending offer", true, 2, 491, 7, 1, 5'130'001, 0, false, false,
         OFFER_ACCEPTED},
        {"years are not examined", true, 2, 491, 7, 9, 5'130'001, 0, false, false, OFFER_ACCEPTED},
        {"60 % is not enough", true, 2, 491, 7, 1, 5'130'000, 0, false, false, OFFER_WANTS_MORE_MONEY},
        {"not better than the pending offer", true, 2, 491, 7, 4, 8'550'000, 9'000'000, false, false,
         OFFER_WANTS_MORE_MONEY},
        {"better than the pending offer", true, 2, 491, 7, 4, 9'000'001, 9'000'000, false, false,
         OFFER_ACCEPTED},
        {"three times the demand comes before his old organisation", false, 0, 300, 0, 2, 10'000'000, 0, true,
         false, OFFER_ACCEPTED},
        {"not for one year", false, 0, 300, 0, 1, 10'000'000, 0, true, false, OFFER_WONT_RESIGN},
    };
    for (const Case& c : cases) {
        SetPhase(*league, c.period, c.round);
        CPlayer player;
        MakePricedPlayer(player, BATTER, c.value);
        player.m_age = 30;
        player.m_experience = static_cast<int16_t>(c.experience);
        player.m_desireForWinner = 2; // character number 1995 is odd
        player.m_bestOffer.m_salary = c.pendingSalary;
        // The years stay at 4 in every row, also where the pending salary is 0, so it is the
        // salary that tells those rows apart from a real pending offer.
        player.m_bestOffer.m_years = 4;
        // The club is found by its abbreviation in the teams of his batting history, so this text
        // has to contain the BOS given to the team below.
        player.m_battingHistory[0].SetTeams(c.playedHere ? "LA BOS" : "LA");
        CTeam team;
        team.SetAbbreviation("BOS");
        // Last season's record decides for a free agent, unlike the extension talks, which look at
        // the current wins and losses. An even 81-81 does not count as losing.
        team.m_lastSeasonWins = c.losingTeam ? 70 : 81;
        team.m_lastSeasonLosses = c.losingTeam ? 92 : 81;
        EXPECT_EQ(EvaluateContractOffer(player, team, Offer(c.years, c.salary), false), c.answer) << c.what;
        // Refusals are counted in extension talks only. A free agent who says no must leave the
        // counter at 0, whatever his reason.
        EXPECT_EQ(player.RejectedOffers(), 0) << c.what;
    }
}

// The gates come before the terms: games played, final year, then the number of earlier refusals.
// A salary of 20,000,000 passes all of them, even with nine refusals and three years left.
// Refusing at a gate does not raise the counter, nor does an offer without salary or years;
// refusing real terms does.
TEST(OfferAnswers, ExtensionTalks) {
    CTestLeague league;
    struct Case {
        const char* what;
        // Talks open with the 20th game, unless loyalty is 2 or the salary is large enough to skip
        // the gates.
        int games;
        int loyalty;
        int contractYears;
        // The count changes what happens next. Up to two refusals leave the talks open, the third
        // puts them on a coin, with three or four a coin is flipped before he listens, and from
        // five on they are over without a draw.
        int refusals;
        int years;
        int salary;
        std::vector<int> coins; // scripted CoinFlip results: 1 true, 2 false
        int answer;
        // With a count of 3 and a lost first coin this stays 3, since the offer was never
        // examined. With a won coin and a bad offer it becomes 4.
        int refusalsAfter;
        // The ranges requested from the generator, a 2 for each coin. An empty list proves that no
        // chance was involved. The fifth refusal shows a single 2: the coin before talking is
        // flipped, but the refusal itself ends the talks without another.
        std::vector<int> draws;
    };
    // Demand 9,000,000 x 4.
    const Case cases[] = {
        {"before the 20th game", 19, 1, 1, 0, 4, 9'000'000, {}, OFFER_TOO_EARLY, 0, {}},
        {"a loyal player talks early", 19, 2, 1, 0, 4, 9'000'000, {}, OFFER_ACCEPTED, 0, {}},
        {"not his final year", 40, 1, 2, 1, 4, 9'000'000, {}, OFFER_NOT_FINAL_YEAR, 1, {}},
        {"20,000,000 in the first week", 0, 0, 3, 9, 4, 20'000'000, {}, OFFER_ACCEPTED, 9, {}},
        {"the demand", 40, 1, 1, 0, 4, 9'000'000, {}, OFFER_ACCEPTED, 0, {}},
        {"too little", 40, 1, 1, 0, 4, 8'999'999, {}, OFFER_WANTS_MORE_MONEY, 1, {}},
        {"too few years", 40, 1, 1, 0, 1, 9'000'000, {}, OFFER_WANTS_MORE_YEARS, 1, {}},
        {"too many years", 40, 1, 1, 0, 8, 10'000'000, {}, OFFER_TOO_MANY_YEARS, 1, {}},
        {"nothing offered", 40, 1, 1, 0, 4, 0, {}, OFFER_WANTS_MORE_MONEY, 0, {}},
        {"no years offered", 40, 1, 1, 0, 0, 9'000'000, {}, OFFER_WANTS_MORE_MONEY, 0, {}},
        {"a third refusal risks the talks", 40, 1, 1, 2, 4, 8'999'999, {1}, OFFER_TALKS_BROKEN_OFF, 3, {2}},
        {"a third refusal may pass", 40, 1, 1, 2, 4, 8'999'999, {2}, OFFER_WANTS_MORE_MONEY, 3, {2}},
        {"three refusals: a coin before talking",
         40,
         1,
         1,
         3,
         4,
         9'000'000,
         {1},
         OFFER_TALKS_BROKEN_OFF,
         3,
         {2}},
        {"three refusals: a good offer after the coin",
         40,
         1,
         1,
         3,
         4,
         9'000'000,
         {2},
         OFFER_ACCEPTED,
         3,
         {2}},
        {"three refusals and another", 40, 1, 1, 3, 4, 1'000'000, {2, 2}, OFFER_WANTS_MORE_MONEY, 4, {2, 2}},
        {"a fifth refusal ends the talks", 40, 1, 1, 4, 4, 1'000'000, {2}, OFFER_TALKS_BROKEN_OFF, 5, {2}},
        {"five refusals: over for good", 40, 1, 1, 5, 4, 9'000'000, {}, OFFER_TALKS_BROKEN_OFF, 5, {}},
        {"the count does not wrap", 40, 1, 1, 65535, 4, 9'000'000, {}, OFFER_TALKS_BROKEN_OFF, 65535, {}},
    };
    for (const Case& c : cases) {
        CPlayer player;
        MakeStar(player);
        player.m_loyalty = static_cast<uint8_t>(c.loyalty);
        player.m_contract.m_years = c.contractYears;
        player.RejectedOffers() = static_cast<uint16_t>(c.refusals);
        CTeam team;
        team.m_gamesPlayed = static_cast<uint8_t>(c.games);
        // Half the games are won, so the record is even or one game off. That keeps the wish for a
        // winning team and the market test out of these rows, both of which need a margin above
        // five.
        team.m_wins = static_cast<uint8_t>(c.games / 2);
        team.m_losses = static_cast<uint8_t>(c.games - c.games / 2);

        CRecordedDraws draws;
        // The script is loaded anew for each row and before the call, since the answer uses it up
        // in order: in {2, 2} the first result opens the talks and the second keeps them alive
        // after the refusal.
        randomtest::ScriptResults(c.coins);
        randomtest::SetStrict(true);
        EXPECT_EQ(EvaluateContractOffer(player, team, Offer(c.years, c.salary), true), c.answer) << c.what;
        EXPECT_EQ(player.RejectedOffers(), c.refusalsAfter) << c.what;
        // Has to follow the evaluation, because it collects the ranges that call requested. A
        // correct answer reached with an additional coin would still fail here.
        EXPECT_EQ(randomtest::TakeRequestedRanges(), c.draws) << c.what;
    }
}

// Decides which yardstick applies. A player who tests the market is measured by his asking
// contract unless he also wants to win and his team is ahead by more than five games: 36-30 is
// enough, 35-30 is not. One who wants to win is measured that way when his team is more than five
// games behind.
TEST(OfferAnswers, WhoIsJudgedByHisAskingContract) {
    CTestLeague league;
    struct Case {
        const char* what;
        int loyalty;
        int desire;
        int wins;
        int losses;
        // True where 9,000,000 must be refused, because the asking salary of 11,000,000 applies
        // instead of the demand.
        bool strict;
    };
    // Market number 1953 is odd: with loyalty 0 and value 491 he tests the market;
    // character number 1995 is odd: with desire 2 he wants a winning team.
    const Case cases[] = {
        {"content", 1, 0, 30, 30, false},
        {"tests the market", 0, 0, 30, 30, true},
        {"tests the market, but his team wins", 0, 2, 36, 30, false},
        {"tests the market, his team wins by five only", 0, 2, 35, 30, true},
        {"wants to win, his team loses", 1, 2, 30, 36, true},
        {"wants to win, his team loses by five only", 1, 2, 30, 35, false},
        {"does not care about winning", 1, 0, 30, 36, false},
    };
    for (const Case& c : cases) {
        CPlayer player;
        MakeStar(player);
        player.m_loyalty = static_cast<uint8_t>(c.loyalty);
        player.m_desireForWinner = static_cast<uint8_t>(c.desire);
        CTeam team;
        // Well past the 20 games required, so that the rows with loyalty 0 or 1 reach the terms.
        team.m_gamesPlayed = 60;
        team.m_wins = static_cast<uint8_t>(c.wins);
        team.m_losses = static_cast<uint8_t>(c.losses);
        // The demand satisfies only the lenient check; the asking salary both.
        EXPECT_EQ(EvaluateContractOffer(player, team, Offer(4, 9'000'000), true),
                  c.strict ? OFFER_WANTS_MORE_MONEY : OFFER_ACCEPTED)
            << c.what;
        // Rules out other reasons for the refusal above: the same player and team agree once the
        // salary reaches 11,000,000. A refusal from the first call raises his counter to 1 only,
        // too low to bring a coin into this second one.
        EXPECT_EQ(EvaluateContractOffer(player, team, Offer(4, 11'000'000), true), OFFER_ACCEPTED) << c.what;
    }
}

// Meeting the demand exactly is not enough at 40, as three years would take him to 43. Two years
// bring a different answer: one year less than demanded costs 120 %, or 7,560,000, so 6,300,000 is
// refused for the money.
TEST(OfferAnswers, OldPlayersWontOutlastTheirContracts) {
    CTestLeague league;
    CPlayer player;
    MakeStar(player);
    player.m_age = 40; // demands 6,300,000 x 3
    CTeam team;
    team.m_gamesPlayed = 40;
    EXPECT_EQ(EvaluateContractOffer(player, team, Offer(3, 6'300'000), true), OFFER_WONT_LAST);
    // This reason counts as a refusal like any other, so repeating such offers uses up his
    // patience.
    EXPECT_EQ(player.RejectedOffers(), 1);
    EXPECT_EQ(EvaluateContractOffer(player, team, Offer(2, 6'300'000), true), OFFER_WANTS_MORE_MONEY);
    // As a free agent outside free agency the years fail first.
    EXPECT_EQ(EvaluateContractOffer(player, team, Offer(3, 6'300'000), false), OFFER_TOO_MANY_YEARS);
}

// The highest value that qualifies depends on the role: 158 for role 2, 198 for role 3 and 264 for
// role 1, for batters and for an unexpected role such as 7. A single inning, third of an inning or
// at-bat this season disqualifies him even with a value of 100.
TEST(MinorLeagueContracts, UnusedPlayersBelowTheirRolesLine) {
    struct Case {
        int role; // 0 batter
        int value;
        int innings;
        int thirds;
        int atBats;
        bool qualifies;
    };
    const Case cases[] = {
        {2, 158, 0, 0, 0, true},  {2, 159, 0, 0, 0, false}, {3, 198, 0, 0, 0, true},
        {3, 199, 0, 0, 0, false}, {1, 264, 0, 0, 0, true},  {1, 265, 0, 0, 0, false},
        {0, 264, 0, 0, 0, true},  {0, 265, 0, 0, 0, false}, {2, 100, 1, 0, 0, false},
        {2, 100, 0, 1, 0, false}, {0, 100, 0, 0, 1, false}, {7, 264, 0, 0, 0, true},
        {0, -1, 0, 0, 0, false}, // stored as 65,535
    };
    for (const Case& c : cases) {
        CPlayer player;
        // Role 0 describes a batter here, so flag, role and position are all derived from it and
        // cannot contradict each other.
        player.m_isPitcher = c.role != 0 ? 1 : 0;
        player.m_pitcherRole = static_cast<uint8_t>(c.role);
        player.m_position = static_cast<int16_t>(c.role != 0 ? 1 : 5);
        // The cast keeps the bits of -1, which read back unsigned are 65,535. That lies above
        // every line, so a damaged value does not qualify.
        player.m_overallValues[0] = static_cast<int16_t>(c.value);
        player.m_seasonPitching.m_innings = static_cast<uint16_t>(c.innings);
        player.m_seasonPitching.m_thirds = static_cast<uint16_t>(c.thirds);
        player.m_seasonBatting.m_atBats = static_cast<uint16_t>(c.atBats);
        EXPECT_EQ(QualifiesForMinorLeagueContract(player), c.qualifies)
            << "role " << c.role << " value " << c.value;
    }
}

// The fixed dates are part of the expected results. Age 50 and birth year 1950 add up to the 2000
// from which the years table counts, so changing them here moves the remainders and with them the
// contract lengths.
CCoach MakeCoach(int type, int experience, int birthDay) {
    CCoach coach;
    coach.m_type = type;
    coach.m_experience = experience;
    coach.m_age = 50;
    coach.m_birthYear = 1950;
    coach.m_birthMonth = 6;
    coach.m_birthDay = birthDay;
    return coach;
}

// The years depend on experience and on a remainder of c. Up to 5 the rows fit 2 + c mod 2, from
// 10 to 14 they fit 3 + c mod 2, and from 15 to 19 they fit 1 + c mod 3: birthday 12 gives c =
// 1988, remainder 2 and thus 3 years. From 20 on both rows give 2.
TEST(CoachDemands, YearsAndSalary) {
    struct YearsCase {
        int experience;
        int birthDay; // c = 2000 - birthday
        int years;
    };
    const YearsCase yearsCases[] = {
        {5, 10, 2},  {5, 11, 3},  {-1, 11, 3}, {10, 10, 3}, {14, 11, 4},
        {15, 10, 2}, {19, 11, 1}, {17, 12, 3}, {20, 11, 2}, {40, 10, 2},
    };
    for (const YearsCase& c : yearsCases)
        EXPECT_EQ(ComputeCoachContractYears(MakeCoach(1, c.experience, c.birthDay)), c.years)
            << "experience " << c.experience << " birthday " << c.birthDay;
    // Damaged dates: no overflow, a defined remainder.
    CCoach damaged = MakeCoach(1, 5, INT_MIN);
    damaged.m_age = INT_MAX;
    damaged.m_birthYear = INT_MAX;
    EXPECT_EQ(ComputeCoachContractYears(damaged), 2);

    struct SalaryCase {
        int type;
        int first;  // hitting / pitching / scouting of hitters / developing hitters
        int second; // scouting of pitchers / developing pitchers
        int salary;
    };
    // The rows fit 100,000 plus 40,000 per point of a single skill, or 20,000 per point of two
    // skills together. Skill 5 gives 300,000; scouting skills of 0 and 99 become 1 and 10 and give
    // 100,000 + 11 x 20,000 = 320,000.
    const SalaryCase salaryCases[] = {
        {COACH_TYPE_HITTING, 5, 0, 300'000},
        {COACH_TYPE_PITCHING, 10, 0, 500'000},
        {COACH_TYPE_SCOUT, 4, 6, 300'000},
        {COACH_TYPE_MINORS_MANAGER, 3, 3, 220'000},
        {9, 3, 3, 220'000},                              // any other type: the minors formula
        {COACH_TYPE_HITTING, 2'000'000'000, 0, 500'000}, // skills are kept to 1..10
        {COACH_TYPE_PITCHING, -3, 0, 140'000},
        {COACH_TYPE_SCOUT, 0, 99, 320'000},
    };
    for (const SalaryCase& c : salaryCases) {
        CCoach coach = MakeCoach(c.type, 5, 10);
        // The first skill goes into four fields at once, and the coach's type selects which of
        // them is priced. That lets one table serve all types.
        coach.m_hittingCoach = c.first;
        coach.m_pitchingCoach = c.first;
        coach.m_scoutHitting = c.first;
        coach.m_scoutPitching = c.second;
        coach.m_developHitting = c.first;
        coach.m_developPitching = c.second;
        EXPECT_EQ(ComputeCoachSalaryDemand(coach), c.salary) << "type " << c.type << " skill " << c.first;
    }
}

// Preference first, then the dislike, then the terms. The salary steps are those of the 300,000
// demand: 80 % or 240,000 for a year more, 120 % or 360,000 for a year less, 130 % or 390,000 for
// two less. Above five times the demand the length stops mattering.
TEST(CoachAnswers, LadderAndWorkPreferences) {
    CTestLeague league;
    struct Case {
        const char* what;
        int preference;
        // An overall of 11 combined with k mod 3 = 1 produces the dislike; at 10 the same team is
        // accepted. Team 1 gives k = 1945, which is odd with remainder 1, and team 2 gives 1944,
        // which is even with remainder 0.
        int overall;
        int teamNumber; // k = 1946 - team number: 1 gives an odd k with k mod 3 = 1
        int market;
        int years;
        int salary;
        int answer;
    };
    // A hitting coach of skill 5: 300,000 for 2 years.
    const Case cases[] = {
        {"money: seven years by salary", 2, 10, 2, 5, 7, 225'000, COACH_OFFER_ACCEPTED},
        {"money: nine years by salary", 2, 10, 2, 5, 9, 225'000, COACH_OFFER_ACCEPTED},
        {"money: nine years below 75 %", 2, 10, 2, 5, 9, 224'900, COACH_OFFER_WANTS_MORE_MONEY},
        {"money: ten years", 2, 10, 2, 5, 10, 225'000, COACH_OFFER_TOO_MANY_YEARS},
        {"doesn't care: seven years", 1, 10, 2, 5, 7, 225'000, COACH_OFFER_TOO_MANY_YEARS},
        {"doesn't care: six years", 1, 10, 2, 5, 6, 225'000, COACH_OFFER_ACCEPTED},
        {"a rich offer beats the years", 1, 10, 2, 5, 10, 1'500'001, COACH_OFFER_ACCEPTED},
        {"the demand", 1, 10, 2, 5, 2, 300'000, COACH_OFFER_ACCEPTED},
        {"below the demand", 1, 10, 2, 5, 2, 299'999, COACH_OFFER_WANTS_MORE_MONEY},
        {"a year more at 80 %", 1, 10, 2, 5, 3, 240'000, COACH_OFFER_ACCEPTED},
        {"a year more below 80 %", 1, 10, 2, 5, 3, 239'999, COACH_OFFER_WANTS_MORE_MONEY},
        {"a year less at 120 %", 1, 10, 2, 5, 1, 360'000, COACH_OFFER_ACCEPTED},
        {"a year less below 120 %", 1, 10, 2, 5, 1, 359'999, COACH_OFFER_WANTS_MORE_MONEY},
        {"two years less at 130 %", 1, 10, 2, 5, 0, 390'000, COACH_OFFER_ACCEPTED},
        {"dislikes the organisation", 1, 11, 1, 5, 2, 300'000, COACH_OFFER_DISLIKES_ORGANIZATION},
        {"likes another organisation", 1, 11, 2, 5, 2, 300'000, COACH_OFFER_ACCEPTED},
        {"winning: a small market", 3, 10, 1, 4, 2, 300'000, COACH_OFFER_WANTS_WINNING_ORGANIZATION},
        {"winning: a market of 5", 3, 10, 1, 5, 2, 300'000, COACH_OFFER_ACCEPTED},
        {"winning: then the dislike", 3, 11, 1, 5, 2, 300'000, COACH_OFFER_DISLIKES_ORGANIZATION},
        {"winning: an even k", 3, 10, 2, 1, 2, 300'000, COACH_OFFER_ACCEPTED},
        {"challenge: a large market", 4, 10, 2, 7, 2, 300'000, COACH_OFFER_WANTS_SMALLER_ORGANIZATION},
        {"challenge: a market of 6", 4, 10, 2, 6, 2, 300'000, COACH_OFFER_ACCEPTED},
        {"no preference at all", 0, 10, 2, 5, 2, 2'000'000, COACH_OFFER_WANTS_MORE_MONEY},
    };
    for (const Case& c : cases) {
        CCoach coach = MakeCoach(COACH_TYPE_HITTING, 5, 10);
        coach.m_hittingCoach = 5;
        coach.m_workPreference = c.preference;
        coach.m_overall = c.overall;
        CTeam team;
        team.m_number = static_cast<uint8_t>(c.teamNumber);
        team.m_marketSize = static_cast<uint8_t>(c.market);
        // Salary comes before years in this call, the reverse of Offer(years, salary). Both are
        // integers, so swapping them would compile.
        EXPECT_EQ(EvaluateCoachOffer(coach, team, c.salary, c.years), c.answer) << c.what;
    }
}

// One coach and one team are changed step by step, so the order of the blocks matters: each starts
// from the round, preference and terms the previous one left behind.
TEST(CoachAnswers, HiringRoundsAndPendingTerms) {
    CTestLeague league;
    CCoach coach = MakeCoach(COACH_TYPE_HITTING, 5, 10);
    coach.m_hittingCoach = 5; // 300,000 x 2
    coach.m_workPreference = 3;
    CTeam team;
    team.m_number = 1; // k odd
    // A market of 4 is one below what a coach with preference 3 accepts when k is odd, so this
    // team is refused wherever the preference is consulted.
    team.m_marketSize = 4;

    // Outside hiring the preference decides; in rounds 2..5 the ladder alone, with 7 years.
    EXPECT_EQ(EvaluateCoachOffer(coach, team, 300'000, 2), COACH_OFFER_WANTS_WINNING_ORGANIZATION);
    league->m_isCoachHiringPeriod = 1;
    league->m_coachHiringRound = 1;
    EXPECT_EQ(EvaluateCoachOffer(coach, team, 300'000, 2), COACH_OFFER_WANTS_WINNING_ORGANIZATION);
    // The first and last of the rounds in which the preference is ignored.
    for (int round : {2, 5}) {
        league->m_coachHiringRound = round;
        EXPECT_EQ(EvaluateCoachOffer(coach, team, 300'000, 2), COACH_OFFER_ACCEPTED);
        coach.m_workPreference = 2; // no 10-year allowance in these rounds
        // Preference 2 accepted nine years at 225,000 in the test above, so refusing eight at
        // 300,000 can only come from the round.
        EXPECT_EQ(EvaluateCoachOffer(coach, team, 300'000, 8), COACH_OFFER_TOO_MANY_YEARS);
        // Back to 3, so that the next pass again starts with a coach who would refuse this team by
        // preference.
        coach.m_workPreference = 3;
    }

    // During hiring a first offer above 50,000 is judged against no salary and one year.
    EXPECT_EQ(EvaluateCoachOffer(coach, team, 50'001, 1), COACH_OFFER_ACCEPTED);
    // The limit is exclusive: 50,000 itself is refused, one more is accepted.
    EXPECT_EQ(EvaluateCoachOffer(coach, team, 50'000, 1), COACH_OFFER_WANTS_MORE_MONEY);
    // A pending offer or his current terms must be matched.
    coach.m_salary = 400'000;
    coach.m_contractYears = 3;
    EXPECT_EQ(EvaluateCoachOffer(coach, team, 400'000, 3), COACH_OFFER_ACCEPTED);
    // With the three years matched, a single unit less is refused, although 399,999 is well above
    // his usual 300,000.
    EXPECT_EQ(EvaluateCoachOffer(coach, team, 399'999, 3), COACH_OFFER_WANTS_MORE_MONEY);

    // Damaged terms give an answer.
    coach.m_salary = INT_MAX;
    // The distance from 2 years to INT_MIN does not fit in 32 bits, so comparing the lengths must
    // not subtract them as plain int.
    coach.m_contractYears = INT_MIN;
    EXPECT_EQ(EvaluateCoachOffer(coach, team, INT_MAX, 2), COACH_OFFER_ACCEPTED);
    EXPECT_EQ(EvaluateCoachOffer(coach, team, 1'000'000, INT_MAX), COACH_OFFER_TOO_MANY_YEARS);
}

} // namespace
