// Runners trying for one more base, the batter-runner thrown out, steals, pickoffs and the
// runner doubled off after a line drive: each case scripts the draws through the announcer
// and checks the lines said and the n of every draw.
#include <gtest/gtest.h>

#include <limits>

#include "league/GameCodes.h"
#include "league/Player.h"
#include "support/PbpFixture.h"

namespace {

using Lines_ = std::vector<std::string>;
using Draws = std::vector<int>;

// The first list comes in by value, so a copy grows and the shared tables such as PITCH stay as
// they are. Join(PITCH, {1, 2}) gives seven draws: the five of the pitch, then 1 and 2.
Draws Join(Draws first, const Draws& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
Lines_ Join(Lines_ first, const Lines_& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// "The 0 and 0 pitch..." with nobody out (the outs line's coin comes up false).
const Draws PITCH = {2, 1, 2, 1, 4};
// The n of the five draws in PITCH, place by place: the closing 4 is drawn out of 16, the others
// are coins. Scripted values count from 1 up to n.
const Draws PITCH_RANGES = {2, 2, 2, 2, 16};
const char* const PITCH_LINE = "The 0 and 0 pitch...";

// Puts nine named fielders, a batter and a runner on every base in place, so that a spoken name
// shows which player the narration picked. First, Second and Third in the expected lines are the
// surnames of the runners who start there, not the bases.
class RunningPlaysTest : public PbpFixture {
protected:
    RunningPlaysTest() {
        // Indexed by position minus 1 in the usual scoring numbers: 2 is the catcher Mask, 6 is
        // Short, 7 is Left. The tests give m_ballFielder and m_throwReceiver the same numbers.
        static const char* const names[9][2] = {{"Pete", "Mound"},   {"Carl", "Mask"},  {"Bill", "Bag"},
                                                {"Sid", "Keystone"}, {"Tom", "Corner"}, {"Sal", "Short"},
                                                {"Lou", "Left"},     {"Cy", "Center"},  {"Ray", "Right"}};
        for (int position = 1; position <= 9; ++position)
            Name(*Game().GetFielder(position), names[position - 1][0], names[position - 1][1]);
        // The pitcher and fielder 1 are the same object from here on. This has to come before the
        // introduced mark, or the mark would land on the pitcher set up by the parent fixture.
        Game().m_pitcher = Game().GetFielder(1);
        Game().m_pitcher->m_introduced = 1;
        Name(*Game().m_batter, "Joe", "Bat");
        Game().m_batter->m_gameBatting.m_plateAppearances = 1;
        Name(m_third, "Ike", "Third");
        Name(m_second, "Ed", "Second");
        Name(m_first, "Al", "First");
        Game().m_outs = 0;
        m_play.SetBases(&m_first, &m_second, &m_third);
    }

    static void Name(CPlayer& player, const char* first, const char* last) {
        player.SetFirstName(first);
        player.SetLastName(last);
        player.SetNickname("");
    }

    // The commentary of one code as the engine announces it, at the start of a sequence.
    Lines_ Tell(int code, const Draws& draws) {
        NewSequence();
        Script(draws);
        // A code has six digits: two for the event, then four single ones, the first and last of
        // which the cases call d1 and d4. In 291002 the event is 29, d1 is 1 and d4 is 2.
        Announcer().Announce(Game(), code);
        return Lines();
    }

    // These bind to players held by the play, in three neighbouring slots of the visiting order.
    // The initialisers run after the base fixture is built and before the constructor body, so the
    // body can already name the runners.
    CPlayer& m_third = m_play.Batter(VISITORS, 5);
    CPlayer& m_second = m_play.Batter(VISITORS, 6);
    CPlayer& m_first = m_play.Batter(VISITORS, 7);
};

// ---- Runners trying for one more base --------------------------------------------------------

TEST_F(RunningPlaysTest, ASafeRunnerAtHomeWithAnInjuryIsAlwaysTheCollision) {
    Game().m_movingRunner = &m_third;
    Game().m_ballFielder = 7;
    Game().m_throwReceiver = 6;
    struct Case {
        const char* name;
        bool injury;
        int w;
        int hundred;
    };
    // The four cases expect the same lines. With the injury flag the collision comes whatever w
    // and the hundred draw say, even at 100; without it a hundred draw of 1 brings it as well.
    const Case cases[] = {{"injury, w 1", true, 1, 50},
                          {"injury, w 2", true, 2, 50},
                          {"injury, w 3", true, 3, 100},
                          {"no injury, the hundred draw of 1", false, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game().m_injuryStoppage = c.injury ? 1 : 0;
        EXPECT_EQ(
            Tell(201000, {1, 1, c.w, c.hundred, 2, 1, 2, 3}),
            (Lines_{"Third is going home...", "Left throws home...", "Short with the relay...",
                    "the throw is there in plenty of time...", "Mask has it...", "Third knocks him down...",
                    "and the ball is loose!!!", "he is SAFE!!!", "My, oh my!"}));
        // The draws out of 3 and 100 are taken with the injury too, although their values then
        // change nothing. Leaving them out would move the later draws one place and so change the
        // wording.
        EXPECT_EQ(Ranges(), (Draws{2, 2, 3, 100, 2, 2, 2, 5}));
    }
    // Without the injury the throw may simply be late; without a relay man nobody relays.
    Game().m_injuryStoppage = 0;
    Game().m_throwReceiver = 0;
    EXPECT_EQ(Tell(201000, {2, 2, 2, 50, 1, 2}),
              (Lines_{"they are sending Third home...", "Left is throwing home...", "Mask takes it...",
                      "but too late, the runner is already by him...", "Third crosses the plate..."}));
}

TEST_F(RunningPlaysTest, TheRunnerToThirdHasNoCollisionAndNoRelayOnAnOut) {
    Game().m_movingRunner = &m_second;
    Game().m_ballFielder = 7;
    Game().m_throwReceiver = 6;
    Game().m_injuryStoppage = 1;
    // d1 is the outcome, 1 for safe and 2 for out, and the last digit is the goal, 0 for home and
    // 1 for third. So 201001 is safe at third, and 202000 further down is out at home.
    EXPECT_EQ(Tell(201001, {1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
              (Lines_{"Second is going for third...", "Left throws to third...", "Short with the relay...",
                      "Corner takes it...", "the slide...", "the tag...", "close play...", "SAFE!!!",
                      "Good slide.", "Holy Cow!!"}));
    // The injury flag is set here as well, yet no draw out of 100 appears: the fourth n is 2 where
    // the play at home has its 100.
    EXPECT_EQ(Ranges(), (Draws{2, 2, 3, 2, 2, 2, 2, 5, 2, 2, 2, 2, 5}));

    // One list serves both outs, so the differences in the lines come from the code and the
    // runner. m_throwReceiver is 6 both times, but Short's relay is told on the throw home and not
    // on the one to third.
    const Draws out = {2, 2, 2, 2, 2, 2, 1, 1, 2};
    EXPECT_EQ(
        Tell(202001, out),
        (Lines_{"they are sending Second to third...", "Left is throwing to third...", "Corner has it...",
                "Second slides...", "Corner put the tag on...", "Out!!!", "Good throw there by Lou Left!"}));
    // At home the same draws relay the throw and call it in capitals.
    Game().m_movingRunner = &m_third;
    EXPECT_EQ(Tell(202000, out),
              (Lines_{"they are sending Third home...", "Left is throwing home...", "Short with the relay...",
                      "Mask has it...", "Third slides...", "Mask put the tag on...", "OUT!!!",
                      "Good throw there by Lou Left!"}));
}

TEST_F(RunningPlaysTest, ATagUpWithoutAPlay) {
    Game().m_ballFielder = 9;
    Game().m_movingRunner = &m_second;
    EXPECT_EQ(Tell(200011, {1}), (Lines_{"Second is tagging up at second...",
                                         "Right just throws it back in...", "Second is safe at third..."}));
    Game().m_movingRunner = &m_third;
    // A first draw of 2 scores the runner without a throw and ends the telling there. With 1, as
    // in the next call, the throw is told and a second draw is needed.
    EXPECT_EQ(Tell(200010, {2}), (Lines_{"Third is tagging up...", "he will score without a throw."}));
    EXPECT_EQ(Tell(200010, {1, 2}), (Lines_{"Third is tagging up...", "Right just throws it back in...",
                                            "Third crosses the plate..."}));
}

TEST_F(RunningPlaysTest, TheBatterRunnerGoesForSecondOnTheThrowHome) {
    Game().m_movingRunner = &m_third;
    Game().m_ballFielder = 7;
    Game().m_throwReceiver = 6;
    // The tens digit repeats the man who cuts the throw off, 6 for Short and 4 for Keystone in the
    // second call, in step with m_throwReceiver. The last digit is the outcome at second, 1 for
    // safe and 2 for out.
    EXPECT_EQ(
        Tell(240061, {1, 1, 2, 1, 2, 2, 1, 1, 1, 2, 2, 1}),
        (Lines_{"Third is going home...", "Left throws home...", "Third will score easily...",
                "First is going for second...", "Short cuts it off...", "off-balance throw to second...",
                "Short takes it...", "the slide...", "the tag...", "he is SAFE!!!", "That was close..."}));
    Game().m_throwReceiver = 4;
    EXPECT_EQ(Tell(240042, {2, 2, 1, 2, 2, 1, 2, 2, 2, 2, 1}),
              (Lines_{"they are sending Third home...", "Left is throwing home...",
                      "There`s no chance to get him.", "First is going for second...",
                      "Keystone takes it and turns...", "the throw to second...", "Keystone has it...",
                      "First slides...", "Keystone put the tag on...", "OUT!!!", "Great play!"}));
}

TEST_F(RunningPlaysTest, OutStretchingADoubleDownTheLineOrToTheOutfield) {
    const Draws swing = {2, 1};
    Game().m_batter->m_gameBatting.m_plateAppearances = 1;
    // Left field on a true coin: down the line, the kind said at once.
    Game().m_ballFielder = 7;
    Game().m_battedBallKind = 7;
    Game().m_throwReceiver = 0;
    // d1 is the base the batter is thrown out at: 3 here, 2 in the 212000 at the end of the test.
    // No receiver is set, so Left throws straight to third, while the center-field case goes
    // through Keystone.
    EXPECT_EQ(Tell(213000, Join(Join(PITCH, swing), {1, 1, 2, 1, 2, 1, 1, 2})),
              (Lines_{PITCH_LINE, "swung on...", "hot smash on the ground...", "down the third-base line...",
                      "it is out of the reach of Corner...", "it is down into the corner...",
                      "Bat is rounding second...", "he is going for three...", "Left throws it to third...",
                      "Bat slides...", "the tag...", "Out!!! Great play!"}));
    EXPECT_TRUE(g_noHoldPhrase);
    // The result is dropped on purpose of the next check: the Ranges() comparison below expects
    // the draws of the center-field telling alone.
    Ranges();

    // Center field is told to the outfield even on a true coin.
    Game().m_ballFielder = 8;
    Game().m_battedBallKind = 8;
    Game().m_airBallZone = 4;
    Game().m_ballDepth = 0;
    Game().m_playDifficulty = 0;
    Game().m_throwReceiver = 4;
    EXPECT_EQ(Tell(213000, Join(Join(PITCH, swing), {1, 2, 1, 2, 1, 5, 1, 2, 1, 2, 2, 1, 4, 2})),
              (Lines_{PITCH_LINE, "swung on...", "popped up...", "to center field...",
                      "Cy Center is there...", "he cannot reach it...", "it bounces to the wall...",
                      "Bat is around second...", "he is heading for third...",
                      "Center gets it and throws it in...", "Keystone with the relay...", "Bat slides...",
                      "the tag...", "it'll be close...", "Out!!! Great play!"}));
    EXPECT_EQ(Ranges(), Join(Join(PITCH_RANGES, {2, 2}), {2, 2, 2, 2, 5, 10, 2, 2, 2, 2, 2, 2, 5, 2}));
    EXPECT_FALSE(g_noHoldPhrase);

    // Stretching a single: the throw to second and its two-blank out call.
    Game().m_ballFielder = 9;
    Game().m_airBallZone = 6;
    EXPECT_EQ(Tell(212000, Join(Join(PITCH, swing), {2, 1, 2, 1, 1, 2, 1, 2, 1, 2, 2})),
              (Lines_{PITCH_LINE, "swung on...", "popped up...", "to right field...", "Ray Right is there...",
                      "it drops in...", "Right cuts it off nicely...", "Bat is going for two...",
                      "Right picks it up...", "long throw to second...", "Bat slides...", "the tag...",
                      "He is  OUT!! Hell of throw!"}));
}

// ---- Steals --------------------------------------------------------------------------------

class StealTest : public RunningPlaysTest {
protected:
    // Leaves just First on base, as the runner on the move. The stolen-base count of 1 is quoted
    // as it stands, so it has to include the steal being told: the lines say "1st steal" and
    // "steal no. 1".
    StealTest() {
        m_play.SetBases(&m_first, nullptr, nullptr);
        Game().m_movingRunner = &m_first;
        Game().m_throwReceiver = 4;
        m_first.m_speed = 5;
        m_second.m_speed = 5;
        m_first.m_seasonBatting.m_stolenBases = 1;
    }
    // The record of the catcher: fielder 2, and among his fielding lines the one for position 2.
    // It is a reference, so the tests change the very record that the player carries.
    CFieldingLine& CatcherLine() { return Game().GetFielder(2)->m_fielding[2]; }
};

TEST_F(StealTest, APitchOutHasNoBallOrStrikeLineAndNeverTheLateThrow) {
    Game().m_pitchingStrategy = STRAT_PITCH_OUT;
    Game().m_pendingBall = 1;
    EXPECT_EQ(Tell(281000, Join(PITCH, {1, 2, 1, 1, 1, 2, 1, 2, 2, 2, 1, 2, 1})),
              (Lines_{PITCH_LINE, "it's a pitchout!", "First is going...", "Carl Mask fires to second...",
                      "Sid Keystone takes it...", "the slide...", "the tag...", "SAFE!!!",
                      "He has stolen 1 bases this year."}));
    // Without it the same draws give a late throw to a fast runner, after the pitch's line.
    Game().m_pitchingStrategy = 0;
    Game().m_pendingBall = 0;
    // The last draw picks the remark: 3 is "his 1st steal on the year", 2 is "steal no. 1" in the
    // next call, and 1 was "has stolen 1 bases" after the pitchout.
    EXPECT_EQ(Tell(281000, Join(PITCH, {2, 1, 1, 1, 2, 3})),
              (Lines_{PITCH_LINE, "First is going for second...", "the pitch is a strike...",
                      "the throw down to second...", "but too late...", "Al First steals it easily...",
                      "That`s his 1st steal on the year."}));
    // A runner of speed 3 gets the tag play.
    m_first.m_speed = 3;
    EXPECT_EQ(Tell(281000, Join(PITCH, {2, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2})),
              (Lines_{PITCH_LINE, "First is going for second...", "the pitch is a strike...",
                      "the throw down to second...", "Keystone takes it on a hop...", "the slide...",
                      "the tag...", "he is SAFE!!!", "That`s steal no. 1 for First."}));
}

TEST_F(StealTest, HitAndRunCaughtWithTheCatchersRecord) {
    Game().m_offensiveStrategy = STRAT_HIT_AND_RUN;
    Game().m_pendingBall = 1;
    CatcherLine().m_stealAttempts = 3;
    CatcherLine().m_runnersThrownOut = 1;
    // The percentage is kept apart from the two counts, so the three have to be set to agree: 1 of
    // 3 is 1.0 / 3, said as 33.3 %.
    CatcherLine().m_thrownOutPct = 1.0 / 3;
    const Lines_ caught = {PITCH_LINE,
                           "Bat swings and misses...",
                           "the throw down to second...",
                           "Sid Keystone takes it...",
                           "Al First slides...",
                           "Sid Keystone puts on the tag...",
                           "OHH, a very close play...",
                           "he is OUT!!!",
                           "Good throw."};
    // The last three draws belong to the catcher's remark. The first chooses the "1 of 3" form (1)
    // or the plain count (2), the second "has thrown out" (1) or "gunned down" (2), the third is
    // the coin for the percentage. The plain count takes no third draw, so its script further down
    // is one shorter.
    EXPECT_EQ(Tell(282000, Join(PITCH, {1, 1, 2, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1})),
              Join(caught, {"Mask has thrown out 1 of 3 base stealers.", "That`s 33.3 %"}));
    EXPECT_EQ(Ranges(), Join(PITCH_RANGES, {2, 2, 2, 2, 2, 2, 2, 5, 2, 2, 2, 2, 2, 2}));
    // Two attempts: the coin is drawn but the rate is not said.
    CatcherLine().m_stealAttempts = 2;
    CatcherLine().m_thrownOutPct = 0.5;
    EXPECT_EQ(Tell(282000, Join(PITCH, {1, 1, 2, 1, 1, 1, 1, 2, 2, 1, 1, 1, 2, 1})),
              Join(caught, {"Mask gunned down 1 of 2 base stealers."}));
    // The other remark, and a damaged rate shown within 0..1.
    EXPECT_EQ(Tell(282000, Join(PITCH, {1, 1, 2, 1, 1, 1, 1, 2, 2, 1, 1, 2, 2})),
              Join(caught, {"Mask gunned down 1 base stealers this year."}));
    CatcherLine().m_stealAttempts = 4;
    for (const double damaged : {std::numeric_limits<double>::quiet_NaN(), -3.0, 7.0}) {
        CatcherLine().m_thrownOutPct = damaged;
        const Lines_ lines = Tell(282000, Join(PITCH, {1, 1, 2, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1}));
        // NaN compares false with 1 and so shares the expectation of -3: both are shown as the
        // lower bound, 7 as the upper. The text has no zero before the point, hence ".0 %".
        EXPECT_EQ(lines.back(), damaged > 1 ? "That`s 100.0 %" : "That`s .0 %");
    }
}

TEST_F(StealTest, ACatchersThrowingErrorHasNoStolenBaseRemark) {
    Game().m_pendingBall = 1;
    // A last digit of 1 is the wild throw. Four draws after the pitch are enough, since no tag
    // play is told. On a steal of second the runner goes on to third; on a steal of third, 301001
    // below, he scores.
    EXPECT_EQ(Tell(281001, Join(PITCH, {1, 1, 2, 1})),
              (Lines_{PITCH_LINE, "First is going...", "the pitch is a ball...",
                      "the throw down to second...", "wild throw!!", "It`s into center field...",
                      "and First goes over to third.", "Charge an error to Mask."}));
    EXPECT_EQ(Ranges(), Join(PITCH_RANGES, {2, 2, 2, 2}));
}

TEST_F(StealTest, TheNoJumpLineNamesTheRunnerOfTheBase) {
    Game().m_pendingBall = 1;
    Game().m_pitchingStrategy = STRAT_PITCH_OUT;
    EXPECT_EQ(Tell(280000, PITCH),
              (Lines_{PITCH_LINE, "it's a pitchout!", "First will not get a good jump here.",
                      "the pitch is a ball..."}));
    Game().m_pitchingStrategy = 0;
    Game().m_offensiveStrategy = STRAT_HIT_AND_RUN;
    m_play.SetBases(nullptr, &m_second, nullptr);
    // m_movingRunner still points at First from the constructor, yet the line names Second. The
    // name therefore comes from the occupied base that the event is about.
    EXPECT_EQ(Tell(300000, PITCH), (Lines_{PITCH_LINE, "Second will not get a good jump here."}));
}

TEST_F(StealTest, StealsOfThird) {
    m_play.SetBases(&m_first, &m_second, nullptr);
    Game().m_movingRunner = &m_second;
    m_second.m_seasonBatting.m_stolenBases = 7;
    m_second.m_battingPostseason.m_stolenBases = 2;
    // In the postseason the remark is the postseason's whatever the draw; the late throw
    // needs its own coin on a steal of third.
    Game().m_postseasonGame = true;
    EXPECT_EQ(Tell(301000, Join(PITCH, {1, 1, 1, 2, 2, 2, 1, 2, 2, 2, 1, 2, 2})),
              (Lines_{PITCH_LINE, "Second is going...", "the pitch is a strike...",
                      "the throw down to third...", "Tom Corner has it...", "Ed Second slides...",
                      "the tag...", "he is SAFE!!!", "That`s his 2nd steal of the postseason."}));
    EXPECT_EQ(Ranges(), Join(PITCH_RANGES, {2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3}));

    // A double steal ends with the trailing runner; a single steal does not.
    Game().m_postseasonGame = false;
    Game().m_pendingBall = 1;
    // The 1 in the tens place marks the double steal. Its ten draws are those of the single steal
    // without the leading 2: "the runners are going" has no coin between "is going" and "is going
    // for third".
    const Draws doubleDraws = Join(PITCH, {2, 2, 2, 1, 2, 2, 2, 1, 2, 1});
    const Lines_ safe = {PITCH_LINE,
                         "the runners are going...",
                         "the pitch is a ball...",
                         "Carl Mask fires to third...",
                         "Tom Corner takes it...",
                         "the slide...",
                         "the tag...",
                         "SAFE!!!",
                         "He has stolen 7 bases this year."};
    Lines_ expected = safe;
    EXPECT_EQ(Tell(301010, doubleDraws), Join(expected, {"First takes second."}));
    Lines_ single = Tell(301000, Join(PITCH, {2, 2, 2, 2, 1, 2, 2, 2, 1, 2, 1}));
    // Join grew a copy, so expected still holds the nine lines of the safe steal. Changing the
    // second is enough for the single steal, which has no line about First.
    expected[1] = "Second is going for third...";
    EXPECT_EQ(single, expected);

    // Caught on a double steal: the trailing runner before the catcher's remark.
    CatcherLine().m_stealAttempts = 5;
    CatcherLine().m_runnersThrownOut = 2;
    EXPECT_EQ(Tell(302010, Join(PITCH, {1, 2, 2, 2, 2, 2, 1, 2, 2, 1})),
              (Lines_{PITCH_LINE, "the runners are going...", "the pitch is a ball...",
                      "the throw down to third...", "Tom Corner has it...", "the slide...", "the tag...",
                      "OUT!!!", "First takes second.", "Mask has thrown out 2 base stealers this season."}));
    // The catcher's wild throw lets the runner score.
    EXPECT_EQ(Tell(301001, Join(PITCH, {1, 1, 1, 2})),
              (Lines_{PITCH_LINE, "Second is going...", "the pitch is a ball...",
                      "the throw down to third...", "terrible throw!!", "It`s into left field...",
                      "and Second will score.", "That is an error by Mask."}));
}

// ---- Pickoffs and line-drive double plays ---------------------------------------------------

TEST_F(RunningPlaysTest, Pickoffs) {
    struct Case {
        int d1;
        Draws draws;
        Lines_ lines;
    };
    // d1 tells who throws, where and how it ends. From the pitcher, 0 is safe and 1 out at first,
    // 3 is out and 4 safe at second; from the catcher, 5 is out and 6 safe at first. The catcher's
    // throws follow a pitch and so begin with PITCH. The close-play line has its own draw: 1
    // "close play...", 3 "here is a close call...", 4 "it'll be close...", 5 "REAL close call...".
    const Case cases[] = {
        {0,
         {1, 3, 1},
         {"Mound with a quick move to first...", "But First gets to the bag before the throw..."}},
        {0,
         {1, 1, 2, 1, 5, 2},
         {"Mound with a quick move to first...", "First slides back head-first...", "the tag...",
          "REAL close call...", "SAFE! That was close!"}},
        {1,
         {2, 1, 3},
         {"Mound throws over to first...", "First slides back head-first...", "Bag puts the tag on...",
          "here is a close call...", "OUT!! And he`s picked off!!"}},
        {3,
         {1, 1, 1},
         {"Mound with a quick move to second...", "Second slides back head-first...",
          "Short puts the tag on...", "close play...", "OUT!! And he`s picked off!!"}},
        {4, {2, 2}, {"Mound turns and throws over to second...", "But Second is back standing up."}},
        {5,
         Join(PITCH, {2, 4, 2}),
         {PITCH_LINE, "in there for a strike...", "Mask fires to first...", "First slides back head-first...",
          "the tag...", "it'll be close...", "OUT!! And he`s picked off!!", "WOW!"}},
        {6,
         Join(PITCH, {3}),
         {PITCH_LINE, "in there for a strike...", "Mask fires to first...",
          "But First is back standing up."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d1);
        EXPECT_EQ(Tell(400000 + c.d1 * 1000, c.draws), c.lines);
    }
}

TEST_F(RunningPlaysTest, ALineDriveDoublePlayAfterTheCatch) {
    // The air out of a pop-up: an outfielder's routine chance, an infielder waiting for it.
    const Draws outfieldCatch = Join(PITCH, {2, 1, 2, 1, 2, 1, 1});
    // One draw shorter than the outfield catch. A case has to be joined to the list that fits its
    // fielder, or its own draws would be read one place off.
    const Draws infieldCatch = Join(PITCH, {2, 1, 1, 1, 2, 1});
    Game().m_battedBallKind = 8;
    Game().m_airBallZone = 2;
    Game().m_ballDepth = 0;
    Game().m_playDifficulty = 0;
    struct Case {
        const char* name;
        int fielder;
        int code;
        Draws draws;
        Lines_ tail;
    };
    // d1 is the base of the runner who is doubled off, and an outfielder throws there with each of
    // the last digits listed. For Short at second the last digit decides: 1 flips the ball, 2
    // steps on the bag, 0 ends with the catch. His play at third takes no draw.
    const Case cases[] = {
        {"outfield, first, d4 2",
         7,
         291002,
         {1, 2},
         {"First is too far off the base...", "and Left fires it to first...", "Double play!"}},
        {"outfield, third, d4 0",
         7,
         293000,
         {2, 1},
         {"Third was already on his way home...", "and Left throws to third...", "Double play!"}},
        {"outfield, second, d4 3",
         7,
         292003,
         {2, 2},
         {"Second was already on his way to third base...", "and Left fires it to second...",
          "Double play!"}},
        {"infield throw to second",
         6,
         292001,
         {2},
         {"Second is too far off the base...", "and Short just flips it to second...", "Double play!"}},
        {"infield steps on second",
         6,
         292002,
         {1},
         {"Second is too far off the base...", "and Short steps on second...", "Double play!"}},
        {"infield at first",
         6,
         291000,
         {1},
         {"First is too far off the base...", "and Short tags him out!!", "Double play!"}},
        {"infield at third",
         6,
         293000,
         {},
         {"Third is too far off the base...", "and Short just steps on the base for the out!",
          "Double play!"}},
        {"infield, second with d4 0: nothing after the catch", 6, 292000, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game().m_ballFielder = c.fielder;
        const Draws catchDraws = c.fielder >= 7 ? outfieldCatch : infieldCatch;
        const Lines_ lines = Tell(c.code, Join(catchDraws, c.draws));
        // Asks for at least four lines of pitch and catch before the tail. It also keeps the
        // iterator and the index below within the list, so it has to be an ASSERT that stops the
        // test.
        ASSERT_GE(lines.size(), c.tail.size() + 4);
        EXPECT_EQ(Lines_(lines.end() - static_cast<std::ptrdiff_t>(c.tail.size()), lines.end()), c.tail);
        // For the case with an empty tail the comparison above holds by itself, and this is the
        // check that counts: the telling must not end in "Double play!".
        EXPECT_NE(lines[lines.size() - c.tail.size() - 1], "Double play!");
    }
}

} // namespace
