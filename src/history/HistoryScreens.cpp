#include "history/HistoryScreens.h"

#include "history/HallOfFameScreen.h"
#include "ui/MainScreenTargets.h"

void InstallHistoryScreens(CMainScreenTargets& targets) { targets.hallOfFame = RunHallOfFameScreen; }
