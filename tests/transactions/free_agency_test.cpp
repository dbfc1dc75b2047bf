// Free agency: the computer's tests and bids, the standing offers, the rounds' end with its
// signings and logs, and the offers report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "RecordingTradeRunner.h"
#include "TradeFixture.h"
#include "common/helpers.h"
#include "common/randomscript.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/RecordingLogSink.h"
#include "support/UnsteppedChanges.h"
#include "support/WriteFailure.h"
#include "teamops/RosterLevels.h"
#include "teamops/contracts.h"
#include "teamops/scouting.h"
#include "transactions/FreeAgency.h"
#include "transactions/TradeSchedule.h"

namespace {
// The largest 32-bit amount, used as a salary and as a revenue so that the sums leave the 32-bit
// range.
constexpr int32_t INT32_MAX_VALUE = std::numeric_limits<int32_t>::max();

// Big-league terms whose other fields start at 0 through the braces. Without a team they serve as
// a signed contract; with a team number they are that team's standing offer.
CContractTerms Terms(int years, int salary, int team = 0) {
    CContractTerms terms{};
    terms.m_isBigLeague = 1;
    terms.m_years = years;
    terms.m_salary = salary;
    terms.m_offeringTeam = team;
    return terms;
}

// Compares field by field and not as memory, so padding bytes cannot make equal terms differ. A
// field added to CContractTerms goes unnoticed until it is named here as well.
bool SameTerms(const CContractTerms& a, const CContractTerms& b) {
    return a.m_isMinorLeague == b.m_isMinorLeague && a.m_isBigLeague == b.m_isBigLeague &&
           a.m_years == b.m_years && a.m_salary == b.m_salary && a.m_offeringTeam == b.m_offeringTeam;
}

// ---- The computer's tests, on hand-made teams and players ------------------------------

class FreeAgentTests : public ::testing::Test {
protected:
    // The league member is built before this body runs, so g_league can be set here. m_team is not
    // loaded from a file: the tests fill it by hand, and its number 1 is what ties an offer in the
    // pool to it.
    FreeAgentTests() {
        g_league->m_isFreeAgencyPeriod = 1;
        g_league->m_freeAgencyRound = 1;
        m_team.m_number = 1;
    }
    // The pool points at players of this fixture and is global like the random script, so both are
    // cleared before the members go.
    ~FreeAgentTests() override {
        g_freeAgentPool.clear();
        randomtest::Reset();
    }

    // A player of m_team's squad (m_players), or of its organisation slots when signed.
    CPlayer& Squad(int value, int position, int role = 0, int age = 28) {
        // Ids are handed out from 1 up. The full squad takes 1 to 39, so tests that also need free
        // agents give them ids from 100 or 200 up.
        CPlayer& player = m_players.Add(m_nextId++, "S", value, position, role);
        player.m_age = static_cast<int16_t>(age);
        m_team.m_players.push_back(&player);
        return player;
    }
    // A squad of exactly the thresholds of the last round: nobody is short.
    void FullSquad() {
        for (int i = 0; i < 6; ++i)
            Squad(300, 1, 1);
        for (int i = 0; i < 8; ++i)
            Squad(300, 1, 2);
        Squad(300, 1, 3);
        for (int i = 0; i < 3; ++i)
            Squad(300, 2);
        // Three men at each of the positions 3 to 9 complete a squad of 39, after six starters,
        // eight middle relievers, one closer and three catchers. The test of the needs takes men
        // out of this squad to open its gaps.
        for (int position = 3; position <= 9; ++position)
            for (int i = 0; i < 3; ++i)
                Squad(300, position);
    }

    CTestLeague m_league{4};
    CTestPlayers m_players;
    CTeam m_team;
    int m_nextId = 1;
};
} // namespace

// The payroll limit of 0 in the top row means no limit, as the payroll test shows. Starters and
// fielders use a row's amounts as they stand; for relievers the two ceilings are scaled but the
// limit is not: both to 60 percent for key 12, and to 70 and 75 percent for key 13. In market 7 a
// closer therefore gets 6,650,000 and 7,125,000 out of 9,500,000.
TEST_F(FreeAgentTests, MarketTableByMarketSizeAndKey) {
    struct CCase {
        int market;
        int key;
        CFreeAgentMarket expected;
    };
    const CCase cases[] = {
        {8, 2, {0, 10'000'000, 15'000'000}},
        {200, 5, {0, 10'000'000, 15'000'000}}, // 8 and up take the top row
        {8, 12, {0, 6'000'000, 9'000'000}},
        {8, 13, {0, 7'000'000, 11'250'000}},
        {7, 11, {9'500'000, 9'500'000, 9'500'000}},
        {7, 13, {9'500'000, 6'650'000, 7'125'000}},
        {6, 12, {8'500'000, 5'100'000, 5'100'000}},
        {2, 2, {4'000'000, 4'000'000, 4'000'000}},
        {1, 2, {2'500'000, 2'500'000, 2'500'000}},
        {0, 13, {2'500'000, 1'750'000, 1'875'000}},
    };
    for (const CCase& c : cases) {
        const CFreeAgentMarket market = FreeAgentMarket(c.market, c.key);
        EXPECT_EQ(market.payrollLimit, c.expected.payrollLimit) << c.market << " " << c.key;
        EXPECT_EQ(market.availabilityCeiling, c.expected.availabilityCeiling) << c.market << " " << c.key;
        EXPECT_EQ(market.candidateCeiling, c.expected.candidateCeiling) << c.market << " " << c.key;
    }
}

