// Bunts, the squeeze and the missed hit-and-run. A bunt in play is told with the ground-ball
// stages: the narration aims the ball from the fielder who takes it, makes it a bunt (kind
// 9) and sets the play's difficulty and throw target before the stages read them; the
// values stay until the engine or a later narration sets them again.
#include <array>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/Phrases.h"

using phrases::Cascade;
using phrases::Last;
using phrases::Pick;
using phrases::tagplay::THE_SLIDE;
using phrases::tagplay::THE_TAG;

namespace {
constexpr int BUNT_KIND = 9;
// Throw targets have their own numbering, in which first base is 3, so a base number cannot be
// passed in their place.
constexpr int FIRST_BASE = 3; // throw targets
constexpr int HOME_PLATE = 4;
constexpr int SACRIFICE = 0;
constexpr int BUNT_FOR_HIT = 1;
// Unlike the other two types, this one overrides the random wording in NarrateBuntSetUp.
constexpr int SQUEEZE = 2;

// ---- NarrateBuntSetUp ----
constexpr const char* WILL_LAY_ONE_DOWN = " will lay one down...";
constexpr const char* OPENS_TO_BUNT = " opens to bunt...";
constexpr const char* SACRIFICE_IS_ON = "the sacrifice is on...";
constexpr const char* BUNTS_HIS_WAY_ON = " tries to bunt his way on...";
constexpr const char* SQUEEZE_IS_ON = "the squeeze-play is on...";
constexpr const char* GOING_HOME = " is going home...";
constexpr std::array<const char*, 2> PUTS_IT_IN_PLAY = {"he bunts it...", "he puts it in play..."};

// ---- NarrateSacrificeBunt / NarrateBuntForHit ----
constexpr std::array<const char*, 2> BUNT_SAFE = {"SAFE!!", "He is SAFE!!"};
constexpr std::array<const char*, 2> GOOD_BUNT = {"Outstanding bunt!", "Excellent bunt!"};
constexpr std::array<const char*, 2> TO_THIRD = {" advances to third.", " gets to third on the play."};
constexpr std::array<const char*, 2> TO_SECOND = {" moves along to second.", " goes to second."};

// ---- NarrateBuntLeadRunnerOut ----
struct CLeadRunnerTexts {
    std::array<const char*, 2> throws;
    std::array<const char*, 2> call;
};
// Row 0 is the play at second and row 1 the play at third. Both third-base cases, tag and force,
// share row 1.
constexpr std::array<CLeadRunnerTexts, 2> LEAD_RUNNER_TEXTS = {{
    {{"he fires to second...", "hard throw to second..."}, {"OUT! Good play.", "He`s out! Good throw."}},
    {{"he fires to third...", "hard throw to third..."}, {"IN time! Good play.", "He`s out! Good throw."}},
}};
constexpr const char* IS_THERE = " is there...";
constexpr std::array<const char*, 2> FAILED_AT_SECOND = {" failed to bunt him along.",
                                                         " failed to move him over to second."};
// The first two entries are the halves of one sentence around the runner's name, while the third
// is complete after the batter's. They are indexed directly, so their order is fixed.
constexpr std::array<const char*, 3> FAILED_AT_THIRD = {" failed to bunt ", " to third.",
                                                        " failed to move the lead-runner over to thrid."};
constexpr const char* SAFE_AT_FIRST = "Nevertheless he`s safe at first.";
constexpr const char* GOES_OVER_TO_SECOND = " goes over to second.";

// ---- NarrateSqueeze ----
constexpr const char* TAKES_IT = " takes it...";
constexpr const char* SQUEEZE_SAFE = "Safe!!";
constexpr const char* WHAT_A_PLAY = "What a play!!";
constexpr const char* SQUEEZE_OUT = "OUT!!";
constexpr const char* NOT_EVEN_CLOSE = "It wasn`t even close.";
// Told in order, with the out call and "What a play!!" between the fourth and fifth. The first and
// fourth follow a player's name.
constexpr std::array<const char*, 5> SQUEEZE_MISSED = {
    " is going for home...", "the batter tries to lay one down...", "but he misses it...",
    " tags the runner...", "The squeeze didn't work this time!"};

// ---- NarrateBuntFouledTwice ----
constexpr const char* NOT_IN_PLAY = " wasn't able to put the ball in play.";
constexpr const char* TWO_STRIKES = "Two strikes on the batter...";
constexpr const char* FOULED_TWO = " fouled off two bunt attempts...";

// ---- NarrateBuntFoulStrikeout ----
constexpr std::array<const char*, 5> FOUL_AT_ONCE = {
    "but he bunts it way foul to left...", "but he doesn't even get the bat on the ball...",
    "it's bunted foul down the first base line...", "it's bunted foul down the third base line...",
    "he tips it foul behind the batters box..."};
constexpr const char* ROLLING_ON_THE_LINE = "it's rolling on the line...";
constexpr const char* WHATS_THAT = "what's that?! ";
constexpr const char* ON_HIS_KNEES = " gets on his knees...";
constexpr const char* BLOWS_IT_FOUL = "AND HE BLOWS IT FOUL!!!";
constexpr const char* BIZARRE = "What a bizarre play!";
constexpr const char* ROLLS_FOUL = "but it rolls foul...";
constexpr const char* LETS_IT_ROLL = " let's it roll into foul ground...";
// Two halves around the fielder's name, not alternatives to choose from.
constexpr std::array<const char*, 2> WATCHES_IT = {"but ", " watches it roll foul."};
constexpr std::array<const char*, 2> STRIKEOUT = {"That's a strikeout!", "Score it a K!"};

// ---- NarrateHitAndRunMissed ----
constexpr const char* SWINGS_AND_MISSES = " swings and misses!";
constexpr const char* DEAD_DUCK = " is a dead duck...";
constexpr const char* TAGS_HIM = " tags him for the out! Weird play.";

} // namespace

