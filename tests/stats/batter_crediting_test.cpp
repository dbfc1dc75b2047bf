// Crediting a batting event: the lines it reaches, the pitcher's counters, the line score,
// the first baserunner and the career-hit milestone.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "StatsFixture.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"

namespace {
// The plate appearances and at-bats of a batting line.
struct CCount {
    int pa;
    int ab;
    // Lets one EXPECT_EQ compare both counts and fail if either differs.
    bool operator==(const CCount&) const = default;
};
CCount CountOf(const CBattingLine& line) { return {line.m_plateAppearances, line.m_atBats}; }
CCount CountOf(const CSeasonBattingLine& line) { return {line.m_plateAppearances, line.m_atBats}; }

// Every regular-season split of the batter that the situation picks.
struct CSituation {
    bool risp;
    bool closeAndLate;
    bool pinchHitter;
};
} // namespace

// The fixture starts with the visitors' position 2 man facing a right-hander in June, so the away,
// against-right and third month lines (6 - 4 = 2) must move.
TEST(BatterCrediting, AWalkReachesEveryLineWithoutAnAtBat) {
    CStatsFixture f;
    CPlayer& batter = f.Fielder(VISITORS, 2);
    // Preset averages show what a walk leaves alone: with no at-bat they stay at .300 and .450,
    // while on-base becomes 1 for 1, or 1.0.
    batter.m_seasonBatting.m_avg = 0.300;
    batter.m_seasonBatting.m_slg = 0.450;

    f.Bat(CREDIT_WALK);

    for (const CBattingLine* line : {&batter.m_gameBatting, &batter.m_battingThisWeek, &batter.m_battingAway,
                                     &batter.m_battingByMonth[2], &batter.m_battingVsRight}) {
        EXPECT_EQ(CountOf(*line), (CCount{1, 0}));
        EXPECT_EQ(line->m_walks, 1);
    }
    EXPECT_EQ(CountOf(batter.m_seasonBatting), (CCount{1, 0}));
    EXPECT_EQ(batter.m_seasonBatting.m_walks, 1);
    EXPECT_EQ(batter.m_seasonBatting.m_avg, 0.300);
    EXPECT_EQ(batter.m_seasonBatting.m_slg, 0.450);
    EXPECT_EQ(batter.m_seasonBatting.m_obp, 1.0);
    // Not his situation, not his side, not the season's other months.
    for (const CBattingLine* line :
         {&batter.m_battingRisp, &batter.m_battingCloseAndLate, &batter.m_battingAsPinchHitter,
          &batter.m_battingHome, &batter.m_battingVsLeft, &batter.m_battingPostseason,
          &batter.m_battingByMonth[3]})
        EXPECT_EQ(CountOf(*line), (CCount{0, 0}));
    EXPECT_EQ(CountOf(batter.m_previousSeasonBatting), (CCount{0, 0}));
}

TEST(BatterCrediting, TheSituationPicksTheSplits) {
    // Each flag is tried alone and then all together, which shows that one split neither needs nor
    // blocks another.
    const CSituation situations[] = {
        {true, false, false}, {false, true, false}, {false, false, true}, {true, true, true}};
    for (const CSituation& s : situations) {
        SCOPED_TRACE(testing::Message() << s.risp << s.closeAndLate << s.pinchHitter);
        CStatsFixture f;
        CPlayer& batter = f.Fielder(HOME, 5);
        // A home batter must be put up explicitly, since the fixture starts with a visitor at bat.
        f.PutUp(batter);
        f.Game().m_runnersInScoringPosition = s.risp;
        f.Game().m_closeAndLate = s.closeAndLate;
        // Pinch hitting is read from the batter's position in the game, unlike the other two
        // situations, which are flags of the game.
        if (s.pinchHitter)
            batter.m_gamePosition = POSITION_PINCH_HITTER;

        f.Bat(CREDIT_DOUBLE);

        EXPECT_EQ(batter.m_battingRisp.m_hits, s.risp ? 1 : 0);
        EXPECT_EQ(batter.m_battingCloseAndLate.m_hits, s.closeAndLate ? 1 : 0);
        EXPECT_EQ(batter.m_battingAsPinchHitter.m_hits, s.pinchHitter ? 1 : 0);
        EXPECT_EQ(batter.m_battingHome.m_doubles, 1);
        // A double is 2 total bases in 1 at-bat, hence slugging 2.0.
        EXPECT_EQ(batter.m_battingHome.m_totalBases, 2);
        EXPECT_DOUBLE_EQ(batter.m_battingHome.m_slg, 2.0);
        EXPECT_EQ(batter.m_battingAway.m_plateAppearances, 0);
    }
}

