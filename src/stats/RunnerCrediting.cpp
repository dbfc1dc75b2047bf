// Crediting a base runner: a run scored, a stolen base or a time caught stealing goes to
// his week and game lines, then to his postseason line or to his season line and the
// splits of the situation; in the regular season the steal is charged to the pitcher on
// the mound and the runs and stolen-base records are checked. The career high of runs in a
// game is checked in every game.
#include "engine/GameState.h"
#include "league/GameCodes.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/Team.h"
#include "stats/CreditingRecords.h"
#include "stats/PlayerStatistics.h"
#include "stats/RateFigures.h"
#include "stats/Records.h"

namespace {
// No runner record marks the game as one that set a record.
const CCreditedRecordCategory SEASON_STOLEN_BASES{.teamEntry = RECORD_STOLEN_BASES,
                                                  .leagueEntry = RECORD_STOLEN_BASES,
                                                  .singleGame = false,
                                                  .newsFloor = 30,
                                                  .leagueNews = true,
                                                  .teamMark = ERecordMark::NEVER,
                                                  .leagueMark = ERecordMark::NEVER,
                                                  .text = "-Record for Stolen Bases with ",
                                                  .end = "!!!"};
// The season categories name an entry in both the team's and the league's section, under the same
// index.
const CCreditedRecordCategory SEASON_RUNS{.teamEntry = RECORD_RUNS,
                                          .leagueEntry = RECORD_RUNS,
                                          .singleGame = false,
                                          .newsFloor = 100,
                                          .leagueNews = true,
                                          .teamMark = ERecordMark::NEVER,
                                          .leagueMark = ERecordMark::NEVER,
                                          .text = "-Record for Runs with ",
                                          .end = "!!!"};
// The one-game categories name a league entry only; NO_RECORD_ENTRY stands in place of the team's.
const CCreditedRecordCategory GAME_STOLEN_BASES{.teamEntry = NO_RECORD_ENTRY,
                                                .leagueEntry = RECORD_GAME_STOLEN_BASES,
                                                .singleGame = true,
                                                .newsFloor = 3,
                                                .leagueNews = true,
                                                .teamMark = ERecordMark::NEVER,
                                                .leagueMark = ERecordMark::NEVER,
                                                .text = "-Record for Stolen Bases with ",
                                                .end = "!!!"};
const CCreditedRecordCategory GAME_RUNS{.teamEntry = NO_RECORD_ENTRY,
                                        .leagueEntry = RECORD_GAME_RUNS,
                                        .singleGame = true,
                                        .newsFloor = 5,
                                        .leagueNews = true,
                                        .teamMark = ERecordMark::NEVER,
                                        .leagueMark = ERecordMark::NEVER,
                                        .text = "-Record for Runs with ",
                                        .end = "!!!"};

// A note needs at least 3 runs. With a high of 2, the third run raises it to 3 and is noted; a
// fourth raises it to 4 without a second note.
constexpr int RUNS_NOTE_ABOVE = 2;

// Takes any line type that has these three counters under these names, so one call serves week,
// game, season and split lines alike. An amount of 0 leaves its counter as it is.
template <typename Line> void CreditRunning(Line& line, int runs, int stolenBases, int caughtStealing) {
    AddCount(line.m_runs, runs);
    AddCount(line.m_stolenBases, stolenBases);
    AddCount(line.m_caughtStealing, caughtStealing);
}

// Reads the runner's season and game counters, so both must already hold this event. Only a count
// that this event raised is checked, and season records come before single-game ones. Being caught
// stealing sets no record.
void CheckRunnerRecords(CGameState& game, CPlayer& runner, int runs, int stolenBases) {
    CTeam* const team = game.m_teams[game.m_battingTeam].get();
    // The record entries are found through the team, so without a batting team there is nothing to
    // check against.
    if (team == nullptr)
        return;
    if (stolenBases > 0)
        CheckRecordCategory(game, runner, *team, SEASON_STOLEN_BASES, runner.m_seasonBatting.m_stolenBases);
    if (runs > 0)
        CheckRecordCategory(game, runner, *team, SEASON_RUNS, runner.m_seasonBatting.m_runs);
    if (stolenBases > 0)
        CheckRecordCategory(game, runner, *team, GAME_STOLEN_BASES, runner.m_gameBatting.m_stolenBases);
    if (runs > 0)
        CheckRecordCategory(game, runner, *team, GAME_RUNS, runner.m_gameBatting.m_runs);
}
} // namespace

void CPlayerStatistics::CreditRunnerEvent(CGameState& game, int runs, int stolenBases, int caughtStealing,
                                          CPlayer& runner) {
    // Week and game lines are credited before the postseason branch because both kinds of game
    // need them, and the career-high check below reads the game line with this event included.
    CreditRunning(runner.m_battingThisWeek, runs, stolenBases, caughtStealing);
    CreditRunning(runner.m_gameBatting, runs, stolenBases, caughtStealing);
    // The test for runs comes first, so a steal alone never touches the high or its mark for this
    // game.
    if (runs > 0 && RaiseCareerHigh(runner.m_careerHighs[CAREER_HIGH_RUNS], runner.m_gameBatting.m_runs,
                                    runner.m_runsHighSetThisGame, RUNS_NOTE_ABOVE))
        game.AddGameNote(runner.FullName() + " set a career high for runs in a game!");

    // The return keeps a postseason event out of everything below: season line, pitcher's charge,
    // month line, records and splits. Without a league the event counts as regular season.
    if (g_league && g_league->m_isPostseason != 0) {
        CreditRunning(runner.m_battingPostseason, runs, stolenBases, caughtStealing);
        return;
    }
    // Has to precede CheckRunnerRecords, which compares the season counters with the book.
    CreditRunning(runner.m_seasonBatting, runs, stolenBases, caughtStealing);
    CPlayer* const mound = game.m_pitcher;
    // With no pitcher set the charge is dropped, but the runner still gets his full credit.
    if (mound != nullptr) {
        AddCount(mound->m_seasonPitching.m_stolenBasesAllowed, stolenBases);
        AddCount(mound->m_seasonPitching.m_caughtStealing, caughtStealing);
    }
    CreditRunning(runner.m_battingByMonth[CurrentMonthLineIndex()], runs, stolenBases, caughtStealing);
    // A non-counting game skips only the record check; the season line and the splits are still
    // credited.
    if (!game.m_nonCounting)
        CheckRunnerRecords(game, runner, runs, stolenBases);
    if (game.m_closeAndLate != 0)
        CreditRunning(runner.m_battingCloseAndLate, runs, stolenBases, caughtStealing);
    // The pitcher's hand decides, not the side the runner batted from.
    const bool vsRight = mound != nullptr && mound->m_throws == 'R';
    // Exactly one of the two lines is credited: no pitcher, or any hand other than 'R', goes to
    // the line against left-handers. A home runner's steal off a right-hander thus adds 1 to his
    // week, game, season, month, versus-right and home lines.
    CreditRunning(vsRight ? runner.m_battingVsRight : runner.m_battingVsLeft, runs, stolenBases,
                  caughtStealing);
    // Looks at the position the runner holds now, so the pinch-hitter line gets the event only
    // while he is still listed as one.
    if (runner.m_gamePosition == POSITION_PINCH_HITTER)
        CreditRunning(runner.m_battingAsPinchHitter, runs, stolenBases, caughtStealing);
    CreditRunning(game.m_battingTeam == HOME ? runner.m_battingHome : runner.m_battingAway, runs, stolenBases,
                  caughtStealing);
}
