// The running plays around a pitch: steals of second and third (the double steal among
// them), pickoff throws and the runner doubled off after a line drive. The engine has
// credited the steal, the catcher's counters and the runner's stolen bases before the
// announcement, so the remarks count the play being told.
#include <array>
#include <cmath>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/GameCodes.h"
#include "league/texttables.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/Phrases.h"

using phrases::Cascade;
using phrases::Full;
using phrases::Last;
using namespace phrases::tagplay;
using phrases::Pick;

namespace {
constexpr int FIRST_OUTFIELDER = 7;

// ---- NarrateStealOfSecond / NarrateStealOfThird ----
struct CStealTexts {
    const char* goingFor;
    const char* throwDown;
    const char* fires;
    const char* intoTheOutfield;
    const char* runnerGoesOn; // after the runner's name, on the catcher's wild throw
    const char* slidesSafelyInto;
};
constexpr std::array<CStealTexts, 2> STEAL_TEXTS = {{
    {" is going for second...", "the throw down to second...", " fires to second...",
     "It`s into center field...", " goes over to third.", " slides safely into second..."},
    {" is going for third...", "the throw down to third...", " fires to third...", "It`s into left field...",
     " will score.", " slides safely into third..."},
}};
constexpr const char* NO_GOOD_JUMP = " will not get a good jump here.";
constexpr std::array<const char*, 2> BALL_OR_STRIKE = {"the pitch is a ball...", "the pitch is a strike..."};
constexpr const char* SWINGS_AND_MISSES = " swings and misses...";
constexpr const char* IS_GOING = " is going...";
constexpr const char* RUNNERS_ARE_GOING = "the runners are going...";
constexpr std::array<const char*, 2> WILD_THROW = {"terrible throw!!", "wild throw!!"};
constexpr std::array<const char*, 2> CHARGE_AN_ERROR = {"Charge an error to ", "That is an error by "};
constexpr std::array<const char*, 2> TOO_LATE = {"but too late...", "it`s late..."};
constexpr const char* STEALS_IT_EASILY = " steals it easily...";
constexpr const char* TAKES_IT_ON_A_HOP = " takes it on a hop...";
constexpr const char* PUTS_ON_THE_TAG = " puts on the tag...";
constexpr const char* GOOD_SLIDE = "Good slide.";
constexpr const char* GOOD_THROW = "Good throw.";
constexpr const char* TAKES_SECOND = " takes second.";
// The stolen-base remark k = 1..4 (4 in the postseason): the text before the count and after.
struct CCountLine {
    const char* before;
    const char* after;
};
constexpr std::array<CCountLine, 4> STOLEN_BASE_REMARKS = {{
    {"He has stolen ", " bases this year."},
    {"That`s steal no. ", " for "},
    {"That`s his ", " steal on the year."},
    {"That`s his ", " steal of the postseason."},
}};
// The catcher remark: thrown out "t of a", then his rate; or thrown out t this season.
constexpr std::array<const char*, 2> THROWN_OUT = {" has thrown out ", " gunned down "};
constexpr const char* BASE_STEALERS = " base stealers.";
constexpr const char* OF = " of ";
constexpr std::array<const char*, 2> THAT_IS_RATE = {"That`s ", " %"};
constexpr std::array<const char*, 2> THIS_SEASON = {" base stealers this season.",
                                                    " base stealers this year."};

// ---- NarratePickoff ----
constexpr std::array<const char*, 2> MOVE_TO_FIRST = {" with a quick move to first...",
                                                      " throws over to first..."};
constexpr std::array<const char*, 2> MOVE_TO_SECOND = {" with a quick move to second...",
                                                       " turns and throws over to second..."};
constexpr const char* SLIDES_BACK = " slides back head-first...";
constexpr const char* PUTS_THE_TAG_ON = " puts the tag on...";
constexpr const char* PICKED_OFF = "OUT!! And he`s picked off!!";
constexpr std::array<const char*, 2> BACK_SAFE = {"Safe! He just made it back.", "SAFE! That was close!"};
constexpr std::array<const char*, 3> BACK_IN_TIME = {"But ", " gets to the bag before the throw...",
                                                     " is back standing up."};
constexpr std::array<const char*, 2> CATCHER_PITCH = {"the pitch is a ball...", "in there for a strike..."};
constexpr const char* FIRES_TO_FIRST = " fires to first...";

// ---- NarrateLineDriveDoublePlay ----
constexpr const char* TOO_FAR_OFF = " is too far off the base...";
// By the base the runner left (first, second, third): his line, the outfielder's throw.
constexpr std::array<const char*, 3> ON_HIS_WAY = {" was already on his way to second...",
                                                   " was already on his way to third base...",
                                                   " was already on his way home..."};
constexpr std::array<const char*, 3> THROWS_TO = {" throws to first...", " throws to second...",
                                                  " throws to third..."};
constexpr std::array<const char*, 3> FIRES_IT_TO = {" fires it to first...", " fires it to second...",
                                                    " fires it to third..."};
constexpr const char* AND = "and ";
constexpr const char* TAGS_HIM_OUT = " tags him out!!";
constexpr const char* STEPS_ON_THE_BASE = " just steps on the base for the out!";
constexpr const char* FLIPS_IT = " just flips it to second...";
constexpr std::array<const char*, 2> STEPS_ON_SECOND = {" steps on second...",
                                                        " simply steps on second base..."};
constexpr const char* DOUBLE_PLAY = "Double play!";

// A damaged rate (not a number, or outside 0..1) is shown within 0..1.
double ShownRate(double rate) {
    if (!std::isfinite(rate))
        return std::isnan(rate) ? 0.0 : (rate > 0 ? 1.0 : 0.0);
    return rate < 0.0 ? 0.0 : (rate > 1.0 ? 1.0 : rate);
}
} // namespace

