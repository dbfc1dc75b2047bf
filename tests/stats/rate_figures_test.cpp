// Rate figures of the batting and pitching lines.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "league/League.h"
#include "league/Player.h"
#include "stats/RateFigures.h"
#include "support/LeagueFixtures.h"

namespace {
// A figure that was there before: a rate whose denominator is 0 keeps it.
constexpr double OLD = 0.123;
// NaN equals no figure a rate could produce, so a table row can use it as a mark without hiding a
// real expected value; ExpectFigure turns it back into OLD.
constexpr double KEPT = std::numeric_limits<double>::quiet_NaN();

// Must run before the recompute. With OLD in all nine rates, a rate that was skipped (still 0.123)
// can be told from one that was computed as 0.
void FillOldFigures(CSeasonBattingLine& s) {
    for (double* figure : {&s.m_avg, &s.m_obp, &s.m_slg, &s.m_runsCreated, &s.m_runsCreatedPer27,
                           &s.m_isolatedPower, &s.m_totalAverage, &s.m_ops, &s.m_stolenBasePct})
        *figure = OLD;
}

// One row of counters and the figures they must give. The int counters are cast to the narrower
// types of the season line when the row is loaded.
struct CSeasonCase {
    const char* name;
    int pa, ab, h, b1, b2, b3, hr, bb, hbp, sb, cs;
    double avg, obp, slg, rc, rc27, iso, ta, ops, sbPct; // KEPT: the old figure stays
    int tb;
};

// The mark has to be translated first, because a comparison with NaN fails whatever the actual
// value is.
void ExpectFigure(double actual, double expected, const char* what) {
    const double want = std::isnan(expected) ? OLD : expected;
    EXPECT_NEAR(actual, want, 1e-9) << what;
}
} // namespace

TEST(BattingRates, SeasonFiguresFollowTheCountersAndKeepWhatCannotBeDivided) {
    CTestLeague league;
    // The worked line: total bases 1 + 2 + 4 = 7; runs created (3 + 1 + 1) * (7 + 0.26 * 2 + 0.52
    // * 1) / 10 = 4.02; outs 8 - 3 = 5, so RC/27 is 4.02 * 27 / 5 = 21.708 and total average (7 +
    // 1 + 1 + 1) / 5 = 2.0. For walks only, OPS adds the kept slugging to the new on-base figure,
    // and the isolated power is 0 because the two kept figures cancel.
    const CSeasonCase cases[] = {
        // Only walks: no at-bat, so average and slugging stay; on base every time.
        {"walks only", 2,   0,    0,    0,    0,   0,    0,         2,    0, 0, 0,
         KEPT,         1.0, KEPT, 0.52, KEPT, 0.0, KEPT, OLD + 1.0, KEPT, 0},
        // 1 for 1: no outs to divide RC/27 and TA by.
        {"one for one", 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1.0, 1.0, 1.0, 1.0, KEPT, 0.0, KEPT, 2.0, KEPT, 1},
        {"worked line", 10,  8,     3,    1,      1,   0,   1,     1,     1, 1, 0,
         0.375,         0.5, 0.875, 4.02, 21.708, 0.5, 2.0, 1.375, 100.0, 7},
        // Caught stealing takes a time on base back from runs created.
        {"caught once", 4, 4, 1, 1, 0, 0, 0, 0, 0, 3, 1, 0.25, 0.25, 0.25, 0.0, 0.0, 0.0, 1.0, 0.5, 75.0, 1},
    };
    for (const CSeasonCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player for each row, so no counter or figure of the row before can leak into this
        // one.
        CPlayer player;
        CSeasonBattingLine& s = player.m_seasonBatting;
        FillOldFigures(s);
        s.m_plateAppearances = static_cast<uint16_t>(c.pa);
        s.m_atBats = static_cast<uint16_t>(c.ab);
        s.m_hits = static_cast<uint16_t>(c.h);
        s.m_singles = static_cast<uint8_t>(c.b1);
        s.m_doubles = static_cast<uint8_t>(c.b2);
        s.m_triples = static_cast<uint8_t>(c.b3);
        s.m_homeRuns = static_cast<uint8_t>(c.hr);
        s.m_walks = static_cast<uint8_t>(c.bb);
        s.m_hitByPitch = static_cast<uint8_t>(c.hbp);
        s.m_stolenBases = static_cast<uint8_t>(c.sb);
        s.m_caughtStealing = static_cast<uint8_t>(c.cs);
        s.m_totalBases = 999; // rebuilt from the hit counters

        // The flag picks the home or the away split. Only the season line is checked here, so
        // either value would do.
        RecomputeBattingAverages(player, true);

        EXPECT_EQ(s.m_totalBases, c.tb);
        // Extra-base hits are rebuilt as well: 1 double, 0 triples and 1 home run make 2 in the
        // worked line.
        EXPECT_EQ(s.m_extraBaseHits, c.b2 + c.b3 + c.hr);
        ExpectFigure(s.m_avg, c.avg, "AVG");
        ExpectFigure(s.m_obp, c.obp, "OBP");
        ExpectFigure(s.m_slg, c.slg, "SLG");
        ExpectFigure(s.m_runsCreated, c.rc, "RC");
        ExpectFigure(s.m_runsCreatedPer27, c.rc27, "RC/27");
        ExpectFigure(s.m_isolatedPower, c.iso, "ISO");
        ExpectFigure(s.m_totalAverage, c.ta, "TA");
        ExpectFigure(s.m_ops, c.ops, "OPS");
        ExpectFigure(s.m_stolenBasePct, c.sbPct, "SB%");
    }
}

