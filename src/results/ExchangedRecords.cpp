/*
 * Decides whether the player and team records that came back from another copy of the league are
 * this copy's records plus one exchanged game, and builds the records to keep. The field tables
 * sort each field by the kind of change a game may make to it, and that kind decides whether the
 * file's bytes are taken, compared or ignored. For a player, the counted fields are taken first
 * and then held against the game's lines, exactly for most season counts and as upper bounds for
 * the splits. For the teams, the game is booked onto scratch copies and the file's counted fields
 * must match the result. An empty string means the game was accepted; otherwise the text names the
 * first difference found.
 */
#include "results/ExchangedRecords.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "league/LookedAtRatings.h"
#include "league/RecordFields.h"
#include "stats/TeamStandings.h"

// Starts with a space because it is appended directly to a finished message. It goes on the
// messages about fields a game cannot change and about standings that do not add up.
const char* const EXCHANGE_OUT_OF_STEP =
    " (the copies are out of step: make the same change on the other copy, "
    "or send this league's folder to it, and export the game again)";

namespace {
using enum EGameChange;

std::string Num(int64_t value) { return std::to_string(value); }

// A counter of the stored width, as the program's counters wrap.
template <class T> int64_t Wrapped(int64_t value) { return static_cast<int64_t>(static_cast<T>(value)); }

// One count of a line: the file's must be this copy's plus the game's.
class CLineCheck {
public:
    // Keeps a reference to the caller's text, so several checks run one after the other share one
    // result. The first problem stays and later checks do nothing, which lets the callers list
    // their counts without testing after each one.
    CLineCheck(const char* line, std::string& problem) : m_line(line), m_problem(problem) {}

