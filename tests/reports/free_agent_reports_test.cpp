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
#include "support/WriteFailure.h"

using namespace reporttest;

namespace {

const std::vector<std::string> RATINGS_BATTERS = {"~", "6  BATTERS : ",
    "6                                   ACTUAL RATINGS  RUNNING  DEF.",
    "6  Name                Age Pos  AVG 2B 3B HR BB  K  SP  STA RANGE"};
const std::vector<std::string> RATINGS_PITCHERS = {"~", "6  PITCHERS : ",
    "6                                  ACTUAL RATINGS  DURATION",
    "6  Name                Age Role  ERA AVG HR BB  K  STA  REL"};
const std::vector<std::string> TALENT_BATTERS = {"~", "6  BATTERS : ",
    "6                               TALENT RATINGS          RUNNING  DEF.",
    "6  Name         Age Pos       HITS    HOMERS     WALKS  SP  STA RANGE"};
const std::vector<std::string> TALENT_PITCHERS = {"~", "6  PITCHERS : ",
    "6                                          TALENT RATINGS          ",
    "6  Name         Age Role       HITS    HOMERS     WALKS STRIKEOUT DUR"};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The pool: a released veteran batter (id 1), a generated amateur batter (2), an empty slot
// whose unattached byte is set (3), a player of an organisation (4), an amateur pitcher (5)
// and a veteran pitcher (6). Overall and potential values run in opposite orders.
struct CPoolFixture : CReportFixture {
    CPoolFixture() {
        Unattached(players.Add(1, "Vet", 300), 3, 100);
        Unattached(players.Add(2, "Kid", 100), 0, 400);
        players.Add(4, "Signed", 900);
        Unattached(players.Add(5, "Arm", 200, 1, 1), 0, 300);
        Unattached(players.Add(6, "Old", 400, 1, 2), 5, 50);
        g_allPlayers[2]->m_isDraftEligible = 1; // id 3 stays an empty slot
        for (int id : {1, 2, 5, 6})
            g_allPlayers[id - 1]->SetFirstName("Al");
    }
    static void Unattached(CPlayer& p, int experience, int potential) {
        p.m_isDraftEligible = 1;
        p.m_experience = static_cast<int16_t>(experience);
        p.m_overallValues[7] = static_cast<int16_t>(potential);
        p.m_age = 25;
    }
    static const CPlayer& P(int id) { return *g_allPlayers[static_cast<std::size_t>(id) - 1]; }
};

TEST(FreeAgentsReport, FreeAgentsHaveExperienceAndRookiesNone) {
    CPoolFixture f;
    ASSERT_TRUE(WriteFreeAgentsReport(false));
    EXPECT_EQ(f.Report(), Lines(std::vector<std::string>{"2  FREE AGENTS :", ""} + RATINGS_BATTERS +
                                std::vector<std::string>{RatingsBatterRow(f.P(1))} + RATINGS_PITCHERS +
                                std::vector<std::string>{RatingsPitcherRow(f.P(6))}));
    ASSERT_TRUE(WriteFreeAgentsReport(true));
    EXPECT_EQ(f.Report(), Lines(std::vector<std::string>{"2  ROOKIES :", ""} + TALENT_BATTERS +
                                std::vector<std::string>{TalentBatterRow(f.P(2))} + TALENT_PITCHERS +
                                std::vector<std::string>{TalentPitcherRow(f.P(5))}));
    EXPECT_EQ(g_sortDescending, 1);
}

TEST(FreeAgentsReport, DuringTheInitialDraftBothListEveryUnattachedPlayerByTheirOwnKey) {
    CPoolFixture f;
    f.league->m_isInitialDraftPending = 1;
    ASSERT_TRUE(WriteFreeAgentsReport(false));
    EXPECT_EQ(f.Report(), Lines(std::vector<std::string>{"2  FREE AGENTS :", ""} + RATINGS_BATTERS +
                                std::vector<std::string>{RatingsBatterRow(f.P(1)), RatingsBatterRow(f.P(2))} +
                                RATINGS_PITCHERS +
                                std::vector<std::string>{RatingsPitcherRow(f.P(6)), RatingsPitcherRow(f.P(5))}));
    ASSERT_TRUE(WriteFreeAgentsReport(true));
    EXPECT_EQ(f.Report(), Lines(std::vector<std::string>{"2  ROOKIES :", ""} + TALENT_BATTERS +
                                std::vector<std::string>{TalentBatterRow(f.P(2)), TalentBatterRow(f.P(1))} +
                                TALENT_PITCHERS +
                                std::vector<std::string>{TalentPitcherRow(f.P(5)), TalentPitcherRow(f.P(6))}));
}

TEST(FreeAgentsReport, NobodyListedKeepsBothTables) {
    CReportFixture f;
    ASSERT_TRUE(WriteFreeAgentsReport(false));
    EXPECT_EQ(f.Report(), Lines(std::vector<std::string>{"2  FREE AGENTS :", ""} + RATINGS_BATTERS + RATINGS_PITCHERS));
}

TEST(FreeAgentsReport, OnlyAnInternetLeagueWithCoachesScoutsThroughANewAverageScout) {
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
        const std::vector<int> draws = c.scouted ? std::vector<int>{50, 20} : std::vector<int>{};
        EXPECT_EQ(randomtest::TakeRequestedRanges(), draws);
        randomtest::Reset();
        const std::string title = c.scouted ? "2  ROOKIES (Scouted by an average league scout)\n" : "2  ROOKIES :\n";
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
    for (CBattingLine& line : kid.m_battingRatings) {
        line.m_avg = 0.270;
        line.m_doubles = 30, line.m_triples = 5, line.m_homeRuns = 20;
        line.m_strikeouts = 100, line.m_walks = 55;
    }
    std::fill(std::begin(kid.m_battingGrades), std::end(kid.m_battingGrades), 3);
    std::vector<std::string> reports;
    for (int year : {1, 20}) {
        randomtest::ScriptResults({30, year});
        ASSERT_TRUE(WriteFreeAgentsReport(true));
        reports.push_back(f.Report());
    }
    randomtest::Reset();
    EXPECT_NE(reports[0], reports[1]);
}

TEST(FreeAgentsReport, AFailedWriteKeepsTheOldReport) {
    CPoolFixture f;
    CWriteFailure full(4);
    EXPECT_FALSE(WriteFreeAgentsReport(false));
    EXPECT_EQ(f.Report(), "old\n");
}

} // namespace
