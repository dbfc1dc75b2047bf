// The first free history row, and the room a player with 25 used rows gets for a new one.
#include <gtest/gtest.h>

#include <memory>

#include "league/CareerTotals.h"
#include "league/Player.h"

namespace {
// A player with no free row: seasons 1980 to 2004 in both histories. Most counts grow with the
// row, so a lost, doubled or misplaced row changes the totals.
std::unique_ptr<CPlayerRecord> FullCareer() {
    auto player = std::make_unique<CPlayerRecord>();
    for (int row = 0; row < CPlayerRecord::HISTORY_ROWS; ++row) {
        CBattingSeason& b = player->m_battingHistory[row];
        b.m_year = static_cast<int16_t>(1980 + row);
        b.m_atBats = static_cast<uint16_t>(400 + row);
        b.m_hits = static_cast<uint16_t>(100 + row);
        b.m_totalBases = static_cast<uint16_t>(150 + row);
        b.m_homeRuns = static_cast<uint8_t>(10 + row);
        // Two seasons make 280, more than the 8-bit field can hold.
        b.m_walks = static_cast<uint8_t>(140);
        b.m_obp = 0.350;
        // Row 1 repeats BOS and adds NYY, so joining it with row 0 must name BOS once.
        b.SetTeams(row == 1 ? "BOS NYY" : "BOS");
        CPitchingSeason& p = player->m_pitchingHistory[row];
        p.m_year = static_cast<int16_t>(1980 + row);
        p.m_innings = static_cast<uint16_t>(100 + row);
        p.m_inningThirds = static_cast<uint8_t>(row % 3);
        p.m_earnedRuns = static_cast<uint8_t>(40 + row);
        p.m_wins = static_cast<uint8_t>(8);
        p.m_era = 9.0 * p.m_earnedRuns / p.m_innings;
    }
    return player;
}
} // namespace

TEST(FindFreeSeasonRow, FirstRowWithoutAYear) {
    auto player = FullCareer();
    // With two gaps the lower row wins. The flag after the player selects the pitching history,
    // which has no gap here.
    player->m_battingHistory[7].m_year = 0;
    player->m_battingHistory[9].m_year = 0;
    EXPECT_EQ(FindFreeSeasonRow(*player, false, true), 7);
    EXPECT_EQ(FindFreeSeasonRow(*player, true, false), -1);
    EXPECT_EQ(player->m_pitchingHistory[0].m_year, 1980); // nothing moved without makeRoom
}

TEST(FindFreeSeasonRow, MakingRoomCombinesTheTwoOldestSeasons) {
    auto player = FullCareer();
    // The totals are taken first because making room rewrites the rows. Walks are left out, as
    // saturation loses some of them.
    const int atBats = GetCareerAtBats(*player);
    const int hits = GetCareerHits(*player);
    const int homeRuns = GetCareerHomeRuns(*player);
    const int innings = GetCareerInningsPitched(*player);
    const int earnedRuns = GetCareerEarnedRuns(*player);
    const int wins = GetCareerWins(*player);

    // Each history makes its own room, so the batting call leaves the pitching rows full. The
    // returned row is empty; filling it is up to the caller.
    EXPECT_EQ(FindFreeSeasonRow(*player, false, true), 24);
    EXPECT_EQ(FindFreeSeasonRow(*player, true, true), 24);

    const CBattingSeason& b = player->m_battingHistory[0];
    // The combined row carries the later of its two years, 1980 and 1981.
    EXPECT_EQ(b.m_year, 1981);
    EXPECT_EQ(b.Teams(), "BOS NYY");
    EXPECT_EQ(b.m_atBats, 801);
    EXPECT_EQ(b.m_hits, 201);
    EXPECT_EQ(b.m_homeRuns, 21);
    EXPECT_EQ(b.m_walks, 255); // 280 saturates
    // Rates are worked out again from the summed counts: 100 + 101 hits over 400 + 401 at-bats,
    // and 150 + 151 total bases for slugging.
    EXPECT_DOUBLE_EQ(b.m_avg, 201.0 / 801);
    EXPECT_DOUBLE_EQ(b.m_slg, 301.0 / 801);
    EXPECT_NEAR(b.m_obp, 0.350, 1e-12);
    // Every later season moves down one row, so 1982 goes from row 2 to row 1 and 2004 from row 24
    // to row 23.
    EXPECT_EQ(player->m_battingHistory[1].m_year, 1982);
    EXPECT_EQ(player->m_battingHistory[23].m_year, 2004);
    EXPECT_EQ(player->m_battingHistory[24].m_year, 0);
    EXPECT_EQ(player->m_battingHistory[24].m_atBats, 0);

    const CPitchingSeason& p = player->m_pitchingHistory[0];
    // 100 innings and 101.1: 201.1, the ERA from 81 earned runs over them.
    EXPECT_EQ(p.m_innings, 201);
    EXPECT_EQ(p.m_inningThirds, 1);
    EXPECT_EQ(p.m_earnedRuns, 81);
    // 201 innings and one out are 604 outs, and nine innings are 27 outs, which gives about 3.621.
    // Averaging the two stored ERAs would give about 3.627.
    EXPECT_NEAR(p.m_era, 27.0 * 81 / 604, 1e-12);
    EXPECT_EQ(player->m_pitchingHistory[24].m_year, 0);

    EXPECT_EQ(GetCareerAtBats(*player), atBats);
    EXPECT_EQ(GetCareerHits(*player), hits);
    EXPECT_EQ(GetCareerHomeRuns(*player), homeRuns);
    EXPECT_EQ(GetCareerInningsPitched(*player), innings);
    EXPECT_EQ(GetCareerEarnedRuns(*player), earnedRuns);
    EXPECT_EQ(GetCareerWins(*player), wins);
}
