// A ball in the air told in stages (its kind, where it goes, the fielder after it, the
// catch) and the commentary of the air out, with its plays at the pitcher and the liners
// an infielder snares. A draw is made only when its test is reached, and names that cost a
// draw are made in the order of the lines.
#include <array>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "engine/PlayRatings.h"
#include "league/GameCodes.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/Phrases.h"

using phrases::CPhraseList;
using phrases::Last;
using phrases::Pick;

namespace {
// POP_UP and LINE_DRIVE are values of m_battedBallKind and also row numbers in AIR_BALL_KINDS (row
// 8 is the pop-up, row 9 the line drive), so the rows cannot be reordered without changing them.
constexpr int POP_UP = 8;
constexpr int LINE_DRIVE = 9;
// Positions 7 to 9 are the outfield; the lower ones, pitcher and catcher included, count as
// infielders in the tests below.
constexpr int FIRST_OUTFIELDER = 7;
// Compared with m_ballDepth. Depths 1 and 2 bring a fielder in and 3 sends him back; any other
// depth adds no such line.
constexpr int DEEP = 3;
constexpr int LOW_WALL = 11; // a leap at a lower wall can rob a homer

// ---- SayAirBallKind ----
constexpr std::array<CPhraseList, 10> AIR_BALL_KINDS = {{
    {{"hit in the air...", "this one`s lifted..."}, 2},
    {{"fly ball...", "here is a flyball..."}, 2},
    {{"hit hard...", "it`s ripped...", "there's a screamer...", "there's a shot..."}, 4},
    {{"well hit...", "this one`s pretty well hit...", "he belts it hard...",
      "he put a charge on that one..."},
     4},
    {{"HIGH fly ball...", "it`s skied...", "here's a very high flyball..."}, 3},
    {}, // the easy fly is drawn below
    {{"lazy fly ball...", "a little flyball..."}, 2},
    {{"hit softly...", "a looping liner...", "it's a little looper...", "there's a sinking liner..."}, 4},
    {{"popped up..."}, 1},
    {{"line drive...", "it`s lined...", "he sends it on a line...", "here's a line-shot...",
      "he laces a liner..."},
     5},
}};
// Kept out of the table because the choice is uneven: the pop-up wording comes up once in four.
constexpr std::array<const char*, 2> EASY_FLIES = {"easy fly ball...", "an easy pop-up..."};

// ---- SayAirBallDirection ----
constexpr std::array<const char*, 9> ZONES = {"down the left field line...",
                                              "left field...",
                                              "left-center...",
                                              "center field...",
                                              "right-center...",
                                              "right field...",
                                              "down the right field line...",
                                              "to the gap in left-center...",
                                              "to the gap in right-center..."};
// SayAirBallDirection puts no blank between this, the depth word and the zone, so the spacing has
// to come from the depth word.
constexpr const char* TO = "to";
constexpr const char* BEHIND_THE_PLATE = "behind the plate...";
constexpr const char* ON_THE_INFIELD = "on the infield...";

// ---- SayFielderPursuit ----
constexpr std::array<const char*, 4> GOING_BACK_A_BIT = {" is going back a bit...", " retreats easily...",
                                                         " steps back...", " moves back..."};
constexpr CPhraseList ROOM = {{"he has room...", "plenty of room..."}, 2};
constexpr std::array<const char*, 2> COMING_IN = {" comes in...", " drifts a bit forward..."};
// SayFielderPursuit picks these by index: 0 to 2 straight from its draw, 3 and 4 on a coin, 5 as
// the default. Changing the order changes which chance each line has.
constexpr std::array<const char*, 6> ROUTINE_PURSUITS = {" is there...",         " is right there...",
                                                         " will be there...",    " looks up...",
                                                         " settles under it...", " has a routine chance..."};
constexpr const char* WAITING_FOR_IT = " is waiting for it...";
constexpr std::array<const char*, 2> RIGHT_AT = {"it`s right at ", "..."};
constexpr std::array<const char*, 3> GOING_BACK = {" is going back...", " goes back...", " races back..."};
// The first five follow the name, the sixth goes before it. The caller tests for that one by its
// number.
constexpr std::array<const char*, 6> PURSUITS = {" is after it...",      " is on the run...",
                                                 " is in pursuit...",    " goes for it...",
                                                 " has a bead on it...", "here comes "};
// Entries 1 and 4 go before the name, 2 and 3 after it; the caller's test on the draw must match
// this order.
constexpr std::array<const char*, 4> NEIGHBOUR_CALLS = {"also on the move is ", " is going for it as well...",
                                                        " has an eye on it too...",
                                                        "also calling for it is "};
constexpr std::array<const char*, 3> WAVE_OFFS = {"but ", " waves him off...", " will get there first..."};
// Only the first entry follows the name; the other three lead up to it.
constexpr std::array<const char*, 4> HARD_PURSUITS = {" has to hurry...", "a long run for ",
                                                      "that`s trouble for ", "very tough play for "};
constexpr std::array<const char*, 2> RUNNING = {" is on the run...", " is running fast..."};

// ---- SayCatch ----
constexpr std::array<const char*, 9> ROUTINE_CATCHES = {
    "he puts it away.", "and he makes the catch.", "he has it.",
    "and he grabs it.", "and he has it.",          "he makes the catch.",
    "and he grabs it.", "and he pulls it down.",   "and he reaches up and puts it away."};
// The third entry is a whole sentence with its own subject and is said without a name.
constexpr std::array<const char*, 4> AT_THE_WALL = {" is at the track...", " is near the wall...",
                                                    "he is at the wall...", " is at the warning track..."};
constexpr const char* SHOULDER_CATCH = "and he makes an over the shoulder catch!!";
constexpr const char* CALLOWAY_STYLE = "Rusty Calloway style!";
constexpr const char* GOOD_HUSTLE = "Good hustle!";
constexpr const char* HIGHLIGHT_REEL = "That will make the highlight reel!";
constexpr const char* HE_LEAPS = "he leaps...";
constexpr const char* HE_SLIDES = "he slides...";
constexpr CPhraseList BRILLIANT_CATCHES = {{"he makes a brilliant catch!", "and an amazing catch!!"}, 2};
constexpr std::array<const char*, 2> WHAT_A_CATCH_BY = {"ohh, what a catch by ", "!!"};
constexpr const char* RUNNING_CATCH = "he makes a nice running catch.";
constexpr const char* SPECTACULAR_CATCH = "and a spectacular catch!";
constexpr const char* SLIDING_CATCH = "and he makes a sliding catch!";
constexpr const char* HE_DIVES = "he dives...";
constexpr const char* OHHH_BABY = "ohhh, baby, what a catch!!";
// The first two entries wrap a name; the third stands alone.
constexpr std::array<const char*, 3> NICE_CATCHES = {"a nice catch by ", "!!", "pretty catch!"};
constexpr std::array<const char*, 2> TOOK_A_HIT_AWAY = {"Man, he took a hit away from ", "!!"};
constexpr CPhraseList HOMER_ROBBED = {{"WOW, HE HAS IT!", "WHAT A CATCH!!!"}, 2};
constexpr std::array<const char*, 2> ROBBED_OF_A_HOMER = {"He robbed ", " of a homer!!!"};

// ---- NarrateAirOut ----
constexpr std::array<const char*, 5> OFF_THE_PITCHER = {"it hits ", "!!", "it loops to ", "...",
                                                        "and he makes the catch!!! WOW!"};
constexpr const char* RIGHT_AT_THE_PITCHER = "right at the pitcher...";
constexpr std::array<const char*, 2> RIGHT_AT_HIM = {"it's right at ", "..."};
constexpr const char* GRABBED_IT = "and he grabbed it! WOW!";
constexpr const char* GLOVE_UP = " just got the glove up to catch it.";
constexpr const char* NICE_REACTION = "Nice reaction.";
constexpr const char* DANGEROUS = "These balls are really dangerous!";
// A line drive an infielder snares, by zone 1, 3, 5, 7, 9.
constexpr std::array<const char*, 5> INFIELD_LINERS = {
    "over the bag at third...", "between third and short...", "up the middle...",
    "between first and second...", "over the bag at first..."};
constexpr std::array<const char*, 2> SNARES = {" dives...", " reaches out..."};
constexpr CPhraseList SNARED = {{"and he makes the catch, WOW!", "and he makes a terrific catch!!"}, 2};
constexpr CPhraseList GOOD_PLAYS = {{"Good play!", "Good glovework!"}, 2};
constexpr std::array<const char*, 2> OVER_HIS_HEAD = {"over the shortstop...", "over the second baseman..."};
constexpr std::array<const char*, 2> JUMPS = {" leaps...", " jumps..."};
constexpr CPhraseList LEAPING_CATCHES = {{"and he has it!", "and he makes the catch!"}, 2};
} // namespace

