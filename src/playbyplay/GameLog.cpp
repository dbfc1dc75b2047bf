// The game log: box\log<n>.txt in the shared text format, one line per fact. Play lines
// are "1" + three blanks, headings "5" + two blanks, "~" a rule. Names are the stored names
// of the records, never the commentary's variants.
#include <array>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/GameCodes.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/texttables.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/Phrases.h"

namespace {
// The highest event kind with a row. The table has 73 rows, so kind 72 is still a valid index, and
// WriteLogEntry turns away anything above it.
constexpr int LAST_EVENT_KIND = 72;
// Many writers have this prefix, or the heading's, spelled out inside a longer literal. A change
// to the format has to be made in those literals too.
constexpr const char* PLAY = "1   ";
constexpr const char* HEADING = "5  ";
constexpr const char* RULE = "~";

using CLogWriter = void (CAnnouncer::*)();

// The writer of each event kind; an empty row writes nothing beyond the batter heading.
constexpr std::array<CLogWriter, LAST_EVENT_KIND + 1> MakeLogWriters() {
    // The braces set every row to null, and WriteLogEntry tests for that. A kind without an
    // assignment below is therefore skipped rather than called. The table is built at compile
    // time, so an event number outside it stops the build.
    std::array<CLogWriter, LAST_EVENT_KIND + 1> rows{};
    rows[EV_STRIKEOUT] = &CAnnouncer::LogStrikeout;
    rows[EV_BALL] = &CAnnouncer::LogBall;
    rows[EV_SINGLE] = &CAnnouncer::LogSingle;
    rows[EV_DOUBLE] = &CAnnouncer::LogDouble;
    rows[EV_TRIPLE] = &CAnnouncer::LogTriple;
    rows[EV_HOME_RUN] = &CAnnouncer::LogHomeRun;
    rows[EV_GROUND_OUT] = &CAnnouncer::LogGroundOut;
    rows[EV_AIR_OUT] = &CAnnouncer::LogAirOut;
    rows[EV_RUNNER_ADVANCES] = &CAnnouncer::LogRunnerAdvances;
    rows[EV_TRIPLE_PLAY] = &CAnnouncer::LogTriplePlay;
    rows[EV_DOUBLE_PLAY] = &CAnnouncer::LogDoublePlay;
    rows[EV_FORCE_OUT_AT_SECOND] = &CAnnouncer::LogForceOutAtSecond;
    rows[EV_DOUBLE_PLAY_FAILED] = &CAnnouncer::LogForceOutAtSecond; // the same line
    rows[EV_FORCE_OUT_AT_THIRD] = &CAnnouncer::LogForceOutAtThird;
    rows[EV_RUNNER_HIT_BY_BATTED_BALL] = &CAnnouncer::LogRunnerHitByBattedBall;
    // One writer serves both the tag-up and the plain try for the next base; digit 3 tells them
    // apart.
    rows[EV_TAG_UP] = &CAnnouncer::LogRunnerAdvanceTry;
    rows[EV_OUT_STRETCHING] = &CAnnouncer::LogOutStretching;
    rows[EV_FORCE_OUT_AT_HOME] = &CAnnouncer::LogForceOutAtHome;
    rows[EV_RUNNER_SENT_ON_HIT] = &CAnnouncer::LogRunnerSentOnHit;
    rows[EV_FIELDING_ERROR] = &CAnnouncer::LogFieldingError;
    rows[EV_DROPPED_BALL] = &CAnnouncer::LogDroppedBall;
    rows[EV_THROWING_ERROR] = &CAnnouncer::LogThrowingError;
    rows[EV_STEAL_SECOND] = &CAnnouncer::LogStealSecond;
    rows[EV_LINE_DRIVE_DOUBLE_PLAY] = &CAnnouncer::LogLineDriveDoublePlay;
    rows[EV_STEAL_THIRD] = &CAnnouncer::LogStealThird;
    rows[EV_BALL_PAST_FIELDER] = &CAnnouncer::LogBallPastFielder;
    rows[EV_SACRIFICE_BUNT] = &CAnnouncer::LogSacrificeBunt;
    rows[EV_BUNT_LEAD_RUNNER_OUT] = &CAnnouncer::LogBuntLeadRunnerOut;
    rows[EV_BUNT_FOR_HIT] = &CAnnouncer::LogBuntForHit;
    rows[EV_SQUEEZE] = &CAnnouncer::LogSqueeze;
    rows[EV_HIT_AND_RUN_MISSED] = &CAnnouncer::LogHitAndRunMissed;
    rows[EV_WILD_PITCH] = &CAnnouncer::LogWildPitch;
    rows[EV_PASSED_BALL] = &CAnnouncer::LogPassedBall;
    rows[EV_PICKOFF] = &CAnnouncer::LogPickoff;
    rows[EV_PITCHING_CHANGE] = &CAnnouncer::LogPitchingChange;
    rows[EV_DEFENSIVE_SUBSTITUTION] = &CAnnouncer::LogDefensiveSubstitution;
    rows[EV_PINCH_HITTER] = &CAnnouncer::LogPinchHitter;
    rows[EV_HALF_INNING_OVER] = &CAnnouncer::LogHalfInningOver;
    rows[EV_GAME_OVER] = &CAnnouncer::LogGameOver;
    rows[EV_BATTER_UP] = &CAnnouncer::LogBatterUp;
    rows[EV_INJURY] = &CAnnouncer::LogInjury;
    rows[EV_BUNT_FOUL_STRIKEOUT] = &CAnnouncer::LogBuntFoulStrikeout;
    return rows;
}
constexpr std::array<CLogWriter, LAST_EVENT_KIND + 1> LOG_WRITERS = MakeLogWriters();

// Indexed by position number less one: 1 is the pitcher, 6 the shortstop, 9 the rightfielder.
constexpr std::array<const char*, 9> FIELDER_NAMES = {
    "the pitcher",   "the catcher",     "the first baseman", "the second baseman", "the third baseman",
    "the shortstop", "the leftfielder", "the centerfielder", "the rightfielder"};

// Where a ball in the air went, zone 1..9.
constexpr std::array<const char*, 9> FLY_ZONE_TEXTS = {"down the left field line.",
                                                       "left field.",
                                                       "left-center.",
                                                       "center field.",
                                                       "right-center.",
                                                       "right field.",
                                                       "down the right field line.",
                                                       "to the gap in left-center.",
                                                       "to the gap in right-center."};
// Only the two lines and the hole at short end with a stop.
constexpr std::array<const char*, 9> GROUND_DIRECTION_TEXTS = {"down the third-base line.",
                                                               "to left.",
                                                               "to left",
                                                               "to left",
                                                               "to center",
                                                               "to right",
                                                               "to right",
                                                               "to right",
                                                               "down the first-base line."};

// Indexed by the runners on base, not by the runs scored: entry 0 is the solo shot, entry 3 the
// grand slam.
constexpr std::array<const char*, 4> HOME_RUN_NAMES = {"SOLO HOMERUN", "2-RUN HOMERUN", "3-RUN HOMERUN",
                                                       "GRAND SLAM HOMERUN"};

// The stored last name; empty for no player.
std::string Last(const CPlayer* player) { return player != nullptr ? SanitizeName(player->LastName()) : ""; }

// First name, a blank, last name.
std::string Full(const CPlayer* player) {
    return player != nullptr ? SanitizeName(player->FirstName()) + " " + SanitizeName(player->LastName())
                             : "";
}

std::string TeamName(const CTeam* team) { return team != nullptr ? SanitizeName(team->GetName()) : ""; }

// "no runs, ", "one run, ", "3 runs, " and the like.
std::string CountWords(int n, const char* none, const char* one, const char* many) {
    if (n == 0)
        return none;
    if (n == 1)
        return one;
    // The text for many brings its own leading blank: 3 and " hits" give "3 hits".
    return IntToString(n) + many;
}
} // namespace

