// The offers report and the available coaches report, from Coaches.dat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportTestSupport.h"
#include "common/objectlists.h"
#include "league/Coach.h"
#include "reports/LeagueReports.h"
#include "support/UnsteppedChanges.h"

using namespace reporttest;

namespace {

// Every report starts with these lines, and they are the whole report when no offer qualifies. The
// empty strings become blank lines, because Lines ends each entry with a newline.
const std::vector<std::string> OFFERS_HEAD = {
    "", "6   Offers Report :", "", "6   Name                        Salary   Years    Offering Team", ""};

// Coaches gather in memory through Add and reach the disk only in Save, so a test calls Save after
// its last change to a coach and before it writes the report.
struct CCoachFixture {
    CTempProgramFolder folder;
    CTestLeague league{2};
    int count = 0;

    CCoachFixture() {
        // The tests compare the whole file, so this line would show up if a report were appended
        // or not written.
        folder.WriteFile("test.lg/news/report.txt", "old\n");
        CTeam team;
        team.SetName("Riverton Hawks");
        CLayingOutLeague layingOut;
        EXPECT_TRUE(team.Save(2));
    }
    std::string Report() const { return folder.ReadFile("test.lg/news/report.txt"); }

    // The next slot: a coach of the pool unless employed.
    CCoach& Add(const std::string& first, const std::string& last, int type, bool available = true) {
        // Growing the vector can move the coaches, so a reference returned by an earlier Add must
        // not be used after this. Finish setting up one coach before adding the next.
        m_coaches.emplace_back();
        CCoach& coach = m_coaches.back();
        coach.SetFirstName(first);
        coach.SetLastName(last);
        coach.m_type = type;
        coach.m_isAvailable = available ? 1 : 0;
        // Ids count from 1 and match the slot that Save gives the coach: the first one added has
        // id 1 and goes to slot 1.
        coach.m_id = static_cast<int>(m_coaches.size());
        return coach;
    }
    void Save() {
        CLayingOutLeague layingOut;
        // A failed ASSERT leaves only this function, which must therefore return void; the calling
        // test runs on with the failure recorded.
        for (std::size_t i = 0; i < m_coaches.size(); ++i)
            ASSERT_TRUE(m_coaches[i].Save(static_cast<int>(i) + 1));
        ASSERT_TRUE(WriteCoachCount(static_cast<int>(m_coaches.size())));
    }

private:
    std::vector<CCoach> m_coaches;
};

CCoach& Offer(CCoach& coach, int team, int salary, int years) {
    coach.m_offeringTeam = team;
    coach.m_salary = salary;
    coach.m_contractYears = years;
    return coach;
}

// Five coaches give three rows: Withdrawn has an all-zero offer, and Employed has an offer but is
// not available. Amounts are right-aligned, so $ 950.000 and $ 1.250.000 end in the same column.
TEST(OffersReport, ListsTheOpenOffersOfThePoolInSlotOrder) {
    CCoachFixture f;
    Offer(f.Add("John", "Smith", 1), 2, 950000, 3);
    Offer(f.Add("Al", "Withdrawn", 2), 0, 0, 0);
    Offer(f.Add("Bo", "Employed", 3, false), 2, 500000, 2);
    Offer(f.Add("Cy", "Youngblood-Harr", 4), 2, 1250000, 10);
    Offer(f.Add("Di", "Nowhere", 3), 41, 5000, 1);
    f.Save();
    // Starts at the opposite value, so the check for 0 below shows that the report itself set it.
    g_sortDescending = 1;
    ASSERT_TRUE(WriteOffersReport());
    EXPECT_EQ(f.Report(),
              Lines(OFFERS_HEAD +
                    std::vector<std::string>{
                        "3   J.Smith                  $ 950.000     3     Riverton Hawks",
                        "3   C.Youngblood-Harr      $ 1.250.000    10     Riverton Hawks",
                        // A team number beyond the league: no name.
                        "3   D.Nowhere" + std::string(18, ' ') + "$ 5.000     1" + std::string(19, ' '),
                    }));
    EXPECT_EQ(g_sortDescending, 0);
}

TEST(OffersReport, NoOffersOrNoCoachesFileGiveTheHeadLinesAlone) {
    {
        // The inner block destroys this fixture, with its folder and league, before the second one
        // is built.
        CCoachFixture f;
        Offer(f.Add("Al", "Withdrawn", 2), 0, 0, 0);
        f.Save();
        ASSERT_TRUE(WriteOffersReport());
        EXPECT_EQ(f.Report(), Lines(OFFERS_HEAD));
    }
    CCoachFixture f;
    // Save was not called, so this fixture has written no coaches; the report must still succeed.
    ASSERT_TRUE(WriteOffersReport());
    EXPECT_EQ(f.Report(), Lines(OFFERS_HEAD));
}

// The type picks the section: 1 hitting, 3 scouts, 4 managers. Nobody has type 2, so the pitching
// section keeps its headings without rows. Hal and Ike, slots 1 and 5, stay in that order, and the
// employed coach is left out despite his skill.
TEST(AvailableCoachesReport, FourSectionsOfThePoolInSlotOrder) {
    CCoachFixture f;
    CCoach& hitter = f.Add("Hal", "Hitt", 1);
    hitter.m_age = 54, hitter.m_experience = 12, hitter.m_hittingCoach = 10;
    CCoach& employed = f.Add("Em", "Ployed", 1, false);
    employed.m_hittingCoach = 5;
    CCoach& scout = f.Add("Sam", "Scout", 3);
    scout.m_age = 61, scout.m_experience = 30, scout.m_scoutHitting = 6, scout.m_scoutPitching = 0;
    CCoach& manager = f.Add("Mo", "Mgr", 4);
    // Skill 1 prints as Terrible, while 11 lies past BRILLIANT at 10 and leaves its column blank,
    // as 0 does.
    manager.m_age = 40, manager.m_experience = 3, manager.m_developHitting = 1,
    manager.m_developPitching = 11;
    CCoach& hitter2 = f.Add("Ike", "Second", 1);
    hitter2.m_age = 33, hitter2.m_experience = 0, hitter2.m_hittingCoach = 0;
    f.Save();
    ASSERT_TRUE(WriteAvailableCoachesReport());
    EXPECT_EQ(f.Report(),
              Lines({"", "6   Available Coaches/Scouts :", "", "~",
                     "6   Hitting Coaches:", "6   Name               Age  Exp   Hitting Coach Skills", "",
                     "3   H.Hitt              54   12   BRILLIANT    ",
                     "3   I.Second            33    0        ", "", "~", "6   Pitching Coaches:",
                     "6   Name               Age  Exp   Pitching Coach Skills", "", "", "~",
                     "6   Scouts:", "6   Name               Age  Exp    Scout-Hitting   Scout-Pitching", "",
                     // Skill 0: one blank, right-aligned.
                     "3   S.Scout             61   30    Above Average" + std::string(3 + 14 + 3, ' '), "",
                     "~", "6   Minor League Managers:",
                     "6   Name               Age  Exp   Develop-Hitting  Develop-Pitching", "",
                     "3   M.Mgr               40    3          Terrible" + std::string(3 + 15 + 3, ' ')}));
    EXPECT_EQ(g_sortDescending, 0);
}

} // namespace
