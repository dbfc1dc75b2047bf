// The ground-ball outs: the ground out (with its two rare plays, the ball off the pitcher and
// the batter out for running outside the line), the force outs, the double play that fails,
// the double and triple plays. Each tells the play through the ground-ball stages with its
// own lines between them.
#include <array>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "engine/PlayRatings.h"
#include "league/GameCodes.h"
#include "league/texttables.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/Phrases.h"

using phrases::Cascade;
using phrases::First;
using phrases::Full;
using phrases::Last;
using phrases::Pick;

namespace {
// Written to m_battedBallKind for the ball off the pitcher, the same field that the ground out
// later compares with FIRST_SLOW_KIND.
constexpr int LINE_DRIVE = 9;
// Kinds 8 and up rule out the line about looking the runner back to second.
constexpr int FIRST_SLOW_KIND = 8;
constexpr int UP_THE_MIDDLE = 5;
// Inclusive: a batter with speed 4 already counts as fast.
constexpr int FAST_RUNNER = 4;

// ---- Line groups the double plays share ----
constexpr std::array<const char*, 4> CHANCE_CALLS = {"could be a double play...", "a chance for two here...",
                                                     "maybe a double play...", "they might get two here..."};
constexpr std::array<const char*, 2> MAYBE_CALLS = {"this might be two...", "maybe a double play..."};
constexpr std::array<const char*, 2> SECOND_OUTS = {"out!!!", "for number two!"};
constexpr std::array<const char*, 2> SAFE_CALLS = {"SAFE!!!", "he is SAFE!!!"};
constexpr std::array<const char*, 2> BEAT_IT_OUT = {" just beat it out.", " just beats the throw."};
// Pieces of two sentences: the first two go around the runner's name, the last two are split by
// the pivot man's position and name.
constexpr std::array<const char*, 4> SLIDES = {"as ", " breaks it up with a good slide!", " took ",
                                               " out with a great slide!"};
// The first line needs the pivot man's name in front. The third is used only when Relay is asked
// for three lines.
constexpr std::array<const char*, 3> RELAYS = {" with the throw to first...", "over to first...",
                                               "quick throw to first..."};
constexpr std::array<const char*, 2> AT_THIRD_FOR_ONE = {"he steps on third base for one...",
                                                         "he takes it to third himself for one..."};
constexpr std::array<const char*, 2> ACROSS_TO_FIRST = {"long throw to first...", "hard throw to first..."};
constexpr const char* HOME_FOR_ONE = "he throws home for out no. 1...";
constexpr const char* CANNON = " with the cannon to first...";
constexpr const char* ALL_THEY_GET = "but that is all they get,";

// ---- NarrateGroundOut ----
constexpr std::array<const char*, 5> OFF_THE_PITCHER = {"it hits ", "!!", "it bounces to ", "...",
                                                        "he picks it up..."};
constexpr const char* FIRES_TO_FIRST = "fires it to first...";
constexpr const char* STRANGE_PLAY = "He`s OUT!! What a strange play!";
constexpr std::array<const char*, 2> TAGS_BATTER = {"he tags ", " for the out."};
constexpr const char* FORCE_AT_HOME = " steps on home plate for the force out.";
constexpr std::array<const char*, 2> TAGS_RUNNER = {"and he tags ", " for the out."};
// The last entry starts with a space and needs a first name before it, so it is handled apart from
// the other two.
constexpr std::array<const char*, 3> LOOKS_RUNNER_BACK = {
    "and he looks the runner back to second...", "he looks over to second,forcing the runner back...",
    " looks the runner back to second..."};
// The first two pieces enclose the batter's name. The rest are whole lines whose order carries the
// story: safe at first, then called out.
constexpr std::array<const char*, 6> OUTSIDE_THE_LINE = {
    "the throw hits ",       " in the back!!",    "And he is safe!",
    "Hey, wait a minute...", "He`s called out, ", "for running outside the base-line!! Unbelieveable."};
constexpr std::array<const char*, 6> NICE_PLAYS = {
    "That was a nice play by ", "!!", "Nice play!", "Outstanding play!", "Good glovework by ",
    " made a good play there."};

// ---- NarrateForceOutAtThird, NarrateForceOutAtHome ----
constexpr std::array<const char*, 2> FORCE_AT_THIRD = {"he simply steps on third-base...",
                                                       "he takes it to third..."};
constexpr std::array<const char*, 2> FORCE_HOME = {"he throws home for the force...", "he throws home..."};

// ---- NarrateDoublePlayFailed ----
constexpr std::array<const char*, 2> FOR_ONE = {"for one...", "for out no. 1..."};
constexpr std::array<const char*, 3> CANNOT_TURN_IT = {"but ", " cannot turn it,", ""};
constexpr std::array<const char*, 2> NO_CHANCE = {"there is no chance to get ", "but they have no play on "};
constexpr std::array<const char*, 2> TOO_FAST = {"he was flying down the basepath...",
                                                 "he was simply too fast..."};
constexpr std::array<const char*, 2> JUST_ONE = {"So they get just one.", "but they got one."};

// ---- NarrateDoublePlay ----
constexpr std::array<const char*, 2> QUICK_LINES = {"...", "to "};
constexpr std::array<const char*, 2> PERFECT = {"Double play! Perfectly executed.",
                                                "A tailor made double-play ball..."};
constexpr std::array<const char*, 3> INTERFERENCE = {"Wait a minute... the ump signals interference!!", "So ",
                                                     " is out! Wow, rare call."};
constexpr const char* AROUND_THE_HORN = "They go around the horn!";
constexpr std::array<const char*, 2> TURN_IT = {"And they turn the double play!!", "Double play!"};
constexpr const char* WHAT_A_PLAY = "What a play!!";
constexpr std::array<const char*, 2> TERRIFIC = {"What a play!!", "Man, what a terrific play!"};
constexpr std::array<const char*, 2> AT_SECOND_FOR_ONE = {"he steps on second base for one...",
                                                          "he takes it to second himself for one..."};
constexpr std::array<const char*, 2> OVER_TO_FIRST = {"over to first...", "quick throw to first..."};
constexpr std::array<const char*, 2> HOME_FOR_OUT_ONE = {"he throws home for out no. 1...",
                                                         "quick throw to home for one..."};
// The catcher's name comes before the first piece but after the second.
constexpr std::array<const char*, 2> CATCHER_TO_FIRST = {" with the cannon to first...",
                                                         "hard throw to first by "};
constexpr const char* GREAT_PLAY = "My goodness! Great play!";

// ---- NarrateTriplePlay ----
constexpr std::array<const char*, 3> HESITATED = {" hesitated going home...", "now he`s going...",
                                                  " turns and fires it home..."};
constexpr std::array<const char*, 2> CATCHER_HAS_IT = {" takes it...", " has it..."};
constexpr std::array<const char*, 2> THE_SLIDE = {"the slide...", " slides..."};
constexpr std::array<const char*, 2> THE_TAG = {"the tag...", " put the tag on..."};
constexpr const char* DONT_BELIEVE_IT = "OUT!!! I don`t believe it!!";
constexpr const char* TRIPLE_PLAY = "TRIPLE PLAY!! Unbelievable!!";
constexpr const char* WAY_OFF = "The runners are WAY too far off the bases...";
constexpr const char* COULD_BE_THREE = "could be a triple play...";
// Entries 1, 3 and 4 are pieces around a name. Entry 5 also closes the triple play made with
// throws, so rewording it changes both endings.
constexpr std::array<const char*, 7> UNASSISTED = {"he steps on second for number two...",
                                                   "now he goes after ",
                                                   "and he tags him!!!",
                                                   "An unassisted triple play by ",
                                                   "!! WOW.",
                                                   "What a play!?",
                                                   "That will definitely make the highlight reel!"};
constexpr std::array<const char*, 3> WITH_THROWS = {"he throws to second for number two...",
                                                    " fires it to first...", "IN TIME!!"};
} // namespace

