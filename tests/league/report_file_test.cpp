// The report file and the player link row shared by the text reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "league/ReportFile.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "support/WriteFailure.h"

TEST(ReportFile, LinkRowPadsTargetAndNameField) {
    const std::string row = PlayerLinkRow(123, "   J Smith", 29);
    EXPECT_EQ(row, "\xA7"
                   "123.htm  $   J Smith\xA7       ");
    EXPECT_EQ(row.size(), 29u);
    // What a reader sees: the part after "$" without the closing mark.
    const std::string visible = row.substr(row.find('$') + 1);
    EXPECT_EQ(visible.size() - 1, 17u);

    EXPECT_EQ(PlayerLinkTarget(12345), "\xA7"
                                       "12345.htm$");
    EXPECT_EQ(PlayerLinkTarget(7), "\xA7"
                                   "7.htm    $");
    // A name longer than the field is kept whole; nothing is padded.
    EXPECT_EQ(PlayerLinkRow(5, "   A Abcdefghijklmnopq", 29), "\xA7"
                                                              "5.htm    $   A Abcdefghijklmnopq\xA7");
}

TEST(ReportFile, AddColumnRightAlignsAndNeverCuts) {
    std::string row = "x";
    AddColumn(row, "7", 3);
    AddColumn(row, "1.000", 4);
    AddColumn(row, "", 2);
    EXPECT_EQ(row, "x  7 1.000    ");
}

TEST(ReportFile, WritesWholeAndReplacesThePrevious) {
    CTempProgramFolder folder;
    folder.WriteFile("test.lg/NEWS/report.txt", "old report\n");
    CReportText text;
    text.Blank();
    text.Line("6  Title :");
    text.Rule();
    ASSERT_TRUE(WriteReportFile(text));
    EXPECT_EQ(folder.ReadFile("test.lg/NEWS/report.txt"), "\n6  Title :\n~\n");
}

// A league folder that lost its news folder gets it back with the report, in the report's step.
TEST(ReportFile, AMissingNewsFolderIsMadeWithTheReport) {
    CTempProgramFolder folder;
    CreateFolder(folder / "test.lg");
    CRecordingLeagueUi ui;
    CReportText text;
    text.Line("6  Title :");
    filetest::StartJournal();
    EXPECT_TRUE(WriteReportFile(text));
    const std::vector<CFileWriteEvent> writes = filetest::TakeJournal();
    filetest::StopJournal();
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(folder.ReadFile("test.lg/news/report.txt"), "6  Title :\n");
    ASSERT_FALSE(writes.empty());
    for (const CFileWriteEvent& write : writes)
        EXPECT_TRUE(write.inStep) << write.path;
}

// A report that cannot be written is a step of the league that failed: told once, in the step's
// words (the file in the league folder, the reason), and the old report kept.
TEST(ReportFile, FailureIsReportedWithItsReasonAndKeepsTheOldReport) {
    CTempProgramFolder folder;
    {
        // A file where the news folder belongs: nothing can be written into it.
        folder.WriteFile("test.lg/news", "not a folder");
        CRecordingLeagueUi ui;
        CReportText text;
        text.Line("6  Title :");
        EXPECT_FALSE(WriteReportFile(text));
        EXPECT_EQ(ui.Messages(),
                  std::vector<std::string>{"Could not save file :|news/report.txt (a file stands "
                                           "where its folder belongs). The last report has been "
                                           "undone."});
        EXPECT_EQ(folder.ReadFile("test.lg/news"), "not a folder");
        RemoveFile(folder / "test.lg/news");
    }
    folder.WriteFile("test.lg/news/report.txt", "old report\n");
    CRecordingLeagueUi ui;
    CReportText text;
    text.Line(std::string(200, 'x'));
    {
        CWriteFailure failure;
        EXPECT_FALSE(WriteReportFile(text));
    }
    EXPECT_EQ(ui.Messages(),
              std::vector<std::string>{
                  "Could not save file :|news/report.txt (the file would be larger than the system allows). "
                  "The last report has been undone."});
    EXPECT_EQ(folder.ReadFile("test.lg/news/report.txt"), "old report\n");
}

// A text whose path leaves the league folder through ".." below it is refused by the step,
// which fails: the user is told once, in the step's words, and nothing is written anywhere.
TEST(ReportFile, APathLeavingTheFolderIsToldOnce) {
    CTempProgramFolder folder;
    folder.WriteFile("test.lg/news/report.txt", "old report\n");
    for (const bool synced : {true, false}) {
        SCOPED_TRACE(synced ? "synced" : "unsynced");
        CRecordingLeagueUi ui;
        EXPECT_FALSE(WriteLeagueTextFile(LeaguePath("news/../../escape.txt"), "text\n", synced));
        EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Could not save file :|news/../../escape.txt (its "
                                                          "path leaves the league folder). The last report "
                                                          "has been undone."});
        EXPECT_FALSE(std::filesystem::exists(folder / "escape.txt"));
    }
}

TEST(InningsTextTest, WholeInningsPointAndOuts) {
    EXPECT_EQ(InningsText(45, 2), "45.2");
    EXPECT_EQ(InningsText(7, 0), "7.0");
    EXPECT_EQ(InningsText(0, 2), "0.2");
    EXPECT_EQ(InningsText(1203, 1), "1203.1");
}
