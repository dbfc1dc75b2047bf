// Base hits and home runs: the infield single that hurts the pitcher, the ground-rule
// double, the batter thrown out at first, home-run distances with their news and career
// list, the corners of a batter without power, the per-game entries and the park's walls.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "support/EngineFixture.h"
#include "common/helpers.h"
#include "common/randomscript.h"
#include "league/InjuryTable.h"
#include "support/RecordingGameSeams.h"
#include "support/RecordingLogSink.h"

namespace {

// The fences are all at 400 while the walls rise from 10 to 16, so a wall height read back tells
// which sector it came from. The references bind to play, which therefore has to be declared
// before them.
class HitsTest : public ::testing::Test {
protected:
    HitsTest() {
        play.TakeTheField();
        play.PutUp(4);
        game.m_batterBatsRight = 1;
        game.m_defensiveAlignment = STRAT_NORMAL_DEFENCE;
        game.m_offensiveStrategy = STRAT_SWING_AWAY;
        game.m_park = std::make_unique<CPark>();
        for (int sector = 0; sector < 7; ++sector) {
            game.m_park->m_fenceDistances[sector] = 400;
            game.m_park->m_wallHeights[sector] = 10 + sector;
        }
        batter.SetFirstName("Hank");
        // The \xA7 byte is part of the stored name but must not reach the news: the home-run test
        // looks for plain "Hank Long".
        batter.SetLastName("Long\xA7");
    }
    // Scripted draws outlive the fixture object, so they are reset here, which also covers a test
    // that an ASSERT has left early.
    void TearDown() override { randomtest::Reset(); }

    CRecordingAnnouncer announcer;
    CRecordingStatistics statistics;
    CRecordingStories stories;
    CRecordingLogSink logs;
    CPlayState play;
    CGameState& game = play.Game();
    CPlayer& batter = play.Batter(VISITORS, 4);
    CPlayer& first = play.Batter(VISITORS, 1);
    CPlayer& third = play.Batter(VISITORS, 3);
};

TEST_F(HitsTest, InfieldSingleThatHurtsThePitcher) {
    // Injuries on, and a type of every length for every situation.
    CObjectList<CInjuryType> saved = std::move(g_injuryTypes);
    g_injuryTypes.clear();
    // The three ranges join without a gap from 1 to 255, so whatever length is rolled finds
    // exactly one type.
    for (const auto& [minDays, maxDays] : {std::pair{1, 30}, {31, 253}, {254, 255}}) {
        auto type = std::make_unique<CInjuryType>();
        CopyToFixedField("Bruise", type->m_name, sizeof(type->m_name));
        type->m_minDays = minDays;
        type->m_maxDays = maxDays;
        // The five slots take the keys 4 to 8.
        for (int key = 0; key < 5; ++key)
            type->m_situations[key] = 4 + key;
        // Taken before the push, so the ids run 1, 2, 3 in table order.
        type->m_id = static_cast<int32_t>(g_injuryTypes.size() + 1);
        g_injuryTypes.push_back(std::move(type));
    }
    g_league->InjuriesEnabled() = 1;
    g_league->m_injuryFrequency = 3;
    game.m_pitcher->m_isPitcher = 1;
    game.m_pitcher->m_injuryProneness = 20;
    batter.m_speed = 3;
    // A ground ball up the middle to second, no great play, beaten out, a slow one; the
    // pitcher's roll hurts him.
    randomtest::ScriptResults({1, 50, 1, 500, 1, 1, 1, 1});
    game.ResolveSingle();
    randomtest::Reset();
    // The table is global, so it goes back before the first ASSERT, which would leave the function
    // on failure and skip the restore.
    g_injuryTypes = std::move(saved);

    const std::vector<int> codes = announcer.Codes();
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes[0], MakeEventCode(EV_SINGLE, 3, 0, 0, 9));
    // The single has to be announced first; the injury may come anywhere after it, so it is only
    // searched for.
    EXPECT_NE(std::find(codes.begin(), codes.end(), MakeEventCode(EV_INJURY, 0, 0, 0, 3)), codes.end());
    EXPECT_EQ(game.m_runnerOnFirst, &batter);
    EXPECT_EQ(game.m_injuryStoppage, 0);
}