void CAnnouncer::NarrateStealOfSecond() { NarrateSteal(false); }

void CAnnouncer::NarrateStealOfThird() { NarrateSteal(true); }

void CAnnouncer::NarrateSteal(bool third) {
    const CGameState& game = Game();
    const CStealTexts& texts = STEAL_TEXTS[third ? 1 : 0];
    const bool hitAndRun = game.m_offensiveStrategy == STRAT_HIT_AND_RUN;
    const bool pitchOut = game.m_pitchingStrategy == STRAT_PITCH_OUT;
    const bool doubleSteal = third && Digit(3) == 1;
    const CPlayer* runner = game.m_movingRunner;
    const std::string ballOrStrike = BALL_OR_STRIKE[game.m_pendingBall == 1 ? 0 : 1];

    NarratePitch();
    if (Digit(1) == 0) {
        SayLine(Last(third ? game.m_runnerOnSecond : game.m_runnerOnFirst) + NO_GOOD_JUMP);
        if (!hitAndRun)
            SayLine(ballOrStrike);
        return;
    }

    if (hitAndRun)
        SayLine(Last(game.m_batter) + SWINGS_AND_MISSES);
    else if (doubleSteal)
        SayLine(RUNNERS_ARE_GOING);
    else
        SayLine(Last(runner) + (CoinFlip() ? IS_GOING : texts.goingFor));
    // A pitch-out is its own pitch on a steal of second.
    if (!hitAndRun && (third || !pitchOut))
        SayLine(ballOrStrike);
    const CPlayer* catcher = game.GetFielder(2);
    SayLine(CoinFlip() ? std::string(texts.throwDown) : Full(catcher) + texts.fires);

    if (Digit(4) == 1) {
        SayLine(Cascade(WILD_THROW));
        SayLine(texts.intoTheOutfield);
        SayLine("and " + Last(runner) + texts.runnerGoesOn);
        SayLine(Cascade(CHARGE_AN_ERROR) + Last(catcher) + ".");
        return;
    }

    const CPlayer* fielder = game.GetFielder(third ? 5 : game.m_throwReceiver);
    const auto sayTagPlay = [&] {
        if (CoinFlip() && CoinFlip() && CoinFlip())
            SayLine(Last(fielder) + TAKES_IT_ON_A_HOP);
        else
            SayLine(Full(fielder) + Cascade(TAKES));
        SayLine(CoinFlip() ? Full(runner) + SLIDES : std::string(THE_SLIDE));
        SayLine(CoinFlip() ? Full(fielder) + PUTS_ON_THE_TAG : std::string(THE_TAG));
        if (CoinFlip())
            SayClosePlay();
    };
    const auto sayTrailingRunner = [&] {
        if (doubleSteal)
            SayLine(Last(game.m_runnerOnFirst) + TAKES_SECOND);
    };

    if (Digit(1) == 1) {
        const int k = RandomInt(3);
        const bool fast = runner != nullptr && runner->m_speed > 3;
        // Late on a steal of second unless pitched out; on a steal of third on a coin.
        const bool late = k == 1 && fast && (third ? CoinFlip() : !pitchOut);
        if (late) {
            SayLine(Cascade(TOO_LATE));
            SayLine(Full(runner) + (CoinFlip() ? texts.slidesSafelyInto : STEALS_IT_EASILY));
        } else {
            sayTagPlay();
            SayLine(Cascade(SAFE));
            if (CoinFlip() && CoinFlip())
                SayLine(GOOD_SLIDE);
        }
        SayStolenBaseRemark(runner);
        sayTrailingRunner();
    } else if (Digit(1) == 2) {
        sayTagPlay();
        SayLine(Cascade(OUT));
        if (CoinFlip() && CoinFlip())
            SayLine(GOOD_THROW);
        sayTrailingRunner();
        SayCatcherRemark();
    }
}

