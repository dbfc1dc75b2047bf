// A ground ball told in stages: the kind of grounder, where it goes and how hard the chance
// is, how it is fielded, the throw, and the call at the base. Each narration of a grounder
// calls the stages it needs in this order. A draw is made only when its test is reached,
// and names that cost a draw are made in the order of the lines.
#include <array>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/GameCodes.h"
#include "league/texttables.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/Phrases.h"

using phrases::Cascade;
using phrases::CPhraseList;
using phrases::Full;
using phrases::Last;
using phrases::Pick;

namespace {
constexpr int EV_FIRST_OUT_KIND = 8;  // below: the hits
constexpr int EV_LAST_BUNT_KIND = 30; // above: the bunt plays
// Row 8 of GROUNDER_KINDS opens the slow balls, so kinds 8 to 11 bring the charging and snap-throw
// lines, while kinds below 8 bring the dives and the long throw. It has the same value as
// EV_FIRST_OUT_KIND but counts ball kinds, not events. Reordering the table means revisiting this
// number.
constexpr int FIRST_SLOW_KIND = 8;

// ---- SayGrounderKind ----
constexpr std::array<CPhraseList, 11> GROUNDER_KINDS = {{
    {{"here`s a groundball...", "ground ball...", "he hits it on the ground...", "a bouncing ball...",
      "here's a tapper..."},
     5},
    {{"it`s a ground ball...", "he slaps it on the ground...", "a one-hopper...", "a two-hopper..."}, 4},
    {{"hit on the ground...", "he hits it on the ground..."}, 2},
    {{"grounded...", "a bouncer..."}, 2},
    {{"hit hard on the ground...", "he tags a hot grounder..."}, 2},
    {{"grounded hard...", "it is a hard grounder..."}, 2},
    {{"sharp grounder...", "hot grounder..."}, 2},
    {{"hot smash on the ground..."}, 1},
    {{"slow bouncer...", "it`s bounced slowly..."}, 2},
    {{"grounded weakly...", "a weak ground ball..."}, 2},
    {{"high chopper..."}, 1},
}};
// Kind 11: a dribbler back to the pitcher, else a roller.
constexpr std::array<const char*, 4> ROLLERS = {"a dribbler...", "slow roller...", "checked-swing roller...",
                                                "a broken-bat grounder..."};

// ---- SayGrounderDirection ----
constexpr std::array<CPhraseList, 9> GROUNDER_DIRECTIONS = {{
    {{"down the third-base line...", "toward the bag at third..."}, 2},
    {{"to third...", "to the left side..."}, 2},
    {{"between third and short...", "to the hole in left...", "into the hole, left side..."}, 3},
    {{"to short...", "to the left side..."}, 2},
    {}, // the middle depends on the fielder
    {{"to second...", "to the right side..."}, 2},
    {{"between first and second...", "to the hole in right...", "into the hole, right side..."}, 3},
    {{"to first...", "to the right side..."}, 2},
    {{"down the first-base line...", "toward the bag at first..."}, 2},
}};
// Direction 5, the empty row above, is worded by who fields the ball: the pitcher, the catcher or
// anyone else.
constexpr CPhraseList TO_THE_MOUND = {
    {"to the mound...", "left side of the mound...", "right side of the mound..."}, 3};
constexpr const char* IN_FRONT_OF_THE_PLATE = "in front of the plate...";
constexpr std::array<const char*, 4> UP_THE_MIDDLE = {"up the middle...", "straight up the middle...",
                                                      "toward the bag at second...", "back up the middle..."};
// The chance line v: the text before the fielder's name and after it.
struct CChanceLine {
    // Brings its own trailing space, as the other half brings a leading one, because the name is
    // joined between them with nothing added.
    const char* before;
    const char* after;
};
// Rows 0 to 5 are easy chances and rows 6 to 10 hard ones. SayGrounderDirection reaches them by
// index arithmetic, and the catcher's draw lands on rows 2 and 3, so adding or moving a row means
// changing the numbers there.
constexpr std::array<CChanceLine, 11> CHANCE_LINES = {{
    {"routine chance for ", ""},
    {"", " will have a play"},
    {"no problem for ", ""},
    {"easy play for ", ""},
    {"", " has an easy chance"},
    {"", " should make the play"},
    {"a difficult task for ", ""},
    {"tough chance for ", ""},
    {"a difficult play for ", ""},
    {"there is a tough play for ", ""},
    {"that`s trouble for ", ""},
}};
constexpr const char* HE_DIVES = "he dives...";
constexpr CPhraseList MISSED_DIVES = {
    {"but he did not get it...", "but he has no play...", "it's out of his reach..."}, 3};

// ---- SayFielding ----
constexpr const char* KNOCKS_IT_DOWN = "he knocks it down...";
constexpr const char* RECOVERS = "recovers...";
// Ends on a comma because the line from GETS_UP_AFTER_GLOVING carries the sentence on.
constexpr const char* REALLY_GLOVED_IT = " really gloved it, ";
constexpr CPhraseList GETS_UP_AFTER_GLOVING = {{"now he gets up...", "he is on his knees..."}, 2};
constexpr CPhraseList BACKHANDS = {{"backhanded stop...", "backhanded play..."}, 2};
constexpr CPhraseList DIVING_STOPS = {{"MAN, he knocked it down...", "hey, he really got a glove on it..."},
                                      2};
constexpr CPhraseList GETS_UP = {{"he gets up...", "he is on his knees..."}, 2};
constexpr CPhraseList BLOCKS = {{"he blocks it...", "he knocks it down..."}, 2};
constexpr const char* PICKS_IT_UP = "picks it up...";
// The first four follow the fielder's name. The bare dots of the fifth close the line in which
// COMING_IN_IS puts the name last.
constexpr std::array<const char*, 5> CHARGES = {" comes in fast...", " comes in...", " charges it...",
                                                " goes for it...", "..."};
constexpr const char* COMING_IN_IS = "coming in is ";
constexpr std::array<const char*, 8> FIELDS_IT = {
    "he fields it...", "he picks it up...",       "he has it...",        "he takes it...",
    "he gloves it...", "he fields it cleanly...", "he is up with it...", "he takes it in..."};

// ---- SayThrow ----
constexpr CPhraseList UNASSISTED_AT_FIRST = {
    {"he steps on the bag himself...", "he will take it to first himself..."}, 2};
// Entries 0 and 1 go round the pitcher's last name; entry 2 is a line of its own.
constexpr std::array<const char*, 3> PITCHER_COVERS = {"he throws to ", " who covers first...",
                                                       "he underhands it to the pitcher..."};
constexpr const char* LONG_THROW = "long throw across the diamond...";
constexpr const char* SNAP_THROW = "snap throw to first...";
// Seven lines for indexes 0 to 6. In SayThrow the value 7 stands for the line built from OVER_TO,
// so a new entry here needs that test and the draws moved as well.
constexpr std::array<const char*, 7> THROWS_TO_FIRST = {
    "the throw to first...",  "and he throws to first...", "fires the ball to first...",
    "easy throw to first...", "throws to first...",        "hard throw to first...",
    "over to first..."};
constexpr const char* OVER_TO = "over to ";
constexpr const char* IS_COVERING = " is covering there...";
constexpr std::array<const char*, 5> THROWS_TO_SECOND = {
    "the throw to second...", "and he flips the ball to second...", "easy throw to second...",
    "throws to second...", "over to second..."};
constexpr CPhraseList THROWS_HOME = {{"he throws home...", "he is going home with it..."}, 2};

// ---- SayOutCall ----
constexpr std::array<const char*, 4> HIGH_THROW = {"the throw is high...", " leaps...", "he has it...",
                                                   " steps on the base..."};
constexpr CPhraseList THROW_IN_THE_DIRT = {{"the throw is in the dirt...", "it is in the dirt..."}, 2};
constexpr std::array<const char*, 2> DIGS_IT_OUT = {" scoops it nicely...", " digs it out..."};
// Whole lines and fragments share this table. A leading space marks a fragment said after the
// batter's name, entries 8 and 9 go round the name, and entry 10 opens a line: entry 10, the name
// and entry 3 make "and X is out by half a step!".
constexpr std::array<const char*, 11> CLOSE_CALLS = {"IN time!",
                                                     " is OUT!! A very close call!",
                                                     "OUT!! That was really close!",
                                                     " is out by half a step!",
                                                     "and they got him!!",
                                                     "IN TIME!",
                                                     "OUT BY AN INCH!",
                                                     " really doesn`t like the call!",
                                                     "Man, he took a hit away from ",
                                                     "!!",
                                                     "and "};
// Entry 3 goes before the name, the others after it.
constexpr std::array<const char*, 5> ROUTINE_OUTS_AT_FIRST = {" is out at first.", " is retired.",
                                                              " is out by a couple of steps.", "retiring ",
                                                              " is retired at first."};
constexpr std::array<const char*, 2> OUT_AT_SECOND = {" is out at second.", " is retired at second base"};
constexpr std::array<const char*, 2> OUT_AT_THIRD = {" is out at third.", " is retired at third."};
constexpr const char* OUT_AT_HOME = " is out at home!!!";
// Indexed by the outs before this one: m_outs 0 picks the "One down." row and 1 the "Two down."
// row.
constexpr std::array<CPhraseList, 2> OUT_COUNTS = {{
    {{"One down.", "That`s out number one."}, 2},
    {{"Two down.", "That`s out number two."}, 2},
}};

// Positions are the scorer's numbers: 4 second base, 5 third, 6 short. The pairs pick balls to the
// fielder's right. A shortstop backhands direction 3, the hole in left, but not direction 4, which
// is hit at him.
bool IsBackhandStop(int fielder, int direction) {
    return (fielder == 6 && direction < 4) || (fielder == 4 && direction == 5) ||
           (fielder == 5 && direction == 1);
}
} // namespace

