// The injury table read from injury.txt.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "league/InjuryTable.h"
#include "support/TempFolder.h"

namespace {

// Feeds small texts to the injury.txt reader and inspects the global table g_injuryTypes it fills.
// A test hands its text to Read, which writes the file into a temporary program folder and parses
// it, so a later Read in the same test replaces the earlier table. The parser skips a heading
// line, turns comma-ended fields into a type and numbers the types from 1. The tests cover field
// conversion, the end of the table, line endings, size limits and lookup by number.
class InjuryTableTest : public ::testing::Test {
protected:
    // The table is global and outlives the fixture, so it is emptied here to keep one test's types
    // out of the next.
    void TearDown() override { DeleteAllObjects(g_injuryTypes); }

    void Read(const std::string& text) {
        m_folder.WriteFile("injury.txt", text);
        ReadInjuryTypes();
    }

    CTempProgramFolder m_folder;
};

// A line of the file and the fields it must yield. Situations that the line does not give are
// expected as 0.
struct TypeCase {
    std::string line;
    std::string name;
    int loss, minDays, maxDays;
    std::array<int, 5> situations;
};

// An empty field keeps its place as 0, so "6,,8," fills situations 0 and 2. Text without digits
// gives 0, "7x" gives 7 and a number too large for an int stops at INT_MAX. Names are cut to 50
// characters and situations past the fifth are dropped. "Knee" has no comma, so it has no finished
// field, yet it still makes a type with an empty name.
TEST_F(InjuryTableTest, TypeLinesGiveTheirFields) {
    const TypeCase cases[] = {
        {"Sprain,20,2,14,6,8,", "Sprain", 20, 2, 14, {6, 8, 0, 0, 0}},
        // The text after the last comma is not a field.
        {"Sprain,20,2,14,6,8", "Sprain", 20, 2, 14, {6, 0, 0, 0, 0}},
        {"Bruise,0,1,3,", "Bruise", 0, 1, 3, {0, 0, 0, 0, 0}},
        {"Strain,5,1,9,6,,8,,,", "Strain", 5, 1, 9, {6, 0, 8, 0, 0}},
        {"Torn Muscle,10,20,60,1,2,3,4,5,6,7,", "Torn Muscle", 10, 20, 60, {1, 2, 3, 4, 5}},
        // A comma inside quotes still ends the field.
        {"\"Broken Finger, left\",30,", "Broken Finger", 0, 30, 0, {0, 0, 0, 0, 0}},
        {"\"Concussion\",abc,-5,99999999999,7x,", "Concussion", 0, -5, INT_MAX, {7, 0, 0, 0, 0}},
        {"\"\",1,2,3,", "", 1, 2, 3, {0, 0, 0, 0, 0}},
        {"Knee", "", 0, 0, 0, {0, 0, 0, 0, 0}},
        {std::string(51, 'A') + ",1,", std::string(50, 'A'), 1, 0, 0, {0, 0, 0, 0, 0}},
    };
    for (const TypeCase& c : cases) {
        const std::string& line = c.line;
        Read("Name,Loss,Min,Max,Situations\n" + line + "\n");
        // Exactly one type on every pass also shows that reading does not add to the table left by
        // the previous case.
        ASSERT_EQ(g_injuryTypes.size(), 1u) << line;
        const CInjuryType& type = *g_injuryTypes[0];
        EXPECT_EQ(type.GetName(), c.name) << line;
        EXPECT_EQ(type.m_effectivenessLoss, c.loss) << line;
        EXPECT_EQ(type.m_minDays, c.minDays) << line;
        EXPECT_EQ(type.m_maxDays, c.maxDays) << line;
        EXPECT_EQ(std::to_array(type.m_situations), c.situations) << line;
        EXPECT_EQ(type.m_id, 1);
    }
}

// C stands after the blank line and is never reached. A line that starts with a comma ends the
// table in the same way, whereas a quoted empty name does not.
TEST_F(InjuryTableTest, TableEndsAtTheFirstEmptyLineOrComma) {
    Read("heading\nA,1,1,2,\nB,2,1,2,\n\nC,3,1,2,\n");
    ASSERT_EQ(g_injuryTypes.size(), 2u);
    EXPECT_EQ(g_injuryTypes[1]->GetName(), "B");
    EXPECT_EQ(g_injuryTypes[1]->m_id, 2);

    Read("heading\nA,1,1,2,\n,\nB,2,1,2,\n");
    EXPECT_EQ(g_injuryTypes.size(), 1u);

    // With nothing after the heading, or a blank line straight after it, the table is empty rather
    // than an error.
    for (const char* text : {"", "heading only", "heading\n", "heading\n\nA,1,1,2,\n"}) {
        Read(text);
        EXPECT_TRUE(g_injuryTypes.empty()) << text;
    }
}

TEST_F(InjuryTableTest, LastLineWithoutNewlineAndCrlfReadLikeLf) {
    const std::string lf = "heading\nSprain,20,2,14,6,8,\nFracture,0,30,90,1,3,";
    Read(lf);
    ASSERT_EQ(g_injuryTypes.size(), 2u);
    EXPECT_EQ(g_injuryTypes[1]->GetName(), "Fracture");
    // The 3 is ended by the comma at the very end of the file, so it counts although no newline
    // follows.
    EXPECT_EQ(g_injuryTypes[1]->m_situations[1], 3);

    // Numbers are copied out because the second Read replaces the types they come from. The nine
    // are the loss, both day limits, five situations and the id.
    std::vector<std::array<int, 9>> lfTable;
    for (const auto& type : g_injuryTypes)
        lfTable.push_back({type->m_effectivenessLoss, type->m_minDays, type->m_maxDays, type->m_situations[0],
                           type->m_situations[1], type->m_situations[2], type->m_situations[3],
                           type->m_situations[4], type->m_id});

    Read("heading\r\nSprain,20,2,14,6,8,\r\nFracture,0,30,90,1,3,\r\n");
    ASSERT_EQ(g_injuryTypes.size(), 2u);
    for (std::size_t i = 0; i < g_injuryTypes.size(); ++i) {
        const CInjuryType& type = *g_injuryTypes[i];
        EXPECT_EQ(type.GetName(), i == 0 ? "Sprain" : "Fracture");
        EXPECT_EQ((std::array<int, 9>{type.m_effectivenessLoss, type.m_minDays, type.m_maxDays,
                                      type.m_situations[0], type.m_situations[1], type.m_situations[2],
                                      type.m_situations[3], type.m_situations[4], type.m_id}),
                  lfTable[i]);
    }
}

// The first piece takes 60 + 1 + 138 = 199 bytes, and its 138 y's have no comma behind them, so
// the loss stays 0. The remaining 102 y's start the next piece, become a name cut to 50
// characters, and are followed by the loss of 5.
TEST_F(InjuryTableTest, LongLinesAndHugeFilesStayBounded) {
    // A line over 199 bytes continues as the next line; nothing reads past either.
    Read("heading\n" + std::string(60, 'x') + "," + std::string(240, 'y') + ",5,\nSprain,1,2,3,\n");
    ASSERT_EQ(g_injuryTypes.size(), 3u);
    EXPECT_EQ(g_injuryTypes[0]->GetName(), std::string(50, 'x'));
    EXPECT_EQ(g_injuryTypes[0]->m_effectivenessLoss, 0);
    EXPECT_EQ(g_injuryTypes[1]->GetName(), std::string(50, 'y'));
    EXPECT_EQ(g_injuryTypes[1]->m_effectivenessLoss, 5);
    EXPECT_EQ(g_injuryTypes[2]->GetName(), "Sprain");

    std::string text = "heading\n";
    for (int i = 0; i < INJURY_TYPE_MAX + 100; ++i)
        text += "T,1,1,2,6,\n";
    Read(text);
    // The 100 surplus lines are ignored, and the last type kept has the highest id.
    ASSERT_EQ(g_injuryTypes.size(), static_cast<std::size_t>(INJURY_TYPE_MAX));
    EXPECT_EQ(g_injuryTypes.back()->m_id, INJURY_TYPE_MAX);
}

TEST_F(InjuryTableTest, NamesOnlyForNumbersInTheTable) {
    Read("heading\nSprain,20,2,14,\nFracture,0,30,90,\n");
    EXPECT_EQ(GetInjuryTypeName(1), "Sprain");
    EXPECT_EQ(GetInjuryTypeName(2), "Fracture");
    // Numbers start at 1, so 0 is already outside and 3 is one past the two types. INT_MIN would
    // overflow if 1 were subtracted before the range check.
    for (int type : {0, -1, 3, 32767, INT_MIN})
        EXPECT_EQ(GetInjuryTypeName(type), "") << type;

    // Reading again replaces the table; a missing file empties it.
    std::remove((m_folder / "injury.txt").c_str());
    // Called directly, since Read would first write the file again.
    ReadInjuryTypes();
    EXPECT_TRUE(g_injuryTypes.empty());
    EXPECT_EQ(GetInjuryTypeName(1), "");
}

} // namespace