TEST_F(HitsTest, GroundRuleDoubleHoldsTheRunnerFromFirstAtThird) {
    // Index 3 is sector 4, to which the fixture gave a height of 13.
    game.m_park->m_wallHeights[3] = 10; // center field: low enough to bounce over
    play.SetBases(&first, nullptr, &third);
    game.m_outs = 2; // two outs: the runner from first would score on any other double
    // Deep to center, no great catch, the one in 80, a throw that would get the batter.
    randomtest::ScriptResults({1, 88, 1, 500, 1, 1, 1, 1});
    randomtest::SetStrict(true);
    game.ResolveDouble();
    EXPECT_EQ(game.m_playDifficulty, 4);
    const std::vector<int> codes = announcer.Codes();
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes[0], MakeEventCode(EV_DOUBLE, 1));
    // Dividing by 10000 strips the detail digits and leaves the kind of event. The scripted throw
    // would get the batter, so any of these three kinds would mean that the play went on after the
    // bounce over the wall.
    for (int code : codes)
        EXPECT_TRUE(code / 10000 != EV_OUT_STRETCHING && code / 10000 != EV_EXTRA_BASE_ON_THROW &&
                    code / 10000 != EV_TAG_UP)
            << code;
    // Only the runner from third scores; the one from first stops after two bases although there
    // are two outs.
    EXPECT_EQ(game.m_scoringLog, std::vector<CPlayer*>{&third});
    EXPECT_EQ(game.m_runnerOnThird, &first);
    EXPECT_EQ(game.m_runnerOnSecond, &batter);
    EXPECT_EQ(game.m_outs, 2);
    EXPECT_EQ(batter.m_gameDoubles[0].m_runnersOnBase, 2);
}

TEST_F(HitsTest, RightFielderThrowsTheBatterOutAtFirst) {
    game.ThrowOutBatterRunner(1);
    EXPECT_EQ(announcer.Codes(), std::vector<int>{MakeEventCode(EV_OUT_STRETCHING, 1)});
    EXPECT_EQ(game.m_singleCancelled, 1);
    EXPECT_EQ(game.m_outs, 1);
    const auto fielders = statistics.OfKind(CStatisticsCall::FIELDER);
    ASSERT_EQ(fielders.size(), 2u);
    // The values start with the position: the right fielder (9) gets the assist and the first
    // baseman (3) the putout.
    EXPECT_EQ(fielders[0].values, (std::vector<int>{9, 1, 0, 0, 0}));
    EXPECT_EQ(fielders[1].values, (std::vector<int>{3, 0, 1, 0, 0}));
    // Out at first like any batter: a plate appearance and an at-bat.
    EXPECT_EQ(batter.m_gameBatting.m_plateAppearances, 1);
    EXPECT_EQ(batter.m_gameBatting.m_atBats, 1);
    EXPECT_EQ(game.m_pitcher->m_gamePitching.m_battersFaced, 1);
    EXPECT_EQ(game.m_pitcher->m_gamePitching.m_atBats, 1);
}

// The fence in center field decides the distance, and the distance decides where the news goes.
// 445 is not reported, 461 reaches the team's log, and 481 reaches the league's log as well.
TEST_F(HitsTest, HomeRunDistanceNewsAndCareerList) {
    batter.m_battingDisplayGrades[3] = 5;
    batter.m_battingDisplayGrades[9] = 5;
    game.m_paOutcome = OUTCOME_HOME_RUN;
    struct Case {
        int fence;
        std::vector<int> draws; // the sector (4), no long shot, the distance
        int distance;
        std::vector<std::string> logs;
    };
    // The closing draw of 1 adds 5 to a fence at 440 but only 1 to one at 460 or 480, where one
    // more draw is made. The distances must keep rising from case to case for the career list
    // checked at the end.
    const Case cases[] = {
        {440, {60, 80, 1, 1}, 445, {}},
        {460, {60, 80, 1, 1, 1}, 461, {"tnews1.txt"}},
        {480, {60, 80, 1, 1, 1}, 481, {"lnews.txt", "tnews1.txt"}},
    };
    const std::string line = "1    Hank Long hits a ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        logs.Clear();
        game.m_park->m_fenceDistances[3] = static_cast<int16_t>(c.fence);
        randomtest::ScriptResults(c.draws);
        game.ResolveHomeRun();
        randomtest::Reset();
        EXPECT_EQ(game.m_homeRunDistance, c.distance);
        EXPECT_EQ(game.m_airBallZone, 4);
        EXPECT_EQ(game.m_ballFielder, POSITION_CENTER_FIELD);
        std::vector<std::string> written;
        // Other entries may be written too, so only those with the home-run sentence count. Their
        // order matters in the comparison: league before team.
        for (const auto& write : logs.Writes())
            if (write.text.find(line) != std::string::npos) {
                written.push_back(write.logName);
                EXPECT_NE(write.text.find(line + std::to_string(c.distance) + " feet homerun!!"),
                          std::string::npos);
            }
        EXPECT_EQ(written, c.logs);
        EXPECT_EQ(game.m_scoringLog.back(), &batter);
        // Emptied so that the next case's back() cannot be satisfied by this home run.
        game.m_scoringLog.clear();
    }
    // Each was the longest so far.
    EXPECT_EQ(batter.m_longestHomeRuns[0], 481);
    // Each longer home run pushes the earlier ones down a place: 445 alone, then 461 and 445, then
    // 481, 461 and 445.
    EXPECT_EQ(batter.m_longestHomeRuns[1], 461);
    EXPECT_EQ(batter.m_longestHomeRuns[2], 445);
    EXPECT_EQ(batter.m_gameAtBatLog[1].m_distance, 481);
    EXPECT_EQ(batter.m_gameAtBatLog[1].m_sector, 4);
}

