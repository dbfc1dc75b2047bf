// Singles, doubles, triples and the throw in after a double. The narrations set the batted
// ball's kind, the difficulty and the throw target that the stages they call read; after a
// single to the outfield the engine reads the kind set here to send its runners.
#include <array>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/Phrases.h"

using phrases::Cascade;
using phrases::First;
using phrases::Last;
using phrases::Pick;
using namespace phrases::deephit;

namespace {
// Four values written to or compared with m_battedBallKind. They are on a different scale from the
// three constants after them, so equal numbers there mean nothing.
constexpr int HARD_HIT = 2;
constexpr int LAZY_FLY = 6;
constexpr int SOFT_LOOPER = 7;
constexpr int LINE_DRIVE = 9;
// Compared with m_ballDepth, where it chooses the over-his-head line for doubles and triples.
constexpr int DEEP = 3;
// Compared with m_playDifficulty in NarrateDouble, the same field that NarrateSingle sets to 1 or
// 2.
constexpr int GROUND_RULE_DOUBLE = 4;
// Goes into m_throwTarget. It has the same value as DEEP but no connection with it.
constexpr int FIRST_BASE = 3;

// Down the left-field line, down the right-field line or into a gap.
bool IsLineOrGapZone(int zone) { return zone == 1 || zone >= 7; }
// First takes a reference, so a null player must be caught before the call; he yields empty text
// and the line is still said.
std::string FirstOf(const CPlayer* player) { return player != nullptr ? First(*player) : ""; }

// ---- SaySingleGroundBallLine ----
constexpr std::array<const char*, 8> HARD_GROUNDERS = {
    "a sharp grounder ", "a ground-shot ", "a hard grounder ", "sharp grounder ",
    "a hot grounder ",   "a hot smash ",   "a liner ",         "line-shot "};
constexpr std::array<const char*, 2> THIRD_BASE_LINE = {"down the third-base line...",
                                                        "toward the bag at third..."};
constexpr const char* LEFT_SIDE = "to the left side...";
constexpr std::array<const char*, 3> LEFT_HOLE = {"between third and short...", "to the hole in left...",
                                                  "into the hole, left side..."};
constexpr std::array<const char*, 4> MIDDLE = {"up the middle...", "straight up the middle...",
                                               "toward the bag at second...", "back up the middle..."};
constexpr const char* RIGHT_SIDE = "to the right side...";
constexpr std::array<const char*, 3> RIGHT_HOLE = {"between first and second...", "to the hole in right...",
                                                   "into the hole, right side..."};
constexpr std::array<const char*, 2> FIRST_BASE_LINE = {"down the first-base line...",
                                                        "toward the bag at first..."};

// ---- NarrateSingle ----
constexpr std::array<const char*, 4> BASE_HITS = {"there is a base-hit...", "it`s a base-hit...",
                                                  "there`s a single...", "here is a single..."};
// The fielder's line of the short form: the text before his last name and after it.
constexpr std::array<std::array<const char*, 2>, 8> NO_PLAY_FOR = {
    {{"", " dove but had no play..."},
     {"", " didn`t have a chance..."},
     {"no chance there for ", "..."},
     {"", " couldn`t reach that one..."},
     {"that one was out of the reach of ", "..."},
     {"", " couldn't quite get it..."},
     {"", " had no chance to come up with it..."},
     {"", " JUST missed it..."}}};
// Entries 0, 1 and 6 are whole lines. Entries 2 and 3, and likewise 4 and 5, are the two halves
// around a name from FIELDS, so they must stay in pairs.
constexpr std::array<const char*, 8> THROUGH = {"it goes through for a single.",
                                                "that is through for a hit.",
                                                "it`s into ",
                                                " for a single.",
                                                "it bounces into ",
                                                " for a base-hit.",
                                                "that's gonna be a single.",
                                                ""};
constexpr std::array<const char*, 3> FIELDS = {"left field", "center field", "right field"};
constexpr std::array<const char*, 2> BETTER_FIELDER = {
    "Maybe a better fielder would have made that play.",
    "A fielder with more range would have made that play!"};
constexpr const char* CUT_OFF = " cut that one off nicely.";
constexpr std::array<const char*, 2> DROPS_IN_FOR_A_HIT = {"it drops in for a hit.",
                                                           "it falls in for a single."};
constexpr const char* CUTS_IT_OFF = " cuts it off nicely...";
constexpr std::array<const char*, 2> DIVES_OR_SLIDES = {" dives...", " slides..."};
constexpr std::array<const char*, 2> CANNOT_GET_IT = {"but he can't get it...",
                                                      "but that ball is out of his reach..."};
// The first two entries enclose the fielder's name; the third is a whole line that names nobody.
constexpr std::array<const char*, 3> ON_A_HOP = {"but it drops in front of ", ".",
                                                 "but he has to play it on a hop."};
constexpr std::array<const char*, 2> ITS_A_SINGLE = {"it's a single!", "that's a single!"};
constexpr std::array<const char*, 3> MIGHT_FALL_IN = {"it looks like a hit...", "this one might fall in...",
                                                      "looks like nobody will get it..."};
constexpr const char* DROPS_FOR_A_SINGLE = "and it drops in for a single.";
// Not alternatives: both are said in this order, the first after the batter's name.
constexpr std::array<const char*, 2> RETURNS = {" is around first...", "but he returns to the bag..."};
// A liner over the infield by zone 1..9: the line and the infielders who may go for it.
struct CLinerOverTheInfield {
    const char* line;
    // A fielding position number as GetFielder takes it: 3 first base, 4 second base, 5 third
    // base, 6 shortstop.
    int infielder;
    int other; // on a false coin; 0 when the infielder is the only one
};
// Indexed by zone - 1, so the order of the rows is the zone numbering. Zones 8 and 9 repeat the
// rows of zones 3 and 5.
constexpr std::array<CLinerOverTheInfield, 9> OVER_THE_INFIELD = {{{"over the bag at third...", 5, 0},
                                                                   {"between third and short...", 5, 6},
                                                                   {"over the shortstop...", 6, 0},
                                                                   {"up the middle...", 4, 6},
                                                                   {"over the second baseman...", 4, 0},
                                                                   {"between first and second...", 4, 3},
                                                                   {"over the bag at first...", 3, 0},
                                                                   {"over the shortstop...", 6, 0},
                                                                   {"over the second baseman...", 4, 0}}};
constexpr std::array<const char*, 2> LEAPS = {" leaps...", " jumps..."};
// NarrateDouble also reads these for the corner infielder, so the wording has to suit a ball down
// the line as well.
constexpr std::array<const char*, 2> DIVES = {" dives...", " reaches out..."};
constexpr std::array<const char*, 2> OUT_OF_REACH = {"but it is out of his reach...", "he cannot get it..."};
constexpr const char* FALLS_IN = "it falls in...";
// The first is a complete line; the second needs the batter's name and a full stop added.
constexpr std::array<const char*, 2> CLEAN_SINGLE = {"it is a clean single.", "a good hit for "};
// Both are said, in this order; the second is finished with the batter's name.
constexpr std::array<const char*, 2> OFF_THE_PITCHER = {"but he has no play.", "An infield-hit for "};
constexpr std::array<const char*, 2> INFIELD_SAFE = {"SAFE!!!", "He is safe!!!"};
constexpr std::array<const char*, 2> NO_THROW = {"but there is no throw.",
                                                 "but he will not risk a bad throw."};
constexpr std::array<const char*, 2> INFIELD_HIT = {"An infield-hit for ", "That is a single."};

// ---- NarrateDouble ----
constexpr std::array<const char*, 2> OVER_THE_BAG = {"over the bag at third...", "over the bag at first..."};
// "it is" on the third-base side, "it`s" on the first-base side.
constexpr std::array<const char*, 2> DOUBLE_OUT_OF_REACH = {"it is out of the reach of ",
                                                            "it`s out of the reach of "};
// Two steps with different subjects: the first follows the fielder's name, the second the
// batter's.
constexpr std::array<const char*, 2> AROUND_FIRST = {" cuts it off nicely...", " is around first..."};
constexpr std::array<const char*, 2> GETS_BEHIND = {" cuts it off nicely...", " gets behind it..."};
constexpr const char* HE_DIVES = "he dives...";
constexpr std::array<const char*, 3> TO_THE_WALL = {"it rolls to the wall...", "it bounces to the wall...",
                                                    "it goes all the way to the wall..."};
// Told from first to last as one story, so the order of the entries matters.
constexpr std::array<const char*, 3> GROUND_RULE = {
    "it is over his head...", "and it bounces over the wall...", "man, a ground-rule double!!"};
constexpr std::array<const char*, 4> OFF_THE_WALL = {"it hits the top of the fence...",
                                                     "hey, it`s off the wall...", "it hits the wall...",
                                                     "it`s off the fence..."};
constexpr std::array<const char*, 3> INTO_THE_GAP = {"he cannot reach it...", "it gets by him...",
                                                     "he cannot get to it in time..."};

// ---- NarrateDoubleThrowIn ----
constexpr std::array<const char*, 2> THROWS_TO_SECOND = {" throws to second...",
                                                         " with a long throw to second..."};
// The first two are alternatives that follow the batter's name; the third is a line of its own,
// said after either.
constexpr std::array<const char*, 3> SLIDES = {" slides...", " with a head-first slide...", "the tag..."};
constexpr std::array<const char*, 2> SAFE_AT_SECOND = {"Safe!!", "He is SAFE!!"};
constexpr std::array<const char*, 2> NO_CHANCE = {"but the throw is off target...",
                                                  "but there is no chance to get him..."};
constexpr std::array<const char*, 2> SAFELY_IN = {" slides safely into second.", " will be safe at second."};
constexpr std::array<const char*, 2> BRINGS_IT_IN = {" just throws it into the infield...",
                                                     " just brings it back in..."};
constexpr std::array<const char*, 2> STANDING_UP = {" coasts into second standing up.",
                                                    " is in there standing up."};

// ---- NarrateTriple ----
constexpr std::array<const char*, 2> TOO_LATE = {"too late...", "it will be late..."};
constexpr std::array<const char*, 2> HAS_A_TRIPLE = {"and ", " has a triple!!!"};
constexpr std::array<const char*, 2> SLIDES_INTO_THIRD = {" slides...", "the tag..."};
constexpr const char* SAFE_TRIPLE = "SAFE!!! Triple!";
} // namespace