TEST(BatterCrediting, SeasonLineKeepsSinglesExtraBaseHitsAndTotalBases) {
    CStatsFixture f;
    CPlayer& batter = f.Fielder(VISITORS, 3);
    f.PutUp(batter);
    for (const CBatterCredit& hit : {CREDIT_SINGLE, CREDIT_DOUBLE, CREDIT_TRIPLE, CREDIT_HOME_RUN})
        f.Bat(hit);
    f.Bat(CREDIT_STRIKEOUT);
    f.Bat(CREDIT_HIT_BY_PITCH);
    f.Bat(CREDIT_SACRIFICE_BUNT);

    // Four hits, a strikeout, a hit by pitch and a bunt make 7 plate appearances. Only the hits
    // and the strikeout are at-bats, giving 5, and total bases are 1 + 2 + 3 + 4 = 10.
    const CSeasonBattingLine& s = batter.m_seasonBatting;
    EXPECT_EQ(s.m_plateAppearances, 7);
    EXPECT_EQ(s.m_atBats, 5);
    EXPECT_EQ(s.m_hits, 4);
    EXPECT_EQ(s.m_singles, 1);
    EXPECT_EQ(s.m_extraBaseHits, 3);
    EXPECT_EQ(s.m_totalBases, 10);
    EXPECT_EQ(s.m_strikeouts, 1);
    EXPECT_EQ(s.m_hitByPitch, 1);
    EXPECT_EQ(s.m_sacHits, 1);
    // The game line counts total bases as credited and has no singles counter.
    EXPECT_EQ(batter.m_gameBatting.m_totalBases, 10);
    EXPECT_EQ(batter.m_gameBatting.m_hits, 4);
    EXPECT_EQ(batter.m_gameBatting.m_avg, 0.0); // never recomputed
    // The bunt is also charged to the opposing pitcher, here the home starter, through the
    // batter's call.
    EXPECT_EQ(f.Starter(HOME).m_seasonPitching.m_sacHits, 1);
}

TEST(BatterCrediting, ASacrificeFlyTakesTheAtBatBackAndCatchersInterferenceIsOnlyAPlateAppearance) {
    CStatsFixture f;
    CPlayer& batter = f.Fielder(VISITORS, 6);
    f.PutUp(batter);
    // The engine's fly ball takes three calls: the out gives 1 plate appearance and 1 at-bat, the
    // run batted in adds neither, and the sacrifice fly's -1 brings at-bats back to 0.
    f.Bat(CREDIT_OUT);
    f.Bat(CREDIT_RUN_BATTED_IN);
    f.Bat(CREDIT_SACRIFICE_FLY);
    for (const CBattingLine* line :
         {&batter.m_gameBatting, &batter.m_battingThisWeek, &batter.m_battingAway}) {
        EXPECT_EQ(CountOf(*line), (CCount{1, 0}));
        EXPECT_EQ(line->m_sacFlies, 1);
        EXPECT_EQ(line->m_rbi, 1);
    }
    EXPECT_EQ(CountOf(batter.m_seasonBatting), (CCount{1, 0}));
    EXPECT_EQ(f.Starter(HOME).m_seasonPitching.m_sacFlies, 1);
    EXPECT_EQ(f.Starter(HOME).m_seasonPitching.m_rbiAgainst, 1);

    CPlayer& other = f.Fielder(VISITORS, 7);
    f.PutUp(other);
    const CPlayerRecord before = other.Record();
    f.Bat(CREDIT_CATCHER_INTERFERENCE);
    EXPECT_EQ(CountOf(other.m_seasonBatting), (CCount{1, 0}));
    EXPECT_EQ(other.m_seasonBatting.m_catcherInterference, 0); // the engine books it itself
    EXPECT_EQ(other.m_seasonBatting.m_walks, before.m_seasonBatting.m_walks);
    EXPECT_EQ(other.m_gameBatting.m_plateAppearances, 1);
    // Neither the out nor the interference counts as reaching base here, so the visitors still
    // have no first baserunner.
    EXPECT_EQ(f.Game().m_firstBaserunner[VISITORS].m_playerId, 0);
}

