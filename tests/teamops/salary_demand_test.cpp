// Salary demands, asking contracts and the negotiating traits of players.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "contract_players.h"
#include "league/Team.h"
#include "support/LeagueFixtures.h"
#include "teamops/contracts.h"

namespace {

using namespace contracttest;

// Birth dates that give the character number N (birth year + month - day + age) or the
// market number M (birth year - age + day + month), the rest kept.
void SetCharacterNumber(CPlayer& player, int n) {
    // Solving N = year + month - day + age for the year means age, birth month and birthday must
    // be set first; changing one of them later moves N. With month 3, day 20, age 27 and N = 12
    // the year becomes 12 - 3 + 20 - 27 = 2, and 2 + 3 - 20 + 27 gives 12 back.
    player.m_birthYear = static_cast<int16_t>(n - player.m_birthMonth + player.m_birthDay - player.m_age);
}
// This writes the same birth year as SetCharacterNumber, so a test can fix one of the two numbers
// at a time, and again age, month and day come first. M = 16 at age 27, born on day 20 of month 3,
// gives 16 + 27 - 20 - 3 = 20.
void SetMarketNumber(CPlayer& player, int m) {
    player.m_birthYear = static_cast<int16_t>(m + player.m_age - player.m_birthDay - player.m_birthMonth);
}

TEST(SalaryDemand, LaddersByKindAndValue) {
    CTestLeague league;
    CRecordedDraws draws;
    // An extension demand without a current salary is the ladder's salary x 0.9 at age 28
    // and 7 years' experience, whatever the phase.
    struct Case {
        int kind;
        int value;
        int salary;
    };
    // Most rows sit in pairs on both sides of a step of the ladder. The reliever and closer rows
    // carry a further factor, so their salary is ladder x 0.6 or x 0.75, then x 0.9: 4,700,000
    // becomes 2,538,000 and 3,000,000 becomes 2,025,000.
    const Case cases[] = {
        {BATTER, 491, 9'000'000},
        {BATTER, 490, 8'100'000}, // 10,000,000 / 9,000,000
        {BATTER, 336, 1'800'000},
        {BATTER, 326, 1'800'000}, // both rows 2,000,000
        {BATTER, 325, 1'440'000},
        {BATTER, 196, 144'000}, // 160,000
        {BATTER, 195, 126'000}, // otherwise 140,000
        {STARTER, 500, 9'000'000},
        {STARTER, 499, 8'550'000},         // 10,000,000 / 9,500,000
        {MIDDLE_RELIEVER, 313, 2'700'000}, // 5,000,000 x 0.6 x 0.9
        {MIDDLE_RELIEVER, 312, 2'538'000}, // not above 312.0: 4,700,000
        {CLOSER, 361, 2'902'500},          // 4,300,000 x 0.75 x 0.9
        {CLOSER, 349, 2'700'000},          // above 348.75: 4,000,000
        {CLOSER, 348, 2'025'000},          // 3,000,000
    };
    for (const Case& c : cases) {
        CPlayer player;
        MakePricedPlayer(player, c.kind, c.value);
        const CContractTerms demand = ComputeSalaryDemand(player, true);
        EXPECT_EQ(demand.m_salary, c.salary) << "kind " << c.kind << " value " << c.value;
        EXPECT_EQ(demand.m_isBigLeague, 1);
        EXPECT_EQ(demand.m_isMinorLeague, 0);
        EXPECT_EQ(demand.m_offeringTeam, 0);
    }
    // The years of the two demands below 300,000 were drawn.
    EXPECT_EQ(randomtest::TakeRequestedRanges(), (std::vector<int>{2, 2}));
}

TEST(SalaryDemand, RefreshesTheOverallValueFirst) {
    CTestLeague league;
    CPlayer player;
    MakePricedPlayer(player, BATTER, 491);
    // If the demand were priced from this stored entry, it would land far down the ladder. The
    // 9,000,000 below needs the value worked out again from the ratings, and the next check shows
    // that the call also writes the 491 back into the player.
    player.m_overallValues[0] = 100; // stale
    EXPECT_EQ(ComputeSalaryDemand(player, true).m_salary, 9'000'000);
    EXPECT_EQ(StoredValue(player), 491);
}

// The rows give the experience factors on 6,000,000 x 0.9: 0.6 up to 2 years, with negative counts
// treated alike, 0.8 for 3 and 4, 1.0 for 5 to 10 and 1.2 for 11. Age 36 multiplies by 0.7 on top,
// while 35 does not: 6,000,000 x 1.2 x 0.9 x 0.7 = 4,536,000.
TEST(SalaryDemand, ExperienceAndAgeFactorsRoundEachStep) {
    CTestLeague league;
    struct Case {
        int experience;
        int age;
        int salary;
    };
    // Base 6,000,000 (value 421).
    const Case cases[] = {
        {2, 28, 3'240'000}, {0, 28, 3'240'000}, {-3, 28, 3'240'000}, {3, 28, 4'320'000},
        {4, 28, 4'320'000}, {5, 28, 5'400'000}, {10, 28, 5'400'000}, {11, 28, 6'480'000},
        {7, 35, 5'400'000}, {7, 36, 3'780'000}, {11, 36, 4'536'000},
    };
    for (const Case& c : cases) {
        CPlayer player;
        MakePricedPlayer(player, BATTER, 421);
        player.m_experience = static_cast<int16_t>(c.experience);
        player.m_age = static_cast<int16_t>(c.age);
        EXPECT_EQ(ComputeSalaryDemand(player, true).m_salary, c.salary)
            << "experience " << c.experience << " age " << c.age;
    }
}

TEST(SalaryDemand, RookieOutsideFreeAgencySignsForOneYear) {
    CTestLeague league;
    CRecordedDraws draws;
    CPlayer player;
    // Value 300 puts the salary on different sides of 300,000 before and after the league phase
    // factor, so the test can tell which of the two figures decides whether the years are drawn.
    MakePricedPlayer(player, BATTER, 300);
    player.m_experience = 0;
    // 1,000,000 x 0.6 x 0.9 = 540,000, then x 0.4.
    const CContractTerms demand = ComputeSalaryDemand(player, false);
    EXPECT_EQ(demand.m_salary, 216'000);
    EXPECT_EQ(demand.m_years, 1);
    // The years were decided at 540,000: no draw, though the result is below 300,000.
    EXPECT_TRUE(randomtest::TakeRequestedRanges().empty());
}

// Expected years are a base plus the birthday's extra year. At 13 years' experience and value 320,
// age 37 gives (37 + 9) mod 3 = 1 and so 1 + 1 = 2, while age 38 gives 47 mod 3 = 2 and stays at
// 1. Change the fixture's birthday and the expected years shift with it.
TEST(SalaryDemand, YearsByExperienceAgeAndValue) {
    CTestLeague league;
    SetPhase(*league, true, 3); // salary x 0.85, years kept, no long deal
    struct Case {
        int experience;
        int age;
        int value;
        int years;
    };
    // Birthday 9: one more year at ages 28, 31, 34, 37 (age + birthday mod 3 = 1).
    const Case cases[] = {
        {5, 28, 410, 5},  {5, 30, 410, 4},  {5, 35, 410, 3},  {5, 30, 400, 3},  {3, 30, 410, 2},
        {0, 30, 300, 2},  {7, 30, 300, 3},  {12, 35, 410, 3}, {12, 34, 390, 4}, {13, 34, 390, 4},
        {13, 36, 390, 3}, {13, 37, 380, 3}, {13, 37, 320, 2}, {13, 38, 320, 1}, {13, 37, 350, 3},
        {13, 38, 350, 2}, {13, 30, 350, 2}, {13, 28, 420, 5},
    };
    for (const Case& c : cases) {
        CPlayer player;
        MakePricedPlayer(player, BATTER, c.value);
        player.m_experience = static_cast<int16_t>(c.experience);
        player.m_age = static_cast<int16_t>(c.age);
        EXPECT_EQ(ComputeSalaryDemand(player, false).m_years, c.years)
            << "experience " << c.experience << " age " << c.age << " value " << c.value;
    }
}

// A long deal needs the right phase or an extension, an age in the prime range, a salary of at
// least 4,500,000 and an odd sum of age and birth month. Age 31 passes with 31 + 4 = 35 and gets 6
// years, then one more because 31 + 9 = 40 leaves 1 when divided by 3. The round 2 row still asks
// 8,550,000, so it is the round that rules the long deal out there.
TEST(SalaryDemand, LongDealsForPrimeStarsInRoundOneOrExtensions) {
    CTestLeague league;
    struct Case {
        bool period;
        int round;
        bool extension;
        int age;
        int value;
        int years;
    };
    // Value 491 asks 9,000,000 (value 400: 3,600,000); birth month 4, birthday 9.
    const Case cases[] = {
        {false, 0, true, 29, 491, 6}, // 29 + 4 odd; 29 + 9 mod 3 = 2: no extra year
        {false, 0, true, 31, 491, 7}, // 31 + 9 mod 3 = 1
        {false, 0, true, 28, 491, 5}, // 28 + 4 even: the ordinary 4 + 1
        {false, 0, true, 33, 491, 4}, // too old
        {false, 0, true, 24, 491, 4}, // too young (24 + 9 mod 3 = 0)
        {false, 0, true, 29, 400, 3}, // below 4,500,000
        {true, 1, false, 29, 491, 6}, // the first round of free agency
        {true, 2, false, 29, 491, 4}, // not the second
    };
    for (const Case& c : cases) {
        SetPhase(*league, c.period, c.round);
        CPlayer player;
        MakePricedPlayer(player, BATTER, c.value);
        player.m_age = static_cast<int16_t>(c.age);
        EXPECT_EQ(ComputeSalaryDemand(player, c.extension).m_years, c.years)
            << "round " << c.round << " age " << c.age << " value " << c.value;
    }
}

// Outside the period the salary is multiplied by 0.4 and the years fall to 1, whatever the round
// says. Inside it, round 1 keeps the full terms, round 2 takes x 0.95 and round 3 x 0.85. From
// round 4 a one-year deal remains, at x 0.6 for the 9,000,000 player and x 0.5 for the 1,800,000
// one. Rounds of zero or below leave the terms alone.
TEST(SalaryDemand, LeaguePhaseShapesNewContracts) {
    CTestLeague league;
    struct Case {
        bool period;
        int round;
        int yearsUnsigned;
        int value;
        int years;
        int salary;
    };
    // Value 491: 9,000,000 for 5 years before the phase; value 340: 1,800,000 for 3.
    const Case cases[] = {
        {false, 0, 0, 491, 1, 3'600'000}, {false, 4, 0, 491, 1, 3'600'000}, {true, 1, 0, 491, 5, 9'000'000},
        {true, 1, 1, 491, 5, 3'600'000},  {true, 2, 1, 491, 5, 8'550'000},  {true, 3, 0, 491, 5, 7'650'000},
        {true, 4, 0, 491, 1, 5'400'000},  {true, 9, 0, 491, 1, 5'400'000},  {true, 4, 0, 340, 1, 900'000},
        {true, 0, 0, 491, 5, 9'000'000},  {true, -2, 0, 491, 5, 9'000'000},
    };
    for (const Case& c : cases) {
        SetPhase(*league, c.period, c.round);
        CPlayer player;
        MakePricedPlayer(player, BATTER, c.value);
        // Unsigned years matter in round 1, where they cut 9,000,000 to 3,600,000 but keep the 5
        // years. The round 2 row also has one such year and still gets the plain 8,550,000.
        player.m_draftPoolYears = static_cast<int16_t>(c.yearsUnsigned);
        const CContractTerms demand = ComputeSalaryDemand(player, false);
        EXPECT_EQ(demand.m_years, c.years) << "round " << c.round << " value " << c.value;
        EXPECT_EQ(demand.m_salary, c.salary) << "round " << c.round << " value " << c.value;
    }
}

TEST(SalaryDemand, CheapPlayersDrawTheirYearsAndKeepTheFloor) {
    CTestLeague league;
    SetPhase(*league, true, 2);
    CRecordedDraws draws;
    CPlayer player;
    MakePricedPlayer(player, BATTER, 180);
    player.m_experience = 0; // 140,000 x 0.6 x 0.9 = 75,600: the floor of 100,000

    // The scripted results are used up in order, one for each demand below, and each becomes the
    // number of years directly.
    randomtest::ScriptResults({2, 1});
    EXPECT_EQ(ComputeSalaryDemand(player, false).m_years, 2);
    const CContractTerms second = ComputeSalaryDemand(player, false);
    EXPECT_EQ(second.m_years, 1);
    EXPECT_EQ(second.m_salary, 100'000); // 95,000 raised again after the phase
    EXPECT_EQ(randomtest::TakeRequestedRanges(), (std::vector<int>{2, 2}));

    // Above 300,000 nothing is drawn.
    MakePricedPlayer(player, BATTER, 300);
    // Empties the recorder once the player is built, so the check below sees nothing but draws
    // made by the demand itself.
    randomtest::TakeRequestedRanges();
    ComputeSalaryDemand(player, false);
    EXPECT_TRUE(randomtest::TakeRequestedRanges().empty());
}

// The current salary replaces the demand when it is higher and the player is younger than 36, even
// past the 10,000,000 cap. At 36 the 12,000,000 is ignored and the age factor applies. A negative
// current salary is simply lower than the demand.
TEST(SalaryDemand, ExtensionKeepsAHigherSalaryBefore36) {
    CTestLeague league;
    struct Case {
        int age;
        int current;
        int salary;
    };
    const Case cases[] = {
        {30, 12'000'000, 12'000'000},                             // above the cap too
        {35, 9'500'000, 9'500'000},   {30, 8'000'000, 9'000'000}, // lower: the demand
        {36, 12'000'000, 6'300'000},                              // 10,000,000 x 0.7 x 0.9
        {30, INT_MAX, INT_MAX}, // a damaged record keeps its figure, nothing overflows
        {30, -5, 9'000'000},
    };
    for (const Case& c : cases) {
        CPlayer player;
        MakePricedPlayer(player, BATTER, 491);
        player.m_age = static_cast<int16_t>(c.age);
        player.m_contract.m_salary = c.current;
        EXPECT_EQ(ComputeSalaryDemand(player, true).m_salary, c.salary) << "age " << c.age;
        // Only an extension keeps it.
        EXPECT_LE(ComputeSalaryDemand(player, false).m_salary, 10'000'000);
    }
}

TEST(AskingContract, MarkupByBandAndCharacter) {
    CTestLeague league;
    struct Case {
        int value;
        int experience;
        int n; // character number
        int salary;
    };
    // The remainder of N picks the markup, and its size depends on the demand. 1992 leaves 0 when
    // divided by 6, so 100,000 grows by half, 3,600,000 by 1,000,000 and 10,000,000 by 40 %. The
    // row with -5 must act like remainder 1, although -5 % 6 is -5 in C++.
    const Case cases[] = {
        // Demand 100,000: +50 % .. +100 % by N mod 6.
        {180, 0, 1992, 150'000},
        {180, 0, 1993, 160'000},
        {180, 0, 1997, 200'000},
        {180, 0, -5, 160'000}, // odd dates: a non-negative remainder, 1
        // Demand 702,000 rounds to 700,000; the band goes by N mod 3.
        {306, 2, 1992, 1'200'000},
        {306, 2, 1993, 1'000'000},
        {306, 2, 1994, 1'000'000},
        // Demand 3,600,000.
        {391, 7, 1992, 4'600'000},
        {391, 7, 1994, 5'100'000},
        {391, 7, 1995, 3'800'000},
        {391, 7, 1997, 4'350'000},
        // Demand 10,000,000: no cap after the markup.
        {491, 11, 1992, 14'000'000},
        {491, 11, 1996, 11'000'000},
        {491, 11, 1997, 10'500'000},
    };
    for (const Case& c : cases) {
        CPlayer player;
        MakePricedPlayer(player, BATTER, c.value);
        player.m_experience = static_cast<int16_t>(c.experience);
        // Must follow MakePricedPlayer, because the birth year is worked out from the age, month
        // and day the player has at this moment.
        SetCharacterNumber(player, c.n);
        const CContractTerms demand = ComputeSalaryDemand(player, true);
        const CContractTerms asking = ComputeAskingContract(player, true);
        EXPECT_EQ(asking.m_salary, c.salary) << "value " << c.value << " N " << c.n;
        if (demand.m_salary >= 300'000) { // else the years are drawn anew
            EXPECT_EQ(asking.m_years, demand.m_years);
        }
        EXPECT_EQ(asking.m_isBigLeague, 1);
    }
}

TEST(AskingContract, BoundsOfTheMarkup) {
    CTestLeague league;
    // Six consecutive numbers starting at 1992 = 6 x 332 run through each remainder of 6, and so
    // of 3 as well, which covers the whole range of markups for both players.
    for (int n = 1992; n < 1998; ++n) {
        CPlayer cheap;
        MakePricedPlayer(cheap, BATTER, 180);
        cheap.m_experience = 0;
        SetCharacterNumber(cheap, n);
        // Asserted rather than expected, since the 150,000 bound means something just when the
        // demand stands exactly on the floor: 140,000 x 0.6 x 0.9 = 75,600, raised to 100,000.
        ASSERT_EQ(ComputeSalaryDemand(cheap, true).m_salary, 100'000);
        EXPECT_GE(ComputeAskingContract(cheap, true).m_salary, 150'000);

        CPlayer star;
        MakePricedPlayer(star, BATTER, 491);
        star.m_experience = 11;
        SetCharacterNumber(star, n);
        // Eleven years' experience would give 10,000,000 x 1.2 x 0.9 = 10,800,000, so the demand
        // rests on its cap. The largest markup of 40 % then sets the bound of 14,000,000.
        ASSERT_EQ(ComputeSalaryDemand(star, true).m_salary, 10'000'000);
        EXPECT_LE(ComputeAskingContract(star, true).m_salary, 14'000'000);
    }
    // An absurd salary kept by an extension stays inside int32.
    CPlayer player;
    MakePricedPlayer(player, BATTER, 491);
    // The extension keeps this salary as the demand, and the markup would carry it past the int32
    // range. The asking salary has to stop at INT_MAX instead of wrapping to a negative number.
    player.m_contract.m_salary = INT_MAX - 5;
    EXPECT_EQ(ComputeAskingContract(player, true).m_salary, INT_MAX);
}

TEST(PlayerTraits, NegotiationMoodAndWishToWin) {
    struct Case {
        int n;
        int mood;
        bool wantsWinnerAverage; // desire 1
        bool wantsWinnerStrong;  // desire 2
    };
    // In these rows the mood and desire 1 go by N mod 5: 2 waits, 3 names the demand, 1 and 4 name
    // the asking contract, and 1 also wants a winner. Desire 2 goes by odd N. With a non-negative
    // remainder -3 mod 5 is 2, so -3 waits just as 12 does.
    const Case cases[] = {
        {12, NEGOTIATION_WAITS_FOR_OFFER, false, false},
        {13, NEGOTIATION_NAMES_DEMAND, false, true},
        {14, NEGOTIATION_NAMES_ASKING_CONTRACT, false, false},
        {11, NEGOTIATION_NAMES_ASKING_CONTRACT, true, true},
        {16, NEGOTIATION_NAMES_ASKING_CONTRACT, true, false},
        // Birth year 0 and the like: remainders stay non-negative.
        {-3, NEGOTIATION_WAITS_FOR_OFFER, false, true},
        {-7, NEGOTIATION_NAMES_DEMAND, false, true},
        {-4, NEGOTIATION_NAMES_ASKING_CONTRACT, true, false},
    };
    for (const Case& c : cases) {
        CPlayer player;
        player.m_age = 27;
        player.m_birthMonth = 3;
        player.m_birthDay = 20;
        SetCharacterNumber(player, c.n);
        EXPECT_EQ(GetPlayerNegotiationMood(player), c.mood) << "N " << c.n;
        player.m_desireForWinner = 0;
        EXPECT_FALSE(PlayerWantsWinningTeam(player)) << "N " << c.n;
        player.m_desireForWinner = 1;
        EXPECT_EQ(PlayerWantsWinningTeam(player), c.wantsWinnerAverage) << "N " << c.n;
        player.m_desireForWinner = 2;
        EXPECT_EQ(PlayerWantsWinningTeam(player), c.wantsWinnerStrong) << "N " << c.n;
        // A desire outside 0 to 2 counts as no wish, also for N = 11, where both desires 1 and 2
        // say yes.
        player.m_desireForWinner = 7;
        EXPECT_FALSE(PlayerWantsWinningTeam(player)) << "N " << c.n;
    }
}

TEST(PlayerTraits, WishToTestTheMarket) {
    CTestLeague league;
    struct Case {
        int loyalty;
        int value;
        int m;
        bool tests;
    };
    // With loyalty 0 the parity of M decides and turns round between values 409 and 410: an even M
    // tests the market at 409, an odd one at 410. The row with -3 matters because -3 % 2 is -1 in
    // C++, so a comparison with 1 would miss it.
    const Case cases[] = {
        {2, 300, 16, true}, {2, 300, 17, false}, {2, 300, 1, true},  {1, 300, 7, true},
        {1, 300, 8, false}, {0, 409, 4, true},   {0, 409, 5, false}, {0, 410, 5, true},
        {0, 410, 4, false}, {0, 409, -2, true},  {0, 410, -3, true}, {3, 409, 4, false},
    };
    for (const Case& c : cases) {
        CPlayer player;
        player.m_age = 27;
        player.m_birthMonth = 3;
        player.m_birthDay = 20;
        player.m_loyalty = static_cast<uint8_t>(c.loyalty);
        // Stored directly, with no ratings behind it. The trait goes by this entry as it stands,
        // unlike ComputeSalaryDemand, which refreshes it first.
        player.m_overallValues[0] = static_cast<int16_t>(c.value);
        SetMarketNumber(player, c.m);
        league->m_isFreeAgencyPeriod = 0;
        EXPECT_EQ(PlayerWantsToTestMarket(player), c.tests) << "loyalty " << c.loyalty << " M " << c.m;
        // During the free agency period the answer is no for each row, including those that were
        // true a moment ago.
        league->m_isFreeAgencyPeriod = 1;
        EXPECT_FALSE(PlayerWantsToTestMarket(player));
    }
}

TEST(PlayerTraits, PlayedForTeamEarlierReadsThisSeasonsTeams) {
    struct Case {
        const char* teams; // of the first free history row; null: no free row
        const char* abbreviation;
        bool pitcher;
        bool played;
    };
    // The long strings test the edge of the batting field: "AAA BBB CCC DDD" fills its 15
    // characters and leaves no room for a terminator, so the search must stop at the field's size.
    // The 18 characters of the pitching row fit in its 19.
    const Case cases[] = {
        {"NY BOS", "BOS", false, true},
        {"NY BOS", "bos", false, true},
        {"ny bos", "BOS", false, true},
        {"NYY", "NY", false, true}, // a substring counts
        {"NY", "NYY", false, false},
        {"", "NY", false, false},
        {"NY BOS", "", false, false}, // a team without an abbreviation matches nobody
        {nullptr, "NY", false, false},
        {"AAA BBB CCC DDD", "DDD", false, true}, // a full field without terminator
        {"AAA BBB CCC DD", "DDD", false, false},
        {"AAA BBB CCC DDD EE", "EE", true, true}, // the pitching rows hold 19
        {"NY BOS", "BOSTON", false, true},        // three characters of the field
    };
    for (const Case& c : cases) {
        CPlayer player;
        player.m_isPitcher = c.pitcher ? 1 : 0;
        // Earlier seasons in the first rows; the current season is the first free row.
        for (int row = 0; row < 3; ++row) {
            player.m_battingHistory[row].m_year = static_cast<int16_t>(1990 + row);
            // These earlier rows name NY and BOS on purpose. A search that looked beyond the
            // current season would find them and fail the rows that expect no match, such as the
            // empty string against "NY".
            player.m_battingHistory[row].SetTeams("XXX NY BOS");
            player.m_pitchingHistory[row].m_year = static_cast<int16_t>(1990 + row);
            player.m_pitchingHistory[row].SetTeams("XXX NY BOS");
        }
        if (c.teams == nullptr) {
            // A row with a year is taken, so this leaves no free row at all. The teams written
            // into the first three rows stay there and must still not count.
            for (CBattingSeason& row : player.m_battingHistory)
                row.m_year = 2000;
        } else if (c.pitcher) {
            player.m_pitchingHistory[3].SetTeams(c.teams);
        } else {
            player.m_battingHistory[3].SetTeams(c.teams);
        }
        CTeam team;
        std::memset(team.m_abbreviation, 0, sizeof team.m_abbreviation);
        // Copied by hand to allow abbreviations that are empty or longer than the field. The field
        // is cleared first, so a short one is padded with zeros, and one that fills it gets no
        // terminator.
        std::memcpy(team.m_abbreviation, c.abbreviation,
                    std::min(std::strlen(c.abbreviation), sizeof team.m_abbreviation));
        EXPECT_EQ(PlayedForTeamEarlier(player, team), c.played)
            << (c.teams ? c.teams : "(none)") << " / " << c.abbreviation;
    }
    // A pitcher's batting rows are not his record.
    CPlayer pitcher;
    pitcher.m_isPitcher = 1;
    // Row 0 has no year, so it is the first free batting row and would match BOS if the function
    // read batting history for a pitcher.
    pitcher.m_battingHistory[0].SetTeams("BOS");
    CTeam team;
    team.SetAbbreviation("BOS");
    EXPECT_FALSE(PlayedForTeamEarlier(pitcher, team));
}

} // namespace