// Kind 5 has an empty row and is drawn here. A kind outside 0 to 9 leaves the phrase empty and
// makes no phrase draw, but the coin in HoldOrSayKindPhrase is still drawn.
void CAnnouncer::SayAirBallKind() {
    const int kind = Game().m_battedBallKind;
    std::string phrase;
    if (kind == 5)
        phrase = RandomInt(4) == 4 ? EASY_FLIES[1] : EASY_FLIES[0];
    else if (kind >= 0 && kind < static_cast<int>(AIR_BALL_KINDS.size()))
        phrase = AIR_BALL_KINDS[static_cast<std::size_t>(kind)].Choose();
    HoldOrSayKindPhrase(phrase, true);
}

// Turns zone and depth into one phrase and joins it to a kind phrase that was held back. It has to
// run after SayAirBallKind, which decides whether there is a held phrase.
void CAnnouncer::SayAirBallDirection() {
    const CGameState& game = Game();
    const int zone = game.m_airBallZone;
    const std::string depthWord = phrases::FlyDepthWord(game.m_ballDepth, "");
    std::string phrase;
    // These zones carry their own "down" or "to" in the text, so they get neither the prefix nor a
    // depth word. Zone 8, for example, reads ZONES[7], "to the gap in left-center...".
    if (zone == 1 || zone == 7 || zone == 8 || zone == 9)
        phrase = ZONES[static_cast<std::size_t>(zone - 1)];
    else if (zone >= 2 && zone <= 6)
        phrase = TO + depthWord + ZONES[static_cast<std::size_t>(zone - 1)];
    // For a pop-up caught by an infielder the place on the infield replaces the zone phrase. The
    // event kind is tested too, so a pop-up in another kind of event keeps its zone.
    if (game.m_eventKind == EV_AIR_OUT && game.m_battedBallKind == POP_UP &&
        game.m_ballFielder < FIRST_OUTFIELDER)
        phrase = game.m_ballFielder == 2 ? BEHIND_THE_PLATE : ON_THE_INFIELD;
    // With no direction to tell (zone 0, for example) a held kind phrase would be lost, so it is
    // said alone. If it was not held, it has already been said.
    if (phrase.empty()) {
        if (g_heldPhraseSet && !g_heldPhrase.empty())
            SayLine(g_heldPhrase);
        return;
    }
    SayWithHeldPhrase(phrase);
}

