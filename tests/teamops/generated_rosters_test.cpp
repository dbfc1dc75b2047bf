// The level assignment on the generated organisations of the test league.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "league/Ratings.h"
#include "league/Team.h"
#include "setup/TestLeagueBuilder.h"
#include "support/LeagueFixtures.h"
#include "support/LeagueIntegrity.h"
#include "support/RecordingLogSink.h"
#include "teamops/LevelAssignment.h"
#include "teamops/RosterLevels.h"
#include "teamops/TestOrganization.h"

namespace {

// Hands the predicate the player and not the pointer, so the tests' conditions can be written on a
// CPlayer. The pointers must not be null.
template <class Pred> int Count(const std::vector<const CPlayer*>& players, Pred pred) {
    return static_cast<int>(
        std::count_if(players.begin(), players.end(), [&](const CPlayer* p) { return pred(*p); }));
}

class GeneratedRosters : public ::testing::Test {
protected:
    // The build can fail without stopping the constructor, so the tests assert IsBuilt before they
    // load a team.
    GeneratedRosters() : m_league(CTestLeagueSpec{}) {}

    // Reads one team's own transaction file, ttrans2.txt for team 2, and keeps the lines that
    // begin with "1    ", the prefix of a player move. The rfind from position 0 is a starts-with
    // test.
    std::vector<std::string> TransactionLines(const CTeam& team) const {
        std::vector<std::string> lines;
        for (const std::string& line : m_sink.Lines("ttrans" + std::to_string(team.m_number) + ".txt"))
            if (line.rfind("1    ", 0) == 0)
                lines.push_back(line);
        return lines;
    }

