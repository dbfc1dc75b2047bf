// Loading the historical statistics database: year windows, the row normalisation, the end
// of a file, both layouts, the position texts and the id grouping.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "setup/StatsDatabase.h"
#include "support/LeagueFixtures.h"
#include "support/TempFolder.h"

namespace {
// Nothing is put between the folder and the name, so KORVANE_TEST_DATA_DIR has to end with its own
// separator.
std::string FixtureFolder(const char* name) { return std::string(KORVANE_TEST_DATA_DIR) + name + "/"; }

std::vector<std::string> Texts(const CCsvRowList& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetSize(); ++i)
        texts.push_back(list.GetAt(i)->m_text);
    return texts;
}

// Empties the global lists whatever the test left in them.
struct CDatabaseTest : ::testing::Test {
    // The lists are global and outlive a test. The destructor also runs when an ASSERT leaves the
    // test early, so no rows reach the next one.
    ~CDatabaseTest() override { ClearStatsDatabase(); }
    CTestLeague m_league;
};

const char* const BATTING_HEADER = "playerID,yearID,teamID,lgID,G,AB\n";
} // namespace

// For 1962 the normal load keeps 1932 to 1992, thirty years either way with both ends included.
// The rollover load keeps 1962 to 1992. The rows stand just inside and just outside these limits.
TEST_F(CDatabaseTest, YearWindowsOfBothLoaders) {
    CTempFolder folder;
    folder.WriteFile("master.csv", "playerID\nx\n");
    folder.WriteFile("batting.csv", std::string(BATTING_HEADER) +
                                        "a,1931,T,L,1,1\na,1932,T,L,1,1\na,1961,T,L,1,1\na,1962,T,L,1,1\n"
                                        "a,1992,T,L,1,1\na,1993,T,L,1,1\n");
    folder.WriteFile("pitching.csv", "p,1931,T\np,1932,T\np,1961,T\np,1962,T\np,1992,T\np,1993,T\n");

    LoadStatsDatabase(folder.Path(), 1962);
    std::vector<std::string> years;
    // A loaded row has "0," put in front, so "a,1932,T" becomes "0,a,1932,T" and the year starts
    // at character 4.
    for (const std::string& text : Texts(g_statsBattingRows))
        years.push_back(text.substr(4, 4));
    EXPECT_EQ(years, (std::vector<std::string>{"1932", "1961", "1962", "1992"}));
    EXPECT_EQ(g_statsPitchingRows.GetSize(), 4);

    LoadStatsDatabaseForRollover(folder.Path(), 1962);
    years.clear();
    for (const std::string& text : Texts(g_statsBattingRows))
        years.push_back(text.substr(4, 4));
    EXPECT_EQ(years, (std::vector<std::string>{"1962", "1992"}));
    EXPECT_EQ(g_statsPitchingRows.GetSize(), 2);
    // Loading again left only the second load's rows.
    EXPECT_EQ(g_statsMasterRows.GetSize(), 2);
}

TEST_F(CDatabaseTest, FieldingYearColumnFollowsTheDatabaseVersion) {
    CTempFolder folder;
    // Columns count from 0 in the normalised row "0,a,1962,1955,...", where the id is column 1.
    folder.WriteFile("master.csv", "x\n");
    // Year 1962 in column 2 (4.x), 1955 in column 3.
    folder.WriteFile("fielding.csv", "a,1962,1955,AL,OF,1,1,1,1,1\n");
    // Fielding rows are kept for the exact year only: with version 1, asking for 1955 drops the
    // 1962 row although it is just seven years away.
    for (const auto& [version, year, kept] :
         {std::tuple{1, 1962, 1}, {1, 1955, 0}, {0, 1962, 0}, {0, 1955, 1}}) {
        m_league->m_isHistoricImport = static_cast<uint8_t>(version);
        LoadStatsDatabase(folder.Path(), year);
        EXPECT_EQ(g_statsFieldingRows.GetSize(), kept) << "version " << version << ", year " << year;
    }
}

