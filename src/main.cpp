// Start-up and shut-down of the game: installs the panels and the display, then runs.
#include "league/LeagueUi.h"
#include "league/startup.h"
#include "stats/PlayerStatistics.h"
#include "teamops/SpringTrainingScreen.h"
#include "ui/BoxScoreViewer.h"
#include "ui/MainScreenTargets.h"
#include "ui/PanelLeagueUi.h"
#include "ui/StartupServices.h"

int main() {
    CPlayerStatistics statistics;
    CBoxScoreTextViewer boxScoreViewer;
    CLeagueUi* const previousPanels = InstallPanelLeagueUi();
    g_mainScreenTargets.springTraining = RunSpringTrainingScreen;
    CDisplayStartupServices services;
    const int result = RunProgram(services);
    g_leagueUi = previousPanels;
    return result;
}