// The first name, full or position plus last name, is built every time. Two more coins that both
// land replace it with the choice of ChoosePlayerName. The second of these is flipped only if the
// first lands, so the number of draws varies from call to call.
std::string CAnnouncer::NameBallFielder() {
    const CGameState& game = Game();
    const CPlayer* fielder = game.GetFielder(game.m_ballFielder);
    std::string name = CoinFlip() ? Full(fielder) : PositionAbbrev(game.m_ballFielder) + " " + Last(fielder);
    if (CoinFlip() && CoinFlip())
        name = ChoosePlayerName(fielder);
    return name;
}

// Hands its phrase to HoldOrSayKindPhrase instead of SayLine. SayGrounderDirection speaks through
// SayWithHeldPhrase, so this stage has to run before it.
void CAnnouncer::SayGrounderKind() {
    const CGameState& game = Game();
    const int kind = game.m_battedBallKind;
    std::string phrase;
    // The lower bound matters as much as the upper: a negative kind cast to size_t would become a
    // huge index.
    if (kind >= 0 && kind < static_cast<int>(GROUNDER_KINDS.size())) {
        phrase = GROUNDER_KINDS[static_cast<std::size_t>(kind)].Choose();
    } else if (kind == 11) {
        // A ball to the pitcher costs no draw. For the others, four of five values give "slow
        // roller..."; the fifth leads to a second draw, where two of three values give the checked
        // swing and the last the broken bat.
        if (game.m_ballFielder == 1)
            phrase = ROLLERS[0];
        else if (RandomInt(5) <= 4)
            phrase = ROLLERS[1];
        else
            phrase = RandomInt(3) <= 2 ? ROLLERS[2] : ROLLERS[3];
    }
    // For a kind outside 0 to 11 the phrase is still empty here and is passed on all the same.
    HoldOrSayKindPhrase(phrase, false);
}

