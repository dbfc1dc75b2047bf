// The league batting totals rebuilt from the players' last seasons, and set from the ratings
// of a generated league's active rosters.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "setup/TestLeagueBuilder.h"
#include "support/LeagueFixtures.h"
#include "teamops/LeagueTotals.h"

namespace {
// Fills the last-season line the totals are summed from. Doubles, triples, home runs, walks and
// hit-by-pitches are stored in 8 bits, so a test must keep them at 255 or below; at bats, hits and
// strikeouts have 16 bits.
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
    // If the two seasons' own plate appearances were summed, the first test would see 19998
    // instead of 1010.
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
    // Large enough to show in each total: his 600 at bats would turn 900 into 1500.
    SetLastSeason(*g_allPlayers[1], 600, 300, 90, 90, 90, 90, 90, 90);
    // Filled with a non-zero pattern first, so the zeros expected at the end can only come from
    // the recompute.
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
    // Built from the new totals: 900 at bats, 100 walks and 10 hit-by-pitches.
    EXPECT_EQ(league->m_totalPlateAppearances, 1010);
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
    // A tenth of 5555 is 555.5, which is stored as 556; cutting off the fraction would give 555.
    EXPECT_EQ(league->m_totalStrikeouts, 556);
}

TEST(LeagueTotals, WithoutAtBatsOnlyThePlateAppearancesChange) {
    CTestLeague league(2);
    CTestPlayers players;
    // He has no at bats, so his walks, strikeouts and hit-by-pitch are not taken over and the
    // league's totals below stay in force.
    SetLastSeason(players.Add(1), 0, 0, 3, 0, 0, 12, 7, 1); // walks alone do not count
    league->m_totalAvg = 0.262;
    league->m_totalAtBats = 5000;
    league->m_totalHits = 1310;
    league->m_totalWalks = 400;
    league->m_totalHitByPitch = 50;
    league->m_totalStrikeouts = 900;
    league->m_totalPlateAppearances = 1;
    league->RecomputeLeagueTotals();
    // 5000 + 400 + 50 from the totals already stored, replacing the 1 set above. The player's own
    // line would have given 13.
    EXPECT_EQ(league->m_totalPlateAppearances, 5450);
    EXPECT_DOUBLE_EQ(league->m_totalAvg, 0.262);
    EXPECT_EQ(league->m_totalAtBats, 5000);
    EXPECT_EQ(league->m_totalWalks, 400);
    EXPECT_EQ(league->m_totalStrikeouts, 900);
}

TEST(LeagueTotals, PlateAppearancesBeyondAnInt32AreStoredSaturated) {
    CTestLeague league(2);
    CTestPlayers players;
    // A player without a last season, so the recompute keeps the stored totals and only adds up
    // the plate appearances.
    players.Add(1);
    // Totals typed on the screen (or read from a damaged league.dat) near the int32 limit.
    league->m_totalAtBats = std::numeric_limits<int32_t>::max() - 10;
    league->m_totalWalks = 1000;
    league->m_totalHitByPitch = 1000;
    league->RecomputeLeagueTotals();
    // The true sum is 1990 above the largest int32. It has to be formed in a wider type and then
    // cut to the limit, or it would wrap to a negative number.
    EXPECT_EQ(league->m_totalPlateAppearances, std::numeric_limits<int32_t>::max());
    league->m_totalAtBats = std::numeric_limits<int32_t>::min();
    league->m_totalWalks = -5;
    league->m_totalHitByPitch = -1000;
    league->RecomputeLeagueTotals();
    // The same at the lower end, where the sum is 1005 below the smallest value.
    EXPECT_EQ(league->m_totalPlateAppearances, std::numeric_limits<int32_t>::min());
}

namespace {
// The generated test league's active rosters with one batting line for every batter and one
// pitching line for every pitcher (a pitcher's own batting line as the batters'), so the
// totals' rates follow from the two lines alone.
class CRatedLeague {
public:
    CRatedLeague() : m_league(CTestLeagueSpec{}) {}

