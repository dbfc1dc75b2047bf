// The league's spring-training plans: Spring.dat, points, suggestions, the run and the
// exchange files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "common/randomscript.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/RecordingLogSink.h"
#include "support/UnsteppedChanges.h"
#include "teamops/SpringTrainingPlans.h"

namespace {

// A missing file reads as an empty string, so it shows up as a failed size or content check rather
// than as an error of its own.
std::string SpringFile() { return ReadWholeFile(LeaguePath("Spring.dat")).value_or(""); }

// Plans lie in the file at their player's id times the record size, with slot 0 before the first
// player. Plan 3 therefore needs four whole records; with fewer, the plan comes back as its
// constructor made it.
CSpringTrainingPlan PlanAt(const std::string& bytes, int id) {
    CSpringTrainingPlan plan;
    if (bytes.size() >= static_cast<std::size_t>(id + 1) * SPRING_PLAN_SIZE)
        std::memcpy(&plan, bytes.data() + id * SPRING_PLAN_SIZE, SPRING_PLAN_SIZE);
    return plan;
}

// Comparing raw records catches a difference in any field, not just in the points a test names.
std::string Bytes(const CSpringTrainingPlan& plan) {
    return std::string(reinterpret_cast<const char*>(&plan), SPRING_PLAN_SIZE);
}

class SpringPlansTest : public ::testing::Test {
protected:
    // Spec is static because it runs before any member of the fixture has been built.
    SpringPlansTest() : league(Spec()) {}
    static CTestLeagueSpec Spec() {
        CTestLeagueSpec spec;
        spec.m_teamCount = 2;
        spec.m_leagueCount = 1;
        spec.m_scheduleDays = 2;
        return spec;
    }
    // The tests seed a generator shared by the whole program. This runs even when an ASSERT leaves
    // a test early, so no seed carries over to the next one.
    void TearDown() override { randomtest::Reset(); }

    // The organisation of team n.
    std::vector<CPlayer*> Organization(int number) {
        // The team dies on return and only its list of pointers is handed back, so callers rely on
        // the players outliving this CTeam.
        CTeam team;
        team.Load(number);
        team.BuildOrganizationListUnscouted();
        return team.m_players;
    }
    // Gives nullptr when the organisation has nobody of that kind, which callers must check before
    // using the result.
    CPlayer* FirstOf(int number, bool pitcher) {
        for (CPlayer* player : Organization(number))
            if ((player->m_isPitcher != 0) == pitcher)
                return player;
        return nullptr;
    }

    // Declared first, so it is built before the recorders and destroyed after them.
    CTestLeague league;
    CRecordingLeagueUi ui;
    CRecordingLogSink logs;
};

} // namespace

TEST_F(SpringPlansTest, ResetWritesDefaultPlansByKindAndKeepsOtherBytes) {
    const int count = static_cast<int>(g_allPlayers.size());
    // Slot 0, one slot for each player and two slots past the last. The filler byte makes anything
    // the reset leaves alone easy to recognise.
    std::string junk((count + 3) * SPRING_PLAN_SIZE, '\x5a');
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(WriteWholeFileAtomic(LeaguePath("Spring.dat"), junk));
    }
    {
        // The plans are reset within the change of year or of the season, in its step.
        CLeagueStep step("The test's reset of the plans was interrupted and has been undone.");
        ASSERT_TRUE(g_league->ResetSpringTrainingPlans());
        ASSERT_TRUE(step.Commit());
    }
    const std::string bytes = SpringFile();
    // The reset writes into the existing file without cutting off the two surplus records.
    ASSERT_EQ(bytes.size(), junk.size());
    EXPECT_EQ(bytes.substr(0, SPRING_PLAN_SIZE), junk.substr(0, SPRING_PLAN_SIZE));
    EXPECT_EQ(bytes.substr((count + 1) * SPRING_PLAN_SIZE), junk.substr((count + 1) * SPRING_PLAN_SIZE));
    for (int id = 1; id <= count; ++id) {
        CSpringTrainingPlan expected;
        expected.m_playerId = id;
        // Ids count from 1 while the player list counts from 0, hence id - 1. Whole records are
        // compared, so a field still holding filler would fail here.
        expected.SetDefaultPlan(g_allPlayers[id - 1]->m_isPitcher != 0);
        ASSERT_EQ(Bytes(PlanAt(bytes, id)), Bytes(expected)) << id;
    }
}