namespace {
// The pivot man of a double play, who takes the throw at second and relays to first.
const CPlayer* PivotMan(const CGameState& game) { return game.GetFielder(game.m_throwReceiver); }
} // namespace

// ---- NarrateGroundOut -------------------------------------------------------------------

void CAnnouncer::SayBallOffThePitcher() {
    CGameState& game = Game();
    // Set before SayAirBallKind so that the stage finds a liner in the state, although the play is
    // a ground out.
    game.m_battedBallKind = LINE_DRIVE;
    // Set before the stage is called and not cleared in this routine.
    g_noHoldPhrase = true;
    SayAirBallKind();
    SayLine(OFF_THE_PITCHER[0] + Last(game.m_pitcher) + OFF_THE_PITCHER[1]);
    // Draws 1..3 become fielders 4..6, so the pitcher, catcher and first baseman cannot be picked.
    // The man is only named here; m_ballFielder is left as it was.
    const CPlayer* infielder = game.GetFielder(RandomInt(3) + 3);
    SayLine(OFF_THE_PITCHER[2] + Last(infielder) + OFF_THE_PITCHER[3]);
    SayLine(OFF_THE_PITCHER[4]);
}

// Tells the pitch and swing, then works through the special outs, which return as soon as they are
// told. What is left falls to the ordinary throw to first, the out call and perhaps some praise.
void CAnnouncer::NarrateGroundOut() {
    CGameState& game = Game();
    NarratePitch();
    SaySwing();
    // One ground out in two thousand. It is drawn before the grounder stages because this ball is
    // told with its own lines instead of theirs.
    if (RandomInt(2000) == 1) {
        // The ball bounces off the pitcher to an infielder: the pitcher gets the assist.
        SayBallOffThePitcher();
        SayLine(FIRES_TO_FIRST);
        SayClosePlay();
        SayLine(STRANGE_PLAY);
        SayExclamation();
        // This credits a player, while the calls around it only tell the play. It sits inside the
        // rare branch, so the random draw decides whether the credit is given.
        game.CreditFielderEvent(1, 1, 0, 0, 0);
        return;
    }
    SayGrounderKind();
    SayGrounderDirection();
    SayFielding();

    // Looked up after the kind, direction and fielding stages, so it is the man the state names
    // once they are done.
    const CPlayer* fielder = game.GetFielder(game.m_ballFielder);
    // The first baseman makes the out himself, so the throw and the call at first are skipped.
    if (game.m_firstBasemanUnassisted != 0) {
        SayLine(TAGS_BATTER[0] + Last(game.m_batter) + TAGS_BATTER[1]);
        return;
    }
    if (Digit(4) == 2) {
        // The catcher with the bases loaded: the runner from third is out at home.
        if (CoinFlip()) {
            // The force at the plate gets the out call, with 4 standing for home. The tag in the
            // other branch says "for the out" itself and needs no call.
            SayLine(Last(game.GetFielder(2)) + FORCE_AT_HOME);
            SayOutCall(4);
        } else {
            SayLine(TAGS_RUNNER[0] + Last(game.m_runnerOnThird) + TAGS_RUNNER[1]);
        }
        return;
    }
    // The look back fits an easy, quick grounder with a runner on second, third base empty and
    // fewer than two outs. Hit-and-run is excluded, and so are the pitcher, catcher, first and
    // second basemen, since the fielder number must be above 4.
    if (game.m_battedBallKind < FIRST_SLOW_KIND && game.m_playDifficulty == 0 &&
        game.m_offensiveStrategy != STRAT_HIT_AND_RUN && game.m_outs < 2 &&
        game.m_runnerOnSecond != nullptr && game.m_runnerOnThird == nullptr && game.m_ballFielder > 4) {
        // Draws 1 and 2 are complete lines taken through Pick, which counts from 1. Draw 3 needs
        // the first name; First takes a reference, so a null fielder gives an empty name instead
        // of being dereferenced.
        const int look = RandomInt(3);
        if (look == 3)
            SayLine((fielder != nullptr ? First(*fielder) : "") + LOOKS_RUNNER_BACK[2]);
        else
            SayLine(Pick(LOOKS_RUNNER_BACK, look));
    }
    SayThrow();
    // Drawn after the throw has been told, since the ball hits the batter on its way to first. The
    // usual out call is skipped because the last lines already call him out.
    if (game.m_ballFielder == 2 && RandomInt(200) == 1) {
        SayLine(OUTSIDE_THE_LINE[0] + Last(game.m_batter) + OUTSIDE_THE_LINE[1]);
        for (std::size_t i = 2; i < OUTSIDE_THE_LINE.size(); ++i)
            SayLine(OUTSIDE_THE_LINE[i]);
        return;
    }
    // SayOutCall takes the base: 1 to 3 for the bases and 4 for home.
    SayOutCall(1);
    // Praise needs a play with some difficulty and then a coin; an easy grounder gets none.
    if (game.m_playDifficulty > 0 && CoinFlip()) {
        switch (RandomInt(5)) {
        case 1:
            SayLine(NICE_PLAYS[0] + Full(fielder) + NICE_PLAYS[1]);
            break;
        case 2:
            SayLine(NICE_PLAYS[2]);
            break;
        case 3:
            SayLine(NICE_PLAYS[3]);
            break;
        case 4:
            SayLine(NICE_PLAYS[4] + ChoosePlayerName(fielder) + ".");
            break;
        default:
            SayLine(ChoosePlayerName(fielder) + NICE_PLAYS[5]);
            break;
        }
    }
}

