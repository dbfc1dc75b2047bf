// Talent bands, the band tests, the rating steps and the age profiles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "DevelopmentFixture.h"
#include "teamops/TalentBands.h"

namespace {

using CBands = double[6][5];

// The four tables are checked cell by cell against copies written out here, so a changed number in
// the code has to be changed here on purpose. Rows are components 1 to 6 and columns grades 1 to
// 5; arguments beyond either range must give 0.
TEST(TalentBands, EveryCellAndNothingOutside) {
    // A better grade means higher numbers in the first five rows and fewer strikeouts in the last.
    const CBands hitterHigh = {
        {.200, .250, .300, .350, .400}, {11, 22, 33, 44, 55},   {1, 3, 5, 7, 15}, {8, 16, 24, 32, 70},
        {24, 48, 72, 96, 140},          {180, 150, 120, 80, 40}};
    // Low and high are meant by number, not by quality: a hitter of grade 3 has a strikeout band
    // from 80 to 120, although 80 is the better end.
    const CBands hitterLow = {
        {.150, .200, .250, .300, .350}, {6, 11, 22, 33, 44},   {0, 2, 4, 6, 8}, {1, 8, 16, 24, 32},
        {10, 24, 48, 72, 96},           {150, 120, 80, 40, 15}};
    // For pitchers the direction turns round: the first five rows are what they allow and fall
    // with the grade, while strikeouts rise.
    const CBands pitcherHigh = {
        {.400, .350, .300, .250, .200}, {55, 44, 33, 22, 11},   {20, 7, 5, 3, 1}, {60, 32, 24, 16, 8},
        {120, 96, 72, 48, 24},          {40, 80, 120, 160, 200}};
    const CBands pitcherLow = {
        {.350, .300, .250, .200, .150}, {44, 33, 22, 11, 6},   {8, 6, 4, 2, 0}, {32, 24, 16, 8, 1},
        {96, 72, 48, 24, 10},           {20, 40, 80, 120, 160}};
    struct Table {
        const char* name;
        double (*lookUp)(int, int);
        const CBands& cells;
    };
    const Table tables[] = {{"HitterBandHigh", HitterBandHigh, hitterHigh},
                            {"HitterBandLow", HitterBandLow, hitterLow},
                            {"PitcherBandHigh", PitcherBandHigh, pitcherHigh},
                            {"PitcherBandLow", PitcherBandLow, pitcherLow}};
    for (const Table& t : tables) {
        SCOPED_TRACE(t.name);
        // Components and grades count from 1, the arrays from 0, hence the two subtractions.
        for (int component = 1; component <= 6; ++component)
            for (int grade = 1; grade <= 5; ++grade)
                EXPECT_DOUBLE_EQ(t.lookUp(component, grade), t.cells[component - 1][grade - 1])
                    << "component " << component << ", grade " << grade;
        // The pairs step outside at both ends of each argument, one at a time, so that a missing
        // check on either side shows.
        for (auto [component, grade] : {std::pair{0, 3}, {7, 3}, {-1, 3}, {2, 0}, {2, 6}, {2, -5}})
            EXPECT_EQ(t.lookUp(component, grade), 0.0) << component << "/" << grade;
    }
}

TEST(TalentBands, PeakAgeAndAgingClassFromTheBirthDate) {
    struct Case {
        int year, month, day;
        // The onset depends on the class alone: 31, 33, 35 and 40 for classes 1 to 4.
        int peak, agingClass, onset;
    };
    // The two results use different sums of the birth date. The peak age takes year minus month
    // minus day, as in 1975 - 1 - 3 = 1971; the class takes year plus month minus day, as in 1976
    // + 3 - 7 = 1972. A date can therefore hit a test of one and miss those of the other.
    const Case cases[] = {
        {1976, 3, 7, 25, 1, 31},  // 1966: none of the peak tests; 1972 mod 9 = 1
        {1975, 1, 3, 23, 3, 35},  // 1971 mod 10 = 1
        {1975, 1, 2, 24, 3, 35},  // 1972 mod 9 = 1
        {1975, 1, 16, 28, 3, 35}, // 1958 mod 19 = 1
        {1975, 1, 7, 25, 2, 33},  // 1969 mod 8 = 1
        {1975, 1, 12, 25, 4, 40}, // 1964 mod 13 = 1
        // Birth year 0: the class's n is negative, and its remainders are taken non-negative.
        {0, 1, 9, 24, 1, 31},  // -8
        {0, 1, 8, 25, 2, 33},  // -7
        {0, 1, 13, 25, 4, 40}, // -12
        {0, 0, 0, 25, 3, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        CPlayer player;
        player.m_birthYear = static_cast<int16_t>(c.year);
        player.m_birthMonth = static_cast<int16_t>(c.month);
        player.m_birthDay = static_cast<int16_t>(c.day);
        EXPECT_EQ(GetPeakAge(player), c.peak);
        EXPECT_EQ(GetAgingClass(player), c.agingClass);
        // This function takes the class, not the player, so the class is worked out first.
        EXPECT_EQ(GetDeclineOnsetAge(GetAgingClass(player)), c.onset);
    }
}

// Below means worse than the band and above means better, whichever way the numbers run. Both ends
// belong to the band, so a value exactly on a limit is neither.
TEST(TalentBands, BandTestsReadTheOverallLineInTheKindsDirection) {
    struct Case {
        bool pitcher;
        int component;
        int grade;
        int overall; // hits for component 1
        bool below, above;
    };
    // Hits are divided by 550 at bats: 137 gives .249, 165 gives .300 and 166 gives .302. Grade 3
    // spans .250 to .300, so a hitter with 166 is above his band and a pitcher who allows 166 is
    // below his.
    const Case cases[] = {
        {false, DEV_COMP_AVG, 3, 137, true, false},  // .249 under .250
        {false, DEV_COMP_AVG, 3, 165, false, false}, // exactly .300
        {false, DEV_COMP_AVG, 3, 166, false, true},
        {false, DEV_COMP_STRIKEOUTS, 3, 121, true, false}, // more strikeouts than 120 is worse
        {false, DEV_COMP_STRIKEOUTS, 3, 79, false, true},
        {false, DEV_COMP_WALKS, 3, 47, true, false}, // walks use grade byte 5
        {true, DEV_COMP_AVG, 3, 166, true, false},   // a pitcher allowing more is worse
        {true, DEV_COMP_AVG, 3, 137, false, true},
        {true, DEV_COMP_STRIKEOUTS, 3, 79, true, false},
        {true, DEV_COMP_STRIKEOUTS, 3, 121, false, true},
        {true, DEV_COMP_HOMERS, 3, 25, true, false},
        {false, DEV_COMP_DOUBLES, 0, 0, false, false}, // grade 0: a band of 0 .. 0
        {false, DEV_COMP_DOUBLES, 0, 1, false, true},
        {false, 0, 3, 0, false, false},
        {false, 7, 3, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pitcher ? "pitcher" : "hitter") + " component " +
                     std::to_string(c.component) + " at " + std::to_string(c.overall));
        CPlayer player;
        MakeQuietPlayer(player, c.pitcher, 30);
        // Components 0 and 7 have no grade or rating to set; the functions under test must still
        // answer false to both questions.
        if (c.component >= 1 && c.component <= 6) {
            *TalentGradeOf(player, c.component) = static_cast<uint8_t>(c.grade);
            SetComponent(player, c.component, c.overall);
        }
        EXPECT_EQ(IsRatingBelowBand(player, c.component), c.below);
        EXPECT_EQ(IsRatingAboveBand(player, c.component), c.above);
    }
    // The walks grade is byte 5, the strikeouts grade byte 4.
    CPlayer player;
    MakeQuietPlayer(player, false, 30);
    // Addresses are compared, not values, because equal grades would hide a swap of the two bytes.
    EXPECT_EQ(TalentGradeOf(player, DEV_COMP_WALKS), &player.m_battingGrades[5]);
    EXPECT_EQ(TalentGradeOf(player, DEV_COMP_STRIKEOUTS), &player.m_battingGrades[4]);
    // A damaged average counts as 0: far below any band.
    player.m_battingRatings[RATING_LINE_OVERALL].m_avg = std::numeric_limits<double>::quiet_NaN();
    // A NaN is neither smaller nor greater than anything, so a plain comparison would answer false
    // here too. Counting it as 0 is what makes this true.
    EXPECT_TRUE(IsRatingBelowBand(player, DEV_COMP_AVG));
    EXPECT_FALSE(IsRatingAboveBand(player, DEV_COMP_AVG));
}

using RatingStepTest = DevelopmentTest;

TEST_F(RatingStepTest, YoungPlayersOftenGainNothing) {
    struct Case {
        bool pitcher;
        int age;
        // These are the results handed to RandomInt in order. Scripted returns the ranges that
        // were asked for, which lets a test check the draws as well as their effect.
        std::vector<int> script;
        int walks; // both sides after one step of amount 1
    };
    // Walks start at 60. Improving raises a hitter's to 61 and lowers those a pitcher allows to
    // 59. At 20 a hitter moves unless his draw is 1, a pitcher only if his draw is 1.
    const Case cases[] = {
        {false, 20, {1}, 60},                      // the coin skips the step
        {false, 20, {2}, 61}, {false, 21, {}, 61}, // no skip draw from 21
        {true, 20, {2}, 60},                       // unless RandomInt(3) = 1
        {true, 20, {1}, 59},  {true, 21, {}, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pitcher ? "pitcher" : "hitter") + " aged " + std::to_string(c.age));
        MakeQuietPlayer(player, c.pitcher, c.age);
        const std::vector<int> ranges = Scripted(c.script, [&] {
            (c.pitcher ? ImprovePitcherRating : ImproveHitterRating)(DEV_COMP_WALKS, 1, player, team);
        });
        if (!c.script.empty()) {
            // The range tells the two rules apart: one chance in two for hitters, one in three for
            // pitchers.
            EXPECT_EQ(ranges, std::vector<int>{c.pitcher ? 3 : 2});
        }
        EXPECT_EQ(CountOf(player, DEV_COMP_WALKS, RATING_LINE_VS_LEFT), c.walks);
        EXPECT_EQ(CountOf(player, DEV_COMP_WALKS, RATING_LINE_VS_RIGHT), c.walks);
        // Steps change the two sides only; the overall line is what the band tests read.
        EXPECT_EQ(CountOf(player, DEV_COMP_WALKS, RATING_LINE_OVERALL), 60); // never touched
    }
}

