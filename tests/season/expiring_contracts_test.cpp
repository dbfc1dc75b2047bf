// The contracts that run out at the change of year, for players and coaches.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "InStep.h"
#include "common/randomscript.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLogSink.h"
#include "support/UnsteppedChanges.h"

namespace {
// Value initialisation zeroes the fields not set here, the minor-league flag among them, so a case
// differs from an empty contract only in what it names.
CContractTerms BigLeague(int years, int salary) {
    CContractTerms terms{};
    terms.m_isBigLeague = 1;
    terms.m_years = years;
    terms.m_salary = salary;
    return terms;
}

// Loads the team afresh on each call, so the answer reflects the league at that moment. A negative
// slot means the id was not found.
bool IsInOrganization(int team, int id) {
    CTeam t;
    t.Load(team);
    return t.FindSlot(ORGANIZATION_SLOTS, id) >= 0;
}

class ExpiringContracts : public ::testing::Test {
protected:
    // A fixed seed makes random draws repeatable, and the destructor resets the generator so the
    // seed does not carry over into the next test.
    ExpiringContracts() { randomtest::Seed(3); }
    ~ExpiringContracts() override { randomtest::Reset(); }

    // The first n players of team 1's organisation.
    static std::vector<CPlayer*> Members(int n) {
        // The team must have at least n players, as the range is not checked. The pointers are
        // used after this local team is gone, and the tests both set up and inspect players
        // through them.
        CTeam team;
        team.Load(1);
        team.BuildOrganizationListUnscouted();
        std::vector<CPlayer*> members(team.m_players.begin(), team.m_players.begin() + n);
        return members;
    }

    CTestLeague m_league{CTestLeagueSpec{}};
    CRecordingLogSink m_sink;
};
} // namespace