// ---- Force outs ---------------------------------------------------------------------------

void CAnnouncer::NarrateForceOutAtSecond() {
    // The stages run in the order of the play, and the base given to the out call must match the
    // throw. The two other force outs keep this frame.
    NarratePitch();
    SaySwing();
    SayGrounderKind();
    SayGrounderDirection();
    SayFielding();
    SayThrow();
    SayOutCall(2);
}

// Same frame as the force at second, but the fielder takes the bag himself, so his own line stands
// in place of SayThrow.
void CAnnouncer::NarrateForceOutAtThird() {
    NarratePitch();
    SaySwing();
    SayGrounderKind();
    SayGrounderDirection();
    SayFielding();
    SayLine(Cascade(FORCE_AT_THIRD));
    SayOutCall(3);
}

// The line about throwing home replaces SayThrow, and the call is made for base 4.
void CAnnouncer::NarrateForceOutAtHome() {
    NarratePitch();
    SaySwing();
    SayGrounderKind();
    SayGrounderDirection();
    SayFielding();
    SayLine(Cascade(FORCE_HOME));
    SayOutCall(4);
}

// ---- Double plays -------------------------------------------------------------------------

namespace {
// The lines the double plays share, said through the announcer.
class CDoublePlayLines {
public:
    // Keeps references to the announcer and its game, so an object must not outlive them. The
    // routines below make one on the stack for a single play.
    explicit CDoublePlayLines(CAnnouncer& announcer) : m_announcer(announcer), m_game(announcer.Game()) {}