void CAnnouncer::SayStolenBaseRemark(const CPlayer* runner) {
    const bool postseason = Game().m_postseasonGame;
    int n = 0;
    if (runner != nullptr)
        n = postseason ? runner->m_battingPostseason.m_stolenBases : runner->m_seasonBatting.m_stolenBases;
    const std::string s = IntToString(n);
    int k = RandomInt(3);
    if (postseason)
        k = 4;
    const CCountLine& line = STOLEN_BASE_REMARKS[static_cast<std::size_t>(k - 1)];
    if (k == 2)
        SayLine(line.before + s + line.after + Last(runner) + ".");
    else if (k == 1)
        SayLine(line.before + s + line.after);
    else
        SayLine(line.before + s + OrdinalSuffix(n) + line.after);
}

void CAnnouncer::SayCatcherRemark() {
    const CPlayer* catcher = Game().GetFielder(2);
    const CFieldingLine empty{};
    const CFieldingLine& line = catcher != nullptr ? catcher->m_fielding[2] : empty;
    const int thrownOut = line.m_runnersThrownOut;
    const int attempts = line.m_stealAttempts;
    const std::string name = Last(catcher);
    if (RandomInt(2) == 1) {
        const std::string record = IntToString(thrownOut) + OF + IntToString(attempts);
        SayLine(name + Cascade(THROWN_OUT) + record + BASE_STEALERS);
        const std::string rate = FormatDecimal(ShownRate(line.m_thrownOutPct) * 100, 1);
        if (CoinFlip() && attempts > 2)
            SayLine(THAT_IS_RATE[0] + rate + THAT_IS_RATE[1]);
    } else {
        const bool season = CoinFlip();
        SayLine(name + THROWN_OUT[season ? 0 : 1] + IntToString(thrownOut) + THIS_SEASON[season ? 0 : 1]);
    }
}

void CAnnouncer::SayPickoffSlide(const CPlayer* runner, int tagger, bool pickedOff) {
    SayLine(Last(runner) + SLIDES_BACK);
    SayLine(CoinFlip() ? Last(Game().GetFielder(tagger)) + PUTS_THE_TAG_ON : std::string(THE_TAG));
    if (pickedOff) {
        SayClosePlay();
        SayLine(PICKED_OFF);
        return;
    }
    if (CoinFlip())
        SayClosePlay();
    SayLine(Cascade(BACK_SAFE));
}