TEST_F(CDatabaseTest, FixtureFolderWithHeadersCrlfAndAnEmptyLine) {
    LoadStatsDatabase(FixtureFolder("stats4x"), 1955);
    // master.csv (CRLF) keeps its header and loses its line ends.
    ASSERT_EQ(g_statsMasterRows.GetSize(), 7);
    // Master rows are stored as read, without the "0," that batting rows get, so their text still
    // starts with the id.
    EXPECT_EQ(g_statsMasterRows.GetAt(0)->m_text.substr(0, 8), "playerID");
    EXPECT_EQ(g_statsMasterRows.GetAt(1)->m_text, "doejo01,DOE,john,L,R,4,12,1930,1953");
    // batting.csv: the header and the 1924 row dropped, nothing after the empty line.
    const std::vector<std::string> batting = Texts(g_statsBattingRows);
    ASSERT_EQ(batting.size(), 11u);
    // 1925 is 1955 - 30, the oldest year the window lets in.
    EXPECT_EQ(batting.front().substr(0, 17), "0,oldtiwa01,1925,");
    // This id stands behind the empty line in batting.csv, so finding it would mean that reading
    // went on past that line.
    for (const std::string& text : batting)
        EXPECT_EQ(text.find("ghostgh01"), std::string::npos);
    EXPECT_EQ(g_statsPitchingRows.GetSize(), 3);
    // Fielding rows of 1955 only.
    EXPECT_EQ(g_statsFieldingRows.GetSize(), 7);

    // The grouping finds a player's rows in file order, whatever the case of the id.
    const std::vector<int>& rows = g_statsBattingRows.RowsOf("DoeJo01");
    // The size has to be certain before rows[4] is read, hence ASSERT and not EXPECT.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_LT(rows[0], rows[4]);
    EXPECT_EQ(g_statsMasterRows.RowsOf("doejo01"), std::vector<int>{1});
    EXPECT_TRUE(g_statsBattingRows.RowsOf("nobody").empty());

    // The flag has to change before the load, because the loader uses it to choose the fielding
    // year column.
    m_league->m_isHistoricImport = 0;
    LoadStatsDatabase(FixtureFolder("stats3x"), 1955);
    EXPECT_EQ(g_statsBattingRows.GetSize(), 3);
    EXPECT_EQ(g_statsFieldingRows.GetSize(), 2);
}

