// A runner's try for one more base and the batter-runner thrown out: the runner going home
// or to third after a catch or on a hit, the runner scoring while the batter-runner goes
// for second on the throw, and the batter thrown out at first, second or third. The
// engine has resolved the play; only the out stretching a double sets g_noHoldPhrase.
#include <array>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/Phrases.h"

using phrases::Cascade;
using phrases::Full;
using phrases::Last;
using namespace phrases::tagplay;
using namespace phrases::deephit;

namespace {
// Fielders are looked up by scoring position: 2 is the catcher, 3 the first baseman, 5 the third
// baseman, 7 left field and 8 center field.
constexpr int CENTER_FIELDER = 8;
constexpr int LEFT_FIELDER = 7;
// Compared with m_battedBallKind, not with a fielder's position.
constexpr int LINE_DRIVE = 9;
constexpr int DEEP = 3;

// ---- NarrateRunnerAdvanceTry ----
struct CTryTexts {
    // Texts that begin with a space are said after a player's name; the others stand alone as
    // whole lines.
    const char* tagUp;
    const char* going;
    const char* sending; // after the runner's name
    const char* throws;
    const char* isThrowing;
    const char* safeLate; // the safe lines after a throw that was not in time
    const char* safeLateOther;
    const char* tooLate;
    const char* safeAfterTooLate;
    const char* safeAfterTooLateOther;
    const char* goodSlide;
    const char* out;
};
// Row 0 is the try for home and row 1 the try for third. The texts fill the fields by position, so
// a new field needs its text at the same place in both rows.
constexpr std::array<CTryTexts, 2> TRY_TEXTS = {{
    {" is tagging up...", " is going home...", " home...", " throws home...", " is throwing home...",
     " scores...", " crosses the plate...", "but too late, the runner is already by him...", " scores...",
     " crosses the plate...", "Good slide!", "OUT!!!"},
    {" is tagging up at second...", " is going for third...", " to third...", " throws to third...",
     " is throwing to third...", " is safe...", " reaches third safely...",
     "but too late, he slid already by him...", " is safe at third...", " reaches third...", "Good slide.",
     "Out!!!"},
}};
constexpr const char* THEY_ARE_SENDING = "they are sending ";
constexpr const char* THROWS_IT_BACK = " just throws it back in...";
constexpr const char* NO_THROW = "he will score without a throw.";
constexpr std::array<const char*, 2> NOT_IN_TIME = {"but the throw is not in time...",
                                                    "the throw is off target..."};
constexpr const char* IN_PLENTY_OF_TIME = "the throw is there in plenty of time...";
constexpr const char* KNOCKS_HIM_DOWN = " knocks him down...";
constexpr const char* BALL_IS_LOOSE = "and the ball is loose!!!";
constexpr const char* GOOD_THROW_BY = "Good throw there by ";

// The tag play at a base beyond the shared calls (phrases::tagplay): the tag by name and the
// close-play lead-in.
constexpr const char* PUT_THE_TAG_ON = " put the tag on...";
constexpr const char* HE_IS_OUT = "he is OUT!!!";

// ---- NarrateRunnerSentOnHit ----
constexpr const char* GOING_HOME = " is going home...";
constexpr std::array<const char*, 2> THROWS_HOME = {" throws home...", " is throwing home..."};
constexpr const char* NO_CHANCE = "There`s no chance to get him.";
constexpr const char* SCORES_EASILY = " will score easily...";
constexpr const char* GOING_FOR_SECOND = " is going for second...";
constexpr std::array<const char*, 2> CUT_OFF = {" cuts it off...", " takes it and turns..."};
constexpr std::array<const char*, 3> THROWS_TO_SECOND = {"he throws to second...", "the throw to second...",
                                                         "off-balance throw to second..."};
constexpr const char* THAT_WAS_CLOSE = "That was close...";
constexpr const char* GREAT_PLAY = "Great play!";

// ---- NarrateOutStretching ----
constexpr std::array<const char*, 2> FIRES_TO_FIRST = {"hey, ", " fires it to first..."};
constexpr const char* IMPOSSIBLE = "OUT!!!! Impossible... what a play!!";
constexpr const char* CUTS_IT_OFF_NICELY = " cuts it off nicely...";
constexpr std::array<const char*, 2> PICKS_IT_UP = {" picks it up...", " fields it..."};
constexpr std::array<const char*, 2> THROW_TO_SECOND = {"he throws to second...", "long throw to second..."};
constexpr const char* HEAD_FIRST = " with a head-first slide...";
constexpr std::array<const char*, 2> NAILED_HIM = {"Out!! ", " nailed him!"};
constexpr const char* HELL_OF_THROW = "He is  OUT!! Hell of throw!";
constexpr const char* OUT_GREAT_PLAY = "Out!!! Great play!";

} // namespace

