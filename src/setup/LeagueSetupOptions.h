// The option commands of the League Setup screen: the league options, the league batting
// totals, the era, the names of the leagues, divisions, play-off rounds and awards, the
// designated-hitter rule of each league and the Hall of Fame thresholds. Each is a command of
// its own: its questions answered first, then its change in one step (ChangeLeagueSetup), which
// writes league.dat and, for the DH rule and the era's rotation size, Teams.dat.
#pragma once

#include <functional>

// The screen's codes for these commands.
enum : int {
    SETUP_LEAGUE_MODE = 10,
    SETUP_FINANCIAL_SYSTEM = 11,
    SETUP_INTERNET_LEAGUE = 12,
    SETUP_INJURIES = 13,
    SETUP_COMPUTER_TRADES = 14,
    SETUP_SIMULATE_MINORS = 15,
    SETUP_COACH_SYSTEM = 16,
    SETUP_TRADE_FREQUENCY = 17,
    SETUP_TOTAL_AT_BATS = 20, // .. 27 strikeouts, in the order of the totals panel
    SETUP_TOTAL_STRIKEOUTS = 27,
    SETUP_RECALCULATE_TOTALS = 28,
    // League i (0, 1): 101 + 100 i name, 102 + 100 i abbreviation, 103 + 100 i + d division d,
    // 110 + 100 i designated hitter.
    SETUP_LEAGUE_NAME = 101,
    SETUP_LEAGUE_ABBREVIATION = 102,
    SETUP_DIVISION_NAME = 103,
    SETUP_DESIGNATED_HITTER = 110,
    SETUP_ROUND_NAME = 301, // .. 303
    SETUP_BATTER_AWARD = 310,
    SETUP_PITCHER_AWARD = 311,
    SETUP_ROOKIE_AWARD = 312,
    SETUP_HOF_BATTER_HITS = 400,
    SETUP_HOF_BATTER_HOME_RUNS = 401,
    SETUP_HOF_BATTER_HITS_WITH_AVG = 402,
    SETUP_HOF_BATTER_AVG = 403,
    SETUP_HOF_PITCHER_WINS = 404,
    SETUP_HOF_PITCHER_SAVES = 405,
    SETUP_HOF_PITCHER_WINS_WITH_ERA = 406,
    SETUP_HOF_PITCHER_ERA = 407,
    SETUP_INJURY_FREQUENCY = 445,
    SETUP_CHANGE_ERA = 500,
};

// Carries out one of the codes above (asking what it needs through g_leagueUi); false, with
// nothing done, for any other code.
bool RunLeagueOptionCommand(int code);

// The sentence of a League Setup command's step.
inline constexpr const char* LEAGUE_SETUP_UNDONE =
    "The last change in League Setup was interrupted and has been undone.";
// A League Setup command's change, its questions answered: one step, which writes what the
// change did (league.dat when the league's record changed). No dialog waits while it is open:
// what the command tells of it goes through TellAfterCommit. False when the step failed (the
// league was read again and the user told).
bool ChangeLeagueSetup(const std::function<void()>& change);

// The next of the five steps "VERY LOW" .. "VERY HIGH": after 5 (or a value outside 1..5
// read from a damaged file) comes 1.
int NextFrequencyStep(int value);
