// Start-up and shut-down of the game: installs the panels and the display, then runs.
#include "league/LeagueUi.h"
#include "league/startup.h"
#include "platform/termination.h"
#include "stats/PlayerStatistics.h"
#include "ui/BoxScoreViewer.h"
#include "ui/PanelLeagueUi.h"
#include "ui/StartupServices.h"

int main() {
    InstallTerminationHandlers();
    CPlayerStatistics statistics;
    CBoxScoreTextViewer boxScoreViewer;
    CLeagueUi* const previousPanels = InstallPanelLeagueUi();
    CDisplayStartupServices services;
    const int result = RunProgram(services);
    g_leagueUi = previousPanels;
    return result;
}