// Turns a position number into words, so 7 gives "the leftfielder". A number outside 1..9 gives an
// empty text, and the caller's sentence is written without a name.
std::string DescribeFielder(int position) {
    return position >= 1 && position <= 9 ? FIELDER_NAMES[static_cast<std::size_t>(position - 1)] : "";
}

// The lines of all the writers go through here to the game's log, so m_game must be set before any
// of them runs.
void CAnnouncer::WriteLog(const std::string& line) { m_game->WriteLogLine(line); }

// Entry point for one event: it decodes the code, writes the batter heading if that is still due,
// then calls the writer of the event's kind. The writers take the event's details from Digit and
// the game state, so they depend on the decoding done here.
void CAnnouncer::WriteLogEntry(int code) {
    // With logs off, or for a pause or a negative code, it leaves before decoding, so the game is
    // not touched.
    if (g_league == nullptr || !g_league->m_generateGameLogs || code == EVENT_PAUSE || code < 0)
        return;
    CGameState& game = *m_game;
    // Must come before the kind is read below and before any writer asks for a digit.
    DecodeEvent(code);
    // Every plate appearance opens with its batter, whatever its first logged event.
    if (game.m_batter != nullptr && !game.m_batter->m_logHeadingWritten) {
        WriteBatterHeading();
        // The mark is kept on the player, so his later events in the same plate appearance go
        // under the heading already written. It is set only here in the log code; nothing in these
        // writers clears it.
        game.m_batter->m_logHeadingWritten = 1;
    }
    // Tested after the heading, so a kind beyond the table can still open a batter's entry
    // although it writes no line of its own.
    if (game.m_eventKind > LAST_EVENT_KIND)
        return;
    // A null row is a kind with nothing to log. The others are member function pointers and are
    // called on this announcer.
    if (const CLogWriter writer = LOG_WRITERS[static_cast<std::size_t>(game.m_eventKind)])
        (this->*writer)();
}