// Tells the pitch, the batter's intent and where the ball rolls. The caller must set
// m_playDifficulty beforehand, because the direction depends on it, and set m_throwTarget before
// it asks for the fielding and throw.
void CAnnouncer::NarrateBuntSetUp(int buntType) {
    CGameState& game = Game();
    const std::string batter = Last(game.m_batter);
    NarratePitch();
    int k = RandomInt(3);
    // 4 lies outside the draw of 1 to 3, so the squeeze lines in the last branch are reached for a
    // squeeze alone.
    if (buntType == SQUEEZE)
        k = 4;
    if (k == 1) {
        SayLine(batter + WILL_LAY_ONE_DOWN);
    } else if (k == 2) {
        SayLine(batter + OPENS_TO_BUNT);
    } else if (k == 3) {
        SayLine(buntType == BUNT_FOR_HIT ? batter + BUNTS_HIS_WAY_ON : std::string(SACRIFICE_IS_ON));
    } else {
        SayLine(SQUEEZE_IS_ON);
        SayLine(Last(game.m_runnerOnThird) + GOING_HOME);
        SayLine(batter + OPENS_TO_BUNT);
    }
    SayLine(Cascade(PUTS_IT_IN_PLAY));

    // Where the bunt rolls, from the fielder who takes it.
    const bool difficult = game.m_playDifficulty == 1;
    switch (game.m_ballFielder) {
    case 1:
    case 2:
        game.m_groundBallDirection = 5;
        break;
    case 3:
        game.m_groundBallDirection = difficult ? 9 : 8;
        break;
    case 5:
        game.m_groundBallDirection = difficult ? 1 : 2;
        break;
    // For another fielder the direction keeps the value it already had.
    default:
        break;
    }
    game.m_battedBallKind = BUNT_KIND;
    SayGrounderDirection();
}

void CAnnouncer::SayBuntSingle(int buntType) {
    CGameState& game = Game();
    // Marked difficult before the set-up, so that a bunt to a corner infielder hugs the line and
    // the safe call fits.
    game.m_playDifficulty = 1;
    NarrateBuntSetUp(buntType);
    game.m_throwTarget = FIRST_BASE;
    SayFielding();
    SayThrow();
    SayClosePlay();
    SayLine(Cascade(BUNT_SAFE));
    SayLine(Cascade(GOOD_BUNT));
}

