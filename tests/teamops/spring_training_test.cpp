// Spring training effects: a player's plan applied on scripted draws.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DevelopmentFixture.h"
#include "league/Coach.h"
#include "league/SpringTrainingPlan.h"
#include "teamops/SpringTraining.h"

namespace {

class SpringTrainingTest : public DevelopmentTest {
protected:
    // Spring-training lines (five spaces after the style code).
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const std::string& line : logs.Lines("tdev" + std::to_string(TEAM_NUMBER) + ".txt"))
            if (line.rfind("1     ", 0) == 0)
                lines.push_back(line.substr(6));
        return lines;
    }
    void MakePlayer(bool pitcher, int age) {
        MakeQuietPlayer(player, pitcher, age);
        plan = CSpringTrainingPlan();
        plan.m_playerId = 1;
        plan.SetDefaultPlan(pitcher);
    }
    void Hire(int job, int32_t CCoach::*skill, int value) {
        g_league->m_isCoachSystemOn = 1;
        auto coach = std::make_unique<CCoach>();
        coach->m_id = 5;
        (*coach).*skill = value;
        team.m_coachIds[job - 1] = 5;
        team.m_coaches.Add(std::move(coach));
    }
    std::vector<int> Apply(const std::vector<int>& draws) {
        return Scripted(draws, [this] {
            (player.m_isPitcher != 0 ? ApplySpringTrainingPitcher : ApplySpringTrainingHitter)(player, team,
                                                                                               plan);
        });
    }

    CSpringTrainingPlan plan;
};

} // namespace

TEST_F(SpringTrainingTest, ADefaultPlanAtThePeakOnlySettles) {
    // Born 1975: peak age 25, so no bonus; d's coin, then the settling passes.
    MakePlayer(false, 25);
    EXPECT_EQ(Apply({2, 3}), (std::vector<int>{2, 5}));
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(plan.BatterPoints(0), 5);

    MakePlayer(true, 25);
    EXPECT_EQ(Apply({2, 3}), (std::vector<int>{2, 5}));
    EXPECT_TRUE(Lines().empty());
}

TEST_F(SpringTrainingTest, AYoungPlayersBonusStaysInThePlan) {
    MakePlayer(false, 22);
    // Three bonus coins (power only), d's coin, the power session failing, the settling.
    EXPECT_EQ(Apply({2, 1, 2, 2, 1, 5, 1}), (std::vector<int>{2, 2, 2, 2, 1, 35, 5}));
    EXPECT_EQ(plan.BatterPoints(0), 5);
    EXPECT_EQ(plan.BatterPoints(1), 6);
    EXPECT_EQ(plan.BatterPoints(2), 5);
}

