// Wires the newspaper into the main screen's menu targets.
#pragma once

struct CMainScreenTargets;

// Called once at start-up: League > "News Section".
void InstallNewsScreens(CMainScreenTargets& targets);
