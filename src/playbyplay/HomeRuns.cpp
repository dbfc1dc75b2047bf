// The home run in its three manners (inside the park, over the wall, crushed) and the remark
// on its distance, which the hit follow-up makes once the runs are told.
#include <array>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/Phrases.h"

using phrases::Cascade;
using phrases::Last;
using phrases::Pick;

namespace {
constexpr int DEEP = 3;
// The comparison is strict: a wall of 10 allows the leap line, a wall of 11 does not.
constexpr int LOW_WALL = 11; // a leap at a lower wall is worth telling

// ---- NarrateHomeRun ----
constexpr std::array<const char*, 7> INSIDE_THE_PARK = {"he dives...",
                                                        "but he has no play...",
                                                        " is on his way to third...",
                                                        "the ball takes a tricky hop at the wall...",
                                                        " is around third...",
                                                        " finally gets it and throws home...",
                                                        "but it is late!!! Inside-the-park-homer!!"};
// The first piece opens with a space because the fielder's name goes in front of it. The other
// four are said as they stand.
constexpr std::array<const char*, 5> OFF_HIS_HEAD = {
    " is near the wall...", "OH MY GOD,", "it hit his head and bounced over the wall!!!",
    "I don`t believe what I just saw!", "A 'Bratton'-Play!! WOW."};
// The lines of each draw 1..10 of the ordinary home run; a track line, a leap or a coin
// between two texts is told in the routine.
constexpr std::array<const char*, 26> OVER_THE_WALL = {"but he is just a spectator.",
                                                       "GONE!!! It`s a homer!!", // 1
                                                       "but he will not catch this one!",
                                                       "It is a homerun!!", // 2
                                                       "he leaps...",
                                                       "but it is over the wall!!",
                                                       "HOMERUN!!",               // 3
                                                       "but it`s in the stands!", // 4
                                                       "it`s going...",
                                                       "going...",
                                                       "gone...", // 5
                                                       "but he just watches it go!",
                                                       "but he just turns and watches it go!", // 6
                                                       "but it clears the wall!",              // 7
                                                       "it is back...",
                                                       "back...",
                                                       "outta here!!", // 8
                                                       "hey, it will leave the yard...",
                                                       "it`s back...",
                                                       "GONE!!", // 9
                                                       "this one is long enough...",
                                                       "IT IS GONE!!", // 10
                                                       "Hey, pitchers aren`t supposed to do this!",
                                                       "",
                                                       "",
                                                       ""};
// A crushed ball by draw 1..14: the lines before the zone stage (none for draw 1), the
// lines after it, a line said on a coin (naming the fielder between its two pieces when the
// second is set), the last line chosen on a coin, and whether an exclamation may follow.
struct CCrushedBall {
    // Unfilled entries are null and are skipped. The first entry has a second duty: when it is
    // null, the zone stage is left out too, so a row that needs the zone must have a line here.
    std::array<const char*, 2> before;
    // Said in order up to the last filled entry. A row with fewer than seven lines leaves the rest
    // null, and the loop passes over them.
    std::array<const char*, 7> after;
    // With only the first piece set, it is said alone. With both set, the fielder's name goes
    // between them, so the spaces around the name belong to the pieces.
    std::array<const char*, 2> onACoin;
    // Fill both or neither. Only the first is tested for null, and the coin may then pick the
    // second.
    std::array<const char*, 2> either;
    bool exclamation;
};
// Row 0 answers draw 1 and row 13 answers draw 14. The row count must stay equal to the range
// drawn in NarrateHomeRun, or some rows are never told or the index runs past the end.
constexpr std::array<CCrushedBall, 14> CRUSHED = {{
    {{},
     {"THAT", "BALL", "IS", "GONE!!", "Man, he crushed that pitch!"},
     {"The outfielder ", " didn`t even move."},
     {},
     true},
    {{"and hammered..."},
     {"he got all of that one...", "this one won`t even come down!!"},
     {"What a shot!"},
     {},
     true},
    {{"and hammered..."},
     {"oh Lordy, where will this one land? Hawaii?", "Back...", "back...", "back...", "GONE!",
      "A monster-shot!"},
     {},
     {},
     true},
    {{"and belted..."}, {"HIGH...", "DEEP...", "GONE!", "No doubt about that one!"}, {}, {}, true},
    {{"it`s ripped..."}, {"this will be a souvenir!!"}, {"He really got all of that pitch."}, {}, true},
    {{"there`s a bomb..."}, {"WAY back..."}, {}, {"outta here!!", "GONE!!"}, true},
    {{"there it goes..."}, {"and...", "he can...", "TOUCH `EM ALL!!"}, {}, {}, true},
    {{"there is a drive..."},
     {"oh man, lets watch this one...", "going...", "going...", "GONE!!!"},
     {},
     {},
     false},
    {{"OH OH, watch out!", "he belted it..."}, {"and it is way out of here!!"}, {}, {}, true},
    {{"he crushes it..."}, {"A TOWERING SHOT!!", "WAY BACK...", "kiss it good bye!"}, {}, {}, true},
    {{"he belted it..."}, {"that one will carry...", "WAY BACK...", "kiss it good bye!"}, {}, {}, true},
    {{"he slammed that one..."}, {"A HUGE SHOT!!", "WAY BACK...", "OUTTA HERE!"}, {}, {}, true},
    {{"he got all of that..."}, {"A TOWERING SHOT!!", "WAY BACK...", "FLY AWAY!"}, {}, {}, true},
    {{"he torches that ball..."},
     {"it's really rocketing out of here!", "OH MY, that just caromed off the moon!!"},
     {},
     {},
     true},
}};

// ---- SayHomeRunDistance ----
constexpr int LONG_HOME_RUN = 400;
// Lower than TAPE_MEASURE, so the two remarks come apart: 440 feet earns the exclamation alone,
// while 460 feet earns the extra line and the exclamation.
constexpr int VERY_LONG_HOME_RUN = 430;
constexpr int TAPE_MEASURE = 450;
// The text on either side of the number. The spaces next to the number are part of the pieces.
constexpr std::array<std::array<const char*, 2>, 5> DISTANCES = {
    {{"That ball landed about ", " feet from home plate!"},
     {"That one travelled ", " feet."},
     {"This one is measured at ", " feet."},
     {"How far did it go ? ", " feet!"},
     {"The distance on that one is ", " feet."}}};
constexpr std::array<const char*, 3> FAR = {"A tape-measure shot!!", "MAN, that is a loooong way!",
                                            "THAT IS FAR!"};
} // namespace

