// Games behind, places and magic numbers of a group of teams, what is saved, and the standings
// cell texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/objectlists.h"
#include "league/Team.h"
#include "season/Standings.h"
#include "support/LeagueFixtures.h"
#include "support/TempFolder.h"

#include "InStep.h"

namespace {

struct CRecordLine {
    int wins, losses;
};

// What a team's saved record should hold after the computation. A magic of 1000 marks a team that
// is not in first place; FormatMagicNumber shows it as "-".
struct CExpected {
    double gamesBehind;
    int place;
    int magic;
};

class StandingsTest : public ::testing::Test {
protected:
    // Every expected magic number below counts down from these 162 games, so changing the length
    // changes them all.
    StandingsTest() { m_league->m_seasonGames = 162; }

    // Teams 1.. with these records, their magic numbers set to a mark so that an unchanged one
    // shows.
    static CObjectList<CTeam> Teams(const std::vector<CRecordLine>& lines) {
        // Each team gets only what the computation reads plus the mark; its place is left as CTeam
        // sets it. A 0-0 record would divide zero by zero in the percentage, so give each team at
        // least one game.
        CObjectList<CTeam> teams;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            auto team = std::make_unique<CTeam>();
            team->m_number = static_cast<uint8_t>(i + 1);
            team->m_wins = static_cast<uint8_t>(lines[i].wins);
            team->m_losses = static_cast<uint8_t>(lines[i].losses);
            team->m_gamesPlayed = static_cast<uint8_t>(lines[i].wins + lines[i].losses);
            team->m_winPct = static_cast<double>(lines[i].wins) / team->m_gamesPlayed;
            team->m_magicNumber = 77;
            teams.push_back(std::move(team));
        }
        return teams;
    }

    // Declared before m_league so that it is constructed first and destroyed last: the folder
    // outlives the league that works in it.
    CTempProgramFolder m_folder;
    CTestLeague m_league{8};
};