// ---- Singles ----------------------------------------------------------------------------------

void CAnnouncer::SaySingleGroundBallLine() {
    // Five draws cover eight phrases: draws 1 and 4 have one phrase each, the others split theirs
    // by a coin. With even draws, entries 0 and 5 come up one time in five and the rest one in
    // ten. Each phrase ends in a space because the direction is joined straight on.
    std::string grounder;
    switch (RandomInt(5)) {
    case 1:
        grounder = HARD_GROUNDERS[0];
        break;
    case 2:
        grounder = CoinFlip() ? HARD_GROUNDERS[1] : HARD_GROUNDERS[2];
        break;
    case 3:
        grounder = CoinFlip() ? HARD_GROUNDERS[3] : HARD_GROUNDERS[4];
        break;
    case 4:
        grounder = HARD_GROUNDERS[5];
        break;
    default:
        grounder = CoinFlip() ? HARD_GROUNDERS[6] : HARD_GROUNDERS[7];
        break;
    }
    std::string direction;
    // The direction is not drawn here but taken from the game state, running from 1 at the
    // third-base line to 9 at the first-base line. Direction 7 after draw 4 gives "a hot smash "
    // plus one of the RIGHT_HOLE texts. A value outside 1..9 leaves the direction empty, and the
    // grounder is said alone.
    switch (Game().m_groundBallDirection) {
    case 1:
        direction = Cascade(THIRD_BASE_LINE);
        break;
    case 2:
    case 4:
        direction = LEFT_SIDE;
        break;
    case 3:
        direction = Cascade(LEFT_HOLE);
        break;
    case 5:
        direction = Pick(MIDDLE, RandomInt(4));
        break;
    case 6:
    case 8:
        direction = RIGHT_SIDE;
        break;
    case 7:
        direction = Cascade(RIGHT_HOLE);
        break;
    case 9:
        direction = Cascade(FIRST_BASE_LINE);
        break;
    default:
        break;
    }
    SayLine(grounder + direction);
}