// Writes a blank line and then the batter's position and full name. The position comes from the
// batting team's current lineup slot, not from the player's record, so it is the one he has in
// this game.
void CAnnouncer::WriteBatterHeading() {
    CGameState& game = *m_game;
    int position = 0;
    // Any value other than HOME counts as the visitors, which keeps the index valid for the two
    // arrays below.
    const int team = game.m_battingTeam == HOME ? HOME : VISITORS;
    const int slot = game.m_battingOrderSlot[team];
    // Without a team or with a slot outside the lineup the position stays 0, and the heading is
    // still written.
    if (game.m_teams[team] != nullptr && slot >= 0 && slot < LINEUP_SLOTS)
        position = LineupSlot(*game.m_teams[team], slot).m_position;
    WriteLog("");
    WriteLog(HEADING + PositionAbbrev(position) + " " + Full(game.m_batter) + ":");
}

// Opens a half inning with the team at bat and the pitcher it faces. Half 0 is the top, when the
// visitors bat; any other value is the bottom. In the third inning the home team's line ends in
// "bottom of 3rd."
void CAnnouncer::WriteHalfInningHeader(CGameState& game, int half) {
    // Set even when logs are off, and before the first WriteLog, which writes through m_game.
    m_game = &game;
    if (g_league == nullptr || !g_league->m_generateGameLogs)
        return;
    const int team = half == 0 ? VISITORS : HOME;
    WriteLog(std::string(HEADING) + "Batting: " + TeamName(game.m_teams[team].get()) + ", " +
             (half == 0 ? "top of" : "bottom of") + " " + IntToString(game.m_inning) +
             OrdinalSuffix(game.m_inning) + ".");
    // Written out instead of using PLAY because it has one blank more, which puts the pitcher one
    // column further in than the play lines.
    WriteLog("1    Pitching: " + Full(game.m_pitcher));
}

// Gives the direction of a ball in the air as the end of a sentence, with its full stop, so
// callers add none. A zone outside 1..9 gives an empty text.
std::string CAnnouncer::DescribeFlyDirection() const {
    const int zone = m_game->m_airBallZone;
    if (zone < 1 || zone > 9)
        return "";
    // Zones 1, 7, 8 and 9 are the two lines and the two gaps. Their texts are complete phrases and
    // take neither "to" nor a depth word.
    if (zone == 1 || zone >= 7)
        return FLY_ZONE_TEXTS[static_cast<std::size_t>(zone - 1)];
    // Zones 2..6 get "to", the depth word and the field. The word has to bring the blanks on both
    // sides: if it is a single blank, zone 4 reads "to center field."
    const char* word = phrases::FlyDepthWord(m_game->m_ballDepth, " ");
    return std::string("to") + word + FLY_ZONE_TEXTS[static_cast<std::size_t>(zone - 1)];
}

// Grounders have their own numbering, which must not be mixed with the air-ball zones: 9 is the
// first-base line here but the right-center gap in FLY_ZONE_TEXTS. Outside 1..9 the text is empty.
std::string CAnnouncer::DescribeGroundDirection() const {
    const int direction = m_game->m_groundBallDirection;
    return direction >= 1 && direction <= 9 ? GROUND_DIRECTION_TEXTS[static_cast<std::size_t>(direction - 1)]
                                            : "";
}

// Puts the leading team first: visitors 3, home 5 names the home team and 5 before the visitors
// and 3.
std::string CAnnouncer::ScoreText() const {
    const CGameState& game = *m_game;
    // The comparison is strict, so a tied score starts with the home team.
    const int first = game.m_runs[VISITORS] > game.m_runs[HOME] ? VISITORS : HOME;
    // Relies on the two team indexes being 0 and 1.
    const int second = 1 - first;
    return TeamName(game.m_teams[first].get()) + " " + IntToString(game.m_runs[first]) + ", " +
           TeamName(game.m_teams[second].get()) + " " + IntToString(game.m_runs[second]);
}

