// Coach generation: slots in Coaches.dat, skills by type and experience, contracts, the
// league and pool batches, a damaged count and a full file.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/randomscript.h"
#include "league/Coach.h"
#include "league/CoachGeneration.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/NameLists.h"
#include "league/NameListsForBatch.h"
#include "league/Team.h"
#include "platform/paths.h"
#include "platform/stepguard.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"
#include "support/WriteFailure.h"

#include "support/InStep.h"

namespace {
class CoachGenerationTest : public ::testing::Test {
protected:
    CoachGenerationTest() {
        m_folder.WriteFile("names.dat", "Walker 10\nMason 10\n");
        m_folder.WriteFile("fnames.dat", "Roy 10\nGus 10\n");
        m_league->m_year = 2005;
        randomtest::Seed(3);
    }
    ~CoachGenerationTest() override { randomtest::Reset(); }

    // A yearly coach is made in the change of year's step (a retired coach's replacement).
    static int YearlyCoach(int type) {
        return RunInStep("The change to the next year (2006) was interrupted and has been undone.",
                                [type] { return GenerateYearlyCoach(type); });
    }
    // The league's staffs and pool are made with a new league, while its folder is being made
    // under a name of its own (no step: a making cut short is undone by removing the folder).
    // The folder is guarded again once they are made.
    static bool LeagueCoaches() {
        const CMakingLeagueFolder making;
        return GenerateLeagueCoaches();
    }

    static CCoach Stored(int id) {
        CCoach coach;
        EXPECT_TRUE(coach.Load(id)) << id;
        return coach;
    }

    CTempProgramFolder m_folder;
    CRecordingLeagueUi m_ui;
    CTestLeague m_league{2};
};

constexpr int JOB_TYPES[] = {1, 2, 3, 4, 4, 4};
} // namespace

TEST_F(CoachGenerationTest, LeagueStaffsThenThePool) {
    // A staff block with junk in the word after the six jobs.
    {
        CLayingOutLeague layingOut;
        CTeam before;
        before.Load(1);
        before.m_coachIds[0] = 99;
        before.m_unused24[0] = 7;
        ASSERT_TRUE(before.Save(1));
    }

    ASSERT_TRUE(LeagueCoaches());
    EXPECT_EQ(ReadCoachCount(), 36);
    for (int number = 1; number <= 2; ++number) {
        CTeam team;
        team.Load(number);
        for (int job = 1; job <= 6; ++job) {
            const int id = (number - 1) * 6 + job;
            EXPECT_EQ(team.GetCoachId(job), id);
            const CCoach coach = Stored(id);
            EXPECT_EQ(coach.m_id, id);
            EXPECT_EQ(coach.m_type, JOB_TYPES[job - 1]);
            EXPECT_EQ(coach.m_isAvailable, 0);
            EXPECT_TRUE(coach.m_contractYears >= 1 && coach.m_contractYears <= 3);
            EXPECT_GE(coach.m_salary, 100000);
            EXPECT_FALSE(coach.LastName().empty());
        }
        EXPECT_EQ(team.m_unused24[0], 0);
    }
    for (int id = 13; id <= 36; ++id) {
        const CCoach coach = Stored(id);
        EXPECT_EQ(coach.m_type, JOB_TYPES[(id - 13) % 6]);
        EXPECT_EQ(coach.m_isAvailable, 1);
        EXPECT_EQ(coach.m_contractYears, 0);
        EXPECT_EQ(coach.m_salary, 0);
    }
    EXPECT_EQ(m_ui.ProgressOf("GENERATING COACHES"), (std::vector<int>{50, 100}));
    EXPECT_TRUE(g_lastNames.empty());
}

TEST_F(CoachGenerationTest, EmptySlotInTheMiddleIsReusedFirst) {
    ASSERT_EQ(YearlyCoach(1), 1);
    ASSERT_EQ(YearlyCoach(2), 2);
    ASSERT_EQ(YearlyCoach(3), 3);
    {
        CLayingOutLeague layingOut;
        CCoach gone = Stored(2);
        gone.m_isEmptySlot = 1;
        ASSERT_TRUE(gone.Save(2));
    }

    EXPECT_EQ(YearlyCoach(4), 2);
    EXPECT_EQ(Stored(2).m_type, 4);
    EXPECT_EQ(Stored(2).m_isEmptySlot, 0);
    EXPECT_EQ(ReadCoachCount(), 3);
    EXPECT_EQ(YearlyCoach(4), 4);
    EXPECT_EQ(ReadCoachCount(), 4);
}