void CAnnouncer::NarrateSacrificeBunt() {
    CGameState& game = Game();
    // Digit 3 at 0 tells the batter's out at first; another value tells it as a bunt single. The
    // runners' advance below is shared by both.
    if (Digit(3) == 0) {
        // One draw in five makes the out a difficult one, against an even chance in
        // NarrateBuntForHit.
        game.m_playDifficulty = RandomInt(5) == 1 ? 1 : 0;
        NarrateBuntSetUp(SACRIFICE);
        game.m_throwTarget = FIRST_BASE;
        SayFielding();
        SayThrow();
        SayOutCall(1);
    } else {
        SayBuntSingle(SACRIFICE);
    }
    // 0 moves the runner on first, 1 the runner on second, and 2 both, the lead runner told first.
    // Other values move nobody.
    const int moved = Digit(4);
    if (moved == 1 || moved == 2)
        SayLine(Last(game.m_runnerOnSecond) + Cascade(TO_THIRD));
    if (moved == 0 || moved == 2)
        SayLine(Last(game.m_runnerOnFirst) + Cascade(TO_SECOND));
}

// Digit 4 picks the play: 0 is the out at second, 1 a tag at third, 2 a force at third with the
// runner from first moving up. The throw comes from LEAD_RUNNER_TEXTS, so SayThrow is not called.
void CAnnouncer::NarrateBuntLeadRunnerOut() {
    CGameState& game = Game();
    const int d4 = Digit(4);
    const std::string shortstop = Last(game.GetFielder(6));
    const std::string batter = Last(game.m_batter);
    game.m_playDifficulty = 0;
    NarrateBuntSetUp(SACRIFICE);
    game.m_throwTarget = FIRST_BASE;
    SayFielding();
    // Keeps values without a text from going further; the set-up and fielding have been told by
    // then.
    if (d4 < 0 || d4 > 2)
        return;

    const bool atThird = d4 != 0;
    const CLeadRunnerTexts& texts = LEAD_RUNNER_TEXTS[atThird ? 1 : 0];
    SayLine(Cascade(texts.throws));
    // A force at third needs no tag.
    if (d4 != 2)
        SayLine(shortstop + IS_THERE);
    if (d4 == 1)
        SayLine(THE_TAG);
    if (CoinFlip())
        SayClosePlay();
    SayLine(Cascade(texts.call));
    if (!atThird)
        SayLine(batter + Cascade(FAILED_AT_SECOND));
    else if (CoinFlip())
        SayLine(batter + FAILED_AT_THIRD[0] + Last(game.m_runnerOnSecond) + FAILED_AT_THIRD[1]);
    else
        SayLine(batter + FAILED_AT_THIRD[2]);
    if (CoinFlip())
        SayLine(SAFE_AT_FIRST);
    if (d4 == 2)
        SayLine(Last(game.m_runnerOnFirst) + GOES_OVER_TO_SECOND);
}

void CAnnouncer::NarrateBuntForHit() {
    CGameState& game = Game();
    // 0 is a hit and 1 an out at first. Other values say nothing at all.
    if (Digit(4) == 0) {
        SayBuntSingle(BUNT_FOR_HIT);
    } else if (Digit(4) == 1) {
        game.m_playDifficulty = CoinFlip() ? 1 : 0;
        NarrateBuntSetUp(BUNT_FOR_HIT);
        game.m_throwTarget = FIRST_BASE;
        SayFielding();
        SayThrow();
        SayOutCall(1);
    }
}

