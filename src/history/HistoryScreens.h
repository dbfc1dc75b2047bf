// Wires the league history screens into the main screen's menu targets.
#pragma once

struct CMainScreenTargets;

// Called once at start-up: the League menu's history, hall of fame and record books entries.
void InstallHistoryScreens(CMainScreenTargets& targets);
