// The narrations of infield outs, double and triple plays, errors, base hits, home runs and
// the ball past a fielder: each case scripts the draws and checks the n of every draw and
// the lines said, and the play fields the commentary leaves for the engine.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/randomscript.h"
#include "engine/DisplayedGame.h"
#include "engine/GameInStep.h"
#include "league/GameCodes.h"
#include "league/League.h"
#include "league/Park.h"
#include "league/Player.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/window.h"
#include "support/PbpFixture.h"
#include "support/RecordingLeagueUi.h"
#include "support/ScriptedGameScreen.h"

namespace {

using Lines_ = std::vector<std::string>;
using Draws = std::vector<int>;

// Puts a script together from the stages of a play, in the order they are drawn. An empty part
// adds nothing, which the cases use for draws that happen only under some condition. The type of
// the parts selects between this overload and the one for lines.
Draws Join(std::initializer_list<Draws> parts) {
    Draws all;
    for (const Draws& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
Lines_ Join(std::initializer_list<Lines_> parts) {
    Lines_ all;
    for (const Lines_& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
// Looks for the piece anywhere within a line, and gives false for an empty list. It serves the
// tests that check for a phrase without comparing the whole narration.
bool Has(const Lines_& lines, const std::string& piece) {
    return std::any_of(lines.begin(), lines.end(),
                       [&piece](const std::string& line) { return line.find(piece) != std::string::npos; });
}

// The pitch ("The 0 and 0 pitch...") and the swing ("swung on...").
const Draws PITCH = {2, 1, 2, 1, 4, 2, 1};
// The ranges match PITCH one to one: introduction, outs form, say, count, the sixteen, then two
// swing coins. The form coin is not drawn with one out, so this pair fits only games with none or
// two. The say coin is a 2, so no outs line appears even with runners on.
const Draws PITCH_N = {2, 2, 2, 2, 16, 2, 2};
const Lines_ PITCH_LINES = {"The 0 and 0 pitch...", "swung on..."};
// A hard grounder (kind 7) said at once, "to short..." (direction 4), the fielder by his
// full name and a routine chance.
const Draws GROUNDER = {2, 1, 1, 2, 1};
// One range for each draw in GROUNDER. A fielder whose direction phrase takes another number of
// draws needs his own list, as the catcher and the pitcher do in the tests below.
const Draws GROUNDER_N = {2, 2, 2, 2, 6};
// Fits only the GROUNDER draws with the fields that Grounder() sets. "To short..." follows the
// ball's direction and not the fielder, so it also stands in front of "Bill Bag" in the first
// baseman's case.
Lines_ GrounderLines(const std::string& fielder) {
    return {"hot smash on the ground...", "to short...", "routine chance for " + fielder + "..."};
}

class PlaysTest : public PbpFixture {
protected:
    PlaysTest() {
        static const char* const names[9][2] = {{"Pete", "Mound"},   {"Carl", "Mask"},  {"Bill", "Bag"},
                                                {"Sid", "Keystone"}, {"Tom", "Corner"}, {"Sal", "Short"},
                                                {"Lou", "Left"},     {"Cy", "Center"},  {"Ray", "Right"}};
        // Positions count from 1 and the table from 0, so the shortstop at 6 gets names[5], "Sal
        // Short". The last names hint at the position, which makes a wrong fielder easy to see in
        // a failed comparison.
        for (int position = 1; position <= 9; ++position) {
            CPlayer* fielder = Game().GetFielder(position);
            // A fatal assertion cannot be used in a constructor, so a missing fielder is recorded
            // as a failure and his setup is skipped instead of going through a null pointer.
            if (fielder == nullptr) {
                ADD_FAILURE() << "no fielder at position " << position;
                continue;
            }
            fielder->SetFirstName(names[position - 1][0]);
            fielder->SetLastName(names[position - 1][1]);
            fielder->SetNickname("");
            fielder->m_gamePosition = static_cast<uint8_t>(position);
        }
        // The game's pitcher is made the same player as the fielder at position 1. Otherwise a
        // ball off the pitcher could name one man and credit another. The introduced flag is set
        // after this, because it has to be on the new pitcher.
        Game().m_pitcher = Game().GetFielder(1);
        Game().m_pitcher->m_introduced = 1;
        CPlayer& batter = *Game().m_batter;
        batter.SetFirstName("Joe");
        batter.SetLastName("Bat");
        batter.SetNickname("");
        batter.m_gameBatting.m_plateAppearances = 1;
        // A run is in already: with his earlier plate appearance the pitch introduces nobody.
        Game().m_runsByInning[Game().InningRow()][VISITORS] = 1;
        // The runners come from the batting side's lineup, in three different slots, and are told
        // apart by last names that say their base. No one is on base until a test calls SetBases.
        runnerOnFirst = &Runner(5, "First");
        runnerOnSecond = &Runner(6, "Second");
        runnerOnThird = &Runner(7, "Third");
        Game().m_outs = 0;
        m_play.SetBases(nullptr, nullptr, nullptr);
        // The game gets its own park with all seven walls at 10, the height at which the home run
        // narration still has the fielder leap. The home run test changes a single entry.
        Game().m_park = std::make_unique<CPark>();
        for (int zone = 0; zone < 7; ++zone)
            Game().m_park->m_wallHeights[zone] = 10;
    }
    // Returns the lineup's own player, not a copy, so the pointers kept from it stay tied to the
    // game. Without a nickname his name takes no nickname coin, and 2 then 3 gives the last name.
    CPlayer& Runner(int slot, const char* name) {
        CPlayer& runner = m_play.Batter(VISITORS, slot);
        runner.SetNickname("");
        runner.SetLastName(name);
        return runner;
    }

    // The ground ball as the engine leaves it.
    void Grounder(int fielder, int pivot = 4) {
        // The commentary itself rewrites some of these fields, such as the kind, the direction,
        // the difficulty and the throw target. A test that announces more than once therefore
        // calls this before each play, and sets its own exceptions after it.
        Game().m_ballFielder = fielder;
        Game().m_throwReceiver = pivot;
        Game().m_battedBallKind = 7;
        Game().m_groundBallDirection = 4;
        Game().m_playDifficulty = 0;
        Game().m_throwTarget = 3;
    }
    // Announces the code in a new sequence with the draws scripted.
    void Play(int code, const Draws& draws) {
        NewSequence();
        // Nothing left over from a case before.
        randomtest::Reset();
        // Recording starts after the reset and before the script, so the ranges read after the
        // announcement belong to this play alone.
        randomtest::RecordRanges();
        Script(draws);
        Announcer().Announce(Game(), code);
    }

    CPlayer* runnerOnFirst = nullptr;
    CPlayer* runnerOnSecond = nullptr;
    CPlayer* runnerOnThird = nullptr;
};

// ---- Ground outs ----------------------------------------------------------------------------

TEST_F(PlaysTest, TheGroundBallOffThePitcherIsToldAloneAndCreditsHimAnAssist) {
    // The shortstop is set as the fielder, yet the narration sends the ball to Keystone. The
    // strange play picks its own man: its draw out of three is 1 here, while a 3 gives "Short" in
    // the infield hits.
    Grounder(6);
    Play(80000, Join({PITCH, {1, 1, 1, 1, 1, 1}}));
    EXPECT_EQ(Lines(), Join({PITCH_LINES,
                             {"line drive...", "it hits Mound!!", "it bounces to Keystone...",
                              "he picks it up...", "fires it to first...", "close play...",
                              "He`s OUT!! What a strange play!", "Holy Cow!!"}}));
    EXPECT_EQ(Ranges(), Join({PITCH_N, {2000, 2, 2, 3, 5, 5}}));
    // The play was told as a line drive, so the kind goes from 7 to 9 for whatever reads it after
    // the commentary.
    EXPECT_EQ(Game().m_battedBallKind, 9);
    const auto credits = m_statistics.OfKind(CStatisticsCall::FIELDER);
    // Asserted, because the next lines read the first credit. There must be exactly one, and it
    // belongs to the pitcher who was hit, not to the man who threw to first.
    ASSERT_EQ(credits.size(), 1u);
    EXPECT_EQ(credits[0].values, (Draws{1, 1, 0, 0, 0}));
    EXPECT_EQ(credits[0].player, Game().GetFielder(1));

    // Quick-simulated: nothing said, drawn or credited, the kind untouched.
    m_statistics.Clear();
    // The first play left the kind at 9. It is put back to 7 here, or the last check could not
    // show that quick simulation leaves it alone.
    Grounder(6);
    Game().m_quickSim = true;
    Play(80000, {});
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Ranges().empty());
    EXPECT_TRUE(m_statistics.OfKind(CStatisticsCall::FIELDER).empty());
    EXPECT_EQ(Game().m_battedBallKind, 7);
}

TEST_F(PlaysTest, GroundOutEndings) {
    struct Case {
        const char* name;
        int fielder;
        int code;
        bool firstBasemanTags;
        Draws draws; // after the pitch and the 2000
        Lines_ lines;
        Draws ranges;
    };
    // Each ending drops the draws of the lines it leaves out. The unassisted out at first stops
    // after the fielding draw out of eight, where the routine one goes on with the throw and the
    // out call. For the catcher the last coin chooses between stepping on the plate (1) and the
    // tag (2), and a 1 out of 200 has his throw hit the runner.
    const Case cases[] = {
        {"routine: throw and out call", 6, 80000, false, Join({GROUNDER, {1, 1, 2, 1, 2}}),
         Join({GrounderLines("Sal Short"),
               {"he fields it...", "the throw to first...", "and Bat is out at first."}}),
         Join({GROUNDER_N, {8, 8, 20, 5, 2}})},
        {"the first baseman's tag: no throw, no out call", 3, 80000, true, Join({GROUNDER, {1}}),
         Join({GrounderLines("Bill Bag"), {"he fields it...", "he tags Bat for the out."}}),
         Join({GROUNDER_N, {8}})},
        {"the catcher steps on the plate",
         2,
         80002,
         false,
         {2, 1, 2, 1, 1, 1, 1},
         {"hot smash on the ground...", "in front of the plate...", "no problem for Carl Mask...",
          "he fields it...", "Mask steps on home plate for the force out.", "Third is out at home!!!"},
         {2, 2, 2, 6, 2, 8, 2}},
        {"the catcher tags the runner: no out call",
         2,
         80002,
         false,
         {2, 1, 2, 1, 1, 1, 2},
         {"hot smash on the ground...", "in front of the plate...", "no problem for Carl Mask...",
          "he fields it...", "and he tags Third for the out."},
         {2, 2, 2, 6, 2, 8, 2}},
        {"running outside the line replaces the out call",
         2,
         80000,
         false,
         {2, 1, 2, 1, 1, 1, 1, 1},
         {"hot smash on the ground...", "in front of the plate...", "no problem for Carl Mask...",
          "he fields it...", "the throw to first...", "the throw hits Bat in the back!!", "And he is safe!",
          "Hey, wait a minute...", "He`s called out, ", "for running outside the base-line!! Unbelieveable."},
         {2, 2, 2, 6, 2, 8, 8, 200}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Grounder(k.fielder);
        // With the catcher fielding, direction 5 is told as "in front of the plate...". That
        // phrase takes no draw, so his list is one shorter than GROUNDER.
        if (k.fielder == 2)
            Game().m_groundBallDirection = 5;
        Game().m_firstBasemanUnassisted = k.firstBasemanTags ? 1 : 0;
        // Code 80002 is the out at home and names the runner on third, so that base is filled for
        // it alone.
        m_play.SetBases(nullptr, nullptr, k.code == 80002 ? runnerOnThird : nullptr);
        // The 2 out of 2000 declines the strange play off the pitcher, which a 1 would start. That
        // draw comes before the grounder's own.
        Play(k.code, Join({PITCH, {2}, k.draws}));
        EXPECT_EQ(Lines(), Join({PITCH_LINES, k.lines}));
        EXPECT_EQ(Ranges(), Join({PITCH_N, {2000}, k.ranges}));
    }
}

TEST_F(PlaysTest, TheRunnerOnSecondIsLookedBackOnlyOnAQuietGroundOutToTheLeftSide) {
    struct Case {
        const char* name;
        int fielder;
        bool third;
        int outs;
        int strategy;
        bool looked;
    };
    // The first case meets all the conditions, and each of the others changes just one of them. A
    // case that goes wrong thus points to the condition that is no longer kept.
    const Case cases[] = {
        {"shortstop, runner on second", 6, false, 0, STRAT_SWING_AWAY, true},
        {"hit-and-run", 6, false, 0, STRAT_HIT_AND_RUN, false},
        {"two outs", 6, false, 2, STRAT_SWING_AWAY, false},
        {"runners on second and third", 6, true, 0, STRAT_SWING_AWAY, false},
        {"second baseman", 4, false, 0, STRAT_SWING_AWAY, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Grounder(k.fielder);
        Game().m_outs = k.outs;
        Game().m_offensiveStrategy = k.strategy;
        m_play.SetBases(nullptr, runnerOnSecond, k.third ? runnerOnThird : nullptr);
        // The second baseman's throw draws the snap throw too.
        const Draws look = k.looked ? Draws{3} : Draws{};
        // The look takes a draw out of three between the fielding and the throw. When a condition
        // fails the draw is not made at all, so both lists are empty then, and the later draws
        // move up by one.
        const Draws lookN = k.looked ? Draws{3} : Draws{};
        const Draws snap = k.fielder == 4 ? Draws{2} : Draws{};
        const Draws snapN = k.fielder == 4 ? Draws{4} : Draws{};
        Play(80000, Join({PITCH, {2}, GROUNDER, {1}, look, {1}, snap, {2, 1, 2}}));
        // The lines are taken once into a variable, since reading them empties the recorder.
        const Lines_ lines = Lines();
        EXPECT_EQ(Has(lines, "Sal looks the runner back to second..."), k.looked);
        EXPECT_EQ(Ranges(), Join({PITCH_N, {2000}, GROUNDER_N, {8}, lookN, {8}, snapN, {20, 5, 2}}));
    }
}

// ---- Double plays -------------------------------------------------------------------------

TEST_F(PlaysTest, AFailedDoublePlayWithoutARelay) {
    struct Case {
        const char* name;
        int speed;
        Draws draws; // from the RandomInt (3) on
        Lines_ lines;
        Draws ranges;
    };
    // The draw out of three comes first, and a 3 is "all they get" at once. Otherwise a coin
    // follows: with speed 4 a 2 gives "no play", with speed 5 a 1 gives "cannot turn it". At speed
    // 3 the coin is still drawn, but its 2 leads to "cannot turn it" all the same. The last coin
    // words the single out: 1 "So they get just one.", 2 "but they got one."
    const Case cases[] = {
        {"a fast batter: no chance",
         4,
         {1, 2, 2, 1, 1},
         {"but they have no play on Bat,", "he was flying down the basepath...", "So they get just one."},
         {3, 2, 2, 2, 2}},
        {"a fast batter on the coin: cannot turn it",
         5,
         {2, 1, 2},
         {"but Keystone cannot turn it,", "but they got one."},
         {3, 2, 2}},
        {"a slow batter: always cannot turn it",
         3,
         {1, 2, 1},
         {"but Keystone cannot turn it,", "So they get just one."},
         {3, 2, 2}},
        {"all they get, and the slide",
         3,
         {3, 2},
         {"but that is all they get,", "First took 2B Keystone out with a great slide!"},
         {3, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Grounder(6, 4);
        // Replaces the 3 that Grounder() has just set, so it has to stay after that call. Here the
        // throw goes to second.
        Game().m_throwTarget = 2;
        Game().m_batter->m_speed = static_cast<uint8_t>(k.speed);
        m_play.SetBases(runnerOnFirst, nullptr, nullptr);
        Play(176413, Join({PITCH, GROUNDER, {1, 1, 1, 1}, k.draws}));
        EXPECT_EQ(Lines(), Join({PITCH_LINES,
                                 GrounderLines("Sal Short"),
                                 {"could be a double play...", "he fields it...", "the throw to second...",
                                  "for one..."},
                                 k.lines}));
        EXPECT_EQ(Ranges(), Join({PITCH_N, GROUNDER_N, {4, 8, 5, 2}, k.ranges}));
    }
}

TEST_F(PlaysTest, DoublePlaysThroughThePivotMan) {
    struct Case {
        const char* name;
        Draws draws; // from the RandomInt (15) on
        Lines_ lines;
        Draws ranges;
    };
    // A 1 out of 15 gives the quick telling, which needs one more coin and leaves out the throws
    // and the calls. After a 2 the throw is told, and then comes the draw out of 300: a 1 is the
    // interference, which ends with the exclamation, and a 2 goes on to the relay and the out at
    // first.
    const Case cases[] = {
        {"three quick lines: no throw, no out call, no out!!!",
         {1, 1},
         {"Short...", "to Keystone...", "to Bag...", "Double play! Perfectly executed."},
         {15, 2}},
        {"turned",
         {2, 1, 1, 2, 1, 1, 1, 1, 1, 1},
         {"the throw to second...", "First is out at second.", "Keystone with the throw to first...",
          "close play...", "out!!!", "And they turn the double play!!"},
         {15, 5, 2, 300, 2, 3, 5, 2, 2, 2}},
        {"interference",
         {2, 1, 1, 1, 1},
         {"the throw to second...", "First is out at second.", "but that is all they get,",
          "as First breaks it up with a good slide!", "Wait a minute... the ump signals interference!!",
          "So Bat is out! Wow, rare call.", "Holy Cow!!"},
         {15, 5, 2, 300, 5}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Grounder(6, 4);
        Game().m_throwTarget = 2;
        m_play.SetBases(runnerOnFirst, nullptr, nullptr);
        Play(156020, Join({PITCH, GROUNDER, {1, 1}, k.draws}));
        EXPECT_EQ(Lines(), Join({PITCH_LINES,
                                 GrounderLines("Sal Short"),
                                 {"could be a double play...", "he fields it..."},
                                 k.lines}));
        // The shared 4 and 8 belong to "could be a double play..." and "he fields it...". Only
        // after them do the three cases part.
        EXPECT_EQ(Ranges(), Join({PITCH_N, GROUNDER_N, {4, 8}, k.ranges}));
    }
}

TEST_F(PlaysTest, ADoublePlayTheFielderTakesToSecondGoesUpTheMiddle) {
    struct Case {
        int fielder;
        Draws direction;
        Draws directionN;
        std::string phrase;
        std::string fielderName;
    };
    // The same direction is worded by fielder. The shortstop's phrase takes one draw out of four,
    // the pitcher's two coins, and so the range list changes in the middle while the eleven draws
    // behind it stay the same.
    const Case cases[] = {
        {6, {2}, {4}, "straight up the middle...", "Sal Short"},
        {1, {2, 1}, {2, 2}, "left side of the mound...", "Pete Mound"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.fielder);
        Grounder(k.fielder, 6);
        // Starts from a direction other than the expected one, so that the 5 checked below can
        // only have been put there by the commentary. A ball taken to second by the fielder
        // himself must have gone up the middle.
        Game().m_groundBallDirection = 9;
        m_play.SetBases(runnerOnFirst, nullptr, nullptr);
        Play(156021, Join({PITCH, {2}, k.direction, {1, 2, 1, 1, 1, 1, 1, 2, 1, 2, 2}}));
        EXPECT_EQ(Game().m_groundBallDirection, 5);
        EXPECT_EQ(Lines(), Join({PITCH_LINES,
                                 {"hot smash on the ground...", k.phrase,
                                  "routine chance for " + k.fielderName + "...", "he fields it...",
                                  "this might be two...", "he steps on second base for one...",
                                  "over to first...", "out!!!", "Double play!"}}));
        EXPECT_EQ(Ranges(), Join({PITCH_N, {2}, k.directionN, {2, 2, 6, 8, 2, 2, 2, 2, 2, 2, 2}}));
    }
}

// The code's last digit chooses the ending: 2 has the pitcher make all three outs himself, 3 has
// him throw to second for a relay to first. Both start with the same four air-out draws and end
// with one coin.
TEST_F(PlaysTest, TriplePlaysOffALinerRepeatTheWholeAirOut) {
    // The air out of a liner right at the pitcher.
    const Draws airOut = {1, 1, 2, 2};
    const Draws airOutN = {2, 2, 2, 5};
    const Lines_ airOutLines = {"line drive...", "right at the pitcher...",
                                "Mound just got the glove up to catch it.", "Nice reaction."};
    // Set once for both announcements, because neither ending changes what the next one reads. The
    // receiver, 6, is the "Short" who throws on to first in the second ending.
    Game().m_ballFielder = 1;
    Game().m_throwReceiver = 6;
    Game().m_battedBallKind = 9;
    Game().m_playDifficulty = 0;
    m_play.SetBases(runnerOnFirst, runnerOnSecond, nullptr);
    // After the air out there is only this coin. Its 1 brings the highlight-reel line behind "What
    // a play!?", while the 2 in the next play ends without it.
    Play(140002, Join({PITCH, airOut, {1}}));
    EXPECT_EQ(Lines(), Join({PITCH_LINES,
                             airOutLines,
                             {"The runners are WAY too far off the bases...", "could be a triple play...",
                              "he steps on second for number two...", "now he goes after First...",
                              "and he tags him!!!", "TRIPLE PLAY!! Unbelievable!!",
                              "An unassisted triple play by Mound!! WOW.", "What a play!?",
                              "That will definitely make the highlight reel!"}}));
    EXPECT_EQ(Ranges(), Join({PITCH_N, airOutN, {2}}));

    Play(140003, Join({PITCH, airOut, {2}}));
    EXPECT_EQ(Lines(), Join({PITCH_LINES,
                             airOutLines,
                             {"The runners are WAY too far off the bases...",
                              "he throws to second for number two...", "Short fires it to first...",
                              "IN TIME!!", "TRIPLE PLAY!! Unbelievable!!", "What a play!?"}}));
    EXPECT_EQ(Ranges(), Join({PITCH_N, airOutN, {2}}));

    // d4 0 says nothing.
    Play(140000, {});
    EXPECT_TRUE(Lines().empty());
}

// ---- Errors ---------------------------------------------------------------------------------

TEST_F(PlaysTest, TheErrorChargeSaysTheSeasonCountAtTheGamePosition) {
    CPlayer& shortstop = *Game().GetFielder(6);
    struct Case {
        const char* name;
        int gamePosition;
        int errors; // in the season line of that position
        bool postseason;
        Draws draws;
        std::string line;
        Draws ranges;
    };
    // The draw out of four picks the wording, and 3 and 4 are the two that give the count. The
    // postseason refuses them: its 3 is followed by a coin, and the 2 there gives "That is an
    // error by Short.", the form without a name draw. The game position supplies both the label
    // and the season line, so the shortstop playing at 5 is charged at 3B.
    const Case cases[] = {
        {"first error", 6, 1, false, {3, 2, 3}, "Short commits his 1st error at SS this year.", {4, 10, 10}},
        {"twelfth error", 6, 12, false, {4, 1}, "That is error no. 12 at SS for Sal.", {4, 10}},
        {"the position in this game",
         5,
         2,
         false,
         {3, 2, 3},
         "Short commits his 2nd error at 3B this year.",
         {4, 10, 10}},
        {"designated hitter: no count",
         10,
         0,
         false,
         {4, 2, 3},
         "That is error no. 0 at DH for Short.",
         {4, 10, 10}},
        {"postseason: only the first two lines", 6, 1, true, {3, 2}, "That is an error by Short.", {4, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        shortstop.m_gamePosition = static_cast<uint8_t>(k.gamePosition);
        // The same player is used throughout, so all his lines are cleared first; a count left
        // from an earlier case could otherwise hide a lookup at the wrong position.
        for (auto& line : shortstop.m_fielding)
            line.m_errors = 0;
        // The designated hitter's code, 10, has no fielding line to write to. His expected count
        // is therefore 0.
        if (k.gamePosition <= 9)
            shortstop.m_fielding[k.gamePosition].m_errors = static_cast<uint8_t>(k.errors);
        Game().m_postseasonGame = k.postseason;
        Script(k.draws);
        // The count is worked out by the caller and passed in. This is what lets the ball past a
        // fielder use the same charge with a number one higher.
        Announcer().SayErrorCharge(&shortstop, SeasonErrorsAtGamePosition(&shortstop));
        EXPECT_EQ(Lines(), Lines_{k.line});
        EXPECT_EQ(Ranges(), k.ranges);
    }
    // A code past the table reads no line at all.
    shortstop.m_gamePosition = 200;
    // Position 200 would index far beyond the fielding lines, and a null player has none, so both
    // give 0 before anything is read.
    EXPECT_EQ(SeasonErrorsAtGamePosition(&shortstop), 0);
    EXPECT_EQ(SeasonErrorsAtGamePosition(nullptr), 0);
}

TEST_F(PlaysTest, FieldingErrors) {
    CPlayer& shortstop = *Game().GetFielder(6);
    // Here the error is already in the season line when the play is told: a stored 1 is said as
    // "1st", with nothing added.
    shortstop.m_fielding[6].m_errors = 1;
    struct Case {
        const char* name;
        int code;
        Draws draws; // after the grounder
        Lines_ lines;
        Draws ranges;
    };
    // The two wordings with a count need the draw out of four. The second case ends with a coin
    // instead, which can choose only between the two without one. In the last case a 1 out of four
    // picks "Charge an error to", which then draws for the name and gets "Sal".
    const Case cases[] = {
        {"a bobble, charged with the count",
         251000,
         {1, 3, 2, 3},
         {"he bobbles it!", "Short commits his 1st error at SS this year."},
         {2, 4, 10, 10}},
        {"a throw to second: never a count",
         252002,
         {1, 1, 2, 2},
         {"he fields it...", "the throw to first...", "he throws it away...", "That is an error by Short."},
         {8, 8, 2, 2}},
        {"a throw to first that gets away",
         252011,
         {1, 1, 2, 2, 2},
         {"he fields it...", "the throw to first...", "he throws it away...", "Bag cannot reach it...",
          "that will be extra bases!", "Bat reaches second...", "That is an error by Short."},
         {8, 8, 2, 2, 4}},
        {"a throw home",
         252014,
         {1, 1, 1, 1, 1},
         {"he fields it...", "the throw to first...", "the throw is WAY off target...",
          "Mask cannot reach it...", "it rolls all the way to the backstop...", "that will be extra bases!",
          "Charge an error to Sal."},
         {8, 8, 2, 4, 10}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The receiver is the first baseman here and not the default 4, since "Bag cannot reach
        // it..." names the man the throw was meant for.
        Grounder(6, 3);
        Play(k.code, Join({PITCH, GROUNDER, k.draws}));
        EXPECT_EQ(Lines(), Join({PITCH_LINES, GrounderLines("Sal Short"), k.lines}));
        EXPECT_EQ(Ranges(), Join({PITCH_N, GROUNDER_N, k.ranges}));
    }
}

TEST_F(PlaysTest, AThrowingErrorStartsWithTheRunner) {
    Game().m_ballFielder = 8;
    // The runner is taken from this field, not from the bases, and it stays set for the second
    // announcement.
    Game().m_movingRunner = runnerOnSecond;
    // The script has no PITCH part, because this play is told without a pitch and begins with the
    // runner. The last of the four coins words the charge: 2 gives "That is an error by", and the
    // 1 in the next play "Charge an error to".
    Play(270004, {2, 1, 2, 2});
    EXPECT_EQ(Lines(), (Lines_{"they are sending Second home...", "Center throws home...", "wild throw!!",
                               "It goes all the way to the backstop...", "and the runners will advance!",
                               "That is an error by Center."}));
    EXPECT_EQ(Ranges(), (Draws{2, 2, 2, 2}));
    Play(270000, {1, 2, 1, 1});
    EXPECT_EQ(Lines(), (Lines_{"Second is going for third...", "Center is throwing to third...",
                               "terrible throw!!", "It bounces into the dogout...",
                               "and the runners will advance...", "Charge an error to Center."}));
}

// ---- The ball past a fielder ------------------------------------------------------------------

TEST_F(PlaysTest, TheBallPastAFielderCountsTheErrorStillToCome) {
    CPlayer& fielder = *Game().GetFielder(1);
    Game().m_ballFielder = 1;
    struct Case {
        const char* name;
        int errors;
        bool runners;
        Draws draws;
        Lines_ lines;
    };
    // The season line does not yet hold this error, so the narration says one more than is stored:
    // 3 becomes "4th". Ten before must give "11th" and not "11st", which is why that case is here.
    // The two spaces after P come from a position label padded to two characters.
    const Case cases[] = {
        {"3 before: the 4th",
         3,
         false,
         {3, 2, 3},
         {"That will be an extra base for the runner!", "Mound commits his 4th error at P  this year."}},
        {"3 before: error no. 4",
         3,
         true,
         {4, 2, 3},
         {"The runners will advance a base.", "That is error no. 4 at P  for Mound."}},
        {"none before: the 1st",
         0,
         false,
         {3, 1},
         {"That will be an extra base for the runner!", "Pete commits his 1st error at P  this year."}},
        {"ten before: the 11th",
         10,
         false,
         {3, 1},
         {"That will be an extra base for the runner!", "Pete commits his 11th error at P  this year."}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        fielder.m_fielding[1].m_errors = static_cast<uint8_t>(k.errors);
        // Two runners bring the plural "The runners will advance a base.", empty bases the
        // singular line.
        m_play.SetBases(k.runners ? runnerOnFirst : nullptr, k.runners ? runnerOnSecond : nullptr, nullptr);
        Script(k.draws);
        // Marks the play as already told, so only the extra base and the charge are said. Without
        // it the hit would come first, as in the test that starts a new sequence.
        Game().m_commentaryShown = true;
        Announcer().Announce(Game(), 312000);
        EXPECT_EQ(Lines(), k.lines);
    }
}

// ---- Home runs --------------------------------------------------------------------------------

TEST_F(PlaysTest, TheHomeRunDistance) {
    struct Case {
        int distance;
        Draws draws;
        Lines_ lines;
        Draws ranges;
    };
    // Up to 400 feet the coin decides, and a 2 says nothing. From 401 the distance is told even
    // after a 2, though the coin is still drawn. An exclamation is added from 431, and from 451
    // two more coins and the "loooong way" line come before it. The negative distance is treated
    // as a short one and printed as it stands.
    const Case cases[] = {
        {400, {2}, {}, {2}},
        {400, {1, 2}, {"That one travelled 400 feet."}, {2, 5}},
        {401, {2, 3}, {"This one is measured at 401 feet."}, {2, 5}},
        {430, {2, 4}, {"How far did it go ? 430 feet!"}, {2, 5}},
        {431, {2, 5, 2}, {"The distance on that one is 431 feet.", "WOW!"}, {2, 5, 5}},
        {450, {2, 1, 2}, {"That ball landed about 450 feet from home plate!", "WOW!"}, {2, 5, 5}},
        {451,
         {2, 1, 2, 1, 3},
         {"That ball landed about 451 feet from home plate!", "MAN, that is a loooong way!", "My, oh my!"},
         {2, 5, 2, 2, 5}},
        {-5, {1, 2}, {"That one travelled -5 feet."}, {2, 5}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.distance);
        Game().m_homeRunDistance = k.distance;
        Script(k.draws);
        Announcer().SayHomeRunDistance();
        EXPECT_EQ(Lines(), k.lines);
        EXPECT_EQ(Ranges(), k.ranges);
    }
}

// ---- Base hits --------------------------------------------------------------------------------

TEST_F(PlaysTest, ALinerOverTheInfieldTellsALeapOnlyOverAGapAndADiveOnlyElsewhere) {
    struct Case {
        const char* name;
        int zone;
        Draws draws; // from the zone line on
        Lines_ lines;
        Draws ranges;
    };
    // A draw out of three decides whether a fielder may be named. Over the shortstop a 1 lets him
    // leap; a 2 skips him and goes straight to the hit. Zones 2 and 4 first take a coin for the
    // zone phrase, so their ranges begin {2, 3} where the others begin {3, 2}.
    const Case cases[] = {
        {"over the shortstop: a leap",
         3,
         {1, 1, 2, 3, 1, 2, 1},
         {"over the shortstop...", "Short leaps...", "but it is out of his reach...",
          "it is a clean single."},
         {3, 2, 10, 10, 2, 2, 2}},
        {"gap in right-center: a leap",
         9,
         {1, 2, 2, 3, 2, 1, 1},
         {"over the second baseman...", "Keystone jumps...", "he cannot get it...", "it falls in...",
          "it is a clean single."},
         {3, 2, 10, 10, 2, 2, 2}},
        {"over the shortstop without the 1: nobody named",
         3,
         {2, 1, 2, 2, 2, 3},
         {"over the shortstop...", "a good hit for Bat."},
         {3, 2, 2, 2, 10, 10}},
        {"over third after a 1: a dive, never a leap",
         1,
         {1, 1, 2, 2, 1, 1},
         {"over the bag at third...", "Corner reaches out...", "he cannot get it...", "it falls in...",
          "it is a clean single."},
         {3, 2, 2, 2, 2, 2}},
        {"between third and short: the shortstop on the coin",
         2,
         {2, 1, 1, 1, 2, 3, 1, 2, 1},
         {"between third and short...", "Short dives...", "but it is out of his reach...",
          "it is a clean single."},
         {2, 3, 2, 2, 10, 10, 2, 2, 2}},
        {"up the middle, no coin: nobody named",
         4,
         {1, 2, 2, 2, 1},
         {"up the middle...", "it is a clean single."},
         {2, 3, 2, 2, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Game().m_airBallZone = k.zone;
        // Starts as something other than a line drive, so the 9 checked at the end of the case
        // must come from the commentary.
        Game().m_battedBallKind = 4;
        // The 56 out of 100 is the lowest value that leads to the liner over the infield, and the
        // two coins after it belong to "line drive...".
        Play(42000, Join({PITCH, {56, 1, 1}, k.draws}));
        EXPECT_EQ(Lines(), Join({PITCH_LINES, {"line drive..."}, k.lines}));
        EXPECT_EQ(Ranges(), Join({PITCH_N, {100, 2, 2}, k.ranges}));
        EXPECT_EQ(Game().m_battedBallKind, 9);
    }
}

TEST_F(PlaysTest, SinglesThroughTheInfield) {
    Game().m_ballFielder = 6;
    Game().m_throwReceiver = 7;
    Game().m_battedBallKind = 7;
    Game().m_groundBallDirection = 1;
    // Says that the hit came about through the fielder. The last part of the test sets it to 0,
    // and the remark about a better fielder has to disappear.
    Game().m_outcomeChanged = 1;
    // The short form: no stages, no word on the fielder's range or on the cut-off.
    Play(41060, Join({PITCH, {1, 2, 3, 2, 1, 6}}));
    EXPECT_EQ(Lines(), Join({PITCH_LINES,
                             {"it`s a base-hit...", "a hot grounder down the third-base line...",
                              "Short couldn't quite get it..."}}));
    EXPECT_EQ(Ranges(), Join({PITCH_N, {4, 4, 5, 2, 2, 8}}));

    // The full form, after a poor fielder let the ball through.
    Play(41060, Join({PITCH, {2, 2, 1, 1, 2, 1, 2, 1, 1}}));
    EXPECT_EQ(Lines(),
              Join({PITCH_LINES,
                    {"hot smash on the ground...", "down the third-base line...",
                     "a difficult task for Sal Short...", "it goes through for a single.",
                     "Maybe a better fielder would have made that play.", "Left cut that one off nicely."}}));
    EXPECT_EQ(Ranges(), Join({PITCH_N, {4, 2, 2, 2, 2, 5, 2, 4, 2}}));

    // The same without it.
    Game().m_outcomeChanged = 0;
    // The first eight draws are those of the play before, the fielder's chance included, yet "a
    // difficult task" is no longer said. Only the coin for the remark is missing, so the ranges
    // differ at the end alone.
    Play(41060, Join({PITCH, {2, 2, 1, 1, 2, 1, 2, 1}}));
    EXPECT_EQ(Lines(), Join({PITCH_LINES,
                             {"hot smash on the ground...", "down the third-base line...",
                              "it goes through for a single.", "Left cut that one off nicely."}}));
    EXPECT_EQ(Ranges(), Join({PITCH_N, {4, 2, 2, 2, 2, 5, 2, 4}}));
}

TEST_F(PlaysTest, InfieldHits) {
    Grounder(6);
    Game().m_throwTarget = 0;
    // Off the pitcher, who is hurt: always told so, whatever the 300 gives.
    Play(43009, Join({PITCH, {2, 1, 1, 3}}));
    EXPECT_EQ(Lines(), Join({PITCH_LINES,
                             {"line drive...", "it hits Mound!!", "it bounces to Short...",
                              "he picks it up...", "but he has no play.", "An infield-hit for Bat!"}}));
    // The last 3, out of three, sends the rebound to the shortstop. The list ends there: with no
    // throw to first there is no close play to draw for.
    EXPECT_EQ(Ranges(), Join({PITCH_N, {300, 2, 2, 3}}));
    EXPECT_EQ(Game().m_battedBallKind, 9);

    // Beaten out: difficult, thrown to first.
    Grounder(6);
    // Cleared so that the 3 expected below is seen to come from the commentary. The same goes for
    // the difficulty, which Grounder() set to 0 and the narration raises to 1.
    Game().m_throwTarget = 0;
    Play(43060, Join({PITCH, {2, 2, 1, 1, 2, 1, 2, 4, 1, 1, 1, 1, 1, 1, 1}}));
    EXPECT_EQ(Lines(),
              Join({PITCH_LINES,
                    {"hot smash on the ground...", "to short...", "a difficult task for Sal Short...",
                     "he blocks it...", "picks it up...", "fires the ball to first...", "close play...",
                     "SAFE!!!", "An infield-hit for Bat."}}));
    EXPECT_EQ(Ranges(), Join({PITCH_N, {300, 2, 2, 2, 2, 5, 2, 4, 2, 3, 8, 2, 5, 2, 2}}));
    EXPECT_EQ(Game().m_playDifficulty, 1);
    EXPECT_EQ(Game().m_throwTarget, 3);
}

TEST_F(PlaysTest, AGroundRuleDoubleEndsAfterTheExclamationDraw) {
    Game().m_ballFielder = 8;
    Game().m_battedBallKind = 3;
    Game().m_playDifficulty = 4;
    Game().m_airBallZone = 4;
    Game().m_ballDepth = 3;
    Play(51000, Join({PITCH, {1, 2, 1, 2, 1, 1, 2}}));
    EXPECT_EQ(Lines(), Join({PITCH_LINES,
                             {"well hit...", "to deep center field...", "Cy Center has to hurry...",
                              "he is going back...", "it is over his head...",
                              "and it bounces over the wall...", "man, a ground-rule double!!"}}));
    // The list stops with a coin. Once the ball is over the wall no draws for the relay or the
    // batter's running may follow, and one too many would show here.
    EXPECT_EQ(Ranges(), Join({PITCH_N, {2, 2, 2, 2, 4, 2, 2}}));
}

TEST_F(PlaysTest, DownTheLineTheDoubleAndTheTripleSayTheReachDifferently) {
    struct Case {
        int code;
        Draws draws;
        Lines_ lines;
        Draws ranges;
    };
    // The doubles begin with a draw out of three, the triples with a coin. "It`s out of the reach"
    // belongs to the double down the first-base line alone; the other three say "it is". In the
    // last case the coin after the throw is a 1 and brings in Keystone's relay, which makes its
    // list nine long against eight.
    const Case cases[] = {
        {52100,
         {2, 2, 2, 2, 1, 1},
         {"hot smash on the ground...", "down the third-base line...", "it is out of the reach of Corner...",
          "it is down into the corner...", "Bat is heading for second..."},
         {3, 2, 2, 2, 2, 2}},
        {52200,
         {2, 2, 2, 2, 1, 1},
         {"hot smash on the ground...", "down the first-base line...", "it`s out of the reach of Bag...",
          "it is down into the corner...", "Bat is heading for second..."},
         {3, 2, 2, 2, 2, 2}},
        // The right fielder's throw may be relayed by the second baseman; the left fielder's never.
        {62100,
         {1, 2, 1, 1, 1, 1, 2, 1},
         {"hot smash on the ground...", "down the third-base line...", "it is out of the reach of Corner...",
          "it is down into the corner...", "Bat is around second...", "he is going for three...",
          "Left throws it to third...", "Bat slides...", "the tag...", "close play...", "SAFE!!! Triple!"},
         {2, 2, 2, 2, 2, 2, 2, 5}},
        {62200,
         {1, 2, 1, 1, 1, 1, 1, 1, 1},
         {"hot smash on the ground...", "down the first-base line...", "it is out of the reach of Bag...",
          "it is down into the corner...", "Bat is around second...", "he is going for three...",
          "Right throws it to third...", "Keystone with the relay...", "too late...",
          "and Bat has a triple!!!"},
         {2, 2, 2, 2, 2, 2, 2, 2, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        // The code's last three digits give the side, 100 for the left-field line and 200 for the
        // right, and the fielder has to agree with it because his name is in the throw.
        Game().m_ballFielder = k.code % 1000 == 100 ? 7 : 9;
        Game().m_battedBallKind = 7;
        Play(k.code, Join({PITCH, k.draws}));
        EXPECT_EQ(Lines(), Join({PITCH_LINES, k.lines}));
        EXPECT_EQ(Ranges(), Join({PITCH_N, k.ranges}));
    }
}

TEST_F(PlaysTest, TheKindAnOutfieldSingleLeavesForTheRunners) {
    struct Case {
        int variant; // the RandomInt (100)
        Draws coins;
        int kind;
    };
    // The values sit on both sides of the limits between the bands 1-15, 16-30, 31-40, 41-55 and
    // 56-100. The second and the last leave 9 without a coin. In the first a 1 gives 9, and a 2
    // asks for another coin between 6 and 7. From 31 the coin picks 6 or 7, from 41 it picks 9 or
    // 2.
    const Case cases[] = {
        {15, {1}, 9}, {1, {2, 1}, 6}, {10, {2, 2}, 7}, {16, {}, 9}, {30, {}, 9},  {31, {1}, 6},
        {40, {2}, 7}, {41, {1}, 9},   {55, {2}, 2},    {56, {}, 9}, {100, {}, 9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.variant);
        // 4 is not among the expected kinds, so a commentary that left the field alone would fail
        // every case.
        Game().m_battedBallKind = 4;
        Game().m_ballFielder = 8;
        Game().m_airBallZone = 4;
        // Play() is not used here, as it scripts a complete narration. Only the draws that settle
        // the kind are fixed, and the ranges are not compared.
        NewSequence();
        // The rest of the narration takes whatever the generator gives.
        randomtest::Seed(5);
        randomtest::ScriptResults(Join({PITCH, {k.variant}, k.coins}));
        Announcer().Announce(Game(), 42000);
        EXPECT_EQ(Game().m_battedBallKind, k.kind);
        // Discards the lines, which depend on the seeded generator and are not part of the check.
        Lines();
    }
}

namespace {
// The announcer of the fixture with the codes it was given kept too.
class CCodeRecordingAnnouncer : public CLineRecordingAnnouncer {
public:
    // The code is noted before it is passed on, so the list keeps the order in which the codes
    // arrived.
    void Announce(CGameState& game, int code) override {
        codes.push_back(code);
        CLineRecordingAnnouncer::Announce(game, code);
    }
    std::vector<int> codes;
};
} // namespace

// Displayed and quick-simulated runs share the engine's draws but part at the runner. The
// commentary's 20 out of 100 falls in a band that sets kind 9, and from that the engine sends him.
// In the quick run nothing is narrated, the kind stays 4, and a coin decides; its 2 keeps him
// where he is.
TEST_F(PlaysTest, AfterAnOutfieldSingleTheEngineSendsItsRunnersByTheKindTheCommentarySet) {
    for (const bool quickSim : {false, true}) {
        SCOPED_TRACE(quickSim ? "quick-simulated" : "displayed");
        CCodeRecordingAnnouncer announcer;
        announcer.Attach(Game());
        // The game holds only a pointer to this local announcer, which is destroyed at the end of
        // each pass. It is set back to the fixture's at the bottom of the loop, or it would be
        // left dangling.
        Game().m_announcer = &announcer;
        Game().m_quickSim = quickSim;
        // An outfield single turned so by a fielder: to center, shallow, nobody thrown out.
        Game().m_outcomeChanged = 1;
        Game().m_pendingInOutfield = 1;
        Game().m_pendingFielder = 8;
        Game().m_battedBallKind = 4; // the previous ball was no line drive
        Game().m_batter->m_speed = 3;
        runnerOnSecond->m_speed = 3;
        m_play.SetBases(nullptr, runnerOnSecond, nullptr);
        NewSequence();
        randomtest::Seed(5);
        const Draws engine = {50, 5, 5, 2, 1000};
        // Variant B: a line drive dropping in front of the center fielder; the runner from
        // second moves up to third by his last name.
        const Draws commentary = Join({PITCH, {20, 1, 2, 1, 2, 1, 1, 2, 1, 1}, {2, 3}});
        // Rule 3: no coin for the runner, then (displayed) the kind decides or (quick) a coin.
        randomtest::ScriptResults(
            Join({engine, quickSim ? Draws{} : commentary, {2}, quickSim ? Draws{2} : Draws{500}}));
        Game().ResolveSingle();
        // The event stands in the ten-thousands of a code, and the last digit is its outcome. Only
        // a tag-up code ending in 0 counts as the runner being sent.
        const bool sent = std::any_of(announcer.codes.begin(), announcer.codes.end(),
                                      [](int code) { return code / 10000 == EV_TAG_UP && code % 10 == 0; });
        EXPECT_EQ(announcer.codes.front(), 42000);
        // Checked in both runs: 9 proves that the commentary wrote the kind, and 4 that the quick
        // run left the previous ball's value in place.
        EXPECT_EQ(Game().m_battedBallKind, quickSim ? 4 : 9);
        EXPECT_EQ(sent, !quickSim);
        const Lines_ lines = announcer.TakeLines();
        EXPECT_EQ(Has(lines, "but it drops in front of Cy Center."), !quickSim);
        Game().m_announcer = &m_announcer;
    }
}

// ---- Home runs and the ball past a fielder ----------------------------------------------------

TEST_F(PlaysTest, TheOrdinaryHomeRun) {
    struct Case {
        const char* name;
        int wall;
        bool pitcher;
        Draws draws; // from the 10000 on
        Lines_ lines;
        Draws ranges;
    };
    // The draw out of 10000 comes first, and a 1 is the ball off the fielder's head, which ends
    // all further draws and skips the remark on pitchers. The next, out of ten, picks the telling:
    // 3 has the fielder at the track, 5 is "going... gone". The first two cases use the same
    // draws, since the wall's height removes the leap without removing its coin.
    const Case cases[] = {
        {"a leap at a low wall",
         10,
         false,
         {2, 3, 1, 1, 2},
         {"Center is at the track...", "he leaps...", "but it is over the wall!!", "HOMERUN!!"},
         {10000, 10, 2, 2, 2}},
        {"no leap at a wall of 11",
         11,
         false,
         {2, 3, 1, 1, 2},
         {"Center is at the track...", "but it is over the wall!!", "HOMERUN!!"},
         {10000, 10, 2, 2, 2}},
        {"a pitcher's home run",
         10,
         true,
         {2, 5, 1, 1},
         {"it`s going...", "going...", "gone...", "Holy Cow!!", "Hey, pitchers aren`t supposed to do this!"},
         {10000, 10, 2, 5}},
        {"off his head: no pitcher remark",
         10,
         true,
         {1},
         {"Center is near the wall...", "OH MY GOD,", "it hit his head and bounced over the wall!!!",
          "I don`t believe what I just saw!", "A 'Bratton'-Play!! WOW."},
         {10000}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The walls are counted from 0 and the zones from 1, so zone 3 reads entry 2. Changing
        // another entry would leave the narration at the default height of 10.
        Game().m_park->m_wallHeights[2] = static_cast<int16_t>(k.wall);
        Game().m_batter->m_isPitcher = k.pitcher ? 1 : 0;
        Game().m_ballFielder = 8;
        Game().m_airBallZone = 3;
        Game().m_battedBallKind = 2;
        // Depth and difficulty both start at 0, so the 3 and the 1 checked after the play must
        // have been written by the commentary.
        Game().m_ballDepth = 0;
        Game().m_playDifficulty = 0;
        // Hit hard, to deep left-center, a difficult chase going back.
        Play(73080, Join({PITCH, {1, 2, 1, 1, 2, 1}, k.draws}));
        EXPECT_EQ(Lines(), Join({PITCH_LINES,
                                 {"hit hard...", "to deep left-center...", "Cy Center is going back..."},
                                 k.lines}));
        EXPECT_EQ(Ranges(), Join({PITCH_N, {2, 2, 2, 2, 2, 2}, k.ranges}));
        EXPECT_EQ(Game().m_ballDepth, 3);
        EXPECT_EQ(Game().m_playDifficulty, 1);
    }
}

TEST_F(PlaysTest, ACrushedHomeRunTellsOnlyItsZone) {
    // The batter is a pitcher on purpose: the crushed telling has no remark about that, unlike the
    // ordinary home run.
    Game().m_batter->m_isPitcher = 1;
    Game().m_ballFielder = 8;
    Game().m_airBallZone = 3;
    Game().m_ballDepth = 3;
    // This code differs from the ordinary home run's in the hundreds digit. The 7 out of 14 picks
    // the telling and the coin the zone phrase; neither the fielder nor the wall takes a draw.
    Play(73180, Join({PITCH, {7, 2}}));
    EXPECT_EQ(Lines(), Join({PITCH_LINES,
                             {"there it goes...", "to deep left-center...", "and...", "he can...",
                              "TOUCH `EM ALL!!"}}));
    EXPECT_EQ(Ranges(), Join({PITCH_N, {14, 2}}));
}

TEST_F(PlaysTest, TheBallPastAFielderFirstTellsTheHit) {
    Game().m_ballFielder = 9;
    Game().m_airBallZone = 6;
    Game().m_ballDepth = 0;
    Game().m_playDifficulty = 0;
    // Starting a new sequence makes the announcement tell the pitch and the single before the
    // misplay. The final draw, out of four, words how the ball got through, and no error charge
    // follows under this code.
    Play(311000, Join({PITCH, {2, 1, 1, 1, 1, 2, 1, 2, 1}}));
    EXPECT_EQ(Lines(),
              Join({PITCH_LINES,
                    {"lazy fly ball to right field...", "Ray Right is there...", "it falls in for a single.",
                     "Ohh, it's through his legs and rolls toward the wall!"}}));
    EXPECT_EQ(Ranges(), Join({PITCH_N, {2, 2, 2, 2, 2, 2, 5, 2, 4}}));
    EXPECT_EQ(Game().m_battedBallKind, 6);
}

} // namespace

// ---- Whole displayed games ------------------------------------------------------------------

TEST(DisplayedGamePlaysTest, HitsOutsAndErrorsAreToldWithTheirPlayers) {
    CDisplayOptions options;
    options.graphicsIni = "fullscreen mode,no\n";
    CHeadlessDisplay display(options);
    ASSERT_EQ(display.Open(), 0);
    // A stock of space presses is entered before the games begin, since nobody is there to press a
    // key while Play() runs.
    for (int i = 0; i < 3000; ++i)
        headless::Key(VK_SPACE);
    // The league has to exist before the next line goes through the global pointer, and it is
    // declared before the games so that it outlives them.
    CEngineLeague league = LaidOutEngineLeague();
    g_league->m_pbpSpeed = 5;
    CRecordingLeagueUi ui;
    CRecordingStatistics statistics;
    CScriptedGameScreen screen;
    CLineRecordingAnnouncer announcer;
    Lines_ lines;
    // Fixed seeds make the two games repeatable. The lines of both are gathered in one list, so
    // the checks below need a phrase to turn up in only one of them.
    for (const int seed : {3, 4}) {
        SeedRandom(static_cast<uint64_t>(seed));
        CLeagueStep gameStep(GameStepMessage());
        CGame game(CEngineLeague::HOME_TEAM, CEngineLeague::VISITING_TEAM, false, false, 7);
        // A game that could not be set up must not be played, so this stops the test before
        // Play().
        ASSERT_TRUE(game.m_ready);
        game.Play();
        ASSERT_TRUE(game.m_gameOver);
        const Lines_ more = announcer.TakeLines();
        lines.insert(lines.end(), more.begin(), more.end());
    }
    // Base hits and ground outs come in every game; every name is there.
    EXPECT_TRUE(Has(lines, "single") || Has(lines, "base-hit") || Has(lines, "a hit"));
    // The draws choose among many wordings for an out, so any one of them is enough.
    EXPECT_TRUE(Has(lines, " is out at first.") || Has(lines, " is retired") || Has(lines, "retiring ") ||
                Has(lines, "One down.") || Has(lines, "IN time!") || Has(lines, "IN TIME!"));
    for (const std::string& line : lines) {
        // rfind with position 0 can match only at the start of the line. A line beginning with "
        // commits his" would mean that the name in front was empty; the two checks after it look
        // for a name missing before a full stop and after "to".
        EXPECT_NE(line.rfind(" commits his", 0), 0u) << "an error is charged to a named fielder";
        EXPECT_EQ(line.find(" for ."), std::string::npos) << line;
        EXPECT_EQ(line.find("to  "), std::string::npos) << line;
    }
}
