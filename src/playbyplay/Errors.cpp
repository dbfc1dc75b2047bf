// The errors: an infielder's bobble or bad throw, an outfielder's dropped ball or a ball
// that gets by him, an outfielder's wild throw while a runner is sent, and the charge of the
// error to the fielder. The engine credits the error before it announces one of these, so
// the season count said includes it.
#include <array>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/texttables.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/Phrases.h"

using phrases::Cascade;
using phrases::Last;

namespace {
// ---- SayErrorCharge ----
constexpr std::array<const char*, 8> ERROR_CHARGES = {
    "Charge an error to ", ".",           "That is an error by ", " commits his ",
    " error at ",          " this year.", "That is error no. ",   " for "};
// Joins the count and the position in the numbered wording, as in "That is error no. 5 at", the
// abbreviation, " for " and the name.
constexpr const char* AT = " at ";

// ---- NarrateFieldingError ----
constexpr std::array<const char*, 4> BOBBLES = {"he bobbles it!", "he cannot handle it!!",
                                                "but he could not get the glove on it!",
                                                "he has it... but he drops it!!"};
// Two variants of one line, unlike HIGH_THROW below.
constexpr std::array<const char*, 2> IN_THE_DIRT = {"the throw is in the dirt...", "it is in the dirt..."};
constexpr const char* DIGS_IT_OUT = " digs it out...";
// Four steps of one story, said in this order, not variants to choose from. Entries 1 and 3 begin
// with a blank because the first baseman's name goes before them.
constexpr std::array<const char*, 4> HIGH_THROW = {"the throw is high...", " leaps...", "he has it...",
                                                   " steps on the base..."};
constexpr const char* SAFE = "SAFE!!";
constexpr const char* BAD_THROW = "Bad throw!";
// Shared by the throws that get away at first, at home and at second or third.
constexpr std::array<const char*, 2> THROWN_AWAY = {"the throw is WAY off target...", "he throws it away..."};
constexpr const char* CANNOT_REACH_IT = " cannot reach it...";
constexpr const char* EXTRA_BASES = "that will be extra bases!";
constexpr std::array<const char*, 2> BATTER_TO_SECOND = {" moves along to second...", " reaches second..."};
constexpr const char* TO_THE_BACKSTOP = "it rolls all the way to the backstop...";

// ---- NarrateDroppedBall ----
constexpr std::array<const char*, 2> DROPS = {"and he DROPS it!! OOPS...", "hey, he cannot handle it..."};
// Said when the ball goes through to the wall. The entries of TO_THE_WALL then follow in order,
// the middle one after the fielder's name.
constexpr std::array<const char*, 2> GETS_BY = {"it gets by him!!", "he missed it!!"};
constexpr std::array<const char*, 3> TO_THE_WALL = {"The ball rolls to the wall...",
                                                    " finally picks it up and throws it in...",
                                                    "but the runners have already advanced!"};

// ---- NarrateThrowingError ----
struct CWildThrow {
    // The text of one wild throw, for the base the runner is sent to. The entries of sent and
    // throws are alternatives, while both lines of after are said in order.
    std::array<const char*, 3> sent;   // runner + [0], or [1] + runner + [2]
    std::array<const char*, 2> throws; // fielder + either
    std::array<const char*, 2> after;
};
constexpr CWildThrow TO_THIRD = {{" is going for third...", "they are sending ", " to third..."},
                                 {" throws to third...", " is throwing to third..."},
                                 {"It bounces into the dogout...", "and the runners will advance..."}};
constexpr CWildThrow TO_HOME = {{" is going home...", "they are sending ", " home..."},
                                {" throws home...", " is throwing home..."},
                                {"It goes all the way to the backstop...", "and the runners will advance!"}};
constexpr std::array<const char*, 2> WILD_THROWS = {"terrible throw!!", "wild throw!!"};

// The value of digit 4 when the throw goes home.
constexpr int HOME_BASE = 4;
} // namespace

// Says who is charged and, in two of the four wordings, his error count. The caller supplies the
// count, so it must already include this error: with 3 passed, case 3 says "commits his 3rd error
// at" and the position.
void CAnnouncer::SayErrorCharge(const CPlayer* fielder, int count) {
    int v = RandomInt(4);
    // In a postseason game the draw is made again over two values, which rules out case 3 and its
    // "this year".
    if (Game().m_postseasonGame)
        v = RandomInt(2);
    // Without a fielder the position is 0, so the sentence is still built but names no one's
    // position from a null pointer.
    const int position = fielder != nullptr ? fielder->m_gamePosition : 0;
    const std::string number = IntToString(count);
    switch (v) {
    case 1:
        SayLine(ERROR_CHARGES[0] + ChoosePlayerName(fielder) + ERROR_CHARGES[1]);
        break;
    case 2:
        SayLine(ERROR_CHARGES[2] + Last(fielder) + ERROR_CHARGES[1]);
        break;
    case 3:
        // The suffix comes from the number and the two are joined without a blank: 3 and "rd" give
        // "3rd".
        SayLine(ChoosePlayerName(fielder) + ERROR_CHARGES[3] + number + OrdinalSuffix(count) +
                ERROR_CHARGES[4] + PositionAbbrev(position) + ERROR_CHARGES[5]);
        break;
    default:
        SayLine(ERROR_CHARGES[6] + number + AT + PositionAbbrev(position) + ERROR_CHARGES[7] +
                ChoosePlayerName(fielder) + ERROR_CHARGES[1]);
        break;
    }
}

