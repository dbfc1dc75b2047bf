// The prospect and minor-league cuts: the common cut's factors and rounding, the pitcher's
// second cut, the fitting loops and their bound.
#include <gtest/gtest.h>

#include "common/randomscript.h"
#include "league/Coach.h"
#include "league/PitcherRatingGeneration.h"
#include "league/Player.h"
#include "league/PlayerRatingGeneration.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "support/LeagueFixtures.h"
#include "teamops/RatingReductions.h"
#include "teamops/RosterLevels.h"
#include "teamops/scouting.h"

namespace {
// Checks the rating cuts in two ways: on hand-built lines, whose results can be worked out on
// paper, and on players drawn from a seeded random script, who must land on the level asked for.
// The small builders fill the left and right splits that the cuts read. A counter hooked into
// scouting shows how many times the fitting loop recomputed a player, which the ratings alone
// would not tell.
int g_scoutedCalls = 0;
void CountScouted(const CPlayer&, const CCoach*) { ++g_scoutedCalls; }

// Hooks the observer for its own lifetime. The count and the observer are global, so one counter
// should live at a time: a second would zero the count, and its end would unhook the first.
class ScoutCounter {
public:
    ScoutCounter() {
        g_scoutedCalls = 0;
        scoutingtest::SetObserver(CountScouted);
    }
    ~ScoutCounter() { scoutingtest::SetObserver(nullptr); }
    int Calls() const { return g_scoutedCalls; }
};

// Fills both splits alike, so a test can check either. The average is kept in step with the hits
// at 550 at bats: 80 hits give .145. Home runs go into 8 bits, so the argument must stay below
// 256.
void SetBattingSplits(CPlayer& player, int hits, int homeRuns) {
    player.m_position = 3;
    for (int line : {RATING_LINE_VS_LEFT, RATING_LINE_VS_RIGHT}) {
        CBattingLine& split = player.m_battingRatings[line];
        split.m_hits = static_cast<uint16_t>(hits);
        split.m_avg = hits / 550.0;
        split.m_doubles = 5;
        split.m_triples = 1;
        split.m_homeRuns = static_cast<uint8_t>(homeRuns);
        split.m_walks = 10;
        split.m_strikeouts = 150;
    }
}

// Fills one split, so a caller must set both before a cut. That lets the two sides differ, which
// the test of the second cut needs.
void SetPitchingSplit(CPlayer& player, int line, int hits) {
    player.m_position = 1;
    player.m_isPitcher = 1;
    player.m_pitcherRole = 1;
    CPitchingLine& split = player.m_pitchingRatings[line];
    split.m_hits = static_cast<uint16_t>(hits);
    split.m_avgAgainst = hits / 550.0;
    split.m_doubles = 20;
    split.m_homeRuns = 10;
    split.m_walks = 40;
    split.m_strikeouts = 100;
}

// A full generated player, as the drivers make him before a cut.
CPlayer GeneratedPlayer(int position) {
    CPlayer player;
    GeneratePlayerRatingsForPosition(player, position);
    // The position decides the flag, and the flag decides which platoon splits are made, so it
    // must be set before them. The grades and overall values follow, as they are worked out from
    // finished ratings.
    player.m_isPitcher = player.m_position == 1 ? 1 : 0;
    if (player.m_isPitcher)
        GeneratePitcherPlatoonSplits(player);
    else
        GenerateBatterPlatoonSplits(player);
    ComputeRatingGrades(player);
    ComputeGradesFromRatings(player);
    ComputeOverallValues(player);
    return player;
}
} // namespace

TEST(RatingReductions, HomeRunCutRoundsPerLevel) {
    const CCoach scout;
    // 30 x 0.35 x 1.9 x 1.5 = 29.925: still 30, and the weak hitter fits A at once.
    {
        CPlayer player;
        SetBattingSplits(player, 80, 30);
        const ScoutCounter counter;
        FitRatingsToMinorLevel(player, ROSTER_LEVEL_A, &scout);
        EXPECT_EQ(counter.Calls(), 1); // left after the first recomputation
        EXPECT_EQ(player.m_battingRatings[RATING_LINE_VS_LEFT].m_homeRuns, 30);
        EXPECT_EQ(player.m_battingRatings[RATING_LINE_VS_RIGHT].m_homeRuns, 30);
        // The hits go through the common half and the factor 1.9 of level A: 80 x 0.5 x 1.9 = 76.
        EXPECT_EQ(player.m_battingRatings[RATING_LINE_VS_RIGHT].m_hits, 76); // 80 x 0.95
        // Fitting has an upper side too: a player fitted to A must not be good enough for AA.
        EXPECT_FALSE(IsPlayerGoodEnoughForLevel(ROSTER_LEVEL_AA, player));
    }
    // 30 x 0.35 x 1.0 x 1.5 = 15.75: 16, which the raising steps (x 1.02) leave at 16.
    {
        CPlayer player;
        SetBattingSplits(player, 80, 30);
        // Fitted without a scout this time, which the function accepts.
        FitRatingsToMinorLevel(player, ROSTER_LEVEL_AAA, nullptr);
        // A raising step gives 16 x 1.02 = 16.32, which rounds back to 16. Small counts can thus
        // stand still while the larger ones move.
        EXPECT_EQ(player.m_battingRatings[RATING_LINE_VS_LEFT].m_homeRuns, 16);
        EXPECT_EQ(player.m_battingRatings[RATING_LINE_VS_RIGHT].m_homeRuns, 16);
        EXPECT_TRUE(IsPlayerGoodEnoughForLevel(ROSTER_LEVEL_AAA, player));
    }
}

