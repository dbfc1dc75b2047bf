// The plate appearances that end without a batted ball (ball four, the intentional walk,
// the hit batsman, the catcher's interference), the pitches that get away (wild pitch,
// passed ball) and the ground ball that hits a runner. The engine credits the walk after
// this narration, so the pitcher's walks of the game do not yet hold this one.
#include <array>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/GameCodes.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/Phrases.h"

using phrases::Cascade;
using phrases::Full;
using phrases::Last;
using phrases::Pick;

namespace {
constexpr int INTENTIONAL_WALK = 1;
constexpr int HIT_BY_PITCH = 2;
constexpr int CATCHERS_INTERFERENCE = 3;

// ---- NarrateBall ----
// The intentional walk's three openings: text before the batter's name and after it.
struct CNamedLine {
    const char* before;
    const char* after;
};
constexpr std::array<CNamedLine, 3> NOT_PITCHING_TO = {{
    {"They will not pitch to ", "..."},
    {"They are putting ", " on..."},
    // The acute accent is the apostrophe here: byte 0xB4 of the Latin-1 font.
    {"Looks like as if ", " won\xB4t get a chance to swing..."},
}};
constexpr const char* INTENTIONAL_WALK_LINE = "Intentional walk.";
constexpr std::array<const char*, 3> INTERFERENCE = {"Fouled off...", "wait a minute, the ump signals...",
                                                     "Catchers interference. WOW, that is a rare play."};
constexpr std::array<const char*, 2> HIT_HIM = {"It hit him!!", "it got a piece of him!!"};
constexpr const char* TROTS_TO_FIRST = " trots down to first.";
// Where ball four went: the location by the top of its q range (1..100).
struct CRangePhrase {
    int upTo;
    const char* phrase;
};
constexpr std::array<CRangePhrase, 10> LOCATIONS = {{
    {19, "off the outside corner..."},
    {39, "way outside..."},
    {49, "off the inside corner..."},
    {59, "way inside..."},
    {64, "low and inside..."},
    {69, "low and outside..."},
    {74, "high and inside..."},
    {79, "high and outside..."},
    {89, "too low..."},
    {100, "too high..."},
}};
constexpr std::array<const char*, 3> LOCATION_PREFIXES = {"", "it`s ", "the pitch is "};
// The near miss by q 0..99.
constexpr std::array<CRangePhrase, 4> NEAR_MISSES = {{
    {29, "just misses the outside corner..."},
    {59, "missed outside..."},
    {79, "just misses the inside corner..."},
    {99, "missed inside..."},
}};
constexpr const char* HE_PREFIX = "he ";
// The check swing: the subject's line and the call.
constexpr std::array<std::array<const char*, 2>, 3> CHECK_SWINGS = {{
    {" tries to hold up...", "and the ump says he held up in time."},
    {" checks his swing...", "he checked in time."},
    {" checks his swing...", "and the ump calls a ball."},
}};
constexpr const char* HE = "he";
constexpr const char* BALL_FOUR = "That is ball four.";
constexpr std::array<CNamedLine, 6> WALK_LINES = {{
    {"", " lost him."},
    {"", " walks him."},
    {"", " walks the batter."},
    {"", " takes his base."},
    {"", " takes the walk."},
    {"", " trots down to first."},
}};
constexpr std::array<CNamedLine, 2> LEADOFF_WALKS = {{
    {"", " takes a leadoff-walk."},
    {"A leadoff-walk for ", "."},
}};
constexpr std::array<CNamedLine, 3> WALK_COUNTS = {{
    {" has walked ", " today."},
    {"That`s BB number ", " for "},
    {" has walked ", " men today."},
}};

// ---- NarrateWildPitch / NarratePassedBall ----
constexpr const char* BEHIND_THE_BATTER = "MAN, he throws it behind the batter...";
constexpr std::array<const char*, 8> WILD_PITCHES = {"it`s in the dirt...",
                                                     "a 58 foot breaking ball...",
                                                     "the pitch bounces in front of the plate...",
                                                     "it`s high by 3 feet...",
                                                     "it`s WAY too high...",
                                                     "WAY outside...",
                                                     "a horrible pitch WAY off the target...",
                                                     "he tosses it into thin air..."};
constexpr std::array<const char*, 2> NO_CHANCE = {" had no chance to get it...", " couldn`t get it..."};
constexpr std::array<const char*, 2> TO_THE_BACKSTOP = {"it rolls to the backstop...",
                                                        "it bounces to the screen..."};
constexpr std::array<const char*, 2> SCORE_WILD_PITCH = {"score it a wild pitch.", "a wild pitch by "};
constexpr std::array<const char*, 4> PASSED_BALLS = {"it`s in the dirt...",
                                                     "the pitch bounces in front of the plate...",
                                                     "it`s low...", "the pitch hits the dirt..."};
constexpr std::array<const char*, 2> CANT_HANDLE = {" can`t handle it...", " couldn`t come up with it..."};
constexpr std::array<const char*, 2> SCORE_PASSED_BALL = {"score it a passed ball.", "a passed ball by "};

// ---- NarrateRunnerHitByBattedBall ----
constexpr std::array<const char*, 2> HITS_THE_RUNNER = {"and it hits the runner!!", "and it hits "};
constexpr std::array<const char*, 2> RULED_OUT = {" is OUT! Rare play!", "So "};
constexpr const char* IS_RULED_OUT = " is ruled out!";

std::string FirstName(const CPlayer* player) { return player != nullptr ? phrases::First(*player) : ""; }

// The row at a one-based draw.
template <typename T, std::size_t N> const T& At(const std::array<T, N>& rows, int oneBased) {
    return rows[static_cast<std::size_t>(oneBased - 1)];
}

template <std::size_t N> const char* InRange(const std::array<CRangePhrase, N>& table, int q) {
    for (const CRangePhrase& row : table)
        if (q <= row.upTo)
            return row.phrase;
    return table.back().phrase;
}
} // namespace

