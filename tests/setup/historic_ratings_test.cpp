// Ratings of a player made from historical statistics: thin and full records, the pitching
// lines, abilities, centre fielders dealt out, and the talent from the career.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/randomscript.h"
#include "league/Player.h"
#include "setup/HistoricPlayer.h"
#include "support/LeagueFixtures.h"

namespace {
// Holds the random generator and the league settings steady for the tests below. m_league is built
// before the constructor body runs, which is why the body can already set the year on it.
struct CRatingsTest : ::testing::Test {
    CRatingsTest() {
        randomtest::Seed(11);
        m_league->m_year = 1960;
        // This position is global and moves on as centre fielders are dealt out. Without the
        // reset, the positions expected below would depend on which tests ran earlier.
        g_nextOutfieldPosition = 7;
    }
    // Takes back the seed, and with it any scripted results, before the next test starts.
    ~CRatingsTest() override { randomtest::Reset(); }
    CTestLeague m_league;
};

// A batter's previous season: at-bats split between the two sides with their averages.
CPlayer Batter(int leftAtBats, double leftAverage, int rightAtBats, double rightAverage) {
    CPlayer player;
    player.m_position = 5;
    player.m_bats = 'R';
    // The season total is the sum of both sides. The threshold for a thin record is held against
    // this total, not against one side: 40 and 59 make 99.
    player.m_previousSeasonBatting.m_atBats = static_cast<uint16_t>(leftAtBats + rightAtBats);
    player.m_previousBattingVsLeft.m_atBats = static_cast<uint16_t>(leftAtBats);
    // Averages are stored as given and no hits are filled in, so the ratings can only get them
    // from m_avg.
    player.m_previousBattingVsLeft.m_avg = leftAverage;
    player.m_previousBattingVsRight.m_atBats = static_cast<uint16_t>(rightAtBats);
    player.m_previousBattingVsRight.m_avg = rightAverage;
    return player;
}

// Makes four at-bats of every inning and gives each side half of them: 200 innings are 800
// at-bats, 400 a side. Both sides are equal, so a difference between the rated lines comes from
// what a test changes afterwards. Games, starts and saves must stay below 256 to fit their fields.
CPlayer Pitcher(int games, int starts, int saves, int innings) {
    CPlayer player;
    player.m_isPitcher = 1;
    player.m_position = 1;
    player.m_throws = 'R';
    CSeasonPitchingLine& last = player.m_previousSeasonPitching;
    last.m_games = static_cast<uint8_t>(games);
    last.m_gamesStarted = static_cast<uint8_t>(starts);
    last.m_saves = static_cast<uint8_t>(saves);
    last.m_innings = static_cast<uint16_t>(innings);
    last.m_atBats = static_cast<uint16_t>(4 * innings);
    last.m_avgAgainst = .250;
    for (CPitchingLine* side : {&player.m_previousPitchingVsLeft, &player.m_previousPitchingVsRight}) {
        side->m_atBats = static_cast<uint16_t>(2 * innings);
        side->m_avgAgainst = .250;
        side->m_strikeouts = 40;
        side->m_homeRuns = 5;
    }
    return player;
}

const CBattingLine& Left(const CPlayer& p) { return p.m_battingRatings[1]; }
const CBattingLine& Right(const CPlayer& p) { return p.m_battingRatings[2]; }
} // namespace