TEST(RatingReductions, HardToHitPitcherIsCutTwice) {
    struct CCase {
        int rightHits;
        int rightAfter;
        int leftAfter;
    };
    // 102 x 1.5 = 153 (.278): cut again by 1.2 in both lines; 103 x 1.5 = 154.5 -> 155 (.282): not.
    for (const CCase c : {CCase{102, 184, 180}, CCase{103, 155, 150}}) {
        CPlayer player;
        SetPitchingSplit(player, RATING_LINE_VS_LEFT, 100);
        SetPitchingSplit(player, RATING_LINE_VS_RIGHT, c.rightHits);
        ReduceToProspectRatings(player);
        const CPitchingLine& right = player.m_pitchingRatings[RATING_LINE_VS_RIGHT];
        const CPitchingLine& left = player.m_pitchingRatings[RATING_LINE_VS_LEFT];
        EXPECT_EQ(right.m_hits, c.rightAfter) << c.rightHits;
        EXPECT_EQ(left.m_hits, c.leftAfter) << c.rightHits;
        EXPECT_DOUBLE_EQ(right.m_avgAgainst, c.rightAfter / 550.0);
        // The same four numbers hold for both cases, so the second cut touches the hits and leaves
        // the other counts alone.
        EXPECT_EQ(right.m_doubles, 30);
        EXPECT_EQ(right.m_homeRuns, 17);
        EXPECT_EQ(right.m_walks, 60);
        EXPECT_EQ(right.m_strikeouts, 70);
    }
}

TEST(RatingReductions, ProspectCutOfABatter) {
    CPlayer player;
    SetBattingSplits(player, 160, 30);
    ReduceToProspectRatings(player);
    const CBattingLine& line = player.m_battingRatings[RATING_LINE_VS_LEFT];
    // Hits are halved, 160 to 80, and the average must be recomputed from the rounded hits. Halves
    // round up, as 2.5 doubles to 3 show, and strikeouts grow instead, 150 x 1.3 = 195.
    EXPECT_EQ(line.m_hits, 80);
    EXPECT_DOUBLE_EQ(line.m_avg, 80 / 550.0);
    EXPECT_EQ(line.m_doubles, 3);   // 2.5
    EXPECT_EQ(line.m_triples, 1);   // 0.6
    EXPECT_EQ(line.m_homeRuns, 11); // 10.5, without the minor leaguer's 1.5
    EXPECT_EQ(line.m_walks, 5);
    EXPECT_EQ(line.m_strikeouts, 195);
}

TEST(RatingReductions, MinorGameCutByGameLevel) {
    struct CCase {
        int gameLevel;
        int hits;
    };
    // 110 hits x 0.5 x b.
    for (const CCase c : {CCase{1, 105}, CCase{2, 83}, CCase{3, 61}, CCase{4, 110}}) {
        CPlayer player;
        SetBattingSplits(player, 110, 20);
        ReduceRatingsForMinorGame(player, c.gameLevel);
        EXPECT_EQ(player.m_battingRatings[RATING_LINE_VS_RIGHT].m_hits, c.hits) << c.gameLevel;
    }
}

TEST(RatingReductions, FittedPlayersLandOnTheirLevel) {
    randomtest::Seed(11);
    for (int level : {ROSTER_LEVEL_AAA, ROSTER_LEVEL_AA, ROSTER_LEVEL_A})
        for (int i = 0; i < 40; ++i) {
            // Even rounds make pitchers. Odd rounds make batters at positions 3, 5, 7 and 9, since
            // i % 8 is then odd: i = 5 gives 2 + 5 = 7.
            CPlayer player = GeneratedPlayer(i % 2 == 0 ? 1 : 2 + i % 8);
            FitRatingsToMinorLevel(player, level, nullptr);
            EXPECT_TRUE(IsPlayerGoodEnoughForLevel(level, player)) << level << " " << i;
            // Level numbers rise as the level falls, so level - 1 is the next better one. Players
            // fitted to AAA have no such upper check.
            if (level != ROSTER_LEVEL_AAA) {
                EXPECT_FALSE(IsPlayerGoodEnoughForLevel(level - 1, player)) << level << " " << i;
            }
        }
    randomtest::Reset();
}

TEST(RatingReductions, FittingStopsWhenTheStepsCannotMoveHim) {
    // Nothing to cut: no hits or walks allowed, so no step changes his value.
    CPlayer player;
    SetPitchingSplit(player, RATING_LINE_VS_LEFT, 0);
    SetPitchingSplit(player, RATING_LINE_VS_RIGHT, 0);
    for (int line : {RATING_LINE_VS_LEFT, RATING_LINE_VS_RIGHT})
        player.m_pitchingRatings[line].m_walks = 0;
    const CCoach scout;
    const ScoutCounter counter;
    FitRatingsToMinorLevel(player, ROSTER_LEVEL_A, &scout);
    // He is still too good for A, so the loop ended at its bound and not because he fitted.
    ASSERT_TRUE(IsPlayerGoodEnoughForLevel(ROSTER_LEVEL_AA, player));
    // One recomputation follows the first cut, and then one follows each of the 500 steps allowed.
    // Without the bound this player would keep the loop going for ever.
    EXPECT_EQ(counter.Calls(), 1 + 500);
}