void CAnnouncer::NarrateBall() {
    const CGameState& game = Game();
    const CPlayer* batter = game.m_batter;
    const CPlayer* pitcher = game.m_pitcher;
    const int d4 = Digit(4);

    if (d4 == INTENTIONAL_WALK) {
        const int k = RandomInt(3);
        const CNamedLine& line = At(NOT_PITCHING_TO, k);
        SayLine(line.before + (k == 1 ? ChoosePlayerName(batter) : Last(batter)) + line.after);
        SayLine(INTENTIONAL_WALK_LINE);
        return;
    }
    if (d4 == CATCHERS_INTERFERENCE) {
        NarratePitch();
        SaySwing();
        for (const char* line : INTERFERENCE)
            SayLine(line);
        return;
    }
    if (d4 == HIT_BY_PITCH) {
        NarratePitch();
        SayLine(Cascade(HIT_HIM));
        SayLine(Last(batter) + TROTS_TO_FIRST);
        return;
    }

    // Ball four.
    NarratePitch();
    const int v = RandomInt(15);
    if (v <= 8) {
        const int q = RandomInt(100);
        SayLine(Pick(LOCATION_PREFIXES, RandomInt(3)) + std::string(InRange(LOCATIONS, q)));
    } else if (v <= 14) {
        const int q = RandomInt(100) - 1;
        const std::string prefix = RandomInt(2) == 1 ? std::string(HE_PREFIX) : Last(pitcher) + " ";
        SayLine(prefix + InRange(NEAR_MISSES, q));
    } else {
        const int s = RandomInt(4);
        const std::string subject = s == 1 ? std::string(HE) : (s == 4 ? FirstName(batter) : Last(batter));
        const auto& swing = At(CHECK_SWINGS, RandomInt(3));
        SayLine(subject + swing[0]);
        SayLine(swing[1]);
    }
    if (CoinFlip())
        SayLine(BALL_FOUR);

    int k = RandomInt(6);
    const int batting = game.m_battingTeam == HOME ? HOME : VISITORS;
    if (game.m_outs == 0 && game.AreBasesEmpty() && game.m_runsByInning[game.InningRow()][batting] == 0)
        k = 7;
    if (k == 7) {
        if (CoinFlip())
            SayLine(Last(batter) + LEADOFF_WALKS[0].after);
        else
            SayLine(LEADOFF_WALKS[1].before + ChoosePlayerName(batter) + LEADOFF_WALKS[1].after);
    } else {
        // The pitcher's lines first, then the batter's; two of each name him by a variant.
        const CPlayer* subject = k <= 3 ? pitcher : batter;
        const std::string name = k == 2 || k == 5 ? ChoosePlayerName(subject) : Last(subject);
        SayLine(name + At(WALK_LINES, k).after);
    }

    // The pitcher's walks of the game, this one counted.
    const int walks = pitcher != nullptr ? pitcher->m_gamePitching.m_walks : 0;
    if ((walks > 4 && CoinFlip()) || walks > 6) {
        const std::string n = IntToString(walks + 1);
        switch (RandomInt(3)) {
        case 1:
            SayLine(Full(pitcher) + WALK_COUNTS[0].before + n + WALK_COUNTS[0].after);
            break;
        case 2:
            SayLine(WALK_COUNTS[1].before + n + WALK_COUNTS[1].after + FirstName(pitcher) + ".");
            break;
        default:
            SayLine(ChoosePlayerName(pitcher) + WALK_COUNTS[2].before + n + WALK_COUNTS[2].after);
            break;
        }
        if (walks > 8)
            SayExclamation();
    }
}

