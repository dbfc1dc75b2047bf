// Rating change news: one-step moves of talents, speed, stealing, durations and ranges, and
// their lines in the team's development log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevelopmentFixture.h"
#include "teamops/Development.h"

namespace {

using DevelopmentNewsTest = DevelopmentTest;

// Letters run from E for 1 to A for 5, so each line names the value after the move: speed 4 falls
// to 3 and reads C.
TEST_F(DevelopmentNewsTest, LinesAsTheLogShowsThem) {
    league->m_dayNumber = 100; // a day the log has no header for yet
    MakeQuietPlayer(player, false, 30);
    player.m_speed = 4;
    player.m_defense[6] = 3;
    // A range moves only with more than 10 games at the position, so 11 is the lowest count that
    // lets it.
    player.m_fielding[6].m_games = 11;
    Scripted({1}, [&] { LowerSpeedOrStealing(player, team); });
    RaiseFieldingRange(player, team);
    // The hex escape ends at h because h is no hex digit; the log line then has to read John,
    // without the odd byte and the line break.
    player.SetFirstName("Jo\xA7hn\n"); // a damaged name cannot forge a link or a line
    player.m_defense[2] = 4;
    player.m_fielding[2].m_games = 12;
    RaiseFieldingRange(player, team);

    EXPECT_EQ(player.m_speed, 3);
    // Shortstop starts at 3 and is raised by both calls, the second of which also takes catcher
    // from 4 to 5. Positions are reported in index order, so catcher comes before shortstop in
    // that call.
    EXPECT_EQ(player.m_defense[6], 5);
    const std::vector<std::string> lines = logs.Lines("tdev3.txt");
    // A fatal check, since the lines are indexed right after it. Four of the seven are entries,
    // which leaves indexes 0 to 2 for the header.
    ASSERT_EQ(lines.size(), 7u); // the day header, then the entries
    EXPECT_EQ(lines[0], "~");
    EXPECT_EQ(lines[2].substr(0, 2), "6 ");
    EXPECT_EQ(News(), (std::vector<std::string>{
                          "1   John Doe speed drops to C ...",
                          "1   John Doe range at SS increases to B !",
                          "1   John Doe range at C  increases to A !",
                          "1   John Doe range at SS increases to A !",
                      }));
}

// Age 30 keeps these moves clear of the draw made at 21 to 23, so no script is needed and each
// call acts at once.
TEST_F(DevelopmentNewsTest, TalentGradesMoveByComponentWithinOneToFive) {
    struct Case {
        bool pitcher;
        bool raise;
        int component;
        int grade;
        // Listed by hand because it does not follow from the component number: home runs are
        // component 4 and byte 3, but walks are component 5 and byte 5.
        int byte; // index of the grade byte
        int newGrade;
        const char* line;
    };
    // Rows without a line are the refused moves: past 5, below 1, the pitcher's triples, and
    // component 7, which matches no talent; its byte 0 only serves as a witness. A grade of 0 can
    // still be raised, to 1.
    const Case cases[] = {
        {false, true, DEV_COMP_WALKS, 3, 5, 4, "1   John Doe increases his talent in taking walks!"},
        {false, false, DEV_COMP_STRIKEOUTS, 3, 4, 2, "1   John Doe's talent in avoiding strikeouts drops..."},
        {true, true, DEV_COMP_STRIKEOUTS, 2, 4, 3,
         "1   John Doe increases his talent in getting strikeouts!"},
        {true, false, DEV_COMP_WALKS, 2, 5, 1, "1   John Doe's talent in avoiding walks drops..."},
        {true, true, DEV_COMP_TRIPLES, 3, 2, 4, "1   John Doe increases his talent in avoiding triples!"},
        {true, false, DEV_COMP_TRIPLES, 3, 2, 3, nullptr}, // a pitcher's triples allowed never drop
        {false, true, DEV_COMP_HOMERS, 5, 3, 5, nullptr},
        {false, false, DEV_COMP_HOMERS, 1, 3, 1, nullptr},
        {false, true, DEV_COMP_AVG, 0, 0, 1, "1   John Doe increases his talent in hitting for average!"},
        {false, true, 7, 3, 0, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pitcher ? "pitcher" : "hitter") + (c.raise ? " raise " : " lower ") +
                     std::to_string(c.component));
        logs.Clear();
        MakeQuietPlayer(player, c.pitcher, 30);
        // Points into the player himself, so the reads after the call see the moved grade.
        uint8_t* grades = c.pitcher ? player.m_pitchingGrades : player.m_battingGrades;
        grades[c.byte] = static_cast<uint8_t>(c.grade);
        (c.raise ? RaiseTalentGrade : LowerTalentGrade)(player, c.component, team);
        EXPECT_EQ(grades[c.byte], c.newGrade);
        int changed = 0;
        // The quiet player starts with 3 in every byte, so any other value outside the tested byte
        // counts as a stray move.
        for (int i = 0; i < 6; ++i)
            changed += grades[i] != (i == c.byte ? c.newGrade : 3);
        EXPECT_EQ(changed, 0) << "another grade byte moved";
        EXPECT_EQ(News(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
    }
}

// At these ages a draw from RandomInt(4) comes first: 1, 2 and 3 keep the grade and only 4 lets it
// fall from 3 to 2. Ages 20 and 24 sit just outside the window and move without a script.
TEST_F(DevelopmentNewsTest, PlayersOf21To23MostlyKeepTheirTalent) {
    struct Case {
        int age;
        std::vector<int> script;
        int grade;
    };
    const Case cases[] = {
        {22, {1}, 3}, {22, {2}, 3}, {22, {3}, 3}, {22, {4}, 2},
        {21, {3}, 3}, {23, {4}, 2}, {20, {}, 2},  {24, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.age) +
                     (c.script.empty() ? "" : " drawing " + std::to_string(c.script[0])));
        logs.Clear();
        MakeQuietPlayer(player, false, c.age);
        const std::vector<int> ranges =
            Scripted(c.script, [&] { LowerTalentGrade(player, DEV_COMP_HOMERS, team); });
        if (!c.script.empty()) {
            EXPECT_EQ(ranges, std::vector<int>{4});
        }
        EXPECT_EQ(TalentGrade(player, DEV_COMP_HOMERS), c.grade);
        EXPECT_EQ(News().size(), c.grade == 2 ? 1u : 0u);
    }
}

TEST_F(DevelopmentNewsTest, SpeedAndStealingDoNotStandInForEachOther) {
    MakeQuietPlayer(player, false, 30);
    player.m_speed = 1;
    player.m_stealing = 4;
    // Stealing at 4 has room to fall, so a fallback to the other skill would show here.
    Scripted({1}, [&] { LowerSpeedOrStealing(player, team); }); // the coin picks speed, already 1
    EXPECT_EQ(player.m_speed, 1);
    EXPECT_EQ(player.m_stealing, 4);
    EXPECT_TRUE(News().empty());

    // A coin of 2 picks stealing, which goes 4 to 3 and back to 4. The last coin picks speed,
    // already 5, and must not raise stealing instead.
    Scripted({2}, [&] { LowerSpeedOrStealing(player, team); });
    Scripted({2}, [&] { RaiseSpeedOrStealing(player, team); });
    player.m_speed = 5;
    Scripted({1}, [&] { RaiseSpeedOrStealing(player, team); });
    EXPECT_EQ(player.m_stealing, 4);
    EXPECT_EQ(player.m_speed, 5);
    EXPECT_EQ(News(), (std::vector<std::string>{"1   John Doe stealing ability drops to C ...",
                                                "1   John Doe stealing ability raises to B ..."}));
}

// Lowering takes from the starter's duration while it is above 1, and only then from the
// reliever's. Raising goes by role: 1 raises the starter's, 3 the reliever's.
TEST_F(DevelopmentNewsTest, DurationsFollowTheRoleUpAndTheStarterFirstDown) {
    MakeQuietPlayer(player, true, 30);
    player.m_pitcherRole = 1;
    player.m_durationAsStarter = 1;
    player.m_durationAsReliever = 3;
    // Starter is at 1, so the reliever's 3 pays and becomes 2. After the raise to 2 the starter's
    // pays again, and the reliever's stays at 2.
    LowerPitcherDuration(player, team);
    EXPECT_EQ(player.m_durationAsReliever, 2);
    RaisePitcherDuration(player, team);
    EXPECT_EQ(player.m_durationAsStarter, 2);
    LowerPitcherDuration(player, team);
    EXPECT_EQ(player.m_durationAsStarter, 1);
    EXPECT_EQ(player.m_durationAsReliever, 2);

    player.m_pitcherRole = 3;
    player.m_durationAsReliever = 5;
    // The starter's duration is 1 and has room, yet it stays, as the role alone decides which one
    // is raised.
    RaisePitcherDuration(player, team); // a closer's duration is already at the top
    player.m_durationAsReliever = 1;
    LowerPitcherDuration(player, team); // both at 1
    EXPECT_EQ(player.m_durationAsStarter, 1);
    EXPECT_EQ(player.m_durationAsReliever, 1);
    EXPECT_EQ(News(), (std::vector<std::string>{"1   John Doe duration drops to D ...",
                                                "1   John Doe duration raises to D ...",
                                                "1   John Doe duration drops to E ..."}));
}

// Two separate effects at each position: the range drops when it is above 1 with more than 10
// games, and the fielding percentage falls whenever the range left after that is still above 1.
TEST_F(DevelopmentNewsTest, RangeMovesWherePlayedAndSureHandsSufferWhereverThereIsRange) {
    MakeQuietPlayer(player, false, 30);
    struct Position {
        int p, range, games;
        int lowered; // range after LowerFieldingRange
        // Equals the scripted draw where there is one: 5, 7 and 15 go to positions 2, 3 and 4 in
        // that order, so position 2 ends at 0.975.
        int pctLoss; // thousandths
    };
    const Position positions[] = {
        {2, 3, 11, 2, 5}, // drops and loses
        {3, 3, 10, 3, 7}, // 10 games: no drop, still loses
        {4, 3, 0, 3, 15}, // never played there, still loses
        {5, 1, 40, 1, 0}, // at the lowest range: nothing
        {6, 2, 11, 1, 0}, // drops to 1: no loss
    };
    for (const Position& x : positions) {
        player.m_defense[x.p] = static_cast<uint8_t>(x.range);
        player.m_fielding[x.p].m_games = static_cast<uint8_t>(x.games);
        player.m_fieldingPct[x.p] = 0.98;
    }
    const std::vector<int> ranges = Scripted({5, 7, 15}, [&] { LowerFieldingRange(player, team); });
    // Three draws for five positions: those left at range 1 must not draw at all, or the later
    // results would shift to the wrong position.
    EXPECT_EQ(ranges, (std::vector<int>{15, 15, 15}));
    for (const Position& x : positions) {
        SCOPED_TRACE(x.p);
        EXPECT_EQ(player.m_defense[x.p], x.lowered);
        // A tolerance, because thousandths have no exact binary form.
        EXPECT_NEAR(player.m_fieldingPct[x.p], 0.98 - x.pctLoss / 1000.0, 1e-12);
    }
    EXPECT_EQ(News(), (std::vector<std::string>{"1   John Doe range at C  drops to D ...",
                                                "1   John Doe range at SS drops to E ..."}));

    logs.Clear();
    // Starts from the lowered ranges: catcher goes 2 to 3, third base and shortstop 1 to 2.
    // Positions 3 and 4, with 10 and 0 games, stay at 3 and give no line.
    RaiseFieldingRange(player, team); // one line for each position with more than 10 games
    EXPECT_EQ(player.m_defense[3], 3);
    EXPECT_EQ(player.m_defense[4], 3);
    EXPECT_EQ(News(), (std::vector<std::string>{"1   John Doe range at C  increases to C !",
                                                "1   John Doe range at 3B increases to D !",
                                                "1   John Doe range at SS increases to D !"}));
}

} // namespace