// One at-bat decides: 99 in all is a thin record, and both sides drop to .250 although they hit
// .280 and .320. The 100 of the second player are enough, and his averages are kept.
TEST_F(CRatingsTest, ThinRecordBelowTheThreshold) {
    CPlayer thin = Batter(40, .280, 59, .320);
    ComputeHistoricalBattingRatings(thin);
    EXPECT_DOUBLE_EQ(Left(thin).m_avg, .250);
    EXPECT_DOUBLE_EQ(Right(thin).m_avg, .250);

    CPlayer enough = Batter(40, .280, 60, .320);
    ComputeHistoricalBattingRatings(enough);
    EXPECT_DOUBLE_EQ(Left(enough).m_avg, .280);
    EXPECT_DOUBLE_EQ(Right(enough).m_avg, .320);
    // Right-handers count twice in the overall line: (.280 + .640) / 3 is about .307.
    EXPECT_DOUBLE_EQ(enough.m_battingRatings[0].m_avg, (.280 + 2 * .320) / 3);

    // A non-pitcher of a thin record: one draw each for doubles, triples, home runs, walks
    // and strikeouts, the same on all three lines; the pitching lines are fixed.
    randomtest::RecordRanges();
    CPlayer drawn = Batter(10, .200, 20, .200);
    ComputeHistoricalBattingRatings(drawn);
    EXPECT_EQ(randomtest::TakeRequestedRanges(), (std::vector<int>{10, 3, 3, 20, 30}));
    for (const CBattingLine& line : drawn.m_battingRatings) {
        EXPECT_EQ(line.m_doubles, drawn.m_battingRatings[0].m_doubles);
        // The strikeouts are 90 plus a draw from 1 to 30, hence 91 to 120.
        EXPECT_GE(line.m_strikeouts, 91);
        EXPECT_LE(line.m_strikeouts, 120);
    }
    // Batters get pitching lines as well, so these are filled for a player who has never pitched.
    EXPECT_DOUBLE_EQ(drawn.m_pitchingRatings[0].m_avgAgainst, .400);
    EXPECT_EQ(drawn.m_pitchingRatings[2].m_walks, 130);
}

TEST_F(CRatingsTest, ThinSideAverages) {
    // A value on a limit belongs to the band below it: .251 gives .250, but .250 itself gives
    // .220; .2301 still gives .220, while .230 gives .200. Nothing is rated under .200, so .150 is
    // raised.
    struct {
        double season, rated;
    } cases[] = {{.251, .250}, {.250, .220}, {.2301, .220}, {.230, .200}, {.2001, .200}, {.150, .200}};
    for (const auto& c : cases) {
        // 30 and 30 make 60 at-bats, which keeps each case under the threshold of a thin record.
        CPlayer player = Batter(30, c.season, 30, c.season);
        ComputeHistoricalBattingRatings(player);
        EXPECT_DOUBLE_EQ(Left(player).m_avg, c.rated) << c.season;
    }
    // A pitcher with few at-bats: .080 + R(50) / 1000.
    CPlayer pitcher = Pitcher(30, 30, 0, 200);
    // The pitcher's batting season is set directly. With 39 at-bats the left .100 gives way to the
    // draw, .080 + 12 / 1000 = .092, while the right .300 ends at .250.
    pitcher.m_previousSeasonBatting.m_atBats = 39;
    pitcher.m_previousBattingVsLeft.m_avg = .100;
    pitcher.m_previousBattingVsRight.m_avg = .300;
    randomtest::ScriptResults({12});
    ComputeHistoricalBattingRatings(pitcher);
    EXPECT_DOUBLE_EQ(Left(pitcher).m_avg, .092);
    EXPECT_DOUBLE_EQ(Right(pitcher).m_avg, .250);
    EXPECT_EQ(pitcher.m_battingRatings[0].m_strikeouts, 220);

    // Below the bad-hitter threshold a non-pitcher gets the fixed weak lines.
    m_league->m_badHittersBelowAb = 50;
    // 20 + 29 = 49, one short of the 50 just set, so the .300 on both sides counts for nothing.
    CPlayer bad = Batter(20, .300, 29, .300);
    ComputeHistoricalBattingRatings(bad);
    EXPECT_DOUBLE_EQ(Left(bad).m_avg, .180);
    EXPECT_EQ(Left(bad).m_homeRuns, 2);
    // The fixed lines are not alike: five home runs overall, but two against left-handers.
    EXPECT_EQ(bad.m_battingRatings[0].m_homeRuns, 5);
    EXPECT_EQ(bad.m_battingRatings[0].m_strikeouts, 120);
}

