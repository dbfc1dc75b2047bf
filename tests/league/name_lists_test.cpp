// The weighted name lists: loading names.dat and fnames.dat, and the weighted pick.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "common/randomscript.h"
#include "league/NameLists.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"

namespace {

// Checks how weighted name lists are read from names.dat and fnames.dat and how a name is drawn
// from them. Loading fills a global list and its total weight; a pick draws a number from 1 to
// that total and walks the list until the running sum of weights reaches it. Tests script the draw
// to fix which entry must come out, or seed the generator when the result has to hold for many
// draws. The lists and the random script are global, so the fixture clears them after each test.
class NameListTest : public ::testing::Test {
protected:
    void TearDown() override {
        DeleteAllObjects(g_lastNames);
        DeleteAllObjects(g_firstNames);
        randomtest::Reset();
    }

    // Writes names.dat and loads it.
    void LoadLast(const std::string& text) {
        m_folder.WriteFile("names.dat", text);
        DeleteAllObjects(g_lastNames);
        LoadLastNames();
    }

    std::vector<std::string> LastNames() const {
        std::vector<std::string> names;
        for (const auto& entry : g_lastNames)
            names.push_back(entry->Name());
        return names;
    }

    std::vector<int> LastWeights() const {
        std::vector<int> weights;
        for (const auto& entry : g_lastNames)
            weights.push_back(entry->m_weight);
        return weights;
    }

    CTempProgramFolder m_folder;
};

// The running sums are 1, 1 and 3: a draw of 1 stops at Alpha, while 2 and 3 pass Beta, which adds
// nothing, and stop at Gamma. The requested range shows that a pick makes one draw over the total
// weight.
TEST_F(NameListTest, PickFollowsTheRunningSumAndSkipsWeightZero) {
    LoadLast("Alpha 1\nBeta 0\nGamma 2\n#\n");
    ASSERT_EQ(g_lastNamesTotalWeight, 3);

    const struct {
        int r;
        const char* expected;
    } cases[] = {{1, "Alpha"}, {2, "Gamma"}, {3, "Gamma"}};
    for (const auto& c : cases) {
        randomtest::ScriptResults({c.r});
        EXPECT_EQ(PickLastName(), c.expected) << "r = " << c.r;
        EXPECT_EQ(randomtest::TakeRequestedRanges(), std::vector<int>{3});
    }
}

TEST_F(NameListTest, SingleEntryOfWeightOneIsAlwaysPicked) {
    LoadLast("Solo 1\n#\n");
    randomtest::Seed(7);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(PickLastName(), "Solo");
}

// A hash followed by anything else is an ordinary entry, so "# 3" is a name of weight 3. Baker
// comes after the bare hash and is not read: 4 + 2 + 3 = 9.
TEST_F(NameListTest, ListEndsAtALineThatIsExactlyHash) {
    LoadLast("Adams 4\n#x 2\n# 3\n#\nBaker 9\n");
    EXPECT_EQ(LastNames(), (std::vector<std::string>{"Adams", "#x", "#"}));
    EXPECT_EQ(LastWeights(), (std::vector<int>{4, 2, 3}));
    EXPECT_EQ(g_lastNamesTotalWeight, 9);
}

TEST_F(NameListTest, FileWithoutHashEndsAtItsEnd) {
    LoadLast("Adams 4\nBaker 5");
    EXPECT_EQ(LastNames(), (std::vector<std::string>{"Adams", "Baker"}));
    EXPECT_EQ(g_lastNamesTotalWeight, 9);
}

TEST_F(NameListTest, NamesAreCutTo15AndLowerCasedFromTheSecondLetter) {
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        {"Abcdefghijklmno 1", "Abcdefghijklmno"},  // 15 characters, whole
        {"Abcdefghijklmnop 1", "Abcdefghijklmno"}, // 16 characters, cut
        {"MCDONALD 1", "Mcdonald"},
        {"McDonald 1", "Mcdonald"},
        {"o'BRIEN 1", "o'brien"},
        {"JOS\xC9 1", "Jos\xC9"}, // Latin-1 capitals stay as written
        {"\xC9MILE 1", "\xC9mile"},
        {"Van Dyke 1", "Van"}, // a second word is no part of the name
    };
    for (const auto& c : cases) {
        LoadLast(std::string(c.line) + "\n");
        ASSERT_EQ(g_lastNames.size(), 1u) << c.line;
        EXPECT_EQ(g_lastNames[0]->Name(), c.expected) << c.line;
    }

    LoadLast("Abcdefghijklmnop 1\n");
    // A full name fills all 15 bytes and leaves no room for a terminator, so the length has to be
    // given here.
    EXPECT_EQ(std::string(g_lastNames[0]->m_name, 15), "Abcdefghijklmno"); // no terminator
    randomtest::ScriptResults({1});
    EXPECT_EQ(PickLastName(), "Abcdefghijklmno");
}

// Carter stands after the hash to catch a carriage return left on that line: it would no longer be
// a bare hash, and the total would come to 15 instead of 9.
TEST_F(NameListTest, CrlfFileEqualsItsLfTwin) {
    LoadLast("Adams 4\nBaker 5\n#\nCarter 6\n");
    const std::vector<std::string> lfNames = LastNames();
    const std::vector<int> lfWeights = LastWeights();

    LoadLast("Adams 4\r\nBaker 5\r\n#\r\nCarter 6\r\n");
    EXPECT_EQ(LastNames(), lfNames);
    EXPECT_EQ(LastWeights(), lfWeights);
    EXPECT_EQ(g_lastNamesTotalWeight, 9);
}

