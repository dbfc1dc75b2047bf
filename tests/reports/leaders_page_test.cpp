// lead<j>.htm: the top ten of one league's organisations, the rate lists' thresholds by each
// player's own team, and the rows as the page prints them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportTestSupport.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "reports/LeadersPage.h"
#include "reports/WebPages.h"
#include "support/UnsteppedChanges.h"

namespace {

using reporttest::Lines;

// Builds a small league on disk, has the leaders page written and compares the text it leaves in
// news/report.txt. The fixture splits three teams between two leagues, 1 and 2 in the first and 3
// in the second. A test adds players and sets their statistics through the returned reference,
// saves the teams with their games played, and only then writes the page, since the rate lists
// depend on those games. Report and List read the file back, so the checks see what is on disk.
struct CLeadersFixture {
    CTempProgramFolder folder;
    CTestLeague league{3};
    CTestPlayers players;
    // Indexed by team number, so element 0 is spare and the three teams are 1 to 3.
    std::vector<CTeam> teams = std::vector<CTeam>(4);

    CLeadersFixture() {
        folder.WriteFile("test.lg/news/report.txt", "old\n");
        league->GetConference(0).m_firstTeam = 1;
        league->GetConference(0).m_lastTeam = 2;
        league->GetConference(1).m_firstTeam = 3;
        league->GetConference(1).m_lastTeam = 3;
        for (int t = 1; t <= 3; ++t)
            teams[t].m_number = static_cast<decltype(teams[t].m_number)>(t);
    }
    // A player in the next organisation slot of team t.
    CPlayer& Add(int t, int id, const std::string& first, const std::string& last, bool pitcher = false) {
        CPlayer& player = players.Add(id, last, 0, pitcher ? 1 : 2, pitcher ? 1 : 0);
        player.SetFirstName(first);
        // A slot holding 0 is free, so players go into slots 0, 1, 2 in the order they are added.
        // It also means that an id must not be 0, and that the team needs a free slot for the loop
        // to end.
        int slot = 0;
        while (teams[t].GetPlayerSlot(slot) != 0)
            ++slot;
        teams[t].SetPlayerSlot(slot, id);
        return player;
    }
    // Gives the three teams the same number of games, which must fit in a byte. A failed save ends
    // this function but not the calling test, as an ASSERT returns only from the function it
    // stands in.
    void Save(int gamesPlayed) {
        CLayingOutLeague layingOut;
        for (int t = 1; t <= 3; ++t) {
            teams[t].m_gamesPlayed = static_cast<uint8_t>(gamesPlayed);
            ASSERT_TRUE(teams[t].Save(t));
        }
    }
    // Splits the file at its newlines. An empty line becomes an empty string, and text after the
    // last newline is dropped.
    std::vector<std::string> Report() const {
        std::vector<std::string> lines;
        std::string text = folder.ReadFile("test.lg/news/report.txt"), line;
        for (char c : text) {
            if (c == '\n')
                lines.push_back(line), line.clear();
            else
                line += c;
        }
        return lines;
    }
    // The rows under a list's title, up to the empty line that ends the list.
    std::vector<std::string> List(const std::string& title, int occurrence = 0) const {
        const std::vector<std::string> lines = Report();
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The count goes down only on a matching title. With occurrence 1 the first match is
            // passed over as 1 falls to 0, and the second is taken; this is needed because the
            // BB's title stands under both batting and pitching.
            if (lines[i] != title || occurrence-- > 0)
                continue;
            for (std::size_t j = i + 1; j < lines.size() && !lines[j].empty(); ++j)
                rows.push_back(lines[j]);
            break;
        }
        // A title that is not in the file gives the same empty result as a list without rows.
        return rows;
    }
};

TEST(LeadersPage, BattingQualifierIsGamesTimesThreePointOneRounded) {
    // Five games make the rounding visible: 5 x 3.1 is 15.5 and gives 16, where cutting off would
    // give 15. 21 games give 65.1 and so 65.
    for (auto [games, atBats] : {std::pair{0, 0}, {5, 16}, {10, 31}, {20, 62}, {21, 65}, {162, 502}}) {
        CTeam team;
        team.m_gamesPlayed = static_cast<uint8_t>(games);
        EXPECT_EQ(TeamBattingQualifier(team), atBats) << games;
        EXPECT_EQ(TeamGamesPlayed(team), games);
    }
}

