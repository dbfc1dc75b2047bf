// The announcer's core: the order of log and commentary, the dispatch of an event's kind to
// its narration, the play-by-play box with its pace, and the held batted-ball phrase.
#include "playbyplay/Announcer.h"

#include <algorithm>
#include <array>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/GameCodes.h"
#include "league/League.h"
#include "platform/clock.h"

// Meaningful only while g_heldPhraseSet is true. A new event clears the flag and leaves the old
// text here, so test the flag before reading it.
std::string g_heldPhrase;
bool g_heldPhraseSet = false;
bool g_noHoldPhrase = false;

namespace {
// Sizes the narration table and bounds the lookup in ShowCommentary. An event kind above it that
// is given a row stops the compilation, since the table is built in a constant expression.
constexpr int LAST_EVENT_KIND = 72;
constexpr int NORMAL_PBP_SPEED = 3;
// The joined length must stay below this, so the longest joined line has 49 characters.
constexpr std::size_t JOINED_LINE_LIMIT = 50;

using CNarration = void (CAnnouncer::*)();

// The commentary of each event kind; an empty row shows nothing.
constexpr std::array<CNarration, LAST_EVENT_KIND + 1> MakeNarrations() {
    // The braces set each row to null, so a kind without an assignment below stays silent instead
    // of calling through a stray pointer.
    std::array<CNarration, LAST_EVENT_KIND + 1> rows{};
    rows[EV_STRIKEOUT] = &CAnnouncer::NarrateStrikeout;
    rows[EV_NEXT_PITCH] = &CAnnouncer::NarratePitch; // the balk
    rows[EV_AIR_OUT] = &CAnnouncer::NarrateAirOut;
    rows[EV_SINGLE] = &CAnnouncer::NarrateSingle;
    rows[EV_DOUBLE] = &CAnnouncer::NarrateDouble;
    rows[EV_TRIPLE] = &CAnnouncer::NarrateTriple;
    rows[EV_HOME_RUN] = &CAnnouncer::NarrateHomeRun;
    rows[EV_GROUND_OUT] = &CAnnouncer::NarrateGroundOut;
    rows[EV_TRIPLE_PLAY] = &CAnnouncer::NarrateTriplePlay;
    rows[EV_DOUBLE_PLAY] = &CAnnouncer::NarrateDoublePlay;
    rows[EV_FORCE_OUT_AT_SECOND] = &CAnnouncer::NarrateForceOutAtSecond;
    rows[EV_DOUBLE_PLAY_FAILED] = &CAnnouncer::NarrateDoublePlayFailed;
    rows[EV_FORCE_OUT_AT_THIRD] = &CAnnouncer::NarrateForceOutAtThird;
    rows[EV_FORCE_OUT_AT_HOME] = &CAnnouncer::NarrateForceOutAtHome;
    rows[EV_FIELDING_ERROR] = &CAnnouncer::NarrateFieldingError;
    rows[EV_DROPPED_BALL] = &CAnnouncer::NarrateDroppedBall;
    rows[EV_THROWING_ERROR] = &CAnnouncer::NarrateThrowingError;
    rows[EV_BALL_PAST_FIELDER] = &CAnnouncer::NarrateBallPastFielder;
    rows[EV_EXTRA_BASE_ON_THROW] = &CAnnouncer::NarrateDoubleThrowIn;
    rows[EV_RUNNER_ADVANCES] = &CAnnouncer::NarrateRunnerAdvance;
    rows[EV_NOBODY_MOVED] = &CAnnouncer::NarrateNobodyMoved;
    rows[EV_BALL] = &CAnnouncer::NarrateBall;
    rows[EV_RUNNER_HIT_BY_BATTED_BALL] = &CAnnouncer::NarrateRunnerHitByBattedBall;
    rows[EV_TAG_UP] = &CAnnouncer::NarrateRunnerAdvanceTry;
    rows[EV_OUT_STRETCHING] = &CAnnouncer::NarrateOutStretching;
    rows[EV_RUNNER_SENT_ON_HIT] = &CAnnouncer::NarrateRunnerSentOnHit;
    rows[EV_STEAL_SECOND] = &CAnnouncer::NarrateStealOfSecond;
    rows[EV_LINE_DRIVE_DOUBLE_PLAY] = &CAnnouncer::NarrateLineDriveDoublePlay;
    rows[EV_STEAL_THIRD] = &CAnnouncer::NarrateStealOfThird;
    rows[EV_SACRIFICE_BUNT] = &CAnnouncer::NarrateSacrificeBunt;
    rows[EV_BUNT_LEAD_RUNNER_OUT] = &CAnnouncer::NarrateBuntLeadRunnerOut;
    rows[EV_BUNT_FOR_HIT] = &CAnnouncer::NarrateBuntForHit;
    rows[EV_SQUEEZE] = &CAnnouncer::NarrateSqueeze;
    rows[EV_HIT_AND_RUN_MISSED] = &CAnnouncer::NarrateHitAndRunMissed;
    rows[EV_WILD_PITCH] = &CAnnouncer::NarrateWildPitch;
    rows[EV_PASSED_BALL] = &CAnnouncer::NarratePassedBall;
    rows[EV_PICKOFF] = &CAnnouncer::NarratePickoff;
    rows[EV_BUNT_FOULED_TWICE] = &CAnnouncer::NarrateBuntFouledTwice;
    rows[EV_BUNT_FOUL_STRIKEOUT] = &CAnnouncer::NarrateBuntFoulStrikeout;
    rows[EV_PITCHING_CHANGE] = &CAnnouncer::NarratePitchingChange;
    rows[EV_DEFENSIVE_SUBSTITUTION] = &CAnnouncer::NarrateDefensiveSubstitution;
    rows[EV_PINCH_HITTER] = &CAnnouncer::NarratePinchHitter;
    rows[EV_HIT_FOLLOW_UP] = &CAnnouncer::NarrateHitFollowUp;
    rows[EV_HALF_INNING_OVER] = &CAnnouncer::NarrateHalfInningOver;
    rows[EV_GAME_OVER] = &CAnnouncer::NarrateGameOver;
    rows[EV_BATTER_UP] = &CAnnouncer::IntroduceBatter;
    rows[EV_BENCH_CLEARING_FIGHT] = &CAnnouncer::NarrateBenchClearingFight;
    rows[EV_INJURY] = &CAnnouncer::NarrateInjury;
    return rows;
}
constexpr std::array<CNarration, LAST_EVENT_KIND + 1> NARRATIONS = MakeNarrations();
} // namespace