    void ChanceCall() { m_announcer.SayLine(Pick(CHANCE_CALLS, RandomInt(4))); }
    void MaybeCall() { m_announcer.SayLine(Cascade(MAYBE_CALLS)); }
    void SecondOut() { m_announcer.SayLine(Cascade(SECOND_OUTS)); }
    // Two lines: the umpire's call, then the batter's name with the reason he is safe.
    void SafeCall() {
        m_announcer.SayLine(Cascade(SAFE_CALLS));
        m_announcer.SayLine(Last(m_game.m_batter) + Cascade(BEAT_IT_OUT));
    }
    void SlideLine() {
        // The runner is read from first base at the moment of the call, so the state must still
        // hold him there.
        const std::string runner = Last(m_game.m_runnerOnFirst);
        if (CoinFlip())
            m_announcer.SayLine(SLIDES[0] + runner + SLIDES[1]);
        else
            m_announcer.SayLine(runner + SLIDES[2] + PositionAbbrev(m_game.m_throwReceiver) + " " +
                                Last(PivotMan(m_game)) + SLIDES[3]);
    }
    // The pivot man's relay, of two or of three lines.
    void Relay(std::size_t count) {
        // Half the time the pivot man is named. Otherwise a count of 2 gives "over to first..." at
        // once, while a count of 3 flips again between that and the quick throw. Any count other
        // than 2 behaves like 3.
        if (CoinFlip())
            m_announcer.SayLine(Last(PivotMan(m_game)) + RELAYS[0]);
        else if (count == 2 || CoinFlip())
            m_announcer.SayLine(RELAYS[1]);
        else
            m_announcer.SayLine(RELAYS[2]);
    }

private:
    CAnnouncer& m_announcer;
    // Read-only view of the game: these lines look up names and positions but change nothing in
    // the state.
    const CGameState& m_game;
};
} // namespace