    CTestLeague m_league;
    CRecordingLogSink m_sink;
};

TEST_F(GeneratedRosters, TheBuiltLeagueIsSound) {
    ASSERT_TRUE(m_league.IsBuilt());
    // A problem is added as a non-fatal failure, so one run names them all.
    for (const std::string& problem : CheckLeagueIntegrity())
        ADD_FAILURE() << problem;
    // Every team got its 42 dealt players and more for its minor-league clubs.
    for (int number = 1; number <= m_league->GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        EXPECT_GT(team.CountFilledSlots(ORGANIZATION_SLOTS), 42) << number;
        EXPECT_GT(team.m_closers[0], 0) << number;
        EXPECT_GT(team.m_setupRelievers[1], 0) << number;
    }
    EXPECT_TRUE(m_sink.Writes().empty()); // the build was quiet
}

TEST_F(GeneratedRosters, ActiveRosterByNeedAndAffiliatesByKey) {
    ASSERT_TRUE(m_league.IsBuilt());
    for (int number = 1; number <= m_league->GetTeamCount(); ++number) {
        SCOPED_TRACE(number);
        CTeam team;
        team.Load(number);
        team.AutoAssignAllLevels();
        const auto active = PlayersOnLevel(team, ROSTER_LEVEL_ACTIVE);
        // Fatal, because the counts below only make sense for a roster of 25.
        ASSERT_EQ(active.size(), 25u);
        // The generator makes no designated hitters; one who exists plays where he is used.
        team.BuildOrganizationListUnscouted();
        // The pointers are copied before the team's own list is cleared. They point at the
        // league's players, so they stay good without the list.
        const std::vector<const CPlayer*> organization(team.m_players.begin(), team.m_players.end());
        team.m_players.clear();
        const auto isHitter = [](const CPlayer& p) { return IsPlayerEligibleAtPosition(p, 10, true); };
        // False as well for a team that does not use the designated hitter, whoever is in its
        // organisation.
        const bool hasHitter = team.m_usesDesignatedHitter && Count(organization, isHitter) > 0;
        // 2 catchers, 7 other fielders, a designated hitter where used and a bench of 4 (5
        // without): 14 batters; 5 starters and 6 relievers. A designated hitter's place
        // nobody can take goes to the best player left, of any kind.
        const int batters = Count(active, [](const CPlayer& p) { return !p.m_isPitcher; });
        const int pitchers = Count(active, [](const CPlayer& p) { return p.m_isPitcher != 0; });
        // With the place open to anyone, 13 batters and 11 pitchers make 24 and the last man may
        // be either. The split is 14 and 11 or 13 and 12, so only the minimums can be checked.
        if (team.m_usesDesignatedHitter && !hasHitter) {
            EXPECT_GE(batters, 13);
            EXPECT_GE(pitchers, 11);
        } else {
            EXPECT_EQ(batters, 14);
            EXPECT_EQ(pitchers, 11);
        }
        if (hasHitter) {
            EXPECT_GE(Count(active, isHitter), 1);
        }
        EXPECT_GE(Count(active, [](const CPlayer& p) { return !p.m_isPitcher && p.m_position == 2; }), 2);
        // At least one and not exactly one, since the bench adds a second man at some positions.
        for (int position = 3; position <= 9; ++position)
            EXPECT_GE(
                Count(active, [&](const CPlayer& p) { return !p.m_isPitcher && p.m_position == position; }),
                1)
                << position;
        EXPECT_GE(Count(active, [](const CPlayer& p) { return p.m_pitcherRole == 1; }), 5);

        // Only AAA and AA have limits by position key: two for a fielding position, and 5, 6 and 1
        // for keys 11, 12 and 13. Key 10 is left out because designated hitters are not capped. A
        // takes what is left and is bound by its 40 slots alone.
        for (int level : {ROSTER_LEVEL_AAA, ROSTER_LEVEL_AA}) {
            const auto club = PlayersOnLevel(team, level);
            EXPECT_LE(club.size(), 40u);
            EXPECT_LE(Count(club, [](const CPlayer& p) { return GetPlayerPositionKey(p) == 11; }), 5);
            EXPECT_LE(Count(club, [](const CPlayer& p) { return GetPlayerPositionKey(p) == 12; }), 6);
            EXPECT_LE(Count(club, [](const CPlayer& p) { return GetPlayerPositionKey(p) == 13; }), 1);
            for (int key = 2; key <= 9; ++key)
                EXPECT_LE(Count(club, [&](const CPlayer& p) { return GetPlayerPositionKey(p) == key; }), 2)
                    << key;
        }
        EXPECT_LE(team.CountA(), 40);
    }
}

TEST_F(GeneratedRosters, SeptemberRostersReachForty) {
    ASSERT_TRUE(m_league.IsBuilt());
    // The assignment reads the limit from the league when it runs, so setting it after the build
    // is enough.
    m_league->m_rosterLimit = 40;
    for (int number = 1; number <= m_league->GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        team.AutoAssignAllLevels();
        EXPECT_EQ(team.CountActiveRoster(), 40) << number;
    }
}

TEST_F(GeneratedRosters, TheDisabledListIsNeitherMovedNorReported) {
    ASSERT_TRUE(m_league.IsBuilt());
    CTeam team;
    team.Load(2);
    // The vector is gone at the end of this statement, but the reference is to the player it
    // pointed at, who belongs to the league.
    const CPlayer& hurt = *PlayersOnLevel(team, ROSTER_LEVEL_ACTIVE).front();
    // With true the disabled list is cleared too. He is taken off all levels first and then given
    // one list slot, so the list is the only place that holds him.
    team.RemovePlayerFromLevels(hurt.m_id, true);
    team.SetPlayerSlot(DISABLED_LIST_SLOTS.first, hurt.m_id);
    // Everybody else on A: the assignment has plenty to report.
    team.BuildOrganizationListUnscouted();
    for (CPlayer* player : team.m_players)
        if (player != &hurt)
            team.RemovePlayerFromLevels(player->m_id, false);
    // Fills A from its first slot and stops at its end; players beyond that stay on no level.
    int slot = A_SLOTS.first;
    for (CPlayer* player : team.m_players)
        if (player != &hurt && slot < A_SLOTS.end())
            team.SetPlayerSlot(slot++, player->m_id);
    team.m_players.clear();

    team.AutoAssignAllLevels();
    EXPECT_EQ(team.GetPlayerLevel(hurt.m_id), ROSTER_LEVEL_DL);
    const auto lines = TransactionLines(team);
    // Without this check the loop below would pass on an empty log and prove nothing.
    EXPECT_FALSE(lines.empty());
    for (const std::string& line : lines)
        EXPECT_EQ(line.find(hurt.FullName()), std::string::npos) << line;
}

TEST_F(GeneratedRosters, APromotedProspectIsNamedWithTheAffiliates) {
    ASSERT_TRUE(m_league.IsBuilt());
    CTeam team;
    team.Load(3);
    const auto onA = PlayersOnLevel(team, ROSTER_LEVEL_A);
    ASSERT_FALSE(onA.empty());
    // PlayersOnLevel gives const players, so the prospect is fetched again by id to be changed.
    CPlayer& prospect = *PlayerById(onA.back()->m_id);
    // Without the coaches and scouts system the values are the player's own.
    m_league->m_isCoachSystemOn = 0;
    prospect.m_age = 20;
    prospect.m_overallValues[0] = 600; // good enough for AAA
    prospect.m_overallValues[7] = 900; // and first in line for it
    // Assigns the affiliates only, so he cannot be taken onto the active roster, high as his
    // values are.
    team.AutoAssignMinorLevels();
    EXPECT_EQ(team.GetPlayerLevel(prospect.m_id), ROSTER_LEVEL_AAA);
    // One line for the whole move: he goes from A straight to AAA, with no stop at AA.
    const std::string expected = "1    " + prospect.FullName() + " was promoted from A " +
                                 team.GetAffiliateName(ROSTER_LEVEL_A) + " to AAA " +
                                 team.GetAffiliateName(ROSTER_LEVEL_AAA) + ".";
    const auto lines = TransactionLines(team);
    // Other players may move in the same run, so the line is looked for among the rest and the log
    // is not compared as a whole.
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
}

} // namespace
