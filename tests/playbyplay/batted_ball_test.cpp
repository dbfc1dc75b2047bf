// The batted-ball stages (grounders, balls in the air, the air out), the close-play line
// and the runner lines: each case scripts the draws and checks the n of every draw and the
// lines said.
#include <gtest/gtest.h>

#include <algorithm>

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

// Gives the fielders and the batter distinct names, so that an expected line shows which player
// was chosen and by which form of his name. The batted-ball stages can then be called one at a
// time, with the draws scripted and the game's fields set by hand.
class BattedBallTest : public PbpFixture {
protected:
    BattedBallTest() {
        static const char* const names[9][2] = {{"Pete", "Mound"},   {"Carl", "Mask"},  {"Bill", "Bag"},
                                                {"Sid", "Keystone"}, {"Tom", "Corner"}, {"Sal", "Short"},
                                                {"Lou", "Left"},     {"Cy", "Center"},  {"Ray", "Right"}};
        // Positions count from 1 and the name table from 0. The numbers are the usual scoring
        // ones: 1 pitcher, 2 catcher, 3 to 5 the basemen, 6 shortstop, 7 to 9 the outfield from
        // left to right.
        for (int position = 1; position <= 9; ++position) {
            CPlayer& fielder = *Game().GetFielder(position);
            fielder.SetFirstName(names[position - 1][0]);
            fielder.SetLastName(names[position - 1][1]);
            fielder.SetNickname("");
        }
        // The pitcher and the fielder at position 1 must be one object, because lines about a ball
        // to the mound may reach him either way and the tests expect "Mound" for both.
        Game().m_pitcher = Game().GetFielder(1);
        Game().m_pitcher->m_introduced = 1;
        CPlayer& batter = *Game().m_batter;
        batter.SetFirstName("Joe");
        batter.SetLastName("Bat");
        batter.SetNickname("");
        batter.m_gameBatting.m_plateAppearances = 1;
        // A run is in already: with his earlier plate appearance the pitch introduces nobody.
        Game().m_runsByInning[Game().InningRow()][VISITORS] = 1;
        // Nobody out and empty bases are the starting point; tests that need outs or runners set
        // them again for each case.
        Game().m_outs = 0;
        m_play.SetBases(nullptr, nullptr, nullptr);
    }

    // The batted ball as the engine leaves it for the announcer.
    void Ball(int eventKind, int fielder, int kind, int difficulty) {
        // Sets these four fields and no others. Zone, depth, direction, throw target and the
        // outcome flag keep their values from the case before, so a test that depends on one of
        // them has to set it as well.
        Game().m_eventKind = eventKind;
        Game().m_ballFielder = fielder;
        Game().m_battedBallKind = kind;
        Game().m_playDifficulty = difficulty;
    }
    // Leaves the same state as a phrase kept by HoldOrSayKindPhrase, but without its coin. The
    // phrase has to end in its own blank, since the direction is joined straight on to it.
    void Hold(const std::string& phrase) {
        g_heldPhrase = phrase;
        g_heldPhraseSet = true;
    }

    // The pitch ("The 0 and 0 pitch...") and the swing ("swung on...") of every air out.
    static Draws PitchAndSwing(const Draws& after) {
        // These seven draws pair up by index with the seven ranges in PitchAndSwingRanges; the 4,
        // for instance, is drawn from 16. Changing one list without the other breaks the air-out
        // tests that go through NarrateAirOut.
        Draws draws = {2, 1, 1, 1, 4, 2, 1};
        draws.insert(draws.end(), after.begin(), after.end());
        return draws;
    }
    static Draws PitchAndSwingRanges(const Draws& after) {
        Draws ranges = {2, 2, 2, 2, 16, 2, 2};
        ranges.insert(ranges.end(), after.begin(), after.end());
        return ranges;
    }
    static Lines_ PitchAndSwingLines(const Lines_& after) {
        // The count in the first line comes from the game, so these tests need an at-bat that
        // stands at no balls and no strikes.
        Lines_ lines = {"The 0 and 0 pitch...", "swung on..."};
        lines.insert(lines.end(), after.begin(), after.end());
        return lines;
    }
};

// ---- Ground balls -------------------------------------------------------------------------

