// The league reports the newspaper's sections show: each rewrites news/report.txt whole.
#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "platform/paths.h"
#include "reports/LeagueReports.h"
#include "support/LeagueFixtures.h"
#include "support/TempFolder.h"
#include "support/WriteFailure.h"

// Makes the disk write fail while the standings report is being written, and checks that the
// writer returns false and that the report from before is still there, unchanged.
TEST(LeagueReports, AFailedWriteAnswersFalseAndKeepsTheOldReport) {
    CTempProgramFolder folder;
    CTestLeague league;
    folder.WriteFile("test.lg/news/report.txt", "2  Old\n");
    {
        CWriteFailure full(4);
        EXPECT_FALSE(WriteStandingsReport());
    }
    EXPECT_EQ(folder.ReadFile("test.lg/news/report.txt"), "2  Old\n");
}
