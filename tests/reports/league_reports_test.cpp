// The league reports the newspaper's sections show: each rewrites news/report.txt whole.
#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "platform/paths.h"
#include "reports/LeagueReports.h"
#include "support/TempFolder.h"
#include "support/WriteFailure.h"

TEST(LeagueReports, EachWriterReplacesTheReportFile) {
    CTempProgramFolder folder;
    CreateFolder(LeaguePath("news"));
    const struct {
        bool (*write)();
        const char* title;
    } cases[] = {
        {WriteLeagueBattingReport, "League Batting"},
        {WriteLeaguePitchingReport, "League Pitching"},
        {WriteLeagueFieldingReport, "League Fielding"},
        {WriteStandingsReport, "League Standings"},
    };
    for (const auto& c : cases) {
        folder.WriteFile("test.lg/news/report.txt", "2  A much longer report that was there before\n1  x\n");
        EXPECT_TRUE(c.write()) << c.title;
        EXPECT_EQ(folder.ReadFile("test.lg/news/report.txt"),
                  std::string("2  ") + c.title + "\n\n1  This report is not available yet.\n");
    }
}

TEST(LeagueReports, AFailedWriteAnswersFalseAndKeepsTheOldReport) {
    CTempProgramFolder folder;
    folder.WriteFile("test.lg/news/report.txt", "2  Old\n");
    {
        CWriteFailure full(4);
        EXPECT_FALSE(WriteStandingsReport());
    }
    EXPECT_EQ(folder.ReadFile("test.lg/news/report.txt"), "2  Old\n");
}