// ---- Writers by event kind -------------------------------------------------------------

void CAnnouncer::LogStrikeout() {
    WriteLog(IsCalledThirdStrike() ? "1   Strikes out looking." : "1   Strikes out swinging.");
    // A line of its own after the strikeout, so it adds to either wording above.
    if (m_game->m_ejectedFlag)
        WriteLog("1   He gets ejected for argueing the call.");
}

// Covers the ways a batter is given first base, chosen by digit 4. A value without a case of its
// own is logged as an ordinary walk.
void CAnnouncer::LogBall() {
    switch (Digit(4)) {
    case 1:
        WriteLog("1   Intentional walk.");
        break;
    case 3:
        WriteLog("1   Catchers interference.");
        break;
    case 2:
        WriteLog("1   Hit by pitch.");
        break;
    default:
        WriteLog("1   Base on balls.");
    }
}

// Digit 1 says how the hit was made: 1 on the ground, 2 in the air, 3 an infield hit. The first
// two take their directions from different tables. Any other value writes nothing.
void CAnnouncer::LogSingle() {
    if (Digit(1) == 1)
        WriteLog(std::string(PLAY) + "SINGLES " + DescribeGroundDirection());
    else if (Digit(1) == 2)
        WriteLog(std::string(PLAY) + "SINGLES " + DescribeFlyDirection());
    else if (Digit(1) == 3)
        WriteLog("1   Reaches on INFIELD-HIT.");
}

void CAnnouncer::LogDouble() {
    CGameState& game = *m_game;
    // Digit 1 equal to 2 is a hit down a line, and digit 2 picks the side: 1 is left field,
    // anything else right.
    if (Digit(1) == 2) {
        // Down a line, whatever zone the play had.
        game.m_airBallZone = Digit(2) == 1 ? 1 : 7;
        WriteLog(std::string(PLAY) + "DOUBLES " + DescribeFlyDirection());
    } else if (game.m_battedBallKind != 9 && game.m_playDifficulty == 4) {
        // Needs both a difficulty of 4 and a ball that is not kind 9, the kind LogAirOut words as
        // a liner. A kind 9 ball with difficulty 4 is logged as a plain double.
        WriteLog(std::string(PLAY) + "GROUND RULE DOUBLE " + DescribeFlyDirection());
    } else {
        WriteLog(std::string(PLAY) + "DOUBLES " + DescribeFlyDirection());
    }
}

// Uses the same digits as LogDouble for a ball down a line, and likewise changes the zone in the
// game state before the direction is read.
void CAnnouncer::LogTriple() {
    if (Digit(1) == 2)
        m_game->m_airBallZone = Digit(2) == 1 ? 1 : 7;
    WriteLog(std::string(PLAY) + "TRIPLES " + DescribeFlyDirection());
}

void CAnnouncer::LogHomeRun() {
    CGameState& game = *m_game;
    // Fixes the depth for the direction text below, whatever the play had before. Like the zone in
    // LogDouble, it stays changed in the game.
    game.m_ballDepth = 3;
    // Counts the runners as they stand now, so the event must be logged while they are still on
    // base; with the bases already cleared it would read as a solo shot. Two runners give "3-RUN
    // HOMERUN". The cap of 3 keeps the index inside the table.
    const int runners = std::min(game.CountRunnersOnBase(), 3);
    WriteLog(PLAY + std::string(HOME_RUN_NAMES[static_cast<std::size_t>(runners)]) + " " +
             DescribeFlyDirection() + " (" + IntToString(game.m_homeRunDistance) + "feet)");
}

// Digit 4 equal to 2 is the play at home, which names the runner from third, so he must still be
// on that base when this runs. Any other value is an ordinary out by the fielder of the ball.
void CAnnouncer::LogGroundOut() {
    if (Digit(4) == 2)
        WriteLog("1   Hits into fielders choice to the catcher, " + Last(m_game->m_runnerOnThird) +
                 " out at home.");
    else
        WriteLog("1   Grounds out to " + DescribeFielder(m_game->m_ballFielder) + ".");
}

