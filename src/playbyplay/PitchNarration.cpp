// The lines every narrated pitch begins with (introductions, outs, count, delivery), the
// phrase helpers the whole commentary shares, and the strikeout with its remarks on
// strikeout counts and records. Names are computed one statement at a time: each is a draw,
// and the draws must come in the order of the lines.
#include <array>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/CareerTotals.h"
#include "league/GameCodes.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/Phrases.h"
#include "stats/Records.h"

namespace {
using phrases::First;
using phrases::Last;
using phrases::Pick;

// SayExclamation draws 1 to 5 for this table. A change in the number of entries needs the same
// change in that draw; the same goes for the other tables read through Pick.
constexpr std::array<const char*, 5> EXCLAMATIONS = {"Holy Cow!!", "WOW!", "My, oh my!", "Unbelievable!",
                                                     "Oh Man!"};

// Delivery with the bases not just a runner on first.
constexpr std::array<const char*, 9> PLAIN_DELIVERIES = {" nods, readies and deals...",
                                                         " nods to his battery mate, and works...",
                                                         " throws...",
                                                         " stares the batter down, and discharges...",
                                                         ", ready, set, and he unloads ...",
                                                         " readies himself, looks in, and hurls...",
                                                         " kicks and fires...",
                                                         " kicks the mound, and fires...",
                                                         " kicks the mound, fires the ball..."};
// Delivery with a runner on first alone; the sixth names the batter too.
constexpr std::array<const char*, 5> RUNNER_DELIVERIES = {
    " looks to first, hesitates and works...", " looks to first, thinks, and lets it fly....",
    " keeps an eye on first, hurls...", " looks back the runner and works...",
    " holds the runner in check, deals..."};

// The called third strike: where the pitch was, by v 0..99.
struct CLocationRange {
    // Highest v that belongs to the row, inclusive. The lower bound is implied by the row before.
    int last;
    const char* text;
    bool sendsStrike; // may get "he sends a strike " in front
};
// The first row whose last is not below v wins, so the rows must stay in ascending order and
// finish at 99, or some draws would say nothing. For v = 62 the rows ending at 19, 39, 49 and 59
// are passed over and the one ending at 64 gives "a low-inside strike...".
constexpr std::array<CLocationRange, 11> CALLED_LOCATIONS = {{
    {19, "on the outside corner...", true},
    {39, "he paints the outside corner...", false},
    {49, "on the inside corner...", true},
    {59, "he paints the inside corner...", false},
    {64, "a low-inside strike...", false},
    {69, "a low-outside strike...", false},
    {74, "a high-inside strike...", false},
    {79, "a high-outside strike...", false},
    {85, "down the middle...", false},
    {92, "right down the pipe...", false},
    {99, "right in there...", false},
}};
// Used in place of the location table when v is 100.
constexpr std::array<const char*, 11> PERFECT_PITCHES = {"that is right over the meat of the plate...",
                                                         "that one was right over the heart of the plate...",
                                                         "and that was a beauty, right down the pipe...",
                                                         "right on the black...",
                                                         "beautiful pitch on the outside corner...",
                                                         "at the knees, inside corner...",
                                                         "at the knees, outside corner...",
                                                         "perfectly placed pitch on the corner...",
                                                         "a perfect pitch, low and away on the black...",
                                                         "right through there...",
                                                         "he hits the black of the outside corner..."};
// Serves draws 1 to 7 of nine. Draws 8 and 9 name the batter, so their lines are built in
// NarrateCalledStrikeout.
constexpr std::array<const char*, 7> QUESTIONABLE_CALLS = {
    "the ump gives a delayed strike call.",
    "Whew! That was a risky call, strike three!",
    "I don't know about that, ump calls strike 3!",
    "the ump just made a gutsy call, strike 3!",
    "he called a high strike 3 on that one!",
    "he's living on the edge with that call, strike 3!",
    "the ump is living dangerously tonight. Strike 3!"};
constexpr std::array<const char*, 4> BAD_UMPIRING = {"The ump has definitely missed a couple tonight.",
                                                     "The umpiring has been controversial to say the least.",
                                                     "This guy is umping in the majors?",
                                                     "That ump is really making some bad calls today."};
// Answers to a batter who addresses the umpire while m_ejectedFlag is not set.
constexpr std::array<const char*, 5> IGNORED_PROTESTS = {
    "but the man in blue ignores him.", "but the ump just turns away.", "the ump doesn't notice it, though.",
    "the umpire doesn't seem to care.", "but the man in blue wants no discussions."};
// An ejection takes one line from this table and then one from EJECTIONS, each with its own draw,
// so any start must read well before any ending.
constexpr std::array<const char*, 3> EJECTION_STARTS = {"and he must have said something real ugly!",
                                                        "they get into each other!", "now here they go!"};
constexpr std::array<const char*, 3> EJECTIONS = {"And the ump throws him out of the game!!",
                                                  "The man in blue throws him out of the game!!",
                                                  "And he get's thrown out of the game!!"};

// Each text follows "he " or a name and a space, so it starts with a verb in lower case and
// carries no subject.
constexpr std::array<const char*, 16> SWINGING_MISSES = {
    "swings and misses!",
    "misses the offering!",
    "swings too early...",
    "swings too late...",
    "takes a cut at a ball outside the zone...",
    "cuts and misses the offering!",
    "was way behind that pitch...",
    "was badly fooled by that pitch...",
    "was totally fooled by that pitch.",
    "had a horrendous looking swing at that!",
    "swung at a rotten pitch.",
    "was caught off balance by that throw.",
    "foul tipped it into the catcher's mitt for strike 3.",
    "went fishing on that one, strike 3!",
    "swings way too late.",
    "couldn't hold up on that beauty!"};
// The two lines are kept as a pair so that one draw selects both and the umpire's call fits the
// swing.
struct CCheckedSwing {
    const char* subjectLine;
    const char* call;
};
constexpr std::array<CCheckedSwing, 3> CHECKED_SWINGS = {{
    {"tries to hold up...", "but the ump says he went around."},
    {"checks his swing...", "but the ump says he went to far..."},
    {"checks his swing...", "but he went around..."},
}};
// These begin with a space because they are joined directly to the subject.
constexpr std::array<const char*, 3> SWINGING_CLOSINGS = {" goes down swinging...", " strikes out...",
                                                          " is fanned..."};
} // namespace

