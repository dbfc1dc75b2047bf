// The career leaders report: who qualifies for which board, the row layout, the asterisk of
// the active players, the order carried from board to board, hostile names and a report file
// that cannot be written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TextFormat.h"
#include "common/objectlists.h"
#include "league/ReportFile.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "reports/LeagueReports.h"
#include "support/CareerFixture.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"

namespace {

const char* const AVERAGE = "6  BATTING AVG TOP 25 (Minimum 2000 AB)";
const char* const HITS = "6  HITS TOP 25";
const char* const ERA = "6  ERA TOP 25  (Minimum 1000 IP)";
const char* const WINS = "6  WINS TOP 25";

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The rows under a board's heading, up to the next empty line.
std::vector<std::string> BoardRows(const std::string& report, const std::string& heading) {
    const std::vector<std::string> lines = SplitLines(report);
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != heading)
            continue;
        for (std::size_t j = i + 1; j < lines.size() && !lines[j].empty(); ++j)
            rows.push_back(lines[j]);
    }
    return rows;
}

// The last names of a board's rows, in row order ("Joe " first names only).
std::vector<std::string> BoardNames(const std::string& report, const std::string& heading) {
    std::vector<std::string> names;
    for (const std::string& row : BoardRows(report, heading)) {
        std::string name = row.substr(12, 18);
        name.erase(name.find_last_not_of(" *") + 1);
        names.push_back(name);
    }
    return names;
}

std::string Pad(std::string text, std::size_t width) {
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

class CareerLeadersReportTest : public ::testing::Test {
protected:
    void SetUp() override { m_folder.WriteFile("test.lg/news/report.txt", "old\n"); }
    std::string Report() const { return m_folder.ReadFile("test.lg/news/report.txt"); }

    CTempProgramFolder m_folder;
    CTestPlayers m_players;
};

} // namespace

TEST_F(CareerLeadersReportTest, QualifyingTotalsDecideTheBoards) {
    WriteRetiredCareers({{.last = "Avg2000", .atBats = 2000, .hits = 600},
                         {.last = "Avg1999", .atBats = 1999, .hits = 900},
                         {.last = "PitchBat", .pitcher = true, .atBats = 2000, .hits = 700, .innings = 5}});
    AddActiveCareer(m_players, 1,
                    {.last = "Era1000", .pitcher = true, .innings = 1000, .earnedRuns = 300, .wins = 100});
    AddActiveCareer(m_players, 2,
                    {.last = "Era999", .pitcher = true, .innings = 999, .earnedRuns = 10, .wins = 90});
    AddActiveCareer(m_players, 3, {.last = "Ten", .pitcher = true, .innings = 10, .wins = 1});
    AddActiveCareer(m_players, 4, {.last = "Nine", .pitcher = true, .innings = 9, .wins = 50});
    // Most wins, but a position player never moves ahead of a pitcher.
    AddActiveCareer(m_players, 6, {.last = "Fielder", .innings = 10, .wins = 200});
    g_sortDescending = 0;

    ASSERT_TRUE(WriteCareerLeadersReport());
    const std::string report = Report();
    EXPECT_EQ(BoardNames(report, AVERAGE), (std::vector<std::string>{"PitchBat", "Avg2000"}));
    EXPECT_EQ(BoardNames(report, HITS), (std::vector<std::string>{"Avg1999", "Avg2000", "Fielder"}));
    EXPECT_EQ(BoardNames(report, ERA), (std::vector<std::string>{"Era1000"}));
    EXPECT_EQ(BoardNames(report, WINS), (std::vector<std::string>{"Era1000", "Era999", "Ten", "Fielder"}));
    EXPECT_EQ(g_sortDescending, 1);
}

TEST_F(CareerLeadersReportTest, RowsValuesAndTheAsterisk) {
    WriteRetiredCareers(
        {{.last = "Young",
          .first = "Cy",
          .pitcher = true,
          .innings = 3000,
          .earnedRuns = 667,
          .wins = 300,
          .losses = 200},
         {.last = "Wolfeschlegelst", .first = "Maximilianusxyz", .atBats = 2000, .hits = 700}});
    AddActiveCareer(m_players, 1,
                    {.last = "Low",
                     .first = "Al",
                     .pitcher = true,
                     .innings = 1000,
                     .earnedRuns = 50,
                     .wins = 30,
                     .losses = 20});
    AddActiveCareer(m_players, 2, {.last = "Hitter", .atBats = 3000, .hits = 900});

    ASSERT_TRUE(WriteCareerLeadersReport());
    const std::string report = Report();
    EXPECT_EQ(BoardRows(report, ERA),
              (std::vector<std::string>{Pad("3   1)  Al Low *", 30) + "0.45   (  30-20)",
                                        Pad("3   2)  Cy Young", 30) + "2.00   (300-200)"}));
    EXPECT_EQ(BoardRows(report, WINS), (std::vector<std::string>{Pad("3   1)  Cy Young", 30) + "300-200",
                                                                 Pad("3   2)  Al Low *", 30) + "30-20"}));
    // A name wider than its column is not cut; the value follows it directly.
    EXPECT_EQ(BoardRows(report, AVERAGE),
              (std::vector<std::string>{"3   1)  Maximilianusxyz Wolfeschlegelst.350",
                                        Pad("3   2)  Joe Hitter *", 30) + ".300"}));
}

