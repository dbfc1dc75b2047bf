// Dealing an organisation out to its minor-league clubs: by grade value, each club good
// enough by overall value.
#include <gtest/gtest.h>

#include <vector>

#include "league/Player.h"
#include "league/Team.h"
#include "support/LeagueFixtures.h"
#include "teamops/RosterLevels.h"

namespace {
class MinorLevels : public ::testing::Test {
protected:
    // A player of the organisation, put on a level (0 = none).
    void Join(int id, int value, int age, int level, int position = 3, int role = 0) {
        CPlayer& player = m_players.Add(id, "P", value, position, role);
        player.m_overallValues[7] = static_cast<int16_t>(value); // the grade key
        player.m_age = static_cast<int16_t>(age);
        m_team.SetPlayerSlot(m_team.FindSlot(ORGANIZATION_SLOTS, 0), id);
        if (level != 0) {
            const CSlotRange range = RosterLevelSlots(level);
            m_team.SetPlayerSlot(m_team.FindSlot(range, 0), id);
        }
    }

    std::vector<int> Club(int level) const {
        std::vector<int> ids;
        const CSlotRange range = RosterLevelSlots(level);
        for (int slot = range.first; slot < range.end(); ++slot)
            if (m_team.GetPlayerSlot(slot) != 0)
                ids.push_back(m_team.GetPlayerSlot(slot));
        return ids;
    }

    CTestLeague m_league;
    CTestPlayers m_players;
    CTeam m_team;
};
} // namespace

TEST_F(MinorLevels, YoungsterFirstThenValueAndTheRestToA) {
    Join(1, 400, 30, ROSTER_LEVEL_ACTIVE);
    Join(2, 100, 30, ROSTER_LEVEL_DL);
    Join(3, 300, 30, ROSTER_LEVEL_A);       // good enough for AAA
    Join(4, 280, 22, ROSTER_LEVEL_AA);      // good enough for AAA, and young
    Join(5, 250, 30, ROSTER_LEVEL_AAA);     // AA only
    Join(6, 260, 30, 0, 1, 1);              // a starter: AA (above 255), not AAA (290)
    Join(7, 200, 20, ROSTER_LEVEL_AAA);     // A only
    Join(8, 180, 30, ROSTER_LEVEL_A, 1, 2); // a middle reliever: AAA above 174

    m_team.AutoAssignMinorLevels();
    EXPECT_EQ(Club(ROSTER_LEVEL_ACTIVE), std::vector<int>{1});
    EXPECT_EQ(Club(ROSTER_LEVEL_DL), std::vector<int>{2});
    EXPECT_EQ(Club(ROSTER_LEVEL_AAA), (std::vector<int>{4, 3, 8}));
    EXPECT_EQ(Club(ROSTER_LEVEL_AA), (std::vector<int>{6, 5}));
    EXPECT_EQ(Club(ROSTER_LEVEL_A), std::vector<int>{7});
    EXPECT_TRUE(m_team.m_players.empty());
    EXPECT_TRUE(m_team.m_candidates.empty());
}

TEST_F(MinorLevels, ClubsHoldFortyAtMost) {
    // Designated hitters, whom no club limits by position.
    for (int id = 1; id <= 130; ++id)
        Join(id, 300 - id / 10, 30, 0, 10);
    m_team.AutoAssignMinorLevels();
    EXPECT_EQ(Club(ROSTER_LEVEL_AAA).size(), 40u);
    EXPECT_EQ(Club(ROSTER_LEVEL_AA).size(), 40u);
    EXPECT_EQ(Club(ROSTER_LEVEL_A).size(), 40u);
    EXPECT_EQ(Club(ROSTER_LEVEL_AAA).front(), 1);
    // Ten are left in the organisation without a level.
    int withoutLevel = 0;
    for (int id = 1; id <= 130; ++id)
        if (m_team.GetPlayerLevel(id) == 0)
            ++withoutLevel;
    EXPECT_EQ(withoutLevel, 10);
}
