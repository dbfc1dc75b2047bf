// Hiring and firing coaches, and the weekly staff moves of computer teams.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "contract_players.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/Team.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLogSink.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"
#include "teamops/ComputerTransactions.h"

#include "InStep.h"

namespace {

using contracttest::CRecordedDraws;

// Checks how a team fires and hires coaches, and how the weekly pass of a computer team fills or
// changes jobs 1 to 6. The tests store coaches under consecutive ids, put them either in the
// team's job slots or in the global pool g_availableCoaches, run one step and compare the team,
// the stored coach and the log lines. Single moves run through RunInStep, the weekly pass through
// RunInDayChange. The pool outlives a test, so the destructor has to empty it or its coaches would
// reach the next one.
class ComputerCoaches : public ::testing::Test {
protected:
    ComputerCoaches() {
        m_league->m_isCoachSystemOn = 1;
        // The number selects the team's log, ttrans3.txt, and the record that Load(3) reads back.
        m_team.m_number = 3;
        m_team.SetName("Aberdeen");
        m_team.SetAbbreviation("ABC");
        // Well above 0.250, where a hitting coach is still kept, so batting costs nobody his job
        // unless a test lowers it.
        m_team.m_battingTotals.m_avg = 0.270;
        m_team.m_pitchingTotals.m_era = 4.00;
    }
    ~ComputerCoaches() override { g_availableCoaches.RemoveAll(); }

    // A coach stored at the next id: employed with years left, or (years 0) available.
    CCoach MakeCoach(int type, int overall, int years, const std::string& last) {
        CCoach coach;
        // Ids start at 1 and follow the order of creation, which is why tests can expect a plain
        // number such as 4 for the fourth coach made.
        coach.m_id = ++m_coachCount;
        coach.m_type = type;
        coach.m_overall = overall;
        coach.m_contractYears = years;
        coach.m_salary = years == 0 ? 0 : 300'000;
        coach.m_isAvailable = years == 0 ? 1 : 0;
        coach.m_experience = 5;
        coach.m_age = 50;
        coach.m_birthYear = 1950;
        coach.m_birthDay = 3; // 50 + 1950 - 3 is odd: a demand of three years
        coach.SetFirstName("Coach");
        coach.SetLastName(last);
        CLayingOutLeague layingOut;
        EXPECT_TRUE(coach.Save(coach.m_id));
        EXPECT_TRUE(WriteCoachCount(m_coachCount));
        return coach;
    }
    void Employ(int job, int type, int overall, int years, const std::string& last) {
        // Jobs count from 1 and the array from 0, so job 3 is m_coachIds[2]. Only the team in
        // memory changes; it is not saved here.
        m_team.m_coachIds[job - 1] = MakeCoach(type, overall, years, last).m_id;
    }
    // The pool takes ownership and the result refers to the same object, so a test sees what
    // hiring does to him. The reference must not be used after RemoveAll().
    CCoach& Pool(int type, int overall, const std::string& last) {
        auto coach = std::make_unique<CCoach>(MakeCoach(type, overall, 0, last));
        CCoach& added = *coach;
        g_availableCoaches.Add(std::move(coach));
        return added;
    }
    static CCoach Stored(int id) {
        CCoach coach;
        EXPECT_TRUE(coach.Load(id));
        return coach;
    }
    std::vector<std::string> Lines(const std::string& log) const { return m_logs.Lines(log); }
    bool HasLine(const std::string& log, const std::string& line) const {
        for (const std::string& text : m_logs.Lines(log))
            if (text == line)
                return true;
        return false;
    }

