// The free agents and rookies report and the possible free agents report.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "ReportTestSupport.h"
#include "common/objectlists.h"
#include "common/randomscript.h"
#include "reports/LeagueReports.h"
#include "reports/RatingRows.h"
#include "support/UnsteppedChanges.h"
#include "support/WriteFailure.h"

using namespace reporttest;

namespace {

// Headings for the report on free agents, which shows current ratings. The rookies' report uses
// the talent headings further down.
const std::vector<std::string> RATINGS_BATTERS = {
    "~", "6  BATTERS : ", "6                                   ACTUAL RATINGS  RUNNING  DEF.",
    "6  Name                Age Pos  AVG 2B 3B HR BB  K  SP  STA RANGE"};
const std::vector<std::string> RATINGS_PITCHERS = {
    "~", "6  PITCHERS : ", "6                                  ACTUAL RATINGS  DURATION",
    "6  Name                Age Role  ERA AVG HR BB  K  STA  REL"};
const std::vector<std::string> TALENT_BATTERS = {
    "~", "6  BATTERS : ", "6                               TALENT RATINGS          RUNNING  DEF.",
    "6  Name         Age Pos       HITS    HOMERS     WALKS  SP  STA RANGE"};
const std::vector<std::string> TALENT_PITCHERS = {
    "~", "6  PITCHERS : ", "6                                          TALENT RATINGS          ",
    "6  Name         Age Role       HITS    HOMERS     WALKS STRIKEOUT DUR"};

// The pool: a released veteran batter (id 1), a generated amateur batter (2), an empty slot
// whose unattached byte is set (3), a player of an organisation (4), an amateur pitcher (5)
// and a veteran pitcher (6). Overall and potential values run in opposite orders.
struct CPoolFixture : CReportFixture {
    // Overall values put the batters in the order 1 (300), 2 (100) and the pitchers 6 (400), 5
    // (200). Potential values turn both round: 2 (400), 1 (100) and 5 (300), 6 (50). A report
    // sorted by the wrong key therefore shows its rows reversed.
    CPoolFixture() {
        Unattached(players.Add(1, "Vet", 300), 3, 100);
        Unattached(players.Add(2, "Kid", 100), 0, 400);
        // Has the highest overall value of all but is not marked as unattached, so he would head
        // the batters if the reports did not filter by that mark.
        players.Add(4, "Signed", 900);
        Unattached(players.Add(5, "Arm", 200, 1, 1), 0, 300);
        Unattached(players.Add(6, "Old", 400, 1, 2), 5, 50);
        // Ids start at 1 and the array at 0, so index 2 is id 3. The mark alone must not bring an
        // empty slot into a report.
        g_allPlayers[2]->m_isDraftEligible = 1; // id 3 stays an empty slot
        for (int id : {1, 2, 5, 6})
            g_allPlayers[id - 1]->SetFirstName("Al");
    }
    // Experience separates free agents from rookies, and entry 7 of the values is the potential by
    // which rookies are sorted.
    static void Unattached(CPlayer& p, int experience, int potential) {
        p.m_isDraftEligible = 1;
        p.m_experience = static_cast<int16_t>(experience);
        p.m_overallValues[7] = static_cast<int16_t>(potential);
        p.m_age = 25;
    }
    static const CPlayer& P(int id) { return *g_allPlayers[static_cast<std::size_t>(id) - 1]; }
};

// Outside the initial draft the pool splits by experience: players 1 and 6 with 3 and 5 years are
// free agents, players 2 and 5 with none are rookies.
TEST(FreeAgentsReport, FreeAgentsHaveExperienceAndRookiesNone) {
    CPoolFixture f;
    ASSERT_TRUE(WriteFreeAgentsReport(false));
    // The expected rows are built with the row functions themselves, so this test is about who is
    // listed, under which headings and in which order, not about the layout of a row.
    EXPECT_EQ(f.Report(), Lines(std::vector<std::string>{"2  FREE AGENTS :", ""} + RATINGS_BATTERS +
                                std::vector<std::string>{RatingsBatterRow(f.P(1))} + RATINGS_PITCHERS +
                                std::vector<std::string>{RatingsPitcherRow(f.P(6))}));
    ASSERT_TRUE(WriteFreeAgentsReport(true));
    EXPECT_EQ(f.Report(), Lines(std::vector<std::string>{"2  ROOKIES :", ""} + TALENT_BATTERS +
                                std::vector<std::string>{TalentBatterRow(f.P(2))} + TALENT_PITCHERS +
                                std::vector<std::string>{TalentPitcherRow(f.P(5))}));
    EXPECT_EQ(g_sortDescending, 1);
}

// While the initial draft is pending, experience no longer divides the pool. Both reports hold the
// same four players, and only the headings, the row type and the sort key differ.
TEST(FreeAgentsReport, DuringTheInitialDraftBothListEveryUnattachedPlayerByTheirOwnKey) {
    CPoolFixture f;
    f.league->m_isInitialDraftPending = 1;
    ASSERT_TRUE(WriteFreeAgentsReport(false));
    // By overall value: 300 before 100 among the batters, 400 before 200 among the pitchers.
    EXPECT_EQ(f.Report(),
              Lines(std::vector<std::string>{"2  FREE AGENTS :", ""} + RATINGS_BATTERS +
                    std::vector<std::string>{RatingsBatterRow(f.P(1)), RatingsBatterRow(f.P(2))} +
                    RATINGS_PITCHERS +
                    std::vector<std::string>{RatingsPitcherRow(f.P(6)), RatingsPitcherRow(f.P(5))}));
    ASSERT_TRUE(WriteFreeAgentsReport(true));
    // By potential value, so both pairs stand the other way round: 400 before 100, then 300 before
    // 50.
    EXPECT_EQ(f.Report(),
              Lines(std::vector<std::string>{"2  ROOKIES :", ""} + TALENT_BATTERS +
                    std::vector<std::string>{TalentBatterRow(f.P(2)), TalentBatterRow(f.P(1))} +
                    TALENT_PITCHERS +
                    std::vector<std::string>{TalentPitcherRow(f.P(5)), TalentPitcherRow(f.P(6))}));
}

TEST(FreeAgentsReport, NobodyListedKeepsBothTables) {
    CReportFixture f;
    ASSERT_TRUE(WriteFreeAgentsReport(false));
    EXPECT_EQ(f.Report(),
              Lines(std::vector<std::string>{"2  FREE AGENTS :", ""} + RATINGS_BATTERS + RATINGS_PITCHERS));
}

TEST(FreeAgentsReport, OnlyAnInternetLeagueWithCoachesScoutsThroughANewAverageScout) {
    // All four combinations of the two settings. Only the one with both set may use a scout.
    const struct {
        int internet, coaches;
        bool scouted;
    } cases[] = {{0, 0, false}, {1, 0, false}, {0, 1, false}, {1, 1, true}};
    for (const auto& c : cases) {
        CPoolFixture f;
        f.league->m_isInternetLeague = static_cast<uint8_t>(c.internet);
        f.league->m_isCoachSystemOn = static_cast<uint8_t>(c.coaches);
        randomtest::RecordRanges();
        ASSERT_TRUE(WriteFreeAgentsReport(true));
        // Creating the scout asks for two random numbers, with ranges 50 and 20, in that order.
        // Without a scout the report must ask for none, or it would shift the random sequence of
        // whatever follows.
        const std::vector<int> draws = c.scouted ? std::vector<int>{50, 20} : std::vector<int>{};
        EXPECT_EQ(randomtest::TakeRequestedRanges(), draws);
        randomtest::Reset();
        const std::string title =
            c.scouted ? "2  ROOKIES (Scouted by an average league scout)\n" : "2  ROOKIES :\n";
        // Only the title is compared, because the rows under it depend on the scout.
        EXPECT_EQ(f.Report().substr(0, title.size()), title) << c.internet << c.coaches;
    }
}

TEST(FreeAgentsReport, EachReportDrawsAScoutOfItsOwnBirthYear) {
    CPoolFixture f;
    f.league->m_isInternetLeague = 1;
    f.league->m_isCoachSystemOn = 1;
    // Ratings and a birth date that scouting can err on.
    CPlayer& kid = *g_allPlayers[1];
    kid.m_birthYear = 1980, kid.m_birthMonth = 6, kid.m_birthDay = 15;
    // Every rating line gets the same plausible numbers, so it does not matter which of them the
    // talent row reads.
    for (CBattingLine& line : kid.m_battingRatings) {
        line.m_avg = 0.270;
        line.m_doubles = 30, line.m_triples = 5, line.m_homeRuns = 20;
        line.m_strikeouts = 100, line.m_walks = 55;
    }
    std::fill(std::begin(kid.m_battingGrades), std::end(kid.m_battingGrades), 3);
    std::vector<std::string> reports;
    // The first draw stays at 30 and the second, the one for the birth year, goes from 1 to 20, so
    // it is the only scripted value that differs between the two reports.
    for (int year : {1, 20}) {
        randomtest::ScriptResults({30, year});
        ASSERT_TRUE(WriteFreeAgentsReport(true));
        reports.push_back(f.Report());
    }
    randomtest::Reset();
    // Equal texts would mean that the drawn year has no effect on what the scout sees.
    EXPECT_NE(reports[0], reports[1]);
}

TEST(FreeAgentsReport, AFailedWriteKeepsTheOldReport) {
    CPoolFixture f;
    // Has to exist before the call, as it makes writing fail while the report is being produced.
    CWriteFailure full(4);
    EXPECT_FALSE(WriteFreeAgentsReport(false));
    // A failed write must leave the earlier text whole, with nothing of the new report in it.
    EXPECT_EQ(f.Report(), "old\n");
}

} // namespace