TEST(BattingRates, RunsCreatedMayGoBelowZeroAndANewPlayerStaysAtZero) {
    CTestLeague league;
    CPlayer fresh;
    RecomputeBattingAverages(fresh, false);
    // Every denominator is 0 here. A division carried out anyway would give NaN, which fails this
    // exact comparison.
    EXPECT_EQ(fresh.m_seasonBatting.m_runsCreated, 0.0);
    EXPECT_EQ(fresh.m_seasonBatting.m_ops, 0.0);

    // Outs on the bases and double plays outweigh the times on base.
    CPlayer player;
    CSeasonBattingLine& s = player.m_seasonBatting;
    s.m_plateAppearances = 5;
    s.m_atBats = 5;
    s.m_hits = 1;
    s.m_singles = 1;
    s.m_caughtStealing = 1;
    s.m_groundedIntoDoublePlays = 2;
    RecomputeBattingAverages(player, true);
    // One hit less one caught stealing and two double plays gives -2 times on base, times 1 total
    // base, over 5 plate appearances: -0.4. The difference has to be taken as a signed number and
    // must not be clamped at 0.
    EXPECT_NEAR(s.m_runsCreated, -2.0 * 1.0 / 5, 1e-12);
}

// A line that must stay alone gets counters too, so its zero figures show that it was skipped and
// not that it had nothing to compute.
TEST(BattingRates, SplitLinesAreRefreshedOnlyForTheSideAndMonthOfTheGame) {
    CTestLeague league;
    struct CCase {
        int month;
        int index;
    };
    // April to September use the indexes 0 to 5, that is month - 4. Earlier months fall to 0 and
    // later ones to 5, so even -7 and 300 stay inside the table.
    const CCase months[] = {{3, 0}, {4, 0}, {6, 2}, {9, 5}, {10, 5}, {12, 5}, {-7, 0}, {300, 5}};
    for (const CCase& c : months) {
        SCOPED_TRACE(c.month);
        // The month is not passed to the recompute; it is taken from the league, so it must be set
        // before the call.
        league->m_month = static_cast<int16_t>(c.month);
        CPlayer player;
        for (CBattingLine* line :
             {&player.m_battingHome, &player.m_battingAway, &player.m_battingByMonth[c.index],
              &player.m_battingPostseason, &player.m_battingRisp}) {
            // One double in two at-bats gives average 1/2, total bases 2 and slugging 2/2 = 1.0,
            // so the three figures cannot be mixed up unnoticed.
            line->m_plateAppearances = 2;
            line->m_atBats = 2;
            line->m_hits = 1;
            line->m_doubles = 1;
        }
        player.m_battingRisp.m_plateAppearances = 0; // never batted there: not touched

        // False means the player's team is the visitor: the away line is refreshed and the home
        // line is left.
        RecomputeBattingAverages(player, false);

        EXPECT_DOUBLE_EQ(player.m_battingAway.m_avg, 0.5);
        EXPECT_EQ(player.m_battingAway.m_totalBases, 2);
        EXPECT_DOUBLE_EQ(player.m_battingAway.m_slg, 1.0);
        EXPECT_EQ(player.m_battingHome.m_avg, 0.0);
        EXPECT_EQ(player.m_battingHome.m_totalBases, 0);
        EXPECT_DOUBLE_EQ(player.m_battingByMonth[c.index].m_avg, 0.5);
        // The postseason line depends on neither side nor month; having plate appearances is
        // enough.
        EXPECT_DOUBLE_EQ(player.m_battingPostseason.m_obp, 0.5);
        // The line still has 2 at-bats and 1 hit, which would give 0.5. Plate appearances alone
        // decide whether a line is looked at.
        EXPECT_EQ(player.m_battingRisp.m_avg, 0.0);
    }
}