// Positions 1..6 are worded by the kind of ball: 9 is a liner, anything else a popup. Positions
// 7..9 are always a fly with its direction, even for kind 9. Any other fielder writes nothing.
void CAnnouncer::LogAirOut() {
    const CGameState& game = *m_game;
    const int fielder = game.m_ballFielder;
    if (fielder >= 1 && fielder <= 6 && game.m_battedBallKind == 9)
        WriteLog("1   Lines out to " + DescribeFielder(fielder) + ".");
    else if (fielder >= 1 && fielder <= 6)
        WriteLog("1   Popped out to " + DescribeFielder(fielder) + ".");
    else if (fielder >= 7 && fielder <= 9)
        WriteLog("1   Flies out " + DescribeFlyDirection());
}

// Digit 1 is read as in NarrateRunnerAdvance: 1 is second, 2 is third, 3 scores, and other values
// write nothing.
void CAnnouncer::LogRunnerAdvances() {
    static constexpr std::array<const char*, 3> TEXTS = {" to second.", " to third.", " scores."};
    const int d1 = Digit(1);
    if (d1 >= 1 && d1 <= 3)
        WriteLog(PLAY + Last(m_game->m_movingRunner) + TEXTS[static_cast<std::size_t>(d1 - 1)]);
}

// Uses scorekeeping numbers, where U marks an unassisted play. Digit 4 equal to 3 or more goes
// through the receiver: fielder 5 and receiver 4 give "5-4-3!". A digit of 0 writes nothing.
void CAnnouncer::LogTriplePlay() {
    const std::string fielder = IntToString(m_game->m_ballFielder);
    const int d4 = Digit(4);
    if (d4 == 1)
        WriteLog("1   Grounded into TRIPLE play, " + fielder + "-3-2.");
    else if (d4 == 2)
        WriteLog("1   Lines into TRIPLE play, U" + fielder + "!");
    else if (d4 >= 3)
        WriteLog("1   Flies into TRIPLE play, " + fielder + "-" + IntToString(m_game->m_throwReceiver) +
                 "-3!");
}

// Digit 4 gives the route of the ball. With fielder 6 and receiver 4, value 0 gives "6-4-3."; 1
// and 2 mean the fielder makes the first out himself before throwing to first; 3 goes by way of
// the catcher.
void CAnnouncer::LogDoublePlay() {
    const std::string fielder = IntToString(m_game->m_ballFielder);
    switch (Digit(4)) {
    case 0:
        WriteLog("1   Grounded into double play, " + fielder + "-" + IntToString(m_game->m_throwReceiver) +
                 "-3.");
        break;
    case 1:
    case 2:
        WriteLog("1   Grounded into double play, U" + fielder + "-3.");
        break;
    case 3:
        WriteLog("1   Grounded into double play, " + fielder + "-2-3.");
        break;
    default:
        break;
    }
}

// Also the writer for a double play that failed, since only the out at second is recorded then. It
// names the runner from first, so m_runnerOnFirst must still point to the man put out.
void CAnnouncer::LogForceOutAtSecond() {
    WriteLog("1   Grounds into fielders choice to " + DescribeFielder(m_game->m_ballFielder) + ", " +
             Last(m_game->m_runnerOnFirst) + " out at 2nd base.");
}

// The man out at third is the one who came from second, hence m_runnerOnSecond.
void CAnnouncer::LogForceOutAtThird() {
    WriteLog("1   Grounds into fielders choice to " + DescribeFielder(m_game->m_ballFielder) + ", " +
             Last(m_game->m_runnerOnSecond) + " out at 3rd base.");
}

// Digit 4 tells which runner was struck: 0 is the one on second, any other value the one on first.
void CAnnouncer::LogRunnerHitByBattedBall() {
    const CPlayer* runner = Digit(4) == 0 ? m_game->m_runnerOnSecond : m_game->m_runnerOnFirst;
    WriteLog(PLAY + Last(runner) + " called out for being hit with the batted ball!");
}