    // Reaches the active rosters only; players on other levels keep their generated ratings.
    void SetLines(double average, int strikeouts, double averageAgainst, int strikeoutsAgainst) {
        for (int number = 1; number <= g_league->GetTeamCount(); ++number)
            for (CPlayer* player : ActivePlayers(number))
                SetPlayerLines(*player, average, strikeouts, averageAgainst, strikeoutsAgainst);
    }
    static void SetPlayerLines(CPlayer& player, double average, int strikeouts, double averageAgainst,
                               int strikeoutsAgainst) {
        // Sets all of the player's batting lines alike, so the result does not depend on which of
        // them the totals read or how they are weighted. The pitching lines below are treated the
        // same way.
        for (CBattingLine& line : player.m_battingRatings) {
            line.m_avg = average;
            line.m_strikeouts = static_cast<uint16_t>(strikeouts);
        }
        for (CPitchingLine& line : player.m_pitchingRatings) {
            line.m_avgAgainst = averageAgainst;
            line.m_strikeouts = static_cast<uint16_t>(strikeoutsAgainst);
        }
    }
    // The team is a local copy, but its list points at the league's players, so the pointers stay
    // good after it is gone and changes through them reach the league.
    static std::vector<CPlayer*> ActivePlayers(int number) {
        CTeam team;
        team.Load(number);
        team.BuildActiveRosterList();
        return team.m_players;
    }
    // The first active batter in none of the team's batting orders, and one in all of them.
    static std::pair<CPlayer*, CPlayer*> BenchAndRegular(int number) {
        CTeam team;
        team.Load(number);
        CPlayer* bench = nullptr;
        CPlayer* regular = nullptr;
        for (CPlayer* player : ActivePlayers(number)) {
            if (player->m_isPitcher != 0)
                continue;
            // Counts his entries over all batting orders. He bats at most once in an order, so a
            // count equal to TEAM_ORDER_COUNT means he is in all of them.
            int orders = 0;
            for (int order = 0; order < TEAM_ORDER_COUNT; ++order)
                for (int batter = 0; batter < TEAM_LINEUP_SIZE; ++batter)
                    orders += team.LineupEntry(order, batter)->m_playerId == player->m_id ? 1 : 0;
            if (orders == 0 && bench == nullptr)
                bench = player;
            if (orders == TEAM_ORDER_COUNT && regular == nullptr)
                regular = player;
        }
        // Either may be null when the team has no such batter; the caller must check before using
        // them.
        return {bench, regular};
    }

    // Keeps the generated league alive as long as this object. The static helpers reach it through
    // the global league and need a CRatedLeague to exist.
    CTestLeague m_league;
};
} // namespace

TEST(LeagueTotalsFromRatings, BatterAndPitcherLinesCountAlike) {
    CRatedLeague rated;
    // The totals must land halfway between the two lines: (0.300 + 0.260) / 2 is 0.280, and (110 +
    // 88) / 2 is 99 strikeouts to 550 at bats.
    rated.SetLines(0.300, 110, 0.260, 88);
    std::memset(g_league->m_unused916, 0x55, sizeof(g_league->m_unused916));
    SetLeagueTotalsFromRatings(*g_league);
    const CLeague& league = *g_league;
    // A season of every team, both sides of each plate appearance alike.
    EXPECT_EQ(league.m_totalAtBats, 4 * 5550);
    // A tolerance is needed because hits are whole numbers: one hit in 22200 at bats moves the
    // average by about 0.000045.
    EXPECT_NEAR(league.m_totalAvg, 0.280, 0.0005);
    EXPECT_NEAR(static_cast<double>(league.m_totalStrikeouts) / league.m_totalAtBats, 99.0 / 550, 0.0005);
    // Exact, unlike the check above: the stored average is worked out from the rounded hits and
    // not from the ratings.
    EXPECT_DOUBLE_EQ(league.m_totalAvg, static_cast<double>(league.m_totalHits) / league.m_totalAtBats);
    EXPECT_EQ(league.m_totalPlateAppearances,
              league.m_totalAtBats + league.m_totalWalks + league.m_totalHitByPitch);
    for (const uint8_t byte : league.m_unused916)
        EXPECT_EQ(byte, 0);
}

TEST(LeagueTotalsFromRatings, RegularsWeighMoreThanTheBench) {
    CRatedLeague rated;
    rated.SetLines(0.270, 100, 0.270, 100);
    const auto [bench, regular] = CRatedLeague::BenchAndRegular(1);
    ASSERT_NE(bench, nullptr);
    ASSERT_NE(regular, nullptr);
    SetLeagueTotalsFromRatings(*g_league);
    // The base for both rises. It is taken from the computed totals and not from 0.270, so that
    // rounding in it does not enter the comparison.
    const double even = g_league->m_totalAvg;
    EXPECT_NEAR(even, 0.270, 0.0005);

    // The same rise in one player's average moves the league's less when he sits on the bench.
    CRatedLeague::SetPlayerLines(*bench, 0.370, 100, 0.270, 100);
    SetLeagueTotalsFromRatings(*g_league);
    const double benchRise = g_league->m_totalAvg - even;
    // The bench player goes back to his old line first, so the second rise is the regular's alone.
    CRatedLeague::SetPlayerLines(*bench, 0.270, 100, 0.270, 100);
    CRatedLeague::SetPlayerLines(*regular, 0.370, 100, 0.270, 100);
    SetLeagueTotalsFromRatings(*g_league);
    const double regularRise = g_league->m_totalAvg - even;
    // The bench weighs less but still counts.
    EXPECT_GT(benchRise, 0);
    EXPECT_GT(regularRise, 4 * benchRise);
}

TEST(LeagueTotalsFromRatings, WithoutActiveRostersTheTotalsStay) {
    CTestLeague league(2);
    league->m_totalAtBats = 1000;
    league->m_totalHits = 250;
    league->m_totalAvg = 0.25;
    // No team here has an active roster, so there is nothing to weigh and the function leaves the
    // totals alone instead of dividing by zero.
    SetLeagueTotalsFromRatings(*league);
    EXPECT_EQ(league->m_totalAtBats, 1000);
    EXPECT_EQ(league->m_totalHits, 250);
    EXPECT_DOUBLE_EQ(league->m_totalAvg, 0.25);
    // No players were added, so there is no last season to find.
    EXPECT_FALSE(PlayersHaveLastSeasons());
}
