// The coach hiring period: recording offers, the computer teams' offers with their draws,
// the round end with its signings and log lines, and the offers that cannot be signed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "common/randomscript.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/RecordingLogSink.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"
#include "teamops/contracts.h"
#include "transactions/CoachHiring.h"

namespace {

// Runs the coach hiring period on a small league kept in a temporary folder, comparing saved coach
// and team records, random draws, log lines and shown messages with exact values. The fixture
// stores coaches and teams. A test then either scripts the draws and calls
// MakeComputerCoachOffers, or plants offers by hand, and mostly goes on to FinishCoachHiringRound.
// Results are read back from the files through Stored and Staff, not from objects left in memory.
// An offer lives in the coach's own record, so a coach holds one at a time, and a signing is
// complete only when the team's job slot holds his id as well.
constexpr int TEAMS = 5;
// Scripted results count from 1, so a draw over a range of 2 answers 1 for yes and 2 for no. The
// computer teams' extra contract year hangs on this draw.
constexpr int COIN_TRUE = 1;
constexpr int COIN_FALSE = 2;

// Each append notes how many panels had been shown before it.
class COrderedLogSink : public CRecordingLogSink {
public:
    explicit COrderedLogSink(const CRecordingLeagueUi& ui) : m_ui(ui) {}
    bool Append(const std::string& logName, const std::string& text) override {
        // Counted before the base class appends. Clear does not empty this list, so its front
        // belongs to the first append of the whole test, set-up included.
        m_panelsBefore.push_back(m_ui.Events().size());
        return CRecordingLogSink::Append(logName, text);
    }
    std::vector<std::size_t> m_panelsBefore;

private:
    const CRecordingLeagueUi& m_ui;
};

// Five teams, human-managed with full staffs until a test says otherwise; round 1 of the
// period with the coach system on.
class CoachHiring : public ::testing::Test {
protected:
    // Starts with no vacancy and no computer team, so each test opens only the jobs it is about.
    // Clearing the recordings last keeps traces of the set-up out of the tests' comparisons.
    CoachHiring() {
        m_league->m_isCoachSystemOn = 1;
        m_league->m_isCoachHiringPeriod = 1;
        m_league->m_coachHiringRound = 1;
        for (int number = 1; number <= TEAMS; ++number)
            SetTeam(number, true, {});
        m_ui.ClearEvents();
        m_logs.Clear();
    }
    // The scripted results and the strict mode live outside the fixture and would otherwise carry
    // over into the next test.
    ~CoachHiring() override { randomtest::Reset(); }