// Digit(4) is tested before Digit(2), so an inside-the-park homer is told as such whatever
// Digit(2) holds. After that, Digit(2) of 0 gives the ordinary homer and any other value the
// crushed one. Pitch and swing come first in all three.
void CAnnouncer::NarrateHomeRun() {
    CGameState& game = Game();
    const CPlayer* batter = game.m_batter;
    // Looked up once, before any stage has run, so the later lines name the man m_ballFielder held
    // on entry.
    const CPlayer* fielder = game.GetFielder(game.m_ballFielder);
    const auto maybeExclamation = [this] {
        if (CoinFlip())
            SayExclamation();
    };
    // The flight over the outfielder: deep, and a difficult chase.
    const auto flight = [&] {
        // The stages talk through the game state, so the order counts: the depth is written after
        // the kind and before the direction, the difficulty just before the pursuit. Both writes
        // replace what was there and stay in the state after this routine ends.
        SayAirBallKind();
        game.m_ballDepth = DEEP;
        SayAirBallDirection();
        // Either 1 or 2, so the chase is never told with a difficulty of 0.
        game.m_playDifficulty = CoinFlip() ? 1 : 2;
        SayFielderPursuit();
    };
    NarratePitch();
    SaySwing();

    if (Digit(4) == 1) {
        flight();
        // The names alternate between the batter on the bases and the fielder at the wall, so the
        // lines make sense only in this order. This manner ends with a certain exclamation, where
        // the others leave it to a coin or drop it.
        SayLine(INSIDE_THE_PARK[0]);
        SayLine(INSIDE_THE_PARK[1]);
        SayLine(Last(batter) + INSIDE_THE_PARK[2]);
        SayLine(INSIDE_THE_PARK[3]);
        SayLine(Last(batter) + INSIDE_THE_PARK[4]);
        SayLine(Last(fielder) + INSIDE_THE_PARK[5]);
        SayLine(INSIDE_THE_PARK[6]);
        SayExclamation();
        return;
    }

    if (Digit(2) == 0) {
        flight();
        // One homer in ten thousand of this manner. It returns early, so neither the closing
        // exclamation nor the remark on a batting pitcher follows.
        if (RandomInt(10000) == 1) {
            SayLine(Last(fielder) + OFF_HIS_HEAD[0]);
            for (std::size_t i = 1; i < OFF_HIS_HEAD.size(); ++i)
                SayLine(OFF_HIS_HEAD[i]);
            return;
        }
        const auto& lines = OVER_THE_WALL;
        // RandomInt counts from 1, so default is draw 10. The indexes below are fixed positions in
        // OVER_THE_WALL; a line put into the middle of that table shifts all the later ones.
        switch (RandomInt(10)) {
        case 1:
            SayLine(lines[0]);
            SayLine(lines[1]);
            break;
        case 2:
            SayLine(lines[2]);
            SayLine(lines[3]);
            break;
        case 3:
            SayTrackLine();
            // The coin is flipped first and the wall is looked up only if it comes up. The zone is
            // read after the flight has been told.
            if (CoinFlip() && game.GetWallHeight(game.m_airBallZone) < LOW_WALL)
                SayLine(lines[4]);
            SayLine(lines[5]);
            SayLine(lines[6]);
            break;
        case 4:
            SayTrackLine();
            SayLine(lines[7]);
            break;
        case 5:
            SayLine(lines[8]);
            SayLine(lines[9]);
            SayLine(lines[10]);
            break;
        case 6:
            SayTrackLine();
            SayLine(CoinFlip() ? lines[11] : lines[12]);
            break;
        case 7:
            SayTrackLine();
            SayLine(lines[13]);
            break;
        case 8:
            // Index 15 is said twice on purpose of the wording: "it is back...", "back...",
            // "back...", "outta here!!".
            SayLine(lines[14]);
            SayLine(lines[15]);
            SayLine(lines[15]);
            SayLine(lines[16]);
            break;
        case 9:
            // Borrows "back..." and "outta here!!" from draw 8, so a change to entries 15 or 16
            // alters both draws.
            SayLine(lines[17]);
            SayLine(lines[18]);
            SayLine(lines[15]);
            SayLine(CoinFlip() ? lines[16] : lines[19]);
            break;
        default:
            SayLine(lines[20]);
            SayLine(lines[21]);
            break;
        }
        maybeExclamation();
        // The null test must stay in front, since the flag is read through the pointer.
        if (batter != nullptr && batter->m_isPitcher != 0)
            SayLine(lines[22]);
        return;
    }

    // Crushed: the zone stage without the kind or the chase.
    const CCrushedBall& ball = CRUSHED[static_cast<std::size_t>(RandomInt(14) - 1)];
    const bool zone = ball.before[0] != nullptr;
    for (const char* line : ball.before)
        if (line != nullptr)
            SayLine(line);
    if (zone)
        SayAirBallDirection();
    for (const char* line : ball.after)
        if (line != nullptr)
            SayLine(line);
    // For draw 6 this gives "outta here!!" or "GONE!!" as the closing call; the other rows leave
    // the pair empty.
    if (ball.either[0] != nullptr)
        SayLine(CoinFlip() ? ball.either[0] : ball.either[1]);
    // Comes after the main lines, so for draw 1 the remark on the outfielder follows "Man, he
    // crushed that pitch!". The null test spares the coin flip on rows without such a line.
    if (ball.onACoin[0] != nullptr && CoinFlip())
        SayLine(ball.onACoin[1] != nullptr ? ball.onACoin[0] + Last(fielder) + ball.onACoin[1]
                                           : std::string(ball.onACoin[0]));
    // Draw 8 is the one row that ends without a chance of an exclamation.
    if (ball.exclamation)
        maybeExclamation();
}

void CAnnouncer::SayHomeRunDistance() {
    const int distance = Game().m_homeRunDistance;
    // Over 400 feet the distance is told whatever the coin says; at 400 or less, about half the
    // time. The coin is flipped in both cases because it stands first.
    if (!CoinFlip() && distance <= LONG_HOME_RUN)
        return;
    const auto& line = DISTANCES[static_cast<std::size_t>(RandomInt(5) - 1)];
    // With 412 feet and the second pair: "That one travelled 412 feet."
    SayLine(line[0] + IntToString(distance) + line[1]);
    // Both limits are exclusive: exactly 450 gets no extra line but still passes the test for the
    // exclamation below.
    if (distance > TAPE_MEASURE)
        SayLine(Cascade(FAR));
    if (distance > VERY_LONG_HOME_RUN)
        SayExclamation();
}