// Thirty position players without a total: the boards of the batting group take the first
// 25 in list order, the empty boards keep their heading, and every active row has " *".
TEST_F(CareerLeadersReportTest, TwentyFiveRowsAndEmptyBoards) {
    for (int id = 1; id <= 30; ++id)
        AddActiveCareer(m_players, id, {.last = "P" + std::string(id < 10 ? "0" : "") + std::to_string(id)});

    ASSERT_TRUE(WriteCareerLeadersReport());
    const std::string report = Report();
    const std::vector<std::string> rows = BoardRows(report, HITS);
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[0], Pad("3   1)  Joe P01 *", 30) + "   0");
    EXPECT_EQ(rows[8], Pad("3   9)  Joe P09 *", 30) + "   0");
    EXPECT_EQ(rows[9], Pad("3   10) Joe P10 *", 30) + "   0");
    EXPECT_EQ(rows[24], Pad("3   25) Joe P25 *", 30) + "   0");

    EXPECT_EQ(report.substr(0, report.find(HITS)),
              "2  Career Batting Leaders \n\n1     (* = still active)\n\n\n" + std::string(AVERAGE) + "\n\n");
    const std::string tail = Pad("3   25) Joe P25 *", 30) +
                             "   0\n\n~\n2  Career Pitching Leaders \n\n1     (* = still active)\n\n\n" +
                             ERA + "\n\n" + WINS + "\n";
    EXPECT_NE(report.find(tail), std::string::npos);
    const std::string end = "\n6  SHUTOUTS TOP 25\n\n6  SAVES TOP 25\n";
    EXPECT_EQ(report.substr(report.size() - end.size()), end);
}

// Equal totals keep the order the Shell sort leaves, and each board starts from the order of
// the board before it: the home runs (all equal) come out in the hits board's order.
TEST_F(CareerLeadersReportTest, TiesFollowTheOrderCarriedFromBoardToBoard) {
    WriteRetiredCareers(
        {{.last = "R1", .hits = 10, .stolenBases = 1}, {.last = "R2", .hits = 20, .stolenBases = 1}});
    AddActiveCareer(m_players, 1, {.last = "A3", .hits = 20, .stolenBases = 1});
    AddActiveCareer(m_players, 2, {.last = "A4", .hits = 10, .stolenBases = 1});
    AddActiveCareer(m_players, 3, {.last = "A5", .hits = 30, .stolenBases = 1});
    AddActiveCareer(m_players, 4, {.last = "A6", .hits = 20, .stolenBases = 1});

    ASSERT_TRUE(WriteCareerLeadersReport());
    const std::vector<std::string> order = {"A5", "R2", "A3", "A6", "A4", "R1"};
    EXPECT_EQ(BoardNames(Report(), HITS), order);
    for (const char* board : {"6  HOMERUNS TOP 25", "6  RBI TOP 25", "6  STOLEN BASES TOP 25"})
        EXPECT_EQ(BoardNames(Report(), board), order) << board;

    std::string golden = "2  Career Batting Leaders \n\n1     (* = still active)\n\n\n" +
                         std::string(AVERAGE) + "\n\n6  HITS TOP 25\n";
    const std::vector<std::pair<std::string, int>> hits = {{"A5 *", 30}, {"R2", 20},   {"A3 *", 20},
                                                           {"A6 *", 20}, {"A4 *", 10}, {"R1", 10}};
    for (std::size_t i = 0; i < hits.size(); ++i)
        golden += Pad("3   " + std::to_string(i + 1) + ")  Joe " + hits[i].first, 30) +
                  (hits[i].second < 100 ? "  " : " ") + std::to_string(hits[i].second) + "\n";
    EXPECT_EQ(Report().substr(0, golden.size()), golden);
}

TEST_F(CareerLeadersReportTest, RetiredFileCountsAndEmptySlots) {
    // A count far past the file gives the whole records it holds; a cut record is dropped.
    WriteRetiredCareers({{.last = "Old", .hits = 5}, {.last = "Older", .hits = 6}}, 1000000,
                        std::string(100, 'x'));
    AddActiveCareer(m_players, 3, {.last = "Now", .hits = 7});
    g_allPlayers[1]->SetLastName("Ghost"); // an empty slot never runs

    ASSERT_TRUE(WriteCareerLeadersReport());
    EXPECT_EQ(BoardNames(Report(), HITS), (std::vector<std::string>{"Now", "Older", "Old"}));
}

TEST_F(CareerLeadersReportTest, HostileNamesAreEscapedAndForgeNothing) {
    WriteRetiredCareers({{.last = "& Sons</i>", .first = "<i>O'Neil", .hits = 9},
                         {.last = "x\nNext",
                          .first = "\xA7"
                                   "1.htm$",
                          .hits = 8}});
    ASSERT_TRUE(WriteCareerLeadersReport());
    const std::vector<std::string> rows = BoardRows(Report(), HITS);
    EXPECT_EQ(rows, (std::vector<std::string>{Pad("3   1)  <i>O'Neil & Sons</i>", 30) + "   9",
                                              Pad("3   2)  1.htm$ xNext", 30) + "   8"}));

    const std::string page = ProgramPath("cleaders.htm");
    ASSERT_TRUE(ConvertTextReportToHtml(ReportFilePath(), page));
    const std::string html = m_folder.ReadFile("cleaders.htm");
    EXPECT_NE(html.find("\n   1)  &lt;i&gt;O'Neil &amp; Sons&lt;/i&gt;     9\n"), std::string::npos) << html;
    EXPECT_EQ(html.find("<i>"), std::string::npos);
}

TEST_F(CareerLeadersReportTest, AReportThatCannotBeWrittenIsReported) {
    CTempProgramFolder bare;
    // A file where the news folder belongs.
    bare.WriteFile("test.lg/news", "");
    CRecordingLeagueUi ui;
    EXPECT_FALSE(WriteCareerLeadersReport());
    // Told once, in the step's words: the file in the league folder, why, and what was undone.
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Could not save file :|news/report.txt (a file stands where "
                                                      "its folder belongs). The last report has been undone."});
}