// ---- Phrase helpers -----------------------------------------------------------------------

std::string ChoosePlayerName(const CPlayer* player) {
    // Returns before any draw, so a missing player costs no random numbers and callers can still
    // build their line around an empty name.
    if (player == nullptr)
        return "";
    const std::string nickname = SanitizeName(player->Nickname());
    // The coin is flipped only for a player who has a nickname, so the number of draws depends on
    // the player.
    if (!nickname.empty() && CoinFlip())
        return nickname;
    if (RandomInt(10) == 1)
        return First(*player);
    // This is a fresh draw, not the one tested above. With even odds, and once the nickname is out
    // of the way, the first name alone comes up 10% of the time, the last name 72% (0.9 x 0.8) and
    // the full name 18%.
    if (RandomInt(10) >= 3)
        return Last(*player);
    return First(*player) + " " + Last(*player);
}

void CAnnouncer::SayExclamation() { SayLine(Pick(EXCLAMATIONS, RandomInt(5))); }

// Walks a chain of up to four coins, so earlier texts are more frequent: 1/2, 1/4, 1/8, then 1/16
// for each of the last two. The name is drawn inside the chosen branch, after the coins.
void CAnnouncer::SaySwing() {
    const CPlayer* batter = Game().m_batter;
    if (CoinFlip()) {
        SayLine(ChoosePlayerName(batter) + " swings...");
    } else if (CoinFlip()) {
        SayLine("swung on...");
    } else if (CoinFlip()) {
        SayLine(ChoosePlayerName(batter) + " swings...");
    } else if (CoinFlip()) {
        SayLine("a swing...");
    } else {
        SayLine(ChoosePlayerName(batter) + " swings at it...");
    }
}