TEST(BatterCrediting, TheBattersSplitFollowsThePitchersHandThePitchersTheBattersSide) {
    struct CCase {
        int position; // visitors: 2 bats R, 3 L, 4 S
        bool leftHander;
        bool pitcherVsRight; // the batter hits from the right side
    };
    // The switch hitter at position 4 is the telling case: he bats left against the right-hander
    // and right against the left-hander, so the pitcher's split changes with the pitcher's own
    // hand.
    const CCase cases[] = {{2, false, true}, {2, true, true},   {3, false, false},
                           {3, true, false}, {4, false, false}, {4, true, true}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << (c.leftHander ? " vs L" : " vs R"));
        CStatsFixture f;
        CPlayer& pitcher = c.leftHander ? f.Reliever(HOME) : f.Starter(HOME);
        f.PutOnMound(HOME, pitcher);
        CPlayer& batter = f.Fielder(VISITORS, c.position);
        f.PutUp(batter);

        f.Bat(CREDIT_SINGLE);
        // The pitcher's splits are checked through runs batted in against him, which the single
        // alone would leave at zero.
        f.Bat(CREDIT_RUN_BATTED_IN);

        EXPECT_EQ(batter.m_battingVsLeft.m_hits, c.leftHander ? 1 : 0);
        EXPECT_EQ(batter.m_battingVsRight.m_hits, c.leftHander ? 0 : 1);
        EXPECT_EQ(pitcher.m_pitchingVsRight.m_rbiAgainst, c.pitcherVsRight ? 1 : 0);
        EXPECT_EQ(pitcher.m_pitchingVsLeft.m_rbiAgainst, c.pitcherVsRight ? 0 : 1);
        EXPECT_EQ(pitcher.m_seasonPitching.m_rbiAgainst, 1);
    }
}

