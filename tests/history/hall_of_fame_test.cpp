// What a plaque shows: the induction year from the stored seasons and the career line.
#include <gtest/gtest.h>

#include <string>

#include "RetiredFixture.h"
#include "history/HallOfFame.h"

namespace {

TEST(HallOfFameTest, InductionYearFollowsTheLastStoredSeasonOfTheRightHistory) {
    CPlayerRecord batter = MakeRetiredRecord({"Bat", 2, 1, 0});
    batter.m_battingHistory[0].m_year = 1999;
    batter.m_battingHistory[3].m_year = 2005; // a free row between: the last filled row counts
    batter.m_battingHistory[5].m_year = 2003; // the last row with a year, not the largest
    batter.m_pitchingHistory[7].m_year = 2010;
    EXPECT_EQ(InductionYear(batter), 2004);
    EXPECT_EQ(InductionText(batter), "Inducted : 2004");

    CPlayerRecord pitcher = MakeRetiredRecord({"Arm", 1, 1, 0});
    pitcher.m_battingHistory[4].m_year = 2012;
    pitcher.m_pitchingHistory[24].m_year = 2005;
    EXPECT_EQ(InductionText(pitcher), "Inducted : 2006");

    // Only the batting rows hold a year: a pitcher has no stored season to show.
    pitcher.m_pitchingHistory[24].m_year = -3;
    EXPECT_EQ(InductionYear(pitcher), 0);
    EXPECT_EQ(InductionText(pitcher), "Inducted : ");
}

TEST(HallOfFameTest, CareerLineOfAPitcherAndOfABatter) {
    CPlayerRecord pitcher = MakeRetiredRecord({"Arm", 1, 1, 2001});
    pitcher.m_pitchingHistory[0].m_wins = 14;
    pitcher.m_pitchingHistory[0].m_losses = 9;
    pitcher.m_pitchingHistory[0].m_saves = 2;
    pitcher.m_pitchingHistory[0].m_innings = 200;
    pitcher.m_pitchingHistory[0].m_earnedRuns = 70;
    pitcher.m_pitchingHistory[1] = pitcher.m_pitchingHistory[0];
    pitcher.m_pitchingHistory[1].m_year = 2002;
    EXPECT_EQ(PlaqueCareerLine(pitcher), "W : 28, L : 18, SV : 4, ERA : 3.15");

    const CPlayerRecord batter = MakeRetiredRecord({"Bat", 7, 1, 2001, true, 31, 170, 540});
    EXPECT_EQ(PlaqueCareerLine(batter), "AVG : .315, Hits : 170, HR : 31");
    // No at bats: an average of zero, not a division by zero.
    EXPECT_EQ(PlaqueCareerLine(MakeRetiredRecord({"New", 3, 1, 0})), "AVG : .000, Hits : 0, HR : 0");
}

TEST(HallOfFameTest, InducteesAreTheMarkedPlayersInListOrder) {
    CPlayerList list;
    for (bool inducted : {false, true, false, true}) {
        list.push_back(std::make_unique<CPlayer>());
        list.back()->m_inHallOfFame = inducted ? 1 : 0;
    }
    const std::vector<CPlayer*> inductees = CollectInductees(list);
    ASSERT_EQ(inductees.size(), 2u);
    EXPECT_EQ(inductees[0], list[1].get());
    EXPECT_EQ(inductees[1], list[3].get());
}

} // namespace