// ---- The pitch ------------------------------------------------------------------------------

void CAnnouncer::NarratePitch() {
    // Both strikeout narrations call this before they describe the third strike. It goes from
    // introductions to outs, count and delivery, and ends with what happens during the pitch:
    // runners leaving, a balk or a pitchout.
    CGameState& game = Game();
    CPlayer* pitcher = game.m_pitcher;
    const CPlayer* batter = game.m_batter;

    // A pitcher whose m_introduced flag is set is passed over. The argument is true when the
    // fielding side has used more than one pitcher, which tells a reliever from a starter.
    if (pitcher != nullptr && !pitcher->m_introduced) {
        // Any value other than HOME is taken as VISITORS, so the index always names one of the two
        // sides.
        const int fielding = game.m_fieldingTeam == HOME ? HOME : VISITORS;
        IntroducePitcher(game.m_pitchersUsed[fielding].size() > 1);
    }

    const int batting = game.m_battingTeam == HOME ? HOME : VISITORS;
    // Half of the pitches introduce the batter whatever the situation. The two tests below matter
    // only when the coin fails: nobody out, bases empty and no runs yet for this side in the
    // inning, or a batter without a plate appearance in this game.
    if (CoinFlip())
        IntroduceBatter();
    else if (game.m_outs == 0 && game.AreBasesEmpty() && game.m_runsByInning[game.InningRow()][batting] == 0)
        IntroduceBatter();
    else if (batter != nullptr && batter->m_gameBatting.m_plateAppearances == 0)
        IntroduceBatter();

    // The phrase is built even if it is not said in the end. With any number of outs other than
    // one it costs a coin, so moving this into the if below would shift the later draws.
    const std::string outs = game.m_outs == 0 ? "no" : IntToString(game.m_outs);
    std::string outsPhrase;
    if (game.m_outs == 1)
        outsPhrase = "is " + outs + " out.";
    else
        outsPhrase = CoinFlip() ? "are " + outs + " outs." : "are " + outs + " down.";
    // The coin stands first and is therefore flipped on every pitch. With nobody out and the bases
    // empty the line is left out even if the coin comes up.
    if (CoinFlip() && (game.m_outs >= 1 || !game.AreBasesEmpty()))
        SayLine("There " + outsPhrase);

    const std::string balls = IntToString(game.m_balls);
    const std::string strikes = IntToString(game.m_strikes);
    // The style is chosen once and shared by countLine and the delivery lines, so a pitch never
    // mixes "3 and 2" with "3-2".
    const std::string count = RandomInt(2) == 1 ? balls + " and " + strikes : balls + "-" + strikes;
    const std::string countLine = "The count is " + count + "...";

    // Gives 0 to 15. Values 0 to 7 each have their own wording, 8 to 11 share one group of
    // deliveries, and 12 to 15 fall to the default.
    int v = RandomInt(16) - 1;
    // The draw above is still used up, but this event must go through the group at 8, where the
    // count is always said and the pitcher goes into his delivery. The balk is announced further
    // down.
    if (game.m_eventKind == EV_NEXT_PITCH)
        v = 8;
    switch (v) {
    case 0:
        SayLine(countLine);
        // Only a full count, three balls and two strikes, earns "the payoff pitch".
        SayLine(game.m_balls == 3 && game.m_strikes == 2 ? "the payoff pitch..." : "the pitch...");
        break;
    case 1:
        SayLine(countLine);
        SayLine(ChoosePlayerName(pitcher) + " pitches...");
        break;
    case 2:
        SayLine(countLine);
        SayLine(ChoosePlayerName(pitcher) + " delivers...");
        break;
    case 3:
        SayLine("The " + count + " pitch...");
        break;
    case 4:
        SayLine("Here is the " + count + " pitch to " + ChoosePlayerName(batter) + "...");
        break;
    case 5:
        SayLine("The " + count + " pitch to " + ChoosePlayerName(batter) + "...");
        break;
    case 6:
        SayLine("The " + count + " from " + ChoosePlayerName(pitcher) + "...");
        break;
    case 7:
        SayLine(ChoosePlayerName(batter) + " waits for the " + count + " pitch...");
        break;
    case 8:
    case 9:
    case 10:
    case 11: {
        SayLine(countLine);
        // The delivery is drawn before the name, and the name is then drawn once for all three
        // wordings.
        const int delivery = RandomInt(3);
        const std::string name = ChoosePlayerName(pitcher);
        if (delivery == 1) {
            // With the bases empty the pitcher winds up; with anyone on he works from the stretch.
            SayLine(name + (game.AreBasesEmpty() ? " winds up..." : " from the stretch..."));
            SayLine("here it comes...");
        } else if (delivery == 2) {
            SayLine(name + " winds and deals...");
        } else {
            SayLine(name + " kicks and fires...");
        }
        break;
    }
    default: {
        // A count of 0-0 is left unsaid here, while the other cases say the count whatever it is.
        if (game.m_balls + game.m_strikes > 0)
            SayLine(countLine);
        // The deliveries that mention first base fit only when that is the sole runner, so second
        // and third must both be empty.
        const bool runnerOnFirstAlone = game.m_runnerOnFirst != nullptr && game.m_runnerOnSecond == nullptr &&
                                        game.m_runnerOnThird == nullptr;
        if (runnerOnFirstAlone) {
            const int delivery = RandomInt(6);
            // RUNNER_DELIVERIES has five texts, so a draw of 6 must be handled here and never
            // reach Pick.
            if (delivery == 6) {
                // The batter's name is drawn first although the pitcher comes first in the
                // sentence. Swapping these two statements would change which draws each name gets.
                const std::string batterName = ChoosePlayerName(batter);
                const std::string pitcherName = ChoosePlayerName(pitcher);
                SayLine(pitcherName + " glares at " + batterName + ", works...");
            } else {
                SayLine(ChoosePlayerName(pitcher) + Pick(RUNNER_DELIVERIES, delivery));
            }
        } else {
            const int delivery = RandomInt(9);
            SayLine(ChoosePlayerName(pitcher) + Pick(PLAIN_DELIVERIES, delivery));
        }
        break;
    }
    }

    // With two outs and a full count a runner on first can leave with the pitch. With second
    // occupied too the line is plural and names nobody; otherwise the runner on first is named,
    // even if there is also one on third.
    if (game.m_outs == 2 && game.m_balls == 3 && game.m_strikes == 2 && game.m_runnerOnFirst != nullptr) {
        if (game.m_runnerOnSecond != nullptr)
            SayLine("the runners are going...");
        else
            SayLine(ChoosePlayerName(game.m_runnerOnFirst) + " is going...");
    }
    // Tests the same event that forced the delivery above, so the balk follows the count and the
    // delivery.
    if (game.m_eventKind == EV_NEXT_PITCH)
        SayLine(CoinFlip() ? "but the ump calls a balk!" : "hey, the ump called a balk!");
    // Depends only on the strategy and not on the delivery drawn, so it can follow any of the
    // wordings above.
    if (game.m_pitchingStrategy == STRAT_PITCH_OUT)
        SayLine("it's a pitchout!");
}