void CAnnouncer::NarratePickoff() {
    const CGameState& game = Game();
    const int d1 = Digit(1);
    const std::string pitcher = Last(game.m_pitcher);
    const CPlayer* first = game.m_runnerOnFirst;
    const std::string standingUp = BACK_IN_TIME[0] + Last(first) + BACK_IN_TIME[2];

    if (d1 <= 2) {
        SayLine(pitcher + Cascade(MOVE_TO_FIRST));
        if (d1 == 1)
            SayPickoffSlide(first, 3, true);
        else if (RandomInt(5) == 1)
            SayPickoffSlide(first, 3, false);
        else if (RandomInt(3) == 1)
            SayLine(BACK_IN_TIME[0] + Last(first) + BACK_IN_TIME[1]);
        else
            SayLine(standingUp);
    } else if (d1 <= 4) {
        const CPlayer* second = game.m_runnerOnSecond;
        SayLine(pitcher + Cascade(MOVE_TO_SECOND));
        if (d1 == 3)
            SayPickoffSlide(second, 6, true);
        else if (RandomInt(3) == 1)
            SayPickoffSlide(second, 6, false);
        else
            SayLine(BACK_IN_TIME[0] + Last(second) + BACK_IN_TIME[2]);
    } else {
        NarratePitch();
        SayLine(CATCHER_PITCH[game.m_pendingBall > 0 ? 0 : 1]);
        SayLine(Last(game.GetFielder(2)) + FIRES_TO_FIRST);
        if (d1 == 5) {
            SayPickoffSlide(first, 3, true);
            SayExclamation();
        } else if (RandomInt(5) == 1) {
            SayPickoffSlide(first, 3, false);
        } else {
            SayLine(standingUp);
        }
    }
}

void CAnnouncer::NarrateLineDriveDoublePlay() {
    const CGameState& game = Game();
    const int position = game.m_ballFielder;
    const CPlayer* fielder = game.GetFielder(position);
    const std::string name = Last(fielder);
    const int base = Digit(1);
    const CPlayer* runners[3] = {game.m_runnerOnFirst, game.m_runnerOnSecond, game.m_runnerOnThird};

    NarrateAirOut();
    if (position >= FIRST_OUTFIELDER) {
        // The throw goes back to the base the runner left, whatever the fourth digit holds.
        if (base < 1 || base > 3)
            return;
        const std::size_t b = static_cast<std::size_t>(base - 1);
        SayLine(Last(runners[b]) + (CoinFlip() ? TOO_FAR_OFF : ON_HIS_WAY[b]));
        SayLine(AND + name + (CoinFlip() ? THROWS_TO[b] : FIRES_IT_TO[b]));
        SayLine(DOUBLE_PLAY);
        return;
    }
    switch (Digit(4)) {
    case 0:
        if (base == 1) {
            SayLine(Last(runners[0]) + TOO_FAR_OFF);
            SayLine(AND + name + (CoinFlip() ? TAGS_HIM_OUT : STEPS_ON_THE_BASE));
        } else if (base == 3) {
            SayLine(Last(runners[2]) + TOO_FAR_OFF);
            SayLine(AND + name + STEPS_ON_THE_BASE);
        } else {
            return;
        }
        break;
    case 1:
        SayLine(Last(runners[1]) + TOO_FAR_OFF);
        SayLine(AND + name + (CoinFlip() ? THROWS_TO[1] : FLIPS_IT));
        break;
    case 2:
        SayLine(Last(runners[1]) + TOO_FAR_OFF);
        SayLine(AND + name + Cascade(STEPS_ON_SECOND));
        break;
    default:
        return;
    }
    SayLine(DOUBLE_PLAY);
}