// A negative weight is stored as 0. Taken as -5 it would bring the total to 0; instead the running
// sums are 2, 2 and 5, so draws 3 to 5 give Baker.
TEST_F(NameListTest, NegativeWeightCountsZeroAndIsNeverPicked) {
    LoadLast("Adams 2\nNegative -5\nBaker 3\n");
    EXPECT_EQ(LastWeights(), (std::vector<int>{2, 0, 3}));
    ASSERT_EQ(g_lastNamesTotalWeight, 5);
    for (int r = 1; r <= 5; ++r) {
        randomtest::ScriptResults({r});
        EXPECT_EQ(PickLastName(), r <= 2 ? "Adams" : "Baker") << "r = " << r;
    }
}

TEST_F(NameListTest, MalformedLinesGiveEntriesThatAreNeverPicked) {
    const std::string longLine = std::string(250, 'A') + " 5";
    LoadLast("\n"            // empty line
             "Smith\n"       // no blank: no name, weight 0
             "123\n"         // no blank, although digits
             "Jones abc\n"   // no digits
             "Brown 12abc\n" // digits up to the first non-digit
             "Gr\x01\x7f"
             "ay\xA7 4\n" // control bytes and the link marker go
             "\tTab 3\n" +
             longLine + "\n");
    const std::vector<std::string> names = LastNames();
    const std::vector<int> weights = LastWeights();
    // Seven lines come before the over-long one, which must give at least two pieces; how many
    // more there are is left open.
    ASSERT_GE(names.size(), 9u);
    EXPECT_EQ(names[0], "");
    EXPECT_EQ(weights[0], 0);
    EXPECT_EQ(names[1], "");
    EXPECT_EQ(weights[1], 0);
    EXPECT_EQ(names[2], "");
    EXPECT_EQ(weights[2], 0);
    EXPECT_EQ(names[3], "Jones");
    EXPECT_EQ(weights[3], 0);
    EXPECT_EQ(names[4], "Brown");
    EXPECT_EQ(weights[4], 12);
    EXPECT_EQ(names[5], "Gr\x7f"
                        "ay");
    EXPECT_EQ(weights[5], 4);
    EXPECT_EQ(names[6], "Tab");
    for (const std::string& name : names) {
        EXPECT_LE(name.size(), 15u);
        for (char c : name) {
            EXPECT_GE(static_cast<unsigned char>(c), 32) << name;
            EXPECT_NE(static_cast<unsigned char>(c), 0xA7) << name;
        }
    }
    // The over-long line arrives in pieces; none of them breaks the list.
    randomtest::Seed(3);
    for (int i = 0; i < 200; ++i)
        EXPECT_NE(PickLastName(), "");
}

// The first weight is too large for an int and is held at INT_MAX, and the total stops there too
// instead of overflowing. The highest draw equals the first running sum, so Big is picked and the
// later entries cannot be reached.
TEST_F(NameListTest, HugeWeightsSaturateTheTotal) {
    LoadLast("Big 99999999999\nBigger 2147483647\nSmall 1\n");
    EXPECT_EQ(LastWeights(), (std::vector<int>{INT_MAX, INT_MAX, 1}));
    EXPECT_EQ(g_lastNamesTotalWeight, INT32_MAX);
    randomtest::ScriptResults({INT32_MAX});
    EXPECT_EQ(PickLastName(), "Big");
}

TEST_F(NameListTest, MissingOrEmptyFileGivesEmptyNames) {
    CRecordingLeagueUi ui;
    g_lastNamesTotalWeight = 12;
    LoadLastNames(); // no names.dat
    EXPECT_TRUE(ui.Events().empty());
    EXPECT_TRUE(g_lastNames.empty());
    EXPECT_EQ(g_lastNamesTotalWeight, 0);
    EXPECT_EQ(PickLastName(), "");

    LoadLast("");
    EXPECT_TRUE(g_lastNames.empty());
    EXPECT_EQ(PickLastName(), "");

    // All weights 0: even a draw of 0 (RandomInt(0) at its top raw value) picks nothing.
    LoadLast("Zero 0\nNought 0\n");
    // A draw of 0 equals the running sum at the first entry, so a plain comparison of the two
    // would wrongly return Zero.
    randomtest::ScriptRaw({32767, 0});
    EXPECT_EQ(PickLastName(), "");
    EXPECT_EQ(PickLastName(), "");
}

// John covers draws 1 to 3 and Mary covers 4. names.dat is present as well, to show that loading
// the first names leaves the last names alone.
TEST_F(NameListTest, FirstNamesComeFromFnamesDat) {
    m_folder.WriteFile("fnames.dat", "JOHN 3\nMary 1\n#\n");
    m_folder.WriteFile("names.dat", "Smith 1\n");
    LoadFirstNames();
    ASSERT_EQ(g_firstNames.size(), 2u);
    EXPECT_EQ(g_firstNamesTotalWeight, 4);
    randomtest::ScriptResults({4});
    EXPECT_EQ(PickFirstName(), "Mary");
    randomtest::ScriptResults({3});
    EXPECT_EQ(PickFirstName(), "John");
    EXPECT_TRUE(g_lastNames.empty());
}

TEST(DaysInMonth, NoLeapYears) {
    const int expected[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(DaysInMonth(month), expected[month - 1]) << month;
}

} // namespace
