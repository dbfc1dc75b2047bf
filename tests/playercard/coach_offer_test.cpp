// The coach contract offer dialog: the coach's comment, the sign button outside the hiring
// period and the hiring it makes, the submission during the period with the other offer of
// the job, and the refusals that change nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CardTestSupport.h"
#include "common/helpers.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "playercard/CoachOfferDialog.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/StepJournal.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"
#include "teamops/contracts.h"
#include "ui/commands.h"

namespace {

class CoachOfferTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        m_league->m_isCoachSystemOn = 1;
        m_league->m_isCoachHiringPeriod = 0;
        m_staff = AddCoach("Staff", false);
        m_team.m_number = 1;
        m_team.SetName("Ashford");
        m_team.m_isHumanManaged = 1;
        m_team.m_marketSize = 5;
        m_team.m_cash = 100'000'000;
        m_team.m_coachIds[1] = m_staff; // the pitching coach's job is taken
        {
            CLayingOutLeague layingOut;
            ASSERT_TRUE(m_team.Save(1));
        }
        m_coach = Stored(AddCoach("Weaver", true));
    }

    // A hitting coach who cares for money, stored at the next slot.
    int AddCoach(const std::string& last, bool available) {
        CCoach coach;
        coach.m_id = ++m_count;
        coach.m_type = COACH_TYPE_HITTING;
        coach.m_overall = 10;
        coach.m_hittingCoach = 5;
        coach.m_workPreference = 2;
        coach.m_experience = 5;
        coach.m_age = 50;
        coach.m_birthYear = 1950;
        coach.m_birthMonth = 6;
        coach.m_birthDay = 2;
        coach.m_isAvailable = available ? 1 : 0;
        coach.SetFirstName("Earl");
        coach.SetLastName(last);
        CLayingOutLeague layingOut;
        EXPECT_TRUE(coach.Save(coach.m_id));
        EXPECT_TRUE(WriteCoachCount(m_count));
        return coach.m_id;
    }
    static CCoach Stored(int id) {
        CCoach coach;
        EXPECT_TRUE(coach.Load(id));
        return coach;
    }
    static std::string Bytes(const std::string& name) { return ReadWholeFile(LeaguePath(name)).value_or(""); }

    static void Click(int x, int y) {
        headless::Click(x, y, x, y);
        headless::MoveMouse(x, y);
    }
    static void Offer(const std::string& salary, const std::string& years) {
        Click(460, 403);
        headless::Type(salary);
        headless::Key(VK_RETURN);
        Click(460, 428);
        headless::Type(years);
        headless::Key(VK_RETURN);
    }
    // Button 3, then the job in the popup (both close on the press).
    static void SubmitFor(int job) {
        headless::Click(510, 530, 510, 530);
        const int y = 320 + 25 * (job - 1) + 10;
        headless::Click(450, y, 450, y);
    }

    // Runs the dialog over the scripted steps: what it writes, it writes inside a step.
    void RunDialog() {
        headless::ClearDrawLog();
        filetest::StartJournal();
        auto dialog = std::make_unique<CCoachOfferDialog>(&m_team, &m_coach);
        dialog->Run();
        dialog.reset();
        ExpectEveryWriteInAStep(filetest::TakeJournal());
        EXPECT_EQ(headless::StepsLeft(), 0u);
        EXPECT_EQ(g_command, CMD_NONE);
    }
    static std::string Comment() {
        const std::vector<std::string> texts = TextsAt(510, 483);
        return texts.empty() ? "" : texts.back();
    }

    CTempProgramFolder m_folder;
    CHeadlessDisplay m_display;
    CTestLeague m_league{2};
    CTeam m_team;
    CCoach m_coach;
    int m_count = 0;
    int m_staff = 0;
};

TEST_F(CoachOfferTest, FreshDialogShowsNoOfferAndHisDemand) {
    headless::Key(VK_ESCAPE);
    RunDialog();
    EXPECT_TRUE(WasDrawn("MAKE CONTRACT OFFER"));
    EXPECT_TRUE(WasDrawn("Earl Weaver"));
    EXPECT_TRUE(WasDrawn(CoachTypeName(COACH_TYPE_HITTING)));
    EXPECT_TRUE(WasDrawn("$0"));
    EXPECT_TRUE(WasDrawn("0 Years"));
    EXPECT_TRUE(
        WasDrawn("Ashford available money:  $" + FormatThousands(m_team.ComputeAvailableMoney(false))));
    EXPECT_FALSE(WasDrawn("SIGN CONTRACT"));
    EXPECT_FALSE(WasDrawn("SUBMIT OFFER"));
    EXPECT_EQ(Comment(), "I would like $" + FormatThousands(ComputeCoachSalaryDemand(m_coach)) + ", for " +
                             std::to_string(ComputeCoachContractYears(m_coach)) + " years.");
}