// Tells the direction first, then judges the chance. The event kind splits the second half: from
// EV_FIRST_OUT_KIND up a chance line is said every time, on a hit only when one of three tests
// passes.
void CAnnouncer::SayGrounderDirection() {
    const CGameState& game = Game();
    const int direction = game.m_groundBallDirection;
    std::string phrase;
    if (direction == 5) {
        if (game.m_ballFielder == 1)
            phrase = TO_THE_MOUND.Choose();
        else if (game.m_ballFielder == 2)
            phrase = IN_FRONT_OF_THE_PLATE;
        else
            phrase = Pick(UP_THE_MIDDLE, RandomInt(4));
    } else if (direction >= 1 && direction <= 9) {
        // Directions count from 1 and rows from 0, so direction 3 reads row 2, the hole in left.
        // Direction 5 was taken above, which is why its row can stay empty.
        phrase = GROUNDER_DIRECTIONS[static_cast<std::size_t>(direction - 1)].Choose();
    }
    SayWithHeldPhrase(phrase);

    // Chosen before it is known whether the chance will be told, so the coins for the name are
    // spent even on a hit that gets no chance line.
    const std::string name = NameBallFielder();
    // Nothing checks v, so callers must keep it within 0 to 10. Row 0 gives "routine chance for
    // X..." and row 1 "X will have a play...".
    const auto chanceLine = [&name](int v) {
        const CChanceLine& line = CHANCE_LINES[static_cast<std::size_t>(v)];
        return line.before + name + line.after + "...";
    };
    if (game.m_eventKind >= EV_FIRST_OUT_KIND) {
        // Gives rows 0 to 5. The tests below overwrite v instead of excluding each other: a
        // difficult play moves it to rows 6 to 10, and the catcher then gets row 2 or 3 whatever
        // the difficulty. Each test that passes costs a draw on top of this one.
        int v = RandomInt(6) - 1;
        if (game.m_playDifficulty > 0)
            v = RandomInt(5) + 5;
        if (game.m_ballFielder == 2)
            v = RandomInt(2) + 1;
        SayLine(chanceLine(v));
        return;
    }
    // A hit: a difficult chance, when it is told at all.
    const int v = RandomInt(5) - 1;
    const bool infieldSingle = Digit(1) == 3;
    // The order decides the draws. A changed outcome skips the coin, while an infield single is
    // tested after it and so costs a flip although it is told either way.
    if (game.m_outcomeChanged != 0 || CoinFlip() || infieldSingle) {
        // With v from 0 to 4 this reaches the hard rows 6 to 10; v 4 gives "that`s trouble for
        // X...".
        SayLine(chanceLine(6 + v));
        if (game.m_battedBallKind < FIRST_SLOW_KIND && game.m_eventKind == EV_SINGLE && !infieldSingle &&
            CoinFlip() && CoinFlip()) {
            SayLine(HE_DIVES);
            SayLine(MISSED_DIVES.Choose());
        }
    }
}