    // Stored at the next slot: asks for two years, cares only for money; the type's skills
    // give the overall rating (and so the demand).
    int AddCoach(int type, int overall, const std::string& last, bool available = true) {
        CCoach coach;
        // Ids run on from 1 and double as the slot number. The staffs made by the constructor take
        // the first ones, so tests use the returned id and never a fixed number.
        coach.m_id = ++m_coachCount;
        coach.m_type = type;
        coach.m_overall = overall;
        coach.m_hittingCoach = coach.m_pitchingCoach = overall / 2;
        coach.m_scoutHitting = coach.m_developHitting = overall / 2;
        // The remainder goes to the pitching side so that odd ratings add up: 9 splits into 4 and
        // 5.
        coach.m_scoutPitching = coach.m_developPitching = overall - overall / 2;
        coach.m_workPreference = 2;
        coach.m_experience = 5;
        coach.m_age = 50;
        coach.m_birthYear = 1950;
        coach.m_birthMonth = 6;
        coach.m_birthDay = 2; // 50 + 1950 - 2 is even: two years
        coach.m_isAvailable = available ? 1 : 0;
        // Salary and years serve two purposes: for an employed coach they are his contract, for an
        // available one the terms of the offer he holds. An available coach therefore starts with
        // both at zero, which ExpectNoOffer relies on.
        if (!available) {
            coach.m_salary = 300'000;
            coach.m_contractYears = 2;
        }
        coach.SetFirstName("Coach");
        coach.SetLastName(last);
        // Each direct write to the league's files in these tests is made while such an object is
        // alive; keep to that when adding set-up code.
        CLayingOutLeague layingOut;
        // A fatal ASSERT can only stand in a function returning void, so helpers that return a
        // value use EXPECT.
        EXPECT_TRUE(coach.Save(coach.m_id));
        EXPECT_TRUE(WriteCoachCount(m_coachCount));
        return coach.m_id;
    }
    // Every job but the vacant ones held by an employed coach.
    void SetTeam(int number, bool human, std::initializer_list<int> vacant, int market = 5) {
        CTeam team;
        team.m_number = static_cast<uint8_t>(number);
        team.SetName("Team " + std::to_string(number));
        team.m_isHumanManaged = human ? 1 : 0;
        team.m_marketSize = static_cast<uint8_t>(market);
        const std::set<int> open(vacant);
        // Jobs 1 to 3 have the coach type of the same number; the jobs after them all take minors
        // managers. Jobs count from 1 but the array from 0, so job 1 is at index 0, and an id of 0
        // marks a vacancy.
        for (int job = 1; job <= TEAM_COACH_JOBS; ++job)
            team.m_coachIds[job - 1] =
                open.count(job) ? 0
                                : AddCoach(job <= 3 ? job : COACH_TYPE_MINORS_MANAGER, 10, "Staff", false);
        CLayingOutLeague layingOut;
        ASSERT_TRUE(team.Save(number));
    }
    // Writes the offer straight into the record without asking RecordCoachOffer. This lets a test
    // plant offers the coach would refuse, or ones naming a team or job that does not exist.
    static void SetOffer(int id, int team, int job, int salary, int years) {
        CCoach coach = Stored(id);
        coach.m_offeringTeam = team;
        coach.m_offeredJob = job;
        coach.m_salary = salary;
        coach.m_contractYears = years;
        CLayingOutLeague layingOut;
        ASSERT_TRUE(coach.Save(id));
    }
    static CCoach Stored(int id) {
        CCoach coach;
        EXPECT_TRUE(coach.Load(id));
        return coach;
    }
    static int Staff(int team, int job) {
        CTeam record;
        record.Load(team);
        return record.GetCoachId(job);
    }
    // The draws' results in order; any further draw throws.
    static void Script(const std::vector<int>& results) {
        randomtest::ScriptResults(results);
        randomtest::SetStrict(true);
    }
    static void ExpectOffer(int id, int team, int job, int salary, int years) {
        const CCoach coach = Stored(id);
        EXPECT_EQ(coach.m_offeringTeam, team) << id;
        EXPECT_EQ(coach.m_offeredJob, job) << id;
        EXPECT_EQ(coach.m_salary, salary) << id;
        EXPECT_EQ(coach.m_contractYears, years) << id;
    }
    // The coach must also still be available, since a signed one has no offering team either.
    static void ExpectNoOffer(int id) {
        const CCoach coach = Stored(id);
        EXPECT_EQ(coach.m_isAvailable, 1) << id;
        EXPECT_EQ(coach.m_offeringTeam, 0) << id;
        EXPECT_EQ(coach.m_salary, 0) << id;
        EXPECT_EQ(coach.m_contractYears, 0) << id;
    }
    static std::string LastLine(const std::vector<std::string>& lines) {
        return lines.empty() ? "" : lines.back();
    }