// ---- Strikeouts ----------------------------------------------------------------------------

void CAnnouncer::NarrateStrikeout() {
    // Chooses between the two tellings. Each of them narrates the pitch itself and finishes with
    // SayStrikeoutRemarks, so a caller must not add either step.
    if (IsCalledThirdStrike())
        NarrateCalledStrikeout();
    else
        NarrateSwingingStrikeout();
}

void CAnnouncer::NarrateCalledStrikeout() {
    CGameState& game = Game();
    const CPlayer* batter = game.m_batter;
    // Flipped before the pitch is narrated to keep its place in the order of draws. It has an
    // effect only if the location drawn later has sendsStrike set.
    const bool sendsStrike = CoinFlip();
    NarratePitch();

    // Values 0 to 99 pick a location, 100 a perfect pitch and 101 a questionable call. Later tests
    // override earlier ones, so a 1 in the draw of 30 wins over a 1 in the draw of 20, and both
    // draws are made each time.
    int v = RandomInt(100) - 1;
    if (RandomInt(20) == 1)
        v = 100;
    if (RandomInt(30) == 1)
        v = 101;
    // An ejection needs the argument with the umpire, which only the questionable call leads to,
    // so the flag overrides all of the draws.
    if (game.m_ejectedFlag)
        v = 101;

    if (v < 100) {
        for (const CLocationRange& range : CALLED_LOCATIONS)
            if (v <= range.last) {
                // The std::string makes the optional lead joinable with the text. For v = 10 and a
                // true coin the line is "he sends a strike on the outside corner...".
                SayLine(std::string(range.sendsStrike && sendsStrike ? "he sends a strike " : "") +
                        range.text);
                break;
            }
    } else if (v == 100) {
        SayLine(Pick(PERFECT_PITCHES, RandomInt(11)));
    }

    // Covers located and perfect pitches alike. It returns at its end, so everything after this
    // block belongs to the questionable call.
    if (v <= 100) {
        switch (RandomInt(6)) {
        case 1:
            SayLine(ChoosePlayerName(batter) + " goes down looking...");
            break;
        case 2:
            SayLine("and " + ChoosePlayerName(batter) + " strikes out looking...");
            break;
        case 3:
            SayLine("and " + ChoosePlayerName(batter) + " is rung up...");
            break;
        case 4:
            // The one closing here that names the pitcher; the batter is just "him".
            SayLine("and " + ChoosePlayerName(game.m_pitcher) + " strikes him out looking...");
            break;
        case 5:
            SayLine("and " + ChoosePlayerName(batter) + " heads back to the dugout...");
            break;
        default:
            SayLine(ChoosePlayerName(batter) + " was fooled by that pitch...");
            break;
        }
        SayStrikeoutRemarks();
        return;
    }

    // A questionable call.
    ++game.m_questionableCalls;
    // Draws 1 to 7 index QUESTIONABLE_CALLS directly, so 8 and 9 have to be taken out before Pick
    // is reached.
    const int call = RandomInt(9);
    if (call == 8)
        SayLine("strike threeee! And " + ChoosePlayerName(batter) + " thought that was a ball.");
    else if (call == 9)
        SayLine("strike three called!! " + ChoosePlayerName(batter) + " shakes his head.");
    else
        SayLine(Pick(QUESTIONABLE_CALLS, call));
    // The counter already includes this call, so the remark on the umpiring can first be heard
    // with the third one counted.
    if (game.m_questionableCalls > 2)
        SayLine(Pick(BAD_UMPIRING, RandomInt(4)));

    // The numbers carry meaning beyond the wording: 1 to 5 only show the batter's mood, while 6 to
    // 10 have him address the umpire and bring an answer below. A new reaction must go on the
    // right side of that border.
    const int reaction = RandomInt(10);
    switch (reaction) {
    case 1:
        SayLine(ChoosePlayerName(batter) + " is standing in the box in disbelief.");
        break;
    case 2:
        SayLine("The batter seems to be really upset!");
        break;
    case 3:
        SayLine("Man, " + ChoosePlayerName(batter) + " is going wild!");
        break;
    case 4:
        SayLine("Boy, is " + ChoosePlayerName(batter) + " angry!");
        break;
    case 5:
        SayLine("The batter is more than upset now!");
        break;
    case 6:
        SayLine(ChoosePlayerName(batter) + " shouts something toward the ump...");
        break;
    case 7:
        SayLine(ChoosePlayerName(batter) + " wants to talk to the ump...");
        break;
    case 8:
        SayLine(ChoosePlayerName(batter) + " turns toward the ump and starts to shout...");
        break;
    case 9:
        SayLine(ChoosePlayerName(batter) + " is saying something to the ump...");
        break;
    default:
        SayLine(ChoosePlayerName(batter) + " let's the ump know that he is mad at him...");
        break;
    }
    if (reaction > 5 && !game.m_ejectedFlag) {
        SayLine(Pick(IGNORED_PROTESTS, RandomInt(5)));
    } else if (reaction > 5) {
        // The start, the ejection and the exclamation come in this order as one short scene.
        SayLine(Pick(EJECTION_STARTS, RandomInt(3)));
        SayLine(Pick(EJECTIONS, RandomInt(3)));
        SayExclamation();
    }
    SayStrikeoutRemarks();
}

