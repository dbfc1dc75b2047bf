// Start-up and shut-down of the game: installs the panels and the display, then runs.
#include "gamescreen/GameScreen.h"
#include "history/HistoryScreens.h"
#include "leaders/LeagueLeadersScreen.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/startup.h"
#include "news/NewsScreens.h"
#include "news/NewspaperStories.h"
#include "platform/termination.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/CommentaryPanel.h"
#include "playercard/PlayerViewer.h"
#include "reports/ReportScreens.h"
#include "screens/StartupServices.h"
#include "season/CalendarScreen.h"
#include "season/NewSeason.h"
#include "setup/CreateLeagueScreen.h"
#include "setup/LeagueSetupScreen.h"
#include "setup/PreviousVersionImport.h"
#include "stats/PlayerStatistics.h"
#include "teamops/SpringTrainingScreen.h"
#include "teamscreens/TeamScreens.h"
#include "transactions/TransactionScreens.h"
#include "ui/MainScreenTargets.h"
#include "ui/PanelLeagueUi.h"

int main() {
    InstallTerminationHandlers();
    CPlayerStatistics statistics;
    CNewspaperStories stories;
    // These objects are locals of main, so they exist for the whole of RunProgram and are
    // destroyed in reverse order only after it has returned.
    CAnnouncer announcer{CommentaryPanel()};
    CDisplayedGameScreen gameScreen;
    g_mainScreenTargets.playerCard = RunPlayerCard;
    InstallTeamScreens(g_mainScreenTargets);
    g_mainScreenTargets.importOldLeague = ImportPreviousVersionLeague;
    g_mainScreenTargets.leagueSetup = RunLeagueSetup;
    g_mainScreenTargets.createLeague = RunCreateLeague;
    InstallHistoryScreens(g_mainScreenTargets);
    InstallLeaderScreens(g_mainScreenTargets);
    InstallNewsScreens(g_mainScreenTargets);
    InstallReportScreens(g_mainScreenTargets);
    // The earlier panels are kept so that they can be put back once the run is over.
    CLeagueUi* const previousPanels = InstallPanelLeagueUi();
    g_mainScreenTargets.springTraining = RunSpringTrainingScreen;
    g_mainScreenTargets.resetSeason = ResetSeason;
    g_mainScreenTargets.calendar = RunCalendarScreen;
    // The lambda reads g_league when it is called, not when it is installed, so it acts on
    // whichever league is open at that moment; it needs one to be open.
    g_mainScreenTargets.proceedToNextYear = [] { g_league->ProceedToNextYear(); };
    InstallTransactionScreens(g_mainScreenTargets);
    CDisplayStartupServices services;
    // Every screen target and the panels must be installed by now, because this call runs the main
    // screen and returns only after shut-down.
    const int result = RunProgram(services);
    // Put back only after RunProgram, whose shut-down messages still go through g_leagueUi.
    g_leagueUi = previousPanels;
    return result;
}
