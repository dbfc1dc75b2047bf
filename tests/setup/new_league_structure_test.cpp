// A new league's divisions and postseason: teams numbered league by league and division by
// division, every old slot cleared, and the rounds each structure plays.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "league/League.h"
#include "setup/NewLeagueStructure.h"

namespace {
// Builds a record in which stale data is visible: the bytes set here are nonzero, so a slot that
// later reads 0 or an empty name must have been cleared by the code under test. Each call returns
// a fresh copy, so tests and cases do not affect one another.
CLeagueRecord FilledRecord() {
    CLeagueRecord record{};
    // What a template league leaves behind: every slot taken, names in every round.
    for (CLeagueConference& league : record.m_leagues)
        std::memset(league.m_divisionTeams, 7, sizeof(league.m_divisionTeams));
    record.m_leagues[0].m_designatedHitter = 1;
    std::memset(record.m_postseasonBestOf, 3, 72);
    for (auto& round : record.m_roundNames)
        std::strcpy(round.m_name, "Old round");
    return record;
}
} // namespace

TEST(NewLeagueStructure, TeamsNumberedLeagueByLeagueDivisionByDivision) {
    CLeagueRecord record = FilledRecord();
    CNewLeagueStructure structure;
    structure.m_leagueCount = 2;
    structure.m_divisionsPerLeague = 2;
    structure.m_teamsPerDivision[0][0] = structure.m_teamsPerDivision[0][1] = 4;
    structure.m_teamsPerDivision[1][0] = structure.m_teamsPerDivision[1][1] = 4;
    structure.m_teamsPerDivision[1][2] = 9; // a hidden division keeps its count but is not used
    // Four divisions of 4 make 16; counting the hidden division would give 25. The test stops here
    // on a mismatch, since the numbering below depends on this count.
    ASSERT_EQ(structure.TeamCount(), 16);
    ApplyNewLeagueStructure(record, structure);

    EXPECT_EQ(record.m_teamCount, 16);
    EXPECT_EQ(record.m_leagueCount, 2);
    const CLeagueConference& l1 = record.m_leagues[0];
    const CLeagueConference& l2 = record.m_leagues[1];
    EXPECT_EQ(l1.GetName(), "League 1");
    EXPECT_EQ(l1.GetAbbreviation(), "L1");
    EXPECT_EQ(l2.GetAbbreviation(), "L2");
    // Division indexes start at 0 while the names start at 1, and the third division gets its name
    // even though only two are in use.
    EXPECT_EQ(l2.GetDivisionName(2), "Division 3");
    EXPECT_EQ(l1.GetFirstTeam(), 1);
    EXPECT_EQ(l1.GetLastTeam(), 8);
    // Numbering does not restart per league: the second continues at 9, after the first league's 2
    // x 4 teams.
    EXPECT_EQ(l2.GetFirstTeam(), 9);
    EXPECT_EQ(l2.GetLastTeam(), 16);
    EXPECT_EQ(l1.GetDivisionCount(), 2);
    // Slots count from 0 and team numbers from 1, so each division starts 4 above the one before:
    // 1, 5, 9, 13.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(l1.GetDivisionTeam(0, k), 1 + k);
        EXPECT_EQ(l1.GetDivisionTeam(1, k), 5 + k);
        EXPECT_EQ(l2.GetDivisionTeam(0, k), 9 + k);
        EXPECT_EQ(l2.GetDivisionTeam(1, k), 13 + k);
    }
    for (const CLeagueConference* league : {&l1, &l2}) {
        // Slots after the fourth team held leftovers from FilledRecord and must now read 0, which
        // marks a slot without a team.
        for (int k = 4; k < LEAGUE_DIVISION_SLOTS; ++k)
            EXPECT_EQ(league->GetDivisionTeam(0, k), 0);
        // The third division is empty in both leagues, even in the second, where the structure
        // still holds a count of 9 for it.
        for (int k = 0; k < LEAGUE_DIVISION_SLOTS; ++k)
            EXPECT_EQ(league->GetDivisionTeam(2, k), 0);
    }
    // Set by FilledRecord and expected to survive, so applying a structure must not wipe the whole
    // league entry.
    EXPECT_EQ(l1.m_designatedHitter, 1);
}

TEST(NewLeagueStructure, HistoricLeaguesKeepTheirLetters) {
    CLeagueRecord record = FilledRecord();
    CNewLeagueStructure structure;
    structure.m_leagueCount = 2;
    structure.m_teamsPerDivision[0][0] = 10;
    structure.m_teamsPerDivision[1][0] = 8;
    // Letters given here replace the "L1" and "L2" that the previous test gets by leaving the
    // abbreviations alone.
    structure.m_abbreviations[0] = "A";
    structure.m_abbreviations[1] = "N";
    ApplyNewLeagueStructure(record, structure);
    EXPECT_EQ(record.m_teamCount, 18);
    EXPECT_EQ(record.m_leagues[0].GetAbbreviation(), "A");
    EXPECT_EQ(record.m_leagues[1].GetAbbreviation(), "N");
    // Leagues may differ in size: the first takes 1 to 10, so the second runs from 11 to 10 + 8 =
    // 18.
    EXPECT_EQ(record.m_leagues[1].GetFirstTeam(), 11);
    EXPECT_EQ(record.m_leagues[1].GetLastTeam(), 18);
}

TEST(NewLeagueStructure, PostseasonRoundsOfEachStructure) {
    struct Case {
        int leagues, divisions;
        std::string rounds[3];
        int bestOf[3];
    };
    // In these six cases the number of rounds is (leagues - 1) + (divisions - 1), so 2 x 3 plays
    // three and 1 x 1 none. Rounds fill from index 0 with the World Championship last. Entries
    // left out of the braces become empty names and zeros, which the loop below expects for
    // unplayed rounds.
    const Case cases[] = {
        {1, 1, {}, {}},
        {1, 2, {"World Championship"}, {7}},
        {1, 3, {"League Series", "World Championship"}, {7, 7}},
        {2, 1, {"World Championship"}, {7}},
        {2, 2, {"League Series", "World Championship"}, {7, 7}},
        {2, 3, {"Divisional Series", "League Series", "World Championship"}, {5, 7, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.leagues) + " x " + std::to_string(c.divisions));
        CLeagueRecord record = FilledRecord();
        SetNewLeaguePostseason(record, c.leagues, c.divisions);
        int count = 0;
        for (int r = 0; r < 3; ++r) {
            // All three rounds are compared, so a leftover "Old round" or series length after the
            // last played round fails the case.
            EXPECT_EQ(std::string(record.m_roundNames[r].m_name), c.rounds[r]);
            EXPECT_EQ(record.m_postseasonBestOf[r], c.bestOf[r]);
            // Each named round adds 1, so the expected count follows from the table and needs no
            // column of its own.
            count += !c.rounds[r].empty();
        }
        EXPECT_EQ(record.m_postseasonRoundCount, count);
        EXPECT_EQ(record.m_postseasonRound, 0);
        EXPECT_EQ(record.m_seriesTeams[0][0][0], 0);
        EXPECT_EQ(record.m_seriesWins[3][1][3], 0);
    }
}