TEST_F(SpringTrainingTest, LearningANewPosition) {
    // d = 1 at 24: the draw of RandomInt(1) always teaches; a new catcher gets an arm of 1 or 2.
    MakePlayer(false, 24);
    plan.m_newPosition = 2;
    EXPECT_EQ(Apply({2, 2, 2, 1, 1, 2, 1}), (std::vector<int>{2, 2, 2, 2, 1, 2, 5}));
    EXPECT_EQ(player.m_position, 2);
    EXPECT_EQ(player.m_catcherArm, 2);
    EXPECT_GE(player.m_defense[2], 1);
    EXPECT_EQ(Lines(), std::vector<std::string>{"John Doe now plays Catcher."});

    // A range above 1 at the new position teaches whatever the draw; the arm he has stays.
    logs.Clear();
    MakePlayer(false, 30);
    plan.m_newPosition = 8;
    player.m_defense[8] = 3;
    player.m_outfieldArm = 4;
    EXPECT_EQ(Apply({2, 4, 1}), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(player.m_position, 8);
    EXPECT_EQ(player.m_defense[8], 3);
    EXPECT_EQ(player.m_outfieldArm, 4);

    logs.Clear();
    MakePlayer(false, 30);
    plan.m_newPosition = 8;
    player.m_defense[8] = 1;
    Apply({2, 2, 1});
    EXPECT_EQ(player.m_position, 6);
    EXPECT_EQ(Lines(), std::vector<std::string>{"John Doe was not able to adjust to Centerfield."});
}

TEST_F(SpringTrainingTest, DefencePointsMoveTheRangeAtHisPosition) {
    // No defence points cost a grade whenever the range is above 0: RandomInt(1) = 1.
    MakePlayer(false, 30);
    plan.BatterPoints(3) = 0;
    player.m_defense[6] = 3;
    player.m_fieldingPct[6] = .950;
    EXPECT_EQ(Apply({2, 1, 1, 1}), (std::vector<int>{2, 1, 2, 5}));
    EXPECT_EQ(player.m_defense[6], 2);
    EXPECT_DOUBLE_EQ(player.m_fieldingPct[6], .948);
    EXPECT_EQ(Lines(), std::vector<std::string>{"John Doe defense at Shortstop suffers."});

    // 8 points: a gain on RandomInt(5) <= 3, then the fielding coin and a catcher's arm.
    logs.Clear();
    MakePlayer(false, 30);
    player.m_position = 2;
    player.m_defense[2] = 2;
    player.m_catcherArm = 3;
    player.m_fieldingPct[2] = .990;
    plan.BatterPoints(3) = 8;
    EXPECT_EQ(Apply({2, 3, 1, 1, 1}), (std::vector<int>{2, 5, 2, 3, 5}));
    EXPECT_EQ(player.m_defense[2], 3);
    EXPECT_EQ(player.m_catcherArm, 4);
    EXPECT_DOUBLE_EQ(player.m_fieldingPct[2], .992);
    EXPECT_EQ(Lines(), std::vector<std::string>{"John Doe improves his defense at Catcher."});
}

TEST_F(SpringTrainingTest, ADesignatedHittersDefencePointsDoNothing) {
    MakePlayer(false, 30);
    player.m_position = 10;
    plan.BatterPoints(3) = 9;
    unsigned char defense[sizeof player.m_defense], fielding[sizeof player.m_fieldingPct];
    std::memcpy(defense, player.m_defense, sizeof defense);
    std::memcpy(fielding, player.m_fieldingPct, sizeof fielding);
    EXPECT_EQ(Apply({2, 1}), (std::vector<int>{2, 5}));
    EXPECT_EQ(std::memcmp(defense, player.m_defense, sizeof defense), 0);
    EXPECT_EQ(std::memcmp(fielding, player.m_fieldingPct, sizeof fielding), 0);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(SpringTrainingTest, TheCoachSetsTheOddsOfEverySession) {
    struct CCase {
        int skill, good, poor;
    } cases[] = {{10, 40, 20}, {1, 31, 29}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.skill);
        // Contact 6: x, y, then the good test (failing at 5); contact 4 likewise for the poor one.
        MakePlayer(false, 30);
        team.m_coaches = CCoachArray();
        Hire(COACH_JOB_HITTING_COACH, &CCoach::m_hittingCoach, c.skill);
        plan.BatterPoints(0) = 6;
        EXPECT_EQ(Apply({2, 1, 1, 5, 1}), (std::vector<int>{2, 1, 2, c.good, c.skill}));
        plan.BatterPoints(0) = 4;
        EXPECT_EQ(Apply({2, 1, 1, 5, 1}), (std::vector<int>{2, 1, 2, c.poor, c.skill}));
        EXPECT_TRUE(Lines().empty());
    }
}

TEST_F(SpringTrainingTest, StaminaMovesOnTheDrawOfItsPoints) {
    struct CCase {
        int points, draw, duration;
        const char* line;
    } cases[] = {{7, 2, 4, "John Doe improves his stamina."},
                 {7, 3, 3, nullptr},
                 {3, 2, 2, "John Doe loses some stamina."},
                 {3, 3, 3, nullptr}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " / " + std::to_string(c.draw));
        logs.Clear();
        MakePlayer(true, 30);
        player.m_durationAsStarter = 3;
        plan.m_pitcherStaminaPoints = c.points;
        EXPECT_EQ(Apply({2, c.draw, 1}), (std::vector<int>{2, 5, 5}));
        EXPECT_EQ(player.m_durationAsStarter, c.duration);
        EXPECT_EQ(Lines(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
    }
    // 5 points draw nothing.
    MakePlayer(true, 30);
    EXPECT_EQ(Apply({2, 1}), (std::vector<int>{2, 5}));
}

TEST_F(SpringTrainingTest, ANewRoleIsLearnedOnTheDrawOfD) {
    MakePlayer(true, 30);
    plan.m_newPosition = 2;
    player.m_durationAsReliever = 0;
    // d = 4 at 30 (coin false): RandomInt(4) = 1 teaches, and a reliever without duration gets one.
    EXPECT_EQ(Apply({2, 1, 2, 1}), (std::vector<int>{2, 4, 2, 5}));
    EXPECT_EQ(player.m_pitcherRole, 2);
    EXPECT_EQ(player.m_durationAsReliever, 2);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].rfind("John Doe is now a ", 0), 0u);
}

TEST_F(SpringTrainingTest, APlannedStarterLosesMoreInPoorSessionsLearnedOrNot) {
    // The same draws for a plan to start and a plan to relieve, neither learned: the planned
    // starter's poor pitching sessions cost six more.
    auto hitsAfter = [this](int newRole) {
        MakePlayer(true, 30);
        player.m_pitcherRole = 2;
        player.m_durationAsReliever = 3;
        player.m_durationAsStarter = 3;
        plan.m_newPosition = newRole;
        plan.m_pitcherStuffPoints = 3;
        randomtest::Seed(11);
        // d's coin, the role not learned, x = 1, y = 1, the poor session passes.
        randomtest::ScriptResults({2, 2, 1, 1, 20});
        ApplySpringTrainingPitcher(player, team, plan);
        randomtest::Reset();
        EXPECT_EQ(player.m_pitcherRole, 2);
        return CountOf(player, DEV_COMP_AVG, 1) + CountOf(player, DEV_COMP_AVG, 2);
    };
    const int asReliever = hitsAfter(3);
    const int asStarter = hitsAfter(1);
    EXPECT_GT(asStarter, asReliever);
}