// The limit is the high value of the player's band, and components differ in whether it can be
// reached: triples must stay under it, while doubles and home runs may equal it.
TEST_F(RatingStepTest, ImprovingStopsAtTheBestLimit) {
    struct Case {
        const char* name;
        int component;
        int grade;
        int start;
        std::vector<int> script;
        int result;
    };
    // Grade 5 triples have a limit of 15, so 13 becomes 14 and 14 stays. Grade 4 doubles go from
    // 43 to their 44. The 9 scripted for home runs keeps the amount at 1, since only a 1 would set
    // it to 0.
    const Case cases[] = {
        {"triples rise below the limit", DEV_COMP_TRIPLES, 5, 13, {1}, 14},
        {"triples stop one below 15", DEV_COMP_TRIPLES, 5, 14, {1, 2}, 14}, // edge: RandomInt(200)
        {"doubles reach the limit", DEV_COMP_DOUBLES, 4, 43, {1}, 44},
        {"home runs reach the limit", DEV_COMP_HOMERS, 5, 69, {9}, 70},
        {"doubles over 50 do not move", DEV_COMP_DOUBLES, 5, 51, {1}, 51}, // amount 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeQuietPlayer(player, false, 30);
        *TalentGradeOf(player, c.component) = static_cast<uint8_t>(c.grade);
        SetComponent(player, c.component, c.start);
        Scripted(c.script, [&] { ImproveHitterRating(c.component, 1, player, team); });
        EXPECT_EQ(CountOf(player, c.component, RATING_LINE_VS_LEFT), c.result);
        EXPECT_EQ(CountOf(player, c.component, RATING_LINE_VS_RIGHT), c.result);
    }
}

