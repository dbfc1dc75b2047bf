// Payroll: current and projected salaries, affordability and the money left.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "league/Coach.h"
#include "league/Team.h"
#include "support/LeagueFixtures.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"

namespace {

// Checks a team's payroll and what it leaves to spend, from a small league built in a temporary
// folder. The helpers put players on the team's slots, store coaches on disk and set the revenues
// and cash, and the tests compare three results: the current payroll, the money available this
// season or next, and whether an additional salary is affordable. Salaries and funds are simple
// round numbers, so each expected amount can be added up by hand. Setup has to be finished before
// a figure is asked for, as each call reads the state at that moment.
class Payroll : public ::testing::Test {
protected:
    Payroll() {
        m_team.m_number = 4;
        m_league->m_isCoachSystemOn = 1;
    }

    // An organisation player with a contract.
    CPlayer& Sign(int id, bool bigLeague, int years, int salary, int extensionSalary = 0) {
        CPlayer& player = m_players.Add(id, "P", 300);
        player.m_contract.m_isBigLeague = bigLeague ? 1 : 0;
        player.m_contract.m_years = years;
        player.m_contract.m_salary = salary;
        player.m_extension.m_salary = extensionSalary;
        // Slots are filled from 0 upwards, so tests that set a slot by hand use higher numbers to
        // avoid replacing a signed player.
        m_team.SetPlayerSlot(m_nextSlot++, id);
        return player;
    }

    // Jobs count from 1, the array of ids from 0. A failed ASSERT leaves only this helper, and the
    // test itself goes on.
    void HireCoach(int job, int id, int years, int salary) {
        CCoach coach;
        coach.m_id = id;
        coach.m_contractYears = years;
        coach.m_salary = salary;
        CLayingOutLeague layingOut;
        ASSERT_TRUE(coach.Save(id));
        // The stored count only grows, so hiring in any order of ids keeps every saved coach
        // within it.
        if (id > m_coachCount) {
            m_coachCount = id;
            ASSERT_TRUE(WriteCoachCount(m_coachCount));
        }
        m_team.m_coachIds[job - 1] = id;
    }

    void SetFunds(int merchandising, int attendance, int broadcast, int cash, int playoffs) {
        m_team.m_lastMerchandisingRevenue = merchandising;
        m_team.m_lastAttendanceRevenue = attendance;
        m_team.m_lastBroadcastRevenue = broadcast;
        m_team.m_cash = cash;
        m_team.m_lastPlayoffRevenue = playoffs;
    }

