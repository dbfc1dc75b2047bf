/*
 * Fills two of the main screen's callbacks with the export options screen and site generator.
 */
#include "reports/ReportScreens.h"

#include "reports/HtmlExportOptionsScreen.h"
#include "reports/WebSite.h"
#include "ui/MainScreenTargets.h"

void InstallReportScreens(CMainScreenTargets& targets) {
    targets.htmlExportOptions = RunHtmlExportOptionsScreen;
    targets.generateWebSite = GenerateLeagueWebSite;
}