TEST_F(CDatabaseTest, MissingFilesGiveEmptyListsAndLongLinesEndAFile) {
    CTempFolder folder;
    // The overlong line ends the reading: neither it nor the "c" behind it is stored, while the
    // rows before it stay.
    folder.WriteFile("master.csv", "a\nb\n" + std::string(70000, 'x') + "\nc\n");
    // batting.csv does not exist in this folder, so this row goes away only if the load empties
    // the list even for a missing file.
    g_statsBattingRows.Add("left from an earlier import");
    LoadStatsDatabase(folder.Path(), 1962);
    EXPECT_EQ(Texts(g_statsMasterRows), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(g_statsBattingRows.GetSize(), 0);
    EXPECT_EQ(g_statsPitchingRows.GetSize(), 0);
    EXPECT_EQ(g_statsFieldingRows.GetSize(), 0);
}

// The header lines of the two layouts tell them apart where their columns differ; files whose
// layouts are one, missing files and header lines of neither layout tell nothing.
TEST_F(CDatabaseTest, TheHeaderLineTellsTheLayoutOfAFile) {
    const struct {
        std::string path;
        EStatsLayout layout;
    } cases[] = {
        {FixtureFolder("stats4x") + "batting.csv", EStatsLayout::Version4},
        {FixtureFolder("stats3x") + "batting.csv", EStatsLayout::Version3},
        {FixtureFolder("stats4x") + "fielding.csv", EStatsLayout::Version4},
        {FixtureFolder("stats3x") + "fielding.csv", EStatsLayout::Version3},
        {FixtureFolder("stats4x") + "teams.csv", EStatsLayout::Version4},
        {FixtureFolder("stats3x") + "teams.csv", EStatsLayout::Version3},
        {FixtureFolder("stats4x") + "master.csv", EStatsLayout::Unknown},
        {FixtureFolder("stats3x") + "pitching.csv", EStatsLayout::Unknown},
        {FixtureFolder("stats4x") + "none.csv", EStatsLayout::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatsFileLayout(c.path), c.layout) << c.path;

    CTempFolder folder;
    // In this header the year follows the player id directly and the team comes next, which
    // matches neither batting layout.
    folder.WriteFile("batting.csv", BATTING_HEADER);
    // Quotes, blanks around a comma and the CRLF must not hide the column names. The position
    // standing before the year is what marks version 3 here.
    folder.WriteFile("fielding.csv", "\"playerID\", \"pos\" ,yearID\r\n");
    folder.WriteFile("teams.csv", "");
    EXPECT_EQ(StatsFileLayout(folder / "batting.csv"), EStatsLayout::Unknown);
    EXPECT_EQ(StatsFileLayout(folder / "fielding.csv"), EStatsLayout::Version3);
    EXPECT_EQ(StatsFileLayout(folder / "teams.csv"), EStatsLayout::Unknown);
}

// A row that already starts with a number such as 0 or 12 stays as it is. Others get "0," in
// front, including an empty row, an empty first field and "00".
TEST(StatsRows, NormalisationPutsTheIdIntoColumnOne) {
    struct {
        const char* raw;
        const char* normalised;
    } cases[] = {
        {"0,doejo01,1955", "0,doejo01,1955"},
        {"12,doejo01,1955", "12,doejo01,1955"},
        {"doejo01,1955", "0,doejo01,1955"},
        {",doejo01", "0,,doejo01"},
        {"00,x", "0,00,x"},
        {"", "0,"},
    };
    for (const auto& c : cases) {
        // The row is normalised in place, so each case works on a copy.
        std::string text = c.raw;
        NormalizeStatsRow(text);
        EXPECT_EQ(text, c.normalised) << c.raw;
    }
}

TEST(StatsRows, RowFieldsReadAsWithACommaAppended) {
    for (const std::string row : {"0,doejo01,1955", "a,,\"b\",\"\"", "\"x\"", "", ",", "\"", "0,\"12\",3,"}) {
        // The rows have at most four fields, so columns up to 5 also compare what both readers
        // return beyond the end of a row.
        for (int column = 0; column < 6; ++column) {
            EXPECT_EQ(GetRowField(row, column), GetCsvField(column, row + ",")) << row << " " << column;
            EXPECT_EQ(GetRowNumber(row, column), ParseIntLikeAtoi(GetCsvField(column, row + ",")));
        }
    }
}

// The first parser takes full texts and single characters, the second only single characters: "1B"
// gives 3 and 0, "1" gives 3 from both. Unknown texts and lower case give 0, as does "DH",
// although "D" is 10.
TEST(StatsRows, PositionTexts) {
    struct {
        const char* text;
        int fielding, letter;
    } cases[] = {
        {"C", 2, 2},  {"1B", 3, 0}, {"2B", 4, 0}, {"3B", 5, 0}, {"SS", 6, 0}, {"LF", 7, 0},
        {"CF", 8, 0}, {"RF", 9, 0}, {"P", 1, 1},  {"OF", 8, 0}, {"O", 8, 8},  {"1", 3, 3},
        {"2", 4, 4},  {"3", 5, 5},  {"S", 6, 6},  {"L", 7, 7},  {"R", 9, 9},  {"D", 10, 10},
        {"DH", 0, 0}, {"c", 0, 0},  {"of", 0, 0}, {"", 0, 0},   {"X", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseDatabasePosition(c.text), c.fielding) << c.text;
        EXPECT_EQ(ParseDatabasePositionLetter(c.text), c.letter) << c.text;
    }
}

TEST(StatsRows, OwningListsEmptyAsOne) {
    CCsvIdRowList ids;
    ids.Add("doejo01", 3);
    ids.Add(std::make_unique<CCsvIdRow>());
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_EQ(ids.GetAt(0)->m_teamNumber, 3);
    EXPECT_EQ(ids.GetAt(1)->m_playerId, "");
    // An index past the end gives a null pointer instead of failing, so callers can test the
    // result.
    EXPECT_EQ(ids.GetAt(2), nullptr);
    DeleteAllObjects(ids);
    EXPECT_TRUE(ids.IsEmpty());

    // A list changed after a lookup groups its rows again.
    CCsvRowList rows;
    rows.Add("0,a,1");
    EXPECT_EQ(rows.RowsOf("A").size(), 1u);
    // The lookup above has already grouped the rows. If Add left that grouping in place, the next
    // lookup would still return only row 0.
    rows.Add("0,A,2");
    EXPECT_EQ(rows.RowsOf("a"), (std::vector<int>{0, 1}));
}