    // Declared first, so the folder exists before the league is set up and is removed after
    // everything else is destroyed.
    CTempProgramFolder m_folder;
    CTestLeague m_league;
    CTestPlayers m_players;
    CTeam m_team;
    int m_nextSlot = 0;
    int m_coachCount = 0;
};

// This season counts contracts with years left: 2,000,000 + 1,000,000 + 700,000 = 3,700,000. Next
// season keeps the three-year deal and takes the signed extension in place of the expiring
// contract: 2,000,000 + 1,500,000 = 3,500,000.
TEST_F(Payroll, ContractsCountByYearsLeftAndSeason) {
    Sign(1, true, 3, 2000000);
    Sign(2, true, 1, 1000000, 1500000); // extension signed
    Sign(3, true, 1, 700000);           // none signed: nothing next season
    Sign(4, true, 0, 900000);           // expired
    Sign(5, false, 2, 5000000);         // minor-league contract: free
    m_players.Add(6, "NotOurs", 300).m_contract = CContractTerms{0, 1, {}, 3, 9000000, 0};

    EXPECT_EQ(m_team.ComputePayroll(), 4600000); // every big-league salary, years or not
    // Without funds the balance would be negative; the result stops at 0.
    EXPECT_EQ(m_team.ComputeAvailableMoney(false), 0);
    SetFunds(1000000, 2000000, 3000000, 4000000, 0);
    EXPECT_EQ(m_team.ComputeAvailableMoney(false), 10000000 - 3700000);
    EXPECT_EQ(m_team.ComputeAvailableMoney(true), 10000000 - 3500000);
}

// Passing false leaves 1,000,000 - 400,000, so only the coach with two years counts; passing true
// also takes off the 300,000 of the one with a single year. A coach with no years left appears
// only in the payroll.
TEST_F(Payroll, CoachesCountWhileTheCoachSystemIsOn) {
    HireCoach(1, 1, 2, 400000);
    HireCoach(2, 2, 1, 300000); // one year left: next season only
    HireCoach(6, 3, 0, 250000);
    SetFunds(0, 0, 0, 1000000, 0);

    EXPECT_EQ(m_team.ComputePayroll(), 950000);
    EXPECT_EQ(m_team.ComputeAvailableMoney(false), 600000);
    EXPECT_EQ(m_team.ComputeAvailableMoney(true), 300000);
    m_league->m_isCoachSystemOn = 0;
    EXPECT_EQ(m_team.ComputeAvailableMoney(true), 1000000);
    EXPECT_EQ(m_team.ComputePayroll(), 950000); // the current payroll pays them anyway
}

TEST_F(Payroll, ACoachIdBeyondTheStoredCoachesCountsNothing) {
    HireCoach(1, 1, 2, 400000);
    HireCoach(2, 2, 2, 300000);
    CCoach stray;
    stray.m_contractYears = 5;
    stray.m_salary = 800000;
    {
        CLayingOutLeague layingOut;
        // Leaves a readable record behind id 7 while the count stays at 2, so it is the count that
        // excludes him.
        ASSERT_TRUE(stray.Save(7)); // a record past the count
    }
    m_team.m_coachIds[2] = 7;
    m_team.m_coachIds[3] = 30000;
    m_team.m_coachIds[4] = -3;
    EXPECT_EQ(m_team.ComputePayroll(), 700000);
    EXPECT_EQ(m_team.ComputeAvailableMoney(false), 0);
    SetFunds(0, 0, 0, 1000000, 0);
    EXPECT_EQ(m_team.ComputeAvailableMoney(false), 300000);
}

TEST_F(Payroll, AffordableUpToTheAllowanceAboveTheFunds) {
    Sign(1, true, 2, 5000000);
    SetFunds(1000000, 2000000, 3000000, 4000000, 500000);
    // Funds 10,500,000 with the playoff revenue; the allowance adds 1,000,000.
    const int room = 10500000 + 1000000 - 5000000;
    // The limit is inclusive: 6,500,000 fits exactly and one more does not.
    EXPECT_TRUE(m_team.CanAffordExtraPayroll(room, false));
    EXPECT_FALSE(m_team.CanAffordExtraPayroll(room + 1, false));
    // The playoff revenue and the allowance are no money to spend.
    EXPECT_EQ(m_team.ComputeAvailableMoney(false), 5000000);
}

// An open offer binds money only if the player is unassigned, has experience and holds this team's
// offer, number 4. One of the rows meets all three, so 2,000,000 is taken from 10,000,000.
TEST_F(Payroll, OpenFreeAgentOffersBindTheMoney) {
    SetFunds(0, 0, 0, 10000000, 0);
    struct Case {
        bool unassigned;
        int experience;
        int offeringTeam;
        bool counts;
    };
    const Case cases[] = {
        {true, 3, 4, true},
        {true, 0, 4, false}, // an amateur's offer is a draft matter
        {true, 3, 5, false},
        {false, 3, 4, false},
    };
    int id = 1;
    for (const Case& c : cases) {
        CPlayer& player = m_players.Add(id++, "FA", 300);
        player.m_isDraftEligible = c.unassigned ? 1 : 0;
        player.m_experience = static_cast<int16_t>(c.experience);
        player.m_bestOffer.m_offeringTeam = c.offeringTeam;
        player.m_bestOffer.m_salary = 2000000;
    }
    CPlayer& emptySlot = m_players.Add(id, "Gone", 300);
    emptySlot.m_isDraftEligible = 1;
    emptySlot.m_experience = 5;
    emptySlot.m_bestOffer = CContractTerms{0, 1, {}, 2, 2000000, 4};
    // He fulfils every other condition, so the empty-slot flag alone keeps his 2,000,000 out.
    emptySlot.m_isEmptySlot = 1;

    EXPECT_EQ(m_team.ComputeAvailableMoney(false), 10000000);
    m_league->m_isFreeAgencyPeriod = 1;
    EXPECT_EQ(m_team.ComputeAvailableMoney(false), 8000000);
    EXPECT_EQ(m_team.ComputeAvailableMoney(true), 8000000);
    // 10,000,000 + 1,000,000 allowance - 2,000,000 in offers leaves exactly 9,000,000.
    EXPECT_TRUE(m_team.CanAffordExtraPayroll(9000000, false));
    EXPECT_FALSE(m_team.CanAffordExtraPayroll(9000001, false));
}

TEST_F(Payroll, HugeSalariesNeitherOverflowNorLookAffordable) {
    // 250 edited salaries of 10,000,000 are far beyond 32 bits.
    for (int id = 1; id <= ORGANIZATION_SLOTS.count; ++id)
        Sign(id, true, 2, 10000000);
    SetFunds(std::numeric_limits<int32_t>::max(), 0, 0, 0, 0);
    EXPECT_EQ(m_team.ComputePayroll(), std::numeric_limits<int32_t>::max());
    // The total of 2,500,000,000 must be compared before it is capped. Capped to the int32 maximum
    // it would equal the funds, and the team would seem able to pay.
    EXPECT_FALSE(m_team.CanAffordExtraPayroll(0, false));
    EXPECT_EQ(m_team.ComputeAvailableMoney(false), 0);

    // Funds beyond 32 bits are kept within int32 as well.
    SetFunds(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(),
             std::numeric_limits<int32_t>::max(), 0, 0);
    // Slot 0 stays filled, leaving one salary of 10,000,000 against funds of about 6.4 billion.
    for (int slot = 1; slot < ORGANIZATION_SLOTS.count; ++slot)
        m_team.SetPlayerSlot(slot, 0);
    EXPECT_EQ(m_team.ComputeAvailableMoney(false), std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(m_team.CanAffordExtraPayroll(std::numeric_limits<int32_t>::max(), false));
}

TEST_F(Payroll, SlotsNamingNoPlayerAreSkipped) {
    Sign(1, true, 2, 1000000);
    m_team.SetPlayerSlot(5, 999); // beyond the players
    m_players.Add(3, "Empty", 300).m_isEmptySlot = 1;
    // Index 2 holds player 3. His contract is given a salary so that counting an empty slot would
    // show up in the total.
    g_allPlayers[2]->m_contract = CContractTerms{0, 1, {}, 2, 4000000, 0};
    m_team.SetPlayerSlot(6, 3);
    m_team.SetPlayerSlot(7, 2); // a gap left empty by the fixture
    EXPECT_EQ(m_team.ComputePayroll(), 1000000);
}

} // namespace