// The charge without a number, for plays where no count is told: a bad throw to second or third, a
// ball that gets by an outfielder, and a wild throw. It needs only the fielder's last name.
void CAnnouncer::SayShortErrorCharge(const CPlayer* fielder) {
    SayLine((CoinFlip() ? ERROR_CHARGES[0] : ERROR_CHARGES[2]) + Last(fielder) + ERROR_CHARGES[1]);
}

// Reads the errors from the fielding line of the position he plays in this game, so errors made at
// his other positions are left out. This matches the position SayErrorCharge names. No fielder
// counts as 0.
int SeasonErrorsAtGamePosition(const CPlayer* fielder) {
    return fielder != nullptr ? fielder->FieldingLine(fielder->m_gamePosition).m_errors : 0;
}

// Tells the pitch, swing and grounder first, then branches on the event's digits. Digit 1 equal to
// 1 is a bobble, which ends the story before any throw. Otherwise digit 4 is the base thrown to: 1
// is first, 4 is home, and other values share the short ending for second or third.
void CAnnouncer::NarrateFieldingError() {
    const CGameState& game = Game();
    const CPlayer* fielder = game.GetFielder(game.m_ballFielder);
    NarratePitch();
    SaySwing();
    SayGrounderKind();
    SayGrounderDirection();
    if (Digit(1) == 1) {
        SayLine(Cascade(BOBBLES));
        SayErrorCharge(fielder, SeasonErrorsAtGamePosition(fielder));
        return;
    }
    SayFielding();
    SayThrow();
    const int base = Digit(4);
    if (base == 1) {
        // Fielders are asked for by position number: 3 is the first baseman here, and 2 is the
        // catcher in the throw home below.
        const CPlayer* firstBaseman = game.GetFielder(3);
        if (Digit(3) == 0) {
            // The first baseman saves the throw but the runner is safe.
            if (CoinFlip()) {
                SayLine(Cascade(IN_THE_DIRT));
                SayLine(Last(firstBaseman) + DIGS_IT_OUT);
            } else {
                SayLine(HIGH_THROW[0]);
                SayLine(Last(firstBaseman) + HIGH_THROW[1]);
                SayLine(HIGH_THROW[2]);
                SayLine(Last(firstBaseman) + HIGH_THROW[3]);
            }
            SayLine(SAFE);
            SayLine(BAD_THROW);
        } else {
            SayLine(Cascade(THROWN_AWAY));
            // The man who can't reach the ball is the play's receiver, who need not be the first
            // baseman named in the other branch.
            SayLine(Last(game.GetFielder(game.m_throwReceiver)) + CANNOT_REACH_IT);
            SayLine(EXTRA_BASES);
            SayLine(Last(game.m_batter) + Cascade(BATTER_TO_SECOND));
        }
        SayErrorCharge(fielder, SeasonErrorsAtGamePosition(fielder));
    } else if (base == HOME_BASE) {
        SayLine(Cascade(THROWN_AWAY));
        SayLine(Last(game.GetFielder(2)) + CANNOT_REACH_IT);
        SayLine(TO_THE_BACKSTOP);
        SayLine(EXTRA_BASES);
        SayErrorCharge(fielder, SeasonErrorsAtGamePosition(fielder));
    } else {
        // A bad throw to second or third never tells a count.
        SayLine(Cascade(THROWN_AWAY));
        SayShortErrorCharge(fielder);
    }
}

// The air-ball counterpart of NarrateFieldingError. Digit 1 equal to 0 is a drop, charged with the
// season count. Any other value lets the ball roll to the wall and ends with the short charge.
void CAnnouncer::NarrateDroppedBall() {
    const CGameState& game = Game();
    const CPlayer* fielder = game.GetFielder(game.m_ballFielder);
    NarratePitch();
    SaySwing();
    SayAirBallKind();
    SayAirBallDirection();
    SayFielderPursuit();
    if (Digit(1) == 0) {
        SayLine(Cascade(DROPS));
        SayErrorCharge(fielder, SeasonErrorsAtGamePosition(fielder));
        return;
    }
    SayLine(Cascade(GETS_BY));
    SayLine(TO_THE_WALL[0]);
    SayLine(Last(fielder) + TO_THE_WALL[1]);
    SayLine(TO_THE_WALL[2]);
    SayShortErrorCharge(fielder);
}

void CAnnouncer::NarrateThrowingError() {
    // It follows the hit in the same box: no pitch and no swing.
    const CGameState& game = Game();
    const CPlayer* fielder = game.GetFielder(game.m_ballFielder);
    const std::string runner = Last(game.m_movingRunner);
    // Any digit 4 other than 4 takes the texts for third, and LogThrowingError splits the same
    // way. Keep the two tests alike, or the log and the commentary will name different bases.
    const CWildThrow& play = Digit(4) == HOME_BASE ? TO_HOME : TO_THIRD;
    if (CoinFlip())
        SayLine(runner + play.sent[0]);
    else
        SayLine(play.sent[1] + runner + play.sent[2]);
    SayLine(Last(fielder) + Cascade(play.throws));
    SayLine(Cascade(WILD_THROWS));
    SayLine(play.after[0]);
    SayLine(play.after[1]);
    SayShortErrorCharge(fielder);
}
