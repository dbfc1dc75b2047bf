// The codes that tie the game engine together: event codes reported to the announcer,
// plate-appearance outcomes, the strategies of both sides, lineup positions and the game
// statuses of players during a game day.
#pragma once

// Event kinds. An event code is kind x 10000 + d1 x 1000 + d2 x 100 + d3 x 10 + d4.
enum : int {
    EV_STRIKEOUT = 0,
    EV_BALL = 1,
    EV_SINGLE = 4,
    EV_DOUBLE = 5,
    EV_TRIPLE = 6,
    EV_HOME_RUN = 7,
    EV_GROUND_OUT = 8,
    EV_AIR_OUT = 9,
    EV_RUNNER_ADVANCES = 13,
    EV_TRIPLE_PLAY = 14,
    EV_DOUBLE_PLAY = 15,
    EV_FORCE_OUT_AT_SECOND = 16,
    EV_DOUBLE_PLAY_FAILED = 17,
    EV_FORCE_OUT_AT_THIRD = 18,
    EV_RUNNER_HIT_BY_BATTED_BALL = 19,
    EV_TAG_UP = 20,
    EV_OUT_STRETCHING = 21,
    EV_FORCE_OUT_AT_HOME = 22,
    EV_RUNNER_SENT_ON_HIT = 24,
    EV_FIELDING_ERROR = 25,
    EV_DROPPED_BALL = 26,
    EV_THROWING_ERROR = 27,
    EV_STEAL_SECOND = 28,
    EV_LINE_DRIVE_DOUBLE_PLAY = 29,
    EV_STEAL_THIRD = 30,
    EV_BALL_PAST_FIELDER = 31,
    EV_SACRIFICE_BUNT = 32,
    EV_BUNT_LEAD_RUNNER_OUT = 33,
    EV_BUNT_FOR_HIT = 34,
    EV_SQUEEZE = 35,
    EV_HIT_AND_RUN_MISSED = 36,
    EV_WILD_PITCH = 37,
    EV_PASSED_BALL = 38,
    EV_NEXT_PITCH = 39, // the balk
    EV_PICKOFF = 40,    // known to the announcer; the engine never sends it
    EV_BUNT_FOULED_TWICE = 41,
    EV_EXTRA_BASE_ON_THROW = 42,
    EV_PITCHING_CHANGE = 50,
    EV_DEFENSIVE_SUBSTITUTION = 51,
    EV_PINCH_HITTER = 52,
    EV_PINCH_RUNNER = 53,
    EV_HIT_FOLLOW_UP = 60,
    EV_HALF_INNING_OVER = 61,
    EV_GAME_OVER = 62,
    EV_BATTER_UP = 63, // known to the announcer; the engine never sends it
    EV_BENCH_CLEARING_FIGHT = 65,
    EV_INJURY = 70,
    EV_NOBODY_MOVED = 71,
    EV_BUNT_FOUL_STRIKEOUT = 72,
};

// Not a kind: the pause after a play of a displayed game.
constexpr int EVENT_PAUSE = 99;

// The code of an event kind with its four one-digit parameters.
constexpr int MakeEventCode(int kind, int d1 = 0, int d2 = 0, int d3 = 0, int d4 = 0) {
    return kind * 10000 + d1 * 1000 + d2 * 100 + d3 * 10 + d4;
}

// Plate-appearance outcomes (8 is not used).
enum : int {
    OUTCOME_SINGLE = 1,
    OUTCOME_DOUBLE = 2,
    OUTCOME_TRIPLE = 3,
    OUTCOME_HOME_RUN = 4,
    OUTCOME_WALK = 5,
    OUTCOME_HIT_BY_PITCH = 6,
    OUTCOME_STRIKEOUT = 7,
    OUTCOME_CATCHERS_INTERFERENCE = 9,
    OUTCOME_BALL_IN_PLAY = 10,
};

// Strategies: the fielding side's pitching strategy and alignment, the batting side's
// offensive strategy.
enum : int {
    STRAT_PITCH = 17,
    STRAT_PITCH_AROUND = 18,
    STRAT_INTENTIONAL_WALK = 19,
    STRAT_SWING_AWAY = 21,
    STRAT_BUNT = 22,
    STRAT_HIT_AND_RUN = 23,
    STRAT_STEAL_SECOND = 25,
    STRAT_STEAL_THIRD = 26,
    STRAT_SQUEEZE = 27,
    STRAT_DOUBLE_STEAL = 28,
    STRAT_INFIELD_IN = 30,
    STRAT_OUTFIELD_IN = 31,
    STRAT_GUARD_LINES = 33,
    STRAT_HOLD_RUNNER = 34,
    STRAT_CORNERS_IN = 35,
    STRAT_NORMAL_DEFENCE = 36,
    STRAT_BACK_TO_PITCH = 38, // never stored: the prompt sets m_backToPitch
    STRAT_PITCH_OUT = 40,
    STRAT_BUNT_FOR_HIT = 41,
    STRAT_PITCH_NORMAL_DEFENCE = 42,
};

// Lineup positions; 0 is a player who still needs a position.
enum : int {
    POSITION_PITCHER = 1,
    POSITION_CATCHER = 2,
    POSITION_FIRST_BASE = 3,
    POSITION_SECOND_BASE = 4,
    POSITION_THIRD_BASE = 5,
    POSITION_SHORTSTOP = 6,
    POSITION_LEFT_FIELD = 7,
    POSITION_CENTER_FIELD = 8,
    POSITION_RIGHT_FIELD = 9,
    POSITION_DESIGNATED_HITTER = 10,
    POSITION_PINCH_HITTER = 11,
    POSITION_PINCH_RUNNER = 12,
};

// Game status of a player during a game day (CPlayer::m_healthStatus).
enum : int {
    GAME_STATUS_AVAILABLE = 0,
    GAME_STATUS_IN_GAME = 1,
    GAME_STATUS_REMOVED = 2, // cannot re-enter
    GAME_STATUS_EJECTED = 3,
    GAME_STATUS_TIRED = 4,
    GAME_STATUS_INJURED = 5,
    GAME_STATUS_DAY_TO_DAY = 6, // may play
};

// Areas of CGameState::m_humanControl; the index is area x 2 + team.
enum : int {
    CONTROL_OFFENSE = 0,
    CONTROL_DEFENSE = 1,
    CONTROL_SUBSTITUTIONS = 2,
    CONTROL_BASE_RUNNING = 3,
};

// Team indices inside a game.
constexpr int VISITORS = 0;
constexpr int HOME = 1;