// A difficult play on a hard ball gets one of four acted-out plays and returns. Every other ball
// ends in a FIELDS_IT line, after a charging line if it was slow. The catcher is kept out of both
// special parts, so he gets the last line alone.
void CAnnouncer::SayFielding() {
    const CGameState& game = Game();
    const int position = game.m_ballFielder;
    const CPlayer* fielder = game.GetFielder(position);
    if (game.m_playDifficulty != 0 && game.m_battedBallKind < FIRST_SLOW_KIND && position != 2) {
        // A difficult play on a hard ball.
        int v = RandomInt(4) - 1;
        // Replaces the first draw, which is spent anyway. It leaves the pitcher with the
        // knock-down or the block and keeps him out of the dives and backhands of values 1 and 2.
        if (position == 1)
            v = CoinFlip() ? 0 : 3;
        switch (v) {
        case 0:
            SayLine(KNOCKS_IT_DOWN);
            SayLine(RECOVERS);
            break;
        case 1:
            SayLine(HE_DIVES);
            SayLine(Last(fielder) + REALLY_GLOVED_IT);
            SayLine(GETS_UP_AFTER_GLOVING.Choose());
            break;
        case 2:
            // The same draw can tell two plays: a third baseman backhands direction 1 but dives
            // for direction 2.
            if (IsBackhandStop(position, game.m_groundBallDirection)) {
                SayLine(BACKHANDS.Choose());
            } else {
                SayLine(HE_DIVES);
                SayLine(DIVING_STOPS.Choose());
                SayLine(GETS_UP.Choose());
            }
            break;
        default:
            SayLine(BLOCKS.Choose());
            SayLine(PICKS_IT_UP);
            break;
        }
        return;
    }
    if (game.m_battedBallKind >= FIRST_SLOW_KIND && position != 1 && position != 2) {
        // He charges the slow ball.
        const int charge = RandomInt(5);
        // The fifth value turns the sentence round. Both branches pick with the same number, which
        // supplies just the closing dots here.
        if (charge == 5)
            SayLine(COMING_IN_IS + ChoosePlayerName(fielder) + Pick(CHARGES, charge));
        else
            SayLine(ChoosePlayerName(fielder) + Pick(CHARGES, charge));
    }
    SayLine(Pick(FIELDS_IT, RandomInt(8)));
}