TEST_F(StandingsTest, GamesBehindPlacesAndMagicNumbersAreComputedAndSaved) {
    struct CCase {
        const char* name;
        std::vector<CRecordLine> lines;
        // By team number.
        std::vector<CExpected> expected;
        // Team numbers in the order the list ends in (ties of both keys may come either way).
        std::vector<int> order;
    };
    // A leader's magic number is 162 less its own games played, less the whole part of the
    // runner-up's games behind: 10-5 over 8-7 gives 162 - 15 - 2 = 145, and over 8-6, 1.5 behind,
    // 162 - 15 - 1 = 146. Leaders level at 10-5 and 12-7 each count their own games, 147 and 143.
    // Tied teams share a place and the next one skips: 1, 1, 3. A lone team has no runner-up and
    // keeps the mark.
    const CCase cases[] = {
        {"one team keeps its magic number", {{4, 9}}, {{0, 1, 77}}, {1}},
        {"two leaders tied", {{10, 5}, {10, 5}}, {{0, 1, 147}, {0, 1, 147}}, {}},
        {"two behind", {{10, 5}, {8, 7}}, {{0, 1, 145}, {2, 2, 1000}}, {1, 2}},
        // Half a game behind counts as its whole part.
        {"one and a half behind", {{8, 6}, {10, 5}}, {{1.5, 2, 1000}, {0, 1, 146}}, {2, 1}},
        {"more games won leads", {{9, 3}, {14, 6}}, {{1, 2, 1000}, {0, 1, 141}}, {2, 1}},
        {"a tie and a third", {{7, 8}, {10, 5}, {10, 5}}, {{3, 3, 1000}, {0, 1, 147}, {0, 1, 147}}, {}},
        {"equal records apart in games", {{10, 5}, {12, 7}}, {{0, 1, 147}, {0, 1, 143}}, {}},
        {"half a game ahead",
         {{5, 5}, {5, 4}, {3, 6}},
         {{0.5, 2, 1000}, {0, 1, 153}, {2, 3, 1000}},
         {2, 1, 3}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CObjectList<CTeam> teams = Teams(c.lines);
        // Set the wrong way on purpose: the computation must not depend on the direction left by
        // an earlier sort, and must leave it at 0.
        g_sortDescending = 1;
        // The day change computes and saves them.
        RunInStep(SimulatedDayStepMessage(), [&] { ComputeStandings(teams, true); });
        EXPECT_EQ(g_sortDescending, 0);
        if (!c.order.empty()) {
            std::vector<int> order;
            for (const auto& team : teams)
                order.push_back(team->m_number);
            EXPECT_EQ(order, c.order);
        }
        for (std::size_t n = 1; n <= c.lines.size(); ++n) {
            // Read back from the file into a fresh team, so that a value computed only in memory
            // fails here.
            CTeam saved;
            saved.Load(static_cast<int>(n));
            const CExpected& e = c.expected[n - 1];
            // Games behind are whole or half numbers, which a double holds exactly, so an exact
            // comparison works.
            EXPECT_EQ(saved.m_gamesBehind, e.gamesBehind) << "team " << n;
            EXPECT_EQ(saved.m_divisionPlace, e.place) << "team " << n;
            EXPECT_EQ(saved.m_magicNumber, e.magic) << "team " << n;
        }
    }
}

TEST_F(StandingsTest, TheReferenceTeamDoesNotMatter) {
    // Whatever direction the first sort takes, the leader ends at 0 and nobody below it.
    for (const int direction : {0, 1}) {
        // The 0-1 team has the worst percentage but is only (9 - 0 + 1 - 3) / 2 = 3.5 games behind
        // the 9-3 leader, so it ranks above the 3-9 team, 6 behind.
        CObjectList<CTeam> teams = Teams({{3, 9}, {9, 3}, {6, 6}, {0, 1}});
        g_sortDescending = direction;
        ComputeStandings(teams, false);
        std::vector<double> behind;
        for (const auto& team : teams)
            behind.push_back(team->m_gamesBehind);
        EXPECT_EQ(behind, (std::vector<double>{0, 3, 3.5, 6})) << direction;
        EXPECT_EQ(teams.front()->m_number, 2);
    }
}

TEST_F(StandingsTest, WithoutCompleteNothingIsStoredOrSaved) {
    // Keeps the teams alive for the raw pointers below, since the list Teams() returns is gone
    // after the loop.
    std::vector<std::unique_ptr<CTeam>> owned;
    for (auto& team : Teams({{10, 5}, {8, 7}}))
        owned.push_back(std::move(team));
    // The borrowed list computes the same way.
    std::vector<CTeam*> teams = {owned[1].get(), owned[0].get()};
    ComputeStandings(teams, false);
    // The list was passed with team 2 first, so it is sorted even when nothing is stored.
    EXPECT_EQ(teams[0]->m_number, 1);
    EXPECT_EQ(teams[1]->m_gamesBehind, 2);
    EXPECT_EQ(teams[0]->m_magicNumber, 77);
    EXPECT_EQ(teams[0]->m_divisionPlace, 0);
    EXPECT_TRUE(m_folder.ReadFile("test.lg/Teams.dat").empty());

    RunInStep(SimulatedDayStepMessage(), [&] { ComputeStandings(teams, true); });
    EXPECT_EQ(teams[0]->m_magicNumber, 145);
    EXPECT_FALSE(m_folder.ReadFile("test.lg/Teams.dat").empty());

    // An empty group has no leader to measure from; the call only has to return.
    CObjectList<CTeam> none;
    RunInStep(SimulatedDayStepMessage(), [&] { ComputeStandings(none, true); });
}

TEST(StandingsCells, Texts) {
    const std::pair<double, std::string> behind[] = {{0, "-"},    {3, "3"},   {2.5, "2.5"},
                                                     {0.5, ".5"}, {10, "10"}, {12.5, "12.5"}};
    for (const auto& [value, text] : behind)
        EXPECT_EQ(FormatGamesBehind(value), text) << value;
    const std::pair<int, std::string> streaks[] = {{0, " "}, {3, "W3"}, {-2, "L2"}, {12, "W12"}};
    for (const auto& [value, text] : streaks)
        EXPECT_EQ(FormatStreak(value), text) << value;
    const std::pair<int, std::string> magic[] = {{1000, "-"}, {5, "5"}, {1, "1"}, {0, "*"}, {-3, "*"}};
    for (const auto& [value, text] : magic)
        EXPECT_EQ(FormatMagicNumber(value), text) << value;

    CTeam team;
    // A 2 counts as a win and a 1 as a loss: seven and three here.
    const uint8_t lastTen[10] = {2, 2, 1, 2, 2, 2, 1, 2, 2, 1};
    std::copy(std::begin(lastTen), std::end(lastTen), team.m_lastTenResults);
    EXPECT_EQ(FormatLastTen(team), "7-3");
    // Games not yet played count for neither.
    const uint8_t early[10] = {0, 0, 0, 0, 0, 0, 0, 2, 1, 1};
    std::copy(std::begin(early), std::end(early), team.m_lastTenResults);
    EXPECT_EQ(FormatLastTen(team), "1-2");
}

} // namespace