TEST_F(CRatingsTest, PerSideValuesNeedMoreThanTwentyAtBats) {
    // The season has 220 or 221 at-bats and is not thin; only the left side is small. At 20 it
    // keeps the ratings the player already had, at 21 it is worked out from last season's counts.
    for (const int sideAtBats : {20, 21}) {
        CPlayer player = Batter(sideAtBats, .300, 200, .300);
        player.m_previousBattingVsLeft.m_doubles = 1;
        player.m_previousBattingVsLeft.m_homeRuns = 2;
        player.m_previousBattingVsLeft.m_strikeouts = 4;
        player.m_previousBattingVsLeft.m_walks = 2;
        // Ratings given beforehand, chosen to differ from the computed ones, so the checks can
        // tell kept values from new ones.
        player.m_battingRatings[1].m_doubles = 33;
        player.m_battingRatings[1].m_homeRuns = 95; // above the bound of 90
        player.m_battingRatings[1].m_strikeouts = 70;
        player.m_battingRatings[1].m_walks = 40;
        ComputeHistoricalBattingRatings(player);
        if (sideAtBats == 20) {
            EXPECT_EQ(Left(player).m_doubles, 33);
            // Kept values still pass the upper bound, so 95 comes out as 90.
            EXPECT_EQ(Left(player).m_homeRuns, 90);
            EXPECT_EQ(Left(player).m_strikeouts, 70);
            EXPECT_EQ(Left(player).m_walks, 40);
        } else {
            EXPECT_EQ(Left(player).m_doubles, 26);  // 1 / 21 x 550
            EXPECT_EQ(Left(player).m_homeRuns, 52); // 2 / 21 x 550
            // 4 / 21 x 550 = 104.76, rounded to the nearest number and not cut off.
            EXPECT_EQ(Left(player).m_strikeouts, 105);
            EXPECT_EQ(Left(player).m_walks, 52);
        }
        // The right side had none of them: the defaults for 0.
        EXPECT_EQ(Right(player).m_doubles, 10);
        EXPECT_EQ(Right(player).m_triples, 1);
        EXPECT_EQ(Right(player).m_strikeouts, 100);
        EXPECT_EQ(Right(player).m_walks, 30);
    }
}

TEST_F(CRatingsTest, EarlyLeaguesAndIntentionalWalks) {
    m_league->m_year = 1925;
    // Neither side has strikeouts on record, and in 1925 they are drawn: 20 plus the result, left
    // side first. The 20 gives 40 and the 1 gives 21.
    randomtest::ScriptResults({20, 1});
    CPlayer player = Batter(100, .300, 200, .300);
    player.m_previousBattingVsRight.m_walks = 40;
    player.m_previousSeasonBatting.m_intentionalWalks = 30;
    ComputeHistoricalBattingRatings(player);
    EXPECT_EQ(Left(player).m_strikeouts, 40);
    EXPECT_EQ(Right(player).m_strikeouts, 21);
    // 40 / 200 x 550 - 30 / 300 x 550
    EXPECT_EQ(Right(player).m_walks, 55);
    // The left side had no walks and stands at the default of 30. The 1 added before the division
    // rounds: 141 / 3 is 47, where 140 / 3 would be cut to 46.
    EXPECT_EQ(player.m_battingRatings[0].m_walks, (30 + 2 * 55 + 1) / 3);
}

TEST_F(CRatingsTest, NoAtBatsWithAThresholdOfZeroStayFinite) {
    // With thresholds of 0 even an empty season counts as a full record and takes the path that
    // divides by at-bats. That is the case in which a missing guard would show up as an infinite
    // or undefined average.
    m_league->m_adjustHittersBelowAb = 0;
    m_league->m_adjustPitchersBelowIp = 0;
    m_league->m_makeGenericSplits = 0;
    CPlayer batter = Batter(0, 0, 0, 0);
    // Intentional walks are taken off as a share of the at-bats, so three of them with no at-bats
    // reach that division too.
    batter.m_previousSeasonBatting.m_intentionalWalks = 3;
    ComputeHistoricalBattingRatings(batter);
    CPlayer pitcher = Pitcher(0, 0, 0, 0);
    pitcher.m_previousSeasonPitching.m_intentionalWalks = 3;
    ComputeHistoricalBattingRatings(pitcher);
    ComputeHistoricalRatings2(pitcher, false);
    for (const CPlayer* player : {&batter, &pitcher}) {
        for (const CBattingLine& line : player->m_battingRatings)
            EXPECT_TRUE(std::isfinite(line.m_avg));
        for (const CPitchingLine& line : player->m_pitchingRatings)
            EXPECT_TRUE(std::isfinite(line.m_avgAgainst));
    }
    // With nothing to scale, the walks fall back on the defaults for 0: 30 for a batter and,
    // below, 80 for a pitcher.
    EXPECT_EQ(batter.m_battingRatings[1].m_walks, 30);
    EXPECT_EQ(pitcher.m_pitchingRatings[1].m_walks, 80);
}

