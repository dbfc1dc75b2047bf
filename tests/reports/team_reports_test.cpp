// A league folder without news/ gets it back with the report; one where a file stands in its
// place is told, with the reason, and no team report is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "reports/TeamReports.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"

TEST(TeamReports, MissingNewsFolderIsMadeAndAFileInItsPlaceIsReported) {
    CTempProgramFolder folder;
    CreateFolder(folder / "test.lg");
    CRecordingLeagueUi ui;
    CTeam team;
    EXPECT_TRUE(WriteTeamBattingReport(team));
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_TRUE(FileExists(LeaguePath("news/report.txt")));

    RemoveFolder(folder / "test.lg/news");
    folder.WriteFile("test.lg/news", "");
    InvalidatePathCache();
    EXPECT_FALSE(WriteTeamBattingReport(team));
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Could not save file :|news/report.txt (a file stands where "
                                                      "its folder belongs). The last report has been undone."});
    EXPECT_EQ(folder.ReadFile("test.lg/news"), "");
}