// Digit 4 is the target, 0 for home and otherwise third. Digit 3 equal to 1 makes it a tag-up.
// Digit 1 is the result: 0 no throw, 1 safe, 2 out. With digits 4, 3 and 1 at 0, 1 and 2, the
// lines are the tag-up at third, the throw home and the out. Any other result leaves just the
// opening line.
void CAnnouncer::LogRunnerAdvanceTry() {
    const CGameState& game = *m_game;
    const std::string mover = Last(game.m_movingRunner);
    const std::string fielder = Last(game.GetFielder(game.m_ballFielder));
    const bool tagUp = Digit(3) == 1;
    const int result = Digit(1);
    if (Digit(4) == 0) {
        WriteLog(PLAY + mover + (tagUp ? " tags up at third..." : " tries to score..."));
        if (result == 0) {
            WriteLog("1   He scores without a throw.");
        } else if (result == 1 || result == 2) {
            WriteLog(PLAY + fielder + " throws home...");
            WriteLog(PLAY + mover + (result == 1 ? " scores!" : " is out at home!"));
        }
    } else {
        WriteLog(PLAY + mover + (tagUp ? " tags up at second..." : " tries to advance to third..."));
        if (result == 0) {
            WriteLog("1   He reaches third base safely without a throw.");
        } else if (result == 1 || result == 2) {
            WriteLog(PLAY + fielder + " throws to third...");
            WriteLog(result == 1 ? "1   SAVE at third base." : "1   OUT at third base.");
        }
    }
}

// Digit 1 is the base where the batter was put out, which also decides the hit he is said to have
// been stretching. Values outside 1..3 write nothing.
void CAnnouncer::LogOutStretching() {
    const std::string batter = Last(m_game->m_batter);
    const std::string fielder = DescribeFielder(m_game->m_ballFielder);
    switch (Digit(1)) {
    case 1:
        WriteLog(PLAY + batter + " thrown out at first by " + fielder + "!");
        break;
    case 2:
        WriteLog(PLAY + batter + " thrown out at second by " + fielder +
                 " while trying to stretch a single into a double.");
        break;
    case 3:
        WriteLog(PLAY + batter + " thrown out at third by " + fielder +
                 " while trying to stretch a double into a triple.");
        break;
    default:
        break;
    }
}

// The same play as the fielder's choice in LogGroundOut, but this line names the fielder who took
// the ball.
void CAnnouncer::LogForceOutAtHome() {
    WriteLog("1   Grounds into fielders choice to " + DescribeFielder(m_game->m_ballFielder) + ", " +
             Last(m_game->m_runnerOnThird) + " out at home.");
}

// Two men are reported from two fields: m_movingRunner is the one who scores, m_runnerOnFirst the
// one who tries for second. Digit 4 equal to 1 means he made it.
void CAnnouncer::LogRunnerSentOnHit() {
    WriteLog(PLAY + Last(m_game->m_movingRunner) + " scores.");
    WriteLog(PLAY + Last(m_game->m_runnerOnFirst) +
             (Digit(4) == 1 ? " to second." : " thrown out at second."));
}

// Digit 1 is tested first, so digit 4 matters only for a throwing error. There 1 leaves the batter
// at first, and any other value is logged as second base.
void CAnnouncer::LogFieldingError() {
    const std::string fielder = DescribeFielder(m_game->m_ballFielder);
    if (Digit(1) == 1)
        WriteLog("1   Reaches on a fielding error by " + fielder + ".");
    else if (Digit(4) == 1)
        WriteLog("1   Reaches on a throwing error by " + fielder + ".");
    else
        WriteLog("1   Reaches second base on a throwing error by " + fielder + ".");
}

// Splits on digit 1 as NarrateDroppedBall does: 0 is the drop, and anything else is the ball that
// got by, which gives the batter second.
void CAnnouncer::LogDroppedBall() {
    const std::string fielder = DescribeFielder(m_game->m_ballFielder);
    WriteLog(Digit(1) == 0 ? "1   Reaches base on an error by " + fielder + "."
                           : "1   Reaches second base on an error by " + fielder + ".");
}

void CAnnouncer::LogThrowingError() {
    const std::string fielder = DescribeFielder(m_game->m_ballFielder);
    WriteLog(Digit(4) == 4 ? "1   Throwing error to home by " + fielder + "."
                           : "1   Throwing error to third by " + fielder + ".");
}

// Digit 1 is the result: 0 writes nothing, 1 is a steal, 2 is caught. Digit 4 equal to 1 is tested
// before the result, so the catcher's throwing error is logged as a steal plus the extra base.
void CAnnouncer::LogStealSecond() {
    const std::string mover = Last(m_game->m_movingRunner);
    if (Digit(1) == 0)
        return;
    if (Digit(4) == 1) {
        WriteLog(PLAY + mover + " steals second.");
        WriteLog("1   Throwing error by the catcher, runner to third.");
    } else if (Digit(1) == 1) {
        WriteLog(PLAY + mover + " steals second.");
    } else if (Digit(1) == 2) {
        WriteLog(PLAY + mover + " caught stealing at second.");
    }
}