TEST_F(CRatingsTest, PitchingLines) {
    // 200 innings give each side 400 at-bats, the divisor for the numbers below.
    CPlayer pitcher = Pitcher(30, 30, 0, 200);
    pitcher.m_previousPitchingVsLeft.m_walks = 0; // nobody walked on this side
    pitcher.m_previousPitchingVsRight.m_walks = 40;
    pitcher.m_previousPitchingVsRight.m_avgAgainst = .500;
    ComputeHistoricalBattingRatings(pitcher);
    const CPitchingLine* lines = pitcher.m_pitchingRatings;
    EXPECT_EQ(lines[1].m_walks, 80);
    // 40 x 550 / 400 = 55. The left side has no walks and gets the default of 80 instead of 0.
    EXPECT_EQ(lines[2].m_walks, 55);
    // The .500 of the season is cut to the upper bound of .450.
    EXPECT_DOUBLE_EQ(lines[2].m_avgAgainst, .450);
    EXPECT_EQ(lines[2].m_doubles, 22);
    EXPECT_EQ(lines[2].m_homeRuns, 7); // 5 x 550 / 400
    EXPECT_EQ(lines[2].m_strikeouts, 55);
    // Unlike the batting lines, the overall line here equals the right-handed one. Weighted one to
    // two, the walks would be (80 + 2 x 55) / 3, about 63, and not 55.
    EXPECT_DOUBLE_EQ(lines[0].m_avgAgainst, .450);
    EXPECT_EQ(lines[0].m_walks, 55);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i].m_hitBatsmen, 4);
        EXPECT_EQ(lines[i].m_wildPitches, 4);
        EXPECT_EQ(lines[i].m_balks, 1);
    }

    // Few innings: fixed lines with the average band of the season.
    CPlayer few = Pitcher(10, 0, 0, 19);
    few.m_previousSeasonPitching.m_avgAgainst = .280;
    ComputeHistoricalBattingRatings(few);
    EXPECT_DOUBLE_EQ(few.m_pitchingRatings[1].m_avgAgainst, .290);
    EXPECT_EQ(few.m_pitchingRatings[1].m_doubles, 30);
}

// Five starts in ten games make role 1, eleven saves make role 3, and ten saves with four starts
// leave role 2. ImportPitchingSeasons draws its lines elsewhere: there half of the games started
// is not enough for role 1, and 14 saves still mean role 2.
TEST_F(CRatingsTest, PitcherRolesAndDurations) {
    struct {
        int games, starts, saves, innings;
        uint8_t role, starter, reliever, prospect;
    } cases[] = {
        {10, 5, 0, 40, 1, 4, 3, 0},  // 0.5 of his games started; (40 - 10 + 5) / 5 = 7 innings a start
        {10, 4, 11, 30, 3, 1, 5, 1}, // 30 / 10 = 3 innings a game
        {10, 4, 10, 24, 2, 1, 5, 0},  {10, 0, 0, 12, 2, 0, 3, 0}, // 1.2 innings a game
        {40, 0, 0, 30, 2, 0, 1, 1},                               // 0.75 innings a game
        {30, 30, 0, 165, 1, 2, 0, 1},                             // 5.5 innings a start after 1980
        {0, 0, 0, 5, 2, 0, 1, 0}, // innings without games: no division by zero
    };
    // The year matters for the case with 5.5 innings a start, so it is moved past 1980 before the
    // loop.
    m_league->m_year = 1990;
    for (const auto& c : cases) {
        CPlayer p = Pitcher(c.games, c.starts, c.saves, c.innings);
        ComputeHistoricalRatings2(p, false);
        const std::string what =
            std::to_string(c.games) + "/" + std::to_string(c.starts) + "/" + std::to_string(c.saves);
        EXPECT_EQ(p.m_pitcherRole, c.role) << what;
        EXPECT_EQ(p.m_durationAsStarter, c.starter) << what;
        EXPECT_EQ(p.m_durationAsReliever, c.reliever) << what;
        EXPECT_EQ(p.m_isGeneratedProspect, c.prospect) << what;
        EXPECT_EQ(p.m_groundballPct, 57);
        EXPECT_GE(p.m_holdingRunners, 3);
    }
}

