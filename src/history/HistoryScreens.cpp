/*
 * Points three members of the target table at the functions that run the history screens; no
 * screen is opened here.
 */
#include "history/HistoryScreens.h"

#include "history/HallOfFameScreen.h"
#include "history/LeagueHistoryScreen.h"
#include "history/RecordBookScreen.h"
#include "ui/MainScreenTargets.h"

void InstallHistoryScreens(CMainScreenTargets& targets) {
    targets.leagueHistory = RunLeagueHistoryScreen;
    targets.hallOfFame = RunHallOfFameScreen;
    targets.recordBook = RunRecordBookScreen;
}
