// The league batting totals rebuilt from the players' last seasons.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "league/League.h"
#include "league/Player.h"
#include "support/LeagueFixtures.h"

namespace {
// Each argument is narrowed to its field: at-bats, hits and strikeouts to 16 bits, the rest to 8,
// so a value above 255 for walks or doubles would wrap. Keep test figures inside those ranges.
void SetLastSeason(CPlayer& player, int atBats, int hits, int doubles, int triples, int homeRuns, int walks,
                   int strikeouts, int hitByPitch) {
    CSeasonBattingLine& line = player.m_previousSeasonBatting;
    line.m_atBats = static_cast<uint16_t>(atBats);
    line.m_hits = static_cast<uint16_t>(hits);
    line.m_doubles = static_cast<uint8_t>(doubles);
    line.m_triples = static_cast<uint8_t>(triples);
    line.m_homeRuns = static_cast<uint8_t>(homeRuns);
    line.m_walks = static_cast<uint8_t>(walks);
    line.m_strikeouts = static_cast<uint16_t>(strikeouts);
    line.m_hitByPitch = static_cast<uint8_t>(hitByPitch);
    // A wrong value on purpose: if the league sum used this field, two players would give 19998
    // instead of the 1010 expected below.
    line.m_plateAppearances = 9999; // never used
}
} // namespace

TEST(LeagueTotals, SumsTheLastSeasonsOfEveryPlayerButEmptySlots) {
    CTestLeague league(2);
    CTestPlayers players;
    SetLastSeason(players.Add(1), 500, 150, 30, 5, 20, 60, 100, 4);
    SetLastSeason(players.Add(3), 400, 100, 20, 2, 10, 40, 80, 6);
    // An empty slot's leftovers add nothing.
    g_allPlayers[1]->m_isEmptySlot = 1;
    // The figures are large so that counting this slot would show at once, for example 1500
    // at-bats instead of 900.
    SetLastSeason(*g_allPlayers[1], 600, 300, 90, 90, 90, 90, 90, 90);
    // Filled with a nonzero byte first, so the zero check at the end passes only if the
    // recomputation clears the block.
    std::memset(league->m_unused916, 0x55, sizeof(league->m_unused916));

    league->RecomputeLeagueTotals();
    EXPECT_EQ(league->m_totalAtBats, 900);
    EXPECT_EQ(league->m_totalHits, 250);
    EXPECT_EQ(league->m_totalDoubles, 50);
    EXPECT_EQ(league->m_totalTriples, 7);
    EXPECT_EQ(league->m_totalHomeRuns, 30);
    EXPECT_EQ(league->m_totalWalks, 100);
    EXPECT_EQ(league->m_totalStrikeouts, 180);
    EXPECT_EQ(league->m_totalHitByPitch, 10);
    // Built from the summed parts: 900 at-bats + 100 walks + 10 hit by pitch = 1010.
    EXPECT_EQ(league->m_totalPlateAppearances, 1010);
    // The average comes from the summed hits and at-bats, about .278, not from the mean of the two
    // players' .300 and .250, which is .275.
    EXPECT_DOUBLE_EQ(league->m_totalAvg, 250.0 / 900.0);
    for (const uint8_t spare : league->m_unused916)
        EXPECT_EQ(spare, 0);
}

TEST(LeagueTotals, NoStrikeoutsGiveATenthOfTheAtBatsRoundedHalfUp) {
    CTestLeague league(2);
    CTestPlayers players;
    SetLastSeason(players.Add(1), 5000, 1400, 0, 0, 0, 0, 0, 0);
    SetLastSeason(players.Add(2), 555, 150, 0, 0, 0, 0, 0, 0);
    league->RecomputeLeagueTotals();
    EXPECT_EQ(league->m_totalAtBats, 5555);
    // A tenth of 5555 is 555.5, which becomes 556; plain integer division would give 555.
    EXPECT_EQ(league->m_totalStrikeouts, 556);
}

TEST(LeagueTotals, WithoutAtBatsOnlyThePlateAppearancesChange) {
    CTestLeague league(2);
    CTestPlayers players;
    // With no at-bats among the players, the stored totals are kept, so these 12 walks and 7
    // strikeouts must not reach them.
    SetLastSeason(players.Add(1), 0, 0, 3, 0, 0, 12, 7, 1); // walks alone do not count
    league->m_totalAvg = 0.262;
    league->m_totalAtBats = 5000;
    league->m_totalHits = 1310;
    league->m_totalWalks = 400;
    league->m_totalHitByPitch = 50;
    league->m_totalStrikeouts = 900;
    league->m_totalPlateAppearances = 1;
    league->RecomputeLeagueTotals();
    // Recomputed from the kept totals, 5000 + 400 + 50, replacing the 1 stored above.
    EXPECT_EQ(league->m_totalPlateAppearances, 5450);
    EXPECT_DOUBLE_EQ(league->m_totalAvg, 0.262);
    EXPECT_EQ(league->m_totalAtBats, 5000);
    EXPECT_EQ(league->m_totalWalks, 400);
    EXPECT_EQ(league->m_totalStrikeouts, 900);
}

TEST(LeagueTotals, PlateAppearancesBeyondAnInt32AreStoredSaturated) {
    CTestLeague league(2);
    CTestPlayers players;
    players.Add(1);
    // Totals typed on the screen (or read from a damaged league.dat) near the int32 limit.
    league->m_totalAtBats = std::numeric_limits<int32_t>::max() - 10;
    league->m_totalWalks = 1000;
    league->m_totalHitByPitch = 1000;
    // The sum is 2147483637 + 2000, which is 1990 past the int32 maximum, so it has to be formed
    // in a wider type and clamped before it is stored.
    league->RecomputeLeagueTotals();
    EXPECT_EQ(league->m_totalPlateAppearances, std::numeric_limits<int32_t>::max());
    league->m_totalAtBats = std::numeric_limits<int32_t>::min();
    league->m_totalWalks = -5;
    league->m_totalHitByPitch = -1000;
    // The second call starts from the maximum left by the first, so reaching the minimum also
    // shows that the old result is not carried over.
    league->RecomputeLeagueTotals();
    EXPECT_EQ(league->m_totalPlateAppearances, std::numeric_limits<int32_t>::min());
}
