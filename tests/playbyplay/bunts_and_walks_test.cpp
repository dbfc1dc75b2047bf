// Bunts, the squeeze and the missed hit-and-run; ball four and the other free passes, wild
// pitches, passed balls and the ground ball that hits a runner. Each case scripts the draws
// through the announcer and checks the lines said, the n of the draws and the play fields a
// bunt narration leaves behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/DisplayedGame.h"
#include "engine/GameInStep.h"
#include "league/GameCodes.h"
#include "league/League.h"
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

// Takes the first list by value, so the append works on a private copy and shared constants such
// as PITCH stay unchanged. Calls nest left to right, and their order is the order in which the
// announcer uses up the draws.
Draws Join(Draws first, const Draws& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// "The 0 and 0 pitch..." with nobody out (the outs line's coin comes up false).
const Draws PITCH = {2, 1, 2, 1, 4};
// The n asked for by each of the five draws in PITCH, position by position. A test that compares
// Ranges() puts this in front of its own ranges, so a draw added, dropped or moved in the pitch
// narration shows up even when the spoken lines stay the same.
const Draws PITCH_RANGES = {2, 2, 2, 2, 16};
const char* const PITCH_LINE = "The 0 and 0 pitch...";

// Fixture with a fixed cast whose surnames tell what they play or where they stand: Mask catches,
// Corner plays third, Ed Second is the runner on second. In an expected line such as "Second gets
// to third on the play." the first word is therefore a player and the last a base. The default
// state is nobody out and the bases full; tests that need something else call SetBases first.
class BuntsAndWalksTest : public PbpFixture {
protected:
    // The body can use m_first, m_second and m_third although they are declared further down,
    // because member initializers run after the base class is built and before the constructor
    // body.
    BuntsAndWalksTest() {
        static const char* const names[9][2] = {{"Pete", "Mound"},   {"Carl", "Mask"},  {"Bill", "Bag"},
                                                {"Sid", "Keystone"}, {"Tom", "Corner"}, {"Sal", "Short"},
                                                {"Lou", "Left"},     {"Cy", "Center"},  {"Ray", "Right"}};
        // Positions count from 1 and the name table from 0, so position 2 reads row 1, Carl Mask.
        for (int position = 1; position <= 9; ++position)
            Name(*Game().GetFielder(position), names[position - 1][0], names[position - 1][1]);
        // The pitcher is the same object as fielder 1, so he is already named Pete Mound and a
        // change through m_pitcher is also a change to that fielder.
        Game().m_pitcher = Game().GetFielder(1);
        Game().m_pitcher->m_introduced = 1;
        Name(*Game().m_batter, "Joe", "Bat");
        Game().m_batter->m_gameBatting.m_plateAppearances = 1;
        Name(m_third, "Ike", "Third");
        Name(m_second, "Ed", "Second");
        Name(m_first, "Al", "First");
        Game().m_outs = 0;
        // The order is first, second, third, the reverse of the order in which the three members
        // are declared.
        m_play.SetBases(&m_first, &m_second, &m_third);
    }

    // Clears the nickname as well, so the expected lines need to cover only the first and last
    // name.
    static void Name(CPlayer& player, const char* first, const char* last) {
        player.SetFirstName(first);
        player.SetLastName(last);
        player.SetNickname("");
    }

    // Runs one event code from a fresh sequence. The draws must be scripted before Announce, which
    // consumes them, and the lines are collected after it. Play fields are not reset here: what
    // one call leaves in Game() is still there for the next call in the same test, and for the
    // field checks after it.
    Lines_ Tell(int code, const Draws& draws) {
        NewSequence();
        Script(draws);
        Announcer().Announce(Game(), code);
        return Lines();
    }

    // References into the play held by the base fixture, not copies, so SetBases receives the
    // addresses of the visitors' own players. The numbers are the second argument of Batter, 5 for
    // the runner on third down to 7 for the runner on first.
    CPlayer& m_third = m_play.Batter(VISITORS, 5);
    CPlayer& m_second = m_play.Batter(VISITORS, 6);
    CPlayer& m_first = m_play.Batter(VISITORS, 7);
};

// ---- Bunts ----------------------------------------------------------------------------------

TEST_F(BuntsAndWalksTest, TheBuntRollsWhereItsFielderTakesIt) {
    // One row per corner infielder and difficulty. A difficult bunt hugs the line (direction 9 for
    // first, 1 for third) and an easy one goes at the fielder (8 and 2). The chance draws differ
    // in length too: two for a difficult play, one for an easy one.
    struct Case {
        int fielder;
        int difficulty;
        int direction;
        const char* directionLine;
        Draws chance; // the chance line's draws
        const char* chanceLine;
    };
    const Case cases[] = {
        {3, 1, 9, "down the first-base line...", {1, 1}, "a difficult task for Bill Bag..."},
        {3, 0, 8, "to first...", {4}, "easy play for Bill Bag..."},
        {5, 1, 1, "down the third-base line...", {1, 1}, "a difficult task for Tom Corner..."},
        {5, 0, 2, "to third...", {4}, "easy play for Tom Corner..."},
    };
    for (const Case& c : cases) {
        // Packs both inputs into one number for a failure message: 31 is fielder 3 on a difficult
        // play, 50 is fielder 5 on an easy one.
        SCOPED_TRACE(c.fielder * 10 + c.difficulty);
        Game().m_eventKind = EV_SACRIFICE_BUNT;
        Game().m_ballFielder = c.fielder;
        Game().m_playDifficulty = c.difficulty;
        // Starts from a value other than 9, so the check at the end of the loop proves that the
        // set-up itself wrote the 9.
        Game().m_battedBallKind = 2;
        // This flag is global and would carry over from the previous row, so it is cleared before
        // each narration.
        g_heldPhraseSet = false;
        Script(Join(Join(PITCH, {1, 1, 1, 1, 2}), c.chance));
        // Calls the set-up directly instead of going through Announce, so the lines end with the
        // fielder's chance and no outcome follows.
        Announcer().NarrateBuntSetUp(0);
        EXPECT_EQ(Lines(), (Lines_{PITCH_LINE, "Bat will lay one down...", "he bunts it...", c.directionLine,
                                   c.chanceLine}));
        EXPECT_EQ(Game().m_groundBallDirection, c.direction);
        EXPECT_EQ(Game().m_battedBallKind, 9);
    }
    // Any other fielder leaves the direction as it was.
    Game().m_ballFielder = 4;
    Game().m_playDifficulty = 0;
    // A value that no row above produces. If the set-up wrote a direction for fielder 4, the 7
    // would be gone at the end.
    Game().m_groundBallDirection = 7;
    Script(Join(PITCH, {3, 2, 2, 1, 2, 2, 6}));
    Announcer().NarrateBuntSetUp(1);
    EXPECT_EQ(Lines(), (Lines_{PITCH_LINE, "Bat tries to bunt his way on...", "he puts it in play...",
                               "to the hole in right...", "2B Keystone should make the play..."}));
    EXPECT_EQ(Game().m_groundBallDirection, 7);
}

TEST_F(BuntsAndWalksTest, SqueezePlays) {
    Game().m_ballFielder = 2;
    // Position 3 is the first baseman, yet the expected lines have Mask taking the throw at the
    // plate. The squeeze names the catcher whatever receiver was set beforehand.
    Game().m_throwReceiver = 3;
    // The squeeze opens with its three lines whatever the draw.
    EXPECT_EQ(Tell(350000, Join(PITCH, {2, 1, 1, 2, 3, 1, 1, 3, 1, 1, 2})),
              (Lines_{PITCH_LINE, "the squeeze-play is on...", "Third is going home...",
                      "Bat opens to bunt...", "he bunts it...", "in front of the plate...",
                      "no problem for Carl Mask...", "he has it...", "he throws home...", "Mask takes it...",
                      "the slide...", "the tag...", "close play...", "Safe!!", "What a play!!", "WOW!"}));
    // Eleven ranges for the eleven draws scripted after the pitch. They pin the order in which the
    // phrases are chosen as well as the wording.
    EXPECT_EQ(Ranges(), Join(PITCH_RANGES, {3, 2, 2, 2, 6, 5, 2, 8, 2, 5, 5}));
    EXPECT_EQ(Game().m_battedBallKind, 9);
    EXPECT_EQ(Game().m_groundBallDirection, 5);
    // The safe squeeze leaves difficulty 1 and makes no draw ahead of the pitch. The out below
    // does make one: a leading 2 leaves difficulty 0 and a leading 1 brings in the close call.
    EXPECT_EQ(Game().m_playDifficulty, 1);
    EXPECT_EQ(Game().m_throwTarget, 4);

    // Out at home on a routine play: no close-play line, and "not even close".
    EXPECT_EQ(Tell(350001, Join(Join({2}, PITCH), {1, 2, 1, 2, 1, 2, 1, 2})),
              (Lines_{PITCH_LINE, "the squeeze-play is on...", "Third is going home...",
                      "Bat opens to bunt...", "he puts it in play...", "in front of the plate...",
                      "easy play for Carl Mask...", "he fields it...", "he is going home with it...",
                      "Mask takes it...", "the slide...", "the tag...", "OUT!!", "It wasn`t even close."}));
    EXPECT_EQ(Game().m_playDifficulty, 0);
    // On a difficult play the close call comes before the out.
    const Lines_ difficult = Tell(350001, Join(Join({1}, PITCH), {1, 2, 1, 2, 1, 1, 2, 1, 2, 4}));
    // Only the last two lines are compared, since the opening of the squeeze is already checked in
    // full above.
    EXPECT_EQ(Lines_(difficult.end() - 2, difficult.end()), (Lines_{"it'll be close...", "OUT!!"}));

    // The missed squeeze has no pitch and no set-up.
    EXPECT_EQ(Tell(350002, {4}),
              (Lines_{"Third is going for home...", "the batter tries to lay one down...",
                      "but he misses it...", "Mask tags the runner...", "OUT!!", "What a play!!",
                      "The squeeze didn't work this time!", "Unbelievable!"}));
}

TEST_F(BuntsAndWalksTest, TheLeadRunnerForcedAtThirdHasNoTagAndTheTrailerMovesUp) {
    Game().m_ballFielder = 5;
    // Set to 1 here, while the check after the first narration expects 0, so the narration itself
    // changes it. The two calls that follow start from that 0.
    Game().m_playDifficulty = 1;
    EXPECT_EQ(Tell(330002, Join(PITCH, {3, 2, 2, 1, 2, 3, 3, 2, 3, 2, 2, 2, 1, 2, 1})),
              (Lines_{PITCH_LINE, "the sacrifice is on...", "he puts it in play...", "to the left side...",
                      "no problem for Tom Corner...", "Corner charges it...", "he picks it up...",
                      "hard throw to third...", "IN time! Good play.",
                      "Bat failed to move the lead-runner over to thrid.", "Nevertheless he`s safe at first.",
                      "First goes over to second."}));
    EXPECT_EQ(Game().m_playDifficulty, 0);
    EXPECT_EQ(Game().m_throwTarget, 3);
    // The tag play at third, then the force at second, both with the shortstop there.
    const Draws setUp = Join(PITCH, {3, 2, 2, 1, 2, 3, 3, 2, 3, 2});
    EXPECT_EQ(Tell(330001, Join(setUp, {1, 1, 1, 2, 1, 2})),
              (Lines_{PITCH_LINE, "the sacrifice is on...", "he puts it in play...", "to the left side...",
                      "no problem for Tom Corner...", "Corner charges it...", "he picks it up...",
                      "he fires to third...", "Short is there...", "the tag...", "close play...",
                      "He`s out! Good throw.", "Bat failed to bunt Second to third."}));
    EXPECT_EQ(Tell(330000, Join(setUp, {2, 2, 1, 2, 1})),
              (Lines_{PITCH_LINE, "the sacrifice is on...", "he puts it in play...", "to the left side...",
                      "no problem for Tom Corner...", "Corner charges it...", "he picks it up...",
                      "hard throw to second...", "Short is there...", "OUT! Good play.",
                      "Bat failed to move him over to second.", "Nevertheless he`s safe at first."}));
}

TEST_F(BuntsAndWalksTest, ABuntSingleNamesTheRunnerFromSecondFirst) {
    Game().m_ballFielder = 2;
    Game().m_throwReceiver = 3;
    const Lines_ single = {PITCH_LINE,
                           "Bat will lay one down...",
                           "he bunts it...",
                           "in front of the plate...",
                           "no problem for Carl Mask...",
                           "he fields it...",
                           "fires the ball to first...",
                           "close play...",
                           "He is SAFE!!",
                           "Outstanding bunt!"};
    // Ends at the "Outstanding bunt!" line. The sacrifice code adds two draws, one for each runner
    // line, with the runner from second told before the one from first.
    const Draws draws = Join(PITCH, {1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1});
    Lines_ expected = single;
    expected.emplace_back("Second gets to third on the play.");
    expected.emplace_back("First moves along to second.");
    EXPECT_EQ(Tell(320012, Join(draws, {2, 1})), expected);
    // The bunt for a hit is the same single.
    expected = single;
    expected[1] = "Bat will lay one down...";
    // The same draws under the other code, with the bases still full, must give the single without
    // any line about the runners.
    EXPECT_EQ(Tell(340000, draws), expected);
    EXPECT_EQ(Game().m_throwTarget, 3);
}

TEST_F(BuntsAndWalksTest, TheBuntFoulStrikeout) {
    Game().m_playDifficulty = 0;
    // Position 8 has no part in this play. The commentary has to replace it with 5 or 3, depending
    // on which line the ball follows.
    Game().m_ballFielder = 8;
    // Along the third-base line, watched foul: the fields stay as the commentary set them.
    EXPECT_EQ(Tell(720000, Join(PITCH, {2, 6, 1, 1, 1, 2, 1, 5, 2, 1, 2, 3, 2})),
              (Lines_{PITCH_LINE, "Bat opens to bunt...", "down the third-base line...",
                      "routine chance for Tom Corner...", "Corner let's it roll into foul ground...",
                      "Score it a K!"}));
    // The draw out of 10 decides how much is told: 5 gives the short foul line in the last case,
    // while 6 and 10 give the full roll along the line. The draw out of 10000 is the one that
    // picks the fielder who blows.
    EXPECT_EQ(Ranges(), Join(PITCH_RANGES, {2, 10, 2, 2, 2, 2, 6, 10000, 2, 2, 10, 10, 2}));
    EXPECT_EQ(Game().m_battedBallKind, 9);
    // Direction 1 is the third-base line, here with difficulty 0. The ordinary bunt set-up gives
    // direction 2 for that same fielder and difficulty.
    EXPECT_EQ(Game().m_groundBallDirection, 1);
    EXPECT_EQ(Game().m_ballFielder, 5);
    EXPECT_EQ(Game().m_playDifficulty, 0);
    // Only the draw of 2 blows it foul.
    EXPECT_EQ(Tell(720000, Join(PITCH, {1, 10, 2, 1, 1, 2, 1, 2, 2, 3, 1})),
              (Lines_{PITCH_LINE, "Bat will lay one down...", "down the first-base line...",
                      "routine chance for Bill Bag...", "it's rolling on the line...",
                      "what's that?! Bag gets on his knees...", "AND HE BLOWS IT FOUL!!!",
                      "What a bizarre play!", "That's a strikeout!"}));
    EXPECT_EQ(Game().m_groundBallDirection, 9);
    EXPECT_EQ(Game().m_ballFielder, 3);
    EXPECT_EQ(Tell(720000, Join(PITCH, {1, 5, 3, 1})),
              (Lines_{PITCH_LINE, "Bat will lay one down...", "it's bunted foul down the first base line...",
                      "That's a strikeout!"}));
}

TEST_F(BuntsAndWalksTest, TwoFouledBuntsAndTheMissedHitAndRun) {
    EXPECT_EQ(Tell(410000, {1, 2, 3}),
              (Lines_{"Bat wasn't able to put the ball in play.", "Two strikes on the batter..."}));
    EXPECT_EQ(Tell(410000, {2, 1}), (Lines_{"Joe fouled off two bunt attempts..."}));
    // The pitch draws are enough, because the lines after the pitch are fixed. The runner on third
    // is the one caught.
    EXPECT_EQ(Tell(360000, PITCH), (Lines_{PITCH_LINE, "Bat swings and misses!", "Third is a dead duck...",
                                           "Mask tags him for the out! Weird play."}));
}

// ---- Walks and pitches that get away ---------------------------------------------------------

TEST_F(BuntsAndWalksTest, WhereBallFourWent) {
    m_play.SetBases(&m_first, nullptr, nullptr); // no leadoff walk
    struct Case {
        Draws location;
        Lines_ lines;
    };
    // The second draws sit next to each other in pairs, 19 against 20 and 30 against 31, so that
    // neighbouring values give different lines. First draws 8 and 9 do the same, and a first draw
    // of 15 brings the checked swing, which adds a line for the umpire's call.
    const Case cases[] = {
        {{1, 19, 1}, {"off the outside corner..."}},
        {{8, 20, 2}, {"it`s way outside..."}},
        {{3, 100, 3}, {"the pitch is too high..."}},
        {{9, 30, 1}, {"he just misses the outside corner..."}},
        {{14, 31, 2}, {"Mound missed outside..."}},
        {{12, 100, 1}, {"he missed inside..."}},
        {{15, 4, 1}, {"Joe tries to hold up...", "and the ump says he held up in time."}},
        {{15, 1, 3}, {"he checks his swing...", "and the ump calls a ball."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.front());
        Lines_ expected = {PITCH_LINE};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        expected.emplace_back("That is ball four.");
        expected.emplace_back("Bat takes his base.");
        // Of the two closing draws, 1 says "That is ball four." and 4 picks "takes his base". The
        // other walk tests use 2 for the first of them, which leaves the ball four line out.
        EXPECT_EQ(Tell(10000, Join(Join(PITCH, c.location), {1, 4})), expected);
    }
}

TEST_F(BuntsAndWalksTest, TheLeadoffWalk) {
    m_play.SetBases(nullptr, nullptr, nullptr);
    // The script for an ordinary walk, without introduction draws. It is used only after a run has
    // been put on the board below.
    const Draws draws = Join(PITCH, {1, 50, 1, 2, 3});
    // The leadoff man is introduced first: "At bat..." turned into the leadoff line, then
    // his position in its short form.
    const Draws introduction = {2, 2, 2, 1};
    Game().m_teams[VISITORS]->SetName("Owls");
    // One draw shorter than PITCH. The ranges checked below show why: a single draw comes before
    // the introduction and the remaining four after it, so the usual five are split around it.
    const Draws firstPitch = {2, 2, 1, 4};
    EXPECT_EQ(Tell(10000, Join(Join(Join({2}, introduction), firstPitch), {1, 50, 1, 2, 3, 1})),
              (Lines_{"The leadoff batter for Owls...", "C Joe Bat.", PITCH_LINE, "way inside...",
                      "Bat takes a leadoff-walk."}));
    // The walk's usual draws, out of 2 and out of 6, are still made. One more draw out of 2 then
    // picks the leadoff wording, where 1 gives "Bat takes a leadoff-walk." and 2 gives "A
    // leadoff-walk for Bat."
    EXPECT_EQ(Ranges(), Join(Join({2, 6, 2, 2, 2}, {2, 2, 2, 16}), {15, 100, 3, 2, 6, 2}));
    // After a solo home run in the inning it is an ordinary walk.
    Game().m_runsByInning[Game().InningRow()][VISITORS] = 1;
    EXPECT_EQ(Tell(10000, draws), (Lines_{PITCH_LINE, "way inside...", "Mound walks the batter."}));
    // An inning past the table reads its last row.
    Game().m_inning = 60;
    // The row is looked up again after the inning has changed, and set to 0 so that the batter
    // counts as the leadoff man once more.
    Game().m_runsByInning[Game().InningRow()][VISITORS] = 0;
    EXPECT_EQ(Tell(10000, Join(Join(Join({2}, introduction), firstPitch), {1, 50, 1, 2, 3, 2, 2, 3})),
              (Lines_{"The leadoff batter for Owls...", "C Joe Bat.", PITCH_LINE, "way inside...",
                      "A leadoff-walk for Bat."}));
}

TEST_F(BuntsAndWalksTest, ThePitchersWalkCountCountsThisWalk) {
    m_play.SetBases(&m_first, nullptr, nullptr);
    const Draws walk = Join(PITCH, {1, 1, 1, 2, 1});
    struct Case {
        int before;
        Draws draws;
        Lines_ remark;
    };
    // The field holds the walks before this one, and the remark says one more: 5 gives "walked 6
    // today". With 4 no draw is scripted. From 5 a first draw of 2 keeps him quiet, but at 7 the
    // same 2 still lets the remark through.
    const Case cases[] = {
        {4, {}, {}},
        {5, {2}, {}},
        {5, {1, 1}, {"Pete Mound has walked 6 today."}},
        {6, {1, 2}, {"That`s BB number 7 for Pete."}},
        {7, {2, 3, 2, 3}, {"Mound has walked 8 men today."}},
        {9, {1, 1, 1}, {"Pete Mound has walked 10 today.", "Holy Cow!!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // Set afresh for each row, so no row depends on the count the previous one left.
        Game().m_pitcher->m_gamePitching.m_walks = static_cast<uint8_t>(c.before);
        Lines_ expected = {PITCH_LINE, "off the outside corner...", "Mound lost him."};
        expected.insert(expected.end(), c.remark.begin(), c.remark.end());
        EXPECT_EQ(Tell(10000, Join(walk, c.draws)), expected);
    }
}

TEST_F(BuntsAndWalksTest, TheOtherFreePasses) {
    // With 9 walks behind him an ordinary tenth walk could bring the count remark, so its absence
    // from the lines below means something.
    Game().m_pitcher->m_gamePitching.m_walks = 9;
    // The intentional walk: no pitch, no ball four and no count remark.
    const Lines_ intentional = Tell(10001, {3});
    // The apostrophe is the single byte B4, written as an escape. The escape ends at the t, which
    // is not a hex digit; a letter from a to f in that place would be read as part of the number.
    EXPECT_EQ(intentional,
              (Lines_{"Looks like as if Bat won\xB4t get a chance to swing...", "Intentional walk."}));
    EXPECT_NE(intentional.front().find('\xB4'), std::string::npos);
    // The braces make a list with one element, the range 3, not a list of three draws.
    EXPECT_EQ(Ranges(), (Draws{3}));
    EXPECT_EQ(Tell(10001, {1, 2, 3}), (Lines_{"They will not pitch to Bat...", "Intentional walk."}));
    EXPECT_EQ(Tell(10001, {2}), (Lines_{"They are putting Bat on...", "Intentional walk."}));

    EXPECT_EQ(Tell(10002, Join(PITCH, {2})),
              (Lines_{PITCH_LINE, "it got a piece of him!!", "Bat trots down to first."}));
    EXPECT_EQ(Tell(10003, Join(PITCH, {2, 1})),
              (Lines_{PITCH_LINE, "swung on...", "Fouled off...", "wait a minute, the ump signals...",
                      "Catchers interference. WOW, that is a rare play."}));
}

TEST_F(BuntsAndWalksTest, WildPitchesAndPassedBalls) {
    // Behind the batter replaces only the location line.
    EXPECT_EQ(Tell(370000, Join(PITCH, {3, 1, 1, 2, 2})),
              (Lines_{PITCH_LINE, "MAN, he throws it behind the batter...", "Mask had no chance to get it...",
                      "it bounces to the screen...", "a wild pitch by Mound."}));
    // The draw out of 100 decides the pitch behind the batter: 1 brings it, while 2 in the
    // thin-air case below leaves the usual location line.
    EXPECT_EQ(Ranges(), Join(PITCH_RANGES, {7, 100, 2, 2, 2}));
    EXPECT_EQ(Tell(370000, Join(PITCH, {4, 50, 2, 2, 1, 1})),
              (Lines_{PITCH_LINE, "it`s WAY too high...", "Mask couldn`t get it...",
                      "it rolls to the backstop...", "score it a wild pitch."}));
    EXPECT_EQ(Tell(370000, Join(PITCH, {7, 2, 1, 1, 1})),
              (Lines_{PITCH_LINE, "he tosses it into thin air...", "Mask had no chance to get it...",
                      "it rolls to the backstop...", "score it a wild pitch."}));
    // One draw shorter than the wild pitch from the same location: the draw for a pitch behind the
    // batter is missing. The blame goes to the catcher instead of the pitcher.
    EXPECT_EQ(Tell(380000, Join(PITCH, {3, 2, 1, 2})),
              (Lines_{PITCH_LINE, "it`s low...", "Mask couldn`t come up with it...",
                      "it rolls to the backstop...", "a passed ball by Mask."}));
}

TEST_F(BuntsAndWalksTest, TheBattedBallHitsARunner) {
    Game().m_ballFielder = 6;
    Game().m_battedBallKind = 7;
    Game().m_groundBallDirection = 4;
    Game().m_playDifficulty = 0;
    EXPECT_EQ(Tell(190000, Join(PITCH, {2, 1, 1, 1, 1, 2, 1, 2, 1, 3})),
              (Lines_{PITCH_LINE, "swung on...", "hot smash on the ground to short...",
                      "routine chance for Sal Short...", "and it hits Second!!",
                      "Ed Second is OUT! Rare play!", "My, oh my!"}));
    // The third draw after the pitch is 2 here and 1 above. It splits the smash and its direction
    // into two lines instead of one. This code rules out the runner from first, the one above the
    // runner from second.
    EXPECT_EQ(Tell(190001, Join(PITCH, {2, 1, 2, 1, 1, 2, 1, 1, 2, 1})),
              (Lines_{PITCH_LINE, "swung on...", "hot smash on the ground...", "to short...",
                      "routine chance for Sal Short...", "and it hits the runner!!",
                      "So Al First is ruled out!", "Holy Cow!!"}));
}

} // namespace

// ---- A whole displayed game ------------------------------------------------------------------

TEST(DisplayedGameWalksTest, EveryBallFourEndsInItsWalkLine) {
    // Plays a full game under a fixed seed and checks a rule on the lines, not exact text, because
    // no draws are scripted here.
    CDisplayOptions options;
    options.graphicsIni = "fullscreen mode,no\n";
    CHeadlessDisplay display(options);
    ASSERT_EQ(display.Open(), 0);
    // The key presses are queued up front, because the test body gets no turn again until Play
    // returns.
    for (int i = 0; i < 1500; ++i)
        headless::Key(VK_SPACE);
    CEngineLeague league = LaidOutEngineLeague();
    g_league->m_pbpSpeed = 5;
    // Nothing below refers to ui, statistics or screen, and none of them is passed to the game.
    // They matter through their constructors and lifetimes, so they must stay named locals
    // declared before it. Locals are destroyed in reverse order, so the game goes first and these
    // objects outlive it.
    CRecordingLeagueUi ui;
    CRecordingStatistics statistics;
    CScriptedGameScreen screen;
    CLineRecordingAnnouncer announcer;
    // Seeded before the game is constructed, so draws made during construction repeat from run to
    // run as well.
    SeedRandom(11);
    CLeagueStep gameStep(GameStepMessage());
    CGame game(CEngineLeague::HOME_TEAM, CEngineLeague::VISITING_TEAM, false, false, 7);
    ASSERT_TRUE(game.m_ready);
    game.Play();
    ASSERT_TRUE(game.m_gameOver);
    const std::vector<std::string> lines = announcer.TakeLines();
    // Most walk lines begin with a name, so they are known by their ending. The size test asks for
    // at least one character ahead of it, and a bare " lost him." does not count. The one wording
    // that ends with the name is matched by its beginning.
    const auto isWalkLine = [](const std::string& line) {
        for (const char* end : {" lost him.", " walks him.", " walks the batter.", " takes his base.",
                                " takes the walk.", " trots down to first.", " takes a leadoff-walk."})
            if (line.size() > std::string(end).size() && line.ends_with(end))
                return true;
        return line.starts_with("A leadoff-walk for ");
    };
    const auto walks = std::count_if(lines.begin(), lines.end(), isWalkLine);
    // If the seeded game had no walk, the loop below could pass without having checked anything.
    EXPECT_GT(walks, 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "That is ball four.") {
            // This has to be an ASSERT: it leaves the test when the ball four line is the last
            // one, before lines[i + 1] is read past the end.
            ASSERT_LT(i + 1, lines.size());
            EXPECT_TRUE(isWalkLine(lines[i + 1])) << lines[i + 1];
        }
    }
}