namespace {
// Innings pitched come as whole innings plus thirds, so 6 and 2 stand for six and two thirds.
struct CPitchingCase {
    const char* name;
    int innings, thirds, er, h, hr, bb, hbp, bf, ab;
    double era, componentEra; // KEPT: the old figure stays
};
} // namespace

TEST(PitchingRates, EraUsesAThirdOf0333AndComponentEraWholeInningsOnly) {
    CTestLeague league;
    // Two outs count as 0.666, so 3 earned runs in 6 2/3 innings give 27 / 6.666. The component
    // figure divides by whole innings: with 0 of them it is kept even though a batter was faced.
    // Without any runner its product is 0 and only the constant -0.56 is left, so it may be
    // negative.
    const CPitchingCase cases[] = {
        {"one out, one run", 0, 1, 1, 0, 0, 0, 0, 1, 1, 9 / 0.333, KEPT},
        {"six and two thirds", 6, 2, 3, 0, 0, 0, 0, 25, 25, 27 / 6.666, 0.0 - 0.56},
        {"nine innings", 9, 0, 4, 10, 2, 3, 1, 40, 36, 4.0,
         (0.89 * (1.255 * 8 + 4 * 2) + 0.475 * 4) * 14 / 40 * 9 / 9 - 0.56},
        {"never pitched", 0, 0, 0, 0, 0, 0, 0, 0, 0, KEPT, KEPT},
    };
    for (const CPitchingCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer player;
        CSeasonPitchingLine& s = player.m_seasonPitching;
        s.m_era = OLD;
        s.m_componentEra = OLD;
        s.m_innings = static_cast<uint16_t>(c.innings);
        s.m_thirds = static_cast<uint16_t>(c.thirds);
        s.m_earnedRuns = static_cast<uint8_t>(c.er);
        s.m_hits = static_cast<uint16_t>(c.h);
        s.m_homeRuns = static_cast<uint8_t>(c.hr);
        s.m_walks = static_cast<uint16_t>(c.bb);
        s.m_hitBatsmen = static_cast<uint8_t>(c.hbp);
        s.m_battersFaced = static_cast<uint16_t>(c.bf);
        s.m_atBats = static_cast<uint16_t>(c.ab);

        RecomputePitchingAverages(player, true);

        ExpectFigure(s.m_era, c.era, "ERA");
        ExpectFigure(s.m_componentEra, c.componentEra, "component ERA");
    }
    // The table's expected values are formulas; these lines pin them to plain decimals. An exact
    // third would give 27.0 instead of 27.027, well outside the tolerance.
    EXPECT_NEAR(9 / 0.333, 27.027027, 1e-6);
    EXPECT_NEAR(27 / 6.666, 4.0504050, 1e-6);
    EXPECT_NEAR((0.89 * (1.255 * 8 + 4 * 2) + 0.475 * 4) * 14 / 40 - 0.56, 5.7244, 1e-4);
}

