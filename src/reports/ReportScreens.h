// The report screens the main screen opens.
#pragma once

struct CMainScreenTargets;

// Called once at start-up: the League menu's "Master HTML Export" (the options screen, then
// the site).
void InstallReportScreens(CMainScreenTargets& targets);