TEST(LeadersPage, WholeReportOfASmallLeague) {
    CLeadersFixture f;
    CPlayer& ann = f.Add(1, 1, "Ann", "Abel");
    ann.m_seasonBatting.m_avg = 0.342, ann.m_seasonBatting.m_atBats = 40, ann.m_seasonBatting.m_homeRuns = 3;
    // 300 is more than a byte holds; cut to one it would come out as 44.
    ann.m_seasonBatting.m_walks = 2, ann.m_seasonBatting.m_strikeouts = 300;
    // The row with a year is passed over and the first row without one supplies the teams, so ABC
    // DEF is printed and OLD is not.
    ann.m_battingHistory[0].m_year = 2000;
    ann.m_battingHistory[0].SetTeams("OLD");
    ann.m_battingHistory[1].SetTeams("ABC DEF");
    CPlayer& bo = f.Add(2, 2, "Bo", "Baker", true);
    bo.m_seasonPitching.m_era = 2.5, bo.m_seasonPitching.m_innings = 12, bo.m_seasonPitching.m_wins = 2;
    bo.m_seasonPitching.m_walks = 4, bo.m_seasonPitching.m_strikeouts = 11;
    // The teams come from the history that matches the list: DEF in Bo's pitching rows, XYZ in his
    // batting rows.
    bo.m_pitchingHistory[0].SetTeams("DEF");
    bo.m_battingHistory[0].SetTeams("XYZ");
    // Too few at-bats and innings for the rate lists.
    CPlayer& cy = f.Add(2, 3, "Cy", "Cole", true);
    // Ten games ask for 31 at-bats and 10 innings. The .500 and 0.50 would head both rate lists,
    // but 30 and 9 2/3 fall short, while the 5 homers still lead a list that has no threshold.
    cy.m_seasonBatting.m_avg = 0.5, cy.m_seasonBatting.m_atBats = 30, cy.m_seasonBatting.m_homeRuns = 5;
    cy.m_seasonPitching.m_era = 0.5, cy.m_seasonPitching.m_innings = 9, cy.m_seasonPitching.m_thirds = 2;
    cy.m_seasonPitching.m_saves = 1;
    // The other league's players are never candidates.
    f.Add(3, 4, "Di", "Dunn").m_seasonBatting.m_homeRuns = 40;
    f.Save(10);

    ASSERT_TRUE(WriteLeagueLeadersPage(0));
    const std::string annRow = "  Ann Abel(ABC DEF)", boRow = "  Bo Baker(XYZ)", cyRow = "  Cy Cole()";
    const std::string boPitch = "  Bo Baker (DEF)", cyPitch = "  Cy Cole ()", annPitch = "  Ann Abel ()";
    // Players who tie keep the order of the list before. Cole's one save puts him first in SAVES,
    // and he stays first in COMPLETE GAMES and SHUTOUTS, where all have 0. The counting lists take
    // pitchers and batters alike, so Abel appears under WINS with 0, but not under ERA, where 0
    // innings are too few.
    EXPECT_EQ(f.Report(), std::vector<std::string>({
                              "2  LEAGUE LEADERS",
                              "",
                              "~",
                              "6  BATTING LEADERS",
                              "",
                              "6  TOP 10 in BATTING AVG :",
                              "3   .342" + annRow,
                              "",
                              "6  TOP 10 in HOMERUNS :",
                              "3   5" + cyRow,
                              "3   3" + annRow,
                              "3   0" + boRow,
                              "",
                              "6  TOP 10 in RBI :",
                              "3   0" + cyRow,
                              "3   0" + annRow,
                              "3   0" + boRow,
                              "",
                              "6  TOP 10 in Doubles :",
                              "3   0" + cyRow,
                              "3   0" + annRow,
                              "3   0" + boRow,
                              "",
                              "6  TOP 10 in Triples :",
                              "3   0" + cyRow,
                              "3   0" + annRow,
                              "3   0" + boRow,
                              "",
                              "6  TOP 10 in Runs :",
                              "3   0" + cyRow,
                              "3   0" + annRow,
                              "3   0" + boRow,
                              "",
                              "6  TOP 10 in Stolen Bases :",
                              "3   0" + cyRow,
                              "3   0" + annRow,
                              "3   0" + boRow,
                              "",
                              "6  TOP 10 in BB's :",
                              "3   2" + annRow,
                              "3   0" + cyRow,
                              "3   0" + boRow,
                              "",
                              "6  TOP 10 in Strikeouts :",
                              "3   300" + annRow,
                              "3   0" + cyRow,
                              "3   0" + boRow,
                              "",
                              "~",
                              "6  PITCHING LEADERS",
                              "",
                              "6  TOP 10 in ERA :",
                              "3   2.50" + boPitch,
                              "",
                              "6  TOP 10 in WINS :",
                              "3   2" + boPitch,
                              "3   0" + annPitch,
                              "3   0" + cyPitch,
                              "",
                              "6  TOP 10 in LOSSES :",
                              "3   0" + boPitch,
                              "3   0" + annPitch,
                              "3   0" + cyPitch,
                              "",
                              "6  TOP 10 in SAVES :",
                              "3   1" + cyPitch,
                              "3   0" + boPitch,
                              "3   0" + annPitch,
                              "",
                              "6  TOP 10 in COMPLETE GAMES :",
                              "3   0" + cyPitch,
                              "3   0" + boPitch,
                              "3   0" + annPitch,
                              "",
                              "6  TOP 10 in SHUTOUTS :",
                              "3   0" + cyPitch,
                              "3   0" + boPitch,
                              "3   0" + annPitch,
                              "",
                              "6  TOP 10 in K's :",
                              "3   11" + boPitch,
                              "3   0" + cyPitch,
                              "3   0" + annPitch,
                              "",
                              "6  TOP 10 in BB's :",
                              "3   4" + boPitch,
                              "3   0" + cyPitch,
                              "3   0" + annPitch,
                          }));
}