TEST(PitchingRates, SeasonFiguresPerNineAndAgainst) {
    CTestLeague league;
    CPlayer player;
    CSeasonPitchingLine& s = player.m_seasonPitching;
    // With nine innings the per-nine figures equal the counters themselves.
    s.m_innings = 9;
    s.m_hits = 10;
    s.m_doubles = 1;
    s.m_triples = 1;
    s.m_homeRuns = 2;
    s.m_walks = 3;
    s.m_hitBatsmen = 1;
    s.m_strikeouts = 7;
    s.m_earnedRuns = 4;
    s.m_atBats = 35;
    s.m_battersFaced = 40;
    s.m_totalBases = 1; // never read: slugging comes from the hit counters

    RecomputePitchingAverages(player, false);

    EXPECT_DOUBLE_EQ(s.m_hitsPerNine, 10);
    EXPECT_DOUBLE_EQ(s.m_homeRunsPerNine, 2);
    EXPECT_DOUBLE_EQ(s.m_walksPerNine, 3);
    EXPECT_DOUBLE_EQ(s.m_strikeoutsPerNine, 7);
    // Runners are hits, walks and hit batsmen: 10 + 3 + 1 = 14. The same sum over the 40 batters
    // faced gives the on-base figure.
    EXPECT_DOUBLE_EQ(s.m_runnersPerNine, 14);
    EXPECT_DOUBLE_EQ(s.m_avgAgainst, 10.0 / 35);
    EXPECT_DOUBLE_EQ(s.m_obpAgainst, 14.0 / 40);
    // Each hit counts one base, and doubles, triples and home runs add 1, 2 and 3 more: 19 bases,
    // the same as 6 singles + 2 + 3 + 8.
    EXPECT_DOUBLE_EQ(s.m_slgAgainst, (10 + 1 + 2 + 6) / 35.0);
}

TEST(PitchingRates, HandLinesGetNoEraAndOnlyThisGamesSideAndMonthAreRefreshed) {
    CTestLeague league;
    // October falls to the last month line, index 5, which is why that one is filled below.
    league->m_month = 10;
    CPlayer player;
    for (CPitchingLine* line :
         {&player.m_pitchingVsLeft, &player.m_pitchingVsRight, &player.m_pitchingHome, &player.m_pitchingAway,
          &player.m_pitchingByMonth[5], &player.m_pitchingThisWeek, &player.m_pitchingPostseason}) {
        // Only the ERA gets an old figure. The other rates start at 0, so an untouched line shows
        // OLD for its ERA and 0.0 for its average against.
        line->m_era = OLD;
        line->m_innings = 3;
        line->m_earnedRuns = 1;
        line->m_atBats = 10;
        line->m_hits = 2;
        line->m_homeRuns = 1;
        line->m_battersFaced = 12;
        line->m_walks = 2;
    }

    RecomputePitchingAverages(player, true);

    // These lines have 3 innings and 1 earned run, enough for an ERA of 3.0, and still keep the
    // old one. Their rates against are computed: slugging (2 + 3) / 10, on-base (2 + 2) / 12.
    EXPECT_EQ(player.m_pitchingVsLeft.m_era, OLD);
    EXPECT_EQ(player.m_pitchingVsRight.m_era, OLD);
    EXPECT_DOUBLE_EQ(player.m_pitchingVsLeft.m_slgAgainst, 0.5);
    EXPECT_DOUBLE_EQ(player.m_pitchingVsRight.m_obpAgainst, 4.0 / 12);
    for (CPitchingLine* line : {&player.m_pitchingHome, &player.m_pitchingByMonth[5],
                                &player.m_pitchingThisWeek, &player.m_pitchingPostseason}) {
        EXPECT_DOUBLE_EQ(line->m_era, 3.0);
        EXPECT_DOUBLE_EQ(line->m_avgAgainst, 0.2);
    }
    // True was passed, so the away line is skipped although its counters are the same as those of
    // the home line.
    EXPECT_EQ(player.m_pitchingAway.m_era, OLD);
    EXPECT_EQ(player.m_pitchingAway.m_avgAgainst, 0.0);
}