TEST_F(SpringPlansTest, PointsLeftAndEditing) {
    CSpringTrainingPlans plans;
    plans.Load();
    const CPlayer* batter = FirstOf(1, false);
    ASSERT_NE(batter, nullptr);
    const int id = batter->m_id;
    // The default plan spends everything: four skills at 5 make 20, so the raise that follows is
    // refused.
    EXPECT_EQ(plans.PointsLeft(id), 0);
    EXPECT_FALSE(plans.RaisePoints(id, 0, false));
    // Five steps take the skill from 5 to 0 and free five points; a sixth must be refused rather
    // than go negative.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(plans.LowerPoints(id, 1, false));
    EXPECT_FALSE(plans.LowerPoints(id, 1, false)); // power is at 0
    EXPECT_EQ(plans.PointsLeft(id), 5);
    // Choosing a new position uses up the five freed points, and clearing it gives them back.
    plans.GetPlan(id)->m_newPosition = 4;
    EXPECT_EQ(plans.PointsLeft(id), 0);
    plans.GetPlan(id)->m_newPosition = 0;
    EXPECT_TRUE(plans.RaisePoints(id, 3, false));
    // 5 from the default plus the one point just raised.
    EXPECT_EQ(plans.GetPlan(id)->BatterPoints(3), 6);
    // A pitcher's page order: stuff, velocity, control, stamina.
    const CPlayer* pitcher = FirstOf(1, true);
    ASSERT_NE(pitcher, nullptr);
    EXPECT_TRUE(plans.LowerPoints(pitcher->m_id, 1, true));
    // Index 1 on the pitcher's page must reach velocity and leave control at its default 5.
    EXPECT_EQ(plans.GetPlan(pitcher->m_id)->m_pitcherVelocityPoints, 4);
    EXPECT_EQ(plans.GetPlan(pitcher->m_id)->m_pitcherControlPoints, 5);
}

TEST_F(SpringPlansTest, SpringDatMissingShortOrDamaged) {
    const CPlayer* batter = FirstOf(1, false);
    ASSERT_NE(batter, nullptr);
    const int id = batter->m_id;
    std::string bytes = SpringFile();
    CSpringTrainingPlan damaged = PlanAt(bytes, id);
    // One more than the 20 points a whole plan may hold, so loading has to reject the record.
    damaged.BatterPoints(0) = 21;
    bytes.replace(id * SPRING_PLAN_SIZE, SPRING_PLAN_SIZE, Bytes(damaged));
    const int lastId = static_cast<int>(g_allPlayers.size());
    // The last player's record starts at lastId times the record size, so only its first 7 bytes
    // remain.
    bytes.resize(lastId * SPRING_PLAN_SIZE + 7); // the last plan cut short
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(WriteWholeFileAtomic(LeaguePath("Spring.dat"), bytes));
    }

    CSpringTrainingPlans plans;
    plans.Load();
    EXPECT_EQ(plans.GetPlan(id)->BatterPoints(0), 5); // back to the default plan
    EXPECT_EQ(plans.PointsLeft(lastId), 20);          // a plan the file lacks is all zero
    // Valid ids run from 1 to lastId; both neighbours of that range give nullptr.
    EXPECT_EQ(plans.GetPlan(0), nullptr);
    EXPECT_EQ(plans.GetPlan(lastId + 1), nullptr);

    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(RemoveFile(LeaguePath("Spring.dat")));
    }
    // Loading again into the same object must drop the earlier plans: this batter goes from 5 in
    // each skill to nothing spent.
    plans.Load();
    EXPECT_EQ(plans.PointsLeft(id), 20);
    ASSERT_TRUE(plans.Save());
    // Saving recreates the file with slot 0 included, hence one record more than there are
    // players.
    EXPECT_EQ(SpringFile().size(), static_cast<std::size_t>(lastId + 1) * SPRING_PLAN_SIZE);
}