    // Both records' values must have the same type T, since the sum wraps at the width of that
    // type. With an 8-bit unsigned counter at 250 and a game adding 10, the expected value is 4,
    // not 260, and the file must hold 4.
    template <class T> void Sum(const char* what, T here, T there, int64_t game) {
        if (!m_problem.empty())
            return;
        const int64_t expected = Wrapped<T>(int64_t{here} + game);
        if (int64_t{there} != expected)
            m_problem = Num(there) + " " + what + " in his " + m_line + ", where this copy's " + Num(here) +
                        " and the game's " + Num(game) + " make " + Num(expected);
    }
    // A count the game adds at most most to.
    template <class T> void AtMost(const char* what, T here, T there, int64_t most) {
        if (!m_problem.empty())
            return;
        // The difference is wrapped before it is compared, so growth across the counter's limit is
        // still measured correctly: 8-bit unsigned values of 250 here and 3 there give 9. An
        // unsigned count that went down comes out huge, 5 to 4 giving 255, and is refused by the
        // same test.
        const int64_t grown = Wrapped<T>(int64_t{there} - int64_t{here});
        if (grown > most)
            m_problem = Num(there) + " " + what + " in his " + m_line + ", " + Num(grown) +
                        " more than this copy's " + Num(here) + ", where the game gives at most " + Num(most);
    }

private:
    // Only the pointer is kept, so the name must outlive the check; the callers pass literals or
    // names from the field table.
    const char* m_line;
    std::string& m_problem;
};

// Both macros rely on locals named check, here and there, and read the same field from both
// records, so a count cannot be compared with a different one by mistake. They are undefined again
// after the last line check.
#define KORVANE_SUM(field, what, game) check.Sum(what, here.field, there.field, game)
#define KORVANE_AT_MOST(field, what, most) check.AtMost(what, here.field, there.field, most)

// The season lines take the game's line exactly; in the postseason they stay as they are.
void CheckSeasonBatting(const CSeasonBattingLine& here, const CSeasonBattingLine& there,
                        const CBattingLine& g, bool counts, std::string& problem) {
    CLineCheck check("season batting line", problem);
    // With k at 0 every product below is 0, so a postseason game must leave each exact count
    // unchanged, and the counts with an upper bound may not grow either.
    const int k = counts ? 1 : 0;
    KORVANE_SUM(m_plateAppearances, "plate appearances", k * g.m_plateAppearances);
    KORVANE_SUM(m_atBats, "at-bats", k * g.m_atBats);
    KORVANE_SUM(m_hits, "hits", k * g.m_hits);
    KORVANE_SUM(m_strikeouts, "strikeouts", k * g.m_strikeouts);
    KORVANE_SUM(m_totalBases, "total bases", k * g.m_totalBases);
    KORVANE_SUM(m_doubles, "doubles", k * g.m_doubles);
    KORVANE_SUM(m_triples, "triples", k * g.m_triples);
    KORVANE_SUM(m_homeRuns, "home runs", k * g.m_homeRuns);
    // The game's line has no singles of its own, so they are what is left of the hits: 3 hits with
    // a double and a home run leave 1 single, and 2 extra-base hits for the next check.
    KORVANE_SUM(m_singles, "singles", k * (g.m_hits - g.m_doubles - g.m_triples - g.m_homeRuns));
    KORVANE_SUM(m_extraBaseHits, "extra-base hits", k * (g.m_doubles + g.m_triples + g.m_homeRuns));
    KORVANE_SUM(m_stolenBases, "stolen bases", k * g.m_stolenBases);
    KORVANE_SUM(m_caughtStealing, "times caught stealing", k * g.m_caughtStealing);
    KORVANE_SUM(m_rbi, "runs batted in", k * g.m_rbi);
    KORVANE_SUM(m_runs, "runs", k * g.m_runs);
    KORVANE_SUM(m_walks, "walks", k * g.m_walks);
    KORVANE_SUM(m_hitByPitch, "times hit by a pitch", k * g.m_hitByPitch);
    KORVANE_SUM(m_sacHits, "sacrifice hits", k * g.m_sacHits);
    KORVANE_SUM(m_sacFlies, "sacrifice flies", k * g.m_sacFlies);
    // A game is counted when he takes part, whether or not his line shows it.
    KORVANE_AT_MOST(m_games, "games", k);
    // The game's line is not used for an exact number in these last counts, so each is bounded by
    // something that contains it: intentional walks by the walks, interference and double plays by
    // the plate appearances, and the once-a-game counts by k.
    KORVANE_AT_MOST(m_intentionalWalks, "intentional walks", k * g.m_walks);
    KORVANE_AT_MOST(m_catcherInterference, "times reached on interference", k * g.m_plateAppearances);
    KORVANE_AT_MOST(m_groundedIntoDoublePlays, "double plays grounded into", k * g.m_plateAppearances);
    KORVANE_AT_MOST(m_gamesStarted, "games started", k);
    KORVANE_AT_MOST(m_gameWinningHits, "game-winning hits", k);
}

// Works like the batting check, with k turning the game's share off in the postseason, except that
// innings and thirds have to be judged together before the plain counts.
void CheckSeasonPitching(const CSeasonPitchingLine& here, const CSeasonPitchingLine& there,
                         const CPitchingLine& g, bool counts, std::string& problem) {
    CLineCheck check("season pitching line", problem);
    const int k = counts ? 1 : 0;
    // Innings are compared as outs because thirds carry over into innings. 10.2 here is 32 outs
    // and a game of 1.2 is 5, so the file must come to 37, which is 12.1; comparing the two fields
    // separately would expect 11 innings and 4 thirds.
    const int64_t hereOuts = 3 * int64_t{here.m_innings} + here.m_thirds;
    const int64_t thereOuts = 3 * int64_t{there.m_innings} + there.m_thirds;
    // This test writes the problem directly instead of going through the line check, so it has to
    // look for an earlier problem itself or it would overwrite the first one found.
    if (problem.empty() && thereOuts != hereOuts + k * (3 * int64_t{g.m_innings} + g.m_thirds))
        problem = Num(there.m_innings) + "." + Num(there.m_thirds) +
                  " innings in his season pitching line, where this copy's " + Num(here.m_innings) + "." +
                  Num(here.m_thirds) + " and the game's " + Num(k * g.m_innings) + "." + Num(k * g.m_thirds) +
                  " make another";
    KORVANE_SUM(m_hits, "hits allowed", k * g.m_hits);
    KORVANE_SUM(m_strikeouts, "strikeouts", k * g.m_strikeouts);
    KORVANE_SUM(m_atBats, "at-bats against", k * g.m_atBats);
    KORVANE_SUM(m_battersFaced, "batters faced", k * g.m_battersFaced);
    KORVANE_SUM(m_walks, "walks allowed", k * g.m_walks);
    KORVANE_AT_MOST(m_games, "games", k);
    KORVANE_AT_MOST(m_gamesStarted, "games started", k);
    KORVANE_SUM(m_wins, "wins", k * g.m_wins);
    KORVANE_SUM(m_losses, "losses", k * g.m_losses);
    KORVANE_SUM(m_saves, "saves", k * g.m_saves);
    KORVANE_SUM(m_doubles, "doubles allowed", k * g.m_doubles);
    KORVANE_SUM(m_triples, "triples allowed", k * g.m_triples);
    KORVANE_SUM(m_homeRuns, "home runs allowed", k * g.m_homeRuns);
    KORVANE_SUM(m_runs, "runs allowed", k * g.m_runs);
    KORVANE_SUM(m_earnedRuns, "earned runs", k * g.m_earnedRuns);
    KORVANE_SUM(m_balks, "balks", k * g.m_balks);
    KORVANE_SUM(m_wildPitches, "wild pitches", k * g.m_wildPitches);
    KORVANE_SUM(m_hitBatsmen, "batters hit", k * g.m_hitBatsmen);
    KORVANE_SUM(m_completeGames, "complete games", k * g.m_completeGames);
    KORVANE_SUM(m_shutouts, "shutouts", k * g.m_shutouts);
}

// A split of the game (home or away, a month, against a hand, this week, the postseason ...)
// takes a share of the game's line: none of its counts grows by more than the game's.
void CheckBattingSplit(const char* name, const CBattingLine& here, const CBattingLine& there,
                       const CBattingLine& g, std::string& problem) {
    // No postseason switch is needed here: the postseason line is itself one of the splits, and a
    // split the game did not touch passes with a growth of 0.
    CLineCheck check(name, problem);
    KORVANE_AT_MOST(m_atBats, "at-bats", g.m_atBats);
    KORVANE_AT_MOST(m_hits, "hits", g.m_hits);
    KORVANE_AT_MOST(m_strikeouts, "strikeouts", g.m_strikeouts);
    KORVANE_AT_MOST(m_plateAppearances, "plate appearances", g.m_plateAppearances);
    KORVANE_AT_MOST(m_totalBases, "total bases", g.m_totalBases);
    KORVANE_AT_MOST(m_games, "games", 1);
    KORVANE_AT_MOST(m_doubles, "doubles", g.m_doubles);
    KORVANE_AT_MOST(m_triples, "triples", g.m_triples);
    KORVANE_AT_MOST(m_homeRuns, "home runs", g.m_homeRuns);
    KORVANE_AT_MOST(m_runs, "runs", g.m_runs);
    KORVANE_AT_MOST(m_rbi, "runs batted in", g.m_rbi);
    KORVANE_AT_MOST(m_stolenBases, "stolen bases", g.m_stolenBases);
    KORVANE_AT_MOST(m_caughtStealing, "times caught stealing", g.m_caughtStealing);
    KORVANE_AT_MOST(m_walks, "walks", g.m_walks);
    KORVANE_AT_MOST(m_sacHits, "sacrifice hits", g.m_sacHits);
    KORVANE_AT_MOST(m_sacFlies, "sacrifice flies", g.m_sacFlies);
    KORVANE_AT_MOST(m_hitByPitch, "times hit by a pitch", g.m_hitByPitch);
}

void CheckPitchingSplit(const char* name, const CPitchingLine& here, const CPitchingLine& there,
                        const CPitchingLine& g, std::string& problem) {
    CLineCheck check(name, problem);
    // Runs batted in and sacrifices against are credited by the batters' events.
    const int64_t byBatters = 4 * int64_t{g.m_battersFaced};
    // One inning more than the game's is allowed because thirds may complete an inning: a split at
    // 0.2 that gains 0.1 becomes 1.0, though the game's line shows 0 whole innings.
    KORVANE_AT_MOST(m_innings, "innings", g.m_innings + 1);
    KORVANE_AT_MOST(m_hits, "hits allowed", g.m_hits);
    KORVANE_AT_MOST(m_strikeouts, "strikeouts", g.m_strikeouts);
    KORVANE_AT_MOST(m_atBats, "at-bats against", g.m_atBats);
    KORVANE_AT_MOST(m_battersFaced, "batters faced", g.m_battersFaced);
    KORVANE_AT_MOST(m_runs, "runs allowed", g.m_runs);
    KORVANE_AT_MOST(m_earnedRuns, "earned runs", g.m_earnedRuns);
    KORVANE_AT_MOST(m_walks, "walks allowed", g.m_walks);
    KORVANE_AT_MOST(m_wins, "wins", 1);
    KORVANE_AT_MOST(m_losses, "losses", 1);
    KORVANE_AT_MOST(m_saves, "saves", 1);
    KORVANE_AT_MOST(m_balks, "balks", g.m_balks);
    KORVANE_AT_MOST(m_wildPitches, "wild pitches", g.m_wildPitches);
    KORVANE_AT_MOST(m_hitBatsmen, "batters hit", g.m_hitBatsmen);
    KORVANE_AT_MOST(m_doubles, "doubles allowed", g.m_doubles);
    KORVANE_AT_MOST(m_triples, "triples allowed", g.m_triples);
    KORVANE_AT_MOST(m_homeRuns, "home runs allowed", g.m_homeRuns);
    KORVANE_AT_MOST(m_completeGames, "complete games", 1);
    KORVANE_AT_MOST(m_shutouts, "shutouts", 1);
    // The bound is four for each batter faced, the most runs one plate appearance can drive in. A
    // pitcher who faced 5 batters may gain up to 20; the sacrifices share this loose limit.
    KORVANE_AT_MOST(m_rbiAgainst, "runs batted in against", byBatters);
    KORVANE_AT_MOST(m_sacHitsAllowed, "sacrifice hits allowed", byBatters);
    KORVANE_AT_MOST(m_sacFliesAllowed, "sacrifice flies allowed", byBatters);
    KORVANE_AT_MOST(m_games, "games", 1);
    KORVANE_AT_MOST(m_gamesStarted, "games started", 1);
}

// A position's fielding in one game: a game and a start at most, and no more plays than the
// game's outs and its batters allow.
void CheckFielding(const CFieldingLine& here, const CFieldingLine& there, int64_t plays,
                   std::string& problem) {
    // One label serves all positions, so a message from here does not say at which position the
    // count went wrong.
    CLineCheck check("fielding lines", problem);
    KORVANE_AT_MOST(m_games, "games", 1);
    KORVANE_AT_MOST(m_gamesStarted, "games started", 1);
    KORVANE_AT_MOST(m_totalChances, "chances", plays);
    KORVANE_AT_MOST(m_putouts, "putouts", plays);
    KORVANE_AT_MOST(m_assists, "assists", plays);
    KORVANE_AT_MOST(m_innings, "innings", plays);
    KORVANE_AT_MOST(m_stealAttempts, "steal attempts", plays);
    KORVANE_AT_MOST(m_runnersThrownOut, "runners thrown out", plays);
    KORVANE_AT_MOST(m_errors, "errors", plays);
    KORVANE_AT_MOST(m_doublePlays, "double plays", plays);
    KORVANE_AT_MOST(m_passedBalls, "passed balls", plays);
}

#undef KORVANE_SUM
#undef KORVANE_AT_MOST

// Each of this copy's lines (inside here) against the file's line in the same place, by the
// field table's name.
template <class Line>
void CheckShares(const CPlayerRecord& here, const CPlayerRecord& there,
                 std::initializer_list<const Line*> lines, const Line& game,
                 void (*check)(const char*, const Line&, const Line&, const Line&, std::string&),
                 std::string& problem) {
    // Each pointer must point into here itself, not into a copy, because its distance from the
    // start of the record is what locates the matching line in the file's record. The loop runs on
    // after a problem, but the later checks then leave the text as it is.
    for (const Line* line : lines) {
        const auto offset = static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(line) -
                                                     reinterpret_cast<const unsigned char*>(&here));
        Line other;
        // The line is copied out by bytes, so Line has to be a plain, trivially copyable structure
        // with the same layout in both records.
        std::memcpy(&other, reinterpret_cast<const unsigned char*>(&there) + offset, sizeof other);
        check(PlayerFieldAt(offset).name, *line, other, game, problem);
    }
}