TEST_F(HitsTest, BatterWithoutPowerReachesOnlyTheCorners) {
    batter.m_battingDisplayGrades[3] = 2;  // against right-handers, read when batting right
    batter.m_battingDisplayGrades[15] = 2; // against left-handers, read when batting left
    game.m_paOutcome = OUTCOME_HOME_RUN;
    for (bool batsRight : {true, false}) {
        SCOPED_TRACE(batsRight);
        // Changing the side changes which of the two grades set above is read, so both have to be
        // low.
        game.m_batterBatsRight = batsRight ? 1 : 0;
        std::set<int> sectors;
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            randomtest::Seed(seed);
            game.ResolveHomeRun();
            game.m_scoringLog.clear();
            sectors.insert(game.m_airBallZone);
        }
        // Comparing whole sets checks both directions: the 300 seeds must reach each permitted
        // sector and no other. A right-handed batter loses sectors 4 and 5, a left-handed one 3
        // and 4, which is the mirror image (8 minus the sector).
        const std::set<int> corners = batsRight ? std::set<int>{1, 2, 3, 6, 7} : std::set<int>{1, 2, 5, 6, 7};
        EXPECT_EQ(sectors, corners);
    }
}

TEST_F(HitsTest, OnlyTheFirstFiveTriplesOfAGameAreKept) {
    game.m_outs = 1;
    play.SetBases(&first, nullptr, nullptr);
    // The count of triples so far is the index of the next entry, so 4 selects the fifth and last
    // one.
    batter.m_gameBatting.m_triples = 4;
    randomtest::Seed(3);
    game.ResolveTriple();
    const CHitDetail& fifth = batter.m_gameTriples[4];
    EXPECT_EQ(fifth.m_pitcherId, game.m_pitcher->m_id);
    EXPECT_EQ(fifth.m_outs, 1);
    EXPECT_EQ(fifth.m_runnersOnBase, 1);
    EXPECT_EQ(fifth.m_inning, 1);
    EXPECT_EQ(game.m_runnerOnThird, &batter);

    CHitDetail before[5];
    // Copied as raw bytes because memcmp below also compares any padding, which a copy member by
    // member need not preserve.
    std::memcpy(before, batter.m_gameTriples, sizeof(before));
    batter.m_gameBatting.m_triples = 5;
    // The outs differ from the 1 stored in the fifth entry, so overwriting that entry would show
    // up in the comparison.
    game.m_outs = 2;
    game.ResolveTriple();
    EXPECT_EQ(std::memcmp(before, batter.m_gameTriples, sizeof(before)), 0);
}

TEST_F(HitsTest, WallsAndFencesBySectorAndZone) {
    // Zones count from 1 and the array from 0: zone 4 reads index 3, which holds 13, or 9 + 4.
    for (int zone = 1; zone <= 7; ++zone)
        EXPECT_EQ(game.GetWallHeight(zone), 9 + zone);
    EXPECT_EQ(game.GetWallHeight(8), 12); // the left-center gap: sector 3
    EXPECT_EQ(game.GetWallHeight(9), 14); // the right-center gap: sector 5
    // Zones outside 1 to 9 get the default height of 8, the same as when there is no park.
    for (int zone : {0, 10, -1, 1000})
        EXPECT_EQ(game.GetWallHeight(zone), 8);
    game.m_park->m_fenceDistances[6] = -5;
    // A stored distance comes back as it is, even a negative one. Unlike the wall height, the
    // fence distance knows no gap zones, so 8 counts as out of range and gives 0.
    EXPECT_EQ(GetFenceDistance(7, game), -5);
    EXPECT_EQ(GetFenceDistance(0, game), 0);
    EXPECT_EQ(GetFenceDistance(8, game), 0);
    game.m_park.reset();
    EXPECT_EQ(game.GetWallHeight(4), 8);
    EXPECT_EQ(GetFenceDistance(4, game), 0);
}

} // namespace