    // Members are built in this order and the constructor body runs after them: the log sink needs
    // the message recorder to exist, and the coach count must be 0 before the first staff is
    // stored.
    CTempProgramFolder m_folder;
    CTestLeague m_league{TEAMS};
    CRecordingLeagueUi m_ui;
    COrderedLogSink m_logs{m_ui};
    int m_coachCount = 0;
};

TEST_F(CoachHiring, RecordingTakesOnlyAnAcceptedOfferAndReplacesAnyHeldOne) {
    const int id = AddCoach(COACH_TYPE_SCOUT, 12, "Scout");
    // These two teams exist only in memory; the number and market size set here are all that sets
    // them apart.
    CTeam small;
    small.m_number = 2;
    small.m_marketSize = 3;
    CTeam big;
    big.m_number = 4;
    big.m_marketSize = 9;

    CCoach coach = Stored(id);
    EXPECT_FALSE(RecordCoachOffer(coach, small, 7, 200'000, 2)); // no such job
    EXPECT_FALSE(RecordCoachOffer(coach, small, 3, 40'000, 2));  // below his demand
    // A refused offer must leave the coach untouched, not half filled in.
    EXPECT_EQ(coach.m_salary, 0);
    EXPECT_EQ(coach.m_offeringTeam, 0);
    ASSERT_TRUE(RecordCoachOffer(coach, small, 3, 200'000, 2));
    EXPECT_EQ(coach.m_offeringTeam, 2);
    EXPECT_EQ(coach.m_offeredJob, 3);
    EXPECT_EQ(coach.m_salary, 200'000);
    EXPECT_EQ(coach.m_contractYears, 2);
    EXPECT_FALSE(RecordCoachOffer(coach, big, 3, 190'000, 2)); // does not beat the held one
    EXPECT_EQ(coach.m_offeringTeam, 2);
    ASSERT_TRUE(RecordCoachOffer(coach, big, 3, 210'000, 2));
    EXPECT_EQ(coach.m_offeringTeam, 4);
    EXPECT_EQ(coach.m_salary, 210'000);
    EXPECT_EQ(Stored(id).m_salary, 0); // the caller writes him

    // A challenge-seeker refuses a big market whatever it pays.
    coach.m_workPreference = 4;
    EXPECT_FALSE(RecordCoachOffer(coach, big, 3, 2'000'000, 2));
    WithdrawCoachOffer(coach);
    EXPECT_EQ(coach.m_offeringTeam, 0);
    EXPECT_EQ(coach.m_salary, 0);
    EXPECT_EQ(coach.m_contractYears, 0);
}

// One team may offer the same coach two jobs in one pass. The AAA offer comes to 399,000 (380,000
// plus 5 %), the AA offer to 418,000 (plus 10 %). As he holds only one offer, the second replaces
// the first and the AAA job stays open, although a weaker manager is still free.
TEST_F(CoachHiring, AaScanTakesTheMinorsManagerOfferedTheAaaJob) {
    SetTeam(1, false, {COACH_JOB_AAA_MANAGER, COACH_JOB_AA_MANAGER});
    const int weaker = AddCoach(COACH_TYPE_MINORS_MANAGER, 12, "Weaker");
    const int best = AddCoach(COACH_TYPE_MINORS_MANAGER, 14, "Best"); // demand 380,000
    // Team pick; AAA: raise 5 %, no extra year; AA: the takeover draw, raise 10 %, no year.
    Script({1, 5, COIN_FALSE, 1, 10, COIN_FALSE});
    MakeComputerCoachOffers();
    // In order: the pick among 1 computer team, the AAA raise out of 20 and its extra-year draw,
    // then the takeover draw out of 3, the AA raise and its extra-year draw. The takeover draw is
    // made even though the held offer is the team's own.
    EXPECT_EQ(randomtest::TakeRequestedRanges(), (std::vector<int>{1, 20, 2, 3, 20, 2}));
    EXPECT_EQ(m_league->m_computerOffersMade, 1);
    ExpectOffer(best, 1, COACH_JOB_AA_MANAGER, 418'000, 2);
    ExpectNoOffer(weaker);

    FinishCoachHiringRound();
    EXPECT_EQ(Staff(1, COACH_JOB_AA_MANAGER), best);
    EXPECT_EQ(Staff(1, COACH_JOB_AAA_MANAGER), 0);
    EXPECT_EQ(Stored(best).m_isAvailable, 0);
    EXPECT_EQ(Stored(best).m_salary, 418'000);
}

// The first pick is among 2 teams and the second among the 1 left. Team 2 offers 424,200 (420,000
// plus 1 %); team 5 wins the takeover draw and offers 504,000 (plus 20 %).
TEST_F(CoachHiring, LaterTeamTakesTheCoachOverAndHeSignsTheOfferHeHeldLast) {
    SetTeam(2, false, {COACH_JOB_SCOUTING_DIRECTOR});
    SetTeam(5, false, {COACH_JOB_SCOUTING_DIRECTOR});
    const int best = AddCoach(COACH_TYPE_SCOUT, 16, "Best"); // demand 420,000
    const int next = AddCoach(COACH_TYPE_SCOUT, 12, "Next");
    // Team 2 first: raise 1 %; then team 5: the takeover draw, raise 20 %.
    Script({1, 1, COIN_FALSE, 1, 1, 20, COIN_FALSE});
    MakeComputerCoachOffers();
    EXPECT_EQ(randomtest::TakeRequestedRanges(), (std::vector<int>{2, 20, 2, 1, 3, 20, 2}));
    ExpectOffer(best, 5, COACH_JOB_SCOUTING_DIRECTOR, 504'000, 2);
    ExpectNoOffer(next); // team 2 does not try the next one

    FinishCoachHiringRound();
    EXPECT_EQ(Staff(5, COACH_JOB_SCOUTING_DIRECTOR), best);
    EXPECT_EQ(Staff(2, COACH_JOB_SCOUTING_DIRECTOR), 0);
    ExpectNoOffer(next);
    EXPECT_TRUE(m_ui.Messages().empty()); // computer teams' signings are not shown
}

TEST_F(CoachHiring, EarlyRoundsWantAnOverallOfTenLaterRoundsAnyone) {
    SetTeam(1, false, {COACH_JOB_A_MANAGER});
    const int lesser = AddCoach(COACH_TYPE_MINORS_MANAGER, 8, "Lesser");
    const int better = AddCoach(COACH_TYPE_MINORS_MANAGER, 9, "Better"); // demand 280,000
    // Round 3 comes last because it leaves an offer behind, while rounds 1 and 2 leave none. The
    // computer-offers flag stays set after the first pass and the later calls still draw, so
    // MakeComputerCoachOffers does not check it itself.
    for (int round : {1, 2, 3}) {
        SCOPED_TRACE(round);
        m_league->m_coachHiringRound = round;
        const bool open = round >= 3;
        // In rounds 1 and 2 the team's pick is the only draw: nobody reaches 10, so no terms are
        // worked out. In round 3 the 9 is preferred to the 8 and gets 280,000 plus 1 %.
        Script(open ? std::vector<int>{1, 1, COIN_TRUE} : std::vector<int>{1});
        MakeComputerCoachOffers();
        EXPECT_EQ(randomtest::TakeRequestedRanges(),
                  (open ? std::vector<int>{1, 20, 2} : std::vector<int>{1}));
        if (open)
            ExpectOffer(better, 1, COACH_JOB_A_MANAGER, 282'800, 2); // no extra year below 14
        else
            ExpectNoOffer(better);
        ExpectNoOffer(lesser);
    }
}

// The computer team would pay 424,200 against the human team's 200,000, yet more money alone does
// not decide it. Here the draw is out of 5: a 1 takes the coach over, while a 2 leaves the human
// offer as it was and no terms are drawn.
TEST_F(CoachHiring, HumanTeamsOfferIsLostOnlyToAComputerOfferThatWinsTheDraw) {
    m_league->m_coachHiringRound = 3;
    SetTeam(2, false, {COACH_JOB_SCOUTING_DIRECTOR});
    const int scout = AddCoach(COACH_TYPE_SCOUT, 16, "Wanted");
    for (int draw : {1, 2}) {
        SCOPED_TRACE(draw);
        CTeam human;
        human.Load(1);
        CCoach coach = Stored(scout);
        // On the second pass he still holds the computer team's 424,200, which the human offer of
        // 200,000 could not beat, so that one has to go first.
        WithdrawCoachOffer(coach);
        ASSERT_TRUE(RecordCoachOffer(coach, human, COACH_JOB_SCOUTING_DIRECTOR, 200'000, 2));
        {
            CLayingOutLeague layingOut;
            ASSERT_TRUE(coach.Save(scout));
        }
        Script(draw == 1 ? std::vector<int>{1, 1, 1, COIN_FALSE} : std::vector<int>{1, 2});
        MakeComputerCoachOffers();
        EXPECT_EQ(randomtest::TakeRequestedRanges(),
                  (draw == 1 ? std::vector<int>{1, 5, 20, 2} : std::vector<int>{1, 5}));
        if (draw == 1)
            ExpectOffer(scout, 2, COACH_JOB_SCOUTING_DIRECTOR, 424'200, 2);
        else
            ExpectOffer(scout, 1, COACH_JOB_SCOUTING_DIRECTOR, 200'000, 2);
    }
}

// Strong free coaches of each type are at hand, so only the lack of a vacancy keeps the teams from
// offering. The ranges 3, 2, 1 show that each computer team is picked once from those still left.
TEST_F(CoachHiring, TeamsWithFullStaffsDrawOnlyTheirPick) {
    for (int number : {1, 2, 3})
        SetTeam(number, false, {});
    for (int type = COACH_TYPE_HITTING; type <= COACH_TYPE_MINORS_MANAGER; ++type)
        AddCoach(type, 16, "Idle");
    randomtest::RecordRanges();
    MakeComputerCoachOffers();
    EXPECT_EQ(randomtest::TakeRequestedRanges(), (std::vector<int>{3, 2, 1}));
}

// The bonus draw out of 20 adds 90 % plus the number drawn: 20 gives 110 %, 1 gives 91 %. It
// appears at market 8 with an overall of 14, but not at market 7 or with an overall of 12. The
// extra-year draw is made in each case, yet a yes lengthens the contract only for the 14s.
TEST_F(CoachHiring, ComputerTermsBigMarketBonusAndExtraYear) {
    m_league->m_coachHiringRound = 2;
    struct CCase {
        int market;
        int overall;
        std::vector<int> script;
        std::vector<int> draws;
        int salary;
        int years;
    };
    const CCase cases[] = {
        // 380,000 + 10 % = 418,000, then 110 % more.
        {8, 14, {1, 10, 20, COIN_TRUE}, {1, 20, 20, 2}, 877'800, 3},
        {7, 14, {1, 10, COIN_TRUE}, {1, 20, 2}, 418'000, 3},
        // 340,000 + 10 %: no bonus and no extra year at 12.
        {8, 12, {1, 10, COIN_TRUE}, {1, 20, 2}, 374'000, 2},
        // 380,000 + 1 % = 383,800, then 91 % more: 349,258 to the hundred.
        {8, 14, {1, 1, 1, COIN_FALSE}, {1, 20, 20, 2}, 733'100, 2},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.market * 100 + c.overall);
        SetTeam(1, false, {COACH_JOB_HITTING_COACH}, c.market);
        const int coach = AddCoach(COACH_TYPE_HITTING, c.overall, "Hitter");
        Script(c.script);
        MakeComputerCoachOffers();
        EXPECT_EQ(randomtest::TakeRequestedRanges(), c.draws);
        ExpectOffer(coach, 1, COACH_JOB_HITTING_COACH, c.salary, c.years);
        CCoach taken = Stored(coach);
        // Left available, he would compete with the next coach for the same job and could bring in
        // a takeover draw the script does not have.
        taken.m_isAvailable = 0; // out of the next case's way
        CLayingOutLeague layingOut;
        ASSERT_TRUE(taken.Save(coach));
    }
}

// Covers one signing by a human team, one by a computer team and one coach with leftover terms but
// no team. Only the human team's signing gives a message, while both are logged.
TEST_F(CoachHiring, RoundEndSignsShowsHumanSigningsFirstAndClearsStaleTerms) {
    SetTeam(1, true, {COACH_JOB_HITTING_COACH});
    SetTeam(2, false, {COACH_JOB_PITCHING_COACH});
    const int hitter = AddCoach(COACH_TYPE_HITTING, 14, "Hitter");
    const int pitcher = AddCoach(COACH_TYPE_PITCHING, 14, "Pitcher");
    const int idle = AddCoach(COACH_TYPE_SCOUT, 12, "Idle");
    SetOffer(hitter, 1, COACH_JOB_HITTING_COACH, 300'000, 1);
    SetOffer(pitcher, 2, COACH_JOB_PITCHING_COACH, 1'250'000, 3);
    SetOffer(idle, 0, 0, 123, 4); // terms without a team
    m_league->m_computerOffersMade = 1;
    m_league->m_dayNumber = 100;
    m_logs.Clear();

    FinishCoachHiringRound();

    // The text is the coach's type, then his name. All test coaches have the first name Coach,
    // hence the doubled word.
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Hitting Coach Coach Hitter|signs with Team 1."});
    ASSERT_FALSE(m_logs.m_panelsBefore.empty());
    // One message was already out when the first log line was written, so the human signing is
    // shown ahead of all logging.
    EXPECT_EQ(m_logs.m_panelsBefore.front(), 1u);
    // The signings of the ending round come first, then a blank line and the header of the round
    // that follows. Thousands are parted by points, and one year is written in the singular.
    EXPECT_EQ(m_logs.Lines("coachlog.txt"),
              (std::vector<std::string>{
                  "1     Team 1: Hitting Coach Coach Hitter, 300.000 per year, for 1 year.",
                  "1     Team 2: Pitching Coach Coach Pitcher, 1.250.000 per year, for 3 years.", "",
                  "6  Round 2 :"}));
    const std::vector<std::string> league = m_logs.Lines("ltrans.txt");
    // The human team's line is not the last one in the league log, so it is counted instead, which
    // also rules out a double entry.
    EXPECT_EQ(
        std::count(
            league.begin(), league.end(),
            "1     Coach/Scout signed by Team 1: Hitting Coach Coach Hitter, 300.000 per year, for 1 year."),
        1);
    EXPECT_EQ(
        LastLine(league),
        "1     Coach/Scout signed by Team 2: Pitching Coach Coach Pitcher, 1.250.000 per year, for 3 years.");
    EXPECT_EQ(LastLine(m_logs.Lines("ttrans1.txt")),
              "1     Coach/Scout signed: Hitting Coach Coach Hitter, 300.000 per year, for 1 year.");
    EXPECT_EQ(LastLine(m_logs.Lines("ttrans2.txt")),
              "1     Coach/Scout signed: Pitching Coach Coach Pitcher, 1.250.000 per year, for 3 years.");

    EXPECT_EQ(Staff(1, COACH_JOB_HITTING_COACH), hitter);
    EXPECT_EQ(Staff(2, COACH_JOB_PITCHING_COACH), pitcher);
    const CCoach signedCoach = Stored(pitcher);
    EXPECT_EQ(signedCoach.m_isAvailable, 0);
    // Signing clears the offering team but keeps salary and years, which now are his contract.
    EXPECT_EQ(signedCoach.m_offeringTeam, 0);
    EXPECT_EQ(signedCoach.m_salary, 1'250'000);
    EXPECT_EQ(signedCoach.m_contractYears, 3);
    ExpectNoOffer(idle);
    // The team's log header day was saved with it.
    CTeam team;
    team.Load(2);
    EXPECT_EQ(team.m_ttransHeaderDay, m_league->m_dayNumber);
    EXPECT_EQ(m_league->m_coachHiringRound, 2);
    EXPECT_EQ(m_league->m_computerOffersMade, 0);
    EXPECT_EQ(m_league->m_isCoachHiringPeriod, 1);
}

// The closing message depends on whether the initial draft is still to come, so both states are
// run. Round 5 has no successor, so unlike the earlier rounds it writes no round header.
TEST_F(CoachHiring, FifthRoundEndClosesThePeriodWithOnlyItsMessage) {
    for (uint8_t initialDraft : {0, 1}) {
        // Converted to int because a uint8_t would be printed as a character.
        SCOPED_TRACE(int{initialDraft});
        m_ui.ClearEvents();
        m_logs.Clear();
        m_league->m_isCoachHiringPeriod = 1;
        m_league->m_coachHiringRound = 5;
        m_league->m_computerOffersMade = 1;
        m_league->m_isInitialDraftPending = initialDraft;
        FinishCoachHiringRound();
        // Told once the round's end has committed, as the screen then tells it.
        EXPECT_TRUE(m_ui.Messages().empty());
        RunAfterCommits();
        EXPECT_EQ(m_ui.Messages(),
                  std::vector<std::string>{initialDraft
                                               ? "The coaches hiring period is over!|Please continue with "
                                                 "the initial draft."
                                               : "The coaches hiring period is over!|Please continue with "
                                                 "the free agent signings."});
        EXPECT_TRUE(m_logs.Writes().empty());
        EXPECT_EQ(m_league->m_isCoachHiringPeriod, 0);
        EXPECT_EQ(m_league->m_coachHiringRound, 6);
        // Free agency shares the byte: its first round starts without computer offers.
        EXPECT_EQ(m_league->m_computerOffersMade, 0);
    }
}

// Team 1 has a full staff, so each pass of computer offers shows up as exactly one draw of range
// 1, and the number of picks tells how many rounds made offers.
TEST_F(CoachHiring, FinishingAllRoundsRunsEachRemainingRoundAfterItsOwnOffers) {
    SetTeam(1, false, {});
    struct CCase {
        uint8_t period;
        int round;
        uint8_t offersMade;
        std::vector<int> picks;
        std::vector<std::string> headers;
    };
    // From round 3 there are three passes, for rounds 3, 4 and 5, but only two if round 3's offers
    // were already made. Round 0 counts as round 1: five passes, with the first header for round
    // 2. Outside the period nothing is drawn or logged and the round stays as it was.
    const CCase cases[] = {
        {1, 3, 0, {1, 1, 1}, {"", "6  Round 4 :", "", "6  Round 5 :"}},
        {1, 3, 1, {1, 1}, {"", "6  Round 4 :", "", "6  Round 5 :"}},
        {1, 5, 0, {1}, {}},
        {1,
         0,
         0,
         {1, 1, 1, 1, 1},
         {"", "6  Round 2 :", "", "6  Round 3 :", "", "6  Round 4 :", "", "6  Round 5 :"}},
        {0, 3, 0, {}, {}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.round * 10 + c.offersMade);
        m_ui.ClearEvents();
        m_logs.Clear();
        m_league->m_isCoachHiringPeriod = c.period;
        m_league->m_coachHiringRound = c.round;
        m_league->m_computerOffersMade = c.offersMade;
        randomtest::RecordRanges();
        FinishAllCoachHiringRounds();
        RunAfterCommits();
        EXPECT_EQ(randomtest::TakeRequestedRanges(), c.picks);
        EXPECT_EQ(m_logs.Lines("coachlog.txt"), c.headers);
        // Just the closing message is expected inside the period and none outside it, so the
        // period flag doubles as the count.
        EXPECT_EQ(m_ui.Messages().size(), std::size_t{c.period});
        EXPECT_EQ(m_league->m_isCoachHiringPeriod, 0);
        EXPECT_EQ(m_league->m_coachHiringRound, c.period ? 6 : c.round);
    }
}

// Both offers are for the same job. The coach stored first gets it, although the second is rated
// higher and was offered more.
TEST_F(CoachHiring, SecondOfferForAFilledJobIsWithdrawnSilently) {
    SetTeam(1, true, {COACH_JOB_SCOUTING_DIRECTOR});
    const int first = AddCoach(COACH_TYPE_SCOUT, 12, "First");
    const int second = AddCoach(COACH_TYPE_SCOUT, 16, "Second");
    SetOffer(first, 1, COACH_JOB_SCOUTING_DIRECTOR, 250'000, 2);
    SetOffer(second, 1, COACH_JOB_SCOUTING_DIRECTOR, 400'000, 2);
    // The second round end shows that the withdrawn offer does not come back and that the signing
    // is not announced twice.
    for (int round = 1; round <= 2; ++round)
        FinishCoachHiringRound();
    EXPECT_EQ(Staff(1, COACH_JOB_SCOUTING_DIRECTOR), first);
    ExpectNoOffer(second);
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Scout Coach First|signs with Team 1."});
    for (const auto& write : m_logs.Writes())
        EXPECT_EQ(write.text.find("Second"), std::string::npos) << write.logName << ": " << write.text;
}

TEST_F(CoachHiring, OffersNamingNoTeamOrNoJobAreWithdrawnAndNoTeamIsWritten) {
    // The job is vacant and the coaches added below are hitting coaches, so an offer can fail only
    // because of the team or job it names.
    SetTeam(1, false, {COACH_JOB_HITTING_COACH});
    // Taken after the last change to a team, so any difference later comes from the round end.
    // Comparing whole files would also reveal a write to a slot outside the five teams.
    const std::string teams = ReadWholeFile(LeaguePath("Teams.dat")).value_or("");
    const std::string staffs = ReadWholeFile(LeaguePath("Teams2.dat")).value_or("");
    ASSERT_FALSE(teams.empty());
    struct CCase {
        int team;
        int job;
    };
    // Team numbers of zero, one past the league, far past it and below zero, then a real team with
    // a job above and below the valid range.
    const CCase cases[] = {{0, 1}, {TEAMS + 1, 1}, {41, 1}, {-3, 1}, {1, 7}, {1, 0}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.team * 10 + c.job);
        const int coach = AddCoach(COACH_TYPE_HITTING, 12, "Stray");
        SetOffer(coach, c.team, c.job, 250'000, 2);
        // Each round end moves the round on, so it is set back to 1 to get the same round 2 header
        // in each case.
        m_league->m_coachHiringRound = 1;
        m_logs.Clear();
        FinishCoachHiringRound();
        ExpectNoOffer(coach);
        EXPECT_TRUE(m_ui.Messages().empty());
        EXPECT_EQ(m_logs.Lines("coachlog.txt"), (std::vector<std::string>{"", "6  Round 2 :"}));
        EXPECT_EQ(ReadWholeFile(LeaguePath("Teams.dat")).value_or(""), teams);
        EXPECT_EQ(ReadWholeFile(LeaguePath("Teams2.dat")).value_or(""), staffs);
    }
}

// Even with no coach file the offers count as made and the team is still picked, despite its
// vacancy leading to no further draw. The round end must not create the file either.
TEST_F(CoachHiring, WithoutCoachesOnlyTheRoundMoves) {
    SetTeam(1, false, {COACH_JOB_HITTING_COACH});
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(RemoveFile(LeaguePath("Coaches.dat")));
    }
    randomtest::RecordRanges();
    MakeComputerCoachOffers();
    EXPECT_EQ(m_league->m_computerOffersMade, 1);
    EXPECT_EQ(randomtest::TakeRequestedRanges(), std::vector<int>{1});
    FinishCoachHiringRound();
    EXPECT_EQ(m_league->m_coachHiringRound, 2);
    EXPECT_EQ(m_league->m_computerOffersMade, 0);
    EXPECT_FALSE(FileExists(LeaguePath("Coaches.dat")));
}

} // namespace