// Tells an air ball from its kind to its landing, for NarrateSingle and NarrateBallPastFielder.
// Both call it after the pitch and the swing. It overwrites m_battedBallKind, which NarrateSingle
// reads back afterwards.
void CAnnouncer::SayBallDroppingIn() {
    CGameState& game = Game();
    // The second coin is tossed only if the first fails: about half line drives, a quarter lazy
    // flies and a quarter soft loopers. The kind must be set before the stages below run.
    game.m_battedBallKind = CoinFlip() ? LINE_DRIVE : CoinFlip() ? LAZY_FLY : SOFT_LOOPER;
    SayAirBallKind();
    SayAirBallDirection();
    SayFielderPursuit();
    SayLine(Cascade(DROPS_IN_FOR_A_HIT));
}

// Says the pitch and the swing, then lets Digit(1) choose the story: 1 a ball through the infield,
// 2 a ball to the outfield, 3 an infield hit. Each branch sets the state its stages need just
// before calling them, so the assignments can't be moved below the calls.
void CAnnouncer::NarrateSingle() {
    CGameState& game = Game();
    const CPlayer* batter = game.m_batter;
    const CPlayer* fielder = game.GetFielder(game.m_ballFielder);
    NarratePitch();
    SaySwing();
    switch (Digit(1)) {
    case 1: {
        // Through the infield.
        if (RandomInt(4) == 1) {
            // The short form, one draw in four. It returns early, so neither the better-fielder
            // remark nor the cut-off line can follow it.
            SayLine(Pick(BASE_HITS, RandomInt(4)));
            SaySingleGroundBallLine();
            // The draw is 1..8 and the index 0..7. Draw 3 gives "no chance there for ", the last
            // name and "...".
            const auto& line = NO_PLAY_FOR[static_cast<std::size_t>(RandomInt(8) - 1)];
            SayLine(line[0] + Last(fielder) + line[1]);
            return;
        }
        SayGrounderKind();
        SayGrounderDirection();
        // Used twice: to name the field in the third draw and to decide on the cut-off line at the
        // end.
        const int direction = game.m_groundBallDirection;
        switch (RandomInt(4)) {
        case 1:
            SayLine(THROUGH[0]);
            break;
        case 2:
            SayLine(THROUGH[1]);
            break;
        case 3: {
            // Below 5 is left, 5 is center and above 5 is right, so direction 7 can give "it`s
            // into right field for a single." The std::string below is needed because two C
            // strings can't be joined with +.
            const char* field = FIELDS[direction < 5 ? 0 : direction == 5 ? 1 : 2];
            if (CoinFlip())
                SayLine(THROUGH[2] + std::string(field) + THROUGH[3]);
            else
                SayLine(THROUGH[4] + std::string(field) + THROUGH[5]);
            break;
        }
        default:
            SayLine(THROUGH[6]);
            break;
        }
        // A nonzero m_outcomeChanged adds the remark about a better fielder, whichever of the four
        // lines was said before it.
        if (game.m_outcomeChanged != 0)
            SayLine(Cascade(BETTER_FIELDER));
        // Direction 1 gets the line each time, direction 9 only on a true coin, and no coin is
        // tossed for the others. The man named is the one at m_throwReceiver, not the fielder who
        // missed the ball above.
        if (direction == 1 || (direction == 9 && CoinFlip()))
            SayLine(Last(game.GetFielder(game.m_throwReceiver)) + CUT_OFF);
        return;
    }
    case 2: {
        // To the outfield: the kind set here is what the engine's runners go by.
        const int zone = game.m_airBallZone;
        // One draw of 1..100 shares out five tellings: 1-15 the ball dropping in, 16-30 a liner
        // played on a hop, 31-40 a ball that might fall in, 41-55 a hit with the batter rounding
        // first, 56-100 a liner over the infield. The tests run upward, so each bound only needs
        // its upper end.
        const int n = RandomInt(100);
        if (n <= 15) {
            // This call sets the kind, so the test below has to come after it. Zone 1 gets the
            // cut-off line for any kind, zones from 7 up only for a line drive: a lazy fly to zone
            // 8 gets none.
            SayBallDroppingIn();
            if (zone == 1 || (zone >= 7 && game.m_battedBallKind == LINE_DRIVE))
                SayLine(Last(fielder) + CUTS_IT_OFF);
        } else if (n <= 30) {
            // Kind and difficulty are both set ahead of the three stages, which go by them.
            game.m_battedBallKind = LINE_DRIVE;
            game.m_playDifficulty = 2;
            SayAirBallKind();
            SayAirBallDirection();
            SayFielderPursuit();
            // One time in ten he goes for the ball and misses; otherwise a coin decides whether
            // the hop line names him.
            if (RandomInt(10) == 1) {
                if (CoinFlip())
                    SayLine(ChoosePlayerName(fielder) + DIVES_OR_SLIDES[0]);
                else
                    SayLine(ChoosePlayerName(fielder) + DIVES_OR_SLIDES[1]);
                SayLine(Cascade(CANNOT_GET_IT));
            } else if (CoinFlip()) {
                SayLine(ON_A_HOP[0] + FirstOf(fielder) + " " + Last(fielder) + ON_A_HOP[1]);
            } else {
                SayLine(ON_A_HOP[2]);
            }
            SayLine(Cascade(ITS_A_SINGLE));
        } else if (n <= 40) {
            // This telling leaves out the pursuit and never names the fielder, which fits the
            // lines saying that nobody may get there.
            game.m_battedBallKind = CoinFlip() ? LAZY_FLY : SOFT_LOOPER;
            SayAirBallKind();
            SayAirBallDirection();
            SayLine(Cascade(MIGHT_FALL_IN));
            SayLine(DROPS_FOR_A_SINGLE);
        } else if (n <= 55) {
            game.m_battedBallKind = CoinFlip() ? LINE_DRIVE : HARD_HIT;
            SayAirBallKind();
            SayAirBallDirection();
            SayLine(Cascade(DROPS_IN));
            // Goes by the zone alone, whichever kind was set above, unlike the test after
            // SayBallDroppingIn.
            if (IsLineOrGapZone(zone))
                SayLine(ChoosePlayerName(fielder) + CUTS_IT_OFF);
            SayLine(Last(batter) + RETURNS[0]);
            SayLine(RETURNS[1]);
        } else {
            // A liner over the infield.
            game.m_battedBallKind = LINE_DRIVE;
            // A global flag, raised right before the kind stage here and in the down-the-line
            // tellings of doubles and triples. Keep it ahead of that call.
            g_noHoldPhrase = true;
            SayAirBallKind();
            // 0 stands for nobody; it stays so when the zone is outside 1..9.
            int infielder = 0;
            // Guards the table index. An unexpected zone skips the line over the infield, and the
            // telling goes on without it.
            if (zone >= 1 && zone <= 9) {
                const CLinerOverTheInfield& liner = OVER_THE_INFIELD[static_cast<std::size_t>(zone - 1)];
                SayLine(liner.line);
                // The coin is tossed only when there is a second man. Zone 4 gives 4 on true and 6
                // on false; zone 1 gives 5 with no toss.
                infielder = liner.other == 0 || CoinFlip() ? liner.infielder : liner.other;
            }
            const CPlayer* reaching = game.GetFielder(infielder);
            // The zones whose line goes over the shortstop or the second baseman, where a leap
            // fits. This is not the set of IsLineOrGapZone, which holds 1 and 7 and lacks 3 and 5.
            const bool gap = zone == 3 || zone == 5 || zone == 8 || zone == 9;
            // Called on the spot: it says at most one attempt and returns whether there was one,
            // so that the out-of-reach line can't appear with no attempt before it.
            const bool triedFor = [&] {
                if (RandomInt(3) == 1 && gap) {
                    if (CoinFlip())
                        SayLine(ChoosePlayerName(reaching) + LEAPS[0]);
                    else
                        SayLine(ChoosePlayerName(reaching) + LEAPS[1]);
                    return true;
                }
                // Because of !gap, only zones 1, 2, 4, 6 and 7 can get here with success. So a man
                // either leaps, in about a third of the gap cases, or dives, in about half of the
                // others.
                if (CoinFlip() && infielder != 0 && !gap && zone >= 1 && zone <= 7) {
                    if (CoinFlip())
                        SayLine(ChoosePlayerName(reaching) + DIVES[0]);
                    else
                        SayLine(Last(reaching) + DIVES[1]);
                    return true;
                }
                return false;
            }();
            if (triedFor)
                SayLine(Cascade(OUT_OF_REACH));
            // An optional line; the closing line after it is said either way.
            if (CoinFlip())
                SayLine(FALLS_IN);
            if (CoinFlip())
                SayLine(CLEAN_SINGLE[0]);
            else
                SayLine(CLEAN_SINGLE[1] + ChoosePlayerName(batter) + ".");
        }
        return;
    }
    case 3: {
        // An infield hit; off the pitcher always when he is hurt.
        if (RandomInt(300) == 1 || Digit(4) == 9) {
            // Reached on one draw in 300, or for certain when Digit(4) is 9. It returns before the
            // difficulty and the throw target are set, so both keep the values they had.
            SayBallOffThePitcher();
            SayLine(OFF_THE_PITCHER[0]);
            SayLine(OFF_THE_PITCHER[1] + Last(batter) + "!");
            return;
        }
        // Set before the grounder and fielding stages, like the difficulty of the outfield liner
        // above.
        game.m_playDifficulty = 1;
        SayGrounderKind();
        SayGrounderDirection();
        SayFielding();
        // Must precede SayThrow, which needs to know the base. It is set before the draw, so the
        // target is first base even when no throw is told.
        game.m_throwTarget = FIRST_BASE;
        // Draws 1 and 2 of 3 tell a throw, then the close play, then the call, in the order they
        // happen. Draw 3 has him hold the ball.
        if (RandomInt(3) <= 2) {
            SayThrow();
            SayClosePlay();
            SayLine(Cascade(INFIELD_SAFE));
        } else {
            SayLine(Cascade(NO_THROW));
        }
        if (CoinFlip())
            SayLine(INFIELD_HIT[0] + Last(batter) + ".");
        else
            SayLine(INFIELD_HIT[1]);
        return;
    }
    // With any other digit the telling ends after the pitch and the swing.
    default:
        return;
    }
}