// The target is not numbered like the base in SayOutCall: here 3 is first base, 2 second and 4
// home. With another target the stage stays silent.
void CAnnouncer::SayThrow() {
    const CGameState& game = Game();
    const int position = game.m_ballFielder;
    const bool buntPlay = game.m_eventKind > EV_LAST_BUNT_KIND;
    switch (game.m_throwTarget) {
    case 3: {
        int v = RandomInt(8) - 1;
        // Value 7 names the first baseman as receiver. On a bunt play somebody else may take the
        // throw, so this second draw stops at 6.
        if (buntPlay)
            v = RandomInt(7) - 1;
        // Overrides either draw with "fires the ball to first..." or "hard throw to first...",
        // since an easy throw would not fit a difficult play.
        if (game.m_playDifficulty > 0)
            v = CoinFlip() ? 2 : 5;
        // A first baseman who has the ball needs no throw to himself: he takes the bag or feeds
        // the pitcher, and v goes unused. Bunt plays lie above this range and go on to the
        // ordinary throw lines.
        if (position == 3 && game.m_eventKind >= EV_FIRST_OUT_KIND && game.m_eventKind <= 29) {
            if (game.m_pitcherCoversFirst == 0)
                SayLine(UNASSISTED_AT_FIRST.Choose());
            else if (CoinFlip())
                SayLine(PITCHER_COVERS[0] + Last(game.m_pitcher) + PITCHER_COVERS[1]);
            else
                SayLine(PITCHER_COVERS[2]);
            return;
        }
        bool said = false;
        if (position == 5) {
            // The long-throw draw is made even on a slow ball.
            if (RandomInt(5) == 1 && game.m_battedBallKind < FIRST_SLOW_KIND) {
                SayLine(LONG_THROW);
                said = true;
            }
        } else if (position == 4) {
            // The mirror of the long throw: this one needs a slow ball. The draw again stands
            // first, so it is spent on hard balls too.
            if (RandomInt(4) == 1 && game.m_battedBallKind >= FIRST_SLOW_KIND) {
                SayLine(SNAP_THROW);
                said = true;
            }
        }
        if (!said) {
            // Value 7 lies past the end of THROWS_TO_FIRST and must be caught before the table is
            // indexed.
            if (v == 7)
                SayLine(OVER_TO + ChoosePlayerName(game.GetFielder(3)) + "...");
            else
                SayLine(THROWS_TO_FIRST[static_cast<std::size_t>(v)]);
        }
        if (buntPlay && game.m_throwReceiver != 3)
            SayLine(Last(game.GetFielder(4)) + IS_COVERING);
        break;
    }
    case 2: {
        int v = RandomInt(5) - 1;
        // Keeps a first baseman to the plain "the throw to second..." and "throws to second...".
        if (position == 3)
            v = CoinFlip() ? 0 : 3;
        SayLine(THROWS_TO_SECOND[static_cast<std::size_t>(v)]);
        break;
    }
    case 4:
        SayLine(THROWS_HOME.Choose());
        break;
    default:
        break;
    }
}

