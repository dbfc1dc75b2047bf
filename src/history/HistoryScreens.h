// Wires the league history screens into the main screen's menu targets.
#pragma once

struct CMainScreenTargets;

// Called once at start-up: the League menu's history and hall of fame entries.
void InstallHistoryScreens(CMainScreenTargets& targets);
