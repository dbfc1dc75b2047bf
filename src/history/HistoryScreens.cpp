#include "history/HistoryScreens.h"

#include "history/HallOfFameScreen.h"
#include "history/RecordBookScreen.h"
#include "ui/MainScreenTargets.h"

void InstallHistoryScreens(CMainScreenTargets& targets) {
    targets.hallOfFame = RunHallOfFameScreen;
    targets.recordBook = RunRecordBookScreen;
}