TEST(BatterCrediting, ThePostseasonCreditsOnlyGameWeekAndPostseasonButChecksCareerHighs) {
    CStatsFixture f;
    f.SetPostseason(true);
    CPlayer& batter = f.Fielder(VISITORS, 2);
    const CPlayerRecord before = batter.Record();
    const CPlayerRecord pitcherBefore = f.Starter(HOME).Record();

    // The homer makes slugging 4 bases in 1 at-bat, or 4.0. The sacrifice fly then takes at-bats
    // back to 0, and the slugging must still read 4.0.
    f.Bat(CREDIT_HOME_RUN);
    f.Bat(CREDIT_RUN_BATTED_IN);
    f.Bat(CREDIT_SACRIFICE_FLY);

    EXPECT_EQ(batter.m_gameBatting.m_homeRuns, 1);
    EXPECT_EQ(batter.m_battingThisWeek.m_homeRuns, 1);
    EXPECT_EQ(batter.m_battingPostseason.m_homeRuns, 1);
    EXPECT_DOUBLE_EQ(batter.m_battingPostseason.m_slg, 4.0);
    EXPECT_EQ(batter.m_careerHighs[CAREER_HIGH_HOME_RUNS], 1);
    EXPECT_EQ(batter.m_careerHighs[CAREER_HIGH_RBI], 1);
    // Nothing else of the batter's or pitcher's season changed, and no record was taken.
    CPlayerRecord expected = before;
    // The week and postseason lines are copied from the result, so the comparison below proves
    // nothing about them; the checks above do. All other bytes of the record must match the
    // snapshot or the listed career highs.
    expected.m_battingThisWeek = batter.m_battingThisWeek;
    expected.m_battingPostseason = batter.m_battingPostseason;
    expected.m_careerHighs[CAREER_HIGH_HITS] = 1;
    expected.m_careerHighs[CAREER_HIGH_RBI] = 1;
    expected.m_careerHighs[CAREER_HIGH_HOME_RUNS] = 1;
    EXPECT_EQ(std::memcmp(&expected, &batter.Record(), sizeof(CPlayerRecord)), 0);
    EXPECT_EQ(std::memcmp(&pitcherBefore, &f.Starter(HOME).Record(), sizeof(CPlayerRecord)), 0);
    // The visitors play in league 1, so that is where a game home run record would have appeared.
    EXPECT_TRUE(f.Book().LeagueEntry(1, RECORD_GAME_HOME_RUNS)->IsEmpty());
    EXPECT_TRUE(f.LeagueNews().empty());
}

TEST(BatterCrediting, AGameThatDoesNotCountIsCreditedButTakesNoRecordAndNoMilestone) {
    CStatsFixture f;
    f.Game().m_nonCounting = true;
    CPlayer& batter = f.Fielder(VISITORS, 2);
    batter.m_battingHistory[0].m_year = 2000;
    // With 1999 earlier hits the single makes 2000, a total that calls the milestone story in a
    // counting game, as the next test shows.
    batter.m_battingHistory[0].m_hits = 1999;

    f.Bat(CREDIT_SINGLE);

    EXPECT_EQ(batter.m_seasonBatting.m_hits, 1);
    EXPECT_EQ(batter.m_battingVsRight.m_hits, 1);
    EXPECT_EQ(batter.m_careerHighs[CAREER_HIGH_HITS], 1);
    EXPECT_TRUE(f.Stories().Calls().empty());
    const CRecordBook empty;
    // Compares the whole book byte by byte with a fresh one, so an entry taken in any section
    // fails the test.
    EXPECT_EQ(std::memcmp(&empty, &f.Book(), sizeof(CRecordBook)), 0);
    EXPECT_FALSE(f.Game().m_recordSetThisGame);
}

TEST(BatterCrediting, EveryThousandthCareerHitFromTheSecondCallsTheMilestoneStory) {
    struct CCase {
        int earlierHits;
        CBatterCredit hit;
        bool story;
        int kind;
    };
    // The total after the call decides: 999 + 1 = 1000 is too early, 1999 + 1 and 2999 + 1
    // qualify, 2000 + 1 has passed the mark, and a walk adds no hit. The kind is the number of
    // bases.
    const CCase cases[] = {{999, CREDIT_SINGLE, false, 0},   {1999, CREDIT_SINGLE, true, 1},
                           {1999, CREDIT_HOME_RUN, true, 4}, {2999, CREDIT_DOUBLE, true, 2},
                           {2000, CREDIT_TRIPLE, false, 0},  {1998, CREDIT_WALK, false, 0}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.earlierHits);
        CStatsFixture f;
        CPlayer& batter = f.Fielder(HOME, 8);
        f.PutUp(batter);
        // The earlier hits sit in a past season's history, so the milestone is found only if
        // history and current season are added up.
        batter.m_battingHistory[3].m_year = 1998;
        batter.m_battingHistory[3].m_hits = static_cast<uint16_t>(c.earlierHits);
        f.SetInning(7);
        // Three outs must be stored as 2 in the milestone, the highest number a play can start
        // with.
        f.Game().m_outs = 3;
        CPlayer& scorer = f.Fielder(HOME, 2);
        // Two logged scorers give 2 runs on the play; a home run expects 3 because the batter
        // himself is added.
        f.Game().m_scoringLog = {&scorer, &scorer};

        f.Bat(c.hit);

        const auto& calls = f.Stories().Calls();
        ASSERT_EQ(calls.size(), c.story ? 1u : 0u);
        if (!c.story)
            continue;
        EXPECT_EQ(calls[0].story, "milestone");
        // This is the kind of story, not of hit; the hit's kind is kept on the batter.
        EXPECT_EQ(calls[0].kind, 1);
        EXPECT_EQ(calls[0].player, &batter);
        EXPECT_EQ(calls[0].pitcher, &f.Starter(VISITORS));
        EXPECT_EQ(batter.m_milestoneHitKind, c.kind);
        EXPECT_EQ(batter.m_milestoneInning, 7);
        EXPECT_EQ(batter.m_milestoneOuts, 2);
        EXPECT_EQ(batter.m_milestonePitcherId, f.Starter(VISITORS).m_id);
        EXPECT_EQ(batter.m_milestoneRunsOnPlay, c.kind == 4 ? 3 : 2);
    }
}