// For infielders digit 4 comes first: 0 leaves the base to digit 1, 1 is the out at second, and 2
// is the fielder alone. With digit 4 at 0, a digit 1 of 2 writes nothing.
void CAnnouncer::LogLineDriveDoublePlay() {
    const int fielder = m_game->m_ballFielder;
    const int d1 = Digit(1);
    const int d4 = Digit(4);
    if (fielder >= 1 && fielder <= 6) {
        if (d4 == 0 && d1 == 1)
            WriteLog("1   Lines into double play, U3!");
        else if (d4 == 0 && d1 == 3)
            WriteLog("1   Lines into double play, U5!");
        else if (d4 == 1)
            WriteLog("1   Lines into double play at second base!");
        else if (d4 == 2)
            WriteLog("1   Lines into double play, U" + IntToString(fielder) + "!");
    } else if (fielder >= 7 && fielder <= 9 && d1 >= 1 && d1 <= 3) {
        // For outfielders digit 1 picks the base of the second out, given as its baseman's number:
        // fielder 8 with digit 1 equal to 2 gives "8-4!".
        static constexpr std::array<const char*, 3> BASES = {"-3!", "-4!", "-5!"};
        WriteLog("1   Flies into double play, " + IntToString(fielder) +
                 BASES[static_cast<std::size_t>(d1 - 1)]);
    }
}

// Reads digits 1 and 4 as LogStealSecond does, with the runner scoring on the catcher's error.
void CAnnouncer::LogStealThird() {
    const std::string mover = Last(m_game->m_movingRunner);
    const int d1 = Digit(1);
    if (d1 == 0)
        return;
    if (Digit(4) == 1) {
        WriteLog(PLAY + mover + " steals third.");
        WriteLog("1   Throwing error by the catcher, runner scores.");
    } else if (d1 == 1) {
        WriteLog(PLAY + mover + " steals third.");
    } else if (d1 == 2) {
        WriteLog(PLAY + mover + " caught stealing at third.");
    }
    // The trailing runner's steal gets its own line whether or not the lead runner was safe. Only
    // digit 1 equal to 0, which returned above, leaves it out.
    if (Digit(3) == 1)
        WriteLog(PLAY + Last(m_game->m_runnerOnFirst) + " steals second.");
}

// Digit 1 decides between a hit and an error for the same ball: 1 is a single, 2 an error, and
// other values write nothing.
void CAnnouncer::LogBallPastFielder() {
    if (Digit(1) == 1)
        WriteLog(std::string(PLAY) + "SINGLES " + DescribeFlyDirection());
    else if (Digit(1) == 2)
        WriteLog("1   Fielding error by " + DescribeFielder(m_game->m_ballFielder) + "!");
}

void CAnnouncer::LogSacrificeBunt() {
    // Says which runners moved up: 0 the one on first, 1 the one on second, 2 both. That is why 2
    // appears in both tests, with the lead runner written first.
    const int d4 = Digit(4);
    WriteLog(Digit(3) == 0 ? "1   SAC BUNT." : "1   BUNT SINGLE.");
    if (d4 == 1 || d4 == 2)
        WriteLog(PLAY + Last(m_game->m_runnerOnSecond) + " advances to third.");
    if (d4 == 0 || d4 == 2)
        WriteLog(PLAY + Last(m_game->m_runnerOnFirst) + " advances to second.");
}

// Digit 4 equal to 0 puts out the runner from first. Any other value puts out the runner from
// second, and 2 adds that the man from first reached second.
void CAnnouncer::LogBuntLeadRunnerOut() {
    if (Digit(4) == 0) {
        WriteLog("1   Bunted into fielders choice, " + Last(m_game->m_runnerOnFirst) + " out at second.");
        return;
    }
    WriteLog("1   Bunted into fielders choice, " + Last(m_game->m_runnerOnSecond) + " out at third.");
    if (Digit(4) == 2)
        WriteLog(PLAY + Last(m_game->m_runnerOnFirst) + " save at second.");
}

// Digit 4 is 0 for a hit and 1 for an out; any other value writes nothing.
void CAnnouncer::LogBuntForHit() {
    if (Digit(4) == 0)
        WriteLog("1   BUNT SINGLE.");
    else if (Digit(4) == 1)
        WriteLog("1   Grounded out to " + DescribeFielder(m_game->m_ballFielder) + " via a bunt.");
}