TEST_F(FreeAgentTests, PayrollTestCountsContractsOffersAndHalfTheCash) {
    // Broke: only 300,000 and less passes.
    m_team.m_marketSize = 8;
    // With no revenue and no cash the budget is 0, and still a salary of up to 300,000 passes, so
    // a broke team can fill its squad with cheap players.
    EXPECT_TRUE(CanTeamAffordFreeAgent(300'000, m_team));
    EXPECT_FALSE(CanTeamAffordFreeAgent(300'001, m_team));

    // Budget 1,000,000 + 500,000 play-off + 2,000,001 / 2 = 2,500,000; committed 1,500,000.
    m_team.m_lastMerchandisingRevenue = 600'000;
    // The three revenues add up to 1,000,000. Play-off money counts in full and cash by half, and
    // the odd amount of 2,000,001 shows that the half is rounded down to 1,000,000.
    m_team.m_lastAttendanceRevenue = 300'000;
    m_team.m_lastBroadcastRevenue = 100'000;
    m_team.m_lastPlayoffRevenue = 500'000;
    m_team.m_cash = 2'000'001;
    CPlayer& signed1 = m_players.Add(1, "Signed");
    signed1.m_contract = Terms(2, 1'000'000);
    m_team.SetPlayerSlot(0, 1);
    CPlayer& minor = m_players.Add(2, "Minor");
    minor.m_contract = Terms(2, 5'000'000);
    minor.m_contract.m_isBigLeague = 0; // a minor-league contract costs nothing here
    m_team.SetPlayerSlot(1, 2);
    for (int id = 3; id <= 5; ++id) {
        CPlayer& agent = m_players.Add(id, "Agent");
        agent.m_isDraftEligible = 1;
        g_freeAgentPool.push_back(&agent);
    }
    // Of these three offers just the first is held against the team. Its 500,000 and the signed
    // 1,000,000 commit 1,500,000 of the budget of 2,500,000, which leaves room for exactly
    // 1,000,000 and not one more.
    g_freeAgentPool[0]->m_bestOffer = Terms(1, 500'000, 1);
    g_freeAgentPool[1]->m_bestOffer = Terms(1, 900'000, 2); // another team's offer
    g_freeAgentPool[2]->m_bestOffer = Terms(0, 900'000, 1); // no offer: no years
    EXPECT_TRUE(CanTeamAffordFreeAgent(1'000'000, m_team));
    EXPECT_FALSE(CanTeamAffordFreeAgent(1'000'001, m_team));

    // A rich team: the market limit binds computer teams only; 8 and up has none.
    m_team.m_cash = 200'000'000;
    m_team.m_marketSize = 1;
    // The market limit is held against the asked salary alone: 2,500,000 passes in market 1
    // although 1,500,000 is committed already.
    EXPECT_TRUE(CanTeamAffordFreeAgent(2'500'000, m_team));
    EXPECT_FALSE(CanTeamAffordFreeAgent(2'500'001, m_team));
    m_team.m_isHumanManaged = 1;
    EXPECT_TRUE(CanTeamAffordFreeAgent(50'000'000, m_team));
    m_team.m_isHumanManaged = 0;
    m_team.m_marketSize = 9;
    EXPECT_TRUE(CanTeamAffordFreeAgent(50'000'000, m_team));

    // Damaged amounts meet 64-bit sums.
    for (int slot = 2; slot < 250; ++slot)
        m_team.SetPlayerSlot(slot, 1);
    // The slots 2 to 249 name the same man, whose salary is now the largest possible, so the
    // commitments run to hundreds of billions while half of the cash is far below zero. A total
    // wrapped to 32 bits could look like money left over, hence the 64-bit sums.
    signed1.m_contract.m_salary = INT32_MAX_VALUE;
    m_team.m_cash = std::numeric_limits<int32_t>::min();
    m_team.m_lastPlayoffRevenue = INT32_MAX_VALUE;
    EXPECT_FALSE(CanTeamAffordFreeAgent(INT32_MAX_VALUE, m_team));
}

// With three shortstops the position has its depth, and a free agent of 25 or more is measured
// against the second best, 300: 299 fails and 300 passes. With two catchers or nobody at the
// position his value does not matter, and neither does it below the age of 25.
TEST_F(FreeAgentTests, UpgradeByAgeDepthAndSecondBest) {
    Squad(330, 6);
    Squad(300, 6);
    Squad(250, 6);
    Squad(300, 2);
    Squad(280, 2);
    struct CCase {
        int value;
        int position;
        int role;
        int age;
        bool upgrade;
    };
    const CCase cases[] = {
        {100, 6, 0, 24, true},  // under 25: always
        {299, 6, 0, 25, false}, // below the second best
        {300, 6, 0, 30, true},  // level with it
        {100, 2, 0, 30, true},  // two catchers: the third is missing
        {100, 7, 0, 30, true},  // nobody at the position
        {100, 10, 0, 30, true}, // designated hitters and pitchers always
        {100, 1, 2, 30, true},
    };
    for (const CCase& c : cases) {
        // The agent is made again under id 100 for each case and does not join the squad, so one
        // case does not change the depth the next one sees.
        CPlayer& agent = m_players.Add(100, "Agent", c.value, c.position, c.role);
        agent.m_age = static_cast<int16_t>(c.age);
        EXPECT_EQ(IsFreeAgentUpgrade(agent, m_team), c.upgrade)
            << c.value << " " << c.position << " " << c.age;
    }
    // The squad is left sorted, highest first.
    EXPECT_EQ(m_team.m_players.front()->m_overallValues[0], 330);
}

TEST_F(FreeAgentTests, NeedsInOrderAndTheLastRoundsRandomKey) {
    FullSquad();
    // Nobody short: round 4 has no need; round 5 draws a key 2..12 from RandomInt(11) + 1.
    g_league->m_freeAgencyRound = 4;
    // Strict mode is on and nothing is scripted yet, so the two calls in round 4 are expected to
    // answer without a random number.
    randomtest::SetStrict(true);
    EXPECT_EQ(ChooseFreeAgentNeed(m_team), 0);
    EXPECT_EQ(ChooseFreeAgentMinimumNeed(m_team), 0);
    g_league->m_freeAgencyRound = 5;
    // Draws of 11 and 1 become the keys 12 and 2. The highest draw leads to 12, so a closer, key
    // 13, is not reached by this random choice.
    randomtest::ScriptResults({11, 1});
    EXPECT_EQ(ChooseFreeAgentNeed(m_team), 12);
    EXPECT_EQ(ChooseFreeAgentNeed(m_team), 2);
    EXPECT_EQ(randomtest::TakeRequestedRanges(), (std::vector<int>{11, 11}));
    randomtest::Reset();

    // Short of a closer and a seventh middle reliever: a need only where the pool has somebody
    // within the availability ceiling.
    m_team.m_players.erase(std::remove_if(m_team.m_players.begin(), m_team.m_players.end(),
                                          [](const CPlayer* p) { return p->m_pitcherRole >= 2; }),
                           m_team.m_players.end());
    // The eight middle relievers and the closer have just been taken out, since both have a role
    // of 2 or more. Six middle relievers come back, two fewer than the full squad has, and no
    // closer.
    for (int i = 0; i < 6; ++i)
        Squad(300, 1, 2);
    // Demands reach 10,000,000: every one is available in the largest market.
    m_team.m_marketSize = 8;
    CPlayer& closer = m_players.Add(200, "Closer", 300, 1, 3);
    closer.m_isDraftEligible = 1;
    EXPECT_EQ(ChooseFreeAgentMinimumNeed(m_team), 0); // the pool is empty
    g_freeAgentPool.push_back(&closer);
    EXPECT_EQ(ChooseFreeAgentMinimumNeed(m_team), 13);
    CPlayer& reliever = m_players.Add(201, "Reliever", 300, 1, 2);
    g_freeAgentPool.push_back(&reliever);
    // The two functions read the same squad differently. The minimum need is content with six
    // middle relievers and goes on to the closer, 13, while in the last round ChooseFreeAgentNeed
    // looks at the middle relievers first, finds them short and answers 12.
    EXPECT_EQ(ChooseFreeAgentMinimumNeed(m_team), 13); // six relievers are enough then
    EXPECT_EQ(ChooseFreeAgentNeed(m_team), 12);        // but not in the last round
    // A starter short comes first.
    m_team.m_players.erase(std::find_if(m_team.m_players.begin(), m_team.m_players.end(),
                                        [](const CPlayer* p) { return p->m_pitcherRole == 1; }));
    // One of the six starters has been taken out, and five are too few. The gap turns into a need
    // because a starter now stands in the pool to fill it.
    CPlayer& starter = m_players.Add(202, "Starter", 300, 1, 1);
    g_freeAgentPool.push_back(&starter);
    EXPECT_EQ(ChooseFreeAgentMinimumNeed(m_team), 11);
}

// ---- Rounds on a built league --------------------------------------------------------

namespace {
// The menu bar hook is set to a plain function, which cannot reach the fixture, so the count lives
// out here and the fixture's constructor sets it back to 0.
int g_menuBarRebuilds = 0;
void RecordMenuBarRebuild() { ++g_menuBarRebuilds; }

class FreeAgencyRounds : public TradeLeague {
protected:
    // The runner in place is remembered in the initialiser list, before the body installs the
    // recording one.
    FreeAgencyRounds() : m_previousRunner(g_tradePassRunner) {
        g_league->m_isFreeAgencyPeriod = 1;
        g_league->m_freeAgencyRound = 1;
        g_league->m_computerOffersMade = 0;
        // Computer trades are off, so the recording runner stays quiet until the test of the last
        // round turns them on.
        g_league->ComputerTradesOn() = 0;
        g_tradePassRunner = &m_runner;
        g_rebuildMainMenuBar = RecordMenuBarRebuild;
        g_menuBarRebuilds = 0;
        // Nobody is a free agent in a new league: start from nobody in the pool.
        for (const auto& player : g_allPlayers)
            if (player)
                player->m_isDraftEligible = 0;
    }
    // The recording runner is a member, so the global pointer must go back to the previous one
    // before the runner is destroyed. The menu hook, the pool and the random script are global as
    // well and are reset with it.
    ~FreeAgencyRounds() override {
        g_tradePassRunner = m_previousRunner;
        g_rebuildMainMenuBar = nullptr;
        g_freeAgentPool.clear();
        randomtest::Reset();
    }

    // An organisation player of the team released into the pool with a name and value.
    CPlayer& Release(int team, int position, const std::string& first, const std::string& last, int value,
                     int nth = 0) {
        // The id is looked up before the release. With nth left at 0, a further call for the same
        // team and position finds the next man, because the one released before has left the
        // organisation.
        const int id = OrgPlayer(team, position, nth);
        CLayingOutLeague layingOut;
        CTeam record;
        record.Load(team);
        record.ReleasePlayer(id, true);
        EXPECT_TRUE(record.Save(team));
        // The release itself is saved with the team. The name, the value and the flags from here
        // on are set on the player object in memory, and no save follows in this helper.
        CPlayer& player = *PlayerById(id);
        player.SetFirstName(first);
        player.SetLastName(last);
        player.m_overallValues[0] = static_cast<int16_t>(value);
        // Raises an experience of 0 to 1, as 0 would mark him as a man who has never played.
        player.m_experience = std::max<int16_t>(player.m_experience, 1);
        player.m_isDraftEligible = 1;
        return player;
    }

    // Teams 2 to 4 bid: each releases players of the positions it then needs, and, as a new
    // league has no revenues yet, gets money for it; the scoutless team has no scouting director.
    void ReadyTheBidders(int scoutless = 0) {
        // Team 2 gives up one man at each of the positions 3 to 6, team 3 four pitchers and team 4
        // one man at each of 2 to 5, which puts twelve free agents on the market.
        for (int i = 0; i < 4; ++i) {
            Release(2, 3 + i, "A", "B", 300);
            Release(3, 1, "C", "D", 300);
            Release(4, 2 + i, "E", "F", 300);
        }
        for (int number = 2; number <= 4; ++number) {
            CTeam team;
            team.Load(number);
            // Revenue counts in full in the budget of CanTeamAffordFreeAgent, so with this much of
            // it the bids do not fail for want of money.
            team.m_lastBroadcastRevenue = 100'000'000;
            // A coach id of 0 leaves the job empty. With the default of 0 no team matches, and the
            // directors of the three teams stay.
            if (number == scoutless)
                team.m_coachIds[COACH_JOB_SCOUTING_DIRECTOR - 1] = 0;
            CLayingOutLeague layingOut;
            ASSERT_TRUE(team.Save(number));
        }
    }

    // Changes the saved record; a CTeam loaded before keeps its old name. Rename first and load
    // the offering team afterwards.
    static void Rename(int team, const std::string& name) {
        CTeam record;
        record.Load(team);
        record.SetName(name);
        CLayingOutLeague layingOut;
        ASSERT_TRUE(record.Save(team));
    }

    // The news lines (style code 1) of the logs whose names start with the prefix, log by log.
    std::vector<std::string> NewsLines(const std::string& prefix) const {
        // The names of the matching logs are collected once each, in the order of their first
        // write, and the lines are then read log by log. The result is grouped by log and does not
        // show the order of writes between two logs.
        std::vector<std::string> names;
        for (const CRecordingLogSink::CWrite& write : m_logs.Writes())
            if (write.logName.rfind(prefix, 0) == 0 &&
                std::find(names.begin(), names.end(), write.logName) == names.end())
                names.push_back(write.logName);
        std::vector<std::string> lines;
        for (const std::string& name : names)
            for (const std::string& line : m_logs.Lines(name))
                if (line.rfind("1", 0) == 0)
                    lines.push_back(line);
        return lines;
    }

    // Finishes the round as the screen would after the computer offers, and then tells what
    // the committed round's end tells.
    void FinishRound() {
        // FinishFreeAgencyRound refuses while this flag is 0. Setting it by hand lets a test end a
        // round with the offers it placed itself, without a computer pass.
        g_league->m_computerOffersMade = 1;
        FinishFreeAgencyRound(m_team);
        RunAfterCommits();
    }

    CRecordingLeagueUi m_ui;
    CRecordingLogSink m_logs;
    CRecordingRunner m_runner;
    CTradePassRunner* m_previousRunner;
    CTeam m_team;
};
} // namespace

// Follows four free agents through two rounds: Brook signs with the human team, Dale and later
// Eton with a computer team, and Idle, who has no offer, stays in the pool. The message is for the
// human team's signing alone, while the logs name all three.
TEST_F(FreeAgencyRounds, SigningsTheirMessagesLogsAndTheNextRound) {
    Rename(1, "Harbor");
    Rename(2, "Summit");
    SetHuman(1, true);
    CPlayer& brook = Release(2, 6, "Al", "Brook", 500);
    CPlayer& dale = Release(3, 1, "Cy", "Dale", 400);
    CPlayer& idle = Release(4, 7, "Ed", "Idle", 450);
    CPlayer& eton = Release(4, 2, "Flo", "Eton", 300);
    brook.m_bestOffer = Terms(1, 450'000, 1);
    dale.m_bestOffer = Terms(3, 2'500'000, 2);
    LoadFreeAgencyOfferingTeam(m_team);
    ASSERT_EQ(m_team.m_number, 1);
    // The fixture cleared the eligible flag of the league's players, so the pool holds exactly the
    // four released here.
    FillFreeAgentPool(false);
    ASSERT_EQ(g_freeAgentPool.size(), 4u);

    // The round cannot end before the computer offers.
    FinishFreeAgencyRound(m_team);
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Computer offers not made yet !|"});
    EXPECT_EQ(g_league->m_freeAgencyRound, 1);
    EXPECT_EQ(brook.m_isDraftEligible, 1);
    m_ui.ClearEvents();

    FinishRound();
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"SS Al Brook|signs with Harbor."});
    ASSERT_FALSE(m_ui.Events().empty());
    EXPECT_EQ(m_ui.Events().front().line1, "NEXT ROUND");
    // The contract is the offer without its team: the number is 0 in the contract and still 1 in
    // the offer.
    EXPECT_TRUE(SameTerms(brook.m_contract, Terms(1, 450'000)));
    EXPECT_TRUE(SameTerms(brook.m_bestOffer, Terms(1, 450'000, 1))); // the offer stays on him
    EXPECT_TRUE(SameTerms(dale.m_contract, Terms(3, 2'500'000)));
    EXPECT_EQ(brook.m_isDraftEligible + dale.m_isDraftEligible, 0);
    EXPECT_TRUE(InOrganization(1, brook.m_id));
    EXPECT_TRUE(InOrganization(2, dale.m_id));
    // The two who signed are gone, and the others keep their order by value, 450 before 300.
    EXPECT_EQ(g_freeAgentPool, (std::vector<CPlayer*>{&idle, &eton}));
    EXPECT_EQ(g_league->m_freeAgencyRound, 2);
    EXPECT_EQ(g_league->m_computerOffersMade, 0);
    EXPECT_EQ(g_league->m_isFreeAgencyPeriod, 1);
    EXPECT_EQ(m_team.m_number, 1); // the offering team again

    // Round 2: one more, for a computer team (no message).
    eton.m_bestOffer = Terms(2, 1'234'500, 2);
    m_ui.ClearEvents();
    // The end of round 1 cleared the mark for the computer offers, so the helper has to set it
    // again before round 2 can end.
    FinishRound();
    EXPECT_TRUE(m_ui.Messages().empty());

    // Amounts are grouped with points, so 1234500 reads 1.234.500. The signings of a round come
    // first; the blank line and the header after them announce the next round. This log writes 1
    // year where the news below writes 1 years, and both texts are compared letter by letter.
    EXPECT_EQ(m_logs.Lines("agentlog.txt"),
              (std::vector<std::string>{
                  "1     Harbor : SS Al Brook, 450.000 per year, for 1 year.",
                  "1     Summit : P  Cy Dale, 2.500.000 per year, for 3 years.",
                  "",
                  "6  Round 2 :",
                  "1     Summit : C  Flo Eton, 1.234.500 per year, for 2 years.",
                  "",
                  "6  Round 3 :",
              }));
    EXPECT_EQ(NewsLines("ltrans"),
              (std::vector<std::string>{"1   Harbor: Free agent SS Al Brook has been signed to a contract of",
                                        "1     $450.000 per year, for 1 years.",
                                        "1   Summit: Free agent P  Cy Dale has been signed to a contract of",
                                        "1     $2.500.000 per year, for 3 years.",
                                        "1   Summit: Free agent C  Flo Eton has been signed to a contract of",
                                        "1     $1.234.500 per year, for 2 years."}));
    // The point in the prefix ends the team number, so the log of a team 10 or 12 would not match.
    EXPECT_EQ(NewsLines("ttrans1."), (std::vector<std::string>{
                                         "1     Free agent SS Al Brook has been signed to a contract of",
                                         "1     $450.000 per year, for 1 years.",
                                     }));
    // The quiet upkeep of the computer teams writes no promotion lines.
    EXPECT_EQ(NewsLines("ttrans").size(), 6u);
    EXPECT_EQ(idle.m_isDraftEligible, 1);
    EXPECT_EQ(g_freeAgentPool, std::vector<CPlayer*>{&idle});
}

TEST_F(FreeAgencyRounds, UntrustedOffersAndAFullOrganizationSignNobody) {
    SetHuman(4, true); // left alone by the computer upkeep
    {
        CTeam full;
        full.Load(4);
        // Just the empty slots are filled, so the real players of team 4 keep their places. An id
        // that names nobody still occupies its slot, which leaves no room for a signing.
        for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot)
            if (full.GetPlayerSlot(slot) == 0)
                full.SetPlayerSlot(slot, 32000); // names nobody
        CLayingOutLeague layingOut;
        ASSERT_TRUE(full.Save(4));
    }
    // Five offers fail by their own terms: team 0, team 41 in a league of four, a negative team,
    // no years and a negative salary. The sixth has sound terms but comes from team 4, whose
    // organisation is full.
    const CContractTerms offers[] = {Terms(2, 900'000, 0), Terms(2, 900'000, 41), Terms(2, 900'000, -3),
                                     Terms(0, 900'000, 2), Terms(2, -1, 2),       Terms(2, 900'000, 4)};
    std::vector<CPlayer*> players;
    for (int i = 0; i < 6; ++i) {
        // The remainders take the teams 1, 2 and 3 in turn and the positions 3 to 8. Team 4 gives
        // nobody up, so its slots stay full.
        CPlayer& player = Release(1 + i % 3, 3 + i % 6, "X", "Y", 300);
        // A recognisable contract is set beforehand, so a refused signing that had already written
        // the new terms would show.
        player.m_contract = Terms(1, 123'400);
        player.m_bestOffer = offers[i];
        players.push_back(&player);
    }
    CTeam before;
    before.Load(4);
    m_team.Load(1);
    FillFreeAgentPool(false);
    FinishRound();
    for (CPlayer* player : players) {
        EXPECT_EQ(player->m_isDraftEligible, 1) << player->m_id;
        EXPECT_TRUE(SameTerms(player->m_contract, Terms(1, 123'400))) << player->m_id;
        // A refused offer is wiped to zero terms, so it does not stand again at the next round's
        // end. The offer of a man who signed stays on him, as the test above shows.
        EXPECT_TRUE(SameTerms(player->m_bestOffer, CContractTerms{})) << player->m_id;
        EXPECT_NE(std::find(g_freeAgentPool.begin(), g_freeAgentPool.end(), player), g_freeAgentPool.end());
    }
    CTeam after;
    after.Load(4);
    // The comparison covers the whole record byte by byte, so a slot or an amount changed on the
    // way to the refusal would show.
    EXPECT_EQ(std::memcmp(&before.Record(), &after.Record(), sizeof(CTeamRecord)), 0);
    EXPECT_TRUE(m_ui.Messages().empty());
    EXPECT_TRUE(NewsLines("ltrans").empty());
    EXPECT_EQ(m_logs.Lines("agentlog.txt"), (std::vector<std::string>{"", "6  Round 2 :"}));
}

TEST_F(FreeAgencyRounds, TheLastRoundsEndClosesThePeriodAndRunsTheOffseasonTrades) {
    m_team.Load(1);
    FillFreeAgentPool(false);
    // Round 4 is not the last, so its end opens round 5 in the log and leaves the menu bar alone.
    // The end of round 5 writes no header, moves the round to 6, closes the period and has the
    // menu bar rebuilt once.
    g_league->m_freeAgencyRound = 4;
    FinishRound();
    EXPECT_EQ(m_logs.Lines("agentlog.txt"), (std::vector<std::string>{"", "6  Round 5 :"}));
    EXPECT_EQ(g_menuBarRebuilds, 0);
    m_logs.Clear();
    m_ui.ClearEvents();

    g_league->ComputerTradesOn() = 1;
    g_league->m_tradeFrequency = 1;
    FinishRound();
    EXPECT_TRUE(m_logs.Lines("agentlog.txt").empty());
    EXPECT_EQ(g_league->m_freeAgencyRound, 6);
    EXPECT_EQ(g_league->m_isFreeAgencyPeriod, 0);
    EXPECT_EQ(g_menuBarRebuilds, 1);
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{
                                   "The free agent period is over!|Please continue with the amateur draft."});
    // The whole sequence is compared, so both the number and the order of the calls count: one B,
    // fifteen times TPU and one F.
    EXPECT_EQ(m_runner.m_calls, "B" + Repeat("TPU", 15) + "F");

    // Closed: the services refuse and change nothing.
    m_ui.ClearEvents();
    m_runner.m_calls.clear();
    // The helper marks the offers as made even now, so the refusal comes from the closed period
    // and not from offers still to be made.
    FinishRound();
    FinishAllFreeAgencyRounds(m_team);
    MakeComputerFreeAgentOffers(m_team);
    EXPECT_EQ(m_ui.Messages(),
              (std::vector<std::string>{"Free agent signings are over !|", "Free agent signings are over !|",
                                        "Free agent peroid is over !|"}));
    EXPECT_EQ(g_league->m_freeAgencyRound, 6);
    EXPECT_TRUE(m_runner.m_calls.empty());
}

TEST_F(FreeAgencyRounds, HumanTeamsOnlyMakeNoOfferButMarkTheRound) {
    for (int team = 1; team <= 4; ++team)
        SetHuman(team, true);
    Release(2, 6, "Al", "Brook", 500);
    Release(3, 1, "Cy", "Dale", 400);
    m_team.Load(2);
    FillFreeAgentPool(false);
    // Nobody is left to bid when the four teams have human managers. The pass still sets its mark,
    // because the round could not end without it, and shows its panel.
    MakeComputerFreeAgentOffers(m_team);
    EXPECT_EQ(g_league->m_computerOffersMade, 1);
    for (const CPlayer* player : g_freeAgentPool)
        EXPECT_EQ(player->m_bestOffer.m_offeringTeam, 0);
    ASSERT_EQ(m_ui.Events().size(), 1u);
    EXPECT_EQ(m_ui.Events()[0].line1, "COMPUTER OFFERS");
}

TEST_F(FreeAgencyRounds, AllRoundsFromTheCurrentOneSkipAPassAlreadyMade) {
    SetHuman(1, true);
    for (int i = 0; i < 3; ++i) {
        Release(2, 3 + i, "A", "B", 300);
        Release(3, 1, "C", "D", 300);
        Release(4, 1, "E", "F", 300);
    }
    // A fixed seed makes the computer teams bid the same way on each run.
    randomtest::Seed(7);
    LoadFreeAgencyOfferingTeam(m_team);
    FillFreeAgentPool(false);
    // Round 3 starts with its offers already made, so the run goes straight to its end. Rounds 4
    // and 5 get one offer pass and one end each, which gives the five panels expected below,
    // beginning with NEXT ROUND.
    g_league->m_freeAgencyRound = 3;
    g_league->m_computerOffersMade = 1;
    FinishAllFreeAgencyRounds(m_team);
    std::vector<std::string> waits;
    for (const CLeagueUiEvent& event : m_ui.Events())
        if (event.kind == CLeagueUiEvent::PLEASE_WAIT)
            waits.push_back(event.line1);
    EXPECT_EQ(waits, (std::vector<std::string>{"NEXT ROUND", "COMPUTER OFFERS", "NEXT ROUND",
                                               "COMPUTER OFFERS", "NEXT ROUND"}));
    EXPECT_EQ(g_league->m_isFreeAgencyPeriod, 0);
    EXPECT_EQ(m_team.m_number, 1);
    // Computer teams bid on the free agents they need; their signings are logged by round.
    const std::vector<std::string> log = m_logs.Lines("agentlog.txt");
    // The header of round 5 is written when round 4 ends, and the end of round 5 adds none.
    EXPECT_EQ(std::count(log.begin(), log.end(), "6  Round 5 :"), 1);
    // Who signs where depends on the draws, so just the form of a line is checked: blank, a round
    // header or a signing.
    for (const std::string& line : log)
        EXPECT_TRUE(line.empty() || line.rfind("6  Round ", 0) == 0 || line.rfind("1     ", 0) == 0) << line;
}

TEST_F(FreeAgencyRounds, AComputerPassPlacesOffersTheRoundEndSigns) {
    SetHuman(1, true);
    ReadyTheBidders();
    randomtest::Seed(3);
    LoadFreeAgencyOfferingTeam(m_team);
    FillFreeAgentPool(false);
    MakeComputerFreeAgentOffers(m_team);
    EXPECT_EQ(m_team.m_number, 1);
    // Holds copies of the offers, because the round's end changes the pool and the checks after it
    // need what was offered before.
    std::vector<std::pair<CPlayer*, CContractTerms>> offers;
    for (CPlayer* player : g_freeAgentPool) {
        if (player->m_bestOffer.m_offeringTeam == 0)
            continue;
        EXPECT_TRUE(HasStandingOffer(*player));
        EXPECT_NE(player->m_bestOffer.m_offeringTeam, 1); // the human team makes its own
        offers.emplace_back(player, player->m_bestOffer);
    }
    // Without this the loops below could pass with nothing to check.
    ASSERT_FALSE(offers.empty());
    // Called directly and not through FinishRound, since the pass has set the mark for the
    // computer offers itself.
    FinishFreeAgencyRound(m_team);
    for (const auto& [player, offer] : offers) {
        CContractTerms contract = offer;
        // A signed contract carries no offering team, so the number is taken out of the expected
        // terms.
        contract.m_offeringTeam = 0;
        EXPECT_TRUE(SameTerms(player->m_contract, contract));
        EXPECT_TRUE(InOrganization(offer.m_offeringTeam, player->m_id));
    }
    for (const CPlayer* player : g_freeAgentPool)
        EXPECT_EQ(player->m_bestOffer.m_offeringTeam, 0);
}

TEST_F(FreeAgencyRounds, TheComputerPassEndsWithThePoolAsTheOfferingTeamSeesItInMemoryAndInTheFolder) {
    // A computer team's scout looks only at the free agents its turn weighs; one without a
    // scout hides a batter's ERA grade all the same, as a look at the whole pool did, also of a
    // right fielder whom no turn weighs (nobody bids for one), and the offering team's view of
    // every free agent is what the pass's step writes.
    g_league->m_isCoachSystemOn = 1;
    g_league->m_averageRatingByPosition[8] = std::numeric_limits<int32_t>::min();
    SetHuman(1, true);
    ReadyTheBidders(3);
    CPlayer& batter = Release(2, 8, "G", "H", 250);
    randomtest::Seed(3);
    LoadFreeAgencyOfferingTeam(m_team);
    FillFreeAgentPool(false);
    ScoutFreeAgentPoolForTeam(m_team);
    // Planted after the rating just made, so the 0 expected below has to come from the pass
    // itself.
    batter.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA] = 7;
    ASSERT_TRUE(MakeComputerFreeAgentOffers(m_team));
    EXPECT_EQ(batter.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA], 0);
    // Fetched after the pass and not before it, since a coach pointer taken earlier need not
    // survive the reload of m_team.
    const CCoach* scout = m_team.GetCoach(COACH_JOB_SCOUTING_DIRECTOR); // the team was loaded again
    ASSERT_NE(scout, nullptr);

    CPlayerList folder;
    LoadAllPlayers(folder);
    int offers = 0;
    for (CPlayer* player : g_freeAgentPool) {
        offers += HasStandingOffer(*player) ? 1 : 0;
        CPlayer seen(*player);
        // The copy has id 0 while it is rated and gets its own id back before the comparison,
        // which covers the whole record. If the fresh rating equals the record in memory, the pass
        // has left the player as the offering team's scout sees him.
        seen.m_id = 0; // looked at afresh, nothing kept
        ComputeScoutedRatings(seen, scout);
        seen.m_id = player->m_id;
        EXPECT_EQ(std::memcmp(&seen.Record(), &player->Record(), sizeof(CPlayerRecord)), 0) << player->m_id;
        ASSERT_LT(static_cast<std::size_t>(player->m_id - 1), folder.size());
        // The list counts from 0 and the ids from 1, so player 1 stands at index 0.
        const CPlayer& stored = *folder[static_cast<std::size_t>(player->m_id - 1)];
        EXPECT_EQ(std::memcmp(&stored.Record(), &player->Record(), sizeof(CPlayerRecord)), 0) << player->m_id;
    }
    // Makes sure that the comparisons above covered players with a standing offer too, not just
    // untouched ones.
    EXPECT_GT(offers, 0);
}

TEST_F(FreeAgencyRounds, ASingleCandidateGetsASecondAttemptInTheLastRound) {
    // The second attempt replaces the first only when he takes it as the better offer; a
    // market of 7 or more draws a coin for a further raise in the first.
    struct CCase {
        int market;
        std::vector<int> draws; // first: raise %, [coin,] years draw; second: index, raise %, years
        std::vector<int> ranges;
        int keptRaise;
        bool extraYear;
    };
    // In the first case the first attempt raises by 1 percent and the second by 10, so the second
    // is kept. In the second case 8 percent with an added year, from a years draw of 1, stands
    // against a later 1 percent without one. Market 7 inserts the coin, range 2, right after the
    // first raise.
    const CCase cases[] = {{5, {1, 2, 1, 10, 2}, {8, 3, 1, 10, 3}, 10, false},
                           {5, {8, 1, 1, 1, 2}, {8, 3, 1, 10, 3}, 8, true},
                           {7, {1, 2, 2, 1, 10, 2}, {8, 2, 3, 1, 10, 3}, 10, false}};
    CPlayer& star = Release(2, 6, "Al", "Brook", 500);
    star.m_age = 24; // an upgrade for anybody
    g_league->m_freeAgencyRound = 5;
    m_team.Load(3);
    m_team.m_marketSize = 5;
    // Cash and the three regular revenues are cleared, so the budget rests on the play-off money
    // alone.
    m_team.m_cash = 0;
    m_team.m_lastMerchandisingRevenue = 0;
    m_team.m_lastAttendanceRevenue = 0;
    m_team.m_lastBroadcastRevenue = 0;
    m_team.m_lastPlayoffRevenue = 200'000'000; // in the budget, not in the available money
    m_team.BuildOrganizationList();
    FillFreeAgentPool(false);
    ASSERT_EQ(g_freeAgentPool.size(), 1u);
    ASSERT_NE(ChooseFreeAgentMinimumNeed(m_team), 6);
    const CContractTerms demand = ComputeSalaryDemand(star, false);
    ASSERT_GE(demand.m_salary, 300'000);
    for (const CCase& c : cases) {
        // Wipes the offer kept in the case before. A player who holds an offer refuses a lower
        // one, so the new attempts would otherwise be measured against the old result.
        star.m_bestOffer = {};
        m_team.m_marketSize = static_cast<uint8_t>(c.market);
        randomtest::SetStrict(true);
        randomtest::ScriptResults(c.draws);
        PlaceComputerFreeAgentOffer(6, m_team);
        EXPECT_EQ(randomtest::TakeRequestedRanges(), c.ranges);
        randomtest::Reset();
        // The raise is rounded to hundreds and then added to the demand. From a demand of
        // 1,000,000, 8 percent makes 80,000 and a salary of 1,080,000.
        const int salary = demand.m_salary + RoundToHundreds(demand.m_salary * c.keptRaise / 100.0);
        EXPECT_TRUE(SameTerms(star.m_bestOffer, Terms(demand.m_years + (c.extraYear ? 1 : 0), salary, 3)))
            << star.m_bestOffer.m_years << " " << star.m_bestOffer.m_salary;
    }
}

TEST_F(FreeAgencyRounds, RecordStandingOfferKeepsOnlyAcceptedOffers) {
    CPlayer& agent = Release(2, 6, "Al", "Brook", 500);
    FillFreeAgentPool(false);
    CTeam team;
    team.Load(3);
    const CContractTerms demand = ComputeSalaryDemand(agent, false);
    // Half the demand is refused and leaves the player without an offer. The full demand is
    // accepted, and the function enters team 3 itself, since the terms passed in carry team 0.
    EXPECT_FALSE(RecordStandingOffer(agent, team, Terms(demand.m_years, demand.m_salary / 2)));
    EXPECT_EQ(agent.m_bestOffer.m_offeringTeam, 0);
    EXPECT_TRUE(RecordStandingOffer(agent, team, Terms(demand.m_years, demand.m_salary)));
    EXPECT_TRUE(SameTerms(agent.m_bestOffer, Terms(demand.m_years, demand.m_salary, 3)));
    // Now he holds an offer: less is refused and the offer stays.
    EXPECT_FALSE(RecordStandingOffer(agent, team, Terms(demand.m_years, demand.m_salary - 100'000)));
    EXPECT_EQ(agent.m_bestOffer.m_salary, demand.m_salary);
}

TEST_F(FreeAgencyRounds, OffersReportByLastNameAndThePoolBackInValueOrder) {
    Rename(2, "Summit");
    Rename(3, "Longer than fifteen");
    CPlayer& zed = Release(2, 6, "Al", "Zed", 500);
    CPlayer& adams = Release(3, 1, "Cy", "Adams", 400);
    CPlayer& none = Release(4, 7, "Ed", "Bloom", 450);
    CPlayer& longName = Release(4, 2, "Flo", "Featherstonehau", 300);
    FillFreeAgentPool(false);
    // Kept to prove that the report, which lists by last name, leaves the pool in its order by
    // value: Zed 500, Bloom 450, Adams 400 and Featherstonehau 300.
    const std::vector<CPlayer*> order = g_freeAgentPool;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(CreateFolder(LeaguePath("news")));
    }
    const std::string path = ResolvePath(LeaguePath("news/creport.txt"));
    const std::string heading =
        "\n6   Offers Report :\n\n6   Name                        Salary   Years    Offering Team\n\n";

    ASSERT_TRUE(WriteFreeAgentOffersReport());
    // Without offers the report is still written, with nothing but its heading.
    EXPECT_EQ(ReadWholeFile(path).value_or(""), heading);

    // The offers are chosen for the columns. Team names stand at the right of 15 characters, so
    // Summit gets nine blanks in front, while the 19 characters of the longer name are printed in
    // full. The years 12 and 1 end in the same column.
    zed.m_bestOffer = Terms(3, 2'500'000, 2);
    adams.m_bestOffer = Terms(12, 450'000, 3);
    longName.m_bestOffer = Terms(1, 99'000'000, 2);
    none.m_bestOffer = Terms(1, 500'000, 41); // names no team: no offer
    ASSERT_TRUE(WriteFreeAgentOffersReport());
    EXPECT_EQ(ReadWholeFile(path).value_or(""),
              heading + "3   P  C Adams               $ 450.000    12    Longer than fifteen\n" +
                  "3   C  F Featherstonehau   $ 99.000.000     1             Summit\n" +
                  "3   SS A Zed               $ 2.500.000     3             Summit\n");
    EXPECT_EQ(g_freeAgentPool, order);

    // A report that cannot be written: told once in the step's words, the old report kept.
    {
        // Writing fails while this object lives. The inner braces end it before the file is read
        // back below.
        CWriteFailure failure;
        EXPECT_FALSE(WriteFreeAgentOffersReport());
    }
    EXPECT_EQ(m_ui.Messages(),
              std::vector<std::string>{"Could not save file :|news/creport.txt (the file would be "
                                       "larger than the system allows). The last report has been "
                                       "undone."});
    // The same text as before the failed attempt, so the old report was neither emptied nor partly
    // overwritten.
    EXPECT_EQ(ReadWholeFile(path).value_or(""),
              heading + "3   P  C Adams               $ 450.000    12    Longer than fifteen\n" +
                  "3   C  F Featherstonehau   $ 99.000.000     1             Summit\n" +
                  "3   SS A Zed               $ 2.500.000     3             Summit\n");
}