namespace {
// The tag play of a throw to a base: the receiver's catch, the slide, the tag and, on a
// coin, the close-play line.
void SayTagPlay(CAnnouncer& announcer, const CPlayer* receiver, const CPlayer* runner) {
    // The play stops short of the call: the caller has to say safe or out right after it.
    announcer.SayLine(Last(receiver) + Cascade(TAKES));
    announcer.SayLine(CoinFlip() ? std::string(THE_SLIDE) : Last(runner) + SLIDES);
    announcer.SayLine(CoinFlip() ? std::string(THE_TAG) : Last(receiver) + PUT_THE_TAG_ON);
    if (CoinFlip())
        announcer.SayClosePlay();
}

// The relay man's line, when a relay man is set; nobody is looked up for none.
void SayRelay(CAnnouncer& announcer, const CGameState& game) {
    // Position 0 stands for a throw that went straight to the base.
    if (game.m_throwReceiver != 0)
        announcer.SayLine(Last(game.GetFielder(game.m_throwReceiver)) + WITH_THE_RELAY);
}

void MaybeExclamation(CAnnouncer& announcer) {
    if (CoinFlip())
        announcer.SayExclamation();
}
} // namespace

// The digits of the play steer this: the fourth picks home or third, the third whether the runner
// tagged up, and the first how it ended. The texts for both bases come from one row of TRY_TEXTS,
// so the branches below are shared.
void CAnnouncer::NarrateRunnerAdvanceTry() {
    const CGameState& game = Game();
    const bool toThird = Digit(4) != 0;
    const CTryTexts& texts = TRY_TEXTS[toThird ? 1 : 0];
    const std::string runner = Last(game.m_movingRunner);
    const std::string fielder = Last(game.GetFielder(game.m_ballFielder));
    // The throw goes to the third baseman or the catcher, depending on the base.
    const CPlayer* receiver = game.GetFielder(toThird ? 5 : 2);
    // Takes two wordings and puts the runner's name before one of them on a coin.
    const auto saySafeLine = [&](const char* one, const char* other) {
        SayLine(runner + (CoinFlip() ? one : other));
    };

    if (Digit(3) == 1)
        SayLine(runner + texts.tagUp);
    else
        SayLine(CoinFlip() ? runner + texts.going : THEY_ARE_SENDING + runner + texts.sending);

    // 0 is no throw at the runner, 1 a throw with the runner safe, 2 the runner out. Any other
    // value leaves just the line about the runner's start.
    switch (Digit(1)) {
    case 0:
        // A run to third with no play has one telling. On a run home a coin chooses between the
        // ball thrown back in and a single line that he scores without a throw.
        if (toThird) {
            SayLine(fielder + THROWS_IT_BACK);
            saySafeLine(texts.safeAfterTooLate, texts.safeAfterTooLateOther);
        } else if (CoinFlip()) {
            SayLine(fielder + THROWS_IT_BACK);
            saySafeLine(texts.safeLate, texts.safeLateOther);
        } else {
            SayLine(NO_THROW);
        }
        break;
    case 1: {
        SayLine(fielder + (CoinFlip() ? texts.throws : texts.isThrowing));
        SayRelay(*this, game);
        // The roll gives 1 to 3: a late or wide throw, a catch made too late, or a tag play with
        // the runner safe. The value 4 comes from the override below, so the collision is told at
        // home and not at third.
        int w = RandomInt(3);
        // At home the catcher may be bowled over; the engine's injury report follows it.
        if (!toThird && (RandomInt(100) == 1 || game.m_injuryStoppage != 0))
            w = 4;
        if (w == 1) {
            SayLine(Cascade(NOT_IN_TIME));
            saySafeLine(texts.safeLate, texts.safeLateOther);
        } else if (w == 2) {
            SayLine(Last(receiver) + Cascade(TAKES));
            SayLine(texts.tooLate);
            saySafeLine(texts.safeAfterTooLate, texts.safeAfterTooLateOther);
        } else if (w == 3) {
            SayTagPlay(*this, receiver, game.m_movingRunner);
            SayLine(Cascade(SAFE));
            // Two coins in a row make this about one time in four.
            if (CoinFlip() && CoinFlip())
                SayLine(texts.goodSlide);
            MaybeExclamation(*this);
        } else {
            // The throw beats the runner here, so the loose ball has to be told before the safe
            // call, or the call would make no sense.
            SayLine(IN_PLENTY_OF_TIME);
            SayLine(Last(receiver) + Cascade(TAKES));
            if (CoinFlip())
                SayLine(runner + KNOCKS_HIM_DOWN);
            SayLine(BALL_IS_LOOSE);
            SayLine(Cascade(SAFE));
            SayExclamation();
        }
        break;
    }
    case 2: {
        const CPlayer* thrower = game.GetFielder(game.m_ballFielder);
        SayLine(fielder + (CoinFlip() ? texts.throws : texts.isThrowing));
        // On an out the relay man is named for throws home but not for throws to third; the safe
        // throw above names him for both.
        if (!toThird)
            SayRelay(*this, game);
        // The same tag play as on the safe call, so the outcome stays open until the line after
        // it.
        SayTagPlay(*this, receiver, game.m_movingRunner);
        SayLine(CoinFlip() ? texts.out : HE_IS_OUT);
        if (CoinFlip())
            SayLine(GOOD_THROW_BY + Full(thrower) + "!");
        MaybeExclamation(*this);
        break;
    }
    default:
        break;
    }
}