TEST_F(RatingStepTest, AYoungSluggerMayLeapTenHomeRuns) {
    // The leap adds 10, so 40 becomes 50 and 59 becomes 69. From 60 it would give 70, the limit of
    // grade 5, and nothing is added.
    for (auto [homeRuns, result] : {std::pair{40, 50}, {59, 69}, {60, 60}}) {
        SCOPED_TRACE(homeRuns);
        MakeQuietPlayer(player, false, 24);
        *TalentGradeOf(player, DEV_COMP_HOMERS) = 5;
        SetComponent(player, DEV_COMP_HOMERS, homeRuns);
        // RandomInt(9) = 1 sets the amount to 0, RandomInt(8) misses, RandomInt(300) = 1.
        const std::vector<int> ranges =
            Scripted({1, 2, 1}, [&] { ImproveHitterRating(DEV_COMP_HOMERS, 1, player, team); });
        // Checking the ranges proves that all three draws took place, even in the last case, where
        // the rating does not move.
        EXPECT_EQ(ranges, (std::vector<int>{9, 8, 300}));
        EXPECT_EQ(CountOf(player, DEV_COMP_HOMERS, RATING_LINE_VS_RIGHT), result);
    }
    // From 27 there is no bonus draw at all.
    MakeQuietPlayer(player, false, 27);
    *TalentGradeOf(player, DEV_COMP_HOMERS) = 5;
    // The single draw of range 9 is the one for the amount; both bonus draws are missing.
    EXPECT_EQ(Scripted({9}, [&] { ImproveHitterRating(DEV_COMP_HOMERS, 1, player, team); }),
              std::vector<int>{9});
}