// Gives each case its own player on team 1, settles them all in one call, then compares each
// player with the row of the same index.
TEST_F(ExpiringContracts, PlayersContractsCountDownAndRunOut) {
    struct CCase {
        const char* name;
        CContractTerms contract, extension;
        int experience, plateAppearances;
        // Afterwards.
        bool released;
        int bigLeague, years, salary;
    };
    CContractTerms signedExtension = BigLeague(3, 800000);
    // Has no salary, so only the minor-league flag marks it as an extension.
    CContractTerms minorExtension{};
    minorExtension.m_isMinorLeague = 1;
    minorExtension.m_years = 2;
    CContractTerms minorContract{};
    minorContract.m_isMinorLeague = 1;
    minorContract.m_years = 2;
    minorContract.m_salary = 20000;
    // A contract with 2 years drops to 1, while one with 1 year runs out unless something replaces
    // or renews it. An extension takes over with its full term, 3 years at 800000. At a salary of
    // 100000, 4 years' experience keeps the player for 1 more year but 5 years releases him, and
    // 100001 at 4 years releases him too. The minor-league contract keeps its 2 years.
    const std::vector<CCase> cases = {
        {"two years left", BigLeague(2, 500000), {}, 6, 300, false, 1, 1, 500000},
        {"one year left", BigLeague(1, 500000), {}, 6, 300, true, 0, 0, 0},
        {"an extension with a salary", BigLeague(1, 500000), signedExtension, 6, 300, false, 1, 3, 800000},
        {"an extension without a salary", BigLeague(1, 500000), minorExtension, 6, 300, false, 0, 2, 0},
        {"no appearance, 3 years' experience", BigLeague(1, 300000), {}, 3, 0, false, 0, 0, 0},
        {"the minimum at 4 years", BigLeague(1, 100000), {}, 4, 300, false, 1, 1, 100000},
        {"the minimum at 5 years", BigLeague(1, 100000), {}, 5, 300, true, 0, 0, 0},
        {"more than the minimum at 4 years", BigLeague(1, 100001), {}, 4, 300, true, 0, 0, 0},
        {"a minor-league contract", minorContract, {}, 6, 0, false, 0, 2, 20000},
    };
    // Managed by the user, so the computer's roster rebuild leaves the contracts as settled.
    CTeam human;
    human.Load(1);
    human.m_isHumanManaged = 1;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(human.Save(1));
    }
    // Sized from the table, so adding a case also needs one more player in the organisation.
    const std::vector<CPlayer*> members = Members(static_cast<int>(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        CPlayer& p = *members[i];
        p.m_contract = cases[i].contract;
        p.m_extension = cases[i].extension;
        // Every player starts with an offer, so the later check for a zero salary proves that it
        // was cleared.
        p.m_bestOffer = BigLeague(2, 900000);
        p.m_experience = static_cast<int16_t>(cases[i].experience);
        p.m_previousSeasonBatting.m_plateAppearances = static_cast<uint16_t>(cases[i].plateAppearances);
        // With no batters faced, the plate appearances alone decide whether the player appeared
        // last season.
        p.m_previousSeasonPitching.m_battersFaced = 0;
    }

    RunInStep([&] { m_league->ReleaseExpiringContracts(); });

    const std::vector<std::string> teamNews = m_sink.Lines("tnews1.txt");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const CCase& c = cases[i];
        const CPlayer& p = *members[i];
        EXPECT_EQ(!IsInOrganization(1, p.m_id), c.released) << c.name;
        EXPECT_EQ(p.m_contract.m_isBigLeague, c.bigLeague) << c.name;
        EXPECT_EQ(p.m_contract.m_years, c.years) << c.name;
        EXPECT_EQ(p.m_contract.m_salary, c.salary) << c.name;
        EXPECT_EQ(p.m_bestOffer.m_salary, 0) << c.name;
        // The whole line must match, including the team number and spacing. Counting catches a
        // duplicate as well as a missing line.
        const std::string line = "1    " + p.FirstName() + " " + p.LastName() + " becomes a free agent.";
        EXPECT_EQ(std::count(teamNews.begin(), teamNews.end(), line), c.released ? 1 : 0) << c.name;
        // Released players must become draft eligible. Of the others, only the two with an
        // extension are checked for its removal, since a leftover one could be applied again.
        if (c.released) {
            EXPECT_EQ(p.m_isDraftEligible, 1) << c.name;
        } else if (c.extension.m_salary != 0 || c.extension.m_isMinorLeague != 0) {
            EXPECT_EQ(p.m_extension.m_years, 0) << c.name;
            EXPECT_EQ(p.m_extension.m_isMinorLeague, 0) << c.name;
        }
    }
    // The team log only, and no promotion or demotion lines from the roster rebuild.
    for (const auto& w : m_sink.Writes()) {
        // A result of 0 from rfind with position 0 means the name starts with "tnews", so this
        // branch covers the other logs.
        if (w.logName.rfind("tnews", 0) != 0) {
            EXPECT_EQ(w.text.find("becomes a free agent"), std::string::npos) << w.logName;
        }
        EXPECT_EQ(w.text.find("was promoted"), std::string::npos) << w.logName;
        EXPECT_EQ(w.text.find("was sent down"), std::string::npos) << w.logName;
    }

    EXPECT_EQ(m_league->m_isFreeAgencyPeriod, 1);
    // Coach hiring opens only when the league uses the coach system, whereas free agency opens
    // regardless.
    EXPECT_EQ(m_league->m_isCoachHiringPeriod, m_league->m_isCoachSystemOn != 0 ? 1 : 0);
    EXPECT_EQ(m_league->m_freeAgencyRound, 1);
    EXPECT_EQ(m_league->m_coachHiringRound, 1);
    EXPECT_EQ(m_league->m_suppressRosterNews, 0);
}

// Puts two coaches of one team on either side of the limit: 1 year falls to 0 and the coach
// leaves, 3 years fall to 2 and the coach stays.
TEST_F(ExpiringContracts, CoachesAtTheEndOfTheirContractLeave) {
    CTeam team;
    team.Load(1);
    const int leaving = team.GetCoachId(1);
    const int staying = team.GetCoachId(2);
    // Id 0 stands for an empty slot. Without this check, the later expectation that slot 1 is
    // empty could pass with no coach having left.
    ASSERT_NE(leaving, 0);
    ASSERT_NE(staying, 0);
    CCoach coach;
    {
        CLayingOutLeague layingOut;
        // One object serves for both coaches, so each must be loaded, changed and saved under its
        // own id before the next load overwrites it.
        coach.Load(leaving);
        coach.m_contractYears = 1;
        ASSERT_TRUE(coach.Save(leaving));
        coach.Load(staying);
        coach.m_contractYears = 3;
        ASSERT_TRUE(coach.Save(staying));
    }

    RunInStep([&] { m_league->ReleaseExpiringContracts(); });

    // Reloaded because the slots are to be read as they stand after the step.
    team.Load(1);
    EXPECT_EQ(team.GetCoachId(1), 0);
    EXPECT_EQ(team.GetCoachId(2), staying);
    coach.Load(leaving);
    EXPECT_EQ(coach.m_isAvailable, 1);
    EXPECT_EQ(coach.m_contractYears, 0);
    coach.Load(staying);
    EXPECT_EQ(coach.m_contractYears, 2);
    EXPECT_EQ(coach.m_isAvailable, 0);
}