TEST(LeadersPage, RateListsJudgeEachPlayerByHisOwnTeam) {
    struct {
        int games;
        std::vector<int> atBats, innings;
        std::vector<std::string> avg, era;
    } cases[] = {
        // 31 at-bats and 10 whole innings qualify after 10 games; 30 and 9 2/3 do not.
        {10, {31, 30}, {10, 9}, {"3   .300  A0 L0()"}, {"3   1.00  A0 L0 ()"}},
        // Before the first game everyone qualifies.
        {0,
         {0, 0},
         {0, 0},
         {"3   .300  A0 L0()", "3   .200  A1 L1()"},
         {"3   1.00  A0 L0 ()", "3   2.00  A1 L1 ()"}},
    };
    for (const auto& c : cases) {
        CLeadersFixture f;
        for (int i = 0; i < 2; ++i) {
            CPlayer& p = f.Add(1, i + 1, "A" + std::to_string(i), "L" + std::to_string(i), true);
            p.m_seasonBatting.m_atBats = static_cast<uint16_t>(c.atBats[i]);
            p.m_seasonBatting.m_avg = 0.3 - 0.1 * i;
            p.m_seasonPitching.m_innings = static_cast<uint16_t>(c.innings[i]);
            // Both players have two thirds beyond their whole innings. After ten games the second
            // one's 9 2/3 would pass as 10 if it were rounded, and it must not.
            p.m_seasonPitching.m_thirds = 2;
            p.m_seasonPitching.m_era = 1.0 + i;
        }
        f.Save(c.games);
        ASSERT_TRUE(WriteLeagueLeadersPage(0));
        EXPECT_EQ(f.List("6  TOP 10 in BATTING AVG :"), c.avg) << c.games;
        EXPECT_EQ(f.List("6  TOP 10 in ERA :"), c.era) << c.games;
    }

    // Teams of 20 and 21 games: 62 at-bats qualify for the first, 64 not for the second.
    CLeadersFixture f;
    // The average stays 0, which is why Ed's row reads .000: the threshold looks at at-bats alone.
    f.Add(1, 1, "Ed", "Early").m_seasonBatting.m_atBats = 62;
    f.Add(2, 2, "Flo", "Late").m_seasonBatting.m_atBats = 64;
    // Save gives all teams one count, so these two are set and saved by hand. They ask for 62 and
    // 65 at-bats; a single threshold of 62 would let Flo in, and one of 65 would drop Ed.
    f.teams[2].m_gamesPlayed = 21;
    f.teams[1].m_gamesPlayed = 20;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(f.teams[1].Save(1));
        ASSERT_TRUE(f.teams[2].Save(2));
    }
    ASSERT_TRUE(WriteLeagueLeadersPage(0));
    EXPECT_EQ(f.List("6  TOP 10 in BATTING AVG :"), std::vector<std::string>{"3   .000  Ed Early()"});
}

TEST(LeadersPage, TenRowsAtMostHighestFirstAndAPlayerWithoutAFreeRowHasNoTeams) {
    CLeadersFixture f;
    for (int i = 1; i <= 12; ++i) {
        CPlayer& p = f.Add(1 + i % 2, i, "P", std::to_string(i));
        p.m_seasonBatting.m_homeRuns = static_cast<uint8_t>(i);
        for (auto& row : p.m_battingHistory)
            row.m_year = 1990;
    }
    f.Save(0);
    ASSERT_TRUE(WriteLeagueLeadersPage(0));
    std::vector<std::string> expected;
    // The twelve players have 1 to 12 homers, so the ten rows stop at 3 and the players with 2 and
    // 1 are left out.
    for (int i = 12; i >= 3; --i)
        expected.push_back("3   " + std::to_string(i) + "  P " + std::to_string(i) + "()");
    EXPECT_EQ(f.List("6  TOP 10 in HOMERUNS :"), expected);
    // A league with no team numbers in range lists nobody.
    f.league->GetConference(1).m_firstTeam = 30;
    f.league->GetConference(1).m_lastTeam = 200;
    // The range 30 to 200 lies wholly outside the three teams, and the page must still be written
    // with success.
    ASSERT_TRUE(WriteLeagueLeadersPage(1));
    EXPECT_TRUE(f.List("6  TOP 10 in HOMERUNS :").empty());
    // Occurrence 1 picks the second BB's list, the pitching one, so both halves of the page are
    // checked.
    EXPECT_TRUE(f.List("6  TOP 10 in BB's :", 1).empty());
}

} // namespace