// Two runners are followed in turn: the lead runner scores without a play on him, and the tag play
// is then on the batter-runner at second.
void CAnnouncer::NarrateRunnerSentOnHit() {
    const CGameState& game = Game();
    const std::string runner = Last(game.m_movingRunner);
    const CPlayer* batterRunner = game.m_runnerOnFirst; // still on first while this is told
    // Here the third digit is the position of the fielder taking the throw at second, not the
    // tag-up mark it is in NarrateRunnerAdvanceTry.
    const CPlayer* cover = game.GetFielder(Digit(3));

    // This runner is always headed home, so the wording is taken from the home row of the table.
    SayLine(CoinFlip() ? runner + GOING_HOME : THEY_ARE_SENDING + runner + TRY_TEXTS[0].sending);
    SayLine(Last(game.GetFielder(game.m_ballFielder)) + Cascade(THROWS_HOME));
    SayLine(CoinFlip() ? std::string(NO_CHANCE) : runner + SCORES_EASILY);
    SayLine(Last(batterRunner) + GOING_FOR_SECOND);
    // The man who cuts off the throw home is the one who then turns and throws to second.
    SayLine(Last(game.GetFielder(game.m_throwReceiver)) + Cascade(CUT_OFF));
    SayLine(Cascade(THROWS_TO_SECOND));
    SayTagPlay(*this, cover, batterRunner);
    // The fourth digit decides the batter-runner's fate alone: 1 is safe and every other value is
    // out. The run told above stands either way.
    if (Digit(4) == 1) {
        SayLine(Cascade(SAFE));
        if (CoinFlip())
            SayLine(THAT_WAS_CLOSE);
    } else {
        SayLine(Cascade(OUT));
        SayLine(GREAT_PLAY);
    }
}