void CAnnouncer::NarrateSwingingStrikeout() {
    CGameState& game = Game();
    const CPlayer* batter = game.m_batter;
    // Remembers whether this method has already put the batter's name in a line, so that the
    // closing can use a pronoun.
    bool batterNamed = false;
    NarratePitch();

    const int v = RandomInt(10) - 1;
    // Out of ten draws, six give a single line for the miss, three a swing followed by the miss,
    // and one a checked swing.
    if (v <= 5) {
        std::string subject = "he ";
        // One time in ten the pronoun stays and batterNamed remains false, which makes the closing
        // give the name.
        if (RandomInt(10) != 1) {
            subject = ChoosePlayerName(batter) + " ";
            batterNamed = true;
        }
        SayLine(subject + Pick(SWINGING_MISSES, RandomInt(16)));
    } else if (v <= 8) {
        // SaySwing does not report whether it used the name, so batterNamed stays false and a
        // closing about the batter names him.
        SaySwing();
        SayLine(CoinFlip() ? "nothing but air!" : "and missed!");
    } else {
        std::string subject = "He ";
        if (RandomInt(4) != 1) {
            subject = ChoosePlayerName(batter) + " ";
            batterNamed = true;
        }
        // The table is indexed directly and not through Pick, so the one-based draw is reduced by
        // one here.
        const CCheckedSwing& swing = CHECKED_SWINGS[static_cast<std::size_t>(RandomInt(3) - 1)];
        SayLine(subject + swing.subjectLine);
        SayLine(swing.call);
    }

    // May be empty, and the capital letter of the pronoun below depends on that.
    const std::string lead = CoinFlip() ? "and " : "";
    const int w = RandomInt(5);
    // Worked out before w is looked at, so a name is drawn even when the closing is about the
    // pitcher. For a batter already named, the lead "and " gives "and he is fanned...", and an
    // empty lead gives "He is fanned...".
    const std::string subject = batterNamed ? (lead.empty() ? "He" : "he") : ChoosePlayerName(batter);
    if (w <= 3)
        SayLine(lead + subject + Pick(SWINGING_CLOSINGS, w));
    else if (w == 4)
        SayLine(lead + (game.m_pitcher != nullptr ? Last(*game.m_pitcher) : "") + " strikes him out...");
    else
        SayLine(lead + ChoosePlayerName(game.m_pitcher) + " gets the K...");
    SayStrikeoutRemarks();
}