// One out is made and the batter is safe. Digit(3) tells how: 4 for the step on third, 5 for the
// throw home, 0 for a relay from second that comes too late, and any other value for no relay.
void CAnnouncer::NarrateDoublePlayFailed() {
    const CGameState& game = Game();
    CDoublePlayLines lines(*this);
    NarratePitch();
    SaySwing();
    SayGrounderKind();
    SayGrounderDirection();
    lines.ChanceCall();
    SayFielding();
    const int play = Digit(3);
    // The fielder takes third himself and throws across, so both SayThrow and the pivot man are
    // left out.
    if (play == 4) {
        SayLine(Cascade(AT_THIRD_FOR_ONE));
        SayLine(Cascade(ACROSS_TO_FIRST));
        lines.SafeCall();
        return;
    }
    if (play == 5) {
        // The first out is at home, which makes the catcher the man who throws to first.
        SayLine(HOME_FOR_ONE);
        SayOutCall(4);
        SayLine(Last(game.GetFielder(2)) + CANNON);
        lines.SafeCall();
        return;
    }
    // Reached only when the first out is at second; the plays at third and home have returned with
    // their own lines.
    SayThrow();
    SayLine(Cascade(FOR_ONE));
    if (play == 0) {
        lines.Relay(3);
        lines.SafeCall();
        return;
    }
    // No relay at all.
    if (RandomInt(3) == 3) {
        // On one draw in three the runner's slide explains the missing relay, and the closing line
        // about getting just one is skipped because this line already says it.
        SayLine(ALL_THEY_GET);
        lines.SlideLine();
        return;
    }
    // Built ahead of the choice because two of the three branches below use it.
    const std::string pivot = CANNOT_TURN_IT[0] + Last(PivotMan(game)) + CANNOT_TURN_IT[1];
    // The coin gives the pivot man the blame whatever the batter's speed. When it fails, a batter
    // of speed 4 or more gets the lines about his running, while one of speed 3 still gets the
    // pivot line.
    if (CoinFlip()) {
        SayLine(pivot);
    } else if (SpeedOf(game.m_batter) >= FAST_RUNNER) {
        SayLine(Cascade(NO_CHANCE) + Last(game.m_batter) + ",");
        SayLine(Cascade(TOO_FAST));
    } else {
        SayLine(pivot);
    }
    SayLine(Cascade(JUST_ONE));
}

void CAnnouncer::NarrateDoublePlay() {
    CGameState& game = Game();
    CDoublePlayLines lines(*this);
    NarratePitch();
    SaySwing();
    SayGrounderKind();
    // Fixed right after the kind has been told, so the endings do not notice if a later stage
    // changes the difficulty.
    const bool difficult = game.m_playDifficulty > 0;
    // The ending of the plays the fielder starts himself.
    const auto ending = [&] {
        SayLine(Cascade(TURN_IT));
        if (difficult)
            SayLine(Cascade(TERRIFIC));
        // A difficult play gets the exclamation for certain, an easy one on the coin.
        if (CoinFlip() || difficult)
            SayExclamation();
    };
    switch (Digit(4)) {
    case 0: {
        SayGrounderDirection();
        lines.ChanceCall();
        SayFielding();
        // Rare short form naming the fielder, the pivot man and the first baseman in turn. Fielder
        // 3 is excluded, as he would otherwise be named at both ends. It replaces the throw, the
        // out calls and the usual ending.
        if (game.m_ballFielder != 3 && RandomInt(15) == 1) {
            SayLine(Last(game.GetFielder(game.m_ballFielder)) + QUICK_LINES[0]);
            SayLine(QUICK_LINES[1] + Last(PivotMan(game)) + QUICK_LINES[0]);
            SayLine(QUICK_LINES[1] + Last(game.GetFielder(3)) + QUICK_LINES[0]);
            SayLine(Cascade(PERFECT));
            return;
        }
        SayThrow();
        SayOutCall(2);
        // Drawn after the out at second has been called. The second out comes from the umpire, so
        // the relay is skipped and the routine returns.
        if (RandomInt(300) == 1) {
            SayLine(ALL_THEY_GET);
            SayLine(SLIDES[0] + Last(game.m_runnerOnFirst) + SLIDES[1]);
            SayLine(INTERFERENCE[0]);
            SayLine(INTERFERENCE[1] + Last(game.m_batter) + INTERFERENCE[2]);
            SayExclamation();
            return;
        }
        lines.Relay(2);
        if (RandomInt(3) == 1)
            SayClosePlay();
        lines.SecondOut();
        // Fielder 5 is the third baseman, the start of a play around the horn. This line takes the
        // place of the usual ending, including the extra praise for a difficult play.
        if (CoinFlip() && game.m_ballFielder == 5) {
            SayLine(AROUND_THE_HORN);
        } else {
            SayLine(Cascade(TURN_IT));
            if (difficult)
                SayLine(WHAT_A_PLAY);
        }
        return;
    }
    case 1:
        // Must be set before the direction stage, so that the ball is told up the middle, where
        // the fielder can step on second himself.
        game.m_groundBallDirection = UP_THE_MIDDLE;
        SayGrounderDirection();
        SayFielding();
        lines.MaybeCall();
        SayLine(Cascade(AT_SECOND_FOR_ONE));
        SayLine(Cascade(OVER_TO_FIRST));
        if (CoinFlip())
            SayClosePlay();
        lines.SecondOut();
        ending();
        return;
    // Started at third base by the fielder alone, so there is no SayThrow and no pivot man; the
    // long throw goes straight to first.
    case 2:
        SayGrounderDirection();
        lines.MaybeCall();
        SayFielding();
        SayLine(Cascade(AT_THIRD_FOR_ONE));
        SayLine(Cascade(ACROSS_TO_FIRST));
        if (CoinFlip())
            SayClosePlay();
        lines.SecondOut();
        ending();
        return;
    // Home to first. The close play and the praise are certain here, so the shared ending with its
    // coin flips is not used.
    case 3: {
        SayGrounderDirection();
        lines.MaybeCall();
        SayFielding();
        SayLine(Cascade(HOME_FOR_OUT_ONE));
        SayOutCall(4);
        const std::string catcher = Last(game.GetFielder(2));
        if (CoinFlip())
            SayLine(catcher + CATCHER_TO_FIRST[0]);
        else
            SayLine(CATCHER_TO_FIRST[1] + catcher + "...");
        SayClosePlay();
        lines.SecondOut();
        SayLine(GREAT_PLAY);
        return;
    }
    default:
        return;
    }
}

