// The real leagues' tables: every year's names fill exactly its structure, each name has a
// database id, and the years where a franchise or an id changes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "setup/HistoricTables.h"

// Checks the year tables of the real leagues from 1900 to 2000. A structure gives the divisions
// and the teams in each, its team count limits the team numbers that have a name, and a name
// together with the year leads to the database id. The first test holds these lookups against each
// other for each year. The others compare chosen years with fixed values, many of them next to a
// move, an expansion or a change of era.
TEST(HistoricTables, EveryYearNamesEachSlotOnceWithAnId) {
    for (int year = 1900; year <= 2000; ++year) {
        SCOPED_TRACE(year);
        const CHistoricStructure s = HistoricStructure(year);
        ASSERT_EQ(s.m_leagueCount, 2);
        // Divisions are filled from the front: a slot holds teams exactly when its index is below
        // the division count. 1969 with two divisions reads 6, 6, 0, and a gap or a stray count
        // fails.
        for (const auto& league : s.m_teamsPerDivision)
            for (int d = 0; d < 3; ++d)
                EXPECT_EQ(league[d] > 0, d < s.m_divisionsPerLeague);
        const int teams = s.TeamCount();
        std::set<std::string> seen;
        for (int n = 1; n <= teams; ++n) {
            const std::string name = HistoricFranchiseName(n, year);
            ASSERT_FALSE(name.empty()) << "team " << n;
            EXPECT_TRUE(seen.insert(name).second) << name << " twice";
            for (bool version4 : {true, false})
                EXPECT_FALSE(HistoricFranchiseAbbreviation(name, year, version4).empty()) << name;
        }
        // Team numbers start at 1, so 0 and the number after the last team must both give an empty
        // name.
        EXPECT_EQ(HistoricFranchiseName(teams + 1, year), "");
        EXPECT_EQ(HistoricFranchiseName(0, year), "");
    }
}

TEST(HistoricTables, StructureOfTheYears) {
    struct Case {
        int year, divisions, teams;
        int league1[3], league2[3];
    };
    // Each total is the sum over both leagues: for 1998, 5+5+4 = 14 and 5+6+5 = 16 make 30.
    const Case cases[] = {
        {1955, 1, 16, {8, 0, 0}, {8, 0, 0}},   {1961, 1, 18, {10, 0, 0}, {8, 0, 0}},
        {1962, 1, 20, {10, 0, 0}, {10, 0, 0}}, {1969, 2, 24, {6, 6, 0}, {6, 6, 0}},
        {1977, 2, 26, {7, 7, 0}, {6, 6, 0}},   {1993, 2, 28, {7, 7, 0}, {7, 7, 0}},
        {1994, 3, 28, {5, 5, 4}, {5, 5, 4}},   {1998, 3, 30, {5, 5, 4}, {5, 6, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        const CHistoricStructure s = HistoricStructure(c.year);
        EXPECT_EQ(s.m_divisionsPerLeague, c.divisions);
        EXPECT_EQ(s.TeamCount(), c.teams);
        for (int d = 0; d < 3; ++d) {
            EXPECT_EQ(s.m_teamsPerDivision[0][d], c.league1[d]);
            EXPECT_EQ(s.m_teamsPerDivision[1][d], c.league2[d]);
        }
    }
}

TEST(HistoricTables, FranchisesAndIdsWhereTheyChange) {
    struct Case {
        int team, year;
        const char* name;
        const char* version4;
        const char* version3;
    };
    const Case cases[] = {
        {6, 1955, "Kansas City", "KC1", "KC"},
        {9, 1955, "Brooklyn", "BRO", "BRO"},
        {5, 1900, "Baltimore", "BLA", "BAL"}, // 1900 takes the 1901 teams
        {7, 1900, "Milwaukee", "MLN", "MIL"},
        {5, 1902, "Baltimore", "BLA", "BAL"}, // still in the league in 1902
        {7, 1902, "St. Louis (A)", "SLA", "STL"},
        {5, 1903, "New York (A)", "NYA", "NY"},
        {13, 1903, "New York (N)", "NY1", "NY"},
        {12, 1960, "Los Angeles", "LAN", "LA"},
        {8, 1960, "Washington", "WS1", "WAS"},
        {10, 1961, "Washington", "WS2", "WAS"},
        {15, 1962, "Milwaukee", "MLN", "MIL"},
        {7, 1967, "Kansas City", "KC1", "KC"},
        {9, 1969, "Kansas City", "KCA", "KC"},
        {15, 1969, "New York (N)", "NYN", "NY"},
        {5, 1972, "Milwaukee", "MIL", "MIL"},
        {16, 1993, "Florida", "FLO", "FLA"},
        {4, 1998, "Tampa Bay", "TBA", "TB"},
        {26, 1998, "Arizona", "ARI", "ARI"},
        {30, 2000, "San Francisco", "SFN", "SF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + " team " + std::to_string(c.team));
        // The id is looked up by name and year, not by team number, so (A) and (N) must keep two
        // teams of one city apart. The year matters too: Washington is WS1 in 1960 and WS2 in
        // 1961.
        const std::string name = HistoricFranchiseName(c.team, c.year);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(HistoricFranchiseAbbreviation(name, c.year, true), c.version4);
        EXPECT_EQ(HistoricFranchiseAbbreviation(name, c.year, false), c.version3);
    }
    EXPECT_EQ(HistoricFranchiseAbbreviation("Nowhere", 1955, true), "");
}

TEST(HistoricTables, EraOfTheYear) {
    // The pairs sit on both sides of each change, so a limit that is off by one year fails: 1920
    // is still era 1, 1921 is era 2.
    const std::pair<int, int> cases[] = {{1900, 1}, {1920, 1}, {1921, 2}, {1945, 2}, {1946, 3},
                                         {1960, 3}, {1961, 4}, {1979, 4}, {1980, 5}, {2000, 5}};
    for (auto [year, era] : cases)
        EXPECT_EQ(HistoricEraIndex(year), era) << year;
}