// Tells the chase by m_playDifficulty: 0 is routine, 1 a run with perhaps a second fielder
// calling, above 1 a hard chance. The name is chosen before any of these tests, so its draws come
// first in every branch.
void CAnnouncer::SayFielderPursuit() {
    const CGameState& game = Game();
    const int position = game.m_ballFielder;
    const CPlayer* fielder = game.GetFielder(position);
    std::string name = NameBallFielder();
    // Captures name by reference, so a caller that has set name to "he" gets "he goes back..." and
    // not the full name again. The three lines come up with chances of 1/2, 1/4 and 1/4.
    const auto goingBack = [&] {
        if (CoinFlip())
            SayLine(name + GOING_BACK[0]);
        else if (CoinFlip())
            SayLine(name + GOING_BACK[1]);
        else
            SayLine(name + GOING_BACK[2]);
    };

    if (game.m_playDifficulty == 0) {
        if (position >= FIRST_OUTFIELDER) {
            // Gives 0 to 4. It is drawn even for a deep ball, where the next test replaces it;
            // skipping it there would shift all later draws.
            int v = RandomInt(5) - 1;
            if (game.m_ballDepth == DEEP) {
                v = CoinFlip() ? 0 : 3;
                // The first true coin picks its entry, so the chances are 1/2, 1/4 and 1/8, and
                // three false coins leave the last entry with the other 1/8.
                std::size_t back = 3;
                for (std::size_t i = 0; i < 3; ++i) {
                    if (CoinFlip()) {
                        back = i;
                        break;
                    }
                }
                SayLine(name + GOING_BACK_A_BIT[back]);
                // The fielder has now been named, so the line from the switch below starts with
                // "he".
                name = "he";
                if (CoinFlip())
                    SayLine(ROOM.Choose());
            }
            if (game.m_ballDepth == 1 || game.m_ballDepth == 2) {
                SayLine(name + (CoinFlip() ? COMING_IN[0] : COMING_IN[1]));
                name = "he";
            }
            // Values 0 to 2 index the phrases directly, 3 tosses a coin between entries 3 and 4,
            // and 4 takes entry 5. A deep ball gets here only with 0 or 3, so it ends with "is
            // there", "looks up" or "settles under it".
            switch (v) {
            case 0:
            case 1:
            case 2:
                SayLine(name + ROUTINE_PURSUITS[static_cast<std::size_t>(v)]);
                break;
            case 3:
                SayLine(name + (CoinFlip() ? ROUTINE_PURSUITS[3] : ROUTINE_PURSUITS[4]));
                break;
            default:
                SayLine(name + ROUTINE_PURSUITS[5]);
                break;
            }
        } else if (game.m_battedBallKind == POP_UP) {
            // An infielder under a pop-up has one fixed line and no coin is drawn; other infield
            // chances toss for theirs.
            SayLine(name + WAITING_FOR_IT);
        } else if (CoinFlip()) {
            SayLine(name + ROUTINE_PURSUITS[0]);
        } else {
            SayLine(RIGHT_AT[0] + name + RIGHT_AT[1]);
        }
        return;
    }

    if (game.m_playDifficulty == 1) {
        // A deep ball ends here, so the neighbour's call below is heard only on shallower ones.
        if (game.m_ballDepth == DEEP) {
            goingBack();
            return;
        }
        const int pursuit = RandomInt(6);
        if (pursuit == 6)
            SayLine(PURSUITS[5] + name + "...");
        else
            SayLine(name + Pick(PURSUITS, pursuit));
        // A neighbour in the gap may call for it too.
        const int zone = game.m_airBallZone;
        // Zones 3 and 8 lie between left and center, 5 and 9 between center and right. The center
        // fielder's neighbour is the corner fielder on that side; for anyone else it is the center
        // fielder. Zone 5 caught by position 8 gives 9, caught by 9 it gives 8. Zero means nobody
        // else is near.
        int neighbour = 0;
        if (zone == 3 || zone == 8)
            neighbour = position == 8 ? 7 : 8;
        else if (zone == 5 || zone == 9)
            neighbour = position == 8 ? 9 : 8;
        // Zero is tested first, so outside the gaps no draw is made. In a gap the second fielder
        // calls one time in four.
        if (neighbour != 0 && RandomInt(4) == 2) {
            const CPlayer* other = game.GetFielder(neighbour);
            const int call = RandomInt(4);
            if (call == 1 || call == 4)
                SayLine(Pick(NEIGHBOUR_CALLS, call) + ChoosePlayerName(other) + "...");
            else
                SayLine(ChoosePlayerName(other) + Pick(NEIGHBOUR_CALLS, call));
            // The ball fielder gets the ball either way, since the catch that follows is his; the
            // coin only picks the wording.
            if (CoinFlip())
                SayLine(WAVE_OFFS[0] + ChoosePlayerName(fielder) + WAVE_OFFS[1]);
            else
                SayLine(WAVE_OFFS[0] + ChoosePlayerName(fielder) + WAVE_OFFS[2]);
        }
        return;
    }

    if (game.m_playDifficulty > 1) {
        const int hurry = RandomInt(4);
        if (hurry == 1)
            SayLine(name + HARD_PURSUITS[0]);
        else
            SayLine(Pick(HARD_PURSUITS, hurry) + name + "...");
        // Must come before goingBack, which reads the changed name through its reference.
        name = "he";
        if (game.m_ballDepth == DEEP)
            goingBack();
        else
            SayLine(name + Pick(RUNNING, RandomInt(2)));
    }
}