TEST_F(SpringPlansTest, SuggestionsKeepTwentyPointsAndSpareEditedPlans) {
    CSpringTrainingPlans plans;
    plans.Load();
    CTeam team;
    team.Load(1);
    team.BuildOrganizationListUnscouted();
    const int edited = team.m_players.front()->m_id;
    // One point taken off makes this plan differ from the default, which marks it as edited.
    plans.LowerPoints(edited, 0, team.m_players.front()->m_isPitcher != 0);
    const std::string before = Bytes(*plans.GetPlan(edited));
    bool changed = false;
    // Three seeds give more than one chance for some plan to move away from the default.
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        randomtest::Seed(seed);
        plans.SuggestPlans(team);
    }
    for (const CPlayer* player : team.m_players) {
        CSpringTrainingPlan& plan = *plans.GetPlan(player->m_id);
        int sum = 0;
        for (int i = 0; i < 4; ++i)
            sum += player->m_isPitcher != 0 ? plan.PitcherPoints(i) : plan.BatterPoints(i);
        // The edited plan adds up to 19, so the check for 20 does not apply to it.
        if (player->m_id == edited)
            continue;
        EXPECT_EQ(sum, 20) << player->m_id;
        // Only the first skill and the points left are looked at: 6, 4, 5, 5 counts as changed,
        // while 5, 6, 4, 5 does not. One such plan in the organisation is enough.
        changed = changed || plans.PointsLeft(player->m_id) != 0 || sum != 20 ||
                  (player->m_isPitcher != 0 ? plan.PitcherPoints(0) : plan.BatterPoints(0)) != 5;
    }
    EXPECT_TRUE(changed);
    EXPECT_EQ(Bytes(*plans.GetPlan(edited)), before);
}

TEST_F(SpringPlansTest, RunningWritesEveryTeamsHeadingAndClearsTheFlag) {
    g_league->m_isSpringTraining = 1;
    CTeam human;
    human.Load(2);
    human.m_isHumanManaged = 1;
    {
        CLayingOutLeague layingOut;
        // The flag is set on a local copy of the team, so it has to be saved for the run to find
        // it.
        ASSERT_TRUE(human.Save(2));
    }
    CSpringTrainingPlans plans;
    plans.Load();
    std::vector<int> shown;
    randomtest::Seed(3);
    plans.RunSpringTraining([&shown](CTeam& team) { shown.push_back(team.m_number); });
    for (int number = 1; number <= 2; ++number) {
        const std::vector<std::string> lines = logs.Lines("tdev" + std::to_string(number) + ".txt");
        const auto heading = std::find(lines.begin(), lines.end(), "2 SPRING TRAINING NEWS:");
        // This must stop the test on failure, since stepping past the end of the lines would be
        // undefined.
        ASSERT_NE(heading, lines.end()) << number;
        ASSERT_NE(heading + 1, lines.end());
        EXPECT_EQ(*(heading + 1), " ");
    }
    // The callback is called for the human-managed team alone, and once.
    EXPECT_EQ(shown, std::vector<int>{2});
    EXPECT_EQ(g_league->m_isSpringTraining, 0);
    // A freshly loaded league shows that the cleared flag reached the file as well as memory.
    CLeague saved;
    saved.Load();
    EXPECT_EQ(saved.m_isSpringTraining, 0);
}

TEST_F(SpringPlansTest, ExportThenImportRoundTripsSpringDat) {
    const std::string original = SpringFile();
    CSpringTrainingPlans plans;
    plans.Load();
    ASSERT_TRUE(plans.ExportTeamPlans(1));
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Export done :|" + TeamPlansPath(1)});
    const std::string exchange = ReadWholeFile(TeamPlansPath(1)).value_or("");
    const std::vector<CPlayer*> organization = Organization(1);
    // The exchange file is a 4-byte count followed by one record for each player of the
    // organisation.
    ASSERT_EQ(exchange.size(), 4 + organization.size() * SPRING_PLAN_SIZE);

    // Every plan is moved off its exported state, so an import that did nothing could not pass.
    for (const CPlayer* player : organization)
        plans.LowerPoints(player->m_id, 2, player->m_isPitcher != 0);
    ui.ClearEvents();
    ASSERT_TRUE(plans.ImportTeamPlans(1));
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_TRUE(plans.Save());
    // The whole file is compared, so the other team's plans must have come through unchanged too.
    EXPECT_EQ(SpringFile(), original);
}

