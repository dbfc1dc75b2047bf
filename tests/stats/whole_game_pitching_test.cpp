// The pitching, running and fielding credits of a whole quick-simulated game of the
// generated fixture league: what the engine's plays credit adds up across the lines, the
// pitchers behind each fielder and the line score.
#include <gtest/gtest.h>

#include <vector>

#include "support/WholeGameFixture.h"
#include "league/Player.h"
#include "league/Team.h"

namespace {
// Turns innings and thirds into outs, so 6 innings and 2 thirds give 20. Differences then hold
// across a carry: from 10 and 2 thirds to 11 and 1 third is 34 - 32 = 2 outs. It takes game,
// season and fielding lines alike, as long as they have both members.
template <typename Line> int OutsOf(const Line& line) { return 3 * line.m_innings + line.m_thirds; }
} // namespace

TEST(StatisticsInAGame, PitchersFieldersAndRunnersAddUpToTheLineScore) {
    CWholeGameFixture whole(23, 102);
    ASSERT_TRUE(whole.IsReady());
    CGame* const game = &whole.Game();
    // The pointer leads to the live player, read again after the game; the record is a copy of his
    // state before it. Both are needed because season lines keep adding up over games.
    struct CBefore {
        const CPlayer* player;
        CPlayerRecord record;
    };
    std::vector<CBefore> before[2];
    CTeamFieldingLine totalsBefore[2];
    for (int side : {VISITORS, HOME}) {
        for (const CPlayer* player : game->m_teams[side]->m_players)
            before[side].push_back({player, player->Record()});
        totalsBefore[side] = game->m_teams[side]->m_fieldingTotals;
    }
    game->Play();
    ASSERT_TRUE(game->m_gameOver);

    for (int side : {VISITORS, HOME}) {
        SCOPED_TRACE(side);
        int pitchedOuts = 0;
        int runsAllowed = 0;
        int runsScored = 0;
        int gameErrors = 0;
        // Ten places so that positions 1 to 9 can be used as indexes directly; index 0 stays
        // unused.
        int defensiveOuts[10] = {};
        for (const CBefore& b : before[side]) {
            const CPlayer& p = *b.player;
            const CPlayerRecord& was = b.record;
            SCOPED_TRACE(p.FullName());
            // Holds this game alone, so unlike the season lines it is used without subtracting an
            // earlier state.
            const CPitchingLine& pitched = p.m_gamePitching;
            pitchedOuts += OutsOf(pitched);
            runsAllowed += pitched.m_runs;
            runsScored += p.m_gameBatting.m_runs;
            gameErrors += p.m_gameErrors;
            for (int position = 1; position <= 9; ++position)
                defensiveOuts[position] += OutsOf(p.m_fielding[position]) - OutsOf(was.m_fielding[position]);
            const CSeasonPitchingLine& season = p.m_seasonPitching;
            const CSeasonPitchingLine& seasonWas = was.m_seasonPitching;
            EXPECT_EQ(OutsOf(season) - OutsOf(seasonWas), OutsOf(pitched));
            EXPECT_EQ(season.m_battersFaced - seasonWas.m_battersFaced, pitched.m_battersFaced);
            EXPECT_EQ(season.m_hits - seasonWas.m_hits, pitched.m_hits);
            EXPECT_EQ(season.m_runs - seasonWas.m_runs, pitched.m_runs);
            EXPECT_EQ(season.m_strikeouts - seasonWas.m_strikeouts, pitched.m_strikeouts);
            // Each batter faced belongs to one of the two hands, so the growth of both splits
            // together must equal the game's count.
            EXPECT_EQ(p.m_pitchingVsLeft.m_battersFaced - was.m_pitchingVsLeft.m_battersFaced +
                          p.m_pitchingVsRight.m_battersFaced - was.m_pitchingVsRight.m_battersFaced,
                      pitched.m_battersFaced);
            // The side decides which split grows: home pitchers add to the home line, visiting
            // pitchers to the away line.
            EXPECT_EQ(OutsOf(side == HOME ? p.m_pitchingHome : p.m_pitchingAway) -
                          OutsOf(side == HOME ? was.m_pitchingHome : was.m_pitchingAway),
                      OutsOf(pitched));
            EXPECT_EQ(p.m_seasonBatting.m_runs - was.m_seasonBatting.m_runs, p.m_gameBatting.m_runs);
            // At least, not equal, because an earlier game may have set a higher mark.
            EXPECT_GE(p.m_careerHighs[CAREER_HIGH_STRIKEOUTS], pitched.m_strikeouts);
        }
        EXPECT_GE(pitchedOuts, 24);
        // Every out a pitcher of this side recorded was an out behind each of its fielders.
        for (int position = 1; position <= 9; ++position)
            EXPECT_EQ(defensiveOuts[position], pitchedOuts) << "position " << position;
        // The runs a side's pitchers allow are the other side's score, while the runs its own
        // batters score are its own.
        EXPECT_EQ(runsAllowed, game->m_runs[1 - side]);
        EXPECT_EQ(runsScored, game->m_runs[side]);
        int errorsByInning = 0;
        for (const auto& row : game->m_errorsByInning)
            errorsByInning += row[side];
        // The same errors are counted three ways: by inning, by player and, just below, in the
        // growth of the team's fielding total.
        EXPECT_EQ(errorsByInning, gameErrors);
        const CTeamFieldingLine& totals = game->m_teams[side]->m_fieldingTotals;
        EXPECT_EQ(totals.m_errors - totalsBefore[side].m_errors, gameErrors);
        EXPECT_GE(totals.m_putouts - totalsBefore[side].m_putouts, pitchedOuts);
    }
}
