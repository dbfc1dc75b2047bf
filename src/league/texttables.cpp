// Words for the codes stored in the records, and the English ordinal suffix.
#include "league/texttables.h"

#include <array>
#include <cstddef>

namespace {
// The word of code first..first + N - 1, or the table's fallback for any other code.
template <std::size_t N>
std::string Lookup(const std::array<const char*, N>& words, int first, int code, const char* fallback) {
    // Widening to long long before the subtraction keeps codes near the bottom of the int range
    // from overflowing: INT_MIN minus 1 does not fit an int, but here it is simply a negative
    // index that the next test rejects.
    const long long index = static_cast<long long>(code) - first;
    // Codes on both sides of the table end here, so a damaged or unset record code never reads
    // outside the array. With first 1 and 12 words, code 0 gives index -1 and code 13 gives index
    // 12, and both return the fallback.
    if (index < 0 || index >= static_cast<long long>(N))
        return fallback;
    return words[static_cast<std::size_t>(index)];
}

// The one-letter positions carry a trailing space, so every entry is two characters wide. The
// order is the stored position code, starting at 1, and POSITION_NAMES has to keep the same order.
constexpr std::array<const char*, 12> POSITION_ABBREVS = {"P ", "C ", "1B", "2B", "3B", "SS",
                                                          "LF", "CF", "RF", "DH", "PH", "PR"};
constexpr std::array<const char*, 12> POSITION_NAMES = {
    "Pitcher",   "Catcher",     "First Base", "Second Base",       "Third Base",   "Shortstop",
    "Leftfield", "Centerfield", "Rightfield", "Designated Hitter", "Pinch Hitter", "Pinch Runner"};
constexpr std::array<const char*, 7> WEEKDAY_NAMES = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                      "Friday", "Saturday", "Sunday"};
constexpr std::array<const char*, 12> MONTH_NAMES = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                                     "MAY",       "JUNE",     "JULY",     "AUGUST",
                                                     "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
constexpr std::array<const char*, 3> PITCHER_ROLE_ABBREVS = {"SP", "MR", "CL"};
constexpr std::array<const char*, 3> PITCHER_ROLE_NAMES = {"Starter", "Middle Reliever", "Closer"};
// Grades rise with the code: 1 is "E" and 5 is "A". Reversing the array to read A to E would turn
// the best grade into the worst.
constexpr std::array<const char*, 5> GRADE_LETTERS = {"E", "D", "C", "B", "A"};
constexpr std::array<const char*, 5> RATING_WORDS_5 = {"Poor", "Fair", "Average", "Good", "Brilliant"};
constexpr std::array<const char*, 10> RATING_WORDS_10 = {"Terrible",  "Very Poor",     "Weak", "Fair",
                                                         "Average",   "Above Average", "Good", "Very Good",
                                                         "Excellent", "BRILLIANT"};
constexpr std::array<const char*, 10> SIZE_WORDS = {
    "Almost Nonexisting",     "Tiny", "Small", "Below Average", "Average",
    "Slightly Above Average", "Good", "Big",   "Really Big",    "HUGE"};
constexpr std::array<const char*, 7> QUALITY_WORDS = {"Extremely Poor", "Poor",      "Fair", "Average",
                                                      "Good",           "Very Good", "GREAT"};
constexpr std::array<const char*, 4> COACH_TYPE_NAMES = {"Hitting Coach", "Pitching Coach", "Scout",
                                                         "Minors Manager"};
constexpr std::array<const char*, 4> COACH_MOTIVATION_TEXTS = {"Just wants to work.", "Greed, wants $$!",
                                                               "Wants to win.", "Wants a challenge."};
// Slots 2..13; slot 10 has no fielding position of its own.
constexpr std::array<const char*, 12> DEPTH_CHART_SLOT_NAMES = {
    "Catcher",     "First Base", "Second Base", "Third Base",       "Shortstop", "Leftfield",
    "Centerfield", "Rightfield", " ",           "Starting Pitcher", "Bullpen",   "Closer"};
} // namespace

// An unknown code gives an empty string, not two blanks, so the two-character width holds only for
// codes 1 to 12.
std::string PositionAbbrev(int position) { return Lookup(POSITION_ABBREVS, 1, position, ""); }

// The fallback is one space where PositionAbbrev's is empty, so a caller cannot detect an unknown
// position here with empty(). The rating words and the depth chart slots do the same.
std::string PositionName(int position) { return Lookup(POSITION_NAMES, 1, position, " "); }

// Weekdays count from 1 for Monday to 7 for Sunday; 0 is not taken as Sunday but gives an empty
// string.
std::string WeekdayName(int weekday) { return Lookup(WEEKDAY_NAMES, 1, weekday, ""); }

std::string MonthName(int month) { return Lookup(MONTH_NAMES, 1, month, ""); }

// The match is case-sensitive: 'l' or a zero character gives an empty string, like any other
// unlisted letter.
std::string HandednessName(char hand) {
    switch (hand) {
    case 'L':
        return "Left";
    case 'R':
        return "Right";
    case 'S':
        return "Both";
    default:
        return "";
    }
}

std::string PitcherRoleAbbrev(int role) { return Lookup(PITCHER_ROLE_ABBREVS, 1, role, ""); }

std::string PitcherRoleName(int role) { return Lookup(PITCHER_ROLE_NAMES, 1, role, ""); }

std::string GradeLetter(int grade) { return Lookup(GRADE_LETTERS, 1, grade, "*"); }

std::string RatingWord5(int level) { return Lookup(RATING_WORDS_5, 1, level, " "); }

std::string RatingWord10(int level) { return Lookup(RATING_WORDS_10, 1, level, " "); }

std::string SizeWord(int value) { return Lookup(SIZE_WORDS, 1, value, ""); }

std::string QualityWord(int value) { return Lookup(QUALITY_WORDS, 1, value, ""); }

std::string CoachTypeName(int type) { return Lookup(COACH_TYPE_NAMES, 1, type, ""); }

std::string CoachMotivationText(int workPreference) {
    return Lookup(COACH_MOTIVATION_TEXTS, 1, workPreference, "");
}

// The table starts at slot 2, so slot 2 reads index 0, "Catcher", and slot 13 reads index 11,
// "Closer". Slot 10 reads index 8, a single space, which looks the same as the fallback for a slot
// outside 2..13.
std::string DepthChartSlotName(int slot) { return Lookup(DEPTH_CHART_SLOT_NAMES, 2, slot, " "); }

std::string OrdinalSuffix(int n) {
    // Only 10..19 are teens here: 111 reads 111st.
    if (n >= 10 && n <= 19)
        return "th";
    // The last digit decides for numbers outside 10..19: 22 leaves 2 and reads "nd", while 20
    // leaves 0 and takes "th". A negative number leaves a zero or negative remainder, which also
    // falls to "th".
    switch (n % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}
