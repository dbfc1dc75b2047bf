/*
 * Stores RunNewspaperScreen as the newspaper target; the screen itself is not opened here.
 */
#include "news/NewsScreens.h"

#include "news/NewspaperScreen.h"
#include "ui/MainScreenTargets.h"

void InstallNewsScreens(CMainScreenTargets& targets) { targets.newspaper = RunNewspaperScreen; }