// Builds up the catch in stages, with s holding the number of the line that will tell it. The
// wall, the slide and the difficulty may each replace the first draw of s before the switch
// speaks. Two endings return early: the over-the-shoulder catch and the robbed homer.
void CAnnouncer::SayCatch() {
    const CGameState& game = Game();
    const int difficulty = game.m_playDifficulty;
    const CPlayer* fielder = game.GetFielder(game.m_ballFielder);
    const std::string batter = Last(game.m_batter);
    if (difficulty == 0) {
        // One wording stands in the list twice, so it comes up two times in nine and the others
        // once.
        SayLine(Pick(ROUTINE_CATCHES, RandomInt(9)));
        return;
    }
    // Gives 0 to 7. The value survives only for a difficulty above 1 without a leap or a slide.
    int s = RandomInt(8) - 1;
    if (game.m_ballDepth == DEEP) {
        if (CoinFlip())
            SayLine(Last(fielder) + AT_THE_WALL[0]);
        else if (CoinFlip())
            SayLine(ChoosePlayerName(fielder) + AT_THE_WALL[1]);
        else if (CoinFlip())
            SayLine(AT_THE_WALL[2]);
        else
            SayLine(Last(fielder) + AT_THE_WALL[3]);
        // The coin stands before the difficulty test, so it is drawn for every deep ball that is
        // not routine. Swapping the two would change the commentary of a given seed.
        if (CoinFlip() && difficulty == 2) {
            if (CoinFlip()) {
                // Over the shoulder: the catch tells itself, nothing follows.
                SayLine(SHOULDER_CATCH);
                // True one time in eight. The first false coin stops the tossing, so between one
                // and three draws are made.
                if (CoinFlip() && CoinFlip() && CoinFlip())
                    SayLine(CALLOWAY_STYLE);
                const int remark = RandomInt(10);
                if (remark <= 2)
                    SayLine(GOOD_HUSTLE);
                else if (remark == 4)
                    SayLine(HIGHLIGHT_REEL);
                // Leaves before the closing remark and before the line about the hit taken away.
                return;
            }
            SayLine(HE_LEAPS);
            s = CoinFlip() ? 0 : CoinFlip() ? 1 : 3;
            // The last draw is made only for a defense rating above 3 at a wall below 11, and then
            // succeeds one time in ten. Nothing below overwrites the 10: the slide needs a ball
            // that is not deep, and the other branch needs difficulty 1.
            if (DefenseOf(fielder, game.m_ballFielder) > 3 &&
                game.GetWallHeight(game.m_airBallZone) < LOW_WALL && RandomInt(10) == 1)
                s = 10; // a home run taken away
        }
    }
    if (game.m_ballDepth != 0 && game.m_ballDepth != DEEP && CoinFlip() && CoinFlip()) {
        SayLine(HE_SLIDES);
        s = CoinFlip() ? 0 : 3;
    } else if (difficulty == 1) {
        // At difficulty 1 the catch is a running or a nice one, whatever was drawn before, unless
        // the slide above was told.
        s = CoinFlip() ? 2 : 6;
    }
    // A value of 10 matches no case; the robbed homer is told further down, after the line about
    // the hit taken away.
    switch (s) {
    case 0:
        SayLine(BRILLIANT_CATCHES.Choose());
        break;
    case 1:
        SayLine(WHAT_A_CATCH_BY[0] + ChoosePlayerName(fielder) + WHAT_A_CATCH_BY[1]);
        break;
    case 2:
        SayLine(RUNNING_CATCH);
        break;
    case 3:
        SayLine(SPECTACULAR_CATCH);
        break;
    case 4:
        SayLine(SLIDING_CATCH);
        break;
    case 5:
        SayLine(HE_DIVES);
        SayLine(OHHH_BABY);
        break;
    case 6:
    case 7:
        if (CoinFlip())
            SayLine(NICE_CATCHES[0] + Last(fielder) + NICE_CATCHES[1]);
        else
            SayLine(NICE_CATCHES[2]);
        break;
    default:
        break;
    }
    if (game.m_outcomeChanged != 0)
        SayLine(TOOK_A_HIT_AWAY[0] + batter + TOOK_A_HIT_AWAY[1]);
    // Returns at once because the highlight remark has been used here and the closing draw could
    // repeat it.
    if (s == 10) {
        SayLine(HOMER_ROBBED.Choose());
        SayLine(ROBBED_OF_A_HOMER[0] + batter + ROBBED_OF_A_HOMER[1]);
        SayLine(HIGHLIGHT_REEL);
        return;
    }
    // Draws 1 and 2 praise the hustle and 4 gives the highlight line, at difficulty 2 only. At
    // least seven times in ten nothing is added.
    const int remark = RandomInt(10);
    if (remark <= 2)
        SayLine(GOOD_HUSTLE);
    else if (remark == 4 && difficulty == 2)
        SayLine(HIGHLIGHT_REEL);
}