// The range check also protects the wait in SayLine: 1200 - 200 * speed would be 0 at speed 6 and
// negative above it.
int GetEffectivePbpSpeed(int stored) { return stored >= 1 && stored <= 5 ? stored : NORMAL_PBP_SPEED; }

CAnnouncer::CAnnouncer(CCommentaryOutput& output) : m_output(output), m_previous(g_gameAnnouncer) {
    g_gameAnnouncer = this;
}

// Puts back whatever was installed at construction, so nested announcers must be destroyed in the
// reverse order of their making. Otherwise the seam could end up pointing to a destroyed one.
CAnnouncer::~CAnnouncer() { g_gameAnnouncer = m_previous; }

// Digits are counted from 1; any other number gives 0 and does not read outside the array.
int CAnnouncer::Digit(int n) const { return n >= 1 && n <= 4 ? m_game->m_eventDigits[n - 1] : 0; }

// The last four decimal digits are the event's details and the rest is its kind: 251034 gives kind
// 25 and digits 1, 0, 3, 4.
void CAnnouncer::DecodeEvent(int code) {
    m_game->m_eventKind = code / 10000;
    m_game->m_eventDigits[0] = code % 10000 / 1000;
    m_game->m_eventDigits[1] = code % 1000 / 100;
    m_game->m_eventDigits[2] = code % 100 / 10;
    m_game->m_eventDigits[3] = code % 10;
}

bool CAnnouncer::IsCalledThirdStrike() const {
    return m_game->m_calledThirdStrike != 0 || m_game->m_ejectedFlag != 0;
}

// The log is written before the quick-simulation test, so simulated games are logged as well.
void CAnnouncer::Announce(CGameState& game, int code) {
    m_game = &game;
    WriteLogEntry(code);
    // A quick-simulated game builds no text, draws nothing and takes no random number.
    if (game.m_quickSim)
        return;
    // Drops the lines of the previous box, so that scrolling cannot bring them back. While the
    // flag stays set, later events add to the same box.
    if (!game.m_commentaryShown) {
        ClearCommentaryBox(game);
        game.m_pbpLines.clear();
    }
    ShowCommentary(game, code);
    game.m_commentaryShown = true;
}