TEST_F(BattedBallTest, AHeldGrounderKindSharesALineOnlyBelowFiftyCharacters) {
    struct Case {
        const char* name;
        int kind;
        int direction;
        Draws draws; // kind cascade, hold coin, direction cascade, naming coins, v
        Lines_ lines;
        Draws ranges;
    };
    // First case: "hot grounder " has 13 characters and "down the third-base line..." has 27,
    // which makes 40 and one line. Second case: 23 and 28 make 51, so the held phrase is closed
    // with dots and the direction follows alone. In the cases with direction 0 or 10 the direction
    // cascade is not drawn, but the naming coins and the chance line still are.
    const Case cases[] = {
        {"40 characters: one line",
         6,
         1,
         {2, 1, 1, 1, 2, 1},
         {"hot grounder down the third-base line...", "routine chance for Sal Short..."},
         {2, 2, 2, 2, 2, 6}},
        {"51 characters: two lines",
         4,
         7,
         {2, 1, 2, 2, 1, 1, 2, 1},
         {"he tags a hot grounder ...", "into the hole, right side...", "routine chance for Sal Short..."},
         {2, 2, 2, 2, 2, 2, 2, 6}},
        {"no direction: the held phrase alone",
         6,
         0,
         {2, 1, 1, 2, 1},
         {"hot grounder ", "routine chance for Sal Short..."},
         {2, 2, 2, 2, 6}},
        {"no direction, nothing held: an empty line",
         6,
         10,
         {2, 2, 1, 2, 1},
         {"hot grounder...", "", "routine chance for Sal Short..."},
         {2, 2, 2, 2, 6}},
        {"kinds 7 and 10 draw only the hold coin",
         7,
         4,
         {2, 1, 1, 2, 1},
         {"hot smash on the ground...", "to short...", "routine chance for Sal Short..."},
         {2, 2, 2, 2, 6}},
        {"an unknown kind is held whole with its blank",
         12,
         4,
         {1, 1, 1, 2, 1},
         {" to short...", "routine chance for Sal Short..."},
         {2, 2, 2, 2, 6}},
        {"a dribbler back to the pitcher has no draw",
         11,
         5,
         {2, 1, 1, 2, 1},
         {"a dribbler...", "to the mound...", "routine chance for Pete Mound..."},
         {2, 2, 2, 2, 6}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The stages are called directly, without the new event that would drop a held phrase, so
        // a phrase left by the case before has to be dropped by hand.
        g_heldPhraseSet = false;
        Ball(EV_GROUND_OUT, k.kind == 11 ? 1 : 6, k.kind, 0);
        Game().m_groundBallDirection = k.direction;
        Script(k.draws);
        // The kind has to come before the direction: it may leave its phrase in g_heldPhrase, and
        // the direction stage either joins that phrase or says it first.
        Announcer().SayGrounderKind();
        Announcer().SayGrounderDirection();
        EXPECT_EQ(Lines(), k.lines);
        EXPECT_EQ(Ranges(), k.ranges);
        if (k.kind == 12) {
            // An unknown kind gives an empty phrase, which is held as just the added blank. That
            // is why the direction line starts with a blank, and the text is still there after
            // use.
            EXPECT_EQ(g_heldPhrase, " ");
        }
    }
}

TEST_F(BattedBallTest, TheChanceLineFollowsTheOutcomeTheDifficultyAndTheFielder) {
    struct Case {
        const char* name;
        int eventKind;
        int fielder;
        int difficulty;
        bool changed;
        int d1;
        Draws draws; // after the direction cascade and the naming coins
        Lines_ lines;
        Draws ranges;
    };
    // An out takes a draw from 6; when it is difficult a draw from 5 follows and picks the line,
    // so the 1 in {1, 3} goes unused. For the catcher a last coin overrides both: 1 gives "no
    // problem", 2 "easy play". A hit skips the draw from 6 and lets a coin decide whether the line
    // is said. With the first event digit at 3 the line comes even on a false coin, but no dive
    // follows.
    const Case cases[] = {
        {"routine out", EV_GROUND_OUT, 6, 0, false, 0, {4}, {"easy play for Sal Short..."}, {6}},
        {"difficult out",
         EV_GROUND_OUT,
         6,
         1,
         false,
         0,
         {1, 3},
         {"a difficult play for Sal Short..."},
         {6, 5}},
        {"the catcher, difficult",
         EV_GROUND_OUT,
         2,
         1,
         false,
         0,
         {6, 5, 2},
         {"easy play for Carl Mask..."},
         {6, 5, 2}},
        {"the catcher, routine",
         EV_GROUND_OUT,
         2,
         0,
         false,
         0,
         {6, 1},
         {"no problem for Carl Mask..."},
         {6, 2}},
        {"a hit taken from him, then he dives",
         EV_SINGLE,
         6,
         1,
         true,
         0,
         {2, 1, 1, 2, 1},
         {"tough chance for Sal Short...", "he dives...", "but he has no play..."},
         {5, 2, 2, 2, 2}},
        {"a hit, coin false: nothing, and no dive", EV_SINGLE, 6, 1, false, 0, {3, 2}, {}, {5, 2}},
        {"an infield single: the line but no dive",
         EV_SINGLE,
         6,
         1,
         false,
         3,
         {5, 2},
         {"that`s trouble for Sal Short..."},
         {5, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        g_heldPhraseSet = false;
        Ball(k.eventKind, k.fielder, 3, k.difficulty);
        // Written for each case, false included, because the game object is shared by the whole
        // loop and a flag left set would bring the dive into the next case.
        Game().m_outcomeChanged = k.changed ? 1 : 0;
        Game().m_eventDigits[0] = k.d1;
        Game().m_groundBallDirection = 4;
        Draws draws = {1, 1, 2}; // "to short...", the full name
        draws.insert(draws.end(), k.draws.begin(), k.draws.end());
        Script(draws);
        Announcer().SayGrounderDirection();
        Lines_ lines = {"to short..."};
        lines.insert(lines.end(), k.lines.begin(), k.lines.end());
        EXPECT_EQ(Lines(), lines);
        // Checking the ranges as well as the lines catches a draw that is made and then not used,
        // which no line would show.
        Draws ranges = {2, 2, 2};
        ranges.insert(ranges.end(), k.ranges.begin(), k.ranges.end());
        EXPECT_EQ(Ranges(), ranges);
    }
}

TEST_F(BattedBallTest, TheFielderIsNamedByPositionOrByAVariant) {
    Ball(EV_GROUND_OUT, 5, 3, 0);
    Game().m_groundBallDirection = 2;
    // After the direction draw, naming coins 2 and 2 give the position with the last name, where 1
    // and 2 give the full name. The final 1 picks the chance line.
    Script({1, 2, 2, 1});
    Announcer().SayGrounderDirection();
    EXPECT_EQ(Lines(), (Lines_{"to third...", "routine chance for 3B Corner..."}));
    // A second naming coin of 1 leads to a shorter variant: one more coin, then a draw from 10,
    // where 1 gives the first name alone.
    Script({1, 2, 1, 1, 1, 1});
    Announcer().SayGrounderDirection();
    EXPECT_EQ(Lines(), (Lines_{"to third...", "routine chance for Tom..."}));
    // Nobody at the position: empty name pieces, no name draw.
    Ball(EV_GROUND_OUT, 12, 3, 0);
    // Same path as a variant, but with nobody to name the draw from 10 is left out. The script is
    // therefore one number shorter than the one before.
    Script({1, 1, 1, 1, 1});
    Announcer().SayGrounderDirection();
    EXPECT_EQ(Lines(), (Lines_{"to third...", "routine chance for ..."}));
    // Reading the ranges empties the record, while Script does not, so this one check covers all
    // three scripts: 4, 6 and 5 draws.
    EXPECT_EQ(Ranges(), (Draws{2, 2, 2, 6, 2, 2, 2, 2, 10, 6, 2, 2, 2, 2, 6}));
}

TEST_F(BattedBallTest, TheFieldingStageByDifficultyKindAndFielder) {
    struct Case {
        const char* name;
        int fielder;
        int kind;
        int difficulty;
        int direction;
        Draws draws;
        Lines_ lines;
        Draws ranges;
    };
    // The shortstop's two cases with difficulty 1 share the kind and the first draw of 3; only the
    // direction differs. Direction 3 gives the backhand, direction 5 the dive with one more coin.
    // Kind 9 makes the third baseman charge, with a draw from 5 and his name, before the usual
    // draw from 8. The catcher goes straight to the draw from 8, whether the play is difficult or
    // not.
    const Case cases[] = {
        {"the pitcher knocks it down", 1, 4, 1, 5, {2, 1}, {"he knocks it down...", "recovers..."}, {4, 2}},
        {"the pitcher blocks it", 1, 4, 1, 5, {3, 2, 1}, {"he blocks it...", "picks it up..."}, {4, 2, 2}},
        {"a diving stop",
         6,
         4,
         2,
         6,
         {2, 2},
         {"he dives...", "Short really gloved it, ", "he is on his knees..."},
         {4, 2}},
        {"the shortstop backhands it in the hole", 6, 4, 1, 3, {3, 2}, {"backhanded play..."}, {4, 2}},
        {"up the middle he must dive",
         6,
         4,
         1,
         5,
         {3, 1, 2},
         {"he dives...", "MAN, he knocked it down...", "he is on his knees..."},
         {4, 2, 2}},
        {"a slow ball is charged",
         5,
         9,
         1,
         2,
         {5, 1, 6},
         {"coming in is Tom...", "he fields it cleanly..."},
         {5, 10, 8}},
        {"the catcher never charges", 2, 9, 0, 5, {1}, {"he fields it..."}, {8}},
        {"the catcher's difficult play is an ordinary one", 2, 4, 1, 5, {8}, {"he takes it in..."}, {8}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Ball(EV_GROUND_OUT, k.fielder, k.kind, k.difficulty);
        Game().m_groundBallDirection = k.direction;
        // The script is used from its first number, so it holds just the draws of this stage; kind
        // and direction have made theirs before SayFielding in a real play.
        Script(k.draws);
        Announcer().SayFielding();
        EXPECT_EQ(Lines(), k.lines);
        EXPECT_EQ(Ranges(), k.ranges);
    }
}

TEST_F(BattedBallTest, TheThrowByTargetFielderAndPlay) {
    struct Case {
        const char* name;
        int eventKind;
        int fielder;
        int kind;
        int difficulty;
        int target;
        int pitcherCovers;
        int receiver;
        Draws draws;
        Lines_ lines;
        Draws ranges;
    };
    // A throw to first begins with a draw from 8, even when another rule then picks the words. The
    // third baseman shows it: both cases draw 4 and 1, but the slow ball of kind 9 gets the line
    // of the 4, "easy throw to first...", while the hard one of kind 4 gets the long throw. The
    // two bunts also draw alike, and the second baseman is named as covering only when the
    // receiver is not the first baseman.
    const Case cases[] = {
        {"first baseman alone",
         EV_GROUND_OUT,
         3,
         3,
         0,
         3,
         0,
         0,
         {1, 2},
         {"he will take it to first himself..."},
         {8, 2}},
        {"pitcher covering",
         EV_GROUND_OUT,
         3,
         3,
         0,
         3,
         1,
         0,
         {1, 1},
         {"he throws to Mound who covers first..."},
         {8, 2}},
        {"third baseman, slow ball: long-throw draw but the v line",
         EV_GROUND_OUT,
         5,
         9,
         0,
         3,
         0,
         0,
         {4, 1},
         {"easy throw to first..."},
         {8, 5}},
        {"third baseman, hard ball",
         EV_GROUND_OUT,
         5,
         4,
         0,
         3,
         0,
         0,
         {4, 1},
         {"long throw across the diamond..."},
         {8, 5}},
        {"second baseman, slow ball",
         EV_GROUND_OUT,
         4,
         8,
         0,
         3,
         0,
         0,
         {4, 1},
         {"snap throw to first..."},
         {8, 4}},
        {"over to the first baseman",
         EV_GROUND_OUT,
         6,
         3,
         0,
         3,
         0,
         0,
         {8, 2, 3},
         {"over to Bag..."},
         {8, 10, 10}},
        {"difficult: hard throw",
         EV_GROUND_OUT,
         6,
         3,
         1,
         3,
         0,
         0,
         {1, 2},
         {"hard throw to first..."},
         {8, 2}},
        {"bunt, second baseman covers",
         EV_SACRIFICE_BUNT,
         1,
         3,
         0,
         3,
         0,
         0,
         {8, 1},
         {"the throw to first...", "Keystone is covering there..."},
         {8, 7}},
        {"bunt, first baseman takes it",
         EV_SACRIFICE_BUNT,
         1,
         3,
         0,
         3,
         0,
         3,
         {8, 1},
         {"the throw to first..."},
         {8, 7}},
        {"to second by the first baseman",
         EV_DOUBLE_PLAY,
         3,
         3,
         0,
         2,
         0,
         0,
         {2, 2},
         {"throws to second..."},
         {5, 2}},
        {"home", EV_FORCE_OUT_AT_HOME, 6, 3, 0, 4, 0, 0, {2}, {"he is going home with it..."}, {2}},
        {"another target says nothing", EV_FORCE_OUT_AT_THIRD, 6, 3, 0, 5, 0, 0, {}, {}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Ball(k.eventKind, k.fielder, k.kind, k.difficulty);
        // Throw targets are not numbered like the bases in SayOutCall: here 3 is first, 2 is
        // second and 4 is home, and 5 is silent and draws nothing.
        Game().m_throwTarget = k.target;
        Game().m_pitcherCoversFirst = static_cast<uint8_t>(k.pitcherCovers);
        // The two fields are written even when 0, since a receiver or a covering pitcher left over
        // from the case before would change the line.
        Game().m_throwReceiver = k.receiver;
        Script(k.draws);
        Announcer().SayThrow();
        EXPECT_EQ(Lines(), k.lines);
        EXPECT_EQ(Ranges(), k.ranges);
    }
}

TEST_F(BattedBallTest, TheOutCallAtEachBase) {
    CPlayer& runner = m_play.Batter(VISITORS, 5);
    runner.SetLastName("Runner");
    struct Case {
        const char* name;
        int base;
        int fielder;
        int difficulty;
        int outs;
        bool changed;
        Draws draws;
        Lines_ lines;
        Draws ranges;
    };
    // At first base a draw of 1 from 20 sends the throw off line, and a draw from 3 then says how:
    // 1 is in the dirt, 3 is high. The first baseman making the play himself draws the same 1
    // without effect. The outs are those before this play, so 0 leads to "out number one" and 1 to
    // "Two down.". With 2 already out the coin for the count is drawn, but nothing is said and the
    // coin for its wording is skipped.
    const Case cases[] = {
        {"routine, nobody out",
         1,
         6,
         0,
         0,
         false,
         {2, 1, 1, 2},
         {"and Bat is out at first.", "That`s out number one."},
         {20, 5, 2, 2}},
        {"routine, the third out",
         1,
         6,
         0,
         2,
         false,
         {2, 3, 1},
         {"and Bat is out by a couple of steps."},
         {20, 5, 2}},
        {"a high throw saved",
         1,
         6,
         0,
         1,
         false,
         {1, 3, 1, 2},
         {"the throw is high...", "Bag leaps...", "he has it...", "Bag steps on the base...",
          "and Bat is out at first."},
         {20, 3, 5, 2}},
        {"in the dirt",
         1,
         5,
         0,
         1,
         false,
         {1, 1, 2, 2, 1, 1, 1},
         {"it is in the dirt...", "Bag digs it out...", "and Bat is out at first.", "Two down."},
         {20, 3, 2, 2, 5, 2, 2}},
        {"the first baseman's own throw is never off line",
         1,
         3,
         0,
         0,
         false,
         {1, 4, 4, 3, 2},
         {"retiring Bat."},
         {20, 5, 10, 10, 2}},
        {"a close call taken from him",
         1,
         6,
         1,
         0,
         false,
         {2, 4, 3, 2, 5, 1, 1, 2, 2},
         {"it'll be close...", "and Bat is OUT!! A very close call!"},
         {20, 5, 5, 5, 20, 2, 2, 2, 2}},
        {"out by an inch, an exclamation, a hit taken away",
         1,
         6,
         2,
         1,
         true,
         {2, 1, 1, 3, 1, 1, 1, 2, 2},
         {"close play...", "OUT BY AN INCH!", "Bat really doesn`t like the call!", "WOW!",
          "Man, he took a hit away from Bat!!"},
         {20, 5, 5, 5, 20, 2, 2, 5, 2}},
        {"second base", 2, 6, 0, 0, false, {2}, {"Runner is retired at second base"}, {2}},
        {"third base with nobody there", 3, 6, 0, 0, false, {1}, {" is out at third."}, {2}},
        {"home with nobody there", 4, 6, 0, 0, false, {}, {" is out at home!!!"}, {}},
        {"no such base", 0, 6, 0, 0, false, {}, {}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Only first base is occupied. An out at second names the man who came from first; outs at
        // third and at home look to second and third base, find nobody, and leave the name empty.
        m_play.SetBases(&runner, nullptr, nullptr);
        Ball(EV_GROUND_OUT, k.fielder, 3, k.difficulty);
        Game().m_outs = k.outs;
        Game().m_outcomeChanged = k.changed ? 1 : 0;
        // On the two close calls the second number, drawn from 5, is the one SayClosePlay takes: 4
        // gives "it'll be close..." and 1 gives "close play...".
        Script(k.draws);
        Announcer().SayOutCall(k.base);
        EXPECT_EQ(Lines(), k.lines);
        EXPECT_EQ(Ranges(), k.ranges);
    }
}

// ---- Balls in the air ---------------------------------------------------------------------

TEST_F(BattedBallTest, AnInfieldAirOutNeverHoldsItsKindAndTheFlagOutlivesTheRoutine) {
    // A fly ball to the shortstop. The two names hold even though the hold coin comes up 1,
    // because the infielder's case has raised g_noHoldPhrase before the kind is said.
    Ball(EV_AIR_OUT, 6, 1, 0);
    Game().m_airBallZone = 4;
    Game().m_ballDepth = 0;
    // kind "fly ball...", hold coin true (ignored), "to center field...", naming, "it`s right at", catch 3
    Script(PitchAndSwing({1, 1, 1, 2, 2, 3}));
    Announcer().NarrateAirOut();
    EXPECT_EQ(Lines(), PitchAndSwingLines({"fly ball...", "to center field...", "it`s right at Sal Short...",
                                           "he has it."}));
    EXPECT_EQ(Ranges(), PitchAndSwingRanges({2, 2, 2, 2, 2, 9}));
    // The flag stays up after the routine has ended. The second air out below has to bring it down
    // again, or an outfielder's phrase could not be held either.
    EXPECT_TRUE(g_noHoldPhrase);
    EXPECT_FALSE(g_heldPhraseSet);

    // An outfielder's kind may be held and joined.
    Ball(EV_AIR_OUT, 8, 4, 0);
    Game().m_ballDepth = 3;
    Game().m_airBallZone = 3;
    Script(PitchAndSwing({2, 1, 1, 1, 2, 2, 1, 1, 2, 1}));
    Announcer().NarrateAirOut();
    EXPECT_FALSE(g_noHoldPhrase);
    const Lines_ lines = Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], "it`s skied to deep left-center...");
}

TEST_F(BattedBallTest, TheAirDirectionByZoneDepthAndPopUp) {
    struct Case {
        const char* name;
        int fielder;
        int kind;
        int zone;
        int depth;
        const char* held; // nullptr: nothing held
        Lines_ lines;
    };
    // A zone that is a gap ignores the depth. On a pop-up, kind 8, the zone counts for outfielders
    // only: the catcher gets "behind the plate..." and another infielder "on the infield...".
    // Without a usable zone the held phrase is said alone and, unlike a grounder with no
    // direction, nothing held means no line at all.
    const Case cases[] = {
        {"deep left-center run together", 8, 1, 3, 3, nullptr, {"to deep left-center..."}},
        {"a gap has no depth", 8, 1, 9, 2, nullptr, {"to the gap in right-center..."}},
        {"a depth outside the table", 7, 1, 2, 7, nullptr, {"toleft field..."}},
        {"held and joined", 7, 1, 1, 0, "fly ball ", {"fly ball down the left field line..."}},
        {"the catcher's pop-up", 2, 8, 7, 3, nullptr, {"behind the plate..."}},
        {"another infielder's pop-up", 3, 8, 4, 0, "popped up ", {"popped up on the infield..."}},
        {"an outfielder's pop-up keeps its zone", 7, 8, 2, 1, nullptr, {"to short left field..."}},
        {"no zone: the held phrase alone", 7, 1, 0, 0, "fly ball ", {"fly ball "}},
        {"no zone, nothing held: nothing", 7, 1, 10, 0, nullptr, {}},
        {"no zone, an empty held phrase: nothing", 7, 1, 10, 0, "", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        g_heldPhraseSet = false;
        // nullptr leaves the flag down, while any string raises it, so the table can tell "nothing
        // held" from a phrase without text.
        if (k.held != nullptr)
            Hold(k.held);
        Ball(EV_AIR_OUT, k.fielder, k.kind, 0);
        Game().m_airBallZone = k.zone;
        Game().m_ballDepth = k.depth;
        // The direction of an air ball is read from the fields alone. The empty script and the
        // empty ranges pin that down.
        Script({});
        Announcer().SayAirBallDirection();
        EXPECT_EQ(Lines(), k.lines);
        EXPECT_TRUE(Ranges().empty());
    }
}

TEST_F(BattedBallTest, ThePursuitByDifficultyAndDepth) {
    struct Case {
        const char* name;
        int fielder;
        int kind;
        int difficulty;
        int zone;
        int depth;
        Draws draws; // after the naming coins 1, 2 (full name)
        Lines_ lines;
        Draws ranges;
    };
    // The first range after the naming coins shows the branch: 5 is routine, 6 difficult, 4 very
    // difficult, and 2 difficult and deep. A routine infield pop-up draws nothing. In zone 3 the
    // center fielder joins in: after the 6 come two draws from 4, then a 1 from 10 names him "Cy",
    // a coin follows, and 2 and 3 from 10 name the other man "Left". In zone 4 nobody else is near
    // and the single draw from 6 is all.
    const Case cases[] = {
        {"routine and deep: back, room, then he settles",
         7,
         1,
         0,
         2,
         3,
         {3, 2, 2, 2, 1, 1, 1, 2},
         {"Lou Left steps back...", "he has room...", "he settles under it..."},
         {5, 2, 2, 2, 2, 2, 2, 2}},
        {"routine and deep, no room: v 0",
         7,
         1,
         0,
         2,
         3,
         {5, 1, 1, 2},
         {"Lou Left is going back a bit...", "he is there..."},
         {5, 2, 2, 2}},
        {"routine and shallow",
         9,
         1,
         0,
         6,
         2,
         {5, 2},
         {"Ray Right drifts a bit forward...", "he has a routine chance..."},
         {5, 2}},
        {"routine infield pop-up", 4, 8, 0, 5, 0, {}, {"Sid Keystone is waiting for it..."}, {}},
        {"difficult and deep", 8, 1, 1, 4, 3, {2, 1}, {"Cy Center goes back..."}, {2, 2}},
        {"difficult: the center fielder calls for it too",
         7,
         1,
         1,
         3,
         0,
         {6, 2, 3, 1, 2, 2, 3},
         {"here comes Lou Left...", "Cy has an eye on it too...", "but Left will get there first..."},
         {6, 4, 4, 10, 2, 10, 10}},
        {"difficult: nobody else in this zone", 8, 1, 1, 4, 0, {5}, {"Cy Center has a bead on it..."}, {6}},
        {"very difficult",
         9,
         1,
         2,
         6,
         0,
         {3, 2},
         {"that`s trouble for Ray Right...", "he is running fast..."},
         {4, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Ball(EV_AIR_OUT, k.fielder, k.kind, k.difficulty);
        Game().m_airBallZone = k.zone;
        Game().m_ballDepth = k.depth;
        // The pursuit line opens with the fielder's name, so its two coins come before the draws
        // listed in the table.
        Draws draws = {1, 2};
        draws.insert(draws.end(), k.draws.begin(), k.draws.end());
        Script(draws);
        Announcer().SayFielderPursuit();
        EXPECT_EQ(Lines(), k.lines);
        Draws ranges = {2, 2};
        ranges.insert(ranges.end(), k.ranges.begin(), k.ranges.end());
        EXPECT_EQ(Ranges(), ranges);
    }
}

TEST_F(BattedBallTest, TheCatchAtTheWall) {
    Game().m_park = std::make_unique<CPark>();
    // All the walls get a height, so that the one entry changed in a case is the only difference.
    for (int16_t& height : Game().m_park->m_wallHeights)
        height = 10;
    CPlayer& center = *Game().GetFielder(8);
    struct Case {
        const char* name;
        int defense;
        int wall;
        bool changed;
        Draws draws;
        Lines_ lines;
        Draws ranges;
    };
    // The robbed homer is told for a fielder rated 4 at a wall of 10 with the outcome changed. It
    // is not told for one rated 3 at the same wall, nor for one rated 5 at a wall of 11. The catch
    // over the shoulder is a path of its own: it has no leap and does not mention the hit taken
    // away, although the outcome flag is set.
    const Case cases[] = {
        {"a leap robs the homer",
         4,
         10,
         true,
         {1, 1, 1, 2, 2, 2, 1, 1},
         {"Center is at the track...", "he leaps...", "Man, he took a hit away from Bat!!", "WOW, HE HAS IT!",
          "He robbed Bat of a homer!!!", "That will make the highlight reel!"},
         {8, 2, 2, 2, 2, 2, 10, 2}},
        {"a leap by a fielder rated 3 robs nothing",
         3,
         10,
         false,
         {1, 1, 1, 2, 2, 2, 4},
         {"Center is at the track...", "he leaps...", "and a spectacular catch!",
          "That will make the highlight reel!"},
         {8, 2, 2, 2, 2, 2, 10}},
        {"a high wall robs nothing",
         5,
         11,
         false,
         {1, 1, 1, 2, 1, 1, 3},
         {"Center is at the track...", "he leaps...", "he makes a brilliant catch!"},
         {8, 2, 2, 2, 2, 2, 10}},
        {"over the shoulder ends the catch",
         5,
         10,
         true,
         {1, 2, 2, 1, 1, 1, 1, 1, 1, 1},
         {"he is at the wall...", "and he makes an over the shoulder catch!!", "Rusty Calloway style!",
          "Good hustle!"},
         {8, 2, 2, 2, 2, 2, 2, 2, 2, 10}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Ball(EV_AIR_OUT, 8, 3, 2);
        Game().m_airBallZone = 4;
        Game().m_ballDepth = 3;
        Game().m_outcomeChanged = k.changed ? 1 : 0;
        // The rating is looked up by the position played, so entry 8 belongs to the center
        // fielder. The wall is looked up by zone less one: zone 4 reads entry 3.
        center.m_defense[8] = static_cast<uint8_t>(k.defense);
        Game().m_park->m_wallHeights[3] = static_cast<int16_t>(k.wall);
        Script(k.draws);
        Announcer().SayCatch();
        EXPECT_EQ(Lines(), k.lines);
        EXPECT_EQ(Ranges(), k.ranges);
    }
}

TEST_F(BattedBallTest, TheCatchAwayFromTheWall) {
    struct Case {
        const char* name;
        int difficulty;
        int depth;
        Draws draws;
        Lines_ lines;
        Draws ranges;
    };
    // A routine catch takes one draw from 9, even at depth 3, and never reaches the wall lines.
    // The others start with a draw from 8. At depths 1 and 2 a coin for the slide follows, 1
    // meaning he slides; at depth 0 there is none. The last draw, from 10, adds "Good hustle!" on
    // a 1 and nothing on a 3 or 4.
    const Case cases[] = {
        {"routine", 0, 3, {9}, {"and he reaches up and puts it away."}, {9}},
        {"shallow and sliding",
         1,
         2,
         {5, 1, 1, 2, 3},
         {"he slides...", "and a spectacular catch!"},
         {8, 2, 2, 2, 10}},
        {"difficult: running catch",
         1,
         0,
         {5, 1, 1},
         {"he makes a nice running catch.", "Good hustle!"},
         {8, 2, 10}},
        {"difficult: a nice catch", 1, 1, {5, 2, 2, 1, 4}, {"a nice catch by Left!!"}, {8, 2, 2, 2, 10}},
        {"very difficult, shallow, no slide: the first draw",
         2,
         1,
         {6, 2, 1},
         {"he dives...", "ohhh, baby, what a catch!!", "Good hustle!"},
         {8, 2, 10}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Ball(EV_AIR_OUT, 7, 3, k.difficulty);
        Game().m_ballDepth = k.depth;
        // With the flag at 0 the line about a hit taken away from the batter stays out of these
        // cases.
        Game().m_outcomeChanged = 0;
        Script(k.draws);
        Announcer().SayCatch();
        EXPECT_EQ(Lines(), k.lines);
        EXPECT_EQ(Ranges(), k.ranges);
    }
}

TEST_F(BattedBallTest, AirOutsAtThePitcherAndTheInfieldersSkipTheStages) {
    struct Case {
        const char* name;
        int fielder;
        int kind;
        int difficulty;
        int zone;
        Draws draws;
        Lines_ lines;
        Draws ranges;
    };
    // A difficult ball begins with a draw from 2000, which an easy one does not have; the 2 drawn
    // here keeps the play on its ordinary path. At the pitcher the last draw, from 5, adds the
    // remark about dangerous balls on a 1 and nothing on a 3. None of these plays goes through the
    // pursuit or the catch stage, so no draw from 8 or 9 appears.
    const Case cases[] = {
        {"right at the pitcher",
         1,
         9,
         0,
         5,
         {1, 1, 2, 1},
         {"line drive...", "right at the pitcher...", "Mound just got the glove up to catch it.",
          "Nice reaction.", "These balls are really dangerous!"},
         {2, 2, 2, 5}},
        {"a difficult one at the pitcher",
         1,
         9,
         1,
         5,
         {2, 1, 1, 1, 3},
         {"line drive...", "right at the pitcher...", "it's right at Mound...", "and he grabbed it! WOW!",
          "Nice reaction."},
         {2000, 2, 2, 2, 5}},
        {"an infielder snares a liner",
         5,
         9,
         1,
         3,
         {2, 1, 1, 2, 1, 2, 2},
         {"line drive...", "between third and short...", "Corner reaches out...",
          "and he makes the catch, WOW!", "Good glovework!"},
         {2000, 2, 2, 2, 2, 10, 2}},
        {"a liner over the second baseman",
         4,
         9,
         0,
         7,
         {1, 2, 1, 1, 2, 2, 5},
         {"line drive...", "over the second baseman...", "Keystone jumps...", "and he makes the catch!"},
         {2, 2, 2, 2, 2, 2, 10}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        NewSequence();
        Ball(EV_AIR_OUT, k.fielder, k.kind, k.difficulty);
        Game().m_airBallZone = k.zone;
        Script(PitchAndSwing(k.draws));
        Announcer().NarrateAirOut();
        EXPECT_EQ(Lines(), PitchAndSwingLines(k.lines));
        EXPECT_EQ(Ranges(), PitchAndSwingRanges(k.ranges));
    }
}

TEST_F(BattedBallTest, TheBallOffThePitcherCreditsAnAssistOnlyInADisplayedGame) {
    // The ball comes in as kind 2 and the first draw, from 2000, is a 1. It goes off the pitcher
    // and on to the shortstop, who makes the catch.
    Ball(EV_AIR_OUT, 6, 2, 1);
    Script(PitchAndSwing({1, 1, 1, 1}));
    Announcer().NarrateAirOut();
    EXPECT_EQ(Lines(), PitchAndSwingLines({"line drive...", "it hits Mound!!", "it loops to Short...",
                                           "and he makes the catch!!! WOW!", "Holy Cow!!"}));
    EXPECT_EQ(Ranges(), PitchAndSwingRanges({2000, 2, 2, 5}));
    // Telling this play changes the game and not only the box: the kind becomes 9 and the pitcher
    // gets a fielding credit. Reordering the commentary, or leaving it out, would therefore change
    // the statistics.
    EXPECT_EQ(Game().m_battedBallKind, 9);
    const auto credits = m_statistics.OfKind(CStatisticsCall::FIELDER);
    ASSERT_EQ(credits.size(), 1u);
    EXPECT_EQ(credits[0].values, (Draws{1, 1, 0, 0, 0}));
    EXPECT_EQ(credits[0].player, Game().GetFielder(1));

    // Quick-simulated: no commentary, no draw, no assist.
    m_statistics.Clear();
    Game().m_quickSim = true;
    Ball(EV_AIR_OUT, 6, 2, 1);
    Script({});
    // An event code carries its kind in the ten-thousands, so this is an air out with all further
    // digits 0. In a quick game Announce returns before the narration, and the kind keeps its 2.
    Announcer().Announce(Game(), EV_AIR_OUT * 10000);
    EXPECT_TRUE(m_statistics.OfKind(CStatisticsCall::FIELDER).empty());
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Game().m_battedBallKind, 2);
}

// ---- Close plays and runners ----------------------------------------------------------------

TEST_F(BattedBallTest, TheCloseplayLines) {
    const Lines_ expected = {"close play...", "OHH, a very close play...", "here is a close call...",
                             "it'll be close...", "REAL close call..."};
    // The draw is the line's place in the list counted from 1, hence the - 1. A range of 5 without
    // a sixth line here, or the reverse, would read past the list or leave a line unreachable.
    for (int draw = 1; draw <= 5; ++draw) {
        Script({draw});
        Announcer().SayClosePlay();
        EXPECT_EQ(Lines(), (Lines_{expected[static_cast<std::size_t>(draw - 1)]}));
        EXPECT_EQ(Ranges(), (Draws{5}));
    }
}

TEST_F(BattedBallTest, EachRunnerMovingUpGetsHisOwnLineLeadRunnerFirst) {
    CPlayer& third = m_play.Batter(VISITORS, 5);
    CPlayer& second = m_play.Batter(VISITORS, 6);
    CPlayer& first = m_play.Batter(VISITORS, 7);
    third.SetNickname("");
    second.SetNickname("");
    first.SetNickname("");
    third.SetLastName("Third");
    second.SetLastName("Second");
    first.SetLastName("First");
    NewSequence();
    // Two numbers for each runner: a first draw above 1 is followed by a second, and 2 then 3
    // gives the last name.
    Script({2, 3, 2, 3, 2, 3});
    // The event code does not say who is running, so the runner has to be set before each
    // Announce. The thousands digit is the base he leaves: 3 scores, 2 goes to third, 1 goes to
    // second.
    Game().m_movingRunner = &third;
    Announcer().Announce(Game(), 133000);
    Game().m_movingRunner = &second;
    Announcer().Announce(Game(), 132000);
    Game().m_movingRunner = &first;
    Announcer().Announce(Game(), 131000);
    EXPECT_EQ(Lines(), (Lines_{"Third scores.", "Second goes to third.", "First goes to second."}));
    // The three lines stand in the box together, so a later runner's event does not clear what an
    // earlier one said.
    EXPECT_EQ(Game().m_pbpLines.size(), 3u);
    // Any other base says nothing and draws nothing.
    Script({});
    Announcer().Announce(Game(), 134000);
    Announcer().Announce(Game(), 130000);
    EXPECT_TRUE(Lines().empty());
    // The record was not read in between, so it covers all five events: six draws for the three
    // runners and none for the digits 4 and 0.
    EXPECT_EQ(Ranges(), (Draws{10, 10, 10, 10, 10, 10}));
}

TEST_F(BattedBallTest, APitchoutWithNobodyRunning) {
    Game().m_pitchingStrategy = STRAT_PITCH_OUT;
    NewSequence();
    Script({2, 1, 2, 1, 4, 3});
    Announcer().Announce(Game(), 710000);
    EXPECT_EQ(Lines(), (Lines_{"The 0 and 0 pitch...", "it's a pitchout!", "Nobody took off."}));
    // The last number of the script, 3, is drawn from 4 and picks "Nobody took off."; checking the
    // range shows that it went to that line and not to an earlier step.
    EXPECT_EQ(Ranges().back(), 4);
}

} // namespace

// ---- A whole displayed game ------------------------------------------------------------------

namespace {
// Looks for a part of a line, because the names in front of the wording are not known in a game
// that is not scripted.
bool Has(const Lines_& lines, const std::string& piece) {
    return std::any_of(lines.begin(), lines.end(),
                       [&piece](const std::string& line) { return line.find(piece) != std::string::npos; });
}
} // namespace

TEST(DisplayedGameCommentaryTest, AirOutsAndRunnersMovingUpAreToldFromTheEnginesFields) {
    CDisplayOptions options;
    options.graphicsIni = "fullscreen mode,no\n";
    CHeadlessDisplay display(options);
    ASSERT_EQ(display.Open(), 0);
    // Space keys are queued ahead for the places where the game waits for a key, since nobody
    // presses one while Play runs.
    for (int i = 0; i < 1500; ++i)
        headless::Key(VK_SPACE);
    // The league comes before the first use of g_league, and the recorders before the game. Locals
    // are destroyed in reverse order, so the game goes first, while the league, the screen and the
    // announcer still exist.
    CEngineLeague league = LaidOutEngineLeague();
    g_league->m_pbpSpeed = 5;
    CRecordingLeagueUi ui;
    CRecordingStatistics statistics;
    CScriptedGameScreen screen;
    CLineRecordingAnnouncer announcer;
    // The draws are not scripted here; the fixed seed makes the same game come out on each run.
    SeedRandom(11);
    CLeagueStep gameStep(GameStepMessage());
    CGame game(CEngineLeague::HOME_TEAM, CEngineLeague::VISITING_TEAM, false, false, 7);
    ASSERT_TRUE(game.m_ready);
    game.Play();
    ASSERT_TRUE(game.m_gameOver);
    // Taken after Play has returned, so the list holds the lines of the whole game.
    const Lines_ lines = announcer.TakeLines();
    // A routine or difficult catch ends most air outs; runners moving up are named.
    const bool caught =
        Has(lines, "he puts it away.") || Has(lines, "and he makes the catch.") || Has(lines, "he has it.") ||
        Has(lines, "and he grabs it.") || Has(lines, "and he has it.") || Has(lines, "he makes the catch.") ||
        Has(lines, "and he pulls it down.") || Has(lines, "and he reaches up and puts it away.");
    EXPECT_TRUE(caught);
    // One runner line of any of the three forms is enough, as the test does not fix which advances
    // this game has.
    EXPECT_TRUE(Has(lines, " goes to second.") || Has(lines, " goes to third.") || Has(lines, " scores."));
    for (const std::string& line : lines) {
        // rfind with position 0 tests only the start of the line. A line that starts with " goes
        // to" has an empty name in front, which would mean that the runner was not set when the
        // event was announced.
        EXPECT_NE(line.rfind(" goes to", 0), 0u) << "a runner moving up is always named";
        EXPECT_NE(line, " scores.");
    }
}