// Digit(4) picks the story: 0 tells nothing at all, not even the pitch, 1 is a grounder with the
// last out at home, 2 is a liner finished by one man, and any other value a liner finished with
// throws.
void CAnnouncer::NarrateTriplePlay() {
    const CGameState& game = Game();
    CDoublePlayLines lines(*this);
    const int play = Digit(4);
    if (play == 0)
        return;
    if (play == 1) {
        NarratePitch();
        SaySwing();
        SayGrounderKind();
        SayGrounderDirection();
        lines.MaybeCall();
        SayFielding();
        SayThrow();
        SayOutCall(2);
        // The first two outs are told like an ordinary double play, second base and then first,
        // before the runner from third makes his move.
        lines.Relay(2);
        lines.SecondOut();
        const std::string runner = Last(game.m_runnerOnThird);
        const std::string catcher = Last(game.GetFielder(2));
        SayLine(runner + HESITATED[0]);
        SayLine(HESITATED[1]);
        // Fielder 3 has just taken the relay at first, so he is the one who throws home.
        SayLine(Last(game.GetFielder(3)) + HESITATED[2]);
        SayLine(catcher + Cascade(CATCHER_HAS_IT));
        // The slide and the tag are chosen by separate coins, which gives four combinations, but
        // the slide must come before the tag.
        if (CoinFlip())
            SayLine(THE_SLIDE[0]);
        else
            SayLine(runner + THE_SLIDE[1]);
        if (CoinFlip())
            SayLine(THE_TAG[0]);
        else
            SayLine(catcher + THE_TAG[1]);
        if (CoinFlip())
            SayClosePlay();
        SayLine(DONT_BELIEVE_IT);
        SayLine(TRIPLE_PLAY);
        return;
    }
    // Off a liner: the whole air out first.
    NarrateAirOut();
    // The catch is the first out, so the lines from here on need to account for two more.
    SayLine(WAY_OFF);
    if (CoinFlip())
        SayLine(COULD_BE_THREE);
    if (play == 2) {
        // The catcher of the liner takes second for the second out, then chases the runner from
        // first for the third.
        SayLine(UNASSISTED[0]);
        SayLine(UNASSISTED[1] + Last(game.m_runnerOnFirst) + "...");
        SayLine(UNASSISTED[2]);
        SayLine(TRIPLE_PLAY);
        SayLine(UNASSISTED[3] + Last(game.GetFielder(game.m_ballFielder)) + UNASSISTED[4]);
        SayLine(UNASSISTED[5]);
        SayLine(UNASSISTED[6]);
        return;
    }
    // The second out is at second and the third at first, so the man named next is the throw
    // receiver, who relays the ball.
    SayLine(WITH_THROWS[0]);
    SayLine(Last(PivotMan(game)) + WITH_THROWS[1]);
    SayLine(WITH_THROWS[2]);
    SayLine(TRIPLE_PLAY);
    SayLine(UNASSISTED[5]);
}