void CAnnouncer::ShowCommentary(CGameState& game, int code) {
    m_game = &game;
    // The pause and negative codes are not split, so the game keeps the kind and digits of the
    // event before.
    if (code != EVENT_PAUSE && code >= 0)
        DecodeEvent(code);
    m_output.SetTextColor(COMMENTARY_COLOR);
    // Cleared before any narration runs; otherwise a phrase held in one event could be joined to
    // the direction told in the next.
    g_heldPhraseSet = false;
    g_noHoldPhrase = false;
    if (code == EVENT_PAUSE) {
        // Only the line: the engine itself waits once for the key.
        m_output.DrawPauseLine();
        return;
    }
    // Keeps the table index within 0 to 72; a code outside that range shows nothing.
    if (code < 0 || game.m_eventKind < 0 || game.m_eventKind > LAST_EVENT_KIND)
        return;
    if (const CNarration narration = NARRATIONS[static_cast<std::size_t>(game.m_eventKind)])
        (this->*narration)();
}

void CAnnouncer::ClearCommentaryBox(CGameState& game) {
    m_game = &game;
    if (game.m_quickSim)
        return;
    // The first box after a full redraw of the game screen fades the screen in.
    const bool fadeIn = !game.m_boxFaded;
    game.m_boxFaded = true;
    m_output.DrawBox(fadeIn);
}

void CAnnouncer::SayLine(CGameState& game, const std::string& text) {
    m_game = &game;
    if (game.m_quickSim)
        return;
    // Taken first because the scrolling branch resets the text color, and the newest line must
    // still appear in the color its caller set.
    const int color = m_output.TextColor();
    // Stored before drawing, since the scrolling branch redraws from this list and must find the
    // new line in it.
    game.m_pbpLines.push_back(std::make_unique<CPlayByPlayLine>(CPlayByPlayLine{text}));
    // m_pbpLineCount holds the next free row; a count of 0 also starts at row 1.
    const int row = std::max(game.m_pbpLineCount, 1);
    if (row < COMMENTARY_ROWS) {
        m_output.DrawLine(row, text, color);
    } else {
        // The box scrolls: the last lines held (at most 14), the newest at the bottom.
        m_output.SetTextColor(COMMENTARY_COLOR);
        ClearCommentaryBox(game);
        const std::size_t held = game.m_pbpLines.size();
        // With 20 lines held and 14 rows, shown is 14 and the loop draws indexes 6 to 19 on rows 1
        // to 14. With fewer lines held than rows, it starts at index 0.
        const std::size_t shown = std::min<std::size_t>(held, COMMENTARY_ROWS);
        for (std::size_t i = 0; i < shown; ++i) {
            const std::size_t index = held - shown + i;
            m_output.DrawLine(static_cast<int>(i) + 1, game.m_pbpLines[index]->m_text,
                               index + 1 == held ? color : COMMENTARY_COLOR);
        }
    }
    // Has to come before the wait, so that the line can be read during it.
    m_output.Present();
    const int speed = GetEffectivePbpSpeed(g_league != nullptr ? g_league->m_pbpSpeed : NORMAL_PBP_SPEED);
    // Speed 1 waits 1000 ticks, 3 waits 600 and 5 waits 200. Without a league, speed 3 is used.
    WaitTicks(1200 - 200 * speed);
    // Goes on growing after the box is full, so each further line takes the scrolling branch.
    game.m_pbpLineCount = row + 1;
    // A special color lasts for one line only; a caller must set it again for the next.
    m_output.SetTextColor(COMMENTARY_COLOR);
}

void CAnnouncer::SayLine(const std::string& text) { SayLine(*m_game, text); }

void CAnnouncer::HoldOrSayKindPhrase(const std::string& phrase, bool cutShortPhrases) {
    // The coin stands first so that it is drawn even when holding is forbidden. With the tests
    // swapped, the flag would change all later random choices.
    if (CoinFlip() && !g_noHoldPhrase) {
        std::string held = phrase;
        // The last three characters are cut without a look at them, so longer phrases are expected
        // to end in "...". "popped up..." is held as "popped up " with the blank added below.
        if (held.size() > 3)
            held.resize(held.size() - 3);
        else if (cutShortPhrases)
            held.clear();
        g_heldPhrase = held + " ";
        g_heldPhraseSet = true;
        return;
    }
    SayLine(phrase);
}

// The held phrase "fly ball " (9 characters) and "to the gap in left-center..." (28) make 37 and
// share a line. "he put a charge on that one " (28) would make 56, so two lines are said. The flag
// is not cleared here, so a second call in the same event would repeat the held phrase.
void CAnnouncer::SayWithHeldPhrase(const std::string& direction) {
    if (!g_heldPhraseSet) {
        SayLine(direction);
    } else if (g_heldPhrase.size() + direction.size() < JOINED_LINE_LIMIT) {
        SayLine(g_heldPhrase + direction);
    } else {
        SayLine(g_heldPhrase + "...");
        SayLine(direction);
    }
}