// Unlike the two routines above, this one tells the play from the pitch on. The first digit is the
// base where the batter is out: 1 for first, 2 for second, 3 for third. With any other value it
// ends after the swing.
void CAnnouncer::NarrateOutStretching() {
    CGameState& game = Game();
    const CPlayer* batter = game.m_batter;
    const std::string fielder = Last(game.GetFielder(game.m_ballFielder));
    // The flight of the ball is told in this order in each outcome: its kind, its direction, then
    // the fielder going after it.
    const auto sayToTheOutfield = [this] {
        SayAirBallKind();
        SayAirBallDirection();
        SayFielderPursuit();
    };

    NarratePitch();
    SaySwing();
    switch (Digit(1)) {
    case 1:
        sayToTheOutfield();
        SayLine(Cascade(DROPS_IN));
        SayLine(FIRES_TO_FIRST[0] + fielder + FIRES_TO_FIRST[1]);
        SayLine(IMPOSSIBLE);
        return;
    case 2:
        sayToTheOutfield();
        SayLine(Cascade(DROPS_IN));
        SayLine(fielder + CUTS_IT_OFF_NICELY);
        SayLine(CoinFlip() ? ChoosePlayerName(batter) + HEADING_FOR_SECOND[0]
                           : Last(batter) + HEADING_FOR_SECOND[1]);
        SayLine(fielder + Cascade(PICKS_IT_UP));
        SayLine(Cascade(THROW_TO_SECOND));
        SayLine(CoinFlip() ? Last(batter) + SLIDES : ChoosePlayerName(batter) + HEAD_FIRST);
        SayLine(THE_TAG);
        // The close-play line is rarer at second, on two coins, than at third, where one coin is
        // enough.
        if (CoinFlip() && CoinFlip())
            SayClosePlay();
        SayLine(CoinFlip() ? NAILED_HIM[0] + fielder + NAILED_HIM[1] : std::string(HELL_OF_THROW));
        return;
    case 3:
        // The out at third is told below the switch; the other cases have returned by then.
        break;
    default:
        return;
    }

    // The double, down a line or to the outfield, then the batter's run to third.
    const bool downTheLine = CoinFlip() && game.m_ballFielder != CENTER_FIELDER;
    if (downTheLine) {
        // Set before the grounder is described, and not cleared again in this routine. The
        // outfield telling leaves the flag as it was.
        g_noHoldPhrase = true;
        SayGrounderKind();
        // A ball to the left fielder passes the third baseman; any other goes down the right side
        // past the first baseman. The same flag picks the line and the corner man, so the two
        // agree.
        const bool leftSide = game.m_ballFielder == LEFT_FIELDER;
        const CPlayer* corner = game.GetFielder(leftSide ? 5 : 3);
        SayLine(DOWN_THE_LINE[leftSide ? 0 : 1]);
        SayLine(CoinFlip() ? ChoosePlayerName(corner) + CANNOT_REACH
                           : OUT_OF_THE_REACH_OF + Last(corner) + "...");
        SayLine(Cascade(INTO_THE_CORNER));
        SayLine(CoinFlip() ? ChoosePlayerName(batter) + AROUND_SECOND[0] : Last(batter) + AROUND_SECOND[1]);
    } else {
        sayToTheOutfield();
        // A line drive goes straight through to the wall. Other balls roll for a carom off the
        // wall or a ball past the fielder.
        if (game.m_battedBallKind == LINE_DRIVE) {
            SayLine(Cascade(NO_PLAY));
            SayLine(Cascade(ROLLS_TO_THE_WALL));
        } else {
            // The roll runs from 1 to 10, so 1 and 2 put the fielder at the track two times in
            // ten. The leap also needs a 1 and a coin, about one in four of those.
            const int v = RandomInt(10);
            if (v <= 2) {
                SayLine(fielder + Cascade(AT_THE_TRACK));
                if (CoinFlip() && v == 1)
                    SayLine(HE_LEAPS);
                SayLine(Cascade(TRIPLE_OFF_THE_WALL));
            } else {
                // Depth chooses the wording, over his head for a deep ball or past him otherwise;
                // both end at the wall.
                if (game.m_ballDepth == DEEP)
                    SayLine(OVER_HIS_HEAD);
                else
                    SayLine(Cascade(GETS_BY_HIM));
                SayLine(Cascade(ROLLS_TO_THE_WALL));
            }
        }
        SayLine(CoinFlip() ? Last(batter) + AROUND_SECOND[0] : ChoosePlayerName(batter) + AROUND_SECOND[1]);
    }
    // Both tellings meet here with the batter already around second, and from this point the play
    // can end just one way, with the out at third.
    SayLine(Cascade(GOING_FOR_THREE));
    SayLine(fielder + Cascade(THROWS_TO_THIRD));
    SayRelay(*this, game);
    SayLine(Last(batter) + SLIDES);
    SayLine(THE_TAG);
    if (CoinFlip())
        SayClosePlay();
    SayLine(OUT_GREAT_PLAY);
    // The extra exclamation belongs to the outfield telling; the one down the line stops at the
    // call.
    if (!downTheLine)
        MaybeExclamation(*this);
}