void CAnnouncer::LogSqueeze() {
    static constexpr std::array<const char*, 3> LINES = {"1   SQUEEZE BUNT, runner SAFE at home!",
                                                         "1   SQUEEZE BUNT, runner out at home!",
                                                         "1   SQUEEZE BUNT MISSED, runner out at home!"};
    // Used directly as the index, so the lines count from 0, unlike the tables read with digit 1
    // less one.
    const int d4 = Digit(4);
    if (d4 >= 0 && d4 <= 2)
        WriteLog(LINES[static_cast<std::size_t>(d4)]);
}

void CAnnouncer::LogHitAndRunMissed() { WriteLog("1   HIT&RUN missed, runner out at home!"); }

void CAnnouncer::LogWildPitch() { WriteLog("1   Wild pitch."); }

void CAnnouncer::LogPassedBall() { WriteLog("1   Passed ball."); }

// Digit 1 gives a line for 1, 3 and 5. The other values write nothing, so a throw that gets no one
// leaves no trace in the log.
void CAnnouncer::LogPickoff() {
    switch (Digit(1)) {
    case 1:
        WriteLog(PLAY + Last(m_game->m_runnerOnFirst) + " picked off at first base.");
        break;
    case 3:
        WriteLog(PLAY + Last(m_game->m_runnerOnSecond) + " picked off at second base.");
        break;
    case 5:
        // The catcher's pickoff is at first, as the commentary tells it.
        WriteLog(PLAY + Last(m_game->m_runnerOnFirst) + " picked off at first base by the catcher.");
        break;
    default:
        break;
    }
}

// Besides its log line this writer changes the commentary's state. WriteLogEntry returns early
// when logs are off, so that change happens only with the log on.
void CAnnouncer::LogPitchingChange() {
    WriteLog("1   New pitcher: " + Full(m_game->m_pitcher) + ".");
    // With the log on, the change's commentary starts in a cleared box.
    m_game->m_commentaryShown = false;
}

void CAnnouncer::LogDefensiveSubstitution() {
    const CTeam* team = m_game->m_currentTeam;
    // The digit is a lineup slot counted from 0, so a value at or beyond LINEUP_SLOTS has no entry
    // to read.
    const int slot = Digit(4);
    if (team == nullptr || slot >= LINEUP_SLOTS)
        return;
    const CGameLineupEntry& entry = LineupSlot(*team, slot);
    const CPlayer* player = FindLineupPlayer(*team, slot);
    // A new pitcher is skipped because LogPitchingChange writes the line for him. An entry whose
    // player can't be found writes nothing.
    if (player == nullptr || entry.m_position == POSITION_PITCHER)
        return;
    WriteLog("1   New " + PositionAbbrev(entry.m_position) + ": " + Full(player) + ".");
}

// Has no line of its own; if a batter heading is still due, WriteLogEntry has already written it.
void CAnnouncer::LogPinchHitter() {}

// Sums up the half inning from the current inning's row. With 2 runs, 3 hits and no errors the
// line reads "Inning over... 2 runs, 3 hits, no errors."
void CAnnouncer::LogHalfInningOver() {
    const CGameState& game = *m_game;
    const int row = game.InningRow();
    const int batting = game.m_battingTeam == HOME ? HOME : VISITORS;
    // Errors belong to the team in the field, so they are read from the other column than runs and
    // hits.
    const int fielding = 1 - batting;
    WriteLog("");
    WriteLog("5  Inning over... " +
             CountWords(game.m_runsByInning[row][batting], "no runs, ", "one run, ", " runs, ") +
             CountWords(game.m_hitsByInning[row][batting], "no hits", "one hit", " hits") + ", " +
             CountWords(game.m_errorsByInning[row][fielding], "no errors.", "one error.", " errors."));
    // The score is that of the whole game so far, not of the half inning.
    WriteLog("5  Score: " + ScoreText());
    WriteLog(RULE);
}

// Sets the final score between two rules, with the leader named first as in ScoreText.
void CAnnouncer::LogGameOver() {
    WriteLog("");
    WriteLog(RULE);
    WriteLog("5  Game over. Score: " + ScoreText());
    WriteLog(RULE);
}

void CAnnouncer::LogBatterUp() { WriteBatterHeading(); }

void CAnnouncer::LogInjury() {
    // The injured player has a field of his own, since he need not be the batter. Without one, no
    // line is written.
    if (m_game->m_injuredPlayer != nullptr)
        WriteLog(PLAY + Full(m_game->m_injuredPlayer) + " was injured.");
}

// A separate event kind from LogStrikeout, so it needs no test for a called or swinging third
// strike.
void CAnnouncer::LogBuntFoulStrikeout() {
    WriteLog("1   Strikes out for bunting the ball foul with 2 strikes.");
}