// ---- Doubles ------------------------------------------------------------------------------------

void CAnnouncer::SayTrackLine() {
    // Names the man at m_ballFielder, for the off-the-wall tellings of both doubles and triples.
    const std::string fielder = Last(Game().GetFielder(Game().m_ballFielder));
    SayLine(fielder + Cascade(AT_THE_TRACK));
}

// Tells the hit up to the batter heading for second; his arrival is left to NarrateDoubleThrowIn.
// A Digit(1) of 2 means a ball down a foul line, told with the corner infielder. Otherwise it is
// an air ball whose kind, difficulty and depth are read from the game state, not chosen here as
// for a single.
void CAnnouncer::NarrateDouble() {
    CGameState& game = Game();
    const CPlayer* batter = game.m_batter;
    const CPlayer* fielder = game.GetFielder(game.m_ballFielder);
    NarratePitch();
    SaySwing();
    if (Digit(1) == 2) {
        // Down a foul line: 0 the third-base side, 1 the first-base side.
        const std::size_t side = Digit(2) == 1 ? 0 : 1;
        // Position 5 is the third baseman and 3 the first baseman. The same side indexes the
        // phrase pairs below, so they must keep third base first.
        const CPlayer* corner = game.GetFielder(side == 0 ? 5 : 3);
        // One in three is a liner over the bag, which needs its kind set. The rest are grounders
        // and leave m_battedBallKind alone.
        if (RandomInt(3) == 1) {
            game.m_battedBallKind = LINE_DRIVE;
            g_noHoldPhrase = true;
            SayAirBallKind();
            SayLine(OVER_THE_BAG[side]);
            if (CoinFlip())
                SayLine(ChoosePlayerName(corner) + DIVES[0]);
            else
                SayLine(Last(corner) + DIVES[1]);
            SayLine(Cascade(OUT_OF_REACH));
        } else {
            g_noHoldPhrase = true;
            SayGrounderKind();
            SayLine(DOWN_THE_LINE[side]);
            if (CoinFlip())
                SayLine(ChoosePlayerName(corner) + CANNOT_REACH);
            else
                SayLine(DOUBLE_OUT_OF_REACH[side] + Last(corner) + "...");
        }
        // Both coins must be true, about one time in four, for the ball to be cut off; otherwise
        // it goes into the corner.
        if (CoinFlip() && CoinFlip()) {
            SayLine(Last(fielder) + AROUND_FIRST[0]);
            SayLine(Last(batter) + AROUND_FIRST[1]);
        } else {
            SayLine(Cascade(INTO_THE_CORNER));
        }
        if (CoinFlip())
            SayLine(Last(batter) + HEADING_FOR_SECOND[0]);
        else
            SayLine(ChoosePlayerName(batter) + HEADING_FOR_SECOND[1]);
        return;
    }

    SayAirBallKind();
    SayAirBallDirection();
    SayFielderPursuit();
    const int zone = game.m_airBallZone;
    if (game.m_battedBallKind == LINE_DRIVE) {
        // A fielder gets behind the liner only in zone 1 or from 7 up, and then one time in five.
        // Every other liner runs to the wall.
        if (IsLineOrGapZone(zone) && RandomInt(5) == 1) {
            SayLine(Cascade(DROPS_IN));
            SayLine(Last(fielder) + Cascade(GETS_BEHIND));
        } else {
            // Three true coins in a row, so about one liner in eight has him dive.
            if (CoinFlip() && CoinFlip() && CoinFlip())
                SayLine(HE_DIVES);
            SayLine(Cascade(NO_PLAY));
            SayLine(Cascade(TO_THE_WALL));
        }
    } else if (game.m_playDifficulty == GROUND_RULE_DOUBLE) {
        // Returns without the heading-for-second line, since the ball has left the field. A line
        // drive never gets here, as its kind is tested first.
        for (const char* line : GROUND_RULE)
            SayLine(line);
        if (CoinFlip())
            SayExclamation();
        return;
    } else {
        // Draws 1 and 2 put the ball off the wall, 3 to 10 past the fielder. The draw is used
        // again below: only a 1 allows the leap, and only after the track line, so it comes about
        // once in 30 of these tellings.
        const int v = RandomInt(10);
        if (v <= 2) {
            if (RandomInt(3) >= 2) {
                SayTrackLine();
                if (CoinFlip() && v == 1)
                    SayLine(HE_LEAPS);
            }
            SayLine(Pick(OFF_THE_WALL, RandomInt(4)));
        } else {
            if (game.m_ballDepth == DEEP)
                SayLine(OVER_HIS_HEAD);
            else
                SayLine(Cascade(INTO_THE_GAP));
            SayLine(Cascade(ROLLS_TO_THE_WALL));
        }
    }
    SayLine(Last(batter) + Cascade(HEADING_FOR_SECOND));
}

