// Start-up and shut-down of the game: installs the panels and the display, then runs.
#include "league/LeagueUi.h"
#include "league/startup.h"
#include "setup/PreviousVersionImport.h"
#include "stats/PlayerStatistics.h"
#include "ui/BoxScoreViewer.h"
#include "ui/MainScreenTargets.h"
#include "ui/PanelLeagueUi.h"
#include "ui/StartupServices.h"

int main() {
    CPlayerStatistics statistics;
    CBoxScoreTextViewer boxScoreViewer;
    g_mainScreenTargets.importOldLeague = ImportPreviousVersionLeague;
    CLeagueUi* const previousPanels = InstallPanelLeagueUi();
    CDisplayStartupServices services;
    const int result = RunProgram(services);
    g_leagueUi = previousPanels;
    return result;
}