// The runner fields must still show the bases as they stood before the play: an out at second is
// told of m_runnerOnFirst, one at home of m_runnerOnThird. Outs at first get the long treatment,
// the others a single line.
void CAnnouncer::SayOutCall(int base) {
    const CGameState& game = Game();
    switch (base) {
    case 1: {
        const CPlayer* firstBaseman = game.GetFielder(3);
        const CPlayer* batter = game.m_batter;
        // The draw is spent even when the first baseman fielded the ball himself and has no throw
        // to save.
        if (RandomInt(20) == 1 && game.m_ballFielder != 3) {
            // The throw is off line and the first baseman saves it.
            if (RandomInt(3) == 3) {
                SayLine(HIGH_THROW[0]);
                SayLine(Last(firstBaseman) + HIGH_THROW[1]);
                SayLine(HIGH_THROW[2]);
                SayLine(Last(firstBaseman) + HIGH_THROW[3]);
            } else {
                SayLine(THROW_IN_THE_DIRT.Choose());
                SayLine(Last(firstBaseman) + (CoinFlip() ? DIGS_IT_OUT[0] : DIGS_IT_OUT[1]));
            }
        }
        if (game.m_playDifficulty > 0)
            SayClosePlay();
        // Drawn ahead of the test, so a close play spends it too, although h is read just for
        // routine outs.
        const int h = RandomInt(5);
        if (game.m_playDifficulty > 0) {
            int v = RandomInt(5) - 1;
            // One value in twenty replaces v with 5, the default case, in which the batter
            // dislikes the call.
            if (RandomInt(20) == 1)
                v = 5;
            switch (v) {
            case 0:
                SayLine(CLOSE_CALLS[0]);
                break;
            case 1:
                if (CoinFlip())
                    SayLine(CLOSE_CALLS[10] + Last(batter) + CLOSE_CALLS[1]);
                else
                    SayLine(CLOSE_CALLS[2]);
                break;
            case 2:
                SayLine(CLOSE_CALLS[10] + ChoosePlayerName(batter) + CLOSE_CALLS[3]);
                break;
            case 3:
                SayLine(CLOSE_CALLS[4]);
                break;
            case 4:
                SayLine(CLOSE_CALLS[5]);
                break;
            default:
                SayLine(CLOSE_CALLS[6]);
                SayLine(Last(batter) + CLOSE_CALLS[7]);
                break;
            }
            if (CoinFlip() && CoinFlip())
                SayExclamation();
            // Comes on top of whichever call was drawn, and credits the fielder with turning a hit
            // into an out.
            if (game.m_outcomeChanged != 0)
                SayLine(CLOSE_CALLS[8] + Last(batter) + CLOSE_CALLS[9]);
        } else {
            switch (h) {
            case 1:
                SayLine(CLOSE_CALLS[10] + Last(batter) + ROUTINE_OUTS_AT_FIRST[0]);
                break;
            case 2:
                SayLine(CLOSE_CALLS[10] + ChoosePlayerName(batter) + ROUTINE_OUTS_AT_FIRST[1]);
                break;
            case 3:
                SayLine(CLOSE_CALLS[10] + Last(batter) + ROUTINE_OUTS_AT_FIRST[2]);
                break;
            case 4:
                SayLine(ROUTINE_OUTS_AT_FIRST[3] + ChoosePlayerName(batter) + ".");
                break;
            default:
                SayLine(ChoosePlayerName(batter) + ROUTINE_OUTS_AT_FIRST[4]);
                break;
            }
        }
        // After the third out (two before it) the out count is not told.
        if (CoinFlip() && game.m_outs >= 0 && game.m_outs < static_cast<int>(OUT_COUNTS.size()))
            SayLine(OUT_COUNTS[static_cast<std::size_t>(game.m_outs)].Choose());
        break;
    }
    case 2:
        SayLine(Last(game.m_runnerOnFirst) + (CoinFlip() ? OUT_AT_SECOND[0] : OUT_AT_SECOND[1]));
        break;
    case 3:
        SayLine(Last(game.m_runnerOnSecond) + (CoinFlip() ? OUT_AT_THIRD[0] : OUT_AT_THIRD[1]));
        break;
    case 4:
        SayLine(Last(game.m_runnerOnThird) + OUT_AT_HOME);
        break;
    default:
        break;
    }
}