// Finishes the double with one draw of 1..10: 1 is a slide and a tag, 2 to 5 a throw with no
// chance, 6 to 10 a batter in standing up. It reads the same batter and fielder as NarrateDouble.
void CAnnouncer::NarrateDoubleThrowIn() {
    const CGameState& game = Game();
    const CPlayer* batter = game.m_batter;
    const CPlayer* fielder = game.GetFielder(game.m_ballFielder);
    const int play = RandomInt(10);
    if (play <= 5) {
        SayLine(Last(fielder) + Cascade(THROWS_TO_SECOND));
        if (play == 1) {
            if (CoinFlip())
                SayLine(Last(batter) + SLIDES[0]);
            else
                SayLine(ChoosePlayerName(batter) + SLIDES[1]);
            SayLine(SLIDES[2]);
            // About one slide in four gets the close play, placed between the tag and the call to
            // hold back the result.
            if (CoinFlip() && CoinFlip())
                SayClosePlay();
            SayLine(Cascade(SAFE_AT_SECOND));
        } else {
            SayLine(Cascade(NO_CHANCE));
            SayLine(Last(batter) + Cascade(SAFELY_IN));
        }
        return;
    }
    if (CoinFlip())
        SayLine(Last(fielder) + BRINGS_IT_IN[0]);
    else
        SayLine(FirstOf(fielder) + " " + Last(fielder) + BRINGS_IT_IN[1]);
    SayLine(Last(batter) + Cascade(STANDING_UP));
}

