// The coaches and scouts screen: panels and their buttons by mode, release, move and the
// commissioner's check before editing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "league/Coach.h"
#include "league/League.h"
#include "league/Team.h"
#include "league/password.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "teamscreens/TeamCoachesScreen.h"
#include "ui/commands.h"

namespace {

// Compares whole strings, so a text drawn only as part of a longer one does not count. The draw
// log builds up until it is cleared, which is why tests clear it before the drawing they check.
bool Drawn(const std::string& text) {
    for (const std::string& drawn : headless::TextsDrawn())
        if (drawn == text)
            return true;
    return false;
}

class TeamCoachesScreenTest : public ::testing::Test {
protected:
    // The order matters: the league is built on the open display, g_league is set up after that,
    // and the team is loaded from the built league before its jobs are changed.
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        CTestLeagueSpec spec;
        spec.m_seed = 17;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        g_league->m_isCoachSystemOn = 1;
        g_league->m_isInternetLeague = 0;
        ScramblePassword("", g_league->m_commissionerPassword);
        m_team.Load(1);
        // Empties all six jobs first, so that only the coaches employed below count, whatever the
        // generated league gave the team. Jobs are numbered from 1 and stored from index 0.
        for (int job = 1; job <= 6; ++job)
            m_team.m_coachIds[job - 1] = 0;
        // Hitting coach, AAA and AA managers employed; the other jobs vacant.
        Employ(1, "Hitter", 1);
        // Job and coach id differ here on purpose for the checks: job 4 sits at index 3 and holds
        // coach 2, job 5 at index 4 holds coach 3.
        Employ(4, "Triple", 2);
        Employ(5, "Double", 3);
        CLayingOutLeague layingOut;
        ASSERT_TRUE(WriteCoachCount(3));
        // Set before the save, so the stored team and m_team agree. The mode test later changes
        // the flag in memory only.
        m_team.m_isHumanManaged = 0;
        ASSERT_TRUE(m_team.Save(1));
    }
    // Both are globals that outlive the fixture, so they are put back for the next test.
    void TearDown() override {
        g_league->m_isChallengeMode = 0;
        g_command = CMD_NONE;
    }
    // Writes the coach's record but enters the id only in m_team, so the caller must save the team
    // afterwards. If the record cannot be saved, the ASSERT leaves this function alone: the job
    // stays empty and SetUp goes on.
    void Employ(int job, const std::string& last, int id) {
        CCoach coach;
        coach.m_id = id;
        coach.m_type = 1;
        // Coach 1 gets the single year that the panel test expects to see as the current season.
        coach.m_contractYears = id == 1 ? 1 : 3;
        coach.m_salary = 250000;
        coach.m_isAvailable = 0;
        coach.m_hittingCoach = 7;
        coach.m_pitchingCoach = 11; // outside 1..10: no word
        coach.m_workPreference = 3;
        coach.SetFirstName("Coach");
        coach.SetLastName(last);
        CLayingOutLeague layingOut;
        ASSERT_TRUE(coach.Save(id));
        m_team.m_coachIds[job - 1] = id;
    }
    // Lists the button commands in button order. The last digit is the job and the hundreds are
    // the kind of button, so 104, 204 and 304 all belong to job 4.
    static std::vector<int> Codes(const CTeamCoachesScreen& screen) {
        std::vector<int> codes;
        for (int i = 0; i < screen.Buttons().Count(); ++i)
            codes.push_back(screen.Buttons().At(i)->m_command);
        return codes;
    }
    // Reads the record into a new object, so a check sees what was saved and not the coach the
    // team holds in memory.
    static CCoach Stored(int id) {
        CCoach coach;
        coach.Load(id);
        return coach;
    }

    // Declared first and so destroyed last, after the team and the league.
    CHeadlessDisplay m_display;
    std::unique_ptr<CTestLeague> m_league;
    CTeam m_team;
};

} // namespace

TEST_F(TeamCoachesScreenTest, PanelsAndTheirButtonsByMode) {
    // The constructor itself draws the panels, so the log has to be cleared before the screen is
    // made.
    headless::ClearDrawLog();
    auto screen = std::make_unique<CTeamCoachesScreen>(m_team);
    for (const char* title :
         {"HITTING COACH", "PITCHING COACH", "SCOUTING DIRECTOR", "AAA MANAGER", "AA MANAGER", "A MANAGER"})
        EXPECT_TRUE(Drawn(title)) << title;
    EXPECT_TRUE(Drawn("Coach Hitter"));
    EXPECT_TRUE(Drawn("$250.000"));
    EXPECT_TRUE(Drawn("Wants to win."));
    // One year left: through this season.
    EXPECT_TRUE(Drawn(std::to_string(g_league->m_year)));
    // Jobs 1, 4 and 5 are filled and have three buttons each. The vacant jobs 2, 3 and 6 have
    // none.
    EXPECT_EQ(Codes(*screen), (std::vector<int>{101, 201, 301, 104, 204, 304, 105, 205, 305}));

    g_league->m_isChallengeMode = 1;
    screen = std::make_unique<CTeamCoachesScreen>(m_team);
    // In challenge mode a computer managed team has no buttons at all. Once it is human managed
    // they come back, except those in the 200s.
    EXPECT_EQ(screen->Buttons().Count(), 0);
    m_team.m_isHumanManaged = 1;
    screen = std::make_unique<CTeamCoachesScreen>(m_team);
    EXPECT_EQ(Codes(*screen), (std::vector<int>{101, 301, 104, 304, 105, 305}));
}