// The counted lines of the record: the season's against the game's line, every split a share of it.
std::string CheckCountedLines(const CPlayerRecord& here, const CPlayerRecord& there,
                              const CPlayerGameResult& line, const CExchangedGame& game) {
    // Shared by all the line checks below. The season lines go first, so when a season count and a
    // split are both wrong, the message names the season count.
    std::string problem;
    const CBattingLine& b = line.m_gameBatting;
    const CPitchingLine& p = line.m_gamePitching;
    const bool counts = !game.postseason;
    CheckSeasonBatting(here.m_seasonBatting, there.m_seasonBatting, b, counts, problem);
    CheckSeasonPitching(here.m_seasonPitching, there.m_seasonPitching, p, counts, problem);
    const CPlayerRecord& h = here;
    CheckShares(here, there,
                {&h.m_battingVsLeft, &h.m_battingVsRight, &h.m_battingPostseason, &h.m_battingThisWeek,
                 &h.m_battingAsPinchHitter, &h.m_battingHome, &h.m_battingAway, &h.m_battingCloseAndLate,
                 &h.m_battingRisp, &h.m_battingByMonth[0], &h.m_battingByMonth[1], &h.m_battingByMonth[2],
                 &h.m_battingByMonth[3], &h.m_battingByMonth[4], &h.m_battingByMonth[5]},
                b, CheckBattingSplit, problem);
    CheckShares(here, there,
                {&h.m_pitchingVsLeft, &h.m_pitchingVsRight, &h.m_pitchingPostseason, &h.m_pitchingThisWeek,
                 &h.m_pitchingHome, &h.m_pitchingAway, &h.m_pitchingByMonth[0], &h.m_pitchingByMonth[1],
                 &h.m_pitchingByMonth[2], &h.m_pitchingByMonth[3], &h.m_pitchingByMonth[4],
                 &h.m_pitchingByMonth[5]},
                p, CheckPitchingSplit, problem);
    // A generous ceiling rather than an exact count: three outs an inning, three plays for each of
    // his plate appearances, and nine to spare. Nine innings and 4 plate appearances give 27 + 12
    // + 9 = 48 for each kind of play at each position.
    const int64_t plays = 3 * int64_t{game.result.m_innings} + 3 * b.m_plateAppearances + 9;
    for (int position = 0; position < 10; ++position)
        CheckFielding(here.m_fielding[position], there.m_fielding[position], plays, problem);
    if (!problem.empty())
        return problem;
    for (int award = 0; award < AWARD_COUNT; ++award) {
        // The award counts wrap as 16-bit values, so a lost award is refused too: 3 here and 2
        // there give 65535, which is over either limit.
        const int64_t grown =
            Wrapped<uint16_t>(int64_t{there.m_awardCounts[award]} - here.m_awardCounts[award]);
        // Only the player of the game award may grow, and by one; the other kinds must be exactly
        // as they are here.
        if (grown > (award == AWARD_PLAYER_OF_GAME ? 1 : 0))
            return Num(there.m_awardCounts[award]) + " awards of kind " + Num(award + 1) +
                   ", where this copy has " + Num(here.m_awardCounts[award]) +
                   " and a game gives at most a player of the game";
    }
    for (int high = 0; high < CAREER_HIGH_COUNT; ++high)
        if (there.m_careerHighs[high] < here.m_careerHighs[high])
            return "a career high of " + Num(there.m_careerHighs[high]) + " where this copy has " +
                   Num(here.m_careerHighs[high]) + ", which a game cannot lower";
    return {};
}