TEST_F(SpringPlansTest, AHostileExchangeFileImportsOnlyFittingRecords) {
    CSpringTrainingPlans plans;
    plans.Load();
    CPlayer* own = FirstOf(1, false);
    CPlayer* other = FirstOf(2, false);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(other, nullptr);
    // The other two skills keep their default 5 each, so contact and power must add up to 10 for a
    // full plan of 20.
    auto record = [](int id, int contact, int power) {
        CSpringTrainingPlan plan;
        plan.m_playerId = id;
        plan.SetDefaultPlan(false);
        plan.BatterPoints(0) = contact;
        plan.BatterPoints(1) = power;
        return Bytes(plan);
    };
    // The count promises a million records but five follow, so the import has to go by the bytes
    // that are there.
    const int32_t claimed = 1000000;
    std::string file(reinterpret_cast<const char*>(&claimed), 4);
    file += record(0, 6, 4);
    // The points are in order here; the record fails because its player belongs to team 2.
    file += record(other->m_id, 6, 4);
    // The total of 15 is within the limit, so only a check of each single skill catches the
    // negative one.
    file += record(own->m_id, -5, 10);
    // 21 + 0 + 5 + 5 makes 31, and 21 alone is already over the limit.
    file += record(own->m_id, 21, 0);
    file += record(own->m_id, 7, 3); // the one that fits
    {
        // The partner's file, as it arrives in the exchange folder.
        CLayingOutLeague layingOut;
        ASSERT_TRUE(CreateFolder(LeaguePath("EXPIMP")));
        ASSERT_TRUE(WriteWholeFileAtomic(TeamPlansPath(1), file));
    }
    const std::string otherBefore = Bytes(*plans.GetPlan(other->m_id));

    ASSERT_TRUE(plans.ImportTeamPlans(1));
    // Four records are refused, yet the user is told once for the whole file.
    EXPECT_EQ(ui.Messages(),
              std::vector<std::string>{"Some training plans were not imported !|" + TeamPlansPath(1)});
    EXPECT_EQ(plans.GetPlan(own->m_id)->BatterPoints(0), 7);
    EXPECT_EQ(plans.GetPlan(own->m_id)->BatterPoints(1), 3);
    EXPECT_EQ(Bytes(*plans.GetPlan(other->m_id)), otherBefore);

    // Short and missing files.
    ui.ClearEvents();
    {
        CLayingOutLeague layingOut;
        // A single byte, too short even for the count.
        ASSERT_TRUE(WriteWholeFileAtomic(TeamPlansPath(1), std::string("\x01", 1)));
    }
    EXPECT_TRUE(plans.ImportTeamPlans(1));
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(RemoveFile(TeamPlansPath(1)));
    }
    EXPECT_FALSE(plans.ImportTeamPlans(1));
    // The only message since the clearing, so the one-byte file was accepted without any.
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Could not open :|" + TeamPlansPath(1)});
    EXPECT_FALSE(plans.ImportTeamPlans(3)); // no such team: nothing read
}

// A write that fails part way leaves no team trained and the league still awaiting its
// training: the whole run is one step, undone and told once.
TEST_F(SpringPlansTest, AWriteThatFailsUndoesTheWholeTrainingWithOneMessage) {
    g_league->m_isSpringTraining = 1;
    {
        CLayingOutLeague layingOut;
        // The undo reads the league back from its file, so a flag set only in memory would be lost
        // and the last check would fail.
        ASSERT_TRUE(g_league->Save());
    }
    // Called before and after the run, so that both snapshots cover the same three files in the
    // same order.
    const auto bytes = [] {
        std::vector<std::string> files;
        for (const char* name : {"Teams.dat", "players.dat", "league.dat"})
            files.push_back(ReadWholeFile(LeaguePath(name)).value_or(""));
        return files;
    };
    const std::vector<std::string> before = bytes();
    CSpringTrainingPlans plans;
    plans.Load();
    ui.ClearEvents();
    // A write of the first team's fails: the team before it and the rest never count.
    filetest::FailWriteAfter(2, ENOSPC);
    plans.RunSpringTraining(nullptr);
    // The failure is switched off at once, so that it cannot hit later writes.
    filetest::FailWriteAfter(-1, 0);
    const std::vector<std::string> messages = ui.Messages();
    // Stops the test unless there is exactly one message, since the next lines index the first.
    ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(messages);
    EXPECT_NE(messages[0].find("(the disk is full)"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("Spring training has been undone."), std::string::npos) << messages[0];
    EXPECT_EQ(bytes(), before);
    // The league read again: it has still to train.
    EXPECT_EQ(g_league->m_isSpringTraining, 1);
}
