// The text tables: every word in code order, the fallbacks, and the ordinal suffix.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "league/texttables.h"

namespace {
// One lookup function with the words it must give: code first gives words[0], the next code
// words[1], and so on without gaps. Codes on either side of that run must give fallback, which is
// empty, a space or "*" depending on the table.
struct CTableCase {
    const char* name;
    std::string (*table)(int);
    int first;
    std::vector<std::string> words;
    std::string fallback;
};

// The words are compared exactly, so the trailing space in "P " and the capitals of "BRILLIANT",
// "HUGE" and the months are part of what is checked.
TEST(TextTablesTest, WordsInCodeOrderAndFallbacks) {
    const std::vector<CTableCase> tables = {
        {"PositionAbbrev",
         PositionAbbrev,
         1,
         {"P ", "C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"},
         ""},
        {"PositionName",
         PositionName,
         1,
         {"Pitcher", "Catcher", "First Base", "Second Base", "Third Base", "Shortstop", "Leftfield",
          "Centerfield", "Rightfield", "Designated Hitter", "Pinch Hitter", "Pinch Runner"},
         " "},
        {"WeekdayName",
         WeekdayName,
         1,
         {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"},
         ""},
        {"MonthName",
         MonthName,
         1,
         {"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER", "OCTOBER",
          "NOVEMBER", "DECEMBER"},
         ""},
        {"PitcherRoleAbbrev", PitcherRoleAbbrev, 1, {"SP", "MR", "CL"}, ""},
        {"PitcherRoleName", PitcherRoleName, 1, {"Starter", "Middle Reliever", "Closer"}, ""},
        {"GradeLetter", GradeLetter, 1, {"E", "D", "C", "B", "A"}, "*"},
        {"RatingWord5", RatingWord5, 1, {"Poor", "Fair", "Average", "Good", "Brilliant"}, " "},
        {"RatingWord10",
         RatingWord10,
         1,
         {"Terrible", "Very Poor", "Weak", "Fair", "Average", "Above Average", "Good", "Very Good",
          "Excellent", "BRILLIANT"},
         " "},
        {"SizeWord",
         SizeWord,
         1,
         {"Almost Nonexisting", "Tiny", "Small", "Below Average", "Average", "Slightly Above Average", "Good",
          "Big", "Really Big", "HUGE"},
         ""},
        {"QualityWord",
         QualityWord,
         1,
         {"Extremely Poor", "Poor", "Fair", "Average", "Good", "Very Good", "GREAT"},
         ""},
        {"CoachTypeName",
         CoachTypeName,
         1,
         {"Hitting Coach", "Pitching Coach", "Scout", "Minors Manager"},
         ""},
        {"CoachMotivationText",
         CoachMotivationText,
         1,
         {"Just wants to work.", "Greed, wants $$!", "Wants to win.", "Wants a challenge."},
         ""},
        {"DepthChartSlotName",
         DepthChartSlotName,
         2,
         {"Catcher", "First Base", "Second Base", "Third Base", "Shortstop", "Leftfield", "Centerfield",
          "Rightfield", " ", "Starting Pitcher", "Bullpen", "Closer"},
         " "},
    };
    for (const CTableCase& t : tables) {
        SCOPED_TRACE(t.name);
        // DepthChartSlotName starts at 2, so "Catcher" is code 2 and "Closer" code 13. Its code 10
        // is a word of the table that happens to equal the fallback.
        for (std::size_t i = 0; i < t.words.size(); ++i)
            EXPECT_EQ(t.table(t.first + static_cast<int>(i)), t.words[i]) << "code " << t.first + i;
        // The last code that has a word: 1 + 12 - 1 = 12 for PositionAbbrev.
        const int last = t.first + static_cast<int>(t.words.size()) - 1;
        // Both neighbours of the run catch a bound that is off by one, and the ends of int catch a
        // range check that overflows. For tables starting at 1, first - 1 and 0 are the same code.
        for (int code : {t.first - 1, last + 1, 0, -1, 100, INT_MIN, INT_MAX}) {
            // The fixed codes 0, -1 and 100 lie outside the present tables; the condition keeps
            // the list valid for a table that comes to include one of them.
            if (code < t.first || code > last) {
                EXPECT_EQ(t.table(code), t.fallback) << "code " << code;
            }
        }
    }
}

// The match is exact: lower-case letters give the empty text, and so does 'B', although the word
// for 'S' is "Both".
TEST(TextTablesTest, HandednessTakesTheStoredLetter) {
    EXPECT_EQ(HandednessName('L'), "Left");
    EXPECT_EQ(HandednessName('R'), "Right");
    EXPECT_EQ(HandednessName('S'), "Both");
    // The zero character and a byte above 127, negative where char is signed, must also fall
    // through to the empty text. The message prints the number because such characters may not be
    // readable.
    for (char other : {'l', 'r', 's', 'B', '\0', '\xA7'})
        EXPECT_EQ(HandednessName(other), "") << int(other);
}

TEST(TextTablesTest, OrdinalSuffixTreatsOnlyTenToNineteenAsTeens) {
    // 11, 12 and 13 end in 1, 2 and 3 but take "th", while 21, 22 and 23 go by their last digit
    // again. 0 and -1 take "th" as well.
    const std::vector<std::pair<int, const char*>> cases = {
        {1, "st"},   {2, "nd"},   {3, "rd"},   {4, "th"},  {11, "th"}, {12, "th"},
        {13, "th"},  {19, "th"},  {21, "st"},  {22, "nd"}, {23, "rd"}, {101, "st"},
        {111, "st"}, {112, "nd"}, {113, "rd"}, {0, "th"},  {-1, "th"},
    };
    for (const auto& [n, suffix] : cases)
        EXPECT_EQ(OrdinalSuffix(n), suffix) << n;
}
} // namespace