// Closes every strikeout narration with up to four kinds of remark: the side struck out, the
// pitcher's count for the game, records, and the batter's own strikeouts. It needs both players
// and says nothing if either is missing.
void CAnnouncer::SayStrikeoutRemarks() {
    CGameState& game = Game();
    const CPlayer* pitcher = game.m_pitcher;
    const CPlayer* batter = game.m_batter;
    if (pitcher == nullptr || batter == nullptr)
        return;

    // Tests for exactly three, so a higher count in the same inning does not bring the line again.
    if (game.m_strikeoutsThisInning == 3)
        SayLine(ChoosePlayerName(pitcher) + " strikes out the side!");

    // This strikeout is not credited yet.
    const int k = pitcher->m_gamePitching.m_strikeouts + 1;
    // From 6 to 8 strikeouts the coin decides; from 9 on the count is always mentioned. The coin
    // is flipped for any k above 5, even when k alone would settle it. A pitcher with 8 credited
    // has k = 9 and gets the line.
    if (k > 5 && (CoinFlip() || k > 8)) {
        const std::string count = IntToString(k);
        switch (RandomInt(3)) {
        case 1:
            SayLine(ChoosePlayerName(pitcher) + " has struck out " + count + " today.");
            break;
        case 2:
            SayLine("That`s K number " + count + " for " + ChoosePlayerName(pitcher) + ".");
            break;
        default:
            SayLine(First(*pitcher) + " " + Last(*pitcher) + " has fanned " + count + " men today.");
            break;
        }
        // Lies inside the block above, so the exclamation always follows a spoken count.
        if (k > 10)
            SayExclamation();
    }

    const int fielding = game.m_fieldingTeam == HOME ? HOME : VISITORS;
    const CTeam* team = game.m_teams[fielding].get();
    // Games flagged as non-counting skip all record remarks, and so does a fielding side without a
    // team object. The batter's remarks below are still made.
    if (!game.m_nonCounting && team != nullptr) {
        // The season total does not include the current strikeout either, which is why the
        // comparisons use season + 1.
        const int season = pitcher->m_seasonPitching.m_strikeouts;
        CRecordBookEntry* teamRecord = FindTeamRecord(game.m_recordBook, *team, RECORD_PITCHER_STRIKEOUTS);
        CRecordBookEntry* leagueRecord =
            FindLeagueRecord(game.m_recordBook, *team, RECORD_PITCHER_STRIKEOUTS);
        // Says nothing when the entry already belongs to this pitcher, and asks for more than 20
        // earlier strikeouts so that a low mark in the book brings no remark early in the season.
        // With m_count at 200 the test passes from 199 earlier strikeouts.
        if (teamRecord != nullptr && teamRecord->m_playerId != pitcher->m_id && season > 20 &&
            season + 1 >= teamRecord->m_count) {
            SayLine("He has set a new team record for K's in a season!!");
            // Nested on purpose in meaning: "even" refers back to the team record, so the league
            // line is said only after that one.
            if (leagueRecord != nullptr && season + 1 >= leagueRecord->m_count)
                SayLine("That's even a new league record!!!");
            SayExclamation();
        }
        CRecordBookEntry* rookieRecord =
            FindLeagueRecord(game.m_recordBook, *team, RECORD_ROOKIE_PITCHER_STRIKEOUTS);
        // Career innings less this season's leave the work done before it, and at most 25 of those
        // pass as a rookie. A career figure of 60 with 40 this season leaves 20 and qualifies; 70
        // with 40 leaves 30 and does not.
        if (rookieRecord != nullptr && rookieRecord->m_playerId != pitcher->m_id && season > 20 &&
            GetCareerInningsPitched(*pitcher) - pitcher->m_seasonPitching.m_innings <= 25 &&
            season + 1 >= rookieRecord->m_count) {
            SayLine("That's a new league rookie record for K's in a season!!!");
            SayExclamation();
        }
        CRecordBookEntry* gameRecord = FindLeagueRecord(game.m_recordBook, *team, RECORD_GAME_STRIKEOUTS);
        // The floor is tested on the credited strikeouts, so at least 6 must be in the book and k
        // must be 7 or more before a game record is mentioned.
        if (gameRecord != nullptr && gameRecord->m_playerId != pitcher->m_id &&
            pitcher->m_gamePitching.m_strikeouts > 5 && k >= gameRecord->m_count) {
            SayLine("That's a new league record for K's in a game!!!");
            SayExclamation();
        }
    }

    // The batter's total also lacks this strikeout, hence the added one: two credited before means
    // the hat-trick now. Only 3, 4 and 5 have a remark; other totals pass in silence.
    switch (batter->m_gameBatting.m_strikeouts + 1) {
    case 3:
        SayLine(Last(*batter) + " has struck out three times...");
        SayLine("that`s the hat-trick!");
        break;
    case 4:
        SayLine(ChoosePlayerName(batter) + " has struck out four times...");
        SayLine("that`s the golden sombrero!");
        if (CoinFlip())
            SayExclamation();
        break;
    case 5:
        SayLine(Last(*batter) + " has struck out five times...");
        SayLine("that`s the platinum sombrero! Unbelieveable!!");
        break;
    default:
        break;
    }
}