TEST_F(CoachOfferTest, AcceptedOfferSignsHimForTheChosenJob) {
    Offer("2000000", "1");
    SubmitFor(COACH_JOB_HITTING_COACH);
    RunDialog();
    EXPECT_TRUE(WasDrawn("1 Year"));
    EXPECT_TRUE(WasDrawn("That is a fine offer!"));
    EXPECT_TRUE(WasDrawn("SIGN CONTRACT"));
    const CCoach stored = Stored(m_coach.m_id);
    EXPECT_EQ(stored.m_isAvailable, 0);
    EXPECT_EQ(stored.m_salary, 2'000'000);
    EXPECT_EQ(stored.m_contractYears, 1);
    CTeam team;
    team.Load(1);
    EXPECT_EQ(team.m_coachIds[COACH_JOB_HITTING_COACH - 1], m_coach.m_id);
}

TEST_F(CoachOfferTest, RefusalsThatChangeNothing) {
    const std::string coaches = Bytes("Coaches.dat");
    const std::string teams = Bytes("Teams.dat");

    // An occupied job.
    Offer("2000000", "1");
    SubmitFor(COACH_JOB_PITCHING_COACH);
    headless::Key(VK_RETURN);
    RunDialog();
    EXPECT_TRUE(WasDrawn("This spot is already occupied!"));
    EXPECT_EQ(Bytes("Coaches.dat"), coaches);
    EXPECT_EQ(Bytes("Teams.dat"), teams);

    // The job popup closed.
    Offer("2000000", "1");
    headless::Click(510, 530, 510, 530);
    headless::Close(); // the popup's window close
    RunDialog();
    EXPECT_EQ(Bytes("Coaches.dat"), coaches);
    EXPECT_EQ(Bytes("Teams.dat"), teams);

    // A salary the team cannot pay: neither hired nor recorded, in or out of the period.
    m_team.m_cash = 0;
    for (const int period : {0, 1}) {
        m_league->m_isCoachHiringPeriod = static_cast<uint8_t>(period);
        Offer("2000000", "1");
        headless::Click(510, 530, 510, 530);
        headless::Key(VK_RETURN);
        RunDialog();
        EXPECT_TRUE(WasDrawn("You cannot afford this deal !")) << period;
        EXPECT_FALSE(WasDrawn("SELECT POSITION FOR E. WEAVER")) << period;
        EXPECT_EQ(Bytes("Coaches.dat"), coaches) << period;
        EXPECT_EQ(Bytes("Teams.dat"), teams) << period;
    }
}

TEST_F(CoachOfferTest, PeriodSubmissionWithdrawsTheOtherOfferOnlyOnYes) {
    m_league->m_isCoachHiringPeriod = 1;
    m_league->m_coachHiringRound = 1;
    const int other = AddCoach("Other", true);
    {
        CCoach held = Stored(other);
        held.m_offeringTeam = 1;
        held.m_offeredJob = COACH_JOB_HITTING_COACH;
        held.m_salary = 400'000;
        held.m_contractYears = 2;
        CLayingOutLeague layingOut;
        ASSERT_TRUE(held.Save(other));
    }
    // No: the other offer stays and nothing is recorded.
    Offer("2000000", "1");
    SubmitFor(COACH_JOB_HITTING_COACH);
    headless::Key(VK_RETURN); // "You have already offered"
    headless::Key(VK_ESCAPE); // No
    RunDialog();
    EXPECT_TRUE(WasDrawn("SUBMIT OFFER"));
    EXPECT_TRUE(WasDrawn("this job to another coach!"));
    EXPECT_TRUE(WasDrawn("Withdraw other offer?"));
    EXPECT_EQ(Stored(other).m_offeringTeam, 1);
    EXPECT_EQ(Stored(m_coach.m_id).m_offeringTeam, 0);
    // During the period the comment stays his demand even for a complete offer.
    EXPECT_NE(Comment(), "That is a fine offer!");

    // Yes: his offer is cleared and this one recorded.
    Offer("2000000", "1");
    SubmitFor(COACH_JOB_HITTING_COACH);
    headless::Key(VK_RETURN);
    headless::Key(VK_RETURN); // Yes
    RunDialog();
    const CCoach cleared = Stored(other);
    EXPECT_EQ(cleared.m_offeringTeam, 0);
    EXPECT_EQ(cleared.m_salary, 0);
    EXPECT_EQ(cleared.m_contractYears, 0);
    const CCoach recorded = Stored(m_coach.m_id);
    EXPECT_EQ(recorded.m_offeringTeam, 1);
    EXPECT_EQ(recorded.m_offeredJob, COACH_JOB_HITTING_COACH);
    EXPECT_EQ(recorded.m_salary, 2'000'000);
    EXPECT_EQ(recorded.m_contractYears, 1);
    EXPECT_EQ(recorded.m_isAvailable, 1);
}

} // namespace