TEST_F(CRatingsTest, CentreFieldersAreDealtOutInALeagueImport) {
    std::vector<int> positions;
    // Four players, so that the last one shows the round starting again: after 9 comes 7.
    for (int i = 0; i < 4; ++i) {
        CPlayer player = Batter(200, .280, 300, .280);
        player.m_position = 8;
        // The percentage is known for centre field only, yet it has to appear at all three
        // outfield positions, whichever one the player is dealt.
        player.m_previousFielding[8].m_fieldingPct = .985;
        ComputeHistoricalRatings2(player, true);
        positions.push_back(player.m_position);
        for (int position = 7; position <= 9; ++position) {
            EXPECT_DOUBLE_EQ(player.m_fieldingPct[position], .985);
            EXPECT_GE(player.m_defense[position], 1);
        }
    }
    EXPECT_EQ(positions, (std::vector<int>{7, 8, 9, 7}));

    CPlayer alone = Batter(200, .280, 300, .280);
    alone.m_position = 8;
    // With false the player is not part of a league import: he stays in centre field and does not
    // use up a turn.
    ComputeHistoricalRatings2(alone, false);
    EXPECT_EQ(alone.m_position, 8);
    EXPECT_GE(alone.m_defense[8], 1); // an outfielder gets a rating where he plays
    // No fielding was recorded for him, and .950 stands in for it.
    EXPECT_DOUBLE_EQ(alone.m_fieldingPct[8], .950);
    // The four players above took 7, 8, 9 and 7, so 8 is next. The single player must not have
    // moved it.
    EXPECT_EQ(g_nextOutfieldPosition, 8);
}

TEST_F(CRatingsTest, BatterAbilities) {
    CPlayer player = Batter(200, .300, 400, .330);
    player.m_position = 2;
    player.m_age = 30;
    CSeasonBattingLine& last = player.m_previousSeasonBatting;
    last.m_rbi = 105;
    last.m_homeRuns = 45;
    last.m_stolenBases = 9;
    last.m_caughtStealing = 1;
    last.m_sacHits = 8;
    last.m_plateAppearances = 650;
    player.m_battingHistory[0].m_year = 1959;
    player.m_battingHistory[0].m_atBats = 600;
    player.m_battingHistory[0].m_stolenBases = 25; // 25 x 600 / 600 = 25 a season: speed 4
    player.m_previousFielding[3].m_games = 4;
    // The sides keep their own averages, and the overall one is (.300 + 2 x .330) / 3 = .320,
    // above the .310 named further down.
    m_league->m_makeGenericSplits = 0;
    ComputeHistoricalBattingRatings(player);
    ComputeHistoricalRatings2(player, true);

    EXPECT_EQ(player.m_careerHighs[CAREER_HIGH_HOME_RUNS], 3);
    EXPECT_GE(player.m_careerHighs[CAREER_HIGH_RBI], 4);
    EXPECT_LE(player.m_careerHighs[CAREER_HIGH_RBI], 5);
    // The value at the start of the season is filled together with the current one, so the two
    // begin equal.
    EXPECT_EQ(player.m_careerHighsAtSeasonStart[CAREER_HIGH_RBI], player.m_careerHighs[CAREER_HIGH_RBI]);
    EXPECT_EQ(player.m_catcherArm, 3);
    EXPECT_EQ(player.m_defense[10], 4);
    EXPECT_EQ(player.m_speed, 4);
    EXPECT_EQ(player.m_stealing, 5); // 9 of 10
    EXPECT_EQ(player.m_sacrificeBunt, 4);
    EXPECT_EQ(player.m_isGeneratedProspect, 1);
    EXPECT_EQ(player.m_injuryProneness, 1);
    EXPECT_GE(player.m_defense[2], 3); // fast: 3 + R(2)
    EXPECT_GE(player.m_defense[3], 1); // played there last season
    EXPECT_GE(player.m_uniformNumber, 1);

    // Before 1914 a perfect base stealer draws 2 + R(3).
    m_league->m_year = 1910;
    CPlayer early = player;
    // Recording starts after the first computation, so the list holds the draws of this call
    // alone. It is compared in order: a draw added, dropped or moved in ComputeHistoricalRatings2
    // fails here, and it would also shift the later results of every seeded run.
    randomtest::RecordRanges();
    ComputeHistoricalRatings2(early, false);
    const std::vector<int> ranges = randomtest::TakeRequestedRanges();
    // Hits (.310 and older than 23), RBI by three rules, home runs above 30, runs, streak,
    // stealing, bunt for hit (coin flip and R(2)), defence, uniform number.
    EXPECT_EQ(ranges, (std::vector<int>{2, 2, 2, 2, 2, 2, 4, 3, 2, 2, 2, 99}));
    // The lowest draw is 1, and 2 + 1 = 3.
    EXPECT_GE(early.m_stealing, 3);
}

