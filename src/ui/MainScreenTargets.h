// CMainScreenTargets: the screens and league operations that the main league screen opens but
// that live in other folders. The program's start-up fills each one as its subsystem exists;
// the main screen shows a short notice for an empty one and carries on as if that screen had
// been closed.
//
// Every screen target creates its screen, runs it and deletes it, and leaves the code it was
// left with in g_command (CMD_CLOSE, CMD_QUIT or another screen's code), as the screens do.
#pragma once

#include <functional>

class CPlayer;
class CTeam;

struct CMainScreenTargets {
    // The status panel's "Proceed to Next Year" (career league, season over).
    std::function<void()> proceedToNextYear;
    // The status panel's "RESET SEASON" (replay league, season over): the current season
    // starts again with computer upkeep.
    std::function<void()> resetSeason;

    // File menu.
    std::function<void()> createLeague;
    std::function<void()> importOldLeague;

    // League menu.
    std::function<void()> calendar;
    std::function<void()> leagueLeaders;
    std::function<void()> leagueHistory;
    std::function<void()> hallOfFame;
    std::function<void()> leagueSetup;
    std::function<void()> newspaper;
    std::function<void()> recordBook;
    std::function<void()> coachHiring;
    std::function<void()> freeAgency;
    std::function<void()> draft;
    std::function<void()> freeAgentPool;
    std::function<void()> playerTrade;
    std::function<void()> springTraining;
    // The master HTML export: the options screen answers HTML_EXPORT_GENERATE when the user
    // chose to write the site, which generateWebSite then does.
    std::function<int()> htmlExportOptions;
    std::function<void()> generateWebSite;

    // Team screens, each given the loaded team it works on (the main screen owns it).
    std::function<void(CTeam&)> teamOverview;
    std::function<void(CTeam&)> pitchingStaff;
    std::function<void(CTeam&)> lineups;
    std::function<void(CTeam&)> depthCharts;
    std::function<void(CTeam&)> rosterMoves;
    std::function<void(CTeam&)> frontOffice;
    std::function<void(CTeam&)> teamSchedule;
    std::function<void(CTeam&)> teamSetup;
    std::function<void(CTeam&)> teamCoaches;

    // The player card of a player, with the club of the list he was picked from or null; the
    // screens reach it through ShowPlayerCard (ShowPlayerCard.h).
    std::function<void(CPlayer&, CTeam*)> playerCard;

    // Shows the open trade proposals addressed to team n; empty: there are none yet.
    std::function<void(int)> showIncomingTradeOffers;
    // Whether team n has an open proposal to be shown; empty: never.
    std::function<bool(int)> hasIncomingTradeOffers;
};

// What the HTML export options screen answers when the site is to be written.
constexpr int HTML_EXPORT_GENERATE = 1000;

// The targets the program's main screen uses; src/main.cpp fills them at start-up.
extern CMainScreenTargets g_mainScreenTargets;
