// A league folder without news/ is reported and no team report is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "reports/TeamReports.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"

TEST(TeamReports, MissingNewsFolderIsReported) {
    CTempProgramFolder folder;
    CreateFolder(folder / "test.lg");
    CRecordingLeagueUi ui;
    CTeam team;
    EXPECT_FALSE(WriteTeamBattingReport(team));
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{
                                 "Could not save file :|news/report.txt. The last report has been undone."});
    EXPECT_FALSE(FileExists(LeaguePath("news/report.txt")));
}