TEST_F(CRatingsTest, PositionFromTheCareerWhenTheSeasonGaveNone) {
    CPlayer batter;
    batter.m_battingHistory[0].m_year = 1959;
    batter.m_battingHistory[0].m_atBats = 100;
    // At-bats in the history make him a batter without a position. The position is the draw plus
    // one, here 4 + 1 = 5, so position 1, the pitcher's, can't come up.
    randomtest::ScriptResults({4});
    ComputeHistoricalRatings2(batter, false);
    EXPECT_EQ(batter.m_position, 5);
    EXPECT_EQ(batter.m_isPitcher, 0);

    // With no history at all the player is taken for a pitcher, and without games or saves he gets
    // role 2.
    CPlayer nobody;
    ComputeHistoricalRatings2(nobody, false);
    EXPECT_EQ(nobody.m_position, 1);
    EXPECT_EQ(nobody.m_isPitcher, 1);
    EXPECT_EQ(nobody.m_pitcherRole, 2);
}

TEST_F(CRatingsTest, CareerTalentFromWholeOrRemainingCareer) {
    CPlayer player;
    player.m_battingHistory[0] = CBattingSeason{};
    player.m_battingHistory[0].m_year = 1950;
    player.m_battingHistory[0].m_atBats = 500;
    player.m_battingHistory[0].m_hits = 100;
    player.m_battingHistory[1].m_year = 1955;
    player.m_battingHistory[1].m_atBats = 500;
    player.m_battingHistory[1].m_hits = 200;
    player.m_battingHistory[1].m_homeRuns = 40;
    // Copied before the first call, which writes ratings and grades into the player. The second
    // computation starts from the same record.
    const CPlayer before = player;

    // A draw is added to each rate, so fixing the draws at 1 makes the expected values exact.
    randomtest::ScriptResults({1, 1, 1, 1});
    ComputeHistoricalCareerTalent(player, 1955);
    EXPECT_DOUBLE_EQ(player.m_battingRatings[0].m_avg, 300.0 / 1000 + .001);
    EXPECT_EQ(player.m_battingRatings[0].m_homeRuns, 23); // 40 / 1000 x 550 + 1
    // An average of .301 earns grade 4; the .401 of the remaining career below earns 5.
    EXPECT_EQ(player.m_battingGrades[0], 4);
    EXPECT_EQ(player.m_pitchingGrades[0], 1);
    EXPECT_EQ(player.m_pitchingRatings[0].m_avgAgainst, 0.0); // no pitching rows: no pitching talent

    // Only seasons from the given year on count now. The 1950 season with its 100 hits drops out,
    // which leaves 200 / 500 instead of 300 / 1000.
    m_league->m_talentFromWholeCareer = 0;
    CPlayer remaining = before;
    randomtest::ScriptResults({1, 1, 1, 1});
    ComputeHistoricalCareerTalent(remaining, 1955);
    EXPECT_DOUBLE_EQ(remaining.m_battingRatings[0].m_avg, 200.0 / 500 + .001);
    EXPECT_EQ(remaining.m_battingGrades[0], 5);
    // The history comes back whole.
    EXPECT_EQ(remaining.m_battingHistory[0].m_year, 1950);
    EXPECT_EQ(remaining.m_battingHistory[0].m_atBats, 500);
}