TEST_F(CoachGenerationTest, SkillsAndSalaryFollowTypeAndExperience) {
    for (int i = 0; i < 300; ++i) {
        CCoach coach;
        coach.m_type = 1;
        coach.m_experience = 25;
        GenerateCoachSkills(coach);
        EXPECT_TRUE(coach.m_hittingCoach >= 7 && coach.m_hittingCoach <= 10) << coach.m_hittingCoach;
        EXPECT_EQ(coach.m_overall, 2 * coach.m_hittingCoach);
        for (int side : {coach.m_pitchingCoach, coach.m_scoutHitting, coach.m_scoutPitching,
                         coach.m_developHitting, coach.m_developPitching})
            EXPECT_TRUE(side >= 1 && side <= 4) << side;
    }
    for (int i = 0; i < 300; ++i) {
        CCoach coach;
        coach.m_type = 4;
        coach.m_experience = 3;
        GenerateCoachSkills(coach);
        EXPECT_TRUE(coach.m_developHitting >= 3 && coach.m_developHitting <= 9);
        EXPECT_TRUE(coach.m_developPitching >= 2 && coach.m_developPitching <= 8);
        EXPECT_EQ(coach.m_overall, coach.m_developHitting + coach.m_developPitching);
    }
    CCoach other;
    other.m_type = 5;
    GenerateCoachSkills(other);
    EXPECT_EQ(other.m_hittingCoach + other.m_overall, 0);

    // Employed coaches are paid by their main skills; a type request of 0 draws 1..4.
    const CNameListsForBatch names;
    for (int i = 0; i < 60; ++i) {
        const CCoach coach =
            Stored(RunInStep("The change to the next year (2006) was interrupted and has been undone.",
                                    [i] { return GenerateCoach(i % 2 == 0 ? 0 : 1); }));
        ASSERT_TRUE(coach.m_type >= 1 && coach.m_type <= 4) << coach.m_type;
        int expected = 0;
        switch (coach.m_type) {
        case 1:
            expected = 100000 + 40000 * coach.m_hittingCoach;
            break;
        case 2:
            expected = 100000 + 40000 * coach.m_pitchingCoach;
            break;
        case 3:
            expected = 100000 + 20000 * (coach.m_scoutHitting + coach.m_scoutPitching);
            break;
        default:
            expected = 100000 + 20000 * (coach.m_developHitting + coach.m_developPitching);
        }
        EXPECT_EQ(coach.m_salary, expected);
        EXPECT_TRUE(coach.m_age >= 41 && coach.m_age <= 60);
        EXPECT_EQ(coach.m_age, 2005 - coach.m_birthYear);
        EXPECT_GE(coach.m_experience, 1);
        EXPECT_TRUE(coach.m_workPreference >= 1 && coach.m_workPreference <= 4);
    }
}

TEST_F(CoachGenerationTest, CoachFromTheMenuIsAnnounced) {
    // As the coach hiring screen's Create Coach runs it: one step.
    const int id = RunInStep("The creation of the last coach was interrupted and has been undone.",
                             [] { return CreateCoachFromMenu(3); });
    ASSERT_EQ(id, 1);
    // Told once the step has committed, as the screen then tells it.
    EXPECT_TRUE(m_ui.Messages().empty());
    RunAfterCommits();
    const CCoach coach = Stored(id);
    ASSERT_GE(m_ui.Events().size(), 2u);
    EXPECT_EQ(m_ui.Events()[0].kind, CLeagueUiEvent::PLEASE_WAIT);
    EXPECT_EQ(m_ui.Events()[0].line1, "Please wait...");
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Generated " + coach.FullName() + "|"});
    EXPECT_EQ(coach.m_isAvailable, 1);
}

TEST_F(CoachGenerationTest, DamagedCountStopsAtTheRecordsPresent) {
    ASSERT_EQ(YearlyCoach(1), 1);
    ASSERT_EQ(YearlyCoach(1), 2);
    const std::string twoCoaches = m_folder.ReadFile("test.lg/Coaches.dat");
    // Beyond the file, or negative: the two records present are kept and the third is new.
    for (const int32_t count : {1000, -5}) {
        std::string damaged = twoCoaches;
        damaged.replace(0, 4, reinterpret_cast<const char*>(&count), 4);
        {
            CLayingOutLeague layingOut;
            m_folder.WriteFile("test.lg/Coaches.dat", damaged);
        }
        EXPECT_EQ(YearlyCoach(2), 3) << count;
        EXPECT_EQ(ReadCoachCount(), 3) << count;
        EXPECT_EQ(Stored(1).m_type, 1);
        EXPECT_EQ(Stored(2).m_type, 1);
        EXPECT_EQ(Stored(3).m_type, 2);
    }
}

TEST_F(CoachGenerationTest, FailedWriteCountsNothing) {
    ASSERT_EQ(YearlyCoach(1), 1);
    {
        CWriteFailure fullDisk(2 * COACH_RECORD_SIZE);
        EXPECT_FALSE(LeagueCoaches());
    }
    EXPECT_EQ(ReadCoachCount(), 1);
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{FailedSaveMessage(LeaguePath("Coaches.dat"))});
}

TEST_F(CoachGenerationTest, FullFileSaysSoAndStopsTheLeaguesCoaches) {
    // Every id taken, none free: no coach can be written anywhere.
    const std::string path = LeaguePath("Coaches.dat");
    std::string full(std::size_t{COACH_MAX_ID + 1} * COACH_RECORD_SIZE, '\0');
    const int32_t count = COACH_MAX_ID;
    full.replace(0, sizeof count, reinterpret_cast<const char*>(&count), sizeof count);
    {
        CLayingOutLeague layingOut;
        m_folder.WriteFile("test.lg/Coaches.dat", full);
    }

    EXPECT_FALSE(LeagueCoaches());
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Could not save file :|" + path});
    EXPECT_EQ(m_folder.ReadFile("test.lg/Coaches.dat"), full);

    // A slot freed at the top end is taken again.
    constexpr int FREED = COACH_MAX_ID - 1;
    full[std::size_t{FREED} * COACH_RECORD_SIZE + offsetof(CCoachRecord, m_isEmptySlot)] = 1;
    {
        CLayingOutLeague layingOut;
        m_folder.WriteFile("test.lg/Coaches.dat", full);
    }
    m_ui.ClearEvents();
    EXPECT_EQ(YearlyCoach(2), FREED);
    EXPECT_EQ(GenerateYearlyCoach(2), 0); // refused: it writes nothing
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Could not save file :|" + path});
    EXPECT_EQ(ReadCoachCount(), COACH_MAX_ID);
}