void CAnnouncer::NarrateSqueeze() {
    CGameState& game = Game();
    const std::string catcher = Last(game.GetFielder(2));
    const int d4 = Digit(4);
    // This case returns before the ball fields are touched, as no ball is put in play.
    if (d4 == 2) {
        // The batter misses: no pitch, no set-up.
        SayLine(Last(game.m_runnerOnThird) + SQUEEZE_MISSED[0]);
        SayLine(SQUEEZE_MISSED[1]);
        SayLine(SQUEEZE_MISSED[2]);
        SayLine(catcher + SQUEEZE_MISSED[3]);
        SayLine(SQUEEZE_OUT);
        SayLine(WHAT_A_PLAY);
        SayLine(SQUEEZE_MISSED[4]);
        SayExclamation();
        return;
    }
    if (d4 != 0 && d4 != 1)
        return;

    const bool safe = d4 == 0;
    // The condition groups as (safe or coin flip), so a safe runner makes the play difficult
    // without a flip, and an out is difficult on half of the flips.
    game.m_playDifficulty = safe || CoinFlip() ? 1 : 0;
    NarrateBuntSetUp(SQUEEZE);
    game.m_throwTarget = HOME_PLATE;
    SayFielding();
    SayThrow();
    SayLine(catcher + TAKES_IT);
    SayLine(THE_SLIDE);
    SayLine(THE_TAG);
    if (safe) {
        SayClosePlay();
        SayLine(SQUEEZE_SAFE);
        SayLine(WHAT_A_PLAY);
        SayExclamation();
        return;
    }
    // The difficulty drawn above decides the ending: 1 puts the close-play line before the out, 0
    // adds "It wasn`t even close." after it. It must stay unchanged through the stages in between,
    // or the two would not match.
    if (game.m_playDifficulty == 1)
        SayClosePlay();
    SayLine(SQUEEZE_OUT);
    if (game.m_playDifficulty == 0)
        SayLine(NOT_EVEN_CLOSE);
}

// A miss puts no ball in play, so the pitch is followed straight by the catcher's tag on the
// runner from third, and no ball field is set.
void CAnnouncer::NarrateHitAndRunMissed() {
    const CGameState& game = Game();
    NarratePitch();
    SayLine(Last(game.m_batter) + SWINGS_AND_MISSES);
    SayLine(Last(game.m_runnerOnThird) + DEAD_DUCK);
    SayLine(Last(game.GetFielder(2)) + TAGS_HIM);
}

// Only sums up the two fouls; no pitch is narrated and the game state is left as it was.
void CAnnouncer::NarrateBuntFouledTwice() {
    const CPlayer* batter = Game().m_batter;
    if (CoinFlip()) {
        SayLine(ChoosePlayerName(batter) + NOT_IN_PLAY);
        SayLine(TWO_STRIKES);
    } else {
        SayLine(ChoosePlayerName(batter) + FOULED_TWO);
    }
}

void CAnnouncer::NarrateBuntFoulStrikeout() {
    CGameState& game = Game();
    const std::string batter = Last(game.m_batter);
    NarratePitch();
    SayLine(batter + (RandomInt(2) == 1 ? WILL_LAY_ONE_DOWN : OPENS_TO_BUNT));
    // Half of the draws end the bunt in one line. The rest follow the ball along a line, and just
    // that path changes the ball fields.
    if (RandomInt(10) <= 5) {
        SayLine(Pick(FOUL_AT_ONCE, RandomInt(5)));
    } else {
        // Along a foul line, the corner infielder watching it.
        const bool thirdBaseSide = CoinFlip();
        game.m_battedBallKind = BUNT_KIND;
        // Direction and fielder must agree: 1 goes with the third baseman (5) and 9 with the first
        // baseman (3), the same pairs the set-up uses for a difficult bunt.
        game.m_groundBallDirection = thirdBaseSide ? 1 : 9;
        game.m_ballFielder = thirdBaseSide ? 5 : 3;
        const CPlayer* fielder = game.GetFielder(game.m_ballFielder);
        SayGrounderDirection();
        // One value in ten thousand brings the joke ending. Otherwise a flip gives the plain line,
        // and a second flip chooses between the two that name the fielder.
        if (RandomInt(10000) == 2) {
            SayLine(ROLLING_ON_THE_LINE);
            SayLine(WHATS_THAT + ChoosePlayerName(fielder) + ON_HIS_KNEES);
            SayLine(BLOWS_IT_FOUL);
            SayLine(BIZARRE);
        } else if (CoinFlip()) {
            SayLine(ROLLS_FOUL);
        } else if (CoinFlip()) {
            SayLine(ChoosePlayerName(fielder) + LETS_IT_ROLL);
        } else {
            SayLine(WATCHES_IT[0] + ChoosePlayerName(fielder) + WATCHES_IT[1]);
        }
    }
    // Reached from every branch above, so those texts should stop short of announcing the
    // strikeout themselves.
    SayLine(Cascade(STRIKEOUT));
}