// Average and strikeouts add a change of their own from further draws, so a step of 0 may still
// move them. Doubles have no such extra and stay at 27.
TEST_F(RatingStepTest, AnAmountOfZeroStillMovesAverageAndStrikeouts) {
    struct Case {
        int component;
        std::vector<int> script;
        int result; // both sides, from 151 hits, 27 doubles, 100 strikeouts
    };
    // A hit is gained only if neither draw is 1. For strikeouts a first draw of 2 takes off one
    // and ends there; after a 1 a second draw decides, where 3 takes off two and 1 none.
    const Case cases[] = {
        {DEV_COMP_AVG, {2, 2}, 152},       {DEV_COMP_AVG, {1, 2}, 151},    {DEV_COMP_AVG, {2, 1}, 151},
        {DEV_COMP_STRIKEOUTS, {1, 3}, 98}, {DEV_COMP_STRIKEOUTS, {2}, 99}, {DEV_COMP_STRIKEOUTS, {1, 1}, 100},
        {DEV_COMP_DOUBLES, {1}, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        MakeQuietPlayer(player, false, 30);
        Scripted(c.script, [&] { ImproveHitterRating(c.component, 0, player, team); });
        EXPECT_EQ(CountOf(player, c.component, RATING_LINE_VS_LEFT), c.result);
        EXPECT_EQ(CountOf(player, c.component, RATING_LINE_VS_RIGHT), c.result);
    }
}

// Triples cannot fall below 0, so each attempt to worsen them ends at the edge, where the talent
// grade may drop instead.
TEST_F(RatingStepTest, WorseningTriplesFromZeroIsAlwaysAtTheEdge) {
    struct Case {
        int age;
        std::vector<int> script; // the amount's RandomInt(2), then the edge
        int grade;
    };
    // Grades start at 3. An edge draw of 1 lowers the grade at either age. After a 2 the last coin
    // still can, but only for the older player, which is why the same script gives 3 at 30 and 2
    // at 37.
    const Case cases[] = {
        {30, {1, 1}, 2},    // RandomInt(200) = 1
        {30, {1, 2, 1}, 3}, // the coin needs an age above 36
        {37, {1, 2, 1}, 2},
        {37, {2, 2, 2}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        // Cleared for each case, because the news is compared as a whole list and an earlier drop
        // would still be in it.
        logs.Clear();
        MakeQuietPlayer(player, false, c.age);
        SetComponent(player, DEV_COMP_TRIPLES, 0);
        const std::vector<int> ranges =
            Scripted(c.script, [&] { WorsenHitterRating(DEV_COMP_TRIPLES, 1, player, team); });
        // The first range belongs to the amount, so the edge draw is the second one.
        EXPECT_EQ(ranges[1], 200);
        EXPECT_EQ(TalentGrade(player, DEV_COMP_TRIPLES), c.grade);
        EXPECT_EQ(CountOf(player, DEV_COMP_TRIPLES, RATING_LINE_VS_LEFT), 0);
        EXPECT_EQ(News(), c.grade == 2
                              ? std::vector<std::string>{"1   John Doe's talent in hitting triples drops..."}
                              : std::vector<std::string>{});
    }
}

TEST_F(RatingStepTest, APitchersTriplesAllowedNeverMove) {
    // Grade 3 allows a pitcher 4 to 5 triples, so these values lie on both sides of his band. None
    // of them may cause a step or a change of grade.
    for (int triples : {0, 3, 15}) {
        SCOPED_TRACE(triples);
        MakeQuietPlayer(player, true, 40);
        SetComponent(player, DEV_COMP_TRIPLES, triples);
        // Only the amount's draws are made: no step, no edge.
        EXPECT_EQ(Scripted({1}, [&] { ImprovePitcherRating(DEV_COMP_TRIPLES, 1, player, team); }),
                  std::vector<int>{2});
        EXPECT_EQ(Scripted({1}, [&] { WorsenPitcherRating(DEV_COMP_TRIPLES, 1, player, team); }),
                  std::vector<int>{2});
        EXPECT_EQ(CountOf(player, DEV_COMP_TRIPLES, RATING_LINE_VS_LEFT), triples);
        EXPECT_EQ(TalentGrade(player, DEV_COMP_TRIPLES), 3);
    }
    // One check after the loop is enough, since the log is not cleared between the rounds.
    EXPECT_TRUE(News().empty());
}

// Each side is judged for itself: one that cannot take the step keeps its value while the other
// still moves.
TEST_F(RatingStepTest, ASideThatWouldLeaveItsFieldStaysAsItIs) {
    struct Case {
        const char* name;
        bool pitcher;
        bool improving;
        int component;
        int left, right;
        std::vector<int> script;
        int newLeft, newRight;
    };
    // The amount is 5. A 3 would become -2 and 253 would become 258, more than a byte holds, so
    // both stay. A hitter's 5 hits would become exactly 0, which is refused as well. The other
    // side moves by the full 5, as from 148 to 143.
    const Case cases[] = {
        {"hitter's strikeouts", false, true, DEV_COMP_STRIKEOUTS, 3, 148, {1, 1}, 3, 143},
        {"pitcher's hits", true, true, DEV_COMP_AVG, 3, 200, {1, 2, 2}, 3, 195},
        {"pitcher's doubles", true, true, DEV_COMP_DOUBLES, 3, 40, {2}, 3, 35},
        {"pitcher's walks", true, true, DEV_COMP_WALKS, 3, 80, {}, 3, 75},
        {"a byte past 255", true, false, DEV_COMP_WALKS, 253, 60, {}, 253, 65},
        {"hitter's hits stay above 0", false, false, DEV_COMP_AVG, 5, 200, {1}, 5, 195},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeQuietPlayer(player, c.pitcher, 30);
        const int overall = CountOf(player, c.component, RATING_LINE_OVERALL);
        // The overall count is passed back unchanged, so that only the two sides differ from the
        // quiet player.
        SetComponent(player, c.component, overall, c.left, c.right);
        Scripted(c.script, [&] {
            auto routine = c.pitcher ? (c.improving ? ImprovePitcherRating : WorsenPitcherRating)
                                     : (c.improving ? ImproveHitterRating : WorsenHitterRating);
            routine(c.component, 5, player, team);
        });
        EXPECT_EQ(CountOf(player, c.component, RATING_LINE_VS_LEFT), c.newLeft);
        EXPECT_EQ(CountOf(player, c.component, RATING_LINE_VS_RIGHT), c.newRight);
    }
    // Component 1's averages follow the hits, the unchanged side's too.
    EXPECT_DOUBLE_EQ(player.m_battingRatings[RATING_LINE_VS_LEFT].m_avg, 5 / 550.0);
    // The player still holds the last case of the table, the hitter's hits of 5 and 195, so that
    // case has to stay last.
    EXPECT_DOUBLE_EQ(player.m_battingRatings[RATING_LINE_VS_RIGHT].m_avg, 195 / 550.0);
}

// When a step would pass the limit, the rating stays and a draw of 1 may raise the talent grade
// instead.
TEST_F(RatingStepTest, AtTheEdgeTheTalentMayRise) {
    struct Case {
        const char* name;
        int component;
        int grade;
        int value;
        int age;
        std::vector<int> script;
        int newGrade;
        const char* line;
    };
    // Doubles of 33 are the limit of grade 3. For the average the next hit would pass it: 193 of
    // 550 is .351 against .350, and 166 is .302 against .300. The first two draws for average add
    // nothing, the third is the edge, and the fourth is made for grade 4.
    const Case cases[] = {
        {"doubles",
         DEV_COMP_DOUBLES,
         3,
         33,
         25,
         {1, 1},
         4,
         "1   John Doe increases his talent in hitting doubles!"},
        {"doubles at 24", DEV_COMP_DOUBLES, 3, 33, 24, {1, 1}, 3, nullptr},
        {"doubles, no luck", DEV_COMP_DOUBLES, 3, 33, 30, {1, 2}, 3, nullptr},
        // A grade of 4 or 5 in average also needs RandomInt(300) = 1.
        {"average 4",
         DEV_COMP_AVG,
         4,
         192,
         30,
         {1, 2, 1, 1},
         5,
         "1   John Doe increases his talent in hitting for average!"},
        {"average 4, no luck", DEV_COMP_AVG, 4, 192, 30, {1, 2, 1, 2}, 4, nullptr},
        {"average 3",
         DEV_COMP_AVG,
         3,
         165,
         30,
         {1, 2, 1},
         4,
         "1   John Doe increases his talent in hitting for average!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.Clear();
        MakeQuietPlayer(player, false, c.age);
        *TalentGradeOf(player, c.component) = static_cast<uint8_t>(c.grade);
        SetComponent(player, c.component, c.value);
        Scripted(c.script, [&] { ImproveHitterRating(c.component, 1, player, team); });
        EXPECT_EQ(TalentGrade(player, c.component), c.newGrade);
        // Even when the grade rises, the count waits at the old limit; only a later step could use
        // the new room.
        EXPECT_EQ(CountOf(player, c.component, RATING_LINE_VS_LEFT), c.value);
        // A null line in the table means that no news may appear at all.
        EXPECT_EQ(News(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
    }
}

} // namespace