TEST(BatterCrediting, TheFirstBaserunnerIsTheFirstToReachOnAHitWalkOrHitByPitch) {
    struct CCase {
        const char* name;
        std::vector<CBatterCredit> calls;
        int kind; // 0: nobody
    };
    CBatterCredit twoKinds = CREDIT_SINGLE;
    twoKinds.doubles = 1; // the last kind that is 1 wins
    // Kinds 1 to 4 are the bases of the hit, 5 is a walk and 6 a hit by pitch. The last case adds
    // calls that correct earlier credits, which must not disturb the double already noted.
    const CCase cases[] = {
        {"walk", {CREDIT_WALK}, 5},
        {"hit by pitch", {CREDIT_HIT_BY_PITCH}, 6},
        {"home run", {CREDIT_HOME_RUN}, 4},
        {"two kinds", {twoKinds}, 2},
        {"interference and out", {CREDIT_CATCHER_INTERFERENCE, CREDIT_OUT, CREDIT_STRIKEOUT}, 0},
        {"then a triple", {CREDIT_OUT, CREDIT_TRIPLE, CREDIT_SINGLE}, 3},
        {"take-back keeps it", {CREDIT_DOUBLE, CREDIT_RBI_TAKEN_BACK, CREDIT_SACRIFICE_FLY}, 2},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CStatsFixture f;
        CPlayer& batter = f.Fielder(HOME, 9);
        f.PutUp(batter);
        f.SetInning(4);
        // Set to 3 so that the stored value, expected as 2, shows the cap.
        f.Game().m_outs = 3;
        for (const CBatterCredit& call : c.calls)
            f.Bat(call);
        const CFirstBaserunner& first = f.Game().m_firstBaserunner[HOME];
        EXPECT_EQ(f.Game().m_firstBaserunner[VISITORS].m_playerId, 0);
        if (c.kind == 0) {
            EXPECT_EQ(first.m_playerId, 0);
            continue;
        }
        EXPECT_EQ(first.m_playerId, batter.m_id);
        EXPECT_EQ(first.m_inning, 4);
        EXPECT_EQ(first.m_kind, c.kind);
        EXPECT_EQ(first.m_outs, 2);
    }

    // A later batter who reaches leaves the first one in place.
    CStatsFixture f;
    // One out lies below the cap and is kept as it is. The walk belongs to the position 2 man, who
    // is up from the start.
    f.Game().m_outs = 1;
    f.Bat(CREDIT_WALK);
    f.PutUp(f.Fielder(VISITORS, 3));
    f.Bat(CREDIT_HOME_RUN);
    EXPECT_EQ(f.Game().m_firstBaserunner[VISITORS].m_playerId, f.Fielder(VISITORS, 2).m_id);
    EXPECT_EQ(f.Game().m_firstBaserunner[VISITORS].m_kind, 5);
    EXPECT_EQ(f.Game().m_firstBaserunner[VISITORS].m_outs, 1);
}

