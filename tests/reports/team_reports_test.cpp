// The team reports as they stand: a titled page in news/report.txt, written whole; a league
// folder without news/ is reported and nothing is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "reports/TeamReports.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"

TEST(TeamReports, EachWritesItsTitledPage) {
    CTempProgramFolder folder;
    folder.WriteFile("test.lg/news/report.txt", "old report\n");
    CTeam team;
    team.SetName("Ashford");
    struct CCase {
        bool (*write)(CTeam&);
        const char* caption;
    };
    const CCase cases[] = {{WriteTeamSalaryReport, "Salary Report"},
                           {WriteTeamFinancesReport, "Finances Report"}};
    for (const CCase& c : cases) {
        ASSERT_TRUE(c.write(team)) << c.caption;
        EXPECT_EQ(folder.ReadFile("test.lg/news/report.txt"),
                  std::string("6  Ashford ") + c.caption + "\n\n1  This report is not available yet.\n");
    }
}

TEST(TeamReports, MissingNewsFolderIsReported) {
    CTempProgramFolder folder;
    CreateFolder(folder / "test.lg");
    CRecordingLeagueUi ui;
    CTeam team;
    EXPECT_FALSE(WriteTeamBattingReport(team));
    EXPECT_EQ(ui.Messages(),
              std::vector<std::string>{"Could not save file :|" + LeaguePath("news/report.txt")});
    EXPECT_FALSE(FileExists(LeaguePath("news/report.txt")));
}
