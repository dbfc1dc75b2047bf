// The commissioner's tools of the League Setup screen: the reset commands of its menu and
// the league-wide tools of its "Other Options:" panel. Each is a command of its own: its
// questions asked first, then its change in one step (ChangeLeagueSetup); what it tells of it
// ("You can now start your draft !", "Password accepted !") once that step has committed.
#pragma once

#include <functional>

// The screen's codes for these commands.
enum : int {
    SETUP_RESET_LEAGUE = 1,
    SETUP_RUN_COMPUTER_MANAGER = 2,
    SETUP_RESET_FOR_DRAFT = 3,
    SETUP_RESET_INJURIES = 6,
    SETUP_ALL_TEAMS_HUMAN = 18,
    SETUP_ALL_TEAMS_CPU = 19,
    SETUP_COMMISSIONER_PASSWORD = 410,
    SETUP_ADJUST_MARKETS = 411,
    SETUP_FIND_PLAYER = 412,
    SETUP_TEAM_CASH_MAXIMUM = 413,
    SETUP_SEARCH_PLAYERS = 414,
    SETUP_ERASE_CAREER_STATS = 417,
    SETUP_SCOUTS_TO_AVERAGE = 419,
    SETUP_FILL_MINOR_LEAGUES = 444,
};

// Carries out one of the codes above but the two player finders (412, 414), which are
// screens; false, with nothing done, for any other code. afterDraftPrepared runs once the
// league has been prepared for an initial draft (3), in its step, before the user is told so
// (after the commit): the screen's menu bar no longer fits the league then.
bool RunCommissionerCommand(int code, const std::function<void()>& afterDraftPrepared = {});