namespace {

const std::vector<std::string> PFA_HEAD = {"~", "", "2 POSSIBLE FREE AGENTS", "", "~"};

// The caller passes the name already in capitals, since the report prints "Riverton Hawks" as
// "RIVERTON HAWKS". An empty name is allowed and stands for a team without a record.
std::vector<std::string> TeamLine(const std::string& upperName) {
    return {"", "~", "", "6  " + upperName + " POSSIBLE FREE AGENTS: :", ""};
}

const std::vector<std::string> NONE = {"6   NONE!", ""};

// Three teams saved in the league folder: the first with one player per contract case, the
// second without any possible free agent, the third with a pitcher alone.
struct CPossibleFixture {
    // Members are destroyed in reverse order, so the folder outlives the league and the players
    // that are set up after it.
    CTempProgramFolder folder;
    CTestLeague league{3};
    CTestPlayers players;

    CPossibleFixture() { folder.WriteFile("test.lg/news/report.txt", "old\n"); }
    std::string Report() const { return folder.ReadFile("test.lg/news/report.txt"); }

    // Gives a player everything the report asks of a contract: big league, one year left, no
    // extension set. The reference it returns lets a test spoil just one of these conditions.
    static CPlayer& LastYear(CPlayer& p, int experience, int salary) {
        p.SetFirstName("Al");
        p.m_age = 30;
        p.m_experience = static_cast<int16_t>(experience);
        p.m_contract.m_isBigLeague = 1;
        p.m_contract.m_years = 1;
        p.m_contract.m_salary = salary;
        return p;
    }
    // The position of an id in the list becomes its slot. A failed assertion ends only this
    // helper, not the test that called it.
    static void Save(int number, const std::string& name, const std::vector<int>& ids) {
        CTeam team;
        team.SetName(name);
        for (std::size_t slot = 0; slot < ids.size(); ++slot)
            team.SetPlayerSlot(static_cast<int>(slot), ids[slot]);
        CLayingOutLeague layingOut;
        ASSERT_TRUE(team.Save(number));
    }
    static const CPlayer& P(int id) { return *g_allPlayers[static_cast<std::size_t>(id) - 1]; }
};

TEST(PossibleFreeAgentsReport, ListsTheLastContractYearTeamByTeam) {
    CPossibleFixture f;
    // Listed: 100,001 at three years, four years at the minimum, a pitcher.
    CPossibleFixture::LastYear(f.players.Add(1, "Rich", 300), 3, 100001);
    // Four years of experience are enough whatever the salary: 50,000 is listed here, while at
    // three years 100,000 is not.
    CPossibleFixture::LastYear(f.players.Add(2, "Vet", 500), 4, 50000);
    CPossibleFixture::LastYear(f.players.Add(3, "Arm", 400, 1, 1), 6, 200000);
    // Not listed: exactly 100,000 at three years, two years left, a minor-league contract,
    // a signed extension, an extension flagged minor league.
    CPossibleFixture::LastYear(f.players.Add(4, "Even", 900), 3, 100000);
    // This player and the next three each break one condition. Their value of 900 would put them
    // at the top of a table if the report let them through.
    CPossibleFixture::LastYear(f.players.Add(5, "Two", 900), 9, 900000).m_contract.m_years = 2;
    CPossibleFixture::LastYear(f.players.Add(6, "Minor", 900), 9, 900000).m_contract.m_isBigLeague = 0;
    CPossibleFixture::LastYear(f.players.Add(7, "Ext", 900), 9, 900000).m_extension.m_salary = 500000;
    CPossibleFixture::LastYear(f.players.Add(8, "Flag", 900), 9, 900000).m_extension.m_isMinorLeague = 1;
    CPossibleFixture::LastYear(f.players.Add(9, "Lone", 100, 1, 2), 5, 300000);
    // Rich (300) has an earlier slot than Vet (500), but the report must list Vet first, so slot
    // order cannot pass for value order. Even, in the third slot, must be missing.
    CPossibleFixture::Save(1, "Riverton Hawks", {1, 3, 4, 2});
    // Four players and none of them eligible: the team must show the line for nobody, just like a
    // team without players.
    CPossibleFixture::Save(2, "Ashford", {5, 6, 7, 8});
    CPossibleFixture::Save(3, "Pitchers", {9});

    ASSERT_TRUE(WritePossibleFreeAgentsReport());
    const std::string text = f.Report();
    // The rows as each player was left: with his own team's view.
    const std::vector<std::string> batters = {
        "6  BATTERS BY RATINGS: ", "6                                   ACTUAL RATINGS  RUNNING DEF.",
        "6  Name                Age Pos  AVG 2B 3B HR BB  K  SP  STA RNG"};
    const std::vector<std::string> pitchers = {
        "", "6  PITCHERS BY RATINGS: ", "6                                  ACTUAL RATINGS  DURATION",
        "6  Name                Age Role  ERA AVG HR BB  K  STA  REL"};
    // These arguments give the batter row its narrower last column; the default ones belong to the
    // free agents report.
    const auto batter = [](int id) { return RatingsBatterRow(CPossibleFixture::P(id), 35, "  ", 2); };
    const auto pitcher = [](int id) { return RatingsPitcherRow(CPossibleFixture::P(id)); };
    // Tables are left out only when a team has nobody to list. The third team has one pitcher, so
    // its batter headings appear too, with no rows under them.
    EXPECT_EQ(text,
              Lines(PFA_HEAD + TeamLine("RIVERTON HAWKS") + batters +
                    std::vector<std::string>{batter(2), batter(1)} + pitchers +
                    std::vector<std::string>{pitcher(3), ""} + TeamLine("ASHFORD") + NONE +
                    TeamLine("PITCHERS") + batters + pitchers + std::vector<std::string>{pitcher(9), ""}));
    // The narrow last column: 3 characters shorter than the RANGE column.
    EXPECT_EQ(RatingsBatterRow(CPossibleFixture::P(2)).size(), batter(2).size() + 3);
    EXPECT_EQ(g_sortDescending, 1);
}

// The league has three teams but only the first is saved. The other two must not make the report
// fail: each gets a heading with an empty name and the line for nobody.
TEST(PossibleFreeAgentsReport, AMissingTeamRecordReadsAsATeamWithoutAny) {
    CPossibleFixture f;
    CPossibleFixture::Save(1, "Ashford", {});
    ASSERT_TRUE(WritePossibleFreeAgentsReport());
    EXPECT_EQ(f.Report(),
              Lines(PFA_HEAD + TeamLine("ASHFORD") + NONE + TeamLine("") + NONE + TeamLine("") + NONE));
}

} // namespace