// Tells the pitch and the swing, then takes the first special case that fits: the ball off the
// pitcher, a ball caught by the pitcher, a liner snared by an infielder, a liner over the head.
// Each of these tells its own catch and returns; everything else goes through the direction,
// pursuit and catch stages.
void CAnnouncer::NarrateAirOut() {
    CGameState& game = Game();
    NarratePitch();
    SaySwing();
    const int position = game.m_ballFielder;
    const bool infielder = position < FIRST_OUTFIELDER;
    // An infield ball's kind is told at once; it stays so for the rest of the event.
    g_noHoldPhrase = infielder;
    const CPlayer* fielder = game.GetFielder(position);

    // The 1 in 2000 draw is made only for an infielder's chance of difficulty 1. This must stand
    // before SayAirBallKind below, since the branch changes the kind and says the phrase itself.
    if (infielder && game.m_playDifficulty == 1 && RandomInt(2000) == 1) {
        // The ball glances off the pitcher and an infielder catches it.
        game.m_battedBallKind = LINE_DRIVE;
        SayAirBallKind();
        SayLine(OFF_THE_PITCHER[0] + Last(game.m_pitcher) + OFF_THE_PITCHER[1]);
        SayLine(OFF_THE_PITCHER[2] + Last(fielder) + OFF_THE_PITCHER[3]);
        SayLine(OFF_THE_PITCHER[4]);
        SayExclamation();
        // This alters the game's statistics from within the commentary, which a quick-simulated
        // game never reaches.
        game.CreditFielderEvent(1, 1, 0, 0, 0);
        return;
    }
    // For an infielder this is said at once. For an outfielder it may be held until
    // SayAirBallDirection, so no other line should come between the two.
    SayAirBallKind();

    // Taken at any difficulty, so the pitcher never reaches the snared liner or the stages below.
    if (position == 1) {
        SayLine(RIGHT_AT_THE_PITCHER);
        if (CoinFlip()) {
            SayLine(RIGHT_AT_HIM[0] + Last(fielder) + RIGHT_AT_HIM[1]);
            SayLine(GRABBED_IT);
        } else {
            SayLine(Last(fielder) + GLOVE_UP);
        }
        SayLine(NICE_REACTION);
        if (RandomInt(5) == 1)
            SayLine(DANGEROUS);
        return;
    }

    if (infielder && game.m_playDifficulty == 1) {
        const int zone = game.m_airBallZone;
        // Halving the odd zones gives the row: 1 is 0, 5 is 2, 9 is 4. Even zones and zone 0 have
        // no place line, and the play goes on without one.
        if (zone >= 1 && zone <= 9 && zone % 2 == 1)
            SayLine(INFIELD_LINERS[static_cast<std::size_t>(zone / 2)]);
        if (CoinFlip())
            SayLine(ChoosePlayerName(fielder) + SNARES[0]);
        else
            SayLine(Last(fielder) + SNARES[1]);
        SayLine(SNARED.Choose());
        const int remark = RandomInt(10);
        if (remark <= 2)
            SayLine(GOOD_PLAYS.Choose());
        else if (remark == 4)
            SayLine(HIGHLIGHT_REEL);
        return;
    }

    // Position 6 is the shortstop and 4 the second baseman. Difficulty 1 has already returned
    // above, and two true coins are needed, so about one liner in four is told this way; the rest
    // go through the stages.
    if ((position == 6 || position == 4) && game.m_battedBallKind == LINE_DRIVE && CoinFlip() && CoinFlip()) {
        // A liner over his head.
        SayLine(position == 6 ? OVER_HIS_HEAD[0] : OVER_HIS_HEAD[1]);
        if (CoinFlip())
            SayLine(ChoosePlayerName(fielder) + JUMPS[0]);
        else
            SayLine(Last(fielder) + JUMPS[1]);
        SayLine(LEAPING_CATCHES.Choose());
        if (RandomInt(10) <= 2)
            SayLine(GOOD_PLAYS.Choose());
        return;
    }

    // The order matters: the direction uses up a held kind phrase, the pursuit names the fielder,
    // and the catch then speaks of "he".
    SayAirBallDirection();
    SayFielderPursuit();
    SayCatch();
}