// ", 31 where this copy has 30" for a single number, else " not as this copy has it".
std::string Differing(const CRecordField& field, const void* there, const void* here) {
    // A number can only be shown when the field is a single element; arrays and fields without an
    // element size get the general wording.
    if (field.elementSize == 0 || field.size != field.elementSize)
        return " not as this copy has it";
    return " " + Num(ReadFieldElement(there, field, 0)) + " where this copy has " +
           Num(ReadFieldElement(here, field, 0));
}

// "3 wins, where this copy's 1 and the game give 2" for a single number.
std::string Counted(const CRecordField& field, const void* there, const void* here, const void* expected) {
    if (field.elementSize == 0 || field.size != field.elementSize)
        return std::string(field.name) + " that this copy's and the game do not give";
    return Num(ReadFieldElement(there, field, 0)) + " " + field.name + ", where this copy's " +
           Num(ReadFieldElement(here, field, 0)) + " and the game give " +
           Num(ReadFieldElement(expected, field, 0));
}
} // namespace

// Fills booked with the player's record after the game and returns an empty string, or returns the
// reason for refusing it. The record is filled while the checks are still running, so booked may
// be used only when the result is empty. It must be a separate record from here and there, since
// both are still read after booked has been written to.
std::string BookExchangedPlayer(const CPlayerRecord& here, const CPlayerRecord& there,
                                const CPlayerGameResult& line, const CExchangedGame& game,
                                CPlayerRecord& booked) {
    // Runs before anything is compared or copied, so a record with values out of range is refused
    // with the range problem rather than with a difference that follows from it.
    if (std::string problem = FindPlayerRangeProblem(there); !problem.empty())
        return "his " + problem;
    // The ratings a look at him writes again are some club's view: the copies' views may differ.
    const auto hereTruth = std::make_unique<CPlayerRecord>(WithoutWorkedOutFields(here));
    // The stripped copies are used only for the comparison. The bytes that are taken, and the
    // numbers shown in a message, come from the records as they were passed in.
    const auto thereTruth = std::make_unique<CPlayerRecord>(WithoutWorkedOutFields(there));
    const auto* hereBytes = reinterpret_cast<const unsigned char*>(hereTruth.get());
    const auto* thereBytes = reinterpret_cast<const unsigned char*>(thereTruth.get());
    const bool injured = line.m_injuredThisGame != 0;
    // Starting from this copy's record means that fields not taken from the file, including the
    // unused ones and the worked-out ratings, keep the values they have here.
    booked = here;
    auto* bookedBytes = reinterpret_cast<unsigned char*>(&booked);
    const auto* fileBytes = reinterpret_cast<const unsigned char*>(&there);
    for (const CRecordField& field : PlayerRecordFields()) {
        // Injury and setback fields count as changed by the game only if his line says he was hurt
        // in it. Otherwise they fall through to the comparison, and a difference in them is
        // refused like one in a fixed field.
        const bool taken = field.change == COUNTED || field.change == SET ||
                           (injured && (field.change == INJURY || field.change == SETBACK));
        if (taken) {
            std::memcpy(bookedBytes + field.offset, fileBytes + field.offset, field.size);
            continue;
        }
        // Unused fields are skipped before the comparison, so leftover bytes that differ between
        // the copies do not block the exchange.
        if (field.change == UNUSED)
            continue;
        if (std::memcmp(hereBytes + field.offset, thereBytes + field.offset, field.size) != 0)
            return "his " + std::string(field.name) + Differing(field, &there, &here) +
                   ", which a game cannot change" + EXCHANGE_OUT_OF_STEP;
    }
    // The loop took the counted fields without looking at their values; this is where they are
    // held against the game's lines.
    if (std::string problem = CheckCountedLines(here, there, line, game); !problem.empty())
        return problem;
    return {};
}