    // Declared first, so it is constructed before the league and the team and destroyed after
    // them.
    CTempProgramFolder m_folder;
    CTestLeague m_league;
    CTeam m_team;
    CRecordingLogSink m_logs;
    int m_coachCount = 0;
};

TEST_F(ComputerCoaches, FireAndHireChangeTheStoredCoachAndTeam) {
    Employ(3, COACH_TYPE_SCOUT, 12, 2, "Old");
    CCoach& fresh = Pool(COACH_TYPE_SCOUT, 15, "New");
    EXPECT_FALSE(RunInStep(COACH_SIGNING_UNDONE, [&] {
        return m_team.HireCoach(3, fresh);
    })); // occupied, though the staff is not loaded
    EXPECT_FALSE(RunInStep(COACH_RELEASE_UNDONE, [this] { return m_team.FireCoach(1); })); // vacant

    ASSERT_TRUE(
        RunInStep(COACH_RELEASE_UNDONE, [this] { return m_team.FireCoach(3); })); // loads the staff itself
    // Old is the only employee and so the first loaded coach. He stays in m_coaches after the
    // firing, already marked as available.
    const CCoach* fired = m_team.m_coaches.GetAt(0);
    ASSERT_NE(fired, nullptr);
    EXPECT_EQ(fired->m_isAvailable, 1);
    // Read back from his record: firing has to clear years and salary there, not just in memory.
    const CCoach storedOld = Stored(1);
    EXPECT_EQ(storedOld.m_isAvailable, 1);
    EXPECT_EQ(storedOld.m_contractYears, 0);
    EXPECT_EQ(storedOld.m_salary, 0);
    EXPECT_EQ(m_team.GetCoachId(3), 0);

    // The terms are set on the coach before the call; HireCoach stores them with him, as the
    // 250,000 read back below shows.
    fresh.m_salary = 250'000;
    fresh.m_contractYears = 2;
    ASSERT_TRUE(RunInStep(COACH_SIGNING_UNDONE, [&] { return m_team.HireCoach(3, fresh); }));
    EXPECT_EQ(fresh.m_isAvailable, 0);
    EXPECT_EQ(Stored(fresh.m_id).m_isAvailable, 0);
    EXPECT_EQ(Stored(fresh.m_id).m_salary, 250'000);
    // The test never saves the team itself, so finding the new id in a fresh object shows that the
    // hiring did.
    CTeam reloaded;
    reloaded.Load(3);
    EXPECT_EQ(reloaded.GetCoachId(3), fresh.m_id);

    // An id naming no stored coach holds nobody.
    m_team.m_coachIds[0] = 999;
    CCoach& hitting = Pool(COACH_TYPE_HITTING, 10, "Hit");
    EXPECT_TRUE(RunInStep(COACH_SIGNING_UNDONE, [&] { return m_team.HireCoach(1, hitting); }));
    EXPECT_EQ(m_team.GetCoachId(1), hitting.m_id);
}

TEST_F(ComputerCoaches, ScoutIsReplacedOnlyInHisLastYearByABetterOne) {
    struct Case {
        int years;
        int poolOverall;
        bool replaced;
    };
    // The old scout is a 12. With two years left even a 20 does not displace him; in his last year
    // another 12 is a tie and he stays, while a 13 takes the job.
    const Case cases[] = {{2, 20, false}, {1, 12, false}, {1, 13, true}};
    for (const Case& c : cases) {
        m_logs.Clear();
        g_availableCoaches.RemoveAll();
        Employ(3, COACH_TYPE_SCOUT, 12, c.years, "Old");
        // The weaker scout enters the pool first, an 8 before the 13 in the last case, so taking
        // the first match instead of the best would fail.
        Pool(COACH_TYPE_SCOUT, c.poolOverall - 5, "Worse");
        CCoach& better = Pool(COACH_TYPE_SCOUT, c.poolOverall, "New");
        CRecordedDraws draws;
        RunInDayChange([this] { m_team.ManageComputerCoaches(); });
        // The scout's fate uses no random draw, unlike the hitting coach's.
        EXPECT_TRUE(randomtest::TakeRequestedRanges().empty());
        EXPECT_EQ(m_team.GetCoachId(3) == better.m_id, c.replaced) << c.years << " " << c.poolOverall;
        EXPECT_EQ(better.m_isAvailable == 0, c.replaced);
        if (!c.replaced) {
            EXPECT_TRUE(m_logs.Writes().empty());
            continue;
        }
        EXPECT_EQ(
            Lines("ttrans3.txt"),
            (std::vector<std::string>{"1     Fired scout Coach Old, he is replaced by Coach New.", ""}));
        EXPECT_TRUE(HasLine("ltrans.txt", "1     ABC: Fired scout Coach Old, he is replaced by Coach New."));
        EXPECT_EQ(Lines("ltrans.txt").back(), "");
        EXPECT_EQ(better.m_contractYears, 3);
        EXPECT_GT(better.m_salary, 0);
    }
}

TEST_F(ComputerCoaches, HittingCoachGoesOnlyForPoorBattingAndAnUnluckyWeek) {
    struct Case {
        double average;
        int draw;
        bool replaced;
    };
    // An average of exactly 0.250 is not poor, 0.249 is. With poor batting a draw of 2 still
    // spares the coach and a 1 costs him the job.
    const Case cases[] = {{0.250, 1, false}, {0.249, 2, false}, {0.249, 1, true}};
    for (const Case& c : cases) {
        g_availableCoaches.RemoveAll();
        m_team.m_battingTotals.m_avg = c.average;
        Employ(1, COACH_TYPE_HITTING, 10, 1, "Old");
        // An equal 10 is good enough here, whereas a scout gives way only to a higher value.
        CCoach& equal = Pool(COACH_TYPE_HITTING, 10, "Equal");
        CRecordedDraws draws;
        randomtest::ScriptResults({c.draw});
        RunInDayChange([this] { m_team.ManageComputerCoaches(); });
        // The draw from 5 is made in all three cases, even at 0.250 where its result changes
        // nothing. Skipping it for good batting would shift the sequence of later draws.
        EXPECT_EQ(randomtest::TakeRequestedRanges(), std::vector<int>{5});
        EXPECT_EQ(m_team.GetCoachId(1) == equal.m_id, c.replaced) << c.average << " " << c.draw;
    }
    EXPECT_TRUE(
        HasLine("ttrans3.txt", "1     Fired hitting coach Coach Old, he is replaced by Coach Equal."));

    // A NaN ERA is no poor pitching.
    g_availableCoaches.RemoveAll();
    // NaN compares false with any mark, so the coach keeps his job although a 9 is available to
    // replace his 4.
    m_team.m_pitchingTotals.m_era = std::numeric_limits<double>::quiet_NaN();
    Employ(2, COACH_TYPE_PITCHING, 4, 1, "Arm");
    CCoach& pitching = Pool(COACH_TYPE_PITCHING, 9, "Better");
    CRecordedDraws draws;
    randomtest::ScriptResults({1});
    RunInDayChange([this] { m_team.ManageComputerCoaches(); });
    EXPECT_EQ(pitching.m_isAvailable, 1);
}

TEST_F(ComputerCoaches, VacantJobsTakeTheBestOfTheirType) {
    // For jobs 1 to 3 the job number doubles as the coach type. Three years left protect the
    // scout, an 8, from the 20 in the pool.
    for (int job : {1, 2, 3})
        Employ(job, job, 8, 3, "Staff" + std::to_string(job));
    m_team.m_coachIds[5] = 999; // the A job holds an id naming nobody
    Pool(COACH_TYPE_MINORS_MANAGER, 10, "Ten");
    CCoach& best = Pool(COACH_TYPE_MINORS_MANAGER, 14, "Fourteen");
    CCoach& middle = Pool(COACH_TYPE_MINORS_MANAGER, 12, "Twelve");
    Pool(COACH_TYPE_SCOUT, 20, "Scout"); // no scout job is open
    best.m_experience = 15;
    best.m_birthDay = 2; // 50 + 1950 - 2 is a multiple of three: one year, signed as two

    RunInDayChange([this] { m_team.ManageComputerCoaches(); });
    // The open jobs are filled in ascending order, each with the best man left: 14, then 12, then
    // 10, although the 10 entered the pool first.
    EXPECT_EQ(m_team.GetCoachId(4), best.m_id);
    EXPECT_EQ(m_team.GetCoachId(5), middle.m_id);
    EXPECT_EQ(m_team.GetCoachId(6), 4); // "Ten", id 4
    EXPECT_EQ(best.m_contractYears, 2);
    EXPECT_EQ(Stored(best.m_id).m_contractYears, 2);
    EXPECT_EQ(Lines("ttrans3.txt"), (std::vector<std::string>{"1     Signed coach/scout Coach Fourteen.", "",
                                                              "1     Signed coach/scout Coach Twelve.", "",
                                                              "1     Signed coach/scout Coach Ten.", ""}));
    EXPECT_TRUE(HasLine("ltrans.txt", "1     ABC: Signed coach/scout Coach Fourteen."));
    CTeam reloaded;
    reloaded.Load(3);
    EXPECT_EQ(reloaded.GetCoachId(6), 4);

    // Taken coaches are gone for the next team; another team finds only the scout.
    CTeam other;
    // All six jobs of this team are empty, but the managers signed above no longer count as
    // available, so only the scout's job finds a man.
    other.m_number = 4;
    RunInDayChange([&other] { other.ManageComputerCoaches(); });
    EXPECT_EQ(other.GetCoachId(3), 7); // "Scout"
    for (int job : {1, 2, 4, 5, 6})
        EXPECT_EQ(other.GetCoachId(job), 0) << job;
}

TEST_F(ComputerCoaches, NothingWithoutTheSystemForHumansOrWithAnEmptyPool) {
    // A scout is waiting and job 3 is vacant, so a run that got past either switch would sign him
    // and write to the logs.
    Pool(COACH_TYPE_SCOUT, 20, "Scout");
    m_league->m_isCoachSystemOn = 0;
    RunInDayChange([this] { m_team.ManageComputerCoaches(); });
    m_league->m_isCoachSystemOn = 1;
    m_team.m_isHumanManaged = 1;
    RunInDayChange([this] { m_team.ManageComputerCoaches(); });
    EXPECT_EQ(m_team.GetCoachId(3), 0);
    EXPECT_TRUE(m_logs.Writes().empty());
}

} // namespace