TEST_F(CRatingsTest, PitchingTalentOfAShortCareer) {
    CPlayer pitcher;
    pitcher.m_isPitcher = 1;
    CPitchingSeason& row = pitcher.m_pitchingHistory[0];
    row.m_year = 1955;
    // At-bats against him are not recorded but derived: 3 x 60 outs + 40 hits = 220. The rates
    // below divide by that.
    row.m_innings = 60;
    row.m_hitsAllowed = 40;
    row.m_walks = 5;
    row.m_strikeouts = 70;
    CBattingSeason& batting = pitcher.m_battingHistory[0];
    batting.m_year = 1955;
    batting.m_atBats = 50;
    batting.m_hits = 20;
    randomtest::ScriptResults({1, 1, 1, 1, 1, 1});
    ComputeHistoricalCareerTalent(pitcher, 1955);
    const CPitchingLine& line = pitcher.m_pitchingRatings[0];
    EXPECT_DOUBLE_EQ(line.m_avgAgainst, .270); // 40 / 220 - .001, raised for a short career
    EXPECT_EQ(line.m_homeRuns, 15);
    EXPECT_EQ(line.m_walks, 80);       // 5 / 220 x 550 = 13 - R(10) = 12, raised to 80
    // 70 / 220 x 550 = 175 exactly.
    EXPECT_EQ(line.m_strikeouts, 175); // derived: the walk value was above 10
    EXPECT_EQ(line.m_doubles, 23);
    // He hit .400 in 50 at-bats, which over a long career earns a 5 in the test above; here no
    // grade may pass 3.
    for (const uint8_t grade : pitcher.m_battingGrades)
        EXPECT_LE(grade, 3);
}

TEST_F(CRatingsTest, GenericSplits) {
    CPlayer batter;
    batter.m_bats = 'L';
    // Only the overall line is filled. Both sides are made from it, so it has to be complete
    // before the splits are.
    batter.m_battingRatings[0].m_avg = .300;
    batter.m_battingRatings[0].m_homeRuns = 20;
    // A draw of 50 leaves the factors at .9 and 1.05. The 60 used for the pitcher moves them by
    // .01, one side down and the other up.
    randomtest::ScriptResults({50});
    MakeGenericBattingSplits(batter);
    EXPECT_DOUBLE_EQ(Left(batter).m_avg, .9 * .300);
    EXPECT_DOUBLE_EQ(Right(batter).m_avg, 1.05 * .300);
    EXPECT_EQ(Left(batter).m_homeRuns, 18);
    // Hits follow from the new average over 550 at-bats: 1.05 x .300 x 550 = 173.25.
    EXPECT_EQ(Right(batter).m_hits, 173);

    CPlayer pitcher;
    pitcher.m_throws = 'R';
    pitcher.m_pitchingRatings[0].m_avgAgainst = .250;
    pitcher.m_pitchingRatings[0].m_hitBatsmen = 6;
    randomtest::ScriptResults({60});
    MakeGenericPitchingSplits(pitcher);
    EXPECT_DOUBLE_EQ(pitcher.m_pitchingRatings[1].m_avgAgainst, (1.05 - .01) * .250);
    EXPECT_DOUBLE_EQ(pitcher.m_pitchingRatings[2].m_avgAgainst, (0.975 + .01) * .250);
    // Hit batsmen are copied from the overall line without a factor.
    EXPECT_EQ(pitcher.m_pitchingRatings[2].m_hitBatsmen, 6);
}