TEST_F(TeamCoachesScreenTest, ReleaseAsksAndEmptiesTheJob) {
    CTeamCoachesScreen screen(m_team);
    // Input is queued before the command, because HandleCommand asks its question and reads the
    // answer before it returns.
    headless::Key(VK_ESCAPE); // No
    screen.HandleCommand(CMD_COACH_RELEASE_BASE + 4);
    EXPECT_EQ(m_team.m_coachIds[3], 2);

    headless::Click(435, 460); // Yes
    headless::ClearDrawLog();
    screen.HandleCommand(CMD_COACH_RELEASE_BASE + 4);
    EXPECT_TRUE(Drawn("Are you sure?"));
    EXPECT_EQ(m_team.m_coachIds[3], 0);
    EXPECT_EQ(m_team.GetCoach(4), nullptr);
    // A release keeps the coach's record: it is marked available, and its salary and contract
    // years are cleared.
    const CCoach released = Stored(2);
    EXPECT_EQ(released.m_isAvailable, 1);
    EXPECT_EQ(released.m_salary, 0);
    EXPECT_EQ(released.m_contractYears, 0);
    CTeam stored;
    stored.Load(1);
    EXPECT_EQ(stored.m_coachIds[3], 0);
    // The same screen object has rebuilt its buttons: the three of job 4 are gone and the others
    // keep their order.
    EXPECT_EQ(Codes(screen), (std::vector<int>{101, 201, 301, 105, 205, 305}));
}

TEST_F(TeamCoachesScreenTest, MoveTakesAVacantJobOrExchanges) {
    CTeamCoachesScreen screen(m_team);
    // AA manager to the AAA job, held by another: the two exchange.
    headless::Click(500, 405);
    // The command names the job to move from, and the queued click picks the job to move to. Index
    // 3 held coach 2 and index 4 coach 3, and afterwards they are the other way round.
    screen.HandleCommand(CMD_COACH_MOVE_BASE + 5);
    EXPECT_EQ(m_team.m_coachIds[3], 3);
    EXPECT_EQ(m_team.m_coachIds[4], 2);
    // To the vacant A job: the AA job is left vacant, and the team is written at once.
    headless::Click(500, 455);
    // Job 5 now holds coach 2 from the exchange, so this moves "Triple" on to job 6 and leaves 0
    // at index 4.
    screen.HandleCommand(CMD_COACH_MOVE_BASE + 5);
    EXPECT_EQ(m_team.m_coachIds[4], 0);
    EXPECT_EQ(m_team.m_coachIds[5], 2);
    CTeam stored;
    stored.Load(1);
    EXPECT_EQ(stored.m_coachIds[5], 2);
    // GetCoach takes the job number, not the index, and must follow the changed ids.
    EXPECT_EQ(m_team.GetCoach(6)->LastName(), "Triple");
}

TEST_F(TeamCoachesScreenTest, EditAsksForTheCommissionersPasswordOnly) {
    g_league->m_isInternetLeague = 1;
    ScramblePassword("boss", g_league->m_commissionerPassword);
    m_team.SetPassword("team");
    CTeamCoachesScreen screen(m_team);
    CRecordingLeagueUi ui;
    // The team's own password is entered, which must be refused although it is valid for the team.
    ui.ScriptPassword("team");
    screen.HandleCommand(CMD_COACH_EDIT_BASE + 1);
    // Exactly the prompt and the refusal.
    ASSERT_EQ(ui.Events().size(), 2u);
    EXPECT_EQ(ui.Events()[0].kind, CLeagueUiEvent::PASSWORD);
    EXPECT_EQ(ui.Events()[0].line1, "Please enter Password:");
    EXPECT_EQ(ui.Messages(), (std::vector<std::string>{"Incorrect Password !|"}));
    // Escape leaves the screen.
    headless::Key(VK_ESCAPE);
    // Starts from the screen's own code, so the check below shows that Run replaced it.
    g_command = CMD_TEAM_COACHES;
    screen.Run();
    EXPECT_EQ(g_command, CMD_CLOSE);
}
