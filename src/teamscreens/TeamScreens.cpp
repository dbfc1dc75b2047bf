// The team screens' shared pieces and their installation in the main league screen.
#include "teamscreens/TeamScreens.h"

#include "league/Team.h"
#include "teamscreens/DepthChartScreen.h"
#include "teamscreens/FrontOfficeScreen.h"
#include "teamscreens/LineupScreen.h"
#include "teamscreens/PitchingStaffScreen.h"
#include "teamscreens/RosterMovesScreen.h"
#include "teamscreens/TeamCoachesScreen.h"
#include "teamscreens/TeamNewsScreen.h"
#include "teamscreens/TeamOverviewScreen.h"
#include "teamscreens/TeamScheduleScreen.h"
#include "teamscreens/TeamSetupScreen.h"
#include "ui/MainScreenTargets.h"
#include "ui/commands.h"

int g_lastListSortCode = 20;

bool IsTeamScreenExitCode(int command) {
    if (command == CMD_QUIT || command == CMD_CLOSE)
        return true;
    return command >= 2000 && command <= 2999 && command != CMD_TEAM_NEWS_REPORTS;
}

void ShowTeamNewsScreen(int teamNumber) {
    {
        CTeamNewsScreen screen(teamNumber);
        screen.Run();
    }
    g_command = CMD_NONE;
}

void InstallTeamScreens(CMainScreenTargets& targets) {
    targets.teamOverview = [](CTeam& team) {
        CTeamOverviewScreen screen(team);
        screen.Run();
    };
    targets.pitchingStaff = [](CTeam& team) {
        CPitchingStaffScreen screen(team);
        screen.Run();
    };
    targets.lineups = [](CTeam& team) {
        CLineupScreen screen(team);
        screen.Run();
    };
    targets.depthCharts = [](CTeam& team) {
        CDepthChartScreen screen(team);
        screen.Run();
    };
    targets.frontOffice = [](CTeam& team) {
        CFrontOfficeScreen screen(team);
        screen.Run();
    };
    targets.teamSetup = [](CTeam& team) {
        CTeamSetupScreen screen(team);
        screen.Run();
    };
    targets.teamCoaches = [](CTeam& team) {
        CTeamCoachesScreen screen(team);
        screen.Run();
    };
    targets.teamSchedule = [](CTeam& team) {
        CTeamScheduleScreen screen(team);
        screen.Run();
    };
    targets.rosterMoves = [](CTeam& team) {
        CRosterMovesScreen screen(team);
        screen.Run();
    };
}