// ---- Triples ------------------------------------------------------------------------------------

void CAnnouncer::NarrateTriple() {
    // Both paths tell the hit, the batter rounding second, the throw and then the arrival, which
    // they share through the lambda below. As with doubles, the kind of an air ball is read and
    // not set.
    CGameState& game = Game();
    const CPlayer* batter = game.m_batter;
    NarratePitch();
    SaySwing();
    // The arrival at third; the close play is told always down the line.
    const auto arrival = [&](bool downTheLine) {
        // Half the time the throw is simply late, and the return skips the slide, the tag and the
        // call.
        if (CoinFlip()) {
            SayLine(Cascade(TOO_LATE));
            SayLine(HAS_A_TRIPLE[0] + Last(batter) + HAS_A_TRIPLE[1]);
            return;
        }
        SayLine(Last(batter) + SLIDES_INTO_THIRD[0]);
        SayLine(SLIDES_INTO_THIRD[1]);
        // With downTheLine true no coin is tossed. Otherwise the coin decides, so about one
        // air-ball triple in four has a close play.
        if (downTheLine || CoinFlip())
            SayClosePlay();
        SayLine(SAFE_TRIPLE);
    };

    if (Digit(1) == 2) {
        // This one flag picks the corner infielder (5 or 3), the phrase for the line and the
        // outfielder (7 or 9), which keeps all three on the same side.
        const bool thirdBaseSide = Digit(2) == 1;
        const CPlayer* corner = game.GetFielder(thirdBaseSide ? 5 : 3);
        g_noHoldPhrase = true;
        SayGrounderKind();
        SayLine(DOWN_THE_LINE[thirdBaseSide ? 0 : 1]);
        if (CoinFlip())
            SayLine(ChoosePlayerName(corner) + CANNOT_REACH);
        else
            SayLine(OUT_OF_THE_REACH_OF + Last(corner) + "...");
        SayLine(Cascade(INTO_THE_CORNER));
        if (CoinFlip())
            SayLine(Last(batter) + AROUND_SECOND[0]);
        else
            SayLine(ChoosePlayerName(batter) + AROUND_SECOND[1]);
        SayLine(Cascade(GOING_FOR_THREE));
        const CPlayer* outfielder = game.GetFielder(thirdBaseSide ? 7 : 9);
        SayLine(Last(outfielder) + Cascade(THROWS_TO_THIRD));
        // The null test must come first, as the position is read through the pointer. Only a throw
        // by the man playing position 9 can be relayed here, by the second baseman.
        if (outfielder != nullptr && outfielder->m_gamePosition == 9 && CoinFlip())
            SayLine(Last(game.GetFielder(4)) + WITH_THE_RELAY);
        arrival(true);
        return;
    }

    const CPlayer* fielder = game.GetFielder(game.m_ballFielder);
    SayAirBallKind();
    SayAirBallDirection();
    SayFielderPursuit();
    if (game.m_battedBallKind == LINE_DRIVE) {
        SayLine(Cascade(NO_PLAY));
        SayLine(Cascade(ROLLS_TO_THE_WALL));
    } else {
        const int v = RandomInt(10);
        // Two draws in ten hit the wall. Unlike in NarrateDouble, the track line is said each
        // time; the leap still needs a draw of 1 and a true coin.
        if (v <= 2) {
            SayTrackLine();
            if (CoinFlip() && v == 1)
                SayLine(HE_LEAPS);
            SayLine(Cascade(TRIPLE_OFF_THE_WALL));
        } else {
            if (game.m_ballDepth == DEEP)
                SayLine(OVER_HIS_HEAD);
            else
                SayLine(Cascade(GETS_BY_HIM));
            SayLine(Cascade(ROLLS_TO_THE_WALL));
        }
    }
    if (CoinFlip())
        SayLine(ChoosePlayerName(batter) + AROUND_SECOND[0]);
    else
        SayLine(Last(batter) + AROUND_SECOND[1]);
    SayLine(Cascade(GOING_FOR_THREE));
    SayLine(Last(fielder) + Cascade(THROWS_TO_THIRD));
    const int zone = game.m_airBallZone;
    // From zone 5 up, a coin adds a relay man: the shortstop (6) for zone 8, the second baseman
    // (4) for the others. Below zone 5 the throw is told without one.
    if (zone >= 5 && CoinFlip())
        SayLine(Last(game.GetFielder(zone == 8 ? 6 : 4)) + WITH_THE_RELAY);
    arrival(false);
    if (CoinFlip())
        SayExclamation();
}