// Books the game into both teams, or changes neither and returns the reason. Side 0 is the visitor
// and side 1 the home team in every array passed in. All work is done on the scratch teams in
// expected, while teams keeps the state before the game for the comparisons, the messages and the
// rotation.
std::string BookExchangedTeams(CTeam (&teams)[2], const CTeamRecord (&there)[2],
                               const std::vector<CPlayerGameResult> (&lines)[2],
                               const char (&starterThrows)[2], const CExchangedGame& game,
                               const std::string (&names)[2]) {
    // What this copy's records become with the game: its standings in the regular season and
    // the totals of the lines, as a game played here books them.
    auto expected = std::make_unique<CTeam[]>(2);
    for (int side = 0; side < 2; ++side)
        expected[side].Record() = teams[side].Record();
    // For a postseason game this block is skipped, so the expected counted fields stay equal to
    // this copy's and the file must show them unchanged.
    if (!game.postseason) {
        CStandingsOfGame standings;
        // Visitor 3, home 5 gives winner side 1 and a run lead of 2. The lead is an absolute
        // value, so the winner side alone says who won.
        standings.winnerSide = game.result.m_visitorRuns > game.result.m_homeRuns ? 0 : 1;
        standings.innings = game.result.m_innings;
        standings.runLead = std::abs(game.result.m_visitorRuns - game.result.m_homeRuns);
        standings.starterThrows[0] = starterThrows[0];
        standings.starterThrows[1] = starterThrows[1];
        BookGameStandings(expected[0], expected[1], standings);
        for (int side = 0; side < 2; ++side)
            // Every line: a pitcher who faced no batter may still be charged with the runners
            // he left; one who did not pitch adds nothing.
            for (const CPlayerGameResult& line : lines[side]) {
                AddBattingTotals(expected[side].m_battingTotals, line.m_gameBatting);
                AddPitchingTotals(expected[side].m_pitchingTotals, line.m_gamePitching);
            }
    }
    for (int side = 0; side < 2; ++side) {
        CTeamRecord& booked = expected[side].Record();
        auto* bookedBytes = reinterpret_cast<unsigned char*>(&booked);
        const auto* fileBytes = reinterpret_cast<const unsigned char*>(&there[side]);
        const auto* hereBytes = reinterpret_cast<const unsigned char*>(&teams[side].Record());
        for (const CRecordField& field : TeamRecordFields()) {
            // What the game's end sets as it likes (the money of the game, the fielding totals,
            // the attendance) is the file's.
            if (field.change == SET)
                std::memcpy(bookedBytes + field.offset, fileBytes + field.offset, field.size);
            // Only counted fields can cause a refusal. Fields of other kinds are not compared, and
            // apart from those just copied from the file they keep what the scratch team already
            // holds.
            if (field.change != COUNTED ||
                std::memcmp(bookedBytes + field.offset, fileBytes + field.offset, field.size) == 0)
                continue;
            // Three values go into the message: the file's, this copy's before the game, and the
            // expected one. That is why the bytes of the untouched team are kept at hand next to
            // the scratch record.
            return "gives the " + names[side] + " " + Counted(field, &there[side], hereBytes, bookedBytes) +
                   ": standings that are not this copy's plus this game" + EXCHANGE_OUT_OF_STEP;
        }
        // The next starter is the one the game left on the copy that played it (the last games
        // of a season and the postseason start the best rested of the top four, not the next in
        // turn), as long as this copy's rotation is the file's; a rotation changed here goes on
        // in its own turn.
        const bool sameRotation =
            std::memcmp(teams[side].m_rotation, there[side].m_rotation, sizeof there[side].m_rotation) == 0 &&
            teams[side].m_rotationSize == there[side].m_rotationSize;
        // The file's starter is also checked against the rotation size, so a 0 or a place past the
        // end falls back to this copy's own turn instead of being stored.
        if (sameRotation && there[side].m_nextStarter >= 1 &&
            there[side].m_nextStarter <= expected[side].GetRotationSize()) {
            booked.m_nextStarter = there[side].m_nextStarter;
        } else {
            // Counts on from the team as it was before the game, because the scratch record may
            // already have been changed above. Places start at 1: in a rotation of five, 3 becomes
            // 4, and 5 becomes 6, which is too large and returns to 1.
            const int next = teams[side].m_nextStarter + 1;
            booked.m_nextStarter = static_cast<uint8_t>(next > expected[side].GetRotationSize() ? 1 : next);
        }
    }
    // Written only after both sides have passed, in a loop of its own. Storing each side as soon
    // as it was checked would leave the first team with the game booked when the second is
    // refused.
    for (int side = 0; side < 2; ++side)
        teams[side].Record() = expected[side].Record();
    return {};
}