TEST(BatterCrediting, HitsByInningFoldInningsPastTheTableIntoItsLastRow) {
    CStatsFixture f;
    f.SetInning(3);
    f.Bat(CREDIT_SINGLE);
    f.PutUp(f.Fielder(HOME, 4));
    f.Bat(CREDIT_DOUBLE);
    // Rows count from zero, so inning 80 is row 79, the last. Inning 85 must land there as well,
    // giving the home side 2 hits in that row; the walk adds none.
    f.SetInning(80);
    f.Bat(CREDIT_HOME_RUN);
    f.SetInning(85);
    f.Bat(CREDIT_SINGLE);
    f.Bat(CREDIT_WALK);
    EXPECT_EQ(f.Game().m_hitsByInning[2][VISITORS], 1);
    EXPECT_EQ(f.Game().m_hitsByInning[2][HOME], 1);
    EXPECT_EQ(f.Game().m_hitsByInning[79][HOME], 2);
    // Summing the whole table shows that no hit was also written to another row: 1 + 1 + 2 = 4.
    int total = 0;
    for (const auto& row : f.Game().m_hitsByInning)
        total += row[VISITORS] + row[HOME];
    EXPECT_EQ(total, 4);
    // The line score's totals are the engine's own.
    EXPECT_EQ(f.Game().m_hits[HOME], 0);
}

TEST(BatterCrediting, CountersWrapAtTheirWidthAndATakeBackFromZeroWrapsToo) {
    CStatsFixture f;
    CPlayer& batter = f.Fielder(VISITORS, 2);
    // Counters start at their maximum: 255 + 1 becomes 0 in an 8-bit field, and 65535 + 1 becomes
    // 0 in a 16-bit one.
    batter.m_seasonBatting.m_walks = 255;
    batter.m_seasonBatting.m_plateAppearances = 65535;
    batter.m_battingVsRight.m_walks = 255;
    f.Bat(CREDIT_WALK);
    EXPECT_EQ(batter.m_seasonBatting.m_walks, 0);
    EXPECT_EQ(batter.m_seasonBatting.m_plateAppearances, 0);
    EXPECT_EQ(batter.m_battingVsRight.m_walks, 0);

    // Taking a run back from zero wraps the other way, 0 - 1 = 255, in the batter's lines and the
    // pitcher's alike.
    f.Bat(CREDIT_RBI_TAKEN_BACK);
    EXPECT_EQ(batter.m_seasonBatting.m_rbi, 255);
    EXPECT_EQ(batter.m_gameBatting.m_rbi, 255);
    EXPECT_EQ(f.Starter(HOME).m_seasonPitching.m_rbiAgainst, 255);
}

TEST(BatterCrediting, TheMonthLineIsTheLeaguesMonthBetweenAprilAndSeptember) {
    struct CCase {
        int month;
        int line;
    };
    // The line is the month minus 4, held within 0 to 5: August gives 4, March is raised to 0, and
    // October and November are lowered to 5.
    for (const CCase c : {CCase{3, 0}, CCase{4, 0}, CCase{8, 4}, CCase{10, 5}, CCase{11, 5}}) {
        SCOPED_TRACE(c.month);
        CStatsFixture f;
        f.League().m_month = static_cast<int16_t>(c.month);
        CPlayer& batter = f.Fielder(VISITORS, 2);
        f.Bat(CREDIT_SINGLE);
        // Checks all six lines, so a hit credited to a second month fails too.
        for (int line = 0; line < 6; ++line)
            EXPECT_EQ(batter.m_battingByMonth[line].m_hits, line == c.line ? 1 : 0) << line;
        EXPECT_DOUBLE_EQ(batter.m_battingByMonth[c.line].m_avg, 1.0);
    }
}