void CAnnouncer::NarrateWildPitch() {
    const CGameState& game = Game();
    const std::string catcher = Last(game.GetFielder(2));
    NarratePitch();
    const int k = RandomInt(7);
    if (RandomInt(100) == 1)
        SayLine(BEHIND_THE_BATTER);
    else if (k == 4)
        SayLine(CoinFlip() ? WILD_PITCHES[3] : WILD_PITCHES[4]);
    else
        SayLine(WILD_PITCHES[static_cast<std::size_t>(k < 4 ? k - 1 : k)]);
    SayLine(catcher + Cascade(NO_CHANCE));
    SayLine(Cascade(TO_THE_BACKSTOP));
    if (CoinFlip())
        SayLine(SCORE_WILD_PITCH[0]);
    else
        SayLine(SCORE_WILD_PITCH[1] + Last(game.m_pitcher) + ".");
}

void CAnnouncer::NarratePassedBall() {
    const std::string catcher = Last(Game().GetFielder(2));
    NarratePitch();
    SayLine(Pick(PASSED_BALLS, RandomInt(4)));
    SayLine(catcher + Cascade(CANT_HANDLE));
    SayLine(Cascade(TO_THE_BACKSTOP));
    if (CoinFlip())
        SayLine(SCORE_PASSED_BALL[0]);
    else
        SayLine(SCORE_PASSED_BALL[1] + catcher + ".");
}

void CAnnouncer::NarrateRunnerHitByBattedBall() {
    const CGameState& game = Game();
    const CPlayer* runner = Digit(4) == 0 ? game.m_runnerOnSecond : game.m_runnerOnFirst;
    NarratePitch();
    SaySwing();
    SayGrounderKind();
    SayGrounderDirection();
    SayLine(CoinFlip() ? std::string(HITS_THE_RUNNER[0]) : HITS_THE_RUNNER[1] + Last(runner) + "!!");
    SayLine(CoinFlip() ? Full(runner) + RULED_OUT[0] : RULED_OUT[1] + Full(runner) + IS_RULED_OUT);
    SayExclamation();
}
